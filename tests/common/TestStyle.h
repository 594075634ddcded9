#pragma once
// A stand-in style resolver for tests that build styled widgets without the
// main window's style engine: colour tags become grey, sizes 3 px, so the
// style sheets stay valid.
#include <QRegularExpression>
#include <QString>

namespace TestSupport {

inline QString PlainStyle(const QString &templ)
{
    static const QRegularExpression tag(QStringLiteral("#?STYLE_([A-Z]+)([+-]\\d+)?"));
    QString out = templ;
    QRegularExpressionMatch m;
    while ((m = tag.match(out)).hasMatch()) {
        const bool size =
            m.captured(1).contains(QLatin1String("RADIUS")) || m.captured(1).contains(QLatin1String("SIZE"));
        out.replace(m.capturedStart(), m.capturedLength(), size ? QStringLiteral("3px") : QStringLiteral("#808080"));
    }
    return out;
}

} // namespace TestSupport
