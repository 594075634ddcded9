// Small helpers such as updateTr(text) or progressTimePart(n, singular,
// plural) hand an argument to the translator under a fixed context or a
// context they are given. lupdate sees only literals that stand in a tr() or
// translate() call or are marked with QT_TR_NOOP / QT_TRANSLATE_NOOP, so a
// plain literal handed to such a helper never reaches the catalogues and
// shows in German in every language. The same holds for tables of texts
// whose entries are later handed to tr(), translate() or such a helper.
// This test reads the sources, finds the helpers, the literals passed to
// them and the table entries that reach a translator, and asks that every
// one is marked with the context it is translated in and has a finished
// English and French entry.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {
namespace wrappertexts {

// A helper: the positions of its text and table parameters, and its context:
// a fixed one, or the position of the parameter that carries it.
struct SWrapper {
    // The class is the one written before the name in the definition. It stays empty for free
    // functions, for lambdas and for members defined inside their class.
    QString file, cls, name;
    // Offset of the definition in the masked text. It tells functions of the same name in one file
    // apart and lets the call scan step over the definition, which looks like a call.
    qsizetype definedAt = -1;
    std::map<int, bool> texts; // parameter position -> is a table of texts
    QString context;
    // At 0 or above this wins over the fixed context, and the context is read from each call; -1
    // means that the fixed one applies.
    int contextParam = -1;
};

// One literal that reaches a translator. It carries the context it is looked up in and, if it is
// marked, the context of the mark; the test compares the two. The origin is the helper's name or
// "table" with the table's name and serves the messages.
struct SCall {
    QString file, origin, context, text;
    int line = 0;
    bool marked = false;
    QString markContext;
};

// Both texts have the same length, so an offset or a line number found in one holds for the other.
struct SSource {
    QString text;   // as read
    QString masked; // comments and raw strings blanked, positions kept
};
using Sources = std::map<QString, SSource>;

// A quoted string in which a backslash takes the next character with it, so an escaped quote does
// not end it. It is built into larger patterns that count their groups, so it must not contain a
// capturing group of its own.
const QString kLiteral = QStringLiteral(R"("(?:[^"\\]|\\.)*")");

// Gives the text the translator sees. Adjacent literals are joined as the language does, so "ab"
// "cd" becomes abcd. Escaped quotes, line feeds and backslashes are resolved; other escapes stay
// as written.
QString unquote(const QString &literals)
{
    static const QRegularExpression part(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString text;
    for (auto it = part.globalMatch(literals); it.hasNext();)
        text += it.next().captured(1);
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

// Comments and raw string literals become blanks, so that brackets and
// quotes inside them do not count; line breaks stay.
QString mask(const QString &text)
{
    // Only the copy is changed and the scan reads the original, so blanks written earlier never
    // affect what is recognised later.
    QString out = text;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        const auto blank = [&](qsizetype from, qsizetype to) {
            for (qsizetype k = from; k < to && k < n; ++k)
                if (out[k] != QLatin1Char('\n'))
                    out[k] = QLatin1Char(' ');
        };
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            // The scan goes on at the line break, or ends when the comment is the last thing in
            // the file.
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // The search starts behind the two opening characters, so the star of the opening
            // cannot also close the comment.
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_')))) {
            // The closing mark is built from what stands between the quote and the bracket: an
            // opening R"re( ends at )re". The condition above keeps an identifier that merely ends
            // in R from being taken for a raw string.
            const qsizetype open = text.indexOf(QLatin1Char('('), i);
            const QString delimiter = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = text.indexOf(delimiter, open);
            blank(i, end < 0 ? n : end + delimiter.size());
            i = end < 0 ? n : end + delimiter.size() - 1;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && text[i - 1].isDigit()))) {
            // Ordinary literals are stepped over and kept, so two slashes inside one do not start
            // a comment. A single quote after a digit is a digit separator, as in 1'000, and opens
            // nothing.
            for (++i; i < n && text[i] != c; ++i)
                if (text[i] == QLatin1Char('\\'))
                    ++i;
        }
    }
    return out;
}

// The position of the bracket that closes the one at open, or -1.
qsizetype closing(const QString &text, qsizetype open)
{
    // One depth counts the three kinds of bracket together, and brackets inside literals are
    // skipped. For "(a[1])" and open 0 the depth goes 1, 2, 1, 0 and the result is 5. The text
    // should be masked, or brackets in comments would count.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == QLatin1Char('\\'))
                    ++i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

// Splits a list at its top-level commas; with angles, <> nest as well.
QStringList splitTop(const QString &text, bool angles = false)
{
    // For a, f(b, c), "x,y" the result has three parts, because commas inside brackets and
    // literals do not split. Parts are trimmed. An empty part in the middle is kept so that later
    // positions hold, while a trailing comma adds nothing.
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == QLatin1Char('\\'))
                    ++i;
        } else if (QStringLiteral("([{").contains(c) || (angles && c == QLatin1Char('<'))) {
            ++depth;
        } else if (QStringLiteral(")]}").contains(c) || (angles && c == QLatin1Char('>'))) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            parts << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    if (!text.mid(start).trimmed().isEmpty())
        parts << text.mid(start).trimmed();
    return parts;
}

int lineOf(const QString &text, qsizetype at) { return int(text.left(at).count(QLatin1Char('\n'))) + 1; }

// The class whose member function holds the position: the nearest
// definition "Class::name(" that starts a line before it.
QString enclosingClass(const QString &masked, qsizetype at)
{
    // A definition starts in the first column, with no semicolon, bracket or line break before the
    // class name. An indented qualified call therefore does not count as one.
    static const QRegularExpression definition(QStringLiteral(R"(^(?=[A-Za-z])[^\n;(]*?\b(\w+)::~?\w+\s*\()"),
                                               QRegularExpression::MultilineOption);
    // The definitions of a file are collected once and found again by the address of its text.
    // This holds because the sources stay alive and unchanged for the whole test; a temporary
    // string may not be passed here.
    static std::map<const QChar *, std::vector<std::pair<qsizetype, QString>>> starts;
    auto found = starts.find(masked.constData());
    if (found == starts.end()) {
        std::vector<std::pair<qsizetype, QString>> list;
        for (auto it = definition.globalMatch(masked); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            list.emplace_back(m.capturedStart(), m.captured(1));
        }
        found = starts.emplace(masked.constData(), std::move(list)).first;
    }
    QString cls;
    // The list is in text order, so the last start before the position is the nearest one.
    for (const auto &[start, name] : found->second)
        if (start < at)
            cls = name;
    if (cls.isEmpty())
        return cls;
    // lupdate names a class inside a namespace with the namespace first.
    static const QRegularExpression space(QStringLiteral(R"(\bnamespace\s+(\w+)\s*\{)"));
    QStringList spaces;
    // A namespace is still open at the position if its closing brace lies behind it or is not
    // found. After "namespace a { namespace b { } namespace c {" the result for a class D is
    // a::c::D. Unnamed namespaces do not match and add nothing.
    for (auto it = space.globalMatch(masked.left(at)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype end = closing(masked, m.capturedEnd() - 1);
        if (end < 0 || end > at)
            spaces << m.captured(1);
    }
    spaces << cls;
    return spaces.join(QStringLiteral("::"));
}

Sources readSources()
{
    Sources sources;
    // The folders come from the build as one list separated by semicolons, relative to the source
    // folder. A file that cannot be opened is left out.
    for (const QString &folder : QStringLiteral(VERDANE_TEXT_DIRS).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QDirIterator it(QStringLiteral(VERDANE_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(file.readAll());
                sources[file.fileName()] = SSource{text, mask(text)};
            }
        }
    }
    return sources;
}

// A function or lambda with a body and at least one "const char" among its parameters: the
// candidates from which findWrappers() picks the helpers.
struct SDefinition {
    QString file, cls, name;
    qsizetype at = 0;
    QStringList params; // names, in order
    // Holds "const char" parameters only, so a position missing here can be neither a text nor a
    // context.
    std::map<int, bool> charParams; // position -> is a table (const char **, const char *x[])
    QString body;
};

std::vector<SDefinition> findDefinitions(const Sources &sources)
{
    // Matches calls and declarations as well; these fall out later, when no body follows the
    // closing bracket.
    static const QRegularExpression named(QStringLiteral(R"((?:(\w+)::)?\b(\w+)\s*\()"));
    static const QRegularExpression lambda(QStringLiteral(R"(\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\()"));
    // What may stand between the parameter list and the body: const, noexcept, override and a
    // trailing return type. Anything else, such as a semicolon, means that this is no definition.
    static const QRegularExpression opening(QStringLiteral(R"(^\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>\*& ]+)?\{)"));
    // A condition or loop head followed by a brace has the shape of a definition, so these words
    // are excluded by name.
    static const QSet<QString> keywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                        QStringLiteral("switch"), QStringLiteral("catch"), QStringLiteral("return")};
    std::vector<SDefinition> definitions;
    for (const auto &[path, source] : sources) {
        const QString &text = source.masked;
        for (const QRegularExpression *pattern : {&named, &lambda}) {
            for (auto it = pattern->globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString name = pattern == &lambda ? m.captured(1) : m.captured(2);
                if (keywords.contains(name))
                    continue;
                // Both patterns end with the opening bracket, so it is the last character of the
                // match.
                const qsizetype open = m.capturedEnd() - 1, close = closing(text, open);
                if (close < 0)
                    continue;
                const QString params = text.mid(open + 1, close - open - 1);
                if (!params.contains(QLatin1String("const char")))
                    continue;
                // Only the next 200 characters are looked at, which is room for the qualifiers and
                // keeps the match from running on a copy of the rest of the file.
                const auto body = opening.match(text.mid(close + 1, 200));
                if (!body.hasMatch())
                    continue;
                // The match begins one character behind the closing bracket, so its length added
                // to close gives the opening brace: for " {" the length is 2 and the brace stands
                // at close + 2.
                const qsizetype start = close + body.capturedEnd(), end = closing(text, start);
                if (end < 0)
                    continue;
                SDefinition d{path, pattern == &lambda ? QString() : m.captured(1), name, m.capturedStart(), {}, {}, {}};
                static const QRegularExpression lastWord(QStringLiteral(R"((\w+)\s*(\[\s*\w*\s*\])?\s*$)"));
                // Angle brackets nest here, so the comma in a parameter such as std::map<int,
                // bool> does not split it.
                const QStringList list = splitTop(params, true);
                for (int p = 0; p < list.size(); ++p) {
                    // A default value is cut off first, otherwise its last word would be taken for
                    // the parameter's name.
                    const QString param = list[p].section(QLatin1Char('='), 0, 0).trimmed();
                    const auto word = lastWord.match(param);
                    d.params << (word.hasMatch() ? word.captured(1) : QString());
                    // Stars and an array suffix are added up, and more than one makes a table:
                    // "const char *x" counts 1 and is a single text, "const char **x" and "const
                    // char *x[]" count 2.
                    if (param.startsWith(QLatin1String("const char")))
                        d.charParams[p] = param.count(QLatin1Char('*')) + (word.capturedStart(2) >= 0 ? 1 : 0) > 1;
                }
                d.body = text.mid(start, end - start + 1);
                definitions.push_back(d);
            }
        }
    }
    return definitions;
}

// The calls "name(" in a text whose name stands alone (no member access,
// no qualification), with their arguments.
struct SCallSite {
    qsizetype at = 0;
    QString qualifier;
    QStringList args;
};
std::vector<SCallSite> callsOf(const QString &text, const QString &name, bool qualified = false)
{
    // The name goes into the pattern as it is, so it has to be a plain identifier. In the
    // qualified form a class before the name is captured, so QObject::tr( yields QObject, and a
    // call through an object matches with an empty qualifier.
    const QRegularExpression call(qualified ? QStringLiteral(R"((?:(\w+)::)?\b)") + name + QStringLiteral(R"(\s*\()")
                                            : QStringLiteral(R"((?<![\w.>:]))") + name + QStringLiteral(R"(\s*\()"));
    std::vector<SCallSite> calls;
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1, close = closing(text, open);
        if (close > open)
            calls.push_back(SCallSite{m.capturedStart(), qualified ? m.captured(1) : QString(),
                                      splitTop(text.mid(open + 1, close - open - 1))});
    }
    return calls;
}

// Functions whose body hands one of their "const char" parameters to
// translate(), to a class's tr() or to another such helper.
std::vector<SWrapper> findWrappers(const std::vector<SDefinition> &definitions, const Sources &sources)
{
    std::vector<SWrapper> wrappers;
    // Compares whole words: a parameter "text" is not found in "textLength".
    const auto uses = [](const QString &argument, const QString &param) {
        return argument.contains(QRegularExpression(QStringLiteral(R"(\b)") + param + QStringLiteral(R"(\b)")));
    };
    // Each round finds the helpers that hand on to the ones found before.
    for (int round = 0; round < 3; ++round) {
        // Helpers found in a round are visible at once to the definitions after them, and a
        // definition that came too early gets its turn in the next round. Whatever the file order,
        // three rounds reach a helper that is two hand-ons away from tr() or translate().
        for (const SDefinition &d : definitions) {
            // A helper named tr is seen by lupdate as the class's own tr.
            if (d.name == QLatin1String("tr") || d.name == QLatin1String("translate"))
                continue;
            SWrapper w{d.file, d.cls, d.name, d.at, {}, {}, -1};
            // Settles the context from an argument: a literal gives a fixed one, and the bare name
            // of a single-text parameter gives its position. Tables and other expressions are
            // refused, as the context could not be read from a call.
            const auto contextOf = [&](const QString &argument) {
                if (argument.startsWith(QLatin1Char('"'))) {
                    w.context = unquote(argument);
                    return true;
                }
                const int p = int(d.params.indexOf(argument));
                if (p >= 0 && d.charParams.count(p) && !d.charParams.at(p)) {
                    w.contextParam = p;
                    return true;
                }
                return false;
            };
            // Records the "const char" parameters that occur in an argument, leaving out the one
            // that carries the context. With translate(context, text) contextOf() first sets
            // position 0, and this then takes position 1, so the order of the two calls matters.
            const auto take = [&](const QString &argument) {
                bool any = false;
                for (const auto &[p, table] : d.charParams)
                    if (p != w.contextParam && uses(argument, d.params[p])) {
                        w.texts[p] = table;
                        any = true;
                    }
                return any;
            };
            // The ways to reach a translator are tried in turn: translate() first, then tr(), then
            // helpers already found. A later one is looked at only while no text parameter is
            // known.
            for (const SCallSite &c : callsOf(d.body, QStringLiteral("translate"), true))
                if (c.args.size() >= 2 && contextOf(c.args[0]))
                    take(c.args[1]);
            if (w.texts.empty())
                for (const SCallSite &c : callsOf(d.body, QStringLiteral("tr"), true)) {
                    // A tr() without a class before it uses the class of the definition. A free
                    // function or lambda has none, so such a call does not make it a helper.
                    const QString cls = c.qualifier.isEmpty() ? d.cls : c.qualifier;
                    if (!c.args.isEmpty() && !cls.isEmpty() && take(c.args[0]))
                        w.context = cls;
                }
            if (w.texts.empty())
                for (const SWrapper &inner : wrappers) {
                    // The helper the body sees: one of its own file, else one
                    // of a header it includes, when its file has none.
                    if (inner.name == d.name)
                        continue;
                    // Two files may have helpers of the same name with different contexts, so it
                    // matters which one this body can reach.
                    const bool own = inner.file == d.file;
                    const bool ownExists = std::any_of(wrappers.begin(), wrappers.end(), [&](const SWrapper &o) {
                        return o.file == d.file && o.name == inner.name;
                    });
                    const QString header = QFileInfo(inner.file).fileName();
                    const bool included = inner.file.endsWith(QLatin1String(".h"))
                                          && sources.at(d.file).text.contains(
                                              QRegularExpression(QStringLiteral(R"(#include\s+"(?:[^"]*/)?)")
                                                                 + QRegularExpression::escape(header) + QLatin1Char('"')));
                    if (!(own || (!ownExists && included)))
                        continue;
                    // The context passes along with the text. If the inner helper takes its
                    // context first and is called as inner("Dock", t), this function becomes a
                    // helper with the fixed context Dock and the text t. When the context can be
                    // neither read nor traced to a parameter, the texts are dropped and nothing is
                    // recorded.
                    for (const SCallSite &c : callsOf(d.body, inner.name)) {
                        for (const auto &[p, table] : inner.texts)
                            if (p < c.args.size() && take(c.args[p])) {
                                if (inner.contextParam < 0)
                                    w.context = inner.context;
                                else if (inner.contextParam >= c.args.size() || !contextOf(c.args[inner.contextParam]))
                                    w.texts.clear();
                            }
                    }
                }
            if (w.texts.empty() || (w.context.isEmpty() && w.contextParam < 0))
                continue;
            // Later rounds look at the same definitions again, so file, name and position keep a
            // helper from being listed twice.
            const bool known = std::any_of(wrappers.begin(), wrappers.end(), [&](const SWrapper &o) {
                return o.file == w.file && o.name == w.name && o.definedAt == w.definedAt;
            });
            if (!known)
                wrappers.push_back(w);
        }
    }
    return wrappers;
}

// The files in which a helper can be called: its own file; for a helper of a
// header, the files that include it; for a member, the files of its class.
QStringList scopeOf(const SWrapper &w, const Sources &sources)
{
    QStringList scope;
    // Only the file name is compared, since an include may be written with or without a folder in
    // front.
    const QString header = QFileInfo(w.file).fileName();
    for (const auto &[path, source] : sources) {
        const QString &text = source.text;
        if (path == w.file)
            scope << path;
        else if (w.file.endsWith(QLatin1String(".h"))
                 && (text.contains(QLatin1Char('"') + header + QLatin1Char('"'))
                     || text.contains(QLatin1Char('/') + header + QLatin1Char('"'))))
            scope << path;
        else if (!w.cls.isEmpty() && path.endsWith(QLatin1String(".cpp"))
                 && text.contains(QRegularExpression(QStringLiteral(R"(\b)") + w.cls + QStringLiteral(R"(::\w+\()"))))
            scope << path;
    }
    return scope;
}

// Collects the literals that reach a translator. A condition leads argument() back to itself for
// both branches, and a table read goes through tableEntries() and tableEntry() back to argument()
// for each text cell, so literals from all these routes end up in m_Calls in one form. It keeps a
// reference to the sources, which have to outlive it.
class CScan
{
public:
    explicit CScan(const Sources &sources) : m_Sources(sources) {}

    // The literals an argument hands over: plain ones, marked ones, either
    // branch of a condition, or the entries of a table it reads from.
    void argument(const QString &path, qsizetype at, QString expression, const QString &context,
                  const QString &origin, bool tableOnly = false)
    {
        expression = expression.trimmed();
        const QString &masked = m_Sources.at(path).masked;
        // cond ? a : b
        if (const qsizetype q = topLevel(expression, QLatin1Char('?')); q >= 0) {
            // The first colon outside brackets belongs to this question mark unless the middle
            // part is itself a condition. In a ? b : c ? d : e the right part "c ? d : e" is split
            // again by the second call.
            const QString rest = expression.mid(q + 1);
            const qsizetype colon = topLevel(rest, QLatin1Char(':'));
            if (colon >= 0) {
                argument(path, at, rest.left(colon), context, origin, tableOnly);
                argument(path, at, rest.mid(colon + 1), context, origin, tableOnly);
            }
            return;
        }
        // Group 1 is a plain literal, group 2 the text of QT_TR_NOOP, groups 3 and 4 the context
        // and text of QT_TRANSLATE_NOOP. Each text may consist of several adjacent literals. The
        // pattern covers the whole expression, so a literal joined to something else by an
        // operator does not match.
        static const QRegularExpression entry(QStringLiteral("^(?:(") + kLiteral + QStringLiteral(R"((?:\s*)")
                                              + kLiteral + QStringLiteral(R"()*)|QT_TR_NOOP\(\s*()") + kLiteral
                                              + QStringLiteral(R"((?:\s*)") + kLiteral
                                              + QStringLiteral(R"()*)\s*\)|QT_TRANSLATE_NOOP\(\s*()") + kLiteral
                                              + QStringLiteral(R"()\s*,\s*()") + kLiteral + QStringLiteral(R"((?:\s*)")
                                              + kLiteral + QStringLiteral(R"()*)\s*\))$)"));
        if (const auto e = entry.match(expression); e.hasMatch()) {
            if (tableOnly)
                return; // a literal in tr() itself is seen by lupdate
            SCall c{relative(path), origin, context, QString(), lineOf(masked, at), false, QString()};
            // A group that took no part in the match starts at -1, which tells the three forms
            // apart.
            if (e.capturedStart(1) >= 0) {
                c.text = unquote(e.captured(1));
            } else if (e.capturedStart(2) >= 0) {
                c.marked = true;
                // QT_TR_NOOP names no context; the literal is filed under the class around it.
                c.markContext = enclosingClass(masked, at);
                c.text = unquote(e.captured(2));
            } else {
                c.marked = true;
                c.markContext = unquote(e.captured(3));
                c.text = unquote(e.captured(4));
            }
            m_Calls.push_back(c);
            return;
        }
        // name[i][j].field, or a loop variable over a table
        static const QRegularExpression reading(QStringLiteral(R"(^(\w+)\s*((?:\[[^\]]*\]\s*)*)(?:\.(\w+))?$)"));
        // For kRows[i][1].text this gives the table kRows, two subscripts, the last index 1 and
        // the field text.
        const auto r = reading.match(expression);
        if (!r.hasMatch())
            return;
        QString table = r.captured(1);
        int subscripts = int(r.captured(2).count(QLatin1Char('[')));
        static const QRegularExpression lastIndex(QStringLiteral(R"(\[\s*(\d+)\s*\]\s*$)"));
        const auto last = lastIndex.match(r.captured(2));
        // Finds the table behind a loop variable. After "for (const auto &row : kRows)" the
        // expression row[1] is read as the table kRows with 1 + 1 = 2 subscripts and column 1. If
        // the variable name is used in several loops, the last one before the position counts.
        const QRegularExpression loop(QStringLiteral(R"(\bfor\s*\([^;:()]*\b)") + table
                                      + QStringLiteral(R"(\s*:\s*(\w+)\s*\))"));
        QString loopTable;
        for (auto it = loop.globalMatch(masked.left(at)); it.hasNext();)
            loopTable = it.next().captured(1);
        if (!loopTable.isEmpty()) {
            table = loopTable;
            ++subscripts; // the loop variable is one row
        } else if (subscripts == 0) {
            return; // a plain variable: no literal to see
        }
        // A column is fixed only by a number in the last of at least two subscripts: kRows[i][1]
        // reads column 1. For kRows[i][j] or kRows[2] the column is -1, which takes the cells of
        // all columns.
        tableEntries(path, at, table, subscripts >= 2 && last.hasMatch() ? last.captured(1).toInt() : -1,
                     r.captured(3), context, origin.isEmpty() ? QStringLiteral("table ") + table : origin);
    }

    void tableEntries(const QString &usePath, qsizetype useAt, const QString &table, int column, const QString &field,
                      const QString &context, const QString &origin)
    {
        // Needs an array with an initialiser in braces. The first group is the element type, which
        // is looked up later when a field is named.
        const QRegularExpression declaration(QStringLiteral(R"((\w+)\s*(?:const\s*)?\*?\s*(?:const\s+)?\b)") + table
                                             + QStringLiteral(R"(\s*((?:\[[^\]]*\]\s*)+)=\s*\{)"));
        // The table of the file that uses it, else the one of a header.
        QString path = usePath;
        QRegularExpressionMatch d;
        for (auto it = declaration.globalMatch(m_Sources.at(path).masked); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Takes the nearest declaration before the use, or the first one if none stands before
            // it. With declarations at 100, 300 and 500 and a use at 400, the one at 300 is kept.
            if (!d.hasMatch() || m.capturedStart() < useAt)
                d = m;
        }
        for (auto it = m_Sources.begin(); !d.hasMatch() && it != m_Sources.end(); ++it)
            if (it->first.endsWith(QLatin1String(".h")) && (d = declaration.match(it->second.masked)).hasMatch())
                path = it->first;
        if (!d.hasMatch())
            return;
        // Noted as soon as the declaration is found; the test checks these names to see that the
        // scan still recognises its tables.
        m_Tables.insert(table);
        const QString &masked = m_Sources.at(path).masked;
        const qsizetype open = d.capturedEnd() - 1, close = closing(masked, open);
        if (close < 0)
            return;
        const QStringList rows = splitTop(masked.mid(open + 1, close - open - 1));
        int index = column;
        if (!field.isEmpty()) {
            // A named field decides the column in place of the subscript. If the record or the
            // field is not found, the table gives no literals, because the right column is
            // unknown.
            index = fieldIndex(path, d.captured(1), field);
            if (index < 0)
                return;
        }
        // Cells are searched from the opening brace of the table, so equal text earlier in the
        // file does not give a wrong line.
        const qsizetype rowsAt = open;
        for (const QString &row : rows) {
            if (row.startsWith(QLatin1Char('{'))) {
                // The outer braces are removed before splitting; inside them the commas would be
                // nested and the row would stay one piece.
                const QStringList cells = splitTop(row.mid(1, row.lastIndexOf(QLatin1Char('}')) - 1));
                for (int k = 0; k < cells.size(); ++k)
                    if (index < 0 || k == index)
                        tableEntry(path, rowsAt + masked.mid(rowsAt).indexOf(cells[k]), cells[k], context, origin);
            } else if (index < 0) {
                // A flat entry has no columns, so it is taken only when no column was asked for.
                tableEntry(path, rowsAt + masked.mid(rowsAt).indexOf(row), row, context, origin);
            }
        }
    }

    // May hold a literal several times when more than one route leads to it; the test removes
    // equal messages afterwards.
    std::vector<SCall> m_Calls;
    std::set<QString> m_Tables;

private:
    void tableEntry(const QString &path, qsizetype at, const QString &cell, const QString &context, const QString &origin)
    {
        // Numbers, constants and null entries are passed over. The prefix covers both marking
        // macros. tableOnly is not handed on, so a literal in a table is recorded even when the
        // table is read directly by tr(), where lupdate would see only the variable.
        if (cell.startsWith(QLatin1Char('"')) || cell.startsWith(QLatin1String("QT_TR")))
            argument(path, at, cell, context, origin);
    }

    // The position of a field in its record's declaration "struct Name { ... };".
    int fieldIndex(const QString &path, const QString &record, const QString &field) const
    {
        const QRegularExpression declaration(QStringLiteral(R"(\bstruct\s+)") + record + QStringLiteral(R"(\s*\{)"));
        // The file of the table is tried first and then the others in path order; the text is
        // replaced along with the match, because the offsets belong to that file.
        QString masked = m_Sources.at(path).masked;
        QRegularExpressionMatch d = declaration.match(masked);
        for (auto it = m_Sources.begin(); !d.hasMatch() && it != m_Sources.end(); ++it)
            if ((d = declaration.match(it->second.masked)).hasMatch())
                masked = it->second.masked;
        if (!d.hasMatch())
            return -1;
        const qsizetype open = d.capturedEnd() - 1, close = closing(masked, open);
        QStringList names;
        // The name is the last word before an array suffix or a default value.
        static const QRegularExpression lastWord(QStringLiteral(R"((\w+)\s*(?:\[[^\]]*\])?\s*(?:=.*|\{.*\})?$)"));
        // Members with a round bracket are functions or the like and take no cell. One declaration
        // can name several fields: "int id; const char *a, *b;" gives id, a, b, so the field b is
        // column 2.
        for (const QString &member : masked.mid(open + 1, close - open - 1).split(QLatin1Char(';'))) {
            if (member.contains(QLatin1Char('(')) || member.trimmed().isEmpty())
                continue;
            for (const QString &declarator : splitTop(member, true))
                if (const auto w = lastWord.match(declarator.trimmed()); w.hasMatch())
                    names << w.captured(1);
        }
        // Gives -1 for a field that is not declared, which the caller treats as unknown.
        return int(names.indexOf(field));
    }

    static qsizetype topLevel(const QString &text, QChar sign)
    {
        // Finds a sign outside brackets and literals. A colon that is half of a double colon is
        // passed over, so Class::name in a condition does not split it.
        int depth = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                for (++i; i < text.size() && text[i] != c; ++i)
                    if (text[i] == QLatin1Char('\\'))
                        ++i;
            } else if (QStringLiteral("([{").contains(c)) {
                ++depth;
            } else if (QStringLiteral(")]}").contains(c)) {
                --depth;
            } else if (c == sign && depth == 0 && !(sign == QLatin1Char(':') && i + 1 < text.size() && text[i + 1] == sign)
                       && !(sign == QLatin1Char(':') && i > 0 && text[i - 1] == sign)) {
                return i;
            }
        }
        return -1;
    }

    static QString relative(const QString &path) { return QDir(QStringLiteral(VERDANE_SOURCE_DIR)).relativeFilePath(path); }

    const Sources &m_Sources;
};

// Works in three steps. It finds the helpers and scans the calls within their reach, then scans
// tables that are read directly by tr() or translate(), and finally checks the collected literals
// twice: for a mark with the right context and for an entry in both catalogues. The checks for
// known helpers and tables guard the scan itself, since a scan that finds nothing would otherwise
// pass.
TEST(WrapperTexts, EveryLiteralHandedToATranslatingHelperIsMarkedAndTranslated)
{
    const Sources sources = readSources();
    const std::vector<SDefinition> definitions = findDefinitions(sources);
    const std::vector<SWrapper> wrappers = findWrappers(definitions, sources);
    // The scan must still see the helpers it was written for: with one text,
    // with a context first, with more parameters, two texts or a table.
    QStringList names;
    for (const SWrapper &w : wrappers)
        names << w.name;
    for (const char *known : {"updateTr", "windowTr", "seriesTr", "titleTr", "programTr", "progressTitle",
                              "ModuleToolTip", "progressTimePart", "newButton", "kindText"})
        ASSERT_TRUE(names.contains(QLatin1String(known))) << known << " not found among " << names.join(", ").toStdString();

    CScan scan(sources);
    for (const SWrapper &w : wrappers) {
        for (const QString &path : scopeOf(w, sources)) {
            // A file with a function of the same name of its own calls that one.
            if (path != w.file && std::any_of(definitions.begin(), definitions.end(), [&](const SDefinition &d) {
                    return d.file == path && d.name == w.name;
                }))
                continue;
            const QString &masked = sources.at(path).masked;
            for (const SCallSite &c : callsOf(masked, w.name)) {
                if (path == w.file && c.at == w.definedAt)
                    continue; // the definition itself
                // A member is called bare only from its own class.
                if (!w.cls.isEmpty() && path != w.file && !enclosingClass(masked, c.at).endsWith(w.cls))
                    continue;
                QString context = w.context;
                if (w.contextParam >= 0) {
                    if (w.contextParam >= c.args.size() || !c.args[w.contextParam].startsWith(QLatin1Char('"')))
                        continue; // handed on: seen where the context is a literal
                    context = unquote(c.args[w.contextParam]);
                }
                for (const auto &[p, table] : w.texts) {
                    // The call leaves this parameter to its default value, so it hands over no
                    // literal.
                    if (p >= c.args.size())
                        continue;
                    // The argument is the table's name without a subscript, so the texts of all
                    // its columns are taken.
                    if (table)
                        scan.tableEntries(path, c.at, c.args[p].trimmed(), -1, QString(), context, w.name);
                    else
                        scan.argument(path, c.at, c.args[p], context, w.name);
                }
            }
        }
    }
    // Tables read straight into tr() and translate().
    for (const auto &[path, source] : sources) {
        for (const SCallSite &c : callsOf(source.masked, QStringLiteral("tr"), true)) {
            // In a header the class around an unqualified tr() is not known here.
            if (c.qualifier.isEmpty() && path.endsWith(QLatin1String(".h")))
                continue;
            const QString cls = c.qualifier.isEmpty() ? enclosingClass(source.masked, c.at) : c.qualifier;
            // The last argument restricts the scan to tables, as a literal written directly in
            // tr() reaches the catalogues without help.
            if (!c.args.isEmpty() && !cls.isEmpty())
                scan.argument(path, c.at, c.args[0], cls, QString(), true);
        }
        for (const SCallSite &c : callsOf(source.masked, QStringLiteral("translate"), true))
            if (c.args.size() >= 2 && c.args[0].startsWith(QLatin1Char('"')))
                scan.argument(path, c.at, c.args[1], unquote(c.args[0]), QString(), true);
    }
    const std::vector<SCall> &calls = scan.m_Calls;
    // Without any literal the two checks below would succeed on nothing.
    ASSERT_FALSE(calls.empty());
    // Tables of both kinds: plain lists, rows of a record, rows of two texts.
    for (const char *known : {"kSuffixes", "buttons", "kLanguageNames"})
        ASSERT_TRUE(scan.m_Tables.count(QLatin1String(known))) << known << " not seen as a table of texts";

    QStringList unmarked;
    // A literal fails if it has no mark, or if its mark names another context than the one it is
    // looked up in: its entry would then be stored where the lookup does not search.
    for (const SCall &c : calls) {
        if (!c.marked)
            unmarked << QStringLiteral("%1:%2 %3 \"%4\"").arg(c.file).arg(c.line).arg(c.origin, c.text);
        else if (c.markContext != c.context)
            unmarked << QStringLiteral("%1:%2 %3 marks \"%4\" for %5, it is translated in %6")
                            .arg(c.file).arg(c.line).arg(c.origin, c.text, c.markContext, c.context);
    }
    // The same literal can be reached through several calls, and one message for it is enough.
    unmarked.removeDuplicates();
    EXPECT_TRUE(unmarked.isEmpty()) << "literals lupdate cannot see or files under another context (mark them with "
                                       "QT_TR_NOOP or QT_TRANSLATE_NOOP and the context they are translated in):\n  "
                                    << unmarked.join(QStringLiteral("\n  ")).toStdString();

    for (const char *language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        // A catalogue that does not load ends the test here, before its lookups could report the
        // texts as missing one by one.
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QStringList missing;
        for (const SCall &c : calls) {
            // The byte arrays are named variables because the translator gets raw pointers into
            // them, which have to stay valid during the lookup.
            const QByteArray context = c.context.toUtf8(), text = c.text.toUtf8();
            // The translator returns an empty string for a text it has no entry for under this
            // context.
            if (catalogue.translate(context.constData(), text.constData()).isEmpty())
                missing << QStringLiteral("%1:%2 %3: %4").arg(c.file).arg(c.line).arg(c.context, c.text);
        }
        missing.removeDuplicates();
        EXPECT_TRUE(missing.isEmpty()) << "texts handed to helpers or read from tables without a finished entry in "
                                          "translation_"
                                       << language << ".ts:\n  " << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace wrappertexts
} // namespace
