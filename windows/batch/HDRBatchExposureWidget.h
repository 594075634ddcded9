#pragma once
// One series found by the batch window: a checkable group box titled after
// its first image (the video edition: after the series' save name), fifteen
// thumbnail slots (a batch series holds at most three images, darkest
// first), a preview of the processed result and a context menu, which in the
// video edition also moves, cuts, pastes and removes single images. The card
// owns its series.
#include "model/CExposureSeries.h"

#include "docks/info/HDRExposureLabel.h"

#include <QGroupBox>
#include <QStringList>
#include <QVector>

#include <functional>

class QAction;
class QLabel;
class CPostProcessing;

// The preview label: scales its picture into itself keeping the aspect.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit _HDRExposureLabel(QWidget *parent = nullptr) : HDRExposureLabel(parent) {}
    ~_HDRExposureLabel() override;
    // Where a picture of that size is drawn in a label of that size.
    static QRect fittedRect(const QSize &label, const QSize &picture);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRPreviewLabel(QWidget *parent = nullptr) : _HDRExposureLabel(parent) {}
    ~HDRPreviewLabel() override;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kThumbnails = 15;

    explicit HDRBatchExposureWidget(int browserMode);
    ~HDRBatchExposureWidget() override;

    // Appends the image to the series; false (the caller keeps it) when the
    // series is full or absent.
    bool addExposure(CExposure *exposure);
    // Takes the image shown by the thumbnail out of the series.
    CExposure *takeExposure(HDRExposureLabel *thumbnail, bool destroy);
    void refreshThumbnails();
    // The video edition's card title: the series' save name, in automatic
    // grouping followed by "_" and the first image's extension.
    void updateTitle();
    // The title as made from the file name; the group box shows it with its
    // "&" doubled. The run names its result file after this one.
    QString cardTitle() const { return m_strCardTitle; }
    void releaseSeries();
    float membershipScore(const CExposure *exposure) const;
    // Renders the card's preview: merged with the operator of `copyOperator`
    // (when recalculateHDR) and run through the chain (may be null).
    void updatePreview(bool recalculateHDR, const std::function<void(CExposureSeries &)> &copyOperator,
                       CPostProcessing *chain);
    void updateFileList();
    QStringList fileList() const { return m_vecFiles; }

    CExposureSeries *series() const { return m_pSeries; }
    HDRExposureLabel *thumbnail(int k) const { return m_vecThumbnails.value(k); }
    HDRPreviewLabel *previewLabel() const { return m_pPreviewLabel; }
    // The actions the context menu offers now, in menu order (separators left out).
    QList<QAction *> menuActions() const;
    // Sets the image entries' enabled states for a menu opened over that
    // thumbnail (null: over no thumbnail) and returns the menu's actions.
    QList<QAction *> prepareMenu(HDRExposureLabel *underMouse);
    // The thumbnail of image k when k is one of the series' images, else null.
    HDRExposureLabel *imageThumbnail(int k) const;

    // Series mode: the menu offers the series and image entries and the
    // hover picture shows (off while images are still loading).
    bool m_bActionsEnabled = false;
    int m_iBrowserMode = 0;
    QAction *m_pLoadAction = nullptr;
    QAction *m_pDeactivateAction = nullptr;
    QAction *m_pSeriesDeleteAction = nullptr;
    QAction *m_pNewSeriesAction = nullptr;
    QAction *m_pCutAction = nullptr;
    QAction *m_pPasteAction = nullptr;
    QAction *m_pRemoveImageAction = nullptr;
    // Merges the series with the operator dock's operator for the video
    // edition's preview (set by the window).
    std::function<void(CExposureSeries &)> m_fnCopyOperator;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel *thumbnail);
    void cutExposure(HDRExposureLabel *thumbnail);
    void pasteExposure();
    void removeExposure(HDRExposureLabel *thumbnail);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setCardTitle(const QString &title);
    QString m_strCardTitle;
    QVector<HDRExposureLabel *> m_vecThumbnails;
    HDRPreviewLabel *m_pPreviewLabel = nullptr;
    CExposureSeries *m_pSeries = nullptr;
    QStringList m_vecFiles;
    HDRExposureLabel *m_pMenuThumbnail = nullptr; // under the mouse when the menu opened
};

// The hover picture shared by all cards (created and deleted by the window).
extern QLabel *g_pBatchHoverLabel;
extern QLabel *g_pBatchHoveredLabel;
extern bool g_bBatchMenuOpen;
void HideBatchHoverPicture();
// The cut mark of the batch window: the card an image was cut from and that
// image's thumbnail (shown disabled), or both null.
extern HDRBatchExposureWidget *g_pBatchCutWidget;
extern HDRExposureLabel *g_pBatchCutLabel;
void ForgetBatchCut();
// The grouping mode the batch window scans with (its combo's item data).
extern int g_iBatchGroupingMode;
