#pragma once
#include <QDialog>

namespace GUI {

// Base of the tool windows that run modally and tell their caller how they ended.
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EShowResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget *parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally and maps how it ended.
    EShowResult Show();
    // Closes a visible dialog from the program (its reject() runs); a hidden
    // dialog is left alone.
    void CloseControlled();

    static const char *ShowResultName(EShowResult result);

protected:
    bool m_bClosedControlled = false;
};

} // namespace GUI
