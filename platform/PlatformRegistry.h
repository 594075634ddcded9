#pragma once
// Per-user registry stand-in. Callers written against the Windows registry
// (file-type registration) keep their call shape: the same function names,
// argument order and result codes as RegCreateKeyW, RegSetValueExW,
// RegQueryValueW, RegCloseKey and FormatMessageW. The data lives in a small
// text file of ".reg" style in the per-user data folder:
//
//   [HKEY_CURRENT_USER\Software\Classes\Some.Type]
//   @="default value"
//   "Value name"="data"
//
// Only string values (REG_SZ) exist. HKEY_CLASSES_ROOT is the merged view of
// the classes, which here is HKEY_CURRENT_USER\Software\Classes alone: there
// is no machine-wide part, and HKEY_LOCAL_MACHINE refuses writes with
// ERROR_ACCESS_DENIED as it would for a user without administrator rights.
//
// Every call reads the file, and every change rewrites it through a
// temporary file and a rename, so a failed write leaves the previous file
// intact. A file that cannot be parsed is never overwritten: calls fail with
// ERROR_REGISTRY_CORRUPT and registryStoreProblem() says where and why, until
// setAsideCorruptRegistryStore() moves it out of the way.
// Calls are serialised by one process-wide lock.
#include <cstdarg>
#include <cstdint>

class QString;

namespace Platform {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using WCHAR = char16_t; // UTF-16 as on Windows, so byte counts match
using LPCWSTR = const WCHAR *;
using LPWSTR = WCHAR *;
using PLONG = LONG *;
struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle *;
using PHKEY = HKEY *;

// Predefined keys (the values Windows uses).
extern const HKEY HKEY_CLASSES_ROOT;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;

// Result codes (Windows system error codes).
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_BADKEY = 1010;
inline constexpr LONG ERROR_CANTOPEN = 1011;
inline constexpr LONG ERROR_CANTREAD = 1012;
inline constexpr LONG ERROR_CANTWRITE = 1013;
inline constexpr LONG ERROR_REGISTRY_CORRUPT = 1015;

inline constexpr DWORD REG_SZ = 1;

inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

// Creates the key (and any missing parents) below hKey, or opens it when it
// exists, and returns a new handle that RegCloseKey releases. hKey is a
// predefined key or an open handle. A null or empty lpSubKey opens hKey
// itself. Key names are compared without regard to case and keep the case
// of their first creation; an empty name component, a component longer than
// 255 units or a control character gives ERROR_BADKEY.
LONG RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult);

// Sets a value of an open key. Only REG_SZ is kept: lpData holds cbData
// bytes of UTF-16 (an even count), usually with the ending zero; the text
// ends at the first zero unit. A null or empty lpValueName is the key's
// default value. Reserved must be 0.
LONG RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE *lpData,
                    DWORD cbData);

// Reads the default value of lpSubKey below hKey (or of hKey itself for a
// null or empty lpSubKey). *lpcbData is the buffer size in bytes on entry and
// the size of the text with its ending zero on return. A null lpData only
// asks for the size; a buffer too small gives ERROR_MORE_DATA. A missing key
// gives ERROR_FILE_NOT_FOUND; a key without default value gives an empty
// text.
LONG RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData);

// Releases an open handle; predefined keys close without effect.
LONG RegCloseKey(HKEY hKey);

// System message text of a result code (FORMAT_MESSAGE_FROM_SYSTEM; inserts
// are never expanded, lpSource, dwLanguageId and Arguments are ignored).
// Writes the text with its ending zero to lpBuffer of nSize units and
// returns the number of units without the zero; 0 for an unknown code, a
// buffer too small or an unsupported flag (FORMAT_MESSAGE_ALLOCATE_BUFFER).
DWORD FormatMessageW(DWORD dwFlags, const void *lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPWSTR lpBuffer,
                     DWORD nSize, va_list *Arguments);

// --- Qt-side helpers ----------------------------------------------------------

// The store file. Default: home + "/Verdane 1/registry.ini" (the image
// edition's per-user data folder); the video edition sets its own folder.
// An empty path restores the default.
QString registryStorePath();
void setRegistryStorePath(const QString &path);

// Why the last call that read the store failed (file, line, reason); empty
// after a successful read.
QString registryStoreProblem();

// When the store cannot be parsed, moves it aside under the first free name
// of "<store>.corrupt", "<store>.corrupt1", ... so that the next write
// starts a fresh store, and returns true with the new name of the broken
// file; registryStoreProblem() still says what was wrong with it. False,
// changing nothing, for a readable or missing store or when the file cannot
// be moved.
bool setAsideCorruptRegistryStore(QString *backupPath = nullptr);

// The message text of a result code without the ending line break, or
// "Unknown error <code>".
QString registryErrorText(LONG code);

} // namespace Platform
