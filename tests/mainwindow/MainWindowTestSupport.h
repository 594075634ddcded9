#pragma once
// Shared set-up of the main-window tests: a 1920 x 1080 screen for the
// engine's screen seam, a fresh per-user folder and a program folder of the
// test's own (current folder, shortcut file folder), modal boxes rejected and
// counted, or answered by the test (answerBoxes).
#include "CShortcutRegistry.h"
#include "GUIQueries.h"
#include "HDRMainWindow.h"
#include "TestHome.h"
#include "engine/settings/MP_limits.h"
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // Message boxes are answered from here on: each box's text is kept in
    // m_boxTexts and the button whose text is the next of m_answers (once
    // they are used up, m_answer) is clicked. A box without that button, and
    // any other dialog, is rejected and counted as by the default runner.
    void answerBoxes()
    {
        GUI::SetModalRunner([this](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                m_boxTexts << box->text();
                const QString answer = m_answers.isEmpty() ? m_answer : m_answers.takeFirst();
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == answer) {
                        button->click();
                        return box->result();
                    }
            }
            return rejectCounted(dialog);
        });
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
};
