#pragma once
// The HTML page of the preset gallery and the file names of its pictures.
#include <QString>
#include <QStringList>

namespace PresetGallery {

// A preset title as a part of a file name: path separators, "..", control
// characters and the characters that file systems or URLs treat specially
// become "_"; the result is never empty and at most 100 characters long.
QString SafeFileNamePart(const QString &title);

// Entry k of the picture list: "%03d_" + safe title + ".jpg".
QString EntryFileName(int index, const QString &title);

struct SPage {
    QString heading;        // H: product and edition
    QString galleryWord;    // "Gallery", translated
    QString category;       // G
    QString imageFolder;    // S: "images/" + G + "/"
    QStringList images;     // file names in page order
    QString cameraWord;     // "Kamera", translated
    QString isoWord;        // "ISO", translated
    QString cameraModel;    // the master exposure's model
    int iso = 0;            // its ISO value (0 or below: none)
    QString createdWithWord;
    QString homepageUrl;
    QString versionText;    // "V1.12.03607"
    QString dateText;       // the current date in its textual form
};

// The page, lines ending in a single line feed. Every text from outside
// (titles, names, model, address) is HTML-escaped; links are percent-encoded.
QString BuildPage(const SPage &page);

} // namespace PresetGallery
