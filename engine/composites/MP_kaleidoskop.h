#pragma once
// Test switch of the abstract painting's faster form: true runs its
// neighbour choice in the portable vector halves even where the processor
// has AVX2, so tests on such a processor see the bytes of both.
extern bool MP_pointilizePortableLanes;
