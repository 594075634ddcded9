// The interface style window: the free style's colour picked in the field,
// bright and dark variants, rounded borders, and only "Übernehmen" accepting.
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_preferences.h"
#include "windows/style/HDRStyleSelectWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The field colour at fractions (x, y), as the engine draws it.
int fieldColour(float x, float y, bool bright)
{
    std::vector<unsigned int> buffer(350 * 150);
    return MP_renderStyleColorField(buffer.data(), 350, 150, 350, x, y, bright ? 1 : 0);
}

class StyleSelectWindow : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_SetScreenSize(1920, 1080); }
};

} // namespace

TEST_F(StyleSelectWindow, OpensOnTheNearestFieldColourInTheMatchingVariant)
{
    struct Case {
        int colour;
        bool bright;
    };
    for (const Case &c : {Case{0xBFBFBF, true}, Case{0x6F675F, false}}) {
        HDRStyleSelectWindow window;
        window.setStyle(c.colour, false);
        window.show();
        EXPECT_EQ(window.m_pBrightCheckBox->isChecked(), c.bright) << std::hex << c.colour;
        // The marker sits where the engine's search put it; the pending colour is the field's there.
        float x = 0, y = 0;
        MP_findStyleColorPosition(400, 100, c.colour, c.bright ? 1 : 0, &x, &y);
        EXPECT_FLOAT_EQ(window.m_fColorX, x);
        EXPECT_FLOAT_EQ(window.m_fColorY, y);
        EXPECT_EQ(window.m_iPendingStyleColor, fieldColour(x, y, c.bright));
        // Accepting without a pick stores that nearest field colour.
        window.m_pConfirmButton->click();
        EXPECT_EQ(window.m_iStyleColor, fieldColour(x, y, c.bright));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StyleSelectWindow, PicksFollowTheMouseAndStayInsideTheField)
{
    HDRStyleSelectWindow window;
    window.setStyle(0x6F675F, true);
    window.show();
    QSignalSpy picks(window.m_pColorField, &HDRStyleColorLabel::valueSelected);
    QTest::mousePress(window.m_pColorField, Qt::LeftButton, Qt::NoModifier, QPoint(175, 75));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_FLOAT_EQ(window.m_fColorX, 0.5f);
    EXPECT_FLOAT_EQ(window.m_fColorY, 0.5f);
    EXPECT_EQ(window.m_iPendingStyleColor, fieldColour(0.5f, 0.5f, false));
    // A drag beyond the edges keeps the outermost usable position.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-40, 900), QPointF(-40, 900), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.m_pColorField, &drag);
    EXPECT_FLOAT_EQ(window.m_fColorX, 0.001f);
    EXPECT_FLOAT_EQ(window.m_fColorY, 0.999f);
    // A move without a button does nothing; clicks in the preview do nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(300, 10), QPointF(300, 10), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window.m_pColorField, &hover);
    QTest::mouseClick(window.m_pColorPreview, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FLOAT_EQ(window.m_fColorX, 0.001f);

    // The bright variant keeps the marker and changes the pending colour to that field's.
    window.m_pBrightCheckBox->click();
    EXPECT_FLOAT_EQ(window.m_fColorX, 0.001f);
    EXPECT_EQ(window.m_iPendingStyleColor, fieldColour(0.001f, 0.999f, true));
}

TEST_F(StyleSelectWindow, DiscardKeepsWhatWasHandedIn)
{
    HDRStyleSelectWindow window;
    window.setStyle(0x123456, false);
    window.show();
    window.m_pBorderCheckBox->click();
    EXPECT_TRUE(window.m_bPendingRoundBorder);
    QTest::mousePress(window.m_pColorField, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Released as a user would before the next click: QTest keeps a held
    // button for every later test of the program.
    QTest::mouseRelease(window.m_pColorField, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    window.m_pDiscardButton->click();
    EXPECT_EQ(window.m_iStyleColor, 0x123456);
    EXPECT_FALSE(window.m_bRoundBorder);
    // Shown again, the window starts from the values handed in.
    window.setStyle(0x123456, false);
    window.show();
    EXPECT_FALSE(window.m_pBorderCheckBox->isChecked());
    window.m_pBorderCheckBox->click();
    window.m_pConfirmButton->click();
    EXPECT_TRUE(window.m_bRoundBorder);
}

TEST_F(StyleSelectWindow, SizesFollowTheScreenWidth)
{
    MP_UI_SetScreenSize(3840, 2160);
    HDRStyleSelectWindow window;
    EXPECT_EQ(window.m_pColorField->size(), QSize(525, 225));
    EXPECT_EQ(window.m_pColorPreview->size(), QSize(225, 225));
    EXPECT_EQ(window.m_pConfirmButton->size(), QSize(126, 42));
    window.setStyle(0x6F675F, false);
    window.show();
    float x = 0, y = 0;
    MP_findStyleColorPosition(675, 100, 0x6F675F, 0, &x, &y);
    EXPECT_FLOAT_EQ(window.m_fColorX, x);
}
