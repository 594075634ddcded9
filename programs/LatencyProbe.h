#pragma once
// A measuring aid for bench/latency.sh, switched on only by the environment
// variable VERDANE_LATENCY_PROBE (any value). It watches the central preview
// and prints "Latency: ..." lines on standard output:
//   "Latency: picture <epoch ms>"            the first paint that shows a picture;
//   "Latency: tile <ms> <name>"              from a preset tile's click to the
//                                            first paint of its chain's new
//                                            preview; by default the tile of
//                                            the look the start selected,
//                                            clicked after another shown tile
//                                            was clicked and its picture shown
//                                            (the name then says "(after ...)");
//   "Latency: tile failed <result> <name>"   in its place when the clicked
//                                            tile's chain run failed: its
//                                            picture is not the look asked
//                                            for, so there is no time;
//   "Latency: slider <updates per second>"   preview paints during a two-second
//                                            drag of a slider with the preview
//                                            mode on: back on the start's look
//                                            (the first tile), the preview-mode
//                                            toggle switched, the dock's expert
//                                            mode on and a switched-on chain
//                                            entry clicked so that its page
//                                            shows; the slider then gets 50
//                                            value changes a second;
//   "Latency: slider failed <n> of <paints> ..." in its place when n of the
//                                            drag's paints showed a chain run
//                                            that failed;
//   "Latency: done"                          then the program ends.
// VERDANE_LATENCY_TILE names the timed tile (part of its text) instead; VERDANE_LATENCY_SLIDER the slider (part of its title).
// VERDANE_LATENCY_TILE "*" times every tile with a chain instead, one
// "tile" line each, each clicked once the tile before it showed its picture
// and that picture settled (the start's look last); no drag follows. Without
// a picture on the command line only the first line can come; with the value
// "picture" the program ends a second after the first picture.
#include "postprocessing/ChainRunRecord.h"

#include <cstdint>

class QWidget;

namespace Startup {
void InstallLatencyProbe(QWidget *mainWindow);

// What a paint of the preview after a tile's click shows, from the record of
// the last full chain run: not yet the picture asked for (a repaint left over
// from before the click, or the picture of another chain), the picture of
// the asked chain's run, or the picture of its run that failed.
enum class EClickPicture { eNotYet, eShown, eFailed };
EClickPicture ClickPicture(const SChainRunRecord &last, std::uint64_t serialAtClick, const CPostProcessing *asked);
}
