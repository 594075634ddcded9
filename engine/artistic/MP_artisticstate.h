#pragma once
// The artistic family's state record: the frame part every family record
// begins with (MP_FamilyState: the picture and the layer), the geometry rows
// and what each operator keeps for its band tasks. The top writes it
// between joins; its tasks read it through job.shared.
#include "engine/frames/MP_nbhframe.h"
#include "engine/base/MP_params.h"

#include <cstdint>

namespace mp_artistic {

// From the frame part: width, height, source, destination, layerMode,
// layerOpacity, geometryRow and radius (the relief operators' kernel radius).
struct ArtState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Artistic;
    ArtState() : MP_FamilyState(kFamily) {}

    const MP_Params *params = nullptr;
    bool geometry = false;
    // What each operator keeps for its own band tasks, by the names its
    // formulas use. Only the running operator's fields hold its values; the
    // top sets every field its tasks read before it starts them.
    struct UnderWater {
        float depth = 0.0f; // the depth slider
    } underWater;
    struct Mandelbrot {
        int iterations = 0;
        float colourOffset = 0.0f;
        float r = 0.0f, g = 0.0f, b = 0.0f; // colour, its largest channel 1
        // The complex plane: the corner (x0, y0) of pixel (0, 0) and the step
        // per pixel (dx, dy), from the centre and the zoom.
        double x0 = 0.0, y0 = 0.0, dx = 0.0, dy = 0.0;
    } mandelbrot;
    // Posterize, pop-art and psychedelic colours.
    struct Poster {
        float step = 0.0f;             // quantisation step
        float hueOffset = 0.0f;        // in turns: slider value minus 0.5
        float saturationOffset = 0.0f;
        float colourDistance = 0.0f;
        int N = 0;                     // pop-art tiles a side
    } poster;
    struct Kaleidoskop {
        float angleOffset = 0.0f;      // radians
        float twist = 0.0f;            // radians a pixel of distance
        float zoom = 0.0f;
        float cx = 0.0f, cy = 0.0f;    // centre in pixels
    } kaleidoskop;
    struct Pointilize {
        int smoothing = 0;             // smoothing weight x 256
    } pointilize;
    struct Ornament {
        float r = 0.0f, g = 0.0f, b = 0.0f; // ornament colour
    } ornament;
    struct Mosaic {
        int tileCount = 0;
        float b = 0.0f;                // toning
    } mosaic;
    // Wax paint and foil relief: the light vector and its length.
    struct WaxPaint {
        float Lx = 0.0f, Ly = 0.0f, Lz = 0.0f, length = 0.0f;
    } waxPaint;
    // Flags and motifs: the texture's size tw x th, its intensity i and the
    // motif's fit (fx, fy) of its aspect to the picture's.
    struct Overlay {
        int tw = 0, th = 0;
        float i = 0.0f;
        float fx = 0.0f, fy = 0.0f;
    } overlay;
    struct Warp {
        float len = 0.0f;              // ray length
        float w = 0.0f;                // glow weight
        float cx = 0.0f, cy = 0.0f;    // centre in pixels
        float diagonal = 0.0f;         // the picture's diagonal in pixels
    } warp;
    struct Border {
        float r = 0.0f, g = 0.0f, b = 0.0f; // frame colour
        float e = 0.0f;                // corner exponent
        float insetV = 0.0f, insetH = 0.0f; // inner edge across the rows and the columns, from the width w
        float invWidth = 0.0f, invHeight = 0.0f; // 1 / width, 1 / height
    } border;
    struct BlackWhite {
        int S = 0;                     // sampling step (the window radius K is `radius`)
        float white = 0.0f;            // white point 0..1
    } blackWhite;
    struct ColorSolarize {
        float f = 0.0f;                // frequency
    } colorSolarize;
    int wr = 0, wg = 0, wb = 0;
    // Relief operators: the float luminance plane, the kernel radius, the
    // column numbers of the wrapped panorama walk (null without panorama).
    const float *plane = nullptr;
    const unsigned short *plane16 = nullptr; // a 16-bit plane (black and white: 8-bit luminances)
    const int *columns = nullptr;
    // Region rendering (polygon mosaic): image A is filled, outlined or read
    // as the luminance reference, image B takes the luminance transfer.
    unsigned short *imageA = nullptr;
    unsigned short *imageB = nullptr;
    const std::int32_t *labels = nullptr;      // one region label a pixel
    const unsigned short *palette = nullptr;   // four values a label, R G B first
    float outline[3] = {0.0f, 0.0f, 0.0f};     // outline colour 0..1
    float factor = 0.0f;                       // outline opacity or luminance mix 0..1
    unsigned short *edges = nullptr;           // edge strengths of the gradient worker
    const unsigned char *texture8 = nullptr;   // an 8-bit RGB texture slot (overlays)
};

// The one family state record of the artistic operators (one runs at a time).
ArtState &familyState();

} // namespace mp_artistic
