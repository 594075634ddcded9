// The operator stack: adding, copying, selecting, switching, reordering,
// resetting and removing operators, and writing page controls into the rows
// of the selected operator and back.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/CPPDockEdition.h"

#include "app/CApplicationSettings.h"
#include "docks/postprocessing/CPPPickerControl.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "gui/HDRSlider.h"
#include "gui/HDRTextureSelector.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <cmath>
#include <cstdio>

// Keeps the stack list and m_pCurrentChain->m_Operators in step: row i of the list stands for
// entry i of the chain, so code that adds, removes or moves one has to do the same to the other.
// An operator's parameters lie in m_Rows, grouped by kind, and the n-th row of a kind belongs to
// the n-th control of that kind on the operator's page. selectOperator() carries rows into the
// page, and parameterValueChanged() carries a changed control back. Changes that affect the result
// end in a call to the host's updateCurrentPostProcessing(), mostly through rerunChain().
// m_RememberedCheckStates mirrors the check marks and must be rebuilt after the list changes.
extern IPPGeometryPainter *g_pPPGeometryPainter;

namespace {
namespace ppstack {

SParameterRow pickerRow(std::int32_t type, const CPPPickerControl *picker)
{
    SParameterRow row;
    row.eType = type;
    // getPoints() supplies the values a new or reset operator starts from. The values a user has
    // set are read with getCurrentPoints() in parameterValueChanged().
    picker->getPoints(row.pfValues);
    return row;
}

// Number of values a picker kind compares exactly before it counts as changed.
int comparedValues(std::int32_t type)
{
    // A position is one x/y pair, a line two and a spline six, hence 2, 4 and 12. A colour
    // compares v[0] to v[4], of which loadPicker() uses the last three as the colour. Geometry
    // falls to the default and compares the whole array of 256.
    switch (type) {
    case SParameterRow::ePosition:
        return 2;
    case SParameterRow::eLine:
        return 4;
    case SParameterRow::eSpline:
        return 12;
    case SParameterRow::eColor:
        return 5;
    default:
        return 256;
    }
}

void loadPicker(CPPPickerControl *picker, const SParameterRow &row)
{
    const float *v = row.pfValues;
    switch (row.eType) {
    case SParameterRow::ePosition:
        picker->setPoint(v[0], v[1], 0);
        break;
    case SParameterRow::eLine:
        picker->setPoint(v[0], v[1], 0);
        picker->setPoint(v[2], v[3], 1);
        break;
    case SParameterRow::eSpline:
        for (int p = 0; p < 6; ++p)
            picker->setPoint(v[2 * p], v[2 * p + 1], p);
        break;
    case SParameterRow::eColor:
        picker->setColor(v[2], v[3], v[4]);
        break;
    case SParameterRow::eGeometry:
        // 128 points of two floats each fill the 256 values of a row exactly.
        for (int p = 0; p < 128; ++p)
            picker->setPoint(v[2 * p], v[2 * p + 1], p);
        break;
    default:
        break;
    }
    // One refresh after the last point has been set, for whichever kind was loaded.
    picker->updateView();
}

const QList<CPPPickerControl *> *pickersOf(const SOperatorPage &page, std::int32_t type)
{
    // Returns null for kinds without pickers, sliders and layer combos among them; callers use
    // that to skip a row. The result points into the page, so it is valid only as long as the page
    // is.
    switch (type) {
    case SParameterRow::ePosition:
        return &page.PositionPickers;
    case SParameterRow::eLine:
        return &page.LinePickers;
    case SParameterRow::eSpline:
        return &page.SplinePickers;
    case SParameterRow::eColor:
        return &page.ColorPickers;
    case SParameterRow::eGeometry:
        return &page.GeometryPickers;
    default:
        return nullptr;
    }
}

void selectComboData(QComboBox *combo, int data)
{
    const QSignalBlocker block(combo);
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        // The isValid() test matters for data 0: an entry without data also converts to 0 and
        // would be taken for a match. If nothing matches, the loop runs out and the last entry
        // stays selected.
        if (combo->itemData(i).isValid() && combo->itemData(i).toInt() == data)
            break;
    }
}

} // namespace ppstack
} // namespace

using namespace ppstack;

SPostProcessingOperator HDRPostProcessingDockWidget::NewChainEntry(int index) const
{
    SPostProcessingOperator op = m_Templates.at(index);
    op.m_bActive = true;
    // The template supplies the operator's identity, while its rows are built anew from the page's
    // controls. The order below fixes the row layout: sliders, positions, lines, splines, colours,
    // layer combos, geometries.
    op.m_Rows.clear();
    const SOperatorPage &page = m_Pages.at(index);
    for (HDRSlider *slider : page.Sliders) {
        SParameterRow row;
        row.eType = SParameterRow::eSlider;
        // The default and not the slider's present value, because the page may be showing another
        // operator of the same type at that moment.
        row.pfValues[0] = slider->getDefaultValueRel();
        op.m_Rows.append(row);
    }
    for (CPPPickerControl *p : page.PositionPickers)
        op.m_Rows.append(pickerRow(SParameterRow::ePosition, p));
    for (CPPPickerControl *p : page.LinePickers)
        op.m_Rows.append(pickerRow(SParameterRow::eLine, p));
    for (CPPPickerControl *p : page.SplinePickers)
        op.m_Rows.append(pickerRow(SParameterRow::eSpline, p));
    for (CPPPickerControl *p : page.ColorPickers)
        op.m_Rows.append(pickerRow(SParameterRow::eColor, p));
    for (int i = 0; i < page.LayerComboBoxes.size(); ++i) {
        SParameterRow row;
        row.eType = SParameterRow::eLayerCombo;
        // Layer mode 0 at an opacity of 100. Both values of a layer live in one row, the mode
        // first.
        row.pfValues[0] = 0.0f;
        row.pfValues[1] = 100.0f;
        op.m_Rows.append(row);
    }
    for (CPPPickerControl *p : page.GeometryPickers)
        op.m_Rows.append(pickerRow(SParameterRow::eGeometry, p));
    return op;
}

void HDRPostProcessingDockWidget::rerunChain(bool outsidePreset)
{
    if (!m_pCurrentChain)
        return;
    // The flag is set before the host is called, so that the update finds the chain marked as
    // changed. The second flag is only ever raised here, not cleared.
    m_pCurrentChain->m_bChanged = true;
    if (outsidePreset)
        m_pCurrentChain->m_bChangeOutsidePreset = true;
    if (m_pHost)
        m_pHost->updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::rebuildRememberedStates()
{
    // operatorItemChanged() compares against this copy to tell a real toggle from other changes to
    // an item. A stale copy after adding, removing or moving rows would compare an item with the
    // state of another.
    m_RememberedCheckStates.clear();
    for (int i = 0; i < m_pStackList->count(); ++i)
        m_RememberedCheckStates.append(m_pStackList->item(i)->checkState() == Qt::Checked);
}

bool HDRPostProcessingDockWidget::askQuestion(const QString &title, const QString &text)
{
    return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true);
}

QListWidgetItem *HDRPostProcessingDockWidget::addOperator(QListWidgetItem *item, bool select)
{
    if (!item)
        return nullptr;
    // Builds a new item because a list widget item can belong to one list only, and the source may
    // be a catalogue entry. Only the list is changed here; callers look after the chain.
    auto *copy = new QListWidgetItem(item->text());
    // The user role holds the operator's kernel hash, which FindOperatorIndexOrNone() turns into a
    // catalogue index.
    copy->setData(Qt::UserRole, item->data(Qt::UserRole));
    copy->setBackground(item->background());
    copy->setFlags(copy->flags() | Qt::ItemIsUserCheckable);
    {
        // Blocked so that the check mark and the insertion do not reach the list's handlers before
        // the caller has finished its own part.
        const QSignalBlocker block(m_pStackList);
        copy->setCheckState(Qt::Checked);
        m_pStackList->addItem(copy);
    }
    if (select) {
        selectOperator(m_pStackList->count() - 1);
        if (expertMode() && m_pStackList->count() > 0)
            m_pPageStack->show();
    }
    UpdateStackItemIcons();
    return copy;
}

QListWidgetItem *HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem *item)
{
    // Without a chain there is nothing to add to: the stack mirrors the chain.
    // The video edition shows the preset's chain as it is.
    if (!item || !m_pCurrentChain || m_Templates.isEmpty() || !CPPDockEdition::Current().CanEditChain())
        return nullptr;
    if (m_pHost)
        m_pHost->logUsageAction(QStringLiteral("0702_AddNewEffect"));
    const int index = FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt());
    // Returns before chain or list is touched, so an unknown operator leaves both as they were.
    if (index < 0)
        return nullptr;
    // The chain grows before the list. addOperator() selects the new row, and loadRowsIntoPage()
    // gives up on a row the chain does not have yet: with two operators the new one is row 2,
    // which needs a chain of size 3.
    m_pCurrentChain->m_Operators.append(NewChainEntry(index));
    QListWidgetItem *added = addOperator(item, true);
    rerunChain();
    updateListHeader();
    return added;
}

QListWidgetItem *HDRPostProcessingDockWidget::copyOperator(QListWidgetItem *item)
{
    if (!item || !m_pCurrentChain || m_Templates.isEmpty() || !CPPDockEdition::Current().CanEditChain())
        return nullptr;
    const int row = m_pStackList->row(item);
    // The row has to exist in the chain too, since the parameters are copied from there.
    if (row < 0 || row >= m_pCurrentChain->m_Operators.size())
        return nullptr;
    if (m_pHost)
        m_pHost->logUsageAction(QStringLiteral("0705_CopyEffect"));
    const int index = FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt());
    // A known operator starts from its catalogue template, an unknown one from the chain entry
    // itself. In both cases the rows come from the copied entry, and the copy is active even if
    // its source is switched off.
    SPostProcessingOperator op = index >= 0 ? m_Templates.at(index) : m_pCurrentChain->m_Operators.at(row);
    op.m_bActive = true;
    op.m_Rows = m_pCurrentChain->m_Operators.at(row).m_Rows;
    // The copy goes to the end of the chain and not next to its source, matching addOperator(),
    // which appends to the list.
    m_pCurrentChain->m_Operators.append(op);
    QListWidgetItem *added = addOperator(item, true);
    rerunChain();
    updateListHeader();
    return added;
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // While the engine works the value is not dropped: the change is applied
    // as soon as the engine is free again (the spin box keeps the value).
    if (MP_UI_GetCalcBusy()) {
        QObject *source = sender();
        // Retries after 50 ms and, while the engine is still busy, again after that. The signal is
        // sent anew instead of calling parameterValueChanged() from the timer, because that method
        // needs sender() to be the spin box. With this as context, the timer does nothing once the
        // dock is gone.
        QTimer::singleShot(50, this, [this, source]() {
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(source))
                emit spin->valueChanged(spin->value());
        });
        return;
    }
    parameterValueChanged();
}

void HDRPostProcessingDockWidget::SetPostProcessing(CPostProcessing *chain)
{
    if (chain) {
        m_strTitle = chain->GetTitleText();
        setInfoMode(false);
    }
    // The dock keeps the pointer and edits the chain in place, so the chain has to live until
    // another one or null is set here.
    m_pCurrentChain = chain;
    {
        // Emptying the list would otherwise send selection changes while the new chain is already
        // set but the list does not match it.
        const QSignalBlocker block(m_pStackList);
        m_pStackList->clear();
    }
    if (!chain) {
        rebuildRememberedStates();
        updateListHeader();
        return;
    }
    chain->SetFilmType(0);
    const int n = int(chain->m_Operators.size());
    for (int i = 0; i < n; ++i) {
        const SPostProcessingOperator &op = chain->m_Operators.at(i);
        const int index = FindOperatorIndexOrNone(op.m_uiKernelHash);
        if (index >= 0) {
            // Only the last operator is selected while adding, which spares filling the page for
            // each one.
            addOperator(m_CatalogueItems.at(index), i == n - 1);
        } else {
            // Not one of ours (the preset reader normally drops such
            // entries): a row under its own name, so that the stack stays
            // in step with the chain, but no page of another operator.
            QListWidgetItem stray(op.m_strName);
            stray.setData(Qt::UserRole, op.m_uiKernelHash);
            stray.setBackground(CategoryColor(op.m_eType));
            addOperator(&stray, i == n - 1);
        }
    }
    // addOperator() checks each row it adds, so a second pass takes the mark off inactive
    // operators. It is blocked, because loading a chain is not a change by the user. The names are
    // also brought to the text the list shows.
    for (int i = 0; i < n && i < m_pStackList->count(); ++i) {
        QListWidgetItem *item = m_pStackList->item(i);
        chain->m_Operators[i].m_strName = item->text();
        if (!chain->m_Operators.at(i).m_bActive) {
            const QSignalBlocker block(m_pStackList);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Has to follow the loop above: selectOperator() rebuilds the remembered check states and must
    // see the final marks. For an empty chain it hides the page in expert mode.
    selectOperator(0);
    updateListHeader();
}

void HDRPostProcessingDockWidget::ClearOperatorStack()
{
    // Runs from the end so that removing a row does not shift those still to be visited. The same
    // index then fits the chain.
    for (int r = m_pStackList->count() - 1; r >= 0; --r) {
        // takeItem() gives up the list's ownership, so the item has to be deleted here.
        delete m_pStackList->takeItem(r);
        if (m_pCurrentChain && r < m_pCurrentChain->m_Operators.size())
            m_pCurrentChain->m_Operators.removeAt(r);
        if (expertMode())
            m_pPageStack->setVisible(m_pStackList->count() > 0);
    }
    // One run after the loop is enough, instead of one for each removed operator.
    rerunChain();
    rebuildRememberedStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!askQuestion(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    ClearOperatorStack();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem *item)
{
    // A double click on an entry lands here too: in the video edition it
    // neither asks nor removes.
    if (!CPPDockEdition::Current().CanEditChain())
        return;
    // A null item gives -1 and ends the call, as does an item that is not in this list.
    const int r = item ? m_pStackList->row(item) : -1;
    if (r < 0)
        return;
    if (!askQuestion(tr("Operator entfernen"),
                     tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text()))) {
        updateListHeader();
        return;
    }
    // Read before the item is deleted, because the answer is still needed below.
    const bool wasActive = item->checkState() == Qt::Checked;
    delete m_pStackList->takeItem(r);
    if (m_pCurrentChain && r < m_pCurrentChain->m_Operators.size())
        m_pCurrentChain->m_Operators.removeAt(r);
    if (expertMode())
        m_pPageStack->setVisible(m_pStackList->count() > 0);
    // An operator that was switched off had no part in the result, so removing it needs no new
    // run.
    if (wasActive)
        rerunChain();
    rebuildRememberedStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem *item)
{
    const int r = item ? m_pStackList->row(item) : -1;
    if (r < 0 || !m_pCurrentChain || r >= m_pCurrentChain->m_Operators.size() || m_Pages.isEmpty())
        return;
    const int d = GetOperatorIndexOfRow(r);
    if (d < 0)
        return;
    const SOperatorPage &page = m_Pages.at(d);
    SPostProcessingOperator &op = m_pCurrentChain->m_Operators[r];
    int sliders = 0, combos = 0;
    // Counts the rows met so far for each picker kind. operator[] creates a missing count as 0, so
    // the first row of a kind gets the first picker of that kind.
    QMap<std::int32_t, int> pickers;
    for (SParameterRow &row : op.m_Rows) {
        if (row.eType == SParameterRow::eSlider) {
            // value() returns null past the end of the list, so a chain entry with more rows than
            // the page has controls is passed over instead of read out of range.
            HDRSlider *slider = page.Sliders.value(sliders++);
            if (slider) {
                const float x = slider->getDefaultValueRel();
                row.pfValues[0] = x;
                slider->loadValueRel(x);
            }
        } else if (row.eType == SParameterRow::eLayerCombo) {
            QComboBox *combo = page.LayerComboBoxes.value(combos);
            // The index moves on here and not at the combo box, so both are taken from the same
            // position.
            QDoubleSpinBox *spin = page.OpacitySpinBoxes.value(combos++);
            if (combo && spin) {
                // Both are blocked so that the setters do not call back into
                // parameterValueChanged() while the row is being written.
                const QSignalBlocker b1(combo), b2(spin);
                combo->setCurrentIndex(0);
                spin->setValue(100.0);
                row.pfValues[0] = float(combo->itemData(0).toInt());
                row.pfValues[1] = float(spin->value());
            }
        } else if (const QList<CPPPickerControl *> *list = pickersOf(page, row.eType)) {
            CPPPickerControl *picker = list->value(pickers[row.eType]++);
            if (picker) {
                // The starting values go into the row first, then from the row into the control,
                // so both hold the same numbers.
                picker->getPoints(row.pfValues);
                loadPicker(picker, row);
            }
        }
    }
    if (item->checkState() == Qt::Checked)
        rerunChain();
    UpdateStackItemIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem *item)
{
    const int r = item ? m_pStackList->row(item) : -1;
    if (r < 0 || !m_pCurrentChain || r >= m_pCurrentChain->m_Operators.size())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    m_pCurrentChain->m_Operators[r].m_bActive = checked;
    // Runs the chain only if the mark really differs from the remembered one. QListWidget reports
    // other changes to an item, such as its text or icon, through the same signal, and those need
    // no new result.
    if (r >= m_RememberedCheckStates.size() || m_RememberedCheckStates.at(r) != checked)
        rerunChain();
    // Updating the single entry is enough when the copy is long enough. A copy that is too short
    // is out of step with the list and is rebuilt whole.
    if (r < m_RememberedCheckStates.size())
        m_RememberedCheckStates[r] = checked;
    else
        rebuildRememberedStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::loadRowsIntoPage(int row, int index)
{
    if (!m_pCurrentChain || row < 0 || row >= m_pCurrentChain->m_Operators.size())
        return;
    const SOperatorPage &page = m_Pages.at(index);
    // Rows carry no control index. They are matched by counting within their kind, so the order in
    // which NewChainEntry() appends them must agree with the order of the controls on the page.
    int sliders = 0, combos = 0;
    QMap<std::int32_t, int> pickers;
    for (const SParameterRow &r : m_pCurrentChain->m_Operators.at(row).m_Rows) {
        if (r.eType == SParameterRow::eSlider) {
            if (HDRSlider *slider = page.Sliders.value(sliders++))
                slider->loadValueRel(r.pfValues[0]);
        } else if (r.eType == SParameterRow::eLayerCombo) {
            QComboBox *combo = page.LayerComboBoxes.value(combos);
            QDoubleSpinBox *spin = page.OpacitySpinBoxes.value(combos++);
            if (combo && spin) {
                // The mode is stored as a float and found by the entry's data, not by its position
                // in the combo box.
                selectComboData(combo, int(r.pfValues[0]));
                const QSignalBlocker block(spin);
                spin->setValue(double(r.pfValues[1]));
                combo->update();
                spin->update();
            }
        } else if (const QList<CPPPickerControl *> *list = pickersOf(page, r.eType)) {
            if (CPPPickerControl *picker = list->value(pickers[r.eType]++))
                loadPicker(picker, r);
        }
    }
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A list that loses its current row reports -1, and this is ignored. A direct call with a
    // negative row is not caught here.
    if (sender() == m_pStackList && row < 0)
        return;
    if (m_pStackList->count() > 0 && !m_Pages.isEmpty()) {
        const int d = GetOperatorIndexOfRow(row);
        // An operator without a definition has no page to show or fill.
        if (d >= 0)
            m_pPageStack->setCurrentIndex(d);
        // In expert mode the page disappears for an operator without a definition, so that the
        // controls of the operator selected before are not shown for it.
        if (expertMode())
            m_pPageStack->setVisible(d >= 0);
        {
            // Setting the row would otherwise come back here through the list's own signal.
            const QSignalBlocker block(m_pStackList);
            m_pStackList->setCurrentRow(row);
        }
        if (d >= 0)
            loadRowsIntoPage(row, d);
    } else if (expertMode()) {
        m_pPageStack->hide();
    }
    rebuildRememberedStates();
    if (contentWidget())
        contentWidget()->adjustSize();
}

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (m_pStackList->count() == 0 || !m_pCurrentChain || m_Pages.isEmpty())
        return;
    const int current = m_pStackList->currentRow();
    if (current < 0 || current >= m_pCurrentChain->m_Operators.size())
        return;
    const int d = GetOperatorIndexOfRow(current);
    if (d < 0)
        return;
    const SOperatorPage &page = m_Pages.at(d);
    SPostProcessingOperator &op = m_pCurrentChain->m_Operators[current];
    const bool active = m_pStackList->item(current)->checkState() == Qt::Checked;
    // The control that sent the signal decides which row is written. opactiySpinBoxValueChanged()
    // calls this method directly, and sender() is still the spin box then.
    QObject *source = sender();

    // Row of the n-th control of a kind: rows are grouped by kind.
    auto rowOf = [&op](std::int32_t type, int n) -> SParameterRow * {
        // n is lowered only on rows of the wanted type, because && stops at the first mismatch.
        // With rows slider, slider, colour, a search for colour 0 skips two and returns the third.
        // Null means the operator has no such row.
        for (SParameterRow &row : op.m_Rows)
            if (row.eType == type && n-- == 0)
                return &row;
        return nullptr;
    };
    bool matched = false;
    for (int i = 0; i < page.Sliders.size() && !matched; ++i) {
        if (page.Sliders.at(i) != source)
            continue;
        matched = true;
        if (SParameterRow *row = rowOf(SParameterRow::eSlider, i)) {
            const float value = page.Sliders.at(i)->getValueRel();
            // Smaller differences are stored but do not mark the chain as changed: going from
            // 0.5000 to 0.5001 stays below the limit, 0.5000 to 0.5010 does not.
            if (std::fabs(row->pfValues[0] - value) >= 0.0002f && active)
                m_pCurrentChain->m_bChanged = true;
            row->pfValues[0] = value;
        }
    }
    // Geometry pickers are handled in a loop of their own further down. pickersOf() cannot return
    // null for the four kinds listed, so the dereference below holds.
    for (std::int32_t type : {std::int32_t(SParameterRow::ePosition), std::int32_t(SParameterRow::eLine),
                              std::int32_t(SParameterRow::eSpline), std::int32_t(SParameterRow::eColor)}) {
        const QList<CPPPickerControl *> &list = *pickersOf(page, type);
        for (int i = 0; i < list.size() && !matched; ++i) {
            if (list.at(i) != source)
                continue;
            matched = true;
            if (SParameterRow *row = rowOf(type, i)) {
                float points[256];
                list.at(i)->getCurrentPoints(points);
                // Only the meaningful leading values are compared, but the whole array is copied,
                // so the row always holds what the picker delivered.
                if (!std::equal(points, points + comparedValues(type), row->pfValues) && active)
                    m_pCurrentChain->m_bChanged = true;
                std::copy(points, points + 256, row->pfValues);
            }
        }
    }
    for (int i = 0; i < page.LayerComboBoxes.size() && !matched; ++i) {
        // Combo box and spin box of one index share a row, so a change of either writes both
        // values.
        if (page.LayerComboBoxes.at(i) != source && page.OpacitySpinBoxes.at(i) != source)
            continue;
        matched = true;
        if (SParameterRow *row = rowOf(SParameterRow::eLayerCombo, i)) {
            QComboBox *combo = page.LayerComboBoxes.at(i);
            const float data = float(combo->currentData().toInt());
            const float opacity = float(page.OpacitySpinBoxes.at(i)->value());
            // Modes are whole numbers, so the first limit catches any change of mode. The second
            // catches opacity steps from 0.001 upwards.
            const bool changed = std::fabs(row->pfValues[0] - data) >= 0.002f
                                 || std::fabs(row->pfValues[1] - opacity) >= 0.001f;
            if (changed && active)
                m_pCurrentChain->m_bChanged = true;
            row->pfValues[0] = data;
            row->pfValues[1] = opacity;
        }
        // Layer mode and opacity can change the layer state that the stack's icons show.
        UpdateStackItemIcons();
    }
    for (int i = 0; i < page.GeometryPickers.size() && !matched; ++i) {
        if (page.GeometryPickers.at(i) != source)
            continue;
        matched = true;
        if (SParameterRow *row = rowOf(SParameterRow::eGeometry, i)) {
            float points[256];
            page.GeometryPickers.at(i)->getCurrentPoints(points);
            if (!std::equal(points, points + 256, row->pfValues) && active)
                m_pCurrentChain->m_bChanged = true;
            std::copy(points, points + 256, row->pfValues);
        }
    }
    // The values of an inactive operator are stored without a run. They take effect when it is
    // switched on, since operatorItemChanged() then calls rerunChain().
    if (matched && active && m_pHost)
        m_pHost->updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentChain)
        return;
    const QList<SPostProcessingOperator> copy = m_pCurrentChain->m_Operators;
    m_pCurrentChain->m_Operators.clear();
    for (int i = 0; i < m_pStackList->count() && i < g_StackOrderPermutation.size(); ++i) {
        // Entry i names the old row of the operator that now stands at i. With 2, 0, 1 the old
        // third operator comes first, followed by the old first and second.
        const int from = g_StackOrderPermutation.at(i);
        // An index that does not fit the old chain is skipped instead of read.
        if (from >= 0 && from < copy.size())
            m_pCurrentChain->m_Operators.append(copy.at(from));
    }
    rebuildRememberedStates();
    QListWidgetItem *current = m_pStackList->currentItem();
    // Moving an operator that is switched off does not alter the result, so the run is left out.
    // Without a current item that cannot be told, and the chain is run.
    if (!current || current->checkState() != Qt::Unchecked)
        rerunChain();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject *source = sender();
    {
        // Without the block each mark would go through operatorItemChanged() and could start a run
        // of its own. The marks are passed to the chain together after this scope.
        const QSignalBlocker block(m_pStackList);
        const int n = m_pStackList->count();
        if (source == m_pStackAllActiveButton || source == m_pStackAllInactiveButton) {
            for (int i = 0; i < n; ++i)
                m_pStackList->item(i)->setCheckState(source == m_pStackAllActiveButton ? Qt::Checked
                                                                                        : Qt::Unchecked);
        } else if (source == m_pStackUpToThisButton) {
            // With nothing selected, last stays 0 and just the first operator is switched on. With
            // row 2 selected, rows 0 to 2 are on and the rest are off.
            int last = 0;
            const QList<QListWidgetItem *> selected = m_pStackList->selectedItems();
            if (!selected.isEmpty())
                last = m_pStackList->row(selected.last());
            for (int i = 0; i < n; ++i)
                m_pStackList->item(i)->setCheckState(i <= last ? Qt::Checked : Qt::Unchecked);
        } else if (source == m_pStackOnlyThisButton) {
            for (int i = 0; i < n; ++i)
                m_pStackList->item(i)->setCheckState(m_pStackList->item(i)->isSelected() ? Qt::Checked
                                                                                         : Qt::Unchecked);
        }
    }
    // Must come before the loop below, which reads the new marks from this copy.
    rebuildRememberedStates();
    if (m_pCurrentChain)
        for (int i = 0; i < m_pStackList->count() && i < m_pCurrentChain->m_Operators.size(); ++i)
            m_pCurrentChain->m_Operators[i].m_bActive = m_RememberedCheckStates.at(i);
    rerunChain();
    updateListHeader();
}

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    if (m_pStackList->count() == 0 || m_Pages.isEmpty())
        return;
    const int d = GetOperatorIndexOfRow(m_pStackList->currentRow());
    if (d < 0)
        return;
    const SOperatorPage &page = m_Pages.at(d);
    if (page.GeometryPickers.isEmpty())
        return;
    QObject *source = sender();
    enum { eNone, eOpen, eCopy, ePaste, eDelete } action = eNone;
    CPPPickerControl *picker = nullptr;
    for (int i = 0; i < page.GeometryPickers.size(); ++i) {
        // The button lists may be shorter than the picker list; value() gives null there instead
        // of reading past the end.
        if (source == page.GeometryEditButtons.value(i))
            action = eOpen, picker = page.GeometryPickers.at(i);
        if (source == page.GeometryCopyButtons.value(i))
            action = eCopy, picker = page.GeometryPickers.at(i);
        if (source == page.GeometryPasteButtons.value(i))
            action = ePaste, picker = page.GeometryPickers.at(i);
        if (source == page.GeometryClearButtons.value(i))
            action = eDelete, picker = page.GeometryPickers.at(i);
    }
    if (!picker)
        return;
    std::puts("corresponding GeometryPicker found");
    std::fflush(stdout);
    switch (action) {
    case eOpen: {
        const int row = m_pStackList->currentRow();
        if (!g_pPPGeometryPainter || !m_pCurrentChain || row < 0 || row >= m_pCurrentChain->m_Operators.size())
            return;
        // The painter works on the preview-size result.
        const bool previewMode = getApplicationSettings()->m_bPreviewMode;
        // Switches preview mode on if it was off. The earlier state was noted above, so it can be
        // brought back after the painter has closed.
        if (!previewMode && m_pHost)
            m_pHost->togglePreviewModeButton();
        if (g_pPPGeometryPainter->Show(picker, m_pCurrentChain->m_Operators.at(row).m_strName)) {
            if (getApplicationSettings()->m_bPreviewMode != previewMode && m_pHost)
                m_pHost->togglePreviewModeButton();
            // Announces the new points with the picker as sender, which is how
            // parameterValueChanged() finds the row to write.
            picker->emitValueUpdated();
            UpdateStackItemIcons();
        }
        break;
    }
    case eCopy:
        // The paste buttons on all pages are enabled, because the clipboard belongs to the dock
        // and geometry can be carried from one operator to another.
        for (const SOperatorPage &p : m_Pages)
            for (QPushButton *paste : p.GeometryPasteButtons)
                if (paste)
                    paste->setEnabled(true);
        for (int j = 0; j < 32; ++j)
            picker->getGeometrySet(j, m_GeometryClipboard[std::size_t(j)].data());
        break;
    case ePaste:
        if (!askQuestion(tr("Geometrien einfügen"),
                         tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        // Replaces the picker's 32 sets with the clipboard's, which is why the user is asked
        // first. The change is announced once, after the last set.
        for (int j = 0; j < 32; ++j)
            picker->setGeometrySet(m_GeometryClipboard[std::size_t(j)].data(), j);
        picker->emitValueUpdated();
        UpdateStackItemIcons();
        break;
    case eDelete:
        if (!askQuestion(tr("Alle Geometrien löschen"),
                         tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            UpdateStackItemIcons();
            return;
        }
        picker->applyStoredValues(true);
        picker->emitValueUpdated();
        UpdateStackItemIcons();
        break;
    case eNone:
        break;
    }
}

namespace {
// A QPointer turns null by itself when the selector is destroyed, so the test in
// textureButtonPressed() also covers a selector that no longer exists.
QPointer<CTextureSelector> g_pPPTextureSelector;
}

void HDRPostProcessingDockWidget::SetTextureSelector(CTextureSelector *selector) { g_pPPTextureSelector = selector; }

// The texture button at index i of a page belongs to its slider at index i:
// a definition lists its texture sliders before its other sliders.
void HDRPostProcessingDockWidget::textureButtonPressed()
{
    if (!g_pPPTextureSelector || !m_pStackList || m_Pages.isEmpty())
        return;
    const int d = GetOperatorIndexOfRow(m_pStackList->currentRow());
    if (d < 0)
        return;
    const SOperatorPage &page = m_Pages.at(d);
    const int i = page.TextureButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    // Covers a sender that is not in the button list, for which indexOf() gives -1, and a button
    // without a slider at its index.
    if (i < 0 || i >= page.Sliders.size())
        return;
    HDRSlider *slider = page.Sliders.at(i);
    const int slot = g_pPPTextureSelector->SelectForSlider(slider);
    // A negative slot means there is nothing to apply, and the slider keeps its texture.
    if (slot < 0)
        return;
    // The slider reports the new slot like a move of its own, which reaches
    // parameterValueChanged().
    slider->setValueSilently(slot);
    emit slider->valueUpdated();
}

// The layer-mode browser of the operator selected in the stack: the page's
// own handler stores each mode in the operator and re-runs the chain.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    if (!m_pCurrentChain || !m_pStackList)
        return;
    const int d = GetOperatorIndexOfRow(m_pStackList->currentRow());
    if (d < 0)
        return;
    QComboBox *box = nullptr;
    // The first layer combo box that has entries is taken; further ones on the page are not
    // browsed.
    for (QComboBox *combo : m_Pages.at(d).LayerComboBoxes)
        if (!box && combo->count() > 0)
            box = combo;
    runComboBrowser(
        box, [box](int c) { box->setCurrentIndex(c); }, true);
}

void HDRPostProcessingDockWidget::UpdateStackItemIcons()
{
    if (!m_pCurrentChain)
        return;
    // Setting an icon counts as a change to the item, and the list would report it to
    // operatorItemChanged() for each row.
    const QSignalBlocker block(m_pStackList);
    for (int r = 0; r < m_pStackList->count(); ++r)
        SetOperatorItemLayerIcon(m_pStackList->item(r), m_pCurrentChain->GetOperatorLayerState(r));
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    auto visibleCount = [](QListWidget *list) {
        int n = 0;
        // Hidden entries are counted out, so a catalogue title such as (5/12) means that five of
        // twelve operators are showing.
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden())
                ++n;
        return n;
    };
    if (m_pToneMappingCollapsible)
        m_pToneMappingCollapsible->SetTitle(tr("Tonemapping") + QStringLiteral(" (%1/%2)")
                                                                     .arg(visibleCount(m_pTonemappingList))
                                                                     .arg(m_pTonemappingList->count()));
    if (m_pPostProcessCollapsible)
        m_pPostProcessCollapsible->SetTitle(tr("Post-Processing Filter") + QStringLiteral(" (%1/%2)")
                                                                                .arg(visibleCount(m_pPostProcessList))
                                                                                .arg(m_pPostProcessList->count()));
    int checked = 0;
    for (int i = 0; i < m_pStackList->count(); ++i)
        if (m_pStackList->item(i)->checkState() == Qt::Checked)
            ++checked;
    m_pChoosenFilterGroup->setTitle(tr("gewählte Filter") +
                                    QStringLiteral(" (%1/%2)").arg(checked).arg(m_pStackList->count()));
    const int w = MP_UI_GetScreenWidth();
    // Room for one row more than the stack holds, up to 30 rows; a longer stack scrolls.
    const int rows = std::max(1, std::min(m_pStackList->count() + 1, 30));
    // The row height grows in two steps with the screen width: 17.9, then 22.9 from 2560 and 27.9
    // from 3840. Four operators make five rows, so the list is 89 + 2 = 91 high on a 1920 wide
    // screen and 114 + 2 = 116 at 2560.
    const float rowHeight = 17.9f + (w >= 2560 ? 5.0f : 0.0f) + (w >= 3840 ? 5.0f : 0.0f);
    m_pStackList->setFixedHeight(int(rowHeight * float(rows)) + 2);
}
