#pragma once
// The before/after compare dock: the compare view and the luminance bar with
// the orientation, flip and luminance controls. Nothing of it is saved; every
// start and every project reset begins with a vertical split at the middle.
#include <QDockWidget>
#include <QString>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    void Reset();
    // Draws when visible; false (nothing drawn) when hidden.
    bool Refresh();
    // While locked nothing is drawn; unlocking with refresh draws a shown dock.
    void SetUpdateLocked(bool locked, bool refresh);
    void ApplySizeConstraints(bool adjust);
    void UpdateView();
    void UpdateOrientationIcons();
    void UpdateLuminanceModeIcon();
    void UpdateControlStates();

    bool IsUpdateLocked() const { return m_bUpdateLocked; }
    bool IsFlipped() const { return m_bFlipped; }
    bool IsLuminanceDisplay() const { return m_bLuminanceDisplay; }
    int LuminanceMode() const { return m_iLuminanceMode; }
    // Drawn pictures so far (each UpdateView that was not locked).
    int RenderCount() const { return m_iRenderCount; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flipped);
    void OnGreyEnable(bool grey);
    void OnLuminanceEnable(bool enable);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public:
    CCompareLabel *m_pCompareView = nullptr;
    QPushButton *m_pOrientationButton[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pLuminanceToggle = nullptr;
    QPushButton *m_pLuminanceModeButton = nullptr;
    CLuminanceLabel *m_pLuminanceBar = nullptr;
    QButtonGroup *m_pOrientationGroup = nullptr;
    // Theme name of the mode button's current icon.
    QString m_strModeIcon;

private:
    int sideLength() const;

    bool m_bFlipped = false;
    bool m_bLuminanceDisplay = false;
    bool m_bGreyDisplay = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    int m_iRenderCount = 0;
};
