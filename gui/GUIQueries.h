#pragma once
#include <QString>

#include <exception>
#include <functional>

class QDialog;
class QWidget;

namespace GUI {

// Every standard box below runs through RunModal(). Production runs exec();
// a test installs a runner that answers the box (clicks a button, types a
// text) and returns the dialog's result, with no modal loop.
using ModalRunner = std::function<int(QDialog &dialog)>;
void SetModalRunner(ModalRunner runner); // an empty runner restores exec()
int RunModal(QDialog &dialog);
// Whether a test answers the boxes: waits on the user that are no dialog of
// their own (the progress window's "continue" after an error) then go
// through RunModal too.
bool ModalRunnerInstalled();

// The options window's two switches for optional boxes. It registers itself
// when it exists; with none registered every box is shown.
class IQueryOptions
{
public:
    virtual ~IQueryOptions() = default;
    virtual bool AlwaysShowSecurityQueries() const = 0; // "Sicherheitsabfragen immer anzeigen"
    virtual bool AlwaysShowInformation() const = 0;     // "Informationsdialoge immer anzeigen"
};
void SetQueryOptions(const IQueryOptions *options);
const IQueryOptions *QueryOptions();

// Yes/no question; true when the yes button was pressed. Without ask, and for
// an optional question the user switched off, the answer is yes without a box.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask = true, bool optional = false);
// Note with one button; optional notes can be switched off.
void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                 bool show = true, bool optional = false);
// Critical box with one button.
void ShowMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                    bool show = true);
// The common end of a caught data-model exception.
void ShowSystemError(const std::exception &error);
// One-line text query: the entered text when accepted (empty, not null, for
// an empty field), a null string when cancelled.
QString InputQuery(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const QString &okText, const QString &cancelText);

// Button style sheets of the boxes by screen width (larger from 3840 pixels).
QString SecurityQueryStyleSheet(int screenWidth);
QString MessageBoxStyleSheet(int screenWidth);
QString InputQueryStyleSheet(int screenWidth);

} // namespace GUI
