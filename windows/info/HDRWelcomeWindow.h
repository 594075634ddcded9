#pragma once
// The welcome window: the program's start text in a read-only browser, a
// check box whether the window is to be shown every time, and a close
// button. The box's state is the window's only stored value: "ShowAlways"
// in "welcome.ini" of the per-user data folder (the main window keeps its
// own "Hash" in the same file; writes here leave it in place).
#include "gui/HDRDialogBases.h"

#include <QString>

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // folder: the per-user data folder with its trailing slash.
    HDRWelcomeWindow(const QString &startText, const QString &folder, QWidget *parent = nullptr);
    ~HDRWelcomeWindow() override;

    void loadShowAlways();
    void saveShowAlways();
    // Ticks the box and stores it, also while the window is hidden.
    void resetShowAlways();
    bool isShowAlways() const;

    QString settingsPath() const { return m_strFolder + QStringLiteral("welcome.ini"); }
    QTextBrowser *browser() const { return m_pBrowser; }
    QCheckBox *showAlwaysBox() const { return m_pShowAlways; }
    QPushButton *closeButton() const { return m_pClose; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_strFolder;
    QTextBrowser *m_pBrowser = nullptr;
    QCheckBox *m_pShowAlways = nullptr;
    QPushButton *m_pClose = nullptr;
};
