// The post-processing dock inside the main window: reached by the menu
// command, editing the current chain and re-running it, and keeping its
// section states.
#include "HDRCollapsible.h"
#include "RecalcTestSupport.h"
#include "postprocessing/HDRPostProcessLists.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QStackedWidget>

namespace {

class PostProcessingDockFlow : public RecalcTest
{
protected:
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    QListWidgetItem *filterEntry(const QString &name) const
    {
        const QList<QListWidgetItem *> found = dock()->m_pPostProcessList->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    std::vector<unsigned short> postProcessed() const
    {
        const QSize size = getPreviewBufferSize(false);
        const unsigned short *buffer = getPreviewBuffer(false);
        return buffer ? std::vector<unsigned short>(buffer, buffer + std::size_t(size.width()) * size.height() * 3)
                      : std::vector<unsigned short>();
    }
};

TEST_F(PostProcessingDockFlow, MenuCommandShowsTheDock)
{
    HDRMainWindow &window = buildWithSeries();
    ASSERT_NE(dock(), nullptr);
    EXPECT_EQ(dock()->objectName(), QStringLiteral("m_pPostProcessingDockWidget"));
    EXPECT_FALSE(dock()->isVisible());
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_EQ(PostProcessingLinks::dock(), dock()) << "the chain's preset reader asks this dock";
}

TEST_F(PostProcessingDockFlow, DoubleClickAddsAnOperatorAndASliderMoveRerunsTheChain)
{
    HDRMainWindow &window = buildWithSeries();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    ASSERT_EQ(dock()->CurrentChain(), chain.get());
    dock()->m_pExpertModeButton->click(); // the catalogues are shown in expert mode
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();
    const std::vector<unsigned short> before = postProcessed();
    const qint64 shown = previewPixmap().cacheKey();

    QListWidgetItem *aura = filterEntry(QStringLiteral("Aura"));
    ASSERT_NE(aura, nullptr);
    QListWidget *list = dock()->m_pPostProcessList;
    list->scrollToItem(aura);
    const QPoint at = list->visualItemRect(aura).center();
    ASSERT_TRUE(list->isVisible()) << dock()->isVisible();
    ASSERT_TRUE(list->viewport()->rect().contains(at)) << at.x() << "," << at.y() << " in " << list->viewport()->height();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 1);
    EXPECT_EQ(chain->m_Operators[0].m_strKernel, QStringLiteral("MP_calcPixelGaussAura"));
    EXPECT_EQ(dock()->m_pStackList->count(), 1);
    const std::vector<unsigned short> withAura = postProcessed();
    EXPECT_NE(withAura, before) << "the preview shows the new operator";
    EXPECT_NE(previewPixmap().cacheKey(), shown);
    EXPECT_TRUE(dock()->m_pPageStack->isVisible());

    // A slider of the operator's page.
    const SOperatorPage &page = dock()->Page(dock()->GetOperatorIndexOfRow(0));
    _QSlider *inner = page.Sliders.at(2)->getSlider();
    inner->setValue(inner->maximum());
    page.Sliders.at(2)->sliderUpdated();
    EXPECT_NE(postProcessed(), withAura) << "the chain ran again";
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

TEST_F(PostProcessingDockFlow, SectionStatesPersistOverARestart)
{
    build();
    ASSERT_TRUE(dock()->m_pRadarCollapsible->IsOpened());
    dock()->m_pRadarCollapsible->SetOpened(false);
    dock()->m_pToneMappingCollapsible->SetOpened(false);
    m_pWindow->close();
    build();
    EXPECT_FALSE(dock()->m_pRadarCollapsible->IsOpened());
    EXPECT_FALSE(dock()->m_pToneMappingCollapsible->IsOpened());
    EXPECT_TRUE(dock()->m_pPostProcessCollapsible->IsOpened());
}

} // namespace
