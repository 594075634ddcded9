// The aging effect and the photo styles: operator chains on a work image.
#include "engine/composites/MP_styles.h"

#include "engine/artistic/MP_artistic.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/colour/MP_colourmix.h"
#include "engine/colour/MP_grain.h"
#include "engine/colour/MP_greyscale.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/colour/MP_softcontour.h"
#include "engine/colour/MP_tint.h"
#include "engine/composites/MP_bwcomposites.h"
#include "engine/composites/MP_channelpoint.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/curves/MP_focus.h"
#include "engine/curves/MP_gradation.h"
#include "engine/curves/MP_looks.h"
#include "engine/curves/MP_vignette.h"
#include "engine/denoise/MP_dnaverage.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/shared/MP_effectblend.h"
#include "engine/geometry/MP_geometry.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/neighbourhood/MP_sharpen.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {
namespace mpstyles {

// Scale factors of the block: NaN counts as 1; the preview scaling is held
// to 0..1, the kernel-size multiplier to 0..20 (radii stay within 500 x 20).
float previewScale(float v) { return v == v ? MP_clampf(v, 0.0f, 1.0f) : 1.0f; }
float kernelMultiplier(float v) { return v == v ? MP_clampf(v, 0.0f, 20.0f) : 1.0f; }

// Cuts the calling thread of control's current progress range into equal parts and selects the
// first. With offset 0, scale 1 and five shares, the range becomes offset 0, scale 0.2. `shares`
// is a divisor and must not be 0.
void narrowProgress(int shares)
{
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    MP_setProgressRange(offset, scale / float(shares));
}

// Moves on by the width of the present range, so it relies on narrowProgress having set that width
// before. From offset 0 and scale 0.2 it goes to offset 0.2, scale 0.2.
void nextShare()
{
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    MP_setProgressRange(offset + scale, scale);
}

// One run of a chaining operator: the work image, the chain block (a full
// copy of the operator's block that every step receives) and the first
// non-zero result of a step, after which no further step runs.
class Chain
{
public:
    // The image pointers and the own block are borrowed and must outlive the chain; only the work
    // image and the block copy belong to it. The operators below pass the source's bytes per pixel
    // as `arg5` and the destination's as `bpp`.
    Chain(int width, int height, unsigned short *src, unsigned short *dst, int arg5, int bpp, MP_Params *own)
        : m_width(width), m_height(height), m_src(src), m_dst(dst), m_arg5(arg5), m_bpp(bpp), m_own(own)
    {
    }

    // Checks the call, allocates the work image, copies the block and
    // divides the progress range by `steps`. 0 or the result code.
    int begin(int steps, bool allocate = true)
    {
        // Runs before the first use of the own block and before any memory is taken, so a rejected
        // call returns its code with nothing to undo.
        if (const int rc = MP_checkOperatorCall(m_width, m_height, m_src, m_dst, m_own))
            return rc;
        // `allocate` is false for a caller that can tell only later whether it needs a work image;
        // it must then call allocateWork itself before the first step.
        if (allocate && !allocateWork())
            return -1;
        // Settings outside the rows travel to the steps through this copy. Rows persist from step
        // to step: a setter changes just the entries it names, so a step has to set each row it
        // depends on, or it inherits what the step before left there.
        std::memcpy(&m_block, m_own, sizeof(MP_Params));
        narrowProgress(steps);
        return 0;
    }

    bool allocateWork()
    {
        // The product is formed in 64 bits because width x height x bytes can exceed an int. The
        // floor of 6 bytes per pixel matches finish, which copies three 16-bit channels per pixel
        // whatever `bpp` says.
        const std::int64_t bytes = std::int64_t(m_width) * std::int64_t(m_height) * std::int64_t(MP_max(m_bpp, 6));
        m_work.reset(static_cast<unsigned short *>(MP_malloc(bytes)));
        return m_work != nullptr;
    }

    // The operator's own controls, read safely.
    float slider(int row) const { return MP_paramValue(m_own, row, 0); }
    // Reads the own block and not the chain block. A style can therefore fetch its controls at any
    // point, even after the chain rows of the same number have been overwritten for a step.
    float value(int row, int index) const { return MP_paramValue(m_own, row, index); }
    // int(preview scaling x r x kernel-size multiplier): a step's lx radius.
    int lxRadius(int r) const
    {
        // The product is truncated, not rounded: r = 75 at preview scaling 0.5 and multiplier 1
        // gives 37.5 and so 37. A small preview can bring a radius down to 0.
        return int(previewScale(m_own->previewscalingfactor) * float(r)
                   * kernelMultiplier(m_own->unit_kernel_multiplier));
    }

    // Rows of the next chained operator.
    void setSlider(int row, float v) { m_block.p[row][0] = v; }
    // Sliders of rows 0, 1, ... in order.
    void setSliders(std::initializer_list<float> values)
    {
        // Only entry 0 of each row is written. Entries 1 and up keep their earlier content, for
        // example the points of a curve that an earlier step had in that row.
        int row = 0;
        for (const float v : values)
            setSlider(row++, v);
    }
    // Stores six points as x, y pairs at x = 0, 0.2, 0.4, 0.6, 0.8 and 1; y2, for instance, lands
    // in entry 5 beside x = 0.4 in entry 4. The row is cleared first so that nothing of an earlier
    // curve or slider remains behind the twelfth entry.
    void setCurve(int row, float y0, float y1, float y2, float y3, float y4, float y5)
    {
        const float y[6] = {y0, y1, y2, y3, y4, y5};
        std::memset(m_block.p[row], 0, sizeof(m_block.p[row]));
        for (int i = 0; i < 6; ++i) {
            m_block.p[row][2 * i] = 0.2f * float(i);
            m_block.p[row][2 * i + 1] = y[i];
        }
    }
    void setFlat(int row) { setCurve(row, 1, 1, 1, 1, 1, 1); }
    // Full weight in the middle, falling to 0 at both ends of the curve.
    void setBell(int row) { setCurve(row, 0, 0.8f, 1, 1, 0.8f, 0); }
    void setColour(int row, float r, float g, float b)
    {
        // A colour sits in entries 2 to 4 of its row; entries 0 and 1 are left as they are.
        m_block.p[row][2] = r;
        m_block.p[row][3] = g;
        m_block.p[row][4] = b;
    }
    // `row` counts in the chain block, `ownRow` in the operator's own block, so the two numbers
    // need not agree.
    void setColourFrom(int row, int ownRow) { setColour(row, value(ownRow, 2), value(ownRow, 3), value(ownRow, 4)); }
    void setPosition(int row, float x, float y)
    {
        m_block.p[row][0] = x;
        m_block.p[row][1] = y;
    }
    // Combo row (layer method, opacity in percent) and the geometry row
    // after it emptied, so that the step applies no geometry.
    void setCombo(int row, float method, float opacity)
    {
        // Clearing the row after the combo means that nothing a step needs may stand there. The
        // combo is the last row the steps here fill.
        m_block.p[row][0] = method;
        m_block.p[row][1] = opacity;
        std::memset(m_block.p[row + 1], 0, sizeof(m_block.p[row + 1]));
    }

    // Runs one chained operator: the first step reads the source, every step
    // writes the work image. lxRadius >= 0 refills lx of the chain block for
    // int(preview scaling x lxRadius x kernel-size multiplier) first.
    int step(MP_OperatorFunc op, int lxRadius = -1, bool advance = true)
    {
        // A failed step turns the later ones into no-ops that hand back its code. That is why the
        // styles ignore the result of step and read it once, through finish.
        if (m_rc != 0)
            return m_rc;
        // With the default of -1 nothing is refilled: the step gets the lx that the block already
        // holds, either copied from the own block or left by an earlier step's refill. Reordering
        // steps can thus change the kernel of a step that names no radius.
        if (lxRadius >= 0)
            MP_calcKernelWidths(this->lxRadius(lxRadius), &m_block);
        // From the second step on, input and output are the same buffer, so an operator used in a
        // chain has to cope with working in place. The source itself is only passed as input and
        // stays available for the final blend.
        unsigned short *in = m_started ? m_work.get() : m_src;
        m_started = true;
        m_rc = MP_runChainStep(op, m_width, m_height, in, m_work.get(), m_arg5, m_bpp, &m_block);
        // With `advance` false the range stays where it is, and the following step reports its
        // progress within the same share.
        if (advance)
            nextShare();
        return m_rc;
    }

    // Steps that follow work on the work image.
    void markStarted() { m_started = true; }
    int result() const { return m_rc; }
    unsigned short *work() { return m_work.get(); }

    // Geometry of the own block (only now: every step rebuilt the tables for
    // its own empty row), then the work image laid over the source, or
    // copied when nothing asks for a blend.
    int finish(int comboRow, int geometryRow)
    {
        // The destination has not been written up to here, so a failed chain leaves it as it was.
        if (m_rc != 0)
            return m_rc;
        if (MP_prepareGeometrySets(m_width, m_height, geometryRow, m_own) != 0)
            return -1;
        // Method and opacity come from the own block; the combo rows set for the steps live in the
        // chain block and play no part here. Opacity is stored in percent and becomes 0..1.
        const int method = int(MP_paramValue(m_own, comboRow, 0, 0.0f, float(MP_LAYERMODE_MAX)));
        const float opacity = MP_paramValue(m_own, comboRow, 1, 0.0f, 100.0f) * 0.01f;
        // Must follow the geometry preparation above, since it reads `geometry_needed`. The plain
        // copy below is right only for method 0 at full opacity without geometry, where the work
        // image replaces the source outright.
        if (method > 0 || opacity < 1.0f || m_own->geometry_needed != 0)
            return MP_blendEffectLayerWorker(m_width, m_height, m_src, m_work.get(), m_dst, method, opacity, m_own);
        std::memcpy(m_dst, m_work.get(), std::size_t(m_width) * std::size_t(m_height) * 6);
        return 0;
    }

private:
    int m_width, m_height;
    unsigned short *m_src, *m_dst;
    int m_arg5, m_bpp;
    MP_Params *m_own;
    MP_Params m_block{};
    std::unique_ptr<unsigned short, MP_FreeDeleter> m_work;
    bool m_started = false;
    int m_rc = 0;
};

// A step of one slider (row 0) over a flat curve (row 1), combo row 2.
void sliderStep(Chain &c, MP_OperatorFunc op, float strength, int lxRadius = -1, bool advance = true)
{
    // Rows 0 to 3 are all set or cleared here, the last one by setCombo. The result of the step is
    // not returned because the chain keeps it.
    c.setSlider(0, strength);
    c.setFlat(1);
    c.setCombo(2, 0, 100);
    c.step(op, lxRadius, advance);
}

// --- Indian Summer's hue pass --------------------------------------------------

struct SummerState {
    // What the bands of the hue pass share: the row width, both images, and the strength `a` with
    // the offsets `dv` for value and `ds` for saturation.
    int width = 0;
    const unsigned short *source = nullptr;
    unsigned short *output = nullptr;
    float a = 0.0f, dv = 0.0f, ds = 0.0f;
};

// One instance for the whole file. It is filled completely before the bands start, and the workers
// only read it.
SummerState s_summer;

// Converts 0..1 to 16 bits by truncation, so 0.5 becomes 32767. The negated test sends NaN to 0
// along with negative values, which keeps NaN away from the cast to int, where the result would be
// undefined.
inline unsigned short store(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : (unsigned short)int(v * 65535.0f);
}

} // namespace mpstyles
} // namespace

// Turns three sliders of 0..1, with 0.5 as the middle, into one tilt per channel: its own
// deviation minus a quarter of the sum of the other two. Red 1 with green and blue at 0.5 gives
// 0.5, -0.125, -0.125. All three at 1 still give 0.25 each, so a common shift is halved but not
// cancelled. For sliders within 0..1 a tilt stays within -0.75..0.75.
void MP_crossChannelTilts(float red, float green, float blue, float k[3])
{
    const float dR = (red * 2.0f - 1.0f) * 0.5f;
    const float dG = (green * 2.0f - 1.0f) * 0.5f;
    const float dB = (blue * 2.0f - 1.0f) * 0.5f;
    k[0] = dR - (dG + dB) * 0.25f;
    k[1] = dG - (dB + dR) * 0.25f;
    k[2] = dB - (dG + dR) * 0.25f;
}

// Goes from RGB to hue, saturation and value, turns yellow and green hues towards red, and
// converts back in place. It returns false with `rgb` untouched for a pixel it leaves alone, so
// that the caller can copy the stored values and spare them the rounding of a round trip.
bool MP_indianSummerColour(float rgb[3], float strength, float valueOffset, float saturationOffset)
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    float v = MP_maxf(MP_maxf(r, g), b);
    // Blue or grey or black pixels keep their colour.
    if (v <= b || v < 0.001f
        || (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f))
        return false;
    const float m = MP_minf(MP_minf(r, g), b);
    float d = v - m;
    if (d <= 0.0f)
        d = 0.001f;
    // Hue in degrees, counted from the largest channel. When red leads and blue exceeds green the
    // quotient is negative, hence the wrap by 360 further down. Example: (0.6, 0.8, 0.2) has v =
    // 0.8 and d = 0.6, so h = ((0.2 - 0.6) / 0.6 + 2) x 60 = 80.
    float h;
    if (v == r)
        h = (g - b) / d;
    else if (v == g)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    // The division is sound because values below 0.001 have already returned.
    float s = d / v;
    // Hues outside 50..130 and nearly grey pixels skip the shift but still pass through the
    // conversion back. The value and saturation offsets therefore also act on this hue window
    // only.
    if (s > 0.1f && h >= 50.0f && h < 130.0f) {
        // Between 50 and 75 degrees the effect fades in, so that neighbouring yellows and oranges
        // do not break apart: the factor is 0 at 50, 0.4 at 60 and 1 at 75.
        const float w = h >= 75.0f ? h * strength : (1.0f - (75.0f - h) / 25.0f) * h * strength;
        // Darker pixels turn further, and at v = 1 the hue stays put. The example above, h = 80
        // and v = 0.8 with strength 0.5, has w = 40 and turns by sqrt(0.2) x 40 = 17.9 degrees to
        // about 62.1, from green to nearly yellow. The maximum keeps a value above 1 from reaching
        // the root as a negative number.
        h -= std::sqrt(MP_maxf(0.0f, 1.0f - v)) * w;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        v = MP_clampf(v + valueOffset, 0.0f, 1.0f);
        s += saturationOffset;
        if (s > 1.0f)
            s = 1.0f;
        // Written as a negation so that NaN also ends at 0.001. A negative saturation would make
        // `p` larger than `v` below and so swap the order of the channels.
        if (!(s >= 0.001f))
            s = 0.001f;
    }
    if (s == 0.0f) {
        rgb[0] = rgb[1] = rgb[2] = v;
        return true;
    }
    // Sector 0..5 of the colour circle and the position inside it; the constant stands for 1/60.
    // For a hue of 62.1 this gives sector 1 and a fraction of about 0.035.
    const float hf = h * 0.016666666f;
    const int i = int(std::floor(hf));
    const float f = hf - float(i);
    // `p` is the lowest channel, `q` falls and `t` rises across the sector. With s = 0.75, v = 0.8
    // and the fraction 0.035, p is 0.2 and q about 0.78, so the example pixel (0.6, 0.8, 0.2) ends
    // as (0.78, 0.8, 0.2).
    const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, t = (1.0f - (1.0f - f) * s) * v;
    switch (i) {
    case 0: rgb[0] = v; rgb[1] = t; rgb[2] = p; break;
    case 1: rgb[0] = q; rgb[1] = v; rgb[2] = p; break;
    case 2: rgb[0] = p; rgb[1] = v; rgb[2] = t; break;
    case 3: rgb[0] = p; rgb[1] = q; rgb[2] = v; break;
    case 4: rgb[0] = t; rgb[1] = p; rgb[2] = v; break;
    case 5: rgb[0] = v; rgb[1] = p; rgb[2] = q; break;
    default: break; // the input colour stays
    }
    return true;
}

namespace {
namespace mpstyles {
// Handles the rows from `ystart` up to but not including `yend` and writes no others, so bands can
// run side by side without locking. Pixels are taken as three 16-bit channels with no padding
// between rows.
void summerWorker(TaskFuncParams job)
{
    const SummerState &st = *static_cast<const SummerState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *sp = st.source + row;
        unsigned short *op = st.output + row;
        for (int x = 0; x < st.width; ++x, sp += 3, op += 3) {
            float c[3] = {float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
            // An untouched pixel is copied from its stored integers; sending it through float and
            // the truncating store could lower a channel by one.
            if (!MP_indianSummerColour(c, st.a, st.dv, st.ds)) {
                op[0] = sp[0];
                op[1] = sp[1];
                op[2] = sp[2];
                continue;
            }
            op[0] = store(c[0]);
            op[1] = store(c[1]);
            op[2] = store(c[2]);
        }
    }
}
} // namespace mpstyles
} // namespace

// --- aging -------------------------------------------------------------------------

int MP_calcPixelAging(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                      MP_Params *params)
{
    using namespace mpstyles;
    // Own rows: strength A, grain control V, the sepia colour, the combo, the geometry. The five
    // shares match the five steps below, each of which advances by one.
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(5))
        return rc;
    // A scales all five steps. At A = 0 both grain steps get strength 0, the sepia curve is 0
    // throughout, and the basic tools get 0.5 three times. V must stay within 0..1, because
    // std::pow with these fractional exponents yields NaN for a negative base.
    const float A = c.slider(0), V = c.slider(1);
    // Fine grain, faded colour, sepia, lowered contrast, coarse grain.
    c.setSliders({A * 0.13f, std::pow(V, 0.81f), A * 0.5f + 0.5f});
    c.setBell(3);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelFractalGrain);
    sliderStep(c, MP_calcPixelColorIntensity, 0.5f - A * 0.25f);
    // Sepia weight falls from A at the start of the curve to 0 at its end, so the tint is
    // strongest at the low end.
    c.setCurve(0, A, A * 0.9f, A * 0.6f, A * 0.4f, A * 0.1f, 0);
    c.setColourFrom(1, 2);
    c.setCombo(2, 0, 100);
    c.step(MP_calcPixelSepia);
    c.setSliders({0.5f, 0.5f - A * 0.2f, 0.5f});
    c.setFlat(3);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelBasicTools);
    // The second slider runs against that of the first grain step: as V goes from 0 to 1, the
    // earlier one rises from 0 to 1 while this one falls from 1 to 0.
    c.setSliders({A * 0.11f, std::pow(1.0f - V, 0.75f), A * 0.5f + 0.5f});
    c.setBell(3);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelFractalGrain);
    return c.finish(3, 4);
}

// --- steps the styles share ----------------------------------------------------------

namespace {
namespace mpstyles {

void dynamicLuminance(Chain &c, float h, bool advance = true)
{
    c.setSliders({h, 0.0f});
    c.setCombo(2, 0, 100);
    c.step(MP_calcPixelDynamicLuminance, -1, advance);
}

// Without the bell the curve keeps 0.3 at both ends, so grain also reaches the darkest and
// brightest parts, which the bell leaves out.
void addGrain(Chain &c, float k, bool bell = true)
{
    c.setSliders({k, 0.1f});
    if (bell)
        c.setBell(2);
    else
        c.setCurve(2, 0.3f, 0.8f, 1, 1, 0.8f, 0.3f);
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelAddGrain);
}

// `lx` is the kernel radius before preview scaling, or -1 to keep the lx already in the block. It
// is separate from `radius`, the operator's own slider; where both are given here they go
// together, such as 50 with 0.1 and 500 with 1.0.
void localContrast(Chain &c, int lx, float radius, float strength, bool bell, bool advance = true)
{
    c.setSliders({radius, strength});
    if (bell)
        c.setBell(2);
    else
        c.setFlat(2);
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelLocalContrast, lx, advance);
}

void basicTools(Chain &c, float brightness, float contrast, float gamma, bool bell)
{
    c.setSliders({brightness, contrast, gamma});
    if (bell)
        c.setBell(3);
    else
        c.setFlat(3);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelBasicTools);
}

void centerLight(Chain &c, float middle, float edges, float x, float y)
{
    c.setSliders({middle, edges, 1.0f});
    c.setPosition(3, x, y);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelCenterLight);
}

// `opacity` is in percent, so callers pass their 0..1 strength times 100. At 0 the step's own
// blend keeps its input.
void focus(Chain &c, float blur, float x, float y, float opacity)
{
    c.setSliders({blur, 0.7f});
    c.setPosition(2, x, y);
    c.setCombo(3, 6, opacity);
    c.step(MP_calcPixelFocus);
}

void lightShadow(Chain &c, float lights, float shadows)
{
    c.setSliders({1.0f, 0.0f, lights, shadows});
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelLightShadow);
}

// The ends are pinned to 0 and 1, so only the four inner points are passed. 0.2, 0.4, 0.6, 0.8 lie
// on the straight line; lower numbers darken, higher ones brighten.
void gradation(Chain &c, float y1, float y2, float y3, float y4)
{
    c.setCurve(0, 0, y1, y2, y3, y4, 1);
    c.setCombo(1, 0, 100);
    c.step(MP_calcPixelGradationLagrange);
}

// `ownColourRow` is a row of the style's own block. The flat curve gives the tint full weight
// everywhere.
void sepia(Chain &c, int ownColourRow)
{
    c.setFlat(0);
    c.setColourFrom(1, ownColourRow);
    c.setCombo(2, 0, 100);
    c.step(MP_calcPixelSepia);
}

// Glow on the highlights (rising mask) or on the mid-tones.
void imageBloom(Chain &c, int lx, float radius, float strength, float temperature, bool highlights, bool advance)
{
    c.setSliders({radius, strength, temperature});
    if (highlights)
        c.setCurve(3, 0, 0.04f, 0.1f, 0.6f, 0.8f, 1);
    else
        c.setCurve(3, 0, 0.6f, 1, 1, 0.6f, 0);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelImageBloom, lx, advance);
}

void colourIntensity(Chain &c, float strength) { sliderStep(c, MP_calcPixelColorIntensity, strength); }

// The last steps most styles share: dynamic luminance, grain, the blend.
int finishStyle(Chain &c, float h, float k, int comboRow, int geometryRow)
{
    // Uses two shares of the progress range, which the calling style has to include in the number
    // it gives to begin. Both rows are those of the style's own block.
    dynamicLuminance(c, h);
    addGrain(c, k);
    return c.finish(comboRow, geometryRow);
}

void weighedBW(Chain &c)
{
    c.setSlider(0, 0.0f);
    c.setCombo(1, 0, 100);
    c.step(MP_calcPixelWeighedBW);
}

// High-Key and Low-Key: the same eleven (ten) steps with their own detail
// and tone curves.
void keyChain(Chain &c, const float detail[6], const float tone[6])
{
    // Reads own rows 1 to 3; row 0 reaches this function only through the tone curve the caller
    // has built from it. The steps take ten shares: two before the loop, six inside it and two
    // after.
    const float Ds = c.slider(1), Fs = c.slider(2), Gl = c.slider(3);
    colourIntensity(c, Fs * 0.5f);
    localContrast(c, 25, 0.05f, 0.25f - Gl * 0.2f, false);
    const int lx[3] = {50, 100, 150};
    const float radius[3] = {0.1f, 0.2f, 0.3f};
    // Each round raises local contrast at a larger radius and then applies the tone curve to the
    // result. The curve therefore acts three times in a row, and a small change to one of its
    // points adds up.
    for (int i = 0; i < 3; ++i) {
        c.setSliders({radius[i], Ds * 0.5f + 0.25f});
        c.setCurve(2, detail[0], detail[1], detail[2], detail[3], detail[4], detail[5]);
        c.setCombo(3, 0, 100);
        c.step(MP_calcPixelLocalContrast, lx[i]);
        // Entries 0 and 5 of `tone` are not passed on, since gradation pins its ends to 0 and 1
        // itself.
        gradation(c, tone[1], tone[2], tone[3], tone[4]);
    }
    localContrast(c, 50, 0.1f, 0.25f - Gl * 0.2f, false);
    weighedBW(c);
}

} // namespace mpstyles
} // namespace

// --- the first five styles --------------------------------------------------------------

int MP_calcPixelStyleButtercream(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                 int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    // Own rows: strength I, H for dynamic luminance, grain K, the mix colour, the combo, the
    // geometry. The last three numbers must agree with the rows used in setColourFrom and
    // finishStyle.
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(7))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    lightShadow(c, 0.5f - I * 0.25f, I * 0.25f + 0.5f);
    c.setSlider(0, I * 0.8f);
    c.setColourFrom(1, 3);
    c.setCombo(2, 0, 100);
    c.step(MP_calcPixelColorMix);
    // A blue tint weighted towards the low end of the curve. The strength enters through the
    // step's opacity, so at I = 0 this step adds nothing.
    c.setCurve(0, 1, 0.8f, 0.2f, 0.04f, 0.02f, 0);
    c.setColour(1, 0.1f, 0.1f, 0.8f);
    c.setCombo(2, 0, I * 100.0f);
    c.step(MP_calcPixelSepia);
    localContrast(c, -1, 0.1f, 0.25f - I * 0.25f, true);
    basicTools(c, 0.5f, 0.5f, I * 0.25f + 0.5f, false);
    return finishStyle(c, H, K, 4, 5);
}

int MP_calcPixelStyleHolga(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                           int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    // Own row 3 holds a position that the chromatic move, the focus and the centre light all use,
    // so the sharp spot and the light stay on the same point.
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(6))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    const float zx = c.value(3, 0), zy = c.value(3, 1);
    c.setSliders({1.0f, 1.0f, 0.0f, 0.0f});
    c.setPosition(4, zx, zy);
    c.setCombo(5, 1, I * 100.0f);
    c.step(MP_calcPixelChromaticMove);
    focus(c, 0.16f, zx, zy, I * 100.0f);
    lightShadow(c, 0.5f - I * 0.3f, I * 0.25f + 0.5f);
    centerLight(c, I * 0.25f + 0.5f, 0.5f - I * 0.4f, zx, zy);
    return finishStyle(c, H, K, 4, 5);
}

int MP_calcPixelStyleOrton(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                           int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    // There is no colour or position row here, so combo and geometry move up to rows 3 and 4. No
    // step names a kernel radius; the steps run with the lx that came with the caller's block.
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(6))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    basicTools(c, 0.5f, 0.5f, I * 0.1f + 0.5f, true);
    c.setSliders({0.2f, 0.5f});
    c.setBell(2);
    c.setCombo(3, 0, I * 100.0f);
    c.step(MP_calcPixelImageSmooth);
    localContrast(c, -1, 0.2f, I * 0.5f + 0.25f, true);
    c.setSliders({0.5f, I});
    c.setCurve(2, 0, 0.8f, 1, 0.9f, 0.5f, 0);
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelSoftRGBContrast);
    return finishStyle(c, H, K, 3, 4);
}

int MP_calcPixelStyleLomo(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                          int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    // At I = 0 the tone curve is the straight line and the focus has opacity 0. At I = 1 the inner
    // points become 0.24, 0.43, 0.6 and 0.8, a lift of the darker part only.
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(7))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    const float zx = c.value(3, 0), zy = c.value(3, 1);
    centerLight(c, I * 0.15f + 0.5f, 0.5f - I * 0.5f, zx, zy);
    basicTools(c, 0.5f - I * 0.05f, I * 0.25f + 0.5f, 0.5f, true);
    focus(c, 0.2f, zx, zy, I * 100.0f);
    c.setSliders({I * 0.15f + 0.5f, I * 0.1f + 0.5f, 0.5f - I * 0.075f});
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelGammaColor);
    gradation(c, I * 0.04f + 0.2f, I * 0.03f + 0.4f, 0.6f, 0.8f);
    return finishStyle(c, H, K, 4, 5);
}

int MP_calcPixelStyleDragan(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                            int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(9))
        return rc;
    const float I = c.slider(0), H = c.slider(1), Dt = c.slider(2), Fa = c.slider(3);
    // The second slider is reversed: a higher Fa gives the step a lower value.
    c.setSliders({I * 0.3f, 1.0f - Fa});
    c.setBell(2);
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelBleachBypass);
    localContrast(c, 50, 0.1f, 0.25f - I * 0.125f, false);
    c.setSliders({0.1f, I * 0.1f + Dt * 0.5f, I});
    c.setFlat(3);
    c.setCombo(4, 0, 100);
    c.step(MP_calcPixelEnhance, 50);
    // Contrast is raised at two further radii, from 0.25 at I = 0 to 0.75 at I = 1. The 500 refill
    // is the last one in this chain, so the sharpening and averaging steps after it receive that
    // lx.
    localContrast(c, 150, 0.3f, I * 0.5f + 0.25f, true);
    localContrast(c, 500, 1.0f, I * 0.5f + 0.25f, true);
    sliderStep(c, MP_calcPixelSharpen, I);
    sliderStep(c, MP_calcPixelDeNoiseAverage, I, -1, false); // shares its part with the next step
    sliderStep(c, MP_calcPixelSharpen, I);
    // Grain is not part of this style, so it ends with dynamic luminance and calls finish
    // directly.
    dynamicLuminance(c, H);
    return c.finish(4, 5);
}

// --- the last six styles ------------------------------------------------------------------

int MP_calcPixelStyleLithPrint(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                               int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(7))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    // At I = 1 the inner points are 0.02, 0.28, 0.65 and 0.9: the lower half sinks and the upper
    // half rises, which steepens the middle.
    gradation(c, 0.2f - I * 0.18f, 0.4f - I * 0.12f, I * 0.05f + 0.6f, I * 0.1f + 0.8f);
    localContrast(c, 50, 0.1f, 0.25f - I * 0.25f, true);
    localContrast(c, 500, 1.0f, I * 0.5f + 0.25f, true);
    sepia(c, 3);
    imageBloom(c, 75, 0.15f, I, 0.353851855f, true, false); // shares its part with the next step
    return finishStyle(c, H, K, 4, 5);
}

int MP_calcPixelStyleInfrared(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                              int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(6))
        return rc;
    const float I = c.slider(0), H = c.slider(1), K = c.slider(2);
    localContrast(c, 50, 0.1f, 0.25f - I * 0.25f, false);
    // Dynamic luminance comes before the colour filters here, which is why the shared ending in
    // finishStyle is not used.
    dynamicLuminance(c, H);
    const float hue[2] = {0.0f, 0.291f}, strength[2] = {I * 0.5f, I * 0.95f}, bleach[2] = {0.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        c.setSliders({hue[i], strength[i], bleach[i]});
        c.setCombo(3, 0, 100);
        c.step(MP_calcPixelColorFilter);
    }
    imageBloom(c, 50, 0.1f, I * 0.3f, 0.348148f, false, false); // shares its part with the next step
    addGrain(c, K);
    return c.finish(3, 4);
}

int MP_calcPixelStyleHighKey(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                             int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(11))
        return rc;
    // At I = 1 the tone points are 0.28, 0.64, 0.82 and 0.93, all above the straight line.
    const float I = c.slider(0), Bl = c.slider(4);
    const float detail[6] = {0, 0.1f, 0.25f, 0.65f, 1, 0};
    const float tone[6] = {0, I * 0.08f + 0.2f, I * 0.24f + 0.4f, I * 0.22f + 0.6f, I * 0.13f + 0.8f, 1};
    keyChain(c, detail, tone);
    // Has to follow keyChain, whose last step is the black-and-white conversion: a tint set
    // earlier would be lost in it. It takes the eleventh share.
    sliderStep(c, MP_calcPixelColorTint, Bl * 0.5f);
    return c.finish(5, 6);
}

int MP_calcPixelStyleLowKey(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                            int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(10))
        return rc;
    // At I = 1 the tone points are 0.07, 0.18, 0.36 and 0.72, all below the straight line. The
    // detail weights peak at the second point, whereas High-Key has its peak at the fifth.
    const float I = c.slider(0);
    const float detail[6] = {0, 1, 0.35f, 0.1f, 0.05f, 0};
    const float tone[6] = {0, 0.2f - I * 0.13f, 0.4f - I * 0.22f, 0.6f - I * 0.24f, 0.8f - I * 0.08f, 1};
    keyChain(c, detail, tone);
    return c.finish(4, 5);
}

int MP_calcPixelStyleCross(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                           int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    if (const int rc = c.begin(4))
        return rc;
    float k[3];
    // The tilts bend one curve per channel in rows 0 to 2. A tilt of 0.5 gives 0.2975, 0.4475,
    // 0.5525 and 0.7025, a flatter middle with lifted lows and lowered highs; a negative tilt
    // steepens it. The ends stay at 0 and 1.
    MP_crossChannelTilts(c.slider(0), c.slider(1), c.slider(2), k);
    const float H = c.slider(3), K = c.slider(4), V = c.slider(5);
    for (int ch = 0; ch < 3; ++ch)
        c.setCurve(ch, 0, 0.2f + 0.195f * k[ch], 0.4f + 0.095f * k[ch], 0.6f - 0.095f * k[ch],
                   0.8f - 0.195f * k[ch], 1);
    c.setCombo(3, 0, 100);
    c.step(MP_calcPixelColorGradation);
    dynamicLuminance(c, H);
    addGrain(c, K);
    // Rows 2 to 5 all take V, so one control drives four sliders of the border light.
    c.setSliders({0.75f, 0.05f});
    for (int row = 2; row <= 5; ++row)
        c.setSlider(row, V);
    c.setFlat(6);
    c.setCombo(7, 0, 100);
    c.step(MP_calcPixelSoftBorderlight);
    return c.finish(6, 7);
}

int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                  int dstBpp, MP_Params *params)
{
    using namespace mpstyles;
    Chain c(width, height, src, dst, srcBpp, dstBpp, params);
    // Three shares: hue pass, glow and grain. The work image waits until it is known whether one
    // is needed.
    if (const int rc = c.begin(3, false))
        return rc;
    // Done ahead of the steps because `geometry_needed` takes part in the choice of `direct`.
    // finish prepares the same row again, since the glow and grain steps rebuild the tables in
    // between.
    if (MP_prepareGeometrySets(width, height, 6, params) != 0)
        return -1;
    const float I = c.slider(0), H = c.slider(1), S = c.slider(2), K = c.slider(3), L = c.slider(4);
    const int method = int(MP_paramValue(params, 5, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, 5, 1, 0.0f, 100.0f) * 0.01f;
    const bool glow = L > 0.001f, grain = K > 0.001f;
    // A work image whenever the result is blended, and also whenever a step
    // follows the hue pass: a failing step then leaves the destination alone.
    const bool direct = !(method > 0 || opacity < 1.0f || params->geometry_needed != 0 || glow || grain);
    if (!direct && !c.allocateWork())
        return -1;
    SummerState &st = s_summer;
    st.width = width;
    st.source = src;
    st.output = direct ? dst : c.work();
    st.a = I;
    // Maps 0..1 to -0.2..0.2 with no change at 0.5; H = 0.75 adds 0.1 to the value. The saturation
    // offset below works the same way.
    st.dv = (H - 0.5f) * 2.0f * 0.2f;
    st.ds = (S - 0.5f) * 2.0f * 0.2f;
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    // The size figure is 8 for 4096 rows and 8 threads. Its floor of 1 matters for images with
    // fewer than 64 rows per thread, where the division would truncate to 0.
    MP_runBandWaves(&summerWorker, job, height, t, MP_max(1, int(float(height) / float(64 * t))), false);
    nextShare();
    // The result is already in the destination, so finish is not needed. The two unused shares are
    // still passed so that progress ends where it would with all steps.
    if (direct) {
        nextShare();
        nextShare();
        return 0;
    }
    // Without this the first chained step would read the source again and overwrite the hue pass.
    c.markStarted();
    if (glow) {
        c.setSliders({0.05f, L * 0.75f, 0.348148f});
        c.setCurve(3, 0, 0.6f, 1, 1, 0.6f, 0);
        c.setCombo(4, 0, 100);
        c.step(MP_calcPixelImageBloom, 25);
    } else {
        nextShare();
    }
    if (grain)
        addGrain(c, K, false);
    else
        nextShare();
    return c.finish(5, 6);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_styles()
{
    // For the styles, `geometryRow` repeats the geometry row that the function passes to finish,
    // one below its combo row. If a style gains or loses a control, both places have to move
    // together.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAging", .place = 251, .run = MP_calcPixelAging, .flags = MP_OP_UNLISTED_OWN_ROWS,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelStyleIndianSummer", .place = 282, .run = MP_calcPixelStyleIndianSummer,
         .halo = MP_haloScaled(500), .geometryRow = 6},
        {.name = "MP_calcPixelStyleButtercream", .place = 283, .run = MP_calcPixelStyleButtercream,
         .halo = MP_haloScaled(50), .geometryRow = 5},
        {.name = "MP_calcPixelStyleHolga", .place = 284, .run = MP_calcPixelStyleHolga, .halo = MP_haloScaled(80),
         .geometryRow = 5},
        {.name = "MP_calcPixelStyleOrton", .place = 285, .run = MP_calcPixelStyleOrton, .halo = MP_haloScaled(100),
         .geometryRow = 4},
        {.name = "MP_calcPixelStyleLomo", .place = 286, .run = MP_calcPixelStyleLomo, .halo = MP_haloScaled(100),
         .geometryRow = 5},
        {.name = "MP_calcPixelStyleDragan", .place = 287, .run = MP_calcPixelStyleDragan, .halo = MP_haloScaled(500),
         .geometryRow = 5},
        {.name = "MP_calcPixelStyleLithPrint", .place = 288, .run = MP_calcPixelStyleLithPrint,
         .halo = MP_haloScaled(500), .geometryRow = 5},
        {.name = "MP_calcPixelStyleInfrared", .place = 289, .run = MP_calcPixelStyleInfrared,
         .halo = MP_haloScaled(500), .geometryRow = 4},
        {.name = "MP_calcPixelStyleHighKey", .place = 290, .run = MP_calcPixelStyleHighKey, .halo = MP_haloScaled(500),
         .geometryRow = 6},
        {.name = "MP_calcPixelStyleLowKey", .place = 291, .run = MP_calcPixelStyleLowKey, .halo = MP_haloScaled(500),
         .geometryRow = 5},
        {.name = "MP_calcPixelStyleCross", .place = 294, .run = MP_calcPixelStyleCross, .halo = MP_haloScaled(500),
         .geometryRow = 7},
    };
    return kOperators;
}
