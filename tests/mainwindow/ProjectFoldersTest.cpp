// Folder trees and the atomic writer on their own.
#include "mainwindow/CProjectFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

void put(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(ProjectFolders, CopyDirCopiesTreesAndCountsFailures)
{
    QTemporaryDir dir;
    const QString src = dir.path() + QStringLiteral("/src");
    put(src + QStringLiteral("/a.txt"), "a");
    put(src + QStringLiteral("/.hidden"), "h");
    put(src + QStringLiteral("/sub/deep/b.txt"), "b");

    // A missing source fails and creates nothing.
    EXPECT_FALSE(ProjectFolders::CopyDir(dir.path() + QStringLiteral("/none"), dir.path() + QStringLiteral("/x"), true));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/x")));

    // A missing destination is created with its parents.
    const QString dst = dir.path() + QStringLiteral("/new/dst");
    EXPECT_TRUE(ProjectFolders::CopyDir(src, dst, false));
    EXPECT_EQ(get(dst + QStringLiteral("/a.txt")), "a");
    EXPECT_EQ(get(dst + QStringLiteral("/.hidden")), "h");
    EXPECT_EQ(get(dst + QStringLiteral("/sub/deep/b.txt")), "b");

    // Without overwrite an existing file fails, the others are copied.
    put(src + QStringLiteral("/a.txt"), "a2");
    put(src + QStringLiteral("/c.txt"), "c");
    EXPECT_FALSE(ProjectFolders::CopyDir(src, dst, false));
    EXPECT_EQ(get(dst + QStringLiteral("/a.txt")), "a");
    EXPECT_EQ(get(dst + QStringLiteral("/c.txt")), "c");
    EXPECT_TRUE(ProjectFolders::CopyDir(src, dst, true));
    EXPECT_EQ(get(dst + QStringLiteral("/a.txt")), "a2");
}

// A link anywhere in a tree is neither followed nor copied, and the copy
// reports the failure; the regular files beside it are still copied.
TEST(ProjectFolders, CopyDirFollowsNoLink)
{
    QTemporaryDir dir;
    const QString secret = dir.path() + QStringLiteral("/outside");
    put(secret + QStringLiteral("/secret.txt"), "secret");
    const struct {
        const char *what;
        const char *link; // below the source; empty: the source itself
        const char *target;
    } cases[] = {
        {"linked source", "", "/outside"},
        {"linked file", "/link.txt", "/outside/secret.txt"},
        {"linked folder", "/sub/link", "/outside"},
        {"linked deep file", "/sub/deep/link.txt", "/outside/secret.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString src = dir.path() + QStringLiteral("/src");
        const QString dst = dir.path() + QStringLiteral("/dst");
        ProjectFolders::RemoveDir(src);
        QFile::remove(src);
        ProjectFolders::RemoveDir(dst);
        if (*c.link) {
            put(src + QStringLiteral("/a.txt"), "a");
            put(src + QStringLiteral("/sub/deep/b.txt"), "b");
        }
        ASSERT_TRUE(QFile::link(dir.path() + QLatin1String(c.target), src + QLatin1String(c.link)));
        EXPECT_FALSE(ProjectFolders::CopyDir(src, dst, true));
        QStringList copied;
        QDirIterator it(dst, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!it.fileInfo().isDir())
                copied << QDir(dst).relativeFilePath(path);
        }
        copied.sort();
        EXPECT_EQ(copied.join(QLatin1Char(' ')).toStdString(), *c.link ? "a.txt sub/deep/b.txt" : "");
    }
    EXPECT_EQ(get(secret + QStringLiteral("/secret.txt")), "secret");

    // A pipe is not read (that would wait for a writer for ever).
    const QString src = dir.path() + QStringLiteral("/piped");
    put(src + QStringLiteral("/a.txt"), "a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(src + QStringLiteral("/fifo")).constData(), 0600), 0);
    EXPECT_FALSE(ProjectFolders::CopyDir(src, dir.path() + QStringLiteral("/pipedCopy"), true));
    EXPECT_EQ(get(dir.path() + QStringLiteral("/pipedCopy/a.txt")), "a");
}

// A data folder holding a sparse file that claims more than the disk has
// free (a terabyte, copied dense, filled the disk): that copy is refused
// before a byte of it is written, the line names the file, and the file
// beside it is still copied.
TEST(ProjectFolders, CopyDirRefusesAFileThatCannotFit)
{
    QTemporaryDir dir;
    const QString src = dir.path() + QStringLiteral("/src");
    const QString dst = dir.path() + QStringLiteral("/dst");
    put(src + QStringLiteral("/a.txt"), "a");
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(QFile::encodeName(dir.path()).constData(), &volume), 0);
    const QString huge = src + QStringLiteral("/huge.raw");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!f.resize(qint64(volume.f_bavail) * qint64(volume.f_frsize) + (qint64(1) << 30)))
            GTEST_SKIP() << "the file system makes no sparse file that large";
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(huge).constData(), &st), 0);
    if (qint64(st.st_blocks) * 512 > (qint64(1) << 20))
        GTEST_SKIP() << "the file system wrote the file dense";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ProjectFolders::CopyDir(src, dst, true));
    const QString out = QString::fromLocal8Bit(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("/huge.raw")));
    EXPECT_EQ(get(dst + QStringLiteral("/a.txt")), "a");
    EXPECT_TRUE(out.contains(QStringLiteral("ProjectFolders::CopyDir() -> ") + huge + QStringLiteral(": "))) << out.toStdString();
}

// A save never takes a link's target into the project: a linked data folder
// or a linked sub-folder that would be carried over fails the write, and the
// old project stays.
TEST(ProjectFolders, WriterRefusesLinkedDataFolders)
{
    QTemporaryDir dir;
    const QString outside = dir.path() + QStringLiteral("/outside");
    put(outside + QStringLiteral("/part/secret.txt"), "secret");
    const QString file = dir.path() + QStringLiteral("/p.verdaneProject");
    const QString data = dir.path() + QStringLiteral("/p.verdanedata");
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "data folder linked" : "sub-folder linked");
        ProjectFolders::RemoveDir(data);
        QFile::remove(data);
        put(file, "old");
        if (wholeFolder) {
            ASSERT_TRUE(QFile::link(outside, data));
        } else {
            put(data + QStringLiteral("/own/x.txt"), "x");
            ASSERT_TRUE(QFile::link(outside + QStringLiteral("/part"), data + QStringLiteral("/part")));
        }
        ProjectFolders::CAtomicProjectWriter writer(file, data);
        ASSERT_TRUE(writer.Begin());
        put(writer.StagingFile(), "new");
        writer.CarryOverSubfolders(nullptr);
        EXPECT_TRUE(writer.Failed());
        EXPECT_FALSE(writer.Commit());
        EXPECT_EQ(get(file), "old");
        EXPECT_EQ(QFileInfo(data).isSymLink(), wholeFolder);
    }
    EXPECT_EQ(get(outside + QStringLiteral("/part/secret.txt")), "secret");
}

TEST(ProjectFolders, RemovingTreesAndFiles)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/root");
    put(root + QStringLiteral("/f.txt"), "f");
    put(root + QStringLiteral("/.g"), "g");
    put(root + QStringLiteral("/sub/h.txt"), "h");

    EXPECT_TRUE(ProjectFolders::RemoveAllFilesInDir(root));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/f.txt")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/.g")));
    EXPECT_EQ(get(root + QStringLiteral("/sub/h.txt")), "h");
    EXPECT_TRUE(ProjectFolders::RemoveAllFilesInDir(dir.path() + QStringLiteral("/none")));

    EXPECT_TRUE(ProjectFolders::RemoveDir(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(ProjectFolders::RemoveDir(dir.path() + QStringLiteral("/none")));
    // A file is no folder to remove.
    put(dir.path() + QStringLiteral("/plain"), "p");
    EXPECT_FALSE(ProjectFolders::RemoveDir(dir.path() + QStringLiteral("/plain")));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/plain")));
}

TEST(ProjectFolders, NamesOfDataFoldersAndRestorePoints)
{
    EXPECT_EQ(ProjectFolders::DataFolderOf(QStringLiteral("/a.b/c.d/name.verdaneProject"), QStringLiteral(".verdanedata")),
              QStringLiteral("/a.b/c.d/name.verdanedata"));
    EXPECT_EQ(ProjectFolders::DataFolderOf(QStringLiteral("/x/noext"), QStringLiteral(".verdanedata")),
              QStringLiteral("/x/noext.verdanedata"));
    const struct {
        const char *name;
        int number;
    } cases[] = {{"temp0", 0}, {"temp12", 12}, {"temp", -1}, {"temp1x", -1}, {"mytemp1", -1}, {"temperature", -1},
                 {"Temp1", -1}, {"temp99999999999", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(ProjectFolders::RestorePointNumber(QLatin1String(c.name)), c.number) << c.name;
}

TEST(ProjectFolders, WriterAloneReplacesAFileWhole)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/settings.ini");
    put(file, "old");
    {
        ProjectFolders::CAtomicProjectWriter writer(file, QString());
        ASSERT_TRUE(writer.Begin());
        put(writer.StagingFile(), "new");
        writer.Fail(QStringLiteral("stop"));
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_EQ(get(file), "old");
    {
        ProjectFolders::CAtomicProjectWriter writer(file, QString());
        ASSERT_TRUE(writer.Begin());
        put(writer.StagingFile(), "new");
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(get(file), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A document's permissions, not the private ones of a temporary file.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ReadOther);
}

// The program stops inside a save: no destructor runs (the writer is left
// undestroyed on purpose) and the stop comes out of the rename seam at the
// given step, or before the commit while the staging is being written.
struct SStop {
};

void interruptedSave(const QString &file, const QString &data, const char *stopAt)
{
    auto *writer = new ProjectFolders::CAtomicProjectWriter(file, data); // never deleted: a crash
    ASSERT_TRUE(writer->Begin());
    put(writer->StagingFile(), "new file");
    put(writer->StagingFolder() + QStringLiteral("/side.dat"), "new data");
    if (!stopAt)
        return;
    ProjectFolders::SetRenameProbe([stopAt](const char *step) {
        if (qstrcmp(step, stopAt) == 0)
            throw SStop{};
        return true;
    });
    EXPECT_THROW(writer->Commit(), SStop);
    ProjectFolders::SetRenameProbe({});
}

// What the settings library leaves beside a staging file when the program is
// killed while it writes: a lock file whose owner no longer runs. It is made
// the library's way and then given the number of a process that has ended.
void plantStaleLock(const QString &path)
{
    QProcess ended;
    ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QByteArray content;
    {
        QLockFile lock(path + QStringLiteral(".model"));
        ASSERT_TRUE(lock.tryLock(0));
        content = get(path + QStringLiteral(".model"));
    }
    ASSERT_TRUE(content.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    put(path, QByteArray::number(pid) + content.mid(content.indexOf('\n')));
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.staging-*"), QStringLiteral("*.old-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

TEST(ProjectFolders, AnInterruptedSaveIsCleanedUpAndSetAsideDataComesBack)
{
    struct SCase {
        const char *stopAt;     // null: while the staging was written
        const char *dataAfter;  // what the data folder holds after the clean-up
    };
    const SCase cases[] = {
        {nullptr, "old data"},
        {"folder-aside", "old data"},
        {"folder-in", "old data"}, // the data folder was missing: restored
        {"file-in", "old data"},   // new data beside the old file: the old come back
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.stopAt ? c.stopAt : "writing");
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/p.verdaneProject");
        const QString data = dir.path() + QStringLiteral("/p.verdanedata");
        put(file, "old file");
        put(data + QStringLiteral("/side.dat"), "old data");
        // Entries of the user's that only look similar stay.
        const QStringList own = {QStringLiteral("p.verdanedata.old"), QStringLiteral("p.verdanedata.old-1234567"),
                                 QStringLiteral("q.verdanedata.old-abc123"), QStringLiteral("p.verdaneProject.staging")};
        for (const QString &name : own)
            put(dir.path() + QLatin1Char('/') + name + QStringLiteral("/x"), "mine");
        interruptedSave(file, data, c.stopAt);
        // The staging file's lock of the killed save goes; the lock of a save
        // that another running instance is making stays.
        const QString staleLock = dir.path() + QStringLiteral("/p.verdaneProject.staging-Ab12Cd.lock");
        plantStaleLock(staleLock);
        const QString heldName = QStringLiteral("p.verdaneProject.staging-Other1.lock");
        QLockFile held(dir.path() + QLatin1Char('/') + heldName);
        ASSERT_TRUE(held.tryLock(0));
        EXPECT_FALSE(leftovers(dir.path()).isEmpty());
        if (c.stopAt && qstrcmp(c.stopAt, "folder-in") == 0) {
            EXPECT_FALSE(QFileInfo::exists(data)) << "the stop fell between the renames";
        }

        EXPECT_TRUE(ProjectFolders::CleanUpInterruptedSave(file, data));
        EXPECT_EQ(get(file), "old file");
        EXPECT_EQ(get(data + QStringLiteral("/side.dat")), c.dataAfter);
        EXPECT_FALSE(QFileInfo::exists(staleLock));
        QStringList expected = own;
        expected << QStringLiteral("p.verdanedata") << QStringLiteral("p.verdaneProject") << heldName;
        QStringList found = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        expected.sort();
        found.sort();
        EXPECT_EQ(found, expected);
        // Nothing more to do the next time.
        EXPECT_TRUE(ProjectFolders::CleanUpInterruptedSave(file, data));
        EXPECT_EQ(get(data + QStringLiteral("/side.dat")), c.dataAfter);
    }
}

TEST(ProjectFolders, SetAsideDataStaysWhileItCannotBeRestored)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/p.verdaneProject");
    const QString data = dir.path() + QStringLiteral("/p.verdanedata");
    put(file, "old file");
    put(data + QStringLiteral("/side.dat"), "old data");
    interruptedSave(file, data, "folder-in");
    // Something that is no folder stands where the data folder belongs.
    put(data + QStringLiteral("x"), "");
    ASSERT_TRUE(QFile::rename(data + QStringLiteral("x"), data));
    ASSERT_TRUE(QFileInfo(data).isFile());
    EXPECT_FALSE(ProjectFolders::CleanUpInterruptedSave(file, data));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("p.verdanedata.old-*")}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(get(dir.path() + QLatin1Char('/') + aside.first() + QStringLiteral("/side.dat")), "old data");
}

} // namespace
