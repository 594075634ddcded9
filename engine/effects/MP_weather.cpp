// Weather: slanted rain streaks and snowflakes in ten depth layers from a
// texture atlas. Both draw straight into the picture (source and destination
// are one buffer) and lay the drawn picture over a copy of the source when a
// blend is needed. Random placement happens on the calling thread; drawing
// tasks never write the same pixels at the same time.
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"

#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

// Input of the drawing tasks for one call. The arrays are borrowed: the operator that allocated
// them frees them before it returns, and the atlas stays with the texture slot.
struct WeatherState : MP_EffectState {
    // rain
    const float *dropX = nullptr, *dropQ = nullptr, *dropL = nullptr;
    // Per drop 0 to 3, 10, 11 or -1, as rainGroup returns it.
    const int *dropGroup = nullptr;
    int drops = 0;
    // Columns a streak moves sideways per row; slider values 0 to 1 give -1 to 1.
    float shift = 0.0f; // c
    // snow
    const int *flakes = nullptr; // 12 ints each
    int flakeCount = 0;
    const unsigned short *atlas = nullptr;
    int atlasWidth = 0;
};
// Both operators fill this one object, so their calls must not overlap.
WeatherState g_weather;

// Strength along a streak for u from 0 to 1: it climbs to 1 at u = 0.8 and drops back to 0 at the
// end, so u = 0.4 and u = 0.9 both give 0.5.
inline float rainProfile(float u) { return u < 0.8f ? u * 1.25f : 1.0f - (u - 0.8f) * 5.0f; }

// Moves a pixel towards the grey 52428 by alpha / 16384. With alpha within 0 to 16384 the sum fits
// an int and the result 16 bits: black at alpha 8192 becomes 26214, while values above 52428 get
// darker.
inline void rainMix(unsigned short *p, int alpha)
{
    for (int c = 0; c < 3; ++c)
        p[c] = (unsigned short)((alpha * 52428 + int(p[c]) * (16384 - alpha)) >> 14);
}

void drawDrop(const WeatherState &st, int v)
{
    const int W = st.width, H = st.height;
    const float x = st.dropX[v], L = st.dropL[v];
    // Start rows follow the drop number, which spreads the drops evenly over the height: with H =
    // 1000 and 4000 drops, drop 10 starts at row 2. The 64-bit product keeps v * H from
    // overflowing.
    const int r0 = int(std::int64_t(v) * H / st.drops);
    const int t = int(L);
    const float g = st.dropQ[v] * 16384.0f;
    unsigned short *img = st.destination;
    // A streak that moves at most one column per row stays inside the picture under this test,
    // right neighbour included, so its loop needs no wrapping.
    if (r0 + t < H && t < int(x) && int(x) + t + 1 < W) {
        for (int i = 0; i < t; ++i) {
            const float xi = x + float(i) * st.shift;
            const int c = int(xi);
            // F is the left column's share: xi = 10.25 puts 0.75 of the strength on column 10 and
            // 0.25 on column 11.
            const float F = 1.0f - (xi - float(c));
            const float f = rainProfile(float(i) / L);
            unsigned short *p = img + (std::size_t(r0 + i) * std::size_t(W) + std::size_t(c)) * 3;
            rainMix(p, MP_clamp(int(F * f * g), 0, 16384));
            rainMix(p + 3, MP_clamp(int(f * g * (1.0f - F)), 0, 16384));
        }
        return;
    }
    // Near a border the streak re-enters on the opposite side, in columns as well as rows.
    int row = r0;
    for (int i = 0; i < t; ++i) {
        float xi = x + float(i) * st.shift;
        if (xi < 0.0f)
            xi += float(W);
        else if (xi >= float(W))
            xi -= float(W);
        // Adding W can round up to W itself: with W = 1920, xi = -0.00001 becomes 1920.0, and the
        // clamp brings the column back to 1919.
        const int c = MP_clamp(int(xi), 0, W - 1);
        const int right = c + 1 < W ? c + 1 : 0;
        const float F = 1.0f - (xi - float(int(xi)));
        const float f = rainProfile(float(i) / L);
        unsigned short *line = img + std::size_t(row) * std::size_t(W) * 3;
        rainMix(line + std::size_t(c) * 3, MP_clamp(int(F * f * g), 0, 16384));
        rainMix(line + std::size_t(right) * 3, MP_clamp(int(f * g * (1.0f - F)), 0, 16384));
        if (++row >= H)
            row = 0;
    }
}

// Draws the drops of the group in job.index.
void rainGroupTask(TaskFuncParams job)
{
    const WeatherState &st = *static_cast<const WeatherState *>(job.shared);
    // Walking the whole list draws a group's drops in ascending order. Where streaks cross,
    // rainMix gives a different result in a different order.
    for (int v = 0; v < st.drops; ++v)
        if (st.dropGroup[v] == job.index)
            drawDrop(st, v);
}

// Sorts a drop by the columns a to b it may touch: 0 to 3 for a quarter of the width, 10 or 11 for
// a half, -1 for the rest. With width 1000, 100..140 gives 0, 240..260 crosses a quarter line and
// gives 10, and 490..510 crosses the middle and gives -1. A drop that could wrap sideways also
// gets -1.
int rainGroup(int a, int b, int width)
{
    const int q1 = width / 4, q2 = 2 * width / 4, q3 = 3 * width / 4, half = width / 2;
    if (a >= 0 && b < q1)
        return 0;
    if (a >= q1 && b < q2)
        return 1;
    if (a >= q2 && b < q3)
        return 2;
    if (a >= q3 && b < width)
        return 3;
    if (a >= 0 && b < half)
        return 10;
    if (a >= half && b < width)
        return 11;
    return -1;
}

// Runs one task per listed group. Groups listed together must cover separate columns, as the
// quarters do among themselves and the halves do.
void runGroups(WeatherState &st, std::initializer_list<int> groups)
{
    TaskFuncParams job{};
    job.shared = &st;
    job.params = st.params;
    job.count = int(groups.size());
    for (int g : groups) {
        job.index = g;
        runWorkerTask(&rainGroupTask, &job);
    }
    // The next call's groups overlap these columns, and the caller frees the drop arrays after the
    // last call, so the tasks must be finished here.
    waitWorkerTasks();
}

// Snow: the 64 x 64 window of each flake, rows of this band only.
void snowTask(TaskFuncParams job)
{
    const WeatherState &st = *static_cast<const WeatherState *>(job.shared);
    const int W = st.width, H = st.height;
    const unsigned short *atlas = st.atlas;
    const std::size_t aw = std::size_t(st.atlasWidth);
    // Halving the texel keeps it at or below 32767, so the product of two of them fits an int.
    auto tex = [&](int col, int row) { return int(atlas[(std::size_t(row) * aw + std::size_t(col)) * 3 + 1]) >> 1; };
    for (int f = 0; f < st.flakeCount; ++f) {
        const int *r = st.flakes + std::size_t(f) * 12;
        const int v = r[0];
        // Smaller flakes have a higher v and leave more of the tile's border out: v = 0 covers all
        // 64 rows and columns, v = 9 just 27 to 36.
        const int e = MP_min(31, 3 * v);
        const int first = r[11] + e, last = r[11] + 63 - e;
        // One test on the window's first and last row when it does not wrap.
        if (last < H && (last < job.ystart || first >= job.yend))
            continue;
        for (int j = e; j <= 63 - e; ++j) {
            int row = r[11] + j;
            // A remainder, as a picture lower than the window can be passed more than once: H = 20
            // and row 82 give row 2.
            if (row >= H)
                row %= H;
            if (row < job.ystart || row >= job.yend)
                continue;
            unsigned short *line = st.destination + std::size_t(row) * std::size_t(W) * 3;
            const int shapeRow = 64 * v + j;
            for (int k = e; k <= 63 - e; ++k) {
                // A flake sums three products, each a shape tile from atlas columns 0 to 511 times
                // a tile from the strip at 512, weighted by r[7] to r[9] in 1/16384. A product of
                // 16384 with weight 1000 adds 1000.
                const int A1 = (tex(64 * r[1] + k, shapeRow) * tex(512 + k, 64 * r[4] + j)) >> 14;
                const int A2 = (tex(64 * r[2] + k, shapeRow) * tex(512 + k, 64 * r[5] + j)) >> 14;
                const int A3 = (tex(64 * r[3] + k, shapeRow) * tex(512 + k, 64 * r[6] + j)) >> 14;
                const int add = int((std::int64_t(r[9]) * A3) >> 14) + int((std::int64_t(r[8]) * A2) >> 14) +
                                int((std::int64_t(r[7]) * A1) >> 14);
                int col = r[10] + k;
                if (col >= W)
                    col %= W;
                unsigned short *p = line + std::size_t(col) * 3;
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)MP_min(65535, int(p[c]) + add);
            }
        }
    }
}

// The picture the drops or flakes are drawn on: with a blend, the scratch
// `copy` first keeps the unchanged source; given a separate destination, the
// source is copied there and drawn on, so the source stays as it is. Returns
// the picture drawn on.
unsigned short *drawingPicture(MP_EffectState &st, unsigned short *copy, unsigned short *src, unsigned short *dst,
                               std::size_t bytes)
{
    // The copy has to be taken before any drawing, since src itself may be drawn on.
    if (copy)
        std::memcpy(copy, src, bytes);
    if (dst == src)
        return src;
    std::memcpy(dst, src, bytes);
    // begin was given src as both pictures, so the state is pointed at dst here.
    st.source = st.effect = dst;
    st.destination = dst;
    return dst;
}

} // namespace

int MP_calcPixelRain(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    WeatherState &st = g_weather;
    begin(st, width, height, src, src, params, 4, 5);
    const float dd = slider(params, 0) * 0.99f + 0.01f;
    const float ls = std::pow(float(height), 0.6f) * (slider(params, 1) * 0.99f + 0.01f);
    st.shift = (slider(params, 2) - 0.5f) * 2.0f;
    const float strength = (1.0f - slider(params, 3)) * 0.4f;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    // At 1920 x 1080 this is about 150000 drops for dd = 1 and 1500 for dd = 0.01.
    const int n = int(float(width + height) * 50.0f * dd);

    // Everything the drawing needs is had before the first drop is drawn.
    const bool blend = needsBlend(st);
    unsigned short *copy = blend ? static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(bytes))) : nullptr;
    // At least one entry is requested, so that n = 0 cannot end in a null that looks like a failed
    // allocation.
    auto *dx = static_cast<float *>(MP_malloc(std::int64_t(MP_max(n, 1)) * 4));
    auto *dq = static_cast<float *>(MP_malloc(std::int64_t(MP_max(n, 1)) * 4));
    auto *dl = static_cast<float *>(MP_malloc(std::int64_t(MP_max(n, 1)) * 4));
    auto *dg = static_cast<int *>(MP_malloc(std::int64_t(MP_max(n, 1)) * 4));
    if ((blend && !copy) || !dx || !dq || !dl || !dg) {
        std::free(dx);
        std::free(dq);
        std::free(dl);
        std::free(dg);
        return -1;
    }
    src = drawingPicture(st, copy, src, dst, bytes);

    // The fixed seed repeats the same placement for the same size and settings. Changing the
    // number or order of the draws below changes the picture.
    MP_setRandomSeed(305419896u);
    for (int v = 0; v < n; ++v) {
        dx[v] = float(width) * float(MP_getRandom() & 0x7FFF) / 32768.0f;
        dq[v] = strength * float(MP_getRandom() & 0x7FFF) / 32768.0f;
        // A length of at least 1 keeps the division by L in drawDrop valid.
        dl[v] = MP_maxf(1.0f, (float(MP_getRandom() & 0x7FFF) / 32768.0f * 0.5f + 0.5f) * ls);
        const int xi = int(dx[v]), li = int(dl[v]);
        // The extra column on both sides covers the fraction of the position and the right
        // neighbour.
        dg[v] = rainGroup(xi - li - 1, xi + li + 1, width);
    }
    st.dropX = dx;
    st.dropQ = dq;
    st.dropL = dl;
    st.dropGroup = dg;
    st.drops = n;
    if (n > 0) {
        // Quarters first, then halves, then the drops that fit neither, which a single task draws
        // alone.
        runGroups(st, {0, 1, 2, 3});
        runGroups(st, {10, 11});
        runGroups(st, {-1});
    }
    std::free(dx);
    std::free(dq);
    std::free(dl);
    std::free(dg);
    // g_weather outlives the call, so it must not keep pointers to freed arrays.
    st.dropX = st.dropQ = st.dropL = nullptr;
    st.dropGroup = nullptr;
    // From here src is the drawn picture and copy the untouched one. After a stop the drawing
    // stays unblended and the call still returns 0.
    if (blend && !stopped()) {
        st.source = copy;
        st.effect = src;
        runRows(&MP_blendEffectTask, st, 8);
    }
    return 0;
}

int MP_calcPixelSnow(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    WeatherState &st = g_weather;
    const unsigned char *slot = MP_UI_GetTextureSlotBuffer(32);
    const int aw = MP_UI_GetTextureSlotWidth(32), ah = MP_UI_GetTextureSlotHeight(32);
    // The tiles need the whole 576 x 640 atlas of 16-bit texels; anything
    // smaller (or an 8-bit picture in the slot) draws no flakes.
    const bool atlas = slot && aw >= 576 && ah >= 640 && MP_UI_GetTextureSlotChannels(32) >= 6;
    begin(st, width, height, src, src, params, 3, 4);
    const float psf = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    // Flakes per layer, about 40000 at most; the ten layers share one array of 48-byte records.
    const int n = int((slider(params, 0) * 0.99f + 0.01f) * 40000.0f * psf);
    const float sz = slider(params, 1) * 0.99f + 0.01f;
    const float wi = slider(params, 2) * 0.166f / 32768.0f;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;

    auto *flakes = static_cast<int *>(MP_malloc(std::int64_t(MP_max(1, 10 * n)) * 48));
    if (!flakes)
        return -1;
    const bool blend = needsBlend(st);
    unsigned short *copy = blend ? static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(bytes))) : nullptr;
    if (blend && !copy) {
        std::free(flakes);
        return -1;
    }
    src = drawingPicture(st, copy, src, dst, bytes);

    MP_setRandomSeed(305419896u);
    int count = 0;
    if (atlas) {
        for (int i = 0; i < 10; ++i) {
            for (int f = 0; f < n; ++f, ++count) {
                int *r = flakes + std::size_t(count) * 12;
                // Layer 0 gives 9, the smallest flakes; later layers reach lower numbers. With i =
                // 9, a random value of 16384 and psf and sz at 1, 4.5 is cut to 4 and the result
                // is 5.
                r[0] = MP_max(0, 9 - int(float(MP_getRandom()) * float(i) * psf / 32768.0f * sz));
                r[1] = MP_getRandom() & 7;
                r[2] = MP_getRandom() & 7;
                r[3] = MP_getRandom() & 7;
                r[4] = MP_getRandom() % 10;
                r[5] = MP_getRandom() % 10;
                r[6] = MP_getRandom() % 10;
                // Weights in 1/16384: slider 2 at 1 and a random value of 32767 give 2719, about
                // 0.166.
                r[7] = int(float(MP_getRandom()) * wi * 16384.0f);
                r[8] = int(float(MP_getRandom()) * wi * 16384.0f);
                r[9] = int(float(MP_getRandom()) * wi * 16384.0f);
                r[10] = int(float(width) * float(MP_getRandom()) / 32768.0f);
                r[11] = int(float(height) * float(MP_getRandom()) / 32768.0f);
            }
        }
    }
    st.flakes = flakes;
    st.flakeCount = count;
    st.atlas = reinterpret_cast<const unsigned short *>(slot);
    st.atlasWidth = aw;
    // Without a usable atlas count is 0, so snowTask does not run on a null or too small slot.
    if (count > 0)
        runSinglePass(&snowTask, st, 0, st.height);
    if (blend && !stopped()) {
        st.source = copy;
        st.effect = src;
        runSinglePass(&MP_blendEffectTask, st, 0, st.height);
    }
    std::free(flakes);
    st.flakes = nullptr;
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_weather()
{
    // Static, so the array outlives the call. The geometryRow values match the last argument each
    // operator passes to begin.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelRain", .place = 259, .run = MP_calcPixelRain, .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelSnow", .place = 261, .run = MP_calcPixelSnow, .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
