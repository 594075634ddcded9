/*
 * Shows HTML in a text browser and derives the dock's size limits from where it is docked. Showing
 * the dock or switching auto sizing on runs applyShowSizing, which sets limits for the dock
 * itself; each resize then fits the content widget and the browser into the new size by hand.
 * Centred content is a separate mode that also works without auto sizing.
 */
#include "docks/info/HDRInfoDockWidget.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

// The constructor does not set this; whoever creates the dock assigns it. The destructor clears it
// only if it points to the dock being destroyed, so deleting another instance leaves it intact.
HDRInfoDockWidget *g_pInfoDock = nullptr;

namespace {
namespace infodock {
constexpr int kMaxSize = 16777215; // QWIDGETSIZE_MAX
constexpr int kSideWidth = 282;
constexpr int kTopBottomHeight = 188;
constexpr int kMinimumHeight = 200;
} // namespace infodock
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::TopDockWidgetArea
                    | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    mainLayout()->addWidget(m_pTextBrowser);
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    if (g_pInfoDock == this)
        g_pInfoDock = nullptr;
}

// Asks for almost no room, which leaves the real size to the limits and the main window.
QSize HDRInfoDockWidget::sizeHint() const { return QSize(1, 1); }

void HDRInfoDockWidget::setInfoText(const QString &html) { m_pTextBrowser->setHtml(html); }

QString HDRInfoDockWidget::getInfoHtml() const { return m_pTextBrowser->toHtml(); }

void HDRInfoDockWidget::getInfoText(QString &) {}

void HDRInfoDockWidget::setAutoSize(bool on)
{
    m_bAutoSize = on;
    if (on) {
        applyShowSizing();
        return;
    }
    // Fixed sizes pin minimum and maximum alike, so both must be reset.
    setMinimumSize(1, 1);
    setMaximumSize(infodock::kMaxSize, infodock::kMaxSize);
}

void HDRInfoDockWidget::setCenteredContent(bool on) { m_bCenteredContent = on; }

void HDRInfoDockWidget::centreAndHideScrollBars()
{
    QScrollBar *bars[] = {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()};
    for (QScrollBar *bar : bars)
        bar->setValue(int(bar->maximum() * 0.5));
    // The browser's own layout would show them again on the next resize.
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QScrollBar *bar : bars)
        bar->hide();
}

bool HDRInfoDockWidget::applyShowSizing()
{
    if (m_bCenteredContent)
        centreAndHideScrollBars();
    // A hidden dock is left alone; its limits follow at the next show, when Qt already reports it
    // as visible.
    if (!m_bAutoSize || !isVisible())
        return false;
    if (isFloating()) {
        setMinimumWidth(infodock::kSideWidth);
        setMaximumWidth(infodock::kMaxSize);
    } else {
        Qt::DockWidgetArea area = Qt::NoDockWidgetArea;
        if (auto *window = qobject_cast<QMainWindow *>(parentWidget()))
            area = window->dockWidgetArea(this);
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
            setMinimumWidth(1);
            setMaximumWidth(infodock::kMaxSize);
            // Returns before the minimum height of 200 below, which would contradict this fixed
            // 188.
            setFixedHeight(infodock::kTopBottomHeight);
            return true;
        }
        setFixedWidth(infodock::kSideWidth);
    }
    // Also undoes the fixed height left from an earlier stay at the top or bottom.
    setMinimumHeight(infodock::kMinimumHeight);
    setMaximumHeight(infodock::kMaxSize);
    return false;
}

void HDRInfoDockWidget::showEvent(QShowEvent *event)
{
    applyShowSizing();
    QWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    QWidget *content = contentWidget();
    if (m_bCenteredContent) {
        // At 300 x 200 the content gets 290 x 190 and the browser 290 x 192; qMax keeps tiny docks
        // from yielding negative sizes.
        content->setFixedSize(qMax(0, w - 10), qMax(0, h - 10));
        m_pTextBrowser->setFixedSize(content->width(), content->height() + 2);
        centreAndHideScrollBars();
    } else {
        content->setFixedWidth(qMax(0, w - 10));
        content->setFixedHeight(qMax(0, h - 30));
        m_pTextBrowser->setFixedSize(qMax(0, content->width() - 10), content->height());
    }
    QDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    QDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::paintEvent(QPaintEvent *event) { QDockWidget::paintEvent(event); }
