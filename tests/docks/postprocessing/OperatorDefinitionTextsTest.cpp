// The texts of the operator definition files reach lupdate only through the
// header that the build generates from them (OperatorDefinitionTexts.h).
#include "docks/operator/CHDROperatorDefinitions.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "postprocessing/OperatorDefinitionTexts.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Base for the generator script, its working directory and the real definition files that the last
// test reads.
const QString kSourceDir = QStringLiteral(VERDANE_SOURCE_DIR);
// Used in a failure message and also searched for in the generator's error output, so the script
// must print this exact name when its check fails.
const char kTarget[] = "operator_definition_texts";

// An exit code of -1 means the generator never ended normally. It differs from the 0, 1 and 2 the
// tests expect, so such a run cannot pass for a real result; strErrors then says why or holds what
// the script printed.
struct SRun {
    int iExitCode = -1;
    QString strErrors;
};

// Runs the script synchronously with the arguments placed after its path. It asserts nothing
// itself: each failure comes back in the SRun, and the caller decides whether it is fatal.
SRun runGenerator(const QStringList &arguments)
{
    SRun run;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        run.strErrors = QStringLiteral("python3 not found on PATH");
        return run;
    }
    QProcess process;
    // Relative paths resolve against the source tree, wherever the test binary was started.
    process.setWorkingDirectory(kSourceDir);
    process.start(python, QStringList{kSourceDir + QStringLiteral("/tools/operator_texts.py")} + arguments);
    // False after 60 seconds, but also when the process could not start. The second wait after
    // kill() lets the child end before the QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.strErrors = QStringLiteral("the generator did not finish");
        return run;
    }
    // exitCode() is only meaningful after a normal exit, so a crash is mapped to -1.
    run.iExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.strErrors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// True only if the file opened and took every byte. Truncation matters because the test rewrites
// its input files, and a shorter text must not keep the tail of the longer one.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// check the content they get.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "context|text" of every entry of a generated header, in file order.
QStringList entriesOf(const QByteArray &header)
{
    QStringList entries;
    static const QRegularExpression entry(QStringLiteral(R"re(QT_TRANSLATE_NOOP\("([^"]*)", "((?:[^"\\]|\\.)*)"\))re"));
    for (auto it = entry.globalMatch(QString::fromUtf8(header)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        entries.append(m.captured(1) + QLatin1Char('|') + m.captured(2));
    }
    return entries;
}

QSet<QString> compiledEntries()
{
    // Unlike entriesOf(), this reads the compiled table, where the compiler has already resolved
    // the escapes. The entries can therefore be compared directly with texts read from the XML.
    QSet<QString> entries;
    for (const SOperatorDefinitionText &t : kOperatorDefinitionTexts)
        entries.insert(QString::fromUtf8(t.context) + QLatin1Char('|') + QString::fromUtf8(t.text));
    return entries;
}

// One letter anywhere is enough: "px" and "idx1" count, while "12", "%", "+", a blank and the
// empty string do not. This has to match the generator's own filter, or the last test would demand
// entries that are never written.
bool isText(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The build made the header this test compiles in from the definition files
// as they are now.
TEST(OperatorDefinitionTexts, GeneratedHeaderIsUpToDateWithTheDefinitionFiles)
{
    // No --pp or --hdr is passed, so the script falls back on its own input paths.
    const SRun run = runGenerator({QStringLiteral("--check"), QStringLiteral("--output"),
                                   QStringLiteral(VERDANE_OPERATOR_TEXTS_HEADER)});
    EXPECT_EQ(run.iExitCode, 0) << VERDANE_OPERATOR_TEXTS_HEADER
                                << " is out of date with resources/operators/PPOperators.xml or HDROperators.xml: "
                                   "the build did not remake it (target "
                                << kTarget << ").\n"
                                << run.strErrors.toStdString();
}

TEST(OperatorDefinitionTexts, GeneratorTakesTheVisibleTextsOnceAndIsRepeatable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pp = dir.filePath(QStringLiteral("pp.xml"));
    const QString hdr = dir.filePath(QStringLiteral("hdr.xml"));
    const QString out = dir.filePath(QStringLiteral("texts.h"));
    // Operators and kernels stand in reverse order to show the sorting, and "Stärke" and "weniger"
    // occur twice to show the merging. The slider with visible="0" still yields its name and
    // tooltip. The unit "px" has letters, so its absence shows that units are skipped as such.
    ASSERT_TRUE(writeFile(pp, R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <!-- a section comment -->
  <operator visible="1" version="0" name="Zweiter" kernel="MP_calcPixelB" type="color">
    <slider visible="1" tooltip="tooltip Stärke" hastexture="0" style="stop:0 #3f3f3f, stop:1 #bfbfbf" name="Stärke" low="weniger" high="mehr" unit="%"/>
    <slider visible="0" tooltip="tooltip Zoom" hastexture="0" style=" " name="Zoom &quot;x&quot; \ y" low="-" high="+" unit="‰"/>
    <slider visible="1" tooltip="tooltip Typ" hastexture="1" style=" " name="Typ" low="idx1" high="idx7" unit=" "/>
    <combo visible="1" tooltip="tooltip LayerEffekt Combo"/>
  </operator>
  <operator visible="1" version="0" name="Erster" kernel="MP_calcPixelA" type="color">
    <slider visible="1" tooltip="tooltip Stärke" hastexture="0" style=" " name="Stärke" low="weniger" high=" " unit="px" min="0"/>
    <position visible="1" tooltip="" name="Position"/>
  </operator>
</operators>
)"));
    // "Stärke" is repeated from the other file on purpose: duplicates merge only within one
    // context, so it is expected under both.
    ASSERT_TRUE(writeFile(hdr, R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="0" name="Durchschnitt" kernel="MP_calcPixelHDRaverage" whiteopacity="0">
    <parameter visible="1" order="0" type="slider" style=" " tooltip="tooltip Radius" name="Stärke" low="12" high="hoch" unit="min"/>
  </operator>
</operators>
)"));
    const QStringList args{QStringLiteral("--pp"), pp, QStringLiteral("--hdr"), hdr, QStringLiteral("--output"), out};

    SRun run = runGenerator(args);
    ASSERT_EQ(run.iExitCode, 0) << run.strErrors.toStdString();
    // Kept as the reference for every later comparison. The expected order is by character code,
    // so "Zweiter" comes before "mehr", and the PP context precedes the HDR one.
    const QByteArray first = readFile(out);
    // Sorted per context, each text once; styles, units, blanks, texts
    // without a letter and a texture slider's index labels left out; the
    // catalogue tool-tip keys "tooltip <kernel>" added.
    EXPECT_EQ(entriesOf(first), (QStringList{
                                    QStringLiteral("PPOperators.xml|Erster"),
                                    QStringLiteral("PPOperators.xml|Position"),
                                    QStringLiteral("PPOperators.xml|Stärke"),
                                    QStringLiteral("PPOperators.xml|Typ"),
                                    QStringLiteral("PPOperators.xml|Zoom \\\"x\\\" \\\\ y"),
                                    QStringLiteral("PPOperators.xml|Zweiter"),
                                    QStringLiteral("PPOperators.xml|mehr"),
                                    QStringLiteral("PPOperators.xml|tooltip LayerEffekt Combo"),
                                    QStringLiteral("PPOperators.xml|tooltip MP_calcPixelA"),
                                    QStringLiteral("PPOperators.xml|tooltip MP_calcPixelB"),
                                    QStringLiteral("PPOperators.xml|tooltip Stärke"),
                                    QStringLiteral("PPOperators.xml|tooltip Typ"),
                                    QStringLiteral("PPOperators.xml|tooltip Zoom"),
                                    QStringLiteral("PPOperators.xml|weniger"),
                                    QStringLiteral("HDROperators.xml|Durchschnitt"),
                                    QStringLiteral("HDROperators.xml|Stärke"),
                                    QStringLiteral("HDROperators.xml|hoch"),
                                    QStringLiteral("HDROperators.xml|tooltip MP_calcPixelHDRaverage"),
                                    QStringLiteral("HDROperators.xml|tooltip Radius"),
                                }));
    // entriesOf() sees only the macro, so this checks the whole initializer, including the leading
    // context string that compiledEntries() reads.
    EXPECT_TRUE(first.contains("{\"PPOperators.xml\", QT_TRANSLATE_NOOP(\"PPOperators.xml\", \"Erster\")},"));

    run = runGenerator(args);
    ASSERT_EQ(run.iExitCode, 0) << run.strErrors.toStdString();
    EXPECT_EQ(readFile(out), first) << "a second run changes nothing";
    EXPECT_EQ(runGenerator(args + QStringList{QStringLiteral("--check")}).iExitCode, 0);

    // A definition added without re-running the generator is caught.
    QByteArray changed = readFile(pp);
    // The closing tag occurs once in this input, so exactly one operator is added, bringing the
    // new texts "Neu" and "tooltip MP_calcPixelC".
    changed.replace("</operators>", "<operator visible=\"1\" version=\"0\" name=\"Neu\" kernel=\"MP_calcPixelC\"/></operators>");
    ASSERT_TRUE(writeFile(pp, changed));
    run = runGenerator(args + QStringList{QStringLiteral("--check")});
    // 1 reports an outdated header, distinct from the 2 expected below for unreadable input.
    EXPECT_EQ(run.iExitCode, 1);
    EXPECT_TRUE(run.strErrors.contains(QLatin1String(kTarget))) << run.strErrors.toStdString();
    EXPECT_EQ(readFile(out), first) << "--check writes nothing";

    // Malformed input: an error, and the header stays as it was.
    ASSERT_TRUE(writeFile(hdr, "<operators><operator"));
    // The PP file still holds the added operator, so a header written before the HDR file was
    // parsed would differ from the first one.
    run = runGenerator(args);
    EXPECT_EQ(run.iExitCode, 2);
    EXPECT_EQ(readFile(out), first);
}

TEST(OperatorDefinitionTexts, EveryTextTheDocksTranslateHasAnEntry)
{
    const QSet<QString> entries = compiledEntries();
    // No translator is installed here, so the readers hand back the sources.
    QFile file(kSourceDir + QStringLiteral("/resources/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&file));
    CPPOperatorDefinitionReader reader;
    const QList<SPPOperatorDefinition> defs = reader.Read(doc, nullptr);
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(defs.isEmpty());
    // Uses EXPECT, so one run lists every missing text; the kernel passed as the last argument
    // only tells where it came from.
    const auto expectEntry = [&](const char *context, const QString &text, const QString &where) {
        if (!isText(text))
            return;
        EXPECT_TRUE(entries.contains(QLatin1String(context) + QLatin1Char('|') + text))
            << context << ": \"" << text.toStdString() << "\" of " << where.toStdString()
            << " has no entry in the generated header";
    };
    for (const SPPOperatorDefinition &d : defs) {
        expectEntry("PPOperators.xml", d.strName, d.strKernel);
        // This key is not an attribute in the XML but is built from the kernel name, as the
        // generator does.
        expectEntry("PPOperators.xml", QStringLiteral("tooltip ") + d.strKernel, d.strKernel);
        for (const QList<SPPControl> &kind : d.Controls)
            for (const SPPControl &c : kind) {
                expectEntry("PPOperators.xml", c.strToolTip, d.strKernel);
                expectEntry("PPOperators.xml", c.strName, d.strKernel);
                // Labels such as "idx1" contain letters, so isText() would not drop them; they
                // need this explicit exception.
                if (!c.bHasTexture) {
                    expectEntry("PPOperators.xml", c.strLow, d.strKernel);
                    expectEntry("PPOperators.xml", c.strHigh, d.strKernel);
                }
            }
    }

    const SHDROperatorDefinitions hdr =
        ParseHDROperatorDefinitions(readFile(kSourceDir + QStringLiteral("/resources/operators/HDROperators.xml")));
    // Also stops the test here if the file could not be read and no operators resulted.
    ASSERT_FALSE(hdr.vecOperators.isEmpty());
    for (const SHDROperatorDefinition &d : hdr.vecOperators) {
        expectEntry(kHDROperatorsContext, d.strName, d.strKernel);
        expectEntry(kHDROperatorsContext, QStringLiteral("tooltip ") + d.strKernel, d.strKernel);
        // There is no texture exception for HDR parameters: each of the four texts needs an entry
        // unless it has no letter, like a low value of "12".
        for (const SHDRParameterDefinition &p : d.vecParameters)
            for (const QString &text : {p.strTooltip, p.strName, p.strLow, p.strHigh})
                expectEntry(kHDROperatorsContext, text, d.strKernel);
    }
}

} // namespace
