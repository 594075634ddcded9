/*
 * Appends each button handed in for accept styling and each checked request to lists a test can
 * read.
 */
#include "tests/gui/FakeMainWindow.h"

FakeMainWindow::FakeMainWindow()
{
    setGeometry(100, 100, 700, 500);
    GUI::SetMainWindowHost(this);
}

FakeMainWindow::~FakeMainWindow()
{
    // Another instance may have registered since; its registration must survive this one's end.
    if (GUI::MainWindowHost() == this)
        GUI::SetMainWindowHost(nullptr);
}

void FakeMainWindow::SetInfoButtonChecked(bool checked)
{
    m_InfoButtonCheckedCalls.append(checked);
    m_bInfoToggle = checked;
    m_bInfoDockVisible = checked;
}

void FakeMainWindow::SetAcceptButtonStyle(QWidget *button) { m_AcceptStyled.append(button); }

void FakeMainWindow::SetCheckableAcceptButtonStyle(QWidget *button) { m_CheckableAcceptStyled.append(button); }
