// The RAW development dialog and the supported-camera list in the real main
// window: the menu commands open them, the scaling chosen in the dialog
// reaches the loading of a camera RAW file, the de-ghosting controls of the
// dialog and the operator dock follow each other, and the camera page goes
// to the web browser.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "engine/settings/MP_preferences.h"

#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRSlider.h"
#include "tests/common/SyntheticDng.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "windows/rawdevelopment/HDRRawformatWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {
namespace rawdev_flow {

// Takes the place of the web browser. QDesktopServices calls the slot by its name, so the class
// needs Q_OBJECT and the moc include at the end of the file.
class BrowserRequests : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class RawDevelopmentFlow : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // The handler is registered for the whole process, while its receiver is a local object of
        // one test, so it must not stay registered for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        MainWindowTest::TearDown();
    }
};

TEST_F(RawDevelopmentFlow, TheMenuCommandRunsTheOneDialog)
{
    HDRMainWindow &window = build();
    auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(window.m_pRAWDevelopmentWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(g_pRAWDevelopmentWindow, dialog);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(window.extrasMenu->actions().contains(window.rawDevelopmentAct));
    QList<QDialog *> opened;
    // Runs in place of the modal loop, so the dialog is operated here and trigger() returns
    // without a user.
    GUI::SetModalRunner([&opened](QDialog &d) {
        opened << &d;
        d.show();
        static_cast<HDRRAWDevelopmentWindow &>(d).m_pConfirmButton->click();
        // The returned code says rejected although the confirm button was clicked; the test reads
        // m_bConfirmed for the outcome instead.
        return int(QDialog::Rejected);
    });
    window.rawDevelopmentAct->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), dialog);
    EXPECT_TRUE(dialog->m_bConfirmed);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("rawdev.ini")));
}

TEST_F(RawDevelopmentFlow, HalfTheScaleLoadsACameraRawFileSmaller)
{
    const QString dng = m_programFolder.filePath(QStringLiteral("camera.dng"));
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, 1024, 768));
    {
        // The block ends the use of the first window's reference and dialog pointer before that
        // window is destroyed below.
        HDRMainWindow &window = build();
        auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(window.m_pRAWDevelopmentWindow);
        ASSERT_NE(dialog, nullptr);
        GUI::SetModalRunner([](QDialog &d) {
            d.show();
            static_cast<HDRRAWDevelopmentWindow &>(d).m_pScaleSpinBox->setValue(50.0);
            d.reject(); // closed by the frame: the file is written all the same
            return int(QDialog::Rejected);
        });
        window.rawDevelopmentAct->trigger();
        EXPECT_FALSE(dialog->m_bConfirmed);
    }
    // The first window is gone before the file is read and the second one is built, so the value
    // of 50 can reach the new window through the file alone.
    m_pWindow.reset();
    QSettings ini(userFolder() + QStringLiteral("rawdev.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("m_pScaleSpinBox")).toDouble(), 50.0);

    // The next start reads the file, and a camera RAW file loads at half its
    // pixel count: sides times int(100 x sqrt(0.5)) / 100.
    HDRMainWindow &window = build();
    EXPECT_EQ(ExposureDevelopSettings().iScalingPercent, 50);
    // Removes the runner that sets the scale, so it cannot act on a dialog during the load.
    GUI::SetModalRunner({});
    window.loadImage(dng, true);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    ASSERT_EQ(window.m_pExposureSeries->Count(), 1);
    // int(100 x sqrt(0.5)) is 70, and the integer division cuts off the rest: 1024 gives 716 and
    // 768 gives 537, about 49 percent of the pixels.
    EXPECT_EQ(window.m_pExposureSeries->m_iWidth, 1024 * 70 / 100);
    EXPECT_EQ(window.m_pExposureSeries->m_iHeight, 768 * 70 / 100);
}

TEST_F(RawDevelopmentFlow, DialogAndOperatorDockShowTheSameDeGhosting)
{
    HDRMainWindow &window = build();
    auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(window.m_pRAWDevelopmentWindow);
    auto *dock = qobject_cast<HDROperatorDockWidget *>(window.m_pHDROperatorDock);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dock, nullptr);
    // A quarter of the dock's blend range puts the dialog's slider at a quarter.
    dock->m_pDeGhostBlendSlider->setValueRel(0.25f);
    // Called directly, so the test does not depend on setValueRel() sending a signal.
    dock->deGhostBlendSliderValueChanged();
    EXPECT_NEAR(dialog->m_pDeGhostBlendSlider->getValueRel(), 0.25f, 0.005f);

    // The other way: closing the dialog copies its settings into the dock.
    dialog->m_pDeGhostGroupBox->setChecked(true);
    // Entry 0 differs from entry 2, which the reset further down brings back, so both changes can
    // be seen in the dock.
    dialog->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    // Closed as rejected on purpose: the settings reach the dock even without a confirmation.
    dialog->done(QDialog::Rejected);
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 0);

    // The calculation reset writes the defaults and the dock shows them.
    GUI::SetModalRunner([](QDialog &d) {
        // Agrees to whatever dialog the reset brings up; a rejected one could stop it.
        d.accept();
        return int(QDialog::Accepted);
    });
    window.ResetCalculationSettings();
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(dock->m_pDeGhostBlendSlider->getValue(), 100);
    QSettings ini(userFolder() + QStringLiteral("rawdev.ini"), QSettings::IniFormat);
    EXPECT_FALSE(ini.value(QStringLiteral("m_pDeGhostGroupBox")).toBool());
    // The default appears in two forms: the dock's slider is compared by its value of 100, the
    // file holds 0.5.
    EXPECT_NEAR(ini.value(QStringLiteral("m_pDeGhostBlendSlider")).toFloat(), 0.5f, 0.001f);
}

TEST_F(RawDevelopmentFlow, RawDevelopmentOnImportAsksFirstWhenTheBoxSaysSo)
{
    // Written before build(), because the window reads the file when it starts.
    writeFile(userFolder() + QStringLiteral("rawdev.ini"), "[General]\nm_pShowAgainCheckBox=true\n");
    const QString dng = m_programFolder.filePath(QStringLiteral("camera.dng"));
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, 800, 600));
    HDRMainWindow &window = build();
    MP_UI_SetRawDevelopmentOnImport(1);
    int asked = 0;
    GUI::SetModalRunner([&asked](QDialog &d) {
        // Other dialogs are rejected as well but not counted, so the expected 1 refers to the RAW
        // development dialog.
        if (qobject_cast<HDRRAWDevelopmentWindow *>(&d))
            ++asked;
        d.reject(); // not confirmed: the load is dropped
        return int(QDialog::Rejected);
    });
    window.loadImage(dng, true);
    // The preference outlives the window, so it is switched off again as soon as the load has
    // returned.
    MP_UI_SetRawDevelopmentOnImport(0);
    EXPECT_EQ(asked, 1);
    // A dropped load may leave no series at all or an empty one; both count as nothing loaded.
    EXPECT_TRUE(window.m_pExposureSeries == nullptr || window.m_pExposureSeries->Count() == 0);
}

TEST_F(RawDevelopmentFlow, TheCameraListShowsOneMakerAndGoesToTheBrowser)
{
    BrowserRequests browser;
    // The page is a local file, so a handler for the "file" scheme catches the request and no real
    // browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    HDRMainWindow &window = build();
    auto *list = qobject_cast<HDRRawformatWindow *>(window.m_pRawformatWindow);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), QStringLiteral("Rawformat window"));
    ASSERT_TRUE(window.informationMenu->actions().contains(window.rawformatWindowAct));
    QString page;
    GUI::SetModalRunner([&page](QDialog &d) {
        auto &w = static_cast<HDRRawformatWindow &>(d);
        w.show();
        // Two entries stand before the makers, so maker i sits at 2 + i. An unknown name gives
        // indexOf() = -1 and selects entry 1, which is no maker, and the checks on the page then
        // fail.
        w.m_pProducerComboBox->setCurrentIndex(2 + int(w.m_listProducers.indexOf(QStringLiteral("Casio"))));
        // Taken while the maker is selected, before the two buttons are clicked.
        page = w.html();
        w.m_pBrowserButton->click();
        w.m_pCloseButton->click();
        return int(QDialog::Rejected);
    });
    window.rawformatWindowAct->trigger();
    // A maker's name is underlined as a heading, so a single <u> means that the page is limited to
    // one maker.
    EXPECT_EQ(page.count(QStringLiteral("<u>")), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("<u>Casio (50)</u>")));
    ASSERT_EQ(browser.opened.size(), 1);
    const QString written = userFolder() + QStringLiteral("rawformat.html");
    // The browser must get the very file that the dialog wrote; its content is read back below to
    // show that it holds the chosen maker.
    EXPECT_EQ(browser.opened.first(), QUrl::fromLocalFile(written));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Casio (50)"));
    EXPECT_FALSE(list->isVisible());
}

} // namespace rawdev_flow
} // namespace

#include "RawDevelopmentFlowTest.moc"
