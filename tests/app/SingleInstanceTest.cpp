// The single-instance channel: in-process checks of the listener and its
// framing, and two-process runs of the real application object through the
// probe program built beside this test.
#include "app/CSingleInstance.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Eight zero-padded hex digits of a random 32-bit number end the key, so 0x2a gives
// VERDANE_TEST_0000002a. A fresh key per test keeps tests from meeting each other's sockets or one
// left by an earlier run.
QString uniqueKey()
{
    return QStringLiteral("VERDANE_TEST_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Builds what goes over the socket: the payload's length as four big-endian bytes, then the
// payload. Fifteen payload bytes give 00 00 00 0f and 19 bytes in all.
QByteArray frame(const QByteArray &payload)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

// --- two processes -------------------------------------------------------------

QString probePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/app_instance_probe");
}

// Holds the listening probe as a child process. QProcess kills a child that still runs when it is
// destroyed, so a test that leaves early through an ASSERT leaves no listener behind.
struct FirstInstance {
    QProcess process;

    // Starts the listening probe and waits until it listens.
    bool start(const QString &key, int connectDelayMs, int messages, bool ask = false)
    {
        // The probe reads these by position, so the delay and the message count must be passed
        // even when "ask" is the point of the test.
        QStringList args{QStringLiteral("first"), key, QString::number(connectDelayMs), QString::number(messages)};
        if (ask)
            args << QStringLiteral("ask");
        process.start(probePath(), args);
        if (!process.waitForStarted(5000))
            return false;
        QByteArray out;
        // READY may arrive in pieces, so the output is gathered until the whole line is there. The
        // 10 s apply to one wait, not to the loop. What is read here is dropped, which loses no
        // message because the senders start after this returns.
        while (!out.contains("READY\n")) {
            if (!process.waitForReadyRead(10000))
                return false;
            out += process.readAllStandardOutput();
        }
        return true;
    }

    // Waits for the probe to end and returns the messages it printed.
    QStringList messages(int *exitCode)
    {
        // Longer than the probe's own 20 s limit, so a message that does not arrive shows as exit
        // code 2. A crash is reported as -1.
        process.waitForFinished(30000);
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        QStringList result;
        // Base64 keeps a message on one line whatever it contains. An empty message still prints
        // "MSG " and so counts as an empty string, while the empty piece behind the last newline
        // is skipped.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (line.startsWith("MSG "))
                result << QString::fromUtf8(QByteArray::fromBase64(line.mid(4)));
        return result;
    }
};

// Runs a sender to its end and returns the probe's code: 0 delivered, 3 no instance running, 4
// sending failed; -1 stands for a crash or a time-out. It blocks this process without an event
// loop, which works because the receiver lives in another process.
int runSecond(const QString &key, const QStringList &args)
{
    QProcess second;
    second.start(probePath(), QStringList{QStringLiteral("second"), key} + args);
    if (!second.waitForFinished(20000) || second.exitStatus() != QProcess::NormalExit)
        return -1;
    return second.exitCode();
}

class SingleInstanceProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing probe gives
        // this one message instead of a row of misleading ones.
        if (!QFileInfo(probePath()).isExecutable())
            FAIL() << "the probe program is not built beside the tests: " << qPrintable(probePath());
    }
};

} // namespace

TEST_F(SingleInstanceProcesses, SecondInstancesHandOverWholeCommandLinesInOrder)
{
    const QString key = uniqueKey();
    // Far beyond one memory page, with text that is not ASCII.
    const QString longArg = QString::fromUtf8("Bild-\xc3\xa4\xc3\xb6\xc3\xbc-").repeated(10000);
    FirstInstance first;
    // The count must match the number of senders below: the probe quits after the third message,
    // and with fewer it would run into its 20 s limit.
    ASSERT_TRUE(first.start(key, 0, 3));

    EXPECT_EQ(runSecond(key, {QStringLiteral("/tmp/a b.jpg"), QStringLiteral("-rawdevelopment")}), 0);
    EXPECT_EQ(runSecond(key, {}), 0);
    // The nine characters take 12 bytes in UTF-8, so this is 120000 bytes. Linux limits a single
    // argument to 128 KiB with 4 KiB pages, so a much longer text could not even be passed to the
    // probe.
    EXPECT_EQ(runSecond(key, {longArg}), 0);

    int exitCode = 0;
    const QStringList got = first.messages(&exitCode);
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0], QStringLiteral("/tmp/a b.jpg -rawdevelopment"));
    // No arguments join to an empty text, which must still arrive as a message of its own.
    EXPECT_EQ(got[1], QString());
    EXPECT_EQ(got[2], longArg);
}

// The receiver asks a modal question (save the project?) while the sender
// hangs up; the answer "no" must not find its socket gone under the reader.
TEST_F(SingleInstanceProcesses, ModalQuestionDuringHandOverDoesNotCrashTheFirstInstance)
{
    const QString key = uniqueKey();
    FirstInstance first;
    // With "ask" the probe prints the message first and then keeps a nested event loop running for
    // 400 ms. The printed order is therefore the order of arrival, even if the second message
    // comes in while the first question is still open.
    ASSERT_TRUE(first.start(key, 0, 2, true));
    EXPECT_EQ(runSecond(key, {QStringLiteral("/tmp/eins.tif")}), 0);
    EXPECT_EQ(runSecond(key, {QStringLiteral("/tmp/zwei.tif")}), 0);
    int exitCode = 0;
    const QStringList got = first.messages(&exitCode);
    EXPECT_EQ(exitCode, 0) << "the first instance crashed or hung";
    EXPECT_EQ(got, QStringList({QStringLiteral("/tmp/eins.tif"), QStringLiteral("/tmp/zwei.tif")}));
}

TEST_F(SingleInstanceProcesses, SecondInstancesStartingTogetherAreAllDelivered)
{
    const QString key = uniqueKey();
    FirstInstance first;
    ASSERT_TRUE(first.start(key, 0, 4));

    QProcess seconds[4];
    // start() does not wait for the children, so the four senders compete for the listener.
    for (int i = 0; i < 4; ++i)
        seconds[i].start(probePath(), {QStringLiteral("second"), key, QStringLiteral("file%1.tif").arg(i)});
    for (QProcess &second : seconds) {
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitCode(), 0);
    }
    int exitCode = 0;
    QStringList got = first.messages(&exitCode);
    // Which sender gets through first is not fixed, so the names are compared sorted.
    got.sort();
    EXPECT_EQ(got, (QStringList{"file0.tif", "file1.tif", "file2.tif", "file3.tif"}));
}

TEST_F(SingleInstanceProcesses, MessageBeforeTheReceiverConnectsWaitsForIt)
{
    const QString key = uniqueKey();
    FirstInstance first;
    // The probe reports READY at once but connects its receiver 1500 ms later. A signal emitted
    // with nothing connected is lost, so the message has to be kept until then.
    ASSERT_TRUE(first.start(key, 1500, 1));
    EXPECT_EQ(runSecond(key, {QStringLiteral("early.jpg")}), 0);
    int exitCode = 0;
    EXPECT_EQ(first.messages(&exitCode), QStringList{QStringLiteral("early.jpg")});
    EXPECT_EQ(exitCode, 0);
}

TEST_F(SingleInstanceProcesses, SocketLeftByACrashIsReplacedByTheNextStart)
{
    const QString key = uniqueKey();
    FirstInstance crashed;
    ASSERT_TRUE(crashed.start(key, 0, 1));
    crashed.process.kill(); // SIGKILL: no clean-up of the socket
    // Waits until the process is really gone; otherwise the next start could still find a live
    // listener.
    crashed.process.waitForFinished(5000);
    ASSERT_TRUE(QFileInfo::exists(CSingleInstance::RuntimeFolder() + QLatin1Char('/') + key))
        << "the fixture must leave a stale socket behind";

    FirstInstance next;
    ASSERT_TRUE(next.start(key, 0, 1)) << "the next start must become the first instance";
    EXPECT_EQ(runSecond(key, {QStringLiteral("after-crash.jpg")}), 0);
    int exitCode = 0;
    EXPECT_EQ(next.messages(&exitCode), QStringList{QStringLiteral("after-crash.jpg")});
}

TEST_F(SingleInstanceProcesses, SecondWithoutARunningInstanceBecomesFirst)
{
    EXPECT_EQ(runSecond(uniqueKey(), {QStringLiteral("x.jpg")}), 3);
}

// --- in one process ------------------------------------------------------------------

TEST(SingleInstance, ListensInThePrivateRuntimeFolderForTheUserOnly)
{
    const QString runtime = CSingleInstance::RuntimeFolder();
    ASSERT_FALSE(runtime.isEmpty());
    EXPECT_TRUE(runtime.startsWith(TestSupport::testHome())); // the test's own XDG_RUNTIME_DIR

    CSingleInstance first(uniqueKey());
    ASSERT_TRUE(first.IsListening());
    EXPECT_FALSE(first.IsSecondInstance());
    EXPECT_EQ(QFileInfo(first.ServerPath()).absolutePath(), runtime);
    // On Linux, connecting to a socket file needs write permission on it, so these bits decide who
    // else could reach the listener.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther;
    EXPECT_EQ(QFileInfo(first.ServerPath()).permissions() & others, QFileDevice::Permissions());
    EXPECT_FALSE(first.SendMessage(QStringLiteral("to myself"))); // a first instance sends nothing

    const QString path = first.ServerPath();
    {
        // The socket's file name is the key, so this object looks for the same listener, here
        // within one process.
        CSingleInstance second(QFileInfo(path).fileName());
        EXPECT_TRUE(second.IsSecondInstance());
        EXPECT_FALSE(second.IsListening());
    }
}

TEST(SingleInstance, UnusableKeyOrFolderMeansNoMessaging)
{
    QTemporaryDir open;
    // QTemporaryDir creates its folder for the owner alone; this widens it to 0705.
    QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The first three rows vary the key, the last two the folder with a good key, so each row has
    // a single reason to be refused.
    const struct {
        QString key;
        QString folder;
    } cases[] = {
        {QStringLiteral("../escape"), QString()},
        {QStringLiteral(".."), QString()},
        {QString(), QString()},
        {uniqueKey(), open.path()}, // readable by others
        {uniqueKey(), open.path() + QStringLiteral("/missing")},
    };
    for (const auto &c : cases) {
        CSingleInstance instance(c.key, nullptr, c.folder);
        EXPECT_FALSE(instance.IsListening()) << qPrintable(c.key) << " " << qPrintable(c.folder);
        EXPECT_FALSE(instance.IsSecondInstance()) << qPrintable(c.key);
    }
    // QDir::System makes the listing include sockets. The check also shows that the missing folder
    // was not created, as it would appear here.
    EXPECT_TRUE(QDir(open.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
}

TEST(SingleInstance, FrameSplitAcrossWritesArrivesWholeAndIsAcknowledged)
{
    CSingleInstance first(uniqueKey());
    ASSERT_TRUE(first.IsListening());
    QSignalSpy spy(&first, &CSingleInstance::messageReceived);

    QLocalSocket client;
    client.connectToServer(first.ServerPath());
    ASSERT_TRUE(client.waitForConnected(2000));
    // Seven bytes of text, a zero and seven more make 15. The size is given because the
    // constructor would otherwise stop at the zero.
    const QByteArray bytes = frame(QByteArray("one two\0ignored", 15));
    client.write(bytes.left(3)); // not even the whole header
    client.flush();
    // Client and listener share this thread, so the wait must run the event loop for the listener
    // to see the three bytes at all.
    QTest::qWait(100);
    EXPECT_EQ(spy.count(), 0);
    client.write(bytes.mid(3));
    client.flush();
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("one two")); // up to the first zero byte
    // The acknowledgement may already have come in while the spy was waiting, and waitForReadyRead
    // would then wait for further data in vain; hence the look at bytesAvailable first.
    ASSERT_TRUE(client.bytesAvailable() > 0 || client.waitForReadyRead(3000));
    EXPECT_EQ(client.read(1), QByteArray(1, '\1'));
}

TEST(SingleInstance, OversizedFrameIsRefusedAndTheListenerGoesOn)
{
    CSingleInstance first(uniqueKey());
    ASSERT_TRUE(first.IsListening());
    QSignalSpy spy(&first, &CSingleInstance::messageReceived);

    QLocalSocket hostile;
    hostile.connectToServer(first.ServerPath());
    ASSERT_TRUE(hostile.waitForConnected(2000));
    QByteArray header(4, '\0');
    // Announces almost 4 GiB, which would be -16 if read as a signed 32-bit number. Only 64 bytes
    // follow, so the refusal has to come from the announced length.
    qToBigEndian<quint32>(0xFFFFFFF0u, header.data());
    hostile.write(header + QByteArray(64, 'x'));
    hostile.flush();
    QTRY_COMPARE_WITH_TIMEOUT(hostile.state(), QLocalSocket::UnconnectedState, 3000);
    EXPECT_EQ(spy.count(), 0);

    // A proper sender in another thread (it blocks while it waits for the
    // acknowledgement) still gets through.
    CSingleInstance second(QFileInfo(first.ServerPath()).fileName());
    ASSERT_TRUE(second.IsSecondInstance());
    QFuture<bool> sent = QtConcurrent::run([&second] { return second.SendMessage(QStringLiteral("fine.jpg")); });
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("fine.jpg"));
    // Keeps the event loop running until the sender is done. Calling result() straight away would
    // block the thread the listener needs to send its acknowledgement.
    QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 5000);
    EXPECT_TRUE(sent.result());
}

// Resident memory of this process in bytes.
static qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field counts resident pages: 5000 pages of 4096 bytes are 20480000 bytes.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
}

// A plain non-blocking connection, as another process would open: whatever
// the listener does not take stays in the kernel, not in this process.
static int connectRaw(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // One byte less than the array is copied at most, so the zeroed structure keeps its
    // terminating zero.
    std::memcpy(address.sun_path, name.constData(), qMin<size_t>(name.size(), sizeof(address.sun_path) - 1));
    // A non-blocking connect on a Unix socket succeeds at once or fails, with EAGAIN when the
    // backlog is full. The caller can therefore simply try again with a new socket.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// 200 senders within the 10 s after which the listener drops a connection,
// none of them ending its frame: the listener keeps its bounds, and once
// they are gone a proper sender gets through again.
TEST(SingleInstance, FloodOfUnfinishedFramesStaysWithinTheBounds)
{
    // What the listener may hold at most.
    const int connectionBound = 16;
    const qint64 byteBound = 4 * 1024 * 1024;
    // Sixteen frames of this size would come to 16 MiB, so the byte bound has to act before the
    // connection bound does.
    const qint64 frameBytes = 1024 * 1024;
    const struct {
        const char *what;
        qint64 sent; // bytes of the 4-byte header and the payload sent
    } cases[] = {
        {"headers not even whole", 3},
        {"frames one byte short", 4 + frameBytes - 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CSingleInstance first(uniqueKey());
        ASSERT_TRUE(first.IsListening());
        QSignalSpy spy(&first, &CSingleInstance::messageReceived);
        QByteArray bytes(4, '\0');
        qToBigEndian<quint32>(quint32(frameBytes), bytes.data());
        // For 3 bytes no payload is added and the truncation cuts the header. For the other case
        // 1048575 payload bytes follow, one fewer than the header announces.
        bytes += QByteArray(c.sent - 4 > 0 ? c.sent - 4 : 0, 'x');
        bytes.truncate(c.sent);

        // Taken after the test's own buffer was filled, so that buffer does not count as growth.
        const qint64 residentBefore = residentBytes();
        qint64 residentPeak = residentBefore, bufferedPeak = 0;
        int connectionsPeak = 0;
        struct SSender {
            int fd = -1;
            qint64 sent = 0;
            bool closed = false;
        };
        std::vector<SSender> senders(200);
        auto pump = [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // processEvents outside a running event loop does not carry out deleteLater, so
            // sockets the listener has given up would pile up and distort the peaks without this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            connectionsPeak = qMax(connectionsPeak, first.OpenConnections());
            bufferedPeak = qMax(bufferedPeak, first.BufferedBytes());
            residentPeak = qMax(residentPeak, residentBytes());
        };
        // Sends until the frame is out, the kernel's buffer is full or the peer has hung up; a
        // later call goes on from `sent`. MSG_NOSIGNAL turns a hang-up into an error where SIGPIPE
        // would end the test program.
        auto push = [&](SSender &sender) {
            while (!sender.closed && sender.sent < bytes.size()) {
                const ssize_t n = ::send(sender.fd, bytes.constData() + sender.sent, size_t(bytes.size() - sender.sent),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0)
                    sender.sent += n;
                else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    return;
                else
                    sender.closed = true; // the listener hung up
            }
        };
        QElapsedTimer clock;
        clock.start();
        for (SSender &sender : senders) {
            // A full backlog refuses the connection for a moment.
            while ((sender.fd = connectRaw(first.ServerPath())) < 0 && clock.elapsed() < 4000)
                pump();
            ASSERT_GE(sender.fd, 0);
            push(sender);
            pump();
        }
        bool pending = true;
        while (pending && clock.elapsed() < 8000) {
            pending = false;
            for (SSender &sender : senders) {
                push(sender);
                pending = pending || (!sender.closed && sender.sent < bytes.size());
            }
            pump();
        }
        for (int i = 0; i < 20; ++i)
            pump();
        // Past the listener's time-out, connections would be dropped for their age, and the
        // refusals counted below would no longer prove the bounds.
        EXPECT_LT(clock.elapsed(), 9000) << "the flood must end before the listener's own time-out";
        int refused = 0;
        for (SSender &sender : senders) {
            char probe = 0;
            // Zero means the listener closed the connection, and an error such as ECONNRESET
            // counts the same. EAGAIN means it is still open with nothing to read.
            const ssize_t got = sender.closed ? 0 : ::recv(sender.fd, &probe, 1, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                ++refused; // hung up by the listener
        }

        EXPECT_LE(connectionsPeak, connectionBound);
        EXPECT_LE(bufferedPeak, byteBound);
        // Allows 12 MiB, leaving room for allocator overhead and Qt's own objects. Holding all 200
        // nearly complete frames would take about 200 MiB.
        EXPECT_LT(residentPeak - residentBefore, 3 * byteBound)
            << "resident memory grew by " << (residentPeak - residentBefore) / 1024 << " KB";
        // At most 16 can still be held, so at least 184 must have been hung up.
        EXPECT_GE(refused, 200 - connectionBound);
        EXPECT_EQ(spy.count(), 0);

        // `closed` marks a hang-up by the other side; the descriptor still belongs to the test and
        // must be released in either case.
        for (SSender &sender : senders)
            ::close(sender.fd);
        // The listener notices the hang-ups through its event loop. The proper sender starts after
        // that, when the places are free again.
        QTRY_COMPARE_WITH_TIMEOUT(first.OpenConnections(), 0, 3000);
        EXPECT_EQ(first.BufferedBytes(), 0);
        CSingleInstance second(QFileInfo(first.ServerPath()).fileName());
        ASSERT_TRUE(second.IsSecondInstance());
        QFuture<bool> sent = QtConcurrent::run([&second] { return second.SendMessage(QStringLiteral("after.jpg")); });
        ASSERT_TRUE(spy.wait(5000));
        EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("after.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 5000);
        EXPECT_TRUE(sent.result());
    }
}

TEST(SingleInstance, DecodeStopsAtTheFirstZeroByte)
{
    // The explicit sizes keep the zero bytes inside the payloads. A payload that begins with a
    // zero decodes to an empty text, and bytes above 0x7f are read as UTF-8.
    const struct {
        QByteArray payload;
        QString text;
    } cases[] = {
        {QByteArray(), QString()},
        {QByteArray("abc", 3), QStringLiteral("abc")},
        {QByteArray("abc\0def", 7), QStringLiteral("abc")},
        {QByteArray("\0abc", 4), QString()},
        {QByteArray("\xc3\xa4\xc3\xb6", 4), QString::fromUtf8("\xc3\xa4\xc3\xb6")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CSingleInstance::DecodeMessage(c.payload), c.text) << c.payload.toHex().constData();
}
