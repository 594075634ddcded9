// The tiled candidate loop of the non-local means operators against the
// per-pixel loop it replaces for interior pixels: equal codes, bit for bit,
// on random pictures and edge sizes, in portable vector code and with the
// processor's own instructions.
#include "../colour/ColourTestSupport.h"
#include "denoise/MP_hdchroma.h"
#include "denoise/MP_hdluminance.h"
#include "denoise/MP_nltile.h"

#include <cstring>
#include <random>
#include <string>

namespace nltiles_test {

using namespace colour_test;

class NlTiles : public ColourFixture
{
protected:
    void TearDown() override
    {
        mp_dn::nlPath = mp_dn::NlPath::Native;
        ColourFixture::TearDown();
    }
};

// Noise over a few soft steps: similar patches exist, differences are all
// sizes.
Image mixedImage(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-3000, 3000);
    std::uniform_int_distribution<int> any(0, 65535);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = ((x / 7 + y / 5 + c) % 3) * 20000 + 5000;
                const bool wild = (x * 31 + y * 17 + c) % 23 == 0;
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::clamp(wild ? any(rng) : base + noise(rng), 0, 65535);
            }
    return img;
}

Image runPath(OpFn fn, const Image &src, const MP_Params &p, int w, int h, mp_dn::NlPath path)
{
    mp_dn::nlPath = path;
    Image out = run(fn, src, p, w, h);
    mp_dn::nlPath = mp_dn::NlPath::Native;
    return out;
}

TEST_F(NlTiles, TilesGiveTheCodesOfThePerPixelLoop)
{
    struct Case {
        const char *name;
        OpFn fn;
        float quality;
        int w, h;
        int threads;
        bool full; // layer opacity below 100 and a geometry: the full worker
    };
    // UHD: K 2, L 11 + q; U2HD: L from 1 to 20; HD: K 1 or 2, L 1..10.
    const Case cases[] = {
        {"UHD default", MP_calcPixelDeNoiseUHD, 0.5f, 131, 53, 4, false}, // partial last tile, many chunks
        {"UHD L 20", MP_calcPixelDeNoiseUHD, 1.0f, 97, 49, 3, false},
        {"U2HD default", MP_calcPixelDeNoiseU2HD, 0.195f, 150, 41, 4, false},
        {"U2HD L 1", MP_calcPixelDeNoiseU2HD, 0.0f, 71, 19, 2, false},
        {"HD default", MP_calcPixelDeNoiseHD, 0.223f, 203, 37, 4, false},
        {"HD K 1", MP_calcPixelDeNoiseHD, 0.0f, 66, 33, 1, false},
        {"HD full", MP_calcPixelDeNoiseHD, 0.445f, 77, 31, 4, true},
        {"HD sharpen", MP_calcPixelHDSharpen, 0.223f, 139, 35, 4, false},
        {"HD sharpen full", MP_calcPixelHDSharpen, 1.0f, 83, 40, 3, true},
        // Interior one pixel wide or tall.
        {"UHD one interior column", MP_calcPixelDeNoiseUHD, 0.5f, 35, 60, 4, false},
        {"UHD one interior row", MP_calcPixelDeNoiseUHD, 0.5f, 60, 35, 4, false},
        // No interior: the search window is larger than the picture.
        {"UHD halo beyond the image", MP_calcPixelDeNoiseUHD, 0.5f, 13, 9, 4, false},
        {"UHD width 1", MP_calcPixelDeNoiseUHD, 0.5f, 1, 40, 4, false},
        {"HD height 1", MP_calcPixelDeNoiseHD, 0.223f, 40, 1, 4, false},
        // Luminance distance: every pixel's search rows eight candidates at a time.
        {"Lum UHD default", MP_calcPixelDeNoiseLumUHD, 0.5f, 61, 47, 4, false},
        {"Lum UHD sharpen", MP_calcPixelUHDLumSharpen, 1.0f, 45, 52, 3, false},
        {"Lum U2HD L 50", MP_calcPixelDeNoiseLumU2HD, 1.0f, 57, 33, 4, false},
        {"Lum U2HD sharpen default", MP_calcPixelU2HDLumSharpen, 0.195f, 70, 29, 2, false},
        {"Lum HD K 1 full", MP_calcPixelDeNoiseLumHD, 0.112f, 39, 27, 4, true},
        {"Lum HD sharpen full", MP_calcPixelHDLumSharpen, 0.445f, 44, 23, 1, true},
        {"Lum UHD width 1", MP_calcPixelDeNoiseLumUHD, 0.5f, 1, 30, 4, false},
        {"Lum UHD height 1", MP_calcPixelUHDLumSharpen, 0.5f, 33, 1, 4, false},
        {"Lum UHD halo beyond the image", MP_calcPixelDeNoiseLumUHD, 0.5f, 7, 5, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetThreads(c.threads);
        const Image src = mixedImage(c.w, c.h, unsigned(c.w * 131 + c.h));
        MP_Params p = baseParams();
        p.p[0][0] = 0.9f;
        p.p[1][0] = c.quality;
        setCurve(p, 2, 0.8f);
        setLayer(p, 3, c.full ? 1.0f : 0.0f, c.full ? 70.0f : 100.0f);
        if (c.full) {
            setCentreGeometry(p, 4);
            p.geometry_needed = 1;
        }
        const Image ref = runPath(c.fn, src, p, c.w, c.h, mp_dn::NlPath::Reference);
        EXPECT_GT(maxDiff(ref, src), 300) << "the filter must act";
        EXPECT_EQ(runPath(c.fn, src, p, c.w, c.h, mp_dn::NlPath::Portable), ref);
        EXPECT_EQ(runPath(c.fn, src, p, c.w, c.h, mp_dn::NlPath::Native), ref);
    }
}

// The product planes group the patch terms by distance class: every term
// keeps its weight and place, and G is the sum in the patch order.
TEST_F(NlTiles, TermsFollowThePatchOrder)
{
    const auto check = [&]<int K>() {
        SCOPED_TRACE(K);
        constexpr mp_dn::NlPatchShape<K> shape{};
        mp_dn::NlTerms t;
        ASSERT_TRUE(mp_dn::buildTerms(K, 1.0f, t));
        int off[mp_dn::kMaxPatch], dx[mp_dn::kMaxPatch], dy[mp_dn::kMaxPatch];
        const int n = mp_dn::clippedPatch(50, 50, 101, 101, K, off, dx, dy);
        ASSERT_EQ(shape.n, n);
        float G = 0.0f;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(shape.dx[i], dx[i]);
            EXPECT_EQ(shape.dy[i], dy[i]);
            EXPECT_EQ(t.weight[shape.kind[i]], mp_dn::patchWeight(dx[i], dy[i], 1.0f));
            G += mp_dn::patchWeight(dx[i], dy[i], 1.0f);
        }
        EXPECT_EQ(t.G, G);
    };
    check.template operator()<1>();
    check.template operator()<2>();
    mp_dn::NlTerms t;
    EXPECT_FALSE(mp_dn::buildTerms(3, 1.0f, t)) << "larger patches stay per pixel";
}

// A search row by the luminance distance, eight candidates side by side,
// against the candidate-by-candidate sums on random values: equal bits.
TEST_F(NlTiles, SearchRowSumsEqualThePerCandidateSums)
{
    const int W = 48, H = 12;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> plane(std::size_t(W) * H + 3 * W * H), table(65536);
    for (auto &v : plane)
        v = unit(rng);
    const float *rgb = plane.data() + W * H;
    for (int i = 0; i < 65536; ++i)
        table[i] = unit(rng);
    for (int K : {1, 2})
        for (int x = 12; x < 28; ++x) {
            int off[mp_dn::kMaxPatch], dx[mp_dn::kMaxPatch], dy[mp_dn::kMaxPatch];
            float wt[mp_dn::kMaxPatch], centre[mp_dn::kMaxPatch];
            const int y = 6;
            const std::ptrdiff_t p = std::ptrdiff_t(y) * W + x;
            const int np = mp_dn::clippedPatch(x, y, W, H, K, off, dx, dy);
            for (int i = 0; i < np; ++i) {
                wt[i] = mp_dn::patchWeight(dx[i], dy[i], 1.0f);
                centre[i] = plane[p + off[i]];
            }
            for (float scale : {4000.0f, 20000.0f, 40000.0f}) // weights from the table's start to its end
                for (int count = 1; count <= 19; ++count) {
                    SCOPED_TRACE(std::to_string(K) + " " + std::to_string(x) + " " + std::to_string(count) + " " +
                                 std::to_string(scale));
                    const std::ptrdiff_t q0 = p - W - 8;
                    float ref[4] = {0.5f, 0.25f, 0.125f, 1.0f}; // a row continues the sums before it
                    for (int k = 0; k < count; ++k) {
                        float D = 0.0f;
                        for (int i = 0; i < np; ++i) {
                            const float d = plane[q0 + k + off[i]] - centre[i];
                            D += wt[i] * d * d;
                        }
                        const float w = table[mp_dn::weightIndex(scale * D)];
                        for (int c = 0; c < 3; ++c)
                            ref[c] += w * rgb[(q0 + k) * 3 + c];
                        ref[3] += w;
                    }
                    float got[4] = {0.5f, 0.25f, 0.125f, 1.0f};
                    mp_dn::nlportable::rowCandidates(plane.data(), rgb, q0, count, np, off, wt, centre, scale,
                                                     table.data(), got);
                    EXPECT_EQ(std::memcmp(got, ref, sizeof ref), 0);
#if MP_NL_X86
                    if (mp_dn::haveAvx2()) {
                        float fast[4] = {0.5f, 0.25f, 0.125f, 1.0f};
                        mp_dn::nlavx2::rowCandidates(plane.data(), rgb, q0, count, np, off, wt, centre, scale,
                                                     table.data(), fast);
                        EXPECT_EQ(std::memcmp(fast, ref, sizeof ref), 0);
                    }
#endif
                }
        }
}

} // namespace nltiles_test
