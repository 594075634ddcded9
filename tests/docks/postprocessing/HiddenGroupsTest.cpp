/*
 * Drives the dock's hidden groups by clicking buttons and moving sliders in code, then checks
 * where the values arrive: in the chain, in the presets fake and in the number of runs asked of
 * the host. The fixture wires a new dock to these fakes for each test and runs it in a temporary
 * folder with its own film type file. The hooks, the current directory and the engine settings are
 * process-wide, so the fixture installs them before the dock exists and puts them back after it is
 * gone. The last test takes the same state through a project file, then loads projects with
 * missing and out-of-range values.
 */
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRDialogBases.h"
#include "gui/HDRSlider.h"
#include "postprocessing/PresetsLink.h"
#include "tests/common/TestStyle.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace hidden_groups_test {

// Records what the dock sends to all presets, keeping the last value. Most fields start at -1,
// which the tests never expect, so a call that was not made shows up as a wrong value.
class FakePresets : public PostProcessingLinks::IPresets
{
public:
    void StopPreviewCalculation() override { ++stops; }
    void UpdateAllPreviews(int) override { ++updates; }
    void SetGreyScaleToAllPresets(float c, float s) override
    {
        colour = c;
        saturation = s;
    }
    void SetFilmTypeToAllPresets(int f) override { filmType = f; }
    // Of the eleven arguments three are kept: the type, the second float and the first of the four
    // integers after the flag.
    void SetStructureDetectionToAllPresets(int type, float, float v1, float, float, float, bool, int c1, int, int,
                                           int) override
    {
        structureType = type;
        structureValue1 = v1;
        colour1 = c1;
        ++structureCalls;
    }
    int stops = 0, updates = 0, filmType = -1, structureType = -1, colour1 = 0, structureCalls = 0;
    float colour = -1.0f, saturation = -1.0f, structureValue1 = -1.0f;
};

class FakeHost : public IPostProcessingDockHost
{
public:
    void updateCurrentPostProcessing() override { ++runs; }
    // The fixture gives the folder a trailing slash, since file names such as "optimizer.ini" are
    // appended to it directly.
    QString userDataFolder() const override { return folder; }
    int runs = 0;
    QString folder;
};

// Works as a real store for stencils, so a test can put one in, save, load and compare. Resetting
// empties it, which is how stencils from an earlier load disappear.
class FakePainters : public IPPPainters
{
public:
    bool ShowStencilPainter(std::uint16_t *, int, int) override { return false; }
    void ResetStencilPainter() override { stencils.clear(); }
    bool ShowSelectivePainter(int) override { return false; }
    void ClearSelectivePainter() override {}
    int GetStencilCount() const override { return int(stencils.size()); }
    SPPStencil GetStencil(int j) const override { return stencils.value(j); }
    void SetStencil(int i, const SPPStencil &st) override
    {
        // An index outside 0 to kMaxStencils - 1 is ignored. Writing past the end grows the list,
        // and any gap is filled with default stencils.
        if (i >= 0 && i < kMaxStencils) {
            if (i >= stencils.size())
                stencils.resize(i + 1);
            stencils[i] = st;
        }
    }
    QList<SPPStencil> stencils;
};

// Apart from plain entries the file holds a separator, an entry with a foreign token, one with
// version 201 and two without any version. FilmTypesFromTheFile shows which of them reach the
// list.
const char *const kFilmFile =
    "<filmtypes>\n"
    " <operator visible=\"VrdnFilm01\" version=\"1\" name=\"Neutral\" grainstrength=\"0.15\"/>\n"
    " <operator visible=\"VrdnFilm01\" version=\"1\" name=\"Separator\"/>\n"
    " <operator visible=\"VrdnFilm01\" version=\"1\" name=\"Slide\" grainstrength=\"0.4\" contrast=\"0.7\"/>\n"
    " <operator visible=\"other token\" version=\"1\" name=\"Hidden\"/>\n"
    " <operator visible=\"VrdnFilm01\" version=\"201\" name=\"Future\"/>\n"
    " <operator visible=\"VrdnFilm01\" name=\"Grainy\" grainstrength=\"0.7\"/>\n"
    " <operator visible=\"VrdnFilm01\" name=\"Mono\" grainstrength=\"0.1\" saturation=\"0\"/>\n"
    "</filmtypes>\n";

class HiddenGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        MP_UI_SetFilmTypPrePost(1); // the engine's start value: after the operators
        GUI::SetStyleResolver(TestSupport::PlainStyle);
        m_previous = QDir::currentPath();
        QDir(m_program.path()).mkpath(QStringLiteral("settings"));
        // This is the file name of the image edition. The fixture does not set the edition flag,
        // so it relies on the flag being 0.
        QFile file(m_program.filePath(QStringLiteral("settings/filmtypes_verdane.xml")));
        file.open(QIODevice::WriteOnly);
        file.write(kFilmFile);
        // Closed by hand because the dock built below reads the file while this QFile object is
        // still in scope.
        file.close();
        QDir::setCurrent(m_program.path());
        PostProcessingLinks::setPresets(&m_presets);
        HDRPostProcessingDockWidget::SetPainters(&m_painters);
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_boxes;
            if (auto *box = qobject_cast<HDRMessageBox *>(&dialog))
                (m_yes ? box->yesButton() : box->noButton())->click();
            // Accepted is returned for both answers, so the clicked button is what tells yes from
            // no. Tests choose the answer through m_yes.
            return int(QDialog::Accepted);
        });
        m_host.folder = m_program.path() + QStringLiteral("/");
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_pDock->setHost(&m_host);
        // Connecting host and chain asks for no run: ColourFiltersReachTheChains counts exactly
        // one after its first click.
        m_pDock->SetPostProcessing(&m_chain);
    }
    void TearDown() override
    {
        m_pDock.reset();
        PostProcessingLinks::setPresets(nullptr);
        HDRPostProcessingDockWidget::SetPainters(nullptr);
        GUI::SetModalRunner(nullptr);
        GUI::SetStyleResolver(nullptr);
        QDir::setCurrent(m_previous);
        // Tests change both settings, through the pre button and the panorama check box, so they
        // go back to the values later tests expect.
        MP_UI_SetFilmTypPrePost(1);
        MP_UI_SetPanoramaMode(0);
    }
    static void moveTo(HDRSlider *slider, int value)
    {
        // Sets the inner slider and then calls sliderUpdated() by hand to finish the move, after
        // which the dock sees the new value.
        slider->getSlider()->setValue(value);
        slider->sliderUpdated();
    }
    HDRPostProcessingDockWidget &dock() { return *m_pDock; }

    QTemporaryDir m_program;
    QString m_previous;
    FakePresets m_presets;
    FakeHost m_host;
    FakePainters m_painters;
    CPostProcessing m_chain;
    int m_boxes = 0;
    bool m_yes = true;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

TEST_F(HiddenGroups, BuiltHiddenInBothModes)
{
    HDRPostProcessingDockWidget &d = dock();
    for (int mode = 0; mode < 2; ++mode) {
        (mode ? d.m_pExpertModeButton : d.m_pFinishModeButton)->click();
        // The dock is not shown, so isVisibleTo() is used: it is false only if the group, or a
        // parent below the dock, is hidden itself.
        for (QWidget *g : {static_cast<QWidget *>(d.m_pGreyScaleGroupBox), static_cast<QWidget *>(d.m_pFilmTypGroupBox),
                           static_cast<QWidget *>(d.m_pStructureGroupBox), static_cast<QWidget *>(d.m_pOptimizeGroupBox),
                           static_cast<QWidget *>(d.m_pColorTonesGroupBox)})
            EXPECT_FALSE(g->isVisibleTo(&d));
    }
}

TEST_F(HiddenGroups, ColourFiltersReachTheChains)
{
    HDRPostProcessingDockWidget &d = dock();
    EXPECT_FALSE(d.m_pColorFilterResetButton->isEnabled());
    d.m_pColorFilterButtons[1]->click(); // red
    EXPECT_EQ(d.m_pGreyScaleColorSlider->getValue(), 0);
    EXPECT_EQ(d.m_pGreyScaleIntensitySlider->getValue(), 100);
    EXPECT_FLOAT_EQ(m_chain.m_fGreyScaleColor, 0.0f);
    // The intensity slider's 100 reaches the chain and the presets as a saturation of one third,
    // not as 1.
    EXPECT_NEAR(m_chain.m_fGreyScaleSaturation, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(m_presets.saturation, 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(d.m_pColorFilterResetButton->isEnabled());
    // One click changes the colour, the saturation and both receivers, yet asks for a single run.
    EXPECT_EQ(m_host.runs, 1);
    d.m_pColorFilterButtons[2]->click(); // orange
    // The colour is a hue as a fraction of the full circle: orange at 30 of 360 degrees gives
    // 1/12. The neutral value is therefore 0.5 and not 0, which would be red.
    EXPECT_NEAR(m_chain.m_fGreyScaleColor, 1.0f / 12.0f, 1e-6f);
    d.m_pColorFilterResetButton->click();
    EXPECT_FLOAT_EQ(m_presets.colour, 0.5f);
    EXPECT_FALSE(d.m_pColorFilterResetButton->isEnabled());
}

TEST_F(HiddenGroups, FilmTypesFromTheFile)
{
    HDRPostProcessingDockWidget &d = dock();
    // Neutral, a separator, Slide, Grainy, Mono: the wrong token and version 201 are left out.
    EXPECT_EQ(d.FilmTypeCount(), 4);
    ASSERT_EQ(d.m_pFilmTypComboBox->count(), 5);
    EXPECT_TRUE(d.m_pFilmTypComboBox->itemText(1).isEmpty());
    EXPECT_EQ(d.m_pFilmTypComboBox->itemText(3), QStringLiteral("Grainy"));
    // Combo rows and film types are numbered differently, because the separator takes a row but no
    // type. Row 3 is thus type 2, and the type has to be read from the item data, not from the
    // row.
    EXPECT_EQ(d.m_pFilmTypComboBox->itemData(3).toInt(), 2);

    // Moved away from 1 first, so the check after the selection shows that picking a film type
    // puts the intensity back to full.
    d.m_pFilmTypIntensitySlider->setValueRel(0.3f);
    d.m_pFilmTypComboBox->setCurrentIndex(3);
    EXPECT_FLOAT_EQ(d.m_pFilmTypIntensitySlider->getValueRel(), 1.0f);
    EXPECT_FLOAT_EQ(d.m_pFilmTypGrainingSlider->getValueRel(), 0.7f);
    EXPECT_TRUE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(m_chain.m_iFilmType, 2);
    EXPECT_EQ(m_presets.filmType, 2);
    int f = -1;
    float intensity = 0, graining = 0, row[25] = {};
    d.GetFilmTypeSelection(&f, &intensity, &graining);
    EXPECT_EQ(f, 2);
    // The index is the film type, not the combo row, so 1 is "Slide". With four types the valid
    // indices are 0 to 3, and 4 is refused.
    ASSERT_TRUE(d.GetFilmTypeRow(1, row));
    EXPECT_FLOAT_EQ(row[2], 0.7f); // contrast of "Slide"
    EXPECT_FALSE(d.GetFilmTypeRow(4, row));

    // Switching to "post" with film type 0 runs nothing.
    d.m_pFilmTypResetButton->click();
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    // Counted after the reset, so that a run asked for by the reset itself does not matter. The
    // engine setting still changes on the click below; just the run is left out.
    const int runs = m_host.runs;
    d.m_pFilmTypPreButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_EQ(m_host.runs, runs);
}

TEST_F(HiddenGroups, ColourTonesAndOptimiserOnlyAskForARun)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pColorTonesButtons[1]->click();
    EXPECT_EQ(d.m_pColorTonesIntensitySlider->getValue(), 75);
    EXPECT_EQ(d.m_pColorTonesSaturationSlider->getValue(), 75);
    EXPECT_EQ(d.m_pColorTonesHueSlider->getValue(), 222);
    EXPECT_TRUE(d.m_pColorTonesResetButton->isEnabled());
    // Asked relative to the group, because the group itself is hidden in the dock. The hue slider
    // appears once a tone is chosen and goes away on reset.
    EXPECT_TRUE(d.m_pColorTonesHueSlider->isVisibleTo(d.m_pColorTonesGroupBox));
    float r = 0, g = 0, b = 0;
    d.GetColorToneRGB(r, g, b);
    EXPECT_GT(b, r);
    d.m_pColorTonesResetButton->click();
    EXPECT_FALSE(d.m_pColorTonesHueSlider->isVisibleTo(d.m_pColorTonesGroupBox));
    EXPECT_EQ(d.m_pColorTonesHueSlider->getValue(), 0);
    d.GetColorToneRGB(r, g, b);
    EXPECT_FLOAT_EQ(r, 1.0f); // hue 0 is red, as 360 is

    moveTo(d.m_pOptimizeSliders[1], 70);
    // 50 is the neutral position: 70 gives (70 - 50) / 100 = 0.2. Switching the button off makes
    // the trend 0 while the slider keeps its 70, so the setting is not lost.
    EXPECT_NEAR(d.OptimizerTrend(1), 0.2f, 1e-6f);
    d.m_pOptimizeButtons[1]->click();
    EXPECT_FLOAT_EQ(d.OptimizerTrend(1), 0.0f);
    EXPECT_EQ(d.m_pOptimizeSliders[1]->getValue(), 70);
    // Four actions so far, four runs: the tone button, its reset, the slider move and the
    // optimiser button.
    EXPECT_EQ(m_host.runs, 4);

    // The reset asks, deletes "optimizer.ini" and puts the sliders back to 50 %.
    QFile ini(m_host.folder + QStringLiteral("optimizer.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.close();
    m_yes = false;
    d.optimizeResetButtonClicked();
    EXPECT_TRUE(ini.exists());
    m_yes = true;
    d.optimizeResetButtonClicked();
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(d.m_pOptimizeSliders[1]->getValue(), 50);
    // With both arguments at 0.5 the light stop sits at 0.5, and the dark stops 0.001 to either
    // side make it a thin mark.
    EXPECT_EQ(HDRPostProcessingDockWidget::BuildOptimizerGradient(0.5f, 0.5f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
                             "stop:1 #5f5f5f"));
}

TEST_F(HiddenGroups, StructureWeightsPerType)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pStructureTypButtons[1]->click();
    EXPECT_EQ(d.GetStructureDetectionTyp(), 1);
    EXPECT_EQ(m_presets.structureType, 1);
    EXPECT_EQ(m_presets.colour1, 0x1FDF1F);
    // Weights belong to a type. They are set under type 1 as 20, 40, 60 and 80, type 2 then shows
    // its own untouched values of 1, and going back to type 1 has to bring the four weights back.
    const float weights[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int k = 0; k < 4; ++k)
        moveTo(d.m_pStructureValueSlider[std::size_t(k)], int(weights[k] * 100));
    d.m_pStructureTypButtons[2]->click();
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(d.m_pStructureValueSlider[std::size_t(k)]->getValueRel(), 1.0f);
    d.m_pStructureTypButtons[1]->click();
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(d.m_pStructureValueSlider[std::size_t(k)]->getValueRel(), weights[k], 1e-6f);

    d.m_pStructureTypButtons[8]->click();
    EXPECT_FALSE(d.m_pStructureValueSlider[3]->isVisibleTo(d.m_pStructureGroupBox));
    EXPECT_TRUE(d.m_pStructureValueSlider[2]->isVisibleTo(d.m_pStructureGroupBox));
    // The project keys number the types up to 10, so 11 is out of range: no button stays checked
    // and the type reads as 0.
    d.SetStructureDetectionTyp(11);
    for (QPushButton *b : d.m_pStructureTypButtons)
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(d.GetStructureDetectionTyp(), 0);
}

TEST_F(HiddenGroups, ProjectKeysAndTheirReading)
{
    HDRPostProcessingDockWidget &d = dock();
    QTemporaryDir dir;
    d.m_pPanoramaModeCheckBox->setChecked(true);
    d.m_pColorFilterButtons[1]->click();
    d.m_pFilmTypComboBox->setCurrentIndex(4); // "Mono", film type 3
    SPPStencil moved;
    moved.dSrcX = 0.25;
    moved.fRadius = 0.05f;
    // Goes into the fake directly, as if it had been painted. SaveProject has to fetch it from
    // there, and the load has to hand it back.
    m_painters.SetStencil(0, moved);
    {
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        d.SaveProject(&project, dir.path());
    }
    QSettings saved(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    EXPECT_TRUE(saved.value(QStringLiteral("PostProcessingDock/ParnoramaMode")).toBool());
    // The project stores the combo row, 4, not the film type, 3. A film type file with rows added
    // or removed before it would make the same number mean another film.
    EXPECT_EQ(saved.value(QStringLiteral("PostProcessingDock/FilmTyp")).toInt(), 4);
    EXPECT_EQ(saved.value(QStringLiteral("PostProcessingDock/StencilAmount")).toInt(), 1);
    EXPECT_NEAR(saved.value(QStringLiteral("PostProcessingDock/Stencil0/srcx")).toDouble(), 0.25, 1e-9);
    EXPECT_TRUE(saved.contains(QStringLiteral("PostProcessingDock/StructureDetectionRecoverTyp10/Value4")));
    EXPECT_TRUE(saved.contains(QStringLiteral("PostProcessingDock/OptimizerSharpenTrend")));

    // Switched off first, so the checked box afterwards can only come from the load.
    d.m_pPanoramaModeCheckBox->setChecked(false);
    d.LoadProject(&saved, dir.path());
    EXPECT_TRUE(d.m_pPanoramaModeCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(d.m_pGreyScaleColorSlider->getValue(), 0);
    // What a project stores it gets back: the film type with its own graining.
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 4) << "the film type reopens as saved";
    EXPECT_FLOAT_EQ(d.m_pFilmTypGrainingSlider->getValueRel(), 0.1f) << "Mono's graining";
    EXPECT_EQ(m_presets.filmType, 3);
    ASSERT_EQ(m_painters.stencils.size(), 1);
    EXPECT_FLOAT_EQ(m_painters.stencils[0].fRadius, 0.05f);

    // Two stencils without sub-keys are two default stencils; a huge count is held to 200.
    QSettings bare(dir.filePath(QStringLiteral("bare.ini")), QSettings::IniFormat);
    bare.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), 2);
    d.LoadProject(&bare, dir.path());
    // The stencil restored by the previous load is replaced, not added to: the count is 2, and
    // neither entry keeps the radius of 0.05.
    ASSERT_EQ(m_painters.stencils.size(), 2);
    EXPECT_DOUBLE_EQ(m_painters.stencils[1].dDstX, 0.5);
    EXPECT_FLOAT_EQ(m_painters.stencils[1].fRadius, 0.025f);
    EXPECT_TRUE(m_painters.stencils[1].bFindBestMatch);
    EXPECT_FALSE(d.m_CategoryButtons[1]->isChecked()) << "a missing enhance key switches the category off";
    EXPECT_TRUE(d.m_CategoryButtons[7]->isChecked()) << "a missing mask key keeps it";
    bare.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), 1000000);
    d.LoadProject(&bare, dir.path());
    EXPECT_EQ(m_painters.stencils.size(), 200);
    // A negative count loads no stencil, yet the 200 from the previous load still have to go, so
    // the painters are emptied whatever the count says.
    bare.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), -5);
    d.LoadProject(&bare, dir.path());
    EXPECT_TRUE(m_painters.stencils.isEmpty());
}

} // namespace hidden_groups_test
