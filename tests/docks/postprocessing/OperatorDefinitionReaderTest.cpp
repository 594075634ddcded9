/*
 * Feeds operator definitions as XML to CPPOperatorDefinitionReader and checks which ones it
 * accepts, what it makes of their attributes and how it groups their controls. Small documents
 * built by op() and document() pin the rules one by one; the later tests read the embedded
 * PPOperators.xml and compare it with the engine's row tables, with counted numbers and with the
 * shipped presets. A reader remembers the kernels and type words it has met across calls of
 * Read(), so a test takes a new reader wherever a result must not depend on an earlier document.
 * Rejected definitions are dropped from the result, and the summary tells how many elements there
 * were.
 */
#include "tests/common/ShippedOperators.h"
#include "tests/common/TestHome.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPair>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Puts the body under the single root element that XML demands. The body has to be well-formed,
// since a parse failure is not reported from here; tests of broken XML call setContent()
// themselves.
QDomDocument document(const QString &body)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<operators>%1</operators>").arg(body));
    return doc;
}

// Makes an operator that passes the reader's visible and version checks, with the kernel also used
// as the name. The three texts go into one arg() call, which fills the places in a single pass, so
// a percent sign inside `controls` is not taken for a place.
QString op(const QString &kernel, const QString &attributes, const QString &controls = QString())
{
    return QStringLiteral("<operator visible=\"1\" version=\"0\" name=\"%1\" kernel=\"%1\" %2>%3</operator>")
        .arg(kernel, attributes, controls);
}

TEST(OperatorDefinitionReader, AttributesReadAsTheFormatSays)
{
    CPPOperatorDefinitionReader reader;
    const QList<SPPOperatorDefinition> defs = reader.Read(
        document(op(QStringLiteral("MP_calcPixelA"), QStringLiteral("type=\"color\" precalcSmooth=\"00\" calcBW=\"1\" "
                                                                    "readBWpoint=\"true\" pano=\"1\""),
                    QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"0.5\" max=\"100\" default=\"0.25\"/>"
                                   "<slider visible=\"1\" version=\"3\" min=\"-5\" max=\"5\" default=\"nan\"/>"
                                   "<spline visible=\"1\" version=\"0\" category=\"2\" default=\"1\"/>"))),
        nullptr);
    ASSERT_EQ(defs.size(), 1);
    const SPPOperatorDefinition &d = defs.first();
    // The type word is turned into a number: "color" is 4 here, and "mask" is 7 in the next test.
    EXPECT_EQ(d.iCategory, 4);
    EXPECT_EQ(d.iPrecalcSmooth, 0);
    EXPECT_TRUE(d.bCalcBW);
    // readBWpoint is "true" in the document, while the flags beside it are "1".
    EXPECT_FALSE(d.bReadBWPoint) << "a flag is true only for \"1\"";
    EXPECT_TRUE(d.bPano);
    // The id is the hash of the kernel name cut to 32 bits, so renaming a kernel changes its id.
    EXPECT_EQ(d.uiId, std::uint32_t(qHash(QStringLiteral("MP_calcPixelA"))));
    // The second slider is version 3 and therefore not shown. Dropping it from the list would move
    // each later control up one parameter row.
    ASSERT_EQ(d.Controls[SPPControl::eSlider].size(), 2) << "a hidden control still owns its row";
    // The limits are whole numbers, and a text that is no whole number reads 0 instead of being
    // rounded or cut; the default, read as a float, keeps its 0.25.
    EXPECT_EQ(d.Controls[SPPControl::eSlider][0].iMin, 0) << "min=\"0.5\" reads 0";
    EXPECT_FLOAT_EQ(d.Controls[SPPControl::eSlider][0].fDefault, 0.25f);
    EXPECT_TRUE(d.Controls[SPPControl::eSlider][0].bShown);
    EXPECT_FALSE(d.Controls[SPPControl::eSlider][1].bShown);
    EXPECT_EQ(d.Controls[SPPControl::eSlider][1].fDefault, 0.0f) << "NaN reads 0";
    EXPECT_EQ(d.Controls[SPPControl::eSpline][0].uSplineColor, 0u) << "a spline without colour gets 0";
    EXPECT_EQ(d.Controls[SPPControl::eSpline][0].uSplineCategory, 2u);
}

TEST(OperatorDefinitionReader, AcceptanceAndMergingOverDocuments)
{
    CPPOperatorDefinitionReader reader;
    // Six elements, of which two survive. Version 3 is too new, visible="true" is not "1", a
    // definition without visible is not shown, and mp_calcpixela repeats the first kernel in other
    // letter case. MP_calcPixelA and MP_calcPixelB remain.
    const QString first =
        op(QStringLiteral("MP_calcPixelA"), QStringLiteral("type=\"mask\"")) +
        QStringLiteral("<operator visible=\"1\" version=\"3\" name=\"v3\" kernel=\"MP_calcPixelV3\" type=\"mask\"/>"
                       "<operator visible=\"true\" version=\"0\" name=\"t\" kernel=\"MP_calcPixelT\" type=\"mask\"/>"
                       "<operator version=\"0\" name=\"n\" kernel=\"MP_calcPixelN\" type=\"mask\"/>") +
        op(QStringLiteral("MP_calcPixelB"), QStringLiteral("type=\"unknownword\"")) +
        op(QStringLiteral("mp_calcpixela"), QStringLiteral("type=\"color\""));
    SPPReadSummary summary;
    QList<SPPOperatorDefinition> defs = reader.Read(document(first), &summary);
    ASSERT_EQ(defs.size(), 2);
    EXPECT_EQ(summary.iOperatorElements, 6);
    EXPECT_EQ(summary.iAccepted, 2);
    // The definition before it is of type "mask", number 7. The unknown word borrows that number
    // but is still kept as a word of its own, as the category list below shows.
    EXPECT_EQ(defs[1].iCategory, 7) << "an unknown type takes the previous category";
    // Look-up ignores letter case, in line with the refusal of the repeated kernel.
    EXPECT_TRUE(reader.IsKnownKernel(QStringLiteral("MP_CALCPIXELB")));
    // A refused definition leaves no trace: its kernel stays unknown, so a later document could
    // still supply it.
    EXPECT_FALSE(reader.IsKnownKernel(QStringLiteral("MP_calcPixelV3")));

    // A second document: known kernels change nothing, new words come last.
    defs = reader.Read(document(op(QStringLiteral("MP_calcPixelA"), QStringLiteral("type=\"color\"")) +
                                op(QStringLiteral("MP_calcPixelC"), QStringLiteral("type=\"tonemapping\""))),
                       nullptr);
    // The result holds what this call added, not the sum of both documents. MP_calcPixelA is left
    // out although its type differs this time.
    ASSERT_EQ(defs.size(), 1);
    EXPECT_EQ(defs[0].strKernel, QStringLiteral("MP_calcPixelC"));
    // Words stand in the order of their first accepted use over both documents. "color" is not
    // among them, because it occurred just in definitions that were refused.
    EXPECT_EQ(reader.Categories(),
              (QStringList{QStringLiteral("mask"), QStringLiteral("unknownword"), QStringLiteral("tonemapping")}));
}

TEST(OperatorDefinitionReader, BadInputIsRefusedOrReadAsZero)
{
    // `accepted` is the number of definitions that must come out, so a case can ask for a refusal
    // with 0 or for tolerance with 1.
    struct Case {
        const char *name;
        QString xml;
        int accepted;
    };
    QString twelve;
    // One slider more than the eleven rows an operator has.
    for (int i = 0; i < 12; ++i)
        twelve += QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"0\" max=\"1\"/>");
    const Case cases[] = {
        {"malformed XML keeps what parsed", QStringLiteral("<operators><operator visible=\"1\" version=\"0\" "
                                                           "kernel=\"MP_calcPixelX\" type=\"mask\"/><operator"),
         1},
        {"unknown control elements are ignored",
         QStringLiteral("<operators>%1</operators>")
             .arg(op(QStringLiteral("MP_calcPixelU"), QStringLiteral("type=\"mask\""), QStringLiteral("<knob/>"))),
         1},
        {"missing attributes", QStringLiteral("<operators><operator visible=\"1\"/></operators>"), 0},
        {"more controls than parameter rows",
         QStringLiteral("<operators>%1</operators>")
             .arg(op(QStringLiteral("MP_calcPixelM"), QStringLiteral("type=\"mask\""), twelve)),
         0},
        {"huge values",
         QStringLiteral("<operators>%1</operators>")
             .arg(op(QStringLiteral("MP_calcPixelH"), QStringLiteral("type=\"mask\" precalcSmooth=\"99999999999\""),
                     QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"-99999999999\" max=\"1e999\" "
                                    "default=\"1e999\"/>"))),
         1},
    };
    for (const Case &c : cases) {
        // A new reader for each case, so that no kernel is already known from the case before.
        CPPOperatorDefinitionReader reader;
        QDomDocument doc;
        doc.setContent(c.xml); // the reader runs on whatever the parser left
        // Read() writes its complaints to the stream when one is given; the text is looked at for
        // the row limit below.
        QString log;
        QTextStream stream(&log);
        const QList<SPPOperatorDefinition> defs = reader.Read(doc, nullptr, &stream);
        EXPECT_EQ(defs.size(), c.accepted) << c.name;
        for (const SPPOperatorDefinition &d : defs) {
            // Among the cases just "huge values" sets this attribute, with a number that does not
            // fit an int. It reads 0, as a definition without the attribute does.
            EXPECT_EQ(d.iPrecalcSmooth, 0) << c.name;
            // Reached with a slider only in "huge values", since the definition with twelve is
            // refused. The minimum does not fit an int, and the default 1e999 is beyond any
            // double, so both have to end at 0 and not at a clipped or infinite value.
            for (const SPPControl &s : d.Controls[SPPControl::eSlider]) {
                EXPECT_EQ(s.iMin, 0) << c.name;
                EXPECT_EQ(s.fDefault, 0.0f) << c.name;
            }
        }
        // Here an empty result alone would not tell why; the message shows that the row limit was
        // the cause and names both numbers.
        if (QLatin1String(c.name) == QLatin1String("more controls than parameter rows")) {
            EXPECT_TRUE(log.contains(QStringLiteral("12 controls, at most 11"))) << log.toStdString();
        }
    }
}

// Nested definitions: each operator element is a definition in document
// order, and its controls are all its descendants, those of nested operators
// included, so an outer operator can exceed the row limit while the inner
// ones stay within it.
TEST(OperatorDefinitionReader, NestedOperatorsTakeEveryDescendantControl)
{
    // The minimum serves as a label: it tells later which slider ended up with which operator.
    const QString slider = QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"%1\" max=\"100\"/>");
    const QString nested = QStringLiteral("<operators>") +
                           op(QStringLiteral("MP_calcPixelA"), QStringLiteral("type=\"mask\""),
                              slider.arg(1) +
                                  op(QStringLiteral("MP_calcPixelB"), QStringLiteral("type=\"color\""),
                                     slider.arg(2) + QStringLiteral("<position visible=\"1\" version=\"0\"/>")) +
                                  slider.arg(3)) +
                           op(QStringLiteral("MP_calcPixelC"), QStringLiteral("type=\"mask\""), slider.arg(4)) +
                           QStringLiteral("</operators>");
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(nested));
    CPPOperatorDefinitionReader reader;
    QList<SPPOperatorDefinition> defs = reader.Read(doc, nullptr);
    // Reduces an operator's sliders to their labels in the order the reader stored them, so one
    // comparison checks both ownership and order.
    const auto mins = [](const SPPOperatorDefinition &d) {
        QList<int> out;
        for (const SPPControl &c : d.Controls[SPPControl::eSlider])
            out << c.iMin;
        return out;
    };
    ASSERT_EQ(defs.size(), 3);
    EXPECT_EQ(defs[0].strKernel, QStringLiteral("MP_calcPixelA"));
    // Slider 2 belongs to A as well as to B and stands between 1 and 3, as in the document.
    EXPECT_EQ(mins(defs[0]), (QList<int>{1, 2, 3}));
    // The one position element is counted twice, once for B that holds it and once for A around
    // it.
    EXPECT_EQ(defs[0].Controls[SPPControl::ePosition].size(), 1);
    EXPECT_EQ(mins(defs[1]), (QList<int>{2}));
    EXPECT_EQ(defs[1].Controls[SPPControl::ePosition].size(), 1);
    EXPECT_EQ(mins(defs[2]), (QList<int>{4}));

    // A deep chain: operator i holds one slider and operator i + 1, so it
    // owns depth - i sliders; only the innermost eleven fit the rows.
    const int depth = 400;
    QString chain;
    // Opens the operators without closing them, each followed by its slider, so that the next one
    // is nested. The second loop adds the closing tags at the end.
    for (int i = 0; i < depth; ++i)
        chain += QStringLiteral("<operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelD%1\" type=\"mask\">")
                     .arg(i) +
                 slider.arg(i);
    for (int i = 0; i < depth; ++i)
        chain += QStringLiteral("</operator>");
    ASSERT_TRUE(doc.setContent(QStringLiteral("<operators>%1</operators>").arg(chain)));
    SPPReadSummary summary;
    defs = CPPOperatorDefinitionReader().Read(doc, &summary);
    EXPECT_EQ(summary.iOperatorElements, depth);
    // An operator passes when 400 - i is at most 11, so from i = 389 on, which makes 11 operators.
    // The refusal of an outer one does not take the inner ones with it.
    ASSERT_EQ(defs.size(), PPOperatorDefinitions::kMaxControls);
    for (int k = 0; k < defs.size(); ++k) {
        // Result k belongs to operator 389 + k. The first is number 389 with the sliders 389 to
        // 399, the last is number 399 with its own slider alone.
        const int i = depth - PPOperatorDefinitions::kMaxControls + k;
        EXPECT_EQ(defs[k].strKernel, QStringLiteral("MP_calcPixelD%1").arg(i));
        QList<int> expected;
        for (int j = i; j < depth; ++j)
            expected << j;
        EXPECT_EQ(mins(defs[k]), expected);
    }
}

// The definition files' own parser gives the reader what the DOM's parser
// gives it: the same definitions, and on malformed XML the same fault and
// every element read before it.
TEST(OperatorDefinitionReader, OwnParserReadsAsTheDomParser)
{
    // One operator with much that a parser may treat differently: a comment, an escaped ampersand
    // in an attribute, text and a CDATA section inside a slider, and controls without attributes.
    const QString every = op(QStringLiteral("MP_calcPixelE"), QStringLiteral("type=\"color\" pano=\"1\""),
                             QStringLiteral("<!-- c --><slider visible=\"1\" version=\"0\" name=\"a &amp; b\" "
                                            "min=\"-5\" max=\"5\" default=\"0.25\">text<![CDATA[<x/>]]></slider>"
                                            "<position type=\"3\" x=\"0.5\"/><combo/><geometry/>"));
    // The cases mix well-formed input with faults at different depths. The bytes of "not XML" come
    // with an explicit length because the first is zero and would otherwise end the string.
    const struct {
        const char *what;
        QByteArray xml;
    } cases[] = {
        {"well-formed", ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE operators [<!ENTITY k "
                         "\"MP_calcPixelK\">]>\n<operators>" + every +
                         "<operator visible=\"1\" version=\"0\" kernel=\"&k;\" type=\"mask\"/></operators>")
                            .toUtf8()},
        {"nested", ("<operators>" + op(QStringLiteral("MP_calcPixelO"), QStringLiteral("type=\"mask\""), every) +
                    "</operators>")
                       .toUtf8()},
        {"cut inside an operator", ("<operators>" + every + "<operator visible=\"1\" version=\"0\" kernel=\"MP_"
                                    "calcPixelCut\" type=\"mask\"><slider/><slid")
                                       .toUtf8()},
        {"second root", ("<operators>" + every + "</operators><operators>" + every + "</operators>").toUtf8()},
        {"unclosed nesting", ("<operators>" + op(QStringLiteral("MP_calcPixelO"), QStringLiteral("type=\"mask\""),
                                                 QStringLiteral("<slider/><operator visible=\"1\" version=\"0\" "
                                                                "kernel=\"MP_calcPixelI\"><slider/></operators>")))
                                 .toUtf8()},
        {"undeclared entity", ("<operators>" + every + "<operator kernel=\"&nix;\"/></operators>").toUtf8()},
        {"not XML", QByteArray("\x00\xff garbage", 10)},
        {"empty", QByteArray()},
    };
    // Flattens the definitions into one line each: kernel, name and category, then for each kind
    // the number of controls and their main values. Equal lists then mean equal results, and a
    // failure prints text that can be read.
    const auto summary = [](const QList<SPPOperatorDefinition> &defs) {
        QStringList out;
        for (const SPPOperatorDefinition &d : defs) {
            QString line = d.strKernel + QLatin1Char(' ') + d.strName + QLatin1Char(' ') + QString::number(d.iCategory);
            for (const QList<SPPControl> &kind : d.Controls) {
                line += QStringLiteral(" %1").arg(kind.size());
                for (const SPPControl &c : kind)
                    line += QStringLiteral("/%1,%2,%3,%4").arg(c.strName).arg(c.iMin).arg(c.fDefault).arg(c.uPointType);
            }
            out << line;
        }
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument dom;
        QString domMessage;
        int domLine = 0, domColumn = 0;
        // The DOM's own parser sets the standard: return value, message, line and column are all
        // compared, so no expected texts are written down here.
        const bool domOk = dom.setContent(c.xml, &domMessage, &domLine, &domColumn);
        QBuffer buffer;
        // ParseDocument() reads from a device, so the same bytes are handed over through a buffer.
        buffer.setData(c.xml);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QDomDocument own;
        QString ownMessage;
        int ownLine = 0, ownColumn = 0;
        const bool ownOk = PPOperatorDefinitions::ParseDocument(&buffer, own, &ownMessage, &ownLine, &ownColumn);
        EXPECT_EQ(ownOk, domOk);
        EXPECT_EQ(ownMessage, domMessage);
        EXPECT_EQ(ownLine, domLine);
        EXPECT_EQ(ownColumn, domColumn);
        // Each document gets its own reader. A shared one would know the kernels from the first
        // pass and return nothing for the second.
        const QStringList expected = summary(CPPOperatorDefinitionReader().Read(dom, nullptr));
        EXPECT_EQ(summary(CPPOperatorDefinitionReader().Read(own, nullptr)), expected);
        // Two empty lists would agree as well. This line makes sure that the faulty documents
        // still yield the definitions read before the fault, and that just these two cases yield
        // none. The names go through QByteArray so that the text is compared and not the pointers.
        EXPECT_EQ(expected.isEmpty(), QByteArray(c.what) == "not XML" || QByteArray(c.what) == "empty");
    }
}

TEST(OperatorDefinitionReader, AddonFileNamesStayInsideTheAddonFolder)
{
    // The user folder is passed with its closing slash; the expected path is formed by plain
    // joining.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString user = home.path() + QStringLiteral("/");
    QDir().mkpath(user + QStringLiteral("Addons/xml"));
    QTemporaryDir outside;
    // A link to a folder and, below, a link to a file, both placed inside the addon folder and
    // both leading out of it. The name alone does not give them away.
    QFile::link(outside.path(), user + QStringLiteral("Addons/xml/escape"));
    // The target really exists, so refusing "escape/x.xml" and "link.xml" cannot be put down to a
    // file that is not there.
    QFile target(outside.path() + QStringLiteral("/x.xml"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    QFile::link(target.fileName(), user + QStringLiteral("Addons/xml/link.xml"));

    // ops.xml was never created: a plain name gives its path whether or not the file exists.
    EXPECT_EQ(PPOperatorDefinitions::AddonDefinitionPath(user, QStringLiteral("ops.xml")),
              user + QStringLiteral("Addons/xml/ops.xml"));
    // An empty result means refused. A name with a separator is turned down even if it would stay
    // below the folder, such as "sub/ops.xml", and the backslash counts as a separator too.
    for (const char *bad : {"", ".", "..", "../ops.xml", "sub/ops.xml", "..\\ops.xml", "/etc/passwd",
                            "escape/x.xml", "link.xml"})
        EXPECT_TRUE(PPOperatorDefinitions::AddonDefinitionPath(user, QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(OperatorDefinitionReader, ShippedFileHoldsOnlyAcceptedDefinitionsWithinTheRowLimit)
{
    // A path that begins with ":/" is looked up in the resources built into the program, so the
    // test does not depend on the working directory.
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QString message;
    ASSERT_TRUE(doc.setContent(&file, &message)) << message.toStdString();
    CPPOperatorDefinitionReader reader;
    SPPReadSummary summary;
    const QList<SPPOperatorDefinition> defs = reader.Read(doc, &summary);
    // A definition of a later version (the bokeh operator is version 14) is
    // skipped on purpose; every visible definition up to version 2 is accepted.
    const QDomNodeList elements = doc.elementsByTagName(QStringLiteral("operator"));
    // The expected number is counted from the raw XML, with the same two conditions the reader
    // applies.
    int shown = 0;
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        // toInt() gives 0 for an absent attribute, so a definition without a version would count
        // as version 0 and one without visible as not shown.
        if (e.attribute(QStringLiteral("visible")).toInt() == 1 && e.attribute(QStringLiteral("version")).toInt() <= 2)
            ++shown;
    }
    EXPECT_EQ(summary.iOperatorElements, elements.size());
    // Equality says more than that the versions fit: a repeated kernel or too many controls would
    // also cost a definition and make the numbers differ.
    EXPECT_EQ(defs.size(), shown) << "every shipped definition up to version 2 is accepted";
    EXPECT_EQ(summary.iAccepted, shown);
    EXPECT_TRUE(reader.IsKnownKernel(QStringLiteral("MP_calcPixelMaskRemove")));
    for (const SPPOperatorDefinition &d : defs) {
        // Each listed operator has one combo box, so code may rely on finding exactly one.
        EXPECT_EQ(d.Controls[SPPControl::eCombo].size(), 1) << d.strKernel.toStdString();
        // The detail recovery declares no geometry control (its row 4 stays empty).
        const int geometry = d.strKernel == QLatin1String("MP_calcPixelDeNoiseRecover") ? 0 : 1;
        EXPECT_EQ(d.Controls[SPPControl::eGeometry].size(), geometry) << d.strKernel.toStdString();
    }
}

} // namespace

#include "engine/base/MP_operatordescriptor.h"
#include "engine/top/MP_traits.h"

namespace {

// The rows a definition makes are grouped by kind (sliders, positions, lines,
// splines, colours, combos, geometry); the engine's traits name the row of
// the spline and of the geometry sets.
TEST(OperatorDefinitionReader, ShippedRowsMatchTheEngineRows)
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&file));
    // Unlisted definitions run through chains by kernel name all the same:
    // their rows are checked too.
    const QDomNodeList elements = doc.elementsByTagName(QStringLiteral("operator"));
    // Changes the parsed copy, not the embedded file. With version 0 the reader's version check
    // lets the unlisted definitions through as well.
    for (int i = 0; i < elements.size(); ++i)
        elements.at(i).toElement().setAttribute(QStringLiteral("version"), QStringLiteral("0"));
    CPPOperatorDefinitionReader reader;
    const QList<SPPOperatorDefinition> all = reader.Read(doc, nullptr);
    // With the versions levelled nothing may be dropped, otherwise an operator would go through
    // the loop below unchecked.
    EXPECT_EQ(all.size(), elements.size());
    for (const SPPOperatorDefinition &d : all) {
        const QByteArray kernel = d.strKernel.toLatin1();
        const MP_OperatorDescriptor *descriptor = MP_findOperatorDescriptor(kernel.constData());
        // The flags are read through this pointer next, so a kernel without a descriptor has to
        // end the test here.
        ASSERT_NE(descriptor, nullptr) << kernel.constData();
        // Unlisted definitions whose rows the engine's tables place elsewhere
        // say so in their descriptors, as do the operators that fill their
        // masking curve from their own spline row (the engine's spline row,
        // used for the device path's curve coefficients, is another or none).
        if (descriptor->flags & MP_OP_UNLISTED_OWN_ROWS)
            continue;
        const int sliders = int(d.Controls[SPPControl::eSlider].size());
        // The rows ahead of the first spline. With three sliders, one position and no line the
        // spline must sit in row 4, counted from 0.
        const int before = sliders + int(d.Controls[SPPControl::ePosition].size()) +
                           int(d.Controls[SPPControl::eLine].size());
        const bool ownCurveRow = (descriptor->flags & MP_OP_OWN_CURVE_ROWS) != 0;
        // Without a spline there is nothing to compare, and operators with their own curve row are
        // exempt for the reason given above.
        if (!d.Controls[SPPControl::eSpline].isEmpty() && !ownCurveRow) {
            EXPECT_EQ(MP_getSplineParameterIndex(kernel.constData()), before) << kernel.constData();
        }
        if (d.Controls[SPPControl::eGeometry].isEmpty()) {
            // No geometry control (the detail recovery, the unlisted gap
            // filler): the engine's geometry row follows the last control.
            EXPECT_EQ(MP_getGeometryParameterIndex(kernel.constData()), d.ControlCount()) << kernel.constData();
        } else if (d.strKernel != QLatin1String("MP_calcPixelMaskRemove")) {
            // Geometry is the last group and rows count from 0: an operator with six controls has
            // it in row 5. MP_calcPixelMaskRemove is left out of this comparison.
            EXPECT_EQ(MP_getGeometryParameterIndex(kernel.constData()), d.ControlCount() - 1) << kernel.constData();
        }
    }
}

} // namespace

namespace {

// Parses the embedded file anew on each call, so a caller may alter its document without touching
// another's. If the resource cannot be opened the document is empty, and the callers' checks fail
// on that.
QDomDocument shippedDefinitions()
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// The embedded file as its format documents it: how many definitions of the
// shipped kernels at which version, how many listed per category and how many
// controls of each kind the listed ones hold. Definitions of operators added
// later are left out of the count.
TEST(OperatorDefinitionReader, ShippedFileHasTheDocumentedNumbers)
{
    QDomDocument doc = shippedDefinitions();
    QDomElement root = doc.documentElement();
    // Collected first and removed in a second loop: an element taken out of the tree has no next
    // sibling, so removing it during the walk would end the walk early.
    QList<QDomElement> added;
    for (QDomElement e = root.firstChildElement(QStringLiteral("operator")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("operator"))) {
        if (!shipped::isShippedKernel(e.attribute(QStringLiteral("kernel")).toStdString()))
            added.append(e);
    }
    for (QDomElement &e : added)
        root.removeChild(e);
    // Asked for after the removal, so the count covers the shipped kernels alone.
    const QDomNodeList elements = doc.elementsByTagName(QStringLiteral("operator"));
    ASSERT_EQ(elements.size(), shipped::kDefinitionCount);
    QMap<QString, int> versions;
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        EXPECT_EQ(e.attribute(QStringLiteral("visible")), QStringLiteral("1")) << i;
        // The version is kept as text, and a key not yet present starts at 0.
        ++versions[e.attribute(QStringLiteral("version"))];
    }
    // Turns one of the expected tables into a map of the same type as the counted one. Comparing
    // whole maps also catches a key that is present on one side only.
    const auto counts = [](const auto &table) {
        QMap<QString, int> map;
        for (const shipped::Count &c : table)
            map[QString::fromLatin1(c.key)] = c.count;
        return map;
    };
    EXPECT_EQ(versions, counts(shipped::kDefinitionVersions));

    CPPOperatorDefinitionReader reader;
    // The reader sees the same document without the added operators, but with its real versions,
    // so from here on just the listed definitions are counted.
    const QList<SPPOperatorDefinition> defs = reader.Read(doc, nullptr);
    QMap<QString, int> categories;
    QMap<QString, int> controls;
    // Indexed by the kind, so the words must stand in the order of the kinds in SPPControl. That
    // order is not the order of the parameter rows, where the sliders come first.
    const char *const kindElements[SPPControl::eKindCount] = {"combo", "geometry", "slider", "line",
                                                              "position", "spline", "color"};
    int radius = 0;
    QList<QPair<int, int>> textures;
    for (const SPPOperatorDefinition &d : defs) {
        ++categories[d.strTypeWord];
        int sliders = 0;
        for (int kind = 0; kind < SPPControl::eKindCount; ++kind) {
            // Adding 0 still creates the key. A kind that no listed operator uses would thus need
            // its own entry with 0 in the expected table.
            controls[QString::fromLatin1(kindElements[kind])] += int(d.Controls[kind].size());
            // Sliders and splines may occur several times; of the other kinds an operator has at
            // most one.
            if (kind != SPPControl::eSlider && kind != SPPControl::eSpline) {
                EXPECT_LE(d.Controls[kind].size(), 1) << d.strKernel.toStdString() << " kind " << kind;
            }
        }
        for (const SPPControl &c : d.Controls[SPPControl::eSlider]) {
            ++sliders;
            radius += c.bIsRadius ? 1 : 0;
            if (c.bHasTexture)
                textures.append({c.iMin, c.iMax});
        }
        // Tighter than the reader's limit of eleven: it describes what the file holds, not what
        // the reader would take. An operator with more controls fails here before it reaches that
        // limit.
        EXPECT_LE(d.ControlCount(), 10) << d.strKernel.toStdString();
        EXPECT_LE(sliders, 8) << d.strKernel.toStdString();
        EXPECT_LE(d.Controls[SPPControl::eSpline].size(), 3) << d.strKernel.toStdString();
    }
    EXPECT_EQ(categories, counts(shipped::kListedCategories));
    EXPECT_EQ(controls, counts(shipped::kListedControls));
    EXPECT_EQ(radius, shipped::kListedRadiusSliders);
    // A list and not a set: the ranges have to appear in this order, which is the order of the
    // definitions in the document.
    EXPECT_EQ(textures, (QList<QPair<int, int>>{{900, 917}, {660, 677}}));
}

// Where an operator's own description names its definition's version or
// category, the embedded file follows it.
TEST(OperatorDefinitionReader, ShippedDefinitionsHaveTheVersionAndTypeTheirOperatorsGive)
{
    struct SCase {
        const char *kernel;
        const char *version;
        const char *type;
    };
    // Versions above 2, here 4 and 14, mark definitions that the reader skips. The table is
    // therefore checked against the XML elements and not against the reader's result.
    const SCase cases[] = {
        {"MP_calcPixelTMitercontrast", "14", "tonemapping"},
        {"MP_calcPixelTMiterbrillance", "14", "tonemapping"},
        {"MP_calcPixelFlags", "4", "color"},
        {"MP_calcPixelHWMotiv", "4", "color"},
        {"MP_calcPixelLuminanceContrast", "14", "exposure"},
        {"MP_calcPixelSoftContrast", "0", "exposure"},
        {"MP_calcPixelSoftDetail", "0", "exposure"},
        {"MP_calcPixelLocalContrast", "0", "exposure"},
        {"MP_calcPixelGaussAura", "0", "smooth"},
        {"MP_calcPixelColorLightShadow", "0", "color"},
        {"MP_calcPixelBalanceRGBShadowLight", "14", "color"},
        {"MP_calcPixelBleachBypass", "0", "exposure"},
        {"MP_calcPixelSinCity", "0", "artwork"},
        {"MP_calcPixelInvSinCity", "14", "artwork"},
        {"MP_calcPixelAddReflector", "0", "color"},
        {"MP_calcPixelChromaticZoom", "0", "color"},
        {"MP_calcPixelPainting", "0", "artwork"},
        {"MP_calcPixelC64", "0", "color"},
        {"MP_calcPixelWarp", "0", "smooth"},
        {"MP_calcPixelSkySmooth", "0", "enhance"},
        {"MP_calcPixelDeNoiseLumHD", "0", "enhance"},
        {"MP_calcPixelDeNoiseLumUHD", "14", "enhance"},
        {"MP_calcPixelKernelRGBSharpen", "14", "enhance"},
        {"MP_calcPixelBokehBlur", "14", "smooth"},
        {"MP_calcPixelSoftContour", "14", "exposure"},
        {"MP_calcPixelHighlightProtect", "14", "exposure"},
        {"MP_calcPixelMaskGradient", "14", "mask"},
        {"MP_calcPixelMaskSkin", "0", "mask"},
        {"MP_calcPixelStretch", "14", "geometry"},
        {"MP_calcPixelDissolve", "0", "geometry"},
    };
    const QDomDocument doc = shippedDefinitions();
    // Indexes the elements by their exact kernel name. If a name came twice the later element
    // would replace the earlier one.
    QMap<QString, QDomElement> byKernel;
    const QDomNodeList elements = doc.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        byKernel.insert(e.attribute(QStringLiteral("kernel")), e);
    }
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.kernel);
        // value() gives a null element for a kernel that is not there; the check after it stops
        // the test instead of comparing empty attributes.
        const QDomElement e = byKernel.value(QLatin1String(c.kernel));
        ASSERT_FALSE(e.isNull());
        EXPECT_EQ(e.attribute(QStringLiteral("version")), QLatin1String(c.version));
        EXPECT_EQ(e.attribute(QStringLiteral("type")), QLatin1String(c.type));
    }
}

// A preset's operator whose kernel no listed definition offers is dropped
// when the preset is read: every operator of the shipped presets is listed.
TEST(OperatorDefinitionReader, EveryOperatorOfTheShippedPresetsIsListed)
{
    CPPOperatorDefinitionReader reader;
    // The returned list is not needed. The call is made for what the reader remembers, which
    // IsKnownKernel() is asked about below.
    reader.Read(shippedDefinitions(), nullptr);
    const QDir folder(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    const QStringList files = folder.entryList({QStringLiteral("*.ini")});
    // A wrong folder would give no files, and the loop would pass without having checked anything.
    ASSERT_FALSE(files.isEmpty());
    int operators = 0;
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        while (!file.atEnd()) {
            // readLine() keeps the line end; trimming removes it, so that it does not become part
            // of the kernel name.
            const QByteArray line = file.readLine().trimmed();
            if (!line.startsWith("Kernel="))
                continue;
            ++operators;
            // "Kernel=" has seven characters, so mid(7) is the name after it. The line is shown on
            // failure together with the preset it came from.
            EXPECT_TRUE(reader.IsKnownKernel(QString::fromLatin1(line.mid(7)))) << name.toStdString() << ": " << line.constData();
        }
    }
    // Guards against presets that no longer contain such lines, for instance after a change of the
    // key, where each file would be read without a single look-up.
    EXPECT_GT(operators, 0);
}

} // namespace
