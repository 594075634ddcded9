/*
 * Renders an image's histogram into a label and places it in a collapsible box above a readout of
 * the colour under the mouse. ShowHistogram and ShowEmpty both go through Draw, which renders into
 * a buffer kept between calls and then hands the label its own copy of the pixels. The area
 * computes the view's size from the screen width, builds the widgets once in its constructor and
 * afterwards changes the swatch and the RGB and HSL fields only through OnSetMouseColor.
 */
#include "windows/rawmodule/CRawModuleHistogram.h"

#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleLayout.h"

#include "gui/GUIColorElement.h"
#include "gui/GUIStyle.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_preferences.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <new>

// ---- view ------------------------------------------------------------------------------------------

CRawModuleHistogramm::CRawModuleHistogramm(QWidget *parent, const QSize &size)
    : QLabel(parent)
    , m_Size(size)
{
    setObjectName(QStringLiteral("rawmodule_histogram_view"));
    // With an invalid or empty size the label keeps a free size, and Draw returns before it
    // touches the buffer.
    if (m_Size.isValid() && !m_Size.isEmpty())
        setFixedSize(m_Size);
}

CRawModuleHistogramm::~CRawModuleHistogramm() { m_Buffer.Destroy(); }

// Every early return leaves the previous pixmap on the label, so a failed draw shows the last good
// graph. The value of curves is passed on for four parameters of the renderer at once: 1 with an
// image, 0 without.
void CRawModuleHistogramm::Draw(const unsigned short *image, const QSize &imageSize, int curves)
{
    if (!m_Size.isValid() || m_Size.isEmpty())
        return;
    try {
        // The buffer is created on the first draw and reused while its size matches. Creation can
        // fail by returning false or by throwing, and both end the draw.
        if (m_Buffer.GetSize() != m_Size && !m_Buffer.Create(m_Size, Helper::CGrowingBufferBase::eCP_NO_CLEAR))
            return;
    } catch (const std::exception &) {
        return;
    }
    unsigned int *out = m_Buffer.HandleClearPolicy();
    if (!out)
        return;
    // The graph covers the whole array: it needs no clearing first.
    const int rc = MP_renderHistogram(image, out, m_Size.width(), imageSize.width(), imageSize.height(),
                                      m_Size.width(), m_Size.height(), curves, curves, curves, curves, 0, 1);
    // Result -2 is accepted only when no image was passed, which is the ShowEmpty case; with an
    // image it counts as a failure like any other non-zero code.
    if (rc != 0 && !(rc == -2 && !image))
        return;
    // This QImage constructor only wraps the memory it is given. The deep copy keeps m_Drawn valid
    // when the next draw overwrites the buffer or the destructor frees it.
    m_Drawn = QImage(reinterpret_cast<const uchar *>(out), m_Size.width(), m_Size.height(), m_Size.width() * 4,
                     QImage::Format_ARGB32)
                  .copy();
    setPixmap(QPixmap::fromImage(m_Drawn));
}

void CRawModuleHistogramm::ShowEmpty() { Draw(nullptr, QSize(0, 0), 0); }

void CRawModuleHistogramm::ShowHistogram(const Helper::SBufferView &image)
{
    // Missing or empty input keeps the current graph; clearing it takes a call to ShowEmpty.
    if (!image.m_pData || image.m_Size.isEmpty())
        return;
    Draw(image.m_pData, image.m_Size, 1);
}

// ---- area ------------------------------------------------------------------------------------------

QSize CRawModuleHistogrammAera::DrawingSize(int screenWidth, int scaled24)
{
    // The height is two fifths of the width, rounded down: e = 30 gives 400 by 4000 / 25 = 160.
    const int e = RawModuleSideExtra(screenWidth) - scaled24;
    return QSize(e + 370, (e * 10 + 3700) / 25);
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget *parent)
    : HDRCollapsible(parent)
{
    setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    SetTitle(tr("Histogramm"));
    auto *content = new QWidget(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(GUI::ScaleForScreen(26) / 4);
    QMargins margins = layout->contentsMargins();
    margins.setBottom(margins.bottom() < 3 ? 0 : margins.bottom() - 2);
    layout->setContentsMargins(margins);

    // Adding the view to the layout reparents it from the area to the content widget.
    m_pHistogramm = new CRawModuleHistogramm(this, DrawingSize(MP_UI_GetScreenWidth(), GUI::ScaleForScreen(24)));
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(2);
    m_pSwatch = new QLabel(content);
    const int side = GUI::ScaleForScreen(20);
    m_pSwatch->setFixedSize(side, side);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    // Four by four pixels are enough for a flat colour, as the label scales its contents to the
    // swatch size.
    m_SwatchPixmap = QPixmap(4, 4);
    m_SwatchPixmap.fill(Qt::black);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    // m_Color must match the pixmap's fill, because OnSetMouseColor skips the repaint when the
    // colour is unchanged.
    m_Color = QColor(Qt::black);
    row->addWidget(m_pSwatch);
    row->addStretch(1);
    row->addWidget(new QLabel(tr("RGB:"), content));
    row->addSpacing(5);
    m_pRgbElement = new GUI::CColorElement(GUI::CColorElement::eRGB, false, content);
    m_pRgbElement->SetReadOnly(true);
    m_pRgbElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRgbElement);
    row->addStretch(1);
    row->addWidget(new QLabel(tr("HSL:"), content));
    row->addSpacing(5);
    m_pHslElement = new GUI::CColorElement(GUI::CColorElement::eHSL, false, content);
    m_pHslElement->SetReadOnly(true);
    m_pHslElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHslElement);
    row->addSpacing(2);
    layout->addLayout(row);
    AddWidget(content, true, true);
}

CRawModuleHistogrammAera::~CRawModuleHistogrammAera() = default;

void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, const QColor &color)
{
    // Without a valid colour the swatch and fields show opaque black and are disabled, whatever
    // colour was passed.
    const QColor shown = valid ? color : QColor(0, 0, 0, 255);
    m_pSwatch->setEnabled(valid);
    if (shown != m_Color) {
        m_SwatchPixmap.fill(shown);
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_Color = shown;
    }
    m_pRgbElement->setEnabled(valid);
    m_pHslElement->setEnabled(valid);
    m_pRgbElement->SetColor(shown);
    m_pHslElement->SetColor(shown);
    update();
}
