/*
 * Turns a row of check boxes and a clickable picture into signals: a toggled box leads to
 * updateHistogram, a press on the picture to showHistogram, closing the dock to closeClicked. The
 * listener reads the box states and the label size, or has renderHistogram combine them, and
 * passes the result to setHistogramPixmap. The label is the only store for the picture and its
 * size, so the constructor must fix that size before anything is drawn.
 */
#include "docks/info/HDRHistogramDockWidget.h"
#include "gui/GUIStyle.h"

#include "model/CExposure.h"
#include "engine/settings/MP_preferences.h"
#include "docks/info/_QLabel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// A free function has no tr() of its own; going through the class finds the texts in the context
// under which QT_TR_NOOP marks them.
QString toolTipOf(const char *key)
{
    return GUI::ToolTipHtml(HDRHistogramDockWidget::tr(key));
}
} // namespace

QSize HDRHistogramDockWidget::histogramSizeForScreen(int screenWidth)
{
    const int e = screenWidth >= 3840 ? 150 : (screenWidth >= 2560 ? 100 : 50);
    // Integer division drops the fraction: e = 150 adds 450 / 4 = 112. Multiplying first matters,
    // as 3 * (150 / 4) would add only 111.
    return QSize(248 + e, 150 + 3 * e / 4);
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    // Holds the laid out widget at its size hint, so it cannot be resized by hand.
    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    mainLayout()->addLayout(row);
    // Each row carries the address of a member pointer, so the loop can both create the box and
    // store it. Row order is the order on screen.
    const struct {
        QCheckBox **box;
        const char *text;
        bool checked;
        const char *style;
        const char *toolTip;
    } boxes[] = {
        {&m_pLuminanceCheckBox, QT_TR_NOOP("Luminanz"), true, "QCheckBox { font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Luminanz")},
        {&m_pRedCheckBox, QT_TR_NOOP("R"), true, "QCheckBox { color: red; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Rotanteil")},
        {&m_pGreenCheckBox, QT_TR_NOOP("G"), true, "QCheckBox { color: green; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Grünanteil")},
        {&m_pBlueCheckBox, QT_TR_NOOP("B"), true, "QCheckBox { color: blue; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Blauanteil")},
        {&m_pCumulativeCheckBox, QT_TR_NOOP("kumulativ"), false, "QCheckBox { font: 14px; }",
         QT_TR_NOOP("tooltip Histogramm kumulativ")},
    };
    for (const auto &b : boxes) {
        auto *box = new QCheckBox(tr(b.text), this);
        row->addWidget(box);
        box->setToolTip(toolTipOf(b.toolTip));
        // Set before the connect below, so the initial state emits no updateHistogram while the
        // label does not exist yet.
        box->setChecked(b.checked);
        box->setStyleSheet(QString::fromLatin1(b.style));
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        *b.box = box;
    }

    m_pHistogramLabel = new _QLabel(this);
    mainLayout()->addWidget(m_pHistogramLabel);
    m_pHistogramLabel->setFixedSize(histogramSizeForScreen(MP_UI_GetScreenWidth()));
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    contentWidget()->adjustSize();
    // Read after adjustSize, because only then does the content's height reflect the boxes and the
    // label.
    setFixedHeight(contentWidget()->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::setHistogramPixmap(const QPixmap &pixmap) { m_pHistogramLabel->setPixmap(pixmap); }
bool HDRHistogramDockWidget::hasHistogram() const { return !m_pHistogramLabel->pixmap().isNull(); }

bool HDRHistogramDockWidget::isLuminanceChecked() const { return m_pLuminanceCheckBox->isChecked(); }
bool HDRHistogramDockWidget::isRedChecked() const { return m_pRedCheckBox->isChecked(); }
bool HDRHistogramDockWidget::isGreenChecked() const { return m_pGreenCheckBox->isChecked(); }
bool HDRHistogramDockWidget::isBlueChecked() const { return m_pBlueCheckBox->isChecked(); }
bool HDRHistogramDockWidget::isCumulativeChecked() const { return m_pCumulativeCheckBox->isChecked(); }

QSize HDRHistogramDockWidget::histogramSize() const { return m_pHistogramLabel->size(); }

QPixmap HDRHistogramDockWidget::renderHistogram(const std::uint16_t *image, int width, int height) const
{
    const QSize size = histogramSize();
    // The five flags are plain bools passed by position; two swapped ones would still compile.
    return CreateHistogramPixmap(image, width, height, size.width(), size.height(), isLuminanceChecked(),
                                 isRedChecked(), isGreenChecked(), isBlueChecked(), isCumulativeChecked());
}

void HDRHistogramDockWidget::getInfoText(QString &) {}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent *event)
{
    // Emitted before the base class handles the event, so listeners run while the dock is still
    // open.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
