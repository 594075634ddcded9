/*
 * Manages numbered restore-point folders and works out how many of them the limits allow.
 * LevelsGiB and FreeGiB deliver the sizes that CountExcessLevels takes, and DeleteLevel removes
 * one level and closes the gap it leaves. ReadProjectLevel accepts a project's stored level only
 * as far as its folders exist without a gap. No state is kept between calls; the folders on disk
 * are the only record.
 */
#include "mainwindow/CRestorePoints.h"

#include "mainwindow/CProjectFolders.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace RestorePoints {

QString LevelFolder(const QString &userFolder, int level)
{
    return userFolder + QString::asprintf("temp%d", level);
}

QString LoadIconName(int level)
{
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level > 9)
        return QStringLiteral("UndoLaden10p");
    return QString::asprintf("UndoLaden%02d", level + 1);
}

void CanvasSize(int screenWidth, int *width, int *height)
{
    // Integer division cuts fractions: a screen 1920 wide gives 640 x 480, one 1000 wide gives 333
    // x 249.
    const int w = std::max(0, screenWidth) / 3;
    if (width)
        *width = w;
    if (height)
        *height = w * 3 / 4;
}

void FitToCanvas(int sourceWidth, int sourceHeight, int canvasWidth, int canvasHeight, int *width, int *height)
{
    float w = float(std::max(0, sourceWidth));
    float h = float(std::max(0, sourceHeight));
    // Bounded: even 32767 pixels reach a one-pixel canvas in about 104000 steps.
    for (int i = 0; i < 200000 && (w > float(canvasWidth) || h > float(canvasHeight)); ++i) {
        // Both sides shrink by the same factor until the tighter one fits, which keeps the aspect
        // ratio.
        w *= 0.9999f;
        h *= 0.9999f;
    }
    if (width)
        *width = int(std::floor(w + 0.5f));
    if (height)
        *height = int(std::floor(h + 0.5f));
}

int CountExcessLevels(int amount, double reserveGiB, double sizeGiB, double freeGiB, int highest)
{
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(sizeGiB > 0.0) || freeGiB < 0.0 || highest <= 0)
        return -1;
    const bool lowSpace = reserveGiB > freeGiB;
    if (!lowSpace && highest < amount)
        return -1;
    // Levels count from 0, so highest 12 means 13 levels; with amount 10 this gives 3 and leaves
    // 10.
    const int byAmount = highest >= amount ? highest - amount + 1 : 0;
    int bySpace = 0;
    if (lowSpace) {
        // Takes every level as average in size: 10 GiB in levels 0..9 is 1 GiB each, so a reserve
        // of 5 GiB with 2 GiB free asks for 3 levels.
        const double perLevel = sizeGiB / double(highest + 1);
        const double levels = (reserveGiB - freeGiB) / perLevel;
        // The newest level always stays.
        bySpace = levels >= double(highest) ? highest : int(levels);
    }
    return std::max(byAmount, bySpace);
}

std::int64_t FolderBytes(const QString &folder)
{
    std::int64_t total = 0;
    // Links are neither counted nor followed, so data outside the tree does not add to the size.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

double FreeGiB(const QString &folder)
{
    Platform::DiskSpace space;
    if (!Platform::diskFreeSpace(folder, &space))
        return -1.0;
    return double(space.freeBytesAvailable) / (1024.0 * 1024.0 * 1024.0);
}

double LevelsGiB(const QString &userFolder, int highest)
{
    std::int64_t total = 0;
    for (int i = 0; i <= highest; ++i)
        total += FolderBytes(LevelFolder(userFolder, i));
    return double(total) / (1024.0 * 1024.0 * 1024.0);
}

bool DeleteLevel(const QString &userFolder, int index, int highest)
{
    if (index < 0 || index > highest)
        return false;
    // The folder must be gone before the renames start, because a rename onto a folder that still
    // has content fails. A level already missing counts as removed.
    if (!ProjectFolders::RemoveDir(LevelFolder(userFolder, index)))
        return false;
    // Ascending order matters, as each rename needs the name freed by the step before: deleting 2
    // of 0..4 moves temp3 to temp2, then temp4 to temp3.
    for (int i = index + 1; i <= highest; ++i) {
        const QByteArray from = QFile::encodeName(LevelFolder(userFolder, i));
        const QByteArray to = QFile::encodeName(LevelFolder(userFolder, i - 1));
        if (std::rename(from.constData(), to.constData()) != 0)
            return false;
    }
    return true;
}

int ReadProjectLevel(const QString &dataFolder, int maxAmount)
{
    // A link or a FIFO in place of the file is no level of this project;
    // a missing file reads as one without the key.
    constexpr qint64 kMaxTimelineBytes = 64 * 1024;
    const Platform::CRegularIniCopy copy(dataFolder + QStringLiteral("/timeline.ini"), kMaxTimelineBytes);
    if (copy.result() != Platform::ERegularFile::Opened && copy.result() != Platform::ERegularFile::Missing)
        return -1;
    int level = 0;
    if (copy.settings() && copy.settings()->contains(QStringLiteral("undolevel"))) {
        bool ok = false;
        const qlonglong value = copy.settings()->value(QStringLiteral("undolevel")).toLongLong(&ok);
        if (!ok || value < 0)
            return -1;
        // Limited while still 64 bits wide, so a huge stored number cannot overflow the int.
        level = int(std::min<qlonglong>(value, kMaxLevels - 1));
    }
    // maxAmount 10 allows level 9 at most; 0 gives -1, and the loop below then does not run.
    level = std::min(level, std::max(0, std::min(maxAmount, kMaxLevels)) - 1);
    // With "undolevel" 5 but temp2 missing the result is 1; without temp0 it is -1, even when the
    // key was absent and level defaulted to 0.
    for (int i = 0; i <= level; ++i)
        if (!QFileInfo(dataFolder + QString::asprintf("/temp%d", i)).isDir())
            return i - 1;
    return level;
}

QByteArray ReadThumbnail(const QString &levelFolder)
{
    QFile file;
    QByteArray data;
    if (Platform::openRegularFile(levelFolder + QStringLiteral("/undo.dat"), kThumbBytes, file) ==
            Platform::ERegularFile::Opened &&
        file.size() == kThumbBytes)
        data = file.read(kThumbBytes);
    // Also catches a read that ended early, so the caller gets exactly kThumbBytes bytes in every
    // case.
    if (data.size() != kThumbBytes)
        data = QByteArray(kThumbBytes, '\0');
    return data;
}

} // namespace RestorePoints
