/*
 * Translates mouse and wheel positions from label to pixmap pixels, emits them as signals, and
 * paints the pixmap stretched over the whole label. Zoom and pixel shape therefore lie in the
 * label's size, which whoever resizes the label must keep in step with m_fPixelAspect. Painting
 * goes in layers: picture, navigator, then busy text. The navigator takes its cue from the scroll
 * area's press state and remembers between paints that it was shown. The loupe is a separate
 * window that entering, moving over and leaving the label show, refill and hide.
 */
#include "docks/preview/PreviewLabel.h"

#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewRules.h"

#include "model/CExposure.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <new>

namespace {
_QPreviewLabel::PickModeReader g_PreviewPickModeReader = nullptr;

// 105 / 7 gives 15 screen pixels for each magnified cell.
constexpr int kLoupeSide = 105;
constexpr int kLoupeCells = 7;
} // namespace

void _QPreviewLabel::SetPickModeReader(PickModeReader reader) { g_PreviewPickModeReader = reader; }

// Both an application override cursor and the installed reader's mode are required; the null test
// must stay ahead of the call.
bool _QPreviewLabel::colourPickActive()
{
    return QApplication::overrideCursor() && g_PreviewPickModeReader && g_PreviewPickModeReader() == kColourPickMode;
}

// The cast yields null for any other parent. The area is stored because QScrollArea::setWidget
// reparents a label to the viewport, after which parentWidget() no longer returns the area.
_QPreviewLabel::_QPreviewLabel(QWidget *scrollArea)
    : QLabel(scrollArea), m_pParentArea(qobject_cast<_QScrollArea *>(scrollArea))
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would
    // report no position or colour.
    setMouseTracking(true);
    // A top-level window without a parent, so it can extend past the preview; for the same reason
    // the destructor has to delete it.
    m_pLoupe = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pLoupe->setFixedSize(kLoupeSide, kLoupeSide);
    m_pLoupe->hide();
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pLoupe; }

// ---- mouse --------------------------------------------------------------------------

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull()) {
        const QPoint pos = PreviewRules::PixmapPosition(event->position().toPoint(), pm.size(), size(), m_fPixelAspect);
        QRgb colour = 0;
        // Copying a single pixel avoids converting the whole pixmap on every move. Outside the
        // pixmap the colour stays 0, yet the position is still emitted.
        if (pm.rect().contains(pos))
            colour = pm.copy(pos.x(), pos.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(pos, colour);
        if (colourPickActive())
            updateLoupe(pm, pos, event->globalPosition().toPoint());
        else
            m_pLoupe->hide();
    }
    // For a plain pixmap label the base class leaves the event ignored, so it travels on to the
    // scroll area, which needs it for dragging.
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::updateLoupe(const QPixmap &pixmap, QPoint pixmapPos, QPoint globalPos)
{
    // Keep a full 7 x 7 block inside the pixmap: the centre moves inward at the edges.
    const int half = kLoupeCells / 2;
    // With half = 3 and a pixmap 100 wide, x stays within 3..96. On a pixmap narrower than 7 the
    // outer max wins, so the block starts at column 0 and the missing cells are filled with opaque
    // black below.
    const int x = std::max(std::min(pixmapPos.x(), pixmap.width() - half - 1), half);
    const int y = std::max(std::min(pixmapPos.y(), pixmap.height() - half - 1), half);
    // If either allocation fails, the loupe keeps its last picture but still follows the pointer.
    std::unique_ptr<unsigned int[]> block(new (std::nothrow) unsigned int[kLoupeCells * kLoupeCells]);
    std::unique_ptr<unsigned int[]> picture(new (std::nothrow) unsigned int[kLoupeSide * kLoupeSide]);
    if (block && picture) {
        const QImage cells =
            pixmap.copy(x - half, y - half, kLoupeCells, kLoupeCells).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < kLoupeCells; ++row)
            for (int col = 0; col < kLoupeCells; ++col)
                block[row * kLoupeCells + col] =
                    (row < cells.height() && col < cells.width()) ? cells.pixel(col, row) : 0xFF000000u;
        MP_renderPixelLoupe(kLoupeSide, kLoupeSide, kLoupeCells, kLoupeCells, block.get(), picture.get());
        // This QImage only wraps the buffer, with 4 bytes per pixel in each row, so it must not
        // outlive picture.
        const QImage image(reinterpret_cast<const uchar *>(picture.get()), kLoupeSide, kLoupeSide, kLoupeSide * 4,
                           QImage::Format_ARGB32);
        m_pLoupe->setPixmap(QPixmap::fromImage(image)); // copies before the buffers go
    }
    m_pLoupe->move(globalPos + QPoint(10, 10));
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull())
        emit wheelZoom(event->angleDelta().y(),
                       PreviewRules::PixmapPosition(event->position().toPoint(), pm.size(), size(), m_fPixelAspect));
    event->accept(); // the wheel zooms, it never scrolls the view
}

void _QPreviewLabel::enterEvent(QEnterEvent *event)
{
    m_bUnderMouse = true;
    // Moves refill or hide the loupe but do not show it; that happens here, on entry.
    m_pLoupe->setVisible(colourPickActive());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event)
{
    m_bUnderMouse = false;
    emit leaveSignal();
    m_pLoupe->hide();
    QLabel::leaveEvent(event);
}

// ---- painting -----------------------------------------------------------------------

void _QPreviewLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    // Source mode replaces the pixels beneath, alpha included, instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetSmoothPreviewScaling() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm);
    paintNavigator(painter, pm);
    if (MP_UI_GetBrowserMode() > 0)
        paintBusyOverlay(painter);
}

// Draws a darkened thumbnail near the lower left of the view, with the visible part bright and
// framed.
void _QPreviewLabel::paintNavigator(QPainter &painter, const QPixmap &pm)
{
    QWidget *viewport = parentWidget();
    const QSize area = m_pParentArea ? m_pParentArea->size() : QSize();
    // Without a scroll area the size is -1 x -1 and this is true; the null test below then returns
    // before the area is used.
    const bool larger = width() > area.width() || height() > area.height();
    if (!m_pParentArea || !viewport ||
        !PreviewRules::NavigatorVisible(m_pParentArea->isPressed(), larger, m_bNavigatorShown,
                                        m_pParentArea->isLeftButtonPress(), m_pParentArea->dragDistance2())) {
        m_bNavigatorShown = false;
        return;
    }
    m_bNavigatorShown = true;

    // At most 30 % of the area and no more than the pixmap: a 1000 x 800 area allows 300 x 240.
    // The shown width passed next makes the thumbnail follow the pixel aspect.
    int nw = std::clamp(int(float(area.width()) * 0.3f), 0, pm.width());
    int nh = std::clamp(int(float(area.height()) * 0.3f), 0, pm.height());
    FitSizeKeepingAspect(nw, nh, PreviewRules::ShownWidth(pm.width(), m_fPixelAspect), pm.height());

    // Mapping from the viewport keeps the navigator still on screen while the label scrolls
    // beneath it. Where the label is smaller than the view, the point can miss it, so the next
    // lines pull it back to 25 pixels from the label's edge.
    QPoint at = mapFrom(viewport, QPoint(25, area.height() - nh - 25));
    if (at.x() < 0)
        at.setX(25);
    if (at.y() > height() - nh - 22)
        at.setY(height() - nh - 25);
    const int x = at.x();
    const int y = at.y();

    QPen pen(QColor(Qt::gray));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(x - 6, y - 6, nw + 11, nh + 11);
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    const QRect frame(x - 5, y - 5, nw + 10, nh + 10);
    painter.drawRect(frame);
    painter.fillRect(frame, QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    // Every drag step repaints; the picture rarely changes meanwhile.
    if (m_iNavigatorThumbKey != pm.cacheKey() || m_NavigatorThumb.size() != QSize(nw, nh)) {
        // The fast pass brings any picture down to twice the target, so the costly smooth pass
        // works on few pixels however large the source is.
        m_NavigatorThumb = pm.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_iNavigatorThumbKey = pm.cacheKey();
    }
    const QPixmap &thumb = m_NavigatorThumb;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, thumb);
    // The half-transparent black must blend; in Source mode it would overwrite the thumbnail.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(x, y, nw, nh), QColor(0, 0, 0, 128));

    // The viewport's corners in label coordinates, cut to the label, scaled to the thumbnail. With
    // a label 2000 wide, a thumbnail of 300 and 500..1500 visible, tx is 75 and bx 225.
    QPoint topLeft = mapFrom(viewport, QPoint(0, 0));
    topLeft = QPoint(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
    QPoint bottomRight = mapFrom(viewport, QPoint(area.width(), area.height()));
    bottomRight = QPoint(std::min(bottomRight.x(), width()), std::min(bottomRight.y(), height()));
    const float lw = float(std::max(width(), 1));
    const float lh = float(std::max(height(), 1));
    const int tx = int(float(topLeft.x()) / lw * float(nw));
    const int ty = int(float(topLeft.y()) / lh * float(nh));
    const int bx = int(float(bottomRight.x()) / lw * float(nw));
    const int by = int(float(bottomRight.y()) / lh * float(nh));

    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Same offset and size in source and target, so the bright part lies exactly over its darkened
    // copy.
    painter.drawPixmap(x + tx, y + ty, thumb, tx, ty, bx - tx, by - ty);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // QRect's second point is inclusive, hence the -1.
    painter.drawRect(QRect(QPoint(x + tx, y + ty), QPoint(x + bx - 1, y + by - 1)));
}

void _QPreviewLabel::paintBusyOverlay(QPainter &painter)
{
    QWidget *viewport = parentWidget();
    const QSize area = m_pParentArea ? m_pParentArea->size() : size();
    // Starts 30 pixels below the top of the viewport, so the text stays put when the picture is
    // scrolled.
    const QPoint origin = viewport ? mapFrom(viewport, QPoint(0, 30)) : QPoint(0, 30);
    const int extra = std::max(area.height() - height(), 0);
    const PreviewRules::SBusyOverlayTexts texts =
        PreviewRules::BusyOverlayTexts(MP_UI_GetBrowserMode(), MP_UI_GetBrowserProgress(), MP_UI_GetBrowserElapsedTime());

    struct SLine
    {
        // A reference, so texts has to outlive the lines array.
        const QString &text;
        int pointSize;
        QColor colour;
        int extraHeight;
    };
    // Text is centred in its band, so extra height moves it down by half: with extra at 0 the line
    // centres lie 15, 36 and 57 pixels below the origin.
    const SLine lines[] = {{texts.strTitle, 18, QColor(Qt::white), 0},
                           {texts.strHint, 12, QColor(255, 255, 192), 42},
                           {texts.strTimeLeft, 11, QColor(Qt::white), 84}};
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const SLine &line : lines) {
        if (line.text.isEmpty())
            continue;
        painter.setFont(QFont(QStringLiteral("Arial"), line.pointSize));
        const QRect band(origin.x(), origin.y(), area.width(), 30 + extra + line.extraHeight);
        // The black copy, offset by 2 pixels, goes first so that the coloured text lands on top of
        // its shadow.
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(band.translated(2, 2), Qt::AlignCenter, line.text);
        painter.setPen(line.colour);
        painter.drawText(band, Qt::AlignCenter, line.text);
    }
}
