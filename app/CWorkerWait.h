#pragma once
// The GUI thread sometimes blocks until worker threads end (image loading,
// alignment jobs). A worker that needs the GUI thread meanwhile (a QPixmap
// may only be made there) would then wait for ever. Such waits go through
// WaitForWorkerThread: in the GUI thread it waits in 5 ms steps and, between
// them, runs the registered service, which answers the workers' pending
// GUI requests. The engine's band jobs never ask for the GUI thread, so
// their waits need none of this.
#include <functional>

class QThread;

// The service runs in the GUI thread only; null removes it.
void SetWorkerWaitService(std::function<void()> service);

// Returns when thread has ended (at once for null).
void WaitForWorkerThread(QThread *thread);
