// Preset files: one chain as a Qt INI settings file. Reading is strict about
// what it accepts (sizes, counts, value types, kernel names) and all or
// nothing: a file that is refused leaves the chain as it was. Writing goes
// through a temporary file that replaces the preset only when complete.
#include "postprocessing/CPostProcessing.h"

#include "engine/settings/MP_limits.h"
#include "platform/PlatformFiles.h"
#include "postprocessing/PostProcessingLinks.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {
namespace pppreset {

// Converts an operator chain between the chain object and an INI file. For reading, the whole file
// is loaded into a case-folded key map plus a tree of group names; the groups are then walked in
// numbered order, checked and built into locals, which replace or extend the chain at the very
// end. Writing lays out the same groups from the live chain, with parameter values stored as whole
// thousandths. Read and Write take their path from m_strFilePath, so WriteTo and ReadOperatorsFrom
// swap another path in for the call and put the old one back. A key that is absent reads as zero,
// false or empty text; a key that is present but malformed refuses the file.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 12;
constexpr int kVersionBuild = 3607;
constexpr int kVersionFamily = 15;
constexpr int kVideoVersionMinor = 14;
constexpr int kVideoVersionFamily = 17;
constexpr int kMaxRows = 16; // Parameter_0 .. Parameter_f

// Values a row kind carries; -1 for kinds outside 0..6.
int valueCap(int kind)
{
    // The cap comes from the row's kind and not from the file, so it bounds how many entries Read
    // takes. A slider row that claims five values gets its first one; the other four are ignored,
    // not refused.
    switch (kind) {
    case SParameterRow::eSlider: return 1;
    case SParameterRow::ePosition: return 2;
    case SParameterRow::eSpline: return 12;
    case SParameterRow::eColor: return 5;
    case SParameterRow::eLine: return 4;
    case SParameterRow::eLayerCombo: return 2;
    case SParameterRow::eGeometry: return SParameterRow::kValues;
    default: return -1;
    }
}

bool isValidKernelName(const QString &kernel)
{
    // One to 100 ASCII letters, digits or underscores must follow the prefix. An empty name fails
    // too, so an operator without a Kernel key refuses the file. The chain run converts these
    // names with toLatin1, which loses nothing on ASCII text.
    static const QRegularExpression pattern(QStringLiteral("^MP_calcPixel[A-Za-z0-9_]{1,100}$"));
    return pattern.match(kernel).hasMatch();
}

// The whole file with its key paths folded to lower case: the format's key
// names are matched without regard to case.
class PresetFile
{
public:
    // Filled by load and by the readers when they return false; Read copies it into
    // m_strLastError.
    QString error;

    bool load(const QString &path)
    {
        // Nothing is cleared here, so one object serves one file; Read makes a new one for each
        // call. The path is kept because fail puts it into its messages.
        m_path = path;
        const QFileInfo info(path);
        if (!info.exists()) {
            error = QStringLiteral("%1: the preset file does not exist").arg(path);
            return false;
        }
        if (!info.isFile() || !info.isReadable()) {
            error = QStringLiteral("%1: the preset file cannot be read").arg(path);
            return false;
        }
        // Checked before QSettings parses the file, so an oversized file costs no parsing. A file
        // of exactly the limit is accepted.
        if (info.size() > CPostProcessing::kMaxPresetFileBytes) {
            error = QStringLiteral("%1: the preset file is larger than %2 bytes")
                        .arg(path)
                        .arg(CPostProcessing::kMaxPresetFileBytes);
            return false;
        }
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        if (settings.status() != QSettings::NoError) {
            error = QStringLiteral("%1: the preset file is not a valid settings file").arg(path);
            return false;
        }
        // A preset always holds its header; a file without any key is one
        // that a full disk emptied, not an empty chain.
        if (keys.isEmpty()) {
            error = QStringLiteral("%1: the preset file is empty").arg(path);
            return false;
        }
        QString previous;
        for (const QString &key : keys) {
            const QString folded = key.toLower();
            // Two spellings of one key, such as Kernel and kernel, fold to the same entry. The
            // first one in the key list wins and the later one is dropped without an error.
            if (!m_values.contains(folded))
                m_values.insert(folded, settings.value(key));
            // Every group level of the key: the path above it and its name.
            // Neighbouring keys mostly share their groups; a level the key
            // before already entered with the same path is not entered again.
            qsizetype start = 0;
            for (qsizetype slash = folded.indexOf(QLatin1Char('/')); slash >= 0;
                 slash = folded.indexOf(QLatin1Char('/'), start)) {
                // The slash must stand at the same place in the previous key and the text before
                // it must be equal. The sets would swallow a repeat anyway; the test saves the
                // string copies and lookups.
                const bool entered = previous.size() > slash && previous.at(slash) == QLatin1Char('/') &&
                                     QStringView(previous).left(slash) == QStringView(folded).left(slash);
                // For operator_000000/parameter_0/etype the first slash is at 15, which enters
                // operator_000000 below the empty path. Then start is 16 and the slash at 27
                // enters parameter_0 below operator_000000. The last part, etype, is a key and not
                // a group, so it is not entered.
                if (!entered)
                    m_children[start == 0 ? QString() : folded.left(start - 1)].insert(folded.mid(start, slash - start));
                start = slash + 1;
            }
            previous = folded;
        }
        return true;
    }

    bool has(const QString &key) const { return m_values.contains(key.toLower()); }

    // Names of the groups directly below `group` ("" = top level), sorted.
    QStringList groups(const QString &group) const
    {
        // The names come back in lower case, so callers must fold their own names before
        // comparing. Text order equals number order here because operator numbers are padded with
        // zeros and the row digits 0..9 sort before a..f.
        const auto it = m_children.find(group.toLower());
        if (it == m_children.end())
            return {};
        return QStringList(it->second.begin(), it->second.end());
    }

    bool readString(const QString &key, QString *out)
    {
        const QVariant v = m_values.value(key.toLower());
        // An absent key succeeds with empty text; a caller that needs a value has to check for
        // that itself.
        if (!v.isValid()) {
            out->clear();
            return true;
        }
        if (v.typeId() == QMetaType::QStringList) {
            // An unquoted comma in a hand-written file splits the text.
            *out = v.toStringList().join(QLatin1Char(','));
            return true;
        }
        if (!v.canConvert<QString>())
            return fail(key, QStringLiteral("is not a text"));
        *out = v.toString();
        return true;
    }

    bool readInt(const QString &key, int *out)
    {
        qint64 value = 0;
        // The limits are those of the target type, so the cast below cannot change the value. On
        // failure the output is left untouched.
        if (!readInteger(key, &value, INT32_MIN, INT32_MAX))
            return false;
        *out = int(value);
        return true;
    }

    bool readUInt(const QString &key, quint32 *out)
    {
        qint64 value = 0;
        // A minus sign in the file is refused as out of range and does not wrap to a large number.
        if (!readInteger(key, &value, 0, UINT32_MAX))
            return false;
        *out = quint32(value);
        return true;
    }

    bool readBool(const QString &key, bool *out)
    {
        const QVariant v = m_values.value(key.toLower());
        if (!v.isValid()) {
            *out = false;
            return true;
        }
        if (v.typeId() == QMetaType::Bool) {
            *out = v.toBool();
            return true;
        }
        // INI values normally arrive as text. Any other type becomes an empty string here, matches
        // neither pair below and is refused, as are words like yes or on.
        const QString text = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLower() : QString();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            *out = true;
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0")) {
            *out = false;
            return true;
        }
        return fail(key, QStringLiteral("is not a truth value"));
    }

    bool fail(const QString &key, const QString &what)
    {
        // Returns false so that a reader can report and leave in one statement.
        error = QStringLiteral("%1: key \"%2\" %3").arg(m_path, key, what);
        return false;
    }

private:
    bool readInteger(const QString &key, qint64 *out, qint64 low, qint64 high)
    {
        const QVariant v = m_values.value(key.toLower());
        if (!v.isValid()) {
            *out = 0;
            return true;
        }
        bool ok = false;
        qint64 value = 0;
        switch (v.typeId()) {
        // Text must be a whole number once trimmed: 12 passes, while 1.5 and an empty value are
        // refused. An empty value is thus an error although an absent key is not.
        case QMetaType::QString: value = v.toString().trimmed().toLongLong(&ok); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            value = v.toLongLong(&ok);
            break;
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong(&ok);
            // Compared while still unsigned: a value above the signed 64-bit range would turn
            // negative in the cast below and could slip under the upper limit.
            ok = ok && u <= qulonglong(high);
            value = qint64(u);
            break;
        }
        default: break;
        }
        if (!ok)
            return fail(key, QStringLiteral("is not a whole number"));
        if (value < low || value > high)
            return fail(key, QStringLiteral("is out of range"));
        *out = value;
        return true;
    }

    QString m_path;
    QHash<QString, QVariant> m_values;
    std::map<QString, std::set<QString>> m_children; // std::set keeps the names sorted
};

// Index 7 gives Operator_000007. Read and Write both build the name here, and the fixed width
// keeps the sorted groups in numeric order.
QString operatorGroupName(int index) { return QStringLiteral("Operator_%1").arg(index, 6, 10, QLatin1Char('0')); }

quint32 encodeValue(float value)
{
    // This has to come before the clamp: fmin ignores a NaN operand, so NaN would otherwise be
    // stored as 4294967295.
    if (!std::isfinite(value))
        return 0;
    // Thousandths, cut towards zero: 0.5 is stored as 500 and 0.0004 as 0.
    const float scaled = std::trunc(value * 1000.0f);
    // The limits are applied in double because a float cannot hold 4294967295 exactly.
    const double clamped = std::fmax(-2147483648.0, std::fmin(4294967295.0, double(scaled)));
    return quint32(qint64(clamped) & 0xFFFFFFFFll);
}

} // namespace pppreset
} // namespace

QString CPostProcessing::GetParameterRowName(int row)
{
    if (row < 0 || row >= pppreset::kMaxRows)
        return QString();
    // The number is a single lower-case hex digit, so row 10 is Parameter_a.
    return QStringLiteral("Parameter_") + QString::number(row, 16);
}

bool CPostProcessing::WriteTo(const QString &path, bool asUserPreset)
{
    // Write knows no path but the member's, so it is swapped for the call and restored whether or
    // not the write succeeded. The preset goes on belonging to its own file.
    const QString saved = m_strFilePath;
    m_strFilePath = path;
    const bool ok = Write(asUserPreset);
    m_strFilePath = saved;
    return ok;
}

bool CPostProcessing::Write(bool asUserPreset)
{
    m_strLastError.clear();
    if (m_strFilePath.isEmpty()) {
        m_strLastError = QStringLiteral("the preset has no file path");
        return false;
    }
    // A preset goes only into a folder that is there: a missing one is a
    // folder the user removed, not one to make again.
    const QString folder = QFileInfo(m_strFilePath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        m_strLastError = QStringLiteral("the preset could not be written: %1: no such folder").arg(folder);
        return false;
    }
    // The settings never write the preset themselves: a full disk would
    // leave half a file that they report as written.
    QString why;
    const bool written = Platform::replaceSettingsFile(m_strFilePath, [&](QSettings &out) {
        // Only the file gets the user category and the new time stamp; the members keep their
        // values. A preset that is already in the user category is written with its old time
        // stamp.
        const bool makeUser = asUserPreset && m_strCategory != QLatin1String("user");
        out.setValue(QStringLiteral("TimeStamp"),
                     makeUser ? quint32(QDateTime::currentSecsSinceEpoch()) : m_uiTimeStamp);
        out.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
        out.setValue(QStringLiteral("Category"), makeUser ? QStringLiteral("user") : m_strCategory);
        out.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
        // The edition changes just the minor and family numbers. Read does not look at any of the
        // version keys.
        const bool video = MP_UI_GetVideoEdition() != 0;
        out.setValue(QStringLiteral("VersionMajor"), pppreset::kVersionMajor);
        out.setValue(QStringLiteral("VersionMinor"), video ? pppreset::kVideoVersionMinor : pppreset::kVersionMinor);
        out.setValue(QStringLiteral("VersionBuild"), pppreset::kVersionBuild);
        out.setValue(QStringLiteral("VersionFamily"),
                     video ? pppreset::kVideoVersionFamily : pppreset::kVersionFamily);
        // The numbers run from 0 without a gap, which Read relies on: it stops at the first group
        // that is out of sequence.
        for (int i = 0; i < m_Operators.size(); ++i) {
            const SPostProcessingOperator &op = m_Operators.at(i);
            out.beginGroup(pppreset::operatorGroupName(i));
            out.setValue(QStringLiteral("Kernel"), op.m_strKernel);
            out.setValue(QStringLiteral("eType"), op.m_eType);
            out.setValue(QStringLiteral("bActive"), op.m_bActive);
            out.setValue(QStringLiteral("iprecalcSmooth"), op.m_iprecalcSmooth);
            out.setValue(QStringLiteral("bReadBWPoint"), op.m_bReadBWPoint);
            out.setValue(QStringLiteral("bCalcBW"), op.m_bCalcBW);
            out.setValue(QStringLiteral("bCalcGradation"), op.m_bCalcGradation);
            // Row names end at Parameter_f; an operator never has more rows.
            const int rows = std::min<int>(int(op.m_Rows.size()), pppreset::kMaxRows);
            for (int r = 0; r < rows; ++r) {
                const SParameterRow &row = op.m_Rows.at(r);
                out.beginGroup(GetParameterRowName(r));
                out.setValue(QStringLiteral("eType"), row.eType);
                // The count ends at the last value that is not zero, and zeros before it are left
                // out too. For 0.5, 0, 0.25 and then zeros, size is 3 and entries 1 and 3 are
                // written as 500 and 250; Read takes the absent entry 2 as 0.
                int count = 0;
                for (int v = 0; v < SParameterRow::kValues; ++v)
                    if (row.pfValues[v] != 0.0f)
                        count = v + 1;
                out.beginWriteArray(QStringLiteral("pfValues"), count);
                for (int v = 0; v < count; ++v) {
                    if (row.pfValues[v] == 0.0f)
                        continue;
                    // QSettings numbers array entries from 1 in the file, so index v ends up under
                    // v + 1.
                    out.setArrayIndex(v);
                    out.setValue(QStringLiteral("uiValue"), pppreset::encodeValue(row.pfValues[v]));
                }
                out.endArray();
                out.endGroup();
            }
            out.endGroup();
        }
    }, &why);
    if (!written) {
        m_strLastError = QStringLiteral("the preset could not be written: %1").arg(why);
        return false;
    }
    return true;
}

bool CPostProcessing::ReadOperatorsFrom(const QString &path)
{
    // The flag makes Read skip the header and append the operators to the chain. Both members are
    // restored on failure as well, while m_strLastError and m_MissingEffects keep what this read
    // left in them.
    const QString savedPath = m_strFilePath;
    const bool savedFlag = m_bReadOperatorsOnly;
    m_strFilePath = path;
    m_bReadOperatorsOnly = true;
    const bool ok = Read();
    m_strFilePath = savedPath;
    m_bReadOperatorsOnly = savedFlag;
    return ok;
}

bool CPostProcessing::Read()
{
    // Both results are cleared first, so after a refused file the list of missing effects is empty
    // even though the chain is unchanged.
    m_strLastError.clear();
    m_MissingEffects.clear();
    pppreset::PresetFile file;
    if (!file.load(m_strFilePath)) {
        m_strLastError = file.error;
        return false;
    }

    // Everything is parsed into locals first; the chain changes only when
    // the whole file was accepted.
    quint32 timeStamp = 0;
    QString displayName, category, searchTag;
    // When only operators are wanted the header is not looked at, so a malformed TimeStamp does
    // not refuse the file then.
    if (!m_bReadOperatorsOnly) {
        if (!file.readUInt(QStringLiteral("TimeStamp"), &timeStamp) ||
            !file.readString(QStringLiteral("DisplayName"), &displayName) ||
            !file.readString(QStringLiteral("Category"), &category)) {
            m_strLastError = file.error;
            return false;
        }
        // The two spellings name the same key, since has and readString both fold it to lower
        // case.
        if (file.has(QStringLiteral("Searchtag")) && !file.readString(QStringLiteral("SearchTag"), &searchTag)) {
            m_strLastError = file.error;
            return false;
        }
    }

    // Without a dock there is nothing to check kernels against, and every well-formed name is
    // accepted.
    const PostProcessingLinks::IDock *dock = PostProcessingLinks::dock();
    const QStringList topGroups = file.groups(QString());
    QList<SPostProcessingOperator> operators;
    QStringList missing;
    for (int g = 0; g < topGroups.size(); ++g) {
        const QString group = pppreset::operatorGroupName(g);
        // The position in the sorted list must equal the operator's number. With groups 0, 1 and 3
        // the loop ends at the third position, and group 3 is not read.
        if (topGroups.at(g) != group.toLower())
            break;
        if (g >= kMaxPresetOperators) {
            m_strLastError = QStringLiteral("%1: more than %2 operators").arg(m_strFilePath).arg(kMaxPresetOperators);
            return false;
        }
        SPostProcessingOperator op;
        const QString prefix = group + QLatin1Char('/');
        if (!file.readString(prefix + QStringLiteral("Kernel"), &op.m_strKernel)) {
            m_strLastError = file.error;
            return false;
        }
        if (!pppreset::isValidKernelName(op.m_strKernel)) {
            m_strLastError = QStringLiteral("%1: %2 has no valid kernel name").arg(m_strFilePath, group);
            return false;
        }
        // An unknown kernel drops its operator but not the file. The index still advances, so the
        // groups after it keep matching their numbers.
        if (dock && !dock->IsKnownKernel(op.m_strKernel)) {
            std::printf("%s - Missing Effect: %s\n", qPrintable(m_strFilePath), qPrintable(op.m_strKernel));
            missing.append(op.m_strKernel);
            continue;
        }
        // Write does not store the hash; it is derived again from the name on each read.
        op.m_uiKernelHash = qHash(op.m_strKernel);
        int type = 0;
        if (!file.readInt(prefix + QStringLiteral("eType"), &type) ||
            !file.readBool(prefix + QStringLiteral("bActive"), &op.m_bActive) ||
            !file.readInt(prefix + QStringLiteral("iprecalcSmooth"), &op.m_iprecalcSmooth) ||
            !file.readBool(prefix + QStringLiteral("bReadBWPoint"), &op.m_bReadBWPoint) ||
            !file.readBool(prefix + QStringLiteral("bCalcBW"), &op.m_bCalcBW) ||
            !file.readBool(prefix + QStringLiteral("bCalcGradation"), &op.m_bCalcGradation)) {
            m_strLastError = file.error;
            return false;
        }
        // The type indexes the dock's category tables.
        if (type < SPostProcessingOperator::eTonemapping || type > SPostProcessingOperator::eMask) {
            m_strLastError = QStringLiteral("%1: %2 has the operator type %3 (0..7 allowed)")
                                 .arg(m_strFilePath, group)
                                 .arg(type);
            return false;
        }
        op.m_eType = type;

        const QStringList rowGroups = file.groups(group);
        bool hasGeometry = false;
        for (int r = 0; r < rowGroups.size() && r < pppreset::kMaxRows; ++r) {
            const QString rowName = GetParameterRowName(r);
            // Same rule as for operators: rows count up from Parameter_0, and the first gap ends
            // the list.
            if (rowGroups.at(r) != rowName.toLower())
                break;
            const QString rowPrefix = prefix + rowName + QLatin1Char('/');
            SParameterRow row;
            int kind = 0, size = 0;
            if (!file.readInt(rowPrefix + QStringLiteral("eType"), &kind) ||
                !file.readInt(rowPrefix + QStringLiteral("pfValues/size"), &size)) {
                m_strLastError = file.error;
                return false;
            }
            const int cap = pppreset::valueCap(kind);
            // A row of unknown kind is skipped and the rows after it move down: if Parameter_1 is
            // skipped, Parameter_2 becomes the row at index 1.
            if (cap < 0)
                continue;
            row.eType = kind;
            // A negative size gives no values and a spline row of size 40 gives 12, so a bad size
            // never makes the loop run past the cap.
            const int n = std::clamp(size, 0, cap);
            for (int i = 0; i < n; ++i) {
                quint32 stored = 0;
                if (!file.readUInt(rowPrefix + QStringLiteral("pfValues/%1/uiValue").arg(i + 1), &stored)) {
                    m_strLastError = file.error;
                    return false;
                }
                // The reverse of the thousandths on writing: 500 becomes 0.5. The product is
                // formed in double because a float holds whole numbers exactly only up to
                // 16777216.
                row.pfValues[i] = float(double(stored) * 0.001);
            }
            hasGeometry = hasGeometry || kind == SParameterRow::eGeometry;
            op.m_Rows.append(row);
        }
        // Every operator leaves this loop with at least one geometry row; an added one goes behind
        // the rows that were read.
        if (!hasGeometry) {
            std::printf("%s - added missing eGEO Param\n", qPrintable(op.m_strKernel));
            SParameterRow geometry;
            geometry.eType = SParameterRow::eGeometry;
            op.m_Rows.append(geometry);
        }
        operators.append(op);
    }
    std::fflush(stdout);

    // Nothing below can refuse the file any more, so the members change together. The
    // operators-only read leaves the header members alone and adds to the end of the existing
    // chain.
    if (!m_bReadOperatorsOnly) {
        m_uiTimeStamp = timeStamp;
        m_strDisplayName = displayName;
        m_strCategory = category;
        m_strSearchTag = searchTag;
        // The translated text is for this session only; Write stores the untranslated tag.
        m_strSearchTagText = searchTag.isEmpty()
                                 ? QString()
                                 : QCoreApplication::translate("PPPresetCategory", searchTag.toUtf8().constData());
        m_Operators = operators;
    } else {
        m_Operators.append(operators);
    }
    m_MissingEffects = missing;
    // False has two meanings. With m_strLastError set, the file was refused and the chain is
    // untouched. With it empty, the chain was changed but lacks the operators named in
    // m_MissingEffects, and writing it now would store it without them.
    return missing.isEmpty();
}
