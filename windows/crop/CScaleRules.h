#pragma once
// The rules of the scale-and-save dialog: which presets are offered for a
// crop size and how a preset or a typed percent, width or height turns into
// the target size. Everything is written straight into the crop window's
// record; nothing is resampled here (the save path does that).
#include <QVector>

#include <utility>

struct SCropData;

class CScaleRules
{
public:
    // Preset values (the list order differs, see CCropNames.h).
    enum EScalePreset
    {
        eNONE = 0,
        eUSER = 1,
        eFIRST_WIDTH = 2,   // .. 28
        eFIRST_HEIGHT = 29, // .. 36
        eFIRST_AREA = 37,   // .. 42
        eFIRST_PIXELS = 43, // .. 48
        eCOUNT = 49
    };

    // One row of the preset list: a separator, or the list row of the key
    // table (CCropNames) and its preset value.
    struct SListItem
    {
        bool bSeparator = false;
        int iKeyRow = -1;
        int iPreset = -1;
    };

    explicit CScaleRules(SCropData *data = nullptr);
    SCropData *Data() const { return m_pData; }

    // Smallest side a target may have: 1 % of the crop side, at least 32.
    int MinimumWidth() const;
    int MinimumHeight() const;
    float LimitScale(float x) const;
    bool IsWidthValid(int w) const;
    bool IsHeightValid(int h) const;
    bool IsScaleValid(float x) const;
    float ScaleForPixelCount(long long n) const;

    int GetWidthPreset(int preset) const;
    int GetHeightPreset(int preset) const;
    int GetPixelPreset(int preset) const;
    float GetAreaPreset(int preset) const;

    void ScaleToWidth(int w);
    void ScaleToHeight(int h);
    void ScaleBy(float x);
    void ApplyUserSize();
    // Every scale field back to its reset value.
    void Reset();

    // The list for the current crop size; sets m_iScalePreset to 0.
    QVector<SListItem> BuildPresetList();
    // A chosen list entry (combo row and the preset value it carries).
    void SelectPreset(int comboRow, int preset);
    // The entry boxes; each ends with the user size = target size.
    void ScaleFinished(int percent);
    // false when the value could not be used (no crop size yet).
    bool WidthFinished(int width);
    bool HeightFinished(int height);

private:
    int W() const;
    int H() const;
    void updateScaled();
    void targetIsCrop();

    SCropData *m_pData = nullptr;
    QVector<std::pair<int, int>> m_vecWidthPresets;
    QVector<std::pair<int, int>> m_vecHeightPresets;
    QVector<std::pair<int, float>> m_vecAreaPresets;
    QVector<std::pair<int, int>> m_vecPixelPresets;
    QVector<int> m_vecGroupStarts;
};
