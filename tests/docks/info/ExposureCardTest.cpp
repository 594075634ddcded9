// The exposure card and its thumbnail label: sizes, flags, what the card
// shows and which signals the user's actions send.
#include "gui/GUIQueries.h"
#include "gui/HDRSlider.h"
#include "tests/docks/info/InfoDocksTestSupport.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRExposureGroupBox.h"
#include "docks/info/HDRExposureLabel.h"

#include <QCheckBox>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace exposurecardtest {

// Drives the exposure card and its thumbnail label with simulated keys, clicks and events, and
// reads the outcome from signal spies, widget states and style sheets. setExposure() puts an
// exposure of a makeSeries() series into the card, and the user's actions then come back as
// signals that carry this exposure. The card keeps a pointer into the series, so a test declares
// the series first and it is destroyed after the card. The engine is reset before each test and
// the modal runner emptied after it.
class ExposureCard : public testing::Test
{
protected:
    void SetUp() override { InfoDocksTest::resetEngine(); }
    // Runners set by the tests capture local variables by reference, so none may stay installed
    // once a test is over.
    void TearDown() override { GUI::SetModalRunner({}); }
};

// The user's toggle of a checkable group box's title check box.
void toggleCard(QGroupBox *card)
{
    card->setFocus();
    // QGroupBox arms its check box on the press of the space bar and toggles on the release, so
    // both events are needed. The keys also lead to clicked(), which setChecked() would not emit.
    QTest::keyPress(card, Qt::Key_Space);
    QTest::keyRelease(card, Qt::Key_Space);
}

TEST_F(ExposureCard, SizesFollowTheScreen)
{
    // The steps are inclusive: 2560 and 3840 already get the larger size, while 3839 still has the
    // 154 x 97 label and a card limit of 360.
    const struct {
        int screen;
        QSize label;
        int cardMaxWidth;
    } cases[] = {{1920, {129, 78}, 310}, {2560, {154, 97}, 360}, {3839, {154, 97}, 360}, {3840, {179, 116}, 410}};
    for (const auto &c : cases) {
        ScreenSizeForTest screen(c.screen);
        HDRExposureLabel label;
        EXPECT_EQ(label.size(), c.label) << c.screen;
        EXPECT_EQ(HDRExposureLabel::sizeForScreen(c.screen), c.label);
        HDRExposureGroupBox card;
        EXPECT_EQ(card.maximumWidth(), c.cardMaxWidth) << c.screen;
        EXPECT_EQ(card.colourLabel()->size(), c.label);
        EXPECT_EQ(card.deleteButton()->maximumSize(), c.screen >= 3840 ? QSize(24, 24) : QSize(18, 18));
    }
}

TEST_F(ExposureCard, LabelFlagsDecideClicksAndHighlight)
{
    HDRExposureLabel plain;
    QSignalSpy clicked(&plain, &HDRExposureLabel::clicked);
    QTest::mouseClick(&plain, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(plain.m_bHighlighted);
    EXPECT_TRUE(plain.styleSheet().contains(QLatin1String("border-width: 4px")));
    QTest::mouseClick(&plain, Qt::LeftButton);
    EXPECT_FALSE(plain.m_bHighlighted);
    EXPECT_TRUE(plain.styleSheet().contains(QLatin1String("border-width: 1px")));

    HDRExposureLabel locked;
    locked.m_bClickLocked = true;
    QSignalSpy lockedClicks(&locked, &HDRExposureLabel::clicked);
    QTest::mouseClick(&locked, Qt::LeftButton);
    EXPECT_EQ(lockedClicks.count(), 0);
    EXPECT_FALSE(locked.m_bHighlighted);

    HDRExposureLabel noHighlight;
    noHighlight.m_bHighlightEnabled = false;
    QSignalSpy noHighlightClicks(&noHighlight, &HDRExposureLabel::clicked);
    QTest::mouseClick(&noHighlight, Qt::LeftButton);
    // With highlighting off the click is still reported, yet even an explicit setHighlight(true)
    // changes neither the state nor the style sheet, which is still empty as after construction.
    noHighlight.setHighlight(true);
    EXPECT_EQ(noHighlightClicks.count(), 1);
    EXPECT_FALSE(noHighlight.m_bHighlighted);
    EXPECT_TRUE(noHighlight.styleSheet().isEmpty());

    HDRExposureLabel stay;
    stay.m_bStayHighlighted = true;
    // Set before the first click, because that click writes the style sheet. A width of 3 gives a
    // highlighted border of 5px, and the second click must not take it away.
    stay.m_iBorderWidth = 3;
    QTest::mouseClick(&stay, Qt::LeftButton);
    QTest::mouseClick(&stay, Qt::LeftButton);
    EXPECT_TRUE(stay.m_bHighlighted);
    EXPECT_TRUE(stay.styleSheet().contains(QLatin1String("border-width: 5px")));

    // The style alone, without the state.
    HDRExposureLabel styled;
    // Writes the style sheet only, so m_bHighlighted stays false. The placeholders of the style
    // text start with STYLE_, and none may be left once the real values are filled in.
    styled.applyHighlightStyle(true);
    EXPECT_FALSE(styled.m_bHighlighted);
    EXPECT_FALSE(styled.styleSheet().contains(QLatin1String("STYLE_"))) << "tags resolved";

    QSignalSpy doubled(&plain, &HDRExposureLabel::doubleClicked);
    QSignalSpy entered(&plain, &HDRExposureLabel::entered);
    QSignalSpy left(&plain, &HDRExposureLabel::left);
    QTest::mouseDClick(&plain, Qt::LeftButton);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&plain, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&plain, &leave);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(ExposureCard, ShowingAnExposureSendsNothing)
{
    auto series = InfoDocksTest::makeSeries(2);
    CExposure *master = series->Exposure(0);
    CExposure *other = series->Exposure(1);
    // Values with a known slider position: the weight 0.3 becomes 30 percent, and the exposure
    // value 0.25 becomes 200 * 0.25 - 100 = -50.
    master->GlobalWeight = 0.3f;
    master->ExposureValue = 0.25f;
    HDRExposureGroupBox card;
    // Connected before the first setExposure(), so that each later change of the card is covered.
    // A QSignalSpy cannot be copied, hence the pointers; the checks in between are EXPECT, so a
    // failed one still reaches the loop that deletes them.
    QList<QSignalSpy *> spies = {
        new QSignalSpy(&card, &HDRExposureGroupBox::activateExposure),
        new QSignalSpy(&card, &HDRExposureGroupBox::syntheticExposure),
        new QSignalSpy(&card, &HDRExposureGroupBox::deleteExposure),
        new QSignalSpy(&card, &HDRExposureGroupBox::displayExposureColour),
        new QSignalSpy(&card, &HDRExposureGroupBox::displayExposureWeightmap),
        new QSignalSpy(&card, &HDRExposureGroupBox::globalWeightChanged),
        new QSignalSpy(&card, &HDRExposureGroupBox::synExposureValueChanged)};

    EXPECT_FALSE(card.isEnabled());
    EXPECT_FALSE(card.isCheckable());
    card.setExposure(master, false);
    EXPECT_EQ(card.exposure(), master);
    EXPECT_FALSE(card.isHidden());
    EXPECT_TRUE(card.isCheckable());
    EXPECT_TRUE(card.isChecked());
    EXPECT_TRUE(card.isEnabled());
    EXPECT_EQ(card.title(), QStringLiteral("e0.jpg"));
    EXPECT_FALSE(card.masterLabel()->isHidden()) << "\"Master\" is shown";
    EXPECT_TRUE(card.deleteButton()->isHidden());
    EXPECT_TRUE(card.syntheticCheckBox()->isHidden());
    EXPECT_TRUE(card.spacer()->isHidden());
    EXPECT_EQ(card.globalWeightSlider()->getValue(), 30);
    EXPECT_EQ(card.exposureValueSlider()->getValue(), -50);
    EXPECT_FALSE(card.colourLabel()->pixmap().isNull());
    EXPECT_FALSE(card.weightmapLabel()->pixmap().isNull());

    card.setExposure(other, false);
    EXPECT_TRUE(card.masterLabel()->isHidden());
    EXPECT_FALSE(card.deleteButton()->isHidden());

    other->Active = false;
    // Active is read when the exposure is set, so the same exposure is passed again after the
    // change. An inactive one stays in the card, but can be neither deleted nor weighted there.
    card.setExposure(other, false);
    EXPECT_FALSE(card.isChecked());
    EXPECT_FALSE(card.deleteButton()->isEnabled());
    EXPECT_FALSE(card.globalWeightSlider()->isEnabled());

    // Thumbnails only: the exposure shown stays.
    card.setExposure(master, true);
    EXPECT_EQ(card.exposure(), other);
    EXPECT_EQ(card.title(), QStringLiteral("e1.jpg"));

    card.setExposure(nullptr, false);
    EXPECT_EQ(card.exposure(), nullptr);
    EXPECT_TRUE(card.isHidden());
    EXPECT_FALSE(card.isCheckable());
    EXPECT_FALSE(card.isEnabled());
    EXPECT_TRUE(card.title().isEmpty());
    // isHidden() reads the check box's own flag. isVisible() would be false here in any case,
    // because the card around it is hidden.
    EXPECT_FALSE(card.syntheticCheckBox()->isHidden());
    EXPECT_TRUE(card.deleteButton()->isHidden());
    EXPECT_TRUE(card.colourLabel()->pixmap().isNull());

    for (QSignalSpy *spy : spies) {
        EXPECT_EQ(spy->count(), 0);
        delete spy;
    }
}

TEST_F(ExposureCard, TheLastActiveExposureStays)
{
    auto series = InfoDocksTest::makeSeries(1);
    HDRExposureGroupBox card;
    card.setExposure(series->Exposure(0), false);
    card.show();
    QSignalSpy activated(&card, &HDRExposureGroupBox::activateExposure);
    QSignalSpy deleted(&card, &HDRExposureGroupBox::deleteExposure);
    // The single exposure is also the last active one, so the card takes the toggle back: it is
    // checked again and no listener hears of it.
    toggleCard(&card);
    EXPECT_TRUE(card.isChecked());
    EXPECT_EQ(activated.count(), 0);

    QString boxText;
    int boxes = 0;
    // Takes the place of the modal loop, which would wait for a user. With a dialog that is no
    // QMessageBox, boxText stays empty and the comparison below fails.
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++boxes;
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            boxText = box->text();
        return 0;
    });
    // The card hides this button for the first exposure, so it is shown by hand to let the click
    // reach the refusal.
    card.deleteButton()->setVisible(true);
    QTest::mouseClick(card.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText,
              QStringLiteral("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."));
    EXPECT_EQ(deleted.count(), 0);
}

TEST_F(ExposureCard, TwoActiveExposuresMayBeSwitchedOffAndDeleted)
{
    auto series = InfoDocksTest::makeSeries(2);
    CExposure *second = series->Exposure(1);
    HDRExposureGroupBox card;
    card.setExposure(second, false);
    card.show();
    QSignalSpy activated(&card, &HDRExposureGroupBox::activateExposure);
    toggleCard(&card);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.first().at(0).value<CExposure *>(), second);
    EXPECT_FALSE(activated.first().at(1).toBool());
    EXPECT_FALSE(card.deleteButton()->isEnabled());
    EXPECT_FALSE(card.globalWeightSlider()->isEnabled());
    toggleCard(&card);
    EXPECT_TRUE(card.deleteButton()->isEnabled());

    int boxes = 0;
    // Counts the dialogs and returns a non-zero result. With another active exposure in the series
    // the deletion goes out without a message, so the count must stay 0.
    GUI::SetModalRunner([&](QDialog &) { return ++boxes; });
    QSignalSpy deleted(&card, &HDRExposureGroupBox::deleteExposure);
    card.setSelected(true);
    QTest::mouseClick(card.deleteButton(), Qt::LeftButton);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.first().at(0).value<CExposure *>(), second);
    EXPECT_EQ(boxes, 0);
    EXPECT_FALSE(card.isSelected());
}

TEST_F(ExposureCard, SlidersReportFractions)
{
    auto series = InfoDocksTest::makeSeries(1);
    HDRExposureGroupBox card;
    QSignalSpy weight(&card, &HDRExposureGroupBox::globalWeightChanged);
    QSignalSpy ev(&card, &HDRExposureGroupBox::synExposureValueChanged);
    card.globalWeightSlider()->getSlider()->setValue(40); // empty card: nothing
    EXPECT_EQ(weight.count(), 0);

    card.setExposure(series->Exposure(0), false);
    card.globalWeightSlider()->getSlider()->setValue(30);
    card.exposureValueSlider()->getSlider()->setValue(-50);
    // Exactly one report: setExposure() also moved the slider away from the 40 set above, but just
    // the later move to 30 is sent.
    ASSERT_EQ(weight.count(), 1);
    EXPECT_EQ(weight.first().at(0).value<CExposure *>(), series->Exposure(0));
    EXPECT_FLOAT_EQ(weight.first().at(1).toFloat(), 0.3f);
    ASSERT_EQ(ev.count(), 1);
    // (-50 + 100) / 200 = 0.25; the position 100 below gives (100 + 100) / 200 = 1.0.
    EXPECT_FLOAT_EQ(ev.first().at(1).toFloat(), 0.25f);
    card.exposureValueSlider()->getSlider()->setValue(100);
    EXPECT_FLOAT_EQ(ev.last().at(1).toFloat(), 1.0f);

    // Called directly (as after a weight preset) the value slider sends nothing.
    card.sliderSynExposureValueChanged();
    EXPECT_EQ(ev.count(), 2);
}

TEST_F(ExposureCard, ThumbnailClicksToggleTogetherWithThePreview)
{
    auto series = InfoDocksTest::makeSeries(2);
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.updateSeries(series.get(), false);
    dock.show();
    HDRExposureGroupBox *card = dock.exposureGroupBox();
    // The main window's slot runs before the dock resets the highlights.
    QStringList calls;
    // Both slots note the colour label's highlight while the signal runs, as 1 or 0. A check after
    // the click would see only the final state.
    QObject::connect(&dock, &HDRExposureDockWidget::displayExposureColour, [&](CExposure *e) {
        calls << QStringLiteral("colour %1 %2").arg(e->GetFileName()).arg(card->colourLabel()->m_bHighlighted);
    });
    QObject::connect(&dock, &HDRExposureDockWidget::displayExposureWeightmap, [&](CExposure *e) {
        calls << QStringLiteral("weightmap %1 %2").arg(e->GetFileName()).arg(card->colourLabel()->m_bHighlighted);
    });

    QTest::mouseClick(card->colourLabel(), Qt::LeftButton);
    EXPECT_TRUE(card->colourLabel()->m_bHighlighted);
    EXPECT_FALSE(card->weightmapLabel()->m_bHighlighted);
    EXPECT_TRUE(card->isSelected());

    QTest::mouseClick(card->weightmapLabel(), Qt::LeftButton);
    EXPECT_FALSE(card->colourLabel()->m_bHighlighted) << "the other thumbnail loses its highlight";
    EXPECT_TRUE(card->weightmapLabel()->m_bHighlighted);

    QTest::mouseClick(card->colourLabel(), Qt::LeftButton);
    QTest::mouseClick(card->colourLabel(), Qt::LeftButton);
    EXPECT_FALSE(card->colourLabel()->m_bHighlighted) << "second click: the result image again";
    EXPECT_FALSE(card->weightmapLabel()->m_bHighlighted);
    EXPECT_FALSE(card->isSelected());
    // First click: colour is still 0 and is set afterwards. Weightmap click: colour is still 1 and
    // is cleared afterwards. Third click: 0, then set. Fourth click: 1, then cleared. For a colour
    // click, 0 therefore means that the thumbnail is being switched on and 1 that it is being
    // switched off.
    EXPECT_EQ(calls, QStringList({QStringLiteral("colour e0.jpg 0"), QStringLiteral("weightmap e0.jpg 1"),
                                  QStringLiteral("colour e0.jpg 0"), QStringLiteral("colour e0.jpg 1")}));
}

TEST_F(ExposureCard, SyntheticClickOnAnEmptyCardSendsNull)
{
    HDRExposureGroupBox card;
    QSignalSpy synthetic(&card, &HDRExposureGroupBox::syntheticExposure);
    QSignalSpy colour(&card, &HDRExposureGroupBox::displayExposureColour);
    // The handler sends its signal even without an exposure, so receivers must be ready for a null
    // pointer. A thumbnail click on the empty card, below, is dropped instead.
    card.syntheticClicked();
    ASSERT_EQ(synthetic.count(), 1);
    EXPECT_EQ(synthetic.first().at(0).value<CExposure *>(), nullptr);
    card.setEnabled(true); // so that the click reaches the label
    QTest::mouseClick(card.colourLabel(), Qt::LeftButton);
    EXPECT_EQ(colour.count(), 0);
}

} // namespace exposurecardtest
} // namespace
