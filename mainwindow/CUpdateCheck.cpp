/*
 * Fetches a versions file and a statistics text from a configured server, compares the published
 * version with the program's own and tells the user the result in a box. StartDownloads() connects
 * each downloader to its slot; the version slot hands the data to HandleVersionText(), which
 * stores the file, reads it back and builds the update message and the news text.
 * showUpdateInformation() shows that message, both after the download and on the menu command, and
 * a click on its link goes through OpenDownloadLink(). The start stamp must be set before answers
 * arrive, because IsLate() measures from it and decides whether an answer still counts.
 */
#include "mainwindow/CUpdateCheck.h"

#include "app/CApplicationSettings.h"
#include "app/FileDownloader.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "platform/PlatformFiles.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QUrl>

namespace {
namespace update_check {

// The text arrives here as a variable, which the translation tools cannot collect, so callers wrap
// their literals in QT_TRANSLATE_NOOP with this same context. A different context in either place
// would leave the text untranslated.
QString updateTr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

QString boxStyle(bool wideButtons)
{
    // From a screen width of 3840 the buttons grow: wide ones from 80x20 to 110x30, narrow ones
    // from 50x20 to 80x30. A 2560 pixel screen still gets the small sizes.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    if (wideButtons)
        return large ? QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:110px; min-height: 30px}")
                     : QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 20px}");
    return large ? QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 30px}")
                 : QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}");
}

// Reads the value as text, so blanks around it do no harm and leading zeros stay decimal: "03607"
// gives 3607. A number too large for int fails the conversion like any other bad text.
int intValue(const QSettings &settings, const QString &key)
{
    bool ok = false;
    const int value = settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : 0; // not a number counts as 0
}

} // namespace update_check
} // namespace

using namespace update_check;

CUpdateCheck::CUpdateCheck(IUpdateCheckHost *host, QObject *parent) : QObject(parent), m_pHost(host)
{
    // A provisional stamp, so that IsLate() has a base even when SetStartTime() is not called.
    m_dStartTime = MP_getTimeStamp();
}

CUpdateCheck::~CUpdateCheck() = default;

bool CUpdateCheck::IsLate() const
{
    // The comparison is strict: an answer after exactly 2000 ms still counts as in time.
    const double elapsed = m_ElapsedClock ? m_ElapsedClock() : MP_getElapsedMs(m_dStartTime);
    return elapsed > kLateAfterMs;
}

// Example: version 1.12 with build 3607 is (1 x 1000 + 12) x 100000 + 3607 = 101203607.
// HandleVersionText() builds the downloaded number by the same formula; the two must stay in step
// or the comparison loses its meaning.
int CUpdateCheck::OwnVersionNumber() { return MP_UI_GetVideoEdition() ? kVideoVersionNumber : kVersionNumber; }

// One string with three uses: the key prefix in the versions file, part of the statistics file's
// name and the version name shown in the update box. A changed translation therefore also changes
// which keys and which server file are looked up.
QString CUpdateCheck::VersionPrefix()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    const QString name = video ? QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL CINAVO")
                               : QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VERDANE");
    const QString edition = video ? QCoreApplication::translate("Program", "CINAVO VERSION_NORMAL")
                                  : QCoreApplication::translate("Program", "VERDANE VERSION_NORMAL");
    QString prefix = name + QLatin1Char(' ') + edition;
    prefix.remove(QLatin1Char('#'));
    return prefix;
}

QString CUpdateCheck::VersionsFileName() { return QStringLiteral("products/int/versions.ini"); }

QString CUpdateCheck::StatFileName()
{
    QString name = QStringLiteral("products/int/") + VersionPrefix() + QStringLiteral("_Windows")
                   + QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
    name.remove(QLatin1Char('#'));
    return name;
}

QString CUpdateCheck::VersionsFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("versiondownload.ini");
}

// The whole locale name must match, so "de_AT" gets the English suffix and not the German one.
QString CUpdateCheck::NewsKeySuffix(const QString &locale)
{
    if (locale == QLatin1String("de_DE"))
        return QStringLiteral("_de_DE");
    if (locale == QLatin1String("fr_FR"))
        return QStringLiteral("_fr_FR");
    return QStringLiteral("_en_GB");
}

// Without a usable server address every link is refused. Hosts must be equal apart from case, so a
// subdomain of the server's host does not pass.
bool CUpdateCheck::IsOpenableLink(const QString &link, const QString &serverAddress)
{
    const QUrl server(serverAddress.trimmed(), QUrl::StrictMode);
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || !url.isValid())
        return false;
    // User information is refused because text in front of an "@" can be mistaken for the host
    // when the address is read in the question box.
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty()
           && !url.host().isEmpty() && url.host().compare(server.host(), Qt::CaseInsensitive) == 0;
}

bool CUpdateCheck::OpenDownloadLink(const QString &link)
{
    // The check runs again on the clicked text, against the server address held at this moment,
    // which may have been set anew since the message was built.
    if (!IsOpenableLink(link, m_strServerAddress)) {
        GUI::WriteDiagnosticLine(QStringLiteral("CUpdateCheck -> link not opened: ") + link);
        return false;
    }
    HDRMessageBox box(m_pHost ? m_pHost->DialogParent() : nullptr, QMessageBox::Question,
                      updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Update-Information")),
                      updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Diese Adresse im Browser öffnen?")) + QLatin1Char('\n') + link.trimmed(), updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ja")),
                      updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nein")));
    // The box text contains the address, so plain text shows it to the user character by character
    // instead of rendering it.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(boxStyle(true));
    box.setYesButtonDefault();
    GUI::RunModal(box);
    // Without a host there is nobody to open the address, so even a confirmed question ends here
    // with false.
    if (!box.isYesClicked() || !m_pHost)
        return false;
    return m_pHost->OpenLink(QUrl(link.trimmed(), QUrl::StrictMode));
}

int CUpdateCheck::StartDownloads(const QString &baseAddress)
{
    // Stored before the addresses are resolved, so an empty base address takes effect too: from
    // then on IsOpenableLink() refuses every link.
    m_strServerAddress = baseAddress.trimmed();
    // A repeated call drops the earlier downloaders and with them their connections, so an old
    // answer cannot reach the slots. The pointers are cleared because the early return below
    // leaves without creating new ones, and the slots test them for null.
    delete m_pVersionDownloader;
    delete m_pStatDownloader;
    m_pVersionDownloader = nullptr;
    m_pStatDownloader = nullptr;

    // Both addresses are resolved before either downloader is created: if one is unusable, neither
    // download starts.
    const QUrl versionUrl = FileDownloader::ResolveAddress(baseAddress, VersionsFileName());
    const QUrl statUrl = FileDownloader::ResolveAddress(baseAddress, StatFileName());
    if (versionUrl.isEmpty() || statUrl.isEmpty()) {
        GUI::WriteDiagnosticLine(QStringLiteral("CUpdateCheck::StartDownloads() -> no server address, no download"));
        return 0;
    }
    GUI::WriteDiagnosticLine(QStringLiteral("Starting Download: ") + versionUrl.toString());
    m_pVersionDownloader = new FileDownloader(versionUrl, this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &CUpdateCheck::getDownloadedVersionText);
    GUI::WriteDiagnosticLine(QStringLiteral("Starting Download: ") + statUrl.toString());
    m_pStatDownloader = new FileDownloader(statUrl, this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &CUpdateCheck::getDownloadedStatText);
    return int(m_pVersionDownloader->requestStarted()) + int(m_pStatDownloader->requestStarted());
}

void CUpdateCheck::getDownloadedVersionText()
{
    if (!m_pVersionDownloader)
        return;
    HandleVersionText(m_pVersionDownloader->downloadedData(), !m_pVersionDownloader->failed());
}

// The three cases below decide just whether the stored file is replaced; reading it follows in
// each of them. A late or failed download can therefore still announce a newer version that an
// earlier run stored, but it does not count as an answer.
void CUpdateCheck::HandleVersionText(const QByteArray &data, bool usable)
{
    const QString prefix = VersionPrefix();
    const QString path = VersionsFilePath();

    // Fresh: this run's answer reached the stored file, so what it holds is
    // what the server says now, not what it said at an earlier start.
    bool fresh = false;
    if (IsLate()) {
        GUI::WriteDiagnosticLine(QStringLiteral("VersionText skipped (2000ms elapsed)"));
        m_strVersionText = QStringLiteral("VersionText skipped (10000ms elapsed)");
    } else if (!usable) {
        // A failed download is no versions file: the one stored earlier stays.
        GUI::WriteDiagnosticLine(QStringLiteral("VersionText skipped (download failed)"));
        m_strVersionText.clear();
    } else {
        m_strVersionText = QString::fromUtf8(data);
        if (MP_UI_GetVerbose())
            GUI::WriteDiagnosticLine(QStringLiteral("Writing File: ") + path);
        // Replaced as a whole, so that a failed write keeps the earlier file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString why;
        // The result counts as fresh only if the write succeeded, because the values below come
        // from the file and not from the downloaded bytes.
        fresh = Platform::writeWholeFile(path, (m_strVersionText + QLatin1Char('\n')).toUtf8(), &why);
        if (!fresh)
            GUI::WriteDiagnosticLine(QStringLiteral("CUpdateCheck -> could not write ") + why);
    }

    // Cleared before reading, so that a missing file or key leaves no message or news from an
    // earlier call.
    m_strUpdateMessage.clear();
    m_strNewsText.clear();
    int major = 0, minor = 0, build = 0;
    QString link;
    bool named = false; // the file names the edition's version
    if (QFileInfo::exists(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        // The major key alone decides whether the edition is named. Missing minor and build values
        // stay 0: a file with just major 2 gives 200000000.
        named = settings.contains(prefix + QStringLiteral("_major"));
        if (settings.contains(prefix + QStringLiteral("_major")))
            major = intValue(settings, prefix + QStringLiteral("_major"));
        if (settings.contains(prefix + QStringLiteral("_minor")))
            minor = intValue(settings, prefix + QStringLiteral("_minor"));
        if (settings.contains(prefix + QStringLiteral("_build")))
            build = intValue(settings, prefix + QStringLiteral("_build"));
        if (settings.contains(prefix + QStringLiteral("_win_url")))
            link = settings.value(prefix + QStringLiteral("_win_url")).toString();
        // There is no fallback to another language: if the key for the current locale is missing,
        // the news text stays empty.
        const QString newsKey = prefix + NewsKeySuffix(getApplicationSettings()->Locale());
        if (settings.contains(newsKey))
            m_strNewsText = settings.value(newsKey).toString();
    }

    // An error page or a file without the edition's keys is no answer.
    if (fresh && named)
        m_bAnswered = true;
    // 64 bits: a hand-made file may hold any integers.
    const qint64 number = (qint64(major) * 1000 + minor) * 100000 + build;
    GUI::WriteDiagnosticLine(QStringLiteral("|") + prefix + QStringLiteral("| act: ")
                             + QString::number(OwnVersionNumber()) + QStringLiteral(" - dwn: ")
                             + QString::number(number));

    // An equal or older number leaves the message empty, which showUpdateInformation() takes as
    // "nothing newer".
    if (number > OwnVersionNumber()) {
        // The address is only a link when it may be opened; any other
        // address is neither shown nor clickable.
        const QString safeLink = IsOpenableLink(link, m_strServerAddress) ? link.trimmed().toHtmlEscaped() : QString();
        // The message is rich text, so the prefix and the link go in escaped, while the version
        // parts are plain integers. For 1, 12 and 3607 the format gives " V1.12.03607". If the
        // link was refused, the message still appears, with an empty anchor.
        m_strUpdateMessage = QStringLiteral("<center>") + QStringLiteral("<p>")
                             + QStringLiteral("<font size=\"5\" color=\"#001f00\">") + QStringLiteral("<b>")
                             + updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Eine neue Version ist verfügbar")) + QStringLiteral("</b>")
                             + QStringLiteral("<br/>") + prefix.toHtmlEscaped()
                             + QString::asprintf(" V%d.%02d.%05d", major, minor, build)
                             + QStringLiteral("<br/><br/>") + updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Zum Download bitte den Link anklicken"))
                             + QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"5\" color=\"#1f0000\">")
                             + QStringLiteral("<a href=\"") + safeLink + QStringLiteral("\">") + safeLink
                             + QStringLiteral("</a></font><br/>") + QStringLiteral("</p>")
                             + QStringLiteral("</center>");
    }

    // With false, the box appears only if there is a message. It is modal, so the logo icon below
    // is updated after the user has closed it.
    showUpdateInformation(false);
    if (m_pHost)
        m_pHost->SetLogoNewsIcon(!m_strNewsText.isEmpty());
}

void CUpdateCheck::showUpdateInformation(bool always)
{
    QString text;
    QString style;
    if (m_strUpdateMessage.isEmpty()) {
        // The check after a download stays silent when there is nothing to report; the menu
        // command passes true and gets an answer in either case.
        if (!always)
            return;
        // Without an answer (no server address, no reply in time, a failed
        // download, a reply without this edition's version) nothing is known
        // about a newer version: the box says the check could not be made.
        const QString said = m_bAnswered
                                 ? updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Sie benutze die aktuelle Version"))
                                 : updateTr(QT_TRANSLATE_NOOP("HDRMainWindow",
                                                              "Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist."));
        text = QStringLiteral("<center>") + QStringLiteral("<p>") + QStringLiteral("<font size=\"5\" color=\"#001f00\">")
               + said + QStringLiteral("</font>") + QStringLiteral("</center>");
        style = boxStyle(true);
    } else {
        text = m_strUpdateMessage;
        style = boxStyle(false);
    }
    // "Ok" takes the place that the question box gives to "Nein", which is why the default button
    // is set through noButton().
    HDRMessageBox box(m_pHost ? m_pHost->DialogParent() : nullptr, QMessageBox::Information,
                      updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Update-Information")), text, QString(), updateTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ok")));
    box.setStyleSheet(style);
    if (box.noButton())
        box.setDefaultButton(box.noButton());
    // The box never opens a link itself: a click goes through the check and
    // the question of OpenDownloadLink.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        // QLabel emits linkActivated only while it does not open links itself, so this must stay
        // false for the connection below to receive clicks.
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, this, [this](const QString &link) { OpenDownloadLink(link); });
    }
    GUI::RunModal(box);
}

void CUpdateCheck::updateCheckOnMenu()
{
    if (m_pHost)
        m_pHost->LogUsageAction(QStringLiteral("0502_UpdateCheck"));
    showUpdateInformation(true);
}

// The statistics text goes to the diagnostic log and nowhere else; it changes no state of the
// update check.
void CUpdateCheck::getDownloadedStatText()
{
    if (IsLate()) {
        GUI::WriteDiagnosticLine(QStringLiteral("StatText skipped (2000ms elapsed)"));
        return;
    }
    if (!m_pStatDownloader)
        return;
    GUI::WriteDiagnosticLine(QStringLiteral("---------- downloaded stat/*.txt ------------"));
    GUI::WriteDiagnosticLine(QString::fromUtf8(m_pStatDownloader->downloadedData()));
    GUI::WriteDiagnosticLine(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

void CUpdateCheck::getDownloadedText()
{
    GUI::WriteDiagnosticLine(IsLate() ? QStringLiteral("StatText skipped (2000ms elapsed)")
                                      : QStringLiteral("---------- downloaded stat/*.txt ------------"));
}

void CUpdateCheck::getDownloadedWelcomeText()
{
    if (!m_pWelcomeDownloader)
        return;
    HandleWelcomeText(QString::fromUtf8(m_pWelcomeDownloader->downloadedData()), !m_pWelcomeDownloader->failed());
}

bool CUpdateCheck::HandleWelcomeText(const QString &text, bool usable)
{
    if (!usable) {
        GUI::WriteDiagnosticLine(QStringLiteral("Welcome Window skipped (download failed)"));
        return false;
    }
    // "Always show" overrides both the time limit and the digest comparison below, but not a
    // failed download. Without a host it counts as off.
    const bool always = m_pHost && m_pHost->WelcomeAlwaysShow();
    if (!always && IsLate()) {
        GUI::WriteDiagnosticLine(QStringLiteral("Welcome Window skipped (2000ms elapsed)"));
        return false;
    }
    // Storing a digest is enough to recognise a text already seen: 32 hexadecimal characters,
    // whatever the length of the text.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString path = CApplicationSettings::UserDataFolder() + QStringLiteral("welcome.ini");
    // Without a stored file this is empty and cannot equal a digest, so the first text counts as
    // new. The temporary QSettings is gone before the same file is written below.
    const QString stored = QSettings(path, QSettings::IniFormat).value(QStringLiteral("Hash")).toString();
    if (always || digest != stored) {
        QString why;
        if (!Platform::writeSettingsFile(path, [&](QSettings &s) { s.setValue(QStringLiteral("Hash"), digest); }, &why))
            GUI::WriteDiagnosticLine(QStringLiteral("Welcome Window: ") + why);
        return true;
    }
    GUI::WriteDiagnosticLine(QStringLiteral("Welcome Window skipped (hash identical)"));
    return false;
}
