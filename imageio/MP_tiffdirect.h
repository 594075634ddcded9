#pragma once
// 16-bit RGB TIFF files, the common output of raw converters and of our own
// writer, hold their pixels as the engine's RGB48 rows: red, green, blue
// words, top row first, either as they are or packed strip by strip with
// LZW, Deflate or PackBits (LZW and Deflate optionally with horizontal
// differencing). Such a file is read straight into the exposure's image
// block, without FreeImage's bitmap (a cleared copy of the picture, stored
// bottom row first) and the conversion after it; packed strips are unpacked
// on every core at once, where libtiff unpacks one strip after the other.
// Every other TIFF (other compressions, tiled, planar, other sample sizes,
// orientations or fill orders, BigTIFF) is left to FreeImage, and so is a
// file whose strip does not unpack cleanly to its rows.
#include "engine/base/MP_jobs.h"

#include <QString>

#include <cstdint>
#include <vector>

struct SDirectTiff {
    int width = 0;
    int height = 0;
    bool bigEndian = false;
    int rowsPerStrip = 0;
    int compression = 1; // TIFF's number: 1 none, 5 LZW, 8 or 32946 Deflate, 32773 PackBits
    int predictor = 1;   // 2: horizontal differencing (LZW and Deflate only)
    std::vector<std::int64_t> stripOffsets; // one per strip; each strip holds whole rows
    std::vector<std::int64_t> stripBytes;   // bytes to read from each strip's offset
};

// Reads the first directory of a classic TIFF and says whether its picture
// can be copied straight into RGB48 rows: width and height 1..32767, three
// samples of 16 unsigned bits, RGB, one of the compressions above, fill
// order 1, contiguous samples, upright (orientation 1 or none), strips that
// lie within the file (uncompressed ones holding at least their rows).
// Fills `layout` when it can.
bool MP_directTiffLayout(const QString &path, SDirectTiff *layout);

// Copies the picture of a file of that layout into `out` (width x height x 3
// words, top row first), unpacking packed strips on the engine's threads,
// swapping the bytes of big-endian files and undoing the differencing.
// False when the file cannot be read to the end of a strip, or a packed
// strip is damaged or unpacks to fewer bytes than its rows need (the
// caller then leaves the file to FreeImage, which says what is wrong).
bool MP_readDirectTiff(const QString &path, const SDirectTiff &layout, std::uint16_t *out);

// Runs `worker` over strips 0..strips-1 in bands (`ystart`..`yend` of its
// parameters, `shared` handed on) on threads of the caller's own, several
// bands a thread, and returns when every band is done. For file work that
// must not wait for, or be stopped with, the engine's job groups.
void MP_runStripBands(int strips, void *shared, void (*worker)(TaskFuncParams));
// How many bands that runner splits so many strips into.
int MP_stripBandCount(int strips);
