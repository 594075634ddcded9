/*
 * Shows the standard question, note, error and text entry boxes. The functions build a dialog on
 * the stack, give it a button sheet chosen by screen width and hand it to RunModal(), which calls
 * either the installed runner or exec(). Before that, a caller's flag and, for optional boxes, the
 * registered options can skip the box altogether. The runner and the options pointer are global
 * state shared by these functions.
 */
#include "gui/GUIQueries.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/HDRDialogBases.h"
#include "engine/settings/MP_preferences.h"
namespace {
GUI::ModalRunner g_modalRunner;
const GUI::IQueryOptions *g_pQueryOptions = nullptr;
} // namespace

void GUI::SetModalRunner(ModalRunner runner) { g_modalRunner = std::move(runner); }

int GUI::RunModal(QDialog &dialog)
{
    if (g_modalRunner)
        return g_modalRunner(dialog);
    return dialog.exec();
}

bool GUI::ModalRunnerInstalled() { return bool(g_modalRunner); }

// The pointer is borrowed: it has to be reset to null before the object goes, since the queries
// call through it.
void GUI::SetQueryOptions(const IQueryOptions *options) { g_pQueryOptions = options; }

const GUI::IQueryOptions *GUI::QueryOptions() { return g_pQueryOptions; }

QString GUI::SecurityQueryStyleSheet(int screenWidth)
{
    return screenWidth >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                               : "QPushButton{min-width:80px; min-height: 20px}";
}

QString GUI::MessageBoxStyleSheet(int screenWidth)
{
    return screenWidth >= 3840 ? "QPushButton{min-width:80px; min-height: 30px}"
                               : "QPushButton{min-width:50px; min-height: 20px}";
}

QString GUI::InputQueryStyleSheet(int screenWidth)
{
    return screenWidth >= 3840 ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                               : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};";
}

bool GUI::SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                        const QString &noText, bool ask, bool optional)
{
    if (!ask)
        return true;
    if (optional && g_pQueryOptions && !g_pQueryOptions->AlwaysShowSecurityQueries()) {
        WriteDiagnosticLine("GUI::SecurityQuery() -> Security query suppressed.");
        return true; // a switched-off question counts as yes
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.setStyleSheet(SecurityQueryStyleSheet(MP_UI_GetScreenWidth()));
    RunModal(box);
    // The answer comes from the box, not from RunModal()'s result, so an installed runner must
    // click the yes button to answer yes.
    return box.isYesClicked();
}

void GUI::Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                      bool show, bool optional)
{
    if (!show)
        return;
    if (optional && g_pQueryOptions && !g_pQueryOptions->AlwaysShowInformation()) {
        WriteDiagnosticLine("GUI::Information() -> Information suppressed.");
        return;
    }
    // The single button is passed as the no text; the yes text stays empty.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.setStyleSheet(MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    RunModal(box);
}

void GUI::ShowMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                         bool show)
{
    // Unlike Information() this has no optional flag: the user's switches cannot hold back an
    // error.
    if (!show)
        return;
    HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
    box.setStyleSheet(MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    RunModal(box);
}

void GUI::ShowSystemError(const std::exception &error)
{
    // what() delivers plain bytes, read here in the system's local encoding.
    ShowMessageBox(nullptr, "Critical Error",
                   QString("A system error has occurred: %1").arg(QString::fromLocal8Bit(error.what())), "Ok", true);
}

QString GUI::InputQuery(QWidget *parent, const QString &title, const QString &label, const QString &text,
                        const QString &okText, const QString &cancelText)
{
    HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
    dialog.setStyleSheet(InputQueryStyleSheet(MP_UI_GetScreenWidth()));
    // Here the dialog's result decides, so a runner has to return QDialog::Accepted for its text
    // to be used.
    if (RunModal(dialog) != QDialog::Accepted)
        return QString();
    QString entered = dialog.textValue();
    if (entered.isNull())
        entered = QLatin1String(""); // accepted with an empty field: empty, not null
    return entered;
}
