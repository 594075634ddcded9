/*
 * Builds the welcome window and keeps its one check box in step with the settings file. The
 * constructor makes the controls, reads the stored state into the box and only then connects its
 * click, which runs through showAlwaysClicked() to saveShowAlways(). Closing stores nothing
 * itself, because a click is written at once and does not wait for the window to end. Showing and
 * finishing go straight to QDialog and pass over HDRInfoDialog.
 */
#include "windows/info/HDRWelcomeWindow.h"
#include "platform/PlatformFiles.h"
#include "gui/GUIFit.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRWelcomeWindow::HDRWelcomeWindow(const QString &startText, const QString &folder, QWidget *parent)
    : HDRInfoDialog(parent)
    , m_strFolder(folder)
{
    setWindowTitle(tr("Willkommen"));

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pBrowser = new QTextBrowser(this);
    content->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // setText() tells rich text from plain text by itself, so startText may be either.
    m_pBrowser->setText(startText);
    m_pBrowser->setFixedSize(GUI::UnscaledPixels(640), GUI::UnscaledPixels(670));
    m_pBrowser->setOpenExternalLinks(true);

    auto *row = new QHBoxLayout;
    content->addLayout(row);

    m_pShowAlways = new QCheckBox(tr("Fenster immer anzeigen"), this);
    row->addWidget(m_pShowAlways);
    m_pShowAlways->setToolTip(GUI::ToolTipHtml(tr("tooltip Checkbox immer anzeigen")));
    loadShowAlways();
    // clicked() only: setting the box in code (load, reset) writes nothing.
    connect(m_pShowAlways, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pClose = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pClose, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pClose->setFixedSize(GUI::UnscaledPixels(76), GUI::UnscaledPixels(34));
    GUI::WidenToText(m_pClose);
    m_pClose->setToolTip(GUI::ToolTipHtml(tr("Welcome verlassen")));
    connect(m_pClose, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

// Without the key the box ends up ticked, so a first start counts as "show". A stored false writes
// the line "WelcomeShowAlways 0" and unticks the box. The box must exist before this is called.
void HDRWelcomeWindow::loadShowAlways()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    if (settings.contains(QStringLiteral("ShowAlways"))) {
        const bool value = settings.value(QStringLiteral("ShowAlways")).toBool();
        GUI::WriteDiagnosticLine(QStringLiteral("WelcomeShowAlways %1").arg(value ? 1 : 0));
        m_pShowAlways->setChecked(value);
    } else {
        m_pShowAlways->setChecked(true);
    }
}

void HDRWelcomeWindow::saveShowAlways()
{
    QString why;
    const bool always = m_pShowAlways->isChecked();
    // The state is read beforehand and captured by value. A failed write only leaves a diagnostic
    // line with the reason from why; the box keeps its state, which can then differ from the file.
    if (!Platform::writeSettingsFile(settingsPath(), [always](QSettings &s) { s.setValue(QStringLiteral("ShowAlways"), always); },
                                     &why))
        GUI::WriteDiagnosticLine(QStringLiteral("WelcomeShowAlways: could not write ") + why);
}

void HDRWelcomeWindow::resetShowAlways()
{
    m_pShowAlways->setChecked(true);
    // setChecked() does not emit clicked(), so the slot does not run and the value has to be
    // stored here.
    saveShowAlways();
}

bool HDRWelcomeWindow::isShowAlways() const { return m_pShowAlways->isChecked(); }

void HDRWelcomeWindow::showAlwaysClicked() { saveShowAlways(); }

void HDRWelcomeWindow::confirmClicked() { close(); }

// This window has no information panel: the plain dialog's handling, without
// the base's re-centring and info-state bookkeeping.
void HDRWelcomeWindow::done(int result) { QDialog::done(result); }

void HDRWelcomeWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
