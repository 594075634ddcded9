#pragma once
// Everything the user chooses in the crop window for the saved result: the
// crop as fractions of the image, the crop aspect, helper lines, the burnt-in
// subtitle and the target size. A plain value type; copies are independent.
#include "model/export/CAspectRatio.h"
#include "helper/HelperBounded.h"

#include <QString>

struct SCropData
{
    SCropData();
    // Every field back to its default; the image factors of m_AspectRatio stay.
    void Reset();

    bool m_bCropUsed = false;
    Helper::SBoundedRectF m_sRelativeCrop; // x1, y1, x2, y2 as fractions, bounds 0..1
    float m_fAspect = -1.0f;               // width / height; <= 0 unconstrained
    float m_fHelperRatio = -1.0f;
    bool m_bCenterMarking = false;
    bool m_bCenterCrop = false;
    bool m_bHelperFlipX = false;
    bool m_bHelperFlipY = false;
    int m_iHelperType = 0;
    CAspectRatio m_AspectRatio;
    bool m_bTextBottom = true;
    bool m_bTextBackground = false;
    bool m_bScaled = false;
    float m_fScale = 1.0f;
    int m_iScalePreset = -1;
    int m_iCropWidth = -1;
    int m_iCropHeight = -1;
    int m_iScaledWidth = -1; // target size, used only when both are >= 1
    int m_iScaledHeight = -1;
    int m_iUserWidth = -1;
    int m_iUserHeight = -1;
    int m_iTextSize = 1; // 0 small, 1 medium, 2 large
    QString strText;     // subtitle; empty: none
    QString m_strFontFamily;
};

// What the crop window hands back: 0 when accepted, 1 otherwise.
struct SCropWindowResult
{
    unsigned char m_eResult = 1;
    SCropData m_sData;
};

// Pixel edges of the crop for a picture of width x height (right and bottom
// exclusive). Every output pointer may be null. Returns the crop height.
// Relative edges in the wrong order give a crop width or height <= 0, which
// callers treat as no crop.
int CalcCropRect(const SCropData &data, int width, int height, int *left, int *right, int *top, int *bottom,
                 int *cropWidth, int *cropHeight);

class CExposureSeries;
// The crop settings are handed to the save when they crop, caption or scale.
bool CropSettingsApply(const SCropData &data);
// The crop's size in pixels of the series' full-size image; outputs may be
// null. Nothing is written without a series.
void CalcCropSize(const SCropData &data, const CExposureSeries *series, int *cropWidth, int *cropHeight);
