// Opening other work over unsaved changes asks first and changes nothing
// before the answer allows it: "Abbrechen" leaves the window as it was (open
// tool window, crop, edit mode, full screen), "Ja" saves the work as it is.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "app/ProgressService.h"
#include "windows/crop/CCropLabel.h"
#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"

#include <FreeImage.h>

#include <QAction>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>

namespace {
namespace reset_asks_first_test {

// Writes a 16-bit RGB gradient; `seed` shifts only the red channel, so two pictures differ: red
// starts at 1000 for seed 0 and at 5000 for seed 1. The casts to WORD wrap above 65535. At 960 x
// 640 the largest value is blue in the last corner, 30000 + (959 + 639) * 20 = 61960, so the size
// can't grow much before the gradient folds over.
bool writeTiff16(const QString &path, int w, int h, int seed)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        // FreeImage keeps its rows bottom-up, so y = 0 is the lowest row of the picture.
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            line[x].red = WORD(1000 + seed * 4000 + x * 40);
            line[x].green = WORD(2000 + y * 60);
            line[x].blue = WORD(30000 + (x + y) * 20);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// What a reset must not touch before the user allowed it.
struct SState {
    const CExposureSeries *series = nullptr;
    QString master;
    bool cropShown = false;
    bool cropActive = false;
    // Left, top, right and bottom as relative values; index 2 is the edge that drawCrop moves.
    float crop[4] = {0, 0, 0, 0};
    bool fullScreen = false;
    int editMode = -1;
    bool saveEnabled = false;
    QString title;

    // The series is compared by address and the crop without a tolerance: a cancelled load may not
    // replace or recompute anything, so even a rounding difference counts as a change.
    bool operator==(const SState &o) const
    {
        return series == o.series && master == o.master && cropShown == o.cropShown && cropActive == o.cropActive
               && crop[0] == o.crop[0] && crop[1] == o.crop[1] && crop[2] == o.crop[2] && crop[3] == o.crop[3]
               && fullScreen == o.fullScreen && editMode == o.editMode && saveEnabled == o.saveEnabled
               && title == o.title;
    }
};

// GoogleTest prints a failed comparison through this operator and finds it by the namespace of
// SState, so it has to stay beside that type. The series address is compared but not printed.
std::ostream &operator<<(std::ostream &os, const SState &s)
{
    return os << "master " << s.master.toStdString() << ", crop shown " << s.cropShown << ", crop active "
              << s.cropActive << " (" << s.crop[0] << ", " << s.crop[1] << ", " << s.crop[2] << ", " << s.crop[3]
              << "), full screen " << s.fullScreen << ", edit mode " << s.editMode << ", save " << s.saveEnabled
              << ", title " << s.title.toStdString();
}

// Replaces the file dialogs and the message box answers by members, which a test changes between
// its steps to play the user.
class ResetAsksFirstTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        // The lambda reads m_saveAnswer when the dialog would open, so a test may set the path
        // long after SetUp.
        HDRMainWindow::SetSaveFileDialog([this](QWidget *, const QString &, const QString &start, const QString &,
                                                QString *) {
            m_saveStart = start;
            return m_saveAnswer;
        });
        HDRMainWindow::SetProjectOpenDialog(
            [this](QWidget *, const QString &, const QString &, const QString &) { return m_saveAnswer; });
        m_answer = QStringLiteral("Abbrechen");
        answerBoxes();
    }

    void TearDown() override
    {
        // The window goes first, while its dialog hooks still work; the hooks capture this fixture
        // and must be emptied before it is gone.
        m_pWindow.reset();
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetProjectOpenDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    HDRMainWindow &window()
    {
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        HDRMainWindow &w = build();
        // Set again after build(), so that this reader is in force whatever the building of the
        // window has installed; the first call covers the building itself.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        w.show();
        return w;
    }

    QString picture(const QString &name, int w, int h, int seed)
    {
        const QString path = m_images.path() + QLatin1Char('/') + name;
        // An ASSERT can't stand in a function that returns a value, so a failed write is reported
        // here and the test runs on.
        EXPECT_TRUE(writeTiff16(path, w, h, seed)) << path.toStdString();
        return path;
    }

    static CCropWindow *cropWindow(HDRMainWindow &w) { return w.findChild<CCropWindow *>(QStringLiteral("crop_window")); }

    static SState state(HDRMainWindow &w)
    {
        SState s;
        s.series = w.m_pExposureSeries;
        s.master = w.m_pExposureSeries && w.m_pExposureSeries->Master() ? w.m_pExposureSeries->Master()->GetFilePath()
                                                                         : QString();
        CCropWindow *crop = cropWindow(w);
        s.cropShown = crop->isVisible();
        s.cropActive = crop->Region()->IsCropActive();
        // While the crop window is open its region holds the crop being drawn; once it is closed,
        // the crop is read from the window's kept data.
        const Helper::SBoundedRectF r = crop->isVisible() ? crop->Region()->GetRelativeCrop() : crop->Data().m_sRelativeCrop;
        s.crop[0] = r.p1.x.GetValue();
        s.crop[1] = r.p1.y.GetValue();
        s.crop[2] = r.p2.x.GetValue();
        s.crop[3] = r.p2.y.GetValue();
        s.fullScreen = w.showFullscreenAct->isChecked();
        s.editMode = MP_UI_GetExposureEditMode();
        s.saveEnabled = w.saveProjectAct->isEnabled();
        s.title = w.windowTitle();
        return s;
    }

    // Drags the crop view's right edge to the left: a crop the user drew.
    static void drawCrop(CCropWindow *crop)
    {
        CCropLabel *label = crop->Label();
        const QPoint from = crop->Region()->m_apHandles[7]->ptPos;
        const QPoint to = from - QPoint(150, 0);
        // sendEvent delivers at once, so the crop is already changed when drawCrop returns and the
        // next snapshot sees it.
        const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(pos), label->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &event);
        };
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QTemporaryDir m_images;
    QString m_saveAnswer, m_saveStart;
};

TEST_F(ResetAsksFirstTest, CancelLeavesTheWindowAsItWasAndYesSavesTheWorkAsItIs)
{
    HDRMainWindow &w = window();
    const QString first = picture(QStringLiteral("first.tif"), 960, 640, 0);
    const QString second = picture(QStringLiteral("second.tif"), 960, 600, 1);
    w.loadImage(first, true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    w.setProjectModified(true);
    w.editWeightMaps(); // painting the weight maps
    ASSERT_EQ(MP_UI_GetExposureEditMode(), 1);
    w.showFullscreenAct->trigger();
    ASSERT_TRUE(w.showFullscreenAct->isChecked());
    CCropWindow *crop = cropWindow(w);
    ASSERT_NE(crop, nullptr);

    // A load arrives while the crop window is open with a crop drawn in it
    // (a picture handed over by a second start of the program).
    SState before, afterCancel;
    // Two untouched SState objects compare equal, so the comparison below would pass even if the
    // timer never fired; this flag and the check of before.cropActive rule that out.
    bool ran = false;
    // Queued before Show, which returns only after the window is closed: the lambda runs inside
    // it, and its click on the cancel button lets the test go on. The captured locals outlive it
    // for the same reason.
    QTimer::singleShot(0, crop, [&] {
        ran = crop->isVisible();
        drawCrop(crop);
        before = state(w);
        w.loadImage(second, true);
        afterCancel = state(w);
        crop->BottomControls()->CancelButton()->click();
    });
    crop->Show(CCropWindow::eMODE_RESULT);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(before.cropActive) << "the test drew a crop";
    // Comparing the whole list also proves that the question came only once.
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Projekt nicht gespeichert. Speichern?")});
    EXPECT_EQ(afterCancel, before);
    // The crop drawn stays the window's crop after it is closed.
    EXPECT_TRUE(crop->Data().m_bCropUsed);
    EXPECT_FLOAT_EQ(crop->Data().m_sRelativeCrop.p2.x.GetValue(), before.crop[2]);

    // "Ja": the work is saved as it is, then the other picture opens.
    m_answer = QStringLiteral("Ja");
    m_saveAnswer = m_images.path() + QStringLiteral("/work.verdaneProject");
    w.loadImage(second, true);
    ASSERT_TRUE(QFile::exists(m_saveAnswer));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), second);
    EXPECT_FALSE(w.showFullscreenAct->isChecked()) << "the reset went through";
    EXPECT_FALSE(crop->Data().m_bCropUsed) << "the new picture starts without the old crop";

    m_answer = QStringLiteral("Nein");
    w.openProject(m_saveAnswer);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // The project leads back to the first picture, so it was saved before the reset and not after
    // the second one was loaded.
    EXPECT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), first);
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, 960);
    // Both pictures are 960 wide; only the height, 640 against 600, tells them apart.
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, 640);
}

} // namespace reset_asks_first_test
} // namespace
