// The selective painter's standard masks come in pairs that push one
// property of the picture up or down (brightness, saturation, detail,
// contrast). Each mask is filled in the real dialog, the property is
// measured before and after, and the name the mask list shows for it must
// name the direction the picture actually moved, in every catalogue.
#include "gui/GUIComboBox.h"
#include "tests/common/TestHome.h"

#include "gui/GUIQueries.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
namespace sepa_effect_labels {

constexpr int kW = 160, kH = 120;

class Host : public ISePa_Host
{
public:
    std::vector<std::uint16_t> post, result;
    Host()
    {
        // Coloured, mid-toned and finely textured, so that no property sits
        // at a limit: a blue-green sky with pixel-sized noise.
        post.resize(std::size_t(kW) * kH * 3);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> noise(-7000, 7000);
        for (std::size_t i = 0; i < post.size(); i += 3) {
            const int n = noise(rng);
            post[i] = std::uint16_t(20000 + n);
            post[i + 1] = std::uint16_t(28000 + n);
            post[i + 2] = std::uint16_t(40000 + n);
        }
        result = post;
    }
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = kW;
        *height = kH;
        return post.data();
    }
    std::uint16_t *GetResultImage(int *width, int *height) override
    {
        *width = kW;
        *height = kH;
        return result.data();
    }
    QString SelectImageFile() override { return QString(); }
    int LoadImageAsMask(const QString &, int, int, std::uint16_t *) override { return -1; }
    void SaveMaskImage(int, int, const std::uint16_t *) override {}
};

using Picture = std::vector<std::uint16_t>;

double luminance(const Picture &p, int x, int y)
{
    const std::size_t i = (std::size_t(y) * kW + x) * 3;
    return (double(p[i]) + p[i + 1] + p[i + 2]) / 3.0;
}

double brightness(const Picture &p)
{
    double sum = 0.0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            sum += luminance(p, x, y);
    return sum / (kW * kH);
}

double saturation(const Picture &p)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); i += 3)
        sum += std::max({p[i], p[i + 1], p[i + 2]}) - std::min({p[i], p[i + 1], p[i + 2]});
    return sum / (kW * kH);
}

// Mean distance of a pixel's luminance from its 3 x 3 neighbourhood.
double detail(const Picture &p)
{
    double sum = 0.0;
    for (int y = 1; y < kH - 1; ++y)
        for (int x = 1; x < kW - 1; ++x) {
            double around = 0.0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    around += luminance(p, x + dx, y + dy);
            sum += std::fabs(luminance(p, x, y) - around / 9.0);
        }
    return sum / ((kW - 2) * (kH - 2));
}

// Spread of the channel values around their mean.
double contrast(const Picture &p)
{
    double mean = 0.0;
    for (std::uint16_t v : p)
        mean += v;
    mean /= double(p.size());
    double sum = 0.0;
    for (std::uint16_t v : p)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / double(p.size()));
}

struct SLabels {
    const char *up, *down;
};

struct SPair {
    const char *property;
    double (*measure)(const Picture &);
    int masks[2];
    SLabels de, en, fr;
};

const SPair kPairs[] = {
    {"brightness", brightness, {1, 2}, {"Aufhellen", "Abdunkeln"}, {"Brighten", "Darken"}, {"Éclaircir", "Assombrir"}},
    {"saturation", saturation, {3, 4}, {"Mehr Sättigung", "Weniger Sättigung"}, {"More saturation", "Less saturation"},
     {"Plus de saturation", "Moins de saturation"}},
    {"detail", detail, {8, 9}, {"Mehr Details", "Weniger Details"}, {"More detail", "Less detail"},
     {"Plus de détails", "Moins de détails"}},
    {"contrast", contrast, {10, 11}, {"Mehr Kontrast", "Weniger Kontrast"}, {"More contrast", "Less contrast"},
     {"Plus de contraste", "Moins de contraste"}},
};

class SelectivePainterEffectLabels : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        GUI::SetModalRunner([](QDialog &) { return 0; });
        model = std::make_unique<CSelectivePainterModel>(&host);
        dialog = std::make_unique<CSelectivePainter>(model.get());
        ASSERT_TRUE(dialog->Init(63));
        dialog->show();
        QApplication::processEvents();
        ASSERT_FALSE(dialog->View()->DisplayRect().isEmpty());
    }
    void TearDown() override
    {
        dialog.reset();
        model.reset();
        GUI::SetModalRunner({});
    }
    Picture working()
    {
        auto &b = model->Painter().GetWorkingImage();
        return Picture(b.HandleClearPolicy(), b.HandleClearPolicy() + host.post.size());
    }
    // Fills the whole mask of a standard slot at full opacity, as a user
    // does with the fill tool, and returns the painted picture.
    Picture fillSlot(int slot)
    {
        GUI::CComboBox *selector = dialog->MaskControls()->SubTypeSelector();
        int row = -1;
        for (int r = 0; r < selector->count(); ++r)
            if (selector->itemData(r, Qt::UserRole).toInt() == slot)
                row = r;
        EXPECT_GE(row, 0) << "slot " << slot << " is in the list";
        dialog->MaskControls()->SelectRow(row);
        CSePa_PaintControls *controls = dialog->PaintControls();
        if (!controls->ModeButton(6)->isChecked())
            controls->ModeButton(6)->click(); // fill
        controls->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
        QWidget *view = dialog->View();
        const QPoint at = dialog->View()->DisplayRect().center();
        // The pointer comes in first: a second press at the same place
        // without a move in between counts as a double click.
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, QPointF(at), view->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
        const Picture painted = working();
        // Cleared again, so that the next mask starts from the same picture.
        dialog->MaskControls()->Button("SP_MaskClear")->click();
        return painted;
    }

    Host host;
    std::unique_ptr<CSelectivePainterModel> model;
    std::unique_ptr<CSelectivePainter> dialog;
};

TEST_F(SelectivePainterEffectLabels, EveryPairedMaskIsNamedForWhatItDoesToThePicture)
{
    const Picture before = working();
    ASSERT_EQ(before, host.post);
    struct SCatalogue {
        const char *language;
        SLabels SPair::*labels;
    };
    const SCatalogue catalogues[] = {{"de", &SPair::de}, {"en", &SPair::en}, {"fr", &SPair::fr}};
    for (const SPair &pair : kPairs) {
        SCOPED_TRACE(pair.property);
        const double start = pair.measure(before);
        bool up[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            const double after = pair.measure(fillSlot(pair.masks[k]));
            // A clear change, not rounding.
            ASSERT_GT(std::fabs(after - start), 0.02 * start)
                << "mask " << pair.masks[k] << " leaves the " << pair.property << " at " << after;
            up[k] = after > start;
        }
        EXPECT_NE(up[0], up[1]) << "the two masks of a pair work in opposite directions";
        for (const SCatalogue &c : catalogues) {
            SCOPED_TRACE(c.language);
            QTranslator catalogue;
            ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(c.language),
                                       QStringLiteral(VERDANE_QM_DIR)));
            QCoreApplication::installTranslator(&catalogue);
            for (int k = 0; k < 2; ++k) {
                const SLabels &labels = pair.*(c.labels);
                EXPECT_EQ(CSePa_MaskControls::DefaultSubTypeName(eMT_STANDARD, pair.masks[k]).toStdString(),
                          std::string(up[k] ? labels.up : labels.down))
                    << "mask " << pair.masks[k] << " makes the " << pair.property << (up[k] ? " rise" : " fall");
            }
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
}

} // namespace sepa_effect_labels
} // namespace
