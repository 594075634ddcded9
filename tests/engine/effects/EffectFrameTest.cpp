#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"

#include <atomic>
#include <cstring>

namespace effects_test {
namespace {

std::atomic<int> g_rowHits[1000];

void countRowsTask(TaskFuncParams job)
{
    for (int y = job.ystart; y < job.yend; ++y)
        g_rowHits[y].fetch_add(1);
}

} // namespace

TEST_F(Effects, RowScheduleCoversEveryRowOnce)
{
    // Fewer rows than bands, one pass, and two passes with a row left over.
    for (int rows : {3, 64 * 4, 64 * 4 * 2 + 1, 999}) {
        for (auto &h : g_rowHits)
            h = 0;
        MP_EffectState st;
        st.width = 1;
        st.height = rows;
        mp_effects::runRows(&countRowsTask, st, 0);
        for (int y = 0; y < rows; ++y)
            ASSERT_EQ(g_rowHits[y].load(), 1) << "rows " << rows << " row " << y;
    }
}

TEST_F(Effects, BlendTaskFollowsLayerOpacityAndGeometry)
{
    const int w = 16, h = 9;
    const Image src = gradient(w, h);
    const Image eff = noise(w, h);
    MP_Params p = params(-1);
    MP_EffectState st;
    st.width = w;
    st.height = h;
    st.source = src.data();
    st.effect = eff.data();
    st.params = &p;
    st.geometryRow = 1;

    // Normal layer at full opacity without sets: the effect as it stands.
    Image out(src.size());
    st.destination = out.data();
    mp_effects::runBlend(st);
    EXPECT_EQ(out, eff);

    // Opacity 0: the source exactly.
    st.layerOpacity = 0.0f;
    mp_effects::runBlend(st);
    EXPECT_EQ(out, src);

    // Half opacity, effect and destination the same buffer: per pixel the
    // one-pixel blend of the full workers.
    st.layerOpacity = 0.5f;
    Image inPlace = eff;
    st.effect = inPlace.data();
    st.destination = inPlace.data();
    mp_effects::runBlend(st);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short one[3];
            mp_effects::blendPixel(st, x, y, px(src, w, x, y), mp_effects::load(px(eff, w, x, y)), one);
            ASSERT_EQ(std::memcmp(one, px(inPlace, w, x, y), 6), 0) << x << "," << y;
        }

    // A geometry set over the left half: the right half keeps its source.
    leftHalfGeometry(p, 1);
    ASSERT_EQ(MP_prepareGeometrySets(w, h, 1, &p), 0);
    st.geometry = p.geometry_needed != 0;
    st.layerOpacity = 1.0f;
    st.effect = eff.data();
    st.destination = out.data();
    mp_effects::runBlend(st);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(std::memcmp(px(out, w, w - 1, y), px(src, w, w - 1, y), 6), 0);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(px(out, w, w / 4, y)[c], px(eff, w, w / 4, y)[c], 1); // through the float scale
    }
}

TEST_F(Effects, VariationAdvancesTheSeedByTheCommonRule)
{
    MP_setRandomSeed(305419896u);
    mp_effects::advanceSeed(2);
    const int a = MP_getRandom();
    MP_setRandomSeed(305419896u);
    unsigned seed = 305419896u;
    for (int i = 0; i < 2; ++i) {
        const unsigned r1 = unsigned(MP_getRandom());
        const unsigned r2 = unsigned(MP_getRandom());
        seed = ((r1 << 16) & 0x7FFFFFFFu) | (r2 & 0x7FFFu);
        MP_setRandomSeed(seed);
    }
    EXPECT_EQ(MP_getRandom(), a);
    seed = seed * 214013u + 2531011u;
    MP_setRandomSeed(305419896u);
    mp_effects::advanceSeed(2);
    EXPECT_EQ(MP_getRandom(), int((seed >> 16) & 0x7FFF));
}

} // namespace effects_test
