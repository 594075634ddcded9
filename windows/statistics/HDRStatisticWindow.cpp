/*
 * Builds a dialog with a read-only browser and an exit button, and fills the browser with the
 * store's page whenever the window is shown. It keeps a function that finds the store rather than
 * a pointer, so the store may appear after the window is built.
 */
#include "windows/statistics/HDRStatisticWindow.h"
#include "gui/GUIFit.h"

#include "gui/GUIStyle.h"
#include "windows/statistics/HDRStatistic.h"
#include "engine/settings/MP_preferences.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(std::function<HDRStatistic *()> store, QWidget *parent)
    : HDRInfoDialog(parent)
    , m_Store(std::move(store))
{
    setWindowTitle(tr("Statistic Window Title"));
    // Decided once at construction; a later change of screen width does not resize the widgets.
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    content->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(large ? 800 : 600, large ? 800 : 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);

    auto *row = new QHBoxLayout;
    content->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(large ? 106 : 76, large ? 42 : 34);
    // Has to follow setFixedSize, which would set the width back.
    GUI::WidenToText(m_pExitButton);
    m_pExitButton->setToolTip(GUI::ToolTipHtml(tr("tooltip StatistikWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::exitClicked() { close(); }

// No information panel: the plain dialog's handling, no re-centring.
void HDRStatisticWindow::done(int result) { QDialog::done(result); }

void HDRStatisticWindow::showEvent(QShowEvent *event)
{
    // With no function or no store, the browser keeps its previous text.
    if (HDRStatistic *store = m_Store ? m_Store() : nullptr)
        m_pTextBrowser->setHtml(store->getStatisticText());
    QDialog::showEvent(event);
}
