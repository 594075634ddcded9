// The places of the main window that other components fill: construction
// steps of docks and side windows, and the commands whose work belongs to the
// project, loading, saving, processing and add-on components. Each step here
// leaves its member null until its component creates it in this very place;
// each command writes one diagnostic line so that a log shows which command
// ran without its component.
#include "HDRMainWindow.h"

#include "GUIDiagnosticLine.h"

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

// Options window family: m_pOptionsWindow = new HDROptionsWindow(this), object
// name "options_window"; then setToolTipsEnabledQuery() and setEditorNames()
// from its "ToolTips Aktivieren" box and editor names.
void HDRMainWindow::createOptionsWindow() {}

// Exposure dock (information family): HDRExposureDockWidget "Belichtungsreihe",
// object name "m_pExposureSeriesDock", hidden, visibilityChanged -> dockVisibilityChanged.
void HDRMainWindow::createExposureDock() {}

// Operator dock family: HDROperatorDockWidget "HDR Algorithmen", object name
// "m_pHDROperatorDock", hidden, visibilityChanged -> dockVisibilityChanged.
void HDRMainWindow::createHDROperatorDock() {}

// Information family: HDRExifDockwidget "Exif-Informationen", object name
// "m_pExifDock", hidden, closeClicked -> exifDockClosed.
void HDRMainWindow::createExifDock() {}

// Information family: HDRHistogramDockWidget "HDR-Histogramm", object name
// "m_pHistogramDock", hidden; updateHistogram, showHistogram -> showHistogram,
// closeClicked -> histogramDockClosed.
void HDRMainWindow::createHistogramDock() {}

// Post-processing dock family: HDRPostProcessingDockWidget "Expertenmodus",
// object name "m_pPostProcessingDockWidget", hidden, SetDataFolder and
// RestoreCollapsibleStates.
void HDRMainWindow::createPostProcessingDock() {}

// Presets family: HDRPresetsDockWidget "Voreinstellungen", object name
// "m_pPresetsDockWidget", hidden, visibilityChanged -> dockVisibilityChanged,
// combineClicked -> presetCombineClicked; registers its preview timer with
// CPresetsPreviewLock::SetPreviewTimer.
void HDRMainWindow::createPresetDock() {}

// Post-processing dock family: visibilityChanged -> dockVisibilityChanged and
// updateCurrentPostProcessing -> updateCurrentPostProcessing (direct connection).
void HDRMainWindow::connectPostProcessingDock() {}

// Welcome window family: m_pWelcomeWindow = new HDRWelcomeWindow(m_strStartText,
// m_strUserDataFolder, this), object name "m_pWelcomeWindow".
void HDRMainWindow::createWelcomeWindow() {}

// Side windows, each timed with its label and created hidden with this window
// as parent, in this order: RAW development, about, shortcut list, RAW formats,
// tone-mapping style, grain defaults, gradients, style selection, panorama
// viewer, history, variant browser, geometry painter, stencil painter,
// sequence player, compare dock, timeline dock, RAW adjust module, selective
// painter, super-resolution compare (untimed), texture selector, statistics,
// benchmark, crop, batch, preset combination.
void HDRMainWindow::createSideWindows() {}

// Preview family: m_pImagePreview = new HDRImagePreview(this, m_pToolBarImage, 0)
// as central widget, hidden with the image tool bar; its showLimitsClicked,
// showHeatmapClicked, geometryClicked and align... signals connected.
void HDRMainWindow::createImagePreview() {}

// Post-processing dock family: the magnifier-lock key as its radar tool tip
// (SetRadarToolTip).
void HDRMainWindow::setRadarToolTip() {}

// Project files: a start-up or later command line (projects, images,
// "-rawdevelopment ", plug-in interchange files, add-on packages).
void HDRMainWindow::InterpretReceivedMessage(const QString &, bool) {}

// Project files: every restore point is deleted when the window closes.
void HDRMainWindow::clearUndo() {}

// ---- commands -----------------------------------------------------------------------------------

void HDRMainWindow::newProjectFromAction() { waiting("newProjectFromAction", "project component"); }
void HDRMainWindow::openProjectFromAction() { waiting("openProjectFromAction", "project component"); }
void HDRMainWindow::exampleProject() { waiting("exampleProject", "project component"); }
void HDRMainWindow::saveProject() { waiting("saveProject", "project component"); }
void HDRMainWindow::saveProjectAs() { waiting("saveProjectAs", "project component"); }
void HDRMainWindow::loadImageFromAction() { waiting("loadImageFromAction", "loading component"); }
void HDRMainWindow::exposureSeriesBrowse() { waiting("exposureSeriesBrowse", "image data browser"); }
void HDRMainWindow::historyShow() { waiting("historyShow", "history window"); }
void HDRMainWindow::saveResultImage() { waiting("saveResultImage", "result saving component"); }
void HDRMainWindow::printResultImage() { waiting("printResultImage", "result saving component"); }
void HDRMainWindow::clipboardResultImage() { waiting("clipboardResultImage", "result saving component"); }
void HDRMainWindow::sendResultImageToOrmanda() { waiting("sendResultImageToOrmanda", "send-to component"); }
void HDRMainWindow::sendResultImageToAction() { waiting("sendResultImageToAction", "send-to component"); }
void HDRMainWindow::sendResultImageToNoAction(int) { waiting("sendResultImageToNoAction", "send-to component"); }
void HDRMainWindow::SelectedOrmandaComboBoxChanged(int) {}
void HDRMainWindow::setUndo() { waiting("setUndo", "project component"); }
void HDRMainWindow::getUndo() { waiting("getUndo", "project component"); }
void HDRMainWindow::postProcessing() { waiting("postProcessing", "post-processing component"); }
void HDRMainWindow::rawDevelopmentActionClicked() { waiting("rawDevelopmentActionClicked", "RAW development window"); }
void HDRMainWindow::properties() { waiting("properties", "options window"); }
void HDRMainWindow::importAddonClicked() { waiting("importAddonClicked", "add-on component"); }
void HDRMainWindow::removeAddonClicked() { waiting("removeAddonClicked", "add-on component"); }
void HDRMainWindow::infoAddonClicked() { waiting("infoAddonClicked", "add-on component"); }
