#include "app/CSingleInstance.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

#include <utility>

namespace {

constexpr char kAck = 1;
constexpr qint64 kHeaderBytes = 4;

// A key names a file in the runtime folder: nothing that could leave it.
bool isPlainFileName(const QString &key)
{
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..") && !key.contains(QLatin1Char('/'))
           && !key.contains(QChar(0));
}

// The folder must belong to this user and be closed to everybody else, or
// another user could plant a socket there and read our command lines.
bool isPrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || info.ownerId() != ::getuid())
        return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (info.permissions() & others) == 0;
}

} // namespace

CSingleInstance::CSingleInstance(const QString &key, QObject *parent, const QString &folder)
    : QObject(parent)
{
    const QString dir = folder.isEmpty() ? RuntimeFolder() : folder;
    if (dir.isEmpty() || !isPlainFileName(key) || !isPrivateFolder(dir)) {
        qDebug() << "Unable to create single instance.";
        return;
    }
    m_sServerPath = QDir(dir).filePath(key);

    // Two programs starting at the same moment must not both decide to listen
    // (the later would remove the earlier's socket): the decision is made
    // under a lock file, which a crashed holder does not keep.
    QLockFile lock(m_sServerPath + QLatin1String(".lock"));
    if (!lock.tryLock(kTimeoutMs)) {
        qDebug() << "Unable to create single instance.";
        m_sServerPath.clear();
        return;
    }

    QLocalSocket probe;
    probe.connectToServer(m_sServerPath);
    if (probe.waitForConnected(kTimeoutMs)) {
        m_bSecondInstance = true;
        probe.abort();
        return;
    }
    if (!listen()) {
        qDebug() << "Unable to create single instance.";
        m_sServerPath.clear();
    }
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->close(); // removes the socket file
}

QString CSingleInstance::RuntimeFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !isPrivateFolder(dir))
        return QString();
    return dir;
}

bool CSingleInstance::IsListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool CSingleInstance::listen()
{
    // Nobody answered under the key: whatever file carries the name is left
    // over from a crash.
    QLocalServer::removeServer(m_sServerPath);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_sServerPath)) {
        delete m_pServer;
        m_pServer = nullptr;
        return false;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::onNewConnection);
    return true;
}

void CSingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_pServer->nextPendingConnection()) {
        // Each connection may hold a read buffer's worth unread; beyond the
        // bounds a flood of connections is turned away, not buffered.
        if (m_Connections.size() >= kMaxConnections || m_iBufferedBytes + kReadBufferBytes > kMaxBufferedBytes) {
            qDebug() << "Single instance: connection refused," << m_Connections.size() << "connections hold"
                     << m_iBufferedBytes << "bytes";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kReadBufferBytes);
        m_Connections.insert(socket, SConnection{QByteArray(), -1, kReadBufferBytes});
        m_iBufferedBytes += kReadBufferBytes;
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropConnection(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrames(socket); });
        // A sender that stalls half-way does not keep its connection forever.
        QTimer::singleShot(kTimeoutMs * 2, socket, [this, socket] { dropConnection(socket); });
        readFrames(socket);
    }
}

void CSingleInstance::dropConnection(QLocalSocket *socket)
{
    const auto it = m_Connections.find(socket);
    if (it == m_Connections.end())
        return;
    m_iBufferedBytes -= it->counted;
    m_Connections.erase(it);
    socket->abort(); // emits disconnected when still connected: the entry is gone by then
    socket->deleteLater();
}

void CSingleInstance::readFrames(QLocalSocket *socket)
{
    for (;;) {
        const auto it = m_Connections.find(socket);
        if (it == m_Connections.end())
            return;
        SConnection &connection = *it;
        if (connection.length < 0) {
            if (socket->bytesAvailable() < kHeaderBytes)
                return;
            uchar header[kHeaderBytes];
            if (socket->read(reinterpret_cast<char *>(header), kHeaderBytes) != kHeaderBytes) {
                dropConnection(socket);
                return;
            }
            const quint32 length = qFromBigEndian<quint32>(header);
            if (length > kMaxMessageBytes) {
                qDebug() << "Single instance: message of" << length << "bytes refused";
                dropConnection(socket);
                return;
            }
            // The whole announced frame is counted at once, so that frames
            // that never end cannot together hold more than the bound.
            if (m_iBufferedBytes + qint64(length) > kMaxBufferedBytes) {
                qDebug() << "Single instance: message of" << length << "bytes refused," << m_iBufferedBytes
                         << "bytes already held";
                dropConnection(socket);
                return;
            }
            connection.length = length;
            connection.counted += length;
            m_iBufferedBytes += length;
            connection.frame.reserve(length);
        }
        const qint64 have = connection.frame.size();
        const qint64 take = qMin(connection.length - have, socket->bytesAvailable());
        if (take > 0) {
            connection.frame.resize(have + take);
            const qint64 got = socket->read(connection.frame.data() + have, take);
            connection.frame.resize(have + qMax<qint64>(got, 0));
            if (got <= 0) {
                dropConnection(socket);
                return;
            }
        }
        if (connection.frame.size() < connection.length)
            return; // the rest is still on its way
        const QByteArray payload = std::exchange(connection.frame, QByteArray());
        m_iBufferedBytes -= connection.length;
        connection.counted -= connection.length;
        connection.length = -1;
        socket->write(&kAck, 1);
        socket->flush();
        // Handed over from the event loop, never from inside this loop: a
        // receiver may ask the user a modal question, during which the
        // sender hangs up and its socket is deleted.
        QMetaObject::invokeMethod(
            this, [this, text = DecodeMessage(payload)] { emit messageReceived(text); }, Qt::QueuedConnection);
    }
}

bool CSingleInstance::SendMessage(const QString &text)
{
    if (!m_bSecondInstance)
        return false;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxMessageBytes) {
        qDebug() << "Single instance: message too long to send";
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(m_sServerPath);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    uchar header[kHeaderBytes];
    qToBigEndian<quint32>(quint32(utf8.size()), header);
    if (socket.write(reinterpret_cast<const char *>(header), kHeaderBytes) != kHeaderBytes
        || socket.write(utf8) != utf8.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs))
            return false;
    }
    if (socket.bytesAvailable() < 1 && !socket.waitForReadyRead(kTimeoutMs))
        return false;
    char ack = 0;
    const bool delivered = socket.read(&ack, 1) == 1 && ack == kAck;
    socket.disconnectFromServer();
    return delivered;
}

QString CSingleInstance::DecodeMessage(const QByteArray &payload)
{
    const qsizetype end = payload.indexOf('\0');
    return QString::fromUtf8(end < 0 ? payload : payload.left(end));
}
