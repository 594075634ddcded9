#pragma once
// One operator run as the kernel runner prepares it (kernel unit 0.5,
// sampling-step divisor 0.65 x 17.5, the operator's kernel widths), timed on
// a whole RGB48 picture on all cores. `defaults` sets the operator's rows.
#include "MP_dispatch.h"
#include "MP_operatorhelpers.h"
#include "MP_params.h"
#include "MP_limits.h"
#include "MP_traits.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace bench {

inline std::unique_ptr<MP_Params> operatorBlock(const char *name, void (*defaults)(MP_Params &), int width, int height)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    p->width = width;
    p->height = height;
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

inline void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &),
                        const std::vector<unsigned short> &image, int width, int height)
{
    std::vector<unsigned short> src = image;
    std::vector<unsigned short> dst(src.size());
    auto p = operatorBlock(name, defaults, width, height);
    for (auto _ : state) {
        MP_Params copy = *p;
        if (MP_calcKernelCPU(name, width, height, src.data(), dst.data(), 6, 6, &copy, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(width) * height);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace bench
