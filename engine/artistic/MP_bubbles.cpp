// Bubble tea, air bubbles and soap bubbles. Bubble tea turns every square
// cell into a shaded sphere sized by the cell's brightness; the air and soap
// bubbles scatter sprite bubbles of texture slots 40..45 from an emitter.
// All three draw on the calling thread.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpbubbles {

using namespace mp_artistic;

// Direction to the light, with len2 as x * x + y * y + z * z. The caller sets z to 1, so len2 is
// at least 1 and can be divided by.
struct Light {
    float x, y, z, len2;
};

// One renderer for both paths: `layer` applies the layer tail and geometry.
void renderCells(bool layer, int method, float opacity, float a, const Light &L, float E, int width, int height,
                 const unsigned short *src, unsigned short *out, float *heights, int u, const MP_Params *params)
{
    const std::size_t w = std::size_t(width);
    // The geometry mask is looked up only in the layer path; the plain path draws at full
    // strength.
    const bool geometry = layer && params->geometry_needed;
    // Cells at the right and bottom edges may be smaller than u, so the mean is taken over the
    // pixels really present, which is at least one.
    for (int ct = 0; ct < height; ct += u) {
        const int cb = MP_min(ct + u, height);
        for (int cl = 0; cl < width; cl += u) {
            const int cr = MP_min(cl + u, width);
            double sum[3] = {0, 0, 0};
            for (int y = ct; y < cb; ++y)
                for (int x = cl; x < cr; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += double(src[(std::size_t(y) * w + std::size_t(x)) * 3 + std::size_t(c)]);
            const float n = float((cb - ct) * (cr - cl));
            const float m[3] = {float(sum[0]) * 0.000015259022f / n, float(sum[1]) * 0.000015259022f / n,
                                float(sum[2]) * 0.000015259022f / n};
            // The radius D follows the cell's brightness: a black cell gives about 0.17 E and a
            // white one about 1.17 E, so bright bubbles reach over into neighbouring cells and
            // dark ones leave gaps.
            const float D = (m[0] + m[1] + m[2] + 0.5f) * 0.3333f * E;
            const float q = D / E * 0.5f;
            const float k = 1.0f / (D + 0.001f);
            const int cx = (cl + cr) >> 1, cy = (ct + cb) >> 1;
            // The box searched is the cell widened on each side by q of its size, cut to the
            // picture. For a white cell with u = 40, q is about 0.58 and the box gains 23 pixels
            // on each side.
            const int x0 = MP_max(0, cl - int(float(u) * q)), x1 = MP_min(width, cl + int((q + 1.0f) * float(u)));
            const int y0 = MP_max(0, ct - int(float(u) * q)), y1 = MP_min(height, ct + int((q + 1.0f) * float(u)));
            const float D2 = D * D;
            for (int y = y0; y < y1; ++y) {
                const float dy = float(y - cy);
                const float rest = D2 - dy * dy;
                // Rows that miss the circle are skipped, also when rest is NaN.
                if (!(rest > 0.0f))
                    continue;
                for (int x = x0; x < x1; ++x) {
                    const float dx = float(x - cx);
                    if (!(dx * dx < rest))
                        continue;
                    const std::size_t i = std::size_t(y) * w + std::size_t(x);
                    // h falls from 1 at the centre to just above 0 at the rim, whatever the
                    // bubble's size. The small term in k keeps its division valid.
                    const float h = 1.0f - std::sqrt(dx * dx + dy * dy) * k;
                    // heights works as a depth buffer: where bubbles overlap, the pixel goes to
                    // the one with the larger h, and on a tie the earlier cell keeps it. An entry
                    // still at 0 marks a pixel no bubble has taken, and the gap pass in
                    // MP_calcPixelBubble relies on that.
                    if (!(h > heights[i]))
                        continue;
                    const unsigned short *s = src + i * 3;
                    const MP_float3 S{float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535};
                    float g = 1.0f;
                    if (geometry) {
                        g = MP_getGeometryOpacity(x, y, width, height, 4, params);
                        // A masked-out pixel gets its source colour while its height stays 0.
                        // Later bubbles and the gap pass come to the same result for it.
                        if (g <= 0.0f) {
                            storeRGB(out + i * 3, S);
                            continue;
                        }
                    }
                    heights[i] = h;
                    // The height also serves as the z part of the surface direction. h is above 0
                    // here, so z is too and the length in the next division cannot be zero.
                    const float z = std::sqrt(MP_maxf(h, 0.0f));
                    const float nx = dx / float(u), ny = dy / float(u);
                    float sh = (nx * L.x + ny * L.y + z * L.z) / (std::sqrt(nx * nx + ny * ny + z * z) * L.len2);
                    // Four squarings raise the term to the 16th power, which narrows it to a small
                    // highlight.
                    sh *= sh;
                    sh *= sh;
                    sh *= sh;
                    sh *= sh;
                    const float shade = sh + z;
                    // The parameter a mixes the cell's mean colour (0) with the pixel's own colour
                    // (1) before shading.
                    MP_float3 C{((1.0f - a) * m[0] + a * S.x) * shade, ((1.0f - a) * m[1] + a * S.y) * shade,
                                ((1.0f - a) * m[2] + a * S.z) * shade};
                    if (layer) {
                        MP_blendLayerMethodOpacity(S, C, method, opacity);
                        if (g < 1.0f)
                            MP_mixRGB(S, C, g);
                    } else {
                        // shade can exceed 1 where the highlight adds to z, so the plain path
                        // limits the channels.
                        C = {MP_minf(C.x, 1.0f), MP_minf(C.y, 1.0f), MP_minf(C.z, 1.0f)};
                    }
                    storeRGB(out + i * 3, C);
                }
            }
        }
        // Reports on every 8th row of cells.
        if (ct % (8 * u) == 0)
            MP_reportOperatorProgress(float(ct) / float(height));
    }
}

// Uses the low 11 bits of r, which gives 2048 even steps from 0 to 1 with both ends included.
inline float unit(int r) { return float(r & 0x7FF) / 2047.0f; }

// The six sprites of slots 40..45, each at least the size of slot 40.
bool sprites(const unsigned short *out[6], int *sw, int *sh)
{
    // The first call only finds slot 40's size, at least 2 x 2, and the loop then fetches all six
    // with that size. One missing sprite fails the whole set.
    if (!textureRGB48(40, 2, 2, sw, sh))
        return false;
    for (int k = 0; k < 6; ++k)
        if (!(out[k] = textureRGB48(40 + k, *sw, *sh, nullptr, nullptr)))
            return false;
    return true;
}

// Draws the bubbles on `pic` in place; `soap` picks the soap bubbles.
void drawBubbles(bool soap, int width, int height, unsigned short *pic, const MP_Params *params,
                 const unsigned short *const sprite[6], int sw, int sh)
{
    // The number of bubbles goes from 10 to 1000 for parameters 0 to 1.
    const int count = int((MP_paramValue(params, 0, 0) * 0.99f + 0.01f) * 1000.0f);
    const float size = MP_paramValue(params, 1, 0) * 0.99f + 0.01f;
    // The brightness is a 14-bit factor, undone by the shifts by 14 below. Its product with a
    // 16-bit texel is at most 16383 * 65535, which fits in 32 bits.
    const unsigned I = unsigned(int(MP_paramValue(params, 2, 0) * 16383.0f));
    const float emitter = MP_paramValue(params, 3, 0);
    const float px = MP_paramValue(params, 4, 0), py = MP_paramValue(params, 4, 1);
    float psf = params->previewscalingfactor;
    // The negated test also turns NaN into 0. With a scale of 0 every radius is 0 and nothing is
    // drawn.
    if (!(psf >= 0.0f))
        psf = 0.0f;
    psf = MP_minf(psf, 1.0f);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    for (int b = 0; b < count; ++b) {
        float x, y;
        int R;
        const unsigned short *t;
        if (!soap) {
            // The seed is fixed by the caller, so the number and order of the random calls decide
            // the picture. Adding, dropping or moving one changes every bubble after it.
            x = (unit(MP_getRandom()) - 0.5f) * (emitter * 0.5f) + px;
            y = (unit(MP_getRandom()) - 0.5f) * (emitter * 0.5f) + py;
            float vx = (unit(MP_getRandom()) - 0.5f) * 0.002f;
            float vy = (unit(MP_getRandom()) + 0.1f) * 0.001f;
            const int steps = MP_getRandom() & 0xFF;
            // Follows the bubble's path for up to 255 steps: the sideways drift dies down by 1
            // percent a step while the rise gains speed. y gets smaller, so the bubble moves
            // towards the top of the picture.
            for (int s = 0; s < steps; ++s) {
                x += vx;
                vx *= 0.99f;
                y -= vy;
                vy += 0.0001f;
            }
            // The radius is a random share of the sprite's width, scaled by size and preview. A
            // draw of 128 with size 0.5, full scale and sw = 200 gives 50.
            R = int(float(MP_getRandom() & 0xFF) * 0.00390625f * size * psf * float(sw));
            // The cast to unsigned keeps the remainder within 0..5 whatever the sign of the random
            // number.
            t = sprite[unsigned(MP_getRandom()) % 6u];
        } else {
            x = (unit(MP_getRandom()) - 0.5f) * emitter + px;
            y = (unit(MP_getRandom()) - 0.5f) * emitter + py;
            R = int(float(MP_getRandom() & 0xFF) * 0.00390625f * size * psf * float(sw) * 2.0f);
            t = sprite[unsigned(MP_getRandom()) % 6u];
        }
        // Skipping R = 0 also protects the divisions below.
        if (R > 0) {
            // Maps -R..R onto the sprite around its centre. With sh = 200 and R = 50, sr is 1.98
            // and dy covers about rows 1 to 199.
            const float sr = float((sh >> 1) - 1) / float(R), sc = float((sw >> 1) - 1) / float(R);
            // Positions far outside the picture draw nothing (and stay in int range).
            const float fcx = float(width) * x, fcy = float(height) * y;
            if (fcx > -1.0e8f && fcx < 1.0e8f && fcy > -1.0e8f && fcy < 1.0e8f) {
                const int cx = int(fcx), cy = int(fcy);
                for (int dy = -R; dy <= R; ++dy) {
                    const int row = cy + dy;
                    if (row < 0 || row >= height)
                        continue;
                    int tr = (sh >> 1) + int(float(dy) * sr);
                    // Soap bubbles use the sprite upside down.
                    if (soap)
                        tr = sh - 1 - tr;
                    if (tr < 0 || tr >= sh)
                        continue;
                    for (int dx = -R; dx <= R; ++dx) {
                        int col = cx + dx;
                        // Only columns wrap, and only in panorama mode. In a picture 1000 wide,
                        // column -3 becomes 997; the remainder can be negative, hence the added
                        // width.
                        if (col < 0 || col >= width) {
                            if (!panorama)
                                continue;
                            col %= width;
                            if (col < 0)
                                col += width;
                        }
                        const int tc = (sw >> 1) + int(float(dx) * sc);
                        if (tc < 0 || tc >= sw)
                            continue;
                        const unsigned short *texel = t + (std::size_t(tr) * std::size_t(sw) + std::size_t(tc)) * 3;
                        unsigned short *p = pic + (std::size_t(row) * std::size_t(width) + std::size_t(col)) * 3;
                        if (!soap) {
                            const unsigned lum = (unsigned(texel[0]) + 2u * texel[1] + texel[2]) >> 2;
                            // Nearly black texels count as the sprite's empty surroundings and
                            // leave the picture as it is.
                            if (lum <= 128)
                                continue;
                            // Air bubbles add the same amount to all three channels, so they
                            // brighten without a tint of their own, while soap bubbles add each
                            // texel channel separately. A lum of 32768 with I = 8191 adds 16382.
                            const unsigned add = (lum * I) >> 14;
                            for (int c = 0; c < 3; ++c)
                                p[c] = (unsigned short)MP_min(65535u, p[c] + add);
                        } else {
                            for (int c = 0; c < 3; ++c)
                                p[c] = (unsigned short)MP_min(65535u, p[c] + ((I * texel[c]) >> 14));
                        }
                    }
                }
            }
        }
        if (soap && b % 128 == 0)
            MP_reportOperatorProgress(float(b) / float(count));
    }
}

// Draws into src itself, blends the result with the saved original where the layer settings or the
// geometry ask for it, then copies it to dst. The caller's src is therefore changed even when dst
// is another buffer.
int bubbles(bool soap, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const unsigned short *sprite[6] = {};
    int sw = 0, sh = 0;
    // The sprites are fetched before src is touched, so a missing one fails the call with the
    // picture unchanged.
    if (!sprites(sprite, &sw, &sh))
        return -1;
    // The saved picture is had before anything is drawn.
    auto *saved = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!saved)
        return -1;
    MP_MT_CopyRGB48(src, saved, width, height);
    // A constant seed for each kind makes repeated calls with the same settings scatter the
    // bubbles alike.
    MP_setRandomSeed(soap ? 2251379321u : 305419896u);
    drawBubbles(soap, width, height, src, params, sprite, sw, sh);
    MP_prepareGeometrySets(width, height, 6, params);
    const int method = int(MP_paramValue(params, 5, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, 5, 1, 0.0f, 100.0f) * 0.01f;
    // At method 0, full opacity and without geometry the drawn picture is already the result, so
    // the blend is skipped.
    if (method > 0 || opacity < 1.0f || params->geometry_needed)
        MP_blendEffectLayerWorker(width, height, saved, src, src, method, opacity, params);
    if (dst != src)
        MP_MT_CopyRGB48(src, dst, width, height);
    return 0;
}

} // namespace mpbubbles
} // namespace

int MP_calcPixelBubble(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mpbubbles;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // For a shorter side of 1000 pixels and a parameter of 1, E is 53 and so is the cell size u.
    // The added 3 keeps cells from shrinking below 3 pixels.
    const float E = float(MP_min(width, height)) * MP_paramValue(params, 0, 0) * 0.05f + 3.0f;
    const int u = MP_max(1, int(E + 0.05f));
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *out = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    // heights is allocated only once out exists, so the shared failure return has nothing to free.
    // Every later return must free it.
    auto *heights = out ? static_cast<float *>(MP_malloc(pixels * 4)) : nullptr;
    if (!out || !heights)
        return -1;
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 3, 4)) {
        std::free(heights);
        return rc;
    }
    // Zeroed pixels make the gaps black in the plain path, and zeroed heights let any h above 0
    // win.
    std::memset(out, 0, std::size_t(pixels) * 6);
    std::memset(heights, 0, std::size_t(pixels) * 4);
    // Parameters of 0.5 put the light straight in front; other values tilt it by up to 0.5 in x
    // and y.
    Light L{MP_paramValue(params, 2, 0) - 0.5f, MP_paramValue(params, 2, 1) - 0.5f, 1.0f, 0.0f};
    L.len2 = L.x * L.x + L.y * L.y + L.z * L.z;
    const float a = MP_paramValue(params, 1, 0);
    const bool layer = needsLayer(st);
    renderCells(layer, st.layerMode, st.layerOpacity, a, L, E, width, height, src, out, heights, u, params);
    if (layer) {
        // Gaps follow the layer method and opacity with black as the effect.
        for (std::int64_t i = 0; i < pixels; ++i) {
            // Pixels a bubble has taken were already blended in renderCells and must not be
            // blended again.
            if (heights[i] != 0.0f)
                continue;
            const int x = int(i % width), y = int(i / width);
            const unsigned short *s = src + i * 3;
            const MP_float3 S{float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535};
            float g = 1.0f;
            MP_float3 o = S;
            if (st.geometry)
                g = MP_getGeometryOpacity(x, y, width, height, 4, params);
            if (g > 0.0f) {
                MP_float3 black{0.0f, 0.0f, 0.0f};
                o = MP_blendLayerMethodOpacity(S, black, st.layerMode, st.layerOpacity);
                if (g < 1.0f)
                    o = MP_mixRGB(S, o, g);
            }
            storeRGB(out + i * 3, o);
        }
    }
    // dst is written only now, because bubbles read source pixels outside their own cell and src
    // may be the same buffer.
    std::memcpy(dst, out, std::size_t(pixels) * 6);
    std::free(heights);
    return 0;
}

int MP_calcPixelAirBubbles(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return mpbubbles::bubbles(false, width, height, src, dst, params);
}

int MP_calcPixelSoapBubbles(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpbubbles::bubbles(true, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bubbles()
{
    // The geometry rows repeat those used in the code above: 4 for the cells, 6 for the sprite
    // bubbles.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBubble", .place = 190, .run = MP_calcPixelBubble, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelAirBubbles", .place = 262, .run = MP_calcPixelAirBubbles, .halo = MP_haloFixed(0),
         .geometryRow = 6},
        {.name = "MP_calcPixelSoapBubbles", .place = 263, .run = MP_calcPixelSoapBubbles, .halo = MP_haloFixed(0),
         .geometryRow = 6},
    };
    return kOperators;
}
