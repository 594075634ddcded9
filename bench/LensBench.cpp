// Focus, bokeh, tilt-shift, directional, radial blur and vignette on a
// 24-megapixel RGB48 image on all cores, each with the defaults of its
// operator definition and the parameter block the kernel runner prepares
// (kernel unit 0.5, sampling-step divisor 0.65 x 17.5).
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

void setup()
{
    bench::useEngine();
    // The bokeh apertures: a disc of 64 x 64 pixels.
    for (int slot : {68, 660}) {
        if (MP_UI_GetTextureSlotBuffer(slot))
            continue;
        MP_UI_AllocTextureSlot(slot, 64, 64, 6, 0);
        auto *px = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
                const unsigned short v = dx * dx + dy * dy <= 900.0f ? 65535 : 0;
                for (int c = 0; c < 3; ++c)
                    px[(y * 64 + x) * 3 + c] = v;
            }
    }
}

// The gradient picture of seed 3.
void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    setup();
    bench::runOperator(state, name, defaults, bench::picture(3), kWidth, kHeight);
}

void line(MP_Params &p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}

void BM_Focus(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelFocus", [](MP_Params &p) {
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[2][1] = 0.5f;
        p.p[3][1] = 100.0f;
    });
}

void BM_BokehBlur(benchmark::State &state)
{
    MP_setFastPaths(state.range(0) != 0);
    runOperator(state, "MP_calcPixelBokehBlur", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[6][1] = 100.0f;
    });
    MP_setFastPaths(true);
}

// The settings of the look "Traumwelt": blur 0.4, angle 0.5, glow 0.2,
// saturation 0.5, precision 0.5 (a working image of 2400 x 1600, a window of
// 51 x 51 working pixels). Argument 0 runs the one-pixel gather, 1 the
// grouped one, both in this process on the same picture.
void BM_BokehLight(benchmark::State &state)
{
    MP_setFastPaths(state.range(0) != 0);
    runOperator(state, "MP_calcPixelBokehLight", [](MP_Params &p) {
        p.p[1][0] = 0.4f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.2f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[6][1] = 100.0f;
    });
    MP_setFastPaths(true);
}

void BM_TiltShift(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelTiltShift", [](MP_Params &p) {
        p.p[0][0] = 0.35f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        line(p, 3, 0.1f, 0.4f, 0.9f, 0.6f);
        p.p[4][1] = 100.0f;
    });
}

// The default line: a segment of 316 pixels on this image, 316 samples.
void BM_DirBlur(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDirBlur", [](MP_Params &p) {
        p.p[0][0] = 0.8f;
        line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
        bench::openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

// The same through the pixel-by-pixel sums (the fast paths switched off).
void BM_DirBlurPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    BM_DirBlur(state);
    MP_setFastPaths(true);
}

// Length 0.3: 60 samples on an arc of about 2.16 degrees.
void BM_RadialBlur(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelRadialBlur", [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.55f;
        p.p[2][1] = 100.0f;
    });
}

// The same through the sample-by-sample loop (the fast paths switched off).
void BM_RadialBlurPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    BM_RadialBlur(state);
    MP_setFastPaths(true);
}

void BM_Vignette(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelVignette", [](MP_Params &p) {
        p.p[0][0] = 0.45f;
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        p.p[5][1] = 100.0f;
    });
}

} // namespace

BENCHMARK(BM_Focus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BokehBlur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BokehLight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltShift)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DirBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirBlurPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialBlurPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Vignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
