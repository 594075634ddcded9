/*
 * Makes the decisions of a batch run: which files are picked up, how loading is split into waves,
 * which exposure series a frame joins, where a result lands and how progress is worded. The scan
 * turns a folder into a sorted, filtered path list, and the matching functions then judge frames
 * by luminance, time, exposure, score or size. For the output, CResultStaging provides a locked
 * folder inside the target folder, and PlaceResultFile renames a finished file out of it to the
 * first free name. The staging object must outlive that rename, because its destructor deletes the
 * folder with everything still in it.
 */
#include "windows/batch/CBatchCore.h"
#include "platform/PlatformFiles.h"

#include <cstdio>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

// Sorts descending without regard to case, so "IMG_2" comes before "img_1". Equal texts give false
// both ways, as std::sort requires of its comparison.
bool caseInsensitiveGreaterThan(const QString &a, const QString &b) { return b.toLower() < a.toLower(); }

namespace BatchCore {

namespace {

// One selectable file type: a single bit of the type mask and the endings it stands for, each with
// its dot.
struct SExtensionGroup {
    int bit;
    QStringList extensions;
};

// The table's order is the order of the extension list.
const QVector<SExtensionGroup> &extensionGroups()
{
    // Endings are compared as whole suffixes, so ".tif" matches neither ".tiff" nor ".tif32" and
    // each spelling needs its own entry. The bits are not in numeric order here; a new group needs
    // a bit that is still free.
    static const QVector<SExtensionGroup> groups = {
        {1, {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}},
        {2, {".tif", ".tiff", ".tif32"}},
        {16, {".png"}},
        {32, {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic",
              ".sgi"}},
        {4, {".exr", ".hdr", ".pfm"}},
        {8, {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf",
             ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
    };
    return groups;
}

QString saveFormatFile(const QString &userFolder)
{
    return QDir(userFolder).filePath(QStringLiteral("batchsaveformat.ini"));
}

// Both modes share one settings file, so each needs its own key to keep its choice apart from the
// other's.
const char *saveFormatKey(bool hdr32) { return hdr32 ? "saveformat_fusion" : "saveformat_pp"; }

} // namespace

// Collects the endings of each group whose bit is set: 3 gives the six of bit 1 followed by the
// three of bit 2. Unknown bits are ignored, and 0 gives an empty list, with which ScanSourceFolder
// finds nothing.
QStringList ExtensionsForBits(int bits)
{
    QStringList list;
    for (const SExtensionGroup &group : extensionGroups())
        if (bits & group.bit)
            list += group.extensions;
    return list;
}

// Gathers candidates, sorts them, then filters by ending and by name. A refusal returns early with
// its reason in eResult and no paths, while a folder without matches keeps the default result and
// an empty list.
SScanResult ScanSourceFolder(const SScanRequest &request)
{
    SScanResult result;
    const QString folder = request.strFolder;
    const QFileInfo info(folder);
    // A relative path would depend on the working directory of the process, so it is refused like
    // a missing folder.
    if (folder.isEmpty() || info.isRelative() || !info.isDir()) {
        result.eResult = EScan::eNoSource;
        return result;
    }
    QStringList candidates;
    if (request.bRecursive) {
        // Walking a whole file system (with /proc and every mount) never ends
        // in any useful time: a root is refused with its sub-folders.
        if (QDir(info.absoluteFilePath()).isRoot()) {
            result.eResult = EScan::eRootRefused;
            return result;
        }
        // Without the FollowSymlinks flag the iterator does not descend into linked folders, so a
        // link pointing back up cannot make the walk circle. Hidden entries are not listed either,
        // as QDir::Hidden is not set.
        QDirIterator it(info.absoluteFilePath(), QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo entry = it.fileInfo();
            if (!entry.isDir())
                candidates << entry.filePath();
        }
    } else {
        // The pattern "*.*" needs a dot in the name, which costs nothing here because the endings
        // in the table all start with one.
        const QStringList names =
            QDir(folder).entryList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            candidates << folder + QLatin1Char('/') + name;
    }
    std::sort(candidates.begin(), candidates.end(), caseInsensitiveGreaterThan);
    // Counted before the filters, so a caller can tell an empty folder from one whose files were
    // all filtered out.
    result.iCandidates = int(candidates.size());

    const QStringList extensions = ExtensionsForBits(request.iTypeBits);
    for (const QString &path : std::as_const(candidates)) {
        const bool typeMatches = std::any_of(extensions.begin(), extensions.end(), [&](const QString &ext) {
            return path.endsWith(ext, Qt::CaseInsensitive);
        });
        if (!typeMatches)
            continue;
        if (!request.strTextFilter.isEmpty()) {
            // Only the last path segment is searched, so a folder name cannot satisfy the filter.
            // The segment keeps its leading slash, so a filter of "/img" matches just the names
            // that begin with "img".
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')));
            if (!name.contains(request.strTextFilter, Qt::CaseInsensitive))
                continue;
        }
        result.paths << path;
    }
    return result;
}

// Splits the files into loads of at most one full series when matchMode is set, otherwise of one
// file per thread. Seven files with matchMode 0 and three threads give 3, 3, 1; no files give no
// waves.
QVector<int> PlanLoadWaves(int files, int matchMode, int threadCount)
{
    // The lower bound of 1 keeps the loop below moving: with a limit of 0 the remaining count
    // would never shrink.
    const int limit = std::max(1, matchMode > 0 ? matchMode : threadCount);
    QVector<int> waves;
    for (int left = files; left > 0; left -= limit)
        waves << std::min(limit, left);
    return waves;
}

// The lower bound is included, the upper one is not. A NaN luminance fails both comparisons and is
// refused.
bool AcceptedForGrouping(float luminance) { return luminance >= 0.01f && luminance < 0.95f; }

// Asks for less similarity from very dark or very bright frames, lowering the bar by the distance
// beyond 0.2 or 0.8. With a block size of 6, luminance 0.9 gives 0.4 - 0.1 = 0.3. Over the range
// AcceptedForGrouping lets through, the result stays above 0.2.
float GroupingThreshold(float luminance, int mtbBlockSize)
{
    float threshold = mtbBlockSize == 6 ? 0.4f : 0.5f;
    if (luminance >= 0.8f)
        threshold -= std::fabs(luminance - 0.8f);
    else if (luminance <= 0.2f)
        threshold -= std::fabs(luminance - 0.2f);
    return threshold;
}

// Returns the index of the best score above the threshold, or -1. A negative score marks a card
// that must not be chosen.
int ChooseSeries(const QVector<float> &scores, float threshold)
{
    int chosen = -1;
    // Runs from the newest index down and demands a strictly higher score, so the later card wins
    // a tie. At 0.99 or more the search ends at once: {0.995, 0.992} gives index 1, although index
    // 0 scores higher.
    for (int i = int(scores.size()) - 1; i >= 0; --i) {
        const float score = scores[i];
        if (score < 0.0f)
            continue;
        if (score >= 0.99f)
            return i;
        // The threshold rises to each accepted score, which turns the minimum into a running
        // maximum.
        if (score > threshold) {
            chosen = i;
            threshold = score;
        }
    }
    return chosen;
}

// Takes the first run of digits and dots, so "f/5.6" gives 5.6. Text without a number, a run such
// as "1.2.3" and a zero all give 0, which SameExposureValue treats as unknown.
float FNumberFromText(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && !text[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const float value = text.mid(start, end - start).toFloat(&ok);
    return ok && std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

// Compares time * ISO / f-number squared, the light value of a shot. 1/100 s at ISO 100 and 1/200
// s at ISO 200 both give 1.0 with equal f-numbers, so they count as the same exposure. Without
// both times nothing can be said, and the answer is false.
bool SameExposureValue(const SExposureSetting &a, const SExposureSetting &b)
{
    if (!(a.fTime > 0.0f && b.fTime > 0.0f))
        return false;
    // Cameras write one setting the same way every time; the margin only
    // absorbs the divisions.
    double ea = a.fTime, eb = b.fTime;
    // ISO and f-number enter only when both frames have them; applied to one side alone they would
    // shift the values apart by far more than the margin.
    if (a.fISO > 0.0f && b.fISO > 0.0f) {
        ea *= a.fISO;
        eb *= b.fISO;
    }
    if (a.fFNumber > 0.0f && b.fFNumber > 0.0f) {
        ea /= double(a.fFNumber) * a.fFNumber;
        eb /= double(b.fFNumber) * b.fFNumber;
    }
    return std::fabs(ea - eb) <= 0.01 * std::max(ea, eb);
}

// The reach grows with the exposure time, because long exposures push the start of the next frame
// back: with a longest exposure of 5 s, frames up to 12 s apart still belong together. A negative
// distance means no usable time and gives false.
bool TakenTogether(qint64 secondsApart, float longestExposure)
{
    // Two seconds cover the rounding of the times to the second and the
    // camera's pause between frames.
    const double reach = 2.0 + 2.0 * std::max(0.0, double(longestExposure));
    return secondsApart >= 0 && double(secondsApart) <= reach;
}

// Picks the series for a frame in two stages: the nearest card in time if the times can be relied
// on, otherwise the best score above the threshold. Returns -1 if no card qualifies.
int ChooseSeriesForFrame(const QVector<SCardFit> &cards, float threshold, bool timesDistinct)
{
    // A card is out if it is full, already holds this exposure or has no positive score. Both
    // stages use this test, so nearness in time cannot override it.
    const auto open = [&](int i) {
        return cards[i].bRoom && !cards[i].bSameExposure && cards[i].fScore > 0.0f;
    };
    QVector<float> scores(cards.size(), -1.0f);
    if (timesDistinct) {
        qint64 nearest = -1;
        for (int i = 0; i < cards.size(); ++i)
            if (open(i) && cards[i].iSecondsApart >= 0 && cards[i].bTakenTogether
                && (nearest < 0 || cards[i].iSecondsApart < nearest))
                nearest = cards[i].iSecondsApart;
        // Cards at 3, 1 and 1 seconds with scores 0.9, 0.2 and 0.4 leave only the last two in
        // play, and the third is chosen. The -1 passed as threshold lets even a weak score win
        // here.
        if (nearest >= 0) {
            for (int i = 0; i < cards.size(); ++i)
                if (open(i) && cards[i].iSecondsApart == nearest && cards[i].bTakenTogether)
                    scores[i] = cards[i].fScore;
            // The time has chosen: the score only parts equally near cards.
            return ChooseSeries(scores, -1.0f);
        }
    }
    // With distinct times, this point is reached only if no open card was taken together with the
    // frame. Cards with a known but too distant time stay excluded; those without a time may still
    // win by score.
    for (int i = 0; i < cards.size(); ++i)
        if (open(i) && (!timesDistinct || cards[i].iSecondsApart < 0 || cards[i].bTakenTogether))
            scores[i] = cards[i].fScore;
    return ChooseSeries(scores, threshold);
}

// Matches by exact pixel size instead of content and takes the last card that fits. The mode
// serves as the series length, held between 1 and 3, and a card with a negative count is passed
// over.
int ChooseSeriesBySize(const QVector<SCardShape> &cards, int width, int height, int mode)
{
    const int room = std::min(std::max(mode, 1), 3);
    for (int i = int(cards.size()) - 1; i >= 0; --i) {
        const SCardShape &c = cards[i];
        if (c.iCount < 0 || c.iCount >= room || c.iWidth != width || c.iHeight != height || c.bSameExposure)
            continue;
        return i;
    }
    return -1;
}

// Keeps the ending in the title, so "a.jpg" and "a.png" become "a_jpg" and "a_png" and do not
// collide. Only the last dot splits: "a.b.jpg" gives "a.b_jpg".
QString CardTitleForFile(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString ending = dot < 0 ? fileName : fileName.mid(dot + 1);
    return base + QLatin1Char('_') + ending;
}

// Turns free text into a single file name without path separators. Control characters are dropped
// and reserved ones become "_": "../a:b" first becomes ".._a_b" and ends as "_a_b".
QString SafeFileTitle(const QString &title)
{
    QString out;
    out.reserve(title.size());
    for (const QChar c : title) {
        if (c.category() == QChar::Other_Control)
            continue;
        const bool refused = c == QLatin1Char('/') || c == QLatin1Char('\\')
                             || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?')
                             || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>')
                             || c == QLatin1Char('|');
        out += refused ? QLatin1Char('_') : c;
    }
    // Leading dots go after the replacement, so the result can be neither ".." nor a hidden file.
    // The fallback name covers titles of which nothing remains.
    qsizetype start = 0;
    while (start < out.size() && (out[start] == QLatin1Char('.') || out[start].isSpace()))
        ++start;
    out = out.mid(start).trimmed();
    return out.isEmpty() ? QStringLiteral("Batch") : out;
}

// ".tif32" only tells the 32-bit choice apart within the program; on disk the file ends in ".tif".
// Names must be tested with this ending, or a clash with an existing ".tif" would go unnoticed.
QString WrittenExtension(const QString &extension)
{
    return extension.compare(QLatin1String(".tif32"), Qt::CaseInsensitive) == 0 ? QStringLiteral(".tif") : extension;
}

namespace {

constexpr int kMaxResultNumber = 100000;

// The first try, -1, has no number; then come "_0", "_1" and so on, as in "Title.tif",
// "Title_0.tif", "Title_1.tif".
QString resultName(const QString &safeTitle, const QString &written, int n)
{
    return n < 0 ? safeTitle + written : QStringLiteral("%1_%2%3").arg(safeTitle).arg(n).arg(written);
}

// The error pointer may be null; a caller that passes none learns of the failure from the return
// value alone.
bool usableFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (!folder.isEmpty() && !info.isRelative() && info.isDir())
        return true;
    if (error)
        *error = QStringLiteral("no folder");
    return false;
}

// Also a link that leads nowhere holds its name.
bool nameTaken(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The leading dot hides the folder from normal listings. The constructor and the clean-up both
// build on this prefix, so a changed value would leave older folders behind for good.
const char kStagingPrefix[] = ".verdane-batch-";

} // namespace

// Only reports a name that is free at this moment and reserves nothing. PlaceResultFile walks the
// same sequence again when the file is really moved.
QString FreeResultName(const QString &folder, const QString &title, const QString &extension, QString *error)
{
    if (!usableFolder(folder, error))
        return QString();
    const QDir dir(folder);
    const QString safe = SafeFileTitle(title);
    const QString written = WrittenExtension(extension);
    for (int n = -1; n < kMaxResultNumber; ++n) {
        const QString name = resultName(safe, written, n);
        if (!nameTaken(dir.filePath(name)))
            return name;
    }
    if (error)
        *error = QStringLiteral("no free name");
    return QString();
}

// Lets the rename itself find out whether a name is taken, so a file that appears in the meantime
// leads to the next number rather than being overwritten.
QString PlaceResultFile(const QString &staged, const QString &folder, const QString &title, const QString &extension,
                        QString *error)
{
    if (!usableFolder(folder, error))
        return QString();
    const QDir dir(folder);
    const QString safe = SafeFileTitle(title);
    const QString written = WrittenExtension(extension);
    for (int n = -1; n < kMaxResultNumber; ++n) {
        const QString path = dir.filePath(resultName(safe, written, n));
        switch (Platform::renameNoReplace(staged, path, error)) {
        case Platform::ENoReplace::Renamed:
            return path;
        case Platform::ENoReplace::Taken:
            continue;
        // A failure other than a taken name would most likely meet the next number too, so the
        // search stops and the staged file is left to its owner.
        case Platform::ENoReplace::Failed:
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("no free name");
    return QString();
}

// Creates a private folder inside the target folder, so that staged files normally share its file
// system, which a plain rename needs. On failure the path stays empty and m_strError holds the
// reason.
CResultStaging::CResultStaging(const QString &folder)
{
    if (!usableFolder(folder, &m_strError))
        return;
    RemoveStaleResultStagings(folder);
    // mkdtemp writes the chosen letters over the six X, so it needs a writable buffer, and the
    // real path is read back from the same one.
    QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QLatin1String(kStagingPrefix) + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        m_strError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_strPath = QFile::decodeName(pattern);
    const int fd = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock marks the folder as in use. The system drops it when the process ends, even after a
    // crash, and RemoveStaleResultStagings relies on that to recognise leftovers.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The reason is stored before close and the removal, since both may change errno.
        m_strError = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        QDir(m_strPath).removeRecursively();
        m_strPath.clear();
        return;
    }
    m_iLock = fd;
}

CResultStaging::~CResultStaging()
{
    // The folder goes before the lock is released, so another run's clean-up cannot start on it
    // halfway through.
    if (!m_strPath.isEmpty())
        QDir(m_strPath).removeRecursively();
    if (m_iLock >= 0)
        ::close(m_iLock);
}

// Returns an empty path if the staging could not be set up; joined to an empty folder, the name
// would point into the working directory.
QString CResultStaging::filePath(const QString &fileName) const
{
    return m_strPath.isEmpty() ? QString() : QDir(m_strPath).filePath(fileName);
}

// Deletes staging folders whose owner no longer runs and returns how many went. Folders that
// cannot be opened, locked or fully removed are skipped and not counted.
int RemoveStaleResultStagings(const QString &folder)
{
    int removed = 0;
    // The six question marks match the letters mkdtemp fills in, and QDir::Hidden is needed
    // because of the leading dot. Links are left out here and again by O_NOFOLLOW, so the removal
    // stays within real folders.
    const QStringList names = QDir(folder).entryList({QLatin1String(kStagingPrefix) + QStringLiteral("??????")},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        // flock belongs to the open description, not to the process. A staging that this same
        // program still holds therefore refuses the lock here too and survives.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A lock that is free: the run that made it is gone.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && QDir(path).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

// Projects the time left from the average per finished item: 3 of 10 done in 90,000 ms leaves 7 *
// 30,000 = 210,000 ms, shown as 3 minutes 30 seconds. Before the first item is done there is no
// average, so only the count appears.
QString RunReport(int done, int total, double elapsedMs)
{
    QString report = QStringLiteral("%1/%2 ").arg(done).arg(total) + QCoreApplication::translate("HDRBatchProcessThread", "abgeschlossen");
    if (done <= 0)
        return report;
    const double remaining = double(total - done) * elapsedMs / double(done);
    const int minutes = int(remaining / 60000.0);
    const int seconds = int(remaining / 1000.0) % 60;
    // Under one second the time part is dropped, which also covers the finished run.
    if (minutes > 0 || seconds > 0) {
        report += QStringLiteral(" - ") + QCoreApplication::translate("HDRBatchProcessThread", "geschätze Restzeit") + QStringLiteral(": ");
        if (minutes > 1)
            report += QString::number(minutes) + QLatin1Char(' ') + QCoreApplication::translate("HDRBatchProcessThread", "Minuten") + QLatin1Char(' ');
        else if (minutes == 1)
            report += QStringLiteral("1 ") + QCoreApplication::translate("HDRBatchProcessThread", "Minute") + QLatin1Char(' ');
        if (seconds > 1)
            report += QString::number(seconds) + QLatin1Char(' ') + QCoreApplication::translate("HDRBatchProcessThread", "Sekunden");
        else if (seconds == 1)
            report += QStringLiteral("1 ") + QCoreApplication::translate("HDRBatchProcessThread", "Sekunde");
    }
    return report;
}

// Builds the full sentence for one skipped file. QT_TRANSLATE_NOOP only marks a text for the
// translation tools; the lookup happens in the last line, so the context named there must match
// the marked one.
QString LeftOutLine(const QString &fileName, ELeftOut why)
{
    const char *text = nullptr;
    switch (why) {
    case ELeftOut::eUnreadable:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow", "Die Datei konnte nicht als Bild gelesen werden.");
        break;
    case ELeftOut::eTooSmall:
        // This text lives in another translation context, so it is looked up here and does not
        // reach the shared return.
        return fileName + QStringLiteral(": ")
               + QCoreApplication::translate("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung.");
    case ELeftOut::eTooLarge:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow", "Das Bild ist zu groß, um geladen zu werden.");
        break;
    case ELeftOut::eNotPrepared:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow", "Das Bild konnte nicht für die Stapelverarbeitung vorbereitet werden.");
        break;
    case ELeftOut::eTooDark:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow",
                                 "Das Bild ist fast ganz schwarz und wird keiner Belichtungsreihe zugeordnet.");
        break;
    case ELeftOut::eTooBright:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow",
                                 "Das Bild ist fast ganz weiß und wird keiner Belichtungsreihe zugeordnet.");
        break;
    case ELeftOut::eNoRoom:
        text = QT_TRANSLATE_NOOP("HDRBatchWindow", "Keine Belichtungsreihe konnte das Bild aufnehmen.");
        break;
    }
    return fileName + QStringLiteral(": ") + QCoreApplication::translate("HDRBatchWindow", text);
}

// The short counterpart of LeftOutLine, in a context of its own, worded to fit between the
// brackets of RunSummary.
QString LeftOutNote(const QString &fileName, ELeftOut why)
{
    const char *text = nullptr;
    switch (why) {
    case ELeftOut::eUnreadable:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "nicht lesbar");
        break;
    case ELeftOut::eTooSmall:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "zu klein");
        break;
    case ELeftOut::eTooLarge:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "zu groß");
        break;
    case ELeftOut::eNotPrepared:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "nicht vorzubereiten");
        break;
    case ELeftOut::eTooDark:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "zu dunkel");
        break;
    case ELeftOut::eTooBright:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "zu hell");
        break;
    case ELeftOut::eNoRoom:
        text = QT_TRANSLATE_NOOP("HDRBatchProcessThread", "keine Belichtungsreihe frei");
        break;
    }
    return fileName + QStringLiteral(": ") + QCoreApplication::translate("HDRBatchProcessThread", text);
}

// Joins the counts with commas and names the first skipped files in brackets. The count comes from
// leftOut and the names from the notes, so the caller has to keep the two in step.
QString RunSummary(int written, int failed, int leftOut, bool cancelled, const QStringList &leftOutNotes)
{
    // One count a text, so that each language gives each its plural form.
    QString leftOutPart = QCoreApplication::translate("HDRBatchProcessThread", "%n beim Einlesen ausgelassen", nullptr, leftOut);
    if (!leftOutNotes.isEmpty()) {
        QStringList named = leftOutNotes.mid(0, kLeftOutNamed);
        // Two notes beyond the limit end the list with "2 weitere" instead of their names.
        if (leftOutNotes.size() > kLeftOutNamed)
            named << QCoreApplication::translate("HDRBatchProcessThread", "%n weitere", nullptr,
                                                 int(leftOutNotes.size()) - kLeftOutNamed);
        leftOutPart += QStringLiteral(" (") + named.join(QStringLiteral("; ")) + QLatin1Char(')');
    }
    QStringList parts = {
        QCoreApplication::translate("HDRBatchProcessThread", "%n Bilder geschrieben", nullptr, written),
        QCoreApplication::translate("HDRBatchProcessThread", "%n fehlgeschlagen", nullptr, failed), leftOutPart};
    if (cancelled)
        parts << QCoreApplication::translate("HDRBatchProcessThread", "vom Benutzer abgebrochen");
    return parts.join(QStringLiteral(", "));
}

// Gives the share still ahead, not the share done: index 1 of 4 gives 0.75. An empty run gives 1
// instead of dividing by zero.
float RunProgress(int index, int count)
{
    return count > 0 ? 1.0f - float(index) / float(count) : 1.0f;
}

// The position in these lists is what StoreSaveFormat writes to disk, so new formats belong at the
// end; reordering would change the meaning of stored choices. The names are untranslated keys, and
// the references stay valid for the whole program run.
const QVector<SSaveFormat> &SaveFormats(bool hdr32)
{
    static const QVector<SSaveFormat> pp = {
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
    };
    static const QVector<SSaveFormat> fusion = {
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
        {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
    };
    return hdr32 ? fusion : pp;
}

int LoadSaveFormat(const QString &userFolder, bool hdr32)
{
    // The defaults are ".hdr" at index 0 for 32-bit output and ".jpg" at index 1 otherwise. They
    // depend on the order in SaveFormats.
    const int fallback = hdr32 ? 0 : 1;
    const QString path = saveFormatFile(userFolder);
    if (!QFileInfo::exists(path))
        return fallback;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError || !settings.contains(QLatin1String(saveFormatKey(hdr32))))
        return fallback;
    bool ok = false;
    const int index = settings.value(QLatin1String(saveFormatKey(hdr32))).toInt(&ok);
    // A value that is no number, or an index the list does not have, keeps
    // the mode's default: a run must never start on a format nobody chose.
    if (!ok || index < 0 || index >= SaveFormats(hdr32).size())
        return fallback;
    return index;
}

// Stores the index under the mode's own key. There is no upper limit here; LoadSaveFormat checks
// it against the list when reading. A failed write is only printed, so the run goes on.
void StoreSaveFormat(const QString &userFolder, bool hdr32, int index)
{
    // An empty folder would place the file in the working directory, and a negative index means no
    // selection.
    if (index < 0 || userFolder.isEmpty())
        return;
    QDir().mkpath(userFolder);
    QString why;
    if (!Platform::writeSettingsFile(saveFormatFile(userFolder),
                                     [&](QSettings &s) { s.setValue(QLatin1String(saveFormatKey(hdr32)), index); }, &why))
        std::printf("BatchCore::StoreSaveFormat() -> %s\n", qPrintable(why));
}

} // namespace BatchCore
