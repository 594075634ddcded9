// The geometry painter and the stencil painter inside the running main
// window: opened from the post-processing dock, edited, and used by the
// chain afterwards.
#include "gui/GUIButtons.h"
#include "gui/GUISlider.h"
#include "tests/mainwindow/RecalcTestSupport.h"
#include "windows/geometry/CGePaControls.h"
#include "windows/geometry/CGeometryLabel.h"
#include "windows/geometry/CGeometryPainter.h"
#include "gui/GUIComboBox.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "docks/postprocessing/CPPPickerControl.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/stencil/CStencilLabel.h"
#include "windows/stencil/CStencilPainter.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Drives the painters through their real widgets. A test attaches a chain, takes a copy of the
// output, hands whenShown a callback that edits inside the painter, clicks the dock button that
// opens it, and compares a second copy with the first. The project test needs no chain and goes
// through QSettings instead. Where a chain is attached the test owns it, so it is detached from
// window and dock before the test ends.
class PaintersFlow : public RecalcTest
{
protected:
    // Dereferences m_pWindow, so a test has to call build() or buildWithSeries() first.
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
};

} // namespace

TEST_F(PaintersFlow, TheGeometryPainterFromTheHiddenExpertModeRestrictsTheOperator)
{
    HDRMainWindow &window = buildWithSeries();
    auto *painter = qobject_cast<CGeometryPainter *>(window.m_pGeometryPainter);
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->objectName(), QStringLiteral("geometry_painter_window"));
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    dock()->m_pExpertModeButton->click();
    // The dock is made tall and the events are processed so that the list is laid out before an
    // item's position is asked for.
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();
    const QList<QListWidgetItem *> found = dock()->m_pPostProcessList->findItems(QStringLiteral("Aura"), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    QListWidget *list = dock()->m_pPostProcessList;
    // Scrolling comes before visualItemRect, whose result is in viewport coordinates and changes
    // with the scroll position. The clicks go to the viewport for the same reason.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    // An item view accepts a double click on the item that was pressed before it, so a plain click
    // at the same point comes first. Together the two must add exactly one operator.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 1);
    dock()->m_pStackList->setCurrentRow(0);
    int w = 0, h = 0;
    // The reference is taken with the operator already in the chain, so a later difference comes
    // from the geometry and not from adding the operator.
    const std::vector<unsigned short> everywhere = postProcessed(&w, &h);
    ASSERT_FALSE(everywhere.empty());

    // Pages are indexed by operator definition, not by stack row, so the row is translated first.
    const SOperatorPage &page = dock()->Page(dock()->GetOperatorIndexOfRow(0));
    ASSERT_FALSE(page.GeometryEditButtons.isEmpty());
    QPushButton *edit = page.GeometryEditButtons.at(0);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled()) << "the dock has its painter";
    // An ASSERT inside the callback leaves just the lambda, not the test. The flag is set first
    // and therefore proves that the painter was shown, not that the whole edit succeeded.
    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        EXPECT_TRUE(painter->isVisible());
        EXPECT_EQ(painter->Title()->text(), chain->m_Operators.at(0).m_strName);
        painter->SetMouseInside(true);
        painter->BottomControls()->AddPositiveButton()->click();
        CGeometryLabel *view = painter->Label();
        ASSERT_TRUE(view->HasViewPixmap());
        CGeometry *g = view->Slot(0);
        // The drag starts on the geometry's own centre, in view pixels, and goes 30 to the left
        // and 20 up.
        const QPoint from = g->GetCenterPx(), to = from + QPoint(-30, -20);
        sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // As in real Qt events, a move names no causing button but reports the left one as held;
        // the release names the left button and reports none held.
        sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        painter->BottomControls()->FinishButton()->click();
    });
    edit->click();
    ASSERT_TRUE(ran);
    // The first value marks the set as in use. The seventh is compared with 0.5, the middle of the
    // image, which the drag to the left must bring it below.
    const float *row = page.GeometryPickers.at(0)->CurrentPoints();
    EXPECT_FLOAT_EQ(row[0], 1.0f) << "one positive set";
    EXPECT_LT(row[6], 0.5f) << "moved left";
    const std::vector<unsigned short> masked = postProcessed(&w, &h);
    EXPECT_NE(masked, everywhere) << "the chain ran with the mask";
    // The chain dies with this test's scope while the window belongs to the fixture, so both
    // places that point to the chain are cleared first.
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

TEST_F(PaintersFlow, AStencilFromTheDockCoversADustSpotInTheChainsOutput)
{
    HDRMainWindow &window = buildWithSeries();
    auto *painter = qobject_cast<CStencilPainter *>(window.m_pStencilPainter);
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->objectName(), QStringLiteral("stencil_painter_window"));
    // A dark dust spot in the result.
    int rw = 0, rh = 0;
    // The pointer leads into the window's own result, so writing through it changes the chain's
    // input. This has to happen before the chain first runs.
    unsigned short *result = window.getResultImage(&rw, &rh);
    ASSERT_NE(result, nullptr);
    // Four by four pixels around the middle: with rw = 100, x runs from 48 to 51. The middle pixel
    // rw / 2 = 50 read below lies inside.
    for (int y = rh / 2 - 2; y < rh / 2 + 2; ++y)
        for (int x = rw / 2 - 2; x < rw / 2 + 2; ++x)
            for (int c = 0; c < 3; ++c)
                result[(std::size_t(y) * rw + x) * 3 + c] = 300;
    // No operator is added to this chain, so the change measured at the end is the stencil's work.
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    window.updatePostProcessing(chain.get(), nullptr);
    int w = 0, h = 0;
    const std::vector<unsigned short> before = postProcessed(&w, &h);
    // With equal widths a pixel position in the result means the same position in the output.
    ASSERT_EQ(w, rw);
    // Index of the first channel of the middle pixel, with three interleaved values per pixel. The
    // limit of 2000 leaves room above the 300 written, and the same limit separates covered from
    // uncovered at the end.
    const std::size_t spot = (std::size_t(h / 2) * w + w / 2) * 3;
    ASSERT_LT(before[spot], 2000) << "the spot is in the chain's output";

    ASSERT_TRUE(dock()->m_pStencilOpenButton->isEnabled());
    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        // The size is set before the new stencil is requested, because the stencil has to take it
        // over; the radius is checked after the painter closes.
        painter->NewSizeSlider()->SetValue(100); // the largest stencil, radius 0.05
        painter->NewStencilButton()->click();
        CStencilLabel *view = painter->View();
        view->UpdateGeometry();
        ASSERT_TRUE(view->IsEditable()) << view->width() << "x" << view->height() << " zoom " << view->GetZoom()
                                        << " edit " << view->GetEditZoom() << " max " << view->GetMaxZoom() << " T "
                                        << view->TargetRect().width() << "x" << view->TargetRect().height() << " image "
                                        << painter->Image().m_Size.width();
        // Image positions are fractions of the size. The extra quarter pixel keeps the aim off a
        // pixel border: with w = 100, 0.5025 * 100 = 50.25, which truncates to 50, the same pixel
        // as w / 2.
        const QPoint at = view->MapFromImage(QPointF(0.5 + 0.25 / w, 0.5 + 0.25 / h)).toPoint();
        sendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        painter->FinishButton()->click();
    });
    dock()->m_pStencilOpenButton->click();
    ASSERT_TRUE(ran);
    ASSERT_EQ(painter->GetStencilCount(), 1u);
    const SStencilList *list = painter->GetStencilList();
    ASSERT_EQ(list->iCount, 1);
    EXPECT_FLOAT_EQ(list->fRadius[0], 0.05f);
    const std::vector<unsigned short> after = postProcessed(&w, &h);
    // Fractions are turned into pixels by truncation, so 0.5025 of 100 gives pixel 50.
    const int dx = int(float(w) * list->fTargetX[0]), dy = int(float(h) * list->fTargetY[0]);
    const int sx = int(float(w) * list->fSourceX[0]), sy = int(float(h) * list->fSourceY[0]);
    // At the stencil's centre the copy must be exact, without blending. The source is read from
    // the earlier output, which no stencil has touched.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(after[(std::size_t(dy) * w + dx) * 3 + c], before[(std::size_t(sy) * w + sx) * 3 + c]);
    EXPECT_GT(after[spot], 2000) << "the spot is covered";
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

TEST_F(PaintersFlow, TheProjectKeepsTheStencilsAndRefusesBadOnes)
{
    // Saving and loading need just the dock and the painter, so no series is built and no chain
    // has to be detached.
    HDRMainWindow &window = build();
    auto *painter = qobject_cast<CStencilPainter *>(window.m_pStencilPainter);
    ASSERT_NE(painter, nullptr);
    SStencilData d;
    d.dDstX = 0.31;
    d.dDstY = 0.62;
    d.dSrcX = 0.7;
    d.dSrcY = 0.2;
    d.fRadius = 0.033f;
    d.fOpacity = 0.37f; // nothing reads it, and a save must not change it
    d.bFindBestMatch = false;
    ASSERT_TRUE(painter->SetStencil(0, d));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.ini"));
    {
        // QSettings writes its pending values when it is destroyed. Each stage therefore has its
        // own scope, and the next one starts from a finished file.
        QSettings settings(path, QSettings::IniFormat);
        dock()->SaveProject(&settings, folder.path());
    }
    // Emptying the painter first means that whatever is found after loading came from the file.
    painter->Reset();
    ASSERT_EQ(painter->GetStencilCount(), 0u);
    {
        QSettings settings(path, QSettings::IniFormat);
        dock()->LoadProject(&settings, folder.path());
    }
    ASSERT_EQ(painter->GetStencilCount(), 1u);
    const SStencilData *back = painter->GetStencil(0);
    EXPECT_FLOAT_EQ(back->fOpacity, 0.37f);
    EXPECT_FLOAT_EQ(back->fRadius, 0.033f);
    EXPECT_NEAR(back->dDstX, 0.31, 1e-6);
    EXPECT_FALSE(back->bFindBestMatch);

    // A hostile project: a billion stencils, an enormous radius, a NaN.
    {
        // The saved file is edited in place: stencil 0 keeps its other valid keys, stencil 1 gets
        // nothing but a position, and the remaining announced stencils have no keys at all.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("PostProcessingDock/StencilAmount"), 1000000000);
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil0/radius"), 1e9);
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil1/dstx"), QStringLiteral("nan"));
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        dock()->LoadProject(&settings, folder.path());
    }
    EXPECT_LE(painter->GetStencilCount(), 200u);
    // The first stencil must survive with its radius cut from 1e9 to 0.05, the largest size,
    // instead of being dropped.
    const SStencilList *list = painter->GetStencilList();
    ASSERT_GE(list->iCount, 1);
    EXPECT_FLOAT_EQ(list->fRadius[0], 0.05f);
    // Checks the target positions of whatever number of stencils was accepted; a NaN would also
    // fail both range comparisons.
    for (int i = 0; i < list->iCount; ++i)
        EXPECT_TRUE(std::isfinite(list->fTargetX[i]) && list->fTargetX[i] >= 0.0f && list->fTargetX[i] <= 1.0f);
}

TEST_F(PaintersFlow, AStrokeInTheSelectivePainterBrightensTheChainsOutput)
{
    HDRMainWindow &window = buildWithSeries();
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->objectName(), QStringLiteral("selective_painter_window"));
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);
    int w = 0, h = 0;
    const std::vector<unsigned short> before = postProcessed(&w, &h);
    ASSERT_GT(w, 0);
    ASSERT_TRUE(dock()->m_pSelectivePainterOpenButton->isEnabled());

    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        // The entry is looked up by its item data, so the test does not depend on the order of the
        // rows.
        QComboBox *list = painter->MaskControls()->SubTypeSelector();
        // The renderer's brightening exposure mask (slot 2).
        for (int r = 0; r < list->count(); ++r)
            if (list->itemData(r).toInt() == 2)
                list->setCurrentIndex(r);
        painter->PaintControls()->ModeButton(0)->click();
        // Full opacity makes the effect plain, and with edge detection at 0 the picture's content
        // does not hold the stroke back.
        painter->PaintControls()->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
        painter->PaintControls()->Slider(CSePa_PaintControls::eEdgeDetect)->setValue(0);
        CSePa_Image *view = painter->View();
        const QRect r = view->DisplayRect();
        ASSERT_FALSE(r.isEmpty());
        // The stroke runs along the middle row from one quarter to three quarters of the shown
        // image, for example from 100 to 300 in a width of 400. It crosses the centre and stays
        // away from the corners.
        const QPoint a(r.left() + r.width() / 4, r.center().y()), b(r.left() + 3 * r.width() / 4, r.center().y());
        sendMouse(view, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        // Twenty moves imitate a dragged pointer. Multiplying before dividing avoids rounding each
        // step, and i = 20 lands exactly on b.
        for (int i = 1; i <= 20; ++i)
            sendMouse(view, QEvent::MouseMove, a + (b - a) * i / 20, Qt::NoButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        painter->reject(); // stops painting
        painter->reject(); // closes
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);
    const std::vector<unsigned short> after = postProcessed(&w, &h);
    // The + 1 picks the second channel of the pixel. The centre lies under the stroke, while the
    // pixel at (2, 2) lies far from it and must keep its exact value, which shows that the mask is
    // local.
    const std::size_t centre = (std::size_t(h / 2) * w + w / 2) * 3 + 1;
    const std::size_t corner = (std::size_t(2) * w + 2) * 3 + 1;
    EXPECT_GT(after[centre], before[centre]) << "the stroke brightens the main preview";
    EXPECT_EQ(after[corner], before[corner]);

    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}
