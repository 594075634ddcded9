#pragma once
// Shared set-up of the main-window tests: a 1920 x 1080 screen for the
// engine's screen seam, a fresh per-user folder and a program folder of the
// test's own (current folder, shortcut file folder), modal boxes rejected and
// counted, or answered by the test (answerBoxes).
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "tests/common/TestHome.h"
#include "engine/settings/MP_limits.h"
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_programFolder.isValid());
        m_previousCurrent = QDir::currentPath();
        QDir().mkpath(m_programFolder.path() + QStringLiteral("/settings"));
        // The presets dock needs at least one system preset beside the program.
        writeFile(m_programFolder.path() + QStringLiteral("/settings/verdanepp_v2_test.ini"),
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        QDir::setCurrent(m_programFolder.path());
        CShortcutRegistry::SetSettingsFolder(m_programFolder.path() + QStringLiteral("/settings"));
        MP_resetSettings(4, 1920, 1080); // the engine's start values on a 1920 x 1080 screen
        QDir(userFolder()).removeRecursively();
        QDir().mkpath(userFolder());
        // Any unexpected box ends as rejected instead of blocking the test.
        GUI::SetModalRunner([this](QDialog &dialog) { return rejectCounted(dialog); });
    }

    void TearDown() override
    {
        m_pWindow.reset();
        GUI::SetModalRunner({});
        CShortcutRegistry::SetSettingsFolder(QString());
        QDir::setCurrent(m_previousCurrent);
    }

    static QString userFolder() { return TestSupport::testHome() + QStringLiteral("/Verdane 1/"); }
    QString settingsFolder() const { return m_programFolder.path() + QStringLiteral("/settings/"); }

    void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Names that are no images make the loading log an error, and the
    // progress window then waits for "continue", which no one clicks here:
    // tests that hand such names over switch the progress display off.
    void quietProgress()
    {
        QSettings options(userFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
        options.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), 0);
    }

    // Dialogs are answered from here on. A dialog whose object name, or a
    // message box whose text, is a key of m_answersFor gets that answer;
    // every other message box the next of m_answers (once they are used up,
    // m_answer). The answer is the text of the button to click; an empty one
    // closes the dialog as rejected without counting it. Each box's text is
    // kept in m_boxTexts; m_onDialog (when set) sees every dialog first and
    // may answer it itself (it then returns true); m_iDeepest is the deepest
    // nesting of dialogs seen. A
    // dialog without the button, and any other dialog, is rejected and
    // counted as by the default runner.
    void answerBoxes()
    {
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_iDepth;
            m_iDeepest = qMax(m_iDeepest, m_iDepth);
            const int result = answer(dialog);
            --m_iDepth;
            return result;
        });
    }

    int answer(QDialog &dialog)
    {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (box)
            m_boxTexts << box->text();
        if (m_onDialog && m_onDialog(dialog))
            return dialog.result();
        auto given = m_answersFor.constFind(dialog.objectName());
        if (given == m_answersFor.constEnd() && box)
            given = m_answersFor.constFind(box->text());
        QString text;
        if (given != m_answersFor.constEnd()) {
            if (given->isEmpty()) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            text = *given;
        } else if (box) {
            text = m_answers.isEmpty() ? m_answer : m_answers.takeFirst();
        } else {
            return rejectCounted(dialog);
        }
        const QList<QAbstractButton *> buttons = box ? box->buttons() : dialog.findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            if (button->text() == text) {
                button->click();
                return dialog.result();
            }
        return rejectCounted(dialog);
    }

    int rejectCounted(QDialog &dialog)
    {
        // The progress window's wait after an error is acknowledged, not asked.
        if (dialog.objectName() == QLatin1String("ProgressContinue"))
            ++m_iAcknowledgedErrors;
        else
            ++m_iBoxes;
        dialog.reject();
        return int(QDialog::Rejected);
    }

    HDRMainWindow &build(const QString &commandLine = QString())
    {
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, commandLine, QStringLiteral("Test OS"));
        return *m_pWindow;
    }

    QTemporaryDir m_programFolder;
    QString m_previousCurrent;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    int m_iBoxes = 0;              // dialogs rejected unanswered
    int m_iAcknowledgedErrors = 0; // progress windows that waited after an error
    QString m_answer;              // answerBoxes: the button clicked once m_answers are used up
    QStringList m_answers;         // answerBoxes: the buttons to click, box by box
    QStringList m_boxTexts;        // answerBoxes: the text of every box shown
    QMap<QString, QString> m_answersFor;      // answerBoxes: answers by object name or box text
    std::function<bool(QDialog &)> m_onDialog; // answerBoxes: sees every dialog first; true: answered it
    int m_iDepth = 0;                          // answerBoxes: dialogs open now
    int m_iDeepest = 0;                        // answerBoxes: the most dialogs open at once
};
