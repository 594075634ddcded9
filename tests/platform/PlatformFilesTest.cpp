#include "tests/common/FileSizeLimit.h"
#include "platform/PlatformFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
