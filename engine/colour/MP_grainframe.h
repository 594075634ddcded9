#pragma once
// Internal frame shared by the grain operators: the deterministic seeding
// of the engine's random generator, the masking table pass (float and 14-bit
// tables), the luminance index and the finishing stage that adds a grain
// value to every pixel through the masking curve, the layer stage and the
// geometry sets.
#include "engine/colour/MP_colourops.h"

#include <cstdint>

namespace mp_colour {

struct GrainState : LayerFields {
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    const short *noise = nullptr;          // added grain, centred on 0
    const unsigned short *accum = nullptr; // added grain, centred on 32639
    const int *grainSum = nullptr; // added grain of the rows being finished: pixel `at` in grainSum[at - grainOrigin]
    std::size_t grainOrigin = 0;
    int wr = 0, wg = 0, wb = 0; // luminance index weights, trunc(lum x 16383)
    float tint[3] = {1.0f, 1.0f, 1.0f};
    int tint14[3] = {16384, 16384, 16384};
};
extern GrainState g_grain;
// Masking curve in 14-bit fixed point (the float curve is g_workTable).
extern int g_grainMaskTable14[65536];

// Seeds the engine's random generator from its fixed start: `discard` draws
// dropped, one reseed per frame of the current frame index, then seed-table
// entries 0..entries-1, each reseeded `reseeds` times from itself. Returns
// the engine seed reached; seeds[e] receives entry e (entries <= 8).
unsigned initGrainSeeds(int discard, int entries, int reseeds, unsigned *seeds);

// Masking curve of `row` into g_workTable and g_grainMaskTable14, in
// thread-count table tasks.
void grainMaskTablePass(MP_Params *params, int row);

// Reads the layer row, the geometry row and the luminance weights.
void grainReadRows(GrainState &st, MP_Params *params, int width, int height, int layerRow, int geometryRow);

inline bool grainNeedsFullWorker(const GrainState &st)
{
    return st.layerMode > 0 || !(st.opacity >= 1.0f) || st.geometryNeeded != 0;
}

inline int grainLumIndex(const GrainState &st, const unsigned short *p)
{
    return ((st.wg * int(p[1]) + st.wb * int(p[2]) + st.wr * int(p[0])) >> 14) & 0xFFFF;
}

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// Geometry step of a full worker: false when the pixel lies outside the sets
// (then it is stored as its normalised source colour).
inline bool grainGeometry(const GrainState &st, int x, int y, const MP_float3 &o, unsigned short *out, float &v)
{
    return geometryStep(st, x, y, v, [&] { storePixel01(out, o); });
}

// Finishing stage, channel form: Offsets(st, at, g) gives the integer grain
// of each channel.
template <class Offsets, bool Full>
void grainRGBWorker(TaskFuncParams job)
{
    const GrainState &st = *static_cast<const GrainState *>(job.shared);
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            int g[3];
            if (!Full) {
                const std::int64_t K = g_grainMaskTable14[grainLumIndex(st, sp)];
                Offsets::get(st, at, g);
                const int c0 = sp[0], c1 = sp[1], c2 = sp[2];
                out[0] = (unsigned short)((clamp16(c0 + g[0]) * K + (16384 - K) * c0) >> 14);
                out[1] = (unsigned short)((clamp16(c1 + g[1]) * K + (16384 - K) * c1) >> 14);
                out[2] = (unsigned short)((clamp16(c2 + g[2]) * K + (16384 - K) * c2) >> 14);
                continue;
            }
            const MP_float3 o = readPixel01(sp);
            float v;
            if (!grainGeometry(st, x, y, o, out, v))
                continue;
            const float K = g_workTable[grainLumIndex(st, sp)];
            Offsets::get(st, at, g);
            MP_float3 r;
            r.x = float(clamp16(sp[0] + g[0])) * K * kInv65535 + (1.0f - K) * float(sp[0]) * kInv65535;
            r.y = float(clamp16(sp[1] + g[1])) * K * kInv65535 + (1.0f - K) * float(sp[1]) * kInv65535;
            r.z = float(clamp16(sp[2] + g[2])) * K * kInv65535 + (1.0f - K) * float(sp[2]) * kInv65535;
            layerStore(st, o, r, v, out);
        }
}

// Finishing stage, value form: Target(st, at, o, V, t) turns the normalised
// source colour o (value or lightness V) into the grained colour t.
template <class Target, bool Full>
void grainValueWorker(TaskFuncParams job)
{
    const GrainState &st = *static_cast<const GrainState *>(job.shared);
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const MP_float3 o = readPixel01(sp);
            float v = 1.0f;
            if (Full && !grainGeometry(st, x, y, o, out, v))
                continue;
            float H, S, V;
            Target::toSpace(o, H, S, V);
            MP_float3 t;
            Target::get(st, at, o, H, S, V, t);
            const int index = int(code16(V * 65535.0f));
            if (!Full) {
                const std::int64_t K = g_grainMaskTable14[index];
                const float tc[3] = {t.x, t.y, t.z};
                for (int c = 0; c < 3; ++c)
                    out[c] = (unsigned short)clamp16(
                        int(((16384 - K) * sp[c] + K * std::int64_t(code16(tc[c] * 65535.0f))) >> 14));
                continue;
            }
            const float K = g_workTable[index];
            const MP_float3 r = {(1.0f - K) * o.x + K * t.x, (1.0f - K) * o.y + K * t.y, (1.0f - K) * o.z + K * t.z};
            layerStore(st, o, r, v, out);
        }
}

struct HSVSpace {
    static void toSpace(const MP_float3 &o, float &h, float &s, float &v) { MP_RGBtoHSVCPU(o.x, o.y, o.z, &h, &s, &v); }
    static void fromSpace(float h, float s, float v, MP_float3 &c) { MP_HSVtoRGBCPU(h, s, v, &c.x, &c.y, &c.z); }
};
struct HSLSpace {
    static void toSpace(const MP_float3 &o, float &h, float &s, float &l) { MP_RGBtoHSLCPU(o.x, o.y, o.z, &h, &s, &l); }
    static void fromSpace(float h, float s, float l, MP_float3 &c) { MP_HSLtoRGBCPU(h, s, l, &c.x, &c.y, &c.z); }
};

// The main pass of a grain operator: fast or full worker, progress after
// chunks 0, 8, 16 ...
void grainMainPass(GrainState &st, MP_WorkerFunc fast, MP_WorkerFunc full);

} // namespace mp_colour
