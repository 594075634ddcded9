// The glow operators (Kirlian, Fire, Smoke, SoftKirlian, FluidKirlian) and
// the aging chain with the real operators it runs, on a 24-megapixel RGB48
// picture on all cores, each at the defaults of its operator definition, as
// the kernel runner prepares it.
#include "bench/BenchOperator.h"
#include "engine/shared/MP_fastpaths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// GLOW_BENCH_SIZE=WxH runs a smaller picture and GLOW_BENCH_THREADS=n the
// engine on n threads (profiles, per-step costs without the scheduling of a
// loaded machine); the figures of record use neither.
struct Size {
    int width = bench::kPictureWidth, height = bench::kPictureHeight;
};
const Size &size()
{
    static const Size z = [] {
        Size s;
        if (const char *v = std::getenv("GLOW_BENCH_SIZE")) {
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 32000 && h <= 32000) {
                s.width = w;
                s.height = h;
            }
        }
        return s;
    }();
    return z;
}

// Soft gradients with discs and bars: structures whose edges send streaks,
// flat areas that do not (as in a photograph, where most pixels are calm).
const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = [] {
        const int width = size().width, height = size().height;
        std::vector<unsigned short> v(std::size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned short *p = &v[(std::size_t(y) * width + x) * 3];
                const int cx = x % 600 - 300, cy = y % 600 - 300;
                const bool disc = cx * cx + cy * cy < 150 * 150;
                const bool bar = (x / 40) % 25 == 0;
                const int base = 8000 + x * 20000 / width + y * 10000 / height;
                p[0] = (unsigned short)std::min(65535, base + (disc ? 30000 : 0));
                p[1] = (unsigned short)std::min(65535, base + (bar ? 25000 : 0));
                p[2] = (unsigned short)std::min(65535, base + (disc ? 10000 : 0) + (bar ? 5000 : 0));
            }
        return v;
    }();
    return img;
}

void kirlianDefaults(MP_Params &p)
{
    const float v[] = {0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = v[i];
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
}

void fireDefaults(MP_Params &p)
{
    const float v[] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = v[i];
    p.p[7][2] = 0.7f;
    p.p[7][3] = 0.22f;
    p.p[7][4] = 0.05f;
    p.p[8][1] = 100.0f;
}

void smokeDefaults(MP_Params &p)
{
    const float v[] = {0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.00f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = v[i];
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
    p.p[8][1] = 100.0f;
}

void softKirlianDefaults(MP_Params &p)
{
    p.p[0][0] = 0.40f;
    p.p[1][0] = 0.495f;
    p.p[2][0] = 0.25f;
    p.p[3][1] = 100.0f;
}

void fluidKirlianDefaults(MP_Params &p)
{
    p.p[0][0] = 0.35f;
    p.p[1][0] = 0.748f;
    p.p[2][0] = 0.95f;
    p.p[3][1] = 100.0f;
}

void agingDefaults(MP_Params &p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][2] = 0.7f;
    p.p[2][3] = 0.5f;
    p.p[2][4] = 0.2f;
    p.p[3][1] = 100.0f;
}

// Argument 0 runs the plain forms of the operator's loops, 1 the fast forms
// (same bits), both in this process on the same picture.
template <void (*Defaults)(MP_Params &)> void run(benchmark::State &state, const char *name)
{
    bench::useEngine();
    if (const char *v = std::getenv("GLOW_BENCH_THREADS"); v && std::atoi(v) > 0)
        MP_resetSettings(std::atoi(v), 1920, 1080);
    MP_setFastPaths(state.range(0) != 0);
    bench::runOperator(state, name, Defaults, image(), size().width, size().height);
    MP_setFastPaths(true);
}

void BM_Kirlian(benchmark::State &state) { run<kirlianDefaults>(state, "MP_calcPixelKirlian"); }
void BM_Fire(benchmark::State &state) { run<fireDefaults>(state, "MP_calcPixelFire"); }
void BM_Smoke(benchmark::State &state) { run<smokeDefaults>(state, "MP_calcPixelSmoke"); }
void BM_SoftKirlian(benchmark::State &state) { run<softKirlianDefaults>(state, "MP_calcPixelSoftKirlian"); }
void BM_FluidKirlian(benchmark::State &state) { run<fluidKirlianDefaults>(state, "MP_calcPixelFluidKirlian"); }
void BM_Aging(benchmark::State &state) { run<agingDefaults>(state, "MP_calcPixelAging"); }

BENCHMARK(BM_Kirlian)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Fire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Smoke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SoftKirlian)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FluidKirlian)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Aging)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
