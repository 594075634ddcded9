#include "mainwindow/SThreadSafePixmap.h"

#include "model/CExposureEnvironment.h"
#include "app/CWorkerWait.h"
#include "gui/GUIDiagnosticLine.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {
namespace thread_safe_pixmap {
CThreadSafePixmapServer *g_pServer = nullptr;

bool inGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPixmap convert(const QImage *source) { return source ? QPixmap::fromImage(*source) : QPixmap(); }
} // namespace thread_safe_pixmap
} // namespace

using namespace thread_safe_pixmap;

CThreadSafePixmapServer *PixmapServer() { return g_pServer; }
void SetPixmapServer(CThreadSafePixmapServer *server)
{
    g_pServer = server;
    if (!server) {
        SetWorkerWaitService(nullptr);
        SetExposurePixmapConverter(nullptr);
        return;
    }
    // While the GUI thread waits for worker threads it answers their pixmap
    // requests itself; otherwise a worker asking for a pixmap and the GUI
    // thread waiting for that worker would wait for each other.
    SetWorkerWaitService([] {
        if (g_pServer)
            g_pServer->CreatePixmapThreadSafeSlot();
    });
    // The exposures' pictures go the same way.
    SetExposurePixmapConverter([](const QImage &image) {
        SThreadSafePixmap request(&image);
        return request.pixmap;
    });
}

CThreadSafePixmapServer::CThreadSafePixmapServer(QObject *parent) : QObject(parent)
{
    // Automatic connection: an emission from a worker queues the slot to the GUI thread.
    connect(this, &CThreadSafePixmapServer::CreatePixmapThreadSafeSignal, this,
            &CThreadSafePixmapServer::CreatePixmapThreadSafeSlot);
}

CThreadSafePixmapServer::~CThreadSafePixmapServer()
{
    if (g_pServer == this)
        g_pServer = nullptr;
}

void CThreadSafePixmapServer::createPixmapThreadSafe(SThreadSafePixmap *request)
{
    if (!request)
        return;
    if (inGuiThread()) {
        // Served in place: the pending slot belongs to a worker that may be
        // waiting right now and must not be overwritten.
        request->pixmap = convert(request->source);
        return;
    }

    QMutexLocker requestLock(&m_RequestMutex);
    {
        QMutexLocker lock(&m_Mutex);
        m_pPendingRequest = request;
        m_bDone = false;
    }
    emit CreatePixmapThreadSafeSignal();

    QMutexLocker lock(&m_Mutex);
    while (!m_bDone)
        m_WaitCondition.wait(&m_Mutex, 5); // bounded, in case a wake-up is missed
    m_pPendingRequest = nullptr;
}

void CThreadSafePixmapServer::CreatePixmapThreadSafeSlot()
{
    SThreadSafePixmap *request = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        // Served already (by a wait of the GUI thread or an earlier call):
        // the requester may be gone the moment it sees the done flag.
        if (m_bDone)
            return;
        request = m_pPendingRequest;
    }
    if (!request)
        return; // a stray emission with nothing pending
    // The requester is blocked until done is set, so its record stays valid.
    request->pixmap = convert(request->source);
    QMutexLocker lock(&m_Mutex);
    m_bDone = true;
    m_WaitCondition.wakeAll();
}

SThreadSafePixmap::SThreadSafePixmap(const QImage *source) { Create(source); }

void SThreadSafePixmap::Create(const QImage *source)
{
    this->source = source;
    if (g_pServer) {
        g_pServer->createPixmapThreadSafe(this);
    } else if (inGuiThread()) {
        pixmap = convert(source);
    } else {
        // Nobody could serve the request: an empty pixmap, which callers test.
        GUI::WriteDiagnosticLine(QStringLiteral("SThreadSafePixmap::Create() -> no pixmap server, no pixmap"));
        pixmap = QPixmap();
    }
}
