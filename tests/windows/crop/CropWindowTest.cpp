// The crop window driven as a user would: shown modally on a synthetic
// image, dragged, answered with its buttons, with the scale-and-save dialog.
#include "app/CShortcutRegistry.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "windows/crop/CCropLabel.h"
#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"
#include "windows/crop/CScaleAndSaveWindow.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Stands in for the application behind the crop window: it owns the picture, passes style sheets
// through unchanged and works out the crop size.
class FakeHost : public ICropWindowHost
{
public:
    void setImage(int w, int h)
    {
        width = w;
        height = h;
        // Zero fill leaves green and blue at 0; the loop then writes a red ramp from left to
        // right. At width 800, column 400 gets 400 * 60000 / 800 = 30000. The product is computed
        // as int, which limits the width to about 35000 columns.
        pixels.assign(std::size_t(w) * std::size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3] = std::uint16_t(x * 60000 / w);
    }
    const unsigned short *DisplayedResultImage(int *w, int *h) override
    {
        *w = width;
        *h = height;
        return pixels.empty() ? nullptr : pixels.data();
    }
    QString ResolveStyleTags(const QString &sheet) override { return sheet; }
    void SetAcceptButtonStyle(QPushButton *) override {}
    void SetCancelButtonStyle(QPushButton *) override {}
    void CalcCropSize(const SCropData &data, int *w, int *h) override
    {
        // A default QSize is invalid, so the real calculation runs until a test sets fixedSize.
        // From then on that size is reported whatever the crop is.
        if (fixedSize.isValid()) {
            *w = fixedSize.width();
            *h = fixedSize.height();
            return;
        }
        CalcCropRect(data, width, height, nullptr, nullptr, nullptr, nullptr, w, h);
    }
    int width = 0, height = 0;
    std::vector<unsigned short> pixels;
    QSize fixedSize;
};

class CropWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen size must be set before the window is built, because its constructor derives
        // the window and handle sizes from it.
        MP_UI_SetScreenSize(1440, 900); // handle size 3
        host.setImage(800, 600);
        window = std::make_unique<CCropWindow>(nullptr, &host);
    }
    void TearDown() override
    {
        // The window is destroyed while the host still exists, and before the screen size changes
        // back for other tests.
        window.reset();
        MP_UI_SetScreenSize(1920, 1080);
    }

    // Runs the window modally; `inside` acts while it is open and must end it.
    SCropWindowResult run(CCropWindow::EMode mode, const std::function<void()> &inside)
    {
        bool ran = false;
        // Show blocks in its own event loop, so the action is queued beforehand and runs once that
        // loop turns. Capturing locals by reference works because Show returns only after the
        // action has ended. The flag proves that the action ran at all.
        QTimer::singleShot(0, window.get(), [&] {
            ran = true;
            inside();
            // An ASSERT inside the action leaves only the action, not the test. The window would
            // then stay open and Show would not return, so it is rejected here and the failure
            // reported.
            if (window->isVisible()) { // a failed expectation must not block the test
                ADD_FAILURE() << "the window was left open";
                window->reject();
            }
        });
        const SCropWindowResult result = window->Show(mode);
        EXPECT_TRUE(ran);
        return result;
    }
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The event carries the position in the label's coordinates and also on the screen.
        // sendEvent delivers it at once, so the object may live on the stack.
        QMouseEvent event(type, QPointF(pos), window->Label()->mapToGlobal(QPointF(pos)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window->Label(), &event);
    }
    // A left-button drag on the view as the mouse makes it.
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // For a move, Qt reports no causing button, and the held left button appears only in the
        // set of pressed buttons.
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        // With an aspect the dragged side follows one event after the other.
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QRect crop() const
    {
        const CCropRegion *r = window->Region();
        return QRect(QPoint(r->m_CropRect.Left(), r->m_CropRect.Top()), QPoint(r->m_CropRect.Right(), r->m_CropRect.Bottom()));
    }
    // Drags the right edge 200 view pixels to the left.
    void cropFromTheRight()
    {
        // The position is copied first, since the drag itself moves the handle. The distance is in
        // view pixels, not in image pixels.
        const QPoint handle = window->Region()->m_apHandles[7]->ptPos;
        drag(handle, handle - QPoint(200, 0));
    }

    FakeHost host;
    std::unique_ptr<CCropWindow> window;
};

TEST_F(CropWindow, SizesFollowTheScreenAndSmallImagesCannotBeCropped)
{
    EXPECT_EQ(window->HandleSize(), 3);
    // Four fifths of the screen: 1440 * 0.8 = 1152 and 900 * 0.8 = 720.
    EXPECT_EQ(window->size(), QSize(1152, 720));
    EXPECT_EQ(window->ScaleAndSaveWindow()->objectName(), QStringLiteral("scale_save_window"));
    window->Reset(false, false);
    EXPECT_TRUE(window->Region()->m_bCropPossible);
    EXPECT_EQ(window->TopControls()->AspectCombo()->count(), 80) << "72 presets and 8 separators";
    EXPECT_EQ(window->TopControls()->AspectCombo()->currentIndex(), 1);
    EXPECT_FLOAT_EQ(window->Data().m_AspectRatio.m_fImageX, 800.0f / 600.0f);

    // One side that is too short is enough to forbid cropping: 79 misses the limit by one pixel
    // although 400 is ample. The aspect list then shrinks to a single entry.
    host.setImage(79, 400); // 24 x 3 + 8 = 80 is the smallest side
    window->Reset(true, false);
    EXPECT_FALSE(window->Region()->m_bCropPossible);
    EXPECT_EQ(window->TopControls()->AspectCombo()->count(), 1);
    EXPECT_EQ(window->TopControls()->AspectCombo()->currentIndex(), 0);
    // The limit itself is allowed, so 80 x 80 can be cropped again.
    host.setImage(80, 80);
    window->Reset(true, false);
    EXPECT_TRUE(window->Region()->m_bCropPossible) << "the list is built again";
    EXPECT_EQ(window->TopControls()->AspectCombo()->count(), 80);
}

TEST_F(CropWindow, SeriesModeReturnsNoSubtitleAndNoScale)
{
    // Both openings use the same window, so the second one starts with the subtitle, crop and
    // scale left by the first. Only the crop may reach the caller in series mode.
    SCropWindowResult result = run(CCropWindow::eMODE_RESULT, [&] {
        window->SubtitleControls()->TextEdit()->setText(QStringLiteral("Sommer"));
        cropFromTheRight();
        // Sets the scale through the dialog's rules directly, without opening the dialog.
        window->ScaleAndSaveWindow()->Rules().ScaleFinished(50);
        window->BottomControls()->SaveButton()->click();
    });
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_EQ(result.m_sData.strText, QStringLiteral("Sommer"));
    EXPECT_TRUE(result.m_sData.m_bScaled);
    EXPECT_TRUE(result.m_sData.m_bCropUsed);

    result = run(CCropWindow::eMODE_EXPOSURE_SERIES, [&] {
        EXPECT_FALSE(window->SubtitleControls()->isVisible());
        EXPECT_FALSE(window->BottomControls()->ScaleAndSaveButton()->isVisible());
        EXPECT_TRUE(window->Region()->IsCropActive()) << "the last crop is shown again";
        window->BottomControls()->ApplyButton()->click();
    });
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_TRUE(result.m_sData.m_bCropUsed);
    EXPECT_TRUE(result.m_sData.strText.isEmpty());
    EXPECT_FALSE(result.m_sData.m_bScaled);
    EXPECT_EQ(result.m_sData.m_iScaledWidth, -1);
    // The series result is a reduced copy: the subtitle is gone from what Show returns but is
    // still in the window's own record for the next normal opening.
    EXPECT_EQ(window->Data().strText, QStringLiteral("Sommer")) << "the window keeps its record";
}

TEST_F(CropWindow, ApplyNeedsACropAndCancelReturnsNothing)
{
    const SCropWindowResult result = run(CCropWindow::eMODE_EXPOSURE_SERIES, [&] {
        EXPECT_FALSE(window->BottomControls()->ApplyButton()->isEnabled()) << "no crop yet";
        cropFromTheRight();
        EXPECT_TRUE(window->BottomControls()->ApplyButton()->isEnabled());
        // The key goes to the window itself while Apply is enabled, the state in which a default
        // button would accept the dialog.
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "Return never closes the crop window";
        window->BottomControls()->SeriesCancelButton()->click();
    });
    EXPECT_EQ(result.m_eResult, 1);
    // A crop had been drawn by then, so this shows that cancelling withholds it from the caller.
    EXPECT_FALSE(result.m_sData.m_bCropUsed);
}

TEST_F(CropWindow, ACropRemovedByDoubleClickIsNotHandedBack)
{
    SCropWindowResult result = run(CCropWindow::eMODE_RESULT, [&] {
        cropFromTheRight();
        window->BottomControls()->SaveButton()->click();
    });
    ASSERT_TRUE(result.m_sData.m_bCropUsed);
    result = run(CCropWindow::eMODE_RESULT, [&] {
        ASSERT_TRUE(window->Region()->IsCropActive());
        const QPoint inside = crop().center();
        send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(window->Region()->IsCropActive());
        window->BottomControls()->SaveButton()->click();
    });
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_FALSE(result.m_sData.m_bCropUsed);
    // The removed crop reads as the full width again, with its right edge back at 1.0.
    EXPECT_EQ(result.m_sData.m_sRelativeCrop.p2.x.GetValue(), 1.0f);
    // A third opening is needed because the window restores its last crop on opening; the removal
    // must have reached the stored record too.
    run(CCropWindow::eMODE_RESULT, [&] {
        EXPECT_FALSE(window->Region()->IsCropActive()) << "the removed crop does not come back";
        window->reject();
    });
}

TEST_F(CropWindow, KeysMoveByOneFiveAndTenViewPixels)
{
    QTemporaryDir settings;
    QFile ini(settings.filePath(QStringLiteral("shortcuts.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Three directions are configured, each with three step widths, which gives the 9 shortcuts
    // expected below. An entry that is absent creates none.
    ini.write("[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n");
    ini.close();
    CShortcutRegistry registry(ini.fileName());
    window->SetupShortcuts(&registry);
    EXPECT_EQ(window->Label()->findChildren<QShortcut *>().size(), 9) << "moveDown is not configured";
    run(CCropWindow::eMODE_RESULT, [&] {
        // The crop must be narrower than the image, since one of full width has no room to move
        // sideways.
        cropFromTheRight();
        const QRect start = crop();
        ASSERT_TRUE(window->Region()->IsCropActive());
        // The argument selects both direction and step: 1, 5 and 9 all move right, by 1, 5 and 10
        // pixels. The expected offsets add up to 1, 6 and 16.
        window->Label()->OnMoveSelection(1);
        EXPECT_EQ(crop().left(), start.left() + 1);
        window->Label()->OnMoveSelection(5);
        EXPECT_EQ(crop().left(), start.left() + 6);
        window->Label()->OnMoveSelection(9);
        EXPECT_EQ(crop().left(), start.left() + 16);
        window->Label()->OnMoveSelection(8); // Ctrl + left, far past the border
        // Together with the call above this makes 101 steps of ten pixels, far beyond the border.
        // The crop must stop there without being squeezed.
        for (int i = 0; i < 100; ++i)
            window->Label()->OnMoveSelection(8);
        EXPECT_EQ(crop().left(), window->Region()->m_ImageRect.Left());
        EXPECT_EQ(crop().size(), start.size());
        window->reject();
    });
}

// The record is reset while one picture is shown and the window then opens
// on a picture of another shape (the next picture of a session): "image
// aspect" is the shape of the picture it opens on, and accepting without a
// drawn crop keeps the whole picture.
TEST_F(CropWindow, ImageAspectIsTheShapeOfThePictureTheWindowOpensOn)
{
    // Each pair changes the shape between reset and opening. In the first, a ratio kept from 900 x
    // 600 would be 1.5 and would cut 800 x 500 down to 750 x 500; the correct ratio is 1.6 and
    // keeps the full width.
    const struct {
        QSize before, now;
    } table[] = {{QSize(900, 600), QSize(800, 500)}, {QSize(800, 500), QSize(1200, 800)},
                 {QSize(800, 600), QSize(400, 600)}, {QSize(600, 600), QSize(800, 450)}};
    for (const auto &c : table) {
        host.setImage(c.before.width(), c.before.height());
        window->Reset(true, false);
        host.setImage(c.now.width(), c.now.height());
        const SCropWindowResult result = run(CCropWindow::eMODE_RESULT, [&] {
            EXPECT_EQ(window->Data().m_AspectRatio.m_eRatio, CAspectRatio::eRATIO_IMAGE);
            window->BottomControls()->SaveButton()->click();
        });
        ASSERT_EQ(result.m_eResult, 0);
        EXPECT_FLOAT_EQ(result.m_sData.m_fAspect, float(c.now.width()) / float(c.now.height()));
        int w = 0, h = 0;
        // The null pointers skip the position of the crop; only its size is needed.
        CalcCropRect(result.m_sData, c.now.width(), c.now.height(), nullptr, nullptr, nullptr, nullptr, &w, &h);
        EXPECT_EQ(QSize(w, h), c.now) << "after " << c.before.width() << " x " << c.before.height();
    }
}

TEST_F(CropWindow, StatusShowsTheCropSizeAndMegapixels)
{
    // Megapixels are width * height / 1000000: 20 * 20 gives 0.0004, and 4000 * 3000 gives 12,
    // shown without decimals.
    const struct {
        QSize size;
        const char *text;
    } table[] = {{QSize(20, 20), "20 x 20  Pixel  (0.0004 Megapixel)"},
                 {QSize(1000, 1000), "1000 x 1000  Pixel  (1 Megapixel)"},
                 {QSize(4000, 3000), "4000 x 3000  Pixel  (12 Megapixel)"}};
    for (const auto &c : table) {
        host.fixedSize = c.size;
        run(CCropWindow::eMODE_RESULT, [&] {
            EXPECT_EQ(window->StatusLabel()->text(), QLatin1String(c.text));
            EXPECT_EQ(window->Data().m_iCropWidth, c.size.width());
            // With no scale set, the scaled size follows the crop size.
            EXPECT_EQ(window->Data().m_iScaledHeight, c.size.height());
            window->reject();
        });
    }
}

TEST_F(CropWindow, BadInputIsClampedOrRefused)
{
    // Each side is clamped by itself: 0.5 rises to 1 while 2000 drops to 999.99 in the same call.
    window->SetAspect(0.5f, 2000.0f);
    EXPECT_FLOAT_EQ(window->Data().m_AspectRatio.m_fCustomA, 1.0f);
    EXPECT_FLOAT_EQ(window->Data().m_AspectRatio.m_fCustomB, 999.99f);
    window->SetAspect(0.0f, 1e9f);
    EXPECT_FLOAT_EQ(window->Data().m_AspectRatio.m_fCustomB, 999.99f);
    // With one integer argument the call selects a preset by number. An unknown number leaves an
    // aspect of zero or less, which means that the crop is free.
    window->SetAspect(200); // no such preset: unconstrained
    EXPECT_LE(window->Data().m_fAspect, 0.0f);
    window->SetAspect(21);
    EXPECT_FLOAT_EQ(window->Data().m_fAspect, 1.0f);
    window->SubtitleControls()->TextEdit()->setText(QString(10000, QLatin1Char('x')));
    EXPECT_EQ(window->Data().strText.size(), CCropSubtitleControls::kMaxTextLength);
    window->SubtitleControls()->OnSizeChanged(7); // unknown id: size stays
    EXPECT_EQ(window->Data().m_iTextSize, 1);
    // Preset 21 is square and was set above, so an aspect still at 1 shows that the bad row
    // changed nothing.
    window->TopControls()->OnAspectSelected(500); // row outside the list: ignored
    EXPECT_FLOAT_EQ(window->Data().m_fAspect, 1.0f);
}

TEST_F(CropWindow, ScaleAndSaveBackKeepsThePresetAndSaveAcceptsBoth)
{
    host.setImage(2000, 1000);
    const SCropWindowResult result = run(CCropWindow::eMODE_RESULT, [&] {
        CScaleAndSaveWindow *scale = window->ScaleAndSaveWindow();
        EXPECT_EQ(window->Data().m_iCropWidth, 2000);
        // First visit: type 10 % and go back with "Zurück".
        QTimer::singleShot(0, scale, [&] {
            // Setting the value alone does not end the entry; OnScaleFinished is called as if the
            // user had finished typing. 10 % of 2000 x 1000 is 200 x 100.
            scale->ScaleBox()->setValue(10);
            scale->OnScaleFinished();
            EXPECT_EQ(scale->focusWidget(), scale->SaveButton());
            scale->BackButton()->click();
        });
        window->BottomControls()->ScaleAndSaveButton()->click();
        EXPECT_TRUE(window->isVisible()) << "back in the crop window";
        EXPECT_EQ(window->Data().m_iScaledWidth, 200);
        EXPECT_EQ(window->Data().m_iScaledHeight, 100);
        // Second visit: the close button acts as "Zurück".
        QTimer::singleShot(0, scale, [&] {
            EXPECT_EQ(scale->WidthBox()->value(), 200) << "the dialog shows the record";
            scale->close();
        });
        window->BottomControls()->ScaleAndSaveButton()->click();
        EXPECT_TRUE(window->isVisible());
        // Third visit: a preset, then "Speichern" accepts the crop window too.
        QTimer::singleShot(0, scale, [&] {
            GUI::CComboBox *combo = scale->PresetCombo();
            // The preset is found by its stored value, because rows and values are numbered
            // differently. findData returns -1 when no row carries the value.
            const int row = combo->findData(27); // "ScalePresetWidth_Monitor_800"
            ASSERT_GE(row, 0);
            combo->setCurrentIndex(row);
            // This one click ends both windows, so the crop window needs no further button and the
            // outer check for an open window finds it closed.
            scale->SaveButton()->click();
        });
        window->BottomControls()->ScaleAndSaveButton()->click();
    });
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_TRUE(result.m_sData.m_bScaled);
    EXPECT_EQ(result.m_sData.m_iScaledWidth, 800);
    // The preset fixes the width at 800; the height follows from the 2 to 1 picture, 800 * 1000 /
    // 2000 = 400.
    EXPECT_EQ(result.m_sData.m_iScaledHeight, 400);
    EXPECT_FALSE(result.m_sData.m_bCropUsed) << "no crop was drawn";
}

} // namespace

namespace {

// The video edition's window: free crops only, no scaling.
class VideoCropWindow : public CropWindow
{
protected:
    void SetUp() override
    {
        // The edition must be set before the base class builds the window, since it decides which
        // controls are created. TearDown goes the other way round, so the window is also destroyed
        // under the edition it was built for.
        MP_UI_SetVideoEdition(1);
        CropWindow::SetUp();
    }
    void TearDown() override
    {
        CropWindow::TearDown();
        MP_UI_SetVideoEdition(0);
    }
};

} // namespace

TEST_F(VideoCropWindow, HasNeitherTopControlsNorScaling)
{
    EXPECT_EQ(window->TopControls(), nullptr);
    EXPECT_EQ(window->ScaleAndSaveWindow(), nullptr);
    EXPECT_EQ(window->BottomControls()->ScaleAndSaveButton(), nullptr);
    // The search by object name also covers a dialog that was created as a child but is not
    // reachable through the getter.
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("scale_save_window")), nullptr);
    // Reset, close and a stray scale request run without them.
    window->Reset(true, false);
    // Called directly because the button that normally leads here does not exist in this edition.
    window->OnScaleAndSave();
    window->CloseAll();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(VideoCropWindow, AcceptedSeriesCropCarriesOnlyTheCropAndEveryOpeningIsFree)
{
    // A stored aspect does not survive the opening.
    window->Data().m_AspectRatio.SetPreset(3);
    // The aspect is stored twice, as a preset and as a number, and opening the window must clear
    // both: the preset to free and the number to -1.
    window->Data().m_fAspect = 1.5f;
    window->Data().strText = QStringLiteral("Sommer");
    testing::internal::CaptureStdout();
    SCropWindowResult result = run(CCropWindow::eMODE_EXPOSURE_SERIES, [&] {
        EXPECT_EQ(window->Data().m_AspectRatio.m_eRatio, CAspectRatio::eRATIO_FREE);
        EXPECT_FLOAT_EQ(window->Data().m_fAspect, -1.0f);
        EXPECT_FALSE(window->BottomControls()->ApplyButton()->isEnabled()) << "no crop yet";
        cropFromTheRight();
        EXPECT_TRUE(window->BottomControls()->ApplyButton()->isEnabled());
        window->BottomControls()->ApplyButton()->click();
    });
    // The captured output is fetched before the first ASSERT, because leaving the test earlier
    // would keep stdout captured for the tests that follow.
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_TRUE(result.m_sData.m_bCropUsed);
    EXPECT_LT(result.m_sData.m_sRelativeCrop.p2.x.GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(result.m_sData.m_fAspect, -1.0f);
    // Text settings are compared with a fresh record, not with fixed numbers, so the test still
    // holds if the defaults change.
    const SCropData defaults;
    EXPECT_TRUE(result.m_sData.strText.isEmpty());
    EXPECT_EQ(result.m_sData.m_iTextSize, defaults.m_iTextSize);
    EXPECT_EQ(result.m_sData.m_bTextBottom, defaults.m_bTextBottom);
    EXPECT_FALSE(result.m_sData.m_bScaled);
    EXPECT_EQ(result.m_sData.m_iCropWidth, -1);
    EXPECT_NE(log.find("CCropWindow::Show() -> Crop is used..."), std::string::npos);
    // The log must mention the crop and stay silent about scaling, which this edition does not
    // offer.
    EXPECT_EQ(log.find("Scale is used"), std::string::npos);

    // The next opening shows no crop; cancelling hands back the default record.
    result = run(CCropWindow::eMODE_EXPOSURE_SERIES, [&] {
        // Unlike the normal edition, where a series opening shows the last crop again, this window
        // starts without one although a crop was accepted just before.
        EXPECT_FALSE(window->Region()->IsCropActive());
        window->BottomControls()->SeriesCancelButton()->click();
    });
    EXPECT_EQ(result.m_eResult, 1);
    EXPECT_FALSE(result.m_sData.m_bCropUsed);
}

TEST_F(VideoCropWindow, ResultModeKeepsTheSubtitleButNoAspect)
{
    const SCropWindowResult result = run(CCropWindow::eMODE_RESULT, [&] {
        window->SubtitleControls()->TextEdit()->setText(QStringLiteral("Sommer"));
        cropFromTheRight();
        window->BottomControls()->SaveButton()->click();
    });
    ASSERT_EQ(result.m_eResult, 0);
    EXPECT_EQ(result.m_sData.strText, QStringLiteral("Sommer"));
    EXPECT_TRUE(result.m_sData.m_bCropUsed);
    // The drag gives the crop a shape of its own, yet the aspect stays at -1, because that field
    // describes a constraint and not the measured ratio.
    EXPECT_FLOAT_EQ(result.m_sData.m_fAspect, -1.0f);
    EXPECT_FALSE(result.m_sData.m_bScaled);
}
