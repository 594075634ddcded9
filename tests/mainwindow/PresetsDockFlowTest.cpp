// The presets dock in the running window: the menu command shows it, a tile
// click changes the preview, and import, export, gallery and combination run
// from the dock's context menu.
#include "tests/mainwindow/PresetFileSupport.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tests/mainwindow/RecalcTestSupport.h"

#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetCombineWindow.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"

#include "engine/shared/MP_buffers.h"
#include "gui/GUILineEdit.h"

#include <QAction>
#include <QDesktopServices>
#include <QInputDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>

namespace {
namespace presets_flow {

// Receives the URLs that QDesktopServices would otherwise hand to the desktop. The handler is
// called by its slot name, so the class needs the meta-object code included at the end of the
// file.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace presets_flow
} // namespace

using namespace presets_flow;
using namespace preset_files;

// Adds a second preset, "Hell", to the one the base fixture's window already offers. Tests call
// presetsStage() first and then address tiles by position: index 0 is "Test", which has no
// operators, and index 1 is "Hell", which has one.
class PresetsDockFlowTest : public RecalcTest
{
protected:
    void SetUp() override
    {
        RecalcTest::SetUp();
        writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_x_bright.ini"), QStringLiteral("Hell"), 0.9f);
    }
    void TearDown() override
    {
        // The dialog replacements are set on the classes, not on a window, so they would outlive
        // the test. Some of them capture locals of the test body, which are already gone here.
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        HDRPresetsDockWidget::SetFolderDialog({});
        RecalcTest::TearDown();
    }
    HDRPresetsDockWidget *dock() const { return qobject_cast<HDRPresetsDockWidget *>(m_pWindow->m_pPresetsDockWidget); }
    // Actions are found by position: 0 import, 1 export, 2 gallery, 3 combination. A new entry
    // ahead of these shifts the tests to the wrong command, and an index past the end yields null.
    QAction *contextAction(int index) const { return dock()->actions().value(index); }

    // The window in the presets stage with its first preset applied.
    HDRMainWindow &presetsStage()
    {
        HDRMainWindow &window = buildWithSeries();
        window.postProcessingAct->trigger();
        // Lets events posted by the stage change run before a test looks at the dock.
        QApplication::processEvents();
        return window;
    }
};

TEST_F(PresetsDockFlowTest, MenuCommandShowsTheDockAndATileClickChangesThePreview)
{
    HDRMainWindow &window = presetsStage();
    HDRPresetsDockWidget *presets = dock();
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->objectName(), QStringLiteral("m_pPresetsDockWidget"));
    EXPECT_TRUE(presets->isVisible());
    ASSERT_EQ(presets->GetPresetCount(), 2);
    EXPECT_EQ(presets->GetHighlightedPreset(), presets->GetPresetGroupBox(0)) << "the stage applies the first preset";
    EXPECT_EQ(window.m_pCurrentPostProcessing, presets->GetPresetGroupBox(0)->GetPostProcessing());
    EXPECT_TRUE(presets->IsPreviewTimerActive());

    // The cache key changes whenever a new pixmap is set, even one with equal pixels. It therefore
    // shows that the preview was replaced, and the buffer comparison further down shows that its
    // content differs.
    const qint64 before = previewPixmap().cacheKey();
    int w = 0, h = 0;
    const unsigned short *result = window.getResultImage(&w, &h);
    // The result is copied before the click, because the pointer refers to the window's own
    // memory. The count is three 16-bit values per pixel, and widening w first keeps the product
    // out of int range limits.
    const std::vector<unsigned short> merged(result, result + std::size_t(w) * h * 3);
    HDRPresetGroupBox *bright = presets->GetPresetGroupBox(1);
    QTest::mouseClick(bright->GetLabel(), Qt::LeftButton);
    EXPECT_EQ(window.m_pCurrentPostProcessing, bright->GetPostProcessing());
    EXPECT_TRUE(bright->m_bCalculated);
    // Selecting one tile takes the calculated state away from the one selected before, so the flag
    // moves along with the frame.
    EXPECT_FALSE(presets->GetPresetGroupBox(0)->m_bCalculated);
    EXPECT_EQ(presets->GetHighlightedPreset(), bright);
    EXPECT_NE(previewPixmap().cacheKey(), before);
    ASSERT_NE(getPreviewBuffer(false), nullptr);
    // Reads as many values as the merged result has, which relies on the preview buffer having the
    // same dimensions and the same three values per pixel.
    const std::vector<unsigned short> shown(getPreviewBuffer(false), getPreviewBuffer(false) + merged.size());
    EXPECT_NE(shown, merged) << "the brightening preset changed the picture";

    // A timer step draws the pictures of the tiles.
    presets->createOnePreview();
    EXPECT_FALSE(presets->GetPresetGroupBox(0)->GetLabel()->pixmap().isNull());
    EXPECT_FALSE(bright->GetLabel()->pixmap().isNull());

    // An edit of the current chain marks the selected tile as modified.
    bright->GetPostProcessing()->m_bChanged = true;
    // The changed flag has to be set before this call, as it stands in for what an edit in an
    // operator's controls leaves behind.
    window.updateCurrentPostProcessing();
    EXPECT_TRUE(bright->IsModified());
}

TEST_F(PresetsDockFlowTest, AnExportedVideoFrameLeavesTheTilePictureAlone)
{
    HDRMainWindow &window = presetsStage();
    HDRPresetGroupBox *tile = dock()->GetHighlightedPreset();
    ASSERT_NE(tile, nullptr);
    CPostProcessing *chain = window.m_pCurrentPostProcessing;
    ASSERT_EQ(chain, tile->GetPostProcessing());
    CApplicationSettings *options = getApplicationSettings();
    // The settings object is reached through a pointer and outlasts this block, so the previous
    // mode is remembered and put back at the end.
    const bool realTime = options->m_bRealTimeMode;
    options->m_bRealTimeMode = true;
    const qint64 before = tile->GetLabel()->pixmap().cacheKey();

    // Every frame of an export runs the chain on the picture; the tile's
    // picture is not drawn again for each of them.
    MP_UI_SetVideoExportMode(1);
    // The same edit is made twice, once inside export mode and once outside. Since nothing else
    // differs, a changed picture in the second half can be put down to the mode.
    chain->m_bChanged = true;
    window.updateCurrentPostProcessing();
    MP_UI_SetVideoExportMode(0);
    EXPECT_EQ(tile->GetLabel()->pixmap().cacheKey(), before);

    // The key taken at the start still serves here because the export half left the picture
    // untouched. If the halves were swapped, it would have to be read again in between.
    chain->m_bChanged = true;
    window.updateCurrentPostProcessing();
    EXPECT_NE(tile->GetLabel()->pixmap().cacheKey(), before) << "outside an export an edit draws the tile anew";
    options->m_bRealTimeMode = realTime;
}

// Many operators leave a scratch array as large as the picture's arrays. A
// tile click is one run and gives it back; the steps of an edit of the
// current chain keep it from step to step.
TEST_F(PresetsDockFlowTest, ATileClickGivesTheScratchArrayBackAndEditStepsKeepIt)
{
    HDRMainWindow &window = presetsStage();
    CApplicationSettings *options = getApplicationSettings();
    const bool realTime = options->m_bRealTimeMode;
    options->m_bRealTimeMode = true;
    // 16 << 20 is 16,777,216. The tests need a request large enough to count as a left-over of a
    // real operator.
    constexpr std::int64_t kLeftOver = std::int64_t(16) << 20;

    ASSERT_NE(MP_getScratchBuffer(kLeftOver), nullptr);
    HDRPresetGroupBox *bright = dock()->GetPresetGroupBox(1);
    QTest::mouseClick(bright->GetLabel(), Qt::LeftButton);
    ASSERT_EQ(window.m_pCurrentPostProcessing, bright->GetPostProcessing());
    // A request for 0 serves as a probe: the test expects null when no array is held, and the
    // address of the held array otherwise.
    EXPECT_EQ(MP_getScratchBuffer(0), nullptr);

    // The click gave the first array back, so a new one is requested before the edit steps begin.
    void *kept = MP_getScratchBuffer(kLeftOver);
    ASSERT_NE(kept, nullptr);
    // Two steps are run because an array could survive the first edit and still be released at the
    // start of the next one.
    for (int step = 0; step < 2; ++step) {
        bright->GetPostProcessing()->m_bChanged = true;
        window.updateCurrentPostProcessing();
        EXPECT_EQ(MP_getScratchBuffer(0), kept) << "edit step " << step;
    }
    options->m_bRealTimeMode = realTime;
    // The edit steps leave the array in place, so the test clears it itself instead of passing it
    // on to whatever runs next.
    MP_ClearBuffer();
}

TEST_F(PresetsDockFlowTest, AChangedImageRedrawsThePicturesAndKeepsThePreset)
{
    HDRMainWindow &window = presetsStage();
    HDRPresetsDockWidget *presets = dock();
    QTest::mouseClick(presets->GetPresetGroupBox(1)->GetLabel(), Qt::LeftButton);
    // Every tile is first marked as drawn, so a cleared flag after mirroring must come from the
    // image change and not from a timer step that had not happened yet.
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        presets->GetPresetGroupBox(i)->m_bPreviewDone = true;
    window.Mirror();
    EXPECT_FALSE(presets->GetPresetGroupBox(0)->m_bPreviewDone) << "outdated, for the timer";
    EXPECT_TRUE(presets->GetPresetGroupBox(1)->m_bPreviewDone) << "the selected one is drawn at once";
    EXPECT_EQ(window.m_pCurrentPostProcessing, presets->GetPresetGroupBox(1)->GetPostProcessing());
    EXPECT_EQ(presets->GetHighlightedPreset(), presets->GetPresetGroupBox(1));
    EXPECT_TRUE(presets->IsPreviewTimerActive());
}

// The scroll area a tile is listed in (the tile sits in its widget, in its viewport).
QScrollArea *scrollAreaOf(QWidget *tile)
{
    // The search starts at the parent and goes outwards, so the innermost enclosing scroll area
    // wins. A tile outside a scroll area gives null.
    for (QWidget *w = tile->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    return nullptr;
}

// The next picture opens with the look in use, and its tile is the only
// one framed and in sight, whether the look was found by a search (which
// the next picture clears, bringing back a list longer than the dock) or
// picked from the whole list.
TEST_F(PresetsDockFlowTest, TheNextPictureFramesTheTileOfTheLookInUseWithOrWithoutASearch)
{
    // A list longer than the dock shows, the searched look far down it.
    for (int i = 0; i < 12; ++i)
        writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_y%1.ini").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("Stufe %1").arg(i), 0.55f + 0.02f * float(i));
    // By file name this one sorts behind y00 to y11, whose numbers are padded to two digits so
    // that y02 stays ahead of y10.
    writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_z_dark.ini"), QStringLiteral("Dunkel"), 0.3f);
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString a = pictures.filePath(QStringLiteral("a.tif")), b = pictures.filePath(QStringLiteral("b.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(a, 120, 80, 1));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(b, 80, 120, 5));
    for (const bool searched : {false, true}) {
        SCOPED_TRACE(searched ? "found by a search" : "picked from the list");
        HDRMainWindow &window = build();
        // A fixed size keeps the relation between dock height and list length the same on every
        // screen. The window must also be shown, since a hidden widget's visible region is empty.
        window.setGeometry(0, 0, 1600, 1000);
        window.show();
        // The answer has to be in place before the first load, because a message box that appears
        // meanwhile is answered with it.
        m_answer = QStringLiteral("Nein"); // keep nothing of the first picture
        answerBoxes();
        window.loadImage(a, true);
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        // Triggering a checkable action that is already checked may switch it off again, so the
        // stage is entered just when it is not open yet.
        if (!window.postProcessingAct->isChecked())
            window.postProcessingAct->trigger();
        QApplication::processEvents();
        HDRPresetsDockWidget *presets = dock();
        ASSERT_NE(presets, nullptr);
        // The tile is looked up by display name, which keeps the test independent of where the
        // dock sorts it.
        HDRPresetGroupBox *dark = nullptr;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            if (presets->GetPresetGroupBox(i)->GetPostProcessing()->m_strDisplayName == QLatin1String("Dunkel"))
                dark = presets->GetPresetGroupBox(i);
        ASSERT_NE(dark, nullptr);
        // Without this precondition the later checks would also pass if the window simply opened
        // each picture with this look.
        ASSERT_NE(presets->GetHighlightedPreset(), dark) << "the picture opens with another look";
        if (searched) {
            presets->SearchLineEdit()->setText(QStringLiteral("Dunkel"));
            // m_bVisible tells whether the search lets a tile into the list. Whether it is on
            // screen is a separate question, answered by visibleRegion(), which is empty for a
            // tile scrolled out of the viewport.
            for (int i = 0; i < presets->GetPresetCount(); ++i)
                ASSERT_EQ(presets->GetPresetGroupBox(i)->m_bVisible, presets->GetPresetGroupBox(i) == dark);
        }
        // The list has to be laid out again before scrolling, otherwise the scroll area would work
        // with the tile's old position.
        QApplication::processEvents();
        if (!searched)
            scrollAreaOf(dark)->ensureWidgetVisible(dark); // as a user scrolls down to it
        QTest::mouseClick(dark->GetLabel(), Qt::LeftButton);
        ASSERT_EQ(window.m_pCurrentPostProcessing, dark->GetPostProcessing());
        QApplication::processEvents();
        ASSERT_FALSE(dark->visibleRegion().isEmpty()) << "the chosen tile is in sight";

        // Marks the project as changed so that loading the second picture meets the state in which
        // a user would be asked about the first, and "Nein" discards it.
        window.setProjectModified(true);
        window.loadImage(b, true);
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(presets->SearchLineEdit()->text().isEmpty());
        // The tile pointers from before the load are still used here, so the test also relies on
        // loading a picture to keep the tile objects and not rebuild them.
        EXPECT_EQ(window.m_pCurrentPostProcessing, dark->GetPostProcessing()) << "the picture opens with the look";
        EXPECT_TRUE(dark->m_bVisible);
        EXPECT_FALSE(dark->visibleRegion().isEmpty()) << "the framed tile is in sight";
        for (int i = 0; i < presets->GetPresetCount(); ++i) {
            HDRPresetGroupBox *tile = presets->GetPresetGroupBox(i);
            EXPECT_EQ(tile->IsHighlighted(), tile == dark)
                << tile->GetPostProcessing()->m_strDisplayName.toStdString() << " framed: " << tile->IsHighlighted();
        }
    }
}

TEST_F(PresetsDockFlowTest, ImportFromTheContextMenu)
{
    presetsStage();
    QTemporaryDir in;
    const QString file = in.path() + QStringLiteral("/mine.ini");
    writeExposurePreset(file, QStringLiteral("Importiert"), 0.7f);
    // Stands in for the file dialog. The path is captured by value, so the stored function does
    // not depend on the local variable.
    HDRMainWindow::SetOpenFilesDialog(
        [file](QWidget *, const QString &, const QString &, const QString &, QString *, bool multiple) {
            EXPECT_TRUE(multiple);
            return QStringList{file};
        });
    contextAction(0)->trigger();
    ASSERT_EQ(dock()->GetPresetCount(), 3);
    // The import puts a copy into the user folder under a numbered name of its own, here number
    // 000000, whatever the source file was called.
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("verdanepp_vu_000000.ini")));
    EXPECT_EQ(dock()->GetHighlightedPreset(), dock()->GetPresetGroupBox(2));
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, dock()->GetPresetGroupBox(2)->GetPostProcessing());
}

TEST_F(PresetsDockFlowTest, ExportFromTheContextMenu)
{
    presetsStage();
    QTemporaryDir out;
    const QString target = out.path() + QStringLiteral("/export.ini");
    HDRMainWindow::SetSaveFileDialog(
        [target](QWidget *, const QString &, const QString &, const QString &, QString *) { return target; });
    contextAction(1)->trigger();
    // Opened after the command has run, so the values come from the written file. The highlighted
    // tile is the one exported: its name stays "Test", while the category reads "user".
    const QSettings file(target, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Category")).toString(), QStringLiteral("user"));
    EXPECT_EQ(file.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("Test"));
}

TEST_F(PresetsDockFlowTest, GalleryFromTheContextMenu)
{
    presetsStage();
    QTemporaryDir out;
    // Captures the temporary folder by reference, so this function must not be called once the
    // test body has ended. TearDown() removes it.
    HDRPresetsDockWidget::SetFolderDialog([&out](QWidget *, const QString &, const QString &) { return out.path(); });
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    contextAction(2)->trigger();
    // The handler is taken off before the first ASSERT, which could leave the function while the
    // local catcher is still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QFileInfo page(catcher.urls.front().toLocalFile());
    EXPECT_TRUE(page.exists());
    // The pictures lie in a folder named after the page without its suffix, so a page "g.html"
    // would have its files in "images/g".
    const QStringList pictures =
        QDir(page.absolutePath() + QStringLiteral("/images/") + page.completeBaseName()).entryList(QDir::Files);
    EXPECT_EQ(pictures.size(), 3) << "the original and both presets";
    for (const QString &picture : pictures)
        EXPECT_TRUE(picture.endsWith(QStringLiteral(".jpg")));
}

TEST_F(PresetsDockFlowTest, CombinationFromTheContextMenu)
{
    presetsStage();
    QTest::mouseClick(dock()->GetPresetGroupBox(1)->GetLabel(), Qt::LeftButton); // A: "Hell", B: the first
    ASSERT_NE(m_pWindow->m_pPresetCombineWindow, nullptr);
    EXPECT_EQ(m_pWindow->m_pPresetCombineWindow->objectName(), QStringLiteral("preset_combine_window"));
    // Modal dialogs of the command end up here, told apart by type. The combine window gets its
    // button pressed, the input dialog gets the new name, and everything else is rejected so that
    // no dialog waits for a user.
    GUI::SetModalRunner([](QDialog &dialog) {
        if (auto *combine = qobject_cast<HDRPresetCombineWindow *>(&dialog)) {
            combine->show();
            combine->CombineButton()->click();
            // Passing on the dialog's own result instead of a fixed Accepted means that a click
            // which did not accept the window is seen by the caller as well.
            return combine->result();
        }
        if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
            input->setTextValue(QStringLiteral("Kombi"));
            dialog.accept();
            return int(QDialog::Accepted);
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    contextAction(3)->trigger();
    ASSERT_EQ(dock()->GetPresetCount(), 3);
    HDRPresetGroupBox *combined = dock()->GetPresetGroupBox(2);
    EXPECT_EQ(combined->title(), QStringLiteral("Kombi"));
    EXPECT_EQ(combined->GetPostProcessing()->m_Operators.size(), 1) << "Hell (one operator) + Test (none)";
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, combined->GetPostProcessing());
    // The combination works through a temporary file, which has to be gone when the command is
    // finished.
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempPathA()));
}

#include "PresetsDockFlowTest.moc"
