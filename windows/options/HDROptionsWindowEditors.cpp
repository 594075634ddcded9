// The twelve external editor slots.
#include "windows/options/HDROptionsWindow.h"
#include "windows/options/HDROptionsWindowKit.h"

using namespace options_window;

// --- external editor slots ------------------------------------------------------------------

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    // A sender that is no slot box gives -1, which is raised to slot 0; the rename and select
    // handlers treat that case differently.
    const int slot = std::max(0, indexOf(sender(), m_pExternalCheckBox, kExternalCount));
    const bool nowChecked = m_pExternalCheckBox[slot]->isChecked();
    m_iSelectedExternal = slot;
    for (int i = 0; i < kExternalCount; ++i)
        if (i != slot)
            m_pExternalCheckBox[i]->setChecked(false);
    // Clicking the selected box again falls back to the first slot.
    if (!nowChecked) {
        // This also covers a click on the checked first box itself, so one box stays checked.
        m_pExternalCheckBox[0]->setChecked(true);
        m_iSelectedExternal = 0;
    }
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int slot = indexOf(sender(), m_pExternalRenameButton, kExternalCount);
    if (slot < 0)
        return;
    const QString name = GUI::InputQuery(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                                         m_pExternalCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
    // Only a null string leaves the name as it was; an empty string that is not null is stored as
    // the new name.
    if (name.isNull())
        return;
    m_strExternalName[slot] = name;
    anythingChanged();
    if (m_fnSendToTexts)
        m_fnSendToTexts();
}

void HDROptionsWindow::selectExternalClicked()
{
    int slot = indexOf(sender(), m_pExternalSelectButton, kExternalCount);
    // Without a row button as sender, the first checked slot is used; with none checked, nothing
    // happens.
    if (slot < 0) {
        for (int i = 0; i < kExternalCount && slot < 0; ++i)
            if (m_pExternalCheckBox[i]->isChecked())
                slot = i;
        if (slot < 0)
            return;
    }
    const QString caption = tr("Programm auswählen");
    const QString start = m_pExternalPathLineEdit[slot]->text();
    // Programs carry no extension here: no filter.
    const QString chosen = g_programDialog ? g_programDialog(this, caption, start)
                                           : QFileDialog::getOpenFileName(this, caption, start);
    // An empty result keeps the old path. setText reports the change itself, because textChanged
    // is connected to anythingChanged.
    if (!chosen.isEmpty())
        m_pExternalPathLineEdit[slot]->setText(QDir::toNativeSeparators(chosen));
}

void HDROptionsWindow::selectExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalCount)
        return;
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setChecked(i == slot);
    // No anythingChanged here, unlike in the click handler: a caller that needs the change
    // reported must do it.
    m_iSelectedExternal = slot;
}

QString HDROptionsWindow::editorPath(int slot) const
{
    if (slot < 0 || slot >= kExternalCount)
        return QString();
    const QString path = m_pExternalPathLineEdit[slot]->text();
    // A refused path and a slot out of range both give a null string, so the caller cannot tell
    // them apart.
    return Platform::isTrustedExecutable(path) ? path : QString();
}

QString HDROptionsWindow::editorName(int slot) const
{
    return (slot >= 0 && slot < kExternalCount) ? m_strExternalName[slot] : QString();
}
