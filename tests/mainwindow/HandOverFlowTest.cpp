// The hand-over flows of the running main window, offscreen: a recording
// script stands in for the external editors and the family's applications
// and writes the arguments it was started with.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "app/ProgressService.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/preview/HDRImagePreview.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {
namespace hand_over_flow_test {

// Fills the picture with gradients whose base rises by 9000 per seed, so different seeds differ in
// brightness. The WORD cast wraps at 65536 and does not clamp: with seed 1, red runs from 10000 to
// 38500 over 96 columns, but over 1200 columns it starts again from low values several times.
bool writeTiff16(const QString &path, int w, int h, int seed)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            line[x].red = WORD(1000 + seed * 9000 + x * 300);
            line[x].green = WORD(2000 + seed * 9000 + y * 400);
            line[x].blue = WORD(3000 + seed * 9000 + (x + y) * 50);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// The defaults are also what a caller gets for a file that cannot be loaded: zeros everywhere, but
// opaque true. A check of opaque alone therefore proves nothing; check bpp or type with it.
struct SPictureInfo {
    int bpp = 0;
    int width = 0;
    int height = 0;
    int type = 0;
    double mean = 0.0;
    bool opaque = true;
};

// Loads the file by its detected type, not its extension, and measures only the green channel. The
// mean is on a 0 to 255 scale for 8-bit and 16-bit pictures alike, so the two can be compared.
SPictureInfo pictureInfo(const QString &path)
{
    SPictureInfo info;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
    if (!b)
        return info;
    info.bpp = int(FreeImage_GetBPP(b));
    info.width = int(FreeImage_GetWidth(b));
    info.height = int(FreeImage_GetHeight(b));
    info.type = int(FreeImage_GetImageType(b));
    double sum = 0.0;
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
    for (unsigned y = 0; y < h; ++y) {
        const BYTE *line = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < w; ++x) {
            if (info.type == FIT_RGB16) {
                // 65535 / 257 is exactly 255, so this maps the full 16-bit range onto the 8-bit
                // one.
                sum += reinterpret_cast<const FIRGB16 *>(line)[x].green / 257.0;
            } else {
                // Expects 24 or 32 bits per pixel here, which gives steps of 3 or 4 bytes. Alpha
                // is read only at 32 bits, because a 24-bit pixel has no fourth byte.
                const BYTE *p = line + x * (info.bpp / 8);
                sum += p[FI_RGBA_GREEN];
                if (info.bpp == 32 && p[FI_RGBA_ALPHA] != 255)
                    info.opaque = false;
            }
        }
    }
    info.mean = sum / double(w * h);
    FreeImage_Unload(b);
    return info;
}

// Fixture for flows that end in another program being started. The script at m_script takes the
// place of that program and leaves its arguments in m_record; a test triggers the action and then
// calls recorded() to learn what was started. Dialogs, message boxes and progress are replaced as
// well, so no flow waits for a user.
class HandOverFlowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_work.isValid());
        m_record = m_work.filePath(QStringLiteral("record.txt"));
        m_script = m_work.filePath(QStringLiteral("editor.sh"));
        // The arguments go to a .part file first and are then renamed within the same folder.
        // recorded() polls for the final name, so it cannot read a half-written list. arg() fills
        // in every %1 and leaves the %s of printf alone, as that is not a numbered marker.
        writeFile(m_script, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.part\"\n"
                                           "mv \"%1.part\" \"%1\"\n")
                                .arg(m_record)
                                .toUtf8());
        // The script needs the execute bit to be started at all. Write access stays with the
        // owner, since a program that others may write to is refused, as the sibling test checks.
        QFile::setPermissions(m_script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Link files left here would show up in the list of the next window, so the folder is
        // cleared both before and after a test.
        QDir(QDir::homePath() + QStringLiteral("/ProjectData")).removeRecursively();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // Results go to the private hand-over folder unless a test ticks the option itself.
        setOptions({{QStringLiteral("external/useoriginalpath"), false}});
        // The stub captures this, so it must not outlive the fixture; TearDown() takes it out
        // again. It returns an empty path as long as a test has not set m_saveAnswer.
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &caption, const QString &, const QString &, QString *) {
                m_saveCaptions << caption;
                return m_saveAnswer;
            });
        // Boxes are answered by the next text of m_answers (else rejected).
        answerBoxes();
    }

    void TearDown() override
    {
        // The window goes first, while the stubs are still in place, so nothing it does on its way
        // out can meet a real dialog.
        m_pWindow.reset();
        QDir(QDir::homePath() + QStringLiteral("/ProjectData")).removeRecursively();
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    // Writes straight to the options file. The QSettings object flushes when it goes out of scope,
    // so the values are on disk on return. Call this before window(); once the window exists, the
    // tests change the widgets of g_pOptionsWindow instead.
    void setOptions(const QList<std::pair<QString, QVariant>> &values)
    {
        QSettings options(userFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            options.setValue(key, value);
    }

    // Builds the main window, with a command line if one is given. A test may call it repeatedly,
    // but then stops using the reference from the earlier call.
    HDRMainWindow &window(const QString &commandLine = QString())
    {
        HDRMainWindow &w = build(commandLine);
        // Set again after build(), so that this reader is the one in force during the flow,
        // whatever was installed while the window was built.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        return w;
    }

    // A failed write is reported but does not stop the test, and the path is returned either way.
    QString image(const QString &name, int seed)
    {
        const QString path = m_work.filePath(name);
        EXPECT_TRUE(writeTiff16(path, 96, 64, seed)) << path.toStdString();
        return path;
    }

    // The arguments the script was started with; empty when it did not run
    // within the time.
    QStringList recorded(int waitMs = 10000)
    {
        // qWait() keeps the event loop running, so work queued by the window goes on during the
        // wait. A check that nothing was started always uses up the whole time, which is why those
        // calls pass 1500 or 500 instead of the default.
        for (int waited = 0; waited < waitMs && !QFileInfo::exists(m_record); waited += 50)
            QTest::qWait(50);
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // One argument per line; skipping empty parts removes the piece after the last newline, so
        // the list size equals the number of non-empty arguments.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        file.close();
        // Without this the next call would find the old file at once and return the arguments of
        // the previous start.
        QFile::remove(m_record);
        return lines;
    }

    QTemporaryDir m_work;
    QString m_record;
    QString m_script;
    QString m_saveAnswer;
    QStringList m_saveCaptions;
};

TEST_F(HandOverFlowTest, SendToEditorSlotOneWritesIntoThePrivateFolderAndStartsTheEditor)
{
    // The index starts at 3 so that the later check for 0 shows that sending through slot one
    // really changes the selection.
    setOptions({{QStringLiteral("external/editor"), m_script}, {QStringLiteral("external/index"), 3}});
    HDRMainWindow &w = window();
    w.loadExposureLatitude({image(QStringLiteral("IMG_1.tif"), 1)}, true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);

    // A stale file of an earlier hand-over goes first.
    const QString folder = w.handOverFolder();
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/old.tif"), "old");

    ASSERT_TRUE(w.sendResultImageToNoActs[0]->isEnabled());
    w.sendResultImageToNoActs[0]->trigger();
    const QStringList args = recorded();
    // A refused hand-over shows a box and starts nothing, so the box texts are printed here to
    // explain a missing argument.
    ASSERT_EQ(args.size(), 1) << m_boxTexts.join(QLatin1Char('|')).toStdString();
    // The name comes from the loaded picture and the extension from the export format: IMG_1.tif
    // becomes IMG_1.tiff.
    EXPECT_EQ(args.first().toStdString(), (folder + QStringLiteral("/IMG_1.tiff")).toStdString());
    EXPECT_EQ(pictureInfo(args.first()).type, int(FIT_RGB16)); // the default format: 16-bit TIFF
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/old.tif")));
    // Masks out the read bits of group and others and expects none to be left, so the folder is
    // readable by its owner only.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(g_pOptionsWindow->selectedExternal(), 0);

    // Beside a source folder that is gone: the write fails, the error is
    // shown and no program starts.
    g_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(true);
    // The folder is never created. The path is emptied again after the trigger, so that the
    // following hand-overs go to the folder the picture was loaded from.
    w.m_strSourcePath = m_work.filePath(QStringLiteral("gone")) + QLatin1Char('/');
    m_boxTexts.clear();
    w.sendResultImageToNoActs[0]->trigger();
    w.m_strSourcePath.clear();
    EXPECT_TRUE(recorded(1500).isEmpty());
    ASSERT_FALSE(m_boxTexts.isEmpty());
    // Compares only the start of the German message, so the rest of the text may vary.
    EXPECT_TRUE(m_boxTexts.last().startsWith(QStringLiteral("Das Ergebnisbild konnte nicht gespeichert werden")))
        << m_boxTexts.last().toStdString();

    // Beside the source with prefix and suffix; the second time gets the time stamp.
    g_pOptionsWindow->m_pExportPrefixLineEdit->setText(QStringLiteral("pre"));
    g_pOptionsWindow->m_pExportSuffixLineEdit->setText(QStringLiteral("post"));
    w.sendResultImageToNoActs[0]->trigger();
    EXPECT_EQ(recorded().join(QLatin1Char('|')).toStdString(), m_work.filePath(QStringLiteral("pre_IMG_1_post.tiff")).toStdString());
    // The file of the first hand-over still exists, so the same name would collide; the new one
    // gets the stamp after the suffix.
    w.sendResultImageToNoActs[0]->trigger();
    const QStringList second = recorded();
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/pre_IMG_1_post_\\d{8}_\\d{6}\\.tiff$"))
                    .match(second.first())
                    .hasMatch())
        << second.first().toStdString();
}

TEST_F(HandOverFlowTest, SendToASiblingListedFromItsLinkFile)
{
    const QString data = QDir::homePath() + QStringLiteral("/ProjectData");
    QDir().mkpath(data);
    // Writes one link file in the form the window reads at start. The three strings are filled in
    // by one call, so a percent sign in one of them cannot be taken for a marker of the others;
    // the version then fills %4.
    auto link = [&](const QString &file, const QString &name, const QString &app, int version) {
        writeFile(data + QLatin1Char('/') + file,
                  QStringLiteral("[General]\nApplication=%1\nPath=%2\nDisplay_Name=%3\nVersion_Family=15\n"
                                 "Version_Version=%4\n")
                      .arg(app, m_work.path(), name)
                      .arg(version)
                      .toUtf8());
    };
    link(QStringLiteral("a.ini"), QStringLiteral("Ormanda One"), m_script, 3);
    link(QStringLiteral("b.ini"), QStringLiteral("Ormanda Two"), m_script, 3);
    // Three files are written but two entries are expected: this one must be left out of the list.
    link(QStringLiteral("own.ini"), QStringLiteral("Verdane"), m_script, 2);
    // The temporary QSettings is destroyed at the end of the statement, which writes the choice to
    // disk before the window is built.
    QSettings(userFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Selected"), QStringLiteral("Ormanda Two"));

    HDRMainWindow &w = window();
    ASSERT_EQ(w.ormandaComboBox->count(), 2);
    EXPECT_EQ(w.ormandaComboBox->itemText(0), QStringLiteral("Ormanda One"));
    EXPECT_EQ(w.ormandaComboBox->currentIndex(), 1); // the remembered choice
    // The index has to change for the combo box to signal it. It was 1, so setting 0 triggers the
    // saving that is checked next.
    w.ormandaComboBox->setCurrentIndex(0);
    EXPECT_EQ(QSettings(userFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("Selected")),
              QStringLiteral("Ormanda One"));

    w.loadExposureLatitude({image(QStringLiteral("sib.tif"), 2)}, true);
    // Index 1 is the JPEG format, as the .jpg name and the 24 bits per pixel below confirm,
    // although the source has 16 bits per channel.
    g_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(1);
    w.sendResultImageToOrmandaAct->trigger();
    const QStringList args = recorded();
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(args.first().toStdString(), (w.handOverFolder() + QStringLiteral("/sib.jpg")).toStdString());
    EXPECT_EQ(pictureInfo(args.first()).bpp, 24);

    // A program that others may have changed since the listing is not
    // started: the message says so.
    QFile::setPermissions(m_script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::WriteOther | QFileDevice::ExeOther);
    m_boxTexts.clear();
    w.sendResultImageToOrmandaAct->trigger();
    QFile::setPermissions(m_script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(recorded(1500).isEmpty());
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(m_boxTexts.first().startsWith(QStringLiteral("Das Programm konnte nicht gestartet werden")))
        << m_boxTexts.first().toStdString();

    // A remembered name no longer installed keeps the first item.
    QSettings(userFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Selected"), QStringLiteral("Gone"));
    HDRMainWindow &again = window();
    EXPECT_EQ(again.ormandaComboBox->currentIndex(), 0);
}

TEST_F(HandOverFlowTest, HandBackToTheHostLeavesAndRestoresPreviewMode)
{
    setOptions({{QStringLiteral("external/editor_lr4"), m_script}});
    HDRMainWindow &w = window();
    w.loadExposureLatitude({image(QStringLiteral("host.tif"), 1)}, true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    w.setImportApplication(QStringLiteral("Lightroom"), QStringLiteral("EXPORT"));
    auto *dock = qobject_cast<HDROperatorDockWidget *>(w.m_pHDROperatorDock);
    ASSERT_NE(dock, nullptr);
    // Asks isHidden() and not isVisible(), because this test never shows the main window and a
    // child of a window that is not shown is never visible.
    EXPECT_FALSE(dock->m_pExportLRButton->isHidden());
    EXPECT_TRUE(dock->m_pExportPSButton->isHidden());

    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    // Toggled only when it is off; a blind toggle would switch preview mode off if it was already
    // on.
    if (!getApplicationSettings()->m_bPreviewMode)
        preview->previewModeButton()->toggle();
    ASSERT_TRUE(getApplicationSettings()->m_bPreviewMode);
    // Moves the zoom away from its starting value, so that a zoom merely reset by the hand-over
    // would not pass for a restored one.
    preview->zoomInClicked();
    const int zoom = preview->zoom();

    dock->m_pExportLRButton->click();
    const QStringList args = recorded();
    ASSERT_EQ(args.size(), 1) << m_boxTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(args.first().toStdString(), (w.handOverFolder() + QStringLiteral("/host.tiff")).toStdString());
    EXPECT_EQ(g_pOptionsWindow->selectedExternal(), 2);
    EXPECT_TRUE(getApplicationSettings()->m_bPreviewMode);
    EXPECT_EQ(preview->zoom(), zoom);
}

TEST_F(HandOverFlowTest, AFilterHandOverWritesTheHostsFileAndCloses)
{
    const QString out = m_work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // The RAW window was left at half the size: the host's picture still
    // goes and comes back at its own.
    ASSERT_TRUE(writeTiff16(m_work.filePath(QStringLiteral("in.tif")), 1200, 900, 1));
    // The scale of 50 percent stays in this file for the whole test, so both windows built below
    // start with it.
    writeFile(userFolder() + QStringLiteral("rawdev.ini"), "[General]\nm_pScaleSpinBox=50\n");
    const QString lif = m_work.filePath(QStringLiteral("filter.lif"));
    writeFile(lif, QStringLiteral("<LIF><SourceApplication>Photoshop</SourceApplication><PluginType>FILTER"
                                  "</PluginType><ImportPath>%1</ImportPath><Image0000>in.tif</Image0000>"
                                  "<ExportPath>%2</ExportPath><ExportImage>result.tif</ExportImage></LIF>")
                       .arg(m_work.path(), out)
                       .toUtf8());
    // The target already exists with content that is no picture, so the 24 bits read back later
    // can only come from the new result.
    writeFile(out + QStringLiteral("/result.tif"), "older");
    HDRMainWindow &w = window(lif);
    ASSERT_TRUE(w.isFilterPluginMode());
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // Shown because the test tells an open window from a closed one by isVisible().
    w.show();
    // With unsaved changes a normal close would have something to ask about; the empty box list
    // after the hand-over shows that it does not.
    w.setProjectModified(true);
    // The menu command refuses; the host's button hands back.
    m_boxTexts.clear();
    w.sendResultImageToAct->trigger();
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(w.isVisible());
    m_boxTexts.clear();
    w.sendResultImageToImportApplication();
    EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join(QLatin1Char('|')).toStdString(); // no save question
    EXPECT_FALSE(w.isVisible());
    const SPictureInfo result = pictureInfo(out + QStringLiteral("/result.tif"));
    EXPECT_EQ(result.bpp, 24); // overwritten with the result
    EXPECT_EQ(result.width, 1200);
    EXPECT_EQ(result.height, 900);
    EXPECT_TRUE(recorded(500).isEmpty());

    // Outside the plug-in mode the same picture opens at the RAW window's size.
    m_pWindow.reset();
    // The counterpart to the size check above: the same file with the same saved scale opens
    // smaller than 1200, which proves that the setting was in force and that plug-in mode ignored
    // it.
    HDRMainWindow &plain = window();
    plain.loadImage(m_work.filePath(QStringLiteral("in.tif")), true);
    ASSERT_NE(plain.m_pExposureSeries, nullptr);
    EXPECT_LT(plain.m_pExposureSeries->Exposure(0)->m_iWidth, 1200);
}

TEST_F(HandOverFlowTest, FilterHandOversWithABadPlaceAreRefusedAndStayOpen)
{
    image(QStringLiteral("in.tif"), 1);
    // Each entry breaks one condition for the target: it must be given, its name must stay inside
    // the export folder, that folder must exist and the file type must be accepted. %2 stands for
    // the work folder.
    const struct {
        const char *exportPart;
    } cases[] = {
        {""}, // no ExportPath
        {"<ExportPath>%2</ExportPath><ExportImage>../escape.tif</ExportImage>"},
        {"<ExportPath>%2</ExportPath><ExportImage>/tmp/abs.tif</ExportImage>"},
        {"<ExportPath>%2/missing</ExportPath><ExportImage>r.tif</ExportImage>"},
        {"<ExportPath>%2</ExportPath><ExportImage>r.bmp</ExportImage>"},
    };
    for (const auto &c : cases) {
        const QString lif = m_work.filePath(QStringLiteral("bad.lif"));
        // The import path goes in through arg(), the case text through replace(), since the first
        // case has no marker and arg() would warn about it.
        writeFile(lif, QStringLiteral("<LIF><SourceApplication>Photoshop</SourceApplication><PluginType>FILTER"
                                      "</PluginType><ImportPath>%1</ImportPath><Image0000>in.tif</Image0000>")
                               .arg(m_work.path())
                               .toUtf8()
                           + QString::fromLatin1(c.exportPart).replace(QStringLiteral("%2"), m_work.path()).toUtf8()
                           + "</LIF>");
        HDRMainWindow &w = window(lif);
        ASSERT_TRUE(w.isFilterPluginMode()) << c.exportPart;
        w.show();
        m_boxTexts.clear();
        w.sendResultImageToImportApplication();
        // Exactly one box is the refusal itself. Together with the window staying open it shows
        // that the user can still save the work another way.
        EXPECT_EQ(m_boxTexts.size(), 1) << c.exportPart;
        EXPECT_TRUE(w.isVisible()) << c.exportPart;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(m_work.path()).filePath(QStringLiteral("../escape.tif"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/abs.tif")));
}

TEST_F(HandOverFlowTest, ExposureSeriesExportedAndCreatedForTheEditor)
{
    setOptions({{QStringLiteral("external/editor"), m_script}});
    HDRMainWindow &w = window();
    // Four exposures from dark to bright, every weight at 30000.
    auto *series = new CExposureSeries;
    // The pixel values are 4000, 19000, 34000 and 49000, all within 16 bits.
    for (int i = 0; i < 4; ++i) {
        auto *e = new CExposure;
        e->m_iWidth = 40;
        e->m_iHeight = 30;
        e->m_iPreviewWidth = 20;
        e->m_iPreviewHeight = 15;
        // Allocate() takes no sizes, so all four must be set before it. The fills below rely on
        // three values per pixel in the images and one in the weight planes.
        ASSERT_TRUE(e->Allocate());
        std::fill(e->m_pImage, e->m_pImage + 40 * 30 * 3, std::uint16_t(4000 + i * 15000));
        std::fill(e->m_pPreviewImage, e->m_pPreviewImage + 20 * 15 * 3, std::uint16_t(4000 + i * 15000));
        std::fill(e->m_pWeightPlane, e->m_pWeightPlane + 40 * 30, std::uint16_t(30000));
        std::fill(e->m_pPreviewWeightPlane, e->m_pPreviewWeightPlane + 20 * 15, std::uint16_t(30000));
        e->AvgLuminance = 0.1f + 0.2f * float(i);
        // These files are never written; the paths only give the exposures a name and a folder,
        // and the pixels come from memory.
        e->m_strFilePath = m_work.filePath(QStringLiteral("e%1.tif").arg(i));
        series->m_vecExposures.append(e);
    }
    series->UpdateMaster();
    series->m_iWidth = 40;
    series->m_iHeight = 30;
    series->m_iPreviewWidth = 20;
    series->m_iPreviewHeight = 15;
    // The qualified call runs the Allocate() of IExposure itself, not an override, and uses the
    // sizes set on the series just before.
    ASSERT_TRUE(series->IExposure::Allocate());
    w.setExposureSeries(series);
    series->CalcHDR(true, false);
    ASSERT_EQ(w.m_pExposureSeries->Count(), 4);

    // Export: one 8-bit TIFF with alpha per exposure, the first opaque.
    m_saveAnswer = m_work.filePath(QStringLiteral("x.tif"));
    w.exportExposureSeriesAct->trigger();
    EXPECT_EQ(m_saveCaptions, QStringList{QStringLiteral("Belichtungsreihe exportieren")});
    QStringList expected;
    // File numbers start at 1 and are padded to two digits, so exposure 0 is expected as x_01.tif.
    for (int i = 1; i <= 4; ++i)
        expected << m_work.filePath(QStringLiteral("x_%1.tif").arg(i, 2, 10, QLatin1Char('0')));
    // All four paths arrive in one start of the editor, in the order of the exposures.
    EXPECT_EQ(recorded().join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    for (const QString &file : expected)
        EXPECT_EQ(pictureInfo(file).bpp, 32) << file.toStdString();
    EXPECT_TRUE(pictureInfo(expected.first()).opaque);
    EXPECT_FALSE(pictureInfo(expected.last()).opaque);

    // Synthetic series: three, +-1 EV, exposure method, open in the editor.
    m_answers = {QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)"), QStringLiteral("Belichtung (EV)"),
                 QStringLiteral("Ja")};
    // The answers are used up one per box, so their order must match the order of the questions:
    // count, step, method, opening.
    w.createExposureSeries(m_work.filePath(QStringLiteral("y.tiff")));
    const QStringList created = recorded();
    ASSERT_EQ(created.size(), 3) << m_boxTexts.join(QLatin1Char('|')).toStdString();
    // Below any possible mean, so the first picture passes even if it is black.
    double previous = -1.0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(created[i], m_work.filePath(QStringLiteral("y_0%1.tiff").arg(i + 1)));
        const SPictureInfo info = pictureInfo(created[i]);
        EXPECT_EQ(info.type, int(FIT_RGB16));
        EXPECT_GT(info.mean, previous) << i; // darker to brighter
        previous = info.mean;
    }

    // Cancelled in the second box: nothing is written.
    m_answers = {QStringLiteral("Fünf"), QStringLiteral("Abbrechen")};
    w.createExposureSeries(m_work.filePath(QStringLiteral("z.tiff")));
    EXPECT_FALSE(QFileInfo::exists(m_work.filePath(QStringLiteral("z_01.tiff"))));
}

TEST_F(HandOverFlowTest, TheDepthMapIsSavedGreyFromItsGreenValuesAndAMaskFromItsPlane)
{
    HDRMainWindow &w = window();
    auto *series = new CExposureSeries;
    w.setExposureSeries(series);
    series->m_iDepthMapWidth = 4;
    series->m_iDepthMapHeight = 2;
    // 4 by 2 pixels of three 16-bit values, 6 bytes each, make 48 bytes. The memory comes from
    // malloc() and so has to be released with free().
    series->m_pusDepthMap = static_cast<std::uint16_t *>(std::malloc(4 * 2 * 6));
    for (int i = 0; i < 8; ++i) {
        // Red and blue hold the two extremes, so an image built from the wrong channel or from a
        // mix of them would not match the green values 0 to 56000.
        series->m_pusDepthMap[i * 3] = 0;
        series->m_pusDepthMap[i * 3 + 1] = std::uint16_t(8000 * i);
        series->m_pusDepthMap[i * 3 + 2] = 65535;
    }
    QString proposed;
    HDRMainWindow::SetSaveFileDialog([&](QWidget *, const QString &, const QString &start, const QString &,
                                         QString *selected) {
        proposed = start;
        EXPECT_EQ(*selected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        return m_work.filePath(QStringLiteral("depth.tiff"));
    });
    w.saveDepthMapImage();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/MyImage_depthmap"))) << proposed.toStdString();
    const QByteArray name = QFile::encodeName(m_work.filePath(QStringLiteral("depth.tiff")));
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, name.constData());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    for (int i = 0; i < 8; ++i) {
        const FIRGB16 &p = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, 1 - i / 4))[i % 4];
        EXPECT_EQ(p.red, 8000 * i);
        EXPECT_EQ(p.green, 8000 * i);
        EXPECT_EQ(p.blue, 8000 * i);
    }
    FreeImage_Unload(b);

    // A mask starts in the host's source folder; the JPEG filter writes an 8-bit JPEG.
    w.m_strSourcePath = m_work.path() + QLatin1Char('/');
    const std::vector<std::uint16_t> mask(6 * 5, 40000);
    HDRMainWindow::SetSaveFileDialog([&](QWidget *, const QString &, const QString &start, const QString &,
                                         QString *selected) {
        proposed = start;
        *selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        // Returned without an extension; .jpg has to be added from the filter chosen above, and
        // the file is looked for under that name.
        return m_work.filePath(QStringLiteral("mask"));
    });
    w.saveMaskImage(6, 5, mask.data());
    EXPECT_EQ(proposed.toStdString(), m_work.filePath(QStringLiteral("MyImage_mask")).toStdString());
    const SPictureInfo info = pictureInfo(m_work.filePath(QStringLiteral("mask.jpg")));
    EXPECT_EQ(info.bpp, 24);
    // 40000 / 257 is about 155.6; the tolerance of 2 covers rounding to 8 bits and the loss in the
    // JPEG.
    EXPECT_NEAR(info.mean, 40000.0 / 257.0, 2.0);
}

} // namespace hand_over_flow_test
} // namespace
