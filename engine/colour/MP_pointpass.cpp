#include "engine/colour/MP_pointpass.h"

#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_fastpaths.h"

namespace mp_colour {

void runPointPass(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height, int every)
{
    const int T = threadCount(); // band multiplier 1
    const int chunks = MP_max(1, height / (T * 64));
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    job.xstart = 0;
    job.xend = width;
    job.count = T;
    // A point worker's rows depend on nothing but the row: with the fast
    // paths the same chunks' rows are handed out in pieces, so that no
    // worker waits for the slowest band at the end of every chunk; the
    // reports stay those of the chunks.
    if (MP_fastPaths()) {
        MP_runRowPieces(worker, job, height, T, chunks, every > 0, every);
        return;
    }
    int start = 0;
    for (int c = 0; c < chunks; ++c) {
        for (int k = 1; k <= T; ++k) {
            const float e = float(k) * float(height) / float(T * chunks) + float(c) * float(height) / float(chunks);
            int end = int(e);
            if (end > height || (c == chunks - 1 && k == T))
                end = height;
            if (end <= start)
                continue;
            job.index = k - 1;
            job.ystart = start;
            job.yend = end;
            runWorkerTask(worker, &job);
            start = end;
        }
        waitWorkerTasks();
        if (every > 0 && c % every == 0)
            MP_reportOperatorProgress(float(start) / float(height));
    }
}

} // namespace mp_colour
