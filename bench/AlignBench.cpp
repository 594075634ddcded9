// Alignment of two 24-megapixel exposures: the second is one EV brighter,
// shifted by (+37, -23) pixels and turned by 0.45 degrees about the centre.
// One iteration builds the master's reference bitmap and runs the shift and
// the rotation search, each applying its transform to the exposure.
//
// With `--write-pair DIR` the program writes the pair as 16-bit RGB TIFF
// files DIR/master.tif and DIR/exposure.tif (for the comparison with other
// aligners, bench/align_vs_hugin.sh) and ends.
#include "hdr/MP_align.h"

#include "MP_sampling.h"
#include "MP_settings.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace alignbench {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kShiftX = 37.0f;
constexpr float kShiftY = -23.0f;
constexpr float kAngleDegrees = 0.45f; // on the angle grid of quality preset 1

// Three octaves of value noise on a random lattice: a picture with structure
// at several scales that can be evaluated at any real position.
class Scene
{
public:
    Scene()
    {
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (float &v : m_coarse)
            v = u(rng);
        for (float &v : m_middle)
            v = u(rng);
        for (float &v : m_fine)
            v = u(rng);
    }
    float at(float x, float y) const
    {
        return 0.6f * octave(m_coarse, x / 170.0f, y / 170.0f) + 0.3f * octave(m_middle, x / 37.0f, y / 37.0f)
               + 0.1f * octave(m_fine, x / 9.0f, y / 9.0f);
    }

private:
    static constexpr int kLattice = 1024;
    static float octave(const std::vector<float> &lattice, float x, float y)
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx) & (kLattice - 1), iy = int(fy) & (kLattice - 1);
        const int jx = (ix + 1) & (kLattice - 1), jy = (iy + 1) & (kLattice - 1);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.0f - 2.0f * tx);
        ty = ty * ty * (3.0f - 2.0f * ty);
        const float a = lattice[std::size_t(iy) * kLattice + ix], b = lattice[std::size_t(iy) * kLattice + jx];
        const float c = lattice[std::size_t(jy) * kLattice + ix], d = lattice[std::size_t(jy) * kLattice + jx];
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }
    std::vector<float> m_coarse = std::vector<float>(std::size_t(kLattice) * kLattice);
    std::vector<float> m_middle = std::vector<float>(std::size_t(kLattice) * kLattice);
    std::vector<float> m_fine = std::vector<float>(std::size_t(kLattice) * kLattice);
};

// Renders the scene; the exposure shows the master shifted and turned (so
// that shifting it by (-kShiftX, -kShiftY) and turning it back recovers the
// master) at twice the brightness.
std::vector<unsigned short> render(const Scene &scene, bool exposure)
{
    std::vector<unsigned short> image(std::size_t(kWidth) * kHeight * 3);
    const float cx = kWidth * 0.5f, cy = kHeight * 0.5f;
    const float a = -kAngleDegrees / 180.0f * 3.14159265f;
    const float c = std::cos(a), s = std::sin(a);
    const float gain = exposure ? 2.0f : 1.0f;
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float sx = float(x), sy = float(y);
                if (exposure) {
                    const float ux = sx - kShiftX, uy = sy - kShiftY;
                    sx = cx + (ux - cx) * c - (uy - cy) * s;
                    sy = cy + (ux - cx) * s + (uy - cy) * c;
                }
                const float v = (0.03f + 0.45f * scene.at(sx, sy)) * gain;
                unsigned short *p = &image[(std::size_t(y) * kWidth + x) * 3];
                p[0] = (unsigned short)std::fmin(v * 0.9f * 65535.0f, 65535.0f);
                p[1] = (unsigned short)std::fmin(v * 65535.0f, 65535.0f);
                p[2] = (unsigned short)std::fmin(v * 0.75f * 65535.0f, 65535.0f);
            }
    };
    const int n = int(std::thread::hardware_concurrency() > 0 ? std::thread::hardware_concurrency() : 4);
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back(rows, kHeight * i / n, kHeight * (i + 1) / n);
    for (auto &t : threads)
        t.join();
    return image;
}

struct Pair {
    std::vector<unsigned short> master;
    std::vector<unsigned short> exposure;
};

const Pair &pair()
{
    static const Pair p = [] {
        const Scene scene;
        return Pair{render(scene, false), render(scene, true)};
    }();
    return p;
}

// Baseline TIFF: uncompressed, one strip, RGB, 16 bits a sample, little endian.
bool writeTiff(const std::string &path, const std::vector<unsigned short> &image)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    const std::uint32_t entries = 10;
    const std::uint32_t ifd = 8;
    const std::uint32_t bitsAt = ifd + 2 + entries * 12 + 4;
    const std::uint32_t dataAt = bitsAt + 6;
    const std::uint32_t bytes = std::uint32_t(image.size() * 2);
    std::fwrite("II*\0", 1, 4, f);
    u32(ifd);
    u16(std::uint16_t(entries));
    auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        if (type == 3 && count == 1) {
            u16(std::uint16_t(value));
            u16(0);
        } else {
            u32(value);
        }
    };
    entry(256, 4, 1, kWidth);   // width
    entry(257, 4, 1, kHeight);  // height
    entry(258, 3, 3, bitsAt);   // bits per sample
    entry(259, 3, 1, 1);        // no compression
    entry(262, 3, 1, 2);        // RGB
    entry(273, 4, 1, dataAt);   // strip offset
    entry(277, 3, 1, 3);        // samples per pixel
    entry(278, 4, 1, kHeight);  // rows per strip
    entry(279, 4, 1, bytes);    // strip bytes
    entry(284, 3, 1, 1);        // interleaved
    u32(0);
    u16(16);
    u16(16);
    u16(16);
    const bool ok = std::fwrite(image.data(), 2, image.size(), f) == image.size();
    return std::fclose(f) == 0 && ok;
}

void BM_AlignShiftRotate24MP(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_CalcZoomTable(1);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetAlignQuality(1);
    const Pair &p = pair();
    const std::size_t pixels = std::size_t(kWidth) * kHeight;
    std::vector<unsigned short> work(p.exposure.size());
    std::vector<unsigned char> reference(pixels), smoothing(pixels);
    std::vector<unsigned char> scratch(pixels * 8);
    int shift = 0, rotate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), p.exposure.data(), work.size() * 2);
        state.ResumeTiming();
        MP_calcMTB(0, p.master.data(), reference.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        MP_smoothMTB(0, 2, kWidth, kHeight, reference.data(), smoothing.data());
        float before = 0, after = 0;
        int l = 0, t = 0, r = kWidth, b = kHeight;
        shift = AlignScroll(1, scratch.data(), p.master.data(), work.data(), kWidth, kHeight, 0.5f, 1.0f, &before,
                            &after, &l, &t, &r, &b, reference.data());
        // The sparse sample grid of the shift measure, with the turn still in
        // the exposure, lands within a few pixels; the rotation search follows.
        if (shift != 0 || std::abs(l + int(kShiftX)) > 3 || std::abs(t + int(kShiftY)) > 3) {
            state.SkipWithError("shift not found");
            break;
        }
        l = 0, t = 0, r = kWidth, b = kHeight;
        rotate = AlignRotate(0, 1, scratch.data(), p.master.data(), work.data(), kWidth, kHeight, 1, 0, 0, 0,
                             &before, &after, &l, &t, &r, &b, reference.data());
        if (rotate != 0) {
            state.SkipWithError("rotation not found");
            break;
        }
        state.counters["equality"] = after;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(pixels));
    state.counters["threads"] = MP_UI_GetThreadCount();
}
BENCHMARK(BM_AlignShiftRotate24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace alignbench
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--write-pair") == 0) {
            const std::string dir = argv[i + 1];
            const alignbench::Pair &p = alignbench::pair();
            const bool ok = alignbench::writeTiff(dir + "/master.tif", p.master)
                            && alignbench::writeTiff(dir + "/exposure.tif", p.exposure);
            if (!ok)
                std::fprintf(stderr, "cannot write the pair into %s\n", dir.c_str());
            return ok ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
