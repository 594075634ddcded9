#pragma once
// The local tone mappers' state record: the frame part every family record
// begins with (MP_FamilyState: the picture, the window and the layer), then
// the sliders' values, read once a call by the frame (MP_tmframe.h) and its
// band workers. One operator runs at a time: the top fills g_frame between
// joins, its workers only read it.
#include "engine/frames/MP_nbhframe.h"
#include "engine/base/MP_params.h"

namespace mp_tonemap {

constexpr int kMaxKernel = 500; // offsets -500..500 of the kernel weight table and lx[]
constexpr int kKernelSide = 2 * kMaxKernel + 1;
static_assert(kKernelSide == MP_NBH_KERNEL_SIDE, "the window's half widths fill the frame part's row");

// From the frame part: radius (the kernel size), loopStep, weightScale (of
// the kernel weight table), layerMode and layerOpacity, source, destination
// (the result), luminance (the plane the windows read), panorama and
// halfWidth (the window rows, bounded to 0..500, centre at 500).
struct FrameState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::ToneMapping;
    FrameState() : MP_FamilyState(kFamily) {}

    float strength = 0.0f;
    float microdetail = 0.0f;
    float detail = 0.0f;
    float licomp = 0.0f;
    MP_Params *params = nullptr;
    // Read once per call so that the per-pixel path needs no calls.
    bool edgeOn = false;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float compV = 0.0f; // licomp x 0.99 + 0.01 of the tone compression
    int geometryNeeded = 0;
    const float *log2Table = nullptr; // the engine's log2(1 + i / 65535)
};

extern FrameState g_frame;

} // namespace mp_tonemap
