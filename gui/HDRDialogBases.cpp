/*
 * Supplies the common behaviour of the side windows, plus a yes/no message box and a text query. A
 * derived window fills the main layout and may then append the information panel. From then on the
 * panel's button holds the state: showing the dialog copies it from the main window host, clicks
 * switch the browser and are signalled on, and closing writes it back. The host can be absent, so
 * it is tested before use.
 */
#include "gui/HDRDialogBases.h"
#include "gui/GUIStyle.h"

#include "gui/GUIMainWindowHost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDialog::HDRInfoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog always takes the size of its content.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    // Has no parent until createInfoArea() adds it to the main layout; up to then the destructor
    // is responsible for it.
    m_pInfoLayout = new QVBoxLayout;
}

HDRInfoDialog::~HDRInfoDialog()
{
    // Never attached when a derived window did not ask for the panel.
    if (m_pInfoLayout && !m_pInfoLayout->parent())
        delete m_pInfoLayout;
}

void HDRInfoDialog::createInfoArea()
{
    if (m_pInfoButton)
        return; // the panel exists once

    auto *separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pMainLayout->addWidget(separator);

    m_pMainLayout->addLayout(m_pInfoLayout);
    // Has to follow addLayout(), because the alignment is set on an item the main layout already
    // holds.
    m_pMainLayout->setAlignment(m_pInfoLayout, Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(GUI::ThemeIcon("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(GUI::ToolTipHtml(tr("Informationen")));
    // clicked() does not fire on setChecked(), so restoring the state in showEvent() emits no
    // showInfo().
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoButton->hide(); // derived windows place and show it

    m_pInfoBrowser = new QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The main window listens for the panel's state; other parents have no such slot.
    QWidget *owner = parentWidget();
    // Connected by name because the parent's class is unknown here; the early return above keeps
    // it to one connection per dialog.
    if (owner && owner->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), owner, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    // The button has already toggled when clicked() arrives, so this is the new state.
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

void HDRInfoDialog::adjustSizeAndCentre(QWidget *widget, bool centre)
{
    if (!widget)
        return;
    widget->adjustSize();
    if (!centre)
        return;
    widget->adjustSize();
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    QWidget *mainWidget = host ? host->MainWidget() : nullptr;
    if (!mainWidget)
        return;
    // The frame includes the title bar, and move() also positions the frame, so the two agree.
    // With the main window's centre at (500,400), a frame of 401 x 301 gets its top left corner at
    // (300,250).
    QRect frame = widget->frameGeometry();
    frame.moveCenter(mainWidget->geometry().center());
    widget->move(frame.topLeft());
}

void HDRInfoDialog::showEvent(QShowEvent *event)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    // The button is set first because the browser's visibility is read from it. Both must be
    // settled before the size is computed below, or the dialog would be centred with the wrong
    // width.
    if (m_pInfoButton) {
        if (host)
            m_pInfoButton->setChecked(host->IsInfoToggleChecked());
        if (host)
            m_pInfoBrowser->setHtml(host->InfoDockHtml());
        m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
    }
    // The dock and the panel of an open dialog are never visible together.
    if (host)
        host->SetInfoDockVisible(false);
    adjustSizeAndCentre(this, true);
    QDialog::showEvent(event);
}

// accept(), reject() and closing the window lead here, so the panel's state is kept on each of
// these ways out.
void HDRInfoDialog::done(int result)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (host && m_pInfoButton)
        host->SetInfoButtonChecked(m_pInfoButton->isChecked());
    QDialog::done(result);
}

HDRMessageBox::HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &yesText, const QString &noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

HDRMessageBox::~HDRMessageBox() = default;

void HDRMessageBox::setYesButtonDefault()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

bool HDRMessageBox::isYesClicked() const
{
    // clickedButton() is null until a button was used; without the first test a box that has no
    // yes button would compare null with null and report yes.
    return m_pYesButton && clickedButton() == m_pYesButton;
}

HDRInputDialog::HDRInputDialog(QWidget *parent, const QString &title, const QString &labelText,
                               const QString &textValue, const QString &okText, const QString &cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setInputMode(QInputDialog::TextInput);
    // The blanks widen the dialog so that longer texts fit the line.
    setLabelText(labelText + QString(50, QLatin1Char(' ')));
    setWindowTitle(title);
    setTextValue(textValue);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRInputDialog::~HDRInputDialog() = default;
