// Opening images and series through the main window's slots, saving the
// result through the save dialog seam, second-instance messages and drops.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_limits.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "postprocessing/PostProcessedPreview.h"
#include "app/ProgressService.h"
#include "model/export/CResultSaver.h"
#include "model/export/CMessageInterpreter.h"
#include "model/export/CSaveFormats.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/crop/CCropLabel.h"
#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"
#include "windows/crop/CScaleAndSaveWindow.h"
#include "gui/GUIComboBox.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <utility>
#include <vector>

namespace {
namespace files_test {

// A 16-bit RGB TIFF with a gradient; seed shifts the values.
bool writeTiff16(const QString &path, int w, int h, int seed)
{
    // FreeImage keeps its rows bottom-up, so row 0 is the lowest row of the picture and green
    // grows from the bottom upwards. Distinct gradients per channel make swapped channels or a
    // flipped picture show up when pixels are compared later.
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    // Without a bitmap there is nothing to release, so this early return leaks nothing; image()
    // turns the false into a test failure.
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            // With seed 0 and a width of 96, red runs from 1000 to 1000 + 95 * 400 = 39000. Wide
            // pictures exceed 65535 and the cast to WORD wraps modulo 65536: at x = 200 and seed 0
            // the sum 81000 becomes 15464. Red is then a saw tooth, not one ramp.
            line[x].red = WORD(1000 + seed * 5000 + x * 400);
            line[x].green = WORD(2000 + seed * 3000 + y * 500);
            line[x].blue = WORD(30000 + (x + y) * 50);
        }
    }
    // The result is kept in a variable so that the bitmap is released on success and on failure
    // alike. encodeName turns the path into the file system's own byte form, which FreeImage's
    // char interface needs.
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// A drag that enters the window and is dropped there: Qt delivers the drop
// to the widget that accepted the drag's entry.
void dragAndDrop(QWidget &target, const QMimeData &data)
{
    // Both events hold a pointer to the caller's data. sendEvent delivers at once, so the data
    // needs to live no longer than this call, and the handlers' direct effects can be checked as
    // soon as it returns.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

// Collects what the result saver reports. Tests register the address of a local object, so they
// must take it out again with SetReporter(nullptr) before the test body ends: the window is
// destroyed later, in TearDown.
class CRecordingReporter : public ISaveReporter
{
public:
    void SendMessage(quint32, const QString &text, int level, float) override { add(text, level); }
    void SendText(quint32, const QString &text, int level) override { add(text, level); }
    void SetValue(quint32, float) override {}
    // Both message paths end here. Levels of 2 and above count as errors; lower levels are kept as
    // text and leave the counter alone, so a test can ask for the wording and for the severity
    // separately.
    void add(const QString &text, int level)
    {
        texts << text;
        if (level >= 2)
            ++errors;
    }
    // The texts are joined with line breaks, so a search text without a line break matches inside
    // one message and never across two.
    bool has(const QString &part) const { return texts.join(QLatin1Char('\n')).contains(part); }
    QStringList texts;
    int errors = 0;
};

// Fixture that replaces the file dialogs with lambdas: each call records what the window asked for
// in members and returns the prepared answer. A test sets m_openAnswer or m_saveAnswer, calls a
// slot, then checks the recorded values and the window's state. An empty answer stands for a
// cancelled dialog.
class FilesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        // The lambda reads m_openAnswer when the dialog is requested, not when it is installed, so
        // a test can change the answer between two loads. It captures this, so it must be taken
        // out before the fixture goes.
        HDRMainWindow::SetOpenFilesDialog([this](QWidget *, const QString &caption, const QString &folder,
                                                 const QString &, QString *selectedFilter, bool multiple) {
            m_openCalls << caption;
            m_openFolder = folder;
            m_bOpenMultiple = multiple;
            // Reports a fixed filter as the user's choice, so that a test can tell whether the
            // window stores it.
            if (selectedFilter)
                *selectedFilter = QStringLiteral("TIFF (*.tif *.tiff *.tif32)");
            return m_openAnswer;
        });
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &caption, const QString &startPath, const QString &filter,
                   QString *selectedFilter) {
                m_saveCaption = caption;
                m_saveStart = startPath;
                m_saveFilterList = filter;
                // The preselected filter must be copied before the next step, which may overwrite
                // the same string with the chosen one.
                m_savePreselected = selectedFilter ? *selectedFilter : QString();
                // With no chosen filter set, the string is left alone, which is the case of a user
                // who keeps the preselected filter.
                if (selectedFilter && !m_saveChosenFilter.isEmpty())
                    *selectedFilter = m_saveChosenFilter;
                return m_saveAnswer;
            });
        m_answer = QStringLiteral("Nein");
        answerBoxes();
    }

    void TearDown() override
    {
        // The window goes first, while the dialog lambdas are still in place for whatever its
        // closing asks. Then the lambdas that hold this are removed, and the base class cleans up
        // last, the reverse of SetUp.
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    // The window without progress windows (a load error would wait for the
    // user) and with the save question switched on.
    HDRMainWindow &window(const QString &commandLine = QString())
    {
        // Set before build() because a command line picture loads inside the construction, and
        // once more afterwards so that the test starts from "never" whatever build() left in
        // place. Tests that need a progress must therefore set their reader after calling
        // window().
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        HDRMainWindow &w = build(commandLine);
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // The checkbox decides whether the save question is asked. Tests that count questions rely
        // on it being on; the one about switched-off questions clears it again after this call.
        if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox)
            g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        return w;
    }

    // Writes a picture into the test's own folder and returns its path. A failed write is recorded
    // as a failure but the path is still returned, so the test goes on. The default of 96 by 64
    // gives an aspect of 3 to 2.
    QString image(const QString &name, int seed, int w = 96, int h = 64)
    {
        const QString path = m_images.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(writeTiff16(path, w, h, seed)) << path.toStdString();
        return path;
    }

    // Gives an empty string when there is no series or no master picture, so a comparison with an
    // expected path fails cleanly instead of reading through a null pointer.
    static QString masterPath(const HDRMainWindow &w)
    {
        return w.m_pExposureSeries && w.m_pExposureSeries->Master() ? w.m_pExposureSeries->Master()->GetFilePath()
                                                                     : QString();
    }

    // Builds a new settings object for each read, so the value comes from the settings file's
    // state and not from a copy held by the window. A missing key gives an invalid QVariant, whose
    // toInt() is 0.
    static QVariant lastSaveFormatKey(const QString &key)
    {
        return QSettings(LastSaveFormatFilePath(), QSettings::IniFormat).value(key);
    }

    // The folder is removed together with the fixture, and GoogleTest creates a fixture for each
    // test, so equal file names in different tests do not meet.
    QTemporaryDir m_images;
    QStringList m_openAnswer;
    // One caption for each dialog opened. The size thus counts the dialogs, and an empty list
    // proves that none was shown.
    QStringList m_openCalls;
    QString m_openFolder;
    bool m_bOpenMultiple = false;
    QString m_saveAnswer;
    QString m_saveCaption, m_saveStart, m_saveFilterList, m_savePreselected;
    QString m_saveChosenFilter; // what the dialog reports as chosen; empty: the preselected one
};

TEST_F(FilesTest, OpensASingleImageAndASeriesThroughTheSlots)
{
    HDRMainWindow &w = window();
    ASSERT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(w.saveResultImageAct->isEnabled());

    const QString single = image(QStringLiteral("single.tif"), 0);
    m_openAnswer = {single};
    w.loadImageFromAction();
    // Comparing the whole list checks two things at once: the caption, and that exactly one dialog
    // opened.
    ASSERT_EQ(m_openCalls, QStringList{QStringLiteral("Verdane Einzelbild laden")});
    EXPECT_FALSE(m_bOpenMultiple);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->Count(), 1);
    EXPECT_EQ(masterPath(w), single);
    // The loader may scale small images up; the aspect stays.
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth * 64, w.m_pExposureSeries->m_iHeight * 96);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - ") + single)) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.saveResultImageAct->isEnabled());
    EXPECT_TRUE(w.saveProjectAsAct->isEnabled());
    // The dialog's filter and folder are remembered.
    EXPECT_EQ(HDRMainWindow::fetchLastFileFilter(), QStringLiteral("TIFF (*.tif *.tiff *.tif32)"));
    EXPECT_EQ(HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath")), m_images.path());

    // A series of three from the series dialog replaces it (unmodified work: no question).
    w.setProjectModified(false);
    const QStringList series = {image(QStringLiteral("s1.tif"), 1), image(QStringLiteral("s2.tif"), 2),
                                image(QStringLiteral("s3.tif"), 3)};
    m_openAnswer = series;
    m_openCalls.clear();
    w.loadExposureLatitudeFromAction();
    ASSERT_EQ(m_openCalls, QStringList{QStringLiteral("Bildsequenz laden")});
    EXPECT_TRUE(m_bOpenMultiple);
    // The folder was stored by the single image load above, so this shows that both dialogs share
    // one remembered folder.
    EXPECT_EQ(m_openFolder, m_images.path()); // the remembered folder
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_GE(w.m_pExposureSeries->Count(), 1);
    // The first file of the selection becomes the master, and its path also appears in the title.
    // The number of pictures is only checked to be at least one.
    EXPECT_EQ(masterPath(w), series[0]);
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral(" - ") + series[0])) << w.windowTitle().toStdString();
    EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join(QLatin1Char('|')).toStdString();

    // Cancelling the dialog loads nothing and keeps the series.
    CExposureSeries *before = w.m_pExposureSeries;
    w.setProjectModified(false);
    m_openAnswer.clear();
    w.loadExposureLatitude(QStringList(), false);
    // Comparing the pointer and not just the path shows that the very same series object is still
    // in use and was not rebuilt from the same files.
    EXPECT_EQ(w.m_pExposureSeries, before);
}

TEST_F(FilesTest, SavesTheResultInTheChosenFormatAndRemembersIt)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // Removes any remembered format, so that the first dialog shows the default preselection. The
    // default is checked on the first pass only, because each save then changes what is
    // remembered.
    QFile::remove(LastSaveFormatFilePath());

    // One save and what the file must contain: name gives the ending, fif, type and bpp the
    // expected content, and index the number that must be stored under lastSavedFormat afterwards.
    struct Case {
        const char *name;
        FREE_IMAGE_FORMAT fif;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        int index;
    };
    // No filter is chosen here, so the dialog reports the preselected one. The first pass writes
    // out.tif while the JPEG filter is preselected and still expects a TIFF: the typed ending
    // decides over the filter. The bit depths count whole pixels, 3 * 8 = 24 and 3 * 16 = 48.
    const Case cases[] = {
        {"out.tif", FIF_TIFF, FIT_BITMAP, 24, 0},
        {"out.jpg", FIF_JPEG, FIT_BITMAP, 24, 1},
        {"out.png", FIF_PNG, FIT_RGB16, 48, 7},
    };
    bool first = true;
    for (const Case &c : cases) {
        const QString target = m_images.path() + QStringLiteral("/saved/") + QLatin1String(c.name);
        QDir().mkpath(m_images.path() + QStringLiteral("/saved"));
        m_saveAnswer = target;
        w.saveResultImage();
        EXPECT_EQ(m_saveCaption, QStringLiteral("Ergebnisbild speichern"));
        EXPECT_EQ(m_saveFilterList, SaveImageFilterList());
        if (first) { // no remembered format yet
            EXPECT_EQ(m_savePreselected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        }
        first = false;
        EXPECT_EQ(lastSaveFormatKey(QStringLiteral("lastSavedFormat")).toInt(), c.index) << c.name;

        const QByteArray name = QFile::encodeName(target);
        // FreeImage_GetFileType looks at the file's leading bytes and not at its name, so a file
        // with the right ending but another format inside fails here.
        ASSERT_EQ(FreeImage_GetFileType(name.constData(), 0), c.fif) << c.name;
        FIBITMAP *b = FreeImage_Load(c.fif, name.constData(), 0);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetImageType(b), c.type) << c.name;
        EXPECT_EQ(FreeImage_GetBPP(b), c.bpp) << c.name;
        // The written picture is the one the window shows.
        int sw = 0, sh = 0;
        // Uses the post-processed picture if there is one and the plain result otherwise. Either
        // call fills in sw and sh, which are then the size the file must have.
        const unsigned short *src = w.getPostProcessedImage(&sw, &sh);
        if (!src)
            src = w.getResultImage(&sw, &sh);
        ASSERT_NE(src, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), sw) << c.name;
        EXPECT_EQ(int(FreeImage_GetHeight(b)), sh) << c.name;
        if (c.type == FIT_RGB16) {
            // 16-bit PNG: exact; top-left pixel is the last FreeImage row.
            const FIRGB16 *p = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, sh - 1));
            EXPECT_EQ(p[0].red, src[0]);
            EXPECT_EQ(p[0].green, src[1]);
            EXPECT_EQ(p[0].blue, src[2]);
        } else if (c.fif == FIF_TIFF) {
            // Eight-bit values may differ by one, depending on how 16 bits are reduced: 500 >> 8
            // gives 1, while 500 / 257 rounds to 2. The FI_RGBA constants are needed because the
            // byte order of 8-bit pixels depends on the platform. JPEG pixels are not compared, as
            // its compression changes them.
            const BYTE *p = FreeImage_GetScanLine(b, sh - 1);
            EXPECT_NEAR(p[FI_RGBA_RED], src[0] >> 8, 1);
            EXPECT_NEAR(p[FI_RGBA_GREEN], src[1] >> 8, 1);
            EXPECT_NEAR(p[FI_RGBA_BLUE], src[2] >> 8, 1);
        }
        FreeImage_Unload(b);
    }
    // The folder of the chosen file is remembered and starts the next dialog.
    EXPECT_EQ(HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath")),
              m_images.path() + QStringLiteral("/saved"));
    // m_saveStart comes from the last save of the loop. That dialog opened after earlier saves had
    // already stored the folder, so its start path must lie there.
    EXPECT_TRUE(m_saveStart.startsWith(m_images.path() + QStringLiteral("/saved/")));

    // The next dialog preselects the remembered format; cancelling it writes
    // nothing and keeps the remembered format.
    m_saveAnswer.clear();
    w.saveResultImage();
    // The stored number 7 from the PNG save has to come back as the matching filter text, which
    // checks the way from the file back to the dialog.
    EXPECT_EQ(m_savePreselected, QStringLiteral("PNG 16-Bit (*.png)"));
    EXPECT_EQ(lastSaveFormatKey(QStringLiteral("lastSavedFormat")).toInt(), 7);
}

TEST_F(FilesTest, AFailedWriteIsNeverReportedAsSuccess)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    CRecordingReporter reporter;
    // From here on the saver's messages go to the local recorder, where their text and level can
    // be checked.
    w.resultSaver().SetReporter(&reporter);

    // A folder that does not exist.
    const QString missing = m_images.path() + QStringLiteral("/no/such/folder/out.tif");
    m_saveAnswer = missing;
    w.saveResultImage();
    EXPECT_FALSE(QFile::exists(missing));
    // Looks at both sides of the failure: at least one message at error level, and none with the
    // success wording. A save that reported an error and then success as well would fail at the
    // next check.
    EXPECT_GE(reporter.errors, 1);
    EXPECT_FALSE(reporter.has(QStringLiteral("Speichern erfolgreich"))) << reporter.texts.join('|').toStdString();

    // An ending the program does not write: refused with a message.
    reporter = CRecordingReporter();
    const QString bmp = m_images.path() + QStringLiteral("/out.bmp");
    m_saveAnswer = bmp;
    w.saveResultImage();
    EXPECT_FALSE(QFile::exists(bmp));
    // A refused ending has to produce some message, whatever its level; the error counter is left
    // out of this case.
    EXPECT_FALSE(reporter.texts.isEmpty());
    EXPECT_FALSE(reporter.has(QStringLiteral("Speichern erfolgreich")));

    // A good path afterwards succeeds through the same writer.
    reporter = CRecordingReporter();
    const QString good = m_images.path() + QStringLiteral("/good.jpg");
    m_saveAnswer = good;
    w.saveResultImage();
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_TRUE(reporter.has(QStringLiteral("Speichern erfolgreich")));
    EXPECT_EQ(reporter.errors, 0);
    // The recorder is a local of this test, while the window lives until TearDown, so the pointer
    // must be withdrawn here.
    w.resultSaver().SetReporter(nullptr);
}

// A folder the user cannot write: the window's log, in English and French,
// says the file is being saved and then that it could not be created; no
// line claims a finished save, and the failure is the save's last line.
TEST_F(FilesTest, AnUnwritableFolderEndsTheLogWithTheFailure)
{
    // A folder without write permission stops every user but root; for
    // root, the process table's folder, which takes no new files.
    const QString locked = m_images.path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString folder;
    // Tries the locked folder first and takes the first one that refuses a new file. The probe's
    // open() is the real test: permissions alone say nothing for root. A probe that does open is
    // deleted again by its destructor, and where neither folder refuses, the test is skipped.
    for (const QString &candidate : {locked, QStringLiteral("/proc")}) {
        QTemporaryFile probe(candidate + QStringLiteral("/probe-XXXXXX"));
        if (QFileInfo(candidate).isDir() && !probe.open()) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty())
        GTEST_SKIP() << "no folder here refuses a new file";

    // The expected log texts for one language: saving follows directly after the target path,
    // failure holds the path at %1, and doneClaim is a piece of text that must not occur in any
    // line.
    struct SLocale {
        const char *locale;
        QString saving, failure, doneClaim;
    };
    const SLocale locales[] = {
        {"en_GB", QStringLiteral(" is being saved as 8-bit .jpg."), QStringLiteral("File error: %1 could not be created"),
         QStringLiteral("is saved")},
        {"fr_FR", QStringLiteral(" est en cours d’enregistrement en .jpg 8 bits."),
         QStringLiteral("Erreur de fichier : %1 n'a pas pu être créé"), QStringLiteral("est enregistré")},
    };
    for (const SLocale &l : locales) {
        SCOPED_TRACE(l.locale);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(l.locale),
                                   QStringLiteral(VERDANE_QM_DIR)));
        // Installed before the window is built, so that texts translated during the construction
        // are in this language too. It is removed again before the checks, so that the next pass
        // does not look up texts in two catalogues.
        QCoreApplication::installTranslator(&catalogue);
        HDRMainWindow &w = window();
        w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        // Switched on after the load, so the log that is read below belongs to the save. window()
        // has set the reader to "never" and would undo an earlier change.
        SetProgressOptionReader([] { return int(ProgressOptionAlways); });
        // The log as the progress window holds it when it waits after the error.
        QStringList log;
        // Stands in for running a dialog modally. The log has to be copied before reject(), while
        // the progress window that is the dialog's parent is sure to exist. Other dialogs are
        // rejected without touching the log.
        GUI::SetModalRunner([&log](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String("ProgressContinue"))
                if (auto *progress = qobject_cast<HDRProgressWindow *>(dialog.parentWidget()))
                    log = progress->log()->toPlainText().split(QLatin1Char('\n'));
            dialog.reject();
            return int(QDialog::Rejected);
        });
        const QString target = folder + QStringLiteral("/out.jpg");
        m_saveAnswer = target;
        EXPECT_FALSE(w.saveResultImage(QString(), false));
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_FALSE(QFileInfo::exists(target));
        const QString failure = l.failure.arg(target);
        // QStringList::indexOf compares whole entries, so the line must equal the path plus the
        // text exactly; a line that merely contains it gives -1. The asserts then need saving to
        // be found and failed to come later.
        const qsizetype saving = log.indexOf(target + l.saving);
        const qsizetype failed = log.indexOf(failure);
        ASSERT_GE(saving, 0) << log.join(QLatin1Char('|')).toStdString();
        ASSERT_GT(failed, saving) << log.join(QLatin1Char('|')).toStdString();
        // After the failure only the window's own error note may follow.
        EXPECT_GE(failed, log.size() - 2) << log.join(QLatin1Char('|')).toStdString();
        for (const QString &line : log)
            EXPECT_FALSE(line.contains(l.doneClaim)) << line.toStdString();
    }
}

// An ending is added from the chosen filter only when the typed name has none that counts. ".v2"
// does not count, so bild.v2 becomes bild.v2.jpg, while schon.png keeps its name although the JPEG
// filter is chosen.
TEST_F(FilesTest, ANameWithoutEndingGetsTheEndingOfTheChosenFilter)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    CRecordingReporter reporter;
    w.resultSaver().SetReporter(&reporter);
    struct Case {
        const char *typed, *filter, *written;
    };
    const Case cases[] = {
        {"ohne", "TIFF 16-Bit (*.tiff)", "ohne.tiff"},
        {"bild.v2", "Jpeg 8-Bit (*.jpg)", "bild.v2.jpg"},
        {"schon.png", "Jpeg 8-Bit (*.jpg)", "schon.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        reporter = CRecordingReporter();
        m_saveAnswer = m_images.path() + QLatin1Char('/') + QLatin1String(c.typed);
        // The dialog lambda writes this text into selectedFilter, which is how the window learns
        // of the user's choice. It has to be set before saveResultImage() opens the dialog.
        m_saveChosenFilter = QLatin1String(c.filter);
        w.saveResultImage();
        EXPECT_TRUE(QFile::exists(m_images.path() + QLatin1Char('/') + QLatin1String(c.written)));
        EXPECT_TRUE(reporter.has(QStringLiteral("Speichern erfolgreich"))) << reporter.texts.join('|').toStdString();
    }
    m_saveChosenFilter.clear();
    w.resultSaver().SetReporter(nullptr);
}

// After a failed load the window shows no picture at all: no preview, EXIF
// or histogram of the picture before, no file name, no saving.
TEST_F(FilesTest, AFailedLoadLeavesOneConsistentEmptyWindow)
{
    // Two kinds of unreadable picture: plain text under a .tif name, and a TIFF cut after 300
    // bytes. The pixels of the whole file alone take 96 * 64 * 6 = 36864 bytes, so the second one
    // begins like a real file and then ends early.
    QFile text(m_images.path() + QStringLiteral("/kein bild.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture at all");
    text.close();
    QFile whole(image(QStringLiteral("ganz.tif"), 3));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(m_images.path() + QStringLiteral("/kaputt.tif"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.readAll().left(300));
    cut.close();
    for (const QString &bad : {text.fileName(), cut.fileName()}) {
        SCOPED_TRACE(bad.toStdString());
        HDRMainWindow &w = window();
        const QString good = image(QStringLiteral("motif.tif"), 0);
        w.loadImage(good, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
        auto *exif = qobject_cast<HDRExifDockwidget *>(w.m_pExifDock);
        auto *histogram = qobject_cast<HDRHistogramDockWidget *>(w.m_pHistogramDock);
        ASSERT_TRUE(preview && exif && histogram);
        // The docks must first be filled by a good picture. Otherwise the checks for emptiness
        // after the failed load would also pass in a window that never showed anything.
        ASSERT_TRUE(preview->hasImage());
        ASSERT_TRUE(exif->hasMetadata());
        ASSERT_TRUE(histogram->hasHistogram());

        m_answer = QStringLiteral("Nein");
        w.loadImage(bad, true);
        // Either form of "no pictures" is accepted, a missing series or one with no members. The
        // null test must stay first, because Count() is called through the pointer.
        EXPECT_TRUE(w.m_pExposureSeries == nullptr || w.m_pExposureSeries->Count() == 0);
        EXPECT_FALSE(preview->hasImage());
        EXPECT_FALSE(exif->hasMetadata());
        EXPECT_FALSE(histogram->hasHistogram());
        EXPECT_FALSE(w.windowTitle().contains(QStringLiteral("motif.tif"))) << w.windowTitle().toStdString();
        EXPECT_FALSE(w.saveResultImageAct->isEnabled());
        // Drops the window so that the second bad file is tried in a new one and not in whatever
        // state the first failure left.
        m_pWindow.reset();
    }
}

// The shortcut file the program ships: every entry is understood, Ctrl+O
// opens the open dialog and the zoom keys drive the preview, through the
// real window and its key handling.
TEST_F(FilesTest, TheShippedShortcutsOpenAndZoom)
{
    QFile shipped(QStringLiteral(VERDANE_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The file is put into the settings folder before window() builds the main window, so the
    // shortcuts are there to be read during its construction.
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"), shipped.readAll());
    HDRMainWindow &w = window();
    // Qt delivers shortcuts to a visible, active window, so the key presses below need the window
    // shown, activated and exposed first.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.loadImageAct->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(w.saveResultImageAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(w.exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_FALSE(w.clipboardResultImageAct->shortcut().isEmpty());
    EXPECT_FALSE(w.printResultImageAct->shortcut().isEmpty());
    EXPECT_FALSE(w.showFullscreenAct->shortcut().isEmpty());
    // The zoom and real-time shortcuts are objects of their own and not menu actions. A null
    // pointer would mean that no shortcut was made for that entry.
    ASSERT_NE(w.m_pZoomInShortcut, nullptr);
    ASSERT_NE(w.m_pZoomOutShortcut, nullptr);
    ASSERT_NE(w.m_pZoomFitShortcut, nullptr);
    ASSERT_NE(w.m_pZoomActualSizeShortcut, nullptr);
    ASSERT_NE(w.m_pRealtimeModeShortcut, nullptr);

    m_openCalls.clear();
    m_openAnswer.clear(); // the user cancels the dialog
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_openCalls.size(), 1);

    w.loadImage(image(QStringLiteral("motif.tif"), 0, 640, 480), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    // Takes the zoom at 100 % as the reference. One step down must fall below it; two steps up
    // then first make good the step down and go one further, which must end above it.
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier); // 100 %
    const int actual = preview->zoom();
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(preview->zoom(), actual);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(preview->zoom(), actual);
}

// With the safety questions switched off the save question is not asked
// and counts as "no": Ctrl+O opens the next picture and Ctrl+Q closes the
// window over unsaved work, with neither a box nor a save dialog.
TEST_F(FilesTest, SwitchedOffQuestionsSaveNothingAndAskNothing)
{
    QFile shipped(QStringLiteral(VERDANE_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"), shipped.readAll());
    HDRMainWindow &w = window();
    ASSERT_NE(g_pOptionsWindow, nullptr);
    // Reverses what window() has switched on. The assert behind it makes sure that the options
    // window reports the new state, on which the rest of the test depends.
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    ASSERT_FALSE(g_pOptionsWindow->AlwaysShowSecurityQueries());
    const QString first = image(QStringLiteral("first.tif"), 0);
    const QString second = image(QStringLiteral("second.tif"), 1);
    w.loadImage(first, true);
    ASSERT_EQ(masterPath(w), first);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // What a save dialog would answer, were one shown.
    m_saveAnswer = m_images.path() + QStringLiteral("/work.verdaneProject");

    w.setProjectModified(true);
    // The dialog answers with the second picture, so the key press runs through the whole path of
    // action, dialog and load, with the modified work in between.
    m_openAnswer = {second};
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(masterPath(w), second);
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_TRUE(m_saveCaption.isEmpty()) << m_saveCaption.toStdString();

    w.setProjectModified(true);
    ASSERT_EQ(w.exitAct->shortcut(), QKeySequence(QKeySequence::Quit)); // Ctrl+Q
    w.exitAct->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_TRUE(m_saveCaption.isEmpty()) << m_saveCaption.toStdString();
    // Had a save dialog been asked, it would have answered with this path; the missing file shows
    // that the unsaved work was not written behind the user's back either.
    EXPECT_FALSE(QFile::exists(m_saveAnswer));
}

// A style change restyles the preview frame and shows the result image
// again; closing the window ends a progress that still runs.
TEST_F(FilesTest, StyleChangeRestylesThePreviewAndCloseEndsTheProgress)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    QStringList frames;
    // Switches between two styles and keeps the frame's style sheet after each. A leftover
    // "STYLE_" would be a placeholder that was not replaced by a colour, and two equal sheets
    // would mean that the second switch did not reach the frame.
    for (const int style : {0, 3}) {
        w.styleSheetActs[size_t(style)]->trigger();
        frames << preview->scrollArea()->styleSheet();
        EXPECT_FALSE(frames.last().contains(QStringLiteral("STYLE_")));
        EXPECT_TRUE(preview->hasImage());
    }
    EXPECT_NE(frames[0], frames[1]) << "the preview frame kept the old style's colours";

    SetProgressOptionReader([] { return int(ProgressOptionOneSecond); });
    // The progress is created while the window is open, and closing the window must end it. The
    // wait gives it two seconds, so a progress that runs on fails the test instead of blocking it.
    HDRProgressThread progress(1, 0);
    w.close();
    EXPECT_TRUE(progress.wait(2000)) << "the progress still runs after the window closed";
}

TEST_F(FilesTest, SavingAtPreviewSizeAsksFirst)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("motif.tif"), 0), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // The question depends on preview mode together with the scaling factor: with the mode on, a
    // factor of 1.0 saves without a box, and 0.5 asks once whether to recalculate.
    getApplicationSettings()->m_bPreviewMode = true;
    MP_UI_SetPreviewScalingFactor(1.0f);
    m_saveAnswer = m_images.path() + QStringLiteral("/full.jpg");
    m_boxTexts.clear();
    w.saveResultImage();
    EXPECT_TRUE(m_boxTexts.isEmpty()); // preview at full scale: no question

    MP_UI_SetPreviewScalingFactor(0.5f);
    m_answer = QStringLiteral("Nein");
    m_saveAnswer = m_images.path() + QStringLiteral("/preview.jpg");
    w.saveResultImage();
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Preview-Modus! Neu berechnen?")});
    EXPECT_TRUE(QFile::exists(m_saveAnswer)); // "Nein": saved at preview size
    // The factor is set through a free function and not on the window, so it is put back to 1.0
    // here for whatever runs afterwards.
    MP_UI_SetPreviewScalingFactor(1.0f);
}

TEST_F(FilesTest, SecondInstanceImagesNeverReplaceUnsavedWorkWithoutTheQuestion)
{
    const QString first = image(QStringLiteral("first.tif"), 0);
    const QString second = image(QStringLiteral("second.tif"), 1);
    // The start-up command line loads without a question.
    HDRMainWindow &w = window(first);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(masterPath(w), first);
    EXPECT_TRUE(m_boxTexts.isEmpty());

    w.setProjectModified(true);
    // Keeps the address of the series, so that after "Abbrechen" the test can tell that the same
    // object is still loaded and still counts as modified.
    CExposureSeries *work = w.m_pExposureSeries;
    m_answer = QStringLiteral("Abbrechen");
    w.receiveMessage(second);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Projekt nicht gespeichert. Speichern?")});
    EXPECT_EQ(w.m_pExposureSeries, work);
    EXPECT_EQ(masterPath(w), first);
    EXPECT_TRUE(w.isProjectModified());

    // "Nein": the work is given up and the new image loads.
    m_boxTexts.clear();
    m_answer = QStringLiteral("Nein");
    w.receiveMessage(second);
    // One message asks one question, even though the load that follows replaces the series as
    // well.
    EXPECT_EQ(m_boxTexts.size(), 1);
    EXPECT_EQ(masterPath(w), second);
    // The interpreter restores the engine's flags.
    EXPECT_EQ(MP_UI_GetCommandLineLoad(), 0);
}

// A file manager starts one process per selected file: 200 messages arrive
// while the first waits in its save question. They wait their turn, each
// then asks its own question, one at a time, and the work stays.
TEST_F(FilesTest, MessagesArrivingDuringTheSaveQuestionWaitTheirTurn)
{
    const QString first = image(QStringLiteral("first.tif"), 0);
    const struct {
        const char *kind;
        QString pattern; // %1: number of the message
    } cases[] = {
        {"images", m_images.path() + QStringLiteral("/next %1.tif")},
        {"projects", m_images.path() + QStringLiteral("/next %1.verdaneProject")},
    };
    // More messages than the queue takes, so that both the waiting and the refusing are reached.
    // The expected counts are worked out from kMaxWaiting and follow if that limit changes, as
    // long as it stays below 200.
    const int arriving = 200;
    const qsizetype waitCap = CReceivedMessageQueue::kMaxWaiting;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        HDRMainWindow &w = window(first);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        w.setProjectModified(true);
        CExposureSeries *work = w.m_pExposureSeries;

        QStringList handled;
        // The probe sees the text of each message as it is handled, which gives the order as well
        // as the number.
        HDRMainWindow::SetReceivedMessageProbe([&handled](const QString &text) { handled << text; });
        int questions = 0, workLost = 0;
        qsizetype waitingDuringFirst = -1;
        const QString question = QStringLiteral("Projekt nicht gespeichert. Speichern?");
        m_iDeepest = 0;
        m_answersFor.insert(question, QStringLiteral("Abbrechen"));
        // Runs for each dialog. It returns false so that the box is still answered from
        // m_answersFor; here it only counts, checks that the work is still loaded and, at the
        // first question, sends the other messages.
        m_onDialog = [&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (!box || box->text() != question)
                return false;
            ++questions;
            if (w.m_pExposureSeries != work)
                ++workLost;
            if (questions == 1) {
                // The question's event loop delivers what the other
                // processes sent meanwhile.
                for (int i = 1; i <= arriving; ++i)
                    QMetaObject::invokeMethod(
                        &w, [&w, message = c.pattern.arg(i)] { w.receiveMessage(message); }, Qt::QueuedConnection);
                // Delivers the queued calls while the first question is still open. The count
                // taken next is therefore the number of messages that were put aside, not handled.
                QCoreApplication::processEvents();
                waitingDuringFirst = w.waitingMessageCount();
            }
            return false; // answered "Abbrechen" as given above
        };
        answerBoxes();

        w.receiveMessage(c.pattern.arg(0));
        HDRMainWindow::SetReceivedMessageProbe({});

        EXPECT_EQ(m_iDeepest, 1) << "a question opened inside another";
        EXPECT_EQ(waitingDuringFirst, waitCap);
        // One question for the message that came first and one for each that found a place in the
        // queue. With room for 3, messages 0 to 3 would be handled, 4 questions asked, and the
        // rest refused.
        EXPECT_EQ(questions, 1 + waitCap);
        QStringList expected;
        for (int i = 0; i <= waitCap; ++i)
            expected << c.pattern.arg(i);
        // In arrival order; those beyond the waiting room were refused.
        EXPECT_TRUE(handled == expected) << handled.size() << " handled, first "
                                         << handled.value(0).toStdString() << ", last "
                                         << handled.value(handled.size() - 1).toStdString();
        EXPECT_EQ(workLost, 0);
        EXPECT_EQ(w.m_pExposureSeries, work);
        EXPECT_EQ(masterPath(w), first);
        EXPECT_TRUE(w.isProjectModified());
        EXPECT_EQ(w.waitingMessageCount(), 0);
        // The lambda refers to variables of this pass of the loop, so it has to be removed before
        // they go out of scope.
        m_onDialog = nullptr;
        m_answersFor.clear();
    }
}

TEST_F(FilesTest, HostileMessagesAreOnlyEverPaths)
{
    HDRMainWindow &w = window();
    // Remembers the engine's flag, because one of the messages and the last load carry the switch
    // that changes it. The comparisons below need the value from before.
    const int rawFlag = MP_UI_GetRawDevelopmentOnImport();
    const QString sentinel = m_images.path() + QStringLiteral("/keep.txt");
    writeFile(sentinel, "keep");
    const QString dir = m_images.path();
    // Switches without a picture, shell syntax, paths to absent files, two paths in one message
    // and an over-long name. Each must be taken as plain text that names no loadable picture, so
    // no series may appear after any of them.
    const QStringList messages = {
        QStringLiteral("--help"),
        QStringLiteral("-rawdevelopment "),
        QStringLiteral("--platform offscreen ") + dir + QStringLiteral("/a.jpg"),
        QStringLiteral("; rm -rf ") + dir,
        dir + QStringLiteral("/x.jpg; rm -rf ") + dir,
        QStringLiteral("$(touch ") + dir + QStringLiteral("/pwned).jpg"),
        QStringLiteral("`touch ") + dir + QStringLiteral("/pwned2`.png"),
        dir + QStringLiteral("/missing.tif"),
        dir + QStringLiteral("/../../../etc/passwd.png"),
        dir + QStringLiteral("/a.jpg ") + dir + QStringLiteral("/b.jpg"),
        dir + QStringLiteral("/evil.verdaneProject"),
        dir + QStringLiteral("/evil.lif"),
        QString(4096, QLatin1Char('x')) + QStringLiteral(".tif"),
    };
    for (const QString &message : messages) {
        w.receiveMessage(message);
        // The text is cut to 80 characters so that the name of 4096 letters does not fill the
        // test's output.
        EXPECT_EQ(w.m_pExposureSeries, nullptr) << message.left(80).toStdString();
    }
    EXPECT_TRUE(QFile::exists(sentinel));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/pwned2")));
    EXPECT_EQ(MP_UI_GetCommandLineLoad(), 0);
    EXPECT_EQ(MP_UI_GetRawDevelopmentOnImport(), rawFlag);

    // The one documented switch in front of a real image: the image loads.
    const QString real = image(QStringLiteral("real image.tif"), 2);
    // The file name contains a space. The switch has to be split off from the front while the rest
    // stays one path; splitting at each space would look for "real" and "image.tif".
    w.receiveMessage(QStringLiteral("-rawdevelopment ") + real);
    EXPECT_EQ(masterPath(w), real);
    EXPECT_EQ(MP_UI_GetRawDevelopmentOnImport(), rawFlag); // restored after the load
}

TEST_F(FilesTest, DroppingALocalFileOntoTheWindowLoadsIt)
{
    HDRMainWindow &w = window();
    const QString path = image(QStringLiteral("dropped.tif"), 1);

    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    // Set to false first, so that an accepted event afterwards can only come from the window's
    // handler. The plain text below starts the same way and must stay refused.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());

    QMimeData text;
    text.setText(QStringLiteral("just text"));
    QDragEnterEvent enterText(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    enterText.setAccepted(false);
    QCoreApplication::sendEvent(&w, &enterText);
    EXPECT_FALSE(enterText.isAccepted());

    dragAndDrop(w, urls);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(masterPath(w), path);

    // Two files: a warning, nothing else loads.
    const QString other = image(QStringLiteral("other.tif"), 2);
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(other), QUrl::fromLocalFile(path)});
    m_boxTexts.clear();
    dragAndDrop(w, two);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Bitte nur eine Datei einladen.")});
    // The path is still that of the first drop, although the two files include that same picture:
    // the other file comes first in the list and would have become the master.
    EXPECT_EQ(masterPath(w), path);

    // A dropped image over modified work asks the save question.
    w.setProjectModified(true);
    QMimeData single;
    single.setUrls({QUrl::fromLocalFile(other)});
    m_boxTexts.clear();
    m_answer = QStringLiteral("Abbrechen");
    dragAndDrop(w, single);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Projekt nicht gespeichert. Speichern?")});
    EXPECT_EQ(masterPath(w), path);
}

TEST_F(FilesTest, ADroppedHandOverFileLoadsItsImagesAndRecordsTheImport)
{
    HDRMainWindow &w = window();
    // The returned paths are not needed, since the hand-over file names the pictures relative to
    // its ImportPath.
    image(QStringLiteral("h1.tif"), 1);
    image(QStringLiteral("h2.tif"), 2);
    const QString lifPath = m_images.path() + QStringLiteral("/hand over.lif");
    // A single arg() fills both places marked %1, so the import and the export folder are the same
    // here. Image0000 becomes the master, and the SourcePath "NA" stands for no path, which is why
    // m_strSourcePath is expected to be empty.
    writeFile(lifPath, QStringLiteral("<?xml version=\"1.0\"?><LIF><SourceApplication>Lightroom</SourceApplication>"
                                      "<PluginType>EXPORT</PluginType><ImageCount>2</ImageCount>"
                                      "<ImportPath>%1</ImportPath><Image0000>h1.tif</Image0000>"
                                      "<Image0001>h2.tif</Image0001><ExportPath>%1</ExportPath>"
                                      "<ExportImage>result.tif</ExportImage><SourcePath>NA</SourcePath></LIF>")
                           .arg(m_images.path())
                           .toUtf8());
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(lifPath)});
    dragAndDrop(w, urls);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(masterPath(w), m_images.path() + QStringLiteral("/h1.tif"));
    EXPECT_GE(w.m_pExposureSeries->Count(), 1); // as with the series dialog: equal exposures may fold
    EXPECT_TRUE(m_openCalls.isEmpty());
    EXPECT_EQ(w.getImportApplication(), QStringLiteral("Lightroom"));
    EXPECT_EQ(w.m_strExportPath, m_images.path());
    EXPECT_EQ(w.m_strExportImage, QStringLiteral("result.tif"));
    EXPECT_TRUE(w.m_strSourcePath.isEmpty());
    EXPECT_FALSE(w.isFilterPluginMode());

    // A filter hand-over cannot switch the running window into filter mode:
    // the notice, and the images and import state stay.
    const QString filterPath = m_images.path() + QStringLiteral("/filter.lif");
    writeFile(filterPath, QStringLiteral("<LIF><PluginType>FILTER</PluginType><ImportPath>%1</ImportPath>"
                                         "<Image0000>h2.tif</Image0000></LIF>")
                              .arg(m_images.path())
                              .toUtf8());
    QMimeData filterUrls;
    filterUrls.setUrls({QUrl::fromLocalFile(filterPath)});
    m_boxTexts.clear();
    dragAndDrop(w, filterUrls);
    ASSERT_EQ(m_boxTexts.size(), 1);
    // The notice is recognised by one word of its text. The path, mode and application checked
    // after it still come from the first hand-over, so the second one has changed none of them.
    EXPECT_TRUE(m_boxTexts.first().contains(QStringLiteral("Stand-Alone-Modus"))) << m_boxTexts.first().toStdString();
    EXPECT_EQ(masterPath(w), m_images.path() + QStringLiteral("/h1.tif"));
    EXPECT_FALSE(w.isFilterPluginMode());
    EXPECT_EQ(w.getImportApplication(), QStringLiteral("Lightroom"));
}

TEST_F(FilesTest, MessagesDuringALongOperationAreRefused)
{
    HDRMainWindow &w = window();
    const QString path = image(QStringLiteral("later.tif"), 0);
    SetProgressOptionReader([] { return int(ProgressOptionAlways); });
    {
        // The progress lives in its own block. While it exists, ProgressActive() is set and the
        // message is refused with a box; leaving the block destroys it, and the same message then
        // loads.
        HDRProgressThread progress(1, 100000);
        ASSERT_NE(ProgressActive(), nullptr);
        m_boxTexts.clear();
        w.receiveMessage(path);
        EXPECT_EQ(m_boxTexts,
                  QStringList{QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden.")});
        EXPECT_EQ(w.m_pExposureSeries, nullptr);
    }
    // Back to "never" before the load, so that it runs without a progress window as in the other
    // tests.
    SetProgressOptionReader([] { return int(ProgressOptionNever); });
    w.receiveMessage(path);
    EXPECT_EQ(masterPath(w), path);
}

// ---- the crop window in the running program -----------------------------------------------------

// Drags the crop view's right edge 200 view pixels to the left (twice: with
// an aspect the dragged side follows one event after the other).
void dragRightEdgeOfCrop(CCropWindow *crop)
{
    CCropLabel *label = crop->Label();
    // Handle 7 is the one on the right edge. Its position is read once before the drag, because
    // the handles move along with the crop.
    const QPoint from = crop->Region()->m_apHandles[7]->ptPos;
    const QPoint to = from - QPoint(200, 0);
    // Mouse events carry a local and a global position; both are derived from the same point so
    // that they agree whichever one the label reads.
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), label->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    };
    // The pointer first moves onto the handle without a button, as a real mouse does, and then
    // presses, drags and releases. The button state follows Qt's rules: a move names no button but
    // lists those held, and a release no longer lists the released one.
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST_F(FilesTest, TheCropButtonCutsTheSeriesToTheCropDrawnInTheCropWindow)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("crop.tif"), 0, 960, 640), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    auto *crop = w.findChild<CCropWindow *>(QStringLiteral("crop_window"));
    ASSERT_NE(crop, nullptr) << "the main window builds the crop window";
    // The crop button is one of the preview's additional tools: shown and
    // usable once "Zusatzfunktionen ein-/ausblenden" is on.
    const auto button = [&w](const char *key) -> QPushButton * {
        const QString tip = QCoreApplication::translate("HDRImagePreview", key);
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->toolTip().contains(tip))
                return b;
        return nullptr;
    };
    QPushButton *extras = button("Zusatzfunktionen ein-/ausblenden");
    QPushButton *cropButton = button("Belichtungsreihe zuschneiden");
    ASSERT_NE(extras, nullptr);
    ASSERT_NE(cropButton, nullptr);
    // This is an on/off button: clicking it while it is already on would hide the tools again.
    if (!extras->isChecked())
        extras->click();
    ASSERT_TRUE(cropButton->isEnabled());

    int expectedWidth = 0, expectedHeight = 0;
    bool opened = false;
    // The timer has to be set before the click, because the click does not return until the crop
    // window is closed. The lambda then runs inside the crop window's event loop. If it never ran,
    // opened stays false and the assert after the click stops the test.
    QTimer::singleShot(0, crop, [&] {
        opened = crop->isVisible();
        EXPECT_EQ(crop->Mode(), CCropWindow::eMODE_EXPOSURE_SERIES);
        dragRightEdgeOfCrop(crop);
        // Works on a copy of the window's crop record, filled with the crop just drawn.
        // CalcCropRect turns the relative crop into pixels for the 960 by 640 picture, which gives
        // the size the series must have after Apply.
        SCropData record = crop->Data();
        record.m_bCropUsed = true;
        record.m_sRelativeCrop = crop->Region()->GetRelativeCrop();
        CalcCropRect(record, 960, 640, nullptr, nullptr, nullptr, nullptr, &expectedWidth, &expectedHeight);
        crop->BottomControls()->ApplyButton()->click();
    });
    cropButton->click();
    ASSERT_TRUE(opened);
    EXPECT_LT(expectedWidth, 960);
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, expectedWidth);
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, expectedHeight);
    EXPECT_FALSE(crop->Region()->IsCropActive()) << "the series changed: the window forgot its crop";
}

TEST_F(FilesTest, SavingWithCropAndAScalePresetWritesThePresetSize)
{
    HDRMainWindow &w = window();
    w.loadImage(image(QStringLiteral("scale.tif"), 1, 960, 640), true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    w.show();
    w.m_pPostProcessingDockWidget->show();
    ASSERT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    // With this option on, saving the result passes through the crop window first. The timers
    // below depend on that window opening.
    ASSERT_TRUE(g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->isChecked());
    auto *crop = w.findChild<CCropWindow *>(QStringLiteral("crop_window"));
    ASSERT_NE(crop, nullptr);
    const QString target = m_images.path() + QStringLiteral("/scaled.tif");
    m_saveAnswer = target;

    int cropWidth = 0, cropHeight = 0;
    // Two timers are nested, one for each window. Each is set before the click or call that opens
    // its window, since that click or call returns only after the window has closed.
    QTimer::singleShot(0, crop, [&] {
        EXPECT_EQ(crop->Mode(), CCropWindow::eMODE_RESULT);
        dragRightEdgeOfCrop(crop);
        crop->UpdateView(3);
        // The crop size is read after the view has been updated and before the scale window opens,
        // so it is the size that the preset is applied to.
        cropWidth = crop->Data().m_iCropWidth;
        cropHeight = crop->Data().m_iCropHeight;
        CScaleAndSaveWindow *scale = crop->ScaleAndSaveWindow();
        QTimer::singleShot(0, scale, [&] {
            // Looks the preset up by the number stored with the entry and not by its row or text,
            // so the order and language of the list do not matter. A missing entry gives -1, which
            // the assert catches.
            const int row = scale->PresetCombo()->findData(38); // "ScalePreset_Area_4": half the sides
            ASSERT_GE(row, 0);
            scale->PresetCombo()->setCurrentIndex(row);
            scale->SaveButton()->click();
        });
        crop->BottomControls()->ScaleAndSaveButton()->click();
    });
    w.saveResultImage();
    ASSERT_GT(cropWidth, 0);
    EXPECT_LT(cropWidth, 960);
    const QByteArray name = QFile::encodeName(target);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, name.constData(), 0);
    ASSERT_NE(b, nullptr) << "the scaled result was written";
    // Half the side, rounded up: a crop 701 pixels wide gives 351, one of 700 gives 350.
    EXPECT_EQ(int(FreeImage_GetWidth(b)), (cropWidth + 1) / 2);
    EXPECT_EQ(int(FreeImage_GetHeight(b)), (cropHeight + 1) / 2);
    FreeImage_Unload(b);
}

// A picture named on the command line loads inside the construction, and the
// load's progress handles pending events. The widgets' polish requests wait
// until after that load, as in a start without a picture: after it every
// widget is polished as in such a start, and the picture shown is the one a
// later load of the same file shows.
TEST_F(FilesTest, ACommandLinePictureLeavesTheWidgetsPolishUntilAfterTheLoad)
{
    const QString path = image(QStringLiteral("start.tif"), 3, 640, 480);
    // Counts the child widgets that Qt has not yet marked as polished. The number itself depends
    // on the window's make-up, so it is used for comparison between two starts and as a rough
    // lower bound.
    const auto unpolished = [](const QWidget &window) {
        int count = 0;
        for (const QWidget *child : window.findChildren<QWidget *>())
            count += child->testAttribute(Qt::WA_WState_Polished) ? 0 : 1;
        return count;
    };
    // Copies the preview's pixels, because a later load writes a new preview and the pointer alone
    // could not be compared afterwards. A pixel has three values, so 640 by 480 would give 921600.
    // Without a buffer the copy stays empty.
    const auto shown = [] {
        const QSize size = getPreviewBufferSize(false);
        const std::uint16_t *pixels = getPreviewBuffer(false);
        std::vector<std::uint16_t> copy;
        if (pixels && size.width() > 0 && size.height() > 0)
            copy.assign(pixels, pixels + std::size_t(size.width()) * std::size_t(size.height()) * 3u);
        return std::make_pair(size, copy);
    };

    // The progress shows (and handles events) as in a user's start.
    SetProgressOptionReader([] { return int(ProgressOptionAlways); });
    // Calls build() directly and not window(), which would set the progress to "never" and so take
    // away the event handling during the load that this test is about.
    HDRMainWindow &started = build(path);
    ASSERT_NE(started.m_pExposureSeries, nullptr);
    ASSERT_EQ(masterPath(started), path);
    EXPECT_GT(unpolished(started), 100) << "the load inside the construction polished the hidden widgets";
    const auto fromCommandLine = shown();
    // Delivers the waiting polish requests of all widgets and no other events, so nothing else can
    // change the picture or the layout between the two counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    const int leftFromCommandLine = unpolished(started);
    auto *startedPreview = qobject_cast<HDRImagePreview *>(started.m_pImagePreview);
    ASSERT_NE(startedPreview, nullptr);
    // The zoom, the pixels and the count are all read into locals here, since the second build()
    // follows and the first window is not used after it.
    const int zoomFromCommandLine = startedPreview->zoom();

    HDRMainWindow &plain = build();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // Some widgets may stay unpolished even in a plain start, so the count is compared with that
    // start and not with zero.
    EXPECT_EQ(leftFromCommandLine, unpolished(plain)) << "a held polish request was lost";
    plain.loadImage(path, true);
    ASSERT_EQ(masterPath(plain), path);
    const auto fromLoad = shown();
    // Two empty copies would compare as equal, so the later load must have shown something before
    // the pixels are compared.
    ASSERT_FALSE(fromLoad.second.empty());
    EXPECT_EQ(fromCommandLine.first, fromLoad.first);
    EXPECT_EQ(zoomFromCommandLine, qobject_cast<HDRImagePreview *>(plain.m_pImagePreview)->zoom());
    EXPECT_TRUE(fromCommandLine.second == fromLoad.second) << "the command-line start shows other pixels";
}

} // namespace files_test
} // namespace
