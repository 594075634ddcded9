// HDR weighting operators that weigh a pixel by how it differs from its
// neighbourhood: local contrast, log contrast, fourth-power contrast,
// saturation and lightness differences, local entropy, chroma deviation and
// gradient energy. Powers, logarithms and reciprocals live in tables over the
// 16-bit level or the level difference; the window loops only index and add.
#include "engine/hdr/MP_hdrweight.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/shared/MP_buffers.h"
#include "engine/hdr/MP_hdrweightframe.h"
#include "engine/shared/MP_math.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace hdrweightnb {

using mp_hdrweight::absi;
using mp_hdrweight::Cross;
using mp_hdrweight::crossOf;
using mp_hdrweight::kInv65535;
using mp_hdrweight::kLevels;
using mp_hdrweight::spatial;
using mp_hdrweight::weightCode;

// A power of two, so that kLogMask can hold an index inside the table by keeping its low 19 bits.
constexpr int kLogTableSize = 524288; // entries of the log-contrast table
constexpr int kLogMask = kLogTableSize - 1;
// Entry k stands for a log2 difference of k / 524287, so the last entry is a difference of 1, a
// factor of two between the curved levels.
constexpr float kLogStep = 1.9073523e-6f; // 1 / 524287
constexpr float kInvLn2 = 1.44269504f;

// The window path needs both values of a sample: lc for the similarity weight and lg for the
// contrast. With e = 0 every level, black included, curves to 1 and has the log 0, so no contrast
// is left.
struct LogPair {
    float lc; // curved level (i / 65535)^e
    float lg; // its log2; -infinity for black
};
// A grey pixel has s = 65535 and a pixel with one channel at 0 has s = 0, so s falls as the colour
// gets stronger. Both values stay within 0..65535, which lets their differences index the level
// tables.
struct SatLig {
    int v; // max(R, G, B)
    int s; // min / max x 65535
};
// The deviation is measured against the pixel's own luminance, not against that of the window
// centre. The shift by 2 holds it to 49151 at most; the factor 4 in the table of HDRlumrgb takes
// it back.
struct LumChroma {
    int l;     // luminance, 16384 scale
    float dev; // (|R - L| + |G - L| + |B - L|) >> 2
};

// Per-call values, written by the top function before any band starts.
struct State {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    mp_hdrweight::Common c{};
    // Used with lumIndex, which keeps only the low 16 bits. Weights from 0 up that add to 1 give
    // white at most 65535 x 16383 >> 14 = 65531, so nothing wraps. The 16384 scale can reach 65535
    // and goes with lumClamped instead.
    mp_hdrweight::LumWeights lum14{}; // 16383 scale
    mp_hdrweight::LumWeights lum16{}; // 16384 scale
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // Only table builders that call dayNight() apply this factor; the linear, log and detail
    // builders compute their level term without it.
    float dnFactor = 1.0f; // k of the day-night table
    int nLevel = 0;        // int(n x 65535) of HDRlumentropy
    // plane, pairs, energy1 and energy2 are views of one scratch block. A member uses just one of
    // these layouts, so writing through one view destroys what another would read.
    unsigned short *plane = nullptr;
    void *pairs = nullptr;
    unsigned short *lumPlane = nullptr; // HDRsatlig
    float *energy1 = nullptr;
    // Filled only for r > 1, and only for columns below width - 3; the rest of each row holds
    // leftovers and must not be read.
    float *energy2 = nullptr;
    float *logTable = nullptr;          // Q of HDRloglinear
    mp_hdrweight::Window win;
};

// One state and one set of tables serve all members, so calls cannot run side by side. Workers
// read the state and write only the table entries or rows of their own band, which is why they
// need no locks.
State s_state;
// The tables are rebuilt on every call: the exponents come from the parameters, and the members
// store different things in the same array. s_t1, for instance, holds a curved level for one
// member and a power of a difference for another.
int s_curve[kLevels];    // C[i] = int((i / 65535)^e x 65535)
int s_diffInt[kLevels];  // P of HDRlinear, Ti of HDRrgbdetail
float s_inv[kLevels];    // I[|d|] = 1 / (|d| / 65535 + 0.001)
// Indexed by the level stored in the member's plane, whether that plane is curved or not; the
// builder has to match the plane pass.
float s_dayNight[kLevels];
float s_t1[kLevels];
float s_t2[kLevels];
float s_t3[kLevels];

const State &state(const TaskFuncParams &job) { return *static_cast<const State *>(job.shared); }

// Widened before the multiplication, since width x height of a very large image can exceed the int
// range.
inline std::size_t at(const State &st, int x, int y) { return std::size_t(y) * std::size_t(st.width) + std::size_t(x); }

// Truncates and holds the result to 0..65535, so that two codes and their absolute difference are
// valid table indices. With e = 2 the level 32768 gives 0.25000 x 65535 = 16384. A NaN from the
// power becomes 0.
inline int curveCode(float v) { return mp_hdrweight::truncClamp(v * 65535.0f, 0, 65535); }

inline float dayNight(const State &st, int j)
{
    // Falls linearly with the distance from the centre: with n = 0.5 the level 65535 keeps half of
    // W x dnFactor. For n outside 0..1 the term can turn negative, and weightCode then gives 1.
    return (1.0f - std::fabs(st.c.n - float(j) * kInv65535)) * st.c.W * st.dnFactor;
}

// Similarity weight of a level difference: 1000 for equal levels, about 498 for a difference of 66
// and just under 1 for 65535. The 0.001 keeps the quotient finite, and nearly equal neighbours
// dominate the weighted means.
inline float inverseDistance(int d) { return d == 0 ? 1000.0f : 1.0f / (float(d) * kInv65535 + 0.001f); }

// Index of the log-contrast table for a scaled log difference. A difference
// that is not finite (a black pixel) or beyond the int range reads entry 0:
// no contrast.
inline int logIndex(float scaled)
{
    // 2147483520 is the largest float below 2^31; converting anything beyond it to int is
    // undefined. The negated comparison also catches NaN, which arises when two black pixels are
    // subtracted.
    if (!(std::fabs(scaled) < 2147483520.0f))
        return 0;
    // The index repeats every 524288 steps: a difference of 1 reads the last entry, while 1.5
    // scales to 786430 and reads entry 262142.
    return absi(int(scaled)) & kLogMask;
}

// --- tables ----------------------------------------------------------------------------

void MP_MT_BuildLinearTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        s_curve[i] = curveCode(std::pow(x, st.c.e));
        // Here the index is a difference of two curved levels, not a level, although the loop
        // fills both tables together.
        s_diffInt[i] = curveCode(std::pow(x, st.c.bp));
        // Uses the curve entry written just above, so the order inside the loop matters. The
        // result is still indexed by the uncurved level, because the plane of HDRlinear holds
        // uncurved luminance.
        s_dayNight[i] = (1.0f - std::fabs(st.c.n - float(s_curve[i]) * kInv65535)) * st.c.W;
    }
}

void MP_MT_BuildLogLuminanceTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float lc = std::pow(float(i) * kInv65535, st.c.e);
        s_t1[i] = lc;
        // For e above 0 the level 0 yields log(0) = -infinity. It is stored as it is and sorted
        // out where the differences are formed, by logIndex or the isfinite test of the cross
        // path.
        s_t2[i] = std::log(lc) * kInvLn2;
    }
}

void MP_MT_BuildLogDifferenceTable(TaskFuncParams job)
{
    const State &st = state(job);
    // With the factor 1.999 of HDRloglinear the middle setting p[1][0] = 0.5 gives bp = 1.0005,
    // which falls inside this tolerance and takes the plain square instead of half a million calls
    // of pow.
    const bool square = std::fabs(1.0f - st.c.bp) <= 0.001f;
    for (int k = job.ystart; k < job.yend; ++k) {
        const float t = float(k) * kLogStep;
        st.logTable[k] = square ? t * t : std::pow(t * t, st.c.bp);
    }
}

void MP_MT_BuildQuadricTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        s_curve[i] = curveCode(std::pow(x, st.c.e));
        s_inv[i] = inverseDistance(i);
        // The setting p[1][0] = 0.5 gives bp = 0.996 and thus an exponent of 3.984, close to a
        // fourth power; eighthRoot takes it back at the end.
        s_t1[i] = std::pow(x, 4.0f * st.c.bp);
        // The plane of this member is already curved, so the index itself is the level to compare
        // with n, unlike in the linear tables.
        s_dayNight[i] = dayNight(st, i);
    }
}

void MP_MT_BuildSatLigTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        s_t1[i] = std::pow(float(i) * kInv65535, st.c.bp);
        s_inv[i] = inverseDistance(i);
        s_dayNight[i] = dayNight(st, i);
    }
}

void MP_MT_BuildLumEntropyTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        s_curve[i] = curveCode(std::pow(x, st.c.e));
        // The tenth power root lifts small differences strongly: a difference of 0.001 of full
        // scale already gives about 0.5.
        s_t1[i] = std::pow(x, 0.1f);
        // Entropy term of a level. The added 0.001 keeps the argument of the logarithm above zero
        // at level 0, and the two factors bring it to 1 at full scale.
        s_t2[i] = -x * MP_log2(0.999f * float(i) * kInv65535 + 0.001f);
        // The index covers arguments 0..2, not 0..1, since it is the sum of an entropy term and a
        // difference term; entropyIndex applies the matching scale.
        s_t3[i] = std::pow(2.0f * float(i) * kInv65535, st.c.bp);
        s_inv[i] = inverseDistance(i);
        s_dayNight[i] = dayNight(st, i);
    }
}

void MP_MT_BuildLumRGBTables(TaskFuncParams job)
{
    const State &st = state(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        // The factor 4 undoes the shift by 2 in LumChroma::dev, so the entry is the full relative
        // chroma deviation raised to bp.
        s_t1[i] = std::pow(4.0f * float(i) * kInv65535, st.c.bp);
        s_inv[i] = inverseDistance(i);
        s_dayNight[i] = dayNight(st, i);
    }
}

void MP_MT_BuildDetailTables(TaskFuncParams job)
{
    const State &st = state(job);
    const float exponent = std::sqrt(st.c.e);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        // Kept as float on the 0..65535 scale, so the gradients keep fractions of a level that an
        // integer code would drop. detailCode divides the scale out again.
        s_t1[i] = std::pow(x, exponent) * 65535.0f;
        s_dayNight[i] = (1.0f - std::fabs(st.c.n - x)) * 0.2f * st.c.W;
    }
}

void MP_MT_BuildRGBDetailTables(TaskFuncParams job)
{
    const State &st = state(job);
    const float exponent = std::pow(st.c.e, 1.5f);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        // Curves the channel levels before they are subtracted; unlike in HDRlinear, s_diffInt is
        // indexed by a level here and not by a difference.
        s_diffInt[i] = curveCode(std::pow(x, exponent));
        s_dayNight[i] = (1.0f - std::fabs(st.c.n - x)) * 0.2f * st.c.W;
    }
}

// --- planes ----------------------------------------------------------------------------

void MP_MT_LuminancePlane(TaskFuncParams job)
{
    const State &st = state(job);
    // The plane keeps the uncurved luminance. The linear paths apply s_curve at lookup, and the
    // centre level still indexes s_dayNight directly.
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i)
        st.plane[i] = (unsigned short)mp_hdrweight::lumIndex(st.src + i * 3, st.lum14);
}

void MP_MT_CurvedLuminancePlane(TaskFuncParams job)
{
    const State &st = state(job);
    // Reads s_curve, so the table pass must be complete before the plane pass starts.
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i)
        st.plane[i] = (unsigned short)s_curve[mp_hdrweight::lumClamped(st.src + i * 3, st.lum16)];
}

// The entropy member reads the same curved plane.
void MP_MT_LumEntropyPlane(TaskFuncParams job) { MP_MT_CurvedLuminancePlane(job); }

void MP_MT_LogLuminancePlane(TaskFuncParams job)
{
    const State &st = state(job);
    auto *pairs = static_cast<LogPair *>(st.pairs);
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i) {
        const int l = mp_hdrweight::lumIndex(st.src + i * 3, st.lum14);
        pairs[i] = {s_t1[l], s_t2[l]};
    }
}

void MP_MT_SatLigPlanes(TaskFuncParams job)
{
    const State &st = state(job);
    auto *pairs = static_cast<SatLig *>(st.pairs);
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i) {
        const unsigned short *p = st.src + i * 3;
        const int mx = p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
        const int mn = p[0] < p[1] ? (p[0] < p[2] ? p[0] : p[2]) : (p[1] < p[2] ? p[1] : p[2]);
        pairs[i].v = mx;
        // Black would divide by zero and counts as s = 0. The pixel (1000, 500, 250) gives 0.25 x
        // 65535, cut to 16383.
        pairs[i].s = mx == 0 ? 0 : int(float(mn) / float(mx) * 65535.0f);
        st.lumPlane[i] = (unsigned short)mp_hdrweight::lumClamped(p, st.lum16);
    }
}

void MP_MT_LumChromaPlane(TaskFuncParams job)
{
    const State &st = state(job);
    auto *pairs = static_cast<LumChroma *>(st.pairs);
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i) {
        const unsigned short *p = st.src + i * 3;
        const int l = mp_hdrweight::lumClamped(p, st.lum16);
        pairs[i].l = l;
        pairs[i].dev = float((absi(p[0] - l) + absi(p[1] - l) + absi(p[2] - l)) >> 2);
    }
}

// Energy plane 2: runs of four of plane 1, for adding four at once.
void fillRunsOfFour(const State &st, int y)
{
    const float *e1 = st.energy1 + at(st, 0, y);
    float *e2 = st.energy2 + at(st, 0, y);
    // Stops where a run would leave the row: the last run starts at width - 4, and rows narrower
    // than four pixels get none. It reads only row y of plane 1, which the calling band has just
    // finished.
    for (int x = 0; x < st.width - 3; ++x)
        e2[x] = e1[x] + e1[x + 1] + e1[x + 2] + e1[x + 3];
}

void MP_MT_DetailGradient(TaskFuncParams job)
{
    const State &st = state(job);
    // The levels come from the source image and not from a plane under construction, so a band can
    // read the rows above and below it while other bands are still working.
    auto level = [&st](int x, int y) { return s_t1[mp_hdrweight::lumIndex(st.src + at(st, x, y) * 3, st.lum14)]; };
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            // At the border a clamped neighbour is the pixel itself and adds a difference of 0.
            const Cross c = crossOf(x, y, st.width, st.height);
            const float l0 = level(x, y);
            const float dr = level(c.right, y) - l0;
            const float du = level(x, c.up) - l0;
            const float dd = level(x, c.down) - l0;
            const float dl = level(c.left, y) - l0;
            st.energy1[at(st, x, y)] = dr * dr + du * du + dd * dd + dl * dl;
        }
        // The cross path reads plane 1 only, so plane 2 is left out for r = 1.
        if (st.win.r > 1)
            fillRunsOfFour(st, y);
    }
}

void MP_MT_RGBDetailGradient(TaskFuncParams job)
{
    const State &st = state(job);
    // The largest channel difference between two pixels after the curve. Channels are not mixed,
    // so an edge between two colours of equal luminance still counts.
    auto diff = [&st](std::size_t a, std::size_t b) {
        const unsigned short *p = st.src + a * 3;
        const unsigned short *q = st.src + b * 3;
        int m = 0;
        for (int ch = 0; ch < 3; ++ch) {
            const int d = absi(s_diffInt[q[ch]] - s_diffInt[p[ch]]);
            m = d > m ? d : m;
        }
        return m;
    };
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const std::size_t i = at(st, x, y);
            // Four differences of at most 65535 fit an int and are exact as float. The sum is of
            // plain differences, where HDRdetail adds squares.
            const int g = diff(i, at(st, c.right, y)) + diff(i, at(st, x, c.up)) + diff(i, at(st, x, c.down)) +
                          diff(i, at(st, c.left, y));
            st.energy1[i] = float(g);
        }
        if (st.win.r > 1)
            fillRunsOfFour(st, y);
    }
}

// --- window and cross paths ------------------------------------------------------------

void MP_MT_LinearWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const int t = s_curve[st.plane[at(st, x, y)]];
            // A full window of 1001 x 1001 samples at 65535 each adds up to about 6.6e10, far
            // beyond 32 bits.
            std::int64_t u = 0;
            int m = 0;
            // With a step above 1 the columns start at the row's own left end, so the centre pixel
            // need not be among the samples. At least one position is visited, because the half
            // widths are never negative; m therefore cannot be 0 in the division below.
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int, int) {
                u += s_diffInt[absi(s_curve[st.plane[at(st, sx, sy)]] - t)];
                ++m;
            });
            // Mean curved difference times the day-night term. The centre's curved level t enters
            // here directly, where the cross path reads the same term from s_dayNight.
            float v = float(u) * kInv65535 * (1.0f - std::fabs(st.c.n - float(t) * kInv65535)) / float(m) * st.c.W;
            st.dst[at(st, x, y)] = weightCode(v < 1.0f ? v : 1.0f);
        }
}

void MP_MT_LinearCross(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const int L0 = st.plane[at(st, x, y)];
            const int t = s_curve[L0];
            auto P = [&](int sx, int sy) { return s_diffInt[absi(s_curve[st.plane[at(st, sx, sy)]] - t)]; };
            const int sum = P(c.left, y) + P(x, c.up) + P(x, c.down) + P(c.right, y);
            // The sum is scaled, not averaged: four differences of 1000 give 4000 x 6.1e-5 = 0.244
            // before the day-night term, where the window's mean gives 0.015. The two paths are
            // therefore not on the same scale.
            const float v = float(sum) * 6.103888e-5f * s_dayNight[L0];
            // s_dayNight already contains the curve, so it takes the plain level L0; passing t
            // would apply the curve twice.
            st.dst[at(st, x, y)] = weightCode(v < 1.0f ? v : 1.0f);
        }
}

void MP_MT_LogLinearWindow(TaskFuncParams job)
{
    const State &st = state(job);
    const auto *pairs = static_cast<const LogPair *>(st.pairs);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const LogPair c0 = pairs[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int kx, int ky) {
                const LogPair cn = pairs[at(st, sx, sy)];
                // Similarity is judged on the curved levels, which stay finite for black, so the
                // weight is usable even where the log is not.
                const float a = spatial(kx, ky) / (std::fabs(c0.lc - cn.lc) + 0.001f);
                // For a black neighbour or a black centre the difference is infinite or NaN and
                // reads entry 0, which holds 0 while bp is positive. Such a sample still adds to
                // total and so lowers the mean.
                sum += a * st.logTable[logIndex((cn.lg - c0.lg) * 524287.0f)];
                total += a;
            });
            // Clamped before the roots, which need a value from 0 up. With W = 1 and a full level
            // term a mean of 1 / 150 already gives full weight.
            const float v = MP_clampf((1.0f - std::fabs(st.c.n - c0.lc)) * sum / total * st.c.W * 150.0f, 0.0f, 1.0f);
            // The fourth root spreads small contrasts over the code range: v = 0.0001 becomes 0.1
            // and the code 6554.
            st.dst[at(st, x, y)] = weightCode(std::sqrt(std::sqrt(v)));
        }
}

void MP_MT_LogLinearCross(TaskFuncParams job)
{
    const State &st = state(job);
    const auto *pairs = static_cast<const LogPair *>(st.pairs);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const LogPair c0 = pairs[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            auto add = [&](int sx, int sy) {
                const float D = std::fabs(pairs[at(st, sx, sy)].lg - c0.lg);
                if (!std::isfinite(D))
                    return; // no log difference next to black: no weight
                // Unlike in the window path, similarity is judged on the log difference itself.
                // The four neighbours are equally far away, so a spatial weight would cancel in
                // sum / total and is left out.
                const float a = 1.0f / (D + 0.001f);
                sum += a * st.logTable[logIndex(D * 524287.0f)];
                total += a;
            };
            add(x, c.up);
            add(c.left, y);
            add(c.right, y);
            add(x, c.down);
            // total stays 0 when no neighbour has a finite difference, for example around a black
            // centre. The test avoids 0 / 0 and yields the least weight.
            float v = total > 0.0f ? sum / total * (1.0f - std::fabs(st.c.n - c0.lc)) * st.c.W * 150.0f : 0.0f;
            v = v < 1.0f ? v : 1.0f;
            st.dst[at(st, x, y)] = weightCode(std::sqrt(std::sqrt(v)));
        }
}

inline float eighthRoot(float v)
{
    // Only the upper end is held here. A negative value turns into NaN in the square root, and
    // weightCode maps NaN to 1.
    v = v < 1.0f ? v : 1.0f;
    // Counterpart of the power 4 bp in s_t1: with bp = 1 a uniform difference of 0.1 gives 0.0001,
    // whose eighth root is 0.316, the square root of the difference.
    return std::sqrt(std::sqrt(std::sqrt(v)));
}

void MP_MT_QuadricWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const int L0 = st.plane[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int kx, int ky) {
                const int d = absi(L0 - st.plane[at(st, sx, sy)]);
                // A sampled centre has d = 0 and so the highest similarity weight, yet adds no
                // contrast; it pulls the mean down.
                const float a = spatial(kx, ky) * s_inv[d];
                sum += a * s_t1[d];
                total += a;
            });
            // s_dayNight carries the factor 150 of this member, so with W = 1 and a full level
            // term a mean of 1 / 150 reaches the cap.
            st.dst[at(st, x, y)] = weightCode(eighthRoot(sum * s_dayNight[L0] / total));
        }
}

void MP_MT_QuadricCross(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const int L0 = st.plane[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            auto add = [&](int sx, int sy) {
                const int d = absi(L0 - st.plane[at(st, sx, sy)]);
                // Neither the centre nor a spatial weight enters here: the neighbours are equally
                // distant, so a common factor would cancel in the quotient. Without the centre the
                // mean is not damped as it is in the window path.
                sum += s_inv[d] * s_t1[d];
                total += s_inv[d];
            };
            add(x, c.up);
            add(c.left, y);
            add(c.right, y);
            add(x, c.down);
            st.dst[at(st, x, y)] = weightCode(eighthRoot(s_dayNight[L0] * sum / total));
        }
}

inline void satLigSample(const State &st, std::size_t centre, std::size_t sample, float g, float &sum, float &total)
{
    const auto *pairs = static_cast<const SatLig *>(st.pairs);
    // Luminance decides how much a sample counts, while value and saturation decide what it
    // contributes. A colour edge at constant luminance therefore keeps the high weight of similar
    // pixels and shows up fully.
    const float a = s_inv[absi(st.lumPlane[centre] - st.lumPlane[sample])] * g;
    sum += a * (s_t1[absi(pairs[sample].v - pairs[centre].v)] + s_t1[absi(pairs[sample].s - pairs[centre].s)]);
    total += a;
}

inline unsigned short satLigCode(const State &st, std::size_t centre, float sum, float total)
{
    // The centre's uncurved luminance selects the level term, which includes the factor 10 of this
    // member.
    const float v = sum * s_dayNight[st.lumPlane[centre]] / total;
    // A negative v becomes NaN in the square root and ends as code 1.
    return weightCode(std::sqrt(v < 1.0f ? v : 1.0f));
}

void MP_MT_SatLigWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = at(st, x, y);
            float sum = 0.0f, total = 0.0f;
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int kx, int ky) {
                satLigSample(st, i, at(st, sx, sy), spatial(kx, ky), sum, total);
            });
            st.dst[i] = satLigCode(st, i, sum, total);
        }
}

void MP_MT_SatLigCross(TaskFuncParams job)
{
    const State &st = state(job);
    // The cross path runs with r = 1, where (0, 1) reads entry 1 of the exp table. All four
    // neighbours have the same distance, so g1 serves each of them.
    const float g0 = spatial(0, 0), g1 = spatial(0, 1);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const std::size_t i = at(st, x, y);
            float sum = 0.0f, total = 0.0f;
            // The centre differs from itself by 0, so for positive bp it adds nothing to sum but
            // 1000 x g0 to total. This holds the mean down unless the neighbours are similar in
            // luminance as well.
            satLigSample(st, i, i, g0, sum, total);
            satLigSample(st, i, at(st, x, c.up), g1, sum, total);
            satLigSample(st, i, at(st, c.left, y), g1, sum, total);
            satLigSample(st, i, at(st, c.right, y), g1, sum, total);
            satLigSample(st, i, at(st, x, c.down), g1, sum, total);
            st.dst[i] = satLigCode(st, i, sum, total);
        }
}

// Maps 0..2 onto 0..65535, the inverse of the 2 i / 65535 in s_t3: an argument of 1 gives index
// 32767. The clamp keeps a slightly negative entropy term from indexing below the table.
inline int entropyIndex(float g) { return int(MP_clampf(g, 0.0f, 2.0f) * 32767.5f); }

void MP_MT_LumEntropyWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const int L0 = st.plane[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int kx, int ky) {
                const int Ln = st.plane[at(st, sx, sy)];
                const int d = absi(L0 - Ln);
                const float a = spatial(kx, ky) * s_inv[d];
                // Entropy of the sample's own level plus its difference from the centre. Even in a
                // flat area with d = 0 the entropy term remains, so mid levels weigh more there
                // than black or white.
                sum += a * s_t3[entropyIndex(s_t2[Ln] + s_t1[d])];
                total += a;
            });
            // Integer form of the level term that the cross path takes from s_dayNight. The plane
            // is curved, so n is compared with the curved level; nLevel is bounded in runMember so
            // that this subtraction cannot overflow.
            const float level = 1.0f - float(absi(st.nLevel - L0)) * kInv65535;
            const float v = level * sum / total * st.c.W;
            st.dst[at(st, x, y)] = weightCode(v < 1.0f ? v : 1.0f);
        }
}

void MP_MT_LumEntropyCross(TaskFuncParams job)
{
    const State &st = state(job);
    const float g0 = spatial(0, 0), g1 = spatial(0, 1);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const int L0 = st.plane[at(st, x, y)];
            float sum = 0.0f, total = 0.0f;
            auto add = [&](int Ln, float g) {
                const int d = absi(L0 - Ln);
                const float a = g * s_inv[d];
                sum += a * s_t3[entropyIndex(s_t2[Ln] + s_t1[d])];
                total += a;
            };
            // The centre takes part with its own entropy term, so a flat area still gets a weight
            // that depends on its level.
            add(L0, g0);
            add(st.plane[at(st, x, c.up)], g1);
            add(st.plane[at(st, c.left, y)], g1);
            add(st.plane[at(st, c.right, y)], g1);
            add(st.plane[at(st, x, c.down)], g1);
            const float v = s_dayNight[L0] * sum / total;
            st.dst[at(st, x, y)] = weightCode(v < 1.0f ? v : 1.0f);
        }
}

void MP_MT_LumRGBWindow(TaskFuncParams job)
{
    const State &st = state(job);
    const auto *pairs = static_cast<const LumChroma *>(st.pairs);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const unsigned short *p = st.src + at(st, x, y) * 3;
            // Computed from the unrounded weights and not held to 0..1, unlike the luminance in
            // the plane. wl below is the held version for table access.
            const float w = (float(p[0]) * st.lumr + float(p[1]) * st.lumg + float(p[2]) * st.lumb) * kInv65535;
            const float A = 1.0f / (w + 0.001f);
            // Both wl and n.l lie in 0..65535, so their absolute difference is a valid index of
            // s_inv.
            const int wl = mp_hdrweight::truncClamp(w * 65535.0f, 0, 65535);
            float sum = 0.0f, total = 0.0f;
            mp_hdrweight::forWindow(st.win, x, y, st.win.step, [&](int sx, int sy, int kx, int ky) {
                const LumChroma &n = pairs[at(st, sx, sy)];
                const float a = spatial(kx, ky) * s_inv[absi(wl - n.l)];
                // Relates the sample's chroma deviation to the brightness of the centre. A centre
                // of 32768 gives A = 1.996; a dev of 2048 then reads entry 4087, which stands for
                // 4 x 4087 / 65535 = 0.249 before the power. A dark centre has a large A, so the
                // index needs the upper limit.
                sum += a * s_t1[mp_hdrweight::truncClamp(A * n.dev, 0, 65535)];
                total += a;
            });
            const float v = (1.0f - std::fabs(st.c.n - w)) * sum / total * st.c.W;
            // Passed on without a cap, because weightCode itself holds values above 1 and turns
            // NaN into 1.
            st.dst[at(st, x, y)] = weightCode(v);
        }
}

void MP_MT_LumRGBCross(TaskFuncParams job)
{
    const State &st = state(job);
    const auto *pairs = static_cast<const LumChroma *>(st.pairs);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const int L0 = pairs[at(st, x, y)].l;
            // The entry for a difference of L0 equals 1 / (L0 / 65535 + 0.001), the same
            // reciprocal the window path computes for its centre, so the table serves a second
            // purpose.
            const float A = s_inv[L0];
            float sum = 0.0f, total = 0.0f;
            auto add = [&](int sx, int sy) {
                // Only the neighbours' deviations count; the chroma of the centre itself does not
                // enter, whereas the window path includes it when it samples the centre.
                const LumChroma &n = pairs[at(st, sx, sy)];
                const float a = s_inv[absi(L0 - n.l)];
                sum += a * s_t1[mp_hdrweight::truncClamp(A * n.dev, 0, 65535)];
                total += a;
            };
            add(x, c.up);
            add(c.left, y);
            add(c.right, y);
            add(x, c.down);
            const float v = s_dayNight[L0] * sum / total;
            st.dst[at(st, x, y)] = weightCode(v < 1.0f ? v : 1.0f);
        }
}

inline unsigned short detailCode(const State &st, std::size_t i, float S)
{
    const unsigned short *p = st.src + i * 3;
    // 5461 / 16384 stands for one third without a division. White gives 196605 x 5461 >> 14 =
    // 65531, so the mean stays inside s_dayNight.
    const int mean = int((std::int64_t(p[0] + p[1] + p[2]) * 5461) >> 14);
    // The root of the summed energy, not of its mean: a larger window collects more energy and
    // gives a higher weight. For HDRdetail a sum of 6553.5 squared gives 0.1 times the level term.
    const float v = std::sqrt(S / 65535.0f / 65535.0f) * s_dayNight[mean];
    return weightCode(v < 1.0f ? v : 1.0f);
}

// Gradient energy summed over the window, four values at a time where a
// whole run of plane 2 fits in the row.
void detailWindowRows(TaskFuncParams job)
{
    const State &st = state(job);
    const int runLimit = st.width - 3; // plane 2 holds x < width - 3
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            int y1, y2;
            mp_hdrweight::windowRows(st.win, y, y1, y2);
            float S = 0.0f;
            // Visits every row and pixel and ignores the sampling step, since the runs of four
            // need adjacent columns. The rows may belong to other bands, so the gradient pass must
            // be complete.
            for (int ky = y1; ky <= y2; ++ky) {
                int x1, x2;
                mp_hdrweight::windowCols(st.win, x, mp_hdrweight::rowHalf(st.win, ky), x1, x2);
                const float *e1 = st.energy1 + at(st, 0, y + ky);
                const float *e2 = st.energy2 + at(st, 0, y + ky);
                int c = x + x1;
                const int last = x + x2;
                while (c <= last) {
                    // A run is taken only if all four pixels lie in the window row. With width 10
                    // and columns 2..8 this adds e2[2] for 2..5 and then 6, 7 and 8 singly, so no
                    // pixel counts twice.
                    if (c + 3 <= last && c < runLimit) {
                        S += e2[c];
                        c += 4;
                    } else {
                        S += e1[c];
                        ++c;
                    }
                }
            }
            st.dst[at(st, x, y)] = detailCode(st, at(st, x, y), S);
        }
}

// Both detail members sum in the same way; what differs is the gradient pass that filled the
// energy planes.
void MP_MT_DetailWindowSum(TaskFuncParams job) { detailWindowRows(job); }
void MP_MT_RGBDetailWindowSum(TaskFuncParams job) { detailWindowRows(job); }

void MP_MT_DetailCrossSum(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const Cross c = crossOf(x, y, st.width, st.height);
            const std::size_t i = at(st, x, y);
            // Clamped neighbours repeat the border pixel: in the corner (0, 0) its own energy
            // enters three times, as centre, up and left.
            const float S = st.energy1[i] + st.energy1[at(st, x, c.up)] + st.energy1[at(st, c.left, y)] +
                            st.energy1[at(st, c.right, y)] + st.energy1[at(st, x, c.down)];
            st.dst[i] = detailCode(st, i, S);
        }
}

// --- top ---------------------------------------------------------------------------------

struct Member {
    // Must cover the layout the plane pass writes: 2 for one 16-bit plane, 8 for a pair struct or
    // for two float planes.
    int scratchBytesPerPixel;
    float bpFactor;
    // Gain that dayNight() multiplies into the level term. It matters only if the member's table
    // builder calls dayNight().
    float dnFactor;
    MP_WorkerFunc tables;
    MP_WorkerFunc plane;
    // window runs for r > 1 and cross for r = 1; both read the same plane and tables, so a change
    // in either has to suit the two.
    MP_WorkerFunc window;
    MP_WorkerFunc cross;
};

// Order of a call: parameters, memory, tables, plane, spatial weights, then
// the window (r > 1) or cross (r = 1) path. `extra` prepares what a member
// needs beyond that (heap blocks); it returns false when memory is missing.
template <class Extra, class Release>
int runMember(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
              const Member &m, Extra &&extra, Release &&release)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    State &st = s_state;
    // 64-bit, since both the pixel count and its byte size can exceed the int range.
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    // Requested before anything is written, so a refusal leaves the destination untouched. The
    // block is not freed here and must not be kept beyond the call.
    void *scratch = MP_getScratchBuffer(pixels * m.scratchBytesPerPixel);
    if (!scratch)
        return -1;
    MP_setBandFrame(st, width, height, src, dst);
    st.c = mp_hdrweight::readCommon(params, m.bpFactor);
    st.lum14 = mp_hdrweight::lumWeights(params, 16383.0f);
    st.lum16 = mp_hdrweight::lumWeights(params, 16384.0f);
    st.lumr = mp_hdrweight::finiteOr(params->lumr, 0.0f);
    st.lumg = mp_hdrweight::finiteOr(params->lumg, 0.0f);
    st.lumb = mp_hdrweight::finiteOr(params->lumb, 0.0f);
    st.dnFactor = m.dnFactor;
    // n = 0.5 gives 32767. The wide limits accept a centre outside 0..1 and still leave room for
    // subtracting a 16-bit level within int.
    st.nLevel = mp_hdrweight::truncClamp(st.c.n * 65535.0f, -1000000000, 1000000000);
    // Every view is set regardless of the member. energy2 starts 4 bytes per pixel into the block,
    // so it may be used only by members that asked for 8 bytes per pixel.
    st.plane = static_cast<unsigned short *>(scratch);
    st.pairs = scratch;
    st.energy1 = static_cast<float *>(scratch);
    st.energy2 = static_cast<float *>(scratch) + pixels;
    st.lumPlane = nullptr;
    st.logTable = nullptr;
    mp_hdrweight::prepareWindow(st.win, params, width, height);
    // Runs after the common values are set, because the log table needs bp. An extra allocates at
    // most one lasting block, so a failure leaves nothing to release, and the destination is still
    // unwritten.
    if (!extra(st, pixels))
        return -1;
    // Each pass is joined before the next one starts: most plane passes look up the level tables,
    // and the pixel pass reads plane rows that other bands have written.
    mp_hdrweight::runTableBands(m.tables, &st, params, kLevels);
    mp_hdrweight::runPlaneBands(m.plane, &st, params, width, height);
    // Needed for r = 1 as well, since two of the cross paths read spatial(0, 0) and spatial(0, 1).
    mp_hdrweight::fillSpatialWeights(st.win);
    mp_hdrweight::runPixelWaves(st.win.r > 1 ? m.window : m.cross, &st, params, width, height);
    // Only now are all workers done with the extra block, so freeing it any earlier would pull it
    // away under them.
    release(st);
    return 0;
}

int runPlainMember(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                   const Member &m)
{
    return runMember(
        width, height, src, dst, params, m, [](State &, std::int64_t) { return true; }, [](State &) {});
}

// The detail members check that a second block of their plane size could
// be had from the heap, so that they do not start on a machine that is
// about to run out.
bool probeHeap(std::int64_t bytes)
{
    void *probe = std::malloc(std::size_t(bytes));
    if (!probe)
        return false;
    std::free(probe);
    return true;
}

} // namespace hdrweightnb
} // namespace

int MP_calcPixelHDRlinear(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace hdrweightnb;
    const Member m{2, 1.99f, 1.0f, MP_MT_BuildLinearTables, MP_MT_LuminancePlane, MP_MT_LinearWindow,
                   MP_MT_LinearCross};
    return runPlainMember(width, height, src, dst, params, m);
}

int MP_calcPixelHDRloglinear(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace hdrweightnb;
    // 8 bytes hold one LogPair per pixel. The factor 1.999 instead of 1.99 lets the middle
    // bilateral setting reach the plain square of the difference table.
    const Member m{8, 1.999f, 1.0f, MP_MT_BuildLogLuminanceTables, MP_MT_LogLuminancePlane,
                   MP_MT_LogLinearWindow, MP_MT_LogLinearCross};
    return runMember(
        width, height, src, dst, params, m,
        [params](State &st, std::int64_t) {
            st.logTable = new (std::nothrow) float[kLogTableSize];
            if (!st.logTable)
                return false;
            // This table has 524288 entries instead of one per 16-bit level, so it gets a pass of
            // its own ahead of the regular table pass.
            mp_hdrweight::runTableBands(MP_MT_BuildLogDifferenceTable, &st, params, kLogTableSize);
            return true;
        },
        [](State &st) {
            // The pointer is cleared because s_state outlives the call and would otherwise keep a
            // dangling address.
            delete[] st.logTable;
            st.logTable = nullptr;
        });
}

int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace hdrweightnb;
    // The gain of 150 is applied before the eighth root, so it raises a weight below the cap by a
    // factor of about 1.87.
    const Member m{2, 1.99f, 150.0f, MP_MT_BuildQuadricTables, MP_MT_CurvedLuminancePlane, MP_MT_QuadricWindow,
                   MP_MT_QuadricCross};
    return runPlainMember(width, height, src, dst, params, m);
}

int MP_calcPixelHDRsatlig(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace hdrweightnb;
    const Member m{8, 1.99f, 10.0f, MP_MT_BuildSatLigTables, MP_MT_SatLigPlanes, MP_MT_SatLigWindow,
                   MP_MT_SatLigCross};
    return runMember(
        width, height, src, dst, params, m,
        [](State &st, std::int64_t pixels) {
            // The scratch block is taken up by the SatLig pairs, so the luminance needs memory of
            // its own. The nothrow form turns a failed allocation into the return value -1.
            st.lumPlane = new (std::nothrow) unsigned short[std::size_t(pixels)];
            return st.lumPlane != nullptr;
        },
        [](State &st) {
            delete[] st.lumPlane;
            st.lumPlane = nullptr;
        });
}

int MP_calcPixelHDRlumentropy(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace hdrweightnb;
    const Member m{2, 1.99f, 1.0f, MP_MT_BuildLumEntropyTables, MP_MT_LumEntropyPlane, MP_MT_LumEntropyWindow,
                   MP_MT_LumEntropyCross};
    return runPlainMember(width, height, src, dst, params, m);
}

int MP_calcPixelHDRlumrgb(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace hdrweightnb;
    const Member m{8, 1.99f, 1.0f, MP_MT_BuildLumRGBTables, MP_MT_LumChromaPlane, MP_MT_LumRGBWindow,
                   MP_MT_LumRGBCross};
    return runPlainMember(width, height, src, dst, params, m);
}

int MP_calcPixelHDRdetail(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace hdrweightnb;
    // 8 bytes per pixel are two float planes, the gradient energy and its runs of four.
    const Member m{8, 1.99f, 1.0f, MP_MT_BuildDetailTables, MP_MT_DetailGradient, MP_MT_DetailWindowSum,
                   MP_MT_DetailCrossSum};
    return runMember(
        width, height, src, dst, params, m, [](State &, std::int64_t pixels) { return probeHeap(pixels * 8); },
        [](State &) {});
}

int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace hdrweightnb;
    // Has its own tables and gradient pass but shares the cross sum with HDRdetail, so a change
    // there affects both members.
    const Member m{8, 1.99f, 1.0f, MP_MT_BuildRGBDetailTables, MP_MT_RGBDetailGradient, MP_MT_RGBDetailWindowSum,
                   MP_MT_DetailCrossSum};
    return runMember(
        width, height, src, dst, params, m, [](State &, std::int64_t pixels) { return probeHeap(pixels * 8); },
        [](State &) {});
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hdrweightneighbour()
{
    // Static storage keeps the rows alive after the return, whether the list copies them or refers
    // to them. The two detail rows set neither placement nor openCL and so take the defaults of
    // the descriptor.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHDRlumentropy", .place = 299, .run = MP_calcPixelHDRlumentropy,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRlumrgb", .place = 300, .run = MP_calcPixelHDRlumrgb,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRlinear", .place = 301, .run = MP_calcPixelHDRlinear,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRloglinear", .place = 302, .run = MP_calcPixelHDRloglinear,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRquadriclinear", .place = 303, .run = MP_calcPixelHDRquadriclinear,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRsatlig", .place = 304, .run = MP_calcPixelHDRsatlig,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelHDRdetail", .place = 306, .run = MP_calcPixelHDRdetail, .halo = MP_haloRadius(50)},
        {.name = "MP_calcPixelHDRrgbdetail", .place = 307, .run = MP_calcPixelHDRrgbdetail, .halo = MP_haloRadius(50)},
    };
    return kOperators;
}
