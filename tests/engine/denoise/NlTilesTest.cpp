// The tiled candidate loop of the non-local means operators against the
// per-pixel loop it replaces for interior pixels: equal codes, bit for bit,
// on random pictures and edge sizes, in portable vector code and with the
// processor's own instructions.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/denoise/MP_hdchroma.h"
#include "engine/denoise/MP_hdluminance.h"
#include "engine/denoise/MP_nltile.h"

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
        MP_setFastPaths(MP_FastPathForms::All);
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

// The plain forms run the per-pixel loop, the forms without AVX2 the
// portable tiles, all forms the AVX2 tiles where the processor has it.
Image runPath(OpFn fn, const Image &src, const MP_Params &p, int w, int h, MP_FastPathForms forms)
{
    MP_setFastPaths(forms);
    Image out = run(fn, src, p, w, h);
    MP_setFastPaths(MP_FastPathForms::All);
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
        // Interior pixels of a task eight at a time: groups that overlap at a
        // row's end, a second block of rows, a last chunk of fewer than eight.
        {"Lum UHD lanes", MP_calcPixelDeNoiseLumUHD, 0.5f, 95, 69, 3, false},
        {"Lum HD K 1 lanes, one thread, chunk tail", MP_calcPixelDeNoiseLumHD, 0.0f, 520, 40, 1, false},
        {"Lum HD sharpen lanes full", MP_calcPixelHDLumSharpen, 0.445f, 61, 50, 2, true},
        {"Lum HD lanes, eight tasks", MP_calcPixelDeNoiseLumHD, 0.223f, 150, 44, 8, false},
        {"Lum HD K 1 lanes, fewer column phases than tasks", MP_calcPixelDeNoiseLumHD, 0.0f, 170, 30, 8, false},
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
        const Image ref = runPath(c.fn, src, p, c.w, c.h, MP_FastPathForms::Plain);
        EXPECT_GT(maxDiff(ref, src), 300) << "the filter must act";
        EXPECT_EQ(runPath(c.fn, src, p, c.w, c.h, MP_FastPathForms::WithoutAvx2), ref);
        EXPECT_EQ(runPath(c.fn, src, p, c.w, c.h, MP_FastPathForms::All), ref);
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

// The candidate loop of a tile on random values against each candidate's
// distances and weights computed on their own: the candidates in the list's
// order and every weight's bits. Search radii with all candidates paired with
// their mirror, some beyond the pairs' reach and more pairs than are kept;
// full and short tiles.
TEST_F(NlTiles, TileCandidatesGiveThePerCandidateWeights)
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> table(65536);
    for (auto &v : table)
        v = unit(rng);
    const int maxR = mp_dn::kTileMaxK + 20;
    std::vector<float> P(std::size_t(mp_dn::kTileRows + 2 * maxR) * mp_dn::tileStride(maxR));
    std::vector<float> T(mp_dn::kTileMaxKinds * (2 * mp_dn::kTileMaxK + 1) * mp_dn::kTileRingCols);
    std::vector<float> E(mp_dn::kTileBoxRows * mp_dn::kTileBoxCols);
    std::vector<float> store(std::size_t(mp_dn::kTilePairs) * mp_dn::kTileRows * mp_dn::kTileCols);
    const mp_dn::NlTileBuffers buf{T.data(), E.data(), store.data()};
    std::vector<int> csx(mp_dn::kTileMaxCandidates), csy(mp_dn::kTileMaxCandidates);
    const auto check = [&]<int K>(int L, int rows, bool avx2) {
        SCOPED_TRACE("K " + std::to_string(K) + " L " + std::to_string(L) + " rows " + std::to_string(rows) +
                     (avx2 ? " avx2" : " portable"));
        constexpr mp_dn::NlPatchShape<K> shape{};
        const int R = K + L, PS = mp_dn::tileStride(R);
        for (auto &v : P)
            v = unit(rng);
        mp_dn::NlTerms t;
        ASSERT_TRUE(mp_dn::buildTerms(K, 1.0f, t));
        const float factor = 1.0f / t.G;
        const int nc = mp_dn::interiorCandidates(L, csx.data(), csy.data());
        int seen = 0;
        bool same = true;
        auto visit = [&](int sx, int sy, const float *W, int stride) {
            ASSERT_LT(seen, nc);
            EXPECT_EQ(sx, csx[seen]);
            EXPECT_EQ(sy, csy[seen]);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < mp_dn::kTileCols; ++j) {
                    float D = 0.0f;
                    for (int n = 0; n < shape.n; ++n) {
                        const std::ptrdiff_t b = std::ptrdiff_t(i + shape.dy[n] + R) * PS + (j + shape.dx[n] + R);
                        const float e = P[b + std::ptrdiff_t(sy) * PS + sx] - P[b];
                        D += t.weight[shape.kind[n]] * e * e;
                    }
                    const float w = table[mp_dn::weightIndex(D * factor * 65535.0f)];
                    const float got = W[std::ptrdiff_t(i) * stride + j];
                    if (std::memcmp(&got, &w, sizeof w) != 0 && same) {
                        same = false;
                        ADD_FAILURE() << "candidate " << seen << " (" << sx << ", " << sy << ") at " << i << ", "
                                      << j << ": " << got << " instead of " << w;
                    }
                }
            ++seen;
        };
#if MP_NL_X86
        if (avx2)
            mp_dn::nlavx2::tileCandidates<K, true>(P.data(), R, rows, t, csx.data(), csy.data(), nc, factor,
                                                   table.data(), buf, visit);
        else
#endif
            mp_dn::nlportable::tileCandidates<K, true>(P.data(), R, rows, t, csx.data(), csy.data(), nc, factor,
                                                       table.data(), buf, visit);
        EXPECT_EQ(seen, nc);
    };
    for (bool avx2 : {false, true}) {
        if (avx2 && !mp_dn::haveAvx2())
            continue;
        for (int L : {1, 3, 10, 20})
            for (int rows : {1, 7, mp_dn::kTileRows}) {
                check.template operator()<1>(L, rows, avx2);
                check.template operator()<2>(L, rows, avx2);
            }
    }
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

// Eight pixels of a task that takes every n-th column, side by side in a
// lane tile, against each pixel's candidate-by-candidate sums on random
// values: equal bits for every lane.
TEST_F(NlTiles, LaneSumsEqualThePerPixelSums)
{
    const int W = 71, H = 23;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> plane(std::size_t(W) * H * 4), table(65536);
    for (auto &v : plane)
        v = unit(rng);
    const float *rgb = plane.data() + W * H;
    for (int i = 0; i < 65536; ++i)
        table[i] = unit(rng);
    for (int n : {1, 3, 8})
        for (int K : {1, 2})
            for (int L : {1, 4})
                for (float scale : {4000.0f, 40000.0f}) {
                    SCOPED_TRACE(std::to_string(n) + " " + std::to_string(K) + " " + std::to_string(L) + " " +
                                 std::to_string(scale));
                    const int R = K + L, count = 8, rows = 3;
                    const int x0 = R + 1, y0 = R + 2; // lanes at x0 + j n, rows y0..y0 + 2
                    ASSERT_LT(x0 + 7 * n + R, W);
                    const mp_dn::NlLaneTile shape = mp_dn::laneTileShape(n, R, count, rows);
                    mp_dn::NlLaneTerms lt;
                    ASSERT_TRUE(mp_dn::buildLaneTerms(shape, K, 1.0f, lt));
                    lt.scale = scale;
                    const int nc = 2 * L * L + 2 * L + 1;
                    std::vector<int> toff(std::size_t(nc) * lt.np), coff(nc);
                    mp_dn::laneCandidateOffsets(shape, lt, L, toff.data(), coff.data());
                    std::vector<float> tile(std::size_t(shape.planeSize) * 4);
                    mp_dn::fillLaneTile(shape, plane.data(), rgb, W, x0, y0, count, rows, tile.data());
                    for (int i = 0; i < rows; ++i) {
                        const float *base = tile.data() + std::ptrdiff_t(i + R) * shape.RS;
                        for (bool avx2 : {false, true}) {
                            if (avx2 && !mp_dn::haveAvx2())
                                continue;
                            float acc[4][8];
                            mp_dn::laneSums(lt, base, shape.planeSize, toff.data(), coff.data(), nc, table.data(),
                                            avx2, acc);
                            for (int j = 0; j < 8; ++j) {
                                const std::ptrdiff_t p = std::ptrdiff_t(y0 + i) * W + x0 + j * n;
                                float ref[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                                mp_dn::forCandidates(x0 + j * n, y0 + i, W, H, K, L, [&](int sx, int sy) {
                                    const std::ptrdiff_t q = p + std::ptrdiff_t(sy) * W + sx;
                                    float D = 0.0f;
                                    for (int t = 0; t < lt.np; ++t) {
                                        const std::ptrdiff_t o = std::ptrdiff_t(lt.dy[t]) * W + lt.dx[t];
                                        const float d = plane[q + o] - plane[p + o];
                                        D += lt.wt[t] * d * d;
                                    }
                                    const float w = table[mp_dn::weightIndex(scale * D)];
                                    for (int c = 0; c < 3; ++c)
                                        ref[c] += w * rgb[q * 3 + c];
                                    ref[3] += w;
                                });
                                const float got[4] = {acc[0][j], acc[1][j], acc[2][j], acc[3][j]};
                                EXPECT_EQ(std::memcmp(got, ref, sizeof ref), 0) << "lane " << j << " row " << i;
                            }
                        }
                    }
                }
}

} // namespace nltiles_test
