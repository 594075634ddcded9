/*
 * Shows a set of pictures as an animated grid in a modal dialog and reports which one was picked.
 * Mouse, button and shortcut handlers do not draw; they pass input to m_Model, and the
 * timer-driven calcView advances the model and paints the result into the label as a pixmap. Hover
 * is found while painting, so clicks and choices act on the variant found in the latest frame. The
 * caller supplies pictures, names and count, calls Run, then reads ResultIndex. Opening measures
 * the drawing time to set the frame interval, and closing through done removes the timer.
 */
#include "windows/views/HDRAlgorithmBrowser.h"
#include "gui/GUIFit.h"

#include "app/CCursors.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "windows/views/ViewFrameTiming.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QBoxLayout>
#include <QColor>
#include <QImage>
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

// ---- view ---------------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget *parent) : CDragScrollArea(parent) {}

// The right button only sets a flag here; calcView reads it in each frame to show the reference in
// place of the hovered variant. The left button records where the press began for the click test
// on release.
void algorithmviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_AnchorPos = pos;
        m_iHScroll = horizontalScrollBar()->value();
        m_iVScroll = verticalScrollBar()->value();
        if (!m_bDragging) {
            m_bDragging = true;
            m_PressPos = pos;
        }
        emit mousePressed(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = true;
    }
    // The qualified call goes straight to QScrollArea, so a press handler in CDragScrollArea would
    // not run from here. The release handler does the same.
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Cleared before the click test, so the next press records a fresh m_PressPos. The test
        // compares press and release points per axis: from (100, 100), a release at (104, 96) is a
        // click and one at (105, 100) is not.
        m_bDragging = false;
        // A click, not a drag: the pointer stayed within 5 pixels.
        if (std::abs(pos.x() - m_PressPos.x()) < 5 && std::abs(pos.y() - m_PressPos.y()) < 5)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

algorithmviewQLabel::algorithmviewQLabel(QWidget *parent) : CFrameLabel(parent) {}

// ---- window -------------------------------------------------------------------------------------

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent) : HDRInfoDialog(parent)
{
    // The size is taken once, here. The scroll area, the label and the canvas in calcView all use
    // it, so they match pixel for pixel.
    const QSize view = ViewFrameTiming::viewSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Varianten-Browser"));

    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pView = new algorithmviewQScrollArea(this);
    column->addWidget(m_pView);
    m_pView->setAlignment(Qt::AlignCenter);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setCursor(g_CursorOpenHand);
    // The label is as large as the area, so there is nothing to scroll. Zoom and pan happen in the
    // model and are painted into the picture.
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Without mouse tracking, Qt sends move events only while a button is held, and hovering would
    // not follow the pointer.
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pView, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);

    m_pLabel = new algorithmviewQLabel(m_pView);
    m_pView->setWidget(m_pLabel);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pLabel->setScaledContents(true);
    m_pLabel->setMouseTracking(true);

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this), 0,
                   Qt::AlignLeft | Qt::AlignBottom);
    // Builds a button, adds it to the row and returns it. The tooltip key reaches tr() as a
    // variable, which translation tools cannot read, so the callers wrap the literal in
    // QT_TR_NOOP.
    const auto button = [&](const QString &text, const char *tipKey, Qt::Alignment alignment) {
        auto *b = new QPushButton(text, this);
        b->setFixedSize(large ? 156 : 106, large ? 42 : 34);
        GUI::WidenToText(b);
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        row->addWidget(b, 0, alignment | Qt::AlignBottom);
        return b;
    };
    m_pCompressButton =
        button(tr("Komprimieren"), QT_TR_NOOP("tooltip VariantenBrowser komprimieren"), Qt::AlignRight);
    m_pResetButton = button(tr("Zurücksetzen"), QT_TR_NOOP("tooltip VariantenBrowser zurücksetzen"), Qt::AlignLeft);
    m_pExitButton =
        button(tr("Browser schließen"), QT_TR_NOOP("tooltip VariantenBrowser schließen"), Qt::AlignRight);
    // Without a main window host the button keeps its ordinary style.
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pExitButton);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    m_pCompressButton->setEnabled(false);
    m_Model.setSelectedIndex(0);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::setupShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    registry->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    // Pairs shortcut names with member functions, so another shortcut takes one more row. The
    // functions must take no arguments, as the shared connect below uses this one pointer type.
    // Names for which CreateShortcut gives null are skipped.
    const struct {
        const char *name;
        void (HDRAlgorithmBrowser::*slot)();
    } rows[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},       {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},    {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    for (const auto &row : rows)
        if (QShortcut *shortcut = registry->CreateShortcut(this, QLatin1String(row.name)))
            connect(shortcut, &QShortcut::activated, this, row.slot);
}

void HDRAlgorithmBrowser::setVariant(const uchar *picture, qint32 index, qint32 width, qint32 height)
{
    m_Model.setVariant(picture, index, width, height);
}

void HDRAlgorithmBrowser::setVariantCount(qint32 count) { m_Model.setVariantCount(count); }

void HDRAlgorithmBrowser::rejectForReset()
{
    // Stored before reject, so the caller finds ResultReset (-2) once the dialog has closed.
    m_Model.setResultIndex(CVariantBrowserModel::ResultReset);
    reject();
}

// The argument order differs from setVariant: slot first here, picture first there. The model
// keeps the bare pointer, so the pixels must stay valid while the browser is drawing.
void HDRAlgorithmBrowser::SetVariant(int slot, std::uint8_t *rgb24, int width, int height)
{
    setVariant(rgb24, slot, width, height);
}
void HDRAlgorithmBrowser::SetVariantCount(int count) { setVariantCount(count); }
void HDRAlgorithmBrowser::SetVariantNames(const QStringList &names) { m_Names = names; }
void HDRAlgorithmBrowser::SetCurrentVariant(int index) { m_Model.setSelectedIndex(index); }
void HDRAlgorithmBrowser::Run() { GUI::RunModal(*this); }
int HDRAlgorithmBrowser::ResultIndex() const { return m_Model.resultIndex(); }

// The model is reset before the first calcView, since that already reads zoom and pan. The first
// call is left out of the measurement, and the next five are timed. All six also advance the
// animation, using the interval the model held before.
void HDRAlgorithmBrowser::showEvent(QShowEvent *event)
{
    m_Model.resetForShow();
    // Starts with the button counted as up, so a release that went to another window does not
    // leave the comparison on.
    m_pView->m_bRightButton = false;
    calcView();
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double stamp = MP_getTimeStamp();
        calcView();
        sum += MP_getElapsedMs(stamp);
    }
    // The average gets half as much again as headroom: five frames taking 50 ms in total give 10
    // ms each and 15 ms here, before snapping.
    const float measured = float(sum / 5.0 * 1.5);
    const float snapped = ViewFrameTiming::snapInterval(measured);
    if (MP_UI_GetVerbose())
        std::printf("Synctime %f to %f\n", double(measured), double(snapped));
    m_Model.setInterval(snapped);
    // If the dialog is shown again while a timer exists, the old one must go, or two timers would
    // drive calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    // The timer gets whole milliseconds, with the fraction cut off, while the model keeps the
    // snapped value as it is.
    m_pTimer->start(int(snapped));
    QDialog::showEvent(event);
}

// Closing, accepting and rejecting a QDialog lead here, so this is the place to stop the frames.
// Deleting a null timer does nothing, so a repeated call does no harm.
void HDRAlgorithmBrowser::done(int result)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}

// Produces one frame. Zoom and pan move first, then the grid is laid out, states fade, and the
// variants are drawn in index order while the one under the pointer is looked for. The new hover
// is stored at the end for the input handlers, and the Compress button follows the model's marks.
void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const double stamp = MP_getTimeStamp();
    // Four bytes per pixel, with the product computed in 64 bits. The QImage below works directly
    // in this memory, which is not owned here, so the frame is turned into a pixmap before the
    // function returns.
    auto *canvasMemory = static_cast<uchar *>(MP_getScratchBuffer(std::int64_t(W) * H * 4));
    m_Model.follow();
    const qint32 previousHover = m_Model.hoveredIndex();
    qint32 hovered = -1;
    if (canvasMemory && W > 0 && H > 0) {
        QImage canvas(canvasMemory, W, H, W * 4, QImage::Format_RGB32);
        QColor background(46, 46, 46);
        QColor border(46, 46, 46);
        GUI::ResolveTokenColor(QStringLiteral("STYLE_BACKGROUND+1"), &background);
        // The background token counts only if the border token resolves as well; otherwise both
        // colours are the grey 46.
        if (!GUI::ResolveTokenColor(QStringLiteral("STYLE_BORDERCOLOR"), &border))
            background = QColor(46, 46, 46);
        canvas.fill(background);

        // The grid is laid out before the states fade. Fading can only lower the number of visible
        // variants, so the cells suffice for this frame.
        const CVariantBrowserModel::SGrid grid = m_Model.layoutGrid();
        const int columns = std::max(1, grid.columns);
        const int rows = std::max(1, grid.rows);
        const qint32 count = m_Model.variantCount();
        const qint32 selected = m_Model.selectedIndex();
        const QPoint pointer = m_pView->m_PointerPos;
        const bool rightHeld = m_pView->m_bRightButton;
        m_Model.stepStates();

        QPainter painter(&canvas);
        // Size of the latest pictured cell in this frame, used to draw a placeholder for a variant
        // without a picture. Before the first pictured one there is no size, so such a variant
        // takes its cell but draws nothing.
        int lastM = 0;
        int lastN = 0;
        bool haveCell = false;
        // Counts visible variants rather than indices, so the others close the gap when one
        // disappears.
        int t = 0;
        for (qint32 i = 0; i < count; ++i) {
            const float state = m_Model.state(i);
            if (!(state > CVariantBrowserModel::StateAbsent))
                continue;
            const int c = t % columns;
            const int r = t / columns;
            ++t;
            // Maps the cell centre to pixels, zooming about the middle of the view. With W = 1000,
            // 5 columns and pan 0.5, column 0 has its centre at 0.1: zoom 1 gives 100, and zoom 2
            // gives (0.1 - 0.5) * 2 + 0.5 = -0.3, or -300, outside the view.
            const float cx =
                ((((float(c) + 0.5f) / float(columns)) - (1.0f - m_Model.panX())) * m_Model.zoom() + 0.5f) * float(W);
            const float cy =
                ((((float(r) + 0.5f) / float(rows)) - (1.0f - m_Model.panY())) * m_Model.zoom() + 0.5f) * float(H);
            if (!m_Model.hasUsablePicture(i)) {
                if (haveCell) {
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    const QRect box(int(cx - float(lastM) * 0.5f), int(cy - float(lastN) * 0.5f), lastM, lastN);
                    painter.setOpacity(0.1);
                    painter.fillRect(box, Qt::black);
                    painter.setOpacity(1.0);
                    painter.setPen(border);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(box);
                }
                continue;
            }
            const int width = m_Model.pictureWidth(i);
            const int height = m_Model.pictureHeight(i);
            // The scale that fits the picture into its cell. In a 1200 x 800 view with 3 x 2
            // cells, a 600 x 400 picture gets min(400/600, 400/400) = 0.667, and 5 percent is left
            // as a gap.
            const float J = std::min(float(W / columns) / float(width), float(H / rows) / float(height));
            // At this zoom K reaches 1, so one picture pixel covers one view pixel; for a J of
            // 0.667 that is about 1.58. The last pictured variant in the loop decides the value
            // the model keeps.
            m_Model.setMaximumZoom(1.0f / J / 0.95f);
            const float K = std::clamp(J * 0.95f * m_Model.zoom(), 0.0f, 1.0f);
            // Stepped before the test for being outside the view, so variants out of sight grow in
            // as well.
            const float grow = m_Model.stepGrow(i);
            const int M = int(float(width) * K * grow);
            const int N = int(float(height) * K * grow);
            lastM = M;
            lastN = N;
            haveCell = true;
            const int left = int(cx - float(M) * 0.5f);
            const int top = int(cy - float(N) * 0.5f);
            const int right = int(float(M) * 0.5f + cx);
            const int bottom = int(float(N) * 0.5f + cy);
            // Right and bottom are exclusive, so pictures that merely touch do not share a pixel.
            // If two overlap, the later index wins.
            if (left <= pointer.x() && pointer.x() < right && top <= pointer.y() && pointer.y() < bottom)
                hovered = i;
            if (right < 0 || left > W || bottom < 0 || top > H)
                continue;

            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(state / 100.0f);
            // Rows are packed at three bytes per pixel, and the stride must be given because
            // QImage otherwise assumes rows aligned to 4 bytes: a width of 5 means 15 bytes, not
            // 16.
            const QImage picture(m_Model.picture(i), width, height, width * 3, QImage::Format_RGB888);
            painter.drawImage(QRect(left, top, M, N), picture);
            painter.setOpacity(1.0);

            QString caption = m_Names.value(i);
            // Uses the hover of the previous frame, so the comparison starts one frame after the
            // pointer arrives. The reference is stretched into this cell's rectangle, whatever its
            // own proportions.
            const bool compare = rightHeld && previousHover == i && selected >= 0 && selected != i;
            if (compare) {
                caption = m_Names.value(selected);
                if (m_Model.hasUsablePicture(selected)) {
                    const int sw = m_Model.pictureWidth(selected);
                    const int sh = m_Model.pictureHeight(selected);
                    const QImage reference(m_Model.picture(selected), sw, sh, sw * 3, QImage::Format_RGB888);
                    painter.setOpacity(state / 100.0f);
                    painter.drawImage(QRect(left, top, M, N), reference);
                    painter.setOpacity(1.0);
                }
            }
            if (selected == i) {
                QPen pen(QColor(128, 255, 128), 2, Qt::DashLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.5);
                // A QRect made from two points includes both corners. The picture ends at left + M
                // - 1, so + 3 gives the same 4-pixel margin as on the left.
                painter.drawRect(QRect(QPoint(left - 4, top - 4), QPoint(left + M + 3, top + N + 3)));
            }
            int d = 0;
            int grey = 176;
            if (hovered == i) {
                painter.setPen(QPen(Qt::white, 2));
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.75);
                painter.drawRect(QRect(QPoint(left, top), QPoint(left + M - 1, top + N - 1)));
                // The caption grows with the shown picture: M = 700 adds 10 points. The cap is 14
                // when hovered and 12 otherwise.
                d = std::min(14, M / 70);
                grey = 255;
            } else {
                d = std::min(12, M / 70);
            }
            painter.setOpacity(1.0);

            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(std::max(1, W / 240 + d));
            font.setBold(false);
            font.setItalic(false);
            painter.setFont(font);
            painter.setOpacity(state / 100.0f);
            const QRect captionBox(int(cx) - int(0.4f * float(W)), int(cy - float(N) * 0.45f) - int(0.05f * float(H)),
                                   int(0.8f * float(W)), int(0.1f * float(H)));
            // A dark copy, shifted by 2 pixels, goes first and keeps the text readable on bright
            // pictures.
            painter.setPen(QColor(16, 16, 16));
            painter.drawText(captionBox.translated(2, 2), Qt::AlignCenter, caption);
            painter.setPen(compare ? QColor(128, 255, 128) : QColor(grey, grey, grey));
            painter.drawText(captionBox, Qt::AlignCenter, caption);
            painter.setOpacity(1.0);
        }
        // The painter must finish before the canvas is converted.
        painter.end();
        m_Model.setHoveredIndex(hovered);
        const QPixmap frame = QPixmap::fromImage(canvas);
        if (!frame.isNull())
            m_pLabel->setPixmap(frame);
    } else {
        // Nothing was drawn, so no variant may count as hovered; a click or a choice then finds
        // none.
        m_Model.setHoveredIndex(-1);
    }
    m_pLabel->m_fFrameMs = float(MP_getElapsedMs(stamp));
    m_pCompressButton->setEnabled(m_Model.canCompress());
}

void HDRAlgorithmBrowser::compressClicked()
{
    // The shortcut calls this slot too and does not go through the button, so the enabled state is
    // checked here.
    if (m_pCompressButton->isEnabled())
        m_Model.compress();
}

void HDRAlgorithmBrowser::resetClicked() { m_Model.resetVariants(); }
void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::doubleClick()
{
    // Closes only when a variant is under the pointer. A miss leaves the browser open with -1 as
    // its result. The "select" shortcut takes the same path.
    if (m_Model.choose())
        close();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) { m_Model.wheelZoom(delta); }
void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy) { m_Model.cursorDrag(dx, dy, m_iViewWidth, m_iViewHeight); }
void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}
// The position is not needed, because calcView has already found the variant under the pointer.
void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) { m_Model.referenceClicked(); }
void HDRAlgorithmBrowser::shortcutZoomIn() { m_Model.zoomIn(); }
void HDRAlgorithmBrowser::shortcutZoomOut() { m_Model.zoomOut(); }
void HDRAlgorithmBrowser::shortcutMoveLeft() { m_Model.moveLeft(); }
void HDRAlgorithmBrowser::shortcutMoveRight() { m_Model.moveRight(); }
void HDRAlgorithmBrowser::shortcutMoveUp() { m_Model.moveUp(); }
void HDRAlgorithmBrowser::shortcutMoveDown() { m_Model.moveDown(); }
void HDRAlgorithmBrowser::shortcutToStart() { m_Model.toStart(); }
void HDRAlgorithmBrowser::shortcutToCenter() { m_Model.toCenter(); }
void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }
void HDRAlgorithmBrowser::shortcutDelete() { m_Model.deleteSelected(); }
