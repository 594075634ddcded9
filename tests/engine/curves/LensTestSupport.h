/*
 * Turns a table of operator cases into runs of the kernel dispatcher that tests can compare pixel
 * by pixel. A test takes a case, gets a fresh parameter block with that case's rows, may alter it,
 * and passes it with a synthetic image to the run helper, which fills the kernel widths before the
 * dispatch. Images are packed rows of three unsigned shorts a pixel. Settings, aperture slots,
 * stop flag and allocation hook are engine-wide state, so the fixture sets up or clears them
 * around each test.
 */
#pragma once
// Shared fixture of the hue, position, relief, lens and blur operator tests:
// engine set-up, parameter blocks as the post-processing dock fills them
// (defaults of the operator definitions), the kernel widths the kernel runner
// would fill, synthetic images and the run helpers.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_traits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace lens_test {

using Image = std::vector<unsigned short>;

// Rows that a case does not set stay 0, so only the common fields that need another value are
// listed here.
inline std::unique_ptr<MP_Params> block()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    // The weights sum to 1 (0.299 + 0.587 + 0.114), so a weighted sum of equal channels gives that
    // channel value back.
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->lummax = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->cpu_loopstep_mulitplier = 50.0f;
    p->gpu_loopstep_mulitplier = 50.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// Kernel half-widths as the kernel runner fills them before a processor run.
inline void kernelWidths(const char *name, MP_Params *p)
{
    // The border is computed from the block, so the rows must be filled before this call. The
    // product is cut to an integer and held to at least 1: a border of 3 with a multiplier of 0.25
    // gives 0.75, then 0, then 1.
    const int halo = int(float(MP_getKernelBorder(name, p)) * p->unit_kernel_multiplier);
    MP_calcKernelWidths(halo < 1 ? 1 : halo, p);
}

inline Image flat(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(w) * std::size_t(h) * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Both bounds are inclusive and must lie in 0..65535 to survive the cast. The same seed repeats
// the same image within one standard library.
inline Image noise(int w, int h, unsigned seed, int lo = 0, int hi = 65535)
{
    Image img(std::size_t(w) * std::size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    return img;
}

// A smooth colour gradient with some structure.
inline Image gradient(int w, int h)
{
    Image img(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
            // Runs from 0 in the first column to 65535 in the last: with w = 20, x = 10 gives
            // 655350 / 19 = 34492. A width of 1 divides by 1 instead of 0. The product is an int,
            // which holds up to w = 32769.
            p[0] = (unsigned short)(65535 * x / (w > 1 ? w - 1 : 1));
            p[1] = (unsigned short)(65535 * y / (h > 1 ? h - 1 : 1));
            // Blocks of 4 x 4 pixels alternate, which adds hard edges to the ramps: (5, 2) gives 1
            // + 0, odd, so 50000; (5, 6) gives 1 + 1, even, so 9000.
            p[2] = (unsigned short)(((x / 4 + y / 4) % 2) ? 50000 : 9000);
        }
    return img;
}

inline const unsigned short *at(const Image &img, int w, int x, int y) { return &img[(std::size_t(y) * w + x) * 3]; }

// Runs the kernel through the dispatcher on a copy of the source; the
// destination starts at `fill`.
inline int runNamed(const char *name, int w, int h, const Image &src, Image &dst, MP_Params *p,
                    unsigned short fill = 4321)
{
    Image in = src;
    // The fill marks pixels the run did not write; tests compare with an image full of 4321 to see
    // that the destination was left alone.
    dst.assign(src.size(), fill);
    // Overwrites the widths on every run, so a test that needs its own must call the dispatcher
    // directly.
    kernelWidths(name, p);
    return MP_calcKernelCPU(name, w, h, in.data(), dst.data(), 6, 6, p, -1, 0.0f, 1.0f);
}

// Every operator of the family with the rows of its operator definition at
// their defaults.
struct OperatorCase {
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*defaults)(MP_Params &p);
};

// In the table this row directly follows the operator's last control row, so its index differs
// from case to case.
inline void layerRow(MP_Params &p, int row) { p.p[row][1] = 100.0f; }
// The equal-end-points test finds line rows by an x2 of exactly 0.9, 0.6 or 0.5; a default with
// another x2 would drop out of it unnoticed.
inline void line(MP_Params &p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}
// A mask spline that is 1 everywhere.
inline void fullMask(MP_Params &p, int row)
{
    // Six x, y pairs fill slots 0 to 11; i = 3 puts 0.6 in slot 6 and 1 in slot 7.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

// The order matters: tests take the two bokeh operators by index, 5 and 6, so new cases belong
// after them.
inline const std::vector<OperatorCase> &operators()
{
    static const std::vector<OperatorCase> cases = {
        {"MP_calcPixelHueShift", [](MP_Params &p) { for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f; p.p[0][0] = 0.7f; layerRow(p, 6); }},
        {"MP_calcPixelHueExpose", [](MP_Params &p) { for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f; p.p[2][0] = 0.8f; layerRow(p, 6); }},
        {"MP_calcPixelVignette", [](MP_Params &p) { p.p[0][0] = 0.45f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; p.p[4][2] = 1; p.p[4][3] = 1; p.p[4][4] = 1; layerRow(p, 5); }},
        {"MP_calcPixelCenterLight", [](MP_Params &p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; layerRow(p, 4); }},
        {"MP_calcPixelFocus", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[2][1] = 0.5f; layerRow(p, 3); }},
        {"MP_calcPixelBokehBlur", [](MP_Params &p) { p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.25f; p.p[4][0] = 0.5f; p.p[5][0] = 0.5f; layerRow(p, 6); }},
        {"MP_calcPixelBokehLight", [](MP_Params &p) { p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.625f; p.p[4][0] = 0.5f; p.p[5][0] = 0.5f; layerRow(p, 6); }},
        {"MP_calcPixelTiltShift", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; line(p, 3, 0.1f, 0.4f, 0.9f, 0.6f); layerRow(p, 4); }},
        {"MP_calcPixelTiltColor", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; line(p, 2, 0.1f, 0.4f, 0.9f, 0.6f); p.p[3][2] = 0.9f; p.p[3][3] = 0.8f; p.p[3][4] = 0.45f; layerRow(p, 4); }},
        {"MP_calcPixelTiltGamma", [](MP_Params &p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; line(p, 2, 0.1f, 1.0f, 0.9f, 1.0f); layerRow(p, 3); }},
        {"MP_calcPixelLightTuner", [](MP_Params &p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; layerRow(p, 3); }},
        {"MP_calcPixelSoftRelief", [](MP_Params &p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.75f; p.p[2][0] = 0.35f; p.p[3][0] = 0.5f; p.p[4][0] = 0.4f; p.p[4][1] = 0.4f; p.p[5][2] = 0.47f; p.p[5][3] = 0.33f; p.p[5][4] = 0.16f; layerRow(p, 6); }},
        {"MP_calcPixelAddReflector", [](MP_Params &p) { p.previewscalingfactor = 0.2f; p.p[0][0] = 0.25f; p.p[0][1] = 0.25f; p.p[1][2] = 0.9f; p.p[1][3] = 0.9f; p.p[1][4] = 0.6f; layerRow(p, 2); }},
        {"MP_calcPixelChromaticZoom", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.9f; p.p[4][0] = 0.5f; p.p[4][1] = 0.5f; layerRow(p, 5); }},
        {"MP_calcPixelDirBlur", [](MP_Params &p) { p.p[0][0] = 0.8f; line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f); fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelHorBlur", [](MP_Params &p) { line(p, 1, 0.4f, 0.5f, 0.6f, 0.5f); fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelVerBlur", [](MP_Params &p) { line(p, 1, 0.5f, 0.4f, 0.5f, 0.6f); fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelDirSharpen", [](MP_Params &p) { p.p[0][0] = 0.5f; line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f); fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelRadialBlur", [](MP_Params &p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.55f; layerRow(p, 2); }},
    };
    return cases;
}

inline std::unique_ptr<MP_Params> defaultsOf(const OperatorCase &c)
{
    auto p = block();
    // Runs after the common values are set, so a case can replace them, as the reflector does with
    // its preview scale of 0.2.
    c.defaults(*p);
    return p;
}

// A synthetic 64 x 64 aperture (a disc of full green on black, 6 bytes a
// pixel) in the bokeh slots the tests use.
inline void installApertures()
{
    for (int slot : {68, 660}) {
        // A failed assertion returns before the buffer is written, and as a fatal failure within
        // SetUp it also keeps the test body from running.
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 64, 64, 6, 0), 0);
        auto *px = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // 31.5 is the middle of 0..63, so the disc is symmetric. In row 31, x = 2 gives
                // 870.25 + 0.25, within 900 and lit; x = 1 gives 930.25 + 0.25 and stays black.
                const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
                const unsigned short v = dx * dx + dy * dy <= 30.0f * 30.0f ? 65535 : 0;
                unsigned short *p = px + (y * 64 + x) * 3;
                p[0] = v;
                p[1] = v;
                p[2] = v;
            }
    }
}

class LensTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        // Undoes settings changed by an earlier test, such as the one that runs one band a wave;
        // TearDown does not restore them.
        MP_resetSettings(4, 1920, 1080);
        installApertures();
    }
    void TearDown() override
    {
        // Runs even when an assertion ended the test early. A flag left raised would make later
        // runs return 0 with the destination untouched.
        MP_UI_SetStopFlag(0);
        MP_setAllocRefusal(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_UI_FreeTextureSlot(68);
        MP_UI_FreeTextureSlot(660);
        MP_ClearBuffer();
    }
};

} // namespace lens_test
