/*
 * Builds the HTML page of a picture gallery as one string and makes the names of the picture files
 * it links to. Nothing here touches the disk or keeps state between calls. Picture names come from
 * a title that is first cleaned and then numbered, and the page builder cuts that number and the
 * ending off again to get the caption. Names and page therefore have to keep the same layout.
 */
#include "docks/presets/PresetGalleryPage.h"

#include <QUrl>

namespace {
namespace gallery_page {
// Percent-encodes folder and name as UTF-8 but leaves the slash alone, so the path keeps its
// levels: "img/001_a b.jpg" becomes "img/001_a%20b.jpg".
QString link(const QString &folder, const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(folder + name, "/")).toHtmlEscaped();
}
} // namespace gallery_page
} // namespace

// Replaces characters one for one, so "a/b: c" gives "a_b_ c"; letters outside ASCII stay as they
// are. The result is never empty and has at most 100 characters.
QString PresetGallery::SafeFileNamePart(const QString &title)
{
    QString out;
    out.reserve(title.size());
    for (const QChar c : title) {
        const bool bad = c.unicode() < 0x20 || c == QChar(0x7f) || QStringLiteral("/\\:*?\"<>|%#&;'`$").contains(c);
        out.append(bad ? QChar('_') : c);
    }
    while (out.contains(QStringLiteral("..")))
        out.replace(QStringLiteral(".."), QStringLiteral("_"));
    // Trimming comes before the test for a leading dot, since a title such as " .x" shows its dot
    // only once the blank is gone.
    out = out.trimmed();
    if (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    out.truncate(100);
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

// Index 7 with the title "Soft" gives "007_Soft.jpg". The number also keeps entries with equal
// titles apart.
QString PresetGallery::EntryFileName(int index, const QString &title)
{
    return QStringLiteral("%1_").arg(index, 3, 10, QLatin1Char('0')) + SafeFileNamePart(title)
           + QStringLiteral(".jpg");
}

QString PresetGallery::BuildPage(const SPage &page)
{
    using gallery_page::link;
    const QString h = page.heading.toHtmlEscaped();
    const QString g = page.category.toHtmlEscaped();
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>")
          << QStringLiteral("    <font face=\"Arial\">") << QStringLiteral("    <head>")
          << QStringLiteral("        <title>") + h + QStringLiteral(" - ") + page.galleryWord.toHtmlEscaped()
                 + QStringLiteral("</title>")
          << QStringLiteral("    </head>") << QString()
          << QStringLiteral("    <h1 align=\"center\">") + h + QStringLiteral(" - ") + page.galleryWord.toHtmlEscaped()
                 + QStringLiteral(" '") + g + QStringLiteral("'") + QStringLiteral("</h1>")
          << QStringLiteral("    <hr>") << QString();
    // A model of a single character counts as none; the whole camera line is dropped when the ISO
    // value is not positive either.
    const bool model = page.cameraModel.size() > 1;
    const bool iso = page.iso > 0;
    if (model || iso) {
        QString line = QStringLiteral("    <p align=\"center\">") + page.cameraWord.toHtmlEscaped() + QStringLiteral(": ");
        if (model)
            line += page.cameraModel.toHtmlEscaped();
        if (model && iso)
            line += QStringLiteral(" - ");
        if (iso)
            line += page.isoWord.toHtmlEscaped() + QStringLiteral(" ") + QString::number(page.iso);
        line += QStringLiteral("</p>");
        lines << line << QString();
    }
    lines << QStringLiteral("    <body bgcolor=\"#bebebe\">");
    const int count = int(page.images.size());
    for (int i = 0; i < count; ++i) {
        const QString &name = page.images.at(i);
        // Drops the four characters of "007_" and the four of ".jpg", leaving the cleaned title,
        // not the original one.
        const QString caption = name.mid(4, name.size() - 8);
        const QString href = link(page.imageFolder, name);
        if (i % 4 == 0 && i != 0)
            lines << QString();
        if (i % 4 == 0)
            lines << QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
                  << QStringLiteral("            <tr>");
        lines << QStringLiteral("                <td align=\"center\">") + QStringLiteral("<a href=\"") + href
                     + QStringLiteral("\">") + QStringLiteral("<img border=\"0\" src=\"") + href
                     + QStringLiteral("\" alt=\"") + name.toHtmlEscaped() + QStringLiteral("\" width=\"400\">")
                     + QStringLiteral("</a>")
              << QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">")
                     + caption.toHtmlEscaped() + QStringLiteral("</a>")
              << QStringLiteral("                </td>");
        // Each row of four is a table of its own. With six pictures, the first closes after index
        // 3 and the second after index 5, the last picture; without pictures no table is opened.
        if (i % 4 == 3 || i == count - 1)
            lines << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }
    lines << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>")
          << QStringLiteral("    <p align=\"center\">") + page.createdWithWord.toHtmlEscaped() + QStringLiteral(" ")
                 + QStringLiteral("<a href=\"") + page.homepageUrl.toHtmlEscaped() + QStringLiteral("\">") + h
                 + QStringLiteral(" ") + page.versionText.toHtmlEscaped() + QStringLiteral("</a>")
                 + QStringLiteral(" - ") + page.dateText.toHtmlEscaped() + QStringLiteral("</p>")
          << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
