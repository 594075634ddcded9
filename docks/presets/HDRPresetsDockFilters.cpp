// The filter area of the presets dock: hidden category toggles, the browser
// button, the search field and the search-tag list, and the rule that makes
// a tile visible.
#include "docks/presets/HDRPresetsDockWidget.h"

#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIStyle.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/PresetsScreen.h"
#include "engine/settings/MP_limits.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cstdio>

// Builds the hidden category toggles, the browser button, the search field and the tag list, and
// turns their state into the m_bVisible flag of the tiles. A change of toggle, text or tag ends in
// setAllVisibleStates(), which combines the checked category with the search text and has
// ArrangePresetGroupBoxes() lay out the result. The tag list runs parallel to m_SearchTexts, and
// changes the code makes to it are blocked from signalling back into the search field. Toggle 0
// stands for no category filter and toggle 1 for the user presets; other methods address both by
// number.
QWidget *HDRPresetsDockWidget::CreateFilterArea()
{
    const int e = PresetsScreen::WidthStep();
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order matters beyond the display: SaveProject() stores the checks under the toggle's
    // index, so an entry inserted in the middle would shift the filter of projects already saved.
    const struct {
        const char *label;
        const char *key;
    } categories[] = {
        {QT_TR_NOOP("Alle"), ""},
        {QT_TR_NOOP("Benutzer"), "user"},
        {QT_TR_NOOP("Natürlich"), "natural"},
        {QT_TR_NOOP("Surreal"), "surreal"},
        {QT_TR_NOOP("Landschaft"), "landscape"},
        {QT_TR_NOOP("Architektur"), "architecture"},
        {QT_TR_NOOP("Portrait"), "portrait"},
        {QT_TR_NOOP("Künstlerisch"), "artistic"},
    };
    int position = 0;
    for (const auto &category : categories) {
        // QT_TR_NOOP only marks the labels for translation, so tr() has to look them up here.
        CreateFilterButton(area, tr(category.label), QLatin1String(category.key), position < 2 ? 20 : -1);
        ++position;
    }

    auto *browserRow = new QHBoxLayout;
    browserRow->setContentsMargins(0, 0, 0, 0);
    browserRow->setSpacing(2);
    browserRow->setAlignment(Qt::AlignLeft);
    m_pBrowserButton = new QPushButton(area);
    m_pBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    m_pBrowserButton->setToolTip(GUI::ToolTipHtml(tr("tooltip PresetBrowser erstellen")));
    m_pBrowserButton->setFixedWidth(e + 254);
    m_pBrowserButton->setText(QStringLiteral("  ") + tr("Browser öffnen"));
    m_pBrowserButton->setFixedHeight(PresetsScreen::Large() ? 34 : 26);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    browserRow->addWidget(m_pBrowserButton);
    layout->addLayout(browserRow);

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eWithClearButton, QStringLiteral("LineeditSearch"), area);
    m_pSearchLineEdit->setToolTip(GUI::ToolTipHtml(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(e / 2 + 126);
    m_pSearchLineEdit->setFixedHeight(PresetsScreen::Large() ? 32 : 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires for a setText() from code, which is how a tag picked in the list
    // becomes a search.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    searchRow->addWidget(m_pSearchLineEdit);
    m_pFilterTagComboBox = new GUI::CComboBox(area);
    m_pFilterTagComboBox->setToolTip(GUI::ToolTipHtml(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pFilterTagComboBox->setMaxVisibleItems(20);
    m_pFilterTagComboBox->setFixedWidth(e / 2 + 127);
    m_pFilterTagComboBox->setFixedHeight(PresetsScreen::Large() ? 32 : 24);
    connect(m_pFilterTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    searchRow->addWidget(m_pFilterTagComboBox);
    layout->addLayout(searchRow);
    return area;
}

// Makes one toggle and registers it under the next index. No layout takes the button, but code can
// still press it through click().
_QPushButton *HDRPresetsDockWidget::CreateFilterButton(QWidget *parent, const QString &label, const QString &key,
                                                       int heightHint)
{
    (void)heightHint; // the toggles are never shown; their height follows the screen alone
    auto *button = new _QPushButton(parent, label, key);
    button->setFixedWidth(PresetsScreen::WidthStep() / 2 + 126);
    button->setCheckable(true);
    // Only the first toggle finds the list empty, so the dock starts without a category filter.
    // This has to run before the button is appended below.
    button->setChecked(m_FilterButtons.isEmpty());
    if (MP_UI_GetVerbose()) {
        std::printf(" Create Preset Category: %s\n", qPrintable(label));
        std::fflush(stdout);
    }
    button->setFixedHeight(PresetsScreen::Large() ? 30 : 20);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterLabels.append(label);
    m_FilterButtons.append(button);
    button->hide();
    return button;
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // ArrangePresetGroupBoxes() shows tiles but hides none, so a tile that drops out of the filter
    // has to be hidden beforehand.
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->hide();
    const bool all = !m_FilterButtons.isEmpty() && m_FilterButtons.front()->isChecked();
    const QString search = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        const CPostProcessing *chain = tile->GetPostProcessing();
        bool visible = false;
        if (all) {
            visible = !tile->m_bInvalid;
        } else {
            // LoadProject() can leave several toggles checked, so a tile passes when any of them
            // names its category. With none checked, nothing passes.
            for (int i = 1; i < m_FilterButtons.size(); ++i)
                if (m_FilterButtons.at(i)->isChecked() && m_FilterButtons.at(i)->m_strKey == chain->m_strCategory)
                    visible = true;
            visible = visible && !tile->m_bInvalid;
        }
        // The search narrows the category result and never widens it. An empty text is contained
        // in every string and filters nothing; "port" keeps a tile whose category text is
        // "Portrait" even if its title lacks the word.
        if (!chain->GetTitleText().contains(search, Qt::CaseInsensitive)
            && !chain->GetCategoryText().contains(search, Qt::CaseInsensitive))
            visible = false;
        tile->m_bVisible = visible;
    }
    ArrangePresetGroupBoxes();
}

// Runs for a pressed toggle and is also called directly by LoadProject(). In the direct call no
// toggle is the sender, so only the visibility is worked out and neither search, checks nor
// selection change.
void HDRPresetsDockWidget::filterButtonClicked()
{
    QObject *from = sender();
    auto *button = qobject_cast<_QPushButton *>(from);
    // Toggle 0 keeps the search, because updateSearchFilterList() presses it while the user is
    // typing; a reset here would wipe that text.
    if (button && button != m_FilterButtons.value(0))
        ResetSearchFilter();
    // Makes the toggles exclusive. A click on the toggle already checked has just unchecked it,
    // and this checks it again; setChecked() emits no clicked signal, so the slot is not
    // re-entered.
    if (button)
        for (_QPushButton *toggle : m_FilterButtons)
            toggle->setChecked(toggle == button);
    setAllVisibleStates();
    if (!button)
        return;
    // The look in use stays as long as the new filter still shows it; otherwise the first visible
    // one is applied.
    HDRPresetGroupBox *highlighted = GetHighlightedPreset();
    if (highlighted && highlighted->m_bVisible)
        EnsureSelectedVisible();
    else
        ActivateFirstVisiblePreset();
}

// Presses a toggle without applying another look: ActivateFirstVisiblePreset() returns at once
// while m_bAutoSelect is false. The slot runs inside click(), so the flag can be set back right
// afterwards. An index out of range presses nothing.
void HDRPresetsDockWidget::clickFilterButtonQuietly(int index)
{
    m_bAutoSelect = false;
    if (_QPushButton *toggle = m_FilterButtons.value(index))
        toggle->click();
    m_bAutoSelect = true;
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // A search covers all categories, so the first typed character leaves a category filter.
    if (!m_FilterButtons.isEmpty() && !m_FilterButtons.front()->isChecked() && !text.isEmpty())
        clickFilterButtonQuietly(0);
    {
        // Without the blocker, a text that matches no tag would select entry 0, whose search text
        // is empty, and the list's slot would then clear the field.
        const QSignalBlocker block(m_pFilterTagComboBox);
        if (text.isEmpty()) {
            m_pFilterTagComboBox->setCurrentIndex(1);
        } else {
            // Entry 0 stands for a text of the user's own, entry 1 for no search. The tags start
            // at 2 and must match exactly, so "Portrait" finds its entry while "Portr" falls back
            // to 0.
            int found = 0;
            for (int i = 2; i < m_SearchTexts.size(); ++i)
                if (m_SearchTexts.at(i) == text) {
                    found = i;
                    break;
                }
            m_pFilterTagComboBox->setCurrentIndex(found);
        }
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Setting the text starts updateSearchFilterList(), which does the filtering. The index is -1
    // when the list has no current entry.
    if (index >= 0 && index < m_SearchTexts.size())
        m_pSearchLineEdit->setText(m_SearchTexts.at(index));
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    const QSignalBlocker block(m_pFilterTagComboBox);
    // The two empty texts belong to the two fixed entries that follow. From here on, an append to
    // m_SearchTexts needs its addItem(), or the indices of text and list drift apart.
    m_SearchTexts = QStringList{QString(), QString()};
    m_pFilterTagComboBox->clear();
    m_pFilterTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pFilterTagComboBox->addItem(tr("SearchTag leer"));
    // Word characters of every script: the tags are German, French and
    // English words, whose umlauts and accents belong to the word.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        const QString tag = tile->GetPostProcessing()->GetCategoryText();
        if (tag.isEmpty())
            continue;
        if (!m_SearchTexts.contains(tag)) {
            m_SearchTexts.append(tag);
            m_pFilterTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItem")), tag);
        }
        // A category text "Natur, Licht" gives three entries: the whole text, "Natur" and "Licht".
        // For the single word "Portrait" the part equals the whole, which is already listed, and
        // is skipped.
        for (const QString &part : tag.split(separators, Qt::SkipEmptyParts)) {
            if (m_SearchTexts.contains(part))
                continue;
            m_SearchTexts.append(part);
            m_pFilterTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItemPart")), part);
        }
    }
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // Toggle 0 is left out and stays enabled even when no tile exists. A disabled toggle ignores
    // click(), so this has to run before code presses a category that has just gained its first
    // tile.
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool any = false;
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
            if (!tile->m_bInvalid && tile->GetPostProcessing()->m_strCategory == m_FilterButtons.at(i)->m_strKey) {
                any = true;
                break;
            }
        m_FilterButtons.at(i)->setEnabled(any);
    }
    UpdateFilterButtonTexts();
}

void HDRPresetsDockWidget::UpdateFilterButtonTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        _QPushButton *toggle = m_FilterButtons.at(i);
        int count = 0;
        for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
            if (!tile->m_bInvalid && (i == 0 || tile->GetPostProcessing()->m_strCategory == toggle->m_strKey))
                ++count;
        // The text is rebuilt from m_strLabel, not from the shown text, so counts cannot pile up:
        // three user presets give "Benutzer: 3", none gives the bare label.
        toggle->setText(count > 0 ? toggle->m_strLabel + QStringLiteral(": %1").arg(count) : toggle->m_strLabel);
    }
}

void HDRPresetsDockWidget::ResetSearchFilter()
{
    // Has to be read before the field is cleared, since it decides below whether the tiles need a
    // new pass.
    const bool searched = !m_pSearchLineEdit->text().isEmpty();
    {
        const QSignalBlocker block(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    {
        const QSignalBlocker block(m_pFilterTagComboBox);
        m_pFilterTagComboBox->setCurrentIndex(1);
    }
    // The tiles the search hid come back with it: an empty field over a
    // filtered list would hide looks with nothing left to show why, and the
    // next picture would open with the first look of that hidden filter.
    if (searched) {
        setAllVisibleStates();
        // The search left one part of the list: the tile of the look in use
        // may now lie far down the whole list, out of sight. The dock is
        // laid out again once the next picture is shown, so it is scrolled
        // to then.
        m_bRevealSelected = true;
    }
}

QString HDRPresetsDockWidget::GetCheckedFilterText() const
{
    QString text;
    // The last checked toggle wins, and the text stays empty if none is checked. The label comes
    // without the tile count.
    for (const _QPushButton *toggle : m_FilterButtons)
        if (toggle->isChecked())
            text = toggle->m_strLabel;
    return text;
}
