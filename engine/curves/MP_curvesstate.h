#pragma once
// The curve, channel, blur and lens family's state record: the frame part
// (MP_nbhframe.h) and what the family's operators keep for their band tasks
// between joins. A composite that hands its last step to a band task of the
// colour family fills the colour record instead (MP_colourstate.h).
#include "engine/frames/MP_nbhframe.h"

struct MP_CurvesState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Curves;
    MP_CurvesState() : MP_FamilyState(kFamily) {}

    float lightExponent = 1.0f;    // relief and light tuner: exponent of the light power table
    unsigned short *blurred = nullptr; // line blur: the blurred copy
    float *floatPlane = nullptr;   // relief, light tuner, reflector: float luminance plane (0..1)
    const unsigned short *preSmoothed = nullptr; // gradation, colour gradation: channel weights of the pre-pass
    float *gainTable = nullptr;    // gradation, colour gradation: gain per 16-bit value
    float logPowExponent = 1.0f;   // sin city tables: q of the log-power curve
    float logPowScale = 1.0f;      // sin city tables: a of the log-power curve

    // What each operator keeps for its own band tasks, by the names its
    // formulas use. Only the running operator's fields hold its values.
    struct HueShift {
        float angles[6] = {}; // the six sector angles in degrees, -180..180
    } hueShift;
    struct HueExpose {
        float exposures[6] = {}; // the six sector exposures, -1..1
    } hueExpose;
    struct Vignette {
        float I = 0.0f;              // signed intensity
        float q = 0.0f;              // table base (5 p + 1)^2; the table worker raises to 3 q
        float a = 0.0f;              // shape: 0 round on the short side, 1 following the image's sides
        float cx = 0.0f, cy = 0.0f;  // centre, fractions of the width and height
        float r = 0.0f, g = 0.0f, b = 0.0f; // tint colour of the outer zone
    } vignette;
    struct CenterLight {
        float m = 0.0f;              // strength in the middle
        float b = 0.0f;              // strength at the borders
        float a = 0.0f;              // shape, as the vignette's
        float cx = 0.0f, cy = 0.0f;  // centre, fractions of the width and height
    } centerLight;
    struct Focus {
        float v = 0.0f;              // focus size v x 1.99
        float cx = 0.0f, cy = 0.0f;  // focus centre, fractions of the width and height
    } focus;
    struct Bokeh {
        int u = 0, n = 0;            // aperture side and count of its open points
        int Wv = 0, Hv = 0;          // the working size
        float ks = 0.0f;             // window scale
        float s = 0.0f;              // saturation change
        float h = 0.0f;              // glow
        const unsigned char *mask = nullptr; // aperture mask
        float *samples = nullptr;            // sample buffer (four floats a working pixel)
        unsigned short *result = nullptr;    // the blurred working image
    } bokeh;
    // Tilt-shift gradients: the line from P1 = (x1, y1) with dx = x2 - x1,
    // dy = y2 - y1 and L2 = dx^2 + dy^2 (fractions of the width and height).
    struct TiltLine {
        float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, L2 = 0.0f;
    } tiltLine;
    struct TiltShift {
        float ct = 0.0f;             // colour exponent
        float e = 0.0f;              // sharpness exponent
    } tiltShift;
    struct TiltColor {
        float width2 = 0.0f;         // 2 x the width slider
        float h = 0.0f;              // luminance-preservation weight
        float r = 0.0f, g = 0.0f, b = 0.0f; // tint colour
    } tiltColor;
    struct TiltGamma {
        float s = 0.0f;              // softness: falloff exponent s + 1
    } tiltGamma;
    struct PercentBWPoint {
        float S = 0.0f, M = 0.0f, H = 0.0f; // shadow, midtone and highlight points
    } percentBWPoint;
    struct Whitebalance {
        float r = 0.0f, g = 0.0f, b = 0.0f; // the colour to turn neutral
    } whitebalance;
    struct BleachBypass {
        float a = 0.0f, b = 0.0f;    // S-curve knots 0.2^(1 + s), 0.4^(1 + s)
        float k = 0.0f;              // colour keep factor 1 - d
    } bleachBypass;
    struct SinCity {
        float r = 0.0f, g = 0.0f, b = 0.0f; // tint
    } sinCity;
    // Light tuner, soft relief and photo reflector: the light vector
    // (Lx, Ly, Lz) and its length |L|.
    struct Light {
        float Lx = 0.0f, Ly = 0.0f, Lz = 0.0f, length = 0.0f;
    } light;
    struct SoftRelief {
        float t = 0.0f;              // toning amount
        float r = 0.0f, g = 0.0f, b = 0.0f; // toning colour
    } softRelief;
    struct AddReflector {
        float r = 0.0f, g = 0.0f, b = 0.0f; // reflector colour
        float m = 0.0f;              // max(r, g, b)
        float e = 0.0f;            // light exponent
    } addReflector;
    struct Sepia {
        float r = 0.0f, g = 0.0f, b = 0.0f; // tint factors
    } sepia;
    struct SigmoidColor {
        float e[3] = {}; // exponents eR, eG, eB
        float k[3] = {}; // steepness kR, kG, kB
    } sigmoidColor;
    struct ColorPalette {
        float w[8] = {};             // the eight reference colours' weights, -1..1
        bool spectrum = false;       // the spectrum variant
    } colorPalette;
    struct ColorExchange {
        float aRG = 0.0f, aRB = 0.0f, aGB = 0.0f; // exchange amounts
    } colorExchange;
    struct ChromaticZoom {
        float kR = 0.0f, kG = 0.0f, kB = 0.0f; // diffraction coefficients
        float Z = 0.0f;              // zoom
        float cx = 0.0f, cy = 0.0f;  // centre in pixels
    } chromaticZoom;
    // Directional blur and sharpen: the line segment in pixels as the
    // sampler walks it.
    struct BlurLine {
        float halfX = 0.0f, halfY = 0.0f, stepX = 0.0f, stepY = 0.0f, weight = 0.0f;
        int samples = 0;
    } blurLine;
    struct DirBlur {
        float k = 0.0f;              // glow
    } dirBlur;
    struct DirSharpen {
        float k = 0.0f;              // strength
    } dirSharpen;
    struct RadialBlur {
        int n = 0;                   // sample count
        int A = 0;                   // the angle A in sine-table steps
    } radialBlur;
};

extern MP_CurvesState MP_curvesState;
