// The road from a change of the HDR inputs or of the post-processing chain to
// the picture on the screen: operator changes into the series, merges under
// the busy indicator (or the pending mark while real-time is off), the
// preview, histogram and exposure dock refresh, the buffer accessors, and
// when and on which buffer the post-processing chain runs.
#include "mainwindow/HDRMainWindow.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "app/HDRProgressThread.h"
#include "app/IProject.h"
#include "postprocessing/PostProcessedPreview.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "mainwindow/MainWindowPresets.h"
#include "windows/views/CCompareDockWidget.h"

#include <cstdio>

#include <QAction>
#include <QDockWidget>
#include <QIcon>

namespace {
namespace main_window_recalc {

// Below this side a picture is drawn from the preview image (as the exposure
// pixmap makers do).
constexpr int kSmallPictureSide = 500;

// qobject_cast yields null for a null widget as well as for one of another class, so callers test
// this one result and need no separate check of the member.
HDRImagePreview *previewOf(QWidget *widget) { return qobject_cast<HDRImagePreview *>(widget); }

// The histogram dock's picture size at this moment; -1, -1 (the working
// size) without the dock.
QSize histogramLabelSize(QDockWidget *dock)
{
    const auto *histogram = qobject_cast<HDRHistogramDockWidget *>(dock);
    return histogram ? histogram->histogramSize() : QSize(-1, -1);
}

// The post-processing run's step, text and window title.
void announcePostProcessing()
{
    // Callers create their HDRProgressThread first, so the step is announced while that object is
    // alive; the chain itself is run afterwards.
    ProgressAddStep(5, 0);
    ProgressSendText(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// Histogram of an image that is not a single exposure (the series' result).
QPixmap resultHistogram(const IExposure &image, int width, int height, const bool flags[5])
{
    // Both sizes at -1 are replaced by the working size before the array is chosen. Outside
    // preview mode one short side is enough to select the preview image: 600 x 400 and the 32 x 28
    // icon use it, 900 x 600 reads the full image. In preview mode the full image is not touched.
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    if (width == -1 && height == -1) {
        width = preview ? image.m_iPreviewWidth : image.m_iWidth;
        height = preview ? image.m_iPreviewHeight : image.m_iHeight;
    }
    if (preview || width < kSmallPictureSide || height < kSmallPictureSide)
        return CreateHistogramPixmap(image.m_pPreviewImage, image.m_iPreviewWidth, image.m_iPreviewHeight, width,
                                     height, flags[0], flags[1], flags[2], flags[3], flags[4]);
    return CreateHistogramPixmap(image.m_pImage, image.m_iWidth, image.m_iHeight, width, height, flags[0], flags[1],
                                 flags[2], flags[3], flags[4]);
}

} // namespace main_window_recalc
} // namespace

using namespace main_window_recalc;

// Without data or with an empty size the target is left as it was, so a caller that passes a fresh
// QPixmap gets a null pixmap back rather than an error.
void setPixmapFromRGB48(QPixmap &out, const unsigned short *data, int w, int h)
{
    if (data && w > 0 && h > 0)
        out = CreatePixmapFromRGB48(data, w, h, w, h);
}

// ---- stage, sizes and buffers ----------------------------------------------------------------

bool HDRMainWindow::isHDRStageShown() const
{
    // Visible as far as this window is concerned, so that the stage also
    // holds while the window itself is not on screen.
    return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(const_cast<HDRMainWindow *>(this));
}

// Either pointer may be null. Without a series the size is 0 x 0, which setPixmapFromRGB48() in
// turn takes as nothing to draw. The preview mode is read at each call, so a size kept across a
// mode switch no longer fits the array that getResultImage() returns.
void HDRMainWindow::getWorkingSize(int *width, int *height) const
{
    int w = 0, h = 0;
    if (m_pExposureSeries) {
        const bool preview = getApplicationSettings()->m_bPreviewMode;
        w = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
        h = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

// Hands out the series' own array, not a copy, so the caller must neither free it nor keep it
// beyond the series. Size and pointer agree: a null image comes with 0 x 0 even when the series
// already has dimensions.
unsigned short *HDRMainWindow::getResultImage(int *w, int *h)
{
    unsigned short *image = nullptr;
    int width = 0, height = 0;
    if (m_pExposureSeries) {
        image = getApplicationSettings()->m_bPreviewMode ? m_pExposureSeries->m_pPreviewImage
                                                         : m_pExposureSeries->m_pImage;
        if (image)
            getWorkingSize(&width, &height);
    }
    if (w)
        *w = width;
    if (h)
        *h = height;
    return image;
}

// Starts from the merge and replaces it only outside the HDR stage. With a merge of 1500 x 1000
// and a post-processed buffer still at 6000 x 4000, the sizes differ and the merge is returned, so
// width and height always describe the array handed out.
unsigned short *HDRMainWindow::getDisplayedResultImage(int *w, int *h)
{
    int width = 0, height = 0;
    unsigned short *image = getResultImage(&width, &height);
    if (image && !isHDRStageShown()) {
        // The post-processed array stands in only while it has the working
        // size: callers read width x height pixels from what they get.
        if (std::uint16_t *processed = getPreviewBuffer(false); processed && getPreviewBufferSize(false) == QSize(width, height))
            image = processed;
    }
    if (w)
        *w = width;
    if (h)
        *h = height;
    return image;
}

// Unlike getDisplayedResultImage() this has no fallback to the merge: in the HDR stage, or without
// a current chain, the result is null and 0 x 0. The size is the buffer's own, which need not be
// the working size.
unsigned short *HDRMainWindow::getPostProcessedImage(int *w, int *h)
{
    unsigned short *image = nullptr;
    QSize size(0, 0);
    if (m_pExposureSeries && m_pCurrentPostProcessing && !isHDRStageShown()) {
        image = getPreviewBuffer(false);
        if (image)
            size = getPreviewBufferSize(false);
    }
    if (w)
        *w = size.width();
    if (h)
        *h = size.height();
    return image;
}

// Follows the preview mode as getResultImage() does, but reads the master exposure. A series
// without a master gives null and 0 x 0, like having no series.
unsigned short *HDRMainWindow::getMasterImage(int *w, int *h)
{
    unsigned short *image = nullptr;
    int width = 0, height = 0;
    if (m_pExposureSeries && m_pExposureSeries->Master()) {
        const CExposure *master = m_pExposureSeries->Master();
        const bool preview = getApplicationSettings()->m_bPreviewMode;
        image = preview ? master->m_pPreviewImage : master->m_pImage;
        // The master's own size: it is the series' size, and reading beyond
        // the array must be impossible even if they ever differ.
        if (image) {
            width = preview ? master->m_iPreviewWidth : master->m_iWidth;
            height = preview ? master->m_iPreviewHeight : master->m_iHeight;
        }
    }
    if (w)
        *w = width;
    if (h)
        *h = height;
    return image;
}

// The "before" side depends on the stage: with post-processing checked it is the merge the chain
// starts from, otherwise the single master exposure the merge is compared with. The pixmap stays
// null if that array is absent.
QPixmap HDRMainWindow::getSwapOriginalPixmap()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    const unsigned short *data = postProcessingAct->isChecked() ? getResultImage(&w, &h) : getMasterImage(&w, &h);
    setPixmapFromRGB48(pixmap, data, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::getSwapProcessedPixmap()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    if (postProcessingAct->isChecked()) {
        setPixmapFromRGB48(pixmap, getPostProcessedImage(&w, &h), w, h);
    } else if (m_pDisplayedExposure) {
        // An exposure on show takes precedence over the merge, and the same flag as in
        // refreshPreview() decides between its colour picture and its weight map, so the swap
        // shows the kind of picture the preview had.
        pixmap = m_bDisplayedExposureColour ? m_pDisplayedExposure->GetPixmap(-1, -1)
                                            : m_pDisplayedExposure->GetWeightmapPixmap(-1, -1);
    } else if (m_pExposureSeries && m_pExposureSeriesDock) {
        setPixmapFromRGB48(pixmap, getResultImage(&w, &h), w, h);
    }
    return pixmap;
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (auto *dock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock); dock && m_pExposureSeries)
        dock->ClearAllSelectedExposureDockStates(m_pExposureSeries);
}

// ---- operator changes ----------------------------------------------------------------------

bool HDRMainWindow::applyOperatorToSeries()
{
    // The result can become false only when the series has to be created here and the dialog's
    // confirmation is consulted. For an existing series it stays true, which is why
    // operatorUpdated() and operatorUpdatedForced() can ignore it.
    bool result = true;
    auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock);
    if (!m_pExposureSeries) {
        // With RAW development on import and its box "Fenster immer
        // anzeigen" checked, the modal RAW development dialog runs first and
        // its confirmed flag becomes the result. The video edition never
        // shows it here: its last confirmation counts.
        auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow);
        if (dialog && MP_UI_GetRawDevelopmentOnImport() == 1 && dialog->m_pShowAgainCheckBox->isChecked()) {
            if (MP_UI_GetVideoEdition() == 0)
                rawDevelopment();
            result = dialog->m_bConfirmed;
        }
        if (operatorDock)
            operatorDock->SetDeGhostValuesFromRAWDevelopment();
        // The series is created even after an unconfirmed dialog; the caller learns of that from
        // the return value alone. This has to come before the copy below, which dereferences the
        // series.
        setExposureSeries(new CExposureSeries);
    }
    if (operatorDock)
        operatorDock->copyOperatorToSeries(*m_pExposureSeries);
    return result;
}

void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        // The state is stored before the dock's values are copied in, so it holds the inputs from
        // before the change. Stored after the copy, it would already contain the new values.
        m_pExposureSeries->StoreCalcState();
        applyOperatorToSeries();
        if (m_pExposureSeries->IsRecalcNeeded(false)) {
            if (getApplicationSettings()->m_bRealTimeMode) {
                HDRProgressThread busy(1, getProgressDelay());
                // The picture is touched only if the merge reports success. The negated flag keeps
                // a weight map on show and redraws it, while a colour exposure gives way:
                // showDisplayed is then false, and refreshPreview() draws the merge and drops the
                // displayed exposure.
                if (m_pExposureSeries->CalcHDR(false, true))
                    refreshPreview(!m_bDisplayedExposureColour, true, true);
            } else if (HDRImagePreview *preview = previewOf(m_pImagePreview)) {
                preview->setRecalculationPending(true);
            }
        }
    }
    updateDockWidgets(eHDR);
}

void HDRMainWindow::operatorUpdatedForced()
{
    // Differs from operatorUpdated() in not asking IsRecalcNeeded() and in passing true as the
    // first argument of CalcHDR(). Real-time mode is still respected: while it is off, the request
    // ends as the pending mark and no merge runs.
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        applyOperatorToSeries();
        if (getApplicationSettings()->m_bRealTimeMode) {
            HDRProgressThread busy(1, getProgressDelay());
            if (m_pExposureSeries->CalcHDR(true, true))
                refreshPreview(!m_bDisplayedExposureColour, true, true);
        } else if (HDRImagePreview *preview = previewOf(m_pImagePreview)) {
            preview->setRecalculationPending(true);
        }
    }
    updateDockWidgets(eHDR);
}

void HDRMainWindow::recalcSeriesForced()
{
    // The test matters because operatorUpdatedForced() would update the dock widgets even without
    // a series.
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::forceRecalcHDR(bool refresh, bool second)
{
    if (!m_pExposureSeries)
        return;
    // Real-time mode is not consulted here: the merge runs at once in either branch. During a
    // video export it runs without a progress thread of its own.
    if (MP_UI_GetVideoExportMode() == 0) {
        HDRProgressThread busy(1, getProgressDelay());
        m_pExposureSeries->CalcHDR(true, second);
    } else {
        m_pExposureSeries->CalcHDR(true, second);
    }
    if (refresh) {
        // With showDisplayed false the preview returns to the merge and the displayed exposure is
        // forgotten, whichever of its two pictures was on show.
        refreshPreview(false, true, false);
        updateDockWidgets(eEXPOSURES);
    }
}

// ---- the preview's buttons ------------------------------------------------------------------

void HDRMainWindow::refreshClicked()
{
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    // The button serves both stages. In the HDR stage it merges only if the preview has its
    // refresh enabled; otherwise it runs the current chain. The progress object's block closes
    // before the preview is redrawn.
    if (isHDRStageShown()) {
        if (m_pExposureSeries && m_pExposureSeries->Count() > 0 && preview && preview->isRefreshEnabled()) {
            {
                HDRProgressThread busy(1, getProgressDelay());
                m_pExposureSeries->CalcHDR(false, true);
            }
            refreshPreview(true, true, true);
        }
    } else {
        CApplicationSettings *options = getApplicationSettings();
        // updateCurrentPostProcessing() returns with a pending mark while real-time mode is off,
        // so the mode is switched on for this one call. The earlier value is put back afterwards,
        // which leaves the user's choice as it was.
        const bool realTime = options->m_bRealTimeMode;
        options->m_bRealTimeMode = true;
        refreshPostProcessingForced();
        options->m_bRealTimeMode = realTime;
    }
    if (preview) {
        preview->setKeepRefreshButton(false);
        preview->setRecalculationPending(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool enabled)
{
    // The new value must be stored before refreshClicked(), which saves and restores the mode it
    // finds: stored later, it would restore the old one within the call. Switching off starts no
    // calculation and just removes the pending mark.
    getApplicationSettings()->m_bRealTimeMode = enabled;
    if (enabled)
        refreshClicked();
    else if (HDRImagePreview *preview = previewOf(m_pImagePreview))
        preview->setRecalculationPending(false);
}

void HDRMainWindow::previewModeToggled(bool enabled)
{
    const CPresetsPreviewLock lock;
    // The mode is stored even without a series, so it applies to the next one loaded. With a
    // series, everything below that asks for the working size or the result image already gets the
    // new mode's values.
    getApplicationSettings()->m_bPreviewMode = enabled;
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0)
        return;
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    // Decided once, because three later choices must agree on it: the number of progress steps
    // (two for merge and chain, one for the merge alone), whether the chain runs, and which
    // picture and histogram are shown.
    const bool post = m_pCurrentPostProcessing && !isHDRStageShown();
    {
        HDRProgressThread busy(post ? 2 : 1, getProgressDelay());
        m_pExposureSeries->IsRecalcNeeded(true); // forget the inputs: the next check sees a change
        m_pExposureSeries->CalcHDR(false, true);
        if (post) {
            announcePostProcessing();
            int w = 0, h = 0;
            // Fetched after the merge and under the new mode, so pointer and size belong to the
            // same array. A source fetched before the switch would be the other mode's array.
            if (const unsigned short *source = getResultImage(&w, &h))
                runChainOnPreview(m_pCurrentPostProcessing, source, w, h, false);
            refreshCompareDock();
            refreshPostProcessingMagnifier();
        }
    }
    if (post) {
        const QPixmap pixmap = createPreviewBufferPixmap(true, false);
        if (preview && !pixmap.isNull())
            preview->setPixmap(pixmap);
        const QSize label = histogramLabelSize(m_pHistogramDock);
        updateHistogramView(nullptr, true, label.width(), label.height(), true);
    } else {
        refreshPreview(true, true, true);
    }
    if (preview) {
        preview->setRecalculationPending(false);
        preview->actualSizeClicked();
    }
    if (auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock))
        operatorDock->updateDynamicRangeLabel();
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    // In the post-processing stage refreshPreview() is told not to set the pixmap: it brings the
    // exposure dock up to date without putting an exposure or the merge over the processed
    // picture, which the forced chain run then draws.
    const bool hdr = isHDRStageShown();
    refreshPreview(true, hdr, false);
    if (hdr)
        return;
    refreshPostProcessingForced();
}

void HDRMainWindow::refreshPostProcessingForced()
{
    // The flag makes the chain run although none of its settings changed. It is lowered right
    // after the call, since a flag left standing would make every later update run the chain.
    // Real-time mode must be on for the run; refreshClicked() sees to that for its own call.
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->m_bForceUpdate = true;
    updateCurrentPostProcessing();
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->m_bForceUpdate = false;
    presetsImageChanged(m_pCurrentPostProcessing);
    if (HDRImagePreview *preview = previewOf(m_pImagePreview))
        preview->setRecalculationPending(false);
}

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries)
        return;
    // The progress object gets half the usual delay, so a setting of 500 becomes 250 here.
    HDRProgressThread busy(1, int(unsigned(getProgressDelay()) / 2u));
    // Passing true first makes the following CalcHDR(false, ...) see a change, as in
    // previewModeToggled(), although no input of the merge was altered.
    m_pExposureSeries->IsRecalcNeeded(true);
    m_pExposureSeries->CalcHDR(false, true);
    // The pixmap is set in the HDR stage or in full screen. In the post-processing stage without
    // full screen the preview keeps its picture, while the docks are still refreshed.
    refreshPreview(true, isHDRStageShown() || showFullscreenAct->isChecked(), true);
}

// ---- preview, histogram and compare dock ----------------------------------------------------

void HDRMainWindow::refreshPreview(bool showDisplayed, bool setPixmap, bool thumbnailsOnly)
{
    // Three cases follow: the merge, the displayed exposure in colour, or its weight map. A null
    // displayed exposure counts as a request for the merge even when showDisplayed is true. With
    // setPixmap false the bookkeeping still happens: the displayed exposure is dropped or the
    // exposure dock updated, but the preview keeps its picture.
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    auto *exposureDock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock);
    const QSize label = histogramLabelSize(m_pHistogramDock);
    if (m_pExposureSeries && m_pExposureSeries->Count() > 0) {
        if (!showDisplayed || !m_pDisplayedExposure) {
            if (setPixmap)
                showSeriesResultPicture();
            m_pDisplayedExposure = nullptr;
            if (exposureDock)
                exposureDock->resetLabelHighlights();
        } else if (m_bDisplayedExposureColour) {
            if (setPixmap && preview)
                preview->setPixmap(m_pDisplayedExposure->GetPixmap(-1, -1));
        } else if (setPixmap) {
            if (preview)
                preview->setPixmap(m_pDisplayedExposure->GetWeightmapPixmap(-1, -1));
            updateHistogramView(m_pDisplayedExposure, false, label.width(), label.height(), true);
        }
        if (exposureDock)
            exposureDock->updateSeries(m_pExposureSeries, thumbnailsOnly);
    } else {
        // A missing series and one with no exposures are treated alike: the preview is emptied and
        // the dock receives null, so it is not handed a series without content.
        if (preview)
            preview->clearImage();
        if (exposureDock) {
            exposureDock->updateSeries(nullptr, thumbnailsOnly);
            exposureDock->resetLabelHighlights();
        }
    }
    // The result commands follow the series (the histogram action gets its
    // plain icon back without one).
    updateResultActionStates();
}

void HDRMainWindow::showSeriesResultPicture()
{
    if (!m_pExposureSeries)
        return;
    if (HDRImagePreview *preview = previewOf(m_pImagePreview))
        preview->setPixmap(m_pExposureSeries->GetPixmap(-1, -1));
    const QSize label = histogramLabelSize(m_pHistogramDock);
    updateHistogramView(m_pExposureSeries, false, label.width(), label.height(), true);
}

void HDRMainWindow::updateHistogramView(IExposure *exposure, bool postProcessed, int width, int height,
                                        bool intoDock)
{
    auto *dock = qobject_cast<HDRHistogramDockWidget *>(m_pHistogramDock);
    // These defaults hold when there is no histogram dock to ask: luminance and the three colours
    // on, cumulative off.
    bool flags[5] = {true, true, true, true, false};
    if (dock) {
        flags[0] = dock->isLuminanceChecked();
        flags[1] = dock->isRedChecked();
        flags[2] = dock->isGreenChecked();
        flags[3] = dock->isBlueChecked();
        flags[4] = dock->isCumulativeChecked();
    }
    QPixmap big, icon;
    if (exposure) {
        // Both single exposures and the series arrive as IExposure. The cast tells them apart,
        // because a CExposure makes its own histogram while the series' result goes through
        // resultHistogram(). A given exposure wins over postProcessed, which is looked at only
        // when the pointer is null.
        if (auto *single = dynamic_cast<CExposure *>(exposure)) {
            big = single->GetHistogramPixmap(width, height, flags[0], flags[1], flags[2], flags[3], flags[4]);
            icon = single->GetHistogramPixmap(32, 28, flags[0], flags[1], flags[2], flags[3], flags[4]);
        } else {
            big = resultHistogram(*exposure, width, height, flags);
            icon = resultHistogram(*exposure, 32, 28, flags);
        }
    } else if (postProcessed) {
        // Size -1, -1 means the post-processed buffer's own size here, not the working size, since
        // that buffer is what gets counted.
        if (width == -1 && height == -1) {
            const QSize size = getPreviewBufferSize(false);
            width = size.width();
            height = size.height();
        }
        big = createPreviewBufferHistogramPixmap(width, height, flags[0], flags[1], flags[2], flags[3], flags[4]);
        icon = createPreviewBufferHistogramPixmap(32, 28, flags[0], flags[1], flags[2], flags[3], flags[4]);
    }
    // A null pixmap leaves the old histogram standing instead of blanking it. With intoDock false
    // the large picture goes into the main preview, in place of the photograph; the toolbar icon
    // is renewed in both cases.
    if (!big.isNull()) {
        if (intoDock) {
            if (dock)
                dock->setHistogramPixmap(big);
        } else if (HDRImagePreview *preview = previewOf(m_pImagePreview)) {
            preview->setPixmap(big);
        }
    }
    if (!icon.isNull())
        showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    const QSize label = histogramLabelSize(m_pHistogramDock);
    if (isHDRStageShown()) {
        // The cast gives both branches of the conditional the common type IExposure; without it
        // the two unrelated pointer types would not compile.
        IExposure *shown = m_pDisplayedExposure ? static_cast<IExposure *>(m_pDisplayedExposure) : m_pExposureSeries;
        updateHistogramView(shown, false, label.width(), label.height(), true);
    } else if (m_pCurrentPostProcessing) {
        updateHistogramView(nullptr, true, label.width(), label.height(), true);
    } else {
        return;
    }
    // The dock has its histogram by now. If the preview reports its fit state, showHistogram()
    // draws a second, larger one there at the working size instead of the dock's label size.
    if (HDRImagePreview *preview = previewOf(m_pImagePreview); preview && preview->fitState())
        showHistogram();
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (isHDRStageShown()) {
        IExposure *shown = m_pDisplayedExposure ? static_cast<IExposure *>(m_pDisplayedExposure) : m_pExposureSeries;
        updateHistogramView(shown, false, -1, -1, false);
    } else if (m_pCurrentPostProcessing) {
        int w = 0, h = 0;
        // The working size is passed explicitly, because -1, -1 would make updateHistogramView()
        // take the buffer's size instead.
        getWorkingSize(&w, &h);
        updateHistogramView(nullptr, true, w, h, false);
    } else {
        return;
    }
    if (HDRImagePreview *preview = previewOf(m_pImagePreview))
        preview->fitToScreenOnChange(true);
}

void HDRMainWindow::refreshCompareDock()
{
    // isVisibleTo(this) also counts a dock as shown while the main window itself is hidden. The
    // comparison is refreshed only if the operator or the post-processing dock is shown in that
    // sense.
    const bool controlsShown = (m_pHDROperatorDock && m_pHDROperatorDock->isVisibleTo(this))
                               || (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisibleTo(this));
    if (!controlsShown || !m_pCompareDock)
        return;
    if (auto *compare = qobject_cast<CCompareDockWidget *>(m_pCompareDock); compare && compare->Refresh())
        std::printf("m_pCompareDock->Refresh()\n");
}

// ---- post-processing -------------------------------------------------------------------------

bool HDRMainWindow::runChainOnPreview(CPostProcessing *chain, const unsigned short *source, int width, int height,
                                      bool previewOnly)
{
    if (!chain || !m_pExposureSeries)
        return false;
    // The series is set before each run, so a chain used with an earlier series does not keep
    // working with that one. A false return means no new picture was made, and the caller should
    // leave the display alone.
    chain->SetExposureSeries(m_pExposureSeries);
    // The chain must never run on an absent or stale array: without memory
    // the user is told and the picture stays as it was.
    if (!scalePreviewBuffer(source, QSize(width, height), QSize(width, height), previewOnly)) {
        IExposure::ReportOutOfMemory();
        return false;
    }
    // Process() receives the full dimensions of the series even when the buffer holds the preview:
    // with a 6000 x 4000 series and a 1500 x 1000 buffer it is given 6000 and 4000.
    chain->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, previewOnly);
    return true;
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    const CPresetsPreviewLock lock;
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    int w = 0, h = 0;
    const unsigned short *source = getResultImage(&w, &h);
    CPostProcessing *chain = m_pCurrentPostProcessing;
    // All four are needed before anything is marked or drawn. The source is also null when the
    // series exists but has no result array yet.
    if (!chain || !m_pExposureSeries || !source || !preview)
        return;
    const bool videoExport = MP_UI_GetVideoExportMode() != 0;
    if (!videoExport)
        updateDockWidgets(ePOSTPROCESSING);

    // Without real-time mode the edit is only recorded: the pending mark is set and the preset is
    // marked as edited without a new tile picture. The early return also skips the reset of
    // m_bChangeOutsidePreset at the end.
    if (!getApplicationSettings()->m_bRealTimeMode) {
        preview->setRecalculationPending(true);
        markSelectedPresetEdited(chain, false);
        return;
    }

    // The tile's picture is drawn anew for an edit, not for each frame of a
    // video export (its picture would run the chain once more per frame).
    markSelectedPresetEdited(chain, !videoExport);
    if (chain->m_bChanged || chain->m_bForceUpdate) {
        if (!videoExport) {
            HDRProgressThread busy(1, getProgressDelay());
            announcePostProcessing();
            runChainOnPreview(m_pCurrentPostProcessing, source, w, h, false);
        } else {
            runChainOnPreview(m_pCurrentPostProcessing, source, w, h, false);
        }
        bool repaint = true;
        // During a video export the screen is repainted only after more than 1000 steps or 3000 ms
        // since the last repaint. If that was at step 5000, step 5400 after 1200 ms is skipped,
        // while step 6001, or any step after 3000 ms, is drawn. The chain itself has run in either
        // case.
        if (videoExport)
            repaint = m_iPPStepCount - m_iPPStepAtLastRepaint > 1000 || MP_getElapsedMs(m_dPPLastRepaint) >= 3000.0;
        if (repaint) {
            // Both marks are renewed together, so the step limit and the time limit count from the
            // same repaint.
            m_dPPLastRepaint = MP_getTimeStamp();
            m_iPPStepAtLastRepaint = m_iPPStepCount;
            const QPixmap pixmap = createPreviewBufferPixmap(true, false);
            if (!pixmap.isNull())
                preview->setPixmap(pixmap);
        }
        if (!videoExport) {
            const QSize label = histogramLabelSize(m_pHistogramDock);
            updateHistogramView(nullptr, true, label.width(), label.height(), true);
        }
    }
    if (!videoExport) {
        refreshCompareDock();
        refreshPostProcessingMagnifier();
        refreshGeometryPainter();
    }
    chain->m_bChangeOutsidePreset = false;
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile, bool previewOnly)
{
    const CPresetsPreviewLock lock;
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    if (chain && m_pExposureSeries) {
        int w = 0, h = 0;
        const unsigned short *source = nullptr;
        if (previewOnly) {
            // The preview image is taken directly here, because getResultImage() would follow the
            // application's preview mode and return the full image when that mode is off.
            source = m_pExposureSeries->m_pPreviewImage;
            w = m_pExposureSeries->m_iPreviewWidth;
            h = m_pExposureSeries->m_iPreviewHeight;
        } else {
            source = getResultImage(&w, &h);
        }
        if (tile && (previewOnly || chain->m_bForceUpdate))
            tile->CalculatePreview();
        // With previewOnly set and no forced update, the tile's picture is all that is calculated:
        // the dock, the main picture and the current chain stay as they are. A forced update goes
        // through the whole branch even with previewOnly.
        const bool onlyTheTile = previewOnly && !chain->m_bForceUpdate;
        if (!onlyTheTile) {
            showChainInPostProcessingDock(chain);
            // A chain that is already current is not run again unless forced, so choosing the same
            // look twice costs no second run. The comparison needs the previous chain, which is
            // why m_pCurrentPostProcessing is assigned only further down.
            if (source && (chain != m_pCurrentPostProcessing || chain->m_bForceUpdate)
                && runChainOnPreview(chain, source, w, h, previewOnly)) {
                const QPixmap pixmap = createPreviewBufferPixmap(true, previewOnly);
                if (preview && !pixmap.isNull()) {
                    preview->setPixmap(pixmap);
                    ++m_iChainPicturesShown;
                }
                const QSize label = histogramLabelSize(m_pHistogramDock);
                updateHistogramView(nullptr, true, label.width(), label.height(), true);
            }
            // The states of the whole dock are reset before this tile is marked as calculated; the
            // other way round the reset could take the new mark back.
            if (g_pPresetsDock)
                g_pPresetsDock->resetCalculatedStates();
            if (tile)
                tile->m_bCalculated = true;
            // The chain becomes the current one even if there was no source or the run failed, so
            // later edits and refreshes refer to the look that was chosen.
            m_pCurrentPostProcessing = chain;
        }
        refreshCompareDock();
        refreshPostProcessingMagnifier();
        if (!previewOnly && preview && preview->fitState()) {
            const QPixmap pixmap = createPreviewBufferPixmap(true, false);
            if (!pixmap.isNull())
                preview->setPixmap(pixmap);
        }
        // A force request lasts for one pass. Left set, it would defeat the check above that
        // spares the current chain a second run.
        chain->m_bForceUpdate = false;
    }
    if (auto *exposureDock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
        exposureDock->resetLabelHighlights();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile)
{
    const CPresetsPreviewLock lock;
    updateDockWidgets(ePRESETS);
    if (HDRImagePreview *preview = previewOf(m_pImagePreview))
        preview->setRecalculationPending(false);
    if (!chain)
        return;
    // Without a chain the function has already returned, so the progress object appears only when
    // there is a look to apply.
    HDRProgressThread busy(1, getProgressDelay());
    announcePostProcessing();
    // Choosing a look is carried out at once even with real-time mode off. Forcing also covers the
    // case where the chosen chain is already current but has edits that were only marked as
    // pending.
    if (!getApplicationSettings()->m_bRealTimeMode)
        chain->m_bForceUpdate = true;
    updatePostProcessing(chain, tile, false);
    // A chosen look is one run, not a step of a drag: the engine's scratch
    // array (as large as the picture's arrays for many operators) goes back
    // until the next run needs it. Edits of the current chain keep it from
    // step to step.
    MP_ClearBuffer();
}

void HDRMainWindow::postProcessing()
{
    // A click on the checked action has already unchecked it when this runs, so it is checked
    // again here. When the function is called directly, sender() is not this action and the call
    // goes on.
    if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        // The action cannot be switched off: a click in the stage stays in it.
        updateDockWidgets(ePRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetExposureEditMode(0);
    HDRImagePreview *preview = previewOf(m_pImagePreview);
    if (preview)
        preview->showBorderPixelButton();
    // Read before updateDockWidgets(), since the stage is derived from the visibility of the
    // exposure dock and the answer is needed twice more below.
    const bool fromHDRStage = isHDRStageShown();
    if (!getApplicationSettings()->m_bRealTimeMode && fromHDRStage)
        refreshClicked(); // a pending merge first
    // Coming back from the HDR stage the preview shows the merge, which may
    // have changed there: the chosen look is run on it again rather than
    // taken as already on screen.
    if (fromHDRStage)
        m_pCurrentPostProcessing = nullptr;
    HDRProgressThread busy(1, getProgressDelay());
    announcePostProcessing();
    if (g_pPresetsDock)
        g_pPresetsDock->UpdateAllPreviews(1);
    if (preview)
        preview->setRecalculationPending(false);
    // Post-processing works on the merge, which is not a single exposure, so the dock gets the
    // master's data, or null without a series.
    if (auto *exif = qobject_cast<HDRExifDockwidget *>(m_pExifDock))
        exif->setExposure(m_pExposureSeries ? m_pExposureSeries->Master() : nullptr);
    updateDockWidgets(ePRESETS);
    refreshCompareDock();
    refreshPostProcessingMagnifier();
    // Entering the stage (also right after a load) runs the chain once.
    MP_ClearBuffer();
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (HDRImagePreview *preview = previewOf(m_pImagePreview))
            preview->setPixmap(m_pExposureSeries->GetPixmap(-1, -1));
        if (auto *exif = qobject_cast<HDRExifDockwidget *>(m_pExifDock))
            exif->setExposure(m_pExposureSeries->Master());
        const QSize label = histogramLabelSize(m_pHistogramDock);
        updateHistogramView(m_pExposureSeries, false, label.width(), label.height(), true);
        // From here on no single exposure is on show, so updateHistogram() and refreshPreview()
        // turn to the merge again.
        m_pDisplayedExposure = nullptr;
    }
    if (auto *exposureDock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
        exposureDock->resetLabelHighlights();
    if (g_pPresetsDock && g_pPresetsDock->isVisible())
        g_pPresetsDock->resetLabelHighlights();
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // While a project is loading the docks are left alone; the flag is read atomically.
    if (g_bProjectLoading.load())
        return;
    if (postProcessingAct->isChecked())
        updateDockWidgets(ePRESETS);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (g_bProjectLoading.load())
        return;
    // Here the dock's real visibility decides, not the checked action as in
    // highlightPresetsDockWidget(): a hidden dock is not updated.
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(ePOSTPROCESSING);
}
