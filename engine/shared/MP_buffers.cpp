#include "engine/shared/MP_buffers.h"

#include "engine/settings/MP_limits.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {
namespace mpbuf {

// Largest block we ever ask malloc for; keeps every size product in range.
constexpr std::int64_t kMaxBlock = INT64_MAX / 2;

// Bytes of a w x h x bpp block, or -1 when the product would not fit.
std::int64_t blockBytes(int width, int height, int bytesPerPixel)
{
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    if (bytesPerPixel != 0 && pixels > kMaxBlock / bytesPerPixel)
        return -1;
    return pixels * bytesPerPixel;
}

// --- shared image and masks ---
unsigned short *s_sharedImage = nullptr;
unsigned short *s_sharedMask = nullptr;
unsigned short *s_sharedWorkMask = nullptr;
int s_sharedWidth = 0;
int s_sharedHeight = 0;

MP_AllocRefusal s_allocRefusal = nullptr;

// --- scratch buffer ---
void *s_scratch = nullptr;
std::int64_t s_scratchCapacity = 0;

// --- texture slots ---
struct TextureSlot {
    unsigned char *buffer = nullptr;
    int width = -1;
    int height = -1;
    int channels = 0;
    int format = -1;
    int requested = 0;
};
TextureSlot s_slots[MP_TEXTURE_SLOTS];

bool validSlot(int n) { return n >= 0 && n < MP_TEXTURE_SLOTS; }

// Called through a volatile pointer so that the compiler cannot drop the
// probe's allocate-and-free pairs as having no effect.
void *(*volatile s_probeAlloc)(std::size_t) = std::malloc;

} // namespace mpbuf
} // namespace

// --- shared image and masks -----------------------------------------------------------

int MP_UI_AllocSharedBuffers(int width, int height)
{
    if (mpbuf::s_sharedImage && mpbuf::s_sharedMask && mpbuf::s_sharedWorkMask)
        return 0;
    MP_UI_FreeSharedBuffers();
    if (width < 1 || height < 1)
        return -7;

    const std::int64_t imageBytes = mpbuf::blockBytes(width, height, 6);
    const std::int64_t maskBytes = mpbuf::blockBytes(width, height, 2);
    if (imageBytes < 0 || maskBytes < 0)
        return -1;
    mpbuf::s_sharedImage = static_cast<unsigned short *>(MP_allocLarge(imageBytes));
    mpbuf::s_sharedMask = static_cast<unsigned short *>(MP_allocLarge(maskBytes));
    mpbuf::s_sharedWorkMask = static_cast<unsigned short *>(MP_allocLarge(maskBytes));
    if (!mpbuf::s_sharedImage || !mpbuf::s_sharedMask || !mpbuf::s_sharedWorkMask) {
        MP_UI_FreeSharedBuffers();
        return -1;
    }
    std::memset(mpbuf::s_sharedMask, 0xFF, std::size_t(maskBytes)); // full mask: 65535 everywhere
    mpbuf::s_sharedWidth = width;
    mpbuf::s_sharedHeight = height;
    return 0;
}

void MP_UI_FreeSharedBuffers()
{
    std::free(mpbuf::s_sharedImage);
    std::free(mpbuf::s_sharedMask);
    std::free(mpbuf::s_sharedWorkMask);
    mpbuf::s_sharedImage = nullptr;
    mpbuf::s_sharedMask = nullptr;
    mpbuf::s_sharedWorkMask = nullptr;
    mpbuf::s_sharedWidth = 0;
    mpbuf::s_sharedHeight = 0;
}

unsigned short *MP_UI_GetSharedImageBuffer() { return mpbuf::s_sharedImage; }
unsigned short *MP_UI_GetSharedMaskBuffer() { return mpbuf::s_sharedMask; }
unsigned short *MP_UI_GetSharedWorkMaskBuffer() { return mpbuf::s_sharedWorkMask; }
int MP_UI_GetSharedBufferWidth() { return mpbuf::s_sharedWidth; }
int MP_UI_GetSharedBufferHeight() { return mpbuf::s_sharedHeight; }

// --- scratch buffer ---------------------------------------------------------------------

void MP_setAllocRefusal(MP_AllocRefusal hook)
{
    mpbuf::s_allocRefusal = hook;
}

void *MP_malloc(std::int64_t bytes)
{
    if (bytes < 0 || bytes > mpbuf::kMaxBlock)
        return nullptr;
    if (mpbuf::s_allocRefusal && mpbuf::s_allocRefusal(bytes))
        return nullptr;
    // malloc(0) may answer null; a zero-byte request still gets a block.
    return MP_allocLarge(bytes ? bytes : 1);
}

void *MP_allocLarge(std::int64_t bytes)
{
    if (bytes < 0 || bytes > mpbuf::kMaxBlock)
        return nullptr;
    if (bytes < MP_kLargeBlockBytes)
        return std::malloc(std::size_t(bytes));
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    void *block = nullptr;
    if (posix_memalign(&block, kHugePage, std::size_t(bytes)) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: where the kernel has no huge pages the block works as is.
    madvise(block, std::size_t(bytes) & ~(kHugePage - 1), MADV_HUGEPAGE);
#endif
    return block;
}

void *MP_callocLarge(std::int64_t bytes)
{
    if (bytes < 0 || bytes > mpbuf::kMaxBlock)
        return nullptr;
    // calloc knows when its block comes fresh from the system and then skips
    // the clearing.
    void *block = std::calloc(1, std::size_t(bytes ? bytes : 1));
#ifdef MADV_HUGEPAGE
    if (block && bytes >= MP_kLargeBlockBytes) {
        constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + std::uintptr_t(bytes)) & ~(kHugePage - 1);
        if (to > from)
            madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    }
#endif
    return block;
}

void *MP_getScratchBuffer(std::int64_t bytes)
{
    if (mpbuf::s_scratchCapacity >= bytes)
        return mpbuf::s_scratch;
    std::free(mpbuf::s_scratch);
    mpbuf::s_scratch = MP_malloc(bytes);
    // Recorded even on failure: requests up to this size keep answering null
    // until the buffer is cleared, instead of retrying a hopeless allocation.
    mpbuf::s_scratchCapacity = bytes;
    return mpbuf::s_scratch;
}

void MP_ClearBuffer()
{
    // While video frames are exported the same sizes come back every frame.
    if (MP_UI_GetVideoExportMode())
        return;
    std::free(mpbuf::s_scratch);
    mpbuf::s_scratch = nullptr;
    mpbuf::s_scratchCapacity = 0;
}

// --- texture slots ----------------------------------------------------------------------

void MP_UI_InitTextureSlots()
{
    // A second engine start without an exit finds the textures of the
    // first one: the slots own them, so they go here.
    for (mpbuf::TextureSlot &slot : mpbuf::s_slots) {
        std::free(slot.buffer);
        slot = mpbuf::TextureSlot();
    }
}

void MP_UI_SetTextureSlotRequested(int n, int flag)
{
    if (mpbuf::validSlot(n))
        mpbuf::s_slots[n].requested = flag;
}

int MP_UI_GetTextureSlotRequested(int n)
{
    return mpbuf::validSlot(n) ? mpbuf::s_slots[n].requested : 0;
}

int MP_UI_AllocTextureSlot(int n, int width, int height, int channels, int format)
{
    if (!mpbuf::validSlot(n))
        return -2;
    MP_UI_FreeTextureSlot(n);
    if (width < 1 || height < 1 || channels < 1)
        return -7;
    const std::int64_t bytes = mpbuf::blockBytes(width, height, channels);
    if (bytes < 0)
        return -1;
    auto *buffer = static_cast<unsigned char *>(std::malloc(std::size_t(bytes)));
    if (!buffer)
        return -1;
    mpbuf::TextureSlot &slot = mpbuf::s_slots[n];
    slot.buffer = buffer;
    slot.width = width;
    slot.height = height;
    slot.channels = channels;
    slot.format = format;
    return 0;
}

void MP_UI_SetTextureSlot(int n, int width, int height, unsigned char *buffer, int channels)
{
    if (!mpbuf::validSlot(n))
        return;
    mpbuf::TextureSlot &slot = mpbuf::s_slots[n];
    slot.buffer = buffer;
    slot.width = width;
    slot.height = height;
    slot.channels = channels;
}

void MP_UI_FreeTextureSlot(int n)
{
    if (!mpbuf::validSlot(n) || !mpbuf::s_slots[n].buffer)
        return;
    mpbuf::TextureSlot &slot = mpbuf::s_slots[n];
    std::free(slot.buffer);
    slot.buffer = nullptr;
    slot.width = -1;
    slot.height = -1;
    slot.format = -1;
    slot.channels = 0;
}

void MP_UI_FreeTextureSlots()
{
    for (mpbuf::TextureSlot &slot : mpbuf::s_slots) {
        std::free(slot.buffer);
        slot.buffer = nullptr;
        slot.width = -1;
        slot.height = -1;
    }
}

unsigned char *MP_UI_GetTextureSlotBuffer(int n)
{
    return mpbuf::validSlot(n) ? mpbuf::s_slots[n].buffer : nullptr;
}

int MP_UI_GetTextureSlotWidth(int n)
{
    return mpbuf::validSlot(n) && mpbuf::s_slots[n].buffer ? mpbuf::s_slots[n].width : -1;
}

int MP_UI_GetTextureSlotHeight(int n)
{
    return mpbuf::validSlot(n) && mpbuf::s_slots[n].buffer ? mpbuf::s_slots[n].height : -1;
}

int MP_UI_GetTextureSlotChannels(int n)
{
    return mpbuf::validSlot(n) ? mpbuf::s_slots[n].channels : 0;
}

int MP_UI_GetTextureSlotFormat(int n)
{
    return mpbuf::validSlot(n) ? mpbuf::s_slots[n].format : -1;
}

double MP_UI_GetTextureMemory()
{
    double bytes = 0.0;
    for (const mpbuf::TextureSlot &slot : mpbuf::s_slots) {
        if (slot.buffer)
            bytes += double(slot.width) * double(slot.height) * double(slot.channels);
    }
    return bytes;
}

// --- memory probe -------------------------------------------------------------------------

int MP_probeMemoryCopies(int width, int height, int bytesPerPixel)
{
    if (width < 0 || height < 0 || bytesPerPixel < 0)
        return 1;
    const std::int64_t imageBytes = mpbuf::blockBytes(width, height, bytesPerPixel);
    if (imageBytes < 0)
        return 1;
    int copies = 1;
    for (int k = 2; k <= 64; ++k) {
        if (imageBytes > (mpbuf::kMaxBlock - 65536) / k)
            break;
        void *block = mpbuf::s_probeAlloc(std::size_t(k * imageBytes + 65536));
        if (!block)
            break;
        std::free(block);
        copies = k;
    }
    return copies;
}
