#include "CApplicationSettings.h"
#include "GUIComboBox.h"
#include "GUILineEdit.h"
#include "GUIQueries.h"
#include "GUISlider.h"
#include "HDRSlider.h"
#include "engine/MP_settings.h"
#include "windows/options/HDROptionsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every key of options.ini, in the writer's order.
QStringList allKeys()
{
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
    QFile file(HDROptionsWindow::optionsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString current;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('['))
            current = text.mid(1, text.size() - 2);
        else if (current == section && text.startsWith(name + '='))
            return text.mid(name.size() + 1);
    }
    return QString();
}

class OptionsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); // the start-up probe found OpenCL
        QFile::remove(HDROptionsWindow::optionsFilePath());
    }
    void TearDown() override { m_pWindow.reset(); }

    HDROptionsWindow *start()
    {
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDROptionsWindow>();
        return m_pWindow.get();
    }
    // A file with exactly these entries (raw INI text after the section line).
    void writeFile(const QByteArray &text)
    {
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
    EXPECT_NEAR(s.value("fileformat/m_pFFjpgQualitySlider").toFloat(), 85.0f / 90.0f, 1e-6f);
    // Check states are written as numbers, never as true or false.
    EXPECT_EQ(rawEntry("OpenCL", "activated"), QStringLiteral("2"));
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
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(rawEntry("OpenCL", "activated"), QStringLiteral("0"));

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); // next start: the probe finds OpenCL again
    w = start();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);

    // Switching it on again is kept as well.
    w->m_pOpenCLCheckBox->setChecked(true);
    w->applyClicked();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    w = start();
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
}

TEST_F(OptionsWindow, AStartWithoutOpenCLKeepsTheStoredChoice)
{
    start(); // stores "on"
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU); // this start has no OpenCL
    HDROptionsWindow *w = start();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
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
    w->m_strExternalName[5] = QStringLiteral("Mein Editor");
    w->m_pExternalPathLineEdit[5]->setText(QStringLiteral("/usr/bin/editor"));
    w->m_pGammaSpinBox->setValue(1.8);
    w->m_pGammaViewCheckBox->setChecked(true);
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
    EXPECT_EQ(w->undoAmount(), 10);
    EXPECT_TRUE(w->m_pBatchRecsursiveCheckBox->isChecked());
    EXPECT_FALSE(w->AlwaysShowInformation());
    EXPECT_TRUE(w->AlwaysShowSecurityQueries());
}

TEST_F(OptionsWindow, MissingKeysFollowTheirReadingRule)
{
    HDROptionsWindow *w = start();
    w->m_pPathLineEdit[1]->setText(QStringLiteral("/series"));
    w->m_pExternalPathLineEdit[4]->setText(QStringLiteral("/slot4"));
    w->m_pProgressBarComboBox->setCurrentIndex(0);
    w->m_pAutoInfoBoxCheckBox->setChecked(false);
    w->m_pGammaViewCheckBox->setChecked(true);
    writeFile("[external]\nexportsuffix=X\n");
    w->cancelClicked(); // reads the file back into the controls
    EXPECT_EQ(w->m_pPathLineEdit[1]->text(), QString()) << "paths are always read";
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
    for (const auto &c : table) {
        writeFile(c.file);
        testing::internal::CaptureStdout();
        HDROptionsWindow *w = start();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(w->selectedExternal(), 0) << c.file;
        EXPECT_TRUE(w->m_pExternalCheckBox[0]->isChecked()) << c.file;
        EXPECT_EQ(w->m_pExportFormatComboBox->currentIndex(), 2) << c.file;
        EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 2.2) << c.file;
        EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 3) << c.file;
        EXPECT_EQ(w->m_pUndoMaxAmount->currentIndex(), 5) << c.file;
        if (c.diagnostic) {
            EXPECT_NE(out.find(std::string("invalid value of ") + c.diagnostic), std::string::npos) << c.file;
        }
    }
}

TEST_F(OptionsWindow, GarbageAndForeignKeysAreReplacedByACompleteFile)
{
    const QByteArray cases[] = {QByteArray("\x00\x01\xff\xfe[[[=\n\n=", 12), QByteArray("[foo]\nbar=1\n"),
                                QByteArray("[paths]\nprojects=/p\n[automatics]\nm_pBatchRecsursiveCheckBox=true")};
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
    EXPECT_TRUE(m_pWindow->m_pBatchRecsursiveCheckBox->isChecked());
}

TEST_F(OptionsWindow, GettersOfFoldersAndRestorePoints)
{
    HDROptionsWindow *w = start();
    const QString existing = QDir::tempPath();
    w->m_pPathLineEdit[0]->setText(existing);
    w->m_pPathLineEdit[3]->setText(QStringLiteral("/no/such/folder/here"));
    EXPECT_EQ(w->projectFolderPath(), existing);
    EXPECT_EQ(w->resultsFolderPath(), QDir::currentPath());
    EXPECT_EQ(w->seriesFolderPath(), QString());
    const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i) {
        w->m_pUndoMaxAmount->setCurrentIndex(i);
        EXPECT_EQ(w->undoAmount(), amounts[i]);
    }
}
