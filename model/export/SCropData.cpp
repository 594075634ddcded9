/*
 * Supplies the defaults of the crop record and turns its relative edges into pixels.
 * CalcCropRect() does the arithmetic, and CalcCropSize() runs it on a series' dimensions for the
 * size alone. The record is only read there, so the same settings can be applied to pictures of
 * different sizes.
 */
#include "model/export/SCropData.h"

#include "model/CExposureSeries.h"
#include "engine/shared/MP_math.h"

#include <cmath>

SCropData::SCropData()
{
    // The bounds and the image factors are set only here; Reset() then stores the default edges
    // into the bounded values.
    m_sRelativeCrop.p1.x.SetBounds(0.0f, 1.0f);
    m_sRelativeCrop.p1.y.SetBounds(0.0f, 1.0f);
    m_sRelativeCrop.p2.x.SetBounds(0.0f, 1.0f);
    m_sRelativeCrop.p2.y.SetBounds(0.0f, 1.0f);
    m_AspectRatio.m_fImageX = 1.0f;
    m_AspectRatio.m_fImageY = 1.0f;
    Reset();
}

void SCropData::Reset()
{
    m_bCropUsed = false;
    m_sRelativeCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    m_fAspect = -1.0f;
    m_fHelperRatio = -1.0f;
    m_bCenterMarking = false;
    m_bCenterCrop = false;
    m_bHelperFlipX = false;
    m_bHelperFlipY = false;
    m_iHelperType = 0;
    m_AspectRatio.m_eRatio = CAspectRatio::eRATIO_FREE;
    m_AspectRatio.m_fCustomA = 1.0f;
    m_AspectRatio.m_fCustomB = 1.0f;
    m_bTextBottom = true;
    m_bTextBackground = false;
    m_bScaled = false;
    m_fScale = 1.0f;
    m_iScalePreset = -1;
    m_iCropWidth = -1;
    m_iCropHeight = -1;
    m_iScaledWidth = -1;
    m_iScaledHeight = -1;
    m_iUserWidth = -1;
    m_iUserHeight = -1;
    m_iTextSize = 1;
    strText.clear();
    m_strFontFamily = QStringLiteral("Arial");
}

int CalcCropRect(const SCropData &data, int width, int height, int *outLeft, int *outRight, int *outTop,
                 int *outBottom, int *outCropWidth, int *outCropHeight)
{
    const float rl = data.m_sRelativeCrop.p1.x.GetValue();
    const float rt = data.m_sRelativeCrop.p1.y.GetValue();
    const float rr = data.m_sRelativeCrop.p2.x.GetValue();
    const float rb = data.m_sRelativeCrop.p2.y.GetValue();
    // Left stops at width - 1 and right starts at 1, so equal edges at either border still give
    // one column: both at 1.0 on a width of 4000 give 3999 and 4000.
    int left = MP_clamp(int(float(width) * rl), 0, width - 1);
    int right = MP_clamp(int(float(width) * rr), 1, width);
    int top = MP_clamp(int(float(height) * rt), 0, height - 1);
    int bottom = MP_clamp(int(float(height) * rb), 1, height);

    const float a = data.m_fAspect;
    // Trims the side that is too long around the crop's centre and leaves the other as it is. A
    // 4000 x 3000 crop with aspect 1.5 is too tall: half the new height is 1333.3, so top becomes
    // 166 and bottom 2833.
    if (a > 0.0f) {
        const float w = float(right - left);
        const float h = float(bottom - top);
        const float cx = float(left + right) * 0.5f;
        const float cy = float(top + bottom) * 0.5f;
        // Near-square aspects compare the sides directly, so both come from the shorter one: 4000
        // x 3000 becomes 500 to 3500 across.
        if (std::abs(a - 1.0f) < 0.001f) {
            if (w > h) {
                left = int(cx - h * 0.5f);
                right = int(cx + h * 0.5f);
            } else if (h > w) {
                top = int(cy - w * 0.5f);
                bottom = int(cy + w * 0.5f);
            }
        } else if (w / h > a) {
            left = int(cx - h * 0.5f * a);
            right = int(cx + h * 0.5f * a);
        } else if (w / h < a) {
            top = int(cy - w * 0.5f / a);
            bottom = int(cy + w * 0.5f / a);
        }
        // Back into the picture without changing the size where possible.
        if (left < 0) {
            right += -left;
            left = 0;
        }
        if (right > width) {
            left -= right - width;
            right = width;
        }
        if (top < 0) {
            bottom += -top;
            top = 0;
        }
        if (bottom > height) {
            top -= bottom - height;
            bottom = height;
        }
        // Shifting one edge back can push the opposite one out, so all four are limited once more.
        left = MP_clamp(left, 0, width);
        right = MP_clamp(right, 0, width);
        top = MP_clamp(top, 0, height);
        bottom = MP_clamp(bottom, 0, height);
    }

    const int cropWidth = right - left;
    const int cropHeight = bottom - top;
    if (outLeft)
        *outLeft = left;
    if (outRight)
        *outRight = right;
    if (outTop)
        *outTop = top;
    if (outBottom)
        *outBottom = bottom;
    if (outCropWidth)
        *outCropWidth = cropWidth;
    if (outCropHeight)
        *outCropHeight = cropHeight;
    return cropHeight;
}

bool CropSettingsApply(const SCropData &data)
{
    // The scale flag alone is enough; the target size is not looked at.
    return data.m_bCropUsed || !data.strText.isEmpty() || data.m_bScaled;
}

void CalcCropSize(const SCropData &data, const CExposureSeries *series, int *cropWidth, int *cropHeight)
{
    // The outputs keep their old values here, so a caller should preset them.
    if (!series)
        return;
    CalcCropRect(data, series->m_iWidth, series->m_iHeight, nullptr, nullptr, nullptr, nullptr, cropWidth,
                 cropHeight);
}
