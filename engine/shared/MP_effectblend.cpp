/*
 * Chooses the buffer the blend overwrites, so that the source stays readable throughout: the
 * effect image when source and destination are one, otherwise the destination.
 */
#include "engine/shared/MP_effectblend.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_resample.h"

int MP_blendEffectLayerWorker(int width, int height, const unsigned short *source, unsigned short *effect,
                              unsigned short *destination, int layerMethod, float opacity,
                              const MP_Params *geometry)
{
    if (!source || !effect || !destination)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (destination == source) {
        // The source must stay readable while the blend runs: blend into the
        // effect image, then copy.
        const int rc = MP_blendLayerImage(width, height, source, effect, 6, 6, layerMethod, opacity, geometry);
        // After a failed blend the picture keeps its old content.
        if (rc == 0)
            MP_MT_CopyRGB48(effect, destination, width, height);
        return rc;
    }
    // The blend takes the effect from the buffer it writes, so the destination must hold it first.
    if (destination != effect)
        MP_MT_CopyRGB48(effect, destination, width, height);
    return MP_blendLayerImage(width, height, source, destination, 6, 6, layerMethod, opacity, geometry);
}
