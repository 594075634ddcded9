// Import and export, the preset browser, the gallery and the combine window.
#include "tests/docks/presets/PresetsTestSupport.h"
#include "engine/settings/MP_preferences.h"

#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "docks/presets/HDRPresetCombineWindow.h"
#include "docks/presets/PresetGalleryPage.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

using namespace presets_test;

namespace {
// A file that cannot be opened gives an empty string, the same as an empty file, so checks that
// some text is absent would pass on it. Callers need at least one check for text that must be
// there.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The bytes reach the disk unchanged, which allows malformed files that QSettings would not write.
// ASSERT_TRUE returns from this function only, so it needs the void return type, and the calling
// test continues after a failure.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Catches the desktop's URL opener.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name "open", so it has to stay a slot with that name and
    // a QUrl parameter. The class lives in a source file, which is why the .moc file is included
    // at the end.
    void open(const QUrl &url) { urls.append(url); }
};
} // namespace

// ---- import ----------------------------------------------------------------------------------------

TEST_F(PresetsTest, ImportCheckTable)
{
    // The same spec is installed here and offered again as known.ini, which must be recognised as
    // already present.
    PresetSpec known;
    known.displayName = QStringLiteral("Known");
    known.timeStamp = 11;
    writeSystem(QStringLiteral("a"), known);
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir in;
    // The helper returns the full path, so a file can be written right inside the table row that
    // tests it.
    auto preset = [&](const QString &name, const PresetSpec &spec) {
        writePreset(in.path() + QLatin1Char('/') + name, spec);
        return in.path() + QLatin1Char('/') + name;
    };
    // The content is a QByteArray because it may contain null bytes. The row for binary.ini passes
    // its length explicitly, as a plain C string would end at its leading null byte.
    auto raw = [&](const QString &name, const QByteArray &bytes) {
        writeRaw(in.path() + QLatin1Char('/') + name, bytes);
        return in.path() + QLatin1Char('/') + name;
    };
    // A preset without version entries is accepted, whereas one with family 14 or build 3608 is
    // refused with 4.
    PresetSpec noVersion;
    noVersion.withVersion = false;
    PresetSpec family14;
    family14.versionFamily = 14;
    PresetSpec build3608;
    build3608.versionBuild = 3608;
    // The two folders differ only in case. The lower case mark in the folder name leads to 6, the
    // upper case one is ignored, so the whole path counts and not just the file name.
    QDir().mkpath(in.path() + QStringLiteral("/pp_va_x"));
    QDir().mkpath(in.path() + QStringLiteral("/PP_VA_x"));
    const struct {
        QString path;
        // As the rows show, 0 accepts the file, 1 stands for a missing time stamp, 3 for content
        // that yields no usable preset, 4 for the version, 5 for a preset already present and 6
        // for an addon path. The order of the checks matters too: nocategory-new.ini lacks its
        // category but still gives 4.
        int expected;
    } cases[] = {
        {preset(QStringLiteral("ok.ini"), {}), 0},
        {preset(QStringLiteral("noversion.ini"), noVersion), 0},
        {preset(QStringLiteral("family14.ini"), family14), 4},
        {preset(QStringLiteral("build3608.ini"), build3608), 4},
        {raw(QStringLiteral("nostamp.ini"), "[General]\nDisplayName=x\nCategory=y\n"), 1},
        {raw(QStringLiteral("nocategory-new.ini"),
             "[General]\nTimeStamp=1\nDisplayName=x\nVersionFamily=15\nVersionMajor=2\nVersionMinor=0\nVersionBuild=0\n"),
         4},
        {raw(QStringLiteral("empty.ini"), ""), 3},
        {raw(QStringLiteral("truncated.ini"), "[General]\nTimeStamp=1\nDisplayNa"), 3},
        {raw(QStringLiteral("binary.ini"), QByteArray("\x00\xff\x01[\x02=\x03\n\x7f", 10)), 3},
        {raw(QStringLiteral("wrongtypes.ini"),
             "[General]\nTimeStamp=abc\nDisplayName=1\nCategory=2\nVersionFamily=x\nVersionMajor=y\nVersionMinor=z\n"
             "VersionBuild=w\n"),
         4},
        {raw(QStringLiteral("huge.ini"),
             "[General]\nTimeStamp=1\nDisplayName=x\nCategory=y\nVersionFamily=15\nVersionMajor=99999999999999\n"
             "VersionMinor=0\nVersionBuild=0\n"),
         0},
        {raw(QStringLiteral("hostile.ini"), "[General]\nTimeStamp=1\nDisplayName=../<script>alert(1)</script>\n"
                                            "Category=../../etc\n"),
         0},
        {preset(QStringLiteral("known.ini"), known), 5},
        {preset(QStringLiteral("pp_va_x/addon.ini"), {}), 6},
        {preset(QStringLiteral("PP_VA_x/addon.ini"), {}), 0},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the path in the message tells
    // which row it was.
    for (const auto &c : cases)
        EXPECT_EQ(dock.CheckPresetImport(c.path), c.expected) << c.path.toStdString();
}

// The list names new.ini twice and a file without a time stamp once, so a single run covers the
// imported, the existing and the faulty group.
TEST_F(PresetsTest, ImportCopiesAcceptedFilesAndReportsEveryFile)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir in;
    PresetSpec spec;
    spec.displayName = QStringLiteral("<b>Neu</b>");
    spec.timeStamp = 99;
    spec.withVersion = false;
    writePreset(in.path() + QStringLiteral("/new.ini"), spec);
    writeRaw(in.path() + QStringLiteral("/bad<i>.ini"), "[General]\nDisplayName=x\n");
    // The second new.ini must be compared with the presets as they are after the first was
    // imported. Checking all files before copying would accept it twice and create
    // verdanepp_vu_000001.ini.
    m_host.openAnswer = {in.path() + QStringLiteral("/new.ini"), in.path() + QStringLiteral("/new.ini"),
                         in.path() + QStringLiteral("/bad<i>.ini")};
    dock.importButtonClicked();
    ASSERT_EQ(dock.GetPresetCount(), 2);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("verdanepp_vu_000000.ini")));
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("verdanepp_vu_000001.ini")));
    // The imported preset is selected and applied as if it had been clicked.
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(1));
    EXPECT_EQ(m_pParent->applied.back(), dock.GetPresetGroupBox(1)->GetPostProcessing());
    // The message names files, not display names, and escapes them because it is rich text:
    // bad<i>.ini would otherwise switch to italics.
    EXPECT_EQ(dock.LastImportMessage(),
              QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - new.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - new.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - bad&lt;i&gt;.ini</font>"));
    EXPECT_EQ(m_Boxes.back().title, QStringLiteral("Preset Import Messagetitle"));
    EXPECT_EQ(m_host.counters.count(QStringLiteral("m_iPresetsImported")), 1);
}

TEST_F(PresetsTest, AFailedImportCopyIsFaultyAndMakesNoTile)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir in;
    PresetSpec spec;
    spec.timeStamp = 2;
    writePreset(in.path() + QStringLiteral("/new.ini"), spec);
    // The user folder cannot hold files: it is a file itself.
    QDir(userFolder()).removeRecursively();
    // The folder has to be removed first, since a directory cannot be opened for writing. With a
    // plain file in its place, the import check still passes and only the copy fails.
    writeRaw(TestSupport::testHome() + QStringLiteral("/Verdane 1"), "not a folder");
    m_host.openAnswer = {in.path() + QStringLiteral("/new.ini")};
    dock.importButtonClicked();
    EXPECT_EQ(dock.GetPresetCount(), 1);
    EXPECT_EQ(dock.LastImportMessage(),
              QStringLiteral("<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - new.ini</font>"));
    // The file must go, or later tests could not create their user folder at this path.
    QFile::remove(TestSupport::testHome() + QStringLiteral("/Verdane 1"));
}

TEST_F(PresetsTest, ExportWritesTheSelectedPresetAsAUserPreset)
{
    PresetSpec spec;
    spec.displayName = QStringLiteral("Sunset");
    spec.timeStamp = 5;
    writeSystem(QStringLiteral("a"), spec);
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir out;
    m_host.saveAnswer = out.path() + QStringLiteral("/export.ini");
    dock.exportButtonClicked(); // no selection: nothing
    // An empty proposal shows that the save dialog was not even opened without a selection.
    EXPECT_TRUE(m_host.lastSaveProposal.isEmpty());
    EXPECT_FALSE(m_host.counters.contains(QStringLiteral("m_iPresetsExported")));

    dock.GetPresetGroupBox(0)->SetHighlighted(true);
    dock.exportButtonClicked();
    // The proposed file name comes from the display name and not from the name of the preset file.
    EXPECT_TRUE(m_host.lastSaveProposal.endsWith(QStringLiteral("/Sunset")));
    const QSettings file(m_host.saveAnswer, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Category")).toString(), QStringLiteral("user"));
    // The copy gets a newer time stamp than the original's 5. Without it, the import check at the
    // end would take the copy for the installed preset and return 5 instead of 0.
    EXPECT_EQ(file.value(QStringLiteral("TimeStamp")).toUInt() > 5u, true);
    // Exporting leaves the tile attached to its own system file; it does not move over to the
    // copy.
    EXPECT_EQ(dock.GetPresetGroupBox(0)->GetPostProcessing()->m_strFilePath,
              systemFolder() + QStringLiteral("verdanepp_v2_a.ini"));
    EXPECT_EQ(dock.CheckPresetImport(m_host.saveAnswer), 0) << "a new user preset when imported back";
}

// ---- browser ---------------------------------------------------------------------------------------

TEST_F(PresetsTest, BrowserAsksAboveOneHundredAndShowsAtMost512)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    const QString path = systemFolder() + QStringLiteral("verdanepp_v2_a.ini");
    // One tile comes from build() and 99 more are added from the same file, which makes exactly
    // 100, the largest number shown without a question.
    for (int i = 1; i < 100; ++i)
        dock.CreatePresetGroupBox(path, false);
    // Tiles added by hand bypass the normal set-up, so their visibility has to be worked out
    // before the browser collects the visible ones.
    dock.setAllVisibleStates();
    dock.GetPresetGroupBox(5)->SetHighlighted(true);

    dock.presetBrowserButtonClicked();
    EXPECT_TRUE(m_Boxes.empty()) << "100 tiles: no question";
    EXPECT_EQ(m_host.browser.count, 100);
    EXPECT_EQ(m_host.browser.names.size(), 100);
    EXPECT_EQ(m_host.browser.current, 5);
    EXPECT_EQ(m_host.browser.slotsWithPicture.size(), 100u);
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(5)) << "no choice: the selection before";
    EXPECT_EQ(MP_UI_GetBrowserMode(), 0);

    // The 101st tile crosses the limit and brings up the question.
    dock.CreatePresetGroupBox(path, false);
    dock.setAllVisibleStates();
    // The first run is wiped from the counter, so that a zero below proves the refusal kept the
    // browser closed.
    m_host.browser.runs = 0;
    dock.presetBrowserButtonClicked(); // answered "Nein"
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes.back().title, QStringLiteral("Viele Bilder zur Berechnung"));
    EXPECT_EQ(m_host.browser.runs, 0);

    // This adds 499 tiles to the 101, giving 600, well above the 512 that one run of the browser
    // takes.
    for (int i = 101; i < 600; ++i)
        dock.CreatePresetGroupBox(path, false);
    dock.setAllVisibleStates();
    // The answer has to be queued before the click; without one, the question counts as answered
    // with no.
    m_YesAnswers.push_back(true);
    m_host.browser.answer = 7;
    dock.presetBrowserButtonClicked();
    EXPECT_EQ(m_host.browser.count, 512);
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(7)) << "the chosen variant";
}

// The only preset exists but is hidden by the search, so the browser depends on the visible tiles
// and not on the number of presets.
TEST_F(PresetsTest, BrowserWithoutVisiblePresetOnlySaysSo)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    dock.SearchLineEdit()->setText(QStringLiteral("no such preset"));
    dock.presetBrowserButtonClicked();
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes.back().title, QStringLiteral("Leere Auswahl"));
    EXPECT_EQ(m_host.browser.runs, 0);
}

// ---- gallery ---------------------------------------------------------------------------------------

TEST_F(PresetsTest, GalleryPageLayoutAndEscaping)
{
    PresetGallery::SPage page;
    page.heading = QStringLiteral("V E");
    page.galleryWord = QStringLiteral("Gallery");
    page.category = QStringLiteral("gallery");
    page.imageFolder = QStringLiteral("images/gallery/");
    page.cameraWord = QStringLiteral("Kamera");
    page.isoWord = QStringLiteral("ISO");
    page.createdWithWord = QStringLiteral("created with");
    page.homepageUrl = QStringLiteral("https://example.org/?a=1&b=2");
    // A page with the original picture alone has one table with one cell.
    page.images = {QStringLiteral("000_Originalbild.jpg")};
    page.cameraModel = QStringLiteral("X");
    page.iso = 100;
    const QString one = PresetGallery::BuildPage(page);
    EXPECT_EQ(one.count(QStringLiteral("<table")), 1);
    EXPECT_EQ(one.count(QStringLiteral("<td")), 1);
    EXPECT_TRUE(one.contains(QStringLiteral("<p align=\"center\">Kamera: ISO 100</p>\n")));
    // The ampersand in the address must be escaped inside the attribute.
    EXPECT_TRUE(one.contains(QStringLiteral("href=\"https://example.org/?a=1&amp;b=2\"")));
    EXPECT_FALSE(one.contains(QLatin1Char('\r')));

    // With neither a model nor an ISO value the camera line disappears completely instead of
    // leaving an empty label.
    page.iso = 0;
    page.cameraModel.clear();
    // One original, five plain entries and the one below make seven pictures, which no longer fit
    // into one table.
    for (int k = 1; k <= 5; ++k)
        page.images.append(PresetGallery::EntryFileName(k, QStringLiteral("P%1").arg(k)));
    page.images.append(PresetGallery::EntryFileName(6, QStringLiteral("../<script>x</script> 50%")));
    const QString seven = PresetGallery::BuildPage(page);
    EXPECT_FALSE(seven.contains(QStringLiteral("Kamera")));
    EXPECT_EQ(seven.count(QStringLiteral("<table")), 2);
    EXPECT_TRUE(seven.contains(QStringLiteral("        </table>\n\n        <table")));
    EXPECT_FALSE(seven.contains(QStringLiteral("<script>")));
    // The slash and the double dot have to go because a display name becomes part of a file name;
    // otherwise the picture could land outside the image folder.
    EXPECT_FALSE(page.images.last().contains(QLatin1Char('/')));
    EXPECT_FALSE(page.images.last().contains(QStringLiteral("..")));
    // The first underscore separates the three-digit number from the name, the second replaces the
    // start of "../".
    EXPECT_TRUE(seven.contains(QStringLiteral("images/gallery/006__")));

    page.category = QStringLiteral("<x>");
    EXPECT_TRUE(PresetGallery::BuildPage(page).contains(QStringLiteral("Gallery '&lt;x&gt;'</h1>")));
    // An empty part and ".." both become a single underscore, so neither leaves an empty name or a
    // step to the parent folder.
    EXPECT_EQ(PresetGallery::SafeFileNamePart(QString()), QStringLiteral("_"));
    EXPECT_EQ(PresetGallery::SafeFileNamePart(QStringLiteral("..")), QStringLiteral("_"));
    EXPECT_EQ(PresetGallery::SafeFileNamePart(QStringLiteral("a/b\\c")), QStringLiteral("a_b_c"));
}

TEST_F(PresetsTest, GalleryWritesOnePicturePerVisiblePresetAndOpensThePage)
{
    PresetSpec spec;
    spec.displayName = QStringLiteral("../<script>evil</script>");
    writeSystem(QStringLiteral("a"), spec);
    spec.displayName = QStringLiteral("Plain");
    writeSystem(QStringLiteral("b"), spec);
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir out;
    // The folder dialog is replaced by a function that returns the temporary folder, so no window
    // waits for input.
    HDRPresetsDockWidget::SetFolderDialog([&out](QWidget *, const QString &, const QString &) { return out.path(); });
    UrlCatcher catcher;
    // The handler takes over file addresses, so the finished page is recorded here and no web
    // browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    dock.GetPresetGroupBox(1)->SetHighlighted(true);

    dock.galleryButtonClicked(); // not in preview mode: the size question, answered "Nein"
    // The handler is removed while the catcher still exists, and before the fatal checks, which
    // could leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QString page = catcher.urls.front().toLocalFile();
    EXPECT_EQ(page, dock.LastGalleryPage());
    EXPECT_TRUE(page.endsWith(QStringLiteral("/Alle.html"))) << "named after the checked category";
    // Three pictures are the original plus one for each of the two visible presets.
    ASSERT_EQ(m_host.written.size(), 3);
    const QString folder = QFileInfo(page).absolutePath() + QStringLiteral("/images/Alle/");
    // Comparing the folder of each picture shows that the display name beginning with "../" did
    // not lead out of the category's image folder.
    for (const QString &written : m_host.written) {
        EXPECT_EQ(QFileInfo(written).absolutePath() + QLatin1Char('/'), folder) << written.toStdString();
        EXPECT_TRUE(QFile::exists(written));
    }
    const QString html = readText(page);
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_EQ(html.count(QStringLiteral("<td")), 3);
    // Making the pictures goes through the presets in turn, so the earlier selection has to be
    // restored at the end.
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(1)) << "the selection before comes back";
    EXPECT_TRUE(m_host.counters.contains(QStringLiteral("m_iPresetGalleryCreated")));
    EXPECT_EQ(MP_UI_GetBrowserMode(), 0);
}

TEST_F(PresetsTest, GalleryWithoutVisiblePresetHoldsOnlyTheOriginal)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    dock.SearchLineEdit()->setText(QStringLiteral("nothing matches"));
    // The search hides the only preset, and with no button checked there is no category label to
    // name the page after.
    dock.FilterButtons().at(0)->setChecked(false); // no category: the name "gallery"
    QTemporaryDir out;
    HDRPresetsDockWidget::SetFolderDialog([&out](QWidget *, const QString &, const QString &) { return out.path(); });
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    dock.galleryButtonClicked();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The original is written even when no preset is visible, under the number 000.
    EXPECT_EQ(m_host.written.size(), 1);
    EXPECT_EQ(readText(dock.LastGalleryPage()).count(QStringLiteral("<td")), 1);
    EXPECT_TRUE(dock.LastGalleryPage().endsWith(QStringLiteral("/gallery.html")));
    EXPECT_TRUE(m_host.written.front().contains(QStringLiteral("/images/gallery/000_")));

    // A cancelled folder dialog writes nothing.
    HDRPresetsDockWidget::SetFolderDialog([](QWidget *, const QString &, const QString &) { return QString(); });
    // The list is emptied so that the check after the cancelled dialog sees only what the second
    // call writes.
    m_host.written.clear();
    dock.galleryButtonClicked();
    EXPECT_TRUE(m_host.written.isEmpty());
}

// ---- combine window --------------------------------------------------------------------------------

TEST_F(PresetsTest, CombineTheSamePresetTwiceAndStoreIt)
{
    // X has two operators and Y one, so the number in the result reveals which presets were
    // combined.
    PresetSpec spec;
    spec.displayName = QStringLiteral("X");
    spec.operators = 2;
    writeSystem(QStringLiteral("a"), spec);
    spec.displayName = QStringLiteral("Y");
    spec.operators = 1;
    writeSystem(QStringLiteral("b"), spec);
    HDRPresetsDockWidget &dock = build();
    // The highlighted preset becomes A in the window, and B starts with the first preset.
    dock.GetPresetGroupBox(1)->SetHighlighted(true);
    HDRPresetCombineWindow window(nullptr, &dock);
    window.show();
    EXPECT_EQ(window.ComboBoxA()->currentText(), QStringLiteral("Y"));
    EXPECT_EQ(window.ComboBoxB()->currentText(), QStringLiteral("X"));
    const QString result = window.ResultPath();
    // There are no user presets yet, so the result takes the first free number.
    EXPECT_EQ(result, userFolder() + QStringLiteral("verdanepp_vu_000000.ini"));
    EXPECT_EQ(window.ResultTile()->GetPostProcessing()->m_Operators.size(), 3);
    EXPECT_EQ(window.ResultTile()->title(), QStringLiteral("Y + X"));

    // Index 0 is X, so X is now combined with itself and gives 2 + 2 = 4 operators. Each side must
    // contribute its own operators even when both come from the same file.
    window.ComboBoxA()->setCurrentIndex(0); // A = B
    EXPECT_EQ(window.ResultTile()->GetPostProcessing()->m_Operators.size(), 4);
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::TempPathA()));

    // The name has to be queued before the click, which asks for it at once.
    m_InputAnswers.push_back(QStringLiteral("Doppelt"));
    window.CombineButton()->click();
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
    ASSERT_EQ(dock.GetPresetCount(), 3);
    HDRPresetGroupBox *stored = dock.GetPresetGroupBox(2);
    // The preview was already written to its final path, so storing keeps that file and makes a
    // tile for it.
    EXPECT_EQ(stored->GetPostProcessing()->m_strFilePath, result);
    EXPECT_EQ(stored->title(), QStringLiteral("Doppelt"));
    EXPECT_EQ(stored->GetPostProcessing()->m_strCategory, QStringLiteral("user"));
    // The stamp matters because the import check above tells presets apart by it.
    EXPECT_EQ(stored->GetPostProcessing()->m_uiTimeStamp, m_uiNow) << "a time stamp of its own, not 0";
    EXPECT_EQ(dock.GetHighlightedPreset(), stored);
    EXPECT_TRUE(m_host.counters.contains(QStringLiteral("m_iPresetCreated")));
}

TEST_F(PresetsTest, CancelledCombinationLeavesNoFile)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    HDRPresetCombineWindow window(nullptr, &dock);
    window.show();
    // The result file exists as soon as the window is shown, before anything is stored. Cancelling
    // therefore has to delete it together with both temporary files, or the abandoned combination
    // would remain in the user folder.
    ASSERT_TRUE(QFile::exists(window.ResultPath()));
    window.CancelButton()->click();
    EXPECT_FALSE(QFile::exists(window.ResultPath()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathB()));
    EXPECT_EQ(dock.GetPresetCount(), 1);
}

#include "PresetsExchangeTest.moc"
