// Recalculation and preview refresh, post-processing control, and the real
// docks, preview and options window in the main window.
#include "tests/mainwindow/RecalcTestSupport.h"

#include "model/export/CSaveFormats.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "gui/GUIComboBox.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

// Checks how a change in a dock or the preview's buttons travels through the main window: into the
// series' operator values, the merge, the post-processing chain, and finally the preview and
// histogram pixmaps. Most tests first remove the old evidence, by clearing the merged result,
// emptying the histogram or noting a pixmap's cache key, then act and look for what has
// reappeared. The global real-time and preview-mode settings decide whether a change is calculated
// at once or marked as pending, and at which size. Chains belong to the tests, so the window's
// pointer to one is reset before the chain goes out of scope.
TEST_F(RecalcTest, DocksPreviewAndOptionsWindowAreTheRealOnes)
{
    HDRMainWindow &window = build();
    struct Case {
        QWidget *widget;
        const char *objectName;
        const char *className;
    };
    const Case cases[] = {
        {window.m_pExposureSeriesDock, "m_pExposureSeriesDock", "HDRExposureDockWidget"},
        {window.m_pHDROperatorDock, "m_pHDROperatorDock", "HDROperatorDockWidget"},
        {window.m_pExifDock, "m_pExifDock", "HDRExifDockwidget"},
        {window.m_pHistogramDock, "m_pHistogramDock", "HDRHistogramDockWidget"},
        {window.m_pInfoDockWidget, "m_pInfoDockWidget", "HDRInfoDockWidget"},
        {window.m_pInfoDockWidgetStart, "m_pInfoDockWidgetStart", "HDRInfoDockWidget"},
        {window.m_pOptionsWindow, "options_window", "HDROptionsWindow"},
    };
    for (const Case &c : cases) {
        // Fatal, because the following lines dereference the widget.
        ASSERT_NE(c.widget, nullptr) << c.objectName;
        EXPECT_EQ(c.widget->objectName(), QLatin1String(c.objectName));
        // Compares the name of the object's own class, so a plain base-class widget with the right
        // object name would fail.
        EXPECT_STREQ(c.widget->metaObject()->className(), c.className);
        EXPECT_EQ(c.widget->parent(), &window) << c.objectName;
    }
    EXPECT_EQ(g_pInfoDock, window.m_pInfoDockWidget);
    EXPECT_EQ(window.centralWidget(), window.m_pImagePreview);
    EXPECT_STREQ(window.m_pImagePreview->metaObject()->className(), "HDRImagePreview");

    // The information host methods reach the real dock.
    window.SetInfoDockText(QStringLiteral("<p>Hilfe &amp; mehr</p>"));
    EXPECT_TRUE(window.InfoDockHtml().contains(QStringLiteral("Hilfe &amp; mehr")));
    EXPECT_TRUE(static_cast<HDRInfoDockWidget *>(window.m_pInfoDockWidget)
                    ->getInfoHtml()
                    .contains(QStringLiteral("Hilfe &amp; mehr")));

    // The options hooks read the options window's controls.
    auto *options = static_cast<HDROptionsWindow *>(window.m_pOptionsWindow);
    // The casts here and above are static; the table has already compared the class names.
    options->m_pFFtifCompressionComboBox->setCurrentIndex(3);
    options->m_pFFpngInterlaceCheckBox->setChecked(true);
    // CurrentSaveOptions() is called after the controls were changed and has to reflect them
    // without a separate apply step.
    EXPECT_EQ(CurrentSaveOptions().iTiffCompression, 3);
    EXPECT_TRUE(CurrentSaveOptions().bPngInterlaced);
    // A bare label that is not shown; the filter is called directly with it, so no mouse or
    // tool-tip timing is involved.
    QLabel tipped;
    tipped.setToolTip(QStringLiteral("tip"));
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    options->m_pToolTipsCheckBox->setChecked(false);
    // True from an event filter means the event stops there, so the label does not get to show its
    // tip.
    EXPECT_TRUE(window.eventFilter(&tipped, &tip)) << "tool tips switched off";
    options->m_pToolTipsCheckBox->setChecked(true);
    EXPECT_FALSE(window.eventFilter(&tipped, &tip));
}

TEST_F(RecalcTest, StagesShowTheRealStageDocks)
{
    HDRMainWindow &window = build();
    // isVisible() is false for children of a hidden window, so the visible cases need the window
    // on screen.
    window.show();
    struct Case {
        int stage;
        bool hdrPair;
        bool postProcessingChecked;
    };
    // The order matters: the first four stages alternate between the HDR pair and post-processing,
    // so each step has to switch both. eNONE comes last and must also uncheck the post-processing
    // action, which the stage before it had left checked.
    const Case cases[] = {{eHDR, true, false}, {ePRESETS, false, true}, {eEXPOSURES, true, false},
                          {ePOSTPROCESSING, false, true}, {eNONE, false, false}};
    for (const Case &c : cases) {
        window.updateDockWidgets(c.stage);
        EXPECT_EQ(window.m_pExposureSeriesDock->isVisible(), c.hdrPair) << "stage " << c.stage;
        EXPECT_EQ(window.m_pHDROperatorDock->isVisible(), c.hdrPair) << "stage " << c.stage;
        EXPECT_EQ(window.isHDRStageShown(), c.hdrPair) << "stage " << c.stage;
        EXPECT_EQ(window.postProcessingAct->isChecked(), c.postProcessingChecked) << "stage " << c.stage;
    }
    // Showing the exposure dock pulls the operator dock along.
    window.m_pExposureSeriesDock->show();
    EXPECT_TRUE(window.m_pHDROperatorDock->isVisible());
    window.hideAllSubWindows();
    EXPECT_FALSE(window.m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(window.m_pHDROperatorDock->isVisible());
    EXPECT_FALSE(window.m_pImagePreview->isVisible());

    // The docks' places survive window.ini by their object names.
    window.updateDockWidgets(eHDR);
    // Qt hides a dock on removal and does not show it again when it is added, hence the show()
    // below.
    window.removeDockWidget(window.m_pHDROperatorDock);
    window.addDockWidget(Qt::RightDockWidgetArea, window.m_pHDROperatorDock);
    window.m_pHDROperatorDock->show();
    auto *shownPreview = static_cast<HDRImagePreview *>(window.m_pImagePreview);
    EXPECT_FALSE(shownPreview->isExtraChecked()) << "the default layout unchecks the extra functions";
    // Set to the opposite of the default, so that finding it checked in the second window proves a
    // restore.
    shownPreview->extraButton()->setChecked(true);
    // Must run before the second build(), which reads the stored state.
    window.storeOrRestoreWindowState(true);
    HDRMainWindow &again = build();
    EXPECT_EQ(again.dockWidgetArea(again.m_pHDROperatorDock), Qt::RightDockWidgetArea);
    // The dock that was not moved is the counter-check: restoring must not shift everything to the
    // right.
    EXPECT_EQ(again.dockWidgetArea(again.m_pExposureSeriesDock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(static_cast<HDRImagePreview *>(again.m_pImagePreview)->isExtraChecked());
}

TEST_F(RecalcTest, RealTimeSliderMoveMergesAndRefreshesPreviewHistogramAndDocks)
{
    HDRMainWindow &window = buildWithSeries();
    // The cache key identifies a pixmap's content without comparing pixels; a newly made pixmap
    // gets another key even if it looks the same.
    const qint64 pixmapBefore = previewPixmap().cacheKey();
    histogramDock()->setHistogramPixmap(QPixmap());
    window.setProjectModified(false);
    // Cleared last, just before the slider moves, so a result found afterwards can only come from
    // that move.
    clearResult();

    HDRSlider *slider = currentOperatorSlider();
    ASSERT_NE(slider, nullptr);
    stepSlider(slider);

    CExposureSeries *series = window.m_pExposureSeries;
    // A real local array, so sizeof(params) below covers all 11 * 256 floats and not the size of a
    // pointer.
    float params[11][256];
    operatorDock()->currentParameters(params);
    EXPECT_EQ(series->m_strOperatorKernel, operatorDock()->currentOperatorKernel());
    EXPECT_EQ(std::memcmp(params, series->m_afOperatorParams, sizeof(params)), 0) << "operator copied";
    EXPECT_FALSE(resultIsCleared()) << "merged at once in real-time mode";
    EXPECT_NE(previewPixmap().cacheKey(), pixmapBefore) << "the new result is on screen";
    EXPECT_FALSE(histogramPixmap().isNull()) << "the histogram dock was redrawn";
    EXPECT_FALSE(preview()->isRefreshEnabled());
    EXPECT_TRUE(window.isProjectModified());
    EXPECT_TRUE(window.m_pExposureSeriesDock->isVisible()) << "the HDR stage stays";
    EXPECT_TRUE(window.saveResultImageAct->isEnabled());
}

TEST_F(RecalcTest, RealTimeOffMarksPendingWithoutMergingAndRefreshMergesOnce)
{
    HDRMainWindow &window = buildWithSeries();
    // The click toggles the setting; the assertion that follows confirms that it was on before.
    preview()->realTimeButton()->click();
    ASSERT_FALSE(getApplicationSettings()->m_bRealTimeMode);
    EXPECT_FALSE(preview()->isRefreshEnabled()) << "nothing pending yet";
    window.setProjectModified(false);
    clearResult();

    stepSlider(currentOperatorSlider());
    EXPECT_TRUE(resultIsCleared()) << "no merge with real-time off";
    EXPECT_TRUE(preview()->isRefreshEnabled()) << "the preview is marked pending";
    EXPECT_TRUE(window.isProjectModified());

    // The refresh does the merge that the slider step left pending and takes the mark away again.
    preview()->refreshButton()->click();
    EXPECT_FALSE(resultIsCleared()) << "the refresh merged";
    EXPECT_FALSE(preview()->isRefreshEnabled());

    // With the result cleared but no change pending, a second refresh must leave it cleared: the
    // mark decides, not the absence of a result.
    clearResult();
    window.refreshClicked(); // nothing pending any more
    EXPECT_TRUE(resultIsCleared()) << "merged only once";

    // Switching real-time on with a pending change merges at once.
    stepSlider(currentOperatorSlider());
    ASSERT_TRUE(preview()->isRefreshEnabled());
    preview()->realTimeButton()->click();
    EXPECT_TRUE(getApplicationSettings()->m_bRealTimeMode);
    EXPECT_FALSE(resultIsCleared());
    EXPECT_FALSE(preview()->isRefreshEnabled());
}

TEST_F(RecalcTest, UnchangedOperatorValuesTriggerNeitherMergeNorPendingMark)
{
    // Both modes are tried because they react differently to a real change: one merges, the other
    // marks. Equal values must stop before either happens.
    for (bool realTime : {true, false}) {
        HDRMainWindow &window = buildWithSeries();
        // Written straight into the settings, not through the button, whose click can itself start
        // a merge.
        getApplicationSettings()->m_bRealTimeMode = realTime;
        preview()->setRecalculationPending(false);
        window.setProjectModified(false);
        clearResult();
        // Calls the slot without moving a slider, so the dock reports values the series already
        // holds.
        operatorDock()->parameterSliderValueChanged(); // the same values reported again
        EXPECT_TRUE(resultIsCleared()) << "real-time " << realTime;
        EXPECT_FALSE(preview()->isRefreshEnabled()) << "real-time " << realTime;
        EXPECT_FALSE(window.isProjectModified()) << "real-time " << realTime;
    }
}

TEST_F(RecalcTest, OperatorChangeRedrawsAShownWeightMapButReplacesAShownColourExposure)
{
    for (bool colour : {false, true}) {
        HDRMainWindow &window = buildWithSeries();
        CExposure *exposure = window.m_pExposureSeries->Exposure(0);
        // Puts the window into the state of showing a single exposure, as a weight map or in
        // colour depending on the flag.
        window.m_pDisplayedExposure = exposure;
        window.m_bDisplayedExposureColour = colour;
        // A placeholder picture that neither of the expected images can be mistaken for.
        preview()->setPixmap(QPixmap(8, 8));

        stepSlider(currentOperatorSlider());
        // Both sides of the comparison are brought to one format, since QImage's equality also
        // depends on the format.
        const QImage shown = previewPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        if (colour) {
            // The exposure is dropped from display and the merged result takes its place.
            EXPECT_EQ(window.m_pDisplayedExposure, nullptr);
            EXPECT_EQ(shown, window.m_pExposureSeries->GetPixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32));
        } else {
            // The weight map stays on display, but must match one drawn with the new operator
            // values.
            EXPECT_EQ(window.m_pDisplayedExposure, exposure);
            EXPECT_EQ(shown, exposure->GetWeightmapPixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST_F(RecalcTest, ProgressDelayFollowsThePreviewMegapixelLimit)
{
    HDRMainWindow &window = build();
    EXPECT_EQ(window.getProgressDelay(), 0) << "no series";
    auto *series = new CExposureSeries;
    // The series has no exposures; the sizes filled in below are all this check needs.
    window.setExposureSeries(series);
    struct Case {
        bool previewMode;
        int previewW, previewH, fullW, fullH;
        int delay;
    };
    // The delay is 500 up to one megapixel and 0 above it: 1000 * 1000 = 1,000,000 still gets 500,
    // 1001 * 1000 = 1,001,000 does not. With preview mode off the full size counts instead, so
    // 6000 x 4000 gives 0 although the preview is 1000 x 1000.
    const Case cases[] = {{true, 1000, 1000, 6000, 4000, 500}, // exactly 1.0 megapixel
                          {true, 1001, 1000, 6000, 4000, 0},
                          {true, 500, 400, 6000, 4000, 500},
                          {false, 1000, 1000, 6000, 4000, 0},
                          {false, 500, 400, 1000, 1000, 500}};
    for (const Case &c : cases) {
        getApplicationSettings()->m_bPreviewMode = c.previewMode;
        series->m_iPreviewWidth = c.previewW;
        series->m_iPreviewHeight = c.previewH;
        series->m_iWidth = c.fullW;
        series->m_iHeight = c.fullH;
        EXPECT_EQ(window.getProgressDelay(), c.delay) << c.previewMode << " " << c.previewW << " x " << c.previewH;
    }
    // Takes the invented sizes back, as no pixels of such dimensions exist behind them.
    series->m_iPreviewWidth = series->m_iPreviewHeight = series->m_iWidth = series->m_iHeight = -1;
}

TEST_F(RecalcTest, PostProcessedImageOnlyInThePostProcessingStage)
{
    HDRMainWindow &window = buildWithSeries();
    int w = -1, h = -1;
    const unsigned short *result = window.getResultImage(&w, &h);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(QSize(w, h), QSize(160, 120));
    // Fills the buffer at unchanged size without running a chain, so that the stage alone decides
    // below whether it is used.
    ASSERT_TRUE(scalePreviewBuffer(result, QSize(w, h), QSize(w, h), false));
    CPostProcessing chain;
    window.m_pCurrentPostProcessing = &chain;

    window.updateDockWidgets(eHDR);
    EXPECT_EQ(window.getPostProcessedImage(&w, &h), nullptr) << "HDR stage, although the buffer exists";
    // Besides the null pointer, the sizes are reset, so a caller is not left with those of an
    // earlier call.
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    // While no post-processed image is available, the displayed image falls back to the merged
    // one.
    EXPECT_EQ(window.getDisplayedResultImage(&w, &h), result);

    window.updateDockWidgets(ePRESETS);
    EXPECT_EQ(window.getPostProcessedImage(&w, &h), getPreviewBuffer(false));
    EXPECT_EQ(QSize(w, h), QSize(160, 120));
    EXPECT_EQ(window.getDisplayedResultImage(&w, &h), getPreviewBuffer(false));

    // A buffer of another size never stands in for the working image.
    ASSERT_TRUE(scalePreviewBuffer(result, QSize(160, 120), QSize(80, 60), false));
    EXPECT_EQ(window.getDisplayedResultImage(&w, &h), result);
    EXPECT_EQ(QSize(w, h), QSize(160, 120));

    // The stage is still ePRESETS, so the null below comes from the missing chain. It also ends
    // the window's use of a local object.
    window.m_pCurrentPostProcessing = nullptr;
    EXPECT_EQ(window.getPostProcessedImage(&w, &h), nullptr) << "no chain";
    window.setExposureSeries(nullptr);
    EXPECT_EQ(window.getResultImage(&w, &h), nullptr);
    EXPECT_EQ(window.getMasterImage(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
}

TEST_F(RecalcTest, ChainChangeRunsOnTheToneMappedImageAndShowsTheResult)
{
    HDRMainWindow &window = buildWithSeries();
    auto chain = std::make_unique<CPostProcessing>();
    addToneMapper(*chain, 0.8f);
    window.m_pCurrentPostProcessing = chain.get();
    window.updateDockWidgets(ePRESETS);
    int w = 0, h = 0;
    const unsigned short *result = window.getResultImage(&w, &h);
    // A copy of all width * height * 3 values. The pointer `result` is kept as well, to show later
    // that the chain did not write into the merged image.
    const std::vector<unsigned short> merged(result, result + std::size_t(w) * h * 3);

    // Real-time off: only the pending mark.
    getApplicationSettings()->m_bRealTimeMode = false;
    // With the buffers freed, a buffer that exists later proves that the chain ran.
    freePreviewBuffers();
    chain->m_bChanged = true;
    window.updateCurrentPostProcessing();
    EXPECT_EQ(getPreviewBuffer(false), nullptr) << "the chain did not run";
    EXPECT_TRUE(preview()->isRefreshEnabled());

    // The refresh runs it (forced) on a copy of the merged result.
    const qint64 pixmapBefore = previewPixmap().cacheKey();
    histogramDock()->setHistogramPixmap(QPixmap());
    preview()->refreshButton()->click();
    // Fatal, because the pointer is used as the start of a range below.
    ASSERT_NE(getPreviewBuffer(false), nullptr);
    EXPECT_EQ(getPreviewBufferSize(false), QSize(w, h));
    const std::vector<unsigned short> processed(getPreviewBuffer(false), getPreviewBuffer(false) + merged.size());
    EXPECT_NE(processed, merged) << "the tone mapper changed the picture";
    EXPECT_EQ(std::vector<unsigned short>(result, result + merged.size()), merged) << "the merged result is kept";
    EXPECT_NE(previewPixmap().cacheKey(), pixmapBefore);
    EXPECT_EQ(previewPixmap().size(), QSize(w, h));
    EXPECT_FALSE(histogramPixmap().isNull());
    // Both flags are used up by the run; a flag left set would make the next update calculate
    // again.
    EXPECT_FALSE(chain->m_bChanged);
    EXPECT_FALSE(chain->m_bForceUpdate);
    EXPECT_FALSE(preview()->isRefreshEnabled());
    EXPECT_FALSE(getApplicationSettings()->m_bRealTimeMode) << "the refresh restores the flag";

    // Real-time on without a change flag: nothing is recomputed.
    getApplicationSettings()->m_bRealTimeMode = true;
    const qint64 shown = previewPixmap().cacheKey();
    // m_bChanged was cleared by the refresh, so real-time mode alone must not start a run.
    window.updateCurrentPostProcessing();
    EXPECT_EQ(previewPixmap().cacheKey(), shown);

    // A changed chain runs at once and shows the new picture.
    chain->m_Operators[0].m_bActive = false; // the user switches the tone mapper off
    chain->m_bChanged = true;
    chain->m_bChangeOutsidePreset = true;
    window.updateCurrentPostProcessing();
    EXPECT_NE(previewPixmap().cacheKey(), shown);
    EXPECT_EQ(std::vector<unsigned short>(getPreviewBuffer(false), getPreviewBuffer(false) + merged.size()), merged);
    EXPECT_FALSE(chain->m_bChangeOutsidePreset);
    EXPECT_FALSE(window.isHDRStageShown());

    window.m_pCurrentPostProcessing = nullptr;
}

TEST_F(RecalcTest, PickingAChainMakesItCurrentAndThePostProcessingActionStaysOn)
{
    HDRMainWindow &window = buildWithSeries();
    auto chain = std::make_unique<CPostProcessing>();
    addToneMapper(*chain, 0.8f);
    window.updatePostProcessing(chain.get(), nullptr);
    EXPECT_EQ(window.m_pCurrentPostProcessing, chain.get());
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    EXPECT_FALSE(window.isHDRStageShown());
    ASSERT_NE(getPreviewBuffer(false), nullptr);
    const qint64 shown = previewPixmap().cacheKey();

    // The same chain again with real-time on: no new run.
    window.updatePostProcessing(chain.get(), nullptr);
    EXPECT_EQ(previewPixmap().cacheKey(), shown);
    // With real-time off it is recomputed.
    getApplicationSettings()->m_bRealTimeMode = false;
    // Here the chain runs without a change flag, unlike the call before; the force flag must not
    // remain set afterwards.
    window.updatePostProcessing(chain.get(), nullptr);
    EXPECT_NE(previewPixmap().cacheKey(), shown);
    EXPECT_FALSE(chain->m_bForceUpdate);

    // The action cannot be switched off by the user.
    window.postProcessingAct->trigger();
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    EXPECT_FALSE(window.isHDRStageShown());

    // Back to the merged result.
    window.showResultImage();
    EXPECT_EQ(window.m_pDisplayedExposure, nullptr);
    EXPECT_EQ(previewPixmap().toImage().convertToFormat(QImage::Format_RGB32),
              window.m_pExposureSeries->GetPixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32));
    window.m_pCurrentPostProcessing = nullptr;
}

TEST_F(RecalcTest, PendingMergeIsDoneBeforeEnteringPostProcessing)
{
    HDRMainWindow &window = buildWithSeries();
    getApplicationSettings()->m_bRealTimeMode = false;
    stepSlider(currentOperatorSlider());
    ASSERT_TRUE(preview()->isRefreshEnabled());
    // Comes after the slider step, so a result that exists later was merged on entering the stage.
    clearResult();
    window.postProcessingAct->trigger();
    EXPECT_FALSE(resultIsCleared()) << "the pending merge ran first";
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    EXPECT_FALSE(window.isHDRStageShown());
    EXPECT_FALSE(preview()->isRefreshEnabled());
}

TEST_F(RecalcTest, PreviewModeSwitchMergesAtTheNewWorkingSize)
{
    HDRMainWindow &window = buildWithSeries();
    // The fixture starts in preview mode, where the working image is 160 x 120; one click leads to
    // the full 320 x 240.
    preview()->previewModeButton()->click(); // to full size
    EXPECT_FALSE(getApplicationSettings()->m_bPreviewMode);
    int w = 0, h = 0;
    ASSERT_NE(window.getResultImage(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(320, 240));
    EXPECT_EQ(previewPixmap().size(), QSize(320, 240));
    EXPECT_FALSE(preview()->isRefreshEnabled());

    // In the post-processing stage the chain runs on the new working image.
    auto chain = std::make_unique<CPostProcessing>();
    addToneMapper(*chain, 0.8f);
    // The chain is set before the stage changes, and the stage before the next click, so that the
    // switch of size finds both in place.
    window.m_pCurrentPostProcessing = chain.get();
    window.updateDockWidgets(ePRESETS);
    preview()->previewModeButton()->click(); // back to the preview size
    EXPECT_TRUE(getApplicationSettings()->m_bPreviewMode);
    // The buffer has the new working size, so the chain ran after the merge at 160 x 120 and not
    // on the full-size image.
    EXPECT_EQ(getPreviewBufferSize(false), QSize(160, 120));
    const QImage shown = previewPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, createPreviewBufferPixmap(false).toImage().convertToFormat(QImage::Format_RGB32));
    // The comparison above would also hold for a chain without effect; this one shows that the
    // picture was really processed.
    EXPECT_NE(shown, window.m_pExposureSeries->GetPixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32))
        << "the post-processed picture, not the merged one";
    window.m_pCurrentPostProcessing = nullptr;
}

TEST_F(RecalcTest, HistogramFollowsTheDockChoiceAndGoesLargeIntoThePreview)
{
    HDRMainWindow &window = buildWithSeries();
    histogramDock()->setHistogramPixmap(QPixmap());
    histogramDock()->cumulativeCheckBox()->click(); // the dock asks for a new histogram
    EXPECT_FALSE(histogramPixmap().isNull());
    // Emitted from outside in place of the user's action in the dock, to reach the window's
    // connected slot directly.
    emit histogramDock()->showHistogram();
    EXPECT_TRUE(preview()->fitState()) << "the preview shows the large histogram";
    const QSize large = previewPixmap().size();
    EXPECT_GT(large.width(), 32);
    window.setExposureSeries(nullptr);
    // Without a series, a refresh has to empty the preview and disable saving instead of leaving
    // the large histogram on screen.
    window.refreshPreview(true, true, true);
    EXPECT_TRUE(previewPixmap().isNull());
    EXPECT_FALSE(window.saveResultImageAct->isEnabled());
}
