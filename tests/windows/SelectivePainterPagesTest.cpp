// The selective painter's composite image and texture pages, its central
// controls with the texture selector, the thumbnail buttons and the colour
// wheel, driven at widget level on a small image with services that stand
// in for the main window.
#include "tests/common/TestHome.h"

#include "app/CCursors.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/painter/CSePa_CentralControls.h"
#include "windows/painter/CSePa_ColorWheel.h"
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_TexturePage.h"
#include "windows/painter/CSePa_Thumbnails.h"
#include "windows/painter/CSePa_TypeControlStack.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"
#include "windows/painter/ISePa_WindowServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QAbstractButton>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace sp_pages_test {

// Supplies the model with its picture from one vector that the host owns. Callers get a raw
// pointer into it, so a later SetImage may reallocate the storage and leave earlier pointers
// dangling; the fixture therefore sets the image once, before the model exists.
class Host : public ISePa_Host
{
public:
    int w = 0, h = 0;
    std::vector<std::uint16_t> post;
    void SetImage(int width, int height)
    {
        w = width;
        h = height;
        // Three 16-bit samples per pixel, packed without row padding: 120 x 90 gives 32400 values.
        // Casting the first factor makes the whole product size_t instead of int.
        post.assign(std::size_t(w) * h * 3, 0);
        // The fixed seed gives the same noise in every run. Samples lie between 20000 and 20999,
        // an almost even dark grey against which a strongly coloured layer stands out clearly.
        std::mt19937 rng(7);
        for (std::size_t i = 0; i < post.size(); ++i)
            post[i] = std::uint16_t(20000 + (rng() % 1000));
    }
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = w;
        *height = h;
        // Before SetImage the size is 0 x 0 and the pointer is null, so callers can tell "no
        // image" by either.
        return post.empty() ? nullptr : post.data();
    }
    // Result and post-processed image are the same buffer here, so both report the same size and
    // samples.
    std::uint16_t *GetResultImage(int *width, int *height) override { return GetPostProcessedImage(width, height); }
    QString SelectImageFile() override { return QString(); }
    int LoadImageAsMask(const QString &, int, int, std::uint16_t *) override { return -1; }
    void SaveMaskImage(int, int, const std::uint16_t *) override {}
};

// The main window's picture and texture services: a picture "file" is a
// colour with a stated size; texture slot files are a set of slot numbers.
class Services : public ISePa_WindowServices
{
public:
    // The answer of the file dialog; an empty string means the user cancelled it.
    QString chosen;
    // Any value other than 0 is returned by the next loads as their error code, until a test sets
    // it back.
    int loadCode = 0;
    // The size reported for the file on disk. It is independent of the buffer that gets filled, so
    // tests can tell the stored original size (4000 x 3000) from the scaled picture (120 x 90).
    int fileW = 4000, fileH = 3000;
    std::uint16_t colour[3] = {60000, 5000, 5000};
    int loadCalls = 0;
    // Slot numbers that currently have a user file. Tests may also assign it directly, but then
    // the selector has to be told through UpdateThumbnails.
    std::vector<int> files;
    // Log of the texture service calls in order. Tests compare its last entries to check the
    // sequence, and its size to check that no further call was made.
    std::vector<QString> calls;
    QString dbPath;
    int dbResult = 0;

    QString SelectImageFile() override { return chosen; }
    // Counts the call first, so refused loads are counted too. Both error returns come before any
    // write, which leaves the caller's pixels and size variables untouched; only a successful load
    // fills width x height pixels with the one colour and reports the file's size.
    int LoadImageToBuffer(const QString &path, int width, int height, unsigned short *data, int *fw, int *fh,
                          bool) override
    {
        ++loadCalls;
        if (loadCode != 0)
            return loadCode;
        if (path.isEmpty())
            return -8;
        for (std::size_t i = 0; i < std::size_t(width) * height; ++i)
            for (int c = 0; c < 3; ++c)
                data[i * 3 + c] = colour[c];
        *fw = fileW;
        *fh = fileH;
        return 0;
    }
    bool TextureSlotFileExists(int slot) override { return std::find(files.begin(), files.end(), slot) != files.end(); }
    // Adds the slot without looking for an earlier entry, so importing twice into one slot lists
    // it twice. Deleting the slot removes every such entry.
    int ImportUserTexture(const QString &path, int slot) override
    {
        calls.push_back(QStringLiteral("import %1 %2").arg(path).arg(slot));
        files.push_back(slot);
        return 0;
    }
    int SaveUserTextureAsImage(const QString &path, int slot) override
    {
        // The quotes make an empty path visible in the log, as in "save '' 802".
        calls.push_back(QStringLiteral("save '%1' %2").arg(path).arg(slot));
        return 0;
    }
    int DeleteUserTextureSlotFile(int slot) override
    {
        calls.push_back(QStringLiteral("delete %1").arg(slot));
        files.erase(std::remove(files.begin(), files.end(), slot), files.end());
        return 0;
    }
    int DeleteAllUserTextureSlotFiles() override
    {
        calls.push_back(QStringLiteral("delete all"));
        files.clear();
        return 0;
    }
    void ReloadUserTextures() override { calls.push_back(QStringLiteral("reload")); }
    QString SelectTextureDatabaseOpenFile() override { return dbPath; }
    // Logs the attempt even when dbResult refuses it, and leaves the list of files alone in either
    // case.
    int LoadTextureDatabase(const QString &path) override
    {
        calls.push_back(QStringLiteral("load db %1").arg(path));
        return dbResult;
    }
    QString SelectTextureDatabaseSaveFile() override { return dbPath; }
    int SaveTextureDatabase(const QString &path) override
    {
        calls.push_back(QStringLiteral("save db %1").arg(path));
        return 0;
    }
};

// Builds a fresh model and dialog for each test around one small image. Tests drive the real
// widgets, then compare the selected mask's record, the picture in slot 0, the rendered working
// image, the service log and the texts of message boxes. Copies are handed out for pixels but a
// reference for the record, so a test can hold an old picture while it reads the live values.
class SPPages : public ::testing::Test
{
protected:
    // Runs once for the whole suite; the settings are put back before each single test in SetUp.
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        // Settings are process-wide as far as the tests see them, so they are reset here to keep
        // one test's changes from reaching the next.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // Takes the place of a blocking exec(): nobody is there to close a box, so each modal
        // dialog is recorded and answered at once. The lambda captures this, which is why TearDown
        // must remove it before the fixture dies.
        GUI::SetModalRunner([this](QDialog &d) {
            boxTexts.push_back(QString());
            for (QLabel *l : d.findChildren<QLabel *>())
                boxTexts.back() += l->text() + QLatin1Char('\n');
            // Questions are answered with their own buttons.
            if (auto *box = qobject_cast<QMessageBox *>(&d))
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == QLatin1String(answer ? "Ja" : "Nein")) {
                        b->click();
                        return box->result();
                    }
            return answer;
        });
        // The image has to exist before the model is built on the host, and the model before the
        // dialog. The services follow last, before a test calls Open.
        host.SetImage(120, 90);
        model = std::make_unique<CSelectivePainterModel>(&host);
        dialog = std::make_unique<CSelectivePainter>(model.get());
        dialog->SetWindowServices(&services);
    }
    void TearDown() override
    {
        // The dialog holds a plain pointer to the model and so must go first. The member order
        // below gives the same sequence should the fixture be destroyed without this step.
        dialog.reset();
        model.reset();
        GUI::SetModalRunner({});
    }
    void Open()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Showing the dialog
        // and then processing events lets the pending show and layout work finish before a test
        // looks at visibility or sizes.
        ASSERT_TRUE(dialog->Init(63));
        dialog->show();
        QApplication::processEvents();
    }
    // Selects the type (again, when it is current) and its first row.
    void SelectType(int type) { dialog->MaskControls()->OnTypeSelected(type, true); }
    // The composite mask of slot 0, active and fully painted.
    void ActiveFullCompositeMask()
    {
        SelectType(eMT_COMPOSITE);
        ASSERT_EQ(model->Masks().GetSelectedMask(), CSePa_MaskDescription(eMT_COMPOSITE, 100));
        auto *activate = dialog->MaskControls()->findChild<QPushButton *>(QStringLiteral("SP_activate"));
        ASSERT_NE(activate, nullptr);
        activate->click();
        TSePa_MaskBuffer &mask = model->Masks().GetBuffer(model->Masks().GetSelectedMask());
        // This writes into the mask buffer behind the dialog's back. No signal follows from it, so
        // the result must be recomputed by hand.
        std::fill_n(mask.Data(), std::size_t(host.w) * host.h, std::uint16_t(65535));
        Recompute();
    }
    // Recalculates the result with a default brush area and then passes the dialog 0x11, the same
    // update value that the mask controls send after a picture or texture change.
    void Recompute()
    {
        SSePa_BrushArea whole;
        model->Painter().CalcResult(whole);
        dialog->OnUpdate(0x11);
    }
    // Returns a copy of the rendered samples, so a test can compare the state before and after a
    // change. The length comes from the host's image; the working image must therefore have the
    // same width and height.
    std::vector<std::uint16_t> Working()
    {
        auto &b = model->Painter().GetWorkingImage();
        return std::vector<std::uint16_t>(b.HandleClearPolicy(), b.HandleClearPolicy() + host.post.size());
    }
    // Looks up the selected mask at each call. The reference is live: it shows what the controls
    // have just written, and after another mask is selected a new call leads to that mask's
    // record.
    SSePa_MaskParam &Param() { return model->Masks().GetParam(model->Masks().GetSelectedMask()); }
    CSePa_CompositePage *Composite() const { return dialog->TypeControls()->CompositePage(); }
    CSePa_TexturePage *Texture() const { return dialog->TypeControls()->TexturePage(); }
    CSePa_CentralControls *Central() const { return dialog->CentralControls(); }
    // A copy sized by the buffer's own width and height, unlike Working, which relies on the
    // host's size.
    std::vector<std::uint16_t> Picture(int slot)
    {
        TSePa_ImageBuffer &b = model->Images().GetImage(slot);
        return std::vector<std::uint16_t>(b.Data(), b.Data() + std::size_t(b.Width()) * b.Height() * 3);
    }

    Host host;
    Services services;
    std::unique_ptr<CSelectivePainterModel> model;
    std::unique_ptr<CSelectivePainter> dialog;
    // One entry per modal dialog, holding the text of all its labels. The number of entries is
    // thus the number of questions and messages shown.
    std::vector<QString> boxTexts;
    // 1 clicks "Ja" and 0 clicks "Nein". It stays in force for all following boxes until a test
    // changes it.
    int answer = 1;
};

// ---- composite page -----------------------------------------------------------------------------

TEST_F(SPPages, APictureLoadedIntoTheCompositeSlotIsScaledStoredAndRendered)
{
    Open();
    // The pages lie in the mask controls' group box.
    ASSERT_TRUE(dialog->MaskControls()->isAncestorOf(dialog->TypeControls()));
    // Index 0 is the empty page and a mask type's page sits at 1 + type, which is why the check
    // after activation adds 1.
    EXPECT_EQ(dialog->TypeControls()->currentIndex(), 0) << "an inactive mask shows the empty page";
    EXPECT_FALSE(Composite()->isVisibleTo(dialog.get()));
    ActiveFullCompositeMask();
    EXPECT_EQ(dialog->TypeControls()->currentIndex(), 1 + eMT_COMPOSITE) << "the active composite mask shows its page";
    EXPECT_TRUE(Composite()->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Composite()->Thumbnail()->isEnabled());
    EXPECT_FALSE(Composite()->Slider(CSePa_CompositePage::eZoom)->IsControlsEnabled()) << "no picture yet";
    // Taken with the mask active but no picture loaded, so what differs later comes from the
    // picture and not from switching the layer on.
    const std::vector<std::uint16_t> checkerboard = Working();

    services.chosen = QStringLiteral("/pictures/big.tif");
    // Created after the setup, so exactly the one update caused by the loaded picture is counted.
    QSignalSpy updates(dialog->MaskControls(), &CSePa_MaskControls::SigUpdate);
    Composite()->Thumbnail()->click();
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x11u);
    EXPECT_EQ(Param().strCOM_ImagePath, services.chosen);
    EXPECT_EQ(Param().iCOM_OriginalWidth, 4000);
    EXPECT_EQ(Param().iCOM_OriginalHeight, 3000);
    TSePa_ImageBuffer &image = model->Images().GetImage(0);
    EXPECT_TRUE(image.GetParam()->bOccupied);
    EXPECT_EQ(image.GetSize(), QSize(host.w, host.h)) << "the picture is scaled to the painter's image";
    // The first sample is the red value that the picture service wrote, which shows that its
    // buffer really reached slot 0.
    EXPECT_EQ(image.Data()[0], 60000);

    // The composite layer now lays the red picture over the image.
    const std::vector<std::uint16_t> red = Working();
    // Index of the red sample in the middle pixel: (45 x 120 + 60) x 3 = 16380. The next sample is
    // green.
    const std::size_t mid = (std::size_t(host.h / 2) * host.w + host.w / 2) * 3;
    EXPECT_NE(red, checkerboard);
    // The grey noise differs by less than 1000 between channels, while the picture has 60000 red
    // against 5000 green. A lead of more than 20000 can therefore only come from the picture. The
    // int casts keep the sum and the comparison signed.
    EXPECT_GT(int(red[mid]), int(red[mid + 1]) + 20000);
    // The thumbnail shows the picture, the controls are free.
    EXPECT_EQ(Composite()->Thumbnail()->DisplayMode(), CSePa_Thumbnail::eImage);
    EXPECT_FALSE(Composite()->Thumbnail()->icon().isNull());
    EXPECT_TRUE(Composite()->Slider(CSePa_CompositePage::eZoom)->IsControlsEnabled());
    EXPECT_TRUE(Composite()->FlipXButton()->isEnabled());

    // The luminance slider darkens the layer through the record.
    Composite()->Slider(CSePa_CompositePage::eLuminance)->SetValueRel(0.0f);
    EXPECT_FLOAT_EQ(Param().fCOM_LuminanceRel, 0.0f);
    EXPECT_LT(Working()[mid], red[mid]);
}

TEST_F(SPPages, EachCompositeControlWritesItsOwnValue)
{
    Open();
    ActiveFullCompositeMask();
    services.chosen = QStringLiteral("/pictures/p.png");
    Composite()->Thumbnail()->click();
    // Pairs a slider with the record field it must write. The member pointer lets one loop read,
    // change and restore any of the float fields.
    struct SCase {
        int slider;
        float SSePa_MaskParam::*field;
    };
    const SCase cases[] = {
        {CSePa_CompositePage::eAspect, &SSePa_MaskParam::fCOM_AspectRel},
        {CSePa_CompositePage::eZoom, &SSePa_MaskParam::fCOM_ZoomRel},
        {CSePa_CompositePage::eScrollH, &SSePa_MaskParam::fCOM_ScrollHRel},
        {CSePa_CompositePage::eScrollV, &SSePa_MaskParam::fCOM_ScrollVRel},
        {CSePa_CompositePage::eLuminance, &SSePa_MaskParam::fCOM_LuminanceRel},
        {CSePa_CompositePage::eContrast, &SSePa_MaskParam::fCOM_ContrastRel},
        {CSePa_CompositePage::eSaturation, &SSePa_MaskParam::fCOM_SaturationRel},
    };
    for (const SCase &c : cases) {
        // A copy, not a reference: it must keep the old values while the slider writes into the
        // live record.
        const SSePa_MaskParam before = Param();
        GUI::CSlider *s = Composite()->Slider(c.slider);
        EXPECT_EQ(s->GetSlider()->value(), 50) << c.slider << ": the record's default shows in the middle";
        EXPECT_EQ(s->GetSlider()->GetDefaultValue(), 50) << c.slider;
        // 0.83 is away from the default 0.5, so a slider that writes nothing, or writes to a
        // neighbour's field, is noticed.
        s->SetValueRel(0.83f);
        EXPECT_FLOAT_EQ(Param().*c.field, 0.83f) << c.slider;
        // The expected record is the old one with a single field changed. Comparing whole records
        // thus also catches a control that writes a second value on the side.
        SSePa_MaskParam expected = before;
        expected.*c.field = 0.83f;
        EXPECT_FALSE(Param() != expected) << c.slider << ": no other value changed";
        // Puts the value back directly in the record, then has the dialog read it again so that
        // the slider follows. Without this the defaults button would already be enabled when it is
        // checked below.
        Param().*c.field = before.*c.field;
        dialog->OnUpdate(0);
    }
    Composite()->TilingButton()->click();
    EXPECT_TRUE(Param().bCOM_Tiling);
    Composite()->AutoAspectButton()->click();
    EXPECT_TRUE(Param().bCOM_AutoAspect);
    EXPECT_FALSE(Composite()->Slider(CSePa_CompositePage::eAspect)->IsControlsEnabled())
        << "auto aspect leaves the aspect to the picture";
    EXPECT_TRUE(Composite()->Slider(CSePa_CompositePage::eZoom)->IsControlsEnabled());

    // The defaults button: offered once a value differs, asks, and resets
    // the values only (path, flags and picture size stay).
    EXPECT_FALSE(Composite()->DefaultsButton()->isEnabled()) << "every value still at its default";
    Composite()->Slider(CSePa_CompositePage::eSaturation)->SetValueRel(0.9f);
    ASSERT_TRUE(Composite()->DefaultsButton()->isEnabled());
    // The first click is answered with no and the second with yes. The count of two boxes
    // afterwards shows that both clicks asked, and that nothing earlier in this test opened a box.
    answer = 0;
    Composite()->DefaultsButton()->click();
    EXPECT_FLOAT_EQ(Param().fCOM_SaturationRel, 0.9f) << "no: nothing changes";
    answer = 1;
    Composite()->DefaultsButton()->click();
    EXPECT_EQ(boxTexts.size(), 2u);
    EXPECT_FLOAT_EQ(Param().fCOM_SaturationRel, 0.5f);
    EXPECT_EQ(Composite()->Slider(CSePa_CompositePage::eSaturation)->GetSlider()->value(), 50);
    EXPECT_EQ(Param().strCOM_ImagePath, services.chosen);
    EXPECT_TRUE(Param().bCOM_Tiling);
    EXPECT_EQ(Param().iCOM_OriginalWidth, 4000);
    EXPECT_FALSE(Composite()->DefaultsButton()->isEnabled());
}

TEST_F(SPPages, FlipXTwiceRestoresThePictureAndAnEmptySlotStaysAsItIs)
{
    Open();
    ActiveFullCompositeMask();
    QSignalSpy updates(dialog->MaskControls(), &CSePa_MaskControls::SigUpdate);
    // No picture loaded: nothing turns, but the result is still recalculated.
    const std::vector<std::uint16_t> empty = Picture(0);
    // Called on the controls directly, so the empty slot is tested whatever state the page's
    // button is in.
    dialog->MaskControls()->COM_OnImageFlipX();
    EXPECT_EQ(Picture(0), empty);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x11u);

    services.chosen = QStringLiteral("/pictures/p.png");
    Composite()->Thumbnail()->click();
    // A left-right gradient in the picture shows the turn.
    TSePa_ImageBuffer &image = model->Images().GetImage(0);
    // The loaded picture has one colour throughout, so a flip would not show. Red now rises by 500
    // per column, to 119 x 500 = 59500 at the right edge, which still fits into 16 bits.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Data()[(std::size_t(y) * image.Width() + x) * 3] = std::uint16_t(x * 500);
    // Must be taken after the gradient is written, as it is the reference for every flip that
    // follows.
    const std::vector<std::uint16_t> loaded = Picture(0);
    Composite()->FlipXButton()->click();
    // After one flip the first pixel holds what was in the last column of the first row, sample
    // 119 x 3 = 357, with the value 59500.
    EXPECT_EQ(Picture(0)[0], loaded[std::size_t(image.Width() - 1) * 3]);
    Composite()->FlipXButton()->click();
    EXPECT_EQ(Picture(0), loaded);
    Composite()->FlipYButton()->click();
    Composite()->FlipYButton()->click();
    EXPECT_EQ(Picture(0), loaded);
}

TEST_F(SPPages, BadPictureInputChangesNothingButTheStoredPath)
{
    Open();
    ActiveFullCompositeMask();
    // Picture and rendered result are both kept, since a failed load must leave the slot's pixels
    // as well as the visible image unchanged.
    const std::vector<std::uint16_t> before = Picture(0);
    const std::vector<std::uint16_t> result = Working();

    // Cancelled dialog: nothing at all.
    services.chosen.clear();
    // The service would count even a refused load, so a count of 0 shows that the cancelled dialog
    // ended the operation before any loading.
    Composite()->Thumbnail()->click();
    EXPECT_TRUE(Param().strCOM_ImagePath.isEmpty());
    EXPECT_EQ(services.loadCalls, 0);

    // An unreadable file: the path is kept, picture, size and occupancy are
    // not, and the user is told which file could not be read.
    services.chosen = QStringLiteral("/pictures/broken.tif");
    services.loadCode = -1;
    Composite()->Thumbnail()->click();
    EXPECT_EQ(Param().strCOM_ImagePath, services.chosen);
    EXPECT_EQ(Param().iCOM_OriginalWidth, 0);
    EXPECT_FALSE(model->Images().GetImage(0).GetParam()->bOccupied);
    EXPECT_EQ(Picture(0), before);
    EXPECT_EQ(Working(), result);
    // The cancelled dialog before this showed no message; the single box belongs to the unreadable
    // file.
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_TRUE(boxTexts[0].contains(services.chosen)) << boxTexts[0].toStdString();
    EXPECT_FALSE(boxTexts[0].contains(QStringLiteral("MP_OUTOFMEMORY")));

    // A standard mask: the composite operations do nothing.
    SelectType(eMT_STANDARD);
    // Loading would succeed again from here. A count of 0 then proves that the page itself
    // declined because of the mask type, rather than that the service failed.
    services.loadCode = 0;
    services.loadCalls = 0;
    EXPECT_FALSE(Composite()->LoadImage());
    EXPECT_EQ(services.loadCalls, 0);
    // -1 means that the selected mask has no composite slot. Remove and flip must then leave the
    // picture of slot 0 alone as well, which the last comparison checks.
    EXPECT_EQ(Composite()->SelectedSlot(), -1);
    Composite()->RemoveImage();
    dialog->MaskControls()->COM_OnImageFlipX();
    EXPECT_EQ(Picture(0), before);
}

TEST_F(SPPages, RemoveImagePutsBackTheCheckerboard)
{
    Open();
    ActiveFullCompositeMask();
    TSePa_ImageBuffer &board = model->Images().GetCheckerboard();
    // Copied before loading, so the comparison at the end does not depend on what happens to the
    // shared checkerboard buffer in between.
    const std::vector<std::uint16_t> checkerboard(board.Data(), board.Data() + std::size_t(host.w) * host.h * 3);
    services.chosen = QStringLiteral("/pictures/p.png");
    Composite()->Thumbnail()->click();
    // Makes sure that the picture really replaced the checkerboard; otherwise the removal below
    // would pass without doing anything.
    ASSERT_NE(Picture(0), checkerboard);
    Composite()->RemoveImage();
    EXPECT_EQ(Picture(0), checkerboard);
}

// ---- texture page -------------------------------------------------------------------------------

TEST_F(SPPages, TexturePageSlidersWriteTheirValuesAndDefaultToTheRecordsDefaults)
{
    Open();
    // No texture mask exists in this edition; the page writes whatever mask
    // is selected, and its double-click values are the record's defaults.
    SelectType(eMT_COMPOSITE);
    // Adds the expected double-click position to the slider and field pair, because here the
    // defaults differ: scale and specularity rest at 0, image structure at 20 and the others at
    // 50.
    struct SCase {
        int slider;
        float SSePa_MaskParam::*field;
        int defaultPos;
    };
    const SCase cases[] = {
        {CSePa_TexturePage::eScale, &SSePa_MaskParam::fTXT_ScaleRel, 0},
        {CSePa_TexturePage::eScaleH, &SSePa_MaskParam::fTXT_ScaleHRel, 50},
        {CSePa_TexturePage::eScaleV, &SSePa_MaskParam::fTXT_ScaleVRel, 50},
        {CSePa_TexturePage::eOffsetH, &SSePa_MaskParam::fTXT_OffsetHRel, 50},
        {CSePa_TexturePage::eOffsetV, &SSePa_MaskParam::fTXT_OffsetVRel, 50},
        {CSePa_TexturePage::eLuminance, &SSePa_MaskParam::fTXT_LuminanceRel, 50},
        {CSePa_TexturePage::eContrast, &SSePa_MaskParam::fTXT_ContrastRel, 50},
        {CSePa_TexturePage::eGammaR, &SSePa_MaskParam::fTXT_GammaRRel, 50},
        {CSePa_TexturePage::eGammaG, &SSePa_MaskParam::fTXT_GammaGRel, 50},
        {CSePa_TexturePage::eGammaB, &SSePa_MaskParam::fTXT_GammaBRel, 50},
        {CSePa_TexturePage::eColorSource, &SSePa_MaskParam::fTXT_ColorSourceRel, 50},
        {CSePa_TexturePage::eSpecularity, &SSePa_MaskParam::fTXT_SpecularityRel, 0},
        {CSePa_TexturePage::eImageStructure, &SSePa_MaskParam::fTXT_ImageStructureRel, 20},
        {CSePa_TexturePage::eDistortH, &SSePa_MaskParam::fTXT_DistortHRel, 50},
        {CSePa_TexturePage::eDistortV, &SSePa_MaskParam::fTXT_DistortVRel, 50},
    };
    for (const SCase &c : cases) {
        GUI::CSlider *s = Texture()->Slider(c.slider);
        // 0.37 matches none of the defaults in the table. No restoring is needed, since each round
        // checks only its own field.
        s->SetValueRel(0.37f);
        EXPECT_FLOAT_EQ(Param().*c.field, 0.37f) << c.slider;
        // The double-click value is the record's default.
        EXPECT_EQ(s->GetSlider()->GetDefaultValue(), c.defaultPos) << c.slider;
    }
}

TEST_F(SPPages, ATextureChosenInTheSelectorGoesIntoTheRecord)
{
    Open();
    SelectType(eMT_COMPOSITE);
    EXPECT_EQ(Param().iTXT_TextureIdx, -1);
    // The thumbnail opens the selector with the mask's slot (none here).
    dialog->MaskControls()->TXT_OnTextureClicked();
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::eSelector);
    EXPECT_EQ(Central()->Selector()->SelectedSlot(), -1);
    QSignalSpy updates(dialog->MaskControls(), &CSePa_MaskControls::SigUpdate);
    // Thumbnails count from 0 while the record stores texture slots that begin at 800, so
    // thumbnail 5 gives 805.
    Central()->Selector()->Thumbnail(5)->click();
    EXPECT_EQ(Param().iTXT_TextureIdx, 805);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x11u);
    // Choosing a texture also closes the selector, with no separate click on its close button.
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::ePaintingView);
    // A composite record is no texture record: the page shows nothing.
    EXPECT_EQ(Texture()->TextureRecord().iTextureSlot, -1);
}

// ---- central controls and texture selector -----------------------------------------------------

TEST_F(SPPages, EscapeClosesTheSelectorButKeepsTheDialog)
{
    Open();
    // A paint mode must be active first, or the check that opening the selector sets it back to 0
    // would prove nothing.
    dialog->PaintControls()->ModeButton(0)->click();
    ASSERT_NE(model->Painter().GetMode(), 0);
    // The selector is opened with a slot number, not a grid index: 803 - 800 marks thumbnail 3.
    Central()->OnOpenSelector(803);
    EXPECT_EQ(model->Painter().GetMode(), 0) << "opening the selector stops painting";
    EXPECT_TRUE(Central()->EscapeShortcut()->isEnabled());
    EXPECT_FALSE(dialog->MaskControls()->isEnabled());
    EXPECT_FALSE(dialog->PaintControls()->isEnabled()) << "no painting while the view is hidden";
    EXPECT_TRUE(Central()->Selector()->Thumbnail(3)->Data().bSelected);
    EXPECT_FALSE(Central()->Selector()->Thumbnail(4)->Data().bSelected);

    // While the central area shows the selector or the colour wheel, reject does not close the
    // dialog. It works again only once the painting view is back, as the end of this test shows.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays while the selector is open";
    // Triggers the shortcut's signal directly, so the test does not depend on which window has the
    // keyboard focus.
    emit Central()->EscapeShortcut()->activated();
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::ePaintingView);
    EXPECT_FALSE(Central()->EscapeShortcut()->isEnabled());
    EXPECT_TRUE(dialog->MaskControls()->isEnabled());
    EXPECT_TRUE(dialog->PaintControls()->isEnabled());
    EXPECT_TRUE(dialog->isVisible());

    Central()->OnOpenColorWheel(2, QColor(255, 0, 0));
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::eColorWheel);
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    Central()->ColorWheel()->CloseButton()->click();
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::ePaintingView);
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SPPages, SelectorCloseReportsTheSelectedTextureAgain)
{
    Open();
    QSignalSpy picked(Central()->Selector(), &CSePa_Selector::SigTextureSelect);
    // -1 opens the selector with no thumbnail selected, so closing has no texture to report.
    Central()->OnOpenSelector(-1);
    Central()->Selector()->GeneralControls()->CloseButton()->click();
    EXPECT_EQ(picked.count(), 0) << "nothing chosen: only closes";
    Central()->OnOpenSelector(810);
    Central()->Selector()->GeneralControls()->CloseButton()->click();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 810);
    // An index outside the grid only closes.
    Central()->OnOpenSelector(810);
    // The selector was opened with 810 selected, yet a bad index must not fall back to reporting
    // that selection. The count stays at 1 although the page closes.
    Central()->Selector()->OnTextureSelect(64);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(Central()->CurrentPage(), CSePa_CentralControls::ePaintingView);
}

TEST_F(SPPages, SelectorSlotsAndDatabaseGoThroughTheTextureServices)
{
    Open();
    CSePa_Selector *sel = Central()->Selector();
    Central()->OnOpenSelector(-1);
    CSePa_TextureDatabaseControls *db = sel->DatabaseControls();
    // Switches to the controls for the whole texture set. Button 0 loads, 1 saves and 2 resets;
    // the last two need at least one slot with a file.
    db->OnShowSetControls();
    EXPECT_FALSE(sel->IsAnySlotOccupied());
    EXPECT_TRUE(db->SetButton(0)->isEnabled());
    EXPECT_FALSE(db->SetButton(1)->isEnabled()) << "nothing to save";
    EXPECT_FALSE(db->SetButton(2)->isEnabled()) << "nothing to reset";

    // Import into thumbnail 2 (slot 802): the file now exists, delete is offered.
    services.chosen = QStringLiteral("/pictures/wood.jpg");
    sel->OnTextureLoad(2);
    // The grid index is turned into a slot number before it reaches the service: 2 + 800 = 802.
    EXPECT_EQ(services.calls.back(), QStringLiteral("import /pictures/wood.jpg 802"));
    EXPECT_TRUE(sel->IsAnySlotOccupied());
    EXPECT_TRUE(sel->Thumbnail(2)->Data().bExists);
    EXPECT_FALSE(sel->Thumbnail(3)->Data().bExists);
    EXPECT_TRUE(db->SetButton(1)->isEnabled());

    sel->OnTextureSave(2);
    // The selector passes an empty path, and the chosen import file must not slip through to the
    // save call.
    EXPECT_EQ(services.calls.back(), QStringLiteral("save '' 802"));
    sel->OnTextureDelete(2);
    // The next check reads the second last entry; with fewer than two entries that index would
    // wrap around.
    ASSERT_GE(services.calls.size(), 2u);
    // The order matters: the file has to be gone before the reload, or the texture would be read
    // in again.
    EXPECT_EQ(services.calls[services.calls.size() - 2], QStringLiteral("delete 802"));
    EXPECT_EQ(services.calls.back(), QStringLiteral("reload"));
    EXPECT_FALSE(sel->Thumbnail(2)->Data().bExists);
    // Indexes outside the grid reach no service.
    const std::size_t n = services.calls.size();
    sel->OnTextureLoad(-1);
    sel->OnTextureSave(64);
    sel->OnTextureDelete(99);
    EXPECT_EQ(services.calls.size(), n);

    // With no user file the load asks nothing; a refused database changes
    // nothing the selector shows.
    services.dbPath = QStringLiteral("/db/set.tdb");
    // Stays refused for the rest of this test, so neither load can bring in files.
    services.dbResult = -13;
    boxTexts.clear();
    sel->OnLoadSet();
    EXPECT_TRUE(boxTexts.empty());
    // The load is the last entry in the log, so no reload follows a refused database.
    EXPECT_EQ(services.calls.back(), QStringLiteral("load db /db/set.tdb"));
    // With a file present the load asks first; "no" keeps everything.
    services.files = {807};
    // The list was changed directly and not through an import, so the selector has to look at the
    // slots again before it knows that there is something to lose.
    sel->UpdateThumbnails();
    answer = 0;
    sel->OnLoadSet();
    EXPECT_EQ(boxTexts.size(), 1u);
    // This entry is still the one from the first attempt. The total of n + 1 shows that the
    // refused question added no second call.
    EXPECT_EQ(services.calls.back(), QStringLiteral("load db /db/set.tdb"));
    EXPECT_EQ(services.calls.size(), n + 1);
    // Reset always asks; yes deletes every user file and reloads.
    answer = 1;
    sel->OnResetSet();
    EXPECT_EQ(boxTexts.size(), 2u);
    // Again the deletion is second last, with the reload after it.
    EXPECT_EQ(services.calls[services.calls.size() - 2], QStringLiteral("delete all"));
    EXPECT_FALSE(sel->IsAnySlotOccupied());
    // Saving with a cancelled file dialog writes nothing.
    services.dbPath.clear();
    const std::size_t m = services.calls.size();
    sel->OnSaveSet();
    EXPECT_EQ(services.calls.size(), m);
}

// ---- thumbnails ---------------------------------------------------------------------------------

TEST_F(SPPages, ThumbnailsNeverShrinkBelowTwentyAndEmptySlotsShowTheEmptyState)
{
    CSePa_TextureThumbnail t(true);
    // Each side is raised to 20 separately. The icon is 10 pixels smaller than the button in both
    // directions, here 10 x 10.
    t.SetSize(QSize(5, 8));
    EXPECT_EQ(t.size(), QSize(20, 20));
    EXPECT_EQ(t.iconSize(), QSize(10, 10));
    t.LayoutButtons();
    EXPECT_EQ(t.Button(CSePa_TextureThumbnail::eLoad)->Rect().size(), QSize(10, 10));
    // One side of 0 rejects the whole size, so the valid 50 is not taken over either.
    t.SetSize(QSize(0, 50));
    EXPECT_EQ(t.size(), QSize(20, 20)) << "a side of 0 changes nothing";

    // A slot without a texture shows the empty state, never an older picture.
    t.SetSize(QSize(60, 60));
    SSePa_ThumbnailData d;
    d.iTextureSlot = 1279; // no texture loaded there in this test
    t.SetTexture(d);
    const QImage shown = t.icon().pixmap(t.iconSize()).toImage();
    ASSERT_FALSE(shown.isNull());
    // QColor built from a plain number is opaque, so the pixel has to be opaque too. The point (1,
    // 1) lies inside the first field of the pattern.
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(0x585858)) << "checkerboard";
    // An image display of a valid RGB48 view.
    std::vector<unsigned short> px(size_t(40) * 20 * 3, 65535);
    d.Clear();
    // The view is given a plain pointer into px with 40 x 20 pixels of three 16-bit samples, so px
    // stays in scope until the thumbnail has been checked.
    d.Image.Set(px.data(), QSize(40, 20));
    t.SetImage(d);
    EXPECT_EQ(t.DisplayMode(), CSePa_Thumbnail::eImage);
    const QImage image = t.icon().pixmap(t.iconSize()).toImage();
    // The icon area is 60 - 10 = 50 pixels on each side. A 40 x 20 picture fits with a factor of
    // 1.25 and becomes 50 x 25, so the width fills the area.
    EXPECT_EQ(image.width(), 50) << "fitted with its aspect ratio";
    // Clear on a thumbnail already showing its empty state changes nothing.
    t.Clear();
    EXPECT_EQ(t.DisplayMode(), CSePa_Thumbnail::eCheckerboard);
    // The cache key identifies the icon's contents. If it is the same after a second Clear, no new
    // icon was set.
    const qint64 key = t.icon().cacheKey();
    t.Clear();
    EXPECT_EQ(t.icon().cacheKey(), key);
}

TEST_F(SPPages, ASubButtonPressDoesNotPressTheThumbnail)
{
    CSePa_TextureThumbnail t(false);
    t.SetSize(QSize(80, 80));
    t.show();
    QApplication::processEvents();
    t.OnOpenPresssed(); // load, save and delete show at once
    SSePa_ThumbnailData d;
    d.bExists = false;
    d.iTextureSlot = 800;
    t.SetTexture(d);
    // repaint() paints at once, whereas update() would only queue it. The enabled states are
    // settled while painting, so they are not valid before this.
    t.repaint(); // enables the buttons: delete only with a user file
    CSePa_ThumbnailButton *load = t.Button(CSePa_TextureThumbnail::eLoad);
    CSePa_ThumbnailButton *del = t.Button(CSePa_TextureThumbnail::eDelete);
    ASSERT_TRUE(load->IsVisible());
    EXPECT_FALSE(del->IsEnabled());
    // Watches both levels: the thumbnail's own load signal, and the released signal of
    // QPushButton, which would mean that the press went through to the thumbnail itself.
    QSignalSpy loads(&t, &CSePa_TextureThumbnail::SigLoad), released(&t, &QPushButton::released);
    const QPoint in = load->Rect().center();
    // Sends an event straight to the widget and returns after it is handled. For a release, held
    // must no longer contain the released button, as Qt reports the buttons that are still down.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), t.mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(&t, &e);
    };
    // The pointer is moved onto the button before the press, the order in which a real mouse would
    // deliver the events.
    send(QEvent::MouseMove, in, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, in, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(released.count(), 0);
    // Pressed on the button, released outside it: nothing.
    send(QEvent::MouseMove, in, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
    // (40, 40) is the middle of the 80 x 80 thumbnail, outside the load button. The count of 1
    // still comes from the first click.
    send(QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(loads.count(), 1);
    // The delete button of a slot without a file cannot be pressed.
    QSignalSpy deletes(&t, &CSePa_TextureThumbnail::SigDelete);
    const QPoint onDelete = del->Rect().center();
    send(QEvent::MouseMove, onDelete, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, onDelete, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onDelete, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(deletes.count(), 0);
}

// ---- colour wheel -------------------------------------------------------------------------------

class SPColorWheel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The size is fixed first, because the wheel's image is made for the label's current size.
        // All coordinates in these tests assume 200 x 200 with the centre at (100, 100).
        label()->setFixedSize(200, 200);
        label()->CreateImage();
    }
    CSePa_ColorWheelLabel *label() const { return wheel.Label(); }
    // The wheel's pixel at `deg` degrees counter-clockwise from the top, `r` pixels from the centre.
    QColor At(float deg, float r) const
    {
        const double a = deg * M_PI / 180.0;
        return label()->GetColorAt(QPoint(100 + int(std::lround(-std::sin(a) * r)), 100 + int(std::lround(-std::cos(a) * r))));
    }
    CSePa_ColorWheel wheel;
};

TEST_F(SPColorWheel, HueRunsCounterClockwiseFromRedAtTheTopAndWhiteAtTheCentre)
{
    EXPECT_EQ(label()->Radius(), 84);
    EXPECT_EQ(label()->Centre(), QPoint(100, 100));
    struct SCase {
        float deg, r;
        QColor colour;
        // The largest allowed sum of the differences in red, green and blue, not a limit per
        // channel. It leaves room for rounding to whole pixels; the centre must be exactly white.
        int tolerance;
    };
    // Hues are read at 83, just inside the radius of 84, where they are nearly pure. At half the
    // radius, 42, the colour is half way to white: 255 x 0.5 is about 128 in green and blue.
    const SCase cases[] = {
        {0, 83, QColor(255, 0, 0), 12},   {60, 83, QColor(255, 0, 255), 12}, {120, 83, QColor(0, 0, 255), 12},
        {180, 83, QColor(0, 255, 255), 12}, {240, 83, QColor(0, 255, 0), 12}, {300, 83, QColor(255, 255, 0), 12},
        {0, 0, QColor(255, 255, 255), 0},  {0, 42, QColor(255, 128, 128), 12},
    };
    for (const SCase &c : cases) {
        const QColor got = At(c.deg, c.r);
        EXPECT_EQ(got.alpha(), 255) << c.deg << "/" << c.r;
        EXPECT_LE(std::abs(got.red() - c.colour.red()) + std::abs(got.green() - c.colour.green())
                      + std::abs(got.blue() - c.colour.blue()),
                  c.tolerance)
            << c.deg << "/" << c.r << ": " << got.name().toStdString();
    }
    // Beyond the radius the wheel is transparent: no pipette there.
    EXPECT_EQ(At(0, 86).alpha(), 0);
    EXPECT_EQ(label()->GetColorAt(QPoint(5, 5)), QColor(0, 0, 0, 0));
    // This point lies outside the label altogether and must give the same transparent colour
    // instead of reading beyond the image.
    EXPECT_EQ(label()->GetColorAt(QPoint(-1, 500)), QColor(0, 0, 0, 0));
}

TEST_F(SPColorWheel, TheGratingHasTwelveDegreeAndFifthBrightnessSteps)
{
    wheel.GratingButton()->click();
    ASSERT_EQ(label()->Style(), 1);
    // Within one 12-degree sector and one ring the colour is the same.
    EXPECT_EQ(At(1, 60), At(10, 60));
    EXPECT_NE(At(10, 60), At(14, 60));
    EXPECT_EQ(At(3, 60), At(3, 65));
    // Brightness levels: the distinct whites along a ray are multiples of 0.2.
    std::vector<int> greens;
    for (int r = 0; r <= 83; ++r) {
        // Along the red ray only the amount of white changes, so green alone shows the level: 255
        // at the centre, falling to 0 at the rim.
        const int g = At(0, float(r)).green();
        if (greens.empty() || greens.back() != g)
            greens.push_back(g);
    }
    // Six levels from 0 to 1 in steps of a fifth are 0, 51, 102, 153, 204 and 255, each divisible
    // by 255 / 5 = 51. A level is stored only when it differs from the previous one, so a ring
    // that flickered would raise the count.
    EXPECT_EQ(greens.size(), 6u);
    for (int g : greens)
        EXPECT_EQ(g % 51, 0) << g;
}

TEST_F(SPColorWheel, TheMarkerFindsTheOpeningColourAndBlackHasNone)
{
    wheel.SetColor(3, QColor(0, 0, 0));
    label()->SetCurrentColorPos();
    // Black does not occur on the wheel, and (0, 0) stands for "no marker". That point is in the
    // transparent corner, so it cannot be a real match.
    EXPECT_EQ(label()->MarkerPos(), QPoint(0, 0));
    wheel.SetColor(3, QColor(255, 0, 0));
    label()->SetCurrentColorPos();
    const QPoint m = label()->MarkerPos();
    EXPECT_LE(std::abs(m.x() - 100), 2);
    // The rim is at y = 100 - 84 = 16, so a marker above 25 is within about nine pixels of it.
    EXPECT_LT(m.y(), 100 - 75) << "pure red lies at the top of the rim";
    // Toggling the grating moves the marker to the other image's best match.
    wheel.SetColor(3, QColor(0, 0, 255));
    wheel.GratingButton()->click();
    // Blue lies at 120 degrees counter-clockwise, to the lower left: near the rim about (27, 142).
    // The position is read without calling SetCurrentColorPos, so the click on the grating button
    // must have updated it.
    const QPoint g = label()->MarkerPos();
    EXPECT_LT(g.x(), 100 - 50);
    EXPECT_GT(g.y(), 100);
}

TEST_F(SPColorWheel, ClosingThePageUnderThePipetteRestoresTheCursor)
{
    wheel.show();
    // Size and image are set again after showing, so that the point below is read on a 200 pixel
    // wheel. (100, 30) is 70 pixels above the centre and inside the radius of 84.
    label()->setFixedSize(200, 200);
    label()->CreateImage();
    const QPoint p(100, 30);
    QMouseEvent move(QEvent::MouseMove, QPointF(p), label()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label(), &move);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // Qt keeps override cursors on a stack, and each one set needs its own restore. A second move
    // over the wheel must not push another, or one would be left after the wheel is hidden.
    QApplication::sendEvent(label(), &move);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), g_CursorPipette.shape());
    wheel.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SPColorWheel, APickEmitsTheOpaqueColourAndThenCloses)
{
    // The number given here comes back with the picked colour, so the receiver knows which colour
    // was being edited.
    wheel.SetColor(7, QColor(1, 2, 3));
    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect), closed(&wheel, &CSePa_ColorWheel::SigClose);
    // The two spies only count their own signal. This shared list records the sequence: the colour
    // has to be delivered before the page closes.
    std::vector<QString> order;
    QObject::connect(&wheel, &CSePa_ColorWheel::SigColorSelect, [&] { order.push_back(QStringLiteral("pick")); });
    QObject::connect(&wheel, &CSePa_ColorWheel::SigClose, [&] { order.push_back(QStringLiteral("close")); });
    const QPoint p(100, 30);
    const QColor expected = label()->GetColorAt(p);
    QMouseEvent move(QEvent::MouseMove, QPointF(p), label()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The move comes before the press because it is what tells the label that the pointer is over
    // a colour.
    QApplication::sendEvent(label(), &move);
    EXPECT_TRUE(label()->IsOverColor());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), label()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label(), &press);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 7);
    const QColor got = picked.at(0).at(1).value<QColor>();
    EXPECT_EQ(got.alpha(), 255);
    // rgb() always reports full opacity, so this compares the three channels only; alpha is
    // checked separately above.
    EXPECT_EQ(got.rgb(), expected.rgb());
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("pick"), QStringLiteral("close")}));
    // Outside the wheel: no pipette, no pick.
    QMouseEvent out(QEvent::MouseMove, QPointF(2, 2), label()->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(label(), &out);
    EXPECT_FALSE(label()->IsOverColor());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The same press as before, on a valid point, but the last move was outside the wheel. It must
    // not pick: the state left by the move decides, not just the position of the press.
    QApplication::sendEvent(label(), &press);
    QMouseEvent pressOut(QEvent::MouseButtonPress, QPointF(2, 2), label()->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label(), &pressOut);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

} // namespace sp_pages_test

namespace sp_pages_test {
namespace sp_pages_background {
// Style resolver that fixes the box gradient from 000000 at the top to c8c8c8, grey 200, at the
// bottom. Other templates are returned unchanged.
QString BoxColours(const QString &templ)
{
    if (templ == QLatin1String("STYLE_BOXCOLOR+1"))
        return QStringLiteral("000000");
    if (templ == QLatin1String("STYLE_BOXCOLOR"))
        return QStringLiteral("c8c8c8");
    return templ;
}
// Gives a word in place of the lower colour, so the page has no number to calculate with.
QString NoColours(const QString &templ) { return templ == QLatin1String("STYLE_BOXCOLOR") ? QStringLiteral("none") : templ; }
} // namespace sp_pages_background

// A type page continues the box gradient behind it (darkened); page 0 and a
// style whose box colours are not numbers leave the sheets as they are.
TEST_F(SPPages, TypePagesContinueTheBoxGradientBehindThem)
{
    CSePa_TypeControlStack stack(model.get());
    stack.resize(100, 200);
    // The stack hands out plain QWidget pointers; the cast relies on its pages being nested type
    // controls and is not checked at run time.
    auto *page = static_cast<CSePa_TypeControlStack::CNestedTypeControl *>(stack.widget(1));
    page->setGeometry(0, 0, 100, 50); // the top quarter of the stack
    // The unusable style comes first, while the sheet has never been written. Run after the valid
    // one, an empty sheet could not be expected, since the page leaves the old sheet as it is.
    GUI::SetStyleResolver(&sp_pages_background::NoColours);
    page->UpdateBackground();
    EXPECT_TRUE(page->styleSheet().isEmpty());
    GUI::SetStyleResolver(&sp_pages_background::BoxColours);
    page->UpdateBackground();
    // The page covers 0 to 50 of 200 pixels, so the gradient has reached a quarter of its way at
    // the lower edge, grey 50, which is then darkened to about 43. mid(1) drops the leading #
    // because the expected sheet has its own.
    const QString end = QColor(50, 50, 50).darker(115).name().mid(1); // 200 x 0.25
    EXPECT_EQ(page->styleSheet(), QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
                                                 "y2: 1, stop: 0 #000000, stop: 1 #%1); }")
                                      .arg(end));
    auto *empty = static_cast<CSePa_TypeControlStack::CNestedTypeControl *>(stack.widget(0));
    empty->UpdateBackground();
    EXPECT_TRUE(empty->styleSheet().isEmpty()) << "page 0 has no content widget";
    // The resolver is set through a global function and would outlast this test. The EXPECT checks
    // above do not return early, so this line is reached even when one fails.
    GUI::SetStyleResolver(nullptr);
}

} // namespace sp_pages_test
