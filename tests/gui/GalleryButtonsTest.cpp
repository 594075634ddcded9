/*
 * Builds widgets from a table of factory functions, shows each, grabs it to a PNG and reads that
 * file back to compare its size with the widget's. The factories run only inside the loop, after
 * the fake main window has registered itself as host.
 */
#include "tests/gui/FakeMainWindow.h"
#include "gui/GUIButtons.h"
#include "gui/GUIColorElement.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/HDRDialogBases.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Writes one offscreen grab per widget into the test's temporary folder, for
// a look by eye; checks sizes only.
TEST(GalleryButtonsTest, GrabsEveryWidgetAtItsSize)
{
    FakeMainWindow mainWindow; // the colour swatch exists only with a main window
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // Functions instead of finished widgets, so that no widget exists before its turn and a failed
    // assertion leaves none without an owner.
    struct Entry { const char *name; std::function<QWidget *()> make; };
    const Entry entries[] = {
        {"CPushButton", [] { auto *b = new GUI::CPushButton("Anwenden"); b->SetTagFrame(true); return b; }},
        {"CContextMenuPushButton", [] { auto *b = new GUI::CContextMenuPushButton; b->setText("Menü"); return b; }},
        {"COpacityPushButton",
         [] { auto *b = new GUI::COpacityPushButton; b->setText("Halb"); b->SetOpacity(0.5f); return b; }},
        {"CComboBox", [] { auto *c = new GUI::CComboBox(nullptr, true); c->addItems({"Linear", "Kubisch"}); return c; }},
        {"CLineEdit",
         [] { auto *e = new GUI::CLineEdit(GUI::CLineEdit::eWithClearButton, "edit-find"); e->setText("Suche"); return e; }},
        {"CColorElement",
         [] { auto *c = new GUI::CColorElement(GUI::CColorElement::eRGB, true); c->SetColor(QColor(200, 80, 20)); return c; }},
        {"HDRMessageBox",
         [] { return new HDRMessageBox(nullptr, QMessageBox::Question, "Frage", "Wirklich löschen?", "Ja", "Nein"); }},
    };
    for (const Entry &entry : entries) {
        // The widget has no parent, so this pointer deletes it at the end of each pass, also when
        // an assertion returns early.
        std::unique_ptr<QWidget> widget(entry.make());
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get())) << entry.name;
        const QPixmap grab = widget->grab();
        const QString path = folder.filePath(QString(entry.name) + ".png");
        ASSERT_TRUE(grab.save(path)) << entry.name;
        const QImage written(path);
        // A grab holds device pixels: 100 by 30 at a ratio of 2 is saved as 200 by 60. An
        // unreadable file loads as a 0 by 0 image and fails here.
        EXPECT_EQ(written.size(), widget->size() * widget->devicePixelRatio()) << entry.name;
        EXPECT_GT(widget->width(), 0) << entry.name;
        EXPECT_GT(widget->height(), 0) << entry.name;
    }
}
