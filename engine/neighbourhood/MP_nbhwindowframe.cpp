/*
 * Opens, runs and closes operators that work over a window of neighbouring pixels.
 * runWindowOperator checks the call, reads the window, gets a luminance plane and a result buffer,
 * prepares the geometry, fills the family state and then runs the pre-passes and the main pass.
 * Helpers such as luminanceInScratch do a part of this for operators with a sequence of their own.
 * Settings reach the workers through the global MP_neighbourhoodState, so a field must be set
 * before the pass that reads it, and two runs must not overlap.
 */
#include "engine/neighbourhood/MP_nbhwindowframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cstdlib>

namespace mp_nbhsmooth {

void setWindow(int width, int height, int radius, int step, float weightScale, const MP_Params *params)
{
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = width;
    st.height = height;
    st.radius = MP_clamp(radius, 1, MP_NBH_KERNEL_MAX);
    // A step of at least 1 keeps a loop that advances by it moving.
    st.loopStep = MP_max(1, step);
    st.weightScale = weightScale;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    // Comes last because it works from the fields just stored, the clamped radius among them.
    mp_nbh::boundHalfWidths(st, params);
}

void fillKernel(int radius, int step, float weightScale, const MP_Params *params, int bands)
{
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    // Radius and step are stored as given, without the clamps of setWindow, so the caller passes
    // values already in range.
    st.radius = radius;
    st.loopStep = step;
    st.weightScale = weightScale;
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, st, params, radius, bands);
}


WindowOpening openWindow(const MP_Params *params, int layerRow, int maxKernel)
{
    WindowOpening open;
    open.layer = mp_lens::readLayer(params, layerRow);
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), maxKernel, params, &open.radius, &open.step);
    return open;
}

unsigned short *scratchWithGeometry(int width, int height, int bytesPerPixel, int geometryRow, MP_Params *params)
{
    // The cast makes the whole product 64-bit: 30000 x 20000 pixels at 6 bytes are 3,600,000,000,
    // more than an int holds.
    auto *scratch =
        static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * bytesPerPixel));
    if (!scratch || mp_lens::prepareGeometry(width, height, geometryRow, params) != 0)
        return nullptr;
    return scratch;
}

bool luminanceInScratch(int width, int height, const unsigned short *src, int geometryRow, MP_Params *params)
{
    unsigned short *plane = scratchWithGeometry(width, height, 2, geometryRow, params);
    if (!plane)
        return false;
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlane, MP_neighbourhoodState, params, width, height, src, plane,
                              mp_nbh::threadCount());
    return true;
}

bool resultAndPlane(int width, int height, int geometryRow, MP_Params *params, unsigned short **result,
                    unsigned short **plane)
{
    *result = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    *plane = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2));
    if (!*result || !*plane || mp_lens::prepareGeometry(width, height, geometryRow, params) != 0) {
        // Freeing a null plane does nothing, so one branch serves every failure. *result is not
        // reset here; callers go by the return value.
        std::free(*plane);
        *plane = nullptr;
        return false;
    }
    return true;
}

bool startMainPass(unsigned short *destination, const mp_lens::Layer &layer, int geometryRow,
                   const MP_Params *params)
{
    // Size, radius, source and luminance are not set here: an earlier step must have stored them,
    // and the half-widths below depend on the radius.
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.destination = destination;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = geometryRow;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_nbh::boundHalfWidths(st, params);
    return mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
}

void startWindow(const WindowOpening &open, int width, int height, float weightScale, const unsigned short *src,
                 unsigned short *plane, unsigned short *destination, int geometryRow, const MP_Params *params)
{
    setWindow(width, height, open.radius, open.step, weightScale, params);
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.layerMode = open.layer.mode;
    st.layerOpacity = open.layer.opacity;
    // Only the pointers are kept, so the three buffers must outlive the last pass.
    st.source = src;
    st.luminance = plane;
    st.destination = destination;
    st.geometryRow = geometryRow;
}

void runWindowPasses(const WindowPasses &passes, const WindowOpening &open, const MP_Params *params, int height)
{
    const int t = mp_nbh::threadCount();
    // Each of the three entries is run, so an operator chooses the order but cannot leave a
    // pre-pass out. An entry left without a value counts as Luminance, the enum's zero.
    for (const PrePass pass : passes.order) {
        switch (pass) {
        case PrePass::Luminance:
            mp_nbh::runRowSchedule(passes.luminance, MP_neighbourhoodState, params, height, t);
            break;
        case PrePass::KernelWeights:
            // Takes the radius from the state, where setWindow has clamped it, not from the
            // opening.
            mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_neighbourhoodState, params,
                                      MP_neighbourhoodState.radius, t);
            break;
        case PrePass::Tables:
            mp_nbh::runTableSchedule(passes.tables, MP_neighbourhoodState, params, t);
            break;
        }
    }
    const bool masked = mp_nbh::useMaskedWorker(open.layer.mode, open.layer.opacity, params);
    const auto schedule = passes.rowsOnly ? mp_nbh::runRowPassSchedule : mp_nbh::runPassSchedule;
    schedule(masked ? passes.masked : passes.plain, MP_neighbourhoodState, params, height, true);
}

int runWindowOperator(const WindowOperator &op, int width, int height, unsigned short *src, unsigned short *dst,
                      MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const WindowOpening open = openWindow(params, op.layerRow);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    unsigned short *plane = nullptr;
    unsigned short *result = nullptr;
    if (op.inPlace) {
        plane = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 2));
        result = dst;
        if (!plane)
            return -1;
    } else {
        // With the result gathered in scratch, src stays unwritten until the main pass has ended.
        // Workers that read neighbouring source pixels need that when src and dst are the same
        // image.
        plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
        // Scratch is asked for only once the plane exists, so a null result stands for either
        // failure.
        result = plane ? static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6)) : nullptr;
        if (!result) {
            std::free(plane);
            return -1;
        }
    }
    // Only a plane from MP_malloc may be freed; the in-place plane belongs to the scratch buffer.
    auto freePlane = [&] {
        if (!op.inPlace)
            std::free(plane);
    };
    if (mp_lens::prepareGeometry(width, height, op.geometryRow, params) != 0) {
        freePlane();
        return -1;
    }

    startWindow(open, width, height, mp_nbh::gaussWeightScale(open.radius), src, plane, result, op.geometryRow,
                params);
    // Runs after startWindow, so the callback can read or replace the window fields, and before
    // the pre-passes, whose table worker may need what it sets.
    if (op.fill)
        op.fill(MP_neighbourhoodState, params);
    runWindowPasses(op.passes, open, params, height);
    if (!op.inPlace)
        mp_lens::finishFromScratch(result, dst, width, height);
    freePlane();
    return 0;
}

} // namespace mp_nbhsmooth
