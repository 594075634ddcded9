#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace GUI {

class CSpinBoxExt;

// A colour as three spin boxes (red/green/blue or hue/saturation/lightness)
// and/or a swatch.
class CColorElement : public QWidget
{
    Q_OBJECT
public:
    enum EMode { eRGB = 0, eHSL = 1, eSwatchOnly = 2 };

    // The swatch of the element; restyled whenever it is shown.
    class CNestedColorFieldLabel : public QLabel
    {
    public:
        using QLabel::QLabel;

    protected:
        void showEvent(QShowEvent *event) override;
    };

    CColorElement(int mode, bool withSwatch, QWidget *parent = nullptr);
    CColorElement(int mode, const QSize &swatchSize, QWidget *parent = nullptr);
    ~CColorElement() override;

    // Stores a different colour and shows it without a signal; the second
    // argument has no effect.
    void SetColor(const QColor &color, bool unused = false);
    QColor GetColor() const { return m_Color; }
    int GetMode() const { return m_iMode; }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void SetReadOnly(bool readOnly);

    CSpinBoxExt *SpinBox(int index) const;
    QLabel *SwatchLabel() const { return m_pSwatchLabel; }

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(const QSize &swatchSize);
    void writeComponents();
    void fillSwatch();

    int m_iMode;
    QColor m_Color;
    CSpinBoxExt *m_pFirst = nullptr;
    CSpinBoxExt *m_pSecond = nullptr;
    CSpinBoxExt *m_pThird = nullptr;
    CNestedColorFieldLabel *m_pSwatchLabel = nullptr;
    QPixmap m_SwatchPixmap;
};

} // namespace GUI
