/*
 * Drives the history window with a store kept in memory. Each test fills the store through
 * addImage and hands it to the view before show. calcView is then called by hand, one animation
 * step at a time, so the tests need not wait for a timer. Questions to the user go through the
 * global modal runner, which a test replaces and TearDown clears.
 */
#include "gui/GUIQueries.h"
#include "engine/settings/MP_preferences.h"
#include "windows/views/HDRHistoryView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Entries kept in memory; thumbnails are files in a temporary folder.
class FakeStore : public IHistoryEntryStore
{
public:
    void createLists(QStringList *projects, QStringList *images) override
    {
        *projects = m_Projects;
        *images = m_Images;
    }
    // QMap::value gives a default-made entry for an unknown path, so an entry without keys is
    // modelled by leaving it out of m_Keys and m_Thumbnails.
    HistoryView::SEntryInfo readEntry(const QString &path) override { return m_Keys.value(path); }
    QString thumbnailPath(const QString &path) override { return m_Thumbnails.value(path); }
    void clear() override
    {
        m_Images.clear();
        m_Projects.clear();
        ++m_iClears;
    }
    QStringList m_Images, m_Projects;
    QMap<QString, HistoryView::SEntryInfo> m_Keys;
    QMap<QString, QString> m_Thumbnails;
    int m_iClears = 0;
};

class HistoryViewWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(800, 600);
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override
    {
        // Runner and screen size are global: a runner left behind would hold references to locals
        // of a finished test, and the small screen would reach later tests.
        GUI::SetModalRunner({});
        MP_UI_SetScreenSize(1920, 1080);
    }
    // An image entry with a thumbnail file of the given content.
    void addImage(const QString &name, const QByteArray &thumbnail)
    {
        const QString entry = m_Dir.filePath(name + QStringLiteral(".ini"));
        const QString picture = m_Dir.filePath(name + QStringLiteral(".png"));
        QFile file(picture);
        // A failed ASSERT returns from this helper only; the calling test goes on, with the entry
        // missing from the store.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(thumbnail);
        file.close();
        HistoryView::SEntryInfo keys;
        keys.imagePaths = {QStringLiteral("/pictures/") + name + QStringLiteral(".tif")};
        keys.width = 4000;
        keys.height = 3000;
        m_Store.m_Images << entry;
        m_Store.m_Keys[entry] = keys;
        m_Store.m_Thumbnails[entry] = picture;
    }
    static QByteArray png()
    {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static void move(HDRHistoryView &view, QPoint pos)
    {
        QWidget *viewport = view.m_pView->viewport();
        QMouseEvent event(QEvent::MouseMove, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(viewport, &event);
    }
    static QPoint middle(const HDRHistoryView &view)
    {
        // A height of 600 gives y = 390 - 10 = 380.
        return QPoint(view.m_iViewWidth / 2, int(view.m_iViewHeight * 0.65) - 10);
    }
    QTemporaryDir m_Dir;
    FakeStore m_Store;
};

TEST_F(HistoryViewWindow, OneEntryShowsNoCircleAndADoubleClickChoosesIt)
{
    addImage(QStringLiteral("hist_000000001"), png());
    HDRHistoryView view;
    view.setStore(&m_Store);
    view.show();
    EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (1)"));
    for (int i = 0; i < 20; ++i)
        view.calcView();
    EXPECT_FALSE(view.circleShown());
    move(view, middle(view));
    // The hovered entry is read after one more step that follows the mouse move; the double click
    // then chooses that entry.
    view.calcView();
    ASSERT_EQ(view.hoveredEntry(), m_Store.m_Images.first());
    view.doubleClick();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.selectedEntry(), m_Store.m_Images.first());
    // The next opening clears the choice; the exit button leaves it empty.
    view.show();
    view.m_pExitButton->click();
    EXPECT_TRUE(view.selectedEntry().isEmpty());
}

// Bad input: a damaged thumbnail leaves a gap that cannot be chosen; an entry
// without any key gets no name and still filters by the defaults.
TEST_F(HistoryViewWindow, DamagedThumbnailsAndEntriesWithoutKeys)
{
    addImage(QStringLiteral("hist_000000001"), png());
    // The PNG signature is there but no image follows, so the file exists and cannot be decoded.
    // The length 16 takes in the closing zero byte.
    addImage(QStringLiteral("hist_000000002"), QByteArray("\x89PNG\r\n\x1a\n broken", 16));
    const QString empty = m_Dir.filePath(QStringLiteral("hist_000000003.ini"));
    m_Store.m_Images << empty; // no keys, no thumbnail: no image path, filtered out
    HDRHistoryView view;
    view.setStore(&m_Store);
    view.show();
    EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (2)"));
    for (int i = 0; i < 150; ++i)
        view.calcView();
    // Positions count from 0 over the two entries that passed the filter, so the last one is 1.0.
    EXPECT_NEAR(view.shownPosition(), 1.0f, 0.01f); // the newest, the damaged one
    EXPECT_TRUE(view.circleShown());
    move(view, middle(view));
    view.calcView();
    EXPECT_TRUE(view.hoveredEntry().isEmpty());
    view.doubleClick();
    EXPECT_TRUE(view.isVisible());
    view.toStart();
    for (int i = 0; i < 150; ++i)
        view.calcView();
    view.calcView();
    // The mouse has not moved since; toStart brought another entry under it.
    EXPECT_EQ(view.hoveredEntry(), m_Store.m_Images.first());
    view.close();
}

TEST_F(HistoryViewWindow, ClearAsksThenEmptiesTheStoreAndCloses)
{
    addImage(QStringLiteral("hist_000000001"), png());
    HDRHistoryView view;
    view.setStore(&m_Store);
    view.show();
    int asked = 0;
    // The runner takes the place of the dialog's own event loop. This one declines, so the store
    // must stay untouched and the window open.
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++asked;
        dialog.reject();
        return int(QDialog::Rejected);
    });
    view.m_pClearButton->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_Store.m_iClears, 0);
    EXPECT_TRUE(view.isVisible());
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++asked;
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ja"))
                b->click();
        // Clicking the button sets the dialog's result, which must be passed on as the answer of
        // the modal run.
        return dialog.result();
    });
    view.m_pClearButton->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(m_Store.m_iClears, 1);
    EXPECT_FALSE(view.isVisible());
}

} // namespace
