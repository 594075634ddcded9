/*
 * Runs an operator through a process-wide hook when one is set, else calls it directly.
 */
#include "engine/artistic/MP_artistic.h"

#include <atomic>

namespace {
std::atomic<MP_ChainStepHook> s_chainStepHook{nullptr};
} // namespace

int MP_runChainStep(MP_OperatorFunc op, int width, int height, unsigned short *src, unsigned short *dst, int arg5,
                    int bpp, MP_Params *params)
{
    // One load serves test and call, so a concurrent reset cannot null the pointer in between.
    if (const MP_ChainStepHook hook = s_chainStepHook.load(std::memory_order_relaxed))
        return hook(op, width, height, src, dst, arg5, bpp, params);
    return op(width, height, src, dst, arg5, bpp, params);
}

void MP_setChainStepHook(MP_ChainStepHook hook) { s_chainStepHook.store(hook, std::memory_order_relaxed); }
