#pragma once
// Folder trees of projects and restore points, and the writer that replaces a
// project file and its data folder as one unit.
//
// The writer never touches the existing file or folder until the new ones
// are complete: everything is written under staging names beside the target
// (same folder, so renames never copy), and only then renamed into place,
// the data folder first and the file last. Any failure before the last
// rename puts the old folder back and removes the staging, so the previous
// project stays byte for byte. Small settings files that go in the same way
// use the same writer without a data folder.
#include <QString>

#include <functional>

namespace ProjectFolders {

// Copies the tree below source into destination (created with its parents).
// An existing target file is replaced only with overwrite; otherwise it makes
// that copy fail. The walk goes on after a failure. True when every folder
// and file was copied; false for a missing or linked source (nothing is
// created then). No link is followed at any depth: a linked file or folder
// inside is left out and makes the copy fail, as does anything that is
// neither a folder nor a regular file.
bool CopyDir(const QString &source, const QString &destination, bool overwrite);
// Deletes the folder with everything in it; true when it is gone or never
// existed. Stops at the first entry that cannot be removed.
bool RemoveDir(const QString &folder);
// Deletes the files directly inside the folder, keeps its sub-folders; true
// when every deletion succeeded or the folder does not exist.
bool RemoveAllFilesInDir(const QString &folder);

// "name.verdaneProject" -> "name.verdanedata" in the same folder (the base
// name is the file name up to its last "."), "/" separators, no trailing "/".
QString DataFolderOf(const QString &projectPath, const QString &dataExtension);

// The restore-point folder name "temp<n>": n for such a name, else -1. Only
// names made of "temp" and decimal digits count.
int RestorePointNumber(const QString &name);

class CAtomicProjectWriter
{
public:
    // dataFolder empty: the file alone.
    CAtomicProjectWriter(const QString &filePath, const QString &dataFolder);
    ~CAtomicProjectWriter();
    CAtomicProjectWriter(const CAtomicProjectWriter &) = delete;
    CAtomicProjectWriter &operator=(const CAtomicProjectWriter &) = delete;

    // Creates the target's folder when missing and the staging file and
    // staging folder beside the targets. False when that is not possible
    // (unwritable folder, a file where a folder has to be).
    bool Begin();
    QString StagingFile() const { return m_strStagingFile; }
    QString StagingFolder() const { return m_strStagingFolder; }

    // Marks the write as failed; Commit then refuses.
    void Fail(const QString &reason);
    bool Failed() const { return m_bFailed; }
    QString FailureReason() const { return m_strReason; }

    // Copies each sub-folder of the current data folder that the staging
    // folder does not hold yet and that keep() accepts. A failed copy fails
    // the write, and so does a data folder that is a link (its target would
    // become part of the project).
    void CarryOverSubfolders(const std::function<bool(const QString &name)> &keep);

    // Renames into place (folder first, file last) and removes the old
    // folder. False, with everything as before, when anything failed.
    bool Commit();
    // Removes the staging file and folder (also done by the destructor
    // when the write was not committed).
    void Abort();

private:
    QString m_strFile;
    QString m_strFolder;
    QString m_strStagingFile;
    QString m_strStagingFolder;
    QString m_strReason;
    bool m_bFailed = false;
    bool m_bBegun = false;
    bool m_bDone = false;
};

// What a save that never ended (the program stopped half-way) left beside
// the project: staging files named after the project file, staging folders
// and folders set aside named after its data folder, each with the writer's
// six-character suffix, and the settings library's lock files of those
// staging files that no running program holds. Nothing else is touched.
// While the data folder is missing, the newest folder set aside holds the
// project's only copy of its data (the stop fell between the two renames of
// a commit): it is renamed back first. When the stop fell after the data folder's rename and before
// the file's, the new data stand beside the old file: as a failed commit
// does, the old data come back in their place. The other leftovers are
// removed. Every step is printed.
// Returns false when a leftover could not be removed or restored.
bool CleanUpInterruptedSave(const QString &filePath, const QString &dataFolder);

// Test seam: called before each rename of a commit with the step's name
// ("folder-aside", "folder-in", "file-in"); returning false makes that rename
// fail as the file system would.
using RenameProbe = std::function<bool(const char *step)>;
void SetRenameProbe(RenameProbe probe);

} // namespace ProjectFolders
