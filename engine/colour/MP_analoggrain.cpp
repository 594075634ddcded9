#include "engine/colour/MP_analoggrain.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_grainframe.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpanalog {

using namespace mp_colour;

constexpr int kLayers = 7;

struct StampJob {
    int width = 0;
    int height = 0;
    unsigned short *layers = nullptr;
    const unsigned short *stamp = nullptr;
    int stampWidth = 0;
    int stampHeight = 0;
    float c = 0.0f;
    float size = 1.0f;
    unsigned seeds[8] = {};
};
StampJob g_stamps;

inline int wrap(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

constexpr unsigned kDrawMul = 214013u, kDrawAdd = 2531011u;

inline int nextDraw(unsigned &s)
{
    s = s * kDrawMul + kDrawAdd;
    return int((s >> 16) & 0x7FFF) - 16383;
}

// Whether rows lo..hi, wrapped round the image height h, meet rows b0..b1-1.
inline bool rowsMeetBand(int lo, int hi, int h, int b0, int b1)
{
    if (hi - lo + 1 >= h)
        return true;
    const int a = wrap(lo, h), e = a + (hi - lo); // a..e, e may pass h
    return (a < b1 && e >= b0) || (a < b1 + h && e >= b0 + h);
}

// One band of image rows, all seven layers. Every layer's copies are laid in
// the one order of its grid (rows of cells top to bottom, cells left to
// right), each cell drawing its three numbers from the layer's seed in turn;
// a band walks the same grid and the same draws and writes only its own
// rows, so every pixel gets the same sums in the same order whatever the
// bands. Each layer is a plane of its own: a layer's copies then touch only
// its own values, not the cache lines of all seven.
void stampTask(TaskFuncParams job)
{
    const StampJob &st = *static_cast<const StampJob *>(job.shared);
    const int b0 = job.ystart, b1 = job.yend;
    const int W = st.stampWidth, H = st.stampHeight;
    const int w = st.width, h = st.height;
    const std::size_t plane = std::size_t(w) * std::size_t(h);
    for (int k = 0; k < kLayers; ++k)
        std::memset(st.layers + k * plane + std::size_t(b0) * std::size_t(w), 0x7F, std::size_t(b1 - b0) * std::size_t(w) * 2);
    const float q = (st.c / 7.0f) * kInv65535 * 32639.0f;
    int imageCol[64];
    int stampCol[64];
    float f = st.size;
    for (int k = 0; k < kLayers; ++k) {
        f = 0.9f * f + 0.1f;
        unsigned s = st.seeds[k];
        const float dX = float(W) / (2.0f * f);
        const float dY = float(H) / (2.0f * f);
        // The draws of one row of cells, as one step of the seed.
        unsigned rowMul = 1u, rowAdd = 0u;
        for (float gx = -f; gx < float(w) + f; gx += 2.0f * f)
            for (int d = 0; d < 3; ++d) {
                rowMul *= kDrawMul;
                rowAdd = rowAdd * kDrawMul + kDrawAdd;
            }
        // A copy's rows lie within 2 x f of its cell's centre row.
        const int reach = int(2.0f * f) + 2;
        for (float gy = -f; gy < float(h) + f; gy += 2.0f * f) {
            const unsigned next = s * rowMul + rowAdd;
            const int gyi = int(std::floor(gy));
            if (!rowsMeetBand(gyi - reach, gyi + reach, h, b0, b1)) {
                s = next;
                continue;
            }
            for (float gx = -f; gx < float(w) + f; gx += 2.0f * f) {
                const int r1 = nextDraw(s), r2 = nextDraw(s), r3 = nextDraw(s);
                const float cx = float(r1) * (f / 16384.0f) + gx;
                const float cy = float(r2) * (f / 16384.0f) + gy;
                const std::int64_t a = std::int64_t(float(r3) * q);
                const int x0 = int(cx - f), x1 = int(cx + f);
                const int y0 = int(cy - f), y1 = int(cy + f);
                if (!rowsMeetBand(y0, y1, h, b0, b1))
                    continue;
                int n = 0;
                float X = float(W) / 2.0f + (cx - float(x0)) * dX;
                for (int x = x0; x <= x1 && n < 64; ++x, X -= dX, ++n) {
                    imageCol[n] = wrap(x, w);
                    stampCol[n] = MP_clamp(int(X), 0, W - 1);
                }
                float Y = float(H) / 2.0f + (cy - float(y0)) * dY;
                for (int y = y0; y <= y1; ++y, Y -= dY) {
                    const int wy = wrap(y, h);
                    if (wy < b0 || wy >= b1)
                        continue;
                    const unsigned short *srow = st.stamp + std::size_t(MP_clamp(int(Y), 0, H - 1)) * std::size_t(W);
                    unsigned short *lrow = st.layers + k * plane + std::size_t(wy) * std::size_t(w);
                    for (int i = 0; i < n; ++i) {
                        unsigned short &v = lrow[imageCol[i]];
                        // Sums that would pass either end stop there; wrapping
                        // round would turn strong grain into speckles.
                        v = (unsigned short)clamp16(int(v) + int((std::int64_t(srow[stampCol[i]]) * a) >> 14));
                    }
                }
            }
            s = next;
        }
    }
}

inline int grainAt(const GrainState &st, std::size_t at)
{
    const unsigned short *l = st.layers + at;
    const std::size_t p = st.layerPlane;
    return int(l[0]) + int(l[p]) + int(l[2 * p]) + int(l[3 * p]) + int(l[4 * p]) + int(l[5 * p]) + int(l[6 * p]) - 228473;
}

struct TintOffsets {
    static void get(const GrainState &st, std::size_t at, int g[3])
    {
        const std::int64_t L = grainAt(st, at);
        for (int c = 0; c < 3; ++c)
            g[c] = int((std::int64_t(st.tint14[c]) * L) >> 14);
    }
};

template <class Space>
struct TintValue {
    static void toSpace(const MP_float3 &o, float &h, float &s, float &v) { Space::toSpace(o, h, s, v); }
    static void get(const GrainState &st, std::size_t at, const MP_float3 &o, float H, float S, float V, MP_float3 &t)
    {
        const float L = float(grainAt(st, at));
        MP_float3 conv;
        Space::fromSpace(H, S, clampUnit(((V + 1.0f) * 0.5f * 4.0f * L) / 7.0f * (1.0f / 32767.0f) + V), conv);
        t.x = (1.0f - st.tint[0]) * o.x + st.tint[0] * conv.x;
        t.y = (1.0f - st.tint[1]) * o.y + st.tint[1] * conv.y;
        t.z = (1.0f - st.tint[2]) * o.z + st.tint[2] * conv.z;
    }
};

// Mode 0 RGB, 1 HSV, 2 HSL.
int analog(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int mode)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int slot = textureSlotNumber(params, 0, MP_GRAIN_STAMP_FIRST_SLOT, MP_GRAIN_STAMP_COUNT - 1);
    const TextureView tex = textureSlot16(slot);
    const float c = MP_minf(std::pow(MP_paramValue(params, 1, 0), 0.5f), 32767.0f);
    const float scaling = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const float f = std::pow(MP_paramValue(params, 2, 0), 1.5f) * 10.0f * scaling + 1.0f;
    const int J = int(MP_paramValue(params, 3, 0) * 1000.0f) - int(-253.0f * c);
    float tint[3];
    MP_analogGrainTint(params, tint);
    if (!tex.texels)
        return -1;

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *stamp = static_cast<unsigned short *>(MP_malloc(std::int64_t(tex.width) * tex.height * 2));
    auto *layers = static_cast<unsigned short *>(stamp ? MP_getScratchBuffer(pixels * 2 * kLayers) : nullptr);
    if (!layers || prepareGeometry(width, height, 7, params) != 0) {
        std::free(stamp);
        return -1;
    }
    grainMaskTablePass(params, 4);
    const std::size_t texels = std::size_t(tex.width) * std::size_t(tex.height);
    for (std::size_t i = 0; i < texels; ++i)
        stamp[i] = tex.texels[i * 3 + 1];

    StampJob &sj = g_stamps;
    sj = StampJob{};
    initGrainSeeds(0, kLayers, J, sj.seeds);
    sj.width = width;
    sj.height = height;
    sj.layers = layers;
    sj.stamp = stamp;
    sj.stampWidth = tex.width;
    sj.stampHeight = tex.height;
    sj.c = c;
    sj.size = f;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &sj;
    // Bands of at least 64 rows: a band walks the cells whose copies reach
    // into it, so thinner bands would walk much of the grid twice.
    const int bands = MP_clamp(height / 64, 1, 2 * MP_UI_GetThreadCount());
    MP_runBands(stampTask, job, height, bands);

    GrainState &st = g_grain;
    st = GrainState{};
    grainReadRows(st, params, width, height, 6, 7);
    st.source = src;
    st.destination = dst;
    st.layers = layers;
    st.layerPlane = std::size_t(pixels);
    for (int i = 0; i < 3; ++i) {
        st.tint[i] = tint[i];
        st.tint14[i] = int(tint[i] * 16384.0f);
    }
    if (mode == 0)
        grainMainPass(st, grainRGBWorker<TintOffsets, false>, grainRGBWorker<TintOffsets, true>);
    else if (mode == 1)
        grainMainPass(st, grainValueWorker<TintValue<HSVSpace>, false>, grainValueWorker<TintValue<HSVSpace>, true>);
    else
        grainMainPass(st, grainValueWorker<TintValue<HSLSpace>, false>, grainValueWorker<TintValue<HSLSpace>, true>);
    std::free(stamp);
    return 0;
}

// --- the program's own stamps ------------------------------------------------------------

struct Lcg {
    unsigned s;
    float next() // 0..1
    {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) * (1.0f / 16777216.0f);
    }
};

// Stamp k: six soft round grains of growing softness, six clumps of a few
// particles, six irregular grains whose edge is ruffled by a few harmonics.
// Every stamp fades to 0 at its border, so that overlapping copies join
// without seams.
void drawStamp(int k, int size, float *v)
{
    Lcg rng{unsigned(2654435761u * unsigned(k + 1))};
    const float half = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            v[y * size + x] = 0.0f;
    auto particle = [&](float px, float py, float radius, float weight, float ruffle, int lobes, float phase) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (float(x) + 0.5f - px) / radius;
                const float dy = (float(y) + 0.5f - py) / radius;
                float r2 = dx * dx + dy * dy;
                if (ruffle > 0.0f) {
                    const float angle = std::atan2(dy, dx);
                    r2 *= 1.0f + ruffle * std::sin(float(lobes) * angle + phase);
                }
                v[y * size + x] += weight * std::exp(-2.0f * r2);
            }
    };
    const int family = k / 6, member = k % 6;
    if (family == 0) {
        particle(half, half, half * (0.35f + 0.08f * float(member)), 1.0f, 0.0f, 0, 0.0f);
    } else if (family == 1) {
        const int count = 3 + member;
        for (int i = 0; i < count; ++i)
            particle(half + (rng.next() - 0.5f) * half, half + (rng.next() - 0.5f) * half,
                     half * (0.15f + 0.15f * rng.next()), 0.5f + 0.5f * rng.next(), 0.0f, 0, 0.0f);
    } else {
        particle(half, half, half * (0.4f + 0.05f * float(member)), 1.0f, 0.25f + 0.05f * float(member),
                 3 + member, rng.next() * 6.2831853f);
    }
    float peak = 0.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
            const float window = MP_maxf(0.0f, 1.0f - (dx * dx + dy * dy));
            float &t = v[y * size + x];
            t *= window * window;
            peak = MP_maxf(peak, t);
        }
    for (int i = 0; i < size * size; ++i)
        v[i] = peak > 0.0f ? v[i] / peak : 0.0f;
}

} // namespace mpanalog
} // namespace

void MP_analogGrainTint(const MP_Params *params, float tint[3])
{
    const float r = MP_paramValue(params, 5, 2), g = MP_paramValue(params, 5, 3), b = MP_paramValue(params, 5, 4);
    const float m = MP_maxf(MP_maxf(r, g), b);
    if (!(m > 0.0f)) {
        tint[0] = tint[1] = tint[2] = 1.0f;
        return;
    }
    tint[0] = r / m;
    tint[1] = g / m;
    tint[2] = b / m;
}

int MP_calcPixelAnalogGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 0);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 1);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 2);
}

int MP_installGrainStamps()
{
    int placed = 0;
    float values[64 * 64];
    for (int k = 0; k < MP_GRAIN_STAMP_COUNT; ++k) {
        const int size = 24 + 8 * ((k * 5) % 6); // 24 .. 64 texels
        mpanalog::drawStamp(k, size, values);
        const int slot = MP_GRAIN_STAMP_FIRST_SLOT + k;
        if (MP_UI_AllocTextureSlot(slot, size, size, 6, 0) != 0)
            continue;
        auto *texels = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        for (int i = 0; i < size * size; ++i) {
            const unsigned short g = (unsigned short)(int(values[i] * 65535.0f));
            texels[3 * i] = texels[3 * i + 1] = texels[3 * i + 2] = g;
        }
        ++placed;
    }
    return placed;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/MP_operatordescriptor.h"

MP_OperatorList MP_operators_analoggrain()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAnalogGrain", .place = 122, .run = MP_calcPixelAnalogGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelAnalogHSVGrain", .place = 123, .run = MP_calcPixelAnalogHSVGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelAnalogHSLGrain", .place = 124, .run = MP_calcPixelAnalogHSLGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
    };
    return kOperators;
}
