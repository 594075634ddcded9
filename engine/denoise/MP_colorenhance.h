#pragma once
// The two edge enhancers that share the edge enhancer's plane, tables and
// window:
// - hue edge enhancer ("Farbton Kantenverstärker"): enhances luminance edges
//   only in pixels whose colour direction lies within a narrow angle of the
//   tone colour (row 3), with a signed power of the differences whose
//   exponent the macro slider lowers;
// - artistic edge enhancer ("künstlerischer Kantenverstärker"): scales each
//   pixel by one plus the signed deviation of its neighbourhood from its
//   edge-preserving average luminance (a painted, contour-heavy look; flat
//   areas darken slightly, which is intended).
//
// Tops: (width, height, source, destination, 6, 6, params) -> 0, -1 when the
// luminance plane cannot be had (destination untouched), -2 for a missing
// image or block, -7 for a width or height below 1. Source and destination
// may be the same image.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelColorEnhance;
MP_Operator MP_calcPixelArtworkEnhance;
