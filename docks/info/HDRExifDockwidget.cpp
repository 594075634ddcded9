/*
 * Shows the metadata of one exposure as a column of collapsible groups, each with an HTML table,
 * and can open a map at a GPS position. setExposure copies headings and tables from the exposure
 * and fills the groups; resizeContent then derives fixed heights from the copied HTML and runs
 * again when a group is folded or the dock is shown. The map position comes from the master of the
 * global exposure series, not from the exposure on display. The map's base address and the
 * function that opens it are shared by all instances and can be replaced through static setters.
 */
#include "docks/info/HDRExifDockwidget.h"
#include "gui/GUIStyle.h"

#include "model/CExifData.h"
#include "model/CExposureSeries.h"
#include "gui/HDRCollapsible.h"
#include "engine/settings/MP_limits.h"
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace {
namespace exifdock {

// Qt's own upper limit for widget sizes, so as a maximum it means no limit.
constexpr int kMaxSize = 16777215;
constexpr int kDockWidth = 282;
constexpr int kGroupWidth = 580;

// Returns a reference to a function-local static, so the setter assigns through it and the default
// exists from the first use.
QString &mapBase()
{
    static QString base = QStringLiteral("https://www.openstreetmap.org");
    return base;
}

HDRExifDockwidget::UrlOpener &urlOpener()
{
    static HDRExifDockwidget::UrlOpener opener;
    return opener;
}

// Accepts http and https with a host. A file address fails on the scheme, an empty string on
// isValid().
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace exifdock
} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setMinimumSize(exifdock::kDockWidth, exifdock::kDockWidth);
    setMaximumSize(exifdock::kMaxSize, exifdock::kMaxSize);
    QVBoxLayout *layout = mainLayout();
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < kGroupCount; ++i) {
        auto *group = new HDRCollapsible(this);
        layout->addWidget(group);
        group->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        // Titles come from the file (the camera maker of the maker note).
        group->GetTitleLabel()->setTextFormat(Qt::PlainText);
        auto *browser = new QTextBrowser(this);
        group->AddWidget(browser);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        group->SetOpened(i < 2);
        m_apGroups[i] = group;
        m_apTables[i] = browser;
    }
    // Folding changes a group's height, so each collapse signal lays out the whole column again.
    for (HDRCollapsible *group : m_apGroups)
        connect(group, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);

    auto *gap = new QLabel(this);
    gap->setFixedHeight(10);
    layout->addWidget(gap);

    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pGpsButton->setToolTip(GUI::ToolTipHtml(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    layout->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    resetGroups();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

// k counts from 1, as the keys of the headings and tables do: group(1) is m_apGroups[0], while 0
// and kGroupCount + 1 give nullptr.
HDRCollapsible *HDRExifDockwidget::group(int k) const
{
    return k >= 1 && k <= kGroupCount ? m_apGroups[std::size_t(k - 1)] : nullptr;
}

QTextBrowser *HDRExifDockwidget::table(int k) const
{
    return k >= 1 && k <= kGroupCount ? m_apTables[std::size_t(k - 1)] : nullptr;
}

// A null exposure empties the dock: the copies are dropped, the groups hidden and the title loses
// its file name. With an exposure, the heading alone decides whether a group appears; a heading
// without a table shows an empty browser.
void HDRExifDockwidget::setExposure(CExposure *exposure)
{
    if (!exposure) {
        m_Headings.clear();
        m_Tables.clear();
        m_bHasMetadata = false;
        setWindowTitle(m_strTitle);
        for (HDRCollapsible *group : m_apGroups)
            group->hide();
        return;
    }
    setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->GetFileName());
    // The exposure reads its metadata on the first request (an exposure of
    // a reopened project has not read them yet).
    exposure->LoadExif();
    m_Headings = exposure->m_ExifHeadings;
    m_Tables = exposure->m_ExifTables;
    // Must be set before resizeContent() below, which returns at once without it.
    m_bHasMetadata = true;
    for (int k = 1; k <= kGroupCount; ++k) {
        HDRCollapsible *g = group(k);
        const auto heading = m_Headings.constFind(k);
        if (heading == m_Headings.cend()) {
            g->hide();
            continue;
        }
        g->SetTitle(heading.value());
        table(k)->setHtml(m_Tables.value(k));
        g->show();
    }
    resizeContent();
}

void HDRExifDockwidget::resetGroups()
{
    for (int i = 0; i < kGroupCount; ++i) {
        // Blocks the group's signals, so reopening does not run resizeContent; the heights stay as
        // they are until its next call.
        const QSignalBlocker blocker(m_apGroups[i]);
        m_apGroups[i]->SetOpened(i < 2);
    }
}

// Sets fixed sizes from the number of table rows instead of asking the browsers. isHidden() is
// used because it reports groups hidden explicitly, even while the dock itself is not on screen.
void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasMetadata)
        return;
    int sum = 0;
    for (int k = 1; k <= kGroupCount; ++k) {
        HDRCollapsible *g = group(k);
        if (g->isHidden())
            continue;
        // An open group takes 17 pixels per row plus 67, a closed one 50: with 10 rows, 237. One
        // such group and one closed give a sum of 287 and a content height of 337. Only a plain
        // <tr> is counted, in either case; a row tag with attributes would add no height.
        const int height = g->IsOpened()
                               ? 17 * int(m_Tables.value(k).count(QLatin1String("<tr>"), Qt::CaseInsensitive)) + 67
                               : 50;
        g->setFixedHeight(height);
        g->setFixedWidth(exifdock::kGroupWidth);
        sum += height;
    }
    contentWidget()->setFixedWidth(group(1)->width() + 20);
    contentWidget()->setFixedHeight(sum + 50);
    // With the first group at 580 pixels the content is 600 wide and the dock may grow to 620.
    setMaximumWidth(contentWidget()->width() + 20);
}

void HDRExifDockwidget::showEvent(QShowEvent *event)
{
    m_pGpsButton->hide();
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (!isVisible())
        return;
    // The width limits follow resizeContent() because that sets a maximum width too, which would
    // replace the docked one. A floating dock can be widened from 282 up to the content plus 20; a
    // docked one is held at 282.
    if (isFloating()) {
        setMinimumWidth(exifdock::kDockWidth);
        setMaximumWidth(contentWidget()->width() + 20);
    } else {
        setFixedWidth(exifdock::kDockWidth);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::getInfoText(QString &) {}

QString HDRExifDockwidget::FormatLatitude(const CExposure *exposure)
{
    return exposure ? CExifData::FormatDegrees(exposure->m_strLatitude) : QString();
}

QString HDRExifDockwidget::FormatLongitude(const CExposure *exposure)
{
    return exposure ? CExifData::FormatDegrees(exposure->m_strLongitude) : QString();
}

// South and west become a minus sign; any other reference, also an empty one, leaves the value
// positive. With formatted values 33.5 (S) and 18.25 (E) the base is followed by
// /#map=17/-33.5/18.25. The base therefore needs no slash at its end. A null exposure gives an
// empty string.
QString HDRExifDockwidget::MapAddress(const QString &baseAddress, const CExposure *exposure)
{
    if (!exposure)
        return QString();
    const QString latSign = exposure->m_strLatitudeRef == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString lonSign = exposure->m_strLongitudeRef == QLatin1String("W") ? QStringLiteral("-") : QString();
    return baseAddress + QStringLiteral("/#map=17/") + latSign + FormatLatitude(exposure) + QLatin1Char('/') + lonSign
           + FormatLongitude(exposure);
}

// The address is stored unchecked; gpsButtonClicked tests the finished URL.
void HDRExifDockwidget::SetMapBaseAddress(const QString &address) { exifdock::mapBase() = address; }

QString HDRExifDockwidget::MapBaseAddress() { return exifdock::mapBase(); }

// An empty function brings back the desktop's own URL handling.
void HDRExifDockwidget::SetUrlOpener(UrlOpener opener) { exifdock::urlOpener() = std::move(opener); }

void HDRExifDockwidget::gpsButtonClicked()
{
    // Without a series or a master exposure there is no position to show.
    const CExposure *master = g_pExposureSeries ? g_pExposureSeries->Master() : nullptr;
    if (!master)
        return;
    const QString address = MapAddress(exifdock::mapBase(), master);
    const QUrl url(address);
    // The base address can be replaced at run time, so the complete URL is tested before it goes
    // to the opener or the desktop.
    if (!exifdock::isWebAddress(url))
        return;
    if (exifdock::urlOpener())
        exifdock::urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
    if (MP_UI_GetVerbose())
        std::printf("OpenURL: %s\n", address.toLocal8Bit().constData());
}
