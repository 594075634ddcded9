/*
 * Lets the user pick a colour from a rendered field and a border shape, and keeps both choices
 * pending until they are confirmed. A press or drag in the field arrives as two fractions, which
 * are stored as the marker position and passed to the redraw; there the renderer returns the
 * colour under the marker as the new pending colour. Confirming copies the pending pair over the
 * accepted pair, discarding just closes. The owner has to set the accepted pair before showing,
 * because the show handler derives the bright or dark variant and the marker from it.
 */
#include "windows/style/HDRStyleSelectWindow.h"
#include "gui/GUIFit.h"

#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_preferences.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <vector>

void HDRStyleColorLabel::report(const QPointF &position)
{
    // During a drag the position can lie outside the label, so the fractions are clamped: on a
    // field 350 wide, x = 175 gives 0.5 and x = -20 gives 0.001. The max with 1 avoids a division
    // by zero.
    const float x = std::clamp(float(position.x()) / float(std::max(1, width())), 0.001f, 0.999f);
    const float y = std::clamp(float(position.y()) / float(std::max(1, height())), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // Without mouse tracking moves arrive only while a button is held.
    if (event->buttons() != Qt::NoButton)
        report(event->position());
}

bool HDRStyleSelectWindow::large() const { return MP_UI_GetScreenWidth() >= 3840; }

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    const bool big = large();

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(big ? 825 : 550);
    content->addWidget(group);
    auto *groupLayout = new QVBoxLayout(group);

    auto *fieldRow = new QHBoxLayout;
    groupLayout->addLayout(fieldRow);
    const QString frame = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
    m_pColorField = new HDRStyleColorLabel(group);
    m_pColorField->setFixedSize(big ? 525 : 350, big ? 225 : 150);
    m_pColorPreview = new HDRStyleColorLabel(group);
    m_pColorPreview->setFixedSize(big ? 225 : 150, big ? 225 : 150);
    for (QLabel *label : {static_cast<QLabel *>(m_pColorField), static_cast<QLabel *>(m_pColorPreview)}) {
        label->setScaledContents(true);
        label->setStyleSheet(frame);
    }
    fieldRow->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fieldRow->addWidget(m_pColorPreview, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Only the field is connected; the preview has the same type, but its signal has no receiver
    // here.
    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    auto *optionRow = new QHBoxLayout;
    groupLayout->addLayout(optionRow);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    for (QCheckBox *box : {m_pBrightCheckBox, m_pBorderCheckBox}) {
        box->setChecked(true);
        optionRow->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
    }
    // clicked is emitted for user actions only, so the setChecked calls in setStyle and showEvent
    // do not run these handlers.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto *buttons = new QHBoxLayout;
    content->addLayout(buttons);
    buttons->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    for (QPushButton *button : {m_pConfirmButton, m_pDiscardButton}) {
        button->setFixedSize(big ? 126 : 86, big ? 42 : 34);
        GUI::WidenToText(button);
        buttons->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetCancelButtonStyle(m_pDiscardButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);

    m_pColorField->setToolTip(GUI::ToolTipHtml(tr("Tooltip ColorSelectLabel")));
    m_pColorPreview->setToolTip(GUI::ToolTipHtml(tr("Tooltip ColorLabel")));
    m_pBrightCheckBox->setToolTip(GUI::ToolTipHtml(tr("Tooltip helles Design")));
    m_pBorderCheckBox->setToolTip(GUI::ToolTipHtml(tr("Tooltip rundes Design")));
    m_pConfirmButton->setToolTip(GUI::ToolTipHtml(tr("tooltip Übernehmen")));
    m_pDiscardButton->setToolTip(GUI::ToolTipHtml(tr("tooltip Verwerfen")));
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

// Makes accepted and pending values equal and drops all bits above the low 24. Nothing is redrawn
// here; showEvent does that and replaces the pending colour with the one the renderer returns.
void HDRStyleSelectWindow::setStyle(int colour, bool roundBorder)
{
    m_iStyleColor = m_iPendingStyleColor = colour & 0xFFFFFF;
    m_bRoundBorder = m_bPendingRoundBorder = roundBorder;
    m_pBorderCheckBox->setChecked(roundBorder);
}

void HDRStyleSelectWindow::updateColorField(float x, float y)
{
    const bool big = large();
    const bool bright = m_pBrightCheckBox->isChecked();
    {
        const int w = big ? 525 : 350;
        const int h = big ? 225 : 150;
        std::vector<unsigned int> field;
        bool ok = true;
        try {
            field.resize(std::size_t(w) * h);
        } catch (const std::bad_alloc &) {
            ok = false; // the field and the pending colour stay as they were
        }
        if (ok) {
            // One call both paints the field and returns the colour at (x, y), so each successful
            // redraw sets the pending colour.
            m_iPendingStyleColor = MP_renderStyleColorField(field.data(), w, h, w, x, y, bright ? 1 : 0);
            // The QImage only wraps the vector's memory, with 4 * w bytes per row (1400 for w =
            // 350), so the pixmap has to be made while the vector is alive.
            const QImage image(reinterpret_cast<const uchar *>(field.data()), w, h, 4 * w, QImage::Format_ARGB32);
            m_pColorField->setPixmap(QPixmap::fromImage(image));
        }
    }
    // Also reached when the field buffer could not be allocated; the preview then shows the
    // earlier pending colour.
    const int side = big ? 225 : 150;
    QImage preview(side, side, QImage::Format_ARGB32);
    if (preview.isNull())
        return;
    preview.fill(QColor::fromRgb(QRgb(0xFF000000u | unsigned(m_iPendingStyleColor))));
    m_pColorPreview->setPixmap(QPixmap::fromImage(preview));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fColorX = x;
    m_fColorY = y;
    updateColorField(x, y);
}

// Leaves the marker where it is and renders the other variant, which also replaces the pending
// colour.
void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorField(m_fColorX, m_fColorY); }

void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bPendingRoundBorder = m_pBorderCheckBox->isChecked(); }

void HDRStyleSelectWindow::discardClicked() { close(); }

// Neither button sets a result code here: the owner learns the outcome from the accepted pair, so
// that is written before closing.
void HDRStyleSelectWindow::confirmClicked()
{
    m_iStyleColor = m_iPendingStyleColor;
    m_bRoundBorder = m_bPendingRoundBorder;
    close();
}

// No information panel: the plain dialog's handling.
void HDRStyleSelectWindow::done(int result) { QDialog::done(result); }

void HDRStyleSelectWindow::showEvent(QShowEvent *event)
{
    // The channel sum picks the variant: 0x808080 gives 3 * 128 = 384 and counts as bright,
    // 0x7F8080 gives 383 and counts as dark. The check box must be set before updateColorField,
    // which reads the variant from it.
    const int sum = ((m_iStyleColor >> 16) & 0xFF) + ((m_iStyleColor >> 8) & 0xFF) + (m_iStyleColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum >= 384);
    MP_findStyleColorPosition(large() ? 675 : 400, 100, m_iStyleColor, sum >= 384 ? 1 : 0, &m_fColorX, &m_fColorY);
    updateColorField(m_fColorX, m_fColorY);
    QDialog::showEvent(event);
}
