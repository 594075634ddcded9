/*
 * Changes the pixels of an exposure: crops, mirrors and turns them in place on the CPU, and alters
 * brightness through named engine kernels. Images hold three 16-bit values a pixel and signed
 * weight maps one, so the same templates serve both. Mirror, flip and rotation treat the full-size
 * and preview arrays alike, which keeps them matched without rescaling. The kernel steps go
 * through one wrapper, whose zero result means success, and the exposure value and average
 * luminance are updated around it.
 */
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureEnvironment.h"
#include "model/CImageFile.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/top/OpenCLManager.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"
#include "engine/hdr/MP_weightbrush.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
namespace exposureops {

bool opsPreviewMode() { return getApplicationSettings()->m_bPreviewMode; }

// Clears the whole block, so parameters that a caller does not set reach the engine as zero and
// not as stack contents.
void opsClearParams(MP_Params &p) { std::memset(&p, 0, sizeof(p)); }

int runKernel(const char *name, int width, int height, const std::uint16_t *source, std::uint16_t *destination,
              MP_Params *params)
{
    // A missing buffer or empty size gives -2 without calling the engine, so callers may pass an
    // image that is not loaded. Source and destination may be the same array, as the in-place
    // callers do.
    if (!destination || !source || width <= 0 || height <= 0)
        return -2;
    const int rc = executeKernel(getOpenCLManager(), name, width, unsigned(height),
                                 const_cast<std::uint16_t *>(source), destination, 6, 6, params, -1, 0.0f, 0.0f,
                                 true, true);
    if (rc != 0)
        std::printf("CExposure -> %s -> result %d, image left as it was\n", name, rc);
    return rc;
}

// Pixel (x, y) of every row takes pixel (width - 1 - x, y); n values a pixel.
template <typename T> void mirrorRows(T *data, int width, int height, int n)
{
    if (!data)
        return;
    for (int y = 0; y < height; ++y) {
        T *row = data + std::size_t(y) * std::size_t(width) * std::size_t(n);
        // Swapping stops at the middle: with width 5 the pairs are 0/4 and 1/3, and column 2
        // stays. Running over the full width would swap everything back.
        for (int a = 0, b = width - 1; a < b; ++a, --b)
            for (int c = 0; c < n; ++c)
                std::swap(row[std::size_t(a) * n + c], row[std::size_t(b) * n + c]);
    }
}

template <typename T> void flipRows(T *data, int width, int height, int n)
{
    if (!data)
        return;
    const std::size_t rowValues = std::size_t(width) * std::size_t(n);
    for (int a = 0, b = height - 1; a < b; ++a, --b)
        std::swap_ranges(data + std::size_t(a) * rowValues, data + std::size_t(a + 1) * rowValues,
                         data + std::size_t(b) * rowValues);
}

// Turns a W x H array by a quarter; `temp` holds at least the array. The
// result is H wide: left: result (x, y) = source (W - 1 - y, x);
// right: result (x, y) = source (y, H - 1 - x).
template <typename T> void rotateArray(T *data, int W, int H, int n, void *temp, bool left)
{
    if (!data)
        return;
    const std::size_t values = std::size_t(W) * std::size_t(H) * std::size_t(n);
    T *src = static_cast<T *>(temp);
    // The result is written over the source in another order, so every value is read from this
    // copy. For W = 3, H = 2 the result is 2 wide and 3 high; its pixel (0, 0) comes from source
    // (2, 0) when turning left and from (0, 1) when turning right.
    std::memcpy(src, data, values * sizeof(T));
    const int newWidth = H, newHeight = W;
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            const int sx = left ? W - 1 - y : y;
            const int sy = left ? x : H - 1 - x;
            const T *s = src + (std::size_t(sy) * std::size_t(W) + std::size_t(sx)) * n;
            T *d = data + (std::size_t(y) * std::size_t(newWidth) + std::size_t(x)) * n;
            for (int c = 0; c < n; ++c)
                d[c] = s[c];
        }
}

// Moves the rectangle's rows to the front of the same array, first to last.
template <typename T>
void cropInPlace(T *data, int width, int left, int top, int newWidth, int newHeight, int n)
{
    if (!data)
        return;
    // Rows must go in ascending order: target row r ends at or before the start of source row r +
    // 1, so no unread row is overwritten. The array is not shrunk.
    for (int r = 0; r < newHeight; ++r) {
        const T *from = data + (std::size_t(top + r) * std::size_t(width) + std::size_t(left)) * n;
        T *to = data + std::size_t(r) * std::size_t(newWidth) * n;
        // A row can overlap its own target, hence memmove: with left 2 and newWidth 6, row 0 moves
        // from pixels 2..7 to 0..5.
        std::memmove(to, from, std::size_t(newWidth) * n * sizeof(T));
    }
}

} // namespace exposureops
} // namespace

using namespace exposureops;

// Cuts the exposure to a rectangle whose right and bottom are exclusive, so right may equal the
// width. A rectangle outside the image or empty returns false with nothing changed. Without
// `rescale` the preview image is not refilled for its new size. A false result from failed preview
// memory comes after the full-size image has already been cropped.
bool CExposure::Crop(int left, int top, int right, int bottom, bool rescale)
{
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left || bottom <= top)
        return false;
    const int newWidth = right - left, newHeight = bottom - top;
    cropInPlace(m_pImage, m_iWidth, left, top, newWidth, newHeight, 3);
    cropInPlace(m_pSignedWeightMap, m_iWidth, left, top, newWidth, newHeight, 1);
    m_iWidth = newWidth;
    m_iHeight = newHeight;

    float pw = 0.0f, ph = 0.0f;
    MP_calcPreviewSize(float(newWidth), float(newHeight), MP_UI_GetPreviewMegapixelLimit(), &pw, &ph);
    // Truncation could turn a very narrow side into 0, so each side is at least 1: 640.9 gives 640
    // and 0.6 gives 1.
    const int newPreviewWidth = std::max(1, int(pw)), newPreviewHeight = std::max(1, int(ph));
    const std::size_t oldArea = std::size_t(std::max(0, m_iPreviewWidth)) * std::size_t(std::max(0, m_iPreviewHeight));
    const std::size_t newArea = std::size_t(newPreviewWidth) * std::size_t(newPreviewHeight);
    m_iPreviewWidth = newPreviewWidth;
    m_iPreviewHeight = newPreviewHeight;
    bool ok = true;
    // Buffers are replaced only when the new preview has more pixels. That can happen after a crop
    // when the shape changes: 400 x 300 is 120000 pixels, 350 x 350 is 122500. Otherwise the
    // larger old buffers are reused.
    if (newArea > oldArea) {
        std::free(m_pPreviewImage);
        std::free(m_pPreviewWeightPlane);
        std::free(m_pPreviewSignedWeightMap);
        m_pPreviewImage = static_cast<std::uint16_t *>(std::malloc(newArea * 6u));
        m_pPreviewWeightPlane = static_cast<std::uint16_t *>(std::malloc(newArea * 2u));
        m_pPreviewSignedWeightMap = static_cast<std::int16_t *>(std::malloc(newArea * 2u));
        if (m_pPreviewWeightPlane)
            std::memset(m_pPreviewWeightPlane, 0, newArea * 2u);
        if (!m_pPreviewImage || !m_pPreviewWeightPlane || !m_pPreviewSignedWeightMap) {
            ReportOutOfMemory();
            ok = false;
        }
    }
    // Cleared even if there is no full-size map to scale from, so values of the uncropped preview
    // do not remain.
    if (m_pPreviewSignedWeightMap)
        std::memset(m_pPreviewSignedWeightMap, 0, newArea * 2u);
    if (rescale) {
        if (m_pImage && m_pPreviewImage)
            MP_scaleRGB48(float(newPreviewWidth), float(newPreviewHeight), float(newPreviewWidth), float(newWidth),
                          float(newHeight), 0.0f, 0.0f, float(newWidth), float(newHeight), m_pImage, m_pPreviewImage);
        if (m_pSignedWeightMap && m_pPreviewSignedWeightMap)
            MP_scaleWeightmap(float(newPreviewWidth), float(newPreviewHeight), float(newPreviewWidth),
                              float(newWidth), float(newHeight), 0.0f, 0.0f, float(newWidth), float(newHeight),
                              m_pSignedWeightMap, m_pPreviewSignedWeightMap);
    }
    return ok;
}

void CExposure::Mirror()
{
    mirrorRows(m_pImage, m_iWidth, m_iHeight, 3);
    mirrorRows(m_pSignedWeightMap, m_iWidth, m_iHeight, 1);
    mirrorRows(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, 3);
    mirrorRows(m_pPreviewSignedWeightMap, m_iPreviewWidth, m_iPreviewHeight, 1);
}

void CExposure::Flip()
{
    flipRows(m_pImage, m_iWidth, m_iHeight, 3);
    flipRows(m_pSignedWeightMap, m_iWidth, m_iHeight, 1);
    flipRows(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, 3);
    flipRows(m_pPreviewSignedWeightMap, m_iPreviewWidth, m_iPreviewHeight, 1);
}

static void rotateExposure(CExposure &e, bool left)
{
    if (e.m_iWidth <= 0 || e.m_iHeight <= 0)
        return;
    // One scratch buffer serves all four turns, so it is sized for the larger pixel count at 6
    // bytes a pixel; the weight maps need only 2. A 600 x 400 image with a smaller preview takes
    // 1440000 bytes.
    const std::size_t largest = std::max(std::size_t(e.m_iWidth) * std::size_t(e.m_iHeight),
                                         std::size_t(std::max(0, e.m_iPreviewWidth)) *
                                             std::size_t(std::max(0, e.m_iPreviewHeight))) *
                                6u;
    void *temp = std::malloc(largest);
    // Without scratch memory nothing has been turned yet, so the arrays and sizes still agree.
    if (!temp)
        return;
    rotateArray(e.m_pImage, e.m_iWidth, e.m_iHeight, 3, temp, left);
    rotateArray(e.m_pSignedWeightMap, e.m_iWidth, e.m_iHeight, 1, temp, left);
    rotateArray(e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight, 3, temp, left);
    rotateArray(e.m_pPreviewSignedWeightMap, e.m_iPreviewWidth, e.m_iPreviewHeight, 1, temp, left);
    std::free(temp);
    // The sides are swapped only after all turns, because rotateArray needs the old width and
    // height.
    std::swap(e.m_iWidth, e.m_iHeight);
    std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
}

void CExposure::RotateLeft() { rotateExposure(*this, true); }

void CExposure::RotateRight() { rotateExposure(*this, false); }

// Takes the pixels from the current ExposureValue to `ev`, in place, for the preview and the full
// image where present. The new value is stored only if no kernel run failed. The average luminance
// is measured again either way, preferably from the full image, and returned; with no pixels at
// all it keeps its old value.
float CExposure::ReExpose(float ev)
{
    MP_Params p;
    opsClearParams(p);
    p.p[0][0] = ExposureValue;
    p.p[1][0] = ev;
    int rc = 0;
    if (m_pPreviewImage)
        rc |= runKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewImage,
                        m_pPreviewImage, &p);
    if (m_pImage)
        rc |= runKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
    // Pixels that the operator did not change keep their exposure value.
    if (rc == 0)
        ExposureValue = ev;
    if (m_pImage)
        AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    else if (m_pPreviewImage)
        AvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    return AvgLuminance;
}

// Loopstep, kernel exponent, luminance weights and the full-to-preview scale.
static void fillEngineValues(const CExposure &e, MP_Params &p)
{
    // Sets only these fields, so the caller clears the block first and adds the kernel's own
    // parameters afterwards.
    p.loopstep = MP_UI_GetLoopstep();
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = MP_calcScaleFactor(e.m_iWidth, e.m_iHeight, e.m_iPreviewWidth, e.m_iPreviewHeight);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
}

// Works on the full image only and leaves the preview as it is. The kernel result is ignored, so a
// failure or a missing image is not reported to the caller.
void CExposure::BalanceShadowLight(float strength)
{
    MP_Params p;
    opsClearParams(p);
    fillEngineValues(*this, p);
    p.p[0][0] = strength;
    p.p[1][0] = strength;
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    runKernel("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
}

void CExposure::AdjustToCameraPreview(float previewLuminance)
{
    const int savedMode = MP_UI_GetCalcForceMode();
    const int savedVerbose = MP_UI_GetVerbose();
    // Calculation mode and verbosity are engine-wide settings, changed for this call and put back
    // at the end. A return added in between would have to restore both.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    SExposureDevelopSettings s = ExposureDevelopSettings();
    // The video edition only matches the camera's brightness: frames of a
    // clip must not each get their own colour balance or black/white point.
    if (MP_UI_GetVideoEdition() != 0)
        s.bAutoColourNormalisation = s.bAutoOptimise = false;
    if (CImageFile::CameraDisplayMatch() && previewLuminance >= 0.0f && m_pImage) {
        // ReExpose reads this as the starting value, so the match is computed from 0.5 whatever
        // was stored before.
        ExposureValue = 0.5f;
        const float L = MP_UI_GetAverageLuminanceFull(float(m_iWidth), float(m_iHeight), m_pImage);
        const float d = previewLuminance - L;
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // Maps the luminance difference to an exposure value around 0.5. The small exponent makes
        // slight differences count strongly: d = 0.01 gives about 0.72, d = 0.1 about 0.83, d =
        // -0.1 about 0.17. No difference gives exactly 0.5, and d = -1 would give 0 but is held at
        // 0.01.
        const float g = std::clamp(std::pow(std::fabs(d), 0.175f) * sign * 0.5f + 0.5f, 0.01f, 1.0f);
        ReExpose(g);
        // ReExpose stored g; resetting it makes the matched picture the new 0.5 reference for
        // later changes.
        ExposureValue = 0.5f;
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", double(previewLuminance), double(L), double(AvgLuminance),
                    double(g));
        if (s.bAutoColourNormalisation)
            BalanceShadowLight(0.4f);
        if (s.bAutoOptimise) {
            MP_Params p;
            opsClearParams(p);
            fillEngineValues(*this, p);
            p.p[0][0] = 0.0f;
            p.p[1][0] = 0.0f;
            p.p[1][1] = 100.0f;
            runKernel("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
        }
    } else if (s.bAutoColourNormalisation) {
        // Reached when matching is off, the preview luminance is negative or no image exists. Only
        // the colour normalisation runs here, with less strength than after a match; bAutoOptimise
        // has no effect.
        BalanceShadowLight(0.25f);
    }
    MP_UI_SetVerbose(savedVerbose);
    MP_UI_SetCalcForceMode(savedMode);
}

// Fills this exposure with the source's pixels re-exposed to `ev`, leaving the source unchanged. A
// null source goes back to the picture on file, which needs a file path. Sizes and maps may
// already have changed when a later step returns false.
bool CExposure::ReExposeSynthetic(const CExposure *source, float ev)
{
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        Synthetic = false;
        return ReloadFile();
    }
    // Preview mode computes the preview pixels alone, so the full-size array does not receive the
    // new exposure.
    const bool preview = opsPreviewMode();
    const std::uint16_t *from = preview ? source->m_pPreviewImage : source->m_pImage;
    if (!from)
        return false;
    // A size that differs from the source's (or no pixels yet) takes the
    // source's sizes, so the operator never writes past this image.
    const bool sameSize = m_iWidth == source->m_iWidth && m_iHeight == source->m_iHeight &&
                          m_iPreviewWidth == source->m_iPreviewWidth &&
                          m_iPreviewHeight == source->m_iPreviewHeight;
    if (!m_pImage || !m_pPreviewImage || !sameSize) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!sameSize) {
            // Maps of another size cannot be kept.
            std::free(m_pSignedWeightMap);
            m_pSignedWeightMap = nullptr;
            std::free(m_pPreviewSignedWeightMap);
            m_pPreviewSignedWeightMap = nullptr;
            m_bSignedMapsReady = false;
        }
        if (!Allocate())
            return false;
    }
    // A negative `ev` selects 0.5, the same value given to the kernel as the starting exposure;
    // the source's own ExposureValue is not consulted.
    const float value = ev < 0.0f ? 0.5f : ev;
    MP_Params p;
    opsClearParams(p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.5f;
    p.p[1][0] = value;
    std::uint16_t *to = preview ? m_pPreviewImage : m_pImage;
    const int w = preview ? m_iPreviewWidth : m_iWidth, h = preview ? m_iPreviewHeight : m_iHeight;
    // Without the operator's result the image holds nothing usable.
    if (runKernel("MP_calcPixelReExposePicture", w, h, from, to, &p) != 0)
        return false;
    Synthetic = true;
    ExposureValue = value;
    // Records which of the two arrays holds the result; the average luminance below is measured
    // from that same array.
    m_bSyntheticInPreviewMode = preview;
    AvgLuminance = MP_UI_GetAverageLuminance(float(w), float(h), to);
    return true;
}
