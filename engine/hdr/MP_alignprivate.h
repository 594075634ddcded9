#pragma once
// Pieces the alignment searches share; not for callers outside engine/hdr.
#include "MP_jobs.h"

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

// "<name> %f -> %f | Time:%9.2f ms " and CR LF while the engine is verbose.
void logResult(const char *name, const float *before, const float *after, double stamp);

} // namespace mpalign
