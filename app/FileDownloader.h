#pragma once
// Fetches one file over HTTP or HTTPS and keeps the whole reply in memory;
// the owner reads downloadedData() when downloaded() arrives. Server
// addresses are settings of the owner; ResolveAddress() turns the configured
// base address and a file name into the request address and yields an empty
// address when the base is empty, so that no request is made at all.
//
// The data comes from the network and is untrusted: whoever shows it as rich
// text must escape it first (QString::toHtmlEscaped), and a link taken from
// it is opened only after its scheme and host were checked.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaxBytes = 4 * 1024 * 1024;
    static constexpr int kDefaultTimeoutMs = 30000;

    // Starts a GET request for url at once; nothing blocks. An empty address,
    // or one that is not http/https with a host, makes no request and never
    // emits downloaded(). A body larger than maxBytes and a request still
    // running after timeoutMs are stopped: downloaded() then arrives with
    // empty data and failed() is true; so is a redirect that
    // RedirectAllowed() refuses.
    explicit FileDownloader(const QUrl &url, QObject *parent = nullptr, qint64 maxBytes = kDefaultMaxBytes,
                            int timeoutMs = kDefaultTimeoutMs);
    ~FileDownloader() override;

    // The reply body: empty until the reply finished. After an HTTP error
    // status the server's error page is kept (the receiver decides from the
    // content); after a network failure, a stop for size or time, a body cut
    // short or one the network layer could not take, and a body sent encoded
    // (the request asks for the plain file), it is empty.
    QByteArray downloadedData() const;

    bool requestStarted() const { return m_bRequestStarted; }
    bool failed() const { return m_bFailed; }
    QString errorString() const { return m_sError; }

    // base + "/" + fileName when base is an http or https address with a
    // host; an empty address otherwise (also when fileName would leave the
    // base's host).
    static QUrl ResolveAddress(const QString &baseAddress, const QString &fileName);

    // A redirect is followed only to https on the requested address's host;
    // any other target stops the request like a failed one (empty data).
    static bool RedirectAllowed(const QUrl &requested, const QUrl &target);

signals:
    void downloaded();

public slots:
    void fileDownloaded(QNetworkReply *reply);

private:
    void stop(const QString &reason);
    void readAvailable();

    QNetworkAccessManager m_NetworkAccess;
    QByteArray m_DownloadedData;
    QByteArray m_Received;
    QTimer m_Timer;
    QNetworkReply *m_pReply = nullptr;
    qint64 m_iMaxBytes = kDefaultMaxBytes;
    bool m_bRequestStarted = false;
    bool m_bFailed = false;
    bool m_bStopped = false;
    QString m_sError;
};
