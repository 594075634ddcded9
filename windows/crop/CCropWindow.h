#pragma once
// The modal crop window. The main window creates one at start-up, keeps it
// for the whole run and opens it in two modes: before the result image is
// saved (the returned record also carries the subtitle and the target size)
// and for the command that crops the exposure series (only the crop is
// handed back). The window shows the displayed result image in its crop
// view; the control sections and the scale-and-save dialog write into the
// window's own record, which survives between openings until it is reset.
#include "gui/GUIDialog.h"
#include "app/IProject.h"
#include "model/export/SCropData.h"

#include <QString>

#include "helper/HelperBuffers.h"

class QLabel;
class QPainter;
class QPushButton;
class CCropBottomControls;
class CCropLabel;
class CCropRegion;
class CCropSubtitleControls;
class CCropTopControls;
class CScaleAndSaveWindow;
class CShortcutRegistry;

// What the crop window needs of the main window. Without a host the window
// has no image to show and leaves style sheets as they are.
class ICropWindowHost
{
public:
    virtual ~ICropWindowHost() = default;
    // The result image the main window shows (RGB48, rows packed), or null.
    virtual const unsigned short *DisplayedResultImage(int *width, int *height) = 0;
    virtual QString ResolveStyleTags(const QString &sheet) = 0;
    virtual void SetAcceptButtonStyle(QPushButton *button) = 0;
    virtual void SetCancelButtonStyle(QPushButton *button) = 0;
    // The crop of the record in image pixels of the current series.
    virtual void CalcCropSize(const SCropData &data, int *width, int *height) = 0;
};

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    enum EMode { eMODE_RESULT = 0, eMODE_EXPOSURE_SERIES = 1 };

    explicit CCropWindow(QWidget *mainWindow, ICropWindowHost *host = nullptr);
    ~CCropWindow() override;

    // The video edition's window crops freely: no top controls (guides,
    // centre, aspect presets), no scale-and-save, and its result carries only
    // the crop (and the subtitle in the result mode).
    static bool FreeCropOnly();

    SCropWindowResult Show(EMode mode);
    void Reset(bool resetData, bool creation);
    void CloseAll();
    void SetAspect(int preset);
    void SetAspect(float a, float b);
    void UpdateView(quint32 flags);
    void SetupShortcuts(CShortcutRegistry *registry);
    // Paints the record's subtitle over the whole device of the painter
    // (no box): the save path's text mask.
    void PaintSubtitle(QPainter *painter, const SCropData *data);
    SCropData GetCropData() const;

    void SaveProject(QSettings *, const QString &) override {}
    void LoadProject(QSettings *, const QString &) override {}

    SCropData &Data() { return m_sCropData; }
    const SCropData &Data() const { return m_sCropData; }
    EMode Mode() const { return m_eMode; }
    int HandleSize() const { return m_iHandleSize; }
    CCropLabel *Label() const { return m_pLabel; }
    CCropRegion *Region() const;
    QLabel *StatusLabel() const { return m_pStatusLabel; }
    CCropTopControls *TopControls() const { return m_pTopControls; }
    CCropSubtitleControls *SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls *BottomControls() const { return m_pBottomControls; }
    CScaleAndSaveWindow *ScaleAndSaveWindow() const { return m_pScaleAndSaveWindow; }

    QString ResolveStyle(const QString &sheet) const;
    void StyleAcceptButton(QPushButton *button) const;
    void StyleCancelButton(QPushButton *button) const;

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnScaleAndSave();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void UpdateStatus();
    void resetView();

    QWidget *m_pMainWindow = nullptr;
    ICropWindowHost *m_pHost = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iHandleSize = 3;
    EMode m_eMode = eMODE_RESULT;
    SCropData m_sCropData;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    CCropLabel *m_pLabel = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    CCropTopControls *m_pTopControls = nullptr;
    CCropSubtitleControls *m_pSubtitleControls = nullptr;
    QWidget *m_pSeparator = nullptr;
    CCropBottomControls *m_pBottomControls = nullptr;
    CScaleAndSaveWindow *m_pScaleAndSaveWindow = nullptr;
};
