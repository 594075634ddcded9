/*
 * Checks how style tokens in style sheet text turn into colours, corner radii and font sizes, and
 * how the chosen look is stored and shown in the menus. The engine tests build a state, hand it to
 * a short-lived engine and compare the resolved text, which also sets the interface colours shared
 * through the MP_UI functions. The settings tests trigger menu actions, which run through the menu
 * object to the engine, the settings file and a fake host that counts the calls. Those tests share
 * one settings file on disk, so the fixture deletes it before and after each of them.
 */
#include "mainwindow/CStyleEngine.h"
#include "mainwindow/CStyleMenus.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRDialogBases.h"
#include "engine/settings/MP_preferences.h"
#include <QAction>
#include <QColor>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
namespace style_test {

// Guard that sets a screen width for its scope, because the font sizes depend on it. The old size
// is read in the initialiser list, which runs before the constructor body overwrites it, and the
// destructor puts it back even when a failed ASSERT leaves the test early.
class ScreenWidth
{
public:
    explicit ScreenWidth(int width) : m_iWidth(MP_UI_GetScreenWidth()), m_iHeight(MP_UI_GetScreenHeight())
    {
        MP_UI_SetScreenSize(width, 1080);
    }
    ~ScreenWidth() { MP_UI_SetScreenSize(m_iWidth, m_iHeight); }

private:
    int m_iWidth, m_iHeight;
};

// Code 99 marks the free style, the case in which the colour and the rounded corners of the state
// count. The font size is an index from 0 to 4, not a pixel size.
SStyleState freeColour(int colour, bool rounded = false, int fontSize = 2)
{
    SStyleState s;
    s.m_iStyleCode = 99;
    s.m_iStyleColor = colour;
    s.m_bStyleBorder = rounded;
    s.m_iStyleFontSize = fontSize;
    return s;
}

// Uses a new engine for every call and does not install it, so no state carries over between
// calls. The interface colours pushed during resolution do remain after the engine is gone.
QString resolve(const SStyleState &state, const QString &text)
{
    CStyleEngine engine;
    engine.SetState(state);
    return engine.resolveStyleTags(text);
}

struct Expect
{
    const char *token;
    const char *value;
};

} // namespace style_test
} // namespace

using namespace style_test;

// The values follow from the default colour 0x6F675F, which is 111, 103, 95 with the average 103.
// Backgrounds scale each channel: 111 x 0.40 = 44.4 is cut to 44, hex 2c. Text colours scale the
// average instead and so come out grey: 103 x 2.00 = 206, hex ce.
TEST(StyleEngine, DefaultLookResolvesEveryToken)
{
    // The expected font sizes hold for widths below 3840, so the width is pinned here.
    ScreenWidth narrow(1920);
    const Expect rows[] = {
        {"STYLE_BACKGROUND+9", "6f675f"}, {"STYLE_BACKGROUND+6", "58524c"}, {"STYLE_BACKGROUND+5", "48423d"},
        {"STYLE_BACKGROUND+4", "423d39"}, {"STYLE_BACKGROUND+3", "3d3834"}, {"STYLE_BACKGROUND+2", "37332f"},
        {"STYLE_BACKGROUND+1", "312e2a"}, {"STYLE_BACKGROUND", "2c2926"},   {"STYLE_BORDERCOLOR+3", "2a2724"},
        {"STYLE_BORDERCOLOR+2", "292623"}, {"STYLE_BORDERCOLOR+1", "272522"}, {"STYLE_BORDERCOLOR", "1b1917"},
        {"STYLE_BOXCOLOR+1", "383430"},   {"STYLE_BOXCOLOR-1", "36322e"},   {"STYLE_BOXCOLOR", "37332f"},
        {"STYLE_TEXTCOLOR-9", "9f9f9f"},  {"STYLE_TEXTCOLOR-8", "a4a4a4"},  {"STYLE_TEXTCOLOR-4", "b9b9b9"},
        {"STYLE_TEXTCOLOR-1", "c8c8c8"},  {"STYLE_TEXTCOLOR+1", "d3d3d3"},  {"STYLE_TEXTCOLOR+2", "d8d8d8"},
        {"STYLE_TEXTCOLOR", "cecece"},    {"STYLE_TEXTRGBCOLOR", "206,206,206"}, {"STYLE_MAINCOLOR-2", "56504a"},
        {"STYLE_MAINCOLOR-1", "57514b"},  {"STYLE_MAINCOLOR+1", "59534c"},  {"STYLE_MAINCOLOR+2", "5b544d"},
        {"STYLE_MAINCOLOR+3", "5c554e"},  {"STYLE_MAINCOLOR+5", "675f58"},  {"STYLE_MAINCOLOR", "58524c"},
        {"STYLE_PROBARTEXTCOL", "f1e7df"}, {"STYLE_SELECTCOLOR", "59b02f"},
        {"STYLE_BORDERRADIUS-3", "0px"},  {"STYLE_BORDERRADIUS-2", "0px"},  {"STYLE_BORDERRADIUS-1", "1px"},
        {"STYLE_BORDERRADIUS+1", "6px"},  {"STYLE_BORDERRADIUS", "1px"},
        {"STYLE_FONTSIZEMENU", "17px"},   {"STYLE_FONTSIZETOOLTIP", "14px"}, {"STYLE_FONTSIZEHEADLINE", "14px"},
        {"STYLE_FONTSIZESPINBOX", "13px"},
    };
    const SStyleState state; // no settings file: free colour 0x6F675F, square corners, size 2
    // Every token is resolved on its own, so a stepped token that was taken for its base plus a
    // leftover suffix shows up with its name in the failure.
    for (const Expect &row : rows)
        EXPECT_EQ(resolve(state, QLatin1String(row.token)), QLatin1String(row.value)) << row.token;

    // A whole template resolves token by token, stepped variants first.
    EXPECT_EQ(resolve(state, "a { color: #STYLE_TEXTCOLOR+1; background: #STYLE_BACKGROUND; border-radius: "
                             "STYLE_BORDERRADIUS-1; font-family: \"STYLE_FONTFAMILY\"; }"),
              "a { color: #d3d3d3; background: #2c2926; border-radius: 1px; font-family: \"\"; }");
    // Text without tokens must come back unchanged.
    EXPECT_EQ(resolve(state, "QWidget { margin: 2px; }"), "QWidget { margin: 2px; }");
}

TEST(StyleEngine, ResolutionPushesTheInterfaceColoursToTheEngine)
{
    // The text holds no token and the result is dropped: the call is made for its side effect,
    // which happens even when there is nothing to replace.
    resolve(SStyleState(), "x");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2c2926);
    EXPECT_EQ(MP_UI_GetButtonColor(), 0x3d3834);          // x 0.55
    EXPECT_EQ(MP_UI_GetButtonHighlightColor(), 0x58524c); // x 0.80

    // The stored colour keeps its default here, yet the results are grey, so a preset code takes
    // precedence over it. Grey 191 is bright and uses other factors than a dark colour: the
    // background is 191 x 0.80 = 152.8, cut to 152, hex 98.
    SStyleState bright;
    bright.m_iStyleCode = 3; // grey 191
    EXPECT_EQ(resolve(bright, "STYLE_BACKGROUND STYLE_TEXTCOLOR STYLE_MAINCOLOR+5 STYLE_PROBARTEXTCOL"),
              "989898 4c4c4c dbdbdb 212121");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_EQ(MP_UI_GetButtonHighlightColor(), 0xbfbfbf);
}

TEST(StyleEngine, ColourArithmeticIsSinglePrecisionTruncatedAndClamped)
{
    // Grey average 90 of preset 2 with factor 2.10 gives 188.99998: bc, not bd.
    SStyleState preset1;
    // Codes count from zero, so code 1 is the second preset.
    preset1.m_iStyleCode = 1;
    EXPECT_EQ(resolve(preset1, "STYLE_TEXTCOLOR+2"), "bcbcbc");
    // Average 125 (dark) with factor 2.10 exceeds 255 and clamps.
    EXPECT_EQ(resolve(freeColour(0x7D7D7D), "STYLE_TEXTCOLOR+2"), "ffffff");
    // Small values are padded to two digits per channel, otherwise the text would not be a valid
    // six-digit colour.
    EXPECT_EQ(CStyleEngine::scaledColorHex(0, 0, 10, 1.0f), "00000a");
    // The clamp works per channel: 200 x 1.5 = 300 becomes 255, while 100 x 1.5 stays 150.
    EXPECT_EQ(CStyleEngine::scaledColorRgbText(200, 100, 0, 1.5f), "255,150,0");
    // The grey average decides the table: 128 is bright, 127 dark.
    EXPECT_EQ(resolve(freeColour(0x808080), "STYLE_BACKGROUND"), "666666"); // 0.80
    EXPECT_EQ(resolve(freeColour(0x7F7F7F), "STYLE_BACKGROUND"), "323232"); // 0.40
}

TEST(StyleEngine, CornersFontSizesAndUnknownTokens)
{
    {
        // The widths 3839 and 3840 sit on both sides of the step to the larger font sizes. The
        // blocks end each guard before the next one reads the size it has to restore.
        ScreenWidth narrow(3839);
        // Rounded corners count only for the free colour.
        EXPECT_EQ(resolve(freeColour(0x6F675F, true), "STYLE_BORDERRADIUS-1"), "5px");
        SStyleState preset = freeColour(0x6F675F, true);
        // The rounded flag stays set and just the code changes, which is enough to bring back the
        // square 1px corner.
        preset.m_iStyleCode = 0;
        EXPECT_EQ(resolve(preset, "STYLE_BORDERRADIUS-1"), "1px");
        EXPECT_EQ(resolve(freeColour(0, false, 0), "STYLE_FONTSIZEMENU"), "11px");
    }
    {
        ScreenWidth wide(3840);
        EXPECT_EQ(resolve(freeColour(0, false, 4), "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE "
                                                   "STYLE_FONTSIZESPINBOX"),
                  "28px 20px 20px 16px");
    }
    // An index outside 0..4 leaves the font sizes but still resolves the rest.
    SStyleState odd = SStyleState();
    // Tokens for font sizes stay in the text with this index, so the screen width does not matter
    // for this part.
    odd.m_iStyleFontSize = 7;
    odd.m_strStyleFontFamily = "DejaVu Sans";
    EXPECT_EQ(resolve(odd, "STYLE_FONTSIZEMENU #STYLE_BACKGROUND \"STYLE_FONTFAMILY\""),
              "STYLE_FONTSIZEMENU #2c2926 \"DejaVu Sans\"");
    // A step without an entry of its own is not recognised as a whole.
    EXPECT_EQ(resolve(SStyleState(), "STYLE_BACKGROUND+7"), "2c2926+7");
}

TEST(StyleEngine, InstalledEngineServesTheWidgetKit)
{
    // Without an installed engine the text passes through unchanged. This holds only if no earlier
    // test has left an engine installed.
    EXPECT_EQ(GUI::ResolveStyle("#STYLE_BACKGROUND"), "#STYLE_BACKGROUND");
    {
        CStyleEngine engine;
        engine.Install();
        EXPECT_EQ(CStyleEngine::Installed(), &engine);
        EXPECT_EQ(GUI::ResolveStyle("#STYLE_BACKGROUND"), "#2c2926");
        // Starts with a colour that differs from the expected one, so a lookup that reports
        // success without writing the colour fails below.
        QColor colour(Qt::red);
        ASSERT_TRUE(GUI::ResolveTokenColor("STYLE_BACKGROUND+2", &colour));
        EXPECT_EQ(colour, QColor(0x37, 0x33, 0x2f));
    }
    // The engine unregisters itself on destruction, otherwise the widget kit would keep a dangling
    // pointer.
    EXPECT_EQ(CStyleEngine::Installed(), nullptr);
    EXPECT_EQ(GUI::ResolveStyle("#STYLE_BACKGROUND"), "#STYLE_BACKGROUND");
}

TEST(StyleEngine, ButtonStyles)
{
    CStyleEngine engine;
    // Resolving first sets the background that the accent colours are mixed with. The expected
    // values match a blend from 44, 41, 38 towards 111, 143, 111: at 35 percent red is 44 + 67 x
    // 0.35 = 67.45, cut to 67, and at 80 percent it is 97.
    engine.resolveStyleTags("x"); // engine background 2c2926
    const QString accent = engine.checkableAccentButtonStyleSheet();
    EXPECT_TRUE(accent.contains("QPushButton { background: rgb(67, 76, 63);")) << accent.toStdString();
    EXPECT_TRUE(accent.contains("QPushButton:hover { background: rgb(97, 122, 96);"));
    EXPECT_TRUE(accent.contains("QPushButton:checked { background: rgb(111, 143, 111);"));
    EXPECT_TRUE(accent.contains("QPushButton:hover:checked { background: rgb(122, 157, 122);"));
    EXPECT_FALSE(accent.contains("STYLE_"));

    const QString acceptSheet = engine.acceptButtonStyleSheet();
    const QString cancelSheet = engine.cancelButtonStyleSheet();
    EXPECT_TRUE(acceptSheet.contains("#6f8f6f") && acceptSheet.contains("#5f7f5f"));
    EXPECT_TRUE(cancelSheet.contains("#8f6f6f") && cancelSheet.contains("#7f5f5f"));
    EXPECT_FALSE(acceptSheet.contains("STYLE_"));
    EXPECT_TRUE(acceptSheet.contains("border-radius: 1px"));

    QPushButton button;
    engine.setCancelButtonStyle(&button);
    EXPECT_EQ(button.styleSheet(), cancelSheet);
    engine.setAcceptButtonStyle(nullptr); // ignored
}

TEST(StyleEngine, TemplatesCarryTheirTokens)
{
    if (!QFile::exists(":/styles/style_flat_qn.css"))
        GTEST_SKIP() << "style sheets are not embedded in this build";
    // Collects the distinct tokens of one embedded template. The optional step in the pattern is
    // greedy, so STYLE_BACKGROUND+1 counts as one token and not as its base.
    auto tokensOf = [](const QString &name) {
        QFile file(":/styles/" + name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // lambda that returns a set.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QSet<QString> tokens;
        static const QRegularExpression re("STYLE_[A-Z]+([+-][0-9])?");
        auto it = re.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            tokens.insert(it.next().captured(0));
        return tokens;
    };
    // The sets are compared for equality, so a token added to a template or dropped from it fails
    // the test until this list follows. STYLE_BORDERCOLOR+2, STYLE_TEXTCOLOR-8 and
    // STYLE_TEXTCOLOR+2 are resolved by the engine but appear in none of the four templates.
    const QSet<QString> applied = {
        "STYLE_BACKGROUND", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND+2", "STYLE_BACKGROUND+3", "STYLE_BACKGROUND+4",
        "STYLE_BACKGROUND+5", "STYLE_BACKGROUND+6", "STYLE_BACKGROUND+9", "STYLE_BORDERCOLOR", "STYLE_BORDERCOLOR+1",
        "STYLE_BORDERCOLOR+3", "STYLE_BOXCOLOR", "STYLE_BOXCOLOR+1", "STYLE_MAINCOLOR", "STYLE_MAINCOLOR-2",
        "STYLE_MAINCOLOR-1", "STYLE_MAINCOLOR+1", "STYLE_MAINCOLOR+2", "STYLE_MAINCOLOR+3", "STYLE_MAINCOLOR+5",
        "STYLE_TEXTCOLOR", "STYLE_TEXTCOLOR-9", "STYLE_TEXTCOLOR-4", "STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR+1",
        "STYLE_TEXTRGBCOLOR", "STYLE_PROBARTEXTCOL", "STYLE_BORDERRADIUS", "STYLE_BORDERRADIUS-3",
        "STYLE_BORDERRADIUS-2", "STYLE_BORDERRADIUS-1", "STYLE_BORDERRADIUS+1", "STYLE_FONTSIZEMENU",
        "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX", "STYLE_FONTFAMILY"};
    EXPECT_EQ(tokensOf("style_flat_qn.css"), applied);
    EXPECT_EQ(tokensOf("style_flat.css"), applied);
    QSet<QString> colour = applied;
    colour << "STYLE_SELECTCOLOR";
    colour.remove("STYLE_TEXTCOLOR-9");
    colour.remove("STYLE_BORDERRADIUS+1");
    EXPECT_EQ(tokensOf("style_flat_color.css"), colour);
    QSet<QString> plain = applied;
    plain << "STYLE_BOXCOLOR-1";
    plain.remove("STYLE_MAINCOLOR+5");
    plain.remove("STYLE_TEXTCOLOR-9");
    EXPECT_EQ(tokensOf("style.css"), plain);

    CStyleEngine engine;
    QWidget window;
    ASSERT_TRUE(engine.setStyleSheetFromCSS(&window));
    EXPECT_TRUE(window.styleSheet().startsWith("QWidget {\n    background-color: #2c2926;"));
    EXPECT_FALSE(window.styleSheet().contains("STYLE_"));
}

// ---- settings file and menus ------------------------------------------------

namespace {
namespace style_test {

// Stands in for the main window: it counts the calls it receives and answers the colour dialog
// from the picked fields, which a test sets before it triggers the action.
struct FakeHost : IStyleHost
{
    QWidget window;
    int restyled = 0;
    int windowResets = 0;
    int calcResets = 0;
    QStringList actionKeys;
    int pickedColour = -1; // -1: the dialog is cancelled
    bool pickedRounded = false;

    QWidget *StyledWindow() override { return &window; }
    // A cancelled dialog hands back the values it was given, so the caller recognises it by the
    // unchanged colour and corners. Any value from 0 up is a choice, black included. Both output
    // pointers must be valid.
    void PickFreeStyle(int colour, bool rounded, int *chosenColour, bool *chosenRounded) override
    {
        *chosenColour = pickedColour < 0 ? colour : pickedColour;
        *chosenRounded = pickedColour < 0 ? rounded : pickedRounded;
    }
    void RestyleDependents() override { ++restyled; }
    void LogUsageAction(const QString &key) override { actionKeys << key; }
    void RestoreDefaultWindowState() override { ++windowResets; }
    void ResetCalculationSettings() override { ++calcResets; }
};

// Connects a real engine and real menus to the fake host, with actions built by hand in place of
// the main window's.
class StyleSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file must be gone before the engine loads its settings below, or a look left by an
        // earlier run would replace the defaults.
        QFile::remove(StyleSettingsFilePath());
        actions.styleMenu = new QMenu("Styles...", &menuParent);
        actions.fontFamilyMenu = new QMenu("Font...", &menuParent);
        actions.fontSizeMenu = new QMenu("Fontsize...", &menuParent);
        actions.styleSheetFreeAct = checkable("StyleSheet free");
        // Labels count from 1 and indexes from 0, so "StyleSheet 4" is index 3 and stores code 3.
        for (int i = 0; i < 7; ++i)
            actions.styleSheetActs[size_t(i)] = checkable(QString("StyleSheet %1").arg(i + 1));
        for (int i = 0; i < 5; ++i)
            actions.fontSizeActs[size_t(i)] = checkable(QString("Fontsize %1").arg(i + 1));
        // Entry 0 keeps an empty family name, which is what choosing the default font stores.
        actions.fontFamilyActs[0] = new QAction("Defaultfont", &parent);
        actions.fontFamilyActs[1] = new QAction("DejaVu Sans", &parent);
        actions.fontFamilyNames[1] = "DejaVu Sans";
        engine.loadStyleSettings();
        menus.SetActions(actions);
    }
    void TearDown() override
    {
        // A runner set by a test captures that test's local variables by reference and must not
        // outlive them.
        GUI::SetModalRunner({});
        QFile::remove(StyleSettingsFilePath());
    }
    QAction *checkable(const QString &text)
    {
        auto *a = new QAction(text, &parent);
        a->setCheckable(true);
        return a;
    }
    // Reads through a settings object of its own, so the checks see what was stored and not the
    // state held by the engine. A missing key reads as 0, false or empty text.
    static QVariant stored(const char *key)
    {
        return QSettings(StyleSettingsFilePath(), QSettings::IniFormat).value(key);
    }

    // Members are destroyed in reverse order: the menus go first, while the engine and host they
    // point to still exist, and the parent that owns the actions goes last.
    QObject parent;
    QWidget menuParent;
    CStyleEngine engine;
    FakeHost host;
    CStyleMenus::SActions actions;
    CStyleMenus menus{&engine, &host};
};

} // namespace style_test
} // namespace

TEST_F(StyleSettings, ReadersGiveDefaultsWithoutFileAndZeroForMissingKeys)
{
    EXPECT_EQ(StyleCodeFromFolderSettings(), 99);
    EXPECT_EQ(StyleColorFromFolderSettings(), 0x6F675F);
    EXPECT_FALSE(StyleBorderFromFolderSettings());
    EXPECT_EQ(StyleFontSizeFromFolderSettings(), 2);
    EXPECT_EQ(StyleFontFamilyFromFolderSettings(), QString());
    // Reading the defaults must not create the file.
    EXPECT_FALSE(QFile::exists(StyleSettingsFilePath()));

    // The temporary object writes the file when it is destroyed at the end of the statement. With
    // a file present, missing keys count as zero and not as the defaults: the colour becomes 0
    // instead of 0x6F675F, and the font size 0 instead of 2.
    QSettings(StyleSettingsFilePath(), QSettings::IniFormat).setValue("stylecode", 3);
    engine.loadStyleSettings();
    EXPECT_EQ(engine.State().m_iStyleCode, 3);
    EXPECT_EQ(engine.State().m_iStyleColor, 0);
    EXPECT_FALSE(engine.State().m_bStyleBorder);
    EXPECT_EQ(engine.State().m_iStyleFontSize, 0);
    EXPECT_EQ(engine.State().m_strStyleFontFamily, QString());
}

TEST_F(StyleSettings, PresetChoiceStoresAndRestylesOnlyOnChange)
{
    actions.styleSheetActs[3]->trigger(); // "StyleSheet 4": code 3
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    EXPECT_EQ(stored("stylecolor").toInt(), 0xBFBFBF);
    EXPECT_FALSE(stored("styleborder").toBool());
    EXPECT_EQ(host.restyled, 1);
    // The sheet may be empty because the templates are not embedded in every build.
    EXPECT_TRUE(host.window.styleSheet().isEmpty() || host.window.styleSheet().contains("989898"));
    EXPECT_TRUE(actions.styleSheetActs[3]->isChecked());
    EXPECT_FALSE(actions.styleSheetFreeAct->isChecked());
    EXPECT_TRUE(actions.styleMenu->title().startsWith("Styles... (StyleSheet 4)"));

    // The same preset again: stored again, nothing re-styled, still checked.
    actions.styleSheetActs[3]->trigger();
    EXPECT_EQ(host.restyled, 1);
    // Triggering a checkable action toggles it, so the menus have to set the check mark again when
    // the current preset is chosen once more.
    EXPECT_TRUE(actions.styleSheetActs[3]->isChecked());
}

TEST_F(StyleSettings, SizeAndFamilyChoicesKeepTheStoredBorders)
{
    // A fixed style stores square borders; a font choice keeps them.
    actions.styleSheetActs[2]->trigger();
    actions.fontSizeActs[4]->trigger();
    EXPECT_EQ(stored("stylefontsize").toInt(), 4);
    EXPECT_EQ(stored("stylecode").toInt(), 2);
    EXPECT_FALSE(stored("styleborder").toBool());
    // Round borders chosen in the free style stay through a font choice too.
    host.pickedColour = 0x102030;
    host.pickedRounded = true;
    actions.styleSheetFreeAct->trigger();
    // Two size choices in a row show that the corners survive repeated storing, not just the first
    // one.
    actions.fontSizeActs[3]->trigger();
    actions.fontSizeActs[4]->trigger();
    EXPECT_TRUE(stored("styleborder").toBool());
    // The 5px radius needs both the free style code and the rounded flag, so the font choices have
    // kept the two in the engine as well.
    EXPECT_EQ(engine.resolveStyleTags("STYLE_BORDERRADIUS-1"), "5px");
    EXPECT_TRUE(actions.fontSizeActs[4]->isChecked());
    EXPECT_FALSE(actions.fontSizeActs[2]->isChecked());

    actions.fontFamilyActs[1]->trigger();
    EXPECT_EQ(stored("stylefontfamily").toString(), "DejaVu Sans");
    EXPECT_EQ(actions.fontFamilyMenu->title(), "Font... (DejaVu Sans)");
    actions.fontFamilyActs[0]->trigger();
    EXPECT_EQ(stored("stylefontfamily").toString(), QString());
    EXPECT_EQ(actions.fontFamilyMenu->title(), "Font...");
}

TEST_F(StyleSettings, FreeColourDialogDecidesTheCode)
{
    actions.styleSheetActs[0]->trigger(); // preset code 0, stored colour 0x635F67
    // Choosing the preset has already re-styled once, so the count starts again for the dialog.
    host.restyled = 0;
    actions.styleSheetFreeAct->trigger(); // cancelled: colour and corners stay, so does the code
    EXPECT_EQ(stored("stylecode").toInt(), 0);
    EXPECT_EQ(stored("stylecolor").toInt(), 0x635F67);
    EXPECT_EQ(host.restyled, 0);

    host.pickedColour = 0x102030;
    host.pickedRounded = true;
    actions.styleSheetFreeAct->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_EQ(stored("stylecolor").toInt(), 0x102030);
    EXPECT_TRUE(actions.styleSheetFreeAct->isChecked());
    EXPECT_FALSE(actions.styleSheetActs[0]->isChecked());
    EXPECT_EQ(host.restyled, 1);
}

TEST_F(StyleSettings, InterfaceResetAsksThenEndsInTheRoundedDefault)
{
    actions.styleSheetActs[1]->trigger();
    int asked = 0;
    bool yes = false;
    // Takes the place of the blocking dialog loop: it shows the box, clicks a button and returns
    // the result. The cast to a reference throws if another kind of dialog appears.
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++asked;
        auto &box = dynamic_cast<HDRMessageBox &>(dialog);
        box.show();
        (yes ? box.yesButton() : box.noButton())->click();
        return box.result();
    });
    menus.resetInterfaceSettings(); // "Nein"
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stored("stylecode").toInt(), 1);
    EXPECT_EQ(host.windowResets, 0);

    // The runner holds a reference to this variable, so the same runner now answers with the other
    // button.
    yes = true;
    menus.resetInterfaceSettings();
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    // The decimal form of 0x6F675F, the default free colour.
    EXPECT_EQ(stored("stylecolor").toInt(), 7300959);
    // The reset differs here from a start without a settings file, which gives square corners.
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_EQ(stored("stylefontsize").toInt(), 2);
    EXPECT_EQ(stored("stylefontfamily").toString(), QString());
    EXPECT_EQ(host.windowResets, 1);
    EXPECT_TRUE(host.actionKeys.contains("0503_ResetUI"));

    // The runner is still set and would confirm any question box.
    menus.resetGfxCalcSettings();
    EXPECT_EQ(host.calcResets, 1);
    EXPECT_TRUE(host.actionKeys.contains("0504_ResetCalcSettings"));
}
