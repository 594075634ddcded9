// Every icon name the sources ask for has its picture in the icon theme. A
// name without a picture gives an empty icon: a blank button the user has
// to guess. Later changes are held to the same rule, so the failure lists
// each missing name with the file that uses it.
#include "gui/GUIQueries.h"
#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "app/ProgressService.h"

#include <QDirIterator>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {
namespace iconnamestest {

// String literals of a piece of code that are no translatable texts.
QStringList plainLiterals(const QString &code)
{
    static const QRegularExpression literal(QStringLiteral(R"re((QT_TR_NOOP|QT_TRANSLATE_NOOP|tr)?\s*\(?\s*"([^"\\]*)")re"));
    QStringList names;
    for (auto it = literal.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).isEmpty())
            names << m.captured(2);
    }
    return names;
}

// The argument list that starts at `open` (an opening parenthesis).
QString arguments(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')') && --depth == 0)
            return text.mid(open + 1, i - open - 1);
    }
    return QString();
}

// Icon name -> the first source file that uses it.
std::map<QString, QString> usedIconNames()
{
    std::map<QString, QString> used;
    // Calls that take an icon name: every plain literal of QIcon::fromTheme
    // and of the windows' icon helpers, the first one of the action and tool
    // button makers.
    static const QRegularExpression allOf(QStringLiteral(R"re(\b(fromTheme|themeIcon)\s*\()re"));
    static const QRegularExpression firstOf(QStringLiteral(R"re(\b(makeAction|makeToolButton)\s*\()re"));
    // Names chosen before the call: every literal given to a variable
    // whose name says icon.
    static const QRegularExpression assigned(QStringLiteral(R"re(\b\w*[Ii]con\w*\s*=([^;]*);)re"));
    // Rows of the button tables: {&m_pSomethingButton, ..., "IconName", ...}.
    static const QRegularExpression row(QStringLiteral(R"re(^\s*\{&m_p\w+Button,(.*)$)re"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression iconRecord(QStringLiteral(R"re(struct\s+(\w+)\s*\{\s*const\s+char\s*\*\s*icon\s*;)re"));
    const QString root = QStringLiteral(VERDANE_SOURCE_DIR);
    for (const char *folder : {"app", "gui", "mainwindow", "docks", "windows", "postprocessing", "video", "model",
                               "programs", "helper", "platform"}) {
        QDirIterator files(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QString where = path.mid(root.size() + 1);
            auto take = [&](const QString &name) {
                QString n = name;
                n.replace(QStringLiteral("%1"), QStringLiteral("1")).replace(QStringLiteral("%d"), QStringLiteral("1"));
                static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
                if (identifier.match(n).hasMatch())
                    used.emplace(n, where);
            };
            for (auto it = allOf.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                for (const QString &name : plainLiterals(arguments(text, m.capturedEnd() - 1)))
                    take(name);
            }
            for (auto it = firstOf.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const QStringList names = plainLiterals(arguments(text, m.capturedEnd() - 1));
                if (!names.isEmpty())
                    take(names.first());
            }
            for (auto it = assigned.globalMatch(text); it.hasNext();)
                for (const QString &name : plainLiterals(it.next().captured(1)))
                    take(name);
            for (auto it = row.globalMatch(text); it.hasNext();)
                for (const QString &name : plainLiterals(it.next().captured(1)))
                    take(name);
            // Tables of records whose first field is the icon:
            // struct SType { const char *icon; ... }; ... SType types[] = {{"Name", ...}, ...};
            for (auto it = iconRecord.globalMatch(text); it.hasNext();) {
                const QRegularExpression table(QStringLiteral(R"re(\b)re") + it.next().captured(1)
                                               + QStringLiteral(R"re(\s+\w+\s*\[[^\]]*\]\s*=\s*\{)re"));
                for (auto t = table.globalMatch(text); t.hasNext();) {
                    // The first literal of each row: a brace one level inside the table.
                    static const QRegularExpression first(QStringLiteral(R"re(^\s*"([^"\\]*)")re"));
                    int depth = 0;
                    for (qsizetype i = t.next().capturedEnd() - 1; i < text.size(); ++i) {
                        if (text[i] == QLatin1Char('{')) {
                            if (++depth == 2)
                                if (const auto r = first.match(text.mid(i + 1, 200)); r.hasMatch())
                                    take(r.captured(1));
                        } else if (text[i] == QLatin1Char('}') && --depth == 0) {
                            break;
                        }
                    }
                }
            }
        }
    }
    return used;
}

TEST(IconNames, EveryIconNameInTheSourcesHasItsPicture)
{
    const std::map<QString, QString> used = usedIconNames();
    ASSERT_GT(used.size(), 50u) << "the source scan found almost no icon names: is VERDANE_SOURCE_DIR right?";
    QStringList missing;
    for (const auto &[name, file] : used)
        if (!QFile::exists(QStringLiteral(":/icons/silk/16x16/") + name + QStringLiteral(".png")))
            missing << name + QStringLiteral("  (") + file + QLatin1Char(')');
    EXPECT_TRUE(missing.isEmpty()) << "Icons without a picture; add them to resources/icons/make_icons.py and run it:\n  "
                                   << missing.join(QStringLiteral("\n  ")).toStdString();
}


// A warning raised while the window starts (say, three files on the command
// line) waits for the progress window's continue button: it shows its
// picture and its word.
class StartupWarning : public MainWindowTest
{
};

TEST_F(StartupWarning, TheContinueButtonShowsPictureAndText)
{
    build(); // sets the program's icon theme, as every start does
    // The user, not the test's box runner, presses the button here.
    GUI::SetModalRunner({});
    auto progress = std::make_unique<HDRProgressThread>(1, 0);
    HDRProgressWindow *window = progress->window();
    ProgressAddStep(0);
    ProgressAddStep(6);
    ProgressSendText(6, QStringLiteral("Es wurden zu viele Dateien übergeben"), 2);
    bool shown = false, picture = false, worded = false, fits = false;
    QObject scope;
    QTimer::singleShot(150, &scope, [&] {
        QPushButton *button = window->continueButton();
        shown = button->isVisible();
        picture = !button->icon().isNull() && !button->icon().pixmap(16).isNull();
        worded = button->text().contains(QStringLiteral("Fortfahren"));
        fits = button->width() >= button->sizeHint().width();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTimer::singleShot(5000, &scope, [&] { progress->continueClicked(); });
    progress.reset();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(worded);
    EXPECT_TRUE(fits);
}

} // namespace iconnamestest
} // namespace
