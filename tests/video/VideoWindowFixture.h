/*
 * Builds a real HDRMainWindow with the video edition in temporary folders and lets a test script
 * its dialogs. SetUp brings the working directory, settings folder and engine to a known state and
 * hangs lambdas into process-wide hooks. build() then constructs the window, whose dialogs run
 * through those lambdas and leave their traces in the string lists. TearDown takes the hooks out
 * again, so that they do not reach the next test.
 */
#pragma once
// A video edition's main window built offscreen in a private program
// folder: message boxes are answered by button text (or rejected), the save
// and project dialogs answer what the test set, every dialog run is kept.
#include "video/CVideoEdition.h"

#include "app/CApplicationSettings.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class VideoWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Program.isValid());
        ASSERT_TRUE(m_Work.isValid());
        m_strPrevious = QDir::currentPath();
        QDir().mkpath(m_Program.path() + "/settings");
        // The presets dock of the video edition needs one preset to show.
        writeFile(m_Program.path() + "/settings/cinavopp_v2_test.ini",
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        QDir::setCurrent(m_Program.path());
        CShortcutRegistry::SetSettingsFolder(m_Program.path() + "/settings");
        MP_UI_SetVideoEdition(1);
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVideoResolutionModulo(2);
        MP_UI_SetSaveUndoWithProject(0);
        GUI::SetModalRunner([this](QDialog &dialog) {
            m_Dialogs << dialog.objectName();
            // A message box uses up the next entry of m_Answers; a text that no button carries
            // ends in reject() below. Other dialogs are rejected without using up an answer.
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                m_BoxTexts << box->text() + " | " + box->informativeText();
                const QString answer = m_Answers.isEmpty() ? QString() : m_Answers.takeFirst();
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == answer) {
                        button->click();
                        return box->result();
                    }
            }
            dialog.reject();
            return int(QDialog::Rejected);
        });
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &, const QString &start, const QString &filter, QString *selected) {
                m_strSaveStart = start;
                m_strSaveFilter = filter;
                m_strSelectedFilter = selected ? *selected : QString();
                return m_strSaveAnswer;
            });
        CVideoEdition::Install();
        m_strUser = CApplicationSettings::UserDataFolder();
        QDir().mkpath(m_strUser);
    }
    void TearDown() override
    {
        // The window goes first, while the hooks it was built with still stand. The lambdas
        // capture this, so they must be cleared before the fixture dies.
        m_pWindow.reset();
        SetVideoEditionFactory({});
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetFontFamilyQuery({});
        GUI::SetModalRunner({});
        MP_UI_SetVideoEdition(0);
        CShortcutRegistry::SetSettingsFolder(QString());
        // The temporary folder has to be left before m_Program is destroyed: Windows does not
        // delete a process's current directory.
        QDir::setCurrent(m_strPrevious);
        QDir(m_strUser).removeRecursively();
    }

    HDRMainWindow &build(const QString &commandLine = QString())
    {
        // Without this reset the new window would be built while the old one still exists, since
        // an assignment releases the old object last. Pointers a test took from an earlier build()
        // are invalid afterwards.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, commandLine, QStringLiteral("Test OS"));
        m_pEdition = dynamic_cast<CVideoEdition *>(m_pWindow->videoEdition());
        return *m_pWindow;
    }

    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        // ASSERT_TRUE returns from this helper only; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    QTemporaryDir m_Program;
    QTemporaryDir m_Work;
    QString m_strPrevious;
    QString m_strUser;
    QStringList m_Answers;  // button texts, one per box, in order
    QStringList m_Dialogs;  // object names of every dialog run
    QStringList m_BoxTexts; // "text | informative text" of every message box
    QString m_strSaveAnswer, m_strSaveStart, m_strSaveFilter, m_strSelectedFilter;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CVideoEdition *m_pEdition = nullptr;
};
