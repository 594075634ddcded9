// The dock's frame (information text, style sheets, collapsible states) and
// its keys in a project file.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/HDRPostProcessingDockKit.h"
#include "postprocessing/PresetsLink.h"

using namespace ppdockkit;

// ---- frame --------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::getInfoText(QString &text)
{
    // A nonzero MP_UI_GetVideoEdition() selects the first text. The string stays in m_strInfoText
    // as well as going to the caller through the reference.
    m_strInfoText = (MP_UI_GetVideoEdition() != 0 ? tr("HDRPostProcessingDockWidget cinavo VERSION_NORMAL")
                                                   : tr("HDRPostProcessingDockWidget verdane VERSION_NORMAL")) +
                     QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // The styles come from the host, so without one the buttons keep the look they have. Each
    // button is tested on its own, because a dock may hold some of them and not others.
    if (!m_pHost)
        return;
    for (QPushButton *b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        if (b)
            m_pHost->setAcceptButtonStyle(b);
    if (m_pExportCancelButton)
        m_pHost->setCancelButtonStyle(m_pExportCancelButton);
}

namespace {
namespace ppdock {
// The order must match the sections arrays in FetchCollapsibleStates() and
// StoreCollapsibleStates(), which are walked with the same index. Radar has to stay at index 2,
// since both loops may start there.
const char *const kCollapsibleKeys[3] = {"PostProcessingDock/ToneMapping", "PostProcessingDock/PostProcess",
                                         "PostProcessingDock/Radar"};
}
} // namespace

using namespace ppdock;

void HDRPostProcessingDockWidget::FetchCollapsibleStates()
{
    if (!m_pHost)
        return;
    HDRCollapsible *sections[3] = {m_pToneMappingCollapsible, m_pPostProcessCollapsible, m_pRadarCollapsible};
    // An edition that does not keep catalogue states starts at index 2, so the first two sections
    // are passed over and just the Radar section is restored.
    const int first = CPPDockEdition::Current().KeepsCatalogueStates() ? 0 : 2;
    for (int i = first; i < 3; ++i) {
        const QString key = QLatin1String(kCollapsibleKeys[i]);
        // A section without a remembered state is left as it is. Fetching without this test would
        // force a value on a section the host knows nothing about.
        if (sections[i] && m_pHost->hasCollapsibleState(key))
            sections[i]->SetOpened(m_pHost->fetchCollapsibleState(key));
    }
}

void HDRPostProcessingDockWidget::StoreCollapsibleStates()
{
    if (!m_pHost)
        return;
    HDRCollapsible *sections[3] = {m_pToneMappingCollapsible, m_pPostProcessCollapsible, m_pRadarCollapsible};
    // Uses the same start index as FetchCollapsibleStates(). If the two differed, states would be
    // written that are not read back, or read without having been written.
    const int first = CPPDockEdition::Current().KeepsCatalogueStates() ? 0 : 2;
    for (int i = first; i < 3; ++i)
        if (sections[i])
            m_pHost->storeCollapsibleState(QLatin1String(kCollapsibleKeys[i]), sections[i]->IsOpened());
}


namespace {
namespace ppdock {
// Puts the dock's group in front of a name, so key("Radar") gives "PostProcessingDock/Radar".
// Project reads and writes go through this prefix, and changing it would cut the dock off from
// existing project files.
QString key(const QString &name) { return QStringLiteral("PostProcessingDock/") + name; }
// The index is the category number, the same one that selects from m_CategoryButtons. Slot 0 has
// no key, which is why the loops over this table begin at 1. LoadProject() also addresses 7 (mask)
// and 8 (panorama) by number.
const char *const kCategoryKeys[9] = {nullptr,          "EnhanceButton",  "GeometryButton", "ExposureButton",
                                      "ColorizeButton", "SmoothButton",   "ArtisticButton", "MaskButton",
                                      "PanoramaButton"};
// The position links a name to m_pOptimizeButtons, m_pOptimizeSliders and m_fOptimizerTrend. The
// text becomes part of a project key, for example "OptimizerGammaTrend" for index 1, so renaming
// or reordering entries changes what old projects load.
const char *const kOptimizerNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
// A float key: the stored value when it reads as a finite number.
bool readFloat(QSettings *settings, const QString &name, float *value)
{
    // On a false return *value is untouched, so callers can preset a default and ignore the
    // failure.
    if (!settings->contains(key(name)))
        return false;
    bool ok = false;
    const float v = settings->value(key(name)).toFloat(&ok);
    // A successful conversion alone does not rule out infinity or NaN, and a NaN would pass
    // through std::clamp() unchanged into sliders and coordinates.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
} // namespace ppdock
} // namespace

// The keys in the order a project file has always held them; the LUT's
// keys and its side file come last.
void HDRPostProcessingDockWidget::SaveProject(QSettings *settings, const QString &dataFolder)
{
    // With no settings object nothing is written, and that includes the LUT's side file, because
    // saveLUTProject() is reached at the end of this method.
    if (!settings)
        return;
    const CPPDockEdition &edition = CPPDockEdition::Current();
    auto put = [settings](const QString &name, const QVariant &value) { settings->setValue(key(name), value); };
    put(QStringLiteral("ToneMapping"), m_pToneMappingCollapsible->IsOpened());
    put(QStringLiteral("PostProcess"), m_pPostProcessCollapsible->IsOpened());
    put(QStringLiteral("Radar"), m_pRadarCollapsible->IsOpened());
    // Writes the eight category buttons as they stand. LoadProject() treats them in three
    // different ways: 1 to 6, the mask at 7 and the panorama at 8.
    for (int c = 1; c <= 8; ++c)
        put(QLatin1String(kCategoryKeys[c]), m_CategoryButtons[std::size_t(c)]->isChecked());
    // The spelling "ParnoramaMode" is part of the file format. LoadProject() asks for the same
    // spelling, so both places must change together or not at all.
    put(QStringLiteral("ParnoramaMode"), m_pPanoramaModeCheckBox->isChecked());
    put(QStringLiteral("RadiusDisplay"), m_pRadiusDisplayButton->isChecked());
    put(QStringLiteral("GreyScaleColor"), m_pGreyScaleColorSlider->getValueRel());
    put(QStringLiteral("GreyScaleSaturation"), m_pGreyScaleIntensitySlider->getValueRel());
    put(QStringLiteral("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    // Taken from the engine and not from the two position buttons. LoadProject() accepts 0 and 1
    // here and sets the engine and both buttons from it.
    put(QStringLiteral("FilmTypPrePost"), MP_UI_GetFilmTypPrePost());
    put(QStringLiteral("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider->getValueRel());
    put(QStringLiteral("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider->getValueRel());
    put(QStringLiteral("TonemappingMultipleMode"), MP_UI_GetTonemappingMultiple());
    put(QStringLiteral("TonemappingEdgeProtectExponent"), m_pEdgeProtectSlider->getValueRel());
    put(QStringLiteral("StructureDetectionTyp"), GetStructureDetectionTyp());
    put(QStringLiteral("StructureDetectionValueSmooth"), m_pStructureSmoothSlider->getValueRel());
    for (int k = 0; k < 4; ++k)
        put(QStringLiteral("StructureDetectionValue%1").arg(k + 1), m_pStructureValueSlider[std::size_t(k)]->getValueRel());
    // Eleven types with four values each give 44 keys. Types count from 0 and values from 1, so
    // m_fStructureDetectionRecover[3][0] is stored as "StructureDetectionRecoverTyp3/Value1".
    for (int t = 0; t < 11; ++t)
        for (int k = 0; k < 4; ++k)
            put(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k + 1),
                m_fStructureDetectionRecover[t][k]);
    put(QStringLiteral("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider->getValueRel());
    for (int d = 0; d < 5; ++d)
        put(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerNames[d])),
            m_pOptimizeButtons[std::size_t(d)]->isChecked());
    for (int d = 0; d < 5; ++d)
        put(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerNames[d])), m_fOptimizerTrend[d]);
    if (edition.StoresPainterKeys()) {
        // Without a painter the count is 0, and StencilAmount is still written as 0. The upper
        // clamp matches the one used on loading, so a saved count is never cut down when read back
        // by the same build.
        const int n = g_pPainters ? std::clamp(g_pPainters->GetStencilCount(), 0, IPPPainters::kMaxStencils) : 0;
        put(QStringLiteral("StencilAmount"), unsigned(n));
        for (int j = 0; j < n; ++j) {
            const SPPStencil st = g_pPainters->GetStencil(j);
            const QString prefix = QStringLiteral("Stencil%1/").arg(j);
            put(prefix + QStringLiteral("srcx"), st.dSrcX);
            put(prefix + QStringLiteral("srcy"), st.dSrcY);
            put(prefix + QStringLiteral("radius"), st.fRadius);
            put(prefix + QStringLiteral("opacity"), st.fOpacity);
            put(prefix + QStringLiteral("dstx"), st.dDstX);
            put(prefix + QStringLiteral("dsty"), st.dDstY);
            put(prefix + QStringLiteral("findbestmatch"), st.bFindBestMatch);
        }
        put(QStringLiteral("StencilActive"), m_pStencilActiveButton->isChecked());
        // This button can be null, in which case false is stored. LoadProject() tests the pointer
        // again before it applies the value.
        put(QStringLiteral("SelectivePainterActive"),
            selectivePainterActiveButton && selectivePainterActiveButton->isChecked());
    }
    put(QStringLiteral("RadarActualX"), m_fRadarActualX);
    put(QStringLiteral("RadarActualY"), m_fRadarActualY);
    put(QStringLiteral("RadarMode"), m_iRadarMode);
    put(QStringLiteral("RadarLastX"), m_fRadarLastX);
    put(QStringLiteral("RadarLastY"), m_fRadarLastY);
    put(QStringLiteral("RadarLocked"), m_bRadarLocked);
    // The working mode is not saved: the two mode keys are only read, so a
    // project written by hand can open the dock in its expert mode, while a
    // saved project always reopens in the finish mode a user can reach.
    saveLUTProject(settings, dataFolder);
}

void HDRPostProcessingDockWidget::LoadProject(QSettings *settings, const QString &dataFolder)
{
    // Loading has two passes: this method first puts most controls on a fixed baseline, then
    // loadStoredGroups() overwrites what the project really holds. Without the baseline, keys
    // missing from an older project would leave values of the previous one in place.
    if (!settings)
        return;
    const CPPDockEdition &edition = CPPDockEdition::Current();
    // A missing key yields an invalid QVariant, and toBool() on that is false. Where absent and
    // false must be told apart, the code asks has() first.
    auto value = [settings](const QString &name) { return settings->value(key(name)); };
    auto has = [settings](const QString &name) { return settings->contains(key(name)); };
    // Sections and categories.
    m_pToneMappingCollapsible->SetOpened(value(QStringLiteral("ToneMapping")).toBool());
    // No has() test here, so a project without this key closes the section, as for the
    // tone-mapping section above.
    m_pPostProcessCollapsible->SetOpened(value(QStringLiteral("PostProcess")).toBool());
    // click() is used because, unlike setChecked(), it also sends the clicked signal. A click
    // flips the present state, so switching a category off this way counts on its button being
    // checked beforehand. A missing key reads as false and is treated like a stored false.
    for (int c = 1; c <= 6; ++c)
        if (!value(QLatin1String(kCategoryKeys[c])).toBool())
            m_CategoryButtons[std::size_t(c)]->click();
    // For the mask a missing key is not taken as off: the button is then left alone, unlike the
    // six before it.
    if (has(QStringLiteral("MaskButton")) && !value(QStringLiteral("MaskButton")).toBool())
        m_CategoryButtons[7]->click();
    // The button is first brought to a known unchecked state, so the click that may follow always
    // ends in checked.
    m_CategoryButtons[8]->setChecked(false);
    if (value(QStringLiteral("PanoramaButton")).toBool())
        m_CategoryButtons[8]->click();
    // Panorama mode and the radius display, with their engine flags.
    m_pPanoramaModeCheckBox->setChecked(has(QStringLiteral("ParnoramaMode"))
                                        && value(QStringLiteral("ParnoramaMode")).toBool());
    // The flag is read back from the check box, so the widget and the engine agree even when the
    // key was missing and the box fell to off.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(has(QStringLiteral("RadiusDisplay"))
                                       && value(QStringLiteral("RadiusDisplay")).toBool());
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    // Grey conversion.
    {
        const QSignalBlocker blockColour(m_pGreyScaleColorSlider);
        const QSignalBlocker blockSaturation(m_pGreyScaleIntensitySlider);
        float colour = 0.5f, saturation = 0.0f;
        // The two values count only as a pair. If the colour reads as 0.8 but the saturation is
        // missing, colour has already been overwritten, which is why the branch sets both defaults
        // again and not just the one that failed.
        if (!readFloat(settings, QStringLiteral("GreyScaleColor"), &colour)
            || !readFloat(settings, QStringLiteral("GreyScaleSaturation"), &saturation)) {
            colour = 0.5f;
            saturation = 0.0f;
        }
        m_pGreyScaleColorSlider->setValueRel(colour);
        m_pGreyScaleIntensitySlider->setValueRel(saturation);
        UpdateGreyScaleResetButton();
        // The sliders' signals are blocked in this scope, so the presets are told directly. The
        // values are read back from the sliders, and the link may be null.
        if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
            presets->SetGreyScaleToAllPresets(m_pGreyScaleColorSlider->getValueRel(),
                                              m_pGreyScaleIntensitySlider->getValueRel());
    }
    // Film type: always entry 0.
    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        // An empty combo box gets index -1. itemData(0) is then invalid and converts to 0, so f is
        // 0 in that case.
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
        const int f = m_pFilmTypComboBox->itemData(0).toInt();
        if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
            presets->SetFilmTypeToAllPresets(f);
        m_pFilmTypResetButton->setEnabled(f != 0);
        // Column 6 of the film type's table row is the default of the graining slider. The default
        // has to be set before resetToDefault() below, which would otherwise return to the default
        // of the previous film type.
        if (f >= 0 && f < m_iFilmTypeCount)
            m_pFilmTypGrainingSlider->setDefaultValueRel(m_fFilmTypeTable[std::size_t(f)][6]);
        m_pFilmTypGrainingSlider->resetToDefault();
    }
    // Tone-mapping repeat.
    MP_UI_SetTonemappingMultiple(0);
    m_pEdgeProtectSlider->resetToDefault();
    UpdateTonemappingMultipleButtons();
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    // Film-type position.
    {
        bool ok = false;
        int position = value(QStringLiteral("FilmTypPrePost")).toInt(&ok);
        // Anything but a readable 0 or 1 becomes 1: a missing key, text that is no number, or a
        // stored 2 all end there.
        if (!has(QStringLiteral("FilmTypPrePost")) || !ok || (position != 0 && position != 1))
            position = 1;
        MP_UI_SetFilmTypPrePost(position);
        // Both buttons are blocked because the engine already has the position; their signals
        // would report the same change again.
        const QSignalBlocker blockPre(m_pFilmTypPreButton);
        const QSignalBlocker blockPost(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(position == 0);
        m_pFilmTypPostButton->setChecked(position != 0);
    }
    // Structure assistant.
    SetStructureDetectionTyp(0);
    // The first argument is the smoothing value and the other four are values 1 to 4, in the order
    // loadStoredGroups() passes them. This baseline remains where the project has no assistant
    // keys.
    SetStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    // Working mode.
    const QString expertKey = QStringLiteral("SplittedModeExpertChecked");
    const QString finishKey = QStringLiteral("SplittedModeFinishChecked");
    // An absent mode key leaves its button as it is. Both buttons are settled before
    // SetupDockWidgetByMode() runs, so the dock is set up once for the final state.
    if (has(expertKey))
        m_pExpertModeButton->setChecked(value(expertKey).toBool());
    if (has(finishKey))
        m_pFinishModeButton->setChecked(value(finishKey).toBool());
    SetupDockWidgetByMode();
    // Stored values of the assistant groups and the magnifier.
    loadStoredGroups(settings);
    // A video project carries no painter keys; any that were written into one
    // by hand change nothing.
    if (edition.StoresPainterKeys()) {
        // Stencils: the count held to what the painter can keep.
        if (g_pPainters) {
            // Clears the previous project's stencils first. Otherwise loading two stencils over
            // five would leave three old ones behind.
            g_pPainters->ResetStencilPainter();
            bool ok = false;
            const qlonglong stored = value(QStringLiteral("StencilAmount")).toLongLong(&ok);
            // The count is clamped while still 64 bits wide, before it is narrowed to int. A
            // stored 5000000000 becomes kMaxStencils instead of wrapping, -3 becomes 0, and
            // unreadable text gives 0.
            const int n = ok ? int(std::clamp<qlonglong>(stored, 0, IPPPainters::kMaxStencils)) : 0;
            for (int i = 0; i < n; ++i) {
                SPPStencil st;
                const QString prefix = QStringLiteral("Stencil%1/").arg(i);
                float v = 0.0f;
                // Each field is optional: one that is missing or not finite keeps the value a
                // fresh SPPStencil has. The shared v is used only after a successful read, so it
                // cannot carry one field into the next.
                if (readFloat(settings, prefix + QStringLiteral("srcx"), &v))
                    st.dSrcX = v;
                if (readFloat(settings, prefix + QStringLiteral("srcy"), &v))
                    st.dSrcY = v;
                if (readFloat(settings, prefix + QStringLiteral("radius"), &v))
                    st.fRadius = v;
                if (readFloat(settings, prefix + QStringLiteral("opacity"), &v))
                    st.fOpacity = v;
                if (readFloat(settings, prefix + QStringLiteral("dstx"), &v))
                    st.dDstX = v;
                if (readFloat(settings, prefix + QStringLiteral("dsty"), &v))
                    st.dDstY = v;
                if (has(prefix + QStringLiteral("findbestmatch")))
                    st.bFindBestMatch = value(prefix + QStringLiteral("findbestmatch")).toBool();
                g_pPainters->SetStencil(i, st);
            }
        }
        // The two toggles and their engine flags.
        if (has(QStringLiteral("StencilActive")))
            m_pStencilActiveButton->setChecked(value(QStringLiteral("StencilActive")).toBool());
        // Sent even when the key was missing, so the engine follows whatever the button shows.
        MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
        if (selectivePainterActiveButton) {
            if (has(QStringLiteral("SelectivePainterActive")))
                selectivePainterActiveButton->setChecked(value(QStringLiteral("SelectivePainterActive")).toBool());
            MP_UI_SetSelectivePainterActive(selectivePainterActiveButton->isChecked() ? 1 : 0);
        }
    }
    // The LUT's controls and its side file.
    loadLUTProject(settings, dataFolder);
}

// Second pass of LoadProject(). Each key is judged by itself, and a missing or unusable one leaves
// the value set before. Calling this without the baseline pass would mix stored values with those
// of the previous project.
void HDRPostProcessingDockWidget::loadStoredGroups(QSettings *settings)
{
    auto has = [settings](const QString &name) { return settings->contains(key(name)); };
    auto readInt = [settings, &has](const QString &name, int low, int high, int *out) {
        bool ok = false;
        const int v = settings->value(key(name)).toInt(&ok);
        // Both bounds are inclusive. An integer out of range is refused and not clamped, because
        // it names a choice and the nearest entry would be a different one.
        if (!has(name) || !ok || v < low || v > high)
            return false;
        *out = v;
        return true;
    };
    auto readFraction = [settings](const QString &name, float low, float high, float *out) {
        float v = 0.0f;
        if (!readFloat(settings, name, &v))
            return false;
        *out = std::clamp(v, low, high);
        // Fractions are treated more gently than integers: a stored 1.7 in a 0 to 1 range becomes
        // 1.0 and counts as read.
        return true;
    };
    auto setSilently = [](HDRSlider *slider, float fraction) {
        // The block lasts until the lambda returns, so moving a slider here does not start its
        // handlers. Where the engine or presets need the value, the caller passes it on.
        const QSignalBlocker block(slider);
        slider->setValueRel(fraction);
    };
    float v = 0.0f;
    int n = 0;

    if (has(QStringLiteral("Radar")))
        m_pRadarCollapsible->SetOpened(settings->value(key(QStringLiteral("Radar"))).toBool());

    // Film type: the stored entry sets its sliders' defaults, then the stored slider values follow.
    if (readInt(QStringLiteral("FilmTyp"), 0, m_pFilmTypComboBox->count() - 1, &n)
        && n != m_pFilmTypComboBox->currentIndex()) {
        {
            // The combo box changes silently and its handler is called once by hand after the
            // block has ended. With an empty combo box the upper bound is -1, so readInt() has
            // already refused the entry.
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(n);
        }
        handleFilmTypIndexChanged();
    }
    if (readFraction(QStringLiteral("FilmTypIntensitySlider"), 0.0f, 1.0f, &v))
        setSilently(m_pFilmTypIntensitySlider, v);
    if (readFraction(QStringLiteral("FilmTypGrainingSlider"), 0.0f, 1.0f, &v))
        setSilently(m_pFilmTypGrainingSlider, v);

    // Tone-mapping repeat.
    if (readInt(QStringLiteral("TonemappingMultipleMode"), 0, 2, &n)) {
        MP_UI_SetTonemappingMultiple(n);
        UpdateTonemappingMultipleButtons();
    }
    if (readFraction(QStringLiteral("TonemappingEdgeProtectExponent"), 0.0f, 1.0f, &v)) {
        setSilently(m_pEdgeProtectSlider, v);
        // Setting the slider silently tells the engine nothing, so the value is handed over here,
        // as the slider holds it.
        MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    }

    // Structure assistant: the remembered values of every type, the type and its sliders.
    bool structure = false;
    for (int t = 0; t < 11; ++t) {
        for (int k = 0; k < 4; ++k) {
            const QString name = QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k + 1);
            if (readFraction(name, 0.0f, 1.0f, &v)) {
                m_fStructureDetectionRecover[t][k] = v;
                structure = true;
            }
        }
    }
    // The range 0 to 10 matches the eleven rows of m_fStructureDetectionRecover. The remembered
    // values are filled in first, and the type is set before the slider values are collected
    // below.
    if (readInt(QStringLiteral("StructureDetectionTyp"), 0, 10, &n)) {
        SetStructureDetectionTyp(n);
        structure = true;
    }
    // Starts from what the sliders show after the type was set, so a project that holds just some
    // of the five values keeps the others.
    float values[5] = {m_pStructureSmoothSlider->getValueRel(), m_pStructureValueSlider[0]->getValueRel(),
                       m_pStructureValueSlider[1]->getValueRel(), m_pStructureValueSlider[2]->getValueRel(),
                       m_pStructureValueSlider[3]->getValueRel()};
    for (int k = 0; k < 5; ++k) {
        const QString name = k == 0 ? QStringLiteral("StructureDetectionValueSmooth")
                                    : QStringLiteral("StructureDetectionValue%1").arg(k);
        // The read stands on the left of the || on purpose. The other way round, the first success
        // would short-circuit and the remaining values would not be read.
        structure = readFraction(name, 0.0f, 1.0f, &values[k]) || structure;
    }
    // Applied and published once, after the five values are complete. A project without any
    // assistant key skips this and keeps the baseline.
    if (structure) {
        SetStructureDetectionValues(values[0], values[1], values[2], values[3], values[4]);
        publishStructureToPresets();
    }

    // Optimiser: opacity, the five switches and their trends.
    if (readFraction(QStringLiteral("m_pOptimizeOpacitySlider"), 0.0f, 1.0f, &v))
        setSilently(m_pOptimizeOpacitySlider, v);
    for (int d = 0; d < 5; ++d) {
        const QString name = QLatin1String(kOptimizerNames[d]);
        if (has(QStringLiteral("Optimizer%1Checked").arg(name))) {
            const QSignalBlocker block(m_pOptimizeButtons[std::size_t(d)]);
            m_pOptimizeButtons[std::size_t(d)]->setChecked(
                settings->value(key(QStringLiteral("Optimizer%1Checked").arg(name))).toBool());
        }
        if (readFraction(QStringLiteral("Optimizer%1Trend").arg(name), -1.0f, 1.0f, &v)) {
            // The trend is stored before setOptimizerBase() is called with the unchanged base, and
            // the slider is blocked meanwhile. Trends run from -1 to 1, unlike the other fractions
            // here.
            m_fOptimizerTrend[d] = v;
            const QSignalBlocker block(m_pOptimizeSliders[std::size_t(d)]);
            setOptimizerBase(d, m_fOptimizerBase[d]);
        }
    }

    // Magnifier.
    if (readFraction(QStringLiteral("RadarActualX"), 0.0f, 1.0f, &v))
        m_fRadarActualX = v;
    if (readFraction(QStringLiteral("RadarActualY"), 0.0f, 1.0f, &v))
        m_fRadarActualY = v;
    // UpdateRadar() keeps raw coordinates here, and a redraw request leaves -1 in them. Such a
    // saved -1 comes back as 0 through the clamp.
    if (readFraction(QStringLiteral("RadarLastX"), 0.0f, 1.0f, &v))
        m_fRadarLastX = v;
    if (readFraction(QStringLiteral("RadarLastY"), 0.0f, 1.0f, &v))
        m_fRadarLastY = v;
    // Other values are refused because RadarLabelClicked() flips the mode with 1 - mode, which
    // alternates only between 0 and 1.
    if (readInt(QStringLiteral("RadarMode"), 0, 1, &n))
        m_iRadarMode = n;
    if (has(QStringLiteral("RadarLocked")))
        m_bRadarLocked = settings->value(key(QStringLiteral("RadarLocked"))).toBool();
}
