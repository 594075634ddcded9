// The supported-camera list: the table, the page with and without a maker
// filter, and the page handed to the web browser.
#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "engine/settings/MP_limits.h"
#include "windows/info/InfoPageText.h"
#include "windows/rawdevelopment/HDRRawformatWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
namespace rawformat_test {

// Receives what the desktop would open.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // setUrlHandler calls this slot by its name through the meta-object, so the name must match
    // the "open" given in SetUp and the class needs Q_OBJECT.
    void open(const QUrl &url) { opened << url; }
};

class RawformatWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        // The exported page can only be written if its folder exists, which a fresh machine does
        // not guarantee.
        QDir().mkpath(CApplicationSettings::UserDataFolder());
        // Only file addresses are caught, so a click on the browser button is recorded here
        // instead of starting a real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_Catcher, "open");
    }
    void TearDown() override
    {
        // The handler is removed while m_Catcher still exists, so Qt is not left with a destroyed
        // receiver.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString path = HDRRawformatWindow::exportPath();
        // One test puts a directory at the export path, and QFile::remove does not delete
        // directories. If nothing was exported, remove simply returns false.
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    BrowserCatcher m_Catcher;
};

TEST_F(RawformatWindow, TheTableHoldsTheCamerasInItsOwnOrder)
{
    HDRRawformatWindow w;
    ASSERT_EQ(w.m_listCameras.size(), 1099);
    EXPECT_EQ(w.m_listCameras.first(), QStringLiteral("AgfaPhoto DC-833m"));
    EXPECT_EQ(w.m_listCameras.last(), QStringLiteral("Xiaoyi YIAC3 (YI 4k)"));
    EXPECT_EQ(w.m_listCameras.at(816), QStringLiteral("Panasonic DC-ZS70"));
    EXPECT_EQ(w.m_listCameras.at(821), QStringLiteral("Panasonic DC-ZS70"));
    // The camera listed twice must stay listed twice: removing duplicates would shift the
    // positions and change the total of 1099.
    EXPECT_EQ(w.m_listCameras.count(QStringLiteral("Panasonic DC-ZS70")), 2);
    for (const char *camera : {"Sigma SD1 Merill", "Pentax *ist D", "Sony DSC-RX10II", "Kodak DCS Pro SLR/c"})
        EXPECT_TRUE(w.m_listCameras.contains(QString::fromUtf8(camera))) << camera;
    ASSERT_EQ(w.m_listProducers.size(), 73);
    EXPECT_EQ(w.m_listProducers.first(), QStringLiteral("AgfaPhoto"));
    const qsizetype sony = w.m_listProducers.indexOf(QStringLiteral("Sony"));
    ASSERT_GE(sony, 0);
    // The makers after Sony are not in alphabetical order, so this catches any sorting of the
    // list.
    EXPECT_EQ(w.m_listProducers.mid(sony + 1),
              (QStringList{"STV680", "PtGrey", "JaiPulnix", "SVS", "Yi", "YUNEEC", "Xiaomi", "Xiaoyi"}));
    // The filter: "alle Hersteller", a separator that cannot be chosen, the makers.
    ASSERT_EQ(w.m_pProducerComboBox->count(), 75);
    auto *model = qobject_cast<QStandardItemModel *>(w.m_pProducerComboBox->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(w.m_pProducerComboBox->itemText(72), QStringLiteral("YUNEEC"));
    EXPECT_TRUE(w.html().isEmpty()); // the page is built on the first show
}

TEST_F(RawformatWindow, ThePageGroupsAllMakersWithTheirCounts)
{
    HDRRawformatWindow w;
    w.show();
    const QString page = w.html();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Rawformat Title (1099)</b></font></p></center>")));
    // Each maker heading is underlined once, so the tags count the groups.
    EXPECT_EQ(page.count(QStringLiteral("<u>")), 73);
    for (const char *heading : {"Casio (50)", "Hasselblad (33)", "Canon (145)", "Nikon (96)", "Panasonic (102)",
                                "FujiFilm (82)", "Yi (1)", "YUNEEC (3)"})
        EXPECT_TRUE(page.contains(QStringLiteral("<u>") + QString::fromUtf8(heading) + QStringLiteral("</u>"))) << heading;
    EXPECT_FALSE(page.contains(QStringLiteral("KEY_MODEL_")));
    // The entries drop the maker's name, which already stands in the heading: "Xiaoyi YIAC3 (YI
    // 4k)" becomes "YIAC3 (YI 4k)".
    EXPECT_TRUE(page.contains(QStringLiteral("<p>YIAC3 (YI 4k)</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>1 AW1</p>")));
    EXPECT_EQ(page.count(QStringLiteral("<p>DC-ZS70</p>")), 2);
    EXPECT_TRUE(page.contains(InfoPageText::versionLine(false)));
    EXPECT_FALSE(w.m_pTextBrowser->toPlainText().isEmpty());
    w.hide();
}

TEST_F(RawformatWindow, OneMakerChosenShowsItsBlockOnly)
{
    HDRRawformatWindow w;
    w.show();
    // Changing the selection rebuilds the page at once; no second show is needed.
    w.m_pProducerComboBox->setCurrentIndex(72); // YUNEEC
    const QString page = w.html();
    const QString expectedEnd = QStringLiteral("<br><center><p><font size=6><i>Suchfilter: YUNEEC</i></font></p></center>"
                                               "<br><center><p><font size=6><u>YUNEEC (3)</u></font></p></center>"
                                               "<center><font size=5><p>CGO3</p><p>CGO3P</p><p>CGO4</p></font></center>");
    EXPECT_TRUE(page.endsWith(expectedEnd)) << page.toStdString();
    // The title keeps the total of all cameras even when the filter leaves three.
    EXPECT_TRUE(page.contains(QStringLiteral("(1099)")));
    EXPECT_EQ(page.count(QStringLiteral("<u>")), 1);
    // The choice survives closing and showing again.
    w.hide();
    w.show();
    EXPECT_EQ(w.html(), page);
    w.hide();
}

TEST_F(RawformatWindow, TheBrowserGetsTheCurrentPageAsUtf8)
{
    HDRRawformatWindow w;
    w.show();
    // The 2 skips the entry for all makers and the separator.
    w.m_pProducerComboBox->setCurrentIndex(2 + int(w.m_listProducers.indexOf(QStringLiteral("Sigma"))));
    w.m_pBrowserButton->click();
    ASSERT_EQ(m_Catcher.opened.size(), 1);
    EXPECT_EQ(m_Catcher.opened.first(), QUrl::fromLocalFile(HDRRawformatWindow::exportPath()));
    QFile file(HDRRawformatWindow::exportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is the page with a font tag in front and a newline behind, compared byte by byte so
    // that the encoding is checked too.
    EXPECT_EQ(bytes, "<font face=Arial,Verdana>" + w.html().toUtf8() + "\n");
    EXPECT_TRUE(bytes.contains("Sigma (21)"));
    EXPECT_FALSE(bytes.contains("Canon"));
    w.hide();
}

TEST_F(RawformatWindow, APageThatCannotBeWrittenOpensNothing)
{
    // A directory with the name of the export file makes opening it for writing fail, whatever
    // rights the user has.
    ASSERT_TRUE(QDir().mkpath(HDRRawformatWindow::exportPath()));
    HDRRawformatWindow w;
    w.show();
    w.m_pBrowserButton->click();
    EXPECT_TRUE(m_Catcher.opened.isEmpty());
    EXPECT_TRUE(QFileInfo(HDRRawformatWindow::exportPath()).isDir());
    w.hide();
}

TEST(RawformatViewSize, LargestShareOfTheScreenWhoseHalfFits)
{
    struct SCase {
        // The height is half the width, rounded down. 1920 gives 70 percent, 1344 x 672. For
        // 5120x1440 that share would be 3584 wide and 1792 high, more than the screen, so a
        // smaller one is taken: 2815 x 1407.
        int w, h, viewW, viewH;
    } const cases[] = {{1920, 1080, 1344, 672}, {3840, 2160, 2688, 1344}, {5120, 1440, 2815, 1407}, {800, 600, 560, 280}};
    for (const SCase &c : cases)
        EXPECT_EQ(InfoPageText::browserSize(c.w, c.h), QSize(c.viewW, c.viewH)) << c.w << "x" << c.h;
}

TEST(RawformatSizes, LargeScreensTakeTheLargeControls)
{
    for (int width : {3839, 3840}) {
        // The window takes its control sizes from the settings when it is constructed, so they are
        // set first. 3839 and 3840 lie on either side of the limit.
        MP_resetSettings(4, width, 2160);
        HDRRawformatWindow w;
        const bool large = width >= 3840;
        EXPECT_EQ(w.m_pProducerComboBox->size(), large ? QSize(280, 32) : QSize(200, 24)) << width;
        EXPECT_EQ(w.m_pBrowserButton->size(), large ? QSize(206, 40) : QSize(126, 34)) << width;
    }
    // The settings are global, so the usual screen is restored for the tests that follow.
    MP_resetSettings(4, 1920, 1080);
}

} // namespace rawformat_test
} // namespace

#include "RawformatWindowTest.moc"
