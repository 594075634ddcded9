#pragma once
// Records the region of every paint event of the widgets it watches.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QVector>

struct PaintSpy : QObject {
    QVector<QRegion> regions;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};
