#pragma once
// What the last full (not tile) run of a chain gave: which chain, its result
// (0, or the first failing step's code) and a serial that every such run
// raises. Read by the latency probe, which must tell the picture of the chain
// it asked for from any other repaint and a failed run from a good one.
#include <cstdint>

class CPostProcessing;

struct SChainRunRecord {
    const CPostProcessing *chain = nullptr;
    int result = 0;
    std::uint64_t serial = 0; // 0: no full run yet
};

SChainRunRecord LastFullChainRun();
