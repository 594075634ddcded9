/*
 * Keeps four replaceable functions behind one mutex and calls them for the exposure code. A setter
 * moves its function in under the lock; the matching getter copies it out under the lock and calls
 * the copy only after the lock is gone. A slow callback therefore holds up no other thread, and
 * one that itself uses these functions does not block on the mutex. With nothing installed, a
 * default record, no action or the Qt conversion takes its place.
 */
#include "model/CExposureEnvironment.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {
namespace exposureenv {

QMutex &hookMutex()
{
    static QMutex m;
    return m;
}
FExposureDevelopSettingsReader g_developReader;
FExposureViewOptionsReader g_viewReader;
std::function<void()> g_luminanceHook;
FExposurePixmapConverter g_converter;

QPixmap defaultConvert(const QImage &image)
{
    QCoreApplication *app = QCoreApplication::instance();
    // A blocking queued call to the caller's own thread would deadlock, so the GUI thread converts
    // directly, as does a caller without an application object.
    if (!app || QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    QPixmap result;
    // Capturing locals by reference works because this call returns only after the lambda has run.
    QMetaObject::invokeMethod(
        app, [&result, &image]() { result = QPixmap::fromImage(image); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace exposureenv
} // namespace

using namespace exposureenv;

void SetExposureDevelopSettingsReader(FExposureDevelopSettingsReader reader)
{
    const QMutexLocker lock(&hookMutex());
    g_developReader = std::move(reader);
}

SExposureDevelopSettings ExposureDevelopSettings()
{
    FExposureDevelopSettingsReader reader;
    {
        const QMutexLocker lock(&hookMutex());
        reader = g_developReader;
    }
    return reader ? reader() : SExposureDevelopSettings{};
}

void SetExposureViewOptionsReader(FExposureViewOptionsReader reader)
{
    const QMutexLocker lock(&hookMutex());
    g_viewReader = std::move(reader);
}

SExposureViewOptions ExposureViewOptions()
{
    FExposureViewOptionsReader reader;
    {
        const QMutexLocker lock(&hookMutex());
        reader = g_viewReader;
    }
    return reader ? reader() : SExposureViewOptions{};
}

void SetExposureLuminanceWeightsHook(std::function<void()> hook)
{
    const QMutexLocker lock(&hookMutex());
    g_luminanceHook = std::move(hook);
}

void ExposureApplyLuminanceWeights()
{
    std::function<void()> hook;
    {
        const QMutexLocker lock(&hookMutex());
        hook = g_luminanceHook;
    }
    if (hook)
        hook();
}

void SetExposurePixmapConverter(FExposurePixmapConverter converter)
{
    const QMutexLocker lock(&hookMutex());
    g_converter = std::move(converter);
}

QPixmap ExposureImageToPixmap(const QImage &image)
{
    FExposurePixmapConverter converter;
    {
        const QMutexLocker lock(&hookMutex());
        converter = g_converter;
    }
    return converter ? converter(image) : defaultConvert(image);
}
