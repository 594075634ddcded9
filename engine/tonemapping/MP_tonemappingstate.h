#pragma once
// The local tone mappers' state record: the picture, the window, the
// sliders' values and the layer, read once a call by the frame
// (MP_tmframe.h) and its band workers. One operator runs at a time: the top
// fills g_frame between joins, its workers only read it.
#include "engine/base/MP_params.h"

namespace mp_tonemap {

constexpr int kMaxKernel = 500; // offsets -500..500 of the kernel weight table and lx[]
constexpr int kKernelSide = 2 * kMaxKernel + 1;

struct FrameState {
    int width = 0;
    int height = 0;
    int kernelsize = 1;
    int loopstep = 1;
    float kernelScale = 0.0f;
    float strength = 0.0f;
    float microdetail = 0.0f;
    float detail = 0.0f;
    float licomp = 0.0f;
    float layeropa = 1.0f;
    int layertype = 0;
    const unsigned short *source = nullptr;
    unsigned short *result = nullptr;
    unsigned short *plane = nullptr;
    MP_Params *params = nullptr;
    // Read once per call so that the per-pixel path needs no calls.
    int panorama = 0;
    bool edgeOn = false;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float compV = 0.0f; // licomp x 0.99 + 0.01 of the tone compression
    int geometryNeeded = 0;
    const float *log2Table = nullptr; // the engine's log2(1 + i / 65535)
    // Half widths of the window rows, bounded to 0..500, centre at 500.
    int lx[kKernelSide] = {};
};

extern FrameState g_frame;

} // namespace mp_tonemap
