#pragma once
// The curve, channel, blur and lens family's state record: the frame part
// (MP_nbhframe.h) and what the family's operators keep for their band tasks
// between joins. A composite that hands its last step to a band task of the
// colour family fills the colour record instead (MP_colourstate.h).
#include "engine/frames/MP_nbhframe.h"

struct MP_CurvesState : MP_FrameState {
    static constexpr MP_Family kFamily = MP_Family::Curves;
    MP_CurvesState() : MP_FrameState(kFamily) {}

    float powExponent = 1.0f; // vignette: exponent of its own curve
    float lightExponent = 1.0f;    // relief and light tuner: exponent of the light power table
    unsigned short *blurred = nullptr; // line blur: the blurred copy
    float *floatPlane = nullptr;   // relief, light tuner, reflector: float luminance plane (0..1)
    const unsigned short *preSmoothed = nullptr; // gradation, colour gradation: channel weights of the pre-pass
    float *gainTable = nullptr;    // gradation, colour gradation: gain per 16-bit value
    float logPowExponent = 1.0f;   // sin city tables: q of the log-power curve
    float logPowScale = 1.0f;      // sin city tables: a of the log-power curve

    // The lens, blur, relief, hue and point operators' own scalars and
    // buffers (each operator documents what it keeps where).
    float v[16] = {};              // scalars (angles, centre, colour...)
    int n[4] = {};                 // counts (samples, sizes)
    float *plane = nullptr;        // float plane (luminance or samples)
    const unsigned char *mask = nullptr; // bokeh aperture mask
    unsigned short *work = nullptr;      // working result
};

extern MP_CurvesState MP_curvesState;
