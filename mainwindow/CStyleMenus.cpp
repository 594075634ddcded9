/*
 * Connects the style, font-size and font-family menu entries with the style engine and carries out
 * two reset commands. A triggered action reaches HandleStyleAction, which reads the settings from
 * the file, changes them for that entry, stores them through the engine and refreshes the menus.
 * Only a real change re-styles the window and its dependents. The interface reset deletes the file
 * and then takes the same path through a font-size action. SetActions comes first, as it supplies
 * the entries; single actions and the host may be null, the engine may not.
 */
#include "mainwindow/CStyleMenus.h"
#include "gui/GUIStyle.h"

#include "mainwindow/CStyleEngine.h"
#include "gui/GUIQueries.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>

namespace {
namespace style_menus {

QString styleTr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

// Indexed by style code. The names are only marked for translation here; styleTr translates them
// when they are shown and needs the same context.
const char *const kStyleNames[7] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"),
};

// QAction::setChecked emits toggled but not triggered, so refreshing the check marks does not
// start HandleStyleAction again.
void setChecked(QAction *action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

} // namespace style_menus
} // namespace

using namespace style_menus;

CStyleMenus::CStyleMenus(CStyleEngine *engine, IStyleHost *host, QObject *parent)
    : QObject(parent), m_pEngine(engine), m_pHost(host)
{
}

CStyleMenus::~CStyleMenus() = default;

void CStyleMenus::SetActions(const SActions &actions)
{
    m_Actions = actions;
    auto connectAction = [this](QAction *action) {
        // The unique connection keeps a repeated SetActions with the same actions from running the
        // slot twice per click.
        if (action)
            connect(action, &QAction::triggered, this, &CStyleMenus::styleSheetActClicked, Qt::UniqueConnection);
    };
    connectAction(m_Actions.styleSheetFreeAct);
    for (QAction *action : m_Actions.styleSheetActs)
        connectAction(action);
    for (QAction *action : m_Actions.fontSizeActs)
        connectAction(action);
    for (QAction *action : m_Actions.fontFamilyActs)
        connectAction(action);
}

void CStyleMenus::updateStyleMenu()
{
    const int code = m_pEngine->State().m_iStyleCode;
    if (m_Actions.styleMenu) {
        if (code >= 0 && code <= 6) {
            m_Actions.styleMenu->setTitle(styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Styles...")) + QStringLiteral(" (") + styleTr(kStyleNames[code])
                                          + QLatin1Char(')'));
            m_Actions.styleMenu->setIcon(GUI::ThemeIcon(QStringLiteral("StyleSheet%1").arg(code + 1)));
        } else if (code == CStyleEngine::kFreeColorStyleCode) {
            m_Actions.styleMenu->setTitle(styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Styles...")) + QStringLiteral(" (") + styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet free"))
                                          + QLatin1Char(')'));
            m_Actions.styleMenu->setIcon(GUI::ThemeIcon(QStringLiteral("StyleSheetFree")));
        }
    }
    // A code other than 0..6 and 99 leaves all entries unchecked, and the title and icon above as
    // they were.
    for (int i = 0; i < 7; ++i)
        setChecked(m_Actions.styleSheetActs[size_t(i)], i == code);
    setChecked(m_Actions.styleSheetFreeAct, code == CStyleEngine::kFreeColorStyleCode);
    updateFontMenuTitle();
}

void CStyleMenus::updateFontMenuTitle()
{
    if (!m_Actions.fontFamilyMenu)
        return;
    const QString family = m_pEngine->State().m_strStyleFontFamily;
    m_Actions.fontFamilyMenu->setTitle(family.isEmpty() ? styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Font..."))
                                                        : styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Font...")) + QStringLiteral(" (") + family
                                                              + QLatin1Char(')'));
}

void CStyleMenus::updateFontSizeMenu()
{
    const int index = m_pEngine->State().m_iStyleFontSize;
    if (m_Actions.fontSizeMenu && index >= 0 && index <= 4)
        m_Actions.fontSizeMenu->setIcon(GUI::ThemeIcon(QStringLiteral("FontSize%1").arg(index + 1)));
    for (int i = 0; i < 5; ++i)
        setChecked(m_Actions.fontSizeActs[size_t(i)], i == index);
}

void CStyleMenus::styleSheetActClicked() { HandleStyleAction(sender()); }

bool CStyleMenus::HandleStyleAction(QObject *action)
{
    // The stored settings, not the members, are the starting point.
    SStyleState stored;
    stored.m_iStyleCode = StyleCodeFromFolderSettings();
    stored.m_iStyleColor = StyleColorFromFolderSettings();
    stored.m_bStyleBorder = StyleBorderFromFolderSettings();
    stored.m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    stored.m_strStyleFontFamily = StyleFontFamilyFromFolderSettings();

    // A size or family choice changes only the font: style, colour and the
    // round-border flag keep their stored values. The interface reset asks
    // for round borders, the look of the default style.
    SStyleState next = stored;
    // The flag serves one call. It is applied before the entry is looked at, so a preset still
    // sets square corners and the free style its own choice.
    if (m_bRoundedForNextChoice)
        next.m_bStyleBorder = true;
    m_bRoundedForNextChoice = false;

    // Without this test a null action would match menu entries that are null themselves.
    if (action) {
        for (int i = 0; i < 7; ++i) {
            if (action == m_Actions.styleSheetActs[size_t(i)]) {
                next.m_iStyleCode = i;
                next.m_iStyleColor = kPresetStoredColors[size_t(i)];
                next.m_bStyleBorder = false;
            }
        }
        if (action == m_Actions.styleSheetFreeAct) {
            // The stored values are the starting values, so a host that leaves them alone changes
            // nothing. The free code is set only for a real difference: with code 2 stored and
            // colour and corners unchanged, code 2 stays.
            int colour = stored.m_iStyleColor;
            bool rounded = stored.m_bStyleBorder;
            if (m_pHost)
                m_pHost->PickFreeStyle(stored.m_iStyleColor, stored.m_bStyleBorder, &colour, &rounded);
            next.m_iStyleColor = colour;
            next.m_bStyleBorder = rounded;
            if (colour != stored.m_iStyleColor || rounded != stored.m_bStyleBorder)
                next.m_iStyleCode = CStyleEngine::kFreeColorStyleCode;
        }
        for (int i = 0; i < 5; ++i) {
            if (action == m_Actions.fontSizeActs[size_t(i)])
                next.m_iStyleFontSize = i;
        }
        for (int i = 0; i < kFontFamilySlots; ++i) {
            // Slot 0 is the default font, stored as an empty family.
            if (m_Actions.fontFamilyActs[size_t(i)] && action == m_Actions.fontFamilyActs[size_t(i)])
                next.m_strStyleFontFamily = i == 0 ? QString() : m_Actions.fontFamilyNames[size_t(i)];
        }
    }

    // Stored even without a change, because this also brings the engine's state in line with the
    // file and writes the file when it is missing.
    m_pEngine->storeStyleSettings(next.m_iStyleCode, next.m_iStyleColor, next.m_bStyleBorder,
                                  next.m_iStyleFontSize, next.m_strStyleFontFamily);
    if (next == stored) {
        // A checkable action toggles itself when triggered; choosing the
        // current entry again must not leave it without its check mark.
        updateStyleMenu();
        updateFontSizeMenu();
        return false;
    }

    updateStyleMenu();
    updateFontSizeMenu();
    // The window comes first: resolving its sheet pushes the new interface colours to the engine
    // before the dependents are styled.
    if (m_pHost)
        m_pEngine->setStyleSheetFromCSS(m_pHost->StyledWindow());
    if (m_pHost)
        m_pHost->RestyleDependents();
    return true;
}

bool CStyleMenus::askReset(const QString &title, const QString &text)
{
    QWidget *parent = m_pHost ? m_pHost->StyledWindow() : nullptr;
    // An optional question: with "Sicherheitsabfragen immer anzeigen" off it counts as yes.
    return GUI::SecurityQuery(parent, title, text, styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ja")), styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nein")), true, true);
}

void CStyleMenus::resetInterfaceSettings()
{
    if (!askReset(styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Interface zurücksetzen")),
                  styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"))))
        return;
    if (m_pHost)
        m_pHost->LogUsageAction(QStringLiteral("0503_ResetUI"));
    // With the file gone the readers return their defaults, so loading gives code 99, colour
    // 6F675F, square corners, size index 2 and no family.
    QFile::remove(StyleSettingsFilePath());
    m_pEngine->loadStyleSettings();
    if (m_pHost)
        m_pEngine->setStyleSheetFromCSS(m_pHost->StyledWindow());
    // Font size 3 stores the file again with rounded corners and re-styles everything.
    m_bRoundedForNextChoice = true;
    // Index 2 is already the default size, so this choice alone would be no change and
    // HandleStyleAction would return without re-styling the dependents. The round-border flag
    // makes the difference.
    if (QAction *fontSize3 = m_Actions.fontSizeActs[2])
        fontSize3->trigger();
    else
        HandleStyleAction(nullptr);
    // Cleared again in case the trigger did not reach HandleStyleAction; otherwise the user's next
    // font choice would get rounded corners.
    m_bRoundedForNextChoice = false;
    if (m_pHost)
        m_pHost->RestoreDefaultWindowState();
}

void CStyleMenus::resetGfxCalcSettings()
{
    if (!askReset(styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Berechnungseinstellungen zurücksetzen")),
                  styleTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"))))
        return;
    // Without a host the question is still asked, but nothing is reset.
    if (m_pHost) {
        m_pHost->LogUsageAction(QStringLiteral("0504_ResetCalcSettings"));
        m_pHost->ResetCalculationSettings();
    }
}
