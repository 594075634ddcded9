/*
 * Holds one resolver pointer through which style templates and colour tokens pass, and turns the
 * screen width into a step that picks or scales pixel sizes. Theme icons go through a lookup that
 * is kept per theme name, and the fallback form builds on that lookup.
 */
#include "gui/GUIStyle.h"

#include "engine/settings/MP_preferences.h"
#include <QColor>
#include <QDir>
#include <QHash>
#include <QIcon>

namespace {
GUI::StyleResolver g_styleResolver = nullptr;

int roundHalfAway(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }
} // namespace

void GUI::SetStyleResolver(StyleResolver resolver) { g_styleResolver = resolver; }

QString GUI::ResolveStyle(const QString &templ)
{
    return g_styleResolver ? g_styleResolver(templ) : templ;
}

bool GUI::ResolveTokenColor(const QString &token, QColor *color)
{
    bool ok = false;
    // The resolved text must be bare hex digits, so with no resolver a token such as
    // STYLE_BACKGROUND fails here and yields false.
    const uint rgb = ResolveStyle(token).trimmed().toUInt(&ok, 16);
    if (!ok)
        return false;
    // Only the low 24 bits count and alpha is forced opaque: 80102030 gives 0x102030.
    if (color)
        *color = QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
    return true;
}

int GUI::ScreenStep()
{
    const int width = MP_UI_GetScreenWidth();
    if (width >= 3840)
        return 2;
    if (width >= 2560)
        return 1;
    return 0;
}

int GUI::ByScreenWidth(int below2560, int from2560, int from3840)
{
    switch (ScreenStep()) {
    case 2: return from3840;
    case 1: return from2560;
    default: return below2560;
    }
}

int GUI::ScaleForScreen(int pixels, float weight)
{
    float extra = 0.0f;
    switch (ScreenStep()) {
    case 2: extra = float(pixels) * 0.25f; break;
    case 1: extra = float(pixels) / 12.0f; break;
    default: break;
    }
    // With weight 1, 22 pixels become 23.83 and so 24 at step 1, or 27.5 and so 28 at step 2.
    return roundHalfAway(float(pixels) + extra * weight);
}

int GUI::UnscaledPixels(int pixels) { return pixels; }

QString GUI::ToolTipHtml(const QString &text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QIcon GUI::ThemeIcon(const QString &name)
{
    // Absolute paths bypass the cache.
    if (QDir::isAbsolutePath(name))
        return QIcon::fromTheme(name);
    // The engine Qt picks depends on whether a theme was named, so the theme
    // name is part of the key.
    static QHash<QString, QHash<QString, QIcon>> icons;
    QHash<QString, QIcon> &ofTheme = icons[QIcon::themeName()];
    auto found = ofTheme.constFind(name);
    if (found == ofTheme.constEnd())
        found = ofTheme.insert(name, QIcon::fromTheme(name));
    return *found;
}

QIcon GUI::ThemeIcon(const QString &name, const QIcon &fallback)
{
    const QIcon icon = ThemeIcon(name);
    // An icon can be non-null and still have no image, hence the second test.
    if (icon.isNull() || icon.availableSizes().isEmpty())
        return fallback;
    return icon;
}
