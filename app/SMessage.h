#pragma once
// One progress report: which registered step it belongs to, an optional log
// line with its level, and an optional fraction of the step. Copied by value
// into queued signals, so it may be sent from any thread.
#include <QMetaType>
#include <QString>

// Name under which float travels in the progress signals.
using f32 = float;

struct SMessage {
    quint32 type = 0;      // step identifier
    QString text;          // log line; empty for a pure progress report
    qint32 level = 0;      // 0 normal, 1 warning, 2 error
    float fraction = -1.f; // 0..1; negative: the report carries no progress
};

Q_DECLARE_METATYPE(SMessage)

// Registers "SMessage" and "f32" with the meta-type system; safe to call
// more than once and from any thread.
void RegisterProgressMetaTypes();
