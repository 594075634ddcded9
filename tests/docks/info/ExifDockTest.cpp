// The EXIF dock: groups by metadata block, their sizes, escaped values, the
// map address and an exposure that goes away while the dock still shows it.
#include "gui/HDRCollapsible.h"
#include "tests/docks/info/InfoDocksTestSupport.h"
#include "docks/info/HDRExifDockwidget.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
namespace exifdocktest {

// A table as the exposure formats it, with `rows` rows.
QString tableOf(int rows, const QString &firstValue = QStringLiteral("1"))
{
    // Rows count from 0, so 12 rows end with Tag11. `firstValue` goes into the markup as it is: a
    // caller who wants literal angle brackets must pass them escaped.
    QString html = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    for (int i = 0; i < rows; ++i)
        html += QStringLiteral("<TR><TD width=\"125\">Tag%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                    .arg(i)
                    .arg(i == 0 ? firstValue : QString::number(i));
    return html + QStringLiteral("</table>");
}

// Main (12 rows), advanced (3 rows) and GPS (2 rows) blocks, plus comments.
CExposure *jpegLikeExposure()
{
    CExposure *e = InfoDocksTest::makeExposure(QStringLiteral("urlaub.jpg"));
    // The keys tie a heading to its table and are also the numbers of the dock's groups: key 1
    // appears in group(1). Key 0, the comments, has no place among the groups 1 to 8 that the
    // tests look at.
    e->m_ExifHeadings = {{0, QStringLiteral("Comments")},
                         {1, QStringLiteral("Exif - main info")},
                         {2, QStringLiteral("Exif - advanced info")},
                         {3, QStringLiteral("Exif GPS")}};
    e->m_ExifTables = {{0, tableOf(1)}, {1, tableOf(12)}, {2, tableOf(3)}, {3, tableOf(2)}};
    e->m_bExifRead = true;
    return e;
}

class ExifDock : public testing::Test
{
protected:
    void SetUp() override { InfoDocksTest::resetEngine(); }
    // The opener is static and the tests' lambdas capture their locals by reference, so it must be
    // cleared before the next test, or a later click could call into a dead stack frame.
    void TearDown() override { HDRExifDockwidget::SetUrlOpener({}); }
};

TEST_F(ExifDock, GroupsFollowTheMetadataBlocks)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    // Before any exposure is set, groups 1 and 2 are open and the rest closed. Setting one with
    // these blocks keeps that state, which is why group 3 is visible but still closed below.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(dock.group(k)->IsOpened(), k <= 2) << k;
    std::unique_ptr<CExposure> e(jpegLikeExposure());
    dock.setExposure(e.get());

    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen: urlaub.jpg"));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(!dock.group(k)->isHidden(), k <= 3) << k;
    EXPECT_EQ(dock.group(1)->GetTitleLabel()->text(), QStringLiteral("Exif - main info"));
    EXPECT_EQ(dock.group(3)->GetTitleLabel()->text(), QStringLiteral("Exif GPS"));
    EXPECT_FALSE(dock.group(3)->IsOpened());
    EXPECT_TRUE(dock.table(1)->toPlainText().contains(QLatin1String("Tag11")));

    // Open: 17 x rows + 67; closed: 50; every visible group 580 wide.
    EXPECT_EQ(dock.group(1)->height(), 17 * 12 + 67);
    EXPECT_EQ(dock.group(1)->height(), 271);
    EXPECT_EQ(dock.group(2)->height(), 17 * 3 + 67);
    EXPECT_EQ(dock.group(3)->height(), 50);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(dock.group(k)->width(), 580) << k;
    // Groups 1 to 3 take 271, 17 x 3 + 67 = 118 and 50; the last 50 is room beyond them, as no
    // fourth group is visible.
    EXPECT_EQ(dock.contentWidget()->height(), 271 + 118 + 50 + 50);
    EXPECT_EQ(dock.contentWidget()->width(), 600);
    EXPECT_EQ(dock.maximumWidth(), 620);

    // Opening a group by its header relays out.
    QTest::mouseClick(dock.group(3)->GetHeader(), Qt::LeftButton);
    EXPECT_TRUE(dock.group(3)->IsOpened());
    // Two rows give 101 instead of the closed 50, without a call to resizeContent() here: the
    // click alone must trigger the layout.
    EXPECT_EQ(dock.group(3)->height(), 17 * 2 + 67);
}

TEST_F(ExifDock, GroupSevenAndEmptyMetadata)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    std::unique_ptr<CExposure> e(InfoDocksTest::makeExposure(QStringLiteral("scan.tif")));
    e->m_ExifHeadings = {{7, QStringLiteral("never")}, {8, QStringLiteral("GEOTIFF")}};
    e->m_ExifTables = {{7, tableOf(1)}, {8, tableOf(1)}};
    e->m_bExifRead = true; // as read from its file
    dock.setExposure(e.get());
    EXPECT_FALSE(dock.group(8)->isHidden());
    // The same exposure is set again with its maps emptied, so setExposure() has to look at the
    // maps anew even when the pointer has not changed.
    e->m_ExifHeadings.clear();
    e->m_ExifTables.clear();
    dock.setExposure(e.get());
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(dock.group(k)->isHidden()) << "no blocks, no groups: " << k;
}

TEST_F(ExifDock, ValuesAndTitlesFromTheFileStayText)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    std::unique_ptr<CExposure> e(jpegLikeExposure());
    // The exposure escapes values; the maker-note title is the file's "Make".
    e->m_ExifTables[1] = tableOf(2, QStringLiteral("&lt;b&gt;Evil&lt;/b&gt; &amp; &lt;img src=x&gt;"));
    e->m_ExifHeadings[4] = QStringLiteral("<b>Evil</b> Makernote");
    e->m_ExifTables[4] = tableOf(1);
    dock.setExposure(e.get());

    // The browser decodes the entities once, so the plain text shows the angle brackets again. A
    // real image element would be missing from the plain text and would appear as a tag in
    // toHtml().
    EXPECT_TRUE(dock.table(1)->toPlainText().contains(QStringLiteral("<b>Evil</b> & <img src=x>")));
    EXPECT_FALSE(dock.table(1)->toHtml().contains(QLatin1String("<img"))) << "shown as text, not as markup";
    QLabel *title = dock.group(4)->GetTitleLabel();
    // Unlike the table values, the heading arrives unescaped. With QLabel's default AutoText the
    // <b> would be taken for rich text, so the format has to be set explicitly.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), QStringLiteral("<b>Evil</b> Makernote"));
}

TEST_F(ExifDock, DestroyedExposureLeavesNothingBehind)
{
    QMainWindow window;
    auto *dock = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    {
        // The series lives only in this inner block while the dock, owned by the window, outlives
        // it. Everything checked afterwards must come from what the dock keeps itself, not from
        // the exposure's maps.
        auto series = InfoDocksTest::makeSeries(1);
        CExposure *master = series->Master();
        master->m_ExifHeadings = {{1, QStringLiteral("Exif - main info")}, {3, QStringLiteral("Exif GPS")}};
        master->m_ExifTables = {{1, tableOf(12)}, {3, tableOf(2)}};
        master->m_bExifRead = true; // as read from its file
        dock->setExposure(master);
    } // the series and its exposure are gone

    // Refresh, relayout, toggle groups, paint and press the GPS button.
    dock->resizeContent();
    dock->resetGroups();
    dock->group(3)->SetOpened(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dock->repaint();
    const QImage shot = dock->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(dock->group(1)->height(), 271);
    EXPECT_EQ(dock->group(3)->height(), 17 * 2 + 67);
    EXPECT_TRUE(dock->table(1)->toPlainText().contains(QLatin1String("Tag11")));
    int opened = 0;
    // Counts the calls and reports success each time; the count must stay 0.
    HDRExifDockwidget::SetUrlOpener([&](const QUrl &) { return ++opened > 0; });
    dock->gpsButtonClicked();
    EXPECT_EQ(opened, 0) << "no series, no position";
}

TEST_F(ExifDock, ResetGroupsDoesNotRelayout)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    std::unique_ptr<CExposure> e(jpegLikeExposure());
    dock.setExposure(e.get());
    dock.group(1)->SetOpened(false);
    dock.group(3)->SetOpened(true);
    ASSERT_EQ(dock.group(1)->height(), 50);
    // The spy is created after the two SetOpened() calls, so it counts only what resetGroups()
    // emits.
    QSignalSpy collapsed(dock.group(1), &HDRCollapsible::collapse);
    dock.resetGroups();
    EXPECT_EQ(collapsed.count(), 0);
    EXPECT_TRUE(dock.group(1)->IsOpened());
    EXPECT_FALSE(dock.group(3)->IsOpened());
    // The open state and the height are separate: group 1 is open again but keeps its closed
    // height of 50 until resizeContent() computes 17 x 12 + 67 = 271.
    EXPECT_EQ(dock.group(1)->height(), 50) << "no relayout until the next show or collapse";
    dock.resizeContent();
    EXPECT_EQ(dock.group(1)->height(), 271);
}

TEST_F(ExifDock, ShowHidesTheGpsButtonAndSetsTheWidth)
{
    QMainWindow window;
    auto *dock = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    std::unique_ptr<CExposure> e(jpegLikeExposure());
    dock->setExposure(e.get());
    // Shown explicitly first, so that the isHidden() check proves that showing the dock hides the
    // button, not merely that it started out hidden.
    dock->gpsButton()->show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(dock->gpsButton()->isHidden());
    // Equal minimum and maximum fix the width at 282 once the dock is shown; the dock in the first
    // test, never shown, still has a maximum of 620.
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->gpsButton()->text(), QStringLiteral("GPS auf Google Maps öffnen"));

    QSignalSpy closed(dock, &HDRExifDockwidget::closeClicked);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ExifDock, MapAddressSignsAndDegrees)
{
    std::unique_ptr<CExposure> e(InfoDocksTest::makeExposure(QStringLiteral("gps.jpg")));
    e->m_strLatitude = QStringLiteral("48:8:21.34");
    e->m_strLongitude = QStringLiteral("11:34:0.00");
    const QString lat = HDRExifDockwidget::FormatLatitude(e.get());
    const QString lon = HDRExifDockwidget::FormatLongitude(e.get());
    // 48 + 8/60 + 21.34/3600 is about 48.139261. The expected text equals 48 + 36507/262144, a
    // step of single-precision floats at this size, so doing the sum in double would change the
    // last digits.
    EXPECT_EQ(lat, QStringLiteral("48.13926315"));
    const struct {
        const char *latRef, *lonRef, *latSign, *lonSign;
    } cases[] = {{"S", "E", "-", ""}, {"N", "W", "", "-"}, {"N", "E", "", ""}, {"S", "W", "-", "-"}};
    // `lat` and `lon` were formatted before any reference was set and carry no sign. MapAddress()
    // adds the minus, for S and W only, so S with E gives "-48.13926315" and a plain longitude.
    for (const auto &c : cases) {
        e->m_strLatitudeRef = QString::fromLatin1(c.latRef);
        e->m_strLongitudeRef = QString::fromLatin1(c.lonRef);
        EXPECT_EQ(HDRExifDockwidget::MapAddress(QStringLiteral("https://maps.test"), e.get()),
                  QStringLiteral("https://maps.test/#map=17/") + QLatin1String(c.latSign) + lat + QLatin1Char('/')
                      + QLatin1String(c.lonSign) + lon);
    }
    // A missing latitude must give an empty text, not a zero that would pass for a position on the
    // equator.
    e->m_strLatitude.clear();
    EXPECT_TRUE(HDRExifDockwidget::FormatLatitude(e.get()).isEmpty());
}

TEST_F(ExifDock, GpsButtonOpensOnlyWebAddresses)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    // The dock never gets setExposure() here: the button takes its position from the current
    // series' master, not from the exposure on display.
    auto series = InfoDocksTest::makeSeries(2);
    CExposure *master = series->Master();
    master->m_strLatitudeRef = QStringLiteral("S");
    master->m_strLongitudeRef = QStringLiteral("E");
    master->m_strLatitude = QStringLiteral("33:52:4.00");
    master->m_strLongitude = QStringLiteral("151:12:26.00");
    QList<QUrl> opened;
    HDRExifDockwidget::SetUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const QString savedBase = HDRExifDockwidget::MapBaseAddress();
    HDRExifDockwidget::SetMapBaseAddress(QStringLiteral("https://maps.test"));
    QTest::mouseClick(dock.gpsButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), HDRExifDockwidget::MapAddress(QStringLiteral("https://maps.test"), master));
    // 33:52:4 is about 33.87 degrees, and the S reference puts the minus before it.
    EXPECT_TRUE(opened.first().toString().contains(QLatin1String("/#map=17/-33.")));

    for (const char *base : {"file:///etc", "javascript:alert(1)", "", "https://"}) {
        HDRExifDockwidget::SetMapBaseAddress(QString::fromLatin1(base));
        dock.gpsButtonClicked();
    }
    // The base address is static like the opener, but TearDown() does not restore it, so the test
    // puts the saved one back itself.
    HDRExifDockwidget::SetMapBaseAddress(savedBase);
    EXPECT_EQ(opened.size(), 1) << "only http and https addresses with a host are opened";
}

} // namespace exifdocktest
} // namespace
