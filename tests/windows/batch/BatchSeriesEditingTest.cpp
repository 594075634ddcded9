// The batch window as the video edition builds it, offscreen: its own
// controls, grouping by size in the fixed modes, and the editing of series
// through the cards' context menus (new series, cut, paste, remove image)
// and the series buttons.
#include "windows/batch/HDRBatchExposureWidget.h"
#include "windows/batch/HDRBatchWindow.h"

#include "app/CApplicationSettings.h"
#include "model/CImageFile.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
namespace batchseriesediting {

bool editWaitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(5);
    return done();
}

void writeEditImage(const QString &path, int w, int h, int level)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::min(60000, level + x * 40 + y * 20));
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
}

class BatchSeriesEditing : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(8, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetVideoEdition(1);
        CImageFile::SetCameraDisplayMatch(false);
        SetExposureSeriesHooks({});
        QDir(m_dir.path()).mkdir(QStringLiteral("in"));
        SBatchWindowHost host;
        host.userDataFolder = [this] { return m_dir.filePath(QStringLiteral("user")); };
        host.recursiveByDefault = [] { return true; }; // the image edition's option; not read here
        m_pWindow = std::make_unique<HDRBatchWindow>(nullptr, host);
        m_pWindow->show();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        MP_UI_SetVideoEdition(0);
        CImageFile::SetCameraDisplayMatch(true);
        getApplicationSettings()->m_bPreviewMode = true;
    }
    QString in() const { return m_dir.filePath(QStringLiteral("in")); }
    // Writes the images (width, height) in load order and scans them in the
    // grouping mode (the combo's item data).
    void load(const QVector<QSize> &sizes, int mode)
    {
        for (int i = 0; i < sizes.size(); ++i)
            writeEditImage(in() + QStringLiteral("/img_%1.tif").arg(i, 2, 10, QLatin1Char('0')), sizes[i].width(),
                       sizes[i].height(), 4000 + 3000 * i);
        GUI::CComboBox *modes = m_pWindow->matchModeComboBox();
        modes->setCurrentIndex(modes->findData(mode));
        m_pWindow->sourceLineEdit()->setText(in());
        emit m_pWindow->sourceLineEdit()->SigEditingFinished();
        ASSERT_TRUE(editWaitFor([this] { return !m_pWindow->isLoading() && m_pWindow->previewsComplete(); }));
    }
    // Image counts of the shown cards, sorted.
    QVector<int> shownCounts() const
    {
        QVector<int> counts;
        for (HDRBatchExposureWidget *card : m_pWindow->seriesWidgets())
            if (card && !card->isHidden() && card->series())
                counts << card->series()->Count();
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    HDRBatchExposureWidget *card(int i) const { return m_pWindow->seriesWidgets().value(i); }
    HDRBatchExposureWidget *cardHolding(int images) const
    {
        for (HDRBatchExposureWidget *c : m_pWindow->seriesWidgets())
            if (c && !c->isHidden() && c->series() && c->series()->Count() == images)
                return c;
        return nullptr;
    }
    // Opens the card's menu over thumbnail k (-1: over none) and triggers the action.
    static void menu(HDRBatchExposureWidget *c, int k, QAction *HDRBatchExposureWidget::*action)
    {
        c->prepareMenu(k >= 0 ? c->imageThumbnail(k) : nullptr);
        ASSERT_TRUE((c->*action)->isEnabled());
        (c->*action)->trigger();
    }
    QString title() const { return m_pWindow->imagesGroupBox()->title(); }

    QTemporaryDir m_dir{TestSupport::testHome() + QStringLiteral("/batchseries-XXXXXX")};
    std::unique_ptr<HDRBatchWindow> m_pWindow;
};

const QSize A(200, 150), B(240, 160);

} // namespace batchseriesediting
} // namespace

using namespace batchseriesediting;

TEST_F(BatchSeriesEditing, TheVideoEditionBuildsItsOwnControls)
{
    EXPECT_EQ(m_pWindow->textFilterLineEdit(), nullptr);
    EXPECT_EQ(m_pWindow->prepareButton(), nullptr);
    EXPECT_TRUE(m_pWindow->operatorComboBox()->isVisible());
    EXPECT_EQ(m_pWindow->imagesGroupBox()->title(), QStringLiteral("Belichtungsreihen"));
    EXPECT_EQ(m_pWindow->matchModeComboBox()->currentData().toInt(), 0);
    EXPECT_FALSE(m_pWindow->recursiveCheckBox()->isChecked());
    for (QPushButton *b : {m_pWindow->activateAllButton(), m_pWindow->deactivateAllButton(),
                           m_pWindow->onePictureButton()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isEnabled()) << "disabled until the first previews start";
    }
    m_pWindow->setBrowserMode(1);
    EXPECT_FALSE(m_pWindow->onePictureButton()->isVisible());
    m_pWindow->setBrowserMode(0);
    EXPECT_TRUE(m_pWindow->onePictureButton()->isVisible());
}

TEST_F(BatchSeriesEditing, FixedModesGroupImagesOfOneSize)
{
    struct Case {
        int mode;
        QVector<QSize> sizes;
        QVector<int> counts;
    };
    const QVector<Case> cases = {
        {1, {A, A, A}, {1, 1, 1}},
        {2, {A, A, A, A, A, A}, {2, 2, 2}},
        {2, {A, B, A, B}, {2, 2}},
        {3, {A, A, A, A, A, A, A}, {1, 3, 3}},
        // A series takes three: the fourth and fifth start a new series
        // instead of being dropped.
        {5, {A, A, A, A, A}, {2, 3}},
    };
    for (const Case &c : cases) {
        QDir(in()).removeRecursively();
        QDir().mkpath(in());
        m_pWindow->sourceLineEdit()->setText(QString());
        emit m_pWindow->sourceLineEdit()->SigEditingFinished();
        load(c.sizes, c.mode);
        EXPECT_EQ(shownCounts(), c.counts) << "mode " << c.mode << ", " << c.sizes.size() << " images";
        for (HDRBatchExposureWidget *w : m_pWindow->seriesWidgets()) {
            const CExposureSeries *s = w ? w->series() : nullptr;
            if (!s)
                continue;
            for (int k = 1; k < s->Count(); ++k)
                EXPECT_EQ(QSize(s->Exposure(k)->m_iWidth, s->Exposure(k)->m_iHeight),
                          QSize(s->Exposure(0)->m_iWidth, s->Exposure(0)->m_iHeight));
        }
    }
    // After loading every card offers its image entries at once, and the
    // series buttons are enabled.
    HDRBatchExposureWidget *first = card(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->prepareMenu(nullptr).contains(first->m_pCutAction));
    EXPECT_TRUE(m_pWindow->onePictureButton()->isEnabled());
}

TEST_F(BatchSeriesEditing, CardTitlesAreTheSeriesSaveNames)
{
    load({A, A}, 2);
    ASSERT_EQ(shownCounts(), QVector<int>{2});
    const QString single = card(0)->title();
    EXPECT_EQ(single, card(0)->series()->GetDefaultSaveName(30));
    m_pWindow->matchModeComboBox()->setCurrentIndex(0); // automatic: rescanned
    ASSERT_TRUE(editWaitFor([this] { return !m_pWindow->isLoading() && m_pWindow->previewsComplete(); }));
    ASSERT_NE(card(0), nullptr);
    EXPECT_TRUE(card(0)->title().endsWith(QLatin1String("_tif"))) << qPrintable(card(0)->title());
}

TEST_F(BatchSeriesEditing, MenuEntriesFollowTheSeriesAndTheCut)
{
    load({A, A, A, B}, 3); // (A, A, A) and (B)
    HDRBatchExposureWidget *three = cardHolding(3);
    HDRBatchExposureWidget *one = cardHolding(1);
    ASSERT_TRUE(three && one);
    one->prepareMenu(one->imageThumbnail(0));
    EXPECT_FALSE(one->m_pNewSeriesAction->isEnabled()) << "a one-image series cannot give an image away";
    EXPECT_TRUE(one->m_pCutAction->isEnabled());
    three->prepareMenu(nullptr);
    EXPECT_FALSE(three->m_pCutAction->isEnabled()) << "no thumbnail under the mouse";

    // Cutting a second thumbnail gives the first back.
    menu(three, 0, &HDRBatchExposureWidget::m_pCutAction);
    EXPECT_FALSE(three->imageThumbnail(0)->isEnabled());
    menu(three, 1, &HDRBatchExposureWidget::m_pCutAction);
    EXPECT_TRUE(three->imageThumbnail(0)->isEnabled());
    EXPECT_FALSE(three->imageThumbnail(1)->isEnabled());
    // No paste into the card that holds the cut image, nor into another size
    // or a one-image series.
    three->prepareMenu(nullptr);
    EXPECT_FALSE(three->m_pPasteAction->isEnabled());
    one->prepareMenu(nullptr);
    EXPECT_FALSE(one->m_pPasteAction->isEnabled());
}

TEST_F(BatchSeriesEditing, PastingTheOnlyImageOfASeriesHidesItsCard)
{
    load({A, A, A}, 2); // (A, A) and (A)
    HDRBatchExposureWidget *two = cardHolding(2);
    HDRBatchExposureWidget *one = cardHolding(1);
    ASSERT_TRUE(two && one);
    EXPECT_EQ(title(), QStringLiteral("Belichtungsreihen: 2"));
    const QString moved = one->series()->Exposure(0)->GetFilePath();
    menu(one, 0, &HDRBatchExposureWidget::m_pCutAction);
    two->prepareMenu(nullptr);
    ASSERT_TRUE(two->m_pPasteAction->isEnabled());
    two->m_pPasteAction->trigger();
    EXPECT_EQ(two->series()->Count(), 3);
    bool found = false;
    for (int k = 0; k < 3; ++k)
        found = found || two->series()->Exposure(k)->GetFilePath() == moved;
    EXPECT_TRUE(found);
    EXPECT_TRUE(one->isHidden());
    EXPECT_EQ(title(), QStringLiteral("Belichtungsreihen: 1"));
    EXPECT_EQ(g_pBatchCutWidget, nullptr);
}

TEST_F(BatchSeriesEditing, AFullSeriesRefusesAPasteAndTheImageStays)
{
    load({A, A, A, A, A}, 3); // (A, A, A) and (A, A)
    HDRBatchExposureWidget *three = cardHolding(3);
    HDRBatchExposureWidget *two = cardHolding(2);
    ASSERT_TRUE(three && two);
    menu(two, 1, &HDRBatchExposureWidget::m_pCutAction);
    // The menu offers the paste (the sizes match); the series refuses it.
    menu(three, -1, &HDRBatchExposureWidget::m_pPasteAction);
    EXPECT_EQ(three->series()->Count(), 3);
    EXPECT_EQ(two->series()->Count(), 2) << "the image stayed where it was";
    EXPECT_TRUE(two->imageThumbnail(1)->isEnabled());
    EXPECT_EQ(g_pBatchCutWidget, nullptr);
}

TEST_F(BatchSeriesEditing, MoveToNewSeriesRemoveImageAndDropOnePictureSeries)
{
    load({A, A, A, B, B}, 3); // (A, A, A) and (B, B)
    HDRBatchExposureWidget *three = cardHolding(3);
    HDRBatchExposureWidget *two = cardHolding(2);
    ASSERT_TRUE(three && two);
    const int before = int(m_pWindow->seriesWidgets().size());
    menu(three, 2, &HDRBatchExposureWidget::m_pNewSeriesAction);
    ASSERT_EQ(int(m_pWindow->seriesWidgets().size()), before + 1);
    HDRBatchExposureWidget *added = m_pWindow->seriesWidgets().last();
    EXPECT_EQ(added->series()->Count(), 1);
    EXPECT_EQ(three->series()->Count(), 2);
    EXPECT_TRUE(added->prepareMenu(nullptr).contains(added->m_pRemoveImageAction)) << "the new card is connected";
    EXPECT_EQ(title(), QStringLiteral("Belichtungsreihen: 3"));
    ASSERT_TRUE(editWaitFor([this] { return m_pWindow->previewsComplete(); }));

    // Removing an image from a larger series keeps the card; the last one hides it.
    menu(two, 0, &HDRBatchExposureWidget::m_pRemoveImageAction);
    EXPECT_EQ(two->series()->Count(), 1);
    EXPECT_FALSE(two->isHidden());
    ASSERT_TRUE(editWaitFor([this] { return m_pWindow->previewsComplete(); }));
    menu(two, 0, &HDRBatchExposureWidget::m_pRemoveImageAction);
    EXPECT_TRUE(two->isHidden());
    EXPECT_EQ(title(), QStringLiteral("Belichtungsreihen: 2"));

    // Only the one-image series go; the title counts what is left.
    QTest::mouseClick(m_pWindow->onePictureButton(), Qt::LeftButton);
    EXPECT_TRUE(added->isHidden());
    EXPECT_FALSE(three->isHidden());
    EXPECT_EQ(title(), QStringLiteral("Belichtungsreihen: 1"));
    QTest::mouseClick(m_pWindow->deactivateAllButton(), Qt::LeftButton);
    EXPECT_FALSE(three->isChecked());
    QTest::mouseClick(m_pWindow->activateAllButton(), Qt::LeftButton);
    EXPECT_TRUE(three->isChecked());
}

// The cut names a thumbnail slot; when another image leaves the cut card the
// pictures move between its slots, so the cut ends instead of pasting a
// different picture later.
TEST_F(BatchSeriesEditing, RemovingAnotherImageOfTheCutCardEndsTheCut)
{
    load({A, A, A, A, A}, 3); // (A, A, A) and (A, A)
    HDRBatchExposureWidget *three = cardHolding(3);
    HDRBatchExposureWidget *two = cardHolding(2);
    ASSERT_TRUE(three && two);
    menu(three, 2, &HDRBatchExposureWidget::m_pCutAction);
    menu(three, 0, &HDRBatchExposureWidget::m_pRemoveImageAction);
    EXPECT_EQ(g_pBatchCutWidget, nullptr);
    EXPECT_TRUE(three->imageThumbnail(1)->isEnabled());
    two->prepareMenu(nullptr);
    EXPECT_FALSE(two->m_pPasteAction->isEnabled());
}

// The video edition scans without a filter: every picture type in any case
// of its extension, and nothing else.
TEST_F(BatchSeriesEditing, TheScanTakesEveryPictureTypeInAnyCase)
{
    writeEditImage(in() + QStringLiteral("/upper.TIF"), 200, 150, 6000);
    QFile text(in() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    load({}, 1);
    EXPECT_EQ(shownCounts(), QVector<int>{1});

    const QString texts = m_dir.filePath(QStringLiteral("texts"));
    QDir().mkpath(texts);
    QFile::copy(text.fileName(), texts + QStringLiteral("/notes.txt"));
    m_pWindow->sourceLineEdit()->setText(texts);
    emit m_pWindow->sourceLineEdit()->SigEditingFinished();
    EXPECT_EQ(m_pWindow->statusLabel()->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
}

// In the browser a connected card offers "Als Projekt öffnen" and the image
// entries, but no series entries.
TEST_F(BatchSeriesEditing, TheBrowsersCardMenuHasNoSeriesEntries)
{
    m_pWindow->setBrowserMode(1);
    load({A, A}, 2);
    HDRBatchExposureWidget *c = cardHolding(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->prepareMenu(c->imageThumbnail(0)),
              (QList<QAction *>{c->m_pLoadAction, c->m_pNewSeriesAction, c->m_pCutAction, c->m_pPasteAction,
                                c->m_pRemoveImageAction}));
}
