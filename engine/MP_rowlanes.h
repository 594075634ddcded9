#pragma once
// Row loops over eight neighbouring pixels at a time. Each lane does what the
// operator's per-pixel loop does for its pixel, in the same order, so both
// give the same codes; the per-pixel loop stays as the reference and as the
// path of processors without the vector instructions.

// True when the row loops may run: they are switched on (the default) and,
// for MP_rowLanesAvx2, the processor has the AVX2 instructions.
bool MP_rowLanesOn();
bool MP_rowLanesAvx2();

// Switches the row loops off (every pixel through the per-pixel loop) or on
// again; for tests and benchmarks that compare the two.
void MP_setRowLanes(bool on);
