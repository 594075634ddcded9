// Camera description, default save name and the membership score of a
// series.
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_align.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
namespace seriesnaming {

// Order matters where one name contains another ("Sony", "Sony Ericsson").
const QStringList &makers()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const QStringList list = {
        QStringLiteral("Canon"),     QStringLiteral("Fujifilm"),        QStringLiteral("Leica"),
        QStringLiteral("Nikon"),     QStringLiteral("Olympus"),         QStringLiteral("Panasonic"),
        QStringLiteral("Pentax"),    QStringLiteral("Ricoh"),           QStringLiteral("Samsung"),
        QStringLiteral("Sigma"),     QStringLiteral("Sony"),            QStringLiteral("Apple"),
        QStringLiteral("Asus"),      QStringLiteral("BenQ"),            QStringLiteral("Casio"),
        QStringLiteral("Epson"),     QStringLiteral("Hewlett Packard"), QStringLiteral("HTC"),
        QStringLiteral("JVC"),       QStringLiteral("Kodak"),           QStringLiteral("Konica"),
        QStringLiteral("Kyocera"),   QStringLiteral("LG Electronics"),  QStringLiteral("Maxell"),
        QStringLiteral("Medion"),    QStringLiteral("Minolta"),         QStringLiteral("Motorola"),
        QStringLiteral("Sanyo"),     QStringLiteral("Sony Ericsson"),   QStringLiteral("Toshiba"),
    };
    return list;
}

QString withoutExtension(const QString &name)
{
    // Only the last dot counts: "a.b.jpg" becomes "a.b". A name without a dot is returned whole.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? name : name.left(dot);
}

QString extension(const QString &name)
{
    // Without a dot the whole name is returned, so in the membership test two such names agree
    // only if they are identical.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace seriesnaming
} // namespace

// Builds "maker model - ISO n" from the master alone. The result is empty if there is no master or
// if its maker and model are both shorter than two characters.
QString CExposureSeries::GetCameraDescription(bool withIso) const
{
    const QStringList &list = seriesnaming::makers();
    QString result;
    for (const CExposure *e : m_vecExposures) {
        if (!e->Master)
            continue;
        QString model = e->m_strCameraModel.trimmed();
        QString make = e->m_strCameraMaker.trimmed();
        // A maker's long form is replaced by its list entry, "NIKON CORPORATION" by "Nikon". Later
        // entries are tested against the replaced text.
        for (const QString &m : list)
            if (make.contains(m, Qt::CaseInsensitive))
                make = m;
        // A model that already names a maker makes the separate maker redundant: "Canon" and
        // "Canon EOS 5D" give "Canon EOS 5D", not the maker twice.
        for (const QString &m : list)
            if (model.contains(m, Qt::CaseInsensitive))
                make.clear();
        // Cut only after the comparisons, so a maker's name beyond the limit is still recognised.
        model = model.left(25);
        make = make.left(20);
        if (make.size() > 1)
            result += make + QStringLiteral(" ");
        if (model.size() > 1) {
            result += model;
            if (withIso && e->m_iISO > 0)
                result += QStringLiteral(" - ISO ") + QString::number(e->m_iISO);
        }
    }
    // Models often carry the maker in capitals; "NIKON D90" becomes "Nikon D90". The search
    // respects case, so other spellings stay.
    for (const QString &m : list)
        result.replace(m.toUpper(), m, Qt::CaseSensitive);
    return result;
}

QString CExposureSeries::GetCameraName(bool forFileName) const
{
    QString d = GetCameraDescription(true);
    if (d.isEmpty())
        return QStringLiteral("Unknown");
    if (forFileName) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        // Characters are replaced one for one, a slash or a dot by an underscore for example.
        for (QChar &c : d)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        d = d.trimmed();
    }
    return d;
}

// Joins the first name with the differing ends of the others: IMG_1001, IMG_1002 and IMG_1003 give
// "IMG_1001_2_3". Synthetic exposures do not take part.
QString CExposureSeries::GetDefaultSaveName(int maxLength) const
{
    QStringList names;
    for (const CExposure *e : m_vecExposures)
        if (!e->Synthetic)
            names.append(seriesnaming::withoutExtension(e->m_strFileName));
    if (names.isEmpty())
        return QString(); // nothing to name a result after
    const auto &importApp = ExposureSeriesHooks().importApplication;
    // The swapped arguments sort in descending order, so the result then starts with the last
    // name.
    if (importApp && importApp() == QLatin1String("Lightroom"))
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return LessCaseInsensitive(b, a); });
    else
        std::stable_sort(names.begin(), names.end(), LessCaseInsensitive);

    // The shortest name limits the common beginning, so no comparison runs past the end of a name.
    int shortest = INT_MAX;
    for (const QString &n : std::as_const(names))
        shortest = std::min(shortest, int(n.size()));
    int common = 0;
    for (int j = 1; j <= shortest; ++j) {
        const QString head = names.first().left(j);
        bool all = true;
        for (const QString &n : std::as_const(names))
            all = all && n.left(j) == head;
        if (!all)
            break;
        common = j;
    }
    // Starts at 1 because the first name stays complete and carries the common part.
    for (int i = 1; i < names.size(); ++i)
        names[i] = names[i].mid(common);
    QString result = names.first();
    for (int i = 1; i < names.size(); ++i)
        result += QStringLiteral("_") + names[i];
    // maxLength chooses between two forms and does not cut the text. The short form keeps the
    // first, second and last name: nine images from IMG_1001 to IMG_1009 give "IMG_1001_2___9".
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QStringLiteral("_") + names[1];
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.last();
    }
    return result;
}

// Multiplies the mean bitmap equality with sampled exposures by the root of a time factor. A null
// image, an empty series, another image size or another extension gives 0; the extension is
// compared with case.
float CExposureSeries::CalcMembershipScore(const CExposure *image) const
{
    if (!image || m_vecExposures.isEmpty())
        return 0.0f;
    if (image->m_iWidth != m_iWidth || image->m_iHeight != m_iHeight)
        return 0.0f;
    if (seriesnaming::extension(image->m_strFileName) != seriesnaming::extension(m_vecExposures.first()->m_strFileName))
        return 0.0f;
    double a = 1.0;
    const qint64 t = image->m_iCaptureTime;
    // A negative capture time counts as unknown. With fewer than three exposures, or without a
    // time, the factor stays 1.
    if (t >= 0 && m_vecExposures.size() >= 3) {
        qint64 lo = INT_MAX, hi = 0;
        for (const CExposure *e : m_vecExposures)
            if (e->m_iCaptureTime >= 0) {
                lo = std::min<qint64>(lo, e->m_iCaptureTime);
                hi = std::max<qint64>(hi, e->m_iCaptureTime);
            }
        // Inside the time span of the series nothing is deducted. Outside it the factor falls
        // evenly to 0 at a distance of 1200: 300 before the start gives 0.75, and its root lowers
        // the score to about 87 percent.
        if (t < lo)
            a = 1.0 - double(lo - t) / 1200.0;
        if (t > hi)
            a = 1.0 - double(t - hi) / 1200.0;
        a = std::max(0.0, a);
    }
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    // Previews of another size than the series' cannot be compared.
    if (w <= 0 || h <= 0 || !image->m_pPreviewImage || image->m_iPreviewWidth != w || image->m_iPreviewHeight != h)
        return 0.0f;
    const std::size_t bytes = std::size_t(w) * std::size_t(h);
    auto *first = static_cast<unsigned char *>(std::malloc(bytes));
    auto *second = static_cast<unsigned char *>(std::malloc(bytes));
    auto *third = static_cast<unsigned char *>(std::malloc(bytes));
    float score = 0.0f;
    if (first && second && third) {
        const int savedSize = MP_UI_GetAlignMTBSize();
        // Set by hand, so no return may be placed between here and the call that restores the
        // saved size.
        MP_UI_SetAlignMTBSize(4);
        MP_calcMTB(-1, image->m_pPreviewImage, first, w, h, nullptr, nullptr, nullptr);
        MP_smoothMTB(-1, 2, w, h, first, second);
        const int count = int(m_vecExposures.size());
        // About the square root of the count is used as step to limit the comparisons: ten
        // exposures give step 3 and the indexes 0, 3, 6 and 9. Up to three exposures are all
        // compared.
        const int step = std::max(1, int(std::sqrt(double(count))));
        double sum = 0.0;
        int terms = 0;
        for (int i = 0; i < count; i += step) {
            const CExposure *e = m_vecExposures[i];
            if (!e->m_pPreviewImage || e->m_iPreviewWidth != w || e->m_iPreviewHeight != h)
                continue;
            sum += double(MP_calcMTBEquality(-1, first, second, third, e->m_pPreviewImage, w, h));
            ++terms;
        }
        MP_UI_SetAlignMTBSize(savedSize);
        // Only exposures really compared count in the mean; if there were none, the divisor 1
        // gives a score of 0.
        score = float(sum / double(std::max(1, terms)) * std::sqrt(a));
    }
    std::free(first);
    std::free(second);
    std::free(third);
    return score;
}
