// The presets shipped with the program are a user's first impression of the
// chain: each must keep a dark and a bright picture recognisable rather than
// crushing its shadows to black or burning its lights to white.
#include "tests/postprocessing/PostProcessingTestSupport.h"

#include <QDir>

#include <algorithm>

namespace {
namespace shipped_presets_test {

class ShippedPresets : public pptest::ChainFixture
{
};

// A vertical ramp from a dim blue to an orange at the given brightness.
std::vector<std::uint16_t> ramp(int w, int h, float level)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = float(y) / float(h - 1);
            std::uint16_t *q = &img[(std::size_t(y) * w + x) * 3];
            q[0] = std::uint16_t(level * 65535.0f * (0.1f + 0.9f * t));
            q[1] = std::uint16_t(level * 65535.0f * (0.1f + 0.55f * t));
            q[2] = std::uint16_t(level * 65535.0f * (0.5f * (1.0f - t) + 0.05f));
        }
    return img;
}

float luminance(const std::uint16_t *p) { return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 65535.0f; }

TEST_F(ShippedPresets, KeepDarkAndBrightPicturesRecognisable)
{
    const QDir folder(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    const QStringList files = folder.entryList({QStringLiteral("*.ini")});
    ASSERT_FALSE(files.isEmpty());
    const int w = 96, h = 72;
    for (const QString &file : files) {
        for (const float level : {0.3f, 1.0f}) {
            SCOPED_TRACE(qPrintable(file + QStringLiteral(" at level %1").arg(level)));
            CPostProcessing chain;
            ASSERT_TRUE(chain.ReadOperatorsFrom(folder.filePath(file)));
            const std::vector<std::uint16_t> before = ramp(w, h, level);
            scalePreviewBuffer(before.data(), QSize(w, h), QSize(w, h), false);
            chain.Process(w, h, false);
            const std::vector<std::uint16_t> after = previewContent();
            ASSERT_EQ(after.size(), before.size());
            int crushed = 0, burnt = 0;
            for (std::size_t i = 0; i < before.size(); i += 3) {
                const float in = luminance(&before[i]), out = luminance(&after[i]);
                crushed += (in > 0.03f && out < 0.005f) ? 1 : 0;
                burnt += (in < 0.9f && out > 0.995f) ? 1 : 0;
            }
            EXPECT_EQ(crushed, 0);
            EXPECT_EQ(burnt, 0);
        }
    }
}

} // namespace shipped_presets_test
} // namespace
