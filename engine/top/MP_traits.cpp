#include "engine/top/MP_traits.h"

#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_operatordescriptor.h"

#include "engine/base/MP_params.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

// The answers come from the operators' descriptors (MP_operatordescriptor.h),
// which each operator's source file declares. The walk below reproduces the
// rule of one table per trait walked in table order, where every matching
// entry sets the answer: a complete kernel name matches one descriptor; a
// leading part of several names takes the answer of the matching entry that
// comes last in the trait's table order, which each trait states as a key
// (spline and geometry: the row; halo: the rule and its value; active: the
// rule's order; speed-tested processor flags: the name).
#define MPK(word) "MP_calcPixel" word

namespace {
namespace mp_traits {

// Kernels with a force-processor flag, in kernel.ini order. The trait reads
// only the flags of the speed-tested operators; the others are kept for the
// file.
const char *const kForceCPUKernels[] = {
    MPK("ReExposePicture"),   MPK("SyntheticExposePicture"), MPK("ColorIntensity"),
    MPK("DeNoiseMedian"),     MPK("Sharpen"),                MPK("ColorSpaceConversion"),
    MPK("DeNoiseLumHD"),      MPK("HDLumSharpen"),           MPK("HDRlumentropy"),
    MPK("HDRlumrgb"),         MPK("HDRlinear"),              MPK("HDRloglinear"),
    MPK("HDRquadriclinear"),  MPK("HDRsatlig"),
};
constexpr int kForceCPUCount = int(sizeof(kForceCPUKernels) / sizeof(kForceCPUKernels[0]));

std::atomic<int> g_forceCPU[kForceCPUCount] = {};

// ---------------------------------------------------------------------------

// True when the listed name begins with the whole given name.
bool matches(const char *listed, const char *given, std::size_t length)
{
    return std::strncmp(listed, given, length) == 0;
}

// Whether any descriptor with one of the given flags matches the name.
bool anyFlagged(unsigned flag, const char *given)
{
    if (!given)
        return false;
    const std::size_t length = std::strlen(given);
    bool found = false;
    MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
        if ((d.flags & flag) != 0 && matches(d.name, given, length))
            found = true;
    });
    return found;
}

// Keeps the matching descriptor with the largest key, the one a walk of the
// trait's table in its order would have met last. Equal keys give equal
// answers, so ties may go either way.
template <typename Listed, typename Key>
const MP_OperatorDescriptor *lastMatch(const char *given, Listed listed, Key key)
{
    if (!given)
        return nullptr;
    const std::size_t length = std::strlen(given);
    const MP_OperatorDescriptor *best = nullptr;
    MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
        if (listed(d) && matches(d.name, given, length) && (!best || key(*best) < key(d)))
            best = &d;
    });
    return best;
}

// Order of the halo table: the constant halos by value, the scaled ones by
// value, then the radius halos by their largest radius (the third-of-radius
// rule before the plain one at equal radius), and the raw radius last.
struct HaloKey {
    int group;
    float value;
    int within;
    bool operator<(const HaloKey &o) const
    {
        if (group != o.group)
            return group < o.group;
        if (value != o.value)
            return value < o.value;
        return within < o.within;
    }
};

HaloKey haloKey(const MP_Halo &halo)
{
    switch (halo.rule) {
    case MP_Halo::Unlisted:
    case MP_Halo::Fixed:
        return {0, halo.value, 0};
    case MP_Halo::Scaled:
        return {1, halo.value, 0};
    case MP_Halo::RadiusThird:
        return {2, halo.value, 0};
    case MP_Halo::Radius:
        return {2, halo.value, 1};
    case MP_Halo::RawRadius:
        return {3, 0.0f, 0};
    }
    return {0, 0.0f, 0};
}

int rowLookup(const char *given, int MP_OperatorDescriptor::*row)
{
    const MP_OperatorDescriptor *d = lastMatch(
        given, [row](const MP_OperatorDescriptor &o) { return o.*row >= 0; },
        [row](const MP_OperatorDescriptor &o) { return o.*row; });
    return d ? d->*row : -1;
}

int forceFlagIndex(const char *kernelName)
{
    if (!kernelName)
        return -1;
    for (int i = 0; i < kForceCPUCount; ++i)
        if (std::strcmp(kForceCPUKernels[i], kernelName) == 0)
            return i;
    return -1;
}

int forceFlag(const char *kernelName)
{
    const int index = forceFlagIndex(kernelName);
    return index < 0 ? 0 : g_forceCPU[index].load(std::memory_order_relaxed);
}

// Truncation toward zero with a defined answer for every float: a NaN gives 0
// and values outside the int range saturate, where a plain cast would be
// undefined behaviour.
int truncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

// |a - b| formed in single precision, compared in double against the single
// precision value of 0.001; a NaN is never near anything.
bool nearlyEqual(float a, float b)
{
    const float difference = std::fabs(a - b);
    return static_cast<double>(difference) <= static_cast<double>(0.001f);
}

bool rowHolds(MP_NeutralTest test, const float *row, float value)
{
    const double v = row[0];
    switch (test) {
    case MP_NeutralTest::Zero:
        return v <= 0.001;
    case MP_NeutralTest::Full:
        return v >= 0.999;
    case MP_NeutralTest::Centre:
        return v >= 0.499 && v <= 0.501;
    case MP_NeutralTest::NotAbove:
        return v <= 0.0;
    case MP_NeutralTest::Near:
        return nearlyEqual(row[0], value);
    case MP_NeutralTest::Half:
        return v >= 0.4999 && v <= 0.5001;
    case MP_NeutralTest::Grey:
        return nearlyEqual(row[2], row[3]) && nearlyEqual(row[3], row[4])
            && nearlyEqual(row[2], row[4]);
    case MP_NeutralTest::Identity:
        for (int k = 0; k < 6; ++k)
            if (!nearlyEqual(row[2 * k], row[2 * k + 1]))
                return false;
        return true;
    }
    return false;
}

bool isNeutral(std::span<const MP_NeutralCondition> conditions, const MP_Params &params)
{
    for (const MP_NeutralCondition &c : conditions)
        for (int row = c.first; row <= c.last; ++row)
            if (!rowHolds(c.test, params.p[row], c.value))
                return false;
    return true;
}

int haloRows(const MP_Halo &halo, const MP_Params *params)
{
    const float value = halo.value;
    if (halo.rule == MP_Halo::Unlisted || halo.rule == MP_Halo::Fixed)
        return static_cast<int>(value);
    if (!params)
        return 500;
    const float psf = params->previewscalingfactor;
    const float radius = params->p[0][0];
    switch (halo.rule) {
    case MP_Halo::Unlisted:
    case MP_Halo::Fixed:
        break;
    case MP_Halo::Scaled:
        return truncateToInt(value * psf);
    case MP_Halo::Radius: {
        const float size = radius * value;
        return truncateToInt(size * psf);
    }
    case MP_Halo::RadiusThird: {
        const float size = radius * value;
        const float third = size / 3.0f;
        return truncateToInt(third * psf);
    }
    case MP_Halo::RawRadius:
        return truncateToInt(radius);
    }
    return 500;
}

} // namespace mp_traits
} // namespace

int MP_isOperatorActive(const char *kernelName, const MP_Params *params)
{
    using namespace mp_traits;
    if (!kernelName || !params)
        return 1;
    const MP_OperatorDescriptor *d = lastMatch(
        kernelName, [](const MP_OperatorDescriptor &o) { return o.neutral != nullptr; },
        [](const MP_OperatorDescriptor &o) { return o.neutral->order; });
    return d && isNeutral(d->neutral->conditions, *params) ? 0 : 1;
}

int MP_needsWholeImage(const char *kernelName)
{
    return mp_traits::anyFlagged(MP_OP_WHOLE_IMAGE, kernelName) ? 1 : 0;
}

int MP_isCPUOperator(const char *kernelName)
{
    using namespace mp_traits;
    int result = 0;
    if (!kernelName)
        return result;
    const std::size_t length = std::strlen(kernelName);
    // Every dispatch kernel runs on the processor, except those that may use
    // OpenCL and, after them, those whose flag the speed test decides: later
    // matches override earlier ones.
    for (int i = 0, n = MP_getKernelCount(); i < n; ++i)
        if (matches(MP_getKernelName(i), kernelName, length))
            result = 1;
    MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
        if (d.placement == MP_Placement::OpenCL && matches(d.name, kernelName, length))
            result = 0;
    });
    const MP_OperatorDescriptor *tested = lastMatch(
        kernelName, [](const MP_OperatorDescriptor &o) { return o.placement == MP_Placement::SpeedTested; },
        [](const MP_OperatorDescriptor &o) { return std::string_view(o.name); });
    if (tested)
        result = forceFlag(tested->name);
    return result;
}

int MP_isMaskOperator(const char *kernelName)
{
    return mp_traits::anyFlagged(MP_OP_MASK, kernelName) ? 1 : 0;
}

int MP_isTonemappingOperator(const char *kernelName)
{
    return mp_traits::anyFlagged(MP_OP_TONEMAPPING, kernelName) ? 1 : 0;
}

int MP_needsOriginalImage(const char *kernelName)
{
    return mp_traits::anyFlagged(MP_OP_ORIGINAL, kernelName) ? 1 : 0;
}

int MP_getKernelBorder(const char *kernelName, const MP_Params *params)
{
    using namespace mp_traits;
    const MP_OperatorDescriptor *d = lastMatch(
        kernelName, [](const MP_OperatorDescriptor &o) { return o.halo.rule != MP_Halo::Unlisted; },
        [](const MP_OperatorDescriptor &o) { return haloKey(o.halo); });
    return d ? haloRows(d->halo, params) : 500;
}

int MP_getSplineParameterIndex(const char *kernelName)
{
    return mp_traits::rowLookup(kernelName, &MP_OperatorDescriptor::splineRow);
}

int MP_getGeometryParameterIndex(const char *kernelName)
{
    return mp_traits::rowLookup(kernelName, &MP_OperatorDescriptor::geometryRow);
}

float MP_getLoopstepFactor(const char *kernelName)
{
    return mp_traits::anyFlagged(MP_OP_LOOPSTEP_09, kernelName) ? 0.9f : 1.0f;
}

int MP_setForceCPUFlag(const char *kernelName, int flag)
{
    const int index = mp_traits::forceFlagIndex(kernelName);
    if (index < 0)
        return -2;
    mp_traits::g_forceCPU[index].store(flag != 0 ? 1 : 0, std::memory_order_relaxed);
    return 0;
}

int MP_getForceCPUFlag(const char *kernelName)
{
    return mp_traits::forceFlag(kernelName);
}

void MP_resetForceCPUFlags()
{
    for (std::atomic<int> &flag : mp_traits::g_forceCPU)
        flag.store(0, std::memory_order_relaxed);
}

int MP_getForceCPUKernelCount()
{
    return mp_traits::kForceCPUCount;
}

const char *MP_getForceCPUKernelName(int index)
{
    if (index < 0 || index >= mp_traits::kForceCPUCount)
        return nullptr;
    return mp_traits::kForceCPUKernels[index];
}


#undef MPK
