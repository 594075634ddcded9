// Editing the batch window's series: moving an image into a new series,
// cutting and pasting an image between series, removing one image, and
// dropping every one-image series. The video edition's cards reach these
// slots through their context menus and the series buttons.
#include "windows/batch/HDRBatchWindow.h"

#include "windows/batch/HDRBatchExposureWidget.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

int HDRBatchWindow::senderCardIndex() const
{
    return int(m_vecSeriesWidgets.indexOf(qobject_cast<HDRBatchExposureWidget *>(sender())));
}

void HDRBatchWindow::copyOperatorInto(CExposureSeries &series) const
{
    series.m_strOperatorKernel = m_Host.currentOperatorKernel ? m_Host.currentOperatorKernel() : QString();
    const std::vector<float> p =
        m_Host.currentOperatorParameters ? m_Host.currentOperatorParameters() : std::vector<float>();
    if (p.size() == 11u * 256u)
        std::copy(p.begin(), p.end(), &series.m_afOperatorParams[0][0]);
}

void HDRBatchWindow::setSeriesButtonsEnabled(bool on)
{
    for (QPushButton *button : {m_pActivateAllButton, m_pDeactivateAllButton, m_pOnePictureButton})
        if (button)
            button->setEnabled(on);
}

void HDRBatchWindow::connectSeriesWidget(HDRBatchExposureWidget *card)
{
    if (!card)
        return;
    const auto unique = Qt::UniqueConnection;
    connect(card, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject,
            unique);
    connect(card, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries, unique);
    connect(card, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries, unique);
    connect(card, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure, unique);
    connect(card, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure, unique);
    connect(card, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure, unique);
    card->m_bActionsEnabled = true;
}

// The cut mark names a thumbnail slot, and the images of a card move
// between its slots when one of them leaves: any change of the cut card's
// images ends the cut, so a later paste never moves another picture.
void HDRBatchWindow::forgetCutOf(HDRBatchExposureWidget *card)
{
    if (!card || g_pBatchCutWidget != card)
        return;
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    ForgetBatchCut();
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_vecSeriesWidgets.size(); ++i) {
        HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
        if (card && card->series() && card->isEnabled() && card->series()->Count() == 1)
            disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel *thumbnail)
{
    const int i = senderCardIndex();
    if (i < 0 || !thumbnail)
        return;
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    thumbnail->setEnabled(false);
    g_pBatchCutWidget = m_vecSeriesWidgets[i];
    g_pBatchCutLabel = thumbnail;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int t = senderCardIndex();
    if (t < 0)
        return;
    HDRBatchExposureWidget *target = m_vecSeriesWidgets[t];
    HDRBatchExposureWidget *from = g_pBatchCutWidget;
    HDRExposureLabel *label = g_pBatchCutLabel;
    ForgetBatchCut();
    if (!from || !label)
        return;
    label->setEnabled(true);
    // A full target refuses the image before it leaves its series: a paste
    // never loses a picture.
    const bool sameCard = from == target;
    if (!target->series() || (!sameCard && target->series()->Count() >= 3))
        return;
    CExposure *exposure = from->takeExposure(label, false);
    if (!exposure)
        return;
    if (!target->addExposure(exposure)) {
        from->addExposure(exposure); // back where it came from
        return;
    }
    target->refreshThumbnails();
    const int c = int(m_vecSeriesWidgets.indexOf(from));
    if (from->series() && from->series()->Count() > 0)
        from->refreshThumbnails();
    else if (c >= 0)
        disableBatchExposure(quint32(c));
    startPreviews(c, t, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel *thumbnail)
{
    const int i = senderCardIndex();
    if (i < 0 || !thumbnail)
        return;
    HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
    forgetCutOf(card);
    thumbnail->setEnabled(true);
    card->takeExposure(thumbnail, true);
    if (!card->series() || card->series()->Count() == 0) {
        disableBatchExposure(quint32(i));
        return;
    }
    card->refreshThumbnails();
    startPreviews(i, -1, true);
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel *thumbnail)
{
    const int i = senderCardIndex();
    if (i < 0 || !thumbnail)
        return;
    HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
    forgetCutOf(card);
    thumbnail->setEnabled(true);
    CExposure *exposure = card->takeExposure(thumbnail, false);
    if (!exposure)
        return;
    // The old card keeps its place even when it has no image left.
    card->refreshThumbnails();
    enableCard(addSeriesWidget(exposure));
    m_pImagesScrollArea->verticalScrollBar()->setValue(0);
    startPreviews(int(m_vecSeriesWidgets.size()) - 1, -1, true);
}
