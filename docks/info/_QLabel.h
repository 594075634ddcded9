#pragma once
// A label that reports mouse presses (any button) as clicked(); used for
// clickable pictures in side panels.
#include <QLabel>

class _QLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~_QLabel() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
