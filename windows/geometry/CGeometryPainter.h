#pragma once
// The geometry painter: the modal tool window in which the user edits the up
// to 32 geometric masks of one post-processing operator. Every finished edit
// is written into the operator's geometry picker at once, so the operator
// is recomputed while the window is open.
#include "windows/geometry/CGeometry.h"
#include "gui/GUIDialog.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <QSize>

#include <functional>
#include <memory>

class CGeometryLabel;
class CGePaTopControls;
class CGePaBottomControls;
class CPPPickerControl;
class CShortcutRegistry;
class QLabel;
class QShortcut;
class QTimer;

// The dock's picker control seen through the painter's picker interface.
class CPickerControlGeometry : public IGeometryPicker
{
public:
    explicit CPickerControlGeometry(CPPPickerControl *control) : m_pControl(control) {}
    void getGeometrySet(int n, float out[8]) const override;
    void setGeometrySet(const float in[8], int n) override;
    void applyStoredValues(bool redraw) override;
    void emitValueUpdated() override;

private:
    CPPPickerControl *m_pControl;
};

class CGeometryPainter : public GUI::CDialog, public IPPGeometryPainter
{
    Q_OBJECT
public:
    using ImageSource = std::function<const unsigned short *(int *width, int *height)>;

    explicit CGeometryPainter(QWidget *parent = nullptr);
    ~CGeometryPainter() override;

    // The displayed result image the view shows (the main window's).
    static void SetImageSource(ImageSource source);
    static const unsigned short *DisplayedImage(int *width, int *height);
    // The one painter's display mode (none without a painter).
    static int CurrentDisplayMode();

    bool Show(IGeometryPicker *picker, const QString &heading);
    // The dock's entry: the picker control of the selected operator's row.
    bool Show(CPPPickerControl *control, const QString &title) override;
    void SetupShortcuts(CShortcutRegistry &registry);
    bool RefreshIfVisible();

    QSize FixedSize() const { return m_sizeFixed; }
    bool IsMouseInside() const { return m_bMouseInside; }
    void SetMouseInside(bool inside);
    CGeometryLabel *Label() const { return m_pLabel; }
    CGePaTopControls *TopControls() const { return m_pTopControls; }
    CGePaBottomControls *BottomControls() const { return m_pBottomControls; }
    QLabel *Title() const { return m_pTitle; }
    IGeometryPicker *Picker() const { return m_pPicker; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int id);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateAll();
    void setShortcutsBlocked(bool blocked);

    QSize m_sizeFixed;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bMouseInside = false;
    IGeometryPicker *m_pPicker = nullptr;
    std::unique_ptr<CPickerControlGeometry> m_pControlPicker;
    CGeometryLabel *m_pLabel = nullptr;
    QLabel *m_pTitle = nullptr;
    CGePaTopControls *m_pTopControls = nullptr;
    CGePaBottomControls *m_pBottomControls = nullptr;
    QShortcut *m_apMoveShortcuts[12] = {};
    QTimer *m_pTimer = nullptr;
};
