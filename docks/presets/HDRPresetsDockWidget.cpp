// Construction, tiles, selection, arrangement and the tile pictures of the
// presets dock.
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/presets/SystemPresetTexts.h" // the system presets' names and search tags, for lupdate

#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRDialogBases.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/IPresetsDockHost.h"
#include "postprocessing/PostProcessedPreview.h"
#include "docks/presets/PresetsScreen.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

// Builds the dock, fills it with one tile per preset file and keeps selection, layout and tile
// pictures in step. The constructor creates the filter area and the grid first, then reads system,
// add-on and user presets in that order, which is also the order on screen. A look is applied by
// emitting updatePostProcessing(), connected directly to the parent, so the chain is in use when
// the emit returns. UpdateAllPreviews() starts a new round of pictures, and a timer then works
// through the tiles whose m_bPreviewDone is still false. Host, clock and fatal exit can be
// replaced from outside.
HDRPresetsDockWidget *g_pPresetsDock = nullptr;

namespace {
namespace presets_dock {

IPresetsDockHost g_defaultHost;
// Null means that the built-in host answers.
IPresetsDockHost *g_pHost = nullptr;
// Takes the place of std::exit() when set; unlike that, it may return.
HDRPresetsDockWidget::FatalExit g_fatalExit;
HDRPresetsDockWidget::Clock g_clock;
constexpr int kPreviewIntervalMs = 20;

// Upper bound for the wait in StopPreviewCalculation().
constexpr double kStopWaitMs = 2000.0;

// Prints the time since the stamp; the flush brings the line out even if the program ends abruptly
// afterwards.
void timingLine(double stamp, const char *text)
{
    std::printf(" %d%s\n", int(MP_getElapsedMs(stamp)), text);
    std::fflush(stdout);
}

} // namespace presets_dock
} // namespace

using namespace presets_dock;

// ---- seams and the host's defaults ----------------------------------------------------------------

QStringList IPresetsDockHost::ChooseOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                              const QString &filter)
{
    // Qt wants a variable for the chosen filter; the choice itself is dropped. A cancelled dialog
    // gives an empty list.
    QString selected = filter;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, &selected);
}

QString IPresetsDockHost::ChooseSaveFile(QWidget *parent, const QString &caption, const QString &startPath,
                                         const QString &filter)
{
    QString selected = filter;
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter, &selected);
}

// The pointer is only kept, not owned: the host has to live as long as docks may ask it. Null
// brings the built-in host back.
void HDRPresetsDockWidget::SetHost(IPresetsDockHost *host) { g_pHost = host; }

IPresetsDockHost *HDRPresetsDockWidget::Host() { return g_pHost ? g_pHost : &g_defaultHost; }

void HDRPresetsDockWidget::SetFatalExit(FatalExit handler) { g_fatalExit = std::move(handler); }

void HDRPresetsDockWidget::SetClock(Clock clock) { g_clock = std::move(clock); }

// Seconds since 1970, or whatever the replacement clock says. UniqueTimeStamp() starts from this
// value, so a fixed clock still leads to distinct stamps.
quint32 HDRPresetsDockWidget::Now()
{
    if (g_clock)
        return g_clock();
    return quint32(QDateTime::currentSecsSinceEpoch());
}

// Depends on the working directory of the process at the time of the call. The closing slash is
// part of the result, since callers append file names directly.
QString HDRPresetsDockWidget::SystemFolder() { return QDir::currentPath() + QStringLiteral("/settings/"); }

QString HDRPresetsDockWidget::UserFolder()
{
    return QDir::homePath() + QLatin1Char('/')
           + (MP_UI_GetVideoEdition() ? QStringLiteral("Cinavo 1") : QStringLiteral("Verdane 1")) + QLatin1Char('/');
}

// Keeps the presets of the two editions apart: the prefix goes into the search patterns and into
// the names of new user files.
QString HDRPresetsDockWidget::PresetPrefix()
{
    return MP_UI_GetVideoEdition() ? QStringLiteral("cinavopp") : QStringLiteral("verdanepp");
}

// Sorted by name, which callers rely on: the tiles take this order, and createNewPresetFilePath()
// reads the last entry as the highest number. A folder that does not exist gives an empty list.
QStringList HDRPresetsDockWidget::ListPresetFiles(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList(QStringList{pattern}, QDir::Files, QDir::Name);
}

void HDRPresetsDockWidget::countUsage(const char *counter) { Host()->AddStatisticValue(QLatin1String(counter)); }

// ---- _QPushButton ----------------------------------------------------------------------------------

_QPushButton::_QPushButton(QWidget *parent, const QString &label, const QString &key)
    : QPushButton(label, parent), m_strKey(key), m_strLabel(label)
{
}

_QPushButton::~_QPushButton() = default;

// ---- construction ---------------------------------------------------------------------------------

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double stamp = MP_getTimeStamp();

    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout()->setContentsMargins(5, 11, 5, 11);
    // The outer area never shows bars; scrolling is left to m_pScrollAreaPresets, which holds only
    // the tiles and so keeps the filter area in place.
    scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea()->setStyleSheet(GUI::ResolveStyle(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    // Title bar with its one (unconnected) button.
    auto *titleWidget = new QWidget(this);
    titleWidget->setFixedWidth(width() - 10);
    titleWidget->setLayout(contentLayout());
    auto *titleRow = new QHBoxLayout;
    auto *titleButton = new QPushButton(tr("Preset Title"), titleWidget);
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    titleButton->setFixedHeight(24);
    titleRow->addWidget(titleButton);
    contentLayout()->addLayout(titleRow);
    setTitleBarWidget(titleWidget);

    m_pFilterArea = CreateFilterArea();
    mainLayout()->addWidget(m_pFilterArea);

    m_pScrollAreaPresets = new QScrollArea(this);
    mainLayout()->addWidget(m_pScrollAreaPresets);
    m_pScrollAreaPresets->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollAreaPresets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollAreaPresets->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollAreaPresets->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *tileWidget = new QWidget(this);
    m_pPresetsGridLayout = new QGridLayout(tileWidget);
    m_pPresetsGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The tile widget follows the size its layout asks for, and from that the scroll area derives
    // its range.
    m_pPresetsGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetsGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetsGridLayout->setSpacing(5);
    m_pScrollAreaPresets->setWidget(tileWidget);

    // The grid has to exist by now, because the tiles are created as children of its parent
    // widget.
    buildPresets();
    stamp = MP_getTimeStamp();

    // The parent (the main window) applies the chains; it has applied one
    // when the signal returns.
    if (parent) {
        // String-based connects are checked only at run time, so the parent is asked first which
        // of the two slots it has. A parent with neither is accepted, but then no look is applied
        // through it.
        const QMetaObject *meta = parent->metaObject();
        if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)), parent,
                    SLOT(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)), Qt::DirectConnection);
        if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)), parent,
                    SLOT(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)), Qt::DirectConnection);
    }
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    timingLine(stamp, " ms - Connect");

    stamp = MP_getTimeStamp();
    // Collects the tags from the tiles, so it has to follow buildPresets().
    FillFilterTagComboBoxFromPresets();
    timingLine(stamp, " ms - FillFilterTagComboBoxFromPresets");

    // Import, export, gallery and combination are offered in the dock's
    // context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const struct {
        const char *text;
        void (HDRPresetsDockWidget::*slot)();
    } entries[] = {
        {QT_TR_NOOP("Voreinstellungen importieren..."), &HDRPresetsDockWidget::importButtonClicked},
        {QT_TR_NOOP("Voreinstellung exportieren..."), &HDRPresetsDockWidget::exportButtonClicked},
        {QT_TR_NOOP("Galerie erstellen..."), &HDRPresetsDockWidget::galleryButtonClicked},
        {QT_TR_NOOP("Voreinstellungen kombinieren..."), &HDRPresetsDockWidget::combineButtonClicked},
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(tr(entry.text), this);
        connect(action, &QAction::triggered, this, entry.slot);
        addAction(action);
    }

    // Makes the dock reachable from outside only now that tiles and filter exist. The destructor
    // withdraws both entries.
    g_pPresetsDock = this;
    PostProcessingLinks::setPresets(this);

    stamp = MP_getTimeStamp();
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->SetHighlighted(false);
    timingLine(stamp, " ms - resetLabelHighlights");
    stamp = MP_getTimeStamp();
    EnableFilterButtons();
    timingLine(stamp, " ms - EnableFilterButtons");
    stamp = MP_getTimeStamp();
    // Lays out the tiles under the initial filter. No look is applied at this point; that starts
    // with UpdateAllPreviews() or a choice by the user.
    setAllVisibleStates();
    timingLine(stamp, " ms - ActivateFirstPresetInCategory");
}

// Creates the tiles group by group. The user presets come last, so a copy appended while the
// program runs stands where the next start will put it.
void HDRPresetsDockWidget::buildPresets()
{
    double stamp = MP_getTimeStamp();
    const QString systemFolder = SystemFolder();
    const QStringList systemFiles =
        ListPresetFiles(systemFolder, PresetPrefix() + QStringLiteral("_v%1_*.ini").arg(2));
    timingLine(stamp, " ms - System getPresetsFromFolder");
    if (systemFiles.isEmpty()) {
        HDRMessageBox box(nullptr, QMessageBox::Critical, tr("Critical error"),
                          tr("No post-processing presets found! Please reinstall..."), QString(), tr("OK"));
        GUI::RunModal(box);
        // The program cannot work without system presets. A handler that returns leaves a dock
        // without tiles, which is why the methods below test for an empty vector before they use
        // front().
        if (g_fatalExit)
            g_fatalExit(-1);
        else
            std::exit(-1);
        return;
    }
    stamp = MP_getTimeStamp();
    // System presets are created as not editable, add-on and user presets as editable.
    for (const QString &file : systemFiles)
        CreatePresetGroupBox(systemFolder + file, false);
    timingLine(stamp, " ms - System CreatePresetGroupBoxes");

    // Add-on presets: a file that two add-ons with the same prefix share
    // comes once, for the first of them.
    QStringList taken;
    IPresetsDockHost *host = Host();
    const QString addonFolder = UserFolder() + QStringLiteral("Addons/settings/");
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        const QString prefix = host->AddonPresetPrefix(slot);
        // An empty prefix would turn the pattern into "*.ini" and take in the files of add-ons
        // that are not active.
        if (!host->IsAddonActive(slot) || prefix.isEmpty())
            continue;
        // The prefix comes from an add-on's description: it must not reach
        // outside the add-on folder.
        if (prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1Char('\\')) || prefix.contains(QStringLiteral("..")))
            continue;
        stamp = MP_getTimeStamp();
        for (const QString &file : ListPresetFiles(addonFolder, prefix + QStringLiteral("*.ini"))) {
            const QString path = addonFolder + file;
            if (taken.contains(path))
                continue;
            CreatePresetGroupBox(path, true);
            taken.append(path);
        }
        std::printf(" %d ms - Addon %s CreatePresetGroupBoxes\n", int(MP_getElapsedMs(stamp)),
                    qPrintable(host->AddonPPXml(slot)));
        std::fflush(stdout);
    }

    stamp = MP_getTimeStamp();
    const QString userFolder = UserFolder();
    const QStringList userFiles = ListPresetFiles(userFolder, PresetPrefix() + QStringLiteral("_vu_*.ini"));
    timingLine(stamp, " ms - User getPresetsFromFolder");
    stamp = MP_getTimeStamp();
    for (const QString &file : userFiles)
        CreatePresetGroupBox(userFolder + file, true);
    timingLine(stamp, " ms - User CreatePresetGroupBoxes");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double stamp = MP_getTimeStamp();
    // No timeout may reach the tiles once they are being deleted.
    m_PreviewTimer.stop();
    // A dock created later may have put itself here already; its entry must survive the end of
    // this one.
    if (g_pPresetsDock == this)
        g_pPresetsDock = nullptr;
    if (PostProcessingLinks::presets() == this)
        PostProcessingLinks::setPresets(nullptr);
    // The tiles are also children of the tile area. Deleting them here takes them out of it, so Qt
    // does not delete them a second time with the parent.
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        delete *it;
    m_vecPresetGroupBoxes.clear();
    freePreviewBuffers();
    std::printf("~HDRPresetsDockWidget: %d ms\n", int(MP_getElapsedMs(stamp)));
    std::fflush(stdout);
}

void HDRPresetsDockWidget::getInfoText(QString &text)
{
    m_strInfoText = (MP_UI_GetVideoEdition() ? tr("HDRPresetsDockWidget cinavo") : tr("HDRPresetsDockWidget verdane"))
                    + QStringLiteral("</br>");
    text = m_strInfoText;
}

// ---- tiles ----------------------------------------------------------------------------------------

HDRPresetGroupBox *HDRPresetsDockWidget::CreatePresetGroupBox(const QString &filePath, bool editable)
{
    // Born in the tile area: a tile moved there after its show would be styled twice.
    auto *tile = new HDRPresetGroupBox(m_pPresetsGridLayout->parentWidget(), editable);
    tile->setToolTip(GUI::ToolTipHtml(tr("tooltip Preset Groupbox")));
    tile->SetPresetFile(filePath);
    // Qt calls the slots in the order of connection: the look is applied first, then the frames
    // are cleared. qOverload picks one of several signals with this name.
    connect(tile, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_vecPresetGroupBoxes.empty()) {
        const HDRPresetGroupBox *first = m_vecPresetGroupBoxes.front();
        // New tiles copy the size of the first one, so the grid stays even and
        // ArrangePresetGroupBoxes() can work out its columns from one tile.
        tile->setFixedSize(first->width(), first->height());
    }
    // Stays hidden until ArrangePresetGroupBoxes() has given the tile its place.
    tile->hide();
    m_vecPresetGroupBoxes.push_back(tile);
    return tile;
}

// Null for an index out of range, so callers have to test the result.
HDRPresetGroupBox *HDRPresetsDockWidget::GetPresetGroupBox(int index) const
{
    if (index < 0 || index >= GetPresetCount())
        return nullptr;
    return m_vecPresetGroupBoxes[size_t(index)];
}

// Compares pointers only and never looks into the given tile. The -1 lets the delete and move
// slots ignore a tile that is not, or no longer, in the list.
int HDRPresetsDockWidget::IndexOf(const HDRPresetGroupBox *tile) const
{
    for (int i = 0; i < GetPresetCount(); ++i)
        if (m_vecPresetGroupBoxes[size_t(i)] == tile)
            return i;
    return -1;
}

HDRPresetGroupBox *HDRPresetsDockWidget::GetHighlightedPreset() const
{
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->IsHighlighted())
            return tile;
    return nullptr;
}

// Searches from the end, unlike GetHighlightedPreset(). The two differ when more than one tile is
// framed, which UpdateAllPreviews() can bring about because it adds frames without clearing old
// ones.
HDRPresetGroupBox *HDRPresetsDockWidget::GetLastHighlightedPreset() const
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        if ((*it)->IsHighlighted())
            return *it;
    return nullptr;
}

// Clears the frames only; m_bCalculated stays, so UpdateAllPreviews() can still restore the frame
// of a marked tile.
void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->SetHighlighted(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    if (pPresetGroupBox)
        emit updatePostProcessing(pPresetGroupBox->GetPostProcessing(), pPresetGroupBox);
}

// Applies a look from code. Old frames go first, and the new one has to be set before the scroll,
// which searches for a framed tile.
void HDRPresetsDockWidget::applyTile(HDRPresetGroupBox *tile)
{
    resetLabelHighlights();
    emit updatePostProcessing(tile->GetPostProcessing(), tile);
    tile->SetHighlighted(true);
    EnsureSelectedVisible();
}

// Takes the chains back to their own files. This holds for looks loaded with a project too, since
// LoadProject() restores the path after it has read the side file.
void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        tile->GetPostProcessing()->Read();
        tile->SetReloadEnabled(false);
    }
}

// Applies the first tile the filter lets through. It does nothing during a quiet toggle click, and
// if no tile is visible the look in use stays.
void HDRPresetsDockWidget::ActivateFirstVisiblePreset()
{
    if (!m_bAutoSelect || m_vecPresetGroupBoxes.empty())
        return;
    HDRPresetGroupBox *first = nullptr;
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible) {
            first = tile;
            break;
        }
    if (!first)
        return;
    // An old mark would make UpdateAllPreviews() frame the previous look again beside the new one.
    resetCalculatedStates();
    resetLabelHighlights();
    first->SetHighlighted(true);
    emit updatePostProcessing(first->GetPostProcessing(), first);
    EnsureSelectedVisible();
}

// Scrolls to the framed tile if the filter shows it, otherwise to the first tile of the list. The
// 50 pixels on either side leave part of the neighbours in view.
void HDRPresetsDockWidget::EnsureSelectedVisible()
{
    if (m_vecPresetGroupBoxes.empty())
        return;
    HDRPresetGroupBox *target = nullptr;
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible && tile->IsHighlighted()) {
            target = tile;
            break;
        }
    if (!target)
        target = m_vecPresetGroupBoxes.front();
    m_pScrollAreaPresets->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pScrollAreaPresets->horizontalScrollBar()->setValue(m_pScrollAreaPresets->horizontalScrollBar()->maximum());
    m_pScrollAreaPresets->verticalScrollBar()->setValue(m_pScrollAreaPresets->verticalScrollBar()->maximum());
}

// Puts the visible tiles into the grid, in several columns when floating and in one when docked,
// and fits the scroll area to the dock. It relies on m_bVisible being up to date;
// setAllVisibleStates() works that out.
void HDRPresetsDockWidget::ArrangePresetGroupBoxes()
{
    // Needed before front() below, and resize events may arrive while no tile exists.
    if (m_vecPresetGroupBoxes.empty())
        return;
    // All tiles leave the grid first, since one tile less moves the others up and a stale cell
    // would keep its old place.
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        m_pPresetsGridLayout->removeWidget(tile);
    if (isFloating()) {
        // A floating dock 600 wide with tiles of 250 gives 600 / 258 = 2 columns, and the fourth
        // visible tile (k = 3) lands in row 1, column 1. The lower bound of 1 also prevents a
        // division by zero in a dock narrower than a tile.
        const int columns = std::max(1, width() / (m_vecPresetGroupBoxes.front()->width() + 8));
        int k = 0;
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
            if (!tile->m_bVisible)
                continue;
            tile->show();
            m_pPresetsGridLayout->addWidget(tile, k / columns, k % columns);
            ++k;
        }
    } else {
        int row = 0;
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
            if (!tile->m_bVisible)
                continue;
            tile->show();
            m_pPresetsGridLayout->addWidget(tile, row++, 0);
        }
    }
    if (width() - 12 > 0)
        m_pScrollAreaPresets->setFixedWidth(width() - 12);
    // What the filter area and the frame leave over: in a dock 800 high with a filter area of 60,
    // the tiles get 685 when docked and 710 when floating. In a very low dock the result is not
    // positive, and the previous height stays.
    const int height = this->height() - m_pFilterArea->height() - 55 + (isFloating() ? 25 : 0);
    if (height > 0)
        m_pScrollAreaPresets->setFixedHeight(height);
}

void HDRPresetsDockWidget::showEvent(QShowEvent *event)
{
    const int e = PresetsScreen::WidthStep();
    // setFixedWidth() in the docked state sets minimum and maximum alike. A floating dock
    // therefore has to raise the maximum again, to Qt's largest widget size, before the user can
    // widen it.
    if (isFloating()) {
        setMinimumWidth(282 + e);
        setMaximumWidth(16777215);
    } else {
        setFixedWidth(282 + e);
    }
    contentWidget()->adjustSize();
    // Asked at each show, since the host may gain or lose its browser while the dock is hidden.
    m_pBrowserButton->setEnabled(Host()->VariantBrowser() != nullptr);
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent *event)
{
    HDRDockWidget::resizeEvent(event);
    // The number of columns and the size of the scroll area both depend on the new size.
    ArrangePresetGroupBoxes();
}

// Sets the values in the chains of all tiles, hidden ones included. The method requests no new
// tile pictures; InvalidateAllPreviews() does that.
void HDRPresetsDockWidget::SetGreyScaleToAllPresets(float colour, float saturation)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it) {
        (*it)->GetPostProcessing()->SetGreyScaleColor(colour);
        (*it)->GetPostProcessing()->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::SetFilmTypeToAllPresets(int filmType)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->GetPostProcessing()->SetFilmType(filmType);
}

void HDRPresetsDockWidget::SetStructureDetectionToAllPresets(int type, float smooth, float value1, float value2,
                                                             float value3, float value4, bool show, int colour1,
                                                             int colour2, int colour3, int colour4)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->GetPostProcessing()->SetStructureDetection(type, smooth, value1, value2, value3, value4, show, colour1,
                                                          colour2, colour3, colour4);
}

// ---- tile pictures --------------------------------------------------------------------------------

void HDRPresetsDockWidget::StopPreviewCalculation()
{
    const double stamp = MP_getTimeStamp();
    // Stopped before the wait, so that no further step is queued behind the one being waited for.
    m_PreviewTimer.stop();
    // A step still on the call stack (events handled during a calculation)
    // cannot finish while this waits; the wait is bounded.
    while (m_iRunningPreviews > 0 && MP_getElapsedMs(stamp) < kStopWaitMs) {
    }
}

// Starts a round of pictures for a new image: settles which look is framed, applies it at once and
// leaves the other tiles to the timer. Scroll positions kept from a project or a search reset are
// applied at the end.
void HDRPresetsDockWidget::UpdateAllPreviews(int)
{
    StopPreviewCalculation();
    bool anyApplied = false;
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        if ((*it)->m_bCalculated) {
            (*it)->SetHighlighted(true);
            anyApplied = true;
        }
    // Without a marked tile, the first visible one gets the frame, so the round normally has a
    // look to apply.
    if (!anyApplied)
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
            if (tile->m_bVisible) {
                tile->SetHighlighted(true);
                break;
            }
    // Has to come before the selected tile is marked as done below, or that mark would be lost.
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewDone = false;
    // The last framed tile is applied. If nothing is framed, for instance because the filter hides
    // everything, the first tile serves, so the image still gets a look.
    HDRPresetGroupBox *selected = GetLastHighlightedPreset();
    if (!selected && !m_vecPresetGroupBoxes.empty())
        selected = m_vecPresetGroupBoxes.front();
    if (selected) {
        emit updatePostProcessing(selected->GetPostProcessing(), selected, true);
        // The timer passes over this tile, whose look the two signals hand to the parent.
        selected->m_bPreviewDone = true;
        emit updatePostProcessing(selected->GetPostProcessing(), selected, false);
    }
    m_PreviewTimer.start(kPreviewIntervalMs);
    // A saved position is used once; -1 then means that nothing is pending, and later rounds leave
    // the scroll bar where the user put it.
    if (m_iPendingScrollVer >= 0) {
        m_pScrollAreaPresets->verticalScrollBar()->setValue(m_iPendingScrollVer);
        m_iPendingScrollVer = -1;
    }
    if (m_iPendingScrollHor >= 0) {
        m_pScrollAreaPresets->horizontalScrollBar()->setValue(m_iPendingScrollHor);
        m_iPendingScrollHor = -1;
    }
    // Comes after the saved positions, so revealing the look in use wins over them.
    if (m_bRevealSelected) {
        m_bRevealSelected = false;
        // The tiles take their places first, for the scroll to find the
        // framed one.
        m_pPresetsGridLayout->activate();
        EnsureSelectedVisible();
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    // Otherwise the next timeout could draw new pictures into tiles just cleared.
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->ClearPreview();
}

// Asks for new pictures without removing the old ones, which stay visible until their turn comes.
// Unlike UpdateAllPreviews(), it neither applies a look nor touches the frames.
void HDRPresetsDockWidget::InvalidateAllPreviews()
{
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewDone = false;
    m_PreviewTimer.start(kPreviewIntervalMs);
}

void HDRPresetsDockWidget::createOnePreview()
{
    // The count tells StopPreviewCalculation() that a step is under way, so every way out of this
    // method has to take it back.
    ++m_iRunningPreviews;
    // A hidden dock or a missing exposure series costs no calculation. The tiles keep their open
    // state and can be drawn later.
    if (!isVisible() || !g_pExposureSeries) {
        --m_iRunningPreviews;
        return;
    }
    // Stays empty under toggle 0, whose index the loop leaves out.
    QString category;
    for (int i = 1; i < m_FilterButtons.size(); ++i)
        if (m_FilterButtons.at(i)->isChecked()) {
            category = m_FilterButtons.at(i)->m_strKey;
            break;
        }
    // Tiles of the checked category go first, so the ones on screen fill early. The empty second
    // value accepts any tile still open, which prepares the other categories. Each pass computes
    // at most one tile, so the interface can react between timeouts.
    for (const QString &wanted : {category, QString()}) {
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
            if (tile->m_bPreviewDone)
                continue;
            if (!wanted.isEmpty() && tile->GetPostProcessing()->m_strCategory != wanted)
                continue;
            tile->CalculatePreview();
            tile->m_bPreviewDone = true;
            // Starts the interval anew after the calculation, so a slow picture does not eat up
            // the pause that follows it.
            m_PreviewTimer.start(kPreviewIntervalMs);
            break;
        }
    }
    --m_iRunningPreviews;
}
