// The post-processing dock inside the main window: reached by the menu
// command, editing the current chain and re-running it, and keeping its
// section states.
#include "HDRCollapsible.h"
#include "RecalcTestSupport.h"
#include "postprocessing/HDRPostProcessLists.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "HDRTextureSelector.h"

#include <QPushButton>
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

// Every slot has a picture: a colour made from its number.
int anyTexture(int width, int height, unsigned int *out, int slot)
{
    for (int i = 0; out && i < width * height; ++i)
        out[i] = 0xFF000000u | unsigned(slot);
    return out ? 1 : 0;
}

TEST_F(PostProcessingDockFlow, ATextureButtonChoosesTheSlidersTextureInTheSelector)
{
    HDRMainWindow &window = buildWithSeries();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    dock()->m_pExpertModeButton->click();
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();

    // The grain operator: its first slider chooses the grain texture.
    int d = 0;
    while (d < dock()->OperatorCount() && dock()->Template(d).m_strKernel != QLatin1String("MP_calcPixelAnalogGrain"))
        ++d;
    ASSERT_LT(d, dock()->OperatorCount());
    QListWidgetItem *entry = dock()->CatalogueItem(d);
    QListWidget *list = entry->listWidget();
    list->scrollToItem(entry);
    const QPoint at = list->visualItemRect(entry).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 1);
    const SOperatorPage &page = dock()->Page(d);
    ASSERT_FALSE(page.TextureButtons.isEmpty());
    QPushButton *button = page.TextureButtons.at(0);
    HDRSlider *slider = page.Sliders.at(0);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(slider->isVisible()) << "the button takes the texture slider's place";
    const int first = slider->minimum();
    ASSERT_EQ(slider->value(), first);
    const float rowBefore = chain->m_Operators[0].m_Rows[0].pfValues[0];

    // The main window's selector opens on the slider's slots; the fourth
    // thumbnail is pressed.
    auto *selector = window.findChild<CTextureSelector *>(QStringLiteral("texture_selector_window"));
    ASSERT_NE(selector, nullptr);
    selector->SetThumbnailRenderer(&anyTexture);
    int runs = 0;
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++runs;
        EXPECT_EQ(&dialog, selector);
        dialog.show();
        EXPECT_EQ(selector->First(), first);
        EXPECT_EQ(selector->Last(), slider->maximum());
        QTest::mouseClick(selector->Button(0, 3), Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(slider->value(), first + 3);
    EXPECT_NE(chain->m_Operators[0].m_Rows[0].pfValues[0], rowBefore) << "the chain row holds the new texture";

    // Closed without a choice: nothing changes.
    GUI::SetModalRunner([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    const float rowChosen = chain->m_Operators[0].m_Rows[0].pfValues[0];
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(slider->value(), first + 3);
    EXPECT_EQ(chain->m_Operators[0].m_Rows[0].pfValues[0], rowChosen);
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
