/*
 * Runs 3 x 3 window filters over a Grey16 mask in place. The two entry points hand their row
 * worker to run, which copies the mask before each pass and lets the bands read the copy while
 * they write the mask. A pixel is therefore computed from its neighbours' values before the pass,
 * whatever order the bands finish in.
 */
#include "engine/masks/MP_grey16filters.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include <cstddef>
#include <cstring>

namespace {
namespace mpgrey16 {

struct FilterJob {
    int width = 0;
    int height = 0;
    const unsigned short *copy = nullptr;
    unsigned short *mask = nullptr;
};

// Fills v row by row, so v[4] is the pixel itself. At x = 0 the columns are 0, 0, 1; a picture one
// row high reads that row three times.
inline void gather(const FilterJob &st, int x, int y, int *v)
{
    const int w = st.width, h = st.height;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
    const int cols[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : w - 1};
    int n = 0;
    for (int r : rows)
        for (int c : cols)
            v[n++] = st.copy[std::size_t(r) * std::size_t(w) + std::size_t(c)];
}

// Each pixel of the band with its 3 x 3 window gathered from the copy:
// pixel(v, m), m the pixel's mask value to write (or leave as it is).
template <typename Pixel> void windowRows(const TaskFuncParams &job, Pixel pixel)
{
    const auto &st = *static_cast<const FilterJob *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            int v[9];
            gather(st, x, y, v);
            pixel(v, st.mask[std::size_t(y) * std::size_t(st.width) + std::size_t(x)]);
        }
}

// After step i the smallest values stand sorted in v[0] to v[i], so the sort can stop at i = 4,
// the fifth of nine.
void medianRows(TaskFuncParams job)
{
    windowRows(job, [](int *v, unsigned short &m) {
        // Partial insertion sort up to the middle element.
        for (int i = 0; i <= 4; ++i)
            for (int j = i + 1; j < 9; ++j)
                if (v[j] < v[i]) {
                    const int t = v[i];
                    v[i] = v[j];
                    v[j] = t;
                }
        m = (unsigned short)v[4];
    });
}

// Example: a centre of 100 with darker neighbours 40 and 60 gives sum 100 and n 2, a mean of 50
// and the new value 75.
void erodeRows(TaskFuncParams job)
{
    windowRows(job, [](const int *v, unsigned short &m) {
        const int centre = v[4];
        int sum = 0, n = 0;
        for (int i = 0; i < 9; ++i)
            if (v[i] < centre) {
                sum += v[i];
                ++n;
            }
        if (n > 0)
            m = (unsigned short)((centre + sum / n) >> 1);
    });
}

int run(MP_WorkerFunc worker, int passes, int width, int height, unsigned short *mask)
{
    if (!mask)
        return -2;
    if (width <= 0 || height <= 0)
        return -7;
    const std::int64_t bytes = std::int64_t(width) * height * 2;
    auto *copy = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!copy)
        return -1;
    FilterJob st;
    st.width = width;
    st.height = height;
    st.copy = copy;
    st.mask = mask;
    const int bands = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    // With passes at 0 or below the mask stays as it is and the result is 0.
    for (int p = 0; p < passes; ++p) {
        // Copied anew each time, so that a pass works on the result of the one before.
        std::memcpy(copy, mask, std::size_t(bytes));
        MP_runRowBands(worker, &st, height, bands);
    }
    return 0;
}

} // namespace mpgrey16
} // namespace

int MP_MT_CalcSPGrey16Median(int passes, int width, int height, unsigned short *mask)
{
    return mpgrey16::run(&mpgrey16::medianRows, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short *mask)
{
    return mpgrey16::run(&mpgrey16::erodeRows, passes, width, height, mask);
}
