/*
 * Builds one HTML page that lists the supported camera models under a heading per maker, and can
 * hand that page to the web browser. The constructor fills the camera and maker lists first,
 * because the filter combo box is loaded from them. The page is built when the window is shown and
 * again when the filter changes, both times by buildHtml(), which leaves the result in m_strHtml.
 * The export writes that string, so a filter set on screen also limits the exported page.
 */
#include "windows/rawdevelopment/HDRRawformatWindow.h"
#include "gui/GUIFit.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "windows/info/InfoPageText.h"
#include "engine/settings/MP_preferences.h"
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

HDRRawformatWindow::HDRRawformatWindow(QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const QSize view = InfoPageText::browserSize(geometry.width(), geometry.height());
    m_iTextBrowserWidth = view.width();
    m_iTextBrowserHeight = view.height();
    fillCameraList();

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content, 0);
    mainLayout()->setAlignment(content, Qt::AlignTop | Qt::AlignHCenter);

    auto *filter = new QHBoxLayout;
    content->addLayout(filter);
    content->setAlignment(filter, Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"));
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->setFixedWidth(large ? 280 : 200);
    m_pProducerComboBox->setToolTip(GUI::ToolTipHtml(tr("Tooltip Hersteller wählen")));
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    // The separator takes up index 1, which puts the first maker at index 2. buildHtml() subtracts
    // that 2 again, so an entry added or dropped ahead of the makers has to change the offset
    // there too.
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(m_listProducers);
    m_pProducerComboBox->setMaxVisibleItems(30);
    m_pProducerComboBox->setFixedHeight(large ? 32 : 24);
    filter->addWidget(m_pProducerLabel);
    filter->addWidget(m_pProducerComboBox);
    // Connected after the items are in: the first addItem() moves the index from -1 to 0, and with
    // the slot attached that would run buildHtml() while m_pTextBrowser is still null.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

    m_pTextBrowser = new QTextBrowser(this);
    content->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextBrowserWidth, m_iTextBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *buttons = new QHBoxLayout;
    content->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    for (QPushButton *button : {m_pBrowserButton, m_pCloseButton}) {
        button->setFixedSize(large ? 206 : 126, large ? 40 : 34);
        GUI::WidenToText(button);
    }
    m_pBrowserButton->setToolTip(GUI::ToolTipHtml(tr("Tooltip Rawformat im Browser öffnen")));
    m_pCloseButton->setToolTip(GUI::ToolTipHtml(tr("Rawformat Window verlassen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

// Makes one pass over all cameras for each maker shown. The number in the title is the size of the
// whole camera list even under a filter, while the number beside a maker is counted during its
// pass.
void HDRRawformatWindow::buildHtml()
{
    const int filter = m_pProducerComboBox->currentIndex();
    m_strHtml.clear();
    m_strHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (")
                 + QString::number(m_listCameras.size()) + QStringLiteral(")</b></font></p></center>");
    m_strHtml += QStringLiteral("<center><p><font size=5>") + InfoPageText::versionLine(false)
                 + QStringLiteral("</font></p></center>");
    // Index 1 is the separator, so index k names the maker at k - 2.
    const bool filtered = filter >= 2 && filter - 2 < m_listProducers.size();
    if (filtered)
        m_strHtml += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ")
                     + m_listProducers.at(filter - 2) + QStringLiteral("</i></font></p></center>");
    for (qsizetype i = 0; i < m_listProducers.size(); ++i) {
        if (filtered && filter != i + 2)
            continue;
        const QString &maker = m_listProducers.at(i);
        // The heading stands before the models it counts, so it carries a marker until the number
        // is known. For i = 5 it first reads KEY_MODEL_5, and with one matching camera it ends up
        // as (1).
        const QString placeholder = QStringLiteral("KEY_MODEL_%1").arg(i);
        m_strHtml += QStringLiteral("<br><center><p><font size=6><u>") + maker + QStringLiteral(" (") + placeholder
                     + QStringLiteral(")</u></font></p></center>");
        m_strHtml += QStringLiteral("<center><font size=5>");
        const qsizetype blank = maker.indexOf(QLatin1Char(' '));
        const QString prefix = blank < 0 ? maker : maker.left(blank);
        int count = 0;
        for (const QString &camera : std::as_const(m_listCameras)) {
            // No blank is required after the prefix, so a maker whose name begins with another
            // maker's name would have its cameras listed under both.
            if (!camera.startsWith(prefix, Qt::CaseSensitive))
                continue;
            const qsizetype cameraBlank = camera.indexOf(QLatin1Char(' '));
            QString model = camera;
            // The blank is part of the removed text, which keeps a model whole when it repeats the
            // maker in a longer word: "Foo Foobar 5" loses "Foo " and becomes "Foobar 5".
            if (cameraBlank >= 0)
                model.remove(camera.left(cameraBlank + 1), Qt::CaseInsensitive);
            m_strHtml += QStringLiteral("<p>") + model + QStringLiteral("</p>");
            ++count;
        }
        // Replaced before the next heading exists: "KEY_MODEL_1" never meets "KEY_MODEL_12".
        m_strHtml.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strHtml += QStringLiteral("</font></center>");
    }
    m_pTextBrowser->setHtml(m_strHtml);
}

void HDRRawformatWindow::producerSelected(int) { buildHtml(); }

// No separator is added here, so the file lands inside the folder only if UserDataFolder() ends
// with one.
QString HDRRawformatWindow::exportPath() { return CApplicationSettings::UserDataFolder() + QStringLiteral("rawformat.html"); }

void HDRRawformatWindow::browserClicked()
{
    // Written as UTF-8 (maker and model names are not all ASCII-safe in every
    // locale) through a temporary file: a failed write keeps whatever was
    // there and opens nothing.
    QSaveFile file(exportPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        // The stream has its own block, so it is destroyed before commit() closes the file and
        // moves it into place.
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out << "<font face=Arial,Verdana>" << m_strHtml << '\n';
        out.flush();
        if (out.status() != QTextStream::Ok)
            return; // the save file is discarded
    }
    if (!file.commit())
        return;
    // Opened only after commit(), since until then the path holds the previous export or nothing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(exportPath()));
}

void HDRRawformatWindow::confirmClicked() { close(); }

// No information panel: the plain dialog's handling.
void HDRRawformatWindow::done(int result) { QDialog::done(result); }

// The constructor leaves the page empty, so the first show fills it. A filter chosen earlier still
// applies on a later show, because the combo box keeps its index.
void HDRRawformatWindow::showEvent(QShowEvent *event)
{
    buildHtml();
    // Goes straight to QDialog, as done() does, and so passes over any show handling of
    // HDRInfoDialog.
    QDialog::showEvent(event);
}
