#pragma once
// The two views of the compare dock: the compare picture, where the before
// and after images meet along a split line the user drags, and the luminance
// bar under it, whose two thresholds choose the hatched luminance zones. Both
// render through the engine into a grow-only buffer and report every user
// change with SigUpdate(), on which the dock renders both again.
#include "gui/GUIOpacityWidgets.h"
#include "windows/views/SCompareSplit.h"
#include "helper/HelperBuffers.h"

#include <functional>

class CLuminanceLabel;

// The pair the compare picture joins (RGB48), as the main window hands it
// over for the current stage, with the display-gamma flag of each side.
struct SCompareImages
{
    const unsigned short *before = nullptr;
    int beforeWidth = 0;
    int beforeHeight = 0;
    const unsigned short *after = nullptr;
    int afterWidth = 0;
    int afterHeight = 0;
    bool gammaBefore = false;
    bool gammaAfter = false;
};

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    using ImageSource = std::function<SCompareImages()>;
    // The main window installs the source; without one nothing is drawn.
    static void SetImageSource(ImageSource source);

    explicit CCompareLabel(QWidget *parent = nullptr);
    ~CCompareLabel() override;

    // Renders the pair; a missing image or a pair of different sizes keeps
    // the old picture. mode 0 no zones, 1..3 the zone modes.
    void UpdateImage(int luminanceMode, bool flipped, bool grey, CLuminanceLabel *bar);
    SCompareSplit &split() { return *m_pSplit; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasPicture() const;

    Helper::CARGB32Buffer m_Buffer;
    SCompareSplit *m_pSplit = nullptr;
};

struct SLuminanceThumb
{
    CLuminanceLabel *m_pOwner = nullptr;
    Helper::SBoundedValueF m_Value;
    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iGrabOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float kDefaultLower = 1.0f / 22.0f;
    static constexpr float kDefaultUpper = 21.0f / 22.0f;
    static constexpr float kMinimumDistance = 0.05f;
    static constexpr int kHoverDistance = 8;

    explicit CLuminanceLabel(QWidget *parent = nullptr);
    ~CLuminanceLabel() override;

    void UpdateImage(int luminanceMode);
    void ResetThresholds();
    // Sets one threshold and pushes the other to keep 0.05 between them.
    void SetThreshold(int index, float value);
    float Lower() const { return m_pThumb[0]->m_Value.GetValue(); }
    float Upper() const { return m_pThumb[1]->m_Value.GetValue(); }
    const SLuminanceThumb &thumb(int index) const { return *m_pThumb[index & 1]; }
    // Pixel position of a value on the bar.
    int PositionOf(float value) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasPicture() const;

    SLuminanceThumb *m_pThumb[2] = {nullptr, nullptr};
    Helper::CARGB32Buffer m_Buffer;
    int m_iPhase = 0;
};
