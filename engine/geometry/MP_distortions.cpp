// Dissolve, glass and wave distortions.
#include "engine/geometry/MP_geometry.h"
#include "engine/shared/MP_effectblend.h"
#include "engine/frames/MP_geometryframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpdistort {

using namespace mp_geometry;

// Implements three distortions of 16-bit RGB images: a random scattering of pixels, a refraction
// through a texture, and an animated wave. Dissolve keeps its own state and alternates between two
// buffers over several passes, running 16 seeded bands per pass and waiting for them before the
// next one. The other two fill the shared s_state after begin and then pass a row worker to
// runRows, the wave after building its lookup tables. With AVX2 the wave has a second worker that
// handles eight pixels at a time and must give the same codes as the scalar code. State, seeds and
// tables live at file level, so the operators rely on calls not overlapping.
GeoState s_state;

// --- Dissolve -------------------------------------------------------------------------

constexpr int kDissolveBands = 16;
// One start value per band, written by dissolve before the bands of a pass start. The worker
// advances a local copy, so the bands never write here.
unsigned int s_bandSeeds[kDissolveBands];

// in and out have to be different buffers: the worker reads up to three rows and columns away,
// also across band borders, while other bands are writing.
struct DissolveState {
    int width = 0;
    int height = 0;
    int mix = 0; // 0..64: share of the pixel itself, in 256ths
    const unsigned short *in = nullptr;
    unsigned short *out = nullptr;
};

DissolveState s_dissolve;

// Replaces each pixel by a randomly chosen one at most 3 away per axis. The random sequence
// depends on the band's seed and the pixels before it in the band, not on which thread runs it or
// when.
void dissolveWorker(TaskFuncParams job)
{
    // Eight entries let three random bits serve as the index. Zero appears twice, so an axis stays
    // put in 2 of 8 cases and a pixel keeps its own place about once in 16.
    static const int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const DissolveState &st = *static_cast<const DissolveState *>(job.shared);
    unsigned int s = s_bandSeeds[job.index];
    const int c = st.mix;
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            // A linear congruential step that relies on unsigned wrap-around. The index comes from
            // bits 16 to 18 because the low bits of such a generator repeat after short periods.
            s = s * 214013u + 2531011u;
            const int xx = MP_min(MP_max(x + kOffsets[(s >> 16) & 7], 0), st.width - 1);
            s = s * 214013u + 2531011u;
            const int yy = MP_min(MP_max(y + kOffsets[(s >> 16) & 7], 0), st.height - 1);
            const unsigned short *p = st.in + (std::size_t(yy) * w + std::size_t(xx)) * 3;
            const unsigned short *self = st.in + (std::size_t(y) * w + std::size_t(x)) * 3;
            unsigned short *o = st.out + (std::size_t(y) * w + std::size_t(x)) * 3;
            // The weights add up to 256, so the sum stays below 2^24 and fits an int. With c = 64,
            // p = 1000 and self = 2000 the result is (192000 + 128000) >> 8 = 1250.
            for (int k = 0; k < 3; ++k)
                o[k] = c == 0 ? p[k] : (unsigned short)((int(p[k]) * (256 - c) + int(self[k]) * c) >> 8);
        }
}

// Joins two 15-bit draws, so bits 15 and 31 stay clear. The draws are separate declarators because
// that fixes their order; inside one expression the order would be open and the seed could differ.
unsigned int drawSeed()
{
    const unsigned int r1 = unsigned(MP_getRandom()), r2 = unsigned(MP_getRandom());
    return ((r1 & 0x7FFFu) << 16) | (r2 & 0x7FFFu);
}

// The 16 bands of a Dissolve pass; band j carries j as its index.
void runDissolveBands(DissolveState &st)
{
    int start = 0;
    for (int j = 0; j < kDissolveBands; ++j) {
        // The last band ends exactly at the height, as 16 * 0.0625 is 1. For height 10, band 0
        // ends at int(0.625) = 0 and is skipped; start stays where it is, so the next band picks
        // up those rows.
        const int end = MP_min(int(float(j + 1) * float(st.height) * 0.0625f), st.height);
        if (end <= start)
            continue;
        TaskFuncParams job{};
        job.ystart = start;
        job.yend = end;
        job.index = j;
        job.count = kDissolveBands;
        job.shared = &st;
        runWorkerTask(&dissolveWorker, &job);
        start = end;
    }
    // The caller swaps buffers and rewrites the seeds after this returns, so no band may still be
    // running.
    waitWorkerTasks();
}

int dissolve(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // At preview scale 1, positions 0..1 give 1 to 50 passes. The reach of a pass is fixed in
    // pixels, so a preview at half scale gets fewer: position 0.5 gives 25 passes at full size and
    // int(13.25) = 13 at scale 0.5.
    const int passes = int(pos(params, 0) * 49.0f * previewScale(params) + 1.0f);
    const int draws = int(pos(params, 1) * 100.0f);
    const float m = pos(params, 2) * 0.25f;
    // Six bytes per pixel, multiplied in 64 bits so that a large picture does not overflow an int.
    const std::int64_t bytes = std::int64_t(width) * height * 6;
    auto *A = static_cast<unsigned short *>(MP_malloc(bytes));
    auto *B = static_cast<unsigned short *>(MP_malloc(bytes));
    // Either allocation may have failed alone; freeing a null pointer does nothing, so both can be
    // released without telling the cases apart.
    if (!A || !B) {
        std::free(A);
        std::free(B);
        return -1;
    }
    // Every frame of a clip starts from its own seed; frame time 0 keeps the
    // start value.
    MP_setRandomSeed(305419896u);
    const float frames = MP_UI_GetFrameRate() * MP_UI_GetFrameTime();
    // A NaN or negative product fails the comparison and gives 0 steps. The cap bounds the loop
    // below and keeps the conversion to int in range.
    const int steps = frames > 0.0f ? int(MP_minf(frames, 1.0e7f)) : 0;
    // Frame n is reached by reseeding n times from the fixed start, so its pattern does not depend
    // on which frames were rendered before. At 25 frames per second, time 2 gives 50 steps.
    for (int i = 0; i < steps; ++i)
        MP_setRandomSeed(drawSeed());

    DissolveState &st = s_dissolve;
    st.width = width;
    st.height = height;
    st.mix = int(m * 256.0f);
    for (int i = 0; i < passes; ++i) {
        for (int j = 0; j < kDissolveBands; ++j) {
            // A band starts from its own start value; every draw moves it on.
            const unsigned int start = drawSeed();
            MP_setRandomSeedAt(j, start);
            s_bandSeeds[j] = start;
            // With no draws the band keeps its start value; otherwise the last pair of draws
            // becomes the seed. This runs before the bands start, so the order of the draws does
            // not depend on threading.
            for (int k = 0; k < draws; ++k) {
                const unsigned int hi = unsigned(MP_getRandomAt(j)) & 0x7FFFu;
                const unsigned int lo = unsigned(MP_getRandomAt(j)) & 0x7FFFu;
                s_bandSeeds[j] = (hi << 16) | lo;
            }
        }
        // Pass 0 goes from src to B, pass 1 from B to A, pass 2 from A to B. The source is never
        // written, because the blend below still needs it.
        st.in = i == 0 ? src : (i % 2 == 1 ? B : A);
        st.out = i % 2 == 1 ? A : B;
        runDissolveBands(st);
        MP_reportOperatorProgress(float(i + 1) * 0.9f / float(passes));
    }
    // Matches the alternation above: with 3 passes the last one has i = 2 and wrote B.
    unsigned short *result = passes % 2 == 1 ? B : A;
    MP_prepareGeometrySets(width, height, 4, params);
    // Row 3 holds the layer method and the opacity in percent. Method 0 at full opacity with no
    // geometry leaves nothing to blend, so a copy is enough.
    const int method = int(MP_paramValue(params, 3, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f;
    if (method > 0 || opacity < 1.0f || params->geometry_needed != 0)
        MP_blendEffectLayerWorker(width, height, src, result, dst, method, opacity, params);
    else
        MP_MT_CopyRGB48(result, dst, width, height);
    MP_reportOperatorProgress(1.0f);
    std::free(A);
    std::free(B);
    return 0;
}

// --- GlasStruct -------------------------------------------------------------------------

// a, b = light direction; c = structure scale S; d = refraction k; the
// texture in third with texWidth x texHeight.
struct GlasStruct {
    static void prepare(GeoState &) {}
    // Treats the texture's x and z channels as a surface slope, which both bends the read position
    // and sets the lighting.
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        const float W = float(st.width), H = float(st.height);
        // Converts picture pixels to texture pixels: at c = 1 the texture spans the picture once,
        // at c = 2 twice. The picture's centre falls on texture position 0, so the left and upper
        // halves use negative coordinates and need the wrapping sampler.
        const float kx = st.c * float(st.texWidth) / W, ky = st.c * float(st.texHeight) / H;
        const float tx = float(x) * kx - W * 0.5f * kx, ty = float(y) * ky - H * 0.5f * ky;
        const MP_float3 t = MP_sampleTexel16WrapFloat(tx, ty, st.texWidth, st.texHeight, st.third);
        // A channel value of 0.5 means no slope; the full range 0..1 becomes 2..-2.
        const float nx = 2.0f - 4.0f * t.x, ny = 2.0f - 4.0f * t.z;
        // Dot product of the normal (nx, ny, 1) and the light (a, b, 1). Divided by both lengths
        // it is the cosine between them; a surface facing away keeps 0. The root is at least 1, so
        // the division cannot fail.
        const float num = nx * st.a + ny * st.b + 1.0f;
        float light = 0.0f;
        if (num > 0.0f)
            light = num / std::sqrt((nx * nx + ny * ny + 1.0f) * (st.a * st.a + st.b * st.b + 1.0f));
        const float k = st.d;
        // The offset reaches at most 2.5 percent of the size per axis: for W = 4000, k = 1 and t.x
        // = 1 it is 100 pixels.
        const MP_float3 c = MP_sampleTexel16ClipFloat(float(x) + W * 0.05f * k * (t.x - 0.5f),
                                                      float(y) + H * 0.05f * k * (t.z - 0.5f), st.width, st.height,
                                                      st.source);
        // At k = 0 the gain is 1 and the offset is 0, so the picture passes unchanged. At k = 1 it
        // runs from 0.5 in shadow to 1.5 in full light, which is why plain needs the limiting done
        // by store16.
        const float gain = k * k * (light - 0.5f) + 1.0f;
        return MP_float3{c.x * gain, c.y * gain, c.z * gain};
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        const MP_float3 e = effect(st, x, y);
        out[0] = store16(e.x);
        out[1] = store16(e.y);
        out[2] = store16(e.z);
    }
};

int glasStruct(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    GeoState &st = s_state;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // The glass needs the 16-bit texture of slot 2.
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(2);
    const int tw = MP_UI_GetTextureSlotWidth(2), th = MP_UI_GetTextureSlotHeight(2);
    // Six bytes per pixel means three 16-bit channels, which the cast further down depends on. The
    // check comes before begin, so a missing texture ends the call before the state is set up.
    if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureSlotChannels(2) != 6)
        return -1;
    if (const int rc = begin(st, width, height, src, dst, params, 3, 4))
        return rc;
    st.a = pos(params, 2, 0) - 0.5f;
    st.b = pos(params, 2, 1) - 0.5f;
    st.c = pos(params, 0) * 2.5f + 0.1f;
    st.d = pos(params, 1);
    // The state borrows the slot's buffer and does not free it; the buffer has to stay valid while
    // the rows are worked on.
    st.third = reinterpret_cast<const unsigned short *>(texture);
    st.texWidth = tw;
    st.texHeight = th;
    runRows(needsLayer(st) ? &layerWorker<GlasStruct> : &plainWorker<GlasStruct>, st, dst, 4);
    return 0;
}

// --- WaveDistort ------------------------------------------------------------------------

float s_waveCurve[65536];
// One full turn in 65536 entries, where the last entry is 2 pi again and so nearly equals entry 0.
float s_waveSine[65536];
float s_waveCosine[65536];

// Fills one section of the three tables; the clamp keeps any requested range inside them. It reads
// the curve points through st.params, so begin has to run before the tables are filled.
void waveTableWorker(TaskFuncParams job)
{
    const GeoState &st = *static_cast<const GeoState *>(job.shared);
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    float xs[6], ys[6];
    for (int k = 0; k < 6; ++k) {
        // Row 5 stores the six curve points as alternating x and y: point 0 uses entries 0 and 1,
        // point 1 entries 2 and 3.
        xs[k] = pos(st.params, 5, 2 * k);
        ys[k] = pos(st.params, 5, 2 * k + 1);
    }
    MP_fillSplineTable(first, end, s_waveCurve, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3],
                       ys[4], ys[5]);
    for (int i = first; i < end; ++i) {
        s_waveSine[i] = std::sin(float(i) * (1.0f / 65535.0f) * 3.1415927f * 2.0f);
        s_waveCosine[i] = std::cos(float(i) * (1.0f / 65535.0f) * 3.1415927f * 2.0f);
    }
}

// Turns the angle n * F in radians into a table place. An angle of pi gives int(32767.5) = 32767,
// and the mask folds further turns and negative values back, so -1 becomes 65535.
inline int waveIndex(float n, float F)
{
    const float v = n * (F / 6.2831855f) * 65535.0f;
    // Written as a negated test so that NaN also lands here; converting NaN or an oversized float
    // to int is undefined.
    if (!(v > -2.0e9f && v < 2.0e9f))
        return 0;
    return int(v) & 0xFFFF;
}
inline float Sn(float F, float n) { return s_waveSine[waveIndex(n, F)]; }
inline float Cs(float F, float n) { return s_waveCosine[waveIndex(n, F)]; }

// a, b = frequencies fx / W, fy / H; c, d = amplitudes ax, ay; e = 1 / zoom;
// f = anim_count; g, h, cx = luminance weights r, g, b.
struct WaveDistort {
    static void prepare(GeoState &) {}
    // Applies one wave to find a colour, then uses its brightness to drive a second wave that sets
    // the highlight. Returns false and leaves out untouched when the first wave reads outside the
    // picture; effect relies on this and starts from black.
    static bool colour(const GeoState &st, int x, int y, MP_float3 &out)
    {
        const float W = float(st.width), H = float(st.height);
        const float fx = float(x), fy = float(y), a = st.f, s = st.e;
        // The displaced position is brought to 0..1 and scaled around 0.5, so the zoom keeps the
        // centre fixed. Without a wave, x = 250 at W = 1000 and s = 0.5 reads 375.
        const float sx = (((W * st.c * Sn(st.a, fy + fx + 5.0f * a) + fx) / W - 0.5f) * s + 0.5f) * W;
        if (!(sx >= 0.0f && sx < W))
            return false;
        const float sy = (((H * st.d * Cs(st.b, fy - fx - 6.7f * a) + fy) / H - 0.5f) * s + 0.5f) * H;
        if (!(sy >= 0.0f && sy < H))
            return false;
        const MP_float3 c = MP_sampleTexel16ClipFloat(sx, sy, st.width, st.height, st.source);
        const float Y = c.y * st.h + c.x * st.g + c.z * st.cx;
        // Brightness displaces the second wave's origin by up to a tenth of the picture for Y = 1:
        // at H = 1000 a white pixel moves 100 rows up, and O moves right in the same way.
        const float N = fy - Y * H * 0.1f;
        const float O = Y * W * 0.1f + fx;
        const float P2 = (((H * st.d * Cs(3.0f * st.b, N - O - 2.5f * a) * 1.5f + N) / H - 0.5f) * s + 0.5f) * H;
        const float N2 = (((W * st.c * Sn(3.0f * st.a, N + O + 2.1f * a) * 1.5f + O) / W - 0.5f) * s + 0.5f) * W;
        // Guards the table index: NaN becomes 0 and other values are limited to 0..65535.
        const float Yc = Y == Y ? MP_clampf(Y * 65535.0f, 0.0f, 65535.0f) : 0.0f;
        const float w = s_waveCurve[int(Yc)];
        const float Q = Cs(2.1f * st.b, P2 - N2 + 1.9f * a) + Sn(1.7f * st.a, P2 + N2 - 1.3f * a);
        // Q lies within -2..2, so this is 0..1. The fourth power narrows the bright lines around Q
        // = 0, where the final V is 1.501; at |Q| = 2 it is 1.001.
        float V = 1.0f - std::fabs(Q) * 0.5f;
        V = V * V * V * V * 0.5f + 0.001f + 1.0f;
        // The curve value w fades the highlight in: at w = 0 the colour is unchanged, at w = 1 a
        // channel of 0.6 with V = 1.501 becomes about 0.9.
        out.x = MP_minf(1.0f, V * c.x * w + (1.0f - w) * c.x);
        out.y = MP_minf(1.0f, V * c.y * w + (1.0f - w) * c.y);
        out.z = MP_minf(1.0f, V * c.z * w + (1.0f - w) * c.z);
        return true;
    }
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        MP_float3 c{0.0f, 0.0f, 0.0f};
        colour(st, x, y, c);
        return c;
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        const MP_float3 e = effect(st, x, y);
        out[0] = store16(e.x);
        out[1] = store16(e.y);
        out[2] = store16(e.z);
    }
};

#if MP_HAVE_AVX2_TARGET
// Eight pixels of a row at once, each lane repeating WaveDistort::colour and
// store16 operation by operation (the table places, the divisions, the
// bilinear read of the clamped quad and the curve); only the final stores
// and the quad's integer interpolation run lane by lane.
namespace wavelanes {

MP_TARGET_AVX2 inline __m256i index8(__m256 n, float F)
{
    const __m256 v = _mm256_mul_ps(_mm256_mul_ps(n, _mm256_set1_ps(F / 6.2831855f)), _mm256_set1_ps(65535.0f));
    // Ordered comparisons are false for NaN, so the mask forces such lanes and oversized ones to
    // entry 0, as the early return in waveIndex does. The gathers thus stay inside the tables.
    const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(v, _mm256_set1_ps(-2.0e9f), _CMP_GT_OQ),
                                    _mm256_cmp_ps(v, _mm256_set1_ps(2.0e9f), _CMP_LT_OQ));
    return _mm256_and_si256(_mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_set1_epi32(0xFFFF)),
                            _mm256_castps_si256(ok));
}
MP_TARGET_AVX2 inline __m256 sine8(float F, __m256 n) { return _mm256_i32gather_ps(s_waveSine, index8(n, F), 4); }
MP_TARGET_AVX2 inline __m256 cosine8(float F, __m256 n)
{
    return _mm256_i32gather_ps(s_waveCosine, index8(n, F), 4);
}

// (((size * k * t * g + v) / size - 0.5) * s + 0.5) * size, in that order;
// sizeK is size * k. Without a gain the product is not multiplied again.
template <bool Gain>
MP_TARGET_AVX2 inline __m256 zoomed(__m256 sizeK, __m256 t, __m256 g, __m256 v, __m256 size, __m256 s)
{
    const __m256 half = _mm256_set1_ps(0.5f);
    __m256 m = _mm256_mul_ps(sizeK, t);
    // The gain is applied last, as in the scalar expression; folding it into sizeK would change
    // the rounding.
    if (Gain)
        m = _mm256_mul_ps(m, g);
    return _mm256_mul_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_div_ps(_mm256_add_ps(m, v), size), half), s), half), size);
}

// clampAxis of the bilinear read: first index, second index, fraction.
MP_TARGET_AVX2 inline void axis8(__m256 x, int size, __m256i &i0, __m256i &i1, __m256i &f)
{
    // Negative values and NaN fail the comparison and become 0, so even lanes outside the picture
    // get a valid index.
    x = _mm256_blendv_ps(_mm256_setzero_ps(), x, _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GE_OQ));
    const __m256 last = _mm256_set1_ps(float(size - 1));
    x = _mm256_blendv_ps(x, last, _mm256_cmp_ps(x, last, _CMP_GT_OQ));
    i0 = _mm256_cvttps_epi32(x);
    // In the last column or row the second index equals the first, which keeps the read inside the
    // picture.
    i1 = _mm256_min_epi32(_mm256_add_epi32(i0, _mm256_set1_epi32(1)), _mm256_set1_epi32(size - 1));
    // The fraction in steps of 1/16384: x = 10.25 gives index 10 and fraction 4096.
    f = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(x, _mm256_cvtepi32_ps(i0)), _mm256_set1_ps(16384.0f)));
}

// MP_minf(1, v) and store16 of it.
MP_TARGET_AVX2 inline __m256i code8(__m256 v)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    v = _mm256_blendv_ps(v, one, _mm256_cmp_ps(one, v, _CMP_LE_OQ));
    __m256i r = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    r = _mm256_blendv_epi8(r, _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(v, one, _CMP_GE_OQ)));
    // Clears lanes that are negative or NaN, whatever the conversion above produced for them.
    return _mm256_and_si256(r, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The sample place (row * width + col) * 3 of eight lanes.
MP_TARGET_AVX2 inline __m256i place8(__m256i row, __m256i col, __m256i width)
{
    // Computed in 32 bits; waveDistort picks this path only when width * height * 3 fits an int.
    const __m256i p = _mm256_add_epi32(_mm256_mullo_epi32(row, width), col);
    return _mm256_add_epi32(p, _mm256_add_epi32(p, p));
}

// One channel's code: V * c * w + (1 - w) * c, held below 1; 0 where the
// wave reads outside the picture.
MP_TARGET_AVX2 inline __m256i channel8(__m256 c, __m256 V, __m256 w, __m256 keep, __m256 valid)
{
    const __m256i code = code8(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(V, c), w), _mm256_mul_ps(keep, c)));
    return _mm256_and_si256(code, _mm256_castps_si256(valid));
}

// Writes 24 values, eight RGB pixels starting at x, so the caller must make sure that x + 8 does
// not pass the width.
MP_TARGET_AVX2 void eight(const GeoState &st, int x, int y, unsigned short *out)
{
    const int w = st.width, h = st.height;
    const float a = st.f;
    const __m256 W = _mm256_set1_ps(float(w)), H = _mm256_set1_ps(float(h)), s = _mm256_set1_ps(st.e);
    const __m256 one = _mm256_set1_ps(1.0f), unit = one, zero = _mm256_setzero_ps();
    const __m256 Wc = _mm256_set1_ps(float(w) * st.c), Hd = _mm256_set1_ps(float(h) * st.d);
    const __m256 fx = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    const __m256 fy = _mm256_set1_ps(float(y));
    const __m256 sx = zoomed<false>(Wc, sine8(st.a, _mm256_add_ps(_mm256_add_ps(fy, fx), _mm256_set1_ps(5.0f * a))), unit, fx, W, s);
    const __m256 sy =
        zoomed<false>(Hd, cosine8(st.b, _mm256_sub_ps(_mm256_sub_ps(fy, fx), _mm256_set1_ps(6.7f * a))), unit, fy, H, s);
    const __m256 valid = _mm256_and_ps(
        _mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, W, _CMP_LT_OQ)),
        _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, H, _CMP_LT_OQ)));
    const int validLanes = _mm256_movemask_ps(valid);
    // Lanes outside the picture are otherwise carried along: axis8 clamps their coordinates so the
    // reads stay valid, and channel8 blanks them at the end. This shortcut skips the work when no
    // lane counts.
    if (validLanes == 0) {
        std::fill(out, out + 24, (unsigned short)0);
        return;
    }
    __m256i x0, x1, fxq, y0, y1, fyq;
    axis8(sx, w, x0, x1, fxq);
    axis8(sy, h, y0, y1, fyq);
    const __m256i width = _mm256_set1_epi32(w);
    // Rows 0 to 3 hold the sample places of the quad's corners, rows 4 and 5 the horizontal and
    // vertical fractions.
    alignas(32) std::int32_t q[6][8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[0]), place8(y0, x0, width));
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[1]), place8(y0, x1, width));
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[2]), place8(y1, x0, width));
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[3]), place8(y1, x1, width));
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[4]), fxq);
    _mm256_store_si256(reinterpret_cast<__m256i *>(q[5]), fyq);
    alignas(32) std::int32_t rgb[3][8];
    const unsigned short *src = st.source;
    for (int l = 0; l < 8; ++l)
        for (int ch = 0; ch < 3; ++ch) {
            const int fyl = q[5][l], fxl = q[4][l];
            // Interpolates vertically first, then horizontally, and truncates after both steps;
            // another order could change the last bit. The largest sum, 65535 * 16384, still fits
            // 32 bits.
            const int c0 = (src[q[0][l] + ch] * (16384 - fyl) + src[q[2][l] + ch] * fyl) >> 14;
            const int c1 = (src[q[1][l] + ch] * (16384 - fyl) + src[q[3][l] + ch] * fyl) >> 14;
            rgb[ch][l] = (c0 * (16384 - fxl) + c1 * fxl) >> 14;
        }
    const __m256 inv = _mm256_set1_ps(MP_INV65535);
    const __m256 cr = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i *>(rgb[0]))), inv);
    const __m256 cg = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i *>(rgb[1]))), inv);
    const __m256 cb = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i *>(rgb[2]))), inv);
    // Adds green, red, then blue like the scalar code, since float addition gives different
    // rounding in another order.
    const __m256 Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(cg, _mm256_set1_ps(st.h)), _mm256_mul_ps(cr, _mm256_set1_ps(st.g))),
                                   _mm256_mul_ps(cb, _mm256_set1_ps(st.cx)));
    const __m256 tenth = _mm256_set1_ps(0.1f), oneHalf = _mm256_set1_ps(1.5f);
    const __m256 N = _mm256_sub_ps(fy, _mm256_mul_ps(_mm256_mul_ps(Y, H), tenth));
    const __m256 O = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(Y, W), tenth), fx);
    const __m256 P2 = zoomed<true>(Hd, cosine8(3.0f * st.b, _mm256_sub_ps(_mm256_sub_ps(N, O), _mm256_set1_ps(2.5f * a))),
                             oneHalf, N, H, s);
    const __m256 N2 = zoomed<true>(Wc, sine8(3.0f * st.a, _mm256_add_ps(_mm256_add_ps(N, O), _mm256_set1_ps(2.1f * a))),
                             oneHalf, O, W, s);
    __m256 Yc = _mm256_mul_ps(Y, _mm256_set1_ps(65535.0f));
    const __m256 top = _mm256_set1_ps(65535.0f);
    Yc = _mm256_blendv_ps(Yc, top, _mm256_cmp_ps(Yc, top, _CMP_GT_OQ));
    Yc = _mm256_blendv_ps(Yc, zero, _mm256_cmp_ps(Yc, zero, _CMP_LT_OQ));
    Yc = _mm256_and_ps(Yc, _mm256_cmp_ps(Y, Y, _CMP_EQ_OQ));
    const __m256 wt = _mm256_i32gather_ps(s_waveCurve, _mm256_cvttps_epi32(Yc), 4);
    const __m256 Q = _mm256_add_ps(cosine8(2.1f * st.b, _mm256_add_ps(_mm256_sub_ps(P2, N2), _mm256_set1_ps(1.9f * a))),
                                   sine8(1.7f * st.a, _mm256_sub_ps(_mm256_add_ps(P2, N2), _mm256_set1_ps(1.3f * a))));
    // Clearing the sign bit with -0.0 gives the absolute value of Q.
    __m256 V = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), Q), _mm256_set1_ps(0.5f)));
    V = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(V, V), V), V), _mm256_set1_ps(0.5f)),
                      _mm256_set1_ps(0.001f)),
        one);
    const __m256 keep = _mm256_sub_ps(one, wt);
    alignas(32) std::int32_t codes[3][8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(codes[0]), channel8(cr, V, wt, keep, valid));
    _mm256_store_si256(reinterpret_cast<__m256i *>(codes[1]), channel8(cg, V, wt, keep, valid));
    _mm256_store_si256(reinterpret_cast<__m256i *>(codes[2]), channel8(cb, V, wt, keep, valid));
    for (int l = 0; l < 8; ++l)
        for (int ch = 0; ch < 3; ++ch)
            out[3 * l + ch] = (unsigned short)codes[ch][l];
}

MP_TARGET_AVX2 void rows(TaskFuncParams job)
{
    const GeoState &st = *static_cast<const GeoState *>(job.shared);
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *row = st.work + std::size_t(y) * std::size_t(w) * 3;
        int x = 0;
        // Takes whole blocks, then finishes with the scalar code: width 21 gives blocks at 0 and 8
        // and single pixels 16 to 20.
        for (; x + 8 <= w; x += 8)
            eight(st, x, y, row + std::size_t(x) * 3);
        for (; x < w; ++x)
            WaveDistort::plain(st, x, y, row + std::size_t(x) * 3);
    }
}

} // namespace wavelanes
#endif

// Replaces NaN, infinities and huge values by 0, so a bad time or weight cannot spread through the
// wave formulas.
inline float finite(float v) { return v == v && v > -1.0e30f && v < 1.0e30f ? v : 0.0f; }

int waveDistort(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    GeoState &st = s_state;
    if (const int rc = begin(st, width, height, src, dst, params, 6, 7))
        return rc;
    const float t = finite(MP_UI_GetFrameTime());
    const float pi = 3.1415927f;
    // Four different rates keep the drifts of the two frequencies and two amplitudes from moving
    // in step.
    const float r1 = std::sin(t * 0.29f * pi), r2 = std::cos(t * 0.23f * pi);
    const float r3 = std::sin(t * 0.37f * pi), r4 = std::cos(t * 0.43f * pi);
    fillTable(&waveTableWorker, &st);
    const float W = float(width), H = float(height);
    st.e = 1.0f / (pos(params, 4) + 1.0f);
    // At position 1 this is 6 pi / W, three full waves across the width whatever the resolution,
    // plus a drift of at most 0.27 radians. The amplitudes below are fractions of the picture size
    // for the same reason.
    st.a = (pos(params, 0) * 3.0f * 2.0f * pi + r1 * 0.09f * 3.0f) / W;
    st.b = (pos(params, 1) * 3.0f * 2.0f * pi + r2 * 0.09f * 3.0f) / H;
    st.c = pos(params, 2) * 0.1f + r3 * 0.09f * 0.1f;
    st.d = pos(params, 3) * 0.1f + r4 * 0.09f * 0.1f;
    st.f = finite(params->anim_count);
    st.g = finite(params->lumr);
    st.h = finite(params->lumg);
    st.cx = finite(params->lumb);
    // The scalar worker is the default. The AVX2 rows replace it only when no layer is needed,
    // because they write the bare effect without blending.
    MP_WorkerFunc worker = needsLayer(st) ? &layerWorker<WaveDistort> : &plainWorker<WaveDistort>;
#if MP_HAVE_AVX2_TARGET
    // The lanes keep quad places in an int.
    if (!needsLayer(st) && MP_useAvx2() &&
        std::int64_t(width) * std::int64_t(height) * 3 < std::int64_t(INT32_MAX))
        worker = &wavelanes::rows;
#endif
    runRows(worker, st, dst, 4);
    return 0;
}

} // namespace mpdistort
} // namespace

int MP_calcPixelDissolve(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    return mpdistort::dissolve(width, height, src, dst, params);
}

int MP_calcPixelGlasStruct(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return mpdistort::glasStruct(width, height, src, dst, params);
}

int MP_calcPixelWaveDistort(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpdistort::waveDistort(width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_distortions()
{
    // geometryRow repeats the row that dissolve passes to MP_prepareGeometrySets and the others
    // pass last to begin, and splineRow 5 is the row waveTableWorker reads. A change to a
    // parameter layout has to be made in both places.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDissolve", .place = 203, .run = MP_calcPixelDissolve, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelWaveDistort", .place = 218, .run = MP_calcPixelWaveDistort, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .splineRow = 5, .geometryRow = 7},
        {.name = "MP_calcPixelGlasStruct", .place = 227, .run = MP_calcPixelGlasStruct, .halo = MP_haloFixed(0),
         .geometryRow = 4},
    };
    return kOperators;
}
