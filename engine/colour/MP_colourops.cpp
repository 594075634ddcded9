/*
 * Runs band workers over an image in waves and turns texture slots and sliders into values the
 * colour operators can use directly.
 */
#include "engine/colour/MP_colourops.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_operatorhelpers.h"

namespace mp_colour {

void runChunks(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
               int rowsPerThread, bool progress, int stride, float share)
{
    const int T = threadCount(); // band multiplier 1
    // Integer division, never below one chunk: 1080 rows with 8 threads and 16 rows per thread
    // give 1080 / 128 = 8 chunks.
    const int chunks = MP_max(1, height / (T * MP_max(1, rowsPerThread)));
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    job.xstart = 0;
    job.xend = width;
    MP_runBandWaves(worker, job, height, T, chunks, progress, stride, share);
}

TextureView textureSlot16(int slot)
{
    TextureView view;
    const unsigned char *buffer = MP_UI_GetTextureSlotBuffer(slot);
    const int w = MP_UI_GetTextureSlotWidth(slot);
    const int h = MP_UI_GetTextureSlotHeight(slot);
    if (!buffer || w < 1 || h < 1 || MP_UI_GetTextureSlotChannels(slot) < 6)
        return view;
    view.texels = reinterpret_cast<const unsigned short *>(buffer);
    view.width = w;
    view.height = h;
    return view;
}

int textureSlotNumber(const MP_Params *params, int row, int base, int span)
{
    // The 0.05 lifts a product just below a whole number: 2.9999 still selects slot base + 3.
    return base + int(MP_paramValue(params, row, 0) * float(span) + 0.05f);
}

} // namespace mp_colour
