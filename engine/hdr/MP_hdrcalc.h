#pragma once
// The HDR calculation record: how the exposure series, the 32-bit export and
// the batch hand the exposures of one merge to the engine's row workers.
//
// The record owns nothing. Callers keep it on their stack, zero all of it
// (`SHDRCalcData data{};`), fill it and call the workers. An entry k takes
// part in a merge when pImage[k], pWeight[k] and pWeightMap[k] are all set;
// entries need not be contiguous, the workers scan every slot in order.
//
// A merge weighs entry k at pixel p with pWeight[k][p] + 2 x T[pWeightMap[k][p]],
// T the engine's signed contrast table (MP_buildSignedContrastTable), which
// the caller builds before the first merge.
#include <cstdint>

#define MP_HDR_MAX_ENTRIES 64

struct SHDRCalcData {
    std::int32_t iWidth;  // pixels of every plane and image of the record
    std::int32_t iHeight;
    unsigned short *pImage[MP_HDR_MAX_ENTRIES];    // RGB48, rows packed
    unsigned short *pWeight[MP_HDR_MAX_ENTRIES];   // grey16 weight plane
    short *pWeightMap[MP_HDR_MAX_ENTRIES];         // signed weight map (stamps)
    std::int32_t iSynthetic[MP_HDR_MAX_ENTRIES];   // 1 for a synthetic exposure
    float fGlobalWeight[MP_HDR_MAX_ENTRIES];
    float fAvgLuminance[MP_HDR_MAX_ENTRIES];       // 0..1
    unsigned short *pReference;                    // RGB48 reference exposure
    unsigned short *pResult;                       // RGB48 result (MergeRows, heat map)
    short *pOutMap;                                // signed output map (CalcWeightSumRows)
    float fParams[11][256];                        // the series' operator parameter rows
    float fStrength;                               // carried for the callers; no worker reads it
    // The FIT_RGBF target's bits (FreeImage_GetBits): three floats a pixel,
    // scan lines bottom-up (image row y is scan line iHeight - 1 - y), each
    // exactly iWidth x 3 floats, which is the pitch FreeImage gives that type.
    float *pFloatImage;

    // Merges rows [first, end) into pFloatImage by the per-pixel weights,
    // then stretches those rows so that the darkest pixel mean of the range
    // becomes 0 and the brightest 1, and raises every channel to the engine's
    // gamma. Reports progress through the hook below with `step`. Runs its
    // row bands on job group 0 under the engine lock and returns when done;
    // results do not depend on the thread count.
    // Returns 0 (also for an empty row range or when the engine's stop flag
    // ended it), -1 when the work rows cannot be allocated, -2 without
    // pFloatImage or without any entry, -7 for a width or height below 1.
    // Nothing is written on an error.
    int CalcFloatImageRows(int first, int end, int step);

    // Integer merge of rows [first, end) into pResult (2^31 fixed-point
    // weights). A row-band worker: disjoint ranges may run at the same time.
    // Returns 0, -1 when its row buffers cannot be allocated, -2 without
    // pResult or without any entry, -7 for a width or height below 1;
    // nothing is written on an error.
    int MergeRows(int first, int end);

    // Heat map of the summed exposure brightness of rows [first, end) into
    // pResult (magenta, blue, cyan, green, yellow, red from dark to bright).
    // Row-band worker. Returns 0, -2 without pResult or without any image,
    // -7 for a width or height below 1.
    int CalcLuminanceMapRows(int first, int end);

    // Sets rows [first, end) of pOutMap to 0, or to -1 when invert is not 0,
    // provided pResult, pOutMap and entry 0 (image, plane and map) are set.
    // Row-band worker. Returns 0, -2 when a pointer is missing, -7 for a
    // width or height below 1.
    int CalcWeightSumRows(int first, int end, int invert);
};

// Colour weight 0..1 of the float merge's exposure-merge stage for channel
// values r, g, b in 0..1; `type` 0..6 picks the formula, other types give 0.
float MP_calcFloatMergeWeight(int type, float r, float g, float b);

// CalcFloatImageRows reports its progress (step, fraction 0..0.8) to the
// engine's progress callback (MP_setProgressCallback), also from pool threads.
