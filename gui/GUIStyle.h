#pragma once
// Style seam of the widget kit and the pixel-size rule for large screens.
//
// Every style sheet of the kit is a template whose style tags (such as
// "#STYLE_BORDERCOLOR") the main window replaces with the colours and sizes of
// the current style. Until a resolver is installed templates pass unchanged.
#include <QString>

class QColor;
class QIcon;

namespace GUI {

// Replaces the style tags of a template; returns the text unchanged when it
// holds no tag. Must not fail.
using StyleResolver = QString (*)(const QString &templ);

// Installs the resolver (nullptr restores the identity).
void SetStyleResolver(StyleResolver resolver);
QString ResolveStyle(const QString &templ);

// Resolves a bare colour token ("STYLE_BACKGROUND") and reads the result as a
// hexadecimal 0xRRGGBB number. Returns false, leaving *color untouched, when
// the result is not a number.
bool ResolveTokenColor(const QString &token, QColor *color);

// Screen-width step of the user interface: 0 below 2560 pixels, 1 from 2560,
// 2 from 3840 (MP_UI_GetScreenWidth).
int ScreenStep();
// The value of the current screen-width step.
int ByScreenWidth(int below2560, int from2560, int from3840);

// pixels plus pixels / 12 x weight from 2560, plus pixels / 4 x weight from
// 3840, rounded half away from zero.
int ScaleForScreen(int pixels, float weight = 1.0f);
// Marks a size that must not grow with the screen; returns the argument.
int UnscaledPixels(int pixels);

// A tool tip in the program's one tool-tip form: the text as a small
// heading followed by an empty paragraph.
QString ToolTipHtml(const QString &text);

// QIcon::fromTheme with every name remembered, found or not. Qt keeps only a
// few dozen recent names and none that the theme lacks, so building the docks
// searched the theme folders again for each of their buttons. The icon
// returned is the one QIcon::fromTheme gives; it follows later theme changes
// the same way. GUI thread only.
QIcon ThemeIcon(const QString &name);
// As QIcon::fromTheme(name, fallback): the fallback when the theme has no
// such icon.
QIcon ThemeIcon(const QString &name, const QIcon &fallback);

} // namespace GUI
