/*
 * Tests build a chain from makeOperator and sliderRow entries, plug stub objects into the
 * PostProcessingLinks setters and then compare what the chain left in those stubs. The links hold
 * plain pointers to objects that the test owns, so ChainFixture clears them after each test.
 * Recorder keeps its data in static members because its run function is passed on without an
 * object, which is why SetUp has to empty it. Images are interleaved 16-bit RGB: gradient makes
 * them, fillPreview loads them into the preview arrays and previewContent copies them out for
 * comparison.
 */
#pragma once
// Shared pieces of the post-processing tests: a kernel runner that records
// every engine step (and can act as the operator), stand-ins for the dock,
// the LUT state, the host, the selective painter and the stencil painter,
// and a fixture that puts the engine and every link back afterwards.
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"

#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/composites/MP_stencil.h"

#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace pptest {

// One engine step as it looked when the runner was called. The panorama and force modes are global
// engine settings and not arguments, so they are sampled at that moment; a later step may change
// them.
struct Call {
    std::string kernel;
    bool upload;
    bool download;
    int step;
    float base;
    float range;
    int panorama;
    int forceMode;
    // Held by value, since the caller can reuse or change its block after the step.
    MP_Params params; // as the runner received it
    bool sourceIsDestination;
};

// The recording runner; `act` may play the operator on the image.
struct Recorder {
    // Shared by every test in the program; entries pile up until SetUp clears them.
    static inline std::vector<Call> calls;
    // Receives kernel name, width, height, source, destination and parameters. While it is empty
    // the runner records and leaves the image alone.
    static inline std::function<void(const char *, int, int, unsigned short *, unsigned short *, MP_Params *)> act;

    static int run(OpenCLManager *, const char *name, int width, unsigned int height, unsigned short *source,
                   unsigned short *destination, unsigned int, unsigned int, MP_Params *params, int step, float base,
                   float range, bool upload, bool download)
    {
        // Plain aggregate initialisation: the values must stand in the order in which Call
        // declares its fields. Equal source and destination pointers mark a step that works in
        // place.
        Call call{name, upload, download, step, base, range, MP_UI_GetPanoramaMode(), MP_UI_GetCalcForceMode(),
                  *params, source == destination};
        // Stored before act runs, so the entry shows the parameters as they came in, even if act
        // changes them.
        calls.push_back(call);
        if (act)
            act(name, width, int(height), source, destination, params);
        return 0;
    }
    // Reduces the record to kernel names in call order, repeats included, so a test can compare a
    // whole run with one expected list.
    static std::vector<std::string> kernels()
    {
        std::vector<std::string> out;
        for (const Call &c : calls)
            out.push_back(c.kernel);
        return out;
    }
};

inline SParameterRow sliderRow(float value)
{
    SParameterRow row;
    row.eType = SParameterRow::eSlider;
    row.pfValues[0] = value;
    return row;
}

// Adds one slider row per value, in the given order, and no geometry row. A test that needs one
// has to append it.
inline SPostProcessingOperator makeOperator(const QString &kernel, std::initializer_list<float> sliders = {},
                                            bool active = true)
{
    SPostProcessingOperator op;
    op.m_strKernel = kernel;
    // Has to match the kernel name; a test that changes m_strKernel afterwards must renew the hash
    // too.
    op.m_uiKernelHash = qHash(kernel);
    // Cuts the 12 characters of "MP_calcPixel", so "MP_calcPixelSharpen" becomes "Sharpen". A name
    // of 12 characters or fewer ends up empty.
    op.m_strName = kernel.mid(12);
    op.m_bActive = active;
    for (float v : sliders)
        op.m_Rows.append(sliderRow(v));
    return op;
}

class StubDock : public PostProcessingLinks::IDock
{
public:
    QSet<QString> known; // lower case; empty: every kernel is known
    int filmType = 0;
    float intensity = 0.0f;
    float graining = 0.0f;
    float row[25] = {};
    bool IsKnownKernel(const QString &kernel) const override
    {
        // Only the queried name is lowered, so an entry with a capital letter in the set would
        // never match.
        return known.isEmpty() || known.contains(kernel.toLower());
    }
    void GetFilmTypeSelection(int *type, float *i, float *g) const override
    {
        *type = filmType;
        *i = intensity;
        *g = graining;
    }
    bool GetFilmTypeRow(int type, float out[25]) const override
    {
        // Type 0, the default selection, has no row. On failure the caller's array is left
        // untouched.
        if (type < 1 || type > 511)
            return false;
        // The size is taken from the member: out is a pointer inside this function, so sizeof(out)
        // would be the size of a pointer and not of 25 floats.
        std::memcpy(out, row, sizeof(row));
        return true;
    }
    // A neutral row: every column at its no-effect value.
    void neutralRow()
    {
        // Clearing first brings columns that are not named below to 0, whatever a test wrote into
        // them before.
        std::memset(row, 0, sizeof(row));
        row[1] = row[2] = row[4] = 0.5f;
        row[5] = 0.36f;
        for (int i = 8; i < 16; ++i)
            row[i] = 0.5f;
        row[24] = 1.0f;
    }
};

class StubLUT : public PostProcessingLinks::ILUTState
{
public:
    bool active = true;
    // The tables start out empty although the size says 2, so both data getters return null until
    // invertingTable or the test fills them.
    int size = 2;
    std::vector<float> data;
    std::vector<float> calc;
    int layer = 0;
    float intensity = 1.0f;
    // A table of side n that inverts every channel.
    void invertingTable(int n)
    {
        // n has to be at least 2, because each channel is divided by n - 1.
        size = n;
        data.assign(std::size_t(n) * n * n * 3, 0.0f);
        // Takes its length from data, so it has to follow the assignment above.
        calc.assign(data.size(), 0.0f);
        for (int b = 0; b < n; ++b)
            for (int g = 0; g < n; ++g)
                for (int r = 0; r < n; ++r) {
                    // Red runs fastest, then green, then blue. With n = 2, the entry r = 1, g = 0,
                    // b = 1 starts at 3 * (1 + 0 + 4) = 15 and holds 0, 1, 0.
                    const std::size_t i = 3 * (std::size_t(r) + std::size_t(n) * g + std::size_t(n) * n * b);
                    data[i] = 1.0f - float(r) / float(n - 1);
                    data[i + 1] = 1.0f - float(g) / float(n - 1);
                    data[i + 2] = 1.0f - float(b) / float(n - 1);
                }
    }
    bool IsLUTActive() const override { return active; }
    int GetLUTSize() const override { return size; }
    const float *GetLUTData() const override { return data.empty() ? nullptr : data.data(); }
    float *GetLUTCalcData() override { return calc.empty() ? nullptr : calc.data(); }
    float GetLUTIntensity() const override { return intensity; }
    // The adjustments from here to the sky protection are constants. Through this stub a test can
    // vary only the active flag, the size, the tables, the intensity and the layer method.
    float GetLUTBrightness() const override { return 0.5f; }
    float GetLUTContrast() const override { return 0.5f; }
    float GetLUTSaturation() const override { return 0.5f; }
    float GetLUTBalanceShadows() const override { return 0.5f; }
    float GetLUTBalanceLights() const override { return 0.5f; }
    float GetLUTBalanceRed() const override { return 0.5f; }
    float GetLUTBalanceGreen() const override { return 0.5f; }
    float GetLUTBalanceBlue() const override { return 0.5f; }
    float GetLUTProtectLights() const override { return 0.0f; }
    float GetLUTProtectShadows() const override { return 0.0f; }
    float GetLUTProtectSaturation() const override { return 0.0f; }
    float GetLUTProtectSkin() const override { return 0.0f; }
    float GetLUTProtectSky() const override { return 0.0f; }
    int GetLUTLayerMethod() const override { return layer; }
};

class StubHost : public PostProcessingLinks::IHost
{
public:
    // Not owned: the test has to keep the image alive while the host is linked. The start values
    // describe a host without a result.
    const std::uint16_t *result = nullptr;
    int resultWidth = 0, resultHeight = 0;
    int fitCalls = 0, changedCalls = 0;
    // These add up to exactly 1 and are exact in binary, so results can be compared without
    // rounding noise.
    float weights[3] = {0.25f, 0.125f, 0.625f}; // the options window's luminance weights
    std::vector<std::pair<QString, int>> statistics;
    QThread *changedThread = nullptr;
    const std::uint16_t *GetResultImage(int *w, int *h) const override
    {
        *w = resultWidth;
        *h = resultHeight;
        return result;
    }
    void FitPreviewOnce() override { ++fitCalls; }
    void MarkProjectChanged() override
    {
        ++changedCalls;
        // Lets a test check on which thread the change was reported.
        changedThread = QThread::currentThread();
    }
    bool GetLuminanceWeights(float out[3]) const override
    {
        std::copy(weights, weights + 3, out);
        return true;
    }
    void AddStatisticValue(const QString &name, int amount) override { statistics.emplace_back(name, amount); }
};

class StubPainter : public PostProcessingLinks::ISelectivePainter
{
public:
    int calls = 0;
    int result = 0; // what the painter reports
    const std::uint16_t *unprocessed = nullptr;
    int CalcEffects(std::uint16_t *image, int w, int h, const std::uint16_t *u) override
    {
        ++calls;
        unprocessed = u;
        // Overwrites the first channel of the first pixel, so the image must hold at least one
        // value. The size is not looked at.
        image[0] = 12345; // a mark the test can see
        (void)w;
        (void)h;
        return result;
    }
};

class StubStencils : public PostProcessingLinks::IStencilSource
{
public:
    SStencilList list{};
    // Hands out the address of the member, so edits a test makes to list are visible without
    // linking the stub again.
    const SStencilList *GetStencilList() const override { return &list; }
};

// Engine in processor mode with settings at their start values, quiet, and
// every link of the chain taken out again after each test.
class ChainFixture : public ::testing::Test
{
protected:
    // Runs once per suite; the cheaper per-test reset below uses the same three numbers.
    static void SetUpTestSuite() { MP_UI_InitEngine("", 2, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(2, 1920, 1080);
        // Verbosity and processor mode are set after the reset, so they hold whatever start values
        // the reset puts in.
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        Recorder::calls.clear();
        Recorder::act = nullptr;
    }
    void TearDown() override
    {
        // Stubs declared in a test body are already destroyed when TearDown runs. The links are
        // therefore cleared before the buffers are freed and the engine is reset.
        PostProcessingLinks::setDock(nullptr);
        PostProcessingLinks::setLUTState(nullptr);
        PostProcessingLinks::setHost(nullptr);
        PostProcessingLinks::setSelectivePainter(nullptr);
        PostProcessingLinks::setStencilSource(nullptr);
        PostProcessingLinks::setMaskBlendFunction(nullptr);
        PostProcessingLinks::setDepthMapAccessor(nullptr);
        PostProcessingLinks::setKernelRunner(nullptr);
        PostProcessingLinks::setPreviewImaging(nullptr);
        // A stored lambda may refer to locals of the finished test, so it must not outlive this
        // point.
        Recorder::act = nullptr;
        MP_UI_FreeSharedBuffers();
        freePreviewBuffers();
        MP_resetSettings(2, 1920, 1080);
        MP_UI_SetVerbose(0);
    }

    // Recording is opt-in: SetUp empties the recorder but does not link it.
    void record() { PostProcessingLinks::setKernelRunner(&Recorder::run); }

    // A gradient image: red across, green down, blue a mix.
    static std::vector<std::uint16_t> gradient(int w, int h)
    {
        std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                // For a width of 5, x = 2 gives 2 * 65535 / 4 = 32767. The lower bound of 1 avoids
                // a division by zero for a single column, which then becomes 0. The product is an
                // int, so x, y and x + y must stay at or below 32768.
                img[i] = std::uint16_t(x * 65535 / std::max(w - 1, 1));
                img[i + 1] = std::uint16_t(y * 65535 / std::max(h - 1, 1));
                img[i + 2] = std::uint16_t((x + y) * 65535 / std::max(w + h - 2, 1));
            }
        return img;
    }

    // Fills the first (or second) preview array with a gradient and returns a copy of it.
    static std::vector<std::uint16_t> fillPreview(int w, int h, bool second = false)
    {
        const std::vector<std::uint16_t> img = gradient(w, h);
        // Source and target size are the same, so the pixels are loaded without a change of size.
        scalePreviewBuffer(img.data(), QSize(w, h), QSize(w, h), second);
        return img;
    }
    static std::vector<std::uint16_t> previewContent(bool second = false)
    {
        const QSize s = getPreviewBufferSize(second);
        const std::uint16_t *p = getPreviewBuffer(second);
        // Returns a copy, so a test can keep it and compare it with the array after a later step.
        return std::vector<std::uint16_t>(p, p + std::size_t(s.width()) * s.height() * 3);
    }
};

} // namespace pptest
