/*
 * Copies pixels between FreeImage bitmaps and packed RGB buffers whose first row is the top one,
 * and shrinks large pictures to thumbnails band by band. A conversion entry point checks the
 * bitmap, fills the one shared state and hands a worker to the row-band runner; the worker then
 * picks its loop by the pixel layout. Float bitmaps get an extra pass first, because scaling them
 * needs the range of the whole picture. As that state is global, a conversion has to end before
 * the next one starts. The thumbnail code keeps its job on the stack and falls back to FreeImage's
 * own routine when bands do not pay or fail.
 */
#include "imageio/MP_freeimage.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
namespace mpfreeimage {

// The pixel layouts the two workers can handle. The entry points refuse None before any band runs.
enum class Kind {
    None,
    Palette8, // FIT_BITMAP, 8 bits through the palette
    Bgr24,
    Bgra32,
    Grey16,
    Rgb16,
    Rgba16,
    RgbF,
    RgbaF,
};

Kind kindOf(FIBITMAP *bitmap)
{
    // The image type is asked before the depth, since depth alone is ambiguous: a FIT_UINT16
    // bitmap and a 16-bit FIT_BITMAP both report 16 bits, and only the first is accepted.
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
        switch (FreeImage_GetBPP(bitmap)) {
        // toRGB48Worker looks every pixel up in the palette, so an 8-bit bitmap without one is
        // refused here.
        case 8: return FreeImage_GetPalette(bitmap) ? Kind::Palette8 : Kind::None;
        case 24: return Kind::Bgr24;
        case 32: return Kind::Bgra32;
        default: return Kind::None;
        }
    case FIT_UINT16: return Kind::Grey16;
    case FIT_RGB16: return Kind::Rgb16;
    case FIT_RGBA16: return Kind::Rgba16;
    case FIT_RGBF: return Kind::RgbF;
    case FIT_RGBAF: return Kind::RgbaF;
    default: return Kind::None;
    }
}

// Values (of the pixel's type) per pixel, for the 16-bit and float kinds.
int valuesPerPixel(Kind k)
{
    // This is also the step from pixel to pixel in the float loops, so a fourth value is skipped
    // on reading and filled on writing.
    switch (k) {
    case Kind::Grey16: return 1;
    case Kind::Rgb16: case Kind::RgbF: return 3;
    case Kind::Rgba16: case Kind::RgbaF: return 4;
    default: return 0;
    }
}

// Everything a worker needs for one conversion. Reading bitmaps uses out, writing them uses src16
// or srcF; minimum, range and exponent are set for float bitmaps being read and stay 0 otherwise.
struct State {
    int width, height;
    FIBITMAP *bitmap;
    Kind kind;
    unsigned short *out;           // RGB48 destination
    const unsigned short *src16;   // RGB48 source
    const float *srcF;             // float RGB source
    float minimum, range, exponent, gamma;
    int lumR, lumG, lumB;          // 14-bit luminance weights
};
// Lives outside the calls because the workers get its address; prepareState overwrites it at the
// start of each conversion.
State g_state;

void runScanLineBands(MP_WorkerFunc worker, int height)
{
    int bands = MP_UI_GetThreadCount();
    if (bands < 1)
        bands = 1;
    MP_runRowBands(worker, &g_state, height, bands);
}

inline unsigned short *imageRow(const State &s, int scanLine)
{
    return s.out + std::size_t(s.height - 1 - scanLine) * std::size_t(s.width) * 3;
}

inline int luminance(const State &s, const unsigned short *p)
{
    // The weights are fractions of 16384, so the shift by 14 divides them out again. Weights
    // adding up to 16384 return a grey pixel unchanged; cut to 16383 in sum, they turn 65535 into
    // 65531. The clamp below catches weights that add up to more than one or are negative.
    const int l = (s.lumR * p[0] + s.lumG * p[1] + s.lumB * p[2]) >> 14;
    return l < 0 ? 0 : (l > 65535 ? 65535 : l);
}

// Bitmap scan lines ystart..yend into image rows.
void toRGB48Worker(TaskFuncParams job)
{
    const State &s = *static_cast<const State *>(job.shared);
    const RGBQUAD *palette = s.kind == Kind::Palette8 ? FreeImage_GetPalette(s.bitmap) : nullptr;
    for (int line = job.ystart; line < job.yend; ++line) {
        const BYTE *bits = FreeImage_GetScanLine(s.bitmap, line);
        unsigned short *o = imageRow(s, line);
        switch (s.kind) {
        case Kind::Rgb16:
            // Red, green and blue already lie in the buffer's order, 6 bytes a pixel. The copy
            // goes line by line because FreeImage pads its lines to 4 bytes: 3 pixels take 18
            // bytes in the buffer but 20 in the bitmap.
            std::memcpy(o, bits, std::size_t(s.width) * 6);
            break;
        case Kind::Bgr24:
        case Kind::Bgra32: {
            const int bpp = s.kind == Kind::Bgr24 ? 3 : 4;
            for (int x = 0; x < s.width; ++x, bits += bpp, o += 3) {
                // The byte becomes the high half, so 255 gives 65280 and not 65535; the shift back
                // in fromRGB48Worker restores the byte exactly. The FI_RGBA constants hide the
                // platform's channel order, and a fourth byte is ignored.
                o[0] = static_cast<unsigned short>(bits[FI_RGBA_RED] << 8);
                o[1] = static_cast<unsigned short>(bits[FI_RGBA_GREEN] << 8);
                o[2] = static_cast<unsigned short>(bits[FI_RGBA_BLUE] << 8);
            }
            break;
        }
        case Kind::Palette8:
            for (int x = 0; x < s.width; ++x, o += 3) {
                const RGBQUAD &c = palette[bits[x]];
                o[0] = static_cast<unsigned short>(c.rgbRed << 8);
                o[1] = static_cast<unsigned short>(c.rgbGreen << 8);
                o[2] = static_cast<unsigned short>(c.rgbBlue << 8);
            }
            break;
        case Kind::Grey16: {
            const auto *v = reinterpret_cast<const unsigned short *>(bits);
            for (int x = 0; x < s.width; ++x, o += 3)
                o[0] = o[1] = o[2] = v[x];
            break;
        }
        case Kind::Rgba16: {
            const auto *v = reinterpret_cast<const unsigned short *>(bits);
            for (int x = 0; x < s.width; ++x, v += 4, o += 3) {
                // Alpha is dropped without being multiplied into the colours.
                o[0] = v[0];
                o[1] = v[1];
                o[2] = v[2];
            }
            break;
        }
        case Kind::RgbF:
        case Kind::RgbaF: {
            const int n = valuesPerPixel(s.kind);
            const auto *v = reinterpret_cast<const float *>(bits);
            for (int x = 0; x < s.width; ++x, v += n, o += 3)
                for (int c = 0; c < 3; ++c) {
                    // Stretches the picture's range to 0..1, then applies the exponent. With
                    // minimum 0, range 1 and exponent 0.5, a value of 0.25 becomes 0.5 and is
                    // stored as 32767, the fraction being cut off.
                    float f = std::pow((v[c] - s.minimum) / s.range, s.exponent) * 65535.0f;
                    // The limits must hold before the cast, as converting a float outside the
                    // target's range is undefined.
                    f = f > 0.0f ? (f < 65535.0f ? f : 65535.0f) : 0.0f; // NaN ends as 0
                    o[c] = static_cast<unsigned short>(f);
                }
            break;
        }
        case Kind::None:
            break;
        }
    }
}

// Image rows into bitmap scan lines ystart..yend.
void fromRGB48Worker(TaskFuncParams job)
{
    const State &s = *static_cast<const State *>(job.shared);
    for (int line = job.ystart; line < job.yend; ++line) {
        BYTE *bits = FreeImage_GetScanLine(s.bitmap, line);
        // The same flip as in imageRow, counted in values, so it serves both the 16-bit and the
        // float source.
        const std::size_t rowOffset = std::size_t(s.height - 1 - line) * std::size_t(s.width) * 3;
        // A float source takes precedence over src16, which is why prepareState has to clear a
        // pointer left by an earlier conversion.
        if (s.srcF) {
            const float *p = s.srcF + rowOffset;
            auto *v = reinterpret_cast<float *>(bits);
            const int n = valuesPerPixel(s.kind);
            for (int x = 0; x < s.width; ++x, p += 3, v += n) {
                // Float input is raised to the gamma as it stands; unlike the 16-bit path below,
                // it is not divided by 65535.
                for (int c = 0; c < 3; ++c)
                    v[c] = std::pow(p[c], s.gamma);
                if (n == 4)
                    v[3] = 1.0f;
            }
            continue;
        }
        const unsigned short *p = s.src16 + rowOffset;
        switch (s.kind) {
        case Kind::RgbF:
        case Kind::RgbaF: {
            const int n = valuesPerPixel(s.kind);
            auto *v = reinterpret_cast<float *>(bits);
            for (int x = 0; x < s.width; ++x, p += 3, v += n) {
                // 65535 maps to 1.0 and, with a gamma of 2, 32768 to about 0.25. The range that
                // toRGB48 stretched is not kept, so a float picture does not get its former values
                // back this way.
                for (int c = 0; c < 3; ++c)
                    v[c] = std::pow(float(p[c]) / 65535.0f, s.gamma);
                if (n == 4)
                    v[3] = 1.0f;
            }
            break;
        }
        case Kind::Rgb16:
            std::memcpy(bits, p, std::size_t(s.width) * 6);
            break;
        case Kind::Rgba16: {
            auto *v = reinterpret_cast<unsigned short *>(bits);
            for (int x = 0; x < s.width; ++x, p += 3, v += 4) {
                v[0] = p[0];
                v[1] = p[1];
                v[2] = p[2];
                // The buffer carries no alpha, so the pixel is written fully opaque.
                v[3] = 65535;
            }
            break;
        }
        case Kind::Grey16: {
            auto *v = reinterpret_cast<unsigned short *>(bits);
            for (int x = 0; x < s.width; ++x, p += 3)
                v[x] = static_cast<unsigned short>(luminance(s, p));
            break;
        }
        case Kind::Palette8:
            // The grey level's high byte is stored as the palette index. This gives the right
            // picture only because MP_convertRGB48ToFiBitmap has made entry i the grey i
            // beforehand.
            for (int x = 0; x < s.width; ++x, p += 3)
                bits[x] = static_cast<BYTE>(luminance(s, p) >> 8);
            break;
        case Kind::Bgr24:
        case Kind::Bgra32: {
            const int bpp = s.kind == Kind::Bgr24 ? 3 : 4;
            for (int x = 0; x < s.width; ++x, p += 3, bits += bpp) {
                // Cuts to the high byte without rounding: 32767 becomes 127 and 65535 becomes 255.
                bits[FI_RGBA_RED] = static_cast<BYTE>(p[0] >> 8);
                bits[FI_RGBA_GREEN] = static_cast<BYTE>(p[1] >> 8);
                bits[FI_RGBA_BLUE] = static_cast<BYTE>(p[2] >> 8);
                if (bpp == 4)
                    bits[FI_RGBA_ALPHA] = 255;
            }
            break;
        }
        case Kind::None:
            break;
        }
    }
}

int checkSize(int width, int height, FIBITMAP *bitmap)
{
    // Signs are tested first, so the casts to unsigned never see a negative number. Callers report
    // a size mismatch as -7 and an unusable bitmap or pointer as -2.
    if (width <= 0 || height <= 0 || unsigned(width) != FreeImage_GetWidth(bitmap)
        || unsigned(height) != FreeImage_GetHeight(bitmap))
        return -7;
    return 0;
}

void prepareState(int width, int height, FIBITMAP *bitmap, Kind kind)
{
    // Clears the whole state, so the buffer pointers and the float range have to be set after this
    // call, not before.
    g_state = State{};
    g_state.width = width;
    g_state.height = height;
    g_state.bitmap = bitmap;
    g_state.kind = kind;
    g_state.gamma = MP_UI_GetGamma();
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The weight becomes a whole number of 16384ths, cut and not rounded: 0.299 gives 4898.
    g_state.lumR = int(wr * 16384.0f);
    g_state.lumG = int(wg * 16384.0f);
    g_state.lumB = int(wb * 16384.0f);
}

// First pass of the float rule, in the calling thread: clears negative
// values in the bitmap and finds the range; sets minimum, range and exponent.
void prepareFloatRange(int width, int height, FIBITMAP *bitmap, Kind kind)
{
    const int n = valuesPerPixel(kind);
    float minimum = 1e8f, maximum = 0.0f;
    for (int line = 0; line < height; ++line) {
        auto *v = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, line));
        for (int x = 0; x < width; ++x, v += n)
            for (int c = 0; c < 3; ++c) {
                // This writes to the caller's bitmap, which therefore stays changed after the
                // conversion. A NaN fails all three comparisons and so leaves the range alone.
                if (v[c] < 0.0f)
                    v[c] = 0.0f;
                minimum = v[c] < minimum ? v[c] : minimum;
                maximum = v[c] > maximum ? v[c] : maximum;
            }
    }
    if (height < 1) {
        minimum = 1e8f;
        maximum = 1e8f + 0.001f;
    }
    // A flat picture has no range to divide by. One filled with 0.5 gets a range of 0.001, and
    // each of its pixels comes out as 0.
    if (minimum >= maximum)
        maximum = minimum + 0.001f;
    // Wide ranges get a larger divisor in the exponent, which lifts the dark parts. A range of 100
    // gives ln(ln 100 + 1), about 1.72; up to a range of 1 nothing is added, and the formula
    // starts from 0 there, so there is no jump.
    const float add = maximum - minimum > 1.0f ? std::log(std::log(maximum - minimum) + 1.0f) : 0.0f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    g_state.minimum = minimum;
    g_state.range = maximum - minimum;
    g_state.exponent = 1.0f / (MP_UI_GetGamma() + add);
}

int toRGB48(int width, int height, FIBITMAP *bitmap, unsigned short *out, Kind kind)
{
    // The order matters: the reset comes first, then the destination and the float range, and the
    // bands start last because they only read the state.
    prepareState(width, height, bitmap, kind);
    g_state.out = out;
    if (kind == Kind::RgbF || kind == Kind::RgbaF)
        prepareFloatRange(width, height, bitmap, kind);
    runScanLineBands(toRGB48Worker, height);
    return 0;
}

} // namespace mpfreeimage
} // namespace

// out must hold width * height * 3 values. pitch is only compared with the bitmap's own; the
// worker finds its lines through FreeImage.
int MP_convertFiBitmapRGB16ToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out)
{
    using namespace mpfreeimage;
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap) || kindOf(bitmap) != Kind::Rgb16)
        return -2;
    if (checkSize(width, height, bitmap) != 0 || unsigned(pitch) != FreeImage_GetPitch(bitmap))
        return -7;
    return toRGB48(width, height, bitmap, out, Kind::Rgb16);
}

int MP_convertFiBitmap8BitToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out)
{
    using namespace mpfreeimage;
    (void)pitch;
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap))
        return -2;
    const Kind kind = kindOf(bitmap);
    // Only true-colour bitmaps pass here; an 8-bit palette bitmap is refused with -2, while
    // MP_convertFiBitmapToRGB48 accepts it.
    if (kind != Kind::Bgr24 && kind != Kind::Bgra32)
        return -2;
    if (checkSize(width, height, bitmap) != 0)
        return -7;
    return toRGB48(width, height, bitmap, out, kind);
}

int MP_convertFiBitmapRGBFToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out)
{
    using namespace mpfreeimage;
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap) || kindOf(bitmap) != Kind::RgbF)
        return -2;
    if (checkSize(width, height, bitmap) != 0 || unsigned(pitch) != FreeImage_GetPitch(bitmap))
        return -7;
    // Negative values in the caller's bitmap are set to 0 on the way.
    return toRGB48(width, height, bitmap, out, Kind::RgbF);
}

int MP_convertRGB48ToFiBitmapRGBF(int width, int height, FIBITMAP *bitmap, const unsigned short *src)
{
    using namespace mpfreeimage;
    if (!bitmap || !src || !FreeImage_HasPixels(bitmap) || kindOf(bitmap) != Kind::RgbF)
        return -2;
    if (checkSize(width, height, bitmap) != 0)
        return -7;
    prepareState(width, height, bitmap, Kind::RgbF);
    g_state.src16 = src;
    runScanLineBands(fromRGB48Worker, height);
    return 0;
}

int MP_convertRGBFloatToFiBitmapRGBF(int width, int height, FIBITMAP *bitmap, const float *src)
{
    using namespace mpfreeimage;
    if (!bitmap || !src || !FreeImage_HasPixels(bitmap) || kindOf(bitmap) != Kind::RgbF)
        return -2;
    if (checkSize(width, height, bitmap) != 0)
        return -7;
    prepareState(width, height, bitmap, Kind::RgbF);
    // Setting srcF and leaving src16 null makes the worker take its float branch.
    g_state.srcF = src;
    runScanLineBands(fromRGB48Worker, height);
    return 0;
}

int MP_convertFiBitmapToRGB48(FIBITMAP *bitmap, unsigned short *out)
{
    using namespace mpfreeimage;
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap))
        return -2;
    const Kind kind = kindOf(bitmap);
    if (kind == Kind::None)
        return -2;
    // The size comes from the bitmap itself, so the caller has to size out by FreeImage's width
    // and height.
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    if (checkSize(width, height, bitmap) != 0)
        return -7;
    return toRGB48(width, height, bitmap, out, kind);
}

int MP_convertRGB48ToFiBitmap(const unsigned short *src, FIBITMAP *bitmap)
{
    using namespace mpfreeimage;
    if (!bitmap || !src || !FreeImage_HasPixels(bitmap))
        return -2;
    const Kind kind = kindOf(bitmap);
    if (kind == Kind::None)
        return -2;
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    if (checkSize(width, height, bitmap) != 0)
        return -7;
    // Replaces the bitmap's palette with a grey ramp, since the worker stores grey levels as
    // indices. It must be done before the bands start.
    if (kind == Kind::Palette8) {
        RGBQUAD *palette = FreeImage_GetPalette(bitmap);
        for (int i = 0; i < 256; ++i) {
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
            palette[i].rgbReserved = 0;
        }
    }
    prepareState(width, height, bitmap, kind);
    g_state.src16 = src;
    runScanLineBands(fromRGB48Worker, height);
    return 0;
}

namespace {
namespace mpthumbnail {

// One band of the first pass: scan lines ystart..yend of the picture
// filtered across into the same scan lines of the intermediate picture.
struct SBandPass {
    FIBITMAP *source;
    FIBITMAP *intermediate; // the thumbnail's width, the picture's height
    // Starts true and bands only ever clear it, so no band can hide another's failure; atomic
    // because several may write at once.
    std::atomic<bool> ok{true};
};

void bandWorker(TaskFuncParams band)
{
    auto &job = *static_cast<SBandPass *>(band.shared);
    FIBITMAP *src = job.source;
    const int lines = band.yend - band.ystart;
    if (lines <= 0)
        return;
    const unsigned pitch = FreeImage_GetPitch(src);
    // A header-only view onto the band's scan lines (bottom-up, as FreeImage
    // keeps them, so that the band is a picture of its own).
    FIBITMAP *in = FreeImage_ConvertFromRawBitsEx(FALSE, FreeImage_GetBits(src) + std::size_t(band.ystart) * pitch,
                                                  FreeImage_GetImageType(src), int(FreeImage_GetWidth(src)), lines,
                                                  int(pitch), FreeImage_GetBPP(src), 0, 0, 0, FALSE);
    // The height stays the same, so lines are filtered across only and a band needs no neighbours
    // from the next one.
    FIBITMAP *scaled = in ? FreeImage_Rescale(in, int(FreeImage_GetWidth(job.intermediate)), lines, FILTER_BILINEAR)
                          : nullptr;
    const bool ok = scaled && FreeImage_GetWidth(scaled) == FreeImage_GetWidth(job.intermediate) &&
                    FreeImage_GetHeight(scaled) == unsigned(lines);
    // The size was compared first because each line is copied whole into the intermediate picture.
    // Bands cover different scan lines and so never write to the same place.
    if (ok)
        for (int s = 0; s < lines; ++s)
            std::memcpy(FreeImage_GetScanLine(job.intermediate, band.ystart + s), FreeImage_GetScanLine(scaled, s),
                        FreeImage_GetLine(scaled));
    if (scaled)
        FreeImage_Unload(scaled);
    // Frees the view's header only; the pixels belong to the source picture.
    if (in)
        FreeImage_Unload(in);
    if (!ok)
        job.ok.store(false);
}

} // namespace mpthumbnail
} // namespace

// Returns a new bitmap for the caller to unload, or null on failure.
FIBITMAP *MP_makeThumbnail(FIBITMAP *bitmap, int maxSide)
{
    using namespace mpthumbnail;
    if (!bitmap || maxSide <= 0)
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    // Bands are used from 1048576 pixels on and when both sides are at least four times maxSide.
    // With maxSide 256, a 1024 x 1024 picture just qualifies, while 4000 x 900 does not. The
    // product is taken in 64 bits to avoid overflow.
    const bool banded = FreeImage_HasPixels(bitmap) && MP_UI_GetThreadCount() > 1 &&
                        (type == FIT_RGB16 || (type == FIT_BITMAP && (bpp == 24 || bpp == 32))) &&
                        std::int64_t(width) * height >= (std::int64_t(1) << 20) && width >= 4 * maxSide &&
                        height >= 4 * maxSide;
    if (!banded)
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    // The thumbnail's size as FreeImage makes it: the longer side maxSide.
    int thumbWidth = 0, thumbHeight = 0;
    // For 6000 x 4000 and maxSide 256 the height is 170.67, rounded to 171. The lower bound of 1
    // keeps very long pictures from getting a side of 0.
    if (width > height) {
        thumbWidth = maxSide;
        thumbHeight = std::max(1, int(height * (double(thumbWidth) / double(width)) + 0.5));
    } else {
        thumbHeight = maxSide;
        thumbWidth = std::max(1, int(width * (double(thumbHeight) / double(height)) + 0.5));
    }
    // FreeImage filters a thumbnail across first, whatever its shape, into
    // an intermediate picture of the picture's type, and then down.
    SBandPass job;
    job.source = bitmap;
    job.intermediate = FreeImage_AllocateT(type, thumbWidth, height, int(bpp), 0, 0, 0);
    if (!job.intermediate)
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    // Up to two bands per thread, but never more bands than scan lines. The result is read and the
    // intermediate picture freed right after, so this call has to return only when all bands are
    // done.
    MP_runRowBands(bandWorker, &job, height, std::min(height, std::max(1, MP_UI_GetThreadCount()) * 2));
    // The second pass filters down, the width being final already. It is skipped if a band failed,
    // as the intermediate picture then has unfilled lines.
    FIBITMAP *thumbnail =
        job.ok.load() ? FreeImage_Rescale(job.intermediate, thumbWidth, thumbHeight, FILTER_BILINEAR) : nullptr;
    FreeImage_Unload(job.intermediate);
    if (!thumbnail)
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    // Brings 16-bit pictures to 8 bits a channel, as the TRUE argument asks of FreeImage in the
    // fallback calls.
    if (type == FIT_RGB16) {
        FIBITMAP *converted = FreeImage_ConvertTo24Bits(thumbnail);
        FreeImage_Unload(thumbnail);
        thumbnail = converted;
        if (!thumbnail)
            return nullptr;
    }
    // The metadata is taken from the original picture, because the intermediate one the thumbnail
    // was scaled from carries none.
    FreeImage_CloneMetadata(thumbnail, bitmap);
    return thumbnail;
}
