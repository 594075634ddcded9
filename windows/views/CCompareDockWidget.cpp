/*
 * Lets the user compare two sides of a view along a split line, with an optional luminance
 * display. The controls change a few state members, or the split that the compare label owns, and
 * then call UpdateView, which does the rendering and brings the enabled states up to date. Changes
 * made inside either label arrive through SigUpdate and take the same path. SetUpdateLocked holds
 * rendering back, and showing the dock catches up on what was skipped while it was hidden.
 */
#include "windows/views/CCompareDockWidget.h"

#include "windows/views/CCompareViews.h"
#include "gui/GUIStyle.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

#include <cstdio>

namespace {
namespace compare_dock {

// The index is the button's id in the group; the split stores it plus one. UpdateOrientationIcons
// appends "Flipped" to these names when the sides are swapped.
const char *const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
const char *const kModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2", "CompareLuminanceSelect3"};

// The layout it is added to takes ownership. One at either end of a row keeps the controls between
// them centred.
QSpacerItem *spacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

} // namespace compare_dock
} // namespace

using namespace compare_dock;

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_strTitle = tr("Compare Window");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(sideLength(), sideLength());

    auto *content = new QWidget(this);
    setWidget(content);
    content->adjustSize();
    auto *column = new QVBoxLayout(content);

    const int s = GUI::ScaleForScreen(26, 1.0f);
    const auto button = [&](const char *icon, const char *tipKey, bool checkable) {
        auto *b = new QPushButton(content);
        b->setFixedSize(s, s);
        // Buttons whose icon depends on state pass null here and get it from Reset at the end of
        // the constructor.
        if (icon)
            b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setCheckable(checkable);
        b->setChecked(false);
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        return b;
    };

    auto *top = new QHBoxLayout;
    column->addLayout(top);
    top->addItem(spacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // idPressed answers to the user alone, so setChecked in Reset does not run the slot. It also
    // comes when the button already checked is pressed again, which moves the split back to the
    // middle.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    const char *const tips[4] = {QT_TR_NOOP("tooltip Compare Window Vertikal"),
                                 QT_TR_NOOP("tooltip Compare Window Horizontal"),
                                 QT_TR_NOOP("tooltip Compare Window Diagonal1"),
                                 QT_TR_NOOP("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButton[i] = button(nullptr, tips[i], true);
        m_pOrientationGroup->addButton(m_pOrientationButton[i], i);
        top->addWidget(m_pOrientationButton[i], 0, Qt::AlignHCenter);
    }
    top->addSpacing(10);
    m_pFlipButton = button("CompareBufferFlip", QT_TR_NOOP("tooltip Compare Window Buffer Flip"), true);
    top->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    // toggled, unlike idPressed above, also fires when code changes the button, as Reset may do.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    top->addItem(spacer());

    m_pCompareView = new CCompareLabel(this);
    column->addWidget(m_pCompareView, 0);
    connect(m_pCompareView, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    auto *bottom = new QHBoxLayout;
    column->addLayout(bottom);
    bottom->addItem(spacer());
    m_pLuminanceToggle =
        button("CompareLuminanceSelectOnOff", QT_TR_NOOP("tooltip Compare Window Luminance Toggle"), true);
    bottom->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = button(nullptr, QT_TR_NOOP("tooltip Compare Window Luminance Mode"), false);
    bottom->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceBar = new CLuminanceLabel(content);
    m_pLuminanceBar->setFixedHeight(s - 1);
    m_pLuminanceBar->setMinimumWidth(s);
    m_pLuminanceBar->setMaximumWidth(20 * s);
    m_pLuminanceBar->setToolTip(GUI::ToolTipHtml(tr("tooltip Compare Window Luminance Thresholds")));
    bottom->addWidget(m_pLuminanceBar, 1, Qt::AlignBottom);
    connect(m_pLuminanceBar, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    bottom->addItem(spacer());

    // Has to come last: it uses the split, the luminance bar and all the buttons, and sets the
    // icons left out above.
    Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

int CCompareDockWidget::sideLength() const { return 282 + GUI::ByScreenWidth(50, 100, 150); }

// Puts the state back to its start values without asking for a render itself; Refresh or the next
// show draws the result.
void CCompareDockWidget::Reset()
{
    SCompareSplit &split = m_pCompareView->split();
    split.m_bHovered = false;
    split.m_bDragging = false;
    split.m_iOrientation = 0;
    split.m_GrabOffset = QPoint();
    split.m_Position.Set(0.0f);
    split.m_ImageRect.Set(0, 0, 0, 0);
    m_pLuminanceBar->ResetThresholds();
    m_pOrientationButton[0]->setChecked(true);
    // Orientation 1 belongs to button id 0, checked just above. It is set by hand because checking
    // a button from code does not reach OnOrientationChanged.
    split.m_iOrientation = 1;
    split.m_Position.Set(0.5f);
    // If this button or the next was on, its slot runs at once and renders, so the split already
    // has its start values by now. The assignments below hold whether or not a signal fired.
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    m_bFlipped = false;
    m_bLuminanceDisplay = false;
    m_bGreyDisplay = false;
    m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateLuminanceModeIcon();
}

bool CCompareDockWidget::Refresh()
{
    // The result tells whether the dock is visible, not whether anything was drawn: while updates
    // are locked it is true and UpdateView still returns early.
    if (!isVisible())
        return false;
    UpdateView();
    return true;
}

void CCompareDockWidget::SetUpdateLocked(bool locked, bool refresh)
{
    // Locks do not nest: a second lock changes nothing, and a single unlock releases it.
    if (locked == m_bUpdateLocked)
        return;
    m_bUpdateLocked = locked;
    if (!locked && refresh && isVisible())
        UpdateView();
    std::printf("CCompareDockWidget::SetUpdateLocked(): %d\n", locked ? 1 : 0);
}

void CCompareDockWidget::ApplySizeConstraints(bool adjust)
{
    const int side = sideLength();
    if (isFloating()) {
        setMinimumSize(side, side);
        // Lifts the maximum that setFixedSize leaves behind when the dock was docked before;
        // without it the floating window could not be enlarged.
        setMaximumSize(16777215, 16777215);
        if (adjust)
            adjustSize();
    } else {
        setFixedSize(side, side);
    }
}

void CCompareDockWidget::UpdateView()
{
    // While locked, the title, the control states and the render count stay as they are too.
    if (m_bUpdateLocked)
        return;
    // 0 means no luminance display, 1 to 3 the three modes: m_iLuminanceMode 2 gives 3 when the
    // display is on and 0 when it is off.
    const int mode = m_bLuminanceDisplay ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    // The bar is brought to the new mode first, because the compare view is handed the bar for its
    // own update.
    m_pLuminanceBar->UpdateImage(mode);
    m_pCompareView->UpdateImage(mode, m_bFlipped, m_bGreyDisplay, m_pLuminanceBar);
    UpdateControlStates();
    ++m_iRenderCount;
    repaint();
}

void CCompareDockWidget::UpdateControlStates()
{
    // Read after the compare view's update, so the buttons follow the image rectangle as that
    // render left it. Without a valid one there is nothing to split or flip.
    const bool valid = m_pCompareView->split().IsRectValid();
    for (QPushButton *b : m_pOrientationButton)
        b->setEnabled(valid);
    m_pFlipButton->setEnabled(valid);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceDisplay);
    m_pLuminanceBar->setEnabled(m_bLuminanceDisplay);
}

void CCompareDockWidget::UpdateOrientationIcons()
{
    for (int i = 0; i < 4; ++i) {
        QString name = QLatin1String(kOrientationIcons[i]);
        if (m_bFlipped)
            name += QStringLiteral("Flipped");
        m_pOrientationButton[i]->setIcon(QIcon::fromTheme(name));
    }
}

void CCompareDockWidget::UpdateLuminanceModeIcon()
{
    // Guards the lookup in the table of three icon names.
    if (m_iLuminanceMode < 0 || m_iLuminanceMode >= 3)
        return;
    m_strModeIcon = QLatin1String(kModeIcons[m_iLuminanceMode]);
    m_pLuminanceModeButton->setIcon(QIcon::fromTheme(m_strModeIcon));
}

void CCompareDockWidget::OnUpdate() { UpdateView(); }

void CCompareDockWidget::OnOrientationChanged(int id)
{
    if (id >= 0 && id <= 3) {
        m_pCompareView->split().m_iOrientation = id + 1;
        // A new orientation starts with the split in the middle. An id outside 0..3 leaves the
        // split alone and merely draws again.
        m_pCompareView->split().m_Position.Set(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool flipped)
{
    m_bFlipped = flipped;
    // Needs m_bFlipped already set, since the icon names are derived from it.
    UpdateOrientationIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool grey)
{
    m_bGreyDisplay = grey;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool enable)
{
    m_bLuminanceDisplay = enable;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps 0, 1, 2 and back to 0, so the value stays a valid index into the icon names.
    m_iLuminanceMode = m_iLuminanceMode + 1 >= 3 ? 0 : m_iLuminanceMode + 1;
    UpdateLuminanceModeIcon();
    UpdateView();
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event)
{
    UpdateView();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent *event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event)
{
    // The dock may have been docked or floated since the constructor fixed its size, so the limits
    // are set before rendering.
    ApplySizeConstraints(false);
    UpdateView();
    QDockWidget::showEvent(event);
}
