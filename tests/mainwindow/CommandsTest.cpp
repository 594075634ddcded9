// The exposure, analysis and geometry commands of the main window: the rules
// behind them as tables, and the slots driven on a small in-memory series.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "mainwindow/CSeriesAnalysis.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "model/export/SCropData.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/preview/HDRImagePreview.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {
namespace commands_test {

using namespace SeriesAnalysis;

// An exposure of w x h whose full and preview images hold a horizontal
// ramp scaled around grey, with all weights set to weight.
CExposure *rampExposure(int w, int h, unsigned short grey, float lum, const QString &name,
                        unsigned short weight = 30000)
{
    // Allocate() takes no arguments, so the sizes must already be in the members when it runs. The
    // preview halves both sides with integer division: 40 x 30 becomes 20 x 15.
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    EXPECT_TRUE(e->Allocate());
    // Writes grey + x to the three channels, so all rows are equal and brightness rises by one per
    // column: grey 20000 at width 40 runs from 20000 to 20039. The cast would wrap above 65535;
    // the brightest ramp used here ends at 64039.
    const auto fill = [&](unsigned short *img, int iw, int ih) {
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(std::size_t(y) * iw + x) * 3 + c] = static_cast<unsigned short>(grey + x);
    };
    fill(e->m_pImage, w, h);
    fill(e->m_pPreviewImage, w / 2, h / 2);
    // Weight planes hold one value per pixel, not three as the images do.
    std::fill(e->m_pWeightPlane, e->m_pWeightPlane + std::size_t(w) * h, weight);
    std::fill(e->m_pPreviewWeightPlane, e->m_pPreviewWeightPlane + std::size_t(w / 2) * (h / 2), weight);
    // The luminance is set by hand and has no link to grey, so a caller can change the pixels
    // while this value stays as it was.
    e->AvgLuminance = lum;
    e->m_strFileName = name;
    e->m_strFilePath = QStringLiteral("/bilder/") + name;
    return e;
}

// ---- rules ---------------------------------------------------------------------------------------------

TEST(SeriesAnalysisRules, LuminanceVerdicts)
{
    struct Case {
        double L;
        int flag;
        const char *text;
    };
    // With the limits 0.02 and 0.9, the stronger verdict has to begin somewhere between 0.015 and
    // 0.009 at the dark end and between 0.94 and 0.96 at the bright end.
    const Case cases[] = {{0.009, -2, " - sehr dunkel"}, {0.015, -1, " - dunkel"}, {0.5, 0, ""},
                          {0.92, 1, " - hell"},          {0.96, 2, " - sehr hell"}, {0.94, 1, " - hell"}};
    for (const Case &c : cases) {
        EXPECT_EQ(LuminanceFlag(c.L, 0.02f, 0.9f), c.flag) << c.L;
        // The text is looked up from the expected flag, not from the computed one, so a wrong flag
        // does not also fail this check.
        EXPECT_EQ(LuminanceVerdict(c.flag), QString::fromUtf8(c.text)) << c.L;
    }
}

TEST(SeriesAnalysisRules, SharpnessFlagsNeedAMeasuredImageAndANeighbour)
{
    struct Case {
        double S, previous, next;
        int flag;
    };
    // For S = 0.1 and a threshold of 0.25 the limits are 0.125 and 0.11875 for flag 2, and 0.1125
    // and 0.10625 for flag 1. The pair 0.12 and 0.11 misses 0.125 but passes both lower limits. In
    // the last row 0.2 is far sharper, yet the other neighbour equals S, so the image is not
    // flagged. A value of -1 stands for a missing neighbour.
    const Case cases[] = {
        {0.001, 1.0, 1.0, 0},  // too small to judge
        {0.1, -1.0, -1.0, 0},  // no neighbour
        {0.1, 0.0005, 0.0005, 0}, // neighbours too small to count
        {0.1, 0.13, 0.12, 2},  // > 1.25 S and > 1.1875 S
        {0.1, 0.12, 0.11, 1},  // > 1.125 S and > 1.0625 S only
        {0.1, -1.0, 0.12, 2},  // first image: one neighbour
        {0.1, 0.11, -1.0, 0},  // last image, neighbour not clearly sharper
        {0.1, 0.1, 0.2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SharpnessFlag(c.S, c.previous, c.next, 0.25f), c.flag) << c.S << " " << c.previous << " " << c.next;
    EXPECT_EQ(SharpnessVerdict(1), QStringLiteral(" - leicht unscharf"));
    EXPECT_EQ(SharpnessVerdict(2), QStringLiteral(" - unscharf"));
}

TEST(SeriesAnalysisRules, ClassifyLeavesInactiveImagesAloneAndCounts)
{
    // The values of an entry are index, sharpness, luminance, luminance flag, sharpness flag,
    // active and name. The third image has a luminance of 0.96, which would be judged very bright
    // if it were active.
    QVector<SEntry> entries(3);
    entries[0] = {0, 0.2, 0.009, 0, 0, true, QStringLiteral("a.tif")};
    entries[1] = {1, 0.1, 0.5, 0, 0, true, QStringLiteral("b.tif")};
    entries[2] = {2, 0.2, 0.96, 0, 0, false, QStringLiteral("c.tif")};
    // Starting at -1 makes sure that the counts checked below were written by Classify.
    int lum = -1, sharp = -1;
    const QStringList lines = Classify(entries, SThresholds(), &lum, &sharp);
    EXPECT_EQ(entries[0].lumFlag, -2);
    EXPECT_EQ(entries[1].sharpFlag, 2) << "both neighbours are twice as sharp";
    EXPECT_EQ(entries[2].lumFlag, 0) << "inactive images are not judged";
    EXPECT_EQ(lum, 1);
    EXPECT_EQ(sharp, 1);
    // This has to stop the test on failure, because the next lines index into the list.
    ASSERT_EQ(lines.size(), 2);
    // The line shows the index plus one, padded to three digits: index 0 becomes 001.
    EXPECT_EQ(lines[0], QStringLiteral("001: a.tif - sehr dunkel"));
    EXPECT_EQ(lines[1], QStringLiteral("002: b.tif - unscharf"));
}

TEST(SeriesAnalysisRules, ReportEscapesNamesAndShortensLongLists)
{
    // Twelve flagged entries are enough to make the report shorten its list. Their names hold a
    // tag and an ampersand, so both kinds of escaping are exercised.
    QVector<SEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.append({i, 0.1, 0.001, -2, 0, true, QStringLiteral("<img src=x>&%1.tif").arg(i + 1)});
    const QString html = ReportHtml(entries, 12, 0);
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=x>"))) << "file names are never markup";
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;img src=x&gt;&amp;1.tif")));
    // The first five and the last five numbers stay, while 6 and 7 give way to a single block of
    // dots. Searching for the colon and the dash around the number keeps 1 from matching inside
    // 11.
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
        EXPECT_TRUE(html.contains(QStringLiteral(": %1 - ").arg(n))) << n;
    EXPECT_FALSE(html.contains(QStringLiteral(": 6 - ")));
    EXPECT_FALSE(html.contains(QStringLiteral(": 7 - ")));
    EXPECT_EQ(html.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);

    // With both counts at 0 the text depends on how many images are active: one of two gives the
    // hint about a single active image, two give the message that nothing was found.
    QVector<SEntry> one{{0, 0.1, 0.5, 0, 0, true, QStringLiteral("a")}, {1, 0.1, 0.5, 0, 0, false, QStringLiteral("b")}};
    EXPECT_TRUE(ReportHtml(one, 0, 0).contains(QStringLiteral("Nur 1 Bild aktiv")));
    one[1].active = true;
    EXPECT_TRUE(ReportHtml(one, 0, 0).contains(QStringLiteral("keine Auffälligkeiten")));
    // The width falls as more kinds of problem are found: 500 for none, 310 for one kind, however
    // many images it affects, and 230 for both.
    EXPECT_EQ(ReportButtonWidth(1, 1), 230);
    EXPECT_EQ(ReportButtonWidth(0, 2), 310);
    EXPECT_EQ(ReportButtonWidth(0, 0), 500);
}

TEST(SeriesAnalysisRules, SwitchingOffEverythingKeepsTheImageNearestTheMaster)
{
    struct Case {
        int mode, centre;
        std::vector<bool> active;
    };
    // Mode 1 acts on luminance flags, mode 2 on sharpness flags and mode 3 on both. If that would
    // leave no image active, the one nearest to the centre stays on.
    const Case cases[] = {
        {3, 0, {true, false, false}},  // all flagged: the first image is nearest to centre 0
        {3, 2, {false, false, true}},
        {1, 1, {false, true, true}},   // only the luminance flag of image 0
        {2, 1, {true, true, false}},   // only the sharpness flag of image 2
    };
    for (const Case &c : cases) {
        QVector<SEntry> entries(3);
        for (int i = 0; i < 3; ++i)
            entries[i].index = i;
        entries[0].lumFlag = -2;
        entries[1].lumFlag = 2;
        entries[1].sharpFlag = 1;
        entries[2].sharpFlag = 2;
        // Image 1 normally carries both flags. Clearing the one that the mode looks at leaves it
        // with the other kind, and it must then stay active.
        if (c.mode == 1)
            entries[1].lumFlag = 0;
        if (c.mode == 2)
            entries[1].sharpFlag = 0;
        SwitchOffFlagged(entries, c.mode, c.centre);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(entries[i].active, c.active[i]) << "mode " << c.mode << " image " << i;
    }
}

TEST(SeriesAnalysisRules, ThresholdAndSamplingStep)
{
    // 327.675 is 0.5 % of 65535 and 655.35 is 1 %. An argument of 0 gives the same result as 1.
    EXPECT_DOUBLE_EQ(RemovalThreshold(4), 327.675);
    EXPECT_DOUBLE_EQ(RemovalThreshold(1), 655.35);
    EXPECT_DOUBLE_EQ(RemovalThreshold(0), 655.35);
    // Each limit belongs to the larger step: 4999999 pixels still give 2, while 5000000 give 3.
    const std::pair<std::int64_t, int> steps[] = {{999999, 1}, {1000000, 2}, {4999999, 2}, {5000000, 3},
                                                  {10000000, 4}, {19999999, 4}, {20000000, 5}};
    for (const auto &[pixels, step] : steps)
        EXPECT_EQ(SamplingStep(pixels), step) << pixels;
    // When the first flag is off the result is 1, whatever the others say. When it is on, the
    // result equals the number of flags set.
    EXPECT_EQ(SyntheticSteps(false, true, true, true, true), 1);
    EXPECT_EQ(SyntheticSteps(true, true, false, false, false), 2);
    EXPECT_EQ(SyntheticSteps(true, true, true, true, true), 5);
}

TEST(SeriesAnalysisRules, CropRectanglesWidenToTheMinimum)
{
    struct Case {
        int w, h, l, r, t, b;
        int result, el, er, et, eb;
    };
    // The result is -9 when the minimum of 500 forced a change and 0 otherwise; clamping to the
    // image alone, as in the last row, does not count as a change. In the third row the centre is
    // 50, so widening evenly would give -200 to 300, and the rectangle is moved to 0 to 500
    // instead.
    const Case cases[] = {
        {2000, 1000, 850, 1150, 100, 900, -9, 750, 1250, 100, 900}, // 300 x 800 -> 500 x 800 around its centre
        {400, 300, 10, 200, 20, 100, -9, 0, 400, 0, 300},           // smaller than the minimum: the whole image
        {2000, 1000, 0, 100, 0, 600, -9, 0, 500, 0, 600},           // at the left border: widened to the right
        {2000, 1000, -50, 2100, 0, 1000, 0, 0, 2000, 0, 1000},      // clamped, large enough
    };
    for (const Case &c : cases) {
        // WidenCropRect changes the four edges in place, so it needs copies of the constant table
        // values.
        int l = c.l, r = c.r, t = c.t, b = c.b;
        EXPECT_EQ(WidenCropRect(c.w, c.h, 500, l, r, t, b), c.result);
        EXPECT_EQ(l, c.el);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(t, c.et);
        EXPECT_EQ(b, c.eb);
    }
}

TEST(SeriesAnalysisRules, MostDetailedRectangleFindsTheBusyCorner)
{
    // The expected values follow a grid of 8 x 8 tiles, here 20 x 10 pixels each. The bright patch
    // lies in the last tile, which starts at 140, 70. The result adds half a tile on each side,
    // giving 130 and 65, and is cut off at the image border, 160 and 80.
    const int w = 160, h = 80;
    std::vector<unsigned short> detail(std::size_t(w) * h, 100);
    for (int y = 70; y < 80; ++y)
        for (int x = 150; x < 160; ++x)
            detail[std::size_t(y) * w + x] = 60000;
    int x0, x1, y0, y1;
    MostDetailedRect(detail.data(), w, h, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x0, 7 * 20 - 10);
    EXPECT_EQ(x1, 160);
    EXPECT_EQ(y0, 7 * 10 - 5);
    EXPECT_EQ(y1, 80);
    // Without a detail plane the rectangle spans the full width.
    MostDetailedRect(nullptr, w, h, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x1 - x0, w);
}

TEST(SeriesAnalysisRules, ScoresOfPlanesAndImages)
{
    const int w = 8, h = 4;
    // The 32 values run from 0 to 3100 in steps of 100, so their mean is 3100 / 2 = 1550.
    std::vector<unsigned short> plane(std::size_t(w) * h);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<unsigned short>(i * 100);
    EXPECT_DOUBLE_EQ(HDRMainWindow::calcPlaneMean(plane.data(), w, h), 1550.0);
    std::fill(plane.begin(), plane.end(), 0);
    EXPECT_EQ(HDRMainWindow::calcPlaneMean(plane.data(), w, h), 0.0) << "an all-zero weight plane scores 0";

    std::vector<unsigned short> flat(std::size_t(w) * h * 3, 20000), weights(std::size_t(w) * h, 1000);
    EXPECT_EQ(HDRMainWindow::calcContentScore(flat.data(), weights.data(), w, h), 0.0) << "no contrast, no content";
    // Raising column 4 from 20000 to 30000 gives a vertical line one pixel wide, the only contrast
    // in the image.
    std::vector<unsigned short> edge = flat;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edge[(std::size_t(y) * w + 4) * 3 + c] = 30000;
    const double content = HDRMainWindow::calcContentScore(edge.data(), weights.data(), w, h);
    EXPECT_GT(content, 0.0);
    EXPECT_LE(content, 1000.0);

    // The detail plane is at its maximum throughout, so the difference between the two scores
    // comes from the image alone.
    std::vector<unsigned short> detail(std::size_t(w) * h, 65535);
    EXPECT_EQ(HDRMainWindow::calcSharpnessScore(flat.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
    EXPECT_GT(HDRMainWindow::calcSharpnessScore(edge.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
}

// ---- slots on a window ----------------------------------------------------------------------------------

class Commands : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        getApplicationSettings()->m_bPreviewMode = false;
        getApplicationSettings()->m_bRealTimeMode = true;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The settings outlive the fixture. They are put back to fixed values, not to those found
        // in SetUp, so that later tests do not start with preview mode switched off.
        getApplicationSettings()->m_bPreviewMode = true;
        getApplicationSettings()->m_bRealTimeMode = true;
    }

    // Three 40 x 30 exposures: dark, normal (master), bright.
    CExposureSeries *loadSeries(HDRMainWindow &w, unsigned short darkGrey = 2000, unsigned short brightGrey = 40000)
    {
        // The exposures have to be in the series before the master is chosen. The qualified call
        // picks the Allocate() of the base class. CalcHDR comes last and makes the weights anew,
        // so a test that needs certain weights must write them after loadSeries.
        auto *series = new CExposureSeries;
        series->AppendExposure(rampExposure(40, 30, darkGrey, 0.1f, QStringLiteral("<dunkel>.tif")));
        series->AppendExposure(rampExposure(40, 30, 20000, 0.4f, QStringLiteral("mitte.tif")));
        series->AppendExposure(rampExposure(40, 30, brightGrey, 0.7f, QStringLiteral("hell.tif")));
        series->UpdateMaster();
        EXPECT_TRUE(series->IExposure::Allocate());
        w.setExposureSeries(series);
        series->CalcHDR(true, false);
        return series;
    }

    // Answers the next boxes with the button whose text contains the given part.
    void answerWith(QStringList parts, QStringList *texts = nullptr)
    {
        // The runner keeps its own copy of parts and uses up one entry per dialog, in order, even
        // if the dialog is not a message box. texts is kept as a pointer, so the caller's list
        // must live as long as the runner is used.
        GUI::SetModalRunner([this, parts, texts](QDialog &dialog) mutable {
            ++m_iBoxes;
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (box && texts)
                texts->append(box->informativeText());
            const QString wanted = parts.isEmpty() ? QString() : parts.takeFirst();
            if (box && !wanted.isEmpty())
                for (QAbstractButton *button : box->buttons())
                    if (button->text().contains(wanted)) {
                        // Clicking the real button lets QMessageBox record it, so code that asks
                        // for the clicked button gets this answer.
                        button->click();
                        return int(QDialog::Accepted);
                    }
            // Reached when the list is used up, when no button text matches or when the dialog is
            // not a message box; all three count as closing it.
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(Commands, ExposureCardSignalsReachTheSeries)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = loadSeries(w);
    auto *dock = qobject_cast<HDRExposureDockWidget *>(w.m_pExposureSeriesDock);
    ASSERT_NE(dock, nullptr);
    CExposure *dark = series->Exposure(0);

    emit dock->activateExposure(dark, false);
    EXPECT_FALSE(dark->Active);

    getApplicationSettings()->m_bRealTimeMode = false;
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    // The pending state is cleared first, so that finding it set below can only come from the
    // activation.
    preview->setRecalculationPending(false);
    emit dock->activateExposure(dark, true);
    EXPECT_TRUE(dark->Active);
    EXPECT_TRUE(preview->isRefreshEnabled()) << "without real time the merge is left pending";

    emit dock->globalWeightChanged(dark, 0.8f);
    EXPECT_FLOAT_EQ(dark->GlobalWeight, 0.8f);
}

TEST_F(Commands, DisplayClicksToggleBetweenExposureAndResult)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = loadSeries(w);
    CExposure *bright = series->Exposure(2);
    w.displayExposureColour(bright);
    EXPECT_EQ(w.m_pDisplayedExposure, bright);
    EXPECT_TRUE(w.m_bDisplayedExposureColour);
    w.displayExposureWeightmap(bright);
    EXPECT_EQ(w.m_pDisplayedExposure, bright) << "colour shown: the weight map click switches over";
    EXPECT_FALSE(w.m_bDisplayedExposureColour);
    // The window remembers the exposure and whether its colour is shown. Asking again for the pair
    // already on display clears the exposure, while asking for the other view keeps it and flips
    // the flag.
    w.displayExposureWeightmap(bright);
    EXPECT_EQ(w.m_pDisplayedExposure, nullptr) << "second click returns to the result";
    w.displayExposureColour(nullptr); // ignored
    EXPECT_EQ(w.m_pDisplayedExposure, nullptr);
}

TEST_F(Commands, DeleteRemovesAnExposureButNeverTheMaster)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = loadSeries(w);
    CExposure *master = series->Master();
    ASSERT_NE(master, nullptr);
    w.deleteExposure(master);
    EXPECT_EQ(series->Count(), 3);
    CExposure *other = series->Exposure(0) == master ? series->Exposure(1) : series->Exposure(0);
    // The exposure is put on display before it is deleted, so the window must also drop its
    // pointer, which would otherwise refer to a removed exposure.
    w.displayExposureColour(other);
    w.deleteExposure(other);
    EXPECT_EQ(series->Count(), 2);
    // Only the pointer value is compared; other must not be dereferenced after the deletion.
    EXPECT_FALSE(series->m_vecExposures.contains(other));
    EXPECT_EQ(w.m_pDisplayedExposure, nullptr);
}

TEST_F(Commands, MirrorAndRotationsChangeEveryExposure)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = loadSeries(w);
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    CExposure *e = series->Exposure(1);
    // These are the first and the last pixel of the top row, 20000 and 20039. The factor 3 steps
    // over the three channels.
    const unsigned short first = e->m_pImage[0];
    const unsigned short last = e->m_pImage[39 * 3];
    ASSERT_NE(first, last);
    emit preview->SigMirror();
    EXPECT_EQ(e->m_pImage[0], last);
    EXPECT_EQ(e->m_pImage[39 * 3], first);

    emit preview->SigRotateLeft();
    EXPECT_EQ(series->m_iWidth, 30);
    EXPECT_EQ(series->m_iHeight, 40);
    for (const CExposure *x : std::as_const(series->m_vecExposures))
        EXPECT_EQ(x->m_iWidth, 30);
    w.RotateRight();
    EXPECT_EQ(series->m_iWidth, 40);

    w.m_strPluginType = QStringLiteral("FILTER");
    QStringList texts;
    // answerWith collects the informative text, but this message is in the main text, so the test
    // sets a runner of its own.
    GUI::SetModalRunner([&texts](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            texts.append(box->text());
        dialog.reject();
        return int(QDialog::Rejected);
    });
    w.RotateLeft();
    EXPECT_EQ(series->m_iWidth, 40) << "a filter plug-in's image keeps its size";
    EXPECT_EQ(texts, QStringList{QStringLiteral(
                         "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.")});
    // Flip keeps the image size and so is not refused in this mode. The left and right turns
    // cancelled each other out, so the row is still mirrored, and swapping equal rows leaves last
    // at the front.
    w.Flip();
    EXPECT_EQ(e->m_pImage[0], last) << "flipping a ramp that runs along the rows keeps the row";
}

TEST_F(Commands, CropCutsTheSeriesToTheConfirmedRectangle)
{
    HDRMainWindow &w = build();
    auto *series = new CExposureSeries;
    series->AppendExposure(rampExposure(1200, 800, 20000, 0.4f, QStringLiteral("gross.tif")));
    series->UpdateMaster();
    ASSERT_TRUE(series->IExposure::Allocate());
    w.setExposureSeries(series);

    qint32 l = -1, r = -1, t = -1, b = -1;
    // Without crop data the result is -2, and the edges still receive a fallback of 0 to 500 in
    // both directions.
    EXPECT_EQ(w.CalcCropRectCoordsFromCropData(nullptr, &l, &r, &t, &b), -2);
    EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{0, 500, 0, 500}));

    w.setCropDialogRunner([](int, SCropData *) { return false; });
    w.OnImageCrop(); // the crop window was cancelled: nothing happens
    EXPECT_EQ(series->m_iWidth, 1200);

    w.setCropDialogRunner([](int mode, SCropData *crop) {
        EXPECT_EQ(mode, 1) << "the crop command crops the series";
        crop->m_bCropUsed = true;
        // A quarter to a half of 1200 is 300 to 600, which is 300 wide and below the minimum of
        // 500, while the full height of 800 is enough. Just the width grows, to 500.
        crop->m_sRelativeCrop.Set(0.25f, 0.0f, 0.5f, 1.0f); // 300 x 800
        return true;
    });
    int boxes = m_iBoxes;
    w.OnImageCrop();
    EXPECT_EQ(m_iBoxes, boxes + 1) << "the widening is announced";
    EXPECT_EQ(series->m_iWidth, 500);
    EXPECT_EQ(series->m_iHeight, 800);
    EXPECT_EQ(series->Exposure(0)->m_iWidth, 500);
}

TEST_F(Commands, AnalysisSwitchesOffTheExposureProblems)
{
    HDRMainWindow &w = build();
    // The greys 100 and 64000 are about 0.0015 and 0.977 of the full range, while the luminance
    // values set by rampExposure stay at 0.1 and 0.7.
    CExposureSeries *series = loadSeries(w, 100, 64000);
    QStringList reports;
    answerWith({QStringLiteral("Belichtungsprobleme")}, &reports);
    w.analyseExposureSeries();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("&lt;dunkel&gt;.tif"))) << reports[0].toStdString();
    EXPECT_FALSE(series->Exposure(0)->Active);
    EXPECT_TRUE(series->Exposure(1)->Active);
    EXPECT_FALSE(series->Exposure(2)->Active);

    w.resetExposureSeriesAnalysis();
    for (const CExposure *e : std::as_const(series->m_vecExposures))
        EXPECT_TRUE(e->Active);

    // An empty list makes the runner reject the box.
    answerWith({}); // "Schließen": nothing changes
    w.analyseExposureSeries();
    for (const CExposure *e : std::as_const(series->m_vecExposures))
        EXPECT_TRUE(e->Active);
}

TEST_F(Commands, RemovalOfUnusedImagesByWeights)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = loadSeries(w);
    answerWith({QStringLiteral("Abbrechen")});
    w.removeUnusedImages();
    EXPECT_EQ(series->Count(), 3) << "cancelled in the method box";

    // Weights are made by the merge; a zero plane makes an exposure unused.
    CExposure *unused = series->Master() == series->Exposure(0) ? series->Exposure(2) : series->Exposure(0);
    // The mean weight becomes 0 for one exposure and 30000 for the others, far above the removal
    // threshold, which is 655.35 for a single image. It is run again before the second attempt,
    // because a merge would replace these planes.
    const auto zero = [&] {
        std::fill(unused->m_pWeightPlane, unused->m_pWeightPlane + 40 * 30, 0);
        for (CExposure *e : std::as_const(series->m_vecExposures))
            if (e != unused)
                std::fill(e->m_pWeightPlane, e->m_pWeightPlane + 40 * 30, 30000);
    };
    zero();
    SetExposureSeriesHooks({});
    answerWith({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Abbrechen")});
    w.removeUnusedImages();
    EXPECT_EQ(series->Count(), 3) << "removal declined";

    zero();
    // Three boxes follow one another: the method, the confirmation and the offer to reload. The
    // answers must stand in that order.
    answerWith({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Entfernen"), QStringLiteral("Nicht neu laden")});
    w.removeUnusedImages();
    EXPECT_EQ(series->Count(), 2);
    EXPECT_FALSE(series->m_vecExposures.contains(unused));
}

TEST_F(Commands, CalculationResetWithoutSeriesDoesNothing)
{
    HDRMainWindow &w = build();
    w.ResetCalculationSettings();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    CExposureSeries *series = loadSeries(w);
    w.ResetCalculationSettings();
    EXPECT_EQ(w.m_pExposureSeries, series);
    // These calls have no expectation of their own; the test just needs them to return.
    w.applyDeGhosting(false);
    w.clearDeGhosting(false);
}

} // namespace commands_test
} // namespace
