// Polygon mosaic: a jittered grid of vertices snapped to the strongest edge
// near each grid point, triangles (or cells of two) filled with the mean
// colour they cover, optional merging of similar regions, the input's
// luminance structure brought back, outlines, and a wax-paint relief.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mp_artistic {

// Paints the mosaic: each pixel takes the palette colour of its label. Palette entries are four
// values apart, the fourth unused, so label 3 starts at index 12. Every label must have its
// palette entry filled by regionColours first.
void regionFillWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const unsigned short *c = st.palette + std::size_t(st.labels[i]) * 4;
            unsigned short *a = st.imageA + i * 3;
            a[0] = c[0];
            a[1] = c[1];
            a[2] = c[2];
        }
}

// Mixes the outline colour into pixels whose label differs from one of their four neighbours. Both
// sides of a border qualify, so a line is two pixels wide. Only labels are compared and only the
// pixel itself is written, so bands don't depend on each other.
void regionOutlineWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width, h = st.height;
    // The mix is 14-bit fixed point: gi is the share the pixel keeps and 16384 - gi the share of
    // the outline. A factor of 0.25 gives gi = 12288, so a value of 40000 under a black outline
    // becomes 40000 * 12288 >> 14 = 30000. The shares add up to 16384, so the sum stays within 32
    // bits.
    const unsigned gi = unsigned(int((1.0f - st.factor) * 16384.0f));
    unsigned k[3];
    for (int c = 0; c < 3; ++c)
        k[c] = unsigned(int(st.outline[c] * 65535.0f)) * (16384u - gi);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::int32_t *row = st.labels + std::size_t(y) * std::size_t(w);
        // Neighbours beyond the picture are clamped to the pixel itself, which always matches, so
        // the picture's border alone draws no line.
        const std::int32_t *above = st.labels + std::size_t(MP_max(y - 1, 0)) * std::size_t(w);
        const std::int32_t *below = st.labels + std::size_t(MP_min(y + 1, h - 1)) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const std::int32_t l = row[x];
            if (l == above[x] && l == below[x] && l == row[MP_max(x - 1, 0)] && l == row[MP_min(x + 1, w - 1)])
                continue;
            unsigned short *a = st.imageA + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                a[c] = (unsigned short)((a[c] * gi + k[c]) >> 14);
        }
    }
}

// Scales each pixel of imageB so that its luminance moves towards that of imageA by st.factor,
// keeping the ratio of its channels. With luminances 20000 in B and 30000 in A and a factor of
// 0.5, the goal is 25000, the gain 1.25, and a channel of 16000 becomes 20000. imageA is only
// read.
void luminanceTransferWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const MP_Params *p = job.params;
    const std::size_t w = std::size_t(st.width);
    const float f = st.factor;
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            unsigned short *b = st.imageB + i;
            const unsigned short *a = st.imageA + i;
            float u = p->lumr * float(b[0]) + p->lumg * float(b[1]) + p->lumb * float(b[2]);
            const float t = p->lumr * float(a[0]) + p->lumg * float(a[1]) + p->lumb * float(a[2]);
            const float v = t * f + (1.0f - f) * u;
            // Keeps the division defined for a black pixel. The goal v is already computed from
            // the real luminance, and a pixel with all channels at 0 stays black whatever the
            // gain.
            if (!(u > 0.0f))
                u = 0.001f;
            const float q = v / u;
            for (int c = 0; c < 3; ++c)
                b[c] = mp_nbh::code16(MP_minf(float(b[c]) * q, 65535.0f));
        }
}

} // namespace mp_artistic

namespace {
namespace mppolygonize {

using namespace mp_artistic;

// At a slider value of 1 the grid has 200 cells along the longer side. A square picture then needs
// 201 * 201 = 40401 vertices and 80000 triangles, which these limits hold. The triangle limit must
// stay even, because triangles are added in pairs.
constexpr int kMaxVertices = 44000;
constexpr int kMaxTriangles = 87998;
// Sizes the sums, the palette and the merge table. It must exceed the highest label, which is one
// less than the triangle count when every triangle has its own label.
constexpr int kMaxLabels = 88000;

// Edge strength of the input image (state source, float plane `plane`,
// radius r): the relief gradient against the pixel's own float luminance,
// through the power curve of the one-sided table, into `edges`.
void gradientStrengthWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const MP_Params *p = job.params;
    // Both weight pointers are moved to the middle of their tables, so offsets from -(R + 1) to R
    // + 1 index them directly.
    const float *Ws = MP_gradientWeightsSigned + MP_NBH_KERNEL_MAX;
    const float *Wa = MP_gradientWeightsAbs + MP_NBH_KERNEL_MAX;
    const float *curve = MP_getOneSidedPowTable();
    const int w = st.width, h = st.height, R = st.radius;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short *c = st.source + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            const float o = p->lumr * float(c[0]) * MP_INV65535 + p->lumg * float(c[1]) * MP_INV65535 +
                            p->lumb * float(c[2]) * MP_INV65535;
            float t = 0.0f, u = 0.0f, n = 0.0f, m = 0.0f;
            const int j0 = MP_max(-R, -y), j1 = MP_min(R, h - 1 - y);
            for (int j = j0; j <= j1; ++j) {
                // The window's half width in row j comes from the block's lx table and may reach R
                // + 1, one more than the vertical reach. That is why the weights are prepared up
                // to r + 1.
                const int hw = MP_clamp(int(p->lx[MP_NBH_KERNEL_MAX + j]), 0, R + 1);
                const int k0 = MP_max(-hw, -x), k1 = MP_min(hw, w - 1 - x);
                const float *row = st.plane + std::size_t(y + j) * std::size_t(w);
                for (int k = k0; k <= k1; ++k) {
                    // Differences are taken against the centre pixel, so an even area sums to
                    // zero. Weighted by row offset they give the vertical slope t, weighted by
                    // column offset the horizontal slope u.
                    const float d = o - row[x + k];
                    t += d * Ws[j];
                    u += d * Ws[k];
                    n += Wa[k];
                }
                // The row weight is the same for every pixel of the row, so it is added once,
                // multiplied by the row's pixel count. Windows cut off at the picture's edge are
                // thereby normalised by the weights they really used.
                m += float(MP_max(0, k1 - k0 + 1)) * Wa[j];
            }
            if (n > 0.0f)
                u = std::fabs(u * 5.0f / n);
            if (m > 0.0f)
                t = t * 5.0f / m;
            const float v = MP_minf(std::fabs(t) + std::fabs(u), 1.0f);
            st.edges[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                mp_nbh::code16(curve[MP_clamp(int(v * 65535.0f), 0, 65535)] * 65535.0f);
        }
}

// Working memory of one run, freed on every way out.
struct Memory {
    unsigned short *work = nullptr;
    float *lum = nullptr;
    unsigned short *edges = nullptr;
    std::int32_t *labels = nullptr;
    float *vertices = nullptr;
    std::int32_t *triangles = nullptr;
    double *sums = nullptr;
    unsigned short *palette = nullptr;
    std::int32_t *merge = nullptr;
    // Releases everything except the work image, which the later steps still need. The pointers
    // are set to null so that the destructor, which calls this again, frees nothing twice.
    void freePlanes()
    {
        std::free(lum);
        std::free(edges);
        std::free(labels);
        std::free(vertices);
        std::free(triangles);
        std::free(sums);
        std::free(palette);
        std::free(merge);
        lum = nullptr;
        edges = nullptr;
        labels = nullptr;
        vertices = nullptr;
        triangles = nullptr;
        sums = nullptr;
        palette = nullptr;
        merge = nullptr;
    }
    ~Memory()
    {
        freePlanes();
        std::free(work);
    }
};

// Allocates count elements, not bytes, computed in 64 bits. The result may be null, which the
// caller has to check, and is released with std::free.
template <class T> T *take(std::int64_t count) { return static_cast<T *>(MP_malloc(count * std::int64_t(sizeof(T)))); }

// Mean colour of every label from `labels` over `image` (labels 0..last).
void regionColours(const Memory &mem, const unsigned short *image, std::size_t pixels, int last)
{
    std::memset(mem.sums, 0, std::size_t(last + 1) * 4 * sizeof(double));
    for (std::size_t i = 0; i < pixels; ++i) {
        double *s = mem.sums + std::size_t(mem.labels[i]) * 4;
        const unsigned short *c = image + i * 3;
        s[0] += c[0];
        s[1] += c[1];
        s[2] += c[2];
        s[3] += 1.0;
    }
    // Every label in use is at most `last` (label 0 always): only their sums
    // were cleared and taken.
    for (int l = 0; l <= last; ++l) {
        const double *s = mem.sums + std::size_t(l) * 4;
        unsigned short *c = mem.palette + std::size_t(l) * 4;
        // The mean is cut to a whole number: values 10 and 11 give 10. A label without pixels
        // becomes black, which happens to labels merged into another one, but then no pixel refers
        // to them.
        for (int k = 0; k < 3; ++k)
            c[k] = s[3] > 0.0 ? (unsigned short)MP_min(int(s[k] * (1.0 / s[3])), 65535) : 0;
        c[3] = 0;
    }
}

// Each label joins the first earlier label that has joined no other and
// whose colour differs by less than dt in every channel. Roots are kept in
// colour buckets of side dt, so only the 27 neighbouring buckets are looked at.
void dissolve(const Memory &mem, int last, int dt)
{
    // Holds roots only, and as labels are visited in ascending order each list is ascending too. A
    // root's colour isn't updated when others join. With dt = 1000 and reds of 1000, 1600 and
    // 2400, label 1 joins label 0, but label 2 becomes a root: it is 1400 from label 0, and label
    // 1 is no root.
    std::unordered_map<std::int64_t, std::vector<int>> buckets;
    // Bucket numbers are at most 65535 and so fit their 20-bit fields, which keeps the keys of
    // stored buckets distinct. A neighbour number of -1 yields a key that no stored bucket has.
    auto key = [](int r, int g, int b) { return (std::int64_t(r) << 40) ^ (std::int64_t(g) << 20) ^ std::int64_t(b); };
    for (int b = 0; b <= last; ++b) {
        const unsigned short *cb = mem.palette + std::size_t(b) * 4;
        // Needs dt above 0. Colours less than dt apart lie at most one bucket apart: with dt =
        // 1000, 1999 and 2001 fall into buckets 1 and 2. The reverse doesn't hold, 1000 and 2999
        // are neighbours too, so the exact test below is still needed.
        const int br = cb[0] / dt, bg = cb[1] / dt, bb = cb[2] / dt;
        int root = -1;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                for (int k = -1; k <= 1; ++k) {
                    auto it = buckets.find(key(br + i, bg + j, bb + k));
                    if (it == buckets.end())
                        continue;
                    for (int w : it->second) {
                        // The lowest matching root over all 27 buckets wins, whatever order they
                        // are visited in. Since a list ascends, nothing after this entry can beat
                        // the root already found.
                        if (root >= 0 && w >= root)
                            break;
                        const unsigned short *cw = mem.palette + std::size_t(w) * 4;
                        if (std::abs(int(cw[0]) - int(cb[0])) < dt && std::abs(int(cw[1]) - int(cb[1])) < dt &&
                            std::abs(int(cw[2]) - int(cb[2])) < dt) {
                            root = w;
                            break;
                        }
                    }
                }
        if (root >= 0) {
            mem.merge[b] = root;
        } else {
            mem.merge[b] = b;
            buckets[key(br, bg, bb)].push_back(b);
        }
    }
}

// Scan conversion of one triangle into the label plane.
void fillTriangle(const float *v, const std::int32_t *tri, int label, int width, int height, std::int32_t *labels)
{
    float X[3];
    int Y[3];
    for (int i = 0; i < 3; ++i) {
        // Vertices are stored as fractions of the last pixel index but scaled by the full size. In
        // a picture 100 wide, column 99 is stored as 1.0 and becomes 100, so the exclusive right
        // and bottom ends below still cover the last column and row.
        X[i] = v[tri[i] * 2] * float(width);
        Y[i] = int(v[tri[i] * 2 + 1] * float(height));
    }
    const int top = MP_max(0, MP_min(MP_min(Y[0], Y[1]), Y[2]));
    const int bottom = MP_min(height, MP_max(MP_max(Y[0], Y[1]), Y[2]));
    for (int row = top; row < bottom; ++row) {
        int lo = 0, hi = 0;
        bool any = false;
        for (int e = 0; e < 3; ++e) {
            const int a = e, b = (e + 1) % 3;
            // A horizontal edge has no slope to follow. Its two ends are also ends of the other
            // edges, which supply the row's limits.
            if (Y[a] == Y[b])
                continue;
            // An edge is always walked from its upper end, so two triangles sharing it compute the
            // same x. With the left limit included and the right one excluded, they meet along it
            // without a gap.
            const int t = Y[a] < Y[b] ? a : b, o = t == a ? b : a;
            if (row < Y[t] || row > Y[o])
                continue;
            const float slope = float(int(X[a]) - int(X[b])) / float(Y[a] - Y[b]);
            // For an edge from (10, 0) to (20, 4) the slope is 2.5, so row 2 gives 15 and row 3
            // gives 17, cut from 17.5.
            const int x = int(float(row - Y[t]) * slope + float(int(X[t])));
            // The span runs from the smallest to the largest crossing, so the order in which the
            // triangle's corners are listed doesn't matter.
            lo = any ? MP_min(lo, x) : x;
            hi = any ? MP_max(hi, x) : x;
            any = true;
        }
        if (!any)
            continue;
        std::int32_t *out = labels + std::size_t(row) * std::size_t(width);
        for (int x = MP_max(0, lo); x < MP_min(width, hi); ++x)
            out[x] = label;
    }
}

} // namespace mppolygonize
} // namespace

// Runs edge strength, vertex grid, triangles, label plane and region colours in that order, each
// step reading what the one before left in Memory or the state. The mosaic is built in mem.work,
// and dst is written only by the final blend or copy.
int MP_calcPixelPolygonize(int width, int height, unsigned short *src, unsigned short *dst, int arg5, int arg6,
                           MP_Params *params)
{
    using namespace mppolygonize;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // The comparison with itself is false only for NaN, which then counts as 0. The radius below
    // still becomes at least 1.
    const float psf = MP_clampf(params->previewscalingfactor == params->previewscalingfactor
                                    ? params->previewscalingfactor
                                    : 0.0f,
                                0.0f, 1.0f);
    // The upper limit leaves room for the r + 1 entries the weight tables are filled to.
    const int r = MP_clamp(mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 50.0f * psf *
                                             params->unit_kernel_multiplier),
                           1, MP_NBH_KERNEL_MAX - 1);
    const float fine = MP_paramValue(params, 1, 0);
    // Grid cells along the longer side, growing with the square of the slider: 0 gives 5, 0.5
    // gives 53 and 1 gives 200.
    const int n = int(fine * fine * 195.0f + 5.0f);
    const float relief = MP_paramValue(params, 2, 0);
    // A value of 0 gives 3, one region per triangle; any other count joins the two triangles of a
    // grid cell. The extra 0.01 guards the cut to an integer against rounding just below a whole
    // number.
    const int corners = int(MP_paramValue(params, 3, 0) + 3.01f);
    const float outlineFactor = MP_clampf(psf * MP_paramValue(params, 4, 0), 0.0f, 1.0f);
    const float structure = MP_paramValue(params, 5, 0);
    const int dt = int(MP_paramValue(params, 6, 0) * 16.0f * 256.0f);
    const float S = float(MP_max(width, height));
    // The shorter side gets proportionally fewer cells, so they stay roughly square: 6000 x 4000
    // with n = 53 gives 53 by 35. A very thin picture can get 0 here, and then no grid is built
    // and the whole picture becomes one region.
    const int G = int(float(width) / S * float(n));
    const int M = int(float(height) / S * float(n));

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    Memory mem;
    mem.work = take<unsigned short>(pixels * 3);
    mem.lum = take<float>(pixels);
    mem.edges = take<unsigned short>(pixels);
    mem.labels = take<std::int32_t>(pixels);
    mem.vertices = take<float>(std::int64_t(kMaxVertices) * 2);
    mem.triangles = take<std::int32_t>(std::int64_t(kMaxTriangles) * 3);
    mem.sums = take<double>(std::int64_t(kMaxLabels) * 4);
    mem.palette = take<unsigned short>(std::int64_t(kMaxLabels) * 4);
    mem.merge = take<std::int32_t>(kMaxLabels);
    auto chain = std::make_unique<MP_Params>();
    if (!mem.work || !mem.lum || !mem.edges || !mem.labels || !mem.vertices || !mem.triangles || !mem.sums ||
        !mem.palette || !mem.merge)
        return -1;
    std::memcpy(chain.get(), params, sizeof(MP_Params));
    std::memset(mem.work, 0, std::size_t(pixels) * 6);
    // Pixels that no triangle covers keep label 0, so every label read later is a valid index.
    std::memset(mem.labels, 0, std::size_t(pixels) * 4);

    // The input is read from dst itself. The edge strength, both colour means, the luminance
    // transfer and the final blend rely on it, so no step in between may write to dst.
    const unsigned short *input = dst;
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    ArtState &st = freshState(width, height, params);
    st.source = input;
    st.plane = mem.lum;
    st.edges = mem.edges;
    st.radius = r;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;

    // Power curve of the edge strength, the luminance plane, the weights.
    // The power-table task reads only the frame part's exponent.
    MP_FamilyState table(MP_Family::Curves);
    table.powExponent = 0.5f;
    // One row of this run is one table entry. It has to finish before gradientStrengthWorker reads
    // the curve.
    MP_runRowBands(&MP_MT_CalcPowTable, &table, params, 65536, t);
    MP_calcLuminanceFloatPlane(width, height, input, mem.lum, params);
    for (int k = -(r + 1); k <= r + 1; ++k) {
        // The weight falls with distance and takes the side's sign: for r = 4, offset 1 weighs 2,
        // offset 3 weighs 1 and offset -1 weighs -2.
        const float wgt = MP_signf(float(k)) * float(r) / (float(std::abs(k)) + 1.0f);
        MP_gradientWeightsSigned[MP_NBH_KERNEL_MAX + k] = wgt;
        MP_gradientWeightsAbs[MP_NBH_KERNEL_MAX + k] = std::fabs(wgt);
    }
    runRows(&gradientStrengthWorker, st, 0);
    MP_reportOperatorProgress(0.25f);

    // Vertex grid, each vertex snapped to the strongest edge of its cell.
    int vertexCount = 0;
    if (G > 0 && M > 0) {
        // The fixed seed gives the same mosaic on every run. Vertices draw their numbers in loop
        // order, so running this loop in parallel or reordering it would change the picture.
        MP_setRandomSeed(305419896u);
        const int P = width - 1, Q = height - 1;
        // The jitter span is 0.4 of a cell, and at least 1 because it is used as a divisor. For P
        // = 600 and G = 12 a cell is 50 wide and the span 20, so a vertex moves by -19 to 19.
        const int jx = MP_max(1, int(float(P) / float(G) * 0.4f));
        const int jy = MP_max(1, int(float(Q) / float(M) * 0.4f));
        auto jitter = [](int span) {
            const bool up = (MP_getRandom() & 1) != 0;
            const int d = int(unsigned(MP_getRandom()) % unsigned(span));
            return up ? d : -d;
        };
        for (int l = 0; l <= M; ++l)
            for (int u = 0; u <= G; ++u) {
                int r0, r1, c0, c1;
                if (l == M) {
                    // Vertices on the picture's outline search only their own border row or
                    // column, and the corners a single pixel. They can't move inwards, so the
                    // mosaic reaches all four edges.
                    r0 = Q;
                    r1 = height;
                } else if (l == 0) {
                    r0 = 0;
                    r1 = 1;
                } else {
                    r0 = int((float(l) - 0.49f) / float(M) * float(Q));
                    r1 = int((float(l) + 0.49f) / float(M) * float(Q));
                }
                if (u == G) {
                    c0 = P;
                    c1 = width;
                } else if (u == 0) {
                    c0 = 0;
                    c1 = 1;
                } else {
                    // The search reaches 0.49 of a cell to each side, so neighbouring windows
                    // never overlap. For P = 600 and G = 12, vertex 3 searches columns 125 to 173
                    // and vertex 4 starts at 175.
                    c0 = int((float(u) - 0.49f) / float(G) * float(P));
                    c1 = int((float(u) + 0.49f) / float(G) * float(P));
                }
                r0 = MP_clamp(r0, 0, height);
                r1 = MP_clamp(r1, 0, height);
                c0 = MP_clamp(c0, 0, width);
                c1 = MP_clamp(c1, 0, width);
                int x0 = MP_clamp(int(float(u) / float(G) * float(P)), 0, P);
                int y0 = MP_clamp(int(float(l) / float(M) * float(Q)), 0, Q);
                // The value to beat is that of the grid point before jitter. If no pixel in the
                // window is strictly stronger, as in an even area, the vertex stays at its
                // jittered place; among equal maxima the first in row order wins.
                int best = mem.edges[std::size_t(y0) * std::size_t(width) + std::size_t(x0)];
                if (u > 0 && u < G)
                    x0 += jitter(jx);
                if (l > 0 && l < M)
                    y0 += jitter(jy);
                int bx = MP_clamp(x0, 0, P), by = MP_clamp(y0, 0, Q);
                for (int y = r0; y < r1; ++y)
                    for (int x = c0; x < c1; ++x) {
                        const int e = mem.edges[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                        if (e > best) {
                            best = e;
                            bx = x;
                            by = y;
                        }
                    }
                if (vertexCount < kMaxVertices) {
                    mem.vertices[vertexCount * 2] = P > 0 ? float(bx) / float(P) : 0.0f;
                    mem.vertices[vertexCount * 2 + 1] = Q > 0 ? float(by) / float(Q) : 0.0f;
                    ++vertexCount;
                }
            }
    }
    MP_reportOperatorProgress(0.3f);

    // Triangles and their scan conversion into the label plane.
    int triangleCount = 0;
    for (int v = 0; v < M; ++v)
        for (int u = 0; u < G && triangleCount < kMaxTriangles; ++u) {
            // A vertex row holds G + 1 entries, so a is the cell's upper left corner and b the one
            // below it. For G = 4, u = 1 and v = 2 they are 11 and 16, and the cell splits into
            // (11, 12, 16) and (12, 17, 16).
            const int a = u + (G + 1) * v, b = u + (G + 1) * (v + 1);
            if (b + 1 >= vertexCount)
                continue;
            std::int32_t *tri = mem.triangles + std::size_t(triangleCount) * 3;
            tri[0] = a;
            tri[1] = a + 1;
            tri[2] = b;
            tri[3] = a + 1;
            tri[4] = b + 1;
            tri[5] = b;
            triangleCount += 2;
        }
    int last = 0;
    for (int i = 0; i < triangleCount; ++i) {
        // The two triangles of a cell are stored next to each other, so halving the index gives
        // them one label: 6 and 7 both become 3.
        const int label = corners == 3 ? i : i / 2;
        fillTriangle(mem.vertices, mem.triangles + std::size_t(i) * 3, label, width, height, mem.labels);
        last = MP_max(last, label);
    }
    MP_reportOperatorProgress(0.35f);
    regionColours(mem, input, std::size_t(pixels), last);
    MP_reportOperatorProgress(0.4f);

    if (dt > 0) {
        dissolve(mem, last, dt);
        // One lookup is enough, because a merge entry always names a root. The colours are then
        // taken again over the joined areas, and borders inside a merged region get no outline,
        // since the labels there are now equal.
        for (std::int64_t i = 0; i < pixels; ++i)
            mem.labels[i] = mem.merge[mem.labels[i]];
        regionColours(mem, input, std::size_t(pixels), last);
    }

    st.imageA = mem.work;
    st.labels = mem.labels;
    st.palette = mem.palette;
    MP_runBands(&regionFillWorker, job, height, t);
    MP_reportOperatorProgress(0.43f);
    if (structure > 0.0f) {
        // The transfer worker only reads imageA, so dropping const leaves the input unchanged. The
        // outline step below has to point imageA back to the work image.
        st.imageA = const_cast<unsigned short *>(input);
        st.imageB = mem.work;
        st.factor = structure;
        runRows(&luminanceTransferWorker, st, 0);
        MP_reportOperatorProgress(0.47f);
    }
    // Outlines come after the luminance transfer, which would otherwise rescale their colour too.
    if (outlineFactor > 0.0f) {
        st.imageA = mem.work;
        st.factor = outlineFactor;
        st.outline[0] = MP_paramValue(params, 7, 2);
        st.outline[1] = MP_paramValue(params, 7, 3);
        st.outline[2] = MP_paramValue(params, 7, 4);
        MP_runBands(&regionOutlineWorker, job, height, t);
        MP_reportOperatorProgress(0.5f);
    }
    // The label, palette and edge planes are gone from here on, though the state still points to
    // them, so none of the region workers may run after this line.
    mem.freePlanes();

    if (relief > 0.0f) {
        // The relief step gets its settings through a private copy, so the caller's block keeps
        // its own rows for the layer and geometry blend that follows.
        MP_Params *c = chain.get();
        c->p[0][0] = 0.25f;
        MP_calcKernelWidths(mp_nbh::safeTrunc(psf * 12.5f * c->unit_kernel_multiplier), c);
        c->p[1][0] = relief;
        c->p[2][0] = 0.42f;
        c->p[2][1] = 0.42f;
        c->p[3][0] = 0.0f;
        c->p[3][1] = 100.0f;
        std::memset(c->p[4], 0, sizeof(c->p[4]));
        MP_calcPixelWaxPaint(width, height, mem.work, mem.work, arg5, arg6, c);
        MP_reportOperatorProgress(0.85f);
    }

    MP_prepareGeometrySets(width, height, 9, params);
    const int method = int(MP_paramValue(params, 8, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, 8, 1, 0.0f, 100.0f) * 0.01f;
    // Until here dst still holds the input, which the blend takes as its base. With mode 0, full
    // opacity and no geometry the mosaic simply replaces it.
    if (method > 0 || opacity < 1.0f || params->geometry_needed)
        MP_blendEffectLayerWorker(width, height, dst, mem.work, dst, method, opacity, params);
    else
        MP_MT_CopyRGB48(mem.work, dst, width, height);
    MP_reportOperatorProgress(1.0f);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// These values have to agree with the operator above: 50 is the factor of its radius slider, and 9
// the row it passes to MP_prepareGeometrySets.
MP_OperatorList MP_operators_polygonize()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelPolygonize", .place = 276, .run = MP_calcPixelPolygonize, .halo = MP_haloRadius(50),
         .geometryRow = 9},
    };
    return kOperators;
}
