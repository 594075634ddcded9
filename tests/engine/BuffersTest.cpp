/*
 * Tests the engine's process-wide memory: the shared image and mask buffers, the growing scratch
 * buffer, the allocation helpers with their refusal hook, the table of texture slots and the probe
 * for free memory. This state outlives a single test, so the fixture empties it before and after
 * each one. The scratch buffer depends on two other parts: video export mode keeps it from being
 * cleared, and its allocations pass through the refusal hook. Blocks obtained directly from the
 * helpers belong to the test and go back with std::free, while the shared, scratch and slot
 * buffers are released through the engine's own calls.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace buffers_test {

// Leaves the process-wide buffers as a fresh engine has them.
class BuffersTest : public testing::Test
{
protected:
    void SetUp() override { reset(); }
    // Runs even when an ASSERT ends a test early, so the next suite does not inherit video export
    // mode or buffers. The refusal hook is not reset here; a test that sets it must remove it.
    void TearDown() override { reset(); }
    static void reset()
    {
        // Has to come first: while video export mode is on, MP_ClearBuffer keeps the scratch
        // buffer.
        MP_UI_SetVideoExportMode(0);
        MP_UI_FreeSharedBuffers();
        MP_ClearBuffer();
        MP_UI_FreeTextureSlots();
        MP_UI_InitTextureSlots();
    }
};

TEST_F(BuffersTest, SharedBuffersAreKeptUntilFreedThenReallocatedWithAFullMask)
{
    ASSERT_EQ(MP_UI_AllocSharedBuffers(200, 100), 0);
    unsigned short *image = MP_UI_GetSharedImageBuffer();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(MP_UI_GetSharedWorkMaskBuffer(), nullptr);
    // A mark that differs from the fill value 65535, so a refill by the second request would be
    // seen.
    MP_UI_GetSharedMaskBuffer()[0] = 7;

    // A smaller request succeeds without any change, and the recorded size stays 200 x 100.
    // Callers must therefore read the size from the getters and not assume the one they asked for.
    EXPECT_EQ(MP_UI_AllocSharedBuffers(100, 50), 0);
    EXPECT_EQ(MP_UI_GetSharedImageBuffer(), image);
    EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 200);
    EXPECT_EQ(MP_UI_GetSharedBufferHeight(), 100);
    EXPECT_EQ(MP_UI_GetSharedMaskBuffer()[0], 7); // kept, not refilled

    MP_UI_FreeSharedBuffers();
    EXPECT_EQ(MP_UI_GetSharedImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetSharedMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetSharedWorkMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetSharedBufferHeight(), 0);

    // After the release the same small request takes effect, which shows that the earlier one was
    // answered from the existing buffers.
    ASSERT_EQ(MP_UI_AllocSharedBuffers(100, 50), 0);
    EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 100);
    EXPECT_EQ(MP_UI_GetSharedBufferHeight(), 50);
    const unsigned short *mask = MP_UI_GetSharedMaskBuffer();
    for (int i = 0; i < 100 * 50; ++i)
        ASSERT_EQ(mask[i], 65535) << "mask pixel " << i;
    // The last pixel of each buffer is writable: the buffers have their full size.
    MP_UI_GetSharedImageBuffer()[100 * 50 * 3 - 1] = 1;
    // The work mask has one sample per pixel, the image three, hence the different last indices.
    MP_UI_GetSharedWorkMaskBuffer()[100 * 50 - 1] = 1;
}

TEST_F(BuffersTest, SharedBuffersRefuseInvalidSizes)
{
    // The fixture starts without buffers, so null pointers after each call show that a refused
    // size leaves nothing half allocated.
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-5, 10}, std::pair{10, -1}}) {
        EXPECT_EQ(MP_UI_AllocSharedBuffers(w, h), -7) << w << " x " << h;
        EXPECT_EQ(MP_UI_GetSharedImageBuffer(), nullptr);
        EXPECT_EQ(MP_UI_GetSharedMaskBuffer(), nullptr);
        EXPECT_EQ(MP_UI_GetSharedBufferWidth(), 0);
    }
}

TEST_F(BuffersTest, ScratchBufferOnlyGrowsAndKeepsItsContent)
{
    auto *first = static_cast<unsigned char *>(MP_getScratchBuffer(1000));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5A, 1000);
    // Requests up to the capacity return the same block, so everyone who asks shares one memory
    // area and may overwrite what another left there.
    EXPECT_EQ(MP_getScratchBuffer(500), first);
    EXPECT_EQ(MP_getScratchBuffer(1000), first);
    EXPECT_EQ(first[999], 0x5A);

    // Going beyond the capacity may replace the block. The old pointer is not used from here on,
    // and the test does not expect the old content in the new block.
    auto *second = static_cast<unsigned char *>(MP_getScratchBuffer(2000));
    ASSERT_NE(second, nullptr);
    second[1999] = 1; // the new buffer has the requested size

    MP_ClearBuffer();
    // Capacity is 0 again: a request of any size allocates anew.
    EXPECT_NE(MP_getScratchBuffer(10), nullptr);
    // A request for 0 bytes returns the current block without allocating.
    EXPECT_EQ(MP_getScratchBuffer(0), MP_getScratchBuffer(10));
}

TEST_F(BuffersTest, ScratchBufferIsKeptDuringVideoExport)
{
    void *buffer = MP_getScratchBuffer(4096);
    ASSERT_NE(buffer, nullptr);
    MP_UI_SetVideoExportMode(1);
    // Has no effect while the mode is on, so the pointer handed out before stays valid.
    MP_ClearBuffer();
    EXPECT_EQ(MP_getScratchBuffer(4096), buffer);
    MP_UI_SetVideoExportMode(0);
    MP_ClearBuffer();
    // Asking for 0 bytes shows the state without changing it: null means that the block is gone.
    EXPECT_EQ(MP_getScratchBuffer(0), nullptr);
}

TEST_F(BuffersTest, FailedScratchRequestAnswersNullUntilCleared)
{
    // 2^62 bytes cannot be allocated, yet the size is recorded as the capacity. Smaller requests
    // then count as covered and return the null pointer until MP_ClearBuffer sets the capacity
    // back to 0.
    EXPECT_EQ(MP_getScratchBuffer(std::int64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_getScratchBuffer(100), nullptr); // within the recorded capacity
    MP_ClearBuffer();
    EXPECT_NE(MP_getScratchBuffer(100), nullptr);
}

TEST_F(BuffersTest, RefusalHookFailsAllocationsUntilRemoved)
{
    // Static, so the lambda can read it without a capture.
    static std::int64_t refusedFrom = 0;
    refusedFrom = 1000;
    // The hook gets the size in bytes and returns true to refuse. With this limit 999 bytes pass
    // and 1000 fail.
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes >= refusedFrom; });
    void *small = MP_malloc(999);
    EXPECT_NE(small, nullptr);
    std::free(small);
    EXPECT_EQ(MP_malloc(1000), nullptr);
    EXPECT_EQ(MP_getScratchBuffer(5000), nullptr); // the scratch buffer goes through the hook too
    // The refused 5000 bytes still count as capacity, so without this call the last request of the
    // test would return null again.
    MP_ClearBuffer();
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(MP_malloc(-1), nullptr);
    // Zero bytes give a real pointer that has to be freed; only a negative size gives null.
    void *zero = MP_malloc(0);
    EXPECT_NE(zero, nullptr);
    std::free(zero);
    EXPECT_NE(MP_getScratchBuffer(5000), nullptr);
}

TEST_F(BuffersTest, LargeBlocksStartOnHugePageBoundariesAndGoBackWithFree)
{
    // The threshold itself, and a size that is no multiple of it, so that rounding up to whole
    // pages must not lose the last bytes.
    const std::int64_t sizes[] = {MP_kLargeBlockBytes, 3 * MP_kLargeBlockBytes + 6};
    for (const std::int64_t bytes : sizes) {
        auto *block = static_cast<unsigned char *>(MP_allocLarge(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        // 2 << 20 is 2097152 bytes, so the address must be a multiple of 2 MiB.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t(2) << 20), 0u) << bytes;
        block[0] = 1;
        block[bytes - 1] = 2; // the whole size is usable
        EXPECT_EQ(block[0] + block[bytes - 1], 3);
        std::free(block);
    }
    void *small = MP_allocLarge(100);
    EXPECT_NE(small, nullptr);
    std::free(small);
    EXPECT_EQ(MP_allocLarge(-1), nullptr);
    EXPECT_EQ(MP_allocLarge(std::int64_t(1) << 62), nullptr);
    // MP_malloc hands large requests on but still asks the refusal hook first.
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes >= MP_kLargeBlockBytes; });
    // The threshold size is refused although MP_allocLarge could serve it, which proves that the
    // hook is asked before the request is passed on.
    EXPECT_EQ(MP_malloc(MP_kLargeBlockBytes), nullptr);
    MP_setAllocRefusal(nullptr);
    void *large = MP_malloc(MP_kLargeBlockBytes);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % (std::uintptr_t(2) << 20), 0u);
    std::free(large);
}

TEST_F(BuffersTest, ZeroedLargeBlocksReadZeroEverywhere)
{
    // A block freed dirty first, so that a reused one would show it.
    for (const std::int64_t bytes : {std::int64_t(1000), MP_kLargeBlockBytes, 5 * MP_kLargeBlockBytes + 3}) {
        void *dirty = std::malloc(std::size_t(bytes));
        ASSERT_NE(dirty, nullptr);
        std::memset(dirty, 0x5a, std::size_t(bytes));
        std::free(dirty);
        auto *block = static_cast<unsigned char *>(MP_callocLarge(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        std::int64_t nonZero = 0;
        // Looking at every 997th byte keeps the loop short and still touches each 4 KiB page
        // several times. The last byte is added separately because the stride may step over it.
        for (std::int64_t i = 0; i < bytes; i += 997)
            nonZero += block[i] != 0;
        EXPECT_EQ(nonZero + block[bytes - 1], 0) << bytes;
        std::free(block);
    }
    EXPECT_EQ(MP_callocLarge(-5), nullptr);
}

TEST_F(BuffersTest, TextureSlotIndicesOutsideTheTableAreIgnored)
{
    // One below the table, the first index past its end, and one far beyond.
    for (int n : {-1, MP_TEXTURE_SLOTS, 100000}) {
        MP_UI_SetTextureSlotRequested(n, 1);
        EXPECT_EQ(MP_UI_GetTextureSlotRequested(n), 0) << n;
        EXPECT_EQ(MP_UI_GetTextureSlotBuffer(n), nullptr) << n;
        EXPECT_EQ(MP_UI_GetTextureSlotWidth(n), -1) << n;
        EXPECT_EQ(MP_UI_GetTextureSlotHeight(n), -1) << n;
        EXPECT_EQ(MP_UI_AllocTextureSlot(n, 4, 4, 3, 0), -2) << n;
        // Returns nothing to check; the call only has to leave the table alone.
        MP_UI_FreeTextureSlot(n);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(BuffersTest, TextureSlotsHoldFreeAndCountTheirTextures)
{
    MP_UI_SetTextureSlotRequested(5, 1);
    EXPECT_EQ(MP_UI_GetTextureSlotRequested(5), 1);
    // The request flag says nothing about a texture: the slot is still empty and reports width -1.
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(5), -1);

    ASSERT_EQ(MP_UI_AllocTextureSlot(5, 512, 512, 3, 24), 0);
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(5), nullptr);
    MP_UI_GetTextureSlotBuffer(5)[512 * 512 * 3 - 1] = 1;
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(5), 512);
    EXPECT_EQ(MP_UI_GetTextureSlotHeight(5), 512);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(5), 3);
    EXPECT_EQ(MP_UI_GetTextureSlotFormat(5), 24);
    // 512 x 512 x 3 = 786432 bytes; the format value 24 does not enter the count.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 786432.0);

    // A caller's buffer handed over to the last slot.
    auto *own = static_cast<unsigned char *>(std::malloc(10 * 20 * 4));
    MP_UI_SetTextureSlot(MP_TEXTURE_SLOTS - 1, 10, 20, own, 4);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(MP_TEXTURE_SLOTS - 1), own);
    // The handed-over buffer counts as well, with 10 x 20 x 4 = 800 bytes.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 786432.0 + 800.0);

    MP_UI_FreeTextureSlot(5);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(5), -1);
    EXPECT_EQ(MP_UI_GetTextureSlotHeight(5), -1);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(5), 0);
    EXPECT_EQ(MP_UI_GetTextureSlotFormat(5), -1);
    EXPECT_EQ(MP_UI_GetTextureSlotRequested(5), 1); // the request outlives the texture
    EXPECT_EQ(MP_UI_GetTextureMemory(), 800.0);
    MP_UI_FreeTextureSlot(5); // empty slot: nothing happens

    MP_UI_FreeTextureSlots();
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(MP_TEXTURE_SLOTS - 1), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(MP_TEXTURE_SLOTS - 1), -1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(BuffersTest, TextureSlotAllocationWithInvalidSizeLeavesTheSlotEmpty)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(7, 8, 8, 1, 0), 0);
    // A refused size still gives up the texture that was there, unlike the shared buffers, which
    // keep theirs when asked again. Code using the slot after a failure has to expect a null
    // pointer.
    EXPECT_EQ(MP_UI_AllocTextureSlot(7, 0, 8, 1, 0), -7);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(7), -1);
    EXPECT_EQ(MP_UI_AllocTextureSlot(7, 8, 8, -3, 0), -7);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(BuffersTest, MemoryProbeCountsCopiesUpTo64)
{
    EXPECT_EQ(MP_probeMemoryCopies(64, 64, 6), 64); // 1.5 MB: 64 copies always fit
    // Copies of 0 bytes always fit, so the count ends at the upper limit of 64.
    EXPECT_EQ(MP_probeMemoryCopies(0, 100, 6), 64);
    // 2^61 bytes a copy: not even two fit in any address space.
    EXPECT_EQ(MP_probeMemoryCopies(1 << 30, 1 << 30, 2), 1);
    // Sizes whose product overflows 64 bits, and negative sizes.
    EXPECT_EQ(MP_probeMemoryCopies(2147483647, 2147483647, 2147483647), 1);
    // A negative size gives the lowest answer, 1, the same as sizes that are too large. The result
    // is thus never 0, and 1 does not promise that a copy really fits.
    EXPECT_EQ(MP_probeMemoryCopies(-100, 100, 6), 1);
}

} // namespace buffers_test
