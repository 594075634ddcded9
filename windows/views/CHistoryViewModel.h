#pragma once
// Rules of the history viewer that do not need a widget: how an entry is
// named, which entries a search and an age period keep, and how the
// position moves through a list.
#include <QString>
#include <QStringList>

#include <functional>

namespace HistoryView {

// What the viewer reads of one entry file (missing keys give the store's
// defaults: no project path, no image paths, day number 0x7ffffff).
struct SEntryKeys {
    QString projectPath;
    QStringList imagePaths;
    int images = 1;
    int dayNumber = 0x7ffffff;
};

// The keys plus what the info lines of the hovered entry show.
struct SEntryInfo : SEntryKeys {
    QString camera;
    QString dateText; // "Date" + ", " + "Time"
    int width = -1;
    int height = -1;
};

// Period in days of the days-back combo's index (0 = today .. 5 = all).
int periodDays(int comboIndex);

// The entry's name line: its project path, else its first image path
// followed by " (+n)" for further images; shortened in the middle to fit
// viewWidth / 14 characters. Empty when the entry has neither.
QString entryName(const SEntryKeys &entry, int viewWidth);

// True when the entry lies within the period and one of its image paths
// holds the search text, ignoring case. The project path is not searched.
bool keepEntry(const SEntryKeys &entry, const QString &search, int today, int period);

// Paths of the entries kept, in order; read gives the keys of an entry path.
QStringList filterEntries(const QStringList &entryPaths, const QString &search, int today, int period,
                          const std::function<SEntryKeys(const QString &)> &read);

// Position targets, clamped to [0, last] (0 for an empty list).
float clampTarget(float t, float last);
float previousPage(float t, float last);
float nextPage(float t, float last);
float toPrev(float t, float last);
float toNext(float t, float last);

// The position bar shows a circle only for lists of two or more entries.
bool showsCircle(int count);

} // namespace HistoryView
