/*
 * Builds the spacers and titles between the controls of a group and decides whether they may show.
 * AddFollower collects item ids, UpdateActive checks them against g_ActiveItems and caches the
 * answer, and setVisible combines that answer with the caller's wish. A new answer therefore takes
 * effect only at the next setVisible call.
 */
#include "windows/rawmodule/CRawModuleLayoutControls.h"

#include "gui/GUIOpacityWidgets.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QLabel>
#include <QVBoxLayout>

CRawModuleLayoutControlBase::CRawModuleLayoutControlBase(QWidget *parent, int group, const QString &name)
    : QWidget(parent)
    , m_iGroup(group)
    , m_strName(name)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
}

void CRawModuleLayoutControlBase::UpdateActive()
{
    // An item without followers ends up inactive, and so hidden, because the loop finds no match.
    m_bActive = false;
    for (int id : m_Followers)
        if (g_ActiveItems.Contains(id)) {
            m_bActive = true;
            break;
        }
}

void CRawModuleLayoutControlBase::setVisible(bool visible)
{
    // Nothing it introduces is shown: it stays hidden even in an open group.
    QWidget::setVisible(visible && m_bActive);
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(QWidget *parent, int group, int height,
                                                                   bool line)
    : CRawModuleLayoutControlBase(parent, group, QStringLiteral("Seperator"))
    , m_bLine(line)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A negative height counts as 0, so with a line the item is still 7 pixels high.
    height = std::max(0, height);
    if (line) {
        layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        layout->addSpacing(4);
        setFixedHeight(height + 7);
    } else {
        setFixedHeight(height);
    }
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(QWidget *parent, int group, const QString &title,
                                                                 int screenWidth)
    : CRawModuleLayoutControlBase(parent, group, QStringLiteral("Headline"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pLabel = new QLabel(title, this);
    QFont f = m_pLabel->font();
    // 16 pixels from a width of 3840, 14 from 2560 and 12 below that: at 1920 both comparisons are
    // true, giving 16 - 2 * 2 = 12.
    f.setPixelSize(16 - 2 * (int(screenWidth < 2560) + int(screenWidth < 3840)));
    f.setWeight(QFont::Bold);
    m_pLabel->setFont(f);
    m_pLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabel, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}

QString CRawModuleLayoutControlHeadline::Text() const { return m_pLabel->text(); }
