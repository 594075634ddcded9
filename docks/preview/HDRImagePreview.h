#pragma once
// The central image view of the main window: the picture in a drag-scrollable
// area with zoom, fit, navigator and busy overlay, the preview-mode and
// real-time toggles, refresh, border pixels, the extra geometry functions, a
// save button under the picture and a status row. The video edition's
// preview has neither the real-time toggle and refresh, nor the extra
// functions, nor the save button: their accessors return null there.
//
// Everything that needs the main window leaves the preview as a signal (the
// main window connects them) or goes through IImagePreviewHost.
#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QWidget>

class HDRSlider;
class IImagePreviewHost;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;

// Scroll area that drags its picture with any mouse button and reports
// double clicks and resizes. It sees the presses the label passes on, in
// viewport coordinates.
class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget *parent = nullptr);
    ~_QScrollArea() override;

    bool isPressed() const { return m_bPressed; }
    int dragDistance2() const { return m_iDragDistance2; }
    bool isLeftButtonPress() const { return m_bLeftButton; }

signals:
    // dx, dy: press position minus current position; the scroll values at
    // the press.
    void cursorDrag(qint32 dx, qint32 dy, quint32 horizontal, quint32 vertical);
    void sizeUpdated();
    void doubleClick();
    // true while the right button is held: show the source picture.
    void SigSwapImage(bool source);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintContent();

    QPoint m_PressPos;
    int m_iPressHorizontal = 0;
    int m_iPressVertical = 0;
    bool m_bPressed = false;
    int m_iDragDistance2 = 0;
    bool m_bLeftButton = false;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    // The tool buttons go into toolBar; without one they go into the top row.
    // noTopRow leaves the (then empty) top row out when a tool bar is given.
    HDRImagePreview(QWidget *mainWindow, QToolBar *toolBar, bool noTopRow);
    ~HDRImagePreview() override;

    void setHost(IImagePreviewHost *host) { m_pHost = host; }

    void setPixmap(const QPixmap &pixmap);
    // Shows the pictures' pixels at this shape (width over height), as a
    // player shows a clip of non-square pixels; 1 (also for a value that is
    // not finite and positive) shows them square. The pixmaps keep their
    // size; positions are still reported in their pixels.
    void setPixelAspect(double aspect);
    double pixelAspect() const;
    void clearImage();
    bool hasImage() const;
    void setRecalculationPending(bool pending);
    void setKeepRefreshButton(bool keep) { m_bKeepRefreshButton = keep; }
    bool isRefreshEnabled() const;
    void hidePreviewModeButton();
    void resetButtons();
    void showBorderPixelButton();
    void hideBorderPixelButton();
    void fitToScreenOnChange(bool fit);
    void fitToScreenAndCheck();
    // Fits the next picture handed to setPixmap to the window (a new picture
    // whose size the preview does not know yet).
    void fitNextPicture() { m_bFitNextPicture = true; }
    void saveViewState();
    void restoreViewState();

    // State the main window reads and sets.
    bool isPreviewModeChecked() const;
    bool isRealTimeChecked() const;
    bool isFitChecked() const;
    bool isExtraChecked() const;
    bool fitState() const { return m_bFitState; }
    bool isAmbientFrame() const { return m_bAmbientFrame; }
    void clickActualSize();
    void uncheckExtraButton();
    int zoom() const;

    HDRSlider *zoomSlider() const { return m_pZoomSlider; }
    QPushButton *previewModeButton() const { return m_pPreviewModeButton; }
    QPushButton *realTimeButton() const { return m_pRealTimeButton; }
    QPushButton *refreshButton() const { return m_pRefreshButton; }
    QPushButton *borderPixelButton() const { return m_pBorderPixelButton; }
    QPushButton *actualSizeButton() const { return m_pActualSizeButton; }
    QPushButton *fitButton() const { return m_pFitButton; }
    QPushButton *extraButton() const { return m_pExtraButton; }
    QPushButton *saveButton() const { return m_pSaveButton; }
    _QScrollArea *scrollArea() const { return m_pScrollArea; }
    _QPreviewLabel *label() const { return m_pLabel; }
    // The status row's labels: path, EXIF, position caption, position, red,
    // green, blue, swatch.
    QLabel *statusLabel(int index) const;

signals:
    void showLimitsClicked();
    // The main window's handlers; each toggle's signal arrives before the
    // preview's own handling of the toggle.
    void SigPreviewModeToggled(bool on);
    void SigRealTimeModeToggled(bool on);
    void SigRefreshClicked();
    void SigImageCropClicked();
    void SigMirror();
    void SigFlip();
    void SigRotateLeft();
    void SigRotateRight();
    // Save the result image (the main window's save with an empty path).
    void SigSaveResultImage();
    // The shown result went out of date: the main window enables saving the
    // project, counts the change and renews its title.
    void SigRecalculationPending();
    // A usage counter to raise and an action key for the action log.
    void SigUsageAction(const QString &counter, const QString &action);
    // Relative position (0..1) for the post-processing dock's magnifier.
    void SigRadarMoved(float x, float y);

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 delta, QPoint pos);
    void cursorDrag(qint32 dx, qint32 dy, quint32 horizontal, quint32 vertical);
    void doubleClick();
    void previewModeToggled(bool on);
    void realTimeModeClicked();
    void realTimeModeToggled(bool on);
    void sliderValueUpdated();
    void resizeLabel(bool keepScroll);
    void resizeLabel() { resizeLabel(true); }
    void updateFrameColor(bool ambient);
    void updateShowLimits();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void saveResultImage();
    void additionalButtonToggled(bool checked);
    void OnSwapImage(bool source);

private slots:
    void onPreviewModeButtonToggled(bool on);
    void onRealTimeButtonToggled(bool on);

private:
    QPushButton *makeToolButton(const QString &icon, const char *toolTipKey, bool checkable);
    // The image edition's "additional functions" toggle with the crop,
    // mirror, flip and rotate buttons.
    void buildExtraItems();
    QAction *addToolItem(QWidget *item);
    void addToolSeparator();
    void updateModeIcons();
    void setZoom(int z);
    bool radarPosition(QPoint pos, float &x, float &y) const;

    QPushButton *m_pPreviewModeButton = nullptr;
    QAction *m_pPreviewModeAction = nullptr;
    QPushButton *m_pRealTimeButton = nullptr;
    QPushButton *m_pRefreshButton = nullptr;
    bool m_bKeepRefreshButton = false;
    unsigned char m_aFrameColor[3] = {46, 46, 46};
    QPushButton *m_pBorderPixelButton = nullptr;
    QAction *m_pBorderPixelAction = nullptr;
    HDRSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pActualSizeButton = nullptr;
    QPushButton *m_pFitButton = nullptr;
    QPushButton *m_pExtraButton = nullptr;
    QWidget *m_pExtraSpacer = nullptr;
    QAction *m_pExtraSpacerAction = nullptr;
    QPushButton *m_pMirrorButton = nullptr;
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pRotateLeftButton = nullptr;
    QPushButton *m_pRotateRightButton = nullptr;
    _QScrollArea *m_pScrollArea = nullptr;
    _QPreviewLabel *m_pLabel = nullptr;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    // The width the picture takes on screen at zoom 100 %.
    int shownImageWidth() const;
    bool m_bFitState = false;
    bool m_bFitNextPicture = false;
    bool m_bAmbientFrame = false;
    QLabel *m_pPathLabel = nullptr;
    QLabel *m_pExifLabel = nullptr;
    QLabel *m_pPositionCaption = nullptr;
    QLabel *m_pPositionLabel = nullptr;
    QLabel *m_pRedLabel = nullptr;
    QLabel *m_pGreenLabel = nullptr;
    QLabel *m_pBlueLabel = nullptr;
    QLabel *m_pColorSwatch = nullptr;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    QPushButton *m_pSaveButton = nullptr;

    // Tool items go here when no tool bar is given.
    QToolBar *m_pToolBar = nullptr;
    QWidget *m_pTopRow = nullptr;
    IImagePreviewHost *m_pHost = nullptr;
};

// The preview and its label, set by the preview's constructor.
extern HDRImagePreview *g_pImagePreview;
extern _QPreviewLabel *g_pPreviewLabel;
