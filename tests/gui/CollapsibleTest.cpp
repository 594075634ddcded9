// HDRCollapsible: opening and closing by header clicks, registered widgets
// and layouts, the arrow icons and the disabled-collapsing mode.
#include "gui/HDRCollapsible.h"
#include "gui/GUIStyle.h"
#include "tests/gui/ScreenSizeForTest.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace CollapsibleTestNs {

// A tiny icon theme whose four arrow icons are plain squares of distinct
// colours, so that a test can tell from the label's pixmap which one is shown.
const std::pair<const char *, QRgb> kArrows[] = {
    {"CollapsableArrowUp", qRgb(255, 0, 0)},
    {"CollapsableArrowDown", qRgb(0, 255, 0)},
    {"CollapsableArrowUp_Changed", qRgb(0, 0, 255)},
    {"CollapsableArrowDown_Changed", qRgb(255, 255, 0)},
};

// Writes the theme into a temporary directory and makes it the application's icon theme for as
// long as the object lives. It has to be created before the widget that loads the arrow icons.
class ArrowTheme
{
public:
    ArrowTheme()
        : m_oldPaths(QIcon::themeSearchPaths()), m_oldName(QIcon::themeName())
    {
        // The directory name has to match the theme name set below, because Qt looks for the theme
        // as a subdirectory of each search path.
        const QString root = QDir(m_dir.path()).filePath(QStringLiteral("arrows"));
        QDir().mkpath(root + QStringLiteral("/16x16"));
        QFile index(root + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=arrows\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        // Closing writes out the buffered text, so index.theme is complete before Qt reads it.
        index.close();
        for (const auto &[name, rgb] : kArrows) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(rgb);
            image.save(root + QStringLiteral("/16x16/") + QLatin1String(name) + QStringLiteral(".png"));
        }
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("arrows"));
    }
    ~ArrowTheme()
    {
        // The old settings return before m_dir is destroyed, as members go after the destructor
        // body. The icon theme therefore does not point at a deleted directory.
        QIcon::setThemeSearchPaths(m_oldPaths);
        QIcon::setThemeName(m_oldName);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_oldPaths;
    QString m_oldName;
};

// Samples a pixel away from the edge of the icon. The 0 for a missing pixmap cannot be taken for
// an arrow, because qRgb() sets the alpha to 255 in every colour of the table.
QRgb arrowColour(const HDRCollapsible &section)
{
    const QPixmap pixmap = section.GetArrowLabel()->pixmap();
    return pixmap.isNull() ? 0 : pixmap.toImage().pixel(8, 8);
}

// Gives the two text colours different values, so that a resolved style sheet shows which of the
// placeholders the title used.
QString titleResolver(const QString &templ)
{
    QString s = templ;
    s.replace(QLatin1String("STYLE_FONTSIZEHEADLINE"), QLatin1String("13px"));
    s.replace(QLatin1String("STYLE_TEXTCOLOR-4"), QLatin1String("444444"));
    s.replace(QLatin1String("STYLE_TEXTCOLOR-1"), QLatin1String("111111"));
    return s;
}

// The order of the members matters: the screen width and the icon theme are in place before the
// section is constructed, and they outlast it because members are destroyed in reverse order.
struct CollapsibleFixture : ::testing::Test
{
    ScreenSizeForTest screen{1920};
    ArrowTheme theme;
    HDRCollapsible section;
    QLabel *content = new QLabel(QStringLiteral("content"));
    QHBoxLayout *row = new QHBoxLayout();

    void SetUp() override
    {
        section.SetTitle(QStringLiteral("Details"));
        section.AddWidget(content);
        // Four different values, so that a lost or swapped side shows up when the margins are
        // restored.
        row->setContentsMargins(3, 4, 5, 6);
        row->addWidget(new QLabel(QStringLiteral("row")));
        section.AddLayout(row);
        section.resize(300, 200);
        section.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    }
    void clickHeader() { QTest::mouseClick(section.GetHeader(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8)); }
};

TEST_F(CollapsibleFixture, HeaderClicksCloseAndOpen)
{
    QSignalSpy spy(&section, &HDRCollapsible::collapse);
    EXPECT_EQ(arrowColour(section), qRgb(255, 0, 0));
    EXPECT_EQ(section.GetTitleLabel()->text(), QStringLiteral("Details"));

    clickHeader();
    EXPECT_FALSE(section.IsOpened());
    EXPECT_TRUE(content->isHidden());
    // Closing sets the margins of the registered layout to zero, as they would otherwise still
    // take up space with the content hidden. The section's own bottom margin shrinks from 11 to 2
    // as well.
    EXPECT_EQ(row->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(arrowColour(section), qRgb(0, 255, 0));
    EXPECT_EQ(spy.count(), 1);

    // At this point the row's margins are already zero. If the second close stored them as the
    // ones to restore, the next opening would give 0, 0, 0, 0 instead of 3, 4, 5, 6.
    section.SetOpened(false); // closing twice keeps the registration margins
    EXPECT_EQ(spy.count(), 2) << "emitted also without a change";
    clickHeader();
    EXPECT_TRUE(section.IsOpened());
    EXPECT_FALSE(content->isHidden());
    EXPECT_EQ(row->contentsMargins(), QMargins(3, 4, 5, 6));
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(CollapsibleFixture, ArrowShowsTheModifiedMark)
{
    struct Case { bool opened; bool modified; QRgb colour; };
    // Walks through all four combinations of the two flags. The section stays the same throughout,
    // so each row also tests the change from the row before, and the last one returns to the
    // opened, unmarked arrow.
    const Case cases[] = {{true, true, qRgb(0, 0, 255)}, {false, true, qRgb(255, 255, 0)},
                          {false, false, qRgb(0, 255, 0)}, {true, false, qRgb(255, 0, 0)}};
    for (const Case &c : cases) {
        section.SetOpened(c.opened);
        section.SetModifiedMark(c.modified);
        EXPECT_EQ(arrowColour(section), c.colour) << c.opened << c.modified;
    }
    section.SetModifiedMark(true);
    // A newly loaded pixmap would have another cache key, so an equal key shows that the repeated
    // call left the label alone.
    const qint64 key = section.GetArrowLabel()->pixmap().cacheKey();
    section.SetModifiedMark(true);
    EXPECT_EQ(section.GetArrowLabel()->pixmap().cacheKey(), key) << "same mark, no reload";
    EXPECT_EQ(section.GetArrowIconName(), QStringLiteral("CollapsableArrowUp_Changed"));
}

TEST_F(CollapsibleFixture, DisabledCollapsingOpensAndIgnoresClicks)
{
    GUI::SetStyleResolver(&titleResolver);
    // Closed before collapsing is disabled, so that there is a closed state to come back to later.
    // The spy is created after this call and does not count it.
    section.SetOpened(false);
    QSignalSpy spy(&section, &HDRCollapsible::collapse);

    // Disabling opens the closed section, which accounts for the one collapse signal, and hides
    // the arrow. The title's hover colour changes from STYLE_TEXTCOLOR-4 to STYLE_TEXTCOLOR-1.
    section.SetCollapsingEnabled(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_FALSE(content->isHidden());
    EXPECT_TRUE(section.GetArrowLabel()->isHidden());
    EXPECT_EQ(section.GetTitleLabel()->styleSheet(),
              QStringLiteral("QLabel { font-size: 13px; font-weight: bold; } QLabel:hover { color: #111111; }"));
    EXPECT_EQ(spy.count(), 1);

    // Neither a click nor a direct SetOpened() may close the section in this mode, and neither
    // emits the signal, so the count stays at 1.
    clickHeader();
    section.SetOpened(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(spy.count(), 1);

    section.SetCollapsingEnabled(true);
    EXPECT_FALSE(section.IsOpened()) << "the saved state comes back";
    EXPECT_TRUE(content->isHidden());
    EXPECT_FALSE(section.GetArrowLabel()->isHidden());
    EXPECT_EQ(section.GetTitleLabel()->styleSheet(),
              QStringLiteral("QLabel { font-size: 13px; font-weight: bold; } QLabel:hover { color: #444444; }"));
    GUI::SetStyleResolver(nullptr);
}

TEST_F(CollapsibleFixture, SpacersAndHideableOnlyWidgets)
{
    QWidget *gap = section.AddSpacer(10, true, true);
    auto *outside = new QLabel(QStringLiteral("elsewhere"), &section);
    // Registers the label for hiding without placing it in the section's layout, hence the index
    // of -1. It is still hidden and shown along with the rest.
    section.AddHideableWidget(outside);
    auto *fixed = new QLabel(QStringLiteral("always"));
    // The last argument exempts this widget from hiding, so it stays visible when the section
    // closes.
    section.AddWidget(fixed, true, false);
    // Lets the pending layout work run, so that the height of the spacer can be measured.
    QApplication::processEvents();
    EXPECT_EQ(gap->height(), 10);
    EXPECT_EQ(gap->styleSheet(), QStringLiteral("background: transparent;"));
    EXPECT_EQ(section.layout()->indexOf(outside), -1);

    section.SetOpened(false);
    EXPECT_TRUE(gap->isHidden());
    EXPECT_TRUE(outside->isHidden());
    EXPECT_FALSE(fixed->isHidden());
    section.SetOpened(true);
    EXPECT_FALSE(gap->isHidden());
    EXPECT_FALSE(outside->isHidden());
}

TEST_F(CollapsibleFixture, ToolTipMovesToTheHeader)
{
    section.setToolTip(QStringLiteral("tip"));
    // The tip is moved, not copied: the section's own text is empty afterwards and the title label
    // carries it.
    section.MoveToolTipToHeader();
    EXPECT_TRUE(section.toolTip().isEmpty());
    EXPECT_EQ(section.GetTitleLabel()->toolTip(), QStringLiteral("tip"));
}

TEST(CollapsibleWidth, TitleWidthFollowsTheScreen)
{
    // Each step up in screen width adds 45 pixels to the title: 245, 290, 335. The arrow keeps its
    // 22 by 22 pixels.
    for (const auto &[width, expected] : {std::pair{1920, 245}, std::pair{2560, 290}, std::pair{3840, 335}}) {
        // Has to come before the section, whose title width depends on the screen size in force.
        ScreenSizeForTest screen(width);
        HDRCollapsible section;
        EXPECT_EQ(section.GetTitleLabel()->width(), expected) << width;
        EXPECT_EQ(section.GetArrowLabel()->size(), QSize(22, 22));
    }
}

} // namespace CollapsibleTestNs
