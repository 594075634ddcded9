// The restore-point timeline dock against a store whose levels are real
// folders: titles, tool tips, notes, loading and deleting.
#include "tests/common/TestHome.h"
#include "app/CApplicationSettings.h"
#include "gui/GUIQueries.h"
#include "docks/info/HDRExposureLabel.h"
#include "windows/timeline/HDRTimelineDockWidget.h"
#include "windows/timeline/IRestorePointStore.h"
#include "windows/timeline/RestorePointNote.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Keeps each level as a folder under the root, named temp0, temp1 and so on without gaps, and
// mirrors changes into the dock. loadLevel, saveLevel, removeLevel and addLevel all go through
// m_pDock, so it must be set before any of them runs.
class CFolderStore : public IRestorePointStore
{
public:
    explicit CFolderStore(const QString &root) : m_strRoot(root) {}

    int level() const override { return m_iLevel; }
    void setLevel(int level) override { m_iLevel = level; }
    // Builds the path alone and does not look at the disk: level 2 gives "<root>/temp2" whether or
    // not that folder exists.
    QString levelFolder(int level) const override { return m_strRoot + QStringLiteral("/temp%1").arg(level); }
    bool loadLevel(int level) override
    {
        m_Loaded << level;
        // Loading resets the project, whose reset clears the dock.
        m_pDock->clearEntries();
        return true;
    }
    bool saveLevel() override
    {
        // The saved level goes on top like any other, so levels below it keep their numbers.
        ++m_iSaves;
        addLevel(QStringLiteral("saved"));
        return true;
    }
    bool removeLevel(int level) override
    {
        // The folder has to go before the renames, because std::rename cannot move a folder onto
        // one that still has files in it. The loop then runs upwards so that each target name has
        // just been freed: removing level 1 of 0 to 3 moves temp2 to temp1, then temp3 to temp2. A
        // failure returns at once, leaving the finished renames on disk but m_iLevel and the dock
        // entries as they were.
        if (!QDir(levelFolder(level)).removeRecursively())
            return false;
        for (int i = level + 1; i <= m_iLevel; ++i)
            if (std::rename(QFile::encodeName(levelFolder(i)).constData(),
                            QFile::encodeName(levelFolder(i - 1)).constData())
                != 0)
                return false;
        // Reached only when every rename worked. The entry goes while m_iLevel still has the old
        // value, so a dock that asks for level() during this call gets the number from before the
        // removal.
        m_pDock->removeEntry(level);
        --m_iLevel;
        return true;
    }
    int changeCount() const override { return m_iChangeCount; }
    double levelsGiB() const override { return m_fUsed; }
    double freeGiB() const override { return m_fFree; }
    void syncAction() override { ++m_iSyncs; }
    QSize previewSize() const override { return QSize(640, 480); }
    QRect hostGeometry() const override { return QRect(0, 0, 800, 600); }

    // A level on disk and in the dock, as the main window takes one.
    void addLevel(const QString &note)
    {
        // Starts from -1, so the first level is 0 and the new number is also the highest one.
        const int level = ++m_iLevel;
        QDir().mkpath(levelFolder(level));
        // The QSettings object is a temporary: it is destroyed at the end of this statement, and
        // its destructor writes the file. The ini is therefore on disk before the dock hears of
        // the level.
        QSettings(levelFolder(level) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("datetime"), note);
        // The file gets the same 115200 bytes (160 * 120 * 6) that are handed to the dock below.
        // The fill value differs by level, for example 40 for level 1 and 80 for level 2.
        QFile dat(levelFolder(level) + QStringLiteral("/undo.dat"));
        dat.open(QIODevice::WriteOnly);
        dat.write(QByteArray(160 * 120 * 6, char(level * 40)));
        dat.close();
        m_pDock->addEntry(QByteArray(160 * 120 * 6, char(level * 40)), level, note, true);
    }

    QString m_strRoot;
    // Not owned. The dock is built with a pointer to this store, so this pointer can only be
    // filled in afterwards, in SetUp.
    HDRTimelineDockWidget *m_pDock = nullptr;
    // Highest level present, or -1 for none; the number of levels is this value plus one.
    int m_iLevel = -1;
    int m_iChangeCount = 0;
    int m_iSaves = 0;
    int m_iSyncs = 0;
    double m_fUsed = 0.25;
    // Zero means a full drive and a negative value an unknown one; the title treats the two
    // differently.
    double m_fFree = 120.5;
    // Levels in the order they were loaded, repeats included.
    QList<int> m_Loaded;
};

// Runs the dock against the folder store and answers its modal dialogs from m_strNote and
// m_strAnswer, so that a click() on a dock button has finished its whole work when it returns.
class TimelineDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Store.m_pDock = &m_Dock;
        // The runner captures this fixture, so it must be replaced before the fixture is
        // destroyed; TearDown does that.
        GUI::SetModalRunner([this](QDialog &dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
                m_Asked << input->windowTitle();
                // isNull, not isEmpty: QString() stands for Cancel, while QStringLiteral("") is
                // accepted as an empty note. The tests need both cases.
                if (m_strNote.isNull()) {
                    dialog.reject();
                    return int(QDialog::Rejected);
                }
                input->setTextValue(m_strNote);
                // The dialog is closed as well as answered, so its own result agrees with the
                // value returned here.
                dialog.accept();
                return int(QDialog::Accepted);
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                m_Asked << box->text();
                // Buttons are found by their visible text. If none matches m_strAnswer, the loop
                // ends and the dialog is rejected below, as is a dialog of another kind.
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == m_strAnswer) {
                        button->click();
                        return box->result();
                    }
            }
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }
    // An empty function drops the lambda and with it the pointer to this fixture.
    void TearDown() override { GUI::SetModalRunner({}); }

    QStringList notes() const
    {
        QStringList out;
        for (int i = 0; i < m_Dock.entryCount(); ++i)
            out << m_Dock.m_vecNotes.at(i);
        return out;
    }
    // Reads through the program's own reader instead of QSettings; the last test shows a case
    // where the two give different answers.
    QString diskNote(int level) const { return ReadRestorePointNote(m_Store.levelFolder(level)); }
    QList<bool> highlights() const
    {
        QList<bool> out;
        for (HDRExposureLabel *label : m_Dock.m_vecThumbnails)
            out << label->m_bHighlighted;
        return out;
    }

    // The order of these three members matters. The store needs the folder's path and the dock
    // needs the store's address; on destruction the dock goes first, then the store, and the
    // folder is removed last.
    QTemporaryDir m_Dir{TestSupport::testHome() + QStringLiteral("/timelineXXXXXX")};
    CFolderStore m_Store{m_Dir.path()};
    HDRTimelineDockWidget m_Dock{QStringLiteral("Timeline Window"), &m_Store};
    // Null by default, so a test that sets nothing cancels each input dialog.
    QString m_strNote;
    QString m_strAnswer = QStringLiteral("Ja");
    // Window titles of input dialogs and texts of message boxes, in the order they appeared. It is
    // not emptied between the steps of a test.
    QStringList m_Asked;
};

TEST(TimelineRules, FrameTitleShortensLongTexts)
{
    const QString s25(25, QLatin1Char('a'));
    const QString s26 = QStringLiteral("0123456789012345678901XYZW");
    // 25 characters is the longest text kept whole. With 26 the first 22 are kept and three dots
    // added, which makes 25 again.
    EXPECT_EQ(HDRTimelineDockWidget::displayText(s25), s25);
    EXPECT_EQ(HDRTimelineDockWidget::displayText(s26), QStringLiteral("0123456789012345678901..."));
    EXPECT_EQ(HDRTimelineDockWidget::displayText(QString()), QString());
}

TEST_F(TimelineDockTest, TitleCountsEntriesSizeAndFreeSpace)
{
    // Without entries the title is the bare name, with no count, size or free space behind it.
    EXPECT_EQ(m_Dock.windowTitle(), QStringLiteral("Timeline Window"));
    m_Store.addLevel(QStringLiteral("one"));
    EXPECT_EQ(m_Dock.windowTitle(), QStringLiteral("Timeline Window - 1 Undo-Eintrag - 0.25 GB (120.50 GB verfügbar)"));
    m_Store.addLevel(QStringLiteral("two"));
    m_Store.addLevel(QStringLiteral("three"));
    EXPECT_EQ(m_Dock.windowTitle(), QStringLiteral("Timeline Window - 3 Undo-Einträge - 0.25 GB (120.50 GB verfügbar)"));
    // A full drive is a real answer; an unknown one is left out, as is no size.
    struct SCase {
        // The spaces belong to the expected text: without free space the blank after "GB" stays at
        // the end, and without a size the bracket follows the count directly.
        double used, free;
        const char *title;
    } cases[] = {
        {0.25, 0.0, "Timeline Window - 3 Undo-Einträge - 0.25 GB (0.00 GB verfügbar)"},
        {0.25, -1.0, "Timeline Window - 3 Undo-Einträge - 0.25 GB "},
        {0.0, 2.0, "Timeline Window - 3 Undo-Einträge(2.00 GB verfügbar)"},
    };
    for (const SCase &c : cases) {
        m_Store.m_fUsed = c.used;
        m_Store.m_fFree = c.free;
        // Changing the store's fields tells the dock nothing, so the title has to be refreshed by
        // hand. The three entries stay the same throughout.
        m_Dock.updateTitle();
        EXPECT_EQ(m_Dock.windowTitle().toStdString(), std::string(c.title));
    }
}

TEST_F(TimelineDockTest, NewEntryIsTheOnlyHighlightedOneAndTitlesAreShortened)
{
    m_Store.addLevel(QStringLiteral("short"));
    m_Store.addLevel(QStringLiteral("a note that is far too long for a frame"));
    ASSERT_EQ(m_Dock.entryCount(), 2);
    EXPECT_EQ(m_Dock.m_iLastLevel, 1);
    EXPECT_EQ(highlights(), (QList<bool>{false, true}));
    // The note has 39 characters, so the frame shows the first 22 and the dots, while m_vecNotes
    // keeps the whole text for editing and tool tips.
    EXPECT_EQ(m_Dock.m_vecGroupBoxes.at(1)->title(), QStringLiteral("a note that is far too..."));
    EXPECT_EQ(m_Dock.m_vecNotes.at(1), QStringLiteral("a note that is far too long for a frame"));
    EXPECT_TRUE(m_Dock.m_vecThumbnails.at(1)->m_bClickLocked);
    EXPECT_TRUE(m_Dock.m_vecThumbnails.at(1)->m_bStayHighlighted);
    // A thumbnail of the wrong size is shown black, not read past its end.
    m_Dock.addEntry(QByteArray(10, 'x'), 2, QStringLiteral("broken"), true);
    // This entry went straight to the dock, so the store still stands at level 1 and there is no
    // temp2 folder. It counts as an entry although its data has 10 bytes instead of 115200.
    EXPECT_EQ(m_Dock.entryCount(), 3);
    m_Dock.clearHighlights();
    EXPECT_EQ(highlights(), (QList<bool>{false, false, false}));
}

TEST_F(TimelineDockTest, ToolTipEscapesTheNoteAndNamesThePictureAsFileAddress)
{
    m_Store.addLevel(QStringLiteral("<b>bold</b> & 'quoted'"));
    const QString folder = m_Store.levelFolder(0);
    QString tip = m_Dock.m_vecToolTips.at(0);
    // Angle brackets and the ampersand are escaped, while single quotes stay as typed in the
    // heading. In the picture's address a single quote would end the src attribute, which the last
    // check looks at.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("<H3>&lt;b&gt;bold&lt;/b&gt; &amp; 'quoted'<br/></H3>")))
        << tip.toStdString();
    // No "undo.png": the tip names "undo.jpg"; once the png exists, that one.
    EXPECT_TRUE(tip.contains(QUrl::fromLocalFile(folder + QStringLiteral("/undo.jpg")).toString()));
    // An empty file is enough, because the choice between png and jpg depends on whether the file
    // exists.
    QFile png(folder + QStringLiteral("/undo.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.close();
    // The tool tip is stored as finished text, so the new file shows up only after a rebuild.
    m_Dock.rebuildToolTips();
    tip = m_Dock.m_vecToolTips.at(0);
    EXPECT_TRUE(tip.contains(QStringLiteral("src = '") + QUrl::fromLocalFile(folder + QStringLiteral("/undo.png")).toString()
                             + QStringLiteral("'>")));
    // A quote in the path cannot end the attribute.
    const QString odd = m_Dock.buildToolTip(7, QString());
    // mid() starts right after the seven characters of "src = '" and chopped(2) drops the closing
    // "'>", which leaves the address alone. Level 7 has no entry; the tip is built from the number
    // and the note.
    EXPECT_FALSE(odd.mid(odd.indexOf(QStringLiteral("src = '")) + 7).chopped(2).contains(QLatin1Char('\'')));
}

TEST_F(TimelineDockTest, NotesReplaceTheDateOnDiskAndAnEmptyNoteEmptiesBoth)
{
    m_Store.addLevel(QStringLiteral("Mo. Dez. 14 2026 - 10:00:00"));
    m_Store.addLevel(QStringLiteral("Mo. Dez. 14 2026 - 10:05:00"));
    m_strNote = QStringLiteral("before the colour grade");
    m_Dock.m_vecNoteButtons.at(0)->click();
    EXPECT_EQ(m_Asked, QStringList{QStringLiteral("Notiz eintragen")});
    EXPECT_EQ(diskNote(0), m_strNote);
    EXPECT_EQ(m_Dock.m_vecGroupBoxes.at(0)->title(), m_strNote);
    EXPECT_TRUE(m_Dock.m_vecToolTips.at(0).contains(m_strNote));

    m_strNote = QString(); // cancelled: nothing changes
    m_Dock.m_vecNoteButtons.at(1)->click();
    EXPECT_EQ(diskNote(1), QStringLiteral("Mo. Dez. 14 2026 - 10:05:00"));

    // Empty but not null, so the runner accepts the dialog and the note is really replaced.
    m_strNote = QStringLiteral("");
    m_Dock.m_vecNoteButtons.at(1)->click();
    EXPECT_EQ(m_Dock.m_vecGroupBoxes.at(1)->title(), QString());
    // The key must stay in the file with an empty value. Reading the note back could not show
    // this, since a missing key may also read as empty.
    EXPECT_TRUE(QSettings(m_Store.levelFolder(1) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
                    .contains(QStringLiteral("datetime")));
    EXPECT_EQ(diskNote(1), QString());
    EXPECT_EQ(m_Dock.m_vecNotes.at(1), QString());
}

// A note is shown as the user typed it: an "&" is no keyboard mnemonic.
TEST_F(TimelineDockTest, AnAmpersandInANoteIsShownAsTyped)
{
    // Twelve characters, well under the limit of 25, so shortening cannot disturb the comparison
    // of widths.
    const QString note = QStringLiteral("Katze & Hund");
    m_Store.addLevel(note);
    m_Store.addLevel(QStringLiteral("anders"));
    m_strNote = note;
    // Entry 0 got the note when it was added and entry 1 gets it through the dialog; the loop
    // checks both ways into the title.
    m_Dock.m_vecNoteButtons.at(1)->click();
    for (int i = 0; i < 2; ++i) {
        const QGroupBox *box = m_Dock.m_vecGroupBoxes.at(i);
        // The group box draws its title with mnemonics: measured that way,
        // what it shows is as wide as the note.
        const QFontMetrics metrics(box->font());
        // With TextShowMnemonic a single "&" is taken as a marker and not drawn, which would make
        // the title narrower than the note. Flag 0 measures the note literally.
        EXPECT_EQ(metrics.size(Qt::TextShowMnemonic, box->title()).width(), metrics.size(0, note).width())
            << i << ": " << box->title().toStdString();
    }
    // Whatever the title needs for drawing must not reach the stored note or the file; both hold
    // the plain "&".
    EXPECT_EQ(m_Dock.m_vecNotes.at(1), note);
    EXPECT_EQ(diskNote(1), note);
}

// The date a restore point is taken with is shown whole, in the program's
// language and in the form of entries written before.
TEST_F(TimelineDockTest, RestorePointDatesAreShownWhole)
{
    // The settings object outlives this test, so the language is remembered here and put back at
    // the end.
    const QString before = getApplicationSettings()->Locale();
    const QDateTime when(QDate(2026, 12, 30), QTime(11, 2, 22));
    const struct {
        const char *language, *date;
    } cases[] = {
        {"de_DE", "Mi., 30. Dez. 2026 - 11:02:22"},
        {"fr_FR", "mer. 30 d\u00e9c. 2026 - 11:02:22"},
        {"de_DE", "Wed Dec 30 2026 - 11:02:22"}, // written by an earlier version
    };
    for (const auto &c : cases) {
        getApplicationSettings()->SetLocale(QLatin1String(c.language));
        const QString date = QString::fromUtf8(c.date);
        if (date.at(0) != QLatin1Char('W')) {
            EXPECT_EQ(RestorePointTimeText(when, QLocale(QLatin1String(c.language))), date);
        }
        m_Store.addLevel(date);
        // These texts have 29, 28 and 26 characters, all above the limit of 25 for ordinary notes,
        // so a date has to be recognised as one to escape shortening.
        EXPECT_EQ(m_Dock.m_vecGroupBoxes.last()->title(), date) << c.language;
    }
    getApplicationSettings()->SetLocale(before.isEmpty() ? QStringLiteral("de_DE") : before);
}

TEST_F(TimelineDockTest, LoadingSavesFirstOnlyAfterMoreThanThreeChanges)
{
    for (const char *note : {"a", "b", "c"})
        m_Store.addLevel(QString::fromLatin1(note));
    // Three changes is the highest count that loads without saving first.
    m_Store.m_iChangeCount = 3;
    m_Dock.m_vecLoadButtons.at(1)->click();
    EXPECT_EQ(m_Store.m_iSaves, 0);
    EXPECT_EQ(m_Store.m_Loaded, QList<int>{1});
    EXPECT_EQ(m_Dock.entryCount(), 3); // the busy flag kept them through the reset
    EXPECT_FALSE(m_Dock.m_bBusy);
    // Loading moves the highlight from the newest entry to the loaded one.
    EXPECT_EQ(highlights(), (QList<bool>{false, true, false}));

    m_Store.m_iChangeCount = 4;
    m_Dock.m_vecLoadButtons.at(1)->click();
    // With four changes the store saves first. "saved" becomes level 3, above the others, so the
    // wanted level is still number 1 when it is loaded, and the highlight ends there and not on
    // the new entry.
    EXPECT_EQ(m_Store.m_iSaves, 1);
    ASSERT_EQ(m_Dock.entryCount(), 4);
    EXPECT_EQ(m_Dock.m_vecNotes.at(3), QStringLiteral("saved"));
    EXPECT_EQ(m_Store.m_Loaded, (QList<int>{1, 1}));
    EXPECT_EQ(highlights(), (QList<bool>{false, true, false, false}));
}

TEST_F(TimelineDockTest, DeletingTheMiddleRenumbersAndAsksWhenWanted)
{
    for (const char *note : {"first", "second", "third"})
        m_Store.addLevel(QString::fromLatin1(note));
    m_strAnswer = QStringLiteral("Nein");
    m_Dock.m_vecDeleteButtons.at(1)->click();
    EXPECT_EQ(m_Asked, QStringList{QStringLiteral("Soll dieser Undo-Punkt wirklich gelöscht werden?")});
    EXPECT_EQ(m_Dock.entryCount(), 3);

    m_strAnswer = QStringLiteral("Ja");
    m_Dock.m_vecDeleteButtons.at(1)->click();
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    // The note moved along with its folder: temp2 was renamed to temp1 and took its datetime.ini
    // with it.
    EXPECT_EQ(diskNote(1), QStringLiteral("third"));
    EXPECT_FALSE(QFileInfo::exists(m_Store.levelFolder(2)));
    EXPECT_EQ(m_Dock.m_iLastLevel, 1);
    EXPECT_EQ(m_Store.level(), 1);
    // The tip contains the folder's path, so it has to be rebuilt when an entry gets a new number.
    EXPECT_TRUE(m_Dock.m_vecToolTips.at(1).contains(QUrl::fromLocalFile(m_Store.levelFolder(1)).toString()));
    EXPECT_TRUE(m_Dock.windowTitle().contains(QStringLiteral(" - 2 Undo-Einträge")));
    EXPECT_GE(m_Store.m_iSyncs, 1);

    // Deleting from the top down, so no folder has to be renamed.
    m_Dock.deleteRestorePoint(1);
    m_Dock.deleteRestorePoint(0);
    EXPECT_EQ(m_Dock.entryCount(), 0);
    EXPECT_EQ(m_Dock.windowTitle(), QStringLiteral("Timeline Window"));
}

TEST_F(TimelineDockTest, AFailedRenameRescansSoNoEntryShowsAnotherLevelsNote)
{
    for (const char *note : {"zero", "one", "two", "three"})
        m_Store.addLevel(QString::fromLatin1(note));
    // Level 3 cannot be renamed: a file blocks nothing on Linux, so take the
    // folder away before the store gets there.
    ASSERT_TRUE(QDir(m_Store.levelFolder(3)).removeRecursively());
    // The store deletes temp1 and moves temp2 there, then fails on the missing temp3 and returns
    // false. At that point it still reports level 3, so the dock has to work out the real state
    // from the folders.
    m_Dock.deleteRestorePoint(1);
    // On disk now: temp0 "zero", temp1 "two"; temp2 never came.
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("zero"), QStringLiteral("two")}));
    EXPECT_EQ(m_Dock.m_iLastLevel, 1);
    // The store left its level at 3 when it failed, so this value can only have come from the dock
    // through setLevel.
    EXPECT_EQ(m_Store.level(), 1);
    for (int i = 0; i < m_Dock.entryCount(); ++i)
        EXPECT_EQ(diskNote(i), m_Dock.m_vecNotes.at(i)) << i;
}

// Notes of one length written within one tick of the file system's clock:
// after a level moved into the place of a deleted one, QSettings' cache still
// holds the note of the file it read there before, because size and time
// stamp agree. A rescan must show the moved level's own note.
TEST_F(TimelineDockTest, ALevelMovedIntoAnotherPlaceShowsItsOwnNoteWhateverQSettingsRemembers)
{
    const QDateTime tick = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (int i = 0; i < 4; ++i) {
        // One digit for each level keeps the notes, and so the ini files, equally long.
        m_Store.addLevel(QStringLiteral("level %1").arg(i));
        QFile ini(m_Store.levelFolder(i) + QStringLiteral("/datetime.ini"));
        // ReadWrite does not truncate the file, and setFileTime needs it open.
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        ASSERT_TRUE(ini.setFileTime(tick, QFileDevice::FileModificationTime));
    }
    auto cached = [this](int level) {
        return QSettings(m_Store.levelFolder(level) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
            .value(QStringLiteral("datetime"))
            .toString();
    };
    // Reading after the time stamps were set makes QSettings remember each path with exactly this
    // size and time. The stale answer further down depends on it.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(cached(i), QStringLiteral("level %1").arg(i));
    // The removal fails half-way (level 3 is gone), so the dock rescans the
    // folders: level 2 now lies where level 1 was.
    ASSERT_TRUE(QDir(m_Store.levelFolder(3)).removeRecursively());
    m_Dock.deleteRestorePoint(1);
    // Checks the premise, not the dock: if QSettings gave the new note here, the next two checks
    // would prove nothing about its cache.
    EXPECT_EQ(cached(1), QStringLiteral("level 1")) << "the cause: QSettings answers from its cache";
    EXPECT_EQ(diskNote(1), QStringLiteral("level 2"));
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("level 0"), QStringLiteral("level 2")}));
}

} // namespace
