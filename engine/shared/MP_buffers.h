#pragma once
// Process-wide buffers the operators and the post-processing pipeline share:
// the shared RGB48 image with its two grey16 masks, the grow-only scratch
// buffer, and the table of texture slots. All buffers come from malloc and go
// back with free. Used from the one thread that runs the current operator;
// parallel tasks receive the pointers through their shared state.
#include <cstdint>

#define MP_TEXTURE_SLOTS 1280

// --- shared image and masks ---------------------------------------------------
// Allocates the shared image (6 bytes a pixel), the shared mask (2 bytes a
// pixel, filled with 65535) and the shared work mask (2 bytes a pixel, left
// as the allocator returns it). When all three exist already nothing changes,
// whatever their size. Otherwise any of them that exist are freed first.
// Returns 0 (also when kept), -1 when an allocation failed (then all three
// are freed and the size reads 0), -7 for a width or height below 1 (then
// nothing is allocated).
int MP_UI_AllocSharedBuffers(int width, int height);
void MP_UI_FreeSharedBuffers();
unsigned short *MP_UI_GetSharedImageBuffer();
unsigned short *MP_UI_GetSharedMaskBuffer();
unsigned short *MP_UI_GetSharedWorkMaskBuffer();
int MP_UI_GetSharedBufferWidth();
int MP_UI_GetSharedBufferHeight();

// --- allocation -------------------------------------------------------------------
// Operators allocate their work buffers through MP_malloc (and free them with
// std::free), so that tests can make any allocation fail: while a refusal
// hook is set, a request it refuses answers null as if memory had run out.
// A null hook restores normal allocation. Sizes below 0 answer null.
using MP_AllocRefusal = bool (*)(std::int64_t bytes);
void MP_setAllocRefusal(MP_AllocRefusal hook);
void *MP_malloc(std::int64_t bytes);

// Image-sized blocks (MP_kLargeBlockBytes and more, MP_malloc's included)
// start on a 2 MiB boundary and ask the kernel for transparent huge pages:
// the first touch of a fresh 24-megapixel image then costs a few hundred
// page faults instead of tens of thousands, which on a virtual machine is
// the larger part of loading or allocating it. Smaller blocks are plain
// malloc blocks. Either kind goes back with std::free. No refusal hook;
// null when memory ran out or for a size below 0.
constexpr std::int64_t MP_kLargeBlockBytes = std::int64_t(4) << 20;
void *MP_allocLarge(std::int64_t bytes);
// A zeroed block with the same hint for image-sized blocks. Fresh memory of
// the system is zero already and is not written here: pages that are only
// ever read (a neutral weight map) never take memory of their own. Not
// aligned beyond malloc's alignment; goes back with std::free.
void *MP_callocLarge(std::int64_t bytes);

// --- scratch buffer ---------------------------------------------------------------
// Returns a buffer of at least `bytes` bytes. The buffer only grows: a request
// within the recorded capacity returns the current buffer with whatever its
// last user left in it. A larger request frees the old buffer and allocates
// exactly the new size; the size is recorded as the capacity even when the
// allocation fails, so requests up to it return null until MP_ClearBuffer.
void *MP_getScratchBuffer(std::int64_t bytes);
// Frees the scratch buffer, except while video frames are being exported.
void MP_ClearBuffer();

// --- texture slots --------------------------------------------------------------------
// Slots 0..MP_TEXTURE_SLOTS-1 hold 8-bit interleaved textures. Setters ignore
// an index outside the table; getters answer null, -1 or 0 for it.
// Frees every buffer the slots hold and marks them all empty (width and
// height -1, no request).
void MP_UI_InitTextureSlots();
void MP_UI_SetTextureSlotRequested(int n, int flag);
int MP_UI_GetTextureSlotRequested(int n);
// Frees the slot and allocates width x height x channels bytes. Returns 0,
// -1 when the allocation failed, -2 for an index outside the table, -7 for a
// width, height or channel count below 1; on failure the slot stays empty.
int MP_UI_AllocTextureSlot(int n, int width, int height, int channels, int format);
// The slot takes ownership of a malloc'd buffer. A buffer it held before is
// not freed: free the slot first.
void MP_UI_SetTextureSlot(int n, int width, int height, unsigned char *buffer, int channels);
void MP_UI_FreeTextureSlot(int n);
void MP_UI_FreeTextureSlots();
unsigned char *MP_UI_GetTextureSlotBuffer(int n);
int MP_UI_GetTextureSlotWidth(int n);
int MP_UI_GetTextureSlotHeight(int n);
int MP_UI_GetTextureSlotChannels(int n); // 0 outside the table
int MP_UI_GetTextureSlotFormat(int n);   // -1 outside the table
// Bytes held by all slots that hold a buffer.
double MP_UI_GetTextureMemory();

// --- memory probe -------------------------------------------------------------------
// How many copies of a width x height x bytesPerPixel image fit in one block
// of memory: the largest k in 2..64 for which k copies plus 64 KiB could be
// allocated, 1 when not even two fit (and for a negative size).
int MP_probeMemoryCopies(int width, int height, int bytesPerPixel);
