#pragma once
// The edge-preserving mean the local contrast and local contour operators
// push each pixel away from: over the kernel window of mp_nbh::
// walkNeighbourhood, each luminance sample L weighs its kernel weight times
// MP_diffInvTable[65536 + L - F] (F the centre's luminance), and the mean is
// sum(w L) / sum(w), or F when no sample weighed anything.
//
// A row at a time: where the processor has AVX2, eight neighbouring pixels
// whose windows lie inside the image horizontally are summed side by side,
// each pixel's samples in the same order and with the same operations as the
// one-pixel walk, so the means are the same to the bit.
#include "engine/frames/MP_nbhframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

// Means of row y of st.luminance (st.width entries into `mean`). Pixels whose
// `need` byte is 0 are skipped (their entries are unspecified); a null
// `need` asks for every pixel. MP_diffInvTable must hold what
// mp_nbhsmooth::fillDiffInverse puts there for `eps`: the eight-pixel path
// works its entries out instead of loading them.
void MP_localContrastMeanRow(int y, const unsigned char *need, float eps, const MP_NeighbourhoodState &st, float *mean);

// Whether the eight-pixel path runs (the processor has AVX2 and the engine's
// fast paths are not switched off). Switching it off (MP_setFastPaths) makes
// every pixel take the one-pixel walk; tests compare both. The setter returns
// the previous state.
bool MP_localContrastMeanVectorised();
bool MP_setLocalContrastMeanVectorised(bool on);
