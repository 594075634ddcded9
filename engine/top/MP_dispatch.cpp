#include "engine/top/MP_dispatch.h"

#include "engine/base/MP_operatordescriptor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
namespace mpdispatch {

// The dispatch table: every descriptor's kernel name, the fixed set in the
// places its descriptors give, then the operators beyond it in name order.
// No name is a leading part of another, so an exact name selects exactly one
// row. Each row starts with its descriptor's function; tests may replace
// single entries. Built on first use; the functions are read and written
// under the engine lock.
struct Table {
    std::vector<const char *> names;
    std::vector<MP_OperatorFunc> functions;

    Table()
    {
        std::vector<const MP_OperatorDescriptor *> placed, beyond;
        MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
            (d.place >= 0 ? placed : beyond).push_back(&d);
        });
        std::stable_sort(placed.begin(), placed.end(), [](const auto *a, const auto *b) { return a->place < b->place; });
        std::stable_sort(beyond.begin(), beyond.end(),
                         [](const auto *a, const auto *b) { return std::strcmp(a->name, b->name) < 0; });
        placed.insert(placed.end(), beyond.begin(), beyond.end());
        for (const MP_OperatorDescriptor *d : placed) {
            names.push_back(d->name);
            functions.push_back(d->run);
        }
    }
};

Table &table()
{
    static Table t;
    return t;
}

int kernelCount() { return int(table().names.size()); }

int findKernel(const char *name)
{
    if (!name)
        return -1;
    const std::vector<const char *> &names = table().names;
    for (int i = 0, n = int(names.size()); i < n; ++i)
        if (std::strcmp(names[i], name) == 0)
            return i;
    return -1;
}

MP_OperatorFunc &functionOf(int index) { return table().functions[std::size_t(index)]; }

} // namespace mpdispatch
} // namespace

int MP_calcKernelCPU(const char *name, int width, int height, unsigned short *src, unsigned short *dst,
                     int srcBpp, int dstBpp, MP_Params *params, int progressStep, float progressOffset,
                     float progressScale)
{
    const MP_EngineLock lock;
    MP_setProgressContext(progressStep, progressOffset, progressScale);
    if (!src || !dst)
        return -2;

    const int index = mpdispatch::findKernel(name);
    if (index < 0) {
        std::printf("MP_calcKernelCPU() -> unknown kernel -> %s\n", name ? name : "(null)");
        std::fflush(stdout);
        return -2;
    }
    const MP_OperatorFunc op = mpdispatch::functionOf(index);
    if (!op) {
        std::printf("MP_calcKernelCPU() -> kernel not built -> %s\n", name);
        std::fflush(stdout);
        return -2;
    }
    return op(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_getKernelCount() { return mpdispatch::kernelCount(); }

const char *MP_getKernelName(int index)
{
    return index >= 0 && index < mpdispatch::kernelCount() ? mpdispatch::table().names[std::size_t(index)] : nullptr;
}

int MP_getKernelIndex(const char *name) { return mpdispatch::findKernel(name); }

int MP_isKernelBuilt(const char *name)
{
    return MP_getKernelOperator(name) ? 1 : 0;
}

MP_OperatorFunc MP_getKernelOperator(const char *name)
{
    const MP_EngineLock lock;
    const int index = mpdispatch::findKernel(name);
    return index >= 0 ? mpdispatch::functionOf(index) : nullptr;
}

int MP_setKernelOperator(const char *name, MP_OperatorFunc op)
{
    const MP_EngineLock lock;
    const int index = mpdispatch::findKernel(name);
    if (index < 0)
        return -2;
    mpdispatch::functionOf(index) = op;
    return 0;
}
