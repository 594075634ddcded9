#pragma once
// Handing the result over to another program: where the handed-over file
// goes and what it is called, the private export folder, the applications
// of the product family found through their link files, and the numbered
// files and pixel work of a synthetic or exported exposure series.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// ---- names and places -------------------------------------------------------------------

// The folder of a source image path or folder text: backslashes become "/"
// and the text is cut after its last "/" (the folder keeps it).
QString HandOverSourceFolder(const QString &sourcePath);
// prefix + "_" + name + "_" + suffix, each of prefix and suffix only when not empty.
QString HandOverName(const QString &baseName, const QString &prefix, const QString &suffix);
// "_YYYYMMDD_HHMMSS" of the given local time.
QString HandOverTimeStamp(const QDateTime &now);
// folder + name + fileType; when the file written for it already exists
// (".tif32" is written as ".tif") the time stamp goes in before the type.
QString HandOverSaveTarget(const QString &folder, const QString &name, const QString &fileType,
                           const QDateTime &now);
// The extension for the options' export format index: 0 ".tif", 1 ".jpg",
// anything else ".tiff".
QString HandOverExtension(int formatIndex);

// The export folder (trailing "/") for the results handed to editors and
// the family's applications: a private folder of the user, created with
// mode 0700. An existing entry that is a symbolic link, no folder, or owned
// by another account is refused (empty result, *error says why). Before a
// hand-over its "*.ti*" and "*.jp*" files are removed; *removed lists them.
QString PrepareHandOverFolder(const QString &folder, QStringList *removed, QString *error);

// ---- the product family ------------------------------------------------------------------

struct SFamilyApplication {
    QString strDisplayName;
    QString strApplication; // the program started for it
    QString strLinkFile;
};

// The link files ("*.ini", files only, sorted by name) of folder, listed by
// family ascending, version 4 down to 0 and file name. Left out: this
// program's own family and version, display names containing "video" (any
// case), versions outside 0..4, negative families, files larger than 64 KiB,
// and every file whose Application is not a program that may be started
// (Platform::isTrustedExecutable). A missing folder gives an empty list.
QList<SFamilyApplication> ListFamilyApplications(const QString &folder, int ownFamily, int ownVersion);
// The index of the last name equal to selected; -1 when none is.
int SelectedFamilyIndex(const QStringList &names, const QString &selected);

// ---- synthetic and exported exposure series ---------------------------------------------

// "%1_%2.%3": the path without its last "." and what follows, the 1-based
// number with two digits, the path's suffix.
QString NumberedSeriesName(const QString &path, int number);

struct SSeriesRange {
    int iEV;              // the range +-EV
    float fFractionFrom;  // exposure slider position of the first image
    float fFractionTo;
    float fGammaFrom;
    float fGammaTo;
};
constexpr int kSeriesRangeCount = 4;
// Range 0..3: +-1, +-2, +-4, +-6 EV (clamped).
const SSeriesRange &SeriesRange(int index);
// Image i of n (n >= 2).
float SeriesExposureFraction(const SSeriesRange &range, int i, int n);
float SeriesGamma(const SSeriesRange &range, int i, int n);
// 65536 entries: trunc((v / 65535)^gamma * 65535).
void BuildSeriesGammaTable(float gamma, std::uint16_t *table);
// Every sample of an RGB48 picture through the table, in row bands.
// 0, -2 without a buffer, -7 for a side below 1.
int ApplySeriesGammaTable(const std::uint16_t *source, std::uint16_t *destination, int width, int height,
                          const std::uint16_t *table);

// ---- grey pictures --------------------------------------------------------------------------

// RGB48 whose three samples all take the second (green) sample of the source
// pixel (depth map), or the plane's value (mask). 0, -2, -7 as above.
int GreyPictureFromGreen(const std::uint16_t *rgb48, int width, int height, std::uint16_t *destination);
int GreyPictureFromPlane(const std::uint16_t *plane, int width, int height, std::uint16_t *destination);
