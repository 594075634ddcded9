// Non-local means operators on luminance and on colour channels: radii,
// the clipped patch and search window, a plain reference of the filter,
// the blend steps, the masked forms and the frame's edge cases.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/base/MP_jobs.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_dnmasks.h"
#include "engine/denoise/MP_hdchroma.h"
#include "engine/denoise/MP_hdluminance.h"
#include "engine/denoise/MP_nlmeans.h"
#include "engine/denoise/MP_rawpasses.h"
#include "engine/masks/MP_detailmask.h"

#include <cmath>
#include <cstring>
#include <set>
#include <utility>

namespace hdlum_test {

using namespace colour_test;

// Tests the non-local means operators at two levels: whole pictures go through run() or
// MP_calcKernelCPU, while radii, clipped patches, candidate windows and mask arithmetic are
// checked by calling their helpers directly. lumParams() gives the common settings, and tests of
// operators with another row layout clear and refill the rows that differ. lumReference()
// recomputes the filter slowly from its definition as the yardstick for the optimised forms. The
// progress callback, the allocation refusal and MP_denoiseState are shared state that individual
// tests set up before calling an operator.
class HDLuminance : public ColourFixture
{
};

// Row 0 holds the strength, row 1 the quality, row 2 the curve and row 3 the layer. The iterating
// form has its curve and layer in rows 3 and 4, the masked forms in rows 7 and 8, so tests of
// those must clear what this function put in the earlier rows.
MP_Params lumParams(float strength, float quality)
{
    MP_Params p = baseParams();
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    setCurve(p, 2, 1.0f);
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

// The filter as written down: clipped diamond patch of radius K, candidates
// of the clipped diamond of radius L, weight exp(-(D/G)^2 / h^2) through the
// 65536-entry table, mean colour, spline value 1 (flat curve).
Image lumReference(const Image &src, int w, int h, int K, int L, float hh, bool sharpen)
{
    // Four floats a pixel: the three colours, then the luminance in slot 3. Patches are compared
    // on slot 3 alone, while the averaging uses the colours.
    std::vector<float> f(src.size() / 3 * 4);
    const float lr = 0.25f, lg = 0.5f, lb = 0.25f;
    for (std::size_t i = 0; i < src.size() / 3; ++i) {
        for (int c = 0; c < 3; ++c)
            f[i * 4 + c] = float(src[i * 3 + c]) * kInv;
        f[i * 4 + 3] = lr * f[i * 4] + lg * f[i * 4 + 1] + lb * f[i * 4 + 2];
    }
    auto lumAt = [&](int x, int y) { return f[(std::size_t(y) * w + x) * 4 + 3]; };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The patch depends on the pixel, because offsets that leave the picture are dropped.
            // With K = 1 an inner pixel has 5 offsets and a corner pixel 3.
            std::vector<std::pair<int, int>> patch;
            for (int dy = std::max(-K, -y); dy <= std::min(K, h - 1 - y); ++dy)
                for (int dx = std::max({-K, -x, -(K - std::abs(dy))}); dx <= std::min({K, w - 1 - x, K - std::abs(dy)});
                     ++dx)
                    patch.push_back({dx, dy});
            // The sum of the patch's own Gaussian weights. Dividing by it puts clipped and full
            // patches on one scale: for K = 1 it is 1 + 4/e = 2.47 inside and 1 + 2/e = 1.74 in a
            // corner.
            float G = 0.0f;
            for (auto [dx, dy] : patch)
                G += expf(-float(dx * dx + dy * dy));
            // Extent of the clipped patch around the pixel. The candidate loops use it to stop
            // where the shifted patch would touch the border.
            const int ky0 = std::max(-K, -y), ky1 = std::min(K, h - 1 - y);
            const int kx0 = std::max(-K, -x), kx1 = std::min(K, w - 1 - x);
            // Double accumulators keep the rounding of long sums out of the reference, so the
            // tolerance is left for the operator.
            double acc[3] = {0, 0, 0}, ws = 0;
            // The range keeps every row of the shifted patch inside the picture, which is why
            // lumAt needs no bounds check. With K = 1 and L = 2, y = 2 starts at max(0, -1) - 1 =
            // -1 and y = 1 starts at 0, as its patch already touches the top row. Shift 0 is in
            // the range at every pixel.
            for (int sy = std::max(0, y + ky0 - L) - (y + ky0); sy <= std::min(h - 1, y + ky1 + L) - (y + ky1); ++sy) {
                // What the row shift leaves for the column shift, so that |sx| + |sy| stays within
                // L.
                const int m = L - std::abs(sy);
                for (int sx = std::max(0, x + kx0 - m) - (x + kx0); sx <= std::min(w - 1, x + kx1 + m) - (x + kx1);
                     ++sx) {
                    float D = 0.0f;
                    for (auto [dx, dy] : patch) {
                        const float d = lumAt(x + sx + dx, y + sy + dy) - lumAt(x + dx, y + dy);
                        D += expf(-float(dx * dx + dy * dy)) * d * d;
                    }
                    // The distance is quantised like a table index: a normalised distance of 0.01
                    // gives 655.35, floored to 655. Anything below 1/65535 falls to index 0 and
                    // gets the full weight 1; large distances are held at the last entry.
                    const float idx = std::min(65535.0f, std::floor(65535.0f / G * D));
                    const float v = idx * kInv;
                    const float wgt = expf(-(v * v) / (hh * hh));
                    const float *cc = &f[(std::size_t(y + sy) * w + x + sx) * 4];
                    for (int c = 0; c < 3; ++c)
                        acc[c] += wgt * cc[c];
                    // The pixel itself is always a candidate, with distance 0 and weight 1, so
                    // this sum is at least 1 and the division below is defined.
                    ws += wgt;
                }
            }
            for (int c = 0; c < 3; ++c) {
                const float cv = f[(std::size_t(y) * w + x) * 4 + c];
                const float r = float(acc[c] / ws);
                float o = r;
                // Sharpening adds 1.2 times the difference from the mean: 0.5 with a mean of 0.4
                // becomes 0.62. This can leave 0..1, hence the clamp before the conversion to a
                // code; a weighted mean stays between its inputs.
                if (sharpen)
                    o = std::clamp(cv + 1.2f * (cv - r), 0.0f, 1.0f);
                out[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)int(o * 65535.0f);
            }
        }
    return out;
}

// Pins the radii each operator derives from its quality slider. In the DeNoiseLumHD rows within
// 0..1, L equals int(9 * quality) + 1: 0.445 gives 4.005, so L is 5. The listed qualities lie just
// above a multiple of 1/9, so truncation lands on the intended position. The last column is the
// stripe factor, which is above 1 only in the rows with L of 20 and 50.
TEST_F(HDLuminance, RadiiOfTheQualityPositions)
{
    struct Case {
        const char *kernel;
        float quality;
        int K, L, factor;
    };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 0.112f, 1, 2, 1},   // RAW load path, level 1
        {"MP_calcPixelDeNoiseLumHD", 0.445f, 2, 5, 1},   // level 2
        {"MP_calcPixelDeNoiseLumHD", 0.223f, 2, 3, 1},
        {"MP_calcPixelDeNoiseLumHD", 1.0f, 2, 10, 1},
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 1, 1, 1},
        {"MP_calcPixelDeNoiseLumIterHD", 1.0f, 1, 10, 1},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 2, 15, 1},
        {"MP_calcPixelDeNoiseLumUHD", 1.0f, 2, 20, 2},
        {"MP_calcPixelU2HDLumSharpen", 0.195f, 2, 10, 1},
        {"MP_calcPixelU2HDLumSharpen", 1.0f, 2, 50, 6},
        {"MP_calcPixelDeNoiseLumU2HD", 0.0f, 2, 1, 1},
        // Outside 0..1 the index is held to the tables.
        {"MP_calcPixelDeNoiseLumHD", 1.5f, 2, 10, 1},
        {"MP_calcPixelDeNoiseLumHD", -1.0f, 1, 1, 1},
        {"MP_calcPixelDeNoiseLumHD", NAN, 1, 1, 1},
        {"MP_calcPixelDeNoiseLumU2HD", INFINITY, 2, 50, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.quality));
        MP_Params p = lumParams(0.3f, c.quality);
        // The kernel name selects the radii, so the same quality gives different results for
        // different names: at 1.0 the HD name yields L 10 and the U2HD name L 50.
        const mp_dn::LumRadii r = mp_dn::lumRadii(c.kernel, &p);
        EXPECT_EQ(r.K, c.K);
        EXPECT_EQ(r.L, c.L);
        EXPECT_EQ(r.stripeFactor, c.factor);
    }
}

TEST_F(HDLuminance, CornerPatchAndCandidates)
{
    int off[mp_dn::kMaxPatch], dx[mp_dn::kMaxPatch], dy[mp_dn::kMaxPatch];
    const int n = mp_dn::clippedPatch(0, 0, 10, 8, 1, off, dx, dy);
    // A set, so the order in which clippedPatch lists the offsets does not matter. The values in
    // `off` are not checked.
    std::set<std::pair<int, int>> got;
    for (int i = 0; i < n; ++i)
        got.insert({dx[i], dy[i]});
    EXPECT_EQ(got, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
    // Candidates of the corner lie only to the right and below, the pixel itself among them.
    bool self = false;
    // In the corner the clipped patch begins at row 0 and column 0, so any negative shift would
    // read outside the picture.
    mp_dn::forCandidates(0, 0, 10, 8, 1, 2, [&](int sx, int sy) {
        EXPECT_GE(sx, 0);
        EXPECT_GE(sy, 0);
        EXPECT_LE(std::abs(sx) + std::abs(sy), 2);
        // The pixel must be visited, because its own weight keeps the weight sum above zero.
        self |= sx == 0 && sy == 0;
    });
    EXPECT_TRUE(self);
}

TEST_F(HDLuminance, DenoiseAndSharpenFollowTheReference)
{
    // Small enough for the slow reference, and mostly border: with K 2 and L 5 only the 9 x 3
    // pixels at least 7 away from every edge have an unclipped window. The clipping therefore
    // decides most of the comparison.
    const int w = 23, h = 17;
    Image src = noiseImage(w, h, 5);
    // Smooth the noise a little so that patches resemble each other.
    for (std::size_t i = 3; i < src.size(); ++i)
        src[i] = (unsigned short)((int(src[i]) + int(src[i - 3])) / 2);
    struct Case {
        OpFn fn;
        float quality;
        int K, L;
        bool sharpen;
    };
    const Case cases[] = {
        {MP_calcPixelDeNoiseLumHD, 0.112f, 1, 2, false},
        {MP_calcPixelDeNoiseLumHD, 0.445f, 2, 5, false},
        {MP_calcPixelHDLumSharpen, 0.223f, 2, 3, true},
        {MP_calcPixelDeNoiseLumIterHD, 0.223f, 1, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quality);
        MP_Params p = lumParams(0.8f, c.quality);
        // This form keeps its curve in row 3 and its layer in row 4, so the curve that lumParams
        // left in row 2 is wiped first.
        if (c.fn == MP_calcPixelDeNoiseLumIterHD) {
            std::memset(p.p[2], 0, sizeof(p.p[2]));
            setCurve(p, 3, 1.0f);
            setLayer(p, 4, 0.0f, 100.0f);
        }
        // Filter width for strength 0.8: 0.09 * 0.64 + 0.000001 = 0.057601. A normalised patch
        // distance of that size gets weight 1/e. The small constant keeps the divisor above zero
        // at strength 0.
        const float hh = 0.09f * 0.8f * 0.8f + 0.000001f;
        const Image got = run(c.fn, src, p, w, h);
        const Image ref = lumReference(src, w, h, c.K, c.L, hh, c.sharpen);
        // Two codes of tolerance cover the different order of float sums. The next check makes
        // sure that the agreement is not between two unchanged pictures.
        EXPECT_LE(maxDiff(got, ref), 2);
        EXPECT_GT(maxDiff(got, src), 500) << "the filter must act";
    }
}

TEST_F(HDLuminance, FlatAreasStrengthZeroAndSplineEnds)
{
    const Image flat = flatImage(kW, kH, 12345, 257, 60000);
    Image storedFlat = flat;
    for (auto &v : storedFlat)
        v = stored(v);
    const Image noise = noiseImage(kW, kH, 9);
    Image storedNoise = noise;
    for (auto &v : storedNoise)
        v = stored(v);
    for (OpFn fn : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen, MP_calcPixelDeNoiseLumUHD,
                    MP_calcPixelU2HDLumSharpen, MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
        MP_Params p = lumParams(0.7f, 0.3f);
        // The weighted mean of equal values may lose one float step.
        EXPECT_LE(maxDiff(run(fn, flat, p), storedFlat), 1) << "a flat image stays as it was";
        // `p` still has strength 0.7, so only the curve keeps the filter from acting.
        setCurve(p, 2, 0.0f);
        EXPECT_EQ(run(fn, noise, p), storedNoise) << "a spline at 0 returns the source";
        // Strength 0: only patches closer than 1/65535 count; independent noise has none.
        p = lumParams(0.0f, 0.3f);
        // The width is now 0.000001. A table index of 1 is a distance of about 0.000015, which
        // gives an exponent near -233 and a float weight of 0, so the pixel is left with its own
        // weight alone.
        EXPECT_EQ(run(fn, noise, p), storedNoise);
    }
}

TEST_F(HDLuminance, ThreadsBuffersAndWorkers)
{
    const Image img = sceneImage(kW, kH);
    for (OpFn fn : {MP_calcPixelDeNoiseLumHD, MP_calcPixelDeNoiseLumUHD, MP_calcPixelDeNoiseLumU2HD,
                    MP_calcPixelHDLumSharpen, MP_calcPixelUHDLumSharpen, MP_calcPixelU2HDLumSharpen,
                    MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen,
                    MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD,
                    MP_calcPixelMaskHDLumSharpen}) {
        MP_Params p = lumParams(0.6f, 0.2f);
        if (fn == MP_calcPixelMaskDeNoiseLumHD || fn == MP_calcPixelMaskDeNoiseArtifactsLumHD ||
            fn == MP_calcPixelMaskHDLumSharpen) {
            // The masked forms use rows 2 to 6 for mask controls. The curve and layer written by
            // lumParams would be read as such, so both rows are zeroed before the real values go
            // in.
            std::memset(p.p[2], 0, sizeof(p.p[2]));
            std::memset(p.p[3], 0, sizeof(p.p[3]));
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.1f;
            p.p[4][0] = 0.5f;
            setCurve(p, 7, 1.0f);
            setLayer(p, 8, 0.0f, 100.0f);
        }
        expectThreadAndBufferIndependent(fn, img, p, false);
        // The full worker (reached by an opacity a hair below 100) agrees with the fast one.
        if (fn == MP_calcPixelDeNoiseLumHD || fn == MP_calcPixelHDSharpen) {
            // Row 3 is the layer row for just the two operators admitted here, so this block must
            // not be widened to the masked ones.
            MP_Params full = p;
            setLayer(full, 3, 0.0f, 99.99999f);
            EXPECT_LE(maxDiff(run(fn, img, full), run(fn, img, p)), 1);
        }
    }
}

TEST_F(HDLuminance, GeometryOutsideKeepsTheSource)
{
    const Image img = noiseImage(kW, kH, 3);
    MP_Params p = lumParams(1.0f, 0.5f);
    setCentreGeometry(p, 4);
    // With curve and opacity at full, a corner pixel that keeps its source code can only owe that
    // to the geometry.
    const Image out = run(MP_calcPixelHDLumSharpen, img, p);
    // The corner lies outside the centre ellipse, the centre inside.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[c], stored(img[c]));
    const std::size_t mid = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    EXPECT_NE(out[mid] - img[mid] + out[mid + 1] - img[mid + 1], 0);
}

TEST_F(HDLuminance, StripesReportProgressToTheEnd)
{
    MP_setProgressCallback(recordProgress);
    progressLog().clear();
    MP_Params p = lumParams(0.5f, 0.1f);
    Image img = sceneImage(kW, kH);
    // Called by kernel name, with one picture as both source and destination. The last two
    // arguments map the operator's own progress into a larger job.
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelDeNoiseLumHD", kW, kH, img.data(), img.data(), 6, 6, &p, 3, 0.25f, 0.5f),
              0);
    ASSERT_FALSE(progressLog().empty());
    // The finished operator reports 1, which becomes 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(progressLog().back(), 0.75f);
}

TEST_F(HDLuminance, MaskedControlsAndRecompose)
{
    // The switch flips at 0.6, with 0.6 itself already inverted.
    // MaskInversionSwitchesWhereTheDenoiseActs uses the same two values on a picture.
    EXPECT_EQ(mp_dn::maskInvertFlag(0.6f), 1);
    EXPECT_EQ(mp_dn::maskInvertFlag(0.59f), 0);
    EXPECT_FLOAT_EQ(mp_dn::maskLuminanceShare(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(mp_dn::maskLuminanceShare(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(mp_dn::maskLuminanceShare(0.0f), -1.0f);

    // Recompose arithmetic: full mask, gain 1 and 1.75.
    unsigned short a[6] = {0, 1000, 1000, 0, 0, 0};
    // Two pixels in one row: the first has a full mask and a filtered value of twice its source in
    // channels 1 and 2, the second a mask of 0.
    unsigned short f[6] = {65535, 2000, 2000, 0, 0, 0};
    unsigned short m[2] = {65535, 0};
    unsigned short out[6] = {};
    // The worker finds its pictures through pointers in the shared state, so the local arrays have
    // to stay alive for both calls.
    MP_DenoiseState &st = MP_denoiseState;
    st.width = 2;
    st.source = a;
    st.filtered = f;
    st.maskPlane = m;
    st.destination = out;
    st.gain = 1.0f;
    TaskFuncParams job{};
    job.shared = &st;
    job.ystart = 0;
    // The end row is exclusive: 0 to 1 is the single row of this picture.
    job.yend = 1;
    MP_MT_MaskRecompose(job);
    EXPECT_EQ(out[0], 65531);
    // 1000 + 1.0 * (2000 - 1000) = 2000, which comes out one code lower after the way through
    // float and mask. The full-scale code loses four in the same way.
    EXPECT_EQ(out[1], 1999);
    st.gain = 1.75f;
    MP_MT_MaskRecompose(job);
    // The gain scales the difference, not the result: 1000 + 1.75 * 1000 = 2750, again stored one
    // lower.
    EXPECT_EQ(out[1], 2749);
    EXPECT_EQ(out[3], 0) << "a zero mask keeps the source";
}

TEST_F(HDLuminance, MaskInversionSwitchesWhereTheDenoiseActs)
{
    // Left half flat with noise of small amplitude, right half strong texture.
    const int w = 48, h = 32;
    Image img(std::size_t(w) * h * 3);
    // A fixed seed keeps the noise, and with it the measured ratio below, the same on each run.
    std::mt19937 rng(4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)(x < w / 2 ? 30000 + int(rng() % 600) : ((x + y) & 1 ? 60000 : 4000));
    MP_Params p = lumParams(1.0f, 0.3f);
    std::memset(p.p[2], 0, sizeof(p.p[2]));
    std::memset(p.p[3], 0, sizeof(p.p[3]));
    p.p[2][0] = 0.5f;
    p.p[4][0] = 0.5f;
    setCurve(p, 7, 1.0f);
    setLayer(p, 8, 0.0f, 100.0f);
    // Sums the absolute change of the first channel over the flat half. Two rows at top and
    // bottom, two columns at the left and four before the texture are left out, so border effects
    // and the mask's transition do not count.
    auto changeLeft = [&](float invert) {
        MP_Params q = p;
        q.p[5][0] = invert;
        const Image out = run(MP_calcPixelMaskDeNoiseLumHD, img, q, w, h);
        long long d = 0;
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w / 2 - 4; ++x)
                d += std::abs(int(out[(std::size_t(y) * w + x) * 3]) - int(img[(std::size_t(y) * w + x) * 3]));
        return d;
    };
    // Inverted (flat areas denoised) changes the flat half far more.
    EXPECT_GT(changeLeft(0.6f), 4 * changeLeft(0.59f));
}

TEST_F(HDLuminance, BadInputsGiveDefinedResults)
{
    struct Op {
        const char *name;
        OpFn fn;
    };
    const Op ops[] = {
        {"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD},
        {"DeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
        {"DeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
        {"DeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD},
        {"HDLumSharpen", MP_calcPixelHDLumSharpen},
        {"UHDLumSharpen", MP_calcPixelUHDLumSharpen},
        {"U2HDLumSharpen", MP_calcPixelU2HDLumSharpen},
        {"MaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD},
        {"MaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD},
        {"MaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen},
        {"DeNoiseHD", MP_calcPixelDeNoiseHD},
        {"DeNoiseUHD", MP_calcPixelDeNoiseUHD},
        {"DeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
        {"HDSharpen", MP_calcPixelHDSharpen},
        {"DeNoiseMedian", MP_calcPixelDeNoiseMedian},
        {"CombinedPrePass", MP_calcPixelCombinedPrePass},
        {"RAWGeometry", MP_calcPixelRAWGeometry},
    };
    const float values[] = {NAN, INFINITY, -INFINITY, -1.0f, 1.5f};
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 9}, {9, 1}, {13, 7}};
    for (const Op &op : ops) {
        SCOPED_TRACE(op.name);
        for (const float v : values)
            for (auto [w, h] : sizes) {
                // Every row an operator might use is filled with the bad value, including curve,
                // layer and geometry. Only the return code is required; the picture may be
                // anything.
                MP_Params p = baseParams();
                for (int r = 0; r < 10; ++r)
                    for (int i = 0; i < 12; ++i)
                        p.p[r][i] = v;
                p.lumr = 0.5f;
                p.lumg = 0.5f;
                p.lumb = 0.5f; // weights summing to 1.5
                Image img = noiseImage(w, h, 11);
                ASSERT_EQ(op.fn(w, h, img.data(), img.data(), 6, 6, &p), 0) << v << " " << w << "x" << h;
                // The second call works on the output of the first, now with a luminance weight
                // and the preview scale not a number as well.
                p.lumr = NAN;
                p.previewscalingfactor = NAN;
                ASSERT_EQ(op.fn(w, h, img.data(), img.data(), 6, 6, &p), 0);
            }
        // Fresh, valid settings, so each code below comes from the one bad argument: -2 for a null
        // pointer, -7 for a size that is not positive.
        MP_Params p = baseParams();
        Image img = noiseImage(4, 4, 1);
        EXPECT_EQ(op.fn(4, 4, nullptr, img.data(), 6, 6, &p), -2);
        EXPECT_EQ(op.fn(4, 4, img.data(), nullptr, 6, 6, &p), -2);
        EXPECT_EQ(op.fn(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
        EXPECT_EQ(op.fn(0, 4, img.data(), img.data(), 6, 6, &p), -7);
        EXPECT_EQ(op.fn(4, -1, img.data(), img.data(), 6, 6, &p), -7);

        // A refused scratch buffer: -1, the destination untouched.
        MP_ClearBuffer();
        // The buffers were cleared just before, so the operator has to ask for memory and meets
        // the refusal instead of reusing what an earlier run left.
        MP_setAllocRefusal([](std::int64_t) { return true; });
        Image src = noiseImage(8, 8, 2), dst(src.size(), 4321);
        p = lumParams(0.5f, 0.5f);
        EXPECT_EQ(op.fn(8, 8, src.data(), dst.data(), 6, 6, &p), -1);
        // The refusal applies to every operator, so it is lifted before the loop moves on. The
        // clear that follows lets the next one start without buffers again.
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(dst, Image(src.size(), 4321));
        MP_ClearBuffer();
    }
}

TEST_F(HDLuminance, OneByOneReturnsItsPixel)
{
    // For one pixel, patch and search window both shrink to the pixel itself. The mean is its own
    // value, and the sharpening difference is 0, so both kinds of operator return the stored
    // source.
    for (OpFn fn : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen}) {
        const Image px = {1000, 30000, 65535};
        MP_Params p = lumParams(1.0f, 1.0f);
        const Image out = run(fn, px, p, 1, 1);
        EXPECT_EQ(out, (Image{stored(1000), stored(30000), stored(65535)}));
    }
}

} // namespace hdlum_test

namespace hdlum_test {

TEST_F(HDLuminance, ChromaRadiusLimitAndProgressCadence)
{
    // U2HD at quality 1 computes L 50 but searches radius 20 on the processor.
    const Image img = noiseImage(kW, kH, 12);
    MP_Params top = lumParams(0.9f, 1.0f);
    // Quality 19/49 is position 19 of 0..49 and means L 20. Equal pictures show that the top
    // position searches no further than this one.
    MP_Params twenty = lumParams(0.9f, 19.0f / 49.0f);
    EXPECT_EQ(run(MP_calcPixelDeNoiseU2HD, img, top), run(MP_calcPixelDeNoiseU2HD, img, twenty));

    // Six sub-passes (4 threads, 384 rows): quality index 4 reports after
    // sub-passes 0 and 4, index 5 after all six, the last at scale + offset.
    const int w = 8, h = 6 * 4 * 16;
    const Image tall = noiseImage(w, h, 4);
    MP_setProgressCallback(recordProgress);
    for (const auto &[quality, reports] : {std::pair<float, std::size_t>{4.0f / 9.0f, 2u}, {5.0f / 9.0f, 6u}}) {
        progressLog().clear();
        MP_Params p = lumParams(0.5f, quality);
        Image out = tall;
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelDeNoiseHD", w, h, out.data(), out.data(), 6, 6, &p, 1, 0.5f, 0.25f),
                  0);
        ASSERT_EQ(progressLog().size(), reports);
        // With two reports the last one comes after sub-pass 4, before the work is done, so only
        // the six-report case ends at 0.5 + 0.25.
        if (reports == 6u) {
            EXPECT_FLOAT_EQ(progressLog().back(), 0.75f);
        }
    }
}

TEST_F(HDLuminance, ArtefactMaskAndMaskDisplay)
{
    const int w = 16, h = 16;
    // The luminance is constant, so differences within the mask come from the position alone.
    std::vector<unsigned short> lum(std::size_t(w) * h, 20000), mask(lum.size());
    MP_calcBlockArtifactMask(0.8f, 0.0f, 1.0f, 4, w, h, lum.data(), mask.data());
    // Indices are row * w + column. Counted in blocks of eight, column 3, row 3 and column 12, row
    // 4 lie inside a block, while the picture corner and column 8, row 7 lie on a block edge and
    // get the full code.
    EXPECT_EQ(mask[3 * w + 3], 614);
    EXPECT_EQ(mask[4 * w + 12], 614);
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[7 * w + 8], 65535);
    // Only the sign of the third argument differs from the first call, and the corner goes from
    // 65535 to 0.
    MP_calcBlockArtifactMask(0.8f, 0.0f, -1.0f, 4, w, h, lum.data(), mask.data());
    EXPECT_EQ(mask[0], 0) << "a negative polarity inverts";

    // "Maske anzeigen": off at 2/16384, on from 3/16384.
    const Image img = sceneImage(kW, kH);
    MP_Params p = lumParams(0.5f, 0.2f);
    // The same row layout as for the other masked runs: lumParams' curve and layer rows are
    // cleared, then curve and layer go to rows 7 and 8.
    std::memset(p.p[2], 0, sizeof(p.p[2]));
    std::memset(p.p[3], 0, sizeof(p.p[3]));
    p.p[2][0] = 0.5f;
    p.p[4][0] = 0.5f;
    setCurve(p, 7, 1.0f);
    setLayer(p, 8, 0.0f, 100.0f);
    const Image plain = run(MP_calcPixelMaskDeNoiseLumHD, img, p);
    p.p[6][0] = 2.0f / 16384.0f;
    // Exact equality: a slider value this small must not leave even a trace of the mask in the
    // picture.
    EXPECT_EQ(run(MP_calcPixelMaskDeNoiseLumHD, img, p), plain);
    p.p[6][0] = 1.0f;
    EXPECT_GT(maxDiff(run(MP_calcPixelMaskDeNoiseLumHD, img, p), plain), 1000);
}

} // namespace hdlum_test
