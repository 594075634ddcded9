// The information dock: sizing by dock area, centred content, links and HTML.
#include "docks/info/HDRInfoDockWidget.h"
#include "tests/docks/info/InfoDocksTestSupport.h"
#include "tests/docks/info/UrlCatcher.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {
namespace infodocktest {

// Qt's size for "no upper limit". A maximum equal to kMax means the dock is free to grow in that
// direction.
constexpr int kMax = QWIDGETSIZE_MAX;

// Each test starts from fresh engine settings, so a value changed by one test cannot reach the
// next.
class InfoDock : public testing::Test
{
protected:
    void SetUp() override { InfoDocksTest::resetEngine(); }
};

TEST_F(InfoDock, AutoSizeFollowsTheDockArea)
{
    QMainWindow window;
    window.resize(1000, 800);
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // In the bottom area the width is free from 1 upwards, while equal minimum and maximum pin the
    // height to 188.
    dock->setAutoSize(true);
    EXPECT_EQ(dock->minimumWidth(), 1);
    EXPECT_EQ(dock->maximumWidth(), kMax);
    EXPECT_EQ(dock->minimumHeight(), 188);
    EXPECT_EQ(dock->maximumHeight(), 188);

    // Adding the same dock again moves it. The limits are requested anew after the move, and now
    // the roles swap: the width is pinned to 282 and the height only has a floor of 200.
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setAutoSize(true);
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    EXPECT_EQ(dock->maximumHeight(), kMax);

    // Floating keeps the 282 of the side areas as a minimum only, so the user can widen the
    // window.
    dock->setFloating(true);
    dock->setAutoSize(true);
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), kMax);
    EXPECT_GE(dock->height(), 200);

    // Off lifts every limit, the fixed width of the dock base included.
    dock->setAutoSize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(kMax, kMax));
}

TEST_F(InfoDock, AutoSizeAppliesAtShowAndBaseWidthStaysWithoutIt)
{
    QMainWindow window;
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::TopDockWidgetArea, dock);
    EXPECT_EQ(dock->minimumWidth(), dock->maximumWidth()) << "the dock base's fixed width until auto size";
    // The order matters here: the dock must be hidden when auto size is requested, so that the
    // request has to be remembered and carried out by the later show().
    dock->hide();
    dock->setAutoSize(true); // hidden: nothing yet
    EXPECT_NE(dock->maximumHeight(), 188);
    window.show();
    dock->show();
    // No second setAutoSize() call is made, so these limits can only come from showing the dock.
    EXPECT_EQ(dock->maximumHeight(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);
}

TEST_F(InfoDock, CentredContentNeverShowsScrollBars)
{
    QMainWindow window;
    auto *dock = new HDRInfoDockWidget(QString(), &window);
    dock->setCenteredContent(true);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QString text;
    // 400 paragraphs cannot fit into a dock 200 high. Without real overflow the bars would be
    // hidden anyway and the checks below would prove nothing.
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("<p>Zeile %1 mit einem recht langen Text, der nicht in eine Zeile passt</p>").arg(i);
    dock->setInfoText(text);
    window.resize(700, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dock->resize(300, 200);
    // Resizing and new text are laid out through posted events, so these must run before any
    // geometry is read.
    QCoreApplication::processEvents();

    QTextBrowser *browser = dock->textBrowser();
    EXPECT_GT(browser->verticalScrollBar()->maximum(), 0) << "the text is longer than the dock";
    EXPECT_FALSE(browser->verticalScrollBar()->isVisible());
    EXPECT_FALSE(browser->horizontalScrollBar()->isVisible());
    // The browser is expected to be two pixels taller than the widget that holds it.
    EXPECT_EQ(browser->height(), dock->contentWidget()->height() + 2);
    // A new text relays out the browser; the bars stay hidden.
    dock->setInfoText(text + text);
    QCoreApplication::processEvents();
    EXPECT_FALSE(browser->verticalScrollBar()->isVisible());
    // A bar that is hidden but still has its space reserved would leave the viewport narrower than
    // the contents rectangle.
    EXPECT_EQ(browser->viewport()->width(), browser->contentsRect().width()) << "no room kept for a bar";
    EXPECT_EQ(browser->viewport()->height(), browser->contentsRect().height());
    EXPECT_EQ(dock->contentWidget()->width(), dock->width() - 10);
}

TEST_F(InfoDock, HtmlLinksAndClose)
{
    QMainWindow window;
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_TRUE(dock->isAreaAllowed(Qt::TopDockWidgetArea));
    EXPECT_TRUE(dock->isAreaAllowed(Qt::BottomDockWidgetArea));
    EXPECT_EQ(dock->textBrowser()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(dock->textBrowser()->isReadOnly());

    const QString given = QStringLiteral("<b>Hallo</b> <a href=\"https://example.org/hilfe\">Hilfe</a>");
    dock->setInfoText(given);
    const QString html = dock->getInfoHtml();
    EXPECT_NE(html, given) << "the browser's HTML form, not the text given";
    EXPECT_TRUE(html.contains(QLatin1String("Hallo")));
    EXPECT_EQ(dock->textBrowser()->toPlainText(), QStringLiteral("Hallo Hilfe"));

    // A link goes to the desktop's browser; the dock keeps its text.
    UrlCatcher catcher(QStringLiteral("https"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *browser = dock->textBrowser();
    // Tab steps to the next link inside a text browser and Return activates it, so the test needs
    // no pixel position of the link.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab); // selects the link
    QTest::keyClick(browser, Qt::Key_Return);
    // This must stop the test on failure, because first() may not be called on an empty list.
    ASSERT_EQ(catcher.m_Urls.size(), 1);
    EXPECT_EQ(catcher.m_Urls.first(), QUrl(QStringLiteral("https://example.org/hilfe")));
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("Hallo Hilfe")) << "the dock did not navigate";

    bool visibleWhenSignalled = false;
    // The lambda runs directly inside the emit, so it sees the dock's state at that moment:
    // closeClicked has to come before the dock is hidden.
    QObject::connect(dock, &HDRInfoDockWidget::closeClicked, [&] { visibleWhenSignalled = dock->isVisible(); });
    QSignalSpy closed(dock, &HDRInfoDockWidget::closeClicked);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(visibleWhenSignalled);
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(InfoDock, GlobalPointerIsClearedWithItsDock)
{
    // Without a parent the dock belongs to the test, which deletes it. The pointer is set by hand,
    // so only the clearing is checked here.
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"));
    g_pInfoDock = dock;
    delete dock;
    EXPECT_EQ(g_pInfoDock, nullptr);
}

} // namespace infodocktest
} // namespace
