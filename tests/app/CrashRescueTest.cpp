// The last resort of event delivery: an exception is caught, the open project
// is saved as a recovery project, the user is told and the loop ends.
#include "app/CrashRescue.h"
#include "engine/settings/MP_limits.h"
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// Records the paths it is asked to save and writes nothing to disk, so a test can count the saves
// and compare full paths.
class FakeWriter : public IRecoveryProjectWriter
{
public:
    bool projectOpen = true;
    QStringList saved;

    QString UserDataFolder() const override { return QStringLiteral("/home/someone/Verdane 1/"); }
    bool SaveRecoveryProject(const QString &path) override
    {
        // A refused save leaves the list empty, so the list holds successful saves alone.
        if (!projectOpen)
            return false;
        saved << path;
        return true;
    }
};

// Has no Q_OBJECT, so its meta object would call it QObject; the name Target in the expected
// message has to come from C++ type information.
class Target : public QObject
{
};

const QString kOs = QStringLiteral("Betriebssystem: Debian");
// The literal is split after \xa4 because a hex escape takes in as many hex digits as follow: the
// c of the next word part would become part of the escape.
const QString kSavedSentence = QString::fromUtf8(
    "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem n\xc3\xa4""chsten regul\xc3\xa4ren "
    "Programmstart automatisch geladen.");

class CrashRescueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts and exit codes go into lists, so a rescue opens no box and ends no real loop.
        SetRescueHandlers({[this](const QString &text) { m_Messages << text; },
                           [this](int code) { m_ExitCodes << code; }});
        MP_UI_SetVideoEdition(0);
        m_Target.setObjectName(QStringLiteral("previewLabel"));
    }
    void TearDown() override
    {
        // The handlers capture this fixture and have to be gone before it is destroyed.
        SetRescueHandlers({});
        // A test's writer is a local of its body and is already destroyed when this runs, so the
        // pointer must not stay set.
        SetRecoveryProjectWriter(nullptr);
        MP_UI_SetVideoEdition(0);
    }

    // Delivers through the guard; returns the exit code the rescue asked the
    // event loop for, or -100 when it did not ask.
    int deliver(const std::function<bool()> &deliver, bool *result)
    {
        m_ExitCodes.clear();
        QEvent event(QEvent::User);
        *result = CrashRescue::DeliverGuarded(&m_Target, &event, deliver, kOs);
        // Takes the first code out of the list; a code still there afterwards means that the loop
        // was asked to end more than once.
        return m_ExitCodes.isEmpty() ? -100 : m_ExitCodes.takeFirst();
    }

    QStringList m_Messages;
    QList<int> m_ExitCodes;
    Target m_Target;
};

} // namespace

TEST_F(CrashRescueTest, OrdinaryDeliveryPassesItsResultThrough)
{
    QEvent event(QEvent::User);
    // Both answers are tried, since a guard that returned a constant would pass with one.
    for (bool answer : {true, false})
        EXPECT_EQ(CrashRescue::DeliverGuarded(&m_Target, &event, [answer] { return answer; }, kOs), answer);
    EXPECT_TRUE(m_Messages.isEmpty());
    EXPECT_TRUE(m_ExitCodes.isEmpty());
}

TEST_F(CrashRescueTest, AllocationFailureSavesTheProjectAndEndsTheLoop)
{
    FakeWriter writer;
    SetRecoveryProjectWriter(&writer);
    // Starts as true, so finding false afterwards shows that the guard wrote the result.
    bool result = true;
    const int code = deliver([]() -> bool { throw std::bad_alloc(); }, &result);

    EXPECT_FALSE(result);
    EXPECT_EQ(code, CrashRescue::kExitCode);
    EXPECT_EQ(writer.saved, QStringList{QStringLiteral("/home/someone/Verdane 1/Recover.verdaneProject")});
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_EQ(m_Messages[0],
              QStringLiteral("Client Version: V1.12.03607 (64-Bit)\r\n") + kOs + QStringLiteral("\r\n\r\n")
                  + QStringLiteral("Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n") + kSavedSentence
                  + QStringLiteral("\r\n\r\nError std::bad_alloc sending event QEvent to object previewLabel ")
                  + QStringLiteral("((anonymous namespace)::Target)"));
}

TEST_F(CrashRescueTest, OtherExceptionsWithoutAnOpenProject)
{
    // Two ways to end without a saved project: a writer that refuses, and no writer at all. The
    // second case throws an int, which no handler for std::exception would catch.
    const struct {
        std::function<bool()> thrower;
        bool writer;
        bool projectOpen;
    } cases[] = {
        {[]() -> bool { throw std::runtime_error("boom"); }, true, false},
        {[]() -> bool { throw 42; }, false, false},
    };
    for (const auto &c : cases) {
        m_Messages.clear();
        FakeWriter writer;
        writer.projectOpen = c.projectOpen;
        SetRecoveryProjectWriter(c.writer ? &writer : nullptr);
        bool result = true;
        EXPECT_EQ(deliver(c.thrower, &result), CrashRescue::kExitCode);
        EXPECT_FALSE(result);
        EXPECT_TRUE(writer.saved.isEmpty());
        ASSERT_EQ(m_Messages.size(), 1);
        // The whole text is compared, so neither the sentence about a saved project nor the text
        // "boom" may appear.
        EXPECT_EQ(m_Messages[0], QStringLiteral("Client Version: V1.12.03607 (64-Bit)\r\n") + kOs
                                     + QStringLiteral("\r\n\r\nEin schwerwiegender Fehler ist aufgetreten\r\n\r\n"));
    }
}

TEST_F(CrashRescueTest, VideoEditionUsesItsVersionAndProjectSuffix)
{
    // The edition changes two things seen below: version 1.12 becomes 1.14 and the suffix
    // .verdaneProject becomes .cinavoProject.
    MP_UI_SetVideoEdition(1);
    FakeWriter writer;
    SetRecoveryProjectWriter(&writer);
    bool result = true;
    deliver([]() -> bool { throw std::bad_alloc(); }, &result);
    EXPECT_EQ(writer.saved, QStringList{QStringLiteral("/home/someone/Verdane 1/Recover.cinavoProject")});
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_TRUE(m_Messages[0].startsWith(QStringLiteral("Client Version: V1.14.03607 (64-Bit)")));
}

TEST_F(CrashRescueTest, ExceptionDuringTheRescueStartsNoSecondRescue)
{
    FakeWriter writer;
    SetRecoveryProjectWriter(&writer);
    // The message box runs its own loop; an event failing in it must not save
    // and report again.
    SetRescueHandlers({[this](const QString &text) {
                           // The text is recorded before the nested delivery, so a second report
                           // would show up as a second entry.
                           m_Messages << text;
                           QEvent event(QEvent::User);
                           EXPECT_FALSE(CrashRescue::DeliverGuarded(
                               &m_Target, &event, []() -> bool { throw std::bad_alloc(); }, kOs));
                       },
                       [this](int code) { m_ExitCodes << code; }});
    bool result = true;
    EXPECT_EQ(deliver([]() -> bool { throw std::bad_alloc(); }, &result), CrashRescue::kExitCode);
    EXPECT_TRUE(m_ExitCodes.isEmpty()); // the loop was asked to end once
    EXPECT_EQ(writer.saved.size(), 1);
    EXPECT_EQ(m_Messages.size(), 1);

    // Once the rescue is over, a later fault is rescued again.
    deliver([]() -> bool { throw std::bad_alloc(); }, &result);
    // The writer kept its first path, so 2 means one more save, although the handler threw inside
    // this rescue too.
    EXPECT_EQ(writer.saved.size(), 2);
}
