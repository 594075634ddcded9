#pragma once
// The statistics window: the usage counters as one read-only page, rebuilt
// each time the window is shown.
#include "gui/HDRDialogBases.h"

#include <functional>

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // store answers the main window's statistics store (null while none exists).
    explicit HDRStatisticWindow(std::function<HDRStatistic *()> store, QWidget *parent = nullptr);
    ~HDRStatisticWindow() override;

    QTextBrowser *textBrowser() const { return m_pTextBrowser; }
    QPushButton *exitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<HDRStatistic *()> m_Store;
    QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;
};
