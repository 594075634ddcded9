/*
 * Exercises the start-up helpers against real files, shell scripts used as child programs, and the
 * process environment, rather than against mocks. Most tests are tables: a row holds the state to
 * build and the result to expect, and SCOPED_TRACE or a streamed name tells which row failed.
 * Scratch data goes into QTemporaryDir folders, which vanish with their scope. Standard output,
 * the URL opener and environment variables belong to the whole process, so a test that changes one
 * has to put it back before the next test runs.
 */
#include "programs/StartupSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// Returns void because a failing ASSERT_TRUE leaves the function with a plain return. The scripts
// need the execute bit to run, and the link file tests use it to tell programs from other files.
void makeFile(const QString &path, const QByteArray &content, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // setPermissions replaces the whole set, so the result does not depend on the umask: owner
    // read and write, plus execute on request.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    file.setPermissions(permissions);
}

// A file that cannot be opened reads as empty, so a missing log fails the comparison with its
// expected text instead of needing a check of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LinkNameCase {
    const char *name;
    QStringList executables;
    QStringList others; // files without execute permission
    // Handed over as the caller's own program name; "" stands for a call that gives none.
    const char *ownFileName;
    const char *displayName; // "" = the two keys are left out
    // File name inside the program folder with its suffix kept: "Verdane.EXE" is displayed as
    // "Verdane", but the path must still name the real file.
    const char *application;
};

// Worked example: by name the first row sorts to Cinavo, OpenCLCheck, Verdane; the probe drops out
// and the last one left, Verdane, wins. If the caller is Cinavo itself, that name takes
// precedence. "Zunins" shows that the uninstaller pattern matches inside a name too, and
// "Verdane_uninstall" that an own name matching it is passed over in favour of Cinavo.
TEST(ProductLinkFile, NamesTheLastProgramThatIsNeitherProbeNorUninstaller)
{
    const LinkNameCase cases[] = {
        {"last in name order", {"Verdane", "OpenCLCheck", "Cinavo"}, {"notes.txt"}, "", "Verdane", "Verdane"},
        {"shared folder names itself", {"Verdane", "OpenCLCheck", "Cinavo"}, {}, "Cinavo", "Cinavo", "Cinavo"},
        {"skips in any case", {"Cinavo", "opencl_helper", "UNINS000.exe", "Zunins"}, {}, "", "Cinavo", "Cinavo"},
        {"own name skipped too", {"Cinavo", "Verdane_uninstall"}, {}, "Verdane_uninstall", "Cinavo", "Cinavo"},
        {"drops .exe", {"Verdane.EXE"}, {}, "", "Verdane", "Verdane.EXE"},
        {"only probe and uninstaller", {"OpenCLCheck.exe", "unins000.exe"}, {"Verdane.txt"}, "", "", ""},
    };
    for (const LinkNameCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program;
        QTemporaryDir home;
        for (const QString &name : c.executables)
            makeFile(program.filePath(name), "#!/bin/sh\n", true);
        for (const QString &name : c.others)
            makeFile(program.filePath(name), "text", false);
        const QString linkPath = Startup::ProductLinkFilePath(SEditionInfo::ImageEdition(), home.path());
        // A key of an earlier start must not survive the rewrite.
        QDir().mkpath(QFileInfo(linkPath).absolutePath());
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the old key is on disk before the rewrite starts.
        QSettings(linkPath, QSettings::IniFormat).setValue(QStringLiteral("Display_Name"), QStringLiteral("Old"));

        ASSERT_TRUE(Startup::writeProductLinkFile(SEditionInfo::ImageEdition(), program.path(), home.path(),
                                                  QLatin1String(c.ownFileName)));

        QSettings link(linkPath, QSettings::IniFormat);
        EXPECT_EQ(link.value(QStringLiteral("Path")).toString(), program.path());
        if (*c.displayName) {
            EXPECT_EQ(link.value(QStringLiteral("Display_Name")).toString(), QLatin1String(c.displayName));
            EXPECT_EQ(link.value(QStringLiteral("Application")).toString(),
                      program.path() + QLatin1Char('/') + QLatin1String(c.application));
        } else {
            // The seeded "Old" name makes this check meaningful: with no program to name, both
            // keys have to be absent, not merely unchanged.
            EXPECT_FALSE(link.contains(QStringLiteral("Display_Name")));
            EXPECT_FALSE(link.contains(QStringLiteral("Application")));
        }
        EXPECT_EQ(link.value(QStringLiteral("Version_Family")).toInt(), 15);
    }
}

TEST(ProductLinkFile, UnwritableFolderIsReportedAsFailure)
{
    QTemporaryDir home;
    // A plain file takes the name that the link's folder needs, so creating the folder fails
    // whatever rights the user running the test has.
    makeFile(home.filePath(QStringLiteral("ProjectData")), "a file where the folder belongs", false);
    EXPECT_FALSE(Startup::writeProductLinkFile(SEditionInfo::ImageEdition(), home.path(), home.path()));
}

struct LinkPageCase {
    const char *name;
    // An empty string differs from nullptr: the settings file then exists, with an empty address
    // in it.
    const char *address;  // nullptr = no link settings file
    int loadedBefore;     // -1 = no oem.ini
    bool opens;
    int loadedAfter;      // -1 = no oem.ini afterwards
};

TEST(LinkPage, OpensOnTheFirstTwoStartsOnly)
{
    const LinkPageCase cases[] = {
        {"first start", "https://example.com/welcome", -1, true, 1},
        {"second start", "https://example.com/welcome", 1, true, 2},
        {"third start", "https://example.com/welcome", 2, false, 3},
        {"later start", "http://example.com/", 40, false, 41},
        {"no link settings", nullptr, 1, false, 1},
        {"empty address", "", -1, false, -1},
        {"not a web address", "file:///etc/passwd", -1, false, 1},
        {"no host", "https://", 1, false, 2},
    };
    for (const LinkPageCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString linkSettings = dir.filePath(QStringLiteral("link_verdane.ini"));
        const QString oem = dir.filePath(QStringLiteral("oem.ini"));
        if (c.address)
            QSettings(linkSettings, QSettings::IniFormat).setValue(QStringLiteral("openbrowserpage"), QString::fromLatin1(c.address));
        if (c.loadedBefore >= 0)
            QSettings(oem, QSettings::IniFormat).setValue(QStringLiteral("loaded"), c.loadedBefore);

        QList<QUrl> opened;
        // Stands in for the browser and records the address. The lambda refers to the local list,
        // so it must be taken out again before that list goes out of scope at the end of the row.
        Startup::SetUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const bool result = Startup::showLinkPage(linkSettings, oem);
        Startup::SetUrlOpener({});

        EXPECT_EQ(result, c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(opened.first(), QUrl(QString::fromLatin1(c.address)));
        }
        if (c.loadedAfter < 0) {
            EXPECT_FALSE(QFile::exists(oem));
        } else {
            EXPECT_EQ(QSettings(oem, QSettings::IniFormat).value(QStringLiteral("loaded")).toInt(), c.loadedAfter);
        }
    }
}

TEST(StartupLog, TakesStandardOutputUntilClosedAndStartsEmptyEachTime)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Verdane 1")) + QLatin1Char('/');
    const QString log = folder + QStringLiteral("startup.log");

    ASSERT_TRUE(Startup::openStartupLog(folder)); // creates the folder
    std::printf("first run\n");
    Startup::closeStartupLog();
    // Read only after the log is closed, since printf text may sit in the stdio buffer until then.
    EXPECT_EQ(readFile(log), QByteArray("first run\n"));

    ASSERT_TRUE(Startup::openStartupLog(folder));
    // One line goes through stdio and one through the C++ stream, to show that both end up in the
    // same file and in the order written. The missing "first run" shows that reopening empties the
    // log.
    std::printf("from stdio\n");
    std::cout << "from the stream" << std::endl;
    Startup::closeStartupLog();
    std::printf("back on the console\n");
    // Pushes the line out before the log is read; if standard output still led to the log, the
    // line would be there and the comparison would fail.
    std::fflush(stdout);
    EXPECT_EQ(readFile(log), QByteArray("from stdio\nfrom the stream\n"));
}

TEST(OpenCLProbe, ExitCodeOrMinusOneWhenTheProgramFails)
{
    QTemporaryDir dir;
    const QString exits3 = dir.filePath(QStringLiteral("exits3"));
    const QString hangs = dir.filePath(QStringLiteral("hangs"));
    const QString crashes = dir.filePath(QStringLiteral("crashes"));
    makeFile(exits3, "#!/bin/sh\nexit 3\n", true);
    // With exec, sleep takes over the shell's process, so stopping that process ends the sleep as
    // well and leaves no child behind.
    makeFile(hangs, "#!/bin/sh\nexec sleep 30\n", true);
    // The shell sends the signal to itself, so the program ends by a crash and has no exit code of
    // its own.
    makeFile(crashes, "#!/bin/sh\nkill -SEGV $$\n", true);

    EXPECT_EQ(Startup::RunOpenCLCheck(exits3, 10000), 3);
    EXPECT_EQ(Startup::RunOpenCLCheck(dir.filePath(QStringLiteral("missing")), 10000), -1);
    EXPECT_EQ(Startup::RunOpenCLCheck(crashes, 10000), -1);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Startup::RunOpenCLCheck(hangs, 300), -1);
    // The limit lies far above the 300 ms allowed, to tolerate a busy machine, and far below the
    // 30 s sleep, so it passes only if the program was not waited for.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(OpenCLProbe, RunsBesideTheStartAndItsLinesComeWhereItsOutcomeIsTaken)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString probe = dir.filePath(QStringLiteral("probe"));
    // The marker is touched after both echo lines, so once it exists the probe has already written
    // its output. The line on standard error is there to show that it stays out of the log.
    makeFile(probe, QByteArray("#!/bin/sh\necho device: test\necho warning >&2\ntouch '") + QFile::encodeName(marker)
                        + "'\nexit 0\n",
             true);
    const QString folder = dir.filePath(QStringLiteral("Verdane 1")) + QLatin1Char('/');

    // The probe is created before the log is opened, yet its output has to appear in the log,
    // after the step printed in between.
    Startup::COpenCLCheck check(probe);
    ASSERT_TRUE(Startup::openStartupLog(folder));
    std::printf("step before the probe\n");
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(marker) && timer.elapsed() < 10000)
        QThread::msleep(5);
    // Sampled before Finish, which waits for the program and would make the marker exist in any
    // case.
    const bool ranBeforeAsked = QFileInfo::exists(marker);
    const int outcome = check.Finish(10000);
    std::printf("OpenCLCheck = %d\n", outcome);
    Startup::closeStartupLog();

    EXPECT_TRUE(ranBeforeAsked) << "the program runs before its outcome is asked for";
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(check.Finish(10), 0) << "a second call gives the same outcome";
    // "device: test" stands after the earlier step and before the outcome line: the probe's output
    // is held back until Finish and written there.
    EXPECT_EQ(readFile(folder + QStringLiteral("startup.log")),
              QByteArray("step before the probe\ndevice: test\nOpenCLCheck = 0\n"));

    // A program that never ends is stopped when its time is up.
    const QString hangs = dir.filePath(QStringLiteral("hangs"));
    makeFile(hangs, "#!/bin/sh\nexec sleep 30\n", true);
    Startup::COpenCLCheck hanging(hangs);
    timer.restart();
    EXPECT_EQ(hanging.Finish(300), -1);
    EXPECT_LT(timer.elapsed(), 5000);
}

// The start-up runs event passes while the probe works (the splash screen's
// message, the main window's construction): a probe that has ended by then
// still gives its own exit code, at once or a little later.
TEST(OpenCLProbe, AProbeThatEndedDuringEventPassesGivesItsExitCode)
{
    QTemporaryDir dir;
    // Exit codes 0 and 1 are each tried with a probe that ends at once and with one that ends
    // about 20 ms later, during the event passes.
    const struct {
        const char *script;
        int code;
    } cases[] = {
        {"#!/bin/sh\nexit 0\n", 0},
        {"#!/bin/sh\nexit 1\n", 1},
        {"#!/bin/sh\nsleep 0.02\nexit 0\n", 0},
        {"#!/bin/sh\nsleep 0.02\nexit 1\n", 1},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        // All rows share one folder, so the counter gives each script a file of its own.
        const QString probe = dir.filePath(QStringLiteral("probe%1").arg(n++));
        makeFile(probe, c.script, true);
        Startup::COpenCLCheck check(probe);
        QElapsedTimer timer;
        timer.start();
        // 300 ms of event passes outlast even the 20 ms scripts, so the end of the process has
        // normally been seen by the event loop before Finish asks for it.
        while (timer.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        testing::internal::CaptureStdout();
        const int outcome = check.Finish(10000);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(outcome, c.code);
        // Guards against an ended probe being taken for one that never started; the captured text
        // is printed if the message turns up.
        EXPECT_EQ(out.find("could not be started"), std::string::npos) << out;
    }
}

TEST(InstallerCall, MapsOnlyTheThreeLanguageArguments)
{
    EXPECT_EQ(Startup::InstallerLocale(QStringLiteral("-Lang_DE")), QStringLiteral("de_DE"));
    EXPECT_EQ(Startup::InstallerLocale(QStringLiteral("-Lang_EN")), QStringLiteral("en_GB"));
    EXPECT_EQ(Startup::InstallerLocale(QStringLiteral("-Lang_FR")), QStringLiteral("fr_FR"));
    // The match is exact, so another letter case gives an empty string, just as an empty argument
    // does.
    EXPECT_EQ(Startup::InstallerLocale(QStringLiteral("-lang_de")), QString());
    EXPECT_EQ(Startup::InstallerLocale(QString()), QString());
}

} // namespace

namespace {

// An empty result means that there is nothing to set. An existing value is kept and extended after
// a colon, unless it already names the heap setting: then the caller's 0 is respected.
TEST(HeapPages, TunablesAddTheHeapSettingOnlyWhereLargePagesComeOnRequest)
{
    // The kernel lists all modes and puts the active one in brackets; only an active madvise leads
    // to the setting.
    const QByteArray madvise("always [madvise] never\n");
    const struct {
        const char *name;
        const char *current;
        QByteArray thp;
        QByteArray expected;
    } cases[] = {
        {"not set", nullptr, madvise, "glibc.malloc.hugetlb=1"},
        {"empty", "", madvise, "glibc.malloc.hugetlb=1"},
        {"other settings stay", "glibc.malloc.check=0", madvise, "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
        {"the caller's choice stands", "glibc.malloc.hugetlb=0", madvise, ""},
        {"large pages always", nullptr, "[always] madvise never\n", ""},
        {"large pages never", nullptr, "always madvise [never]\n", ""},
        {"no such file", nullptr, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Startup::HeapTunables(c.current, c.thp), c.expected) << c.name;
    }
}

TEST(HeapPages, TheRestartedProgramPutsBackTheFirstEnvironmentAndStartTime)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator: no restart";
#endif
    const QByteArray saved = qgetenv("GLIBC_TUNABLES");
    // Kept apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    const bool wasSet = qEnvironmentVariableIsSet("GLIBC_TUNABLES");
    char program[] = "program";
    char *argv[] = {program, nullptr};
    // The marker holds the start time, a flag for "was set" and the old value, separated by
    // semicolons. "1234;1;" restores an empty variable, while "1234;0;" removes it. A time of
    // 999999 lies after the current 5000 and is ignored, though the variable is still restored;
    // "x" cannot be read, so the time stays 5000 and the variable is removed.
    const struct {
        const char *name;
        const char *marker;
        const char *expected; // nullptr: not set
        double stamp;
    } cases[] = {
        {"was set", "1234;1;glibc.malloc.check=0", "glibc.malloc.check=0", 1234.0},
        {"was set empty", "1234;1;", "", 1234.0},
        {"was not set", "1234;0;", nullptr, 1234.0},
        {"a later stamp is no start", "999999;0;", nullptr, 5000.0},
        {"damaged", "x", nullptr, 5000.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Recreates what a restarted program finds: the heap setting in place and the marker
        // beside it. The marker is also what keeps the call below from replacing the test process.
        qputenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1");
        qputenv("VERDANE_RESTARTED_FOR_HEAP_PAGES", c.marker);
        double stamp = 5000.0;
        Startup::UseLargeHeapPages(argv, stamp); // restarted: never execs again
        // The marker must be gone afterwards, or programs started from here would inherit it and
        // take themselves for restarted ones.
        EXPECT_FALSE(qEnvironmentVariableIsSet("VERDANE_RESTARTED_FOR_HEAP_PAGES"));
        EXPECT_EQ(qEnvironmentVariableIsSet("GLIBC_TUNABLES"), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(qgetenv("GLIBC_TUNABLES"), QByteArray(c.expected));
        }
        EXPECT_EQ(stamp, c.stamp);
    }
    if (wasSet)
        qputenv("GLIBC_TUNABLES", saved);
    else
        qunsetenv("GLIBC_TUNABLES");
}

// Names are resolved against the given folder and cleaned: "../x/./b.jpg" from /start/here becomes
// /start/x/b.jpg. Arguments are joined by single blanks without quotes, so a blank inside a name
// looks the same as a separator.
TEST(CommandLine, RelativeNamesMeanTheStartFolderAndSwitchesStay)
{
    const struct {
        const char *name;
        std::vector<const char *> arguments;
        const char *joined;
    } cases[] = {
        {"none", {}, ""},
        {"relative", {"a.tif"}, "/start/here/a.tif"},
        {"up and down", {"../x/./b.jpg"}, "/start/x/b.jpg"},
        {"absolute stays", {"/pictures/c.tif"}, "/pictures/c.tif"},
        {"switch stays", {"-rawdevelopment", "d.dng"}, "-rawdevelopment /start/here/d.dng"},
        {"blank inside a name", {"e f.tif", "g.tif"}, "/start/here/e f.tif /start/here/g.tif"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first entry is the program's own name, which the result leaves out, so the row
        // without arguments gives an empty string. The casts only satisfy the argv type; string
        // literals must not be written to.
        std::vector<char *> argv = {const_cast<char *>("Verdane")};
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        EXPECT_EQ(Startup::JoinArgumentsFrom(int(argv.size()), argv.data(), QStringLiteral("/start/here")),
                  QLatin1String(c.joined));
    }
}

} // namespace
