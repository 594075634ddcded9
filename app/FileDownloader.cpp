#include "app/FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {
bool usableAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// The request asks for the file as it is; a body in any other encoding is
// not that file.
bool encodedReply(const QNetworkReply *reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    return !encoding.isEmpty() && encoding != "identity";
}

// Bytes the network layer may hold for us before we read them.
constexpr qint64 kReadBufferBytes = 64 * 1024;
} // namespace

FileDownloader::FileDownloader(const QUrl &url, QObject *parent, qint64 maxBytes, int timeoutMs)
    : QObject(parent), m_iMaxBytes(maxBytes > 0 ? maxBytes : kDefaultMaxBytes)
{
    connect(&m_NetworkAccess, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (!usableAddress(url)) {
        m_sError = url.isEmpty() ? QStringLiteral("no address configured") : QStringLiteral("unusable address");
        return;
    }
    QNetworkRequest request(url);
    const int timeout = timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs;
    request.setTransferTimeout(timeout);
    request.setMaximumRedirectsAllowed(5);
    // Every redirect is checked here: the body of another server is never
    // taken for the configured server's file.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // No compressed transfer: the network layer would inflate a small reply
    // into any size before the size limit could see it. Asking for the plain
    // file keeps every byte of a download under that limit.
    request.setRawHeader("Accept-Encoding", "identity");
    m_pReply = m_NetworkAccess.get(request);
    m_pReply->setReadBufferSize(std::min(m_iMaxBytes + 1, kReadBufferBytes));
    m_bRequestStarted = true;

    connect(m_pReply, &QNetworkReply::redirected, this, [this, url](const QUrl &target) {
        if (!m_pReply)
            return;
        const QUrl resolved = m_pReply->url().resolved(target);
        if (RedirectAllowed(url, resolved))
            emit m_pReply->redirectAllowed();
        else
            stop(QStringLiteral("redirect to %1 refused: only https on %2 is followed")
                     .arg(resolved.toDisplayString(QUrl::RemoveUserInfo), url.host()));
    });

    // A declared size over the limit stops the request before the body comes.
    connect(m_pReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_pReply)
            return;
        const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_iMaxBytes)
            stop(QStringLiteral("reply larger than %1 bytes").arg(m_iMaxBytes));
        else if (encodedReply(m_pReply))
            stop(QStringLiteral("reply encoded as %1, not the plain file")
                     .arg(QString::fromLatin1(m_pReply->rawHeader("Content-Encoding"))));
    });
    connect(m_pReply, &QNetworkReply::readyRead, this, &FileDownloader::readAvailable);
    // The transfer time-out only watches for silence; this one bounds the whole request.
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this,
            [this, timeout] { stop(QStringLiteral("no complete reply within %1 ms").arg(timeout)); });
    m_Timer.start(timeout);
}

FileDownloader::~FileDownloader()
{
    // A request still running is abandoned without a signal to anyone.
    m_Timer.stop();
    m_NetworkAccess.disconnect(this);
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->abort();
    }
}

QByteArray FileDownloader::downloadedData() const { return m_DownloadedData; }

void FileDownloader::readAvailable()
{
    if (!m_pReply || m_bStopped)
        return;
    m_Received += m_pReply->readAll();
    if (m_Received.size() > m_iMaxBytes)
        stop(QStringLiteral("reply larger than %1 bytes").arg(m_iMaxBytes));
}

void FileDownloader::stop(const QString &reason)
{
    if (!m_pReply || m_bStopped)
        return;
    m_bStopped = true;
    m_bFailed = true;
    m_sError = reason;
    m_Received.clear();
    m_pReply->abort(); // finishes the reply: fileDownloaded() follows
}

void FileDownloader::fileDownloaded(QNetworkReply *reply)
{
    if (!reply || reply != m_pReply)
        return;
    m_Timer.stop();
    if (!m_bStopped)
        m_Received += reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a server's error status (such as 404 with its page) makes its body
    // an answer worth keeping. Any other error - the connection failed or was
    // cut, or the body of a good status could not be taken (a content error
    // such as a failed decompression) - leaves no file.
    const bool serverAnswer = status >= 400 && error >= QNetworkReply::ContentAccessDenied;
    if (m_bStopped || encodedReply(reply) || (error != QNetworkReply::NoError && !serverAnswer)) {
        m_Received.clear();
        m_bFailed = true;
        if (m_sError.isEmpty())
            m_sError = encodedReply(reply) ? QStringLiteral("reply encoded, not the plain file") : reply->errorString();
    } else if (error != QNetworkReply::NoError) {
        m_bFailed = true;
        m_sError = reply->errorString();
    }
    m_DownloadedData = m_Received;
    m_Received.clear();
    m_pReply = nullptr;
    reply->deleteLater();
    emit downloaded();
}

bool FileDownloader::RedirectAllowed(const QUrl &requested, const QUrl &target)
{
    return target.isValid() && target.scheme() == QLatin1String("https") && target.userInfo().isEmpty() &&
           !target.host().isEmpty() && target.host().compare(requested.host(), Qt::CaseInsensitive) == 0;
}

QUrl FileDownloader::ResolveAddress(const QString &baseAddress, const QString &fileName)
{
    const QString base = baseAddress.trimmed();
    if (base.isEmpty())
        return QUrl();
    QUrl url(base, QUrl::StrictMode);
    if (!usableAddress(url))
        return QUrl();
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    const QUrl resolved = url.resolved(QUrl(fileName));
    if (!usableAddress(resolved) || resolved.host() != url.host() || resolved.scheme() != url.scheme() ||
        resolved.port() != url.port())
        return QUrl();
    return resolved;
}
