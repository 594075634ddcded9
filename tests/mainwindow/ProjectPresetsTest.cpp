// A project keeps the chosen preset and its edited chain: saved, reset to the
// start page and opened again, the window shows the same selected tile and
// the post-processing dock the same chain.
#include "tests/mainwindow/PresetFileSupport.h"
#include "tests/mainwindow/ProjectTestSupport.h"

#include "postprocessing/CPostProcessing.h"
#include "gui/GUILineEdit.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

using namespace ProjectTestSupport;
using namespace preset_files;

namespace {

// Drives the main window and its two docks through one cycle: click a preset tile, edit its chain,
// save, reset, open again, compare. SetUp adds a second preset to the settings folder before a
// test body asks for window(), and the tests use it as tile 1. The docks are read through
// m_pWindow, so presets(), expert() and catalogueEntry() need window() to have been called first.
// Chains are compared twice over: as kernel names in order for readable failures, and as raw bytes
// for exact values.
class ProjectPresetsTest : public ProjectWindowTest
{
protected:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_x_bright.ini"), QStringLiteral("Hell"), 0.9f);
    }
    HDRPresetsDockWidget *presets() const { return qobject_cast<HDRPresetsDockWidget *>(m_pWindow->m_pPresetsDockWidget); }
    HDRPostProcessingDockWidget *expert() const
    {
        // qobject_cast gives null when the member holds no dock or one of another class.
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    QListWidgetItem *catalogueEntry(const QString &name) const
    {
        // The match is on the whole text, and the first hit wins if a name is listed twice. An
        // unknown name gives null, which the tests assert on before they pass the entry on.
        const QList<QListWidgetItem *> found = expert()->m_pPostProcessList->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Kernel, activity and every parameter value of each operator.
    static QByteArray chainBytes(const CPostProcessing *chain)
    {
        // Rows go in as their memory image, so a float that differs in its last bit already makes
        // two chains unequal. This needs SParameterRow to stay plain data: a pointer in it would
        // differ between equal chains.
        QByteArray out;
        for (const auto &entry : chain->m_Operators) {
            out += entry.m_strKernel.toUtf8() + (entry.m_bActive ? "+" : "-");
            for (const SParameterRow &row : entry.m_Rows)
                out += QByteArray(reinterpret_cast<const char *>(&row), int(sizeof(row)));
        }
        return out;
    }
    static QByteArray fileBytes(const QString &path)
    {
        // An unreadable file and an empty one both give an empty array, so a caller must check for
        // empty before it takes two equal results as proof.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList kernels(const CPostProcessing *chain)
    {
        // Keeps the chain's order, so a comparison also fails when the same operators come back
        // swapped.
        QStringList out;
        for (const auto &entry : chain->m_Operators)
            out << entry.m_strKernel;
        return out;
    }
};

TEST_F(ProjectPresetsTest, SavedPresetAndChainComeBackAfterAResetAndAnOpen)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    ASSERT_TRUE(w.postProcessingAct->isChecked()) << "an image load ends in the presets stage";
    HDRPresetsDockWidget *dock = presets();
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(dock->GetPresetCount(), 2);

    // The second tile, then an operator added to its chain in the expert dock.
    HDRPresetGroupBox *bright = dock->GetPresetGroupBox(1);
    QTest::mouseClick(bright->GetLabel(), Qt::LeftButton);
    // Window, expert dock and tile must share one chain object, not equal copies. Only then does
    // the operator added through the expert dock land in the tile's chain.
    ASSERT_EQ(w.m_pCurrentPostProcessing, bright->GetPostProcessing());
    ASSERT_EQ(expert()->CurrentChain(), bright->GetPostProcessing());
    QListWidgetItem *aura = catalogueEntry(QStringLiteral("Aura"));
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(expert()->addNewOperator(aura), nullptr);
    // The first kernel comes from the preset file, the second from the added entry, which goes to
    // the end of the chain.
    const QStringList chosen = {QStringLiteral("MP_calcPixelExposureValue"), QStringLiteral("MP_calcPixelGaussAura")};
    ASSERT_EQ(kernels(bright->GetPostProcessing()), chosen);
    EXPECT_TRUE(bright->IsModified());

    // Given without an extension; the path expected below has it appended.
    m_saveAnswer = m_work.path() + QStringLiteral("/Voreinstellung");
    w.saveProjectAs();
    const QString project = m_work.path() + QStringLiteral("/Voreinstellung.verdaneProject");
    ASSERT_EQ(w.m_strProjectPath, project);
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();

    // Back to the start page: the changed chain is read again from its preset
    // file, no tile keeps a picture, and the search is cleared.
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        dock->createOnePreview();
    // Proves that there is a picture to lose; without it the null checks after the reset would
    // pass for tiles that never had one.
    ASSERT_FALSE(bright->GetLabel()->pixmap().isNull());
    dock->SearchLineEdit()->setText(QStringLiteral("Hell"));
    ASSERT_TRUE(w.newProject());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(kernels(bright->GetPostProcessing()), QStringList{QStringLiteral("MP_calcPixelExposureValue")});
    EXPECT_FALSE(bright->IsModified());
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        EXPECT_TRUE(dock->GetPresetGroupBox(i)->GetLabel()->pixmap().isNull()) << i;
    EXPECT_TRUE(dock->SearchLineEdit()->text().isEmpty());

    w.openProject(project);
    // Delivers events still queued by the open before the docks are checked.
    QApplication::processEvents();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.postProcessingAct->isChecked());
    EXPECT_EQ(dock->GetHighlightedPreset(), bright);
    EXPECT_TRUE(bright->m_bCalculated);
    // Only the selected tile is calculated by the open; tile 0 must not be.
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->m_bCalculated);
    EXPECT_TRUE(bright->IsModified());
    EXPECT_EQ(kernels(bright->GetPostProcessing()), chosen);
    EXPECT_EQ(w.m_pCurrentPostProcessing, bright->GetPostProcessing());
    EXPECT_EQ(expert()->CurrentChain(), bright->GetPostProcessing());
    EXPECT_EQ(expert()->m_pStackList->count(), 2);
}

// Saved, opened and saved again: the tile's side file in the data folder is
// the same byte for byte, and its chain comes back value for value each time.
TEST_F(ProjectPresetsTest, ARoundTripKeepsTheChainAndTheTilesSideFile)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    HDRPresetsDockWidget *dock = presets();
    ASSERT_NE(dock, nullptr);
    HDRPresetGroupBox *bright = dock->GetPresetGroupBox(1);
    QTest::mouseClick(bright->GetLabel(), Qt::LeftButton);
    QListWidgetItem *aura = catalogueEntry(QStringLiteral("Aura"));
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(expert()->addNewOperator(aura), nullptr);
    // 0.375 is 3/8 and exact in a float, so no rounding can excuse a difference later. Both edits
    // go straight into the chain, and the second turns the aura's mark in chainBytes from "+" to
    // "-".
    bright->GetPostProcessing()->m_Operators[0].m_Rows[0].pfValues[0] = 0.375f;
    bright->GetPostProcessing()->m_Operators[1].m_bActive = false;
    const QByteArray chain = chainBytes(bright->GetPostProcessing());

    m_saveAnswer = m_work.path() + QStringLiteral("/Runde.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    const QString side = m_work.path() + QStringLiteral("/Runde.verdanedata/") + bright->GetFileName();
    const QByteArray first = fileBytes(side);
    // Without this, a missing side file would equal another missing one in the loop below.
    ASSERT_FALSE(first.isEmpty());
    // Only the changed tile has a side file.
    EXPECT_FALSE(QFileInfo::exists(m_work.path() + QStringLiteral("/Runde.verdanedata/")
                                   + dock->GetPresetGroupBox(0)->GetFileName()));

    // The second round starts from a file written out of an already reopened chain, so a loss that
    // appears only on rewriting shows too. Each round compares with the first save, not with the
    // round before.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(w.newProject());
        ASSERT_EQ(w.m_pExposureSeries, nullptr);
        // The reset has to drop the edits, or the equality after the open would hold without
        // anything being loaded.
        EXPECT_NE(chainBytes(bright->GetPostProcessing()), chain);
        w.openProject(m_saveAnswer);
        QApplication::processEvents();
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        EXPECT_EQ(chainBytes(bright->GetPostProcessing()), chain);
        EXPECT_EQ(expert()->CurrentChain(), bright->GetPostProcessing());
        w.setProjectModified(true);
        w.saveProject();
        ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
        EXPECT_EQ(fileBytes(side), first);
    }
}

} // namespace
