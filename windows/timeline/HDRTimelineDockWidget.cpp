/*
 * Shows the restore points as a row of framed entries held in parallel lists, where an entry's
 * list index is also the level number handed to the store. addEntry appends to all lists at once.
 * The button slots find their index by looking up sender() in their own list and then call the
 * store or write the level's note file. A deletion goes through the store, which calls back
 * removeEntry on success; when it fails, rescan rebuilds the row from the folders. m_iLastLevel
 * and m_bBusy carry the newest level and a running load between these paths.
 */
#include "windows/timeline/HDRTimelineDockWidget.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIFit.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "docks/info/HDRExposureLabel.h"
#include "windows/timeline/IRestorePointStore.h"
#include "windows/timeline/RestorePointNote.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <new>
#include <utility>
#include <vector>

namespace {
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// Three 16-bit channels make 6 bytes a pixel: 160 * 120 * 6 = 115200.
constexpr int kThumbBytes = kThumbWidth * kThumbHeight * 6;

// Asked anew for each entry, whereas the dock's fixed height is chosen once in the constructor.
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The text a restore point is taken with, in the program's language or in
// the form earlier entries were written in.
bool isTakenAtText(const QString &text)
{
    // An empty locale name means no language was chosen, and the default locale is used instead.
    const QString name = getApplicationSettings()->Locale();
    return IsRestorePointTimeText(text, name.isEmpty() ? QLocale() : QLocale(name));
}
} // namespace

// The title passed in is kept as the bare base text, because updateTitle builds the window title
// from it each time and the counts would otherwise pile up. The store may be null; the methods
// that use it check for that or are reached only after such a check.
HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, IRestorePointStore *store, QWidget *parent,
                                             Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_strTitle(title)
    , m_pStore(store)
{
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(largeScreen() ? 203 : 193);

    m_pContainer = new QWidget(this);
    m_pRowLayout = new QHBoxLayout;
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout has to be on the container before setWidget below: a scroll area does not show a
    // widget whose layout is added later.
    m_pContainer->setLayout(m_pRowLayout);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContainer);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    // Capacity only, not a limit on the number of entries.
    for (auto *list : {&m_vecNotes, &m_vecToolTips})
        list->reserve(100);
    m_vecThumbnails.reserve(100);
    m_vecLoadButtons.reserve(100);
    m_vecNoteButtons.reserve(100);
    m_vecDeleteButtons.reserve(100);
    m_vecGroupBoxes.reserve(100);
    updateTitle();
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

QString HDRTimelineDockWidget::displayText(const QString &text)
{
    // A date with a two-digit day is 26 characters long: shortened, it lost
    // the minutes. Dates fit the entry whole; only the user's notes are cut.
    if (isTakenAtText(text))
        return text;
    // A note of 25 characters stays whole; one of 26 becomes 22 characters plus three dots, 25 in
    // all.
    return text.size() > 25 ? text.left(22) + QStringLiteral("...") : text;
}

// The level must equal the index the entry gets, that is entryCount() at the time of the call,
// since the buttons and rebuildToolTips later pass the list index to the store as the level.
void HDRTimelineDockWidget::addEntry(const QByteArray &thumbnail, int level, const QString &text, bool updateTitleNow)
{
    const bool large = largeScreen();
    auto *entryLayout = new QHBoxLayout;
    entryLayout->setContentsMargins(1, large ? 11 : 6, 1, 1);
    // A note is the user's text: an "&" in it is shown, not taken for a mnemonic.
    auto *box = new QGroupBox(Helper::CaptionText(displayText(text)), this);
    box->setLayout(entryLayout);
    GUI::WidenToText(box);
    m_pRowLayout->addWidget(box);
    m_vecGroupBoxes.append(box);

    auto *label = new HDRExposureLabel(this);
    entryLayout->addWidget(label);
    label->setFixedSize(kThumbWidth, kThumbHeight);
    label->setHighlight(false);

    QString tip;
    std::vector<unsigned int> argb;
    // Without memory for the picture the entry is still added, with an empty label and no hover
    // signals, so that all lists keep the same length.
    try {
        argb.resize(std::size_t(kThumbWidth) * kThumbHeight);
    } catch (const std::bad_alloc &) {
        argb.clear();
    }
    if (!argb.empty()) {
        // A thumbnail of the wrong size shows black rather than being read
        // past its end.
        QByteArray pixels = thumbnail;
        if (pixels.size() != kThumbBytes)
            pixels = QByteArray(kThumbBytes, '\0');
        MP_convertRGB48ToARGB32(kThumbWidth, kThumbHeight, reinterpret_cast<const unsigned short *>(pixels.constData()),
                                argb.data());
        // The image wraps argb without copying it, so the pixmap has to be made while the vector
        // is alive. A row is 160 * 4 = 640 bytes.
        const QImage image(reinterpret_cast<const uchar *>(argb.data()), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                           QImage::Format_ARGB32);
        label->setPixmap(QPixmap::fromImage(image));
        label->setScaledContents(true);
        label->m_iBorderWidth = 2;
        label->m_bStayHighlighted = true;
        label->m_bClickLocked = true;
        tip = buildToolTip(level, text);
        connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }
    // Runs before the new entry is in the lists, so it renews the tips of the earlier entries; the
    // new one's was built just above.
    rebuildToolTips();
    m_vecThumbnails.append(label);
    m_vecNotes.append(text);
    m_vecToolTips.append(tip);

    auto *column = new QVBoxLayout;
    entryLayout->addLayout(column);
    const int side = large ? 32 : 26;
    struct SButton {
        const char *icon;
        const char *tip;
        Qt::Alignment alignment;
        QList<QPushButton *> *list;
        void (HDRTimelineDockWidget::*slot)();
    };
    // One row per button, from top to bottom. QT_TR_NOOP merely marks the key for translation;
    // tr(b.tip) in the loop looks it up.
    const SButton buttons[] = {
        {"TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"), Qt::AlignTop | Qt::AlignHCenter,
         &m_vecLoadButtons, &HDRTimelineDockWidget::loadButtonClicked},
        {"TimelineEdit", QT_TR_NOOP("tooltip Timeline-Notiz editieren"), Qt::AlignCenter, &m_vecNoteButtons,
         &HDRTimelineDockWidget::noteButtonClicked},
        {"TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"), Qt::AlignBottom | Qt::AlignHCenter,
         &m_vecDeleteButtons, &HDRTimelineDockWidget::deleteButtonClicked},
    };
    for (const SButton &b : buttons) {
        auto *button = new QPushButton(this);
        button->setIcon(QIcon::fromTheme(QLatin1String(b.icon)));
        button->setToolTip(GUI::ToolTipHtml(tr(b.tip)));
        button->setCheckable(false);
        button->setFixedSize(side, side);
        column->addWidget(button, 0, b.alignment);
        // Appended once per entry, so a button's place in its list is the entry's index, which the
        // slots rely on.
        b.list->append(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }

    for (HDRExposureLabel *other : std::as_const(m_vecThumbnails))
        other->setHighlight(other == label);
    // The entry is complete, the newest level and the title included, before
    // queued events (a click on another entry's delete button) may run.
    m_iLastLevel = level;
    // rescan passes false for its whole series of entries; deleteRestorePoint then refreshes the
    // title once at the end.
    if (updateTitleNow)
        updateTitle();
    m_pContainer->adjustSize();
    // The scroll bar's maximum takes in the new entry only after the pending layout events have
    // run; without this the row would stop short of it.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
}

// The index must be valid. The label and the buttons became children of the group box when they
// were added to its layout, so the box goes last: deleted first, it would take them along and
// leave dangling pointers in the lists.
void HDRTimelineDockWidget::removeWidgets(int index)
{
    delete m_vecThumbnails.takeAt(index);
    m_vecNotes.removeAt(index);
    delete m_vecLoadButtons.takeAt(index);
    delete m_vecNoteButtons.takeAt(index);
    delete m_vecDeleteButtons.takeAt(index);
    delete m_vecGroupBoxes.takeAt(index);
    m_vecToolTips.removeAt(index);
}

void HDRTimelineDockWidget::clearEntries()
{
    // loadButtonClicked sets the flag around loadLevel, so a clear requested during the load
    // spares the row, including the button whose click is still being handled.
    if (!m_bBusy)
        while (!m_vecThumbnails.isEmpty())
            removeWidgets(int(m_vecThumbnails.size()) - 1);
    m_iLastLevel = -1;
    m_bBusy = false;
    updateTitle();
}

void HDRTimelineDockWidget::removeEntry(int index)
{
    if (index < 0 || index >= entryCount())
        return;
    removeWidgets(index);
    // Later entries moved down by one and their pictures now lie in renamed folders: with level 1
    // of 0..3 gone, the former level 2 has to point at the folder of level 1.
    rebuildToolTips();
    // The title counts the entries the list shows.
    updateTitle();
}

void HDRTimelineDockWidget::clearHighlights()
{
    for (HDRExposureLabel *label : std::as_const(m_vecThumbnails))
        label->setHighlight(false);
}

void HDRTimelineDockWidget::highlightEntry(int index)
{
    // Adds a highlight without taking others away; call clearHighlights first to have a single
    // one.
    if (index >= 0 && index < entryCount())
        m_vecThumbnails.at(index)->setHighlight(true);
}

void HDRTimelineDockWidget::adjustSizeIfFloating(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::updateTitle()
{
    QString title = m_strTitle;
    const int n = entryCount();
    if (n > 0) {
        title += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        // In a German locale three entries give, for example, " - 3 Undo-Einträge - 1,25 GB
        // (200,00 GB verfügbar)" after the base title. A size of 0 is left out, while 0 free is
        // shown, because only a negative value means unknown there.
        const double used = m_pStore && m_iLastLevel >= 0 ? m_pStore->levelsGiB() : -1.0;
        if (used > 0)
            title += QStringLiteral(" - %1 GB ").arg(QLocale().toString(double(float(used)), 'f', 2));
        const double free = m_pStore ? m_pStore->freeGiB() : -1.0;
        if (free >= 0)
            title += QStringLiteral("(%1 GB ").arg(QLocale().toString(free, 'f', 2)) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

QString HDRTimelineDockWidget::buildToolTip(int level, const QString &text) const
{
    const QString folder = m_pStore ? m_pStore->levelFolder(level) : QString();
    QString picture = folder + QStringLiteral("/undo.png");
    // The jpg path is used without a further check; with neither file present the tip still
    // carries the note.
    if (!QFileInfo::exists(picture))
        picture = folder + QStringLiteral("/undo.jpg");
    // The note is the user's text and the path may hold any character: the
    // tip shows them as text and as a file address, never as markup.
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '")
           + QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("'>");
}

void HDRTimelineDockWidget::rebuildToolTips()
{
    // The index stands for the level, so this is correct only while entries and folders are
    // numbered alike.
    for (int i = 0; i < m_vecToolTips.size() && i < m_vecNotes.size(); ++i)
        m_vecToolTips[i] = buildToolTip(i, m_vecNotes.at(i));
}

void HDRTimelineDockWidget::labelEntered()
{
    const int i = m_vecThumbnails.indexOf(qobject_cast<HDRExposureLabel *>(sender()));
    if (i < 0 || !m_pStore)
        return;
    const QSize preview = m_pStore->previewSize();
    const QRect host = m_pStore->hostGeometry();
    // QRect::right() is left + width - 1, hence the + 1. For a host at 0 with width 1920 and a
    // preview 800 wide, x is 960 - 410 = 550, which centres preview plus 20 pixels over the main
    // window.
    const int x = host.left() + (host.right() - host.left() + 1) / 2 - (preview.width() + 20) / 2;
    const int y = host.top() + (host.bottom() - host.top() + 1) / 2 - (preview.height() + 30) / 2;
    QToolTip::showText(QPoint(x, y), m_vecToolTips.value(i), m_vecThumbnails.at(i));
}

void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::loadButtonClicked()
{
    if (!m_pStore)
        return;
    const int i = m_vecLoadButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    // Loading replaces the current work, so from 4 changes on it is first taken as a level of its
    // own. The new level goes to the end, and the index found above still names the clicked entry.
    if (m_pStore->changeCount() > 3)
        m_pStore->saveLevel();
    if (i < 0)
        return;
    m_bBusy = true;
    m_pStore->loadLevel(i);
    m_bBusy = false;
    // A level saved above has highlighted its own new entry; the mark moves back to the one that
    // was loaded.
    clearHighlights();
    highlightEntry(i);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int i = m_vecNoteButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (i < 0 || i >= m_vecGroupBoxes.size() || !m_pStore)
        return;
    const QString text = GUI::InputQuery(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"),
                                         m_vecNotes.at(i), tr("OK"), tr("Abbrechen"));
    // A null text ends the edit with nothing changed, but an empty one that is not null goes on
    // and is stored as the note.
    if (text.isNull())
        return;
    QString why;
    if (!Platform::writeSettingsFile(m_pStore->levelFolder(i) + QStringLiteral("/datetime.ini"),
                                     [&](QSettings &ini) { ini.setValue(QStringLiteral("datetime"), text); }, &why))
        GUI::WriteDiagnosticLine(QStringLiteral("HDRTimelineDockWidget::noteButtonClicked() -> ") + why);
    // The frame shows the shortened text, while the list and the tool tip keep the whole note.
    m_vecGroupBoxes.at(i)->setTitle(Helper::CaptionText(displayText(text)));
    GUI::WidenToText(m_vecGroupBoxes.at(i));
    m_vecNotes[i] = text;
    rebuildToolTips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int i = m_vecDeleteButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (i < 0)
        return;
    if (!GUI::SecurityQuery(this, tr("Löschen eines Undo-Punktes"),
                            tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    deleteRestorePoint(i);
}

void HDRTimelineDockWidget::deleteRestorePoint(int level)
{
    if (!m_pStore || level < 0 || level >= entryCount())
        return;
    // Taken before the removal, because rescan clears the entries and with them m_iLastLevel, yet
    // needs this bound for its search.
    const int highest = m_iLastLevel;
    if (!m_pStore->removeLevel(level))
        rescan(highest);
    // On success removeEntry has already run, so the count is the new one: of levels 0..4 one is
    // deleted, 4 entries remain and the newest level is 3. After a rescan the count is that of the
    // folders found.
    m_iLastLevel = entryCount() - 1;
    updateTitle();
    m_pStore->syncAction();
    rebuildToolTips();
}

void HDRTimelineDockWidget::rescan(int highest)
{
    // Whatever stayed on disk after a failed removal: the levels that still
    // run without a gap from 0, each with its own text and thumbnail.
    const bool busy = m_bBusy;
    // With the flag set clearEntries would leave the old widgets in place and the entries would
    // appear twice; the caller's value is put back at the end.
    m_bBusy = false;
    clearEntries();
    int level = -1;
    for (int i = 0; i <= highest; ++i) {
        const QString folder = m_pStore->levelFolder(i);
        // Stops at the first gap: with folders 0, 1 and 3 on disk the row shows 0 and 1, and the
        // newest level becomes 1.
        if (!QFileInfo(folder).isDir())
            break;
        const QString note = ReadRestorePointNote(folder);
        QByteArray thumbnail;
        QFile dat(folder + QStringLiteral("/undo.dat"));
        if (dat.open(QIODevice::ReadOnly))
            thumbnail = dat.read(kThumbBytes + 1);
        // Up to one byte more than a thumbnail was read, so an overlong file arrives with 115201
        // bytes and fails addEntry's size check instead of passing as a cut-off picture. A missing
        // file leaves the array empty and shows black as well.
        addEntry(thumbnail, i, note, false);
        level = i;
    }
    m_iLastLevel = level;
    m_bBusy = busy;
    // The store has to continue from the same newest level as the row; it gets -1 when not even
    // folder 0 is there.
    m_pStore->setLevel(level);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event, so receivers run before the dock is hidden.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
