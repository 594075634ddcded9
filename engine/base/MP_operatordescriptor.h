#pragma once
// One operator as the rest of the engine sees it: its processor function and
// the fixed facts about it that the dispatcher (MP_dispatch), the operator
// traits (MP_traits) and the OpenCL manager read.
//
// Every operator source file ends with a function MP_operators_<file>() that
// returns the descriptors of the operators it defines. The build finds those
// functions in the engine's sources and MP_operators.cpp calls each of them,
// which also keeps their objects in a link against the static engine. The
// descriptors are constants, so nothing registers itself at start-up and
// nothing depends on the order of static initialisation; the tables built
// from them are made on first use.
//
// A field left out takes the answer that most operators have: processor
// only, no yes/no facts, halo not listed (500 rows), no spline or geometry
// row, always active, no OpenCL kernel.
#include "engine/base/MP_params.h"

#include <span>

// Where the kernel runner may run the operator.
enum class MP_Placement : unsigned char {
    Processor,   // always the processor function
    OpenCL,      // its OpenCL kernel when a device is ready
    SpeedTested, // OpenCL unless the kernel speed test set the kernel's force-processor flag
};

// Yes/no facts, or-ed into MP_OperatorDescriptor::flags.
enum : unsigned {
    MP_OP_WHOLE_IMAGE = 1u << 0, // an OpenCL run must not be cut into row stripes
    MP_OP_MASK = 1u << 1,        // a mask operator
    MP_OP_TONEMAPPING = 1u << 2, // a tone-mapping operator
    MP_OP_ORIGINAL = 1u << 3,    // reads the unfiltered image as well
    MP_OP_LOOPSTEP_09 = 1u << 4, // samples with a step factor of 0.9 instead of 1.0
    // Facts for the build's check of the rows against the operator's
    // definition (tools/operatorrows):
    // reads the curves of its definition itself (a masking curve, say), so its
    // spline row, if any, is not the definition's first spline;
    MP_OP_OWN_CURVE_ROWS = 1u << 5,
    // its definition is one the catalogue does not list, and its rows are the
    // engine's own, not those of that definition.
    MP_OP_UNLISTED_OWN_ROWS = 1u << 6,
};

// Halo rows above and below an output row. p0 is the first slider p[0][0]
// and psf the block's previewscalingfactor; computed halos are formed in
// single precision in the order shown and truncated toward zero.
struct MP_Halo {
    enum Rule : unsigned char {
        Unlisted,    // the default of 500 rows
        Fixed,       // value
        Scaled,      // value x psf
        Radius,      // (p0 x value) x psf; value is the family's largest kernel size in the
                     // OpenCL program (chromatic aberration 30, denoise 50, radial blur 200,
                     // tone mapping 500)
        RadiusThird, // ((p0 x value) / 3) x psf
        RawRadius,   // p0 itself, unscaled
    };
    Rule rule = Unlisted;
    float value = 0.0f;
};

constexpr MP_Halo MP_haloFixed(float rows) { return {MP_Halo::Fixed, rows}; }
constexpr MP_Halo MP_haloScaled(float rows) { return {MP_Halo::Scaled, rows}; }
constexpr MP_Halo MP_haloRadius(float largest) { return {MP_Halo::Radius, largest}; }
constexpr MP_Halo MP_haloRadiusThird(float largest) { return {MP_Halo::RadiusThird, largest}; }
constexpr MP_Halo MP_haloRawRadius() { return {MP_Halo::RawRadius, 0.0f}; }

// Settings that leave the image unchanged: the operator is skipped when every
// condition of its rule holds. A condition tests value 0 of the rows
// first..last, except Grey and Identity, which read a colour and a spline
// row. A NaN satisfies no condition. The last condition of every rule is
// the layer-effect combo at layer mode 0.
enum class MP_NeutralTest : unsigned char {
    Zero,     // p <= 0.001
    Full,     // p >= 0.999
    Centre,   // 0.499 <= p <= 0.501
    NotAbove, // p <= 0, exactly
    Near,     // |p - value| <= 0.001f, the difference in single precision
    Half,     // 0.4999 <= p <= 0.5001
    Grey,     // red, green and blue (values 2, 3, 4) pairwise near each other
    Identity, // each of the six spline points has x near y
};

struct MP_NeutralCondition {
    MP_NeutralTest test;
    int first;
    int last;
    float value;
};

constexpr MP_NeutralCondition MP_neutralZero(int first, int last = -1)
{
    return {MP_NeutralTest::Zero, first, last < 0 ? first : last, 0.0f};
}
constexpr MP_NeutralCondition MP_neutralFull(int row) { return {MP_NeutralTest::Full, row, row, 0.0f}; }
constexpr MP_NeutralCondition MP_neutralCentre(int first, int last = -1)
{
    return {MP_NeutralTest::Centre, first, last < 0 ? first : last, 0.0f};
}
constexpr MP_NeutralCondition MP_neutralNotAbove(int row) { return {MP_NeutralTest::NotAbove, row, row, 0.0f}; }
constexpr MP_NeutralCondition MP_neutralNear(int row, float value) { return {MP_NeutralTest::Near, row, row, value}; }
constexpr MP_NeutralCondition MP_neutralHalf(int first, int last) { return {MP_NeutralTest::Half, first, last, 0.0f}; }
constexpr MP_NeutralCondition MP_neutralGrey(int row) { return {MP_NeutralTest::Grey, row, row, 0.0f}; }
constexpr MP_NeutralCondition MP_neutralIdentity(int row) { return {MP_NeutralTest::Identity, row, row, 0.0f}; }

// `order` is the rule's place in the one table of rules that the traits
// walk. Only a name that leads several kernel names (a leading part such as
// "MP_calcPixelColor") meets more than one rule; it takes the answer of the
// matching rule with the highest order. A new rule takes the next free number.
struct MP_NeutralRule {
    int order;
    std::span<const MP_NeutralCondition> conditions;
};

// Rules that operators of several families share.
inline constexpr MP_NeutralCondition MP_kSliderOff[] = {MP_neutralZero(0), MP_neutralZero(2)};
inline constexpr MP_NeutralRule MP_neutralSliderOff{0, MP_kSliderOff};
inline constexpr MP_NeutralCondition MP_kHSLOff[] = {MP_neutralCentre(0, 2), MP_neutralZero(4)};
inline constexpr MP_NeutralRule MP_neutralHSLOff{9, MP_kHSLOff};
inline constexpr MP_NeutralCondition MP_kSoftContrastOff[] = {MP_neutralNear(1, 0.5f), MP_neutralZero(3)};
inline constexpr MP_NeutralRule MP_neutralSoftContrastOff{19, MP_kSoftContrastOff};
inline constexpr MP_NeutralCondition MP_kLocalContrastOff[] = {MP_neutralNear(1, 0.25f), MP_neutralZero(3)};
inline constexpr MP_NeutralRule MP_neutralLocalContrastOff{21, MP_kLocalContrastOff};

// The operator's kernel in the OpenCL program text (its family's part, <family>/MP_<family>.cl).
enum class MP_OpenCLBody : unsigned char {
    None,        // no kernel in the text
    Unguarded,   // no guard: always built
    OwnGuard,    // under "#ifndef CL_DISABLE_Pixel" + operator name; built unless a define is prepended
    ToneMapping, // inside "#ifdef CL_COMPILE_ALG_TONEMAPPING", which the build leaves off
    HDR,         // inside CL_COMPILE_ALG_HDR, left off
    Focus,       // inside CL_COMPILE_ALG_FOCUS, left off
};

struct MP_OperatorDescriptor {
    const char *name; // kernel name: "MP_calcPixel" + operator name
    // Row of the dispatch table for the fixed set of kernels (0..320). An
    // operator beyond that set leaves it at -1 and takes a row after the set,
    // in name order.
    int place = -1;
    MP_OperatorFunc run; // the processor function in the common call form
    MP_Placement placement = MP_Placement::Processor;
    unsigned flags = 0; // MP_OP_...
    MP_Halo halo = {};
    int splineRow = -1;   // parameter row of the six-point spline
    int geometryRow = -1; // parameter row of the geometry sets
    const MP_NeutralRule *neutral = nullptr;
    MP_OpenCLBody openCL = MP_OpenCLBody::None;
};

using MP_OperatorList = std::span<const MP_OperatorDescriptor>;

// The descriptors of every operator source file, the files in path order.
std::span<const MP_OperatorList> MP_getOperatorLists();

// The descriptor whose name equals the whole given name, or null.
const MP_OperatorDescriptor *MP_findOperatorDescriptor(const char *kernelName);

// Calls f(descriptor) for every descriptor.
template <typename F>
void MP_forEachOperatorDescriptor(F &&f)
{
    for (const MP_OperatorList &list : MP_getOperatorLists())
        for (const MP_OperatorDescriptor &d : list)
            f(d);
}

// Operators that take one leading integer before the common arguments (the
// Gauss aura takes 4) run through MP_withLeadingInt<operator, value>.
using MP_LeadingIntOperatorFunc = int (*)(int lead, int width, int height, unsigned short *src,
                                          unsigned short *dst, int srcBpp, int dstBpp, MP_Params *params);

template <MP_LeadingIntOperatorFunc Op, int Lead>
int MP_withLeadingInt(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                      MP_Params *params)
{
    return Op(Lead, width, height, src, dst, srcBpp, dstBpp, params);
}
