#pragma once
// The rule by which the application object holds back user input while a
// long operation runs: the preview shows a busy text, real-time playback is
// on or the thumbnail browser works. Window-keeping events still pass, so the
// program repaints and can be moved; Escape asks the operation to stop.
class QEvent;

// True while the engine reports one of the busy states above.
bool IsInputBlocked();

// The filter's answer for one event: true = swallow it. When input is not
// blocked, or the event is one that must pass, the answer is `baseResult`
// (what the ordinary event filter said). An Escape key press while blocked
// raises the engine's escape flag and is swallowed.
bool FilterInputWhileBusy(QEvent *event, bool baseResult);
