#include "tests/common/FileSizeLimit.h"
#include "platform/PlatformFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(WholeFileWrite, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir(TestSupport::testHome() + "/whole-XXXXXX");
    const QString path = dir.filePath("store.ini");
    for (const QByteArray &content : {QByteArray("first\n"), QByteArray(), QByteArray(100000, 'x')}) {
        QString error = "untouched";
        ASSERT_TRUE(Platform::writeWholeFile(path, content, &error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(bytesOf(path), content);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.ini"});
}

// A disk that fills up while writing: small files fail only when Qt's buffer
// is flushed, large ones at once, and some after part of the bytes went out. Either way the old file stays byte for byte.
TEST(WholeFileWrite, AFullDiskKeepsTheOldFileAndReportsTheFailure)
{
    QTemporaryDir dir(TestSupport::testHome() + "/whole-XXXXXX");
    const QString path = dir.filePath("preset.ini");
    const QByteArray old(2000, 'o');
    ASSERT_TRUE(Platform::writeWholeFile(path, old));
    struct Case {
        rlim_t room;
        qsizetype size;
    };
    for (const Case c : {Case{0, 10}, Case{100, 1000}, Case{1000, 1000 * 1000}}) {
        SCOPED_TRACE(testing::Message() << c.room << " bytes of room for " << c.size);
        QString error;
        bool ok = true;
        {
            TestSupport::FileSizeLimit full(c.room);
            ASSERT_TRUE(full.active());
            ok = Platform::writeWholeFile(path, QByteArray(c.size, 'n'), &error);
        }
        EXPECT_FALSE(ok);
        // The system's own reason, as for a full disk ("No space left on
        // device"), also when the write stopped short of the end.
        EXPECT_EQ(error.toStdString(), (path + ": " + QString::fromLocal8Bit(std::strerror(EFBIG))).toStdString());
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preset.ini"});
    }
}

TEST(WholeFileWrite, AMissingFolderOrAFolderInTheWayFails)
{
    QTemporaryDir dir(TestSupport::testHome() + "/whole-XXXXXX");
    QDir(dir.path()).mkdir("taken");
    for (const QString &path : {dir.filePath("no/such/file.ini"), dir.filePath("taken")}) {
        QString error;
        EXPECT_FALSE(Platform::writeWholeFile(path, "x", &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("taken")).isDir());
}

// What the settings library writes itself, done the same way on a copy of
// the file in another folder: the helper's text must be byte for byte the
// library's, keep what the change leaves alone, and leave nothing beside it.
TEST(SettingsFileWrite, WritesTheLibrarysOwnTextAndKeepsTheRest)
{
    QTemporaryDir dir(TestSupport::testHome() + "/settings-XXXXXX");
    QTemporaryDir other(TestSupport::testHome() + "/settings-XXXXXX");
    const QString path = dir.filePath("store.ini");
    const QString direct = other.filePath("store.ini");
    const QByteArray old("[General]\nkept=yes\ngone=1\n\n[group]\nlist=a, b\nnumber=7\n");
    for (const QString &file : {path, direct}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const auto change = [](QSettings &s) {
        s.remove("gone");
        s.setValue("flag", true);
        s.setValue("fraction", QVariant(0.95f));
        s.setValue("double", 2.2);
        s.setValue("comma", QString("a, b"));
        s.setValue("one", QStringList{"only"});
        s.setValue("none", QStringList{});
        s.setValue("bytes", QByteArray("\0\x01\xff", 3));
        s.beginGroup("group");
        s.setValue("number", 8u);
        s.endGroup();
    };
    QString error = "untouched";
    ASSERT_TRUE(Platform::writeSettingsFile(path, change, &error)) << error.toStdString();
    EXPECT_EQ(error, "untouched");
    {
        QSettings s(direct, QSettings::IniFormat);
        change(s);
    }
    EXPECT_EQ(bytesOf(path).toStdString(), bytesOf(direct).toStdString());
    const QSettings reread(path, QSettings::IniFormat);
    EXPECT_EQ(reread.value("kept").toString(), "yes");
    EXPECT_FALSE(reread.contains("gone"));
    EXPECT_EQ(reread.value("group/list").toStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(reread.value("group/number").toInt(), 8);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"store.ini"});

    // A new file in a folder not made yet, as the library makes it.
    const QString fresh = dir.filePath("new/fresh.ini");
    ASSERT_TRUE(Platform::writeSettingsFile(fresh, [](QSettings &s) { s.setValue("a", 1); }));
    EXPECT_EQ(bytesOf(fresh), QByteArray("[General]\na=1\n"));
}

// A disk that takes 512 bytes (the library, left to itself, writes the
// first 512 bytes of several kilobytes over the small old file and reports
// success) and a file the library cannot
// parse (rewriting it would drop what it could not read): each old file
// keeps its bytes, the failure names the file, and no scratch copy stays.
TEST(SettingsFileWrite, AFullDiskOrADamagedFileKeepsTheOldFile)
{
    QTemporaryDir dir(TestSupport::testHome() + "/settings-XXXXXX");
    const QString path = dir.filePath("options.ini");
    const auto many = [](QSettings &s) {
        for (int i = 0; i < 200; ++i)
            s.setValue(QString("key%1").arg(i), QString(30, QChar('a' + i % 26)));
    };
    struct Case {
        const char *name;
        QByteArray old;
        rlim_t room; // 0: no limit
    };
    for (const Case &c : {Case{"full disk", QByteArray("[paths]\nprojects=/p\n"), 512}, Case{"damaged", QByteArray("[a]]\nx=1\n\0\n", 11), 0}}) {
        SCOPED_TRACE(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.old);
        }
        QString error;
        bool ok = true;
        if (c.room) {
            TestSupport::FileSizeLimit full(c.room);
            ASSERT_TRUE(full.active());
            ok = Platform::writeSettingsFile(path, many, &error);
        } else {
            ok = Platform::writeSettingsFile(path, many, &error);
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
        EXPECT_EQ(bytesOf(path), c.old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"options.ini"});
    }
}

TEST(TrustedExecutable, OnlyAnExecutableFileNoOtherAccountCanChangeCounts)
{
    QTemporaryDir dir(TestSupport::testHome() + "/exe-XXXXXX");
    const auto make = [&](const QString &name, QFile::Permissions permissions) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        EXPECT_TRUE(QFile::setPermissions(path, permissions));
        return path;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString good = make("editor", owner | QFile::ReadGroup | QFile::ExeGroup | QFile::ExeOther);
    QDir(dir.path()).mkdir("folder");
    QFile::link(good, dir.filePath("link"));
    const struct {
        QString path;
        bool trusted;
    } table[] = {
        {good, true},
        {dir.filePath("link"), true},
        {make("plain", QFile::ReadOwner | QFile::WriteOwner), false},
        {make("groupwritable", owner | QFile::WriteGroup | QFile::ExeGroup), false},
        {make("worldwritable", owner | QFile::WriteOther | QFile::ExeOther), false},
        {dir.filePath("folder"), false},
        {dir.filePath("missing"), false},
        {QString(), false},
    };
    for (const auto &c : table)
        EXPECT_EQ(Platform::isTrustedExecutable(c.path), c.trusted) << c.path.toStdString();
}

// Only a regular file within its bound is opened and read; a link (even to
// a regular file), a FIFO, a socket and a folder are refused at once, the
// FIFO without blocking.
TEST(RegularFileRead, OnlyARegularFileWithinItsBoundIsRead)
{
    QTemporaryDir dir(TestSupport::testHome() + "/regular-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QByteArray content("side file bytes\n");
    const QString plain = dir.filePath("plain.jpg");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QString empty = dir.filePath("empty.jpg");
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString link = dir.filePath("link.jpg");
    ASSERT_TRUE(QFile::link(plain, link));
    const QString fifo = dir.filePath("fifo.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.jpg");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString sock = dir.filePath("socket.jpg");
    const int sockFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sockFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray sockName = QFile::encodeName(sock);
    ASSERT_LT(std::size_t(sockName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, sockName.constData(), std::size_t(sockName.size()));
    ASSERT_EQ(::bind(sockFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);

    using R = Platform::ERegularFile;
    const struct {
        QString path;
        qint64 bound;
        R result;
        QByteArray bytes;
    } cases[] = {
        {plain, 1024, R::Opened, content},
        {plain, content.size(), R::Opened, content},
        {plain, content.size() - 1, R::TooLarge, {}},
        {empty, 0, R::Opened, {}},
        {dir.filePath("missing.jpg"), 1024, R::Missing, {}},
        {plain + "/below", 1024, R::Missing, {}},
        {link, 1024, R::Refused, {}},
        {fifo, 1024, R::Refused, {}},
        {folder, 1024, R::Refused, {}},
        {sock, 1024, R::Refused, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes("stale");
        EXPECT_EQ(Platform::readRegularFile(c.path, c.bound, &bytes), c.result);
        EXPECT_EQ(bytes, c.bytes);
        QFile file;
        EXPECT_EQ(Platform::openRegularFile(c.path, c.bound, file), c.result);
        EXPECT_EQ(file.isOpen(), c.result == R::Opened);
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), c.bytes);
        }
    }
    ::close(sockFd);

    // The settings of an INI file come from a copy: a later change of the
    // file is not seen, and nothing is written back to it.
    const QString ini = dir.filePath("painter.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nVersionMajor=2\n");
    }
    {
        Platform::CRegularIniCopy copy(ini, 1024);
        ASSERT_EQ(copy.result(), R::Opened);
        ASSERT_NE(copy.settings(), nullptr);
        EXPECT_EQ(copy.settings()->value("VersionMajor").toInt(), 2);
        copy.settings()->setValue("VersionMajor", 3);
    }
    EXPECT_EQ(bytesOf(ini), QByteArray("[General]\nVersionMajor=2\n"));
    for (const QString &refused : {link, fifo, folder}) {
        Platform::CRegularIniCopy copy(refused, 1024);
        EXPECT_EQ(copy.result(), R::Refused) << refused.toStdString();
        EXPECT_EQ(copy.settings(), nullptr);
    }
}

// A copy takes only a regular file, with its bytes and permission bits, and
// only into a new file: never through a link that stands at the target.
TEST(RegularFileRead, ACopyTakesOnlyARegularFileIntoANewOne)
{
    QTemporaryDir dir(TestSupport::testHome() + "/regular-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QByteArray content(70000, 'c'); // more than one chunk
    const QString plain = dir.filePath("plain.dat");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ASSERT_TRUE(QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString link = dir.filePath("link.dat");
    ASSERT_TRUE(QFile::link(plain, link));
    const QString fifo = dir.filePath("fifo.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString outside = dir.filePath("outside.dat");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("elsewhere");
    }
    const QString linkedTarget = dir.filePath("linked-target.dat");
    ASSERT_TRUE(QFile::link(outside, linkedTarget));

    using R = Platform::ERegularFile;
    EXPECT_EQ(Platform::copyRegularFile(plain, dir.filePath("copy.dat")), R::Opened);
    EXPECT_EQ(bytesOf(dir.filePath("copy.dat")), content);
    EXPECT_EQ(QFileInfo(dir.filePath("copy.dat")).permissions(), QFileInfo(plain).permissions());
    const struct {
        QString source, target;
        R result;
    } refused[] = {
        {link, dir.filePath("from-link.dat"), R::Refused},
        {fifo, dir.filePath("from-fifo.dat"), R::Refused},
        {dir.path(), dir.filePath("from-folder.dat"), R::Refused},
        {dir.filePath("missing.dat"), dir.filePath("from-missing.dat"), R::Missing},
        {plain, linkedTarget, R::Failed},
        {plain, dir.filePath("copy.dat"), R::Failed},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.source.toStdString() + " -> " + c.target.toStdString());
        const bool existed = QFileInfo(c.target).exists() || QFileInfo(c.target).isSymLink();
        EXPECT_EQ(Platform::copyRegularFile(c.source, c.target), c.result);
        EXPECT_EQ(QFileInfo(c.target).exists() || QFileInfo(c.target).isSymLink(), existed);
    }
    EXPECT_EQ(bytesOf(outside), QByteArray("elsewhere"));
    EXPECT_EQ(bytesOf(dir.filePath("copy.dat")), content);
}

// A sparse file that claims more than the disk of the target's folder has
// free would be copied dense until the disk is full: it is refused before
// the target exists, naming the file.
TEST(RegularFileRead, ACopyThatCannotFitIsNotBegun)
{
    QTemporaryDir dir(TestSupport::testHome() + "/regular-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(QFile::encodeName(dir.path()).constData(), &volume), 0);
    const qint64 room = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    const QString sparse = dir.filePath("huge.dat");
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!f.resize(room + (qint64(1) << 30)))
            GTEST_SKIP() << "the file system makes no sparse file of " << room << " bytes";
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sparse).constData(), &st), 0);
    if (qint64(st.st_blocks) * 512 > (qint64(1) << 20))
        GTEST_SKIP() << "the file system wrote the file dense";
    const QString target = dir.filePath("copy.dat");
    QString error;
    EXPECT_EQ(Platform::copyRegularFile(sparse, target, &error), Platform::ERegularFile::Failed);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(error.startsWith(sparse + ": ")) << error.toStdString();
}

namespace {

// Runs work in a thread and says whether it ended within the time. Work that
// blocks on a FIFO is released by a writer opening the FIFO, so that the
// test reports the fault instead of hanging.
bool endsWithin(const std::function<void()> &work, const QStringList &fifos, int seconds = 10)
{
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready)
        return true;
    for (const QString &fifo : fifos) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    done.wait();
    return false;
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The check at start looks at each file's own bytes: a file cut inside a
// section header is damaged even when the settings library read it before
// (its memory of that parse keeps no error); a FIFO, a socket and a link to
// a FIFO are no regular files and never block the check. Each is set aside
// as ".damaged"; a damaged file whose aside name is a folder keeps every
// byte; a FIFO never takes the place of a kept copy. Sound files, links to
// them and missing files are left alone.
TEST(SettingsFileCheck, SetsAsideWhatIsNoSoundRegularFileAndKeepsTheRest)
{
    QTemporaryDir dir(TestSupport::testHome() + "/check-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QByteArray sound("[General]\nlocale=de_DE\n");
    const QByteArray cut("[General]\nlocale=de_DE\n[Export\n");
    ASSERT_EQ(cut.size(), 31);
    write("sound.ini", sound);
    write("cut.ini", cut);
    write("kept.ini", cut);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("kept.ini.damaged")));
    write("kept.ini.damaged/note.txt", "mine");
    write("older.ini.damaged", "an earlier damaged copy");
    write("target.ini", sound);
    ASSERT_TRUE(QFile::link(dir.filePath("target.ini"), dir.filePath("link.ini")));
    QStringList fifos;
    for (const char *name : {"fifo.ini", "older.ini", "fifoend.ini"}) {
        fifos << dir.filePath(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifos.last()).constData(), 0600), 0);
    }
    ASSERT_TRUE(QFile::link(dir.filePath("fifoend.ini"), dir.filePath("tofifo.ini")));
    const int sockFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sockFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray sockName = QFile::encodeName(dir.filePath("socket.ini"));
    ASSERT_LT(std::size_t(sockName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, sockName.constData(), std::size_t(sockName.size()));
    ASSERT_EQ(::bind(sockFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    // The library has parsed the cut file already, error and all.
    {
        const QSettings first(dir.filePath("cut.ini"), QSettings::IniFormat);
        ASSERT_EQ(first.status(), QSettings::FormatError);
    }

    using S = Platform::ESettingsFile;
    const struct {
        const char *name;
        bool found;
        S state;
        bool setAside;
        const char *aside; // where it went, or where it could not go
    } cases[] = {
        {"sound.ini", false, S::Sound, false, ""},
        {"missing.ini", false, S::Missing, false, ""},
        {"link.ini", false, S::Sound, false, ""},
        {"cut.ini", true, S::Damaged, true, "cut.ini.damaged"},
        {"kept.ini", true, S::Damaged, false, "kept.ini.damaged"},
        {"fifo.ini", true, S::NotRegular, true, "fifo.ini.damaged"},
        {"older.ini", true, S::NotRegular, true, "older.ini.damaged.1"},
        {"tofifo.ini", true, S::NotRegular, true, "tofifo.ini.damaged"},
        {"socket.ini", true, S::NotRegular, true, "socket.ini.damaged"},
    };
    QStringList paths;
    for (const auto &c : cases)
        paths << dir.filePath(c.name);
    QList<Platform::SSettingsFileFinding> findings;
    ASSERT_TRUE(endsWithin([&] { findings = Platform::checkSettingsFiles(paths); }, fifos)) << "the check blocked";
    ::close(sockFd);

    qsizetype next = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (!c.found) {
            EXPECT_TRUE(next >= findings.size() || findings[next].strPath != path);
            continue;
        }
        ASSERT_LT(next, findings.size());
        const Platform::SSettingsFileFinding &f = findings[next++];
        EXPECT_EQ(f.strPath, path);
        EXPECT_EQ(f.eState, c.state);
        EXPECT_EQ(f.bSetAside, c.setAside);
        EXPECT_EQ(f.strAside, dir.filePath(c.aside));
        EXPECT_EQ(f.strWhy.isEmpty(), c.setAside);
        // The user's message names the file, what it is and where it went.
        EXPECT_TRUE(f.message().contains(path)) << f.message().toStdString();
        EXPECT_TRUE(f.message().contains(f.strAside));
        EXPECT_TRUE(f.message().contains(c.state == S::Damaged ? "ist beschädigt" : "keine gewöhnliche Datei"))
            << f.message().toStdString();
        EXPECT_TRUE(f.logLine().contains(path));
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(f.strAside).constData(), &st), 0);
        if (c.setAside) {
            EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        }
    }
    EXPECT_EQ(next, findings.size());
    EXPECT_EQ(bytesOf(dir.filePath("sound.ini")), sound);
    EXPECT_TRUE(QFileInfo(dir.filePath("link.ini")).isSymLink());
    EXPECT_EQ(bytesOf(dir.filePath("cut.ini.damaged")), cut);
    EXPECT_EQ(bytesOf(dir.filePath("kept.ini")), cut);
    EXPECT_EQ(namesIn(dir.filePath("kept.ini.damaged")), QStringList{"note.txt"});
    EXPECT_EQ(bytesOf(dir.filePath("older.ini.damaged")), QByteArray("an earlier damaged copy"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.ini")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.ini.damaged")));
}

// The check runs at start before the user's language is installed, its
// message is shown after: every part of the message, the kind of file
// included, is in the language in force when it is shown.
TEST(SettingsFileCheck, TheMessageSpeaksTheLanguageInForceWhenShown)
{
    QTemporaryDir dir(TestSupport::testHome() + "/kind-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("options.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QList<Platform::SSettingsFileFinding> findings = Platform::checkSettingsFiles({path});
    ASSERT_EQ(findings.size(), 1);
    EXPECT_TRUE(findings[0].message().contains(QStringLiteral("eine FIFO"))) << findings[0].message().toStdString();
    const struct {
        const char *language, *kind, *german;
    } cases[] = {{"en", "a FIFO (named pipe)", "benannte Pipe"}, {"fr", "FIFO", "benannte Pipe"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(c.language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        const QString text = findings[0].message();
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_TRUE(text.contains(QLatin1String(c.kind))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(c.german))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Einstellungsdatei"))) << text.toStdString();
    }
}

// A settings write never opens a FIFO at its file's name for reading (it
// would wait for a writer for ever): it fails at once, names the file and
// leaves the FIFO in its place.
TEST(SettingsFileWrite, AFifoAtTheNameFailsAtOnce)
{
    QTemporaryDir dir(TestSupport::testHome() + "/fifo-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("collapsibles.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    bool ok = true;
    QString error;
    ASSERT_TRUE(endsWithin([&] { ok = Platform::writeSettingsFile(path, [](QSettings &s) { s.setValue("a", 1); }, &error); },
                           {path}))
        << "the write blocked";
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    EXPECT_EQ(namesIn(dir.path()), QStringList{"collapsibles.ini"});
    // The readers of single values keep off it as well.
    EXPECT_FALSE(Platform::settingsFileReadable(path));
    EXPECT_TRUE(Platform::settingsFileReadable(dir.filePath("missing.ini")));
}

// A write killed half-way leaves its scratch folder beside the file; the
// next write of the same file removes it. A scratch folder whose writer is
// still at work (its lock is held) stays, and so do folders of other names.
TEST(SettingsFileWrite, TheNextWriteSweepsTheScratchFolderOfAKilledOne)
{
    QTemporaryDir dir(TestSupport::testHome() + "/scratch-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("options.ini");
    ASSERT_TRUE(Platform::writeSettingsFile(path, [](QSettings &s) { s.setValue("paths/projects", "/p"); }));
    // A child killed inside the write, after the scratch copy was made.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Platform::writeSettingsFile(path, [](QSettings &) { ::kill(::getpid(), SIGKILL); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QStringList left = namesIn(dir.path());
    left.removeAll("options.ini");
    ASSERT_EQ(left.size(), 1) << left.join(", ").toStdString();
    const QString killed = left.first();
    ASSERT_TRUE(killed.startsWith(".options.ini-") && killed.size() == 19) << killed.toStdString();
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(killed + "/settings.ini")));

    // A write at work, and folders a settings write of this file never makes.
    const QString busy = dir.filePath(".options.ini-Busy01");
    ASSERT_TRUE(QDir().mkpath(busy));
    const int lock = ::open(QFile::encodeName(busy).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const QStringList others = {".options.ini-keep", ".language.ini-AbCdEf", "options.ini-AbCdEf"};
    for (const QString &name : others)
        ASSERT_TRUE(QDir().mkpath(dir.filePath(name)));

    ASSERT_TRUE(Platform::writeSettingsFile(path, [](QSettings &s) { s.setValue("paths/series", "/s"); }));
    ::close(lock);
    QStringList expected = others;
    expected << "options.ini" << ".options.ini-Busy01";
    expected.sort();
    EXPECT_EQ(namesIn(dir.path()), expected);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("paths/projects").toString(), "/p");
    // The next write finds the lock free and sweeps that folder too.
    EXPECT_EQ(Platform::removeStaleSettingsScratch(path), 1);
    EXPECT_FALSE(QFileInfo::exists(busy));
}
