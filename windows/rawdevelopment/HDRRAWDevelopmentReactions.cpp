// What the RAW development dialog does while the user works in it: exclusive
// button groups, dependent controls, the long-calculation warning, confirming,
// and the white-balance picker (list, spin box and colour-temperature strip).
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <vector>

namespace {
namespace rawdev_reactions {

// Turns clicks, typing and list choices in the RAW dialog into matching control states. Three
// inputs set the colour temperature: the preset list, the spin box and the colour strip. They meet
// in setWhiteBalanceTemperature, which redraws the strip, stores the value and renews the
// snapshot; the input's own slot then brings the other controls into line. The list's hidden last
// row stands for a temperature that is not a preset. The slots for exclusive buttons depend on
// sender(), so they must be reached through a signal.
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

const char *const kSpinBoxStyle =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Transparent text hides the number while row 0, automatic, is chosen: the spin box cannot hold -1
// and would show its minimum of 1000.
const char *const kSpinBoxHiddenStyle =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
const char *const kSpinBoxShownStyle = "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
                                       "QSpinBox::down-button { width: 0px; height: 0px; }";

} // namespace rawdev_reactions
} // namespace

using namespace rawdev_reactions;

// ---- the two picker widgets ----------------------------------------------------------------------

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget *parent) : QLabel(parent) {}

HDRWhiteBalanceLabel::~HDRWhiteBalanceLabel() = default;

// Linear map from a pixel to 1000 to 16500 K, the spin box's range. With the strip 410 wide, x =
// 205 gives 1000 + 15500 * 0.5 = 8750. An x outside the label gives a value outside the range,
// which whiteBalanceSelected(f32) clamps.
f32 HDRWhiteBalanceLabel::temperatureAt(int x, int width)
{
    if (width <= 0)
        return HDRRAWDevelopmentWindow::kMinKelvin;
    return 1000.0f + 15500.0f * f32(x) / f32(width);
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit valueSelected(temperatureAt(int(event->position().x()), width()));
}

// Without mouse tracking Qt sends moves only while a button is held, so this is dragging. The
// pointer may then leave the label, and x may be negative or beyond the width.
void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit valueSelected(temperatureAt(int(event->position().x()), width()));
}

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget *parent, int minimum, int maximum)
    : GUI::CSpinBox(parent, minimum, maximum)
{
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent *event)
{
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(event);
    // Reaches whiteBalanceSpinboxChanged, which makes a hidden number visible before the user
    // types.
    emit gotFocus();
}

// ---- white balance ---------------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::setWhiteBalanceTemperature(f32 kelvin)
{
    const f32 rel = (kelvin - kMinKelvin) / (kMaxKelvin - kMinKelvin);
    std::vector<unsigned int> strip(std::size_t(kStripWidth) * kStripHeight);
    MP_renderColorTemperatureScale(strip.data(), kStripWidth, kStripHeight, kStripWidth, kMinKelvin, kMaxKelvin, rel);
    // The temperature itself, not the strip's answer: that one is computed
    // back from the marker and would turn the automatic -1 into -0.99994.
    m_fWhiteBalanceTemperature = kelvin;
    const QImage image(reinterpret_cast<const uchar *>(strip.data()), kStripWidth, kStripHeight, kStripWidth * 4,
                       QImage::Format_ARGB32);
    // Runs in the GUI thread only: the pixmap is made at once (copied off the local buffer).
    m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(image.copy()));
    // Must follow the assignment above, since the snapshot takes its temperature from the member.
    refreshSnapshot();
}

void HDRRAWDevelopmentWindow::setWhiteBalanceSpinBoxStyle(bool automatic)
{
    m_pWhiteBalanceSpinBox->setStyleSheet(
        GUI::ResolveStyle(QString::fromLatin1(automatic ? kSpinBoxHiddenStyle : kSpinBoxStyle)));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    const int count = m_pWhiteBalanceListWidget->count();
    // The last row is the hidden one that the other two inputs select; returning here keeps their
    // temperature from being replaced by its placeholder 0.
    if (row < 0 || row >= count - 1)
        return;
    const f32 kelvin = m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat();
    setWhiteBalanceTemperature(kelvin);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // Comes after setValue, whose valueChanged puts on the black style; in the other order the
    // automatic row could show 1000.
    setWhiteBalanceSpinBoxStyle(row == 0);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 kelvin)
{
    if (kelvin < kMinKelvin)
        kelvin = kMinKelvin;
    else if (kelvin > kMaxKelvin)
        kelvin = kMaxKelvin;
    setWhiteBalanceTemperature(kelvin);
    // Fires currentRowChanged, but the row overload ignores the last row, so the picked value
    // stays.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

// Runs on editingFinished, so typing 5200 redraws the strip at the end of the entry and not for 5,
// 52 and 520.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    setWhiteBalanceTemperature(f32(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(QString::fromLatin1(kSpinBoxShownStyle));
}

// ---- button groups and dependent controls --------------------------------------------------------------

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    bool any = false;
    for (const QCheckBox *box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                                 m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        any = any || (box && box->isChecked());
    if (m_pAlignmentAlignGeneticCheckBox)
        m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

// The clicked button keeps the state Qt has just given it, so a second click releases it and
// leaves no type, which imageType() reports as 0.
void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    QObject *source = sender();
    for (int i = 0; i < 9; ++i)
        if (typeButton(i) != source)
            typeButton(i)->setChecked(false);
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    if (m_pDeGhostGroupBox->isChecked())
        m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    else
        m_pDeGhostLocalComboBox->setEnabled(false);
}

// Unlike the image types, one button stays down: all three are released and the sender is pressed
// again, even if the click had just released it.
void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    QObject *source = sender();
    for (QPushButton *button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        button->setChecked(false);
    if (auto *button = qobject_cast<QPushButton *>(source))
        button->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    QObject *source = sender();
    // Qt toggles before it emits clicked, so a click on a fifth button that was already down
    // arrives unchecked and does not repeat the warning.
    if (source == m_pAlignmentQualityButton5 && m_pAlignmentQualityButton5->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::RunModal(box);
    }
    for (QPushButton *button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        button->setChecked(false);
    if (auto *button = qobject_cast<QPushButton *>(source))
        button->setChecked(true);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    MP_UI_SetSeriesPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // Set before reject(), because closed() is emitted inside it and the flag must be right by
    // then.
    m_bConfirmed = true;
    deGhostToOperatorDock();
    // Closing as the window frame does: rejected, and done() saves and reports.
    reject();
}
