/*
 * Runs a dialog modally and turns its end into one of three results, with m_bClosedControlled
 * carrying the news of a close by the program from CloseControlled() to Show().
 */
#include "gui/GUIDialog.h"

#include "gui/GUIDiagnosticLine.h"

GUI::CDialog::CDialog(QWidget *parent) : QDialog(parent) {}

GUI::CDialog::~CDialog() = default;

const char *GUI::CDialog::ShowResultName(EShowResult result)
{
    switch (result) {
    case eACCEPTED: return "eACCEPTED";
    case eREJECTED: return "eREJECTED";
    case eCONTROLLED_CLOSED: break;
    }
    return "eCONTROLLED_CLOSED";
}

GUI::CDialog::EShowResult GUI::CDialog::Show()
{
    // A flag left from an earlier run must not leak into this result.
    m_bClosedControlled = false;
    const int r = exec();
    // Also remains the answer for other codes, such as 5 from done(5).
    EShowResult result = eCONTROLLED_CLOSED;
    if (!m_bClosedControlled) {
        if (r == QDialog::Rejected)
            result = eREJECTED;
        else if (r == QDialog::Accepted)
            result = eACCEPTED;
    }
    WriteDiagnosticLine(QString("GUI::CDialog::Show() -> Return value: %1").arg(ShowResultName(result)));
    return result;
}

void GUI::CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // reject() yields the same code as a cancel by the user; only this flag lets Show() tell them
    // apart.
    m_bClosedControlled = true;
    reject();
    WriteDiagnosticLine("GUI::CDialog::CloseControlled() -> Window closed.");
}
