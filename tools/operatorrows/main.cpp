// operator_rows_check <PPOperators.xml>: holds every operator descriptor of
// the engine against the operator's definition, so that the rows a
// descriptor names and the controls the definition declares cannot drift
// apart. Prints each disagreement and exits 1 when there is one; the build
// runs it and fails on a disagreement.
//
// A definition makes one parameter row per control, grouped by kind in this
// order: sliders, positions, lines, splines, colours, combos, geometry
// elements, each group in document order. The descriptor must then name
// - as its geometry row the row of the geometry element, or, for a
//   definition without one, the row after the last control;
// - as its spline row the first spline row (none without a spline), unless
//   the descriptor says the operator reads its curves itself
//   (MP_OP_OWN_CURVE_ROWS);
// - in its no-effect rule slider rows, a colour row for the grey test, a
//   spline row for the identity test, and as the last row tested the combo
//   row at layer mode 0.
// A descriptor whose definition the catalogue does not list may keep rows of
// its own (MP_OP_UNLISTED_OWN_ROWS). Either mark is refused where the rows
// agree without it, so that none outlives its reason.
// Every kernel that a definition names must have a descriptor. Operators
// without a definition are reached only from code; their rows are their own.
#include "engine/base/MP_operatordescriptor.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

enum Kind { Slider, Position, Line, Spline, Colour, Combo, Geometry, KindCount };

struct Definition {
    QList<Kind> rows; // the kind of each parameter row
    int lineNumber = 0;
    bool listed = false; // visible and at most version 2
};

// The element name of each kind of control.
const char *const kKindNames[KindCount] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};

Kind kindOf(QStringView element, bool *known)
{
    for (int k = 0; k < KindCount; ++k)
        if (element == QLatin1String(kKindNames[k])) {
            *known = true;
            return Kind(k);
        }
    *known = false;
    return Slider;
}

bool readDefinitions(const QString &path, QHash<QString, Definition> *definitions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return false;
    }
    QXmlStreamReader xml(&file);
    QString kernel;
    QList<Kind> controls;
    Definition definition;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("operator")) {
                kernel = xml.attributes().value(QLatin1String("kernel")).toString();
                controls.clear();
                const QXmlStreamAttributes a = xml.attributes();
                definition = Definition{{}, int(xml.lineNumber()),
                                        a.value(QLatin1String("visible")) == QLatin1String("1")
                                            && a.value(QLatin1String("version")).toInt() <= 2};
            } else if (!kernel.isEmpty()) {
                bool known = false;
                const Kind kind = kindOf(xml.name(), &known);
                if (known)
                    controls.append(kind);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator") && !kernel.isEmpty()) {
            for (int k = 0; k < KindCount; ++k)
                for (Kind c : controls)
                    if (c == k)
                        definition.rows.append(c);
            definitions->insert(kernel, definition);
            kernel.clear();
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), xml.lineNumber(), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

class Checker
{
public:
    Checker(const QString &path, const MP_OperatorDescriptor &d, const Definition &def)
        : m_path(path), m_d(d), m_def(def)
    {
    }
    int failures() const { return m_failures; }

    void check()
    {
        if ((m_d.flags & MP_OP_UNLISTED_OWN_ROWS) != 0) {
            m_quiet = true;
            checkRows();
            m_quiet = false;
            const bool differs = m_failures > 0;
            m_failures = 0;
            expect(!m_def.listed, "a listed definition's rows are the operator's rows (MP_OP_UNLISTED_OWN_ROWS)");
            expect(differs, "the rows agree with the definition: MP_OP_UNLISTED_OWN_ROWS is not needed");
            return;
        }
        checkRows();
    }

private:
    void checkRows()
    {
        const QList<Kind> &rows = m_def.rows;
        const int geometry = int(rows.indexOf(Geometry));
        const int wantedGeometry = geometry >= 0 ? geometry : int(rows.size());
        expect(m_d.geometryRow == wantedGeometry, "geometry row %d, the definition's is %d", m_d.geometryRow,
               wantedGeometry);

        const int firstSpline = int(rows.indexOf(Spline));
        if ((m_d.flags & MP_OP_OWN_CURVE_ROWS) != 0) {
            expect(firstSpline >= 0 && m_d.splineRow != firstSpline,
                   "spline row %d agrees with the definition: MP_OP_OWN_CURVE_ROWS is not needed", m_d.splineRow);
        } else {
            expect(m_d.splineRow == firstSpline, "spline row %d, the definition's first spline is row %d",
                   m_d.splineRow, firstSpline);
        }

        if (!m_d.neutral)
            return;
        // Each row a condition tests, with the kind of control it needs.
        QList<QPair<int, Kind>> tested;
        for (const MP_NeutralCondition &c : m_d.neutral->conditions) {
            const Kind kind = c.test == MP_NeutralTest::Grey       ? Colour
                              : c.test == MP_NeutralTest::Identity ? Spline
                                                                   : Slider;
            for (int row = c.first; row <= c.last; ++row)
                tested.append({row, kind});
        }
        if (!expect(!tested.isEmpty() && m_d.neutral->conditions.back().test == MP_NeutralTest::Zero,
                    "the no-effect rule does not end with the layer mode 0 test"))
            return;
        tested.last().second = Combo;
        for (const auto &[row, kind] : tested)
            expect(is(row, kind), "the no-effect rule tests row %d, which is no %s", row, kindName(kind));
    }

    static const char *kindName(Kind kind) { return kKindNames[kind]; }
    bool is(int row, Kind kind) const { return row >= 0 && row < m_def.rows.size() && m_def.rows[row] == kind; }

    template <typename... Args>
    bool expect(bool ok, const char *format, Args... args)
    {
        if (ok)
            return true;
        ++m_failures;
        if (m_quiet)
            return false;
        std::fprintf(stderr, "%s:%d: %s: ", qPrintable(m_path), m_def.lineNumber, m_d.name);
        std::fprintf(stderr, format, args...);
        std::fprintf(stderr, "\n");
        return false;
    }

    const QString &m_path;
    const MP_OperatorDescriptor &m_d;
    const Definition &m_def;
    int m_failures = 0;
    bool m_quiet = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: operator_rows_check <PPOperators.xml>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QHash<QString, Definition> definitions;
    if (!readDefinitions(path, &definitions))
        return 2;

    int failures = 0;
    MP_forEachOperatorDescriptor([&](const MP_OperatorDescriptor &d) {
        const auto it = definitions.constFind(QString::fromLatin1(d.name));
        if (it == definitions.constEnd())
            return;
        Checker checker(path, d, *it);
        checker.check();
        failures += checker.failures();
    });
    for (auto it = definitions.constBegin(); it != definitions.constEnd(); ++it) {
        if (!MP_findOperatorDescriptor(it.key().toLatin1().constData())) {
            std::fprintf(stderr, "%s:%d: %s: no operator descriptor has this kernel name\n", qPrintable(path),
                         it->lineNumber, qPrintable(it.key()));
            ++failures;
        }
    }
    if (failures)
        std::fprintf(stderr, "%d disagreements between the operator descriptors and their definitions\n", failures);
    return failures ? 1 : 0;
}
