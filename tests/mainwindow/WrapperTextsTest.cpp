// Small helpers such as updateTr(text) hand their argument to the translator
// under a fixed context. lupdate sees only literals that stand in a tr() or
// translate() call or are marked with QT_TRANSLATE_NOOP, so a plain literal
// handed to such a helper never reaches the catalogues and shows in German
// in every language. This test reads the sources, finds the helpers and the
// literals passed to them, and asks that every literal is marked with the
// helper's own context and has a finished English and French entry.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
namespace wrappertexts {

struct SWrapper {
    QString file, cls, name;
    QString context; // empty: the context is the helper's first argument
};

struct SCall {
    QString file, wrapper, context, text;
    int line = 0;
    bool marked = false;
    QString markContext;
};

const QString kLiteral = QStringLiteral(R"("(?:[^"\\]|\\.)*")");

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

std::map<QString, QString> readSources()
{
    std::map<QString, QString> sources;
    for (const QString &folder : QStringLiteral(VERDANE_TEXT_DIRS).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QDirIterator it(QStringLiteral(VERDANE_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                sources[file.fileName()] = QString::fromUtf8(file.readAll());
        }
    }
    return sources;
}

// Functions taking "const char *" (optionally a context first) whose body
// hands that argument to translate() or to a class's tr().
std::vector<SWrapper> findWrappers(const std::map<QString, QString> &sources)
{
    static const QRegularExpression definition(QStringLiteral(
        R"((?:QString\s+(?:(\w+)::)?(\w+)\s*|auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*)\(\s*(?:const\s+char\s*\*\s*(\w+)\s*,\s*)?const\s+char\s*\*\s*(\w+)\s*\)[^{;]*\{)"));
    std::vector<SWrapper> wrappers;
    for (const auto &[path, text] : sources) {
        for (auto it = definition.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            SWrapper w{path, m.captured(1), m.captured(2).isEmpty() ? m.captured(3) : m.captured(2), QString()};
            // A helper named tr is seen by lupdate as the class's own tr.
            if (w.name == QLatin1String("tr"))
                continue;
            const QString contextParam = m.captured(4), param = m.captured(5);
            qsizetype i = m.capturedEnd(), depth = 1;
            while (depth > 0 && i < text.size()) {
                if (text[i] == QLatin1Char('{'))
                    ++depth;
                else if (text[i] == QLatin1Char('}'))
                    --depth;
                ++i;
            }
            const QString body = text.mid(m.capturedEnd(), i - m.capturedEnd());
            const QRegularExpression translate(QStringLiteral(R"re(translate\(\s*(?:"([^"]*)"|(\w+))\s*,\s*)re") + param
                                               + QStringLiteral(R"(\b)"));
            const QRegularExpression tr(QStringLiteral(R"((?:(\w+)::)?\btr\(\s*)") + param + QStringLiteral(R"(\s*\))"));
            if (const auto t = translate.match(body); t.hasMatch()) {
                if (!t.captured(1).isEmpty())
                    w.context = t.captured(1);
                else if (contextParam.isEmpty() || t.captured(2) != contextParam)
                    continue;
            } else if (const auto t2 = tr.match(body); t2.hasMatch()) {
                w.context = t2.captured(1).isEmpty() ? w.cls : t2.captured(1);
                if (w.context.isEmpty())
                    continue;
            } else {
                continue;
            }
            wrappers.push_back(w);
        }
    }
    return wrappers;
}

// The files in which a helper can be called: its own file; for a helper of a
// header, the files that include it; for a member, the files of its class.
QStringList scopeOf(const SWrapper &w, const std::map<QString, QString> &sources)
{
    QStringList scope;
    const QString header = QFileInfo(w.file).fileName();
    for (const auto &[path, text] : sources) {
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

// A helper's text argument: plain literals, a marked literal, or a
// condition choosing between two of these.
std::vector<SCall> findCalls(const std::vector<SWrapper> &wrappers, const std::map<QString, QString> &sources)
{
    std::vector<SCall> calls;
    const QString literals = QStringLiteral("((?:") + kLiteral + QStringLiteral(R"(\s*)+))");
    const QString argument = QStringLiteral("(?:") + literals + QStringLiteral(R"(|QT_TRANSLATE_NOOP\(\s*()") + kLiteral
                             + QStringLiteral(R"()\s*,\s*)") + literals + QStringLiteral(R"(\)))");
    for (const SWrapper &w : wrappers) {
        QString pattern = QStringLiteral(R"((?<![\w.>:]))") + w.name + QStringLiteral(R"(\(\s*)");
        if (w.context.isEmpty())
            pattern += QStringLiteral("(") + kLiteral + QStringLiteral(R"()\s*,\s*)");
        pattern += QStringLiteral(R"((?:[^"(),;?]+\?\s*)") + argument + QStringLiteral(R"(\s*:\s*)?)") + argument
                   + QStringLiteral(R"(\s*[,)])");
        const QRegularExpression call(pattern);
        const int first = w.context.isEmpty() ? 2 : 1;
        for (const QString &path : scopeOf(w, sources)) {
            const QString &text = sources.at(path);
            for (auto it = call.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                for (const int branch : {first, first + 3}) {
                    if (m.capturedStart(branch) < 0 && m.capturedStart(branch + 1) < 0)
                        continue; // no condition
                    SCall c;
                    c.file = QDir(QStringLiteral(VERDANE_SOURCE_DIR)).relativeFilePath(path);
                    c.wrapper = w.name;
                    c.context = w.context.isEmpty() ? unquote(m.captured(1)) : w.context;
                    c.line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
                    if (m.capturedStart(branch) >= 0) {
                        c.text = unquote(m.captured(branch));
                    } else {
                        c.marked = true;
                        c.markContext = unquote(m.captured(branch + 1));
                        c.text = unquote(m.captured(branch + 2));
                    }
                    calls.push_back(c);
                }
            }
        }
    }
    return calls;
}

TEST(WrapperTexts, EveryLiteralHandedToATranslatingHelperIsMarkedAndTranslated)
{
    const auto sources = readSources();
    const std::vector<SWrapper> wrappers = findWrappers(sources);
    // The scan must still see the helpers it was written for.
    QStringList names;
    for (const SWrapper &w : wrappers)
        names << w.name;
    for (const char *known : {"updateTr", "windowTr", "seriesTr", "titleTr", "programTr", "progressTitle"})
        ASSERT_TRUE(names.contains(QLatin1String(known))) << known << " not found among " << names.join(", ").toStdString();
    const std::vector<SCall> calls = findCalls(wrappers, sources);
    ASSERT_FALSE(calls.empty());

    QStringList unmarked;
    for (const SCall &c : calls) {
        if (!c.marked)
            unmarked << QStringLiteral("%1:%2 %3(\"%4\")").arg(c.file).arg(c.line).arg(c.wrapper, c.text);
        else if (c.markContext != c.context)
            unmarked << QStringLiteral("%1:%2 %3 marks \"%4\" for %5, the helper translates in %6")
                            .arg(c.file).arg(c.line).arg(c.wrapper, c.text, c.markContext, c.context);
    }
    EXPECT_TRUE(unmarked.isEmpty()) << "literals lupdate cannot see (mark them with QT_TRANSLATE_NOOP and the "
                                       "helper's context):\n  "
                                    << unmarked.join(QStringLiteral("\n  ")).toStdString();

    for (const char *language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QStringList missing;
        for (const SCall &c : calls) {
            const QByteArray context = c.context.toUtf8(), text = c.text.toUtf8();
            if (catalogue.translate(context.constData(), text.constData()).isEmpty())
                missing << QStringLiteral("%1:%2 %3: %4").arg(c.file).arg(c.line).arg(c.context, c.text);
        }
        missing.removeDuplicates();
        EXPECT_TRUE(missing.isEmpty()) << "texts handed to helpers without a finished entry in translation_"
                                       << language << ".ts:\n  " << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace wrappertexts
} // namespace
