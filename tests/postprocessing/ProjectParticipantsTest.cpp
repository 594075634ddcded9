// Project participants: registration order, removal, the broadcasts and the
// loading flag, and participants that join during a walk.
#include "app/IProject.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {
namespace project_participants_test {

// Checks that broadcasts reach the living participants in the order they were constructed. No test
// registers anything by hand: construction enters an object in the list and destruction takes it
// out. Each participant appends its calls to this shared log, which is compared as a whole, so
// order, omissions and repeats all show.
std::vector<std::string> g_log;

class Participant : public IProject
{
public:
    explicit Participant(std::string name) : m_name(std::move(name)) {}
    // Runs inside LoadProject, which lets a test change the list while the broadcast is still
    // walking it.
    std::function<void()> onLoad;
    bool sawLoadingFlag = false;
    void SaveProject(QSettings *, const QString &folder) override
    {
        g_log.push_back("save " + m_name + " " + folder.toStdString());
    }
    void LoadProject(QSettings *, const QString &) override
    {
        g_log.push_back("load " + m_name);
        // Copied during the call, since the flag is down again once the broadcast returns.
        sawLoadingFlag = g_bProjectLoading;
        if (onLoad)
            onLoad();
    }

private:
    std::string m_name;
};

class ProjectParticipants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        // A participant left over from an earlier test would join every walk here and falsify the
        // logs.
        ASSERT_TRUE(projectParticipants().isEmpty());
    }
};

TEST_F(ProjectParticipants, NothingRegisteredNothingCalled)
{
    broadcastSaveProject(nullptr, "data");
    broadcastLoadProject(nullptr, "data");
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(g_bProjectLoading);
}

TEST_F(ProjectParticipants, WalkFollowsRegistrationOrderAndSkipsTheDestroyed)
{
    Participant a("A");
    // On the heap, so that the middle one can be destroyed while its neighbours live on.
    auto b = std::make_unique<Participant>("B");
    Participant c("C");
    EXPECT_EQ(projectParticipants(), (QList<IProject *>{&a, b.get(), &c}));
    b.reset();
    broadcastSaveProject(nullptr, "folder");
    EXPECT_EQ(g_log, (std::vector<std::string>{"save A folder", "save C folder"}));
    g_log.clear();
    broadcastLoadProject(nullptr, "folder");
    EXPECT_EQ(g_log, (std::vector<std::string>{"load A", "load C"}));
    EXPECT_TRUE(a.sawLoadingFlag);
    EXPECT_FALSE(g_bProjectLoading);
}

TEST_F(ProjectParticipants, ParticipantBornDuringLoadIsLoadedLastInTheSameWalk)
{
    Participant a("A");
    Participant b("B");
    std::unique_ptr<Participant> late;
    // Late is born during A's turn, when B is already listed, and so comes after B.
    a.onLoad = [&late] { late = std::make_unique<Participant>("Late"); };
    broadcastLoadProject(nullptr, "x");
    EXPECT_EQ(g_log, (std::vector<std::string>{"load A", "load B", "load Late"}));
    late.reset();
    EXPECT_EQ(projectParticipants(), (QList<IProject *>{&a, &b}));
}

TEST_F(ProjectParticipants, AnAddressIsListedOnce)
{
    // A second construction at the same address (no destruction between)
    // must not list the object twice.
    alignas(Participant) unsigned char storage[sizeof(Participant)];
    auto *first = new (storage) Participant("once");
    auto *second = new (storage) Participant("again");
    EXPECT_EQ(projectParticipants().count(second), 1);
    // Placement new needs an explicit destructor call. This single one must clear the entry, or
    // the list would keep a pointer into a dead stack frame.
    second->~Participant();
    (void)first;
    EXPECT_TRUE(projectParticipants().isEmpty());
}

} // namespace project_participants_test
} // namespace
