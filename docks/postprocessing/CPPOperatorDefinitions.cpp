/*
 * Turns operator definition XML into SPPOperatorDefinition records. ParseDocument builds a DOM
 * from a device, and CPPOperatorDefinitionReader::Read then has CollectElements walk it once,
 * giving a flat list of operators that each point to a range in one shared list of controls. Read
 * filters the operators, reads their attributes through the small Read* helpers and remembers each
 * accepted kernel, so the order in which documents are passed to one reader decides which of two
 * definitions with the same kernel wins. ChainEntryTemplate finally turns an accepted definition
 * into the start of a chain entry.
 */
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "postprocessing/CPostProcessing.h"

#include "engine/settings/MP_system.h"
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

// Hidden controls count too, because each of them still owns a parameter row. For a definition
// accepted by Read the sum equals the size of its control range, so it is at most kMaxControls.
int SPPOperatorDefinition::ControlCount() const
{
    int count = 0;
    for (const QList<SPPControl> &kind : Controls)
        count += int(kind.size());
    return count;
}

// An operator whose only control is a hidden combo gives false, while one whose only control is a
// hidden slider gives true.
bool SPPOperatorDefinition::HasParameters() const
{
    for (const SPPControl &c : Controls[SPPControl::eCombo])
        if (c.bShown)
            return true;
    for (const SPPControl &c : Controls[SPPControl::eGeometry])
        if (c.bShown)
            return true;
    // Relies on the enum order: every kind from eSlider on counts without a look at bShown. A new
    // kind placed before eSlider would need its own loop above, or it would be ignored.
    for (int kind = SPPControl::eSlider; kind < SPPControl::eKindCount; ++kind)
        if (!Controls[kind].isEmpty())
            return true;
    return false;
}

namespace PPOperatorDefinitions {

// The position in the table is the category number, so entries must not be reordered, and the loop
// bound has to follow the table's length. The comparison is case-sensitive: "color" gives 4,
// "Color" gives -1.
int CategoryNumber(const QString &word)
{
    static const char *const words[] = {"tonemapping", "enhance", "geometry", "exposure",
                                        "color",       "smooth",  "artwork",  "mask"};
    for (int i = 0; i < 8; ++i)
        if (word == QLatin1String(words[i]))
            return i;
    return -1;
}

// A missing attribute reads as an empty string and so gives 0, the same as "2.5" or a number too
// large for int. Callers cannot tell these cases from a written "0".
int ReadInt(const QDomElement &element, const char *attribute)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(attribute)).toInt(&ok, 10);
    return ok ? value : 0;
}

unsigned int ReadUInt(const QDomElement &element, const char *attribute)
{
    bool ok = false;
    const unsigned int value = element.attribute(QLatin1String(attribute)).toUInt(&ok, 10);
    return ok ? value : 0u;
}

float ReadReal(const QDomElement &element, const char *attribute)
{
    bool ok = false;
    // QString::toFloat reads in the C locale whatever the user's language is, so "0.5" parses
    // while "0,5" fails and becomes 0.
    const float value = element.attribute(QLatin1String(attribute)).toFloat(&ok);
    // A text that overflows a float reads as infinity with ok false; NaN and
    // infinities would travel into the engine's parameter block.
    return ok && std::isfinite(value) ? value : 0.0f;
}

bool ReadFlag(const QDomElement &element, const char *attribute)
{
    // The exact text decides: "true", "01" and a missing attribute all read as false.
    return element.attribute(QLatin1String(attribute)) == QLatin1String("1");
}

// The definition's own text is the lookup key. When no installed translation matches it,
// QCoreApplication::translate returns the text itself, so an add-on without translations still
// shows its names as written.
QString Translate(const QString &text)
{
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("PPOperators.xml", source.constData());
}

// The device must already be open for reading. Text, comments and other tokens are dropped. On
// success the message, line and column outputs are left untouched, so they mean something only
// after false.
bool ParseDocument(QIODevice *device, QDomDocument &document, QString *message, int *line, int *column)
{
    document = QDomDocument();
    QXmlStreamReader xml(device);
    // An element joins its parent only when it is complete: the parent is
    // then still detached, so joining never walks a long chain of ancestors
    // (the DOM's own parser does, and takes quadratic time on deep nesting).
    std::vector<QDomElement> open;
    // Adds a finished element to the innermost element still open, or to the document when none
    // is. The caller must pop the element first, otherwise it would be appended to itself.
    const auto join = [&document, &open](const QDomElement &element) {
        if (open.empty())
            document.appendChild(element);
        else
            open.back().appendChild(element);
    };
    // For <a><b/></a> the stack grows to a, b; the end of b pops it and joins it to a, and the end
    // of a finds the stack empty and joins a to the document. A parse error also makes atEnd()
    // true, which ends the loop.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            QDomElement element = document.createElement(xml.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // QDomElement is a handle to a shared node, so the copies on the stack and in the tree
            // refer to the same element.
            open.push_back(element);
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            const QDomElement element = open.back();
            open.pop_back();
            join(element);
        }
    }
    // After a fault the elements still open keep what was read of them.
    while (!open.empty()) {
        // Unwinds from the innermost element outwards, so each one joins its real parent and the
        // outermost joins the document last.
        const QDomElement element = open.back();
        open.pop_back();
        join(element);
    }
    if (!xml.hasError())
        return true;
    if (message)
        *message = xml.errorString();
    if (line)
        *line = int(xml.lineNumber());
    if (column)
        *column = int(xml.columnNumber());
    return false;
}

// Accepts a bare file name only; separators of both styles are refused on every platform. An empty
// result means refusal, so callers must test for it before opening anything.
QString AddonDefinitionPath(const QString &userDataFolder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QChar(0)))
        return QString();
    const QDir folder(QDir(userDataFolder).filePath(QStringLiteral("Addons/xml")));
    const QString path = folder.filePath(fileName);
    // A link inside the folder must not lead out of it either.
    const QString canonicalFolder = QFileInfo(folder.path()).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() resolves links and is empty for a path that does not exist. A name
    // without a file therefore skips this test and gets its plain path back, while an existing
    // file must resolve to a direct child of the resolved folder.
    if (!canonicalPath.isEmpty()
        && (canonicalFolder.isEmpty() || QFileInfo(canonicalPath).path() != canonicalFolder))
        return QString();
    return path;
}

void SplinePresetPoints(unsigned int category, unsigned int preset, float out[256])
{
    (void)preset;
    for (int i = 0; i < 256; ++i)
        out[i] = 0.0f;
    // Fills out[0] to out[11]. For p = 3, x is 0.6, so out[6] is 0.6 and out[7] is 0.6 for
    // category 1 or 1.0 for any other.
    for (int p = 0; p < 6; ++p) {
        const float x = 0.2f * float(p);
        out[2 * p] = x;
        out[2 * p + 1] = category == 1 ? x : 1.0f;
    }
}

// The pass flags are copied one by one, so a flag added to SPPOperatorDefinition reaches the chain
// only when it is copied here too. Members not assigned here keep what SPostProcessingOperator's
// own construction gives them.
SPostProcessingOperator ChainEntryTemplate(const SPPOperatorDefinition &def)
{
    SPostProcessingOperator op;
    op.m_strKernel = def.strKernel;
    op.m_uiKernelHash = def.uiId;
    op.m_strName = def.strName;
    // Takes the resolved number, not the type word: for an unknown word Read has already put in
    // the preceding definition's category.
    op.m_eType = def.iCategory;
    op.m_bActive = true;
    op.m_iprecalcSmooth = def.iPrecalcSmooth;
    op.m_bReadBWPoint = def.bReadBWPoint;
    op.m_bCalcBW = def.bCalcBW;
    op.m_bCalcGradation = def.bCalcGradation;
    op.m_bPano = def.bPano;
    return op;
}

} // namespace PPOperatorDefinitions

using namespace PPOperatorDefinitions;

namespace {
namespace ppdefs {

// The same test that Read applies to operators. A missing version reads as 0 and passes, a missing
// visible flag hides the control.
bool shown(const QDomElement &e) { return ReadFlag(e, "visible") && ReadInt(e, "version") <= 2; }

QString translated(const QDomElement &e, const char *attribute)
{
    return Translate(e.attribute(QLatin1String(attribute)));
}

// Reads the common attributes, then just those of the given kind; all other members keep their
// defaults. A hidden control is read in full as well, since its values still belong to a parameter
// row.
SPPControl readControl(const QDomElement &e, int kind)
{
    SPPControl c;
    c.iKind = kind;
    c.bShown = shown(e);
    c.strToolTip = translated(e, "tooltip");
    switch (kind) {
    case SPPControl::eSlider:
        c.bIsRadius = ReadFlag(e, "isradius");
        c.bHasTexture = ReadFlag(e, "hastexture");
        c.strStyle = translated(e, "style");
        c.strName = translated(e, "name");
        // A texture slider is never shown (its button picks the texture):
        // its end marks, the slot numbers "idx1".."idxN", are kept as written
        // and no catalogue is asked for them.
        c.strLow = c.bHasTexture ? e.attribute(QStringLiteral("low")) : translated(e, "low");
        c.strHigh = c.bHasTexture ? e.attribute(QStringLiteral("high")) : translated(e, "high");
        c.strUnit = e.attribute(QStringLiteral("unit"));
        c.iMin = ReadInt(e, "min");
        c.iMax = ReadInt(e, "max");
        c.iGrating = ReadInt(e, "grating");
        c.fDefault = ReadReal(e, "default");
        break;
    case SPPControl::eLine:
        c.strName = translated(e, "name");
        c.fX1 = ReadReal(e, "x1");
        c.fY1 = ReadReal(e, "y1");
        c.fX2 = ReadReal(e, "x2");
        c.fY2 = ReadReal(e, "y2");
        break;
    case SPPControl::ePosition:
        c.strName = translated(e, "name");
        c.uPointType = ReadUInt(e, "type");
        c.fX = ReadReal(e, "x");
        c.fY = ReadReal(e, "y");
        break;
    case SPPControl::eSpline:
        c.strName = translated(e, "name");
        c.uSplineCategory = ReadUInt(e, "category");
        c.uSplinePreset = ReadUInt(e, "default");
        c.uSplineColor = ReadUInt(e, "color");
        break;
    case SPPControl::eColor:
        c.strName = translated(e, "name");
        c.fR = ReadReal(e, "r");
        c.fG = ReadReal(e, "g");
        c.fB = ReadReal(e, "b");
        break;
    // Combo and geometry elements carry nothing beyond the common attributes.
    default:
        break;
    }
    return c;
}

// Indexed by SPPControl::EKind, so the tags must stay in the order of that enum; KindOf returns
// the index as the kind.
const char *const kKindElements[SPPControl::eKindCount] = {"combo", "geometry", "slider", "line",
                                                           "position", "spline", "color"};

int KindOf(const QString &tag)
{
    for (int kind = 0; kind < SPPControl::eKindCount; ++kind)
        if (tag == QLatin1String(kKindElements[kind]))
            return kind;
    return -1;
}

struct SControlElement {
    QDomElement element;
    int iKind;
};

// An operator element and its descendant controls: the range [iFirst, iEnd)
// of the document's control list (descendants are consecutive in document
// order, so every operator's controls are one range, nested ones included).
struct SOperatorElement {
    QDomElement element;
    qsizetype iFirst;
    qsizetype iEnd;
};

// One walk over every node of the document in document order (the order in
// which the tag-name lists of the DOM would list them), without recursion, so
// that neither deep nesting nor many operators costs more than one visit per
// node.
void CollectElements(const QDomDocument &document, std::vector<SOperatorElement> &operators,
                     std::vector<SControlElement> &controls)
{
    const QString operatorTag = QStringLiteral("operator");
    // Holds indexes rather than pointers, because operators can reallocate while an outer operator
    // is still open.
    std::vector<std::size_t> open; // operators whose sub-tree is being walked
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        bool isOperator = false;
        if (node.isElement()) {
            const QString tag = node.nodeName();
            if (tag == operatorTag) {
                isOperator = true;
                // Both ends start at the current control count, so an operator without children
                // keeps an empty range and never needs closing.
                operators.push_back({node.toElement(), qsizetype(controls.size()), qsizetype(controls.size())});
            } else if (const int kind = KindOf(tag); kind >= 0) {
                // A control is listed once even when operators nest. If operator A holds a combo,
                // an operator B with one slider, and then a line, the list is combo, slider, line;
                // A gets [0, 3) and B gets [1, 2), so the slider belongs to both.
                controls.push_back({node.toElement(), kind});
            }
        }
        const QDomNode child = node.firstChild();
        if (!child.isNull()) {
            // Only an operator with children is opened, since the climb below closes an operator
            // on arriving at it from its last child.
            if (isOperator)
                open.push_back(operators.size() - 1);
            node = child;
            continue;
        }
        // Climb until a node has a next sibling, closing the operators left.
        while (!node.isNull()) {
            const QDomNode next = node.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
            if (node.isNull() || node.isDocument()) {
                node = QDomNode();
                break;
            }
            // Open operators are nested in each other, so the only one that can end here is the
            // last on the stack. Every control listed since it was opened is its descendant.
            if (!open.empty() && operators[open.back()].element == node) {
                operators[open.back()].iEnd = qsizetype(controls.size());
                open.pop_back();
            }
        }
    }
}

} // namespace ppdefs
} // namespace

// Holds accepted kernels only. A kernel whose definition was refused or hidden can still be
// accepted from a later element or document.
bool CPPOperatorDefinitionReader::IsKnownKernel(const QString &kernel) const
{
    return m_KnownKernelsLower.contains(kernel.toLower());
}

QList<SPPOperatorDefinition> CPPOperatorDefinitionReader::Read(const QDomDocument &document,
                                                                 SPPReadSummary *summary, QTextStream *log)
{
    QList<SPPOperatorDefinition> accepted;
    SPPReadSummary local;
    // Counts and times are added to what the caller's summary already holds; pass a fresh one to
    // get the figures of a single document.
    SPPReadSummary &sum = summary ? *summary : local;
    // An unknown category word takes the category of the definition accepted
    // just before it in the same document (the first one: 0).
    int previousCategory = 0;

    std::vector<ppdefs::SOperatorElement> operators;
    std::vector<ppdefs::SControlElement> controls;
    ppdefs::CollectElements(document, operators, controls);
    for (const ppdefs::SOperatorElement &o : operators) {
        const QDomElement &e = o.element;
        double stamp = MP_getTimeStamp();
        const bool visible = ReadFlag(e, "visible");
        const int version = ReadInt(e, "version");
        ++sum.iOperatorElements;
        sum.dInitMs += MP_getElapsedMs(stamp);
        if (!visible || version > 2)
            continue;

        stamp = MP_getTimeStamp();
        const QString kernel = e.attribute(QStringLiteral("kernel"));
        // Skipped without a log line. An empty kernel never enters the set, so it passes this test
        // and is refused with a message below.
        if (IsKnownKernel(kernel))
            continue;
        // Counts hidden controls and those of nested operators too: 11 are accepted, 12 are
        // refused.
        const qsizetype controlCount = o.iEnd - o.iFirst;
        if (kernel.isEmpty() || controlCount > kMaxControls) {
            // Rows beyond the engine block would silently not reach the
            // operator; an operator without a kernel cannot run at all.
            if (log)
                *log << "CPPOperatorDefinitionReader::Read() -> operator \"" << e.attribute(QStringLiteral("name"))
                     << "\" refused: "
                     << (kernel.isEmpty() ? QStringLiteral("no kernel")
                                          : QStringLiteral("%1 controls, at most %2").arg(controlCount).arg(kMaxControls))
                     << "\n";
            continue;
        }

        SPPOperatorDefinition def;
        def.strName = Translate(e.attribute(QStringLiteral("name")));
        def.strKernel = kernel;
        // Hashes the kernel as spelled, while the duplicate test ignores case; "Blur" and "blur"
        // would have different ids, but only the first one read is accepted.
        def.uiId = std::uint32_t(qHash(kernel));
        def.strTypeWord = e.attribute(QStringLiteral("type"));
        const int category = CategoryNumber(def.strTypeWord);
        // After an accepted "color" (4), a definition with an unknown word gets 4, and so does a
        // further unknown one, because the borrowed number is carried on.
        def.iCategory = category >= 0 ? category : previousCategory;
        def.iPrecalcSmooth = ReadInt(e, "precalcSmooth");
        def.bReadBWPoint = ReadFlag(e, "readBWpoint");
        def.bCalcBW = ReadFlag(e, "calcBW");
        def.bCalcGradation = ReadFlag(e, "calcGradation");
        def.bPano = ReadFlag(e, "pano");
        // The shared list is split by kind; within a kind the document order is kept, across kinds
        // it is lost.
        for (qsizetype c = o.iFirst; c < o.iEnd; ++c)
            def.Controls[controls[c].iKind].append(ppdefs::readControl(controls[c].element, controls[c].iKind));

        m_KnownKernels.append(kernel);
        m_KnownKernelsLower.insert(kernel.toLower());
        // The set answers the lookup, the list keeps the order. The word itself is stored, so an
        // unknown word gets its own entry even though its number was borrowed.
        if (!m_CategorySet.contains(def.strTypeWord)) {
            m_CategorySet.insert(def.strTypeWord);
            m_Categories.append(def.strTypeWord);
        }
        previousCategory = def.iCategory;
        ++sum.iAccepted;
        for (int kind = 0; kind < SPPControl::eKindCount; ++kind)
            sum.Kinds[kind] += int(def.Controls[kind].size());
        // Only accepted definitions get here; time spent on duplicates and refused operators after
        // the first stamp is in neither total.
        sum.dBaseMs += MP_getElapsedMs(stamp);
        accepted.append(def);
    }
    return accepted;
}
