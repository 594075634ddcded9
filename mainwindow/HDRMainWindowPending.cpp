// The places of the main window that other components fill: construction
// steps of docks and side windows, and the commands whose work belongs to the
// image browser, result saving and add-on components. Each step here
// leaves its member null until its component creates it in this very place;
// each command writes one diagnostic line so that a log shows which command
// ran without its component.
#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/HDRTextureSelector.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/panorama/HDRPanoramaView.h"
#include "windows/info/HDRAboutWindow.h"
#include "windows/info/HDRShortcutWindow.h"
#include "windows/style/HDRStyleSelectWindow.h"
#include "windows/stylepickers/HDRStylePresetPickers.h"
#include "windows/info/HDRWelcomeWindow.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "windows/rawdevelopment/HDRRawformatWindow.h"
#include "windows/statistics/HDRStatisticWindow.h"
#include "windows/sequence/CSequencePlayer.h"
#include "windows/benchmark/HDRBenchmarkWindow.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/addons/CAddonManager.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QPointer>

#include <memory>


// The main window's answers to the add-on store: its message boxes, its open
// dialog seam, its usage counters and the diagnostics output. Owns the store.
class CMainWindowAddons : public IAddonHost
{
public:
    explicit CMainWindowAddons(HDRMainWindow &window)
        : m_Window(window)
        , m_Manager(*this, MP_UI_GetVideoEdition() != 0)
    {
    }
    CAddonManager &manager() { return m_Manager; }

    QString UserDataFolder() const override { return m_Window.getUserDataFolder(); }
    bool ShowBox(EIcon icon, const QString &title, const QString &text, const QString &yesText,
                 const QString &noText, const QString &styleSheet) override
    {
        const QMessageBox::Icon boxIcon = icon == EIcon::Warning    ? QMessageBox::Warning
                                          : icon == EIcon::Question ? QMessageBox::Question
                                                                    : QMessageBox::Information;
        HDRMessageBox box(&m_Window, boxIcon, title, text, yesText, noText);
        box.setStyleSheet(styleSheet);
        GUI::RunModal(box);
        return box.isYesClicked();
    }
    QString ChooseOpenFile(const QString &caption, const QString &folder, const QString &filter) override
    {
        QString selected = filter;
        const QStringList files =
            HDRMainWindow::runOpenFilesDialog(&m_Window, caption, folder, filter, &selected, false);
        return files.isEmpty() ? QString() : files.first();
    }
    QString ImportStartFolder() const override
    {
        // The results folder decides whether the presets folder is used.
        if (g_pOptionsWindow && !g_pOptionsWindow->resultsFolderPath().isEmpty())
            return g_pOptionsWindow->presetsFolderPath();
        return HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath"));
    }
    void AddStatisticValue(const char *counter, const char *actionKey) override
    {
        m_Window.usageRecord(counter, actionKey);
    }
    void Log(const QString &line) override { GUI::WriteDiagnosticLine(line); }
    int ScreenWidth() const override { return MP_UI_GetScreenWidth(); }

private:
    HDRMainWindow &m_Window;
    CAddonManager m_Manager;
};

// ---- construction steps ------------------------------------------------------------------------

// Add-ons: the name lists emptied, unused files removed, the table read.
void HDRMainWindow::AddonLoadAllInformation()
{
    auto bundle = std::make_shared<CMainWindowAddons>(*this);
    m_pAddons = std::shared_ptr<CAddonManager>(bundle, &bundle->manager());
    m_pAddons->clearNameLists();
    m_pAddons->removeUnusedAddonFiles();
    m_pAddons->loadAddons();
}

bool HDRMainWindow::isAddonActive(int index) const { return m_pAddons && m_pAddons->isAddonActive(index); }
QString HDRMainWindow::getAddonPPXml(int index) const { return m_pAddons ? m_pAddons->getAddonPPXml(index) : QString(); }
QString HDRMainWindow::getAddonPresets(int index) const
{
    return m_pAddons ? m_pAddons->getAddonPresets(index) : QString();
}


// The welcome window: built hidden, shown by showWelcomeWindow().
void HDRMainWindow::createWelcomeWindow()
{
    auto *welcome = new HDRWelcomeWindow(m_strStartText, m_strUserDataFolder, this);
    welcome->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    welcome->hide();
    m_pWelcomeWindow = welcome;
}

bool HDRMainWindow::WelcomeAlwaysShow() const
{
    const auto *welcome = qobject_cast<const HDRWelcomeWindow *>(m_pWelcomeWindow);
    return welcome && welcome->isShowAlways();
}

void HDRMainWindow::resetWelcomeAlwaysShow()
{
    if (auto *welcome = qobject_cast<HDRWelcomeWindow *>(m_pWelcomeWindow))
        welcome->resetShowAlways();
}

// Side windows, each timed with its label and created hidden with this window
// as parent, in this order: RAW development, about, shortcut list, RAW formats,
// tone-mapping style, grain defaults, gradients, style selection, panorama
// viewer, history, variant browser, geometry painter, stencil painter,
// sequence player, compare dock, timeline dock, RAW adjust module, selective
// painter, super-resolution compare (untimed), texture selector, statistics,
// benchmark, crop, batch, preset combination. A window whose component is not
// built yet has no row here; its member stays null and its command says so.
void HDRMainWindow::createSideWindows()
{
    timed("createRAWDevelopmentWindow", [this] { createRAWDevelopmentWindow(); });
    timed("createAboutWindow", [this] {
        auto *about = new HDRAboutWindow(m_strHomepageUrl, this);
        about->setObjectName(QStringLiteral("about_window"));
        about->hide();
        m_pAboutWindow = about;
    });
    timed("createShortcutWindow", [this] {
        auto *shortcuts = new HDRShortcutWindow(this);
        shortcuts->setObjectName(QStringLiteral("shortcut_window"));
        shortcuts->hide();
        m_pShortcutWindow = shortcuts;
    });
    timed("createRawformatWindow", [this] {
        if (MP_UI_GetVideoEdition() != 0)
            return; // the supported-camera list belongs to the image edition
        auto *rawformat = new HDRRawformatWindow(this);
        rawformat->setObjectName(QStringLiteral("Rawformat window"));
        rawformat->hide();
        m_pRawformatWindow = rawformat;
    });
    // Built and kept, but nothing opens them: a caller that wants a preset runs
    // one modally and reads its selection.
    timed("createStylePresetPickers", [this] {
        m_pTMStyleWindow = new HDRTMStyleWindow(this);
        m_pGrainDefaultWindow = new HDRGrainDefaultWindow(this);
        m_pGradientWindow = new HDRGradientWindow(this);
        const char *names[] = {"tmstyle_window", "graindefault_window", "gradient_window"};
        int i = 0;
        for (QWidget *picker : {m_pTMStyleWindow, m_pGrainDefaultWindow, m_pGradientWindow}) {
            picker->setObjectName(QLatin1String(names[i++]));
            picker->hide();
        }
    });
    timed("createStyleSelectWindow", [this] {
        auto *style = new HDRStyleSelectWindow(this);
        style->setObjectName(QStringLiteral("styleseelect_window"));
        style->hide();
        m_pStyleSelectWindow = style;
    });
    timed("createPanoramaView", [this] {
        auto *panorama = new HDRPanoramaView(this);
        panorama->setObjectName(QStringLiteral("panorama_window"));
        panorama->hide();
        m_pPanoramaView = panorama;
        HDRPanoramaView::SetImageSource([this](int *width, int *height) -> const std::uint16_t * {
            return getDisplayedResultImage(width, height);
        });
    });
    timed("createRawModule", [this] {
        // One RAW adjust dialog for the program's run; rawModule() shows it.
        auto *module = new CRawModule(this);
        module->hide();
        m_pRawModule = module;
    });
    timed("createHistoryView", [this] { createHistoryView(); });
    timed("createAlgorithmBrowser", [this] { createAlgorithmBrowser(); });
    timed("createSequencePlayer", [this] {
        // The player reads whatever series this window holds when it shows;
        // the guard keeps a source outliving this window from reaching it.
        const QPointer<HDRMainWindow> self(this);
        CSequencePlayer::SetSource(std::make_shared<CSeriesSequenceSource>(
            [self]() -> CExposureSeries * { return self ? self->m_pExposureSeries : nullptr; }));
        auto *player = new CSequencePlayer(this);
        player->setObjectName(QStringLiteral("sequence_player_window"));
        player->hide();
        m_pSequencePlayer = player;
    });
    timed("createCompareDock", [this] { createCompareDock(); });
    createSRCompareWindow();
    timed("createTimelineDock", [this] { createTimelineDock(); });
    timed("createTextureSelector", [this] {
        auto *selector = new CTextureSelector(this);
        selector->setObjectName(QStringLiteral("texture_selector_window"));
        selector->hide();
        m_pTextureSelector = selector;
        // The texture buttons of the expert dock's pages open it.
        HDRPostProcessingDockWidget::SetTextureSelector(selector);
    });
    timed("createStatisticWindow", [this] {
        auto *statistic = new HDRStatisticWindow([this] { return m_pHDRStatistic; }, this);
        statistic->setObjectName(QStringLiteral("statistic_window"));
        statistic->hide();
        m_pStatisticWindow = statistic;
    });
    timed("createBenchmarkWindow", [this] {
        HDRBenchmarkWindow::SHost host;
        host.systemDescription = [this] { return m_strWindowsVersion; };
        host.openCLVersionText = [this] { return m_strOpenCLVersion; };
        host.logUsageAction = [this](const QString &key) { logUsageAction(key); };
        auto *benchmark = new HDRBenchmarkWindow(std::move(host), this);
        benchmark->setObjectName(QStringLiteral("benchmark_window"));
        benchmark->hide();
        m_pBenchmarkWindow = benchmark;
    });
    timed("createCropWindow", [this] { createCropWindow(); });
    timed("createBatchWindow", [this] { createBatchWindow(); });
    timed("createPresetCombineWindow", [this] { createPresetCombineWindow(); });
}


// ---- commands -----------------------------------------------------------------------------------

void HDRMainWindow::importAddonClicked()
{
    if (m_pAddons)
        m_pAddons->importAddonClicked();
}
void HDRMainWindow::removeAddonClicked()
{
    if (m_pAddons)
        m_pAddons->removeAddonClicked();
}
void HDRMainWindow::infoAddonClicked()
{
    if (m_pAddons)
        m_pAddons->infoAddonClicked();
}
