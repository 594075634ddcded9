#pragma once
// Receives the web addresses the desktop would open (QDesktopServices URL
// handler) while it is installed for a scheme.
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QString &scheme);
    ~UrlCatcher() override;

    QList<QUrl> m_Urls;

public slots:
    void open(const QUrl &url) { m_Urls.append(url); }

private:
    QString m_strScheme;
};
