#pragma once
// What the timeline dock needs of the restore points, which the main window
// keeps: level n is a folder of its own; the levels run 0 .. level() without
// gaps. The dock lists them, writes a level's note and asks the store to
// load, take or remove one.
#include <QRect>
#include <QSize>
#include <QString>

class IRestorePointStore
{
public:
    virtual ~IRestorePointStore() = default;
    // The newest level, -1 when there is none.
    virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    // Folder of a level, without a trailing slash.
    virtual QString levelFolder(int level) const = 0;
    // Loads a level as the current work; false when it could not be read.
    virtual bool loadLevel(int level) = 0;
    // Takes the current state as a new, newest level (the dock gets the entry
    // through addEntry).
    virtual bool saveLevel() = 0;
    // Deletes a level and renames the later ones down by one. On success the
    // store has told the dock (removeEntry). False when the removal or a
    // rename failed: the folders stay as far as they got.
    virtual bool removeLevel(int level) = 0;
    // Changes of the result since the last restore point.
    virtual int changeCount() const = 0;
    // Size of all levels and free space of their drive in GiB; free space is
    // negative when unknown (0 is a real answer).
    virtual double levelsGiB() const = 0;
    virtual double freeGiB() const = 0;
    // Ticks or unticks the command that shows the dock by its entry count.
    virtual void syncAction() = 0;
    // Size of a level's preview picture and the rectangle of the main window
    // over which the large tool tip is centred.
    virtual QSize previewSize() const = 0;
    virtual QRect hostGeometry() const = 0;
};
