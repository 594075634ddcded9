#pragma once
// The update check and the small texts downloaded at start: the versions file
// (newest published version of each edition, its download address and a
// news text per language) and a statistics text, both from the maker's web
// server. The server's base address is a setting; an empty one makes no
// request at all. A result that comes later than 2000 ms after the start
// stamp is not used: the versions file stored at an earlier start stands in.
//
// Downloaded text is untrusted: what goes into rich text is escaped, and the
// download address becomes a link only when it is an https address on the
// configured server's host; such a link opens only after the user confirms.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class FileDownloader;
class QUrl;
class QWidget;

// What the update check needs of the main window.
class IUpdateCheckHost
{
public:
    virtual ~IUpdateCheckHost() = default;
    // Parent of the update box.
    virtual QWidget *DialogParent() = 0;
    // The logo button's icon: "NeutralLogoNews" with news, else "NeutralLogo";
    // nothing when there is no logo button.
    virtual void SetLogoNewsIcon(bool hasNews) = 0;
    // Hands a numbered action key to the usage log.
    virtual void LogUsageAction(const QString &key) = 0;
    // The welcome window's "always show" check box.
    virtual bool WelcomeAlwaysShow() const = 0;
    // Opens an address with the desktop's handler; true when it was opened.
    virtual bool OpenLink(const QUrl &url) = 0;
};

class CUpdateCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr double kLateAfterMs = 2000.0;
    static constexpr int kVersionNumber = 101203607;
    static constexpr int kVideoVersionNumber = 101403607;

    explicit CUpdateCheck(IUpdateCheckHost *host, QObject *parent = nullptr);
    ~CUpdateCheck() override;

    // Takes the start stamp (MP_getTimeStamp) from which lateness counts.
    void SetStartTime(double stamp) { m_dStartTime = stamp; }
    // Stands in for MP_getElapsedMs(start stamp) while set (tests).
    void SetElapsedClock(std::function<double()> elapsedMs) { m_ElapsedClock = std::move(elapsedMs); }
    bool IsLate() const;

    // Creates both downloaders for baseAddress and connects them; an empty
    // or unusable base address starts no request. Returns the number started.
    // The address is also the one whose host download links must name.
    int StartDownloads(const QString &baseAddress);
    QString serverAddress() const { return m_strServerAddress; }
    // The server whose host download links must name (StartDownloads sets it).
    void SetServerAddress(const QString &address) { m_strServerAddress = address.trimmed(); }

    // The edition's version: number (major x 1000 + minor) x 100000 + build.
    static int OwnVersionNumber();
    // The translated version name and edition name, "#" removed.
    static QString VersionPrefix();
    // Server paths, relative to the base address.
    static QString VersionsFileName();
    static QString StatFileName();
    // "versiondownload.ini" in the per-user data folder.
    static QString VersionsFilePath();
    // Key suffix of the news text for a locale: "_de_DE", "_fr_FR", else "_en_GB".
    static QString NewsKeySuffix(const QString &locale);
    // A downloaded address that may become a link and be opened: https, a
    // valid address without user name, on the host of serverAddress.
    static bool IsOpenableLink(const QString &link, const QString &serverAddress);
    // A click on the update box's link: opened only when the address is
    // openable and the user confirms. True when it was handed to the opener.
    bool OpenDownloadLink(const QString &link);

    // A versions result: stores data when usable and in time, then reads the
    // stored file and builds the update message and the news text.
    void HandleVersionText(const QByteArray &data, bool usable);
    // A welcome text: remembers its digest in "welcome.ini" when it is new
    // (or always shown). Returns whether the digest was written. A failed
    // download (usable false) is no welcome text and changes nothing.
    bool HandleWelcomeText(const QString &text, bool usable);

    QString versionText() const { return m_strVersionText; }
    // Whether the server answered this run's check in time with the
    // edition's version: only then may the program say it is current.
    bool answered() const { return m_bAnswered; }
    QString updateMessage() const { return m_strUpdateMessage; }
    // Untrusted text from the server: escape it before showing it as rich text.
    QString newsText() const { return m_strNewsText; }

    FileDownloader *versionDownloader() const { return m_pVersionDownloader; }

public slots:
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void getDownloadedText();
    void getDownloadedWelcomeText();
    void updateCheckOnMenu();
    void showUpdateInformation(bool always);

private:
    IUpdateCheckHost *m_pHost = nullptr;
    FileDownloader *m_pVersionDownloader = nullptr;
    FileDownloader *m_pStatDownloader = nullptr;
    FileDownloader *m_pWelcomeDownloader = nullptr; // never created: no welcome text is fetched
    double m_dStartTime = 0.0;
    std::function<double()> m_ElapsedClock;
    QString m_strServerAddress;
    QString m_strVersionText;
    QString m_strUpdateMessage;
    QString m_strNewsText;
    bool m_bAnswered = false;
};
