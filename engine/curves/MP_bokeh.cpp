#include "engine/curves/MP_bokeh.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpbokeh {

using mp_nbh::kInv65535;

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;
constexpr int kSpanThreshold = 9;

// Which operator is running (the workers are shared).
bool s_light = false;

// The column-interleaved schedule: waves of rows, each given to B tasks that
// take every B-th column, a progress report after each wave.
void runInterleaved(MP_WorkerFunc worker, const MP_Params *params, int rows)
{
    const int T = mp_nbh::threadCount();
    const int B = T; // bandMultiplier is 1
    const int P = MP_max(1, int(float(rows) / float(T * 64)));
    TaskFuncParams job{};
    job.params = params;
    job.shared = &MP_curvesState;
    job.count = B;
    for (int k = 0; k < P; ++k) {
        const int first = MP_min(rows, int(float(k) / float(P) * float(rows)));
        const int end = k == P - 1 ? rows : MP_min(rows, int(float(k + 1) / float(P) * float(rows)));
        if (end <= first)
            continue;
        job.ystart = first;
        job.yend = end;
        for (int l = 0; l < B; ++l) {
            job.index = l;
            runWorkerTask(worker, &job);
        }
        waitWorkerTasks();
        MP_reportOperatorProgress(float(end) / float(rows));
    }
}

// Columns [P, R) of window row `ar` that lie inside the aperture mask
// (within j0..j1), Q the mask column of P; false when the row is closed.
inline bool apertureRow(const unsigned char *mask, int u, int n, int ar, int j0, int j1, int a0, int a1,
                        std::int64_t E, float rho, int &P, int &Q, int &R)
{
    const int ss = mask[u * n + ar];
    if (ss >= u)
        return false;
    const int se = mask[u * (n + 1) + ar];
    P = j0;
    Q = a0;
    if (a0 < ss) {
        P = j0 + int((std::int64_t(ss - a0) * E) >> 15);
        Q = int(float(P) * rho);
    }
    R = j1;
    if (se < a1)
        R = j1 - int((E * std::int64_t(a1 - se)) >> 15);
    R = MP_min(R, j1);
    P = MP_max(P, j0);
    return true;
}

// Gather of working pixel (x, y) into sums; window size L.
inline bool gather(int x, int y, int L, float out[3])
{
    const MP_CurvesState &ls = MP_curvesState;
    const int u = ls.bokeh.u, n = ls.bokeh.n, Wv = ls.bokeh.Wv, Hv = ls.bokeh.Hv;
    const unsigned char *mask = ls.bokeh.mask;
    const float *samples = ls.bokeh.samples;
    const int half = L / 2;
    const float rho = float(u) * (1.0f / float(L));
    const int step = MP_max(1, int(rho * 65536.0f));
    const std::int64_t E = std::int64_t(2147483648.0f / float(step));
    const int j0 = MP_max(0, half - x);
    const int j1 = MP_min(L, Wv - x + half);
    if (j1 <= j0)
        return false;
    const int a0 = int(float(j0) * rho);
    const int a1 = int(float(j1) * rho);
    mp_lens::WeightedSums sums;
    for (int k = 0; k < L; ++k) {
        const int yy = y - half + k;
        if (yy < 0 || yy >= Hv)
            continue;
        const int ar = MP_min(n - 1, int(float(n) * (1.0f / float(L)) * float(k)));
        int P, Q, R;
        if (!apertureRow(mask, u, n, ar, j0, j1, a0, a1, E, rho, P, Q, R))
            continue;
        const unsigned char *mrow = mask + std::size_t(ar) * std::size_t(u);
        const float *srow = samples + std::size_t(yy) * std::size_t(Wv) * 4;
        const int col0 = x - half + P; // first image column visited (>= 0)
        const std::int64_t base = std::int64_t(Q) * 65536;
        for (int i = 0; P + i < R; ++i) {
            const int ac = MP_min(u - 1, int((base + std::int64_t(i) * step) >> 16));
            const float *s = srow + std::size_t(col0 + i) * 4;
            sums.add(float(mrow[ac]) * s[3], s[0], s[1], s[2]);
        }
    }
    return sums.mean(out);
}

// Bilinear read of the blurred working image at the full-size pixel (x, y),
// with the saturation applied: (1 - s) b + mean(b) s.
inline MP_float3 bokehColour(int x, int y, const MP_CurvesState &st)
{
    const MP_CurvesState &ls = MP_curvesState;
    const int Wv = ls.bokeh.Wv, Hv = ls.bokeh.Hv;
    const MP_float3 b = MP_sampleTexel16ClipFloat(float(x) * (float(Wv) / float(st.width)),
                                                  float(y) * float(Hv) / float(st.height), Wv, Hv, ls.bokeh.result);
    const float s = ls.bokeh.s;
    const float m = (b.x + b.y + b.z) * 0.3333f * s;
    return {(1.0f - s) * b.x + m, (1.0f - s) * b.y + m, (1.0f - s) * b.z + m};
}

// The geometry opacity f of working pixel (x, y) of a masked gather and the
// window it gives there (even, in working pixels).
inline int maskedWindow(int x, int y, const MP_Params *params, float &f)
{
    const MP_CurvesState &ls = MP_curvesState;
    f = params->geometry_needed ? MP_getGeometryOpacity(x, y, ls.bokeh.Wv, ls.bokeh.Hv, kGeometryRow, params) : 1.0f;
    return mp_nbh::safeTrunc(float(ls.bokeh.u) * f * f * ls.bokeh.ks) & ~1;
}

// Working pixel `at` of a gather: the mean (16-bit units) mixed with the
// source by the geometry opacity f; the source where there is no mean.
inline void storeGathered(const MP_CurvesState &st, std::size_t at, const float *mean, float f)
{
    const unsigned short *sp = st.source + at;
    unsigned short *out = st.destination + at;
    if (!mean) {
        std::memcpy(out, sp, 6);
        return;
    }
    for (int c = 0; c < 3; ++c) {
        float v = mean[c] * kInv65535;
        const float o = float(sp[c]) * kInv65535;
        if (f < 1.0f)
            v = (1.0f - f) * o + f * v;
        out[c] = mp_nbh::code16(v * 65535.0f);
    }
}

// Working pixel `at` of a plain gather: the mean, or the source where there
// is none.
inline void storeMean(const MP_CurvesState &st, std::size_t at, const float *mean)
{
    if (!mean) {
        std::memcpy(st.destination + at, st.source + at, 6);
        return;
    }
    for (int c = 0; c < 3; ++c)
        st.destination[at + c] = mp_nbh::code16(mean[c]);
}

int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool light);

// The columns of a task of the interleaved schedule: every count-th from its
// index.
inline mp_lens::Columns interleaved(const TaskFuncParams &job) { return {job.index, -1, job.count}; }

} // namespace mpbokeh
} // namespace

void MP_calcBokehApertureMask(const unsigned short *aperture, unsigned char *mask, int u, int n)
{
    for (int i = 0; i < n; ++i) {
        int first = u, last = 0;
        for (int j = 0; j < u; ++j) {
            const unsigned short g = aperture[(std::size_t(n - 1 - i) * std::size_t(u) + std::size_t(u - 1 - j)) * 3 + 1];
            const unsigned char v = (unsigned char)(g >> 8);
            mask[std::size_t(i) * std::size_t(u) + std::size_t(j)] = v;
            if (v >= mpbokeh::kSpanThreshold) {
                if (first == u)
                    first = j;
                last = j;
            }
        }
        mask[std::size_t(u) * std::size_t(n) + std::size_t(i)] = (unsigned char)first;
        mask[std::size_t(u) * std::size_t(n + 1) + std::size_t(i)] = (unsigned char)last;
    }
}

void MP_MT_CalcBokehTables(TaskFuncParams job)
{
    using namespace mpbokeh;
    const float h = MP_curvesState.bokeh.h;
    mp_lens::fillTable(job, [h](int i, float x) {
        if (!s_light) {
            MP_diffPowTable[i] = powf(x, 2.0f * h);
        } else {
            MP_diffPowTable[i] = powf(x, 8.0f * h);
            MP_curveTable[i] = powf(x, 9.0f * h + 1.0f);
            MP_auxFloatTable[i] = powf(x, 1.5f * h + 1.0f);
        }
    });
}

void MP_MT_CalcBokehSamples(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::LumWeights14 l = mp_lens::lumWeights14(job.params);
    const int Wv = MP_curvesState.bokeh.Wv;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < Wv; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(Wv) + std::size_t(x);
            const unsigned short *p = st.source + i * 3;
            float *s = MP_curvesState.bokeh.samples + i * 4;
            s[0] = p[0];
            s[1] = p[1];
            s[2] = p[2];
            s[3] = MP_diffPowTable[((l.r * p[0] + l.g * p[1] + l.b * p[2]) >> 14) & 0xFFFF];
        }
}

void MP_MT_CalcBokehGatherMasked(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const int Wv = MP_curvesState.bokeh.Wv;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = job.index; x < Wv; x += job.count) {
            float f = 1.0f, mean[3];
            const int L = maskedWindow(x, y, job.params, f);
            storeGathered(st, mp_lens::pixelAt(x, y, Wv), L >= 2 && gather(x, y, L, mean) ? mean : nullptr, f);
        }
}

void MP_MT_CalcBokehGather(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const int Wv = MP_curvesState.bokeh.Wv;
    const int L = mp_nbh::safeTrunc(float(MP_curvesState.bokeh.u) * MP_curvesState.bokeh.ks);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = job.index; x < Wv; x += job.count) {
            float mean[3];
            storeMean(st, mp_lens::pixelAt(x, y, Wv), L > 0 && gather(x, y, L, mean) ? mean : nullptr);
        }
}

namespace {
namespace mpbokeh {

// The grouped gather computes kGroup working rows of one column at once. It
// reads the samples again, stored column by column: channel p (R, G, B,
// light weight) of working pixel (c, row) at
// (c * 4 + p) * height + padTop + row, with zero rows above and below the
// picture. A zero sample adds exactly nothing to the sums (every term is a
// product of non-negative values), so the lanes of a group may read the rows
// outside the picture that the one-pixel gather skips.
struct Columns {
    float *data = nullptr;
    int padTop = 0;    // zero rows above row 0
    int height = 0;    // rows of one column and channel, pads included
    int maxWindow = 0; // the largest window the pads hold
};
Columns s_columns;

constexpr int kLanes = 8;  // floats of one vector
constexpr int kGroup = 16; // rows of one group: two vectors

// One window row of a column: the window row k, its aperture row, the first
// working column it visits, how many, and the first aperture column in 16.16.
struct Span {
    int k;
    int ar;
    int col;
    int count;
    std::int64_t base;
};

// The window rows that gather() visits for column x and window L, without
// its limits at the top and bottom of the picture; the aperture step in
// `step`. Returns their number.
int columnSpans(int x, int L, Span *spans, int &step)
{
    const MP_CurvesState &ls = MP_curvesState;
    const int u = ls.bokeh.u, n = ls.bokeh.n, Wv = ls.bokeh.Wv;
    const unsigned char *mask = ls.bokeh.mask;
    const int half = L / 2;
    const float rho = float(u) * (1.0f / float(L));
    step = MP_max(1, int(rho * 65536.0f));
    const std::int64_t E = std::int64_t(2147483648.0f / float(step));
    const int j0 = MP_max(0, half - x);
    const int j1 = MP_min(L, Wv - x + half);
    if (j1 <= j0)
        return 0;
    const int a0 = int(float(j0) * rho);
    const int a1 = int(float(j1) * rho);
    int count = 0;
    for (int k = 0; k < L; ++k) {
        const int ar = MP_min(n - 1, int(float(n) * (1.0f / float(L)) * float(k)));
        int P, Q, R;
        if (!apertureRow(mask, u, n, ar, j0, j1, a0, a1, E, rho, P, Q, R))
            continue;
        if (P >= R)
            continue;
        spans[count++] = {k, ar, x - half + P, R - P, std::int64_t(Q) * 65536};
    }
    return count;
}

struct GroupSums {
    float w[kGroup], r[kGroup], g[kGroup], b[kGroup];

    // The mean of lane l into out; null when the lane's window holds no
    // weight.
    const float *mean(int l, float out[3]) const
    {
        if (!(w[l] > 0.0f))
            return nullptr;
        const float sw = w[l];
        out[0] = r[l] / sw;
        out[1] = g[l] / sw;
        out[2] = b[l] / sw;
        return out;
    }
};

typedef float v8f __attribute__((vector_size(kLanes * sizeof(float))));
// The same vector read from any float position.
typedef float v8fLoad __attribute__((vector_size(kLanes * sizeof(float)), aligned(4), may_alias));
#define load8(p) (*reinterpret_cast<const v8fLoad *>(p))

// The sums of gather() for rows y0 .. y0 + kGroup - 1 of one column with
// window L (half = L / 2): each lane adds the same terms in the same order.
__attribute__((always_inline)) inline void gatherGroupBody(const Span *spans, int count, int step, int y0, int half,
                                                           GroupSums &out)
{
    const Columns &cs = s_columns;
    const std::size_t H = std::size_t(cs.height);
    const std::size_t colStride = 4 * H;
    const int u = MP_curvesState.bokeh.u;
    const unsigned char *mask = MP_curvesState.bokeh.mask;
    const float *rows = cs.data + (cs.padTop + y0 - half);
    v8f w0{}, w1{}, r0{}, r1{}, g0{}, g1{}, b0{}, b1{};
    for (int s = 0; s < count; ++s) {
        const Span &sp = spans[s];
        const unsigned char *mrow = mask + std::size_t(sp.ar) * std::size_t(u);
        const float *p = rows + sp.k + std::size_t(sp.col) * colStride;
        for (int i = 0; i < sp.count; ++i, p += colStride) {
            const int ac = MP_min(u - 1, int((sp.base + std::int64_t(i) * step) >> 16));
            const float a = float(mrow[ac]);
            const v8f x0 = a * load8(p + 3 * H);
            const v8f x1 = a * load8(p + 3 * H + kLanes);
            w0 += x0;
            w1 += x1;
            r0 += x0 * load8(p);
            r1 += x1 * load8(p + kLanes);
            g0 += x0 * load8(p + H);
            g1 += x1 * load8(p + H + kLanes);
            b0 += x0 * load8(p + 2 * H);
            b1 += x1 * load8(p + 2 * H + kLanes);
        }
    }
    std::memcpy(out.w, &w0, sizeof w0);
    std::memcpy(out.w + kLanes, &w1, sizeof w1);
    std::memcpy(out.r, &r0, sizeof r0);
    std::memcpy(out.r + kLanes, &r1, sizeof r1);
    std::memcpy(out.g, &g0, sizeof g0);
    std::memcpy(out.g + kLanes, &g1, sizeof g1);
    std::memcpy(out.b, &b0, sizeof b0);
    std::memcpy(out.b + kLanes, &b1, sizeof b1);
}
#undef load8

MP_TARGET_AVX2 void gatherGroupAvx2(const Span *spans, int count, int step, int y0, int half, GroupSums &out)
{
    gatherGroupBody(spans, count, step, y0, half, out);
}

void gatherGroupBase(const Span *spans, int count, int step, int y0, int half, GroupSums &out)
{
    gatherGroupBody(spans, count, step, y0, half, out);
}

inline void gatherGroup(const Span *spans, int count, int step, int y0, int half, GroupSums &out)
{
    if (MP_HAVE_AVX2_TARGET && MP_useAvx2())
        gatherGroupAvx2(spans, count, step, y0, half, out);
    else
        gatherGroupBase(spans, count, step, y0, half, out);
}

// Fills the columns of s_columns for working columns job.ystart .. yend - 1.
void columnsWorker(TaskFuncParams job)
{
    const Columns &cs = s_columns;
    const int Wv = MP_curvesState.bokeh.Wv, Hv = MP_curvesState.bokeh.Hv;
    const float *samples = MP_curvesState.bokeh.samples;
    const std::size_t H = std::size_t(cs.height);
    for (int c = job.ystart; c < job.yend; ++c) {
        float *col = cs.data + std::size_t(c) * 4 * H;
        std::memset(col, 0, 4 * H * sizeof(float));
        for (int row = 0; row < Hv; ++row) {
            const float *s = samples + (std::size_t(row) * std::size_t(Wv) + std::size_t(c)) * 4;
            for (int p = 0; p < 4; ++p)
                col[std::size_t(p) * H + std::size_t(cs.padTop + row)] = s[p];
        }
    }
}

// The columns for windows up to maxWindow; false when they cannot be had
// (the one-pixel gather runs then).
bool makeColumns(const MP_Params *params, int maxWindow)
{
    const int Wv = MP_curvesState.bokeh.Wv, Hv = MP_curvesState.bokeh.Hv;
    Columns &cs = s_columns;
    cs.padTop = maxWindow / 2;
    cs.height = cs.padTop + Hv + maxWindow + kGroup;
    cs.maxWindow = maxWindow;
    cs.data = static_cast<float *>(MP_malloc(std::int64_t(Wv) * 4 * cs.height * std::int64_t(sizeof(float))));
    if (!cs.data)
        return false;
    mp_nbh::runRowSchedule(&columnsWorker, MP_curvesState, params, Wv, mp_nbh::threadCount());
    return true;
}

void freeColumns()
{
    std::free(s_columns.data);
    s_columns = Columns{};
}

} // namespace mpbokeh
} // namespace

// The gathers by groups of kGroup rows of one column (same schedule, same
// values as the one-pixel workers).
void MP_MT_CalcBokehGatherGrouped(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const int Wv = MP_curvesState.bokeh.Wv;
    const int L = mp_nbh::safeTrunc(float(MP_curvesState.bokeh.u) * MP_curvesState.bokeh.ks);
    if (L <= 0 || L > s_columns.maxWindow || !s_columns.data) {
        MP_MT_CalcBokehGather(job);
        return;
    }
    std::unique_ptr<Span[]> spans(new Span[std::size_t(L)]);
    for (int x = job.index; x < Wv; x += job.count) {
        int step = 1;
        const int count = columnSpans(x, L, spans.get(), step);
        for (int y0 = job.ystart; y0 < job.yend; y0 += kGroup) {
            GroupSums sums;
            gatherGroup(spans.get(), count, step, y0, L / 2, sums);
            const int lanes = MP_min(kGroup, job.yend - y0);
            for (int l = 0; l < lanes; ++l) {
                float mean[3];
                storeMean(st, mp_lens::pixelAt(x, y0 + l, Wv), sums.mean(l, mean));
            }
        }
    }
}

void MP_MT_CalcBokehGatherMaskedGrouped(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    if (!s_columns.data) {
        MP_MT_CalcBokehGatherMasked(job);
        return;
    }
    const int Wv = MP_curvesState.bokeh.Wv;
    std::unique_ptr<Span[]> spans(new Span[std::size_t(MP_max(1, s_columns.maxWindow))]);
    for (int x = job.index; x < Wv; x += job.count) {
        int spanWindow = -1, count = 0, step = 1;
        for (int y0 = job.ystart; y0 < job.yend; y0 += kGroup) {
            const int lanes = MP_min(kGroup, job.yend - y0);
            float f[kGroup];
            int L[kGroup];
            bool same = true;
            for (int l = 0; l < lanes; ++l) {
                L[l] = maskedWindow(x, y0 + l, job.params, f[l]);
                same = same && L[l] == L[0];
            }
            const bool grouped = same && L[0] >= 2 && L[0] <= s_columns.maxWindow;
            GroupSums sums;
            if (grouped) {
                if (L[0] != spanWindow) {
                    spanWindow = L[0];
                    count = columnSpans(x, spanWindow, spans.get(), step);
                }
                gatherGroup(spans.get(), count, step, y0, spanWindow / 2, sums);
            }
            for (int l = 0; l < lanes; ++l) {
                float mean[3];
                const float *m = grouped ? sums.mean(l, mean)
                                         : (L[l] >= 2 && gather(x, y0 + l, L[l], mean) ? mean : nullptr);
                storeGathered(st, mp_lens::pixelAt(x, y0 + l, Wv), m, f[l]);
            }
        }
    }
}

void MP_MT_CalcBokehBlurComposite(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &c, float t) {
        const MP_float3 b = bokehColour(x, y, st);
        return MP_float3{b.x * t + (1.0f - t) * c.x, b.y * t + (1.0f - t) * c.y, b.z * t + (1.0f - t) * c.z};
    }, interleaved(job));
}

namespace {
namespace mpbokeh {

inline float lightChannel(float d, float q, int index)
{
    const float h = MP_curvesState.bokeh.h;
    return (1.0f - h) * d + (q + (q * MP_curveTable[index] + (1.0f - q) * d)) * h;
}

} // namespace mpbokeh
} // namespace

void MP_MT_CalcBokehLightCompositeMasked(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &c, float t) {
        const MP_float3 b = bokehColour(x, y, st);
        const float cc[3] = {c.x, c.y, c.z};
        const float bb[3] = {b.x, b.y, b.z};
        float r[3];
        for (int k = 0; k < 3; ++k) {
            const int index = mp_nbh::index16(cc[k] * 65535.0f);
            const float d = MP_auxFloatTable[index];
            const float q = (1.0f - t) * d + t * bb[k];
            r[k] = MP_minf(lightChannel(d, q, index), 1.0f);
        }
        return MP_float3{r[0], r[1], r[2]};
    }, interleaved(job));
}

void MP_MT_CalcBokehLightComposite(TaskFuncParams job)
{
    using namespace mpbokeh;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Columns columns = interleaved(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = columns.first; x < st.width; x += columns.step) {
            const std::size_t at = mp_lens::pixelAt(x, y, st.width);
            const MP_float3 b = bokehColour(x, y, st);
            const float bb[3] = {b.x, b.y, b.z};
            for (int k = 0; k < 3; ++k) {
                const int v = st.source[at + k];
                const float d = MP_auxFloatTable[v];
                st.destination[at + k] = mp_nbh::code16(mp_lens::clamp01(lightChannel(d, bb[k], v)) * 65535.0f);
            }
        }
}

namespace {
namespace mpbokeh {

int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool light)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int slot = light ? 660 + mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 17.0f + 0.05f)
                           : 68 + mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 31.0f + 0.05f);
    const auto *picture = reinterpret_cast<const unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
    const int u = MP_UI_GetTextureSlotWidth(slot);
    const int n = MP_UI_GetTextureSlotHeight(slot);
    // The span tables keep columns in bytes and occupy two rows of u bytes.
    if (!picture || u < 1 || n < 1 || u > 255 || n > u || MP_UI_GetTextureSlotChannels(slot) < 6)
        return -1;
    const float v = MP_clampf(MP_paramValue(params, 5, 0) * 0.2f + 0.3f, 0.01f, 1.0f);
    const int Wv = mp_nbh::safeTrunc(float(width) * v);
    const int Hv = mp_nbh::safeTrunc(float(height) * v);
    if (Wv < 1 || Hv < 1) {
        if (src != dst)
            std::memcpy(dst, src, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }

    const std::int64_t working = std::int64_t(Wv) * std::int64_t(Hv);
    auto *aperture = static_cast<unsigned short *>(MP_malloc(std::int64_t(u) * n * 6));
    auto *mask = static_cast<unsigned char *>(MP_malloc(std::int64_t(u) * (n + 2)));
    auto *samples = static_cast<float *>(MP_getScratchBuffer(working * 16));
    auto *workSrc = static_cast<unsigned short *>(MP_malloc(working * 6));
    auto *workDst = static_cast<unsigned short *>(MP_malloc(working * 6));
    auto release = [&] {
        std::free(aperture);
        std::free(mask);
        std::free(workSrc);
        std::free(workDst);
    };
    if (!aperture || !mask || !samples || !workSrc || !workDst ||
        MP_rotateImage(u, n, picture, aperture, 1.0f - MP_paramValue(params, 2, 0) - 0.0166f, 0.0f, 0.0f, 0.5f,
                       0.5f, 0) != 0) {
        release();
        return -1;
    }
    MP_calcBokehApertureMask(aperture, mask, u, n);
    MP_MT_ScaleRGB48(float(Wv), float(Hv), float(Wv), float(width), float(height), 0.0f, 0.0f, float(width),
                     float(height), src, workSrc);

    MP_CurvesState &ls = MP_curvesState;
    s_light = light;
    ls.bokeh.h = MP_paramValue(params, 3, 0);
    ls.bokeh.ks = MP_paramValue(params, 1, 0) * MP_clampf(params->previewscalingfactor, 0.0f, 1.0f) * 5.0f * v;
    ls.bokeh.s = (1.0f - MP_paramValue(params, 4, 0)) * 2.0f - 1.0f;
    ls.bokeh.u = u;
    ls.bokeh.n = n;
    ls.bokeh.Wv = Wv;
    ls.bokeh.Hv = Hv;
    ls.bokeh.mask = mask;
    ls.bokeh.samples = samples;
    ls.bokeh.result = workDst;
    mp_nbh::runTableSchedule(&MP_MT_CalcBokehTables, MP_curvesState, params, mp_nbh::threadCount());

    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    MP_CurvesState &st = MP_curvesState;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = kGeometryRow;
    if (mp_lens::prepareGeometry(Wv, Hv, kGeometryRow, params) != 0) {
        release();
        return -1;
    }
    const bool masked = !light || mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    st.width = Wv;
    st.height = Hv;
    st.source = workSrc;
    st.destination = workDst;
    mp_nbh::runRowSchedule(&MP_MT_CalcBokehSamples, MP_curvesState, params, Hv, mp_nbh::threadCount());
    const bool grouped = MP_fastPaths() && makeColumns(params, MP_max(0, mp_nbh::safeTrunc(float(u) * ls.bokeh.ks)));
    if (grouped)
        runInterleaved(masked ? &MP_MT_CalcBokehGatherMaskedGrouped : &MP_MT_CalcBokehGatherGrouped, params, Hv);
    else
        runInterleaved(masked ? &MP_MT_CalcBokehGatherMasked : &MP_MT_CalcBokehGather, params, Hv);
    freeColumns();

    int rc = 0;
    if (mp_lens::stopped()) {
        rc = 0; // the working result may be incomplete: dst stays as it was
    } else if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0) {
        rc = -1;
    } else {
        MP_setBandFrame(st, width, height, src, dst);
        MP_WorkerFunc composite = !light ? &MP_MT_CalcBokehBlurComposite
                                         : (masked ? &MP_MT_CalcBokehLightCompositeMasked
                                                   : &MP_MT_CalcBokehLightComposite);
        runInterleaved(composite, params, height);
    }
    ls.bokeh.mask = nullptr;
    ls.bokeh.samples = nullptr;
    ls.bokeh.result = nullptr;
    release();
    return rc;
}

} // namespace mpbokeh
} // namespace

int MP_calcPixelBokehBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mpbokeh::run(width, height, src, dst, params, false);
}

int MP_calcPixelBokehLight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return mpbokeh::run(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bokeh()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBokehBlur", .place = 134, .run = MP_calcPixelBokehBlur, .halo = MP_haloFixed(256),
         .geometryRow = 7},
        {.name = "MP_calcPixelBokehLight", .place = 135, .run = MP_calcPixelBokehLight, .halo = MP_haloFixed(256),
         .geometryRow = 7},
    };
    return kOperators;
}
