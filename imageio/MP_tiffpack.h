#pragma once
// Packed TIFF results written on every core. libtiff packs a file's strips
// one after the other on the writing thread, which is most of the time a
// 24-megapixel LZW or Deflate save takes. Here the writer's own file, made
// uncompressed, is taken apart: the strips of each of its pictures (the
// main one and the thumbnail) are packed on several threads, each strip
// through libtiff's own codec with the settings the writer would have used,
// and every directory is laid down again with its tags as they were but for
// the compression, the differencing and the strip positions and sizes. Each
// strip so holds the bytes the writer would have packed into it.
#include <cstddef>
#include <cstdint>
#include <vector>

struct FIBITMAP;

struct STiffPacking {
    int compression = 1; // TIFF's number: 5 LZW, 8 or 32946 Deflate, 32773 PackBits
    int predictor = 0;   // the differencing tag: 0 none, 1 none stated, 2 or 3 differencing before packing
};

// What the pictures of a file with these samples are packed with: bits
// per sample and sample format (TIFF's number: 1 unsigned, 3 floating
// point).
struct STiffPackingRule {
    int bitsPerSample = 8;
    int sampleFormat = 1;
    STiffPacking packing;
};

// The packed file, in pieces to be written one after the other.
struct SPackedTiff {
    std::vector<std::vector<std::uint8_t>> pieces;
    std::uint64_t size() const;
};

// `file`: a little-endian classic TIFF as libtiff writes it, uncompressed,
// samples contiguous, in strips. False, with `out` left empty, for any other
// file, for tags this cannot move (tiles, JPEG interchange data), or when a
// strip cannot be packed, or a picture's samples have no rule: the caller
// then lets the writer pack the file.
bool MP_packTiff(const std::uint8_t *file, std::size_t size, const std::vector<STiffPackingRule> &rules,
                 SPackedTiff *out);

// The samples and the packing of the first picture of a TIFF the writer
// packed (a small file: the writer's choice for a picture of that kind).
// False when the file names no compression this can pack.
bool MP_tiffPackingRuleOf(const std::uint8_t *file, std::size_t size, STiffPackingRule *rule);

// A LZW, Deflate or PackBits TIFF of the bitmap (FreeImage's `flags`) with
// its strips packed on every core: FreeImage's writer writes it
// uncompressed into memory with everything else it writes, the strips are
// packed as that writer packs them (its settings read off a small picture
// of each kind it packs), and the file is laid down again around them.
// False for other flags, or when that file is not one that can be so
// packed: the caller then lets the writer pack it.
bool MP_packTiffOfBitmap(FIBITMAP *bitmap, int flags, SPackedTiff *packed);

// Test seam: the packer's buffer for the whole file cannot be had (as under
// a memory cap), so MP_packTiffOfBitmap gives false.
void MP_setTiffPackReserveFails(bool fails);
