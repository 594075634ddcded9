#pragma once
// The main window. For now a frame: it takes what start-up hands it, receives
// the command lines of later instances, serves the dialog and dock bases as
// their host (information toggle and dock, accent button styles) and the
// crash rescue as its recovery writer, and ends the program when it closes.
// Menus, docks, side windows and the preview come with the main window's
// own construction.
#include "CrashRescue.h"
#include "GUIMainWindowHost.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QCloseEvent;
class QDockWidget;
class QTextBrowser;

class HDRMainWindow : public QMainWindow, public GUI::IMainWindowHost, public IRecoveryProjectWriter
{
    Q_OBJECT
public:
    // openCLOutcome: 0 when the OpenCL device is ready, -1 otherwise.
    // arguments: the start-up command line after the program name, joined
    // with one blank. operatingSystem: shown in reports about the machine.
    // The window is not shown here; start-up shows it after the splash screen.
    HDRMainWindow(int openCLOutcome, const QString &arguments, const QString &operatingSystem,
                  QWidget *parent = nullptr);
    ~HDRMainWindow() override;

    int openCLOutcome() const { return m_iOpenCLOutcome; }
    QString startArguments() const { return m_strArguments; }
    QString operatingSystem() const { return m_strOperatingSystem; }
    // Messages of later instances, in arrival order.
    QStringList receivedMessages() const { return m_ReceivedMessages; }

    // The per-user data folder with a trailing "/".
    static QString getUserDataFolder();

    void setInfoButtonChecked(bool checked);
    static void setAcceptButtonStyle(QWidget *button);
    static void setCheckableAcceptButtonStyle(QWidget *button);

    // GUI::IMainWindowHost
    QWidget *MainWidget() override { return this; }
    bool IsInfoToggleChecked() const override;
    void SetInfoButtonChecked(bool checked) override { setInfoButtonChecked(checked); }
    QString InfoDockHtml() const override;
    void SetInfoDockText(const QString &text) override;
    void SetInfoDockVisible(bool visible) override;
    void SetAcceptButtonStyle(QWidget *button) override { setAcceptButtonStyle(button); }
    void SetCheckableAcceptButtonStyle(QWidget *button) override { setCheckableAcceptButtonStyle(button); }

    // IRecoveryProjectWriter: no project can be open in the frame yet, so
    // there is never anything to rescue.
    QString UserDataFolder() const override { return getUserDataFolder(); }
    bool SaveRecoveryProject(const QString &path) override;

public slots:
    // The joined command line of a later instance; treated like a start-up
    // command line once files can be opened. Brings the window to the front.
    void receiveMessage(const QString &text);
    void showInfoClickedExternal(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateInfoDock();

    int m_iOpenCLOutcome = -1;
    QString m_strArguments;
    QString m_strOperatingSystem;
    QStringList m_ReceivedMessages;
    QAction *m_pInfoAction = nullptr;
    QDockWidget *m_pInfoDock = nullptr;
    QTextBrowser *m_pInfoText = nullptr;
};

// The one main window; null until it exists and again once it is destroyed.
extern HDRMainWindow *g_MainWindow;
