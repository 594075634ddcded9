/*
 * Edits the target size in the crop window's own record. A finished entry or picked preset goes to
 * m_Rules, which writes factor, size and preset row into the record; UpdateControls then copies
 * the record back, so the controls show the corrected values and not what was typed. Because the
 * record is shared, accept and reject differ only in the dialog result. SetUpPresets has to run
 * after the crop size is in the record, as the list depends on it. Filling the list and moving the
 * focus happen with signals blocked, or they would re-enter the handlers.
 */
#include "windows/crop/CScaleAndSaveWindow.h"

#include "windows/crop/CCropNames.h"
#include "windows/crop/CCropWindow.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "model/export/SCropData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace scalesave {
// The tags make Qt treat the tool tip as rich text, which lets long lines wrap.
QString scaleTip(const QString &translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}
} // namespace scalesave
} // namespace

using namespace scalesave;

// Runs inside the dialog's constructor: window->m_pCropWindow is already set by the initialiser
// list, but window->m_pBottomControls is still null, so SaveButton() must not be called here.
CScaleAndSaveWindow::CNestedBottomControls::CNestedBottomControls(CScaleAndSaveWindow *window)
    : GUI::CGlobalSectionFrame(window)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int w = 2 * GUI::ScaleForScreen(76), h = GUI::ScaleForScreen(34);
    m_pSaveButton = new QPushButton(CScaleAndSaveWindow::tr("Speichern"), this);
    m_pSaveButton->setToolTip(scaleTip(CScaleAndSaveWindow::tr("tooltip Crop Window Scale Speichern")));
    m_pBackButton = new QPushButton(CScaleAndSaveWindow::tr("Zurück"), this);
    m_pBackButton->setToolTip(scaleTip(CScaleAndSaveWindow::tr("tooltip Crop Window Scale Abbrechen")));
    for (QPushButton *b : {m_pSaveButton, m_pBackButton}) {
        b->setFixedSize(w, h);
        // Enter presses an auto-default button of a QDialog. With both flags off, Enter in a
        // number box finishes the entry without closing the dialog.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    if (window->m_pCropWindow) {
        window->m_pCropWindow->StyleAcceptButton(m_pSaveButton);
        window->m_pCropWindow->StyleCancelButton(m_pBackButton);
    }
    connect(m_pSaveButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnSave);
    connect(m_pBackButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnBack);
    layout->addWidget(m_pSaveButton, 1, Qt::AlignLeft);
    layout->addWidget(m_pBackButton, 1, Qt::AlignRight);
}

// The button whose click closed the dialog can keep its under-mouse flag while hidden. Clearing it
// stops the button from being drawn as hovered at the next opening.
void CScaleAndSaveWindow::CNestedBottomControls::showEvent(QShowEvent *event)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::CNestedBottomControls::showEvent()"));
    m_pSaveButton->setAttribute(Qt::WA_UnderMouse, false);
    m_pBackButton->setAttribute(Qt::WA_UnderMouse, false);
    GUI::CGlobalSectionFrame::showEvent(event);
}

// m_Rules keeps a pointer to the crop window's record, so that window has to outlive the use of
// this dialog. With a null cropWindow the rules have no data and edits do nothing.
CScaleAndSaveWindow::CScaleAndSaveWindow(CCropWindow *cropWindow)
    : GUI::CDialog(cropWindow ? cropWindow->parentWidget() : nullptr)
    , m_pCropWindow(cropWindow)
    , m_Rules(cropWindow ? &cropWindow->Data() : nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Skalieren und Speichern"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(5);
    auto *headline = new QLabel(tr("Crop Window Scale Parameter Headline"), this);
    headline->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(headline);

    m_pPresetCombo = new GUI::CComboBox(this);
    m_pPresetCombo->setToolTip(scaleTip(tr("tooltip Crop Window Scale Presets")));
    m_pPresetCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pPresetCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPresetCombo->setMaxVisibleItems(30);
    connect(m_pPresetCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CScaleAndSaveWindow::OnPresetSelected);
    layout->addWidget(m_pPresetCombo);

    layout->addSpacing(15);
    auto *userHeadline = new QLabel(tr("Crop Window Scale User Parameter Headline"), this);
    userHeadline->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(userHeadline);

    auto *row = new QHBoxLayout;
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(2);
    // Equals the fixed lower limit in CScaleRules. The upper limit of the boxes is left wide
    // because the real one, the crop size, changes; WidthFinished and HeightFinished clamp to it.
    const int minSide = 32;
    m_pScaleBox = new GUI::CSpinBox(this, 1, 100);
    m_pScaleBox->setToolTip(scaleTip(tr("tooltip Crop Window Scale Percent Value")));
    m_pWidthBox = new GUI::CSpinBox(this, minSide, 999999);
    m_pWidthBox->setToolTip(scaleTip(tr("tooltip Crop Window Scale Width Value")));
    m_pHeightBox = new GUI::CSpinBox(this, minSide, 999999);
    m_pHeightBox->setToolTip(scaleTip(tr("tooltip Crop Window Scale Height Value")));
    // An entry below the range becomes the nearest bound instead of the previous value: typing 5
    // as the width gives 32.
    for (GUI::CSpinBox *box : {m_pScaleBox, m_pWidthBox, m_pHeightBox})
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_pWidthBox->setFixedWidth(GUI::ScaleForScreen(50));
    m_pHeightBox->setFixedWidth(GUI::ScaleForScreen(50));
    connect(m_pScaleBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnScaleFinished);
    connect(m_pWidthBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnWidthFinished);
    connect(m_pHeightBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnHeightFinished);
    row->addWidget(new QLabel(tr("Skalierung:"), this));
    row->addSpacing(15);
    row->addWidget(m_pScaleBox);
    row->addWidget(new QLabel(tr("%"), this));
    row->addSpacing(50);
    row->addWidget(new QLabel(tr("Auflösung:"), this));
    row->addSpacing(10);
    row->addWidget(m_pWidthBox);
    row->addWidget(new QLabel(tr("x"), this));
    row->addWidget(m_pHeightBox);
    layout->addLayout(row);

    layout->addSpacing(15);
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumHeight(1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pSeparator);
    layout->addSpacing(5);
    m_pBottomControls = new CNestedBottomControls(this);
    layout->addWidget(m_pBottomControls);
}

CScaleAndSaveWindow::~CScaleAndSaveWindow() = default;

// Clears only the record; the boxes keep their old contents until UpdateControls runs, at the
// latest in showEvent.
void CScaleAndSaveWindow::Reset()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::Reset()"));
    m_Rules.Reset();
}

// Separators take up combo rows too, so a row is an index into the list from BuildPresetList and
// not a preset id. The id travels as item data.
void CScaleAndSaveWindow::SetUpPresets()
{
    // Clearing the combo and adding its first item change the current index, which would call
    // OnPresetSelected and overwrite the record.
    const bool was = m_pPresetCombo->blockSignals(true);
    m_pPresetCombo->clear();
    for (const CScaleRules::SListItem &item : m_Rules.BuildPresetList()) {
        if (item.bSeparator)
            m_pPresetCombo->insertSeparator(m_pPresetCombo->count());
        else
            m_pPresetCombo->addItem(CropNames::ScalePresetDisplayName(item.iKeyRow), QVariant::fromValue(item.iPreset));
    }
    m_pPresetCombo->blockSignals(was);
}

void CScaleAndSaveWindow::UpdateControls()
{
    const SCropData *data = m_Rules.Data();
    if (!data)
        return;
    GUI::SetSpinBoxValue(m_pScaleBox, Helper::Round(data->m_fScale * 100.0f), true);
    GUI::SetSpinBoxValue(m_pWidthBox, data->m_iScaledWidth, true);
    GUI::SetSpinBoxValue(m_pHeightBox, data->m_iScaledHeight, true);
    // SelectPreset stores -1 for eNONE; the combo then stays on the row the user picked.
    if (data->m_iScalePreset >= 0)
        m_pPresetCombo->SetCurrentIndex(data->m_iScalePreset, true);
}

// A number box that loses the focus emits editingFinished, which would run its handler again and
// lead back here.
void CScaleAndSaveWindow::FocusSaveButton()
{
    QWidget *const blocked[4] = {m_pScaleBox, m_pWidthBox, m_pHeightBox, m_pPresetCombo};
    bool was[4];
    for (int i = 0; i < 4; ++i)
        was[i] = blocked[i]->blockSignals(true);
    SaveButton()->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 4; ++i)
        blocked[i]->blockSignals(was[i]);
}

void CScaleAndSaveWindow::showEvent(QShowEvent *event)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::QShowEvent()"));
    if (m_pCropWindow && m_pSeparator->isVisible()) {
        const QString sheet = m_pCropWindow->ResolveStyle(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
        if (m_pSeparator->styleSheet() != sheet)
            m_pSeparator->setStyleSheet(sheet);
    }
    UpdateControls();
    FocusSaveButton();
    GUI::CDialog::showEvent(event);
}

void CScaleAndSaveWindow::OnSave()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnSave()"));
    accept();
}

void CScaleAndSaveWindow::OnBack()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnBack()"));
    reject();
}

// Row -1 means no selection, and separator rows carry no id, so toInt fails for them; both are
// ignored. The row is passed along because the record stores it.
void CScaleAndSaveWindow::OnPresetSelected(int row)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnPresetSelected(): %1").arg(row));
    if (row < 0 || row >= m_pPresetCombo->count())
        return;
    bool ok = false;
    const int preset = m_pPresetCombo->itemData(row).toInt(&ok);
    if (!ok)
        return;
    m_Rules.SelectPreset(row, preset);
    UpdateControls();
}

// The result can exceed the entry: for a 1000 x 1000 crop, 1 percent is raised to 0.032 by the
// 32-pixel minimum, and the box then shows 3.
void CScaleAndSaveWindow::OnScaleFinished()
{
    const int v = std::max(m_pScaleBox->value(), 1);
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnScaleFinished(): %1").arg(v));
    m_Rules.ScaleFinished(v);
    UpdateControls();
    FocusSaveButton();
}

// Only the diagnostic line uses c; WidthFinished gets the raw entry and clamps it itself. When it
// returns false nothing was changed, so the controls need no update.
void CScaleAndSaveWindow::OnWidthFinished()
{
    const int c = Helper::ClampToBounds(m_pWidthBox->value(), m_Rules.MinimumWidth(),
                                        m_Rules.Data() ? m_Rules.Data()->m_iCropWidth : 0);
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnWidthFinished(): %1").arg(c));
    if (!m_Rules.WidthFinished(m_pWidthBox->value()))
        return;
    UpdateControls();
    FocusSaveButton();
}

// Here the height leads: for a 1200 x 800 crop an entry of 900 is cut to 800, and the boxes show
// the full crop.
void CScaleAndSaveWindow::OnHeightFinished()
{
    const int c = Helper::ClampToBounds(m_pHeightBox->value(), m_Rules.MinimumHeight(),
                                        m_Rules.Data() ? m_Rules.Data()->m_iCropHeight : 0);
    GUI::WriteDiagnosticLine(QStringLiteral("CScaleAndSaveWindow::OnHeightFinished(): %1").arg(c));
    if (!m_Rules.HeightFinished(m_pHeightBox->value()))
        return;
    UpdateControls();
    FocusSaveButton();
}
