// The tiled candidate loop of the non-local means operators against the
// per-pixel loop it replaces for interior pixels: equal codes, bit for bit,
// on random pictures and edge sizes, in portable vector code and with the
// processor's own instructions.
#include "../colour/ColourTestSupport.h"
#include "denoise/MP_hdchroma.h"
#include "denoise/MP_hdluminance.h"
#include "denoise/MP_nltile.h"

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

} // namespace nltiles_test
