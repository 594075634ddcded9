/*
 * Drives the query, information and input boxes without a user. The fixture installs a modal
 * runner that is called in place of a modal loop; it records what the box would show and passes
 * the dialog to the test's `answer`, which clicks or types and returns the result code. The
 * CDialog tests at the end do not use the runner: they enter Show() and end it with a zero timer
 * queued beforehand.
 */
#include "gui/GUIDialog.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "tests/gui/ScreenSizeForTest.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace QueriesTestNs {

// The two switches the queries consult. The fixture registers the address of its instance, so a
// test can flip a field between two calls and the next query sees the change.
struct Options : GUI::IQueryOptions
{
    bool security = true;
    bool information = true;
    bool AlwaysShowSecurityQueries() const override { return security; }
    bool AlwaysShowInformation() const override { return information; }
};

// Installs a runner that answers each box with `answer` and records what was shown.
class QueriesTest : public ::testing::Test
{
protected:
    // Left empty, each box is answered with QDialog::Rejected, which is enough for tests that look
    // just at the recorded values.
    std::function<int(QDialog &)> answer;
    int shown = 0;
    QString lastStyleSheet;
    // Text, buttons and icon are recorded for message boxes alone; another dialog, such as the
    // input query, leaves them as they were and updates just `shown` and lastStyleSheet.
    QString lastText;
    QStringList lastButtons;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    Options options;

    void SetUp() override
    {
        GUI::SetQueryOptions(&options);
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++shown;
            lastStyleSheet = dialog.styleSheet();
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                lastText = box->text();
                lastIcon = box->icon();
                lastButtons.clear();
                for (QAbstractButton *b : box->buttons())
                    lastButtons << b->text();
            }
            return answer ? answer(dialog) : int(QDialog::Rejected);
        });
    }
    // The runner captures `this` and the options pointer refers to a member, so both must be
    // unregistered before the fixture is destroyed, or a later test would call into a dead object.
    void TearDown() override
    {
        GUI::SetModalRunner({});
        GUI::SetQueryOptions(nullptr);
    }

    // Shows the box without blocking, clicks one button and returns the result that the click left
    // behind. The cast to a reference throws std::bad_cast if the dialog is not an HDRMessageBox,
    // so a wrong box type fails the test.
    static int click(QDialog &dialog, bool yes)
    {
        auto &box = dynamic_cast<HDRMessageBox &>(dialog);
        box.show();
        QTest::mouseClick(yes ? box.yesButton() : box.noButton(), Qt::LeftButton);
        return box.result();
    }
};

} // namespace QueriesTestNs

using QueriesTestNs::QueriesTest;

TEST_F(QueriesTest, SecurityQueryAnswersByButton)
{
    answer = [](QDialog &d) { return click(d, true); };
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Frage", "Wirklich?", "Ja", "Nein", true, false));
    EXPECT_EQ(lastButtons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(lastIcon, QMessageBox::Question);
    EXPECT_EQ(lastText, "Wirklich?");

    answer = [](QDialog &d) { return click(d, false); };
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Frage", "Wirklich?", "Ja", "Nein", true, false));

    // Closing the box with Escape must count as "no", the same as the second button.
    answer = [](QDialog &d) {
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    };
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Frage", "Wirklich?", "Ja", "Nein", true, false));
    EXPECT_EQ(shown, 3);
}

TEST_F(QueriesTest, SecurityQuerySwitchesAndOptions)
{
    // The box would answer "no", so a true result below can only mean that no box was asked. The
    // last two arguments are whether to ask at all and whether the options may suppress the
    // question.
    answer = [](QDialog &d) { return click(d, false); };
    // Not asked: yes without a box.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", false, true));
    EXPECT_EQ(shown, 0);

    // Switched off in the options: an optional question counts as yes...
    options.security = false;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GUI::SecurityQuery() -> Security query suppressed."),
              std::string::npos);
    EXPECT_EQ(shown, 0);
    // ...a mandatory one is still asked.
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, false));
    EXPECT_EQ(shown, 1);

    options.security = true;
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true));
    EXPECT_EQ(shown, 2);
}

TEST_F(QueriesTest, InformationHonoursShowAndOption)
{
    // Not asking to show wins even for a box that the options may not suppress; the later calls
    // then vary the option with showing switched on.
    GUI::Information(nullptr, "t", "Hinweis", "Ok", false, false);
    EXPECT_EQ(shown, 0);
    options.information = false;
    GUI::Information(nullptr, "t", "Hinweis", "Ok", true, true);
    EXPECT_EQ(shown, 0);
    GUI::Information(nullptr, "t", "Hinweis", "Ok", true, false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(lastButtons, QStringList{"Ok"});
    EXPECT_EQ(lastIcon, QMessageBox::Information);
    // The security switch does not touch information boxes.
    options.information = true;
    options.security = false;
    GUI::Information(nullptr, "t", "Hinweis", "Ok", true, true);
    EXPECT_EQ(shown, 2);
}

TEST_F(QueriesTest, SystemErrorNamesTheException)
{
    GUI::ShowSystemError(std::runtime_error("disk full"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(lastText, "A system error has occurred: disk full");
    EXPECT_EQ(lastIcon, QMessageBox::Critical);
    EXPECT_EQ(lastButtons, QStringList{"Ok"});
    // With the last argument false no box appears, so the count stays at the one from the system
    // error.
    GUI::ShowMessageBox(nullptr, "t", "x", "Ok", false);
    EXPECT_EQ(shown, 1);
}

TEST_F(QueriesTest, ButtonStylesFollowScreenWidth)
{
    struct Case { int width; const char *security; const char *message; };
    // The widths lie on both sides of the switch: 3839 still gets the small buttons, 3840 the
    // large ones. Query and message boxes have different minimum widths.
    const Case cases[] = {
        {3839, "QPushButton{min-width:80px; min-height: 20px}", "QPushButton{min-width:50px; min-height: 20px}"},
        {3840, "QPushButton{min-width:110px; min-height: 30px}", "QPushButton{min-width:80px; min-height: 30px}"},
    };
    for (const Case &c : cases) {
        ScreenSizeForTest screen(c.width);
        GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, false);
        EXPECT_EQ(lastStyleSheet, c.security) << c.width;
        GUI::ShowMessageBox(nullptr, "t", "x", "Ok", true);
        EXPECT_EQ(lastStyleSheet, c.message) << c.width;
    }
    // The real buttons grow with the sheet.
    ScreenSizeForTest big(3840);
    answer = [](QDialog &d) {
        auto &box = dynamic_cast<HDRMessageBox &>(d);
        // The sheet's minimum sizes reach the buttons when the box is polished for showing, so
        // they are measured after show().
        box.show();
        EXPECT_GE(box.yesButton()->width(), 110);
        EXPECT_GE(box.yesButton()->height(), 30);
        return click(d, true);
    };
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, false));
}

TEST_F(QueriesTest, InputQueryReturnsTextOnlyWhenAccepted)
{
    // QString treats null and empty as equal in comparisons, so `expected` cannot tell a cancelled
    // query from an accepted empty text; the isNull column does.
    struct Case { const char *typed; bool accept; QString expected; bool isNull; };
    const Case cases[] = {
        {"Neuer Name", true, "Neuer Name", false},
        {"Neuer Name", false, QString(), true},
        {"", true, "", false},
    };
    for (const Case &c : cases) {
        answer = [&c](QDialog &d) {
            d.show();
            auto *edit = d.findChild<QLineEdit *>();
            // Removes the text the field starts with, so that the result consists of the typed
            // characters alone.
            edit->clear();
            QTest::keyClicks(edit, c.typed);
            auto *buttons = d.findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(c.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
            return d.result();
        };
        const QString result = GUI::InputQuery(nullptr, "t", "Name", "Alt", "OK", "Abbrechen");
        EXPECT_EQ(result, c.expected) << c.typed << c.accept;
        EXPECT_EQ(result.isNull(), c.isNull) << c.typed << c.accept;
    }
    EXPECT_EQ(lastStyleSheet, "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

// --- GUI::CDialog: runs a real modal loop ---------------------------------

TEST(CDialogTest, ShowMapsHowTheDialogEnded)
{
    GUI::CDialog dialog;
    auto *ok = new QPushButton("OK", &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // Show() blocks, so the click has to be queued first; the zero timer fires once the dialog's
    // own event loop runs.
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);

    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);

    // A result code that is neither Accepted nor Rejected, here 7, is reported as a controlled
    // close.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(7); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
}

// Counts calls of the virtual reject(), to prove that a controlled close passes through an
// override in a derived class. The base call is needed to end the dialog.
class RejectCounting : public GUI::CDialog
{
public:
    int rejects = 0;
    void reject() override
    {
        ++rejects;
        GUI::CDialog::reject();
    }
};

TEST(CDialogTest, CloseControlledWhileRunningAndWhileHidden)
{
    RejectCounting dialog;
    testing::internal::CaptureStdout();
    dialog.CloseControlled(); // hidden: nothing happens
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(dialog.rejects, 0);

    // CloseControlled ends the dialog through reject(), yet Show() must return eCONTROLLED_CLOSED
    // and not eREJECTED, so the dialog has to remember which of the two ways was taken.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.CloseControlled(); });
    testing::internal::CaptureStdout();
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dialog.rejects, 1) << "the derived reject() runs";
    EXPECT_NE(out.find("GUI::CDialog::CloseControlled() -> Window closed."), std::string::npos);
    EXPECT_NE(out.find("GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED"), std::string::npos);

    // The flag of the earlier run does not leak into the next one.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);
}
