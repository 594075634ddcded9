// Camera and user profiles: folders, names, digest, the list the profile bar
// shows, adding, renaming and deleting, and profile files with bad content.
#include "model/rawadjust/CRawModuleProfile.h"

#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace {
namespace rawprofilestest {

using D = SRawModuleData;
using P = CRawModuleProfile;

// An unreadable path yields "<missing>" rather than an empty array, so a comparison can tell a
// file that has gone from one that is merely empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Makes the folder first, because SetUp removes the whole data folder. The ASSERT leaves just this
// helper when it fails; the calling test runs on with the failure recorded.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Drives a CRawModuleProfileList against real files in the data folder, with no user present: the
// list works on the fixture's two records, and each dialog sent through GUI::SetModalRunner is
// answered from m_yes and m_inputs. Tests fill these queues just before the call that asks, and
// read m_titles to see which dialogs came up and in what order.
class RawModuleProfiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared here as well as in TearDown, so that files left by a run that was aborted do not
        // turn up in the list.
        QDir(P::GetDataFolder()).removeRecursively();
        g_ActiveFloatValues.Clear();
        g_ActiveBoolValues.Clear();
        for (D::EValueFloat v : {D::eEXPOSE_EV, D::eEXPOSE_CONTRAST, D::eEXPOSE_SHADOWS, D::eEXPOSE_LIGHTS})
            g_ActiveFloatValues.Add(v);
        // Exposure and shadows start at 0.5, so a value a test sets, such as 0.9, differs from
        // both the default and a profile written with writeProfile's default.
        m_defaults.Set(D::eEXPOSE_EV, 0.5f);
        m_defaults.Set(D::eEXPOSE_SHADOWS, 0.5f);
        m_working = m_defaults;
        // The list is given the addresses of these members. They are declared before m_list and so
        // outlive it; keep that order.
        m_list.SetRecords(&m_working, &m_defaults);
        // The working record follows the selected profile, as the dialog does.
        QObject::connect(&m_list, &CRawModuleProfileList::SigProfileDataSet, [this](bool, bool) {
            // Replaces the whole working record, unsaved edits included. If the list were left
            // with another profile's data after a rename or delete, the 0.9 checks further down
            // would fail.
            m_working = m_list.CurrentProfile().m_Data;
        });
        GUI::SetModalRunner([this](QDialog &d) {
            d.show();
            // Noted before the dialog is answered, so m_titles holds the order in which the
            // dialogs appeared.
            m_titles << d.windowTitle();
            if (auto *box = dynamic_cast<HDRMessageBox *>(&d)) {
                // With no answer queued the reply is yes, so a test that wants a no must queue it,
                // and must count every message box that comes before it.
                const bool yes = m_yes.empty() ? true : m_yes.front();
                if (!m_yes.empty())
                    m_yes.pop_front();
                // A box without a no button gets its yes button clicked even if the queued answer
                // is no; that answer is used up all the same.
                QPushButton *button = yes || !box->noButton() ? box->yesButton() : box->noButton();
                if (button)
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    d.accept();
                return d.result();
            }
            if (auto *edit = d.findChild<QLineEdit *>()) {
                // With no input queued an empty name is entered and confirmed with Ok, which is
                // not the same as cancelling. A dialog with a line edit is expected to have a
                // button box with an Ok button.
                edit->setText(m_inputs.empty() ? QString() : m_inputs.front());
                if (!m_inputs.empty())
                    m_inputs.pop_front();
                d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                return d.result();
            }
            d.accept();
            return d.result();
        });
    }
    void TearDown() override
    {
        // The runner captures this fixture, so it has to be taken out before the fixture is
        // destroyed.
        GUI::SetModalRunner({});
        g_ActiveFloatValues.Clear();
        g_ActiveBoolValues.Clear();
        QDir(P::GetDataFolder()).removeRecursively();
    }
    QStringList texts() const
    {
        QStringList out;
        for (const CRawModuleProfileList::SEntry &e : m_list.Entries())
            out << (e.bSeparator ? QStringLiteral("---") : e.strText);
        return out;
    }
    // A valid profile file as the bar writes it.
    void writeProfile(int type, const QString &base, const QString &name, float ev = 0.5f)
    {
        // The hash is made from the file name with its extension, not from the content. A profile
        // copied to another file name therefore no longer matches its own header, which the
        // "renamed.prf" case below relies on.
        P p;
        p.m_strFileName = base;
        p.m_Data = m_defaults;
        p.m_Data.strName = name;
        p.m_Data.strHash = GetProfileDigest(P::ToFileName(base));
        p.m_Data.iType = type;
        p.m_Data.Set(D::eEXPOSE_EV, ev);
        ASSERT_TRUE(p.WriteFile());
    }

    D m_defaults, m_working;
    CRawModuleProfileList m_list;
    // Answers and inputs are taken from the front, one per dialog.
    std::deque<bool> m_yes;
    std::deque<QString> m_inputs;
    QStringList m_titles;
};

TEST(RawModuleProfileNames, NamesAndDigest)
{
    // A name that is nothing but the extension stays whole, so stripping never leaves an empty
    // base name here; otherwise just the last extension goes, as "a.b.prf" gives "a.b".
    EXPECT_EQ(P::StripExtension(QStringLiteral(".prf")), QStringLiteral(".prf"));
    EXPECT_EQ(P::StripExtension(QStringLiteral("a.b.prf")), QStringLiteral("a.b"));
    EXPECT_EQ(P::StripExtension(QStringLiteral("UserProfile12.prf")), QStringLiteral("UserProfile12"));
    EXPECT_EQ(P::StripExtension(QString()), QString());
    EXPECT_EQ(P::GetUserProfileFileName(3), QStringLiteral("UserProfile3.prf"));
    EXPECT_EQ(P::ToKeyName(QStringLiteral("A B C")), QStringLiteral("A_B_C"));
    EXPECT_TRUE(P::GetCameraProfileFolder().endsWith(QStringLiteral("/ProjectData/Camera Profiles")));
    EXPECT_TRUE(P::GetUserProfileFolder().endsWith(QStringLiteral("/ProjectData/User Camera Profiles")));
    const QString digest = GetProfileDigest(QStringLiteral("UserProfile3.prf"));
    EXPECT_EQ(digest.size(), 32);
    EXPECT_EQ(digest, digest.toLower());
    EXPECT_EQ(digest, GetProfileDigest(QStringLiteral("UserProfile3.prf")));
    EXPECT_NE(digest, GetProfileDigest(QStringLiteral("UserProfile4.prf")));
    for (const char *bad : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(P::IsPlainBaseName(QString::fromLatin1(bad))) << bad;
    // Writing applies the same rule to the base name: "../escape" holds a slash and would land
    // outside the profile folder, so WriteFile refuses it.
    P outside;
    outside.m_strFileName = QStringLiteral("../escape");
    EXPECT_FALSE(outside.WriteFile());
}

TEST_F(RawModuleProfiles, FirstOpeningCreatesTheCameraProfile)
{
    const QString camera = QStringLiteral("Nikon D800 - ISO 200");
    m_list.LoadProfiles(camera);
    const QString file = QDir(P::GetCameraProfileFolder()).filePath(camera + QStringLiteral(".prf"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(texts(), QStringList{camera});
    // The key is the file's base name with its spaces turned into underscores; the 0 is the camera
    // type, where user profiles have 1.
    EXPECT_EQ(m_list.Entries()[0].desc, (P::SDesc{QStringLiteral("Nikon_D800_-_ISO_200"), 0}));
    EXPECT_EQ(m_list.AutoProfileIndex(), 0);
    EXPECT_EQ(m_list.CountText(), QStringLiteral("Profile (1):"));
    // The spy starts after loading, so the count covers what OnSetAutoProfile sends and nothing
    // earlier.
    QSignalSpy set(&m_list, &CRawModuleProfileList::SigProfileDataSet);
    m_list.OnSetAutoProfile();
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(m_list.CurrentIndex(), 0);
    EXPECT_EQ(m_list.CurrentProfile().m_strFileName, camera);

    // Another ISO of the same camera gets its own file; reading again finds both.
    m_list.LoadProfiles(QStringLiteral("Nikon D800 - ISO 400"));
    EXPECT_EQ(QDir(P::GetCameraProfileFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(m_list.ProfileCount(), 2);
    // ISO 200 sorts before ISO 400, so the entry that belongs to the camera just loaded is now the
    // second one.
    EXPECT_EQ(m_list.AutoProfileIndex(), 1);
}

TEST_F(RawModuleProfiles, UserProfilesFirstSortedAndNumbersNeverOverwriteAFile)
{
    writeProfile(0, QStringLiteral("Zeta"), QStringLiteral("Zeta"));
    // Number 0 is taken by a file that does not validate; it must stay.
    writeText(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile0.prf")), "kaputt");
    const QByteArray broken = readAll(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile0.prf")));
    writeProfile(1, QStringLiteral("UserProfile2"), QStringLiteral("beta"));
    m_list.LoadProfiles(QStringLiteral("Zeta"));
    // Files 0 and 2 exist, so the lowest free number is 1. Once Alpha has taken it, the next free
    // one is 3.
    EXPECT_EQ(m_list.NextUserProfile(), QStringLiteral("UserProfile1.prf"));
    m_inputs = {QStringLiteral("Alpha")};
    m_list.AddUserProfile();
    EXPECT_EQ(texts(), (QStringList{"Alpha", "beta", "---", "Zeta"}));
    EXPECT_EQ(m_list.CurrentProfile().m_strFileName, QStringLiteral("UserProfile1"));
    EXPECT_EQ(m_list.NextUserProfile(), QStringLiteral("UserProfile3.prf"));
    EXPECT_EQ(readAll(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile0.prf"))), broken);

    // An empty name adds nothing.
    m_inputs = {QString()};
    m_list.AddUserProfile();
    // Alpha, beta and Zeta: neither the separator nor the invalid UserProfile0 counts as a
    // profile.
    EXPECT_EQ(m_list.ProfileCount(), 3);
}

TEST_F(RawModuleProfiles, AllUserNumbersTakenRefusesWithAnInformation)
{
    // The files hold no valid profile, yet each blocks its number: what counts is that the file
    // exists. None is listed, so the count below is 1, the camera's own profile.
    for (int n = 0; n < CRawModuleProfileList::kUserProfileLimit; ++n)
        writeText(QDir(P::GetUserProfileFolder()).filePath(P::GetUserProfileFileName(n)), "x");
    m_list.LoadProfiles(QStringLiteral("Cam"));
    EXPECT_TRUE(m_list.NextUserProfile().isEmpty());
    m_titles.clear();
    m_list.AddUserProfile();
    // Exactly one title also shows that no name was asked for before the refusal.
    EXPECT_EQ(m_titles, QStringList{QStringLiteral("Information")});
    EXPECT_EQ(m_list.ProfileCount(), 1);
}

TEST_F(RawModuleProfiles, RenameAndDeleteKeepUnsavedEdits)
{
    writeProfile(1, QStringLiteral("UserProfile0"), QStringLiteral("Mein"));
    writeProfile(1, QStringLiteral("UserProfile1"), QStringLiteral("Zweites"));
    m_list.LoadProfiles(QStringLiteral("Cam"));
    m_list.SetCurrentIndex(0); // "Mein"
    ASSERT_EQ(m_list.CurrentProfile().m_strFileName, QStringLiteral("UserProfile0"));
    EXPECT_FALSE(m_list.UpdateButtons().bSave);
    // The profile and the defaults both hold 0.5, so this one edit turns on saving as well as
    // resetting to the defaults.
    m_working.Set(D::eEXPOSE_EV, 0.9f); // an unsaved edit
    EXPECT_TRUE(m_list.UpdateButtons().bSave);
    EXPECT_TRUE(m_list.UpdateButtons().bResetToDefaults);
    EXPECT_TRUE(m_list.UpdateButtons().bAutoProfile); // the camera's entry is another one

    // Rename the other entry: the save question comes first (answered no),
    // the edit stays in the working record and "Mein" stays current.
    m_titles.clear();
    m_inputs = {QStringLiteral("Anders")};
    m_yes = {false};
    m_list.RenameProfile(1);
    // In order of appearance: the name dialog, which takes "Anders", then the save question, which
    // takes the queued no.
    EXPECT_EQ(m_titles, (QStringList{"Profil umbennen", "Profil speichern"}));
    EXPECT_FLOAT_EQ(m_working.Get(D::eEXPOSE_EV), 0.9f);
    ASSERT_GE(m_list.CurrentIndex(), 0);
    // Compared by text, since the index may move: "Anders" sorts before "Mein", which shifts
    // "Mein" from 0 to 1.
    EXPECT_EQ(m_list.Entries()[m_list.CurrentIndex()].strText, QStringLiteral("Mein"));
    QSettings renamed(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile1.prf")),
                      QSettings::IniFormat);
    // Renaming changes the name in the header; the file stays UserProfile1.prf, so the hash made
    // from the file name still fits.
    EXPECT_EQ(renamed.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("Anders"));

    // Delete it: the file goes, the edit stays.
    m_yes = {true, false};
    // Looked up by key and type, because the rename has sorted the list anew and index 1 is no
    // longer this profile.
    const int other = m_list.FindProfileEntry({QStringLiteral("UserProfile1"), 1});
    m_list.DeleteProfile(other);
    EXPECT_FALSE(QFileInfo::exists(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile1.prf"))));
    EXPECT_FLOAT_EQ(m_working.Get(D::eEXPOSE_EV), 0.9f);
    EXPECT_EQ(m_list.Entries()[m_list.CurrentIndex()].strText, QStringLiteral("Mein"));

    // Saving writes the edit into the current profile's file.
    m_yes = {true};
    m_list.OnSaveProfile();
    QSettings saved(QDir(P::GetUserProfileFolder()).filePath(QStringLiteral("UserProfile0.prf")),
                    QSettings::IniFormat);
    EXPECT_FLOAT_EQ(saved.value(QStringLiteral("Param/eEXPOSE_EV")).toFloat(), 0.9f);
    EXPECT_EQ(saved.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("Mein"));
    EXPECT_FALSE(m_list.UpdateButtons().bSave);

    // Without a current entry every button is off.
    m_list.SetCurrentIndex(-1);
    const CRawModuleProfileList::SButtons off = m_list.UpdateButtons();
    EXPECT_FALSE(off.bSave || off.bResetToProfile || off.bResetToDefaults || off.bAutoProfile);
}

TEST_F(RawModuleProfiles, BadProfileFilesAreClampedOrSkippedAndNeverChanged)
{
    const QDir cameras(P::GetCameraProfileFolder());
    const QDir users(P::GetUserProfileFolder());
    // Builds a header that is valid for the given file name and type. A case becomes invalid by
    // pairing it with another file name or with the folder of the other type.
    auto header = [](const char *file, int type) {
        return "[Header]\niVersionMajor=1\niVersionMinor=0\nstrName=" + QByteArray(file) + "\nstrHash="
               + GetProfileDigest(QString::fromLatin1(file)).toLatin1() + "\niType=" + QByteArray::number(type)
               + "\n";
    };
    struct Case {
        const char *file;
        bool camera; // folder
        QByteArray text;
        bool listed;
        float ev, contrast;
    };
    // Values end up within 0 to 1: inf and 1e38 give 1, -inf and -7 give 0. What is no number,
    // "nan" or "hallo", gives 0, and so does the contrast missing from "text.prf"; the 0.5
    // defaults are not used for these.
    const Case cases[] = {
        {"nan.prf", true, header("nan.prf", 0) + "[Param]\neEXPOSE_EV=nan\neEXPOSE_CONTRAST=0.3\n", true, 0, 0.3f},
        {"inf.prf", true, header("inf.prf", 0) + "[Param]\neEXPOSE_EV=inf\neEXPOSE_CONTRAST=-inf\n", true, 1, 0},
        {"huge.prf", true, header("huge.prf", 0) + "[Param]\neEXPOSE_EV=1e38\neEXPOSE_CONTRAST=-7\n", true, 1, 0},
        {"text.prf", true, header("text.prf", 0) + "[Param]\neEXPOSE_EV=hallo\n", true, 0, 0},
        {"noheader.prf", true, "[Param]\neEXPOSE_EV=0.7\n", false, 0, 0},
        {"usertype.prf", true, header("usertype.prf", 1), false, 0, 0},
        {"cameratype.prf", false, header("cameratype.prf", 0), false, 0, 0},
        {"empty.prf", true, "", false, 0, 0},
        {"renamed.prf", true, header("original.prf", 0), false, 0, 0},
        {"Cam.prf", true, header("Cam.prf", 1), false, 0, 0}, // the camera's own file, invalid
    };
    // All files must be in place before the single LoadProfiles below, so that one bad file is
    // also shown not to disturb the others.
    for (const Case &c : cases)
        writeText((c.camera ? cameras : users).filePath(QString::fromLatin1(c.file)), c.text);
    m_list.LoadProfiles(QStringLiteral("Cam"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = (c.camera ? cameras : users).filePath(QString::fromLatin1(c.file));
        EXPECT_EQ(readAll(path), c.text); // nothing written back
        // The type searched for follows the folder, not the iType in the file, so a file of the
        // wrong type is looked for where it would wrongly appear.
        const int i = m_list.FindProfile({P::StripExtension(QString::fromLatin1(c.file)), c.camera ? 0 : 1});
        EXPECT_EQ(i >= 0, c.listed);
        if (i >= 0) {
            EXPECT_FLOAT_EQ(m_list.Profile(i).m_Data.Get(D::eEXPOSE_EV), c.ev);
            EXPECT_FLOAT_EQ(m_list.Profile(i).m_Data.Get(D::eEXPOSE_CONTRAST), c.contrast);
        }
    }
    // The camera's invalid file was neither overwritten nor listed.
    EXPECT_EQ(m_list.AutoProfileIndex(), -1);
    // The four are nan, inf, huge and text: a bad value is clamped and its profile kept, while a
    // bad header drops the profile.
    EXPECT_EQ(m_list.ProfileCount(), 4);
}

} // namespace rawprofilestest
} // namespace
