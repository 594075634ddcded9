#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_operatordescriptor.h"
#include "tests/common/ShippedOperators.h"
#include "engine/settings/MP_limits.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace dispatch_test {

// --- stand-in operators ----------------------------------------------------------------

struct Call {
    int count = 0;
    int width = 0, height = 0, srcBpp = 0, dstBpp = 0;
    unsigned short *src = nullptr, *dst = nullptr;
    MP_Params *params = nullptr;
};
Call g_call;
int g_result = 0;

int recordingOperator(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                      MP_Params *params)
{
    g_call.count++;
    g_call.width = width;
    g_call.height = height;
    g_call.src = src;
    g_call.dst = dst;
    g_call.srcBpp = srcBpp;
    g_call.dstBpp = dstBpp;
    g_call.params = params;
    return g_result;
}

// Shaped like a real operator family: one static shared state per family,
// set before the bands start, and the bands on job group 0. Two of these
// running at once would overwrite each other's state and mix their tasks.
struct InvertState {
    const unsigned short *src;
    unsigned short *dst;
    int width;
};
InvertState g_invertState;
std::atomic<int> g_inside{0};
std::atomic<int> g_maxInside{0};

void invertBand(TaskFuncParams job)
{
    const auto *state = static_cast<const InvertState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < state->width * 3; ++x) {
            const int i = y * state->width * 3 + x;
            state->dst[i] = static_cast<unsigned short>(65535 - state->src[i]);
        }
    }
}

int invertOperator(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    const int inside = ++g_inside;
    int seen = g_maxInside.load();
    while (inside > seen && !g_maxInside.compare_exchange_weak(seen, inside)) {
    }
    g_invertState = {src, dst, width};
    TaskFuncParams job{};
    job.shared = &g_invertState;
    constexpr int kBands = 8;
    for (int i = 1; i <= kBands; ++i) {
        job.ystart = job.yend;
        job.yend = i * height / kBands;
        runWorkerTask(invertBand, &job);
    }
    std::this_thread::yield();
    waitWorkerTasks();
    --g_inside;
    return 0;
}

// Runs another operator through the dispatcher, as composite operators do.
int nestingOperator(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                    MP_Params *params)
{
    return MP_calcKernelCPU("MP_calcPixelNegative", width, height, src, dst, srcBpp, dstBpp, params, 0, 0.0f,
                            1.0f);
}

void reportHalfBand(TaskFuncParams) { MP_reportOperatorProgress(0.5f); }

int reportingOperator(int, int, unsigned short *, unsigned short *, int, int, MP_Params *)
{
    MP_reportOperatorProgress(0.0f);
    TaskFuncParams job{};
    runWorkerTask(reportHalfBand, &job);
    waitWorkerTasks();
    MP_reportOperatorProgress(1.0f);
    return 0;
}

struct Report {
    int step;
    float value;
};
std::vector<Report> g_reports;
std::mutex g_reportsMutex;
void collectReport(int step, float value)
{
    const std::lock_guard<std::mutex> lock(g_reportsMutex);
    g_reports.push_back({step, value});
}

int g_lead = 0;
int g_leadWidth = 0;
int leadingOperator(int lead, int width, int, unsigned short *, unsigned short *, int, int, MP_Params *)
{
    g_lead = lead;
    g_leadWidth = width;
    return 3;
}

// --- fixture --------------------------------------------------------------------------------

std::vector<unsigned short> gradient(int width, int height, int seed)
{
    std::vector<unsigned short> image(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned short>((i * 257 + std::size_t(seed) * 4099) & 0xFFFF);
    return image;
}

class DispatchTest : public testing::Test
{
protected:
    // Stand-ins go into rows of operators that may or may not be built yet;
    // the rows get their operators back afterwards.
    static constexpr const char *kRows[] = {"MP_calcPixelSharpen", "MP_calcPixelNegative",
                                            "MP_calcPixelMaskRemove"};
    void SetUp() override
    {
        for (const char *row : kRows)
            m_saved.push_back(MP_getKernelOperator(row));
        g_call = Call();
        g_result = 0;
        MP_UI_SetStopFlag(0);
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            MP_setKernelOperator(kRows[i], m_saved[i]);
        MP_setProgressCallback(nullptr);
        MP_UI_FreeSharedBuffers();
    }
    std::vector<MP_OperatorFunc> m_saved;
};

// --- table ------------------------------------------------------------------------------------

TEST(DispatchTable, HasEveryNameOnceInItsPlace)
{
    // The shipped set first, in its order; any operator beyond it after the
    // set, in name order.
    ASSERT_GE(MP_getKernelCount(), shipped::kKernelCount);
    for (int i = 0; i < shipped::kKernelCount; ++i)
        EXPECT_STREQ(MP_getKernelName(i), shipped::kKernelNames[i]) << i;
    for (int i = shipped::kKernelCount + 1; i < MP_getKernelCount(); ++i)
        EXPECT_LT(std::strcmp(MP_getKernelName(i - 1), MP_getKernelName(i)), 0) << MP_getKernelName(i);
    const struct {
        int index;
        const char *name;
    } anchors[] = {{0, "MP_calcPixelCombinedPrePass"}, {18, "MP_calcPixelMaskRemove"},
                   {92, "MP_calcPixelGaussAura"},      {108, "MP_calcPixelSharpen"},
                   {295, "MP_calcPixelHDRaverage"},    {320, "MP_calcPixelHDRlinBlurHorVer"}};
    for (const auto &a : anchors) {
        EXPECT_STREQ(MP_getKernelName(a.index), a.name);
        EXPECT_EQ(MP_getKernelIndex(a.name), a.index);
    }
    std::set<std::string> names;
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const std::string name = MP_getKernelName(i);
        EXPECT_EQ(name.rfind("MP_calcPixel", 0), 0u) << name;
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    }
    // Exact matching gives every name exactly one row only if no name begins
    // with another.
    for (const std::string &a : names) {
        for (const std::string &b : names)
            EXPECT_FALSE(a != b && b.rfind(a, 0) == 0) << a << " begins " << b;
    }
    EXPECT_EQ(MP_getKernelName(-1), nullptr);
    EXPECT_EQ(MP_getKernelName(MP_getKernelCount()), nullptr);
    EXPECT_EQ(MP_getKernelIndex("MP_calcPixelNoSuchThing"), -1);
    EXPECT_EQ(MP_getKernelIndex(nullptr), -1);
    EXPECT_EQ(MP_isKernelBuilt("MP_calcPixelMaskRemove"), 1);
}

// Every row runs the function of the one descriptor with its name, and every
// descriptor belongs to a row: a name given to two descriptors shows here, a
// misspelt one or an operator file the build does not list in the shipped
// set's order above.
TEST(DispatchTable, EveryNameHasOneDescriptorWhoseFunctionTheRowRuns)
{
    std::map<std::string, int> described;
    MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
        ++described[d.name];
        EXPECT_NE(d.run, nullptr) << d.name;
        EXPECT_GE(MP_getKernelIndex(d.name), 0) << d.name << " has a descriptor but no row";
    });
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const char *name = MP_getKernelName(i);
        EXPECT_EQ(described[name], 1) << name;
        const MP_OperatorDescriptor *d = MP_findOperatorDescriptor(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(MP_getKernelOperator(name), d->run) << name;
    }
    EXPECT_EQ(MP_findOperatorDescriptor("MP_calcPixelSharpe"), nullptr);
    EXPECT_EQ(MP_findOperatorDescriptor(nullptr), nullptr);
}

// Lists the rows whose operator is not built yet (tools/list_missing_operators.sh
// sets the variable); the counts must add up either way.
TEST(DispatchTable, ListsMissingOperators)
{
    const bool print = qEnvironmentVariableIsSet("VERDANE_LIST_MISSING_KERNELS");
    int built = 0, missing = 0;
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const char *name = MP_getKernelName(i);
        if (MP_isKernelBuilt(name)) {
            ++built;
        } else {
            ++missing;
            if (print)
                std::printf("missing kernel: %s\n", name);
        }
    }
    if (print)
        std::printf("kernels built: %d of %d, missing: %d\n", built, MP_getKernelCount(), missing);
    EXPECT_EQ(built + missing, MP_getKernelCount());
    EXPECT_GE(built, 1); // the mask remover belongs to the dispatcher itself
}

// Every operator that is built runs on a small image with its kernel name.
TEST(DispatchTable, EveryBuiltOperatorRunsOnASmallImage)
{
    // Operators read the engine's settings and tables: start the engine as the program does.
    const int verbose = MP_UI_GetVerbose();
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_InitEngine("", 4, 1920, 1080), 0);
    testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(verbose);
    constexpr int kW = 24, kH = 16;
    const std::vector<unsigned short> image = gradient(kW, kH, 1);
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = 1;
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->width = kW;
    params->height = kH;
    // The colour scheme reads its reference picture from slot 950, which the
    // texture loader fills in the program (16-bit RGB, six bytes a texel).
    ASSERT_EQ(MP_UI_AllocTextureSlot(950, 4, 4, 6, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(950), 0x5A, 4 * 4 * 6);
    // The bokeh operators read their aperture from a texture slot, which the
    // texture loader fills in the program: one plain 64 x 64 picture each.
    for (int slot : {68, 660}) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 64, 64, 6, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 0xff, 64 * 64 * 6);
    }
    // The glass pane reads its structure from slot 2 (16-bit RGB).
    ASSERT_EQ(MP_UI_AllocTextureSlot(2, 8, 8, 6, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(2), 0x3C, 8 * 8 * 6);
    // The artistic overlays read their pictures from slots the texture loader
    // fills: cubes (3), bubble sprites (40..45) and themes (540), 16-bit RGB;
    // flags (360) and motifs (420, 480), 8-bit RGB.
    const int artisticSlots[][4] = {{3, 64, 64, 6},    {40, 16, 16, 6},   {41, 16, 16, 6}, {42, 16, 16, 6},
                                    {43, 16, 16, 6},   {44, 16, 16, 6},   {45, 16, 16, 6}, {540, 12, 12, 6},
                                    {360, 8, 6, 3},    {420, 8, 6, 3},    {480, 8, 8, 3}};
    for (const auto &t : artisticSlots) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(t[0], t[1], t[2], t[3], 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(t[0]), 0x9C, std::size_t(t[1]) * t[2] * t[3]);
    }
    // The structure overlays read their textures from slots the texture
    // loader fills: 16-bit tone, dust (a 512 x 512 sheet) and light, 8-bit
    // for the others.
    for (int slot : {140, 61, 110}) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 512, 512, 6, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 0x6A, 512 * 512 * 6);
    }
    for (int slot : {240, 280, 4, 46, 11, 200, 18, 25, 400, 33}) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 16, 16, 3, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 0x6A, 16 * 16 * 3);
    }
    // The moon reads its surface from slot 1 and the chalk drawing its chalk
    // from slot 510 (8-bit RGB each).
    for (int slot : {1, 510}) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 16, 16, 3, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 0x80, 16 * 16 * 3);
    }
    // The brush strokes read 16-bit brushes (440, 770), the light layers
    // 8-bit light shapes (glow 600, spot 740, firework 720, border 630,
    // fault exposure 680).
    const int lightSlots[][2] = {{440, 6}, {770, 6}, {600, 3}, {740, 3}, {720, 3}, {630, 3}, {680, 3}};
    for (const auto &t : lightSlots) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(t[0], 16, 16, t[1], 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(t[0]), 0xA7, std::size_t(16) * 16 * t[1]);
    }
    // Film frame (300), projection (340), light window (790), laser (930) and
    // the micro-structure's first group (1000..1006, filled by no loader):
    // 8-bit RGB.
    const int filmLightSlots[] = {300, 340, 790, 930, 1000, 1001, 1002, 1003, 1004, 1005, 1006};
    for (int slot : filmLightSlots) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 16, 16, 3, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 0x74, 16 * 16 * 3);
    }
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const char *name = MP_getKernelName(i);
        if (!MP_isKernelBuilt(name))
            continue;
        std::vector<unsigned short> src = image;
        std::vector<unsigned short> dst(src.size(), 0);
        // Weight-map operators write 2 bytes a pixel; mask operators need the shared buffers.
        const bool weightMap = std::strncmp(name, "MP_calcPixelHDR", 15) == 0
            || std::strncmp(name, "MP_calcPixelFastHDR", 19) == 0;
        ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
        EXPECT_EQ(MP_calcKernelCPU(name, kW, kH, src.data(), dst.data(), 6, weightMap ? 2 : 6, params.get(), 0,
                                   0.0f, 1.0f),
                  0)
            << name;
    }
    MP_UI_FreeSharedBuffers();
    MP_UI_FreeTextureSlot(950);
    MP_UI_FreeTextureSlot(68);
    MP_UI_FreeTextureSlot(660);
    MP_UI_FreeTextureSlot(2);
    for (const auto &t : artisticSlots)
        MP_UI_FreeTextureSlot(t[0]);
    for (const auto &t : lightSlots)
        MP_UI_FreeTextureSlot(t[0]);
    for (int slot : filmLightSlots)
        MP_UI_FreeTextureSlot(slot);
}

// --- calls --------------------------------------------------------------------------------------

TEST_F(DispatchTest, RunsTheNamedOperatorWithTheCallersArgumentsAndReturnsItsResult)
{
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelSharpen", recordingOperator), 0);
    ASSERT_EQ(MP_isKernelBuilt("MP_calcPixelSharpen"), 1);
    unsigned short src[6] = {}, dst[6] = {};
    MP_Params params;
    for (int result : {0, -1, -2}) {
        g_result = result;
        g_call = Call();
        EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 2, 1, src, dst, 6, 2, &params, 5, 0.25f, 0.5f), result);
        EXPECT_EQ(g_call.count, 1);
        EXPECT_EQ(g_call.width, 2);
        EXPECT_EQ(g_call.height, 1);
        EXPECT_EQ(g_call.src, src);
        EXPECT_EQ(g_call.dst, dst);
        EXPECT_EQ(g_call.srcBpp, 6);
        EXPECT_EQ(g_call.dstBpp, 2);
        EXPECT_EQ(g_call.params, &params);
    }
    int step = 0;
    float offset = 0, scale = 0;
    MP_getProgressContext(&step, &offset, &scale);
    EXPECT_EQ(step, 5);
    EXPECT_EQ(offset, 0.25f);
    EXPECT_EQ(scale, 0.5f);
}

TEST_F(DispatchTest, MissingBufferReturnsMinus2WithoutRunningAnything)
{
    MP_setKernelOperator("MP_calcPixelSharpen", recordingOperator);
    unsigned short image[6] = {};
    MP_Params params;
    for (auto [src, dst] : {std::pair{(unsigned short *)nullptr, image}, std::pair{image, (unsigned short *)nullptr},
                            std::pair{(unsigned short *)nullptr, (unsigned short *)nullptr}}) {
        EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 1, 1, src, dst, 6, 6, &params, 0, 0.0f, 1.0f), -2);
    }
    EXPECT_EQ(g_call.count, 0);
}

TEST_F(DispatchTest, NameThatIsNotExactlyAKernelRunsNothingAndFails)
{
    MP_setKernelOperator("MP_calcPixelSharpen", recordingOperator);
    MP_setKernelOperator("MP_calcPixelNegative", recordingOperator);
    const char *names[] = {"MP_calcPixelNoSuchThing", "MP_calcPixelSharpenX", "MP_calcPixelSharp",
                           "MP_calcPixel",            "mp_calcpixelsharpen",  "",
                           nullptr};
    for (const char *name : names) {
        unsigned short src[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {9, 9, 9, 9, 9, 9};
        MP_Params params;
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_calcKernelCPU(name, 1, 1, src, dst, 6, 6, &params, 0, 0.0f, 1.0f), -2)
            << (name ? name : "(null)");
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("MP_calcKernelCPU() -> unknown kernel -> "), std::string::npos) << out;
        for (unsigned short v : dst)
            EXPECT_EQ(v, 9);
    }
    EXPECT_EQ(g_call.count, 0);
}

TEST_F(DispatchTest, KernelWhoseOperatorIsNotBuiltFails)
{
    MP_setKernelOperator("MP_calcPixelSharpen", nullptr);
    EXPECT_EQ(MP_isKernelBuilt("MP_calcPixelSharpen"), 0);
    unsigned short src[6] = {}, dst[6] = {};
    MP_Params params;
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 1, 1, src, dst, 6, 6, &params, 0, 0.0f, 1.0f), -2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MP_calcPixelSharpen"), std::string::npos) << out;
    EXPECT_EQ(MP_setKernelOperator("MP_calcPixelNoSuchThing", recordingOperator), -2);
}

TEST_F(DispatchTest, MaskRemoveFreesTheSharedBuffersAndLeavesTheImagesAlone)
{
    ASSERT_EQ(MP_UI_AllocSharedBuffers(4, 3), 0);
    std::vector<unsigned short> src = gradient(4, 3, 2), dst(4 * 3 * 3, 77);
    const std::vector<unsigned short> srcBefore = src;
    MP_Params params;
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMaskRemove", 4, 3, src.data(), dst.data(), 6, 6, &params, 0, 0.0f, 1.0f),
              0);
    EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetSharedBufferHeight(), 0);
    EXPECT_EQ(MP_UI_GetSharedImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetSharedMaskBuffer(), nullptr);
    EXPECT_EQ(src, srcBefore);
    EXPECT_EQ(dst, std::vector<unsigned short>(4 * 3 * 3, 77));
    // Nothing to free is fine too.
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMaskRemove", 4, 3, src.data(), dst.data(), 6, 6, &params, 0, 0.0f, 1.0f),
              0);
}

TEST(DispatchShapes, LeadingIntegerReachesTheOperator)
{
    unsigned short src[6] = {}, dst[6] = {};
    MP_Params params;
    const MP_OperatorFunc aura = MP_withLeadingInt<leadingOperator, 4>;
    EXPECT_EQ(aura(33, 1, src, dst, 6, 6, &params), 3);
    EXPECT_EQ(g_lead, 4);
    EXPECT_EQ(g_leadWidth, 33);
}

// --- progress ----------------------------------------------------------------------------------

TEST_F(DispatchTest, OperatorProgressIsScaledIntoTheCallersStep)
{
    MP_setKernelOperator("MP_calcPixelSharpen", reportingOperator);
    unsigned short src[6] = {}, dst[6] = {};
    MP_Params params;
    g_reports.clear();
    // Without a callback the reports go nowhere.
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 1, 1, src, dst, 6, 6, &params, 3, 0.2f, 0.5f), 0);
    EXPECT_TRUE(g_reports.empty());

    MP_setProgressCallback(collectReport);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 1, 1, src, dst, 6, 6, &params, 7, 0.2f, 0.5f), 0);
    ASSERT_EQ(g_reports.size(), 3u);
    const float expected[] = {0.2f, 0.2f + 0.5f * 0.5f, 0.2f + 1.0f * 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_reports[i].step, 7);
        EXPECT_FLOAT_EQ(g_reports[i].value, expected[i]) << "report " << i;
    }
}

// --- engine lock ----------------------------------------------------------------------------------

TEST_F(DispatchTest, OperatorMayRunAnotherThroughTheDispatcher)
{
    MP_setKernelOperator("MP_calcPixelSharpen", nestingOperator);
    MP_setKernelOperator("MP_calcPixelNegative", invertOperator);
    std::vector<unsigned short> src = gradient(8, 16, 3), dst(src.size());
    MP_Params params;
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSharpen", 8, 16, src.data(), dst.data(), 6, 6, &params, 0, 0.0f, 1.0f),
              0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], 65535 - src[i]) << i;
}

TEST_F(DispatchTest, CallsFromSeveralThreadsRunOneAtATimeWithCorrectResults)
{
    MP_setKernelOperator("MP_calcPixelNegative", invertOperator);
    g_maxInside = 0;
    constexpr int kW = 37, kH = 64, kRounds = 200;
    auto caller = [](int seed, std::atomic<int> *wrong) {
        const std::vector<unsigned short> src = gradient(kW, kH, seed);
        std::vector<unsigned short> dst(src.size());
        MP_Params params;
        for (int round = 0; round < kRounds; ++round) {
            std::fill(dst.begin(), dst.end(), 0);
            if (MP_calcKernelCPU("MP_calcPixelNegative", kW, kH, const_cast<unsigned short *>(src.data()), dst.data(),
                                 6, 6, &params, 0, 0.0f, 1.0f)
                != 0) {
                ++*wrong;
                continue;
            }
            for (std::size_t i = 0; i < src.size(); ++i) {
                if (dst[i] != 65535 - src[i]) {
                    ++*wrong;
                    break;
                }
            }
        }
    };
    std::atomic<int> wrong{0};
    std::thread a(caller, 1, &wrong);
    std::thread b(caller, 2, &wrong);
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(g_maxInside.load(), 1);

    // Callers that are themselves pool threads, more of them than the pool
    // has threads: the blocked ones must not starve the running operator's bands.
    const int callers = QThreadPool::globalInstance()->maxThreadCount() + 2;
    std::vector<QFuture<void>> running;
    for (int i = 0; i < callers; ++i)
        running.push_back(QtConcurrent::run(QThreadPool::globalInstance(), [&wrong, i] {
            const std::vector<unsigned short> src = gradient(kW, kH, 10 + i);
            std::vector<unsigned short> dst(src.size());
            MP_Params params;
            const int rc = MP_calcKernelCPU("MP_calcPixelNegative", kW, kH, const_cast<unsigned short *>(src.data()),
                                            dst.data(), 6, 6, &params, 0, 0.0f, 1.0f);
            for (std::size_t k = 0; k < src.size(); ++k) {
                if (rc != 0 || dst[k] != 65535 - src[k]) {
                    ++wrong;
                    break;
                }
            }
        }));
    for (QFuture<void> &f : running)
        f.waitForFinished();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(g_maxInside.load(), 1);
}

} // namespace dispatch_test
