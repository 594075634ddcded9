// The post-processing dock in each edition: the edition policy on its own,
// then the video edition's dock (a preset's chain that can be switched and
// tuned but not edited, no painters) and the project keys of both editions,
// every one of which a load must read back.
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRDialogBases.h"
#include "gui/HDRSlider.h"
#include "tests/docks/postprocessing/StdoutCapture.h"
#include "tests/common/TestStyle.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "docks/postprocessing/CPPDockEdition.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dock_edition_test {

using E = CPPDockEdition;

TEST(DockEdition, SectionsByEditionAndMode)
{
    struct Case {
        E::ESection section;
        bool expert;
        int entries;
        bool image, video;
    };
    // A row holds the arguments of one IsSectionVisible call and the answer expected from each
    // edition. The entry count matters as much as the mode: eParameterPages in expert mode is
    // hidden in both editions with 0 entries and shown in both with 1, while eChosenFilters shows
    // in expert mode even when empty.
    const Case cases[] = {
        {E::eToneMappingCatalogue, true, 0, true, false},
        {E::ePostProcessCatalogue, true, 3, true, false},
        {E::ePostProcessCatalogue, false, 3, false, false},
        {E::eChosenFilters, true, 0, true, true},
        {E::eChosenFilters, false, 2, false, false},
        {E::eParameterPages, true, 0, false, false},
        {E::eParameterPages, true, 1, true, true},
        {E::eParameterPages, false, 1, false, false},
        {E::eStencil, false, 0, true, false},
        {E::eStencil, true, 0, false, false},
        {E::eLocalAdjustments, false, 0, true, false},
        {E::eLUTArea, false, 0, true, true},
        {E::eLUTArea, true, 0, false, false},
        {E::eWebAnimation, false, 0, false, false},
        {E::eAssistants, true, 0, false, false},
    };
    for (const Case &c : cases) {
        // Both editions get the same arguments, and the streamed section and mode identify the row
        // when a check fails, since the loop reports the same source position for all rows.
        EXPECT_EQ(E::Image().IsSectionVisible(c.section, c.expert, c.entries), c.image)
            << c.section << " expert " << c.expert;
        EXPECT_EQ(E::Video().IsSectionVisible(c.section, c.expert, c.entries), c.video)
            << c.section << " expert " << c.expert;
    }
    EXPECT_TRUE(E::Image().CanEditChain());
    EXPECT_FALSE(E::Video().CanEditChain());
    EXPECT_FALSE(E::Video().HasLocalAdjustments());
    EXPECT_FALSE(E::Video().HasCopyToOriginalButton());
    EXPECT_FALSE(E::Video().HasPainters());
    EXPECT_FALSE(E::Video().KeepsCatalogueStates());
    EXPECT_TRUE(E::Image().KeepsCatalogueStates());
    EXPECT_EQ(E::Video().FilmTypeFileName(), QStringLiteral("filmtypes_cinavo.xml"));
    EXPECT_EQ(E::Image().FilmTypeFileName(), QStringLiteral("filmtypes_verdane.xml"));
    // Current() follows a process-wide flag at the time of the call, so one setter call changes
    // its answer. The flag goes back to 0 at the end because tests in the same process that never
    // set it would otherwise run as the video edition.
    MP_UI_SetVideoEdition(1);
    EXPECT_TRUE(E::Current().IsVideo());
    MP_UI_SetVideoEdition(0);
    EXPECT_FALSE(E::Current().IsVideo());
}

// StackMenu takes the row under the cursor (-1 for free space), the number of entries and whether
// the entry is checked. It returns plain action values, so the menus can be compared without
// opening one.
TEST(DockEdition, StackMenusNeverOfferEditingInTheVideoEdition)
{
    using V = QVector<E::EStackAction>;
    const E::EStackAction sep = E::eSeparator;
    // On a checked entry, on an unchecked one, on free space.
    EXPECT_EQ(E::Video().StackMenu(0, 3, true),
              (V{E::eDeactivate, sep, E::eAllActivate, E::eAllToggle, E::eAllSingle, E::eAllDeactivate, sep, E::eReset}));
    EXPECT_EQ(E::Video().StackMenu(1, 3, false).first(), E::eActivate);
    // The comparison is exact, separators included: on free space the video menu ends in a
    // separator with nothing after it.
    EXPECT_EQ(E::Video().StackMenu(-1, 3, false), (V{E::eAllActivate, E::eAllDeactivate, sep}));
    // The exact lists cover only some rows. This sweep takes free space and rows 0 to 2 of three
    // entries and looks for the five actions that would copy, move or remove one.
    for (int row = -1; row < 3; ++row)
        for (E::EStackAction a : E::Video().StackMenu(row, 3, true))
            EXPECT_TRUE(a != E::eCopy && a != E::eToTop && a != E::eToBottom && a != E::eRemove && a != E::eRemoveAll)
                << row;
    // The image edition moves entries only where they can go.
    EXPECT_EQ(E::Image().StackMenu(0, 1, true),
              (V{E::eDeactivate, sep, E::eAllActivate, E::eAllToggle, E::eAllSingle, E::eAllDeactivate, sep, E::eCopy,
                 E::eReset, sep, E::eRemove, E::eRemoveAll}));
    // Row 1 of three has a neighbour on both sides, so both moves are offered. The single entry
    // tested before it, row 0 of 1, gets neither.
    EXPECT_TRUE(E::Image().StackMenu(1, 3, true).contains(E::eToTop));
    EXPECT_TRUE(E::Image().StackMenu(1, 3, true).contains(E::eToBottom));
    EXPECT_EQ(E::Image().StackMenu(-1, 3, true), (V{E::eAllActivate, E::eAllDeactivate, sep, E::eRemoveAll}));
}

TEST(DockEdition, ProjectKeysLeaveOutThePaintersInTheVideoEdition)
{
    // The argument is the number of scratch correction stencils. The video edition is asked for
    // three on purpose: none of them may add a key.
    const QStringList video = E::Video().ProjectKeys(3);
    const QStringList image = E::Image().ProjectKeys(2);
    for (const QString &k : video)
        EXPECT_FALSE(k.startsWith(QStringLiteral("Stencil")) || k == QStringLiteral("SelectivePainterActive"))
            << k.toStdString();
    // For two stencils the image edition has 17 keys more than the video edition: three that do
    // not depend on the number of stencils, and seven for each stencil.
    EXPECT_EQ(image.size() - video.size(), 3 + 2 * 7);
    // The position is checked as well as the presence. If StencilAmount were missing, indexOf
    // would give -1, which can't equal the right side, because that is at least 0.
    EXPECT_EQ(image.indexOf(QStringLiteral("StencilAmount")), image.indexOf(QStringLiteral("OptimizerSharpenTrend")) + 1);
    EXPECT_EQ(image.indexOf(QStringLiteral("RadarActualX")), image.indexOf(QStringLiteral("SelectivePainterActive")) + 1);
    // Eleven recover groups of four values.
    EXPECT_EQ(video.filter(QStringLiteral("StructureDetectionRecoverTyp")).size(), 44);
    // removeDuplicates() changes the list it is called on and returns how many entries it dropped,
    // so it works on a copy and 0 means that no key is listed twice.
    QStringList unique = video;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

// ---- the dock -------------------------------------------------------------------------------------

class FakeHost : public IPostProcessingDockHost
{
public:
    void updateCurrentPostProcessing() override { ++runs; }
    void logUsageAction(const QString &key) override { actions.append(key); }
    // Keeps the key and drops the open state. ConstructionLeavesOutTheLocalAdjustments compares
    // this list to learn which sections the dock stores.
    void storeCollapsibleState(const QString &key, bool) override { stored.append(key); }
    int runs = 0;
    QStringList actions;
    QStringList stored;
};

// Counts the calls that would change stencils instead of carrying them out, so a test can show
// that the video dock leaves the painters alone even though they are installed.
class FakePainters : public IPPPainters
{
public:
    bool ShowStencilPainter(std::uint16_t *, int, int) override { return false; }
    void ResetStencilPainter() override { ++resets; }
    bool ShowSelectivePainter(int) override { return false; }
    void ClearSelectivePainter() override {}
    // The fixed count of two has to agree with the 2 that EveryStoredKeyIsReadBack passes to
    // ProjectKeys for the image edition. Changing one without the other makes the key sets differ.
    int GetStencilCount() const override { return 2; }
    SPPStencil GetStencil(int) const override { return SPPStencil(); }
    void SetStencil(int, const SPPStencil &) override { ++sets; }
    int resets = 0, sets = 0;
};

// All three operators end up in the combo box, including the last one, which has no version
// attribute. Index 2, picked in EveryStoredKeyIsReadBack, is therefore "Grainy".
const char *const kFilmFile = "<filmtypes>\n"
                              " <operator visible=\"VrdnFilm01\" version=\"1\" name=\"Neutral\" grainstrength=\"0.15\"/>\n"
                              " <operator visible=\"VrdnFilm01\" version=\"1\" name=\"Slide\" grainstrength=\"0.4\"/>\n"
                              " <operator visible=\"VrdnFilm01\" name=\"Grainy\" grainstrength=\"0.7\"/>\n"
                              "</filmtypes>\n";

// Gives each test a temporary program folder as current directory, fakes for host and painters,
// and the video edition switched on. The dock is not built here: a test calls build() itself, so
// it can first start a capture or change the film type file.
class VideoDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        MP_UI_SetVideoEdition(1);
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetStencilActive(0);
        GUI::SetStyleResolver(TestSupport::PlainStyle);
        m_previous = QDir::currentPath();
        // The folder has to exist before writeFilmFile runs, because QFile::open creates a file
        // but not its parent directories.
        QDir(m_program.path()).mkpath(QStringLiteral("settings"));
        writeFilmFile(QStringLiteral("filmtypes_cinavo.xml"), kFilmFile);
        QDir::setCurrent(m_program.path());
        HDRPostProcessingDockWidget::SetPainters(&m_painters);
        // Stands in for running a dialog, so no test waits for input. It counts the dialogs and
        // answers message boxes with yes. A removal question that did appear would thus both raise
        // m_questions and be confirmed.
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_questions;
            if (auto *box = qobject_cast<HDRMessageBox *>(&dialog))
                box->yesButton()->click();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The dock goes first, while the painters, the style resolver and the other hooks it may
        // use are still installed. The hooks and engine flags are process-wide and would otherwise
        // carry over into the next test.
        m_pDock.reset();
        HDRPostProcessingDockWidget::SetPainters(nullptr);
        GUI::SetModalRunner(nullptr);
        GUI::SetStyleResolver(nullptr);
        PostProcessLists::SetMenuRunner(nullptr);
        // Leaves the temporary folder before m_program deletes it in its destructor. Some
        // platforms refuse to remove a directory that is still the current one.
        QDir::setCurrent(m_previous);
        MP_UI_SetVideoEdition(0);
        MP_UI_SetStencilActive(0);
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetTonemappingMultiple(0);
    }
    void writeFilmFile(const QString &name, const QByteArray &text)
    {
        QFile file(m_program.filePath(QStringLiteral("settings/") + name));
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with the
        // failure recorded. The file is closed, and its text written out, when the QFile goes out
        // of scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    HDRPostProcessingDockWidget &build()
    {
        // The new dock is fully constructed before the assignment destroys the old one. A
        // reference returned by an earlier build() is invalid from then on.
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_pDock->setHost(&m_host);
        return *m_pDock;
    }
    // A preset's chain of two operators, shown in the dock.
    void showChain(HDRPostProcessingDockWidget &dock)
    {
        // Appends to the fixture's m_chain, which the dock then holds by pointer, so tests can
        // read the dock's changes there. A second call in one test would make the chain four
        // operators long.
        for (int i : {1, 2})
            m_chain.m_Operators.append(dock.Template(i));
        dock.SetPostProcessing(&m_chain);
    }

    QTemporaryDir m_program;
    QString m_previous;
    FakeHost m_host;
    FakePainters m_painters;
    CPostProcessing m_chain;
    int m_questions = 0;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

TEST_F(VideoDock, ConstructionLeavesOutTheLocalAdjustments)
{
    // The capture has to start before build(), since the timing lines it looks for are printed
    // while the dock is constructed.
    TestSupport::StdoutCapture capture;
    HDRPostProcessingDockWidget &dock = build();
    const QByteArray out = capture.Text();
    EXPECT_FALSE(out.contains(" ms - InitializeSelectivePainter"));
    const int tones = out.indexOf(" ms - InitializeColorTones\n");
    const int lut = out.indexOf(" ms - InitializeLUTArea\n");
    ASSERT_GE(tones, 0);
    ASSERT_GT(lut, tones);
    // Both counts run to the end of the output, so their difference is the number of line ends
    // from the colour tones line up to the LUT line. Exactly 1 means they are neighbours; one line
    // in between would make it 2.
    EXPECT_EQ(out.mid(tones).count('\n'), out.mid(lut).count('\n') + 1) << "the LUT area's line comes right next";
    // These three members stay null in the video edition. Dock code shared by both editions has to
    // test them before use.
    EXPECT_EQ(dock.m_pSelectivePainterGroup, nullptr);
    EXPECT_EQ(dock.selectivePainterActiveButton, nullptr);
    EXPECT_EQ(dock.m_pCopyToOriginalButton, nullptr);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_FALSE(dock.m_pStackList->dragEnabled());
    EXPECT_EQ(dock.m_pStackList->dragDropMode(), QAbstractItemView::NoDragDrop);
    // Of the sections' open states only the magnifier's is kept.
    dock.StoreCollapsibleStates();
    EXPECT_EQ(m_host.stored, QStringList{QStringLiteral("PostProcessingDock/Radar")});
}

TEST_F(VideoDock, ThePresetsChainCanBeSwitchedButNotEdited)
{
    HDRPostProcessingDockWidget &dock = build();
    showChain(dock);
    ASSERT_EQ(dock.m_pStackList->count(), 2);
    const QString first = dock.m_pStackList->item(0)->text();

    // The three edit functions are called directly, past any menu or button, to show that the
    // refusal sits in the functions themselves. Adding and copying report it by returning null.
    EXPECT_EQ(dock.addNewOperator(dock.CatalogueItem(3)), nullptr);
    EXPECT_EQ(dock.copyOperator(dock.m_pStackList->item(0)), nullptr);
    dock.removeOperator(dock.m_pStackList->item(0));
    // A double click on an entry asks nothing and removes nothing.
    dock.m_pExpertModeButton->setChecked(true);
    // setChecked() does not emit clicked(), so SetupDockWidgetByMode() is called by hand to apply
    // the expert mode. The dock is then shown, because the later isVisible() checks are false for
    // children of a hidden window.
    dock.m_pFinishModeButton->setChecked(false);
    dock.SetupDockWidgetByMode();
    dock.show();
    const QRect at = dock.m_pStackList->visualItemRect(dock.m_pStackList->item(0));
    // The click goes to the viewport because an item view receives its mouse events there, and
    // visualItemRect() is in viewport coordinates.
    QTest::mouseDClick(dock.m_pStackList->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    EXPECT_EQ(m_questions, 0);
    EXPECT_EQ(dock.m_pStackList->count(), 2);
    EXPECT_EQ(m_chain.m_Operators.size(), 2);
    EXPECT_EQ(dock.m_pStackList->item(0)->text(), first);
    EXPECT_FALSE(m_host.actions.contains(QStringLiteral("0702_AddNewEffect")));
    EXPECT_FALSE(m_host.actions.contains(QStringLiteral("0705_CopyEffect")));

    // Switching an operator off still reaches the chain.
    dock.m_pStackList->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_chain.m_Operators.at(1).m_bActive);

    // Handing the result back switches every operator off and leaves the
    // (never offered) scratch correction alone.
    ASSERT_TRUE(dock.m_pStencilActiveButton->isChecked());
    dock.copyToOriginalClicked();
    EXPECT_TRUE(m_host.actions.contains(QStringLiteral("0117_CopyResultToSource")));
    // Row 1 was unchecked a few steps earlier, so row 0 is the one that shows the switching off.
    EXPECT_EQ(dock.m_pStackList->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(m_painters.resets, 0);

    // The expert mode shows the chain and its pages, never the catalogues.
    EXPECT_TRUE(dock.m_pChoosenFilterGroup->isVisible());
    EXPECT_TRUE(dock.m_pPageStack->isVisible());
    EXPECT_FALSE(dock.m_pToneMappingCollapsible->isVisible());
    EXPECT_FALSE(dock.m_pPostProcessCollapsible->isVisible());
    EXPECT_FALSE(dock.m_pLUTGroupBox->isVisible());
    // The finish mode shows the LUT area and never the scratch correction.
    dock.finishModeButtonClicked();
    EXPECT_TRUE(dock.m_pLUTGroupBox->isVisible());
    EXPECT_FALSE(dock.m_pStencilGroup->isVisible());
    EXPECT_FALSE(dock.m_pChoosenFilterGroup->isVisible());
}

TEST_F(VideoDock, ProjectsCarryNoPainterKeysAndTheFinishModeWins)
{
    HDRPostProcessingDockWidget &dock = build();
    QTemporaryDir dir;
    {
        // The inner scope ends the QSettings object, whose destructor writes pending changes to
        // the file, before the file is opened again for reading.
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        dock.SaveProject(&project, dir.path());
    }
    QSettings saved(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    for (const QString &k : saved.allKeys())
        EXPECT_FALSE(k.contains(QStringLiteral("Stencil")) || k.contains(QStringLiteral("SelectivePainter")))
            << k.toStdString();

    // Painter keys written into a video project by hand change nothing.
    const bool toggle = dock.m_pStencilActiveButton->isChecked();
    MP_UI_SetStencilActive(1);
    QSettings foreign(dir.filePath(QStringLiteral("foreign.ini")), QSettings::IniFormat);
    // Stores the opposite of the button's state, so a load that did read the key would flip the
    // button and fail the check below.
    foreign.setValue(QStringLiteral("PostProcessingDock/StencilActive"), !toggle);
    foreign.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), 3);
    foreign.setValue(QStringLiteral("PostProcessingDock/SelectivePainterActive"), true);
    foreign.setValue(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked"), true);
    foreign.setValue(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked"), true);
    dock.LoadProject(&foreign, dir.path());
    EXPECT_EQ(dock.m_pStencilActiveButton->isChecked(), toggle);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(m_painters.resets + m_painters.sets, 0);
    // Both modes stored: the finish mode's groups are the ones shown.
    EXPECT_TRUE(dock.m_pLUTGroupBox->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pChoosenFilterGroup->isVisibleTo(&dock));
}

TEST_F(VideoDock, OnlyTheVideoEditionsFilmTypeFileIsRead)
{
    HDRPostProcessingDockWidget &withFile = build();
    EXPECT_EQ(withFile.m_pFilmTypComboBox->count(), 3);

    // The image edition's file beside it is not read.
    QFile::remove(m_program.filePath(QStringLiteral("settings/filmtypes_cinavo.xml")));
    writeFilmFile(QStringLiteral("filmtypes_verdane.xml"), kFilmFile);
    // This build() destroys the dock behind withFile. A count of 0 also shows that a missing film
    // type file leaves an empty list.
    EXPECT_EQ(build().m_pFilmTypComboBox->count(), 0);

    // A malformed file is reported and leaves the list empty.
    writeFilmFile(QStringLiteral("filmtypes_cinavo.xml"), "<filmtypes><operator name=\"x\"");
    TestSupport::StdoutCapture capture;
    EXPECT_EQ(build().m_pFilmTypComboBox->count(), 0);
    // The message names filmtypes.xml although the file on disk carries the edition's own name.
    EXPECT_TRUE(capture.Text().contains("ERROR in filmtypes.xml: ")) << capture.Text().constData();
}

// Every key a save writes is read back by a load: a second save of the
// loaded dock writes the same values. Both editions.
TEST_F(VideoDock, EveryStoredKeyIsReadBack)
{
    for (const int video : {1, 0}) {
        MP_UI_SetVideoEdition(video);
        // Each pass needs the file of its own edition. Without it the combo box would be empty and
        // selecting index 2 below would have no effect.
        writeFilmFile(video ? QStringLiteral("filmtypes_cinavo.xml") : QStringLiteral("filmtypes_verdane.xml"),
                      kFilmFile);
        HDRPostProcessingDockWidget &dock = build();
        // Values away from every default.
        dock.m_pRadarCollapsible->SetOpened(!dock.m_pRadarCollapsible->IsOpened());
        dock.m_pToneMappingCollapsible->SetOpened(true);
        dock.m_pPanoramaModeCheckBox->setChecked(true);
        dock.m_pFilmTypComboBox->setCurrentIndex(2);
        dock.m_pFilmTypIntensitySlider->setValueRel(0.4f);
        dock.m_pFilmTypGrainingSlider->setValueRel(0.3f);
        dock.m_pDuskButton->click();
        dock.m_pEdgeProtectSlider->setValueRel(0.7f);
        dock.m_pStructureTypButtons[3]->click();
        dock.m_pStructureValueSlider[1]->setValueRel(0.35f);
        dock.m_pStructureSmoothSlider->setValueRel(0.6f);
        // Called while type 3 is still selected, so the values are taken for that type. Button 5
        // is clicked afterwards, which leaves type 3's weights to be saved and loaded as those of
        // an unselected type.
        dock.structureSliderChanged();
        dock.m_pStructureTypButtons[5]->click();
        dock.m_pOptimizeOpacitySlider->setValueRel(0.45f);
        dock.m_pOptimizeButtons[2]->setChecked(true);
        dock.m_pOptimizeSliders[4]->setValueRel(0.8f);
        dock.optimizeSharpenSliderChanged();
        dock.m_pExpertModeButton->click();
        dock.m_pLUTIntensitySlider->setValueRel(0.25f);

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.ini"));
        const QString second = dir.filePath(QStringLiteral("second.ini"));
        {
            QSettings project(first, QSettings::IniFormat);
            dock.SaveProject(&project, dir.path());
        }
        // The saved keys are exactly the edition's key set.
        QSettings saved(first, QSettings::IniFormat);
        saved.beginGroup(QStringLiteral("PostProcessingDock"));
        QStringList keys = saved.allKeys();
        // beginGroup() removed the prefix from the listed keys. The group has to be closed again
        // before LoadProject gets this same object, because the dock's keys are looked up with the
        // full "PostProcessingDock/" path.
        saved.endGroup();
        QStringList expected = CPPDockEdition::Current().ProjectKeys(video ? 0 : 2);
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected) << "video " << video;

        // From here on the reference dock is invalid, as build() has replaced its object. What was
        // set above now exists only in the saved file.
        HDRPostProcessingDockWidget &loaded = build();
        loaded.LoadProject(&saved, dir.path());
        {
            QSettings project(second, QSettings::IniFormat);
            loaded.SaveProject(&project, dir.path());
        }
        QSettings again(second, QSettings::IniFormat);
        for (const QString &k : saved.allKeys()) {
            const QVariant a = saved.value(k), b = again.value(k);
            bool fa = false, fb = false;
            const double da = a.toDouble(&fa), db = b.toDouble(&fb);
            // An INI file returns text, so values are compared as numbers when both sides parse,
            // with room for float rounding: 0.35 and 0.35000002 count as equal. Anything else,
            // such as true, must match as text. A key missing from the second file reads as an
            // empty string.
            if (fa && fb)
                EXPECT_NEAR(da, db, 1e-4) << k.toStdString() << " video " << video;
            else
                EXPECT_EQ(a.toString(), b.toString()) << k.toStdString() << " video " << video;
        }
        // Removes the dock before the next pass switches the edition flag, so no dock lives
        // through a change of edition.
        m_pDock.reset();
    }
}

} // namespace dock_edition_test
