#pragma once
// The denoise and sharpen family's state record: the frame part
// (MP_nbhframe.h) and what the non-local denoisers, the sharpeners, the RAW
// passes and the family's neighbourhood-frame operators keep for their band
// tasks between joins. One operator runs at a time (the dispatcher's engine
// lock): a top fills MP_denoiseState between joins, its tasks only read it.
#include "engine/frames/MP_nbhframe.h"

// Size, source, destination, geometry row, layer opacity and panorama flag
// are in the frame part; the geometry row starts at 4 here.
struct MP_DenoiseState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Denoise;
    MP_DenoiseState() : MP_FamilyState(kFamily) { geometryRow = 4; }

    float *floatCopy = nullptr; // 3 floats a pixel, or the luminance plane then 3 floats a pixel
    int K = 1;                  // patch radius
    int L = 1;                  // search radius
    float h = 0.000001f;        // filter strength
    float a = 1.0f;             // patch weight spread
    int splineRow = 2;
    int layerType = 0;
    // Luminance weights of the run, non-numbers read as 0.
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;

    // Masked tops.
    unsigned short *filtered = nullptr;
    unsigned short *lumPlane = nullptr;
    unsigned short *maskPlane = nullptr;
    float gain = 1.0f;
    int displayStrength = 0;

    // Result-buffer passes (median, pre-pass, RAW geometry).
    unsigned short *result = nullptr;
    float f = 0.0f; // median share, pre-pass flattening strength
    float q = 0.0f; // pre-pass shadow strength
    float white[3] = {1.0f, 1.0f, 1.0f};
    float m1[9] = {};
    float m2[9] = {};

    // Adaptive sharpen and colour enhance: the strength from the slider.
    float strength = 0.0f;

    // RAW geometry.
    float rotation = 0.0f, zoom = 1.0f, cxf = 0.5f, cyf = 0.5f;
    float tH = 0.0f, tV = 0.0f, sH = 0.0f, sV = 0.0f, t0 = 0.0f, lens = 0.5f;
    float aspect = 0.0f, scrollH = 0.0f, scrollV = 0.0f, pv = 0.0f, ph = 0.0f;
    int *counters = nullptr; // 64 slots of the auto-fit search
};

extern MP_DenoiseState MP_denoiseState;
