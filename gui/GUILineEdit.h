#pragma once
#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

// Line edit with an optional icon at its left and an optional clear button at
// its right. SigEditingFinished() reports an edit ended with Return, Enter or
// Tab, not one that merely lost the focus.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum EOptions { eWithClearButton = 1 };

    explicit CLineEdit(int options = 0, const QString &iconName = QString(), QWidget *parent = nullptr);
    ~CLineEdit() override;

    QToolButton *ClearButton() const { return m_pClearButton; }
    QLabel *IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString &text);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updatePadding();

    bool m_bFocusLost = false;
    int m_iOptions;
    QString m_strIconName;
    QToolButton *m_pClearButton = nullptr;
    QLabel *m_pIconLabel = nullptr;
};

} // namespace GUI
