#pragma once
// The harness of the operator benchmarks: the engine on all cores, the
// picture they run on, and one operator run as the kernel runner prepares it
// (kernel unit 0.5, sampling-step divisor 0.65 x 17.5, the operator's kernel
// widths), timed on a whole RGB48 picture. `defaults` sets the operator's
// rows.
#include "bench/BenchPicture.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_traits.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace bench {

// Starts the engine on all cores once a process (`prepare` runs once right
// after, for texture slots and the like) and, before every benchmark, resets
// its settings and silences its output.
inline void useEngine(void (*prepare)() = nullptr)
{
    static bool started = false;
    if (!started) {
        MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
        if (prepare)
            prepare();
        started = true;
    }
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
}

// The gradient picture of BenchPicture.h at its full size with the
// benchmark's own seed, made once a process.
inline const std::vector<unsigned short> &picture(unsigned seed)
{
    static std::map<unsigned, std::vector<unsigned short>> made;
    auto it = made.find(seed);
    if (it == made.end())
        it = made.emplace(seed, gradientPicture(kPictureWidth, kPictureHeight, seed)).first;
    return it->second;
}

// The block as the dispatcher alone gets it: luminance weights, preview
// factor 1, loop step 1 and the picture's size.
inline MP_Params baseBlock(int width, int height)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.width = width;
    p.height = height;
    return p;
}

// The base block with the operator's rows.
inline MP_Params plainBlock(void (*defaults)(MP_Params &), int width, int height)
{
    MP_Params p = baseBlock(width, height);
    defaults(p);
    return p;
}

inline std::unique_ptr<MP_Params> operatorBlock(const char *name, void (*defaults)(MP_Params &), int width, int height)
{
    auto p = std::make_unique<MP_Params>(baseBlock(width, height));
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    defaults(*p);
    const int halo = int(float(MP_getKernelBorder(name, p.get())) * p->unit_kernel_multiplier);
    MP_calcKernelWidths(halo < 1 ? 1 : halo, p.get());
    return p;
}

// The combo row at the normal layer method and full opacity.
inline void plainCombo(MP_Params &p, int row) { p.p[row][1] = 100.0f; }

// A spline mask row whose six points all stand at 1: every luminance passes.
inline void openMaskCurve(MP_Params &p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 1.0f;
    }
}

// Times operator `name` with `block` on a copy of `image`, one whole run an
// iteration, source and destination apart.
inline void timeOperator(benchmark::State &state, const char *name, const MP_Params &block,
                         const std::vector<unsigned short> &image, int width, int height)
{
    std::vector<unsigned short> src = image;
    std::vector<unsigned short> dst(src.size());
    for (auto _ : state) {
        MP_Params copy = block;
        if (MP_calcKernelCPU(name, width, height, src.data(), dst.data(), 6, 6, &copy, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(width) * height);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

inline void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &),
                        const std::vector<unsigned short> &image, int width, int height)
{
    timeOperator(state, name, *operatorBlock(name, defaults, width, height), image, width, height);
}

// The same on the engine of useEngine and the picture of `seed` at its full
// size.
inline void runOperator(benchmark::State &state, const char *name, unsigned seed, void (*defaults)(MP_Params &))
{
    useEngine();
    runOperator(state, name, defaults, picture(seed), kPictureWidth, kPictureHeight);
}

} // namespace bench
