/*
 * Provides three whole-picture passes on interleaved 16-bit RGB: a 3 x 3 median with a
 * luminance-dependent strength, a colour pre-pass and a geometric remap. Each entry point has a
 * begin helper prepare the shared MP_denoiseState and a result buffer, turns the parameter rows
 * into fields of that state, and then runs a band worker over the rows. The workers read st.source
 * and write elsewhere, so neighbours are read unfiltered whatever the band order. Fields, curve
 * table and zoom must therefore be complete before the sub-passes start. The finished result is
 * copied to the destination last, and the geometry mapping is also offered for single positions
 * through rawGeometryMap.
 */
#include "engine/denoise/MP_rawpasses.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
namespace mprawpasses {

using namespace mp_dn;

// ---------------------------------------------------------------------------
// Median denoise
// ---------------------------------------------------------------------------

inline void cmpx(int &a, int &b)
{
    // The smaller value is held in lo because b is overwritten first and a still needs the old
    // pair.
    const int lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

// Fifth smallest of nine by the fixed network; ends in v[4].
inline int median9(int *v)
{
    // The first nine exchanges sort the triples v[0..2], v[3..5] and v[6..8].
    cmpx(v[1], v[2]);
    cmpx(v[4], v[5]);
    cmpx(v[7], v[8]);
    cmpx(v[0], v[1]);
    cmpx(v[3], v[4]);
    cmpx(v[6], v[7]);
    cmpx(v[1], v[2]);
    cmpx(v[4], v[5]);
    cmpx(v[7], v[8]);
    // The next seven leave the largest of the three minima in v[6], the smallest of the three
    // maxima in v[2] and the median of the three middles in v[4]. The median of all nine is the
    // median of these three, which the last three exchanges find. The other entries do not end up
    // sorted.
    cmpx(v[0], v[3]);
    cmpx(v[5], v[8]);
    cmpx(v[4], v[7]);
    cmpx(v[3], v[6]);
    cmpx(v[1], v[4]);
    cmpx(v[2], v[5]);
    cmpx(v[4], v[7]);
    cmpx(v[4], v[2]);
    cmpx(v[6], v[4]);
    cmpx(v[4], v[2]);
    return v[4];
}

// Full selects the form with layer blending and geometry mix, working on values scaled to 0..1.
// The short form stays in 16-bit units and passes false for geometry. Both mix by the strength f
// first and by the curve value u second.
template <bool Full>
void medianWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const float f = st.f;
    window3Band(job, st, Full && job.params->geometry_needed != 0, st.geometryRow,
                [&](const unsigned short *const rows[3], const std::size_t cols[3], const unsigned short *c,
                    unsigned short *out, float q) {
        float med[3];
        for (int ch = 0; ch < 3; ++ch) {
            int v[9];
            for (int r = 0; r < 3; ++r) {
                // The entries of cols are component offsets, not pixel numbers, so adding ch picks
                // the channel directly.
                v[r * 3] = rows[r][cols[0] + ch];
                v[r * 3 + 1] = rows[r][cols[1] + ch];
                v[r * 3 + 2] = rows[r][cols[2] + ch];
            }
            med[ch] = float(median9(v));
        }
        if (!Full) {
            const float lum = st.lumr * float(c[0]) + st.lumg * float(c[1]) + st.lumb * float(c[2]);
            // The mask keeps the index within the 65536 table entries that fillRow1 has filled.
            const float u = splineTable[safeTrunc(lum) & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch) {
                const float m = med[ch] * f + float(c[ch]) * (1.0f - f);
                // The curve can only weaken the effect: from u = 1 upwards m is taken as it is,
                // with no extrapolation. With c = 1000, m = 2000 and u = 0.25 the output is 1250.
                const float o = u < 1.0f ? u * m + (1.0f - u) * float(c[ch]) : m;
                out[ch] = code16(o);
            }
            return;
        }
        float s[3], o[3];
        for (int ch = 0; ch < 3; ++ch)
            s[ch] = float(c[ch]) * kInv65535;
        const float lum = st.lumr * s[0] + st.lumg * s[1] + st.lumb * s[2];
        // The sum is in 0..1 here, so it is scaled back to the 16-bit code by which the table is
        // indexed.
        const float u = splineTable[safeTrunc(lum * 65535.0f) & 0xFFFF];
        for (int ch = 0; ch < 3; ++ch) {
            const float m = med[ch] * kInv65535 * f + s[ch] * (1.0f - f);
            o[ch] = u < 1.0f ? u * m + (1.0f - u) * s[ch] : m;
        }
        const MP_float3 sv{s[0], s[1], s[2]};
        MP_float3 res{o[0], o[1], o[2]};
        MP_blendLayerMethodOpacity(sv, res, st.layerType, st.layerOpacity);
        if (q > 0.0f)
            MP_mixRGB(sv, res, q);
        store3(out, res.x, res.y, res.z);
    });
}

void fillRow1(TaskFuncParams job)
{
    // The job's ystart and yend are table entries here, not picture rows. The final 1 is the
    // parameter row holding the curve.
    mp_nbh::fillCurveFromRow(MP_clamp(job.ystart, 0, 65536), MP_clamp(job.yend, 0, 65536), splineTable, job.params,
                             1);
}

// ---------------------------------------------------------------------------
// Combined pre-pass
// ---------------------------------------------------------------------------

void prePassWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int W = st.width, H = st.height;
    // The weights are scaled by 16383 but the sum is later shifted by 14 bits (16384), so
    // luminance comes out slightly low: weights adding up to 16383 give 65531 for white. The
    // 64-bit type leaves ample room for the products.
    const long long iR = safeTrunc(st.lumr * 16383.0f);
    const long long iG = safeTrunc(st.lumg * 16383.0f);
    const long long iB = safeTrunc(st.lumb * 16383.0f);
    const float s = st.f;
    const float S4 = powf(s, 4.0f);
    // A fractional power of a negative number is not a number, hence the guard; a negative s means
    // that the neighbourhood step is off.
    const float s14 = s >= 0.0f ? powf(s, 0.25f) : 0.0f;
    const float q = st.q;
    // V is about the mean white value plus one, and each channel is later multiplied by V minus
    // its own white value. White values 1.2, 1.0 and 0.8 give gains of about 0.8, 1.0 and 1.2.
    const float V = (st.white[0] + st.white[1] + st.white[2]) * 0.33333f + 1.0f;
    const unsigned short *src = st.source;
    const float inv = 1.0f / 65535.0f;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(W) + std::size_t(x)) * 3;
            float R = float(src[i]), G = float(src[i + 1]), B = float(src[i + 2]);
            if (s >= 0.0f) {
                long long sum = 0;
                int count = 0;
                long long lo = 65535, hi = 0;
                const bool pano = MP_UI_GetPanoramaMode() != 0;
                for (int yy = MP_max(0, y - 1); yy <= MP_min(H - 1, y + 1); ++yy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= W) {
                            // In panorama mode the left and right edges are joined, so columns
                            // wrap; rows are cut off at the top and bottom in either mode. The
                            // mean therefore divides by count: a corner has 4 samples without
                            // wrapping and 6 with it.
                            if (!pano)
                                continue;
                            xx = xx < 0 ? xx + W : xx - W;
                            xx = MP_clamp(xx, 0, W - 1);
                        }
                        const unsigned short *p = src + (std::size_t(yy) * std::size_t(W) + std::size_t(xx)) * 3;
                        const long long l = (p[0] * iR + p[1] * iG + p[2] * iB) >> 14;
                        sum += l;
                        ++count;
                        lo = std::min(lo, l);
                        hi = std::max(hi, l);
                    }
                // A window of uniform luminance is left untouched.
                if (hi - lo > 0) {
                    // J is the share of the pixel that survives, rising with local contrast so
                    // that edges are kept. At s = 0.5 the factor is 10.375: a spread of 655 gives
                    // J of about 0.10, and one above roughly 6320 gives 1, which leaves the pixel
                    // unchanged.
                    const float J = MP_minf(((1.0f - S4) * 10.0f + 1.0f) * float(hi - lo) * inv, 1.0f);
                    const float w = 1.0f - J;
                    const float own =
                        float(safeTrunc((R * st.lumr + G * st.lumg + B * st.lumb) * inv * 65535.0f)) * inv;
                    // K is the window's mean luminance over the pixel's own. The added 0.001
                    // prevents a division by zero on black. One K serves all three channels, so
                    // this step changes brightness but keeps their ratios.
                    const float K = (float(sum) / float(count)) * inv / (own + 0.001f);
                    R = (1.0f - s14) * R + (J * R + K * R * w) * s14;
                    G = (1.0f - s14) * G + (J * G + K * G * w) * s14;
                    B = (1.0f - s14) * B + (J * B + K * B * w) * s14;
                }
            }
            const float D = (R * st.lumr + G * st.lumg + B * st.lumb) * inv;
            if (D < 0.5f) {
                // E fades from 1 at D = 0 to 0 at D = 0.5, so there is no jump at the threshold; D
                // = 0.25 gives E = 0.25.
                const float e = (0.5f - D) * 2.0f;
                const float E = e * e;
                R = (1.0f - q) * R + ((1.0f - E) * R + D * E) * q;
                G = (1.0f - q) * G + ((1.0f - E) * G + D * E) * q;
                B = (1.0f - q) * B + ((1.0f - E) * B + D * E) * q;
            }
            R *= V - st.white[0];
            G *= V - st.white[1];
            B *= V - st.white[2];
            const float *M1 = st.m1, *M2 = st.m2;
            // Both matrices are stored row by row, and M1 is applied before M2. The values between
            // them stay unclamped floats; conversion to 16 bits happens only after the second.
            const float a = M1[0] * R + M1[1] * G + M1[2] * B;
            const float b = M1[3] * R + M1[4] * G + M1[5] * B;
            const float c = M1[6] * R + M1[7] * G + M1[8] * B;
            unsigned short *out = st.result + i;
            out[0] = code16(M2[0] * a + M2[1] * b + M2[2] * c);
            out[1] = code16(M2[3] * a + M2[4] * b + M2[5] * c);
            out[2] = code16(M2[6] * a + M2[7] * b + M2[8] * c);
        }
}

// ---------------------------------------------------------------------------
// RAW geometry
// ---------------------------------------------------------------------------

void setupGeometry(MP_DenoiseState &st, const MP_Params *params)
{
    // Sliders run from 0 to 1 with 0.5 as neutral, which is also the fallback handed to finiteOr,
    // so a rejected value leaves its part of the mapping without effect.
    const float *p0 = params->p[0];
    st.lens = finiteOr(p0[0], 0.0f, 1.0f, 0.5f);
    const float dev = 2.0f * std::fabs(st.lens - 0.5f);
    const float d = powf(dev, 0.5f);
    // This reduces to 9.5 x dev^(1/8), the same for both lens directions. A lens value of 1 gives
    // 9.5 and 0.6 gives about 7.8; mapPixel uses 10 minus this as its distance t, which thus stays
    // at 0.5 or more.
    st.t0 = powf(2.0f * std::fabs(d * MP_signf(st.lens - 0.5f) * 0.5f + 0.5f - 0.5f), 0.25f) * 9.5f;
    const float rot = finiteOr(params->p[3][0], 0.0f, 1.0f, 0.5f);
    // The neutral slider gives three quarters of a turn, which the sine and cosine arrangement in
    // mapPixel turns into no rotation. The ends of the slider are 1/18 turn, or 20 degrees, either
    // way.
    st.rotation = ((1.0f - (rot - 0.5f) / 9.0f) + 0.5f - 0.75f) * 2.0f * 3.1415927f;
    st.aspect = (finiteOr(params->p[5][0], 0.0f, 1.0f, 0.5f) - 0.5f) * 2.0f * 0.2f;
    st.scrollH = (finiteOr(params->p[6][0], 0.0f, 1.0f, 0.5f) - 0.5f) * 2.0f * 0.2f;
    st.scrollV = (finiteOr(params->p[6][1], 0.0f, 1.0f, 0.5f) - 0.5f) * 2.0f * 0.2f;
    st.pv = finiteOr(params->p[1][0], 0.0f, 1.0f, 0.5f) - 0.5f;
    st.ph = finiteOr(params->p[2][0], 0.0f, 1.0f, 0.5f) - 0.5f;
    // These four are reversed as well as centred: slider 0 becomes +1 and slider 1 becomes -1.
    st.tH = ((1.0f - finiteOr(params->p[9][0], 0.0f, 1.0f, 0.5f)) - 0.5f) * 2.0f;
    st.tV = ((1.0f - finiteOr(params->p[9][1], 0.0f, 1.0f, 0.5f)) - 0.5f) * 2.0f;
    st.sV = ((1.0f - finiteOr(params->p[9][2], 0.0f, 1.0f, 0.5f)) - 0.5f) * 2.0f;
    st.sH = ((1.0f - finiteOr(params->p[9][3], 0.0f, 1.0f, 0.5f)) - 0.5f) * 2.0f;
    st.cxf = finiteOr(params->p[7][0], 0.0f, 1.0f, 0.5f);
    st.cyf = finiteOr(params->p[7][1], 0.0f, 1.0f, 0.5f);
}

// Kept apart from setupGeometry because it is added to the base zoom, which is 1 or the result of
// the auto-fit.
float zoomOffset(const MP_Params *params) { return finiteOr(params->p[4][0], -0.5f, 0.5f, 0.0f); }

// Maps backwards: for output pixel (x, y) it finds the position to read in the source. The steps
// do not commute, so their order defines the picture. The position is written even when the return
// value is false.
bool mapPixel(const MP_DenoiseState &st, float Z, int x, int y, float *outX, float *outY)
{
    const float w = float(st.width), h = float(st.height);
    const float cx = st.cxf * w, cy = st.cyf * h;
    float X = float(x), Y = float(y);
    if (st.lens != 0.5f) {
        const float m = MP_minf(w, h);
        const float t = 10.0f - std::fabs(st.t0);
        const float e4 = powf(2.0f * std::fabs(st.lens - 0.5f), 4.0f);
        float k0 = 1.0f / (e4 * 0.4f + 1.0f);
        if (st.lens > 0.5f)
            k0 = 1.0f / k0;
        const float ux = (X - cx) / m, uy = (Y - cy) / m;
        const float r = sqrtf(ux * ux + uy * uy + t * t);
        // Below 0.5 the factor k grows with distance, above it k shrinks, and k0 works against it
        // to limit the change in size. With the centre in the middle and lens = 0, t is 0.5; half
        // the shorter side away, k = 1.414 and k0 = 0.714, about 1.01 together.
        const float k = st.lens < 0.5f ? r / t : t / r;
        X = (X - w * 0.5f) * k * k0 + w * 0.5f;
        Y = (Y - h * 0.5f) * k * k0 + h * 0.5f;
    }
    // The factor a is taken before Y changes, so both axes are scaled by the same amount, one that
    // varies with the row; b below does the same by column. A logarithm of a negative value gives
    // a non-number, which the final test rejects.
    const float a = logf((Y - cy) * (1.0f / h) * st.pv + 1.0f);
    Y = Y - (Y - cy) * a;
    X = X - (X - cx) * a;
    const float dx = X - cx;
    const float b = logf(dx * (1.0f / w) * st.ph + 1.0f);
    const float DX = dx - dx * b;
    const float DY = (Y - (Y - cy) * b) - cy;
    // The 0.9995 draws positions slightly inwards. In a neutral mapping centred on the picture,
    // the last column and row would otherwise land exactly on the exclusive limits below and count
    // as outside.
    const float rho = sqrtf(DY * DY + DX * DX) * (1.0f / Z) * 0.9995f;
    const float theta = atan2f(DY, DX);
    X = cx - sinf(theta + st.rotation) * rho;
    Y = cosf(theta + st.rotation) * rho + cy;
    // Trapezoid: Y is bent while 0 and h stay fixed, then X is squeezed into U .. w - U using the
    // new Y. At tH = -1, half height maps to a third of h and the top row reads from w/4 to 3w/4.
    // Positive values narrow the bottom instead.
    if (st.tH < 0.0f) {
        const float L = -st.tH;
        Y = (2.0f / (2.0f - Y / h) - 1.0f) * L * h + (1.0f - L) * Y;
        const float U = (1.0f - Y / h) * w * 0.25f * L;
        X = (w - U - U) * X / w + U;
    } else if (st.tH > 0.0f) {
        Y = (1.0f - (2.0f / (Y / h + 1.0f) - 1.0f)) * st.tH * h + (1.0f - st.tH) * Y;
        const float U = w * 0.25f * st.tH * Y / h;
        X = (w - U - U) * X / w + U;
    }
    // The same with the axes exchanged, applied to the outcome of the step above.
    if (st.tV < 0.0f) {
        const float L = -st.tV;
        X = (2.0f / (2.0f - X / w) - 1.0f) * L * w + (1.0f - L) * X;
        const float U = (1.0f - X / w) * h * 0.25f * L;
        Y = (h - U - U) * Y / h + U;
    } else if (st.tV > 0.0f) {
        X = (1.0f - (2.0f / (X / w + 1.0f) - 1.0f)) * st.tV * w + (1.0f - st.tV) * X;
        const float U = h * 0.25f * st.tV * X / w;
        Y = (h - U - U) * Y / h + U;
    }
    // A one-sided scaling that holds one edge still: negative values keep Y = h, positive ones Y =
    // 0, and full strength halves the distance to that edge.
    if (st.sV < 0.0f)
        Y = h - (1.0f - (-st.sV) * 0.5f) * (h - Y);
    else if (st.sV > 0.0f)
        Y = Y * (1.0f - st.sV * 0.5f);
    if (st.sH < 0.0f)
        X = w - (1.0f - (-st.sH) * 0.5f) * (w - X);
    else if (st.sH > 0.0f)
        X = X * (1.0f - st.sH * 0.5f);
    // Y is multiplied and X divided by the same factor, so area is preserved. The scroll is
    // subtracted afterwards, as a fraction of the picture size that neither aspect nor zoom
    // scales.
    Y = (Y - cy) * (st.aspect + 1.0f) + cy - h * st.scrollV;
    X = (X - cx) / (st.aspect + 1.0f) + cx - w * st.scrollH;
    *outX = X;
    *outY = Y;
    // Written so that a non-number position counts as outside.
    return X >= 0.0f && Y >= 0.0f && X < float(st.width - 1) && Y < float(st.height - 1);
}

void geometrySample(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int W = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned short *out = st.result + (std::size_t(y) * std::size_t(W) + std::size_t(x)) * 3;
            float X, Y;
            if (mapPixel(st, st.zoom, x, y, &X, &Y)) {
                const MP_float3 v = MP_sampleTexel16ClipFloat(X, Y, st.width, st.height, st.source);
                out[0] = code16(v.x * 65535.0f);
                out[1] = code16(v.y * 65535.0f);
                out[2] = code16(v.z * 65535.0f);
            } else {
                // Positions outside the source become black.
                out[0] = out[1] = out[2] = 0;
            }
        }
}

void geometryCount(TaskFuncParams job)
{
    // Tests only the picture's outline: the first and last rows in full, and the two end columns
    // of the others. The interior is taken to map inside when the outline does. Counting ends
    // after the first row with a hit, so the slot tells whether there was one, not how many.
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    int &slot = st.counters[MP_clamp(job.index, 0, 63)];
    slot = 0;
    const int W = st.width, H = st.height;
    float X, Y;
    for (int y = job.ystart; y < job.yend && slot == 0; ++y) {
        if (y == 0 || y == H - 1) {
            for (int x = 0; x < W; ++x)
                if (!mapPixel(st, st.zoom, x, y, &X, &Y))
                    ++slot;
        } else {
            if (!mapPixel(st, st.zoom, 0, y, &X, &Y))
                ++slot;
            // With a single column the left test has already covered it.
            if (W > 1 && !mapPixel(st, st.zoom, W - 1, y, &X, &Y))
                ++slot;
        }
    }
}

// One auto-fit trial: the sub-passes of the main pass with the count
// worker; stops after the first sub-pass that found an outside position.
bool trialInside(const MP_Params *params, int bands, int passes)
{
    // Works on the shared state: setupGeometry must have run, and st.zoom and st.counters must be
    // set by the caller.
    MP_DenoiseState &st = MP_denoiseState;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    job.count = bands;
    const int H = st.height;
    int start = 0;
    for (int c = 0; c < passes; ++c) {
        bool ran[64] = {};
        for (int i = 1; i <= bands; ++i) {
            // Band ends are computed from the full height, so rounding does not build up. With
            // 1000 rows, 4 bands and 2 passes they are 125, 250, 375, 500 and so on; the very last
            // one is forced to H so that no row is lost.
            const float e = float(i) * float(H) / float(bands * passes) + float(c) * float(H) / float(passes);
            int end = int(e);
            if (end > H || (c == passes - 1 && i == bands))
                end = H;
            // More bands than rows leave some empty. Those get no task, and ran keeps their
            // counters out of the sum.
            if (end <= start)
                continue;
            job.index = i - 1;
            job.ystart = start;
            job.yend = end;
            st.counters[i - 1] = 0;
            ran[i - 1] = true;
            runWorkerTask(&geometryCount, &job);
            start = end;
        }
        // The counters are complete only after this wait, and the next sub-pass uses the same
        // slots again.
        waitWorkerTasks();
        long long sum = 0;
        for (int i = 0; i < bands; ++i)
            if (ran[i])
                sum += st.counters[i];
        if (sum > 0)
            return false;
    }
    return true;
}

} // namespace mprawpasses
} // namespace

using namespace mprawpasses;

namespace mp_dn {

bool rawGeometryMap(const MP_Params *params, int width, int height, float zoom, int x, int y, float *X, float *Y)
{
    // A local state is filled so that a query leaves MP_denoiseState alone. The zoom argument is
    // used as given: neither the slider offset nor the auto-fit is added.
    MP_DenoiseState st;
    st.width = width;
    st.height = height;
    setupGeometry(st, params);
    return mapPixel(st, zoom, x, y, X, Y);
}

} // namespace mp_dn

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    MP_DenoiseState &st = MP_denoiseState;
    unsigned short *result = nullptr;
    if (const int rc = beginLayeredPass(st, width, height, src, dst, params, &result))
        return rc;
    st.f = finiteOr(params->p[0][0], 0.0f, 1.0f, 0.0f);
    st.geometryRow = 3;

    // The 65536 table entries are split like rows, into at most 16 bands, ahead of the workers
    // that look them up.
    MP_runRowBands(&fillRow1, &st, params, 65536, MP_min(16, threadCount()));
    const bool full = useFullWorker(st.layerType, st.layerOpacity, params);
    runSubPasses(full ? &medianWorker<true> : &medianWorker<false>, params, 64, 8);
    // The result goes to dst in bands: one core alone moves 144 MB at a
    // fraction of the machine's bandwidth.
    if (!MP_UI_GetStopFlag())
        MP_copyInBands(dst, result, std::size_t(width) * std::size_t(height) * 6, threadCount());
    // A stop request skips the copy above, but the return value is still 0.
    return 0;
}

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    MP_DenoiseState &st = MP_denoiseState;
    unsigned short *result = nullptr;
    if (const int rc = beginCheckedResult(st, width, height, src, dst, params, &result))
        return rc;
    const float s = params->p[0][0];
    // Negative values are kept apart from 0 here, which is why finiteOr is not used; values above
    // 1 are limited to 1.
    st.f = s >= 0.0f ? MP_minf(s, 1.0f) : -1.0f; // NaN switches the step off
    st.q = finiteOr(params->p[1][0], 0.0f, 1.0f, 0.0f);
    for (int c = 0; c < 3; ++c)
        st.white[c] = finiteOr(params->p[2][c], -1000.0f, 1000.0f, 1.0f);
    for (int k = 0; k < 9; ++k) {
        st.m1[k] = finiteOr(params->p[3][k], -1000.0f, 1000.0f, 0.0f);
        st.m2[k] = finiteOr(params->p[4][k], -1000.0f, 1000.0f, 0.0f);
    }
    readLuminanceWeights(st, params);
    runSubPasses(&prePassWorker, params, 64, 0);
    finishFromResult(width, height, result, dst);
    return 0;
}

int MP_calcPixelRAWGeometry(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    MP_DenoiseState &st = MP_denoiseState;
    unsigned short *result = nullptr;
    if (const int rc = beginCheckedResult(st, width, height, src, dst, params, &result))
        return rc;
    // Must precede the trials below, which already map positions with these fields.
    setupGeometry(st, params);
    const int t = threadCount();
    const int bands = MP_min(t, 64);
    const int passes = MP_max(1, int(float(height) / float(t * 64)));

    float v = 1.0f;
    const float autofit = params->p[8][0];
    // The self-comparison is false for a non-number. Truncation means that the switch needs a
    // magnitude of at least 1; 0.5 counts as off.
    if (autofit == autofit && safeTrunc(autofit) != 0) {
        int counters[64] = {};
        // The shared state points at a local array for the duration of the trials, so the pointer
        // is cleared again before this function returns.
        st.counters = counters;
        v = 5.01f;
        float z = 5.01f, step = 5.0f;
        // Halving search for the smallest zoom that leaves no outline pixel outside. A neutral
        // mapping tries 5.01 (fits), 0.01 (does not), 2.51, 1.26 and so on, closing in on about 1.
        // v takes only zooms that fit and stays at 5.01 if none does.
        for (int trial = 0; trial < 20; ++trial) {
            st.zoom = z;
            if (trialInside(params, bands, passes)) {
                v = z;
                step = -std::fabs(step);
            } else {
                step = std::fabs(step);
            }
            z += step;
            step *= 0.5f;
        }
        st.counters = nullptr;
    }
    // The slider offset is added after the fit, so a negative one can bring black borders back.
    st.zoom = zoomOffset(params) + v;
    runSubPasses(&geometrySample, params, 64, 1, 64);
    finishFromResult(width, height, result, dst);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_rawpasses()
{
    // Static storage keeps the table alive after the return. The median's halo of 1 matches its 3
    // x 3 window, and its spline row 1 and geometry row 3 must agree with fillRow1 and
    // st.geometryRow. The geometry pass is marked whole-image because an output pixel may read
    // from far away.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelCombinedPrePass", .place = 0, .run = MP_calcPixelCombinedPrePass,
         .halo = MP_haloFixed(2)},
        {.name = "MP_calcPixelRAWGeometry", .place = 1, .run = MP_calcPixelRAWGeometry, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0)},
        {.name = "MP_calcPixelDeNoiseMedian", .place = 41, .run = MP_calcPixelDeNoiseMedian, .halo = MP_haloFixed(1),
         .splineRow = 1, .geometryRow = 3, .neutral = &MP_neutralSliderOff, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
