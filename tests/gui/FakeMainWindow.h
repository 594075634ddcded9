#pragma once
#include "gui/GUIMainWindowHost.h"

#include <QList>
#include <QWidget>

// Stands in for the main window and its information dock in widget tests:
// records what the dialog and dock bases ask of it. Registers itself as the
// host while it lives.
class FakeMainWindow : public QWidget, public GUI::IMainWindowHost
{
    Q_OBJECT
public:
    FakeMainWindow();
    ~FakeMainWindow() override;

    QWidget *MainWidget() override { return this; }
    bool IsInfoToggleChecked() const override { return m_bInfoToggle; }
    void SetInfoButtonChecked(bool checked) override;
    QString InfoDockHtml() const override { return m_strInfoHtml; }
    void SetInfoDockText(const QString &text) override { m_strInfoText = text; }
    void SetInfoDockVisible(bool visible) override { m_bInfoDockVisible = visible; }
    void SetAcceptButtonStyle(QWidget *button) override;
    void SetCheckableAcceptButtonStyle(QWidget *button) override;
    void SetCancelButtonStyle(QWidget *button) override { m_CancelStyled.append(button); }

    bool m_bInfoToggle = false;
    bool m_bInfoDockVisible = true;
    QString m_strInfoHtml;
    QString m_strInfoText;
    QList<bool> m_InfoButtonCheckedCalls;
    QList<bool> m_ShowInfoExternalCalls;
    QList<QWidget *> m_AcceptStyled;
    QList<QWidget *> m_CheckableAcceptStyled;
    QList<QWidget *> m_CancelStyled;

public slots:
    void showInfoClickedExternal(bool checked) { m_ShowInfoExternalCalls.append(checked); }
};
