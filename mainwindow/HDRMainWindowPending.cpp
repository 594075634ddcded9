// The places of the main window that other components fill: construction
// steps of docks and side windows, and the commands whose work belongs to the
// image browser, result saving, send-to and add-on components. Each step here
// leaves its member null until its component creates it in this very place;
// each command writes one diagnostic line so that a log shows which command
// ran without its component.
#include "HDRMainWindow.h"

#include "GUIDiagnosticLine.h"
#include "HDRTextureSelector.h"

namespace {
namespace main_window_pending {
void waiting(const char *command, const char *component)
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::%1() -> waits for the %2")
                                 .arg(QLatin1String(command), QLatin1String(component)));
}
} // namespace main_window_pending
} // namespace

using namespace main_window_pending;

// ---- construction steps ------------------------------------------------------------------------

// Project files: the installed applications of the product family
// (m_ProductSeriesNames, m_ProductSeriesDisplayNames).
void HDRMainWindow::LoadAllProductSeriesIniInformation() {}

// Add-ons: removeUnusedAddonFiles() and loadAddons() after the lists are emptied.
void HDRMainWindow::AddonLoadAllInformation()
{
    m_AddonNames.clear();
    m_AddonFiles.clear();
}


// Welcome window family: m_pWelcomeWindow = new HDRWelcomeWindow(m_strStartText,
// m_strUserDataFolder, this), object name "m_pWelcomeWindow".
void HDRMainWindow::createWelcomeWindow() {}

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
    timed("createTextureSelector", [this] {
        auto *selector = new CTextureSelector(this);
        selector->setObjectName(QStringLiteral("texture_selector_window"));
        selector->hide();
        m_pTextureSelector = selector;
    });
    timed("createPresetCombineWindow", [this] { createPresetCombineWindow(); });
}


// ---- commands -----------------------------------------------------------------------------------

void HDRMainWindow::exposureSeriesBrowse() { waiting("exposureSeriesBrowse", "image data browser"); }
void HDRMainWindow::printResultImage() { waiting("printResultImage", "result saving component"); }
void HDRMainWindow::clipboardResultImage() { waiting("clipboardResultImage", "result saving component"); }
void HDRMainWindow::sendResultImageToOrmanda() { waiting("sendResultImageToOrmanda", "send-to component"); }
void HDRMainWindow::sendResultImageToAction() { waiting("sendResultImageToAction", "send-to component"); }
void HDRMainWindow::sendResultImageToNoAction(int) { waiting("sendResultImageToNoAction", "send-to component"); }
void HDRMainWindow::SelectedOrmandaComboBoxChanged(int) {}
void HDRMainWindow::importAddonClicked() { waiting("importAddonClicked", "add-on component"); }
void HDRMainWindow::removeAddonClicked() { waiting("removeAddonClicked", "add-on component"); }
void HDRMainWindow::infoAddonClicked() { waiting("infoAddonClicked", "add-on component"); }
