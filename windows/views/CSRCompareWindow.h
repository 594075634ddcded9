/*
 * Declares a dialog made of several child widgets and the data they exchange. A description struct
 * carries picture pointers, sizes and view settings, and the window holds its copy in m_sParams.
 * Requests to redraw or lay out travel as a quint32 bit set: the controls offer the signal
 * SigUpdate, the window the slot OnUpdate, and the image widget takes the same type in Update.
 * Widgets that need the shared state hold a pointer back to the window, which in turn holds
 * pointers to them.
 */
#pragma once
// The super-resolution compare window: an original and a processed picture
// (which may be larger) at the processed picture's pixel scale, split at the
// middle or side by side, with an overview radar and a loupe. It only shows;
// nothing it does changes the work.
#include "gui/GUIDialog.h"
#include "gui/GUIFrames.h"
#include "gui/GUIOpacityWidgets.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "helper/HelperBuffers.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <string>

class CShortcutRegistry;
class CSRCompareWindow;
class QButtonGroup;
class QLabel;
class QPushButton;

// The compare description: filled by the caller, copied by the window and
// completed by the view before every render call.
struct SSuReCompareParams
{
    // The struct has no default member initialisers, so a local one declared without braces starts
    // with indeterminate values. Copying it copies the pointers, not the texts or pixels behind
    // them, so those buffers must stay alive as long as a copy is in use.
    const wchar_t *m_pTitle;
    const wchar_t *m_pOriginalLabel;
    const wchar_t *m_pProcessedLabel;
    const quint16 *m_pOriginal;
    qint32 m_iOriginalWidth, m_iOriginalHeight;
    const quint16 *m_pProcessed;
    qint32 m_iProcessedWidth, m_iProcessedHeight;
    quint32 *m_pTarget;
    qint32 m_iTargetWidth, m_iTargetHeight;
    qint32 m_iSplitColumn;
    // The order is top, left, bottom, right, which matters when the struct is filled by position.
    float m_fTop, m_fLeft, m_fBottom, m_fRight;
    qint32 m_iDisplayMode;
    qint32 m_iInterpolation;
    float m_fStartCentreX, m_fStartCentreY;
};

// The values are single bits and can be joined: eUPDATE_REPAINT | eUPDATE_RADAR is 0x21. The fixed
// quint32 type lets such a set pass through signals and slots that take quint32. A further flag
// needs a free bit, the next being 0x100.
enum ESuReUpdate : quint32 {
    eUPDATE_REPAINT = 0x01,
    eUPDATE_LAYOUT = 0x02,
    eUPDATE_START_CENTRE = 0x04,
    eUPDATE_BACKGROUND = 0x08,
    eUPDATE_VIEW = 0x10,
    eUPDATE_RADAR = 0x20,
    eUPDATE_HIDE_LOUPE = 0x40,
    eUPDATE_LOUPE = 0x80,
};

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow *window);
    void ResetState();
    void UpdateButtons();
    void CreateShortcuts(CShortcutRegistry *registry);

    CSRCompareWindow *m_pWindow = nullptr;
    int m_iDisplayMode = 1;
    int m_iInterpolation = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;
    QButtonGroup *m_pDisplayModeGroup = nullptr;
    QButtonGroup *m_pZoomModeGroup = nullptr;
    QPushButton *m_pDisplayModeButtons[4] = {};
    QPushButton *m_pRadarButton = nullptr;
    QPushButton *m_pZoomButton = nullptr;
    QPushButton *m_pZoomModeButtons[2] = {};

signals:
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int mode);
    void OnRadarEnabled(bool on);
    void OnZoomEnabled(bool on);
    void OnZoomModeChanged(int mode);
};

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow *window);
    CSRCompareWindow *m_pWindow = nullptr;
    QLabel *m_pLeftLabel = nullptr;
    QLabel *m_pRightLabel = nullptr;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent *event) override;
};

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow *window);
    QPushButton *m_pDiscardButton = nullptr;
    QPushButton *m_pAcceptButton = nullptr;
};

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow *window);
    ~CSuRe_Image() override;

    void Init();
    void Update(quint32 flags);
    void ReleaseImages();
    void SetCentre(double cx, double cy);
    // The pan range of the canvas offset: x from left() to right(), y from
    // top() to bottom().
    QRect GetOffsetBounds() const;
    QPoint GetCentringOffset() const;

    CSRCompareWindow *m_pWindow = nullptr;
    QRect m_rectWidget, m_rectInner, m_rectCanvas, m_rectPlacedCanvas, m_rectWindow, m_rectVisible;
    QRect m_rectRadarFrame, m_rectRadar, m_rectRadarView, m_rectLoupe, m_rectLoupeSize, m_rectLoupeImage;
    double m_dViewFractions[4] = {};
    double m_dLoupeFractions[4] = {};
    QPoint m_ptLastDrag, m_ptOffset, m_ptLoupeSide{1, 1}, m_ptCursor;
    QPointF m_ptCentre{0.5, 0.5};
    int m_iDragMode = 0;
    bool m_bRadarAvailable = false;
    bool m_bLoupeShown = false;
    int m_iLoupeSplit = 0;
    // Picture pixels the loupe shows (before any cut at the picture's edges).
    QSize m_LoupeRegion;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ResetRects();
    void LayoutCanvas(const QPointF &centre);
    // The compiler treats out as a bare pointer and does not check the 4, so the caller must pass
    // room for four doubles, as m_dViewFractions and m_dLoupeFractions have.
    void GetVisibleFractions(const QRect &placed, bool inclusive, double out[4]) const;
    bool RenderView();
    bool RenderRadar();
    bool RenderLoupe();
    bool PlaceLoupe(const QPoint &cursor);
    void HideLoupe();
    bool IsOnImage(const QPoint &p) const;
    void CentreOnRadar(const QPoint &p);
    static void FillCheckerboard(Helper::CARGB32Buffer &buffer, QImage &image, const QRect &rect, int shade);
    QSize pictureSize() const;

    // Members are destroyed in reverse order, so the images declared below go before these
    // buffers. Keep that order, because a QImage built over outside memory does not own it.
    Helper::CARGB32Buffer m_bufBackground, m_bufView, m_bufRadar, m_bufLoupe, m_bufLoupeBackground;
    QImage m_imgBackground, m_imgView, m_imgRadar, m_imgLoupe, m_imgLoupeBackground;
};

// GUI::CDialog must stay the first base, because moc needs the QObject-derived class at the head
// of the list.
class CSRCompareWindow : public GUI::CDialog, public IPPCompareWindow
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget *parent = nullptr);
    ~CSRCompareWindow() override;

    int Show(const SSuReCompareParams *params);
    // As the post-processing dock's radar button opens it.
    void Show(const QString &title, const std::uint16_t *original, int originalWidth, int originalHeight,
              const std::uint16_t *compared, int comparedWidth, int comparedHeight) override;
    void SetupShortcuts(CShortcutRegistry *registry);

    SSuReCompareParams m_sParams;
    QSize m_sizeFixed;
    CSuRe_TopControls *m_pTopControls = nullptr;
    CSuRe_InfoAera *m_pInfoAera = nullptr;
    CSuRe_PageControls *m_pPageControls = nullptr;
    CSuRe_Image *m_pImage = nullptr;

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetParams(const SSuReCompareParams *params);
    // Owned storage for text, unlike m_pTitle in m_sParams, which is a bare pointer and is valid
    // only while its source string lives.
    std::wstring m_strTitle;
};
