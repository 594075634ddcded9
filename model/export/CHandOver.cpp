/*
 * Supplies the pieces for passing a result to another program: file names, a private folder
 * emptied of earlier results, the list of programs found through link files, and the numbers and
 * pixel work of an exposure series. For a series, a range row gives the exposure position and
 * gamma of each image, the gamma becomes a lookup table, and the table is applied to the picture.
 * The pixel functions check their arguments first and then share a small job description among row
 * bands; each band writes just its own rows, so no locking is needed. Apart from the constant
 * range table, no state is kept between calls.
 */
#include "model/export/CHandOver.h"

#include "model/export/CSaveFormats.h"
#include "platform/PlatformFiles.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {
namespace hand_over {

constexpr qint64 kMaxLinkFileBytes = 64 * 1024;

// Shared read-only by the bands. The table needs 65536 entries, since any 16-bit sample is used as
// an index without a check.
struct SGammaJob {
    const std::uint16_t *source;
    std::uint16_t *destination;
    const std::uint16_t *table;
    int width;
};

void gammaBand(TaskFuncParams job)
{
    const auto *shared = static_cast<const SGammaJob *>(job.shared);
    // Widened to size_t before multiplying, so the row offsets of large pictures do not overflow
    // an int. The end row yend is exclusive.
    const std::size_t rowSamples = std::size_t(shared->width) * 3;
    const std::uint16_t *table = shared->table;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::uint16_t *s = shared->source + std::size_t(y) * rowSamples;
        std::uint16_t *d = shared->destination + std::size_t(y) * rowSamples;
        for (std::size_t i = 0; i < rowSamples; ++i)
            d[i] = table[s[i]];
    }
}

// One job type covers both kinds of source: stride 3 with offset 1 takes the green sample of
// RGB48, stride 1 with offset 0 reads a single plane.
struct SGreyJob {
    const std::uint16_t *source;
    std::uint16_t *destination;
    int width;
    int stride; // samples a source pixel
    int offset; // sample taken
};

void greyBand(TaskFuncParams job)
{
    const auto *shared = static_cast<const SGreyJob *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t first = std::size_t(y) * std::size_t(shared->width);
        for (int x = 0; x < shared->width; ++x) {
            // For RGB48 of width 100, pixel x = 2 in row 1 has index 102 and reads sample 102 * 3
            // + 1 = 307. The destination has three samples a pixel for either source, so it starts
            // at 306.
            const std::uint16_t v = shared->source[(first + std::size_t(x)) * shared->stride + shared->offset];
            std::uint16_t *d = shared->destination + (first + std::size_t(x)) * 3;
            d[0] = d[1] = d[2] = v;
        }
    }
}

int greyPicture(const std::uint16_t *source, int width, int height, std::uint16_t *destination, int stride,
                int offset)
{
    if (!source || !destination)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    // The bands receive a pointer to this local job, which is valid only until this function
    // returns.
    SGreyJob job{source, destination, width, stride, offset};
    MP_runRowBands(greyBand, &job, height, MP_UI_GetThreadCount());
    return 0;
}

} // namespace hand_over
} // namespace

using namespace hand_over;

// Without any separator lastIndexOf gives -1, so left(0) returns an empty text. "C:\a\b.tif"
// becomes "C:/a/".
QString HandOverSourceFolder(const QString &sourcePath)
{
    QString folder = sourcePath;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder.left(folder.lastIndexOf(QLatin1Char('/')) + 1);
}

// "shot" with prefix "a" and suffix "b" gives "a_shot_b"; with both empty the name is unchanged.
QString HandOverName(const QString &baseName, const QString &prefix, const QString &suffix)
{
    QString name = baseName;
    if (!prefix.isEmpty())
        name = prefix + QLatin1Char('_') + name;
    if (!suffix.isEmpty())
        name += QLatin1Char('_') + suffix;
    return name;
}

QString HandOverTimeStamp(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}

// The parts are joined without a separator, so folder must already end in "/". The existence test
// uses the name that SaveFileName makes of the path, while the returned path keeps the requested
// type for the code that saves it.
QString HandOverSaveTarget(const QString &folder, const QString &name, const QString &fileType,
                           const QDateTime &now)
{
    const QString plain = folder + name + fileType;
    if (QFileInfo::exists(SaveFileName(plain)))
        return folder + name + HandOverTimeStamp(now) + fileType;
    return plain;
}

QString HandOverExtension(int formatIndex)
{
    switch (formatIndex) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

QString PrepareHandOverFolder(const QString &folder, QStringList *removed, QString *error)
{
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return QString();
    };
    // cleanPath drops a trailing "/". With it, the link test below would look at the folder behind
    // a link instead of the link itself.
    QString path = QDir::cleanPath(folder);
    const QFileInfo info(path);
    // Tested before exists(), which follows links and reports false for a link whose target is
    // gone.
    if (info.isSymLink())
        return refuse(QCoreApplication::translate("CHandOver", "Der Exportordner ist ein Verweis und wird nicht benutzt: %1").arg(path));
    if (info.exists()) {
        if (!info.isDir())
            return refuse(QCoreApplication::translate("CHandOver", "Der Exportordner ist kein Ordner: %1").arg(path));
        if (info.ownerId() != uint(::geteuid()))
            return refuse(QCoreApplication::translate("CHandOver", "Der Exportordner gehört einem anderen Benutzer: %1").arg(path));
    } else if (!QDir().mkpath(path)) {
        return refuse(QCoreApplication::translate("CHandOver", "Der Exportordner kann nicht angelegt werden: %1").arg(path));
    }
    // Applied to an existing folder as well as a new one, because mkpath creates with the
    // process's default permissions. It comes before the clearing, so the folder is already closed
    // to other accounts when its files are listed.
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return refuse(QCoreApplication::translate("CHandOver", "Der Exportordner kann nicht geschützt werden: %1").arg(path));
    const QDir dir(path);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : files) {
        const QString file = dir.filePath(name);
        // Recorded before the attempt, so the list also names files that could not be removed.
        if (removed)
            removed->append(file);
        QFile::remove(file); // one that cannot go stays, without a message
    }
    return path + QLatin1Char('/');
}

QList<SFamilyApplication> ListFamilyApplications(const QString &folder, int ownFamily, int ownVersion)
{
    struct SEntry {
        SFamilyApplication app;
        int family;
        int version;
        // Position in the name-sorted file list, the last sort criterion.
        int order;
    };
    QList<SEntry> entries;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (int k = 0; k < files.size(); ++k) {
        const QString path = dir.filePath(files[k]);
        // Checked before QSettings is created, so an oversized file is not parsed.
        if (QFileInfo(path).size() > kMaxLinkFileBytes)
            continue;
        QSettings link(path, QSettings::IniFormat);
        if (link.status() != QSettings::NoError)
            continue;
        bool familyOk = false, versionOk = false;
        const int family = link.value(QStringLiteral("Version_Family")).toInt(&familyOk);
        const int version = link.value(QStringLiteral("Version_Version")).toInt(&versionOk);
        // A missing or unreadable number counts as 0, which passes the range test below, so such a
        // link file can still be listed.
        SEntry entry{{link.value(QStringLiteral("Display_Name")).toString(),
                      link.value(QStringLiteral("Application")).toString(), path},
                     familyOk ? family : 0,
                     versionOk ? version : 0,
                     k};
        if (entry.family < 0 || entry.version < 0 || entry.version > 4)
            continue;
        if (entry.family == ownFamily && entry.version == ownVersion)
            continue;
        if (entry.app.strDisplayName.contains(QLatin1String("video"), Qt::CaseInsensitive))
            continue;
        // Only a program no other account can have changed is offered, and
        // exactly that file is started later.
        if (!Platform::isTrustedExecutable(entry.app.strApplication))
            continue;
        entries.append(entry);
    }
    // Family 1 version 4 comes before family 1 version 3, and both before family 2. Equal pairs
    // keep file name order.
    std::stable_sort(entries.begin(), entries.end(), [](const SEntry &a, const SEntry &b) {
        if (a.family != b.family)
            return a.family < b.family;
        if (a.version != b.version)
            return a.version > b.version;
        return a.order < b.order;
    });
    QList<SFamilyApplication> result;
    for (const SEntry &entry : entries)
        result.append(entry.app);
    return result;
}

int SelectedFamilyIndex(const QStringList &names, const QString &selected)
{
    int index = -1;
    // The loop runs on after a match, so with duplicates the last one counts: "A" in A, B, A gives
    // 2.
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == selected)
            index = i;
    return index;
}

QString NumberedSeriesName(const QString &path, int number)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last separator belongs to a folder name. "/a.b/shot.tif" with number 3
    // gives "/a.b/shot_03.tif"; numbers from 100 on keep all their digits.
    const bool hasSuffix = dot > slash;
    const QString stem = hasSuffix ? path.left(dot) : path;
    const QString suffix = hasSuffix ? path.mid(dot + 1) : QString();
    return QStringLiteral("%1_%2.%3").arg(stem).arg(number, 2, 10, QLatin1Char('0')).arg(suffix);
}

// The reference points into a static table and stays valid after the call. An index of 9 yields
// the last row, -1 the first.
const SSeriesRange &SeriesRange(int index)
{
    static const SSeriesRange ranges[kSeriesRangeCount] = {
        {1, 0.45f, 0.55f, 2.0f, 0.5f},
        {2, 0.4f, 0.6f, 3.0f, 0.35f},
        {4, 0.3f, 0.7f, 4.0f, 0.25f},
        {6, 0.2f, 0.8f, 6.0f, 0.12f},
    };
    return ranges[std::clamp(index, 0, kSeriesRangeCount - 1)];
}

float SeriesExposureFraction(const SSeriesRange &range, int i, int n)
{
    // With fewer than two images t is 0, which avoids a division by zero and gives the start of
    // the range.
    const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
    return range.fFractionFrom + (range.fFractionTo - range.fFractionFrom) * t;
}

float SeriesGamma(const SSeriesRange &range, int i, int n)
{
    const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
    // The square root moves the gamma faster at the start of the series. For range 0, i = 1 and n
    // = 5, t is 0.25 and s is 0.5, giving 0.5 * 2.0 + 0.5 * 0.5 = 1.25 where a linear step would
    // give 1.625.
    const float s = std::sqrt(t);
    return (1.0f - s) * range.fGammaFrom + s * range.fGammaTo;
}

void BuildSeriesGammaTable(float gamma, std::uint16_t *table)
{
    // gamma must be positive: pow(0, gamma) is infinite for a negative one and cannot be
    // converted. The ends then map to themselves; v = 32768 with gamma 2 gives 16384.25, stored as
    // 16384.
    for (int v = 0; v < 65536; ++v)
        table[v] = std::uint16_t(std::pow(double(v) / 65535.0, double(gamma)) * 65535.0);
}

int ApplySeriesGammaTable(const std::uint16_t *source, std::uint16_t *destination, int width, int height,
                          const std::uint16_t *table)
{
    if (!source || !destination || !table)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    SGammaJob job{source, destination, table, width};
    MP_runRowBands(gammaBand, &job, height, MP_UI_GetThreadCount());
    return 0;
}

int GreyPictureFromGreen(const std::uint16_t *rgb48, int width, int height, std::uint16_t *destination)
{
    return greyPicture(rgb48, width, height, destination, 3, 1);
}

int GreyPictureFromPlane(const std::uint16_t *plane, int width, int height, std::uint16_t *destination)
{
    return greyPicture(plane, width, height, destination, 1, 0);
}
