/*
 * Turns the operator XML into plain structs for the dock. Loading reads the file and passes its
 * bytes to the parser, which walks the operator elements below the root, filters them and reads
 * their parameters in order. Problems go through report, and a rejected operator does not stop the
 * ones after it.
 */
#include "docks/operator/CHDROperatorDefinitions.h"

#include "engine/base/MP_params.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <cstdio>

namespace {

// A missing attribute and a text such as "2.5" both give 0, so callers cannot tell them from a
// real 0.
int intAttribute(const QDomElement &element, const char *name)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

void report(SHDROperatorDefinitions &out, const QString &line)
{
    out.listErrors.append(line);
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Flushed so that the line appears at once even when the output is buffered.
    std::fflush(stdout);
}

SHDRParameterDefinition readParameter(const QDomElement &element)
{
    SHDRParameterDefinition p;
    p.bVisible = element.attribute(QStringLiteral("visible")) == QLatin1String("1");
    p.iOrder = intAttribute(element, "order");
    p.strType = element.attribute(QStringLiteral("type"));
    p.strStyle = element.attribute(QStringLiteral("style"));
    p.strTooltip = element.attribute(QStringLiteral("tooltip"));
    p.strName = element.attribute(QStringLiteral("name"));
    p.strLow = element.attribute(QStringLiteral("low"));
    p.strHigh = element.attribute(QStringLiteral("high"));
    p.strUnit = element.attribute(QStringLiteral("unit"));
    p.iMin = intAttribute(element, "min");
    p.iMax = intAttribute(element, "max");
    bool ok = false;
    // toFloat also accepts the text "nan", so ok alone does not prove a usable number; f == f is
    // false just for NaN.
    const float f = element.attribute(QStringLiteral("default")).toFloat(&ok);
    // A default outside the range or not a number would put the slider
    // anywhere; the slider clamps fractions, so only non-numbers need care.
    p.fDefault = (ok && f == f) ? f : 0.0f;
    p.iGrating = intAttribute(element, "grating");
    return p;
}

} // namespace

SHDROperatorDefinitions ParseHDROperatorDefinitions(const QByteArray &xml)
{
    SHDROperatorDefinitions out;
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, &message, &line, &column)) {
        report(out, QStringLiteral("ERROR in HDROperators.xml: %1 at line %2 column %3").arg(message).arg(line).arg(column));
        return out;
    }
    for (QDomElement op = document.documentElement().firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        if (op.attribute(QStringLiteral("visible")) != QLatin1String("1"))
            continue;
        // Version 200 is still shown, 201 is not. A missing version reads as 0 and passes.
        if (intAttribute(op, "version") > kHDROperatorMaxVersion)
            continue;
        SHDROperatorDefinition def;
        def.strName = op.attribute(QStringLiteral("name"));
        def.strKernel = op.attribute(QStringLiteral("kernel"));
        def.iWhiteOpacity = intAttribute(op, "whiteopacity");
        // Hidden parameters are appended too. Skipping them would shift the later ones to wrong
        // rows of the parameter block.
        for (QDomElement p = op.firstChildElement(QStringLiteral("parameter")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("parameter")))
            def.vecParameters.append(readParameter(p));
        // Exactly MP_MAX_PARAMETER parameters still fit. With more, the whole operator is dropped
        // rather than cut short.
        if (def.vecParameters.size() > MP_MAX_PARAMETER) {
            report(out, QStringLiteral("ERROR in HDROperators.xml: operator \"%1\" has %2 parameters, the parameter "
                                       "block holds %3 -> operator left out")
                            .arg(def.strName)
                            .arg(def.vecParameters.size())
                            .arg(MP_MAX_PARAMETER));
            continue;
        }
        out.vecOperators.append(def);
    }
    return out;
}

SHDROperatorDefinitions LoadHDROperatorDefinitions(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseHDROperatorDefinitions(file.readAll());
}

QString TranslateHDROperatorText(const QString &text)
{
    return QCoreApplication::translate(kHDROperatorsContext, text.toUtf8().constData());
}
