#pragma once
// A QPixmap may only be made in the GUI thread, yet pictures are rendered in
// worker threads too. Every QImage -> QPixmap conversion therefore goes
// through SThreadSafePixmap: in the GUI thread it converts at once; from any
// other thread it hands the request to the GUI thread and waits for it.
//
// A thread that waits for a worker must keep the GUI event loop running while
// that worker may ask for a pixmap: a blocked GUI thread never serves it.
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QWaitCondition>

struct SThreadSafePixmap;

// Serves pixmap requests in the GUI thread. The main window owns one and
// registers it (SetPixmapServer) before any picture is made.
class CThreadSafePixmapServer : public QObject
{
    Q_OBJECT
public:
    // Must be created in the GUI thread.
    explicit CThreadSafePixmapServer(QObject *parent = nullptr);
    ~CThreadSafePixmapServer() override;

    // Serves one request; returns when request->pixmap is filled. Requests
    // from several worker threads are served one after the other.
    void createPixmapThreadSafe(SThreadSafePixmap *request);

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void CreatePixmapThreadSafeSlot();

private:
    QMutex m_RequestMutex; // held by a worker from storing its request until its result arrived
    QMutex m_Mutex;        // guards the pending request and the done flag
    QWaitCondition m_WaitCondition;
    SThreadSafePixmap *m_pPendingRequest = nullptr;
    bool m_bDone = false;
};

// The registered server, or null.
CThreadSafePixmapServer *PixmapServer();
void SetPixmapServer(CThreadSafePixmapServer *server);

struct SThreadSafePixmap
{
    SThreadSafePixmap() = default;
    // Converts source at once; pixmap holds the result when this returns.
    explicit SThreadSafePixmap(const QImage *source);
    ~SThreadSafePixmap() = default;

    // Converts a new source, replacing pixmap.
    void Create(const QImage *source);

    const QImage *source = nullptr; // owned by the requester
    QPixmap pixmap;
};
