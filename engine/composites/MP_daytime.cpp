// Daytime and season tints: the light of another hour (brightness curve,
// white balance from the colour temperature of that hour, masked by
// luminance) and of another season (a composite of the colour palette,
// colour temperature and highlight operators).
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_colourmix.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/composites/MP_channelpoint.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

// Hour 0..24: temperature factor and daylight.
constexpr float kTempFactor[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                   0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                   0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
// Entry 24 serves only as the upper neighbour when hour 23 is interpolated, so both tables need 25
// values.
constexpr float kDaylight[25] = {0.00f, 0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1.00f, 0.98f, 0.95f, 0.91f, 0.86f, 0.80f,
                                 0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.00f, 0.00f};

// Written by the operator before any worker starts and only read by the workers. The integer
// fields are fixed point with 16384 standing for 1.0, hence the shifts by 14 in the pixel code.
struct DaytimeState : MP_EffectState {
    float eb = 1.0f, en = 1.0f;
    int lr = 0, lg = 0, lb = 0;
    int mR = 0, mG = 0, mB = 0; // m - c + 16384 per channel
};
DaytimeState g_day;
int g_brightness[65536]; // A
float g_normalise[65536]; // N
// Weight of the tinted value, 0 to 32767 for a spline between 0 and 1, indexed by luminance.
int g_mask[65536];        // S

// Fills entries ystart to yend - 1 of the three tables and touches no others, so bands can run
// side by side. The spline for the same band has to come first, because the mask is scaled from
// it. Row 1 holds the knots as x, y pairs: even columns are positions, odd columns heights.
void daytimeTableTask(TaskFuncParams job)
{
    const DaytimeState &st = *static_cast<const DaytimeState *>(job.shared);
    MP_fillSplineTable(job.ystart, job.yend, maskTable(), MP_paramValue(st.params, 1, 0),
                       MP_paramValue(st.params, 1, 2), MP_paramValue(st.params, 1, 4), MP_paramValue(st.params, 1, 6),
                       MP_paramValue(st.params, 1, 8), MP_paramValue(st.params, 1, 10), MP_paramValue(st.params, 1, 1),
                       MP_paramValue(st.params, 1, 3), MP_paramValue(st.params, 1, 5), MP_paramValue(st.params, 1, 7),
                       MP_paramValue(st.params, 1, 9), MP_paramValue(st.params, 1, 11));
    const float *spline = maskTable();
    for (int i = job.ystart; i < job.yend; ++i) {
        g_mask[i] = int(32767.0f * spline[i]);
        const float v = float(i) * kInv65535;
        // Both exponents stay above zero, so entry 0 is 0 and entry 65535 is full scale; the
        // results can therefore index another table.
        g_brightness[i] = int(std::pow(v, st.eb) * 65535.0f);
        g_normalise[i] = std::pow(v, st.en) * 65535.0f;
    }
}

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// Normalises the samples, takes luminance from them to look up the mask, then balances each
// channel and sends it through the brightness curve. The mask mixes that with the normalised
// sample, not the source sample: at weight 0 the pixel still carries the normalisation.
inline void daytimePixel(const DaytimeState &st, const unsigned short *s, int out[3])
{
    const int r = int(g_normalise[s[0]]), g = int(g_normalise[s[1]]), b = int(g_normalise[s[2]]);
    const int y = clamp16((st.lr * r + st.lg * g + st.lb * b) >> 14);
    // A balance factor may exceed 16384, so the product can pass 65535; the clamp keeps it a valid
    // index into the brightness table.
    const int R = clamp16((st.mR * r) >> 14), G = clamp16((st.mG * g) >> 14), B = clamp16((st.mB * b) >> 14);
    const int w = g_mask[y];
    // The two weights add up to 32767 while the shift divides by 32768, so full white ends at
    // 65533: 65535 * 32767 >> 15. That product still fits a signed 32-bit int.
    out[0] = (g_brightness[R] * w + (32767 - w) * r) >> 15;
    out[1] = (g_brightness[G] * w + (32767 - w) * g) >> 15;
    out[2] = (g_brightness[B] * w + (32767 - w) * b) >> 15;
}

// The fast worker stores the 16-bit result as it is; the full one lays it
// over the source.
template <bool Full> void daytimeTask(TaskFuncParams job)
{
    const DaytimeState &st = *static_cast<const DaytimeState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *d = st.destination + std::size_t(y) * w * 3;
        for (int x = 0; x < st.width; ++x, s += 3, d += 3) {
            int e[3];
            daytimePixel(st, s, e);
            if constexpr (Full) {
                blendPixel(st, x, y, s, {e[0] * kInv65535, e[1] * kInv65535, e[2] * kInv65535}, d);
            } else {
                d[0] = (unsigned short)e[0];
                d[1] = (unsigned short)e[1];
                d[2] = (unsigned short)e[2];
            }
        }
    }
}

// Season curves over the points 0, 0.25, 0.5, 0.75, 1 of the slider.
constexpr float kSeason[10][5] = {
    {0.25f, 0.50f, 0.50f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.30f, 0.80f, 0.62f, 0.80f, 0.30f},
    {0.40f, 0.85f, 0.58f, 0.65f, 0.40f}, {0.50f, 0.55f, 0.50f, 0.43f, 0.50f}, {0.50f, 0.50f, 0.50f, 0.42f, 0.50f},
    {0.46f, 0.50f, 0.50f, 0.47f, 0.46f}, {0.40f, 0.50f, 0.50f, 0.50f, 0.40f}, {0.28f, 0.40f, 0.50f, 0.39f, 0.28f},
    {0.10f, 0.45f, 0.50f, 0.25f, 0.10f}};

MP_EffectState g_year;

// Overwrites the first n columns only; later columns keep what the copied block held.
void setRow(MP_Params &p, int row, const float *values, int n)
{
    for (int i = 0; i < n; ++i)
        p.p[row][i] = values[i];
}

} // namespace

// Rows of the block: 0 slider, 1 mask curve, 2 layer, 3 geometry. The slider picks an hour, the
// hour gives a brightness exponent and white balance gains, and the average luminance of the
// source gives the normalising exponent. These go into the state, from which the tables and then
// the rows are computed.
int MP_calcPixelDaytime(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    DaytimeState &st = g_day;
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    // The factor 0.9999 keeps the right end of the slider inside the last interval: 1.0 gives t =
    // 23.9976, so i = 23 and f = 0.9976.
    const float t = slider(params, 0) * 24.0f * 0.9999f;
    const int i = MP_clamp(int(t), 0, 23);
    const float f = t - float(i);
    const float d = f * kDaylight[i + 1] + (1.0f - f) * kDaylight[i];
    // Full daylight, d = 1, gives an exponent of about 1 and leaves brightness alone. At d = 0 it
    // is 1.995, squared to about 3.98, which darkens strongly. Squaring starts at 1, where it
    // changes nothing, so the curve has no jump.
    float eb = (1.0f - d * 0.5f) * 1.99f + 0.005f;
    if (eb >= 1.0f)
        eb = eb * eb;
    const float k = f * kTempFactor[i + 1] + (1.0f - f) * kTempFactor[i];
    float gR = 1.0f, gG = 1.0f, gB = 1.0f;
    // With factors from 0.25 to 0.45 the temperature runs from 4875 to 7975.
    MP_kelvinToRGBGains(k * 15500.0f + 1000.0f, &gR, &gG, &gB);
    if (const int rc = begin(st, width, height, src, dst, params, 2, 3))
        return rc;
    const float a = MP_UI_GetAverageLuminance(float(width), float(height), src);
    st.eb = eb;
    // An average of 0.5 gives exponent 1, no change. A black image gives 0.15, which lifts the
    // tones, and a white one 1.85, which lowers them.
    st.en = (MP_clampf(a, 0.0f, 1.0f) - 0.5f) * 1.7f + 1.0f;
    st.lr = int(params->lumr * 16384.0f);
    st.lg = int(params->lumg * 16384.0f);
    st.lb = int(params->lumb * 16384.0f);
    // Each factor is one plus the mean gain minus the channel's own, so a gain above the mean
    // weakens its channel. Gains 1.0, 0.9 and 0.8 have the mean 0.9 and give factors of about 0.9,
    // 1.0 and 1.1; equal gains leave the colours alone.
    const int m = int((gR + gG + gB) / 3.0f * 16384.0f);
    st.mR = m - int(gR * 16384.0f) + 16384;
    st.mG = m - int(gG * 16384.0f) + 16384;
    st.mB = m - int(gB * 16384.0f) + 16384;
    // The tables depend on the exponents set above and are read for every pixel, so they are built
    // between the two.
    runTable(&daytimeTableTask, st);
    runRows(needsBlend(st) ? &daytimeTask<true> : &daytimeTask<false>, st, 8);
    return 0;
}

// Rows of the block: 0 slider, 1 layer, 2 geometry. Ten interpolated settings drive three
// operators chained through a work image, using a private copy of the block because their row
// layouts overwrite the caller's. The destination is written only in the last step.
int MP_calcPixelYeartime(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    // Four intervals between five points; the first and last columns of the season table are
    // equal, so both slider ends give nearly the same look.
    const float s = slider(params, 0) * 4.0f * 0.9999f;
    const int i = MP_clamp(int(s), 0, 3);
    const float f = s - float(i);
    float curve[10];
    for (int c = 0; c < 10; ++c)
        curve[c] = f * kSeason[c][i + 1] + (1.0f - f) * kSeason[c][i];

    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    auto *work = static_cast<unsigned short *>(MP_malloc(std::int64_t(bytes)));
    if (!work)
        return -1;
    // The block is large: keep the copy off the stack.
    auto *copy = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
    if (!copy) {
        std::free(work);
        return -1;
    }
    std::memcpy(copy, params, sizeof(MP_Params));
    // Row 2 of the copy soon becomes a hue slider, so the geometry is kept aside and put into
    // whichever row each operator reads it from.
    float geometryRow[MP_MAX_PARAMETERSETS];
    std::memcpy(geometryRow, params->p[2], sizeof geometryRow);
    MP_EffectState &st = g_year;
    begin(st, width, height, src, dst, params, 1, 2);

    // Colour palette: eight hue sliders, plain layer, Yeartime's geometry.
    for (int r = 0; r < 8; ++r)
        copy->p[r][0] = curve[r];
    // Layer mode 0 at opacity 100: the inner operators apply in full, and the caller's own mode
    // and opacity count once, in the final blend.
    const float plain[2] = {0.0f, 100.0f};
    setRow(*copy, 8, plain, 2);
    std::memcpy(copy->p[9], geometryRow, sizeof geometryRow);
    MP_calcPixelColorPalette(width, height, src, work, 6, 6, copy);

    // Colour temperature with a mask curve that is 1 everywhere.
    copy->p[0][0] = curve[8];
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    setRow(*copy, 1, flat, 12);
    setRow(*copy, 2, plain, 2);
    std::memcpy(copy->p[3], geometryRow, sizeof geometryRow);
    // From here on the work image is both source and destination, so each operator builds on the
    // one before.
    MP_calcPixelColorTemperature(width, height, work, work, 6, 6, copy);

    // Highlights and shadows: only "Lichter anpassen" from the season.
    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    copy->p[2][0] = curve[9];
    copy->p[3][0] = 0.5f;
    setRow(*copy, 4, plain, 2);
    std::memcpy(copy->p[5], geometryRow, sizeof geometryRow);
    MP_calcPixelLightShadow(width, height, work, work, 6, 6, copy);
    std::free(copy);

    // The called operators saw Yeartime's geometry in their own rows; prepare
    // its sets again for the final blend.
    MP_prepareGeometrySets(width, height, 2, params);
    // Refreshed because the blend decision below depends on it.
    st.geometry = params->geometry_needed != 0;
    // After a stop the destination is left as it was, the work image is still freed and the result
    // is 0.
    if (!stopped()) {
        if (needsBlend(st)) {
            st.effect = work;
            runBlend(st);
        } else {
            std::memcpy(dst, work, bytes);
        }
    }
    std::free(work);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_daytime()
{
    // The row numbers must agree with the code above: Daytime reads its spline from row 1 and
    // passes geometry row 3 to begin, Yeartime passes row 2.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDaytime", .place = 64, .run = MP_calcPixelDaytime, .halo = MP_haloFixed(0),
         .splineRow = 1, .geometryRow = 3},
        {.name = "MP_calcPixelYeartime", .place = 65, .run = MP_calcPixelYeartime, .halo = MP_haloFixed(0),
         .geometryRow = 2},
    };
    return kOperators;
}
