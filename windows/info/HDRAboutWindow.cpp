/*
 * Builds the about dialog once, in its constructor: three titled boxes in a column, each with a
 * read-only browser, and an OK button below them. Box and button sizes come from one lookup by
 * screen width. The video edition flag picks the version line and the licence text, and the
 * homepage address is put into the version text before its browser receives it.
 */
#include "windows/info/HDRAboutWindow.h"

#include "gui/GUIStyle.h"
#include "windows/info/InfoPageText.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
namespace about_window {

// The layouts put both widgets into the window's object tree, the browser under its box, so Qt
// deletes them and the returned pointer must not be deleted.
QTextBrowser *addBox(QWidget *window, QVBoxLayout *content, const QString &title, const QString &text,
                     const HDRAboutWindow::SSizes &sizes)
{
    auto *box = new QGroupBox(title, window);
    content->addWidget(box);
    auto *layout = new QVBoxLayout(box);
    box->setFixedWidth(sizes.boxWidth);
    auto *browser = new QTextBrowser(window);
    layout->addWidget(browser);
    browser->setReadOnly(true);
    browser->setFixedHeight(sizes.browserHeight);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    // Without this a click on a web link would make the browser try to load the target as its own
    // document.
    browser->setOpenExternalLinks(true);
    browser->setText(text);
    return browser;
}

} // namespace about_window
} // namespace

using namespace about_window;

HDRAboutWindow::SSizes HDRAboutWindow::sizesFor(int screenWidth)
{
    // Tested from the widest down, so each row covers the range up to the one before: 3000 gives a
    // 780 wide box, a 150 high browser and a 76 x 34 button.
    if (screenWidth >= 3840)
        return {1030, 200, 126, 42};
    if (screenWidth >= 2560)
        return {780, 150, 76, 34};
    return {730, 150, 76, 34};
}

QString HDRAboutWindow::versionText(const QString &homepageUrl, bool videoEdition)
{
    // The heading tag stays open: the about text follows the version line directly.
    const QString text = QStringLiteral("<H4>") + InfoPageText::versionLine(videoEdition) + QStringLiteral(" - ")
                         + tr("NEUTRAL About copyright text & links");
    // The replacement runs on the joined text, so it reaches a placeholder in either part.
    return withHomepage(text, homepageUrl);
}

QString HDRAboutWindow::withHomepage(QString text, const QString &homepageUrl)
{
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageUrl, Qt::CaseInsensitive);
    return text;
}

HDRAboutWindow::HDRAboutWindow(const QString &homepageUrl, QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über dieses Programm"));

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const bool video = MP_UI_GetVideoEdition() != 0;
    const SSizes sizes = sizesFor(MP_UI_GetScreenWidth());
    m_pVersion = addBox(this, content, tr("About Groupbox Version"), versionText(homepageUrl, video), sizes);
    m_pCredits = addBox(this, content, tr("About Groupbox Credits"), tr("About credits Liste NEUTRAL"), sizes);
    // The video edition puts its additional text in front of the common list, in the same browser.
    const QString licence =
        video ? tr("About License Liste + Video") + tr("About License Liste") : tr("About License Liste");
    m_pLicence = addBox(this, content, tr("About Groupbox License"), licence, sizes);

    auto *row = new QHBoxLayout;
    content->addLayout(row);
    m_pOk = new QPushButton(tr("OK"), this);
    row->addWidget(m_pOk, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pOk->setFixedSize(sizes.buttonWidth, sizes.buttonHeight);
    m_pOk->setToolTip(GUI::ToolTipHtml(tr("About verlassen")));
    connect(m_pOk, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRAboutWindow::~HDRAboutWindow() = default;

void HDRAboutWindow::confirmClicked() { close(); }

// No information panel: the plain dialog's handling.
void HDRAboutWindow::done(int result) { QDialog::done(result); }

// Goes straight to QDialog, as done() does.
void HDRAboutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
