#pragma once
// In-place rearrangement of an exposure's RGB48 image (w x h x 3 uint16,
// rows packed) around the project data files, so that the compressed files
// get smaller. The transform is chosen by a flag word, the project's save
// mode (top-level project key "SaveMode"):
//
//   bit 1  six byte planes (low R, G, B, then high R, G, B)   exact
//   bit 2  horizontal differences of halved samples           loses bit 0
//                                                             of all but the
//                                                             first sample of
//                                                             each row
//   bit 4  planar layout, 8x8 DCT of the aligned area         lossy
//   bit 8  as bit 4, coefficients grouped by zig-zag position lossy
//
// Encoding applies the set bits in the order 2, 1, 4, 8, decoding in the
// order 8, 4, 1, 2. Every mode can be read, so older projects (mode 8, or 3
// for files without the key) still open. New projects are written with
// MP_PROJECT_IMAGE_SAVE_MODE, which is exact: encoding and decoding it give
// back every sample, so a save never changes the pictures in memory.
#include <cstdint>

#define MP_PROJECT_IMAGE_SAVE_MODE 1
// Read when a project file has no "SaveMode" key.
#define MP_PROJECT_IMAGE_LEGACY_MODE 3

// 1 for a flag word made only of the bits above (0..15), else 0.
int MP_isKnownProjectImageMode(int flags);
// 1 when encoding and then decoding with the mode gives back every sample.
int MP_isLosslessProjectImageMode(int flags);

// Checks data read from a project file before it is decoded: 0 when the mode
// is known, the sides lie in 1..32767 and bytes is exactly w x h x 6;
// -2 for an unknown mode, -7 for a bad side or a length that does not fit.
int MP_checkProjectImageData(std::int64_t bytes, int w, int h, int flags);

// Encode or decode in place. Returns 0, -1 when the work copy (w x h x 6
// bytes) cannot be allocated, -2 for a missing image or an unknown mode,
// -7 for a side outside 1..32767; the image is unchanged on every error.
int MP_encodeProjectImageData(unsigned short *image, int w, int h, int flags);
int MP_decodeProjectImageData(unsigned short *image, int w, int h, int flags);

// Forward 8x8 DCT of every block of the aligned area (w and h rounded down
// to multiples of 8) of one plane from src into the same block of dst; each
// coefficient is the orthonormal DCT-II value / 64, stored as value + 32767
// (rounded half up). Other samples of dst are not touched; nothing happens
// for w < 8 or h < 8.
void MP_calcDCT8x8(const unsigned short *src, unsigned short *dst, int w, int h);
// The inverse, from stored coefficients in src into samples 0..65535 in dst.
void MP_calcIDCT8x8(const unsigned short *src, unsigned short *dst, int w, int h);
