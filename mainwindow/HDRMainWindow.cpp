#include "HDRMainWindow.h"

#include "CApplicationSettings.h"
#include "CCursors.h"
#include "GUIDiagnosticLine.h"
#include "engine/MP_settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>

HDRMainWindow *g_MainWindow = nullptr;

namespace {

const char kAcceptStyle[] =
    "QPushButton { color: #ffffff; border: 1px solid #2e7d32; border-radius: 3px; padding: 3px 10px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5cb85c, stop:1 #3e8e3e); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fcf6f, stop:1 #4ca64c); }"
    "QPushButton:checked { background: #2e7d32; }"
    "QPushButton:pressed { background: #256628; }"
    "QPushButton:disabled { color: #9e9e9e; border-color: #616161; background: #4a4a4a; }";

const char kCheckableAcceptStyle[] =
    "QPushButton { border: 1px solid #3e8e3e; border-radius: 3px; padding: 3px 10px; background: #3a3a3a; }"
    "QPushButton:hover { background: #4a5e4a; }"
    "QPushButton:hover:checked { background: #5aa05a; }"
    "QPushButton:checked { color: #ffffff; background: #4c904c; }";

} // namespace

HDRMainWindow::HDRMainWindow(int openCLOutcome, const QString &arguments, const QString &operatingSystem,
                             QWidget *parent)
    : QMainWindow(parent)
    , m_iOpenCLOutcome(openCLOutcome)
    , m_strArguments(arguments)
    , m_strOperatingSystem(operatingSystem)
{
    setObjectName(QStringLiteral("HDRMainWindow"));
    setWindowTitle(QLatin1String(MP_UI_GetVideoEdition() ? "Cinavo" : "Verdane"));
    GUI::LoadCursors();

    QMenu *fileMenu = menuBar()->addMenu(tr("Datei"));
    QAction *quitAction = fileMenu->addAction(tr("Beenden"));
    quitAction->setObjectName(QStringLiteral("actionQuit"));
    connect(quitAction, &QAction::triggered, this, &QWidget::close);

    m_pInfoText = new QTextBrowser;
    m_pInfoText->setObjectName(QStringLiteral("InfoText"));
    m_pInfoDock = new QDockWidget(tr("Information"), this);
    m_pInfoDock->setObjectName(QStringLiteral("InfoDock"));
    m_pInfoDock->setWidget(m_pInfoText);
    addDockWidget(Qt::RightDockWidgetArea, m_pInfoDock);
    m_pInfoDock->hide();

    QToolBar *toolBar = addToolBar(tr("Werkzeuge"));
    toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_pInfoAction = toolBar->addAction(tr("Information"));
    m_pInfoAction->setObjectName(QStringLiteral("actionInfo"));
    m_pInfoAction->setCheckable(true);
    connect(m_pInfoAction, &QAction::toggled, this, [this] { updateInfoDock(); });

    auto *central = new QLabel;
    central->setObjectName(QStringLiteral("ImagePreview"));
    central->setAlignment(Qt::AlignCenter);
    setCentralWidget(central);

    GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::HDRMainWindow() -> OpenCL: %1, arguments: \"%2\", system: %3")
                                 .arg(m_iOpenCLOutcome == 0 ? QStringLiteral("available") : QStringLiteral("not available"),
                                      m_strArguments, m_strOperatingSystem));

    g_MainWindow = this;
    GUI::SetMainWindowHost(this);
    SetRecoveryProjectWriter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    if (RecoveryProjectWriter() == this)
        SetRecoveryProjectWriter(nullptr);
    if (GUI::MainWindowHost() == this)
        GUI::SetMainWindowHost(nullptr);
    if (g_MainWindow == this)
        g_MainWindow = nullptr;
}

QString HDRMainWindow::getUserDataFolder()
{
    return CApplicationSettings::UserDataFolder();
}

void HDRMainWindow::receiveMessage(const QString &text)
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::receiveMessage() -> \"%1\"").arg(text));
    m_ReceivedMessages.append(text);
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    }
}

void HDRMainWindow::setInfoButtonChecked(bool checked)
{
    {
        const QSignalBlocker blocker(m_pInfoAction);
        m_pInfoAction->setChecked(checked);
    }
    updateInfoDock();
}

void HDRMainWindow::showInfoClickedExternal(bool checked)
{
    m_pInfoAction->setChecked(checked);
}

void HDRMainWindow::updateInfoDock()
{
    m_pInfoDock->setVisible(m_pInfoAction->isEnabled() && m_pInfoAction->isChecked());
}

bool HDRMainWindow::IsInfoToggleChecked() const
{
    return m_pInfoAction->isChecked();
}

QString HDRMainWindow::InfoDockHtml() const
{
    return m_pInfoText->toHtml();
}

void HDRMainWindow::SetInfoDockText(const QString &text)
{
    m_pInfoText->setHtml(text);
}

void HDRMainWindow::SetInfoDockVisible(bool visible)
{
    m_pInfoDock->setVisible(visible);
}

void HDRMainWindow::setAcceptButtonStyle(QWidget *button)
{
    if (button)
        button->setStyleSheet(QLatin1String(kAcceptStyle));
}

void HDRMainWindow::setCheckableAcceptButtonStyle(QWidget *button)
{
    if (button)
        button->setStyleSheet(QLatin1String(kCheckableAcceptStyle));
}

bool HDRMainWindow::SaveRecoveryProject(const QString &)
{
    return false;
}

void HDRMainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}
