/*
 * Fills the card from an exposure and turns clicks and slider moves into signals. setExposure
 * copies the exposure's state into the controls and stores the pointer last; the slots send that
 * pointer together with the new state or value and never write to the exposure. The card does not
 * own it, so it must be given another exposure or null before the shown one is destroyed. Some
 * slots also consult the global g_pExposureSeries, to refuse switching off or deleting the last
 * active exposure. Only the up and down slots change the series directly.
 */
#include "docks/info/HDRExposureGroupBox.h"

#include "model/CExposureSeries.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "gui/HDRDialogBases.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRExposureLabel.h"
#include "gui/HDRSlider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Translates in the context of the card's class, so the keys marked with QT_TR_NOOP below must be
// listed under that class in the translation.
QString cardToolTip(const char *key)
{
    return GUI::ToolTipHtml(HDRExposureGroupBox::tr(key));
}
} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget *parent) : QGroupBox(parent)
{
    const int step = GUI::ScreenStep();
    // QGroupBox sends clicked for user actions and not for setChecked, so setExposure can set the
    // check mark without reporting an activation.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260 + GUI::ByScreenWidth(50, 100, 150));

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, step == 2 ? 10 : 5, 4, 5);
    layout->setSpacing(5);

    auto *thumbnails = new QHBoxLayout;
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    layout->addLayout(thumbnails);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(cardToolTip(QT_TR_NOOP("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(cardToolTip(QT_TR_NOOP("tooltip Gewichtungsbild")));
    for (HDRExposureLabel *label : {m_pColourLabel, m_pWeightmapLabel}) {
        thumbnails->addWidget(label);
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    }

    auto *marks = new QHBoxLayout;
    marks->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(marks);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    marks->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(cardToolTip(QT_TR_NOOP("tooltip Synthetisch checkbox")));
    marks->addWidget(m_pSyntheticCheckBox);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete"), QIcon()));
    const int buttonSide = step == 2 ? 24 : 18;
    m_pDeleteButton->setMaximumSize(buttonSide, buttonSide);
    m_pDeleteButton->setToolTip(cardToolTip(QT_TR_NOOP("Bild entfernen")));
    marks->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);

    m_pGlobalWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"),
                                          QStringLiteral("%"), 0, 100, 5, 1, false,
                                          QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pGlobalWeightSlider->setToolTip(cardToolTip(QT_TR_NOOP("tooltip Global weight slider")));
    m_pGlobalWeightSlider->setDefaultValue(50);
    m_pGlobalWeightSlider->setMinimumWidth(246);
    layout->addWidget(m_pGlobalWeightSlider);
    connect(m_pGlobalWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);

    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"),
                                           QStringLiteral("%"), -100, 100, 10, 1, false,
                                           QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
    m_pExposureValueSlider->setToolTip(cardToolTip(QT_TR_NOOP("tooltip EV slider")));
    m_pExposureValueSlider->setDefaultValue(0);
    layout->addWidget(m_pExposureValueSlider);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    // Until setExposure supplies an exposure the card is disabled, and no click reaches its slots.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

HDRExposureGroupBox::~HDRExposureGroupBox() = default;

void HDRExposureGroupBox::showEvent(QShowEvent *event)
{
    // Styles and size are set on the first show only. setExposure hides and shows the card
    // repeatedly, and without the flag each show would resolve the style and resize the card
    // again.
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(GUI::ResolveStyle(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

void HDRExposureGroupBox::drawThumbnails(CExposure *exposure)
{
    // Null keeps the old pictures; the full setExposure clears them itself.
    if (!exposure)
        return;
    // The pixmaps are requested in the labels' current size, which HDRExposureLabel fixes in its
    // constructor, so they are right even before the card is first shown.
    m_pColourLabel->setPixmap(exposure->GetPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
    m_pWeightmapLabel->setPixmap(exposure->GetWeightmapPixmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
}

void HDRExposureGroupBox::setExposure(CExposure *exposure, bool thumbnailsOnly)
{
    if (thumbnailsOnly) {
        drawThumbnails(exposure);
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColourLabel->setVisible(true);
    m_pWeightmapLabel->setVisible(true);
    if (exposure) {
        show();
        // The order matters: setCheckable(true) also checks the box, so the exposure's real state
        // has to be set after it.
        setCheckable(true);
        setChecked(exposure->Active);
        setEnabled(true);
        setTitle(Helper::CaptionText(exposure->GetFileName()));
        m_pSyntheticCheckBox->setChecked(exposure->Synthetic);
        // The controls follow the check mark, so an exposure that is switched off keeps its values
        // on display but cannot be changed or deleted.
        const bool on = isChecked();
        m_pDeleteButton->setEnabled(on);
        m_pColourLabel->setEnabled(on);
        m_pWeightmapLabel->setEnabled(on);
        m_pGlobalWeightSlider->setEnabledSilently(on);
        m_pExposureValueSlider->setEnabledSilently(on);
        drawThumbnails(exposure);
        m_pGlobalWeightSlider->setValueRel(exposure->GlobalWeight);
        m_pExposureValueSlider->setValueRel(exposure->ExposureValue);
        // The mark and the delete button exclude each other: a master exposure shows the mark and
        // offers no deletion.
        m_pMasterLabel->setVisible(exposure->Master);
        m_pDeleteButton->setVisible(!exposure->Master);
        m_pSyntheticCheckBox->hide();
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pSyntheticCheckBox->setVisible(true);
        m_pDeleteButton->setEnabled(true);
        m_pDeleteButton->hide();
        m_pMasterLabel->hide();
        m_pColourLabel->clear();
        m_pWeightmapLabel->clear();
    }
    m_pGlobalWeightSlider->setVisible(true);
    m_pExposureValueSlider->setVisible(true);
    m_pSpacer->hide();
    // Changed only here, so during the update the slots still see the previous exposure. The
    // thumbnailsOnly path returns earlier and never changes the pointer, even if it drew another
    // exposure.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::setHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->setHighlight(colour);
    m_pWeightmapLabel->setHighlight(weightmap);
}

void HDRExposureGroupBox::clearSelectedState()
{
    if (g_pExposureSeries && g_pExposureSeries->Count() > 0)
        m_bSelected = false;
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The last active exposure cannot be switched off.
    if (!checked && g_pExposureSeries && g_pExposureSeries->CountActiveExposures() == 1) {
        // The box has already unchecked itself when clicked arrives, so the mark is put back, with
        // toggled held back by the blocker. The count still includes this exposure: with two
        // active it is 2 and the click passes, with one it is 1 and the click is refused.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pGlobalWeightSlider->setEnabledSilently(checked);
    m_pExposureValueSlider->setEnabledSilently(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    // Unlike labelClicked and the slider slots, this one emits for an empty card too, so receivers
    // must accept a null exposure.
    if (!m_pExposure)
        clearSelectedState();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // Counts active exposures, not all: a series of three with one active refuses the deletion.
    // Without a series the message appears as well.
    if (g_pExposureSeries && g_pExposureSeries->CountActiveExposures() > 1) {
        clearSelectedState();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(GUI::ScreenStep() == 2 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                             : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Set before the box is shown, because changing the window flags of a visible widget hides it.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::RunModal(box);
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    // Both thumbnails share this slot, and sender() tells them apart. A direct call matches
    // neither label and does nothing.
    if (sender() == m_pColourLabel) {
        clearSelectedState();
        // The label emits clicked before it changes its highlight, so the negation gives the state
        // it is about to take: a click on a highlighted thumbnail deselects. It must be read
        // before the emit below, during which the dock resets both highlights.
        m_bSelected = !m_pColourLabel->m_bHighlighted;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightmapLabel) {
        clearSelectedState();
        m_bSelected = !m_pWeightmapLabel->m_bHighlighted;
        emit displayExposureWeightmap(m_pExposure);
    }
}

int HDRExposureGroupBox::indexInDock() const
{
    // The card sits in the dock's content widget and not directly in the dock, so the search
    // climbs the parent chain. Outside a dock the result is -1, which the up and down slots
    // refuse.
    for (QObject *p = parent(); p; p = p->parent())
        if (auto *dock = qobject_cast<HDRExposureDockWidget *>(p))
            return dock->indexOfGroupBox(this);
    return -1;
}

void HDRExposureGroupBox::upButtonClicked()
{
    const int i = indexInDock();
    if (i > 0 && g_pExposureSeries) {
        g_pExposureSeries->SwapExposures(i, i - 1);
        emit SigForceRecalcHDR(true, false);
    }
}

void HDRExposureGroupBox::downButtonClicked()
{
    const int i = indexInDock();
    // The last exposure has no successor: of three, index 0 and 1 can move down and 2 cannot. A
    // recalculation is requested only after a real swap.
    if (g_pExposureSeries && i >= 0 && i < g_pExposureSeries->Count() - 1) {
        g_pExposureSeries->SwapExposures(i, i + 1);
        emit SigForceRecalcHDR(true, false);
    }
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // There is no sender() test here because the dock calls this slot directly after a preset
    // change, when the slider is not the sender.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pGlobalWeightSlider->getValueRel());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Only a signal from the slider itself passes; a direct call sends nothing, unlike in
    // sliderWeightValueChanged.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->getValueRel());
}
