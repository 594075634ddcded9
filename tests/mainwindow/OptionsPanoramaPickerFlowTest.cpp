// The options window, the panorama viewer and the position picker as the
// running program offers them: opened by their menu commands, driven with
// clicks, and their effects read from the main window's state.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureEnvironment.h"
#include "app/CGlobalState.h"
#include "tests/common/FileSizeLimit.h"
#include "postprocessing/PostProcessingLinks.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/panorama/HDRPanoramaView.h"
#include "windows/picker/HDRPositionPicker.h"
#include "docks/postprocessing/CPPPickerControl.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"
#include "engine/settings/MP_limits.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

extern IPPPickerViewFactory *g_pPPPickerViewFactory;

namespace {

class OptionsPanoramaPickerFlow : public MainWindowTest
{
protected:
    // Both choosers are static, so they outlive a test, and the functions set by the settings test
    // refer to its local variables. They are cleared here even when an assertion ends the test
    // early, and before the base class destroys the window.
    void TearDown() override
    {
        HDROptionsWindow::SetFolderDialog({});
        HDROptionsWindow::SetProgramDialog({});
        MainWindowTest::TearDown();
    }
};

} // namespace

// Everything inside the dialog happens in the modal runner, which the settings command calls
// before trigger() returns. The checks after it read the closed window's getters and then the ini
// file, so they cover both the state kept in memory and the stored one.
TEST_F(OptionsPanoramaPickerFlow, SettingsCommandChoosesAFolderAnEditorAndResetsAPage)
{
    HDRMainWindow &window = build();
    QTemporaryDir dir;
    const QString editor = dir.filePath(QStringLiteral("editor"));
    {
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The choosers answer at once with a path instead of opening a system dialog. They hold
    // references, so dir and editor have to live until the last click that uses them.
    HDROptionsWindow::SetFolderDialog([&dir](QWidget *, const QString &, const QString &) { return dir.path(); });
    HDROptionsWindow::SetProgramDialog([&editor](QWidget *, const QString &, const QString &) { return editor; });

    // Set only when the options window really reaches the runner; otherwise the expectations
    // inside would be skipped unnoticed.
    bool ran = false;
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *options = qobject_cast<HDROptionsWindow *>(&dialog);
        if (!options) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        ran = true;
        dialog.show();
        EXPECT_EQ(options->m_pTabWidget->currentIndex(), 0);
        // Cancel wears the main window's red cancel style, apply its accept style.
        QPushButton cancelProbe, acceptProbe;
        // The expected styles come from the window's own functions applied to two spare buttons,
        // so the test needs no copy of the style sheets and only requires that the two differ.
        window.setCancelButtonStyle(&cancelProbe);
        window.setAcceptButtonStyle(&acceptProbe);
        EXPECT_FALSE(cancelProbe.styleSheet().isEmpty());
        EXPECT_NE(cancelProbe.styleSheet(), acceptProbe.styleSheet());
        EXPECT_EQ(options->m_pCancelButton->styleSheet(), cancelProbe.styleSheet());
        EXPECT_EQ(options->m_pApplyButton->styleSheet(), acceptProbe.styleSheet());
        // This folder is chosen on another page than the one reset below. Finding it again in
        // resultsFolderPath() at the end shows that the reset left it alone.
        options->m_pPathButton[3]->click();
        // The page has to be current before the default button is clicked, because that button
        // acts on the page being shown.
        options->m_pTabWidget->setCurrentWidget(options->m_pExportPage);
        options->m_pExternalSelectButton[5]->click();
        options->m_pExternalCheckBox[5]->click();
        options->m_pExportSuffixLineEdit->setText(QStringLiteral("X"));
        options->m_pDefaultButton->click(); // resets the export page only
        EXPECT_EQ(options->m_pExternalPathLineEdit[5]->text(), QString());
        EXPECT_EQ(options->exportSuffix(), QStringLiteral("VERDANE"));
        // The reset emptied the path, so the editor is chosen a second time; the index 5 expected
        // in the ini file is the row clicked here.
        options->m_pExternalSelectButton[5]->click();
        options->m_pExternalCheckBox[5]->click();
        options->m_pOkButton->click();
        return dialog.result();
    });
    window.propertiesAct->trigger();
    ASSERT_TRUE(ran);
    ASSERT_NE(g_pOptionsWindow, nullptr);
    EXPECT_EQ(g_pOptionsWindow->resultsFolderPath(), dir.path());
    EXPECT_EQ(g_pOptionsWindow->selectedEditorPath(), editor);
    EXPECT_TRUE(g_pOptionsWindow->m_bApplied);
    QSettings stored(userFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("paths/results").toString(), dir.path());
    EXPECT_EQ(stored.value("external/index").toInt(), 5);
}

// The settings command on a disk that takes no more bytes: Apply says
// "Dateifehler" in a message box of the options window and stays enabled;
// with room again it stores the change.
TEST_F(OptionsPanoramaPickerFlow, SettingsApplyOnAFullDiskTellsTheUserAndStaysEnabled)
{
    HDRMainWindow &window = build();
    const QString file = userFolder() + QStringLiteral("options.ini");
    QStringList messages;
    bool stillEnabled = false;
    // The runner is entered twice, one call inside the other: clicking Apply within the options
    // window's call opens the message box, which comes back here and is handled by the first
    // branch. The box is rejected so that the click can return.
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            messages << box->text();
            dialog.reject();
            return int(QDialog::Rejected);
        }
        auto *options = qobject_cast<HDROptionsWindow *>(&dialog);
        if (!options) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        dialog.show();
        options->m_pExportPrefixLineEdit->setText(QStringLiteral("voll"));
        {
            // The limit lasts only for this block. It is gone before OK is clicked, so the second
            // attempt can write the file. If the limit were not active, Apply would simply succeed
            // and no message would come.
            TestSupport::FileSizeLimit full(64);
            EXPECT_TRUE(full.active());
            options->m_pApplyButton->click();
        }
        // Read before OK is clicked, since the state that matters is the one right after the
        // failed write.
        stillEnabled = options->m_pApplyButton->isEnabled();
        options->m_pOkButton->click();
        return dialog.result();
    });
    window.propertiesAct->trigger();
    // Comparing the whole list also requires that there was exactly one message, so the later OK
    // must not have added another.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Dateifehler: ") + file
                                    + QStringLiteral(" konnte nicht erstellt werden")});
    EXPECT_TRUE(stillEnabled);
    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value("external/exportprefix").toString(), QStringLiteral("voll"));
}

TEST_F(OptionsPanoramaPickerFlow, ThePanoramaActionInNoMenuTurnsTheViewWithADrag)
{
    HDRMainWindow &window = build();
    auto *panorama = qobject_cast<HDRPanoramaView *>(window.m_pPanoramaView);
    ASSERT_NE(panorama, nullptr);
    EXPECT_EQ(panorama->objectName(), QStringLiteral("panorama_window"));
    std::vector<std::uint16_t> image(std::size_t(64) * 32 * 3);
    // Three values make a pixel, and the first of them rises with the column: for i = 195 the
    // pixel is 65, its column 1 and the value 1000. The last column gives 63000, which still fits
    // into 16 bits.
    for (std::size_t i = 0; i < image.size(); i += 3)
        image[i] = std::uint16_t((i / 3 % 64) * 1000);
    // Without a series the viewer has nothing to show; an image stands in.
    HDRPanoramaView::SetImageSource([&image](int *w, int *h) -> const std::uint16_t * {
        *w = 64;
        *h = 32;
        // The viewer gets a pointer into the local vector, so the source is cleared at the end of
        // the test, before the vector is destroyed.
        return image.data();
    });
    float yawBefore = 0.0f, yawAfter = 0.0f;
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (&dialog != panorama) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        dialog.show();
        QWidget *surface = panorama->m_pScrollArea->viewport();
        yawBefore = panorama->m_fYaw;
        // The drag goes 200 px to the left, from x = 400 to x = 200, and is expected to increase
        // the yaw.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(400, 200));
        QTest::mouseMove(surface, QPoint(200, 200));
        // The view is advanced by direct calls while the button is still held, so the turn does
        // not depend on how much time passes in the test.
        for (int i = 0; i < 5; ++i)
            panorama->calcView();
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(200, 200));
        yawAfter = panorama->m_fYaw;
        panorama->m_pExitButton->click();
        return dialog.result();
    });
    window.panoramaViewAct->trigger();
    EXPECT_GT(yawAfter, yawBefore);
    // After the exit button no timer may be left, while the last drawn picture stays in the label.
    EXPECT_EQ(panorama->m_pTimer, nullptr);
    EXPECT_FALSE(panorama->m_pViewLabel->pixmap().isNull());
    HDRPanoramaView::SetImageSource({});
}

TEST_F(OptionsPanoramaPickerFlow, AColourPickerOfTheDockTakesAColourFromThePreview)
{
    HDRMainWindow &window = build();
    ASSERT_NE(g_pPPPickerViewFactory, nullptr) << "the main window makes the pickers' views";
    ASSERT_NE(g_pPreviewLabel, nullptr);
    window.resize(1400, 900);
    window.show();
    QPixmap picture(300, 200);
    picture.fill(QColor(40, 160, 220));
    g_pPreviewLabel->setPixmap(picture);
    // The label gets exactly the size of the picture, so the click at (150, 100) lands in its
    // middle without any scaling. The picture has a single colour, which makes the expected value
    // independent of the exact pixel.
    g_pPreviewLabel->setFixedSize(300, 200);

    CPPPickerControl control(CPPPickerControl::eColor, QStringLiteral("Farbe"));
    // The colour sits in the values 2 to 4 as red, green and blue from 0 to 1, while the spin
    // boxes count to 255: the stored 1.0 has to appear as 255.
    float stored[CPPPickerControl::kValues] = {};
    stored[2] = 1.0f; // red
    control.SetStoredPoints(stored);
    // Declared after the control, so it is destroyed before it, and the control outlives the page
    // its view was created for.
    QWidget page;
    IPPPickerView *view = g_pPPPickerViewFactory->CreateView(&control, &page);
    ASSERT_NE(view, nullptr);
    auto *picker = qobject_cast<HDRPositionPicker *>(view->Widget());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_pSpinBoxes[0]->value(), 255);
    page.show();
    QSignalSpy changes(&control, &CPPPickerControl::valueUpdated);

    picker->m_pPipetteButton->click();
    ASSERT_TRUE(CGlobalState::IsRunning());
    QTest::mouseClick(g_pPreviewLabel, Qt::LeftButton, {}, QPoint(150, 100));
    // One click reports one change. The channels come back divided by 255, so a red of 40 is
    // stored as about 0.157.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FLOAT_EQ(control.CurrentPoints()[2], 40.0f / 255.0f);
    EXPECT_FLOAT_EQ(control.CurrentPoints()[3], 160.0f / 255.0f);
    EXPECT_FLOAT_EQ(control.CurrentPoints()[4], 220.0f / 255.0f);
    QTest::keyClick(g_pPreviewLabel, Qt::Key_Escape); // any key ends the pick
    EXPECT_FALSE(CGlobalState::IsRunning());
    EXPECT_FALSE(picker->m_pPipetteButton->isChecked());
    window.hide();
}

TEST_F(OptionsPanoramaPickerFlow, LuminanceWeightsReachTheEngineFromWorkerThreads)
{
    build();
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->m_pLuminancePresetsComboBox->setCurrentIndex(3); // "HDTV"
    // The series' conversions and the post-processing run hand the weights
    // on from their own threads.
    for (int caller = 0; caller < 2; ++caller) {
        // Each round starts from pure red weights, so the result of the first round cannot make
        // the second one pass.
        MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
        std::thread worker([caller] {
            if (caller == 0)
                ExposureApplyLuminanceWeights();
            else {
                // A run in another thread takes the weights the options
                // window pushed into the run values.
                const SChainRunSettings run = PostProcessingLinks::runSettings();
                // If the options window had not pushed its weights, this flag would be unset, the
                // engine would keep 1, 0, 0 and the checks below would fail.
                if (run.bLuminanceWeights)
                    MP_UI_SetLuminanceWeights(run.afLuminanceWeights[0], run.afLuminanceWeights[1],
                                              run.afLuminanceWeights[2]);
            }
        });
        // The join comes before the weights are read, so the worker's write is finished and the
        // two threads never use them at the same time.
        worker.join();
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_NEAR(r, 0.21f, 0.005f) << caller;
        EXPECT_NEAR(g, 0.72f, 0.005f) << caller;
        EXPECT_NEAR(b, 0.07f, 0.005f) << caller;
    }
}
