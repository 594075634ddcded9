// Fixed-seed mutation fuzzing of every reader of outside files. Each reader
// starts from valid files made here (its seeds, which it must accept) and is
// fed mutations of them - flipped bits, cut and repeated pieces, bytes and
// numbers that parsers stumble over - for its share of a time budget. The
// sequence of inputs is the same on every run; only how far it gets depends
// on the machine. Under the sanitizer build any out-of-bounds access,
// undefined behaviour or crash ends the run with a report; in the normal
// build the same tests are a short smoke run.
//
//   VERDANE_FUZZ_SECONDS  budget of the whole pass (default: half a second
//                         per reader)
//   VERDANE_FUZZ_IMAGES   1 adds the image readers (see kImageReadersClean)
//
// A reader may also start from inputs it once failed on (SReader::kept in
// FuzzReader.h); the image format targets live in ImageFormatFuzz.cpp.
//
// A failing input is written to "fuzz-failure-<reader>.bin" in the current
// folder when the sanitizer (or a library's assertion) ends the run, and the
// output names the reader and the input's number;
// --gtest_filter=ReaderFuzz.<reader> runs one reader.
#include "tests/fuzz/FuzzReader.h"

#include "model/CDataBuffer.h"
#include "tests/fuzz/FuzzSupport.h"
#include "app/CDesktopFileType.h"
#include "docks/operator/CHDROperatorDefinitions.h"
#include "model/CImageFile.h"
#include "postprocessing/CPostProcessing.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "engine/settings/MP_preferences.h"
#include "engine/top/MP_speedtest.h"
#include "engine/top/MP_traits.h"
#include "platform/PlatformRegistry.h"
#include "tests/common/TestHome.h"
#include "app/WindowsRegistryHelper.h"

#include <FreeImage.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The image readers are in the default pass: loading refuses decode bombs
// and unsound EXR headers from the header alone, and reads TIFF IPTC blocks
// within their bounds. False would leave them to VERDANE_FUZZ_IMAGES=1.
constexpr bool kImageReadersClean = true;

// An unreadable or missing file gives the same empty array as an empty file, so callers cannot
// tell them apart.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new file each time: rewriting one in place makes some file systems
// flush it to the disk first.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// ---- mutations ------------------------------------------------------------------------

class Mutator
{
public:
    // The generator is seeded once, so the same seed value and the same list of seeds in the same
    // order repeat the same inputs. The list must not be empty, because next() indexes it without
    // a check; the test asserts this before it builds a Mutator.
    Mutator(std::uint64_t seed, std::vector<QByteArray> seeds,
            std::function<void(QByteArray &, std::mt19937_64 &)> reshape = {})
        : m_rng(seed), m_seeds(std::move(seeds)), m_reshape(std::move(reshape))
    {
    }

    // Starts from a fresh copy of a seed, so changes do not pile up from one input to the next.
    // Without reshape an input gets 1 to 8 byte mutations; a reshaped one gets 0 to 2, so that its
    // new structure mostly survives.
    QByteArray next()
    {
        QByteArray data = m_seeds[pick(m_seeds.size())];
        int steps = 1 + int(pick(8));
        // The coin is tossed only when reshape is set. Giving a reader a reshape therefore shifts
        // its whole sequence of random numbers, and input numbers noted earlier no longer name the
        // same bytes.
        if (m_reshape && pick(2) == 0) {
            m_reshape(data, m_rng);
            steps = int(pick(3));
        }
        for (int i = 0; i < steps; ++i)
            mutate(data);
        return data;
    }

private:
    // Gives 0 to n - 1. For n == 0 it returns 0 without drawing a number, so a caller that indexes
    // with the result has to rule out an empty range itself.
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::size_t(m_rng() % n); }

    // One step, chosen with equal odds from nine kinds. On an empty input the kinds that need
    // existing bytes do nothing, while inserting a text or splicing can fill it again.
    void mutate(QByteArray &d)
    {
        // Bounds of signed and unsigned bytes, line ends, and the punctuation that ini, XML and
        // path parsers split at. The array has no terminator, so sizeof is exactly the number of
        // choices.
        static const char kBytes[] = {0, '\xff', '\x7f', '\x80', '\n', '\r', '[', ']', '=', '"', '\\', '/', '<', '>',
                                      '&', ';', ',', '%', '@', ' ', '0', '9', '-', '.'};
        // Numbers at or just past the 32-bit limits (4294967296 is 2^32, -2147483649 one below the
        // smallest int), values beyond 64 bits, paths that climb out of a folder, XML entities, a
        // broken UTF-8 pair, QSettings' variant prefix and a byte order mark.
        static const char *const kTexts[] = {"-1", "0", "4294967295", "4294967296", "2147483648", "-2147483649",
                                             "99999999999999999999999", "1e308", "nan", "inf", "..", "../../x",
                                             "&lt;", "&#0;", "]]>", "<!ENTITY a \"aaaaaaaaaa\">", "&a;", "\xc3\x28",
                                             "\\x", "@Variant(", "size=", "\xef\xbb\xbf"};
        const qsizetype n = d.size();
        switch (pick(9)) {
        case 0: // flip a bit
            // The mask is one of 1, 2, 4 up to 128: a byte 0x41 with bit 5 flipped becomes 0x61.
            if (n > 0)
                d[qsizetype(pick(n))] ^= char(1 << pick(8));
            break;
        case 1: // an interesting byte
            if (n > 0)
                d[qsizetype(pick(n))] = kBytes[pick(sizeof kBytes)];
            break;
        case 2: // a random byte
            if (n > 0)
                d[qsizetype(pick(n))] = char(m_rng());
            break;
        case 3: // an interesting text
            // With n + 1 positions the text can also land behind the last byte, and an empty input
            // still has position 0.
            d.insert(qsizetype(pick(n + 1)), kTexts[pick(std::size(kTexts))]);
            break;
        case 4: { // cut a piece out
            if (n == 0)
                break;
            const qsizetype at = qsizetype(pick(n));
            // Removes 1 to 64 bytes but no more than are left: with n = 10 and at = 8 the bound is
            // min(2, 64), so one or two bytes go.
            d.remove(at, qsizetype(1 + pick(std::min<qsizetype>(n - at, 64))));
            break;
        }
        case 5: { // repeat a piece
            if (n == 0)
                break;
            const qsizetype at = qsizetype(pick(n));
            // mid() stops at the end of the data, so the piece may be shorter than asked for. One
            // step adds at most 64 * 32 = 2048 bytes, at a place chosen independently of where the
            // piece came from.
            const QByteArray piece = d.mid(at, qsizetype(1 + pick(64)));
            const QByteArray many = piece.repeated(qsizetype(1 + pick(32)));
            d.insert(qsizetype(pick(n + 1)), many);
            break;
        }
        case 6: // cut the end off
            // The new length is 0 to n, so this can empty the input or leave it unchanged.
            d.truncate(qsizetype(pick(n + 1)));
            break;
        case 7: { // overwrite a number-sized piece with extreme bytes
            if (n < 4)
                break;
            // The last start is n - 4, so the four bytes always fit; with n = 4 only position 0 is
            // possible.
            const qsizetype at = qsizetype(pick(n - 3));
            const char fill = pick(2) ? '\xff' : '\0';
            // The bytes become 00 00 00 00 or ff ff ff 7f. Read as a little-endian signed 32-bit
            // number the latter is 2147483647, the largest; read big-endian it is -129.
            for (int k = 0; k < 4; ++k)
                d[at + k] = k == 3 && fill == '\xff' ? '\x7f' : fill;
            break;
        }
        default: { // splice with another seed
            // Keeps a head of the mutated data and appends a tail of a seed, which may be the very
            // seed the data came from. Either part can be empty.
            const QByteArray &other = m_seeds[pick(m_seeds.size())];
            d = d.left(qsizetype(pick(n + 1))) + other.mid(qsizetype(pick(other.size() + 1)));
            break;
        }
        }
        // Repeats and splices can grow an input over several steps; the cap keeps one input from
        // eating the time budget. It is applied after each byte mutation, so a reshaped input that
        // gets no such step does not pass through here.
        if (d.size() > 4 * 1024 * 1024)
            d.truncate(4 * 1024 * 1024);
    }

    // Shared with reshape, which gets it by reference, so both draw from one sequence and the
    // result stays repeatable.
    std::mt19937_64 m_rng;
    std::vector<QByteArray> m_seeds;
    std::function<void(QByteArray &, std::mt19937_64 &)> m_reshape;
};

// ---- where a sanitizer report leaves the failing input -----------------------------------

const char *g_currentReader = nullptr;
// Counts a reader's mutated inputs from 0; it is -1 until the first mutated input of the process.
long g_currentInput = -1;
// Borrowed, not owned: it points at the array the test is reading from and is set back to null
// after the loop, so that a later crash is not blamed on this input.
const QByteArray *g_currentBytes = nullptr;

// Called while the process is dying, from the sanitizer's callback or the abort handler. It does
// nothing unless a kept or mutated input is being read: a crash on a plain seed leaves no file,
// since the globals are set only after the seed check.
[[maybe_unused]] void saveFailingInput()
{
    if (!g_currentReader || !g_currentBytes)
        return;
    const std::string name = std::string("fuzz-failure-") + g_currentReader + ".bin";
    if (FILE *f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(g_currentBytes->constData(), 1, size_t(g_currentBytes->size()), f);
        std::fclose(f);
    }
    // Goes to stderr because the test has pointed stdout at /dev/null by then.
    std::fprintf(stderr, "reader fuzz: %s failed on input %ld, saved as %s\n", g_currentReader, g_currentInput,
                 name.c_str());
}

// ---- the readers ----------------------------------------------------------------------

std::vector<SReader> readers()
{
    // The position in this list is the test parameter, and the list is built anew by the test, by
    // readerName and for the parameter range. Every call must give the same readers in the same
    // order, and work on files belongs inside the lambdas, not here.
    std::vector<SReader> list;

    list.push_back({"RegistryStore", false,
                    [](const QString &work) {
                        // Sets the store path for the whole process, and read below relies on it:
                        // seeds must have run with the same work folder before any input is read.
                        Platform::setRegistryStorePath(work + "/registry.ini");
                        GUI::SetModalRunner([](QDialog &) { return 0; }); // no box may wait for a click
                        // Spaces and quotes in the path bring characters into the seed that the
                        // store's format has to escape.
                        WindowsRegistryHelper::SetExecutablePath("/opt/Verdane \"1\"/Verdane");
                        WindowsRegistryHelper::RegisterFileType("Verdane.Project", "Verdane Projektdatei",
                                                                ".verdaneProject", 1);
                        return std::vector<QByteArray>{fileBytes(work + "/registry.ini")};
                    },
                    [](const QString &work, const QByteArray &input) {
                        putFile(work + "/registry.ini", input);
                        Platform::WCHAR buffer[260];
                        bool accepted = true;
                        for (const char16_t *key : {u"Verdane.Project", u".verdaneProject\\ShellNew", u"Applications"}) {
                            // The size is passed by address and may come back changed, so it is
                            // set again for each key.
                            Platform::LONG size = sizeof buffer;
                            const Platform::LONG rc =
                                Platform::RegQueryValueW(Platform::HKEY_CLASSES_ROOT, key, buffer, &size);
                            // Only a corrupt store counts as refused; a key that a mutation
                            // removed is still an accepted answer. The query stands in front of
                            // the &&, so all three keys are read even after one has failed.
                            accepted = accepted && rc != Platform::ERROR_REGISTRY_CORRUPT;
                        }
                        return accepted;
                    }});

    list.push_back({"KernelIni", false,
                    [](const QString &work) {
                        MP_setKernelIniCounter(7);
                        MP_setForceCPUFlag("MP_calcPixelSharpen", 1);
                        saveKernelIni(work);
                        return std::vector<QByteArray>{fileBytes(MP_getKernelIniPath(work))};
                    },
                    [](const QString &work, const QByteArray &input) {
                        putFile(MP_getKernelIniPath(work), input);
                        return loadKernelIni(work);
                    }});

    list.push_back({"PresetFile", false,
                    [](const QString &work) {
                        CPostProcessing chain;
                        chain.SetDisplayName("Warm \"evening\", soft");
                        chain.SetCategory("system");
                        chain.m_strSearchTag = "Landscape";
                        // One operator per row kind, from 0 through eGeometry, so that the seed
                        // holds every kind the loop can reach. Even kinds are active, odd ones
                        // not. The values are multiples of 0.125, which floats hold exactly: kind
                        // 2, value 3 gives 0.125 * 5 = 0.625.
                        for (int kind = 0; kind <= SParameterRow::eGeometry; ++kind) {
                            SPostProcessingOperator op;
                            op.m_strKernel = QStringLiteral("MP_calcPixelSharpen");
                            op.m_bActive = kind % 2 == 0;
                            SParameterRow row;
                            row.eType = kind;
                            for (int v = 0; v < 12; ++v)
                                row.pfValues[v] = 0.125f * float(v + kind);
                            op.m_Rows.append(row);
                            chain.m_Operators.append(op);
                        }
                        chain.WriteTo(work + "/preset.ini", false);
                        return std::vector<QByteArray>{fileBytes(work + "/preset.ini")};
                    },
                    [](const QString &work, const QByteArray &input) {
                        putFile(work + "/preset.ini", input);
                        CPostProcessing chain;
                        chain.SetFilePath(work + "/preset.ini");
                        const bool accepted = chain.Read();
                        // A second way through the same file, taken even when Read() refused it.
                        // Its outcome does not count towards acceptance.
                        chain.ReadOperatorsFrom(work + "/preset.ini");
                        return accepted;
                    }});

    list.push_back({"HDROperatorXml", false,
                    [](const QString &) {
                        QFile embedded(QString::fromLatin1(kHDROperatorsResource));
                        // The program's own definitions come first when the resource opens; the
                        // small hand-written document is there in either case, so the list is
                        // never empty.
                        std::vector<QByteArray> seeds;
                        if (embedded.open(QIODevice::ReadOnly))
                            seeds.push_back(embedded.readAll());
                        seeds.push_back("<?xml version=\"1.0\"?><operators><operator visible=\"1\" version=\"0\" "
                                        "name=\"Op\" kernel=\"MP_calcPixelX\" whiteopacity=\"1\"><parameter "
                                        "visible=\"1\" order=\"0\" type=\"slider\" style=\" \" tooltip=\"t\" "
                                        "name=\"P\" low=\"l\" high=\"h\" unit=\"%\" min=\"0\" max=\"100\" "
                                        "default=\"0.5\" grating=\"5\"/></operator></operators>");
                        return seeds;
                    },
                    [](const QString &, const QByteArray &input) {
                        const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(input);
                        // Stricter than having parsed something: a file that yields operators
                        // along with an error counts as refused.
                        return !defs.vecOperators.isEmpty() && defs.listErrors.isEmpty();
                    }});

    // Data-buffer files carry no header: the reader knows the size and the
    // compression flag; both forms are fed.
    list.push_back({"DataBuffer", false,
                    [](const QString &work) {
                        QByteArray data(3000, '\0');
                        // A fixed pattern keeps the seeds equal on every run; byte 9, for example,
                        // is 63 ^ 1 = 62.
                        for (int i = 0; i < data.size(); ++i)
                            data[i] = char((i * 7) ^ (i >> 3));
                        std::vector<QByteArray> seeds;
                        for (int compressed : {0, 1}) {
                            MP_UI_SetProjectDataCompression(compressed);
                            SetDataBufferParallel(false);
                            WriteDataBuffer(data.constData(), data.size(), work + "/data");
                            // The flag travels as the input's first byte, since the file itself
                            // does not tell whether it is compressed.
                            seeds.push_back(QByteArray(1, char(compressed)) + fileBytes(work + "/data"));
                        }
                        return seeds;
                    },
                    [](const QString &work, const QByteArray &input) {
                        if (input.isEmpty())
                            return false;
                        // Only the lowest bit counts, so a mutated first byte still picks one of
                        // the two forms: 0xff reads as compressed, 0x80 as plain.
                        MP_UI_SetProjectDataCompression(input[0] & 1);
                        putFile(work + "/data", input.mid(1));
                        QFile::remove(work + "/data1");
                        // Must stay the size of the seed data above, because the reader is told
                        // the size instead of finding it in the file.
                        std::vector<char> buffer(3000);
                        return ReadDataBuffer(buffer.data(), qint64(buffer.size()), work + "/data") == 0;
                    }});

    list.push_back({"ShortcutsIni", false,
                    [](const QString &) {
                        return std::vector<QByteArray>{
                            "[Menu]\nsaveProjectAct=QKeySequence::Save\nredoAct=Ctrl+Shift+Z\n"
                            "chord=\"Ctrl+K, Ctrl+C\"\n[GeometryPainter]\nmoveLeft=Qt::Key_Left\nfind=F\n"};
                    },
                    [](const QString &work, const QByteArray &input) {
                        putFile(work + "/shortcuts.ini", input);
                        // A new registry for each input, so that entries and diagnostics of the
                        // previous one cannot colour the result.
                        CShortcutRegistry registry(work + "/shortcuts.ini");
                        registry.SetGroup("Menu");
                        bool accepted = !registry.GetKeySequence("saveProjectAct").isEmpty();
                        registry.GetKeySequence("chord", CShortcutRegistry::ModifierShift);
                        registry.SetGroup("GeometryPainter");
                        // The lookup stands left of the &&, so it runs even when the first one
                        // found nothing; with the operands swapped, a refused input would skip
                        // this path.
                        accepted = !registry.GetKeySequence("moveLeft", CShortcutRegistry::ModifierCtrl).isEmpty() &&
                                   accepted;
                        registry.GetKeySequence("find");
                        // The keys "chord" and "find" have their results dropped; they can affect
                        // acceptance only through the diagnostics.
                        return accepted && registry.Diagnostics().isEmpty();
                    }});

    // Other programs' file types: their shared-mime-info packages and the
    // compiled glob list, read to see who owns the project extension. The
    // first byte says which of the two the input is.
    list.push_back({"MimeTypes", false,
                    [](const QString &work) {
                        // Both variables stay set for the process. The read below finds its folder
                        // through the first, so seeds has to run before it.
                        qputenv("XDG_DATA_HOME", QFile::encodeName(work + "/data"));
                        qputenv("XDG_DATA_DIRS", QFile::encodeName(work + "/system")); // not the machine's own lists
                        return std::vector<QByteArray>{
                            "P<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                            "shared-mime-info\">\n<mime-type type=\"application/x-other\"><comment>Other</comment>"
                            "<glob pattern=\"*.verdaneproject\"/></mime-type>\n</mime-info>\n",
                            "G# glob list\n50:text/plain:*.txt\n50:application/x-other:*.verdaneProject:cs\n"};
                    },
                    [](const QString &, const QByteArray &input) {
                        // With XDG_DATA_HOME set by the seeds this resolves to the "data" folder
                        // inside the work folder, not to the user's own.
                        const QString mime =
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime";
                        QDir().mkpath(mime + "/packages");
                        // Anything but 'G' counts as a package, so an input whose first byte was
                        // mutated, or an empty one, still reaches a parser.
                        const bool package = !input.startsWith('G');
                        // Both files go before one is written. Otherwise an owner left in the
                        // other file by an earlier input could make this one look accepted.
                        QFile::remove(mime + "/globs2");
                        QFile::remove(mime + "/packages/other.xml");
                        putFile(package ? mime + "/packages/other.xml" : mime + "/globs2", input.mid(1));
                        return CDesktopFileType::ExtensionOwner(".verdaneProject", "application/x-verdane-project") ==
                               QLatin1String("application/x-other");
                    }});

    // Images through the program's own loader, one seed per format.
    list.push_back({"ImageFile", true,
                    [](const QString &work) {
                        std::vector<QByteArray> seeds;
                        FIBITMAP *rgb = FreeImage_Allocate(9, 7, 24);
                        FIBITMAP *rgb16 = FreeImage_AllocateT(FIT_RGB16, 5, 4);
                        FIBITMAP *rgbf = FreeImage_AllocateT(FIT_RGBF, 5, 4);
                        struct Form {
                            FREE_IMAGE_FORMAT fif;
                            FIBITMAP *bitmap;
                            const char *name;
                        };
                        // The bitmap follows what the format stores: float pixels for EXR and HDR,
                        // 16 bits for TIFF, 8 bits per channel for the others.
                        for (const Form &f : {Form{FIF_PNG, rgb, "s.png"}, Form{FIF_JPEG, rgb, "s.jpg"},
                                              Form{FIF_TIFF, rgb16, "s.tif"}, Form{FIF_BMP, rgb, "s.bmp"},
                                              Form{FIF_TARGA, rgb, "s.tga"}, Form{FIF_PPM, rgb, "s.ppm"},
                                              Form{FIF_EXR, rgbf, "s.exr"}, Form{FIF_HDR, rgbf, "s.hdr"}}) {
                            const QByteArray path = QFile::encodeName(work + "/" + f.name);
                            // A format that cannot be saved is left out instead of failing the
                            // test. The seed is the name, a zero byte and the file, so "s.png"
                            // puts the zero at index 5.
                            if (f.bitmap && FreeImage_Save(f.fif, f.bitmap, path.constData(), 0))
                                seeds.push_back(QByteArray(f.name) + '\0' + fileBytes(QString::fromLocal8Bit(path)));
                        }
                        // Several formats share one bitmap, so they are freed only after the last
                        // save.
                        FreeImage_Unload(rgb);
                        FreeImage_Unload(rgb16);
                        FreeImage_Unload(rgbf);
                        return seeds;
                    },
                    [](const QString &work, const QByteArray &input) {
                        // The seed's name comes first, so that the loader sees the extension it had.
                        const qsizetype end = input.indexOf('\0');
                        // Mutations hit the name too, so it is cut to 8 bytes. With no zero byte,
                        // or one right at the start, the file is called x.bin.
                        const QByteArray name = end > 0 ? input.left(std::min<qsizetype>(end, 8)) : "x.bin";
                        // Without slashes the name cannot leave the work folder, and the prefix
                        // below keeps it from being empty, "." or "..": "../s.png" turns into
                        // "..s.png" and then "x..s.png".
                        QString file = QString::fromLatin1(name).remove('/');
                        if (file.isEmpty() || file.startsWith('.'))
                            file.prepend('x');
                        putFile(work + "/" + file, end >= 0 ? input.mid(end + 1) : input);
                        float luminance = -1.0f;
                        int error = 0;
                        FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(work + "/" + file, &luminance, &error);
                        if (bitmap)
                            FreeImage_Unload(bitmap);
                        // Mutated names differ from input to input, so files left behind would
                        // pile up in a folder that may be held in memory.
                        QFile::remove(work + "/" + file);
                        return bitmap != nullptr;
                    },
                    radianceResolutionMutations});
    // The returned vector lives until the loop ends, so its elements can be moved out instead of
    // copied.
    for (SReader &reader : imageFormatReaders())
        list.push_back(std::move(reader));
    list.push_back(wholeImageFiles());
    return list;
}

// While the constant is true the environment variable is not even looked at.
bool imagesWanted() { return kImageReadersClean || qEnvironmentVariableIntValue("VERDANE_FUZZ_IMAGES") == 1; }

class ReaderFuzz : public ::testing::TestWithParam<int>
{
};

TEST_P(ReaderFuzz, SurvivesMutatedFiles)
{
    // The list must outlive the reference taken below, so it is kept in a local and not used as a
    // temporary.
    const std::vector<SReader> all = readers();
    const SReader &reader = all.at(std::size_t(GetParam()));
    if (reader.image && !imagesWanted())
        GTEST_SKIP() << "image readers join with VERDANE_FUZZ_IMAGES=1";
    // Readers that will be skipped give their share to the rest. With VERDANE_FUZZ_SECONDS=60 and
    // 24 readers running, each gets 60000 / 24 = 2500 ms.
    int skipped = 0;
    for (const SReader &r : all)
        skipped += r.image && !imagesWanted();
    const qint64 budgetMs = FuzzReaderBudgetMs(skipped);

    // Thousands of small files: in memory where the machine has a tmpfs.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                             : TestSupport::testHome();
    // Removed with its contents when the test returns, also after a failed assertion; a crash
    // leaves it behind.
    QTemporaryDir work(base + "/verdane-fuzz-XXXXXX");
    ASSERT_TRUE(work.isValid());
    // Besides making the inputs, some readers set process-wide paths here, so this must come
    // before the first read.
    const std::vector<QByteArray> seeds = reader.seeds(work.path());
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i)
        ASSERT_TRUE(reader.read(work.path(), seeds[i])) << reader.name << ": seed " << i << " is not accepted";

    // Readers write diagnostics for every refused file; they would drown the output.
    std::fflush(stdout);
    // Redirecting the descriptor also silences C code and libraries that write to stdout directly.
    // The flush before it sends text already buffered to the real output.
    const int savedOut = ::dup(STDOUT_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::close(devNull);
    }
    // Qt's messages go through their own handler, which the redirected descriptor would not
    // reliably catch.
    const QtMessageHandler previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    g_currentReader = reader.name;
    std::vector<QByteArray> start = seeds;
    if (reader.kept) {
        // Kept inputs are read once, before the clock starts, so they cost no budget and are not
        // counted; the answer is ignored because they may be refused. Added to the start list,
        // they are also mutated.
        for (const QByteArray &input : reader.kept(seeds)) {
            g_currentBytes = &input;
            reader.read(work.path(), input);
            start.push_back(input);
        }
    }
    // Renaming a reader, or adding a seed or a kept file, changes the sequence, so an input number
    // is comparable only between runs with the same start list.
    Mutator mutator(FuzzFixedSeed(reader.name), start, reader.reshape);
    QElapsedTimer clock;
    clock.start();
    long inputs = 0, accepted = 0;
    // The clock is checked between inputs, so a slow one can overrun the share.
    while (clock.elapsed() < budgetMs) {
        const QByteArray input = mutator.next();
        g_currentInput = inputs;
        g_currentBytes = &input;
        // A refused mutant is no failure. The count only shows how many still got through the
        // parser.
        accepted += reader.read(work.path(), input) ? 1 : 0;
        ++inputs;
    }
    g_currentBytes = nullptr;
    g_currentReader = nullptr;
    qInstallMessageHandler(previousHandler);
    // Done while stdout still leads to /dev/null, so that buffered reader output is dropped there
    // and does not appear after the descriptor is restored.
    std::fflush(stdout);
    if (savedOut >= 0) {
        ::dup2(savedOut, STDOUT_FILENO);
        ::close(savedOut);
    }
    std::fprintf(stderr, "reader fuzz: %-15s %7ld inputs (%ld accepted) in %lld ms\n", reader.name, inputs, accepted,
                 static_cast<long long>(clock.elapsed()));
    EXPECT_GT(inputs, 0);
}

std::string readerName(const testing::TestParamInfo<int> &info)
{
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // and underscores, as googletest demands.
    return readers().at(std::size_t(info.param)).name;
}

// The end is exclusive, so n readers give 0 to n - 1. Each is one test of a suite with "Fuzz" in
// its name, which is what FuzzReaderCount() counts to divide the budget.
INSTANTIATE_TEST_SUITE_P(Readers, ReaderFuzz, testing::Range(0, int(readers().size())), readerName);

#if defined(__SANITIZE_ADDRESS__)
struct DeathHook {
    // Runs during static initialisation, so the callback is in place before any test starts.
    DeathHook() { __sanitizer_set_death_callback(saveFailingInput); }
} g_deathHook;
#endif

// A library's own assertion ends the run with abort(), which no sanitizer
// reports: the failing input is kept the same way before the process dies.
void saveOnAbort(int signal)
{
    // The default action comes back first, so that another abort while saving ends the process
    // instead of entering this handler again, and the raise below still ends the run as killed by
    // SIGABRT.
    std::signal(signal, SIG_DFL);
    saveFailingInput();
    std::raise(signal);
}

struct AbortHook {
    AbortHook() { std::signal(SIGABRT, saveOnAbort); }
} g_abortHook;

} // namespace
