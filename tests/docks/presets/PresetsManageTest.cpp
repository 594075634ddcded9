// User presets (names, copies, deletion, order), the tile's own actions and
// the dock's part of a project.
#include "tests/docks/presets/PresetsTestSupport.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace presets_test;

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
QString userName(int number)
{
    return QStringLiteral("verdanepp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
}
} // namespace

TEST_F(PresetsTest, NewUserPresetNamesFollowTheLastNumberAndNeverReuseOne)
{
    writeSystem(QStringLiteral("a"), {});
    HDRPresetsDockWidget &dock = build();
    EXPECT_EQ(dock.createNewPresetFilePath(), userFolder() + userName(0));
    writeUser(7, {});
    writeUser(12, {});
    EXPECT_EQ(dock.createNewPresetFilePath(), userFolder() + userName(13));
    // A last name that is no number reads as 0; a taken name is passed over.
    writeUser(0, {});
    writePreset(userFolder() + QStringLiteral("verdanepp_vu_zzz.ini"), {});
    EXPECT_EQ(dock.createNewPresetFilePath(), userFolder() + userName(1));
}

TEST_F(PresetsTest, CopyProposesTheCopyNameAndAddsASelectedUserPreset)
{
    PresetSpec spec;
    spec.displayName = QStringLiteral("Sunset");
    spec.category = QStringLiteral("landscape");
    spec.operators = 1;
    writeSystem(QStringLiteral("a"), spec);
    writeSystem(QStringLiteral("b"), {});
    HDRPresetsDockWidget &dock = build();
    dock.FilterButtons().at(4)->click(); // "Landschaft"
    const size_t applied = m_pParent->applied.size();

    // Cancelled: nothing.
    dock.GetPresetGroupBox(0)->copyClicked();
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes.back().input, QStringLiteral("Sunset (Kopie)"));
    EXPECT_EQ(dock.GetPresetCount(), 2);

    m_InputAnswers.push_back(QStringLiteral("Mein Abend"));
    dock.GetPresetGroupBox(0)->copyClicked();
    ASSERT_EQ(dock.GetPresetCount(), 3);
    const QString path = userFolder() + userName(0);
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("temp.ini")));
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("Mein Abend"));
    EXPECT_EQ(file.value(QStringLiteral("Category")).toString(), QStringLiteral("user"));
    EXPECT_EQ(file.value(QStringLiteral("TimeStamp")).toUInt(), m_uiNow);
    HDRPresetGroupBox *copy = dock.GetPresetGroupBox(2);
    EXPECT_EQ(copy->GetPostProcessing()->m_Operators.size(), 1);
    EXPECT_TRUE(dock.FilterButtons().at(1)->isChecked()) << "the filter switches to the user presets";
    EXPECT_EQ(dock.GetHighlightedPreset(), copy);
    EXPECT_EQ(m_pParent->applied.size(), applied + 1) << "only the copy is applied";
    EXPECT_EQ(m_pParent->applied.back(), copy->GetPostProcessing());
    EXPECT_TRUE(m_host.counters.contains(QStringLiteral("m_iPresetCreated")));

    // A second copy within the same second gets a time stamp of its own.
    m_InputAnswers.push_back(QStringLiteral("Noch einer"));
    dock.GetPresetGroupBox(0)->copyClicked();
    ASSERT_EQ(dock.GetPresetCount(), 4);
    EXPECT_EQ(dock.GetPresetGroupBox(3)->GetPostProcessing()->m_uiTimeStamp, m_uiNow + 1);
}

TEST_F(PresetsTest, ACopyThatFindsNoFreeNameOverwritesNothing)
{
    writeSystem(QStringLiteral("a"), {});
    PresetSpec user;
    user.category = QStringLiteral("user");
    writeUser(999999, user);
    user.displayName = QStringLiteral("Kept");
    writePreset(userFolder() + QStringLiteral("verdanepp_vu_1000000.ini"), user);
    const QByteArray kept = bytesOf(userFolder() + QStringLiteral("verdanepp_vu_1000000.ini"));
    HDRPresetsDockWidget &dock = build();
    const int tiles = dock.GetPresetCount();
    m_InputAnswers.push_back(QStringLiteral("Copy"));
    dock.GetPresetGroupBox(0)->copyClicked();
    EXPECT_EQ(dock.GetPresetCount(), tiles);
    EXPECT_EQ(bytesOf(userFolder() + QStringLiteral("verdanepp_vu_1000000.ini")), kept);
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("temp.ini")));
    EXPECT_EQ(m_Boxes.back().title, QStringLiteral("Voreinstellung kopieren")) << "the failure is told";
}

TEST_F(PresetsTest, DeletingTheSelectedUserPresetSelectsTheFirstVisibleOne)
{
    writeSystem(QStringLiteral("a"), {});
    PresetSpec user;
    user.category = QStringLiteral("user");
    writeUser(0, user);
    HDRPresetsDockWidget &dock = build();
    dock.FilterButtons().at(1)->click();
    HDRPresetGroupBox *mine = dock.GetPresetGroupBox(1);
    ASSERT_EQ(dock.GetHighlightedPreset(), mine);
    m_YesAnswers.push_back(true);
    mine->deleteClicked();
    EXPECT_EQ(dock.GetPresetCount(), 1);
    EXPECT_FALSE(QFile::exists(userFolder() + userName(0)));
    EXPECT_TRUE(dock.FilterButtons().at(0)->isChecked()) << "no user preset is left";
    EXPECT_EQ(dock.GetHighlightedPreset(), dock.GetPresetGroupBox(0));
}

TEST_F(PresetsTest, MovingKeepsTheFirstOfItsCategoryAndExchangesFileContents)
{
    PresetSpec spec;
    spec.displayName = QStringLiteral("System");
    writeSystem(QStringLiteral("a"), spec);
    spec.category = QStringLiteral("user");
    spec.displayName = QStringLiteral("One");
    writeUser(0, spec);
    spec.displayName = QStringLiteral("Two");
    writeUser(1, spec);
    HDRPresetsDockWidget &dock = build();
    const QByteArray system = bytesOf(systemFolder() + QStringLiteral("verdanepp_v2_a.ini"));
    const QByteArray first = bytesOf(userFolder() + userName(0));

    dock.GetPresetGroupBox(0)->moveUpClicked();
    dock.GetPresetGroupBox(1)->moveUpClicked(); // the first user preset
    EXPECT_EQ(titles(), (QStringList{"System", "One", "Two"}));
    EXPECT_EQ(bytesOf(systemFolder() + QStringLiteral("verdanepp_v2_a.ini")), system);
    EXPECT_EQ(bytesOf(userFolder() + userName(0)), first);

    dock.GetPresetGroupBox(2)->moveUpClicked();
    EXPECT_EQ(titles(), (QStringList{"System", "Two", "One"}));
    const QSettings zero(userFolder() + userName(0), QSettings::IniFormat);
    EXPECT_EQ(zero.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("Two"));
    EXPECT_EQ(dock.GetPresetGroupBox(1)->GetPostProcessing()->m_strFilePath, userFolder() + userName(0));
}

TEST_F(PresetsTest, AFailedSaveKeepsTheTileModifiedAndSaysSo)
{
    PresetSpec user;
    user.category = QStringLiteral("user");
    writeSystem(QStringLiteral("a"), {});
    writeUser(0, user);
    HDRPresetsDockWidget &dock = build();
    HDRPresetGroupBox *tile = dock.GetPresetGroupBox(1);
    tile->SetModified(true);
    tile->GetPostProcessing()->m_strFilePath = userFolder() + QStringLiteral("missing/verdanepp_vu_000000.ini");
    tile->saveClicked();
    EXPECT_TRUE(tile->GetReloadButton()->isEnabled());
    EXPECT_TRUE(tile->GetSaveButton()->isEnabled());
    ASSERT_FALSE(m_Boxes.empty());
    EXPECT_EQ(m_Boxes.back().title, QStringLiteral("Voreinstellung speichern"));

    tile->GetPostProcessing()->m_strFilePath = userFolder() + userName(0);
    tile->saveClicked();
    EXPECT_FALSE(tile->IsModified());
}

TEST_F(PresetsTest, ResetAndRenameFollowTheAnswers)
{
    PresetSpec user;
    user.category = QStringLiteral("user");
    user.displayName = QStringLiteral("Old");
    writeSystem(QStringLiteral("a"), {});
    writeUser(0, user);
    HDRPresetsDockWidget &dock = build();
    HDRPresetGroupBox *tile = dock.GetPresetGroupBox(1);
    tile->GetPostProcessing()->m_strDisplayName = QStringLiteral("Edited");
    tile->SetModified(true);

    tile->reloadButtonClicked(); // answered "Nein"
    EXPECT_EQ(tile->GetPostProcessing()->m_strDisplayName, QStringLiteral("Edited"));
    EXPECT_TRUE(tile->IsModified());
    m_YesAnswers.push_back(true);
    tile->reloadButtonClicked();
    EXPECT_EQ(tile->GetPostProcessing()->m_strDisplayName, QStringLiteral("Old"));
    EXPECT_FALSE(tile->IsModified());
    EXPECT_TRUE(tile->GetPostProcessing()->m_bSourceChanged);
    EXPECT_EQ(dock.GetHighlightedPreset(), tile);

    tile->renameClicked(); // cancelled
    EXPECT_EQ(tile->title(), QStringLiteral("Old"));
    EXPECT_FALSE(m_host.counters.contains(QStringLiteral("m_iPresetRenamed")));
    m_InputAnswers.push_back(QStringLiteral("New"));
    tile->renameClicked();
    EXPECT_EQ(tile->title(), QStringLiteral("New"));
    const QSettings file(userFolder() + userName(0), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("New"));
}

// ---- project data ---------------------------------------------------------------------------------

TEST_F(PresetsTest, ProjectKeepsSelectionFilterAndModifiedPresets)
{
    PresetSpec spec;
    spec.displayName = QStringLiteral("Sys");
    writeSystem(QStringLiteral("a"), spec);
    writeSystem(QStringLiteral("b"), spec);
    writeSystem(QStringLiteral("c"), spec);
    spec.category = QStringLiteral("user");
    spec.timeStamp = 4242;
    spec.displayName = QStringLiteral("Mine");
    writeUser(5, spec);
    HDRPresetsDockWidget &dock = build();
    dock.GetPresetGroupBox(3)->SetHighlighted(true);
    dock.GetPresetGroupBox(1)->GetPostProcessing()->m_strDisplayName = QStringLiteral("Edited system");
    dock.GetPresetGroupBox(1)->SetModified(true);
    dock.GetPresetGroupBox(3)->GetPostProcessing()->m_strDisplayName = QStringLiteral("Edited user");
    dock.GetPresetGroupBox(3)->SetModified(true);

    QTemporaryDir project;
    const QString data = project.path() + QStringLiteral("/p.verdanedata");
    QDir().mkpath(data);
    // Side files of an earlier save, add-on ones included, go.
    writePreset(data + QStringLiteral("/verdanepp_v2_old.ini"), {});
    writePreset(data + QStringLiteral("/grain_va_1.ini"), {});
    QSettings file(project.path() + QStringLiteral("/p.verdaneProject"), QSettings::IniFormat);
    broadcastSaveProject(&file, data);
    EXPECT_EQ(file.value(QStringLiteral("PresetsDock/Selected")).toInt(), 3);
    EXPECT_TRUE(file.value(QStringLiteral("Filter/Button0")).toBool());
    EXPECT_FALSE(file.value(QStringLiteral("Filter/Button7")).toBool());
    EXPECT_EQ(QDir(data).entryList(QDir::Files),
              (QStringList{QStringLiteral("verdanepp_v2_b.ini"), QStringLiteral("verdanepp_vu_000005.ini")}));

    // A fresh dock: the user file has another number by now.
    QFile::rename(userFolder() + userName(5), userFolder() + userName(9));
    HDRPresetsDockWidget &loaded = build();
    broadcastLoadProject(&file, data);
    EXPECT_EQ(loaded.GetPresetGroupBox(1)->GetPostProcessing()->m_strDisplayName, QStringLiteral("Edited system"));
    EXPECT_TRUE(loaded.GetPresetGroupBox(1)->IsModified());
    EXPECT_EQ(loaded.GetPresetGroupBox(1)->GetSaveButton(), nullptr) << "system tiles have no save button";
    EXPECT_EQ(loaded.GetPresetGroupBox(1)->GetPostProcessing()->m_strFilePath,
              systemFolder() + QStringLiteral("verdanepp_v2_b.ini"));
    EXPECT_EQ(loaded.GetPresetGroupBox(3)->GetPostProcessing()->m_strDisplayName, QStringLiteral("Edited user"));
    EXPECT_TRUE(loaded.GetPresetGroupBox(3)->GetSaveButton()->isEnabled());
    EXPECT_FALSE(loaded.GetPresetGroupBox(0)->IsModified());
    EXPECT_TRUE(loaded.GetPresetGroupBox(3)->m_bCalculated);
    EXPECT_EQ(loaded.GetHighlightedPreset(), nullptr);
    loaded.UpdateAllPreviews(1);
    EXPECT_EQ(loaded.GetHighlightedPreset(), loaded.GetPresetGroupBox(3));

    // Nothing modified: no side file is left.
    loaded.ResetAllPresets();
    broadcastSaveProject(&file, data);
    EXPECT_TRUE(QDir(data).entryList(QDir::Files).isEmpty());
}

TEST_F(PresetsTest, LoadedSelectionAndMissingFilterKeys)
{
    for (const char *name : {"a", "b", "c", "d", "e"})
        writeSystem(QLatin1String(name), {});
    HDRPresetsDockWidget &dock = build();
    QTemporaryDir project;
    QSettings file(project.path() + QStringLiteral("/p.verdaneProject"), QSettings::IniFormat);
    file.setValue(QStringLiteral("PresetsDock/Selected"), 3);
    dock.LoadProject(&file, project.path());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dock.GetPresetGroupBox(i)->m_bCalculated, i == 3) << i;
    // An older project without filter keys: every toggle off, no tile shown.
    EXPECT_TRUE(visibleIndexes().isEmpty());
    for (const _QPushButton *toggle : dock.FilterButtons())
        EXPECT_FALSE(toggle->isChecked());

    file.setValue(QStringLiteral("PresetsDock/Selected"), 99);
    file.setValue(QStringLiteral("Filter/Button1"), true); // "Benutzer" without a user preset
    dock.LoadProject(&file, project.path());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(dock.GetPresetGroupBox(i)->m_bCalculated);
    EXPECT_TRUE(dock.FilterButtons().at(0)->isChecked());
    EXPECT_EQ(visibleIndexes().size(), 5);
}

TEST_F(PresetsTest, SideFilesFindOnlyTilesOfTheirKind)
{
    writeSystem(QStringLiteral("a"), {});
    struct Addons : FakeHost {
        bool IsAddonActive(int slot) const override { return slot == 0; }
        QString AddonPresetPrefix(int) const override { return QStringLiteral("grain_va_"); }
    } host;
    HDRPresetsDockWidget::SetHost(&host);
    QDir().mkpath(userFolder() + QStringLiteral("Addons/settings"));
    PresetSpec spec;
    spec.timeStamp = 77;
    spec.displayName = QStringLiteral("Addon");
    writePreset(userFolder() + QStringLiteral("Addons/settings/grain_va_1.ini"), spec);
    spec.category = QStringLiteral("user");
    spec.displayName = QStringLiteral("User");
    writeUser(0, spec); // the same time stamp as the add-on preset
    HDRPresetsDockWidget &dock = build();
    ASSERT_EQ(titles(), (QStringList{"Preset", "Addon", "User"}));

    QTemporaryDir data;
    spec.displayName = QStringLiteral("Changed add-on");
    spec.category = QStringLiteral("natural");
    writePreset(data.path() + QStringLiteral("/grain_va_1.ini"), spec);
    QSettings file(data.path() + QStringLiteral("/p.verdaneProject"), QSettings::IniFormat);
    dock.LoadProject(&file, data.path());
    EXPECT_EQ(dock.GetPresetGroupBox(1)->GetPostProcessing()->m_strDisplayName, QStringLiteral("Changed add-on"));
    EXPECT_EQ(dock.GetPresetGroupBox(2)->GetPostProcessing()->m_strDisplayName, QStringLiteral("User"));
    EXPECT_FALSE(dock.GetPresetGroupBox(2)->IsModified());
}
