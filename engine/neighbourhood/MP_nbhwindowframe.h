#pragma once
// How the bilateral window operators open and close: channel, edge-preserving
// and colour smoothing (sky smoothing too), veiling glare, local contour,
// colour contrast and image bloom. Each reads its layer row and the radius
// of its slider row 0, takes a luminance plane and a result buffer, prepares
// its geometry row, fills the window fields of the family state, runs three
// joined pre-passes (luminance plane, kernel weights and its own tables, in
// the order it has always run them) and then its main pass with a progress
// report after every pass. Only the operator's own fields and workers differ.
//
// Also the walk every masked worker of the family makes over its band.
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

namespace mp_nbhsmooth {

// Window fields of MP_neighbourhoodState for a neighbourhood run: size, radius,
// step, weight scale, panorama flag and the row half-widths from lx (held
// to the radius).
void setWindow(int width, int height, int radius, int step, float weightScale, const MP_Params *params);

// The window's radius, step and weight scale in MP_neighbourhoodState and its
// kernel weights filled on `bands` bands.
void fillKernel(int radius, int step, float weightScale, const MP_Params *params, int bands);


// A masked worker's band: each pixel of `orig` (an RGB48 image of the run's
// size) read as floats; a pixel outside the geometry is rewritten from that
// value, every other one gets the operator's result compute(x, y, at, o)
// (at the pixel index, o the pixel read) through the final blend into the
// family state's destination.
template <class Compute>
inline void maskedRows(const TaskFuncParams &job, const unsigned short *orig, Compute &&compute)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const MP_float3 o = mp_nbh::readPixel(orig + at * 3);
            unsigned short *out = st.destination + at * 3;
            const float t = mp_lens::geometryOpacity(x, y, st, params);
            if (!(t > 0.0f)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            mp_nbh::blendAndStore(o, compute(x, y, at, o), t, st.layerMode, st.layerOpacity, out);
        }
    }
}

// Layer effect and window of an operator whose row 0 is its radius slider
// (up to maxKernel pixels).
struct WindowOpening {
    mp_lens::Layer layer{0, 1.0f};
    int radius = 1;
    int step = 1;
};
WindowOpening openWindow(const MP_Params *params, int layerRow, int maxKernel = MP_MAX_BL_KERNELSIZE);

// The scratch buffer of `bytesPerPixel` bytes a pixel for the run, with the
// geometry of `geometryRow` prepared: null when either cannot be had.
unsigned short *scratchWithGeometry(int width, int height, int bytesPerPixel, int geometryRow, MP_Params *params);

// The luminance plane of src (MP_MT_CalcLuminancePlane) in the scratch
// buffer, with the width, height, source and plane of the family state set
// and the geometry of `geometryRow` prepared: false when the buffer or the
// geometry cannot be had.
bool luminanceInScratch(int width, int height, const unsigned short *src, int geometryRow, MP_Params *params);

// The result image in the scratch buffer and a luminance plane of its own
// (the caller frees it), with the geometry of `geometryRow` prepared; false,
// holding nothing, when any of them cannot be had.
bool resultAndPlane(int width, int height, int geometryRow, MP_Params *params, unsigned short **result,
                    unsigned short **plane);

// The fields a main pass over the windows of the family state's radius reads
// besides the operator's own: destination, layer effect, geometry row,
// panorama flag and the row half-widths. True when the masked worker is to
// run.
bool startMainPass(unsigned short *destination, const mp_lens::Layer &layer, int geometryRow,
                   const MP_Params *params);

enum class PrePass { Luminance, KernelWeights, Tables };

struct WindowPasses {
    PrePass order[3];
    MP_WorkerFunc tables;   // the operator's table worker, over all thread bands
    MP_WorkerFunc masked;   // main pass with the layer, opacity and geometry blend
    MP_WorkerFunc plain;    // main pass without it
    MP_WorkerFunc luminance = &MP_MT_CalcLuminancePlane;
    // The main pass's workers depend on nothing but the row (no state per
    // band): it runs on mp_nbh::runRowPassSchedule.
    bool rowsOnly = false;
};

// The window fields (size, radius, step, weight scale, panorama, row
// half-widths) and the fields every window operator sets: layer mode and
// opacity, source, luminance plane, destination and geometry row.
void startWindow(const WindowOpening &open, int width, int height, float weightScale, const unsigned short *src,
                 unsigned short *plane, unsigned short *destination, int geometryRow, const MP_Params *params);

// The pre-passes in the operator's order, then the main pass with the masked
// or the plain worker by the frame's rule.
void runWindowPasses(const WindowPasses &passes, const WindowOpening &open, const MP_Params *params, int height);

struct WindowOperator {
    int layerRow;
    int geometryRow;
    WindowPasses passes;
    // Sets the operator's own fields of the family state (after the window
    // fields, before the pre-passes).
    void (*fill)(MP_NeighbourhoodState &st, const MP_Params *params);
    // True when the workers read only the plane around a pixel and the
    // pixel itself: the plane then lives in the scratch buffer and the
    // result goes straight into dst. Otherwise the plane is allocated and
    // the result gathered in the scratch buffer, then copied into dst.
    bool inPlace = false;
};

// The whole run of a window operator with the Gaussian weight scale:
// 0, -1 when a buffer or the geometry cannot be had (dst untouched), or the
// call check's code.
int runWindowOperator(const WindowOperator &op, int width, int height, unsigned short *src, unsigned short *dst,
                      MP_Params *params);

} // namespace mp_nbhsmooth
