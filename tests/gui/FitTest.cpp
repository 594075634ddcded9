// Fixed-width buttons and group boxes grow to their caption: a button by what
// its caption lacks of the room its style draws it in, also when a style
// sheet that narrows the room comes only before it is shown; a caption that
// fits leaves the width alone. A list box that keeps its width opens a list
// that shows each entry whole.
#include "gui/GUIFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

int captionRoom(QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int captionWidth(QPushButton &button) { return button.fontMetrics().horizontalAdvance(button.text()); }

TEST(Fit, AFixedWidthButtonGrowsByWhatItsCaptionLacks)
{
    const struct {
        const char *caption, *sheet;
        int width;
        bool grows;
    } cases[] = {
        {"OK", "", 76, false},
        {"Einstellungen übernehmen", "", 76, true},
        // The padding arrives after the widening, before the button is shown.
        {"Schließen", "QPushButton { padding-left: 14px; padding-right: 14px; }", 64, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *button = new QPushButton(QString::fromUtf8(c.caption), &window);
        button->setFixedSize(c.width, 34);
        layout->addWidget(button);
        GUI::WidenToText(button);
        button->setStyleSheet(QString::fromLatin1(c.sheet));
        window.show();
        QApplication::processEvents();
        if (c.grows) {
            EXPECT_GT(button->width(), c.width);
            // Exactly the caption's room, not the style's larger size hint.
            EXPECT_EQ(captionRoom(*button), captionWidth(*button));
        } else {
            EXPECT_EQ(button->width(), c.width);
        }
        EXPECT_LE(captionWidth(*button), captionRoom(*button));
        EXPECT_EQ(button->height(), 34);
    }
}

TEST(Fit, AGroupBoxGrowsToItsTitle)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *box = new QGroupBox(QStringLiteral("Tue Dec 29 2026 - 13:11:02"), &window);
    // The program's group box style: a bold title set in from the left.
    box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid gray; margin-top: 12px; font: bold 13px; } "
                                      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
    auto *inner = new QHBoxLayout(box);
    auto *content = new QWidget(box);
    content->setFixedSize(20, 20);
    inner->addWidget(content);
    layout->addWidget(box, 0, Qt::AlignLeft);
    GUI::WidenToText(box);
    window.show();
    QApplication::processEvents();
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    EXPECT_GT(title.width(), 40);
    EXPECT_LE(title.right() + 1, box->width());
}

int entryRoom(QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

TEST(Fit, AFixedWidthListOpensWideEnoughForEachEntry)
{
    const struct {
        const char *name;
        QStringList entries;
        int visible; // entries shown without scrolling
    } cases[] = {
        {"short entries", {QStringLiteral("Linear"), QStringLiteral("Kontrast")}, 10},
        {"long entries", {QStringLiteral("Linear"), QStringLiteral("Lichter und Schatten schützen")}, 10},
        {"long entries and a scroll bar",
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Lichter und Schatten schützen")},
         2},
    };
    // Some styles open a list as wide as its box, others as wide as its
    // entries: the list shows them whole in either.
    for (const char *styleName : {"Windows", "Fusion"})
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(styleName) + " " + c.name);
        std::unique_ptr<QStyle> style(QStyleFactory::create(QLatin1String(styleName)));
        ASSERT_NE(style, nullptr);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *combo = new QComboBox(&window);
        combo->setStyle(style.get());
        combo->addItems(c.entries);
        combo->setMaxVisibleItems(c.visible);
        combo->setFixedWidth(90);
        layout->addWidget(combo, 0, Qt::AlignLeft);
        GUI::WidenPopupToText(combo);
        window.show();
        QApplication::processEvents();
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView *view = combo->view();
        ASSERT_TRUE(view->isVisible());
        // The list leaves each entry what a box as wide as the list would.
        const int room = view->viewport()->width() - (combo->width() - entryRoom(*combo));
        for (const QString &entry : c.entries)
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(entry), room) << entry.toStdString();
        EXPECT_EQ(combo->width(), 90);
        combo->hidePopup();
    }
}

// A box widened while its page is hidden makes no list until it is shown
// (the parameter pages of every operator are built at start, most never
// shown); shown, its list is as wide as its longest entry needs.
TEST(Fit, AHiddenListIsWidenedWhenShown)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *combo = new QComboBox(&window);
    const QString longest = QStringLiteral("Lichter und Schatten schützen");
    combo->addItems({QStringLiteral("Linear"), longest});
    combo->setFixedWidth(90);
    layout->addWidget(combo, 0, Qt::AlignLeft);
    GUI::WidenPopupToText(combo);
    EXPECT_EQ(combo->findChild<QAbstractItemView *>(), nullptr) << "no list made while hidden";
    window.show();
    QApplication::processEvents();
    QAbstractItemView *view = combo->findChild<QAbstractItemView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_GE(view->minimumWidth(), combo->fontMetrics().horizontalAdvance(longest));
    EXPECT_EQ(combo->width(), 90);
}

} // namespace
