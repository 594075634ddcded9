/*
 * Recodes a 16-bit, three-channel interleaved image in place, with steps chosen by flag bits, and
 * turns it back. Encoding and decoding both run through code(), which checks the arguments, takes
 * one work buffer and applies the selected steps. Bits 1 and 2 rearrange bytes and store
 * differences, while bits 4 and 8 leave three planes of 8x8 DCT coefficients, which bit 8 also
 * sorts by frequency. The flags are not stored in the image, so the caller must pass the same ones
 * to both directions.
 */
#include "engine/hdr/MP_imagecodec.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpimagecodec {

constexpr int kMaxSide = 32767;
constexpr int kKnownBits = 1 | 2 | 4 | 8;
constexpr float kSqrtHalf = 0.70710677f;
// The largest product is 7 * (2 * 7 + 1) = 105, so entries 0 to 105 are needed.
constexpr int kCosines = 106; // n = u (2x + 1) for u, x in 0..7

// Block position (row, column) of zig-zag index k, as row * 8 + column.
constexpr unsigned char kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                       12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                       35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                       58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// cos(n pi / 16) as 2048-scaled integers for the row pass and scaled floats
// for the column passes of the forward and the inverse transform.
struct Cosines {
    int ci[kCosines];
    float cf[kCosines];
    float cg[kCosines];
    Cosines()
    {
        for (int n = 0; n < kCosines; ++n) {
            const float c = cosf(float(n) * 3.1415927f * 0.0625f);
            ci[n] = int(c * 2048.0f);
            // Besides the DCT's factor 1/4, this removes the row pass's 2048 and divides by 64 so
            // that coefficients fit 16 bits; cg multiplies the 64 back.
            cf[n] = c * 0.25f * 0.015625f * 0.00048828125f;
            cg[n] = c * 0.00048828125f * 0.25f * 64.0f;
        }
        // Index 0 is reached only for v = 0, since 2y + 1 is never 0, so the inverse's DC weight
        // can sit in the table. The forward column pass applies its own through A, which is why
        // cf[0] stays unweighted.
        cg[0] *= kSqrtHalf;
    }
};

bool validSides(int w, int h) { return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide; }

// --- bit 2: horizontal differences --------------------------------------------------------

void encodeDifferences(unsigned short *img, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        unsigned short *row = img + std::size_t(y) * std::size_t(w) * 3;
        // From the right, so that the left neighbour is still the original.
        for (int x = w - 1; x >= 1; --x)
            for (int c = 0; c < 3; ++c) {
                // Halving keeps each difference within -32767 to 32767, so with the offset it fits
                // 16 bits, and equal neighbours give 32768. Samples 1000 and 1010 become 505 - 500
                // + 32768 = 32773. The lowest bit is lost.
                const int s = row[x * 3 + c] >> 1;
                const int left = row[(x - 1) * 3 + c] >> 1;
                row[x * 3 + c] = (unsigned short)((s - left + 32768) & 0xFFFF);
            }
    }
}

void decodeDifferences(unsigned short *img, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        unsigned short *row = img + std::size_t(y) * std::size_t(w) * 3;
        for (int c = 0; c < 3; ++c) {
            // Column 0 was stored whole, and every later step adds an even amount, so the row
            // takes over the lowest bit of its first sample. A decoded sample is thus off by at
            // most 1, and the error does not grow along the row.
            unsigned int g = row[c];
            for (int x = 1; x < w; ++x) {
                // Doubling the stored value doubles its offset to 65536, which is taken off again:
                // 1000 + 2 * 32773 - 65536 = 1010. Unsigned arithmetic keeps a negative step well
                // defined.
                g = (g + 2u * row[x * 3 + c] - 65536u) & 0xFFFFu;
                row[x * 3 + c] = (unsigned short)g;
            }
        }
    }
}

// --- bit 1: byte planes -----------------------------------------------------------------------

void encodeBytePlanes(unsigned short *img, unsigned short *work, std::size_t pixels)
{
    // The buffer is filled as six byte planes: the low bytes of channels 0, 1 and 2, then their
    // high bytes. Shifts rather than a cast split each sample, so the plane order does not depend
    // on the machine's byte order.
    unsigned char *b = reinterpret_cast<unsigned char *>(work);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c) {
            const unsigned short v = img[p * 3 + c];
            b[std::size_t(c) * pixels + p] = (unsigned char)(v & 0xFF);
            b[std::size_t(3 + c) * pixels + p] = (unsigned char)(v >> 8);
        }
    std::memcpy(img, work, pixels * 6);
}

void decodeBytePlanes(unsigned short *img, unsigned short *work, std::size_t pixels)
{
    std::memcpy(work, img, pixels * 6);
    const unsigned char *b = reinterpret_cast<const unsigned char *>(work);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            img[p * 3 + c] = (unsigned short)(b[std::size_t(c) * pixels + p]
                                              | (unsigned(b[std::size_t(3 + c) * pixels + p]) << 8));
}

// --- bit 4: planar DCT ------------------------------------------------------------------------

void encodeDCT(unsigned short *img, unsigned short *work, int w, int h)
{
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            work[std::size_t(c) * pixels + p] = img[p * 3 + c];
    // The transform writes only whole 8x8 blocks. This copy puts the untransformed samples of the
    // right and bottom edges into the planar result.
    std::memcpy(img, work, pixels * 6);
    for (int c = 0; c < 3; ++c)
        MP_calcDCT8x8(work + std::size_t(c) * pixels, img + std::size_t(c) * pixels, w, h);
}

void decodeDCT(unsigned short *img, unsigned short *work, int w, int h)
{
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // Fills in the edge samples outside whole blocks, which the inverse transform leaves untouched
    // in its output.
    std::memcpy(work, img, pixels * 6);
    for (int c = 0; c < 3; ++c)
        MP_calcIDCT8x8(img + std::size_t(c) * pixels, work + std::size_t(c) * pixels, w, h);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            img[p * 3 + c] = work[std::size_t(c) * pixels + p];
}

// --- bit 8: coefficients grouped by frequency -------------------------------------------------

// Visits the plane in grouped order: f(position in the plane, index in the
// grouped sequence).
template <typename F> void forGrouped(int w, int h, F f)
{
    // Sides rounded down to a multiple of 8; a 21 x 10 plane has blocks only in its first 16
    // columns and 8 rows.
    const int w8 = w & ~7;
    const int h8 = h & ~7;
    const std::size_t W = std::size_t(w);
    std::size_t idx = 0;
    if (w8 > 0 && h8 > 0)
        for (int k = 0; k < 64; ++k) {
            const int r = kZigZag[k] >> 3;
            const int c = kZigZag[k] & 7;
            // One frequency is taken from every block before the next frequency starts. In a 16 x
            // 8 plane, positions 0 and 8, the first coefficients of the two blocks, get indices 0
            // and 1.
            for (int by = 0; by < h8; by += 8)
                for (int bx = 0; bx < w8; bx += 8)
                    f(std::size_t(by + r) * W + std::size_t(bx + c), idx++);
        }
    // The right strip and then the full-width bottom strip follow the blocks, so each position is
    // visited exactly once. Planes with a side under 8 have no blocks and are covered by these
    // loops alone.
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < w; ++x)
            f(std::size_t(y) * W + std::size_t(x), idx++);
    for (int y = h8; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f(std::size_t(y) * W + std::size_t(x), idx++);
}

void encodeGrouped(unsigned short *img, unsigned short *work, int w, int h)
{
    // The DCT is part of this step, so bit 8 works without bit 4. It also leaves the image planar,
    // as the sorting below requires.
    encodeDCT(img, work, w, h);
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    for (int c = 0; c < 3; ++c) {
        unsigned short *plane = img + std::size_t(c) * pixels;
        unsigned short *copy = work + std::size_t(c) * pixels;
        std::memcpy(copy, plane, pixels * 2);
        forGrouped(w, h, [&](std::size_t pos, std::size_t idx) { plane[idx] = copy[pos]; });
    }
}

void decodeGrouped(unsigned short *img, unsigned short *work, int w, int h)
{
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    for (int c = 0; c < 3; ++c) {
        unsigned short *plane = img + std::size_t(c) * pixels;
        unsigned short *copy = work + std::size_t(c) * pixels;
        // The same walk as in encoding with source and target swapped, so the two directions
        // cannot drift apart in order.
        forGrouped(w, h, [&](std::size_t pos, std::size_t idx) { copy[pos] = plane[idx]; });
        std::memcpy(plane, copy, pixels * 2);
    }
    decodeDCT(img, work, w, h);
}

int prepare(const unsigned short *image, int w, int h, int flags)
{
    if (!image || !MP_isKnownProjectImageMode(flags))
        return -2;
    if (!validSides(w, h))
        return -7;
    return 0;
}

} // namespace mpimagecodec
} // namespace

// Any combination of the known bits passes, including 0, which selects no step; a negative value
// has high bits set and fails.
int MP_isKnownProjectImageMode(int flags) { return (flags & ~mpimagecodec::kKnownBits) == 0 ? 1 : 0; }

int MP_isLosslessProjectImageMode(int flags)
{
    // Bit 1 only moves bytes. Bit 2 drops the lowest bit, and bits 4 and 8 round coefficients.
    return MP_isKnownProjectImageMode(flags) && (flags & (2 | 4 | 8)) == 0 ? 1 : 0;
}

int MP_checkProjectImageData(std::int64_t bytes, int w, int h, int flags)
{
    if (!MP_isKnownProjectImageMode(flags))
        return -2;
    if (!mpimagecodec::validSides(w, h))
        return -7;
    // The product is formed in 64 bits because the largest allowed image takes 6442057734 bytes,
    // more than 32 bits hold.
    return bytes == std::int64_t(w) * std::int64_t(h) * 6 ? 0 : -7;
}

namespace {
namespace mpimagecodec {

// The steps of `flags` on the image: encoding in the order differences,
// byte planes, DCT, grouping; decoding in the reverse order.
int code(unsigned short *image, int w, int h, int flags, bool decode)
{
    const int ok = prepare(image, w, h, flags);
    if (ok != 0)
        return ok;
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // One work copy serves every step; it is taken before the first step so
    // that a lack of memory leaves the image as it was, never half coded.
    unsigned short *work = nullptr;
    // Differences are coded in place, so bit 2 alone needs no buffer and cannot fail with -1.
    if (flags & (1 | 4 | 8)) {
        work = static_cast<unsigned short *>(std::malloc(pixels * 6));
        if (!work)
            return -1;
    }
    if (!decode) {
        if (flags & 2)
            encodeDifferences(image, w, h);
        if (flags & 1)
            encodeBytePlanes(image, work, pixels);
        if (flags & 4)
            encodeDCT(image, work, w, h);
        if (flags & 8)
            encodeGrouped(image, work, w, h);
    } else {
        if (flags & 8)
            decodeGrouped(image, work, w, h);
        if (flags & 4)
            decodeDCT(image, work, w, h);
        if (flags & 1)
            decodeBytePlanes(image, work, pixels);
        if (flags & 2)
            decodeDifferences(image, w, h);
    }
    std::free(work);
    return 0;
}

} // namespace mpimagecodec
} // namespace

int MP_encodeProjectImageData(unsigned short *image, int w, int h, int flags)
{
    return mpimagecodec::code(image, w, h, flags, false);
}

int MP_decodeProjectImageData(unsigned short *image, int w, int h, int flags)
{
    return mpimagecodec::code(image, w, h, flags, true);
}

// Separable transform: integer sums along the rows go into T, then float sums run down the
// columns. A block filled with 8000 gives a DC coefficient of about 8000 / 8 = 1000, stored as
// 33767. Nothing is written outside whole blocks, or at all if a side is under 8, so the caller
// must fill those samples of dst.
void MP_calcDCT8x8(const unsigned short *src, unsigned short *dst, int w, int h)
{
    using namespace mpimagecodec;
    if (!src || !dst || w < 8 || h < 8)
        return;
    const Cosines t;
    const std::size_t W = std::size_t(w);
    const int w8 = w & ~7;
    const int h8 = h & ~7;
    float T[8][8]; // [u][y]
    for (int by = 0; by < h8; by += 8)
        for (int bx = 0; bx < w8; bx += 8) {
            for (int y = 0; y < 8; ++y) {
                const unsigned short *s = src + std::size_t(by + y) * W + std::size_t(bx);
                for (int u = 0; u < 8; ++u) {
                    // Cannot overflow: eight samples of 65535 times 2048 add up to 1073725440.
                    int sum = 0;
                    for (int x = 0; x < 8; ++x)
                        sum += int(s[x]) * t.ci[u * (2 * x + 1)];
                    T[u][y] = float(sum);
                }
            }
            for (int v = 0; v < 8; ++v) {
                const float A = v == 0 ? kSqrtHalf : 1.0f;
                unsigned short *out = dst + std::size_t(by + v) * W + std::size_t(bx);
                for (int u = 0; u < 8; ++u) {
                    float acc = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        acc += T[u][y] * t.cf[v * (2 * y + 1)];
                    float F = A * acc;
                    if (u == 0)
                        F = F * kSqrtHalf;
                    F = F < -32767.0f ? -32767.0f : (F > 32767.0f ? 32767.0f : F);
                    // The offset makes the value positive, so the cast rounds to nearest; a zero
                    // coefficient is stored as 32767 and the result stays within 0 to 65534.
                    out[u] = (unsigned short)int(F + 32767.5f);
                }
            }
        }
}

// Undoes MP_calcDCT8x8 up to rounding, with the same treatment of edges and small planes. A stored
// DC of 33767 becomes 1000 again, and 1000 * 2048 / 2 / 128 brings back about 8000.
void MP_calcIDCT8x8(const unsigned short *src, unsigned short *dst, int w, int h)
{
    using namespace mpimagecodec;
    if (!src || !dst || w < 8 || h < 8)
        return;
    const Cosines t;
    const std::size_t W = std::size_t(w);
    const int w8 = w & ~7;
    const int h8 = h & ~7;
    float tv[8][8]; // [x][v]
    for (int by = 0; by < h8; by += 8)
        for (int bx = 0; bx < w8; bx += 8) {
            for (int v = 0; v < 8; ++v) {
                const unsigned short *s = src + std::size_t(by + v) * W + std::size_t(bx);
                int k[8];
                for (int u = 0; u < 8; ++u)
                    k[u] = int(s[u]) - 32767;
                for (int x = 0; x < 8; ++x) {
                    int sum = 0;
                    // Starts at 1 because the DC term needs the weight kSqrtHalf, which is applied
                    // in float after the integer sum.
                    for (int u = 1; u < 8; ++u)
                        sum += k[u] * t.ci[u * (2 * x + 1)];
                    tv[x][v] = float(sum) + float(k[0] * 2048) * kSqrtHalf;
                }
            }
            for (int y = 0; y < 8; ++y) {
                unsigned short *out = dst + std::size_t(by + y) * W + std::size_t(bx);
                for (int x = 0; x < 8; ++x) {
                    float f = 0.0f;
                    for (int v = 0; v < 8; ++v)
                        f += tv[x][v] * t.cg[v * (2 * y + 1)];
                    // Rounded coefficients can push a sample slightly out of range; without the
                    // clamp the conversion to 16 bits would wrap, turning a value just below black
                    // into near white.
                    f = f < 0.0f ? 0.0f : (f > 65535.0f ? 65535.0f : f);
                    out[x] = (unsigned short)int(f);
                }
            }
        }
}
