/*
 * Runs the options window against a real options.ini and checks what passes between the controls,
 * the file, the engine settings and other components. Building the window reads the file into the
 * controls and applies once, so a complete file normally stands on disk afterwards, even if it was
 * absent or broken before. applyClicked writes the controls out, cancelClicked reads the file back
 * in. Calculation mode, edition, dialogs and modal runner are global, so the fixtures set or clear
 * them around each test. A later part repeats the main rules for the video edition, which has its
 * own file and fewer keys.
 */
#include "app/CApplicationSettings.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/FullDiskChild.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "windows/options/HDROptionsWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QProcess>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Every key of options.ini, in the writer's order.
QStringList allKeys()
{
    // The four named slots and the numbers 5 to 12 make twelve editor slots, once for paths and
    // once for names; the whole list has 60 keys. The tests compare it sorted with
    // QSettings::allKeys, so a key added to the writer must be added here as well, while its place
    // in the list does not matter to them.
    QStringList keys = {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets",
                        "external/useoriginalpath", "external/saveformat", "external/editor", "external/editor_cs6",
                        "external/editor_lr4", "external/editor_ele11"};
    for (int n = 5; n <= 12; ++n)
        keys << QStringLiteral("external/editor%1").arg(n);
    keys << "external/editorname" << "external/editorname_cs6" << "external/editorname_lr4"
         << "external/editorname_ele11";
    for (int n = 5; n <= 12; ++n)
        keys << QStringLiteral("external/editorname%1").arg(n);
    keys << "external/index" << "external/exportprefix" << "external/exportsuffix" << "gamma/value" << "gamma/view"
         << "OpenCL/activated" << "compression/undosave" << "compression/undoamountindex"
         << "compression/undosafetymem" << "ToolTips/enabled" << "ProgressBar/m_pProgressBarComboBox"
         << "fileformat/m_pFFjpgQualitySlider" << "fileformat/m_pFFjpgProgressiveCheckBox"
         << "fileformat/m_pFFjpgOptimizeCheckBox" << "fileformat/m_pFFtifCompressionComboBox"
         << "fileformat/m_pFFpngCompressionComboBox" << "fileformat/m_pFFpngInterlaceCheckBox"
         << "automatics/m_pAutoFirstImageComboBox" << "automatics/m_pAutoSafeBoxCheckBox"
         << "automatics/m_pAutoInfoBoxCheckBox" << "automatics/m_pAutoUndoRAWCheckBox"
         << "automatics/m_pAutoUndoHDRpaintCheckBox" << "automatics/m_pAutoUndoStencilCheckBox"
         << "automatics/m_pAutoUndoSelectivePaintCheckBox" << "automatics/m_pAutoUndoColorModuleCheckBox"
         << "automatics/m_pAutoRawDevOnImportCheckBox" << "automatics/m_pAutoSaveImageCropWindowCheckBox"
         << "automatics/m_pBatchRecsursiveCheckBox" << "automatics/m_pBatchAutoLoadCheckBox";
    return keys;
}

// The text of one entry in the file ("2" for OpenCL/activated=2).
QString rawEntry(const QString &section, const QString &name)
{
    // Reads the file without QSettings, so the result is the text on disk, free of any caching or
    // unescaping. A missing file and a missing entry both give a null string.
    QFile file(HDROptionsWindow::optionsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString current;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        // "[OpenCL]" has 8 characters, and mid(1, 6) leaves "OpenCL". Comparing with the name plus
        // '=' keeps "editor" from matching the line of "editor_cs6". The first match in the
        // section wins.
        if (text.startsWith('['))
            current = text.mid(1, text.size() - 2);
        else if (current == section && text.startsWith(name + '='))
            return text.mid(name.size() + 1);
    }
    return QString();
}

// Each test begins without options.ini, so its first start() is a first start of the program
// unless the test writes a file before. m_pWindow owns the window; the tests hold only the plain
// pointer that start() returns.
class OptionsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); // the start-up probe found OpenCL
        // Only options.ini itself is removed. Whatever else a test puts beside it, such as a
        // .damaged copy, that test has to clear away.
        QFile::remove(HDROptionsWindow::optionsFilePath());
    }
    void TearDown() override
    {
        // The window goes first, while the hooks are still in place. The hooks must be cleared
        // because their lambdas refer to the fixture or to locals of a test that is over.
        m_pWindow.reset();
        GUI::SetModalRunner({});
        HDROptionsWindow::SetFolderDialog({});
        HDROptionsWindow::SetProgramDialog({});
        HDROptionsWindow::SetVolumeSizeQuery({});
    }
    // Every box is answered at once; message texts are collected.
    void recordBoxes(const QString &inputAnswer = QString(), bool accept = false)
    {
        // Runs in place of a dialog's own event loop, so nothing waits for a user. accept matters
        // for input dialogs alone: a message box is recorded and then rejected in either case. The
        // lambda holds this, so it must not outlive the fixture.
        GUI::SetModalRunner([this, inputAnswer, accept](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                m_Messages << box->text();
            if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
                input->setTextValue(inputAnswer);
                if (accept) {
                    dialog.accept();
                    return int(QDialog::Accepted);
                }
            }
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }
    QStringList m_Messages;

    HDROptionsWindow *start()
    {
        // The old window is destroyed before the next is built; assigning the result of
        // make_unique alone would have both alive for a moment, with the old one ending after the
        // new one's start. Pointers from an earlier start() are dead from here on.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDROptionsWindow>();
        return m_pWindow.get();
    }
    // A file with exactly these entries (raw INI text after the section line).
    void writeFile(const QByteArray &text)
    {
        // The folder may not exist yet when a test writes its file before a window has been
        // started. Truncate drops what an earlier start wrote, so the file holds these bytes and
        // nothing else.
        QDir().mkpath(CApplicationSettings::UserDataFolder());
        QFile file(HDROptionsWindow::optionsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    std::unique_ptr<HDROptionsWindow> m_pWindow;
};

} // namespace

TEST_F(OptionsWindow, FirstStartWritesEveryKeyWithItsDefault)
{
    HDROptionsWindow *w = start();
    EXPECT_EQ(g_pOptionsWindow, w);
    EXPECT_EQ(GUI::QueryOptions(), w);
    ASSERT_TRUE(QFile::exists(HDROptionsWindow::optionsFilePath()));
    // The window has applied once while starting, so the file is complete without a click. For the
    // same reason Apply is disabled at the end of this test.
    QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
    QStringList expected = allKeys();
    QStringList actual = s.allKeys();
    expected.sort();
    actual.sort();
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(s.value("external/exportsuffix").toString(), QStringLiteral("VERDANE"));
    EXPECT_EQ(s.value("external/exportprefix").toString(), QString());
    EXPECT_EQ(s.value("external/saveformat").toInt(), 2);
    EXPECT_EQ(s.value("external/index").toInt(), 0);
    EXPECT_EQ(s.value("external/editorname").toString(), QStringLiteral("Bildbearbeiter"));
    EXPECT_EQ(s.value("external/editorname7").toString(), QStringLiteral("---"));
    EXPECT_DOUBLE_EQ(s.value("gamma/value").toDouble(), 2.2);
    EXPECT_EQ(s.value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    EXPECT_EQ(s.value("compression/undoamountindex").toInt(), 5);
    EXPECT_EQ(s.value("fileformat/m_pFFpngCompressionComboBox").toInt(), 2);
    EXPECT_EQ(s.value("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
    // The slider is stored as a fraction, 85/90 or about 0.9444, not as a whole number. The
    // tolerance covers the way through text and float.
    EXPECT_NEAR(s.value("fileformat/m_pFFjpgQualitySlider").toFloat(), 85.0f / 90.0f, 1e-6f);
    // Check states are written as numbers, never as true or false.
    EXPECT_EQ(rawEntry("OpenCL", "activated"), QStringLiteral("2"));
    // 2 is the number of Qt::Checked; an unticked box is stored as 0, the number of Qt::Unchecked.
    EXPECT_EQ(rawEntry("ToolTips", "enabled"), QStringLiteral("2"));
    EXPECT_EQ(w->m_pExportFormatComboBox->currentText(), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
}

TEST_F(OptionsWindow, SwitchingOpenCLOffIsKeptAcrossRestarts)
{
    HDROptionsWindow *w = start();
    w->m_pOpenCLCheckBox->setChecked(false);
    w->applyClicked();
    // Apply passes the choice on in two ways: the engine changes to the processor at once, and the
    // 0 in the file repeats that on the next start.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(rawEntry("OpenCL", "activated"), QStringLiteral("0"));

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); // next start: the probe finds OpenCL again
    w = start();
    // The stored 0 outranks the probe: the mode was set back to NONE just before, and the start
    // turns it to CPU again.
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);

    // Switching it on again is kept as well.
    w->m_pOpenCLCheckBox->setChecked(true);
    w->applyClicked();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    w = start();
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isChecked());
    // With a stored 2 the start leaves the mode as the probe set it.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
}

TEST_F(OptionsWindow, AStartWithoutOpenCLKeepsTheStoredChoice)
{
    start(); // stores "on"
    // The CPU mode before a start means that there is no OpenCL to switch on, so the box is shown
    // unticked and disabled.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU); // this start has no OpenCL
    HDROptionsWindow *w = start();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
    // The unticked box of this start must not reach the file. If it were stored, a single start
    // without OpenCL would switch it off for later starts that do have it.
    EXPECT_EQ(rawEntry("OpenCL", "activated"), QStringLiteral("2"));
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    w = start();
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isChecked());
}

TEST_F(OptionsWindow, ValuesSurviveApplyAndRestart)
{
    HDROptionsWindow *w = start();
    w->m_pPathLineEdit[3]->setText(QStringLiteral("/results"));
    w->m_pExportPrefixLineEdit->setText(QStringLiteral("A"));
    w->m_pExportSuffixLineEdit->setText(QString());
    w->m_pExportFormatComboBox->setCurrentIndex(1);
    // Set in the array behind the names. After the restart the name must come back through
    // editorName and also stand on the slot's box.
    w->m_strExternalName[5] = QStringLiteral("Mein Editor");
    w->m_pExternalPathLineEdit[5]->setText(QStringLiteral("/usr/bin/editor"));
    w->m_pGammaSpinBox->setValue(1.8);
    w->m_pGammaViewCheckBox->setChecked(true);
    // The value passes through the stored fraction and must still come back as the whole number
    // 80.
    w->m_pFFjpgQualitySlider->setValueSilently(80);
    w->m_pFFtifCompressionComboBox->setCurrentIndex(3);
    w->m_pProgressBarComboBox->setCurrentIndex(1);
    w->m_pUndoMaxAmount->setCurrentIndex(2);
    w->m_pBatchRecsursiveCheckBox->setChecked(true);
    w->m_pAutoInfoBoxCheckBox->setChecked(false);
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    w->applyClicked();

    w = start();
    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), QStringLiteral("/results"));
    EXPECT_EQ(w->exportPrefix(), QStringLiteral("A"));
    EXPECT_EQ(w->exportSuffix(), QString());
    EXPECT_EQ(w->m_pExportFormatComboBox->currentIndex(), 1);
    EXPECT_EQ(w->editorName(5), QStringLiteral("Mein Editor"));
    EXPECT_EQ(w->m_pExternalCheckBox[5]->text(), QStringLiteral("Mein Editor"));
    EXPECT_EQ(w->m_pExternalPathLineEdit[5]->text(), QStringLiteral("/usr/bin/editor"));
    EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 1.8);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 1.8f);
    EXPECT_TRUE(w->gammaView());
    EXPECT_EQ(w->m_pFFjpgQualitySlider->getValue(), 80);
    EXPECT_EQ(w->m_pFFtifCompressionComboBox->currentIndex(), 3);
    EXPECT_EQ(w->progressBarIndex(), 1);
    // The file holds the index; index 2 stands for an amount of 10.
    EXPECT_EQ(w->undoAmount(), 10);
    EXPECT_TRUE(w->m_pBatchRecsursiveCheckBox->isChecked());
    EXPECT_FALSE(w->AlwaysShowInformation());
    // This box was left alone and keeps its default, which shows that its value is not mixed up
    // with the information box unticked above.
    EXPECT_TRUE(w->AlwaysShowSecurityQueries());
}

// A disk that takes no more bytes: the stored file stays as it was, the user
// reads the writers' "Dateifehler" message and Apply stays enabled, so the
// change can still be applied once there is room again.
TEST_F(OptionsWindow, AnApplyThatCannotWriteSaysSoAndStaysEnabled)
{
    HDROptionsWindow *w = start();
    QFile file(HDROptionsWindow::optionsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    recordBoxes();
    w->m_pExportPrefixLineEdit->setText(QStringLiteral("voll"));
    ASSERT_TRUE(w->m_pApplyButton->isEnabled());
    {
        // The limit holds while this object lives, and the closing brace ends it, so the later
        // apply finds room again. active() is asserted because without a limit the write would
        // succeed and the checks below would fail for the wrong reason.
        TestSupport::FileSizeLimit full(64);
        ASSERT_TRUE(full.active());
        w->m_pApplyButton->click();
    }
    EXPECT_EQ(m_Messages, QStringList{QStringLiteral("Dateifehler: ") + HDROptionsWindow::optionsFilePath()
                                      + QStringLiteral(" konnte nicht erstellt werden")});
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared because a file cut at 64 bytes would still open and could be read in
    // part.
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // The second click must succeed without another edit, since the new prefix is still waiting in
    // its control. Emptying the list first makes sure that a message found now comes from this
    // click.
    m_Messages.clear();
    w->m_pApplyButton->click();
    EXPECT_TRUE(m_Messages.isEmpty());
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_EQ(rawEntry(QStringLiteral("external"), QStringLiteral("exportprefix")), QStringLiteral("voll"));
}

// A start on a disk with room for 512 bytes while options.ini holds several
// kilobytes: left to itself the settings library writes the first 512 bytes
// over the file and reports success. The start runs in a child process, as
// the limit holds for a whole process; the file keeps its bytes, and the
// user reads the writers' message.
TEST_F(OptionsWindow, AStartOnAFullDiskKeepsTheFileAndSaysSo)
{
    HDROptionsWindow *w = start();
    // Each folder line gets a slash and 700 letters, so the file grows far beyond 512 bytes. With
    // a short file the write could fit under the limit; the ASSERT on 4000 bytes below guards
    // against that.
    for (int i = 0; i < int(std::size(w->m_pPathLineEdit)); ++i)
        w->m_pPathLineEdit[i]->setText(QStringLiteral("/") + QString(700, QChar(u'a' + i)));
    w->applyClicked();
    m_pWindow.reset();
    const QString path = HDROptionsWindow::optionsFilePath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_GT(before.size(), 4000);

    // The child is chosen by its test name, so renaming DISABLED_StartsOnAFullDisk means changing
    // this text too. It is given this process's home folder and so works on the same options.ini.
    const TestSupport::SChildRun run =
        TestSupport::runOnFullDisk(QStringLiteral("OptionsWindow.DISABLED_StartsOnAFullDisk"), 512, QDir::homePath());
    ASSERT_TRUE(run.bFinished) << run.strOutput.toStdString();
    EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();
    // The pattern takes in the line end, so nothing may follow the message on its line.
    EXPECT_TRUE(run.strOutput.contains(QStringLiteral("shown: Dateifehler: ") + path
                                       + QStringLiteral(" konnte nicht erstellt werden\n")))
        << run.strOutput.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Stars on both sides of the name and the Hidden flag also catch temporary files; a failed
    // write must leave none beside options.ini.
    EXPECT_EQ(QDir(CApplicationSettings::UserDataFolder())
                  .entryList({QStringLiteral("*options.ini*")}, QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("options.ini")});
}

// The child half of the test above: one start, every box it shows printed.
TEST_F(OptionsWindow, DISABLED_StartsOnAFullDisk)
{
    const TestSupport::CFullDiskChildHome home;
    // The DISABLED_ prefix keeps googletest from running this test unless disabled tests are asked
    // for. When that happens without the parent's preparation, home is not active and the test
    // skips itself before a window is built.
    if (!home.active())
        GTEST_SKIP() << "started by AStartOnAFullDiskKeepsTheFileAndSaysSo";
    recordBoxes();
    start();
    // Standard output carries the messages to the parent, which looks for the "shown: " lines, so
    // this format and the parent's search text belong together.
    for (const QString &message : std::as_const(m_Messages))
        std::printf("shown: %s\n", qPrintable(message));
    EXPECT_FALSE(m_Messages.isEmpty());
}

// What other components read is one value the window renews on every
// change of a control, Apply or not; a worker thread reads a copy of it.
TEST_F(OptionsWindow, PreferencesFollowTheControlsAndAreReadInAnyThread)
{
    HDROptionsWindow *w = start();
    w->m_pPathLineEdit[1]->setText(QStringLiteral("/series"));
    w->m_pUseOriginalPathCheckBox->setChecked(false);
    w->m_pExportFormatComboBox->setCurrentIndex(1);
    w->m_pFFtifCompressionComboBox->setCurrentIndex(3);
    w->m_pAutoUndoRAWCheckBox->setChecked(true);
    auto *reserve = w->m_pUndoSafetySpinBox;
    // The range depends on the size of the volume, so a fixed number could lie outside it or equal
    // the present value. The other end of the range avoids both: a value of 50 in 1 to 500 goes to
    // 1, a value of 1 goes to 500.
    const double target = reserve->value() == reserve->minimum() ? reserve->maximum() : reserve->minimum();
    reserve->setValue(target);
    w->m_pLuminancePresetsComboBox->setCurrentIndex(3); // "HDTV"
    SOptionsPreferences seen;
    // join comes before the first use of seen, so the write in the thread and the reads below
    // cannot overlap, and this thread changes no control while the copy is taken.
    std::thread reader([w, &seen] { seen = w->preferences(); });
    reader.join();
    EXPECT_EQ(seen.astrFolders[1], QStringLiteral("/series"));
    EXPECT_FALSE(seen.bUseOriginalPath);
    EXPECT_EQ(seen.iExportFormat, 1);
    EXPECT_EQ(seen.iTiffCompression, 3);
    EXPECT_TRUE(seen.bAutoUndoRAW);
    EXPECT_DOUBLE_EQ(seen.dUndoSafetyGB, target);
    // Compared exactly, because the preferences must hold the sliders' own values. Apply has not
    // been clicked at any point of this test.
    EXPECT_EQ(seen.afLuminanceWeights[0], w->m_pLuminanceRSlider->getValueRel());
    EXPECT_EQ(seen.afLuminanceWeights[1], w->m_pLuminanceGSlider->getValueRel());
    EXPECT_GT(seen.afLuminanceWeights[1], seen.afLuminanceWeights[0]); // HDTV weighs green most
}

TEST_F(OptionsWindow, MissingKeysFollowTheirReadingRule)
{
    HDROptionsWindow *w = start();
    // These controls are first moved off their defaults, so that after the reading a kept value,
    // an emptied one and a default can be told apart.
    w->m_pPathLineEdit[1]->setText(QStringLiteral("/series"));
    w->m_pExternalPathLineEdit[4]->setText(QStringLiteral("/slot4"));
    w->m_pProgressBarComboBox->setCurrentIndex(0);
    w->m_pAutoInfoBoxCheckBox->setChecked(false);
    w->m_pGammaViewCheckBox->setChecked(true);
    // Replaces the complete file behind the window's back by one that holds a single key.
    writeFile("[external]\nexportsuffix=X\n");
    w->cancelClicked(); // reads the file back into the controls
    EXPECT_EQ(w->m_pPathLineEdit[1]->text(), QString()) << "paths are always read";
    // Three rules meet in these checks: an absent folder key empties its line, an absent editor
    // path leaves its line as it was, and an absent choice or check box goes back to its default,
    // here index 3, ticked and unticked.
    EXPECT_EQ(w->m_pExternalPathLineEdit[4]->text(), QStringLiteral("/slot4")) << "read only if present";
    EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_TRUE(w->m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(w->m_pGammaViewCheckBox->isChecked());
    EXPECT_EQ(w->exportSuffix(), QStringLiteral("X"));
}

TEST_F(OptionsWindow, BadValuesLeaveTheDefaultsAndAreReported)
{
    const struct {
        const char *file;
        const char *diagnostic; // expected key in the diagnostic line, or null
    } table[] = {
        {"[external]\nindex=12\n", nullptr},
        {"[external]\nindex=-1\n", nullptr},
        {"[external]\nindex=abc\n", nullptr},
        {"[external]\nsaveformat=abc\n", "external/saveformat"},
        {"[external]\nsaveformat=7\n", "external/saveformat"},
        {"[gamma]\nvalue=nan\n", "gamma/value"},
        {"[gamma]\nvalue=inf\n", "gamma/value"},
        {"[ProgressBar]\nm_pProgressBarComboBox=x\n", "ProgressBar/m_pProgressBarComboBox"},
        {"[compression]\nundoamountindex=99999999999\n", "compression/undoamountindex"},
    };
    // Nearly every row spoils one key, yet all these defaults are checked each time, so a bad
    // value must not disturb its neighbours. Index 12 is one past the last slot 11, 99999999999
    // does not fit a 32-bit int, and nan and inf must be refused although they can be parsed as
    // floating-point numbers.
    for (const auto &c : table) {
        writeFile(c.file);
        // The bad value is reported while the window is being built, so the capture has to enclose
        // the start.
        testing::internal::CaptureStdout();
        HDROptionsWindow *w = start();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(w->selectedExternal(), 0) << c.file;
        EXPECT_TRUE(w->m_pExternalCheckBox[0]->isChecked()) << c.file;
        EXPECT_EQ(w->m_pExportFormatComboBox->currentIndex(), 2) << c.file;
        EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 2.2) << c.file;
        EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 3) << c.file;
        EXPECT_EQ(w->m_pUndoMaxAmount->currentIndex(), 5) << c.file;
        // A row with null makes no claim about the output: it neither demands a line nor forbids
        // one.
        if (c.diagnostic) {
            EXPECT_NE(out.find(std::string("invalid value of ") + c.diagnostic), std::string::npos) << c.file;
        }
    }
}

TEST_F(OptionsWindow, GarbageAndForeignKeysAreReplacedByACompleteFile)
{
    const QByteArray cases[] = {QByteArray("\x00\x01\xff\xfe[[[=\n\n=", 12), QByteArray("[foo]\nbar=1\n"),
                                QByteArray("[paths]\nprojects=/p\n[automatics]\nm_pBatchRecsursiveCheckBox=true")};
    // The first text begins with a zero byte and is therefore built with an explicit length;
    // without one QByteArray would stop there and be empty. The second holds only a foreign key,
    // which must disappear. The third lacks most keys, and its last line has no line end.
    for (const QByteArray &text : cases) {
        writeFile(text);
        start();
        QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
        QStringList expected = allKeys();
        QStringList actual = s.allKeys();
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected);
    }
    // The last file's values were kept.
    EXPECT_EQ(m_pWindow->m_pPathLineEdit[0]->text(), QStringLiteral("/p"));
    // The word true is read as a ticked box, although the window itself stores check states as
    // numbers.
    EXPECT_TRUE(m_pWindow->m_pBatchRecsursiveCheckBox->isChecked());
}

// A damaged file that the settings library cannot parse is replaced by a
// complete one: the read's error says nothing about the write. The damaged
// file is kept once as options.ini.damaged (a later damaged file replaces
// it) and one log line says that the settings were reset. Some damage sits
// where the reader of the controls never looks, so that the library meets
// it only while writing. A write that really fails still says so and leaves
// the damaged file in its place.
TEST_F(OptionsWindow, ADamagedFileIsKeptOnceAndTheResetIsLogged)
{
    const QString path = HDROptionsWindow::optionsFilePath();
    const QString kept = path + QStringLiteral(".damaged");
    // A file that cannot be opened gives an empty array. None of the damaged texts is empty, so a
    // lost file makes the comparison fail.
    const auto read = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The result is sorted by name and takes in any ending after options.ini, so a second copy or
    // a leftover temporary file with such a name would show in the comparison.
    const auto files = [] {
        return QDir(CApplicationSettings::UserDataFolder()).entryList({QStringLiteral("options.ini*")},
                                                                     QDir::Files | QDir::Hidden, QDir::Name);
    };
    const auto values = [](const QString &file) {
        QSettings s(file, QSettings::IniFormat);
        QMap<QString, QString> out;
        for (const QString &key : s.allKeys())
            out[key] = s.value(key).toString();
        // Its default follows the free space of the volume, which other
        // programs change between two starts.
        out.remove(QStringLiteral("compression/undosafetymem"));
        return out;
    };
    // What a first start writes: the defaults.
    start();
    // Taken from an actual first start and not spelled out, so a changed default needs no change
    // in this test.
    const QMap<QString, QString> defaults = values(path);
    // That file as a write cut short leaves it: inside a section header.
    const QByteArray written = read(path);
    const qsizetype section = written.indexOf("[fileformat]");
    ASSERT_GT(section, 0);
    // Keeps five characters of the header, "[file", so the text ends inside a section name. The
    // ASSERT before it is needed because indexOf gives -1 when the section is absent.
    const QByteArray cutInFileformat = written.left(section + 5);
    m_pWindow.reset();
    QFile::remove(path);

    QByteArray noise(4096, '\0');
    quint32 seed = 12345;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. The
    // multiplication wraps at 32 bits, as unsigned numbers do, and the top byte is taken because
    // the low bits of such a generator repeat after a short period.
    for (char &c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    // The last two are damaged where the reader of the controls meets the
    // damage first: the settings library keeps no error for a second reader
    // of the unchanged file, so Apply's own look must read the bytes afresh.
    const QByteArray cases[] = {noise,
                                QByteArrayLiteral("\0\n[paths]\nprojects=/p\n"),
                                QByteArrayLiteral("[foreign]\n\xff\xfe\n"),
                                QByteArrayLiteral("[a]]\nx=1\n\0\n"),
                                QByteArrayLiteral("[General]\nlocale=de_DE\n[Export\n"),
                                cutInFileformat};
    // Each damaged text goes through twice, first with room on the disk and then without, since
    // the window must tell damage met while reading from a write that fails.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full disk" : "room enough");
        for (const QByteArray &text : cases) {
            SCOPED_TRACE(text.left(32).toHex().toStdString());
            writeFile(text);
            m_Messages.clear();
            recordBoxes();
            testing::internal::CaptureStdout();
            if (full) {
                // The limit must end with this block: the next writeFile may put down as much as
                // 4096 bytes, far over 64.
                TestSupport::FileSizeLimit limit(64);
                ASSERT_TRUE(limit.active());
                start();
            } else {
                start();
            }
            const QString out = QString::fromLocal8Bit(testing::internal::GetCapturedStdout());
            // Counted and not just searched for, because a reset must be logged exactly once.
            const qsizetype resets = out.count(QStringLiteral("was damaged: the settings were reset"));
            if (full) {
                // The box names the damage, and the failed write as the
                // reason the file is still there.
                ASSERT_EQ(m_Messages.size(), 1);
                EXPECT_TRUE(m_Messages[0].startsWith(QStringLiteral("Die Einstellungsdatei ") + path
                                                     + QStringLiteral(" ist beschädigt. Sie konnte nicht ersetzt werden (")))
                    << m_Messages[0].toStdString();
                EXPECT_TRUE(m_pWindow->m_pApplyButton->isEnabled());
                // The failed replacement must leave each byte in place, and as nothing was reset,
                // no such line may be logged. The checks after the continue hold only where the
                // write succeeded.
                EXPECT_EQ(read(path), text);
                EXPECT_EQ(resets, 0);
                continue;
            }
            EXPECT_FALSE(out.contains(QStringLiteral("could not be written"))) << out.toStdString();
            EXPECT_EQ(resets, 1) << out.toStdString();
            EXPECT_EQ(m_Messages, QStringList());
            EXPECT_FALSE(m_pWindow->m_pApplyButton->isEnabled());
            QSettings s(path, QSettings::IniFormat);
            QStringList expected = allKeys();
            QStringList actual = s.allKeys();
            expected.sort();
            actual.sort();
            EXPECT_EQ(actual, expected);
            // The noise offers no setting to take over, so the new file must equal the defaults in
            // full. The other texts may bring values of their own, such as projects=/p, and are
            // held only to the complete set of keys.
            if (text == noise) {
                EXPECT_EQ(values(path), defaults);
            }
            EXPECT_EQ(files(), (QStringList{QStringLiteral("options.ini"), QStringLiteral("options.ini.damaged")}));
            // The copy must have the damaged bytes themselves, not what the settings library could
            // make of them.
            EXPECT_EQ(read(kept), text);
            // The good file now in place is never copied: the kept copy stays
            // that of the damaged file, and nothing more is logged.
            testing::internal::CaptureStdout();
            start();
            m_pWindow->applyClicked();
            const QString again = QString::fromLocal8Bit(testing::internal::GetCapturedStdout());
            EXPECT_FALSE(again.contains(QStringLiteral("was damaged"))) << again.toStdString();
            EXPECT_EQ(read(kept), text);
        }
    }
    // A good file alone leaves no copy behind.
    m_pWindow.reset();
    // SetUp does not remove the copy, so it has to go here. Otherwise the listing below would
    // still find it, and so would the one in AStartOnAFullDiskKeepsTheFileAndSaysSo.
    QFile::remove(kept);
    QFile::remove(path);
    start(); // writes a good file
    // This start reads a good file and the apply after it writes over one; neither step may
    // produce a copy.
    start();
    m_pWindow->applyClicked();
    EXPECT_EQ(files(), QStringList{QStringLiteral("options.ini")});
}

// A damaged file whose copy cannot be set aside (a folder holds the copy's
// name) is not written over: it keeps its bytes, the folder keeps what it
// holds, one line says why, the box says the same, and Apply stays enabled
// as after a failed write.
TEST_F(OptionsWindow, ADamagedFileThatCannotBeSetAsideIsLeftAsItIs)
{
    const QString path = HDROptionsWindow::optionsFilePath();
    const QString aside = path + QStringLiteral(".damaged");
    const auto read = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A first start's file, cut inside a section header.
    start();
    const QByteArray written = read(path);
    m_pWindow.reset();
    const QByteArray cutInFileformat = written.left(written.indexOf("[fileformat]") + 5);
    // If the section were absent, indexOf would give -1 and left(4) only four bytes. More than
    // five bytes therefore proves that the header was found and cut.
    ASSERT_GT(cutInFileformat.size(), 5);
    const QByteArray inside = QByteArrayLiteral("what the user kept there");
    // A folder under the copy's name blocks setting the file aside. The note put into it reveals
    // whether the window would empty or replace the folder to make room.
    ASSERT_TRUE(QDir().mkpath(aside));
    {
        QFile f(aside + QStringLiteral("/note.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inside);
    }
    for (const QByteArray &damaged : {QByteArrayLiteral("[a]]\nx=1\n\0\n"),
                                      QByteArrayLiteral("[General]\nlocale=de_DE\n[Export\n"), cutInFileformat}) {
    SCOPED_TRACE(damaged.left(32).toStdString());
    writeFile(damaged);
    m_Messages.clear();
    recordBoxes();
    testing::internal::CaptureStdout();
    start(); // applies once
    const QString out = QString::fromLocal8Bit(testing::internal::GetCapturedStdout());
    // Unlike the full-disk case, the disk would take a new file here, so it is the window's own
    // decision that keeps the damaged bytes.
    EXPECT_EQ(read(path), damaged);
    EXPECT_TRUE(QFileInfo(aside).isDir());
    EXPECT_EQ(QDir(aside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("note.txt")});
    EXPECT_EQ(read(aside + QStringLiteral("/note.txt")), inside);
    const QString line = path + QStringLiteral(" was damaged and could not be set aside as ") + aside
                         + QStringLiteral(": it is left as it is, the settings were not saved");
    // The start applies once, so the line must come once; a second attempt would raise the count
    // to 2.
    EXPECT_EQ(out.count(line), 1) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("the settings were reset"))) << out.toStdString();
    // The box says what happened, not that the file could not be made.
    EXPECT_EQ(m_Messages, QStringList{QStringLiteral("Die Einstellungsdatei ") + path
                                      + QStringLiteral(" ist beschädigt und konnte nicht als ") + aside
                                      + QStringLiteral(" beiseitegelegt werden. Sie bleibt, wie sie ist; die "
                                                       "Einstellungen wurden nicht gespeichert.")});
    EXPECT_TRUE(m_pWindow->m_pApplyButton->isEnabled());
    m_pWindow.reset();
    }
    // The folder must go with its content: SetUp leaves it alone, and other tests list this
    // directory or need the name for a copy.
    QDir(aside).removeRecursively();
}

TEST_F(OptionsWindow, GettersOfFoldersAndRestorePoints)
{
    HDROptionsWindow *w = start();
    const QString existing = QDir::tempPath();
    w->m_pPathLineEdit[0]->setText(existing);
    w->m_pPathLineEdit[3]->setText(QStringLiteral("/no/such/folder/here"));
    EXPECT_EQ(w->projectFolderPath(), existing);
    // A results folder that does not exist is answered with the current folder, while the empty
    // series folder stays empty, so a caller cannot expect the same rule from both.
    EXPECT_EQ(w->resultsFolderPath(), QDir::currentPath());
    EXPECT_EQ(w->seriesFolderPath(), QString());
    // One amount for each entry of the list, in order. Index 5, the default, gives the largest
    // one.
    const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i) {
        w->m_pUndoMaxAmount->setCurrentIndex(i);
        EXPECT_EQ(w->undoAmount(), amounts[i]);
    }
}

TEST_F(OptionsWindow, FileNamePartsAreCleanedAndShownAsAnExample)
{
    HDROptionsWindow *w = start();
    // Slash and colon each become an underscore, so a prefix cannot turn the file name into a
    // path.
    w->m_pExportPrefixLineEdit->setText(QStringLiteral("a/b:c d"));
    EXPECT_EQ(w->exportPrefix(), QStringLiteral("a_b_c d")) << "a space stays";
    w->m_pExportPrefixLineEdit->setText(QStringLiteral("A"));
    w->m_pExportSuffixLineEdit->setText(QString());
    w->m_pExportFormatComboBox->setCurrentIndex(2);
    // An underscore appears only beside a part that has text: with an empty suffix the example
    // ends in "A_Dateiname", with both parts it is "A_Dateiname_V". The ending follows the format,
    // .tiff for index 2 and .jpg for index 1.
    EXPECT_EQ(w->m_pExportExampleLabel->text(), QStringLiteral("-> <b>A_Dateiname.tiff</b>"));
    w->m_pExportSuffixLineEdit->setText(QStringLiteral("V"));
    w->m_pExportFormatComboBox->setCurrentIndex(1);
    EXPECT_EQ(w->m_pExportExampleLabel->text(), QStringLiteral("-> <b>A_Dateiname_V.jpg</b>"));
}

TEST_F(OptionsWindow, WarningsAndThePathToTheProgramItself)
{
    HDROptionsWindow *w = start();
    recordBoxes();
    // Switching off the security queries warns only while the window is open.
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    EXPECT_TRUE(m_Messages.isEmpty());
    // Ticked again first, because unticking a box that is already unticked is no change and would
    // raise no warning.
    w->m_pAutoSafeBoxCheckBox->setChecked(true);
    w->show();
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    EXPECT_EQ(m_Messages, QStringList{QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich.")});
    m_Messages.clear();

    // A program that would start this program itself is cleared, also when
    // spelled through a link.
    QTemporaryDir dir;
    // The link has another path but leads to the same program, so comparing the texts of the two
    // paths would not be enough.
    const QString link = dir.filePath(QStringLiteral("self"));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
    for (const QString &path : {QCoreApplication::applicationFilePath(), link}) {
        w->m_pExternalPathLineEdit[6]->setText(path);
        EXPECT_EQ(w->m_pExternalPathLineEdit[6]->text(), QString()) << path.toStdString();
    }
    // One message for the program's own path and one for the link.
    EXPECT_EQ(m_Messages.count(QStringLiteral("Unzulässiger Export exe Pfad gefunden")), 2);
    w->hide();
}

TEST_F(OptionsWindow, EditorSlotsSelectRenameAndChooseTheirPrograms)
{
    HDROptionsWindow *w = start();
    w->m_pExternalCheckBox[7]->click();
    // The boxes act as a single choice: selecting slot 7 must untick the others.
    for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
        EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == 7) << i;
    EXPECT_EQ(w->selectedExternal(), 7);
    // Valid slots run from 0 to 11. The nearest values on either side must change neither the
    // selection nor the boxes.
    for (int bad : {12, -1}) {
        w->selectExternalEditor(bad);
        EXPECT_EQ(w->selectedExternal(), 7);
        EXPECT_TRUE(w->m_pExternalCheckBox[7]->isChecked());
    }
    w->m_pExternalCheckBox[7]->click(); // the selected box again: back to slot 0
    EXPECT_EQ(w->selectedExternal(), 0);
    EXPECT_TRUE(w->m_pExternalCheckBox[0]->isChecked());

    // Rename slot 4 to nothing, then cancel the window: the stored name returns.
    int refreshed = 0;
    w->setSendToTextsRefresher([&refreshed] { ++refreshed; });
    // From here on an input dialog is accepted with an empty text, so the slot is really renamed
    // to nothing; with accept false the rename would count as cancelled.
    recordBoxes(QString(), true);
    w->m_pExternalRenameButton[4]->click();
    EXPECT_EQ(w->editorName(4), QString());
    // The refresher runs once for the rename and once more for the cancel below, which changes the
    // name back.
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(w->m_pExternalRenameButton[2]->isEnabled());
    w->cancelClicked();
    EXPECT_EQ(w->editorName(4), QStringLiteral("---"));
    EXPECT_EQ(w->m_pExternalCheckBox[4]->text(), QStringLiteral("---"));
    EXPECT_EQ(refreshed, 2);

    // The program chooser fills the slot of its button; without a button the selected slot.
    QStringList asked;
    HDROptionsWindow::SetProgramDialog([&asked](QWidget *, const QString &, const QString &start) {
        asked << start;
        return QStringLiteral("/opt/editor");
    });
    w->m_pExternalSelectButton[3]->click();
    EXPECT_EQ(w->m_pExternalPathLineEdit[3]->text(), QStringLiteral("/opt/editor"));
    // Called directly, selectExternalClicked has no button to go by and uses the selected slot, so
    // 9 is selected first. The click on button 3 above filled slot 3 although slot 0 was the
    // selected one.
    w->selectExternalEditor(9);
    w->selectExternalClicked();
    EXPECT_EQ(w->m_pExternalPathLineEdit[9]->text(), QStringLiteral("/opt/editor"));
    HDROptionsWindow::SetProgramDialog([](QWidget *, const QString &, const QString &) { return QString(); });
    w->m_pExternalSelectButton[3]->click(); // cancelled: the path stays
    EXPECT_EQ(w->m_pExternalPathLineEdit[3]->text(), QStringLiteral("/opt/editor"));
}

TEST_F(OptionsWindow, OnlyAProgramThatMayBeStartedIsHandedOut)
{
    HDROptionsWindow *w = start();
    QTemporaryDir dir;
    // Makes an empty file with the given rights; nothing is run, so the content does not matter.
    // EXPECT is used because a failing ASSERT can only leave a function that returns void.
    const auto file = [&](const QString &name, QFile::Permissions permissions) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(permissions);
        return f.fileName();
    };
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
    // On Unix a folder has execute rights too, so the rights alone do not decide and the folder
    // must be refused for not being a file. A missing file and an empty path are refused as well.
    const struct {
        QString path;
        bool usable;
    } table[] = {
        {file(QStringLiteral("editor"), rw | QFile::ExeOwner), true},
        {file(QStringLiteral("notes.txt"), rw), false},
        {dir.path(), false},
        {dir.filePath(QStringLiteral("missing")), false},
        {QString(), false},
    };
    for (const auto &c : table) {
        // editorPath answers with the path of a program that may be started and with an empty
        // string otherwise. selectedEditorPath has to follow the same rule, which is why slot 2 is
        // selected as well.
        w->m_pExternalPathLineEdit[2]->setText(c.path);
        w->selectExternalEditor(2);
        EXPECT_EQ(w->editorPath(2), c.usable ? c.path : QString()) << c.path.toStdString();
        EXPECT_EQ(w->selectedEditorPath(), w->editorPath(2));
    }
    // Slot 12 is one past the last and gives an empty string.
    EXPECT_EQ(w->editorPath(12), QString());
}

TEST_F(OptionsWindow, FolderButtonsDefaultButtonAndReopening)
{
    HDROptionsWindow *w = start();
    HDROptionsWindow::SetFolderDialog([](QWidget *, const QString &, const QString &) { return QStringLiteral("/chosen"); });
    w->m_pPathButton[3]->click();
    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), QStringLiteral("/chosen"));
    // An empty result means that the user cancelled, so the line must keep the folder chosen
    // before.
    HDROptionsWindow::SetFolderDialog([](QWidget *, const QString &, const QString &) { return QString(); });
    w->m_pPathButton[3]->click();
    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), QStringLiteral("/chosen"));

    // The default button resets only the page shown.
    w->show();
    w->m_pTabWidget->setCurrentWidget(w->m_pExportPage);
    w->m_pExportSuffixLineEdit->setText(QStringLiteral("X"));
    w->m_pFFtifCompressionComboBox->setCurrentIndex(3);
    // The suffix belongs to the page in front and goes back to its default. The folder and the
    // TIFF compression, changed as well but on other pages, must keep their values.
    w->m_pDefaultButton->click();
    EXPECT_EQ(w->exportSuffix(), QStringLiteral("VERDANE"));
    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), QStringLiteral("/chosen"));
    EXPECT_EQ(w->m_pFFtifCompressionComboBox->currentIndex(), 3);

    // Reopened with another tab last active, the window shows "Programm" and its texts.
    w->m_pTabWidget->setCurrentWidget(w->m_pAutomaticsPage);
    EXPECT_TRUE(w->infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Automatics")));
    w->hide();
    w->show();
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), 0);
    EXPECT_TRUE(w->infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Programm verdane")));
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    w->hide();
}

// The main window as far as the options window's buttons need it: it records
// which buttons get which accent style.
class StyleHost : public GUI::IMainWindowHost
{
public:
    // Registers itself for as long as it lives; the destructor takes it out again, so a window
    // used later finds no host instead of a dead one.
    StyleHost() { GUI::SetMainWindowHost(this); }
    ~StyleHost() override { GUI::SetMainWindowHost(nullptr); }
    QWidget *MainWidget() override { return &m_Main; }
    bool IsInfoToggleChecked() const override { return false; }
    void SetInfoButtonChecked(bool) override {}
    QString InfoDockHtml() const override { return {}; }
    void SetInfoDockText(const QString &) override {}
    void SetInfoDockVisible(bool) override {}
    // Both accept styles go into one list, so a test sees which buttons got one but not through
    // which of the two calls.
    void SetAcceptButtonStyle(QWidget *button) override { m_Accept << button; }
    void SetCheckableAcceptButtonStyle(QWidget *button) override { m_Accept << button; }
    void SetCancelButtonStyle(QWidget *button) override { m_Cancel << button; }

    QWidget m_Main;
    QList<QWidget *> m_Accept;
    QList<QWidget *> m_Cancel;
};

TEST_F(OptionsWindow, TheMainWindowStylesCancelRedAndApplyGreen)
{
    // The host must exist before start(), since the buttons get their styles while the window is
    // built. It ends before TearDown destroys the window, which its destructor allows for by
    // unregistering.
    StyleHost host;
    HDROptionsWindow *w = start();
    EXPECT_EQ(host.m_Cancel, QList<QWidget *>{w->m_pCancelButton});
    EXPECT_EQ(host.m_Accept, QList<QWidget *>{w->m_pApplyButton});
}

TEST_F(OptionsWindow, TheFreeSpaceReserveIsATenthOfTheVolume)
{
    struct Case {
        double volumeGB;
        double value, minimum, maximum;
    };
    // A failed query leaves the single value 1; a tiny volume still allows 1.
    const Case cases[] = {{500.0, 50.0, 1.0, 500.0}, {2000.7, 200.0, 1.0, 2000.0}, {-1.0, 1.0, 1.0, 1.0},
                          {0.5, 1.0, 1.0, 1.0}};
    for (const Case &c : cases) {
        // Without a stored file the reserve is worked out from the volume again; a file left from
        // the round before would hold that round's value.
        QFile::remove(HDROptionsWindow::optionsFilePath());
        // The query must be in place before the start, because the window asks it while it is
        // built. For 2000.7 a tenth is 200.07, cut to 200, and the upper end is cut to 2000; for
        // 0.5 a tenth would be 0.05, and both value and upper end are raised to 1.
        HDROptionsWindow::SetVolumeSizeQuery([&c] { return c.volumeGB; });
        HDROptionsWindow *w = start();
        EXPECT_EQ(w->m_pUndoSafetySpinBox->value(), c.value) << c.volumeGB;
        EXPECT_EQ(w->m_pUndoSafetySpinBox->minimum(), c.minimum) << c.volumeGB;
        EXPECT_EQ(w->m_pUndoSafetySpinBox->maximum(), c.maximum) << c.volumeGB;
        // The first start writes that reserve as the stored default.
        EXPECT_EQ(rawEntry(QStringLiteral("compression"), QStringLiteral("undosafetymem")).toDouble(), c.value)
            << c.volumeGB;
    }
}

TEST_F(OptionsWindow, LuminanceWeightsStayAtOneAndReachTheEngine)
{
    HDROptionsWindow *w = start();
    // After construction: "Linear", equal weights in the engine.
    MP_UI_SetLuminanceWeights(0.2f, 0.3f, 0.5f);
    // The engine was given other weights just before, so the thirds read back must come from this
    // call.
    w->applyLuminanceWeights();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(g, 1.0f / 3.0f);
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 1);

    // Plays the part of a user's drag: the value is set and the signal sent by hand, and the
    // window answers it by adjusting the other two sliders.
    const auto move = [](HDRSlider *slider, int value) {
        slider->setValueSilently(value);
        emit slider->valueUpdated();
    };
    // Red at 100 leaves nothing for the others, and a weight moved by hand puts the list on its
    // entry for the user's own values.
    move(w->m_pLuminanceRSlider, 100);
    EXPECT_EQ(w->m_pLuminanceGSlider->getValue(), 0);
    EXPECT_EQ(w->m_pLuminanceBSlider->getValue(), 0);
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 0) << "Benutzer";
    move(w->m_pLuminanceRSlider, 40); // green and blue are both 0
    // 100 - 40 leaves 60. Green and blue are both 0 and give no ratio to share it by, so each
    // takes half, 30.
    EXPECT_EQ(w->m_pLuminanceGSlider->getValue(), 30);
    EXPECT_EQ(w->m_pLuminanceBSlider->getValue(), 30);
    EXPECT_EQ(w->m_pLuminanceRSlider->getValue(), 40);

    // The position in the list and the preset's number are different things: position 3 carries
    // number 2 and position 2 carries number 3, so a preset must be recognised by its item data.
    // Two of the rows add up to 100, 21 + 72 + 7 and 30 + 59 + 11, while three times 33 gives 99.
    const struct {
        int index;
        int preset;
        int red, green, blue;
    } presets[] = {{3, 2, 21, 72, 7}, {2, 3, 30, 59, 11}, {1, 1, 33, 33, 33}};
    for (const auto &p : presets) {
        w->m_pLuminancePresetsComboBox->setCurrentIndex(p.index);
        EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentData().toInt(), p.preset);
        EXPECT_EQ(w->m_pLuminanceRSlider->getValue(), p.red) << p.index;
        EXPECT_EQ(w->m_pLuminanceGSlider->getValue(), p.green) << p.index;
        EXPECT_EQ(w->m_pLuminanceBSlider->getValue(), p.blue) << p.index;
    }
    w->m_pLuminancePresetsComboBox->setCurrentIndex(0); // "Benutzer" keeps the sliders
    // Position 0 loads no values, so the 33 of the preset chosen last stays.
    EXPECT_EQ(w->m_pLuminanceRSlider->getValue(), 33);

    // Image stacking's equal weights and back.
    w->setLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The tolerance is half a percent step, so a weight rounded to a whole percent passes as well
    // as the exact one: 0.7154 and 0.72 both do.
    EXPECT_NEAR(r, 0.21f, 0.005f);
    EXPECT_NEAR(g, 0.72f, 0.005f);

    // The quality preview at the lowest quality: 40 x 40 on the 101 x 101 label.
    w->m_pQualitySlider->setValueSilently(1);
    w->qualityChanged();
    EXPECT_EQ(w->m_pQualityLabel->pixmap().size(), QSize(40, 40));
}

TEST_F(OptionsWindow, TheLanguageListOffersTheUsableTranslationsInTableOrder)
{
    QTemporaryDir program;
    const QString previous = QDir::currentPath();
    // The translations folder is found from the current folder, so moving into an empty temporary
    // one decides which languages the window can offer.
    QDir::setCurrent(program.path());
    QDir().mkpath(CApplicationSettings::TranslationsFolder());
    QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    // Qt's own tool folder is tried first; the fixed path serves systems where the tool is not
    // found there.
    if (!QFileInfo(lrelease).isExecutable())
        lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
    // A usable translation answers the program's name probe.
    const auto translation = [&](const QString &name) {
        const QString ts = CApplicationSettings::TranslationsFolder() + "translation_" + name + ".ts";
        QFile f(ts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\"><context><name>Program"
                "</name><message><source>VERSION_NAME VERDANE</source><translation>Verdane 1</translation></message>"
                "</context></TS>\n");
        f.close();
        QProcess p;
        // Real catalogues are compiled because the window probes each one for a known text; an
        // empty file with the right name would not count as usable.
        p.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                           CApplicationSettings::TranslationsFolder() + "translation_" + name + ".qm"});
        // If the tool does not finish within 30 seconds, its exit code is not looked at, and the
        // message names the tool that was tried.
        ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << lrelease.toStdString();
    };
    translation(QStringLiteral("de"));
    HDROptionsWindow *w = start();
    ASSERT_EQ(w->m_pLanguageComboBox->count(), 1);
    EXPECT_EQ(w->m_pLanguageComboBox->itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(w->m_pLanguageComboBox->itemData(0).toString(), QStringLiteral("de_DE"));

    for (const char *name : {"en", "fr", "it", "es", "jp", "ru"})
        translation(QLatin1String(name));
    w = start();
    QStringList codes;
    for (int i = 0; i < w->m_pLanguageComboBox->count(); ++i)
        codes << w->m_pLanguageComboBox->itemData(i).toString();
    // Seven catalogues give eight entries, since "en" serves both en_GB and en_US. The order is
    // not that of the alphabet: it_IT stands before es_ES.
    EXPECT_EQ(codes, (QStringList{"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"}));
    // Window and current folder are given up before the temporary folder is deleted at the end of
    // the test; later tests would otherwise run in a folder that no longer exists.
    m_pWindow.reset();
    QDir::setCurrent(previous);
}

// ---- the video edition ----------------------------------------------------------------------

namespace {

// Runs the shared fixture with the edition switched to video. The switch must come before the base
// SetUp, because the path of options.ini depends on it and the wrong edition's file would be
// deleted. TearDown goes the other way round, so the window is destroyed under the edition it was
// built for.
class VideoOptionsWindow : public OptionsWindow
{
protected:
    void SetUp() override
    {
        MP_UI_SetVideoEdition(1);
        OptionsWindow::SetUp();
    }
    void TearDown() override
    {
        OptionsWindow::TearDown();
        MP_UI_SetVideoEdition(0);
    }
    // The image edition's keys that the video edition neither reads nor writes.
    static QStringList imageOnlyKeys()
    {
        return {"fileformat/m_pFFjpgQualitySlider",       "fileformat/m_pFFjpgProgressiveCheckBox",
                "fileformat/m_pFFjpgOptimizeCheckBox",    "fileformat/m_pFFtifCompressionComboBox",
                "fileformat/m_pFFpngCompressionComboBox", "fileformat/m_pFFpngInterlaceCheckBox",
                "automatics/m_pAutoSaveImageCropWindowCheckBox", "automatics/m_pBatchRecsursiveCheckBox",
                "automatics/m_pBatchAutoLoadCheckBox"};
    }
    static QStringList videoKeys()
    {
        // Derived from allKeys by taking away the nine image keys, 60 - 9 = 51, so a key shared by
        // both editions is added in one place. The result is already sorted; the callers sort only
        // the list they compare with it.
        QStringList keys = allKeys();
        for (const QString &k : imageOnlyKeys())
            keys.removeAll(k);
        keys.sort();
        return keys;
    }
};

} // namespace

TEST_F(VideoOptionsWindow, FirstStartWritesItsOwnFileAndNeverReadsTheImageEditions)
{
    ASSERT_TRUE(HDROptionsWindow::optionsFilePath().endsWith(QStringLiteral("/Cinavo 1/options.ini")));
    // Lays out a file of the image edition with a single folder in it. The window must neither
    // take that folder over nor write to the file, which is why the file's key list is compared
    // again at the end.
    const QString imageFile = QDir::homePath() + QStringLiteral("/Verdane 1/options.ini");
    QDir().mkpath(QFileInfo(imageFile).path());
    QFile::remove(imageFile);
    {
        QSettings verdane(imageFile, QSettings::IniFormat);
        verdane.setValue(QStringLiteral("paths/projects"), QStringLiteral("/from/verdane"));
    }
    HDROptionsWindow *w = start();
    EXPECT_TRUE(w->m_pPathLineEdit[0]->text().isEmpty());
    QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
    QStringList actual = s.allKeys();
    actual.sort();
    EXPECT_EQ(actual, videoKeys());
    EXPECT_EQ(s.value("external/exportsuffix").toString(), QStringLiteral("Cinavo"));
    EXPECT_EQ(QSettings(imageFile, QSettings::IniFormat).allKeys(), QStringList{"paths/projects"});
    QFile::remove(imageFile);
}

TEST_F(VideoOptionsWindow, TwoTabsTwoFoldersAndOnlyTheSafetyQueries)
{
    HDROptionsWindow *w = start();
    ASSERT_EQ(w->m_pTabWidget->count(), 2);
    EXPECT_EQ(w->m_pTabWidget->tabText(0), QStringLiteral("Programm  "));
    EXPECT_EQ(w->m_pTabWidget->tabText(1), QStringLiteral("Automatiken  "));
    // These three controls are not created in this edition, so code that serves both has to test
    // the pointers. Others, such as the TIFF compression box, do exist here, but their keys are
    // neither read nor written.
    EXPECT_EQ(w->m_pAutoSaveImageCropWindowCheckBox, nullptr);
    EXPECT_EQ(w->m_pBatchAutoLoadCheckBox, nullptr);
    EXPECT_EQ(w->m_pBatchRecsursiveCheckBox, nullptr);
    w->show();
    QStringList rows;
    // A child counts as visible only when its window is shown, hence the show() before. The rows
    // exist for every folder; the visible ones are those offered to the user.
    for (int i = 0; i < HDROptionsWindow::kFolderCount; ++i)
        if (w->m_pPathLabel[i]->isVisible())
            rows << w->m_pPathLabel[i]->text();
    EXPECT_EQ(rows, (QStringList{"Projekte", "Ergebnisvideos"}));
    EXPECT_TRUE(w->m_pPathLineEdit[3]->toolTip().contains(QStringLiteral("PATH_RESULTVIDEOS")));

    w->m_pTabWidget->setCurrentWidget(w->m_pAutomaticsPage);
    QStringList groups;
    for (QGroupBox *g : w->m_pAutomaticsPage->findChildren<QGroupBox *>())
        if (g->isVisible())
            groups << g->title();
    EXPECT_EQ(groups, QStringList{QStringLiteral("Sicherheitsabfragen")});
    // The "Automatiken" tab shows its own information text.
    EXPECT_TRUE(w->infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Automatics")));
    w->m_pTabWidget->setCurrentIndex(0);
    EXPECT_TRUE(w->infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Programm MAC cinavo")));
    w->hide();
}

TEST_F(VideoOptionsWindow, HiddenValuesAreKeptAndImageKeysDropped)
{
    QByteArray file = "[paths]\nsingle=/single/images\n[external]\nindex=7\nexportsuffix=Clip\n"
                      "[fileformat]\nm_pFFtifCompressionComboBox=3\nm_pFFpngInterlaceCheckBox=true\n"
                      "[automatics]\nm_pBatchRecsursiveCheckBox=true\nm_pAutoSaveImageCropWindowCheckBox=false\n"
                      "[OpenCL]\nactivated=0\n";
    // The file mixes keys with different fates: the folder has no visible row and must survive,
    // slot 7 must give way to slot 0, the suffix is read as usual, and the image edition's keys
    // must not reach the controls.
    writeFile(file);
    HDROptionsWindow *w = start();
    EXPECT_EQ(w->m_pPathLineEdit[2]->text(), QStringLiteral("/single/images")) << "kept, though not offered";
    EXPECT_EQ(w->selectedExternal(), 0) << "the stored slot is not applied";
    EXPECT_TRUE(w->m_pExternalCheckBox[0]->isChecked());
    EXPECT_EQ(w->exportSuffix(), QStringLiteral("Clip"));
    EXPECT_EQ(w->m_pFFtifCompressionComboBox->currentIndex(), 0) << "file-format keys are not read";
    EXPECT_FALSE(w->m_pFFpngInterlaceCheckBox->isChecked());
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked()) << "a stored \"OpenCL off\" survives the start";
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    // The start has already applied once, so this is the rewritten file and no longer the text
    // from above.
    QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("paths/single").toString(), QStringLiteral("/single/images"));
    EXPECT_EQ(s.value("external/index").toInt(), 0);
    QStringList actual = s.allKeys();
    actual.sort();
    EXPECT_EQ(actual, videoKeys()) << "the image edition's keys are gone after the first apply";
    // The probe's result is put back, so the unticked box of the next start can only come from the
    // rewritten file.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    w = start();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked()) << "and the next one";
}

TEST_F(VideoOptionsWindow, DefaultResetsTheProgramGroupOnlyAndCancelReadsTheFileAgain)
{
    HDROptionsWindow *w = start();
    int refreshes = 0;
    w->setSendToTextsRefresher([&refreshes] { ++refreshes; });
    w->m_pExportSuffixLineEdit->setText(QStringLiteral("Stored"));
    w->m_pPathLineEdit[0]->setText(QStringLiteral("/projects"));
    w->m_pProgressBarComboBox->setCurrentIndex(1);
    w->applyClicked();

    w->show();
    // The first tab is in front, so its folders and the progress bar are reset. Nothing is written
    // by this, which is why the cancel below can bring "/projects" back from the file.
    w->m_pDefaultButton->click();
    EXPECT_TRUE(w->m_pPathLineEdit[0]->text().isEmpty());
    EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(w->exportSuffix(), QStringLiteral("Stored")) << "the export settings stay as read";

    w->m_pExportSuffixLineEdit->setText(QStringLiteral("Edited"));
    w->cancelClicked();
    EXPECT_EQ(w->exportSuffix(), QStringLiteral("Stored"));
    EXPECT_EQ(w->m_pPathLineEdit[0]->text(), QStringLiteral("/projects"));
    // In the image edition a cancel does call the refresher, so the count must be checked for each
    // edition on its own.
    EXPECT_EQ(refreshes, 0) << "the video edition has no send-to texts to refresh";
}

TEST_F(VideoOptionsWindow, TextAndOutOfRangeValuesGiveTheDefaults)
{
    const char *const files[] = {
        "[external]\nsaveformat=abc\nindex=99\n",
        "[compression]\nundoamountindex=17\nundosafetymem=nan\n",
        "[ProgressBar]\nm_pProgressBarComboBox=-2\n",
        "[automatics]\nm_pAutoFirstImageComboBox=text\nm_pAutoInfoBoxCheckBox=\n",
        "\xff\xfe garbage [[ ==",
    };
    for (const char *text : files) {
        // The texts spoil different groups of keys, and the last is no INI text. All of them must
        // end in the same defaults and in a complete file.
        writeFile(QByteArray(text));
        HDROptionsWindow *w = start();
        EXPECT_EQ(w->m_pExportFormatComboBox->currentIndex(), 2) << text;
        EXPECT_EQ(w->selectedExternal(), 0) << text;
        EXPECT_EQ(w->m_pUndoMaxAmount->currentIndex(), 5) << text;
        EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 3) << text;
        EXPECT_EQ(w->m_pAutoFirstImageComboBox->currentIndex(), 1) << text;
        QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
        QStringList actual = s.allKeys();
        actual.sort();
        EXPECT_EQ(actual, videoKeys()) << text;
    }
}

// A default editor name stored by a start in another language reads as the
// default of the language shown now; a name the user typed stays as typed.
TEST_F(OptionsWindow, StoredDefaultEditorNamesFollowTheLanguage)
{
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    const QString before = QDir::currentPath();
    // The program finds its catalogues in "translations" beside it.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(VERDANE_QM_DIR "/..")));
    const struct {
        const char *language; // catalogue shown, nullptr for the German source
        const char *expected0, *expected1;
    } cases[] = {
        {nullptr, "Bildbearbeiter", "Mein Retuscheprogramm"},
        {"translation_de", "Bildbearbeiter", "Mein Retuscheprogramm"},
        {"translation_fr", "\u00c9diteur d'images", "Mein Retuscheprogramm"},
        {"translation_en", "Image editor", "Mein Retuscheprogramm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language ? c.language : "source");
        // Lives for one round. It has to be installed before start(), because a stored default
        // name is turned into the language shown while the window reads its file.
        QTranslator catalogue;
        if (c.language) {
            ASSERT_TRUE(catalogue.load(QLatin1String(c.language), QStringLiteral(VERDANE_QM_DIR)));
            QCoreApplication::installTranslator(&catalogue);
        }
        // Slot 0 holds the English default, slot 1 a typed name and slot 2 the French default. The
        // d is written as \x64 because a plain d right after \x89 would be read as one more hex
        // digit of that escape.
        writeFile("[external]\neditorname=Image editor\neditorname_cs6=Mein Retuscheprogramm\n"
                  "editorname_lr4=\xc3\x89\x64iteur d'images LR4\n");
        HDROptionsWindow *w = start();
        // "Image editor" must be known as a default in whatever language it was stored: without a
        // catalogue it reads "Bildbearbeiter", with the French one its French name.
        EXPECT_EQ(w->editorName(0), QString::fromUtf8(c.expected0));
        EXPECT_EQ(w->editorName(1), QString::fromUtf8(c.expected1));
        // The expected text is looked up while the catalogue is installed, so it follows the
        // language of this round.
        EXPECT_EQ(w->editorName(2), HDROptionsWindow::tr("Bildbearbeiter LR4"));
        // Removing a translator sends language change events to open windows, so the window is
        // closed before that.
        m_pWindow.reset();
        if (c.language)
            QCoreApplication::removeTranslator(&catalogue);
    }
    QDir::setCurrent(before);
}
