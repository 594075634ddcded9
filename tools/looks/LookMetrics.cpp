/*
 * Reduces pictures held as interleaved 16-bit RGB codes to single figures: shares of clipped
 * pixels, mean CIELAB values, lightness spreads, local contrast and the visibility of an 8 x 8
 * grid. Most figures pass each pixel through one decoding table into CIELAB and average there;
 * clipping, white and tint are read from the high byte instead. Functions that take two pictures
 * compare them index by index, so both must have the same size and layout, and those that judge a
 * group of pixels pick it by the source alone. Blockiness needs the flags SmoothBlocks made for a
 * picture of the same dimensions.
 */
#include "tools/looks/LookMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Looks {

namespace {
namespace metrics {

constexpr double kPi = 3.14159265358979323846;

// sRGB decoding of every 16-bit code, computed once.
const std::array<double, 65536> &linearTable()
{
    // The table is filled on the first call and only read afterwards; the language makes that
    // first initialisation safe between threads. It holds half a megabyte and replaces three calls
    // of pow per pixel by three lookups.
    static const std::array<double, 65536> table = [] {
        std::array<double, 65536> t{};
        for (int i = 0; i < 65536; ++i) {
            const double s = double(i) / 65535.0;
            // The curve is a straight line up to 0.04045, so codes 0 to 2650 are divided by 12.92
            // and the power law starts at 2651.
            t[std::size_t(i)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// The cube root is infinitely steep at 0, so a straight line replaces it for very dark values. At
// t = 0 the line gives 16 / 116, which makes L* exactly 116 * 16 / 116 - 16 = 0.
double labF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

// The level the program's 8-bit writer stores (the high byte): the loader
// keeps an 8-bit 255 as 65280, so 65280-65535 are the saved file's white.
int level8(std::uint16_t code) { return int(code) >> 8; }

// Both tests look at the stored byte, not the code: a channel at code 255 still has high byte 0
// and counts as black, one at 256 does not.
bool black(const std::uint16_t *p) { return (p[0] >> 8) == 0 && (p[1] >> 8) == 0 && (p[2] >> 8) == 0; }
bool white(const std::uint16_t *p) { return (p[0] >> 8) == 255 && (p[1] >> 8) == 255 && (p[2] >> 8) == 255; }

} // namespace metrics
} // namespace

using namespace metrics;

// Each row of the matrix adds up to the white value its sum is divided by (0.95047, 1, 1.08883),
// so equal channels give a* and b* of practically 0. Change the matrix and the white together, or
// every grey gains a cast. An 8-bit white stored as 65280 comes out at an L* of about 99.7, not
// 100.
SLab LabFromRGB16(std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    const auto &lin = linearTable();
    const double R = lin[r], G = lin[g], B = lin[b];
    // sRGB primaries, D65 white.
    const double X = 0.4124564 * R + 0.3575761 * G + 0.1804375 * B;
    const double Y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
    const double Z = 0.0193339 * R + 0.1191920 * G + 0.9503041 * B;
    const double fx = labF(X / 0.95047), fy = labF(Y), fz = labF(Z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The result is the same with the two colours swapped. The lightness, chroma and hue differences
// are each divided by a weight taken at the mean of both colours, then joined with a cross term
// for blues.
double DeltaE2000(const SLab &x, const SLab &y)
{
    const double C1 = std::hypot(x.a, x.b), C2 = std::hypot(y.a, y.b);
    const double Cbar7 = std::pow((C1 + C2) * 0.5, 7.0);
    // G is near 0.5 for greyish colours and near 0 for strong ones, so a* is stretched up to 1.5
    // times close to neutral and left alone at high chroma.
    const double G = 0.5 * (1.0 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + G) * x.a, a2 = (1.0 + G) * y.a;
    const double Cp1 = std::hypot(a1, x.b), Cp2 = std::hypot(a2, y.b);
    // The angle is brought into 0 to 360 because the mean hue below tests sums against 360. A
    // neutral colour has no hue and gets 0.
    const auto hue = [](double b, double a) {
        if (b == 0.0 && a == 0.0)
            return 0.0;
        double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L, dC = Cp2 - Cp1;
    double dh = 0.0;
    if (Cp1 * Cp2 != 0.0) {
        // The difference takes the short way round the circle: from hue 350 to hue 10 it is -340,
        // which becomes 20. When either colour is neutral it stays 0.
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(Cp1 * Cp2) * std::sin(radians(dh) * 0.5);
    const double Lbar = (x.L + y.L) * 0.5, Cbar = (Cp1 + Cp2) * 0.5;
    // If one colour is neutral its hue is 0, so the plain sum is the other colour's hue. Otherwise
    // the mean must lie on the short arc: 350 and 20 are 330 apart and add up to 370, which gives
    // (370 - 360) / 2 = 5 and not 185.
    double hbar = h1 + h2;
    if (Cp1 * Cp2 != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0)
            hbar = (h1 + h2) * 0.5;
        else if (h1 + h2 < 360.0)
            hbar = (h1 + h2 + 360.0) * 0.5;
        else
            hbar = (h1 + h2 - 360.0) * 0.5;
    }
    const double T = 1.0 - 0.17 * std::cos(radians(hbar - 30.0)) + 0.24 * std::cos(radians(2.0 * hbar)) +
                     0.32 * std::cos(radians(3.0 * hbar + 6.0)) - 0.20 * std::cos(radians(4.0 * hbar - 63.0));
    // This angle peaks at a mean hue of 275 degrees and fades within a few multiples of 25, so the
    // cross term RT matters for blues only.
    const double dTheta = 30.0 * std::exp(-std::pow((hbar - 275.0) / 25.0, 2.0));
    const double Cbar7p = std::pow(Cbar, 7.0);
    const double RC = 2.0 * std::sqrt(Cbar7p / (Cbar7p + std::pow(25.0, 7.0)));
    const double SL = 1.0 + 0.015 * (Lbar - 50.0) * (Lbar - 50.0) / std::sqrt(20.0 + (Lbar - 50.0) * (Lbar - 50.0));
    const double SC = 1.0 + 0.045 * Cbar, SH = 1.0 + 0.015 * Cbar * T;
    const double RT = -std::sin(radians(2.0 * dTheta)) * RC;
    const double l = dL / SL, c = dC / SC, h = dH / SH;
    // The cross term can be negative, so the sum is held at 0 or above before the root.
    return std::sqrt(std::max(0.0, l * l + c * c + h * h + RT * c * h));
}

// A pixel counts only when all three channels reach the end and did not all lie there in the
// source. Pixels that leave black or white are not subtracted, so the figures are gross gains, not
// net changes.
SClipping NewlyClipped(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after)
{
    SClipping out;
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    if (n == 0)
        return out;
    std::size_t blacks = 0, whites = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t *b = &before[i * 3], *a = &after[i * 3];
        blacks += metrics::black(a) && !metrics::black(b) ? 1 : 0;
        whites += metrics::white(a) && !metrics::white(b) ? 1 : 0;
    }
    out.black = double(blacks) / double(n);
    out.white = double(whites) / double(n);
    return out;
}

// Chroma is taken per pixel and then averaged, so opposite colours do not cancel: a picture half
// red and half green is strongly coloured here, though its mean colour may be dull.
double MeanChroma(const std::vector<std::uint16_t> &pixels)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const SLab lab = LabFromRGB16(pixels[i * 3], pixels[i * 3 + 1], pixels[i * 3 + 2]);
        sum += std::hypot(lab.a, lab.b);
    }
    return sum / double(n);
}

double MeanDeltaE(const std::vector<std::uint16_t> &x, const std::vector<std::uint16_t> &y)
{
    const std::size_t n = std::min(x.size(), y.size()) / 3;
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += DeltaE2000(LabFromRGB16(x[i * 3], x[i * 3 + 1], x[i * 3 + 2]),
                          LabFromRGB16(y[i * 3], y[i * 3 + 1], y[i * 3 + 2]));
    return sum / double(n);
}

// The width is the row length used to find a pixel. QRect's bottom and right are the last row and
// column inside the area, hence the inclusive loops.
SLab MeanLab(const std::vector<std::uint16_t> &pixels, int width, const QRect &area)
{
    // The mean is taken in linear light, as a meter would see the patch.
    const auto &lin = linearTable();
    double r = 0.0, g = 0.0, b = 0.0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            // Positions past the end of the buffer enter neither the sums nor the count, so a
            // patch that hangs over the bottom edge is averaged over the part inside.
            if (i + 2 >= pixels.size())
                continue;
            r += lin[pixels[i]];
            g += lin[pixels[i + 1]];
            b += lin[pixels[i + 2]];
            ++count;
        }
    if (count == 0)
        return {};
    // The linear mean is encoded back to a 16-bit code so that LabFromRGB16 can take it. A patch
    // half black and half full white has a linear mean of 0.5, which becomes code 48192 and L* 76;
    // averaging the codes themselves would give about 53.
    const auto code = [&](double v) {
        v /= double(count);
        const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
        return std::uint16_t(std::lround(std::clamp(s, 0.0, 1.0) * 65535.0));
    };
    return LabFromRGB16(code(r), code(g), code(b));
}

// For the cast, the source's a* and b* are paired with the result's L*, which leaves no lightness
// difference. A patch that was only darkened has a whole above 0 and a cast of 0.
SPatchShift PatchShift(const SLab &before, const SLab &after)
{
    SPatchShift s;
    s.whole = DeltaE2000(before, after);
    s.cast = DeltaE2000({after.L, before.a, before.b}, after);
    return s;
}

// A pixel counts once however many of its channels are clipped, and a pure colour counts too: red
// at 255, 0, 0 is clipped at both ends.
double ChannelClippedShare(const std::vector<std::uint16_t> &pixels)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    std::size_t clipped = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        bool any = false;
        for (std::size_t c = 0; c < 3; ++c) {
            const int level = metrics::level8(pixels[i + c]);
            any = any || level == 0 || level == 255;
        }
        clipped += any ? 1 : 0;
    }
    return double(clipped) / double(n);
}

// This is the result's whole clipped share, not the rise; the source serves only to excuse small
// steps into black. Subtract the source's own share, from the overload with one picture, to get
// the rise.
double ChannelClippedShare(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after,
                           int nearBlack)
{
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    if (n == 0)
        return 0.0;
    std::size_t clipped = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        bool any = false;
        for (std::size_t c = 0; c < 3; ++c) {
            const int level = metrics::level8(after[i + c]), source = metrics::level8(before[i + c]);
            // With nearBlack at 2, a channel going from level 2 to 0 is excused and one going from
            // 3 to 0 counts. A channel already at 0 in the source counts as well, since it is also
            // in the source's share and would otherwise make the rise look too small.
            any = any || level == 255 || (level == 0 && (source == 0 || source > nearBlack));
        }
        // A pixel black on all three channels is a hole in the picture,
        // however dark it was: the near-black rule spares a single channel's
        // step, not a gap the eye sees as solid black.
        clipped += any || metrics::black(&after[i]) ? 1 : 0;
    }
    return double(clipped) / double(n);
}

// The ends are counted apart, and a pixel such as 255, 0, 0 is in both, so low and high together
// can exceed the share ChannelClippedShare gives.
SChannelEnds ChannelClippedEnds(const std::vector<std::uint16_t> &pixels)
{
    SChannelEnds out;
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return out;
    std::size_t low = 0, high = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        bool l = false, h = false;
        for (std::size_t c = 0; c < 3; ++c) {
            const int level = metrics::level8(pixels[i + c]);
            l = l || level == 0;
            h = h || level == 255;
        }
        low += l ? 1 : 0;
        high += h ? 1 : 0;
    }
    out.low = double(low) / double(n);
    out.high = double(high) / double(n);
    return out;
}

// The nearly grey pixels are chosen by the source's chroma, so one the look colours strongly stays
// in the mean. The shifts keep their sign: a common cast adds up, while scattered shifts in
// opposite directions cancel. With no such pixel the default figures are returned.
SGreyShift GreyShift(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after)
{
    SGreyShift out;
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    double a0 = 0.0, b0 = 0.0, a1 = 0.0, b1 = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const SLab x = LabFromRGB16(before[i], before[i + 1], before[i + 2]);
        if (std::hypot(x.a, x.b) >= 6.0)
            continue;
        const SLab y = LabFromRGB16(after[i], after[i + 1], after[i + 2]);
        a0 += x.a;
        b0 += x.b;
        a1 += y.a;
        b1 += y.b;
        ++count;
    }
    if (count == 0)
        return out;
    out.a = (a1 - a0) / double(count);
    out.b = (b1 - b0) / double(count);
    out.share = double(count) / double(n);
    return out;
}

// Each pixel's HSV saturation is multiplied by the ratio and capped at 1 before the mean is taken.
// At ratio 1.3, pixels of 0.9 and 0.1 give 1 and 0.13, a mean of 0.565, where scaling their mean
// of 0.5 would promise 0.65. Black pixels add 0 but still count in the divisor.
double MeanSaturationCeiling(const std::vector<std::uint16_t> &pixels, double ratio)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const int hi = std::max({pixels[i], pixels[i + 1], pixels[i + 2]});
        const int lo = std::min({pixels[i], pixels[i + 1], pixels[i + 2]});
        sum += hi > 0 ? std::min(1.0, ratio * double(hi - lo) / double(hi)) : 0.0;
    }
    return sum / double(n);
}

// A saturation never exceeds 1, so the ceiling at ratio 1 is the saturation.
double MeanSaturation(const std::vector<std::uint16_t> &pixels) { return MeanSaturationCeiling(pixels, 1.0); }

// This averages L* itself, unlike MeanLab, which averages light and then converts; the two differ
// on any area of uneven tone.
double MeanLightness(const std::vector<std::uint16_t> &pixels)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n * 3; i += 3)
        sum += LabFromRGB16(pixels[i], pixels[i + 1], pixels[i + 2]).L;
    return sum / double(n);
}

double WhiteShare(const std::vector<std::uint16_t> &pixels)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n * 3; i += 3)
        count += metrics::white(&pixels[i]) ? 1 : 0;
    return double(count) / double(n);
}

double ShareBelowChroma(const std::vector<std::uint16_t> &pixels, double chroma)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const SLab lab = LabFromRGB16(pixels[i], pixels[i + 1], pixels[i + 2]);
        count += std::hypot(lab.a, lab.b) < chroma ? 1 : 0;
    }
    return double(count) / double(n);
}

// Pixels are chosen by the source's bytes and followed into the result. The share is of the whole
// picture, while the tinted share is of the chosen pixels only.
SBlackGround BlackGround(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after)
{
    SBlackGround out;
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    if (n == 0)
        return out;
    std::size_t count = 0, tinted = 0;
    double sum[2] = {}, squares[2] = {};
    SLab mean[2];
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const int r = level8(before[i]), g = level8(before[i + 1]), b = level8(before[i + 2]);
        // The three bytes must be exactly equal: a source pixel at 1, 1, 2 already has a tint and
        // is left out, so the look is not blamed for it.
        if (std::max({r, g, b}) > kNearBlackByte || r != g || g != b)
            continue;
        const int ar = level8(after[i]), ag = level8(after[i + 1]), ab = level8(after[i + 2]);
        if (std::max({ar, ag, ab}) - std::min({ar, ag, ab}) > kTintLevels)
            ++tinted;
        ++count;
        const SLab lab[2] = {LabFromRGB16(before[i], before[i + 1], before[i + 2]),
                             LabFromRGB16(after[i], after[i + 1], after[i + 2])};
        // Index 0 is the source and index 1 the result, in the sums as in the means.
        for (int k = 0; k < 2; ++k) {
            sum[k] += lab[k].L;
            squares[k] += lab[k].L * lab[k].L;
            mean[k].L += lab[k].L;
            mean[k].a += lab[k].a;
            mean[k].b += lab[k].b;
        }
    }
    out.share = double(count) / double(n);
    if (count == 0)
        return out;
    const double c = double(count);
    out.tinted = double(tinted) / c;
    out.before = {mean[0].L / c, mean[0].a / c, mean[0].b / c};
    out.after = {mean[1].L / c, mean[1].a / c, mean[1].b / c};
    // The spread is the root of the mean square less the squared mean: L* values of 1 and 3 give 5
    // - 4 = 1, so a spread of 1. On an even ground rounding can push the difference just below 0,
    // which the clamp catches before the root.
    out.spreadBefore = std::sqrt(std::max(0.0, squares[0] / c - (sum[0] / c) * (sum[0] / c)));
    out.spreadAfter = std::sqrt(std::max(0.0, squares[1] / c - (sum[1] / c) * (sum[1] / c)));
    return out;
}

// A pixel must be both light and nearly neutral in the source to count, so a pale yellow can be
// left out. The result's L* is read at those pixels whatever colour they have become. The sums
// build up in the returned fields and turn into means at the end.
SWhites Whites(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after)
{
    SWhites out;
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    if (n == 0)
        return out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const SLab lab = LabFromRGB16(before[i], before[i + 1], before[i + 2]);
        if (lab.L < kWhiteLightness || std::hypot(lab.a, lab.b) >= kWhiteChroma)
            continue;
        ++count;
        out.before += lab.L;
        out.after += LabFromRGB16(after[i], after[i + 1], after[i + 2]).L;
    }
    out.share = double(count) / double(n);
    if (count > 0) {
        out.before /= double(count);
        out.after /= double(count);
    }
    return out;
}

// This is the standard deviation of L* over the whole picture. It ignores where the tones lie: a
// smooth ramp and fine noise with the same tones score alike.
double PictureSpread(const std::vector<std::uint16_t> &pixels)
{
    const std::size_t n = pixels.size() / 3;
    if (n == 0)
        return 0.0;
    double sum = 0.0, squares = 0.0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const double L = LabFromRGB16(pixels[i], pixels[i + 1], pixels[i + 2]).L;
        sum += L;
        squares += L * L;
    }
    const double mean = sum / double(n);
    return std::sqrt(std::max(0.0, squares / double(n) - mean * mean));
}

// The angle lies between 0 and 360. A neutral colour gets an angle that means nothing, so callers
// test the chroma as well.
double HueDegrees(const SLab &lab)
{
    const double h = degrees(std::atan2(lab.b, lab.a));
    return h < 0.0 ? h + 360.0 : h;
}

// Each source pixel is put in the kept colour, in the rest, or in neither, and the result is read
// at the same place. Shares are of all pixels, including those in neither group.
SKeptColour KeptColour(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after, double hue,
                       double width)
{
    SKeptColour out;
    const std::size_t n = std::min(before.size(), after.size()) / 3;
    std::size_t count = 0, rest = 0;
    for (std::size_t i = 0; i < n * 3; i += 3) {
        const SLab x = LabFromRGB16(before[i], before[i + 1], before[i + 2]);
        const double chroma = std::hypot(x.a, x.b);
        if (chroma < kRestMinChroma)
            continue;
        const double d = std::fabs(HueDegrees(x) - hue);
        // Hues are compared round the circle: with hue 25 and width 25, a pixel at 355 has d = 330
        // but lies 30 degrees away, 5 outside the band.
        const double away = std::min(d, 360.0 - d);
        const bool kept = away <= width && chroma >= kKeptMinChroma;
        // Colours just outside the band, and those inside it too weak to count as kept, belong to
        // neither group. Counted as the rest, they would be held to a greying the look need not
        // give them.
        if (!kept && away <= width + kRestMargin)
            continue;
        const SLab y = LabFromRGB16(after[i], after[i + 1], after[i + 2]);
        if (kept) {
            out.before += chroma;
            out.after += std::hypot(y.a, y.b);
            ++count;
        } else {
            out.restBefore += chroma;
            out.restAfter += std::hypot(y.a, y.b);
            out.restLightnessBefore += x.L;
            out.restLightnessAfter += y.L;
            ++rest;
        }
    }
    // The rest is finished before the return for an empty kept group, since a picture can hold
    // plenty of other colours and none of the kept one.
    if (rest > 0) {
        out.restBefore /= double(rest);
        out.restAfter /= double(rest);
        out.restLightnessBefore /= double(rest);
        out.restLightnessAfter /= double(rest);
        out.restShare = double(rest) / double(n);
    }
    if (count == 0)
        return out;
    out.before /= double(count);
    out.after /= double(count);
    out.share = double(count) / double(n);
    return out;
}

// All areas share one mean, so a difference in lightness between two patches raises the spread as
// unevenness within one does. Pixels in overlapping areas count once per area.
double LightnessSpread(const std::vector<std::uint16_t> &pixels, int width, const std::vector<QRect> &areas)
{
    double sum = 0.0, squares = 0.0;
    std::size_t count = 0;
    const std::size_t n = pixels.size() / 3;
    for (const QRect &r : areas)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                // The column needs its own test: x equal to the width would index the first pixel
                // of the next row, which the test against n lets through.
                if (x < 0 || y < 0 || x >= width || i >= n)
                    continue;
                const double L = LabFromRGB16(pixels[i * 3], pixels[i * 3 + 1], pixels[i * 3 + 2]).L;
                sum += L;
                squares += L * L;
                ++count;
            }
    if (count == 0)
        return 0.0;
    const double mean = sum / double(count);
    return std::sqrt(std::max(0.0, squares / double(count) - mean * mean));
}

// Sky, foliage and the rest are told apart by the source's colours and measured in the result. Two
// looks run on one source are therefore compared over the same pixels, even where one of them
// shifts a hue. Buffers too small for the stated size return the default figures.
SLookSigns LookSigns(const std::vector<std::uint16_t> &source, const std::vector<std::uint16_t> &result, int width,
                     int height)
{
    SLookSigns out;
    const std::size_t n = std::size_t(width) * std::size_t(height);
    if (width <= 0 || height <= 0 || source.size() < n * 3 || result.size() < n * 3)
        return out;
    std::vector<double> L(n);
    double sum = 0.0, squares = 0.0, sky = 0.0, skySource = 0.0, rest = 0.0, restSource = 0.0, foliage = 0.0;
    std::size_t skyCount = 0, restCount = 0, foliageCount = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SLab x = LabFromRGB16(source[i * 3], source[i * 3 + 1], source[i * 3 + 2]);
        const SLab y = LabFromRGB16(result[i * 3], result[i * 3 + 1], result[i * 3 + 2]);
        L[i] = y.L;
        sum += y.L;
        squares += y.L * y.L;
        const double chroma = std::hypot(x.a, x.b), hue = HueDegrees(x);
        const bool blue = chroma >= kSignMinChroma && hue >= kSkyHues[0] && hue <= kSkyHues[1];
        if (blue && x.L >= kSkyMinLightness) {
            sky += y.L;
            skySource += x.L;
            ++skyCount;
        }
        // A blue too dark for sky falls in neither group, so the rest is not simply everything but
        // the sky. Foliage is part of the rest.
        if (!blue) {
            rest += y.L;
            restSource += x.L;
            ++restCount;
        }
        if (chroma >= kSignMinChroma && hue >= kFoliageHues[0] && hue <= kFoliageHues[1]) {
            foliage += std::hypot(y.a, y.b);
            ++foliageCount;
        }
    }
    out.lightness = sum / double(n);
    out.spread = std::sqrt(std::max(0.0, squares / double(n) - out.lightness * out.lightness));
    out.saturation = MeanSaturation(result);
    if (skyCount > 0) {
        out.sky = sky / double(skyCount);
        out.skySource = skySource / double(skyCount);
        out.skyShare = double(skyCount) / double(n);
    }
    if (restCount > 0) {
        out.rest = rest / double(restCount);
        out.restSource = restSource / double(restCount);
    }
    if (foliageCount > 0) {
        out.foliage = foliage / double(foliageCount);
        out.foliageShare = double(foliageCount) / double(n);
    }
    // Local contrast: each pixel's distance from the mean of a box a
    // hundredth of the width about it, from a summed-area table, so that
    // the figure means the same at every picture size.
    const int r = std::max(1, width / 100);
    // The extra first row and column stay 0, so at(x, y) is the sum of L* left of x and above y,
    // and boxes touching the top or left edge need no special case. The fill must run row by row
    // from the left, as each entry builds on those above and before it.
    std::vector<double> table((std::size_t(width) + 1) * (std::size_t(height) + 1), 0.0);
    const auto at = [&](int x, int y) -> double & { return table[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(x + 1, y + 1) = L[std::size_t(y) * std::size_t(width) + std::size_t(x)] + at(x, y + 1) + at(x + 1, y) - at(x, y);
    double local = 0.0;
    for (int y = 0; y < height; ++y) {
        // The upper bounds are exclusive and the box is cut at the picture's edges, so the mean
        // divides by the pixels really inside. At width 1000 the radius is 10: a full box holds 21
        // x 21 = 441 pixels, one in a corner 11 x 11 = 121.
        const int y0 = std::max(0, y - r), y1 = std::min(height, y + r + 1);
        for (int x = 0; x < width; ++x) {
            const int x0 = std::max(0, x - r), x1 = std::min(width, x + r + 1);
            const double mean = (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0)) / double((x1 - x0) * (y1 - y0));
            local += std::fabs(L[std::size_t(y) * std::size_t(width) + std::size_t(x)] - mean);
        }
    }
    out.localContrast = local / double(n);
    return out;
}

namespace {
namespace blocks {

// Luma in 16-bit codes, as the eye weighs the channels.
std::vector<double> luma(const std::vector<std::uint16_t> &pixels, std::size_t n)
{
    // The weights add up to 1, so a grey keeps its own code as luma. The caller must have checked
    // that the buffer holds n pixels.
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = 0.2126 * pixels[i * 3] + 0.7152 * pixels[i * 3 + 1] + 0.0722 * pixels[i * 3 + 2];
    return y;
}

} // namespace blocks
} // namespace

// There is one flag per block, row by row, with the counts rounded up: 20 x 16 pixels give 3 x 2
// flags, of which the cut third column stays 0. Blockiness relies on this layout.
std::vector<std::uint8_t> SmoothBlocks(const std::vector<std::uint16_t> &pixels, int width, int height)
{
    const int bw = (width + 7) / 8, bh = (height + 7) / 8;
    std::vector<std::uint8_t> smooth(std::size_t(std::max(0, bw * bh)), 0);
    const std::size_t n = std::size_t(width) * std::size_t(height);
    if (width < 8 || height < 8 || pixels.size() < n * 3)
        return smooth;
    const std::vector<double> y = blocks::luma(pixels, n);
    // Only whole blocks: a cut block at the right or bottom edge is not judged.
    for (int by = 0; by < height / 8; ++by)
        for (int bx = 0; bx < width / 8; ++bx) {
            bool flat = true;
            for (int j = 0; j < 8 && flat; ++j)
                for (int i = 0; i < 8 && flat; ++i) {
                    const std::size_t p = std::size_t(by * 8 + j) * std::size_t(width) + std::size_t(bx * 8 + i);
                    // Only steps between neighbours within the block are tested. A step on the
                    // border to the next block does not disqualify it, as that is the very step
                    // Blockiness measures, and a slow gradient passes because each single step is
                    // small.
                    if (i < 7 && std::fabs(y[p + 1] - y[p]) >= kSmoothStep)
                        flat = false;
                    if (j < 7 && std::fabs(y[p + std::size_t(width)] - y[p]) >= kSmoothStep)
                        flat = false;
                }
            smooth[std::size_t(by * bw + bx)] = flat ? 1 : 0;
        }
    return smooth;
}

// Given the source's flags for a result too, it measures both pictures at the same places, so a
// look cannot change which blocks are judged. Flags of another block count return the default
// figures.
SBlockiness Blockiness(const std::vector<std::uint16_t> &pixels, int width, int height,
                       const std::vector<std::uint8_t> &smoothBlocks)
{
    SBlockiness out;
    const int bw = (width + 7) / 8, bh = (height + 7) / 8;
    const std::size_t n = std::size_t(width) * std::size_t(height);
    if (width < 16 || height < 16 || pixels.size() < n * 3 || smoothBlocks.size() != std::size_t(bw * bh))
        return out;
    const std::vector<double> y = blocks::luma(pixels, n);
    const auto flat = [&](int bx, int by) { return smoothBlocks[std::size_t(by * bw + bx)] != 0; };
    double across = 0.0, inside = 0.0;
    std::size_t nAcross = 0, nInside = 0, flatBlocks = 0;
    for (int by = 0; by < height / 8; ++by)
        for (int bx = 0; bx < width / 8; ++bx) {
            if (!flat(bx, by))
                continue;
            ++flatBlocks;
            // A border counts only between two smooth blocks, or a subject's edge that falls on
            // the grid would pass for a grid step. Looking only right and down takes each border
            // once and keeps the neighbour inside the picture.
            const bool right = bx + 1 < width / 8 && flat(bx + 1, by);
            const bool below = by + 1 < height / 8 && flat(bx, by + 1);
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const std::size_t p = std::size_t(by * 8 + j) * std::size_t(width) + std::size_t(bx * 8 + i);
                    if (i < 7) {
                        inside += std::fabs(y[p + 1] - y[p]);
                        ++nInside;
                    } else if (right) {
                        across += std::fabs(y[p + 1] - y[p]);
                        ++nAcross;
                    }
                    if (j < 7) {
                        inside += std::fabs(y[p + std::size_t(width)] - y[p]);
                        ++nInside;
                    } else if (below) {
                        across += std::fabs(y[p + std::size_t(width)] - y[p]);
                        ++nAcross;
                    }
                }
        }
    // The share is filled in even when no two smooth blocks touch and the excess stays unjudged.
    out.share = double(flatBlocks * 64) / double(n);
    if (nAcross == 0 || nInside == 0)
        return out;
    out.judged = true;
    // The mean step inside the blocks is taken off, so a plain gradient, as steep on the grid as
    // off it, scores about 0; the figure can also be negative. One 8-bit level is 65535 / 255 =
    // 257 codes: mean steps of 514 across and 257 inside give an excess of 1.
    out.excess = (across / double(nAcross) - inside / double(nInside)) / 257.0;
    return out;
}

} // namespace Looks
