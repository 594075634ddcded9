/*
 * Owns the masks, composite images, painter and per-slot paint records, and carries them between
 * memory and the project folder. The painter works on the containers through borrowed pointers and
 * asks the model for paint records by callback, so the model must outlive it. A session sizes the
 * buffers from the host's picture and then starts the painter; ending it keeps the masks for
 * rendering and saving. Loading first clears everything, then fills masks, images, paint settings
 * and row lists in turn, and clears again on failure. Row order and names are separate lists:
 * order maps a row to a slot, names belong to the slot.
 */
#include "model/painter/CSelectivePainterModel.h"

#include "model/painter/ISePa_Host.h"

#include "gui/GUIQueries.h"
#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
namespace sepa_model {

// The painter's settings are a few hundred keys; anything far larger is no
// file of ours.
constexpr qint64 kMaxSettingsFileBytes = 4 * 1024 * 1024;

// Older painter files name their list types this way; Qt 6 knows them as
// QList<uint> and QList<QString>. The aliases let those files read back.
void RegisterListTypes()
{
    // The function-local static makes the registration run once per process, however many models
    // are created.
    static const bool done = [] {
        qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
        qRegisterMetaType<QVector<unsigned int>>("QVector< unsigned int >");
        qRegisterMetaType<QVector<unsigned int>>("QVector<unsigned int>");
        qRegisterMetaType<QVector<QString>>("QVector< QString >");
        qRegisterMetaType<QVector<QString>>("QVector<QString>");
        return true;
    }();
    (void)done;
}

// The files a save writes: the settings file and the data files with their
// part files. Only these are ever deleted from the folder.
bool IsPainterFile(const QString &name)
{
    // Accepts "StandardMask03.dat" and its part "StandardMask03.dat1", but not
    // "StandardMask3.dat". The prefixes have to match those used for saving: a data file whose
    // prefix is absent here would be left behind by later saves.
    static const QRegularExpression re(QStringLiteral(
        "^(SelectivePainter\\.ini|(StandardMask|CompositeMask|TextureMask|3DMask|ColorfilterMask|ColorizeMask|"
        "CompositeImage)\\d\\d\\.dat\\d*)$"));
    return re.match(name).hasMatch();
}

// The mask types whose rows can be reordered and named. ResetPaintAndLists, tSaveLists and
// tLoadLists loop over these, and the type tests in the editing methods have to name the same
// ones.
constexpr int kListTypes[3] = {eMT_COMPOSITE, eMT_TEXTURE, eMT_COLORIZE};

} // namespace sepa_model
} // namespace

using namespace sepa_model;

// Builds in order of dependence: sub-type lists, containers, paint records with their defaults,
// and last the painter that links to them.
CSelectivePainterModel::CSelectivePainterModel(ISePa_Host *host, QObject *parent)
    : QObject(parent), m_pHost(host)
{
    RegisterListTypes();
    // Comes before the loop below, which takes its slot counts from these lists.
    CSePa_MaskDescription::sInitSubTypeLists();
    m_pMasks = std::make_unique<CSePa_MaskContainer>(this, host);
    m_pImages = std::make_unique<CSePa_ImageContainer>(this);
    m_PaintParams.resize(kSePa_MaskTypeCount);
    // Kind 7 + t selects the "PaintParam" block with type word t. Records of type eMT_3D get index
    // 0 whatever their slot, so they share one settings group.
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeAmount(t); ++i)
            m_PaintParams[std::size_t(t)].push_back(std::make_unique<CSePa_PaintParam>(7 + t, t == eMT_3D ? 0 : i));
    ResetPaintAndLists();
    CSePa_Painter::SLinks links;
    links.masks = m_pMasks.get();
    links.images = m_pImages.get();
    links.host = host;
    // Both callbacks capture this and look things up at call time, so a mapper installed later is
    // seen without rebuilding the painter.
    links.paintParam = [this](const CSePa_MaskDescription &d) { return GetPaintParam(d); };
    links.mapToSubTypeIdx = [this](int type, int k) { return MapToSubTypeIdx(type, k); };
    m_pPainter = std::make_unique<CSePa_Painter>(links);
}

CSelectivePainterModel::~CSelectivePainterModel()
{
    // The painter goes first because it holds raw pointers to both containers.
    m_pPainter.reset();
    m_pImages.reset();
    m_pMasks.reset();
}

// Null for an invalid description or a sub-type without a paint record. The pointer stays owned by
// the model and remains usable across ResetPaintAndLists, which overwrites records in place.
CSePa_PaintParam *CSelectivePainterModel::GetPaintParam(const CSePa_MaskDescription &d)
{
    if (!d.IsValid())
        return nullptr;
    const int i = CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
    const auto &v = m_PaintParams[std::size_t(d.m_iType)];
    return (i >= 0 && std::size_t(i) < v.size()) ? v[std::size_t(i)].get() : nullptr;
}

// Gives every record the same pixel range. Setting the valid flag also matters for saving:
// tSavePaint skips records whose range was never set.
void CSelectivePainterModel::SetBrushSizeRanges(int min, int max)
{
    for (auto &v : m_PaintParams)
        for (auto &p : v) {
            p->m_bBrushSizeRangeValid = true;
            p->m_iBrushSizeMin = min;
            p->m_iBrushSizeMax = max;
        }
}

// Both pointers must be non-null. The sizes are zeroed first so that a model without a host
// reports 0 x 0 rather than whatever the caller had there.
std::uint16_t *CSelectivePainterModel::PostProcessedImage(int *width, int *height) const
{
    *width = *height = 0;
    return m_pHost ? m_pHost->GetPostProcessedImage(width, height) : nullptr;
}

namespace {
// The paint defaults a mask slot starts with: the red-eye and beauty masks
// and the composite masks start with brushes that suit them.
SSePa_PaintValues PaintDefaults(int kind, int index)
{
    // Starts from the general defaults, so a branch lists only what differs: index 12 of the
    // standard masks keeps softness 0.5, index 13 keeps opacity 0.5.
    SSePa_PaintValues v;
    if (kind == 7 + eMT_STANDARD && index == 12) { // "mask_standard_redeyes"
        v.m_fBrushSizeRel = 0.14151515f;
        v.m_fOpacityRel = 0.75f;
        v.m_fEdgeDetectRel = 0.0f;
        v.m_fToleranceRel = 0.505f;
    } else if (kind == 7 + eMT_STANDARD && index == 13) { // "mask_standard_beauty"
        v.m_fBrushSizeRel = 0.74757576f;
        v.m_fEdgeDetectRel = 0.65f;
        v.m_fSoftnessRel = 1.0f;
    } else if (kind == 7 + eMT_COMPOSITE) {
        v.m_fBrushSizeRel = 1.0f;
        v.m_fOpacityRel = 1.0f;
        v.m_fSoftnessRel = 0.75f;
    }
    return v;
}
} // namespace

void CSelectivePainterModel::ResetPaintAndLists()
{
    for (auto &v : m_PaintParams)
        for (auto &p : v) {
            // Assigning into the existing object keeps its address for holders of a GetPaintParam
            // pointer. It also drops the brush range back to 2..2 and marks it invalid, so
            // SetBrushSizeRanges has to run again before the record is saved.
            const int kind = p->iKind, idx = p->iIdx;
            *p = CSePa_PaintParam(kind, idx, PaintDefaults(kind, idx));
        }
    // One row per slot of the type, in slot order, whether the edition
    // enables its masks or not.
    for (int t : kListTypes) {
        // The order starts as the identity, for three slots 0, 1, 2, which is also the form
        // tLoadLists checks against. Empty names mean the user has given none.
        const int n = CSePa_MaskDescription::sGetSubTypeAmount(t);
        m_Order[t].clear();
        m_Names[t].clear();
        for (int i = 0; i < n; ++i) {
            m_Order[t].append(unsigned(i));
            m_Names[t].append(QString());
        }
    }
}

// Answers -1 while no mapper is installed.
int CSelectivePainterModel::MapToSubTypeIdx(int type, int row) const
{
    return m_fnSubTypeMapper ? m_fnSubTypeMapper(type, row) : -1;
}

// The latest mapper wins. An empty mapper removes the current one only when it comes from the same
// owner: if A installs, B installs and A then clears, B's mapper stays. The owner pointer is
// compared, never dereferenced.
void CSelectivePainterModel::SetSubTypeMapper(const QObject *owner, SubTypeMapper mapper)
{
    if (mapper) {
        m_pSubTypeMapperOwner = owner;
        m_fnSubTypeMapper = std::move(mapper);
    } else if (owner == m_pSubTypeMapperOwner) {
        m_pSubTypeMapperOwner = nullptr;
        m_fnSubTypeMapper = nullptr;
    }
}

// Hands out a copy, so changing the result does not reorder the model. A type out of range gives
// an empty list.
QVector<unsigned int> CSelectivePainterModel::GetOrder(int type) const
{
    return (type >= 0 && type < kSePa_MaskTypeCount) ? m_Order[type] : QVector<unsigned int>();
}

QVector<QString> CSelectivePainterModel::GetNames(int type) const
{
    return (type >= 0 && type < kSePa_MaskTypeCount) ? m_Names[type] : QVector<QString>();
}

// Swaps a row with its neighbour; only the sign of dir counts. With order 0, 1, 2, row 0 and dir 1
// give 1, 0, 2. True means the order changed, so the first row moving up or the last moving down
// returns false. Names need no move because they are kept by slot.
bool CSelectivePainterModel::ShiftSubTypeItem(int type, int row, int dir)
{
    std::printf("CSePa_MaskControls::ShiftSubTypeItem() - Type idx: %d   SubType idx: %d   Dir: %d\n", type, row, dir);
    if (type != eMT_COMPOSITE && type != eMT_TEXTURE && type != eMT_COLORIZE)
        return false;
    QVector<unsigned int> &o = m_Order[type];
    if (row < 0 || row >= o.size())
        return false;
    if (dir > 0 && row + 1 < o.size()) {
        std::swap(o[row], o[row + 1]);
        return true;
    }
    if (dir < 0 && row >= 1) {
        std::swap(o[row - 1], o[row]);
        return true;
    }
    return false;
}

bool CSelectivePainterModel::SetSubTypeItemPos(int type, int fromRow, int toRow)
{
    std::printf("CSePa_MaskControls::SetSubTypeItemPos() - Type idx: %d   Source SubType idx: %d   Dest SubType idx: "
                "%d\n",
                type, fromRow, toRow);
    if (type != eMT_COMPOSITE && type != eMT_TEXTURE && type != eMT_COLORIZE)
        return false;
    QVector<unsigned int> &o = m_Order[type];
    if (fromRow < 0 || fromRow >= o.size() || toRow < 0 || toRow >= o.size() || fromRow == toRow)
        return false;
    // After the removal the list is one shorter, and inserting at toRow still puts the item on
    // exactly that row: moving row 0 to 2 in 0, 1, 2, 3 leaves 1, 2, 3 and then 1, 2, 0, 3.
    const unsigned int v = o.takeAt(fromRow);
    o.insert(toRow, v);
    return true;
}

// Takes a slot, not a displayed row. An empty name is refused, so a name once given can be
// replaced here but not removed.
bool CSelectivePainterModel::SetSubTypeName(int type, int slot, const QString &name)
{
    if (type != eMT_COMPOSITE && type != eMT_TEXTURE && type != eMT_COLORIZE)
        return false;
    if (slot < 0 || slot >= m_Names[type].size() || name.isEmpty())
        return false;
    m_Names[type][slot] = name;
    return true;
}

// An invalid QSize stands for "no picture". tBeginSession treats that as an error, while loading
// goes on and skips the comparison of proportions.
QSize CSelectivePainterModel::ExpectedSize() const
{
    int w = 0, h = 0;
    if (!m_pHost || !m_pHost->GetPostProcessedImage(&w, &h) || w <= 0 || h <= 0)
        return QSize();
    return QSize(w, h);
}

void CSelectivePainterModel::tBeginSession(int typeFlags)
{
    // Checked before any buffer is created, so a missing picture leaves the model untouched.
    // Exceptions from here on are left to the caller.
    const QSize size = ExpectedSize();
    if (!size.isValid())
        throw Helper::CExceptionInvalidImageMetric();
    m_pMasks->tCreateMasks(size);
    m_pMasks->Init();
    m_pImages->tCreateImages(size);
    m_pImages->tCheckImages();
    m_pPainter->Init(typeFlags);
}

// Unlike Clear, this destroys neither masks nor images, so the painted result can still be
// rendered and saved after the session.
void CSelectivePainterModel::EndSession()
{
    m_pPainter->ReleaseData();
    m_pMasks->ReleaseDisplayBuffers();
}

// Returns the model to an empty project. The sub-type mapper stays installed, since it belongs to
// its owner and not to the project data.
void CSelectivePainterModel::Clear()
{
    m_pMasks->ReleaseDisplayBuffers();
    m_pMasks->ResetState();
    m_pMasks->DestroyMasks();
    m_pImages->DestroyImages();
    ResetPaintAndLists();
    m_pPainter->ReleaseData();
}

// Draws the effects in place: source and target are the same image. It works on a copy of the
// painter's parameters, so the pointers and sizes set here do not stick.
int CSelectivePainterModel::CalcEffects(std::uint16_t *image, int width, int height, const std::uint16_t *unprocessed)
{
    SSePa_EffectParams p = m_pPainter->GetEffectParams();
    if (p.maskWidth <= 0 || p.maskHeight <= 0)
        return 0; // no masks: nothing to draw
    p.centerX = -1;
    p.centerY = -1;
    p.width = width;
    p.height = height;
    // The parameter struct takes a non-const pointer, hence the cast.
    p.unprocessed = const_cast<std::uint16_t *>(unprocessed);
    if (!unprocessed) {
        // Only the blends with the unprocessed image read it; without such a
        // layer the renderer never touches it.
        bool needed = false;
        // A layer counts only with a mask, the active flag and an intensity above 0. An inactive
        // layer, or one at intensity 0, does not call for the unprocessed image.
        for (int s : {0, 5, 14})
            needed = needed || (p.stdMask[s] && p.stdActive[s] == 1 && p.stdIntensity[s] > 0.0f);
        if (!needed)
            p.unprocessed = image;
    }
    p.source = image;
    p.target = image;
    return MP_UI_CalcSPEffects(&p, 63);
}

QString CSelectivePainterModel::SettingsFilePath(const QString &folder)
{
    return folder + QStringLiteral("/SelectivePainter.ini");
}

// The QSettings argument is not used; the painter writes its own INI file below dataFolder.
// Standard exceptions end in this method and are reported through m_strLastError and the message
// shown.
void CSelectivePainterModel::SaveProject(QSettings *, const QString &dataFolder)
{
    std::printf("CSelectivePainter::SaveProject() -> %s\n", qPrintable(dataFolder));
    m_strLastError.clear();
    try {
        const QString folder = dataFolder + QStringLiteral("/SelectivePainter");
        const QFileInfo fi(folder);
        // Tested before the clean-up and the writing below, which would otherwise act on the
        // folder the link points to.
        if (fi.isSymLink())
            throw CSePa_ExceptionInvalidData("The selective painter's folder is a link; nothing was saved.");
        if (!QDir(dataFolder).exists(QStringLiteral("SelectivePainter")) &&
            !QDir(dataFolder).mkdir(QStringLiteral("SelectivePainter")))
            return;
        QDir dir(folder);
        // Data files of an earlier save are removed first; a mask emptied since then, or one now
        // needing fewer parts, would otherwise leave old files behind. The System and Hidden
        // filters bring in entries that a plain file listing omits.
        for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Unsorted))
            if (IsPainterFile(f.fileName()))
                QFile::remove(f.absoluteFilePath());
        // The participants may throw: the exception leaves the write, and
        // the file stays as it was.
        if (!Platform::writeSettingsFile(SettingsFilePath(folder), [&](QSettings &settings) {
                // LoadProject accepts major versions 1 and 2, and 1 makes the mask buffer records
                // read from other groups. The number therefore has to match the layout written
                // here.
                settings.setValue(QStringLiteral("VersionMajor"), 2);
                settings.setValue(QStringLiteral("VersionMinor"), 0);
                std::printf("CSelectivePainter::SaveProject() -> Saving data version  V2.0\n");
                m_pMasks->tSave(&settings, folder);
                m_pImages->tSave(&settings, folder);
                tSavePaint(&settings);
                tSaveLists(&settings);
            }))
            throw Helper::CExceptionIOFailure();
    } catch (const std::exception &e) {
        // The text is copied first because the reporting call takes it from m_strLastError.
        m_strLastError = QString::fromUtf8(e.what());
        reportProjectSaveFailure(m_strLastError);
        GUI::ShowSystemError(e);
    }
}

// Replaces the current painter data with that of the project. Each early return leaves an empty
// painter without an error, which is the normal case for a project that never used it.
void CSelectivePainterModel::LoadProject(QSettings *, const QString &dataFolder)
{
    std::printf("CSelectivePainter::LoadProject() -> %s\n", qPrintable(dataFolder));
    m_strLastError.clear();
    Clear();
    try {
        const QString folder = dataFolder + QStringLiteral("/SelectivePainter");
        const QFileInfo fi(folder);
        if (!fi.exists())
            return;
        if (fi.isSymLink() || !fi.isDir())
            throw CSePa_ExceptionInvalidData("The selective painter's folder is a link; its data was not read.");
        // Judged on what was opened, then read from a private copy: a name
        // checked first could be swapped for a link or a FIFO before the open.
        const Platform::CRegularIniCopy ini(SettingsFilePath(folder), kMaxSettingsFileBytes);
        if (ini.result() == Platform::ERegularFile::Missing)
            return;
        if (ini.result() == Platform::ERegularFile::Refused)
            throw CSePa_ExceptionInvalidData("The selective painter's settings file is a link; it was not read.");
        if (ini.result() == Platform::ERegularFile::TooLarge)
            throw CSePa_ExceptionInvalidData("The selective painter's settings file is too large; it was not read.");
        if (ini.result() != Platform::ERegularFile::Opened)
            throw Helper::CExceptionIOFailure();
        // The reference points into ini, which therefore has to live until the last read below.
        QSettings &settings = *ini.settings();
        bool ok = false;
        // A missing key and text that is not a number both end as -1, so such a file is turned
        // away by the version test below.
        int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
        if (!ok)
            major = -1;
        int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt(&ok);
        if (!ok)
            minor = -1;
        std::printf("CSelectivePainter::LoadProject() -> Found data version  V%d.%d\n", major, minor);
        if (major != 1 && major != 2)
            return;
        const SSePa_DataVersion version{major, minor};
        // Taken from the host's current picture. When there is none, the size is invalid and the
        // containers accept any proportions.
        const QSize expected = ExpectedSize();
        m_pMasks->tLoad(&settings, folder, &version, expected);
        m_pImages->tLoad(&settings, folder, &version, expected);
        tLoadPaint(&settings, &version);
        tLoadLists(&settings);
        // Runs after masks, images, paint settings and lists are in place, so the painter prepares
        // from the complete project.
        m_pPainter->PrepareData(false);
    } catch (const std::exception &e) {
        m_strLastError = QString::fromUtf8(e.what());
        // A failure halfway, such as a data file of the wrong length, may come after some masks
        // were created. Clearing again leaves either the whole project or nothing.
        Clear();
        GUI::ShowSystemError(e);
    }
}

// Leaves out slots without a sub-type, disabled sub-types and records without a brush range. Their
// keys are then absent, and the next load gives them the defaults.
void CSelectivePainterModel::tSavePaint(QSettings *settings)
{
    std::printf("CSePa_PaintControls::tSave()\n");
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeAmount(t); ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(t, i);
            if (id == -1 || !CSePa_MaskDescription::sIsEnabled(t, id))
                continue;
            const CSePa_PaintParam &p = *m_PaintParams[std::size_t(t)][std::size_t(i)];
            // BeginGroup stands last in the condition, so a group is opened only when the endGroup
            // below will close it.
            if (p.m_bBrushSizeRangeValid && p.BeginGroup(settings)) {
                p.SaveData(settings);
                settings->endGroup();
            }
        }
}

// Does not ask for a valid brush range, unlike saving: the stored values are relative and can be
// read before SetBrushSizeRanges has run.
void CSelectivePainterModel::tLoadPaint(QSettings *settings, const SSePa_DataVersion *version)
{
    std::printf("CSePa_PaintControls::tLoad()\n");
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeAmount(t); ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(t, i);
            if (id == -1 || !CSePa_MaskDescription::sIsEnabled(t, id))
                continue;
            CSePa_PaintParam &p = *m_PaintParams[std::size_t(t)][std::size_t(i)];
            if (p.BeginGroup(settings)) {
                p.LoadData(settings, version);
                settings->endGroup();
            }
        }
}

// Stores each list whole, as one value per type, so tLoadLists can accept or reject it as a unit.
void CSelectivePainterModel::tSaveLists(QSettings *settings)
{
    std::printf("CSePa_MaskControls::tSave()\n");
    settings->beginGroup(QStringLiteral("SubTypes"));
    for (int t : kListTypes) {
        const QString word = QLatin1String(CSePa_MaskDescription::sTypeWord(t));
        settings->setValue(QStringLiteral("Order_") + word, QVariant::fromValue(m_Order[t]));
        settings->setValue(QStringLiteral("Name_") + word, QVariant::fromValue(m_Names[t]));
    }
    settings->endGroup();
}

// Order and names are judged separately for each type; a list that does not fit is ignored and the
// one set by ResetPaintAndLists stays.
void CSelectivePainterModel::tLoadLists(QSettings *settings)
{
    std::printf("CSePa_MaskControls::tLoad()\n");
    settings->beginGroup(QStringLiteral("SubTypes"));
    for (int t : kListTypes) {
        const QString word = QLatin1String(CSePa_MaskDescription::sTypeWord(t));
        // A missing key gives an invalid QVariant, which cannot be converted. The resulting empty
        // list then fails the length test.
        const QVariant ov = settings->value(QStringLiteral("Order_") + word);
        const QVector<unsigned int> order =
            ov.canConvert<QVector<unsigned int>>() ? ov.value<QVector<unsigned int>>() : QVector<unsigned int>();
        // An order list is taken only as a permutation of 0..n-1 of the
        // program's own length: it indexes the sub-type lists.
        if (order.size() == m_Order[t].size()) {
            // Sorting a copy shows gaps and duplicates while the stored order stays intact. For
            // three slots, 2, 0, 1 sorts to 0, 1, 2 and is taken; 0, 0, 2 fails at position 1.
            QVector<unsigned int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            bool perm = true;
            for (int i = 0; i < sorted.size(); ++i)
                perm = perm && sorted[i] == unsigned(i);
            if (perm)
                m_Order[t] = order;
        }
        const QVariant nv = settings->value(QStringLiteral("Name_") + word);
        const QVector<QString> names = nv.canConvert<QVector<QString>>() ? nv.value<QVector<QString>>() : QVector<QString>();
        // Length is the only condition, since names are shown and not used as indexes. Empty
        // entries are valid and mean unnamed slots.
        if (names.size() == m_Names[t].size())
            m_Names[t] = names;
    }
    settings->endGroup();
}
