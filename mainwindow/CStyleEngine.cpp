/*
 * Turns style-sheet templates with STYLE_ tokens into finished Qt style sheets for one main
 * colour, corner form, font size and font family. The sheets pass through resolveStyleTags, which
 * takes the main colour from the state, lets replaceStyleTags fill in colours and radii from the
 * tables, and then fills in the font tokens itself. Each such pass also sends interface colours to
 * the engine through the MP_UI_ setters. A file-wide pointer names the installed engine for the
 * resolver registered with GUI. The settings readers open the ini file on their own and do not
 * touch the engine's state.
 */
#include "mainwindow/CStyleEngine.h"
#include "platform/PlatformFiles.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QWidget>

namespace {
namespace style_engine {

// Not owned. Install sets it and the destructor of the same engine clears it, so it does not
// outlive its object.
CStyleEngine *g_pInstalled = nullptr;

QString resolveThroughInstalled(const QString &text)
{
    return g_pInstalled ? g_pInstalled->resolveStyleTags(text) : text;
}

struct SPresetColor
{
    int red, green, blue;
};
// Main colours of the seven preset styles.
constexpr SPresetColor kPresetColors[7] = {
    {88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191}, {79, 79, 100}, {100, 69, 69}, {100, 84, 70},
};

struct SFactorToken
{
    const char *token;
    float dark;
    float bright;
};

// Rows in replacement order: every stepped variant before its bare form.
constexpr SFactorToken kBackground[] = {
    {"STYLE_BACKGROUND+9", 1.00f, 0.89f}, {"STYLE_BACKGROUND+6", 0.80f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.60f, 0.84f},
    {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.50f, 0.82f},
    {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.40f, 0.80f},
};
constexpr SFactorToken kBorderColor[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f}, {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f}, {"STYLE_BORDERCOLOR", 0.25f, 0.70f},
};
constexpr SFactorToken kBoxColor[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f}, {"STYLE_BOXCOLOR-1", 0.49f, 0.89f}, {"STYLE_BOXCOLOR", 0.50f, 0.90f},
};
// Text colours scale the grey average in all three channels.
constexpr SFactorToken kTextColor[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.60f, 0.32f}, {"STYLE_TEXTCOLOR-4", 1.80f, 0.36f},
    {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f}, {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.10f, 0.42f},
    {"STYLE_TEXTCOLOR", 2.00f, 0.40f},
};
// In dark styles the bare main colour is only 80 % of the chosen colour, in bright styles the
// colour itself. Preset code 0 (88, 85, 101) gives 464450.
constexpr SFactorToken kMainColor[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f}, {"STYLE_MAINCOLOR+1", 0.81f, 1.01f},
    {"STYLE_MAINCOLOR+2", 0.82f, 1.02f}, {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.80f, 1.00f},
};

struct SRadiusToken
{
    const char *token;
    const char *rounded;
    const char *square;
};
constexpr SRadiusToken kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Pixel sizes indexed by m_iStyleFontSize. The wide sizes apply from a screen width of
// kLargeScreenWidth on: index 2 gives the menu 17px below that width and 21px from there on.
struct SFontToken
{
    const char *token;
    int narrow[5];
    int wide[5];
};
constexpr SFontToken kFontSizes[] = {
    {"STYLE_FONTSIZEMENU", {11, 14, 17, 20, 24}, {14, 17, 21, 24, 28}},
    {"STYLE_FONTSIZETOOLTIP", {10, 12, 14, 16, 18}, {16, 17, 18, 19, 20}},
    {"STYLE_FONTSIZEHEADLINE", {10, 12, 14, 15, 16}, {12, 14, 16, 18, 20}},
    {"STYLE_FONTSIZESPINBOX", {11, 12, 13, 13, 14}, {12, 13, 14, 15, 16}},
};

// Cuts off the fraction: 88 * 0.80 = 70.4 gives 70. The upper clamp matters for text colours,
// where a dark average of 127 times 2.10 would give 266. Above 255 a channel would spill into its
// neighbour when scaledColor packs the three.
int scaledChannel(int channel, float factor)
{
    const int value = int(float(channel) * factor);
    if (value < 0)
        return 0;
    return value > 255 ? 255 : value;
}

int scaledColor(int red, int green, int blue, float factor)
{
    return scaledChannel(red, factor) * 65536 + scaledChannel(green, factor) * 256 + scaledChannel(blue, factor);
}

// Replaces the rows one after the other in table order. QString::replace also finds a bare token
// inside a stepped one, so with the bare row first #STYLE_BACKGROUND+4 would turn into a colour
// followed by +4. A step that has no row ends the same way, so a new step in a template needs its
// own row before the bare one.
template <size_t N>
void replaceScaled(QString &text, const SFactorToken (&rows)[N], bool bright, int red, int green, int blue)
{
    for (const SFactorToken &row : rows)
        text.replace(QLatin1String(row.token),
                     CStyleEngine::scaledColorHex(red, green, blue, bright ? row.bright : row.dark));
}

// Builds one rule that still contains tokens; the caller resolves the finished sheet. The
// five-argument form of arg fills all places in one pass, so inserted text is not searched for
// places again. The trailing space separates the rule from the next one.
QString button(const char *rule, const QString &background, const QString &border, const char *text,
               const char *radius = "STYLE_BORDERRADIUS-1")
{
    return QStringLiteral("%1 { background: %2; border: %3; color: %4; border-radius: %5; } ")
        .arg(QLatin1String(rule), background, border, QLatin1String(text), QLatin1String(radius));
}

QString gradient(const QString &top, const QString &bottom)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(top, bottom);
}

QString borderGradient(const QString &top, const QString &bottom)
{
    return QStringLiteral("1px solid ") + gradient(top, bottom);
}

// Shared by the accept and cancel buttons, which differ only in the two colours of the normal
// state. The order of the rules counts: hover, checked and pressed have the same weight, so the
// later one wins. Pressed stands last so that it shows although the mouse is also over the button.
QString plainButtonSheet(const char *normalTop, const char *normalBottom)
{
    QString sheet;
    sheet += button("QPushButton", gradient(QLatin1String(normalTop), QLatin1String(normalBottom)),
                    borderGradient(QStringLiteral("#1f1f1f"), QStringLiteral("#3f3f3f")), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:disabled",
                    gradient(QStringLiteral("#STYLE_BACKGROUND+4"), QStringLiteral("#STYLE_BACKGROUND+5")),
                    borderGradient(QStringLiteral("#STYLE_BORDERCOLOR+1"), QStringLiteral("#STYLE_BORDERCOLOR+3")),
                    "#STYLE_TEXTCOLOR-4");
    sheet += button("QPushButton:hover",
                    gradient(QStringLiteral("#STYLE_MAINCOLOR"), QStringLiteral("#STYLE_MAINCOLOR+1")),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR+3"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:hover:checked",
                    gradient(QStringLiteral("#STYLE_MAINCOLOR+1"), QStringLiteral("#STYLE_MAINCOLOR+3")),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR+3"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:checked",
                    gradient(QStringLiteral("#STYLE_MAINCOLOR"), QStringLiteral("#STYLE_MAINCOLOR+1")),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:pressed",
                    gradient(QStringLiteral("#STYLE_MAINCOLOR-2"), QStringLiteral("#STYLE_MAINCOLOR-1")),
                    borderGradient(QStringLiteral("#STYLE_BORDERCOLOR+1"), QStringLiteral("#STYLE_BORDERCOLOR+3")),
                    "#STYLE_TEXTCOLOR+1");
    return sheet.trimmed();
}

QString rgbText(int red, int green, int blue)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

// The two fallbacks differ on purpose of the file's existence: the caller's default applies only
// without a file, while a missing key gives an empty string. A file without stylecode therefore
// selects preset 0, not the free colour 99.
QVariant readStyleKey(const char *key, const QVariant &withoutFile)
{
    const QString path = StyleSettingsFilePath();
    if (!QFileInfo::exists(path))
        return withoutFile;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), QString());
}

} // namespace style_engine
} // namespace

using namespace style_engine;

CStyleEngine::~CStyleEngine()
{
    // An engine installed later has taken over the pointer, and destroying an older one must not
    // unregister it.
    if (g_pInstalled == this) {
        g_pInstalled = nullptr;
        GUI::SetStyleResolver(nullptr);
    }
}

void CStyleEngine::Install()
{
    g_pInstalled = this;
    GUI::SetStyleResolver(&resolveThroughInstalled);
}

CStyleEngine *CStyleEngine::Installed() { return g_pInstalled; }

void CStyleEngine::MainColorOf(const SStyleState &state, int *red, int *green, int *blue, bool *rounded)
{
    // For a preset the stored colour and border flag are ignored. Code 3 is the only preset with
    // an average of 128 or more (191), so it alone gets the bright factors.
    if (state.m_iStyleCode >= 0 && state.m_iStyleCode <= 6) {
        const SPresetColor &c = kPresetColors[state.m_iStyleCode];
        *red = c.red;
        *green = c.green;
        *blue = c.blue;
        *rounded = false;
        return;
    }
    *red = (state.m_iStyleColor >> 16) & 0xFF;
    *green = (state.m_iStyleColor >> 8) & 0xFF;
    *blue = state.m_iStyleColor & 0xFF;
    *rounded = state.m_bStyleBorder;
}

QString CStyleEngine::scaledColorHex(int red, int green, int blue, float factor)
{
    // Zero padding keeps dark colours at six digits: (0, 10, 255) at factor 1 gives 000aff. The
    // number sign is not included, because the templates write it before the token.
    return QStringLiteral("%1").arg(scaledColor(red, green, blue, factor), 6, 16, QLatin1Char('0'));
}

QString CStyleEngine::scaledColorRgbText(int red, int green, int blue, float factor)
{
    return QStringLiteral("%1,%2,%3")
        .arg(scaledChannel(red, factor))
        .arg(scaledChannel(green, factor))
        .arg(scaledChannel(blue, factor));
}

QString CStyleEngine::replaceStyleTags(QString text, int red, int green, int blue, bool rounded, int mask)
{
    // Integer division decides at the limit: (127, 128, 128) sums to 383 and gives 127, which
    // counts as dark. This one choice selects the column for all colour groups, so background and
    // text match.
    const int average = (red + green + blue) / 3;
    const bool bright = average >= 128;

    if (mask & eMASK_BACKGROUND)
        replaceScaled(text, kBackground, bright, red, green, blue);
    if (mask & eMASK_BORDERCOLOR)
        replaceScaled(text, kBorderColor, bright, red, green, blue);
    // These calls change the engine, not the text, and eMASK_ALL includes them. The factors repeat
    // table rows: the button colour is STYLE_BACKGROUND+3, the highlight STYLE_MAINCOLOR and the
    // background STYLE_BACKGROUND. Change a row and its line here together, or engine-drawn views
    // no longer match the widgets.
    if (mask & eMASK_ENGINECOLORS) {
        // Views that the engine draws itself take these colours.
        MP_UI_SetButtonColor(scaledColor(red, green, blue, bright ? 0.83f : 0.55f));
        MP_UI_SetButtonHighlightColor(scaledColor(red, green, blue, bright ? 1.0f : 0.80f));
        MP_UI_SetBackgroundColor(scaledColor(red, green, blue, bright ? 0.80f : 0.40f));
        MP_UI_SetTextColor(0xFFFFFF);
        MP_UI_SetThemeFactor(0.09f);
        MP_UI_SetLineColor(bright ? 0x5F5F5F : 0xAFAFAF);
        MP_UI_SetThemeMidColor(bright ? 0x7F7F7F : 0x9F9F9F);
        MP_UI_SetThemeDarkColor(bright ? 0x4F4F4F : 0x2F2F2F);
    }
    if (mask & eMASK_BOXCOLOR)
        replaceScaled(text, kBoxColor, bright, red, green, blue);
    if (mask & eMASK_PROBARTEXTCOL)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(bright ? "212121" : "f1e7df"));
    if (mask & eMASK_TEXTCOLOR) {
        // Text takes no tint from the main colour, as the average goes into all three channels.
        // The default colour 6F675F has the average 103, so STYLE_TEXTCOLOR becomes cecece; preset
        // code 3 gets the dark 4c4c4c.
        replaceScaled(text, kTextColor, bright, average, average, average);
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"),
                     scaledColorRgbText(average, average, average, bright ? 0.40f : 2.00f));
    }
    if (mask & eMASK_SELECTCOLOR)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bright ? "81ff44" : "59b02f"));
    if (mask & eMASK_MAINCOLOR)
        replaceScaled(text, kMainColor, bright, red, green, blue);
    if (mask & eMASK_BORDERRADIUS) {
        for (const SRadiusToken &row : kRadius)
            text.replace(QLatin1String(row.token), QLatin1String(rounded ? row.rounded : row.square));
    }
    return text;
}

// Constant only for the members: each call pushes the interface colours, even when just a button
// sheet is resolved.
QString CStyleEngine::resolveStyleTags(const QString &text) const
{
    int red = 0, green = 0, blue = 0;
    bool rounded = false;
    MainColorOf(m_State, &red, &green, &blue, &rounded);
    QString result = replaceStyleTags(text, red, green, blue, rounded, eMASK_ALL);

    // An index outside 0..4 would read past the size arrays; the size tokens then stay in the text
    // unreplaced.
    const int index = m_State.m_iStyleFontSize;
    if (index >= 0 && index <= 4) {
        for (const SFontToken &row : kFontSizes) {
            const bool wide = MP_UI_GetScreenWidth() >= kLargeScreenWidth;
            result.replace(QLatin1String(row.token),
                           QStringLiteral("%1px").arg(wide ? row.wide[index] : row.narrow[index]));
        }
    }
    // Done last, so that the family name is not itself searched for tokens. An empty family leaves
    // nothing in the token's place.
    result.replace(QLatin1String("STYLE_FONTFAMILY"), m_State.m_strStyleFontFamily);
    return result;
}

QString CStyleEngine::mainStyleSheet() const
{
    // Read again on each call, so the result follows the current state. The null string on failure
    // is what setStyleSheetFromCSS tests for, to leave the widget's old sheet in place.
    QFile file(QStringLiteral(":/styles/style_flat_qn.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    const QString templ = stream.readAll();
    file.close();
    return resolveStyleTags(templ);
}

bool CStyleEngine::setStyleSheetFromCSS(QWidget *target) const
{
    const QString sheet = mainStyleSheet();
    if (sheet.isNull() || !target)
        return false;
    target->setStyleSheet(sheet);
    return true;
}

QString CStyleEngine::sendToMenuStyleSheet() const
{
    return resolveStyleTags(QStringLiteral(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
        "#STYLE_BACKGROUND+2); font: bold STYLE_FONTSIZEMENU; border: 1px solid #STYLE_BORDERCOLOR; color: "
        "#STYLE_TEXTCOLOR; } QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid "
        "transparent; color: #STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, "
        "x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }"));
}

// The sheet holds finished colours and does not follow a later style change, so this has to be
// called again after one. The same holds for the button setters below.
void CStyleEngine::updateSendToMenuStyle(QMenu *menu) const
{
    if (menu)
        menu->setStyleSheet(sendToMenuStyleSheet());
}

void CStyleEngine::setWidgetPointSize(QWidget *widget, int points)
{
    if (!widget || points <= 0)
        return;
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

QString CStyleEngine::acceptButtonStyleSheet() const
{
    return resolveStyleTags(plainButtonSheet("#6f8f6f", "#5f7f5f"));
}

QString CStyleEngine::cancelButtonStyleSheet() const
{
    return resolveStyleTags(plainButtonSheet("#8f6f6f", "#7f5f5f"));
}

// The channels come in the order checked, hover, hover with checked, normal, which is not the
// order of the rules in the sheet. They are written as fixed rgb values; borders, corners, text
// and the disabled and pressed states follow the style.
QString CStyleEngine::coloredButtonStyleSheet(int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                                              int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB,
                                              int normalR, int normalG, int normalB) const
{
    QString sheet;
    sheet += button("QPushButton", rgbText(normalR, normalG, normalB),
                    borderGradient(QStringLiteral("#STYLE_BACKGROUND+3"), QStringLiteral("#STYLE_BACKGROUND+3")),
                    "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:disabled",
                    gradient(QStringLiteral("#STYLE_BACKGROUND+4"), QStringLiteral("#STYLE_BACKGROUND+5")),
                    borderGradient(QStringLiteral("#STYLE_BACKGROUND+4"), QStringLiteral("#STYLE_BACKGROUND+5")),
                    "#STYLE_TEXTCOLOR-4");
    sheet += button("QPushButton:hover", rgbText(hoverR, hoverG, hoverB),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR+1"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:hover:checked", rgbText(hoverCheckedR, hoverCheckedG, hoverCheckedB),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR+1"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:checked", rgbText(checkedR, checkedG, checkedB),
                    QStringLiteral("1px solid #STYLE_MAINCOLOR"), "#STYLE_TEXTCOLOR+1");
    sheet += button("QPushButton:pressed",
                    gradient(QStringLiteral("#STYLE_MAINCOLOR-2"), QStringLiteral("#STYLE_MAINCOLOR-1")),
                    borderGradient(QStringLiteral("#STYLE_MAINCOLOR-2"), QStringLiteral("#STYLE_MAINCOLOR-1")),
                    "#STYLE_TEXTCOLOR+1");
    return resolveStyleTags(sheet.trimmed());
}

// Mixes the accent (111, 143, 111) with the background in whole percent; 8880 is 80 * 111 and 3885
// is 35 * 111. With the background (35, 34, 40) hover is (95, 121, 96) and normal (61, 72, 64).
// The weights add up to 100, so no channel leaves 0..255.
QString CStyleEngine::checkableAccentButtonStyleSheet() const
{
    // Taken from the engine as it stands now, before coloredButtonStyleSheet resolves its text and
    // pushes the colours of the current state. After a state change, another text should be
    // resolved first, so that the blend starts from the new background.
    const int background = MP_UI_GetBackgroundColor();
    const int r = (background >> 16) & 0xFF;
    const int g = (background >> 8) & 0xFF;
    const int b = background & 0xFF;
    // Hover: 20 % background and 80 % accent green; normal: 65 % background.
    return coloredButtonStyleSheet(111, 143, 111, (20 * r + 8880) / 100, (20 * g + 11440) / 100,
                                   (20 * b + 8880) / 100, 122, 157, 122, (65 * r + 3885) / 100,
                                   (65 * g + 5005) / 100, (65 * b + 3885) / 100);
}

void CStyleEngine::setAcceptButtonStyle(QPushButton *button) const
{
    if (button)
        button->setStyleSheet(acceptButtonStyleSheet());
}

void CStyleEngine::setCancelButtonStyle(QPushButton *button) const
{
    if (button)
        button->setStyleSheet(cancelButtonStyleSheet());
}

void CStyleEngine::setColoredButtonStyle(QPushButton *button, int checkedR, int checkedG, int checkedB, int hoverR,
                                         int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG,
                                         int hoverCheckedB, int normalR, int normalG, int normalB) const
{
    if (button)
        button->setStyleSheet(coloredButtonStyleSheet(checkedR, checkedG, checkedB, hoverR, hoverG, hoverB,
                                                      hoverCheckedR, hoverCheckedG, hoverCheckedB, normalR, normalG,
                                                      normalB));
}

void CStyleEngine::setCheckableAccentButtonStyle(QPushButton *button) const
{
    if (button)
        button->setStyleSheet(checkableAccentButtonStyleSheet());
}

// Replaces the whole state but re-styles nothing; the caller sets the sheets again. Values are
// taken as read: an unknown code counts as free colour in MainColorOf, and resolveStyleTags skips
// an unknown size index.
void CStyleEngine::loadStyleSettings()
{
    m_State.m_iStyleCode = StyleCodeFromFolderSettings();
    m_State.m_iStyleColor = StyleColorFromFolderSettings();
    m_State.m_bStyleBorder = StyleBorderFromFolderSettings();
    m_State.m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    m_State.m_strStyleFontFamily = StyleFontFamilyFromFolderSettings();
}

// The keys written here are the ones the readers below ask for, so a renamed key has to change in
// both places. A failed write leaves a diagnostic line with the reason.
void CStyleEngine::storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family)
{
    {
        QString why;
        if (!Platform::writeSettingsFile(StyleSettingsFilePath(), [&](QSettings &settings) {
                settings.setValue(QStringLiteral("stylecode"), code);
                settings.setValue(QStringLiteral("stylecolor"), colour);
                settings.setValue(QStringLiteral("styleborder"), rounded);
                settings.setValue(QStringLiteral("stylefontsize"), fontSize);
                settings.setValue(QStringLiteral("stylefontfamily"), family);
            }, &why))
            GUI::WriteDiagnosticLine(QStringLiteral("CStyleEngine::storeStyleSettings() -> could not write ") + why);
    }
    m_State.m_iStyleCode = code;
    m_State.m_iStyleColor = colour;
    m_State.m_bStyleBorder = rounded;
    m_State.m_iStyleFontSize = fontSize;
    m_State.m_strStyleFontFamily = family;
}

// The name is appended without a separator, so the folder text has to end with one.
QString StyleSettingsFilePath() { return CApplicationSettings::UserDataFolder() + QStringLiteral("stylecode.ini"); }

int StyleCodeFromFolderSettings()
{
    const int value = readStyleKey("stylecode", 99).toInt();
    GUI::WriteDiagnosticLine(QStringLiteral("StyleCodeFromFolderSettings: %1").arg(value));
    return value;
}

int StyleColorFromFolderSettings()
{
    const int value = readStyleKey("stylecolor", 0x6F675F).toInt();
    GUI::WriteDiagnosticLine(QStringLiteral("StyleColorFromFolderSettings: %1").arg(uint(value), 0, 16));
    return value;
}

bool StyleBorderFromFolderSettings()
{
    // An ini file gives the flag back as text; toBool takes an empty text, 0 and false as false
    // and other text as true.
    const bool value = readStyleKey("styleborder", false).toBool();
    GUI::WriteDiagnosticLine(QStringLiteral("StyleBorderFromFolderSettings: %1").arg(value ? 1 : 0));
    return value;
}

int StyleFontSizeFromFolderSettings()
{
    const int value = readStyleKey("stylefontsize", 2).toInt();
    GUI::WriteDiagnosticLine(QStringLiteral("StyleFontSizeFromFolderSettings: %1").arg(value));
    return value;
}

QString StyleFontFamilyFromFolderSettings()
{
    const QString value = readStyleKey("stylefontfamily", QString()).toString();
    GUI::WriteDiagnosticLine(QStringLiteral("StyleFontFamilyFromFolderSettings: ") + value);
    return value;
}
