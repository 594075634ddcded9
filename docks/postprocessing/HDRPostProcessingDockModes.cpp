// The editing modes, the export buttons and the smaller groups' buttons:
// repeated tone mapping, stencil and selective painter, web animation,
// panorama, radius display and copy to the original.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/HDRPostProcessingDockKit.h"

using namespace ppdockkit;

// ---- groups ------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // The sender alone tells the two buttons apart, so a call from anything but the expert button
    // ends in finish mode. Both check states are set outright: clicking the mode that is already
    // active keeps its button pressed instead of leaving neither chosen.
    if (sender() == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    } else {
        m_pFinishModeButton->setChecked(true);
        m_pExpertModeButton->setChecked(false);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->setChecked(false);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The edition decides which group each mode shows.
    const CPPDockEdition &edition = CPPDockEdition::Current();
    // Several groups share one section and so appear and vanish together. A widget pointer in this
    // table may be null; such an entry is skipped when the visibility is applied.
    const std::pair<QWidget *, CPPDockEdition::ESection> sections[] = {
        {m_pToneMappingCollapsible, CPPDockEdition::eToneMappingCatalogue},
        {m_pPostProcessCollapsible, CPPDockEdition::ePostProcessCatalogue},
        {m_pChoosenFilterGroup, CPPDockEdition::eChosenFilters},
        {m_pPageStack, CPPDockEdition::eParameterPages},
        {m_pMultipleTonemappingGroup, CPPDockEdition::eAssistants},
        {m_pGreyScaleGroupBox, CPPDockEdition::eAssistants},
        {m_pFilmTypGroupBox, CPPDockEdition::eAssistants},
        {m_pStructureGroupBox, CPPDockEdition::eAssistants},
        {m_pOptimizeGroupBox, CPPDockEdition::eAssistants},
        {m_pColorTonesGroupBox, CPPDockEdition::eAssistants},
        {m_pWebAnimGroup, CPPDockEdition::eWebAnimation},
        {m_pStencilGroup, CPPDockEdition::eStencil},
        {m_pSelectivePainterGroup, CPPDockEdition::eLocalAdjustments},
        {m_pLUTGroupBox, CPPDockEdition::eLUTArea},
    };
    // The edition also gets the number of stack entries, so its answer may differ between an empty
    // and a filled stack. A missing list counts as zero entries.
    auto apply = [&](bool expert) {
        const int entries = m_pStackList ? m_pStackList->count() : 0;
        for (const auto &[widget, section] : sections)
            if (widget)
                widget->setVisible(edition.IsSectionVisible(section, expert, entries));
    };
    // Two separate tests, not an either-or: with neither button checked every group keeps its
    // present visibility, and with both checked the finish layout is applied last and wins.
    if (m_pExpertModeButton && m_pExpertModeButton->isChecked())
        apply(true);
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked())
        apply(false);
}

// The names are compared exactly, including case, so at most one of the three export buttons shows
// and an unknown application hides them all. Cancel depends on the plug-in type alone.
void HDRPostProcessingDockWidget::SetImportApplication(const QString &application, const QString &pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

// Shared by all three export buttons. No target is passed on, because the buttons differ only in
// when they are visible.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (m_pHost)
        m_pHost->sendResultImageToImportApplication();
}
void HDRPostProcessingDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // Has to come before the exit call, so that the exit already finds the flag at 0.
    MP_UI_SetAskSaveProject(0);
    if (m_pHost)
        m_pHost->exitWithoutSaving();
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Kept to detect a click on the button that is already active: it changes nothing, so the
    // costly rerun below is left out.
    const int old = MP_UI_GetTonemappingMultiple();
    QObject *source = sender();
    m_pDaylightButton->setChecked(source == m_pDaylightButton);
    m_pDuskButton->setChecked(source == m_pDuskButton);
    m_pNightButton->setChecked(source == m_pNightButton);
    if (m_pDaylightButton->isChecked())
        MP_UI_SetTonemappingMultiple(0);
    if (m_pDuskButton->isChecked())
        MP_UI_SetTonemappingMultiple(1);
    if (m_pNightButton->isChecked())
        MP_UI_SetTonemappingMultiple(2);
    // The previews are stopped before the chain is rerun and requested again only afterwards, so
    // the two do not overlap.
    if (MP_UI_GetTonemappingMultiple() != old) {
        if (m_pHost)
            m_pHost->stopPresetPreviews();
        rerunChain(true);
        if (m_pHost)
            m_pHost->updatePresetPreviews(1);
    }
}

// The opposite direction to the click handler: the stored value sets the buttons. Anything other
// than 1 or 2, such as 0 or -1, shows as daylight, so exactly one button is checked. The stored
// value itself is not corrected.
void HDRPostProcessingDockWidget::UpdateTonemappingMultipleButtons()
{
    const int value = MP_UI_GetTonemappingMultiple();
    m_pDaylightButton->setChecked(value != 1 && value != 2);
    m_pDuskButton->setChecked(value == 1);
    m_pNightButton->setChecked(value == 2);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    rerunChain(true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(selectivePainterActiveButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    if (!g_pPainters || !m_pHost)
        return;
    // The painter changes the picture in place: the options may ask for a
    // restore point of the picture as it was.
    if (m_pHost->autoUndoBeforeStencilPainter())
        m_pHost->setUndo();
    m_pHost->addStatisticValue(QStringLiteral("m_iStencilWindowOpened"));
    // The stencil is off only while the picture is rebuilt, so that the painter starts from a
    // picture without its effect. The former value returns before the painter opens.
    const int active = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    // The stencil painter works in preview mode. If the mode is off, switching it on takes the
    // place of a rerun; if it is already on, nothing would switch, so the chain is rerun
    // explicitly.
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    if (!preview)
        m_pHost->togglePreviewModeButton();
    else
        rerunChain(true);
    m_pHost->stopPresetPreviews();
    MP_UI_SetStencilActive(active);
    int w = 0, h = 0;
    // The host hands out a read-only pointer, but the painter writes into the buffer, hence the
    // cast. Without an image the painter is not opened and the result counts as not accepted.
    auto *image = const_cast<std::uint16_t *>(m_pHost->postProcessedImage(&w, &h));
    const bool accepted = image && g_pPainters->ShowStencilPainter(image, w, h);
    // setChecked() does not emit clicked(), so the button and the stored value are set side by
    // side to stay in step.
    m_pStencilActiveButton->setChecked(true);
    MP_UI_SetStencilActive(1);
    if (accepted) {
        if (m_pCurrentChain) {
            m_pCurrentChain->m_bChanged = true;
            m_pCurrentChain->m_bChangeOutsidePreset = true;
        }
        // One update is enough. With preview off at the start it is on now, so switching back does
        // the work; with preview on at the start the mode is unchanged and the chain is updated
        // directly.
        if (getApplicationSettings()->m_bPreviewMode != preview)
            m_pHost->togglePreviewModeButton();
        else if (m_pCurrentChain)
            m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    if (!g_pPainters || !g_pPainters->HasSelectivePainter() || !m_pHost)
        return;
    if (m_pHost->autoUndoBeforeSelectivePainter())
        m_pHost->setUndo();
    m_pHost->addStatisticValue(QStringLiteral("m_iSelectivePaintWindowOpened"));
    // Three settings are saved and neutralised before the picture is rebuilt: both painters off,
    // the LUT skipped. Each must be put back below, whether the painter is accepted or cancelled.
    const int a = MP_UI_GetSelectivePainterActive();
    MP_UI_SetSelectivePainterActive(0);
    const int b = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    const int c = MP_UI_GetSkipLUT();
    MP_UI_SetSkipLUT(1);
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    // The reverse of the stencil painter: this one works with preview mode off, so the mode is
    // switched when it is on and the chain rerun when it is off.
    if (preview)
        m_pHost->togglePreviewModeButton();
    else
        rerunChain(true);
    m_pHost->stopPresetPreviews();
    // Only this painter's own setting returns before it opens. The stencil stays off and the LUT
    // skipped until it closes, so a recalculation in the meantime runs without them.
    MP_UI_SetSelectivePainterActive(a);
    const bool accepted = g_pPainters->ShowSelectivePainter(63);
    MP_UI_SetSkipLUT(c);
    MP_UI_SetStencilActive(b);
    selectivePainterActiveButton->setChecked(true);
    MP_UI_SetSelectivePainterActive(1);
    if (accepted) {
        if (m_pCurrentChain) {
            m_pCurrentChain->m_bChanged = true;
            m_pCurrentChain->m_bChangeOutsidePreset = true;
        }
        if (getApplicationSettings()->m_bPreviewMode != preview)
            m_pHost->togglePreviewModeButton();
        else if (m_pCurrentChain)
            m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    if (!g_pWebAnimation)
        return;
    if (m_pHost)
        m_pHost->logUsageAction(QStringLiteral("0460_WebAnimAsHtml"));
    const float p = m_pWebAnimQualitySlider->getValueRel();
    // Maps the slider's 0 to 1 onto a quality of 10 to 100: 0.5 gives 0.5 * 90 + 10 = 55. The
    // clamp matters only for positions outside that range, and the conversion drops fractions.
    const int quality = int(std::clamp(p * 90.0f + 10.0f, 1.0f, 100.0f));
    g_pWebAnimation->saveWebAnimationPage(m_pWebAnimTitle->text(), m_pWebAnimAuthor->text(), quality);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // The series is recalculated before the chain is rerun, so the chain works on the new result.
    // Without a series only the chain runs.
    if (m_pHost && m_pHost->exposureSeries())
        m_pHost->exposureSeries()->CalcHDR(false, true);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    if (!m_pHost)
        return;
    m_pHost->logUsageAction(QStringLiteral("0117_CopyResultToSource"));
    // The restore point must be set before the exposures are overwritten below.
    m_pHost->setUndo();
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    m_pHost->stopPresetPreviews();
    // Preview mode is left so that the result can be had in full size; the size check below
    // verifies this.
    if (preview)
        m_pHost->togglePreviewModeButton();
    const bool realTime = m_pHost->isRealTimeButtonChecked();
    if (realTime)
        m_pHost->toggleRealTimeButton();

    int w = 0, h = 0;
    const std::uint16_t *image = m_pHost->displayedResultImage(&w, &h);
    CExposureSeries *series = m_pHost->exposureSeries();
    if (image && series) {
        if (w != series->m_iWidth || h != series->m_iHeight) {
            // Copying a smaller picture into full-size exposures would read
            // past its end; the full-size result was not made.
            GUI::ShowMessageBox(this, tr("copy2original"),
                                tr("Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht "
                                   "übernommen."),
                                tr("Ok"));
        } else {
            for (int i = 0; i < series->Count(); ++i) {
                CExposure *e = series->Exposure(i);
                // The size is tested again for each exposure, because the copy below relies on w
                // and h and the series' own size says nothing about a single exposure. Synthetic,
                // dark and flat exposures keep their pixels.
                if (!e || !e->m_pImage || !e->m_pPreviewImage || e->m_iWidth != w || e->m_iHeight != h
                    || e->Synthetic || e->Dark || e->Flat)
                    continue;
                // Three 16-bit channels make 6 bytes per pixel. The casts keep the product out of
                // int, where 30000 x 30000 x 3 = 2,700,000,000 would already overflow.
                std::memcpy(e->m_pImage, image, std::size_t(w) * std::size_t(h) * 3 * sizeof(std::uint16_t));
                // Scaled from the image just overwritten, so it has to follow the copy; otherwise
                // the preview would show the old picture.
                MP_MT_ScaleRGB48(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                                 float(w), float(h), 0.0f, 0.0f, float(w), float(h), e->m_pImage, e->m_pPreviewImage);
            }
            // Runs once all real exposures hold the new picture. Synthetic ones that have an image
            // are then switched off.
            series->UpdateSyntheticExposures();
            for (int i = 0; i < series->Count(); ++i) {
                CExposure *e = series->Exposure(i);
                if (e && e->Synthetic && e->m_pImage)
                    e->Active = false;
            }
        }
    }
    // click() emits clicked() as a user's press does, so the connected slots run too.
    m_pStackAllInactiveButton->click();
    // The video edition's stencil group is built but never offered: its painter stays untouched.
    if (g_pPainters && CPPDockEdition::Current().HasPainters()) {
        if (selectivePainterActiveButton && selectivePainterActiveButton->isChecked())
            g_pPainters->ClearSelectivePainter();
        if (m_pStencilActiveButton->isChecked())
            g_pPainters->ResetStencilPainter();
    }
    // The exposures may have changed underneath the present result, so it is recalculated while
    // real-time mode is still off.
    m_pHost->forceRecalcHDR();
    // The current state is compared rather than switched blindly: a mode that was on and is now
    // off is switched back, one that already matches is left alone.
    if (m_pHost->isRealTimeButtonChecked() != realTime)
        m_pHost->toggleRealTimeButton();
    // Switching the mode back stands in for an update. If the mode already matches, the chain is
    // marked as changed and updated here.
    if (getApplicationSettings()->m_bPreviewMode != preview) {
        m_pHost->togglePreviewModeButton();
    } else if (m_pCurrentChain) {
        m_pCurrentChain->m_bChanged = true;
        m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}
