/*
 * Shows and edits a colour through three spin boxes, in RGB or HSL, with an optional swatch beside
 * them. m_Color is the state that both sides share: SetColor() writes it to the boxes and the
 * swatch, while a change in a box goes through OnComponentChanged(), which rebuilds m_Color,
 * refills the swatch and emits SigValueChanged. The boxes and the swatch label may be missing,
 * depending on mode, size and main window host, so the methods test their pointers before use.
 */
#include "gui/GUIColorElement.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"

#include <QHBoxLayout>

namespace {
// The zero-sized up and down buttons leave a plain number field. The border colour comes from the
// tables below, whose entries follow the order of the boxes and apply only while a box is enabled.
const char *const kColorSpinCommonStyle = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                          "QSpinBox::down-button { width: 0px; height: 0px; }"
                                          "QSpinBox { border-style: solid; border-width: 2px; }";
const char *const kColorSpinBorderRGB[3] = {"QSpinBox:enabled { border-color: #bf2f2f; }",
                                            "QSpinBox:enabled { border-color: #1f6f1f; }",
                                            "QSpinBox:enabled { border-color: #3f3fdf; }"};
const char *const kColorSpinBorderHSL[3] = {
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
    "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 1.00 #bfbfbf); }"};
} // namespace

void GUI::CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent *event)
{
    // Resolved again at each show, so the border does not stay tied to the style that was present
    // at construction.
    setStyleSheet(ResolveStyle("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    QLabel::showEvent(event);
}

GUI::CColorElement::CColorElement(int mode, bool withSwatch, QWidget *parent) : QWidget(parent), m_iMode(mode)
{
    // A zero size is how build() is told to leave the swatch out.
    const int side = withSwatch ? ScaleForScreen(20, 1.0f) : 0;
    build(QSize(side, side));
}

GUI::CColorElement::CColorElement(int mode, const QSize &swatchSize, QWidget *parent) : QWidget(parent), m_iMode(mode)
{
    build(swatchSize);
}

GUI::CColorElement::~CColorElement() = default;

void GUI::CColorElement::build(const QSize &swatchSize)
{
    m_Color = QColor(Qt::black);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    if (m_iMode == eRGB || m_iMode == eHSL) {
        // Hue is an angle of 0..359, while the other components use 0..255.
        const int maxima[3] = {m_iMode == eHSL ? 359 : 255, 255, 255};
        const char *const *borders = m_iMode == eHSL ? kColorSpinBorderHSL : kColorSpinBorderRGB;
        // Addresses of the member pointers, so that the loop can fill them in. writeComponents()
        // must wait until after the loop, since it returns while one of the three is still null.
        CSpinBoxExt **boxes[3] = {&m_pFirst, &m_pSecond, &m_pThird};
        for (int i = 0; i < 3; ++i) {
            auto *box = new CSpinBoxExt(this, 0, maxima[i]);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            box->setAlignment(Qt::AlignRight);
            box->SetBaseStyleSheet(QString(kColorSpinCommonStyle) + borders[i]);
            layout->addWidget(box);
            connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            *boxes[i] = box;
        }
        writeComponents();
    }

    if (swatchSize != QSize(0, 0)) {
        if (m_iMode != eSwatchOnly)
            layout->addSpacing(5);
        // The swatch takes its border colour from the main window's style.
        if (MainWindowHost()) {
            // One pixel is enough for a plain colour, as the label scales its contents to
            // swatchSize. Without a host both members stay unset and fillSwatch() returns at once.
            m_SwatchPixmap = QPixmap(1, 1);
            m_pSwatchLabel = new CNestedColorFieldLabel(this);
            m_pSwatchLabel->setFixedSize(swatchSize);
            m_pSwatchLabel->setScaledContents(true);
            layout->addWidget(m_pSwatchLabel);
        }
        fillSwatch();
    }
}

GUI::CSpinBoxExt *GUI::CColorElement::SpinBox(int index) const
{
    switch (index) {
    case 0: return m_pFirst;
    case 1: return m_pSecond;
    case 2: return m_pThird;
    default: return nullptr;
    }
}

void GUI::CColorElement::writeComponents()
{
    if (!m_pFirst || !m_pSecond || !m_pThird)
        return;
    if (m_iMode == eHSL) {
        m_pFirst->SetValue(std::max(0, m_Color.hslHue()), true); // -1 for greys
        m_pSecond->SetValue(m_Color.hslSaturation(), true);
        m_pThird->SetValue(m_Color.lightness(), true);
    } else {
        m_pFirst->SetValue(m_Color.red(), true);
        m_pSecond->SetValue(m_Color.green(), true);
        m_pThird->SetValue(m_Color.blue(), true);
    }
}

void GUI::CColorElement::fillSwatch()
{
    if (!m_pSwatchLabel || m_SwatchPixmap.isNull())
        return;
    // A disabled element shows black, but m_Color is kept, so the colour returns when the element
    // is enabled again.
    m_SwatchPixmap.fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pSwatchLabel->setPixmap(m_SwatchPixmap);
}

void GUI::CColorElement::SetColor(const QColor &color, bool)
{
    // Also keeps the boxes as they are when the colour is the same. In HSL mode, hue 120 with
    // saturation 0 is a grey; setting that same grey again leaves 120 in the box, where
    // writeComponents() would put 0. The unnamed bool has no effect.
    if (color.rgba() == m_Color.rgba())
        return;
    m_Color = color;
    writeComponents();
    fillSwatch();
}

void GUI::CColorElement::SetReadOnly(bool readOnly)
{
    // Modes without spin boxes have nothing to lock.
    if ((m_iMode != eRGB && m_iMode != eHSL) || !m_pFirst || !m_pSecond || !m_pThird)
        return;
    m_pFirst->setReadOnly(readOnly);
    m_pSecond->setReadOnly(readOnly);
    m_pThird->setReadOnly(readOnly);
}

void GUI::CColorElement::OnComponentChanged()
{
    WriteDiagnosticLine("GUI::CColorElement::OnComponentChanged()");
    if (m_pFirst && m_pSecond && m_pThird) {
        const int a = m_pFirst->GetValue();
        const int b = m_pSecond->GetValue();
        const int c = m_pThird->GetValue();
        // The box limits keep the values within what QColor accepts. The new colour is opaque, so
        // an alpha value given to SetColor() is lost with the first edit.
        m_Color = m_iMode == eHSL ? QColor::fromHsl(a, b, c) : QColor(a, b, c);
    }
    fillSwatch();
    emit SigValueChanged();
}

void GUI::CColorElement::changeEvent(QEvent *event)
{
    // Qt also sends this event when a parent is enabled or disabled, so the swatch follows the
    // state of the surrounding dialog too.
    if (event->type() == QEvent::EnabledChange)
        fillSwatch();
    QWidget::changeEvent(event);
}
