#include "programs/Startup.h"

#include "programs/LatencyProbe.h"
#include "programs/StartupSteps.h"

#include "app/CApplicationSettings.h"
#include "app/CGlobalState.h"
#include "app/HDRApplication.h"
#include "mainwindow/HDRMainWindow.h"
#include "app/ProgressService.h"
#include "platform/PlatformFiles.h"
#include "platform/PlatformRegistry.h"
#include "gui/GUIQueries.h"
#include "app/WindowsRegistryHelper.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/top/MP_speedtest.h"
#include "engine/top/OpenCLManager.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// The probe program only lists devices; a runtime that needs longer than this
// is not one to run operators on.
constexpr int kOpenCLCheckTimeoutMs = 20000;
// Splash screen time before the main window shows.
constexpr int kSplashMs = 2500;

void say(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::printf("%s\n", bytes.constData());
    std::fflush(stdout);
}

void separator()
{
    say(QString(61, QLatin1Char('_')));
}

const char *deviceModeName(int mode)
{
    return mode == MP_CALCMODE_OPENCL_GPU ? "MP_CALCMODE_OPENCL_GPU" : "MP_CALCMODE_OPENCL_CPU";
}

// Steps 17 and 18 of the start: the OpenCL probe. Returns 0 when the engine
// may use the OpenCL device, -1 when everything stays on the processor.
int initOpenCL(Startup::COpenCLCheck &check)
{
    int outcome = 0;
    const int checkCode = check.Finish(kOpenCLCheckTimeoutMs);
    say(QStringLiteral("OpenCLCheck = %1").arg(checkCode));
    if (checkCode != 0)
        outcome = -1;

    if (outcome == 0 && !loadOpenCLLibrary()) {
        say(QStringLiteral("OpenCL library could not be loaded"));
        outcome = -1;
    }
    if (outcome == 0) {
        // The graphics device; a processor device only where allowed.
        const int mode = getOpenCLManager()->probeStartupMode();
        const int probeResult = mode >= MP_CALCMODE_OPENCL_CPU ? 0 : -1;
        say(QStringLiteral("g_OpenCLManager.setMaxMemAllocSize finished, error: %1").arg(probeResult));
        if (probeResult != 0) {
            outcome = -1;
        } else {
            const int otherMode =
                mode == MP_CALCMODE_OPENCL_GPU ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_OPENCL_GPU;
            say(QStringLiteral("call MP_UI_SetCalcMode(%1)").arg(QLatin1String(deviceModeName(mode))));
            MP_UI_SetCalcMode(mode);
            say(QStringLiteral("OpenCL %1 -> possible maximum picture size: %2 Megapixel")
                    .arg(QLatin1String(mode == MP_CALCMODE_OPENCL_GPU ? "GPU" : "CPU"))
                    .arg(MP_UI_GetMaxPictureMegapixel(mode)));
            say(QStringLiteral("call MP_UI_SetMaxMemAllocSize(%1,0.0)").arg(QLatin1String(deviceModeName(otherMode))));
            MP_UI_SetMaxMemAllocSize(otherMode, 0.0);
            say(QStringLiteral("call g_OpenCLManager.init(%1)").arg(QLatin1String(deviceModeName(mode))));
            if (getOpenCLManager()->init(mode) != 0)
                outcome = -1;
        }
    }

    say(QStringLiteral("siErrorFlag: %1").arg(outcome));
    if (outcome != 0) {
        say(QStringLiteral("OpenCL init failed"));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        say(QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)"));
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        say(QStringLiteral("OpenCL init successful"));
        say(QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)"));
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    separator();
    say(QStringLiteral("OpenCL initialisation finished"));
    return outcome;
}

} // namespace

int Startup::Run(const SEditionInfo &edition, int &argc, char **argv)
{
    double startStamp = MP_getTimeStamp();
    UseLargeHeapPages(argv, startStamp);
    // Relative picture names on the command line mean this folder; the
    // program folder becomes the current one further down.
    const QString startFolder = QDir::currentPath();
    // Every per-user path below depends on the edition.
    MP_UI_SetVideoEdition(edition.videoEdition);
    const QString key = SingleInstanceKey(edition);
    // Read before the application object, which fixes the system locale.
    CApplicationSettings::ApplyStoredLanguageToDates();
    auto *app = new HDRApplication(argc, argv, key);
    QCoreApplication::setOrganizationName(QStringLiteral("Neutral Company"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    writeProductLinkFile(edition, programFolder, QDir::homePath(),
                         QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString userFolder = CApplicationSettings::UserDataFolder();

    // The installer's call: store the chosen language and end.
    if (argc > 1 && std::strcmp(argv[1], "-InitializeAndExit") == 0) {
        const QString locale = argc > 2 ? InstallerLocale(QString::fromLocal8Bit(argv[2])) : QString();
        if (!locale.isEmpty() && !storeInstallerLocale(locale, userFolder))
            say(QStringLiteral("-InitializeAndExit -> could not write ") + userFolder + QStringLiteral("language.ini"));
        delete app;
        return 0;
    }

    const QString arguments = JoinArguments(argc, argv);
    const QString commandLine = JoinArgumentsFrom(argc, argv, startFolder);
    const QString identity = QStringLiteral("Programm-ID: ") + key;
    const QString version = QStringLiteral("Programm-Version: ") + VersionText(edition);

    // A later instance hands its command line over and ends. It does so before
    // the log opens, so that the running instance's log stays whole.
    if (app->isRunning()) {
        say(identity);
        say(version);
        say(QStringLiteral("Application already running: terminating"));
        say(QStringLiteral("SendMessage: ") + commandLine);
        const bool sent = app->sendMessage(commandLine);
        delete app;
        if (!sent) {
            say(QStringLiteral("SendMessage failed: the running instance did not take the message"));
            return 1;
        }
        return 0;
    }

    // The probe program only reports; it runs while the settings, the
    // splash screen and the engine are prepared, and its outcome is taken
    // where the start-up needs it.
    Startup::COpenCLCheck openCLCheck(programFolder + QStringLiteral("/OpenCLCheck"));
    // Likewise the operator definitions, which the post-processing dock
    // reads while the main window is built.
    HDRPostProcessingDockWidget::PrefetchEmbeddedDefinitions();

    // Before anything reads or rewrites them: a settings file that is
    // damaged, or a FIFO or the like at a settings file's name (which would
    // block the start for ever), is set aside, and the start goes on with
    // the defaults. The user is told once the main window shows.
    const QList<Platform::SSettingsFileFinding> settingsFindings = Platform::checkSettingsFiles(OwnSettingsFiles(userFolder));

    openStartupLog(userFolder);
    say(identity);
    say(version);
    for (const Platform::SSettingsFileFinding &finding : settingsFindings)
        say(finding.logLine());

    QDir().mkpath(userFolder);
    QDir::setCurrent(programFolder);
    const QString currentFolder = QDir::currentPath();

    showLinkPage(currentFolder + QStringLiteral("/settings/") + QLatin1String(edition.linkSettingsName),
                 userFolder + QStringLiteral("oem.ini"));

    getApplicationSettings()->init();
    // Qt's own texts (file dialogs, dock buttons) come from Qt's catalogue;
    // the program's catalogue is installed after it and so is asked first.
    static QTranslator qtCatalogue;
    if (LoadQtCatalogue(qtCatalogue, g_Options->Locale()))
        app->installTranslator(&qtCatalogue);
    else
        say(QStringLiteral("No Qt catalogue for ") + g_Options->Locale()
            + QStringLiteral(": file dialogs and dock buttons show Qt's English texts"));
    app->installTranslator(g_Options->Translator());
    say(QString());

    auto *splashPicture =
        new QPixmap(currentFolder + QStringLiteral("/images/") + QLatin1String(edition.splashName) + QStringLiteral("startup.png"));
    if (splashPicture->isNull())
        *splashPicture = DrawnSplashPicture(edition);
    auto *splash = new QSplashScreen(*splashPicture);
    // Closing the splash screen must not end the program before the main
    // window shows.
    splash->setAttribute(Qt::WA_QuitOnClose, false);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("  "),
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(240, 240, 240));
    QCoreApplication::processEvents();

    const QString operatingSystem = OperatingSystemText();
    say(operatingSystem);
    say(QStringLiteral("QSysInfo::kernelVersion: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());

    int screenWidth = 0;
    int screenHeight = 0;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        screenWidth = screen->geometry().width();
        screenHeight = screen->geometry().height();
    }
    const int idealThreads = QThread::idealThreadCount();
    const QByteArray texturePath = QFile::encodeName(currentFolder + QStringLiteral("/textures/"));
    MP_UI_InitEngine(texturePath.constData(), idealThreads, screenWidth, screenHeight);
    // Operator and device progress reach the progress window from here on.
    ProgressConnectEngine();
    // The engine's init resets every setting, the edition among them.
    MP_UI_SetVideoEdition(edition.videoEdition);

    say(QStringLiteral("Setting IdealThreadCount: %1 (ReadValue: %2)").arg(MP_UI_GetThreadCount()).arg(idealThreads));
    say(QStringLiteral("Setting Screen Resolution: %1 x %2").arg(MP_UI_GetScreenWidth()).arg(MP_UI_GetScreenHeight()));
    separator();
    say(QStringLiteral("Checking availability of calculation methods"));

    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    say(QStringLiteral("CPU -> possible maximum picture size: %1 Megapixel").arg(MP_UI_GetMaxPictureMegapixel(MP_CALCMODE_CPU)));

    const int openCLOutcome = initOpenCL(openCLCheck);

    installFreeImageMessageHandler();

    if (openCLOutcome == 0) {
        if (!loadKernelIni()) {
            compareKernelSpeeds(getOpenCLManager());
            saveKernelIni();
        }
        calculatePixelPerKernelPack();
    }

    say(QStringLiteral("Argc: %1 Argv: ").arg(argc) + arguments);

    auto *window = new HDRMainWindow(openCLOutcome, commandLine, operatingSystem);
    // Each edition keeps its own per-user registry store. The registration
    // follows the main window so that a warning it shows is a box of the
    // window, in the window's style.
    Platform::setRegistryStorePath(userFolder + QStringLiteral("registry.ini"));
    registerProjectFileType(edition.projectFileType(), window);
    QObject::connect(app, &HDRApplication::messageAvailable, window, &HDRMainWindow::receiveMessage);
    InstallLatencyProbe(window);

    QTimer::singleShot(kSplashMs, window, [window] {
        window->show();
        say(QStringLiteral("Main window shown"));
    });
    QTimer::singleShot(kSplashMs, splash, &QWidget::close);
    {
        QStringList texts;
        for (const Platform::SSettingsFileFinding &finding : settingsFindings) {
            // A damaged options file that stays in its place is named by the
            // options window's own box, which also says its values were not saved.
            if (!finding.bSetAside && finding.eState == Platform::ESettingsFile::Damaged
                && QFileInfo(finding.strPath).fileName() == QLatin1String("options.ini"))
                continue;
            texts << finding.message();
        }
        if (!texts.isEmpty())
            QTimer::singleShot(kSplashMs, window, [window, texts] {
                QMessageBox box(QMessageBox::Warning,
                                QCoreApplication::translate("SettingsFiles", "Einstellungsdateien"),
                                texts.join(QStringLiteral("\n\n")), QMessageBox::Ok, window);
                GUI::RunModal(box);
            });
    }
    const int quitAfterMs = qEnvironmentVariableIntValue("VERDANE_QUIT_AFTER_MS");
    if (quitAfterMs > 0)
        QTimer::singleShot(quitAfterMs, app, &QCoreApplication::quit);
    if (qEnvironmentVariableIntValue("VERDANE_QUIT_AFTER_MESSAGE") == 1) {
        // Connected after the window's own slot, so the message is handled first.
        QObject::connect(app, &HDRApplication::messageAvailable, app, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    separator();
    say(QStringLiteral("Starting..."));
    closeStartupLog();
    say(QStringLiteral("Startup-Time: %1 ms").arg(qint64(MP_getElapsedMs(startStamp))));

    const int result = app->exec();

    MP_UI_ExitEngine();
    deleteApplicationSettings();
    deleteOpenCLManager();
    deleteGlobalState();
    delete window;
    delete splash;
    delete splashPicture;
    delete app;
    return result;
}
