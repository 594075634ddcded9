// Showing and closing with the information texts, tab changes, the
// validation slot, the program page's slots and the getters.
#include "windows/options/HDROptionsWindow.h"
#include "windows/options/HDROptionsWindowKit.h"

using namespace options_window;

// --- showing, tabs, information texts -------------------------------------------------------

QString HDROptionsWindow::infoTextOfPage(int index) const
{
    // Pages are told apart by pointer and not by index, because the editions offer different tabs:
    // with only two of them, index 1 is the automatics page. An index without a tab gives a null
    // page and so an empty text.
    const bool video = MP_UI_GetVideoEdition() != 0;
    const QWidget *page = m_pTabWidget->widget(index);
    if (page == m_pProgramPage || page == m_pExportPage)
        return (video ? tr("HDROptionsWindow Programm MAC cinavo") : tr("HDROptionsWindow Programm verdane"))
               + tr("HDROptionsWindow ToolTips") + tr("HDROptionsWindow Undo");
    if (page == m_pCalcPage)
        return video ? tr("HDROptionsWindow Berechnung cinavo") : tr("HDROptionsWindow Berechnung verdane");
    if (page == m_pFileFormatPage)
        return tr("HDROptionsWindow Fileformat");
    if (page == m_pAutomaticsPage)
        return tr("HDROptionsWindow Automatics");
    return QString();
}

void HDROptionsWindow::showInfoText(const QString &text)
{
    // With a host the text goes into the dock first and is read back as HTML, so dock and panel
    // show the same. Without one the panel gets the text directly. The panel itself may be
    // missing.
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (host)
        host->SetInfoDockText(text);
    if (infoBrowser())
        infoBrowser()->setHtml(host ? host->InfoDockHtml() : text);
}

void HDROptionsWindow::showEvent(QShowEvent *event)
{
    m_bApplied = false;
    // The information dock gets its own text back when the window closes.
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost()) {
        // Must be read before the first showInfoText() below, which overwrites the dock; done()
        // puts this text back.
        m_strSavedInfoText = host->InfoDockHtml();
        m_bInfoTextSaved = true;
    }
    // setCurrentIndex() emits currentChanged only on a real change. When the first tab is already
    // current, its text has to be set by hand.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0); // runs tabChanged(0)
    else
        showInfoText(infoTextOfPage(0));
    // Comes after the tab change and the texts: a freshly shown window has nothing to apply until
    // anythingChanged() enables the button again.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
    // The base mirrors the dock into the panel; the panel shows the page's text.
    if (infoBrowser() && !GUI::MainWindowHost())
        infoBrowser()->setHtml(infoTextOfPage(m_pTabWidget->currentIndex()));
}

void HDROptionsWindow::tabChanged(int index) { showInfoText(infoTextOfPage(index)); }

void HDROptionsWindow::done(int result)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    // The flag makes sure that only a text saved by showEvent() is restored. It is cleared
    // afterwards, so a second done() without another showing leaves the dock alone.
    if (host && m_bInfoTextSaved)
        host->SetInfoDockText(m_strSavedInfoText);
    m_bInfoTextSaved = false;
    HDRInfoDialog::done(result);
}

// --- validation -----------------------------------------------------------------------------

void HDROptionsWindow::warn(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(large() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                              : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    GUI::RunModal(box);
}

void HDROptionsWindow::anythingChanged()
{
    if (!m_pApplyButton)
        return; // still building: the defaults and the file come later
    // sender() is null when no signal led here. The test for null keeps that case from matching a
    // control pointer that is itself null.
    const QObject *from = sender();
    if (from && from == m_pLanguageComboBox)
        warn(tr("Messagebox Erfordert einen Neustart des Programms."));
    // isVisible() limits this warning to a window on screen, so unticking the box while the
    // settings are loaded in the constructor opens no message.
    if (from && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        warn(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    updatePrefixSuffixVisibility();

    // File-name parts: anything but letters, digits and "-+()_ #" becomes "_".
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    // Replacement is one for one: "a.b/c" becomes "a_b_c". setText() moves the cursor to the end,
    // so it is called only when something was replaced. As "<" and "&" are not allowed, the parts
    // cannot disturb the rich text of the example label below.
    for (GUI::CLineEdit *edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        QString text = edit->text();
        for (QChar &c : text)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        if (text != edit->text())
            edit->setText(text);
    }
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    // In the order of the format box's entries. Prefix "HDR", suffix "v2" and index 1 give
    // "HDR_Dateiname_v2.jpg" when the middle word is untranslated; index -1, no selection, leaves
    // the extension out.
    static const char *const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox->currentIndex();
    m_pExportExampleLabel->setText(QStringLiteral("-> <b>") + (prefix.isEmpty() ? QString() : prefix + QLatin1Char('_'))
                                   + tr("Dateiname") + (suffix.isEmpty() ? QString() : QLatin1Char('_') + suffix)
                                   + (format >= 0 && format < 3 ? QLatin1String(extensions[format]) : QLatin1String(""))
                                   + QStringLiteral("</b>"));

    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);

    // Handing the result to this program itself would start a second copy
    // of it on its own export: such paths are cleared. Links and relative
    // spellings are caught by comparing canonical paths.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    bool cleared = false;
    for (GUI::CLineEdit *edit : m_pExternalPathLineEdit) {
        const QString path = edit->text();
        // canonicalFilePath() is empty for a file that does not exist. If self were empty too,
        // every missing program would count as this one, hence the second test.
        if (path.isEmpty() || self.isEmpty())
            continue;
        if (QFileInfo(path).canonicalFilePath() == self) {
            edit->clear();
            cleared = true;
        }
    }
    // One message after the loop, however many slots were cleared.
    if (cleared)
        warn(tr("Unzulässiger Export exe Pfad gefunden"));

    syncSharedValues();
    m_pApplyButton->setEnabled(true);
}

// --- program page slots ---------------------------------------------------------------------

void HDROptionsWindow::selectPathClicked()
{
    // A negative result, for a sender that is none of the path buttons, falls back to row 0 and
    // keeps the array access in range.
    const int row = std::max(0, indexOf(sender(), m_pPathButton, kFolderCount));
    const QString caption = tr("Pfad auswählen");
    const QString start = m_pPathLineEdit[row]->text();
    const QString chosen = g_folderDialog ? g_folderDialog(this, caption, start)
                                          : QFileDialog::getExistingDirectory(this, caption, start,
                                                                              QFileDialog::ShowDirsOnly);
    // An empty result means the user cancelled, and the old folder stays. Setting the text emits
    // textChanged, which renews the shared preferences.
    if (!chosen.isEmpty())
        m_pPathLineEdit[row]->setText(chosen);
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // The cast cuts off the fraction: 0.5 gives 2, 0.99 gives 4, and 5 is reached only at the
    // right end. The engine gets the level at once, not only on "Übernehmen".
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->getValueRel() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // The two buttons exclude each other, yet both may be off. Only then is the spin box enabled,
    // so the size typed there is open to change just when neither fixed choice holds.
    if (sender() == m_pPreviewPixelButton)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreviewPixelButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewPixelButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

// --- getters --------------------------------------------------------------------------------

QString HDROptionsWindow::folderPath(int index) const
{
    // A bad index gives an empty text. For a valid one the disk is asked on every call, so a
    // folder that has vanished since it was chosen is answered with the current directory, while
    // the stored preference stays unchanged.
    if (index < 0 || index >= kFolderCount)
        return QString();
    const QString text = preferences().astrFolders[index];
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::exportPrefix() const { return preferences().strExportPrefix; }

QString HDROptionsWindow::exportSuffix() const { return preferences().strExportSuffix; }

int HDROptionsWindow::undoAmount() const
{
    // Indexed by the entry of the undo box: 2 gives 10, and -1 or 6 gives 1. The bound 6 below
    // must change together with the table.
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    const int index = preferences().iUndoAmountIndex;
    return (index >= 0 && index < 6) ? amounts[index] : 1;
}

// Reached through GUI::QueryOptions(), where the constructor registers the window. It answers from
// the copied preferences and not from the check box, so callers outside the GUI thread touch no
// widget.
bool HDROptionsWindow::AlwaysShowSecurityQueries() const { return preferences().bAlwaysShowSecurityQueries; }

bool HDROptionsWindow::AlwaysShowInformation() const { return preferences().bAlwaysShowInformation; }
