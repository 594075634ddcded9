// The selective painter inside the running main window: the dock opens the
// dialog on the full-size image (preview off), the chain later runs on the
// half-size preview, and a project written and read in that state keeps the
// painted masks.
#include "tests/mainwindow/RecalcTestSupport.h"
#include "gui/GUIHideCapsule.h"
#include "tests/common/PaintSpy.h"
#include "gui/GUISlider.h"
#include "gui/HDRCollapsible.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRDialogBases.h"
#include "windows/painter/CSePa_MaskSlots.h"
#include "windows/painter/CSePa_Radar.h"
#include "windows/painter/CSePa_SideControls.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "mainwindow/SelectivePainterLink.h"

#include <QDialog>
#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// Drives the painter dialog through the real main window and judges the outcome by the painter's
// model, the pixels of the main preview, and the log or files left behind. A test builds the
// window on a 320 x 240 series, passes a post-processing chain to it and clicks the dock's open
// button; the callback given to whenShown works the dialog's controls and closes it before that
// click returns. The code after the click reads the result. The chain belongs to the test body, so
// the window and the dock must let go of it before the body ends.
class SelectivePainterFlow : public RecalcTest
{
protected:
    // The window holds its dock behind a more general pointer. The cast gives null for another
    // type, and the tests use the result unchecked.
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    // Opens the dialog from the dock and paints one stroke across the middle
    // of the brightening mask (slot 2).
    void paintStroke(CSelectivePainter *painter)
    {
        // Set inside the callback and asserted after the click, so that a dialog that never opened
        // fails the test instead of silently skipping the stroke.
        bool ran = false;
        whenShown(painter, [&] {
            ran = true;
            QComboBox *list = painter->MaskControls()->SubTypeSelector();
            // The rows are searched by their stored mask number, because row and number differ: in
            // this list row 1 holds mask 12. If no row carries 2, the selection stays as it was.
            for (int r = 0; r < list->count(); ++r)
                if (list->itemData(r).toInt() == 2)
                    list->setCurrentIndex(r);
            // Mode button 0 switches the brush on. From here on the dialog is in a painting state,
            // which is why two rejects are needed at the end.
            painter->PaintControls()->ModeButton(0)->click();
            // Full opacity with edge detection at 0 keeps the stroke strong and independent of the
            // picture's content, so the tests can count on a value above zero at the centre.
            painter->PaintControls()->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
            painter->PaintControls()->Slider(CSePa_PaintControls::eEdgeDetect)->setValue(0);
            CSePa_Image *view = painter->View();
            const QRect r = view->DisplayRect();
            // A fatal assertion in here returns from the lambda, not from the test; the code after
            // the click still runs.
            ASSERT_FALSE(r.isEmpty());
            // The stroke covers the middle half of the shown picture at mid-height. With a left
            // edge of 0 and a width of 200 it runs from x = 50 to x = 150, and so crosses the
            // centre pixel that the tests examine.
            const QPoint a(r.left() + r.width() / 4, r.center().y()), b(r.left() + 3 * r.width() / 4, r.center().y());
            sendMouse(view, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
            // Twenty moves imitate a drag. Multiplying before dividing keeps the steps even and
            // lands the last one exactly on b: for a distance of 100, i = 1 gives 5 and i = 20
            // gives 100. As in Qt's own move events, the causing button is none while the left one
            // counts as held.
            for (int i = 1; i <= 20; ++i)
                sendMouse(view, QEvent::MouseMove, a + (b - a) * i / 20, Qt::NoButton, Qt::LeftButton);
            sendMouse(view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
            // The first reject is used up by leaving the painting state and the dialog stays open.
            // With one call fewer the dialog would not close and the click below would not come
            // back.
            painter->reject(); // stops painting
            painter->reject(); // closes
        });
        dock()->m_pSelectivePainterOpenButton->click();
        ASSERT_TRUE(ran);
    }
};

} // namespace

// Follows one mask through both sizes and back from disk: painted at 320 x 240, shown at 160 x
// 120, saved, dropped from memory, read again and compared value by value. The save takes place
// while the chain shows the small preview, and the mask must still be written at its full size.
TEST_F(SelectivePainterFlow, MasksPaintedAtFullSizeSurviveAProjectSavedBesideThePreview)
{
    HDRMainWindow &window = buildWithSeries(320, 240);
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    CSelectivePainterModel *model = SelectivePainterLink::model();
    ASSERT_NE(model, nullptr);
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    // The window and the dock receive plain pointers, while ownership stays with the local
    // unique_ptr. Both are set to null at the end of the test, before the chain is destroyed.
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);
    int w = 0, h = 0;
    // The unpainted output is the reference for the brightening comparisons below, so it has to be
    // taken before the stroke.
    const std::vector<unsigned short> before = postProcessed(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(160, 120)) << "the preview is half size";

    paintStroke(painter);
    ASSERT_TRUE(model->Masks().IsCreated());
    EXPECT_EQ(model->Masks().GetSize(), QSize(320, 240)) << "painted on the full-size image";
    const CSePa_MaskDescription brightening(eMT_STANDARD, 2);
    // A copy, not a reference: the model's masks are cleared further down, and the values are
    // needed afterwards for the comparison with the reread mask.
    const std::vector<std::uint16_t> painted(model->Masks().GetBuffer(brightening).Data(),
                                             model->Masks().GetBuffer(brightening).Data() + 320 * 240);
    // Row 120, column 160 of the full-size mask, index 38560. It is the middle of the image, which
    // the stroke crosses.
    ASSERT_GT(painted[120 * 320 + 160], 0);
    const std::vector<unsigned short> shown = postProcessed(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(160, 120)) << "the preview is on again";
    // Index of the second of three interleaved channel values at the preview's middle. For 160 x
    // 120 this is (60 * 160 + 80) * 3 + 1 = 29041. Mask and preview need separate indices because
    // their sizes differ.
    const std::size_t centre = (std::size_t(h / 2) * w + w / 2) * 3 + 1;
    ASSERT_GT(shown[centre], before[centre]);

    // Written and read again while the chain shows the half-size preview.
    QTemporaryDir work(TestSupport::testHome() + QStringLiteral("/spflow-XXXXXX"));
    // The project's data folder takes its name from this path: "painted.verdaneProject" puts the
    // masks below "painted.verdanedata", with the mask's number as two digits in the file name.
    window.m_strProjectPath = work.filePath(QStringLiteral("painted.verdaneProject"));
    ASSERT_TRUE(window.writeProjectFile());
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("painted.verdanedata/SelectivePainter/StandardMask02.dat"))));
    // Dropping the masks first makes sure that whatever the model holds after the read came from
    // the files and is not left over from painting.
    SelectivePainterLink::clear();
    ASSERT_FALSE(model->Masks().IsCreated());
    ASSERT_TRUE(window.readProjectFile());
    EXPECT_TRUE(model->LastError().isEmpty()) << qPrintable(model->LastError());
    ASSERT_TRUE(model->Masks().IsCreated()) << "the masks are back";
    EXPECT_EQ(model->Masks().GetSize(), QSize(320, 240));
    // The buffer is asked for anew after the read. The active flag is checked along with the
    // values, since the description of the mask has to return as well as its pixels.
    TSePa_MaskBuffer &back = model->Masks().GetBuffer(brightening);
    EXPECT_TRUE(back.GetParam()->bActive);
    EXPECT_EQ(std::vector<std::uint16_t>(back.Data(), back.Data() + 320 * 240), painted);

    // The reopened work shows the painted effect through the chain (the
    // reread exposures may differ by a code of rounding).
    ASSERT_NE(window.m_pCurrentPostProcessing, nullptr);
    // The chain is taken from the window instead of from the local variable, so the check follows
    // whichever chain is current after the read. Forcing the update asks for a fresh calculation
    // in place of the earlier output.
    window.m_pCurrentPostProcessing->m_bForceUpdate = true;
    window.updatePostProcessing(window.m_pCurrentPostProcessing, nullptr);
    const std::vector<unsigned short> reopened = postProcessed(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(160, 120));
    EXPECT_NEAR(reopened[centre], shown[centre], 2);
    // The near comparison allows two codes of rounding; this one demands that the effect is really
    // there. With 20000 before and 26000 shown, the reopened value must exceed 23000. The operands
    // are promoted to int, so the difference cannot wrap round.
    EXPECT_GT(reopened[centre], before[centre] + (shown[centre] - before[centre]) / 2);

    // Both borrowers are cleared while the chain is still alive; the unique_ptr deletes it when
    // the test body ends.
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// The blocks of the right-hand column inside the running program: the radar
// shows the image, the intensity of a painted mask and its removal reach the
// main preview through the chain, the close button ends the session, and
// the radar section's state goes to "collapsibles.ini".
TEST_F(SelectivePainterFlow, LayerSlotsAndCloseButtonReachTheMainPreview)
{
    // The dialog's shortcut group comes from the program's shortcut file.
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"),
              "[SelectivePainter]\nzoomIn=Qt::Key_Plus\ntoggleMaskOpacity=Qt::Key_Space\n");
    // Built after the shortcut file is written, because the shortcuts counted below already exist
    // once the window is there, before the dialog is first opened.
    HDRMainWindow &window = buildWithSeries(320, 240);
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    // findChildren also looks into nested children, so the counts cover everything below the view
    // and below the mask display block.
    EXPECT_EQ(painter->View()->findChildren<QShortcut *>().size(), 1);
    EXPECT_EQ(painter->MaskDisplayControls()->findChildren<QShortcut *>().size(), 2);
    // Dialogs that reach this runner are answered at once, so that none waits for a user: a
    // message box gets its yes button, anything else is rejected.
    GUI::SetModalRunner([](QDialog &d) {
        if (auto *box = qobject_cast<HDRMessageBox *>(&d)) {
            box->yesButton()->click();
            return int(QDialog::Accepted);
        }
        d.reject();
        return int(QDialog::Rejected);
    });
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);
    int w = 0, h = 0;
    const std::vector<unsigned short> before = postProcessed(&w, &h);
    const std::size_t centre = (std::size_t(h / 2) * w + w / 2) * 3 + 1;

    paintStroke(painter);
    const std::vector<unsigned short> painted = postProcessed(&w, &h);
    ASSERT_GT(painted[centre], before[centre]);

    // Intensity 0: the stroke no longer shows; the close button ends it.
    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        EXPECT_FALSE(painter->MainControls()->Radar()->pixmap().isNull()) << "the radar shows the image";
        // The section is closed in this opening so that two later checks can see it: the stored
        // state read through the main window, and the section itself when the dialog opens again.
        painter->MainControls()->Collapsible()->SetOpened(false);
        QComboBox *list = painter->MaskControls()->SubTypeSelector();
        for (int r = 0; r < list->count(); ++r)
            if (list->itemData(r).toInt() == 2)
                list->setCurrentIndex(r);
        // Intensity acts on the selected mask, so mask 2 must be chosen first. The mask stays
        // painted; just its share in the result goes to zero.
        painter->MaskControls()->LayerSlots()->IntensitySlider()->SetValueRel(0.0f);
        // One click is enough here, unlike the two rejects after a stroke, because this opening
        // does not switch a brush mode on.
        painter->PageControls()->CloseButton()->click();
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(HDRMainWindow::fetchCollapsibleState(QStringLiteral("SelectivePainter/Radar")));
    const std::vector<unsigned short> faded = postProcessed(&w, &h);
    // Exact equality, without a tolerance: at intensity 0 the stroke may not leave even one code
    // of difference.
    EXPECT_EQ(faded[centre], before[centre]);

    // Full intensity again, then the mask removed: nothing painted remains.
    ran = false;
    whenShown(painter, [&] {
        ran = true;
        EXPECT_FALSE(painter->MainControls()->Collapsible()->IsOpened()) << "as stored";
        QComboBox *list = painter->MaskControls()->SubTypeSelector();
        for (int r = 0; r < list->count(); ++r)
            if (list->itemData(r).toInt() == 2)
                list->setCurrentIndex(r);
        CSePa_LayerSlots *slotsBlock = painter->MaskControls()->LayerSlots();
        EXPECT_FLOAT_EQ(slotsBlock->IntensitySlider()->GetValueRel(), 0.0f);
        // Intensity goes back to full before the removal. Left at 0, the output would equal the
        // unpainted one anyway, and the last check would say nothing about the remove button.
        slotsBlock->IntensitySlider()->SetValueRel(1.0f);
        slotsBlock->RemoveButton()->click();
        painter->PageControls()->CloseButton()->click();
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);
    const std::vector<unsigned short> removed = postProcessed(&w, &h);
    EXPECT_EQ(removed[centre], before[centre]);

    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// The brush-mode and pick-mode buttons inside the running program: their
// shortcuts come from the program's shortcut file, each writes the selected
// mask's record, a pick in luminance mode fills the mask at the pressed
// point, and the records keep their modes when the dialog opens again.
TEST_F(SelectivePainterFlow, BrushAndPickModesThroughButtonsAndShortcuts)
{
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"),
              "[SelectivePainter]\nbrushModeFill=F\nbrushModeRaycast=R\n");
    HDRMainWindow &window = buildWithSeries(320, 240);
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    CSePa_PaintControls *pc = painter->PaintControls();
    QShortcut *fill = nullptr, *raycast = nullptr;
    // The shortcuts are recognised by the keys given in the file. A key that did not arrive leaves
    // its pointer null and stops the test at the assertions below.
    for (QShortcut *s : pc->findChildren<QShortcut *>()) {
        if (s->key() == QKeySequence(QStringLiteral("F")))
            fill = s;
        if (s->key() == QKeySequence(QStringLiteral("R")))
            raycast = s;
    }
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(raycast, nullptr);
    GUI::SetModalRunner([](QDialog &d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);

    auto selectSlot2 = [painter] {
        QComboBox *list = painter->MaskControls()->SubTypeSelector();
        for (int r = 0; r < list->count(); ++r)
            if (list->itemData(r).toInt() == 2)
                list->setCurrentIndex(r);
    };
    // The record is looked up at every call instead of being kept, so it belongs to the mask
    // selected at that moment.
    auto record = [] {
        CSelectivePainterModel *m = SelectivePainterLink::model();
        return m->GetPaintParam(m->Masks().GetSelectedMask());
    };
    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        selectSlot2();
        pc->ModeButton(0)->click();
        // The signal is emitted directly, which tests the connection behind the shortcut without
        // depending on keyboard focus. Ray casting is switched on first and off again by fill, so
        // both directions of the flag are seen.
        emit raycast->activated();
        EXPECT_TRUE(pc->BrushModeButton(1)->isChecked());
        EXPECT_TRUE(record()->m_Values.m_bRayCastEnabled);
        emit fill->activated();
        EXPECT_TRUE(pc->BrushModeButton(0)->isChecked());
        EXPECT_FALSE(record()->m_Values.m_bRayCastEnabled);

        pc->ModeButton(5)->click();
        // The capsule shows one of several buttons at a time. Mode 5 must be active before the
        // pick button becomes its current widget and can be clicked.
        EXPECT_EQ(pc->ModeCapsule(1)->currentWidget(), pc->PickModeButton(1));
        pc->PickModeButton(1)->click();
        EXPECT_TRUE(record()->m_Values.m_bPickLuminanceEnabled);
        CSePa_Image *view = painter->View();
        const QPoint centre = view->DisplayRect().center();
        // Press and release fall on the same point with no move between them: a pick needs a
        // single click, not a stroke.
        sendMouse(view, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        CSelectivePainterModel *m = SelectivePainterLink::model();
        TSePa_MaskBuffer &mask = m->Masks().GetBuffer(m->Masks().GetSelectedMask());
        // The view is scaled, so the pressed point is converted to an image pixel before the mask
        // is read. In a mask 320 wide, pixel (160, 120) is at 120 * 320 + 160 = 38560.
        const QPoint at = view->MapToImagePixel(centre);
        ASSERT_TRUE(mask.IsValid());
        EXPECT_GT(mask.Data()[std::size_t(at.y()) * mask.Width() + at.x()], 0) << "the picked point";
        painter->reject(); // stops painting
        painter->reject(); // closes
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);

    // The records keep their modes across openings.
    ran = false;
    // Neither a brush-mode nor a pick-mode button is pressed in this opening. Switching between
    // modes 0 and 5 merely brings up their buttons, whose checked state must come from the mask's
    // record.
    whenShown(painter, [&] {
        ran = true;
        selectSlot2();
        pc->ModeButton(0)->click();
        EXPECT_TRUE(pc->BrushModeButton(0)->isChecked());
        pc->ModeButton(5)->click();
        EXPECT_TRUE(pc->PickModeButton(1)->isChecked());
        painter->reject();
        painter->reject();
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);

    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// A look chosen, the painter opened, a stroke painted and the painter closed:
// the preparations of the painter's effect data read the parameters only of
// the masks that exist, so the mask container never falls back.
TEST_F(SelectivePainterFlow, OpeningAndPaintingAsksForNoMaskThatDoesNotExist)
{
    // Capturing starts before the window is built, so messages written during construction are
    // examined too.
    testing::internal::CaptureStdout();
    HDRMainWindow &window = buildWithSeries(320, 240);
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    window.postProcessingAct->trigger();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    paintStroke(painter);
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    // These two lines prove that both kinds of preparation ran. Without them, a count of zero
    // fallbacks could simply mean that nothing had been prepared.
    ASSERT_NE(log.find("CSePa_Painter::PrepareData() -> Prepared for internal use."), std::string::npos);
    ASSERT_NE(log.find("CSePa_Painter::PrepareData() -> Prepared for external use."), std::string::npos);
    int fallbacks = 0;
    // Searching on from one character after the last hit counts each occurrence once; the loop
    // ends when find reports npos.
    for (std::size_t at = log.find("Parameter of selected mask are not available"); at != std::string::npos;
         at = log.find("Parameter of selected mask are not available", at + 1))
        ++fallbacks;
    EXPECT_EQ(fallbacks, 0);
}

// Opened from the dock: the standard masks' rows follow the mask controls'
// order list, and moving the brush over the view repaints only the squares
// around the brush's last and new place, before the event loop runs.
TEST_F(SelectivePainterFlow, RowsFollowTheOrderListAndABrushMoveRepaintsOnlyAroundTheBrush)
{
    HDRMainWindow &window = buildWithSeries(320, 240);
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    auto chain = std::make_unique<CPostProcessing>();
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);

    PaintSpy spy;
    bool ran = false;
    QPoint brush;
    QSize viewSize;
    testing::internal::CaptureStdout();
    whenShown(painter, [&] {
        ran = true;
        QComboBox *list = painter->MaskControls()->SubTypeSelector();
        ASSERT_GE(list->count(), 2);
        EXPECT_EQ(list->itemData(0).toInt(), 0);
        // Row 1 carrying mask 12 shows that the rows do not simply count upwards. The log line
        // checked after the dialog closes reports the same mapping, index 1 to 12.
        EXPECT_EQ(list->itemData(1).toInt(), 12);
        list->setCurrentIndex(0);
        painter->PaintControls()->ModeButton(0)->click();
        QSlider *size = painter->PaintControls()->Slider(CSePa_PaintControls::eSize);
        // The smallest brush keeps the repainted squares small, so the size limits at the end can
        // tell them from a repaint of the whole view.
        size->setValue(size->minimum());
        CSePa_Image *view = painter->View();
        const QRect r = view->DisplayRect();
        ASSERT_FALSE(r.isEmpty());
        // This first move gives the brush a known last place. Processing the events afterwards
        // clears repaints still waiting, which the spy would otherwise record as well.
        sendMouse(view, QEvent::MouseMove, r.center(), Qt::NoButton, Qt::NoButton);
        QApplication::processEvents();
        // A short step of 8 and 4 pixels keeps the old and the new square close together, so the
        // rectangle around both stays small.
        brush = r.center() + QPoint(8, 4);
        viewSize = view->size();
        // The spy watches during one mouse event alone, and no events are processed before it is
        // removed. A repaint that waited for the event loop would therefore be missed and leave
        // the list empty.
        view->installEventFilter(&spy);
        sendMouse(view, QEvent::MouseMove, brush, Qt::NoButton, Qt::NoButton);
        view->removeEventFilter(&spy);
        painter->reject(); // stops painting
        painter->reject(); // closes
    });
    dock()->m_pSelectivePainterOpenButton->click();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ran);
    EXPECT_NE(log.find("CSePa_MaskControls::MapToSubTypeIdx() - Type: 0  Size: 12  Idx: 1 --> 12\n"), std::string::npos);
    ASSERT_EQ(spy.regions.size(), 1) << "painted at once";
    const QRect painted = spy.regions[0].boundingRect();
    EXPECT_TRUE(painted.contains(brush));
    // The bounding rectangle spans both squares and must stay below half the view each way: in a
    // view of 800 x 600, narrower than 400 and lower than 300.
    EXPECT_LT(painted.width(), viewSize.width() / 2) << "not the whole view";
    EXPECT_LT(painted.height(), viewSize.height() / 2);

    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}
