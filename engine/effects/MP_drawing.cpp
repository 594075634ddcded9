// Painting and drawing from a circular neighbourhood: oil paint (patches of
// the neighbourhood average), pencil and colour pencil (lines where the
// luminance differs from the neighbourhood) and the comic style (averaged,
// solarized colour, inked edges, posterized luminance).
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

// Record that the entry functions fill before any row runs and that the workers read through
// job.shared. Oil paint, both pencils and comic use the same record, so a field may mean something
// to one effect and be ignored by another: step matters to oil paint, hs to the pencils, ink to
// comic.
struct DrawState : MP_EffectState {
    int step = 1; // and the frame part's radius and panorama
    unsigned short *out = nullptr;         // where the workers write (scratch or destination)
    const unsigned short *plane = nullptr; // luminance plane
    // pw is the exponent of g_diff, hs that of the pencil's g_line. st stretches luminance before
    // it is folded in g_solar, and ps is the height of one posterizing step, as a fraction of full
    // scale.
    float pw = 0.0f, hs = 0.0f, st = 1.0f, ps = 0.005f;
    MP_float3 ink{};
    // Luminance weights for comicTask<true>, which works out the centre pixel's luminance itself
    // instead of reading it from the plane.
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    bool colour = false; // colour pencil
};
// One record and one set of tables serve the whole process, so two of these effects must not
// overlap. Each pencil or comic run rebuilds its tables, because g_diff and g_line hold different
// curves for the two.
DrawState g_draw;

// The family's tables (65536 entries each).
float g_diff[65536];  // Dt[|d|]
float g_line[65536];  // P (pencil), Lg (comic)
float g_solar[65536]; // So (comic)
float g_poster[65536]; // Po (comic)

// Half width of kernel row dy, held to 0..radius-ish (a block built
// elsewhere may carry anything in lx).
inline int rowHalfWidth(const MP_Params *p, int dy)
{
    // dy may run from -MP_MAX_KERNEL_HEIGHT upwards, which is why callers cap the radius at that
    // constant. A half width of -1 means an empty row: the loops then start at dx = 1 and end at
    // -1, so no sample is taken.
    const int h = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
    return MP_clamp(h, -1, MP_MAX_KERNEL_HEIGHT);
}

inline int wrapColumn(int c, int w)
{
    // The remainder keeps the sign of c, so column -3 in a 100 pixel row gives -3 and needs the
    // added width to become 97. A kernel wider than the picture simply meets the same columns
    // again.
    c %= w;
    return c < 0 ? c + w : c;
}

// ---------------------------------------------------------------- oil paint

template <bool FULL> void oilTask(TaskFuncParams job)
{
    // For each pixel this averages the neighbourhood and counts how many samples are darker than
    // the centre; that count decides between the average and the untouched pixel. Neighbours are
    // read from the source while results go to st.out, so the two must be different buffers.
    const DrawState &st = *static_cast<const DrawState *>(job.shared);
    const int W = st.width, H = st.height, r = st.radius, s = st.step;
    const unsigned short *src = st.source;
    for (int y = job.ystart; y < job.yend; ++y) {
        // Without panorama the start moves down in whole steps, so rows stay on the grid that
        // passes through the centre: r = 6, s = 3, y = 4 starts at -3. Panorama clips to the edge
        // instead and would start at -4. Rows are not wrapped in either case.
        int dy0 = -r;
        if (st.panorama)
            dy0 = MP_max(-r, -y);
        else
            while (y + dy0 < 0)
                dy0 += s;
        const int dy1 = MP_min(r, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const unsigned short *c = src + (std::size_t(y) * W + x) * 3;
            // Brightness here is the plain sum of the three channels, 0 to 196605, on the same
            // scale as the neighbour sums it is compared with below.
            int Sc;
            if (FULL)
                Sc = int(65535.0f * (c[0] * kInv65535 + c[1] * kInv65535 + c[2] * kInv65535));
            else
                Sc = int(c[0]) + int(c[1]) + int(c[2]);
            // 64 bits are needed: a little over 32768 full-scale samples would already exceed a
            // signed 32-bit sum.
            std::int64_t sr = 0, sg = 0, sb = 0;
            int t = 0, d = 0;
            for (int dy = dy0; dy <= dy1; dy += s) {
                const int h = rowHalfWidth(st.params, dy);
                const unsigned short *row = src + std::size_t(y + dy) * W * 3;
                if (st.panorama) {
                    for (int dx = -h; dx <= h; dx += s) {
                        const unsigned short *p = row + std::size_t(wrapColumn(x + dx, W)) * 3;
                        sr += p[0];
                        sg += p[1];
                        sb += p[2];
                        d += int(p[0]) + int(p[1]) + int(p[2]) < Sc;
                        ++t;
                    }
                } else {
                    int dx = -h;
                    while (x + dx < 0)
                        dx += s;
                    const int dx1 = MP_min(h, W - 1 - x);
                    for (; dx <= dx1; dx += s) {
                        const unsigned short *p = row + std::size_t(x + dx) * 3;
                        sr += p[0];
                        sg += p[1];
                        sb += p[2];
                        d += int(p[0]) + int(p[1]) + int(p[2]) < Sc;
                        ++t;
                    }
                }
            }
            unsigned short *o = st.out + (std::size_t(y) * W + x) * 3;
            // A pixel stays as it is when its brightness lies in the middle half of its
            // neighbourhood, and takes the average otherwise. With t = 100 it is kept for d from
            // 26 to 74. A flat area has d = 0 and is averaged. The t < 1 test comes first because
            // the averages divide by t.
            const bool keep = t < 1 || (((3 * t) >> 2) > d && d > (t >> 2));
            if constexpr (FULL) {
                const MP_float3 e = keep ? load(c)
                                         : MP_float3{float(sr) / float(t) * kInv65535, float(sg) / float(t) * kInv65535,
                                                     float(sb) / float(t) * kInv65535};
                blendPixel(st, x, y, c, e, o);
            } else if (keep) {
                o[0] = c[0];
                o[1] = c[1];
                o[2] = c[2];
            } else {
                o[0] = (unsigned short)(sr / t);
                o[1] = (unsigned short)(sg / t);
                o[2] = (unsigned short)(sb / t);
            }
        }
    }
}

// ------------------------------------------------------------- pencil, comic

void luminancePlane(DrawState &st, unsigned short *plane)
{
    // The plane has to be complete before the rows start, since a row also reads luminance from
    // rows of other bands. lj lives on this stack frame, so the bands must have finished when
    // MP_runBands returns.
    MP_LuminanceJobState lj{};
    lj.width = st.width;
    lj.height = st.height;
    lj.src = const_cast<unsigned short *>(st.source);
    lj.luminance = plane;
    TaskFuncParams job{};
    job.params = st.params;
    job.shared = &lj;
    MP_runBands(&MP_calcLuminancePlaneWorker, job, st.height, bandCount());
}

void pencilTableTask(TaskFuncParams job)
{
    const DrawState &st = *static_cast<const DrawState *>(job.shared);
    const MP_Params *p = st.params;
    // Parameter row 2 holds six pairs: the even entries are passed first, then the odd ones. The
    // resulting table is indexed by luminance and tells pencilTask how strongly to draw.
    MP_fillSplineTable(job.ystart, job.yend, maskTable(), MP_paramValue(p, 2, 0), MP_paramValue(p, 2, 2),
                       MP_paramValue(p, 2, 4), MP_paramValue(p, 2, 6), MP_paramValue(p, 2, 8), MP_paramValue(p, 2, 10),
                       MP_paramValue(p, 2, 1), MP_paramValue(p, 2, 3), MP_paramValue(p, 2, 5), MP_paramValue(p, 2, 7),
                       MP_paramValue(p, 2, 9), MP_paramValue(p, 2, 11));
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        // The small exponent lifts faint differences: with pw = 0.18 a difference of 0.01 becomes
        // about 0.43. The exponent has to stay above 0, because pow(0, 0) is 1 and equal pixels
        // would then count as fully different.
        g_diff[i] = std::pow(x, st.pw + 0.001f);
        g_line[i] = std::pow(x, st.hs);
    }
}

// Takes the mean lifted luminance difference over the kernel, turns it into a line strength D, and
// mixes white paper and line into the source by the mask value of the pixel's own luminance. Every
// kernel pixel is sampled, so the edges are clipped without regard to a step.
template <bool FULL> void pencilTask(TaskFuncParams job)
{
    const DrawState &st = *static_cast<const DrawState *>(job.shared);
    const int W = st.width, H = st.height, k = st.radius;
    const float *V = maskTable();
    for (int y = job.ystart; y < job.yend; ++y) {
        const int dy0 = MP_max(-k, -y), dy1 = MP_min(k, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const int l0 = st.plane[std::size_t(y) * W + x];
            float sum = 0.0f;
            int n = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int h = rowHalfWidth(st.params, dy);
                const unsigned short *row = st.plane + std::size_t(y + dy) * W;
                if (st.panorama) {
                    for (int dx = -h; dx <= h; ++dx, ++n)
                        sum += g_diff[std::abs(int(row[wrapColumn(x + dx, W)]) - l0)];
                } else {
                    const int dx1 = MP_min(h, W - 1 - x);
                    for (int dx = MP_max(-h, -x); dx <= dx1; ++dx, ++n)
                        sum += g_diff[std::abs(int(row[x + dx]) - l0)];
                }
            }
            // Means up to 0.4 give blank paper and 0.4 to 1 is stretched to about 0 to 1. A mean
            // of 0.7 gives a = 0.5, and with hs = 0.65 a D of about 0.64. An empty kernel has sum
            // 0 and also ends as paper.
            const float a = (sum / float(MP_max(n, 1)) - 0.4f) * 1.66666f;
            const float D = a < 0.0f ? 0.0f : g_line[MP_clamp(int(a * 65535.0f), 0, 65535)];
            const float m = V[l0];
            const unsigned short *c = st.source + (std::size_t(y) * W + x) * 3;
            unsigned short *o = st.out + (std::size_t(y) * W + x) * 3;
            // D = 1 is a full line, D = 0 white paper. The colour pencil draws the line in the
            // pixel's own colour, the plain pencil in black. m = 0 leaves the source as it was.
            if (FULL || st.colour) {
                const MP_float3 s = load(c);
                MP_float3 e;
                if (st.colour)
                    e = {(1.0f - m) * s.x + m * (D * s.x + (1.0f - D)), (1.0f - m) * s.y + m * (D * s.y + (1.0f - D)),
                         (1.0f - m) * s.z + m * (D * s.z + (1.0f - D))};
                else
                    e = {(1.0f - m) * s.x + m * (1.0f - D), (1.0f - m) * s.y + m * (1.0f - D),
                         (1.0f - m) * s.z + m * (1.0f - D)};
                putPixel<FULL>(st, x, y, c, e, o);
            } else {
                // Same mix as the plain pencil above, in 16-bit units and without the float
                // colour. Colour pencil does not come here, even when no blending is needed.
                const float white = (1.0f - D) * 65535.0f * m;
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = (unsigned short)MP_clamp(int((1.0f - m) * float(c[ch]) + white), 0, 65535);
            }
        }
    }
}

// Shared body of both pencils. The rows write straight to dst, which works because neighbours are
// read from the luminance plane and the source is read just at the pixel being written.
int pencilCommon(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool colour)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto *plane = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(pixels * 2)));
    if (!plane)
        return -1;
    DrawState &st = g_draw;
    begin(st, width, height, src, dst, params, 3, 4);
    st.out = dst;
    st.plane = plane;
    st.colour = colour;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    luminancePlane(st, plane);
    const float mult = MP_clampf(params->unit_kernel_multiplier, 0.0f, 20.0f);
    // The cap keeps kernel rows within the lx table, and the floor of 2 keeps a neighbourhood to
    // compare with in small previews: a scale of 0.04 would otherwise give a radius of about 1.
    st.radius = MP_clamp(int(MP_clampf(params->previewscalingfactor, 0.0f, 1.0f) * 25.0f * mult), 2, MP_MAX_KERNEL_HEIGHT);
    st.pw = 1.0f - (slider(params, 0) * 0.16f + 0.74f);
    st.hs = (1.0f - slider(params, 1)) * 0.5f + 0.4f;
    // Must come before the rows, which read g_diff, g_line and the mask table at once.
    runTable(&pencilTableTask, st);
    runRows(needsBlend(st) ? &pencilTask<true> : &pencilTask<false>, st, 1);
    return 0;
}

void comicTableTask(TaskFuncParams job)
{
    const DrawState &st = *static_cast<const DrawState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        g_diff[i] = std::pow(x, st.pw + 0.001f);
        g_line[i] = std::log(x + 1.0f) / std::log(2.0f);
        // Folds the stretched luminance back at 1, so tones rise, fall and rise again: with st =
        // 2, x = 0.75 becomes 1.5 and then 0.5.
        float so = std::fmod(x * st.st, 2.0f);
        if (so > 1.0f)
            so = 2.0f - so;
        g_solar[i] = so;
        // Stores a factor, not a level: the lower step edge divided by x. With ps = 0.1535, x =
        // 0.5 falls to 0.4605, a factor of 0.921. Below the first step the factor is 0.001 / x,
        // nearly black for all but the darkest values, and the lower bound of 0.001 avoids
        // dividing by 0.
        g_poster[i] = MP_maxf(0.001f, x - std::fmod(x, st.ps)) / MP_maxf(0.001f, x);
    }
}

// One pass over every second row and column of the kernel gathers both the mean colour and the
// mean luminance difference. The colour is then solarized, covered with ink where the difference
// is high, and scaled to a posterized level.
template <bool FULL> void comicTask(TaskFuncParams job)
{
    const DrawState &st = *static_cast<const DrawState *>(job.shared);
    const int W = st.width, H = st.height, k = st.radius;
    for (int y = job.ystart; y < job.yend; ++y) {
        const int dy0 = MP_max(-k, -y), dy1 = MP_min(k, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const unsigned short *c = st.source + (std::size_t(y) * W + x) * 3;
            const MP_float3 cf = load(c);
            int l0;
            if (FULL)
                l0 = MP_clamp(int((st.lumr * cf.x + st.lumg * cf.y + st.lumb * cf.z) * 65535.0f), 0, 65535);
            else
                l0 = st.plane[std::size_t(y) * W + x];
            std::int64_t sr = 0, sg = 0, sb = 0;
            float sd = 0.0f;
            int n = 0;
            for (int dy = dy0; dy <= dy1; dy += 2) {
                const int h = rowHalfWidth(st.params, dy);
                const std::size_t row = std::size_t(y + dy) * W;
                int dx = st.panorama ? -h : MP_max(-h, -x);
                const int dx1 = st.panorama ? h : MP_min(h, W - 1 - x);
                for (; dx <= dx1; dx += 2, ++n) {
                    const std::size_t i = row + std::size_t(st.panorama ? wrapColumn(x + dx, W) : x + dx);
                    const unsigned short *p = st.source + i * 3;
                    sr += p[0];
                    sg += p[1];
                    sb += p[2];
                    sd += g_diff[std::abs(int(st.plane[i]) - l0)];
                }
            }
            const float inv = 1.0f / float(MP_max(n, 1));
            MP_float3 ca{float(sr) * inv * kInv65535, float(sg) * inv * kInv65535, float(sb) * inv * kInv65535};
            const float md = sd * inv;
            const float s = g_solar[l0];
            // Scales the mean colour so that its largest channel equals the solarized luminance
            // while the channel ratios stay: (0.2, 0.4, 0.1) with s = 0.6 becomes (0.3, 0.6,
            // 0.15). When s or l0 is 0 the mean colour is used unchanged.
            if (s > 0.0f && l0 > 0) {
                ca = MP_normalizeFloat3(ca.x, ca.y, ca.z);
                const float mx = MP_maxf(ca.x, MP_maxf(ca.y, ca.z));
                if (mx > 0.0f)
                    ca = {ca.x / mx * s, ca.y / mx * s, ca.z / mx * s};
            }
            // Ink starts at a mean difference of 0.5 and sets in steeply through the fourth root:
            // md = 0.53125 gives e = 0.0625, w = 0.5 and v = 0.25, so the pixel is already three
            // quarters ink.
            const float e = (md - 0.5f) * 2.0f;
            const float w = e < 0.0f ? 0.0f : std::sqrt(std::sqrt(e));
            const float v = (1.0f - w) * (1.0f - w);
            const float po = g_poster[l0];
            auto lg = [](float a) { return g_line[MP_clamp(int(a * 65535.0f), 0, 65535)]; };
            const MP_float3 eff{(v * lg(ca.x) + (1.0f - v) * st.ink.x) * po, (v * lg(ca.y) + (1.0f - v) * st.ink.y) * po,
                                (v * lg(ca.z) + (1.0f - v) * st.ink.z) * po};
            unsigned short *o = st.out + (std::size_t(y) * W + x) * 3;
            putPixel<FULL>(st, x, y, c, eff, o);
        }
    }
}

} // namespace

// Renders into the scratch picture and copies it to dst at the end. After a stop the copy is
// skipped, yet the result is still 0.
int MP_calcPixelOilpaint(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    unsigned short *work = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &work, &bytes))
        return rc;
    DrawState &st = g_draw;
    begin(st, width, height, src, dst, params, 1, 2);
    const float mult = MP_clampf(params->unit_kernel_multiplier, 0.0f, 20.0f);
    int r = MP_min(MP_MAX_KERNEL_HEIGHT,
                   int(slider(params, 0) * 500.0f * MP_clampf(params->previewscalingfactor, 0.0f, 1.0f) * mult));
    const int s = MP_max(1, MP_calcLoopstepCPU(MP_max(1, params->loopstep), r, params));
    // Makes the radius a multiple of the step so that the row grid passes through the centre: r =
    // 50 with s = 4 becomes 48. A radius smaller than the step would end at 0 and is raised to 1.
    r -= r % s;
    if (r <= 0)
        r = 1;
    st.radius = r;
    st.step = s;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.out = work;
    runRows(needsBlend(st) ? &oilTask<true> : &oilTask<false>, st, 1);
    if (!stopped())
        std::memcpy(dst, work, bytes);
    return 0;
}

int MP_calcPixelPencilPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return pencilCommon(width, height, src, dst, params, false);
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    return pencilCommon(width, height, src, dst, params, true);
}

int MP_calcPixelComicPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // The plane gets its own allocation because the scratch buffer holds the output picture at the
    // same time. It is released here on failure and at the end, once no row needs it.
    auto *plane = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 2)));
    auto *work = plane ? static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(pixels * 6))) : nullptr;
    if (!work) {
        std::free(plane);
        return -1;
    }
    DrawState &st = g_draw;
    begin(st, width, height, src, dst, params, 5, 6);
    st.out = work;
    st.plane = plane;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    luminancePlane(st, plane);
    const float mult = MP_clampf(params->unit_kernel_multiplier, 0.0f, 20.0f);
    st.radius = MP_clamp(int(slider(params, 0) * 50.0f * MP_clampf(params->previewscalingfactor, 0.0f, 1.0f) * mult), 1,
                         MP_MAX_KERNEL_HEIGHT);
    st.pw = 1.0f - (slider(params, 1) * 0.08f + 0.82f);
    st.st = slider(params, 2) * 2.0f + 1.0f;
    // Runs from 0.302 at slider 0 (coarse steps) to 0.005 at slider 1. It must not reach 0, since
    // fmod by 0 yields no number.
    st.ps = (0.3f - slider(params, 3) * 0.3f) * 0.99f + 0.005f;
    st.ink = {MP_paramValue(params, 4, 2), MP_paramValue(params, 4, 3), MP_paramValue(params, 4, 4)};
    runTable(&comicTableTask, st);
    runRows(needsBlend(st) ? &comicTask<true> : &comicTask<false>, st, 1);
    if (!stopped())
        std::memcpy(dst, work, pixels * 6);
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_drawing()
{
    // The halo figures 500, 50 and 25 are the same factors the entry functions use for their
    // radii, and geometryRow equals the last argument of their begin calls, so a change in one
    // place belongs in the other too. The array is static and so outlives the call.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelOilpaint", .place = 5, .run = MP_calcPixelOilpaint, .halo = MP_haloRadius(500),
         .geometryRow = 2, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelComicPaint", .place = 86, .run = MP_calcPixelComicPaint, .halo = MP_haloRadius(50),
         .geometryRow = 6, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelPencilPaint", .place = 87, .run = MP_calcPixelPencilPaint,
         .placement = MP_Placement::OpenCL, .halo = MP_haloScaled(25), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelColorPencilPaint", .place = 88, .run = MP_calcPixelColorPencilPaint,
         .halo = MP_haloScaled(25), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
