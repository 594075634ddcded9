/*
 * Combines a groove slider, a number box and captions into one control that keeps an integer value
 * and also offers it as a fraction of its range. Values set by code go through setValueSilently(),
 * which quantises them and writes the composite, the box and the slider with signals blocked. User
 * input arrives in sliderUpdated() or spinboxUpdated(), which use the same path and then report:
 * valueUpdated() when the value differs from the last reported one, controlUpdated() during a
 * tracked drag, controlFinished() at the end of an action. In radius mode, painting also refreshes
 * the range.
 */
#include "gui/HDRSlider.h"

#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "helper/HelperFunctions.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// One handler shared by all sliders; null until set, so paintEvent() tests it.
GUI::RadiusSliderHandler g_radiusHandler = nullptr;

const double kDoubleClickMs = 200.0;

// Fractions come from stored parameters; a NaN must not reach an int cast.
float clampFraction(float f)
{
    // The negated test also catches NaN, for which every comparison is false; f <= 0 would let it
    // through.
    if (!(f > 0.0f))
        return 0.0f;
    return f > 1.0f ? 1.0f : f;
}
} // namespace

void GUI::SetRadiusSliderHandler(RadiusSliderHandler handler) { g_radiusHandler = handler; }

// --- _QSlider ------------------------------------------------------------------------

_QSlider::_QSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

_QSlider::~_QSlider() = default;

void _QSlider::mousePressEvent(QMouseEvent *event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // The slider counts as down only while its handle is held, so this branch is for releases
    // elsewhere on the widget.
    if (!isSliderDown() && width() > 0) {
        // A click on the groove: jump there.
        const float x = float(event->position().x());
        // The range is stretched by one step at both ends so that the extremes are easy to hit;
        // setValue() clamps the overshoot. For 0 to 100 on 200 pixels, x = 100 gives 0.5 * 102 - 1
        // = 50, x = 0 gives -1 and becomes 0, x = 200 gives 101 and becomes 100.
        const float v = x / float(width()) * float(maximum() - minimum() + 2) + float(minimum() - 1);
        setValue(int(v));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent *event)
{
    // Without focus the event is passed on to the parents, so scrolling a panel does not change
    // the sliders under the pointer.
    if (hasFocus())
        GUI::WheelSingleSteps(this, event, &m_iWheelRest);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat would outrun the recomputation: keys coming faster than the
    // minimum interval are consumed without effect.
    if (MP_getElapsedMs(m_dLastKeyTime) < m_dMinimumKeyInterval)
        return;
    // Stamped only for keys that get through; stamping the dropped ones too would keep a held key
    // from ever stepping again.
    m_dLastKeyTime = MP_getTimeStamp();
    QSlider::keyPressEvent(event);
}

// --- HDRSlider --------------------------------------------------------------------------

HDRSlider::HDRSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                     const QString &unit, int minimum, int maximum, int singleStep, unsigned int quantisationStep,
                     bool tracking, const QString &gradientStops, bool centredLayout, int scaleFactor)
    : QAbstractSlider(parent)
{
    build(title, minText, maxText, unit, minimum, maximum, singleStep, quantisationStep, tracking, gradientStops,
          centredLayout, scaleFactor, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                     bool centredLayout)
    : QAbstractSlider(parent)
{
    build(title, minText, maxText, QCoreApplication::translate("HDRSlider", "%"), 0, 100, 5, 1, false,
          QString(), centredLayout, 1, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &minText, const QString &maxText) : QAbstractSlider(parent)
{
    // The placeholder texts stay unseen, because the last argument makes build() hide the title,
    // the number box and the unit.
    build(QStringLiteral("UNDEFINED"), minText, maxText, QStringLiteral("UNDEFINED"), 0, 100, 5, 1, false,
          QString(), false, 1, false);
}

HDRSlider::~HDRSlider() = default;

// Picks a round step near a twentieth of the span. A span of 1000 gives n = 50 and the step 50; a
// span of 100 gives n = 5 and the step 5. The added 0.1 lifts values just below a whole number: a
// span of 39 gives 2.05 and so 2 instead of 1.
int HDRSlider::automaticSingleStep(int minimum, int maximum)
{
    const int n = int(double(maximum - minimum) / 20.0 + 0.1);
    if (n <= 1)
        return 1;
    if (n == 2)
        return 2;
    if (n <= 7)
        return 5;
    if (n <= 15)
        return 10;
    if (n <= 36)
        return 25;
    if (n <= 74)
        return 50;
    if (n <= 174)
        return 100;
    if (n <= 374)
        return 250;
    if (n <= 749)
        return 500;
    if (n <= 1499)
        return 1000;
    if (n <= 2999)
        return 2000;
    if (n <= 5999)
        return 4000;
    return 8000;
}

void HDRSlider::build(const QString &title, const QString &minText, const QString &maxText, const QString &unit,
                      int minimum, int maximum, int singleStep, unsigned int quantisationStep, bool tracking,
                      const QString &gradientStops, bool centredLayout, int scaleFactor, bool spinBoxShown)
{
    // A scale below 1 would divide by zero in every spin-box conversion.
    m_iScaleFactor = std::max(1, scaleFactor);
    const int scale = m_iScaleFactor;
    m_strTitle = title;
    m_strUnit = unit;

    // The composite and the slider count in scaled units, the number box in plain ones: 0 to 10
    // with a scale of 100 is stored as 0 to 1000.
    setRange(minimum * scale, maximum * scale);
    m_iBaseMinimum = this->minimum();
    m_iBaseMaximum = this->maximum();
    // INT_MAX stands for "nothing reported yet", so the next slider or box event emits
    // valueUpdated() even if the value is unchanged.
    m_iLastReported = INT_MAX;
    m_bFontsApplied = false;
    m_bRadiusMode = false;
    m_dLastPressTime = 0.0;
    setTracking(tracking);

    m_iTitleFont = GUI::ByScreenWidth(12, 14, 16);
    m_iUnitFont = GUI::ByScreenWidth(10, 12, 14);
    m_iMinFont = GUI::ByScreenWidth(9, 11, 13);
    m_iMaxFont = m_iMinFont;

    const int spinMin = this->minimum() / scale;
    const int spinMax = this->maximum() / scale;
    // A single step of exactly 5 asks for the automatic step; other values are taken as given.
    // Both are multiplied by the scale to match the stored range.
    const int step = singleStep == 5 ? automaticSingleStep(spinMin, spinMax) * scale : singleStep * scale;
    setSingleStep(step);
    // With a page step of 0, page actions move nothing, which leaves a groove click to the jump in
    // _QSlider::mouseReleaseEvent().
    setPageStep(0);

    // Needs the final range, since the default is computed from it: 0 to 100 gives 50.
    setDefaultValueRel(0.5f);
    m_uQuantisationStep = quantisationStep == 0 ? 1 : quantisationStep;

    const int w = GUI::ByScreenWidth(50, 100, 150);
    const bool large = GUI::ScreenStep() == 2;

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignTop);
    auto *row1 = new QHBoxLayout();
    auto *row2 = new QHBoxLayout();
    for (QBoxLayout *layout : {static_cast<QBoxLayout *>(mainLayout), static_cast<QBoxLayout *>(row1), static_cast<QBoxLayout *>(row2)}) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    mainLayout->addLayout(row1);
    mainLayout->addLayout(row2);

    m_pMinLabel = new QLabel(minText, this);
    m_pMaxLabel = new QLabel(maxText, this);
    m_pTitleLabel = new QLabel(title, this);
    m_pUnitLabel = new QLabel(unit, this);
    m_pSpinBox = new GUI::CSpinBox(this);

    row1->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centredLayout) {
        auto *group = new QHBoxLayout();
        group->setSpacing(0);
        group->setContentsMargins(0, 0, 0, 0);
        // Kept as members so that setSpinBoxVisible() can collapse the gaps; they stay null in the
        // other layout.
        m_pSpacer1 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pSpacer2 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        group->addStretch(8);
        group->addWidget(m_pTitleLabel, 0, Qt::AlignVCenter);
        group->addItem(m_pSpacer1);
        group->addWidget(m_pSpinBox);
        group->addItem(m_pSpacer2);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        // Integer division: w of 50, 100 or 150 gives 48, 56 or 65 pixels.
        m_pSpinBox->setFixedWidth(w / 6 + 40);
        m_pSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row1->addLayout(group);
    } else {
        // The title stands at the value box; its label is wider than most
        // titles, and a title drawn from the label's left edge would run
        // into the low end's caption.
        m_pTitleLabel->setMinimumWidth(w / 6 + 90);
        m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row1->addSpacing(4);
        row1->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        row1->addSpacing(2);
        row1->addWidget(m_pSpinBox);
        row1->addSpacing(2);
        row1->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        m_pSpinBox->setFixedWidth(GUI::ScaleForScreen(40, 1.5f));
    }
    row1->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    if (large)
        m_pSpinBox->setFixedHeight(26);

    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // The box reports a typed number only when the entry is finished, so typing 50 does not first
    // apply 5.
    m_pSpinBox->setKeyboardTracking(false);
    // Set before the connection below: a range that excludes the box's current value changes it,
    // and spinboxUpdated() would then use m_pSlider, which does not exist yet.
    m_pSpinBox->setRange(spinMin, spinMax);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    if (!spinBoxShown) {
        m_pTitleLabel->hide();
        setSpinBoxVisible(false);
    }

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(pageStep());
    // The inner slider tracks in any case so that the number follows a drag; whether the
    // composite's value follows too is decided by hasTracking() in sliderUpdated().
    m_pSlider->setTracking(true);
    if (gradientStops.length() > 1)
        m_pSlider->setStyleSheet(GUI::SliderGrooveStyle(gradientStops));
    row2->addWidget(m_pSlider);

    // The composite shows no focus of its own; keys and focus go to the slider.
    setFocusProxy(m_pSlider);

    // Brings all three controls to the same quantised start value before the slider's signals are
    // connected.
    setValueSilently(value());

    // Slots run in the order of connection, so the number box is already up to date when
    // sliderUpdated() notifies listeners.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

// With a step of 5, 7 becomes 5 and 8 becomes 10; -7 becomes -5 and -8 becomes -10. The sum is
// formed in 64 bits so that values near the int limits do not overflow.
int HDRSlider::quantise(int v) const
{
    const long long q = m_uQuantisationStep;
    if (q <= 1)
        return v;
    // Nearest multiple of q, halves up; floor arithmetic keeps negative values
    // on multiples too.
    const long long w = (long long)v + q / 2;
    long long r = w % q;
    if (r < 0)
        r += q;
    return int(std::clamp(w - r, (long long)INT_MIN, (long long)INT_MAX));
}

// Each control clamps the value to its own range after quantising, so an end that is not a
// multiple stays reachable: with a maximum of 50 and a step of 30, 50 is rounded to 60 and clamped
// back to 50.
void HDRSlider::setValueSilently(int v)
{
    v = quantise(v);
    {
        const QSignalBlocker blocker(this);
        QAbstractSlider::setValue(v);
    }
    {
        const QSignalBlocker blocker(m_pSpinBox);
        const int scale = m_iScaleFactor;
        // Rounds to the nearest plain unit: with a scale of 100, 149 shows as 1 and 150 as 2.
        m_pSpinBox->setValue(int(((long long)v + scale / 2) / scale));
    }
    // build() creates the slider last, so it can still be null here.
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(v);
    }
}

float HDRSlider::getValueRel() const
{
    const double span = double(maximum()) - double(minimum());
    if (span <= 0.0)
        return 0.0f;
    return float((double(value()) - double(minimum())) / span);
}

void HDRSlider::setValueRel(float fraction)
{
    const double f = clampFraction(fraction);
    // The extra unit makes up for the floor below, which could otherwise turn a fraction slightly
    // under a whole step into the next lower value. For 0 to 100, 0.5 gives floor(50.5) = 50, and
    // 1.0 gives 101, which is clamped to 100.
    const double span = double(maximum()) - double(minimum()) + double(std::max(1, m_iScaleFactor / 100));
    setValueSilently(int(double(minimum()) + std::floor(span * f)));
}

void HDRSlider::loadValueRel(float fraction)
{
    setValueRel(fraction);
    // Counts the loaded value as already reported, so touching the slider without changing it
    // emits no valueUpdated().
    m_iLastReported = m_pSlider->value();
}

void HDRSlider::setDefaultValue(int v) { m_iDefaultValue = std::clamp(v, minimum(), maximum()); }

void HDRSlider::setDefaultValueRel(float fraction)
{
    const float f = std::isnan(fraction) ? 0.0f : fraction;
    // Cuts off the part after the point, so 0.5 of a range 0 to 15 gives 7; the clamp comes before
    // the int cast so that large fractions cannot overflow it.
    const float v = float(minimum()) + std::trunc(float(maximum() - minimum()) * f);
    setDefaultValue(int(std::clamp(v, float(minimum()), float(maximum()))));
}

float HDRSlider::getDefaultValueRel() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return float(m_iDefaultValue - minimum()) / float(maximum() - minimum());
}

void HDRSlider::resetToDefault()
{
    setValueSilently(m_iDefaultValue);
    // Emits nothing itself, but makes the next control event report the value.
    m_iLastReported = INT_MAX;
}

void HDRSlider::setValueRelRounded(float fraction)
{
    const float f = std::isnan(fraction) ? 0.0f : fraction;
    const int v = minimum() + Helper::Round(float(maximum() - minimum()) * f);
    setValueSilently(std::clamp(v, minimum(), maximum()));
}

float HDRSlider::getValueRelClamped() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return std::clamp(float(value() - minimum()) / float(maximum() - minimum()), 0.0f, 1.0f);
}

void HDRSlider::setDefaultValueRelRounded(float fraction)
{
    const float f = std::isnan(fraction) ? 0.0f : fraction;
    setDefaultValue(minimum() + Helper::Round(float(maximum() - minimum()) * f));
}

void HDRSlider::setGradient(QString stops)
{
    if (stops.length() > 1)
        m_pSlider->setStyleSheet(GUI::SliderGrooveStyle(stops));
}

void HDRSlider::setTitle(QString title)
{
    m_strTitle = title;
    m_pTitleLabel->setText(m_strTitle);
}

void HDRSlider::setSpinBoxVisible(bool visible)
{
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    if (m_pSpacer1 && m_pSpacer2) {
        const int width = visible ? 4 : 0;
        m_pSpacer1->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pSpacer2->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // A changed spacer size takes effect only once the layout is invalidated.
        if (layout())
            layout()->invalidate();
    }
}

void HDRSlider::setEnabledSilently(bool enabled)
{
    {
        const QSignalBlocker blocker(this);
        setEnabled(enabled);
    }
    // setStyleSheet() replaces the whole sheet, so the rule that hides the arrows has to be
    // repeated in both states.
    QString sheet = QString::fromLatin1(GUI::kSpinBoxArrowsHidden);
    if (!enabled) {
        // The number disappears in the background colour.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        sheet += QLatin1Char(' ')
                 + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                     c.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}

// Runs on every slider change, also during an untracked drag, when sliderUpdated() leaves the
// composite's value alone. The blocker keeps the number from coming back through spinboxUpdated().
void HDRSlider::updateSpinBoxValue(int v)
{
    const QSignalBlocker blocker(m_pSpinBox);
    m_pSpinBox->setValue(v / m_iScaleFactor);
}

// Serves both movement and release. Keys, wheel and groove clicks arrive with the handle up and
// finish at once; a tracked drag reports each move; an untracked drag stays quiet until the
// release.
void HDRSlider::sliderUpdated()
{
    const bool down = m_pSlider->isSliderDown();
    if (!down || hasTracking()) {
        setValueSilently(m_pSlider->value());
        // Read again from the slider, because quantising may have moved it. Moves that end on the
        // same multiple are thus reported once.
        if (m_pSlider->value() != m_iLastReported) {
            m_iLastReported = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!down)
        emit controlFinished();
    else if (hasTracking())
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    // The entry is quantised as well: with a step of 5 and a scale of 1, a typed 7 turns into 5 in
    // the box.
    setValueSilently(m_pSpinBox->value() * m_iScaleFactor);
    // Held while the signals are emitted, so a listener that sets the number box does not re-enter
    // this slot.
    const QSignalBlocker blocker(m_pSpinBox);
    if (m_pSlider->value() != m_iLastReported) {
        m_iLastReported = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    if (!m_bDoubleClickReset)
        return;
    // Measures from press to press of the handle; a second press within 200 ms restores the
    // default.
    if (MP_getElapsedMs(m_dLastPressTime) <= kDoubleClickMs) {
        setValueSilently(m_iDefaultValue);
        m_iLastReported = INT_MAX; // the release after the second click reports the reset
    }
    m_dLastPressTime = MP_getTimeStamp();
}

void HDRSlider::wheelEvent(QWheelEvent *event)
{
    // hasFocus() follows the focus proxy, so this is true when the inner slider has the focus.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // The composite's own value is only a mirror: the wheel moves the visible
    // slider, which reports the change.
    QCoreApplication::sendEvent(m_pSlider, event);
}

void HDRSlider::applyRadiusRange()
{
    // Starts from the base maximum and not the current one, so repeated calls do not compound. A
    // multiplier of 1.5 and a base of 100 give 300.
    const int newMaximum = int(MP_UI_GetUnitKernelMultiplier() * float(m_iBaseMaximum) * 2.0f + 0.5f);
    // This runs on every paint in radius mode; leaving early avoids changing the controls, and so
    // asking for another repaint, each time.
    if (newMaximum == maximum())
        return;
    const QSignalBlocker blockSelf(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockSpin(m_pSpinBox);
    // Taken before setRange(), which may clamp the value; the position on the groove is restored
    // from it at the end.
    const float fraction = getValueRel();
    const int oldMaximum = maximum();
    setRange(m_iBaseMinimum, newMaximum);
    if (oldMaximum > 0) {
        // Moves the default in proportion: 50 of 0 to 100 becomes 150 when the maximum grows to
        // 300. The 0.5 rounds it for the int cast.
        const float scaled = float(m_iDefaultValue - minimum()) * (float(newMaximum) / float(oldMaximum))
                             + float(m_iBaseMinimum) + 0.5f;
        setDefaultValue(int(scaled));
    }
    m_pSlider->setRange(m_iBaseMinimum, newMaximum);
    m_pSpinBox->setRange(m_iBaseMinimum / m_iScaleFactor, newMaximum / m_iScaleFactor);
    setValueRel(fraction);
}

void HDRSlider::paintEvent(QPaintEvent *event)
{
    if (m_bRadiusMode) {
        // The multiplier is polled here, so a change to it shows up with the next repaint; the
        // handler then gets the value in the refreshed range.
        applyRadiusRange();
        if (g_radiusHandler) {
            const float fraction = getValueRel();
            g_radiusHandler(m_strTitle, float(minimum()) + fraction * float(maximum() - minimum()));
        }
    }
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent *event)
{
    // Done on the first show only, so that a sheet set later by setEnabledSilently() survives
    // hiding and showing again.
    if (!m_bFontsApplied) {
        m_bFontsApplied = true;
        const std::pair<QLabel *, int> fonts[] = {
            {m_pTitleLabel, m_iTitleFont}, {m_pUnitLabel, m_iUnitFont}, {m_pMinLabel, m_iMinFont}, {m_pMaxLabel, m_iMaxFont}};
        // A size of 0 or less leaves that label's font as it is.
        for (const auto &[label, pixels] : fonts)
            if (pixels > 0)
                label->setStyleSheet(QString::asprintf("font: %dpx;", pixels));
        m_pSpinBox->setStyleSheet(QString::fromLatin1(GUI::kSpinBoxArrowsHidden));
    }
    QAbstractSlider::showEvent(event);
}
