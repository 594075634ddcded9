/*
 * Implements a handful of Windows registry calls on top of one UTF-8 text file that holds string
 * values only. A call that reads or changes keys takes g_mutex, turns its handle and subkey into a
 * path with locate, parses the whole file with loadStore and, for a change, writes the whole file
 * back with saveStore. No parsed content is kept between calls, so handles are just remembered
 * paths. Failures come back as Windows error codes, with the details of a store problem left in
 * g_problem. A corrupt file makes every such load fail until it is repaired or
 * setAsideCorruptRegistryStore moves it away.
 */
#include "platform/PlatformRegistry.h"

#include "platform/PlatformFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstring>
#include <map>

namespace Platform {

// The predefined handles are fixed numbers that are never entered in g_handles; locate and
// RegCloseKey compare against them before they look at the map.
const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000u));
const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001u));
const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002u));

namespace {

// A store far beyond what file-type registrations need is refused before it
// is read: nothing of ours writes it that large.
constexpr qint64 kMaxStoreBytes = 4 * 1024 * 1024;
// Counted in UTF-16 units, as QString::size() does: a component of 255 units passes, one of 256 is
// refused.
constexpr int kMaxKeyComponent = 255;
constexpr int kMaxValueName = 16383;
const QString kRootName = QStringLiteral("HKEY_CURRENT_USER");
// HKEY_CLASSES_ROOT is only another name for this branch of the user's part: ".abc" below it and
// "Software\Classes\.abc" below HKEY_CURRENT_USER reach the same stored key.
const QString kClassesPath = QStringLiteral("Software\\Classes");

struct SValue {
    QString name; // empty = default value
    QString data;
};

struct SKey {
    QString path; // below HKEY_CURRENT_USER, components joined by '\'
    QList<SValue> values;
};

// Keys and values keep the order in which they were read or added, so a load followed by a save
// does not shuffle the file.
struct SStore {
    QList<SKey> keys;
};

// Where a handle points: a path below HKEY_CURRENT_USER, or the (empty,
// read-only) machine part.
struct SLocation {
    QString path;
    bool machine = false;
};

// Guards the four variables below. It is not recursive, so code that holds it must use
// currentStorePath and the other helpers of the unnamed namespace, not the public functions that
// lock it again.
QMutex g_mutex;
QString g_storePath;
// Describes the last failed load or save. loadStore clears it on entry, so it lasts only until the
// next call that loads the store.
QString g_problem;
// Maps a handle to a path, not to an SKey: the store is parsed anew by each call, so a pointer
// into it would dangle as soon as the call returns.
std::map<std::uintptr_t, SLocation> g_handles;
// Rises by 4 for each created handle (0x1000, 0x1004 ...) and is not lowered on close, so a closed
// handle is not mistaken for a newer one.
std::uintptr_t g_nextHandle = 0x1000;

QString defaultStorePath() { return QDir::homePath() + QStringLiteral("/Verdane 1/registry.ini"); }

// Needs g_mutex held. An empty g_storePath means the default below the user's home folder.
QString currentStorePath() { return g_storePath.isEmpty() ? defaultStorePath() : g_storePath; }

// Copies a zero-terminated text of 16-bit units. Null gives an empty string, which locate takes as
// "the key itself" and RegSetValueExW as the default value.
QString fromWide(LPCWSTR text)
{
    if (!text)
        return QString();
    qsizetype n = 0;
    while (text[n] != 0)
        ++n;
    return QString(reinterpret_cast<const QChar *>(text), n);
}

// Control characters must stay out because saveStore writes key names unescaped: a line break in a
// name would split its bracket line in two.
bool validComponent(const QString &c)
{
    if (c.isEmpty() || c.size() > kMaxKeyComponent)
        return false;
    for (QChar ch : c)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return false;
    return true;
}

// Checks a relative key path; returns false for an empty component (leading,
// trailing or doubled separator), an overlong component or a control character.
bool validSubPath(const QString &sub)
{
    // An empty path is valid and means the base key itself.
    if (sub.isEmpty())
        return true;
    const QStringList parts = sub.split(QLatin1Char('\\'));
    for (const QString &p : parts)
        if (!validComponent(p))
            return false;
    return true;
}

// Leaves out the separator when either side is empty; otherwise the root, whose path is empty,
// would yield "\Software", which validSubPath refuses.
QString joinPath(const QString &base, const QString &sub)
{
    if (base.isEmpty())
        return sub;
    if (sub.isEmpty())
        return base;
    return base + QLatin1Char('\\') + sub;
}

// Used for key paths and value names alike: both are matched without regard to case but stored in
// the spelling that came first.
bool samePath(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Resolves a handle and an optional subkey to a location, without checking that the key exists.
// Needs g_mutex held, as it reads g_handles. *out is written only on success. With
// HKEY_CLASSES_ROOT and ".abc" the path becomes "Software\Classes\.abc".
LONG locate(HKEY hKey, LPCWSTR lpSubKey, SLocation *out)
{
    SLocation base;
    if (hKey == HKEY_CURRENT_USER) {
        base.path.clear();
    } else if (hKey == HKEY_CLASSES_ROOT) {
        base.path = kClassesPath;
    } else if (hKey == HKEY_LOCAL_MACHINE) {
        base.machine = true;
    } else {
        const auto it = g_handles.find(reinterpret_cast<std::uintptr_t>(hKey));
        if (it == g_handles.end())
            return ERROR_INVALID_HANDLE;
        base = it->second;
    }
    const QString sub = fromWide(lpSubKey);
    if (!validSubPath(sub))
        return ERROR_BADKEY;
    // The machine flag passes on to subkeys, so the callers can refuse writes and report nothing
    // found anywhere below HKEY_LOCAL_MACHINE.
    out->machine = base.machine;
    out->path = joinPath(base.path, sub);
    return ERROR_SUCCESS;
}

// --- file format -------------------------------------------------------------------

QString escapeData(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        const char16_t u = ch.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'"')
            out += QStringLiteral("\\\"");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7f)
            out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else if (ch.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out += ch;
            // Takes the low half along with the high one; left to the next round, it would look
            // unpaired and be escaped.
            out += s.at(++i);
        } else if (ch.isSurrogate()) // unpaired: UTF-8 cannot carry it as it stands
            out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

// Reads one quoted string starting at pos (which holds the opening quote).
// On success pos is just past the closing quote.
bool parseQuoted(const QString &line, qsizetype &pos, QString *out, QString *why)
{
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"')) {
        *why = QStringLiteral("expected a quoted text");
        return false;
    }
    ++pos;
    QString text;
    while (pos < line.size()) {
        // Steps past the character at once, so at the closing quotation mark pos already stands
        // behind it, as the caller expects.
        const QChar ch = line.at(pos++);
        if (ch == QLatin1Char('"')) {
            *out = text;
            return true;
        }
        if (ch != QLatin1Char('\\')) {
            text += ch;
            continue;
        }
        // A backslash as the last character leaves the text unclosed and ends in the error below
        // the loop.
        if (pos >= line.size())
            break;
        const QChar e = line.at(pos++);
        switch (e.unicode()) {
        case u'\\': text += QLatin1Char('\\'); break;
        case u'"': text += QLatin1Char('"'); break;
        case u'n': text += QLatin1Char('\n'); break;
        case u'r': text += QLatin1Char('\r'); break;
        case u't': text += QLatin1Char('\t'); break;
        case u'u': {
            bool ok = false;
            const uint code = pos + 4 <= line.size() ? line.mid(pos, 4).toUInt(&ok, 16) : 0;
            if (!ok) {
                *why = QStringLiteral("bad \\u escape");
                return false;
            }
            // Appended as a bare UTF-16 unit, so the unpaired surrogates that escapeData wrote
            // this way come back unchanged.
            text += QChar(char16_t(code));
            pos += 4;
            break;
        }
        default:
            *why = QStringLiteral("unknown escape \\%1").arg(e);
            return false;
        }
    }
    *why = QStringLiteral("text without closing quotation mark");
    return false;
}

// Finds only keys stored themselves; a key that keyExists merely infers from a deeper one gives
// null. The pointer is valid until store.keys grows.
SKey *findKey(SStore &store, const QString &path)
{
    for (SKey &k : store.keys)
        if (samePath(k.path, path))
            return &k;
    return nullptr;
}

// A key exists when it was stored itself or when a stored key lies below it.
bool keyExists(const SStore &store, const QString &path)
{
    if (path.isEmpty())
        return true;
    for (const SKey &k : store.keys)
        if (samePath(k.path, path) ||
            (k.path.size() > path.size() && k.path.at(path.size()) == QLatin1Char('\\') &&
             samePath(k.path.left(path.size()), path)))
            return true;
    return false;
}

// An empty name finds the default value.
SValue *findValue(SKey &key, const QString &name)
{
    for (SValue &v : key.values)
        if (samePath(v.name, name))
            return &v;
    return nullptr;
}

// Records the reason and returns the code, so that loadStore can leave in one statement. Line
// numbers start at 1; 0 stands for a problem of the whole file and leaves the number out of the
// text.
LONG corrupt(const QString &file, int line, const QString &why)
{
    g_problem = line > 0 ? QStringLiteral("%1: line %2: %3").arg(file).arg(line).arg(why)
                         : QStringLiteral("%1: %2").arg(file, why);
    return ERROR_REGISTRY_CORRUPT;
}

// Parses the whole file into *store, with g_mutex held. A missing file is an empty registry and
// succeeds. One malformed line fails the whole load, so a caller never goes on to save a partly
// read store over the file. On failure *store may hold the keys read so far and must not be used.
LONG loadStore(SStore *store)
{
    g_problem.clear();
    store->keys.clear();
    const QString path = currentStorePath();
    QFileInfo info(path);
    if (!info.exists())
        return ERROR_SUCCESS; // an empty registry
    // Checked before the open: a folder or a device at this name is reported as corrupt and not
    // read.
    if (!info.isFile())
        return corrupt(path, 0, QStringLiteral("not a regular file"));
    if (info.size() > kMaxStoreBytes)
        return corrupt(path, 0, QStringLiteral("file too large (%1 bytes, at most %2)").arg(info.size()).arg(kMaxStoreBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        g_problem = QStringLiteral("%1: %2").arg(path, file.errorString());
        return ERROR_CANTREAD;
    }
    // One byte more than allowed is asked for, so a file that grew after the size check is still
    // noticed.
    const QByteArray bytes = file.read(kMaxStoreBytes + 1);
    if (bytes.size() > kMaxStoreBytes)
        return corrupt(path, 0, QStringLiteral("file too large"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // Invalid bytes would otherwise turn into replacement characters, and the next save would
    // write those for good.
    if (decoder.hasError())
        return corrupt(path, 0, QStringLiteral("not UTF-8 text"));

    const QStringList lines = text.split(QLatin1Char('\n'));
    SKey *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        // Trimming also drops the carriage return, so files with Windows line ends are read too.
        // Blanks inside quotation marks are not at the ends of the line and survive.
        const QString line = lines.at(i).trimmed();
        // Comments are skipped and not stored, so the next save drops those a user added by hand.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 2)
                return corrupt(path, lineNo, QStringLiteral("key line without closing bracket"));
            // "[HKEY_CURRENT_USER\Software\Classes]" loses its brackets, then the 17 characters of
            // the root name and the separator, which leaves "Software\Classes". The bare root name
            // leaves an empty path.
            const QString full = line.mid(1, line.size() - 2);
            QString sub;
            if (full.compare(kRootName, Qt::CaseInsensitive) == 0)
                sub.clear();
            else if (full.startsWith(kRootName + QLatin1Char('\\'), Qt::CaseInsensitive))
                sub = full.mid(kRootName.size() + 1);
            else
                return corrupt(path, lineNo, QStringLiteral("key outside %1").arg(kRootName));
            if (!validSubPath(sub))
                return corrupt(path, lineNo, QStringLiteral("invalid key name"));
            // A key listed twice, even in different case, is merged into its first entry. The
            // pointer is set again at each key line, the only place where the list of keys grows,
            // so it stays valid for the value lines that follow.
            current = findKey(*store, sub);
            if (!current) {
                store->keys.append(SKey{sub, {}});
                current = &store->keys.last();
            }
            continue;
        }
        if (!current)
            return corrupt(path, lineNo, QStringLiteral("value outside any key"));
        qsizetype pos = 0;
        QString name;
        QString why;
        // The default value is written as @ without quotation marks. A quoted empty name is
        // refused further down, so it has just this one spelling.
        if (line.at(0) == QLatin1Char('@')) {
            pos = 1;
        } else if (!parseQuoted(line, pos, &name, &why)) {
            return corrupt(path, lineNo, why);
        } else if (name.isEmpty() || name.size() > kMaxValueName) {
            return corrupt(path, lineNo, QStringLiteral("invalid value name"));
        }
        while (pos < line.size() && line.at(pos).isSpace())
            ++pos;
        if (pos >= line.size() || line.at(pos) != QLatin1Char('='))
            return corrupt(path, lineNo, QStringLiteral("expected '=' after the value name"));
        ++pos;
        while (pos < line.size() && line.at(pos).isSpace())
            ++pos;
        // Gives other registry types, such as "x"=dword:1, a message of their own. A line that
        // ends after the equals sign passes here and is refused by parseQuoted.
        if (pos < line.size() && line.at(pos) != QLatin1Char('"'))
            return corrupt(path, lineNo, QStringLiteral("only quoted text values (REG_SZ) are supported"));
        QString data;
        if (!parseQuoted(line, pos, &data, &why))
            return corrupt(path, lineNo, why);
        // Trailing blanks are gone already, so whatever is left here, a comment included, makes
        // the line invalid.
        if (pos != line.size())
            return corrupt(path, lineNo, QStringLiteral("text after the closing quotation mark"));
        // A name that occurs twice in one key keeps its first place and takes the last data.
        if (SValue *v = findValue(*current, name))
            v->data = data;
        else
            current->values.append(SValue{name, data});
    }
    return ERROR_SUCCESS;
}

// Writes the whole store in the format loadStore reads, with g_mutex held. The folder is created
// first because writeWholeFile requires it to exist. If the write fails, the previous file stays
// and g_problem says why.
LONG saveStore(const SStore &store)
{
    const QString path = currentStorePath();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        g_problem = QStringLiteral("%1: cannot create the folder").arg(info.absolutePath());
        return ERROR_CANTWRITE;
    }
    QString text = QStringLiteral("; Per-user registry (string values only). Written by the program; keep the format.\n");
    for (const SKey &k : store.keys) {
        // The root key has an empty path and comes out as "[HKEY_CURRENT_USER]".
        text += QStringLiteral("\n[") + joinPath(kRootName, k.path) + QStringLiteral("]\n");
        for (const SValue &v : k.values) {
            text += v.name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escapeData(v.name) + QLatin1Char('"');
            text += QStringLiteral("=\"") + escapeData(v.data) + QStringLiteral("\"\n");
        }
    }
    if (!writeWholeFile(path, text.toUtf8(), &g_problem))
        return ERROR_CANTWRITE;
    return ERROR_SUCCESS;
}

struct SMessageText {
    LONG code;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them in English
// here; FormatMessageW and registryErrorText translate them at run time, and must use the same
// context name to find them.
const SMessageText kMessages[] = {
    {ERROR_SUCCESS, QT_TRANSLATE_NOOP("PlatformRegistry", "The operation completed successfully.")},
    {ERROR_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("PlatformRegistry", "The system cannot find the file specified.")},
    {ERROR_ACCESS_DENIED, QT_TRANSLATE_NOOP("PlatformRegistry", "Access is denied.")},
    {ERROR_INVALID_HANDLE, QT_TRANSLATE_NOOP("PlatformRegistry", "The handle is invalid.")},
    {ERROR_NOT_ENOUGH_MEMORY, QT_TRANSLATE_NOOP("PlatformRegistry", "Not enough memory resources are available to process this command.")},
    {ERROR_INVALID_PARAMETER, QT_TRANSLATE_NOOP("PlatformRegistry", "The parameter is incorrect.")},
    {ERROR_MORE_DATA, QT_TRANSLATE_NOOP("PlatformRegistry", "More data is available.")},
    {ERROR_BADKEY, QT_TRANSLATE_NOOP("PlatformRegistry", "The configuration registry key is invalid.")},
    {ERROR_CANTOPEN, QT_TRANSLATE_NOOP("PlatformRegistry", "The configuration registry key could not be opened.")},
    {ERROR_CANTREAD, QT_TRANSLATE_NOOP("PlatformRegistry", "The configuration registry key could not be read.")},
    {ERROR_CANTWRITE, QT_TRANSLATE_NOOP("PlatformRegistry", "The configuration registry key could not be written.")},
    {ERROR_REGISTRY_CORRUPT, QT_TRANSLATE_NOOP("PlatformRegistry", "The configuration registry database is corrupt.")},
};

// Gives the untranslated text, or null for a code that is not in the table.
const char *messageFor(DWORD code)
{
    for (const SMessageText &m : kMessages)
        if (DWORD(m.code) == code)
            return m.text;
    return nullptr;
}

} // namespace

// Opens a key and creates it if needed. The handle is made only after the load and any save
// succeeded, so on failure *phkResult is untouched and nothing has to be closed.
LONG RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    QMutexLocker lock(&g_mutex);
    SLocation where;
    if (const LONG rc = locate(hKey, lpSubKey, &where); rc != ERROR_SUCCESS)
        return rc;
    if (where.machine)
        return ERROR_ACCESS_DENIED;
    SStore store;
    if (const LONG rc = loadStore(&store); rc != ERROR_SUCCESS)
        return rc;
    // A key that exists only because a deeper one is stored counts as present, so opening it does
    // not rewrite the file.
    if (!keyExists(store, where.path)) {
        store.keys.append(SKey{where.path, {}});
        if (const LONG rc = saveStore(store); rc != ERROR_SUCCESS)
            return rc;
    }
    const std::uintptr_t id = g_nextHandle;
    g_nextHandle += 4;
    g_handles[id] = where;
    *phkResult = reinterpret_cast<HKEY>(id);
    return ERROR_SUCCESS;
}

// Stores one string value and rewrites the file. cbData counts bytes and must be even: "abc" with
// its ending zero is 8 bytes, or 4 units, and is cut to 3 at the zero. Zero bytes store an empty
// text. A null or empty name sets the default value.
LONG RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE *lpData, DWORD cbData)
{
    if (Reserved != 0 || dwType != REG_SZ || (cbData > 0 && !lpData) || cbData % 2 != 0)
        return ERROR_INVALID_PARAMETER;
    QMutexLocker lock(&g_mutex);
    SLocation where;
    if (const LONG rc = locate(hKey, nullptr, &where); rc != ERROR_SUCCESS)
        return rc;
    if (where.machine)
        return ERROR_ACCESS_DENIED;
    const QString name = fromWide(lpValueName);
    if (name.size() > kMaxValueName)
        return ERROR_INVALID_PARAMETER;
    // The text ends at its first zero unit (normally the ending zero).
    const qsizetype units = qsizetype(cbData / 2);
    QString data(units, Qt::Uninitialized);
    // Copied bytewise, since lpData is a byte pointer and need not be aligned for 16-bit units.
    if (units > 0)
        std::memcpy(data.data(), lpData, size_t(units) * 2);
    const qsizetype zero = data.indexOf(QChar(0));
    if (zero >= 0)
        data.truncate(zero);

    SStore store;
    if (const LONG rc = loadStore(&store); rc != ERROR_SUCCESS)
        return rc;
    SKey *key = findKey(store, where.path);
    // Happens when the key is only implied by a deeper one, or when the file lost it after the
    // handle was created; it is then stored with its own entry.
    if (!key) {
        store.keys.append(SKey{where.path, {}});
        key = &store.keys.last();
    }
    if (SValue *v = findValue(*key, name))
        v->data = data;
    else
        key->values.append(SValue{name, data});
    return saveStore(store);
}

// Reads the default value of a key. *lpcbData is the buffer size in bytes on entry and the size
// needed, with the ending zero, on return: "abc" needs (3 + 1) * 2 = 8. That size is also set for
// a null buffer, which succeeds, and for one too small, which gives ERROR_MORE_DATA and copies
// nothing.
LONG RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData)
{
    if (!lpcbData || *lpcbData < 0)
        return ERROR_INVALID_PARAMETER;
    QMutexLocker lock(&g_mutex);
    SLocation where;
    if (const LONG rc = locate(hKey, lpSubKey, &where); rc != ERROR_SUCCESS)
        return rc;
    if (where.machine)
        return ERROR_FILE_NOT_FOUND;
    SStore store;
    if (const LONG rc = loadStore(&store); rc != ERROR_SUCCESS)
        return rc;
    if (!keyExists(store, where.path))
        return ERROR_FILE_NOT_FOUND;
    // Stays empty for an existing key without a default value: the call succeeds and reports 2
    // bytes for the ending zero.
    QString text;
    if (SKey *key = findKey(store, where.path))
        if (SValue *v = findValue(*key, QString()))
            text = v->data;
    const qint64 needed = (qint64(text.size()) + 1) * 2;
    // The size must fit the signed 32-bit LONG behind lpcbData.
    if (needed > 0x7fffffff)
        return ERROR_NOT_ENOUGH_MEMORY;
    // Saved first, because the next line overwrites the caller's buffer size with the size needed.
    const LONG available = *lpcbData;
    *lpcbData = LONG(needed);
    if (!lpData)
        return ERROR_SUCCESS;
    if (available < needed)
        return ERROR_MORE_DATA;
    std::memcpy(lpData, text.utf16(), size_t(text.size()) * 2);
    lpData[text.size()] = 0;
    return ERROR_SUCCESS;
}

// Predefined handles may be closed any number of times without effect. Closing a created handle
// twice gives ERROR_INVALID_HANDLE, as the first close removed it from the map.
LONG RegCloseKey(HKEY hKey)
{
    if (hKey == HKEY_CLASSES_ROOT || hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    QMutexLocker lock(&g_mutex);
    if (g_handles.erase(reinterpret_cast<std::uintptr_t>(hKey)) == 0)
        return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

// Supports only system messages copied into the caller's buffer; the unnamed parameters are
// ignored. Returns the length in characters without the ending zero, or 0 on any failure, in which
// case the buffer is untouched.
DWORD FormatMessageW(DWORD dwFlags, const void *, DWORD dwMessageId, DWORD, LPWSTR lpBuffer, DWORD nSize, va_list *)
{
    // With this flag Windows treats lpBuffer as the place for a pointer to new memory, not as a
    // text buffer, so it must be refused before anything is copied.
    constexpr DWORD kAllocateBuffer = 0x00000100;
    if (!(dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) || (dwFlags & kAllocateBuffer) || !lpBuffer)
        return 0;
    const char *msg = messageFor(dwMessageId);
    if (!msg)
        return 0;
    // System texts end with a line break, as callers of the real function
    // expect; like the system's own, they are in the user's language.
    const QString text = QCoreApplication::translate("PlatformRegistry", msg) + QStringLiteral("\r\n");
    // nSize counts characters: the English "Access is denied." has 17, with the line break 19, so
    // the buffer must hold at least 20.
    if (DWORD(text.size()) + 1 > nSize)
        return 0;
    std::memcpy(lpBuffer, text.utf16(), size_t(text.size()) * 2);
    lpBuffer[text.size()] = 0;
    return DWORD(text.size());
}

QString registryStorePath()
{
    QMutexLocker lock(&g_mutex);
    return currentStorePath();
}

// An empty path returns to the default. Open handles stay valid and from then on mean the same key
// paths in the new file.
void setRegistryStorePath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_storePath = path;
}

QString registryStoreProblem()
{
    QMutexLocker lock(&g_mutex);
    return g_problem;
}

// Moves a corrupt store out of the way, so that the next load finds no file and starts with an
// empty registry. Returns false, with *backupPath untouched, when the store loads, when it merely
// cannot be opened, or when no move succeeded.
bool setAsideCorruptRegistryStore(QString *backupPath)
{
    QMutexLocker lock(&g_mutex);
    SStore store;
    if (loadStore(&store) != ERROR_REGISTRY_CORRUPT)
        return false;
    const QString path = currentStorePath();
    const QString problem = g_problem;
    // The broken file is kept for the user under the first free name.
    for (int n = 0; n < 100; ++n) {
        // Tries ".corrupt", then ".corrupt1" up to ".corrupt99", so earlier backups are kept.
        const QString backup = path + QStringLiteral(".corrupt") + (n > 0 ? QString::number(n) : QString());
        // QFileInfo::exists follows links and is false for one whose target is gone; the second
        // test treats such a name as taken too.
        if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink())
            continue;
        if (!QDir().rename(path, backup))
            break;
        if (backupPath)
            *backupPath = backup;
        // The description outlives the move, so the caller can still show what was wrong, until
        // the next load clears it.
        g_problem = problem;
        return true;
    }
    g_problem = problem;
    return false;
}

// Unlike FormatMessageW it adds no line break, and it has a text for unknown codes as well.
QString registryErrorText(LONG code)
{
    if (const char *msg = messageFor(DWORD(code)))
        return QCoreApplication::translate("PlatformRegistry", msg);
    return QCoreApplication::translate("PlatformRegistry", "Unknown error %1").arg(code);
}

} // namespace Platform
