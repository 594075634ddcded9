// The video edition's window state, layout reset, style choices, menu bar,
// operator hand-over without the RAW development window, and a start-up
// whose command-line file is missing while a recovery project exists.
#include "tests/video/VideoWindowFixture.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "engine/settings/MP_preferences.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

using VideoWindowState = VideoWindowFixture;

namespace {

// A menu's entries: action object names or texts, "|" for a separator,
// "[title]" for a sub-menu.
QStringList entries(const QMenu *menu)
{
    // Titles are cut at the first " (", so a sub-menu titled "Styles... (x)" would be listed as
    // "[Styles...]". Hidden actions are listed too, because the action list is read and not what
    // the menu draws.
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            out << "|";
        else if (a->menu())
            out << "[" + a->menu()->title().section(" (", 0, 0) + "]";
        else
            out << a->text();
    }
    return out;
}

} // namespace

TEST_F(VideoWindowState, LayoutResetDocksTheVideoDockAtTheBottomAndKeepsItsVisibility)
{
    HDRMainWindow &w = build();
    // isVisible() is true only when the parent window is shown as well, so the "dock shown" round
    // could not pass without this call.
    w.show();
    QDockWidget *dock = m_pEdition->Dock();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "dock shown" : "dock hidden");
        dock->setVisible(shown);
        // The dock floats in both rounds, so the reset also has to dock a hidden one without
        // bringing it up.
        dock->setFloating(true);
        w.restoreDefaultWindowStateAct->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(dock->isFloating());
        EXPECT_EQ(w.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        EXPECT_EQ(dock->isVisible(), shown);
    }
    // Hiding the docks (start, project reset) hides the video dock as well.
    dock->show();
    // The loop's last round left the dock hidden. Had it not been shown again, isHidden() would
    // hold before hideAllSubWindows() did anything.
    w.hideAllSubWindows();
    EXPECT_TRUE(dock->isHidden());
}

TEST_F(VideoWindowState, WindowIniWithoutThePreviewRowKey)
{
    {
        // The braces end only the reference: the window itself stays alive in m_pWindow until the
        // second build() below. Passing true to storeOrRestoreWindowState() writes the state that
        // the key checks then read.
        HDRMainWindow &w = build();
        w.showExifAct->setChecked(true);
        w.storeOrRestoreWindowState(true);
    }
    const QString path = m_strUser + "window.ini";
    QSettings stored(path, QSettings::IniFormat);
    for (const char *key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                            "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                            "histogramact/checked", "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_FALSE(stored.contains("imagepreview/additional/checked"));

    // The image edition's file (with its preview key) is read all the same.
    QFile::remove(path);
    // QSettings writes a slash inside a section as a backslash, so the line under [imagepreview]
    // is the key imagepreview/additional/checked, the one the video edition did not write above.
    writeFile(path, "[histogramact]\nchecked=true\n[exifact]\nchecked=true\n"
                    "[imagepreview]\nadditional\\checked=true\n[comparewindowact]\nchecked=true\n");
    HDRMainWindow &w = build();
    EXPECT_TRUE(w.showHistogramAct->isChecked());
    EXPECT_TRUE(w.showHistogramMenuAct->isChecked());
    EXPECT_TRUE(w.showExifAct->isChecked());
    EXPECT_TRUE(w.compareWindowAct->isChecked());
}

TEST_F(VideoWindowState, GarbageInWindowIniLeavesTheDefaults)
{
    // The entries cover byte arrays that hold no window state, numbers that are negative, beyond a
    // 32-bit int or not numeric, flags that are neither true nor false, and plain binary noise.
    // QVariant::toBool() would read "maybe", "2" and "[]" as true, so expecting unchecked actions
    // asks for a stricter reading.
    const QByteArray files[] = {
        "[window]\ngeometry=@ByteArray(garbage)\nstate=@ByteArray(\\0\\x1\\x2)\n",
        "[presetsdock]\nwidth=-5\nheight=99999999999\n[infodock]\nwidth=abc\nheight=\n",
        "[histogramact]\nchecked=maybe\n[exifact]\nchecked=2\n[timelinewindowact]\nchecked=[]\n",
        "\x01\x02\xff\xfe not an ini at all \n[[[\n=\n",
    };
    for (const QByteArray &content : files) {
        SCOPED_TRACE(content.toStdString());
        writeFile(m_strUser + "window.ini", content);
        // The window of the round before is still alive when the new content is written; build()
        // destroys it and only then constructs the one that reads the file.
        HDRMainWindow &w = build();
        EXPECT_FALSE(w.showHistogramAct->isChecked());
        EXPECT_FALSE(w.showExifAct->isChecked());
        EXPECT_FALSE(w.timelineWindowAct->isChecked());
        EXPECT_GT(w.width(), 0);
        EXPECT_GT(w.height(), 0);
        EXPECT_LE(w.m_pPresetsDockWidget->width(), 32767);
    }
}

TEST_F(VideoWindowState, FixedStylesStoreSquareBordersAndFontChoicesKeepThem)
{
    HDRMainWindow &w = build();
    const QString file = m_strUser + "stylecode.ini";
    // Opens the file anew for each lookup, so a check sees what the last click stored.
    auto stored = [&](const char *key) { return QSettings(file, QSettings::IniFormat).value(key); };
    w.styleSheetActs[4]->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 4);
    EXPECT_EQ(stored("stylecolor").toInt(), 0x5F5F67);
    EXPECT_FALSE(stored("styleborder").toBool());
    // The font size is stored beside the style in the same file, so writing it must leave
    // stylecode at 4 and styleborder at false.
    w.fontSizeActs[0]->trigger();
    EXPECT_EQ(stored("stylefontsize").toInt(), 0);
    EXPECT_EQ(stored("stylecode").toInt(), 4);
    EXPECT_FALSE(stored("styleborder").toBool()) << "a font choice changed the borders";
}

TEST_F(VideoWindowState, MenuBarOfTheVideoEdition)
{
    // The query must be in place before build(), because the finished window already has its font
    // menu filled. None of these three names passes, which leaves the default entry and its
    // separator.
    HDRMainWindow::SetFontFamilyQuery([] { return QStringList{"Webdings", "Arial Black", "Lucida Handwriting"}; });
    HDRMainWindow &w = build();
    QStringList titles;
    for (QAction *a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    const QString load = m_pEdition->LoadVideoAction()->text();
    const QString save = m_pEdition->SaveVideoAction()->text();
    EXPECT_EQ(entries(w.fileMenu), (QStringList{w.newProjectAct->text(), "|", load, "|",
                                                "[" + w.sendResultImageToAct->text() + "]", save, "|",
                                                w.exposureSeriesBrowseAct->text(), w.batchProcessingAct->text(),
                                                w.batchProcessingHDR32Act->text(), "|",
                                                "[Projekte...]", "|",
                                                w.exitAct->text()}));
    // entries() lists this sub-menu whether it can be seen or not, so its being hidden needs a
    // check of its own.
    EXPECT_FALSE(w.sendResultImageToAct->isVisible());
    EXPECT_EQ(entries(w.projectMenu),
              (QStringList{w.openProjectAct->text(), w.saveProjectAct->text(), w.saveProjectAsAct->text()}));
    EXPECT_EQ(entries(w.editMenu), QStringList{w.postProcessingAct->text()});
    EXPECT_EQ(entries(w.viewMenu),
              (QStringList{w.showHistogramMenuAct->text(), w.showFullscreenAct->text(), "|", "[Styles...]",
                           "[Font...]", "[Fontsize...]", "|", w.restoreDefaultWindowStateAct->text()}));
    EXPECT_EQ(entries(w.styleMenu), (QStringList{"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3",
                                                 "StyleSheet 4", "StyleSheet 5", "StyleSheet 6", "StyleSheet 7"}));
    EXPECT_EQ(entries(w.fontFamilyMenu), (QStringList{"Defaultfont", "|"})) << "no family qualifies";
    EXPECT_EQ(entries(w.extrasMenu),
              (QStringList{w.benchmarkAct->text(), "|", w.propertiesAct->text(), "[Zurücksetzen]", "|",
                           w.setUndoAct->text(), w.timelineWindowAct->text()}));
    EXPECT_EQ(entries(w.resetMenu), QStringList{"Interface"});
    EXPECT_EQ(entries(w.informationMenu), (QStringList{w.homepageAct->text(), w.shortcutWindowAct->text(), "|",
                                                       w.updateCheckAct->text(), w.aboutAct->text()}));
    EXPECT_EQ(entries(w.addonsMenu),
              (QStringList{w.importAddonAct->text(), w.removeAddonAct->text(), w.infoAddonAct->text()}));

    // The style sub-menus still work from their new places.
    w.fontSizeActs[3]->trigger();
    EXPECT_TRUE(w.fontSizeActs[3]->isChecked());
}

TEST_F(VideoWindowState, FontFamilyEntriesFollowTheKeywordRules)
{
    HDRMainWindow::SetFontFamilyQuery([] {
        return QStringList{"Arial",         "Courier New",      "Times New Roman",      "Tahoma",
                           "Trebuchet MS",  "Century Gothic",   "Comic Sans MS",        "Lucida Console",
                           "Arial Black",   "Arial Narrow",     "Calibri Light",        "Microsoft Sans Serif",
                           "Myriad Pro Cond", "MS Outlook",     "Webdings",             "Segoe UI"};
    });
    HDRMainWindow &w = build();
    // Arial passes while Arial Black and Arial Narrow do not, so a known family name alone is not
    // enough. The entries keep the order of the query.
    EXPECT_EQ(entries(w.fontFamilyMenu),
              (QStringList{"Defaultfont", "|", "Arial", "Courier New", "Times New Roman", "Tahoma", "Trebuchet MS",
                           "Century Gothic", "Comic Sans MS", "Lucida Console"}));
    // Index 0 is the default entry and the separator has no slot, so index 2 is the second family,
    // Courier New.
    w.fontFamilyActs[2]->trigger();
    EXPECT_EQ(QSettings(m_strUser + "stylecode.ini", QSettings::IniFormat).value("stylefontfamily").toString(),
              "Courier New");
}

TEST_F(VideoWindowState, ASeriesIsCreatedWithoutTheRawDevelopmentWindow)
{
    HDRMainWindow &w = build();
    auto *raw = qobject_cast<HDRRAWDevelopmentWindow *>(w.m_pRAWDevelopmentWindow);
    ASSERT_NE(raw, nullptr);
    // The import setting and the checkbox are both switched on, so the empty m_Dialogs below
    // cannot be put down to either of them being off.
    MP_UI_SetRawDevelopmentOnImport(1);
    raw->m_pShowAgainCheckBox->setChecked(true);

    // Never confirmed yet: the flag counts as confirmed.
    EXPECT_TRUE(w.applyOperatorToSeries());
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_Dialogs.isEmpty()) << m_Dialogs.join(",").toStdString();
    EXPECT_FALSE(raw->isVisible());

    // A window left without confirmation: the caller is told to stop, the
    // series exists all the same.
    w.setExposureSeries(nullptr);
    // The series was cleared just before, so the one found below is new. Callers must go by the
    // return value: a non-null m_pExposureSeries does not mean that they may go on.
    raw->m_bConfirmed = false;
    EXPECT_FALSE(w.applyOperatorToSeries());
    EXPECT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_Dialogs.isEmpty());
    // The flag lives in the engine and TearDown does not name it, so the test switches it off
    // itself.
    MP_UI_SetRawDevelopmentOnImport(0);
}

TEST_F(VideoWindowState, PreviewHooksWithoutRealTimeRefreshOrExtraRow)
{
    HDRMainWindow &w = build();
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    // These getters return null where the edition has no such button, so code using them must test
    // the pointer first.
    EXPECT_EQ(preview->realTimeButton(), nullptr);
    EXPECT_EQ(preview->refreshButton(), nullptr);
    EXPECT_EQ(preview->extraButton(), nullptr);

    // An outdated result marks the project modified; nothing else to enable.
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    preview->setRecalculationPending(true);
    EXPECT_TRUE(w.saveProjectAct->isEnabled());
    // With no refresh button to ask, isRefreshEnabled() has to answer false even while a
    // recalculation is pending.
    EXPECT_FALSE(preview->isRefreshEnabled());

    // The project reset's part: preview mode from the settings, fit and
    // border pixels off, the border-pixel button hidden.
    getApplicationSettings()->m_bPreviewMode = true;
    // Both buttons are switched on first so that resetButtons() has something to undo. The
    // engine's show-limits flag must end at 0 too, in step with the unchecked border-pixel button.
    preview->fitButton()->setChecked(true);
    preview->borderPixelButton()->setChecked(true);
    preview->resetButtons();
    EXPECT_TRUE(preview->isPreviewModeChecked());
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_FALSE(preview->borderPixelButton()->isChecked());
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);
}

TEST_F(VideoWindowState, HistoryCommandDoesNothing)
{
    HDRMainWindow &w = build();
    w.historyShow();
    // The view is not even created, so code reaching for m_pHistoryView after this command must
    // expect null.
    EXPECT_EQ(w.m_pHistoryView, nullptr);
    EXPECT_TRUE(m_Dialogs.isEmpty());
}

// Started with a file that is not there while a recovery project exists:
// no recovery question, the load's error report is acknowledged through the
// box seam (the start-up used to wait for a click that never came), and the
// recovery project stays.
TEST_F(VideoWindowState, MissingStartFileWithARecoveryProject)
{
    const QString project = m_strUser + "Recover.cinavoProject";
    writeFile(project, "[General]\n");
    // The fixture's writeFile() creates no folders, so the nested one is made first. Its depth
    // lets the last check notice a clean-up that goes down into the project's data.
    QDir().mkpath(m_strUser + "Recover.cinavodata/sub");
    writeFile(m_strUser + "Recover.cinavodata/sub/part0", "x");

    // missing.tif is never created in m_Work. The test itself runs no event loop, so the load, its
    // failure and the report must all be over when build() returns.
    HDRMainWindow &w = build(m_Work.filePath("missing.tif"));
    EXPECT_TRUE(m_BoxTexts.isEmpty()) << m_BoxTexts.join("\n").toStdString();
    // This dialog shows up in m_Dialogs but leaves no text in m_BoxTexts, so it is not a
    // QMessageBox. The modal runner rejects it, and that lets the start-up go on.
    EXPECT_TRUE(m_Dialogs.contains("ProgressContinue")) << m_Dialogs.join(",").toStdString();
    EXPECT_TRUE(w.m_pExposureSeries == nullptr || w.m_pExposureSeries->Count() == 0);
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_TRUE(QFile::exists(m_strUser + "Recover.cinavodata/sub/part0"));
}
