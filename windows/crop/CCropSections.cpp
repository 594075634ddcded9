/*
 * Builds the three control rows of the crop window and keeps them in step with the window's crop
 * record. A change in the top or subtitle row runs a handler that writes the record, or calls
 * SetAspect for the aspect, and most handlers then emit SigUpdate(3). The way back is UpdateState,
 * Reset and SetFromData, which set the widgets from the record and the region and block signals
 * where an echo would write the record again. The top row needs SetUpAspectRatios before
 * SetFromData can select an aspect, and ResetButtons makes the next set-up rebuild the list. The
 * bottom row holds no crop settings: its buttons go straight to slots of the window, and the
 * window's mode decides which of them show.
 */
#include "windows/crop/CCropSections.h"

#include "gui/GUIFit.h"
#include "windows/crop/CCropLabel.h"
#include "windows/crop/CCropNames.h"
#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropWindow.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "model/export/SCropData.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>

namespace {
namespace cropsections {
// The text goes in as markup, so a translation containing < or & is read as HTML. Being rich text,
// the tool tip is also wrapped by Qt when it is long.
QString sectionTip(const QString &translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

// An icon the theme lacks comes back as a null icon, so the button stays blank but still works and
// keeps its tool tip.
QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// The unchecked state is set before the caller connects toggled, so building a button never runs
// its handler.
GUI::CPushButton *toggle(QWidget *parent, const QIcon &icon, const QString &toolTip, int size)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(size, size);
    button->setIcon(icon);
    button->setToolTip(toolTip);
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

constexpr float kGoldenRatio = 0.381966f;
} // namespace cropsections
} // namespace

using namespace cropsections;

// ---- top section ------------------------------------------------------------------------------

CCropTopControls::CCropTopControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window)
    , m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    // Matched by an equal spacer at the end of the row, so spare width is taken up on both sides
    // of the controls.
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    const int s22 = GUI::ScaleForScreen(22), s26 = GUI::ScaleForScreen(26);
    m_pAspectResetButton = new QPushButton(this);
    m_pAspectResetButton->setFixedSize(s22, s22);
    m_pAspectResetButton->setIcon(themeIcon("CropFormatReset"));
    m_pAspectResetButton->setToolTip(sectionTip(tr("tooltip Crop Window Reset Aspect Ratio")));
    connect(m_pAspectResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pAspectResetButton);

    m_pAspectCombo = new GUI::CComboBox(this);
    m_pAspectCombo->setToolTip(sectionTip(tr("tooltip Crop Window Aspect Ratio")));
    m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectCombo->setMaxVisibleItems(30);
    connect(m_pAspectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectCombo);

    // Both value boxes share one slot. The mapper turns their valueChanged into index 0 or 1,
    // which tells OnAspectValueChanged which number the user typed and which one may be adapted.
    auto *mapper = new QSignalMapper(this);
    const QString tips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"), tr("tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto *box = new GUI::CDoubleSpinBox(this);
        box->setFixedHeight(s22);
        box->setDecimals(2);
        box->setAlignment(Qt::AlignRight);
        box->setRange(CAspectRatio::kMinValue, CAspectRatio::kMaxValue);
        // With tracking on, valueChanged fires while the user types: entering 16 reports 1 first
        // and then 16, and both pass through OnAspectValueChanged.
        box->setKeyboardTracking(true);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                          "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
        box->setToolTip(sectionTip(tips[i]));
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(box, i);
        m_apAspectValueBoxes[i] = box;
        layout->addWidget(box);
        if (i == 0) {
            m_pAspectColonLabel = new QLabel(QStringLiteral(":"), this);
            layout->addWidget(m_pAspectColonLabel);
        }
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropTopControls::OnAspectValueChanged);

    layout->addSpacing(20);
    m_pCenterCropButton = toggle(this, themeIcon("CropMode_Center"), sectionTip(tr("tooltip Crop Window Center Crop")), s26);
    // toggled also fires when code changes the check state, so ResetButtons reaches this handler
    // as well as a click does.
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    layout->addWidget(m_pCenterCropButton);

    layout->addSpacing(75);
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    const QIcon helperIcons[4] = {themeIcon("CropHelplines_None"), themeIcon("CropHelplines_GoldenerSchnitt"),
                                  themeIcon("CropHelplines_Drittel"), themeIcon("CropHelplines_GoldenSpiral")};
    const QString helperTips[4] = {tr("tooltip Crop Window Helplines None"),
                                   tr("tooltip Crop Window Helplines GoldenerSchnitt"),
                                   tr("tooltip Crop Window Helplines Drittel"),
                                   tr("tooltip Crop Window Helplines GoldenSpiral")};
    // The loop index is the group id that OnHelperChanged switches on and the array index that
    // SetFromData uses. Icons, tool tips and both methods must keep the same order: none, golden
    // section, thirds, spiral.
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(this);
        button->setFixedSize(Helper::Round(float(s26) * 1.36f), s26);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(helperIcons[i]);
        button->setToolTip(sectionTip(helperTips[i]));
        m_pHelperGroup->addButton(button, i);
        m_apHelperButtons[i] = button;
        layout->addWidget(button);
    }
    // idPressed reports a press by the user, not setChecked from code, so ResetButtons and
    // SetFromData can move the check mark without writing the record. It arrives before the check
    // state changes, which is why the handler relies on the id alone.
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);

    layout->addSpacing(20);
    m_pCenterMarkingButton =
        toggle(this, themeIcon("CropHelpLines_Center"), sectionTip(tr("tooltip Crop Window Center Marking")), s26);
    connect(m_pCenterMarkingButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    m_pHelperFlipXButton =
        toggle(this, themeIcon("CropHelplines_flipX"), sectionTip(tr("tooltip Crop Window Helplines GoldenSpiral FlipX")), s26);
    connect(m_pHelperFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    m_pHelperFlipYButton =
        toggle(this, themeIcon("CropHelplines_flipY"), sectionTip(tr("tooltip Crop Window Helplines GoldenSpiral FlipY")), s26);
    connect(m_pHelperFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addWidget(m_pCenterMarkingButton);
    layout->addWidget(m_pHelperFlipXButton);
    layout->addWidget(m_pHelperFlipYButton);
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

CCropTopControls::~CCropTopControls() = default;

// Puts the buttons back to their initial state and marks the aspect list as outdated; the list
// itself is rebuilt by the next SetUpAspectRatios.
void CCropTopControls::ResetButtons()
{
    m_bAspectsSetUp = false;
    // The exclusive group unchecks the previous button. The helper type and ratio in the record
    // are not touched here, because this group listens to presses only.
    m_apHelperButtons[0]->setChecked(true);
    // Each of these four buttons that was on runs its toggled handler, which writes false to the
    // record and emits SigUpdate(3). One that was already off does nothing.
    m_pCenterMarkingButton->setChecked(false);
    m_pCenterCropButton->setChecked(false);
    m_pHelperFlipXButton->setChecked(false);
    m_pHelperFlipYButton->setChecked(false);
}

// Fills the combo once crops are possible. Until then it offers the free ratio alone and each call
// rebuilds the list.
void CCropTopControls::SetUpAspectRatios()
{
    if (m_bAspectsSetUp)
        return;
    const bool possible = m_pCropWindow->Region()->m_bCropPossible;
    // Clearing and filling change the current row. Unblocked, those changes would reach
    // OnAspectSelected and set aspects nobody chose.
    m_pAspectCombo->blockSignals(true);
    m_pAspectCombo->clear();
    m_vecAspectValues.clear();
    m_vecAspectIndices.clear();
    for (int value = 0; value < CAspectRatio::eRATIO_COUNT; ++value) {
        if (!possible && value != CAspectRatio::eRATIO_FREE)
            continue;
        // Separators occupy rows too, so a preset value and its row drift apart. One inserted at
        // count 5 takes row 5 and the preset after it gets row 6.
        if (CropNames::IsAspectGroupStart(value))
            m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
        m_vecAspectValues.append(value);
        // Taken before addItem, when count() is still the row the new item is about to get. The
        // two lists stay parallel, and SetFromData uses them to find the row of a preset.
        m_vecAspectIndices.append(m_pAspectCombo->count());
        m_pAspectCombo->addItem(CropNames::AspectDisplayName(value), QVariant::fromValue(int(value)));
    }
    m_pAspectCombo->blockSignals(false);
    GUI::WriteDiagnosticLine(QStringLiteral("CCropTopControls::SetUpAspectRatios(): %1 Item(s) available.")
                                 .arg(m_pAspectCombo->count()));
    // Signals are on again, so the move from row 0, which became current during filling, to row 1
    // runs OnAspectSelected and sets the window's aspect. Without a possible crop row 0 is current
    // already and nothing is signalled.
    m_pAspectCombo->setCurrentIndex(possible ? 1 : 0);
    // Stays false while no crop is possible, so a later call replaces the short list with the full
    // one.
    m_bAspectsSetUp = possible;
}

void CCropTopControls::OnAspectSelected(int row)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropTopControls::OnAspectSelected(): %1").arg(row));
    // Qt reports -1 when no row is selected.
    if (row < 0 || row >= m_pAspectCombo->count())
        return;
    bool ok = false;
    // A separator row carries no item data, so the conversion fails and the row is ignored.
    const int value = m_pAspectCombo->itemData(row).toInt(&ok);
    if (!ok || !CAspectRatio::IsValidPreset(value))
        return;
    m_pCropWindow->SetAspect(value);
}

// Keeps the number just typed and fits the other one to the aspect limits of the region, then
// hands both to the window.
void CCropTopControls::OnAspectValueChanged(int which)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropTopControls::OnAspectValueChanged(): %1").arg(which));
    const float lo = m_pCropWindow->Region()->m_fMinAspect;
    const float hi = m_pCropWindow->Region()->m_fMaxAspect;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // limits; the limits are divisors below.
    if (!(lo > 0.0f) || !(hi > 0.0f))
        return;
    float a = float(m_apAspectValueBoxes[0]->value());
    float b = float(m_apAspectValueBoxes[1]->value());
    // The limits apply to a / b, so for a fixed a the bounds of b are a / lo and a / hi. With
    // limits 0.5 and 2 and a typed as 16 they are 32 and 8, and a b of 5 becomes 8. Two decimals
    // match what the box can show.
    if (which == 0)
        b = Helper::RoundToDecimals(Helper::ClampToBounds(b, a / lo, a / hi), 2);
    else if (which == 1)
        a = Helper::RoundToDecimals(Helper::ClampToBounds(a, b * lo, b * hi), 2);
    else
        return;
    if (m_pAspectCombo->currentIndex() != 2)
        m_pAspectCombo->SetCurrentIndex(2, true);
    // Comes after the row change, so the typed pair is the last aspect this method leaves with the
    // window.
    m_pCropWindow->SetAspect(a, b);
}

// Drops the image rectangle in both the region and the label. The region adopts a new one only
// while it has none, so without the Reset the crop would stay where the user left it. SetFromData
// also ends here.
void CCropTopControls::OnAspectReset()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropTopControls::OnAspectReset()"));
    m_pCropWindow->Region()->Reset();
    m_pCropWindow->Label()->ClearImageRect();
    emit SigUpdate(3);
}

// Translates the button id into a type and a ratio: 0 for no lines, 1 for section lines at the
// given ratio, 2 for the spiral. Golden section and thirds share type 1 and differ in the ratio
// alone, so both fields have to be written together.
void CCropTopControls::OnHelperChanged(int id)
{
    SCropData &data = m_pCropWindow->Data();
    switch (id) {
    case 1:
        data.m_iHelperType = 1;
        data.m_fHelperRatio = kGoldenRatio;
        break;
    case 2:
        data.m_iHelperType = 1;
        data.m_fHelperRatio = 1.0f / 3.0f;
        break;
    case 3:
        data.m_iHelperType = 2;
        data.m_fHelperRatio = kGoldenRatio;
        break;
    default:
        data.m_iHelperType = 0;
        // No lines are drawn for type 0; the negative ratio cannot be mistaken for one of the real
        // ones.
        data.m_fHelperRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool on)
{
    m_pCropWindow->Data().m_bCenterMarking = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool on)
{
    m_pCropWindow->Data().m_bCenterCrop = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool on)
{
    m_pCropWindow->Data().m_bHelperFlipX = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool on)
{
    m_pCropWindow->Data().m_bHelperFlipY = on;
    emit SigUpdate(3);
}

// Derives what is enabled and shown from the region and the record. It writes neither of them, so
// it may run after any change.
void CCropTopControls::UpdateState(bool bFocusBack)
{
    const CCropRegion *region = m_pCropWindow->Region();
    const SCropData &data = m_pCropWindow->Data();
    const bool possible = region->m_bCropPossible;
    m_pAspectCombo->setEnabled(possible);
    const bool placed = !CCropRegion::IsEmpty(region->m_ImageRect);
    // The crop counts as unchanged when all four edges equal those of the largest rectangle of the
    // chosen aspect; a single pixel of difference enables the reset button. Without an image
    // rectangle the comparison is skipped and the result is false.
    const bool atAspect = placed && region->m_CropRect.Left() == region->m_AspectRect.Left()
                          && region->m_CropRect.Top() == region->m_AspectRect.Top()
                          && region->m_CropRect.Right() == region->m_AspectRect.Right()
                          && region->m_CropRect.Bottom() == region->m_AspectRect.Bottom();
    m_pAspectResetButton->setEnabled(possible && !atAspect);
    // The free ratio and the image's own ratio have no pair of numbers to edit, so the boxes show
    // dashes and are disabled.
    const bool values = data.m_AspectRatio.m_eRatio != CAspectRatio::eRATIO_FREE
                        && data.m_AspectRatio.m_eRatio != CAspectRatio::eRATIO_IMAGE;
    const float shown[2] = {data.m_AspectRatio.m_fCustomA, data.m_AspectRatio.m_fCustomB};
    for (int i = 0; i < 2; ++i) {
        GUI::CDoubleSpinBox *box = m_apAspectValueBoxes[i];
        // setValue would otherwise run OnAspectValueChanged, which moves the combo to row 2 and
        // sets the aspect anew as if the user had typed. The former blocking state is put back
        // afterwards.
        const bool was = box->blockSignals(true);
        if (values) {
            box->setAlignment(Qt::AlignRight);
            // Left in place, the special text would hide a genuine value that equals the minimum
            // of the box.
            box->setSpecialValueText(QString());
            box->setValue(double(shown[i]));
        } else {
            box->setAlignment(Qt::AlignCenter);
            // Qt shows this text only while the value equals the minimum of the box, so the dashes
            // depend on the 1.0 set next being CAspectRatio::kMinValue.
            box->setSpecialValueText(QStringLiteral("----"));
            box->setValue(1.0);
        }
        box->setEnabled(values);
        box->blockSignals(was);
    }
    m_pAspectColonLabel->setEnabled(values);
    // Flipping applies to the spiral alone. The flip flags in the record survive while the buttons
    // are disabled.
    const bool spiral = data.m_iHelperType == 2;
    m_pHelperFlipXButton->setEnabled(spiral);
    m_pHelperFlipYButton->setEnabled(spiral);
    // On request, a ratio box hands the keyboard focus to the combo. This is tied to a possible
    // crop because the combo is disabled otherwise and could not take the focus.
    if (bFocusBack && possible)
        for (GUI::CDoubleSpinBox *box : m_apAspectValueBoxes)
            if (box->hasFocus())
                m_pAspectCombo->setFocus(Qt::OtherFocusReason);
}

// Shows a given record in the top row and then starts with a fresh crop rectangle.
void CCropTopControls::SetFromData(const SCropData &data)
{
    // An empty list means SetUpAspectRatios has not run, and the combo is left alone.
    if (m_vecAspectValues.size() == m_vecAspectIndices.size() && !m_vecAspectValues.isEmpty()) {
        const int k = m_vecAspectValues.indexOf(int(data.m_AspectRatio.m_eRatio));
        // A preset that is not in the list gives -1 and keeps the current row. This happens for
        // every ratio but the free one while no crop is possible.
        if (k >= 0 && m_vecAspectIndices[k] < m_pAspectCombo->count())
            m_pAspectCombo->SetCurrentIndex(m_vecAspectIndices[k], true);
    }
    // Exact float comparison works here because OnHelperChanged stores these same constants. A
    // type 1 record with another ratio matches no branch and leaves the checked button as it is.
    if (data.m_iHelperType == 0)
        m_apHelperButtons[0]->setChecked(true);
    else if (data.m_iHelperType == 1 && data.m_fHelperRatio == kGoldenRatio)
        m_apHelperButtons[1]->setChecked(true);
    else if (data.m_iHelperType == 1 && data.m_fHelperRatio == 1.0f / 3.0f)
        m_apHelperButtons[2]->setChecked(true);
    else if (data.m_iHelperType == 2)
        m_apHelperButtons[3]->setChecked(true);
    GUI::SetButtonChecked(m_pCenterMarkingButton, data.m_bCenterMarking, true);
    GUI::SetButtonChecked(m_pCenterCropButton, data.m_bCenterCrop, true);
    GUI::SetButtonChecked(m_pHelperFlipXButton, data.m_bHelperFlipX, true);
    GUI::SetButtonChecked(m_pHelperFlipYButton, data.m_bHelperFlipY, true);
    // Last, so that the update it emits finds all buttons already set.
    OnAspectReset();
}

// ---- subtitle section -------------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow *window)
    : QWidget(window)
    , m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    auto *label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(90);
    layout->addWidget(label, 0, Qt::AlignLeft);

    m_pTextEdit = new GUI::CLineEdit(1, QString(), this);
    // Half the window's width at construction time, at least 1 pixel. The width is fixed and does
    // not follow later changes of the window's size.
    m_pTextEdit->setFixedWidth(std::max(1, window ? window->width() / 2 : 200));
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setMaxLength(kMaxTextLength);
    m_pTextEdit->setToolTip(sectionTip(tr("tooltip Crop Window SubTitle")));
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pTextEdit, 0, Qt::AlignLeft);
    layout->addStretch();

    const int s26 = GUI::ScaleForScreen(26);
    m_pBackgroundButton = toggle(this, themeIcon("CropTextBackground"), sectionTip(tr("tooltip Crop Window Background")), s26);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);

    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum));
    // A button group is exclusive by default, so one size at a time is checked. The ids 0 to 2 are
    // the values stored as m_iTextSize.
    auto *sizeGroup = new QButtonGroup(this);
    const QIcon sizeIcons[3] = {themeIcon("CropTextSmall"), themeIcon("CropTextMedium"), themeIcon("CropTextLarge")};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                 tr("tooltip Crop Window Font Large")};
    for (int i = 0; i < 3; ++i) {
        m_apSizeButtons[i] = toggle(this, sizeIcons[i], sectionTip(sizeTips[i]), s26);
        sizeGroup->addButton(m_apSizeButtons[i], i);
        layout->addWidget(m_apSizeButtons[i], 0, Qt::AlignRight);
    }
    connect(sizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum));
    // Id 0 stands for bottom and id 1 for top; OnPositionChanged, Reset and SetFromData all rely
    // on this order.
    auto *positionGroup = new QButtonGroup(this);
    const QIcon positionIcons[2] = {themeIcon("CropTextBottom"), themeIcon("CropTextTop")};
    const QString positionTips[2] = {tr("tooltip Crop Window Position Bottom"), tr("tooltip Crop Window Position Top")};
    for (int i = 0; i < 2; ++i) {
        m_apPositionButtons[i] = toggle(this, positionIcons[i], sectionTip(positionTips[i]), s26);
        positionGroup->addButton(m_apPositionButtons[i], i);
        layout->addWidget(m_apPositionButtons[i], 0, Qt::AlignRight);
    }
    connect(positionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

CCropSubtitleControls::~CCropSubtitleControls() = default;

// Runs for typed text and also for setText and clear from code, which is why Reset and SetFromData
// block the field's signals.
void CCropSubtitleControls::OnSubTitleChanged(const QString &text)
{
    // The field holds at most kMaxTextLength characters; text set from code
    // is cut to the same length.
    m_pCropWindow->Data().strText = text.left(kMaxTextLength);
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool on)
{
    m_pCropWindow->Data().m_bTextBackground = on;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int id)
{
    // An id outside 0 to 2 leaves the stored size alone, but the update is emitted all the same.
    if (id >= 0 && id <= 2)
        m_pCropWindow->Data().m_iTextSize = id;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    if (id == 0)
        m_pCropWindow->Data().m_bTextBottom = true;
    else if (id == 1)
        m_pCropWindow->Data().m_bTextBottom = false;
    emit SigUpdate(3);
}

// Empties the text field and sets the buttons from the window's current record.
void CCropSubtitleControls::Reset()
{
    const SCropData &data = m_pCropWindow->Data();
    // Blocked so that clearing the field does not write an empty strText into the record.
    const bool was = m_pTextEdit->blockSignals(true);
    m_pTextEdit->clear();
    m_pTextEdit->blockSignals(was);
    // If the state changes, the toggled handler writes back the value just read from the record
    // and emits an update. Size and position listen to presses and stay silent.
    m_pBackgroundButton->setChecked(data.m_bTextBackground);
    m_apPositionButtons[data.m_bTextBottom ? 0 : 1]->setChecked(true);
    // The size is used as an array index, so a value outside 0 to 2 must not get past this test;
    // the checked button then stays as it is.
    if (data.m_iTextSize >= 0 && data.m_iTextSize <= 2)
        m_apSizeButtons[data.m_iTextSize]->setChecked(true);
}

// Unlike Reset, this takes the values from the record passed in and shows its text as well.
void CCropSubtitleControls::SetFromData(const SCropData &data)
{
    const bool was = m_pTextEdit->blockSignals(true);
    m_pTextEdit->setText(data.strText);
    m_pTextEdit->blockSignals(was);
    GUI::SetButtonChecked(m_pBackgroundButton, data.m_bTextBackground, true);
    // Both buttons are set to opposite states. In an exclusive group Qt does not let the checked
    // button be unchecked directly; it gives way when the other one is checked.
    GUI::SetButtonChecked(m_apPositionButtons[0], data.m_bTextBottom, true);
    GUI::SetButtonChecked(m_apPositionButtons[1], !data.m_bTextBottom, true);
    for (int i = 0; i < 3; ++i)
        GUI::SetButtonChecked(m_apSizeButtons[i], i == data.m_iTextSize, true);
}

// ---- bottom section ---------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window)
    , m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    const int w = 2 * GUI::ScaleForScreen(76), h = GUI::ScaleForScreen(34);
    // Common construction of the bottom buttons. WidenToText follows setFixedSize, which would
    // otherwise overwrite any width it sets.
    const auto make = [&](const QString &text, const QString &toolTip) {
        auto *button = new QPushButton(text, this);
        button->setFixedSize(w, h);
        GUI::WidenToText(button);
        button->setToolTip(sectionTip(toolTip));
        // Push buttons in a QDialog are auto-default, so Enter pressed in a text field could
        // otherwise click one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    layout->addSpacing(6);
    m_pResetButton = make(tr("Reset"), tr("tooltip Crop Window Reset"));
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    // The video edition crops without scaling: no scale-and-save button.
    if (!CCropWindow::FreeCropOnly()) {
        m_pScaleAndSaveButton = make(tr("Skalieren und Speichern"), tr("tooltip Crop Window Skalieren und Speichern"));
        window->StyleAcceptButton(m_pScaleAndSaveButton);
        // Hidden until UpdateState finds the window in result mode.
        m_pScaleAndSaveButton->hide();
        connect(m_pScaleAndSaveButton, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);
        layout->addWidget(m_pScaleAndSaveButton, 0, Qt::AlignRight);
        layout->addSpacing(GUI::ScaleForScreen(76));
    }

    // Save and apply share one place in the row and the same slot, OnAccept. ShowForMode picks the
    // one that shows, using the indices AddObject returns.
    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton *save = make(tr("Speichern"), tr("tooltip Crop Window Speichern"));
    QPushButton *apply = make(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"));
    for (QPushButton *b : {save, apply}) {
        window->StyleAcceptButton(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    }
    m_iSaveIndex = m_pAcceptCapsule->AddObject(save);
    m_iApplyIndex = m_pAcceptCapsule->AddObject(apply);
    layout->addWidget(m_pAcceptCapsule);

    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton *cancel = make(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
    QPushButton *seriesCancel = make(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"));
    for (QPushButton *b : {cancel, seriesCancel}) {
        window->StyleCancelButton(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
    }
    m_iCancelIndex = m_pCancelCapsule->AddObject(cancel);
    m_iSeriesCancelIndex = m_pCancelCapsule->AddObject(seriesCancel);
    layout->addWidget(m_pCancelCapsule);
    layout->addSpacing(6);
}

CCropBottomControls::~CCropBottomControls() = default;

QPushButton *CCropBottomControls::SaveButton() const { return m_pAcceptCapsule->GetObject(m_iSaveIndex); }
QPushButton *CCropBottomControls::ApplyButton() const { return m_pAcceptCapsule->GetObject(m_iApplyIndex); }
QPushButton *CCropBottomControls::CancelButton() const { return m_pCancelCapsule->GetObject(m_iCancelIndex); }
QPushButton *CCropBottomControls::SeriesCancelButton() const
{
    return m_pCancelCapsule->GetObject(m_iSeriesCancelIndex);
}

// Every mode other than eMODE_RESULT gets the apply button and the series cancel button. The
// choice follows the argument, while UpdateState asks the window for its mode, so both have to
// agree.
void CCropBottomControls::ShowForMode(int mode)
{
    const bool result = mode == CCropWindow::eMODE_RESULT;
    m_pAcceptCapsule->ShowObject(result ? m_iSaveIndex : m_iApplyIndex);
    m_pCancelCapsule->ShowObject(result ? m_iCancelIndex : m_iSeriesCancelIndex);
}

void CCropBottomControls::UpdateState()
{
    if (m_pCropWindow->Mode() == CCropWindow::eMODE_RESULT) {
        // In result mode saving does not depend on a crop, so the button is always enabled.
        if (!SaveButton()->isEnabled())
            SaveButton()->setEnabled(true);
        // The button is created only when FreeCropOnly() is false, hence the null test here and
        // below.
        if (m_pScaleAndSaveButton)
            m_pScaleAndSaveButton->show();
    } else {
        // Outside result mode there is nothing to apply without an active crop, so the button
        // follows the region's state.
        const bool active = m_pCropWindow->Region()->IsCropActive();
        if (ApplyButton()->isEnabled() != active)
            ApplyButton()->setEnabled(active);
        if (m_pScaleAndSaveButton)
            m_pScaleAndSaveButton->hide();
    }
}
