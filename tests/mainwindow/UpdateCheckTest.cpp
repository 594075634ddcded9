/*
 * Drives CUpdateCheck with canned version texts, a settable clock and a loopback HTTP server, and
 * checks what it shows, stores and opens. A version text goes to HandleVersionText, either
 * directly or as the reply to StartDownloads, and the outcome is read from the recorded box texts,
 * the host's records and the stored versions file. The fixture's modal runner stands in for the
 * user, steered by clickLink and answer, which a test sets before the call that brings up a box.
 * The stored file lies at one path shared by the tests, so each test starts and ends without it.
 */
#include "mainwindow/CUpdateCheck.h"
#include "app/CApplicationSettings.h"
#include "app/FileDownloader.h"
#include "tests/common/FileSizeLimit.h"
#include "gui/GUIQueries.h"

#include <QAbstractButton>
#include <QLabel>
#include <QUrl>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

namespace {
namespace update_test {

// Records what the update check asks of its window instead of doing it. The icon is set once for
// each handled version result, failed ones included, so the download tests poll iconCalls to learn
// that a reply has been dealt with.
struct FakeHost : IUpdateCheckHost
{
    int iconCalls = 0;
    bool lastHasNews = false;
    bool welcomeAlways = false;
    QStringList actionKeys;
    QWidget *DialogParent() override { return nullptr; }
    void SetLogoNewsIcon(bool hasNews) override
    {
        ++iconCalls;
        lastHasNews = hasNews;
    }
    void LogUsageAction(const QString &key) override { actionKeys << key; }
    bool WelcomeAlwaysShow() const override { return welcomeAlways; }
    // Reports success without starting a browser; the order and number of entries in opened show
    // which links got through.
    bool OpenLink(const QUrl &url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

// Builds the text of a versions file. A null url or news leaves its key out, while an empty but
// non-null string would write the key with an empty value. The multi-argument arg() fills the
// places in one pass, so a percent sign inside a link is not taken for another place.
QByteArray versionsFile(const QString &major, const QString &minor, const QString &build, const QString &url = {},
                        const QString &news = {})
{
    // Keys hold the version prefix with its blanks, as the server writes them.
    const QString p = CUpdateCheck::VersionPrefix();
    QString text = QString("%1_major=%2\n%1_minor=%3\n%1_build=%4\n").arg(p, major, minor, build);
    if (!url.isNull())
        text += QString("%1_win_url=%2\n").arg(p, url);
    // News is written under the en_GB key alone, so a test that reads it must first set a locale
    // that leads to that key.
    if (!news.isNull())
        text += QString("%1_en_GB=%2\n").arg(p, news);
    return text.toUtf8();
}

// Gives each test a fresh host and check and replaces the clock and the modal loop, so no test
// waits for real time or for a user.
class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(CApplicationSettings::UserDataFolder());
        // A file left by an earlier test would count as an earlier result and could bring up a box
        // of its own.
        QFile::remove(CUpdateCheck::VersionsFilePath());
        // The lambda reads elapsedMs at each call, so a test makes a reply late just by raising
        // the value above 2000.
        check.SetElapsedClock([this] { return elapsedMs; });
        // Runs in place of a dialog's modal loop and returns the dialog's result. Dialogs other
        // than message boxes get 0 and leave no record. With clickLink set, the box is taken as
        // the update box and its link is clicked; otherwise the button whose text equals answer is
        // pressed, and 0 is returned when there is none.
        GUI::SetModalRunner([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (!box)
                return 0;
            shownTexts << box->text();
            lastTitle = box->windowTitle();
            lastStyle = box->styleSheet();
            // The update box: click its link when the test asks for it.
            if (!clickLink.isNull()) {
                // The link is taken and cleared before the signal goes out: the click may bring up
                // the question box, which enters this runner again and must then reach the button
                // branch instead of clicking once more.
                const QString link = clickLink;
                clickLink = QString();
                // This is the object name Qt gives the text label inside a QMessageBox. Emitting
                // the label's signal acts like a mouse click on the link without the box being on
                // screen.
                if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                    linkLabelOpensItself = label->openExternalLinks();
                    emit label->linkActivated(link);
                }
                return 0;
            }
            // The question before opening a link.
            questionFormat = box->textFormat();
            // An update box shown while clickLink is null passes here too and returns 0 if none of
            // its buttons carries the answer's text.
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer) {
                    button->click();
                    return box->result();
                }
            return 0;
        });
    }
    void TearDown() override
    {
        // The runner captures this fixture, so it has to go before the fixture is destroyed; a
        // later dialog would otherwise call into a dead object.
        GUI::SetModalRunner({});
        QFile::remove(CUpdateCheck::VersionsFilePath());
    }

    // Milliseconds the check believes have passed; 100 is well within the limit of 2000.
    double elapsedMs = 100.0;
    // Declared before check, which takes its address: members are built in this order and
    // destroyed in reverse, so the host outlives the check.
    FakeHost host;
    CUpdateCheck check{&host};
    QStringList shownTexts;
    QString lastTitle;
    QString lastStyle;
    QString clickLink;           // emitted as the update box's link click
    QString answer = "Ja";       // button pressed in the link question
    // Starts as true, so a test expecting false passes only if the runner really found the label
    // and read its setting.
    bool linkLabelOpensItself = true;
    Qt::TextFormat questionFormat = Qt::AutoText;
};

} // namespace update_test
} // namespace

using namespace update_test;

// The own version is 1.12.3607. Build 3608 is newer and is shown padded to five digits as
// V1.12.03608, while a major of "x" makes the whole version unusable although its build 9999 is
// higher.
TEST_F(UpdateCheck, VersionComparisonDecidesTheBox)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        bool box;
        const char *contains;
    };
    const Case cases[] = {
        {"same version", versionsFile("1", "12", "3607", "http://example.org/get"), false, ""},
        {"one build newer", versionsFile("1", "12", "3608", "http://example.org/get"), true,
         " V1.12.03608<br/><br/>"},
        {"newer without link", versionsFile("2", "0", "1"), true, "<a href=\"\"></a>"},
        {"not a number", versionsFile("x", "12", "9999"), false, ""},
        {"empty file", QByteArray(), false, ""},
    };
    for (const Case &c : cases) {
        // QSettings caches a file by size and modification time: give every
        // rewrite of the same size its own millisecond.
        QThread::msleep(5);
        shownTexts.clear();
        check.HandleVersionText(c.file, true);
        // The stored text and the message both have to follow the newest result, so the cases
        // share one check object and run in order. This count is not fatal, hence value(0) below,
        // which yields an empty string when no box came.
        EXPECT_EQ(shownTexts.size(), c.box ? 1 : 0) << c.name;
        if (c.box) {
            EXPECT_TRUE(shownTexts.value(0).contains(QLatin1String(c.contains))) << c.name;
            EXPECT_TRUE(shownTexts.value(0).contains(CUpdateCheck::VersionPrefix().toHtmlEscaped())) << c.name;
            EXPECT_EQ(lastTitle, "Update-Information");
        }
        // A result without a newer version must also clear the message of the case before: "not a
        // number" follows a case that set one.
        EXPECT_EQ(check.updateMessage().isEmpty(), !c.box) << c.name;
    }
    // The stored file is the downloaded text as it came, with one line end.
    QFile stored(CUpdateCheck::VersionsFilePath());
    // The last case was the empty file. A successful but empty download still replaces the stored
    // text, leaving just the added line end.
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("\n"));
}

TEST_F(UpdateCheck, MenuCommandShowsCurrentVersionWhenNothingNewer)
{
    check.updateCheckOnMenu(); // before any result: nothing is known yet
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_FALSE(shownTexts[0].contains("aktuelle Version"));
    EXPECT_TRUE(lastStyle.contains("min-width:80px; min-height: 20px"));
    EXPECT_EQ(host.actionKeys, QStringList{"0502_UpdateCheck"});

    // Equal versions bring up no box here, so the menu command below adds the second text, not the
    // third.
    check.HandleVersionText(versionsFile("1", "12", "3607"), true); // the own version
    check.updateCheckOnMenu();
    ASSERT_EQ(shownTexts.size(), 2);
    EXPECT_TRUE(shownTexts[1].contains("Sie benutze die aktuelle Version"));

    check.HandleVersionText(versionsFile("1", "13", "0", "https://example.org/v113"), true);
    check.updateCheckOnMenu();
    // Two boxes since the last count: HandleVersionText showed the newer version at once, and the
    // menu command showed the same message again.
    ASSERT_EQ(shownTexts.size(), 4);
    EXPECT_EQ(shownTexts[3], check.updateMessage());
    EXPECT_TRUE(lastStyle.contains("min-width:50px; min-height: 20px"));
}

// Without an answer that names the edition's version the menu command never
// says the version is current: it says the check could not be made. A
// versions file from an earlier start is no answer of this one.
TEST_F(UpdateCheck, WithoutAnAnswerTheMenuSaysTheCheckCouldNotBeMade)
{
    const QString couldNot = "Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.";
    // A port that was free a moment ago and has no listener now.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        // Listening without a port number lets the system pick a free one. The probe is destroyed
        // at the end of the block, which closes the listener, so connections to that port are then
        // refused.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    enum class How { NoAddress, ClosedPort, FailedDownload, LateReply, PageWithoutVersion };
    const struct {
        const char *name;
        How how;
    } cases[] = {{"no address", How::NoAddress},
                 {"closed port on the loopback address", How::ClosedPort},
                 {"failed download", How::FailedDownload},
                 {"reply after the time", How::LateReply},
                 {"error page", How::PageWithoutVersion}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so an answer cannot carry over. Its boxes still arrive in
        // the fixture's shownTexts, since the modal runner is set globally.
        FakeHost ownHost;
        CUpdateCheck own{&ownHost};
        own.SetElapsedClock([this] { return elapsedMs; });
        // The late case leaves the clock at 2500; the cases after it need a time within the limit
        // again.
        elapsedMs = 100.0;
        // What an earlier start stored says the version is current.
        QFile::remove(CUpdateCheck::VersionsFilePath());
        {
            // The inner block closes the file, and so flushes it, before the check can read it. It
            // holds the own version, so a check that relied on it would wrongly report the version
            // as current.
            QFile stored(CUpdateCheck::VersionsFilePath());
            ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
            stored.write(versionsFile("1", "12", "3607"));
        }
        switch (c.how) {
        case How::NoAddress:
            EXPECT_EQ(own.StartDownloads(QString()), 0);
            break;
        case How::ClosedPort: {
            // The return value is the number of requests started. Both are started even though
            // nobody listens; the failure arrives later through the event loop.
            ASSERT_EQ(own.StartDownloads(QString("http://127.0.0.1:%1").arg(closedPort)), 2);
            QElapsedTimer timer;
            timer.start();
            // Network results are delivered as events, so the loop has to process them. The ten
            // seconds are only a ceiling that keeps the test from hanging; the assertion after it
            // reports a timeout.
            while (ownHost.iconCalls == 0 && timer.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            ASSERT_EQ(ownHost.iconCalls, 1) << "the failed download came back";
            ASSERT_TRUE(own.versionDownloader()->failed());
            break;
        }
        // The second argument tells whether the download succeeded.
        case How::FailedDownload:
            own.HandleVersionText(QByteArray(), false);
            break;
        case How::LateReply:
            elapsedMs = 2500.0;
            own.HandleVersionText(versionsFile("1", "12", "3607"), true);
            break;
        // The transfer itself succeeded, but the text has none of the version keys, which must
        // count as no answer.
        case How::PageWithoutVersion:
            own.HandleVersionText("<html><body>404 Not Found</body></html>", true);
            break;
        }
        // Leaves the menu command's box as the only one to be counted.
        shownTexts.clear();
        own.updateCheckOnMenu();
        ASSERT_EQ(shownTexts.size(), 1);
        EXPECT_TRUE(shownTexts[0].contains(couldNot)) << shownTexts[0].toStdString();
        EXPECT_FALSE(shownTexts[0].contains("aktuelle Version")) << shownTexts[0].toStdString();
        EXPECT_FALSE(own.answered());
    }
}

TEST_F(UpdateCheck, OnlyHttpsLinksOnTheServersHostMayBeOpened)
{
    // Only the host of this address matters for the comparison: links outside the path /base are
    // accepted below.
    const QString server = "https://updates.example.org/base";
    struct Case
    {
        const char *link;
        bool openable;
    };
    // The accepted cases show that letter case in scheme and host, a port of its own and blanks
    // around the link make no difference. The refused ones each break a single condition or try to
    // look like the server's host.
    const Case cases[] = {
        {"https://updates.example.org/file.exe", true},
        {"HTTPS://Updates.Example.org:8443/get?a=1", true},
        {"  https://updates.example.org/x  ", true},
        {"http://updates.example.org/file.exe", false},      // not https
        {"https://example.org/file.exe", false},             // another host
        {"https://updates.example.org.evil.com/x", false},   // host only starts alike
        {"https://evil.com/updates.example.org", false},
        {"https://updates.example.org@evil.com/x", false},   // user info hides the host
        {"https://user:pw@updates.example.org/x", false},    // credentials in a link
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://updates.example.org/x", false},
        {"https://", false},
        {"", false},
        {"updates.example.org/x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CUpdateCheck::IsOpenableLink(c.link, server), c.openable) << c.link;
    // Without a configured server nothing is openable.
    EXPECT_FALSE(CUpdateCheck::IsOpenableLink("https://updates.example.org/x", QString()));
    // This text yields no host to compare with, so it counts like a missing server.
    EXPECT_FALSE(CUpdateCheck::IsOpenableLink("https://updates.example.org/x", "not a server"));
}

TEST_F(UpdateCheck, DownloadedLinkIsEscapedAndOnlyAnOpenableOneBecomesALink)
{
    // Sets the host that links are measured against; without it every link below would be refused
    // and the last check would fail.
    check.SetServerAddress("https://example.org");
    // Version 9.0.0 is newer than the own one, so a message is built each time. With an empty
    // message the checks for absent text would pass without testing anything. A refused link
    // leaves an empty anchor.
    check.HandleVersionText(versionsFile("9", "0", "0", "javascript:alert(1)"), true);
    EXPECT_FALSE(check.updateMessage().contains("javascript"));
    EXPECT_TRUE(check.updateMessage().contains("<a href=\"\"></a>"));

    // The quotation mark could end the href attribute and let the rest act as markup, so the tags
    // must not turn up literally.
    check.HandleVersionText(versionsFile("9", "0", "0", "https://example.org/a?x=\"><b>y</b>&z"), true);
    EXPECT_FALSE(check.updateMessage().contains("<b>y</b>"));
    check.HandleVersionText(versionsFile("9", "0", "0", "http://example.org/get"), true);
    EXPECT_FALSE(check.updateMessage().contains("example.org/get"));
    check.HandleVersionText(versionsFile("9", "0", "0", "https://other.org/get"), true);
    EXPECT_FALSE(check.updateMessage().contains("other.org"));
    // The ampersand is written as an entity inside the attribute; the rich text label turns it
    // back when the link is clicked.
    check.HandleVersionText(versionsFile("9", "0", "0", "https://example.org/get?a=1&b=2"), true);
    EXPECT_TRUE(check.updateMessage().contains("<a href=\"https://example.org/get?a=1&amp;b=2\">"));
}

TEST_F(UpdateCheck, ALinkOpensOnlyAfterTheUserConfirms)
{
    const QString link = "https://example.org/get";
    check.SetServerAddress("https://example.org");
    check.HandleVersionText(versionsFile("9", "0", "0", link), true);

    // A click on the update box's link asks; "Nein" opens nothing.
    shownTexts.clear();
    answer = "Nein";
    clickLink = link;
    // Shows the update box; the runner clicks its link, which leads to the question and the answer
    // "Nein". That makes two texts from one call.
    check.updateCheckOnMenu();
    // If the label opened links by itself, Qt would launch the browser without asking.
    EXPECT_FALSE(linkLabelOpensItself);
    ASSERT_EQ(shownTexts.size(), 2);
    EXPECT_EQ(shownTexts[1], "Diese Adresse im Browser öffnen?\n" + link);
    // As plain text the downloaded address appears character by character and is not rendered as
    // markup.
    EXPECT_EQ(questionFormat, Qt::PlainText);
    EXPECT_TRUE(host.opened.isEmpty());

    // "Ja" opens it.
    answer = "Ja";
    clickLink = link;
    check.updateCheckOnMenu();
    // The list is not cleared between the two rounds, so exactly one entry also shows that the
    // first round opened nothing.
    EXPECT_EQ(host.opened, QStringList{link});

    // An address that is not openable is neither asked for nor opened, even
    // when a click event names it.
    shownTexts.clear();
    host.opened.clear();
    // Each address is tried twice, by a direct call and by a click in the update box. The first
    // has the right host but the wrong scheme, the second the reverse.
    for (const char *bad : {"http://example.org/get", "https://evil.org/get", "javascript:alert(1)"}) {
        EXPECT_FALSE(check.OpenDownloadLink(bad)) << bad;
        clickLink = bad;
        check.updateCheckOnMenu();
    }
    EXPECT_EQ(shownTexts.size(), 3); // only the three update boxes
    EXPECT_TRUE(host.opened.isEmpty());
}

// Stores version 1.12.4000 first, then offers the older 1.0.0 as a failed and as a late result. If
// either were stored, the newer version would vanish and no box would come.
TEST_F(UpdateCheck, LateOrFailedResultsKeepTheStoredFile)
{
    check.HandleVersionText(versionsFile("1", "12", "4000", "http://example.org/n"), true);
    shownTexts.clear();

    check.HandleVersionText(versionsFile("1", "0", "0"), false); // failed download
    EXPECT_EQ(shownTexts.size(), 1); // the stored newer version still brings up the box
    EXPECT_TRUE(shownTexts.value(0).contains("V1.12.04000"));

    // 2500 is above the limit of 2000, so the text is dropped although the download itself
    // succeeded.
    elapsedMs = 2500.0;
    EXPECT_TRUE(check.IsLate());
    check.HandleVersionText(versionsFile("1", "0", "0"), true);
    EXPECT_EQ(check.versionText(), "VersionText skipped (10000ms elapsed)");
    EXPECT_EQ(shownTexts.size(), 2);
    EXPECT_TRUE(shownTexts.value(1).contains("V1.12.04000"));

    elapsedMs = 2000.0; // exactly the limit is still in time
    EXPECT_FALSE(check.IsLate());
}

TEST_F(UpdateCheck, AFullDiskKeepsTheStoredFile)
{
    check.HandleVersionText(versionsFile("1", "12", "4000", "http://example.org/n"), true);
    QFile stored(CUpdateCheck::VersionsFilePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    // Closed here and opened again later, so the second read sees whatever then lies at the path,
    // even if the file was replaced as a whole.
    stored.close();
    shownTexts.clear();
    {
        // Stands for the full disk during the next result only; the block ends before the file is
        // read again.
        TestSupport::FileSizeLimit full(0);
        ASSERT_TRUE(full.active());
        check.HandleVersionText(versionsFile("1", "0", "0"), true);
    }
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
    EXPECT_EQ(shownTexts.size(), 1); // the stored newer version still brings up the box
    EXPECT_TRUE(shownTexts.value(0).contains("V1.12.04000"));
}

// Locales without a news key of their own, such as it_IT, fall back to the en_GB one.
TEST_F(UpdateCheck, NewsTextPicksTheLocaleKeyAndTheLogoIcon)
{
    EXPECT_EQ(CUpdateCheck::NewsKeySuffix("de_DE"), "_de_DE");
    EXPECT_EQ(CUpdateCheck::NewsKeySuffix("fr_FR"), "_fr_FR");
    EXPECT_EQ(CUpdateCheck::NewsKeySuffix("it_IT"), "_en_GB");
    EXPECT_EQ(CUpdateCheck::NewsKeySuffix("en_GB"), "_en_GB");

    getApplicationSettings()->SetLocale("en_GB");
    check.HandleVersionText(versionsFile("1", "0", "0", {}, "Neues <b>heute</b>"), true);
    EXPECT_EQ(check.newsText(), "Neues <b>heute</b>"); // kept raw; its viewer escapes it
    EXPECT_TRUE(host.lastHasNews);
    // No news key this time: both the text and the icon must go back, not keep the state of the
    // result before.
    check.HandleVersionText(versionsFile("1", "0", "0"), true);
    EXPECT_TRUE(check.newsText().isEmpty());
    EXPECT_FALSE(host.lastHasNews);
    EXPECT_EQ(host.iconCalls, 2);
}

// The ini file keeps the MD5 digest of the last text shown, and a text counts as new when its
// digest differs. The return value tells whether the welcome window is to be shown.
TEST_F(UpdateCheck, WelcomeDigestIsRememberedOncePerText)
{
    const QString ini = CApplicationSettings::UserDataFolder() + "welcome.ini";
    // With a digest left from an earlier run the first call would already find the text known.
    QFile::remove(ini);
    const QString digest = QCryptographicHash::hash("Willkommen", QCryptographicHash::Md5).toHex();
    EXPECT_TRUE(check.HandleWelcomeText("Willkommen", true));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Hash").toString(), digest);
    EXPECT_FALSE(check.HandleWelcomeText("Willkommen", true));
    host.welcomeAlways = true;
    EXPECT_TRUE(check.HandleWelcomeText("Willkommen", true));
    // A failed download is no text: nothing is remembered, even when the
    // window is always shown.
    EXPECT_FALSE(check.HandleWelcomeText(QString(), false));
    EXPECT_FALSE(check.HandleWelcomeText("<html>404</html>", false));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Hash").toString(), digest);
    host.welcomeAlways = false;
    // Beyond the time limit even a text that was never seen is not shown.
    elapsedMs = 3000.0;
    EXPECT_FALSE(check.HandleWelcomeText("Anders", true));
    // TearDown removes only the versions file, so this one is cleaned up here.
    QFile::remove(ini);
}

TEST_F(UpdateCheck, EmptyServerAddressMakesNoRequest)
{
    EXPECT_EQ(check.StartDownloads(QString()), 0);
    // No request was made, so no downloader was created either.
    EXPECT_EQ(check.versionDownloader(), nullptr);
    EXPECT_EQ(check.StartDownloads("ftp://example.org"), 0);
}

// Runs the whole path over a real connection: request, reply, stored file and box, first in time
// and then too late.
TEST_F(UpdateCheck, DownloadsFromTheConfiguredServer)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QStringList requested;
    QByteArray versions = versionsFile("1", "12", "3700", "http://127.0.0.1/new");
    // The handlers capture by reference, so the later assignment to versions changes what the same
    // server sends.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // The socket pointer is captured by value because the loop variable is gone when the
            // data arrives. With the socket as context object the connection ends together with
            // it.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                const QByteArray request = socket->readAll();
                // A request line such as "GET /products/int/versions.ini HTTP/1.1" split at its
                // blanks has the path at index 1. Percent codes are decoded for the record, since
                // the second file name contains blanks.
                const QByteArray path = request.split(' ').value(1);
                requested << QString::fromUtf8(QByteArray::fromPercentEncoding(path));
                const QByteArray body = path.endsWith("versions.ini") ? versions : QByteArray("statistics");
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\nConnection: close\r\n\r\n" + body);
                // Closes only after the pending bytes have been written, so the reply is not cut
                // off.
                socket->disconnectFromHost();
            });
            // Frees the socket at the end of its connection; otherwise it would live as long as
            // the server.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    EXPECT_EQ(check.StartDownloads(QString("http://127.0.0.1:%1").arg(server.serverPort())), 2);
    QElapsedTimer timer;
    timer.start();
    // Waits for both facts: the version result has been handled, and the second request, whose
    // order is not fixed, has reached the server.
    while ((host.iconCalls == 0 || requested.size() < 2) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(host.iconCalls, 1);
    EXPECT_TRUE(requested.contains("/products/int/versions.ini"));
    EXPECT_TRUE(requested.contains("/products/int/" + CUpdateCheck::VersionPrefix() + "_Windows 64-Bit.txt"))
        << requested.join(", ").toStdString();
    EXPECT_EQ(shownTexts.size(), 1);
    EXPECT_TRUE(shownTexts.value(0).contains("V1.12.03700"));
    QFile stored(CUpdateCheck::VersionsFilePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), versions + "\n");
    stored.close();

    // The served link is plain http: it is neither shown as a link nor
    // opened, whatever a click names.
    EXPECT_EQ(check.serverAddress(), QString("http://127.0.0.1:%1").arg(server.serverPort()));
    EXPECT_FALSE(check.updateMessage().contains("127.0.0.1/new"));
    clickLink = "http://127.0.0.1/new";
    check.updateCheckOnMenu();
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(shownTexts.size(), 2); // no question was asked

    // A reply later than 2000 ms after the start stamp is not stored: the
    // file of the earlier result stands in and still brings up the box.
    versions = versionsFile("1", "12", "3800", "http://127.0.0.1/later");
    elapsedMs = 2500.0;
    // The counter keeps rising through the test, so the wait below compares with this value
    // instead of zero.
    const int iconCalls = host.iconCalls;
    shownTexts.clear();
    requested.clear();
    EXPECT_EQ(check.StartDownloads(QString("http://127.0.0.1:%1").arg(server.serverPort())), 2);
    timer.restart();
    while ((host.iconCalls == iconCalls || requested.size() < 2) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(check.versionText(), "VersionText skipped (10000ms elapsed)");
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_TRUE(shownTexts[0].contains("V1.12.03700"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The bytes are still those of build 3700, although the server sent 3800.
    EXPECT_EQ(stored.readAll(), versionsFile("1", "12", "3700", "http://127.0.0.1/new") + "\n");
}
