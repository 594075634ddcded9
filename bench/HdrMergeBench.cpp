// Fusion of a three-exposure bracket (-2, 0, +2 EV) of 6000 x 4000 RGB48
// pixels by per-pixel weight planes: the float merge (CalcFloatImageRows)
// and the integer merge (MergeRows in row bands), each also together with
// the well-exposedness weight planes they read, on all cores.
//
// `HdrMergeBench --write-tiffs DIR` writes the same three exposures as
// uncompressed 16-bit RGB TIFF files exposure0.tif .. exposure2.tif into DIR
// and exits (bench/merge_vs_enfuse.sh hands them to enfuse).
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/hdr/MP_hdrcalc.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Compares two ways of blending the same synthetic bracket, once with the weight planes ready and
// once with their computation inside the timed loop. The bracket is built on first use and shared
// by the benchmarks and the TIFF export, so an external program gets the same pixels. Each
// benchmark sets up the engine, points a record at the bracket's planes, adds its own output
// buffer and runs the merge. Weight planes have to be filled before a merge reads them; the
// bracket itself only allocates them.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kExposures = 3;

struct Bracket {
    std::vector<unsigned short> image[kExposures];
    std::vector<unsigned short> weight[kExposures];
    std::vector<short> map[kExposures];
};

// A scene of about twelve stops: a diagonal ramp of radiance with seeded
// texture, seen at -2, 0 and +2 EV through a 1/2.2 display curve, clipped.
Bracket &bracket()
{
    static Bracket b = [] {
        Bracket x;
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> texture(0.8f, 1.2f);
        std::vector<float> radiance(std::size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            for (int i = 0; i < kWidth; ++i) {
                // The ramp runs from -10 stops at the top left to almost +2 at the bottom right,
                // 70 percent of it across the width and 30 percent down the height.
                const float stops = -10.0f + 12.0f * (float(i) / kWidth * 0.7f + float(y) / kHeight * 0.3f);
                const float base = std::exp2(stops);
                float *p = &radiance[(std::size_t(y) * kWidth + i) * 3];
                p[0] = base * texture(rng);
                p[1] = base * texture(rng) * 0.9f;
                p[2] = base * texture(rng) * 0.7f;
            }
        const float gains[kExposures] = {0.25f, 1.0f, 4.0f};
        for (int k = 0; k < kExposures; ++k) {
            x.image[k].resize(radiance.size());
            for (std::size_t i = 0; i < radiance.size(); ++i) {
                // Clipping comes before the curve, as in a camera that saturates. Radiance 0.25
                // becomes 0.0625, 0.25 and 1.0 under the three gains, which the curve turns into
                // about 0.28, 0.53 and 1.0.
                const float v = std::pow(std::fmin(1.0f, radiance[i] * gains[k]), 1.0f / 2.2f);
                // Adding 0.5 rounds to nearest; full scale gives 65535.5, which truncates to 65535
                // and does not overflow.
                x.image[k][i] = (unsigned short)(v * 65535.0f + 0.5f);
            }
            x.weight[k].resize(std::size_t(kWidth) * kHeight);
            x.map[k].assign(std::size_t(kWidth) * kHeight, 0);
        }
        return x;
    }();
    return b;
}

// Well-exposedness, exp(-(v - 0.5)^2 / (2 x 0.2^2)) of the mean channel
// value, as 16-bit weights through a table; row bands on the job runner.
struct WeightJob {
    const unsigned short *image;
    unsigned short *weight;
    const unsigned short *table;
};

const unsigned short *wellExposedTable()
{
    static std::vector<unsigned short> t = [] {
        std::vector<unsigned short> v(65536);
        for (int i = 0; i < 65536; ++i) {
            const float d = float(i) / 65535.0f - 0.5f;
            // Mid grey gets 65535, while black and white get exp(-3.125), about 0.044, or 2879. No
            // entry is 0, so even a pixel clipped in all three exposures keeps a positive weight
            // sum.
            v[i] = (unsigned short)(std::exp(-d * d / 0.08f) * 65535.0f);
        }
        return v;
    }();
    return t.data();
}

void weightBand(TaskFuncParams job)
{
    const WeightJob &s = *static_cast<const WeightJob *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *px = s.image + std::size_t(y) * kWidth * 3;
        unsigned short *w = s.weight + std::size_t(y) * kWidth;
        // The sum is formed in int and reaches at most 196605, so the mean stays within the
        // table's 65536 entries.
        for (int x = 0; x < kWidth; ++x, px += 3)
            w[x] = s.table[(px[0] + px[1] + px[2]) / 3];
    }
}

// Queues the bands of all three exposures before waiting once, so that bands of different
// exposures can run side by side. They need no locking, since each band writes only its own rows
// of its own plane.
void computeWeightPlanes(Bracket &b)
{
    const int bands = MP_UI_GetThreadCount();
    WeightJob jobs[kExposures];
    for (int k = 0; k < kExposures; ++k) {
        jobs[k] = {b.image[k].data(), b.weight[k].data(), wellExposedTable()};
        for (int i = 0; i < bands; ++i) {
            TaskFuncParams t{};
            // The end of band i is computed by the same call as the start of band i + 1, so
            // neighbouring bands meet without a gap or an overlap.
            t.ystart = MP_getBandEnd(i, kHeight, bands);
            t.yend = MP_getBandEnd(i + 1, kHeight, bands);
            t.shared = &jobs[k];
            runWorkerTask(weightBand, &t);
        }
    }
    // The tasks point into the local jobs array, so the function must not return before they are
    // done. The merge that follows also needs finished planes.
    waitWorkerTasks();
}

void mergeBand(TaskFuncParams job)
{
    static_cast<SHDRCalcData *>(job.shared)->MergeRows(job.ystart, job.yend);
}

// All bands share one record and differ only in their row range. The wait at the end keeps the
// whole merge inside the timed iteration and the record alive while workers use it.
void mergeRowsInBands(SHDRCalcData &d)
{
    const int bands = MP_UI_GetThreadCount();
    for (int i = 0; i < bands; ++i) {
        TaskFuncParams t{};
        t.ystart = MP_getBandEnd(i, kHeight, bands);
        t.yend = MP_getBandEnd(i + 1, kHeight, bands);
        t.shared = &d;
        runWorkerTask(mergeBand, &t);
    }
    waitWorkerTasks();
}

// Called at the start of each benchmark, before the thread count is read for the bands, so that
// the merge settings do not depend on which benchmark ran earlier.
void setUpEngine()
{
    bench::useEngine();
    MP_UI_SetExposureMergeFactor(0.0f);
    MP_UI_SetFloatMergeWeightType(0);
    MP_buildSignedContrastTable(0.5f);
}

// The record lives on the heap: its parameter rows make it large.
std::unique_ptr<SHDRCalcData> makeRecord(Bracket &b)
{
    auto d = std::make_unique<SHDRCalcData>();
    *d = SHDRCalcData{};
    // The record only borrows the planes, which live in the static bracket and so outlast it. The
    // caller still has to set the output: pFloatImage for the float merge, pResult for the integer
    // one.
    d->iWidth = kWidth;
    d->iHeight = kHeight;
    for (int k = 0; k < kExposures; ++k) {
        d->pImage[k] = b.image[k].data();
        d->pWeight[k] = b.weight[k].data();
        d->pWeightMap[k] = b.map[k].data();
    }
    // The middle exposure, 0 EV, serves as the reference.
    d->pReference = b.image[1].data();
    return d;
}

void finish(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_CalcFloatImageRows(benchmark::State &state)
{
    setUpEngine();
    Bracket &b = bracket();
    // Computed ahead of the loop, so only the merge is timed.
    computeWeightPlanes(b);
    // The vector is zero-filled here, so its memory has already been touched when timing starts.
    std::vector<float> out(std::size_t(kWidth) * kHeight * 3);
    auto d = makeRecord(b);
    d->pFloatImage = out.data();
    for (auto _ : state) {
        if (d->CalcFloatImageRows(0, kHeight, 4) != 0)
            state.SkipWithError("CalcFloatImageRows failed");
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    finish(state);
}

void BM_MergeRows(benchmark::State &state)
{
    setUpEngine();
    Bracket &b = bracket();
    computeWeightPlanes(b);
    std::vector<unsigned short> result(std::size_t(kWidth) * kHeight * 3);
    auto d = makeRecord(b);
    d->pResult = result.data();
    for (auto _ : state) {
        mergeRowsInBands(*d);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    finish(state);
}

// Whole fusion from the exposures: weight planes, then the merge.
void BM_FusionFloat(benchmark::State &state)
{
    setUpEngine();
    Bracket &b = bracket();
    std::vector<float> out(std::size_t(kWidth) * kHeight * 3);
    auto d = makeRecord(b);
    d->pFloatImage = out.data();
    for (auto _ : state) {
        // Recomputed in each iteration to count towards the time; the values come out the same, so
        // the shared planes stay valid for the other benchmarks.
        computeWeightPlanes(b);
        if (d->CalcFloatImageRows(0, kHeight, 4) != 0)
            state.SkipWithError("CalcFloatImageRows failed");
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    finish(state);
}

void BM_FusionInteger(benchmark::State &state)
{
    setUpEngine();
    Bracket &b = bracket();
    std::vector<unsigned short> result(std::size_t(kWidth) * kHeight * 3);
    auto d = makeRecord(b);
    d->pResult = result.data();
    for (auto _ : state) {
        computeWeightPlanes(b);
        mergeRowsInBands(*d);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    finish(state);
}

// Wall-clock time is what counts here, because the CPU time of the calling thread would miss the
// work done on the worker threads.
BENCHMARK(BM_CalcFloatImageRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_MergeRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FusionFloat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FusionInteger)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// --- TIFF output for the comparison script -------------------------------------------

void put16(std::FILE *f, unsigned v)
{
    const unsigned char b[2] = {(unsigned char)(v & 0xFF), (unsigned char)(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void put32(std::FILE *f, std::uint32_t v)
{
    const unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                                (unsigned char)(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

// Baseline little-endian TIFF: one uncompressed strip of RGB, 16 bits a sample.
bool writeTiff(const std::string &path, const std::vector<unsigned short> &rgb)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // 6000 * 4000 * 6 is 144,000,000 bytes, which fits the 32-bit sizes and offsets of TIFF.
    const std::uint32_t bytes = std::uint32_t(kWidth) * kHeight * 6;
    const int entries = 10;
    const std::uint32_t ifd = 8;
    // The directory follows the 8-byte header: a 2-byte count, ten 12-byte entries and a 4-byte
    // link. That puts the bit depths at 134 and the pixels at 140. The offsets are right only
    // while entries equals the number of entry calls below.
    const std::uint32_t bitsAt = ifd + 2 + entries * 12 + 4;
    const std::uint32_t dataAt = bitsAt + 6;
    std::fwrite("II", 1, 2, f);
    put16(f, 42);
    put32(f, ifd);
    put16(f, entries);
    auto entry = [&](unsigned tag, unsigned type, std::uint32_t count, std::uint32_t value) {
        put16(f, tag);
        put16(f, type);
        put32(f, count);
        // A single 16-bit value sits in the first two bytes of the 4-byte field and is padded with
        // zeros. Three bit depths need 6 bytes, so that entry holds an offset instead.
        if (type == 3 && count == 1) {
            put16(f, value);
            put16(f, 0);
        } else {
            put32(f, value);
        }
    };
    // TIFF wants the entries in ascending order of tag, so a new one has to go in its place and
    // not at the end.
    entry(256, 4, 1, kWidth);     // ImageWidth
    entry(257, 4, 1, kHeight);    // ImageLength
    entry(258, 3, 3, bitsAt);     // BitsPerSample 16, 16, 16
    entry(259, 3, 1, 1);          // no compression
    entry(262, 3, 1, 2);          // RGB
    entry(273, 4, 1, dataAt);     // StripOffsets
    entry(277, 3, 1, 3);          // SamplesPerPixel
    entry(278, 4, 1, kHeight);    // RowsPerStrip
    entry(279, 4, 1, bytes);      // StripByteCounts
    entry(284, 3, 1, 1);          // chunky
    // A zero link marks this as the last directory; the three bit depths follow at bitsAt.
    put32(f, 0);
    put16(f, 16);
    put16(f, 16);
    put16(f, 16);
    const bool ok = std::fwrite(rgb.data(), 1, bytes, f) == bytes; // the host is little-endian
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors that appear only when the buffer is flushed.
    return std::fclose(f) == 0 && ok;
}

// The directory must already exist, since fopen does not create it. The first failure ends the
// export and leaves the files written so far.
int writeTiffs(const std::string &dir)
{
    Bracket &b = bracket();
    for (int k = 0; k < kExposures; ++k) {
        const std::string path = dir + "/exposure" + std::to_string(k) + ".tif";
        if (!writeTiff(path, b.image[k])) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before the benchmark runner sees the arguments; the export needs no engine setup.
    if (argc == 3 && std::strcmp(argv[1], "--write-tiffs") == 0)
        return writeTiffs(argv[2]);
    return bench::runBenchmarks(argc, argv, bench::UnknownArguments::Reject);
}
