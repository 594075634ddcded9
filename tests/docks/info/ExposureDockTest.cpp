// The exposure dock: the series in the card, weight presets, the project
// key, the series commands and the relayed signals.
#include "gui/HDRSlider.h"
#include "app/IProject.h"
#include "tests/docks/info/InfoDocksTestSupport.h"
#include "tests/common/TestHome.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRExposureGroupBox.h"
#include "docks/info/HDRExposureLabel.h"
#include "gui/GUIComboBox.h"
#include "engine/settings/MP_limits.h"

#include <QGroupBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace exposuredocktest {

// Exercises the exposure dock as the link between the image series, the card and the main window.
// updateSeries() puts the first exposure into the card; commands reorder the series or leave the
// dock as signals, and a weight goes out through globalWeightChanged, whose receiver stores it in
// the exposure. invertOrder() reaches the series even without updateSeries(), through shared state
// that makeSeries() sets up, so the engine is reset before each test.
class ExposureDock : public testing::Test
{
protected:
    void SetUp() override { InfoDocksTest::resetEngine(); }
};

QStringList orderOf(const CExposureSeries &series)
{
    QStringList names;
    for (int i = 0; i < series.Count(); ++i)
        names << series.Exposure(i)->GetFileName();
    return names;
}

TEST_F(ExposureDock, ShowsTheFirstExposureOfTheSeries)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    HDRExposureGroupBox *card = dock.exposureGroupBox();
    EXPECT_TRUE(card->isHidden() || !card->isEnabled());
    EXPECT_EQ(dock.groupBoxCount(), 0);

    auto series = InfoDocksTest::makeSeries(5);
    const int h = card->height();
    dock.updateSeries(series.get(), false);
    EXPECT_EQ(card->exposure(), series->Exposure(0));
    EXPECT_EQ(dock.groupBoxCount(), 1);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Belichtungsreihe mit 5 Bild(ern)"));
    EXPECT_EQ(dock.contentWidget()->height(), h + 20);

    // Thumbnails only: neither title nor the card's state or sliders change.
    const qint64 before = card->colourLabel()->pixmap().cacheKey();
    // Three changes that a full update would show as weight 90, an unchecked card and a title with
    // 4 images. The 5 in the title, the check mark and the old 50 below show that the update left
    // them alone.
    series->Exposure(0)->GlobalWeight = 0.9f;
    series->Exposure(0)->Active = false;
    series->m_vecExposures.removeLast();
    dock.updateSeries(series.get(), true);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Belichtungsreihe mit 5 Bild(ern)"));
    EXPECT_TRUE(card->isChecked());
    EXPECT_EQ(card->globalWeightSlider()->getValue(), 50);
    EXPECT_NE(card->colourLabel()->pixmap().cacheKey(), before) << "thumbnails redrawn";

    dock.updateSeries(nullptr, false);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Belichtungsreihe"));
    EXPECT_EQ(card->exposure(), nullptr);
    EXPECT_TRUE(card->isHidden());
}

TEST_F(ExposureDock, InvertOrderSwapsFromBothEnds)
{
    const struct {
        int n;
        QStringList order;
    } cases[] = {{4, {"e3.jpg", "e2.jpg", "e1.jpg", "e0.jpg"}}, {3, {"e2.jpg", "e1.jpg", "e0.jpg"}}, {1, {"e0.jpg"}}};
    // With 4 images the pairs 0-3 and 1-2 are swapped; with 3 the middle one keeps its place, and
    // with 1 nothing moves, yet the recalculation is still requested.
    for (const auto &c : cases) {
        HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
        auto series = InfoDocksTest::makeSeries(c.n);
        QSignalSpy recalc(&dock, &HDRExposureDockWidget::SigForceRecalcHDR);
        dock.invertOrder();
        EXPECT_EQ(orderOf(*series), c.order) << c.n;
        ASSERT_EQ(recalc.count(), 1) << "also when nothing was swapped";
        EXPECT_TRUE(recalc.first().at(0).toBool());
        EXPECT_FALSE(recalc.first().at(1).toBool());
    }
}

TEST_F(ExposureDock, CardMovesThroughTheDock)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    auto series = InfoDocksTest::makeSeries(3);
    dock.updateSeries(series.get(), false);
    HDRExposureGroupBox *card = dock.exposureGroupBox();
    EXPECT_EQ(dock.indexOfGroupBox(card), 0);
    EXPECT_EQ(dock.indexOfGroupBox(&dock), -1);
    QSignalSpy recalc(&dock, &HDRExposureDockWidget::SigForceRecalcHDR);
    card->upButtonClicked(); // the first card cannot move up
    EXPECT_EQ(recalc.count(), 0);
    card->downButtonClicked();
    EXPECT_EQ(orderOf(*series), QStringList({"e1.jpg", "e0.jpg", "e2.jpg"}));
    EXPECT_EQ(recalc.count(), 1);
}

TEST_F(ExposureDock, PresetsStartAtEqualAndResetWithoutCalculation)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    GUI::CComboBox *presets = dock.weightPresetComboBox();
    ASSERT_EQ(presets->count(), 5);
    EXPECT_EQ(presets->itemText(0), QStringLiteral("HDR WeightPreset custom"));
    EXPECT_EQ(presets->itemText(4), QStringLiteral("HDR WeightPreset LuminanceCongruence"));
    EXPECT_EQ(presets->currentIndex(), 1);
    EXPECT_EQ(dock.GetWeightPresetIndex(), 1);
    EXPECT_TRUE(dock.weightPresetGroup()->isHidden());

    auto series = InfoDocksTest::makeSeries(2);
    for (CExposure *e : series->m_vecExposures)
        e->GlobalWeight = 0.123f;
    QSignalSpy weight(&dock, &HDRExposureDockWidget::globalWeightChanged);
    // Sets the index without the work that a choice in the combo box starts: no signal goes out,
    // and the weights keep the 0.123 given above.
    dock.ResetPresetToIndex(3);
    EXPECT_EQ(dock.GetWeightPresetIndex(), 3);
    EXPECT_EQ(weight.count(), 0);
    EXPECT_FLOAT_EQ(series->Exposure(0)->GlobalWeight, 0.123f);
    EXPECT_FLOAT_EQ(series->Exposure(1)->GlobalWeight, 0.123f);
}

TEST_F(ExposureDock, AnalyseLimits)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    float a = -1.0f, b = -1.0f, c = -1.0f;
    // Each result has its own pointer and a null one is skipped, so a caller can ask for a single
    // limit. Starting at -1 shows that a value really was written.
    dock.GetAnalyseExposureValues(nullptr, &b, nullptr);
    EXPECT_FLOAT_EQ(b, 0.02f);
    dock.GetAnalyseExposureValues(&a, nullptr, &c);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.9f);
}

TEST_F(ExposureDock, ProjectKeepsThePresetWithoutRecalculating)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/project-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("p.hdrproject"));
    auto series = InfoDocksTest::makeSeries(2);
    for (CExposure *e : series->m_vecExposures)
        e->GlobalWeight = 0.123f;
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    // The dock enters itself in the list of project participants when it is constructed; the last
    // test shows that it is gone from the list once deleted.
    EXPECT_TRUE(projectParticipants().contains(&dock));
    QSignalSpy weight(&dock, &HDRExposureDockWidget::globalWeightChanged);
    dock.ResetPresetToIndex(2);
    {
        // The block ends the life of the QSettings object, whose destructor writes pending changes
        // to the file, before the next one opens it.
        QSettings project(path, QSettings::IniFormat);
        dock.SaveProject(&project, folder.path());
    }
    dock.ResetPresetToIndex(1);
    {
        QSettings project(path, QSettings::IniFormat);
        EXPECT_EQ(project.value(QStringLiteral("ExposureDock/Preset")).toInt(), 2);
        dock.LoadProject(&project, folder.path());
    }
    EXPECT_EQ(dock.GetWeightPresetIndex(), 2);
    EXPECT_EQ(weight.count(), 0);
    EXPECT_FLOAT_EQ(series->Exposure(0)->GlobalWeight, 0.123f);

    // A missing key or a text that is no number gives 0.
    const struct {
        const char *value;
        int index;
    } cases[] = {{nullptr, 0}, {"abc", 0}, {"4", 4}, {"", 0}};
    for (const auto &c : cases) {
        // Index 0 is a valid choice, the custom entry, so an unusable value selects that and does
        // not keep the current preset. Starting each case at 1 makes the difference visible.
        dock.ResetPresetToIndex(1);
        QSettings project(path, QSettings::IniFormat);
        project.clear();
        if (c.value)
            project.setValue(QStringLiteral("ExposureDock/Preset"), QString::fromLatin1(c.value));
        dock.LoadProject(&project, folder.path());
        EXPECT_EQ(dock.GetWeightPresetIndex(), c.index) << (c.value ? c.value : "(missing)");
    }
    EXPECT_EQ(weight.count(), 0);
}

// What the main window does with a reported weight: a stored -1 marks a
// preset, anything else a change by hand, which switches to "custom".
TEST_F(ExposureDock, PresetWeightPassesTheMarkerAndHandChangesSwitchToCustom)
{
    float presetWeight = 0.0f; // what the luminance preset gives these exposures
    {
        // An identical series goes through the calculation first to yield the expected weight. Its
        // own block removes it before the tested series is made, so the two do not exist side by
        // side.
        auto twin = InfoDocksTest::makeSeries(2);
        twin->CalcGlobalHDRWeights(2);
        presetWeight = twin->Exposure(0)->GlobalWeight;
    }
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    auto series = InfoDocksTest::makeSeries(2);
    // Differs from the preset's weight, so that choosing the preset has to move the slider; the
    // ASSERT_NE below guards this.
    series->Exposure(0)->GlobalWeight = 0.9f;
    dock.updateSeries(series.get(), false);
    QList<float> storedBefore;
    QObject::connect(&dock, &HDRExposureDockWidget::globalWeightChanged, [&](CExposure *e, float w) {
        // Noted before the slot overwrites it: after a preset choice the dock has already stored
        // -1 at this point, and w then replaces the marker.
        storedBefore << e->GlobalWeight;
        if (e->GlobalWeight != -1.0f)
            dock.ResetPresetToIndex(0);
        e->GlobalWeight = w;
    });

    dock.weightPresetComboBox()->setCurrentIndex(2); // the user's choice
    ASSERT_EQ(storedBefore.size(), 1);
    EXPECT_FLOAT_EQ(storedBefore.first(), -1.0f);
    EXPECT_EQ(dock.GetWeightPresetIndex(), 2);
    // The preset's weight as the slider holds it (whole percent) comes back.
    ASSERT_NE(presetWeight, 0.9f);
    // The slider holds floor(101 * weight), and the way back divides by 100. A weight of 0.123
    // would give 12.423, so 12, and return as 0.12; the exposure therefore ends up with whole
    // percent and not with the exact calculated weight.
    const int percent = int(std::floor(101.0 * double(presetWeight)));
    EXPECT_EQ(dock.exposureGroupBox()->globalWeightSlider()->getValue(), percent);
    EXPECT_FLOAT_EQ(series->Exposure(0)->GlobalWeight, float(percent) / 100.0f);

    // The stored weight is now the preset's and not -1, so the slot takes this as a change by hand
    // and sets index 0. That reset sends no weight itself, so the slot is not entered again.
    dock.exposureGroupBox()->globalWeightSlider()->getSlider()->setValue(20);
    EXPECT_EQ(dock.GetWeightPresetIndex(), 0);
    EXPECT_FLOAT_EQ(series->Exposure(0)->GlobalWeight, 0.2f);
}

TEST_F(ExposureDock, PresetWithoutSeriesDoesNothing)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    QSignalSpy weight(&dock, &HDRExposureDockWidget::globalWeightChanged);
    dock.weightPresetComboBox()->setCurrentIndex(2);
    EXPECT_EQ(weight.count(), 0);
}

TEST_F(ExposureDock, SeriesCommandsBecomeSignals)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    // One list for all the signals, because separate spies would give counts but not the sequence
    // between them.
    QStringList order;
    QObject::connect(&dock, &HDRExposureDockWidget::SigAddStatisticValue,
                     [&](const QString &name, int amount) { order << QStringLiteral("%1+%2").arg(name).arg(amount); });
    QObject::connect(&dock, &HDRExposureDockWidget::SigLogUsageAction, [&](const QString &key) { order << key; });
    QObject::connect(&dock, &HDRExposureDockWidget::SigAnalyseExposureSeries, [&] { order << "analyse"; });
    QObject::connect(&dock, &HDRExposureDockWidget::SigRemoveUnusedImages, [&] { order << "remove"; });
    QObject::connect(&dock, &HDRExposureDockWidget::SigActivateAllExposures, [&] { order << "activate"; });
    dock.analyseExposureSeries();
    dock.removeUnused();
    dock.resetAnalyseExposureSeries();
    // Analysing sends its statistics entry and usage key first and the command itself last. The
    // other two calls add one signal each; resetting the analysis means activating all exposures.
    EXPECT_EQ(order, QStringList({"m_iAnalyseExposureSeries+1", "0325_SmartExposureAnalyse", "analyse", "remove",
                                  "activate"}));
}

TEST_F(ExposureDock, SelectionInfoTextAndRegistration)
{
    auto series = InfoDocksTest::makeSeries(1);
    auto *dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"));
    dock->exposureGroupBox()->setSelected(true);
    dock->ClearAllSelectedExposureDockStates(nullptr);
    EXPECT_TRUE(dock->exposureGroupBox()->isSelected());
    dock->ClearAllSelectedExposureDockStates(series.get());
    EXPECT_FALSE(dock->exposureGroupBox()->isSelected());

    QString text;
    dock->getInfoText(text);
    EXPECT_EQ(text, QStringLiteral("HDRExposureDockWidget verdane"));
    MP_UI_SetVideoEdition(1);
    // The same string is passed again without being emptied, so the text must be replaced and not
    // appended. The edition is a global setting and is put back at once.
    dock->getInfoText(text);
    MP_UI_SetVideoEdition(0);
    EXPECT_EQ(text, QStringLiteral("HDRExposureDockWidget cinavo"));

    delete dock;
    EXPECT_FALSE(projectParticipants().contains(static_cast<IProject *>(dock)));
}

} // namespace exposuredocktest
} // namespace
