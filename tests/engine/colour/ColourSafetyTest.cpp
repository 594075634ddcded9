// Safety of the local white balance, Doppler, dithering, grain, colour
// scheme, soft contour and morphology operators, as one table: hostile
// slider values and tiny images, allocations that fail, and the operators
// that work in place getting a separate source.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_analoggrain.h"
#include "engine/colour/MP_colorharmonic.h"
#include "engine/colour/MP_dither.h"
#include "engine/colour/MP_grain.h"
#include "engine/colour/MP_localwhitebalance.h"
#include "engine/colour/MP_morphology.h"
#include "engine/colour/MP_softcontour.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace coloursafety_test {

using namespace colour_test;

// Runs the operators with bad settings, tiny images and refused allocations, and checks their
// return codes, their source and their output. Three of the four tests walk one table, in which a
// row number tells `usable` where the operator's own settings end and its layer row begins; the
// in-place test has its own list and one shared parameter block. The fixture fills texture slots
// before each test and releases them afterwards. The allocation refusal outlives a call, so it has
// to be lifted before other work.
struct Op {
    const char *name;
    OpFn fn;
    int layerRow;
    int geometryRow;
};

// The name must be the function's name without "MP_calcPixel", because the dispatcher test builds
// the kernel name from it. The first number is the layer row, which is also the count of setting
// rows before it: 2 for LocalWhitebalance means rows 0 and 1 are filled.
const Op kOps[] = {
    {"LocalWhitebalance", MP_calcPixelLocalWhitebalance, 2, 3},
    {"Doppler", MP_calcPixelDoppler, 3, 4},
    {"RemoveArtifacts", MP_calcPixelRemoveArtifacts, 3, 4},
    {"DitherFS", MP_calcPixelDitherFS, 1, 2},
    {"AddGrain", MP_calcPixelAddGrain, 3, 4},
    {"FractalGrain", MP_calcPixelFractalGrain, 4, 5},
    {"FractalHSVGrain", MP_calcPixelFractalHSVGrain, 4, 5},
    {"FractalHSLGrain", MP_calcPixelFractalHSLGrain, 4, 5},
    {"AnalogGrain", MP_calcPixelAnalogGrain, 6, 7},
    {"AnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 6, 7},
    {"AnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 6, 7},
    {"ColorHarmonic", MP_calcPixelColorHarmonic, 7, 8},
    {"SoftContour", MP_calcPixelSoftContour, 3, 4},
    {"SoftRGBContrast", MP_calcPixelSoftRGBContrast, 3, 4},
    {"SoftBorderlight", MP_calcPixelSoftBorderlight, 7, 8},
    {"Erode", MP_calcPixelErode, 3, 4},
    {"Dilate", MP_calcPixelDilate, 3, 4},
};

class ColourSafety : public ColourFixture
{
protected:
    void SetUp() override
    {
        ColourFixture::SetUp();
        // A reference picture for the colour scheme in every slot it can pick.
        for (int slot = 950; slot <= 979; ++slot) {
            ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 5, 3, 6, 0), 0);
            auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
            // 5 x 3 pixels of three 16-bit words make 45 values. The largest, 44 x 1400 + 979 =
            // 62579, still fits a word, and adding the slot number makes each picture different.
            for (int i = 0; i < 15 * 3; ++i)
                t[i] = (unsigned short)(i * 1400 + slot);
        }
    }
    void TearDown() override
    {
        MP_setAllocRefusal(nullptr);
        for (int slot = 950; slot <= 979; ++slot)
            MP_UI_FreeTextureSlot(slot);
        ColourFixture::TearDown();
    }
};

// Usable settings for every operator: sliders mid-way, masking curves at 1,
// a plain layer at full opacity and white tint.
MP_Params usable(const Op &op)
{
    MP_Params p = baseParams();
    for (int row = 0; row < op.layerRow; ++row)
        p.p[row][0] = 0.5f;
    // The table doesn't say which rows are sliders and which are curves, so each row serves as
    // both: element 0 stays 0.5 as the slider, odd elements are curve heights of 1, and even ones
    // from 2 on are positions 0.2 to 1.0.
    for (int row = 0; row < op.layerRow; ++row)
        for (int i = 1; i < 12; ++i)
            p.p[row][i] = (i % 2) ? 1.0f : 0.2f * float(i / 2);
    setLayer(p, op.layerRow, 0.0f, 100.0f);
    MP_calcKernelWidths(40, &p);
    return p;
}

TEST_F(ColourSafety, HostileSlidersAndTinyImagesGiveImagesInRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every ordered comparison, so it can slip through a clamp built on them, and 1e30
    // is finite but far too large to convert to an int.
    const float hostile[] = {nan, inf, -inf, -7.0f, 7.0f, 1e30f};
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {5, 4}};
    for (const Op &op : kOps)
        for (float bad : hostile)
            for (const auto &size : sizes) {
                SCOPED_TRACE(std::string(op.name) + " value " + std::to_string(bad) + " size "
                             + std::to_string(size[0]) + "x" + std::to_string(size[1]));
                MP_Params p = usable(op);
                // Overwritten after `usable` has computed the kernel widths, so that call saw
                // ordinary values and the operator itself meets the bad ones.
                for (int row = 0; row < op.layerRow; ++row)
                    for (int i = 0; i < 12; ++i)
                        p.p[row][i] = bad;
                p.p[op.layerRow][0] = bad;
                p.p[op.layerRow][1] = bad;
                const Image img = noiseImage(size[0], size[1], 7);
                Image src = img, dst = img;
                EXPECT_EQ(op.fn(size[0], size[1], src.data(), dst.data(), 6, 6, &p), 0);
                EXPECT_EQ(src, img);
            }
}

TEST_F(ColourSafety, FailedAllocationsLeaveTheDestinationAndReturnMinusOne)
{
    const Image img = sceneImage(kW, kH);
    for (const Op &op : kOps) {
        SCOPED_TRACE(op.name);
        MP_ClearBuffer(); // the scratch buffer must be asked for again
        MP_setAllocRefusal([](std::int64_t) { return true; });
        MP_Params p = usable(op);
        Image src = img;
        // A constant instead of the picture, so that a partly written result shows up in the
        // comparison below.
        Image dst(img.size(), 4242);
        EXPECT_EQ(op.fn(kW, kH, src.data(), dst.data(), 6, 6, &p), -1);
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(dst, Image(img.size(), 4242));
        EXPECT_EQ(src, img);
    }
}

// Operators that rewrite the destination: a separate source must give the
// result of the in-place call, whatever the destination held.
TEST_F(ColourSafety, InPlaceOperatorsTakeASeparateSourceIntoTheDestination)
{
    const OpFn inPlace[] = {MP_calcPixelLuminanceContrast, MP_calcPixelSoftDetail, MP_calcPixelSoftContour,
                            MP_calcPixelSoftRGBContrast, MP_calcPixelSoftBorderlight,
                            MP_calcPixelRemoveArtifacts, MP_calcPixelDitherFS};
    const Image img = sceneImage(kW, kH);
    for (std::size_t i = 0; i < std::size(inPlace); ++i) {
        const OpFn fn = inPlace[i];
        SCOPED_TRACE(i);
        MP_Params p = baseParams();
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.7f;
        p.p[2][0] = 0.3f;
        for (int row = 2; row <= 6; ++row)
            setCurve(p, row, 1.0f);
        p.p[1][1] = 100.0f; // DitherFS's layer row: mode trunc(0.7) = 0, full opacity
        // Has to follow the curve loop, which also fills rows 3 and 4: run the other way round,
        // the curve height would replace opacity 100 with 1.
        setLayer(p, 3, 0.0f, 100.0f);
        setLayer(p, 4, 0.0f, 100.0f);
        setLayer(p, 7, 0.0f, 100.0f);
        Image one = img;
        // Operators get a writable block, so both runs start from a fresh copy of the same
        // settings.
        MP_Params q = p;
        ASSERT_EQ(fn(kW, kH, one.data(), one.data(), 6, 6, &q), 0);
        // Without this check, an operator that merely copied its source would pass the comparison
        // with `other`.
        EXPECT_NE(one, img); // the settings do change the image
        Image src = img;
        // Differs from the scene, so a result that depends on the old destination won't match the
        // in-place one.
        Image other(img.size(), 31000);
        q = p;
        ASSERT_EQ(fn(kW, kH, src.data(), other.data(), 6, 6, &q), 0);
        EXPECT_EQ(other, one);
        EXPECT_EQ(src, img);
    }
}

TEST_F(ColourSafety, EveryOperatorRunsByItsKernelName)
{
    const Image img = sceneImage(kW, kH);
    for (const Op &op : kOps) {
        SCOPED_TRACE(op.name);
        MP_Params p = usable(op);
        Image a = img, b = img;
        MP_Params q = p;
        ASSERT_EQ(op.fn(kW, kH, a.data(), a.data(), 6, 6, &q), 0);
        q = p;
        const std::string kernel = std::string("MP_calcPixel") + op.name;
        ASSERT_EQ(MP_calcKernelCPU(kernel.c_str(), kW, kH, b.data(), b.data(), 6, 6, &q, 0, 0.0f, 1.0f), 0);
        // Holds for the grain operators too, so two runs with equal settings must produce
        // identical grain.
        EXPECT_EQ(a, b);
    }
}

} // namespace coloursafety_test
