// A stack's hidden pages get the window's style sheet only when they are
// first raised or explicitly polished, and then look and measure as if they
// had been styled with the window; a page that was current at the first show,
// or one built later, is styled as usual.
#include "gui/GUIPagePolish.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A window whose style sheet changes fonts and margins, with a stack of
// pages like the parameter pages: a titled box of fixed size with a label
// and a spin box.
struct SStyledStack {
    QWidget window;
    QStackedWidget *stack = nullptr;

    explicit SStyledStack(bool defer)
    {
        window.setStyleSheet(QStringLiteral("QLabel { font-size: 19px; padding: 5px 9px; }"
                                            "QSpinBox { padding: 4px; min-width: 90px; }"
                                            "QGroupBox { margin-top: 14px; }"));
        auto *layout = new QVBoxLayout(&window);
        stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        if (defer)
            GUI::DeferPolishOfHiddenPages(stack);
        for (int i = 0; i < 3; ++i)
            addPage(i);
        window.resize(420, 320);
    }

    QWidget *addPage(int i)
    {
        auto *box = new QGroupBox(QStringLiteral("Seite %1").arg(i));
        stack->addWidget(box);
        auto *column = new QVBoxLayout(box);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->addWidget(new QLabel(QStringLiteral("Stärke der Wirkung %1").arg(i), box));
        auto *spin = new QSpinBox(box);
        spin->setFocusPolicy(Qt::NoFocus); // no blinking cursor in the pictures
        column->addWidget(spin);
        return box;
    }

    QList<QWidget *> widgetsOf(int i) const
    {
        QWidget *page = stack->widget(i);
        QList<QWidget *> all{page};
        all << page->findChildren<QWidget *>();
        return all;
    }

    bool styled(int i) const
    {
        for (QWidget *w : widgetsOf(i))
            if (!w->testAttribute(Qt::WA_WState_Polished))
                return false;
        return true;
    }

    // What the shown page looks like: its picture and its widgets' places.
    std::pair<QImage, QList<QRect>> look(int i)
    {
        stack->setCurrentIndex(i);
        QApplication::processEvents();
        QList<QRect> places;
        for (QWidget *w : widgetsOf(i))
            places << w->geometry();
        return {stack->widget(i)->grab().toImage(), places};
    }
};

TEST(PagePolish, AHiddenPageIsStyledWhenRaisedAndLooksAsIfStyledWithTheWindow)
{
    SStyledStack deferred(true), usual(false);
    deferred.window.show();
    usual.window.show();
    QApplication::processEvents();
    ASSERT_TRUE(usual.styled(1) && usual.styled(2));
    EXPECT_TRUE(deferred.styled(0)) << "the page shown at start is styled with the window";
    EXPECT_FALSE(deferred.styled(1)) << "a hidden page is styled only when raised";
    EXPECT_FALSE(deferred.styled(2));
    EXPECT_EQ(deferred.stack->sizeHint(), usual.stack->sizeHint());

    // Polished ahead of its showing, as a caller may.
    GUI::PolishPage(deferred.stack->widget(1));
    EXPECT_TRUE(deferred.styled(1));
    EXPECT_TRUE(deferred.stack->widget(1)->isHidden());
    // Raised by the stack itself.
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const auto a = deferred.look(i), b = usual.look(i);
        EXPECT_TRUE(deferred.styled(i));
        EXPECT_EQ(a.second, b.second);
        EXPECT_TRUE(a.first == b.first) << "the page looks as if styled at start";
    }
}

TEST(PagePolish, APageBuiltAfterTheFirstShowIsStyledInItsOwnShow)
{
    SStyledStack deferred(true), usual(false);
    deferred.window.show();
    usual.window.show();
    QApplication::processEvents();
    deferred.addPage(3);
    usual.addPage(3);
    const auto a = deferred.look(3), b = usual.look(3);
    EXPECT_TRUE(deferred.styled(3));
    EXPECT_EQ(a.second, b.second);
    EXPECT_TRUE(a.first == b.first);
    // Polishing an already styled page changes nothing.
    GUI::PolishPage(deferred.stack->widget(3));
    EXPECT_EQ(deferred.look(3).second, b.second);
}

} // namespace
