// Window state (window.ini), workflow stages, the interface-free full-screen
// mode, and the commands that open side windows and switch docks.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/IVideoEdition.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDockWidget.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/views/CCompareDockWidget.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QAction>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

namespace {
namespace main_window_state {

// The screen the layout is made for: the engine's screen size, which start-up
// takes from the primary screen and tests may set. Its available area is
// the primary screen's when both agree, else the whole seam screen.
QRect availableScreenArea()
{
    const QSize size(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // An empty engine size, with width or height not above 0, also takes the primary screen.
        // The available geometry leaves out areas such as the task bar.
        if (screen->geometry().size() == size || size.isEmpty())
            return screen->availableGeometry();
    }
    // Nothing is deducted here: a set size of 1920 x 1080 gives the full rectangle from 0,0 to
    // 1919,1079.
    return QRect(QPoint(0, 0), size);
}

// Runs a side window: modally when it is a dialog, else shows it.
void runWindow(QWidget *window)
{
    if (!window)
        return;
    // A dialog blocks here until it is closed, so code after runWindow runs after the user is
    // done. With any other widget the call returns at once.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        GUI::RunModal(*dialog);
    else
        window->show();
}

// A stored check state; a value that is not a boolean counts as missing.
bool readBool(const QSettings &settings, const QString &key, bool *value)
{
    // On false the target is left untouched, so callers keep their present state for a missing or
    // unreadable entry.
    if (!settings.contains(key))
        return false;
    // Trimming and lower case make " TRUE " count as true, while a word such as "yes" is rejected.
    const QString text = settings.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        *value = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

// A stored dock side; only whole numbers a window can have count.
bool readSide(const QSettings &settings, const QString &key, int *value)
{
    // A negative number or plain text fails the conversion. 32767 is still accepted and 32768 is
    // not. On failure the target keeps its old value.
    bool ok = false;
    const uint side = settings.value(key).toUInt(&ok);
    if (!ok || side > 32767u)
        return false;
    *value = int(side);
    return true;
}

// Whether geometry data is complete enough for QWidget::restoreGeometry,
// which applies whatever a truncated block leaves (a zero geometry).
bool geometryDataUsable(const QByteArray &data)
{
    // Reads the head of the block in the order and stream version that saveGeometry uses. The
    // format must stay at Qt_4_0, or the rectangles would be decoded differently.
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    stream >> magic >> major >> minor >> frame >> normal;
    // Data that ends early sets the stream status, so a cut block fails here. A rectangle without
    // width or height is not valid and fails too.
    return stream.status() == QDataStream::Ok && magic == 0x1D9D0CB && frame.isValid() && normal.isValid();
}

} // namespace main_window_state
} // namespace

using namespace main_window_state;

// ---- stages --------------------------------------------------------------------------------------

void HDRMainWindow::updateDockWidgets(int stage)
{
    QDockWidget *docks[4] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                             m_pPostProcessingDockWidget};
    // Without all four stage docks there is no stage to show.
    for (QDockWidget *dock : docks)
        if (!dock)
            return;
    // An unknown stage is treated as eNONE, for which both pair flags are false and all four docks
    // are hidden.
    if (stage < eNONE || stage > ePOSTPROCESSING)
        stage = eNONE;
    // Showing a dock makes it emit visibilityChanged, and dockVisibilityChanged would answer by
    // calling this method again with another stage. The signals stay blocked until all four docks
    // are set.
    for (QDockWidget *dock : docks)
        if (dock)
            dock->blockSignals(true);
    // Stages show docks in pairs: eHDR shows the exposure and operator docks and hides the other
    // two, while ePRESETS does the reverse.
    const bool hdrPair = stage == eEXPOSURES || stage == eHDR;
    const bool presetPair = stage == ePRESETS || stage == ePOSTPROCESSING;
    m_pExposureSeriesDock->setVisible(hdrPair);
    m_pHDROperatorDock->setVisible(hdrPair);
    m_pPresetsDockWidget->setVisible(presetPair);
    m_pPostProcessingDockWidget->setVisible(presetPair);
    // Both docks of a pair are visible, so raising brings the one of the current stage to the
    // front when they share a tab group.
    if (stage == eHDR)
        m_pHDROperatorDock->raise();
    // Within the pair, only the dock whose stage is current gets info mode, and the other one has
    // it switched off.
    if (auto *presets = qobject_cast<HDRDockWidget *>(m_pPresetsDockWidget))
        presets->setInfoMode(stage == ePRESETS);
    if (stage == ePRESETS)
        m_pPresetsDockWidget->raise();
    if (auto *postProcessing = qobject_cast<HDRDockWidget *>(m_pPostProcessingDockWidget))
        postProcessing->setInfoMode(stage == ePOSTPROCESSING);
    if (stage == ePOSTPROCESSING)
        m_pPostProcessingDockWidget->raise();
    // Checked for presets as well as post-processing. The side window commands below read this
    // state to decide whether the preset tiles must pause.
    postProcessingAct->setChecked(presetPair);
    for (QDockWidget *dock : docks)
        if (dock)
            dock->blockSignals(false);
    if (auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock))
        operatorDock->updateDynamicRangeLabel();
}

// Turns a dock becoming visible, for example by a click on its tab, into a stage change. Hiding is
// ignored, because a dock that goes away does not name a new stage.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    // sender() is null when this is called directly and not through a signal. No branch matches
    // then and the stage stays.
    const QObject *dock = sender();
    if (dock && dock == m_pExposureSeriesDock)
        updateDockWidgets(eEXPOSURES);
    else if (dock && dock == m_pHDROperatorDock)
        updateDockWidgets(eHDR);
    else if (dock && dock == m_pPresetsDockWidget)
        updateDockWidgets(ePRESETS);
    else if (dock && dock == m_pPostProcessingDockWidget)
        updateDockWidgets(ePOSTPROCESSING);
}

// ---- layout --------------------------------------------------------------------------------------

void HDRMainWindow::setDockVisible(QDockWidget *dock, bool visible)
{
    // Accepts a missing dock, so callers can pass optional docks without a check of their own.
    if (dock)
        dock->setVisible(visible);
}

// Builds the default layout in a fixed order: toolbars and docks first, then size and position of
// the main window, then the floating docks. The last step reads x(), y() and width(), so it has to
// follow the move. It leaves the visibility of the four stage docks to updateDockWidgets.
void HDRMainWindow::restoreDefaultWindowState()
{
    addStatisticValue("m_iWindowsResetted");
    m_pToolBar->show();
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);

    for (QDockWidget *dock : {m_pHDROperatorDock, m_pExposureSeriesDock, m_pPresetsDockWidget}) {
        if (dock) {
            dock->setFloating(false);
            addDockWidget(Qt::LeftDockWidgetArea, dock);
        }
    }
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->setFloating(false);
        addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    }
    // The dock is added to an area before it floats, which gives it a place in the main window's
    // layout to return to when it is docked again.
    if (m_pExifDock) {
        addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
        m_pExifDock->setFloating(true);
        m_pExifDock->setVisible(showExifAct->isChecked());
        // Zero is below the minimum, so the floating dock shrinks to the smallest size it allows.
        m_pExifDock->resize(0, 0);
    }
    if (m_pHistogramDock) {
        addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
        m_pHistogramDock->setFloating(true);
        m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    }
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
        // The action is unchecked first, so the next line hides the dock: a reset leaves the
        // information closed.
        showInfoAct->setChecked(false);
        m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
        // The information dock sizes itself automatically exactly while a
        // series exists (setAutoSize) once it is the real dock.
    }
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->setFloating(false);
        addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
        // The start variant of the information dock is visible exactly while the information
        // action is disabled. storeOrRestoreWindowState applies the same rule.
        m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    }
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        preview->uncheckExtraButton(); // "Zusatzfunktionen ein-/ausblenden"

    const QRect area = availableScreenArea();
    // Four fifths of the engine's screen size: 1920 x 1080 gives a window of 1536 x 864.
    const int width = int(float(MP_UI_GetScreenWidth()) * 0.8f);
    const int height = int(float(MP_UI_GetScreenHeight()) * 0.8f);
    resize(width, height);
    // The frame is read after the resize and includes the title bar. Centring it, and not the
    // inner area, keeps the whole window in the middle, and move() expects the corner of the
    // frame.
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
    move(frame.topLeft());

    // Places the dock 40 pixels inside the right edge. With the window at x 192, a width of 1536
    // and a dock 300 wide, the dock starts at 1388.
    if (m_pExifDock)
        m_pExifDock->move(x() + this->width() - m_pExifDock->width() - 40, y() + 120);
    // Sits below the EXIF dock: that one starts at 120, so with a height of 400 it ends at 520 and
    // this one starts at 570, a gap of 50. Without an EXIF dock the offset is 170.
    if (m_pHistogramDock)
        m_pHistogramDock->move(x() + this->width() - m_pHistogramDock->width() - 40,
                               y() + (m_pExifDock ? m_pExifDock->height() : 0) + 170);
    // Floats near the left edge, opposite the EXIF and histogram docks.
    if (m_pCompareDock) {
        addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
        m_pCompareDock->setFloating(true);
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
        m_pCompareDock->move(x() + 40, y() + 120);
        if (auto *compare = qobject_cast<CCompareDockWidget *>(m_pCompareDock))
            compare->ApplySizeConstraints(true);
    }
    if (m_pTimelineDock) {
        m_pTimelineDock->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
        m_pTimelineDock->move(x() + 40, y() + 120);
        // Both docks lie in the bottom area. Tabbing puts the information dock on top of the
        // timeline as a second tab, so they do not share the width.
        if (m_pInfoDockWidget)
            tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
    }
    // Told last, when all docks of the main window have their default places.
    if (m_pVideoEdition)
        m_pVideoEdition->WindowLayoutReset();
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    resetWelcomeAlwaysShow();
}

// Writes or reads the window layout with the same keys in both directions, so a key changed in one
// half must be changed in the other. Reading treats every entry as optional: whatever is missing
// or unusable leaves the present state.
void HDRMainWindow::storeOrRestoreWindowState(bool store)
{
    // The name is appended directly, so the folder has to end with a separator.
    const QString path = m_strUserDataFolder + QStringLiteral("window.ini");
    if (store) {
        QString why;
        // The entries are set inside the callback, and a failed write fills why. That failure is
        // only reported as a diagnostic line; it does not stop the caller.
        if (!Platform::writeSettingsFile(path, [&](QSettings &settings) {
        settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
        // The version 0 must equal the one given to restoreState below, which refuses a state
        // saved under another number.
        settings.setValue(QStringLiteral("window/state"), saveState(0));
        if (m_pPresetsDockWidget) {
            settings.setValue(QStringLiteral("presetsdock/width"), uint(m_pPresetsDockWidget->width()));
            settings.setValue(QStringLiteral("presetsdock/height"), uint(m_pPresetsDockWidget->height()));
        }
        settings.setValue(QStringLiteral("infoact/checked"), showInfoAct->isChecked());
        if (m_pInfoDockWidget) {
            settings.setValue(QStringLiteral("infodock/width"), uint(m_pInfoDockWidget->width()));
            settings.setValue(QStringLiteral("infodock/height"), uint(m_pInfoDockWidget->height()));
        }
        settings.setValue(QStringLiteral("exifact/checked"), showExifAct->isChecked());
        settings.setValue(QStringLiteral("histogramact/checked"), showHistogramAct->isChecked());
        // Only a preview with the additional row (image edition) keeps its state.
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview); preview && preview->extraButton())
            settings.setValue(QStringLiteral("imagepreview/additional/checked"), preview->isExtraChecked());
        settings.setValue(QStringLiteral("comparewindowact/checked"), compareWindowAct->isChecked());
        settings.setValue(QStringLiteral("timelinewindowact/checked"), timelineWindowAct->isChecked());
            }, &why))
            GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::storeOrRestoreWindowState() -> ") + why);
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);

    if (settings.contains(QStringLiteral("window/geometry"))) {
        // Data that Qt cannot read must not leave a half-applied geometry.
        const QByteArray data = settings.value(QStringLiteral("window/geometry")).toByteArray();
        if (geometryDataUsable(data))
            restoreGeometry(data);
    }
    // Qt finds docks and toolbars by their object names here and also sets their visibility. Dock
    // sizes and the information docks are handled afterwards, so that their values have the last
    // word.
    if (settings.contains(QStringLiteral("window/state")))
        restoreState(settings.value(QStringLiteral("window/state")).toByteArray(), 0);
    // The pair is reused for both docks. A resize needs both sides to be readable, so a
    // half-written entry changes nothing.
    int width = 0, height = 0;
    if (m_pPresetsDockWidget && readSide(settings, QStringLiteral("presetsdock/width"), &width)
        && readSide(settings, QStringLiteral("presetsdock/height"), &height))
        m_pPresetsDockWidget->resize(width, height);
    // Reused by all check states below. Each use is guarded by the result of readBool, so a value
    // left from an earlier key is never applied to another action.
    bool checked = false;
    if (readBool(settings, QStringLiteral("infoact/checked"), &checked))
        showInfoAct->setChecked(checked);
    if (m_pInfoDockWidget && readSide(settings, QStringLiteral("infodock/width"), &width)
        && readSide(settings, QStringLiteral("infodock/height"), &height))
        m_pInfoDockWidget->resize(width, height);
    if (readBool(settings, QStringLiteral("exifact/checked"), &checked))
        showExifAct->setChecked(checked);
    // Goes through the helper so that the toolbar action and the menu action get the same state.
    if (readBool(settings, QStringLiteral("histogramact/checked"), &checked))
        setHistogramActionsChecked(checked);
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
        preview && preview->extraButton()
        && readBool(settings, QStringLiteral("imagepreview/additional/checked"), &checked))
        preview->extraButton()->setChecked(checked);
    // Overrides the visibility that restoreState set: the normal dock needs an enabled and checked
    // action, the start dock a disabled one.
    setDockVisible(m_pInfoDockWidget, showInfoAct->isEnabled() && showInfoAct->isChecked());
    setDockVisible(m_pInfoDockWidgetStart, !showInfoAct->isEnabled());
    if (readBool(settings, QStringLiteral("comparewindowact/checked"), &checked))
        compareWindowAct->setChecked(checked);
    if (readBool(settings, QStringLiteral("timelinewindowact/checked"), &checked))
        timelineWindowAct->setChecked(checked);
    // Runs after the stored check has been applied, because it brings the action in line with the
    // timeline.
    syncTimelineWindowAct();
}

// Two actions stand for one dock. Code that changes the state goes through here to keep both the
// same; the dock itself is not touched.
void HDRMainWindow::setHistogramActionsChecked(bool checked)
{
    showHistogramAct->setChecked(checked);
    showHistogramMenuAct->setChecked(checked);
}

// Clears the workspace down to the main toolbar and the information docks, which are left as they
// are. No action is unchecked here, so the check marks keep the user's choice.
void HDRMainWindow::hideAllSubWindows()
{
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->hide();
    }
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->hide();
        if (auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock)) {
            // Keeps the operator dock from emitting its own signals while its parameters are
            // reset. The blocker ends with this scope.
            const QSignalBlocker blocker(operatorDock);
            operatorDock->resetParameters();
        }
    }
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->hide();
    }
    setDockVisible(m_pPostProcessingDockWidget, false);
    // Only the reference is dropped; nothing is deleted here.
    m_pCurrentPostProcessing = nullptr;
    setDockVisible(m_pExifDock, false);
    setDockVisible(m_pHistogramDock, false);
    if (m_pImagePreview)
        m_pImagePreview->hide();
    m_pToolBarImage->hide();
    setDockVisible(m_pCompareDock, false);
    setDockVisible(m_pTimelineDock, false);
    if (m_pVideoEdition)
        m_pVideoEdition->SubWindowsHidden();
}

void HDRMainWindow::syncTimelineWindowAct()
{
    // Either pointer may be missing, and then there is nothing to align.
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    syncTimelineAction();
}

// ---- full screen ------------------------------------------------------------------------------

void HDRMainWindow::showFullscreenClicked()
{
    // The position in this list is also the index in m_abFullscreenVisible, for entering and for
    // leaving. A further widget needs a larger list, larger flag storage and a new limit in both
    // loops.
    QWidget *kept[10] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
                         m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    m_pToolBar,
                         m_pCompareDock,        m_pTimelineDock};
    // These actions would bring docks back or rebuild the layout in the middle of full screen, so
    // they are disabled until it ends.
    QAction *locked[6] = {postProcessingAct, showInfoAct,          showExifAct,
                          showHistogramAct,  showHistogramMenuAct, restoreDefaultWindowStateAct};
    if (showFullscreenAct->isChecked()) {
        // Geometry and maximized state are read before showFullScreen, since afterwards they would
        // describe the full-screen window.
        m_rectNormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
            preview->fitToScreenAndCheck();
        for (int i = 0; i < 10; ++i) {
            // The visibility is noted before the widget is hidden. A missing widget is stored as
            // false, so the list positions stay aligned.
            m_abFullscreenVisible[size_t(i)] = kept[i] && kept[i]->isVisible();
            if (kept[i])
                kept[i]->hide();
        }
        for (QAction *action : locked)
            action->setEnabled(false);
    } else {
        setGeometry(m_rectNormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
            preview->clickActualSize(); // "Originalgröße"
        // Only widgets that were visible on entering come back; the ones already hidden stay
        // hidden.
        for (int i = 0; i < 10; ++i)
            if (kept[i])
                kept[i]->setVisible(m_abFullscreenVisible[size_t(i)]);
        for (QAction *action : locked)
            action->setEnabled(true);
    }
}

// ---- information, EXIF and histogram docks --------------------------------------------------

void HDRMainWindow::showInfoClicked()
{
    // A disabled action keeps the dock closed even if it is checked.
    setDockVisible(m_pInfoDockWidget, showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Changes the action only; this method does not set the dock itself.
void HDRMainWindow::showInfoClickedExternal(bool show) { showInfoAct->setChecked(show); }

// Follows a dock that was closed by itself, so that the next click on the action opens it again
// and does not merely uncheck it.
void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

void HDRMainWindow::setInfoDockFromDialog(bool shown)
{
    {
        // Handlers of the action do not run during this change. The dock is set once, directly,
        // after the blocker is gone.
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(shown);
    }
    setDockVisible(m_pInfoDockWidget, showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Also answers false while the action does not exist yet.
bool HDRMainWindow::IsInfoToggleChecked() const { return showInfoAct && showInfoAct->isChecked(); }

// Returns an empty text when the dock is missing or is not an HDRInfoDockWidget.
QString HDRMainWindow::InfoDockHtml() const
{
    const auto *info = qobject_cast<const HDRInfoDockWidget *>(m_pInfoDockWidget);
    return info ? info->getInfoHtml() : QString();
}

// Leaves the action as it is, unlike setInfoDockFromDialog, so check mark and dock can differ
// after this call.
void HDRMainWindow::SetInfoDockVisible(bool visible) { setDockVisible(m_pInfoDockWidget, visible); }

void HDRMainWindow::showExifClicked()
{
    // Only opening counts as use; closing the window is not recorded.
    if (showExifAct->isChecked())
        usageRecord("m_iExifViewed", "0205_ExifWindow");
    setDockVisible(m_pExifDock, showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

void HDRMainWindow::showHistogramClicked()
{
    // The sender tells which of the two actions was clicked. Its state is copied to the other one
    // and to the dock. A call from elsewhere changes neither action nor dock.
    const QObject *from = sender();
    if (from == showHistogramAct) {
        showHistogramMenuAct->setChecked(showHistogramAct->isChecked());
        setDockVisible(m_pHistogramDock, showHistogramAct->isChecked());
    } else if (from == showHistogramMenuAct) {
        showHistogramAct->setChecked(showHistogramMenuAct->isChecked());
        setDockVisible(m_pHistogramDock, showHistogramMenuAct->isChecked());
    }
    // Checked after the switch, so a click that closes the histogram, or one without a dock, is
    // not recorded.
    if (m_pHistogramDock && m_pHistogramDock->isVisible())
        usageRecord("m_iHistogramViewed", "0208_Histogram");
}

void HDRMainWindow::histogramDockClosed() { setHistogramActionsChecked(false); }

// ---- compare and timeline windows ---------------------------------------------------------------

void HDRMainWindow::OnCompareWindowAct()
{
    setDockVisible(m_pCompareDock, compareWindowAct->isChecked());
    // The dock's real visibility decides, not the check mark, so nothing is recorded if there is
    // no dock.
    if (m_pCompareDock && m_pCompareDock->isVisible())
        usageRecord("m_iCompareWindowViewed", "0207_CompareWindow");
}

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

void HDRMainWindow::OnTimelineWindowAct() { setDockVisible(m_pTimelineDock, timelineWindowAct->isChecked()); }

// Mirrors OnTimelineWindowAct: there the action drives the dock, here the closed dock resets the
// action.
void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

// ---- side windows ---------------------------------------------------------------------------------

void HDRMainWindow::homepage()
{
    if (m_strHomepageUrl.isEmpty())
        return; // no homepage set: the command is disabled
    usageRecord("m_iHomepageOpened", "0508_Homepage");
    OpenUrl(QUrl(m_strHomepageUrl));
}

void HDRMainWindow::OpenHomepage() { homepage(); }

void HDRMainWindow::help()
{
    addStatisticValue("m_iHelpOpened");
    // The path starts at the working directory, not at the program's folder. With a locale of "de"
    // it ends in help/verdanehelp2_de.pdf.
    const QString path = QDir::currentPath() + QStringLiteral("/help/") + QStringLiteral("verdane")
                         + QStringLiteral("help%1_").arg(2) + getApplicationSettings()->Locale()
                         + QStringLiteral(".pdf");
    if (MP_UI_GetVerbose())
        GUI::WriteDiagnosticLine(QStringLiteral("Öffne: ") + path);
    // fromLocalFile turns the path into a proper file address, including spaces and drive letters.
    OpenUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::statistic() { runWindow(m_pStatisticWindow); }

void HDRMainWindow::about()
{
    usageRecord("m_iAboutOpened", "0505_AboutWindow");
    runWindow(m_pAboutWindow);
}

void HDRMainWindow::shortcut()
{
    logUsageAction(QStringLiteral("0507_ShowShortcutList"));
    runWindow(m_pShortcutWindow);
}

void HDRMainWindow::rawformat()
{
    logUsageAction(QStringLiteral("0506_ShowRAWList"));
    runWindow(m_pRawformatWindow);
}

void HDRMainWindow::benchmark()
{
    usageRecord("m_iBenchmarkOpened", "0580_Benchmark");
    GUI::WriteDiagnosticLine(QStringLiteral("IsPostProcessingModeActive(): %1").arg(postProcessingAct->isChecked() ? 1 : 0));
    // The preset tiles pause while the benchmark measures and catch up afterwards.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    // The flag was taken before the window opens and also decides on the restart below, so stop
    // and restart stay paired even if the stage changes meanwhile.
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    // The restart below waits for the end of the measurement only if this window is a dialog,
    // because runWindow blocks for dialogs alone.
    runWindow(m_pBenchmarkWindow);
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->UpdateAllPreviews(1);
}

void HDRMainWindow::sequencePlayer()
{
    usageRecord("m_iSequencePlayerOpened", "0206_SequencePlayer");
    // The preset tiles pause while the player reads the exposures.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    runWindow(m_pSequencePlayer);
    // Recalculates the tiles under the same condition under which they were stopped, so nothing is
    // started outside the preset stages.
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->UpdateAllPreviews(1);
}

void HDRMainWindow::panoramaView()
{
    usageRecord("m_iPanoramaViewerOpened", "0204_PanoramaViewer");
    // The preset tiles pause while the viewer renders and catch up afterwards.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    // Opened between stop and restart of the tiles; for a dialog this lasts until the viewer is
    // closed.
    runWindow(m_pPanoramaView);
    if (postProcessing && g_pPresetsDock)
        g_pPresetsDock->UpdateAllPreviews(1);
}

void HDRMainWindow::presetCombineClicked()
{
    // The lock lives until this method returns. For a dialog that covers the whole time it is
    // open; a plain window would be shown and the lock released at once.
    const CPresetsPreviewLock lock;
    runWindow(m_pPresetCombineWindow);
}

void HDRMainWindow::exit()
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::exit()"));
    // Goes through the normal close event, which may be refused, so the window can still be open
    // after this call.
    close();
}
