// Commands of the main window that change the exposure series: the exposure
// card commands, de-ghosting, the series analysis tools, mirror, flip,
// rotations, crop, and the RAW development and options commands. Each one
// changes the series and then recalculates (or marks the preview pending)
// the way the operator slots do.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/SelectivePainterLink.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "mainwindow/CSeriesAnalysis.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_detailmask.h"
#include "model/export/SCropData.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "windows/rawmodule/CRawModule.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <new>
#include <optional>

namespace {
namespace main_window_commands {

// Smallest side of a crop in pixels. It also gives the default rectangle of
// CalcCropRectCoordsFromCropData and the number shown in the crop warning.
constexpr int kMinimumCropSide = 500;

void say(const QString &line) { GUI::WriteDiagnosticLine(line); }

// The texts are looked up under the context given here, not under HDRMainWindow, so tr() would
// miss their translations. A text without a translation comes back unchanged.
QString seriesTr(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }
QString titleTr(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// Both settings are read afresh on each call. analyseExposureSeries relies on this when it
// compares the present preview mode with the one it remembered.
bool realTime() { return getApplicationSettings()->m_bRealTimeMode; }
bool previewMode() { return getApplicationSettings()->m_bPreviewMode; }

// The style of the analysis boxes; the tokens are resolved by the caller.
QString boxStyle(int buttonWidth, int buttonHeight)
{
    // The two placeholders take the minimum button size: 250 and 24 give "min-width:250px;
    // min-height: 24px". The STYLE_ tokens are no valid style sheet syntax, so the text has to
    // pass through resolveStyleTags before a box gets it.
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
               "QPushButton { min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
               "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
               "solid #STYLE_MAINCOLOR+3; }")
        .arg(buttonWidth)
        .arg(buttonHeight);
}

// Local contrast of the pixel at (x, y): the summed absolute differences of
// its channel sum to the channel sums of its 8 neighbours (edges clamped).
inline int localContrast(const unsigned short *rgb48, int width, int height, int x, int y, int *channelSum)
{
    // Three values per pixel. The cast to size_t comes before the multiplication, so the offset of
    // a large image is not calculated in int.
    const unsigned short *p = rgb48 + (std::size_t(y) * width + x) * 3;
    const int a = int(p[0]) + int(p[1]) + int(p[2]);
    int c = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        // At a border, clamped neighbours fall onto pixels inside the image. At the corner (0,0)
        // three of the eight land on the pixel itself and add 0, while (1,0) and (0,1) count
        // twice.
        const int ny = std::clamp(y + dy, 0, height - 1);
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const int nx = std::clamp(x + dx, 0, width - 1);
            const unsigned short *q = rgb48 + (std::size_t(ny) * width + nx) * 3;
            // The largest possible total is 8 * 3 * 65535 = 1572840, so an int is wide enough.
            c += std::abs(int(q[0]) + int(q[1]) + int(q[2]) - a);
        }
    }
    *channelSum = a;
    return c;
}

// Luminance plane and detail mask of a full image, the inputs of the analysis.
void luminanceAndDetail(const unsigned short *image, int width, int height, unsigned short *luminance,
                        unsigned short *detail)
{
    auto params = std::make_unique<MP_Params>();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    // Step 1 and scaling factor 1 stand for the full-size image. Preview-sized planes would need
    // other values here.
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    // The detail mask below takes the luminance plane as its input, so the plane has to be filled
    // first. Both targets need room for width * height values.
    MP_calcMaskLuminancePlane(image, nullptr, luminance, width, height, params.get());
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height, luminance, detail, params.get());
}

// Owns a plane of 16-bit values. A failed allocation leaves data null instead of throwing, so
// users must test data before reading. The values are uninitialised until something is written.
struct SGrey16Buffer {
    explicit SGrey16Buffer(std::size_t count) : data(new (std::nothrow) unsigned short[count]) {}
    std::unique_ptr<unsigned short[]> data;
};

// Shows an exposure's colour picture or weight map with its histogram and
// EXIF data; a second click on what is already shown returns to the result.
void displayExposure(HDRMainWindow &window, CExposure *exposure, bool colour)
{
    if (exposure) {
        // Exposure and kind must both match to return to the result. Asking for the weight map
        // while the colour picture of the same exposure is shown switches the view instead.
        if (window.m_pDisplayedExposure == exposure && window.m_bDisplayedExposureColour == colour) {
            window.showResultImage();
        } else {
            if (auto *preview = qobject_cast<HDRImagePreview *>(window.m_pImagePreview))
                preview->setPixmap(colour ? exposure->GetPixmap(-1, -1) : exposure->GetWeightmapPixmap(-1, -1));
            auto *histogram = qobject_cast<HDRHistogramDockWidget *>(window.m_pHistogramDock);
            // Without a histogram dock the size (-1, -1) is passed on, so updateHistogramView is
            // still called.
            const QSize size = histogram ? histogram->histogramSize() : QSize(-1, -1);
            window.updateHistogramView(exposure, false, size.width(), size.height(), true);
            // These two members are what the next click is compared with. The pointer is not
            // owning, which is why deleteExposure and removeUnusedImages clear it before they
            // remove the exposure.
            window.m_pDisplayedExposure = exposure;
            window.m_bDisplayedExposureColour = colour;
            if (auto *exif = qobject_cast<HDRExifDockwidget *>(window.m_pExifDock))
                exif->setExposure(exposure);
        }
    }
    // Runs on every path, also for a null exposure and after a return to the result.
    window.updateDockWidgets(eEXPOSURES);
}

} // namespace main_window_commands
} // namespace

namespace cmd = main_window_commands;

// ---- wiring -----------------------------------------------------------------------------------------

void HDRMainWindow::connectExposureAndGeometryCommands()
{
    // With unique connections a repeated call does not connect a signal twice, which would run
    // each command twice. Qt supports this for member functions but not for lambdas, so new
    // entries should name a slot.
    constexpr auto unique = Qt::UniqueConnection;
    // If a dock does not exist, only its own group is skipped. A later call can add the missing
    // connections.
    if (auto *dock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock)) {
        connect(dock, &HDRExposureDockWidget::activateExposure, this, &HDRMainWindow::activateExposure, unique);
        connect(dock, &HDRExposureDockWidget::syntheticExposure, this, &HDRMainWindow::syntheticExposure, unique);
        connect(dock, &HDRExposureDockWidget::deleteExposure, this, &HDRMainWindow::deleteExposure, unique);
        connect(dock, &HDRExposureDockWidget::displayExposureColour, this, &HDRMainWindow::displayExposureColour,
                unique);
        connect(dock, &HDRExposureDockWidget::displayExposureWeightmap, this,
                &HDRMainWindow::displayExposureWeightmap, unique);
        connect(dock, &HDRExposureDockWidget::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged, unique);
        connect(dock, &HDRExposureDockWidget::synExposureValueChanged, this, &HDRMainWindow::synExposureValueChanged,
                unique);
        connect(dock, &HDRExposureDockWidget::SigRemoveUnusedImages, this, &HDRMainWindow::removeUnusedImages,
                unique);
        connect(dock, &HDRExposureDockWidget::SigActivateAllExposures, this, &HDRMainWindow::activateAllExposures,
                unique);
        connect(dock, &HDRExposureDockWidget::SigAnalyseExposureSeries, this, &HDRMainWindow::analyseExposureSeries,
                unique);
    }
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview)) {
        connect(preview, &HDRImagePreview::SigMirror, this, &HDRMainWindow::Mirror, unique);
        connect(preview, &HDRImagePreview::SigFlip, this, &HDRMainWindow::Flip, unique);
        connect(preview, &HDRImagePreview::SigRotateLeft, this, &HDRMainWindow::RotateLeft, unique);
        connect(preview, &HDRImagePreview::SigRotateRight, this, &HDRMainWindow::RotateRight, unique);
        connect(preview, &HDRImagePreview::SigImageCropClicked, this, &HDRMainWindow::OnImageCrop, unique);
    }
}

// ---- exposure commands ----------------------------------------------------------------------------

void HDRMainWindow::activateExposure(CExposure *exposure, bool active)
{
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    if (exposure && m_pExposureSeries) {
        // The state is stored before the flag changes. Stored afterwards, it would already hold
        // the new value, and the series would have nothing old to compare with.
        m_pExposureSeries->StoreCalcState();
        exposure->Active = active;
        if (cmd::realTime()) {
            // The progress object lives to the end of this branch, so it covers both the merge and
            // the refresh. The preview is refreshed only if CalcHDR reports success.
            HDRProgressThread busy(1, getProgressDelay());
            if (m_pExposureSeries->CalcHDR(false, true))
                refreshPreview(false, true, false);
        } else if (preview) {
            preview->setRecalculationPending(true);
        }
    }
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::globalWeightChanged(CExposure *exposure, float weight)
{
    if (exposure && m_pExposureSeries) {
        // -1.0 is the one weight that leaves the preset selection alone; for any other previous
        // weight the dock goes back to preset 0. The value can be represented exactly in a float,
        // so the direct comparison works.
        if (exposure->GlobalWeight != -1.0f)
            if (auto *dock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
                dock->ResetPresetToIndex(0);
        // Must come before the new weight is set, because IsRecalcNeeded is asked right after it.
        m_pExposureSeries->StoreCalcState();
        exposure->GlobalWeight = weight;
        // Unlike activateExposure, this command first asks whether the new weight calls for a
        // recalculation. If not, neither a merge nor a pending mark follows.
        if (m_pExposureSeries->IsRecalcNeeded(false)) {
            if (cmd::realTime()) {
                HDRProgressThread busy(1, getProgressDelay());
                if (m_pExposureSeries->CalcHDR(false, true))
                    refreshPreview(true, true, true);
            } else if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview)) {
                preview->setRecalculationPending(true);
            }
        }
    }
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::synExposureValueChanged(CExposure *exposure, float ev)
{
    // An unchanged value ends here, so a control that reports the same number again does not cost
    // a re-exposure. The docks are still updated.
    if (!exposure || !m_pExposureSeries || ev == exposure->ExposureValue) {
        updateDockWidgets(eEXPOSURES);
        return;
    }
    m_pExposureSeries->StoreCalcState();
    {
        // An optional lets the progress display end before refreshPreview while the block is still
        // open. It is built in place from the arguments, so the class needs no copy or move.
        std::optional<HDRProgressThread> busy(std::in_place, 1, getProgressDelay());
        // A synthetic exposure is derived from the master picture at the new value, while a real
        // one is re-exposed by itself. If the real one is the master, the synthetic exposures
        // based on it are out of date and are updated too.
        if (exposure->Synthetic) {
            exposure->ReExposeSynthetic(m_pExposureSeries->Master(), ev);
        } else {
            exposure->ReExpose(ev);
            if (exposure == m_pExposureSeries->Master())
                m_pExposureSeries->UpdateSyntheticExposures();
        }
        if (cmd::realTime()) {
            const bool calculated = m_pExposureSeries->CalcHDR(false, true);
            busy.reset();
            if (calculated)
                refreshPreview(true, true, true);
        } else {
            // The re-exposed picture is shown; the merge stays pending.
            busy.reset();
            refreshPreview(true, true, true);
        }
    }
    // Needed only while the histogram belongs to a single exposure, whose picture may just have
    // changed.
    if (m_pDisplayedExposure)
        updateHistogram();
    // Set after the refresh above, so nothing the refresh does to the mark can undo it.
    if (!cmd::realTime())
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
            preview->setRecalculationPending(true);
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::syntheticExposure(CExposure *exposure)
{
    if (!m_pExposureSeries) {
        updateDockWidgets(eEXPOSURES);
        return;
    }
    // Taken before the call, because a changed count is the only sign here that an exposure was
    // added or removed.
    const int count = m_pExposureSeries->Count();
    int delay = getProgressDelay();
    // A synthetic exposure that still has a file name stands for a loaded picture, and the command
    // then restores it. This is read now because the exposure may no longer be synthetic, or no
    // longer in the series, after the call.
    const bool fromFile = exposure && exposure->Synthetic && !exposure->GetFileName().isEmpty();
    const SExposureDevelopSettings develop = ExposureDevelopSettings();
    // The number of progress steps depends on what a restored exposure has to pass through:
    // alignment, exposure optimisation and de-ghosting, as far as they are switched on.
    const int steps = SeriesAnalysis::SyntheticSteps(
        fromFile, develop.bAlignment, develop.bAlignShift || develop.bAlignMotion || develop.bAlignMicro,
        develop.bExposureOptimisation, develop.bDeGhosting);
    if (fromFile)
        delay = 0;
    {
        HDRProgressThread busy(steps, delay);
        // The call may change which exposures the series holds. The pointer is therefore only
        // compared by contains afterwards and is not followed until it has been found.
        m_pExposureSeries->CreateSyntheticExposure(exposure, -1.0f, true, true);
        // A restored exposure (still in the series) is prepared like a newly loaded one.
        if (fromFile && m_pExposureSeries->m_vecExposures.contains(exposure)) {
            // Preparation comes before the merge, so that CalcHDR works with the prepared picture.
            m_pExposureSeries->PrepareNewExposure(exposure, true);
            m_pExposureSeries->CalcHDR(false, true);
        }
    }
    const bool countChanged = m_pExposureSeries->Count() != count;
    refreshPreview(!countChanged, true, false);
    // A restored exposure leaves the count as it was and has already been merged above, so it
    // needs no pending mark. An added or removed one does need it outside real-time mode.
    if (!cmd::realTime() && countChanged)
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
            preview->setRecalculationPending(true);
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::deleteExposure(CExposure *exposure)
{
    if (exposure && m_pExposureSeries) {
        // Cleared before the removal. Otherwise the member would keep pointing at an exposure that
        // has left the series, and the next display command would compare against it.
        if (m_pDisplayedExposure == exposure)
            m_pDisplayedExposure = nullptr;
        {
            HDRProgressThread busy(1, getProgressDelay());
            m_pExposureSeries->RemoveExposure(exposure, true, false);
        }
        refreshPreview(false, true, false);
        // The other exposure commands set this mark when they put off the merge. Here it is
        // cleared, also when an earlier command had set it.
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
            preview->setRecalculationPending(false);
    }
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::displayExposureColour(CExposure *exposure) { cmd::displayExposure(*this, exposure, true); }

void HDRMainWindow::displayExposureWeightmap(CExposure *exposure) { cmd::displayExposure(*this, exposure, false); }

void HDRMainWindow::weightSliderUpdated() { showResultImage(); }

void HDRMainWindow::editExposureLatitude()
{
    // The edit mode is switched before the refresh, so the refresh already runs in the new mode.
    MP_UI_SetExposureEditMode(1);
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        preview->hideBorderPixelButton();
    refreshPreview(false, true, false);
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden())
        showResultImage();
    // Reset before the two updates below, so that they no longer find a current post-processing.
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURES);
    refreshCompareDock();
}

void HDRMainWindow::editWeightMaps(bool)
{
    // Same order as in editExposureLatitude: mode first, then refresh. The current post-processing
    // is left as it is.
    MP_UI_SetExposureEditMode(1);
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        preview->hideBorderPixelButton();
    refreshPreview(false, true, false);
    refreshCompareDock();
}

void HDRMainWindow::editWeightMaps() { editWeightMaps(true); }

void HDRMainWindow::applyDeGhosting(bool recalc)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread busy(1, 0);
        // The old weight maps go first, so the de-ghosting starts from a cleared state and a
        // repeated call does not build on the result of the previous one.
        m_pExposureSeries->ClearWeightMaps();
        m_pExposureSeries->CalcDeGhosting(ExposureDevelopSettings().fDeGhostSharpness);
    }
    // The progress display of the block above has ended by now. A caller that passes false has to
    // see to the recalculation itself.
    if (recalc)
        operatorUpdatedForced();
}

void HDRMainWindow::clearDeGhosting(bool recalc)
{
    if (!m_pExposureSeries)
        return;
    // Has the same recalc rule as applyDeGhosting: with false the maps are cleared but the shown
    // result stays as it was.
    m_pExposureSeries->ClearWeightMaps();
    if (recalc)
        operatorUpdatedForced();
}

// ---- series analysis tools ------------------------------------------------------------------------

double HDRMainWindow::calcPlaneMean(const unsigned short *plane, int width, int height)
{
    // A missing or empty plane gives 0.0, the lowest mean there is. The check also keeps the
    // division below from dividing by zero.
    if (!plane || width <= 0 || height <= 0)
        return 0.0;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // The sum needs 64 bits: 24 million pixels of 65535 add up to about 1.57e12, far above the
    // 32-bit range. Two pixels of 0 and 65535 give 32767.5.
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += plane[i];
    return double(sum) / double(count);
}

double HDRMainWindow::calcContentScore(const unsigned short *rgb48, const unsigned short *plane, int width,
                                       int height)
{
    if (!rgb48 || !plane || width <= 0 || height <= 0)
        return 0.0;
    const std::int64_t pixels = std::int64_t(width) * height;
    // Borrowed memory, so it is not freed here. Four bytes per pixel hold one float for each of
    // them, which is enough even at a sampling step of 1. It must not be requested for another
    // purpose before the second pass has read it.
    auto *contrast = static_cast<float *>(MP_getScratchBuffer(pixels * 4));
    if (!contrast)
        return 0.0;
    const int step = SeriesAnalysis::SamplingStep(pixels);
    float maximum = 0.0f;
    std::int64_t samples = 0;
    int channelSum = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const float c = float(cmd::localContrast(rgb48, width, height, x, y, &channelSum));
            // The contrasts are stored in scan order without gaps. The second pass reads them back
            // with a running index, so its loops must visit the same pixels in the same order.
            contrast[samples++] = c;
            maximum = std::max(maximum, c);
        }
    // A completely even image has a maximum of 0, and the inverse below would be infinite. With
    // the small substitute all relative contrasts stay 0 and the score is 0.
    if (maximum <= 0.0f)
        maximum = 0.001f;
    const float inverse = 1.0f / maximum;
    float sum = 0.0f;
    std::int64_t i = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            // Three square roots make an eighth root, which lifts weak structure strongly: a
            // relative contrast of 1/256 becomes 0.5, while 0 stays 0 and 1 stays 1.
            const float v = std::sqrt(std::sqrt(std::sqrt(contrast[i++] * inverse)));
            sum += v * float(plane[std::size_t(y) * width + x]);
        }
    // The mean over the sampled pixels. The contrast factor runs from 0 to 1, so the score lies on
    // the same 0 to 65535 scale as calcPlaneMean, and removeUnusedImages can hold both against one
    // threshold.
    return double(sum / float(std::max<std::int64_t>(1, samples)));
}

double HDRMainWindow::calcSharpnessScore(const unsigned short *rgb48, const unsigned short *detail, int width,
                                         int height, int x0, int x1, int y0, int y1)
{
    if (!rgb48 || !detail || width <= 0 || height <= 0)
        return 0.0;
    const std::int64_t pixels = std::int64_t(width) * height;
    if (!MP_getScratchBuffer(pixels * 4))
        return 0.0;
    const int step = SeriesAnalysis::SamplingStep(pixels);
    // The rectangle is cut to the image, so callers may pass one that reaches beyond it. If
    // nothing is left, the loops do not run and the score is 0.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    double sum = 0.0, weight = 0.0;
    int a = 0;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
            const int c = cmd::localContrast(rgb48, width, height, x, y, &a);
            const float lum = std::max(0.00001f, float(a) / 65535.0f);
            if (lum > 0.05f && lum < 0.95f) {
                // The factors average over 3 channels and 8 neighbours, and the division by the
                // brightness makes the contrast relative, so exposures of different brightness can
                // be compared. Example: c = 52432 with lum = 0.5 gives 0.8 * 0.0417 / 0.5, about
                // 0.067.
                const float cs = float(c) / 65535.0f * 0.33333f * 0.125f / lum;
                const float d = float(detail[std::size_t(y) * width + x]) / 65535.0f;
                // Pixels with more detail weigh more, so smooth areas such as sky hardly lower the
                // score.
                sum += double(cs * d);
                weight += double(d);
            }
        }
    // The divisor is at least 1, which avoids a division by zero and keeps the score low where
    // hardly any detail was found: a sum of 0.02 with a weight of 0.5 gives 0.02, not 0.04.
    return sum / std::max(1.0, double(float(weight)));
}

void HDRMainWindow::analyseExposureSeries()
{
    // Without the exposure dock the thresholds keep the defaults of the structure.
    SeriesAnalysis::SThresholds limits;
    if (auto *dock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
        dock->GetAnalyseExposureValues(&limits.sharpness, &limits.dark, &limits.bright);
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    // Remembered so that the mode can be put back. Both later checks compare it with the actual
    // mode instead of assuming that the toggle had an effect.
    const bool rememberedPreviewMode = cmd::previewMode();
    // The analysis works on the full-size images; the toggle recalculates.
    if (rememberedPreviewMode && preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();

    // Read after the toggle, because that has recalculated the series.
    CExposureSeries *series = m_pExposureSeries;
    const int width = series ? series->m_iWidth : 0;
    const int height = series ? series->m_iHeight : 0;
    const std::size_t planeSize = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
    {
        // One pair of buffers serves the master and then every exposure in turn. At least one
        // element is requested, so a null pointer means a failed allocation and not an empty
        // series.
        cmd::SGrey16Buffer luminance(planeSize ? planeSize : 1);
        cmd::SGrey16Buffer detail(planeSize ? planeSize : 1);
        if (series && planeSize && luminance.data && detail.data) {
            // The buffers are sized for the series, so an exposure of another size would be read
            // or written out of bounds. Exposures that fail this test are left out of the
            // analysis.
            const auto fits = [&](const CExposure *e) {
                return e && e->m_pImage && e->m_iWidth == width && e->m_iHeight == height;
            };
            // The whole image is the fallback if the master does not fit.
            int x0 = 0, x1 = width, y0 = 0, y1 = height;
            if (fits(series->Master())) {
                cmd::luminanceAndDetail(series->Master()->m_pImage, width, height, luminance.data.get(),
                                   detail.data.get());
                // The rectangle is found once, in the master, and used for all exposures, so their
                // sharpness is measured on the same part of the scene. This has to happen before
                // the loop, which overwrites the detail buffer.
                SeriesAnalysis::MostDetailedRect(detail.data.get(), width, height, &x0, &x1, &y0, &y1);
            }
            const QString separator = QStringLiteral("------------------------------------ ");
            cmd::say(separator);
            cmd::say(QStringLiteral("Most detailed rectangle: (%1,%2)-(%3,%4) ").arg(x0).arg(y0).arg(x1).arg(y1));

            QVector<SeriesAnalysis::SEntry> entries;
            int luminanceCount = 0, sharpnessCount = 0;
            {
                HDRProgressThread busy(1, 0);
                // The step is registered before the first ProgressSetValue(37, ...), which refers
                // to it by this number.
                ProgressAddStep(37, 0);
                ProgressSetTitle(cmd::titleTr("Belichtungsreihe analysieren"));
                cmd::say(separator);
                const int count = series->Count();
                for (int i = 0; i < count; ++i) {
                    CExposure *e = series->Exposure(i);
                    if (!e->Synthetic && fits(e)) {
                        cmd::luminanceAndDetail(e->m_pImage, width, height, luminance.data.get(), detail.data.get());
                        SeriesAnalysis::SEntry entry;
                        // Entries can be fewer than exposures, so each one keeps its position in
                        // the series. With a synthetic exposure at position 2 of 5, the entries
                        // carry 0, 1, 3 and 4.
                        entry.index = i;
                        entry.S = calcSharpnessScore(e->m_pImage, detail.data.get(), width, height, x0, x1, y0, y1);
                        entry.L = MP_MT_CalcAverageLuminance(float(width), float(height), e->m_pImage);
                        entry.active = e->Active;
                        entry.fileName = e->GetFileName();
                        entries.append(entry);
                        cmd::say(QString::asprintf("Nr: %03d - S:%8.6f L:%6.6f ", i, entry.S, entry.L));
                    }
                    ProgressSetValue(37, float(i + 1) / float(count));
                }
                cmd::say(separator);
                // Besides the log lines, the call fills the two counters that decide which buttons
                // the report offers.
                for (const QString &line :
                     SeriesAnalysis::Classify(entries, limits, &luminanceCount, &sharpnessCount))
                    cmd::say(line + QStringLiteral(" "));
            }
            // The user's preview mode is back before the report opens. The toggle is skipped if
            // the mode already matches.
            if (cmd::previewMode() != rememberedPreviewMode && preview && preview->previewModeButton())
                preview->previewModeButton()->toggle();
            cmd::say(separator);
            cmd::say(QStringLiteral("luminance_count: %1 - sharpness_count: %2 ").arg(luminanceCount).arg(sharpnessCount));

            QMessageBox box(QMessageBox::Information, tr("Belichtungsreihenanalyse: Window Caption"), QString());
            box.setText(tr("Belichtungsreihenanalyse: Window Caption"));
            box.setInformativeText(SeriesAnalysis::ReportHtml(entries, luminanceCount, sharpnessCount));
            // A button that is not offered stays null. The comparisons below remain correct,
            // because they run only for a clicked button that is not null.
            QPushButton *blurred = nullptr, *exposureProblems = nullptr, *all = nullptr;
            if (sharpnessCount > 0) {
                blurred = box.addButton(cmd::seriesTr("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
                                        QMessageBox::ActionRole);
                setAcceptButtonStyle(blurred);
            }
            if (luminanceCount > 0) {
                exposureProblems = box.addButton(
                    cmd::seriesTr("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"), QMessageBox::ActionRole);
                // The combined button makes sense only if both kinds of problems were found.
                if (sharpnessCount > 0)
                    all = box.addButton(cmd::seriesTr("Belichtungsreihenanalyse: Alle entfernen"), QMessageBox::ActionRole);
            }
            QPushButton *close =
                box.addButton(cmd::seriesTr("Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole);
            setCancelButtonStyle(close);
            // Escape and the window's close control count as this button, so they leave the
            // exposures unchanged.
            box.setEscapeButton(close);
            box.setStyleSheet(
                resolveStyleTags(cmd::boxStyle(SeriesAnalysis::ReportButtonWidth(luminanceCount, sharpnessCount), 32)));
            GUI::RunModal(box);
            QAbstractButton *clicked = box.clickedButton();
            if (clicked && clicked != close) {
                // Mode 1 stands for exposure problems, 2 for blurred images and 3 for both.
                const int mode = clicked == exposureProblems ? 1 : clicked == blurred ? 2 : clicked == all ? 3 : 0;
                // The middle position serves only until a master is found: 5 exposures without a
                // master give 2.
                int centre = series->Count() / 2;
                for (int i = 0; i < series->Count(); ++i)
                    if (series->Exposure(i)->Master)
                        centre = i;
                SeriesAnalysis::SwitchOffFlagged(entries, mode, centre);
                // The flags are written back through the stored position. Exposures that were not
                // analysed, such as synthetic ones, keep their state.
                for (const SeriesAnalysis::SEntry &entry : std::as_const(entries))
                    series->Exposure(entry.index)->Active = entry.active;
            }
        }
    }
    // After a completed analysis the mode has already been restored, so the second branch
    // recalculates with the new flags. The toggle here is for the case that the analysis was
    // skipped, and it recalculates by itself.
    if (cmd::previewMode() != rememberedPreviewMode && preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
    else if (m_pExposureSeries)
        recalcAfterSeriesChange();
}

void HDRMainWindow::recalcAfterSeriesChange()
{
    if (!m_pExposureSeries)
        return;
    {
        // During a video export no progress display is created. The block ends it before the
        // preview is refreshed.
        std::optional<HDRProgressThread> busy;
        if (MP_UI_GetVideoExportMode() == 0)
            busy.emplace(1, getProgressDelay());
        m_pExposureSeries->CalcHDR(true, false);
    }
    refreshPreview(false, true, false);
    updateDockWidgets(eEXPOSURES);
}

void HDRMainWindow::resetExposureSeriesAnalysis()
{
    // Switches on all exposures, including those that the user and not the analysis had switched
    // off. Without a series the call below returns at once.
    if (m_pExposureSeries)
        for (CExposure *e : std::as_const(m_pExposureSeries->m_vecExposures))
            e->Active = true;
    recalcAfterSeriesChange();
}

void HDRMainWindow::removeUnusedImages()
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    int width = 0, height = 0;
    // The working size has to fit the planes that the score lambda picks by preview mode, since
    // calcPlaneMean and calcContentScore read width * height values from them.
    getWorkingSize(&width, &height);
    int realActive = 0;
    for (const CExposure *e : std::as_const(series->m_vecExposures))
        if (e->Active && !e->Synthetic)
            ++realActive;
    // Only active real exposures count towards the threshold, the same ones that are scored and
    // removed below.
    const double threshold = SeriesAnalysis::RemovalThreshold(realActive);

    QMessageBox methodBox(QMessageBox::Question, QString(), cmd::seriesTr("Methode auswählen?"));
    methodBox.setInformativeText(cmd::seriesTr("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"));
    methodBox.addButton(cmd::seriesTr("Gewichtsbasiert"), QMessageBox::ActionRole);
    QPushButton *content = methodBox.addButton(cmd::seriesTr("Inhaltsbasiert"), QMessageBox::ActionRole);
    QPushButton *cancel = methodBox.addButton(cmd::seriesTr("Abbrechen"), QMessageBox::RejectRole);
    setCancelButtonStyle(cancel);
    methodBox.setEscapeButton(cancel);
    methodBox.setStyleSheet(resolveStyleTags(cmd::boxStyle(250, 24)));
    GUI::RunModal(methodBox);
    // Leaving the box without a choice is treated like cancelling, and nothing has been changed
    // yet.
    if (!methodBox.clickedButton() || methodBox.clickedButton() == cancel)
        return;
    const bool contentMethod = methodBox.clickedButton() == content;
    const bool preview = cmd::previewMode();
    // Calculates only the chosen method. The other value is set to 65535, the top of the scale,
    // and appears only in the log line.
    const auto score = [&](const CExposure *e, double *weightMean, double *contentScore) {
        const unsigned short *plane = preview ? e->m_pPreviewWeightPlane : e->m_pWeightPlane;
        const unsigned short *image = preview ? e->m_pPreviewImage : e->m_pImage;
        *weightMean = contentMethod ? 65535.0 : calcPlaneMean(plane, width, height);
        *contentScore = contentMethod ? calcContentScore(image, plane, width, height) : 65535.0;
        return contentMethod ? *contentScore : *weightMean;
    };

    int unused = 0;
    // Which positions fell below the threshold; the removal pass reuses the
    // verdicts instead of scoring every exposure a second time.
    QVector<bool> belowThreshold(series->Count(), false);
    {
        HDRProgressThread busy(1, 0);
        ProgressAddStep(37, 0);
        ProgressSetTitle(cmd::titleTr("Signifikanz-Prüfung"));
        const int count = series->Count();
        for (int i = 0; i < count; ++i) {
            const CExposure *e = series->Exposure(i);
            // Skipped exposures keep the verdict false, and the removal pass skips them by the
            // same test.
            if (!e->Active || e->Synthetic)
                continue;
            double weightMean = 0.0, contentScore = 0.0;
            const double s = score(e, &weightMean, &contentScore);
            // The log counts from 1 here, while the lines of analyseExposureSeries show the
            // position counted from 0.
            QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1, weightMean,
                                             contentScore, s, threshold);
            // The comparison is strict, so an exposure exactly at the threshold is kept.
            if (s < threshold) {
                line += QStringLiteral(" (*) ") + e->GetFileName();
                belowThreshold[i] = true;
                ++unused;
            }
            cmd::say(line + QStringLiteral(" "));
            ProgressSetValue(37, float(i + 1) / float(count));
        }
    }
    if (unused == 0) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                          tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        return;
    }

    QMessageBox removeBox(QMessageBox::Question, QString(),
                          unused == 1 ? cmd::seriesTr("Ungenutztes Bild entfernen?")
                                      : cmd::seriesTr("Ungenutzte Bilder entfernen?"));
    QString question =
        unused == 1 ? cmd::seriesTr("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                    : cmd::seriesTr("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    // The placeholders are optional in the translated text. Calling arg on a text without one
    // would only produce a Qt warning, so each is tested first. With both present, %1 takes the
    // number of unused images and %2 the size of the series.
    if (question.contains(QLatin1String("%1")))
        question = question.arg(unused);
    if (question.contains(QLatin1String("%2")))
        question = question.arg(series->Count());
    removeBox.setInformativeText(question);
    QPushButton *remove = removeBox.addButton(cmd::seriesTr("Entfernen"), QMessageBox::ActionRole);
    QPushButton *keep = removeBox.addButton(cmd::seriesTr("Abbrechen"), QMessageBox::RejectRole);
    setCancelButtonStyle(keep);
    removeBox.setEscapeButton(keep);
    removeBox.setStyleSheet(resolveStyleTags(cmd::boxStyle(250, 24)));
    GUI::RunModal(removeBox);
    // Every other outcome, also a closed box, leaves the series as it is.
    if (removeBox.clickedButton() != remove)
        return;

    QStringList kept;
    {
        HDRProgressThread busy(1, 0);
        ProgressAddStep(38, 0);
        ProgressSetTitle(cmd::titleTr("Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs from the end, so a removal does not shift the positions still to be visited, and
        // the verdicts stored by position stay valid. As a result, the kept paths are collected in
        // reverse order of the series.
        for (int i = series->Count() - 1; i >= 0; --i) {
            CExposure *e = series->Exposure(i);
            if (!e->Active || e->Synthetic)
                continue;
            if (belowThreshold.value(i)) {
                // The same precaution as in deleteExposure: the displayed pointer must not outlive
                // its exposure.
                if (m_pDisplayedExposure == e)
                    m_pDisplayedExposure = nullptr;
                series->RemoveUnusedExposure(e, true, true);
                ++removed;
                ProgressSetValue(38, float(removed) / float(unused));
            } else {
                // Only active real exposures are collected, so a reload brings back neither
                // inactive nor synthetic ones.
                kept.append(e->GetFilePath());
            }
        }
    }
    recalcAfterSeriesChange();

    QMessageBox reloadBox(QMessageBox::Question, QString(), cmd::seriesTr("Reduzierte Bildasequenz laden?"));
    reloadBox.setInformativeText(cmd::seriesTr("Wollen Sie die reduzierte Bildsequenz erneut einladen?"));
    QPushButton *reload = reloadBox.addButton(cmd::seriesTr("Neu Laden"), QMessageBox::ActionRole);
    QPushButton *noReload = reloadBox.addButton(cmd::seriesTr("Nicht neu laden"), QMessageBox::RejectRole);
    setCancelButtonStyle(noReload);
    reloadBox.setEscapeButton(noReload);
    reloadBox.setStyleSheet(resolveStyleTags(cmd::boxStyle(250, 24)));
    GUI::RunModal(reloadBox);
    if (reloadBox.clickedButton() == reload) {
        // The setting is put to 0 for the reload, so the exchange of the project does not ask
        // about saving, and the user's value is restored afterwards.
        const int askSave = MP_UI_GetAskSaveProject();
        MP_UI_SetAskSaveProject(0);
        loadExposureLatitude(kept, true);
        MP_UI_SetAskSaveProject(askSave);
    }
}

// ---- geometry --------------------------------------------------------------------------------------

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    // The crop window is reset first, because the size or orientation of the images may have
    // changed.
    resetCropWindow(false);
    {
        HDRProgressThread busy(1, getProgressDelay());
        // The result is not used, since the recalculation follows in any case.
        m_pExposureSeries->IsRecalcNeeded(true);
        m_pExposureSeries->CalcHDR(true, false);
    }
    // Asked once, so the refresh and the branch below work with the same stage. Outside the HDR
    // stage the post-processing has to be refreshed as well, because its input has changed.
    const bool hdrStage = isHDRStageShown();
    refreshPreview(true, hdrStage, true);
    if (!hdrStage) {
        refreshPostProcessingForced();
    }
}

void HDRMainWindow::transformSeries(int kind)
{
    // One entry per command: whether it is a rotation, the progress step, the title and the name
    // of the usage counter.
    struct SKind {
        bool rotation;
        int step;
        const char *title;
        const char *counter;
    };
    // The order has to match the switch below and the numbers that the four commands pass. The
    // titles are only marked for translation here and are translated by tr() when they are shown,
    // so the table can be constant.
    static constexpr SKind kinds[4] = {
        {false, 26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iHMirrorClicked"},
        {false, 26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iVMirrorClicked"},
        {true, 25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateLeftClicked"},
        {true, 25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateRightClicked"},
    };
    // The index is not checked, so callers must pass 0 to 3.
    const SKind &k = kinds[kind];
    // Rotating swaps width and height, while mirroring and flipping keep them and stay allowed.
    if (k.rotation && isFilterPluginMode()) {
        // The image handed over by the host program must keep its size.
        showFilterPluginModeInfo(0);
        return;
    }
    // The previews are stopped before the pixel data is rearranged, so they do not calculate on
    // images that are changing.
    if (postProcessingAct->isChecked() && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    {
        HDRProgressThread busy(1, 0);
        ProgressAddStep(k.step, 0);
        ProgressSetTitle(tr(k.title));
        ProgressSetValue(k.step, 0.01f);
        addStatisticValue(k.counter);
        if (m_pExposureSeries && m_pExposureSeries->Count() > 0) {
            switch (kind) {
            case 0:
                m_pExposureSeries->Mirror();
                break;
            case 1:
                m_pExposureSeries->Flip();
                break;
            case 2:
                m_pExposureSeries->RotateLeft();
                break;
            default:
                m_pExposureSeries->RotateRight();
                break;
            }
        }
        ProgressSetValue(k.step, 0.5f);
        // The selective painter numbers the same four operations from 1 to 4, so its data follows
        // the images.
        SelectivePainterLink::transform(kind + 1);
        ProgressSetValue(k.step, 1.0f);
    }
    // Runs after the block, so the progress object above has ended before geometryClicked creates
    // its own.
    geometryClicked();
}

void HDRMainWindow::Mirror() { transformSeries(0); }
void HDRMainWindow::Flip() { transformSeries(1); }
void HDRMainWindow::RotateLeft() { transformSeries(2); }
void HDRMainWindow::RotateRight() { transformSeries(3); }

int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData *crop, qint32 *left, qint32 *right, qint32 *top,
                                                  qint32 *bottom)
{
    // Without crop data or a series these defaults are returned together with -2, so the targets
    // are filled in any case.
    int l = 0, r = cmd::kMinimumCropSide, t = 0, b = cmd::kMinimumCropSide;
    int result = -2;
    if (crop && m_pExposureSeries) {
        const int width = m_pExposureSeries->m_iWidth;
        const int height = m_pExposureSeries->m_iHeight;
        CalcCropRect(*crop, width, height, &l, &r, &t, &b, nullptr, nullptr);
        // Starts from the rectangle calculated above and enforces the minimum side. The caller
        // reads -9 as a rectangle that had to be enlarged.
        result = SeriesAnalysis::WidenCropRect(width, height, cmd::kMinimumCropSide, l, r, t, b);
    }
    // Each target may be null if the caller does not need that edge.
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData *crop)
{
    if (!crop || !m_pExposureSeries)
        return;
    qint32 left = 0, right = 0, top = 0, bottom = 0;
    const int result = CalcCropRectCoordsFromCropData(crop, &left, &right, &top, &bottom);
    cmd::say(QStringLiteral("Crop to (%1,%2) - (%3,%4) ").arg(left).arg(top).arg(right).arg(bottom));
    // -2 means that no rectangle could be calculated, so the defaults must not be used for
    // cropping.
    if (result == -2)
        return;
    // The user is only informed; the crop goes on with the enlarged rectangle.
    if (result == -9) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"),
                          QString(), tr("Ok"));
        if (box.text().contains(QLatin1String("%1")))
            box.setText(box.text().arg(cmd::kMinimumCropSide));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
    }
    // Any result other than 0 means that the images were not cropped, so the steps that depend on
    // the new size are left out.
    if (m_pExposureSeries->Resize(left, top, right, bottom, true) != 0)
        return;
    // Synthetic exposures are derived from the master and have to follow its new size.
    m_pExposureSeries->UpdateSyntheticExposures();
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        preview->hidePreviewModeButton();
}

void HDRMainWindow::OnImageCrop()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(0);
        return;
    }
    addStatisticValue("m_iOriginalImageCropOpened");
    if (postProcessingAct->isChecked() && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    SCropData crop;
    // The crop window installs the runner when the main window builds it.
    const bool confirmed = m_fnCropDialog && m_fnCropDialog(1, &crop);
    // The previews stopped above are started again, since the images stay as they were.
    if (!confirmed) {
        if (postProcessingAct->isChecked() && g_pPresetsDock)
            g_pPresetsDock->UpdateAllPreviews(1);
        return;
    }
    {
        HDRProgressThread busy(1, 0);
        ProgressAddStep(24, 0);
        ProgressSetTitle(tr("Bilddaten werden zugeschnitten"));
        ProgressSetValue(24, 0.0f);
        qint32 left = 0, right = 0, top = 0, bottom = 0;
        // Calculated before the crop and from the old size. CropExposureSeriesFromCropData
        // calculates the same rectangle itself, but the selective painter needs it below, when the
        // series already has its new size.
        CalcCropRectCoordsFromCropData(&crop, &left, &right, &top, &bottom);
        ProgressSetValue(24, 0.01f);
        // The size before the crop, kept for the same reason: the selective painter gets it
        // together with the rectangle.
        const int seriesWidth = m_pExposureSeries ? m_pExposureSeries->m_iWidth : 0;
        const int seriesHeight = m_pExposureSeries ? m_pExposureSeries->m_iHeight : 0;
        CropExposureSeriesFromCropData(&crop);
        ProgressSetValue(24, 0.5f);
        SelectivePainterLink::crop(left, top, right, bottom, seriesWidth, seriesHeight);
        ProgressSetValue(24, 1.0f);
    }
    geometryClicked();
}

// ---- development and settings ----------------------------------------------------------------------

void HDRMainWindow::rawModule()
{
    if (g_pOptionsWindow && g_pOptionsWindow->preferences().bAutoUndoRAW) {
        // A restore point before the RAW development, trimmed to the options' limits.
        saveUndoLevel();
        checkUndoStorage(true);
    }
    addStatisticValue("m_iRawWindowOpened");
    MP_ClearBuffer();
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    // Paired with restoreViewState below, which runs whether or not the dialog was applied.
    if (preview)
        preview->saveViewState();
    // The presets dock's tiles would calculate beside the dialog's preview.
    const bool postProcessingStage = postProcessingAct && postProcessingAct->isChecked();
    // Depends on the stage remembered above, and so does the restart at the end, so that stop and
    // restart stay a pair.
    if (postProcessingStage && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    // An applied dialog hands the numbers of its working record to the
    // series' development (which refreshes the geometry view afterwards).
    auto *module = qobject_cast<CRawModule *>(m_pRawModule);
    if (module && module->Execute(m_pExposureSeries)) {
        // Only the numbers are copied. The other fields of the record keep their initial values.
        SRawModuleData record;
        record.m_Numbers = module->WorkingData().m_Numbers;
        applyRawModuleData(record);
    }
    if (preview)
        preview->restoreViewState();
    if (postProcessingStage && g_pPresetsDock)
        g_pPresetsDock->UpdateAllPreviews(1);
}

void HDRMainWindow::rawDevelopment()
{
    auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow);
    if (!dialog)
        return; // built with the main window; absent only while it is being built
    // Every run starts unconfirmed, as its showing does.
    dialog->m_bConfirmed = false;
    // Returns when the window closes, so the confirmation flag read below belongs to this run.
    GUI::RunModal(*dialog);
    // The confirm button, not the result code, tells whether the user confirmed.
    if (MP_UI_GetVerbose() != 0)
        cmd::say(QStringLiteral("rawDevelopment: %1").arg(dialog->m_bConfirmed ? 1 : 0));
}

void HDRMainWindow::rawDevelopmentActionClicked() { rawDevelopment(); }

void HDRMainWindow::properties()
{
    addStatisticValue("m_iOptionsOpened");
    if (m_pExposureSeries && postProcessingAct->isChecked() && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    auto *options = qobject_cast<HDROptionsWindow *>(m_pOptionsWindow);
    if (!options)
        return; // built with the main window; absent only while it is being built
    // The applied flag tells whether this run of the window changed the settings.
    options->m_bApplied = false;
    GUI::RunModal(*options);
    // Without a series there is nothing to recalculate, and without applied changes the present
    // result still holds.
    if (!m_pExposureSeries || !options->m_bApplied)
        return;
    // The options may have changed the limits for undo data, so these are checked again.
    checkUndoStorage(false);
    {
        HDRProgressThread busy(1, getProgressDelay());
        m_pExposureSeries->IsRecalcNeeded(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    // Refreshes what the user is looking at: the merged image on the HDR stage, otherwise the
    // post-processing based on it.
    if (isHDRStageShown()) {
        refreshPreview(true, true, false);
    } else {
        refreshPostProcessingForced();
    }
}

void HDRMainWindow::ResetCalculationSettings()
{
    if (auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow))
        dialog->resetCalcSettings();
    const bool postProcessingStage = postProcessingAct && postProcessingAct->isChecked();
    // On the post-processing stage the preset previews are stopped and started anew, and the
    // method ends without recalculating the series.
    if (postProcessingStage && g_pPresetsDock) {
        g_pPresetsDock->StopPreviewCalculation();
        g_pPresetsDock->UpdateAllPreviews(1);
        return;
    }
    if (!m_pExposureSeries)
        return;
    // As in geometryClicked, the answer is not used and the merge follows in any case.
    m_pExposureSeries->IsRecalcNeeded(true);
    m_pExposureSeries->CalcHDR(false, true);
    refreshPreview(true, true, false);
}
