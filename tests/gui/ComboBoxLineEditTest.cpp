/*
 * Feeds key, mouse, wheel and context menu events to the combo box, the line edit and the colour
 * element and checks what they report and what they pass on. Many cases turn on who handles an
 * event: a wheel turn moves the combo box or its scroll area, and Return ends the editing or
 * accepts the dialog. Tests that depend on keyboard focus show and activate their window first.
 * The style resolver and the verbose flag are global, so the tests that set them reset them at the
 * end.
 */
#include "tests/gui/FakeMainWindow.h"
#include "gui/GUIColorElement.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "tests/gui/SpontaneousWheel.h"
#include "engine/settings/MP_limits.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(CComboBoxTest, WheelOnlyWithFocusOtherwiseParentScrolls)
{
    QScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(200, 2000);
    auto *combo = new GUI::CComboBox(content);
    combo->addItems({"a", "b", "c"});
    combo->setGeometry(10, 10, 150, combo->height());
    auto *other = new QPushButton("x", content);
    other->setGeometry(10, 60, 50, 20);
    area.setWidget(content);
    area.resize(220, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.activateWindow();

    // With the focus elsewhere the combo box must leave its index alone and let the scroll area
    // have the wheel event.
    other->setFocus();
    SendSpontaneousWheel(combo, QPoint(20, 5), -120);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    // Back to the top, so that the last check shows whether the second wheel event moved the area.
    area.verticalScrollBar()->setValue(0);
    combo->setFocus();
    // Stops here if the window system did not grant the focus, as the checks below would then fail
    // for an unrelated reason.
    ASSERT_TRUE(combo->hasFocus());
    // One notch downwards selects the next item, 0 to 1, and the scroll area gets nothing.
    SendSpontaneousWheel(combo, QPoint(20, 5), -120);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST(CComboBoxTest, RightClickInOpenListReportsRowAndKeepsListOpen)
{
    QWidget window;
    auto *combo = new GUI::CComboBox(&window);
    combo->addItems({"a", "b", "c"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy menu(combo, &GUI::CComboBox::SigContextMenu);
    QSignalSpy closed(combo, &GUI::CComboBox::SigListClosed);
    QSignalSpy activated(combo, &QComboBox::activated);

    combo->showPopup();
    ASSERT_TRUE(combo->IsPopupOpen());
    QAbstractItemView *view = combo->view();
    // visualRect() gives viewport coordinates, which is why the events go to the viewport and not
    // to the view.
    const QPoint onRow1 = view->visualRect(view->model()->index(1, 0)).center();
    // Imitates the press and release of a real right click. These must neither activate the row
    // nor close the list; the context menu event is sent separately below.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, onRow1);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, onRow1);
    QContextMenuEvent onItem(QContextMenuEvent::Mouse, onRow1, view->viewport()->mapToGlobal(onRow1));
    QApplication::sendEvent(view->viewport(), &onItem);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(activated.count(), 0);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 1);
    // The reported point is in global coordinates, ready for placing a menu.
    EXPECT_EQ(menu.at(0).at(1).toPoint(), view->viewport()->mapToGlobal(onRow1));

    // Below the last item: nothing.
    const QPoint below(onRow1.x(), view->visualRect(view->model()->index(2, 0)).bottom() + 40);
    // Enlarges the viewport so that the point 40 pixels below the last row still lies inside it.
    // The event then reaches the list at a place without an item.
    view->viewport()->resize(view->viewport()->width(), below.y() + 10);
    QContextMenuEvent empty(QContextMenuEvent::Mouse, below, view->viewport()->mapToGlobal(below));
    QApplication::sendEvent(view->viewport(), &empty);
    EXPECT_EQ(menu.count(), 1);

    combo->hidePopup();
    EXPECT_EQ(closed.count(), 1);
    combo->hidePopup(); // not open any more: no second report
    EXPECT_EQ(closed.count(), 1);
}

TEST(CComboBoxTest, ARightClickReportsItsRowAlsoInAListSetLater)
{
    QWidget window;
    auto *combo = new GUI::CComboBox(&window);
    combo->addItems({"a", "b", "c"});
    // Replaces the list after construction, so handling of right clicks cannot rest on the view
    // the combo box started with.
    combo->setView(new QListView);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy menu(combo, &GUI::CComboBox::SigContextMenu);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QPoint onRow2 = view->visualRect(view->model()->index(2, 0)).center();
    QContextMenuEvent onItem(QContextMenuEvent::Mouse, onRow2, view->viewport()->mapToGlobal(onRow2));
    QApplication::sendEvent(view->viewport(), &onItem);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 2);
    combo->hidePopup();
    combo->showPopup(); // a second opening hooks nothing twice
    QApplication::sendEvent(view->viewport(), &onItem);
    // One more event gives one more report. A handler installed again on the second opening would
    // have made it 3.
    EXPECT_EQ(menu.count(), 2);
    combo->hidePopup();
}

TEST(CComboBoxTest, UpDownKeysDroppedOnlyWhenAsked)
{
    GUI::CComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.show();
    // Without any setting the arrow key moves the selection, here from 0 to 1.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SetPassUpDownKeys(false);
    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(CComboBoxTest, SilentIndexSelectableItemsAndMarking)
{
    GUI::SetStyleResolver([](const QString &t) { return QString(t).replace("STYLE_SELECTCOLOR", "00aa11"); });
    // The second argument turns on the colouring of the current item that is checked further down.
    GUI::CComboBox combo(nullptr, true);
    combo.addItems({"a", "b", "c"});
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    // The silent form: the index changes to 2 without currentIndexChanged.
    combo.SetCurrentIndex(2, true);
    // Index 9 is out of range for three items. The call is ignored, so the index stays 2 and no
    // signal comes although silence was not asked for.
    combo.SetCurrentIndex(9, false);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    combo.SetCurrentIndex(1, false);
    EXPECT_EQ(changed.count(), 1);
    // The colour follows the selection: item 1 gets it, and item 2, current until now, loses its
    // foreground role altogether.
    EXPECT_EQ(combo.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0xaa, 0x11));
    EXPECT_FALSE(combo.itemData(2, Qt::ForegroundRole).isValid());

    EXPECT_EQ(GUI::CountSelectableItems(&combo), 3);
    combo.SetItemSelectable(0, false);
    EXPECT_EQ(GUI::CountSelectableItems(&combo), 2);
    EXPECT_TRUE(combo.itemData(0, Qt::FontRole).value<QFont>().italic());
    combo.SetItemSelectable(0, true);
    // Making the item selectable again removes the font role instead of storing an upright font,
    // so the item falls back to the default.
    EXPECT_FALSE(combo.itemData(0, Qt::FontRole).isValid());
    GUI::SetStyleResolver(nullptr);
}

TEST(CLineEditTest, ClearButtonFollowsTextAndClears)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eWithClearButton);
    // isVisible() is false for any child of a hidden widget, so the checks on the button mean
    // something only once the edit is shown.
    edit.show();
    ASSERT_NE(edit.ClearButton(), nullptr);
    EXPECT_FALSE(edit.ClearButton()->isVisible());
    QTest::keyClicks(&edit, "abc");
    EXPECT_TRUE(edit.ClearButton()->isVisible());
    EXPECT_TRUE(edit.ClearButton()->isEnabled());
    QTest::mouseClick(edit.ClearButton(), Qt::LeftButton);
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(edit.ClearButton()->isVisible());
}

TEST(CLineEditTest, EditingFinishedOnReturnAndTabNotOnFocusLoss)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new GUI::CLineEdit(0, QString(), &dialog);
    auto *other = new QPushButton("other", &dialog);
    auto *defaultButton = new QPushButton("ok", &dialog);
    // A default button would normally accept the dialog on Return. That makes the accepted count
    // show whether the edit keeps the key to itself.
    defaultButton->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(other);
    layout->addWidget(defaultButton);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    edit->setFocus();
    QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);

    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(accepted.count(), 0) << "Return stays in the edit";

    QTest::keyClicks(edit, "y");
    // Moving the focus in code, unlike pressing Tab, must not count as the end of editing even
    // though the text was changed.
    other->setFocus();
    EXPECT_EQ(finished.count(), 1) << "losing the focus is no end of editing";

    edit->setFocus();
    QTest::keyClicks(edit, "z");
    QTest::keyClick(edit, Qt::Key_Tab);
    // One report came from Return and one from Tab; the focus change in between added none.
    EXPECT_EQ(finished.count(), 2);
}

TEST(CLineEditTest, PaddingMakesRoomForIconAndButton)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eWithClearButton, "edit-find");
    edit.show();
    // Icon and button are 22 pixels square in an edit 24 high. The paddings of 30 and 26 leave 8
    // and 4 pixels beyond them.
    ASSERT_EQ(edit.height(), 24);
    EXPECT_EQ(edit.styleSheet(), "QLineEdit {padding-left: 30px;padding-right: 26px;}");
    EXPECT_EQ(edit.IconLabel()->size(), QSize(22, 22));
    EXPECT_EQ(edit.ClearButton()->minimumSize(), QSize(22, 22));

    GUI::CLineEdit plain;
    plain.show();
    EXPECT_EQ(plain.styleSheet(), "");
}

TEST(CColorElementTest, ShowsColourSilentlyAndReportsTypedComponent)
{
    // Must exist before the element is built, since no swatch is created without a main window.
    FakeMainWindow mainWindow;
    GUI::CColorElement element(GUI::CColorElement::eRGB, true);
    element.show();
    QSignalSpy spy(&element, &GUI::CColorElement::SigValueChanged);
    // Setting the colour in code updates three spin boxes and the swatch but reports nothing, so a
    // caller does not get its own change back.
    element.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(element.SpinBox(0)->value(), 10);
    EXPECT_EQ(element.SpinBox(1)->value(), 20);
    EXPECT_EQ(element.SpinBox(2)->value(), 30);
    EXPECT_EQ(spy.count(), 0);
    ASSERT_NE(element.SwatchLabel(), nullptr);
    EXPECT_EQ(element.SwatchLabel()->pixmap().toImage().pixel(0, 0), qRgb(10, 20, 30));

    GUI::CSpinBoxExt *red = element.SpinBox(0);
    red->setFocus();
    // Selecting the text first makes the typed 40 replace the 10 instead of being added to it.
    red->selectAll();
    QTest::keyClicks(red, "40");
    QTest::keyClick(red, Qt::Key_Return);
    EXPECT_EQ(element.GetColor(), QColor(40, 20, 30));
    // Two digits and Return were typed, yet a single change is reported.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(element.SwatchLabel()->pixmap().toImage().pixel(0, 0), qRgb(40, 20, 30));

    // Disabling paints the swatch black but keeps the colour, which is drawn again after enabling.
    element.SetEnabled(false);
    EXPECT_EQ(element.SwatchLabel()->pixmap().toImage().pixel(0, 0), qRgb(0, 0, 0));
    element.SetEnabled(true);
    EXPECT_EQ(element.SwatchLabel()->pixmap().toImage().pixel(0, 0), qRgb(40, 20, 30));
}

TEST(CColorElementTest, HslModeAndSwatchOnlyWithMainWindow)
{
    GUI::CColorElement noWindow(GUI::CColorElement::eHSL, true);
    // The swatch was asked for, but without a main window the pointer is null, so users of
    // SwatchLabel() have to check it.
    EXPECT_EQ(noWindow.SwatchLabel(), nullptr);
    // Hue is an angle from 0 to 359, so the first spin box stops at 359.
    EXPECT_EQ(noWindow.SpinBox(0)->maximum(), 359);
    noWindow.SetColor(QColor::fromHsl(200, 100, 50));
    EXPECT_EQ(noWindow.SpinBox(0)->value(), 200);
    EXPECT_EQ(noWindow.SpinBox(1)->value(), 100);
    EXPECT_EQ(noWindow.SpinBox(2)->value(), 50);
    noWindow.SetReadOnly(true);
    EXPECT_TRUE(noWindow.SpinBox(2)->isReadOnly());

    FakeMainWindow mainWindow;
    GUI::CColorElement swatchOnly(GUI::CColorElement::eSwatchOnly, QSize(30, 12));
    // In this mode there are no spin boxes, and SpinBox() returns null.
    EXPECT_EQ(swatchOnly.SpinBox(0), nullptr);
    ASSERT_NE(swatchOnly.SwatchLabel(), nullptr);
    EXPECT_EQ(swatchOnly.SwatchLabel()->size(), QSize(30, 12));
}

// Every resize and show of a line edit writes a line to the verbose log
// only; without verbose output the terminal stays quiet.
TEST(CLineEditTest, ResizeAndShowLinesOnlyWhenVerbose)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Runs the same steps with verbose output off and on, each pass with its own capture file, so
    // text from one pass cannot satisfy the other.
    for (const int verbose : {0, 1}) {
        SCOPED_TRACE(verbose);
        MP_UI_SetVerbose(verbose);
        const QString capture = dir.filePath(QStringLiteral("stdout%1.txt").arg(verbose));
        // Text still buffered from earlier would otherwise be written to the capture file once the
        // descriptor is switched.
        std::fflush(stdout);
        // Keeps a duplicate of the real stdout, which is needed to switch back. The redirection
        // works on the descriptor, so it catches whatever is written through stdout.
        const int saved = dup(fileno(stdout));
        FILE *file = std::fopen(QFile::encodeName(capture).constData(), "w");
        dup2(fileno(file), fileno(stdout));
        {
            GUI::CLineEdit edit(GUI::CLineEdit::eWithClearButton);
            edit.show();
            edit.resize(240, 30);
            QCoreApplication::processEvents();
        }
        // Has to come before switching back, or lines still in the buffer would go to the terminal
        // and be missing from the file.
        std::fflush(stdout);
        dup2(saved, fileno(stdout));
        close(saved);
        std::fclose(file);
        QFile result(capture);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        const QByteArray text = result.readAll();
        EXPECT_EQ(text.contains("GUI::CLineEdit::resizeEvent()"), verbose == 1) << text.toStdString();
        EXPECT_EQ(text.contains("GUI::CLineEdit::showEvent()"), verbose == 1) << text.toStdString();
    }
    MP_UI_SetVerbose(0);
}
