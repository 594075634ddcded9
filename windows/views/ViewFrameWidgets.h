#pragma once
// The scroll area and label of the animated browsing windows. The area turns
// pointer drags, double clicks and wheel turns into signals for the window's
// own motion (a wheel turn with the left button held is ignored, so that a
// drag is not disturbed); each window decides in its press and release
// handlers when a drag starts and ends. The label shows the last frame
// stretched over itself, replacing its pixels.
#include <QLabel>
#include <QPoint>
#include <QScrollArea>

class CDragScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CDragScrollArea(QWidget *parent = nullptr);

    QPoint m_PointerPos;
    QPoint m_AnchorPos;
    qint32 m_iHScroll = 0;
    qint32 m_iVScroll = 0;
    bool m_bDragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class CFrameLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CFrameLabel(QWidget *parent = nullptr);
    float m_fFrameMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};
