/*
 * Turns a name and one brightness value into an INI preset with a single three-parameter operator.
 * The settings object is local, so its destructor has written the file to disk by the time the
 * function returns, and a caller can build a window on it directly.
 */
#pragma once
// Preset files written by the tests of the main window's presets flows.
#include <QSettings>
#include <QString>

namespace preset_files {

// A system preset file with one exposure-value operator (brighten > 0.5).
inline void writeExposurePreset(const QString &path, const QString &name, float brighten)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("TimeStamp"), 100 + int(brighten * 100));
    file.setValue(QStringLiteral("DisplayName"), name);
    file.setValue(QStringLiteral("Category"), QStringLiteral("natural"));
    file.beginGroup(QStringLiteral("Operator_000000"));
    file.setValue(QStringLiteral("Kernel"), QStringLiteral("MP_calcPixelExposureValue"));
    file.setValue(QStringLiteral("eType"), 3);
    file.setValue(QStringLiteral("bActive"), true);
    for (int row = 0; row < 3; ++row) {
        file.beginGroup(QStringLiteral("Parameter_%1").arg(row));
        file.setValue(QStringLiteral("eType"), row == 2 ? 5 : 0);
        const float value = row == 0 ? brighten : row == 1 ? 0.5f : 0.0f;
        file.beginWriteArray(QStringLiteral("pfValues"), row == 2 ? 2 : 1);
        file.setArrayIndex(0);
        // Values are stored as whole thousandths: a brighten of 0.9 gives 900 in row 0, row 1
        // holds 500, and row 2 holds 0 followed by 100000.
        file.setValue(QStringLiteral("uiValue"), quint32(value * 1000.0f));
        if (row == 2) {
            file.setArrayIndex(1);
            file.setValue(QStringLiteral("uiValue"), 100000u);
        }
        file.endArray();
        file.endGroup();
    }
    file.endGroup();
}

} // namespace preset_files
