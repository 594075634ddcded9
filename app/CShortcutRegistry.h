#pragma once
// Keyboard shortcuts come from "shortcuts.ini" in the program's settings
// folder, one INI section per group and one key per shortcut name, so the
// set can change without a new program. Values:
//   QKeySequence::<standard key name>  the platform's binding of that key
//   Qt::<key name>                     one of a few single keys; the caller's
//                                      modifier adds Shift or Ctrl
//   anything else                      a sequence in portable text (Ctrl+S)
// The registry remembers every sequence it handed out (its cache) so the
// shortcut list window can show which keys do what.
//
// A file that is missing, too large or malformed, and a value that cannot be
// understood, give a diagnostic line (standard output and Diagnostics()) and
// no shortcut: the caller then keeps what it had. Key texts are compared in
// QKeySequence::PortableText, never in the native form.
#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutRegistry
{
public:
    // Modifier argument of the look-ups.
    enum { ModifierNone = 0, ModifierShift = 1, ModifierCtrl = 2 };

    explicit CShortcutRegistry(const QString &filePath);
    ~CShortcutRegistry();
    CShortcutRegistry(const CShortcutRegistry &) = delete;
    CShortcutRegistry &operator=(const CShortcutRegistry &) = delete;

    // The program's settings folder (program folder + "/settings") and the
    // file in it; a test points the folder elsewhere (empty restores it).
    static QString SettingsFolder();
    static void SetSettingsFolder(const QString &folder);
    static QString DefaultFilePath();

    // The INI section the next look-ups read.
    void SetGroup(const QString &group);

    // The configured sequence of name in the current group; empty when none.
    // modifier: 0 none, 1 Shift, 2 Ctrl; other values act as 0.
    QKeySequence GetKeySequence(const QString &name, int modifier = ModifierNone);

    // A window shortcut on parent (which owns it) with the configured
    // sequence; null when there is none. The caller connects activated().
    QShortcut *CreateShortcut(QWidget *parent, const QString &name, int modifier = ModifierNone);

    int GetSequenceCount(const QString &group, const QString &name) const;
    QKeySequence GetCachedSequence(const QString &group, const QString &name, int index) const;
    void ClearCache();

    // Every diagnostic written so far, in order.
    QStringList Diagnostics() const { return m_Diagnostics; }

private:
    struct SEntry {
        QString name;
        QList<QKeySequence> sequences;
    };
    struct SGroup {
        QString name;
        QList<SEntry> entries;
    };

    void report(const QString &key, const QString &problem);
    void cache(const QString &name, const QKeySequence &sequence);
    const SEntry *findEntry(const QString &group, const QString &name) const;

    std::unique_ptr<QSettings> m_pSettings;
    QString m_sFilePath;
    QString m_sCurrentGroup;
    QList<SGroup> m_Cache;
    QStringList m_Diagnostics;
    QSet<QString> m_ReportedKeys;
};
