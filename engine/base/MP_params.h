#pragma once
// The operator parameter block shared byte for byte with the OpenCL program,
// and the job record every band worker receives.
#include <cstddef>
#include <cstdint>

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500

struct MP_Params {
    std::int32_t loopstep;            // 1 maximal .. 4 low quality
    float lumr, lumg, lumb;           // luminance shares
    float lummin, lummax;             // reserved, left 0
    float previewscalingfactor;       // working image / full image, 0..1
    float kernel_exponent;            // superquadric kernel shape
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    std::int32_t panoramamode;        // 1: wrap round left and right edges
    std::int32_t geometry_needed;     // number of geometry sets to evaluate
    std::int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_addam;
    std::int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_subam;
    std::int32_t width;
    std::int32_t height;
    std::int32_t y_offset;            // image row of the first row of the stripe buffer
    float a[7], b[7], c[7], d[7];     // spline coefficients
    float xp[7];                      // spline knots
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    std::int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1]; // kernel widths, centre at 500
    std::int16_t lx_max;
    std::int32_t depthmapwidth;
    std::int32_t depthmapheight;
    void *depthmap;
};

// The device declares the same record; these offsets are the contract.
static_assert(sizeof(void *) == 8, "the parameter block layout assumes 64-bit pointers");
static_assert(sizeof(MP_Params) == 13768);
static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, lumb) == 12);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, kernel_exponent) == 28);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(MP_Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(MP_Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(MP_Params, tmedgeprotectexp) == 48);
static_assert(offsetof(MP_Params, tmedgeprotectmul) == 52);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, height) == 332);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, b) == 368);
static_assert(offsetof(MP_Params, c) == 396);
static_assert(offsetof(MP_Params, d) == 424);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, p) + (10 * MP_MAX_PARAMETERSETS + 255) * sizeof(float) == 11740);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
static_assert(offsetof(MP_Params, depthmap) == 13760);

// One band job: a rectangle of the image, the task's place among its
// sisters, two task-private buffers and the operator family's shared state.
// Copied by value into every task, so a starter may reuse one record.
struct TaskFuncParams {
    std::int32_t xstart; // first column
    std::int32_t xend;   // column after the last
    std::int32_t ystart; // first row
    std::int32_t yend;   // row after the last
    std::int32_t index;  // task number within the pass, 0-based
    std::int32_t count;  // tasks of the pass
    void *buf1;
    void *buf2;
    const MP_Params *params;
    void *shared;
};

// Common operator call form. Headers declare an operator in it as
// `MP_Operator MP_calcPixelName;`.
using MP_Operator = int(int width, int height, unsigned short *src, unsigned short *dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params *params);
using MP_OperatorFunc = MP_Operator *;
