/*
 * Puts together the heading line from translated keys, and finds the text view's size by trying
 * ever smaller shares of the screen width.
 */
#include "windows/info/InfoPageText.h"

#include <QCoreApplication>

QString InfoPageText::versionLine(bool videoEdition)
{
    const char *nameKey = videoEdition ? "VERSION_NAME_NEUTRAL CINAVO" : "VERSION_NAME_NEUTRAL VERDANE";
    const char *editionKey = videoEdition ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL";
    const QString version = videoEdition ? QStringLiteral("V1.14.03607") : QStringLiteral("V1.12.03607");
    return QCoreApplication::translate("Program", nameKey) + QLatin1Char(' ')
           + QCoreApplication::translate("Program", editionKey) + QStringLiteral(" - ") + version;
}

QSize InfoPageText::browserSize(int screenWidth, int screenHeight)
{
    int width = 0, height = 0;
    // On a 3840 x 1080 screen the heights 1344, 1248 and 1152 are too tall, and 55 % gives about
    // 2112 x 1056. The 1e-4 absorbs the rounding gathered by repeated subtraction, so the loop
    // ends at 10 %.
    for (float f = 0.70f;; f -= 0.05f) {
        const float w = float(screenWidth) * f;
        width = int(w);
        height = int(w * 0.5f);
        if (height < screenHeight || f <= 0.10f + 1e-4f)
            break;
    }
    return QSize(width, height);
}
