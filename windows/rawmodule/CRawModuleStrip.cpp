/*
 * Implements the strip of exposure cards, from the thumbnail label through the card to the scroll
 * area that owns them. CreateExposures() builds the cards and wires their clicks through a signal
 * mapper to OnExposureClicked(), which moves the selection and emits SigUpdate. UpdateImages()
 * hands the working record to each thumbnail, which requests a picture from its calculation object
 * and receives it in OnShowResult(). A card's strip position and its series index are different
 * numbers, because unusable exposures get no card.
 */
#include "windows/rawmodule/CRawModuleStrip.h"

#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModuleLayout.h"
#include "windows/rawmodule/CRawModuleSpinner.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// ---- thumbnail -------------------------------------------------------------------------------------

QSize CRawModuleExposureLabel::LabelSize(int screenWidth)
{
    const int e = RawModuleSideExtra(screenWidth);
    // The height is three quarters of the width: an extra of 0 gives 160 x 120, an extra of 40
    // gives 200 x 150.
    return QSize(e + 160, (3 * e + 480) / 4);
}

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *card)
    : QLabel(card)
    , m_pExposure(card)
{
    setFixedSize(LabelSize(MP_UI_GetScreenWidth()));
    connect(&m_Calculation, &CRawModuleCalculation::SigUpdate, this, &CRawModuleExposureLabel::SigUpdate);
    connect(&m_Calculation, &CRawModuleCalculation::SigShowResult, this, &CRawModuleExposureLabel::OnShowResult);
    m_pSpinner = new CRawModuleSpinner(this, true, [this] { return m_Calculation.IsCalculating(); });
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { setPixmap(QPixmap()); }

void CRawModuleExposureLabel::ResetCalculationState()
{
    m_Picture = QImage();
    setPixmap(QPixmap());
    m_pSpinner->Stop();
}

void CRawModuleExposureLabel::UpdateThumbnail(bool recalculate, const CExposureSeries *series, int index,
                                              const SRawModuleData &data)
{
    // A thumbnail asks for its picture only while it can be seen.
    const bool seen = isVisible() && !visibleRegion().isEmpty();
    if (recalculate)
        m_pSpinner->Start();
    // A thumbnail still pending from an earlier call also comes through here with recalculate
    // false. That is how one that was out of sight gets its request once it can be seen; until
    // then it passes null.
    if (recalculate || m_Calculation.IsCalculating()) {
        // The request function holds data by reference, so it is valid only as long as the
        // caller's record lives.
        if (seen && series)
            m_Calculation.Update(recalculate,
                                 [series, index, &data] { return RawModuleThumbnailRequest(series, index, data); });
        else
            m_Calculation.Update(recalculate, nullptr);
        return;
    }
    update();
}

void CRawModuleExposureLabel::OnShowResult(const Helper::SBufferView &result)
{
    m_Picture = CRawModuleImage::ToImage(result);
    // Stop() also schedules the label's repaint, which is what brings the new picture to the
    // screen.
    m_pSpinner->Stop();
}

void CRawModuleExposureLabel::DrawSelectionFrame(QPainter *painter)
{
    const QRect r = contentsRect();
    if (r.isEmpty())
        return;
    QColor select;
    // Without a selection colour from the style no frame is drawn at all, not even its dark lines.
    if (!GUI::ResolveTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &select))
        return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Four nested one-pixel rectangles: insets 0 and 3 are dark grey, insets 1 and 2 carry the
    // selection colour, so the frame stands out on light and dark pictures.
    for (int inset = 0; inset < 4; ++inset) {
        const QRect f = r.adjusted(inset, inset, -inset, -inset);
        painter->setPen(QPen(inset == 1 || inset == 2 ? select : QColor(0x2E, 0x2E, 0x2E), 1, Qt::SolidLine));
        painter->drawLine(f.topLeft(), f.topRight());
        painter->drawLine(f.topRight(), f.bottomRight());
        painter->drawLine(f.bottomRight(), f.bottomLeft());
        painter->drawLine(f.bottomLeft(), f.topLeft());
    }
    painter->restore();
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect r = contentsRect();
    painter.fillRect(r, GUI::StyleBackgroundColor());
    if (!m_Picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QSize shown = Helper::FitToAspectRatio(r.size(), m_Picture.size(), 0);
        // Centres the picture; an odd remainder puts the extra pixel on the left or top. A picture
        // 107 wide in 160 leaves 53, so dx is 27 and 26 remain on the right.
        const int dx = std::max(0, (r.width() - shown.width() + 1) / 2);
        const int dy = std::max(0, (r.height() - shown.height() + 1) / 2);
        painter.drawImage(QRect(r.topLeft() + QPoint(dx, dy), shown), m_Picture);
    }
    // The flag is read at paint time, so code that changes m_bSelected on a visible card must also
    // update its label.
    if (m_pExposure && m_pExposure->m_bSelected)
        DrawSelectionFrame(&painter);
    // Painted last to lie over picture and frame; false because thumbnails show no progress ring.
    m_pSpinner->Paint(painter, r, false);
}

// ---- card ------------------------------------------------------------------------------------------

CRawModuleExposure::CRawModuleExposure(QWidget *strip, const CExposureSeries *series)
    : QGroupBox(strip)
    , m_pSeries(series)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Reset() sets the index to -1 and clears the flags, so the creator must assign m_iIndex and
    // m_bMaster after construction.
    Reset();
}

CRawModuleExposure::~CRawModuleExposure() { m_pLabel->setPixmap(QPixmap()); }

void CRawModuleExposure::Reset()
{
    m_pLabel->setPixmap(QPixmap());
    m_bSelected = false;
    m_bMaster = false;
    m_iIndex = -1;
    m_pLabel->ResetCalculationState();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposure *e = m_pSeries ? m_pSeries->Exposure(m_iIndex) : nullptr;
    // With no exposure for the index, the present title stays, which after Reset() is the
    // placeholder.
    if (!e)
        return;
    const QString name = QFileInfo(e->GetFileName()).fileName();
    // The name is shortened to the current width, so both the show and the resize handler call
    // this again.
    setTitle(Helper::CaptionText(Helper::ElideText(name, QStringLiteral("..."), font(), width())));
    setToolTip(RawModuleToolTip(name));
}

void CRawModuleExposure::showEvent(QShowEvent *event)
{
    // Reset() hid the master label before m_bMaster was assigned, so its visibility is settled
    // when the card is shown.
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

// ---- strip -----------------------------------------------------------------------------------------

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent)
    : GUI::CScrollArea(parent, true)
{
    setObjectName(QStringLiteral("rawmodule_strip"));
    // 50 pixels wider than a thumbnail, whose width is the same extra plus 160; margins and the
    // permanent scroll bar share them.
    setFixedWidth(210 + RawModuleSideExtra(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto *inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    // Keeps the inner widget at the layout's size hint, so it follows the cards as they are added
    // and removed.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
    hide();
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { ClearExposures(); }

void CRawModuleExposureSeries::CreateExposures(const CExposureSeries *series)
{
    ClearExposures();
    m_pSeries = series;
    if (series)
        for (int i = 0; i < series->Count(); ++i) {
            const CExposure *e = series->Exposure(i);
            if (!e || e->Dark || e->Flat || e->Synthetic)
                continue;
            auto *card = new CRawModuleExposure(widget(), series);
            // Keeps the series index, which runs ahead of the strip position once an exposure is
            // skipped: with exposure 1 dark, the card at position 1 has index 2.
            card->m_iIndex = i;
            card->m_bMaster = e->Master;
            m_pLayout->addWidget(card);
            m_Exposures.append(card);
        }
    for (int p = 0; p < Count(); ++p) {
        CRawModuleExposure *card = m_Exposures[p];
        // Clicks are mapped to the strip position, not the series index, since OnExposureClicked()
        // looks the card up in m_Exposures.
        m_pSignalMapper->setMapping(card, p);
        connect(card, &CRawModuleExposure::SigClicked, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
        connect(card->Label(), &CRawModuleExposureLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
        if (card->m_bMaster) {
            // Clearing the others first keeps the selection single: with several masters the last
            // one wins, with none no card is selected.
            for (CRawModuleExposure *other : m_Exposures)
                other->m_bSelected = false;
            card->m_bSelected = true;
        }
    }
    setVisible(Count() > 1);
}

void CRawModuleExposureSeries::ClearExposures()
{
    while (!m_Exposures.isEmpty()) {
        CRawModuleExposure *card = m_Exposures.front();
        // The card leaves the mapper, the layout and the array before it is deleted, so none of
        // them is left holding it.
        m_pSignalMapper->removeMappings(card);
        m_pLayout->removeWidget(card);
        m_Exposures.remove(0);
        delete card;
    }
}

int CRawModuleExposureSeries::GetSelectedIndex() const
{
    for (int p = 0; p < Count(); ++p)
        if (m_Exposures[p]->m_bSelected)
            return p;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureIndex() const
{
    // With nothing selected the position is -1, which Card() turns into null.
    const CRawModuleExposure *card = Card(GetSelectedIndex());
    return card ? card->m_iIndex : -1;
}

void CRawModuleExposureSeries::UpdateImages(bool recalculate, const SRawModuleData &data)
{
    // A hidden strip (one usable exposure) computes no thumbnail.
    if (isHidden())
        return;
    // Each card passes its series index, the number the thumbnail request needs, not its place in
    // the strip.
    for (CRawModuleExposure *card : m_Exposures)
        card->Label()->UpdateThumbnail(recalculate, m_pSeries, card->m_iIndex, data);
}

void CRawModuleExposureSeries::OnExposureClicked(int position)
{
    if (position >= 0 && position < Count()) {
        for (CRawModuleExposure *card : m_Exposures)
            card->m_bSelected = false;
        m_Exposures[position]->m_bSelected = true;
        // The frame is painted by the label, so all labels are updated: one loses its frame and
        // another gains it.
        for (CRawModuleExposure *card : m_Exposures)
            card->Label()->update();
    }
    // Emitted even for a position out of range or a card already selected.
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    for (CRawModuleExposure *card : m_Exposures)
        if (card->Label()->IsCalculating()) {
            emit SigUpdate(4);
            return;
        }
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event)
{
    if (CRawModuleExposure *card = Card(GetSelectedIndex())) {
        // Starting from the bottom makes the result independent of the earlier scroll position:
        // ensureWidgetVisible() then scrolls up only as far as the selected card and its 50 pixel
        // margin need.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(card, 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
    // Plain widget showing: the strip keeps no border style of its own.
    QWidget::showEvent(event);
}
