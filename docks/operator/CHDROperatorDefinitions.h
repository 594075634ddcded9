#pragma once
// The HDR operator definitions of the operator dock: which merge operators
// the user can choose, their kernel names and the sliders of their parameter
// pages. Read from an XML document (the embedded ":/operators/HDROperators.xml").
#include <QString>
#include <QStringList>
#include <QVector>

class QByteArray;

struct SHDRParameterDefinition {
    bool bVisible = false; // the attribute reads exactly "1"
    int iOrder = 0;        // place on the page
    QString strType;       // only "slider" makes a control
    QString strStyle;      // gradient stops of the groove (translation key)
    QString strTooltip;    // tool-tip key
    QString strName;       // title (translation key)
    QString strLow;        // text at the minimum end (translation key)
    QString strHigh;       // text at the maximum end (translation key)
    QString strUnit;       // unit, not translated
    int iMin = 0;
    int iMax = 0;
    float fDefault = 0.0f; // start and reset value, fraction 0..1 of the range
    int iGrating = 0;      // quantisation step; 0 when the text is no integer

    // Whether the parameter gets a slider on its page.
    bool hasSlider() const { return bVisible && strType == QLatin1String("slider"); }
};

struct SHDROperatorDefinition {
    QString strName;   // list text (translation key)
    QString strKernel; // kernel name handed to the series
    int iWhiteOpacity = 0;
    // In element order: element position k is row k of the parameter block.
    QVector<SHDRParameterDefinition> vecParameters;
};

struct SHDROperatorDefinitions {
    // The operators the dock shows, in document order.
    QVector<SHDROperatorDefinition> vecOperators;
    // One line per problem (also written to standard output).
    QStringList listErrors;
};

// The highest operator version the dock shows.
constexpr int kHDROperatorMaxVersion = 200;
// Translation context of the texts of the definitions.
inline constexpr char kHDROperatorsContext[] = "HDROperators.xml";
inline constexpr char kHDROperatorsResource[] = ":/operators/HDROperators.xml";

// Parses a definition document. Operators that are hidden, of a newer
// version, or that have more parameter elements than a parameter block has
// rows are left out; the last are reported in listErrors. A document that is
// not well-formed gives no operators and one error line.
SHDROperatorDefinitions ParseHDROperatorDefinitions(const QByteArray &xml);

// Reads and parses a definition file; a file that cannot be opened gives no
// operators and no error (the dock is then built without operators).
SHDROperatorDefinitions LoadHDROperatorDefinitions(const QString &path = QString::fromLatin1(kHDROperatorsResource));

// An attribute text of the definitions translated in their context. The text
// is handed over as UTF-8 so that umlauts survive when no translation exists.
QString TranslateHDROperatorText(const QString &text);
