#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_tables.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (GCC ships no header for them).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the process holds from malloc right now (the sanitizer's own
// allocator counts them in a sanitizer build).
std::size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace

TEST(EngineInit, ClampsThreadsAndSetsStartValues)
{
    EXPECT_EQ(MP_UI_InitEngine("/textures", 0, 2560, 1440), 0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    EXPECT_STREQ(MP_getTexturePath(), "/textures");
    EXPECT_EQ(MP_UI_GetScreenWidth(), 2560);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetVideoExportMode(), 0);
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(0), -1);

    MP_UI_SetGamma(1.0f);
    EXPECT_EQ(MP_UI_InitEngine(nullptr, 200, 800, 600), 0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 64);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f); // a second init sets every start value again
    EXPECT_STREQ(MP_getTexturePath(), "");
    MP_UI_ExitEngine();
}

TEST(EngineInit, BuildsTheSharedTables)
{
    ASSERT_EQ(MP_UI_InitEngine("", 4, 1920, 1080), 0);
    const float *e = MP_getExpTable();
    const float *s = MP_getSqrtTable();
    const float *q = MP_getSqrt4Table();
    const float *l = MP_getLog2Table();
    EXPECT_EQ(e[0], 1.0f);
    EXPECT_EQ(e[65535], float(std::exp(-1.0)));
    EXPECT_EQ(s[16384], float(std::sqrt(16384.0 / 65535.0)));
    EXPECT_EQ(q[65535], 1.0f);
    EXPECT_EQ(q[4096], float(std::sqrt(std::sqrt(4096.0 / 65535.0))));
    EXPECT_EQ(l[0], 0.001f); // log2(1) would be 0
    EXPECT_FLOAT_EQ(l[65535], 1.0f);
    for (int j = 2; j < 65536; ++j)
        ASSERT_GE(l[j], l[j - 1]) << j;

    const short *c = MP_getClampTable();
    EXPECT_EQ(c[0], -32767);          // -65536
    EXPECT_EQ(c[65536 - 40000], -32767);
    EXPECT_EQ(c[65536 - 5], -5);
    EXPECT_EQ(c[65536 + 32767], 32767);
    EXPECT_EQ(c[131071], 32767);      // 65535

    const int *zoom = MP_getZoomTable();
    EXPECT_EQ(zoom[0], 0);
    EXPECT_EQ(zoom[255], 16384);
    MP_UI_ExitEngine();
}

TEST(EngineInit, ExitReleasesBuffersButKeepsTheScratchBufferDuringVideoExport)
{
    ASSERT_EQ(MP_UI_InitEngine("", 2, 1920, 1080), 0);
    ASSERT_EQ(MP_UI_AllocSharedBuffers(8, 4), 0);
    ASSERT_EQ(MP_UI_AllocTextureSlot(3, 4, 4, 3, 0), 0);
    void *scratch = MP_getScratchBuffer(1024);
    ASSERT_NE(scratch, nullptr);

    MP_UI_SetVideoExportMode(1);
    MP_UI_ExitEngine();
    EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetSharedImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(3), nullptr);
    EXPECT_EQ(MP_getScratchBuffer(512), scratch);

    MP_UI_SetVideoExportMode(0);
    MP_UI_ExitEngine();
    EXPECT_NE(MP_getScratchBuffer(2048), nullptr); // freed before: a fresh buffer
    MP_ClearBuffer();
}

TEST(EngineInit, ASecondStartWithoutAnExitFreesTheTexturesOfTheFirst)
{
    ASSERT_EQ(MP_UI_InitEngine("", 2, 1920, 1080), 0);
    const std::size_t started = heapBytesInUse();
    constexpr int kSide = 1024; // 3 MiB a texture, 12 MiB in all
    for (int slot : {10, 11, 500, 1279})
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, kSide, kSide, 3, 0), 0) << slot;
    // The engine may free a few small blocks of its own meanwhile: the four
    // textures show as more than three of them.
    const std::size_t held = heapBytesInUse();
    ASSERT_GT(held, started + std::size_t(3) * kSide * kSide * 3);

    ASSERT_EQ(MP_UI_InitEngine("", 2, 1920, 1080), 0);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(500), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(1279), -1);
    // Within one texture of where the first start left the heap.
    EXPECT_LT(heapBytesInUse(), started + std::size_t(kSide) * kSide * 3)
        << "held " << held - started << " bytes more after the textures";
    MP_UI_ExitEngine();
}
