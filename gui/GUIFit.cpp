#include "GUIFit.h"

#include <QWidget>

namespace GUI {

void WidenToText(QWidget *widget)
{
    if (!widget)
        return;
    const int needed = widget->sizeHint().width();
    if (needed > widget->maximumWidth() || (widget->minimumWidth() == widget->maximumWidth() && needed > widget->width()))
        widget->setFixedWidth(needed);
}

} // namespace GUI
