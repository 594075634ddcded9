/*
 * Shows the profile list as a row of buttons and a combo box and turns user actions into calls on
 * that list. CRawModuleProfileList holds the entries and the current index, and the bar mirrors
 * them. SigEntriesChanged runs FillProfileComboBox, which copies the list into the combo box with
 * its signals blocked, while a choice by the user goes the other way through OnComboIndexChanged.
 * This works because combo box row i stands for entry i, separators included; the context menu
 * relies on the same order.
 */
#include "windows/rawmodule/CRawModuleProfileBar.h"

#include "windows/rawmodule/CRawModule.h"

#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "model/rawadjust/CRawModuleProfile.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

namespace {
namespace profilebar {
// Shared by all bars. While it is empty, the context menu runs through QMenu::exec.
CRawModuleProfileControls::MenuRunner g_menuRunner;
// The same markup as RawModuleToolTip in CRawModuleLayout.h; a change to one has to be made in the
// other for the tips to look alike.
QString toolTipHtml(const QString &text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
} // namespace profilebar

} // namespace

void CRawModuleProfileControls::SetMenuRunner(MenuRunner runner) { profilebar::g_menuRunner = std::move(runner); }

// The profile list must not be null, as the constructor already fills the combo box from it. Both
// pointers are kept and used by later slots and connections.
CRawModuleProfileControls::CRawModuleProfileControls(CRawModule *dialog, CRawModuleProfileList *profiles)
    : GUI::CGlobalSectionFrame(dialog)
    , m_pDialog(dialog)
    , m_pProfiles(profiles)
{
    setObjectName(QStringLiteral("rawmodule_profile_bar"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    const int s = GUI::ScaleForScreen(26, 1);
    auto *outer = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    outer->addLayout(row);

    // This spacer and its twin at the end take up spare width on both sides, and their height of s
    // + 10 keeps the row at least 10 pixels higher than the buttons.
    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddUserProfileButton = MakeButton("RawProfileNew", QT_TR_NOOP("tooltip Raw Adjust Window Add User Profile"));
    m_pAddUserProfileButton->setObjectName(QStringLiteral("rawmodule_profile_add"));
    row->addWidget(m_pAddUserProfileButton);
    row->addSpacing(2 * s);
    m_pProfileCountLabel = new QLabel(this);
    row->addWidget(m_pProfileCountLabel);
    row->addSpacing(s / 2);
    m_pResetToDefaultsButton =
        MakeButton("RAWunbearbeitet", QT_TR_NOOP("tooltip Raw Adjust Window Reset To Defaults"));
    m_pResetToDefaultsButton->setObjectName(QStringLiteral("rawmodule_profile_reset_defaults"));
    row->addWidget(m_pResetToDefaultsButton);
    m_pResetToProfileButton = MakeButton("RAWreset", QT_TR_NOOP("tooltip Raw Adjust Window Reset To Profile"));
    m_pResetToProfileButton->setObjectName(QStringLiteral("rawmodule_profile_reset_profile"));
    row->addWidget(m_pResetToProfileButton);

    m_pProfileComboBox = new GUI::CComboBox(this, true);
    m_pProfileComboBox->setObjectName(QStringLiteral("rawmodule_profiles"));
    m_pProfileComboBox->setToolTip(profilebar::toolTipHtml(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    row->addWidget(m_pProfileComboBox);

    m_pSaveProfileButton = MakeButton("RAWsave", QT_TR_NOOP("tooltip Raw Adjust Window Save Profile"));
    m_pSaveProfileButton->setObjectName(QStringLiteral("rawmodule_profile_save"));
    row->addWidget(m_pSaveProfileButton);
    row->addSpacing(2 * s);
    m_pAutoProfileButton = MakeButton("AutoProfile", QT_TR_NOOP("tooltip Raw Adjust Window Set Auto Profile"));
    m_pAutoProfileButton->setObjectName(QStringLiteral("rawmodule_profile_auto"));
    row->addWidget(m_pAutoProfileButton);
    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    connect(m_pAddUserProfileButton, &QPushButton::clicked, m_pProfiles, &CRawModuleProfileList::AddUserProfile);
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, m_pDialog, &CRawModule::OnResetToDefaults);
    connect(m_pResetToProfileButton, &QPushButton::clicked, m_pProfiles, &CRawModuleProfileList::OnResetToProfile);
    connect(m_pSaveProfileButton, &QPushButton::clicked, m_pProfiles, &CRawModuleProfileList::OnSaveProfile);
    connect(m_pAutoProfileButton, &QPushButton::clicked, m_pProfiles, &CRawModuleProfileList::OnSetAutoProfile);
    // qOverload picks the int version, which is needed where Qt also offers currentIndexChanged
    // with a text.
    connect(m_pProfileComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRawModuleProfileControls::OnComboIndexChanged);
    connect(m_pProfileComboBox, &GUI::CComboBox::SigContextMenu, this,
            &CRawModuleProfileControls::OnProfileContextMenu);
    connect(m_pProfiles, &CRawModuleProfileList::SigEntriesChanged, this,
            &CRawModuleProfileControls::FillProfileComboBox);
    // The signal reports later changes only, so entries already in the list have to be fetched
    // here.
    FillProfileComboBox();
    // None of the connections above leads to UpdateButtons, so after this first call it has to be
    // called whenever the button states may have changed.
    UpdateButtons();
}

CRawModuleProfileControls::~CRawModuleProfileControls() = default;

// toolTipKey is the untranslated text: callers mark it with QT_TR_NOOP for the translation tools,
// and tr looks it up here at run time.
GUI::CPushButton *CRawModuleProfileControls::MakeButton(const char *icon, const char *toolTipKey)
{
    const int s = GUI::ScaleForScreen(26, 1);
    auto *button = new GUI::CPushButton(this);
    button->setFixedSize(s, s);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(profilebar::toolTipHtml(tr(toolTipKey)));
    return button;
}

void CRawModuleProfileControls::FillProfileComboBox()
{
    const QVector<CRawModuleProfileList::SEntry> &entries = m_pProfiles->Entries();
    // Rows and entries are compared first, so an unchanged list doesn't rebuild the combo box. The
    // loop stops at the first difference.
    bool same = m_pProfileComboBox->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i) {
        const QVariant data = m_pProfileComboBox->itemData(i, Qt::UserRole);
        // A separator row carries no user data, so an invalid variant is what identifies it.
        if (entries[i].bSeparator)
            same = !data.isValid();
        else
            same = data.canConvert<CRawModuleProfile::SDesc>()
                   && data.value<CRawModuleProfile::SDesc>() == entries[i].desc
                   && m_pProfileComboBox->itemText(i) == entries[i].strText;
    }
    // Clearing, adding and selecting rows all change the current index. Unblocked, these passing
    // values, such as -1 after clear, would go through OnComboIndexChanged into the list and
    // replace its selection.
    const QSignalBlocker block(m_pProfileComboBox);
    if (!same) {
        m_pProfileComboBox->clear();
        for (const CRawModuleProfileList::SEntry &e : entries) {
            if (e.bSeparator)
                m_pProfileComboBox->insertSeparator(m_pProfileComboBox->count());
            else
                m_pProfileComboBox->addItem(QIcon(), e.strText, QVariant::fromValue(e.desc));
        }
    }
    // After a rebuild the combo box has chosen a row by itself; the list's index decides.
    if (m_pProfileComboBox->currentIndex() != m_pProfiles->CurrentIndex())
        m_pProfileComboBox->setCurrentIndex(m_pProfiles->CurrentIndex());
    m_pProfileCountLabel->setText(m_pProfiles->CountText());
}

void CRawModuleProfileControls::OnComboIndexChanged(int index) { m_pProfiles->SetCurrentIndex(index); }

void CRawModuleProfileControls::UpdateButtons()
{
    // The list works out the states and the bar only applies them. The button for adding a profile
    // has no state there and stays as it is.
    const CRawModuleProfileList::SButtons b = m_pProfiles->UpdateButtons();
    m_pResetToDefaultsButton->setEnabled(b.bResetToDefaults);
    m_pResetToProfileButton->setEnabled(b.bResetToProfile);
    m_pSaveProfileButton->setEnabled(b.bSave);
    m_pAutoProfileButton->setEnabled(b.bAutoProfile);
}

void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint globalPosition)
{
    const QVector<CRawModuleProfileList::SEntry> &entries = m_pProfiles->Entries();
    // The index comes from the combo box and is used on the entries, so it is checked against
    // their range; separators get no menu.
    if (index < 0 || index >= entries.size() || entries[index].bSeparator)
        return;
    std::printf("CRawModuleProfileControls::OnProfileContextMenu() -> Index: %d\n", index);
    // The current profile can be renamed, but not selected again or deleted.
    const bool other = index != m_pProfileComboBox->currentIndex();
    QMenu menu(this);
    struct SItem {
        const char *text;
        const char *icon;
        bool enabled;
    } const items[3] = {{QT_TR_NOOP("Auswählen"), "RAWProfileActivate", other},
                        {QT_TR_NOOP("Umbennen"), "RAWProfileRename", true},
                        {QT_TR_NOOP("Löschen"), "RAWProfileDelete", other}};
    for (int i = 0; i < 3; ++i) {
        QAction *a = menu.addAction(QIcon::fromTheme(QLatin1String(items[i].icon)), tr(items[i].text));
        // The position in items is what the switch below decides on, so both have to be changed
        // together.
        a->setData(i);
        a->setEnabled(items[i].enabled);
    }
    // The menu hasn't been shown yet, so it is sized here for height() to be right. With a click
    // at y = 500 and a height of 80 its top is at 420.
    menu.adjustSize();
    // The menu opens upwards from the click: its bottom edge at the position.
    const QPoint at(globalPosition.x(), globalPosition.y() - menu.height());
    QAction *chosen = profilebar::g_menuRunner ? profilebar::g_menuRunner(menu, at) : menu.exec(at);
    // Null means the menu was closed without a choice. The enabled test also covers a menu runner
    // that returns a disabled action.
    if (!chosen || !chosen->isEnabled())
        return;
    m_pProfileComboBox->hidePopup();
    switch (chosen->data().toInt()) {
    case 0:
        // Signals aren't blocked here, so the change reaches the list through OnComboIndexChanged
        // like a choice in the combo box. The other two cases call the list directly.
        m_pProfileComboBox->setCurrentIndex(index);
        break;
    case 1:
        m_pProfiles->RenameProfile(index);
        break;
    case 2:
        m_pProfiles->DeleteProfile(index);
        break;
    default:
        break;
    }
}
