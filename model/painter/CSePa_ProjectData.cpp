// The selective painter's project data: "SelectivePainter.ini" and one
// ".dat" file per occupied mask or composite image in the folder
// "SelectivePainter" of the project's data folder. Loading trusts nothing
// in the folder: sizes must have the proportions of the image being
// edited, every data file must have the length its buffer needs, a linked
// folder is refused.
#include "model/painter/CSePa_ImageContainer.h"
#include "model/painter/CSePa_MaskContainer.h"

#include "model/CDataBuffer.h"
#include "engine/settings/MP_preferences.h"
#include "platform/PlatformFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <limits>
#include <cstdlib>

namespace sepa_project {

// Image sides the painter accepts from a file.
constexpr int kMaxSide = 32767;

// Masks and pictures belong to the image when they have its proportions:
// the dialog paints on the full-size image while the chain (and so a later
// project load) may see the half-size preview, and the renderer maps masks
// onto any image size. A pixel of rounding per side of the smaller one.
bool SameProportions(const QSize &a, const QSize &b)
{
    const qint64 cross = qint64(a.width()) * b.height() - qint64(a.height()) * b.width();
    const QSize &big = qint64(a.width()) * a.height() >= qint64(b.width()) * b.height() ? a : b;
    return std::llabs(cross) <= qint64(big.width()) + big.height();
}

// The stored size of a container: 0 x 0 when missing; an error when it is
// not a size, out of bounds, or not of the proportions of the image being
// edited.
QSize ReadResolution(QSettings *settings, const char *key, const QSize &expected)
{
    const QVariant v = settings->value(QLatin1String(key));
    if (!v.isValid())
        return QSize();
    if (v.metaType().id() != QMetaType::QSize)
        throw CSePa_ExceptionInvalidData("The selective painter's stored size is not a size.");
    const QSize s = v.toSize();
    if (s.width() <= 0 || s.height() <= 0)
        return QSize();
    if (s.width() > kMaxSide || s.height() > kMaxSide)
        throw CSePa_ExceptionInvalidData("The selective painter's stored size is too large.");
    if (expected.isValid() && !expected.isEmpty() && !SameProportions(s, expected))
        throw CSePa_ExceptionInvalidData("The selective painter's masks do not have the proportions of the image.");
    return s;
}

// Every listed file must exist and, stored raw, hold exactly the bytes its
// buffer needs (parts included); checked before any buffer is read.
void CheckDataFiles(const SProjectDataBlockList &list)
{
    const bool compressed = MP_UI_GetProjectDataCompression() != 0;
    for (int i = 0; i < list.Count(); ++i) {
        const qint64 need = qint64(list.m_Widths[i]) * qint64(list.m_Heights[i]) * qint64(list.m_ElementSizes[i]);
        qint64 have = 0;
        for (int part = 0;; ++part) {
            // Sized on what was opened, as the reader opens it: a link or a
            // FIFO counts as missing here and is refused there.
            QFile file;
            if (Platform::openRegularFile(DataPartFileName(list.m_Names[i], part), std::numeric_limits<qint64>::max(),
                                          file) != Platform::ERegularFile::Opened)
                break;
            const qint64 size = file.size();
            if (size <= 0)
                throw CSePa_ExceptionInvalidData("A data file of the selective painter is empty.");
            have += size;
            if (compressed || have >= need)
                break;
        }
        if (have == 0)
            throw CSePa_ExceptionInvalidData("A data file of the selective painter is missing.");
        if (!compressed && have != need)
            throw CSePa_ExceptionInvalidData("A data file of the selective painter has the wrong length.");
    }
}

bool TakesPart(int type, int slot)
{
    CSePa_MaskDescription::sInitSubTypeLists();
    const int id = CSePa_MaskDescription::sGetSubType(type, slot);
    return id != -1 && CSePa_MaskDescription::sIsEnabled(type, id);
}

} // namespace sepa_project

using namespace sepa_project;

const char *CSePa_MaskContainer::sDataPrefix(int type)
{
    static const char *const kPrefix[kSePa_MaskTypeCount] = {"StandardMask", "CompositeMask", "TextureMask",
                                                             "3DMask", "ColorfilterMask", "ColorizeMask"};
    return (type >= 0 && type < kSePa_MaskTypeCount) ? kPrefix[type] : "";
}

void CSePa_MaskContainer::tSave(QSettings *settings, const QString &folder)
{
    std::printf("CSePa_MaskContainer::tSave()\n");
    if (!m_bCreated) {
        std::printf("CSePa_MaskContainer::Save() -> There is nothing to save...\n");
        return;
    }
    m_DataBlocks.Clear();
    m_DataEntries.clear();
    settings->setValue(QStringLiteral("MaskResolution"), m_Size);
    static const char *const kWord[kSePa_MaskTypeCount] = {"Standard", "Composit", "Texture", "3D", "Colorfilter",
                                                           "Colorize"};
    for (int t : {0, 1, 2, 3, 4, 5}) {
        const int slotCount = CSePa_MaskDescription::sGetSubTypeAmount(t);
        for (int i = 0; i < slotCount; ++i) {
            if (!TakesPart(t, i)) {
                if (t == eMT_3D)
                    std::printf("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its "
                                "parameter.\n");
                continue;
            }
            TSePa_MaskBuffer &b = *m_Slots[std::size_t(t)][std::size_t(i)];
            if (t != eMT_3D)
                m_SlotParams[std::size_t(t)][std::size_t(i)]->SaveData(settings);
            if (b.GetParam()->BeginGroup(settings)) {
                b.GetParam()->SaveData(settings);
                settings->endGroup();
            }
            if (b.GetParam()->bOccupied)
                AddDataBlock(GetDataFileName(folder, QLatin1String(sDataPrefix(t)), i), &b);
            else
                std::printf("CSePa_MaskContainer::tSave() -> %s Mask %d isn't occupied -> Skipping save of buffer "
                            "data.\n",
                            kWord[t], i);
            if (t == eMT_3D)
                m_SlotParams[std::size_t(t)][std::size_t(i)]->SaveData(settings);
        }
    }
    if (!m_DataEntries.isEmpty()) {
        tFillDataBlockList();
        m_DataBlocks.Save();
    }
}

void CSePa_MaskContainer::tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion *version,
                                const QSize &expected)
{
    std::printf("CSePa_MaskContainer::tLoad()\n");
    DestroyMasks();
    const QSize size = ReadResolution(settings, "MaskResolution", expected);
    if (size.width() <= 0 || size.height() <= 0) {
        std::printf("CSePa_MaskContainer::tLoad() -> There is nothing to load...\n");
        return;
    }
    tCreateMasks(size);
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    m_DataBlocks.Clear();
    m_DataEntries.clear();
    static const char *const kWord[kSePa_MaskTypeCount] = {"Standard", "Composit", "Texture", "3D", "Colorfilter",
                                                           "Colorize"};
    for (int t : {0, 1, 2, 3, 4, 5}) {
        const int slotCount = CSePa_MaskDescription::sGetSubTypeAmount(t);
        for (int i = 0; i < slotCount; ++i) {
            SSePa_MaskParam &mp = *m_SlotParams[std::size_t(t)][std::size_t(i)];
            if (!TakesPart(t, i)) {
                if (t == eMT_3D)
                    mp.LoadData(settings, version);
                continue;
            }
            TSePa_MaskBuffer &b = *m_Slots[std::size_t(t)][std::size_t(i)];
            if (t != eMT_3D)
                mp.LoadData(settings, version);
            b.GetParam()->Reset();
            if (b.GetParam()->BeginGroup(settings)) {
                b.GetParam()->LoadData(settings, version);
                settings->endGroup();
            }
            if (b.GetParam()->bOccupied)
                AddDataBlock(GetDataFileName(folder, QLatin1String(sDataPrefix(t)), i), &b);
            else
                std::printf("CSePa_MaskContainer::tLoad() -> %s Mask %d isn't occupied -> Skipping load of buffer "
                            "data.\n",
                            kWord[t], i);
            if (t == eMT_3D)
                mp.LoadData(settings, version);
        }
    }
    if (!m_DataEntries.isEmpty()) {
        tFillDataBlockList();
        CheckDataFiles(m_DataBlocks);
        m_DataBlocks.Load();
    }
}

void CSePa_ImageContainer::tSave(QSettings *settings, const QString &folder)
{
    std::printf("CSePa_ImageContainer::tSave()\n");
    if (!m_bCreated) {
        std::printf("CSePa_ImageContainer::Save() -> There is nothing to save...\n");
        return;
    }
    m_DataBlocks.Clear();
    m_DataEntries.clear();
    settings->setValue(QStringLiteral("CompositeImageResolution"), m_Size);
    for (int i = 0; i < 8; ++i) {
        if (!TakesPart(eMT_COMPOSITE, i))
            continue;
        TSePa_ImageBuffer &b = m_Images[std::size_t(i)];
        if (b.GetParam()->BeginGroup(settings)) {
            b.GetParam()->SaveData(settings);
            settings->endGroup();
        }
        if (b.GetParam()->bOccupied)
            AddDataBlock(GetDataFileName(folder, QStringLiteral("CompositeImage"), i), &b);
    }
    if (!m_DataEntries.isEmpty()) {
        tFillDataBlockList();
        m_DataBlocks.Save();
    }
}

void CSePa_ImageContainer::tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion *version,
                                 const QSize &expected)
{
    std::printf("CSePa_ImageContainer::tLoad()\n");
    DestroyImages();
    const QSize size = ReadResolution(settings, "CompositeImageResolution", expected);
    if (size.width() <= 0 || size.height() <= 0) {
        std::printf("CSePa_ImageContainer::tLoad() -> There is nothing to load...\n");
        return;
    }
    tCreateImages(size);
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    m_DataBlocks.Clear();
    m_DataEntries.clear();
    for (int i = 0; i < 8; ++i) {
        if (!TakesPart(eMT_COMPOSITE, i))
            continue;
        TSePa_ImageBuffer &b = m_Images[std::size_t(i)];
        b.GetParam()->Reset();
        if (b.GetParam()->BeginGroup(settings)) {
            b.GetParam()->LoadData(settings, version);
            settings->endGroup();
        }
        if (b.GetParam()->bOccupied)
            AddDataBlock(GetDataFileName(folder, QStringLiteral("CompositeImage"), i), &b);
    }
    if (!m_DataEntries.isEmpty()) {
        tFillDataBlockList();
        CheckDataFiles(m_DataBlocks);
        m_DataBlocks.Load();
    }
}
