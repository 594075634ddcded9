#pragma once
// Pieces the alignment searches share; not for callers outside engine/hdr.
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"

#include <cstddef>

namespace mpalign {

// Runs worker over rows [0, rows): on the calling thread as one band for
// g outside 0..63, else as `threads` bands (MP_getBandEnd) of job group g,
// empty bands included, joined before return. `shared` reaches every band
// through TaskFuncParams::shared and must outlive the call.
void runRowBands(int g, int threads, int rows, MP_WorkerFunc worker, void *shared);

// Offset of search counter k: 0, -1, +1, -2, +2, ...
inline int offsetAt(int k)
{
    const int o = (k + 1) >> 1;
    return (k & 1) ? -o : o;
}

// Column and row steps of an equality measure about (cx, cy): w and h over
// `centredRate` when (cx, cy) is the picture's centre, else over `rate`
// (a rate below 1 counts as 1), each at least 1.
struct SampleSteps {
    int col, row;
};
SampleSteps sampleSteps(int w, int h, float cx, float cy, int centredRate, int rate);

// One RGB48 pixel from p to d.
inline void copyPixel(unsigned short *d, const unsigned short *p)
{
    d[0] = p[0];
    d[1] = p[1];
    d[2] = p[2];
}

// The frame the aligned exposure leaves: each given side set.
inline void reportFrame(int *left, int *top, int *right, int *bottom, int l, int t, int r, int b)
{
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
}

// The three work planes of a search inside the caller's 8 x w x h scratch
// block, or allocated by the call when there is none.
class WorkPlanes
{
public:
    WorkPlanes(unsigned char *scratch, int w, int h);
    ~WorkPlanes();
    WorkPlanes(const WorkPlanes &) = delete;
    WorkPlanes &operator=(const WorkPlanes &) = delete;

    bool ok() const { return m_bitmap && m_smooth && m_image; }
    unsigned char *bitmap() const { return m_bitmap; }
    unsigned char *smooth() const { return m_smooth; }
    unsigned short *image() const { return m_image; }

private:
    unsigned char *m_bitmap = nullptr;
    unsigned char *m_smooth = nullptr;
    unsigned short *m_image = nullptr;
    bool m_owned = false;
};

// Builds the image's bitmap into planes.bitmap() and smooths it (radius 2).
void buildSmoothedBitmap(int g, const unsigned short *rgb, const WorkPlanes &planes, int w, int h, float *low,
                         float *middle, float *high);

// The acceptance rule every search applies to its transformed exposure.
bool accepted(float before, float after);

// The first check of every search: -2 for a missing exposure, -7 for a width
// or height below 1, else 0.
int checkCall(const void *master, const void *image, int w, int h);

// The exposure's smoothed bitmap into planes and its equality e0 with the
// reference before the search (also into *equalityBefore when given): 0; -3
// for an exposure without contrast (with `flatMiddle` also one whose low,
// middle and high thresholds are alike); -4 when it matches well enough
// already.
int measureBefore(int g, const unsigned short *image, const WorkPlanes &planes, int w, int h,
                  const unsigned char *reference, bool flatMiddle, float *e0, float *equalityBefore);

// The transformed exposure `moved` judged against the reference: its bitmap
// into planes, its equality into *equalityAfter when given; when accepted it
// is copied into `image` and the result is 0, else -5.
int acceptMoved(int g, int threads, int w, int h, const unsigned short *moved, const WorkPlanes &planes,
                const unsigned char *reference, float e0, float *equalityAfter, unsigned short *image);

// "<name> %f -> %f | Time:%9.2f ms " and CR LF while the engine is verbose.
void logResult(const char *name, const float *before, const float *after, double stamp);

// The frame every search shares, logged under `name`: the call checked, the
// work planes over `scratch`, the exposure measured before (measureBefore
// with `flatMiddle`); then search(planes, threads) looks for its
// transformation, writes the moved exposure into planes.image() and returns
// 0, or -5 when it finds none; a moved exposure is judged by acceptMoved and,
// once accepted, reported by framed(). -1 without reference or planes.
template <class Search, class Framed>
int runSearch(const char *name, int g, unsigned char *scratch, const unsigned short *master, unsigned short *image,
              int w, int h, bool flatMiddle, float *equalityBefore, float *equalityAfter,
              const unsigned char *reference, Search &&search, Framed &&framed)
{
    const double stamp = MP_getTimeStamp();
    if (const int rc = checkCall(master, image, w, h))
        return rc;
    const int threads = MP_UI_GetThreadCount();
    int result = -1;
    {
        WorkPlanes planes(scratch, w, h);
        float e0 = 0.0f;
        if (reference && planes.ok())
            result = measureBefore(g, image, planes, w, h, reference, flatMiddle, &e0, equalityBefore);
        if (result == 0)
            result = search(planes, threads);
        if (result == 0)
            result = acceptMoved(g, threads, w, h, planes.image(), planes, reference, e0, equalityAfter, image);
        if (result == 0)
            framed();
    }
    logResult(name, equalityBefore, equalityAfter, stamp);
    return result;
}

} // namespace mpalign
