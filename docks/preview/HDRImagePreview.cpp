/*
 * Shows one picture in a scroll area and lets the user zoom, drag, fit and swap it. The label
 * stretches its pixmap to its own size, so a zoom is a change of the slider value followed by
 * resizeLabel. Pictures come in through setPixmap, while series data and swap pictures are asked
 * from m_pHost, which may be null. Tool buttons mostly turn into signals, and the calculation
 * behind them happens elsewhere. Several button pointers are null in the video edition, so methods
 * that use them test them first.
 */
#include "docks/preview/HDRImagePreview.h"

#include "docks/preview/IImagePreviewHost.h"
#include "docks/preview/PreviewLabel.h"
#include "docks/preview/PreviewRules.h"

#include "app/CApplicationSettings.h"
#include "app/CCursors.h"
#include "model/CExposure.h"
#include "gui/GUIButtons.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// Both globals are set at the end of the constructor and cleared together by the destructor. With
// two previews alive they point to the one built last, and destroying the older one leaves them
// alone. They are null before the first preview exists.
HDRImagePreview *g_pImagePreview = nullptr;
_QPreviewLabel *g_pPreviewLabel = nullptr;

namespace {
// Read only while the widgets are built, so a later change of the screen width does not resize
// existing buttons or the slider.
bool previewWideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
// The video edition's preview has no real-time mode, no geometry functions
// and no save button: a clip is recalculated as it plays and saved as a video.
bool previewVideoEdition() { return MP_UI_GetVideoEdition() != 0; }

QString previewToolTip(const QString &text)
{
    return GUI::ToolTipHtml(text);
}

QWidget *previewPlaceHolder(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return w;
}

// A tool item lives as a tool-bar action or, without a tool bar, as a widget.
void setToolItemVisible(QAction *action, QWidget *widget, bool visible)
{
    // A widget inside a QToolBar is shown and hidden by the action that addWidget returned;
    // calling setVisible on the widget itself would have no lasting effect there. The widget is
    // used only when there is no action.
    if (action)
        action->setVisible(visible);
    else if (widget)
        widget->setVisible(visible);
}
} // namespace

// ---- _QScrollArea -------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget *parent) : QScrollArea(parent) {}

_QScrollArea::~_QScrollArea() = default;

// Schedules a repaint of the content widget. Called when the pressed state changes, and does
// nothing as long as no widget is set.
void _QScrollArea::repaintContent()
{
    if (widget())
        widget()->update();
}

// Stores the start of a drag: the mouse point and both scroll positions. Later moves are measured
// from this start and not from the previous move, so no error adds up during a long drag.
void _QScrollArea::mousePressEvent(QMouseEvent *event)
{
    setCursor(g_CursorClosedHand);
    m_PressPos = event->position().toPoint();
    m_iPressHorizontal = horizontalScrollBar()->value();
    m_iPressVertical = verticalScrollBar()->value();
    m_iDragDistance2 = 0;
    m_bLeftButton = event->button() == Qt::LeftButton;
    // A second button pressed while the first is still held does not trigger another repaint.
    if (!m_bPressed) {
        m_bPressed = true;
        repaintContent();
    }
    // The right button shows the source picture while it is held; mouseReleaseEvent sends the
    // matching false to bring the current one back.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    event->accept();
}

// Turns a move with any button held into a scroll offset. Pressed at x = 200 and moved to x = 150,
// dx is 50, so a scroll bar that started at 300 goes to 350 and the picture follows the hand.
// Moves are ignored while the application shows an override cursor.
void _QScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || QApplication::overrideCursor()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int dx = m_PressPos.x() - pos.x();
    const int dy = m_PressPos.y() - pos.y();
    // Kept as a square, which needs no root: dx = 3 and dy = 4 give 25. Any comparison has to use
    // a squared limit.
    m_iDragDistance2 = dx * dx + dy * dy;
    emit cursorDrag(dx, dy, quint32(m_iPressHorizontal), quint32(m_iPressVertical));
    event->accept();
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(g_CursorOpenHand);
    if (m_bPressed) {
        m_bPressed = false;
        repaintContent();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    event->accept();
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so that press
// neither stores a new drag start nor swaps the picture.
void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    event->accept();
}

void _QScrollArea::resizeEvent(QResizeEvent *event)
{
    // The area already has its new size when this event arrives. The signal goes first so that
    // fitToScreenResize can resize the label before the base class works out the scroll ranges.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---- HDRImagePreview ----------------------------------------------------------------

HDRImagePreview::HDRImagePreview(QWidget *mainWindow, QToolBar *toolBar, bool noTopRow)
    : QWidget(mainWindow), m_pToolBar(toolBar)
{
    const bool wide = previewWideScreen();
    const bool video = previewVideoEdition();
    CApplicationSettings *options = getApplicationSettings();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    // The row is left out only if there is a tool bar and noTopRow is set. Without a tool bar it
    // always exists, so addToolItem has a place for its items in either case.
    if (!toolBar || !noTopRow) {
        m_pTopRow = new QWidget(this);
        auto *top = new QHBoxLayout(m_pTopRow);
        top->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        top->setSpacing(15);
        top->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_pTopRow);
    }

    // Tool items 1 to 20.
    QWidget *lead = previewPlaceHolder(this);
    // Together with the trailing placeholder this one takes up the spare width of the tool bar,
    // which keeps the tools between them centred.
    lead->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addToolItem(lead);

    m_pPreviewModeButton = makeToolButton(QStringLiteral("PreviewMode"), QT_TR_NOOP("Vorschaumodus an/aus"), true);
    // Set before the connection below, so that applying the stored option does not emit
    // SigPreviewModeToggled while the widget is still being built. The real-time button follows
    // the same order.
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pPreviewModeAction = addToolItem(m_pPreviewModeButton);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::onPreviewModeButtonToggled);

    // The real-time and refresh buttons are created together or not at all. Methods rely on this
    // when they test only m_pRealTimeButton and then use m_pRefreshButton.
    if (!video) {
        m_pRealTimeButton =
            makeToolButton(QStringLiteral("RealtimeMode"), QT_TR_NOOP("Echtzeitberechnung an/aus"), true);
        m_pRealTimeButton->setChecked(options->m_bRealTimeMode);
        addToolItem(m_pRealTimeButton);
        connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::onRealTimeButtonToggled);

        m_pRefreshButton = makeToolButton(QStringLiteral("RealtimeModeRefresh"), QT_TR_NOOP("neu berechnen"), false);
        m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
        addToolItem(m_pRefreshButton);
        connect(m_pRefreshButton, &QPushButton::clicked, this, &HDRImagePreview::SigRefreshClicked);
    }
    addToolSeparator();

    m_pBorderPixelButton = makeToolButton(QStringLiteral("BorderPixel"), QT_TR_NOOP("Grenzpixel anzeigen"), true);
    m_pBorderPixelAction = addToolItem(m_pBorderPixelButton);
    // Connected to clicked and not to toggled: hideBorderPixelButton can then uncheck the button
    // without running updateShowLimits.
    connect(m_pBorderPixelButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    setToolItemVisible(m_pBorderPixelAction, m_pBorderPixelButton, false);
    addToolSeparator();

    m_pActualSizeButton = makeToolButton(QStringLiteral("Zoom1to1"), QT_TR_NOOP("Originalgröße"), false);
    addToolItem(m_pActualSizeButton);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  wide ? 2000 : 1000, 5, 1, true, QString(), false);
    m_pZoomSlider->setDefaultValue(100);
    // sliderValueUpdated uses the fit button and the scroll area, which do not exist yet. The
    // start value is therefore set before the slider is connected.
    m_pZoomSlider->setValueSilently(100);
    m_pZoomSlider->setDoubleClickReset(false);
    m_pZoomSlider->setFixedWidth(wide ? 300 : 220);
    addToolItem(m_pZoomSlider);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    m_pFitButton = makeToolButton(QStringLiteral("ZoomFit2Screen"), QT_TR_NOOP("passende Größe"), true);
    addToolItem(m_pFitButton);
    // clicked reacts to the user and to click(), but not to setChecked. The many setChecked(false)
    // calls on this button therefore never start a fit.
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    if (!video)
        buildExtraItems();

    QWidget *trail = previewPlaceHolder(this);
    trail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addToolItem(trail);

    // Scroll area and label.
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    // The bars are hidden but keep their ranges and values. Dragging, centring and restoring a
    // view all work through them.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setCursor(g_CursorOpenHand);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    layout->addWidget(m_pScrollArea);

    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    // The pixmap is stretched to the label's size, which is what makes resizing the label a zoom.
    // The scroll area must not resize its widget itself, so widgetResizable stays at its default,
    // false.
    m_pLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pLabel);
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    // Save row.
    if (!video) {
        auto *saveRow = new QWidget(this);
        auto *saveLayout = new QHBoxLayout(saveRow);
        saveLayout->setAlignment(Qt::AlignCenter);
        saveLayout->setContentsMargins(0, 4, 0, 4);
        m_pSaveButton = new QPushButton(tr("SPEICHERN"), saveRow);
        m_pSaveButton->setFixedSize(250, 40);
        m_pSaveButton->setCheckable(false);
        QFont saveFont = m_pSaveButton->font();
        saveFont.setPointSize(15);
        m_pSaveButton->setFont(saveFont);
        GUI::SetAccentButtonStyle(m_pSaveButton);
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRImagePreview::saveResultImage);
        saveLayout->addWidget(m_pSaveButton);
        layout->addWidget(saveRow);
    }

    // Status row; hidden, yet kept up to date.
    auto *statusRow = new QWidget(this);
    auto *statusLayout = new QHBoxLayout(statusRow);
    auto *leftBox = new QHBoxLayout();
    leftBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *rightBox = new QHBoxLayout();
    rightBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusLayout->addLayout(leftBox);
    statusLayout->addLayout(rightBox);
    auto *indent = new QLabel(statusRow);
    indent->setFixedWidth(4);
    leftBox->addWidget(indent);
    m_pPathLabel = new QLabel(statusRow);
    m_pExifLabel = new QLabel(statusRow);
    for (QLabel *l : {m_pPathLabel, m_pExifLabel}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setMinimumWidth(20);
        leftBox->addWidget(l);
    }
    m_pPositionCaption = new QLabel(statusRow);
    m_pPositionCaption->setMinimumWidth(20);
    m_pPositionLabel = new QLabel(statusRow);
    m_pPositionLabel->setMinimumWidth(70);
    m_pRedLabel = new QLabel(statusRow);
    m_pGreenLabel = new QLabel(statusRow);
    m_pBlueLabel = new QLabel(statusRow);
    m_pColorSwatch = new QLabel(statusRow);
    // The channel colours never change; only the swatch is restyled per position.
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    const int cell = wide ? 30 : 20;
    for (QLabel *l : {m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pColorSwatch})
        l->setFixedSize(cell, cell);
    for (QLabel *l :
         {m_pPositionCaption, m_pPositionLabel, m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pColorSwatch}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rightBox->addWidget(l);
    }
    layout->addWidget(statusRow);
    statusRow->hide();

    // buildExtraItems left this button checked, so unchecking it is a real change and emits
    // toggled. That signal hides the five extra buttons and shows the spacer; the extras thus
    // start folded away.
    if (m_pExtraButton)
        m_pExtraButton->setChecked(false);
    updateModeIcons();

    // Published last, when all child widgets exist, so that code reaching the preview through the
    // globals finds it complete.
    g_pImagePreview = this;
    g_pPreviewLabel = m_pLabel;
}

HDRImagePreview::~HDRImagePreview()
{
    // The globals must not outlive the preview they point to.
    if (g_pImagePreview == this) {
        g_pImagePreview = nullptr;
        g_pPreviewLabel = nullptr;
    }
}

void HDRImagePreview::buildExtraItems()
{
    const bool wide = previewWideScreen();
    addToolSeparator();
    m_pExtraButton =
        makeToolButton(QStringLiteral("Geometrie"), QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"), true);
    addToolItem(m_pExtraButton);
    // Checked before anything is connected. Without this the setChecked(false) at the end of the
    // constructor would change nothing, no toggled would be emitted and the extra buttons would
    // stay visible.
    m_pExtraButton->setChecked(true);

    m_pExtraSpacer = previewPlaceHolder(this);
    // The width of the five extra buttons it stands in for: 5 * 48 = 240 on wide screens and 5 *
    // 40 = 200 otherwise. The other tools therefore hardly move when the extras are toggled. A
    // change of the button size or count needs a new width here.
    m_pExtraSpacer->setFixedWidth(wide ? 240 : 200);
    m_pExtraSpacerAction = addToolItem(m_pExtraSpacer);

    QPushButton *crop =
        makeToolButton(QStringLiteral("ImageCrop"), QT_TR_NOOP("Belichtungsreihe zuschneiden"), false);
    QAction *cropAction = addToolItem(crop);
    connect(crop, &QPushButton::clicked, this, &HDRImagePreview::SigImageCropClicked);
    addToolSeparator();
    m_pMirrorButton =
        makeToolButton(QStringLiteral("Mirror"), QT_TR_NOOP("horizontal spiegeln COLOR SILVER"), false);
    QAction *mirrorAction = addToolItem(m_pMirrorButton);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    m_pFlipButton = makeToolButton(QStringLiteral("Flip"), QT_TR_NOOP("vertikal spiegeln COLOR SILVER"), false);
    QAction *flipAction = addToolItem(m_pFlipButton);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    m_pRotateLeftButton =
        makeToolButton(QStringLiteral("RotateLeft"), QT_TR_NOOP("90 Grad nach links drehen COLOR SILVER"), false);
    QAction *leftAction = addToolItem(m_pRotateLeftButton);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    m_pRotateRightButton = makeToolButton(QStringLiteral("RotateRight"),
                                          QT_TR_NOOP("90 Grad nach rechts drehen COLOR SILVER"), false);
    QAction *rightAction = addToolItem(m_pRotateRightButton);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);

    const std::pair<QAction *, QWidget *> extras[] = {{cropAction, crop},
                                                      {mirrorAction, m_pMirrorButton},
                                                      {flipAction, m_pFlipButton},
                                                      {leftAction, m_pRotateLeftButton},
                                                      {rightAction, m_pRotateRightButton}};
    // The lambda copies both pointers, because the array and the loop variables are gone when the
    // signal arrives. Naming them in the capture is needed since structured bindings cannot be
    // captured directly before C++20.
    for (const auto &[action, widget] : extras)
        connect(m_pExtraButton, &QPushButton::toggled, this,
                [action = action, widget = widget](bool on) { setToolItemVisible(action, widget, on); });
    connect(m_pExtraButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
}

// The key arrives untranslated, marked by QT_TR_NOOP at the call, and is translated here by tr().
// A new button needs that mark, or its text is missed when the translation files are collected.
QPushButton *HDRImagePreview::makeToolButton(const QString &icon, const char *toolTipKey, bool checkable)
{
    auto *button = new QPushButton(this);
    const int side = previewWideScreen() ? 48 : 40;
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(previewToolTip(tr(toolTipKey)));
    button->setCheckable(checkable);
    return button;
}

// The returned action must be kept by callers that want to hide the item later. Null means that
// the item went into the top row and is shown or hidden as a widget, as setToolItemVisible does.
QAction *HDRImagePreview::addToolItem(QWidget *item)
{
    if (m_pToolBar)
        return m_pToolBar->addWidget(item);
    if (m_pTopRow)
        m_pTopRow->layout()->addWidget(item);
    return nullptr;
}

// The top row gets no separators; there the layout's spacing alone parts the items.
void HDRImagePreview::addToolSeparator()
{
    if (m_pToolBar)
        m_pToolBar->addSeparator();
}

void HDRImagePreview::updateModeIcons()
{
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(m_pPreviewModeButton->isChecked()
                                                       ? QStringLiteral("PreviewMode")
                                                       : QStringLiteral("PreviewMode_off")));
    if (m_pRealTimeButton)
        m_pRealTimeButton->setIcon(QIcon::fromTheme(
            m_pRealTimeButton->isChecked() ? QStringLiteral("RealtimeMode") : QStringLiteral("RealtimeMode_off")));
}

// Indices 0 to 7 run in the order of the status row, from the path to the colour swatch. Any other
// index gives null.
QLabel *HDRImagePreview::statusLabel(int index) const
{
    QLabel *const labels[] = {m_pPathLabel, m_pExifLabel, m_pPositionCaption, m_pPositionLabel,
                              m_pRedLabel,  m_pGreenLabel, m_pBlueLabel,      m_pColorSwatch};
    return index >= 0 && index < 8 ? labels[index] : nullptr;
}

// ---- zoom ---------------------------------------------------------------------------

int HDRImagePreview::zoom() const { return m_pZoomSlider->getValue(); }

// Changes the slider only. Each caller goes on to resizeLabel, without which the picture would
// keep its old size.
void HDRImagePreview::setZoom(int z) { m_pZoomSlider->setValueSilently(z); }

// Brings the label to the size given by the current zoom. With keepScroll the view stays at the
// same relative position, otherwise it goes to the middle. Does nothing before the first picture
// has set its size.
void HDRImagePreview::resizeLabel(bool keepScroll)
{
    QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = m_pScrollArea->verticalScrollBar();
    // The relative position has to be read before the resize, since the resize changes the maximum
    // of both bars. The same fraction is then applied to the new maximum.
    const float rx = keepScroll ? PreviewRules::RelativeScroll(h->value(), h->maximum()) : 0.5f;
    const float ry = keepScroll ? PreviewRules::RelativeScroll(v->value(), v->maximum()) : 0.5f;
    if (m_iImageWidth <= 0 || m_iImageHeight <= 0)
        return;
    const int z = zoom();
    // The pixel aspect affects the width alone; the height is zoomed from the pixmap's own pixel
    // count.
    m_pLabel->resize(PreviewRules::ZoomedSide(shownImageWidth(), z), PreviewRules::ZoomedSide(m_iImageHeight, z));
    h->setValue(PreviewRules::ScrollValueAt(h->maximum(), rx));
    v->setValue(PreviewRules::ScrollValueAt(v->maximum(), ry));
}

// A zoom by hand ends the fit mode. If the fit button stayed checked, the next resize of the
// window would replace the chosen zoom through fitToScreenResize.
void HDRImagePreview::zoomInClicked()
{
    setZoom(PreviewRules::ZoomIn(zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    setZoom(PreviewRules::ZoomOut(zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    // The default is the 100 set in the constructor.
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint pos)
{
    setZoom(PreviewRules::WheelZoom(zoom(), delta));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    // After the zoom another part of the picture may lie under a mouse that has not moved, so the
    // radar position is sent again. Without a host or series nothing is sent.
    float x = 0.0f, y = 0.0f;
    if (radarPosition(pos, x, y))
        emit SigRadarMoved(x, y);
}

// Computes the zoom from the area's size and the shown picture size, then centres. The check state
// of the fit button is not touched: a click has already toggled it, and other callers set it
// themselves if they need to.
void HDRImagePreview::fitToScreenClicked()
{
    setZoom(PreviewRules::FitZoom(m_pScrollArea->width(), m_pScrollArea->height(), shownImageWidth(), m_iImageHeight,
                                  zoom()));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

// Switches between fit and original size by clicking the real buttons, so their check states
// follow. From fit, the first double click gives 100 percent and unchecks the fit button; the next
// one checks it again and fits.
void HDRImagePreview::doubleClick()
{
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

// Fits once for each change of the flag, in both directions, and not on repeated calls with the
// same value. setPixmap resets the remembered state to false, so the first call with true after a
// new picture fits again.
void HDRImagePreview::fitToScreenOnChange(bool fit)
{
    if (fit != m_bFitState)
        fitToScreenClicked();
    m_bFitState = fit;
}

void HDRImagePreview::fitToScreenAndCheck()
{
    fitToScreenClicked();
    // setChecked does not emit clicked, so this marks the fit mode without fitting a second time.
    m_pFitButton->setChecked(true);
}

// Adds the offset to the scroll values stored at the press. The scroll bar limits the result to
// its range: a start of 300 with dx = -400 gives -100 and ends at 0.
void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 horizontal, quint32 vertical)
{
    m_pScrollArea->horizontalScrollBar()->setValue(int(horizontal) + dx);
    m_pScrollArea->verticalScrollBar()->setValue(int(vertical) + dy);
}

void HDRImagePreview::saveViewState()
{
    m_fSavedZoom = m_pZoomSlider->getValueRel();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

// Counterpart of saveViewState. The label must get its size before the scroll values are set,
// because the bars would cut them to the range of the old size. The saved absolute positions then
// replace the relative ones that resizeLabel has kept.
void HDRImagePreview::restoreViewState()
{
    m_pZoomSlider->setValueRel(m_fSavedZoom);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

// ---- pictures -----------------------------------------------------------------------

void HDRImagePreview::setPixmap(const QPixmap &pixmap)
{
    // Size and scroll position are taken before the pixmap and the label change, for the
    // comparison further down.
    const QSize oldSize = m_pLabel->size();
    const int oldHorizontal = m_pScrollArea->horizontalScrollBar()->value();
    const int oldVertical = m_pScrollArea->verticalScrollBar()->value();

    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);

    // The colour is copied at each new picture. A later updateFrameColor uses this copy until the
    // next picture arrives.
    for (int i = 0; i < 3; ++i)
        m_aFrameColor[i] = g_PreviewBorderColor[i];
    updateFrameColor(m_bAmbientFrame);
    // Centres the view at first. If the label ends up as large as before, the old position is
    // restored below, so a recalculated or swapped picture of equal size does not jump. A 3000 x
    // 2000 picture replaced by another of that size at the same zoom and aspect stays put; one of
    // 1500 x 1000 is centred.
    resizeLabel(false);

    if (m_bFitNextPicture) {
        // The request counts for one picture only and is cleared before it is carried out.
        m_bFitNextPicture = false;
        fitToScreenAndCheck();
    } else if (m_pLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(oldHorizontal);
        m_pScrollArea->verticalScrollBar()->setValue(oldVertical);
    }
    m_bFitState = false;
}

void HDRImagePreview::setPixelAspect(double aspect)
{
    // Zero, negative, infinite and NaN values become 1.0. This has to come before the comparison,
    // since NaN is unequal to everything and would get past it each time.
    const double a = std::isfinite(aspect) && aspect > 0.0 ? aspect : 1.0;
    if (a == m_pLabel->pixelAspect())
        return;
    // Must precede the fit or resize, because shownImageWidth reads the aspect back from the
    // label.
    m_pLabel->setPixelAspect(a);
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
    else
        resizeLabel(true);
    m_pLabel->update();
}

double HDRImagePreview::pixelAspect() const { return m_pLabel->pixelAspect(); }

int HDRImagePreview::shownImageWidth() const
{
    return PreviewRules::ShownWidth(m_iImageWidth, m_pLabel->pixelAspect());
}

bool HDRImagePreview::hasImage() const { return !m_pLabel->pixmap().isNull(); }

void HDRImagePreview::clearImage()
{
    m_pLabel->clear();
    // QLabel::clear leaves the size as it is. Without this resize an empty label would stay
    // scrollable at the size of the old picture.
    m_pLabel->resize(m_pLabel->sizeHint());
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

// Gets true when the right button goes down and false when it is released. Without a host, or if
// the host returns a null pixmap, the picture on screen stays.
void HDRImagePreview::OnSwapImage(bool source)
{
    if (!m_pHost)
        return;
    const QPixmap pixmap = source ? m_pHost->GetSourcePixmap() : m_pHost->GetCurrentPixmap();
    if (!pixmap.isNull())
        setPixmap(pixmap);
}

void HDRImagePreview::updateFrameColor(bool ambient)
{
    // Remembered so that setPixmap can apply the same choice again with the colour of the new
    // picture.
    m_bAmbientFrame = ambient;
    const QString style =
        ambient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, "
                                 "%2, %3); }")
                      .arg(m_aFrameColor[0])
                      .arg(m_aFrameColor[1])
                      .arg(m_aFrameColor[2])
                : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                 "#STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(GUI::ResolveStyle(style));
}

// ---- toggles and buttons ------------------------------------------------------------

void HDRImagePreview::onPreviewModeButtonToggled(bool on)
{
    // Listeners hear of the preview mode before the buttons follow. If real-time mode has to be
    // switched on as well, SigRealTimeModeToggled therefore comes after this signal.
    emit SigPreviewModeToggled(on);
    previewModeToggled(on);
}

void HDRImagePreview::onRealTimeButtonToggled(bool on)
{
    emit SigRealTimeModeToggled(on);
    realTimeModeToggled(on);
}

// Switching the preview on also switches real-time mode on. If that button was off, its toggled
// signal runs onRealTimeButtonToggled, which emits its own signal and disables the refresh button.
// Switching the preview off leaves real-time mode as it is.
void HDRImagePreview::previewModeToggled(bool on)
{
    // Without a real-time toggle (video edition) only the icon follows.
    if (on && m_pRealTimeButton)
        m_pRealTimeButton->setChecked(true);
    updateModeIcons();
}

// The new state is not needed: the refresh button is disabled either way, and the icon is read
// from the button. setRecalculationPending(true) enables refresh again.
void HDRImagePreview::realTimeModeToggled(bool)
{
    if (!m_pRealTimeButton)
        return;
    m_pRefreshButton->setEnabled(false);
    updateModeIcons();
}

void HDRImagePreview::realTimeModeClicked()
{
    if (m_pRealTimeButton)
        m_pRealTimeButton->click();
}

// m_bKeepRefreshButton protects the refresh button from one call. With the flag set, a call with
// true still emits the signal but leaves the button alone and clears the flag; the next call with
// true enables it.
void HDRImagePreview::setRecalculationPending(bool pending)
{
    if (pending)
        emit SigRecalculationPending();
    if (!m_bKeepRefreshButton && m_pRefreshButton)
        m_pRefreshButton->setEnabled(pending);
    m_bKeepRefreshButton = false;
}

bool HDRImagePreview::isRefreshEnabled() const { return m_pRefreshButton && m_pRefreshButton->isEnabled(); }

void HDRImagePreview::hidePreviewModeButton()
{
    setToolItemVisible(m_pPreviewModeAction, m_pPreviewModeButton, false);
}

// Brings the buttons back to the stored options. setChecked emits toggled wherever the state
// differs, so the mode signals can go out from here.
void HDRImagePreview::resetButtons()
{
    setToolItemVisible(m_pPreviewModeAction, m_pPreviewModeButton, true);
    CApplicationSettings *options = getApplicationSettings();
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    if (m_pRealTimeButton) {
        // Comes after the preview button, whose change may have switched real-time mode on. The
        // refresh button is set last, because a toggle of this button disables it in
        // realTimeModeToggled.
        m_pRealTimeButton->setChecked(options->m_bRealTimeMode);
        m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
    }
    m_pFitButton->setChecked(false);
    hideBorderPixelButton();
}

void HDRImagePreview::showBorderPixelButton()
{
    setToolItemVisible(m_pBorderPixelAction, m_pBorderPixelButton, true);
}

// Clears the engine's flag along with the check mark; otherwise the limits could stay switched on
// with no visible button to turn them off. showLimitsClicked is not emitted.
void HDRImagePreview::hideBorderPixelButton()
{
    m_pBorderPixelButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    setToolItemVisible(m_pBorderPixelAction, m_pBorderPixelButton, false);
}

void HDRImagePreview::updateShowLimits()
{
    const bool checked = m_pBorderPixelButton->isChecked();
    // The engine's flag is set before showLimitsClicked, so a listener that redraws at once
    // already finds the new value. The usage signal is sent only when the display is switched on.
    MP_UI_SetShowLimits(checked ? 1 : 0);
    if (checked)
        emit SigUsageAction(QStringLiteral("m_iBorderPixelViewed"), QStringLiteral("0303_BorderPixel"));
    emit showLimitsClicked();
}

// The spacer is visible exactly when the extra buttons are hidden, and holds their place.
void HDRImagePreview::additionalButtonToggled(bool checked)
{
    if (!m_pExtraButton)
        return;
    setToolItemVisible(m_pExtraSpacerAction, m_pExtraSpacer, !checked);
}

// This and the next three only pass the request on; the pixmap on screen is not turned or mirrored
// here.
void HDRImagePreview::updateMirror() { emit SigMirror(); }
void HDRImagePreview::updateFlip() { emit SigFlip(); }
void HDRImagePreview::updateRotateLeft() { emit SigRotateLeft(); }
void HDRImagePreview::updateRotateRight() { emit SigRotateRight(); }
void HDRImagePreview::saveResultImage() { emit SigSaveResultImage(); }

bool HDRImagePreview::isPreviewModeChecked() const { return m_pPreviewModeButton->isChecked(); }
// The video edition always calculates at once: it has no toggle to switch that off.
bool HDRImagePreview::isRealTimeChecked() const { return !m_pRealTimeButton || m_pRealTimeButton->isChecked(); }
bool HDRImagePreview::isFitChecked() const { return m_pFitButton->isChecked(); }
// False in the video edition, which has no such button.
bool HDRImagePreview::isExtraChecked() const { return m_pExtraButton && m_pExtraButton->isChecked(); }
void HDRImagePreview::clickActualSize() { m_pActualSizeButton->click(); }
void HDRImagePreview::uncheckExtraButton()
{
    if (m_pExtraButton)
        m_pExtraButton->setChecked(false);
}

// ---- status row ---------------------------------------------------------------------

bool HDRImagePreview::radarPosition(QPoint pos, float &x, float &y) const
{
    // x and y are left untouched when false is returned, so callers must test the result before
    // using them.
    SPreviewSeriesInfo info;
    if (!m_pHost || !m_pHost->GetSeriesInfo(info))
        return false;
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    x = PreviewRules::RelativePixelCentre(pos.x(), preview ? info.iPreviewWidth : info.iFullWidth);
    y = PreviewRules::RelativePixelCentre(pos.y(), preview ? info.iPreviewHeight : info.iFullHeight);
    return true;
}

// Fills the labels for the pixel under the mouse and then sends its radar position. Without a host
// or series the labels keep their last texts.
void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    SPreviewSeriesInfo info;
    if (!m_pHost || !m_pHost->GetSeriesInfo(info))
        return;
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    const int w = preview ? info.iPreviewWidth : info.iFullWidth;
    const int h = preview ? info.iPreviewHeight : info.iFullHeight;

    // A saved project is named by its own file, otherwise the path of the master exposure stands
    // in. The reference points into info and is valid only within this call.
    const QString &source = info.strProjectFilePath.isEmpty() ? info.strMasterFilePath : info.strProjectFilePath;
    m_pPathLabel->setText(PreviewRules::StatusPathText(source, info.iFullWidth, info.iFullHeight));
    m_pExifLabel->setText(PreviewRules::StatusExifText(info.iIso, info.strCameraModel));
    m_pPositionCaption->setText(tr("Position"));
    // The position given in the size chosen above is turned into one for the full-size file, so
    // preview mode still reports file coordinates.
    const QPoint file = PreviewRules::FilePosition(pos, w, h, info.iFullWidth, info.iFullHeight,
                                                   MP_UI_GetSizeReductionFactor());
    m_pPositionLabel->setText(QStringLiteral("(%1,%2)").arg(file.x()).arg(file.y()) + QStringLiteral(" -"));
    m_pRedLabel->setText(QString::number(qRed(rgb)));
    m_pGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pBlueLabel->setText(QString::number(qBlue(rgb)));
    // The swatch shows its colour through the style sheet: red 255, green 128 and blue 0 give
    // rgb(255, 128, 0).
    m_pColorSwatch->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    emit SigRadarMoved(PreviewRules::RelativePixelCentre(pos.x(), w), PreviewRules::RelativePixelCentre(pos.y(), h));
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel *l : {m_pPathLabel, m_pExifLabel, m_pPositionCaption, m_pPositionLabel, m_pRedLabel, m_pGreenLabel,
                      m_pBlueLabel})
        l->clear();
    // The swatch has no text, so it is missing from the loop; dropping its style sheet removes the
    // colour and the border.
    m_pColorSwatch->setStyleSheet(QString());
}
