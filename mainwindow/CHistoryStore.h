#pragma once
// The history of opened and saved work: one small INI file per entry
// ("hist_%09d.ini") with a PNG thumbnail beside it ("image_%09d.png") and
// "index.ini" holding the number of the newest entry, all in the history
// folder of the per-user data folder. Numbers are never given twice until the
// history is cleared; readers skip the gaps that trimming leaves.
//
// The history view reaches the main window's part only through
// IHistoryView.
#include <QString>
#include <QStringList>

#include <functional>

class IHistoryView
{
public:
    virtual ~IHistoryView() = default;
    // Shows the view modally; the chosen entry is then selectedEntry().
    virtual void runModal() = 0;
    // Path of the entry file the user chose, empty when none.
    virtual QString selectedEntry() const = 0;
    // Forgets the position in the project list (true) or image list (false),
    // so that the next filtering shows the newest entry.
    virtual void resetPosition(bool project) = 0;
};

namespace History {

constexpr int kProductFamily = 15;
constexpr int kMaxProjectEntries = 100;
constexpr int kMaxImageEntries = 250;
// Entry numbers above this are not looked at (an index.ini cannot make a
// reader walk billions of names).
constexpr int kMaxIndex = 999999999;

// What an entry says about the work.
struct SEntryData {
    bool isProject = false;
    QString projectPath;
    bool hasSeries = false;
    QStringList imagePaths; // non-synthetic exposures, series order
    bool hasMaster = false;
    QString camera;
    unsigned width = 0;
    unsigned height = 0;
};

// "index.ini" -> "Index"; 0 when missing or not a number in 0..kMaxIndex.
int Index(const QString &folder);
void SetIndex(const QString &folder, unsigned index);

QString EntryPath(const QString &folder, unsigned number);
// The thumbnail of an entry file: "hist_" -> "image_" and ".ini" -> ".png"
// in the file name only (any case); the folder part never changes.
QString ThumbnailPathOf(const QString &entryPath);
// Thumbnail size of about 50,000 pixels with the picture's aspect.
void ThumbnailSize(int width, int height, int *thumbWidth, int *thumbHeight);

// Key readers (defaults when the key or the file is missing).
QString EntryDateTime(const QString &path);
int EntryImageCount(const QString &path);
int EntryDayNumber(const QString &path);
QString EntryCamera(const QString &path);
int EntryWidth(const QString &path);
int EntryHeight(const QString &path);
QString EntryProjectPath(const QString &path);
bool IsProjectEntry(const QString &path);
QStringList EntryImagePaths(const QString &path);
bool IsEntryFileValid(const QString &path);

// Writes the next entry (creating the folder) and returns its number and
// path; 0 when the folder cannot be made.
unsigned AddEntry(const QString &folder, const SEntryData &data, QString *entryPath);
// Deletes every other entry that describes the same work, thumbnail included.
void RemoveDuplicates(const QString &folder, unsigned number);
// Keeps the newest 100 valid project and 250 valid image entries; older
// ones go with their thumbnails.
void Cleanup(const QString &folder);
// Paths of valid entries, oldest first; either list may be null. progress
// (optional) gets the fraction done every 64 entries and at the end.
void CreateLists(const QString &folder, QStringList *projects, QStringList *images, bool wantProjects,
                 bool wantImages, const std::function<void(float)> &progress = {});
// Deletes every file of the folder, "index.ini" included.
void Clear(const QString &folder);

} // namespace History
