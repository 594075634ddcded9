/*
 * Paints reference scenes and the results of each look into one grid picture. ContactSheet works
 * in two passes over the presets: the first counts rows and edition bands to size the sheet, the
 * second paints them while y runs downwards, so both passes must start a band under the same
 * condition. ToImage turns each 16 bit buffer into an 8 bit picture, which is then scaled into its
 * cell. Presets should arrive grouped by edition, because a band starts wherever the edition
 * differs from the preset before.
 */
#include "tools/looks/ContactSheet.h"

#include <QFont>
#include <QPainter>

namespace Looks {

QImage ToImage(const std::vector<std::uint16_t> &pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Each row is fetched by scanLine because QImage pads rows to a multiple of four bytes, so
        // they need not follow each other without a gap.
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) * 3 + std::size_t(x);
            // Keeps the high byte, so 0x80FF becomes 0x80. A buffer that is too short yields black
            // instead of a read past its end.
            line[x] = i < pixels.size() ? uchar(pixels[i] >> 8) : 0;
        }
    }
    return image;
}

QImage ContactSheet(const std::vector<SPreset> &presets, const std::vector<SScene> &scenes, int thumbWidth)
{
    if (scenes.empty())
        return QImage();
    // The first scene sets the cell shape for all: 4000 x 3000 at a thumb width of 240 gives 180.
    // Scenes of another shape are stretched to fit.
    const int thumbHeight = thumbWidth * scenes.front().height / std::max(1, scenes.front().width);
    const int gap = 4, label = 220, header = 22, editionHeader = 26;
    // Starts at one for the row of originals.
    int rows = 1;
    QString lastEdition;
    int editions = 0;
    for (const SPreset &p : presets) {
        ++rows;
        if (p.edition != lastEdition) {
            lastEdition = p.edition;
            ++editions;
        }
    }
    // With three scenes and 240 pixel thumbs this is 220 + 3 x 244 + 4 = 956; the last cell ends
    // at 952, which leaves one gap at the right.
    const int width = label + int(scenes.size()) * (thumbWidth + gap) + gap;
    const int height = header + rows * (thumbHeight + gap) + editions * editionHeader + gap;
    QImage sheet(width, height, QImage::Format_RGB888);
    sheet.fill(QColor(38, 38, 38));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont titleFont;
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    QFont smallFont;
    smallFont.setPixelSize(10);

    painter.setPen(QColor(230, 230, 230));
    painter.setFont(titleFont);
    for (std::size_t s = 0; s < scenes.size(); ++s)
        painter.drawText(QRect(label + int(s) * (thumbWidth + gap) + gap, 0, thumbWidth, header),
                         Qt::AlignCenter, scenes[s].title);
    int y = header;
    // Captures y by reference and moves it on by one row, so calls must come in the order of the
    // rows.
    const auto drawRow = [&](const QString &title, const QString &detail,
                             const std::vector<std::vector<std::uint16_t>> &pictures) {
        painter.setPen(QColor(235, 235, 235));
        painter.setFont(titleFont);
        painter.drawText(QRect(gap * 2, y, label - gap * 3, thumbHeight / 2), Qt::AlignLeft | Qt::AlignBottom,
                         title);
        painter.setPen(QColor(170, 170, 170));
        painter.setFont(smallFont);
        painter.drawText(QRect(gap * 2, y + thumbHeight / 2 + 2, label - gap * 3, thumbHeight / 2 - 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, detail);
        // A preset with fewer results than scenes leaves its last cells as background.
        for (std::size_t s = 0; s < scenes.size() && s < pictures.size(); ++s) {
            const QImage picture = ToImage(pictures[s], scenes[s].width, scenes[s].height);
            painter.drawImage(QRect(label + int(s) * (thumbWidth + gap) + gap, y, thumbWidth, thumbHeight), picture);
        }
        y += thumbHeight + gap;
    };
    std::vector<std::vector<std::uint16_t>> originals;
    for (const SScene &s : scenes)
        originals.push_back(s.pixels);
    drawRow(QStringLiteral("Original"), QString(), originals);
    // Forgets the edition from the counting pass, so that the bands are found again exactly as
    // counted.
    lastEdition.clear();
    for (const SPreset &p : presets) {
        if (p.edition != lastEdition) {
            lastEdition = p.edition;
            painter.setPen(QColor(250, 200, 120));
            painter.setFont(titleFont);
            painter.drawText(QRect(gap * 2, y, width - gap * 4, editionHeader), Qt::AlignLeft | Qt::AlignVCenter,
                             p.edition == QLatin1String("cinavo") ? QStringLiteral("Cinavo") : QStringLiteral("Verdane"));
            y += editionHeader;
        }
        drawRow(p.displayName, p.category + QStringLiteral(" · ") + p.searchTag, p.results);
    }
    painter.end();
    return sheet;
}

} // namespace Looks
