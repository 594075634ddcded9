#pragma once
// Helpers shared by the pixel operators: the half-width profile of the
// circular neighbourhood kernel, the sampling step inside it, the layer
// blend of an effect colour over its source colour, and the geometry sets
// (up to 32 soft ellipse/rectangle shapes per operator) that restrict where
// an operator acts.
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"

// ---------------------------------------------------------------------------
// Kernel profile and sampling step
// ---------------------------------------------------------------------------

// Fills params->lx (index 500 = centre row) with the odd half widths of a
// superquadric kernel of the given radius (shape params->kernel_exponent) and
// params->lx_max with the largest of them. A radius above 500 leaves the
// profile all zero with lx_max 501; a negative radius gives zero and 0.
// Returns 0, or -2 without a parameter block.
// The first check of every operator call: -2 for a missing image or
// parameter block, -7 for a width or height below 1, else 0.
inline int MP_checkOperatorCall(int width, int height, const void *src, const void *dst, const MP_Params *params)
{
    if (!src || !dst || !params)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    return 0;
}

// Value `index` of parameter row `row`, made safe for tables and integer
// conversions: NaN reads as lo, everything else is held to [lo, hi]
// (infinities to the nearer end). Operators read every control through it.
inline float MP_paramValue(const MP_Params *params, int row, int index, float lo = 0.0f, float hi = 1.0f)
{
    const float v = params->p[row][index];
    return v != v ? lo : MP_clampf(v, lo, hi);
}

// The colour of row `row` (values 2, 3, 4) as a unit vector; each value is
// lifted by 0.001 first, so black reads as white (0.57735 each).
inline MP_float3 MP_paramColourDirection(const MP_Params *params, int row)
{
    return MP_normalizeFloat3(MP_paramValue(params, row, 2) + 0.001f, MP_paramValue(params, row, 3) + 0.001f,
                              MP_paramValue(params, row, 4) + 0.001f);
}

// Points an operator's band state at the picture its band tasks walk: size,
// source and destination (fields named source/destination or src/dst).
template <typename State, typename Source, typename Destination>
void MP_setBandFrame(State &st, int width, int height, Source src, Destination dst)
{
    st.width = width;
    st.height = height;
    if constexpr (requires { st.source; }) {
        st.source = src;
        st.destination = dst;
    } else {
        st.src = src;
        st.dst = dst;
    }
}

// The same and the combo's layer mode and opacity (field layerOpacity or opacity).
template <typename State, typename Source, typename Destination, typename Mode, typename Opacity>
void MP_setBandFrame(State &st, int width, int height, Source src, Destination dst, Mode layerMode,
                     Opacity layerOpacity)
{
    MP_setBandFrame(st, width, height, src, dst);
    st.layerMode = layerMode;
    if constexpr (requires { st.layerOpacity; })
        st.layerOpacity = layerOpacity;
    else
        st.opacity = layerOpacity;
}

int MP_calcKernelWidths(int radius, MP_Params *params);

// loopstep + kernelSize / (int)params->cpu_loopstep_mulitplier (integer
// quotient). A divisor below 1 counts as 1.
int MP_calcLoopstepCPU(int loopstep, int kernelSize, const MP_Params *params);

// Work units per OpenCL enqueue of the HD, UHD and U2HD denoise and sharpen
// kernels (from the quality slider p[1][0]); 0 for every other kernel.
int MP_getHDKernelSplitCount(const char *kernelName, const MP_Params *params);

// ---------------------------------------------------------------------------
// Layer modes. Colours are floats 0..1 per channel, x = red, y = green,
// z = blue. Mode 0 is "normal": the effect replaces the source.
// ---------------------------------------------------------------------------

#define MP_LAYERMODE_NORMAL 0
#define MP_LAYERMODE_MAX 68

// A family state's blend fields: the layer mode and opacity (0..1) of
// combo row `comboRow`, and the geometry row, active when the block asks
// for geometry.
template <typename State> void MP_setBlendFields(State &st, const MP_Params *params, int comboRow, int geometryRow)
{
    st.layerMode = int(MP_paramValue(params, comboRow, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    st.layerOpacity = MP_paramValue(params, comboRow, 1, 0.0f, 100.0f) * 0.01f;
    st.geometryRow = geometryRow;
    st.geometry = params->geometry_needed != 0;
}

// Blends the effect over the source by the layer mode; the result is left in
// eff and returned. Not clamped. Undefined modes (48, 49, 59, negative, above
// 68) leave the effect unchanged.
MP_float3 MP_blendLayerMethod(const MP_float3 &src, MP_float3 &eff, int mode);

// Layer blend (for mode > 0), then (1 - opacity) x src + opacity x result
// when opacity < 1, then each channel clamped to 0..1 (NaN becomes 0). The
// result is left in eff and returned.
MP_float3 MP_blendLayerMethodOpacity(const MP_float3 &src, MP_float3 &eff, int mode, float opacity);

// eff = (1 - factor) x src + factor x eff per channel; not clamped.
MP_float3 MP_mixRGB(const MP_float3 &src, MP_float3 &eff, float factor);

// One pixel's layer tail: the effect over the source by layer method and
// opacity (MP_blendLayerMethodOpacity), mixed with the source by the geometry
// opacity g when that is below 1 (MP_mixRGB), stored as three 16-bit values
// (MP_store16). The channels come in registers, not through memory: masked
// workers call this once a pixel.
void MP_storeLayeredChannels(unsigned short *out, float o0, float o1, float o2, float e0, float e1, float e2, int mode,
                             float opacity, float g);

inline void MP_storeLayered(unsigned short *out, const MP_float3 &src, MP_float3 eff, int mode, float opacity, float g)
{
    MP_storeLayeredChannels(out, src.x, src.y, src.z, eff.x, eff.y, eff.z, mode, opacity, g);
}

// MP_storeLayeredChannels for n pixels of one row: pixel k is column xs[k] of
// `row` (the row's first pixel), with source channels o[3k..3k+2], effect
// channels e[3k..3k+2] and geometry opacity g[k]. The mode is chosen once
// for all n.
void MP_storeLayeredPixels(unsigned short *row, const int *xs, const float *o, const float *e, const float *g, int n,
                           int mode, float opacity);

// Pixel runs of the layer stage without geometry, the fast form of a full
// worker's per-pixel tail: pixel k (k < n <= MP_LAYER_RUN) has source
// channels o[0][k], o[1][k], o[2][k] and effect channels e[0][k], e[1][k],
// e[2][k] (planes of MP_LAYER_RUN floats); out[3k..3k+2] receives
// MP_blendLayerMethodOpacity of them stored as trunc(v x 65535) held to
// 0..65535, the bits of the per-pixel tail. The mode is chosen once for the
// run; the AVX2 copy runs where MP_useAvx2() allows it.
constexpr int MP_LAYER_RUN = 64;
void MP_storeLayeredRun(unsigned short *out, const float (*o)[MP_LAYER_RUN], const float (*e)[MP_LAYER_RUN], int n,
                        int mode, float opacity);

// Lays a whole 16-bit effect image over its source image: dst holds the
// effect on entry and receives, per pixel, MP_blendLayerMethodOpacity of
// (src, dst) with 16-bit values read as v x 1/65535 and written back as
// value x 65535 truncated. With a geometry block whose geometry_needed is
// above 0 (prepared by MP_prepareGeometrySets for this width and height),
// the result is mixed with the source by MP_getGeometryOpacity, and pixels
// outside the sets get the source colour unchanged. Pixels are 3 or more
// 16-bit channels (bytes per pixel even and >= 6, RGB first); channels past
// the third keep dst's values. Runs in row bands on the job runner (one per
// engine thread); with the engine's stop flag set no band runs and dst keeps
// the effect, as with every band operation.
// Opacity <= 0 copies the source exactly; a mode without effect at opacity
// >= 1 without geometry leaves dst untouched.
// Returns 0, -2 for a missing buffer or an unusable pixel size, -7 for a
// width or height below 1.
int MP_blendLayerImage(int width, int height, const unsigned short *src, unsigned short *dst,
                       int srcBytesPerPixel, int dstBytesPerPixel, int mode, float opacity,
                       const MP_Params *geometry = nullptr);

// ---------------------------------------------------------------------------
// Geometry sets. A geometry row holds 32 sets of 8 values:
// type (0 empty, 1 additive, 2 subtractive), half width and half height as
// fractions of the image size, hardness 0..1, shape 0..1 (diamond, ellipse,
// near rectangle), opacity, centre x and y as fractions of the image size.
// ---------------------------------------------------------------------------

#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f

// Grows the process-wide geometry tables for a width x height image; they
// never shrink. Returns 0 or -1 when an allocation fails.
int MP_allocGeometryTables(int width, int height);

// Frees the geometry tables (engine start and exit).
void MP_freeGeometryTables();

// Reads the geometry sets of parameter row `row` and builds the tables that
// MP_getGeometryOpacity reads. Writes geometry_addidx/addam, geometry_subidx/
// subam and geometry_needed (the number of non-empty sets) into the block;
// the geometry row itself is left as it is, so preparing a block twice gives
// the same tables. Returns 0, -1 when the tables cannot be allocated (the
// sets then cover nothing: MP_getGeometryOpacity gives 0 everywhere), -2
// without a block or for a row outside 0..MP_MAX_PARAMETER-1, -7 for a width
// or height below 1 (both with geometry_needed 0).
int MP_prepareGeometrySets(int width, int height, int row, MP_Params *params);

// Geometry opacity 0..1 at pixel (x, y) from the last preparation: the
// strongest additive set minus the strongest subtractive set covering the
// pixel; 1 outside all sets when there is no additive set, else 0 there;
// values below 0.0025 become 0. 0 for a pixel outside the prepared image.
// Read-only: band workers call it concurrently.
float MP_getGeometryOpacity(int x, int y, int width, int height, int row, const MP_Params *params);
