// The batch window in the main window: its construction with everything it
// reads of the docks and options, and the three commands that run it.
#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIQueries.h"
#include "engine/shared/MP_buffers.h"
#include "windows/batch/HDRBatchWindow.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "postprocessing/CPostProcessing.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

// Hands the batch window a record of callbacks instead of pointers to the docks. The callbacks
// look a dock up when they are called, so one that is built or replaced later is found, and one
// that is missing gives an empty or neutral value. The finished window is kept hidden in
// m_pBatchWindow. The commands below reach it there through runBatchWindow, which sets its mode,
// runs it modally and then loads the chosen series or starts a new project.
void HDRMainWindow::createBatchWindow()
{
    SBatchWindowHost host;
    host.userDataFolder = [this] { return m_strUserDataFolder; };
    // The operator callbacks take a copy of this lambda, so it outlives the method. The cast gives
    // null for a null pointer as well as for a widget of another type.
    const auto operatorDock = [this] { return qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock); };
    host.operatorNames = [operatorDock] {
        QStringList names;
        if (HDROperatorDockWidget *dock = operatorDock())
            for (int i = 0; i < dock->m_pOperatorList->count(); ++i)
                names << dock->m_pOperatorList->item(i)->text();
        return names;
    };
    host.currentOperatorName = [operatorDock] {
        HDROperatorDockWidget *dock = operatorDock();
        const QListWidgetItem *item = dock ? dock->m_pOperatorList->currentItem() : nullptr;
        return item ? item->text() : QString();
    };
    host.selectOperatorQuietly = [operatorDock](const QString &name) {
        HDROperatorDockWidget *dock = operatorDock();
        if (!dock)
            return;
        // The match is exact and case sensitive, so a name that differs in one letter's case
        // selects nothing. If an entry occurs twice, the first one is taken.
        const QList<QListWidgetItem *> found = dock->m_pOperatorList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty() || dock->m_pOperatorList->currentItem() == found.first())
            return;
        // Blocks the signals of the dock object itself, not those of the list inside it. Slots
        // connected to the list still run, while the dock does not announce the change. The
        // blocker must exist before the item is set.
        const QSignalBlocker blocker(dock);
        dock->m_pOperatorList->setCurrentItem(found.first());
    };
    host.currentOperatorKernel = [operatorDock] {
        HDROperatorDockWidget *dock = operatorDock();
        return dock ? dock->currentOperatorKernel() : QString();
    };
    host.currentOperatorParameters = [operatorDock] {
        // The block has its full size and is filled with zeros, so without a dock the caller gets
        // all zeros and not an empty vector. Value v of row r lies at index r * kParameterValues +
        // v.
        std::vector<float> block(std::size_t(HDROperatorDockWidget::kParameterRows) *
                                 HDROperatorDockWidget::kParameterValues);
        if (HDROperatorDockWidget *dock = operatorDock())
            dock->currentParameters(reinterpret_cast<float(*)[HDROperatorDockWidget::kParameterValues]>(block.data()));
        return block;
    };
    host.presets = [this] {
        QVector<SBatchPreset> list;
        auto *dock = qobject_cast<HDRPresetsDockWidget *>(m_pPresetsDockWidget);
        if (!dock)
            return list;
        for (int i = 0; i < dock->GetPresetCount(); ++i) {
            const HDRPresetGroupBox *tile = dock->GetPresetGroupBox(i);
            SBatchPreset preset;
            // A tile without post-processing data still adds an entry below, marked as not loaded.
            // That keeps positions in the list equal to the preset indices of the dock.
            if (tile && tile->GetPostProcessing()) {
                preset.strTitle = tile->title();
                preset.strFile = tile->GetPostProcessing()->m_strFilePath;
                preset.bSelected = tile->IsHighlighted();
                // A preset without operators still counts as loaded if it reports no error. Only
                // an empty operator list together with an error text gives false.
                preset.bLoaded = !tile->GetPostProcessing()->m_Operators.isEmpty() ||
                                 tile->GetPostProcessing()->GetLastError().isEmpty();
            } else {
                preset.bLoaded = false;
            }
            list << preset;
        }
        return list;
    };
    const auto options = [this] { return qobject_cast<HDROptionsWindow *>(m_pOptionsWindow); };
    // Without an options window the && stops before the preferences are read, and the answer is
    // false.
    host.autoLoadBrowser = [options] {
        HDROptionsWindow *o = options();
        return o && o->preferences().bBatchAutoLoad;
    };
    host.recursiveByDefault = [options] {
        HDROptionsWindow *o = options();
        return o && o->preferences().bBatchRecursive;
    };
    host.seriesFolder = [options] { return options() ? options()->seriesFolderPath() : QString(); };
    host.singleImagesFolder = [options] { return options() ? options()->singleImagesFolderPath() : QString(); };
    host.resultsFolder = [options] { return options() ? options()->resultsFolderPath() : QString(); };
    host.applyLuminanceWeights = [options] {
        if (HDROptionsWindow *o = options())
            o->applyLuminanceWeights();
    };
    host.fetchLastDialogPath = [](const QString &key) { return fetchLastDialogPath(key); };
    host.storeLastDialogPath = [](const QString &folder, const QString &key) {
        storeLastDialogPath(folder, key, false);
    };
    host.mainWindowHeight = [this] { return geometry().height(); };
    host.loadSystemTextures = [this] { loadSystemTexturesOnce(); };
    host.structureDetectionType = [this] {
        auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget);
        return dock ? dock->GetStructureDetectionTyp() : 0;
    };
    host.setStructureDetectionType = [this](int type) {
        if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
            dock->SetStructureDetectionTyp(type);
    };
    host.infoText = [this] {
        auto *dock = qobject_cast<HDRInfoDockWidget *>(m_pInfoDockWidget);
        return dock ? dock->getInfoHtml() : QString();
    };
    host.setInfoText = [this](const QString &text) { setInfoDockText(m_pInfoDockWidget, text); };
    host.styleButton = [this](QPushButton *button, bool accept) {
        if (accept)
            setAcceptButtonStyle(button);
        else
            setCancelButtonStyle(button);
    };
    host.chooseFolder = [](QWidget *parent, const QString &caption, const QString &folder) {
        return chooseFolder(parent, caption, folder);
    };
    // The preparation button opens the RAW development dialog (built before
    // the batch window); its closing hands the info text back to the batch.
    host.showRawDevelopment = [this] { rawDevelopment(); };
    // The host is moved into the window, so all callbacks must be set before this point and host
    // must not be read after it.
    auto *batch = new HDRBatchWindow(this, std::move(host));
    batch->setObjectName(QStringLiteral("batch_window"));
    batch->hide();
    m_pBatchWindow = batch;
    // Unlike the lookups in the callbacks, this one happens once. The RAW development window must
    // exist by now, or the batch window is never told that it closed.
    if (auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow))
        connect(dialog, &HDRRAWDevelopmentWindow::closed, batch, &HDRBatchWindow::rawDevelopmentClosed);
}

// False means that the window does not exist. A run in which the user chose nothing still returns
// true.
bool HDRMainWindow::runBatchWindow(bool browser, bool hdr32)
{
    auto *batch = qobject_cast<HDRBatchWindow *>(m_pBatchWindow);
    if (!batch)
        return false;
    // The same window object serves all commands, so both modes are set before every run.
    // Otherwise the mode of the previous run would remain.
    batch->setBrowserMode(browser ? 1 : 0);
    batch->setHDR32Mode(hdr32 ? 1 : 0);
    GUI::RunModal(*batch);
    MP_ClearBuffer();
    VecSExp chosen = batch->seriesToOpen();
    // A choice made in the window replaces the project and skips the reset below, which applies
    // when nothing was chosen.
    if (!chosen.isEmpty()) {
        loadExposureLatitudeVecSExp(chosen, true);
        return true;
    }
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    newProject();
    return true;
}

void HDRMainWindow::batchProcessing() { startBatchProcessing(false); }

void HDRMainWindow::batchProcessingHDR32() { startBatchProcessing(true); }

// Both batch commands: refused in filter plug-in mode, the current project
// closed first (the user may keep it), then the window in its mode.
void HDRMainWindow::startBatchProcessing(bool hdr32)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(2);
        return;
    }
    // With no series open, newProject is not called at all. If it returns false, the command ends
    // before the usage is counted and the window opens.
    if (m_pExposureSeries && !newProject())
        return;
    usageRecord("m_iBatchProcessingOpened", "0203_BatchProcessing");
    runBatchWindow(false, hdr32);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(3);
        return;
    }
    // Same pattern as in startBatchProcessing, but the open project is closed through
    // resetProjectWithCompareLocked.
    if (m_pExposureSeries && !resetProjectWithCompareLocked(false))
        return;
    usageRecord("m_iImageBrowserOpened", "0202_ImageBrowser");
    runBatchWindow(true, false);
}

void HDRMainWindow::browseDroppedFolder(const QString &folder)
{
    // The folder is handed over before the delayed command runs, so the window already knows it
    // when it opens. The timer is bound to this object and does not fire once the main window has
    // been destroyed.
    if (auto *batch = qobject_cast<HDRBatchWindow *>(m_pBatchWindow))
        batch->setDroppedFileName(folder);
    // The browser opens after the drop has finished.
    QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
}
