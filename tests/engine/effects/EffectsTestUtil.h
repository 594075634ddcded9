#pragma once
// Small images and parameter blocks for the effect operator tests.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace effects_test {

using Image = std::vector<unsigned short>;

class Effects : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer(); // a refused scratch buffer stays refused until cleared
        MP_UI_SetStopFlag(0);
    }
};

// Plain layer (method 0, opacity 100 %) in row `combo`, no geometry sets.
inline MP_Params params(int combo)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1.0f;
    p.loopstep = 1;
    if (combo >= 0)
        p.p[combo][1] = 100.0f;
    return p;
}

inline Image flat(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Deterministic noise picture (fixed seed).
inline Image noise(int w, int h, unsigned seed = 12345u)
{
    Image img(std::size_t(w) * h * 3);
    for (auto &v : img) {
        seed = seed * 1664525u + 1013904223u;
        v = (unsigned short)(seed >> 16);
    }
    return img;
}

// Horizontal gradient with a vertical ramp in blue.
inline Image gradient(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = img.data() + (std::size_t(y) * w + x) * 3;
            p[0] = (unsigned short)(x * 65535 / (w > 1 ? w - 1 : 1));
            p[1] = (unsigned short)(30000 + (x * 7 + y * 3) % 20000);
            p[2] = (unsigned short)(y * 65535 / (h > 1 ? h - 1 : 1));
        }
    return img;
}

inline const unsigned short *px(const Image &img, int w, int x, int y)
{
    return img.data() + (std::size_t(y) * w + x) * 3;
}

inline int run(const char *name, int w, int h, Image &img, MP_Params &p)
{
    return MP_calcKernelCPU(name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

// One additive geometry set covering the left half of the picture hard.
inline void leftHalfGeometry(MP_Params &p, int row)
{
    float *g = p.p[row];
    g[0] = 1.0f;  // additive
    g[1] = 0.25f; // half width
    g[2] = 1.0f;  // half height
    g[3] = 1.0f;  // hard edge
    g[4] = 1.0f;  // rectangle
    g[5] = 1.0f;  // full intensity
    g[6] = 0.25f; // centre x
    g[7] = 0.5f;  // centre y
}

inline bool refuseLarge(std::int64_t bytes) { return bytes >= 4096; }

// The block the baroque painting hands the wax relief after its fill: its
// own block with the relief's rows (radius = its "Relief", sharpness 0.5,
// light from its position in row 3, its layer row 4, its geometry row 5).
inline MP_Params baroqueWaxRows(const MP_Params &p)
{
    MP_Params wax = p;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * p.p[3][0];
    wax.p[2][1] = 0.35f + 0.3f * p.p[3][1];
    wax.p[3][0] = float(int(p.p[4][0]));
    wax.p[3][1] = p.p[4][1] * 0.01f * 100.0f;
    std::copy(p.p[5], p.p[5] + MP_MAX_PARAMETERSETS, wax.p[4]);
    return wax;
}

} // namespace effects_test
