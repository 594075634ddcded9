#pragma once
#include <QListWidget>

class QAction;
class QMenu;

// The operator list of the HDR operator dock: a right click on an item offers
// "zurücksetzen", which reports that item.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget *parent = nullptr);
    ~_QListWidgetWithContextMenu() override;

    // Runs a context menu; production executes it modally, tests answer it.
    using MenuRunner = void (*)(QMenu &menu, const QPoint &globalPos);
    static void setMenuRunner(MenuRunner runner); // null restores exec()

    QListWidgetItem *contextItem() const { return m_pContextItem; }

signals:
    void itemContextResetClicked(QListWidgetItem *item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *m_pResetAction = nullptr;
    QListWidgetItem *m_pContextItem = nullptr;
};
