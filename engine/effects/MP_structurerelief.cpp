// Texture relief overlays: a tiled texture displaces every pixel a little and
// scales its brightness like an embossing (cloth, linen, cracks, stone,
// paper). The result goes to the scratch buffer and is copied at the end, so
// source and destination may be one buffer.
#include "engine/effects/MP_structureframe.h"
#include "engine/effects/MP_structures.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace mp_effects;
using namespace mp_structures;

namespace {

// Lays a tiled texture over a picture as relief or as lit surface. Each exported operator calls
// relief() or lit() with its kind; these open the slot and scratch buffer, refill a file-wide
// state through startOverlay, turn sliders into factors, run a row task over bands and let
// finishScratch copy the result. The row tasks read displaced source pixels, so they write to the
// scratch picture and never to the source. Kind and Full are template arguments: the choice of
// formula and of blending is made before the loops, not per pixel.
enum class Relief { Fabric, Stone, Paper };

// The texture: the 8-bit slot, or the turned 16-bit copy (stone).
struct ReliefState : TextureState {
    float k = 1.0f;         // texture texels per image pixel / texture side
    float strength = 0.5f;  // S
    float shift = 0.0f;     // D in pixels
    float gain = 1.8f;      // relief factor per texel value
    // Shift of the texture as a share of its side; stays 0 except for stone.
    float ox = 0.0f, oy = 0.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f}; // paper: tc / max + 0.5
};
// Holds one call at a time: the row tasks reach it through job.shared, and startOverlay resets it.
ReliefState g_relief;

template <Relief Kind, bool Full> void reliefRows(TaskFuncParams job)
{
    const ReliefState &st = *static_cast<const ReliefState *>(job.shared);
    const float S = st.strength, D = st.shift;
    // Texels per image pixel. With k = 1/3000 and a 512 texel wide texture ku is 0.17, so one tile
    // spans 3000 pixels. The same k serves both axes, so a tile is square on the image whatever
    // the texture's shape.
    const float ku = float(st.tw) * st.k, kv = float(st.th) * st.k;
    // Puts texture coordinate 0 at the image centre when ox is 0, so a change of tile size grows
    // the pattern from the middle. Coordinates left of and above the centre are negative, hence
    // the wrapping samplers.
    const float u0 = float(st.width) * 0.5f * ku + float(st.tw) * st.ox;
    const float v0 = float(st.height) * 0.5f * kv + float(st.th) * st.oy;
    // Meaningful for stone alone, where st.texture points to the turned 16-bit copy; the other
    // kinds read the bytes.
    const auto *tex16 = reinterpret_cast<const unsigned short *>(st.texture);
    eachPixelOf<Full>(st, job, [&](int y) {
        const float v = float(y) * kv - v0;
        // v and y are captured by value because they belong to the outer call, which has returned
        // by the time the pixels are computed.
        return [&st, S, D, ku, u0, tex16, v, y](int x, const unsigned short *s, unsigned short *out) {
            const float u = float(x) * ku - u0;
            MP_float3 e;
            if (Kind == Relief::Paper) {
                // Paper uses three channels separately: red displaces sideways, blue vertically,
                // green sets the brightness. A value of 0.5 means no displacement.
                const MP_float3 g = MP_sampleTexel8WrapFloat(u, v, st.tw, st.th, st.texture);
                const MP_float3 c = MP_sampleTexel16ClipFloat(float(x) + (2.0f * g.x - 1.0f) * D,
                                                              float(y) - (2.0f * g.z - 1.0f) * D, st.width,
                                                              st.height, st.source);
                // S fades between the untouched colour (factor 1 at S = 0) and tint * g. At S = 1,
                // g = 0.5 and tint 1.5 the factor is 0.75.
                e = {c.x * (st.tint[0] * S * g.y + (1.0f - S)), c.y * (st.tint[1] * S * g.y + (1.0f - S)),
                     c.z * (st.tint[2] * S * g.y + (1.0f - S))};
                if (!Full) {
                    storePixel(out, e);
                    return;
                }
            } else {
                const float g = Kind == Relief::Stone ? MP_sampleTexel16WrapGreenFloat(u, v, st.tw, st.th, tex16)
                                                      : MP_sampleTexel8WrapGreenFloat(u, v, st.tw, st.th, st.texture);
                // One value moves the sampling point along a diagonal: g = 0.75 with D = 20 gives
                // d = 10, so the pixel is read 10 to the left and 10 further down.
                const float d = (2.0f * g - 1.0f) * D;
                const MP_float3 c = MP_sampleTexel16ClipFloat(float(x) - d, float(y) + d, st.width, st.height, st.source);
                // Brightness stays unchanged at g = 1 / gain, about 0.56 for gain 1.8 and 0.4 for
                // 2.5. With S = 0.5, g = 1 and gain 1.8 the factor is 1.4.
                const float f = 1.0f - S + g * st.gain * S;
                if (!Full) {
                    // The factor can exceed 1, so the product is clamped before the cast: 0.9 *
                    // 1.4 would be 82574, outside the range of unsigned short.
                    const float f16 = f * 65535.0f;
                    out[0] = (unsigned short)MP_clampf(c.x * f16, 0.0f, 65535.0f);
                    out[1] = (unsigned short)MP_clampf(c.y * f16, 0.0f, 65535.0f);
                    out[2] = (unsigned short)MP_clampf(c.z * f16, 0.0f, 65535.0f);
                    return;
                }
                e = {c.x * f, c.y * f, c.z * f};
            }
            // s is the undisplaced source pixel that the effect colour e is blended with.
            blendPixel(st, x, y, s, e, out);
        };
    });
}

template <Relief Kind> void runRelief(ReliefState &st)
{
    runRows(needsBlend(st) ? &reliefRows<Kind, true> : &reliefRows<Kind, false>, st, 4);
}


// The common top: slot, scratch buffer, geometry, band schedule, copy.
int relief(Relief kind, int base, int types, int width, int height, unsigned short *src, unsigned short *dst,
           MP_Params *params)
{
    Opening o;
    // `types` is the highest step, not the number of slots: base 18 with 6 gives slot 18 for a
    // first slider of 0 and slot 24 for 1.
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, base, types, 3, 1))
        return rc;
    // Declared at function level because st.texture points into `turned` until the rows are done;
    // every return frees both.
    Buffer widened, turned;
    const float turn = kind == Relief::Stone ? slider(params, 4) * 0.5f + 0.5f : 0.5f;
    if (kind == Relief::Stone) {
        // Widened to 64 bits before multiplying: sides of 32767 need about 6.4e9 bytes, more than
        // an int holds.
        const std::int64_t texBytes = std::int64_t(o.tex.width) * o.tex.height * 6;
        widened.reset(static_cast<unsigned short *>(MP_malloc(texBytes)));
        turned.reset(static_cast<unsigned short *>(MP_malloc(texBytes)));
        if (!widened || !turned)
            return -1;
        const std::size_t values = std::size_t(o.tex.width) * o.tex.height * 3;
        // Brings the bytes to the 16-bit form the rotation takes; 255 becomes 65280.
        for (std::size_t i = 0; i < values; ++i)
            widened.get()[i] = (unsigned short)(o.tex.data[i] << 8);
        // A failed rotation must end the call here, before the texels of `turned` are read; the
        // destination has not been written yet.
        if (MP_rotateImage(o.tex.width, o.tex.height, widened.get(), turned.get(), turn, 0.5f, 0.0f, 0.5f, 0.5f, 1) !=
            0)
            return -1;
    }
    // Stone has two more parameter rows, angle (4) and position (5), ahead of its combo. The
    // geometry rows must agree with .geometryRow in the descriptors below.
    const int comboRow = kind == Relief::Stone ? 6 : 4;
    const int geometryRow = kind == Relief::Stone ? 7 : 5;
    // Clears the whole state, so every field set by hand has to follow it. It also enters the
    // 8-bit slot as texture, which stone then replaces by the turned copy of equal size.
    ReliefState &st = startOverlay(g_relief, o, width, height, src, dst, params, comboRow, geometryRow);
    if (kind == Relief::Stone)
        st.texture = reinterpret_cast<const unsigned char *>(turned.get());
    // Measured against the shorter side. For 4000 x 3000 pixels a tile is 3000 down to 500 pixels
    // wide as slider 1 goes from 0 to 1; for stone it is 6000 down to 1500.
    const float m = MP_minf(float(width), float(height));
    const float fineness = kind == Relief::Stone ? slider(params, 1) * 3.0f + 1.0f : slider(params, 1) * 5.0f + 1.0f;
    st.k = kind == Relief::Stone ? fineness / (2.0f * m) : fineness / m;
    st.strength = slider(params, 2);
    // Displacements are in pixels, so they shrink with a reduced preview: a factor of 0.25 turns
    // 20 pixels into 5. The clamp keeps them from growing.
    const float preview = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    switch (kind) {
    case Relief::Fabric:
        st.shift = slider(params, 3) * 20.0f * preview;
        st.gain = 1.8f;
        runRelief<Relief::Fabric>(st);
        break;
    case Relief::Stone:
        st.shift = slider(params, 3) * 20.0f * preview;
        st.gain = 2.5f;
        // The middle position, 0.5, leaves the texture unshifted.
        st.ox = slider(params, 5, 0) - 0.5f;
        st.oy = slider(params, 5, 1) - 0.5f;
        runRelief<Relief::Stone>(st);
        break;
    case Relief::Paper: {
        // Paper has no slider for the displacement, since row 3 holds its colour; it follows the
        // strength, up to 30 pixels.
        st.shift = st.strength * 30.0f * preview;
        // The floor of 0.001 keeps the divisor mx above zero. Black ends as three equal values and
        // so tints like white.
        float t[3];
        for (int c = 0; c < 3; ++c)
            t[c] = MP_maxf(slider(params, 3, 2 + c), 0.001f);
        const float mx = MP_maxf(t[0], MP_maxf(t[1], t[2]));
        // Only the ratio of the channels counts: (0.8, 0.4, 0.2) gives tints 1.5, 1.0 and 0.75.
        for (int c = 0; c < 3; ++c)
            st.tint[c] = t[c] / mx + 0.5f;
        runRelief<Relief::Paper>(st);
        break;
    }
    }
    // A stopped run also returns 0; finishScratch alone decides whether the destination changes.
    finishScratch(dst, o);
    return 0;
}

// ------------------------------------------------------------ lit overlays -
// A surface normal from the texture's red and blue bytes, lit from the
// "Lichtquelle" position (metal, waves, puzzle).

enum class Lit { Metal, Wave, Puzzle };

struct LitState : TextureState {
    float ku = 1.0f, kv = 1.0f; // texels per image pixel
    // Stays 0 for wave and puzzle, whose texture starts in the top left corner; metal is centred.
    float u0 = 0.0f, v0 = 0.0f; // texture offset of pixel (0, 0)
    float strength = 0.0f;      // S
    float shift = 0.0f;         // D in pixels
    // Light position relative to the middle, -0.5..0.5 on each axis, at height 1 above the
    // surface.
    float lx = 0.0f, ly = 0.0f;
    float exponent = 0.0f; // puzzle table
};
LitState g_lit;

// Cosine of the angle between the normal (nx, ny, nz) and the light direction (lx, ly, 1). A flat
// normal (0, 0, 1) with the light at (0.5, 0) gives 1 / sqrt(1.25) = 0.894.
inline float lightCosine(float nx, float ny, float nz, float lx, float ly)
{
    const float num = ny * ly + nx * lx + nz;
    // Written as a negation so that NaN also ends in 0. Past this point the normal is not zero, so
    // the root below is above zero.
    if (!(num > 0.0f))
        return 0.0f;
    return num / std::sqrt((nx * nx + ny * ny + nz * nz) * (lx * lx + ly * ly + 1.0f));
}

// The band's "rows" are table indices here. powerTable() is also filled by the vignette, so the
// table has to be rebuilt in each call. An exponent of 0 gives 1.2 throughout, entry 0 included.
void puzzleTableTask(TaskFuncParams job)
{
    const LitState &st = *static_cast<const LitState *>(job.shared);
    float *t = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        t[i] = std::pow(float(i) / 65535.0f, st.exponent) * 1.2f;
}

template <Lit Kind, bool Full> void litRows(TaskFuncParams job)
{
    const LitState &st = *static_cast<const LitState *>(job.shared);
    // The displacement grows with the strength as well. With normals up to 8, S = 0.4 and D = 16
    // metal reaches 51 pixels.
    const float S = st.strength, DS = st.shift * st.strength;
    // S is a slider times 0.4, so lift is the root of that slider: 0.25 gives S = 0.1 and lift =
    // 0.5.
    const float rootS = std::sqrt(S), lift = std::sqrt(S / 0.4f);
    const float *T = powerTable();
    eachPixelOf<Full>(st, job, [&](int y) {
        const float v = float(y) * st.kv - st.v0;
        return [&st, S, DS, rootS, lift, T, v, y](int x, const unsigned short *s, unsigned short *out) {
            const MP_float3 t = MP_sampleTexel8WrapFloat(float(x) * st.ku - st.u0, v, st.tw, st.th, st.texture);
            MP_float3 e;
            if (Kind == Lit::Puzzle) {
                // The large z of 2 keeps the slopes gentle. A flat texel under a centred light
                // gives c = 1 and the factor 1.2.
                const float c = lightCosine(t.x - 0.5f, t.z - 0.5f, 2.0f, st.lx, st.ly);
                // Rounding may lift the cosine slightly above 1; the minimum keeps the index
                // inside the table.
                const float f = T[MP_min(65535, int(c * 65535.0f))];
                if (!Full) {
                    // The factor is never negative, so an upper limit is enough.
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = (unsigned short)MP_minf(float(s[ch]) * f, 65535.0f);
                    return;
                }
                e = load(s);
                e = {e.x * f, e.y * f, e.z * f};
            } else {
                // Maps 0..1 to 8..-8, with 0.5 as flat; against z = 1 even small texture
                // differences make steep slopes.
                const float nx = 8.0f - 16.0f * t.x, ny = 8.0f - 16.0f * t.z;
                const MP_float3 c3 = MP_sampleTexel16ClipFloat(float(x) - nx * DS, float(y) + ny * DS, st.width,
                                                               st.height, st.source);
                const float c = lightCosine(nx, ny, 1.0f, st.lx, st.ly);
                // Metal takes its light and dark from the texture's green, wave from the mean of
                // the displaced image pixel. Both are spread to -1..1.
                const float q = Kind == Lit::Metal ? 2.0f * t.y - 1.0f : (c3.x + c3.y + c3.z) * 0.33333f * 2.0f - 1.0f;
                const float j = q * rootS;
                const float f = 1.0f - S + q * S + c * c * lift;
                // j above 0 mixes towards white, below 0 away from it: 0.4 becomes 0.7 for j = 0.5
                // and 0.1 for j = -0.5. With S = 0 the shift, j and lift vanish and f is 1, so the
                // pixel is unchanged.
                e = {((1.0f - j) * c3.x + j) * f, ((1.0f - j) * c3.y + j) * f, ((1.0f - j) * c3.z + j) * f};
                if (!Full) {
                    storePixel(out, e);
                    return;
                }
            }
            blendPixel(st, x, y, s, e, out);
        };
    });
}

template <Lit Kind> void runLit(LitState &st)
{
    runRows(needsBlend(st) ? &litRows<Kind, true> : &litRows<Kind, false>, st, 4);
}

int lit(Lit kind, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    const int base = kind == Lit::Metal ? 25 : kind == Lit::Wave ? 400 : 33;
    const int types = kind == Lit::Wave ? 3 : 6;
    Opening o;
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, base, types, 3, 1))
        return rc;
    // Metal has one more slider ahead of the light, which moves its light, combo and geometry rows
    // down by one.
    const int lightRow = kind == Lit::Metal ? 4 : 3;
    LitState &st = startOverlay(g_lit, o, width, height, src, dst, params, lightRow + 1, lightRow + 2);
    st.lx = slider(params, lightRow, 0) - 0.5f;
    st.ly = slider(params, lightRow, 1) - 0.5f;
    const float preview = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const float W = float(width), H = float(height);
    switch (kind) {
    case Lit::Metal: {
        const float k = (slider(params, 1) * 1.5f + 1.0f) / MP_minf(W, H);
        st.ku = float(st.tw) * k;
        st.kv = float(st.th) * k;
        st.u0 = W * 0.5f * st.ku;
        st.v0 = H * 0.5f * st.kv;
        // The limit of 0.4 belongs to the divisor in litRows' lift; change both together.
        st.strength = slider(params, 2) * 0.4f;
        st.shift = slider(params, 3) * 16.0f * preview;
        runLit<Lit::Metal>(st);
        break;
    }
    // One copy of the texture is stretched over the whole image, whatever its proportions.
    case Lit::Wave:
        st.ku = float(st.tw) / W;
        st.kv = float(st.th) / H;
        st.strength = slider(params, 1) * 0.4f;
        st.shift = slider(params, 2) * 256.0f * preview;
        runLit<Lit::Wave>(st);
        break;
    case Lit::Puzzle: {
        // One to four repeats along each side.
        const float F = slider(params, 1) * 3.0f + 1.0f;
        st.ku = F * float(st.tw) / W;
        st.kv = F * float(st.th) / H;
        st.exponent = 4.0f * slider(params, 2);
        // litRows reads the table, so it must be complete before the rows start.
        runTable(&puzzleTableTask, st);
        runLit<Lit::Puzzle>(st);
        break;
    }
    }
    finishScratch(dst, o);
    return 0;
}

} // namespace

// The two unnamed arguments are the bytes per pixel of the common call form; they are not used.
int MP_calcPixelStructureCloth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return relief(Relief::Fabric, 4, 6, width, height, src, dst, params);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return relief(Relief::Fabric, 46, 6, width, height, src, dst, params);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return relief(Relief::Fabric, 11, 6, width, height, src, dst, params);
}

int MP_calcPixelStructureStone(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return relief(Relief::Stone, 200, 27, width, height, src, dst, params);
}

int MP_calcPixelStructurePaper(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return relief(Relief::Paper, 18, 6, width, height, src, dst, params);
}

int MP_calcPixelStructureMetal(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return lit(Lit::Metal, width, height, src, dst, params);
}

int MP_calcPixelStructureWave(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return lit(Lit::Wave, width, height, src, dst, params);
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    return lit(Lit::Puzzle, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_structurerelief()
{
    // Static, so the array outlives the call and a list that refers to it stays valid.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelStructureCloth", .place = 243, .run = MP_calcPixelStructureCloth,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelStructureLinen", .place = 244, .run = MP_calcPixelStructureLinen,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelStructureCrack", .place = 245, .run = MP_calcPixelStructureCrack,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        // The stone has an angle and a position before its layer combo.
        {.name = "MP_calcPixelStructureStone", .place = 246, .run = MP_calcPixelStructureStone,
         .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelStructurePaper", .place = 247, .run = MP_calcPixelStructurePaper,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelStructureMetal", .place = 248, .run = MP_calcPixelStructureMetal,
         .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelStructureWave", .place = 249, .run = MP_calcPixelStructureWave, .halo = MP_haloFixed(0),
         .geometryRow = 5},
        {.name = "MP_calcPixelStructurePuzzle", .place = 250, .run = MP_calcPixelStructurePuzzle,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
