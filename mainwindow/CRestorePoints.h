#pragma once
// Restore points on disk: level n is the folder "temp<n>" of the per-user data
// folder, holding a whole project ("undo.verdaneProject" with its data
// folder), the preview picture "undo.png", the raw 160 x 120 RGB48 thumbnail
// "undo.dat" and "datetime.ini". The levels always run 0 .. n without gaps.
//
// The restore-point timeline dock shows the levels; the main window reaches
// it only through IRestorePointTimeline, and keeps the folders itself, so
// restore points work with or without the dock.
#include <QByteArray>
#include <QString>

#include <cstdint>

class IRestorePointTimeline
{
public:
    virtual ~IRestorePointTimeline() = default;
    // thumbnail: 160 x 120 RGB48, 115200 bytes. The new entry is the only
    // highlighted one and the highest index becomes index.
    virtual void addEntry(const QByteArray &thumbnail, int index, const QString &note, bool refreshTitle) = 0;
    virtual int entryCount() const = 0;
    // Removes every entry unless the busy flag is set; in either case the
    // highest index becomes -1, the busy flag is cleared and the title
    // refreshed.
    virtual void clearEntries() = 0;
    // Removes the entry of that level; the entries above move down by one.
    virtual void removeEntry(int index) = 0;
    virtual void updateTitle() = 0;
    virtual void clearHighlights() = 0;
    // Set before a level is loaded, so that the reset inside the load keeps
    // the entries.
    virtual void setBusy(bool busy) = 0;
    virtual int highestIndex() const = 0;
    virtual void setHighestIndex(int index) = 0;
};

namespace RestorePoints {

constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
constexpr int kThumbBytes = kThumbWidth * kThumbHeight * 6; // 115200
// Levels above this are never read from a project.
constexpr int kMaxLevels = 50000;

// userFolder + "temp<level>" (userFolder ends with "/").
QString LevelFolder(const QString &userFolder, int level);
// Icon of "Undopunkt holen": "UndoLaden" for -1, "UndoLaden01".."UndoLaden10"
// for levels 0..9, "UndoLaden10p" above.
QString LoadIconName(int level);

// Preview canvas: a third of the screen width, three quarters as high.
void CanvasSize(int screenWidth, int *width, int *height);
// The source size shrunk in steps of 0.9999 until it fits the canvas, then
// rounded; never enlarged.
void FitToCanvas(int sourceWidth, int sourceHeight, int canvasWidth, int canvasHeight, int *width, int *height);

// Levels to drop so that the limits hold (amount of levels, reserve of free
// disk space in GiB). sizeGiB: the levels' total size; freeGiB: free space of
// the drive, negative when unknown (a real 0 counts); highest: the newest
// level. -1 when nothing needs to go.
int CountExcessLevels(int amount, double reserveGiB, double sizeGiB, double freeGiB, int highest);
// Bytes of all files below the folder.
std::int64_t FolderBytes(const QString &folder);
// Free space of the drive that holds the folder in GiB, -1 when unknown.
double FreeGiB(const QString &folder);
// Total size of levels 0..highest in GiB.
double LevelsGiB(const QString &userFolder, int highest);

// Deletes level index and renames each higher level down by one (highest is
// the newest level). False when a removal or rename failed; the levels then
// stay as far as they got.
bool DeleteLevel(const QString &userFolder, int index, int highest);

// The newest level a project brings along: "undolevel" of its
// "timeline.ini" (0 when the key is missing, -1 when not a whole number or
// negative), cut at the first level folder missing from the project's data
// folder and at maxAmount levels.
int ReadProjectLevel(const QString &dataFolder, int maxAmount);

// The raw thumbnail of a level folder; black when it cannot be read whole.
QByteArray ReadThumbnail(const QString &levelFolder);

} // namespace RestorePoints
