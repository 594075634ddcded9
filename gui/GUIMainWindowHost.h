#pragma once
#include <QString>

class QWidget;

namespace GUI {

// What the dialog and dock bases need of the main window and its information
// dock. The main window implements it and registers itself once it exists;
// until then (and in tests without a fake) no host is set and the bases work
// on their own: no centring, no mirroring of the information dock.
class IMainWindowHost
{
public:
    virtual ~IMainWindowHost() = default;

    // The main window itself: dialogs centre on its geometry.
    virtual QWidget *MainWidget() = 0;

    // The main window's information toggle.
    virtual bool IsInfoToggleChecked() const = 0;
    // Sets the toggle without its signals and shows the information dock
    // exactly when the toggle is enabled and checked.
    virtual void SetInfoButtonChecked(bool checked) = 0;

    // The information dock.
    virtual QString InfoDockHtml() const = 0;
    virtual void SetInfoDockText(const QString &text) = 0;
    virtual void SetInfoDockVisible(bool visible) = 0;

    // Accent styles for push buttons (checkable and plain).
    virtual void SetAcceptButtonStyle(QWidget *button) = 0;
    virtual void SetCheckableAcceptButtonStyle(QWidget *button) = 0;
    // The red style of buttons that cancel an action.
    virtual void SetCancelButtonStyle(QWidget *button) = 0;
};

// Null until the main window registers itself; set back to null when it goes.
IMainWindowHost *MainWindowHost();
void SetMainWindowHost(IMainWindowHost *host);

} // namespace GUI
