#pragma once
// One series found by the batch window: a checkable group box titled after
// its first image, fifteen thumbnail slots (a batch series holds at most
// three images, darkest first), a preview of the processed result and a
// context menu. The card owns its series.
#include "CExposureSeries.h"

#include "info/HDRExposureLabel.h"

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
    void updateTitle();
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

    bool m_bActionsEnabled = false;
    int m_iBrowserMode = 0;
    QAction *m_pLoadAction = nullptr;
    QAction *m_pDeactivateAction = nullptr;
    QAction *m_pSeriesDeleteAction = nullptr;

signals:
    void openSeriesAsProject();
    void removeSeries();

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QVector<HDRExposureLabel *> m_vecThumbnails;
    HDRPreviewLabel *m_pPreviewLabel = nullptr;
    CExposureSeries *m_pSeries = nullptr;
    QStringList m_vecFiles;
};

// The hover picture shared by all cards (created and deleted by the window).
extern QLabel *g_pBatchHoverLabel;
extern QLabel *g_pBatchHoveredLabel;
extern bool g_bBatchMenuOpen;
void HideBatchHoverPicture();
