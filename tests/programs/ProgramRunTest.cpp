// Runs the built programs as child processes, each under its own private
// home folder on the offscreen platform.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kVerdane = QStringLiteral(VERDANE_PROGRAM);
const QString kCinavo = QStringLiteral(CINAVO_PROGRAM);

class ProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_homePath = m_home.path();
    }

    QString home() const { return m_homePath; }

    QProcessEnvironment environment(int quitAfterMs = 0) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString dir = home() + QLatin1Char('/') + QLatin1String(var);
            QDir().mkpath(dir);
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QLatin1String(var), dir);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("VERDANE_OPENCL_ALLOW_CPU")); // the processor path keeps the start short
        env.remove(QStringLiteral("VERDANE_QUIT_AFTER_MS"));
        env.remove(QStringLiteral("VERDANE_QUIT_AFTER_MESSAGE"));
        if (quitAfterMs > 0)
            env.insert(QStringLiteral("VERDANE_QUIT_AFTER_MS"), QString::number(quitAfterMs));
        return env;
    }

    void start(QProcess &process, const QString &program, const QStringList &arguments, int quitAfterMs = 0) const
    {
        process.setProcessEnvironment(environment(quitAfterMs));
        process.setWorkingDirectory(home());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000)) << qPrintable(process.errorString());
    }

    // Runs to the end; the exit code, or -1 after a crash or a time-out.
    int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr, int quitAfterMs = 0,
            int timeoutMs = 30000) const
    {
        QProcess process;
        start(process, program, arguments, quitAfterMs);
        const bool finished = process.waitForFinished(timeoutMs);
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        if (output)
            *output = process.readAllStandardOutput();
        return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
    QString m_homePath;
};

struct InstallerCase {
    const char *name;
    bool video;
    QStringList arguments;
    const char *locale; // "" = no language.ini
};

TEST_F(ProgramRun, InstallerCallStoresOnlyTheLanguageAndEnds)
{
    const InstallerCase cases[] = {
        {"english", false, {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_EN")}, "en_GB"},
        {"german", false, {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DE")}, "de_DE"},
        {"no language", false, {QStringLiteral("-InitializeAndExit")}, ""},
        {"other language", false, {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_IT")}, ""},
        {"video edition", true, {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")}, "fr_FR"},
    };
    int index = 0;
    for (const InstallerCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_homePath = m_home.path() + QStringLiteral("/case%1").arg(index++);
        ASSERT_TRUE(QDir().mkpath(m_homePath));
        const QString folder = home() + (c.video ? QStringLiteral("/Cinavo 1/") : QStringLiteral("/Verdane 1/"));

        EXPECT_EQ(run(c.video ? kCinavo : kVerdane, c.arguments), 0);

        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("startup.log")));
        const QString languageFile = folder + QStringLiteral("language.ini");
        if (*c.locale) {
            EXPECT_EQ(QSettings(languageFile, QSettings::IniFormat).value(QStringLiteral("locale")).toString(),
                      QLatin1String(c.locale));
        } else {
            EXPECT_FALSE(QFile::exists(languageFile));
        }
        // The link file for sibling applications is written all the same.
        const QString linkFile = home() + (c.video ? QStringLiteral("/ProjectData/Cinavo 1.ini")
                                                   : QStringLiteral("/ProjectData/Verdane 1.ini"));
        QSettings link(linkFile, QSettings::IniFormat);
        EXPECT_EQ(link.value(QStringLiteral("Version_Family")).toInt(), c.video ? 17 : 15);
        EXPECT_EQ(link.value(QStringLiteral("Version_Minor")).toInt(), c.video ? 14 : 12);
        // Both editions share the program folder; each names itself.
        EXPECT_EQ(link.value(QStringLiteral("Display_Name")).toString(),
                  c.video ? QStringLiteral("Cinavo") : QStringLiteral("Verdane"));
    }
}

TEST_F(ProgramRun, FullStartLogsAndEndsCleanlyWhenAskedToQuit)
{
    QByteArray output;
    // "-InitializeAndExit" after the first argument is an ordinary argument.
    const int code = run(kVerdane, {QStringLiteral("a.jpg"), QStringLiteral("-InitializeAndExit")}, &output, 3000, 60000);
    ASSERT_EQ(code, 0) << output.constData();

    const QByteArray log = readFile(home() + QStringLiteral("/Verdane 1/startup.log"));
    EXPECT_TRUE(log.startsWith("Programm-ID: VERDANE_1_2_")) << log.constData();
    EXPECT_TRUE(log.contains("\nProgramm-Version: 1.12.3607\n"));
    EXPECT_TRUE(log.contains("\nsiErrorFlag: "));
    EXPECT_TRUE(log.contains("\nArgc: 3 Argv: a.jpg -InitializeAndExit\n"));
    EXPECT_TRUE(log.contains("HDRMainWindow::HDRMainWindow()"));
    EXPECT_TRUE(log.endsWith("Starting...\n")) << log.right(200).constData();
    // The start-up time goes to the console after the log is closed.
    EXPECT_FALSE(log.contains("Startup-Time: "));
    EXPECT_TRUE(output.contains("Startup-Time: "));

    const QString programFolder = QFileInfo(kVerdane).absolutePath();
    QSettings link(home() + QStringLiteral("/ProjectData/Verdane 1.ini"), QSettings::IniFormat);
    EXPECT_EQ(link.value(QStringLiteral("Path")).toString(), programFolder);
    EXPECT_EQ(link.value(QStringLiteral("Display_Name")).toString(), QStringLiteral("Verdane"));
    EXPECT_EQ(link.value(QStringLiteral("Application")).toString(), programFolder + QStringLiteral("/Verdane"));
    EXPECT_EQ(link.value(QStringLiteral("Version_Version")).toInt(), 2);
    EXPECT_EQ(link.value(QStringLiteral("Version_Major")).toInt(), 1);
    EXPECT_EQ(link.value(QStringLiteral("Version_Build")).toInt(), 3607);
}

// A FIFO at a settings file's name (after a first start wrote the files)
// would block the next start for ever inside the settings library, with no
// window and no log line; a file cut short inside a section header would be
// written over with the defaults, no copy kept. The start sets either aside
// as ".damaged", names it, and shows its main window with the defaults.
TEST_F(ProgramRun, AFifoOrADamagedSettingsFileIsSetAsideAndTheStartGoesOn)
{
    const struct {
        const char *name;
        bool fifo; // else: the first start's file cut inside a section header
    } cases[] = {{"options.ini", true},
                 {"collapsibles.ini", true},
                 {"language.ini", true},
                 {"options.ini", false},
                 {"window.ini", false}};
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fifo ? " FIFO" : " cut"));
        m_homePath = m_home.path() + QStringLiteral("/case%1").arg(index++);
        ASSERT_TRUE(QDir().mkpath(m_homePath));
        QByteArray output;
        ASSERT_EQ(run(kVerdane, {}, &output, 3000, 60000), 0) << output.constData();
        const QString path = home() + QStringLiteral("/Verdane 1/") + QLatin1String(c.name);
        QByteArray cut;
        if (c.fifo) {
            QFile::remove(path);
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            const QByteArray written = readFile(path);
            const qsizetype second = written.indexOf("\n[");
            ASSERT_GT(second, 0) << written.constData();
            cut = written.left(second + 5);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(cut);
        }

        const int code = run(kVerdane, {}, &output, 4000, 60000);
        if (code == -1 && c.fifo) {
            // Blocked: let the blocked open through so that the child ends.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        ASSERT_EQ(code, 0) << "the start did not end: " << output.right(400).constData();
        EXPECT_TRUE(output.contains("Main window shown\n")) << output.right(400).constData();
        const QByteArray log = readFile(home() + QStringLiteral("/Verdane 1/startup.log"));
        const QByteArray line = "Settings file " + QFile::encodeName(path)
                                + (c.fifo ? " is a FIFO" : " is damaged (it cannot be parsed)") + ": set aside as "
                                + QFile::encodeName(path) + ".damaged, the defaults apply\n";
        EXPECT_TRUE(log.contains(line)) << log.left(1200).constData();
        const QString aside = path + QStringLiteral(".damaged");
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &st), 0);
        if (c.fifo) {
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        } else {
            EXPECT_EQ(readFile(aside), cut);
        }
        // Whatever stands at the name now is a file the program wrote.
        EXPECT_TRUE(::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode));
    }
}

// The program makes its own folder the current one before the window reads
// the command line: a picture named relative to the folder the program was
// started from must load all the same.
TEST_F(ProgramRun, PictureNamedRelativeToTheStartFolderLoads)
{
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/pictures")));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    ASSERT_TRUE(picture.save(home() + QStringLiteral("/pictures/start.png")));
    const QString logPath = home() + QStringLiteral("/Verdane 1/startup.log");

    QProcess program;
    start(program, kVerdane, {QStringLiteral("pictures/../pictures/start.png")});
    // A failed load waits in the progress window for "continue" and the
    // start never reaches its end.
    QByteArray log;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && program.state() == QProcess::Running;
         QThread::msleep(50)) {
        log = readFile(logPath);
        if (log.endsWith("Starting...\n"))
            break;
    }
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(log.endsWith("Starting...\n")) << log.right(400).constData();
    const QByteArray absolute = QFile::encodeName(QDir(home()).canonicalPath() + QStringLiteral("/pictures/start.png"));
    EXPECT_TRUE(log.contains("\nCommand Line Load:" + absolute + "\n")) << log.constData();
    EXPECT_TRUE(log.contains(" Load: " + absolute + "\n")) << log.constData();
    EXPECT_FALSE(log.contains("Datei ist kein Bild"));
}

TEST_F(ProgramRun, SecondStartHandsOverItsCommandLineAndLeavesTheLogAlone)
{
    const QString logPath = home() + QStringLiteral("/Verdane 1/startup.log");
    // The handed-over names are no images: their error log would wait for a
    // click on "continue" in the progress window, which no one gives here.
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Verdane 1")));
    {
        QSettings options(home() + QStringLiteral("/Verdane 1/options.ini"), QSettings::IniFormat);
        options.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), 0);
    }
    // The first instance ends once it has handled the hand-over; the long
    // fixed quit only keeps a failed hand-over from leaving it running.
    QProcess first;
    QProcessEnvironment firstEnvironment = environment(120000);
    firstEnvironment.insert(QStringLiteral("VERDANE_QUIT_AFTER_MESSAGE"), QStringLiteral("1"));
    first.setProcessEnvironment(firstEnvironment);
    first.setWorkingDirectory(home());
    first.start(kVerdane, {});
    ASSERT_TRUE(first.waitForStarted(10000)) << qPrintable(first.errorString());

    // The log is complete once the event loop is about to run.
    QByteArray logBefore;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired(); QThread::msleep(50)) {
        logBefore = readFile(logPath);
        if (logBefore.endsWith("Starting...\n"))
            break;
    }
    ASSERT_TRUE(logBefore.endsWith("Starting...\n")) << logBefore.constData();

    QByteArray secondOutput;
    EXPECT_EQ(run(kVerdane, {QStringLiteral("one.jpg"), QStringLiteral("two.jpg")}, &secondOutput), 0)
        << secondOutput.constData();
    EXPECT_TRUE(secondOutput.contains("Application already running: terminating\n"));
    // Relative names mean the folder the second start ran in, not the
    // running instance's current folder.
    const QString folder = QDir(home()).canonicalPath();
    const QByteArray handedOver = QFile::encodeName(folder + QStringLiteral("/one.jpg ") + folder + QStringLiteral("/two.jpg"));
    EXPECT_TRUE(secondOutput.contains("SendMessage: " + handedOver + "\n")) << secondOutput.constData();
    EXPECT_EQ(readFile(logPath), logBefore);

    ASSERT_TRUE(first.waitForFinished(150000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(first.readAllStandardOutput().contains("Message received: " + handedOver));
}

// The program restarts itself once so that its heap lies on large pages (the
// system gives them on request here); the restarted process keeps the
// arguments, a value the caller set for the setting stands, and the start
// goes on as before.
TEST_F(ProgramRun, RestartsWithItsHeapOnLargePagesWhereTheSystemOffersThem)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
    if (!readFile(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")).contains("[madvise]"))
        GTEST_SKIP() << "large pages are not offered on request on this system";
    struct Case {
        const char *name;
        const char *tunables; // nullptr: not set
        bool largePages;
    } cases[] = {{"not set", nullptr, true}, {"other setting", "glibc.malloc.check=0", true},
                 {"set by the caller", "glibc.malloc.hugetlb=0", false}};
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_homePath = m_home.path() + QStringLiteral("/case%1").arg(index++);
        ASSERT_TRUE(QDir().mkpath(m_homePath));
        QProcess program;
        QProcessEnvironment env = environment(60000);
        env.remove(QStringLiteral("GLIBC_TUNABLES"));
        if (c.tunables)
            env.insert(QStringLiteral("GLIBC_TUNABLES"), QLatin1String(c.tunables));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home());
        program.start(kVerdane, {QStringLiteral("-x"), QStringLiteral("-y")});
        ASSERT_TRUE(program.waitForStarted(10000));
        const QString proc = QStringLiteral("/proc/%1/").arg(program.processId());
        QByteArray output;
        for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && !output.contains("Startup-Time: ");
             QThread::msleep(50)) {
            program.waitForReadyRead(0);
            output += program.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("Startup-Time: ")) << output.right(300).constData();
        const QByteArray cmdline = readFile(proc + QStringLiteral("cmdline"));
        const QByteArray smaps = readFile(proc + QStringLiteral("smaps"));
        program.kill();
        program.waitForFinished(10000);

        EXPECT_EQ(cmdline, QFile::encodeName(kVerdane) + QByteArray("\0-x\0-y\0", 7));
        // The heap's first pieces lie below the first large-page boundary;
        // look at all of them.
        bool eligible = false;
        int heapParts = 0;
        for (qsizetype at = smaps.indexOf("[heap]"); at >= 0; at = smaps.indexOf("[heap]", at + 1)) {
            ++heapParts;
            const qsizetype line = smaps.indexOf("THPeligible:", at);
            eligible = eligible || (line >= 0 && smaps.mid(line, 32).simplified().startsWith("THPeligible: 1"));
        }
        ASSERT_GT(heapParts, 0);
        EXPECT_EQ(eligible, c.largePages);
        const QByteArray log = readFile(home() + QStringLiteral("/Verdane 1/startup.log"));
        EXPECT_EQ(log.count("Programm-ID: "), 1) << "one start, one log";
        EXPECT_TRUE(log.contains("\nArgc: 3 Argv: -x -y\n")) << log.right(400).constData();
        // The start-up time counts from the first exec: never a small figure.
        const qsizetype at = output.indexOf("Startup-Time: ");
        EXPECT_GT(output.mid(at + 14).split(' ').value(0).toInt(), 0);
    }
}

} // namespace
