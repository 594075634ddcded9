/*
 * Builds the row of category buttons and keeps their visibility and frames in step with the RAW
 * groups. The constructor makes a button for each entry whose group is in g_AvailableGroups;
 * EnableSelectors() later shows or hides these buttons by g_ActiveGroups, and UpdateTagFrames()
 * asks the control column which groups are marked. A press goes through the exclusive button group
 * to OnSelection(), which emits SigGroupSelected; SelectAll() emits the same signal itself.
 */
#include "windows/rawmodule/CRawModuleSelector.h"

#include "windows/rawmodule/CRawModuleControls.h"

#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include "model/rawadjust/CRawModuleGroupData.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <cstdio>

CRawModuleSelector::CRawModuleSelector(QWidget *parent, const CRawModuleControls *controls)
    : GUI::CGlobalSectionFrame(parent)
    , m_pControls(controls)
{
    setObjectName(QStringLiteral("rawmodule_selector"));
    setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    struct Entry {
        int group;
        const char *icon;
    };
    // Icon numbers do not follow group numbers: group 5 uses Raw_Cat11_Colorfilter and group 10
    // uses Raw_Cat09_General, so neither can be computed from the other.
    static const Entry entries[] = {
        {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
        {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
        {5, "Raw_Cat11_Colorfilter"},  {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
        {8, "Raw_Cat08_Verzeichnung"}, {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
    };
    const int side = GUI::ScaleForScreen(22, 1);
    int entryIndex = 0;
    for (const Entry &e : entries) {
        const int index = entryIndex++;
        // Groups missing here get no button at all, so Button() returns null for them and
        // EnableSelectors() cannot bring them back.
        if (e.group != -1 && !g_AvailableGroups.Contains(e.group))
            continue;
        const QString tip = e.group == -1
                                ? tr("tooltip Raw Adjust Window Category Selector All")
                                : tr("tooltip Raw Adjust Window Category Selector %1")
                                      .arg(CRawModuleGroupData::GetGroupName(e.group));
        auto *button = new CRawModuleGroupButton(this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(QLatin1String(e.icon)));
        button->setCheckable(true);
        button->SetTagColor(QColor::fromRgb(QRgb(MP_UI_GetAccentColor())));
        button->setToolTip("<H4><p>" + tip + "</p></H4><p></p>");
        button->m_iGroup = e.group;
        m_Buttons.append(button);
        m_pButtonGroup->addButton(button, e.group);
        // The index counts skipped entries too, so stretch 1 belongs to the entry of group 0
        // alone. It takes the spare width and, aligned right, parts the all-groups button on the
        // left from the group buttons.
        layout->addWidget(button, index == 1 ? 1 : 0, index == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(2);
}

CRawModuleSelector::~CRawModuleSelector() = default;

CRawModuleGroupButton *CRawModuleSelector::Button(int group) const
{
    for (CRawModuleGroupButton *b : m_Buttons)
        if (b->m_iGroup == group)
            return b;
    return nullptr;
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton *b : m_Buttons)
        if (b->m_iGroup == -1) {
            // setChecked() does not raise idPressed, so the signal has to be emitted by hand.
            b->setChecked(true);
            emit SigGroupSelected(-1);
            break;
        }
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton *b : m_Buttons) {
        if (b->m_iGroup == -1 || g_ActiveGroups.Contains(b->m_iGroup)) {
            b->setVisible(true);
        } else {
            std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", b->m_iGroup);
            // Hiding leaves the button in m_Buttons, so a later call can show it again once its
            // group is active.
            b->setVisible(false);
        }
    }
}

void CRawModuleSelector::UpdateTagFrames()
{
    // The range test keeps -1 away from IsGroupMarked(), so the all-groups button is never framed.
    for (CRawModuleGroupButton *b : m_Buttons)
        b->SetTagFrame(b->m_iGroup >= 0 && b->m_iGroup <= 10 && m_pControls->IsGroupMarked(b->m_iGroup));
}
