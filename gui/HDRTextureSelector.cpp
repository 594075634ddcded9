/*
 * Lets the user pick a texture slot by pressing its thumbnail in a modal dialog. SelectTexture
 * copies the slider's range into members, picks a grid by slot count and runs the dialog; the show
 * event then makes FillButtons draw the thumbnails from those members, and a press ends the dialog
 * through OnTextureSelected. The buttons are created once in the constructor and reused, and a
 * filled button's group id is its slot number. The slider is only read, so applying the returned
 * slot is left to the caller.
 */
#include "gui/HDRTextureSelector.h"

#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_preferences.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Candidate grids (columns x rows) in the order they are tried.
constexpr int kTextureGridColumns[CTextureSelector::kLayoutCount] = {3, 4, 6, 4, 5, 4, 5, 6, 7, 6, 7, 6, 8, 9, 8, 9, 10};
// Columns and rows pair up by index, and their products rise from 3 to 50 cells, so the first grid
// with enough cells is also the smallest. No entry may exceed kButtonColumns or kButtonRows,
// because FillButtons indexes the button array with them.
constexpr int kTextureGridRows[CTextureSelector::kLayoutCount] = {1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 4, 4, 5, 5, 5};
constexpr int kTextureIconMargin = 5;
} // namespace

CTextureSelector::CTextureSelector(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mainLayout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    mainLayout->addLayout(grid);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    // idPressed fires on the way down, so a thumbnail is chosen without waiting for the release.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < kButtonRows; ++row) {
        for (int column = 0; column < kButtonColumns; ++column) {
            auto *button = new QPushButton(this);
            m_pButtonGroup->addButton(button);
            grid->addWidget(button, row, column);
            m_pButtons[size_t(row)][size_t(column)] = button;
            // Hidden and disabled until a show fills them for a range.
            button->hide();
            button->setEnabled(false);
        }
    }
}

CTextureSelector::~CTextureSelector() = default;

void CTextureSelector::CalcLayouts()
{
    for (int i = 0; i < kLayoutCount; ++i) {
        const int columns = kTextureGridColumns[i];
        const int rows = kTextureGridRows[i];
        // The 10 pixels taken off are the icon margin of 5 on both sides. An area of 1344 by 756
        // with the 5 by 3 grid leaves 258 by 242, so the square icon gets a side of 242.
        const int cellWidth = m_iAvailableWidth / columns - 10;
        const int cellHeight = m_iAvailableHeight / rows - 10;
        STextureSelectorLayout &layout = m_Layouts[size_t(i)];
        // A grid without room for even one pixel of icon is stored as zeros, which FillButtons
        // takes as nothing to draw.
        if (cellWidth > 0 && cellHeight > 0)
            layout = {columns, rows, std::min(cellWidth, cellHeight), kTextureIconMargin};
        else
            layout = {};
    }
}

void CTextureSelector::ResetButtons()
{
    for (auto &row : m_pButtons) {
        for (QPushButton *button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // Qt refuses the id -1; taking the button out and back gives it a
            // negative automatic id, so no stale slot number survives.
            m_pButtonGroup->removeButton(button);
            m_pButtonGroup->addButton(button);
        }
    }
    adjustSize();
}

int CTextureSelector::SelectTexture(QAbstractSlider *slider)
{
    if (!slider)
        return -1;
    // The screen size goes through the engine's setting, which start-up fills
    // from the primary screen and tests can set.
    m_iAvailableWidth = int(MP_UI_GetScreenWidth() * 0.7);
    m_iAvailableHeight = int(MP_UI_GetScreenHeight() * 0.7);
    CalcLayouts();

    // These members must be set before the dialog is shown, since the show event reads them.
    // m_iSelected starts at the slider's value, so closing without a press returns that value.
    m_iFirst = slider->minimum();
    m_iLast = slider->maximum();
    m_iCount = m_iLast - m_iFirst + 1;
    m_iSelected = slider->value();

    // The choice goes by cell count alone: 14 slots pass over the 12-cell grid and take 5 by 3. A
    // count above 50 keeps the last grid.
    m_iChosenLayout = kLayoutCount - 1;
    for (int i = 0; i < kLayoutCount; ++i) {
        if (kTextureGridColumns[i] * kTextureGridRows[i] >= m_iCount) {
            m_iChosenLayout = i;
            break;
        }
    }

    const int value = slider->value();
    if (m_iFirst < 0 || m_iLast < 0 || value < 0 || m_iCount <= 0)
        return value;

    GUI::RunModal(*this);
    return m_iSelected;
}

// The conversion to QAbstractSlider needs the full HDRSlider class, which the header only
// forward-declares.
int CTextureSelector::SelectForSlider(HDRSlider *slider) { return SelectTexture(slider); }

void CTextureSelector::OnTextureSelected(int slot)
{
    m_iSelected = slot;
    accept();
}

void CTextureSelector::showEvent(QShowEvent *event)
{
    // Rebuilt on every show, because the range, the selection and the screen size may differ from
    // the last time.
    FillButtons();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

unsigned int CTextureSelector::SelectionFrameColor()
{
    QColor color(Qt::red); // stays red when the style gives no number
    GUI::ResolveTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &color);
    return color.rgb() & 0xFFFFFFu;
}

void CTextureSelector::FillButtons()
{
    // Thumbnails of an earlier range never stay pressable, even when no grid fits now.
    ResetButtons();
    if (m_iFirst < 0 || m_iLast < 0 || m_iSelected < 0 || m_iCount <= 0)
        return;
    if (m_iChosenLayout < 0 || m_iChosenLayout >= kLayoutCount)
        return;
    const STextureSelectorLayout layout = m_Layouts[size_t(m_iChosenLayout)];
    if (layout.iColumns <= 0 || layout.iRows <= 0 || layout.iIconSize <= 0)
        return;

    const int s = layout.iIconSize;
    const size_t words = size_t(s) * size_t(s);
    // The canvas only grows; a smaller icon uses the front s * s words, packed at s * 4 bytes per
    // row.
    if (m_Canvas.size() < words)
        m_Canvas.resize(words, 0u);

    int slot = m_iFirst;
    for (int row = 0; row < layout.iRows; ++row) {
        for (int column = 0; column < layout.iColumns; ++column, ++slot) {
            QPushButton *button = m_pButtons[size_t(row)][size_t(column)];
            button->setFixedSize(s + 2 * layout.iMargin, s + 2 * layout.iMargin);
            button->setIconSize(QSize(s, s));
            button->show();
            // A slot past the range, or one the renderer does not draw, leaves its button visible,
            // blank and disabled, so the grid keeps its shape. The loop header still advances the
            // slot.
            if (slot > m_iLast || !m_pRenderer || m_pRenderer(s, s, m_Canvas.data(), slot) != 1)
                continue;
            QImage image(reinterpret_cast<const uchar *>(m_Canvas.data()), s, s, s * 4, QImage::Format_ARGB32);
            QImage thumbnail = image.copy(); // the canvas is reused for the next slot
            if (slot == m_iSelected) {
                QPainter painter(&thumbnail);
                painter.setPen(QColor::fromRgb(SelectionFrameColor()));
                // A one-pixel outline covers one pixel more than the rectangle's size, so a corner
                // at s - 2 puts the line on the last row and column, s - 1.
                const QRect outer(QPoint(0, 0), QPoint(s - 2, s - 2));
                painter.drawRect(outer);
                painter.drawRect(outer.adjusted(1, 1, -1, -1));
                painter.setPen(QColor::fromRgb(0x2E2E2E));
                painter.drawRect(outer.adjusted(2, 2, -2, -2));
            }
            button->setIcon(QIcon(QPixmap::fromImage(thumbnail)));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, slot);
        }
    }

    // The size has to settle before the centring below, which works from the frame's width and
    // height.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
