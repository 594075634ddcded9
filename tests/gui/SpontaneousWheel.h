#pragma once
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Delivers a wheel step to a widget as if it came from the mouse. Only such
// events travel on to the parent when the widget ignores them.
inline bool SendSpontaneousWheel(QWidget *widget, QPoint local, int angleY)
{
    QWheelEvent wheel(QPointF(local), QPointF(widget->mapToGlobal(local)), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    return qApp->notify(widget, &wheel);
}
