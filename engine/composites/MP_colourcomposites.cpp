/*
 * Builds four larger effects by chaining simpler operators over a private working image. Each
 * effect copies the caller's parameters, rewrites the rows that the next operator reads, runs the
 * first step from the source and, apart from the automatic RGB search, the later steps in place on
 * the working image. mp_composite::finish then combines that image with the untouched source into
 * the destination, using the caller's own parameters. A failing step returns -1 before finish is
 * reached.
 */
#include "engine/composites/MP_colourcomposites.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/shared/MP_sampling.h"
#include "engine/composites/MP_compositesteps.h"
#include "engine/base/MP_progress.h"
#include "engine/curves/MP_gradation.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/colour/MP_rgbtransform.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/colour/MP_colourstate.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpcolourcomposites {

// Curve heights for row 2 of the two contrast steps in the polarising effect, falling to 0 at both
// ends of the range.
const float kMidMask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

// Six knots of a tone calibration curve around the reference value c with
// amount A: the inner knots move up (A > 0) or down (A < 0), the outer pair
// by q, the middle pair by 0.5.
struct CcKnots {
    // x runs from 0 to 1 in ascending order, and the two end knots stay at (0, 0) and (1, 1).
    float x[6], y[6];
};

CcKnots ccCalibrationCurve(float c, float A, float q)
{
    CcKnots k;
    // The inner knots sit at fixed fractions of the way from c to either end. c = 0.5 gives 0,
    // 0.27, 0.45, 0.55, 0.73 and 1.
    const float xs[6] = {0.0f, 0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c), 1.0f};
    // Away from c = 0.5 the amount is scaled by the reference: raising acts more strongly for a
    // bright c, lowering for a dark one.
    const float F = (A == 0.0f || c == 0.5f) ? 1.0f : A > 0.0f ? c : 1.0f - c;
    for (int i = 0; i < 6; ++i) {
        k.x[i] = xs[i];
        const float kk = (i == 1 || i == 4 ? q : 0.5f) * A * F;
        // A positive amount moves a knot towards 1 and a negative one scales it towards 0. With c
        // = 0.5 and A = 0.4 the middle kk is 0.2, so x = 0.45 goes to 0.56; with A = -0.4 it goes
        // to 0.36. A = 0 leaves y equal to x.
        k.y[i] = i == 0 ? 0.0f : i == 5 ? 1.0f : A >= 0.0f ? (1.0f - kk) * xs[i] + kk : (1.0f + kk) * xs[i];
    }
    return k;
}

void ccWriteKnots(MP_Params &p, int row, const CcKnots &k)
{
    // The row holds x and y in alternating slots, twelve values in all. Clearing it first leaves
    // nothing of the caller's in the slots behind them.
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = k.x[i];
        p.p[row][2 * i + 1] = k.y[i];
    }
}

// Draws the four curves into the image: red, green and blue into their
// channel, luminance into all three, each mark the pixel and its four
// neighbours. Images below 3 x 3 have no room for a mark.
void ccDrawCurves(unsigned short *img, int width, int height, const CcKnots curves[4], float *tables)
{
    if (width < 3 || height < 3)
        return;
    for (int c = 0; c < 4; ++c) {
        const CcKnots &k = curves[c];
        // tables needs room for four curves of 65536 floats, one after the other.
        MP_fillSplineTable(0, 65536, tables + std::size_t(c) * 65536, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4],
                           k.x[5], k.y[0], k.y[1], k.y[2], k.y[3], k.y[4], k.y[5]);
    }
    auto put = [&](int x, int y, int curve, unsigned short v) {
        unsigned short *p = img + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        if (curve == 3)
            p[0] = p[1] = p[2] = v;
        else
            p[curve] = v;
    };
    for (int i = 0; i < 65536; ++i) {
        const float t = float(i) / 65536.0f;
        // The mark brightens from mid-grey to white along the curve, starting at 32767, so it
        // stays visible on dark images.
        const unsigned short grey = (unsigned short)mp_nbh::safeTrunc((0.5f * t + 0.5f) * 65535.0f);
        int x = mp_nbh::safeTrunc(float(width) * t);
        // Keeps the centre of the mark one pixel inside the border, because put does no bounds
        // check and the neighbours are written too.
        x = x < 1 ? 1 : x >= width - 1 ? width - 2 : x;
        for (int c = 0; c < 4; ++c) {
            // Row 0 is the top of the image, so the height is flipped: a value of 0.25 in an image
            // 100 high lands on row 74.
            int y = height - 1 - mp_nbh::safeTrunc(float(height) * tables[std::size_t(c) * 65536 + std::size_t(i)]);
            y = y < 1 ? 1 : y >= height - 1 ? height - 2 : y;
            put(x, y, c, grey);
            put(x, y - 1, c, grey);
            put(x - 1, y, c, grey);
            put(x + 1, y, c, grey);
            put(x, y + 1, c, grey);
        }
    }
}

// First index whose cumulative count (of `cumulative`, 65536 entries)
// reaches `threshold`.
int ccFirstReaching(const std::int32_t *cumulative, std::int64_t threshold)
{
    // A threshold of 0 is met at once and returns 0, even if no pixel has that value.
    for (int i = 0; i < 65536; ++i)
        if (cumulative[i] >= threshold)
            return i;
    return 65535;
}

// Counts every `step`-th channel value of every `step`-th row of the image
// into three cleared histograms and turns them into cumulative counts.
// Returns the number of pixels counted.
std::int64_t ccCumulativeHistograms(const unsigned short *img, int width, int height, int step,
                                    std::int32_t *hist[3])
{
    for (int c = 0; c < 3; ++c)
        std::memset(hist[c], 0, 65536 * sizeof(std::int32_t));
    std::int64_t n = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const unsigned short *p = img + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            ++hist[0][p[0]];
            ++hist[1][p[1]];
            ++hist[2][p[2]];
            ++n;
        }
    // After this, entry i counts the samples with a value up to i, and the last entry equals n.
    // ccFirstReaching depends on these rising counts.
    for (int c = 0; c < 3; ++c)
        for (int i = 1; i < 65536; ++i)
            hist[c][i] += hist[c][i - 1];
    return n;
}

} // namespace mpcolourcomposites
} // namespace

using namespace mpcolourcomposites;

int MP_calcPixelPolfilter(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_composite::Buffer result;
    // The source is kept intact throughout, since finish needs it again for the blend.
    if (const int rc = mp_composite::start(width, height, src, dst, params, result, false))
        return rc;
    unsigned short *r = result.get();
    const float d = MP_paramValue(params, 0, 0), h = MP_paramValue(params, 1, 0), c = MP_paramValue(params, 2, 0);
    auto copy = std::make_unique<MP_Params>();
    MP_Params &p = *copy;

    // Local contrast at its largest radius; lx as the caller passed it.
    p = *params;
    p.p[0][0] = 1.0f;
    // Maps d from 0..1 to 0.25..1, so some local contrast remains even with the slider at 0.
    p.p[1][0] = 0.75f * d + 0.25f;
    mp_composite::setCurve(p, 2, kMidMask);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelLocalContrast(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    // Soft contrast.
    p = *params;
    // The copy has just been reset from the caller's parameters, as before each step, so rows
    // written for one operator cannot leak into the next. From here on source and target are both
    // r.
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f - 0.15f * d;
    mp_composite::setCurve(p, 2, kMidMask);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Darker highlights.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = h;
    p.p[3][0] = 0.5f;
    mp_composite::plainRows(p, 4);
    if (MP_calcPixelLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Stronger colours in the highlights.
    p = *params;
    p.p[0][0] = c;
    p.p[1][0] = 0.5f;
    mp_composite::plainRows(p, 2);
    if (MP_calcPixelColorLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // A flattened tone curve.
    p = *params;
    // At h = 0 the curve is the straight line. At h = 1 the inner heights shrink to 0.12, 0.24,
    // 0.36 and 0.48 while the end stays at 1, which darkens the tones between.
    const float e = 1.0f - 0.4f * h;
    const float y[6] = {0.0f, 0.2f * e, 0.4f * e, 0.6f * e, 0.8f * e, 1.0f};
    mp_composite::setCurve(p, 0, y);
    mp_composite::plainRows(p, 1);
    if (MP_calcPixelGradationLagrange(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // The automatic black and white point of the result, in place.
    p = *params;
    mp_composite::plainRows(p, 0);
    // The copied limits belong to the caller's image, so they are measured again on r, after the
    // earlier steps have changed its range.
    MP_MT_CalcMinMaxLuminance(float(width), float(height), r, &p.lummin, &p.lummax);
    if (MP_calcPixelautomaticbwpoint(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    return mp_composite::finish(width, height, src, r, dst, params, 3, MP_MT_CalcLayerBlendRow4);
}

int MP_calcPixelPastell(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    mp_composite::Buffer result;
    if (const int rc = mp_composite::start(width, height, src, dst, params, result, true))
        return rc;
    unsigned short *r = result.get();
    const float a = MP_paramValue(params, 0, 0), t = MP_paramValue(params, 1, 0), g = MP_paramValue(params, 2, 0);
    MP_ColourState &st = MP_colourState;
    // The colour worker finds its images and strength in MP_colourState, so both are set before
    // the pass. This first step reads src and fills r.
    MP_setBandFrame(st, width, height, src, r);
    st.strength = a;
    mp_nbh::runPassSchedule(MP_MT_CalcPastellColors, MP_colourState, params, height, false);
    MP_reportOperatorProgress(0.4f);

    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params &p = *copy;
    // Squaring gives finer control at the low end, and the offset keeps the value at 0.05 or more:
    // g = 0.5 gives 0.2875.
    p.p[0][0] = g * g * 0.95f + 0.05f;
    // Stays at the centre 0.5 when a is 0 and falls as a and t rise: a = 1 with t = 0.5 gives 0.3,
    // and with t = 1 gives 0.125.
    p.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
    // Equal heights at all six knots, in contrast to kMidMask.
    const float ones[6] = {1, 1, 1, 1, 1, 1};
    mp_composite::setCurve(p, 2, ones);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    MP_reportOperatorProgress(0.9f);
    const int rc = mp_composite::finish(width, height, src, r, dst, params, 3, MP_MT_CalcLayerBlendRow4);
    MP_reportOperatorProgress(1.0f);
    return rc;
}

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    mp_composite::Buffer result = mp_composite::imageBuffer(width, height);
    using Counts = std::unique_ptr<std::int32_t, mp_composite::Free>;
    Counts counts[3];
    for (Counts &c : counts)
        c.reset(static_cast<std::int32_t *>(MP_malloc(65536 * std::int64_t(sizeof(std::int32_t)))));
    // One test covers all the allocations; those that succeeded are released by their owners on
    // return.
    if (!result || !counts[0] || !counts[1] || !counts[2])
        return -1;
    std::int32_t *hist[3] = {counts[0].get(), counts[1].get(), counts[2].get()};
    unsigned short *r = result.get();
    const std::int64_t target = mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 65536.0f);
    // Five runs at slider 0, eight at 0.5 and eleven at 1. There is always a run for sliders in
    // 0..1, so r is filled before finish reads it.
    const int runs = 5 - mp_nbh::safeTrunc(-6.0f * MP_paramValue(params, 1, 0));

    // Black and white points from the whole source.
    ccCumulativeHistograms(src, width, height, 1, hist);
    // The black point skips about the darkest 0.25 percent of the pixels, the white point only the
    // brightest 0.001 percent. In an image of one megapixel that is about 2500 and 10 pixels.
    // Below 400 pixels low becomes 0, and so does the black point.
    const std::int64_t low = mp_nbh::safeTrunc(float(width) * 0.0025f * float(height));
    const std::int64_t high = mp_nbh::safeTrunc(float(width) * 0.99999f * float(height));
    float black[3], white[3], gamma[3] = {0.5f, 0.5f, 0.5f};
    for (int c = 0; c < 3; ++c) {
        black[c] = float(ccFirstReaching(hist[c], low)) / 65535.0f;
        white[c] = float(ccFirstReaching(hist[c], high)) / 65535.0f;
    }
    mp_composite::narrowProgress(runs);

    // Bisection of each channel's gamma towards the target median; the image
    // of the last run is the result.
    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params &p = *copy;
    // The steps 0.25, 0.125 and so on add up to less than 0.5, so a gamma that starts at 0.5 never
    // reaches 0 or 1.
    float step = 0.25f;
    for (int n = 0; n < runs; ++n) {
        for (int c = 0; c < 3; ++c) {
            p.p[3 * c][0] = black[c];
            p.p[3 * c + 1][0] = gamma[c];
            p.p[3 * c + 2][0] = white[c];
        }
        mp_composite::plainRows(p, 9);
        // Each run starts again from src, so rounding and clipping of earlier runs do not build up
        // in r.
        if (MP_calcPixelRGBTransform(width, height, src, r, 6, 6, &p) != 0)
            return -1;
        // Every second pixel of every second row is enough to judge the median and cuts the
        // counting to about a quarter.
        const std::int64_t samples = ccCumulativeHistograms(r, width, height, 2, hist);
        for (int c = 0; c < 3; ++c) {
            const int median = ccFirstReaching(hist[c], samples / 2);
            // A median above the target lowers gamma, otherwise it rises, also when they are
            // equal. With a target of 32768 and a median of 40000 the first run moves gamma from
            // 0.5 to 0.25, and the next corrects by 0.125. The change after the last run is not
            // rendered.
            gamma[c] += median > target ? -step : step;
        }
        step *= 0.5f;
        mp_composite::nextShare();
    }
    return mp_composite::finish(width, height, src, r, dst, params, 2, MP_MT_CalcLayerBlendRow3);
}

int MP_calcPixelToneCalibrate(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    mp_composite::Buffer result = mp_composite::imageBuffer(width, height);
    std::unique_ptr<float, mp_composite::Free> tables(
        static_cast<float *>(MP_malloc(4 * 65536 * std::int64_t(sizeof(float)))));
    if (!result || !tables) {
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    unsigned short *r = result.get();
    float amount[4];
    for (int k = 0; k < 4; ++k)
        amount[k] = 2.0f * MP_paramValue(params, k, 0) - 1.0f;
    // Runs from 0.05 to 0.25, so the outer knots always move less than the middle ones with their
    // 0.5.
    const float q = (0.4f * MP_paramValue(params, 4, 0) + 0.1f) * 0.5f;
    const bool show = MP_paramValue(params, 5, 0) >= 0.5f;
    // Keeping the reference off 0 and 1 keeps the knots apart; at c = 1 the last three would share
    // x = 1.
    const float cR = MP_paramValue(params, 6, 2, 0.01f, 0.99f), cG = MP_paramValue(params, 6, 3, 0.01f, 0.99f),
                cB = MP_paramValue(params, 6, 4, 0.01f, 0.99f);
    const CcKnots curves[4] = {ccCalibrationCurve(cR, amount[0], q), ccCalibrationCurve(cG, amount[1], q),
                               ccCalibrationCurve(cB, amount[2], q),
                               ccCalibrationCurve((cR + cG + cB) / 3.0f, amount[3], q)};

    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params &p = *copy;
    auto clearRows = [&] {
        // Wipes the caller's sliders and the knots of the step before, so it has to come ahead of
        // ccWriteKnots and plainRows.
        for (int row = 0; row <= 10; ++row)
            std::memset(p.p[row], 0, sizeof(p.p[row]));
    };
    // Channel curves, then the luminance curve.
    clearRows();
    for (int c = 0; c < 3; ++c)
        ccWriteKnots(p, c, curves[c]);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelColorGradation(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    clearRows();
    // The luminance curve runs on the image the channel curves have already changed, and its
    // reference is the mean of the three channel references.
    ccWriteKnots(p, 0, curves[3]);
    mp_composite::plainRows(p, 1);
    if (MP_calcPixelGradationLagrange(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Drawn before the blend, so the curves are subject to the caller's opacity and mask like the
    // rest of the result.
    if (show)
        ccDrawCurves(r, width, height, curves, tables.get());
    MP_reportOperatorProgress(0.9f);
    const int rc = mp_composite::finish(width, height, src, r, dst, params, 7, MP_MT_CalcLayerBlendRow8);
    MP_reportOperatorProgress(1.0f);
    return rc;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colourcomposites()
{
    // Here too geometryRow is one above the combo row given to finish. Only the polarising effect
    // declares a radius as its halo.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelPolfilter", .place = 66, .run = MP_calcPixelPolfilter, .halo = MP_haloRadius(500),
         .geometryRow = 4},
        {.name = "MP_calcPixelPastell", .place = 67, .run = MP_calcPixelPastell, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelToneCalibrate", .place = 142, .run = MP_calcPixelToneCalibrate, .halo = MP_haloFixed(0),
         .geometryRow = 8},
        {.name = "MP_calcPixelAutoRGBTransform", .place = 144, .run = MP_calcPixelAutoRGBTransform,
         .halo = MP_haloFixed(0), .geometryRow = 3},
    };
    return kOperators;
}
