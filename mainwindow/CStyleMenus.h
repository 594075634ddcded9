#pragma once
// The user's choice of style, font size and font family: the reaction to the
// style, size and family actions, the menu titles, icons and check marks
// that show the current choice, and the two reset commands. The actions and
// menus belong to the main window; it hands them over with SetActions().
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class CStyleEngine;
class QAction;
class QMenu;
class QWidget;

// What the style choice needs of the main window.
class IStyleHost
{
public:
    virtual ~IStyleHost() = default;
    // The window that carries the main style sheet; parent of the questions.
    virtual QWidget *StyledWindow() = 0;
    // Shows the free-colour style dialog modally, starting from colour and
    // rounded; answers the chosen values (the given ones when cancelled).
    virtual void PickFreeStyle(int colour, bool rounded, int *chosenColour, bool *chosenRounded) = 0;
    // Re-styles what depends on the style once the main sheet is applied:
    // preview frame, send-to menu, docks, compare dock, start page, preview.
    virtual void RestyleDependents() = 0;
    // Hands a numbered action key to the usage log.
    virtual void LogUsageAction(const QString &key) = 0;
    // "Fenster zurücksetzen".
    virtual void RestoreDefaultWindowState() = 0;
    // The calculation reset after its question: RAW development settings,
    // previews or a recomputation of the series' result.
    virtual void ResetCalculationSettings() = 0;
};

class CStyleMenus : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFontFamilySlots = 100;

    struct SActions
    {
        QMenu *styleMenu = nullptr;
        QMenu *fontFamilyMenu = nullptr;
        QMenu *fontSizeMenu = nullptr;
        QAction *styleSheetFreeAct = nullptr;
        std::array<QAction *, 7> styleSheetActs{}; // styleSheet1Act .. styleSheet7Act
        std::array<QAction *, 5> fontSizeActs{};   // fontSize1Act .. fontSize5Act
        // Slot 0: "Defaultfont" with the empty name; slots 1..99: families.
        std::array<QAction *, kFontFamilySlots> fontFamilyActs{};
        std::array<QString, kFontFamilySlots> fontFamilyNames{};
    };

    // The colour each preset action stores: the starting colour of the style
    // dialog, not the look of the preset.
    static constexpr std::array<int, 7> kPresetStoredColors = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF,
                                                               0x5F5F67, 0x6F5F5F, 0x6F675F};

    CStyleMenus(CStyleEngine *engine, IStyleHost *host, QObject *parent = nullptr);
    ~CStyleMenus() override;

    // Takes the actions and menus and connects every style, size and family
    // action to styleSheetActClicked().
    void SetActions(const SActions &actions);
    const SActions &Actions() const { return m_Actions; }

    void updateStyleMenu();
    void updateFontMenuTitle();
    void updateFontSizeMenu();

    // The reaction to one style, size or family action. Returns whether
    // anything differed from the stored settings (and was therefore re-styled).
    bool HandleStyleAction(QObject *action);

public slots:
    void styleSheetActClicked();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();

private:
    bool askReset(const QString &title, const QString &text);

    CStyleEngine *m_pEngine = nullptr;
    IStyleHost *m_pHost = nullptr;
    SActions m_Actions;
    // The next choice stores round borders whatever was stored (the reset).
    bool m_bRoundedForNextChoice = false;
};
