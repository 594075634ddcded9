// Lightning flash: a main streak from a start point towards an aim point
// with a random zigzag, side branches that split off recursively, and an
// aura made by blurring the streaks. Streaks accumulate in a float image.
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

struct FlashState : MP_EffectState {
    float *accum = nullptr;        // F: width x height x 3 floats
    unsigned short *streak = nullptr; // S
    float gain = 0.0f;
    // Either dst or the streak image itself; the aura pass reads and writes the same index, so
    // working in place is fine.
    unsigned short *target = nullptr; // where the second add pass writes
    // streak drawing (calling thread only)
    float s = 1.0f;
    float cr = 0.0f, cg = 0.0f, cb = 0.0f;
    int depth = 0;
};
FlashState g_flash;

// One streak to draw. x, y, dx and dy are pixel coordinates multiplied by FlashState::s; dx and dy
// are both the first step and the base direction the zigzag is pulled back to. accum0 is the
// starting branch chance and growth its rise per step.
struct Streak {
    bool main;
    float jitter, width, energy, decrement, accum0, growth, x, y, dx, dy;
};

// Walks one streak step by step, adding a soft round dab to the float image at each position,
// until its energy falls below 0.001. Branches are drawn by recursion in the middle of the walk,
// so their random draws come between those of the parent, and changing the number or order of
// draws changes the rest of the flash.
void drawStreak(FlashState &st, const Streak &in)
{
    ++st.depth;
    float e = in.energy;
    if (e < 0.001f || !(in.width > 0.0f)) {
        --st.depth;
        return;
    }
    const float e0 = in.energy, bx = in.dx, by = in.dy;
    float x = in.x, y = in.y, dx = in.dx, dy = in.dy, a = in.accum0;
    const float s = st.s;
    const int W = st.width, H = st.height;
    for (;;) {
        const int c = int(x / s), r = int(y / s);
        // Truncation towards zero puts positions between -1 and 0 into column or row 0, so they
        // still count as inside.
        const bool inside = x / s > -1.0f && y / s > -1.0f && c >= 0 && r >= 0 && c < W && r < H;
        float gm = 1.0f;
        if (st.geometry && inside)
            gm = MP_getGeometryOpacity(c, r, W, H, st.geometryRow, st.params);
        // Geometry opacity narrows the dab instead of dimming it.
        const float rho = gm * in.width;
        // The main streak fades in over its first 5 percent of energy: with e0 = 1 the dab
        // strength is 0 at e = 1, about 0.49 at 0.975, and meets e itself at 0.95.
        const float i = (in.main && e > 0.95f * e0) ? (e0 - e) * e / (0.05f * e0) : e;
        const int reach = int(rho);
        if ((reach >= 1 || in.width < 1.0f) && std::fabs(x / s) < 1.0e9f && std::fabs(y / s) < 1.0e9f) {
            // A streak thinner than one pixel still marks its centre, where q is 0. If geometry
            // makes rho 0, q becomes NaN, the test below fails and nothing is added.
            const float inv = 1.0f / (rho * rho);
            for (int v = -reach; v <= reach; ++v) {
                const int yy = r + v;
                if (yy < 0 || yy >= H)
                    continue;
                for (int u = -reach; u <= reach; ++u) {
                    const int xx = c + u;
                    if (xx < 0 || xx >= W)
                        continue;
                    const float q = float(u * u + v * v) * inv;
                    if (q < 1.0f) {
                        // Halfway to the rim q is 0.25, which leaves 0.75 to the fourth power,
                        // about 0.32 of the strength.
                        const float k = (1.0f - q) * (1.0f - q) * (1.0f - q) * (1.0f - q) * i;
                        float *f = st.accum + (std::size_t(yy) * std::size_t(W) + std::size_t(xx)) * 3;
                        f[0] += k * st.cr;
                        f[1] += k * st.cg;
                        f[2] += k * st.cb;
                    }
                }
            }
        }
        x += dx;
        y += dy;
        const float k = e * 0.5f + 0.5f;
        const int r1 = MP_getRandom();
        // A draw of 16384 means no deflection. The swing shrinks to half as the energy runs out,
        // and the eighth of bx keeps the path from drifting away from its base direction.
        const float ndx = ((float(r1) - 16384.0f) / 16384.0f * 0.5f * k * in.jitter * s + dx) * 0.875f + bx * 0.125f;
        const int r2 = MP_getRandom();
        const float ndy = ((float(r2) - 16384.0f) / 16384.0f * 0.5f * k * in.jitter * s + dy) * 0.875f + by * 0.125f;
        e -= in.decrement;
        a += in.growth;
        // The main streak has depth 1, so recursion ends at depth 300; there the r3 draw is
        // skipped as well.
        if (st.depth < 300) {
            const int r3 = MP_getRandom();
            // The chance grows with the distance walked: a growth of 0.00007 gives a = 0.007 after
            // 100 steps, so draws below 229 branch.
            if (r3 < int(a * 32767.0f)) {
                const int r4 = MP_getRandom();
                const float n = float(r4) / 32767.0f * 0.25f + 0.5f;
                // A branch takes 0.5 to 0.75 of the width and the current energy, restarts at
                // accum0 instead of a, and heads midway between base and current direction. Its
                // fixed decrement gives a branch of energy 0.5 about 500 steps.
                drawStreak(st, Streak{false, in.jitter, n * in.width, n * e, 0.001f, in.accum0, in.growth, x, y,
                                      (bx + ndx) * 0.5f, (by + ndy) * 0.5f});
            }
        }
        if (e < 0.001f)
            break;
        dx = ndx;
        dy = ndy;
    }
    --st.depth;
}

// S = min(1, source + F).
void addStreaksTask(TaskFuncParams job)
{
    const FlashState &st = *static_cast<const FlashState *>(job.shared);
    const std::size_t n0 = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t n1 = std::size_t(job.yend) * std::size_t(st.width) * 3;
    // Runs over channel values, not pixels, hence the factor 3 in both bounds. The float sum has
    // no upper limit until it is clamped here.
    for (std::size_t i = n0; i < n1; ++i)
        st.streak[i] = store16(MP_minf(1.0f, st.source[i] * kInv65535 + st.accum[i]));
}

// target = min(1, S + gain x blurred F).
void addAuraTask(TaskFuncParams job)
{
    const FlashState &st = *static_cast<const FlashState *>(job.shared);
    const std::size_t n0 = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t n1 = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = n0; i < n1; ++i)
        st.target[i] = store16(MP_minf(1.0f, st.streak[i] * kInv65535 + st.gain * st.accum[i]));
}

} // namespace

int MP_calcPixelFlash(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    FlashState &st = g_flash;
    const float scale = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const float w = scale * (slider(params, 0) * 15.0f + 1.0f);
    const float E0 = slider(params, 1);
    const float g = std::pow(slider(params, 2), 1.5f) * 0.00007f;
    const float aura = slider(params, 3);
    const int M = int(float(MP_min(width, height)) * 0.45f * aura * scale);
    const float jitter = slider(params, 4) * 2.0f;
    const int variation = int(slider(params, 5) * 1000.0f);
    float line[4];
    // Widens the range a little: 0 becomes -0.02 and 1 becomes 1.02, so a line can start or end
    // just outside the picture.
    for (int i = 0; i < 4; ++i)
        line[i] = MP_paramValue(params, 6, i, -4.0f, 4.0f) * 1.04f - 0.02f;

    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // Both buffers are had before begin and before any write, so a return of -1 leaves dst as it
    // was. The scratch buffer stays with the engine; S must be freed on each way out.
    auto *F = static_cast<float *>(MP_getScratchBuffer(std::int64_t(pixels * 12)));
    auto *S = F ? static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 6))) : nullptr;
    if (!F || !S) {
        std::free(S);
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    double stamp = MP_getTimeStamp();
    // The result can be ignored because check has already passed the same arguments. drawStreak
    // needs the size and geometry set here.
    begin(st, width, height, src, dst, params, 8, 9);
    st.accum = F;
    st.streak = S;
    st.s = std::sqrt(scale);
    st.cr = MP_paramValue(params, 7, 2);
    st.cg = MP_paramValue(params, 7, 3);
    st.cb = MP_paramValue(params, 7, 4);
    // drawStreak adds to what is there, so old scratch contents would show up as light.
    std::memset(F, 0, pixels * 12);
    timingLine(stamp, "Clear Buffer");

    stamp = MP_getTimeStamp();
    MP_setRandomSeed(305419896u);
    // The fixed seed makes each variation from 0 to 1000 a repeatable flash of its own.
    advanceSeed(variation);
    const float s = st.s;
    const float X = float(width) * line[0] * s, Y = float(height) * line[1] * s;
    const float DX = (line[2] - line[0]) * s * float(width), DY = (line[3] - line[1]) * s * float(height);
    const float L = std::sqrt(DX * DX + DY * DY);
    st.depth = 0;
    // A line whose start is its aim has no direction: no streak then.
    if (L > 0.0f && s > 0.0f) {
        // An undisturbed step is about 0.71 pixel. For an aim 1000 pixels away and E0 = 1 the
        // energy drops by 0.0005 a step, so some 2000 steps carry the streak about 1.4 times the
        // distance.
        const float k = s / (std::sqrt(2.0f) * L);
        drawStreak(st, Streak{true, jitter, w, E0, 0.5f * s / L, 0.0f, g, X, Y, DX * k, DY * k});
    }
    timingLine(stamp, "Calc Streaks");
    MP_reportOperatorProgress(0.1f);

    stamp = MP_getTimeStamp();
    // Must come before the blur, which overwrites F in place: S keeps the sharp streaks, F turns
    // into the aura.
    runRows(&addStreaksTask, st, 0);
    timingLine(stamp, "Add Streaks to Image");
    MP_reportOperatorProgress(0.2f);

    stamp = MP_getTimeStamp();
    if (M > 0)
        MP_MT_BlurRGBFloatBufferKernelSize(M, 5, width, height, F, F, 12, 12);
    timingLine(stamp, "gauss-soften Aura");

    stamp = MP_getTimeStamp();
    const bool blend = needsBlend(st);
    st.gain = 16.0f * aura;
    // With a blend to follow, the finished effect stays in S and dst is first written by runBlend.
    st.target = blend ? S : dst;
    if (!stopped())
        runRows(&addAuraTask, st, 0);
    timingLine(stamp, "Add Aura to Image");
    MP_reportOperatorProgress(0.9f);

    if (blend && !stopped()) {
        // The geometry has already narrowed the streaks: layer and opacity only.
        st.effect = S;
        // Cleared only after needsBlend was asked, so an active geometry set still leads to this
        // blend pass.
        st.geometry = false;
        runBlend(st);
    }
    std::free(S);
    MP_reportOperatorProgress(1.0f);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_flash()
{
    // geometryRow repeats the row given to begin in MP_calcPixelFlash; the two have to change
    // together.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelFlash", .place = 138, .run = MP_calcPixelFlash, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 9},
    };
    return kOperators;
}
