#pragma once
// Fast paths of operators whose per-pixel loop stays as the reference: row
// loops over eight neighbouring pixels at a time (each lane does what the
// per-pixel loop does for its pixel, in the same order) and loops that take
// per-run quotients out of the pixel. Both give the same codes; the
// reference is also the path of processors without the vector instructions.

// True when the fast paths may run: they are switched on (the default) and,
// for MP_rowLanesAvx2, the processor has the AVX2 instructions.
bool MP_rowLanesOn();
bool MP_rowLanesAvx2();

// Switches the fast paths off (every pixel through the reference loop) or on
// again; for tests and benchmarks that compare the two.
void MP_setRowLanes(bool on);
