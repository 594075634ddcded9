// The RAW development dialog on its own: its defaults, "rawdev.ini" with good
// and bad contents, the queries, the white-balance picker, the reactions and
// the snapshot the load threads read.
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CImageFile.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRSlider.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_limits.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

#include <QAtomicInt>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {
namespace rawdev_test {

// Looks the path up on each call, because the folder depends on the edition that is set at that
// moment.
QString iniPath() { return HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev")); }

// Base of the dialog tests. Each one starts with reset engine settings and without a stored file;
// changes a dialog makes to process-wide state are taken back in TearDown, so the tests do not
// depend on their order.
class RawDevelopmentWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        QDir().mkpath(CApplicationSettings::UserDataFolder());
        removeIni();
        // Replaces the running of modal boxes, which would otherwise wait for a user. A box is
        // counted and rejected at once, so a test can check how many appeared. The lambda refers
        // to the fixture and must be removed before it dies.
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_iBoxes;
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        GUI::SetModalRunner({});
        removeIni();
        // The reader and the two image file options are static and outlive a dialog, so they are
        // reset here for the tests that follow.
        SetExposureDevelopSettingsReader({});
        CImageFile::SetAutoRotate(false);
        CImageFile::SetCameraDisplayMatch(true);
    }
    static void removeIni()
    {
        // One test puts a directory at the file's path, and QFile::remove cannot delete a
        // directory, so both cases are handled.
        QFileInfo info(iniPath());
        if (info.isDir())
            QDir(iniPath()).removeRecursively();
        else
            QFile::remove(iniPath());
    }
    // Writes the bytes as given, without adding a section header. The file is closed on return, so
    // a dialog built next reads the complete text.
    static void writeIni(const QByteArray &text)
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    int m_iBoxes = 0;
};

// The state a fresh dialog shows with no file and with only defaults.
void expectDefaults(const HDRRAWDevelopmentWindow &w)
{
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0);
    // Index and text are both checked: the index is what the file and the snapshot carry, and a
    // reordered list would silently give it another meaning.
    EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w.m_pScaleComboBox->currentText(), QStringLiteral("O-Spline"));
    EXPECT_FALSE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pColorspaceComboBox->currentText(), QStringLiteral("Colorspace Adobe RGB"));
    EXPECT_FALSE(w.m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), 0);
    // -1 stands for automatic white balance; it is not a temperature.
    EXPECT_EQ(w.whiteBalanceTemperature(), -1.0f);
    EXPECT_TRUE(w.m_pRAWNormalizeCheckBox->isChecked());
    EXPECT_TRUE(w.m_pRAWOptimizeCheckBox->isChecked());
    EXPECT_FALSE(w.m_pOrientationCheckBox->isChecked());
    EXPECT_TRUE(w.m_pRAWjpgprvlumCheckBox->isChecked());
    EXPECT_FALSE(w.m_pShowAgainCheckBox->isChecked());
    EXPECT_EQ(w.imageType(), 0);
    EXPECT_EQ(w.denoiseQuality(), 0);
    // Qualities count from 0 while the button names count from 1, so this is the second button.
    EXPECT_EQ(w.alignmentQuality(), 1);
    EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 0);
    EXPECT_EQ(w.m_pDenoiseSlider->getValue(), 25);
    EXPECT_EQ(w.m_pDeGhostBlendSlider->getValue(), 100);
    EXPECT_EQ(w.m_pDeGhostSlider->getValue(), 50);
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
    // The list keeps its choice, index 2, although it cannot be operated while de-ghosting is off.
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    // The engine gets a size, not the list index: indices 0, 1 and 2 stand for 2, 4 and 6.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
}

TEST_F(RawDevelopmentWindow, FirstStartShowsTheDefaultsAndFourteenLightSources)
{
    HDRRAWDevelopmentWindow w;
    EXPECT_EQ(g_pRAWDevelopmentWindow, &w);
    expectDefaults(w);
    QListWidget *list = w.m_pWhiteBalanceListWidget;
    // The fifteenth row is hidden and stands for a temperature that none of the named light
    // sources supplies. It is selected by code when the strip or the spin box sets a value.
    ASSERT_EQ(list->count(), 15);
    int shown = 0;
    for (int i = 0; i < list->count(); ++i)
        shown += list->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 14);
    EXPECT_TRUE(list->item(14)->isHidden());
    EXPECT_EQ(list->item(14)->text(), QStringLiteral("###invisible###"));
    EXPECT_EQ(list->item(1)->background().color(), QColor(255, 45, 0, 64));  // "Kerzenschein"
    EXPECT_EQ(list->item(10)->background().color(), QColor(233, 233, 255, 64)); // "bedeckter Himmel"
    // Automatic has no colour of its own, so its row stays without a background brush.
    EXPECT_EQ(list->item(0)->background().style(), Qt::NoBrush);
    // The two "Schärfe" sliders run in opposite directions.
    EXPECT_EQ(w.m_pDenoiseSlider->getMinimumLabel()->text(), QStringLiteral("scharf"));
    EXPECT_EQ(w.m_pDeGhostSlider->getMinimumLabel()->text(), QStringLiteral("weich"));
    // Only the four left groups are visible; the defaults write nothing.
    w.show();
    // isVisible is true only when the parents are shown too, so the window has to be open before
    // the groups can be told apart.
    EXPECT_TRUE(w.m_pScaleGroupBox->isVisible());
    EXPECT_TRUE(w.m_pWhiteBalanceGroupBox->isVisible());
    EXPECT_FALSE(w.m_pDeGhostGroupBox->isVisible());
    EXPECT_FALSE(w.m_pImageTypeGroupBox->isVisible());
    EXPECT_FALSE(w.m_pRAWjpgprvlumCheckBox->isVisible());
    EXPECT_EQ(w.m_pWhiteBalanceLabel->size(), QSize(410, 30));
    w.defaultClicked();
    // Returning to the defaults with the button must not create a file. This differs from
    // resetCalcSettings, which does write one.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(RawDevelopmentWindow, LargeScreensTakeTheLargeSizes)
{
    // Checks both sides of the boundary: 3839 pixels still take the small sizes, 3840 the large
    // ones.
    for (int width : {3839, 3840}) {
        MP_resetSettings(4, width, 2160);
        HDRRAWDevelopmentWindow w;
        const bool large = width >= 3840;
        EXPECT_EQ(w.Typ1Button->size(), QSize(44, large ? 42 : 34)) << width;
        EXPECT_EQ(w.m_pScaleSpinBox->height(), large ? 32 : 24) << width;
        EXPECT_EQ(w.m_pWhiteBalanceSpinBox->width(), large ? 60 : 40) << width;
        EXPECT_EQ(w.m_pConfirmButton->size(), large ? QSize(42, 42) : QSize(34, 34)) << width;
        EXPECT_EQ(w.m_pAlignmentQualityButton1->height(), large ? 32 : 22) << width;
    }
}

TEST_F(RawDevelopmentWindow, ClosingWritesTheFileButTheWhiteBalanceAndTwoSlidersStayUnstored)
{
    {
        HDRRAWDevelopmentWindow w;
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        w.m_pWhiteBalanceListWidget->setCurrentRow(8); // "Vor-/Nachmittagssonne"
        // Row 8 is chosen because its 5500 K differs clearly from the automatic -1, so the loss
        // after reopening cannot go unnoticed.
        EXPECT_EQ(w.whiteBalanceTemperature(), 5500.0f);
        w.m_pScaleSpinBox->setValue(50.0);
        // Moves the slider away from its default of 50; otherwise the last check of this test
        // would also pass if the value had been stored.
        w.m_pAlignmentSearchRadiusSlider->setValueRel(0.9f);
        QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
        w.show();
        // Escape closes the dialog without confirming it, yet the settings are still written.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(w.m_bConfirmed);
    }
    ASSERT_TRUE(QFile::exists(iniPath()));
    QSettings ini(iniPath(), QSettings::IniFormat);
    // Pins the number of stored keys. Adding or removing a stored control changes it, and this
    // check has to be adapted together with the dialog.
    EXPECT_EQ(ini.allKeys().size(), 52);
    EXPECT_FALSE(ini.contains(QStringLiteral("m_pAlignmentSearchRadiusSlider")));
    EXPECT_FALSE(ini.contains(QStringLiteral("m_pWhiteBalanceListWidget")));
    HDRRAWDevelopmentWindow again;
    // The switch of the white-balance group is stored, but the chosen light source is not, so the
    // new dialog opens with the group on and automatic selected.
    EXPECT_TRUE(again.m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_EQ(again.m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_EQ(again.whiteBalanceTemperature(), -1.0f);
    EXPECT_EQ(again.m_pScaleSpinBox->value(), 50.0);
    EXPECT_EQ(again.m_pAlignmentSearchRadiusSlider->getValue(), 50);
}

// What a file holding only some keys gives.
struct SFileCase {
    // Body of the file; the loops put the "[General]" line in front of it.
    const char *text;
    // Runs on a dialog built after the file was written. It may be left null when a loop applies
    // the same checks to all its rows.
    std::function<void(const HDRRAWDevelopmentWindow &)> check;
};

TEST_F(RawDevelopmentWindow, StoredKeysDriveTheQueriesAndTheEngine)
{
    // Contradictory buttons are resolved by fixed rules. With image types 2 and 7 both set, 2
    // wins; with denoise buttons 1 and 3, the third wins. If no denoise button is set the quality
    // is 1, although a dialog without a file starts at 0. Alignment quality falls back to 1 when
    // its default button is stored as off, and button 5 beats the default one.
    const SFileCase cases[] = {
        {"Typ4Button=true\n",
         [](const HDRRAWDevelopmentWindow &w) {
             EXPECT_EQ(w.imageType(), 4);
             EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4);
             EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
         }},
        {"Typ2Button=true\nTyp7Button=true\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.imageType(), 2); }},
        {"m_pDenoiseQualityButton1=false\nm_pDenoiseQualityButton2=false\nm_pDenoiseQualityButton3=false\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.denoiseQuality(), 1); }},
        {"m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton3=true\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.denoiseQuality(), 2); }},
        {"m_pAlignmentQualityButton2=false\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.alignmentQuality(), 1); }},
        {"m_pAlignmentQualityButton5=true\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.alignmentQuality(), 4); }},
        {"m_pAlignmentMTBsizeComboBox=0\n", [](const HDRRAWDevelopmentWindow &) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2); }},
        {"m_pAlignmentMTBsizeComboBox=2\n", [](const HDRRAWDevelopmentWindow &) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6); }},
        {"m_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=false\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled()); }},
        {"m_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=true\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled()); }},
        {"m_pAlignmentGroupBox=true\nm_pAlignmentZoomCheckBox=true\n",
         [](const HDRRAWDevelopmentWindow &w) {
             // Zoom counts as an alignment method, and the genetic option becomes available as
             // soon as one method is chosen.
             EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
             EXPECT_TRUE(w.snapshot().develop.bAlignZoom);
         }},
    };
    for (const SFileCase &c : cases) {
        SCOPED_TRACE(c.text);
        // The size lives in the engine and outlasts the dialog. Resetting it before each file
        // keeps a case from passing on the value the previous one left behind.
        MP_UI_SetAlignMTBSize(4);
        writeIni(QByteArray("[General]\n") + c.text);
        HDRRAWDevelopmentWindow w;
        c.check(w);
    }
}

// Bad contents leave each key at its default and the program running.
TEST_F(RawDevelopmentWindow, BadValuesGiveEachKeyItsDefault)
{
    // Unreadable values, list indices outside the range and slider values without a finite float
    // give the default; 1e39 is too large for a float. A finite slider value beyond the range is
    // clamped instead: 7.5 as a relative position ends at 100, not at the default of 50.
    const SFileCase cases[] = {
        {"m_pScaleSpinBox=abc\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=nan\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pColorspaceComboBox=abc\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1); }},
        {"m_pColorspaceComboBox=24\n",
         [](const HDRRAWDevelopmentWindow &w) {
             // The image edition's list ends at index 23, so 24 is the first index outside it. The
             // snapshot must agree with the list and not carry the number from the file.
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
             EXPECT_EQ(w.snapshot().develop.iColourSpace, 1);
         }},
        {"m_pColorspaceComboBox=-1\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1); }},
        {"m_pAlignmentMTBsizeComboBox=7\n",
         [](const HDRRAWDevelopmentWindow &w) {
             EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
             // A rejected index must also leave the engine at the size that belongs to the default
             // entry.
             EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
         }},
        {"m_pScaleComboBox=-1\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4); }},
        {"m_pDeGhostLocalComboBox=7\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2); }},
        {"m_pAlignmentReduceArtifactsComboBox=7\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 0); }},
        {"m_pDeGhostBlendSlider=nan\n",
         [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pDeGhostBlendSlider->getValue(), 100); }},
        {"m_pDenoiseSlider=1e39\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pDenoiseSlider->getValue(), 25); }},
        {"m_pDeGhostSlider=abc\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pDeGhostSlider->getValue(), 50); }},
        {"m_pDeGhostSlider=7.5\n", [](const HDRRAWDevelopmentWindow &w) { EXPECT_EQ(w.m_pDeGhostSlider->getValue(), 100); }},
        {"Typ4Button=maybe\nm_pRAWNormalizeCheckBox=7\n",
         [](const HDRRAWDevelopmentWindow &w) {
             // Neither "maybe" nor 7 is accepted as a switch. The two boxes have opposite
             // defaults, so reading such text simply as off, or simply as on, would fail one of
             // the checks.
             EXPECT_EQ(w.imageType(), 0);
             EXPECT_TRUE(w.m_pRAWNormalizeCheckBox->isChecked());
         }},
        {"", expectDefaults},
    };
    for (const SFileCase &c : cases) {
        SCOPED_TRACE(c.text);
        writeIni(QByteArray("[General]\n") + c.text);
        HDRRAWDevelopmentWindow w;
        c.check(w);
    }
    // An empty file is no file at all.
    writeIni(QByteArray());
    {
        // Unlike the last table row, this file does not even contain a section header.
        HDRRAWDevelopmentWindow w;
        expectDefaults(w);
    }
    // A file that cannot be written: closing reports nothing and changes nothing.
    removeIni();
    // A directory with the file's name makes it impossible to open the path for writing, without
    // depending on access rights.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    HDRRAWDevelopmentWindow w;
    expectDefaults(w);
    w.m_pScaleSpinBox->setValue(200.0);
    w.done(QDialog::Rejected);
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 200.0);
    // The snapshot follows the controls, not the file, so a failed save does not lose the value
    // for the running program.
    EXPECT_EQ(w.snapshot().develop.iScalingPercent, 200);
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(RawDevelopmentWindow, ResetWritesTheDefaultsAndTellsTheOperatorDock)
{
    // Starts from three values that differ from their defaults, so the later checks show that the
    // reset replaced both the controls and the file.
    writeIni("[General]\nm_pScaleSpinBox=300\nm_pDeGhostGroupBox=true\nTyp5Button=true\n");
    HDRRAWDevelopmentWindow w;
    int copies = 0;
    // Stands in for the operator dock. The dialog knows the dock only as a callback, which makes
    // the copies countable.
    w.setDeGhostToOperatorDock([&copies] { ++copies; });
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 300.0);
    w.resetCalcSettings();
    EXPECT_EQ(copies, 1);
    expectDefaults(w);
    // Read while the dialog is still open, so the reset itself must have written the file.
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("m_pScaleSpinBox")).toDouble(), 100.0);
    EXPECT_FALSE(ini.value(QStringLiteral("m_pDeGhostGroupBox")).toBool());
    EXPECT_FALSE(ini.value(QStringLiteral("Typ5Button")).toBool());
}

TEST_F(RawDevelopmentWindow, DeGhostingCopiedFromTheDockKeepsRelativePositions)
{
    HDRRAWDevelopmentWindow w;
    SDeGhostSettings dock;
    dock.bEnabled = true;
    // De-ghosting is on but not local, so the method list must take index 3 and still be disabled.
    dock.bLocal = false;
    dock.iLocalMethod = 3;
    dock.fBlend = 0.25f;
    dock.fSharpness = 1.0f;
    dock.bPanorama = true;
    w.SetDeGhostValuesFromOperatorDock(dock);
    EXPECT_EQ(w.m_pDeGhostBlendSlider->getValue(), 50); // a quarter of 0..200
    // The slider moves in whole steps of 1 / 200 = 0.005, so a relative position survives the copy
    // only to within one step.
    EXPECT_NEAR(w.m_pDeGhostBlendSlider->getValueRel(), 0.25f, 0.005f);
    EXPECT_EQ(w.m_pDeGhostSlider->getValue(), 100);
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    const SDeGhostSettings back = w.deGhostSettings();
    EXPECT_TRUE(back.bEnabled && back.bPanorama && !back.bLocal);
    // Copying from the dock must refresh the snapshot as well, since the load threads read that
    // and not the controls.
    EXPECT_TRUE(w.snapshot().develop.bDeGhosting);
    // A method index outside the list keeps the dialog's.
    dock.iLocalMethod = 9;
    w.SetDeGhostValuesFromOperatorDock(dock);
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 3);
}

TEST_F(RawDevelopmentWindow, GroupSnapshotRestoresExactlyTheSixGroups)
{
    HDRRAWDevelopmentWindow w;
    w.m_pColorspaceGroupBox->setChecked(true);
    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pDeGhostLocalCheckBox->setChecked(false);
    // Saves the six switches in the dialog itself; clearing then turns them off without losing the
    // saved states.
    w.saveGroupBoxStates();
    w.clearGroupBoxStates();
    for (QGroupBox *box : {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                           w.m_pOptimizeGroupBox, w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
        EXPECT_FALSE(box->isChecked());
    // Switched on after saving. Restoring must turn it off again, which shows that saved off
    // states are applied too and not only the on states.
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.restoreGroupBoxStates();
    EXPECT_TRUE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_TRUE(w.m_pAlignmentGroupBox->isChecked());
    EXPECT_FALSE(w.m_pWhiteBalanceGroupBox->isChecked());
    // The local box is no group switch, so it keeps the state it had before the three calls.
    EXPECT_FALSE(w.m_pDeGhostLocalCheckBox->isChecked());
}

// The marker column of the strip: the one drawn in the inverted colours of
// the plain scale; -1 when there is none.
int markerColumn(const HDRRAWDevelopmentWindow &w)
{
    const QImage strip = w.m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // -2 reports a strip of unexpected size, so that this is not mistaken for a missing marker.
    if (strip.width() != 100 || strip.height() != 30)
        return -2;
    std::vector<unsigned int> plain(100 * 30);
    // A temperature of -1 draws the scale without a marker. Size and range have to match the
    // dialog's strip, otherwise the columns could not be compared.
    MP_renderColorTemperatureScale(plain.data(), 100, 30, 100, 1000.0f, 16500.0f, -1.0f);
    int found = -1;
    for (int x = 0; x < 100; ++x) {
        // Compares a single row, halfway down the strip, where both images have a pixel in each
        // column.
        const QRgb scale = plain[std::size_t(15 * 100 + x)];
        const QRgb shown = strip.pixel(x, 15);
        // Inverted in float before rounding: one code of difference allowed.
        auto inverse = [](int a, int b) { return std::abs(a - (255 - b)) <= 1; };
        // The three channels must match together: a scale value of 200 expects 55 and accepts 54
        // to 56. A second matching column turns the result into -3, so a marker that is too wide
        // is not accepted.
        if (inverse(qRed(shown), qRed(scale)) && inverse(qGreen(shown), qGreen(scale)) && inverse(qBlue(shown), qBlue(scale)))
            found = found == -1 ? x : -3; // exactly one column
    }
    return found;
}

TEST_F(RawDevelopmentWindow, WhiteBalancePickerLinksListSpinBoxAndStrip)
{
    HDRRAWDevelopmentWindow w;
    w.show();
    w.m_pWhiteBalanceGroupBox->setChecked(true); // its controls are disabled while it is off
    QListWidget *list = w.m_pWhiteBalanceListWidget;
    // "automatisch": -1 K, no marker, 1000 in invisible text.
    EXPECT_EQ(w.whiteBalanceTemperature(), -1.0f);
    EXPECT_EQ(markerColumn(w), -1);
    // The spin box still needs some number while automatic is selected; it shows 1000 but hides it
    // through the text colour. The real state is the -1 returned by whiteBalanceTemperature.
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: transparent")));
    EXPECT_EQ(w.snapshot().develop.fTemperature, -1.0f);

    list->setCurrentRow(1); // "Kerzenschein"
    EXPECT_EQ(w.whiteBalanceTemperature(), 1500.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1500);
    // The marker column is the share of the 15500 K range on 100 columns: (1500 - 1000) / 15500 *
    // 100 = 3.2, so column 3.
    EXPECT_EQ(markerColumn(w), 3);
    EXPECT_FALSE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("transparent")));

    // The strip: left edge, middle, a drag past the right edge.
    HDRWhiteBalanceLabel *strip = w.m_pWhiteBalanceLabel;
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(0, 15));
    EXPECT_EQ(w.whiteBalanceTemperature(), 1000.0f);
    // A temperature from the strip selects the hidden row, even where a value might equal that of
    // a light source.
    EXPECT_EQ(list->currentRow(), 14);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(0, 15));
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 15));
    EXPECT_EQ(w.whiteBalanceTemperature(), 8750.0f);
    // Built by hand so that the position can lie 60 pixels outside the label. The held left button
    // is given in the buttons argument, as in a real drag; the event's own button is none, because
    // a move neither presses nor releases one.
    QMouseEvent drag(QEvent::MouseMove, QPointF(strip->width() + 60, 15), strip->mapToGlobal(QPointF(strip->width() + 60, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &drag);
    EXPECT_EQ(w.whiteBalanceTemperature(), 16500.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 16500);
    // The upper end would give column 100, one past the last, so it is drawn in column 99.
    EXPECT_EQ(markerColumn(w), 99);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 15));
    EXPECT_EQ(list->currentRow(), 14);
    EXPECT_EQ(w.snapshot().develop.fTemperature, 16500.0f);

    // Typing 6500 and Return.
    list->setCurrentRow(0);
    w.m_pWhiteBalanceSpinBox->setFocus();
    // Selecting the hidden 1000 first makes the typed digits replace it instead of being added to
    // it.
    w.m_pWhiteBalanceSpinBox->selectAll();
    QTest::keyClicks(w.m_pWhiteBalanceSpinBox, QStringLiteral("6500"));
    QTest::keyClick(w.m_pWhiteBalanceSpinBox, Qt::Key_Return);
    EXPECT_EQ(w.whiteBalanceTemperature(), 6500.0f);
    // 6500 K lies at (6500 - 1000) / 15500 * 100 = 35.5, so the marker is in column 35.
    EXPECT_EQ(markerColumn(w), 35);
    EXPECT_EQ(list->currentRow(), 14);
    // Leaving automatic must make the number readable again.
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: black")));
    w.hide();
}

TEST_F(RawDevelopmentWindow, ButtonGroupsAndDependentControls)
{
    HDRRAWDevelopmentWindow w;
    w.show();
    // Image types: at most one, and clicking the checked one leaves none.
    w.m_pImageTypeGroupBox->show();
    QTest::mouseClick(w.Typ2Button, Qt::LeftButton);
    EXPECT_EQ(w.imageType(), 2);
    QTest::mouseClick(w.Typ4Button, Qt::LeftButton);
    EXPECT_EQ(w.imageType(), 4);
    EXPECT_FALSE(w.Typ2Button->isChecked());
    QTest::mouseClick(w.Typ4Button, Qt::LeftButton);
    // The group therefore does not behave like ordinary radio buttons, where one choice always
    // remains.
    EXPECT_EQ(w.imageType(), 0);
    EXPECT_EQ(w.snapshot().iImageType, 0);

    // Denoise quality: the checked button stays checked when clicked again.
    w.m_pDenoiseQualityButton1->click();
    EXPECT_TRUE(w.m_pDenoiseQualityButton1->isChecked());
    w.m_pDenoiseQualityButton3->click();
    EXPECT_EQ(w.denoiseQuality(), 2);
    EXPECT_FALSE(w.m_pDenoiseQualityButton1->isChecked());

    // Alignment quality 5 warns once; the choice stands.
    w.m_pAlignmentQualityButton5->click();
    // The fixture rejects the box, and the quality is still taken: the box informs and does not
    // ask for permission.
    EXPECT_EQ(m_iBoxes, 1);
    EXPECT_EQ(w.alignmentQuality(), 4);
    w.m_pAlignmentQualityButton5->click();
    // The count stays at 1, so clicking the button that is already checked does not bring the box
    // back.
    EXPECT_EQ(m_iBoxes, 1);
    EXPECT_EQ(w.alignmentQuality(), 4);
    EXPECT_EQ(w.snapshot().iAlignQuality, 4);

    // The genetic algorithm needs a method; its check state is left alone.
    w.m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    w.m_pAlignmentDetailCheckBox->setChecked(true);
    // The detail option is one of the alignment methods. Without a method the genetic box is
    // disabled but stays checked, so the user's choice returns together with the method.
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w.m_pAlignmentDetailCheckBox->setChecked(false);
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isChecked());

    // The local method follows the group and the local box.
    w.m_pDeGhostGroupBox->setChecked(true);
    // Called directly because setChecked does not emit the clicked signal in Qt.
    w.deGhostLocalClicked();
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    w.m_pDeGhostGroupBox->setChecked(false);
    w.deGhostLocalClicked();
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    w.hide();
}

TEST_F(RawDevelopmentWindow, ConfirmingSetsThePanoramaFlagAndTheConfirmedFlag)
{
    HDRRAWDevelopmentWindow w;
    int copies = 0;
    // Counts the copies of the de-ghosting values to the dock.
    w.setDeGhostToOperatorDock([&copies] { ++copies; });
    MP_UI_SetSeriesPanoramaMode(1);
    w.show();
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked()); // from the engine on every show
    EXPECT_FALSE(w.m_bConfirmed);
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    // Changes the engine's flag behind the dialog's back. The 1 found after confirming can then
    // only come from the dialog's check box.
    MP_UI_SetSeriesPanoramaMode(0);
    w.m_pConfirmButton->click();
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_EQ(MP_UI_GetSeriesPanoramaMode(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(copies, 2); // confirming and closing
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(iniPath()));
    // The next show starts unconfirmed.
    w.show();
    EXPECT_FALSE(w.m_bConfirmed);
    w.hide();
}

// Load threads read the snapshot while the user changes an option.
TEST_F(RawDevelopmentWindow, LoadThreadsReadTheSnapshotWhileTheUserChangesOptions)
{
    HDRRAWDevelopmentWindow w;
    w.installDevelopSettingsReader();
    // The model's function must return the dialog's values from now on, before any control has
    // been touched.
    EXPECT_EQ(ExposureDevelopSettings().iScalingPercent, 100);
    EXPECT_EQ(ExposureDevelopSettings().iScalingMethod, 4);
    EXPECT_TRUE(ExposureDevelopSettings().bAutoColourNormalisation);

    // The threads share these counters, so they are atomic. They are declared before the reader
    // thread object and thus outlive it, which matters because the thread holds references to
    // them.
    QAtomicInt stop(0), reads(0), bad(0), sawFifty(0);
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (!stop.loadAcquire()) {
            const SExposureDevelopSettings s = ExposureDevelopSettings();
            // The main thread sets only 50 and 100. Any other number would mean that a reader saw
            // a value halfway through a change.
            if (s.iScalingPercent != 100 && s.iScalingPercent != 50)
                bad.fetchAndAddRelaxed(1);
            if (s.iScalingPercent == 50)
                sawFifty.storeRelease(1);
            reads.fetchAndAddRelaxed(1);
        }
    }));
    reader->start();
    for (int i = 0; i < 400; ++i)
        w.m_pScaleSpinBox->setValue(i % 2 ? 100.0 : 50.0);
    // The loop ends with i = 399, an odd number, and so with 100. Setting 50 once more lets the
    // wait below finish even if the reader missed each earlier 50.
    w.m_pScaleSpinBox->setValue(50.0);
    while (!sawFifty.loadAcquire())
        QThread::msleep(1);
    stop.storeRelease(1);
    // Waits for the thread to end before the counters are evaluated; after that, relaxed loads are
    // sufficient.
    reader->wait();
    EXPECT_GT(reads.loadRelaxed(), 0);
    EXPECT_EQ(bad.loadRelaxed(), 0);
    EXPECT_EQ(ExposureDevelopSettings().iScalingPercent, 50);

    // The two options the image file access keeps itself follow the boxes.
    w.m_pOrientationCheckBox->setChecked(true);
    // Both boxes are set against their defaults, so the two static options must really have
    // followed. TearDown sets them back.
    w.m_pRAWjpgprvlumCheckBox->setChecked(false);
    EXPECT_TRUE(CImageFile::AutoRotate());
    EXPECT_FALSE(CImageFile::CameraDisplayMatch());
}

TEST_F(RawDevelopmentWindow, TheModelFallsBackToItsDefaultsWhenTheDialogGoes)
{
    {
        HDRRAWDevelopmentWindow w;
        w.installDevelopSettingsReader();
        w.m_pScaleSpinBox->setValue(30.0);
        EXPECT_EQ(ExposureDevelopSettings().iScalingPercent, 30);
    }
    EXPECT_EQ(g_pRAWDevelopmentWindow, nullptr);
    // Compares with a freshly built struct instead of a fixed number. The reader installed by the
    // dialog must not be used after the dialog is gone.
    EXPECT_EQ(ExposureDevelopSettings().iScalingPercent, SExposureDevelopSettings{}.iScalingPercent);
}

// temperatureAt needs no dialog, so no fixture is used. It is linear over the label's width: 1000
// + 205 / 410 * 15500 = 8750. Beyond the edge it goes on rising; 470 gives about 18768, which the
// dialog limits to 16500.
TEST(RawDevelopmentStrip, TemperatureUnderTheMouse)
{
    EXPECT_EQ(HDRWhiteBalanceLabel::temperatureAt(0, 410), 1000.0f);
    EXPECT_EQ(HDRWhiteBalanceLabel::temperatureAt(205, 410), 8750.0f);
    EXPECT_EQ(HDRWhiteBalanceLabel::temperatureAt(410, 410), 16500.0f);
    EXPECT_GT(HDRWhiteBalanceLabel::temperatureAt(470, 410), 16500.0f); // the dialog clamps
}

// ---- the video edition's variant ------------------------------------------------------------------

class VideoRawDevelopmentWindow : public RawDevelopmentWindow
{
protected:
    // Runs the same preparation for the video edition. The base deletes the stored file, and its
    // path depends on the edition, hence the order here and the reverse order in TearDown.
    void SetUp() override
    {
        // Before the base: the file lies in the edition's own folder.
        MP_UI_SetVideoEdition(1);
        RawDevelopmentWindow::SetUp();
    }
    void TearDown() override
    {
        // The base still has to find the edition's folder to remove the file, so the edition is
        // switched back only afterwards.
        RawDevelopmentWindow::TearDown();
        MP_UI_SetVideoEdition(0);
    }
};

TEST_F(VideoRawDevelopmentWindow, ThreeColourSpacesEightLightRowsAndOnlyTwoGroupsShown)
{
    // Also confirms that the settings reset in the base SetUp leaves the edition switched on, on
    // which the rest of the test relies.
    ASSERT_TRUE(iniPath().endsWith(QStringLiteral("/Cinavo 1/rawdev.ini")));
    HDRRAWDevelopmentWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RAW-Entwicklung cinavo"));
    expectDefaults(w);

    QComboBox *spaces = w.m_pColorspaceComboBox;
    ASSERT_EQ(spaces->count(), 3);
    EXPECT_EQ(spaces->itemText(0), QStringLiteral("Colorspace sRGB"));
    EXPECT_EQ(spaces->itemText(2), QStringLiteral("Colorspace ProPhoto RGB"));

    QListWidget *list = w.m_pWhiteBalanceListWidget;
    // Label and temperature in kelvin, as kept in the item's user data. -1 marks automatic; the
    // hidden last row carries 0 and has no temperature of its own.
    const std::pair<const char *, int> rows[] = {
        {"automatisch", -1},  {"Kerzenschein", 1500},     {"Glühbirne 100 Watt", 2800},
        {"Halogenlampe", 3200}, {"Morgen-/Abendsonne", 5000}, {"Mittagssonne", 5700},
        {"bedeckter Himmel", 7000}, {"Blauer Himmel (Schatten)", 9000}, {"###invisible###", 0},
    };
    ASSERT_EQ(list->count(), int(std::size(rows)));
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->item(i)->text(), QString::fromUtf8(rows[i].first));
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), rows[i].second);
        EXPECT_EQ(list->item(i)->isHidden(), i == 8);
    }
    EXPECT_EQ(list->height(), 160);

    w.show();
    EXPECT_TRUE(w.m_pColorspaceGroupBox->isVisible());
    EXPECT_TRUE(w.m_pWhiteBalanceGroupBox->isVisible());
    EXPECT_TRUE(w.m_pConfirmButton->isVisible());
    EXPECT_TRUE(w.m_pShowAgainCheckBox->isVisible());
    for (QGroupBox *hidden : {
             w.m_pScaleGroupBox, w.m_pRAWOptionsGroupBox, w.m_pImageTypeGroupBox, w.m_pDenoiseGroupBox,
             w.m_pOptimizeGroupBox, w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
        EXPECT_FALSE(hidden->isVisible()) << hidden->title().toStdString();
    // Hidden inside the hidden group as well, so no later show of the group
    // can bring them back.
    EXPECT_TRUE(w.m_pRAWNormalizeCheckBox->isHidden());
    // isHidden reports the widget's own flag, whereas isVisible would already be false because the
    // surrounding group is hidden.
    EXPECT_TRUE(w.m_pRAWOptimizeCheckBox->isHidden());
    w.hide();
}

TEST_F(VideoRawDevelopmentWindow, AClickAnywhereOnTheStripSelectsTheHiddenRow)
{
    HDRRAWDevelopmentWindow w;
    w.show();
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    HDRWhiteBalanceLabel *strip = w.m_pWhiteBalanceLabel;
    QListWidget *list = w.m_pWhiteBalanceListWidget;
    struct SClick {
        int x;
        int kelvin;
    };
    // The last pixel does not quite reach the upper end: 1000 + 409 / 410 * 15500 = 16462.2, shown
    // as 16462.
    const SClick clicks[] = {{0, 1000}, {strip->width() / 2, 8750}, {strip->width() - 1, 16462}};
    for (const SClick &click : clicks) {
        SCOPED_TRACE(click.x);
        // Goes back to a named light source before each click, so that the change to the hidden
        // row can be seen anew each time.
        list->setCurrentRow(3); // "Halogenlampe"
        ASSERT_EQ(w.m_pWhiteBalanceSpinBox->value(), 3200);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(click.x, 15));
        EXPECT_EQ(list->currentRow(), 8);
        EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), click.kelvin);
        EXPECT_EQ(int(w.whiteBalanceTemperature()), click.kelvin);
    }
    // Past both ends (a drag): clamped to the strip's range.
    for (const int x : {-40, strip->width() + 60}) {
        QMouseEvent drag(QEvent::MouseMove, QPointF(x, 15), strip->mapToGlobal(QPointF(x, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &drag);
        EXPECT_EQ(list->currentRow(), 8);
        // 40 pixels left of the strip the linear formula gives about -512 K, so the lower limit is
        // needed just as much as the upper one.
        EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), x < 0 ? 1000 : 16500);
    }
    // Selecting the hidden row itself changes nothing.
    w.whiteBalanceSelected(8);
    // The hidden row's stored number is 0. Applying it like that of a light source would overwrite
    // the temperature the user has just set, so the selection must be ignored.
    EXPECT_EQ(w.whiteBalanceTemperature(), 16500.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 16500);
    EXPECT_EQ(w.snapshot().develop.fTemperature, 16500.0f);
    w.hide();
}

TEST_F(VideoRawDevelopmentWindow, TwoInfoParagraphsWhileShownAndTheDocksTextAfterwards)
{
    HDRInfoDockWidget dock(QStringLiteral("Informationen"));
    // The dialog reaches the dock through this global. The dock lives on the stack, so the pointer
    // is cleared before the test ends.
    g_pInfoDock = &dock;
    dock.setInfoText(QStringLiteral("<p>Vorher</p>"));
    // Reads the text back instead of comparing with the string set above, because a rich-text
    // widget may return its HTML in another form.
    const QString before = dock.getInfoHtml();
    {
        HDRRAWDevelopmentWindow w;
        w.show();
        const QString shown = dock.getInfoHtml();
        EXPECT_TRUE(shown.contains(QStringLiteral("HDRRAWDevelopmentWindow cinavo Topic")));
        EXPECT_TRUE(shown.contains(QStringLiteral("HDRRAWDevelopmentWindow cinavo VERSION_NORMAL")));
        EXPECT_FALSE(shown.contains(QStringLiteral("verdane")));
        EXPECT_FALSE(shown.contains(QStringLiteral("AllowScaling")));
        EXPECT_FALSE(shown.contains(QStringLiteral("Exif-Orientation")));
        w.reject();
        // Checked after closing but before the dialog is destroyed, so closing alone must bring
        // the earlier text back.
        EXPECT_EQ(dock.getInfoHtml(), before);
    }
    g_pInfoDock = nullptr;
}

TEST_F(VideoRawDevelopmentWindow, StoredValuesOfHiddenControlsSurviveAndBadIndicesGiveTheDefault)
{
    // The hidden scaling and orientation values are read, used and written back.
    writeIni("[General]\nm_pScaleSpinBox=50\nm_pOrientationCheckBox=true\nm_pColorspaceComboBox=2\n");
    {
        HDRRAWDevelopmentWindow w;
        EXPECT_EQ(w.m_pScaleSpinBox->value(), 50.0);
        EXPECT_TRUE(w.m_pOrientationCheckBox->isChecked());
        // A control the user cannot see still takes effect through the snapshot.
        EXPECT_EQ(w.snapshot().develop.iScalingPercent, 50);
        EXPECT_TRUE(w.snapshot().bAutoRotate);
        EXPECT_EQ(w.snapshot().develop.iColourSpace, 2);
        w.done(QDialog::Rejected);
    }
    {
        QSettings stored(iniPath(), QSettings::IniFormat);
        // Closing writes the hidden controls too; without that, one visit to the dialog would
        // replace the stored values by defaults.
        EXPECT_EQ(stored.value("m_pScaleSpinBox").toDouble(), 50.0);
        EXPECT_TRUE(stored.value("m_pOrientationCheckBox").toBool());
        EXPECT_EQ(stored.value("m_pColorspaceComboBox").toInt(), 2);
    }
    // Indices the image edition would take (3 .. 23) lie outside this list.
    const SFileCase cases[] = {
        {"m_pColorspaceComboBox=3\n", nullptr},
        {"m_pColorspaceComboBox=23\n", nullptr},
        {"m_pColorspaceComboBox=-1\n", nullptr},
        {"m_pColorspaceComboBox=Adobe\n", nullptr},
        {"m_pColorspaceComboBox=99999999999\n", nullptr},
    };
    // The rows carry no check of their own. The stored group switch must be accepted while the
    // index beside it is refused, so one bad value does not discard the whole file.
    for (const SFileCase &c : cases) {
        SCOPED_TRACE(c.text);
        writeIni(QByteArray("[General]\nm_pColorspaceGroupBox=true\n") + c.text);
        HDRRAWDevelopmentWindow w;
        EXPECT_TRUE(w.m_pColorspaceGroupBox->isChecked());
        // Index 1 is the default. 99999999999 does not even fit into a 32-bit integer and must end
        // here as well.
        EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
        EXPECT_EQ(w.snapshot().develop.iColourSpace, 1);
    }
    // Nothing reached the image edition's folder.
    MP_UI_SetVideoEdition(0);
    // With the edition switched off, iniPath names the image edition's file, which must not exist.
    EXPECT_FALSE(QFile::exists(iniPath()));
    // Switched on again so that TearDown deletes the file in the video edition's folder.
    MP_UI_SetVideoEdition(1);
}

} // namespace rawdev_test
} // namespace
