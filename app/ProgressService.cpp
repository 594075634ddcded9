#include "app/ProgressService.h"

#include <QMutex>

#include "app/SMessage.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_preferences.h"
namespace {

std::function<int()> &progressOptionReader()
{
    static std::function<int()> reader;
    return reader;
}

// The engine's progress mark is a plain value while operators report from
// several band tasks at once; raising it is serialised here.
QMutex &progressMarkMutex()
{
    static QMutex mutex;
    return mutex;
}

void engineProgressReceiver(int step, float value) { ProgressSetCalculationValue(step, value); }

} // namespace

void RegisterProgressMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<f32>("f32");
        return true;
    }();
    (void)registered;
}

float ProgressStepWeight(int identifier)
{
    switch (identifier) {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 4.0f;
    case 35:
    case 36:
        return 0.25f;
    case 39:
    case 41:
        return 0.1f;
    case 42:
        return 0.001f;
    case 43:
        return 0.01f;
    case 46:
        return 2.0f;
    default:
        return 1.0f;
    }
}

void SetProgressOptionReader(std::function<int()> reader) { progressOptionReader() = std::move(reader); }

int ProgressOptionIndex()
{
    const std::function<int()> &reader = progressOptionReader();
    return reader ? reader() : ProgressOptionNoOptionsWindow;
}

bool ProgressDisplayOff() { return ProgressOptionIndex() == ProgressOptionNever; }

void ProgressSendText(quint32 type, const QString &text, int level) { ProgressSendMessage(type, text, level, -1.f); }

void ProgressSetValue(quint32 type, float fraction) { ProgressSendMessage(type, QString(), 0, fraction); }

void ProgressSetCalculationValue(int type, float fraction)
{
    {
        QMutexLocker lock(&progressMarkMutex());
        MP_UI_RaiseProgressMark(fraction);
    }
    if (type >= 0)
        ProgressSetValue(quint32(type), fraction);
}

void ProgressConnectEngine() { MP_setProgressCallback(&engineProgressReceiver); }
