/*
 * Device side of the engine's pixel operators.
 *
 * The host (OpenCLManager::init) prepends a block of "#define" lines that
 * switch the layer-effect and geometry features on and leave out the kernels
 * whose device version is not used; then the text is built with
 * "-cl-mad-enable". Every kernel takes the same five arguments:
 *   0 sizex  image width
 *   1 sizey  rows held by the buffers (whole image, or one stripe with halo)
 *   2 source input RGB48, rows of sizex pixels
 *   3 dest   output RGB48, same layout
 *   4 params the uploaded MP_Params block
 * and computes, per work item (x, y), what the processor operator of the same
 * kernel name computes for that pixel.
 *
 * The text is joined at build time from parts: this prelude, the helpers
 * the kernels of several families share, then one part per operator family,
 * kept beside the family's processor operators (engine/<family>/MP_<family>.cl).
 */

/* ------------------------------------------------------------------------ */
/* Switches                                                                 */
/* ------------------------------------------------------------------------ */

/* Algorithm groups that stay on the processor (weight maps, focus stacking,
 * tone mapping): left undefined. */
/* #define CL_COMPILE_ALG_HDR */
/* #define CL_COMPILE_ALG_FOCUS */
/* #define CL_COMPILE_ALG_TONEMAPPING */

#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
#define USE_SPLINE_FROM_COEFFICIENT
/* #define MP_PANORAMA_VERTIKAL */
/* #define MP_TM_ALLOWDETAIL */

/* ------------------------------------------------------------------------ */
/* Macros and constants                                                     */
/* ------------------------------------------------------------------------ */

#define KERNEL_EXPONENT params->kernel_exponent
#define STRUCTTYPE __global
#define SPLINECALL v=MP_cubicSplineFromCoefficients(lum0, params);

#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize

#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

#define HDR_WEIGHT_POWER 3.0f
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f

/* ------------------------------------------------------------------------ */
/* Parameter block: byte for byte the host's MP_Params (13768 bytes).       */
/* ------------------------------------------------------------------------ */

struct Params {
    int loopstep;                     /*     0 */
    float lumr, lumg, lumb;           /*     4 */
    float lummin, lummax;             /*    16 */
    float previewscalingfactor;       /*    24 */
    float kernel_exponent;            /*    28 */
    float anim_count;                 /*    32 */
    float gpu_loopstep_mulitplier;    /*    36 */
    float cpu_loopstep_mulitplier;    /*    40 */
    float unit_kernel_multiplier;     /*    44 */
    float tmedgeprotectexp;           /*    48 */
    float tmedgeprotectmul;           /*    52 */
    int panoramamode;                 /*    56 */
    int geometry_needed;              /*    60 */
    int geometry_addidx[MP_MAX_GEOMETRYSETS]; /* 64 */
    int geometry_addam;               /*   192 */
    int geometry_subidx[MP_MAX_GEOMETRYSETS]; /* 196 */
    int geometry_subam;               /*   324 */
    int width;                        /*   328 */
    int height;                       /*   332 */
    int y_offset;                     /*   336 */
    float a[7];                       /*   340 */
    float b[7];                       /*   368 */
    float c[7];                       /*   396 */
    float d[7];                       /*   424 */
    float xp[7];                      /*   452 */
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS]; /* 480 */
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];          /* 11744 */
    short lx_max;                     /* 13746 */
    int depthmapwidth;                /* 13748 */
    int depthmapheight;               /* 13752 */
    /* The host keeps a pointer here that no kernel reads; an 8-byte aligned
     * array keeps the offset (13760) and the size of the record. */
    ulong depthmap[1];                /* 13760 */
};

