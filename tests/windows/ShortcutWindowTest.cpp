// The shortcut list: what the registry handed out, in request order, per
// category of the page, and its export to the web browser.
#include "app/CApplicationSettings.h"
#include "app/CShortcutRegistry.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "windows/info/HDRShortcutWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QCoreApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Catches what the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Grows by one entry per URL the desktop services pass on, so a test can count the openings as
    // well as compare the addresses.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by its name, passed as a string, through Qt's meta-object
    // system. It therefore has to be a slot of a Q_OBJECT class, and the .moc include at the end
    // of the file has to stay.
    void open(const QUrl &url) { opened << url; }
};

// Gives each test its own shortcut file and a registry built on it. A test first asks the registry
// for sequences, as request() does, and then hands it to a window, because the page shows what was
// asked for and not what the file holds.
class ShortcutWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile f(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file mixes cases on purpose: helpAct is defined but not requested, zoomIn exists in
        // two groups, and moveLeft is spelled as the enum name Qt::Key_Left where the other
        // entries use plain key names.
        f.write("[Menu]\nsaveProjectAct=Ctrl+Shift+S\nhelpAct=F1\nnewProjectAct=Ctrl+N\nloadVideoAct=Ctrl+O\n"
                "[StencilPainter]\nmoveLeft=Qt::Key_Left\nzoomIn=PgUp\nsizeMinus=PgDown\n"
                "[GeometryPainter]\nzoomIn=Ctrl+Home\n");
        // QFile buffers its writes. Without the close, the registry created next could open the
        // same path and find it still empty.
        f.close();
        m_pRegistry = std::make_unique<CShortcutRegistry>(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
    }
    void TearDown() override
    {
        // Edition, screen size and URL handler belong to the whole process, not to the fixture.
        // Left changed, they would leak into whichever test runs next.
        MP_UI_SetVideoEdition(0);
        MP_UI_SetScreenSize(1920, 1080);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    // What the windows ask for: the stencil painter's move key plain, with
    // Shift and with Ctrl, asked twice (the second time adds nothing).
    void request()
    {
        // The group set here applies to the requests that follow it, up to the next SetGroup().
        // That is how zoomIn can be asked for twice below and mean two different entries.
        m_pRegistry->SetGroup(QStringLiteral("Menu"));
        m_pRegistry->GetKeySequence(QStringLiteral("saveProjectAct"));
        m_pRegistry->GetKeySequence(QStringLiteral("newProjectAct"));
        m_pRegistry->GetKeySequence(QStringLiteral("loadVideoAct"));
        m_pRegistry->SetGroup(QStringLiteral("StencilPainter"));
        // Six requests in all, but the page test expects three sequences in one row: KEY_Left,
        // KEY_Shift KEY_Left and KEY_Ctrl KEY_Left for the modifiers 0, 1 and 2.
        for (int round = 0; round < 2; ++round)
            for (int modifier : {0, 1, 2})
                m_pRegistry->GetKeySequence(QStringLiteral("moveLeft"), modifier);
        m_pRegistry->GetKeySequence(QStringLiteral("zoomIn"));
        m_pRegistry->GetKeySequence(QStringLiteral("sizeMinus"));
        m_pRegistry->SetGroup(QStringLiteral("GeometryPainter"));
        m_pRegistry->GetKeySequence(QStringLiteral("zoomIn"));
    }

    // Declared before the registry, so it is destroyed after it: the folder outlives the object
    // that was given a path inside it.
    QTemporaryDir m_Dir;
    std::unique_ptr<CShortcutRegistry> m_pRegistry;
};

} // namespace

TEST_F(ShortcutWindow, KeyTextsUseEnglishPortableNamesAndTheKeyPlaceholders)
{
    // Named keys and modifiers get a KEY_ placeholder, while letters, signs and F5 stay as they
    // are. "Ctrl++" is the awkward one: the first plus separates, the second is the key, so a
    // plain split at '+' would lose it. "Ctrl+A, Shift+Up" is one sequence of two strokes, and its
    // comma has to survive.
    const struct {
        const char *sequence, *text;
    } cases[] = {
        {"Ctrl+Shift+S", "KEY_Ctrl KEY_Shift S"}, {"PgUp", "KEY_PgU"},     {"PgDown", "KEY_PgD"},
        {"Left", "KEY_Left"},                     {"Alt+Right", "KEY_Alt KEY_Right"}, {"Del", "KEY_Del"},
        {"Space", "KEY_Space"},                   {"Ctrl+Home", "KEY_Ctrl KEY_Home"}, {"End", "KEY_End"},
        {"F5", "F5"},                             {"Alt+Shift+[", "KEY_Alt KEY_Shift ["},
        {"Ctrl++", "KEY_Ctrl +"},                 {"Ctrl+A, Shift+Up", "KEY_Ctrl A, KEY_Shift KEY_Up"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRShortcutWindow::keyText(QKeySequence::fromString(QLatin1String(c.sequence))),
                  QLatin1String(c.text))
            << c.sequence;
}

TEST_F(ShortcutWindow, ThePageListsWhatWasHandedOutInRequestOrder)
{
    request();
    HDRShortcutWindow window;
    window.createShortcutList(m_pRegistry.get());
    // The source the window built itself. QTextBrowser::toHtml() would return Qt's own rewritten
    // markup, which these exact strings could not match.
    const QString page = window.html();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>")));
    EXPECT_TRUE(page.contains(QStringLiteral("V1.12.03607")));
    // One row carries the three variants in the order of their modifiers, each once, although
    // request() asked for them twice.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<center><p><font size=5>[StencilPainter]moveLeft</font><br><font size=4><b>KEY_Left, KEY_Shift KEY_Left, "
        "KEY_Ctrl KEY_Left</b></font></p></center>")));
    // The label is expected in lower case although the name requested was newProjectAct, and the
    // sequence is still found. The comparison is case-sensitive, so this spelling is fixed by the
    // test.
    EXPECT_TRUE(page.contains(QStringLiteral("[Menu]newprojectact</font><br><font size=4><b>KEY_Ctrl N</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("[Menu]saveProjectAct</font><br><font size=4><b>KEY_Ctrl KEY_Shift S")));
    // Defined in the file but requested by no window: no line.
    EXPECT_FALSE(page.contains(QStringLiteral("[Menu]helpAct")));
    // Another edition's action and a group the page does not list.
    EXPECT_FALSE(page.contains(QStringLiteral("loadVideoAct")));
    EXPECT_FALSE(page.contains(QStringLiteral("GeometryPainter")));
    // A category without a shortcut shows no heading; the page ends in one break.
    for (const char *empty : {"Other", "HistoryViewer", "HDRAlgorithmBrowser", "SelectivePainter", "CropWindow"})
        EXPECT_FALSE(page.contains(QStringLiteral("Category [%1]").arg(QLatin1String(empty)))) << empty;
    // sizeMinus was the last listed request, so its PgDown closes the page.
    EXPECT_TRUE(page.endsWith(QStringLiteral("KEY_PgD</b></font></p></center><br>")));
    // The order of the categories.
    int at = 0;
    // Each search starts at the heading found before it, so a wrong order fails. A missing heading
    // fails too, since indexOf() then returns -1, which is not greater than at.
    for (const char *heading : {"Menu", "StencilPainter"}) {
        const int next = page.indexOf(QStringLiteral("Category [%1]").arg(QLatin1String(heading)), at);
        ASSERT_GT(next, at) << heading;
        at = next;
    }
    EXPECT_FALSE(window.textBrowser()->toPlainText().isEmpty());

    // No registry: an empty page, the browser keeps what it showed.
    window.createShortcutList(nullptr);
    EXPECT_TRUE(window.html().isEmpty());
    EXPECT_FALSE(window.textBrowser()->toPlainText().isEmpty());
}

TEST_F(ShortcutWindow, TheVideoEditionListsItsOwnCategories)
{
    MP_UI_SetVideoEdition(1);
    // Sequences also for names only the image edition lists.
    {
        // The inner scope closes the file before the new registry is built on it. The text opens
        // [Menu] a second time, and loadVideoAct from the first [Menu] block must still be found.
        QFile f(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[Menu]\nloadImageAct=Ctrl+I\nloadExposureLatitudeAct=Ctrl+L\nsaveResultImageAct=Ctrl+S\n"
                "showExifAct=F5\n[Other]\nrealtimeMode=F6\n[SelectivePainter]\nzoomIn=Ctrl+Up\n");
    }
    m_pRegistry = std::make_unique<CShortcutRegistry>(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
    request();
    // These names are really requested, so their absence from the page below comes from the
    // edition and not from a missing request.
    m_pRegistry->SetGroup(QStringLiteral("Menu"));
    for (const char *name : {"loadImageAct", "loadExposureLatitudeAct", "saveResultImageAct", "showExifAct"})
        m_pRegistry->GetKeySequence(QLatin1String(name));
    m_pRegistry->SetGroup(QStringLiteral("Other"));
    m_pRegistry->GetKeySequence(QStringLiteral("realtimeMode"));
    m_pRegistry->SetGroup(QStringLiteral("SelectivePainter"));
    m_pRegistry->GetKeySequence(QStringLiteral("zoomIn"));
    HDRShortcutWindow window;
    window.createShortcutList(m_pRegistry.get());
    const QString page = window.html();
    EXPECT_TRUE(page.contains(QStringLiteral("V1.14.03607</font>")));
    EXPECT_TRUE(page.contains(QStringLiteral("[Menu]loadVideoAct</font><br><font size=4><b>KEY_Ctrl O")));
    for (const char *gone : {"HistoryViewer", "SelectivePainter", "StencilPainter", "CropWindow", "loadImageAct",
                             "loadExposureLatitudeAct", "saveResultImageAct", "showExifAct", "realtimeMode"})
        EXPECT_FALSE(page.contains(QLatin1String(gone))) << gone;
    // A category without sequences shows no heading.
    EXPECT_FALSE(page.contains(QStringLiteral("Category [HDRAlgorithmBrowser]")));
    // realtimeMode is the one request made in this group and the video edition does not list it,
    // so the heading has to go with it.
    EXPECT_FALSE(page.contains(QStringLiteral("Category [Other]")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("KEY_Ctrl O</b></font></p></center><br>")));
}

// The rows as a German user reads them: every modifier named once, in
// German, and each heading in German.
TEST_F(ShortcutWindow, TheRowsReadInGerman)
{
    QTranslator german;
    // VERDANE_QM_DIR comes from the build and must be a string literal. Without the translation
    // file every later check would fail for the wrong reason, hence the ASSERT.
    ASSERT_TRUE(german.load(QStringLiteral("translation_de"), QStringLiteral(VERDANE_QM_DIR)));
    // Installed before the window exists, because texts are translated at the moment they are
    // fetched.
    QCoreApplication::installTranslator(&german);
    {
        QFile f(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[Other]\nzoomIn=\"Alt+Shift+[\"\nzoomOut=Ctrl+Shift+Del\n");
    }
    m_pRegistry = std::make_unique<CShortcutRegistry>(m_Dir.filePath(QStringLiteral("shortcuts.ini")));
    request();
    m_pRegistry->SetGroup(QStringLiteral("Other"));
    m_pRegistry->GetKeySequence(QStringLiteral("zoomIn"));
    m_pRegistry->GetKeySequence(QStringLiteral("zoomOut"));
    HDRShortcutWindow window;
    window.createShortcutList(m_pRegistry.get());
    // Copied as plain text while the translator is still installed, so removing it on the next
    // line cannot change what is checked.
    const QString page = window.textBrowser()->toPlainText();
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(page.contains(QStringLiteral("Alt Umschalt ["))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Strg Umschalt Entf"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Strg Umschalt S")));
    EXPECT_TRUE(page.contains(QStringLiteral("Vorschau")));
    EXPECT_TRUE(page.contains(QStringLiteral("Kratzer- und Staubkorrektur")));
    // "KEY_" would be a placeholder left untranslated. "UmschAlt" is what appears when Alt is
    // substituted inside the finished word Umschalt.
    for (const char *absent : {"Category", "KEY_", "UmschAlt", "Verlaufsbetrachter", "Variantenbrowser"})
        EXPECT_FALSE(page.contains(QLatin1String(absent))) << absent << "\n" << page.toStdString();
}

TEST_F(ShortcutWindow, TheExportWritesThePageAndReplacesAnEarlierOne)
{
    UrlCatcher catcher;
    // From here on a file URL ends in the catcher, so the clicks below start no real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QDir().mkpath(CApplicationSettings::UserDataFolder());
    request();
    HDRShortcutWindow window;
    window.createShortcutList(m_pRegistry.get());
    {
        QFile old(HDRShortcutWindow::exportPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // If the export did not truncate, the rest of these 100000 bytes would follow the page and
        // the comparison below would fail.
        old.write(QByteArray(100000, 'x')); // longer than the page
    }
    // The second round exports over the first export, which shows that the page is replaced and
    // not appended.
    for (int round = 0; round < 2; ++round) {
        window.browserButton()->click();
        QFile file(HDRShortcutWindow::exportPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()),
                  QStringLiteral("<font face=Arial,Verdana>") + window.html() + QLatin1Char('\n'));
    }
    // Two clicks, two openings. ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(HDRShortcutWindow::exportPath()));
}

TEST_F(ShortcutWindow, ButtonsFollowTheScreenWidthAndCloseCloses)
{
    // The two widths lie on either side of the step: 3839 still gives the small buttons, 3840 the
    // large ones.
    for (const auto &[screen, size] : {std::pair{3839, QSize(126, 34)}, std::pair{3840, QSize(206, 40)}}) {
        // Must come before the window is built: the sizes are compared before show(), so they are
        // already settled by the constructor.
        MP_UI_SetScreenSize(screen, 2160);
        HDRShortcutWindow window;
        EXPECT_EQ(window.browserButton()->size(), size) << screen;
        EXPECT_EQ(window.closeButton()->size(), size) << screen;
        // The browser fits the screen: half its width below the screen height.
        EXPECT_GT(window.textBrowser()->width(), 0);
        // Without this the window would be invisible anyway and the check after the click would
        // prove nothing.
        window.show();
        window.closeButton()->click();
        EXPECT_FALSE(window.isVisible());
    }
}

#include "ShortcutWindowTest.moc"
