#pragma once
// The burnt-in subtitle of a saved result: the drawing routine shared by the
// crop view and the save path, and the overlay that turns the drawn text
// into a light, partly transparent caption with a soft shadow and an
// optional dark box.
#include <cstdint>
#include <functional>

class QPainter;
struct SCropData;
namespace Helper {
struct SBoundedRect;
}

// Draws data.strText into rect on the painter: font size a fixed fraction of
// the rectangle's shorter side, centred, at the bottom or top edge with a
// margin of 1/20 of the height; the translucent box only when bBox and the
// record asks for it. Text is opaque white drawn with the Source mode. A
// degenerate rectangle or a text size outside 0..2 draws nothing. The
// painter's state is restored on return.
void PaintCropSubtitle(QPainter *painter, const Helper::SBoundedRect &rect, const SCropData &data, bool bBox);

// The whole device of the painter as the rectangle, without the box: what
// the save path paints into its black image. Nothing for an empty device.
void PaintCropSubtitleOnDevice(QPainter *painter, const SCropData *data);

// Paints the subtitle onto the painter's device (the crop window installs
// its own; the default is PaintCropSubtitleOnDevice).
using FSubtitlePainter = std::function<void(QPainter *, const SCropData *)>;

// Size of the image the subtitle is painted into for a crop of cw x ch:
// halved until neither side exceeds 32767 and the pixel count does not
// exceed 536870911. Returns the factor (1, 2, 4, ...).
int CalcSubtitlePaintSize(int cw, int ch, int *pw, int *ph);

// Margin of the background box for a text rectangle spanning textHeight
// (maxY - minY): int((textHeight / 6)^0.8) + 1, at least 2.
int SubtitleBoxMargin(int textHeight);

// The subtitle overlay of the save path. layer: cw x ch RGB48, zero-filled,
// receives 65535 on all channels where text was painted; work: the whole
// picture (pictureWidth wide), receives the shadow and, when the record asks,
// the box. The crop rectangle is [left, right) x [top, bottom) with positive
// size. painter null: PaintCropSubtitleOnDevice.
void ApplySubtitleOverlay(const SCropData &data, std::uint16_t *layer, std::uint16_t *work, int pictureWidth,
                          int left, int right, int top, int bottom, const FSubtitlePainter &painter);
