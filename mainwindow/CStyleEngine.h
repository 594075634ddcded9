#pragma once
// The style tag engine: turns style-sheet templates into the colours, corner
// radii, font sizes and font family of the current user-interface style, and
// hands a set of interface colours to the processing engine on every
// resolution so that pictures the engine draws itself match the style.
//
// The main window owns one engine and installs it as the widget kit's style
// resolver; every template of the program then resolves through it.
#include <QString>

class QMenu;
class QPushButton;
class QWidget;

// The five values that make a style; read from and stored in "stylecode.ini".
struct SStyleState
{
    int m_iStyleCode = 99;            // 0..6: a preset style; 99: free colour
    int m_iStyleColor = 0x6F675F;     // main colour of the free colour, 0xRRGGBB
    bool m_bStyleBorder = false;      // rounded corners; honoured for the free colour only
    int m_iStyleFontSize = 2;         // font-size index 0..4
    QString m_strStyleFontFamily;     // empty: the default font

    bool operator==(const SStyleState &other) const = default;
};

class CStyleEngine
{
public:
    // Token groups of replaceStyleTags.
    enum EStyleMask : int {
        eMASK_BACKGROUND = 0x1,
        eMASK_BORDERCOLOR = 0x2,
        eMASK_BOXCOLOR = 0x4,
        eMASK_BORDERRADIUS = 0x8,
        eMASK_TEXTCOLOR = 0x10,
        eMASK_MAINCOLOR = 0x20,
        eMASK_PROBARTEXTCOL = 0x40,
        eMASK_SELECTCOLOR = 0x80,
        eMASK_ENGINECOLORS = 0x8000000,
        eMASK_ALL = 0x7FFFFFFF,
    };

    static constexpr int kFreeColorStyleCode = 99;
    static constexpr int kLargeScreenWidth = 3840;

    CStyleEngine() = default;
    // Removes itself as the kit's resolver when it is the installed one.
    ~CStyleEngine();
    CStyleEngine(const CStyleEngine &) = delete;
    CStyleEngine &operator=(const CStyleEngine &) = delete;

    // Makes this engine the widget kit's style resolver (GUI::ResolveStyle).
    void Install();
    // The installed engine, or null.
    static CStyleEngine *Installed();

    const SStyleState &State() const { return m_State; }
    void SetState(const SStyleState &state) { m_State = state; }

    // Fills the state from "stylecode.ini" through the five readers.
    void loadStyleSettings();
    // Writes the five keys into "stylecode.ini" (creating it) and takes the
    // values as the current state. A file that cannot be written is not
    // reported: the state still changes.
    void storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family);

    // The main colour and corner form of a state: the fixed colour of a
    // preset code (always square corners), the stored colour and flag of the
    // free colour. A code outside the table is treated like the free colour.
    static void MainColorOf(const SStyleState &state, int *red, int *green, int *blue, bool *rounded);

    // A copy of text with every token replaced for the current state; also
    // pushes the interface colours to the engine. Never cached.
    QString resolveStyleTags(const QString &text) const;

    // The colour, fixed-colour and radius part of the resolution for a main
    // colour; mask selects the token groups (EStyleMask).
    static QString replaceStyleTags(QString text, int red, int green, int blue, bool rounded, int mask);

    // Six lower-case hexadecimal digits of the colour with every channel
    // multiplied by factor in single precision, truncated and clamped to 0..255.
    static QString scaledColorHex(int red, int green, int blue, float factor);
    // The same channels as "r,g,b" in decimal, without spaces.
    static QString scaledColorRgbText(int red, int green, int blue, float factor);

    // The resolved main template ":/styles/style_flat_qn.css"; a null string
    // when the resource cannot be opened.
    QString mainStyleSheet() const;
    // Sets the resolved main template on target; when it cannot be read the
    // target keeps its style sheet. Returns whether a sheet was set.
    bool setStyleSheetFromCSS(QWidget *target) const;

    // The resolved style of the send-to menu, set on menu when it exists.
    QString sendToMenuStyleSheet() const;
    void updateSendToMenuStyle(QMenu *menu) const;

    // Copies the widget's font with the point size changed and gives it back.
    static void setWidgetPointSize(QWidget *widget, int points);

    // Push-button styles borrowed by docks and windows; a null button is
    // ignored. The sheets are resolved before they are set.
    QString acceptButtonStyleSheet() const;
    QString cancelButtonStyleSheet() const;
    QString coloredButtonStyleSheet(int checkedR, int checkedG, int checkedB, int hoverR, int hoverG, int hoverB,
                                    int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                                    int normalG, int normalB) const;
    QString checkableAccentButtonStyleSheet() const;
    void setAcceptButtonStyle(QPushButton *button) const;
    void setCancelButtonStyle(QPushButton *button) const;
    void setColoredButtonStyle(QPushButton *button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                               int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                               int normalG, int normalB) const;
    void setCheckableAccentButtonStyle(QPushButton *button) const;

private:
    SStyleState m_State;
};

// Readers of "stylecode.ini" in the per-user data folder; each reads its one
// key on its own and writes a log line. Without the file they give the
// defaults (99, 0x6F675F, false, 2, empty); a file without the key gives 0,
// false or empty.
QString StyleSettingsFilePath();
int StyleCodeFromFolderSettings();
int StyleColorFromFolderSettings();
bool StyleBorderFromFolderSettings();
int StyleFontSizeFromFolderSettings();
QString StyleFontFamilyFromFolderSettings();
