// The selective painter's engine on a 6000 x 4000 image on all cores: the
// effect layer renderer with six standard layers and one composite layer
// over the whole image, one brush stamp with the recompute of its area, and
// the whole-mask erode, dilate and median passes of a grey16 mask.
// `--write-mask <file>` writes the benchmark's mask as raw little-endian
// grey16 (the peer script's input) and exits.
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/painter/MP_maskrender.h"
#include "engine/painter/MP_selectivepainter.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Three interleaved 16-bit channels per pixel: red rises with x, green with y, and blue switches
// between two levels in 150-pixel squares, so the picture holds both smooth ramps and hard edges.
// Pixel (0, 0) gets blue 9000, pixel (150, 0) gets 48000.
std::vector<std::uint16_t> image()
{
    std::vector<std::uint16_t> v(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint16_t *p = &v[(std::size_t(y) * kWidth + x) * 3];
            // The product is formed in int before the division: at x = 5999 it is 359940000, which
            // still fits, and the result is 59990. A much larger width or factor would need a
            // wider type.
            p[0] = std::uint16_t(x * 60000 / kWidth);
            p[1] = std::uint16_t(y * 60000 / kHeight);
            p[2] = std::uint16_t(((x / 150 + y / 150) % 2) ? 48000 : 9000);
        }
    return v;
}

// Soft blobs: a painted mask with smooth edges and empty areas.
std::vector<std::uint16_t> mask(int seed)
{
    std::vector<std::uint16_t> m(std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The seed only shifts the same wave pattern, by 700 pixels in x and 300 in y per
            // step, so the masks differ in place but not in character and every run gets identical
            // data.
            const float v = std::sin(float(x + seed * 700) * 0.0021f) * std::cos(float(y - seed * 300) * 0.0017f);
            // Negative lobes are cut to 0, which makes the empty areas; the positive ones scale up
            // to at most 65535, the top of the 16-bit range.
            m[std::size_t(y) * kWidth + x] = std::uint16_t(std::fmax(0.0f, v) * 65535.0f);
        }
    return m;
}

// Owns every buffer that the parameter record points into, so it must outlive each engine call
// that uses p. The pointers refer to this object's own vectors: a copied Scene would still point
// into the original. The four images take 144 MB each and the three masks 48 MB each, which is why
// the benchmarks build it outside the timed loop.
struct Scene {
    std::vector<std::uint16_t> unprocessed = image(), source = image(), target = image();
    std::vector<std::uint16_t> masks[3] = {mask(0), mask(1), mask(2)};
    std::vector<std::uint16_t> composite = image();
    SSePa_EffectParams p{};
    Scene()
    {
        // The reset comes first, so that it cannot undo the fields set below.
        p.Reset();
        p.width = p.maskWidth = kWidth;
        p.height = p.maskHeight = kHeight;
        p.unprocessed = unprocessed.data();
        p.source = source.data();
        p.target = target.data();
        // Six standard layers: brighten, more colour, more detail, more
        // contrast, sharpen, beauty.
        int n = 0;
        for (int s : {2, 3, 8, 10, 6, 13}) {
            // Six layers share three masks in turn: slots 2, 3, 8 take masks 0, 1, 2, and slots
            // 10, 6, 13 take them again.
            p.stdMask[s] = masks[n++ % 3].data();
            p.stdActive[s] = 1;
            p.stdIntensity[s] = 0.7f;
            p.stdSmartMode[s] = 1;
        }
        p.comMask[0] = masks[1].data();
        p.comImage[0] = composite.data();
        p.comActive[0] = 1;
        p.comIntensity[0] = 0.8f;
        p.comZoom[0] = 0.9f;
        p.comLuminance[0] = 1.2f;
        p.comContrast[0] = 0.6f;
        p.comSaturation[0] = 0.5f;
        p.comAspect[0] = 1.0f;
    }
};

void BM_SPEffectsSixStandardOneComposite(benchmark::State &state)
{
    bench::useEngine();
    Scene s;
    for (auto _ : state) {
        const int r = MP_UI_CalcSPEffects(&s.p, 63);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_SPEffectsSixStandardOneComposite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SPStampWithAreaRecompute(benchmark::State &state)
{
    bench::useEngine();
    Scene s;
    // A complete render before the timing, so the loop starts from a finished target and measures
    // only the work after a stamp.
    MP_UI_CalcSPEffects(&s.p, 63);
    // A reference, not a copy: the stamps land in the mask that standard slots 2 and 10 read, and
    // they accumulate over the iterations.
    std::vector<std::uint16_t> &m = s.masks[0];
    const float sizeRel = 200.0f / 1414.0f; // a 200-pixel brush
    int i = 0;
    for (auto _ : state) {
        // The centre moves with each stamp, from (1000, 1000) to (1037, 1053) and so on, and stays
        // within x 1000 to 4999 and y 1000 to 2999, clear of the image borders.
        const int x = 1000 + (i * 37) % 4000, y = 1000 + (i * 53) % 2000;
        ++i;
        MP_UI_CalcSPBrush(2, x, y, kWidth, kHeight, s.source.data(), sizeRel, 0.8f, 0.4f, 0.3f);
        // Takes no brush argument, so it depends on the brush computed by the call before it; the
        // two must stay in this order.
        MP_UI_CalcSPBrushAdd(x, y, kWidth, kHeight, m.data());
        s.p.centerX = x;
        s.p.centerY = y;
        s.p.regionRadius = sizeRel;
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.p, 63));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_SPStampWithAreaRecompute)->Unit(benchmark::kMillisecond)->UseRealTime();

// One texture layer over the whole image: relief preparation, tables, the
// UV map of a 512 x 512 texture and the layer at the record's default
// quality (one sample) and at quality 2 (nine samples).
void BM_SPTextureLayer(benchmark::State &state)
{
    bench::useEngine();
    constexpr int kSlot = 1279, kTex = 512;
    MP_UI_AllocTextureSlot(kSlot, kTex, kTex, 3, 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(kSlot);
    // Unsigned arithmetic lets the product wrap, which it does for the later bytes. The first
    // values are 0, 247 and 238.
    for (int i = 0; i < kTex * kTex * 3; ++i)
        t[i] = static_cast<unsigned char>((unsigned(i) * 7919u) >> 5);
    Scene s;
    // The scene starts with six standard layers and a composite layer switched on; they are turned
    // off here so that the texture layer is timed alone.
    for (int st = 0; st < SEPA_STD_SLOTS; ++st)
        s.p.stdActive[st] = 0;
    s.p.comActive[0] = 0;
    s.p.txtMask[0] = s.masks[2].data();
    s.p.txtActive[0] = 1;
    s.p.txtIntensity[0] = 0.8f;
    s.p.txtTextureIdx[0] = kSlot;
    s.p.txtTextureQuality[0] = int(state.range(0));
    s.p.txtScale[0] = 1.0f;
    s.p.txtLuminance[0] = 1.0f;
    s.p.txtGammaR[0] = s.p.txtGammaG[0] = s.p.txtGammaB[0] = 0.5f;
    s.p.txtSpecularity[0] = 60.0f;
    s.p.txtImageStructure[0] = 0.5f;
    s.p.txtColorSource[0] = 0.5f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.p, 8));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
    // Freed only after the last render, because the record refers to the texture by its slot
    // index. The function may run several times, and each run allocates the slot anew.
    MP_UI_FreeTextureSlot(kSlot);
}
BENCHMARK(BM_SPTextureLayer)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole-mask display redraw (selection, whole-mask operations).
void BM_SPMaskDisplayRender(benchmark::State &state)
{
    bench::useEngine();
    const std::vector<std::uint16_t> m = mask(0);
    std::vector<unsigned int> out(std::size_t(kWidth) * kHeight);
    for (auto _ : state)
        MP_UI_RenderGrey16MaskToARGB(kWidth, kHeight, 0, 0, kWidth, kHeight, kWidth, kHeight, m.data(), out.data(), 1,
                                     1.0f, 224, 224, 32);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_SPMaskDisplayRender)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pass is a template argument, so one body serves all functions of this signature; Name()
// below gives each instance a readable name.
template <int (*Op)(int, int, int, std::uint16_t *)> void BM_Morph(benchmark::State &state)
{
    bench::useEngine();
    const std::vector<std::uint16_t> base = mask(0);
    std::vector<std::uint16_t> m = base;
    for (auto _ : state) {
        state.PauseTiming();
        // The pass works in place, so each iteration starts again from the untouched mask;
        // otherwise an erosion would keep shrinking its own result. The 48 MB copy stays outside
        // the timing.
        std::memcpy(m.data(), base.data(), m.size() * 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Op(1, kWidth, kHeight, m.data()));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_Morph<MP_MT_CalcSPGrey16ErodeWeighted>)->Name("BM_SPErode")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Morph<MP_MT_CalcSPGrey16Dilate>)->Name("BM_SPDilate")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Morph<MP_MT_CalcSPGrey16Median>)->Name("BM_SPMedian")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-mask") == 0) {
        const std::vector<std::uint16_t> m = mask(0);
        std::FILE *f = std::fopen(argv[2], "wb");
        // If the open fails, the write is not attempted. A full write is 24000000 values of two
        // bytes, in the byte order of the machine.
        if (!f || std::fwrite(m.data(), 2, m.size(), f) != m.size()) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            if (f)
                std::fclose(f);
            return 1;
        }
        // Buffered data may reach the disk only on closing, so a failure here also counts as a
        // failed write.
        return std::fclose(f) == 0 ? 0 : 1;
    }
    return bench::runBenchmarks(argc, argv);
}
