// Alignment of two 24-megapixel exposures: the second is one EV brighter,
// shifted by (+37.4, -23.6) pixels and turned by 0.33 degrees about the
// centre: neither the shift nor the angle lies on the searched grids, as in
// a real pair. One iteration builds the master's reference bitmap and runs
// the shift and the rotation search, each applying its transform to the
// exposure. After the timed runs the aligned exposure is checked against the
// truth: the scene is known at every real position, so the misregistration
// left at nine places of the picture gives the angle and the shift that
// remain (counters residual_deg, residual_shift_px, residual_max_px).
//
// With `--write-pair DIR` the program writes the pair as 16-bit RGB TIFF
// files DIR/master.tif and DIR/exposure.tif (for the comparison with other
// aligners, bench/align_vs_hugin.sh) and ends; `--align-files MASTER
// EXPOSURE` loads two files through the program's loader and aligns them,
// the whole process that the script times.
#include "bench/BenchMain.h"
#include "engine/hdr/MP_align.h"

#include "bench/BenchExposures.h"
#include "engine/shared/MP_buffers.h"

#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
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
constexpr float kShiftX = 37.4f;
constexpr float kShiftY = -23.6f;
constexpr float kAngleDegrees = 0.33f; // between the angles 0.2 and 0.45 that quality preset 1 tries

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
std::vector<unsigned short> render(const Scene &scene, bool exposure, float shiftX = kShiftX,
                                   float shiftY = kShiftY, float angleDegrees = kAngleDegrees, float gain = 0.0f)
{
    std::vector<unsigned short> image(std::size_t(kWidth) * kHeight * 3);
    const float cx = kWidth * 0.5f, cy = kHeight * 0.5f;
    const float a = -angleDegrees / 180.0f * 3.14159265f;
    const float c = std::cos(a), s = std::sin(a);
    if (gain <= 0.0f)
        gain = exposure ? 2.0f : 1.0f;
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float sx = float(x), sy = float(y);
                if (exposure) {
                    const float ux = sx - shiftX, uy = sy - shiftY;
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

const Scene &scene()
{
    static const Scene s;
    return s;
}

const Pair &pair()
{
    static const Pair p = Pair{render(scene(), false), render(scene(), true)};
    return p;
}

struct Residual {
    double angleDegrees = 0, shift = 0, worst = 0;
};

// Misregistration of an aligned exposure against the scene. At nine places
// (a 3 x 3 grid over the middle of the picture) the displacement d with
// aligned(p) = master(p + d) is found to 0.1 pixel over a 32 x 32 patch; a
// small turn and a shift are fitted to the nine displacements.
Residual residualOf(const std::vector<unsigned short> &aligned)
{
    const Scene &sc = scene();
    const double cx = kWidth * 0.5, cy = kHeight * 0.5;
    double cross = 0, norm = 0, tx = 0, ty = 0, worst = 0;
    for (int gy = 1; gy <= 3; ++gy)
        for (int gx = 1; gx <= 3; ++gx) {
            const int qx = kWidth * gx / 4, qy = kHeight * gy / 4;
            // The scene value the aligned exposure shows at each sample.
            std::vector<float> seen;
            for (int y = qy - 16; y < qy + 16; y += 2)
                for (int x = qx - 16; x < qx + 16; x += 2) {
                    const float g = aligned[(std::size_t(y) * kWidth + x) * 3 + 1] / 65535.0f;
                    seen.push_back((g / 2.0f - 0.03f) / 0.45f);
                }
            auto cost = [&](float dx, float dy) {
                double sum = 0;
                std::size_t i = 0;
                for (int y = qy - 16; y < qy + 16; y += 2)
                    for (int x = qx - 16; x < qx + 16; x += 2, ++i) {
                        const double e = seen[i] - sc.at(float(x) + dx, float(y) + dy);
                        sum += e * e;
                    }
                return sum;
            };
            float bx = 0, by = 0;
            double best = cost(0, 0);
            for (float step : {0.5f, 0.1f}) {
                const float ox = bx, oy = by, span = step == 0.5f ? 8.0f : 0.5f;
                for (float dy = oy - span; dy <= oy + span + 1e-3f; dy += step)
                    for (float dx = ox - span; dx <= ox + span + 1e-3f; dx += step) {
                        const double c = cost(dx, dy);
                        if (c < best) {
                            best = c;
                            bx = dx;
                            by = dy;
                        }
                    }
            }
            const double rx = qx - cx, ry = qy - cy;
            cross += rx * by - ry * bx;
            norm += rx * rx + ry * ry;
            tx += bx;
            ty += by;
            worst = std::max(worst, std::hypot(double(bx), double(by)));
        }
    Residual r;
    r.angleDegrees = cross / norm * 180.0 / 3.14159265358979;
    r.shift = std::hypot(tx / 9.0, ty / 9.0);
    r.worst = worst;
    return r;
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
    // The check itself first: an exposure rendered without any shift or turn
    // shows none, one turned by 0.1 degrees shows that turn.
    static const bool checkSound = [] {
        const Residual none = residualOf(render(scene(), true, 0.0f, 0.0f, 0.0f));
        const Residual turned = residualOf(render(scene(), true, 0.0f, 0.0f, 0.1f));
        return none.worst < 0.15 && std::fabs(std::fabs(turned.angleDegrees) - 0.1) < 0.01;
    }();
    if (!checkSound)
        state.SkipWithError("the truth check does not see a known turn");
    else if (shift == 0 && rotate == 0) {
        const Residual r = residualOf(work);
        state.counters["residual_deg"] = r.angleDegrees;
        state.counters["residual_shift_px"] = r.shift;
        state.counters["residual_max_px"] = r.worst;
        std::fprintf(stderr, "residual after alignment: %.3f degrees, shift %.2f px, largest %.2f px\n",
                     r.angleDegrees, r.shift, r.worst);
        // Far beyond what the grids leave: the alignment went wrong.
        if (r.worst > 8.0)
            state.SkipWithError("aligned exposure far from the truth");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(pixels));
    state.counters["threads"] = MP_UI_GetThreadCount();
}
BENCHMARK(BM_AlignShiftRotate24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole process for the comparison script: both files through the
// program's loader into exposures, the master's reference bitmap, the shift
// and the rotation search (each applied to the exposure in memory).
int alignFiles(int argc, char **argv, const char *masterPath, const char *exposurePath)
{
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    const int threads = QThread::idealThreadCount();
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_CalcZoomTable(1);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetAlignQuality(1);
    const double start = MP_getTimeStamp();
    auto exposures = BenchLoadExposures({QString::fromLocal8Bit(masterPath), QString::fromLocal8Bit(exposurePath)},
                                        threads);
    if (exposures.size() != 2)
        return 1;
    const double loaded = MP_getElapsedMs(start);
    const int w = exposures[0]->m_iWidth, h = exposures[0]->m_iHeight;
    const std::size_t pixels = std::size_t(w) * h;
    // Work planes as the series allocates them: written before they are read.
    using Block = std::unique_ptr<unsigned char, decltype(&std::free)>;
    Block reference(static_cast<unsigned char *>(MP_allocLarge(std::int64_t(pixels))), &std::free);
    Block smoothing(static_cast<unsigned char *>(MP_allocLarge(std::int64_t(pixels))), &std::free);
    Block scratch(static_cast<unsigned char *>(MP_allocLarge(std::int64_t(pixels) * 8)), &std::free);
    if (!reference || !smoothing || !scratch)
        return 1;
    MP_calcMTB(0, exposures[0]->m_pImage, reference.get(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(0, 2, w, h, reference.get(), smoothing.get());
    float before = 0, after = 0;
    int l = 0, t = 0, r = w, b = h;
    const int shift = AlignScroll(1, scratch.get(), exposures[0]->m_pImage, exposures[1]->m_pImage, w, h, 0.5f, 1.0f,
                                  &before, &after, &l, &t, &r, &b, reference.get());
    l = 0, t = 0, r = w, b = h;
    const int rotate = AlignRotate(0, 1, scratch.get(), exposures[0]->m_pImage, exposures[1]->m_pImage, w, h, 1, 0,
                                   0, 0, &before, &after, &l, &t, &r, &b, reference.get());
    std::fprintf(stderr, "load %.0f ms, align %.0f ms (shift %d, rotation %d, equality %.3f)\n", loaded,
                 MP_getElapsedMs(start) - loaded, shift, rotate, double(after));
    return shift == 0 && rotate == 0 ? 0 : 1;
}

} // namespace alignbench
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], "--align-files") == 0)
            return alignbench::alignFiles(argc, argv, argv[i + 1], argv[i + 2]);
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
    return bench::runBenchmarks(argc, argv, bench::UnknownArguments::Reject);
}
