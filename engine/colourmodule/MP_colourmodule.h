#pragma once
// Engine of the colour module: selective colour replacement in up to six
// layers on RGB48 images, processor only.
//
// Selection is not tested per pixel: per layer a 128^3 table of selection
// weights is filled from a precomputed HSV table, and every pixel is
// classified by the top seven bits of its channels. The tables and the
// parameter block of the step in progress are process-wide, so one call runs
// at a time (GUI thread); each call splits its work into bands and waits.
#include <cstdint>

#define MP_CM_SLOTS 6
// A run that ended because the engine's stop flag was raised: tables and
// images are only partly written.
#define MP_CM_STOPPED (-8)

// The record handed to MP_UI_CalcCMEffects (plain, copied whole by the
// module's caches). Slot i belongs to layer i of the layer list.
struct SCMCalcData {
    enum EKind : std::int32_t { eRESULT = 2, eMASK = 3 };

    std::int32_t width = 0;
    std::int32_t height = 0;
    const unsigned short *source = nullptr; // read by the first active slot
    unsigned short *destination = nullptr;  // written; may equal source
    std::int32_t active[MP_CM_SLOTS] = {};
    float hueMin[MP_CM_SLOTS] = {};
    float hueMax[MP_CM_SLOTS] = {};
    float satMin[MP_CM_SLOTS] = {};
    float satMax[MP_CM_SLOTS] = {};
    float valueThreshold[MP_CM_SLOTS] = {};
    float softness[MP_CM_SLOTS] = {};
    std::int32_t invert[MP_CM_SLOTS] = {};
    float dstHue[MP_CM_SLOTS] = {};
    float dstSat[MP_CM_SLOTS] = {};
    float dstVal[MP_CM_SLOTS] = {};
    float satContrast[MP_CM_SLOTS] = {};
    float valContrast[MP_CM_SLOTS] = {};
    std::int32_t kind = eRESULT;

    // Size, pointers and every slot value to zero; the kind stays.
    void Clear();
    // Slot values (exactly), then pointers and size; not the kind, not the pixels.
    bool IsEqual(const SCMCalcData &other) const;
};

// HSV of an RGB colour (0..1) by the module's formula (hue 0..1, 0 = red).
void MP_CM_RGBtoHSV(float r, float g, float b, float *h, float *s, float *v);

// Fills the 128^3 HSV table; the functions below run it on their first use. Entry index
// r * 16384 + g * 128 + b stands for (r/127, g/127, b/127).
void MP_CM_BuildHSVTable();
// True once the table has been built (the functions below build it on demand).
bool MP_CM_HasHSVTable();

// Weight 0..1 of one colour for a window (used by the layer's colour circle).
float MP_CM_GetSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                               float valueThreshold, float softness, int invert, int debugPrint);

// Fall-off factor of the value threshold for every 16-bit value.
void MP_CM_CreateValueFalloffTable(float threshold);
// Selection table of one window; expects the fall-off table of the same threshold.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float threshold, float softness,
                          int invert);

// Read access to the tables (tests, the colour circle).
const unsigned short *MP_CM_GetHSVTable();       // 3 x 128^3 values
const unsigned short *MP_CM_GetSelectionTable(); // 128^3 weights
const float *MP_CM_GetValueFalloffTable();       // 65536 factors

// Grey16 mask of a window's selection weight of every pixel. 0, -2 for a
// null image, -7 for a side below 0, MP_CM_STOPPED when stopped.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float threshold,
                                      float softness, int invert, const unsigned short *src, unsigned short *mask,
                                      int width, int height);
// 0 where saturation and value lie inside the windows (a colour that can be
// picked), 65535 elsewhere. Return codes as above.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const unsigned short *src, unsigned short *mask, int width, int height);

// Applies the active slots in slot order. 0; -2 for a null record, source or
// destination; -7 for a negative side; MP_CM_STOPPED when the engine's stop
// flag ended the run (the destination is then incomplete).
int MP_UI_CalcCMEffects(const SCMCalcData *data);
