/*
 * Denoises or sharpens each colour channel by comparing the patch around a pixel with the patches
 * around nearby candidates and averaging the candidates by similarity. The four tops differ in
 * patch radius, search radius and the sharpen switch, and all run through runChroma, which fills
 * the state, the tables and a float copy of the image before it starts chromaWorker. The worker
 * sums pixels near the border one at a time with pixelSums and the interior in tiles with
 * chromaTileSums; finishPixel or finishEight turns the sums into stored colours. Colours are read
 * from the float copy, so source and destination may be the same image.
 */
#include "engine/denoise/MP_hdchroma.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_nlmeans.h"
#include "engine/denoise/MP_nltile.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <memory>
#include <new>

namespace {
namespace mphdchroma {

using namespace mp_dn;

// Patch radius by quality index, for the HD family: indices 0 and 1 compare 3 x 3 patches, the
// rest 5 x 5.
constexpr int kHDK[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

enum class ChromaFamily { HD, UHD, U2HD };

// Per channel: candidates weighted by that channel's patch distance; the
// denoise blends the weighted mean, the sharpen 2 s - mean.
struct ChromaSetup {
    // Patch weights for offsets -20..20, shifted by 20 to index the array; pixelSums uses them.
    // The tiles take theirs from terms.
    float d[41][41];
    NlTerms terms;
    bool tiles = false;
};

// Candidate sums of one pixel, candidate by candidate as the filter defines
// them.
void pixelSums(const MP_DenoiseState &st, const ChromaSetup &cs, int x, int y, int K, int L, float acc[3],
               float ws[3])
{
    const int W = st.width, H = st.height;
    const float *f = st.floatCopy;
    static thread_local int off[kMaxPatch], pdx[kMaxPatch], pdy[kMaxPatch];
    static thread_local float wt[kMaxPatch];
    const std::ptrdiff_t p = std::ptrdiff_t(y) * W + x;
    // Near the border the patch holds fewer offsets, so its weight sum G is formed anew for each
    // pixel; dividing by it keeps clipped and whole patches comparable.
    const int np = clippedPatch(x, y, W, H, K, off, pdx, pdy);
    float G = 0.0f;
    for (int i = 0; i < np; ++i) {
        wt[i] = cs.d[pdy[i] + 20][pdx[i] + 20];
        G += wt[i];
    }
    const float invG = 1.0f / G;
    for (int c = 0; c < 3; ++c)
        acc[c] = ws[c] = 0.0f;
    forCandidates(x, y, W, H, K, L, [&](int sx, int sy) {
        const std::ptrdiff_t q = p + std::ptrdiff_t(sy) * W + sx;
        float D[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < np; ++i) {
            const float *a = f + (q + off[i]) * 3;
            const float *b = f + (p + off[i]) * 3;
            for (int c = 0; c < 3; ++c) {
                const float e = a[c] - b[c];
                // Each channel collects its own distance, so a candidate may count fully in red
                // and hardly at all in blue.
                D[c] += wt[i] * e * e;
            }
        }
        const float *cc = f + q * 3;
        for (int c = 0; c < 3; ++c) {
            // In this operator MP_curveTable holds the similarity weights, while the luminance
            // curve sits in splineTable. A weighted mean squared difference of 0.01 reaches
            // weightIndex as about 655.
            const float w = MP_curveTable[weightIndex(D[c] * invG * 65535.0f)];
            acc[c] += w * cc[c];
            ws[c] += w;
        }
    });
}

template <bool Sharpen, bool Full>
void finishPixel(const MP_DenoiseState &st, const MP_Params *params, int x, int y, const float acc[3],
                 const float ws[3])
{
    const int W = st.width, H = st.height;
    const std::ptrdiff_t p = std::ptrdiff_t(y) * W + x;
    const float *s = st.floatCopy + p * 3;
    unsigned short *out = st.destination + p * 3;
    float t = 1.0f;
    if (Full && params->geometry_needed != 0) {
        t = MP_getGeometryOpacity(x, y, W, H, st.geometryRow, params);
        if (t <= 0.0f) {
            // The source colour is written rather than skipped, since the destination may be a
            // different image.
            store3(out, s[0], s[1], s[2]);
            return;
        }
    }
    const float lum0 = st.lumr * s[0] + st.lumg * s[1] + st.lumb * s[2];
    // The mask holds the index inside the table's 65536 entries by wrapping, not by clamping;
    // finishEight has to do the same to give equal results.
    const float u = splineTable[safeTrunc(lum0 * 65535.0f) & 0xFFFF];
    float v[3];
    for (int c = 0; c < 3; ++c) {
        const float m = acc[c] / ws[c];
        // The sharpen mirrors the mean at the pixel. For s = 0.5 and m = 0.4, denoising gives 0.4
        // and sharpening 0.6; at u = 0.5 the results are 0.45 and 0.55.
        const float e = Sharpen ? s[c] + s[c] - m : m;
        v[c] = u * e + (1.0f - u) * s[c];
    }
    MP_float3 res{v[0], v[1], v[2]};
    storeFinished<Full, Sharpen>(st, {s[0], s[1], s[2]}, res, t, out);
}

#if MP_NL_X86
// finishPixel of eight neighbouring pixels without layer or geometry, side by
// side: the same steps lane by lane. acc[c] and ws[c] point at the first
// pixel's sums.
template <bool Sharpen>
MP_TARGET_AVX2 void finishEight(const MP_DenoiseState &st, int x, int y, const float *const acc[3],
                                                 const float *const ws[3])
{
    const std::ptrdiff_t p = std::ptrdiff_t(y) * st.width + x;
    const float *s = st.floatCopy + p * 3;
    unsigned short *out = st.destination + p * 3;
    NlVf sc[3];
    // Turns the interleaved RGB of eight pixels into one vector per channel.
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 3; ++c)
            sc[c][l] = s[3 * l + c];
    const NlVf lum0 = st.lumr * sc[0] + st.lumg * sc[1] + st.lumb * sc[2];
    // safeTrunc: NaN and values beyond the int range read 0.
    const NlVf t = lum0 * 65535.0f;
    // 2147483520 is 2^31 - 128, the largest float below 2^31. Lanes outside the limits, and NaN,
    // are replaced by 0 before the conversion, whose result would otherwise be undefined.
    const NlVi inRange = (t > -2147483520.0f) & (t < 2147483520.0f);
    const NlVi idx = __builtin_convertvector(inRange ? t : NlVf{}, NlVi) & 0xFFFF;
    NlVf u;
    // The curve is looked up one lane at a time; the arithmetic around it stays in vectors.
    for (int l = 0; l < 8; ++l)
        u[l] = splineTable[idx[l]];
    for (int c = 0; c < 3; ++c) {
        NlVf a, w;
        std::memcpy(&a, acc[c], sizeof a);
        std::memcpy(&w, ws[c], sizeof w);
        const NlVf m = a / w;
        const NlVf e = Sharpen ? sc[c] + sc[c] - m : m;
        NlVf v = u * e + (1.0f - u) * sc[c];
        // Twice the pixel minus the mean can leave 0..1, which a blend of pixel and mean does not,
        // so the clamp is for sharpening only. A NaN fails both comparisons and is turned into 0
        // further down.
        if (Sharpen) {
            const NlVf top = v > 1.0f ? NlVf{} + 1.0f : v;
            v = top < 0.0f ? NlVf{} : top;
        }
        // code16: not above 0 reads 0 (NaN too), from 65535 up 65535.
        const NlVf q = v * 65535.0f;
        const NlVi inside = (q > 0.0f) & (q < 65535.0f);
        // Values from 65535 up are set directly and the remaining outsiders read 0, so the
        // conversion sees in-range numbers only.
        const NlVi code = q >= 65535.0f ? NlVi{} + 65535 : __builtin_convertvector(inside ? q : NlVf{}, NlVi);
        for (int l = 0; l < 8; ++l)
            out[3 * l + c] = (unsigned short)code[l];
    }
}
#endif

// Buffers of one worker's tile.
struct ChromaTile {
    // One channel of the tile with its margin, sized for the largest case: kTileMaxK of patch and
    // 20 of search radius on either side.
    float P[(kTileRows + 2 * (kTileMaxK + 20)) * (kTileCols + 2 * (kTileMaxK + 20) + 16)];
    float T[kTileMaxKinds * (2 * kTileMaxK + 1) * kTileRingCols];
    float E[kTileBoxRows * kTileBoxCols];
    float store[kTilePairs * kTileRows * kTileCols];
    // One sum per tile pixel and channel, so all three channels are still at hand when the pixels
    // are finished.
    float acc[3][kTileRows * kTileCols];
    float ws[3][kTileRows * kTileCols];
    int nc = 0;
    // Room for 841 offsets, which is (41 * 41 + 1) / 2: at L = 20 that is one of each opposite
    // pair plus the centre, not the whole window.
    int csx[2 * 20 * 20 + 2 * 20 + 1];
    int csy[2 * 20 * 20 + 2 * 20 + 1];
};

// The candidate sums of the interior tile at (tx0, ty0), `rows` rows.
void chromaTileSums(const MP_DenoiseState &st, const ChromaSetup &cs, int K, int L, int tx0, int ty0, int rows,
                    bool avx2, ChromaTile &tile)
{
    // A candidate lies up to L away and its patch reaches K further, so the tile needs a margin of
    // K + L.
    const int R = K + L;
    const int PS = tileStride(R);
    // Interior patches are not clipped, so a single weight sum serves the whole tile.
    const float invG = 1.0f / cs.terms.G;
    // The channels run one after the other and share P, T, E and store; only acc and ws are kept
    // per channel.
    for (int c = 0; c < 3; ++c) {
        fillPlanarTile(st.floatCopy, 3, c, st.width, tx0, ty0, rows, R, tile.P);
        float *acc = tile.acc[c];
        float *ws = tile.ws[c];
        for (int i = 0; i < rows * kTileCols; ++i)
            acc[i] = ws[i] = 0.0f;
        // Called by tileCandidates for a candidate offset with the weights of the whole tile; adds
        // the weighted candidate colours and the weights themselves.
        auto visit = [&](int sx, int sy, const float *W, int stride) __attribute__((always_inline))
        {
            // Local copies: stores through them cannot change them, so they stay
            // in registers.
            float *const __restrict acc = tile.acc[c];
            float *const __restrict ws = tile.ws[c];
            for (int i = 0; i < rows; ++i) {
                // Skips the margin and then moves by the offset: with R = 3 and offset (1, -1),
                // tile pixel (0, 0) reads row 2, column 4 of P.
                const float *cc = tile.P + std::ptrdiff_t(i + R + sy) * PS + (R + sx);
                const float *wr = W + std::ptrdiff_t(i) * stride;
                // Runs over the full tile width even when the interior ends earlier; chromaWorker
                // uses just the columns it needs.
                for (int j = 0; j < kTileCols; j += 8) {
                    const int o = i * kTileCols + j;
                    NlVf w, cv, av, wv;
                    std::memcpy(&w, wr + j, sizeof w);
                    std::memcpy(&cv, cc + j, sizeof cv);
                    std::memcpy(&av, acc + o, sizeof av);
                    std::memcpy(&wv, ws + o, sizeof wv);
                    av += w * cv;
                    wv += w;
                    std::memcpy(acc + o, &av, sizeof av);
                    std::memcpy(ws + o, &wv, sizeof wv);
                }
            }
        };
        const NlTileBuffers buffers{tile.T, tile.E, tile.store};
        // The patch radius becomes a template argument, so each radius has its own compiled loop.
        const auto run = [&]<int PatchK>() {
#if MP_NL_X86
            if (avx2) {
                nlavx2::tileCandidates<PatchK, true>(tile.P, R, rows, cs.terms, tile.csx, tile.csy, tile.nc, invG,
                                                     MP_curveTable, buffers, visit);
                return;
            }
#endif
            nlportable::tileCandidates<PatchK, true>(tile.P, R, rows, cs.terms, tile.csx, tile.csy, tile.nc, invG,
                                                     MP_curveTable, buffers, visit);
        };
        // Tiles exist for radii 1 and 2, the two values runChroma sets; a further radius would
        // need its own case here.
        if (K == 1)
            run.template operator()<1>();
        else
            run.template operator()<2>();
    }
}

template <bool Sharpen, bool Full>
void chromaWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int W = st.width, H = st.height;
    // The weight array and the candidate lists are sized for radii up to 20, so larger values must
    // not get past this point.
    const int K = MP_clamp(st.K, 0, 20);
    const int L = MP_clamp(st.L, 0, 20);

    static thread_local ChromaSetup cs;
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            cs.d[dy + 20][dx + 20] = patchWeight(dx, dy, st.a);
    const NlInterior in = interiorOf(W, H, K, L);
    // The tile buffers live on the heap: in thread-local storage they would
    // enlarge every thread's static block, small-stack threads included.
    static thread_local std::unique_ptr<ChromaTile> tileBuffers;
    // The buffers are made once per thread and kept. If the allocation fails, the pointer stays
    // empty and pixelSums handles the whole image.
    if (!tileBuffers && !nlReference())
        tileBuffers.reset(new (std::nothrow) ChromaTile);
    // Tiles also need an interior at least one pixel wide: an image narrower than the margins goes
    // pixel by pixel.
    cs.tiles = tileBuffers && !nlReference() && in.x0 < in.x1 && buildTerms(K, st.a, cs.terms);
    if (cs.tiles)
        tileBuffers->nc = interiorCandidates(L, tileBuffers->csx, tileBuffers->csy);
    [[maybe_unused]] const bool avx2 = useNativeTiles();

    float acc[3], ws[3];
    for (int y0 = job.ystart; y0 < job.yend; y0 += kTileRows) {
        const int y1 = MP_min(job.yend, y0 + kTileRows);
        // Rows of the chunk inside the interior run in tiles between their border
        // pixels.
        const int iy0 = cs.tiles ? MP_max(y0, in.y0) : y1;
        const int iy1 = cs.tiles ? MP_min(y1, in.y1) : y1;
        for (int y = y0; y < y1; ++y) {
            const bool inner = y >= iy0 && y < iy1;
            for (int x = 0; x < W; ++x) {
                // Jumps over the interior columns. With W = 100 and an interior of 3..97, the loop
                // handles x = 0, 1, 2 and then 97, 98, 99.
                if (inner && x == in.x0)
                    x = in.x1;
                // The jump may land on the row's end, past the check in the loop header.
                if (x >= W)
                    break;
                pixelSums(st, cs, x, y, K, L, acc, ws);
                finishPixel<Sharpen, Full>(st, params, x, y, acc, ws);
            }
        }
        // The chunk lies wholly in the top or bottom border and is already done.
        if (iy0 >= iy1)
            continue;
        for (int tx0 = in.x0; tx0 < in.x1; tx0 += kTileCols) {
            const int cols = MP_min(kTileCols, in.x1 - tx0);
            ChromaTile &tile = *tileBuffers;
            chromaTileSums(st, cs, K, L, tx0, iy0, iy1 - iy0, avx2, tile);
            for (int i = 0; i < iy1 - iy0; ++i) {
                int j = 0;
#if MP_NL_X86
                // finishEight knows neither layer nor geometry, so a full pass takes the loop
                // below for all columns, a plain one just for those left over.
                if (!Full && avx2)
                    for (; j + 8 <= cols; j += 8) {
                        const int o = i * kTileCols + j;
                        const float *const a[3] = {tile.acc[0] + o, tile.acc[1] + o, tile.acc[2] + o};
                        const float *const w[3] = {tile.ws[0] + o, tile.ws[1] + o, tile.ws[2] + o};
                        finishEight<Sharpen>(st, tx0 + j, iy0 + i, a, w);
                    }
#endif
                for (; j < cols; ++j) {
                    const int o = i * kTileCols + j;
                    for (int c = 0; c < 3; ++c) {
                        acc[c] = tile.acc[c][o];
                        ws[c] = tile.ws[c][o];
                    }
                    finishPixel<Sharpen, Full>(st, params, tx0 + j, iy0 + i, acc, ws);
                }
            }
        }
    }
}

// The shared body of the four tops. Whatever can fail comes first, so on a non-zero return neither
// the state's fields below nor the destination have been written here.
int runChroma(ChromaFamily family, bool sharpen, int width, int height, unsigned short *src, unsigned short *dst,
              MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    int K = 2, L = 1, quality = 0;
    if (family == ChromaFamily::U2HD) {
        // For this family the slider gives the search radius itself, and K stays 2.
        L = u2hdSearchRadius(params, 1);
        quality = L;
    } else {
        const int q = qualityIndex(params, 1);
        K = family == ChromaFamily::HD ? kHDK[q] : 2;
        // HD searches radii 1..10 and UHD 11..20 for quality 0..9. At q = 3 that is 9 x 9
        // candidates against 29 x 29; q = 9 in UHD reaches the limit of 20.
        L = family == ChromaFamily::HD ? q + 1 : q + 11;
        quality = q;
    }
    // 12 bytes per pixel: three floats.
    auto *fc = static_cast<float *>(MP_getScratchBuffer(std::int64_t(width) * height * 12));
    if (!fc)
        return -1;
    if (prepareGeometry(width, height, 4, params) != 0)
        return -1;

    MP_DenoiseState &st = MP_denoiseState;
    // The fields have to be in place before the waves below, which work from the strength, the
    // rows and the float copy's address.
    MP_setBandFrame(st, width, height, src, dst);
    st.floatCopy = fc;
    readLuminanceWeights(st, params);
    st.h = filterStrength(0.27f, params->p[0][0], params->previewscalingfactor);
    st.a = 1.0f;
    st.splineRow = 2;
    st.geometryRow = 4;
    readLayer(params, 3, &st.layerType, &st.layerOpacity);
    st.K = K;
    st.L = L;

    // Tables first, then the float copy: the worker reads both from its first pixel on, so neither
    // wave may move behind the sub-passes.
    runTableWave(params);
    runConversionWave(params, false);
    const bool full = useFullWorker(st.layerType, st.layerOpacity, params);
    MP_WorkerFunc worker;
    if (sharpen)
        worker = full ? &chromaWorker<true, true> : &chromaWorker<true, false>;
    else
        worker = full ? &chromaWorker<false, true> : &chromaWorker<false, false>;
    // Higher qualities use 1 instead of 4 as the last argument. For U2HD, quality is the search
    // radius, so the change comes at L = 5.
    runSubPasses(worker, params, 16, quality > 4 ? 1 : 4);
    return 0;
}

} // namespace mphdchroma
} // namespace

using namespace mphdchroma;

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return runChroma(ChromaFamily::HD, false, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return runChroma(ChromaFamily::UHD, false, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return runChroma(ChromaFamily::U2HD, false, width, height, src, dst, params);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    // Uses the HD radii, so at equal settings it compares the same patches as
    // MP_calcPixelDeNoiseHD and differs only in the finish.
    return runChroma(ChromaFamily::HD, true, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hdchroma()
{
    // Rows 2 and 4 repeat splineRow and geometryRow as runChroma sets them; the two places have to
    // agree.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseHD", .place = 46, .run = MP_calcPixelDeNoiseHD, .halo = MP_haloFixed(80),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseUHD", .place = 47, .run = MP_calcPixelDeNoiseUHD, .halo = MP_haloFixed(80),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseU2HD", .place = 48, .run = MP_calcPixelDeNoiseU2HD, .halo = MP_haloFixed(100),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelHDSharpen", .place = 109, .run = MP_calcPixelHDSharpen, .halo = MP_haloFixed(80),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
