// The preset files, the header through which lupdate sees their names and
// tags, and the translations come from one table (tools/looks/presets.py):
// a file edited by hand, or a table changed without rewriting the files,
// shows here.
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
namespace preset_table_test {

TEST(PresetTable, FilesMatchTheTable)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty()) << "python3 not found on PATH";
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(VERDANE_SOURCE_DIR));
    process.start(python, {QStringLiteral(VERDANE_SOURCE_DIR "/tools/looks/make_presets.py"), QStringLiteral("--check")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString()
                                     << process.readAllStandardError().toStdString()
                                     << "\nrun: python3 tools/looks/make_presets.py --translations";
}

} // namespace preset_table_test
} // namespace
