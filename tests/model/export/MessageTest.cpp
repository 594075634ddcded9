// Command-line and second-instance messages: parsing (also of hostile
// texts), the interpreter's flags and refusals, and the drop decisions with
// an offscreen drop onto a real widget.
#include "model/export/CMessageInterpreter.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
namespace messagetest {

// One row of the table: a received text and the whole command expected from it. A series fills the
// list and leaves the path empty. The other actions fill at most the path, and eNone leaves both
// empty.
struct SParseCase {
    const char *text;
    EMessageAction action;
    const char *path;          // project, interchange or single image
    QStringList series;
    bool raw;
    bool plugin;
};

TEST(MessageParsing, Table)
{
    // The rows pin how a text is split. A blank inside a name stays, so "/b/my folder/two.jpg" is
    // one path; only the one character after an image ending is dropped as a separator. In
    // ".jpg.jpg.jpg" the first ending closes ".jpg", the dot behind it is dropped, and "jpg.jpg"
    // remains as the second path. A single image goes to the path, two or more to the list.
    // Backslashes come back as forward slashes.
    const SParseCase cases[] = {
        {"C:\\Bilder\\Urlaub\\IMG_01.JPG", EMessageAction::eLoadImage, "C:/Bilder/Urlaub/IMG_01.JPG", {}, false, false},
        {"/a/one.jpg /b/my folder/two.jpg /c/three.JPG", EMessageAction::eLoadSeries, "",
         {"/a/one.jpg", "/b/my folder/two.jpg", "/c/three.JPG"}, false, false},
        {"/x/a.jpeg /x/b.jpeg", EMessageAction::eLoadSeries, "", {"/x/a.jpeg", "/x/b.jpeg"}, false, false},
        {"/x/a.tif32 /x/b.tif32", EMessageAction::eLoadSeries, "", {"/x/a.tif32", "/x/b.tif32"}, false, false},
        {"/x/a.tif32", EMessageAction::eLoadImage, "/x/a.tif32", {}, false, false},
        {"/tmp/plugin.ppm", EMessageAction::eLoadImage, "/tmp/plugin.ppm", {}, false, true},
        {"/tmp/plugin.PFM", EMessageAction::eLoadImage, "/tmp/plugin.PFM", {}, false, true},
        {"-rawdevelopment /r/a.nef", EMessageAction::eLoadImage, "/r/a.nef", {}, true, false},
        {"-rawdevelopment", EMessageAction::eNone, "", {}, false, false}, // no trailing blank: no switch, no ending
        {"C:\\p\\work.verdaneProject", EMessageAction::eOpenProject, "C:/p/work.verdaneProject", {}, false, false},
        {"C:\\p\\work.VERDANEPROJECT", EMessageAction::eNone, "", {}, false, false},
        {"/host/export.lif", EMessageAction::eImportInterchange, "/host/export.lif", {}, false, false},
        {"/x/a.gif", EMessageAction::eNone, "", {}, false, false},
        {"", EMessageAction::eNone, "", {}, false, false},
        // Hostile texts stay paths: nothing is run, options other than the
        // RAW switch are no options.
        {"; rm -rf / ; /x/evil.jpg", EMessageAction::eLoadImage, "; rm -rf / ; /x/evil.jpg", {}, false, false},
        {"$(reboot) `id` | sh .png", EMessageAction::eLoadImage, "$(reboot) `id` | sh .png", {}, false, false},
        {"--help -v /x/a.png", EMessageAction::eLoadImage, "--help -v /x/a.png", {}, false, false},
        {"../../../etc/passwd.tif", EMessageAction::eLoadImage, "../../../etc/passwd.tif", {}, false, false},
        {"/x/a.jpg\n/x/b.jpg", EMessageAction::eLoadSeries, "", {"/x/a.jpg", "/x/b.jpg"}, false, false},
        // A ".jpg" folder splits the path (documented behaviour of the split).
        {"/x.jpg/a.jpg", EMessageAction::eLoadSeries, "", {"/x.jpg", "a.jpg"}, false, false},
        // Lower-casing that changes the length must not shift the split.
        {"/\u0130st/a.jpg /\u0130st/b.jpg", EMessageAction::eLoadSeries, "",
         {"/\u0130st/a.jpg", "/\u0130st/b.jpg"}, false, false},
        {"/x/.jpg", EMessageAction::eLoadImage, "/x/.jpg", {}, false, false},
        {".jpg.jpg.jpg", EMessageAction::eLoadSeries, "", {".jpg", "jpg.jpg"}, false, false},
    };
    for (const SParseCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Names the row in a failure message, as all rows share the same expectations below.
        SCOPED_TRACE(qPrintable(text));
        const SMessageCommand cmd = ParseReceivedMessage(text, false);
        EXPECT_EQ(cmd.eAction, c.action);
        EXPECT_EQ(cmd.strPath, QString::fromUtf8(c.path));
        EXPECT_EQ(cmd.listPaths, c.series);
        EXPECT_EQ(cmd.bRawDevelopmentSwitch, c.raw);
        EXPECT_EQ(cmd.bFromPlugin, c.plugin);
    }
    // The second argument changes which project ending is known: with true, .cinavoProject opens a
    // project, and .verdaneProject, which does so in the table, gives eNone.
    EXPECT_EQ(ParseReceivedMessage(QStringLiteral("/p/a.cinavoProject"), true).eAction,
              EMessageAction::eOpenProject);
    EXPECT_EQ(ParseReceivedMessage(QStringLiteral("/p/a.verdaneProject"), true).eAction, EMessageAction::eNone);
    // Pins the number of image endings, so adding or removing one needs a change here too.
    EXPECT_EQ(MessageImageEndings().size(), 44);
}

TEST(MessageParsing, AHugeMessageIsSplitWithoutTrouble)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("/very/long/folder/name/img_%1.tif ").arg(i);
    // Takes off the blank behind the last name, so the text ends with an ending as a real list of
    // files does.
    text.chop(1);
    const SMessageCommand cmd = ParseReceivedMessage(text, false);
    ASSERT_EQ(cmd.eAction, EMessageAction::eLoadSeries);
    // Has to stop the test on a wrong size, because last() below must not be called on an empty
    // list.
    ASSERT_EQ(cmd.listPaths.size(), 5000);
    EXPECT_EQ(cmd.listPaths.last(), QStringLiteral("/very/long/folder/name/img_4999.tif"));
}

// Stands in for the program behind the interpreter. The answers it gives are plain members a test
// sets beforehand. What it is told to do goes into one list in call order, so a test can compare
// the complete sequence and also notice a call that should not have come.
class CFakeHost : public IMessageHost
{
public:
    bool IsBusy() override { return busy; }
    void ShowBusyRefusal() override { calls << QStringLiteral("refused"); }
    bool IsFilterPluginMode() override { return plugin; }
    void ShowFilterPluginNotice() override { calls << QStringLiteral("plugin-notice"); }
    bool AutoRawDevelopmentOnImport() override { return autoRaw; }
    void StoreRawOptionGroups() override { calls << QStringLiteral("store"); }
    void RestoreRawOptionGroups() override { calls << QStringLiteral("restore"); }
    void ClearRawOptionGroups() override { calls << QStringLiteral("clear"); }
    void BringToFront() override { calls << QStringLiteral("front"); }
    void OpenProject(const QString &p) override { record(QStringLiteral("project ") + p); }
    bool ImportInterchange(const QString &p, bool fromStartup) override
    {
        // The startup flag becomes part of the logged text, so a test sees whether the interpreter
        // passed it on.
        record(QStringLiteral("lif ") + p + (fromStartup ? QStringLiteral(" startup") : QString()));
        return true;
    }
    void LoadImage(const QString &p) override { record(QStringLiteral("image ") + p); }
    void LoadSeries(const QStringList &p) override { record(QStringLiteral("series ") + p.join(QLatin1Char('|'))); }
    void CountImageFromPlugin() override { calls << QStringLiteral("plugin-count"); }

    // Logs a load and copies the global flags as they stand during it. The interpreter puts them
    // back before it returns, so a test could not see them afterwards. Each load overwrites the
    // copies of the one before.
    void record(const QString &what)
    {
        calls << what;
        askFlagAtLoad = MP_UI_GetAskSaveProject();
        rawFlagAtLoad = MP_UI_GetRawDevelopmentOnImport();
        commandLineAtLoad = MP_UI_GetCommandLineLoad();
    }
    bool busy = false, plugin = false, autoRaw = false;
    QStringList calls;
    // -1 is no value the tests expect of a flag, so an expectation fails if no load was ever
    // recorded.
    int askFlagAtLoad = -1, rawFlagAtLoad = -1, commandLineAtLoad = -1;
};

// Gives each test a new host and the same starting flags. The flags are global settings, so what
// one test leaves behind must not reach the next.
class Interpreter : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetAskSaveProject(1);
        MP_UI_SetRawDevelopmentOnImport(0);
        MP_UI_SetCommandLineLoad(0);
    }
    void expectFlagsRestored()
    {
        EXPECT_EQ(MP_UI_GetAskSaveProject(), 1);
        EXPECT_EQ(MP_UI_GetRawDevelopmentOnImport(), 0);
        EXPECT_EQ(MP_UI_GetCommandLineLoad(), 0);
    }
    CFakeHost host;
};

TEST_F(Interpreter, ImagesFromAnotherInstanceKeepTheSaveQuestion)
{
    InterpretReceivedMessage(host, QStringLiteral("/x/a.jpg"), false);
    // The exact order matters: the RAW option groups are stored and cleared before the image is
    // loaded and restored only after it, so the load runs with cleared groups and the user's own
    // come back.
    EXPECT_EQ(host.calls, QStringList({"store", "clear", "front", "image /x/a.jpg", "restore"}));
    EXPECT_EQ(host.askFlagAtLoad, 1); // unsaved work is not replaced silently
    EXPECT_EQ(host.commandLineAtLoad, 1);
    expectFlagsRestored();
    EXPECT_FALSE(MessageReplacesWithoutSaveQuestion(false));

    // The log grows over several messages, so it is emptied before each further one whose calls
    // are checked.
    host.calls.clear();
    InterpretReceivedMessage(host, QStringLiteral("/x/a.jpg /x/b.jpg"), false);
    EXPECT_EQ(host.askFlagAtLoad, 1);
    // Also proves that the second load took place; without it the flag checked above could still
    // be the copy from the first one.
    EXPECT_TRUE(host.calls.contains(QStringLiteral("series /x/a.jpg|/x/b.jpg")));
    expectFlagsRestored();
}

TEST_F(Interpreter, TheStartupCommandLineLoadsWithoutTheQuestion)
{
    InterpretReceivedMessage(host, QStringLiteral("/x/a.png"), true);
    // The last argument marks the text as the program's own command line. Only then is the save
    // question switched off while an image loads.
    EXPECT_EQ(host.askFlagAtLoad, 0);
    expectFlagsRestored();
    host.calls.clear();
    // A project always asks.
    InterpretReceivedMessage(host, QStringLiteral("/p/w.verdaneProject"), true);
    // The image before left 0 here, so the 1 was copied during the project's own load.
    EXPECT_EQ(host.askFlagAtLoad, 1);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("project /p/w.verdaneProject")));
    expectFlagsRestored();
}

TEST_F(Interpreter, RawSwitchAndOptionGroups)
{
    InterpretReceivedMessage(host, QStringLiteral("-rawdevelopment /r/a.nef"), false);
    EXPECT_EQ(host.rawFlagAtLoad, 1);
    // With the switch in the text the groups are stored but neither cleared nor restored, unlike a
    // plain image. The switch itself is cut from the path.
    EXPECT_EQ(host.calls, QStringList({"store", "front", "image /r/a.nef"}));
    expectFlagsRestored();

    host.calls.clear();
    host.autoRaw = true;
    InterpretReceivedMessage(host, QStringLiteral("/r/a.nef"), false);
    EXPECT_EQ(host.rawFlagAtLoad, 1);
    // With automatic development on, the RAW flag is set without any switch and the option groups
    // are not touched at all, not even stored.
    EXPECT_EQ(host.calls, QStringList({"front", "image /r/a.nef"}));
    expectFlagsRestored();

    host.calls.clear();
    host.autoRaw = false;
    InterpretReceivedMessage(host, QStringLiteral("/p/plugin.ppm"), false);
    // A plugin's picture is loaded without RAW development and counted, here with the automatic
    // setting off again.
    EXPECT_EQ(host.rawFlagAtLoad, 0);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("plugin-count")));
}

TEST_F(Interpreter, RefusalsChangeNothing)
{
    host.busy = true;
    InterpretReceivedMessage(host, QStringLiteral("/x/a.jpg"), false);
    // A busy program gets the refusal and nothing else: no option group is stored and no window is
    // raised.
    EXPECT_EQ(host.calls, QStringList({"refused"}));
    host.busy = false;
    host.plugin = true;
    host.calls.clear();
    InterpretReceivedMessage(host, QStringLiteral("/p/w.verdaneProject"), false);
    // In filter plugin mode a project is answered with the notice alone; OpenProject is not
    // called.
    EXPECT_EQ(host.calls, QStringList({"plugin-notice"}));
    host.plugin = false;
    host.calls.clear();
    InterpretReceivedMessage(host, QString(), false);
    EXPECT_TRUE(host.calls.isEmpty());
    InterpretReceivedMessage(host, QStringLiteral("/x/readme.txt"), false);
    // A text with no known ending still passes through storing, clearing and restoring the groups,
    // but nothing is loaded and the window is not brought to the front. An empty text, above, does
    // not even get that far.
    EXPECT_EQ(host.calls, QStringList({"store", "clear", "restore"}));
    expectFlagsRestored();
}

TEST_F(Interpreter, InterchangeFilesGoToTheImport)
{
    InterpretReceivedMessage(host, QStringLiteral("/h/x.lif"), true);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("lif /h/x.lif startup")));
    expectFlagsRestored();
}

// --- messages one at a time ---------------------------------------------------------

// A handler that waits in a question while further messages arrive (as the
// question's event loop delivers them): those wait and follow in order, each
// handled on its own, never inside the one before.
TEST(ReceivedMessages, ThoseArrivingWhileOneIsHandledWaitTheirTurn)
{
    CReceivedMessageQueue queue;
    QStringList handled;
    int depth = 0, deepest = 0, refused = 0;
    // Must be larger than kMaxWaiting, so that the queue fills up and some messages are refused.
    const int arriving = 200;
    // Declared with its type instead of auto because the body hands the handler itself back to
    // Receive(), which needs the variable's type to be known there.
    CReceivedMessageQueue::Handler handle = [&](const QString &text) {
        ++depth;
        // Would become 2 if Receive() called the handler from within the handler.
        deepest = qMax(deepest, depth);
        handled << text;
        if (text == QLatin1String("first")) {
            for (int i = 0; i < arriving; ++i)
                if (!queue.Receive(QString::number(i), handle))
                    ++refused;
            // Nothing is taken from the queue while "first" is still being handled, so it is
            // exactly full. The message in hand does not count as waiting.
            EXPECT_EQ(queue.Waiting(), CReceivedMessageQueue::kMaxWaiting);
        }
        EXPECT_TRUE(queue.IsHandling());
        --depth;
    };
    // The outer call returns only once the waiting messages are handled too, which is why
    // everything can be checked right after it.
    EXPECT_TRUE(queue.Receive(QStringLiteral("first"), handle));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(refused, arriving - CReceivedMessageQueue::kMaxWaiting);
    QStringList expected{QStringLiteral("first")};
    // When the queue is full the newcomers are turned away and the earlier ones keep their places,
    // so the numbers from 0 up to the limit follow "first" in order.
    for (int i = 0; i < CReceivedMessageQueue::kMaxWaiting; ++i)
        expected << QString::number(i);
    EXPECT_EQ(handled, expected);
    EXPECT_FALSE(queue.IsHandling());
    EXPECT_EQ(queue.Waiting(), 0);

    // Free again: the next message is handled at once.
    handled.clear();
    EXPECT_TRUE(queue.Receive(QStringLiteral("later"), handle));
    EXPECT_EQ(handled, QStringList{QStringLiteral("later")});
}

TEST(ReceivedMessages, AHandlerThatThrowsDoesNotBlockTheNextMessage)
{
    CReceivedMessageQueue queue;
    // The exception reaches the caller of Receive(), yet the queue must leave its handling state
    // on the way out. Otherwise the next message would wait for a handler that is no longer
    // running.
    EXPECT_THROW(queue.Receive(QStringLiteral("a"), [](const QString &) { throw std::runtime_error("lost"); }),
                 std::runtime_error);
    EXPECT_FALSE(queue.IsHandling());
    QStringList handled;
    EXPECT_TRUE(queue.Receive(QStringLiteral("b"), [&](const QString &text) { handled << text; }));
    EXPECT_EQ(handled, QStringList{QStringLiteral("b")});
}

// --- drops -----------------------------------------------------------------------------

// A small window that routes drops the way the main window does.
class CDropWindow : public QWidget
{
public:
    CDropWindow() { setAcceptDrops(true); }
    QList<SDropDecision> decisions;
    int enterAccepted = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { enterAccepted += AcceptDragEnter(event) ? 1 : 0; }
    // Keeps each decision, so a test can tell a drop that was decided as eNone from one that never
    // arrived.
    void dropEvent(QDropEvent *event) override { decisions.append(HandleDrop(event, false)); }
};

class Drops : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.resize(200, 150);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Plays a whole drag onto the window and returns true only if both the enter and the drop were
    // accepted. With withUrls false the list is ignored and the data holds text only.
    bool drop(const QList<QUrl> &urls, bool withUrls = true)
    {
        // Both events only point to this data, so it has to outlive the two sendEvent() calls.
        QMimeData mime;
        if (withUrls)
            mime.setUrls(urls);
        else
            mime.setText(QStringLiteral("plain text"));
        const QPoint at(50, 50);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The enter has to come first: Qt delivers a drop to the widget that accepted the enter
        // before it.
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent dropEvent(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropEvent);
        return dropEvent.isAccepted() && enter.isAccepted();
    }
    QUrl local(const QString &name) const { return QUrl::fromLocalFile(dir.path() + QLatin1Char('/') + name); }

    QTemporaryDir dir;
    CDropWindow window;
};

TEST_F(Drops, EachDroppedItemGoesWhereItBelongs)
{
    // The only name here that exists on disk. The other local URLs name files that are never
    // created, so their decisions rest on the name and not on the file being there.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("series")));
    const struct {
        QUrl url;
        EDropAction action;
    } cases[] = {
        {local("w.verdaneProject"), EDropAction::eOpenProject},
        {local("w.VERDANEPROJECT"), EDropAction::eLoadImage}, // endings are case-sensitive
        {local("pack.praddon"), EDropAction::eImportAddon},
        {local("host.lif"), EDropAction::eInterchange},
        {local("series"), EDropAction::eBrowseFolder},
        {local("photo.jpg"), EDropAction::eLoadImage},
        {QUrl(QStringLiteral("https://example.com/x.jpg")), EDropAction::eNone},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.url.toString()));
        window.decisions.clear();
        // The web address is accepted as a drop too, although its decision is eNone.
        EXPECT_TRUE(drop({c.url}));
        ASSERT_EQ(window.decisions.size(), 1);
        EXPECT_EQ(window.decisions[0].eAction, c.action);
        if (c.action != EDropAction::eNone) {
            EXPECT_EQ(window.decisions[0].strPath, c.url.toLocalFile());
        }
    }
}

TEST_F(Drops, SeveralItemsAreRefusedAndPlainTextIsIgnored)
{
    // Two items make one refused decision, not one for each, and the drop still counts as
    // accepted.
    EXPECT_TRUE(drop({local("a.jpg"), local("b.jpg")}));
    ASSERT_EQ(window.decisions.size(), 1);
    EXPECT_EQ(window.decisions[0].eAction, EDropAction::eTooMany);
    window.decisions.clear();
    // The accepted drag above has already raised the counter, so the comparison is with its
    // present value and not with 0.
    const int entered = window.enterAccepted;
    // Without URLs the enter is not accepted, so the drop never reaches the window.
    EXPECT_FALSE(drop({}, false));
    EXPECT_EQ(window.enterAccepted, entered);
    EXPECT_TRUE(window.decisions.isEmpty());
    QMimeData text;
    text.setText(QStringLiteral("/x/a.jpg"));
    QDropEvent direct(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Called directly because the window would never be given this drop. The text looks like an
    // image path, but only URLs count, so there is no action and the event stays unaccepted.
    EXPECT_EQ(HandleDrop(&direct, false).eAction, EDropAction::eNone);
    EXPECT_FALSE(direct.isAccepted());
}

} // namespace messagetest
} // namespace
