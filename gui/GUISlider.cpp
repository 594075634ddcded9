/*
 * Provides a slider and spin boxes that report a changed value once through SigValueChanged, and
 * CSlider, which joins a COpacitySlider with labels and an optional spin box. Code sets a control
 * through SetValue() with Qt's signals blocked, while user input arrives through valueChanged;
 * both compare with m_iLastReported before they emit. CSlider takes a change from either child,
 * copies it silently to the other with applyValue(), then reports the value and, once no drag is
 * running, SigControlFinished. Reference marking works by rebuilding the style sheet, at the
 * latest when the control is shown.
 */
#include "gui/GUISlider.h"

#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

const char *const GUI::kSpinBoxArrowsHidden =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

QString GUI::SliderGrooveStyle(const QString &stops)
{
    return QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ")
           + stops + QStringLiteral("); }");
}

namespace {
const char *const kSliderHandleTag =
    "QSlider::handle:horizontal { background: COLOR_TAG0; }"
    "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
const char *const kSpinBoxTag = "QSpinBox { color: COLOR_TAG; }";

QString fontStyle(int pixels) { return QStringLiteral("font: %1px;").arg(pixels); }

void printLine(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

// --- COpacitySlider --------------------------------------------------------------------

GUI::COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget *parent)
    : COpacityBase<QSlider>(Qt::Horizontal, parent)
{
    // Integer division drops the half: a range of 0 to 255 starts at 127.
    const int middle = (minimum + maximum) / 2;
    setRange(minimum, maximum);
    setValue(middle);
    // The three marks are taken before the signals are connected, so a new slider has nothing to
    // report.
    m_iDefaultValue = value();
    m_iReferenceValue = value();
    m_iLastReported = value();
    setSingleStep(1);
    // With no page step a press on the groove moves nothing by itself; mouseReleaseEvent() makes
    // the jump to the clicked place.
    setPageStep(0);
    setAttribute(Qt::WA_Hover);

    m_pKeyTimer = new QTimer(this);
    m_pKeyTimer->setSingleShot(true);
    m_pKeyTimer->setInterval(100);

    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

GUI::COpacitySlider::~COpacitySlider() = default;

// Returns whether the value moved, also for a silent call. The request is clamped first, so 150 on
// a slider that stands at its maximum of 100 returns false and emits nothing.
bool GUI::COpacitySlider::SetValue(int newValue, bool silent)
{
    newValue = std::clamp(newValue, minimum(), maximum());
    if (newValue == value())
        return false;
    {
        // Keeps valueChanged from running ValueChanged(), which would report even a silent change.
        // The scope must end before the emit below, or that signal would be blocked too.
        const QSignalBlocker blocker(this);
        setValue(newValue);
    }
    if (newValue != m_iLastReported) {
        if (!silent)
            emit SigValueChanged();
        // Moved on for silent calls too, so that the next change by the user is measured against
        // the value now set.
        m_iLastReported = newValue;
    }
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

void GUI::COpacitySlider::SetDefaultValue(int v) { m_iDefaultValue = std::clamp(v, minimum(), maximum()); }

void GUI::COpacitySlider::SetReferenceValue(int v) { m_iReferenceValue = std::clamp(v, minimum(), maximum()); }

void GUI::COpacitySlider::SetGradient(const QString &stops)
{
    m_strBaseStyleSheet = stops.isEmpty() ? QString() : SliderGrooveStyle(stops);
    if (isVisible())
        UpdateStyleSheet();
}

void GUI::COpacitySlider::UpdateStyleSheet()
{
    // Starts from the base sheet, not from the current one, so marks do not pile up and vanish
    // once the value is back at the reference.
    QString sheet = m_strBaseStyleSheet;
    if (m_bReferenceMarking && value() != m_iReferenceValue) {
        sheet += QString::fromLatin1(kSliderHandleTag)
                     .replace(QLatin1String("COLOR_TAG0"), m_TagColor.name())
                     .replace(QLatin1String("COLOR_TAG1"), m_TagColor.lighter(130).name());
    }
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void GUI::COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    if (value() != m_iLastReported) {
        m_iLastReported = value();
        emit SigValueChanged();
    }
}

void GUI::COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    // Sent even when the release changed nothing: CSlider needs it to end a tracked drag whose
    // last value is already reported.
    emit SigSliderReleased();
}

void GUI::COpacitySlider::SingleStepMinus()
{
    if (isEnabled())
        SetValue(value() - singleStep(), false);
}

void GUI::COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    const int step = singleStep();
    int target = value() + step;
    // Brings a slider that starts off the step grid onto it: from a minimum of 1 with step 10 the
    // target 11 becomes 10, and the next steps give 20 and 30. Testing step first keeps the
    // remainder from dividing by zero.
    if (m_bQuantiseFirstStep && step != 0 && value() == minimum() && target % step != 0) {
        printLine("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
        target = step * (target / step);
    }
    SetValue(target, false);
}

QRect GUI::COpacitySlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect GUI::COpacitySlider::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void GUI::COpacitySlider::updateHoverPart(const QPoint &pos)
{
    const QStyle::SubControl part = handleRect().contains(pos) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    if (part != m_HoverPart) {
        m_HoverPart = part;
        update();
    }
}

bool GUI::COpacitySlider::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(e);
        // Handled here so that the arrow keys go through SingleStepMinus() and SingleStepPlus(),
        // the latter with its first step rounding; returning true ends the event before
        // keyPressEvent().
        if (key->key() == Qt::Key_Left) {
            SingleStepMinus();
            key->accept();
            return true;
        }
        if (key->key() == Qt::Key_Right) {
            SingleStepPlus();
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        updateHoverPart(static_cast<QHoverEvent *>(e)->position().toPoint());
        break;
    case QEvent::HoverLeave:
        if (m_HoverPart != QStyle::SC_None) {
            m_HoverPart = QStyle::SC_None;
            update();
        }
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void GUI::COpacitySlider::mousePressEvent(QMouseEvent *e)
{
    // Qt delivers the second press of a double click as a double click event, so the flag set by
    // the first release is still there when mouseDoubleClickEvent() tests it.
    m_bJumpDone = false;
    QSlider::mousePressEvent(e);
}

void GUI::COpacitySlider::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // A release on the handle ends a drag or a plain click and must not move it. After a double
    // click reset the handle may have left the cursor, so that release is skipped as well.
    if (!m_bDoubleClickResetDone && !handleRect().contains(pos)) {
        const QRect handle = handleRect();
        const QRect groove = grooveRect();
        const int lo = groove.left();
        // The last left edge the handle can take. A groove from 0 to 199 and a handle from 0 to 9
        // give 199 - 9 - 1 = 189.
        const int hi = std::max(lo, groove.right() - (handle.right() - handle.left()) - 1);
        // Without a free span for the handle the click position means nothing.
        if (hi > lo) {
            // Puts the middle of the handle under the cursor. With a span of 0 to 189 and that
            // handle, a click at 98 gives 98 - 4 = 94, and 94 / 189 of a range of 0 to 100 is
            // about 49.7 before rounding.
            const int position =
                std::clamp(pos.x() - ((handle.left() + handle.right()) / 2 - handle.left()), lo, hi);
            const int target = minimum() + Helper::Round(float(maximum() - minimum())
                                                         * (float(position - lo) / float(hi - lo)));
            SetValue(target, false);
            updateHoverPart(pos);
            m_bJumpDone = true;
        }
    }
    m_bDoubleClickResetDone = false;
    QSlider::mouseReleaseEvent(e);
}

// A double click that follows a jump (the handle has just moved under the
// cursor) is two clicks on the groove, not a reset.
void GUI::COpacitySlider::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (!m_bJumpDone && handleRect().contains(e->position().toPoint())) {
        setValue(m_iDefaultValue); // the normal path, so that the reset is reported
        updateHoverPart(e->position().toPoint());
        // Tells the release that ends this double click not to jump back to the cursor.
        m_bDoubleClickResetDone = true;
    }
    QSlider::mouseDoubleClickEvent(e);
}

void GUI::COpacitySlider::wheelEvent(QWheelEvent *e)
{
    // An ignored wheel event goes on to the parent, so a scrolling page moves past the slider
    // instead of changing it.
    if (hasFocus())
        WheelSingleSteps(this, e, &m_iWheelRest);
    else
        e->ignore();
}

// Turns wheel movement into single steps, 120 units being one notch in Qt. Smaller movements add
// up in the accumulator, which must outlive the call: three events of 50 make 150, which is one
// step and leaves 30. triggerAction() uses the normal valueChanged path, so the steps are reported
// like other input.
void GUI::WheelSingleSteps(QAbstractSlider *slider, QWheelEvent *event, int *accumulator)
{
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : angle.x();
    // Takes back the system's reversed scrolling, so that the physical direction of the wheel
    // decides.
    if (event->inverted())
        delta = -delta;
    *accumulator += delta;
    while (*accumulator >= 120) {
        *accumulator -= 120;
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    while (*accumulator <= -120) {
        *accumulator += 120;
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    event->accept();
}

void GUI::COpacitySlider::keyPressEvent(QKeyEvent *e)
{
    // Auto-repeat would move the slider faster than the owners can follow:
    // at most one key per 100 ms, the others are consumed.
    if (m_pKeyTimer->isActive())
        return;
    // Only a key that is let through starts the timer, so a held key that comes this way moves on
    // at intervals instead of being locked out.
    m_pKeyTimer->start();
    QSlider::keyPressEvent(e);
}

void GUI::COpacitySlider::focusInEvent(QFocusEvent *e)
{
    // Wheel focus holds only while the slider has the focus. focusOutEvent() goes back to
    // StrongFocus, under which a passing wheel turn cannot take the focus and start stepping.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(e);
}

void GUI::COpacitySlider::focusOutEvent(QFocusEvent *e)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(e);
}

void GUI::COpacitySlider::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Tick marks are left out. m_HoverPart stands in for QSlider's own hover state, which
    // subclasses cannot read.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = m_HoverPart;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void GUI::COpacitySlider::showEvent(QShowEvent *e)
{
    UpdateStyleSheet();
    QSlider::showEvent(e);
}

// --- CSlider -------------------------------------------------------------------------------

int GUI::SliderSingleStepForRange(int rangeWidth)
{
    int step = 1;
    // The first matching threshold wins, so the order must run downwards. For widths from 30 to
    // 15000 this gives between 12 and 30 steps across the range: 100 gets step 5, 255 gets 10.
    // Widths under 30, zero included, use 1.
    if (rangeWidth >= 15000)
        step = 1000;
    else if (rangeWidth >= 7500)
        step = 500;
    else if (rangeWidth >= 3000)
        step = 250;
    else if (rangeWidth >= 1500)
        step = 100;
    else if (rangeWidth >= 750)
        step = 50;
    else if (rangeWidth >= 300)
        step = 25;
    else if (rangeWidth >= 150)
        step = 10;
    else if (rangeWidth >= 60)
        step = 5;
    else if (rangeWidth >= 30)
        step = 2;
    return std::clamp(step, 1, 1000);
}

GUI::CSlider::CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100)
{
    build(title, minText, maxText, QString(), 0);
}

GUI::CSlider::CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                      const QString &unit, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent), m_iMinimum(minimum), m_iMaximum(std::max(minimum, maximum)), m_bHasSpinBox(true)
{
    build(title, minText, maxText, unit, spinBoxWidth);
}

void GUI::CSlider::build(const QString &title, const QString &minText, const QString &maxText,
                         const QString &unit, int spinBoxWidth)
{
    const int middle = (m_iMinimum + m_iMaximum) / 2;
    m_iValue = middle;
    m_iLastReported = middle;
    m_bTracking = false;
    m_bFinishPending = false;

    auto *mainLayout = new QVBoxLayout(this);
    auto *grid = new QGridLayout();
    auto *left = new QHBoxLayout();
    auto *middleCell = new QHBoxLayout();
    auto *right = new QHBoxLayout();
    auto *sliderRow = new QHBoxLayout();
    for (QLayout *layout : {static_cast<QLayout *>(mainLayout), static_cast<QLayout *>(grid),
                            static_cast<QLayout *>(left), static_cast<QLayout *>(middleCell),
                            static_cast<QLayout *>(right), static_cast<QLayout *>(sliderRow)}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    grid->addLayout(left, 0, 0);
    grid->addLayout(middleCell, 0, 1);
    grid->addLayout(right, 0, 2);
    mainLayout->addSpacing(4);
    mainLayout->addLayout(grid);
    mainLayout->addLayout(sliderRow);

    auto makeLabel = [this](const QString &text, int pixels) {
        auto *label = new COpacityLabel(text, this);
        label->setStyleSheet(fontStyle(pixels));
        return label;
    };
    const int endFont = ByScreenWidth(9, 11, 13);
    m_pMinLabel = makeLabel(minText.isEmpty() ? QString::number(m_iMinimum) : minText, endFont);
    m_pMaxLabel = makeLabel(maxText.isEmpty() ? QString::number(m_iMaximum) : maxText, endFont);
    m_pTitleLabel = makeLabel(title, ByScreenWidth(12, 14, 16));

    left->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    left->addStretch();
    // A spin box takes the right cell, and the title moves to the left cell beside the minimum;
    // otherwise the title is centred in the middle cell and no unit label is made.
    if (m_bHasSpinBox) {
        m_pUnitLabel = makeLabel(unit, ByScreenWidth(10, 12, 14));
        middleCell->addSpacing(2);
        left->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(ScaleForScreen(spinBoxWidth, 1.5f));
        m_pSpinBox->SetValue(middle, true);
        // Connected after the value is set, because SpinBoxUpdated() works on m_pSlider, which is
        // created further down.
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        right->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        right->addSpacing(2);
        right->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        middleCell->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    right->addStretch();
    right->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    sliderRow->addWidget(m_pSlider);
    m_pSlider->SetValue(middle, true);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // The release comes as a further call of SliderUpdated(); with tracking off it is the one that
    // reports a drag.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    m_pSlider->setSingleStep(SliderSingleStepForRange(m_iMaximum - m_iMinimum));
    SetOpacity(1.0f);
}

// Brings both children and m_iValue to one value. The children are set silently, otherwise each
// would answer the other's change.
bool GUI::CSlider::applyValue(int value)
{
    value = std::clamp(value, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(value, true);
    // SetValue() stands left of the || so that it runs even when the slider has changed already.
    if (m_pSpinBox)
        changed = m_pSpinBox->SetValue(value, true) || changed;
    // A child that caused the change already holds the value; without a second child m_iValue
    // alone shows that something moved.
    changed = changed || m_iValue != value;
    m_iValue = value;
    return changed;
}

// Reports a value that is no longer being dragged: the change (when there is
// one), then the end of the interaction.
void GUI::CSlider::reportSettled()
{
    if (m_iValue != m_iLastReported) {
        emit SigValueChanged();
        m_bFinishPending = true;
        m_iLastReported = m_iValue;
    }
    // A tracked drag may have reported its last value already; then only the finish is left. An
    // interaction that changed nothing sends neither signal.
    if (m_bFinishPending) {
        // Cleared before the emit so that a handler calling back does not finish twice.
        m_bFinishPending = false;
        emit SigControlFinished();
    }
}

// A change by code counts as a complete interaction: SigValueChanged, then SigControlFinished. A
// silent call sends neither but still updates the bookkeeping, so nothing is reported late.
void GUI::CSlider::SetValue(int value, bool silent)
{
    if (!applyValue(value))
        return;
    if (m_iValue != m_iLastReported) {
        if (!silent)
            emit SigValueChanged();
        m_bFinishPending = true;
        m_iLastReported = m_iValue;
    }
    if (m_bFinishPending) {
        m_bFinishPending = false;
        if (!silent)
            emit SigControlFinished();
    }
}

void GUI::CSlider::SetValueRel(float fraction, bool silent)
{
    SetValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, fraction), silent);
}

float GUI::CSlider::GetValueRel() const
{
    // A range of one value has no width to divide by. For -50 to 150 the value 0 gives 50 / 200 =
    // 0.25.
    if (m_iMaximum - m_iMinimum <= 0)
        return 0.0f;
    return std::clamp(float(m_iValue - m_iMinimum) / float(m_iMaximum - m_iMinimum), 0.0f, 1.0f);
}

void GUI::CSlider::SetDefaultValue(int value) { m_pSlider->SetDefaultValue(value); }

void GUI::CSlider::SetDefaultValueRel(float fraction)
{
    m_pSlider->SetDefaultValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, fraction));
}

void GUI::CSlider::SetReferenceValueRel(float fraction)
{
    m_pSlider->SetReferenceValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, fraction));
}

void GUI::CSlider::SetGradient(const QString &stops) { m_pSlider->SetGradient(stops); }

void GUI::CSlider::SetQuantiseFirstStep(bool on) { m_pSlider->SetQuantiseFirstStep(on); }

void GUI::CSlider::SetReferenceMarking(bool on) { m_pSlider->SetReferenceMarking(on); }

void GUI::CSlider::SetTagColor(const QColor &color) { m_pSlider->SetTagColor(color); }

bool GUI::CSlider::IsAtReferenceValue() const
{
    return m_pSlider->GetReferenceMarking() && m_pSlider->value() == m_pSlider->GetReferenceValue();
}

void GUI::CSlider::SetControlsEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool GUI::CSlider::IsControlsEnabled() const
{
    return m_pSlider->isEnabled() || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void GUI::CSlider::TriggerAction(QAbstractSlider::SliderAction action) { m_pSlider->triggerAction(action); }

void GUI::CSlider::SetOpacity(float opacity)
{
    // Beside a spin box, which cannot fade, a faded slider would look broken.
    const float o = m_bHasSpinBox ? 1.0f : opacity;
    for (COpacityLabel *label : {m_pMinLabel, m_pTitleLabel, m_pMaxLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(o);
    m_pSlider->SetOpacity(o);
}

void GUI::CSlider::SliderUpdated()
{
    applyValue(m_pSlider->value());
    // Dragging from 50 over 60 to 70 gives SigValueChanged at 60 and 70 with tracking on, and once
    // on release with it off; SigControlFinished comes on release in both cases.
    if (!m_pSlider->isSliderDown()) {
        reportSettled();
    } else if (m_bTracking && m_iValue != m_iLastReported) {
        emit SigValueChanged();
        m_bFinishPending = true;
        m_iLastReported = m_iValue;
    }
}

void GUI::CSlider::SpinBoxUpdated()
{
    if (!m_pSpinBox)
        return;
    applyValue(m_pSpinBox->value());
    // A spin box has no drag, so its change is settled at once.
    reportSettled();
}

void GUI::CSlider::SingleStepMinus()
{
    if (m_pSlider->isEnabled())
        m_pSlider->SetValue(m_pSlider->value() - m_pSlider->singleStep(), false);
}

void GUI::CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

bool GUI::CSlider::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Return and Enter stop here, or they could press the default button of a surrounding
        // dialog. Moving the focus to the slider ends the editing.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_pSpinBox && m_pSpinBox->hasFocus()) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                printLine("GUI::CSlider::event() -> Focus of spinbox removed.");
            }
            key->accept();
            return true;
        }
        return false;
    }
    return QWidget::event(e);
}

// --- spin boxes -------------------------------------------------------------------------------

void GUI::ApplySpinBoxBaseSettings(QAbstractSpinBox *spinBox)
{
    spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    spinBox->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Typing 125 reports once, when the entry is finished, instead of at 1, 12 and 125.
    spinBox->setKeyboardTracking(false);
    spinBox->setFocusPolicy(Qt::StrongFocus);
    spinBox->setAlignment(Qt::AlignRight);
    spinBox->setFixedWidth(ScaleForScreen(40, 1.0f));
    spinBox->setFixedHeight(ScaleForScreen(22, 1.0f));
}

GUI::CSpinBox::CSpinBox(QWidget *parent) : CSpinBoxBase<QSpinBox>(parent) {}

GUI::CSpinBox::CSpinBox(QWidget *parent, int minimum, int maximum) : CSpinBoxBase<QSpinBox>(parent)
{
    setStyleSheet(QString::fromLatin1(kSpinBoxArrowsHidden));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
}

GUI::CDoubleSpinBox::CDoubleSpinBox(QWidget *parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

// The signal is connected last, so the setup is not reported. The base sheet is only stored here;
// UpdateStyleSheet() applies it when the box is shown.
GUI::CSpinBoxExt::CSpinBoxExt(QWidget *parent, int minimum, int maximum) : CSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue((minimum + maximum) / 2);
    m_iDefaultValue = value();
    m_iReferenceValue = value();
    m_iLastReported = value();
    m_strBaseStyleSheet = QString::fromLatin1(kSpinBoxArrowsHidden);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

// Same contract as COpacitySlider::SetValue(): clamped, reported at most once, true when the value
// moved.
bool GUI::CSpinBoxExt::SetValue(int newValue, bool silent)
{
    newValue = std::clamp(newValue, minimum(), maximum());
    if (newValue == value())
        return false;
    {
        const QSignalBlocker blocker(this);
        setValue(newValue);
    }
    if (newValue != m_iLastReported) {
        if (!silent)
            emit SigValueChanged();
        m_iLastReported = newValue;
    }
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

void GUI::CSpinBoxExt::ResetToDefault(bool silent)
{
    if (value() != m_iDefaultValue)
        SetValue(m_iDefaultValue, silent);
}

void GUI::CSpinBoxExt::SetDefaultValue(int v) { m_iDefaultValue = std::clamp(v, minimum(), maximum()); }

void GUI::CSpinBoxExt::SetReferenceValue(int v) { m_iReferenceValue = std::clamp(v, minimum(), maximum()); }

bool GUI::CSpinBoxExt::IsAtDefaultValue() const { return value() == m_iDefaultValue; }

bool GUI::CSpinBoxExt::IsAtReferenceValue() const { return m_bReferenceMarking && value() == m_iReferenceValue; }

void GUI::CSpinBoxExt::UpdateStyleSheet()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bReferenceMarking && value() != m_iReferenceValue)
        sheet += QString::fromLatin1(kSpinBoxTag).replace(QLatin1String("COLOR_TAG"), m_TagColor.name());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void GUI::CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    if (value() != m_iLastReported) {
        m_iLastReported = value();
        emit SigValueChanged();
    }
}

void GUI::CSpinBoxExt::showEvent(QShowEvent *e)
{
    UpdateStyleSheet();
    CSpinBox::showEvent(e);
}

// True says only that there was a box, not that the value changed; QSpinBox itself clamps the
// value to its range.
bool GUI::SetSpinBoxValue(QSpinBox *spinBox, int value, bool silent)
{
    if (!spinBox)
        return false;
    if (silent)
        spinBox->blockSignals(true);
    spinBox->setValue(value);
    if (spinBox->signalsBlocked())
        spinBox->blockSignals(false);
    return true;
}
