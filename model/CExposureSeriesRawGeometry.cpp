/*
 * Decides whether a record's geometry values differ from neutral, and warps a picture in place
 * with an OpenCL kernel driven by those values. The two methods do not call each other:
 * ApplyRawGeometry runs the kernel even for neutral values, so skipping that work is up to the
 * caller.
 */
#include "model/CExposureSeries.h"

#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

bool CExposureSeries::HasRawGeometry(const IRawGeometryValues &record)
{
    // Neutral is 0.5: with a limit of 0.001, 0.5005 counts as unchanged and 0.502 as set. Lens and
    // Rotate get a limit ten times finer.
    auto off = [&](ERawGeometry v, float limit) { return std::fabs(record.RawGeometryValue(v) - 0.5f) >= limit; };
    if (off(ERawGeometry::Lens, 0.0001f) || off(ERawGeometry::Rotate, 0.0001f))
        return true;
    for (ERawGeometry v : {ERawGeometry::Vertical, ERawGeometry::Horizontal, ERawGeometry::Zoom, ERawGeometry::Aspect,
                           ERawGeometry::ScrollH, ERawGeometry::ScrollV, ERawGeometry::TrapezH, ERawGeometry::TrapezV,
                           ERawGeometry::StretchH, ERawGeometry::StretchV})
        if (off(v, 0.001f))
            return true;
    return false;
}

// In mode 1 `first` holds one word per pixel and `second` must have room for three; in other modes
// `first` is RGB48 and `second` is unused.
void CExposureSeries::ApplyRawGeometry(const IRawGeometryValues &record, int width, int height,
                                       std::uint16_t *first, std::uint16_t *second, int mode)
{
    if (!first || width < 1 || height < 1 || (mode == 1 && !second))
        return;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::uint16_t *image = first;
    if (mode == 1) {
        // The kernel call below works on 6-byte pixels, so the single channel is spread over all
        // three.
        for (std::size_t i = 0; i < pixels; ++i)
            second[i * 3] = second[i * 3 + 1] = second[i * 3 + 2] = first[i];
        image = second;
    }
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = MP_calcScaleFactor(m_iWidth, m_iHeight, width, height);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    auto v = [&](ERawGeometry e) { return record.RawGeometryValue(e); };
    p.p[0][0] = v(ERawGeometry::Lens);
    p.p[1][0] = v(ERawGeometry::Vertical);
    p.p[2][0] = v(ERawGeometry::Horizontal);
    p.p[3][0] = v(ERawGeometry::Rotate);
    // Zoom is passed as an offset, so neutral 0.5 becomes 0.
    p.p[4][0] = v(ERawGeometry::Zoom) - 0.5f;
    p.p[5][0] = v(ERawGeometry::Aspect);
    p.p[6][0] = v(ERawGeometry::ScrollH);
    p.p[6][1] = v(ERawGeometry::ScrollV);
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = v(ERawGeometry::AutoFit) != 0.0f ? 1.0f : 0.0f;
    // Mirrored around 0.5: 0.7 becomes 0.3, while neutral stays 0.5.
    p.p[9][0] = 1.0f - v(ERawGeometry::TrapezH);
    p.p[9][1] = 1.0f - v(ERawGeometry::TrapezV);
    p.p[9][2] = 1.0f - v(ERawGeometry::StretchV);
    p.p[9][3] = 1.0f - v(ERawGeometry::StretchH);
    const int rc = executeKernel(getOpenCLManager(), "MP_calcPixelRAWGeometry", width, unsigned(height), image, image,
                                 6, 6, &p, -1, 0.0f, 0.0f, true, true);
    if (rc != 0) {
        std::printf("CExposureSeries::ApplyRawGeometry() -> result %d, image left as it was\n", rc);
        return;
    }
    // The three channels started out equal, so the first one is taken back as the result.
    if (mode == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            first[i] = second[i * 3];
}
