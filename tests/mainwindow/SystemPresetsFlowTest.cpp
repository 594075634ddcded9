// The looks that ship with the program, in the running window: every one a
// valid tile, enough of them in every category, their search tags in the
// search (cleared again for a new picture), and a look with a texture drawn
// with the system textures once the system-textures add-on is imported.
#include "tests/mainwindow/RecalcTestSupport.h"

#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "engine/shared/MP_buffers.h"

#include <FreeImage.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {
namespace system_presets_flow {

class SystemPresetsFlowTest : public RecalcTest
{
protected:
    void SetUp() override
    {
        RecalcTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        MP_UI_InitTextureSlots();
        // Only the shipped presets beside the program.
        QFile::remove(settingsFolder() + QStringLiteral("verdanepp_v2_test.ini"));
        const QDir shipped(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
        m_files = shipped.entryList({QStringLiteral("verdanepp_v2_*.ini")}, QDir::Files, QDir::Name);
        for (const QString &file : m_files)
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), settingsFolder() + file));
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        MP_UI_FreeTextureSlots();
        RecalcTest::TearDown();
    }
    HDRPresetsDockWidget *dock() const { return qobject_cast<HDRPresetsDockWidget *>(m_pWindow->m_pPresetsDockWidget); }
    HDRPresetGroupBox *tile(const QString &name) const
    {
        for (int i = 0; i < dock()->GetPresetCount(); ++i)
            if (dock()->GetPresetGroupBox(i)->GetPostProcessing()->m_strDisplayName == name)
                return dock()->GetPresetGroupBox(i);
        return nullptr;
    }
    // A 16-bit TIFF for the load with a first picture: an even dark grey
    // with one small bright light in the middle.
    QString picture()
    {
        const QString path = m_images.filePath(QStringLiteral("light.tif"));
        FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 240, 160);
        for (int y = 0; y < 160; ++y) {
            auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
            for (int x = 0; x < 240; ++x) {
                const bool light = std::abs(x - 120) < 5 && std::abs(y - 80) < 5;
                const WORD v = light ? WORD(65000) : WORD(9000);
                line[x] = FIRGB16{v, v, v};
            }
        }
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
        FreeImage_Unload(b);
        return path;
    }

    int visibleTiles() const
    {
        int visible = 0;
        for (int i = 0; i < dock()->GetPresetCount(); ++i)
            visible += dock()->GetPresetGroupBox(i)->m_bVisible && !dock()->GetPresetGroupBox(i)->isHidden() ? 1 : 0;
        return visible;
    }

    QTemporaryDir m_images;
    QStringList m_files;
};

TEST_F(SystemPresetsFlowTest, ShippedLooksFillTheDockAndTheSearch)
{
    HDRMainWindow &window = buildWithSeries();
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    HDRPresetsDockWidget *presets = dock();
    ASSERT_EQ(presets->GetPresetCount(), m_files.size());
    std::map<QString, int> perCategory;
    for (int i = 0; i < presets->GetPresetCount(); ++i) {
        const HDRPresetGroupBox *t = presets->GetPresetGroupBox(i);
        EXPECT_FALSE(t->m_bInvalid) << t->GetPostProcessing()->m_strDisplayName.toStdString();
        ++perCategory[t->GetPostProcessing()->m_strCategory];
    }
    // The six category toggles each find enough looks.
    const QList<_QPushButton *> &toggles = presets->FilterButtons();
    for (int i = 2; i < toggles.size(); ++i) {
        EXPECT_TRUE(toggles.at(i)->isEnabled()) << toggles.at(i)->m_strKey.toStdString();
        EXPECT_GE(perCategory[toggles.at(i)->m_strKey], 6) << toggles.at(i)->m_strKey.toStdString();
    }
    // The default look is the first and is applied when the stage opens.
    EXPECT_EQ(presets->GetPresetGroupBox(0)->GetPostProcessing()->m_strDisplayName,
              QStringLiteral("Natürlich ausgewogen"));
    EXPECT_EQ(window.m_pCurrentPostProcessing, presets->GetPresetGroupBox(0)->GetPostProcessing());

    // A word of the tags offered by the combo box shows several looks.
    const int entry = presets->SearchTagComboBox()->findText(QStringLiteral("Schwarzweiß"));
    ASSERT_GE(entry, 2);
    presets->SearchTagComboBox()->setCurrentIndex(entry);
    EXPECT_EQ(presets->SearchLineEdit()->text(), QStringLiteral("Schwarzweiß"));
    int visible = 0;
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        visible += presets->GetPresetGroupBox(i)->m_bVisible ? 1 : 0;
    EXPECT_GE(visible, 3);
    EXPECT_LT(visible, presets->GetPresetCount());
}

TEST_F(SystemPresetsFlowTest, ALookWithATextureUsesTheSystemTexturesOfTheAddon)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(VERDANE_PROGRAM_BIN "/textures"), m_programFolder.filePath("textures")));
    {
        HDRMainWindow &first = build();
        HDRMainWindow::SetOpenFilesDialog([](QWidget *, const QString &, const QString &, const QString &, QString *,
                                             bool) {
            return QStringList{QStringLiteral(VERDANE_PROGRAM_BIN "/addons/verdane_systemtextures.praddon")};
        });
        GUI::SetModalRunner([](QDialog &dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
        first.findChild<QAction *>(QStringLiteral("importAddonAct"))->trigger();
    }
    HDRMainWindow &window = build(); // the restart that switches the add-on on
    window.loadImage(picture(), true);
    ASSERT_TRUE(window.systemTexturesLoaded());
    QApplication::processEvents();
    HDRPresetGroupBox *dream = tile(QStringLiteral("Traumwelt"));
    ASSERT_NE(dream, nullptr);
    QTest::mouseClick(dream->GetLabel(), Qt::LeftButton);
    EXPECT_EQ(window.m_pCurrentPostProcessing, dream->GetPostProcessing());
    // The light bokeh, the chain's last operator, spreads the small light
    // through its aperture picture into the even grey round it: it ran, with
    // its texture. The other operators of the chain work pixel by pixel.
    int w = 0, h = 0;
    const std::vector<unsigned short> result = postProcessed(&w, &h);
    ASSERT_GT(w, 20);
    const auto luminance = [&](int x, int y) {
        const unsigned short *p = &result[(std::size_t(y) * w + x) * 3];
        return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    };
    // Just outside the light (its half width is a 48th of the picture's)
    // against the corners of the picture.
    const int cx = w / 2, cy = h / 2, near = w * 5 / 240 + std::max(2, w / 60);
    const double around = (luminance(cx - near, cy) + luminance(cx + near, cy)) / 2.0;
    const double far = (luminance(4, 4) + luminance(w - 5, h - 5)) / 2.0;
    EXPECT_GT(around, far + 1500.0) << around << " " << far;
}

// A search does not outlive the picture it was made on: a new picture opens
// with the search cleared and every tile listed again, and it gets the look
// of the first tile of the whole list.
TEST_F(SystemPresetsFlowTest, ANewPictureListsEveryTileAndGetsTheLookOfTheWholeList)
{
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1600, 1000);
    window.show();
    window.loadImage(picture(), true);
    QApplication::processEvents();
    HDRPresetsDockWidget *presets = dock();
    const int all = presets->GetPresetCount();
    ASSERT_GT(all, 10);
    ASSERT_EQ(visibleTiles(), all);
    HDRPresetGroupBox *first = presets->GetPresetGroupBox(0);
    HDRPresetGroupBox *found = tile(QStringLiteral("Infrarot Schwarzweiß"));
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found, first);

    // Which look the next picture must get: the first of the whole list,
    // unless the user chose the searched one, which then stays chosen for
    // the next picture as any chosen look does.
    struct SCase
    {
        const char *what;
        bool chooseFound;
        HDRPresetGroupBox *expected;
    };
    const SCase cases[] = {
        {"searched on a picture", false, first},
        {"searched look chosen", true, found},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        presets->SearchLineEdit()->setText(QStringLiteral("Infrarot"));
        ASSERT_EQ(visibleTiles(), 1);
        ASSERT_TRUE(found->m_bVisible);
        if (c.chooseFound) {
            QTest::mouseClick(found->GetLabel(), Qt::LeftButton);
            ASSERT_EQ(window.m_pCurrentPostProcessing, found->GetPostProcessing());
        }
        window.loadImage(picture(), true);
        QApplication::processEvents();
        ASSERT_TRUE(window.postProcessingAct->isChecked()) << "an image load ends in the presets stage";
        EXPECT_TRUE(presets->SearchLineEdit()->text().isEmpty());
        EXPECT_EQ(presets->SearchTagComboBox()->currentIndex(), 1);
        EXPECT_EQ(visibleTiles(), all);
        EXPECT_EQ(window.m_pCurrentPostProcessing, c.expected->GetPostProcessing())
            << window.m_pCurrentPostProcessing->m_strDisplayName.toStdString();
        EXPECT_EQ(presets->GetHighlightedPreset(), c.expected);
    }
}

// Emptied by the user, the search lists every tile again.
TEST_F(SystemPresetsFlowTest, AClearedSearchListsEveryTile)
{
    HDRMainWindow &window = buildWithSeries();
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    HDRPresetsDockWidget *presets = dock();
    const int all = presets->GetPresetCount();
    QTest::keyClicks(presets->SearchLineEdit(), QStringLiteral("Himmel"));
    ASSERT_LT(visibleTiles(), all);
    ASSERT_GT(visibleTiles(), 0);
    presets->SearchLineEdit()->clear();
    EXPECT_EQ(visibleTiles(), all);
    QTest::keyClicks(presets->SearchLineEdit(), QStringLiteral("Himmel"));
    ASSERT_LT(visibleTiles(), all);
    presets->SearchTagComboBox()->setCurrentIndex(1);
    EXPECT_TRUE(presets->SearchLineEdit()->text().isEmpty());
    EXPECT_EQ(visibleTiles(), all);
}

} // namespace system_presets_flow
} // namespace
