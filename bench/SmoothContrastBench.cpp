// Edge-preserving smoothing, colour contrast, image bloom and brightness,
// contrast and gamma on a 24-megapixel RGB48 image on all cores, each with
// the defaults of its operator definition and the parameter block the kernel
// runner prepares (kernel unit 0.5, sampling-step divisor 0.65 x 17.5).
//
// `SmoothContrastBench --write-picture FILE` writes the picture the
// benchmarks run on as raw little-endian RGB48 (6000 x 4000) and exits, so
// that bench/smoothcontrast_vs_ffmpeg.sh hands ffmpeg the same frame.
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/shared/MP_fastpaths.h"

#include <cstdio>
#include <cstring>

namespace {

using bench::openMaskCurve;

// All on the gradient picture of seed 3.
constexpr unsigned kSeed = 3;

// Radius slider 0.5: r = 125 trimmed to 120 on the step 12.
void imageSmooth(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelImageSmooth", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.25f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ImageSmooth(benchmark::State &state) { imageSmooth(state); }

// The same with the fast paths switched off: the per-pixel and paired loops.
void BM_ImageSmoothPerPixel(benchmark::State &state)
{
    MP_setFastPaths(false);
    imageSmooth(state);
    MP_setFastPaths(true);
}

// The same at 60 % opacity, as the style presets run it: the masked worker
// with its layer blend, fast and plain.
void imageSmoothLayer(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelImageSmooth", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.25f;
        openMaskCurve(p, 2);
        p.p[3][1] = 60.0f;
    });
}

void BM_ImageSmoothLayer(benchmark::State &state) { imageSmoothLayer(state); }

void BM_ImageSmoothLayerPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    imageSmoothLayer(state);
    MP_setFastPaths(true);
}

void BM_ColorContrast(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelColorContrast", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ImageBloom(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelImageBloom", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
        openMaskCurve(p, 3);
        p.p[4][1] = 100.0f;
    });
}

// Brightness +20 %, contrast 120 %, gamma slider 0.6.
void BM_BasicTools(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelBasicTools", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.6f;
        openMaskCurve(p, 3);
        p.p[4][1] = 100.0f;
    });
}

// The picture of kSeed as raw little-endian RGB48; false when it cannot be
// written whole.
bool writePicture(const char *path)
{
    const std::vector<unsigned short> &image = bench::picture(kSeed);
    std::vector<unsigned char> bytes(image.size() * 2);
    for (std::size_t i = 0; i < image.size(); ++i) {
        bytes[2 * i] = (unsigned char)(image[i] & 0xff);
        bytes[2 * i + 1] = (unsigned char)(image[i] >> 8);
    }
    std::FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && whole;
}

} // namespace

BENCHMARK(BM_ImageSmooth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothPerPixel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothLayerPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorContrast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageBloom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTools)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-picture") == 0)
        return writePicture(argv[2]) ? 0 : 1;
    return bench::runBenchmarks(argc, argv);
}
