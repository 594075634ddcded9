/*
 * Runs the registry calls against a store kept in one text file and checks both sides: the codes
 * and texts the calls return, and the bytes in the file. The store's path is state that all the
 * calls share, so the fixture points it at a file in a temporary folder before each test and
 * resets it afterwards. Values go in and come out through the same wide-character calls an
 * application uses. Where a write is refused, the file must still hold what it held before. The
 * message tests at the end need no store.
 */
#include "platform/PlatformRegistry.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

namespace {

std::u16string wide(const QString &s) { return s.toStdU16String(); }

class RegistryStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its folder.
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("registry.ini");
        setRegistryStorePath(m_path);
    }
    // An empty path selects the default store again. TearDown runs after a failed test too, and
    // before m_dir removes its folder.
    void TearDown() override { setRegistryStorePath(QString()); }

    // Creates the key if needed, writes one text and closes the handle. An empty name becomes a
    // null pointer, which addresses the key's default value. The first call that fails gives the
    // result.
    LONG set(HKEY root, const QString &key, const QString &name, const QString &data)
    {
        HKEY h = nullptr;
        const LONG rc = RegCreateKeyW(root, wide(key).c_str(), &h);
        if (rc != ERROR_SUCCESS)
            return rc;
        const std::u16string d = wide(data);
        // The size is in bytes and includes the ending zero: "Demo file" has 9 units, so (9 + 1) *
        // 2 = 20. The temporary made for the name lives until the call returns.
        const LONG set = RegSetValueExW(h, name.isEmpty() ? nullptr : wide(name).c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE *>(d.c_str()), DWORD((d.size() + 1) * 2));
        // Closed even after a failed write, so the handle does not leak; the write's error takes
        // precedence.
        const LONG close = RegCloseKey(h);
        return set != ERROR_SUCCESS ? set : close;
    }

    // Reads a key's default value only. On failure the output keeps its former text, so check the
    // code before the text.
    LONG query(HKEY root, const QString &key, QString *out)
    {
        WCHAR buffer[260];
        LONG size = sizeof buffer;
        const LONG rc = RegQueryValueW(root, wide(key).c_str(), buffer, &size);
        if (rc == ERROR_SUCCESS)
            *out = QString::fromUtf16(buffer);
        return rc;
    }

    // A missing file and an empty one both give an empty array.
    QByteArray fileBytes() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir{TestSupport::testHome() + "/reg-XXXXXX"};
    QString m_path;
};

} // namespace

TEST_F(RegistryStore, ValuesWrittenUnderTheUserAreReadThroughTheMergedClassesView)
{
    ASSERT_EQ(set(HKEY_CURRENT_USER, "Software\\Classes\\Demo.Type", "", "Demo file"), ERROR_SUCCESS);
    ASSERT_EQ(set(HKEY_CURRENT_USER, "Software\\Classes\\.demo\\ShellNew", "NullFile", ""), ERROR_SUCCESS);

    QString text;
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, "Demo.Type", &text), ERROR_SUCCESS);
    EXPECT_EQ(text, "Demo file");
    // Names compare without case; a parent created implicitly exists without a default value.
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, "demo.TYPE", &text), ERROR_SUCCESS);
    EXPECT_EQ(text, "Demo file");
    // The text still holds "Demo file" here, so the empty result below proves that the query wrote
    // it.
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, ".demo", &text), ERROR_SUCCESS);
    EXPECT_EQ(text, "");
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, ".other", &text), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(query(HKEY_LOCAL_MACHINE, "Software\\Classes\\Demo.Type", &text), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryStore, QueryReportsTheSizeAndRefusesASmallBuffer)
{
    ASSERT_EQ(set(HKEY_CLASSES_ROOT, "Size.Type", "", "abcdef"), ERROR_SUCCESS);
    LONG size = 0;
    EXPECT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, u"Size.Type", nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 14); // six units and the ending zero

    WCHAR small[4] = {u'x', u'x', u'x', u'x'};
    // 8 bytes are offered and 14 are needed. The call puts the needed size in place of the offered
    // one and leaves the buffer as it was.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, u"Size.Type", small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(small[0], u'x');
    EXPECT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, u"Size.Type", small, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryStore, TextsWithQuotesBreaksAndNonAsciiSurviveTheFile)
{
    // Holds the characters the file format itself uses (quotes, backslashes, brackets, semicolon,
    // hash, equals sign), plus a line break, a tab, a control character and non-ASCII letters.
    const QString data = QString::fromUtf8("\"C:\\Prog\\x.exe\" \"%1\"\nZeile 2\t\x01 ü € [x] ;#=");
    const QString key = QString::fromUtf8("Software\\Classes\\Weird [key] ü");
    ASSERT_EQ(set(HKEY_CURRENT_USER, key, "Name \"q\"", data), ERROR_SUCCESS);
    ASSERT_EQ(set(HKEY_CURRENT_USER, key, "", data), ERROR_SUCCESS);
    // Every call reads the file again, so this reads what was written to disk.
    QString text;
    ASSERT_EQ(query(HKEY_CURRENT_USER, key, &text), ERROR_SUCCESS);
    EXPECT_EQ(text, data);
    const QByteArray file = fileBytes();
    EXPECT_TRUE(file.contains("\"Name \\\"q\\\"\"=")) << file.constData();
}

TEST_F(RegistryStore, RejectsBadHandlesNamesAndTypes)
{
    HKEY h = nullptr;
    EXPECT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, u"Software\\Classes\\X", &h), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyW(reinterpret_cast<HKEY>(std::uintptr_t(0x1234567)), u"X", &h), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"X", nullptr), ERROR_INVALID_PARAMETER);
    // The first three contain an empty part between or beside backslashes, the fourth a line
    // break, and the last is a single part of 256 characters.
    const std::vector<QString> badNames = {"\\Leading", "Trailing\\", "Dou\\\\ble", "Line\nbreak",
                                           QString(256, QLatin1Char('k'))};
    for (const QString &name : badNames)
        EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, wide(name).c_str(), &h), ERROR_BADKEY) << name.toStdString();

    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\Classes\\Typed", &h), ERROR_SUCCESS);
    const BYTE dword[4] = {1, 0, 0, 0};
    EXPECT_EQ(RegSetValueExW(h, u"n", 0, 4 /* REG_DWORD */, dword, 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExW(h, u"n", 0, REG_SZ, dword, 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExW(h, u"n", 1, REG_SZ, dword, 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
    // Every argument but the closed handle is valid, so the handle alone explains the code.
    EXPECT_EQ(RegSetValueExW(h, u"n", 0, REG_SZ, dword, 4), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryStore, ABrokenStoreFailsClearlyAndIsNeverOverwritten)
{
    struct Case {
        const char *what;
        QByteArray content;
        const char *problem;
    };
    const std::vector<Case> cases = {
        {"truncated text", "[HKEY_CURRENT_USER\\Software\\Classes\\A]\n@=\"no end", "line 2"},
        {"unclosed key", "[HKEY_CURRENT_USER\\Software\n@=\"x\"", "line 1"},
        {"number value", "[HKEY_CURRENT_USER\\A]\n\"n\"=dword:00000001\n", "REG_SZ"},
        {"value before any key", "@=\"x\"\n", "outside"},
        {"machine key", "[HKEY_LOCAL_MACHINE\\A]\n", "outside"},
        {"bad escape", "[HKEY_CURRENT_USER\\A]\n@=\"\\q\"\n", "escape"},
        {"trailing text", "[HKEY_CURRENT_USER\\A]\n@=\"x\" y\n", "after"},
        {"not UTF-8", "[HKEY_CURRENT_USER\\A]\n@=\"\xff\xfe\"\n", "UTF-8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block closes the file, which flushes it, before the store is read.
            QFile f(m_path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.content);
        }
        QString text;
        EXPECT_EQ(query(HKEY_CLASSES_ROOT, "A", &text), ERROR_REGISTRY_CORRUPT);
        EXPECT_TRUE(registryStoreProblem().contains(c.problem)) << registryStoreProblem().toStdString();
        EXPECT_TRUE(registryStoreProblem().contains(m_path));
        // Writing one value means reading the whole store first, so a store that cannot be parsed
        // refuses writes as well.
        EXPECT_EQ(set(HKEY_CURRENT_USER, "Software\\Classes\\B", "", "new"), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(fileBytes(), c.content);
    }
}

TEST_F(RegistryStore, AHugeStoreIsRefusedUnread)
{
    {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(64ll * 1024 * 1024)); // sparse: costs no disk
    }
    QString text;
    EXPECT_EQ(query(HKEY_CLASSES_ROOT, "A", &text), ERROR_REGISTRY_CORRUPT);
    // The code is the same as for a damaged text; only the message tells the two apart.
    EXPECT_TRUE(registryStoreProblem().contains("too large"));
    EXPECT_EQ(set(HKEY_CURRENT_USER, "A", "", "x"), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(QFileInfo(m_path).size(), 64ll * 1024 * 1024);
}

TEST_F(RegistryStore, AWriteThatCannotReachTheDiskFailsAndReportsNoSuccess)
{
    // The store's folder cannot be made: a plain file stands in its place.
    const QString blocker = m_dir.filePath("blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setRegistryStorePath(blocker + "/registry.ini");
    HKEY h = nullptr;
    // Creating the key already writes the store, so the failure shows here and not first at a
    // value.
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\Classes\\X", &h), ERROR_CANTWRITE);
    EXPECT_FALSE(registryStoreProblem().isEmpty());
}

TEST_F(RegistryStore, AFullDiskKeepsTheStoreAsItWas)
{
    ASSERT_EQ(set(HKEY_CURRENT_USER, "Software\\Classes\\Kept", QString(), "old value"), ERROR_SUCCESS);
    const QByteArray before = fileBytes();
    {
        // The limit lives as long as this block; the checks after it run without the limit.
        TestSupport::FileSizeLimit full(0);
        ASSERT_TRUE(full.active());
        EXPECT_EQ(set(HKEY_CURRENT_USER, "Software\\Classes\\Kept", QString(), "new value"), ERROR_CANTWRITE);
    }
    EXPECT_TRUE(registryStoreProblem().startsWith(m_path + ": ")) << registryStoreProblem().toStdString();
    EXPECT_EQ(fileBytes(), before);
    QString value;
    ASSERT_EQ(query(HKEY_CLASSES_ROOT, "Kept", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, "old value");
}

TEST_F(RegistryStore, DefaultStoreLiesInTheImageEditionsUserFolder)
{
    setRegistryStorePath(QString());
    EXPECT_EQ(registryStorePath(), QDir::homePath() + "/Verdane 1/registry.ini");
    EXPECT_TRUE(registryStorePath().startsWith(TestSupport::testHome()));
}

TEST(RegistryMessages, FormatMessageGivesSystemTextsWithinTheBuffer)
{
    WCHAR buffer[4096];
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                   DWORD(ERROR_ACCESS_DENIED), 0, buffer, 4096, nullptr);
    // The count leaves out the ending zero: 17 characters and the line break make 19, and the zero
    // stands at index 19.
    EXPECT_EQ(QString::fromUtf16(buffer, n), "Access is denied.\r\n");
    EXPECT_EQ(buffer[n], 0);

    // 8 units cannot hold 19 and a zero: the result is 0, not a shortened text.
    WCHAR small[8];
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, DWORD(ERROR_ACCESS_DENIED), 0, small, 8, nullptr), 0u);
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, buffer, 4096, nullptr), 0u);
    EXPECT_EQ(FormatMessageW(0, nullptr, DWORD(ERROR_ACCESS_DENIED), 0, buffer, 4096, nullptr), 0u);

    EXPECT_EQ(registryErrorText(ERROR_REGISTRY_CORRUPT), "The configuration registry database is corrupt.");
    EXPECT_EQ(registryErrorText(4242), "Unknown error 4242");
}
