#pragma once
// Uncompressed 16-bit RGB TIFF files, the common output of raw converters
// and of our own writer, hold their pixels exactly as the engine's RGB48
// rows: red, green, blue words, top row first. Such a file is read straight
// into the exposure's image block, without FreeImage's bitmap (a cleared
// copy of the picture, stored bottom row first) and the conversion after it.
// Every other TIFF (compressed, tiled, planar, other sample sizes or
// orientations, BigTIFF) is left to FreeImage.
#include <QString>

#include <cstdint>
#include <vector>

struct SDirectTiff {
    int width = 0;
    int height = 0;
    bool bigEndian = false;
    int rowsPerStrip = 0;
    std::vector<std::int64_t> stripOffsets; // one per strip; each strip holds whole rows
};

// Reads the first directory of a classic TIFF and says whether its picture
// can be copied straight into RGB48 rows: width and height 1..32767, three
// samples of 16 unsigned bits, RGB, no compression, contiguous samples,
// upright (orientation 1 or none), strips that lie within the file and hold
// at least their rows. Fills `layout` when it can.
bool MP_directTiffLayout(const QString &path, SDirectTiff *layout);

// Copies the picture of a file of that layout into `out` (width x height x 3
// words, top row first), swapping the bytes of big-endian files. False when
// the file cannot be read to the end of a strip.
bool MP_readDirectTiff(const QString &path, const SDirectTiff &layout, std::uint16_t *out);
