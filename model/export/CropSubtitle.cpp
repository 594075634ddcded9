/*
 * Draws a caption in two ways. PaintCropSubtitle() draws straight onto a painter, with an optional
 * translucent box. ApplySubtitleOverlay() has the caption painted white on a black image, turns
 * that image into a mask in the layer, measures the mask, and then applies shadow and box to the
 * picture. The box of the save path is therefore darkened pixel by pixel and not drawn by the
 * painter, and its extent comes from the pixels found and not from font metrics.
 */
#include "model/export/CropSubtitle.h"

#include "model/export/SCropData.h"

#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {
namespace cropsubtitle {

// Pairs save() with restore() across the early returns too. The pointer is used unchecked, so
// create it only after the null test.
struct PainterRestore {
    explicit PainterRestore(QPainter *p) : painter(p) { painter->save(); }
    ~PainterRestore() { painter->restore(); }
    QPainter *painter;
};

// Divides the shorter side into a point size: a side of 600 gives 15, 20 or 30 points for sizes 0,
// 1 and 2. The 0 for other sizes tells the caller to draw nothing, so it must be tested before the
// division.
int divisorOf(int textSize)
{
    switch (textSize) {
    case 0: return 40;
    case 1: return 30;
    case 2: return 20;
    default: return 0;
    }
}

} // namespace cropsubtitle
} // namespace

void PaintCropSubtitle(QPainter *painter, const Helper::SBoundedRect &rect, const SCropData &data, bool bBox)
{
    if (!painter || !painter->device())
        return;
    const cropsubtitle::PainterRestore restore(painter);
    const int x1 = rect.p1.x.GetValue(), y1 = rect.p1.y.GetValue();
    const int x2 = rect.p2.x.GetValue(), y2 = rect.p2.y.GetValue();
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return;
    const int divisor = cropsubtitle::divisorOf(data.m_iTextSize);
    if (divisor == 0)
        return;
    const int margin = std::max(h / 20, 1);
    QPaintDevice *device = painter->device();
    const QRect area(x1, y1 + margin, std::min(w, device->width()), std::min(h - 2 * margin, device->height()));
    float pointSize = float(std::min(w, h)) / float(divisor);
    if (pointSize <= 0.01f)
        pointSize = 0.01f;
    const int align = Qt::AlignHCenter | (data.m_bTextBottom ? Qt::AlignBottom : Qt::AlignTop);

    QFont font(data.m_strFontFamily);
    font.setItalic(false);
    font.setPointSizeF(double(pointSize));
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);

    if (bBox && !data.strText.isEmpty() && data.m_bTextBackground) {
        // Measured against the painter's device, so the box follows the resolution the text is
        // drawn at.
        const QFontMetrics metrics(font, device);
        QRect box = metrics.boundingRect(area, align, data.strText);
        const int padLeft = int(std::lround(0.35 * double(pointSize)));
        const int padRight = int(std::lround(0.25 * double(pointSize)));
        const int padTop = int(std::lround(0.2 * double(pointSize)));
        const int padBottom = int(std::lround(0.15 * double(pointSize)));
        int l = std::max(box.left() - padLeft, x1);
        int t = std::max(box.top() - padTop, y1);
        // r and b are exclusive edges, while QRect built from two points includes both, hence the
        // - 1 below. With 20 points, left 100 and width 200, the pads are 7 and 5, so l is 93, r
        // is 305 and the last filled column is 304.
        int r = std::min(box.left() + box.width() + padRight, x2);
        int b = std::min(box.top() + box.height() + padBottom, y2);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(QColor(64, 64, 64, 128), Qt::SolidPattern));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    }

    // Must follow the box step, which leaves the painter without a pen; drawText() draws with the
    // pen.
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(area, align, data.strText);
}

void PaintCropSubtitleOnDevice(QPainter *painter, const SCropData *data)
{
    if (!painter || !data || !painter->device())
        return;
    const int width = painter->device()->width();
    const int height = painter->device()->height();
    if (width <= 0 || height <= 0)
        return;
    Helper::SBoundedRect rect;
    rect.p1.x.SetBounds(0, width);
    rect.p2.x.SetBounds(0, width);
    rect.p1.y.SetBounds(0, height);
    rect.p2.y.SetBounds(0, height);
    rect.Set(0, 0, width, height);
    // The box stays off because ApplySubtitleOverlay() takes every pixel that is not black for
    // text; a grey box would turn into a solid white block there.
    PaintCropSubtitle(painter, rect, *data, false);
}

int CalcSubtitlePaintSize(int cw, int ch, int *outPw, int *outPh)
{
    int pw = cw, ph = ch, f = 1;
    // The product is taken in double because it can exceed int. 40000 x 20000 becomes 20000 x
    // 10000 with factor 2.
    while (pw > 32767 || ph > 32767 || double(pw) * double(ph) > 536870911.0) {
        pw /= 2;
        ph /= 2;
        f *= 2;
    }
    // Halving can bring a thin side to 0: 70000 x 1 ends as 17500 x 0 with factor 4, and the
    // height is raised to 1.
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    if (outPw)
        *outPw = pw;
    if (outPh)
        *outPh = ph;
    return f;
}

int SubtitleBoxMargin(int textHeight)
{
    const float base = float(std::max(textHeight, 0)) / 6.0f;
    // A height of 60 gives a base of 10, 10^0.8 is about 6.3, and the margin is 7. Height 0 gives
    // 1, raised to 2.
    const int m = int(std::pow(base, 0.8f)) + 1;
    return std::max(m, 2);
}

void ApplySubtitleOverlay(const SCropData &data, std::uint16_t *layer, std::uint16_t *work, int pictureWidth,
                          int left, int right, int top, int bottom, const FSubtitlePainter &painter)
{
    const int cw = right - left, ch = bottom - top;
    if (!layer || !work || cw <= 0 || ch <= 0)
        return;
    double stamp = MP_getTimeStamp();

    // Paint at the crop's size where QImage can hold it, else smaller and sampled.
    int pw = 0, ph = 0;
    const int f = CalcSubtitlePaintSize(cw, ch, &pw, &ph);
    std::printf("QImage scaling Faktor: %d - %d,%d\n", f, pw, ph);
    QImage image(pw, ph, QImage::Format_RGB32);
    // If the image cannot be allocated, the layer stays zero, no text is found below and the
    // picture is left unchanged.
    if (!image.isNull()) {
        image.fill(QColor(0, 0, 0, 255));
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter p(&image);
            if (painter)
                painter(&p, &data);
            else
                PaintCropSubtitleOnDevice(&p, &data);
        }
        const float sx = float(pw) / float(cw), sy = float(ph) / float(ch);
        for (int y = 0; y < ch; ++y) {
            const int iy = f == 1 ? y : std::min(int(float(y) * sy), ph - 1);
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(iy));
            std::uint16_t *out = layer + std::size_t(y) * std::size_t(cw) * 3u;
            for (int x = 0; x < cw; ++x) {
                const int ix = f == 1 ? x : std::min(int(float(x) * sx), pw - 1);
                // RGB32 pixels carry a set alpha byte, so without the mask black would count as
                // text. A faint edge pixel becomes full white like the rest.
                if ((line[ix] & 0x00FFFFFFu) != 0u)
                    out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 65535;
            }
        }
        std::printf("CropData.strText=%s\n", data.strText.toLatin1().constData());
    }
    std::printf("%d ms - Paint subtitle to QImage\n", int(MP_getElapsedMs(stamp)));

    // The text's bounding rectangle in picture coordinates.
    stamp = MP_getTimeStamp();
    // The limits start inverted, so they stay inverted when no pixel is found, and anyText is then
    // false. maxX and maxY are inclusive.
    int minX = right, maxX = left, minY = bottom, maxY = top;
    for (int y = top; y < bottom; ++y) {
        const std::uint16_t *row = layer + std::size_t(y - top) * std::size_t(cw) * 3u;
        for (int x = left; x < right; ++x) {
            // One channel is enough, as the three are written together.
            if (row[3 * (x - left)] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    std::printf("%d ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n", int(MP_getElapsedMs(stamp)), minX, minY,
                maxX, maxY);
    const bool anyText = minX <= maxX && minY <= maxY;

    stamp = MP_getTimeStamp();
    if (anyText)
        MP_paintTextShadow(work, layer, pictureWidth, cw, ch, minX, maxX, minY, maxY, left, right, top, bottom);
    std::printf("%d ms - Paint Text Shadows\n", int(MP_getElapsedMs(stamp)));

    stamp = MP_getTimeStamp();
    if (anyText && data.m_bTextBackground) {
        const int m = SubtitleBoxMargin(maxY - minY);
        int x0 = minX - m, x1 = maxX + m, y0 = minY - m, y1 = maxY + m;
        // Each pass scales by 240/256 and the next covers a rectangle one pixel larger on each
        // side, so the box fades out at its edge. The innermost area is hit four times: 65535
        // falls to 61439, 57599, 53999 and 50624. Clamping at the start of each pass keeps the
        // grown rectangle inside the crop.
        for (int pass = 0; pass < 4; ++pass) {
            x0 = std::max(x0, left);
            x1 = std::min(x1, right - 1);
            y0 = std::max(y0, top);
            y1 = std::min(y1, bottom - 1);
            for (int y = y0; y < y1; ++y) {
                std::uint16_t *row = work + (std::size_t(y) * std::size_t(pictureWidth) + std::size_t(x0)) * 3u;
                for (int i = 0; i < (x1 - x0) * 3; ++i)
                    row[i] = std::uint16_t((unsigned(row[i]) * 240u) >> 8);
            }
            --x0;
            ++x1;
            --y0;
            ++y1;
        }
    }
    std::printf("%d ms - Paint Text Background\n", int(MP_getElapsedMs(stamp)));
}
