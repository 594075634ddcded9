// Fixed-width buttons and group boxes grow to their caption: a button by what
// its caption lacks of the room its style draws it in, also when a style
// sheet that narrows the room comes only before it is shown; a caption that
// fits leaves the width alone.
#include "GUIFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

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

} // namespace
