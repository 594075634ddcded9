/*
 * Plain functions that name, filter and step through history entries without touching widgets or
 * files; filterEntries() gets its data through the reader passed in.
 */
#include "windows/views/CHistoryViewModel.h"

#include <algorithm>
#include <cmath>

namespace HistoryView {

int periodDays(int comboIndex)
{
    // The last period equals the default day number 0x7ffffff; an index out of range also selects
    // it.
    static const int kDays[] = {0, 7, 30, 90, 365, 134217727};
    if (comboIndex < 0 || comboIndex > 5)
        return kDays[5];
    return kDays[comboIndex];
}

QString entryName(const SEntryKeys &entry, int viewWidth)
{
    QString name = entry.projectPath;
    if (name.isEmpty()) {
        if (entry.imagePaths.isEmpty())
            return {};
        name = entry.imagePaths.first();
        if (entry.images > 1)
            name += QString::asprintf(" (+%d)", entry.images - 1);
    }
    // A width of 294 allows 21 characters: n is 21 / 2 - 2 = 8, so a longer name becomes 8 + 5 + 8
    // = 21. With n at least 3, names of up to 6 characters stay whole.
    const int limit = std::max(0, viewWidth / 14);
    if (name.size() > limit) {
        const int n = std::max(3, limit / 2 - 2);
        if (name.size() > 2 * n)
            name = name.left(n) + QStringLiteral(" ... ") + name.right(n);
    }
    return name;
}

bool keepEntry(const SEntryKeys &entry, const QString &search, int today, int period)
{
    // A missing day number lies in the future and gives a negative age, so it passes every period.
    if (static_cast<long long>(today) - entry.dayNumber > period)
        return false;
    // An empty search matches any path, but an entry without image paths is dropped.
    return std::any_of(entry.imagePaths.cbegin(), entry.imagePaths.cend(),
                       [&](const QString &p) { return p.contains(search, Qt::CaseInsensitive); });
}

QStringList filterEntries(const QStringList &entryPaths, const QString &search, int today, int period,
                          const std::function<SEntryKeys(const QString &)> &read)
{
    QStringList kept;
    for (const QString &path : entryPaths)
        if (keepEntry(read(path), search, today, period))
            kept << path;
    return kept;
}

float clampTarget(float t, float last)
{
    // The negated test also catches NaN.
    if (!(last > 0.0f))
        return 0.0f;
    return std::clamp(t, 0.0f, last);
}

// From 5.0 these four give 2, 8, 4 and 6.
float previousPage(float t, float last) { return clampTarget(std::trunc(t - 2.51f), last); }
float nextPage(float t, float last) { return clampTarget(std::trunc(t + 3.0f), last); }
float toPrev(float t, float last) { return clampTarget(std::trunc(t - 0.51f), last); }
float toNext(float t, float last) { return clampTarget(std::trunc(t + 1.0f), last); }

bool showsCircle(int count) { return count >= 2; }

} // namespace HistoryView
