/*
 * Turns a picture file into a square 16-bit RGB tile, writes it as a raw slot file and reloads the
 * slot from that file. Two equally large buffers carry the work: a holds the picture at the start
 * and end of each matching step, b is scratch space. Two of the three edge methods rely on
 * shifting the picture by half its side, which brings the old edges together in the middle, where
 * they can be covered. Brightness is evened out before the edges are matched, so the matching
 * works on the final tones.
 */
#include "windows/textures/CSeamlessTexture.h"

#include "model/CExposureDecode.h"
#include "model/CImageFile.h"
#include "windows/textures/CUserTextures.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/composites/MP_stencil.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace SeamlessTexture {

namespace {
namespace seamless_texture {

constexpr int kHalf = kSide / 2;
// Three 16-bit channels per pixel: 1024 * 1024 * 6 = 6,291,456 bytes, the size of each work buffer
// and of the stored file.
constexpr std::int64_t kBytes = std::int64_t(kSide) * kSide * 6;

// Mixes p and q by a weight from 0 (only q) to 16384 (only p); w = 12288, p = 1000, q = 2000 gives
// 1250. Within that range the largest sum, 16384 * 65535, still fits a 32-bit int.
inline std::uint16_t Blend(int w, std::uint16_t p, std::uint16_t q)
{
    return std::uint16_t((w * int(p) + (16384 - w) * int(q)) >> 14);
}

// One entry searched and applied at the centre of a shifted view (the
// points where a seam meets the border).
void PatchCentre(std::uint16_t *b, float r, float progress)
{
    float x = 0.5f, y = 0.5f, radius = r, sx = -1.f, sy = -1.f;
    MP_UI_SetStencilQuality(100);
    MP_StencilFindBestMatch(1.0f, 1, 0, &x, &y, &radius, kSide, kSide, b, &sx, &sy);
    ProgressSetValue(1, progress);
    MP_applyStencils(1, &x, &y, &radius, &sx, &sy, kSide, kSide, b, b);
}

// Frees both buffers on every return path of MakeSeamlessTexture; std::free accepts one that is
// still null. A copy of this struct would free the same memory twice.
struct SBuffers
{
    std::uint16_t *a = nullptr;
    std::uint16_t *b = nullptr;
    ~SBuffers()
    {
        std::free(a);
        std::free(b);
    }
};

} // namespace seamless_texture
} // namespace

using namespace seamless_texture;

// Close to an even mix at the borders, rising to the pixel's own value in the middle: k = 0 gives
// 8192, k = 128 gives 12288, k = 512 gives 16384 and k = 1023 gives 8554.
int SymmetryWeight(int k)
{
    const float t = k < kHalf ? float(k) / 512.0f : 1.0f - float(k - kHalf) / 512.0f;
    const float w = (0.5f + 0.5f * std::sqrt(t)) * 16384.0f;
    return int(w);
}

void Shift(const std::uint16_t *src, std::uint16_t *dst, bool rows, bool columns)
{
    const int dy = rows ? kHalf : 0, dx = columns ? kHalf : 0;
    for (int y = 0; y < kSide; ++y) {
        // With rows set, output row 0 comes from row 512 and row 512 from row 0, so the old top
        // and bottom edges become neighbours in the middle.
        const std::uint16_t *in = src + size_t((y + dy) % kSide) * kSide * 3;
        std::uint16_t *out = dst + size_t(y) * kSide * 3;
        // The row in two pieces: from dx to the end, then from 0 to dx.
        std::memcpy(out, in + size_t(dx) * 3, size_t(kSide - dx) * 6);
        std::memcpy(out + size_t(kSide - dx) * 3, in, size_t(dx) * 6);
    }
}

// Blends each pixel with its left-right mirror from a into b, then with its top-bottom mirror from
// b back into a. Neither pass could work in place, as half of the mirror partners would already be
// overwritten.
void MatchSymmetry(std::uint16_t *a, std::uint16_t *b)
{
    int weight[kSide];
    for (int k = 0; k < kSide; ++k)
        weight[k] = SymmetryWeight(k);
    for (int y = 0; y < kSide; ++y) {
        const std::uint16_t *row = a + size_t(y) * kSide * 3;
        std::uint16_t *out = b + size_t(y) * kSide * 3;
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = Blend(weight[x], row[x * 3 + c], row[(kSide - 1 - x) * 3 + c]);
    }
    ProgressSetValue(1, 0.6f);
    for (int y = 0; y < kSide; ++y) {
        const std::uint16_t *row = b + size_t(y) * kSide * 3;
        const std::uint16_t *mirror = b + size_t(kSide - 1 - y) * kSide * 3;
        std::uint16_t *out = a + size_t(y) * kSide * 3;
        for (int i = 0; i < kSide * 3; ++i)
            out[i] = Blend(weight[y], row[i], mirror[i]);
    }
}

// Keeps a around the centre and fades to its shifted copy b towards the borders. The borders of b
// come from the middle of the picture, so they continue across a tile edge; the seams of b form a
// cross through the centre, which a covers.
void MatchRadial(std::uint16_t *a, std::uint16_t *b)
{
    Shift(a, b, true, true);
    for (int y = 0; y < kSide; ++y) {
        const float n = float(kHalf - y);
        for (int x = 0; x < kSide; ++x) {
            const float m = float(kHalf - x);
            const float d = std::sqrt(n * n + m * m) / 512.0f;
            // The absolute value limits the angle to 0..pi and the fold below brings it to
            // 0..pi/2, so 135 degrees counts as 45.
            float angle = std::atan2(std::fabs(n) / 512.0f, m / 512.0f);
            if (angle < 0.0f)
                angle = 0.0f;
            if (angle > 1.5707964f)
                angle = 3.1415927f - angle;
            const float base = d < 0.5f ? 1.0f : (d <= 1.0f ? (1.0f - d) * 2.0f : 0.0f);
            // The exponent runs from 0.15 on the axes to 1.5 on the diagonals, which keeps a
            // strong along the arms of the cross. At d = 0.75 the base is 0.5, giving a weight of
            // 14766 on an axis but 5792 on a diagonal.
            const float e = 1.5f - (std::fabs(0.7853982f - angle) / 0.7853982f) * 1.35f;
            const int w = int(std::pow(base, e) * 16384.0f);
            const size_t i = (size_t(y) * kSide + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                a[i + c] = Blend(w, a[i + c], b[i + c]);
        }
    }
}

int BuildStencilList(float r, float *x, float *y, float *radius)
{
    // Written as a negation so that NaN is rejected too.
    if (!(r > 0.0f) || !std::isfinite(r))
        return 0;
    // r = 0.05 gives 15 positions per seam, 30 entries in all. Above r = 0.375 fewer than two
    // remain and the list is empty, which also keeps count - 1 from being a zero divisor below.
    const int count = std::min(100, int(1.5f / r * 0.5f));
    if (count < 2)
        return 0;
    const float h = float(count) / 2.0f;
    for (int k = 0; k < count; ++k) {
        // The offset from the seam alternates in sign and is largest, up to 0.15 * r, halfway
        // along; for r = 0.05, k = 7 lies 0.007 off the seam.
        float v = r * 0.15f * (1.0f - std::fabs(h - float(k)) / h);
        if (k % 2 == 0)
            v = -v;
        // Runs from 0.8 * r to 1 - 0.8 * r, so 0.04 to 0.96 for r = 0.05. The seam ends at the
        // border are left to the two PatchCentre calls.
        const float w = (1.0f - 1.6f * r) * float(k) / float(count - 1) + 0.8f * r;
        x[2 * k] = 0.5f + v;
        y[2 * k] = w;
        radius[2 * k] = r;
        x[2 * k + 1] = w;
        y[2 * k + 1] = 0.5f - v;
        radius[2 * k + 1] = r;
    }
    return 2 * count;
}

void MatchStencilCopy(std::uint16_t *a, std::uint16_t *b, float r)
{
    ProgressSetValue(1, 0.5f);
    Shift(a, b, true, true);
    float x[MP_STENCIL_MAX], y[MP_STENCIL_MAX], radius[MP_STENCIL_MAX];
    float sx[MP_STENCIL_MAX], sy[MP_STENCIL_MAX];
    const int entries = BuildStencilList(r, x, y, radius);
    for (int j = 0; j < entries; ++j) {
        sx[j] = sy[j] = -1.0f;
        MP_UI_SetStencilQuality(100);
        MP_StencilFindBestMatch(1.0f, entries, j, x, y, radius, kSide, kSide, b, &sx[j], &sy[j]);
        ProgressSetValue(1, 0.5f + float(j + 1) * 0.28f / float(entries));
    }
    // Applied in one call after the sources of all entries have been searched.
    MP_applyStencils(entries, x, y, radius, sx, sy, kSide, kSide, b, b);
    Shift(b, a, true, true);
    // The two points where a seam meets the border, each at the centre of
    // its own shifted view.
    Shift(a, b, true, false);
    PatchCentre(b, r, 0.79f);
    // The patch has to be back in a before the next view is taken from it, or it would be lost.
    Shift(b, a, true, false);
    Shift(a, b, false, true);
    PatchCentre(b, r, 0.8f);
    Shift(b, a, false, true);
}

void MatchBrightness(std::uint16_t *a)
{
    const int panorama = MP_UI_GetPanoramaMode();
    // The former mode is put back only after the loop, so a return added in between would leave
    // the engine's setting changed.
    MP_UI_SetPanoramaMode(1);
    for (int pass = 0; pass < 5; ++pass) {
        MP_Params params;
        std::memset(&params, 0, sizeof params);
        params.loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = 1.0f;
        params.kernel_exponent = MP_UI_GetKernelExponent();
        // Falls from 1.0 in the first pass to 0.2 in the fifth, each pass working on the result of
        // the one before.
        params.p[0][0] = 1.0f - float(pass) / 5.0f;
        params.p[1][0] = 0.46f;
        static const float kCurve[12] = {0.f, 1.f, 0.2f, 1.f, 0.4f, 1.f, 0.6f, 1.f, 0.8f, 1.f, 1.f, 1.f};
        std::copy(kCurve, kCurve + 12, params.p[2]);
        params.p[3][0] = 0.0f;
        params.p[3][1] = 100.0f;
        executeKernel(getOpenCLManager(), "MP_calcPixelSoftContrast", kSide, kSide, a, a, 6, 6, &params, -1, 0.0f,
                      0.0f, true, true);
    }
    MP_UI_SetPanoramaMode(panorama);
}

// userFolder must end with a separator, since the folder name is appended directly. Arguments and
// buffers are checked before the progress object exists; each later return first sets the progress
// to 1.
int MakeSeamlessTexture(const QString &userFolder, const QString &path, int slot, const SChoice &choice)
{
    if (slot < UserTextures::kFirstSlot || slot > UserTextures::kLastSlot)
        return -10;
    if (path.isEmpty())
        return -8;
    SBuffers buffers;
    buffers.a = static_cast<std::uint16_t *>(MP_malloc(kBytes));
    buffers.b = static_cast<std::uint16_t *>(MP_malloc(kBytes));
    if (!buffers.a || !buffers.b)
        return -2;
    HDRProgressThread progress(1, 0);
    ProgressAddStep(1, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    ProgressSetValue(1, 0.f);
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr);
    ProgressSetValue(1, 0.25f);
    if (!bitmap) {
        ProgressSetValue(1, 1.f);
        return -1;
    }
    // Stretches to a square whatever the aspect ratio. The result is a second bitmap, null on
    // failure, so both are unloaded separately.
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, kSide, kSide, FILTER_CATMULLROM);
    ProgressSetValue(1, 0.35f);
    const bool converted = scaled && ConvertFIBitmapToRGB48(scaled, buffers.a, false);
    if (scaled)
        FreeImage_Unload(scaled);
    FreeImage_Unload(bitmap);
    if (!converted) {
        ProgressSetValue(1, 1.f);
        return -1;
    }
    ProgressSetValue(1, 0.4f);
    if (choice.brightness)
        MatchBrightness(buffers.a);
    ProgressSetValue(1, 0.45f);
    if (MP_UI_GetVerbose())
        std::printf("TextureCreate Mode:%d\n", choice.method);
    // eNone and unknown values store the scaled picture without any edge matching.
    switch (choice.method) {
    case eSymmetry: MatchSymmetry(buffers.a, buffers.b); break;
    case eRadial: MatchRadial(buffers.a, buffers.b); break;
    case eStencilCopy: MatchStencilCopy(buffers.a, buffers.b, choice.radius); break;
    default: break;
    }
    // Written beside the former texture and swapped in only when complete,
    // so a failed write keeps the former texture.
    QDir().mkpath(userFolder + QStringLiteral("textures"));
    QSaveFile file(UserTextures::SlotFilePath(userFolder, slot));
    // A short write counts as a failure, just like a file that cannot be opened.
    bool written = file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char *>(buffers.a), kBytes) == kBytes;
    written = written ? file.commit() : (file.cancelWriting(), false);
    ProgressSetValue(1, 0.8f);
    if (!written) {
        // Reported; the slot keeps what it showed.
        ProgressSetValue(1, 1.f);
        return UserTextures::kWriteFailed;
    }
    // Done only after the commit: the slot is emptied and then filled from the new file.
    MP_UI_FreeTextureSlot(slot);
    ProgressSetValue(1, 0.85f);
    UserTextures::loadUserTextureSlot(userFolder, slot);
    ProgressSetValue(1, 1.f);
    return 0;
}

} // namespace SeamlessTexture
