#pragma once
#include <QComboBox>

#include <climits>

namespace GUI {

// Number of items whose standard item is selectable; 0 for other models.
int CountSelectableItems(QComboBox *comboBox);

// Combo box that ignores the wheel unless it has the focus, reports right
// clicks on its open list and can mark its current item in the selection colour.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent = nullptr, bool markCurrentItem = false);
    ~CComboBox() override;

    // Sets the index with the signals blocked as asked; an invalid index does nothing.
    void SetCurrentIndex(int index, bool block);
    void SetItemSelectable(int index, bool selectable);
    void UpdateItemFonts();

    void SetPassUpDownKeys(bool pass) { m_bPassUpDownKeys = pass; }
    void SetWidenOnShow(bool widen) { m_bWidenOnShow = widen; }
    void SetTag(int tag) { m_iTag = tag; }
    bool IsPopupOpen() const { return m_bPopupOpen; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int row, QPoint globalPos);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(QPoint pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool dropUpDownKey(QKeyEvent *event);

    bool m_bMarkCurrentItem;
    bool m_bPassUpDownKeys = true;
    bool m_bPopupOpen = false;
    bool m_bWidenOnShow = false;
    int m_iTag = INT_MIN;
};

} // namespace GUI
