#pragma once
// Deblur sharpeners ("Verwacklungen reduzieren"): they reduce camera shake
// and defocus without being told the blur.
// - Blind deblur: from the image's self-similarity (the image against
//   copies of itself shifted by up to r pixels) a blur kernel is estimated,
//   and every pixel is multiplied by a gain comparing its luminance with the
//   luminance filtered by that kernel; over a sequence of shrinking kernel
//   sizes, each working on the previous result. A detail mask keeps flat
//   areas (noise) from being sharpened, an artefact control damps large
//   changes; rows 0..6 sliders, row 7 layer combo, row 8 geometry.
// - Colour deblur: the same, channel by channel (red, green, blue), each
//   with kernels estimated from that channel alone.
// - Local deblur (internal): a kernel estimated for every 2 x 2 block from
//   the similarity of patches, one radius; row 0 radius, 1 strength,
//   2 artefact damping, 3 detail weight strength, 4 layer combo, 5 geometry.
//
// Tops: (width, height, source, destination, 6, 6, params) -> 0, -1 when a
// buffer cannot be had (destination untouched), -2 for a missing image or
// block, -7 for a width or height below 1. Source and destination may be one
// buffer; distinct buffers give the same result (the source is copied into
// the destination first and sharpened there). The parameter block is
// restored from a copy taken at entry before every geometry preparation.
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelKernelSharpen;
MP_Operator MP_calcPixelKernelRGBSharpen;
MP_Operator MP_calcPixelLocalKernelSharpen;

// Engine constants set when the engine starts: the largest kernel radius of
// the deblur sharpeners (50; their kernel tables are (2 x 50 + 1)^2) and the
// divisor of the kernel estimate's sampling step (93: about 94 positions
// across the smaller image side).
void MP_initKernelSharpenConstants();

// The deblur sharpeners' record of their run: a record of their own, read
// by their band tasks only (no family record: it does not begin with
// MP_FamilyState and no shared task reads it).
struct MP_SharpenState {
    int width = 0;
    int height = 0;
    int radius = 0;        // kernel radius of the current scale
    int samplingStep = 1;  // grid step of the kernel estimate
    float strength = 0.0f; // sharpening strength of the current scale
    float detailStrength = 0.0f;
    float artefact = 0.0f;
    float estimateSource = 0.0f; // 0 luminance plane, 1 detail mask, between: a blend
    int layerType = 0;
    float layerOpacity = 1.0f;
    int geometryRow = 8;
    int channel = -1; // -1: the gain acts on all channels; 0..2: on that channel only
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    const unsigned short *original = nullptr; // untouched copy of the source for the final blend
    unsigned short *lumPlane = nullptr;
    unsigned short *maskPlane = nullptr;
    float *kernel = nullptr;   // 101 x 101, entry (dy, dx) at (dy + 50) x 101 + dx + 50
    int *intKernel = nullptr;  // same layout
    int *firstCol = nullptr;   // per kernel row: first column with a positive weight
    int *lastCol = nullptr;    // per kernel row: last column with a positive weight
    int *rowSums = nullptr;    // per kernel row: sum of its integer weights
    int firstRow = 0, lastRow = -1; // kernel rows holding a positive weight
    int floatRows = 0;              // 1 when the total weight exceeds 65535
    // The positive weights of each kernel row as (dx, weight) pairs: those of
    // row dy at taps[2 i], i in tapStart[dy + 50] .. tapStart[dy + 51] - 1;
    // null when the row loops of the fast paths are off.
    const int *taps = nullptr;
    const int *tapStart = nullptr;
    // Adaptive gradient sharpen.
    float noiseReduction = 0.0f;
    float colourCorrection = 0.0f;
    unsigned short *smoothPlane = nullptr;
    unsigned short *result = nullptr;
};

extern MP_SharpenState MP_sharpenState;

// Band workers of the family (task record: rows [ystart, yend), the block in
// params, MP_sharpenState in shared).
void MP_MT_KernelSharpenLuminance(TaskFuncParams job);
void MP_MT_KernelSharpenDetailTable(TaskFuncParams job); // entries [ystart, yend) of 0..65535
void MP_MT_KernelSharpenEstimateKernel(TaskFuncParams job); // kernel rows ystart - r .. yend - 1 - r
void MP_MT_KernelSharpenBlend(TaskFuncParams job);
