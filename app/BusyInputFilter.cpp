#include "app/BusyInputFilter.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QEvent>
#include <QKeyEvent>

bool IsInputBlocked()
{
    return MP_UI_GetPreviewBusyMessage() != 0 || MP_UI_GetRealtimePreview() == 1 || MP_UI_GetBrowserMode() > 0;
}

bool FilterInputWhileBusy(QEvent *event, bool baseResult)
{
    if (!event || !IsInputBlocked())
        return baseResult;

    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            MP_UI_SetEscapePressed(1);
            return true;
        }
        return baseResult;
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
        return baseResult;
    // Not input: a queued call or a deferred delete that is swallowed is
    // gone for good (a progress report lost, a worker waiting for its
    // answer forever, an object never freed), unlike a timer, which fires
    // again.
    case QEvent::MetaCall:
    case QEvent::DeferredDelete:
        return baseResult;
    default:
        return true;
    }
}
