/*
 * Lets QLabel handle the press first, then emits clicked() without awaiting release.
 */
#include "docks/info/_QLabel.h"

_QLabel::_QLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

_QLabel::~_QLabel() = default;

void _QLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
