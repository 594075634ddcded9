// `.cube` files for the window tests that choose a LUT.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace lut_files {

// An N = 2 table that turns the image into its negative.
inline QByteArray negativeCube()
{
    QByteArray text = "TITLE \"Negative\"\nLUT_3D_SIZE 2\n";
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r)
                text += QByteArray::number(1 - r) + ' ' + QByteArray::number(1 - g) + ' ' +
                        QByteArray::number(1 - b) + '\n';
    return text;
}

inline bool writeLUTFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

} // namespace lut_files
