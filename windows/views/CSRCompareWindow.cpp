/*
 * Runs a modal dialog that compares an original with a processed RGB48 picture. Show() stores the
 * parameters, resets the bar and the view and opens the dialog; showEvent() then does the first
 * layout and rendering. After that, changes in the bar and mouse actions in the view become
 * eUPDATE flags for CSuRe_Image::Update(), which derives the rectangles, renders the requested
 * parts into buffers and repaints from them. The child widgets share state through the window
 * pointer: the view reads the bar's modes, and the bar reads whether the radar is available. The
 * callers' pixels are borrowed through m_sParams and must live as long as the dialog uses them.
 */
#include "windows/views/CSRCompareWindow.h"

#include "app/CShortcutRegistry.h"
#include "gui/GUIStyle.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"
#include "helper/HelperFunctions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace sure_compare {

QString fromWide(const wchar_t *text) { return text ? QString::fromWCharArray(text) : QString(); }

QColor lineColour(int variant) { return QColor::fromRgb(QRgb(MP_UI_GetLineColor(variant)) | 0xFF000000u); }

// darker(300) divides the brightness by three.
QColor darkColour() { return QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor()) | 0xFF000000u).darker(300); }

unsigned int *grow(Helper::CARGB32Buffer &buffer, const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return nullptr;
    try {
        buffer.Create(size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        return buffer.HandleClearPolicy();
    } catch (...) {
        return nullptr;
    }
}

// The image borrows the words without copying them, so it is usable only until its buffer is grown
// again or destroyed.
QImage wrap(unsigned int *words, const QSize &size)
{
    return QImage(reinterpret_cast<uchar *>(words), size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32);
}

// QRect::bottom() is the last row inside the rectangle, and a flat cap ends exactly at the line's
// end point, so one is added to cover that row too.
void drawSplitLine(QPainter &painter, const QRect &rect)
{
    const int x = rect.left() + rect.width() / 2;
    painter.setPen(QPen(lineColour(1), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, rect.top(), x, rect.bottom() + 1);
    painter.setPen(QPen(lineColour(2), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, rect.top(), x, rect.bottom() + 1);
}

// Memory from std::malloc() has to go back through std::free(); the default deleter of unique_ptr
// would use delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

} // namespace sure_compare
} // namespace

using namespace sure_compare;

// ---- bar ----------------------------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The tooltip keys are only marked with QT_TR_NOOP where they are listed and are translated
    // here, when the button is made.
    const auto button = [&](const QString &icon, const char *tipKey, int w, int h) {
        auto *b = new QPushButton(this);
        b->setFixedSize(w, h);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        return b;
    };
    const char *const modeTips[4] = {QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode0"),
                                     QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode1"),
                                     QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode2"),
                                     QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode3")};
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    // The array index and the group id both equal the mode, so the id delivered by the group can
    // be stored directly as m_iDisplayMode.
    for (int mode = 0; mode < 4; ++mode) {
        m_pDisplayModeButtons[mode] = button(QStringLiteral("SRCompare_DisplayType_%1").arg(mode), modeTips[mode],
                                             GUI::ScaleForScreen(50), GUI::ScaleForScreen(34));
        m_pDisplayModeGroup->addButton(m_pDisplayModeButtons[mode], mode);
    }
    // Shown in the order 1, 0, 3, 2: first the pair that shares one canvas, then the side-by-side
    // pair, each beginning with the mode that has the original on the left.
    row->addWidget(m_pDisplayModeButtons[1]);
    row->addWidget(m_pDisplayModeButtons[0]);
    row->addSpacing(10);
    row->addWidget(m_pDisplayModeButtons[3]);
    row->addWidget(m_pDisplayModeButtons[2]);
    row->addSpacing(50);
    row->addSpacing(10);
    const int s34 = GUI::ScaleForScreen(34);
    m_pRadarButton =
        button(QStringLiteral("SRCompare_Radar"), QT_TR_NOOP("tooltip Super Resolution Compare Window Radar"), s34, s34);
    row->addWidget(m_pRadarButton);
    row->addSpacing(10);
    m_pZoomButton =
        button(QStringLiteral("SRCompare_Zoom"), QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom"), s34, s34);
    row->addWidget(m_pZoomButton);
    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    const char *const zoomTips[2] = {QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode0"),
                                     QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode1")};
    const int s22 = GUI::ScaleForScreen(22);
    for (int mode = 0; mode < 2; ++mode) {
        // The icon names count from 1, while index and id count from 0.
        m_pZoomModeButtons[mode] = button(QStringLiteral("SRCompare_ZoomMode%1").arg(mode + 1), zoomTips[mode], s22, s22);
        m_pZoomModeGroup->addButton(m_pZoomModeButtons[mode], mode);
        row->addWidget(m_pZoomModeButtons[mode]);
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // idPressed follows a press and not setChecked(), whereas toggled follows both.
    // UpdateButtons() therefore blocks signals while it sets the buttons, or it would start
    // another update from within one.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

// Changes the values only; the buttons follow at the next UpdateButtons(), which the window's
// showEvent() calls.
void CSuRe_TopControls::ResetState()
{
    m_iDisplayMode = 1;
    m_iInterpolation = 0;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_bZoom = false;
}

void CSuRe_TopControls::OnDisplayModeChanged(int mode)
{
    std::printf("CSuRe_TopControls::OnDisplayModeChanged() -> %d\n", mode);
    // The old layout kind is noted before the mode is overwritten, and the mode is stored before
    // the signals, because the captions and Update() read it. Going from 1 to 0 needs a new view
    // only; going from 1 to 2 doubles the canvas width and needs a new layout as well.
    const bool wasSideBySide = m_iDisplayMode >= 2;
    m_iDisplayMode = mode;
    emit SigDisplayModeChanged();
    emit SigUpdate(wasSideBySide != (mode >= 2) ? eUPDATE_VIEW | eUPDATE_LAYOUT : eUPDATE_VIEW);
}

void CSuRe_TopControls::OnRadarEnabled(bool on)
{
    std::printf("CSuRe_TopControls::OnRadarEnabled() -> %d\n", on ? 1 : 0);
    m_bRadar = on;
    emit SigUpdate(eUPDATE_VIEW);
}

void CSuRe_TopControls::OnZoomEnabled(bool on)
{
    std::printf("CSuRe_TopControls::OnZoomEnabled() -> %d\n", on ? 1 : 0);
    m_bZoom = on;
    // Switching on drops any old loupe and places a new one at the last cursor position the view
    // has seen. Switching off needs only a repaint, since paintEvent() skips the loupe while
    // m_bZoom is false.
    emit SigUpdate(on ? eUPDATE_HIDE_LOUPE | eUPDATE_LOUPE : eUPDATE_REPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int mode)
{
    std::printf("CSuRe_TopControls::OnZoomModeChanged() -> %d\n", mode);
    // No update is sent: PlaceLoupe() reads the mode the next time the loupe is placed.
    if (mode == 0 || mode == 1)
        m_iZoomMode = mode;
}

void CSuRe_TopControls::UpdateButtons()
{
    for (int mode = 0; mode < 4; ++mode) {
        const QSignalBlocker block(m_pDisplayModeButtons[mode]);
        m_pDisplayModeButtons[mode]->setChecked(mode == m_iDisplayMode);
    }
    {
        const QSignalBlocker block(m_pRadarButton);
        // Update() works out this flag, so it has to run before this method. The checked state is
        // kept even while the button is disabled.
        m_pRadarButton->setEnabled(m_pWindow->m_pImage->m_bRadarAvailable);
        m_pRadarButton->setChecked(m_bRadar);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setVisible(true);
        m_pZoomButton->setChecked(m_bZoom);
    }
    for (int mode = 0; mode < 2; ++mode) {
        const QSignalBlocker block(m_pZoomModeButtons[mode]);
        m_pZoomModeButtons[mode]->setVisible(true);
        m_pZoomModeButtons[mode]->setEnabled(m_bZoom);
        m_pZoomModeButtons[mode]->setChecked(mode == m_iZoomMode);
    }
}

void CSuRe_TopControls::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    // The shortcut clicks the button instead of calling OnZoomEnabled(), so the checked state and
    // the toggled signal stay in step with a mouse click.
    if (QShortcut *shortcut = registry->CreateShortcut(this, QStringLiteral("toggleZoom"), 0))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

// ---- captions and buttons -----------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    for (QLabel **label : {&m_pLeftLabel, &m_pRightLabel}) {
        *label = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(font);
        row->addWidget(*label);
    }
}

void CSuRe_InfoAera::OnSetInfo()
{
    const SSuReCompareParams &p = m_pWindow->m_sParams;
    const bool video = MP_UI_GetVideoEdition() != 0;
    // A caption given by the caller wins; without one, a translated default is chosen by the
    // edition.
    const QString original = p.m_pOriginalLabel ? fromWide(p.m_pOriginalLabel)
                             : video ? tr("Compare Window Original Image FAMILY_CINAVO")
                                     : tr("Compare Window Original Image FAMILY_VERDANE");
    const QString processed = p.m_pProcessedLabel ? fromWide(p.m_pProcessedLabel)
                              : video ? tr("Compare Window Processed Image FAMILY_CINAVO")
                                      : tr("Compare Window Processed Image FAMILY_VERDANE");
    const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
    // Modes 0 and 2 have the processed picture on the left, 1 and 3 the original. Update() uses
    // the same rule to choose the radar's corner, so the two places must agree.
    const bool processedLeft = mode == 0 || mode == 2;
    m_pLeftLabel->setText(processedLeft ? processed : original);
    m_pRightLabel->setText(processedLeft ? original : processed);
}

void CSuRe_InfoAera::showEvent(QShowEvent *event)
{
    // With no bottom margin the captions, aligned to the bottom, sit close above the picture. The
    // texts are set at each show, because the parameters may differ from the last one.
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow *window) : QWidget(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const auto button = [&](const QString &text, const char *tipKey) {
        auto *b = new QPushButton(text, this);
        b->setFixedSize(2 * GUI::ScaleForScreen(76), GUI::ScaleForScreen(34));
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        row->addWidget(b);
        return b;
    };
    m_pDiscardButton = button(tr("Compare Window Discard"), QT_TR_NOOP("tooltip Compare Window Discard"));
    m_pAcceptButton = button(tr("Compare Window Accept"), QT_TR_NOOP("tooltip Compare Window Accept"));
    m_pDiscardButton->hide();
    connect(m_pDiscardButton, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    connect(m_pAcceptButton, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
}

// ---- view ---------------------------------------------------------------------------------------

CSuRe_Image::CSuRe_Image(CSRCompareWindow *window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    // The loupe follows the cursor with no button pressed, which needs move events without a
    // button.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Init();
}

CSuRe_Image::~CSuRe_Image() { ReleaseImages(); }

// Full reset before a show. It also clears m_rectLoupeImage, whose width PlaceLoupe() reads as
// that of the previous loupe. The rendered images stay; ReleaseImages() drops those.
void CSuRe_Image::Init()
{
    m_rectWidget = m_rectInner = m_rectRadarFrame = m_rectRadar = m_rectLoupe = m_rectLoupeSize = m_rectLoupeImage =
        QRect();
    std::fill(std::begin(m_dViewFractions), std::end(m_dViewFractions), 0.0);
    std::fill(std::begin(m_dLoupeFractions), std::end(m_dLoupeFractions), 0.0);
    m_ptCursor = QPoint();
    m_ptCentre = QPointF(0.5, 0.5);
    ResetRects();
    HideLoupe();
    m_LoupeRegion = QSize();
}

// Resets what depends on the layout. LayoutCanvas() calls this too, so m_ptCentre must stay out of
// it: a change of mode keeps the place being looked at.
void CSuRe_Image::ResetRects()
{
    m_rectCanvas = m_rectPlacedCanvas = m_rectWindow = m_rectVisible = m_rectRadarView = QRect();
    std::fill(std::begin(m_dViewFractions), std::end(m_dViewFractions), 0.0);
    m_ptLastDrag = QPoint();
    m_iDragMode = 0;
    m_bRadarAvailable = false;
    m_ptOffset = QPoint();
}

// The side goes back to right and below the cursor, which PlaceLoupe() undoes when it only moves
// the loupe. m_rectLoupeImage is left as it is, since its width is needed for the next placement.
void CSuRe_Image::HideLoupe()
{
    m_bLoupeShown = false;
    m_rectLoupe = QRect();
    m_iLoupeSplit = 0;
    m_ptLoupeSide = QPoint(1, 1);
}

void CSuRe_Image::ReleaseImages()
{
    // The images point into the buffers, so they are dropped first.
    for (QImage *image : {&m_imgBackground, &m_imgView, &m_imgRadar, &m_imgLoupe, &m_imgLoupeBackground})
        *image = QImage();
    for (Helper::CARGB32Buffer *buffer : {&m_bufBackground, &m_bufView, &m_bufRadar, &m_bufLoupe, &m_bufLoupeBackground})
        buffer->Destroy();
}

// The layout counts in pixels of the processed picture, shown one to one; the original's own size
// goes only to the engine.
QSize CSuRe_Image::pictureSize() const
{
    return QSize(m_pWindow->m_sParams.m_iProcessedWidth, m_pWindow->m_sParams.m_iProcessedHeight);
}

// The widget, inner, loupe and radar rectangles are derived anew on each call, while rendering
// depends on the flags. The steps build on each other: the layout gives the offset, the radar
// rectangle must exist before RenderView() places its marker in it, and the loupe needs the
// visible rectangle.
void CSuRe_Image::Update(quint32 flags)
{
    m_rectWidget = QRect(0, 0, width(), height());
    // Six pixels on each side are left for the frame.
    m_rectInner = m_rectWidget.adjusted(6, 6, -6, -6);
    m_rectLoupeSize = QRect(0, 0, Helper::Round(float(m_rectInner.width()) * 0.34f),
                            Helper::Round(float(m_rectInner.height()) * 0.34f));
    if (flags & eUPDATE_BACKGROUND) {
        FillCheckerboard(m_bufBackground, m_imgBackground, m_rectInner, 60);
        FillCheckerboard(m_bufLoupeBackground, m_imgLoupeBackground, m_rectLoupeSize, 45);
    }
    if (flags & eUPDATE_LAYOUT) {
        const SSuReCompareParams &p = m_pWindow->m_sParams;
        // The first layout of a show takes the caller's start centre; later ones keep the centre
        // reached so far.
        LayoutCanvas(flags & eUPDATE_START_CENTRE ? QPointF(p.m_fStartCentreX, p.m_fStartCentreY) : m_ptCentre);
    }
    if (flags & eUPDATE_HIDE_LOUPE)
        HideLoupe();
    // Without an explicit request, a repaint follows only when some part was rendered
    // successfully.
    bool repaintDue = flags & eUPDATE_REPAINT;
    if (m_rectInner.isValid()) {
        const QSize picture = pictureSize();
        const QSize area(Helper::Round(float(m_rectInner.width()) * 0.25f),
                         Helper::Round(float(m_rectInner.height()) * 0.25f));
        // An empty picture has no aspect ratio to fit, so the whole quarter-size area is used.
        const QSize radar = picture.width() > 0 && picture.height() > 0
                                ? Helper::FitToAspectRatio(area, picture, 0)
                                : area;
        const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
        // The radar sits in the lower corner over the original, leaving the processed side free.
        // With an inner width of 1000 and a radar 250 wide, x is 1000 - 1 - 250 - 29 = 720 in
        // modes 0 and 2, and 42 otherwise.
        const int x = (mode == 0 || mode == 2) ? m_rectInner.width() - 1 - radar.width() - 29 : 42;
        const int y = m_rectInner.height() - 1 - radar.height() - 29;
        m_rectRadar = QRect(QPoint(x, y), radar);
        m_rectRadarFrame = m_rectRadar.adjusted(-6, -6, 6, 6);
        if ((flags & eUPDATE_RADAR) && RenderRadar())
            repaintDue = true;
    }
    if (m_rectCanvas.isValid() && m_rectWindow.isValid()) {
        m_rectPlacedCanvas = m_rectCanvas.translated(m_ptOffset);
        m_rectVisible = m_rectPlacedCanvas & m_rectWindow;
        if ((flags & eUPDATE_VIEW) && RenderView())
            repaintDue = true;
        // Tested at both ends of the possible movement and not at the present offset, so the radar
        // does not come and go during a drag. It is available when, at either end, less than 95
        // percent of the canvas would be visible in width or height.
        const QRect bounds = GetOffsetBounds();
        bool available = false;
        for (const QPoint &end : {bounds.topLeft(), bounds.bottomRight()}) {
            double f[4];
            GetVisibleFractions(m_rectCanvas.translated(end), true, f);
            if (f[2] < 0.95 || f[3] < 0.95)
                available = true;
        }
        m_bRadarAvailable = available;
    }
    // PlaceLoupe() comes first because it sets the rectangle and the fractions that RenderLoupe()
    // uses.
    if ((flags & eUPDATE_LOUPE) && PlaceLoupe(m_ptCursor) && RenderLoupe())
        repaintDue = true;
    if (repaintDue)
        repaint();
}

void CSuRe_Image::LayoutCanvas(const QPointF &centre)
{
    ResetRects();
    const QSize picture = pictureSize();
    if (!m_rectInner.isValid() || picture.width() <= 0 || picture.height() <= 0)
        return;
    const bool sideBySide = m_pWindow->m_pTopControls->m_iDisplayMode >= 2;
    const int W = picture.width();
    const int H = picture.height();
    // Modes 2 and 3 lay two pictures next to each other on one canvas, modes 0 and 1 share a
    // single picture area.
    m_rectCanvas = QRect(0, 0, sideBySide ? 2 * W : W, H);
    // The window is the part of the widget used for showing, at most two pictures wide. A picture
    // 3000 x 2000 in an inner area of 1600 x 900 gives 1600 x 900; one only 400 wide gives a
    // window 800 wide.
    m_rectWindow = QRect(0, 0, std::min(2 * W, m_rectInner.width()), std::min(H, m_rectInner.height()));
    SetCentre(centre.x(), centre.y());
}

// Smallest and largest offset of the canvas in the window, as the corners of a rectangle. For a
// picture 3000 x 2000 in a window 1600 x 900, x runs from 800 - 3000 = -2200 to 800 on a shared
// canvas, so either edge can reach the split in the middle. Side by side it ends at 0, so no gap
// opens at the left. y runs from -1100 to 0.
QRect CSuRe_Image::GetOffsetBounds() const
{
    const QSize picture = pictureSize();
    const bool sideBySide = m_pWindow->m_pTopControls->m_iDisplayMode >= 2;
    const int left = m_rectWindow.width() / 2 - picture.width();
    const int right = sideBySide ? 0 : m_rectWindow.width() / 2;
    const int top = m_rectWindow.height() - picture.height();
    return QRect(QPoint(std::min(left, right), std::min(top, 0)), QPoint(right, 0));
}

void CSuRe_Image::SetCentre(double cx, double cy)
{
    if (!m_rectCanvas.isValid() || !m_rectWindow.isValid())
        return;
    const bool sideBySide = m_pWindow->m_pTopControls->m_iDisplayMode >= 2;
    const int pw = sideBySide ? m_rectCanvas.width() / 2 : m_rectCanvas.width();
    const int ph = m_rectCanvas.height();
    // The window point that the centre is moved to: the middle on a shared canvas, the middle of
    // the left half side by side.
    const QPoint anchor(sideBySide ? m_rectWindow.width() / 4 : m_rectWindow.width() / 2, m_rectWindow.height() / 2);
    // With a width of 3000 and cx = 0.5 the target is 1500; a window 1600 wide has its anchor at
    // 800, so the offset becomes -700. Values of cx outside 0 to 1 end at the border pixels, on
    // which CentreOnRadar() relies.
    const QPoint target(std::clamp(Helper::Round(float(pw * cx)), 0, pw - 1),
                        std::clamp(Helper::Round(float(ph * cy)), 0, ph - 1));
    const QRect bounds = GetOffsetBounds();
    m_ptOffset = QPoint(std::clamp(anchor.x() - target.x(), bounds.left(), bounds.right()),
                        std::clamp(anchor.y() - target.y(), bounds.top(), bounds.bottom()));
    // The centre is stored as reached, not as asked for. Otherwise a drag beyond the edge would
    // pile up and have to be undone before the picture moves back.
    const QPoint reached = anchor - m_ptOffset;
    m_ptCentre = QPointF(double(std::clamp(reached.x(), 0, pw - 1)) / pw, double(std::clamp(reached.y(), 0, ph - 1)) / ph);
    m_rectPlacedCanvas = m_rectCanvas.translated(m_ptOffset);
    m_rectVisible = m_rectPlacedCanvas & m_rectWindow;
}

QPoint CSuRe_Image::GetCentringOffset() const
{
    // The window rectangle starts at 0, 0, while the inner area starts 6 pixels into the widget.
    // For an inner width of 1600 and a window of 800, the picture is moved by 400 + 6.
    return QPoint(std::max(0, (m_rectInner.width() - m_rectWindow.width()) / 2 + 6),
                  std::max(0, (m_rectInner.height() - m_rectWindow.height()) / 2 + 6));
}

// Gives the left and top edge and the width and height of the visible part as fractions of the
// placed canvas. Inclusive counts pixels, otherwise the steps between them: with 3000 columns, 700
// hidden on the left and 1600 visible, the width is 1600 / 3000 or 1599 / 2999. In the second form
// left plus width is 2299 / 2999, which names the last visible column.
void CSuRe_Image::GetVisibleFractions(const QRect &placed, bool inclusive, double out[4]) const
{
    const int less = inclusive ? 0 : 1;
    const QRect visible = placed & m_rectWindow;
    const double cw = std::max(1, placed.width() - less);
    const double ch = std::max(1, placed.height() - less);
    const int hiddenLeft = std::clamp(m_rectWindow.left() - placed.left(), 0, placed.width());
    const int hiddenTop = std::clamp(m_rectWindow.top() - placed.top(), 0, placed.height());
    out[0] = std::clamp(hiddenLeft / cw, 0.0, 1.0);
    out[1] = std::clamp(hiddenTop / ch, 0.0, 1.0);
    out[2] = std::clamp(std::max(0, visible.width() - less) / cw, 0.0, 1.0);
    out[3] = std::clamp(std::max(0, visible.height() - less) / ch, 0.0, 1.0);
}

bool CSuRe_Image::RenderView()
{
    if (!m_rectWindow.isValid() || !m_rectVisible.isValid() || !m_rectCanvas.isValid())
        return false;
    SSuReCompareParams &p = m_pWindow->m_sParams;
    const CSuRe_TopControls *bar = m_pWindow->m_pTopControls;
    // Two sets are needed: the pixel steps are for the engine, the pixel counts taken below are
    // for the radar marker.
    GetVisibleFractions(m_rectPlacedCanvas, false, m_dViewFractions);
    // A side-by-side canvas holds two pictures, so a fraction of it is doubled to give a fraction
    // of one: 700 of 6000 columns is 0.117 of the canvas but 0.233 of the picture.
    const int k = bar->m_iDisplayMode >= 2 ? 2 : 1;
    double f[4];
    GetVisibleFractions(m_rectPlacedCanvas, true, f);
    if (m_rectRadar.isValid()) {
        // The width is not multiplied by k. Side by side, 1600 of 6000 canvas columns are visible,
        // about 0.27, and each picture likewise shows 800 of its 3000. At least one pixel remains,
        // and the position is limited so that the marker stays on the radar.
        const int rw = std::clamp(Helper::Round(float(m_rectRadar.width() * f[2])), 1, m_rectRadar.width());
        const int rh = std::clamp(Helper::Round(float(m_rectRadar.height() * f[3])), 1, m_rectRadar.height());
        const int rx = std::clamp(Helper::Round(float(m_rectRadar.width() * f[0] * k)), 0, m_rectRadar.width() - rw);
        const int ry = std::clamp(Helper::Round(float(m_rectRadar.height() * f[1])), 0, m_rectRadar.height() - rh);
        m_rectRadarView = QRect(m_rectRadar.left() + rx, m_rectRadar.top() + ry, rw, rh);
    }
    unsigned int *out = grow(m_bufView, m_rectVisible.size());
    if (!out)
        return false;
    p.m_pTarget = out;
    p.m_iTargetWidth = m_rectVisible.width();
    p.m_iTargetHeight = m_rectVisible.height();
    // Column of the window's middle, counted from the left edge of the rendered part. It becomes 0
    // when the picture starts right of the middle.
    p.m_iSplitColumn = std::clamp((m_rectWindow.left() + m_rectWindow.right()) / 2 - m_rectVisible.left(), 0,
                                  m_rectCanvas.width() - 1);
    p.m_fTop = float(m_dViewFractions[1]);
    p.m_fLeft = float(k * m_dViewFractions[0]);
    p.m_fBottom = float(m_dViewFractions[1] + m_dViewFractions[3]);
    p.m_fRight = float(k * (m_dViewFractions[0] + m_dViewFractions[2]));
    p.m_iDisplayMode = bar->m_iDisplayMode;
    // Any value other than 0 or 1 falls back to 0.
    p.m_iInterpolation = (bar->m_iInterpolation == 0 || bar->m_iInterpolation == 1) ? bar->m_iInterpolation : 0;
    MP_SuReCompareParams r{p.m_pOriginal,    p.m_iOriginalWidth, p.m_iOriginalHeight, p.m_pProcessed,
                           p.m_iProcessedWidth, p.m_iProcessedHeight, p.m_pTarget, p.m_iTargetWidth,
                           p.m_iTargetHeight, p.m_iSplitColumn, p.m_fTop, p.m_fLeft, p.m_fBottom, p.m_fRight,
                           p.m_iDisplayMode, p.m_iInterpolation};
    // Zero means success here. On failure m_imgView is not replaced.
    if (MP_renderSuReCompareView(&r) != 0)
        return false;
    m_imgView = wrap(out, m_rectVisible.size());
    return true;
}

// Shows the processed picture in every mode, scaled as RGB48 first and then converted to ARGB for
// painting.
bool CSuRe_Image::RenderRadar()
{
    if (!m_rectRadar.isValid())
        return false;
    const SSuReCompareParams &p = m_pWindow->m_sParams;
    if (!p.m_pProcessed || p.m_iProcessedWidth <= 0 || p.m_iProcessedHeight <= 0)
        return false;
    const int rw = m_rectRadar.width();
    const int rh = m_rectRadar.height();
    // Three 16-bit channels take 6 bytes a pixel. The cast comes first so that the whole product
    // is computed in size_t.
    std::unique_ptr<unsigned short, FreeDeleter> scaled(
        static_cast<unsigned short *>(std::malloc(std::size_t(rw) * rh * 6)));
    unsigned int *out = grow(m_bufRadar, m_rectRadar.size());
    if (!scaled || !out)
        return false;
    MP_MT_ScaleRGB48(float(rw), float(rh), float(rw), float(p.m_iProcessedWidth), float(p.m_iProcessedHeight), 0.0f,
                     0.0f, float(p.m_iProcessedWidth), float(p.m_iProcessedHeight), p.m_pProcessed, scaled.get());
    MP_convertRGB48ToARGB32(rw, rh, scaled.get(), out);
    m_imgRadar = wrap(out, m_rectRadar.size());
    return true;
}

void CSuRe_Image::FillCheckerboard(Helper::CARGB32Buffer &buffer, QImage &image, const QRect &rect, int shade)
{
    if (!rect.isValid())
        return;
    unsigned int *out = grow(buffer, rect.size());
    if (!out)
        return;
    image = wrap(out, rect.size());
    // The whole image gets the darker or lighter ground 10 steps below shade, and the squares then
    // take shade itself: 50 and 60 for the view, 35 and 45 for the loupe. Only the size of rect
    // counts, not its position.
    image.fill(QColor::fromRgb(QRgb(MP_UI_GetBackgroundShade(shade - 10)) | 0xFF000000u));
    const QColor square = QColor::fromRgb(QRgb(MP_UI_GetBackgroundShade(shade)) | 0xFF000000u);
    QPainter painter(&image);
    // Even rows start at column 1 and odd rows at column 0, which makes the pattern alternate.
    // Squares reaching past the edge are cut by the painter.
    for (int r = 0; r * 10 < rect.height(); ++r)
        for (int c = (r % 2 == 0) ? 1 : 0; c * 10 < rect.width(); c += 2)
            painter.fillRect(c * 10, r * 10, 10, 10, square);
}

bool CSuRe_Image::IsOnImage(const QPoint &p) const
{
    // The visible rectangle is in window coordinates and the cursor in widget coordinates, hence
    // the shift by the centring offset.
    return m_rectVisible.isValid() && m_rectVisible.translated(GetCentringOffset()).contains(p);
}

// Chooses the picture region under the cursor, its place inside the loupe and the loupe's place in
// the widget. It returns true for a new loupe and also when an old one has only vanished, so that
// the caller goes on to the repaint that removes it.
bool CSuRe_Image::PlaceLoupe(const QPoint &cursor)
{
    bool changed = false;
    const int previousWidth = m_rectLoupeImage.width();
    if (m_bLoupeShown) {
        // HideLoupe() resets the side, so it is kept across the call; otherwise the loupe would
        // jump back to the right and below at every move.
        const QPoint side = m_ptLoupeSide;
        HideLoupe();
        m_ptLoupeSide = side;
        changed = true;
    }
    if (!m_rectWidget.isValid() || !m_rectLoupeSize.isValid() || !IsOnImage(cursor))
        return changed;
    // A visible radar lies above the picture, so there is no loupe while the cursor is on it.
    if (m_bRadarAvailable && m_pWindow->m_pTopControls->m_bRadar && m_rectRadar.contains(cursor))
        return changed;
    const QSize picture = pictureSize();
    const int W = picture.width();
    const int H = picture.height();
    const int cw = m_rectLoupeSize.width();
    const int ch = m_rectLoupeSize.height();
    // A third of the loupe's size in picture pixels, which gives a magnification of three: a loupe
    // 540 wide shows 180 columns.
    const int D = Helper::Round(float(cw) / 3.0f);
    const int E = Helper::Round(float(ch) / 3.0f);
    m_LoupeRegion = QSize(D, E);
    const QRect shown = m_rectVisible.translated(GetCentringOffset());
    // Canvas column and row under the cursor: the part hidden at the left or top plus the distance
    // from the visible edge.
    int c = (m_rectVisible.left() - m_rectPlacedCanvas.left()) + (cursor.x() - shown.left());
    const int r = (m_rectVisible.top() - m_rectPlacedCanvas.top()) + (cursor.y() - shown.top());
    const bool sideBySide = m_pWindow->m_pTopControls->m_iDisplayMode >= 2;

    // A region reaching above the picture is cut, and the image starts lower by the same amount.
    // With E = 90 and r = 20, y0 is -25, so 65 rows remain and start 75 pixels down. Row 20 then
    // lies at 75 + 60 = 135, still the middle of a loupe 270 high.
    int y0 = r - Helper::Round(float(E) / 2.0f);
    int rows = E;
    int cutTop = 0;
    if (y0 < 0) {
        cutTop = -y0;
        rows -= cutTop;
        y0 = 0;
    }
    // The lower end is cut without moving the start.
    rows = std::min(rows, H - y0);
    int x0 = 0;
    int columns = D;
    int cutLeft = 0;
    if (!sideBySide) {
        x0 = c - Helper::Round(float(D) / 2.0f);
        if (x0 < 0) {
            cutLeft = -x0;
            columns -= cutLeft;
            x0 = 0;
        }
        columns = std::min(columns, W - x0);
    } else {
        // Right of the middle the cursor is on the second picture, so the width of the first is
        // taken off to get a column within the picture.
        if (cursor.x() >= m_rectWidget.width() / 2)
            c = c - W;
        // For a full loupe the shift is a quarter of the region: 540 / 12 = 45 out of 180 columns.
        // It comes from the width of the previous loupe image and is 0 when there was none. Side
        // by side, the start column is limited and the number of columns stays whole.
        const int s = std::min(cw, previousWidth > 0 ? previousWidth : 0) / 12;
        x0 = std::clamp(c - Helper::Round(float(D) / 2.0f) + s, 0, std::max(0, W + 2 * s - D));
    }
    if (columns <= 0 || rows <= 0)
        return changed;
    const int imageWidth = 3 * columns;
    const int imageHeight = 3 * rows;
    int imageLeft = 3 * cutLeft;
    if (sideBySide && imageWidth < cw)
        imageLeft = (cw - imageWidth) / 2;
    m_rectLoupeImage = QRect(imageLeft, 3 * cutTop, imageWidth, imageHeight);
    // The split is a column of the loupe image, not of the loupe. On a shared canvas with a loupe
    // 540 wide and 25 columns cut at the left, it is 270 - 75 = 195; the image begins at 75, so
    // the line still falls on the loupe's middle.
    m_iLoupeSplit = sideBySide ? imageWidth / 2 : std::max(0, cw / 2 - 3 * cutLeft);
    // Start and extent as fractions of one picture. The extent counts the steps between pixels, so
    // start plus extent points at the last column or row.
    m_dLoupeFractions[0] = double(x0) / W;
    m_dLoupeFractions[1] = double(y0) / H;
    m_dLoupeFractions[2] = double(columns - 1) / W;
    m_dLoupeFractions[3] = double(rows - 1) / H;

    // The frame adds 6 pixels on each side.
    const int fw = cw + 12;
    const int fh = ch + 12;
    if (m_pWindow->m_pTopControls->m_iZoomMode == 0) {
        m_rectLoupe = QRect(cursor.x() - fw / 2, cursor.y() - fh / 2, fw, fh);
    } else {
        // The loupe changes sides when fewer than cw + 62 pixels are left on its present one. With
        // cw = 540 and a widget 1612 wide, it goes left beyond x = 1010 and returns right below
        // 602. In between it keeps its side, so it does not flicker at a single limit.
        if (m_ptLoupeSide.x() > 0 && m_rectWidget.width() - cursor.x() < cw + 62)
            m_ptLoupeSide.setX(-1);
        else if (m_ptLoupeSide.x() < 0 && cursor.x() < cw + 62)
            m_ptLoupeSide.setX(1);
        if (m_ptLoupeSide.y() > 0 && m_rectWidget.height() - cursor.y() < ch + 62)
            m_ptLoupeSide.setY(-1);
        else if (m_ptLoupeSide.y() < 0 && cursor.y() < ch + 62)
            m_ptLoupeSide.setY(1);
        const int left = m_ptLoupeSide.x() > 0 ? cursor.x() + 20 : cursor.x() - 20 - fw;
        const int top = m_ptLoupeSide.y() > 0 ? cursor.y() + 20 : cursor.y() - 20 - fh;
        m_rectLoupe = QRect(left, top, fw, fh);
    }
    m_bLoupeShown = true;
    return true;
}

bool CSuRe_Image::RenderLoupe()
{
    if (!m_rectLoupeSize.isValid() || !m_rectLoupeImage.isValid())
        return false;
    SSuReCompareParams &p = m_pWindow->m_sParams;
    const CSuRe_TopControls *bar = m_pWindow->m_pTopControls;
    unsigned int *out = grow(m_bufLoupe, m_rectLoupeImage.size());
    if (!out)
        return false;
    // A separate argument set is used, so the target fields that RenderView() stored in m_sParams
    // stay as they are. The engine takes top, left, bottom, right, while the fractions are stored
    // left first.
    MP_SuReCompareParams r{p.m_pOriginal,
                           p.m_iOriginalWidth,
                           p.m_iOriginalHeight,
                           p.m_pProcessed,
                           p.m_iProcessedWidth,
                           p.m_iProcessedHeight,
                           out,
                           m_rectLoupeImage.width(),
                           m_rectLoupeImage.height(),
                           m_iLoupeSplit,
                           float(m_dLoupeFractions[1]),
                           float(m_dLoupeFractions[0]),
                           float(m_dLoupeFractions[1] + m_dLoupeFractions[3]),
                           float(m_dLoupeFractions[0] + m_dLoupeFractions[2]),
                           bar->m_iDisplayMode,
                           (bar->m_iInterpolation == 0 || bar->m_iInterpolation == 1) ? bar->m_iInterpolation : 0};
    if (MP_renderSuReCompareView(&r) != 0)
        return false;
    m_imgLoupe = wrap(out, m_rectLoupeImage.size());
    return true;
}

// Only moves the canvas; the caller has to follow with Update(eUPDATE_VIEW). During a drag p may
// lie off the radar, and SetCentre() then limits the result.
void CSuRe_Image::CentreOnRadar(const QPoint &p)
{
    if (!m_rectRadar.isValid())
        return;
    SetCentre(double(p.x() - m_rectRadar.left()) / m_rectRadar.width(),
              double(p.y() - m_rectRadar.top()) / m_rectRadar.height());
}

// Draws from the cached images only, from back to front: checkerboard, view with split line,
// radar, loupe.
void CSuRe_Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), darkColour());
    if (!m_imgBackground.isNull())
        painter.drawImage(m_rectInner.topLeft(), m_imgBackground);
    const QColor grey(128, 128, 128);
    const QColor darkGrey(64, 64, 64);
    if (!m_imgView.isNull()) {
        const QRect shown = m_rectVisible.translated(GetCentringOffset());
        painter.drawImage(shown.topLeft(), m_imgView);
        drawSplitLine(painter, m_rectWidget);
        Helper::DrawShadowedRect(painter, m_rectWidget, grey, darkGrey);
    }
    const CSuRe_TopControls *bar = m_pWindow->m_pTopControls;
    if (!m_imgRadar.isNull() && m_bRadarAvailable && bar->m_bRadar) {
        painter.fillRect(m_rectRadarFrame, darkColour());
        painter.drawImage(m_rectRadar.topLeft(), m_imgRadar);
        painter.save();
        // Everything on the radar except the marked view is darkened: multiplying by grey 128
        // roughly halves a channel, 200 becoming about 100. The restore afterwards brings back the
        // full clip and the Source mode.
        QRegion outside(m_rectRadarFrame);
        outside -= QRegion(m_rectRadarView);
        painter.setClipRegion(outside);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(m_rectRadarFrame, grey);
        painter.restore();
        Helper::DrawRectOutline(painter, m_rectRadarView, Qt::white);
        Helper::DrawShadowedRect(painter, m_rectRadarFrame, grey, darkGrey);
    }
    // The loupe stays out of sight while a drag is under way.
    if (!m_imgLoupe.isNull() && m_bLoupeShown && bar->m_bZoom && m_iDragMode == 0) {
        painter.save();
        // Near the edge the loupe can reach beyond the inner area, and the clip keeps it off the
        // frame.
        painter.setClipRect(m_rectInner);
        painter.fillRect(m_rectLoupe, darkColour());
        if (!m_imgLoupeBackground.isNull())
            painter.drawImage(m_rectLoupe.topLeft() + QPoint(6, 6), m_imgLoupeBackground);
        // The image's own offset leaves the checkerboard visible where the region was cut at the
        // picture's edge.
        painter.drawImage(m_rectLoupe.topLeft() + m_rectLoupeImage.topLeft() + QPoint(6, 6), m_imgLoupe);
        drawSplitLine(painter, m_rectLoupe);
        Helper::DrawShadowedRect(painter, m_rectLoupe, grey, darkGrey);
        painter.restore();
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_ptCursor = p;
    if (m_rectInner.contains(p)) {
        const bool radarShown = m_bRadarAvailable && m_pWindow->m_pTopControls->m_bRadar;
        // The radar is tested before the picture below it. A press on its frame starts nothing, so
        // it does not drag the picture by accident.
        if (radarShown && m_rectRadarFrame.contains(p)) {
            if (m_rectRadar.contains(p)) {
                CentreOnRadar(p);
                Update(eUPDATE_VIEW);
                m_iDragMode = 2;
            }
        } else if (IsOnImage(p)) {
            m_iDragMode = 1;
            m_ptLastDrag = p;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_ptCursor = p;
    quint32 flags = 0;
    if (m_iDragMode == 1 && p != m_ptLastDrag && m_rectCanvas.isValid()) {
        const bool sideBySide = m_pWindow->m_pTopControls->m_iDisplayMode >= 2;
        const double pw = sideBySide ? m_rectCanvas.width() / 2 : m_rectCanvas.width();
        const double ph = m_rectCanvas.height();
        // Taken as last minus current, so the picture follows the hand: 30 pixels to the right
        // lower the centre by 30 / 3000 = 0.01. Side by side, the divisor is half the canvas,
        // because the centre refers to one picture.
        const QPoint d = m_ptLastDrag - p;
        SetCentre(m_ptCentre.x() + d.x() / pw, m_ptCentre.y() + d.y() / ph);
        m_ptLastDrag = p;
        flags |= eUPDATE_VIEW;
    } else if (m_iDragMode == 2) {
        CentreOnRadar(p);
        flags |= eUPDATE_VIEW;
    }
    if (m_pWindow->m_pTopControls->m_bZoom && m_iDragMode == 0)
        flags |= eUPDATE_LOUPE;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_ptCursor = event->position().toPoint();
    quint32 flags = 0;
    if (m_iDragMode != 0) {
        // Cleared before Update(), because paintEvent() hides the loupe as long as a drag mode is
        // set.
        m_iDragMode = 0;
        flags |= eUPDATE_VIEW;
    }
    if (m_pWindow->m_pTopControls->m_bZoom)
        flags |= eUPDATE_LOUPE;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_ptCursor = p;
    const bool onRadar = m_bRadarAvailable && m_pWindow->m_pTopControls->m_bRadar && m_rectRadarFrame.contains(p);
    // A double click centres the picture again, except on the radar, where clicks choose a
    // position.
    if (m_rectInner.contains(p) && !onRadar) {
        SetCentre(0.5, 0.5);
        Update(eUPDATE_VIEW);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent *event)
{
    std::printf("CSuRe_Image::leaveEvent()\n");
    // The shown flag avoids a repaint when there is no loupe to remove.
    if (m_pWindow->m_pTopControls->m_bZoom && m_bLoupeShown) {
        HideLoupe();
        Update(eUPDATE_REPAINT);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- window -------------------------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The engine's screen size is preferred, then the primary screen, then 1920 x 1080. The window
    // takes 85 percent, 1632 x 918 for the last of these.
    const QSize screenSize = MP_UI_GetScreenWidth() > 0
                                 ? QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())
                                 : (screen ? screen->geometry().size() : QSize(1920, 1080));
    m_sizeFixed = QSize(int(screenSize.width() * 0.85), int(screenSize.height() * 0.85));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_sizeFixed);

    auto *column = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoAera = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    column->addWidget(m_pTopControls);
    column->addWidget(m_pInfoAera);
    // The stretch factor gives the view all the height that the other rows do not need.
    column->addWidget(m_pImage, 1);
    column->addWidget(m_pPageControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
    // Null pointers and zero sizes make the layout and the rendering return early until parameters
    // are set.
    std::memset(&m_sParams, 0, sizeof(m_sParams));
}

CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::SetParams(const SSuReCompareParams *params)
{
    setWindowTitle(params && params->m_pTitle ? fromWide(params->m_pTitle) : tr("Compare view"));
    // The copy is shallow: pixels and texts still belong to the caller. A null params leaves
    // everything zero and gives the default title.
    std::memset(&m_sParams, 0, sizeof(m_sParams));
    if (params)
        m_sParams = *params;
}

int CSRCompareWindow::Show(const SSuReCompareParams *params)
{
    SetParams(params);
    m_pTopControls->ResetState();
    // Clears the geometry of an earlier show, so that showEvent() starts from the new parameters.
    m_pImage->Init();
    std::printf("CSRCompareWindow::Show()-> Original: %d / %d    Zoomed: %d / %d\n", m_sParams.m_iOriginalWidth,
                m_sParams.m_iOriginalHeight, m_sParams.m_iProcessedWidth, m_sParams.m_iProcessedHeight);
    const int result = GUI::CDialog::Show();
    // Done once the dialog has returned, so the pixel buffers are not kept between shows.
    m_pImage->ReleaseImages();
    return result;
}

void CSRCompareWindow::Show(const QString &title, const std::uint16_t *original, int originalWidth,
                            int originalHeight, const std::uint16_t *compared, int comparedWidth, int comparedHeight)
{
    // Kept in a member because m_sParams still holds the pointer to this text after the call ends.
    m_strTitle = title.toStdWString();
    SSuReCompareParams params;
    std::memset(&params, 0, sizeof(params));
    params.m_pTitle = m_strTitle.c_str();
    params.m_pOriginal = original;
    // A missing picture gets size 0, whatever size was passed with it.
    params.m_iOriginalWidth = original ? originalWidth : 0;
    params.m_iOriginalHeight = original ? originalHeight : 0;
    params.m_pProcessed = compared;
    params.m_iProcessedWidth = compared ? comparedWidth : 0;
    params.m_iProcessedHeight = compared ? comparedHeight : 0;
    params.m_fStartCentreX = 0.5f;
    params.m_fStartCentreY = 0.5f;
    Show(&params);
}

void CSRCompareWindow::SetupShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    // The group is set first, so that the bar's shortcut is created under it.
    registry->SetGroup(QStringLiteral("SRCompareWindow"));
    m_pTopControls->CreateShortcuts(registry);
}

void CSRCompareWindow::OnDiscard()
{
    std::printf("CSRCompareWindow::OnDiscard()\n");
    reject();
}

void CSRCompareWindow::OnAccept()
{
    std::printf("CSRCompareWindow::OnAccept()\n");
    accept();
}

void CSRCompareWindow::OnUpdate(quint32 flags)
{
    // The view comes first: UpdateButtons() enables the radar button from the availability that
    // Update() has just worked out.
    m_pImage->Update(flags);
    m_pTopControls->UpdateButtons();
}

void CSRCompareWindow::showEvent(QShowEvent *event)
{
    adjustSize();
    GUI::CDialog::showEvent(event);
    // The first rendering waits until here because the view's size comes from the layout of the
    // shown window. The base class handles the event before that.
    m_pImage->Update(eUPDATE_LAYOUT | eUPDATE_START_CENTRE | eUPDATE_BACKGROUND | eUPDATE_VIEW | eUPDATE_RADAR);
    m_pTopControls->UpdateButtons();
}
