#pragma once
#include <QDockWidget>

class QScrollArea;
class QVBoxLayout;

// Base of every dock: fixed width by screen width, a scroll area with a
// vertical layout, and an information mode that shows the dock's help text in
// the information dock.
class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRDockWidget() override;

    // The dock's width for a screen width: 332, 382 (from 2560) or 432 (from 3840).
    static int widthForScreen(int screenWidth);

    void setInfoMode(bool on);
    // The dock's help text as HTML.
    virtual void getInfoText(QString &out) = 0;

    QWidget *contentWidget() const { return m_pContentWidget; }
    QScrollArea *scrollArea() const { return m_pScrollArea; }
    QVBoxLayout *mainLayout() const { return m_pMainLayout; }
    // Not attached by the base; derived docks put it where they need it.
    QVBoxLayout *contentLayout() const { return m_pContentLayout; }

protected:
    QString m_strTitle;
    QWidget *m_pContentWidget = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;
};
