// The values: the preferences others read, the defaults, reading and writing
// options.ini, and the OK, Cancel and default buttons.
#include "windows/options/HDROptionsWindow.h"
#include "windows/options/HDROptionsWindowKit.h"
#include "platform/PlatformFiles.h"

#include <QTemporaryDir>

#include <cstdio>

using namespace options_window;

// --- values ---------------------------------------------------------------------------------

void HDROptionsWindow::syncSharedValues()
{
    if (!m_pApplyButton)
        return;
    SOptionsPreferences p;
    for (int i = 0; i < kFolderCount; ++i)
        p.astrFolders[i] = m_pPathLineEdit[i]->text();
    p.bUseOriginalPath = m_pUseOriginalPathCheckBox->isChecked();
    p.iExportFormat = m_pExportFormatComboBox->currentIndex();
    p.strExportPrefix = m_pExportPrefixLineEdit->text();
    p.strExportSuffix = m_pExportSuffixLineEdit->text();
    p.bGammaView = m_pGammaViewCheckBox->isChecked();
    p.bMultithreadCompression = m_pMultithreadCompressionCheckBox->isChecked();
    p.iUndoAmountIndex = m_pUndoMaxAmount->currentIndex();
    p.dUndoSafetyGB = m_pUndoSafetySpinBox->value();
    p.bToolTips = m_pToolTipsCheckBox->isChecked();
    p.iProgressBarIndex = m_pProgressBarComboBox->currentIndex();
    p.fJpegQualityRel = m_pFFjpgQualitySlider->getValueRel();
    p.bJpegProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    p.bJpegOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    p.iTiffCompression = m_pFFtifCompressionComboBox->currentIndex();
    p.iPngCompression = m_pFFpngCompressionComboBox->currentIndex();
    p.bPngInterlaced = m_pFFpngInterlaceCheckBox->isChecked();
    p.bAlwaysShowSecurityQueries = m_pAutoSafeBoxCheckBox->isChecked();
    p.bAlwaysShowInformation = m_pAutoInfoBoxCheckBox->isChecked();
    p.bAutoUndoRAW = m_pAutoUndoRAWCheckBox->isChecked();
    p.bAutoUndoStencil = m_pAutoUndoStencilCheckBox->isChecked();
    p.bAutoUndoSelectivePaint = m_pAutoUndoSelectivePaintCheckBox->isChecked();
    p.bAutoRawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
    // The video edition has neither box: its crop window never opens on saving.
    p.bAutoSaveImageCropWindow = m_pAutoSaveImageCropWindowCheckBox && m_pAutoSaveImageCropWindowCheckBox->isChecked();
    p.bBatchRecursive = m_pBatchRecsursiveCheckBox && m_pBatchRecsursiveCheckBox->isChecked();
    p.bBatchAutoLoad = m_pBatchAutoLoadCheckBox && m_pBatchAutoLoadCheckBox->isChecked();
    p.afLuminanceWeights[0] = m_pLuminanceRSlider->getValueRel();
    p.afLuminanceWeights[1] = m_pLuminanceGSlider->getValueRel();
    p.afLuminanceWeights[2] = m_pLuminanceBSlider->getValueRel();
    {
        const QMutexLocker lock(&m_PreferencesLock);
        m_Preferences = p;
    }
    if (m_fnPreferencesChanged)
        m_fnPreferencesChanged();
}

SOptionsPreferences HDROptionsWindow::preferences() const
{
    const QMutexLocker lock(&m_PreferencesLock);
    return m_Preferences;
}

void HDROptionsWindow::updateExternalCheckBoxes()
{
    for (int i = 0; i < kExternalCount; ++i) {
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
        m_pExternalCheckBox[i]->setChecked(i == m_iSelectedExternal);
    }
}

void HDROptionsWindow::updatePrefixSuffixVisibility()
{
    const bool shown = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_pExportPrefixLabel, m_pExportPrefixLineEdit,
                                                       m_pExportSuffixLabel, m_pExportSuffixLineEdit,
                                                       m_pExportExampleLabel})
        w->setVisible(shown);
}

void HDROptionsWindow::selectCurrentLanguage()
{
    const QString locale = getApplicationSettings()->Locale();
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == locale) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void HDROptionsWindow::setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics)
{
    if (program) {
        for (GUI::CLineEdit *edit : m_pPathLineEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setValueRel(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        const double total = userVolumeSizeGB();
        if (total > 0.0)
            m_pUndoSafetySpinBox->setValue(double(int(total / 10.0)));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewPixelButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        {
            const QSignalBlocker blocker(m_pProgressBarComboBox);
            m_pProgressBarComboBox->setCurrentIndex(3);
        }
    }
    if (exportPage) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (int i = 0; i < kExternalCount; ++i) {
            m_pExternalPathLineEdit[i]->clear();
            m_strExternalName[i] = defaultExternalName(i);
        }
        m_iSelectedExternal = 0;
        updateExternalCheckBoxes();
        m_pExportPrefixLineEdit->clear();
        m_pExportSuffixLineEdit->setText(videoEdition() ? QStringLiteral("Cinavo") : QStringLiteral("VERDANE"));
        updatePrefixSuffixVisibility();
    }
    if (calculation) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        for (int i = 0; i < kSampleRateCount; ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setValueRel(0.0f);
        // "Linear": its change signal sets equal weights and draws the charts;
        // when it is selected already, the same runs directly.
        if (m_pLuminancePresetsComboBox->currentIndex() == 1)
            luminancePresetSelected();
        else
            m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->resetToDefault();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(0);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox *box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        if (m_pAutoSaveImageCropWindowCheckBox)
            m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
        if (m_pBatchRecsursiveCheckBox)
            m_pBatchRecsursiveCheckBox->setChecked(false);
        if (m_pBatchAutoLoadCheckBox)
            m_pBatchAutoLoadCheckBox->setChecked(false);
    }
    syncSharedValues();
}

void HDROptionsWindow::loadOptions()
{
    // Read from the file's own bytes: a FIFO at its name does not block the
    // start, and what the file is found to be is what Apply finds later.
    const Platform::CSettingsFileCopy file(optionsFilePath());
    if (QSettings *settings = file.settings()) {
        readSettings(*settings);
    } else {
        // Nothing to read: the defaults stay, and the controls' readers that
        // depend on the file still run, as they do for a missing file.
        QTemporaryDir scratch;
        QSettings none(scratch.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
        readSettings(none);
    }
    syncSharedValues();
}

void HDROptionsWindow::readSettings(QSettings &s)
{
    const bool video = videoEdition();
    for (int i = 0; i < kFolderCount; ++i)
        m_pPathLineEdit[i]->setText(s.value(QLatin1String(kFolderKeys[i])).toString());
    readBool(s, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    readCombo(s, "external/saveformat", m_pExportFormatComboBox);

    m_iSelectedExternal = 0;
    m_pExternalPathLineEdit[0]->setText(s.value(externalPathKey(0)).toString());
    for (int i = 1; i < kExternalCount; ++i) {
        if (s.contains(externalPathKey(i)))
            m_pExternalPathLineEdit[i]->setText(s.value(externalPathKey(i)).toString());
    }
    for (int i = 0; i < kExternalCount; ++i) {
        if (s.contains(externalNameKey(i))) {
            const QString stored = s.value(externalNameKey(i)).toString();
            m_strExternalName[i] = isDefaultExternalName(i, stored) ? defaultExternalName(i) : stored;
        }
    }
    // The video edition stores the slot but always starts from the first one.
    if (s.contains(QStringLiteral("external/index")) && !video) {
        bool ok = false;
        const int index = s.value(QStringLiteral("external/index")).toInt(&ok);
        m_iSelectedExternal = (ok && index >= 0 && index < kExternalCount) ? index : 0;
    }
    updateExternalCheckBoxes();

    if (s.contains(QStringLiteral("external/exportprefix")))
        m_pExportPrefixLineEdit->setText(s.value(QStringLiteral("external/exportprefix")).toString());
    if (s.contains(QStringLiteral("external/exportsuffix")))
        m_pExportSuffixLineEdit->setText(s.value(QStringLiteral("external/exportsuffix")).toString());
    double value = 0.0;
    if (readDouble(s, "gamma/value", &value))
        m_pGammaSpinBox->setValue(value);
    m_pGammaViewCheckBox->setChecked(s.value(QStringLiteral("gamma/view"), false).toBool());
    selectCurrentLanguage();

    // The stored choice wins over the start-up probe: a user who switched
    // OpenCL off keeps it off. Without the key the default (on) stays.
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        readBool(s, "OpenCL/activated", m_pOpenCLCheckBox);

    if (s.contains(QStringLiteral("compression/undosave"))) {
        m_pUndoSaveCheckBox->setChecked(s.value(QStringLiteral("compression/undosave")).toBool());
        MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    readCombo(s, "compression/undoamountindex", m_pUndoMaxAmount);
    if (readDouble(s, "compression/undosafetymem", &value))
        m_pUndoSafetySpinBox->setValue(value);
    readBool(s, "ToolTips/enabled", m_pToolTipsCheckBox);
    {
        const QSignalBlocker blocker(m_pProgressBarComboBox);
        int index = 3;
        readIndex(s, QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->count(), &index);
        m_pProgressBarComboBox->setCurrentIndex(index);
    }
    // The video edition's file has no file-format keys: those controls keep their defaults.
    if (!video) {
        if (readDouble(s, "fileformat/m_pFFjpgQualitySlider", &value))
            m_pFFjpgQualitySlider->setValueRel(float(value));
        readBool(s, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
        readBool(s, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
        readCombo(s, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
        readCombo(s, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
        readBool(s, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);
    }
    readCombo(s, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    readBool(s, "automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox);
    m_pAutoInfoBoxCheckBox->setChecked(s.value(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), true).toBool());
    readBool(s, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    readBool(s, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    readBool(s, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox);
    readBool(s, "automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox);
    if (!video) {
        readBool(s, "automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox);
        readBool(s, "automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox);
        readBool(s, "automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox);
    }
}

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    QDir().mkpath(CApplicationSettings::UserDataFolder());
    const QString path = optionsFilePath();
    // While OpenCL is unavailable the box says nothing about the user's
    // choice; the stored choice is kept for a start on which it is available.
    QVariant storedOpenCL = int(Qt::Checked);
    bool damaged = false;
    {
        // The file's bytes as they are now, never the settings library's
        // memory of an earlier parse, which keeps no error.
        const Platform::CSettingsFileCopy stored(path);
        if (stored.settings())
            storedOpenCL = stored.settings()->value(QStringLiteral("OpenCL/activated"), int(Qt::Checked));
        // A FIFO or the like at the name is set aside as a damaged file is.
        damaged = stored.state() == Platform::ESettingsFile::Damaged
                  || stored.state() == Platform::ESettingsFile::NotRegular;
    }
    // The settings library keeps the first error it met, so a file it could
    // not parse would make even a good write look failed. A damaged file is
    // set aside for the write: then the status speaks of the write alone, and
    // the damaged file comes back when the write fails. After a good write it
    // stays beside the new file (replacing an older one): it is the only copy
    // of what the user had.
    const QString aside = path + QStringLiteral(".damaged");
    const bool setAside = damaged && std::rename(QFile::encodeName(path).constData(),
                                                 QFile::encodeName(aside).constData()) == 0;
    // A damaged file that cannot be set aside (a folder, say, holds the name
    // of the copy) is the only copy of what the user had: it is not written
    // over. What the user chose still takes effect; it is written where
    // nobody reads it, and Apply fails as a failed write does.
    const bool keepDamaged = damaged && !setAside;
    if (keepDamaged)
        GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + path
                                 + QStringLiteral(" was damaged and could not be set aside as ") + aside
                                 + QStringLiteral(": it is left as it is, the settings were not saved"));
    bool filled = false;
    const auto fill = [&](QSettings &s) {
        filled = true;
        s.clear();
        writeSettings(s);
        if (m_pOpenCLCheckBox->isEnabled())
            s.setValue(QStringLiteral("OpenCL/activated"), int(m_pOpenCLCheckBox->checkState()));
        else
            s.setValue(QStringLiteral("OpenCL/activated"), storedOpenCL.toInt() ? int(Qt::Checked) : int(Qt::Unchecked));
    };
    QString why;
    const bool written = !keepDamaged && Platform::replaceSettingsFile(path, fill, &why);
    if (!filled) {
        // The write gave up before it took the values (or was never tried):
        // what the user chose still takes effect, written where nobody reads it.
        QTemporaryDir scratch;
        QSettings s(scratch.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
        fill(s);
    }
    if (setAside) {
        if (written)
            GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + path
                                     + QStringLiteral(" was damaged: the settings were reset, the damaged file is kept as ")
                                     + aside);
        else
            std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
    }
    if (!written) {
        // The old file is still there, but it does not hold what the user
        // sees: say so, and leave Apply enabled for another try.
        if (keepDamaged) {
            warn(tr("Die Einstellungsdatei %1 ist beschädigt und konnte nicht als %2 beiseitegelegt werden. "
                    "Sie bleibt, wie sie ist; die Einstellungen wurden nicht gespeichert.")
                     .arg(path, aside));
        } else if (setAside) {
            // The damaged file is back in its place; the box names the damage
            // as well as the failed write, which is why it was not replaced.
            GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + path
                                     + QStringLiteral(" was damaged and could not be replaced: ") + why
                                     + QStringLiteral(": it is left as it is"));
            warn(tr("Die Einstellungsdatei %1 ist beschädigt. Sie konnte nicht ersetzt werden (%2); "
                    "sie bleibt, wie sie ist, und die Einstellungen wurden nicht gespeichert.")
                     .arg(path, why));
        } else {
            GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + path
                                     + QStringLiteral(" could not be written: ") + why);
            warn(tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') + tr("konnte nicht erstellt werden"));
        }
        m_pApplyButton->setEnabled(true);
        return;
    }
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::writeSettings(QSettings &s)
{
    for (int i = 0; i < kFolderCount; ++i)
        s.setValue(QLatin1String(kFolderKeys[i]), m_pPathLineEdit[i]->text());
    s.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
    s.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
    for (int i = 0; i < kExternalCount; ++i)
        s.setValue(externalPathKey(i), m_pExternalPathLineEdit[i]->text());
    for (int i = 0; i < kExternalCount; ++i)
        s.setValue(externalNameKey(i), m_strExternalName[i]);
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
    s.setValue(QStringLiteral("external/index"), m_iSelectedExternal);
    s.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
    s.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());
    s.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    s.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
    const QString locale = m_pLanguageComboBox->currentData().toString();
    if (!locale.isEmpty())
        getApplicationSettings()->SetLocale(locale);
    // "OpenCL/activated" is written by applyClicked(), which knows whether the box may speak for the user.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    s.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
    s.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
    s.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetySpinBox->value());
    s.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
    s.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());
    if (!videoEdition()) {
        s.setValue(QStringLiteral("fileformat/m_pFFjpgQualitySlider"), QVariant(m_pFFjpgQualitySlider->getValueRel()));
        s.setValue(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
        s.setValue(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
        s.setValue(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"),
                   m_pFFtifCompressionComboBox->currentIndex());
        s.setValue(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"),
                   m_pFFpngCompressionComboBox->currentIndex());
        s.setValue(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());
    }
    s.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
    const std::pair<const char *, QCheckBox *> boxes[] = {
        {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
        {"automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox},
        {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
        {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
        {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
        {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
        {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
        {"automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox},
        {"automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox},
        {"automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox},
    };
    // The boxes the video edition does not have are not written.
    for (const auto &[key, box] : boxes)
        if (box)
            s.setValue(QLatin1String(key), box->isChecked());
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    loadOptions();
    // The video edition's send-to actions have no editor names to refresh.
    if (m_fnSendToTexts && !videoEdition())
        m_fnSendToTexts();
    close();
}

void HDROptionsWindow::defaultClicked()
{
    // Only the page shown is reset; nothing is written before Apply or OK.
    if (m_pProgramPage->isVisible())
        setDefaults(true, false, false, false, false);
    else if (m_pExportPage->isVisible())
        setDefaults(false, true, false, false, false);
    else if (m_pCalcPage->isVisible())
        setDefaults(false, false, true, false, false);
    else if (m_pFileFormatPage->isVisible())
        setDefaults(false, false, false, true, false);
    else if (m_pAutomaticsPage->isVisible())
        setDefaults(false, false, false, false, true);
}
