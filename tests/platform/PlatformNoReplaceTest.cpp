// Giving a finished file its name: a name that is taken keeps what it holds,
// by the rename with its no-replace flag and by the link that stands in for
// it on file systems without the flag.
#include "platform/PlatformFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {
namespace noreplacetest {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace noreplacetest
} // namespace

using namespace noreplacetest;

TEST(NoReplaceRename, NamesAFreeNameAndNeverReplacesATakenOne)
{
    using FRename = std::function<Platform::ENoReplace(const QString &, const QString &, QString *)>;
    struct Way {
        const char *name;
        FRename rename;
    };
    const Way ways[] = {{"rename", Platform::renameNoReplace}, {"link", Platform::linkNoReplace}};
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        QTemporaryDir dir(TestSupport::testHome() + "/noreplace-XXXXXX");
        const QString staged = dir.filePath(".staged"), target = dir.filePath("result.jpg");

        putBytes(staged, "complete");
        QString error;
        EXPECT_EQ(way.rename(staged, target, &error), Platform::ENoReplace::Renamed);
        EXPECT_EQ(contentOf(target), QByteArray("complete"));
        EXPECT_FALSE(QFile::exists(staged));

        // Taken: both files keep their bytes, and the caller learns it was a clash.
        putBytes(staged, "second");
        EXPECT_EQ(way.rename(staged, target, &error), Platform::ENoReplace::Taken);
        EXPECT_EQ(contentOf(target), QByteArray("complete"));
        EXPECT_EQ(contentOf(staged), QByteArray("second"));
        EXPECT_TRUE(error.contains(target)) << error.toStdString();

        // Any other refusal is a failure, not a clash.
        error.clear();
        EXPECT_EQ(way.rename(dir.filePath("missing"), dir.filePath("other.jpg"), &error), Platform::ENoReplace::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(dir.filePath("other.jpg")));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{".staged", "result.jpg"}));
    }
}
