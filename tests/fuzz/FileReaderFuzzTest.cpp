// Fixed-seed fuzzing of the text files users and hosts hand to the program:
// post-processing operator definitions, ".cube" LUTs, plug-in interchange
// files, add-on descriptions and file lists, and the series part of a
// project file. Each reader starts from the seed files in seeds/<reader>/
// (which it must accept) and is fed line- and token-wise mutations of them
// for its share of the pass's budget (FuzzSupport.h). The inputs are the same
// on every run.
//
// Every input is written to "input" in the reader's work folder before it is
// read; when a sanitizer ends the run the output names the folder, and the
// file left there is the failing input. Such an input goes into the reader's
// seed folder once the fault is mended (a seed the reader refuses is allowed
// there only as "crash-*": it must not crash, but need not be accepted).
#include "tests/fuzz/FuzzSupport.h"

#include "postprocessing/CCubeLUTFile.h"
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "tests/common/TestHome.h"
#include "model/export/CInterchangeFile.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "windows/addons/CAddonManager.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

namespace {
namespace filereaderfuzz {

struct SSeed {
    QByteArray bytes;
    bool mustAccept; // false for a kept crash input
};

// One entry per format; the test runs read once for each seed and then over and over on mutations
// in the same work folder. A reader therefore has to put back any files a former input may have
// changed. prepare may be null, read may not: the test checks just the first before calling it.
struct SFileReader {
    // The name does three jobs: it is the folder below the seed directory, the source of the fixed
    // random seed and the name of the test case. A new name thus needs a renamed seed folder and
    // gives other mutations. Keep it unique and made of letters, digits or underscores, as
    // GoogleTest asks of parameter names.
    const char *name;
    // Words and lines the format is built from; mutations insert them.
    std::vector<QByteArray> dictionary;
    // Makes what the reader needs besides its input (once per run).
    std::function<void(const QString &work)> prepare;
    // Reads one input (already in work + "/input"); true when accepted.
    std::function<bool(const QString &work)> read;
};

QString inputPath(const QString &work) { return work + QStringLiteral("/input"); }

// Replaces the file and tells the caller nothing about failure; when the open fails, nothing is
// written.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Removing first makes a new file: a link left at this path goes itself, where opening it for
    // writing would overwrite the file it points to.
    QFile::remove(path);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Returns the seeds in name order, so the index in a failure message can be traced to a file and
// the mutator's picks stay repeatable. Adding or renaming a seed shifts those picks and with them
// the whole sequence of inputs. A missing folder gives an empty list, which the test reports as a
// failure.
std::vector<SSeed> loadSeeds(const char *reader)
{
    std::vector<SSeed> seeds;
    const QDir folder(QStringLiteral(VERDANE_FUZZ_SEED_DIR "/") + QLatin1String(reader));
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly))
            seeds.push_back({f.readAll(), !info.fileName().startsWith(QLatin1String("crash-"))});
    }
    return seeds;
}

// ---- mutations of text formats ---------------------------------------------------------

class CTextMutator
{
public:
    // Needs at least one seed, since next() and the splice in mutate() index m_Seeds without a
    // check; the dictionary may be empty. The same seed value and the same lists in the same order
    // give the same sequence of inputs.
    CTextMutator(std::uint64_t seed, std::vector<QByteArray> seeds, std::vector<QByteArray> dictionary)
        : m_rng(seed), m_Seeds(std::move(seeds)), m_Dictionary(std::move(dictionary))
    {
    }

    // Starts afresh from a seed each time and applies one to six mutations, so damage does not
    // pile up from input to input and many results still get past a reader's first checks.
    QByteArray next()
    {
        QByteArray text = m_Seeds[pick(m_Seeds.size())];
        const int steps = 1 + int(pick(6));
        for (int i = 0; i < steps; ++i)
            mutate(text);
        // Single steps may grow the text beyond the limit, for example by joining halves of two
        // long seeds, so the size is cut once at the end.
        if (text.size() > kMaxInput)
            text.truncate(kMaxInput);
        return text;
    }

private:
    static constexpr qsizetype kMaxInput = 256 * 1024;

    // Gives 0 to n - 1. For n = 0 it returns 0 and draws no random number, which avoids a division
    // by zero but does not make index 0 valid: callers check for empty data themselves.
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::size_t(m_rng() % n); }

    // Start of the line holding position at, and the start of the next one.
    static std::pair<qsizetype, qsizetype> lineAround(const QByteArray &t, qsizetype at)
    {
        // The case at = 0 needs its own branch: lastIndexOf() takes -1 as the last byte and would
        // search the whole text backwards. A newline belongs to the line it ends: in "ab\ncd",
        // positions 0 to 2 give {0, 3} and positions 3 to 5 give {3, 5}.
        const qsizetype begin = at <= 0 ? 0 : t.lastIndexOf('\n', at - 1) + 1;
        const qsizetype nl = t.indexOf('\n', at);
        return {begin, nl < 0 ? t.size() : nl + 1};
    }

    // Applies one of ten equally likely changes in place. Some do nothing on certain texts, such
    // as an empty one or one without digits, so an input can come out equal to its seed.
    void mutate(QByteArray &t)
    {
        // Pairs such as 32767 and 32768 or 2147483647 and 2147483648 sit on both sides of an
        // integer limit. The twenty nines fit no 64-bit integer, 1e999 is too large for a double
        // and -1e-999 too small to differ from zero.
        static const char *const kNumbers[] = {"-1", "0", "1", "2", "3", "11", "12", "64", "65", "32767", "32768",
                                               "30000", "2147483647", "2147483648", "-2147483649", "4294967296",
                                               "99999999999999999999", "1e999", "-1e-999", "nan", "inf", "0x10",
                                               "00", "0.5", "1.0000001", ""};
        // The length before the change. Positions drawn from n + 1 may lie at the very end, which
        // suits insertions; those drawn from n hit an existing byte and need n > 0.
        const qsizetype n = t.size();
        // Values 0 to 8 have their own case and 9 falls to default. A further case needs a larger
        // number here, and that changes the inputs of every reader.
        switch (pick(10)) {
        case 0: { // a number becomes an extreme one
            // Takes the first digit at or after a random place. From position 10 of "LUT_3D_SIZE
            // 64" it finds 64 and may leave "LUT_3D_SIZE -1"; from position 0 it finds the 3 in
            // the keyword. With no digit left the text stays as it is.
            qsizetype at = qsizetype(pick(n + 1));
            while (at < n && !(std::isdigit(uchar(t[at])) != 0))
                ++at;
            if (at >= n)
                break;
            qsizetype end = at;
            // A sign is not part of the match, so in "1e-5" just "1e" is replaced and "-5" stays
            // behind.
            while (end < n && (std::isdigit(uchar(t[end])) != 0 || t[end] == '.' || t[end] == 'e'))
                ++end;
            t.replace(at, end - at, kNumbers[pick(std::size(kNumbers))]);
            break;
        }
        case 1: // a word of the format
            if (!m_Dictionary.empty())
                t.insert(qsizetype(pick(n + 1)), m_Dictionary[pick(m_Dictionary.size())]);
            break;
        case 2: { // a line goes
            if (n == 0)
                break;
            const auto [begin, end] = lineAround(t, qsizetype(pick(n)));
            t.remove(begin, end - begin);
            break;
        }
        case 3: { // a line comes again, maybe many times
            if (n == 0)
                break;
            const auto [begin, end] = lineAround(t, qsizetype(pick(n)));
            const QByteArray line = t.mid(begin, end - begin);
            // Three times in four this asks for 1 to 4 copies, otherwise for 1 to 2000, which
            // reaches readers that count or store entries.
            const qsizetype wanted = qsizetype(1 + (pick(4) == 0 ? pick(2000) : pick(4)));
            // Limits the copies to what fits below kMaxInput: with 144 bytes left, a line of 100
            // bytes is repeated once at most. The inner max() gives no room when earlier steps
            // have already passed the limit, the outer one guards the division.
            const qsizetype room = std::max<qsizetype>(kMaxInput - n, 0) / std::max<qsizetype>(line.size(), 1);
            t.insert(end, line.repeated(std::min(wanted, room)));
            break;
        }
        case 4: { // two lines change places
            if (n == 0)
                break;
            auto [b1, e1] = lineAround(t, qsizetype(pick(n)));
            auto [b2, e2] = lineAround(t, qsizetype(pick(n)));
            // Two positions in one line give the same start, and there is nothing to swap.
            // Different starts mean ranges that do not overlap.
            if (b1 == b2)
                break;
            if (b1 > b2) {
                std::swap(b1, b2);
                std::swap(e1, e2);
            }
            const QByteArray first = t.mid(b1, e1 - b1), second = t.mid(b2, e2 - b2);
            // The later line has to go first, as replacing the earlier one may move it. In
            // "a\nbb\nc\n" the ranges are {0, 2} and {2, 5}: the text becomes "a\na\nc\n", then
            // "bb\na\nc\n".
            t.replace(b2, e2 - b2, first);
            t.replace(b1, e1 - b1, second);
            break;
        }
        case 5: // the end is cut off
            t.truncate(qsizetype(pick(n + 1)));
            break;
        case 6: // a byte changes
            // Half of the time any byte value, otherwise one of 13 characters that have a meaning
            // in these formats. The list begins with a zero byte, so its length cannot be taken
            // with strlen(); the 13 must follow when a character is added.
            if (n > 0)
                t[qsizetype(pick(n))] = pick(2) ? char(m_rng()) : "\0\n\r\"<>=&;/\\ #"[pick(13)];
            break;
        case 7: { // a piece goes
            if (n == 0)
                break;
            const qsizetype at = qsizetype(pick(n));
            // Removes 1 to 32 bytes, fewer near the end, without regard to line ends, so two lines
            // may run together.
            t.remove(at, qsizetype(1 + pick(std::min<qsizetype>(n - at, 32))));
            break;
        }
        case 8: { // the front of this one, the back of another
            const QByteArray &other = m_Seeds[pick(m_Seeds.size())];
            // Both cuts fall on line starts, so whole lines meet: "a\nb\nc" cut at b and "x\ny\nz"
            // cut at z give "a\nz". The other text is an unchanged seed and may be the one this
            // text came from.
            t = t.left(lineAround(t, qsizetype(pick(n + 1))).first) +
                other.mid(lineAround(other, qsizetype(pick(other.size() + 1))).first);
            break;
        }
        default: { // an extreme number in a random place
            t.insert(qsizetype(pick(n + 1)), kNumbers[pick(std::size(kNumbers))]);
            break;
        }
        }
    }

    std::mt19937_64 m_rng;
    std::vector<QByteArray> m_Seeds;
    std::vector<QByteArray> m_Dictionary;
};

// ---- add-on host -------------------------------------------------------------------------

class CQuietAddonHost : public IAddonHost
{
public:
    explicit CQuietAddonHost(const QString &user) : m_strUser(user) {}
    QString UserDataFolder() const override { return m_strUser; }
    // Answers without a user and keeps the title, which is how the AddonDescription reader learns
    // the outcome of an import. A later box overwrites the title of an earlier one.
    bool ShowBox(EIcon, const QString &title, const QString &, const QString &, const QString &,
                 const QString &) override
    {
        m_strLastTitle = title;
        return false;
    }
    QString ChooseOpenFile(const QString &, const QString &, const QString &) override { return QString(); }
    QString ImportStartFolder() const override { return QString(); }
    void AddStatisticValue(const char *, const char *) override {}
    void Log(const QString &) override {}
    int ScreenWidth() const override { return 1920; }

    QString m_strUser;
    QString m_strLastTitle;
};

// A package beside the description under test, as an add-on maker ships it.
void makePackageFiles(const QString &package)
{
    // The package path comes without a slash at its end, unlike the folder given to
    // makeInstalledFiles().
    QDir().mkpath(package + QStringLiteral("/xml"));
    QDir().mkpath(package + QStringLiteral("/settings"));
    QDir().mkpath(package + QStringLiteral("/textures"));
    writeBytes(package + QStringLiteral("/xml/stoffe.xml"), "<operators/>");
    writeBytes(package + QStringLiteral("/settings/st_a.ini"), "[a]\nx=1\n");
    writeBytes(package + QStringLiteral("/textures/2d_a.dat"), QByteArray(12, 'x'));
}

// The files an installed add-on's list names ("@ADDONS@" in the list stands
// for the add-on folder).
void makeInstalledFiles(const QString &addons)
{
    QDir().mkpath(addons + QStringLiteral("xml"));
    QDir().mkpath(addons + QStringLiteral("settings"));
    QDir().mkpath(addons + QStringLiteral("textures"));
    // Runs before every file list, so it writes just what is missing or has another length; a
    // missing file counts as size 0. A change that keeps the length goes unnoticed.
    const auto keep = [](const QString &path, const QByteArray &bytes) {
        if (QFileInfo(path).size() != bytes.size())
            writeBytes(path, bytes);
    };
    keep(addons + QStringLiteral("xml/stoffe.xml"), "<operators/>");
    keep(addons + QStringLiteral("settings/st_a.ini"), "[a]\nx=1\n");
    keep(addons + QStringLiteral("textures/2d_a.dat"), QByteArray(12, 'x'));
    keep(addons + QStringLiteral("textures/2d_b.dat"), QByteArray(12, 'y'));
}

// ---- the readers ---------------------------------------------------------------------------

std::vector<SFileReader> readers()
{
    std::vector<SFileReader> list;

    list.push_back({"PPOperatorXml",
                    {"<operator visible=\"1\" version=\"0\" name=\"N\" kernel=\"MP_calcPixelX\" type=\"mask\">",
                     "</operator>", "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"100\" default=\"0.5\"/>",
                     "<spline visible=\"1\" version=\"0\" category=\"1\" default=\"9\" color=\"7\"/>",
                     "<position type=\"3\" x=\"2\" y=\"-1\"/>", "<combo/>", "<geometry/>", "<color r=\"nan\"/>",
                     "<line x1=\"1e999\"/>", " hastexture=\"1\"", " isradius=\"1\"", " version=\"2\"", " visible=\"1\"",
                     "<!--", "-->", "<![CDATA[", "]]>", "&amp;", "&#0;", "<!DOCTYPE operators [<!ENTITY e \"x\">]>",
                     "&e;", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
                    nullptr,
                    [](const QString &work) {
                        QFile f(inputPath(work));
                        QDomDocument document;
                        if (f.open(QIODevice::ReadOnly))
                            PPOperatorDefinitions::ParseDocument(&f, document); // read on whatever it left
                        CPPOperatorDefinitionReader reader;
                        SPPReadSummary summary;
                        return !reader.Read(document, &summary).isEmpty();
                    }});

    list.push_back({"CubeFile",
                    {"LUT_3D_SIZE 64\n", "LUT_3D_SIZE 2\n", "TITLE \"", "\"\n", "#", "DOMAIN_MIN 0 0 0\n",
                     "0 0 0\n", "1 1 1\n", "-0.5 1e999 nan\n", "1.000000 0.000000\n", "\r\n", "LUT_1D_SIZE 1024\n"},
                    nullptr,
                    [](const QString &work) {
                        // The table lives on the heap with exactly the size the reader is given,
                        // so a sanitizer can see a write past its end.
                        std::vector<float> table(CubeLUT::kTableFloats);
                        return CubeLUT::Read(inputPath(work), table.data()).eError == CubeLUT::eREAD_OK;
                    }});

    list.push_back({"InterchangeFile",
                    {"<Image0000>", "</Image0000>", "<Image9999>x.tif</Image9999>", "<ImageCount>", "</ImageCount>",
                     "<ImportPath>", "</ImportPath>", "<ExportPath>../..</ExportPath>",
                     "<ExportImage>../../x.tif</ExportImage>", "<PluginType>FILTER</PluginType>",
                     "<SourcePath>NA</SourcePath>", "&lt;", "&amp;", "<b>", "</LIF>", "<LIF>"},
                    nullptr,
                    [](const QString &work) {
                        const SInterchangeFile file = ReadInterchangeFile(inputPath(work));
                        QString error;
                        // Called just to run it on the names and paths of the mutated file; its
                        // result does not count towards acceptance.
                        InterchangeExportTarget(file, &error);
                        return !file.imagePaths.isEmpty();
                    }});

    // The description read at start and the import that installs its
    // package: the names it gives must never lead out of the add-on folder.
    list.push_back({"AddonDescription",
                    {"[Addon]\n", "name=", "family=15\n", "family=17\n", "ppxml=../../x.xml\n", "xml=..\n",
                     "settings=/etc\n", "textures=a/b\n", "ppxml=\n", "majorversion=", "buildversion=3608\n",
                     "hash=1447318065\n", "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12)", "\\\\", "%U"},
                    [](const QString &work) { makePackageFiles(work + QStringLiteral("/package")); },
                    [](const QString &work) {
                        // The same bytes are read twice: directly as a description, then as part
                        // of a package by the import. A seed counts as accepted when the first
                        // gives the expected family and hash and the second ends with the success
                        // box.
                        SAddonInfo info;
                        CAddonManager::readAddonDescription(inputPath(work), info);
                        const QString description = work + QStringLiteral("/package/stoffe.praddon");
                        // QFile::copy() refuses to overwrite, so without this the import would go
                        // on reading the first input.
                        QFile::remove(description);
                        QFile::copy(inputPath(work), description);
                        // Each import starts with an empty user folder; otherwise an add-on
                        // installed by an earlier input could decide how this one goes.
                        QDir(work + QStringLiteral("/user")).removeRecursively();
                        QDir().mkpath(work + QStringLiteral("/user"));
                        CQuietAddonHost host(work + QStringLiteral("/user/"));
                        CAddonManager manager(host, false);
                        manager.importAddon(description);
                        return info.family == 15 && info.hash == kAddonIdentityCode &&
                               host.m_strLastTitle == QLatin1String("Addon importiert");
                    }});

    // A file list at start: the size checks of the loading, then the clean-up.
    list.push_back({"AddonFileList",
                    {"Amount=", "Amount=1000000000\n", "name0=@ADDONS@/../../outside\n", "name9=/etc/passwd\n",
                     "checksize1=true\n", "size3=-1\n", "remove0=true\n", "[General]\n", "@ADDONS@/textures/",
                     "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12)", ".dat", ".jpg", ".tif"},
                    [](const QString &work) {
                        const QString addons = work + QStringLiteral("/user/Addons/");
                        QDir().mkpath(addons);
                        // Borrows a seed of the AddonDescription reader. Renaming that file leaves
                        // this reader without the description that belongs to stoffe.ini.
                        QFile::copy(QStringLiteral(VERDANE_FUZZ_SEED_DIR "/AddonDescription/stoffe.praddon"),
                                    addons + QStringLiteral("stoffe.praddon"));
                    },
                    [](const QString &work) {
                        const QString addons = work + QStringLiteral("/user/Addons/");
                        // The user folder stays from input to input here, so the files the list
                        // names are restored first.
                        makeInstalledFiles(addons);
                        QFile in(inputPath(work));
                        QByteArray list = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
                        // The work folder has a random name that no seed can know, so the list
                        // gets the real path now. "@ADDONS@/textures/2d_a.dat" becomes the work
                        // path followed by "/user/Addons/textures/2d_a.dat". A placeholder damaged
                        // by a mutation stays as plain text.
                        list.replace("@ADDONS@", QFile::encodeName(work + QStringLiteral("/user/Addons")));
                        writeBytes(addons + QStringLiteral("stoffe.ini"), list);
                        CQuietAddonHost host(work + QStringLiteral("/user/"));
                        CAddonManager manager(host, false);
                        // The loading has to come before the clean-up, and both run even for a
                        // list that is refused. Acceptance is asked for after the two.
                        manager.loadAddons();
                        manager.removeUnusedAddonFiles();
                        return manager.isAddonActive(0);
                    }});

    // The series' share of a project: its keys against data files written
    // here for two 6 x 4 exposures.
    list.push_back({"ProjectIni",
                    {"[ExposureSeries]\n", "[Exposure0000]\n", "[Exposure0002]\n", "Size=", "Width=30000\n",
                     "Height=32767\n", "WidthPrev=", "Synthetic=true\n", "Master=true\n", "GlobalWeight=",
                     "ScalingFactor=", "@Variant(\\0\\0\\0\\x87\\x7f\\x80\\0\\0)", "@ByteArray(", "\\x"},
                    [](const QString &work) {
                        // These settings are in place before the exposures are allocated and
                        // saved. The reads run under them too, as nothing here sets them again.
                        MP_resetSettings(2, 1920, 1080);
                        MP_UI_SetVerbose(0);
                        MP_UI_SetProjectDataCompression(1);
                        const QString data = work + QStringLiteral("/project.verdanedata");
                        QDir().mkpath(data);
                        CExposureSeries series;
                        for (int k = 0; k < 2; ++k) {
                            auto *e = new CExposure;
                            e->m_iWidth = 6;
                            e->m_iHeight = 4;
                            e->m_iPreviewWidth = 3;
                            e->m_iPreviewHeight = 2;
                            if (!e->Allocate()) {
                                // The exposure is freed here just when Allocate() fails; once
                                // handed to AppendExposure() it is no longer this code's to
                                // delete.
                                delete e;
                                continue;
                            }
                            for (int i = 0; i < 6 * 4 * 3; ++i)
                                e->m_pImage[i] = std::uint16_t(1000 * (i + 1) + 7 * k);
                            series.AppendExposure(e);
                        }
                        QSettings settings(work + QStringLiteral("/written.verdaneProject"), QSettings::IniFormat);
                        // What the reads use of this is the data folder; the settings written
                        // beside it are not read back, as the keys come from the input.
                        series.SaveProject(&settings, data);
                    },
                    [](const QString &work) {
                        QSettings settings(inputPath(work), QSettings::IniFormat);
                        CExposureSeries series;
                        // An I/O failure is a proper way to refuse a project. An exception of
                        // another type leaves the lambda and fails the test.
                        try {
                            series.LoadProject(&settings, work + QStringLiteral("/project.verdanedata"));
                        } catch (const Helper::CExceptionIOFailure &) {
                            return false;
                        }
                        return series.Count() >= 1;
                    }});
    return list;
}

// Readers print diagnostics for every refused file; they would drown the
// output. Standard output goes to /dev/null while the object lives.
class CQuietStdout
{
public:
    CQuietStdout()
    {
        // Text still buffered belongs to the real output and has to leave before the descriptor is
        // switched.
        std::fflush(stdout);
        m_iSaved = ::dup(STDOUT_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
            ::close(devNull);
        }
        // Qt messages do not go through standard output, so they need a handler of their own that
        // drops them.
        m_Previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    }
    ~CQuietStdout()
    {
        qInstallMessageHandler(m_Previous);
        // Flushed while the descriptor still points to /dev/null; after the switch back, the
        // readers' buffered text would appear in the real output.
        std::fflush(stdout);
        if (m_iSaved >= 0) {
            ::dup2(m_iSaved, STDOUT_FILENO);
            ::close(m_iSaved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    CQuietStdout(const CQuietStdout &) = delete;
    CQuietStdout &operator=(const CQuietStdout &) = delete;

private:
    int m_iSaved = -1;
    QtMessageHandler m_Previous = nullptr;
};

// The parameter is an index into readers().
class FileReaderFuzz : public ::testing::TestWithParam<int>
{
};

// Runs the seeds first and then mutations of them until the time is used up. Apart from that last
// count nothing is checked on mutated inputs: they may be accepted or refused, and a fault shows
// as a crash, a sanitizer report or an escaping exception.
TEST_P(FileReaderFuzz, SurvivesMutatedFiles)
{
    const std::vector<SFileReader> all = readers();
    const SFileReader &reader = all.at(std::size_t(GetParam()));
    const qint64 budgetMs = FuzzReaderBudgetMs();

    // /dev/shm is held in memory, which suits a loop that writes at least one file per input.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                             : TestSupport::testHome();
    // The folder is deleted when this object is destroyed. A run that is aborted never gets there,
    // which is why the failing input remains.
    QTemporaryDir work(base + QStringLiteral("/verdane-filefuzz-XXXXXX"));
    ASSERT_TRUE(work.isValid());
    const std::vector<SSeed> seeds = loadSeeds(reader.name);
    ASSERT_FALSE(seeds.empty()) << "no seeds in " VERDANE_FUZZ_SEED_DIR "/" << reader.name;
    // Printed before the first read, and to stderr, which CQuietStdout leaves alone, so the path
    // is known even if a seed ends the run.
    std::fprintf(stderr, "file reader fuzz: %s reads %s\n", reader.name, qPrintable(inputPath(work.path())));
    std::vector<QByteArray> corpus;
    {
        const CQuietStdout quiet;
        if (reader.prepare)
            reader.prepare(work.path());
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            writeBytes(inputPath(work.path()), seeds[i].bytes);
            const bool accepted = reader.read(work.path());
            EXPECT_TRUE(accepted || !seeds[i].mustAccept) << reader.name << ": seed " << i << " is not accepted";
            // Refused crash inputs join the corpus as well, so mutations explore their
            // surroundings too.
            corpus.push_back(seeds[i].bytes);
        }
    }

    long inputs = 0, accepted = 0;
    QElapsedTimer clock;
    {
        const CQuietStdout quiet;
        CTextMutator mutator(FuzzFixedSeed(reader.name), corpus, reader.dictionary);
        // Started after the seed pass and the set-up of the mutator, so neither uses up the
        // budget. The time is checked between inputs, and one slow read can run past it.
        clock.start();
        while (clock.elapsed() < budgetMs) {
            // A faster machine gets further along the same sequence; the inputs themselves do not
            // depend on the clock.
            writeBytes(inputPath(work.path()), mutator.next());
            accepted += reader.read(work.path()) ? 1 : 0;
            ++inputs;
        }
    }
    std::fprintf(stderr, "file reader fuzz: %-16s %7ld inputs (%ld accepted) in %lld ms\n", reader.name, inputs,
                 accepted, static_cast<long long>(clock.elapsed()));
    // Fails a run whose budget left no time for a single input, which would otherwise pass without
    // testing anything.
    EXPECT_GT(inputs, 0);
}

std::string readerName(const testing::TestParamInfo<int> &info) { return readers().at(std::size_t(info.param)).name; }

// The range follows the length of the list, so the .at() calls on readers() stay within bounds.
INSTANTIATE_TEST_SUITE_P(Files, FileReaderFuzz, testing::Range(0, int(readers().size())), readerName);

} // namespace filereaderfuzz
} // namespace
