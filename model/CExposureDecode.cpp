/*
 * Turns a decoded FreeImage bitmap into the RGB48 arrays of an exposure and works out the size at
 * which a picture is developed. A bitmap first goes through RescaleLoadedBitmap; SetFile then
 * takes over its sizes, and Prepare allocates, converts the pixels, runs the pre-processing passes
 * and scales the preview. SetFile has to come before Prepare, because Allocate works from the
 * stored sizes and Convert refuses a bitmap that differs from them. The batch class takes a
 * shorter path without pre-processing and leaves the bitmap to its caller. Development settings
 * are read afresh by the functions that need them, and engine values such as gamma, panorama mode
 * and the float image flag are shared by all exposures.
 */
#include "model/CExposureDecode.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureEnvironment.h"
#include "model/CImageLoadThread.h"
#include "engine/top/MP_dispatch.h"
#include "imageio/MP_freeimage.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/top/OpenCLManager.h"
#include "imageio/MP_noise.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "app/ProgressService.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
namespace exposuredecode {

// Linear RGB of each working space to XYZ; rows 0..15 adapted to D50.
const float kColourSpaces[24][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0000000f, 0.0000000f, 0.8252100f},
    {0.4755678f, 0.3396722f, 0.1489800f, 0.2551812f, 0.6725693f, 0.0722496f, 0.0184697f, 0.1133771f, 0.6933632f},
    {0.6326696f, 0.2045558f, 0.1269946f, 0.2284569f, 0.7373523f, 0.0341908f, 0.0000000f, 0.0095142f, 0.8156958f},
    {0.6712537f, 0.1745834f, 0.1183829f, 0.3032726f, 0.6637861f, 0.0329413f, 0.0000000f, 0.0407010f, 0.7845090f},
    {0.4941816f, 0.3204834f, 0.1495550f, 0.2521531f, 0.6844869f, 0.0633600f, 0.0157886f, 0.0629304f, 0.7464909f},
    {0.4868870f, 0.3062984f, 0.1710347f, 0.1746583f, 0.8247541f, 0.0005877f, -0.0012563f, 0.0169832f, 0.8094831f},
    {0.5093439f, 0.3209071f, 0.1339691f, 0.2748840f, 0.6581315f, 0.0669845f, 0.0242545f, 0.1087821f, 0.6921735f},
    {0.6457711f, 0.1933511f, 0.1250978f, 0.2783496f, 0.6879702f, 0.0336802f, 0.0037113f, 0.0179861f, 0.8035125f},
    {0.6502043f, 0.1780774f, 0.1359384f, 0.3202499f, 0.6020711f, 0.0776791f, 0.0000000f, 0.0678390f, 0.7573710f},
    {0.5938914f, 0.2729801f, 0.0973485f, 0.2606286f, 0.7349465f, 0.0044249f, 0.0000000f, 0.0419969f, 0.7832131f},
    {0.6343706f, 0.1852204f, 0.1446290f, 0.3109496f, 0.5915984f, 0.0974520f, -0.0011817f, 0.0555518f, 0.7708399f},
    {0.4552773f, 0.3675500f, 0.1413926f, 0.2323025f, 0.7077956f, 0.0599019f, 0.0145457f, 0.1049154f, 0.7057489f},
    {0.4163290f, 0.3931464f, 0.1547446f, 0.2216999f, 0.7032549f, 0.0750452f, 0.0136576f, 0.0913604f, 0.7201920f},
    {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f, 0.0168748f, 0.0000000f, 0.0517813f, 0.7734287f},
    {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f, 0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f},
    {0.5767309f, 0.1855540f, 0.1881852f, 0.2973769f, 0.6273491f, 0.0752741f, 0.0270343f, 0.0706872f, 0.9911085f},
    {0.4497288f, 0.3162486f, 0.1844926f, 0.2446525f, 0.6720283f, 0.0833192f, 0.0251848f, 0.1411824f, 0.9224628f},
    {0.4674162f, 0.2944512f, 0.1886026f, 0.2410115f, 0.6835475f, 0.0754410f, 0.0219101f, 0.0736128f, 0.9933071f},
    {0.4306190f, 0.3415419f, 0.1783091f, 0.2220379f, 0.7066384f, 0.0713236f, 0.0201853f, 0.1295504f, 0.9390944f},
    {0.3935891f, 0.3652497f, 0.1916313f, 0.2124132f, 0.7010437f, 0.0865432f, 0.0187423f, 0.1119313f, 0.9581563f},
    {0.6068909f, 0.1735011f, 0.2003480f, 0.2989164f, 0.5865990f, 0.1144845f, 0.0000000f, 0.0660957f, 1.1162243f},
    {0.4887180f, 0.3106803f, 0.2006017f, 0.1762044f, 0.8129847f, 0.0108109f, 0.0000000f, 0.0102048f, 0.9897952f},
};

// XYZ (D50) back to linear sRGB, the inverse of row 0 of kColourSpaces. Row 0 followed by this
// matrix therefore returns a colour unchanged apart from rounding, and PreProcess relies on that
// pair as its neutral setting.
const float kOutputMatrix[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                0.0334540f, 0.0719453f,  -0.2289914f, 1.4052427f};

// Six pairs: the first value runs from 0 to 1 in steps of 0.2, the second stays at 1. Both denoise
// passes that take a curve get this one.
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Longest side an exposure may have. takeFile refuses anything larger, so DevelopmentTargetSize
// has to fit its result below the same value.
constexpr int kMaxSide = 32767;

// Clamps to 0..65535 and drops the fraction instead of rounding: 0.9 gives 0 and 65534.9 gives
// 65534.
inline std::uint16_t toWord(float v)
{
    // NaN fails both comparisons and ends at 0.
    if (!(v > 0.0f))
        return 0;
    // Has to be tested before the cast, since converting a float outside the range of the target
    // type is undefined in C++.
    if (v >= 65535.0f)
        return 65535;
    return static_cast<std::uint16_t>(v);
}

// Non-finite and negative values become 0 in the bitmap itself, so that
// neither the range search nor the stretch sees them.
void sanitiseFloats(FIBITMAP *bitmap, int valuesPerPixel, int colourValues)
{
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    for (int line = 0; line < height; ++line) {
        auto *v = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, line));
        // The step per pixel and the number of values checked are separate so that RGBAF (4 and 3)
        // skips its alpha, which is neither cleaned here nor searched for the range later.
        for (int x = 0; x < width; ++x, v += valuesPerPixel)
            for (int c = 0; c < colourValues; ++c)
                if (!std::isfinite(v[c]) || v[c] < 0.0f)
                    v[c] = 0.0f;
    }
}

// The float stretch: min..max of the colour values to 0..65535 with the
// exponent 1 / (gamma + add).
void convertFloatNormalised(FIBITMAP *bitmap, std::uint16_t *out, int valuesPerPixel, int colourValues)
{
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    float minimum = 100000000.0f, maximum = 0.0f;
    for (int line = 0; line < height; ++line) {
        const auto *v = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, line));
        for (int x = 0; x < width; ++x, v += valuesPerPixel)
            for (int c = 0; c < colourValues; ++c) {
                minimum = std::min(minimum, v[c]);
                maximum = std::max(maximum, v[c]);
            }
    }
    // A picture of one single value would divide by zero below. With the widened range each value
    // maps to (value - minimum) / 0.001 = 0, so such a picture turns black.
    if (minimum >= maximum)
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Wide ranges get a flatter curve. Up to a range of 1 nothing is added, which also keeps the
    // inner logarithm from going negative. For a range of 100: ln(100) = 4.605, ln(5.605) = 1.724,
    // so a gamma of 2.2 gives the exponent 1 / 3.924 = 0.255.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    const float exponent = 1.0f / (MP_UI_GetGamma() + add);
    for (int r = 0; r < height; ++r) {
        // FreeImage keeps the bottom row first while RGB48 starts with the top row, so the rows
        // are read in reverse. The other converters here do the same.
        const auto *v = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
        std::uint16_t *o = out + std::size_t(r) * std::size_t(width) * 3u;
        for (int x = 0; x < width; ++x, v += valuesPerPixel, o += 3)
            for (int c = 0; c < 3; ++c) {
                // A single-channel picture repeats its one value in all three output channels.
                const float value = v[colourValues == 1 ? 0 : c];
                o[c] = toWord(std::pow((value - minimum) / range, exponent) * 65535.0f);
            }
    }
}

// Expects 24 or 32 bits a pixel. The byte becomes the high byte of the word, so 255 ends at 65280
// and not at 65535.
void convert8Bit(FIBITMAP *bitmap, std::uint16_t *out)
{
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    // FreeImage_GetLine counts the bytes of a row without its padding, so the division gives
    // exactly 3 or 4 bytes a pixel. The pitch would include the padding and could give a wrong
    // step.
    const int stride = int(FreeImage_GetLine(bitmap)) / width;
    for (int r = 0; r < height; ++r) {
        const BYTE *p = FreeImage_GetScanLine(bitmap, height - 1 - r);
        std::uint16_t *o = out + std::size_t(r) * std::size_t(width) * 3u;
        for (int x = 0; x < width; ++x, p += stride, o += 3) {
            o[0] = std::uint16_t(p[FI_RGBA_RED] << 8);
            o[1] = std::uint16_t(p[FI_RGBA_GREEN] << 8);
            o[2] = std::uint16_t(p[FI_RGBA_BLUE] << 8);
        }
    }
}

// Copies 16-bit values without scaling. valuesPerPixel is 1 for grey, which is repeated in all
// channels, 3 for RGB, and 4 for RGBA, whose alpha is skipped.
void convertWords(FIBITMAP *bitmap, std::uint16_t *out, int valuesPerPixel)
{
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    for (int r = 0; r < height; ++r) {
        const auto *p = reinterpret_cast<const std::uint16_t *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
        std::uint16_t *o = out + std::size_t(r) * std::size_t(width) * 3u;
        for (int x = 0; x < width; ++x, p += valuesPerPixel, o += 3) {
            o[0] = p[0];
            o[1] = p[valuesPerPixel == 1 ? 0 : 1];
            o[2] = p[valuesPerPixel == 1 ? 0 : 2];
        }
    }
}

// Unlike convertFloatNormalised this does not look at the range of the picture: 1.0 becomes 65535
// and anything brighter is clipped there.
void convertFloatGamma(FIBITMAP *bitmap, std::uint16_t *out)
{
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    const float exponent = 1.0f / MP_UI_GetGamma();
    for (int r = 0; r < height; ++r) {
        const auto *v = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
        std::uint16_t *o = out + std::size_t(r) * std::size_t(width) * 3u;
        for (int x = 0; x < width * 3; ++x)
            o[x] = toWord(std::pow(v[x], exponent) * 65535.0f);
    }
}

// Must run before engineValues, as it wipes the whole block. Parameters that a pass does not set
// then reach the kernel as 0 and not as stack contents.
void decClearParams(MP_Params &p) { std::memset(&p, 0, sizeof(p)); }

void engineValues(MP_Params &p, int loopstep, float previewScaling)
{
    p.loopstep = loopstep;
    p.previewscalingfactor = previewScaling;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
}

// The image is both source and target of the kernel. A failure is only printed and returned;
// PreProcess ignores the result, so one failing pass does not stop the conversion.
int runInPlace(const char *name, std::uint16_t *image, int width, int height, MP_Params *params)
{
    const int rc =
        executeKernel(getOpenCLManager(), name, width, unsigned(height), image, image, 6, 6, params, -1, 0.0f, 0.0f,
                      true, true);
    if (rc != 0)
        std::printf("CExposure::Convert() -> %s -> result %d, image left as it was\n", name, rc);
    return rc;
}

// Runs a pass with the engine's panorama mode set to 1, restoring it after.
int runInPlacePanorama(const char *name, std::uint16_t *image, int width, int height, MP_Params *params)
{
    // The mode belongs to the engine and not to this call, so it is put back after a failed kernel
    // as well.
    const int saved = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    const int rc = runInPlace(name, image, width, height, params);
    MP_UI_SetPanoramaMode(saved);
    return rc;
}

bool decPreviewMode() { return getApplicationSettings()->m_bPreviewMode; }

} // namespace exposuredecode
} // namespace

using namespace exposuredecode;

// Used by DevelopmentTargetSize to enlarge small pictures and by CExposureBatch::Convert to refuse
// them. Both must use the same value, otherwise a picture that was just enlarged could be turned
// down.
int MinimumBatchSide() { return MP_UI_GetVideoEdition() ? 120 : 500; }

const float *ExposureColourSpaceMatrix(int index)
{
    // Null for an index outside 0..23; PreProcess then keeps its default matrices.
    return index >= 0 && index < 24 ? kColourSpaces[index] : nullptr;
}

const float *ExposureColourSpaceOutputMatrix() { return kOutputMatrix; }

// Mirrors the temperature around a fixed point at the fraction c of the range, about 6485 K: low
// values become high ones and the reverse. 1000 K gives 16500 K, and 4000 K gives d = 0.1935,
// mirrored = 0.6466 and so about 11022 K. Values below 1000 or from 16500 upwards pass through
// unchanged.
float ExposureWhiteBalanceTemperature(float kelvin)
{
    if (kelvin < 1000.0f || kelvin >= 16500.0f)
        return kelvin;
    const float c = 0.35385185f;
    const float d = (kelvin - 1000.0f) / 15500.0f;
    // The parts below and above c have different lengths, so each is stretched onto the other by
    // its own ratio. Both branches meet at c, which leaves no jump there.
    const float mirrored = d < c ? (c - d) / c * 0.64614815f + c : c - (d - c) / 0.64614815f * c;
    return mirrored * 15500.0f + 1000.0f;
}

// The output must have room for width * height * 3 words. With parallel set, the engine's
// converters are tried first for 8-bit, RGB16 and RGBF pictures, and the loops above step in when
// one returns an error. Float bitmaps are cleaned in place, so the caller's bitmap is changed by
// the call.
bool ConvertFIBitmapToRGB48(FIBITMAP *bitmap, std::uint16_t *out, bool parallel)
{
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0)
        return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    bool done = true;
    switch (type) {
    case FIT_BITMAP: {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // Palettes, greys and 16-bit packed pixels are read through a 24-bit copy.
        FIBITMAP *converted = nullptr;
        // The colour type alone is not enough: FreeImage also reports FIC_RGB for packed 16-bit
        // pixels, which convert8Bit would read with the wrong step.
        const bool direct = (colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32);
        if (!direct) {
            converted = FreeImage_ConvertTo24Bits(bitmap);
            if (!converted)
                return false;
        }
        FIBITMAP *source = converted ? converted : bitmap;
        // Starts as a failure so that the plain loop also runs when the engine is not asked at
        // all.
        int rc = -1;
        if (parallel) {
            // The lock covers the engine call only and is released before the fallback loop
            // starts.
            const MP_EngineLock lock;
            rc = MP_convertFiBitmap8BitToRGB48(width, height, source, int(FreeImage_GetPitch(source)), out);
        }
        if (rc != 0)
            convert8Bit(source, out);
        // Only the temporary 24-bit copy is unloaded; the bitmap passed in stays with the caller.
        if (converted)
            FreeImage_Unload(converted);
        break;
    }
    case FIT_UINT16:
        convertWords(bitmap, out, 1);
        break;
    case FIT_RGB16:
    case FIT_RGBA16: {
        int rc = -1;
        if (parallel && type == FIT_RGB16) {
            const MP_EngineLock lock;
            rc = MP_convertFiBitmapRGB16ToRGB48(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), out);
        }
        if (rc != 0)
            convertWords(bitmap, out, type == FIT_RGB16 ? 3 : 4);
        break;
    }
    case FIT_RGBF:
        sanitiseFloats(bitmap, 3, 3);
        if (parallel) {
            int rc;
            {
                const MP_EngineLock lock;
                rc = MP_convertFiBitmapRGBFToRGB48(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), out);
            }
            // The fallback for a failed engine call is the range stretch, whereas a call without
            // parallel uses the plain gamma curve. The same RGBF picture can therefore come out
            // with different brightness on the two paths.
            if (rc != 0)
                convertFloatNormalised(bitmap, out, 3, 3);
        } else {
            convertFloatGamma(bitmap, out);
        }
        break;
    case FIT_FLOAT:
        sanitiseFloats(bitmap, 1, 1);
        convertFloatNormalised(bitmap, out, 1, 1);
        break;
    case FIT_RGBAF:
        sanitiseFloats(bitmap, 4, 3);
        convertFloatNormalised(bitmap, out, 4, 3);
        break;
    // The remaining FreeImage types, such as double or complex, are refused and the output stays
    // unwritten.
    default:
        done = false;
        break;
    }
    if (done) {
        // This is engine-wide state and describes the last bitmap converted. PrepareRGB48 bypasses
        // this function and has to repeat both calls.
        MP_UI_SetFloatImageLoaded(type == FIT_RGBF || type == FIT_FLOAT || type == FIT_RGBAF ? 1 : 0);
        ExposureApplyLuminanceWeights();
    }
    return done;
}

// Returns fractional sides, which callers truncate. The order of the limits matters: scaling, then
// enlarging to the minimum, then the area limit, then the side limit. A later limit wins over an
// earlier one.
void DevelopmentTargetSize(unsigned width, unsigned height, float factor, double *targetWidth, double *targetHeight)
{
    const SExposureDevelopSettings settings = ExposureDevelopSettings();
    const double percent = ExposureViewOptions().bFilterPluginMode ? 100.0 : double(settings.iScalingPercent);
    // The setting is a percentage of the pixel count, so each side is scaled by its square root.
    // 50 % gives 0.7071, cut to 70 below, and 6000 x 4000 becomes 4200 x 2800.
    double f = std::sqrt(std::max(0.0, percent) * 0.01);
    if (factor > 0.0f)
        f *= double(factor);
    const unsigned q = unsigned(int(f * 100.0));
    // The product is formed in 64 bits because q * width could overflow 32 bits, and at least 1 is
    // kept so that the division by the shorter side below stays valid.
    double tw = double(std::max<unsigned long long>(1ull, (unsigned long long)q * width / 100ull));
    double th = double(std::max<unsigned long long>(1ull, (unsigned long long)q * height / 100ull));
    // Small pictures are enlarged to the batch minimum (a quarter pixel
    // above, so that the truncated side reaches it). The video edition's
    // minimum is its own: a clip keeps its size from 120 px up, and the
    // export writes the frames at the size they were developed at.
    const double minimum = double(MinimumBatchSide()) + 0.25;
    // Both sides grow by the same factor, taken from the shorter one. 300 x 200 with a minimum of
    // 500 gives 500.25 / 200 = 2.50125, so 750.375 x 500.25, which truncates to 750 x 500.
    if (tw < minimum || th < minimum) {
        const double grow = minimum / std::min(tw, th);
        tw *= grow;
        th *= grow;
    }
    // Shrinks both sides by half a percent at a time until the area fits, which keeps the aspect.
    // 30000 x 30000 needs 23 rounds and ends near 26733 x 26733.
    while (tw * th / 1000000.0 > 715.827881) {
        tw *= 0.995;
        th *= 0.995;
    }
    // No exposure may have a side beyond 32767: a long panorama (or a thin
    // strip raised to the minimum height) is fitted instead of refused.
    if (tw > double(kMaxSide) || th > double(kMaxSide)) {
        // The longer side is set to the limit directly, as the product could land just below it
        // and lose a pixel when truncated. 100000 x 1000 becomes 32767 x 327.67, so here the short
        // side may fall below the batch minimum again.
        const double shrink = double(kMaxSide) / std::max(tw, th);
        if (tw >= th) {
            th *= shrink;
            tw = double(kMaxSide);
        } else {
            tw *= shrink;
            th = double(kMaxSide);
        }
        // An extremely thin strip could otherwise end with a side that truncates to 0.
        tw = std::max(tw, 1.0);
        th = std::max(th, 1.0);
    }
    *targetWidth = tw;
    *targetHeight = th;
}

// Takes over the bitmap and returns either the same one or a scaled replacement, so the caller may
// only go on with the returned pointer. A width and height that are both above 0 replace the
// computed size. When FreeImage cannot rescale, the source comes back at its old size.
FIBITMAP *RescaleLoadedBitmap(FIBITMAP *bitmap, float factor, int width, int height)
{
    if (!bitmap)
        return nullptr;
    const double start = MP_getTimeStamp();
    const SExposureDevelopSettings settings = ExposureDevelopSettings();
    // Stays in force for a setting outside 0..5.
    FREE_IMAGE_FILTER filter = FILTER_BILINEAR;
    switch (settings.iScalingMethod) {
    case 0: filter = FILTER_BOX; break;
    case 1: filter = FILTER_BILINEAR; break;
    case 2: filter = FILTER_BSPLINE; break;
    case 3: filter = FILTER_BICUBIC; break;
    case 4: filter = FILTER_CATMULLROM; break;
    case 5: filter = FILTER_LANCZOS3; break;
    default: break;
    }
    const unsigned sourceWidth = FreeImage_GetWidth(bitmap), sourceHeight = FreeImage_GetHeight(bitmap);
    double targetWidth = 0.0, targetHeight = 0.0;
    DevelopmentTargetSize(sourceWidth, sourceHeight, factor, &targetWidth, &targetHeight);
    if (width > 0 && height > 0) {
        targetWidth = width;
        targetHeight = height;
    }
    FIBITMAP *result = bitmap;
    if (RescaleChangesSize(sourceWidth, sourceHeight, factor, width, height)) {
        std::printf("ReScaling Image: %u,%u -> %d,%d\n", sourceWidth, sourceHeight, int(targetWidth),
                    int(targetHeight));
        FIBITMAP *scaled = FreeImage_Rescale(bitmap, int(targetWidth), int(targetHeight), filter);
        if (scaled) {
            std::printf("Clone Metadata\n");
            // The scaled bitmap gets the metadata while the source still exists; the source is
            // unloaded right after.
            FreeImage_CloneMetadata(scaled, bitmap);
            std::printf("Unload Source Image\n");
            FreeImage_Unload(bitmap);
            result = scaled;
        }
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_getElapsedMs(start));
    return result;
}

// Repeats the size decision of RescaleLoadedBitmap without touching a bitmap, and that function
// uses it too, so the answer asked for in advance matches what is done later.
bool RescaleChangesSize(unsigned sourceWidth, unsigned sourceHeight, float factor, int width, int height)
{
    double targetWidth = 0.0, targetHeight = 0.0;
    DevelopmentTargetSize(sourceWidth, sourceHeight, factor, &targetWidth, &targetHeight);
    if (width > 0 && height > 0) {
        targetWidth = width;
        targetHeight = height;
    }
    // Differences below one pixel do not count. 800 x 500 is raised to 800.4 x 500.25 by the
    // quarter pixel margin, and without this tolerance it would be resampled to its own size.
    return std::fabs(targetWidth - double(sourceWidth)) >= 1.0 || std::fabs(targetHeight - double(sourceHeight)) >= 1.0;
}

// Wraps a packed RGB48 block in a FreeImage bitmap; the header supplies the size and the metadata.
// Both arguments are consumed in every case, also when the result is null because one was missing
// or the allocation failed.
FIBITMAP *BitmapFromRGB48(FIBITMAP *header, std::uint16_t *rgb48)
{
    FIBITMAP *bitmap = nullptr;
    if (header && rgb48) {
        const int width = int(FreeImage_GetWidth(header)), height = int(FreeImage_GetHeight(header));
        bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
        if (bitmap) {
            // FreeImage keeps the bottom row first.
            for (int r = 0; r < height; ++r)
                std::memcpy(FreeImage_GetScanLine(bitmap, height - 1 - r), rgb48 + std::size_t(r) * width * 3u,
                            std::size_t(width) * 6u);
            FreeImage_CloneMetadata(bitmap, header);
        }
    }
    std::free(rgb48);
    if (header)
        FreeImage_Unload(header);
    return bitmap;
}

// --- CExposure: file, preparation, conversion ---------------------------------------------

float CExposure::PreviewMegapixelLimit() const { return MP_UI_GetPreviewMegapixelLimit(); }

// Reached through the virtual call in CExposureBatch::SetFile, so batch previews follow this fixed
// limit and not the engine's setting.
float CExposureBatch::PreviewMegapixelLimit() const { return 0.1f; }

// Common part of both SetFile methods. The checks come before the first assignment, so a refused
// bitmap leaves the exposure's path and sizes as they were.
static bool takeFile(CExposure &exposure, const QString &path, FIBITMAP *bitmap, float megapixels)
{
    if (!bitmap)
        return false;
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    if (width < 1 || height < 1 || width > unsigned(kMaxSide) || height > unsigned(kMaxSide))
        return false;
    exposure.m_strFilePath = path;
    exposure.m_strFileName = FileNameFromPath(path);
    exposure.m_iWidth = int(width);
    exposure.m_iHeight = int(height);
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_calcPreviewSize(float(width), float(height), megapixels, &previewWidth, &previewHeight);
    // Truncation may bring the short side of a very long picture to 0, and a preview needs at
    // least one pixel a side.
    exposure.m_iPreviewWidth = std::max(1, int(previewWidth));
    exposure.m_iPreviewHeight = std::max(1, int(previewHeight));
    return true;
}

bool CExposure::SetFile(const QString &path, FIBITMAP *bitmap)
{
    if (takeFile(*this, path, bitmap, PreviewMegapixelLimit()))
        return true;
    ProgressSendText(1, FileNameFromPath(path) + QStringLiteral(": ") + tr("Datei konnte nicht geladen werden."), 2);
    return false;
}

bool CExposureBatch::SetFile(const QString &path, FIBITMAP *bitmap)
{
    return takeFile(*this, path, bitmap, PreviewMegapixelLimit());
}

bool CExposure::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    const double start = MP_getTimeStamp();
    // On this path Convert has not yet taken over the bitmap, so it has to be unloaded here.
    if (!Allocate()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    // No unload on failure: Convert has already released the bitmap and cleared the pointer.
    if (!Convert(&bitmap, previewLuminance))
        return false;
    // Measured last, so the value describes the full image after the camera preview adjustment and
    // all pre-processing passes.
    AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_getElapsedMs(start));
    return true;
}

bool CExposure::Convert(FIBITMAP **bitmap, float previewLuminance)
{
    FIBITMAP *source = bitmap ? *bitmap : nullptr;
    // Cleared before anything can fail, so the caller holds null on each return path and cannot
    // unload the bitmap twice.
    if (bitmap)
        *bitmap = nullptr;
    const bool sizeMatches = source && FreeImage_GetWidth(source) == unsigned(m_iWidth) &&
                             FreeImage_GetHeight(source) == unsigned(m_iHeight);
    // With a different size the existing arrays no longer belong to the picture, so images and
    // weight planes are both dropped before the refusal.
    if (!sizeMatches) {
        ReleaseImages();
        ReleaseWeightPlanes();
    }
    // Allocate keeps the images and weight planes that Prepare (or the last
    // conversion) made for these sizes: everything is written again below.
    if (!sizeMatches || !Allocate()) {
        if (source)
            FreeImage_Unload(source);
        return false;
    }
    const bool converted = ConvertFIBitmapToRGB48(source, m_pImage, true);
    // Released as soon as the pixels are copied, so the source and the pre-processing passes do
    // not occupy memory together.
    FreeImage_Unload(source);
    if (!converted) {
        ProgressSendText(1, m_strFileName + QStringLiteral(": ") + tr("Datei konnte nicht geladen werden."), 2);
        ReleaseImages();
        return false;
    }
    return FinishConversion(previewLuminance);
}

bool CExposure::PrepareRGB48(FIBITMAP *header, std::uint16_t *rgb48, float previewLuminance)
{
    const double start = MP_getTimeStamp();
    const bool sizeMatches = header && rgb48 && FreeImage_GetWidth(header) == unsigned(m_iWidth) &&
                             FreeImage_GetHeight(header) == unsigned(m_iHeight);
    // The header was needed for its size only, and the comparison is already stored in
    // sizeMatches.
    if (header)
        FreeImage_Unload(header);
    if (!sizeMatches) {
        std::free(rgb48);
        return false;
    }
    // The picture becomes the full image as it is: Allocate keeps a block
    // of the right size.
    if (m_pImage != rgb48) {
        // Skipped when the block already is the full image, since freeing it would destroy the
        // picture that is about to be used.
        std::free(m_pImage);
        m_pImage = rgb48;
    }
    // Allocate recognises a block to keep by pointer and byte count (6 bytes a pixel). Without
    // this entry it would treat the picture as an old array and release it.
    m_KeptImage = {m_pImage, std::size_t(m_iWidth) * std::size_t(m_iHeight) * 6u};
    if (!Allocate())
        return false;
    // What ConvertFIBitmapToRGB48 does for a 16-bit RGB bitmap besides the copy.
    MP_UI_SetFloatImageLoaded(0);
    ExposureApplyLuminanceWeights();
    if (!FinishConversion(previewLuminance))
        return false;
    AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_getElapsedMs(start));
    return true;
}

bool CExposure::FinishConversion(float previewLuminance)
{
    // The order is fixed by the data: the adjustment and the passes change the full image in
    // place, and the preview is scaled from their result. Scaling earlier would give a preview
    // without them.
    AdjustToCameraPreview(previewLuminance);
    PreProcess();

    const SExposureDevelopSettings s = ExposureDevelopSettings();
    // Alignment counts only when at least one of its steps is on as well. In that case the preview
    // array is allocated but not filled here.
    if (s.bAlignment && (s.bAlignShift || s.bAlignRotation || s.bAlignZoom || s.bAlignMotion || s.bAlignMicro))
        return true; // the series' alignment makes the preview
    {
        const MP_EngineLock lock;
        MP_MT_ScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                         float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage, m_pPreviewImage);
    }
    return true;
}

// Runs up to two passes of their own, high-quality denoise and hot pixels, and gathers the
// remaining corrections into a single kernel call at the end. Each pass works on the result of the
// one before, so measurements such as noise, luminance and white value depend on this order.
void CExposure::PreProcess()
{
    const SExposureDevelopSettings s = ExposureDevelopSettings();
    const int w = m_iWidth, h = m_iHeight;
    const QString prefix = m_strFileName + QStringLiteral(": ");

    // High-quality luminance denoise in a pass of its own.
    if (s.bDenoise && (s.iDenoiseQuality == 1 || s.iDenoiseQuality == 2)) {
        MP_Params p;
        decClearParams(p);
        engineValues(p, 1, 1.0f);
        const float sigma = MP_estimateNoiseLevel(w, h, m_pImage, 2);
        float e = 0.1f;
        if (s.bDenoiseDarkStronger) {
            const float L = MP_UI_GetAverageLuminance(float(w), float(h), m_pImage);
            // Between 0.08 for a luminance of 0 and 0.12 for 1. As the sharpness lies in 0..1, a
            // smaller exponent gives a larger value: 0.5 becomes 0.946 in a black picture and
            // 0.920 in a white one.
            e = 0.12f - (1.0f - L) * 0.04f;
        }
        const float sharp = std::pow(std::clamp(s.fDenoiseSharpness, 0.0f, 1.0f), e);
        // The strength grows with the measured noise but slower than linearly. Sharpness 0.5 with
        // e = 0.1 gives 0.933, and a sigma of 0.1 gives 0.178, so the kernel receives about 0.166.
        p.p[0][0] = std::clamp(sharp * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        if (MP_UI_GetVerbose())
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(p.p[0][0]));
        p.p[1][0] = s.iDenoiseQuality == 2 ? 0.445f : 0.112f;
        std::memcpy(p.p[2], kFlatCurve, sizeof(kFlatCurve));
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        runInPlace("MP_calcPixelDeNoiseLumHD", m_pImage, w, h, &p);
    }

    MP_Params p;
    decClearParams(p);
    engineValues(p, 1, 1.0f);

    if (s.bDenoise && s.bHotPixels) {
        ProgressSendText(2, prefix + tr("Hotpixel werden entfernt"), 0);
        // A separate block, because this kernel finds other values in slots 0 to 2 than the
        // combined pass does; p has to stay clear for that one.
        MP_Params hot;
        decClearParams(hot);
        engineValues(hot, 1, 1.0f);
        hot.p[0][0] = 1.0f;
        std::memcpy(hot.p[1], kFlatCurve, sizeof(kFlatCurve));
        hot.p[2][0] = 0.0f;
        hot.p[2][1] = 100.0f;
        runInPlacePanorama("MP_calcPixelDeNoiseMedian", m_pImage, w, h, &hot);
    }

    // The mask only selects the kernel at the end and is not passed on. The kernel sees the
    // parameters, so each correction that is off needs a neutral value there.
    int mask = 0;
    p.p[1][0] = 0.0f;
    if (s.bExposureOptimisation && s.bDarkAreaColour) {
        ProgressSendText(2, prefix + tr("dunkle Bereiche werden optimiert"), 0);
        p.p[1][0] = 1.0f;
        mask |= 1;
    }

    // Factors of 1 leave the channels as they are when white balance is off.
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    if (s.bWhiteBalance) {
        ProgressSendText(2, prefix + tr("Weißabgleich wird berechnet"), 0);
        const float temperature = ExposureWhiteBalanceTemperature(s.fTemperature);
        const double start = MP_getTimeStamp();
        float r = 1.0f, g = 1.0f, b = 1.0f;
        // Measured on the image as it is now, after the denoise and hot pixel passes, with the
        // mirrored temperature.
        MP_GetWhiteValue(temperature, float(w), float(h), m_pImage, &r, &g, &b);
        p.p[2][0] = r;
        p.p[2][1] = g;
        p.p[2][2] = b;
        std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_getElapsedMs(start),
                    double(temperature), double(r), double(g), double(b));
        mask |= 2;
    }

    // Marks denoising as off. 0 could not do so, since it is a valid sharpness.
    p.p[0][0] = -1.0f;
    if (s.bDenoise && s.iDenoiseQuality == 0) {
        ProgressSendText(2, prefix + tr("Entrauschen wird berechnet"), 0);
        p.p[0][0] = std::sqrt(std::clamp(s.fDenoiseSharpness, 0.0f, 1.0f));
        if (s.bDenoiseDarkStronger) {
            const double start = MP_getTimeStamp();
            const float L = MP_UI_GetAverageLuminance(float(w), float(h), m_pImage);
            // Moves the value towards 1 the darker the picture is: 0.5 with a luminance of 0.2
            // gives 0.5 + 0.5 * 0.8 = 0.9, while a luminance of 1 leaves 0.5.
            p.p[0][0] += (1.0f - p.p[0][0]) * (1.0f - L);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_getElapsedMs(start),
                        double(L), double(p.p[0][0]));
        }
        mask |= 4;
    }

    // The neutral pair of matrices. It stays in place when the colour space is off or its index is
    // unknown, and choosing index 0 sets no mask bit for the same reason.
    std::memcpy(p.p[3], kColourSpaces[0], sizeof(kColourSpaces[0]));
    std::memcpy(p.p[4], kOutputMatrix, sizeof(kOutputMatrix));
    if (s.bColourSpace) {
        const float *matrix = ExposureColourSpaceMatrix(s.iColourSpace);
        if (matrix) {
            std::memcpy(p.p[3], matrix, 9 * sizeof(float));
            if (s.iColourSpace != 0)
                mask |= 8;
        }
    }

    // A colour space change alone has its own kernel, run without switching the panorama mode. Any
    // other combination goes through the combined pass, and with no bit set the image is not
    // touched.
    if (mask == 8)
        runInPlace("MP_calcPixelColorSpaceConversion", m_pImage, w, h, &p);
    else if (mask != 0)
        runInPlacePanorama("MP_calcPixelCombinedPrePass", m_pImage, w, h, &p);
}

// The image is replaced only if the file yields a bitmap of the size the exposure already has.
// Failures before Convert leave the present images in place.
bool CExposure::ReloadFile()
{
    ProgressAddStep(1, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP *bitmap = nullptr;
    float previewLuminance = -1.0f;
    {
        // The bitmap is used after the loader is gone, and from there on this method is
        // responsible for unloading it or handing it to Convert.
        CImageLoader loader;
        loader.AddFile(m_strFilePath, true);
        loader.Run();
        if (!loader.Bitmaps().isEmpty()) {
            bitmap = loader.Bitmaps().first();
            previewLuminance = loader.PreviewLuminances().first();
        }
    }
    // The size follows the current development settings. If these now lead to another size than at
    // the first load, the comparison below refuses the file.
    if (bitmap)
        bitmap = RescaleLoadedBitmap(bitmap, -1.0f, -1, -1);
    // Lets LoadExif read the fields again; this happens even when the reload fails afterwards.
    m_bExifRead = false;
    const QString prefix = m_strFileName + QStringLiteral(": ");
    if (!bitmap) {
        ProgressSendText(1, prefix + tr("Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    if (FreeImage_GetWidth(bitmap) != unsigned(m_iWidth) || FreeImage_GetHeight(bitmap) != unsigned(m_iHeight)) {
        ProgressSendText(1, prefix + tr("Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Convert(&bitmap, previewLuminance))
        return false;
    const double start = MP_getTimeStamp();
    AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_getElapsedMs(start));
    // The pixels come fresh from the file, so an earlier re-exposure is no longer in them.
    // ReExpose starts from this value, and keeping the old one would make its next step wrong.
    ExposureValue = 0.5f;
    return true;
}

// --- CExposureBatch -------------------------------------------------------------------------

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    // There is no Allocate call before this, because the batch Convert releases and allocates the
    // arrays itself.
    if (!Convert(&bitmap, previewLuminance))
        return false;
    // In preview mode Convert has already freed the full image, so only the preview can be
    // measured.
    if (decPreviewMode())
        AvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    else
        AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    return true;
}

bool CExposureBatch::Convert(FIBITMAP **bitmap, float previewLuminance)
{
    FIBITMAP *source = bitmap ? *bitmap : nullptr;
    // Released before the checks, so after a refusal the exposure holds no image instead of that
    // of an earlier bitmap.
    ReleaseImages();
    ReleaseWeightPlanes();
    if (!source || !FreeImage_HasPixels(source) || FreeImage_GetWidth(source) < unsigned(MinimumBatchSide()) ||
        FreeImage_GetHeight(source) < unsigned(MinimumBatchSide()) ||
        FreeImage_GetWidth(source) != unsigned(m_iWidth) || FreeImage_GetHeight(source) != unsigned(m_iHeight))
        return false;
    // The full image is needed in preview mode as well: the conversion writes into it and the
    // preview is scaled from it.
    if (!Allocate())
        return false;
    if (!ConvertFIBitmapToRGB48(source, m_pImage, true)) {
        ReleaseImages();
        return false;
    }
    // Done before scaling, so that the preview, possibly the only image left, contains the
    // adjustment.
    AdjustToCameraPreview(previewLuminance);
    if (decPreviewMode()) {
        MP_scaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                      float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage, m_pPreviewImage);
        // Possible only after the scaling has read it. The null pointer tells later code that no
        // full image exists and keeps it from being freed twice.
        std::free(m_pImage);
        m_pImage = nullptr;
    }
    return true;
}
