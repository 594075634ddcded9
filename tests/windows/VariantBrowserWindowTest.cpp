/*
 * Drives the variant browser window through synthetic mouse events and checks which index it
 * returns. The fixture owns the pixel buffers and gives each picture its own red value, so a test
 * can tell from one rendered pixel which picture was drawn. Tests fill the browser, show it, let
 * the layout settle, then send a move followed by calcView() before they click or read the hovered
 * cell. One test goes through Run() with an installed modal runner; the others call show() and
 * close() themselves.
 */
#include "gui/GUIQueries.h"
#include "engine/settings/MP_preferences.h"
#include "windows/views/HDRAlgorithmBrowser.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Eight 40 x 30 pictures in distinct colours; on the offscreen screen
// (view 720 x 360) they sit in a 4 x 2 grid of 180-pixel cells.
class VariantBrowserWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(800, 600);
        for (int i = 0; i < 8; ++i) {
            m_Pictures[i].assign(std::size_t(40) * 30 * 3, 0);
            // Red is 30 * i and identifies the picture: picture 1 has 30, picture 6 has 180. The
            // largest index, 7, gives red 210 and blue 45, so neither value wraps in a byte.
            for (std::size_t p = 0; p < m_Pictures[i].size(); p += 3) {
                m_Pictures[i][p] = std::uint8_t(30 * i);
                m_Pictures[i][p + 1] = 200;
                m_Pictures[i][p + 2] = std::uint8_t(255 - 30 * i);
            }
        }
    }
    void TearDown() override
    {
        // The runner installed by a test captures that test's locals by reference, so it must not
        // outlive the test.
        GUI::SetModalRunner({});
        MP_UI_SetScreenSize(1920, 1080);
    }
    // Hands over raw pointers into m_Pictures, which the fixture keeps alive longer than a browser
    // local to a test. The count may not exceed the eight pictures.
    void fill(HDRAlgorithmBrowser &browser, int count = 8)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            browser.SetVariant(i, m_Pictures[std::size_t(i)].data(), 40, 30);
            names << QStringLiteral("Variante %1").arg(i);
        }
        browser.SetVariantCount(count);
        browser.SetVariantNames(names);
    }
    // Holds only for the 4 x 2 grid: index 5 is column 1, row 1, so its centre is (270, 270).
    static QPoint cellCentre(int index) { return QPoint((index % 4) * 180 + 90, (index / 4) * 180 + 90); }
    static void send(HDRAlgorithmBrowser &browser, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
    {
        QWidget *viewport = browser.m_pView->viewport();
        // Qt reports in buttons() what is still held after the event, so a release carries none
        // even though button() names the one let go.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                             ? Qt::MouseButtons(Qt::NoButton)
                                             : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    // Lets the cells grow to full size.
    static void settle(HDRAlgorithmBrowser &browser)
    {
        // Calls the view step directly, so the test does not depend on timer ticks or elapsed
        // time.
        for (int i = 0; i < 80; ++i)
            browser.calcView();
    }
    std::array<std::vector<std::uint8_t>, 8> m_Pictures;
};

TEST_F(VariantBrowserWindow, DoubleClickOnACellReturnsItsIndex)
{
    HDRAlgorithmBrowser browser;
    fill(browser);
    // Stands in for the blocking modal loop: Run() calls this lambda, which has to show the dialog
    // and play the user's input itself.
    GUI::SetModalRunner([&](QDialog &dialog) {
        dialog.show();
        settle(browser);
        send(browser, QEvent::MouseMove, cellCentre(5));
        browser.calcView();
        send(browser, QEvent::MouseButtonDblClick, cellCentre(5), Qt::LeftButton);
        return dialog.result();
    });
    browser.Run();
    EXPECT_EQ(browser.ResultIndex(), 5);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_pTimer, nullptr);
    // The grid followed the eight landscape pictures.
    EXPECT_EQ(browser.model().layoutGrid().columns, 4);
    EXPECT_EQ(browser.model().layoutGrid().rows, 2);
}

TEST_F(VariantBrowserWindow, ClickSelectsTheReferenceOnlyWhenThePointerStaysWithinFivePixels)
{
    HDRAlgorithmBrowser browser;
    fill(browser);
    browser.show();
    settle(browser);
    const QPoint c2 = cellCentre(2);
    send(browser, QEvent::MouseMove, c2);
    browser.calcView();
    ASSERT_EQ(browser.model().hoveredIndex(), 2);
    // Pressed, moved 5 pixels, released: a drag, not a click.
    send(browser, QEvent::MouseButtonPress, c2, Qt::LeftButton);
    // The limit applies per axis: (5, 0) is already a drag, while (4, 4) below still counts as a
    // click although its diagonal is about 5.7 pixels.
    send(browser, QEvent::MouseButtonRelease, c2 + QPoint(5, 0), Qt::LeftButton);
    EXPECT_EQ(browser.model().selectedIndex(), 0);
    send(browser, QEvent::MouseButtonPress, c2, Qt::LeftButton);
    send(browser, QEvent::MouseButtonRelease, c2 + QPoint(4, 4), Qt::LeftButton);
    EXPECT_EQ(browser.model().selectedIndex(), 2);
    browser.close();
}

TEST_F(VariantBrowserWindow, ExitLeavesNoChoiceAndAProjectResetLeavesMinusTwo)
{
    HDRAlgorithmBrowser browser;
    fill(browser);
    browser.show();
    browser.m_pExitButton->click();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.ResultIndex(), -1);
    browser.show();
    // Showing the window again does not bring back an earlier choice; the result is still -1 until
    // the reset turns it into -2.
    EXPECT_EQ(browser.ResultIndex(), -1);
    browser.rejectForReset();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.ResultIndex(), -2);
}

// Right button held over a cell shows the reference picture there; a
// reference left from an earlier, larger use is no reference at all.
TEST_F(VariantBrowserWindow, CompareShowsTheReferenceButNeverAStaleOne)
{
    HDRAlgorithmBrowser browser;
    fill(browser);
    browser.SetCurrentVariant(6);
    browser.show();
    settle(browser);
    const QPoint c1 = cellCentre(1);
    send(browser, QEvent::MouseMove, c1);
    browser.calcView();
    send(browser, QEvent::MouseButtonPress, c1, Qt::RightButton);
    browser.calcView();
    const QImage compared = browser.m_pLabel->pixmap().toImage();
    // Red 180 is picture 6, the reference; the hovered picture 1 would give 30.
    EXPECT_EQ(qRed(compared.pixel(c1 + QPoint(0, 8))), 30 * 6);
    send(browser, QEvent::MouseButtonRelease, c1, Qt::RightButton);
    browser.close();

    // Next use with four variants: slot 6 still points to the old picture.
    fill(browser, 4);
    browser.show();
    settle(browser);
    // Reference 6 lies outside the new count of four, so it is dropped to -1.
    EXPECT_EQ(browser.model().selectedIndex(), -1);
    // Two columns in a 720-pixel view are 360 wide, so cell 1 is centred at 360 + 180 = 540.
    // cellCentre(1) would give x = 270, which falls in cell 0 here.
    const QPoint small1(540, 90); // four variants: a 2 x 2 grid
    send(browser, QEvent::MouseMove, small1);
    browser.calcView();
    ASSERT_EQ(browser.model().hoveredIndex(), 1);
    send(browser, QEvent::MouseButtonPress, small1, Qt::RightButton);
    browser.calcView();
    const QImage plain = browser.m_pLabel->pixmap().toImage();
    EXPECT_EQ(qRed(plain.pixel(small1 + QPoint(0, 8))), 30 * 1);
    send(browser, QEvent::MouseButtonRelease, small1, Qt::RightButton);
    browser.close();
}

// Bad input from a filling window: pictures of size 0, missing names, counts
// above 512 and slots outside the table.
TEST_F(VariantBrowserWindow, BadVariantsAreDrawnAsPlaceholdersAndCannotBeChosen)
{
    HDRAlgorithmBrowser browser;
    fill(browser);
    // Overwrites a slot that fill() had made valid, so a rejected picture must also replace the
    // good one.
    browser.SetVariant(3, m_Pictures[3].data(), 0, 30);
    browser.SetVariant(600, m_Pictures[3].data(), 40, 30);
    browser.SetVariant(-1, m_Pictures[3].data(), 40, 30);
    browser.SetVariant(4, nullptr, 40, 30);
    browser.SetVariantNames({QStringLiteral("only one name")});
    browser.SetVariantCount(8);
    browser.show();
    settle(browser);
    send(browser, QEvent::MouseMove, cellCentre(3));
    browser.calcView();
    EXPECT_EQ(browser.model().hoveredIndex(), -1);
    // With no cell hovered, a double click neither closes the window nor sets a result.
    browser.doubleClick();
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(browser.ResultIndex(), -1);
    browser.close();

    browser.SetVariantCount(100000);
    EXPECT_EQ(browser.model().variantCount(), 512);
    browser.show();
    browser.calcView(); // slots beyond the eight filled ones have no picture
    browser.close();
}

} // namespace
