/*
 * Runs the downloader against small HTTP servers on loopback addresses and checks which data it
 * keeps, when it reports a failure and that it signals once. A test prepares the raw response,
 * creates the downloader, attaches a signal spy and then lets the event loop run. Server and
 * client share that loop, so nothing is answered until the test waits. The size, encoding,
 * time-out and redirect tests expect empty data together with failed(). The address tests at the
 * end call static functions and need no network.
 */
#include "app/FileDownloader.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sys/resource.h>
#include <vector>
#include <zlib.h>

namespace {

// A one-purpose HTTP server on 127.0.0.1: answers every request with the
// configured bytes and closes, or keeps silent when told to hang.
class LocalHttpServer : public QTcpServer
{
public:
    LocalHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied here.
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffer += socket->readAll();
                    // A request may arrive in pieces, so the text is collected until the blank
                    // line that ends the HTTP header. Buffer and flag belong to the server and not
                    // to the socket: one server object answers one request, and a test with
                    // several cases creates a new server for each.
                    if (!buffer.contains("\r\n\r\n") || answered)
                        return;
                    // Set before the hang check, so a test can also wait for the arrival of a
                    // request that gets no answer.
                    answered = true;
                    requestLine = buffer.left(buffer.indexOf("\r\n"));
                    if (hang)
                        return;
                    socket->write(response);
                    // Closes after the written bytes have been sent, so the response is not cut
                    // off.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system choose a free port, so parallel runs do not collide. url() is
    // meaningful after this call, because the port is unknown before.
    bool start(const QHostAddress &address = QHostAddress::LocalHost) { return listen(address, 0); }
    QUrl url(const QString &path, const char *scheme = "http") const
    {
        return QUrl(QStringLiteral("%1://%2:%3%4")
                        .arg(QLatin1String(scheme), serverAddress().toString())
                        .arg(serverPort())
                        .arg(path));
    }

    QByteArray response;
    bool hang = false;
    int connections = 0;
    bool answered = false;
    QByteArray buffer;
    QByteArray requestLine;
};

QByteArray httpResponse(const char *status, const QByteArray &body, bool withLength = true)
{
    // The announced close matters when the length is left out: the end of the connection is then
    // what marks the end of the body.
    QByteArray r = QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
    if (withLength)
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

class FileDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A proxy configured on the machine could otherwise take the requests meant for the local
        // server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(m_server.start());
    }

    // Waits (bounded) for downloaded() and checks that it came exactly once.
    void waitForDownload(FileDownloader &d, QSignalSpy &spy)
    {
        // The count is looked at first because wait() reacts to new signals and would miss one
        // that has already come. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(spy.count() > 0 || spy.wait(5000));
        // Keeps the loop running a little longer, so that a wrong second signal has time to arrive
        // before the count.
        QTest::qWait(50);
        EXPECT_EQ(spy.count(), 1);
        (void)d;
    }

    LocalHttpServer m_server;
};

} // namespace

TEST_F(FileDownload, DeliversTheServedFile)
{
    m_server.response = httpResponse("200 OK", "1.14.3607\n");
    FileDownloader d(m_server.url("/version.txt"));
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    EXPECT_TRUE(d.requestStarted());
    // The event loop has not run since the constructor, so there can be no data yet.
    EXPECT_TRUE(d.downloadedData().isEmpty());
    waitForDownload(d, spy);
    EXPECT_EQ(d.downloadedData(), QByteArray("1.14.3607\n"));
    EXPECT_FALSE(d.failed());
    EXPECT_EQ(m_server.requestLine, QByteArray("GET /version.txt HTTP/1.1"));
}

TEST_F(FileDownload, AnErrorPageIsDeliveredAsData)
{
    m_server.response = httpResponse("404 Not Found", "<html>missing</html>");
    FileDownloader d(m_server.url("/news.txt"));
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    waitForDownload(d, spy);
    EXPECT_EQ(d.downloadedData(), QByteArray("<html>missing</html>"));
    // Data and failure go together here: a caller that wants the real file has to ask failed() and
    // cannot judge by non-empty data.
    EXPECT_TRUE(d.failed());
}

TEST_F(FileDownload, ARefusedConnectionFinishesWithEmptyData)
{
    // The address is built while the server listens, since a closed server reports port 0.
    const QUrl address = m_server.url("/version.txt");
    m_server.close(); // nobody listens on the port any more
    FileDownloader d(address);
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    waitForDownload(d, spy);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    EXPECT_TRUE(d.failed());
}

TEST_F(FileDownload, AnOversizedBodyIsStoppedAndDropped)
{
    struct Case {
        const char *what;
        QByteArray response;
    };
    // 262144 bytes, four times the limit of 65536 used below.
    const QByteArray big(256 * 1024, 'x');
    // The first case sends three bytes but declares 10485760, so the header alone has to trigger
    // the limit. The second declares nothing, so the arriving bytes have to be counted. The third
    // is too large both in its header and in its body.
    const std::vector<Case> cases = {
        {"declared too large", "HTTP/1.1 200 OK\r\nContent-Length: 10485760\r\nConnection: close\r\n\r\nabc"},
        {"streamed without length", httpResponse("200 OK", big, false)},
        {"declared length of a big body", httpResponse("200 OK", big)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server;
        ASSERT_TRUE(server.start());
        server.response = c.response;
        FileDownloader d(server.url("/big"), nullptr, 64 * 1024);
        QSignalSpy spy(&d, &FileDownloader::downloaded);
        waitForDownload(d, spy);
        EXPECT_TRUE(d.downloadedData().isEmpty());
        EXPECT_TRUE(d.failed());
        EXPECT_TRUE(d.errorString().contains("larger than 65536")) << d.errorString().toStdString();
    }
}

// A deflate stream (zlib layout) of `bytes` bytes, made piece by piece. With
// gap 0 every byte is zero (a few hundred kilobytes for hundreds of
// megabytes); otherwise every gap-th byte varies, which keeps the ratio low
// enough that the network layer's own bomb check does not fire.
QByteArray deflated(qint64 bytes, int gap)
{
    // Zeroed fields make zlib use its own default allocation functions.
    z_stream z{};
    // Level 9 packs the zeros as tightly as possible; level 1 saves time on the varied pattern.
    EXPECT_EQ(deflateInit(&z, gap == 0 ? 9 : 1), Z_OK);
    QByteArray pattern(1 << 20, '\0');
    // A fixed start value gives the same pattern on each run. The unsigned multiplication below
    // may wrap around, which is well defined.
    quint32 state = 12345;
    for (qsizetype i = 0; gap > 0 && i < pattern.size(); i += gap) {
        state = state * 1664525u + 1013904223u;
        // The top byte of the state is mapped to 1 to 255, so a written byte always differs from
        // the zeros around it: 0 gives 1, 254 gives 255, and 255 wraps to 1.
        pattern[i] = char(1 + (state >> 24) % 255);
    }
    QByteArray out;
    char chunk[1 << 16];
    // The same 1 MiB pattern is fed again and again, 512 times for 512 MiB, so the uncompressed
    // data is never in memory as a whole.
    for (qint64 left = bytes; left > 0 || z.avail_in > 0;) {
        if (z.avail_in == 0) {
            z.next_in = reinterpret_cast<Bytef *>(pattern.data());
            z.avail_in = uInt(std::min<qint64>(left, pattern.size()));
            left -= z.avail_in;
        }
        // A completely filled chunk means that more output may be waiting, so deflate is called
        // again until it leaves room. By then it has taken all the input, and the pattern can be
        // handed in anew.
        do {
            z.next_out = reinterpret_cast<Bytef *>(chunk);
            z.avail_out = sizeof chunk;
            deflate(&z, Z_NO_FLUSH);
            out.append(chunk, int(sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
    }
    int result = Z_OK;
    // The remaining output can be larger than one chunk, so finishing is repeated until zlib
    // reports the end of the stream.
    while (result != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef *>(chunk);
        z.avail_out = sizeof chunk;
        result = deflate(&z, Z_FINISH);
        out.append(chunk, int(sizeof chunk - z.avail_out));
    }
    deflateEnd(&z);
    return out;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is in kilobytes and is the highest value so far, which does not fall when
    // memory is freed. The difference of two readings therefore tells how far the process rose
    // above its earlier peak.
    return usage.ru_maxrss;
}

// The request asks for the file as it is; an encoded answer, or one whose
// body the network layer could not take, is a failed download with no data,
// never a server answer. Nothing is inflated, so a small compressed answer
// cannot grow the process by hundreds of megabytes.
TEST_F(FileDownload, EncodedAnswersFailWithoutInflating)
{
    const QByteArray text("[Verdane]\nmajor=1\n");
    // qCompress puts four bytes with the length in front of the zlib stream; without them the rest
    // is what HTTP calls deflate.
    const QByteArray zlibText = qCompress(text).mid(4);
    struct Case {
        const char *what;
        const char *encoding;
        QByteArray body;
    };
    // The valid stream has to fail like the others, which shows that the encoding itself is
    // refused and not just damaged data.
    const std::vector<Case> cases = {
        {"valid deflate", "deflate", zlibText},
        {"broken gzip", "gzip", QByteArray("\x1f\x8b\x08\x00garbage that inflates to nothing", 40)},
        {"deflate bomb of 512 MB", "deflate", deflated(qint64(512) << 20, 0)},
        {"384 MB deflated 29-fold", "deflate", deflated(qint64(384) << 20, 100)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server;
        ASSERT_TRUE(server.start());
        server.response = QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Encoding: ") +
                          c.encoding + "\r\nContent-Length: " + QByteArray::number(c.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + c.body;
        // Read after the compressed bodies and the response are built, so their memory does not
        // count as growth caused by the download.
        const long peakBefore = peakKilobytes();
        FileDownloader d(server.url("/version.txt"));
        QSignalSpy spy(&d, &FileDownloader::downloaded);
        waitForDownload(d, spy);
        EXPECT_TRUE(d.failed());
        EXPECT_TRUE(d.downloadedData().isEmpty()) << d.downloadedData().left(40).toStdString();
        // Header names ignore case, hence the lower-casing. The line breaks on both sides make
        // sure that the whole header line matches and not a part of a longer one.
        EXPECT_TRUE(server.buffer.toLower().contains("\r\naccept-encoding: identity\r\n"))
            << server.buffer.toStdString();
        // 65536 kilobytes are 64 MiB, far less than the 384 or 512 MiB that inflating a large body
        // would need.
        EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024) << "kilobytes more at the peak";
    }
}

TEST_F(FileDownload, ASilentServerRunsIntoTheTimeOut)
{
    m_server.hang = true;
    QElapsedTimer clock;
    clock.start();
    FileDownloader d(m_server.url("/version.txt"), nullptr, FileDownloader::kDefaultMaxBytes, 300);
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    waitForDownload(d, spy);
    // The 300 ms limit gets ample room for a slow machine, yet the bound stays below the 5000 ms
    // for which the helper would wait.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    EXPECT_TRUE(d.failed());
}

TEST_F(FileDownload, DestroyedBeforeTheReplyItEmitsNothing)
{
    m_server.hang = true;
    QObject receiver;
    bool emitted = false;
    auto d = std::make_unique<FileDownloader>(m_server.url("/version.txt"));
    QObject::connect(d.get(), &FileDownloader::downloaded, &receiver, [&emitted] { emitted = true; });
    QElapsedTimer clock;
    clock.start();
    // Waits until the request has reached the server, so the downloader is destroyed with a reply
    // still outstanding and not before anything was sent.
    while (!m_server.answered && clock.elapsed() < 5000)
        QTest::qWait(10);
    ASSERT_TRUE(m_server.answered);
    d.reset();
    // Lets the loop handle whatever the destroyed object may have left queued; a late signal would
    // set the flag now.
    QTest::qWait(100);
    EXPECT_FALSE(emitted);
}

TEST_F(FileDownload, AnEmptyBaseAddressMakesNoRequest)
{
    const QUrl address = FileDownloader::ResolveAddress(QString(), "version.txt");
    EXPECT_TRUE(address.isEmpty());
    FileDownloader d(address);
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    // No signal follows in this case, so a caller has to look at requestStarted() before it waits
    // for downloaded().
    EXPECT_FALSE(d.requestStarted());
    QTest::qWait(100);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(m_server.connections, 0);
}

// A redirect to another host, or to the same host without https, must not
// deliver that body as the configured server's file.
TEST_F(FileDownload, RedirectsLeaveNeitherTheHostNorHttps)
{
    LocalHttpServer other; // a second host: 127.0.0.2 is local as well
    ASSERT_TRUE(other.start(QHostAddress("127.0.0.2")));
    other.response = httpResponse("200 OK", "not our file");
    const QUrl targets[] = {other.url("/version.txt"), m_server.url("/elsewhere.txt")};
    for (const QUrl &target : targets) {
        SCOPED_TRACE(target.toString().toStdString());
        LocalHttpServer server;
        ASSERT_TRUE(server.start());
        server.response = "HTTP/1.1 302 Found\r\nLocation: " + target.toEncoded() +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        FileDownloader d(server.url("/version.txt"));
        QSignalSpy spy(&d, &FileDownloader::downloaded);
        waitForDownload(d, spy);
        EXPECT_TRUE(d.downloadedData().isEmpty());
        EXPECT_TRUE(d.failed());
        EXPECT_TRUE(d.errorString().contains("redirect")) << d.errorString().toStdString();
    }
    // No connection at either target shows that the redirect was not followed at all, rather than
    // followed with its body thrown away.
    EXPECT_EQ(other.connections, 0);
    EXPECT_EQ(m_server.connections, 0);
}

TEST(FileDownloadAddress, RedirectsOnlyToHttpsOnTheRequestedHost)
{
    struct Case {
        const char *requested;
        const char *target;
        bool allowed;
    };
    // Port and path may change and the case of the host does not matter, but the host has to match
    // as a whole: updates.example.evil.example begins with the right name and is still refused. A
    // user name in the target is refused too.
    const std::vector<Case> cases = {
        {"http://updates.example/v.txt", "https://updates.example/v.txt", true},
        {"https://updates.example/v.txt", "https://UPDATES.example:8443/new/v.txt", true},
        {"https://updates.example/v.txt", "http://updates.example/v.txt", false},
        {"http://updates.example/v.txt", "http://updates.example/other.txt", false},
        {"https://updates.example/v.txt", "https://evil.example/v.txt", false},
        {"https://updates.example/v.txt", "https://updates.example.evil.example/v.txt", false},
        {"https://updates.example/v.txt", "https://user@updates.example/v.txt", false},
        {"https://updates.example/v.txt", "ftp://updates.example/v.txt", false},
        {"https://updates.example/v.txt", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileDownloader::RedirectAllowed(QUrl(c.requested), QUrl(c.target)), c.allowed)
            << c.requested << " -> " << c.target;
}

TEST(FileDownloadAddress, JoinsTheBaseAndKeepsItsHost)
{
    struct Case {
        const char *base;
        const char *file;
        const char *expected;
    };
    // A base without a final slash gets one; plain URL resolution would replace "updates" by the
    // file name instead. A file that brings its own host, as in "//elsewhere.invalid/x", gives an
    // empty address, and so does a base that is not http or https.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/updates", "version.txt", "http://127.0.0.1:8080/updates/version.txt"},
        {"  https://example.invalid/a/  ", "news.txt", "https://example.invalid/a/news.txt"},
        {"", "version.txt", ""},
        {"   ", "version.txt", ""},
        {"ftp://example.invalid/", "version.txt", ""},
        {"file:///etc/", "passwd", ""},
        {"not an address", "version.txt", ""},
        {"http://example.invalid/a", "//elsewhere.invalid/x", ""},
        {"http://example.invalid/a", "https://elsewhere.invalid/x", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileDownloader::ResolveAddress(c.base, c.file).toString().toStdString(), c.expected)
            << c.base << " + " << c.file;
}
