#pragma once
// The single-instance channel: the first process of an edition listens on a
// local socket named by the edition's key in the user's private runtime
// folder; a later process finds it, sends its command line and ends.
//
// Each message travels as one frame, a 32-bit big-endian byte count and the
// text as UTF-8, and the listener answers every complete frame with one
// acknowledgement byte, so the sender knows that its text arrived whole. The
// socket is reachable by the same user only. A socket file left behind by a
// crashed first instance refuses connections; the next start removes it and
// listens in its place.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class CSingleInstance : public QObject
{
    Q_OBJECT
public:
    // Largest message a listener accepts. A command line stays below: the
    // system allows 2 MB for all arguments together, and the window keeps
    // only 128 K characters of a message.
    static constexpr qint64 kMaxMessageBytes = 2 * 1024 * 1024;
    // What the listener holds at most, whatever other processes send: open
    // connections, and bytes across all of them (each connection's read
    // buffer and the frames under way, counted at their announced length).
    // A connection or frame beyond either bound is refused and dropped.
    static constexpr int kMaxConnections = 16;
    static constexpr qint64 kMaxBufferedBytes = 4 * 1024 * 1024;
    static constexpr qint64 kReadBufferBytes = 16 * 1024;
    // How long a sender waits for the listener, and a listener for a frame.
    static constexpr int kTimeoutMs = 5000;

    // Decides the role at once: second instance when a listener answers under
    // the key, otherwise first instance listening under the key. `folder` is
    // the folder of the socket; empty = RuntimeFolder(). A key that is not a
    // plain file name, or a folder that cannot be used, leaves the object a
    // first instance without messaging (IsListening() false).
    explicit CSingleInstance(const QString &key, QObject *parent = nullptr, const QString &folder = QString());
    ~CSingleInstance() override;

    // The user's private runtime folder: XDG_RUNTIME_DIR, or a folder of the
    // user's own with access for the owner only. Empty when none can be had.
    static QString RuntimeFolder();

    bool IsSecondInstance() const { return m_bSecondInstance; }
    bool IsListening() const;
    // Full path of the socket ("" when messaging is unavailable).
    QString ServerPath() const { return m_sServerPath; }
    // Connections open now, and the bytes held for them (kMaxBufferedBytes
    // at most).
    int OpenConnections() const { return int(m_Connections.size()); }
    qint64 BufferedBytes() const { return m_iBufferedBytes; }

    // Second instance: sends the text and returns true once the listener has
    // acknowledged the whole message. False in a first instance, and when the
    // listener cannot be reached or does not answer within kTimeoutMs.
    bool SendMessage(const QString &text);

    // Decodes a received frame's payload the way the receiver always has:
    // UTF-8 up to the first zero byte.
    static QString DecodeMessage(const QByteArray &payload);

signals:
    // One complete message of another instance, in arrival order, emitted
    // from the event loop (queued), never while a socket is being read.
    void messageReceived(const QString &text);

private slots:
    void onNewConnection();

private:
    // A connection's frame under way (length -1 until its header is in) and
    // the bytes counted for it against kMaxBufferedBytes.
    struct SConnection {
        QByteArray frame;
        qint64 length = -1;
        qint64 counted = 0;
    };

    bool listen();
    void readFrames(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket);

    QString m_sServerPath;
    bool m_bSecondInstance = false;
    QLocalServer *m_pServer = nullptr;
    QHash<QLocalSocket *, SConnection> m_Connections;
    qint64 m_iBufferedBytes = 0;
};
