// The separators and headlines of the RAW adjust column: a line separator's
// height, and each shown only while a control it introduces is active for
// the image size of the series.
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleLayoutControls.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include "model/rawadjust/CRawModuleCalcThread.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace rawlayouttest {

std::unique_ptr<CExposureSeries> seriesOf(int w, int h)
{
    auto series = std::make_unique<CExposureSeries>();
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w;
    e->m_iPreviewHeight = h;
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, std::uint16_t(12000));
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(w) * h * 3, std::uint16_t(12000));
    series->AppendExposure(e);
    series->UpdateMaster();
    return series;
}

TEST(RawModuleLayout, HeadlinesFollowTheActivityOfTheirControls)
{
    MP_resetSettings(4, 1920, 1080);
    CRawModule module;
    CRawModuleControls *column = module.Controls();
    // "Entrauschen / Schärfen": quality (from a side of 10) under "Präzision",
    // noise (10) and hot pixels (always) under "Bildrauschen", sharpening (10)
    // under "Bildschärfe".
    struct Case {
        int w, h;
        QStringList shown;
    } const cases[] = {
        {64, 48, {"Präzision", "Bildrauschen", "Bildschärfe"}},
        {8, 6, {"Bildrauschen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        const std::unique_ptr<CExposureSeries> series = seriesOf(c.w, c.h);
        module.Prepare(series.get());
        module.show();
        column->Group(1)->SetOpened(true);
        QStringList shown, active;
        for (CRawModuleLayoutControlHeadline *h : column->Headlines())
            if (h->Group() == 1) {
                if (h->IsActive())
                    active << h->Text();
                if (h->isVisible())
                    shown << h->Text();
            }
        EXPECT_EQ(active, c.shown);
        EXPECT_EQ(shown, c.shown);
        // The group's first separator introduces the quality slider only.
        CRawModuleLayoutControlSeperator *first = nullptr;
        for (CRawModuleLayoutControlSeperator *s : column->Separators())
            if (s->Group() == 1) {
                first = s;
                break;
            }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->isVisible(), c.w >= 10);
        module.hide();
        RawModuleWaitForCalculation();
        QCoreApplication::processEvents();
        module.Prepare(nullptr);
    }
}

TEST(RawModuleLayout, SeparatorHeightCountsItsLine)
{
    MP_resetSettings(4, 1920, 1080);
    CRawModule module;
    int lines = 0, plain = 0;
    for (CRawModuleLayoutControlSeperator *s : module.Controls()->Separators()) {
        if (s->HasLine())
            ++lines;
        else
            ++plain;
    }
    EXPECT_EQ(lines + plain, 32) << "every separator of the group table";
    EXPECT_EQ(module.Controls()->Headlines().size(), 25);
    // Every group but the last starts with a 0-pixel separator with a line.
    for (int g = 0; g < 10; ++g) {
        const CRawModuleLayoutControlSeperator *first = nullptr;
        for (CRawModuleLayoutControlSeperator *s : module.Controls()->Separators())
            if (s->Group() == g) {
                first = s;
                break;
            }
        ASSERT_NE(first, nullptr) << g;
        EXPECT_TRUE(first->HasLine());
        EXPECT_EQ(first->height(), 7) << g;
    }
}

} // namespace rawlayouttest
} // namespace
