#pragma once
// The shortcut list: every key sequence the windows received from the
// shortcut registry, grouped by window, as one page that can also be handed
// to the web browser.
#include "gui/HDRDialogBases.h"

#include <QString>

class CShortcutRegistry;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget *parent = nullptr);
    ~HDRShortcutWindow() override;

    // Builds the page from what the registry handed out (once, after every
    // window took its shortcuts). Null leaves the page empty and the browser
    // untouched. The edition decides which categories and actions are listed.
    void createShortcutList(CShortcutRegistry *registry);
    // Appends one action's entry: its title and its sequences in request
    // order; nothing when none was handed out.
    void appendShortcutEntry(QString group, QString action, QString title, CShortcutRegistry *registry);
    // The display text of one sequence: portable text with the key names translated.
    static QString keyText(const QKeySequence &sequence);

    QString html() const { return m_strHtml; }
    QTextBrowser *textBrowser() const { return m_pTextBrowser; }
    QPushButton *browserButton() const { return m_pBrowserButton; }
    QPushButton *closeButton() const { return m_pCloseButton; }
    // Where the export goes: "shortcuts.html" in the per-user data folder.
    static QString exportPath();

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_strHtml;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
