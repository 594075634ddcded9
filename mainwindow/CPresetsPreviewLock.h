#pragma once
// Pauses the presets dock's 20 ms tile-preview timer while the main window
// works. Nested scopes stop the timer once and start it again when the
// outermost scope ends, also when a scope is left by an exception. The
// counter is a plain integer: the lock is used in the GUI thread only.
class QTimer;

class CPresetsPreviewLock
{
public:
    CPresetsPreviewLock();
    ~CPresetsPreviewLock();
    CPresetsPreviewLock(const CPresetsPreviewLock &) = delete;
    CPresetsPreviewLock &operator=(const CPresetsPreviewLock &) = delete;

    // The presets dock registers its preview timer here (null: no dock).
    static void SetPreviewTimer(QTimer *timer);
    static QTimer *PreviewTimer();
    static int NestingCount();
};
