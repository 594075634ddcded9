#pragma once
// Layer controls of the selective painter's mask controls: the selected
// mask's intensity and layer FX, the standard masks' smart mode with the
// defaults button, and the remove button (the mask controls hold their slots);
// further the sub-type selector's menu that moves and renames rows of the
// composite, texture and colourize types.
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <functional>

class CSelectivePainterModel;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
namespace GUI {
class CCheckBox;
class CSlider;
} // namespace GUI

class CSePa_LayerSlots : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_LayerSlots(CSelectivePainterModel *model, QWidget *parent = nullptr);

    // The standard sub-types whose masks offer smart mode.
    static const QVector<int> &SmartModeSubTypes();

    // Sets every control from the selected mask without signals; `type` is
    // the type shown (-1 none).
    void Refresh(int type);

    GUI::CSlider *IntensitySlider() const { return m_pIntensity; }
    QComboBox *LayerFXSelector() const { return m_pLayerFX; }
    QPushButton *RemoveButton() const { return m_pRemove; }
    GUI::CCheckBox *SmartModeCheckBox() const { return m_pSmartMode; }
    QPushButton *DefaultsButton() const { return m_pDefaults; }
    QWidget *SmartModeArea() const { return m_pSmartArea; }

    // True while Refresh sets the controls.
    bool IsRefreshing() const { return m_bRefreshing; }

private:
    CSelectivePainterModel *m_pModel;
    GUI::CSlider *m_pIntensity;
    QComboBox *m_pLayerFX;
    QPushButton *m_pRemove;
    QWidget *m_pSmartArea;
    GUI::CCheckBox *m_pSmartMode;
    QPushButton *m_pDefaults;
    bool m_bRefreshing = false;
};

// The context menu of the sub-type selector: "Position Anfang", "Position
// Hoch", "Position Runter", "Position Ende", "Umbenennen".
class CSePa_SubTypeMenu : public QObject
{
    Q_OBJECT
public:
    explicit CSePa_SubTypeMenu(CSelectivePainterModel *model, QWidget *parent);

    // Runs the menu and returns the chosen action (null: none). Production
    // runs QMenu::exec at the position; tests answer here.
    using MenuRunner = std::function<QAction *(QMenu &menu, const QPoint &at)>;
    static void SetMenuRunner(MenuRunner runner);

    // The menu of a row; null for a type without user order (standard,
    // 3D, colour filter) or a row outside the list. The caller owns it.
    QMenu *BuildMenu(int type, int row, int rowCount);
    // Runs the effect of an action's data on the row; true when the lists
    // changed.
    bool Perform(int type, int row, int action);

    // Runs the menu of a row at the position and performs the chosen action.
    void OnSubTypeContextMenu(int type, int row, int rowCount, const QPoint &globalPos);

signals:
    // The lists of the type changed: the selector is refilled.
    void SigChanged(int type);

private:
    CSelectivePainterModel *m_pModel;
    QWidget *m_pParent;
};
