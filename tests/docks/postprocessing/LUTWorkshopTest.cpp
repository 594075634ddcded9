/*
 * Drives the LUT controls of HDRPostProcessingDockWidget by clicks, slider moves and project
 * loads, then checks the LUT table, the control states, the written files and how often the host
 * had to run. The fixture joins a real dock and a real CPostProcessing chain to a fake host, which
 * in turn hands out a fake variant browser. Modal dialogs never wait for a user: a runner set in
 * the fixture answers them from one shared record, which a test fills before the click that opens
 * the dialog. The fake host renders by asking PostProcessingLinks::lutState() for the active LUT,
 * so each recorded picture follows from the dock's state at that moment. Expected run counts are
 * taken relative to a value read just before the step under test.
 */
#include "app/CApplicationSettings.h"
#include "postprocessing/CCubeLUTFile.h"
#include "postprocessing/CLUTDatabase.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRDialogBases.h"
#include "gui/HDRSlider.h"
#include "tests/common/TestStyle.h"
#include "engine/settings/MP_preferences.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "docks/presets/IVariantBrowser.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QIcon>
#include <QLabel>
#include <QScopeGuard>
#include <QListWidgetItem>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lut_workshop_test {

// The variant browser: records what it was given and answers with `answer`.
class FakeBrowser : public IVariantBrowser
{
public:
    // Keeps one byte of the picture and its size, which is enough to tell the LUTs apart. A null
    // picture or a slot outside 0 to kMaxVariants - 1 leaves no entry, so a key absent from
    // `pictures` means that the slot was never filled.
    void SetVariant(int slot, std::uint8_t *rgb24, int width, int height) override
    {
        if (rgb24 && slot >= 0 && slot < kMaxVariants)
            pictures[slot] = {rgb24[0], width, height};
    }
    void SetVariantCount(int n) override { count = n; }
    void SetVariantNames(const QStringList &list) override { names = list; }
    void SetCurrentVariant(int index) override { current = index; }
    void Run() override { ++runs; }
    int ResultIndex() const override { return answer; }

    struct SPicture {
        // -1 is no byte value, so QMap::value() on an empty slot cannot be mistaken for a black
        // picture, whose first byte is 0.
        int firstByte = -1, width = 0, height = 0;
    };
    QMap<int, SPicture> pictures;
    // `answer` is an index into the variants of the next Run(). The tests use -1 for a browser
    // closed without a choice, and `current` starts at -1 so that a preselection shows up as a
    // change.
    int count = 0, current = -1, runs = 0, answer = -1;
    QStringList names;
};

// The host: counts runs, renders the "result" as the LUT applied to one
// mid-grey pixel so that each variant shows its own LUT.
class FakeHost : public IPostProcessingDockHost
{
public:
    // Renders afresh from whatever LUT state is registered at the time of the call. It neither
    // caches nor compares, so `runs` counts requests, including those that give the same pixel
    // again.
    void updateCurrentPostProcessing() override
    {
        ++runs;
        PostProcessingLinks::ILUTState *lut = PostProcessingLinks::lutState();
        // Mid grey is the result without an active LUT; the branch below overwrites the three
        // channels otherwise.
        displayed.assign(3, 32768);
        // An unloaded dock reports size 0 and has no table entry to read, so the size is tested
        // before the data pointer is used.
        if (lut && lut->IsLUTActive() && lut->GetLUTSize() > 1) {
            const int n = lut->GetLUTSize();
            // The middle step of an axis: 1 for a table of size 3, which is the exact centre, and
            // 15 for size 32, just below it.
            const int mid = (n - 1) / 2;
            // Red runs fastest, then green, then blue, with three floats per entry. For n = 3 the
            // middle entry is 1 + 3 * (1 + 3 * 1) = 13, so the pixel comes from floats 39 to 41.
            const float *t = lut->GetLUTData() + 3 * (mid + n * (mid + n * mid));
            for (int c = 0; c < 3; ++c)
                displayed[std::size_t(c)] = std::uint16_t(std::clamp(t[c], 0.0f, 1.0f) * 65535.0f);
        }
    }
    // Before the first run the size is 0 x 0 and the pointer null. Afterwards the pointer leads
    // into `displayed`, whose values the next run overwrites, so a caller has to use one variant's
    // picture before it asks for the next.
    const std::uint16_t *displayedResultImage(int *width, int *height) override
    {
        *width = *height = displayed.empty() ? 0 : 1;
        return displayed.empty() ? nullptr : displayed.data();
    }
    void stopPresetPreviews() override { ++stops; }
    void updatePresetPreviews(int) override { ++previewUpdates; }
    QString selectImageFile() override { return pickedImage; }
    // Returns the prepared answer at once and notes the folder the dock offered; no dialog opens,
    // so SAnswers::boxes does not count it.
    QString openFileDialog(const QString &, const QString &folder, const QString &) override
    {
        openFolder = folder;
        return openAnswer;
    }
    QString saveFileDialog(const QString &, const QString &start, const QString &) override
    {
        saveStart = start;
        return saveAnswer;
    }
    // Stands in for decoding: a path that exists gives a black picture of the requested size,
    // whatever the file holds, and any other path gives -1 with the buffer and sizes untouched.
    // The path is logged before that check, so `loaded` counts attempts, not successes.
    int loadImageToBuffer(const QString &path, int width, int height, std::uint16_t *rgb48, int *fw, int *fh,
                          bool) override
    {
        loaded.append(path);
        if (!QFile::exists(path))
            return -1;
        // The cast comes first so that the product of width, height and 3 is formed in size_t and
        // not in int.
        std::fill(rgb48, rgb48 + std::size_t(width) * height * 3, std::uint16_t(0));
        *fw = fullWidth;
        *fh = fullHeight;
        return 0;
    }
    QString userDataFolder() const override { return QDir::homePath() + QStringLiteral("/Verdane 1/"); }
    // A null return stands for a program without a browser; the dock has to cope with it, which
    // DatabaseBrowserRestoresOrApplies checks at its end.
    IVariantBrowser *variantBrowser() override { return withBrowser ? &browser : nullptr; }
    // Flips the application-wide setting and renders again, so a toggle also adds one to `runs`.
    // The setting outlives the host, which is why SetUp puts it back to true.
    void togglePreviewModeButton() override
    {
        ++toggles;
        getApplicationSettings()->m_bPreviewMode = !getApplicationSettings()->m_bPreviewMode;
        updateCurrentPostProcessing();
    }

    int runs = 0, stops = 0, previewUpdates = 0, toggles = 0;
    // The size reported for each loaded picture. Its 4:3 ratio decides the width of the preview
    // label in LUTFromPicturesAndStepping.
    int fullWidth = 4000, fullHeight = 3000;
    std::vector<std::uint16_t> displayed;
    QString pickedImage, openAnswer, saveAnswer, openFolder, saveStart;
    QStringList loaded;
    bool withBrowser = true;
    FakeBrowser browser;
};

// The replies for the modal runner and its tally. `boxes` counts each modal dialog, name inputs
// included, so adding an entry under a name that is taken costs two: the input and the question.
struct SAnswers {
    int boxes = 0;
    QStringList titles;
    bool yes = true;
    QString input;
    bool acceptInput = true;
};

// Builds the text of a .cube file whose output is the input times `scale`. With n = 3 and scale
// 0.5 the steps on each axis are 0, 0.25 and 0.5. n must be at least 2, because n - 1 is the
// divisor.
QByteArray identity(int n, float scale)
{
    QByteArray text = "TITLE \"T" + QByteArray::number(n) + "\"\nLUT_3D_SIZE " + QByteArray::number(n) + "\n";
    // Blue is the outer loop and red the inner one, which gives the row order that the index in
    // FakeHost and the offsets in the tests count on.
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                text += QByteArray::number(scale * r / (n - 1), 'f', 6) + ' ' +
                        QByteArray::number(scale * g / (n - 1), 'f', 6) + ' ' +
                        QByteArray::number(scale * b / (n - 1), 'f', 6) + '\n';
    return text;
}

// Makes the parent folder first, since SetUp deletes the database folder and the first entry has
// to bring it back. An existing file is replaced, and the data is on disk on return because the
// QFile closes as it goes out of scope.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}

class LUTWorkshop : public ::testing::Test
{
protected:
    // The order matters: style resolver and modal runner are in place before the dock is built, so
    // that nothing in its construction or wiring falls back to the defaults or blocks on a dialog.
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        GUI::SetStyleResolver(TestSupport::PlainStyle);
        // Entries left by an earlier test would change the combo count, the browser slots and the
        // name collisions that the tests expect.
        QDir(LUTDatabase::Folder()).removeRecursively();
        getApplicationSettings()->m_bPreviewMode = true;
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_answers.boxes;
            m_answers.titles.append(dialog.windowTitle());
            // An input dialog answers through its return code, so the text is set first and
            // acceptInput picks the code.
            if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
                input->setTextValue(m_answers.input);
                return int(m_answers.acceptInput ? QDialog::Accepted : QDialog::Rejected);
            }
            // A message box answers through the clicked button. Without a yes button noButton() is
            // clicked even when `yes` is true, so plain notices are dismissed the same way.
            if (auto *box = qobject_cast<HDRMessageBox *>(&dialog))
                (m_answers.yes && box->yesButton() ? box->yesButton() : box->noButton())->click();
            // This code is the same for both buttons; the choice between yes and no is carried by
            // the click alone.
            return int(QDialog::Accepted);
        });
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_pDock->setHost(&m_host);
        m_pDock->SetPostProcessing(&m_chain);
        // Runs caused by attaching the host and the chain are dropped, so a test may compare with
        // small absolute numbers, such as 1 after the first new LUT.
        m_host.runs = 0;
    }
    // The dock goes first, while its host, chain, runner and resolver still exist. The runner has
    // to be taken out afterwards because its lambda holds `this`, which is about to be destroyed.
    void TearDown() override
    {
        m_pDock.reset();
        GUI::SetModalRunner(nullptr);
        GUI::SetStyleResolver(nullptr);
        QDir(LUTDatabase::Folder()).removeRecursively();
    }
    HDRPostProcessingDockWidget &dock() { return *m_pDock; }
    // A user's move of a slider to an internal value.
    static void moveTo(HDRSlider *slider, int value)
    {
        // The two calls together count as one slider event: ParameterResetAndActiveSwitch expects
        // a single host run for them. Values are internal ones, so for contrast 40 means 0.5 + 40
        // / 200 = 0.7.
        slider->getSlider()->setValue(value);
        slider->sliderUpdated();
    }
    // Writes straight into the database folder, past the dock. The combo box does not show the
    // entry until refillDatabase() is called.
    void addEntry(const QString &name, float scale, int n = 3)
    {
        writeFile(LUTDatabase::Folder() + name + QStringLiteral(".cube"), identity(n, scale));
    }
    void refillDatabase()
    {
        // Filling the box changes its current index. Unblocked, that change would count as the
        // user choosing an entry, which resets the sliders and loads a table.
        const QSignalBlocker block(dock().m_pLUTComboBox);
        dock().FillLUTDatabaseComboBox();
    }

    // The dock is given the addresses of the host and the chain, so both are declared before it
    // and outlive it also by the order of member destruction.
    FakeHost m_host;
    SAnswers m_answers;
    CPostProcessing m_chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

TEST_F(LUTWorkshop, StartState)
{
    HDRPostProcessingDockWidget &d = dock();
    EXPECT_EQ(d.GetLUTSize(), 0);
    // This registration is how FakeHost reaches the LUT; without it each rendering would stay mid
    // grey.
    EXPECT_EQ(PostProcessingLinks::lutState(), &d);
    EXPECT_FALSE(d.m_pLUTResetButton->isEnabled());
    EXPECT_FALSE(d.m_pLUTActiveButton->isEnabled());
    EXPECT_TRUE(d.m_pLUTActiveButton->isChecked());
    // The dock is never shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the widget would appear if the group box did.
    for (QWidget *w : {static_cast<QWidget *>(d.m_pLUTSaveButton), static_cast<QWidget *>(d.m_pLUTAddDatabaseButton),
                       static_cast<QWidget *>(d.m_pLUTDelDatabaseButton),
                       static_cast<QWidget *>(d.m_pLUTParameterButton),
                       static_cast<QWidget *>(d.m_pLUTIntensitySlider),
                       static_cast<QWidget *>(d.m_pLUTLayerComboBox)})
        EXPECT_FALSE(w->isVisibleTo(d.m_pLUTGroupBox));
    EXPECT_TRUE(d.m_pLUTGroupBox->isVisibleTo(&d)) << "the finish mode shows the LUT workshop";
    EXPECT_TRUE(d.m_pLUTSize17Button->isChecked());
    EXPECT_TRUE(d.m_pLUTType2Button->isChecked());
    EXPECT_FALSE(d.m_pLUTType1Button->isChecked());
    EXPECT_TRUE(d.m_pLUTParameterButton->isChecked());
    EXPECT_EQ(d.m_pLUTComboBox->currentIndex(), 0);
    EXPECT_EQ(d.m_pLUTComboBox->count(), 2) << "own LUT and the separator without a database";
    // Rows, not modes: separators count too. The layer browser gets 66 pictures from the same box.
    EXPECT_EQ(d.m_pLUTLayerComboBox->count(), 81);
    EXPECT_EQ(d.m_pLUTLayerComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetSelectedLUTSize(), 17);
    EXPECT_EQ(d.GetLUTLayerMethod(), 0);
    EXPECT_FLOAT_EQ(d.GetLUTIntensity(), 1.0f);
    // 0.5 is the neutral middle of this slider, while intensity is neutral at 1 and sky protection
    // at 0.
    EXPECT_FLOAT_EQ(d.GetLUTBrightness(), 0.5f);
    EXPECT_FLOAT_EQ(d.GetLUTProtectSky(), 0.0f);
}

TEST_F(LUTWorkshop, CreateNewGivesTheIdentityAndAsksWhenALUTIsLoaded)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pLUTCreateNewButton->click();
    EXPECT_EQ(m_answers.boxes, 0) << "no question without a LUT";
    ASSERT_EQ(d.GetLUTSize(), 32);
    const float *t = d.GetLUTData();
    // Float 3 is the red value of entry 1, float 3 * 32 + 1 the green value of entry 32, where
    // green takes its first step, and float 3 * 32767 + 2 the blue value of the last entry, as 32
    // * 32 * 32 - 1 = 32767. Together they pin the axis order.
    EXPECT_FLOAT_EQ(t[3], 1.0f / 31.0f);
    EXPECT_FLOAT_EQ(t[4], 0.0f);
    EXPECT_FLOAT_EQ(t[3 * 32 + 1], 1.0f / 31.0f);
    EXPECT_FLOAT_EQ(t[3 * 32767 + 2], 1.0f);
    EXPECT_EQ(m_host.runs, 1);
    EXPECT_TRUE(d.m_pLUTSaveButton->isVisibleTo(d.m_pLUTGroupBox));

    // Gives the refusal something to preserve: the slider stands at 0.5 + 40 / 200 = 0.7 and would
    // be lost if the new LUT were made in spite of the answer.
    moveTo(d.m_pLUTContrastSlider, 40);
    m_answers.yes = false;
    d.m_pLUTCreateNewButton->click();
    EXPECT_EQ(m_answers.boxes, 1);
    EXPECT_NEAR(d.GetLUTContrast(), 0.7f, 1e-6f) << "\"Nein\" keeps the sliders";
}

TEST_F(LUTWorkshop, ParameterResetAndActiveSwitch)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pLUTCreateNewButton->click();
    EXPECT_FALSE(d.m_pLUTResetParameterButton->isEnabled());
    const int runs = m_host.runs;
    moveTo(d.m_pLUTIntensitySlider, 99);
    EXPECT_EQ(m_host.runs, runs + 1) << "every slider event re-runs once";
    EXPECT_TRUE(d.m_pLUTResetParameterButton->isEnabled());
    d.m_pLUTResetParameterButton->click();
    EXPECT_FLOAT_EQ(d.GetLUTIntensity(), 1.0f);
    EXPECT_FALSE(d.m_pLUTResetParameterButton->isEnabled());
    // One run for the move and one for the reset, so the reset asks for a single rendering
    // although it covers the whole set of sliders.
    EXPECT_EQ(m_host.runs, runs + 2);

    // A copy, because GetLUTData() points at the dock's own table; comparing the pointer's content
    // with itself would prove nothing.
    std::vector<float> before(d.GetLUTData(), d.GetLUTData() + 3 * 32 * 32 * 32);
    d.m_pLUTActiveButton->click();
    EXPECT_FALSE(d.IsLUTActive());
    EXPECT_EQ(m_host.runs, runs + 3);
    EXPECT_EQ(d.GetLUTSize(), 32);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), d.GetLUTData()));
    d.m_pLUTParameterButton->click();
    EXPECT_FALSE(d.m_pLUTIntensitySlider->isVisibleTo(d.m_pLUTGroupBox));
    EXPECT_EQ(m_host.runs, runs + 3) << "the show toggle runs nothing";
}

TEST_F(LUTWorkshop, LoadingAFileAndRefusingABadOne)
{
    HDRPostProcessingDockWidget &d = dock();
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.cube"));
    writeFile(good, identity(3, 0.5f));
    m_host.openAnswer = good;
    d.m_pLUTLoadFromFileButton->click();
    ASSERT_EQ(d.GetLUTSize(), 3);
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("T3"));
    // Entry 26 is the last of 27, where red, green and blue are at their maximum, so its red value
    // equals the scale.
    EXPECT_FLOAT_EQ(d.GetLUTData()[3 * 26], 0.5f);
    EXPECT_EQ(m_answers.boxes, 0);

    // Fewer than N^3 rows: refused with the message, the LUT stays.
    QByteArray shortFile = identity(4, 1.0f);
    // Cuts off the last of the 64 rows while the header still says 4. The search starts at size -
    // 2 to step over the final newline, finds the one that ends row 63, and the + 1 keeps that
    // one.
    shortFile.truncate(shortFile.lastIndexOf('\n', shortFile.size() - 2) + 1);
    const QString bad = dir.filePath(QStringLiteral("short.cube"));
    writeFile(bad, shortFile);
    m_host.openAnswer = bad;
    d.m_pLUTLoadFromFileButton->click();
    EXPECT_EQ(m_answers.boxes, 1);
    EXPECT_EQ(d.GetLUTSize(), 3);
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("T3"));
    EXPECT_FLOAT_EQ(d.GetLUTData()[3 * 26], 0.5f);

    // Export: the adjusted table under the title; a failed write is told.
    m_host.saveAnswer = dir.filePath(QStringLiteral("export.cube"));
    d.m_pLUTSaveButton->click();
    // The dock proposes the LUT's title as the file name, so the title from the TITLE line reaches
    // the save dialog.
    EXPECT_TRUE(m_host.saveStart.endsWith(QStringLiteral("/T3")));
    // Read() is told no buffer size, so the buffer must have room for the largest table, not just
    // for the 27 entries stored here.
    std::vector<float> t(CubeLUT::kTableFloats);
    EXPECT_EQ(CubeLUT::Read(m_host.saveAnswer, t.data()).eError, CubeLUT::eREAD_OK);
    EXPECT_NEAR(t[3 * 26], 0.5f, 1e-6f);
    // The parent folder does not exist and is not created, which makes the write fail. The box
    // count rises from 1 to 2, so the successful export before it showed no message.
    m_host.saveAnswer = dir.filePath(QStringLiteral("missing/folder/x.cube"));
    d.m_pLUTSaveButton->click();
    EXPECT_EQ(m_answers.boxes, 2);
}

TEST_F(LUTWorkshop, DatabaseAddChooseAndDelete)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pLUTCreateNewButton->click();
    // Unsafe names are refused and write nothing.
    for (const QString &name : {QStringLiteral("../escape"), QStringLiteral(".dot"), QStringLiteral("a\x01")}) {
        m_answers.input = name;
        d.m_pLUTAddDatabaseButton->click();
    }
    EXPECT_TRUE(LUTDatabase::Entries(LUTDatabase::Folder()).isEmpty());
    // A listing of the database folder cannot show a file written outside it, so this place is
    // looked at separately.
    EXPECT_FALSE(QFile::exists(QDir::homePath() + QStringLiteral("/ProjectData/escape.cube")));

    m_answers.input = QStringLiteral("Mine");
    d.m_pLUTAddDatabaseButton->click();
    ASSERT_EQ(d.m_pLUTComboBox->currentText(), QStringLiteral("Mine"));
    EXPECT_EQ(d.GetLUTSize(), 32) << "adding keeps the dock's LUT";
    EXPECT_TRUE(d.m_pLUTDelDatabaseButton->isEnabled());

    // An existing name is replaced only after "Ja".
    const int boxes = m_answers.boxes;
    m_answers.yes = false;
    // Makes the dock's adjusted table differ from the stored one; otherwise a replaced file could
    // not be told from one left alone.
    moveTo(d.m_pLUTIntensitySlider, 0);
    d.m_pLUTAddDatabaseButton->click();
    // Two dialogs: the name input, which still answers "Mine", and the question about replacing
    // it, which gets a no.
    EXPECT_EQ(m_answers.boxes, boxes + 2);
    std::vector<float> t(CubeLUT::kTableFloats);
    ASSERT_EQ(CubeLUT::Read(LUTDatabase::Folder() + QStringLiteral("Mine.cube"), t.data()).eError, CubeLUT::eREAD_OK);
    EXPECT_FLOAT_EQ(t[3 * 31], 1.0f) << "the stored table is the one before the slider moved";

    // Choosing an entry resets the sliders and the layer mode, then loads.
    addEntry(QStringLiteral("Half"), 0.5f);
    refillDatabase();
    d.m_pLUTLayerComboBox->setCurrentIndex(3);
    const int runs = m_host.runs;
    // The signals are live here, unlike in refillDatabase(), so this acts as a user's choice.
    // Sliders, layer mode and table all change, yet the host may run just once.
    d.m_pLUTComboBox->setCurrentIndex(d.m_pLUTComboBox->findText(QStringLiteral("Half")));
    EXPECT_EQ(d.GetLUTSize(), 3);
    EXPECT_FLOAT_EQ(d.GetLUTIntensity(), 1.0f);
    EXPECT_EQ(d.m_pLUTLayerComboBox->currentIndex(), 0);
    EXPECT_EQ(m_host.runs, runs + 1);

    // Deleting the current entry keeps the LUT and shows entry 0.
    m_answers.yes = true;
    // The answer has to be back at yes, as it was set to no for the replacement above. Half's
    // table of size 3 then remains in the dock as the own LUT, under row 0.
    d.m_pLUTDelDatabaseButton->click();
    EXPECT_FALSE(QFile::exists(LUTDatabase::Folder() + QStringLiteral("Half.cube")));
    EXPECT_EQ(d.m_pLUTComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetLUTSize(), 3);
}

TEST_F(LUTWorkshop, DatabaseBrowserRestoresOrApplies)
{
    HDRPostProcessingDockWidget &d = dock();
    addEntry(QStringLiteral("A"), 0.25f);
    addEntry(QStringLiteral("B"), 0.75f);
    // Size 2 needs 8 rows and the file has one, so it cannot be read. It still is listed and keeps
    // its slot, which leaves the slot numbers equal to the positions in the name list.
    writeFile(LUTDatabase::Folder() + QStringLiteral("C.cube"), "LUT_3D_SIZE 2\n0 0 0\n");
    refillDatabase();
    // The own LUT with a moved slider.
    d.m_pLUTCreateNewButton->click();
    moveTo(d.m_pLUTSaturationSlider, 30);
    std::vector<float> own(d.GetLUTData(), d.GetLUTData() + 3 * 32 * 32 * 32);

    m_host.browser.answer = -1;
    d.m_pLUTBrowserButton->click();
    EXPECT_EQ(m_host.browser.runs, 1);
    EXPECT_EQ(m_host.browser.count, 3);
    EXPECT_EQ(m_host.browser.names, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // The middle step of a size 3 table is 1 / 2, so A gives 0.25 * 0.5 = 0.125, which becomes
    // 8191 or 0x1FFF in 16 bits, and the browser gets the high byte. B gives 0.375, 24575 or
    // 0x5FFF, and so 0x5F.
    EXPECT_EQ(m_host.browser.pictures.value(0).firstByte, 0x1F) << "A's mid grey point: 0.25 x 0.5";
    EXPECT_EQ(m_host.browser.pictures.value(1).firstByte, 0x5F) << "B's: 0.75 x 0.5";
    EXPECT_FALSE(m_host.browser.pictures.contains(2)) << "an unreadable entry gets no picture";
    // Closed without a choice: the own LUT is back, sliders included.
    EXPECT_EQ(d.GetLUTSize(), 32);
    // Each preview put another LUT into the dock, so the own table has to be put back value by
    // value, not just its size.
    EXPECT_TRUE(std::equal(own.begin(), own.end(), d.GetLUTData()));
    EXPECT_NEAR(d.GetLUTSaturation(), 0.65f, 1e-6f);
    EXPECT_EQ(d.m_pLUTComboBox->currentIndex(), 0);

    m_host.browser.answer = 1;
    d.m_pLUTBrowserButton->click();
    EXPECT_EQ(d.m_pLUTComboBox->currentText(), QStringLiteral("B"));
    EXPECT_EQ(d.GetLUTSize(), 3);
    // Taking a variant acts like choosing the entry in the combo box: the slider moved to 0.65 is
    // back at its neutral value.
    EXPECT_FLOAT_EQ(d.GetLUTSaturation(), 0.5f);

    // No browser in the program: the button is disabled and does nothing.
    m_host.withBrowser = false;
    // The dock asks the host for the browser again in this call; changing the flag alone leaves
    // the button as it was.
    d.UpdateLUTControls();
    EXPECT_FALSE(d.m_pLUTBrowserButton->isEnabled());
}

TEST_F(LUTWorkshop, BrowserWithoutEntriesSaysSo)
{
    // SetUp has emptied the database folder, so there is nothing to preview. One message appears
    // and the browser is not run.
    dock().m_pLUTBrowserButton->click();
    EXPECT_EQ(m_answers.boxes, 1);
    EXPECT_EQ(m_host.browser.runs, 0);
}

TEST_F(LUTWorkshop, LayerBrowserCancelRestoresTheMode)
{
    HDRPostProcessingDockWidget &d = dock();
    d.m_pLUTCreateNewButton->click();
    // The mode number is the item's data, not its row, since separators take up rows as well.
    const int red = d.m_pLUTLayerComboBox->findData(37);
    d.m_pLUTLayerComboBox->setCurrentIndex(red);
    const int runs = m_host.runs;
    m_host.browser.answer = -1;
    d.lutLayerBrowserButtonClicked();
    EXPECT_EQ(m_host.browser.count, 66) << "separators get no picture";
    // The browser opens on the mode in use, counted among the 66 variants and not among the rows.
    // value() turns an index out of range into a failed comparison instead of a crash.
    EXPECT_EQ(m_host.browser.names.value(m_host.browser.current), QStringLiteral("Blendmode Rotkanal"));
    EXPECT_EQ(d.GetLUTLayerMethod(), 37);
    EXPECT_EQ(m_host.runs, runs + 67) << "66 renderings and one recomputation";
    m_host.browser.answer = 1;
    d.lutLayerBrowserButtonClicked();
    // Variant 1 is the second real mode, whose number is 1 as well.
    EXPECT_EQ(d.GetLUTLayerMethod(), 1);
}

TEST_F(LUTWorkshop, OperatorLayerModeIconAndBrowser)
{
    HDRPostProcessingDockWidget &d = dock();
    QListWidgetItem *aura = nullptr;
    for (int i = 0; i < d.OperatorCount(); ++i)
        if (d.CatalogueItem(i)->text() == QStringLiteral("Aura"))
            aura = d.CatalogueItem(i);
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(d.addNewOperator(aura), nullptr);
    // The program's icon theme, so that icons keep their theme names.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QStringLiteral(VERDANE_SOURCE_DIR "/resources/icons")});
    QIcon::setThemeName(QStringLiteral("silk"));
    // The icon theme belongs to the whole process. The guard puts it back on every way out,
    // including the early return of a failed ASSERT further down.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
    });
    // Goes from the row in the stack list to the operator's index and from there to its page;
    // value(0) is null if the page has no layer box.
    QComboBox *combo = d.Page(d.GetOperatorIndexOfRow(0)).LayerComboBoxes.value(0);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findData(37)); // "Blendmode Rotkanal"
    QListWidgetItem *row = d.m_pStackList->item(0);
    EXPECT_EQ(row->icon().name(), QStringLiteral("Layer_02_lighten"));
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: aktiv"))) << row->toolTip().toStdString();
    QListWidgetItem masked(QStringLiteral("x"));
    // Bit 7 marks the mask and the lower seven bits hold the mode, here 2. The combo box calls the
    // same mode 37, so the two numberings must not be mixed; the check with & 127 further down
    // reads the operator's own number.
    d.SetOperatorItemLayerIcon(&masked, 128 + 2); // red channel with an active mask
    EXPECT_EQ(masked.icon().name(), QStringLiteral("Layer_02_lighten+selective"));
    // A number without a mode has to end in the placeholder icon and a tool tip that says so, not
    // in a look-up past the known modes.
    d.SetOperatorItemLayerIcon(&masked, 0xFFFF);
    EXPECT_EQ(masked.icon().name(), QStringLiteral("Layer_xx_impossible"));
    EXPECT_TRUE(masked.toolTip().contains(QStringLiteral("nicht verfügbar")));

    const int runs = m_host.runs;
    m_host.browser.answer = -1;
    d.layermodeTypBrowserButtonClicked();
    EXPECT_EQ(m_host.browser.count, 66);
    EXPECT_EQ(m_host.browser.names.value(m_host.browser.current), QStringLiteral("Blendmode Rotkanal"));
    EXPECT_EQ(combo->currentData().toInt(), 37) << "cancelling restores the mode";
    EXPECT_EQ(m_chain.GetOperatorLayerState(0) & 127, 2) << "the operator holds the red-channel mode";
    // 66 renderings and at least one more to bring the old mode back; the exact number is left
    // open, unlike for the LUT's layer browser.
    EXPECT_GT(m_host.runs, runs + 66);
}

TEST_F(LUTWorkshop, LUTFromPicturesAndStepping)
{
    HDRPostProcessingDockWidget &d = dock();
    QTemporaryDir dir;
    // Four of the five count as pictures: the extension is matched without regard to case, a name
    // that is only an extension is included and notes.txt is passed over. The content is
    // irrelevant because FakeHost supplies black pixels.
    for (const char *name : {"b.jpg", "a.png", "c.TIF", "notes.txt", ".jpg"})
        writeFile(dir.filePath(QLatin1String(name)), "x");
    m_host.pickedImage = dir.filePath(QStringLiteral("b.jpg"));
    d.m_pLUTType1Button->click(); // no picture LUT yet: only the choice changes
    EXPECT_TRUE(m_host.loaded.isEmpty());
    d.m_pLUTLoadFromImageButton->click();
    ASSERT_EQ(d.GetLUTSize(), 17);
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("b"));
    EXPECT_EQ(d.LUTSourcePath(), m_host.pickedImage);
    // Entry 16 is pure red at full strength in a table of size 17.
    EXPECT_NEAR(d.GetLUTData()[3 * 16], 0.4530f, 1e-4f) << "black reference, gamma 1.55";
    EXPECT_EQ(d.m_pLUTImageLabel->pixmap().height(), 145);
    // The picture is 4000 x 3000, so a height of 145 gives a width of 145 * 4 / 3 = 193.3; the
    // tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(d.m_pLUTImageLabel->pixmap().width(), 193, 1);
    EXPECT_TRUE(d.m_pLUTType1Button->isVisibleTo(d.m_pLUTGroupBox));

    // Type 2 rebuilds from the same picture (a black one turns grey);
    // clicking it again rebuilds nothing.
    d.m_pLUTType2Button->click();
    EXPECT_EQ(m_host.loaded.size(), 2);
    // The same pure red entry, but its green value: a grey result carries red's luma weight 0.299
    // in each channel, about 0.1354. The second load shows that the rebuild reads the picture
    // again.
    EXPECT_NEAR(d.GetLUTData()[3 * 16 + 1], 0.299f * 0.4530f, 1e-4f);
    d.m_pLUTType2Button->click();
    EXPECT_TRUE(d.m_pLUTType2Button->isChecked());
    EXPECT_FALSE(d.m_pLUTType1Button->isChecked());
    EXPECT_EQ(m_host.loaded.size(), 2);

    // ".jpg" sorts first; stepping wraps round in both directions.
    d.m_pLUTNextImageButton->click(); // b.jpg -> c.TIF
    // The order is .jpg, a.png, b.jpg, c.TIF, so c follows b and is the last.
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("c"));
    d.m_pLUTNextImageButton->click(); // the last -> the first
    EXPECT_EQ(d.LUTSourcePath(), dir.filePath(QStringLiteral(".jpg")));
    // Nothing stands before the extension of ".jpg", so there is no name to take and the default
    // title is used.
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("My LUT Savename"));
    d.m_pLUTPrevImageButton->click(); // the first -> the last
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("c"));

    // A picture that does not load leaves no LUT after the clearing.
    m_host.pickedImage = dir.filePath(QStringLiteral("gone.jpg"));
    d.m_pLUTLoadFromImageButton->click();
    EXPECT_EQ(d.GetLUTSize(), 0);
}

TEST_F(LUTWorkshop, ProjectRoundTripAndAProjectWithoutLUT)
{
    HDRPostProcessingDockWidget &d = dock();
    QTemporaryDir dir;
    d.m_pLUTCreateNewButton->click();
    moveTo(d.m_pLUTBrightnessSlider, 20);
    d.m_pLUTBalanceRedSlider->setValueRel(0.25f); // hidden, yet stored
    d.m_pLUTSize64Button->setChecked(true);
    d.m_pLUTLayerComboBox->setCurrentIndex(5);
    {
        // The block ends the life of the QSettings, which writes the file. The load below opens a
        // new object and so reads what really reached the disk.
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        d.SaveProject(&project, dir.path());
    }
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("verdane.cube"))));

    // Puts the dock back, so that the values checked after the load can come only from the
    // project.
    d.ResetLUT();
    {
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        d.LoadProject(&project, dir.path());
    }
    EXPECT_EQ(d.GetLUTSize(), 32);
    EXPECT_EQ(d.LUTTitle(), QStringLiteral("LUT Name create new"));
    EXPECT_NEAR(d.GetLUTBrightness(), 0.6f, 1e-6f);
    EXPECT_NEAR(d.GetLUTBalanceRed(), 0.25f, 1e-6f);
    EXPECT_TRUE(d.m_pLUTSize64Button->isChecked());
    EXPECT_EQ(d.m_pLUTLayerComboBox->currentIndex(), 5);

    // A project saved without a LUT opens without one.
    QTemporaryDir empty;
    {
        QSettings project(empty.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        CPostProcessing otherChain;
        HDRPostProcessingDockWidget other(QStringLiteral("x"));
        other.SaveProject(&project, empty.path());
    }
    QSettings project(empty.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    // The dock still holds the LUT of size 32 from the first load, so a size of 0 shows that
    // loading removes it.
    dock().LoadProject(&project, empty.path());
    EXPECT_EQ(dock().GetLUTSize(), 0);
}

// The project's LUT file is read only as a plain file of its data folder:
// a link put in its place is not followed, a FIFO holds no load up.
TEST_F(LUTWorkshop, AProjectReadsItsLUTOnlyFromAPlainFile)
{
    HDRPostProcessingDockWidget &d = dock();
    QTemporaryDir dir;
    d.m_pLUTCreateNewButton->click();
    {
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        d.SaveProject(&project, dir.path());
    }
    const QString cube = dir.filePath(QStringLiteral("verdane.cube"));
    const QString outside = dir.filePath(QStringLiteral("elsewhere.cube"));
    // Keeps a readable table under another name. The link and the copy both lead to it, so a
    // refusal is not caused by bad content.
    ASSERT_TRUE(QFile::rename(cube, outside));
    const QByteArray fifo = QFile::encodeName(cube);
    // The plain file is the control case: it loads with size 32, which proves that the 0 of the
    // other two comes from the kind of file.
    const struct {
        const char *name;
        std::function<bool()> plant;
        int size;
    } cases[] = {
        {"plain file", [&] { return QFile::copy(outside, cube); }, 32},
        {"link", [&] { return QFile::link(outside, cube); }, 0},
        {"FIFO", [&] { return ::mkfifo(fifo.constData(), 0600) == 0; }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case planted. For a link that is the link itself, and the
        // table it points to stays for the next case.
        QFile::remove(cube);
        ASSERT_TRUE(c.plant());
        d.ResetLUT();
        ASSERT_EQ(d.GetLUTSize(), 0);
        // A writer frees a load stuck opening the FIFO.
        std::atomic<bool> done{false};
        std::atomic<bool> freed{false};
        // From here to join() nothing may leave the loop early: destroying a thread that is still
        // joinable ends the program, so no ASSERT stands in between.
        std::thread watch([&] {
            // Five seconds are far more than a load needs. A load that finishes sooner ends the
            // first loop within about 5 ms, and the second loop is not entered.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!done && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            while (!done) {
                // With O_NONBLOCK this open fails at once while nobody reads the FIFO and succeeds
                // when a reader waits in its own open. That releases the reader, and closing again
                // gives it the end of the file, so a hanging load becomes a failed check instead
                // of a stuck run.
                const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                    freed = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        {
            QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
            d.LoadProject(&project, dir.path());
        }
        // Has to be set before join(), as the watcher loops until it sees the flag.
        done = true;
        watch.join();
        EXPECT_FALSE(freed) << "the load waited on the FIFO";
        EXPECT_EQ(d.GetLUTSize(), c.size);
    }
    QFile::remove(cube);
}

TEST_F(LUTWorkshop, ProjectFloatsInBothNotationsAndBadValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    // Qt 4 stored floats in its variant form; Qt 6 writes plain decimals.
    writeFile(path, QByteArray("[PostProcessingDock]\n"
                               "m_pLUTIntensitySlider=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\n"
                               "m_pLUTContrastSlider=0.25\n"
                               "m_pLUTSaturationSlider=nan\n"
                               "m_pLUTLayerComboBox=9999\n"));
    QSettings project(path, QSettings::IniFormat);
    // The folder holds no verdane.cube, so the slider values are read although no LUT comes with
    // them.
    dock().LoadProject(&project, dir.path());
    EXPECT_FLOAT_EQ(dock().GetLUTIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(dock().GetLUTContrast(), 0.25f);
    EXPECT_FLOAT_EQ(dock().GetLUTSaturation(), 0.5f) << "a value that is no number leaves the slider";
    // 9999 lies far beyond the 81 rows, so the box keeps its first row.
    EXPECT_EQ(dock().m_pLUTLayerComboBox->currentIndex(), 0);
}

} // namespace lut_workshop_test
