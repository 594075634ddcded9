// The RAW development dialog's memory ("rawdev.ini"), its queries, the
// option-group snapshot, the de-ghosting copy from the operator dock and the
// snapshot record that threads outside the GUI read.
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"

#include "app/CApplicationSettings.h"
#include "model/CImageFile.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_limits.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>

#include <cmath>

namespace {
namespace rawdev_settings {

// Keeps the dialog's options on disk and hands them to the rest of the program. One table pairs a
// key name with a control and a kind; the kind selects the reader and the cast, and both saving
// and loading walk that table. Control changes end in refreshSnapshot, which copies the widgets
// into a plain record and stores it under a mutex. snapshot() and the installed reader take their
// values from that record and touch no widget. The controls must exist before the table is built.
enum class EKind { Check, Index, Number, Position };

// Reading is strict: a value that is not of its key's kind, or an index
// outside its combo box, leaves the control at what it holds (the default at
// start-up), so no reader ever receives a bad index or a broken position.
bool readCheck(const QVariant &value, bool *out)
{
    // A setting kept in memory can come back as a bool, while text parsed from an ini file arrives
    // as a string and falls through to the comparisons below.
    if (value.typeId() == QMetaType::Bool) {
        *out = value.toBool();
        return true;
    }
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

// Accepts a whole number from 0 to count - 1. With count 3, "2" passes, "3" and "-1" fail, and so
// do "1.5" and an empty value, because toInt then reports failure.
bool readIndex(const QVariant &value, int count, int *out)
{
    bool ok = false;
    const int index = value.toString().trimmed().toInt(&ok);
    if (!ok || index < 0 || index >= count)
        return false;
    *out = index;
    return true;
}

bool readNumber(const QVariant &value, double *out)
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *out = number;
    return true;
}

// Unlike an index, a finite position beyond the ends is pulled in instead of refused: "1.7"
// becomes 1.0 and "-0.2" becomes 0.0.
bool readPosition(const QVariant &value, float *out)
{
    bool ok = false;
    const float position = value.toString().trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(position))
        return false;
    *out = std::clamp(position, 0.0f, 1.0f);
    return true;
}

// The engine's alignment bitmap block size for the combo index.
int mtbSizeForIndex(int index) { return index == 0 ? 2 : (index == 2 ? 6 : 4); }

// Returns the position of the last checked button, since the loop goes on after a hit, or none if
// nothing is checked. With buttons 2 and 5 down, as while the warning in alignQualityClicked is
// open, the result is 4.
int firstCheckedOf(std::initializer_list<const QPushButton *> buttons, int none)
{
    int result = none;
    int i = 0;
    for (const QPushButton *button : buttons) {
        if (button->isChecked())
            result = i;
        ++i;
    }
    return result;
}

} // namespace rawdev_settings
} // namespace

using namespace rawdev_settings;

// Appends the name directly, so the folder text has to end with its own separator.
QString HDRRAWDevelopmentWindow::settingsPath(const QString &name)
{
    return CApplicationSettings::UserDataFolder() + name + QStringLiteral(".ini");
}

namespace {
namespace rawdev_settings {

// One key of the file: its control, kind and the entries of its combo box.
struct SKey {
    // The text in the ini file. Changing it orphans stored values, and loading then keeps the
    // default.
    const char *name;
    // For Index, Number and Position it must match the control's real class, because saving and
    // loading cast by it without a check.
    EKind kind;
    QObject *control;
    // Number of valid indexes; used for Index keys alone, where the initial 0 would refuse every
    // stored value.
    int count = 0;
};

// Built anew on each call, so it reads the colour-space list's present length, which is 3 in the
// video edition and 24 otherwise. Loading applies the entries in this order. White balance is
// represented by its group box; the temperature has no key.
std::vector<SKey> settingsKeys(HDRRAWDevelopmentWindow &w)
{
    using W = HDRRAWDevelopmentWindow;
    return {
        {"Typ1Button", EKind::Check, w.Typ1Button},
        {"Typ2Button", EKind::Check, w.Typ2Button},
        {"Typ3Button", EKind::Check, w.Typ3Button},
        {"Typ4Button", EKind::Check, w.Typ4Button},
        {"Typ5Button", EKind::Check, w.Typ5Button},
        {"Typ6Button", EKind::Check, w.Typ6Button},
        {"Typ7Button", EKind::Check, w.Typ7Button},
        {"Typ8Button", EKind::Check, w.Typ8Button},
        {"Typ9Button", EKind::Check, w.Typ9Button},
        {"m_pColorspaceGroupBox", EKind::Check, w.m_pColorspaceGroupBox},
        {"m_pColorspaceComboBox", EKind::Index, w.m_pColorspaceComboBox, w.m_pColorspaceComboBox->count()},
        {"m_pOrientationCheckBox", EKind::Check, w.m_pOrientationCheckBox},
        {"m_pRAWjpgprvlumCheckBox", EKind::Check, w.m_pRAWjpgprvlumCheckBox},
        {"m_pRAWOptimizeCheckBox", EKind::Check, w.m_pRAWOptimizeCheckBox},
        {"m_pRAWNormalizeCheckBox", EKind::Check, w.m_pRAWNormalizeCheckBox},
        {"m_pScaleSpinBox", EKind::Number, w.m_pScaleSpinBox},
        {"m_pScaleComboBox", EKind::Index, w.m_pScaleComboBox, W::kScalingMethods},
        {"m_pWhiteBalanceGroupBox", EKind::Check, w.m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", EKind::Check, w.m_pDenoiseGroupBox},
        {"m_pDenoiseQualityButton1", EKind::Check, w.m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", EKind::Check, w.m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", EKind::Check, w.m_pDenoiseQualityButton3},
        {"m_pDenoiseSlider", EKind::Position, w.m_pDenoiseSlider},
        {"m_pDenoiseDarkCheckBox", EKind::Check, w.m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", EKind::Check, w.m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeGroupBox", EKind::Check, w.m_pOptimizeGroupBox},
        {"m_pOptimizeExposureCheckBox", EKind::Check, w.m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", EKind::Check, w.m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", EKind::Check, w.m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", EKind::Check, w.m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentGroupBox", EKind::Check, w.m_pAlignmentGroupBox},
        {"m_pAlignmentQualityButton1", EKind::Check, w.m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", EKind::Check, w.m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", EKind::Check, w.m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", EKind::Check, w.m_pAlignmentQualityButton4},
        {"m_pAlignmentQualityButton5", EKind::Check, w.m_pAlignmentQualityButton5},
        {"m_pAlignmentMTBsizeComboBox", EKind::Index, w.m_pAlignmentMTBsizeComboBox, W::kMTBSizes},
        {"m_pAlignmentAutoCropCheckBox", EKind::Check, w.m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentReduceArtifactsComboBox", EKind::Index, w.m_pAlignmentReduceArtifactsComboBox,
         W::kInterpolations},
        {"m_pAlignmentDisplacementCheckBox", EKind::Check, w.m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", EKind::Check, w.m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", EKind::Check, w.m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", EKind::Check, w.m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", EKind::Check, w.m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", EKind::Check, w.m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostGroupBox", EKind::Check, w.m_pDeGhostGroupBox},
        {"m_pDeGhostLocalCheckBox", EKind::Check, w.m_pDeGhostLocalCheckBox},
        {"m_pDeGhostLocalComboBox", EKind::Index, w.m_pDeGhostLocalComboBox, W::kLocalMethods},
        {"m_pDeGhostBlendSlider", EKind::Position, w.m_pDeGhostBlendSlider},
        {"m_pDeGhostSlider", EKind::Position, w.m_pDeGhostSlider},
        {"m_pDeGhostPanoramaCheckBox", EKind::Check, w.m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", EKind::Check, w.m_pShowAgainCheckBox},
    };
}

// QGroupBox is not a QAbstractButton although both have isChecked(), so the two classes are tried
// in turn. Check boxes and push buttons share the second branch; another type or null yields
// false.
bool isChecked(QObject *control)
{
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return box->isChecked();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked();
    return false;
}

// Emits toggled on a change but not clicked, so slots bound to clicked do not run during loading.
void setChecked(QObject *control, bool on)
{
    if (auto *box = qobject_cast<QGroupBox *>(control))
        box->setChecked(on);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(on);
}

} // namespace rawdev_settings
} // namespace

// Walks the key table inside the callback given to the platform writer, which supplies the open
// QSettings. A failure is written as a diagnostic line and the caller is not told.
void HDRRAWDevelopmentWindow::saveSettings(QString name)
{
    QString why;
    const bool written = Platform::writeSettingsFile(settingsPath(name), [&](QSettings &settings) {
    for (const SKey &key : settingsKeys(*this)) {
        const QString keyName = QLatin1String(key.name);
        switch (key.kind) {
        case EKind::Check:
            settings.setValue(keyName, isChecked(key.control));
            break;
        case EKind::Index:
            settings.setValue(keyName, static_cast<QComboBox *>(key.control)->currentIndex());
            break;
        case EKind::Number:
            settings.setValue(keyName, static_cast<QDoubleSpinBox *>(key.control)->value());
            break;
        case EKind::Position:
            settings.setValue(keyName, static_cast<HDRSlider *>(key.control)->getValueRel());
            break;
        }
        // The engine gets the block size as soon as its key is handled, so a choice made in the
        // dialog is passed on by saving as well as by loading.
        if (key.control == m_pAlignmentMTBsizeComboBox)
            applyMTBSizeToEngine();
    }
    }, &why);
    // A file that cannot be written leaves the options of the running
    // program as they are.
    if (!written)
        GUI::WriteDiagnosticLine(QStringLiteral("HDRRAWDevelopmentWindow::saveSettings() -> ") + why);
}

// Lays the file over the current control states: a missing file, a missing key or a refused value
// leaves the control as it was, apart from the colour space, which goes to index 1 when refused.
// The three calls at the end run even without a file.
void HDRRAWDevelopmentWindow::loadSettings(QString name)
{
    const QString path = settingsPath(name);
    if (QFileInfo(path).isFile()) {
        QSettings settings(path, QSettings::IniFormat);
        for (const SKey &key : settingsKeys(*this)) {
            const QString keyName = QLatin1String(key.name);
            if (!settings.contains(keyName))
                continue;
            const QVariant value = settings.value(keyName);
            switch (key.kind) {
            case EKind::Check: {
                bool on = false;
                if (readCheck(value, &on))
                    setChecked(key.control, on);
                break;
            }
            case EKind::Index: {
                int index = 0;
                // Index 7 from a file written with the 24-entry list fails against the video
                // edition's count of 3, and the colour space lands on 1, Adobe RGB.
                if (readIndex(value, key.count, &index))
                    static_cast<QComboBox *>(key.control)->setCurrentIndex(index);
                else if (key.control == m_pColorspaceComboBox)
                    // The edition's list may be shorter than the file's (a file
                    // from the image edition): the conversion must never get a
                    // colour space outside what the list offers.
                    m_pColorspaceComboBox->setCurrentIndex(1);
                break;
            }
            case EKind::Number: {
                double number = 0.0;
                if (readNumber(value, &number))
                    static_cast<QDoubleSpinBox *>(key.control)->setValue(number);
                break;
            }
            case EKind::Position: {
                float position = 0.0f;
                if (readPosition(value, &position))
                    static_cast<HDRSlider *>(key.control)->setValueRel(position);
                break;
            }
            }
        }
    }
    applyMTBSizeToEngine();
    // The loop above uses setChecked, which does not emit clicked, so deGhostLocalClicked has not
    // run and the combo box state has to be set here.
    updateLocalMethodEnabled();
    // Controls whose loaded value equals the present one emit nothing; this call makes the record
    // match even then.
    refreshSnapshot();
}

// Index 0, 1 and 2 give 2, 4 and 6; an empty selection, -1, also gives 4.
void HDRRAWDevelopmentWindow::applyMTBSizeToEngine() const
{
    MP_UI_SetAlignMTBSize(mtbSizeForIndex(m_pAlignmentMTBsizeComboBox->currentIndex()));
}

// Saving also passes the reset block size to the engine, so the order is defaults first, then
// file, then dock.
void HDRRAWDevelopmentWindow::resetCalcSettings()
{
    defaultClicked();
    saveSettings(QStringLiteral("rawdev"));
    deGhostToOperatorDock();
}

// Numbers the types from 1, so 0 can mean that none is chosen: Typ4Button down gives 4. If a
// settings file set two of them, the lowest wins.
int HDRRAWDevelopmentWindow::imageType() const
{
    for (int i = 0; i < 9; ++i)
        if (typeButton(i)->isChecked())
            return i + 1;
    return 0;
}

// Returns 0 to 2 by button position. The fallback 1 is also what the snapshot briefly holds while
// denoiseQualityClicked has released the buttons.
int HDRRAWDevelopmentWindow::denoiseQuality() const
{
    return firstCheckedOf({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}, 1);
}

// Returns 0 to 4; the fallback 1 is the second button, the one defaultClicked presses.
int HDRRAWDevelopmentWindow::alignmentQuality() const
{
    return firstCheckedOf({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5},
                          1);
}

// Keeps six states by position. restoreGroupBoxStates lists the boxes in the same order, and the
// two lists must change together or states land on the wrong boxes.
void HDRRAWDevelopmentWindow::saveGroupBoxStates()
{
    const QGroupBox *boxes[6] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
                                 m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
    for (int i = 0; i < 6; ++i)
        m_bSavedGroupStates[i] = boxes[i]->isChecked();
}

// Needs an earlier saveGroupBoxStates, whose stored array it reads. Boxes that change emit
// toggled, so the snapshot follows.
void HDRRAWDevelopmentWindow::restoreGroupBoxStates()
{
    QGroupBox *boxes[6] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
                           m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setChecked(m_bSavedGroupStates[i]);
}

// Unchecks the same six boxes without touching the saved states, so save, clear and restore can be
// used in that order.
void HDRRAWDevelopmentWindow::clearGroupBoxStates()
{
    for (QGroupBox *box : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                           m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        box->setChecked(false);
}

// Loads the dock's values into the controls, the reverse of deGhostSettings(). A method outside
// the list is ignored and the present entry stays.
void HDRRAWDevelopmentWindow::SetDeGhostValuesFromOperatorDock(const SDeGhostSettings &dock)
{
    m_pDeGhostGroupBox->setChecked(dock.bEnabled);
    m_pDeGhostLocalCheckBox->setChecked(dock.bLocal);
    if (dock.iLocalMethod >= 0 && dock.iLocalMethod < kLocalMethods)
        m_pDeGhostLocalComboBox->setCurrentIndex(dock.iLocalMethod);
    updateLocalMethodEnabled();
    m_pDeGhostBlendSlider->setValueRel(dock.fBlend);
    m_pDeGhostSlider->setValueRel(dock.fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(dock.bPanorama);
    refreshSnapshot();
}

SDeGhostSettings HDRRAWDevelopmentWindow::deGhostSettings() const
{
    SDeGhostSettings s;
    s.bEnabled = m_pDeGhostGroupBox->isChecked();
    s.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    // An empty selection is -1; the result carries 0 in its place.
    s.iLocalMethod = std::max(0, m_pDeGhostLocalComboBox->currentIndex());
    s.fBlend = m_pDeGhostBlendSlider->getValueRel();
    s.fSharpness = m_pDeGhostSlider->getValueRel();
    s.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return s;
}

// Same rule as deGhostLocalClicked, for changes made by the program, where clicked is not emitted.
void HDRRAWDevelopmentWindow::updateLocalMethodEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// ---- snapshot ---------------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::refreshSnapshot()
{
    // Some controls are made after the connections of others: nothing to
    // record until the dialog is complete.
    if (!m_pShowAgainCheckBox || !m_pDeGhostPanoramaCheckBox || !m_pConfirmButton)
        return;
    // Turns an unusable selection into a valid index: -1, or 9 with a count of 7, gives the
    // fallback.
    auto index = [](const QComboBox *combo, int count, int fallback) {
        const int i = combo->currentIndex();
        return i >= 0 && i < count ? i : fallback;
    };
    // The whole record is gathered in a local first, so the mutex is held just for the assignment
    // and readers get values that belong together.
    SRAWDevelopmentSnapshot r;
    SExposureDevelopSettings &d = r.develop;
    d.bDenoise = m_pDenoiseGroupBox->isChecked();
    d.iDenoiseQuality = denoiseQuality();
    d.fDenoiseSharpness = m_pDenoiseSlider->getValueRel();
    d.bDenoiseDarkStronger = m_pDenoiseDarkCheckBox->isChecked();
    d.bHotPixels = m_pDenoiseHotPixelCheckBox->isChecked();
    d.bExposureOptimisation = m_pOptimizeGroupBox->isChecked();
    d.bDarkAreaColour = m_pOptimizeDarkGreyCheckBox->isChecked();
    d.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    d.fTemperature = m_fWhiteBalanceTemperature;
    d.bColourSpace = m_pColorspaceGroupBox->isChecked();
    d.iColourSpace = index(m_pColorspaceComboBox, m_pColorspaceComboBox->count(), 1);
    d.bAutoColourNormalisation = m_pRAWNormalizeCheckBox->isChecked();
    d.bAutoOptimise = m_pRAWOptimizeCheckBox->isChecked();
    // Clamped to the spin box's own range and rounded to whole per cent, 10 to 900.
    d.iScalingPercent = int(std::lround(std::clamp(m_pScaleSpinBox->value(), 10.0, 900.0)));
    d.iScalingMethod = index(m_pScaleComboBox, kScalingMethods, 4);
    d.bAlignment = m_pAlignmentGroupBox->isChecked();
    d.bAlignShift = m_pAlignmentDisplacementCheckBox->isChecked();
    d.bAlignRotation = m_pAlignmentRotateCheckBox->isChecked();
    d.bAlignZoom = m_pAlignmentZoomCheckBox->isChecked();
    d.bAlignMotion = m_pAlignmentDetailCheckBox->isChecked();
    d.bAlignMicro = m_pAlignmentMicroDetailsCheckBox->isChecked();
    // Search radius and accuracy go out as relative positions, not in the px or % shown with the
    // sliders.
    d.fAlignSearchRadius = m_pAlignmentSearchRadiusSlider->getValueRel();
    d.fAlignAccuracy = m_pAlignmentAccuracySlider->getValueRel();
    d.bAlignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    d.iAlignInterpolation = index(m_pAlignmentReduceArtifactsComboBox, kInterpolations, 0);
    d.bAlignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    d.bOptimiseExposure = m_pOptimizeExposureCheckBox->isChecked();
    d.bDeGhosting = m_pDeGhostGroupBox->isChecked();
    d.fDeGhostSharpness = m_pDeGhostSlider->getValueRel();
    r.bAutoRotate = m_pOrientationCheckBox->isChecked();
    r.bCameraDisplayMatch = m_pRAWjpgprvlumCheckBox->isChecked();
    r.iImageType = imageType();
    r.iAlignQuality = alignmentQuality();
    r.iMTBSize = mtbSizeForIndex(m_pAlignmentMTBsizeComboBox->currentIndex());
    r.bShowAgain = m_pShowAgainCheckBox->isChecked();
    r.deGhost = deGhostSettings();
    {
        const QMutexLocker lock(&m_pShared->mutex);
        m_pShared->record = r;
    }
    // The two loading options that the image file access keeps itself.
    if (m_bReaderInstalled) {
        // Skipped until installDevelopSettingsReader has run, so a dialog that supplies no reader
        // leaves these static options alone.
        CImageFile::SetAutoRotate(r.bAutoRotate);
        CImageFile::SetCameraDisplayMatch(r.bCameraDisplayMatch);
    }
}

// Returns a copy made under the lock and touches no widget, so it can be called from another
// thread.
SRAWDevelopmentSnapshot HDRRAWDevelopmentWindow::snapshot() const
{
    const QMutexLocker lock(&m_pShared->mutex);
    return m_pShared->record;
}

void HDRRAWDevelopmentWindow::installDevelopSettingsReader()
{
    // The reader holds the record, not the dialog: a load thread that still
    // runs when the dialog goes reads the last values.
    std::shared_ptr<SShared> shared = m_pShared;
    // The capture shares ownership, and the lock covers the copy of the returned develop part.
    SetExposureDevelopSettingsReader([shared]() {
        const QMutexLocker lock(&shared->mutex);
        return shared->record.develop;
    });
    // Set before refreshSnapshot, which passes the two loading options to CImageFile only when the
    // flag is on.
    m_bReaderInstalled = true;
    refreshSnapshot();
}
