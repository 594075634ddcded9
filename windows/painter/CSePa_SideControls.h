#pragma once
// The small blocks of the selective painter's right-hand column: the radar
// section with the 1:1 button and the zoom slider, the mask display (opacity
// of the coloured mask over the image, its colour, the opacity override of
// the "toggleMaskOpacity" shortcut) and the close button.
#include "gui/GUIFrames.h"

#include <QColor>

#include <functional>

class CSePa_Image;
class CSePa_Radar;
class CSelectivePainterModel;
class CShortcutRegistry;
class HDRCollapsible;
class QButtonGroup;
class QPushButton;
namespace GUI {
class CSlider;
}

// Width unit of the right-hand blocks by screen width: 150 from 3840 pixels,
// 100 from 2560, else 50; the blocks are this plus 300 wide.
int SePa_BlockUnit();
int SePa_BlockWidth();

class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePa_MainControls(CSelectivePainterModel *model, CSePa_Image *view, QWidget *parent = nullptr);

    static int RadarWidth();
    static int ZoomSliderWidth();

    // Where the radar section's open state is kept ("collapsibles.ini"
    // through the main window); without a store it opens and is not kept.
    using FetchStateFn = std::function<bool(const QString &key)>;
    using StoreStateFn = std::function<void(const QString &key, bool open)>;
    static void SetCollapsibleStore(FetchStateFn fetch, StoreStateFn store);
    static const char *RadarKey() { return "SelectivePainter/Radar"; }

    // Each opening: empty radar, the section as stored.
    void Init();
    // The radar section's state goes to the store (the dialog's close).
    void StoreRadarState();
    void UpdateControls(quint32 flags);

    CSePa_Radar *Radar() const { return m_pRadar; }
    HDRCollapsible *Collapsible() const { return m_pCollapsible; }
    QPushButton *ZoomOneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider *ZoomSlider() const { return m_pZoom; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    CSelectivePainterModel *m_pModel;
    CSePa_Image *m_pView;
    HDRCollapsible *m_pCollapsible;
    CSePa_Radar *m_pRadar;
    QPushButton *m_pOneToOne;
    GUI::CSlider *m_pZoom;
};

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePa_MaskDisplayControls(CSelectivePainterModel *model, QWidget *parent = nullptr);

    static int OpacitySliderWidth();
    static QColor MaskColor(int index);

    QColor GetMaskColor() const { return MaskColor(m_iMaskColor); }
    // The opacity of the mask display in the painting view: the override's
    // value while it is on, else the slider's.
    float GetDisplayOpacity() const { return m_bOverwrite ? m_fOverwrite : m_fOpacity; }
    float GetOpacity() const { return m_fOpacity; }
    bool IsOverwriteOn() const { return m_bOverwrite; }
    // Opacity 0.5, no override, yellow.
    void Reset();
    // The slider follows the state (without signals); disabled while the
    // override is on.
    void UpdateControls();
    void UpdateOpacityGradient();
    void CreateShortcuts(CShortcutRegistry *registry);

    GUI::CSlider *OpacitySlider() const { return m_pOpacity; }
    QPushButton *ColorButton(int index) const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int id);

private:
    void Overwrite(float value);

    CSelectivePainterModel *m_pModel;
    GUI::CSlider *m_pOpacity;
    QButtonGroup *m_pColors;
    float m_fOpacity = 0.5f;
    float m_fOverwrite = 0.0f;
    bool m_bOverwrite = false;
    int m_iMaskColor = 3;
};

class CSePa_PageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePa_PageControls(QWidget *parent = nullptr);
    QPushButton *CloseButton() const { return m_pClose; }

signals:
    void SigClose();

private:
    QPushButton *m_pClose;
};

// The scroll area of the mask controls: while it is disabled (picking a mask
// from the image, another page over the painting view) it keeps its vertical
// position, unless the range changes meanwhile.
class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget *parent = nullptr);

    // Hides QWidget::setEnabled: callers use it on the scroll area itself.
    void setEnabled(bool on);
    void RestoreVisibleRegion();
    int SavedPosition() const { return m_iSavedPosition; }

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iSavedPosition = -1;
};

// A block of the dialog's right-hand column built on a widget class: it
// remembers the dialog that owns it.
template <class TBase>
class CSePa_ControlBase : public TBase
{
public:
    explicit CSePa_ControlBase(QWidget *owner) : TBase(owner), m_pOwner(owner) {}
    QWidget *Owner() const { return m_pOwner; }

private:
    QWidget *m_pOwner;
};
