// Construction, order, tiles, filters, search and the tile pictures.
#include "tests/docks/presets/PresetsTestSupport.h"

#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "engine/settings/MP_limits.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTest>

using namespace presets_test;

// The files are written as b and then a, so the expected titles A, B can only come from ordering
// by file name, not from the order of writing. The user preset follows the system ones although
// its title would sort differently.
TEST_F(PresetsTest, SystemAddonAndUserPresetsComeInFileOrder)
{
    PresetSpec a;
    a.displayName = QStringLiteral("A");
    PresetSpec b;
    b.displayName = QStringLiteral("B");
    PresetSpec other;
    other.displayName = QStringLiteral("Version three");
    PresetSpec user;
    user.displayName = QStringLiteral("Mine");
    user.category = QStringLiteral("user");
    writeSystem(QStringLiteral("b"), b);
    writeSystem(QStringLiteral("a"), a);
    // This file lies in the system folder beside the others, but its name has v3 where
    // writeSystem() puts v2. Its title must be missing from the list expected below.
    writePreset(systemFolder() + QStringLiteral("verdanepp_v3_x.ini"), other);
    writeUser(3, user);

    HDRPresetsDockWidget &dock = build();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Mine")}));
    // The two flags depend on where a preset comes from: a system tile has neither, a user tile
    // has both. An addon tile, tested further down, is editable without being a user preset.
    EXPECT_FALSE(dock.GetPresetGroupBox(0)->m_bEditable);
    EXPECT_FALSE(dock.GetPresetGroupBox(0)->m_bUserPreset);
    EXPECT_TRUE(dock.GetPresetGroupBox(2)->m_bEditable);
    EXPECT_TRUE(dock.GetPresetGroupBox(2)->m_bUserPreset);
    EXPECT_EQ(g_pPresetsDock, &dock);
    EXPECT_EQ(PostProcessingLinks::presets(), &dock);
    EXPECT_EQ(m_iExitCode, 0);
    // Construction selects nothing, so callers have to expect a null highlighted preset until
    // something highlights a tile.
    EXPECT_EQ(dock.GetHighlightedPreset(), nullptr);
    EXPECT_EQ(visibleIndexes(), (QList<int>{0, 1, 2})) << "\"Alle\" after construction";
    EXPECT_FALSE(dock.IsPreviewTimerActive()) << "the main window starts the timer";
}

// No preset file is written, so build() finds none. The exit code lands in m_iExitCode and the
// message in m_Boxes, which lets the test carry on and inspect both.
TEST_F(PresetsTest, NoSystemPresetEndsTheProgramAfterTheCriticalMessage)
{
    build();
    // The check is fatal because front() on an empty container is undefined behaviour.
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes.front().title, QStringLiteral("Critical error"));
    EXPECT_EQ(m_iExitCode, -1);
}

// Slots 0 and 1 lead to the same file and slot 2 is active with an empty prefix, yet the total
// stays at two tiles: one system preset plus one addon preset.
TEST_F(PresetsTest, AddonPresetsComeOncePerFileAndOnlyFromActiveSlotsWithAPrefix)
{
    writeSystem(QStringLiteral("a"), {});
    struct Addons : FakeHost {
        bool IsAddonActive(int slot) const override { return slot <= 2; }
        QString AddonPresetPrefix(int slot) const override
        {
            return slot == 2 ? QString() : QStringLiteral("grain_va_"); // slots 0 and 1 share a prefix
        }
    } host;
    // The host must be in place before build(), because the addon tiles are already expected when
    // build() returns.
    HDRPresetsDockWidget::SetHost(&host);
    QDir().mkpath(userFolder() + QStringLiteral("Addons/settings"));
    PresetSpec spec;
    spec.displayName = QStringLiteral("Grain");
    writePreset(userFolder() + QStringLiteral("Addons/settings/grain_va_1.ini"), spec);
    build();
    EXPECT_EQ(m_pDock->GetPresetCount(), 2);
    EXPECT_TRUE(m_pDock->GetPresetGroupBox(1)->m_bEditable);
    EXPECT_FALSE(m_pDock->GetPresetGroupBox(1)->m_bUserPreset);
}

// Only the width varies between the rows while the height stays at 1080, so a picture size that
// depended on the screen height would not fit all three.
TEST_F(PresetsTest, PictureSizeFollowsTheScreenWidth)
{
    const struct {
        int screen;
        QSize picture;
    } cases[] = {{1920, {284, 207}}, {2560, {334, 245}}, {3840, {384, 282}}};
    writeSystem(QStringLiteral("a"), {});
    for (const auto &c : cases) {
        // The settings are reset before the tile is constructed, so the new tile takes its label
        // size from the current screen width. The static function gets the width as an argument
        // and must agree, for example 334 x 245 for 2560.
        MP_resetSettings(4, c.screen, 1080);
        HDRPresetGroupBox tile(nullptr, true);
        EXPECT_EQ(tile.GetLabel()->size(), c.picture) << c.screen;
        EXPECT_EQ(HDRPresetGroupBox::PictureSizeForScreen(c.screen), c.picture);
    }
}

// Both files have the same default content and differ only in the case of the mark, so the flag
// can only come from the path given to SetPresetFile().
TEST_F(PresetsTest, UserFlagNeedsLowerCaseMarkInThePath)
{
    writePreset(userFolder() + QStringLiteral("x_vu_1.ini"), {});
    writePreset(userFolder() + QStringLiteral("x_VU_1.ini"), {});
    HDRPresetGroupBox lower(nullptr, true), upper(nullptr, true);
    lower.SetPresetFile(userFolder() + QStringLiteral("x_vu_1.ini"));
    upper.SetPresetFile(userFolder() + QStringLiteral("x_VU_1.ini"));
    EXPECT_TRUE(lower.m_bUserPreset);
    EXPECT_FALSE(upper.m_bUserPreset);
    // Loading a file does not count as a change by the user.
    EXPECT_FALSE(lower.IsModified());
}

// The entries are two empty texts, then for each preset the whole tag followed by its parts.
// "Sunset, warm-light" fills entries 2 to 5, splitting at the comma, the space and the hyphen. The
// second preset's "warm" is already entry 4 and adds nothing, which leaves six entries.
TEST_F(PresetsTest, SearchTagGivesTheWholeTagAndItsParts)
{
    PresetSpec spec;
    spec.searchTag = QStringLiteral("Sunset, warm-light");
    writeSystem(QStringLiteral("a"), spec);
    spec.searchTag = QStringLiteral("warm");
    writeSystem(QStringLiteral("b"), spec);
    HDRPresetsDockWidget &dock = build();
    EXPECT_EQ(dock.SearchTexts(), (QStringList{QString(), QString(), QStringLiteral("Sunset, warm-light"),
                                               QStringLiteral("Sunset"), QStringLiteral("warm"),
                                               QStringLiteral("light")}));
    EXPECT_EQ(dock.SearchTagComboBox()->count(), 6);
    EXPECT_EQ(dock.SearchTagComboBox()->currentIndex(), 1);

    // A text equal to an entry from 2 on selects it, another text entry 0, none entry 1.
    dock.SearchLineEdit()->setText(QStringLiteral("warm"));
    // "warm" is both a part of the first tag and the whole second tag, but it has just one entry,
    // so the index is unambiguous.
    EXPECT_EQ(dock.SearchTagComboBox()->currentIndex(), 4);
    // "war" is the start of an entry but not equal to one, so a partial match must not select
    // entry 4.
    dock.SearchLineEdit()->setText(QStringLiteral("war"));
    EXPECT_EQ(dock.SearchTagComboBox()->currentIndex(), 0);
    // The link also works the other way round: choosing entry 1 empties the line edit.
    dock.SearchTagComboBox()->setCurrentIndex(1);
    EXPECT_TRUE(dock.SearchLineEdit()->text().isEmpty());
}

// The tags are German in the source and French or English when translated:
// a word keeps its umlauts and accents instead of falling apart at them.
TEST_F(PresetsTest, SearchTagPartsKeepLettersBeyondAscii)
{
    // The letters ü, ä, ß and é lie outside ASCII. Splitting at everything but a to z would turn
    // "Künstlerisch" into "K" and "nstlerisch".
    PresetSpec spec;
    spec.searchTag = QStringLiteral("Künstlerisch, kräftig, Schwarzweiß");
    writeSystem(QStringLiteral("a"), spec);
    spec.searchTag = QStringLiteral("naturel, équilibré");
    writeSystem(QStringLiteral("b"), spec);
    HDRPresetsDockWidget &dock = build();
    EXPECT_EQ(dock.SearchTexts(), (QStringList{QString(), QString(), QStringLiteral("Künstlerisch, kräftig, Schwarzweiß"),
                                               QStringLiteral("Künstlerisch"), QStringLiteral("kräftig"),
                                               QStringLiteral("Schwarzweiß"), QStringLiteral("naturel, équilibré"),
                                               QStringLiteral("naturel"), QStringLiteral("équilibré")}));
}

// "land" occurs in Landhaus (0) and Inland (2), in different case and in different categories.
// Tile 2 can therefore only appear once the filter has gone back to all categories.
TEST_F(PresetsTest, TypingSwitchesToAllAndKeepsTheSelection)
{
    const char *names[] = {"Landhaus", "Stadt", "Inland", "Meer"};
    const char *categories[] = {"natural", "natural", "landscape", "natural"};
    for (int i = 0; i < 4; ++i) {
        PresetSpec spec;
        spec.displayName = QLatin1String(names[i]);
        spec.category = QLatin1String(categories[i]);
        writeSystem(QString::number(i), spec);
    }
    HDRPresetsDockWidget &dock = build();
    dock.FilterButtons().at(2)->click(); // "Natürlich": applies its first tile
    EXPECT_EQ(visibleIndexes(), (QList<int>{0, 1, 3}));
    ASSERT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(0));
    // The highlight moves by hand from tile 0 to tile 1, "Stadt", which the search will hide. If
    // typing selected the first visible tile again, the expectations below would notice.
    dock.resetLabelHighlights();
    dock.GetPresetGroupBox(1)->SetHighlighted(true);
    // The click on the filter has already applied a preset, so the check compares with this count
    // instead of with zero.
    const size_t appliedBefore = m_pParent->applied.size();

    // Key events take the path of a real user. With setText() a QLineEdit would emit textChanged
    // but not textEdited.
    QTest::keyClicks(dock.SearchLineEdit(), QStringLiteral("land"));
    EXPECT_TRUE(dock.FilterButtons().at(0)->isChecked());
    EXPECT_FALSE(dock.FilterButtons().at(2)->isChecked());
    EXPECT_EQ(visibleIndexes(), (QList<int>{0, 2}));
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(1)) << "the selection stays";
    EXPECT_EQ(m_pParent->applied.size(), appliedBefore) << "no other preset is applied";
}

TEST_F(PresetsTest, CategoryWithoutValidPresetIsDisabledAndInvalidTilesStayHidden)
{
    struct Dock : PostProcessingLinks::IDock {
        bool IsKnownKernel(const QString &) const override { return false; }
        void GetFilmTypeSelection(int *, float *, float *) const override {}
        bool GetFilmTypeRow(int, float *) const override { return false; }
    } expert;
    PresetSpec spec;
    writeSystem(QStringLiteral("a"), spec);
    spec.operators = 1; // an operator the expert dock does not know
    spec.category = QStringLiteral("portrait");
    writeSystem(QStringLiteral("b"), spec);
    // The expert dock has to be registered before build(), which is when the tiles are checked. It
    // is taken out again right afterwards, and the result stays available in m_bInvalid.
    PostProcessingLinks::setDock(&expert);
    HDRPresetsDockWidget &dock = build();
    PostProcessingLinks::setDock(nullptr);
    EXPECT_TRUE(dock.GetPresetGroupBox(1)->m_bInvalid);
    EXPECT_EQ(visibleIndexes(), QList<int>{0});
    EXPECT_FALSE(dock.FilterButtons().at(1)->isEnabled()) << "no user preset";
    EXPECT_FALSE(dock.FilterButtons().at(6)->isEnabled()) << "the only portrait is invalid";
    EXPECT_TRUE(dock.FilterButtons().at(2)->isEnabled());
    // The count leaves out invalid tiles, so two presets give ": 1". A category with nothing to
    // show has its bare label and no ": 0".
    EXPECT_EQ(dock.FilterButtons().at(0)->text(), dock.FilterButtons().at(0)->m_strLabel + QStringLiteral(": 1"));
    EXPECT_EQ(dock.FilterButtons().at(6)->text(), dock.FilterButtons().at(6)->m_strLabel);
}

// Highlighting the first tile directly gives the click something to clear, as the highlight has to
// move and not spread.
TEST_F(PresetsTest, ClickOnAPictureAppliesTheChainAndLeavesOneHighlight)
{
    writeSystem(QStringLiteral("a"), {});
    writeSystem(QStringLiteral("b"), {});
    HDRPresetsDockWidget &dock = build();
    HDRPresetGroupBox *second = dock.GetPresetGroupBox(1);
    dock.GetPresetGroupBox(0)->SetHighlighted(true);
    QTest::mouseClick(second->GetLabel(), Qt::LeftButton);
    ASSERT_FALSE(m_pParent->applied.empty());
    EXPECT_EQ(m_pParent->applied.back(), second->GetPostProcessing());
    EXPECT_EQ(dock.GetHighlightedPreset(), second);
    EXPECT_FALSE(dock.GetPresetGroupBox(0)->IsHighlighted());
    QTest::mouseClick(second->GetLabel(), Qt::LeftButton);
    // Two entries after two clicks also prove that neither build() nor the direct SetHighlighted()
    // applied anything.
    EXPECT_EQ(m_pParent->applied.size(), 2u) << "a second press applies again";
    EXPECT_TRUE(second->IsHighlighted()) << "and keeps the highlight";
}

// Seventeen system tiles take indexes 0 to 16 and three user tiles take 17 to 19. The numbers in
// the file names are padded to two digits so that their text order is also their numeric order.
TEST_F(PresetsTest, OneTimerStepComputesTheFirstOutdatedOfTheCategoryAndTheFirstOutdatedOfAll)
{
    for (int i = 0; i < 17; ++i)
        writeSystem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), {});
    PresetSpec user;
    user.category = QStringLiteral("user");
    for (int i = 0; i < 3; ++i)
        writeUser(i, user);
    makeSeries();
    HDRPresetsDockWidget &dock = build();
    ASSERT_EQ(dock.GetPresetCount(), 20);
    dock.FilterButtons().at(1)->click(); // "Benutzer"
    m_pParent->show();
    dock.show();
    // The timer is stopped and each tile is marked as outdated, so that exactly one step runs from
    // a known state.
    dock.StopPreviewCalculation();
    for (int i = 0; i < 20; ++i)
        dock.GetPresetGroupBox(i)->m_bPreviewDone = false;
    dock.createOnePreview();
    QList<int> done;
    for (int i = 0; i < 20; ++i)
        if (dock.GetPresetGroupBox(i)->m_bPreviewDone)
            done.append(i);
    // Tile 17 is the first outdated one of the user category and tile 0 the first of all, although
    // the filter hides tile 0.
    EXPECT_EQ(done, (QList<int>{0, 17}));
    EXPECT_FALSE(dock.GetPresetGroupBox(17)->GetLabel()->pixmap().isNull());
    // The timer was stopped above, so the step itself must have started it again; 18 tiles are
    // still outdated.
    EXPECT_TRUE(dock.IsPreviewTimerActive());

    // A hidden dock computes nothing.
    dock.hide();
    dock.createOnePreview();
    int count = 0;
    for (int i = 0; i < 20; ++i)
        count += dock.GetPresetGroupBox(i)->m_bPreviewDone ? 1 : 0;
    // The count is still the two tiles from the first step.
    EXPECT_EQ(count, 2);
}

// The argument is a tile index. That tile gets its picture at once, while tile 0 stays outdated
// and is left to the timer.
TEST_F(PresetsTest, UpdateAllPreviewsComputesTheSelectedPictureAndAppliesIt)
{
    writeSystem(QStringLiteral("a"), {});
    writeSystem(QStringLiteral("b"), {});
    makeSeries();
    HDRPresetsDockWidget &dock = build();
    dock.GetPresetGroupBox(1)->m_bCalculated = true;
    dock.UpdateAllPreviews(1);
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(1));
    EXPECT_TRUE(dock.GetPresetGroupBox(1)->m_bPreviewDone);
    EXPECT_FALSE(dock.GetPresetGroupBox(0)->m_bPreviewDone);
    // One request proves that no other picture was computed on the way; the fatal check also
    // protects front() below.
    ASSERT_EQ(m_pParent->previews.size(), 1u);
    EXPECT_EQ(m_pParent->previews.front(), dock.GetPresetGroupBox(1));
    EXPECT_EQ(m_pParent->applied.back(), dock.GetPresetGroupBox(1)->GetPostProcessing());
    EXPECT_TRUE(dock.IsPreviewTimerActive());

    dock.StopPreviewCalculation();
    EXPECT_FALSE(dock.IsPreviewTimerActive());
    dock.ClearAllPreviews();
    EXPECT_TRUE(dock.GetPresetGroupBox(1)->GetLabel()->pixmap().isNull());
}

TEST_F(PresetsTest, APictureThatCannotBeComputedKeepsTheOldOne)
{
    writeSystem(QStringLiteral("a"), {});
    makeSeries();
    HDRPresetsDockWidget &dock = build();
    HDRPresetGroupBox *tile = dock.GetPresetGroupBox(0);
    ASSERT_TRUE(tile->CalculatePreview());
    // The cache key changes when a pixmap is replaced, so an equal key later means the label still
    // holds this very picture.
    const qint64 before = tile->GetLabel()->pixmap().cacheKey();
    // No preview image in the series and no array: nothing to draw.
    std::free(m_pSeries->m_pPreviewImage);
    // The pointer must be cleared after the free, or the next calculation would read released
    // memory instead of finding no image.
    m_pSeries->m_pPreviewImage = nullptr;
    freePreviewBuffers();
    EXPECT_FALSE(tile->CalculatePreview());
    EXPECT_EQ(tile->GetLabel()->pixmap().cacheKey(), before);
}

TEST_F(PresetsTest, ContextMenuOffersImportExportGalleryAndCombination)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    EXPECT_EQ(dock.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The size check is fatal because the combine action is fetched by its fixed index 3 below.
    ASSERT_EQ(dock.actions().size(), 4);
    int combined = 0;
    QObject::connect(&dock, &HDRPresetsDockWidget::combineClicked, [&combined] { ++combined; });
    dock.actions().at(3)->trigger();
    EXPECT_EQ(combined, 1);
    EXPECT_TRUE(m_host.counters.contains(QStringLiteral("m_iPresetCombinerOpened")));
}

// Each column is allowed the tile width plus 8. With a tile of 300, a dock width of 308 holds one
// column and 924 holds three.
TEST_F(PresetsTest, FloatingDockPlacesAsManyColumnsAsFit)
{
    for (const char *name : {"a", "b", "c"})
        writeSystem(QLatin1String(name), {});
    HDRPresetsDockWidget &dock = build();
    dock.setFloating(true);
    dock.show();
    const int tileWidth = dock.GetPresetGroupBox(0)->width();
    dock.resize(tileWidth + 8, 600);
    dock.ArrangePresetGroupBoxes();
    // The new geometry is only reliable once pending layout events have been handled, so the
    // positions are read after this call.
    QApplication::processEvents();
    EXPECT_EQ(dock.GetPresetGroupBox(1)->x(), dock.GetPresetGroupBox(0)->x()) << "one column";
    EXPECT_GT(dock.GetPresetGroupBox(1)->y(), dock.GetPresetGroupBox(0)->y());
    dock.resize(3 * (tileWidth + 8), 600);
    dock.ArrangePresetGroupBoxes();
    QApplication::processEvents();
    EXPECT_GT(dock.GetPresetGroupBox(2)->x(), dock.GetPresetGroupBox(1)->x()) << "three columns";
}

// The host's answer changes while the dock is hidden, and the button has to follow when the dock
// is shown again.
TEST_F(PresetsTest, BrowserButtonNeedsAVariantBrowser)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    m_host.withBrowser = false;
    // The parent is shown as well, because a child widget does not become visible while its parent
    // is hidden.
    m_pParent->show();
    dock.show();
    EXPECT_FALSE(dock.BrowserButton()->isEnabled());
    dock.hide();
    m_host.withBrowser = true;
    dock.show();
    EXPECT_TRUE(dock.BrowserButton()->isEnabled());
}
