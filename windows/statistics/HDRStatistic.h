#pragma once
// The usage-statistics store: 104 named counters of what the user did with
// the program, kept in "statistic.ini" in the per-user data folder and never
// sent anywhere. Every part of the program reports events by counter key.
#include <QString>

#include <mutex>

class HDRStatistic
{
public:
    // folder: the per-user data folder, ending in "/". Loads the file and
    // writes it back at once, so it exists with every key after the first start.
    explicit HDRStatistic(const QString &folder);
    virtual ~HDRStatistic();

    HDRStatistic(const HDRStatistic &) = delete;
    HDRStatistic &operator=(const HDRStatistic &) = delete;

    // Adds amount to a summed counter, or raises a maximum to amount; then
    // rewrites the file. A report that does not raise a maximum changes and
    // writes nothing; an unknown name (compared case-sensitively) changes no
    // counter but rewrites the file. Safe to call from any thread.
    void addValue(QString name, int amount);

    void loadStatistic();
    void saveStatistic();

    // The statistics page (rich text) built from the counters as they are now.
    const QString &getStatisticText();

    // A counter's value by key; 0 for an unknown key.
    int value(const char *key) const;
    QString filePath() const { return m_strDataFolder + QStringLiteral("statistic.ini"); }

    static constexpr int kCounterCount = 104;
    // The counter keys in file order.
    static const char *const kKeys[kCounterCount];

private:
    void saveLocked();

    QString m_strDataFolder;
    QString m_strStatisticText;
    // Counters in file order (kKeys); the page reads them by key.
    int m_Counters[kCounterCount] = {};
    // One report's update and file write never interleave with another's:
    // the batch thread reports too.
    mutable std::mutex m_Mutex;
};
