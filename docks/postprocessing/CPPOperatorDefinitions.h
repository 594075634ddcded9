#pragma once
// Reader of the post-processing operator definitions (":/operators/PPOperators.xml"
// and the operator files of add-ons): which definitions are accepted, how
// their attributes read and which controls they declare. No widgets here; the
// post-processing dock turns the accepted definitions into catalogue entries
// and parameter pages.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QDomDocument;
class QDomElement;
class QIODevice;
class QTextStream;

// One control of a definition. Every control owns one parameter row of the
// operator's chain entries, shown or not.
struct SPPControl {
    // Kinds in the order in which a page builds them.
    enum EKind : int { eCombo = 0, eGeometry, eSlider, eLine, ePosition, eSpline, eColor, eKindCount };

    int iKind = eSlider;
    bool bShown = false; // visible "1" and version at most 2
    QString strToolTip;  // translated

    // slider
    bool bIsRadius = false;
    bool bHasTexture = false;
    QString strStyle, strName, strLow, strHigh, strUnit;
    int iMin = 0, iMax = 0, iGrating = 0;
    float fDefault = 0.0f; // fraction 0..1 of the range

    // pickers (fractions 0..1)
    float fX1 = 0, fY1 = 0, fX2 = 0, fY2 = 0; // line
    unsigned int uPointType = 0;             // position
    float fX = 0, fY = 0;                    // position
    unsigned int uSplineCategory = 0, uSplinePreset = 0, uSplineColor = 0;
    float fR = 0, fG = 0, fB = 0; // colour
};

struct SPPOperatorDefinition {
    QString strName; // translated display name
    QString strKernel;
    QString strTypeWord;
    std::uint32_t uiId = 0; // qHash of the kernel name
    int iCategory = 0;
    int iPrecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;
    // Controls of each kind in document order.
    std::array<QList<SPPControl>, SPPControl::eKindCount> Controls;

    int ControlCount() const;
    // Whether the page has something to show (a shown combo or geometry
    // element, or any slider or picker, shown or not).
    bool HasParameters() const;
};

// Counts and times of one document, for the dock's ten summary lines.
struct SPPReadSummary {
    int iOperatorElements = 0;
    int iAccepted = 0;
    std::array<int, SPPControl::eKindCount> Kinds{};
    double dInitMs = 0.0;
    double dBaseMs = 0.0;
    std::array<double, SPPControl::eKindCount> KindMs{};
};

struct SPostProcessingOperator;

namespace PPOperatorDefinitions {

// Category word to number: "tonemapping" 0, "enhance" 1, "geometry" 2,
// "exposure" 3, "color" 4, "smooth" 5, "artwork" 6, "mask" 7; -1 otherwise.
int CategoryNumber(const QString &word);
// The engine block has room for this many parameter rows; a definition with
// more controls would lose rows and is refused.
constexpr int kMaxControls = 11;
// Attribute readers of the format: an integer in base 10 (0 when the text is
// not an integer), a real with a decimal point (0 when it does not parse or
// is not finite), a flag (true only for "1").
int ReadInt(const QDomElement &element, const char *attribute);
unsigned int ReadUInt(const QDomElement &element, const char *attribute);
float ReadReal(const QDomElement &element, const char *attribute);
bool ReadFlag(const QDomElement &element, const char *attribute);
// Definition texts are translated in the context "PPOperators.xml".
QString Translate(const QString &text);
// Parses a definition file into `document` (elements and their attributes,
// which is all the reader looks at). Time and memory grow linearly with the
// file, however deeply its elements nest. Malformed XML: false with the
// parser's message, line and column, and the document keeps every element
// read before the fault, those still open included, so that reading goes
// on over whatever the parser left.
bool ParseDocument(QIODevice *device, QDomDocument &document, QString *message = nullptr, int *line = nullptr,
                   int *column = nullptr);
// The file name of an add-on's operator file as a path inside
// "<userData>Addons/xml/"; empty when the name is not a plain file name or
// the result would leave that folder.
QString AddonDefinitionPath(const QString &userDataFolder, const QString &fileName);
// The neutral points of a spline preset (category, preset): category 1
// gradation curves start as the identity, every other category as a full
// mask. Six points, x at even and y at odd indexes; the rest 0.
void SplinePresetPoints(unsigned int category, unsigned int preset, float out[256]);
// The chain entry an operator of the list starts from: its kernel, name,
// category and the definition's pass flags, active, with no parameter rows.
SPostProcessingOperator ChainEntryTemplate(const SPPOperatorDefinition &def);

} // namespace PPOperatorDefinitions

// Accepts definitions over several documents: a kernel already known
// (compared without regard to case) is skipped; categories keep the order of
// their first accepted definition.
class CPPOperatorDefinitionReader
{
public:
    // Reads the accepted definitions of one document in document order.
    // Refused definitions leave a line in `log` (when given).
    QList<SPPOperatorDefinition> Read(const QDomDocument &document, SPPReadSummary *summary,
                                      QTextStream *log = nullptr);

    bool IsKnownKernel(const QString &kernel) const;
    const QStringList &Categories() const { return m_Categories; }

private:
    QStringList m_KnownKernels;
    QSet<QString> m_KnownKernelsLower;
    QStringList m_Categories;
    QSet<QString> m_CategorySet;
};
