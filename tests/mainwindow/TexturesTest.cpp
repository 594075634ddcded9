// Textures in the running main window: our own texture add-on imported and
// the program restarted as a new user would, the set loaded once after the
// first series, the seamless-texture questions, the texture database
// dialogs and the texture export.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "engine/shared/MP_buffers.h"
#include "windows/textures/CTextureFiles.h"
#include "windows/textures/CUserTextures.h"

#include <FreeImage.h>

#include <QAction>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace {
namespace textures_test {

class TexturesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        MP_UI_InitTextureSlots();
        HDRMainWindow::SetOpenFilesDialog([this](QWidget *, const QString &caption, const QString &, const QString &,
                                                 QString *, bool) {
            m_captions << caption;
            return m_openAnswer.isEmpty() ? QStringList() : QStringList{m_openAnswer};
        });
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &caption, const QString &start, const QString &filter, QString *selected) {
                m_captions << caption;
                m_saveStart = start;
                m_saveFilter = filter;
                m_saveSelected = selected ? *selected : QString();
                return m_saveAnswer;
            });
        // Boxes: the next planned answer is clicked, "Nein" once the plan is used up.
        m_answer = QStringLiteral("Nein");
        answerBoxes();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        MP_UI_FreeTextureSlots();
        MainWindowTest::TearDown();
    }

    QString image(const QString &name, int seed)
    {
        const QString path = m_images.filePath(name);
        FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 96, 64);
        for (int y = 0; y < 64; ++y) {
            auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
            for (int x = 0; x < 96; ++x)
                line[x] = FIRGB16{WORD(1000 + seed * 5000 + x * 400), WORD(2000 + y * 500), WORD(30000)};
        }
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
        FreeImage_Unload(b);
        return path;
    }

    QTemporaryDir m_images;
    QString m_openAnswer, m_saveAnswer, m_saveStart, m_saveFilter, m_saveSelected;
    QStringList m_captions;
};

TEST_F(TexturesTest, OwnTextureAddonFillsTheSlotsOnceAfterTheFirstSeries)
{
    // The generated set lies in the program folder's "textures".
    ASSERT_TRUE(QFile::link(QStringLiteral(VERDANE_PROGRAM_BIN "/textures"), m_programFolder.filePath("textures")));
    {
        HDRMainWindow &w = build();
        w.loadImage(image(QStringLiteral("a.tif"), 0), true);
        EXPECT_TRUE(w.systemTexturesLoaded());
        EXPECT_EQ(MP_UI_GetTextureSlotBuffer(2), nullptr); // no add-on, no group
        m_openAnswer = QStringLiteral(VERDANE_PROGRAM_BIN "/addons/verdane_systemtextures.praddon");
        w.findChild<QAction *>(QStringLiteral("importAddonAct"))->trigger();
        ASSERT_FALSE(m_boxTexts.isEmpty());
        EXPECT_TRUE(m_boxTexts.last().startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.")));
    }
    HDRMainWindow &w = build(); // the restart
    ASSERT_TRUE(w.isAddonActive(0));
    // Slider ranges of texture operators, as the post-processing dock marks
    // them for the operators it lists.
    for (int slot : {68, 677, 950})
        MP_UI_SetTextureSlotRequested(slot, 1);
    EXPECT_FALSE(w.systemTexturesLoaded());
    w.loadImage(image(QStringLiteral("b.tif"), 1), true);
    ASSERT_TRUE(w.systemTexturesLoaded());
    struct SSlot { int slot, width, height, channels; };
    // Fixed slots of the loader and slider ranges the post-processing dock asked for.
    for (const SSlot &s : {SSlot{1, 1000, 1000, 3}, SSlot{2, 993, 993, 6}, SSlot{45, 128, 128, 6},
                           SSlot{68, 64, 64, 6}, SSlot{677, 64, 64, 6}, SSlot{950, 50, 50, 6}}) {
        SCOPED_TRACE(s.slot);
        const unsigned char *b = MP_UI_GetTextureSlotBuffer(s.slot);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(MP_UI_GetTextureSlotWidth(s.slot), s.width);
        EXPECT_EQ(MP_UI_GetTextureSlotHeight(s.slot), s.height);
        EXPECT_EQ(MP_UI_GetTextureSlotChannels(s.slot), s.channels);
        const qint64 bytes = qint64(s.width) * s.height * s.channels;
        EXPECT_TRUE(std::any_of(b, b + bytes, [](unsigned char v) { return v != 0; })) << "picture drawn";
    }
    // Loaded once: a second series leaves the slots as they are.
    unsigned char *slot2 = MP_UI_GetTextureSlotBuffer(2);
    slot2[0] = 0xab;
    m_answers = QStringList{QStringLiteral("Nein")};
    w.loadImage(image(QStringLiteral("c.tif"), 2), true);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(2), slot2);
    EXPECT_EQ(slot2[0], 0xab);
}

TEST_F(TexturesTest, SeamlessTextureQuestions)
{
    HDRMainWindow &w = build();
    const QString picture = image(QStringLiteral("p.tif"), 3);
    EXPECT_EQ(w.createSeamlessTexture(picture, 799), -10);
    EXPECT_TRUE(m_boxTexts.isEmpty());

    m_answers = QStringList{QStringLiteral("Radial"), QStringLiteral("nicht angleichen")};
    ASSERT_EQ(w.createSeamlessTexture(picture, 801), 0);
    EXPECT_EQ(m_boxTexts, (QStringList{QStringLiteral("Automatischer Kantenangleich"), QStringLiteral("Helligkeitsangleich")}));
    EXPECT_TRUE(w.textureSlotFileExists(801));
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(801), nullptr);
    const QByteArray before = [] {
        QFile f(UserTextures::SlotFilePath(userFolder(), 801));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // Cancelled in the last box after StencilCopy and a size: nothing changes.
    m_boxTexts.clear();
    m_answers = QStringList{QStringLiteral("StencilCopy"), QStringLiteral("grobe Strukturen"), QStringLiteral("Abbrechen")};
    EXPECT_EQ(w.createSeamlessTexture(image(QStringLiteral("q.tif"), 4), 801), -11);
    EXPECT_EQ(m_boxTexts.size(), 3);
    QFile after(UserTextures::SlotFilePath(userFolder(), 801));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    // No picture chosen in the open dialog.
    m_boxTexts.clear();
    EXPECT_EQ(w.createSeamlessTexture(QString(), 801), -8);
    EXPECT_EQ(m_captions.last(), QStringLiteral("Bild einladen"));
    EXPECT_TRUE(m_boxTexts.isEmpty());
}

TEST_F(TexturesTest, DatabaseDialogsAndTextureExport)
{
    HDRMainWindow &w = build();
    const QString folder = m_images.path() + QStringLiteral("/");
    // Export of a user slot: 8-bit values widen by a shift (255 -> 65280).
    EXPECT_EQ(w.saveTextureAsImage(folder + QStringLiteral("x.png"), 864), -10);
    EXPECT_EQ(w.saveTextureAsImage(folder + QStringLiteral("x.png"), 802), -2); // nothing in the slot
    ASSERT_EQ(MP_UI_AllocTextureSlot(802, 4, 2, 3, 1), 0);
    std::fill_n(MP_UI_GetTextureSlotBuffer(802), 24, 255);
    m_saveAnswer.clear();
    EXPECT_EQ(w.saveTextureAsImage(QString(), 802), -8);
    EXPECT_TRUE(m_saveStart.endsWith(QStringLiteral("/Texture_002")));
    EXPECT_EQ(m_saveSelected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    ASSERT_EQ(w.saveTextureAsImage(folder + QStringLiteral("x.png"), 802), 0);
    FIBITMAP *b = FreeImage_Load(FIF_PNG, QFile::encodeName(folder + QStringLiteral("x.png")).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 4u);
    ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    EXPECT_EQ(reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, 0))[0].red, 65280);
    FreeImage_Unload(b);

    // Saving asks for the file and adds the ending.
    m_saveAnswer = folder + QStringLiteral("meine");
    EXPECT_EQ(w.saveTextureDatabase(QString()), 0);
    EXPECT_EQ(m_captions.last(), QStringLiteral("Texturdatenbank speichern"));
    EXPECT_TRUE(m_saveStart.endsWith(QStringLiteral("/My Texturdatabase")));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("meine.tdb")).size(), 68);
    m_saveAnswer.clear();
    EXPECT_EQ(w.saveTextureDatabase(QString()), -8);

    m_openAnswer = folder + QStringLiteral("meine.tdb");
    EXPECT_EQ(w.loadTextureDatabase(QString()), 0);
    EXPECT_EQ(m_captions.last(), QStringLiteral("Texturdatenbank einladen"));
    m_openAnswer = folder + QStringLiteral("missing.tdb");
    EXPECT_EQ(w.loadTextureDatabase(QString()), UserTextures::kBadDatabase);
}

} // namespace textures_test
} // namespace
