/*
 * Shows and edits a set of points over a small picture; the mode number decides whether they are a
 * position (0), two or three points (1, 2), a spline (3), a colour on a wheel (4) or points
 * without a picture (5). Two arrays carry the state: the current points, which are drawn and
 * edited, and the stored ones, to which applyStoredValues returns. Mouse input runs through
 * grabTest, constrainPoint, setPoint and updateView, and valueUpdated reports the finished edit.
 * The two pick buttons start a global pick state in which eventFilter takes a colour or position
 * from the preview.
 */
#include "windows/picker/HDRPositionPicker.h"
#include "platform/PlatformFiles.h"

#include "app/CApplicationSettings.h"
#include "app/CCursors.h"
#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIFit.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// The running pick: -1 for none, 4 for a colour, 0 for a position, like the mode numbers. The
// pickers share it, and the central preview reads it through pickKind.
int g_iPickKind = -1;

namespace {
namespace position_picker {

// Shared by the pickers. While one of the two is empty, its button does nothing.
HDRPositionPicker::CurveFileDialog g_loadDialog;
HDRPositionPicker::CurveFileDialog g_saveDialog;

// Points 0..5 (x, y) of the eleven presets of each category; points 6..127 are 0.
const float kPresets[2][HDRPositionPicker::kSplinePresets][6][2] = {
    {
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}},
        {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}},
        {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}},
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1, 1}},
        {{0, 0}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1, 1}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1, 0}},
    },
    {
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}},
        {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}},
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0.5f}, {0.2f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.9f}, {1, 0.5f}},
    }};

// Entry 0 stands for a free curve; entry i names row i - 1 of the first preset table, so both
// lists must keep the same order and length.
const char *const kGradationEntries[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};
// The same pairing with the second preset table.
const char *const kEffectEntries[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

bool large() { return MP_UI_GetScreenWidth() >= 3840; }
int extraSize()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : w >= 2560 ? 100 : 50;
}
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
int pickKind() { return g_iPickKind; }

const QString kNoArrows =
    QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

// A curve file value: a number 0..1; text, NaN, infinities and values out
// of the curve's square are refused.
bool curveValue(const QSettings &settings, const QString &key, float *out)
{
    // On a refusal the output stays as it was, so the caller must test the result.
    if (!settings.contains(key))
        return false;
    bool ok = false;
    const float v = settings.value(key).toString().trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(v) || v < 0.0f || v > 1.0f)
        return false;
    *out = v;
    return true;
}

} // namespace position_picker
} // namespace

using namespace position_picker;

// ---- label ---------------------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget *parent)
    : QLabel(parent)
{
}

HDRPositionPickerLabel::~HDRPositionPickerLabel() = default;

QPointF HDRPositionPickerLabel::normalised(const QPointF &pos) const
{
    // The cursor can leave the label while a button is held, so the result is clamped: on a label
    // 283 wide, x 400 gives 1.0 and x -5 gives 0.0.
    const float w = float(std::max(1, width()));
    const float h = float(std::max(1, height()));
    return QPointF(clamp01(float(pos.x()) / w), clamp01(float(pos.y()) / h));
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    const QPointF p = normalised(event->position());
    emit mousePress(float(p.x()), float(p.y()));
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const QPointF p = normalised(event->position());
    emit mouseRelease(float(p.x()), float(p.y()));
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    const QPointF p = normalised(event->position());
    // Hovering looks for a point to grab and dragging moves the one found, so a fast drag across
    // another point does not switch to it.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(float(p.x()), float(p.y()));
    else
        emit mouseMove(float(p.x()), float(p.y()));
}

// ---- picker: construction -------------------------------------------------------------------

void HDRPositionPicker::SetCurveFileDialogs(CurveFileDialog load, CurveFileDialog save)
{
    g_loadDialog = std::move(load);
    g_saveDialog = std::move(save);
}

QString HDRPositionPicker::clipboardFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("spline.ini");
}

// Presets count from 1, as in the combo boxes, where 0 is the free curve: preset 2 reads table row
// 1. Points past the six in the table are zero. For an index out of range x and y stay untouched.
bool HDRPositionPicker::splinePresetPoint(int category, int preset, int point, float *x, float *y)
{
    if (category < 0 || category > 1 || preset < 1 || preset > kSplinePresets || point < 0 || point >= kPoints)
        return false;
    const bool inTable = point < 6;
    *x = inTable ? kPresets[category][preset - 1][point][0] : 0.0f;
    *y = inTable ? kPresets[category][preset - 1][point][1] : 0.0f;
    return true;
}

// The width of the picture and its greatest height: 283, 333 or 383 pixels, depending on the
// screen.
int HDRPositionPicker::pickerSide() const { return extraSize() + 233; }

// Creates only the widgets its mode needs, so a method must test the mode or the pointer before it
// uses one. Mode 5 gets neither caption nor picture.
HDRPositionPicker::HDRPositionPicker(int mode, const QString &caption, QWidget *parent, int splineCategory)
    : QWidget(parent)
{
    // The central preview shows its loupe while a colour pick runs.
    _QPreviewLabel::SetPickModeReader(&pickKind);
    m_iSplineCategory = splineCategory;
    const bool big = large();

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(row);

    if (mode != 5) {
        m_pCaptionLabel = new QLabel(caption, this);
        m_pCaptionLabel->setStyleSheet(big ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
        row->addWidget(m_pCaptionLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pControlStack = new QStackedWidget(this);
    m_pControlStack->setMaximumWidth(big ? 220 : 120);
    row->addWidget(m_pControlStack, 2);
    m_pButtonRow = new QWidget(m_pControlStack);
    auto *buttons = new QHBoxLayout(m_pButtonRow);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    // Page 0 of the stack. The preset box, if there is one, becomes page 1, and setupMode picks
    // the page by these indexes.
    m_pControlStack->addWidget(m_pButtonRow);

    const int pickSize = big ? 30 : 22;
    if (mode != 3 && mode != 5) {
        m_pPipetteButton = new QPushButton(m_pButtonRow);
        m_pPipetteButton->setIcon(GUI::ThemeIcon(QStringLiteral("Pipette"), QIcon()));
        m_pPipetteButton->setToolTip(GUI::ToolTipHtml(tr("Pipette")));
        m_pPositionButton = new QPushButton(m_pButtonRow);
        m_pPositionButton->setIcon(GUI::ThemeIcon(QStringLiteral("PositionPicker"), QIcon()));
        m_pPositionButton->setToolTip(GUI::ToolTipHtml(tr("tooltip Position Picker Position Pick Button")));
        for (QPushButton *b : {m_pPipetteButton, m_pPositionButton}) {
            b->setCheckable(true);
            b->setFixedSize(pickSize, pickSize);
            // Both stay hidden until setupMode shows the one its mode uses: the position button in
            // mode 0, the pipette in mode 4.
            b->hide();
            buttons->addWidget(b);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    if (mode == 0 || mode == 4) {
        for (int i = 0; i < 3; ++i) {
            m_pValueLabels[i] = new QLabel(QStringLiteral("#:"), m_pButtonRow);
            m_pValueLabels[i]->setFixedWidth(20);
            m_pValueLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pSpinBoxes[i] = new GUI::CSpinBox(m_pButtonRow);
            m_pSpinBoxes[i]->setFixedWidth(big ? 50 : 40);
            m_pSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // The range of a colour value; in mode 0 fitToImage sets the limits to the image size.
            m_pSpinBoxes[i]->setRange(0, 255);
            m_pSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without tracking, typing 128 reports one change at the end instead of 1, 12 and 128.
            m_pSpinBoxes[i]->setKeyboardTracking(false);
            // valueChanged also fires for values set by code, which is why the setters below block
            // the boxes' signals.
            connect(m_pSpinBoxes[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
            buttons->addWidget(m_pValueLabels[i]);
            buttons->addWidget(m_pSpinBoxes[i]);
        }
    }
    if (mode == 3) {
        auto *combo = new GUI::CComboBox(m_pControlStack);
        const char *const *entries = splineCategory == 1 ? kEffectEntries : kGradationEntries;
        if (splineCategory == 0 || splineCategory == 1) {
            for (int i = 0; i <= kSplinePresets; ++i)
                combo->addItem(tr(entries[i]));
            combo->setMaxVisibleItems(12);
            if (big)
                combo->setFixedHeight(32);
            // The box keeps the picker's width; its open list shows the
            // longer names whole.
            GUI::WidenPopupToText(combo);
            connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
            m_pControlStack->addWidget(combo);
            (splineCategory == 1 ? m_pEffectComboBox : m_pGradationComboBox) = combo;
        } else {
            // An unknown category leaves the picker without a preset box; setupMode then stays on
            // page 0.
            delete combo;
        }
    }
    if (mode != 5) {
        m_pPictureLabel = new HDRPositionPickerLabel(this);
        // Needed to find points while hovering: in modes 1 to 3 a press does not search, so
        // without tracking a drag would find nothing grabbed.
        m_pPictureLabel->setMouseTracking(true);
        m_pPictureLabel->setFixedSize(pickerSide(), pickerSide());
        m_pPictureLabel->setScaledContents(false);
        outer->addWidget(m_pPictureLabel);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (mode == 3) {
        auto *tools = new QHBoxLayout;
        outer->addLayout(tools);
        const auto button = [&](const char *icon, const char *tipKey, int largeHeight, void (HDRPositionPicker::*slot)()) {
            auto *b = new QPushButton(this);
            b->setIcon(GUI::ThemeIcon(QLatin1String(icon), QIcon()));
            b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
            b->setFixedSize(big ? 40 : 30, big ? largeHeight : 24);
            connect(b, &QPushButton::clicked, this, slot);
            return b;
        };
        const auto group = [&](QPushButton *a, QPushButton *b, Qt::Alignment alignment) {
            auto *pair = new QHBoxLayout;
            pair->setSpacing(2);
            pair->addWidget(a);
            pair->addWidget(b);
            pair->setAlignment(alignment);
            tools->addLayout(pair);
        };
        m_pToClipboardButton = button("Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"), 34,
                                      &HDRPositionPicker::toClipboardButtonClicked);
        m_pFromClipboardButton = button("Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"), 34,
                                        &HDRPositionPicker::fromClipboardButtonClicked);
        m_pHorMirrorButton = button("Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"), 34,
                                    &HDRPositionPicker::horMirrorButtonClicked);
        m_pVerMirrorButton = button("Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"), 34,
                                    &HDRPositionPicker::verMirrorButtonClicked);
        m_pSaveButton = button("Spline_save", QT_TR_NOOP("tooltip SaveSpline"), 32, &HDRPositionPicker::saveButtonClicked);
        m_pLoadButton = button("Spline_load", QT_TR_NOOP("tooltip LoadSpline"), 32, &HDRPositionPicker::loadButtonClicked);
        group(m_pToClipboardButton, m_pFromClipboardButton, Qt::AlignLeft | Qt::AlignVCenter);
        group(m_pHorMirrorButton, m_pVerMirrorButton, Qt::AlignCenter);
        group(m_pSaveButton, m_pLoadButton, Qt::AlignRight | Qt::AlignVCenter);
    }
    setupMode(mode);
    m_bSizeAdjusted = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A pick state that still names this picker must not call it again.
    if (CGlobalState *state = CGlobalState::Current(); state && state->Receiver() == this) {
        if (CGlobalState::IsRunning()) {
            // Takes back what OnEnterGlobalState set. Override cursors form a stack in
            // QApplication, so one left behind would cover the whole program.
            g_iPickKind = -1;
            QApplication::restoreOverrideCursor();
        }
        deleteGlobalState();
    }
}

// Puts page, labels and buttons into the form of the mode. It relies on the constructor having
// built the widgets for the same mode number.
void HDRPositionPicker::setupMode(int mode)
{
    const bool big = large();
    switch (mode) {
    case 0:
        for (int i = 0; i < 3; ++i) {
            m_pSpinBoxes[i]->setStyleSheet(kNoArrows);
            m_pValueLabels[i]->setStyleSheet(big ? QStringLiteral("font-size: 14px;") : QStringLiteral("font-size: 11px;"));
        }
        m_pControlStack->setCurrentIndex(0);
        m_pValueLabels[0]->setText(QStringLiteral(" X:"));
        m_pValueLabels[1]->setText(QStringLiteral(" Y:"));
        m_pValueLabels[2]->hide();
        m_pSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case 3:
        if (m_pControlStack->count() > 1)
            m_pControlStack->setCurrentIndex(1);
        break;
    case 4: {
        m_pControlStack->setCurrentIndex(0);
        m_pControlStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_pValueLabels[0]->setText(QStringLiteral(" "));
        m_pValueLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_pValueLabels[1]->hide();
        m_pValueLabels[2]->hide();
        const char *const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i]))
                + kNoArrows);
        break;
    }
    default: // 1, 2, 5
        m_pControlStack->hide();
        break;
    }
    m_iMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent *event)
{
    const QString style = GUI::ResolveStyle(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"));
    // A leftover STYLE_ marker means that a colour was not filled in; such a sheet is not applied.
    if (!style.contains(QLatin1String("STYLE_")))
        m_pButtonRow->setStyleSheet(style);
    if (!m_bSizeAdjusted) {
        adjustSize();
        m_bSizeAdjusted = true;
    }
    // Pickers draw while they are shown; a page that appears shows its points as they are now.
    updateView();
    QWidget::showEvent(event);
}

// ---- points ---------------------------------------------------------------------------------------

void HDRPositionPicker::setStoredPoint(float x, float y, unsigned index)
{
    if (index >= unsigned(kPoints))
        return;
    m_afStoredPoints[index][0] = x;
    m_afStoredPoints[index][1] = y;
}

void HDRPositionPicker::setStoredColor(float r, float g, float b)
{
    // The casts cut off the fraction: 0.5 becomes 127, not 128.
    setStoredColorRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::setColor(float r, float g, float b)
{
    if (m_iMode == 4)
        setColorRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::setPoint(float x, float y, unsigned index)
{
    if (index >= unsigned(kPoints))
        return;
    // In mode 4 a point is a position on the wheel, whatever the index: its colour is computed and
    // the first three points are filled with wheel x and y, red and green, then blue.
    if (m_iMode == 4) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_colorWheelToRGB(x, y, &r, &g, &b);
        const int ri = int(r * 255.0f), gi = int(g * 255.0f), bi = int(b * 255.0f);
        m_afPoints[0][0] = x;
        m_afPoints[0][1] = y;
        // The colour is kept in the same 8-bit steps that the boxes show, so both agree.
        m_afPoints[1][0] = float(ri) / 255.0f;
        m_afPoints[1][1] = float(gi) / 255.0f;
        m_afPoints[2][0] = float(bi) / 255.0f;
        const int values[3] = {ri, gi, bi};
        for (int i = 0; i < 3; ++i) {
            // Unblocked, the first box would call spinboxEditingFinished while the others still
            // hold the old colour, and that would overwrite the points just set.
            const QSignalBlocker blocker(m_pSpinBoxes[i]);
            m_pSpinBoxes[i]->setValue(values[i]);
        }
        return;
    }
    // Stored as given: the limits of a mode are applied in constrainPoint, which the mouse, pick
    // and position box paths call first.
    m_afPoints[index][0] = x;
    m_afPoints[index][1] = y;
    if (m_iMode == 0) {
        for (int i = 0; i < 2; ++i) {
            const QSignalBlocker blocker(m_pSpinBoxes[i]);
            // With maximum 4000, 0.5 shows 2000, and 1.0 gives 4001, which the box cuts to 4000.
            // The extra 1 keeps a typed value from dropping by one when its fraction comes back
            // here and is cut to a whole number.
            m_pSpinBoxes[i]->setValue(int(float(m_pSpinBoxes[i]->maximum() + 1) * (i == 0 ? x : y)));
        }
    }
}

// The reverse of setPoint in mode 4: the colour is given and the wheel position computed. The
// colour is kept exactly as given and not derived again from the position.
void HDRPositionPicker::setColorRGB(int r, int g, int b)
{
    if (m_iMode != 4)
        return;
    float x = 0.0f, y = 0.0f;
    MP_RGBToColorWheel(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &x, &y);
    m_afPoints[0][0] = x;
    m_afPoints[0][1] = y;
    m_afPoints[1][0] = float(r) / 255.0f;
    m_afPoints[1][1] = float(g) / 255.0f;
    m_afPoints[2][0] = float(b) / 255.0f;
    const int values[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_pSpinBoxes[i]);
        m_pSpinBoxes[i]->setValue(values[i]);
    }
}

void HDRPositionPicker::setStoredColorRGB(int r, int g, int b)
{
    if (m_iMode != 4)
        return;
    float x = 0.0f, y = 0.0f;
    MP_RGBToColorWheel(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &x, &y);
    m_afStoredPoints[0][0] = x;
    m_afStoredPoints[0][1] = y;
    m_afStoredPoints[1][0] = float(r) / 255.0f;
    m_afStoredPoints[1][1] = float(g) / 255.0f;
    m_afStoredPoints[2][0] = float(b) / 255.0f;
}

// Selecting a different entry runs comboBoxIndexChanged at once, which loads the preset's points
// and emits valueUpdated. Entry 0, or the entry already shown, loads nothing, and the current
// points are kept.
void HDRPositionPicker::selectSplinePreset(int category, int preset)
{
    if (m_iMode == 3) {
        GUI::CComboBox *box = category == 0 ? m_pGradationComboBox : category == 1 ? m_pEffectComboBox : nullptr;
        GUI::CComboBox *other = category == 0 ? m_pEffectComboBox : m_pGradationComboBox;
        if (box) {
            box->setCurrentIndex(preset); // a new entry 1..11 copies its points
            if (other) {
                other->hide();
                other->setEnabled(false);
            }
            m_pControlStack->setCurrentWidget(box);
        }
    }
    m_iSplineCategory = category;
    m_iSplinePreset = preset;
    // Must follow the change of the box: a newly chosen preset has filled the current points by
    // now, and they become the stored ones.
    std::copy(&m_afPoints[0][0], &m_afPoints[0][0] + 2 * kPoints, &m_afStoredPoints[0][0]);
}

// Names the curve without changing it. The first preset whose points all lie within 0.05 in x and
// y wins; a curve equal to the linear preset except for 0.23 instead of 0.2 still counts as
// linear. Points 6 and up must be near zero, as in the table. No match shows entry 0.
void HDRPositionPicker::selectMatchingSplinePreset()
{
    if (m_iMode != 3)
        return;
    GUI::CComboBox *box = m_iSplineCategory == 1 ? m_pEffectComboBox : m_pGradationComboBox;
    int match = 0;
    for (int preset = 1; preset <= kSplinePresets && match == 0; ++preset) {
        bool all = true;
        for (int i = 0; i < kPoints && all; ++i) {
            float x = 0.0f, y = 0.0f;
            splinePresetPoint(m_iSplineCategory, preset, i, &x, &y);
            all = std::fabs(m_afPoints[i][0] - x) <= 0.05f && std::fabs(m_afPoints[i][1] - y) <= 0.05f;
        }
        if (all)
            match = preset;
    }
    if (box) {
        // Blocked so that the slot does not replace the points by the preset's exact ones.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(match);
    }
}

void HDRPositionPicker::applyStoredValues(bool redraw)
{
    switch (m_iMode) {
    case 0:
        setPoint(m_afStoredPoints[0][0], m_afStoredPoints[0][1], 0);
        break;
    case 1:
    case 2:
        // The mode number is also the last point's index: two points in mode 1, three in mode 2.
        for (unsigned i = 0; i <= unsigned(m_iMode); ++i)
            setPoint(m_afStoredPoints[i][0], m_afStoredPoints[i][1], i);
        break;
    case 3:
        selectSplinePreset(m_iSplineCategory, m_iSplinePreset);
        return;
    // Rounding instead of cutting brings back the same 8-bit value even if the stored fraction
    // times 255 lands just under it. The wheel position is set afterwards, because setColorRGB
    // computes one of its own.
    case 4:
        // The stored colour, with the wheel position it was stored with.
        setColorRGB(int(std::lround(m_afStoredPoints[1][0] * 255.0f)), int(std::lround(m_afStoredPoints[1][1] * 255.0f)),
                    int(std::lround(m_afStoredPoints[2][0] * 255.0f)));
        m_afPoints[0][0] = m_afStoredPoints[0][0];
        m_afPoints[0][1] = m_afStoredPoints[0][1];
        break;
    case 5:
        for (unsigned i = 0; i < unsigned(kPoints); ++i)
            setPoint(m_afStoredPoints[i][0], m_afStoredPoints[i][1], i);
        break;
    default:
        break;
    }
    if (redraw)
        updateView();
}

// The destination must hold 2 * kPoints floats, x and y in turn. These are the points being
// edited; getPoints gives the stored ones.
void HDRPositionPicker::getCurrentPoints(float *destination) const
{
    std::copy(&m_afPoints[0][0], &m_afPoints[0][0] + 2 * kPoints, destination);
}

void HDRPositionPicker::getPoints(float *destination) const
{
    std::copy(&m_afStoredPoints[0][0], &m_afStoredPoints[0][0] + 2 * kPoints, destination);
}

void HDRPositionPicker::getGeometrySet(float *x0, float *y0, float *x1, float *y1, float *x2, float *y2, float *x3,
                                       float *y3, int set) const
{
    if (set < 0 || set >= kPoints / 4)
        return;
    // Four points form a set, so with 128 points the sets are 0 to 31. For set 3, i = 5 reads the
    // y of point 14. A null output is skipped, and a set out of range changes nothing.
    float *out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 8; ++i)
        if (out[i])
            *out[i] = m_afPoints[4 * set + i / 2][i % 2];
}

void HDRPositionPicker::setGeometrySet(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                       int set)
{
    if (set < 0 || set >= kPoints / 4)
        return;
    const float in[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 4; ++i)
        setPoint(in[2 * i], in[2 * i + 1], unsigned(4 * set + i));
}

void HDRPositionPicker::fitToImage()
{
    const CExposureSeries *series = g_pExposureSeries;
    if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
        return;
    if (m_iMode == 0) {
        m_pSpinBoxes[0]->setMaximum(series->m_iWidth);
        m_pSpinBoxes[1]->setMaximum(series->m_iHeight);
    }
    if (m_pPictureLabel) {
        const int side = pickerSide();
        // Follows the image's shape between three quarters and the full side: with a side of 283,
        // a 6000 x 4000 image would give 188 and gets 212, and a portrait image gets 283.
        const int height = int(float(series->m_iHeight) / float(series->m_iWidth) * float(side));
        m_pPictureLabel->setFixedHeight(std::clamp(height, int(0.75f * float(side)), side));
    }
}

void HDRPositionPicker::updateView()
{
    if (!m_pPictureLabel)
        return;
    // Hundreds of pickers are built with their pages; a hidden one draws
    // nothing until it is shown (its show event draws the points as they are
    // then), so building and filling the pages renders no picture.
    if (!isVisible())
        return;
    const int w = m_pPictureLabel->width();
    const int h = m_pPictureLabel->height();
    if (w <= 0 || h <= 0)
        return;
    const CExposureSeries *series = g_pExposureSeries;
    // Modes 0 to 3 draw over the preview image, if there is one. Otherwise the renderer gets a
    // null image of size zero, and the two flags that depend on the image swap their values.
    const bool image = m_iMode >= 0 && m_iMode <= 3 && series && series->m_pPreviewImage
                       && series->m_iPreviewWidth > 0 && series->m_iPreviewHeight > 0;
    std::vector<unsigned int> buffer(std::size_t(w) * std::size_t(h));
    const int result = MP_renderPositionPicker(
        image ? series->m_iPreviewWidth : 0, image ? series->m_iPreviewHeight : 0,
        image ? series->m_pPreviewImage : nullptr, w, h, buffer.data(), &m_afPoints[0][0], 0x2E00, 0x2E00, 0x2E00,
        image ? 0 : 1, image ? 1 : 0, m_iMode == 0, m_iMode == 1, m_iMode == 2, m_iMode == 3, m_iMode == 4,
        m_iPositionType, m_iSplineColor, m_iSplineCategory == 0 ? 1 : 0);
    if (result != 0)
        return; // no scratch memory: the picture keeps its last state
    // Only wraps the buffer without a copy, so the pixmap must be made while the vector is still
    // alive.
    const QImage picture(reinterpret_cast<const uchar *>(buffer.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_pPictureLabel->setPixmap(QPixmap::fromImage(picture));
}

// ---- placement and mouse ----------------------------------------------------------------------

void HDRPositionPicker::constrainPoint(float *x, float *y, unsigned index) const
{
    // Compares with the points as they are before the move, so constrainPoint has to run before
    // setPoint.
    const auto near = [&](unsigned other) {
        const float dx = *x - m_afPoints[other][0];
        const float dy = *y - m_afPoints[other][1];
        return std::sqrt(dx * dx + dy * dy) <= 0.05f;
    };
    switch (m_iMode) {
    case 1:
    case 2:
        // Points keep more than 0.05 apart. A move that comes closer is refused whole and the
        // point stays: with a neighbour at (0.5, 0.5), a move to (0.53, 0.5) has no effect.
        for (unsigned other = 0; other <= unsigned(m_iMode); ++other) {
            if (other != index && index <= unsigned(m_iMode) && near(other)) {
                *x = m_afPoints[index][0];
                *y = m_afPoints[index][1];
                return;
            }
        }
        break;
    case 3:
        if (index >= 6)
            break;
        // Keeps a moved point in x order, 0.05 or more from its neighbours. Only x is refused, y
        // still follows the mouse: between neighbours at 0.2 and 0.6, a point asked to go to 0.22
        // keeps its old x.
        if (index >= 1 && *x < m_afPoints[index - 1][0] + 0.05f)
            *x = m_afPoints[index][0];
        if (index <= 4 && *x > m_afPoints[index + 1][0] - 0.05f)
            *x = m_afPoints[index][0];
        // The ends are pinned after the neighbour tests, so the curve spans 0 to 1 whatever those
        // decided.
        if (index == 0)
            *x = 0.0f;
        if (index == 5)
            *x = 1.0f;
        break;
    case 4: {
        // The wheel is a circle of radius 0.5 about the centre. A point outside is pulled back
        // along its radius to the rim: (1, 1) becomes about (0.854, 0.854).
        const float dx = *x - 0.5f;
        const float dy = *y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > 0.5f) {
            *x = 0.5f + dx * 0.5f / r;
            *y = 0.5f + dy * 0.5f / r;
        }
        break;
    }
    default:
        break;
    }
}

// Does not emit valueUpdated; the caller decides when the edit is complete.
void HDRPositionPicker::movePoint(float x, float y, unsigned index)
{
    constrainPoint(&x, &y, index);
    setPoint(x, y, index);
    updateView();
}

void HDRPositionPicker::grabTest(float x, float y)
{
    m_iGrabbedPoint = -1;
    int count = 0;
    switch (m_iMode) {
    case 0:
    case 4: count = 1; break;
    case 1: count = 2; break;
    case 2: count = 3; break;
    case 3: count = 6; break;
    case 5: count = kPoints; break;
    default: break;
    }
    if (!m_pPictureLabel || count == 0)
        return;
    // The grab area reaches two point sizes to each side, turned into a share of the label: a size
    // of 5 on a label 283 wide gives 0.035. Width and height are handled separately, because the
    // label need not be square.
    const float size = float(MP_UI_GetPickerPointSize());
    const float hx = 2.0f * size / float(std::max(1, m_pPictureLabel->width()));
    const float hy = 2.0f * size / float(std::max(1, m_pPictureLabel->height()));
    for (int i = 0; i < count; ++i) {
        const float px = m_afPoints[i][0];
        // Curve values grow upwards, mouse positions downwards.
        const float py = m_iMode == 3 ? 1.0f - m_afPoints[i][1] : m_afPoints[i][1];
        if (px - hx < x && x < px + hx && py - hy < y && y < py + hy) {
            // Where grab areas overlap, the point with the lower index wins.
            m_iGrabbedPoint = i;
            return;
        }
    }
}

void HDRPositionPicker::mouseMove(float x, float y) { grabTest(x, y); }

void HDRPositionPicker::mousePress(float x, float y)
{
    if (m_iMode != 0 && m_iMode != 4)
        return;
    // In these modes the point jumps to the cursor; searching only afterwards finds it there, so
    // the press can go straight on into a drag.
    movePoint(x, y, 0);
    grabTest(x, y);
    // The constrained point may lie on the rim, away from the cursor.
    if (m_iMode == 4)
        m_iGrabbedPoint = 0;
}

void HDRPositionPicker::showCustomPreset()
{
    // comboBoxIndexChanged ignores entry 0, so the points stay as edited.
    for (GUI::CComboBox *box : {m_pGradationComboBox, m_pEffectComboBox})
        if (box)
            box->setCurrentIndex(0);
}

void HDRPositionPicker::mouseDrag(float x, float y)
{
    if (m_iGrabbedPoint < 0)
        return;
    if (m_iMode == 3)
        y = 1.0f - y;
    const unsigned index = unsigned(m_iGrabbedPoint);
    // Must be determined before setPoint changes the point it compares with.
    const bool moved = x != m_afPoints[index][0] || y != m_afPoints[index][1];
    constrainPoint(&x, &y, index);
    setPoint(x, y, index);
    updateView();
    if (m_iMode == 3 && moved)
        showCustomPreset();
}

void HDRPositionPicker::mouseRelease(float, float)
{
    // A drag redraws as it goes but reports only here, once the button is released.
    if (m_iGrabbedPoint >= 0)
        emit valueUpdated();
}

// ---- spin boxes, presets, mirrors -------------------------------------------------------------------

void HDRPositionPicker::spinboxEditingFinished()
{
    // The boxes share this slot. In mode 0 the sender tells which coordinate changed, and the
    // other is taken from the current point rather than from its box, which holds only whole
    // pixels.
    const QObject *from = sender();
    if (m_iMode == 0) {
        if (from == m_pSpinBoxes[0]) {
            const int maximum = m_pSpinBoxes[0]->maximum();
            float x = maximum > 0 ? float(m_pSpinBoxes[0]->value()) / float(maximum) : 0.0f;
            float y = m_afPoints[0][1];
            constrainPoint(&x, &y, 0);
            setPoint(x, y, 0);
            updateView();
        } else if (from == m_pSpinBoxes[1]) {
            const int maximum = m_pSpinBoxes[1]->maximum();
            movePoint(m_afPoints[0][0], maximum > 0 ? float(m_pSpinBoxes[1]->value()) / float(maximum) : 0.0f, 0);
        }
        emit valueUpdated();
    } else if (m_iMode == 4) {
        if (from == m_pSpinBoxes[0] || from == m_pSpinBoxes[1] || from == m_pSpinBoxes[2]) {
            setColorRGB(m_pSpinBoxes[0]->value(), m_pSpinBoxes[1]->value(), m_pSpinBoxes[2]->value());
            updateView();
        }
        emit valueUpdated();
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iMode != 3 || index <= 0)
        return;
    // Taken from the sender, since selectSplinePreset sets m_iSplineCategory only after the box
    // has changed.
    const int category = sender() == m_pEffectComboBox ? 1 : 0;
    // Also writes the zeros of points 6 and up, which selectMatchingSplinePreset expects.
    for (int i = 0; i < kPoints; ++i) {
        float x = 0.0f, y = 0.0f;
        if (splinePresetPoint(category, index, i, &x, &y))
            setPoint(x, y, unsigned(i));
    }
    updateView();
    emit valueUpdated();
}

// Mirrors left to right and reverses the order as well, so x still rises from point 0 to point 5:
// (0.2, 0.27) at index 1 becomes (0.8, 0.27) at index 4. The copy is needed because the later
// points read places already overwritten.
void HDRPositionPicker::horMirrorButtonClicked()
{
    float old[6][2];
    std::copy(&m_afPoints[0][0], &m_afPoints[0][0] + 12, &old[0][0]);
    for (int i = 0; i < 6; ++i) {
        m_afPoints[i][0] = 1.0f - old[5 - i][0];
        m_afPoints[i][1] = old[5 - i][1];
    }
    showCustomPreset();
    updateView();
    emit valueUpdated();
}

// Only y turns over, (0.2, 0.27) to (0.2, 0.73); x and the order stay, so no copy is needed.
void HDRPositionPicker::verMirrorButtonClicked()
{
    for (int i = 0; i < 6; ++i)
        m_afPoints[i][1] = 1.0f - m_afPoints[i][1];
    showCustomPreset();
    updateView();
    emit valueUpdated();
}

// ---- curve files and the picker clipboard -------------------------------------------------------

void HDRPositionPicker::writeCurveFile(const QString &path) const
{
    QString why;
    if (!Platform::writeSettingsFile(path, [this](QSettings &settings) {
            // The keys count from 1, so x1 and y1 hold point 0. The six curve points are written,
            // the rest left out.
            for (int k = 1; k <= 6; ++k) {
                const float x = m_afPoints[k - 1][0];
                const float y = m_afPoints[k - 1][1];
                settings.setValue(QStringLiteral("x%1").arg(k), x);
                settings.setValue(QStringLiteral("y%1").arg(k), y);
                std::printf("x%d: %s - y%d: %s\n", k, qPrintable(QString::number(x)), k,
                            qPrintable(QString::number(y)));
            }
        }, &why))
        std::printf("HDRPositionPicker::writeCurveFile() -> %s\n", qPrintable(why));
    std::fflush(stdout);
}

void HDRPositionPicker::readCurveFile(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    for (int k = 1; k <= 6; ++k) {
        float x = 0.0f, y = 0.0f;
        // A pair is taken whole or not at all: if x3 is fine but y3 is missing or out of range,
        // point 2 keeps both old values. A missing file therefore changes no point.
        if (curveValue(settings, QStringLiteral("x%1").arg(k), &x) && curveValue(settings, QStringLiteral("y%1").arg(k), &y))
            setPoint(x, y, unsigned(k - 1));
    }
    // Runs even when nothing was accepted. Drawing and signalling are left to the callers.
    showCustomPreset();
}

// The clipboard is a file in the user's data folder, not the system clipboard, so a curve can pass
// between pickers and outlasts the program.
void HDRPositionPicker::toClipboardButtonClicked() { writeCurveFile(clipboardFilePath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    readCurveFile(clipboardFilePath());
    updateView();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    // An empty path, whether from the dialog or because no dialog is installed, writes nothing.
    const QString path = g_saveDialog ? g_saveDialog() : QString();
    if (!path.isEmpty())
        writeCurveFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = g_loadDialog ? g_loadDialog() : QString();
    if (path.isEmpty())
        return;
    readCurveFile(path);
    updateView();
    emit valueUpdated();
}

// ---- pick state ------------------------------------------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked()
{
    if (!m_pPipetteButton)
        return;
    // The click that just ended a pick state only unchecks the button.
    if (m_bPipetteUnderMouse) {
        // OnLeaveGlobalState sets this flag when the state ends with the cursor over the button,
        // and unchecks the button. The click then toggles it on again, and without this branch a
        // new pick would start at once. The flag counts for one click.
        m_bPipetteUnderMouse = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked())
        CGlobalState::Start(this);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    if (!m_pPositionButton)
        return;
    if (m_bPositionUnderMouse) {
        m_bPositionUnderMouse = false;
        m_pPositionButton->setChecked(false);
        return;
    }
    // OnEnterGlobalState learns from the checked button which pick is wanted, so the button must
    // be checked before the start.
    if (m_pPositionButton->isChecked())
        CGlobalState::Start(this);
}

void HDRPositionPicker::OnEnterGlobalState()
{
    // A leftover from an earlier pick must not let the first release through.
    m_bPressConsumed = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(g_CursorPipette);
        // Set together with the override cursor; OnLeaveGlobalState uses the kind to know whether
        // there is a cursor to restore.
        g_iPickKind = 4;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(g_CursorCross);
        g_iPickKind = 0;
    }
}

void HDRPositionPicker::OnLeaveGlobalState()
{
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    for (QPushButton *b : {m_pPipetteButton, m_pPositionButton})
        if (b)
            b->setChecked(false);
    if (g_iPickKind != -1)
        QApplication::restoreOverrideCursor();
    g_iPickKind = -1;
}

bool HDRPositionPicker::eventFilter(QObject *watched, QEvent *event)
{
    // With no pick by this picker, events go their usual way.
    if (!CGlobalState::IsRunning() || !CGlobalState::Current() || CGlobalState::Current()->Receiver() != this)
        return QWidget::eventFilter(watched, event);
    auto *label = g_pPreviewLabel;
    if (event->type() == QEvent::MouseButtonPress && label && watched == label
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Set before the checks below, so the matching release is let through even when the press
        // picks nothing.
        m_bPressConsumed = true;
        const QPointF pos = static_cast<QMouseEvent *>(event)->position();
        if (m_iMode == 4) {
            const QPixmap pixmap = label->pixmap();
            if (pixmap.isNull() || label->width() <= 0)
                return false;
            // From label to pixmap pixels, one factor for both axes: a pixmap 1600 wide on a label
            // 800 wide gives 2, so a click at (100, 50) reads pixel (200, 100). The colour is the
            // 8-bit one on display.
            const float s = float(pixmap.width()) / float(label->width());
            const QImage image = pixmap.toImage();
            const QPoint at(int(float(pos.x()) * s), int(float(pos.y()) * s));
            if (!image.valid(at))
                return false;
            const QRgb rgb = image.pixel(at);
            setColorRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
            updateView();
        } else {
            const int w = label->width();
            const int h = label->height();
            if (w <= 0 || h <= 0)
                return false;
            // The click as a share of the label's size, always for point 0, then limited by the
            // mode like a mouse move.
            movePoint(clamp01(float(pos.x()) / float(w)), clamp01(float(pos.y()) / float(h)), 0);
        }
        emit valueUpdated();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPressConsumed) {
        m_bPressConsumed = false;
        return false;
    }
    // In a Qt event filter true holds the event back, so during a pick the events that reach this
    // filter go no further, apart from a left press on the preview and the release after it.
    return true;
}
