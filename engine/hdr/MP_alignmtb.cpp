// Luminance bitmaps, their smoothing and agreement measures, the alignment
// settings, and the pieces the alignment searches share.
#include "engine/hdr/MP_align.h"
#include "engine/hdr/MP_alignprivate.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace mpalignmtb {

// One bin per 14-bit luminance. Factors adding up to at most 16384 keep the index in range: 65535
// * 16384 >> 16 is 16383.
constexpr int kBins = 16384;
// 16385 / 2^28 in single precision: a histogram bin as a threshold 0..1.
constexpr float kBinToThreshold = 6.103888e-5f;

// Preset 1 until the engine start applies it explicitly.
MP_AlignSettings s_settings = {
    1, 1, 0, 0, 0.5f, 0.001f, 0.99f, 0, 0.1f, 37, 0.1f, 20, 3, 100, 1.0f, 5.0f, 10, 2, 100, 1.0f, 1,
    5, 0.002f, 30, 2147483647, 30, 100, 100,
};

// Shared by all bands of one call and only read by them. It lives on the caller's stack, so the
// bands must be finished before the caller returns.
struct MapArgs {
    const unsigned short *rgb;
    unsigned char *out;
    int w;
    int kR, kG, kB;
    const unsigned char *table;
};

// Uses the same luminance formula as the histogram in buildBitmap; the table's boundaries fit only
// as long as both agree. Each band writes just its own rows.
void mapLuminanceBand(TaskFuncParams job)
{
    const auto *a = static_cast<const MapArgs *>(job.shared);
    const unsigned char *table = a->table;
    const int kR = a->kR, kG = a->kG, kB = a->kB;
    const std::size_t w = std::size_t(a->w);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *p = a->rgb + std::size_t(y) * w * 3;
        unsigned char *o = a->out + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, p += 3)
            o[x] = table[(kR * int(p[0]) + kG * int(p[1]) + kB * int(p[2])) >> 16];
    }
}

// Turns the weights into integers where 16384 stands for 1. Truncation can only lower them, so
// weights adding up to at most 1 never push a luminance past the last bin.
void lumaFactors(int *kR, int *kG, int *kB)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    *kR = int(r * 16384.0f);
    *kG = int(g * 16384.0f);
    *kB = int(b * 16384.0f);
}

// The bitmap builders differ only in their percentages and whether the
// histogram may be sampled.
void buildBitmap(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, const int *percents,
                 int count, bool sampled, float *low, float *middle, float *high)
{
    // On this and the next early return low, middle and high are not written, so callers set them
    // beforehand.
    if (!rgb || !bitmap || w < 1 || h < 1)
        return;
    int kR, kG, kB;
    lumaFactors(&kR, &kG, &kB);

    // The parentheses zero the counters. The table needs no clearing, as the band loops below fill
    // every entry.
    std::unique_ptr<int[]> hist(new (std::nothrow) int[kBins]());
    std::unique_ptr<unsigned char[]> table(new (std::nothrow) unsigned char[kBins]);
    // In measureBefore the thresholds then keep their starting 0, and the call ends with -3.
    if (!hist || !table)
        return;

    int stepX = 1, stepY = 1;
    // Large pictures are sampled on a grid of roughly 400 x 400: for 4000 x 3000 the steps are 10
    // and 7. Only the histogram is thinned out; the mapping at the end covers every pixel.
    if (sampled && (w >= 800 || h >= 800)) {
        stepX = w / 400 > 1 ? w / 400 : 1;
        stepY = h / 400 > 1 ? h / 400 : 1;
    }
    std::int64_t n = 0;
    for (int y = 0; y < h; y += stepY) {
        const unsigned short *row = rgb + std::size_t(y) * std::size_t(w) * 3;
        for (int x = 0; x < w; x += stepX) {
            const unsigned short *p = row + std::size_t(x) * 3;
            ++hist[(kR * int(p[0]) + kG * int(p[1]) + kB * int(p[2])) >> 16];
            ++n;
        }
    }

    // Quantile bins: the histogram turns cumulative in place while scanning;
    // each percentage continues where the previous one stopped.
    int quantile[5] = {};
    // Kept across the percentages, which therefore must be in ascending order.
    int bin = 0;
    for (int k = 0; k < count; ++k) {
        // A quantile is the first bin whose cumulative count exceeds this limit. With 1000 samples
        // and 17 percent that is the bin at which more than 170 samples are as dark or darker. If
        // no earlier bin qualifies, the last one is taken.
        const std::int64_t limit = std::int64_t(double(n) * percents[k] / 100.0);
        int found = kBins - 1;
        while (bin < kBins - 1) {
            // The scan does not step past a found bin, so one heavily filled bin can serve several
            // percentages.
            if (hist[bin] > limit) {
                found = bin;
                break;
            }
            hist[bin + 1] += hist[bin];
            ++bin;
        }
        quantile[k] = found;
    }

    float threshold[5];
    int boundary[5];
    for (int k = 0; k < count; ++k) {
        // The threshold is the quantile on a scale of 0 to 1, and boundary takes it back to bins.
        // 16383 * 16385 is one less than 2^28, so the result stays within one bin of the quantile.
        threshold[k] = float(quantile[k]) * kBinToThreshold;
        boundary[k] = int(threshold[k] * 16383.0f);
    }
    if (low)
        *low = threshold[0];
    // Index 2 of five and index 1 of three are both the 50 percent entry.
    if (middle)
        *middle = count == 5 ? threshold[2] : threshold[1];
    if (high)
        *high = threshold[count - 1];

    // Two levels mark only the top band; the 17 % and 50 % boundaries
    // computed on the way take no part.
    const int first = count == 3 && percents[2] == 95 ? 2 : 0;
    // Boundaries of 2000, 7000 and 12000 give level 0 below bin 2000, 1 below 7000, 2 below 12000
    // and 3 from there on. A boundary bin belongs to the upper level. Where two boundaries
    // coincide, the level between them is left out but still counted, so the levels above keep
    // their numbers.
    int pos = 0;
    int band = 0;
    for (int k = first; k < count; ++k, ++band) {
        for (int i = pos; i < boundary[k]; ++i)
            table[i] = (unsigned char)band;
        if (boundary[k] > pos)
            pos = boundary[k];
    }
    for (int i = pos; i < kBins; ++i)
        table[i] = (unsigned char)band;

    MP_MT_MapLuminance8(g, rgb, bitmap, w, h, kR, kG, kB, table.get());
}

struct Box4Args {
    const unsigned char *src;
    unsigned char *dst;
    int w;
};

// Averages columns x - 1 to x + 2, rounding down: 2, 2, 3 and 3 give 10 >> 2 = 2. The first column
// and the last two would reach over the edge and go through the clamping at(); the columns between
// read directly. The loop limits also hold for widths of 1 to 3.
void box4HorizontalBand(TaskFuncParams job)
{
    const auto *a = static_cast<const Box4Args *>(job.shared);
    const int w = a->w;
    const int last = w - 1;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned char *s = a->src + std::size_t(y) * std::size_t(w);
        unsigned char *d = a->dst + std::size_t(y) * std::size_t(w);
        auto at = [&](int x) { return int(s[x < 0 ? 0 : (x > last ? last : x)]); };
        int x = 0;
        for (; x < 1 && x < w; ++x)
            d[x] = (unsigned char)((at(x - 1) + at(x) + at(x + 1) + at(x + 2)) >> 2);
        for (; x < w - 2; ++x)
            d[x] = (unsigned char)((s[x - 1] + s[x] + s[x + 1] + s[x + 2]) >> 2);
        for (; x < w; ++x)
            d[x] = (unsigned char)((at(x - 1) + at(x) + at(x + 1) + at(x + 2)) >> 2);
    }
}

// Input and results of one comparison. Each band stores its counts in the slot of its own index,
// so the bands need no lock.
struct EqualityArgs {
    const unsigned char *a;
    const unsigned char *b;
    int w;
    int h;
    std::int64_t direct[MP_JOB_GROUPS + 1];
    std::int64_t rotated[MP_JOB_GROUPS + 1];
};
// A single instance for the whole program, so only one rotated comparison may run at a time.
EqualityArgs s_rot180;

// Compares a with b directly and with b turned by 180 degrees. r starts at the pixel opposite the
// row's first one and walks backwards: in a 4 x 3 picture, column 1 of row 0 meets column 2 of row
// 2.
void rot180Band(TaskFuncParams job)
{
    const EqualityArgs *e = &s_rot180;
    const std::size_t w = std::size_t(e->w);
    std::int64_t direct = 0, rotated = 0;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned char *a = e->a + std::size_t(y) * w;
        const unsigned char *b = e->b + std::size_t(y) * w;
        const unsigned char *r = e->b + std::size_t(e->h - 1 - y) * w + (w - 1);
        for (std::size_t x = 0; x < w; ++x) {
            direct += a[x] == b[x];
            rotated += a[x] == *(r - x);
        }
    }
    s_rot180.direct[job.index] = direct;
    s_rot180.rotated[job.index] = rotated;
}

struct CopyArgs {
    const unsigned short *src;
    unsigned short *dst;
    int w;
};

// The rows of a band lie next to each other, so one memcpy moves them all. With more bands than
// rows some bands are empty and are skipped.
void copyBand(TaskFuncParams job)
{
    const auto *a = static_cast<const CopyArgs *>(job.shared);
    const std::size_t row = std::size_t(a->w) * 3;
    if (job.yend > job.ystart)
        std::memcpy(a->dst + std::size_t(job.ystart) * row, a->src + std::size_t(job.ystart) * row,
                    std::size_t(job.yend - job.ystart) * row * sizeof(unsigned short));
}

} // namespace mpalignmtb
} // namespace

// --- shared pieces of the searches --------------------------------------------------------------

namespace mpalign {

// Splits the rows into one band per thread and hands them to the worker as tasks of group g.
void runRowBands(int g, int threads, int rows, MP_WorkerFunc worker, void *shared)
{
    TaskFuncParams job{};
    job.shared = shared;
    // Without a usable group or thread count the worker runs here, in the calling thread, with all
    // rows as one band of index 0.
    if (g < 0 || g >= MP_JOB_GROUPS || threads < 1) {
        job.ystart = 0;
        job.yend = rows;
        job.count = 1;
        worker(job);
        return;
    }
    job.count = threads;
    int start = 0;
    for (int i = 1; i <= threads; ++i) {
        // Each band ends where the next begins, so no row is worked on twice.
        const int end = MP_getBandEnd(i, rows, threads);
        job.ystart = start;
        job.yend = end;
        job.index = i - 1;
        runWorkerTaskInGroup(worker, &job, g);
        start = end;
    }
    // Has to come before the return: callers pass argument structs from their own stack as shared.
    finishWorkerTaskGroup(g);
}

// A given scratch must hold 8 bytes per pixel: one for the bitmap, one for the smoothing plane and
// six for a 16-bit RGB picture. At 4000 x 3000 that is 96,000,000 bytes. The picture plane starts
// at an even offset, so scratch itself must be aligned for unsigned short. Without scratch the
// planes are allocated one by one, and callers have to ask ok() before using them.
WorkPlanes::WorkPlanes(unsigned char *scratch, int w, int h)
{
    const std::size_t n = std::size_t(w) * std::size_t(h);
    if (scratch) {
        m_bitmap = scratch;
        m_smooth = scratch + n;
        m_image = reinterpret_cast<unsigned short *>(scratch + 2 * n);
        return;
    }
    m_owned = true;
    m_bitmap = static_cast<unsigned char *>(std::malloc(n));
    m_smooth = static_cast<unsigned char *>(std::malloc(n));
    m_image = static_cast<unsigned short *>(std::malloc(n * 6));
}

// Planes inside a caller's scratch stay with the caller. Own planes are freed even after a partly
// failed allocation, since free accepts null.
WorkPlanes::~WorkPlanes()
{
    if (!m_owned)
        return;
    std::free(m_bitmap);
    std::free(m_smooth);
    std::free(m_image);
}

// The finished result is in planes.bitmap(); planes.smooth() only serves as working space, and
// planes.image() is not written. rgb may therefore be planes.image().
void buildSmoothedBitmap(int g, const unsigned short *rgb, const WorkPlanes &planes, int w, int h, float *low,
                         float *middle, float *high)
{
    MP_calcMTB(g, rgb, planes.bitmap(), w, h, low, middle, high);
    MP_smoothMTB(g, 2, w, h, planes.bitmap(), planes.smooth());
}

// Both the gain and the level reached must suffice. With a minimum gain of 0.001 and a minimum of
// 0.5, going from 0.40 to 0.55 passes, while 0.40 to 0.49 and 0.6000 to 0.6005 do not.
bool accepted(float before, float after)
{
    const MP_AlignSettings &s = mpalignmtb::s_settings;
    return after > before + s.minimumImprovement && after >= s.minEquality;
}

// The rate is roughly the number of samples per axis: 100 on 4000 x 3000 gives steps of 40 and 30.
// A centre within 0.001 pixels of the picture's middle uses centredRate. Rate and steps are held
// to at least 1, which avoids a division by zero and loops that never advance.
SampleSteps sampleSteps(int w, int h, float cx, float cy, int centredRate, int rate)
{
    const bool centred = std::fabs(float(w) * 0.5f - cx) < 0.001f && std::fabs(float(h) * 0.5f - cy) < 0.001f;
    int r = centred ? centredRate : rate;
    if (r < 1)
        r = 1;
    return {w / r > 1 ? w / r : 1, h / r > 1 ? h / r : 1};
}

int checkCall(const void *master, const void *image, int w, int h)
{
    if (!master || !image)
        return -2;
    if (w < 1 || h < 1)
        return -7;
    return 0;
}

// Builds the exposure's smoothed bitmap, which the search then reads from planes, and measures the
// agreement before any move. -3 means thresholds too close to black or white, or, with flatMiddle,
// all three practically equal. -4 means the exposure already agrees well enough to be left alone.
// e0 and equalityBefore are written for 0 and -4 but not for -3.
int measureBefore(int g, const unsigned short *image, const WorkPlanes &planes, int w, int h,
                  const unsigned char *reference, bool flatMiddle, float *e0, float *equalityBefore)
{
    float low = 0.0f, middle = 0.0f, high = 0.0f;
    buildSmoothedBitmap(g, image, planes, w, h, &low, flatMiddle ? &middle : nullptr, &high);
    // The thresholds come from the unsmoothed build; smoothing happens in
    // the same call but does not change them.
    if (high < 0.001f || low > 0.999f
        || (flatMiddle && low - middle <= 0.0001f && middle - low <= 0.0001f && high - middle <= 0.0001f
            && middle - high <= 0.0001f))
        return -3;
    *e0 = MP_calcMTBEqualitySampled(reference, planes.bitmap(), w, h);
    if (equalityBefore)
        *equalityBefore = *e0;
    return *e0 >= MP_getAlignSettings()->percentilForEqual ? -4 : 0;
}

// Measures the moved picture with the same sampled comparison that gave e0, so the two values can
// be compared. This overwrites the exposure's bitmap in planes. equalityAfter is reported even
// when the move is refused with -5; image changes only on success.
int acceptMoved(int g, int threads, int w, int h, const unsigned short *moved, const WorkPlanes &planes,
                const unsigned char *reference, float e0, float *equalityAfter, unsigned short *image)
{
    buildSmoothedBitmap(g, moved, planes, w, h, nullptr, nullptr, nullptr);
    const float e1 = MP_calcMTBEqualitySampled(reference, planes.bitmap(), w, h);
    if (equalityAfter)
        *equalityAfter = e1;
    if (!accepted(e0, e1))
        return -5;
    MP_MT_CopyRGB48(threads, g, w, h, moved, image);
    return 0;
}

// Prints only in verbose mode; a missing value is shown as 0.
void logResult(const char *name, const float *before, const float *after, double stamp)
{
    if (!MP_UI_GetVerbose())
        return;
    std::printf("%s %f -> %f | Time:%9.2f ms \r\n", name, double(before ? *before : 0.0f),
                double(after ? *after : 0.0f), MP_getElapsedMs(stamp));
}

} // namespace mpalign

// --- settings ---------------------------------------------------------------------------------

const MP_AlignSettings *MP_getAlignSettings() { return &mpalignmtb::s_settings; }

// Writes the settings that MP_getAlignSettings points to, so code holding that pointer sees the
// new values at once. Values outside 0 to 4 count as 1.
void MP_UI_SetAlignQuality(int quality)
{
    if (quality < 0 || quality > 4)
        quality = 1;
    // The tables are indexed by quality. Higher levels search further and in more steps, and allow
    // more tries without improvement.
    static const float scrollRadius[5] = {0.06f, 0.1f, 0.16f, 0.24f, 0.3f};
    static const float zoomPercent[5] = {0.08f, 0.1f, 0.12f, 0.15f, 0.2f};
    static const int zoomSteps[5] = {10, 20, 30, 40, 360};
    static const int zoomCentersteps[5] = {2, 3, 4, 5, 7};
    // One rate serves zoom and rotation, each with its centred variant.
    static const int abtastrate[5] = {80, 100, 100, 100, 200};
    static const float rotateMaxangle[5] = {4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
    static const int rotateAnglesteps[5] = {8, 10, 12, 14, 325};
    static const int rotateCentersteps[5] = {1, 2, 3, 4, 7};
    static const int maxPasses[5] = {4, 5, 6, 7, 7};
    static const int rowsMaxnochange[5] = {20, 30, 40, 50, 70};
    static const int detailMaxnochange[5] = {20, 30, 60, 90, 120};

    MP_AlignSettings &s = mpalignmtb::s_settings;
    // From here to the column limit the values, apart from quality itself, are the same at every
    // level.
    s.quality = quality;
    s.skipOnNoChange = 1;
    s.useSelfCongruence = 0;
    s.passReduce = 0;
    s.minEquality = 0.5f;
    s.minimumImprovement = 0.001f;
    s.percentilForEqual = 0.99f;
    s.zoomPredictDirection = 0;
    s.scrollAbtastrate = 37;
    s.zoomCenterspan = 1.0f;
    s.rotateCenterspan = 1.0f;
    s.rotateSingleskip = 1;
    s.passMinImprovement = 0.002f;
    // The largest int, which no int counter can exceed.
    s.scrollColsMaxnochange = 2147483647;

    s.scrollRadius = scrollRadius[quality];
    s.zoomPercent = zoomPercent[quality];
    s.zoomSteps = zoomSteps[quality];
    s.zoomCentersteps = zoomCentersteps[quality];
    s.zoomAbtastrate = abtastrate[quality];
    s.zoomCenterabtastrate = abtastrate[quality];
    s.rotateMaxangle = rotateMaxangle[quality];
    s.rotateAnglesteps = rotateAnglesteps[quality];
    s.rotateCentersteps = rotateCentersteps[quality];
    s.rotateAbtastrate = abtastrate[quality];
    s.rotateCenterabtastrate = abtastrate[quality];
    s.maxPasses = maxPasses[quality];
    s.scrollRowsMaxnochange = rowsMaxnochange[quality];
    s.detailMaxnochange = detailMaxnochange[quality];

    // All settings are in place by now; the rest only prints them.
    if (!MP_UI_GetVerbose())
        return;
    const char *rule = "----------------------------------------- \r\n";
    std::printf("%s", rule);
    std::printf("Align Quality: %d\r\n", quality);
    std::printf("%s", rule);
    // This size comes from its own setting, which the quality does not change.
    std::printf("MP_align_mtb_size              : %d\r\n", MP_UI_GetAlignMTBSize());
    std::printf("MP_align_skip_on_no_change     : %d\r\n", s.skipOnNoChange);
    std::printf("MP_align_use_self_congruence   : %d\r\n", s.useSelfCongruence);
    std::printf("MP_align_pass_reduce           : %d\r\n", s.passReduce);
    std::printf("\r\n");
    std::printf("MP_def_pic_min_equality        : %f\r\n", double(s.minEquality));
    std::printf("MP_align_minimum_improvement   : %f\r\n", double(s.minimumImprovement));
    std::printf("MP_def_pic_percentil_for_equal : %f\r\n", double(s.percentilForEqual));
    std::printf("\r\n");
    std::printf("MP_align_zoom_predict_direction: %d\r\n", s.zoomPredictDirection);
    std::printf("\r\n");
    std::printf("MP_align_scroll_radius         : %f\r\n", double(s.scrollRadius));
    std::printf("MP_align_scroll_abtastrate     : %d\r\n", s.scrollAbtastrate);
    std::printf("\r\n");
    std::printf("MP_align_zoom_percent          : %f\r\n", double(s.zoomPercent));
    std::printf("MP_align_zoom_steps            : %d\r\n", s.zoomSteps);
    std::printf("MP_align_zoom_centersteps      : %d\r\n", s.zoomCentersteps);
    std::printf("MP_align_zoom_abtastrate       : %d\r\n", s.zoomAbtastrate);
    std::printf("MP_align_zoom_centerspan       : %f\r\n", double(s.zoomCenterspan));
    std::printf("\r\n");
    std::printf("MP_align_rotate_maxangle       : %f\r\n", double(s.rotateMaxangle));
    std::printf("MP_align_rotate_anglesteps     : %d\r\n", s.rotateAnglesteps);
    std::printf("MP_align_rotate_centersteps    : %d\r\n", s.rotateCentersteps);
    std::printf("MP_align_rotate_abtastrate     : %d\r\n", s.rotateAbtastrate);
    std::printf("MP_align_rotate_centerspan     : %f\r\n", double(s.rotateCenterspan));
    std::printf("MP_align_rotate_singleskip     : %d\r\n", s.rotateSingleskip);
    std::printf("%s", rule);
}

// --- bitmaps ---------------------------------------------------------------------------------

void MP_calcMTB2(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high)
{
    // The 95 in last place is what buildBitmap recognises as the two-level case; another number
    // here would produce four levels. The histogram is taken from every pixel.
    static const int percents[3] = {17, 50, 95};
    mpalignmtb::buildBitmap(g, rgb, bitmap, w, h, percents, 3, false, low, middle, high);
}

// Four levels, 0 to 3, split at 17, 50 and 83 percent, with a sampled histogram for large
// pictures.
void MP_calcMTB4(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high)
{
    static const int percents[3] = {17, 50, 83};
    mpalignmtb::buildBitmap(g, rgb, bitmap, w, h, percents, 3, true, low, middle, high);
}

// Six levels, 0 to 5. middle is the third boundary, at 50 percent.
void MP_calcMTB6(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high)
{
    static const int percents[5] = {17, 33, 50, 66, 83};
    mpalignmtb::buildBitmap(g, rgb, bitmap, w, h, percents, 5, true, low, middle, high);
}

// Any size other than 2 or 6 gives four levels. Bitmaps can only be compared when built with the
// same size, since their levels mean different brightness ranges otherwise.
void MP_calcMTB(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low, float *middle,
                float *high)
{
    const int levels = MP_UI_GetAlignMTBSize();
    if (levels == 2)
        MP_calcMTB2(g, rgb, bitmap, w, h, low, middle, high);
    else if (levels == 6)
        MP_calcMTB6(g, rgb, bitmap, w, h, low, middle, high);
    else
        MP_calcMTB4(g, rgb, bitmap, w, h, low, middle, high);
}

// The table needs an entry for each of the 16384 luminance values, and the factors must add up to
// at most 16384 so that the index stays inside it.
void MP_MT_MapLuminance8(int g, const unsigned short *rgb, unsigned char *out, int w, int h, int kR, int kG,
                         int kB, const unsigned char *table)
{
    if (!rgb || !out || !table || w < 1 || h < 1)
        return;
    mpalignmtb::MapArgs args{rgb, out, w, kR, kG, kB, table};
    mpalign::runRowBands(g, MP_UI_GetThreadCount(), h, mpalignmtb::mapLuminanceBand, &args);
}

// The thread count comes before the group here, unlike the order in runRowBands. Copying a picture
// onto itself does nothing; apart from that, source and destination must not overlap.
void MP_MT_CopyRGB48(int threads, int g, int w, int h, const unsigned short *src, unsigned short *dst)
{
    if (!src || !dst || w < 1 || h < 1 || src == dst)
        return;
    // A negative group means no tasks: the calling thread copies the whole picture at once.
    if (g < 0) {
        std::memcpy(dst, src, std::size_t(w) * std::size_t(h) * 3 * sizeof(unsigned short));
        return;
    }
    mpalignmtb::CopyArgs args{src, dst, w};
    mpalign::runRowBands(g, threads, h, mpalignmtb::copyBand, &args);
}

// --- smoothing -------------------------------------------------------------------------------

void MP_MT_Box4Blur8(int g, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (!bitmap || !scratch || w < 1 || h < 1)
        return;
    // The running sum of four rows: at most 4 x 5, so bytes suffice.
    std::unique_ptr<unsigned char[]> sum(new (std::nothrow) unsigned char[std::size_t(w)]);
    // Without memory for the sums the bitmap stays unsmoothed.
    if (!sum)
        return;
    mpalignmtb::Box4Args args{bitmap, scratch, w};
    // The horizontal pass writes to scratch, so the vertical pass can read from there while it
    // writes the result back into bitmap. It must be complete before the first sum is formed.
    mpalign::runRowBands(g, MP_UI_GetThreadCount(), h, mpalignmtb::box4HorizontalBand, &args);

    const std::size_t W = std::size_t(w);
    const int last = h - 1;
    auto rowAt = [&](int y) { return scratch + std::size_t(y < 0 ? 0 : (y > last ? last : y)) * W; };
    unsigned char *s = sum.get();
    {
        // The four rows around row 0, with row -1 repeated from row 0. In low pictures the lower
        // rows repeat the last one.
        const unsigned char *a = rowAt(-1), *b = rowAt(0), *c = rowAt(1), *d = rowAt(2);
        for (std::size_t x = 0; x < W; ++x)
            s[x] = (unsigned char)(a[x] + b[x] + c[x] + d[x]);
    }
    for (int y = 0; y < h; ++y) {
        unsigned char *out = bitmap + std::size_t(y) * W;
        for (std::size_t x = 0; x < W; ++x)
            out[x] = (unsigned char)(s[x] >> 2);
        if (y + 1 < h) {
            // Moving from row y to y + 1 turns the window y - 1 to y + 2 into y to y + 3: one row
            // leaves and one enters, whatever the height.
            const unsigned char *leaving = rowAt(y - 1);
            const unsigned char *entering = rowAt(y + 3);
            for (std::size_t x = 0; x < W; ++x)
                s[x] = (unsigned char)(s[x] - leaving[x] + entering[x]);
        }
    }
}

// Box average over 2 * r pixels in each direction, first along the rows into scratch, then down
// the columns back into bitmap. The window reaches one pixel further right and down than left and
// up. The work is done in the calling thread.
void MP_boxBlur8(int g, int radius, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    (void)g;
    if (!bitmap || !scratch || w < 1 || h < 1)
        return;
    // The radius is limited by the width alone; a radius below 1, as in a picture one pixel wide,
    // leaves the bitmap unchanged.
    const int r = radius < w - 1 ? radius : w - 1;
    if (r < 1)
        return;
    std::unique_ptr<int[]> sums(new (std::nothrow) int[std::size_t(w)]);
    if (!sums)
        return;
    // Replaces the division by the window size with a multiplication and a shift by 20. For r = 2
    // the scale is 262144, and a sum of 10 gives 2. The product is at most 255 * 2^20 and so fits
    // an int.
    const int scale = 0x100000 / (2 * r);
    const std::size_t W = std::size_t(w);

    // Horizontal: window [x - r + 1, x + r], clamped.
    for (int y = 0; y < h; ++y) {
        const unsigned char *s = bitmap + std::size_t(y) * W;
        unsigned char *d = scratch + std::size_t(y) * W;
        auto at = [&](int x) { return int(s[x < 0 ? 0 : (x >= w ? w - 1 : x)]); };
        int sum = 0;
        for (int x = -r + 1; x <= r; ++x)
            sum += at(x);
        for (int x = 0; x < w; ++x) {
            d[x] = (unsigned char)((sum * scale) >> 20);
            // Slides the window by one pixel; at the edges the clamped reads repeat the border
            // pixel, so the number of summands stays 2 * r.
            sum += at(x + r + 1) - at(x - r + 1);
        }
    }
    // Vertical: rows [y - r + 1, y + r], clamped.
    int *cs = sums.get();
    auto rowAt = [&](int y) { return scratch + std::size_t(y < 0 ? 0 : (y >= h ? h - 1 : y)) * W; };
    for (std::size_t x = 0; x < W; ++x)
        cs[x] = 0;
    // Column sums for row 0; rows above the picture repeat its first row.
    for (int y = -r + 1; y <= r; ++y) {
        const unsigned char *s = rowAt(y);
        for (std::size_t x = 0; x < W; ++x)
            cs[x] += s[x];
    }
    for (int y = 0; y < h; ++y) {
        unsigned char *out = bitmap + std::size_t(y) * W;
        for (std::size_t x = 0; x < W; ++x)
            out[x] = (unsigned char)((cs[x] * scale) >> 20);
        // Both rows come from scratch, so the results already written to bitmap do not flow into
        // later sums.
        const unsigned char *entering = rowAt(y + r + 1);
        const unsigned char *leaving = rowAt(y - r + 1);
        for (std::size_t x = 0; x < W; ++x)
            cs[x] += int(entering[x]) - int(leaving[x]);
    }
}

// For radius 2 both functions average the same four pixels per direction, as long as the width
// allows that radius. Very small pictures take the general one.
void MP_smoothMTB(int g, int radius, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (radius == 2 && w > 4 && h > 4)
        MP_MT_Box4Blur8(g, w, h, bitmap, scratch);
    else
        MP_boxBlur8(g, radius, w, h, bitmap, scratch);
}

// --- agreement measures ----------------------------------------------------------------------

float MP_calcMTBEqualitySampled(const unsigned char *a, const unsigned char *b, int w, int h)
{
    // Missing input reads as no agreement at all. Beyond this check there is at least one sample,
    // so the division below is defined.
    if (!a || !b || w < 1 || h < 1)
        return 0.0f;
    std::int64_t count = 0, samples = 0;
    const std::size_t W = std::size_t(w);
    // Every fourth pixel of every fourth row: a 10 x 10 picture gives 3 x 3 = 9 samples.
    for (int y = 0; y < h; y += 4) {
        const unsigned char *ra = a + std::size_t(y) * W;
        const unsigned char *rb = b + std::size_t(y) * W;
        for (std::size_t x = 0; x < W; x += 4) {
            count += ra[x] == rb[x];
            ++samples;
        }
    }
    return float(count) / float(samples);
}

// The share of equal pixels over the whole picture, from 0 to 1. It can differ from the sampled
// value for the same bitmaps, so the two should not be mixed in one comparison.
float MP_calcMTBEqualityFull(const unsigned char *a, const unsigned char *b, int w, int h)
{
    if (!a || !b || w < 1 || h < 1)
        return 0.0f;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::int64_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
        count += a[i] == b[i];
    return float(count) / float(std::int64_t(n));
}

// Builds and smooths the picture's bitmap before comparing, overwriting both bitmap and scratch.
// The reference must have been smoothed the same way and with the same number of levels.
float MP_calcMTBEquality(int g, const unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                         const unsigned short *rgb, int w, int h)
{
    if (!reference || !scratch || !bitmap || !rgb || w < 1 || h < 1)
        return 0.0f;
    MP_calcMTB(g, rgb, bitmap, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(g, 2, w, h, bitmap, scratch);
    return MP_calcMTBEqualityFull(reference, bitmap, w, h);
}

// Hands out bands like runRowBands, but as tasks without a group, and adds up their counts
// afterwards. On bad input direct and rotated are not written; either pointer may be null.
void MP_calcMTBEqualityRot180(const unsigned char *a, const unsigned char *b, int w, int h, float *direct,
                              float *rotated)
{
    if (!a || !b || w < 1 || h < 1)
        return;
    mpalignmtb::EqualityArgs &e = mpalignmtb::s_rot180;
    e.a = a;
    e.b = b;
    e.w = w;
    e.h = h;
    int threads = MP_UI_GetThreadCount();
    if (threads < 1)
        threads = 1;
    // Keeps the band indices within the result slots.
    if (threads > MP_JOB_GROUPS)
        threads = MP_JOB_GROUPS;
    TaskFuncParams job{};
    job.count = threads;
    int start = 0;
    for (int i = 1; i <= threads; ++i) {
        // Slots are cleared here because a band without rows starts no task and would leave the
        // count of an earlier call.
        e.direct[i - 1] = 0;
        e.rotated[i - 1] = 0;
        const int end = MP_getBandEnd(i, h, threads);
        if (end > start) {
            job.ystart = start;
            job.yend = end;
            job.index = i - 1;
            runWorkerTask(mpalignmtb::rot180Band, &job);
        }
        start = end;
    }
    // The slots are complete only after this wait, so the sums must come after it.
    waitWorkerTasks();
    std::int64_t d = 0, r = 0;
    for (int i = 0; i < threads; ++i) {
        d += e.direct[i];
        r += e.rotated[i];
    }
    const float n = float(std::int64_t(w) * std::int64_t(h));
    if (direct)
        *direct = float(d) / n;
    if (rotated)
        *rotated = float(r) / n;
}
