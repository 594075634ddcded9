#pragma once
// The selective painter's engine: mask tools (morphology, blur, paste,
// brush, stamp), flood fill and pick-mask creation, and the effect layer
// renderer that paints every active mask layer onto an RGB48 image.
// Plain functions with process-wide state: one call at a time. Rows are
// split into bands on job group 0 and joined before a function returns.
#include <cstdint>

#include "engine/masks/MP_grey16filters.h" // MP_MT_CalcSPGrey16Median

#define SEPA_STD_SLOTS 15
#define SEPA_COM_SLOTS 8
#define SEPA_TXT_SLOTS 16
#define SEPA_CFL_SLOTS 8
#define SEPA_BRUSH_SIZE 1414
#define SEPA_BRUSH_CENTER 707

// What the renderer reads. Plain record, copied by value; owns nothing.
struct SSePa_EffectParams {
    std::int32_t centerX;   // region centre in mask pixels; -1 = whole image
    std::int32_t centerY;
    float regionRadius;     // half side = trunc(regionRadius x 707) mask pixels
    std::int32_t width;     // image size
    std::int32_t height;
    std::uint16_t *unprocessed;
    std::uint16_t *source;
    std::uint16_t *target;
    std::int32_t maskWidth;
    std::int32_t maskHeight;

    std::uint16_t *stdMask[SEPA_STD_SLOTS];
    std::int32_t stdActive[SEPA_STD_SLOTS];
    float stdIntensity[SEPA_STD_SLOTS];
    std::int32_t stdSmartMode[SEPA_STD_SLOTS];

    std::uint16_t *cflMask[SEPA_CFL_SLOTS];
    std::int32_t cflActive[SEPA_CFL_SLOTS];
    float cflIntensity[SEPA_CFL_SLOTS];

    std::uint16_t *comMask[SEPA_COM_SLOTS];
    std::uint16_t *comImage[SEPA_COM_SLOTS];
    std::int32_t comActive[SEPA_COM_SLOTS];
    float comIntensity[SEPA_COM_SLOTS];
    float comZoom[SEPA_COM_SLOTS];
    float comScrollH[SEPA_COM_SLOTS];
    float comScrollV[SEPA_COM_SLOTS];
    std::int32_t comTiling[SEPA_COM_SLOTS];
    float comLuminance[SEPA_COM_SLOTS];
    float comContrast[SEPA_COM_SLOTS];
    float comSaturation[SEPA_COM_SLOTS];
    std::int32_t comAutoAspect[SEPA_COM_SLOTS];
    float comAspect[SEPA_COM_SLOTS];
    std::int32_t comOriginalWidth[SEPA_COM_SLOTS];
    std::int32_t comOriginalHeight[SEPA_COM_SLOTS];
    std::int32_t comLayerFX[SEPA_COM_SLOTS];

    std::uint16_t *txtMask[SEPA_TXT_SLOTS];
    std::int32_t txtActive[SEPA_TXT_SLOTS];
    float txtIntensity[SEPA_TXT_SLOTS];
    std::int32_t txtTextureIdx[SEPA_TXT_SLOTS];
    std::int32_t txtTextureQuality[SEPA_TXT_SLOTS];
    float txtScale[SEPA_TXT_SLOTS];
    float txtScaleH[SEPA_TXT_SLOTS];
    float txtScaleV[SEPA_TXT_SLOTS];
    float txtPerspectiveH[SEPA_TXT_SLOTS];
    float txtPerspectiveV[SEPA_TXT_SLOTS];
    float txtOffsetH[SEPA_TXT_SLOTS];
    float txtOffsetV[SEPA_TXT_SLOTS];
    float txtLuminance[SEPA_TXT_SLOTS];
    float txtContrast[SEPA_TXT_SLOTS];
    float txtGammaR[SEPA_TXT_SLOTS];
    float txtGammaG[SEPA_TXT_SLOTS];
    float txtGammaB[SEPA_TXT_SLOTS];
    float txtColorSource[SEPA_TXT_SLOTS];
    float txtSpecularity[SEPA_TXT_SLOTS];
    float txtImageStructure[SEPA_TXT_SLOTS];
    float txtDistortH[SEPA_TXT_SLOTS];
    float txtDistortV[SEPA_TXT_SLOTS];
    std::int32_t txtLayerFX[SEPA_TXT_SLOTS];

    // Centre -1/-1, radius 0, sizes 0, pointers null, every slot value 0
    // except the texture index -1.
    void Reset();
};

// ---- mask tools -----------------------------------------------------------------
// Weighted 3 x 3 erosion and dilation: the centre (weight 1) with every
// darker (erode) or brighter (dilate) neighbour, edge neighbours weighing 16
// and corners 8. Passes alternate between the mask and the scratch plane.
// 0; -2 mask null; -7 W or H <= 0; -1 no scratch plane (in this order).
// The mask operators of the pipeline keep their own half-way erosion
// (MP_MT_CalcSPGrey16Erode); the 3 x 3 median is theirs too.
int MP_MT_CalcSPGrey16ErodeWeighted(int passes, int width, int height, std::uint16_t *mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, std::uint16_t *mask);
// 0; -7 W or H <= 0; -2 mask null.
int MP_MT_CalcSPGrey16Blur(bool strong, int width, int height, std::uint16_t *mask);
// Mode 0 copy, 1 max, 2 min, 3 absolute difference; another mode does
// nothing and returns 0. -2 a mask null; -7 W or H <= 0.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const std::uint16_t *source,
                                   std::uint16_t *destination);
float MP_UI_CalcSPResolutionFactor(float x, int width, int height);

// The brush grid (1414 x 1414 weights, centre 707/707) around image pixel
// (x, y): method 1 ray cast, 2 region growing.
void MP_UI_CalcSPBrush(int method, int x, int y, int width, int height, const std::uint16_t *image,
                       float sizeRel, float opacity, float edgeDetect, float softness);
std::uint16_t *MP_UI_GetSPBrushBuffer();
// Direction +1 raises towards the target, -1 lowers; another direction
// changes nothing.
void MP_MT_CalcSPBrushStamp(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t target,
                            int direction);
void MP_UI_CalcSPBrushAdd(int x, int y, int width, int height, std::uint16_t *mask);
void MP_UI_CalcSPBrushSubtract(int x, int y, int width, int height, std::uint16_t *mask);
void MP_UI_CalcSPBrushAddClip(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t target);
void MP_UI_CalcSPBrushSubtractClip(int x, int y, int width, int height, std::uint16_t *mask,
                                   std::uint16_t target);
void MP_UI_CalcSPBrushSmooth(int x, int y, int width, int height, std::uint16_t *mask);

// ---- fill and pick ----------------------------------------------------------------
void MP_UI_FillMaskAtPos(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t opacity);
// Method 0 luminance, 1 colour, 2 detail; -99 for another method. A commit
// (1) only raises the mask; a preview replaces it.
int MP_UI_CreateMaskAtPos(int method, int commit, int x, int y, int width, int height, std::uint16_t *mask,
                          const std::uint16_t *image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                       const std::uint16_t *image, float tolerance);
int MP_UI_CreateMaskAtPosFromColor(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                   const std::uint16_t *image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                    const std::uint16_t *image, float tolerance);
std::uint16_t *MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t *image, int kind);
void MP_UI_ReleaseCreateMaskBuffer();
// The similarity table's n for a tolerance (max(1, int(tol^2 x 16383))).
int MP_CalcSPSimilarityCount(float tolerance);

// ---- renderer -------------------------------------------------------------------------
// Flags: 1 standard, 2 colour filter, 4 composite, 8 texture. 0; -1 out of
// memory; -2 a null record or image; -7 an image side <= 0 or above 32767.
int MP_UI_CalcSPEffects(SSePa_EffectParams *params, unsigned flags);

// ---- texture layer -------------------------------------------------------------------
// True when the engine texture slot holds an RGB texture with a size.
bool MP_SPTextureSlotUsable(int index);
// Specular table (which 0) and the red, green, blue gamma tables (1..3) of
// the layer in `slot`, 65536 entries each.
void MP_CalcSPPhongTable(const SSePa_EffectParams *params, int slot);
// The texture's UV map in the engine scratch buffer: per texel horizontal
// gradient + 128, grey, vertical gradient + 128. Null without a scratch
// buffer or for a slot without a texture size; unfilled for a texture that
// is not RGB.
unsigned char *MP_CalcSPTextureUVMap(const SSePa_EffectParams *params, int slot);
// Relief gradients of the luminance plane (width x height values, followed
// by the gradient pairs) over the region grown by `margin`; neighbours
// beyond a border come from the opposite border.
void MP_CalcGradientFromLuminanceMap(const SSePa_EffectParams *params, std::uint16_t *plane, int x0, int y0,
                                     int x1, int y1, int margin, float factor);
// Draws texture slot `slot` into params->target over [x0, x1) x [y0, y1);
// `scratch` holds the relief planes. Nothing for a missing UV map or an
// unusable texture slot.
void MP_CalcSPEffects_Texture(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1,
                              const int *colMap, const int *rowMap, const std::uint16_t *scratch,
                              const unsigned char *uvMap);

// Table of fourth roots, Q[i] = sqrt(sqrt(i / 65535)).
const float *MP_getFourthRootTable();
void MP_adjustCompositeColor(int *r, int *g, int *b, int contrast, int saturation);
