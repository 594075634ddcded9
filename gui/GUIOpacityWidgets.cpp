/*
 * Paints labels and group boxes at a variable opacity, and supplies a check box, a separator line
 * and two label bases with rectangle arithmetic. The opacity widgets replace the base painting
 * with their own, driven by m_fOpacity. Style sheets are rebuilt from a template or base string
 * and set only when the text differs from the current one, since setting a sheet makes Qt style
 * the widget again. The check box measures both user clicks and SetValue() calls against one last
 * reported state.
 */
#include "gui/GUIOpacityWidgets.h"

#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTextOption>

#include <algorithm>

namespace {
const char *const kCheckBoxMarking =
    "QCheckBox::indicator:checked { background: COLOR_TAG; }"
    "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
const char *const kLineStyle = "#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }";

QColor tokenColorOrBlack(const char *token)
{
    // Starts as black, the colour promised for a token that does not resolve.
    QColor color(Qt::black);
    GUI::ResolveTokenColor(QString::fromLatin1(token), &color);
    return color;
}
} // namespace

// --- COpacityLabel -------------------------------------------------------------

GUI::COpacityLabel::COpacityLabel(const QString &text, QWidget *parent)
    : COpacityBase<QLabel>(parent, Qt::WindowFlags())
{
    setText(text);
}

GUI::COpacityLabel::~COpacityLabel() = default;

void GUI::COpacityLabel::SetShowStyleSheet(const QString &styleSheet) { m_strShowStyleSheet = styleSheet; }

void GUI::COpacityLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void GUI::COpacityLabel::showEvent(QShowEvent *event)
{
    // Without a template the sheet set through setStyleSheet() stays, which is how CSlider gives
    // its labels a font.
    if (!m_strShowStyleSheet.isEmpty()) {
        // Resolved at each show so that a style change reaches the label.
        const QString sheet = ResolveStyle(m_strShowStyleSheet);
        if (sheet != styleSheet())
            setStyleSheet(sheet);
    }
    QLabel::showEvent(event);
}

// --- COpacityGroupBox ----------------------------------------------------------

GUI::COpacityGroupBox::COpacityGroupBox(QWidget *parent) : COpacityBase<QGroupBox>(parent) {}

GUI::COpacityGroupBox::~COpacityGroupBox() = default;

void GUI::COpacityGroupBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    // Frame, title and check mark fade together because the style draws them through one painter;
    // child widgets paint themselves at their own opacity.
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// --- CCheckBox -----------------------------------------------------------------

GUI::CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent) { initialise(); }

GUI::CCheckBox::CCheckBox(const QString &text, QWidget *parent) : QCheckBox(parent)
{
    initialise();
    setText(text);
}

GUI::CCheckBox::~CCheckBox() = default;

void GUI::CCheckBox::initialise()
{
    // Runs before the connect, so setting up the state reports nothing; m_bLastReported starts as
    // false to match.
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    updateStyle();
}

bool GUI::CCheckBox::GetValue() const { return isChecked(); }

// Sets the state from code. The blocker keeps Toggled() out, and its scope ends before the emit,
// which it would otherwise swallow. A silent call still moves m_bLastReported: after
// SetValue(true, true) a click that unchecks the box compares false with true and is reported.
void GUI::CCheckBox::SetValue(bool checked, bool silent)
{
    {
        const QSignalBlocker blocker(this);
        setChecked(checked);
    }
    if (checked != m_bLastReported) {
        if (!silent)
            emit SigValueChanged();
        m_bLastReported = checked;
    }
    // Runs even when the state did not change, so a call with the present value also applies a new
    // marking, tag colour or base sheet, which the setters only store.
    updateStyle();
}

bool GUI::CCheckBox::IsAtReferenceValue() const
{
    // False also when marking is off, so false alone does not mean that the values differ.
    return m_bReferenceMarking && isChecked() == m_bReferenceValue;
}

void GUI::CCheckBox::Toggled(bool)
{
    updateStyle();
    const bool checked = isChecked();
    if (checked != m_bLastReported) {
        m_bLastReported = checked;
        emit SigValueChanged();
    }
}

void GUI::CCheckBox::updateStyle()
{
    // The marking follows the base sheet because, of two equally specific rules, Qt applies the
    // later one.
    QString sheet = m_strBaseStyleSheet;
    if (m_bReferenceMarking && isChecked() != m_bReferenceValue)
        sheet += QString::fromLatin1(kCheckBoxMarking).replace(QLatin1String("COLOR_TAG"), m_TagColor.name());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

// --- CLine -----------------------------------------------------------------------

GUI::CLine::CLine(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    // The #CLine selector in kLineStyle matches by this name; under another name the line would
    // stay unstyled.
    setObjectName(QStringLiteral("CLine"));
}

GUI::CLine::~CLine() = default;

void GUI::CLine::showEvent(QShowEvent *event)
{
    const QString sheet = ResolveStyle(QString::fromLatin1(kLineStyle));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

// --- label bases ---------------------------------------------------------------------

QColor GUI::StyleTokenColor() { return tokenColorOrBlack("STYLE_BACKGROUND+2"); }

QColor GUI::StyleBackgroundColor() { return tokenColorOrBlack("STYLE_BACKGROUND"); }

GUI::CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent, Qt::WindowFlags()) {}

GUI::CBaseLabel::~CBaseLabel() = default;

void GUI::CBaseLabel::SetBorderWidth(float width) { m_fBorderWidth = width > 0.0f ? width : 0.0f; }

void GUI::CBaseLabel::DrawBorder(QPainter *painter)
{
    if (!painter)
        return;
    painter->save();
    // QRect's right() and bottom() are the last pixels inside, so the four lines stay within the
    // contents; the pen is one wide whatever the border width.
    const QRect r = contentsRect();
    QColor color;
    if (r.isValid() && ResolveTokenColor(QStringLiteral("STYLE_BORDERCOLOR"), &color)) {
        painter->setPen(QPen(color, 1, Qt::SolidLine));
        painter->drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        painter->drawLine(r.right(), r.bottom(), r.right(), r.top());
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    painter->restore();
}

QColor GUI::CBaseLabel::GetBackgroundColor() const { return StyleBackgroundColor(); }

QRectF GUI::CBaseLabel::GetPixmapRect() const
{
    const QPixmap pix = pixmap();
    if (!Helper::IsValidPixmap(&pix))
        return QRectF(0, 0, 0, 0);
    return QRectF(0, 0, pix.width(), pix.height());
}

QRectF GUI::CBaseLabel::GetContentsRect() const { return QRectF(contentsRect()); }

QRectF GUI::CBaseLabel::GetInnerRect() const
{
    const QRectF r = GetContentsRect();
    const qreal b = m_fBorderWidth;
    // The strict test keeps out a rectangle without area: contents of 100 by 50 with a border of
    // 25 give an empty one, while a border of 5 gives 90 by 40.
    if (!(r.width() > 2 * b && r.height() > 2 * b))
        return QRectF(0, 0, 0, 0);
    return QRectF(r.x() + b, r.y() + b, r.width() - 2 * b, r.height() - 2 * b);
}

QPointF GUI::CBaseLabel::GetRelativePosF(const QPointF &pos) const
{
    const QRectF r = GetContentsRect();
    // Guards the division; with a width of 200, x = 50 gives 0.25 and x = 250 is clamped to 1.
    if (!(r.width() > 0 && r.height() > 0))
        return QPointF(0, 0);
    return QPointF(std::clamp(pos.x() / r.width(), 0.0, 1.0), std::clamp(pos.y() / r.height(), 0.0, 1.0));
}

QPointF GUI::CBaseLabel::GetRelativePos(const QPoint &pos) const { return GetRelativePosF(QPointF(pos)); }

GUI::iCBaseLabel::iCBaseLabel(QWidget *parent) : QLabel(parent) {}

GUI::iCBaseLabel::~iCBaseLabel() = default;

void GUI::iCBaseLabel::SetBorderWidth(int width) { m_iBorderWidth = width > 0 ? width : 0; }

QRect GUI::iCBaseLabel::GetPixmapRect() const
{
    const QPixmap pix = pixmap();
    if (!Helper::IsValidPixmap(&pix))
        return QRect();
    return pix.rect();
}

QRect GUI::iCBaseLabel::GetContentsRect() const { return contentsRect(); }

QRect GUI::iCBaseLabel::GetInnerRect() const
{
    const QRect r = contentsRect();
    const int b = m_iBorderWidth;
    if (!Helper::IsLargerThan(r, QSize(2 * b, 2 * b)))
        return QRect();
    // Moves the four edges inwards by b, so width and height shrink by 2 * b.
    return r.adjusted(b, b, -b, -b);
}

QPointF GUI::iCBaseLabel::GetRelativePos(const QPoint &pos) const
{
    const QRect r = contentsRect();
    if (!r.isValid() || r.isEmpty())
        return QPointF(0, 0);
    const float x = float(pos.x()) / float(r.width());
    const float y = float(pos.y()) / float(r.height());
    return QPointF(std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f));
}
