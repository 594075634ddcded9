#include "app/CShortcutRegistry.h"

#include "gui/GUIDiagnosticLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

namespace {

QString g_settingsFolder;

// The shipped file is a few kilobytes; anything this large is not a shortcut list.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// QKeySequence::StandardKey names with the values 1 to 65, in value order.
const char *const kStandardKeys[] = {
    "HelpContents", "WhatsThis", "Open", "Close", "Save", "New", "Delete", "Cut", "Copy", "Paste", "Undo", "Redo",
    "Back", "Forward", "Refresh", "ZoomIn", "ZoomOut", "Print", "AddTab", "NextChild", "PreviousChild", "Find",
    "FindNext", "FindPrevious", "Replace", "SelectAll", "Bold", "Italic", "Underline", "MoveToNextChar",
    "MoveToPreviousChar", "MoveToNextWord", "MoveToPreviousWord", "MoveToNextLine", "MoveToPreviousLine",
    "MoveToNextPage", "MoveToPreviousPage", "MoveToStartOfLine", "MoveToEndOfLine", "MoveToStartOfBlock",
    "MoveToEndOfBlock", "MoveToStartOfDocument", "MoveToEndOfDocument", "SelectNextChar", "SelectPreviousChar",
    "SelectNextWord", "SelectPreviousWord", "SelectNextLine", "SelectPreviousLine", "SelectNextPage",
    "SelectPreviousPage", "SelectStartOfLine", "SelectEndOfLine", "SelectStartOfBlock", "SelectEndOfBlock",
    "SelectStartOfDocument", "SelectEndOfDocument", "DeleteStartOfWord", "DeleteEndOfWord", "DeleteEndOfLine",
    "InsertParagraphSeparator", "InsertLineSeparator", "SaveAs", "Preferences", "Quit"};
static_assert(sizeof kStandardKeys / sizeof kStandardKeys[0] == 65);

struct SKeyName {
    const char *name;
    Qt::Key key;
};
const SKeyName kKeys[] = {
    {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down}, {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

Qt::KeyboardModifiers modifierOf(int modifier)
{
    switch (modifier) {
    case CShortcutRegistry::ModifierShift: return Qt::ShiftModifier;
    case CShortcutRegistry::ModifierCtrl: return Qt::ControlModifier;
    default: return Qt::NoModifier;
    }
}

bool hasUnknownKey(const QKeySequence &sequence)
{
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown)
            return true;
    return false;
}

} // namespace

CShortcutRegistry::CShortcutRegistry(const QString &filePath) : m_sFilePath(filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists()) {
        report(QString(), QStringLiteral("file not found; no shortcuts are assigned"));
        return;
    }
    if (!info.isFile()) {
        report(QString(), QStringLiteral("not a regular file; no shortcuts are assigned"));
        return;
    }
    if (info.size() > kMaxFileBytes) {
        report(QString(), QStringLiteral("file too large (%1 bytes, at most %2); no shortcuts are assigned")
                              .arg(info.size())
                              .arg(kMaxFileBytes));
        return;
    }
    QFile probe(filePath);
    if (!probe.open(QIODevice::ReadOnly)) {
        report(QString(), QStringLiteral("cannot be read (%1); no shortcuts are assigned").arg(probe.errorString()));
        return;
    }
    probe.close();
    auto settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        // Half of a broken file could assign keys the author never meant.
        report(QString(), QStringLiteral("not a valid INI file (format error); no shortcuts are assigned"));
        return;
    }
    m_pSettings = std::move(settings);
}

CShortcutRegistry::~CShortcutRegistry() { ClearCache(); }

QString CShortcutRegistry::SettingsFolder()
{
    return g_settingsFolder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/settings")
                                      : g_settingsFolder;
}

void CShortcutRegistry::SetSettingsFolder(const QString &folder) { g_settingsFolder = folder; }

QString CShortcutRegistry::DefaultFilePath() { return SettingsFolder() + QStringLiteral("/shortcuts.ini"); }

void CShortcutRegistry::SetGroup(const QString &group) { m_sCurrentGroup = group; }

void CShortcutRegistry::report(const QString &key, const QString &problem)
{
    // A name looked up with several modifiers is reported once.
    if (!key.isEmpty()) {
        if (m_ReportedKeys.contains(key))
            return;
        m_ReportedKeys.insert(key);
    }
    const QString line = key.isEmpty() ? QStringLiteral("shortcuts: %1: %2").arg(m_sFilePath, problem)
                                       : QStringLiteral("shortcuts: %1: [%2]: %3").arg(m_sFilePath, key, problem);
    m_Diagnostics.append(line);
    GUI::WriteDiagnosticLine(line);
}

QKeySequence CShortcutRegistry::GetKeySequence(const QString &name, int modifier)
{
    if (m_sCurrentGroup.isEmpty() || !m_pSettings || name.isEmpty())
        return QKeySequence();
    const QString key = m_sCurrentGroup + QLatin1Char('/') + name;
    if (!m_pSettings->contains(key))
        return QKeySequence();
    const QVariant value = m_pSettings->value(key);
    const int type = value.typeId();
    if (type != QMetaType::QString && type != QMetaType::QByteArray) {
        report(key, type == QMetaType::QStringList
                        ? QStringLiteral("the value is a list; put a sequence with commas in quotation marks")
                        : QStringLiteral("the value is not a text"));
        return QKeySequence();
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return QKeySequence();

    QKeySequence result;
    const QString standardPrefix = QStringLiteral("QKeySequence::");
    const QString keyPrefix = QStringLiteral("Qt::");
    if (text.startsWith(standardPrefix)) {
        const QString keyName = text.mid(standardPrefix.size());
        int value = 0;
        for (int i = 0; i < 65; ++i)
            if (keyName == QLatin1String(kStandardKeys[i]))
                value = i + 1;
        if (value == 0) {
            report(key, QStringLiteral("unknown standard key \"%1\"").arg(keyName));
            return QKeySequence();
        }
        result = QKeySequence(QKeySequence::StandardKey(value)); // empty where the platform has no binding
    } else if (text.startsWith(keyPrefix)) {
        const QString keyName = text.mid(keyPrefix.size());
        const SKeyName *found = nullptr;
        for (const SKeyName &k : kKeys)
            if (keyName == QLatin1String(k.name))
                found = &k;
        if (!found) {
            // Not even with a modifier: a bare Shift or Ctrl is no shortcut.
            report(key, QStringLiteral("unknown key \"%1\"").arg(keyName));
            return QKeySequence();
        }
        result = QKeySequence(QKeyCombination(modifierOf(modifier), found->key));
    } else {
        QString full = text;
        const Qt::KeyboardModifiers mods = modifierOf(modifier);
        if (mods != Qt::NoModifier)
            full = QStringLiteral("%1%2").arg(
                QKeySequence(QKeyCombination(mods, Qt::Key(0))).toString(QKeySequence::PortableText), text);
        result = QKeySequence::fromString(full, QKeySequence::PortableText);
        if (result.isEmpty() || hasUnknownKey(result)) {
            report(key, QStringLiteral("\"%1\" is not a key sequence").arg(text));
            return QKeySequence();
        }
    }
    cache(name, result);
    return result;
}

void CShortcutRegistry::cache(const QString &name, const QKeySequence &sequence)
{
    if (m_sCurrentGroup.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    SGroup *group = nullptr;
    for (SGroup &g : m_Cache)
        if (g.name == m_sCurrentGroup)
            group = &g;
    if (!group) {
        m_Cache.append(SGroup{m_sCurrentGroup, {}});
        group = &m_Cache.last();
    }
    SEntry *entry = nullptr;
    for (SEntry &e : group->entries)
        if (e.name == name)
            entry = &e;
    if (!entry) {
        group->entries.append(SEntry{name, {}});
        entry = &group->entries.last();
    }
    if (!entry->sequences.contains(sequence))
        entry->sequences.append(sequence);
}

QShortcut *CShortcutRegistry::CreateShortcut(QWidget *parent, const QString &name, int modifier)
{
    const QKeySequence sequence = GetKeySequence(name, modifier);
    if (sequence.isEmpty() || !parent)
        return nullptr;
    auto *shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

const CShortcutRegistry::SEntry *CShortcutRegistry::findEntry(const QString &group, const QString &name) const
{
    for (const SGroup &g : m_Cache)
        if (g.name == group)
            for (const SEntry &e : g.entries)
                if (e.name == name)
                    return &e;
    return nullptr;
}

int CShortcutRegistry::GetSequenceCount(const QString &group, const QString &name) const
{
    const SEntry *entry = findEntry(group, name);
    return entry ? int(entry->sequences.size()) : 0;
}

QKeySequence CShortcutRegistry::GetCachedSequence(const QString &group, const QString &name, int index) const
{
    const SEntry *entry = findEntry(group, name);
    if (!entry || index < 0 || index >= entry->sequences.size())
        return QKeySequence();
    return entry->sequences.at(index);
}

void CShortcutRegistry::ClearCache() { m_Cache.clear(); }
