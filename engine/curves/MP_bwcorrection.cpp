/*
 * Measures the median luminance of a sparse sample of the source, turns eight sliders into signed
 * lifts, and runs up to four curve steps: white cast, white level, black cast, black level. Each
 * step borrows another operator, fed a private copy of the parameter block whose rows are
 * rewritten as curves. The steps chain through one result buffer, so their order matters. The
 * destination is written only at the end, by a layer blend or a plain copy.
 */
#include "MP_bwcorrection.h"

#include "MP_buffers.h"
#include "MP_colorgradation.h"
#include "MP_dispatch.h"
#include "MP_gradation.h"
#include "MP_pointframe.h"
#include "colour/MP_colourbands.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpbwcorrection {

struct CorrFree {
    void operator()(void *p) const { std::free(p); }
};

// Row layout: six x, y pairs in values 0..11, with the fixed points (0, 0) and (1, 1) around the
// four knots, so the ends of the curve do not move.
void corrWriteCurve(MP_Params &p, int row, bool white, float v, float M)
{
    float x[4], y[4];
    MP_bwCorrectionKnots(white, v, M, x, y);
    p.p[row][0] = 0.0f;
    p.p[row][1] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        p.p[row][2 + 2 * i] = x[i];
        p.p[row][3 + 2 * i] = y[i];
    }
    p.p[row][10] = 1.0f;
    p.p[row][11] = 1.0f;
}

// Rows 0..10 cleared, then the combo row (layer 0, opacity 100).
void corrClearRows(MP_Params &p, int comboRow)
{
    // The copied block still holds the caller's sliders here, which must not reach the borrowed
    // operator as curve values.
    for (int r = 0; r <= 10; ++r)
        std::memset(p.p[r], 0, sizeof(p.p[r]));
    p.p[comboRow][1] = 100.0f;
}

} // namespace mpbwcorrection
} // namespace

using namespace mpbwcorrection;

// Positions shift with M but stay in rising order over its range; lifts grow towards the bright
// end for white and towards the dark end for black. White with M = 0.5 and v = 1 puts the last
// knot at x = 0.82, y = 0.97.
void MP_bwCorrectionKnots(bool white, float v, float M, float x[4], float y[4])
{
    if (white) {
        const float xs[4] = {0.2f + 0.05f * M, 0.5f + 0.12f * M, 0.65f + 0.09f * M, 0.8f + 0.04f * M};
        const float lift[4] = {0.02f, 0.05f, 0.1f, 0.15f};
        for (int i = 0; i < 4; ++i) {
            x[i] = xs[i];
            y[i] = xs[i] + lift[i] * v;
        }
    } else {
        const float xs[4] = {0.2f - 0.04f * M, 0.35f - 0.09f * M, 0.5f - 0.12f * M, 0.8f - 0.05f * M};
        const float lift[4] = {0.15f, 0.1f, 0.05f, 0.02f};
        for (int i = 0; i < 4; ++i) {
            x[i] = xs[i];
            y[i] = xs[i] + lift[i] * v;
        }
    }
}

int MP_calcPixelBWcorrection(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    std::unique_ptr<unsigned short, CorrFree> buffer(
        static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6)));
    if (!buffer) {
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    unsigned short *result = buffer.get();
    auto weight = [](float w) { return std::int64_t(mp_lens::clamp01(w) * 16383.0f); };
    const std::int64_t wr = weight(params->lumr), wg = weight(params->lumg), wb = weight(params->lumb);
    static std::int32_t H[16384]; // one operator at a time
    std::memset(H, 0, sizeof H);
    std::int64_t n = 0;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            const unsigned short *p = src + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            // A channel at 65535 with weight 1 gives 65535 * 16383 >> 16 = 16382, inside the 16384
            // bins.
            const std::int64_t i = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
            ++H[i > 16383 ? 16383 : i]; // weights summing above 1
            ++n;
        }
    int median = 16383;
    std::int64_t c = 0;
    // Stops at the first bin where the running count reaches half the samples; with 10 samples
    // that is the fifth smallest.
    for (int i = 0; i < 16384; ++i) {
        c += H[i];
        if (c >= n / 2) {
            median = i;
            break;
        }
    }
    // Bin 4096 gives -0.5, bin 8192 gives 0. Taken once from the source, so all steps share it
    // even after earlier ones changed the picture.
    const float M = 2.0f * (float(median) / 16384.0f - 0.5f);
    auto level = [&](int row) { return 1.1f * (2.0f * MP_paramValue(params, row, 0) - 1.0f); };
    // Opposite sign to level: a cast slider at 1 gives -1.1, a level slider at 1 gives +1.1.
    auto cast = [&](int row) { return 1.1f * (1.0f - 2.0f * MP_paramValue(params, row, 0)); };
    const float W = level(0), Cw = cast(1), Mw = cast(2), Yw = cast(3);
    const float B = level(4), Cb = cast(5), Mb = cast(6), Yb = cast(7);

    auto copy = std::make_unique<MP_Params>();
    bool written = false;
    // Only the first step that runs reads src; later ones work in place on result.
    auto step = [&](MP_OperatorFunc op) {
        const int rc = op(width, height, written ? result : src, result, 6, 6, copy.get());
        written = true;
        return rc;
    };
    auto castStep = [&](bool white, float C, float Mg, float Y) {
        *copy = *params;
        corrClearRows(*copy, 3);
        // Each row takes two of the three casts. With C = -1.1 and the others 0, row 0 gets no
        // lift and rows 1 and 2 get -0.55.
        corrWriteCurve(*copy, 0, white, (Y + Mg) * 0.5f, M);
        corrWriteCurve(*copy, 1, white, (Y + C) * 0.5f, M);
        corrWriteCurve(*copy, 2, white, (Mg + C) * 0.5f, M);
        return step(MP_calcPixelColorGradation);
    };
    auto levelStep = [&](bool white, float v) {
        *copy = *params;
        corrClearRows(*copy, 1);
        corrWriteCurve(*copy, 0, white, v, M);
        return step(MP_calcPixelGradationLagrange);
    };
    auto any = [](float a, float b, float c3) {
        return std::fabs(a) > 0.001f || std::fabs(b) > 0.001f || std::fabs(c3) > 0.001f;
    };
    if (any(Cw, Mw, Yw) && castStep(true, Cw, Mw, Yw) != 0)
        return -1;
    MP_reportOperatorProgress(0.3f);
    if (std::fabs(W) > 0.001f && levelStep(true, W) != 0)
        return -1;
    MP_reportOperatorProgress(0.5f);
    if (any(Cb, Mb, Yb) && castStep(false, Cb, Mb, Yb) != 0)
        return -1;
    MP_reportOperatorProgress(0.8f);
    if (std::fabs(B) > 0.001f && levelStep(false, B) != 0)
        return -1;
    MP_reportOperatorProgress(0.9f);

    // Done before anything goes to dst, so a failure leaves it untouched. It needs the caller's
    // block, since row 9 of the copy may have been cleared.
    if (mp_lens::prepareGeometry(width, height, 9, params) != 0)
        return -1;
    const unsigned short *from = written ? result : src;
    const mp_lens::Layer layer = mp_lens::readLayer(params, 8);
    if (mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params)) {
        MP_FamilyState &st = MP_familyState;
        st.width = width;
        st.height = height;
        st.source = src;
        st.result = const_cast<unsigned short *>(from);
        st.destination = dst;
        st.layerMode = layer.mode;
        st.layerOpacity = layer.opacity;
        st.geometryRow = 9;
        mp_nbh::runPassSchedule(MP_MT_CalcLayerBlendRow9, params, height, false);
    } else if (from != dst) {
        // Not reached when no step ran and src is dst, as memcpy must not be given overlapping
        // ranges.
        std::memcpy(dst, from, std::size_t(width) * std::size_t(height) * 6);
    }
    MP_reportOperatorProgress(1.0f);
    return 0;
}
