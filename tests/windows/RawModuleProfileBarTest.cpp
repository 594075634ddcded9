// The profile bar of the RAW adjust dialog driven through its widgets: the
// buttons' enabled states, reset to the defaults, adding a user profile and
// the entry menu (select, rename, delete), with the files they leave on disk.
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleProfileBar.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "engine/settings/MP_limits.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/CRawModuleProfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace rawprofilebartest {

using D = SRawModuleData;

// Builds a 64 x 48 exposure with a preview of half that size, both filled with one flat grey
// value. The caller gets a raw pointer and hands it to AppendExposure; nothing in the fixture
// deletes it.
CExposure *cameraExposure()
{
    auto *e = new CExposure;
    e->m_iWidth = 64;
    e->m_iHeight = 48;
    e->m_iPreviewWidth = 32;
    e->m_iPreviewHeight = 24;
    // Allocate takes no arguments, so the four sizes have to be set before it. The fills below
    // write 64 * 48 * 3 = 9216 and 32 * 24 * 3 = 2304 values and must match those sizes. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + 64 * 48 * 3, std::uint16_t(9000));
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + 32 * 24 * 3, std::uint16_t(9000));
    e->m_strFileName = QStringLiteral("roh.dng");
    return e;
}

// Answers message boxes with yes or no and input boxes with a text (a null
// text cancels).
void answer(bool yes, const QString &input = QString())
{
    // The captures are copies because the runner is called long after this function has returned.
    // It stays installed until the next call of answer() or TearDown.
    GUI::SetModalRunner([yes, input](QDialog &d) {
        if (auto *in = qobject_cast<QInputDialog *>(&d)) {
            // Input boxes ignore the yes flag: null cancels, while an empty but non-null text
            // would be entered and accepted.
            if (input.isNull())
                return int(QDialog::Rejected);
            in->setTextValue(input);
            return int(QDialog::Accepted);
        }
        // For yes the button is clicked and Accepted is returned too, so the box and its return
        // code agree. For no, nothing is clicked and only Rejected is returned.
        if (auto *box = qobject_cast<HDRMessageBox *>(&d); box && yes)
            box->yesButton()->click();
        return yes ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// Gives each test its own module and a series of one exposure with a fixed camera name. The
// profile folder on disk and the two dialog hooks live outside these objects, so SetUp empties the
// former and TearDown clears the latter.
class RawProfileBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        // Each test starts with empty profile folders.
        QDir(CRawModuleProfile::GetDataFolder()).removeRecursively();
        // Created only after the folder has been removed, so no profile of an earlier test can be
        // found by it.
        m_pModule = std::make_unique<CRawModule>();
        m_pSeries = std::make_unique<CExposureSeries>();
        m_pSeries->AppendExposure(cameraExposure());
        m_pSeries->UpdateMaster();
        // The camera name comes from the master's EXIF data, set after the
        // master was chosen (choosing it reads the file's data).
        CExposure *master = m_pSeries->Exposure(0);
        master->Master = true;
        // Maker, model and ISO together give the name that camera() returns, so a change here
        // needs one there. They must be in place before the camera profile is selected below.
        master->m_strCameraMaker = QStringLiteral("Verdane");
        master->m_strCameraModel = QStringLiteral("Testkamera");
        master->m_iISO = 200;
        // What showing the dialog does: load the folders, select the camera.
        m_pModule->Prepare(m_pSeries.get());
        m_pModule->Profiles()->OnSetAutoProfile();
        idle();
    }
    void TearDown() override
    {
        // Both hooks are global and would otherwise answer dialogs and menus of later tests.
        GUI::SetModalRunner({});
        CRawModuleProfileControls::SetMenuRunner({});
        // Lets a running calculation end and its events arrive while module and series still
        // exist.
        idle();
        // The module goes first because Prepare gave it a plain pointer to the series. Leaving
        // this to the members' destructors would reverse the order, as they run from the last
        // declared member to the first.
        m_pModule.reset();
        m_pSeries.reset();
    }
    // Waits first and handles events second, so that whatever was queued up to the end of the
    // calculation is delivered before a test looks at widgets or files.
    static void idle()
    {
        RawModuleWaitForCalculation();
        QCoreApplication::processEvents();
    }
    CRawModuleProfileControls *bar() { return m_pModule->ProfileControls(); }
    GUI::CComboBox *combo() { return bar()->ProfileComboBox(); }
    // Takes the position shown on the slider, not the stored value: position 0 stands for 0.5, 2
    // for 0.6 and 3 for 0.65.
    void moveEv(int shown)
    {
        CRawModuleSlider *s = m_pModule->Controls()->FindSliderByValue(D::eEXPOSE_EV);
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_NE(s, nullptr);
        s->SetValue(shown, true);
        m_pModule->Controls()->OnControlUpdated();
        idle();
    }
    // Runs the entry menu of a combo entry and chooses the action at the
    // position (-1: none); returns the enabled state of the three actions.
    QVector<bool> runMenu(int index, int choose)
    {
        // Filled only if a menu is really run, so an empty result means that the entry has none.
        QVector<bool> enabled;
        CRawModuleProfileControls::SetMenuRunner([&enabled, choose](QMenu &menu, const QPoint &) -> QAction * {
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                enabled.append(a->isEnabled());
                // The choice is matched against the number stored in the action: 0 selects, 1
                // renames, 2 deletes. With -1 no action matches and the null result closes the
                // menu without a choice.
                if (a->data().toInt() == choose)
                    chosen = a;
            }
            return chosen;
        });
        bar()->OnProfileContextMenu(index, QPoint(100, 100));
        idle();
        return enabled;
    }
    // Serves as both the entry's text and the base name of the profile file.
    static const QString &camera()
    {
        static const QString name = QStringLiteral("Verdane Testkamera - ISO 200");
        return name;
    }
    std::unique_ptr<CRawModule> m_pModule;
    std::unique_ptr<CExposureSeries> m_pSeries;
};

TEST_F(RawProfileBar, OpeningCreatesAndSelectsTheCameraProfile)
{
    EXPECT_TRUE(QFile::exists(CRawModuleProfile::GetCameraProfileFolder() + "/" + camera() + ".prf"));
    ASSERT_EQ(combo()->count(), 1);
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(combo()->itemText(0), camera());
    // The descriptor's name has underscores where the shown text and the file name have spaces.
    EXPECT_EQ(combo()->itemData(0).value<CRawModuleProfile::SDesc>().strName,
              QStringLiteral("Verdane_Testkamera_-_ISO_200"));
    EXPECT_EQ(bar()->ProfileCountLabel()->text(), QStringLiteral("Profile (1):"));
}

TEST_F(RawProfileBar, ButtonsFollowTheWorkingRecord)
{
    struct State {
        bool defaults, profile, save, automatic;
    };
    // Takes a snapshot, so it has to be called again after every change.
    auto state = [this] {
        return State{bar()->ResetToDefaultsButton()->isEnabled(), bar()->ResetToProfileButton()->isEnabled(),
                     bar()->SaveProfileButton()->isEnabled(), bar()->AutoProfileButton()->isEnabled()};
    };
    State s = state();
    EXPECT_FALSE(s.defaults || s.profile || s.save || s.automatic) << "the camera profile holds the defaults";
    EXPECT_TRUE(bar()->AddUserProfileButton()->isEnabled());

    moveEv(2);
    s = state();
    EXPECT_TRUE(s.defaults);
    EXPECT_TRUE(s.profile);
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(s.automatic) << "the camera entry is the current one";

    // Saving makes the profile equal to the working record.
    answer(true);
    bar()->SaveProfileButton()->click();
    idle();
    s = state();
    // The saved 0.6 still differs from the default 0.5, so only the comparison with the profile
    // has become equal.
    EXPECT_TRUE(s.defaults);
    EXPECT_FALSE(s.profile);
    EXPECT_FALSE(s.save);
    // Opened after saving, so the value is read from the file and not from the module's memory.
    QSettings file(CRawModuleProfile::GetCameraProfileFolder() + "/" + camera() + ".prf", QSettings::IniFormat);
    EXPECT_FLOAT_EQ(file.value("Param/eEXPOSE_EV").toFloat(), 0.6f);

    // Without a current entry every button but "add" is off.
    combo()->setCurrentIndex(-1);
    // The button states are read only after this explicit update.
    m_pModule->OnUpdate(0);
    s = state();
    EXPECT_FALSE(s.defaults || s.profile || s.save || s.automatic);
    EXPECT_TRUE(bar()->AddUserProfileButton()->isEnabled());
}

TEST_F(RawProfileBar, ResetToDefaultsAsksAndKeepsTheProfileHeader)
{
    moveEv(3);
    // Copied before the reset so that it can be compared with the record afterwards.
    const QString header = m_pModule->WorkingData().strName;
    ASSERT_EQ(header, camera());

    answer(false);
    bar()->ResetToDefaultsButton()->click();
    idle();
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.65f) << "no changes nothing";

    answer(true);
    bar()->ResetToDefaultsButton()->click();
    idle();
    EXPECT_TRUE(m_pModule->WorkingData().IsEqual(m_pModule->DefaultData()));
    EXPECT_EQ(m_pModule->WorkingData().strName, header) << "only the values are reset";
    EXPECT_EQ(m_pModule->Controls()->FindSliderByValue(D::eEXPOSE_EV)->GetValue(), 0);
    EXPECT_FALSE(m_pModule->LowerControls()->ApplyButton()->isEnabled());
    EXPECT_FALSE(bar()->ResetToDefaultsButton()->isEnabled());
    EXPECT_FALSE(m_pModule->Controls()->IsGroupMarked(3));
}

TEST_F(RawProfileBar, ResetToDefaultsWithQueriesSwitchedOffAsksNothing)
{
    struct NoQueries : GUI::IQueryOptions {
        bool AlwaysShowSecurityQueries() const override { return false; }
        bool AlwaysShowInformation() const override { return true; }
    } options;
    // Moves away from the defaults first, as the reset button is disabled while the record equals
    // them.
    moveEv(2);
    int boxes = 0;
    GUI::SetModalRunner([&boxes](QDialog &) {
        ++boxes;
        // Rejecting means that a box shown by mistake would also stop the reset, so both checks
        // below would notice it.
        return int(QDialog::Rejected);
    });
    GUI::SetQueryOptions(&options);
    bar()->ResetToDefaultsButton()->click();
    // The options object is local and was passed by address, so it is taken out again before the
    // test ends.
    GUI::SetQueryOptions(nullptr);
    idle();
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(m_pModule->WorkingData().IsEqual(m_pModule->DefaultData()));
}

TEST_F(RawProfileBar, ResetToProfileTakesTheSavedValuesAgain)
{
    moveEv(-4);
    answer(true);
    bar()->ResetToProfileButton()->click();
    idle();
    // The camera profile was created with the defaults and not saved since, hence 0.5.
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.5f);
    EXPECT_FALSE(bar()->ResetToProfileButton()->isEnabled());
}

TEST_F(RawProfileBar, AddedUserProfileComesFirstAndIsSelected)
{
    answer(true, QString()); // the name query cancelled
    bar()->AddUserProfileButton()->click();
    idle();
    EXPECT_EQ(combo()->count(), 1);

    answer(true, QStringLiteral("Abendlicht"));
    bar()->AddUserProfileButton()->click();
    idle();
    // Number 0 is expected because SetUp emptied the folders and the cancelled attempt added no
    // entry.
    const QString file = CRawModuleProfile::GetUserProfileFolder() + "/UserProfile0.prf";
    ASSERT_TRUE(QFile::exists(file));
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Header/strName").toString(), QStringLiteral("Abendlicht"));
    EXPECT_EQ(settings.value("Header/iType").toInt(), 1);
    // User profiles, separator, camera profiles.
    ASSERT_EQ(combo()->count(), 3);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("Abendlicht"));
    // The separator takes up index 1 without carrying a descriptor. That is why the combo box
    // counts 3 entries while the label counts 2 profiles.
    EXPECT_FALSE(combo()->itemData(1).isValid());
    EXPECT_EQ(combo()->itemText(2), camera());
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(bar()->ProfileCountLabel()->text(), QStringLiteral("Profile (2):"));
    EXPECT_TRUE(bar()->AutoProfileButton()->isEnabled()) << "the camera entry is not current";

    bar()->AutoProfileButton()->click();
    idle();
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_FALSE(bar()->AutoProfileButton()->isEnabled());
}

TEST_F(RawProfileBar, EntryMenuSelectsRenamesAndDeletes)
{
    answer(true, QStringLiteral("Zweites"));
    bar()->AddUserProfileButton()->click();
    idle();
    ASSERT_EQ(combo()->currentIndex(), 0);
    // Holds while there is exactly one user profile: that is entry 0, the separator 1, the camera
    // profile 2.
    const int cameraEntry = 2;

    // Select and delete are offered for another entry only; rename always.
    EXPECT_EQ(runMenu(0, -1), (QVector<bool>{false, true, false}));
    EXPECT_EQ(runMenu(cameraEntry, -1), (QVector<bool>{true, true, true}));
    EXPECT_TRUE(runMenu(1, -1).isEmpty()) << "the separator has no menu";

    runMenu(cameraEntry, 0);
    EXPECT_EQ(combo()->currentIndex(), cameraEntry);

    // Renaming changes the shown name only: same file, still valid.
    answer(true, QStringLiteral("Umbenannt"));
    // The camera entry is current here, so this renames an entry that is not selected.
    runMenu(0, 1);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("Umbenannt"));
    const QString file = CRawModuleProfile::GetUserProfileFolder() + "/UserProfile0.prf";
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Header/strName").toString(), QStringLiteral("Umbenannt"));
    // Preparing again loads the profile folders anew; ProfileCount leaves out the separator, so
    // one user and one camera profile make 2.
    m_pModule->Prepare(m_pSeries.get());
    EXPECT_EQ(m_pModule->Profiles()->ProfileCount(), 2) << "the renamed file still loads";

    // Deleting asks; "Nein" keeps the file.
    m_pModule->Profiles()->OnSetAutoProfile();
    idle();
    answer(false);
    runMenu(0, 2);
    EXPECT_TRUE(QFile::exists(file));
    answer(true);
    runMenu(0, 2);
    EXPECT_FALSE(QFile::exists(file));
    // With the last user profile the separator disappears as well, so the count drops from 3 to 1
    // and the camera entry moves from index 2 to 0.
    ASSERT_EQ(combo()->count(), 1);
    EXPECT_EQ(combo()->itemText(0), camera());
    EXPECT_EQ(combo()->currentIndex(), 0) << "the current camera entry stays current";
}

} // namespace rawprofilebartest
} // namespace
