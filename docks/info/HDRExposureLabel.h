#pragma once
// The thumbnail label of the exposure card, shared with the presets dock,
// the batch window and the restore-point timeline: reports clicks, double
// clicks, mouse entry and exit and draws a highlight border. Each user sets
// the public flags it needs.
#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRExposureLabel() override;

    // Size by screen width: 129 x 78, 154 x 97 (from 2560), 179 x 116 (from 3840).
    static QSize sizeForScreen(int screenWidth);

    // With highlighting enabled: applies the state's style and stores it.
    void setHighlight(bool state);
    // Sets the style of the state without touching m_bHighlighted.
    void applyHighlightStyle(bool on);

    bool m_bHighlighted = false;
    // Off: neither clicks nor setHighlight change the style or the state.
    bool m_bHighlightEnabled = true;
    // A click on a highlighted label leaves it highlighted.
    bool m_bStayHighlighted = false;
    // Mouse presses are ignored altogether.
    bool m_bClickLocked = false;
    // The highlighted border is m_iBorderWidth + 2 pixels wide.
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
