/*
 * Shows history entries as a row of thumbnails that glides sideways, and lets the user filter,
 * page, drag and pick one. Input never moves the row directly: the handlers set a target position
 * per list, and calcView, run by a timer, eases the shown position towards it and paints the
 * frame. Showing the window reloads and filters the lists, times a few frames to choose the timer
 * interval and starts the timer; done() stops it. Positions, last indices and targets are kept in
 * pairs, index 0 for images and 1 for projects, and are fractional entry indices. Each frame also
 * records the entry under the pointer, which a double click then takes as the choice.
 */
#include "windows/views/HDRHistoryView.h"
#include "gui/GUIFit.h"

#include "app/CCursors.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "windows/views/ViewFrameTiming.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QLocale>
#include <QBoxLayout>
#include <QColor>
#include <QDate>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
namespace history_view_window {

// The lower bound is tested first, as the position rules expect for an
// empty list (last index -1).
float clampLowFirst(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

} // namespace history_view_window
} // namespace

using namespace history_view_window;

// ---- view ---------------------------------------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget *parent) : CDragScrollArea(parent) {}

// Records where a drag begins, then reports the press so that the window can test it against the
// position bar. The last call goes straight to QScrollArea, so a press handler in CDragScrollArea
// would not run from here.
void historyviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_AnchorPos = pos;
    m_iHScroll = horizontalScrollBar()->value();
    m_iVScroll = verticalScrollBar()->value();
    m_bDragging = true;
    emit mousePressed(pos.x(), pos.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

historyviewQLabel::historyviewQLabel(QWidget *parent) : CFrameLabel(parent) {}

// ---- window -------------------------------------------------------------------------------------

HDRHistoryView::HDRHistoryView(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("History Viewer"));
    const QSize view = ViewFrameTiming::viewSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    auto *top = new QHBoxLayout;
    column->addLayout(top);
    m_pSearch = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pSearch->setToolTip(GUI::ToolTipHtml(tr("Tooltip Historyview Suchfilter")));
    m_pSearch->setMaxLength(100);
    m_pSearch->setFixedSize(large ? 326 : 226, large ? 32 : 24);
    m_pSearch->setContextMenuPolicy(Qt::NoContextMenu);
    top->addWidget(m_pSearch, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The tip key arrives as a variable, which tr() cannot expose to the translation tools; the
    // callers therefore wrap the literal in QT_TR_NOOP.
    const auto listButton = [&](const QString &text, const char *tipKey, bool checked, Qt::Alignment alignment) {
        auto *b = new QPushButton(text, this);
        b->setCheckable(true);
        b->setChecked(checked);
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        b->setFixedSize(large ? 216 : 116, large ? 42 : 34);
        top->addWidget(b, 0, alignment | Qt::AlignVCenter);
        return b;
    };
    m_pImageButton = listButton(tr("Bilder"), QT_TR_NOOP("tooltip Histoyview ImageButton"), true, Qt::AlignRight);
    m_pProjectButton =
        listButton(tr("Projekte"), QT_TR_NOOP("tooltip Histoyview ProjectButton"), false, Qt::AlignLeft);
    m_pDaysBack = new GUI::CComboBox(this);
    m_pDaysBack->setToolTip(GUI::ToolTipHtml(tr("Tooltip History Daysback")));
    m_pDaysBack->setFixedSize(large ? 230 : 130, large ? 42 : 34);
    m_pDaysBack->setMaxVisibleItems(20);
    top->addWidget(m_pDaysBack, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_pView = new historyviewQScrollArea(this);
    column->addWidget(m_pView);
    m_pView->setAlignment(Qt::AlignCenter);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setCursor(g_CursorOpenHand);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Without tracking, Qt sends move events only while a button is held, and the hover test in
    // calcView needs the pointer at other times too.
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    m_pLabel = new historyviewQLabel(m_pView);
    m_pView->setWidget(m_pLabel);
    // Label and view have the same size, so pointer positions, the painted frame and the bar's hit
    // area share one coordinate system.
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pLabel->setScaledContents(true);
    m_pLabel->setMouseTracking(true);

    auto *bottom = new QHBoxLayout;
    column->addLayout(bottom);
    const auto button = [&](const QString &text, const char *tipKey, Qt::Alignment alignment, bool checkable) {
        auto *b = new QPushButton(text, this);
        b->setCheckable(checkable);
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        b->setFixedSize(large ? 206 : 106, large ? 42 : 34);
        GUI::WidenToText(b);
        bottom->addWidget(b, 0, alignment | Qt::AlignBottom);
        return b;
    };
    m_pClearButton = button(tr("History löschen"), QT_TR_NOOP("tooltip History löschen"), Qt::AlignLeft, false);
    // Has no click handler: calcView reads the checked state in each frame.
    m_pAutoButton = button(tr("Automatisch"), QT_TR_NOOP("tooltip History automatisch"), Qt::AlignHCenter, true);
    m_pExitButton = button(tr("History Exit"), QT_TR_NOOP("tooltip Historyview verlassen"), Qt::AlignRight, false);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pExitButton);

    const struct {
        const char *key;
        const char *label;
    } days[] = {
        {"HistoryDays_1", QT_TR_NOOP("heute")},      {"HistoryDays_7", QT_TR_NOOP("1 Woche")},
        {"HistoryDays_30", QT_TR_NOOP("1 Monat")},   {"HistoryDays_90", QT_TR_NOOP("3 Monate")},
        {"HistoryDays_365", QT_TR_NOOP("1 Jahr")},   {"HistoryDays_all", QT_TR_NOOP("alle")},
    };
    // Only the index of an item reaches HistoryView::periodDays, so the order of this table has to
    // match the order expected there.
    for (const auto &d : days)
        m_pDaysBack->addItem(QIcon::fromTheme(QLatin1String(d.key)), QStringLiteral("  ") + tr(d.label));
    // Set before the signals are connected. Otherwise filterEntryLists would run here on empty
    // lists and turn the -1 marks in m_fShown into 0, and the first filled list would open at
    // index 0 instead of its last entry.
    m_pDaysBack->setCurrentIndex(5);

    connect(m_pSearch, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBack, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pView, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pView, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pView, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pView, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    clearThumbnailCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::setupShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    registry->SetGroup(QStringLiteral("HistoryViewer"));
    const struct {
        const char *name;
        void (HDRHistoryView::*slot)();
    } rows[] = {
        {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext},
    };
    // A shortcut that the registry does not deliver is skipped, and the remaining rows are still
    // connected.
    for (const auto &row : rows)
        if (QShortcut *shortcut = registry->CreateShortcut(this, QLatin1String(row.name)))
            connect(shortcut, &QShortcut::activated, this, row.slot);
}

// Sets a negative mark that filterEntryLists replaces with a start position near the last entry.
// Call it while the viewer is closed: a running calcView clamps the current list's position and
// can wipe the mark before the next filtering sees it.
void HDRHistoryView::resetPosition(bool isProject) { m_fShown[isProject ? 1 : 0] = -1.0f; }

// The image button alone decides; the two click handlers keep the project button opposite to it.
// The result also indexes m_fShown, m_fLast and m_fTarget.
int HDRHistoryView::currentListIndex() const { return m_pImageButton->isChecked() ? 0 : 1; }

const QStringList &HDRHistoryView::currentList() const
{
    return currentListIndex() == 0 ? m_FilteredImages : m_FilteredProjects;
}

// Caches a single entry, because calcView asks again in every frame while the pointer rests on a
// picture. The reference points to m_Keys, so a call with another path changes what an earlier
// caller holds. An empty path or a missing store gives default keys.
const HistoryView::SEntryInfo &HDRHistoryView::entryKeys(const QString &path)
{
    if (path != m_strKeysPath || path.isEmpty()) {
        m_Keys = m_pStore && !path.isEmpty() ? m_pStore->readEntry(path) : HistoryView::SEntryInfo();
        m_strKeysPath = path;
    }
    return m_Keys;
}

void HDRHistoryView::reloadEntries()
{
    m_strLastName.clear();
    m_fNameOpacity = 0.0f;
    // Left above right means that no bar exists yet; mousePressed ignores presses until a frame
    // has set the real area.
    m_iBarLeft = m_iBarTop = 2147483647;
    m_iBarRight = m_iBarBottom = 0;
    m_strHovered.clear();
    m_strChosen.clear();
    m_strKeysPath.clear();
    m_FilteredImages.clear();
    m_FilteredProjects.clear();
    m_AllImages.clear();
    m_AllProjects.clear();
    if (m_pStore)
        m_pStore->createLists(&m_AllProjects, &m_AllImages);
    // Has to follow the filling of the full lists, since it derives the filtered lists, the last
    // indices and the button texts from them.
    filterEntryLists();
    m_pAutoButton->setChecked(false);
    // Close to phase 0, where the automatic sweep stands at the last entry, so switching it on
    // starts from that end.
    m_fPhase = 0.01f;
    if (MP_UI_GetVerbose()) {
        std::printf("History Viewer initialized... \n");
        std::printf("Image Entries found: %d\n", int(m_FilteredImages.size()));
        std::printf("Project Entries found: %d\n", int(m_FilteredProjects.size()));
    }
}

// Rebuilds both filtered lists from the full ones, whichever is on display, so that switching
// lists needs no new filtering. The positions are then fitted to the new lengths. It runs on each
// change of the search text or the period.
void HDRHistoryView::filterEntryLists()
{
    const int today = int(QDate::currentDate().toJulianDay());
    const int period = HistoryView::periodDays(m_pDaysBack->currentIndex());
    const auto read = [this](const QString &path) {
        return m_pStore ? HistoryView::SEntryKeys(m_pStore->readEntry(path)) : HistoryView::SEntryKeys();
    };
    const QString search = m_pSearch->text();
    m_FilteredImages = HistoryView::filterEntries(m_AllImages, search, today, period, read);
    m_FilteredProjects = HistoryView::filterEntries(m_AllProjects, search, today, period, read);
    m_fLast[0] = float(m_FilteredImages.size()) - 1.0f;
    m_fLast[1] = float(m_FilteredProjects.size()) - 1.0f;
    for (int k = 0; k < 2; ++k) {
        // A negative position is the start mark. With 10 entries the last index is 9, so the row
        // starts at 8.75 with target 9 and glides in over the last quarter step.
        if (m_fShown[k] < 0.0f) {
            m_fShown[k] = m_fLast[k] - 0.25f;
            m_fTarget[k] = clampLowFirst(m_fLast[k], 0.0f, m_fLast[k]);
        }
        // An empty list has -1 as its upper bound: a position of 4.2 becomes -1 and a negative one
        // becomes 0. Neither draws a picture, because calcView skips indices outside the list.
        m_fShown[k] = clampLowFirst(m_fShown[k], 0.0f, m_fLast[k]);
        m_fTarget[k] = clampLowFirst(m_fTarget[k], 0.0f, m_fLast[k]);
    }
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_FilteredImages.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_FilteredProjects.size())));
}

void HDRHistoryView::clampBoth()
{
    for (int k = 0; k < 2; ++k)
        m_fTarget[k] = HistoryView::clampTarget(m_fTarget[k], m_fLast[k]);
}

// The lists have to be loaded before the first frame. That frame runs untimed, so loading the
// first thumbnails from disk does not distort the measurement. The mean of five more frames times
// 1.5 leaves the event loop some air: 20 ms per frame gives 30 ms before snapping.
void HDRHistoryView::showEvent(QShowEvent *event)
{
    reloadEntries();
    calcView();
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double stamp = MP_getTimeStamp();
        calcView();
        sum += MP_getElapsedMs(stamp);
    }
    const float measured = float(sum / 5.0 * 1.5);
    const float snapped = ViewFrameTiming::snapInterval(measured);
    if (MP_UI_GetVerbose())
        std::printf("Synctime %f to %f\n", double(measured), double(snapped));
    m_fInterval = snapped;
    // A second show event without done() in between would otherwise leave two timers driving
    // calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pTimer->start(int(snapped));
    m_pExitButton->setFocus();
    QDialog::showEvent(event);
}

// close() on a visible dialog also ends here, through reject(), so no frame is computed while the
// window is closed.
void HDRHistoryView::done(int result)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}

// Computes one frame: advances the sweep, eases the position, paints background, pictures, texts
// and bar, and stores the hovered entry. If there is no canvas memory the motion still advances,
// but nothing is painted and nothing counts as hovered.
void HDRHistoryView::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const double stamp = MP_getTimeStamp();
    // The canvas image wraps this memory without owning it, so the buffer has to stay valid until
    // the frame is finished. Widening the width first keeps the size product in 64 bits.
    auto *canvasMemory = static_cast<uchar *>(MP_getScratchBuffer(std::int64_t(W) * H * 4));
    const int list = currentListIndex();
    const QStringList &entries = currentList();
    const float L = m_fLast[list];
    const int count = int(entries.size());

    // The cosine maps phase 0 to the last entry, 0.5 to the first and 1 back to the last. The step
    // shrinks with the list length: at a 30 ms interval and last index 9 it is 0.007 / 9, about
    // 1286 frames for a full cycle. The lower limit of 1 avoids dividing by zero for a single
    // entry.
    if (m_pAutoButton->isChecked()) {
        m_fTarget[list] = (std::cos(2.0f * 3.14159265f * m_fPhase) + 1.0f) * 0.5f * L;
        m_fPhase += (m_fInterval / 30.0f * 0.007f) / std::max(1.0f, L);
        if (m_fPhase > 1.0f)
            m_fPhase -= 1.0f;
    }
    float &shown = m_fShown[list];
    // Covers a tenth of the remaining way per 30 ms, so the speed hardly depends on the timer
    // interval. From 5 towards 9 the position goes to 5.4, then 5.76.
    shown = shown - (shown - m_fTarget[list]) * m_fInterval / 30.0f * 0.1f;
    shown = clampLowFirst(shown, 0.0f, L);

    QString hovered;
    m_bCircleShown = false;
    if (canvasMemory && W > 0 && H > 0) {
        QImage canvas(canvasMemory, W, H, W * 4, QImage::Format_RGB32);
        QColor a(46, 46, 46);
        QColor b(46, 46, 46);
        GUI::ResolveTokenColor(QStringLiteral("STYLE_BACKGROUND"), &a);
        if (!GUI::ResolveTokenColor(QStringLiteral("STYLE_BACKGROUND+6"), &b))
            b = a;
        // The upper half has one colour and the lower half blends towards the second. The test for
        // d above 0 protects the division when the canvas is one row high. Filling every row also
        // removes what the buffer held before.
        const int d = H / 2;
        for (int r = 0; r < H; ++r) {
            QRgb value = a.rgb();
            if (r >= d && d > 0) {
                const int f = r - d;
                value = qRgb(a.red() + (b.red() - a.red()) * f / d, a.green() + (b.green() - a.green()) * f / d,
                             a.blue() + (b.blue() - a.blue()) * f / d);
            }
            auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(r));
            std::fill(line, line + W, value);
        }

        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPoint pointer = m_pView->m_PointerPos;
        const float c = shown;
        const float F = std::fmod(c, 1.0f);
        const float w = float(W);
        const float h = float(H);
        int hoveredIndex = -1;
        // Entries three or more steps from the position reach the edge of the view, where u is 0
        // or less and the scale drops to its minimum, so the window of eleven covers everything
        // visible.
        for (int i = -5; i <= 5; ++i) {
            const int p = int(c) + i;
            if (p < 0 || p >= count)
                continue;
            const QString thumbPath = m_pStore ? m_pStore->thumbnailPath(entries[p]) : QString();
            const int slot = loadThumbnail(thumbPath);
            if (slot < 0 || m_Thumbnails[slot].isNull())
                continue;
            const QImage &picture = m_Thumbnails[slot];
            // Places the entry on an arc; u is 1 in the centre and 0 at the edges. With width 1200
            // and position 8.75, entry 8 gets x = 450 and u = 0.9375. The second step pushes it
            // outwards to about 380, so u has to be taken from x before that.
            float x = (float(i) - F) * w / 6.0f + w / 2.0f;
            const float u = 1.0f - (x - w / 2.0f) * (x - w / 2.0f) / (w * w / 4.0f);
            const float y = h * u * 0.15f + h * 0.5f;
            x = x + (x - w / 2.0f) * u * 0.5f;
            // Evens out the apparent size of different shapes: 4:3 gives 1, 16:9 about 0.93 and
            // upright 3:4 about 1.15. The height cannot be 0, as null pictures were skipped above.
            const float e = std::clamp(
                std::pow(1.3333334f / (float(picture.width()) / float(picture.height())), 0.25f), 0.5f, 1.5f);
            const float s = std::clamp(e * 2.59f * u * (w / 3000.0f), 0.001f, 999.0f);
            const int sw = int(float(picture.width()) * s);
            const int sh = int(float(picture.height()) * s);
            if (sw <= 0 || sh <= 0)
                continue;
            float opacity = 0.75f - (1.0f - u) * 0.7f;
            const int left = int(x - float(sw) * 0.5f);
            // y is the bottom edge of the picture. Where pictures overlap, the later one is
            // painted on top and also overwrites the hovered entry, so the choice matches what
            // lies in front.
            if (left <= pointer.x() && pointer.x() < int(float(sw) * 0.5f + x) && int(y - float(sh)) <= pointer.y()
                && pointer.y() < int(y)) {
                hoveredIndex = p;
                hovered = entries[p];
                opacity = 1.0f;
            }
            if (opacity <= 0.0f)
                continue;
            const QImage scaled = picture.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.setOpacity(opacity);
            painter.drawImage(QPoint(left, int(y - float(sh))), scaled);
            const float reflection = 0.09f - (1.0f - u) * 0.085f;
            if (reflection > 0.0f && sh / 2 > 0) {
                painter.setOpacity(reflection);
                painter.drawImage(QPoint(left, int(y + u * 40.0f)),
                                  scaled.scaled(sw, sh / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                      .mirrored(false, true));
            }
        }
        painter.setOpacity(1.0);

        QFont font(QStringLiteral("Arial"));
        font.setBold(false);
        font.setItalic(false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const QColor textColour(255, 255, 255, 240);
        if (hoveredIndex >= 0) {
            const HistoryView::SEntryInfo &keys = entryKeys(hovered);
            QString name = HistoryView::entryName(keys, W);
            // A new name restarts the fade at 0. After that it grows with the duration of the
            // previous frame: 20 ms adds 0.1, so the text is opaque after ten such frames.
            if (name == m_strLastName) {
                m_fNameOpacity = std::clamp(m_fNameOpacity + m_pLabel->m_fFrameMs * 0.005f, 0.0f, 1.0f);
            } else {
                m_strLastName = name;
                m_fNameOpacity = 0.0f;
            }
            font.setPointSize(W / 240 + 12);
            painter.setFont(font);
            painter.setPen(textColour);
            painter.setOpacity(m_fNameOpacity);
            const int lineHeight = int(0.05f * h);
            const auto line = [&](float topFraction, const QString &text) {
                painter.drawText(QRect(0, int(topFraction * h), W, lineHeight), Qt::AlignCenter, text);
            };
            line(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", hoveredIndex + 1, count));
            line(0.08f, name);
            if (keys.width >= 1 && keys.height >= 1)
                line(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", keys.width, keys.height)
                                + QStringLiteral(" - %1 ").arg(QLocale().toString(double(keys.width) * keys.height / 1000000.0, 'f', 2))
                                + tr("Megapixel"));
            if (!keys.camera.isEmpty() && !keys.camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
                line(0.85f, tr("Kameradaten") + QStringLiteral(": ") + keys.camera);
            line(0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + keys.dateText);
            painter.setOpacity(1.0);
        } else {
            m_strLastName.clear();
            m_fNameOpacity = 0.0f;
        }

        if (count == 0) {
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(textColour);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawText(QRect(0, int(0.45f * h), W, int(0.1f * h)), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }

        const int barY = int(0.98f * h);
        painter.setPen(textColour);
        painter.setBrush(textColour);
        painter.setOpacity(0.5);
        painter.drawLine(0, barY, W, barY);
        painter.setOpacity(1.0);
        // The divisor is count - 1, so showsCircle has to be false for a single entry. With width
        // 1200, position 8.75 and 10 entries, m is 1155; the 11 pixels taken off the width keep
        // the circle inside at the last entry.
        if (HistoryView::showsCircle(count)) {
            const int m = int(float(W - 11) * c / float(count - 1));
            painter.drawEllipse(QRect(QPoint(m + 1, barY - 3), QPoint(m + 6, barY + 2)));
            m_bCircleShown = true;
        }
        // The area that accepts presses is much taller than the drawn line, so the bar is easy to
        // hit.
        m_iBarLeft = 0;
        m_iBarTop = int(0.96f * h) - 10;
        m_iBarRight = W;
        m_iBarBottom = H + 10;
        // Painting has to end before the canvas is turned into a pixmap.
        painter.end();
        const QPixmap frame = QPixmap::fromImage(canvas);
        if (!frame.isNull())
            m_pLabel->setPixmap(frame);
    }
    m_strHovered = hovered;
    m_pLabel->m_fFrameMs = float(MP_getElapsedMs(stamp));
}

// A click toggles a checkable button, so clicking the active one would switch it off. Setting both
// states keeps exactly one list selected.
void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampBoth();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    clampBoth();
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::clearClicked()
{
    if (!GUI::SecurityQuery(this, tr("History löschen?"), tr("Wollen Sie alle History Einträge endgültig löschen?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    if (m_pStore)
        m_pStore->clear();
    // Cached pictures are found by path alone and would outlive their deleted files. The entry
    // lists are not touched here; the next show event reloads them.
    clearThumbnailCache();
    close();
}

void HDRHistoryView::exitClicked() { close(); }

// Changes only the target; the row glides there over the following frames.
void HDRHistoryView::previousPage()
{
    float &t = m_fTarget[currentListIndex()];
    t = HistoryView::previousPage(t, m_fLast[currentListIndex()]);
    clampBoth();
}

void HDRHistoryView::nextPage()
{
    float &t = m_fTarget[currentListIndex()];
    t = HistoryView::nextPage(t, m_fLast[currentListIndex()]);
    clampBoth();
}

void HDRHistoryView::toStart() { m_fTarget[currentListIndex()] = 0.0f; }

void HDRHistoryView::toEnd() { m_fTarget[currentListIndex()] = m_fLast[currentListIndex()]; }

void HDRHistoryView::toPrev()
{
    float &t = m_fTarget[currentListIndex()];
    t = HistoryView::toPrev(t, m_fLast[currentListIndex()]);
    clampBoth();
}

void HDRHistoryView::toNext()
{
    float &t = m_fTarget[currentListIndex()];
    t = HistoryView::toNext(t, m_fLast[currentListIndex()]);
    clampBoth();
}

// Takes what the last frame marked as hovered; a double click on empty space leaves the viewer
// open. close() ends the dialog as rejected, so callers recognise a choice by selectedEntry(), not
// by the result code.
void HDRHistoryView::doubleClick()
{
    m_strChosen = m_strHovered;
    if (m_strChosen.isEmpty())
        return;
    m_pAutoButton->setChecked(false);
    close();
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    // The sweep has to stop first, because calcView would overwrite the new target in the next
    // frame.
    m_pAutoButton->setChecked(false);
    // 280 pixels of horizontal drag move the target by one entry.
    m_fTarget[currentListIndex()] += float(dx) / 350.0f * 1.25f;
    clampBoth();
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    // Presses outside the bar are left to dragging. The last test also rules out a division by
    // zero below.
    if (y < m_iBarTop || y > m_iBarBottom || m_iBarRight <= m_iBarLeft)
        return;
    m_pAutoButton->setChecked(false);
    // With a bar from 0 to 1200 and last index 9, a press at 300 gives 0.25 and target 2.25, so
    // the row may come to rest between two entries.
    const float f = std::clamp(float(x - m_iBarLeft) / float(m_iBarRight - m_iBarLeft), 0.0f, 1.0f);
    m_fTarget[currentListIndex()] = m_fLast[currentListIndex()] * f;
}

// An empty path marks a slot as free. The pictures themselves stay in memory until their slots are
// filled again.
void HDRHistoryView::clearThumbnailCache()
{
    for (QString &path : m_ThumbnailPaths)
        path.clear();
    m_iReplace = 0;
}

// Must not be asked for an empty path, which would match a free slot; loadThumbnail returns before
// that.
int HDRHistoryView::findThumbnail(const QString &path) const
{
    for (int i = kThumbnailSlots - 1; i >= 0; --i)
        if (m_ThumbnailPaths[size_t(i)] == path)
            return i;
    return -1;
}

// Returns the slot of a picture, loading it on first use, or -1 for an empty path. The cache
// survives closing the window, so a file changed under the same path is not read again while its
// slot lasts.
int HDRHistoryView::loadThumbnail(const QString &path)
{
    if (path.isEmpty())
        return -1;
    const int cached = findThumbnail(path);
    if (cached >= 0)
        return cached;
    int slot = -1;
    for (int i = 0; i < kThumbnailSlots; ++i)
        if (m_ThumbnailPaths[size_t(i)].isEmpty()) {
            slot = i;
            break;
        }
    // With all 500 slots taken, they are replaced in turn: the next new picture goes to slot 0,
    // the one after to slot 1. One frame asks for at most eleven, so it cannot push out its own
    // pictures.
    if (slot < 0) {
        slot = m_iReplace;
        m_iReplace = (m_iReplace + 1) % kThumbnailSlots;
    }
    // A damaged or missing file leaves a null picture: a gap in the row.
    QImage picture;
    if (!picture.load(path) || picture.width() <= 0 || picture.height() <= 0)
        picture = QImage();
    m_Thumbnails[size_t(slot)] = picture;
    // Stored after a failed load as well, so a broken file is not tried again in every frame.
    m_ThumbnailPaths[size_t(slot)] = path;
    return slot;
}
