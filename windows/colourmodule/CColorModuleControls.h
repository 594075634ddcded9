#pragma once
// The small control widgets of the colour module: the hue, saturation and
// value sliders of a layer's source and destination colour, and the panels
// around the module's image (view, overview with zoom, colour under the
// mouse, display settings, page). Each panel forwards update requests with
// SigUpdate(uint) carrying the module's update flags.
#include <QColor>
#include <QWidget>

class CColorModule;
class QPushButton;

namespace GUI {
class CSlider;
class CColorElement;
class CPushButton;
class CButtonGroup;
} // namespace GUI

namespace ColorModule {
class CImage;
class CRadarImage;
class CHistogrammImage;

// Width bonus of the module's widgets by screen width: 150, 100 or 50.
int ExtraWidth();
// "<H4><p>" + translated key + "</p></H4><p></p>"
QString ModuleToolTip(const char *context, const char *key);

class CColorBaseControls : public QWidget
{
    Q_OBJECT
public:
    // mode 0 source, 1 destination; 2 or more builds no slider.
    CColorBaseControls(int mode, QWidget *parent = nullptr);
    ~CColorBaseControls() override;

    int Mode() const { return m_iMode; }
    GUI::CSlider *m_pHueSlider = nullptr;
    GUI::CSlider *m_pSatSlider = nullptr;
    GUI::CSlider *m_pValSlider = nullptr;

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    int m_iMode;
};

// Base of the module's panels: the module pointer and whether the driver
// disables the panel while a layer picks.
class CModulePanel : public QWidget
{
    Q_OBJECT
public:
    CModulePanel(CColorModule *module, bool disableWhilePicking, QWidget *parent);
    CColorModule *Module() const { return m_pModule; }
    bool DisableWhilePicking() const { return m_bDisableWhilePicking; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);

protected:
    CColorModule *m_pModule;
    bool m_bDisableWhilePicking;
};

class CImageControls : public CModulePanel
{
    Q_OBJECT
public:
    CImageControls(CColorModule *module, QWidget *parent);
    CImage *Image() const { return m_pImage; }

private:
    CImage *m_pImage = nullptr;
};

class CRadarControls : public CModulePanel
{
    Q_OBJECT
public:
    CRadarControls(CColorModule *module, bool disableWhilePicking, QWidget *parent);
    CRadarImage *RadarImage() const { return m_pRadarImage; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    void UpdateControls();

public slots:
    void OnZoom();

private:
    CRadarImage *m_pRadarImage = nullptr;
    QPushButton *m_pZoomButton = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
};

class CHistogrammControls : public CModulePanel
{
    Q_OBJECT
public:
    CHistogrammControls(CColorModule *module, bool disableWhilePicking, QWidget *parent);
    CHistogrammImage *HistogrammImage() const { return m_pHistogrammImage; }
    GUI::CColorElement *ColorElement(int i) const { return m_pColorElements[i]; }

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CHistogrammImage *m_pHistogrammImage = nullptr;
    GUI::CColorElement *m_pColorElements[3] = {};
};

class CDisplayControls : public CModulePanel
{
    Q_OBJECT
public:
    CDisplayControls(CColorModule *module, bool disableWhilePicking, QWidget *parent);

    QColor GetModifiedMaskColor() const;
    QColor GetPickableMaskColor() const;
    static QColor ModifiedMaskColor(int index);
    static QColor PickableMaskColor(int index);
    void UpdateControls();

    bool IsRealtime() const { return m_bRealtime; }
    int PickableMaskColorIndex() const { return m_iPickableMaskColor; }
    int ModifiedMaskColorIndex() const { return m_iModifiedMaskColor; }

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    QPushButton *m_pRealtimeButton = nullptr;
    QPushButton *m_pPickableMaskButton = nullptr;
    QPushButton *m_pModifiedMaskButtons[8] = {};
    GUI::CButtonGroup *m_pModifiedMaskGroup = nullptr;
    bool m_bRealtime = true;
    int m_iPickableMaskColor = 0;
    int m_iModifiedMaskColor = 1;
};

class CPageControls : public CModulePanel
{
    Q_OBJECT
public:
    CPageControls(CColorModule *module, bool disableWhilePicking, QWidget *parent);
    QPushButton *CloseButton() const { return m_pCloseButton; }

private:
    QPushButton *m_pCloseButton = nullptr;
};

} // namespace ColorModule
