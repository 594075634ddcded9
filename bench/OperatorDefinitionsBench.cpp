// The post-processing operator definition reader on large documents: n flat
// operators (each with three sliders, a combo and a geometry element) and n
// operators nested one inside the other (each with one slider). The document
// is parsed once outside the timed part; each iteration reads it with a fresh
// reader, as the dock does once per document at start. In memory, one thread.
//
//   BM_ReadFlat/n    n operators side by side
//   BM_ReadNested/n  n operators nested n deep
//   BM_Parse*/n      the definition parser on the same documents (what the
//                    dock runs before reading), BM_DomParse*/n the DOM's own
//                    parser for comparison
#include "docks/postprocessing/CPPOperatorDefinitions.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QString>

namespace {

QString flatDocument(int n)
{
    QString xml = QStringLiteral("<operators>");
    for (int i = 0; i < n; ++i) {
        xml += QStringLiteral("<operator visible=\"1\" version=\"0\" name=\"Op %1\" kernel=\"MP_calcPixelOp%1\" "
                              "type=\"color\">")
                   .arg(i);
        for (int s = 0; s < 3; ++s)
            xml += QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"0\" max=\"100\" default=\"0.5\"/>");
        xml += QStringLiteral("<combo visible=\"0\" version=\"0\"/><geometry visible=\"0\" version=\"0\"/></operator>");
    }
    return xml + QStringLiteral("</operators>");
}

QString nestedDocument(int n)
{
    QString xml = QStringLiteral("<operators>");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<operator visible=\"1\" version=\"0\" name=\"Op %1\" kernel=\"MP_calcPixelOp%1\" "
                              "type=\"mask\"><slider visible=\"1\" version=\"0\" min=\"0\" max=\"1\"/>")
                   .arg(i);
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("</operator>");
    return xml + QStringLiteral("</operators>");
}

void read(benchmark::State &state, const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml)) {
        state.SkipWithError("document does not parse");
        return;
    }
    qsizetype accepted = 0;
    for (auto _ : state) {
        CPPOperatorDefinitionReader reader;
        accepted = reader.Read(document, nullptr).size();
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["accepted"] = double(accepted);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The definition files' own parser (what the dock uses) ...
void parse(benchmark::State &state, const QString &xml)
{
    QByteArray bytes = xml.toUtf8();
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDomDocument document;
        benchmark::DoNotOptimize(PPOperatorDefinitions::ParseDocument(&buffer, document));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ... and the DOM's own parser, for comparison.
void parseDom(benchmark::State &state, const QString &xml)
{
    const QByteArray bytes = xml.toUtf8();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(bytes));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadFlat(benchmark::State &state) { read(state, flatDocument(int(state.range(0)))); }
void BM_ReadNested(benchmark::State &state) { read(state, nestedDocument(int(state.range(0)))); }
void BM_ParseFlat(benchmark::State &state) { parse(state, flatDocument(int(state.range(0)))); }
void BM_ParseNested(benchmark::State &state) { parse(state, nestedDocument(int(state.range(0)))); }
void BM_DomParseFlat(benchmark::State &state) { parseDom(state, flatDocument(int(state.range(0)))); }
void BM_DomParseNested(benchmark::State &state) { parseDom(state, nestedDocument(int(state.range(0)))); }

BENCHMARK(BM_ReadFlat)->Arg(1000)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNested)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFlat)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNested)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomParseFlat)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomParseNested)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
