#pragma once
// Leaf widgets of the GUI kit: widgets drawn with an opacity, the check box
// with reference marking, the separator line and the label bases of the image
// views.
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace GUI {

// Gives a Qt widget a drawing opacity. The subclass's paintEvent uses it as
// the painter opacity.
template <class T>
class COpacityBase : public T
{
public:
    using T::T;
    ~COpacityBase() override = default;

    // Repaints at once, and only when the value changes.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

// A label that paints its text with the opacity (left aligned, word wrap; the
// alignment setting, a pixmap and the frame are not painted).
class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    explicit COpacityLabel(const QString &text = QString(), QWidget *parent = nullptr);
    ~COpacityLabel() override;

    // Style sheet (a template) applied whenever the label is shown.
    void SetShowStyleSheet(const QString &styleSheet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_strShowStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget *parent = nullptr);
    ~COpacityGroupBox() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A check box that reports only real changes of its state and can mark a
// state that differs from a reference value in a tag colour.
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget *parent = nullptr);
    CCheckBox(const QString &text, QWidget *parent);
    ~CCheckBox() override;

    bool GetValue() const;
    void SetValue(bool checked, bool silent = false);

    void SetReferenceMarking(bool marking) { m_bReferenceMarking = marking; }
    void SetReferenceValue(bool value) { m_bReferenceValue = value; }
    void SetTagColor(const QColor &color) { m_TagColor = color; }
    // The check box's own style, kept under the marking style.
    void SetBaseStyleSheet(const QString &styleSheet) { m_strBaseStyleSheet = styleSheet; }
    bool IsAtReferenceValue() const;

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    void initialise();
    void updateStyle();

    bool m_bReferenceMarking = false;
    bool m_bReferenceValue = false;
    bool m_bLastReported = false;
    QColor m_TagColor = QColor(Qt::red);
    QString m_strBaseStyleSheet;
};

// A styled one-pixel horizontal separator.
class CLine : public QFrame
{
    Q_OBJECT
public:
    explicit CLine(QWidget *parent = nullptr);
    ~CLine() override;

protected:
    void showEvent(QShowEvent *event) override;
};

// Colour of the style token "STYLE_BACKGROUND+2"; black when it does not resolve.
QColor StyleTokenColor();
// Colour of the style token "STYLE_BACKGROUND"; black when it does not resolve.
QColor StyleBackgroundColor();

// Label base of the image views with a border and rectangle helpers (float form).
class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget *parent = nullptr);
    ~CBaseLabel() override;

    void SetBorderWidth(float width);
    float GetBorderWidth() const { return m_fBorderWidth; }
    // Draws the contents rectangle's edges in the style's border colour;
    // nothing when the colour token does not resolve.
    void DrawBorder(QPainter *painter);
    QColor GetBackgroundColor() const;
    QRectF GetPixmapRect() const;
    QRectF GetContentsRect() const;
    QRectF GetInnerRect() const;
    // Position divided by the contents size, each coordinate clamped to 0..1.
    QPointF GetRelativePosF(const QPointF &pos) const;
    QPointF GetRelativePos(const QPoint &pos) const;

private:
    float m_fBorderWidth = 0.0f;
};

// Integer form of the label base (selective painter).
class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget *parent = nullptr);
    ~iCBaseLabel() override;

    void SetBorderWidth(int width);
    int GetBorderWidth() const { return m_iBorderWidth; }
    QRect GetPixmapRect() const;
    QRect GetContentsRect() const;
    QRect GetInnerRect() const;
    QPointF GetRelativePos(const QPoint &pos) const;

private:
    int m_iBorderWidth = 0;
};

} // namespace GUI
