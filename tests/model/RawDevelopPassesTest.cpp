// The development passes of a loaded picture run the real denoise, median
// and pre-pass operators through the kernel runner, and the series' RAW
// geometry step transforms images and grey planes.
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/denoise/MP_rawpasses.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
namespace rawdeveloptest {

using Image = std::vector<std::uint16_t>;

// Loads a generated noisy picture under various development settings and checks that the result
// equals the same engine passes run by hand. Recording operators first replace the real ones in
// the dispatcher and note name, parameters and panorama mode of each call; the real operators are
// then put back, and the recorded calls are replayed on the undeveloped picture. A second test
// checks when the series' RAW geometry counts as set, and that its grey and RGB modes agree with
// the operator called directly. Operators, settings reader and panorama mode are global state, so
// the order of installing and restoring them matters.
FIBITMAP *noisyBitmap(int w, int h, unsigned seed)
{
    FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        BYTE *p = FreeImage_GetScanLine(bmp, y);
        for (int x = 0; x < w; ++x, p += 3) {
            // The base rises by 30 every 10 columns, from 60 to 210 at width 60. With noise of at
            // most 19 the peak is 229, so no byte wraps around.
            const int base = 60 + (x / 10) * 30;
            p[FI_RGBA_RED] = BYTE(base + int(rng() % 20));
            p[FI_RGBA_GREEN] = BYTE(base + int(rng() % 20));
            p[FI_RGBA_BLUE] = BYTE(base / 2 + int(rng() % 20));
        }
    }
    return bmp;
}

// The parameters are copied by value, since the pointer an operator receives need not stay valid
// after the call.
struct Call {
    std::string name;
    MP_Params params;
    int panorama;
};
// Operators are plain function pointers that cannot carry state, so the recorders write to a
// global list.
std::vector<Call> g_calls;
// The position in this array ties together the recorder's template argument and the slot in the
// fixture's saved operators.
const char *const kPasses[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian", "MP_calcPixelCombinedPrePass"};

// The template argument gives each pass a function of its own, which is how a recorder knows its
// name. It leaves the pixels untouched and returns 0, the result the replay below also expects of
// a successful call.
template <int I>
int recorder(int, int, unsigned short *, unsigned short *, int, int, MP_Params *params)
{
    g_calls.push_back({kPasses[I], *params, MP_UI_GetPanoramaMode()});
    return 0;
}

class RawDevelop : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetVerbose(0);
        getApplicationSettings()->m_bPreviewMode = true;
        CImageFile::SetCameraDisplayMatch(false);
        // The operators are saved before a test can replace them, so TearDown restores them even
        // if an assertion ends the test while the recorders are installed.
        for (int i = 0; i < 3; ++i)
            real[i] = MP_getKernelOperator(kPasses[i]);
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            MP_setKernelOperator(kPasses[i], real[i]);
        SetExposureDevelopSettingsReader({});
        CImageFile::SetCameraDisplayMatch(true);
    }
    // Every call builds the same bitmap from the same seed, so differences between two results
    // come from the settings or the installed operators. The reader holds its own copy of the
    // settings and stays installed until the next load or TearDown.
    static Image load(const SExposureDevelopSettings &s)
    {
        SetExposureDevelopSettingsReader([s]() { return s; });
        CExposure e;
        FIBITMAP *bmp = noisyBitmap(60, 40, 8);
        EXPECT_TRUE(e.SetFile(QStringLiteral("/x/raw.png"), bmp));
        EXPECT_TRUE(e.Prepare(bmp, -1.0f));
        // The pixels are copied out because the exposure ends with this function.
        return Image(e.m_pImage, e.m_pImage + 60 * 40 * 3);
    }
    MP_OperatorFunc real[3] = {};
};

TEST_F(RawDevelop, EveryOptionRunsItsPassesOnThePicture)
{
    for (const MP_OperatorFunc op : real)
        ASSERT_NE(op, nullptr) << "the passes have dispatcher rows";
    // With default settings this is the undeveloped picture, the starting point for each replay.
    const Image plain = load(SExposureDevelopSettings{});

    struct Case {
        const char *what;
        SExposureDevelopSettings s;
    };
    std::vector<Case> cases;
    for (int level : {0, 1, 2}) {
        SExposureDevelopSettings s;
        s.bDenoise = true;
        s.iDenoiseQuality = level;
        s.fDenoiseSharpness = 0.9f;
        cases.push_back({"denoise", s});
    }
    {
        SExposureDevelopSettings s;
        s.bDenoise = true;
        s.iDenoiseQuality = 1;
        s.bHotPixels = true;
        cases.push_back({"hot pixels", s});
    }
    {
        SExposureDevelopSettings s;
        s.bExposureOptimisation = true;
        s.bDarkAreaColour = true;
        cases.push_back({"dark areas", s});
    }
    {
        SExposureDevelopSettings s;
        s.bWhiteBalance = true;
        s.fTemperature = 4000.0f;
        s.bColourSpace = true;
        s.iColourSpace = 3;
        cases.push_back({"white balance and colour space", s});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // What the load path asks for, recorded...
        MP_setKernelOperator(kPasses[0], recorder<0>);
        MP_setKernelOperator(kPasses[1], recorder<1>);
        MP_setKernelOperator(kPasses[2], recorder<2>);
        // Calls recorded for the previous case would otherwise be replayed again.
        g_calls.clear();
        // The picture of this load is dropped; only the recorded calls count.
        load(c.s);
        ASSERT_FALSE(g_calls.empty());
        // ...then run for real.
        for (int i = 0; i < 3; ++i)
            MP_setKernelOperator(kPasses[i], real[i]);
        // The second load uses the same settings with the real operators back in place.
        const Image developed = load(c.s);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "panorama mode restored";
        // Without this check, passes that changed nothing would satisfy the comparison at the end.
        EXPECT_NE(developed, plain) << "the passes change the picture";

        Image expected = plain;
        // The calls run in recorded order and in place, so each pass works on the output of the
        // one before. The reference is not const because the runner takes the parameters by
        // non-const pointer.
        for (Call &call : g_calls) {
            // The mode is global rather than part of the parameters, so it is set for each call
            // and cleared afterwards for the next case's load.
            MP_UI_SetPanoramaMode(call.panorama);
            ASSERT_EQ(MP_calcKernelCPU(call.name.c_str(), 60, 40, expected.data(), expected.data(), 6, 6,
                                       &call.params, -1, 0.0f, 0.0f),
                      0);
            MP_UI_SetPanoramaMode(0);
        }
        EXPECT_EQ(developed, expected);
    }
}

// Values missing from the map read as neutral: 0 for AutoFit and 0.5 for the others. A test
// therefore lists only what it moves.
struct Record : IRawGeometryValues {
    std::map<ERawGeometry, float> values;
    float RawGeometryValue(ERawGeometry v) const override
    {
        const auto it = values.find(v);
        if (it != values.end())
            return it->second;
        return v == ERawGeometry::AutoFit ? 0.0f : 0.5f;
    }
};

TEST_F(RawDevelop, RawGeometryDecisionAndBothModes)
{
    Record r;
    EXPECT_FALSE(CExposureSeries::HasRawGeometry(r));
    // Each assignment replaces the whole map, so one value is tested at a time. A rotation of
    // 0.5002 already counts, while a zoom of 0.5005 does not, and the vignette is ignored even at
    // 0.9.
    r.values = {{ERawGeometry::Rotate, 0.5002f}};
    EXPECT_TRUE(CExposureSeries::HasRawGeometry(r));
    r.values = {{ERawGeometry::Zoom, 0.5005f}};
    EXPECT_FALSE(CExposureSeries::HasRawGeometry(r));
    r.values = {{ERawGeometry::Vignette, 0.9f}};
    EXPECT_FALSE(CExposureSeries::HasRawGeometry(r));
    r.values = {{ERawGeometry::StretchH, 0.49f}};
    EXPECT_TRUE(CExposureSeries::HasRawGeometry(r));

    const int w = 50, h = 40;
    Image grey(std::size_t(w) * h);
    std::mt19937 rng(2);
    for (auto &v : grey)
        v = std::uint16_t(rng() % 65536);
    r.values = {{ERawGeometry::Rotate, 0.8f}, {ERawGeometry::ScrollV, 0.6f}};
    CExposureSeries series;
    // The grey mode gets a work buffer of three words per pixel, here 6000 for 50 x 40, filled
    // with 7 so that it does not start out as a usable picture.
    Image plane = grey, work(grey.size() * 3, 7);
    series.ApplyRawGeometry(r, w, h, plane.data(), work.data(), 1);
    Image rgb(grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i)
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = grey[i];
    // The RGB mode needs no work buffer, so null is passed here.
    series.ApplyRawGeometry(r, w, h, rgb.data(), nullptr, 3);
    for (std::size_t i = 0; i < grey.size(); ++i)
        ASSERT_EQ(plane[i], rgb[i * 3]) << i;
    // Agreement alone would also hold if neither mode did anything.
    EXPECT_NE(plane, grey);

    // The same as the operator run by name on the image.
    Image direct(grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i)
        direct[i * 3] = direct[i * 3 + 1] = direct[i * 3 + 2] = grey[i];
    // Rows 3 and 6 carry the rotation of 0.8 and the scroll of 0.6 from the record; the other
    // entries set here hold their neutral 0.5 or 0.
    MP_Params p{};
    for (int row = 0; row < 10; ++row)
        p.p[row][0] = 0.5f;
    p.p[3][0] = 0.8f;
    p.p[4][0] = 0.0f;
    p.p[6][1] = 0.6f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = 0.0f;
    for (int i = 1; i < 4; ++i)
        p.p[9][i] = 0.5f;
    ASSERT_EQ(MP_calcPixelRAWGeometry(w, h, direct.data(), direct.data(), 6, 6, &p), 0);
    EXPECT_EQ(direct, rgb);

    // Without a buffer nothing happens.
    series.ApplyRawGeometry(r, w, h, nullptr, work.data(), 3);
    // The grey mode cannot work without its buffer and must leave the plane as it was, unlike the
    // RGB call above, which runs with null.
    Image untouched = grey;
    series.ApplyRawGeometry(r, w, h, untouched.data(), nullptr, 1);
    EXPECT_EQ(untouched, grey);
}

} // namespace rawdeveloptest
} // namespace
