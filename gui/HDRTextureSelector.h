#pragma once
#include "engine/display/MP_view.h"
#include <QDialog>

#include <array>
#include <vector>

class HDRSlider;
class QAbstractSlider;
class QButtonGroup;
class QPushButton;
class QShowEvent;

// One candidate grid of the texture selector; all 0 when it does not fit the screen.
struct STextureSelectorLayout
{
    int iColumns = 0;
    int iRows = 0;
    int iIconSize = 0; // square, pixels
    int iMargin = 0;
};

// A small dialog with a grid of thumbnail buttons, one for every texture slot
// of a slider's range, the current slot framed. Pressing a thumbnail closes it.
class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLayoutCount = 17;
    static constexpr int kButtonRows = 5;
    static constexpr int kButtonColumns = 10;

    // Draws slot `slot` letterboxed into a width x height ARGB32 buffer;
    // 1 when drawn, 0 for an empty slot, a missing buffer or a slot outside the table.
    using ThumbnailRenderer = int (*)(int width, int height, unsigned int *out, int slot);

    explicit CTextureSelector(QWidget *parent = nullptr);
    ~CTextureSelector() override;

    // Shows the selector for the slider's range and returns the chosen slot;
    // the slider's value when closed without a choice or when the range is invalid.
    int SelectTexture(QAbstractSlider *slider);
    // The same for the composite slider of a parameter page.
    int SelectForSlider(HDRSlider *slider);

    void CalcLayouts();
    void ResetButtons();

    // Draws the thumbnails (the engine's texture-slot renderer unless replaced);
    // null: every slot shows as empty.
    void SetThumbnailRenderer(ThumbnailRenderer renderer) { m_pRenderer = renderer; }

    int ChosenLayout() const { return m_iChosenLayout; }
    const STextureSelectorLayout &Layout(int index) const { return m_Layouts[size_t(index)]; }
    int AvailableWidth() const { return m_iAvailableWidth; }
    int AvailableHeight() const { return m_iAvailableHeight; }
    int First() const { return m_iFirst; }
    int Last() const { return m_iLast; }
    int Count() const { return m_iCount; }
    int Selected() const { return m_iSelected; }
    QPushButton *Button(int row, int column) const { return m_pButtons[size_t(row)][size_t(column)]; }

public slots:
    void OnTextureSelected(int slot);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillButtons();
    static unsigned int SelectionFrameColor();

    int m_iChosenLayout = 0;
    int m_iAvailableWidth = 0;
    int m_iAvailableHeight = 0;
    int m_iSelected = -1;
    int m_iFirst = -1;
    int m_iLast = -1;
    int m_iCount = 0;
    std::vector<unsigned int> m_Canvas; // ARGB32 drawing area of one thumbnail, reused
    std::array<STextureSelectorLayout, kLayoutCount> m_Layouts{};
    std::array<std::array<QPushButton *, kButtonColumns>, kButtonRows> m_pButtons{};
    QButtonGroup *m_pButtonGroup = nullptr;
    ThumbnailRenderer m_pRenderer = &MP_renderTextureThumbnail;
};
