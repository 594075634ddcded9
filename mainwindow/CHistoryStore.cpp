/*
 * Stores each history entry as a numbered INI file and keeps nothing in memory, so every call
 * reads the files again. The number in index.ini is the upper end of the scans in RemoveDuplicates
 * and CreateLists, which walk from 1 up to it and skip numbers without a file. AddEntry raises
 * that number and then writes the entry; RemoveDuplicates takes the number AddEntry returned and
 * compares the other entries with it. Cleanup trims from the front of the lists CreateLists
 * builds, so it relies on their ascending order.
 */
#include "mainwindow/CHistoryStore.h"
#include "platform/PlatformFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <cmath>
#include <cstdio>

namespace History {

namespace {

// AddEntry and the readers share these keys; with another spelling, entries already on disk would
// lose their values and fail IsEntryFileValid.
const QString kIsProject = QStringLiteral("IsProject");
const QString kProjectPath = QStringLiteral("ProjectPath");
const QString kImages = QStringLiteral("Images");

// Index 7 gives "ImagePath_00007"; readCount's limit of 100000 keeps the highest index read at
// 99999, which still fits five digits.
QString imageKey(int i) { return QString::asprintf("ImagePath_%05d", i); }

// A count read from an entry: whole numbers 0..100000 only.
int readCount(const QSettings &s, const QString &key, int fallback)
{
    // The fallback stands for a missing key as well as for a bad value, so callers choose it by
    // need: 0 reads as no images, while -1 lets IsEntryFileValid reject the entry.
    if (!s.contains(key))
        return fallback;
    bool ok = false;
    const qlonglong v = s.value(key).toLongLong(&ok);
    return ok && v >= 0 && v <= 100000 ? int(v) : fallback;
}

int readInt(const QString &path, const QString &key, int fallback)
{
    const QSettings s(path, QSettings::IniFormat);
    if (!s.contains(key))
        return fallback;
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok ? v : fallback;
}

// Results of the removal are not checked, so an entry without a thumbnail is no error.
void removeEntryFiles(const QString &entryPath)
{
    for (const QString &file : {entryPath, ThumbnailPathOf(entryPath)}) {
        std::printf("Remove: %s\n", qPrintable(file));
        QFile::remove(file);
    }
}

} // namespace

int Index(const QString &folder)
{
    const QSettings s(folder + QStringLiteral("index.ini"), QSettings::IniFormat);
    bool ok = false;
    const qlonglong v = s.value(QStringLiteral("Index"), 0).toLongLong(&ok);
    // With 0 the scans, which start at 1, do not run at all.
    return ok && v > 0 && v <= kMaxIndex ? int(v) : 0;
}

void SetIndex(const QString &folder, unsigned index)
{
    QString why;
    if (!Platform::writeSettingsFile(folder + QStringLiteral("index.ini"),
                                     [index](QSettings &s) { s.setValue(QStringLiteral("Index"), index); }, &why))
        std::printf("CHistoryStore -> %s\n", qPrintable(why));
}

QString EntryPath(const QString &folder, unsigned number)
{
    // No separator is added, so the folder must end in a slash: "h/" and 42 give
    // "h/hist_000000042.ini".
    return folder + QString::asprintf("hist_%09u.ini", number);
}

QString ThumbnailPathOf(const QString &entryPath)
{
    // Without a slash lastIndexOf gives -1, so the whole path is taken as the name and the folder
    // part is empty.
    const int slash = entryPath.lastIndexOf(QLatin1Char('/'));
    QString name = entryPath.mid(slash + 1);
    name.replace(QStringLiteral("hist_"), QStringLiteral("image_"), Qt::CaseInsensitive);
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"), Qt::CaseInsensitive);
    return entryPath.left(slash + 1) + name;
}

void ThumbnailSize(int width, int height, int *thumbWidth, int *thumbHeight)
{
    const double w = width, h = height;
    // The area ratio's root is the divisor for both sides: 6000 x 4000 gives sqrt(480), about
    // 21.9, and so 273 x 182. The product is taken in double because it could overflow an int. A
    // zero side gives 0 x 0 instead of a division by zero.
    const double s = std::sqrt(w * h / 50000.0);
    *thumbWidth = s > 0.0 ? int(w / s) : 0;
    *thumbHeight = s > 0.0 ? int(h / s) : 0;
}

QString EntryDateTime(const QString &path)
{
    const QSettings s(path, QSettings::IniFormat);
    return s.value(QStringLiteral("Date")).toString() + QStringLiteral(", ") + s.value(QStringLiteral("Time")).toString();
}

int EntryImageCount(const QString &path) { return readInt(path, kImages, 1); }
// The fallback is far above any present-day Julian day, so an entry without a day number compares
// as later than dated ones.
int EntryDayNumber(const QString &path) { return readInt(path, QStringLiteral("NumberOfDay"), 0x7FFFFFF); }
QString EntryCamera(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("CameraData")).toString();
}
int EntryWidth(const QString &path) { return readInt(path, QStringLiteral("Width"), -1); }
int EntryHeight(const QString &path) { return readInt(path, QStringLiteral("Height"), -1); }
QString EntryProjectPath(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).value(kProjectPath).toString();
}
bool IsProjectEntry(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).value(kIsProject, false).toBool();
}

QStringList EntryImagePaths(const QString &path)
{
    const QSettings s(path, QSettings::IniFormat);
    QStringList out;
    const int n = readCount(s, kImages, 0);
    for (int i = 0; i < n; ++i)
        out << s.value(imageKey(i)).toString();
    return out;
}

// An entry counts as valid only while the files it names still exist, so moving a single exposure
// takes it out of the lists and out of Cleanup's counts.
bool IsEntryFileValid(const QString &path)
{
    const QSettings s(path, QSettings::IniFormat);
    if (!s.contains(kIsProject))
        return false;
    bool ok = false;
    if (!s.contains(QStringLiteral("ProductFamily"))
        || s.value(QStringLiteral("ProductFamily")).toInt(&ok) != kProductFamily || !ok)
        return false;
    if (s.value(kIsProject).toBool()) {
        const QString project = s.value(kProjectPath).toString();
        return s.contains(kProjectPath) && !project.isEmpty() && QFileInfo(project).isFile();
    }
    if (!s.contains(kImages))
        return false;
    // A stored count of 0 passes, and the loop then has nothing to check; -1 marks a count that
    // cannot be used.
    const int n = readCount(s, kImages, -1);
    if (n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!s.contains(imageKey(i)))
            return false;
        const QString image = s.value(imageKey(i)).toString();
        if (image.isEmpty() || !QFileInfo(image).isFile())
            return false;
    }
    return true;
}

unsigned AddEntry(const QString &folder, const SEntryData &data, QString *entryPath)
{
    if (!QDir().mkpath(folder))
        return 0;
    // Numbers start at 1, which leaves 0 free as the failure result. The new number is stored
    // before the entry is written, so a failed write leaves a gap that readers skip.
    const unsigned n = unsigned(Index(folder)) + 1u;
    SetIndex(folder, n);
    const QString path = EntryPath(folder, n);
    QString why;
    if (!Platform::replaceSettingsFile(path, [&](QSettings &s) {
    s.setValue(kIsProject, data.isProject);
    if (data.isProject)
        s.setValue(kProjectPath, data.projectPath);
    const QDate today = QDate::currentDate();
    // Date and time are text in the system's language, for display; the Julian day below is the
    // form that can be compared.
    s.setValue(QStringLiteral("Date"), QLocale::system().toString(today, QLocale::LongFormat));
    s.setValue(QStringLiteral("Time"), QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    s.setValue(QStringLiteral("NumberOfDay"), today.toJulianDay());
    s.setValue(QStringLiteral("ProductFamily"), kProductFamily);
    // Without a series no image count is written, so a non-project entry of that kind fails
    // IsEntryFileValid, while a project entry needs only its project file.
    if (data.hasSeries) {
        for (int i = 0; i < data.imagePaths.size(); ++i)
            s.setValue(imageKey(i), data.imagePaths.at(i));
        s.setValue(kImages, int(data.imagePaths.size()));
        if (data.hasMaster) {
            s.setValue(QStringLiteral("CameraData"), data.camera);
            s.setValue(QStringLiteral("Width"), data.width);
            s.setValue(QStringLiteral("Height"), data.height);
        }
    }
    }, &why)) {
        std::printf("CHistoryStore -> %s\n", qPrintable(why));
        return 0;
    }
    if (entryPath)
        *entryPath = path;
    return n;
}

void RemoveDuplicates(const QString &folder, unsigned number)
{
    const QString path = EntryPath(folder, number);
    const QSettings entry(path, QSettings::IniFormat);
    const bool isProject = entry.value(kIsProject, false).toBool();
    const int images = readCount(entry, kImages, 0);
    const QString project = entry.value(kProjectPath).toString();
    const QStringList imagePaths = EntryImagePaths(path);
    const int count = Index(folder);
    for (int i = 1; i <= count; ++i) {
        if (unsigned(i) == number)
            continue;
        const QString other = EntryPath(folder, unsigned(i));
        // A missing INI file would read as an image entry with no images and no project, and could
        // pass for a match.
        if (!QFileInfo::exists(other))
            continue;
        const QSettings s(other, QSettings::IniFormat);
        if (s.value(kIsProject, false).toBool() != isProject || readCount(s, kImages, 0) != images
            || s.value(kProjectPath).toString() != project)
            continue;
        // Paths are compared position by position, so the same images in another order are a
        // different work. With no images this stays true and the project path alone has decided.
        bool same = true;
        for (int j = 0; j < images && same; ++j)
            same = s.value(imageKey(j)).toString() == imagePaths.value(j);
        if (same)
            removeEntryFiles(other);
    }
}

void CreateLists(const QString &folder, QStringList *projects, QStringList *images, bool wantProjects,
                 bool wantImages, const std::function<void(float)> &progress)
{
    const int count = Index(folder);
    for (int i = 1; i <= count; ++i) {
        const QString path = EntryPath(folder, unsigned(i));
        if (QFileInfo::exists(path) && IsEntryFileValid(path)) {
            if (IsProjectEntry(path)) {
                if (wantProjects && projects)
                    projects->append(path);
            } else if (wantImages && images) {
                images->append(path);
            }
        }
        // With 130 entries the calls come at 64, 128 and 130; the closing call after the loop also
        // serves an empty history.
        if (progress && (i % 64 == 0 || i == count))
            progress(float(i) / float(count));
    }
    if (progress)
        progress(1.0f);
}

void Cleanup(const QString &folder)
{
    QStringList projects, images;
    CreateLists(folder, &projects, &images, true, true);
    std::printf("Project entries found: %d - %d allowed\n", int(projects.size()), kMaxProjectEntries);
    std::printf("Image entries found: %d - %d allowed\n", int(images.size()), kMaxImageEntries);
    // With 103 projects the bound is 3 and the three oldest go; below the limit it is negative and
    // the loop does not run.
    for (int i = 0; i < projects.size() - kMaxProjectEntries; ++i)
        removeEntryFiles(projects.at(i));
    for (int i = 0; i < images.size() - kMaxImageEntries; ++i)
        removeEntryFiles(images.at(i));
}

void Clear(const QString &folder)
{
    const QDir dir(folder);
    // Sub-folders stay. With index.ini gone, the next entry gets number 1 again.
    for (const QString &name : dir.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden, QDir::Name))
        QFile::remove(dir.filePath(name));
}

} // namespace History
