#pragma once
#include "gui/GUIOpacityWidgets.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPushButton>

#include <climits>
#include <vector>

class QAbstractButton;

namespace GUI {

// Sets the checked state, with the button's signals blocked when block is
// true; the signals are always unblocked afterwards.
void SetButtonChecked(QAbstractButton *button, bool checked, bool block);
// The main window's accent style: the checkable form for checkable buttons.
void SetAccentButtonStyle(QPushButton *button);

// Exclusive group of buttons addressed by id. A group that may uncheck lets a
// click on the checked button uncheck it (reported as id -1).
class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    explicit CButtonGroup(bool mayUncheck, QObject *parent = nullptr);
    ~CButtonGroup() override;

    // Ignored for a null button, a negative id, a button already in the group
    // or an id already used.
    void AddButton(QAbstractButton *button, int id);
    // Checks the button of the id (none when the id is unknown) and, unless
    // silent, reports the id, even an unknown one.
    void SetCheckedButton(int id, bool silent);
    // Checks the button at the position; an invalid position leaves all unchecked.
    void SetCheckedIndex(int index);
    int IndexOfButton(QObject *button) const;
    int IndexOfId(int id) const;
    void SetAllEnabled(bool enabled);
    int Count() const { return int(m_Entries.size()); }

signals:
    void SigButtonPressed(int id);

public slots:
    void OnButtonClicked();

private:
    struct SEntry
    {
        QAbstractButton *pButton; // not owned
        int iId;
    };
    bool m_bMayUncheck;
    std::vector<SEntry> m_Entries;
};

// Push button with enter and leave signals, an icon for the disabled state
// and a tag frame.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    CPushButton(const QString &text, QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    ~CPushButton() override;

    // The shown icon follows at the next show or enabled change.
    void SetIcons(const QIcon &icon, const QIcon &disabledIcon);
    void SetIndex(int index) { m_iIndex = index; }
    int GetIndex() const { return m_iIndex; }
    void SetTagFrame(bool on);
    void SetTagColor(const QColor &color) { m_TagColor = color; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent *event) override;

private:
    void initialise();
    void renewIcon();

    bool m_bWheelWhileDisabled;
    bool m_bShowToolTips = true;
    QColor m_TagColor = QColor(Qt::red);
    QIcon m_Icon;
    QIcon m_DisabledIcon;
    int m_iIndex = INT_MIN;
};

// Push button that reports right clicks with its context-menu id.
class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget *parent = nullptr);
    ~CContextMenuPushButton() override;

    void SetContextMenuId(int id) { m_iContextMenuId = id; }
    void SetContextMenuOnlyWhenChecked(bool only) { m_bOnlyWhenChecked = only; }

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_iContextMenuId = -1;
    bool m_bOnlyWhenChecked = false;
};

// Push button drawn with an opacity.
class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget *parent = nullptr);
    ~COpacityPushButton() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace GUI
