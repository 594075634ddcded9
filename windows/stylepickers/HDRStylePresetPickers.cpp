/*
 * Builds three picker dialogs on one shared base class. Each constructor describes its grid and
 * hands buildPresets the callbacks for texts, icons and the click connection; buildPresets creates
 * the buttons in preset order and appends them to a common vector. A click runs the derived
 * window's slot, which passes sender() on, and the base looks that button up in the vector to get
 * the index. The callbacks count presets from 1, while the recorded index counts from 0.
 */
#include "windows/stylepickers/HDRStylePresetPickers.h"

#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// ---- the shared part ----------------------------------------------------------------------------

HDRStylePresetPicker::HDRStylePresetPicker(QWidget *parent)
    : HDRInfoDialog(parent)
{
}

HDRStylePresetPicker::~HDRStylePresetPicker() = default;

// In these pickers the answer only selects font sizes; the button sizes in the layouts are the
// same on every screen.
bool HDRStylePresetPicker::large() { return MP_UI_GetScreenWidth() >= 3840; }

void HDRStylePresetPicker::showEvent(QShowEvent *event)
{
    // A choice from an earlier showing is never reported again.
    m_iSelectedPreset = -1;
    QDialog::showEvent(event);
}

void HDRStylePresetPicker::done(int result) { QDialog::done(result); }

// Finds the button by comparing pointers, so the third button, built with k = 3, records 2. A
// sender that is not in the vector leaves the selection as it was, which is -1 after a fresh
// showing.
void HDRStylePresetPicker::presetClicked(QObject *sender)
{
    for (std::size_t i = 0; i < m_vPresetButtons.size(); ++i)
        if (m_vPresetButtons[i] == sender)
            m_iSelectedPreset = int(i);
    close();
}

// Runs the callbacks during the build and keeps none of them, so callers may capture local arrays
// by reference. name may be empty only when bNamedCells is false, since calling an empty
// std::function throws. layout.iPerRow is a divisor and must not be zero; question and nameLabels
// may be null.
QVBoxLayout *HDRStylePresetPicker::buildPresets(const SLayout &layout, QLabel *question, const QString &questionStyle,
                                                const std::function<QString(int)> &name, const QString &nameStyle,
                                                const std::function<QString(int)> &toolTip,
                                                const std::function<QString(int)> &icon,
                                                const std::function<void(QPushButton *)> &connectClick,
                                                std::vector<QLabel *> *nameLabels)
{
    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    if (question) {
        question->setAlignment(Qt::AlignCenter);
        question->setStyleSheet(questionStyle);
        content->addWidget(question, 0, Qt::AlignHCenter);
        content->addSpacing(10);
    }

    QHBoxLayout *row = nullptr;
    for (int k = 1; k <= layout.iPresets; ++k) {
        // Opens a row before the first preset and after each full one: with 5 presets at 3 per
        // row, k = 1 and k = 4 start rows of three and two. As k = 1 always passes the test, row
        // is set before its first use.
        if ((k - 1) % layout.iPerRow == 0) {
            row = new QHBoxLayout;
            content->addLayout(row);
            if (layout.bNamedCells)
                row->setAlignment(Qt::AlignHCenter);
        }
        // The dialog is the parent and deletes the button; m_vPresetButtons only holds plain
        // pointers to it.
        auto *button = new QPushButton(this);
        if (layout.bNamedCells) {
            auto *cell = new QVBoxLayout;
            row->addLayout(cell);
            auto *label = new QLabel(name(k), this);
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(nameStyle);
            cell->addWidget(label, 0, Qt::AlignHCenter);
            if (nameLabels)
                nameLabels->push_back(label);
            cell->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        } else {
            row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        }
        button->setFixedSize(layout.iButtonWidth, layout.iButtonHeight);
        button->setToolTip(GUI::ToolTipHtml(toolTip(k)));
        connectClick(button);
        // A missing picture leaves the button blank rather than failing.
        button->setIcon(QIcon::fromTheme(icon(k), QIcon()));
        // The append order defines the index: button k must land at position k - 1 for
        // presetClicked.
        m_vPresetButtons.push_back(button);
    }
    return content;
}

// ---- gradients ----------------------------------------------------------------------------------

HDRGradientWindow::HDRGradientWindow(QWidget *parent)
    : HDRStylePresetPicker(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    const QString tip = tr("Tooltip GradientButtonPreset auswählen");
    // 56 presets at 8 per row make 7 rows. The cells have no names, so the null name callback is
    // not called. The returned layout takes the close button's row below the presets.
    QVBoxLayout *content = buildPresets(
        SLayout{56, 8, 72, 72, false}, nullptr, QString(), nullptr, QString(), [&tip](int) { return tip; },
        [](int k) { return QString::asprintf("Gradient%02d", k); },
        [this](QPushButton *button) {
            connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        },
        nullptr);

    auto *closeRow = new QHBoxLayout;
    content->addLayout(closeRow);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    closeRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(GUI::ToolTipHtml(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

HDRGradientWindow::~HDRGradientWindow() = default;

// sender() is only set while a signal is calling the slot; a direct call would pass null, match no
// button and just close.
void HDRGradientWindow::gradientButtonClicked() { presetClicked(sender()); }

// Closes without touching the selection, so the -1 set by showEvent remains.
void HDRGradientWindow::confirmClicked() { close(); }

// ---- grain defaults -----------------------------------------------------------------------------

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget *parent)
    : HDRStylePresetPicker(parent)
{
    setWindowTitle(tr("Select a GrainDefault Preset"));
    const bool big = large();
    m_pTitleLabel = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    // Both arrays are indexed with k - 1 and captured by reference: each needs one entry per
    // preset of the layout and has to live until buildPresets returns.
    const QString names[] = {tr("GrainDefault 1 Name"), tr("GrainDefault 2 Name")};
    const QString tips[] = {tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                            tr("Tooltip GrainDefaultButton aktiv auswählen")};
    buildPresets(
        SLayout{2, 2, 504, 384, true}, m_pTitleLabel,
        big ? QStringLiteral("QLabel { font: bold 24px; }") : QStringLiteral("QLabel { font: bold 18px; }"),
        [&names](int k) { return names[k - 1]; },
        big ? QStringLiteral("QLabel { font: bold 20px; }") : QStringLiteral("QLabel { font: bold 15px; }"),
        [&tips](int k) { return tips[k - 1]; }, [](int k) { return QString::asprintf("graindefault_%02d", k); },
        [this](QPushButton *button) {
            connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        },
        &m_pPresetNameLabels);
}

HDRGrainDefaultWindow::~HDRGrainDefaultWindow() = default;

// Records 0 for the preset with the inactive tooltip and 1 for the one with the active tooltip.
void HDRGrainDefaultWindow::graindefaultButtonClicked() { presetClicked(sender()); }

void HDRGrainDefaultWindow::confirmClicked() { close(); }

// ---- tone-mapping styles ------------------------------------------------------------------------

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent)
    : HDRStylePresetPicker(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    const bool big = large();
    m_pTitleLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    // Has to keep as many entries as the layout has presets, 5 here, or the name callback would
    // read past the end.
    const QString names[] = {tr("TMStyle 1 Name"), tr("TMStyle 2 Name"), tr("TMStyle 3 Name"), tr("TMStyle 4 Name"),
                             tr("TMStyle 5 Name")};
    const QString tip = tr("Tooltip TMStyleButtonPreset auswählen");
    buildPresets(
        SLayout{5, 3, 370, 250, true}, m_pTitleLabel,
        big ? QStringLiteral("QLabel { font: bold 24px; }") : QStringLiteral("QLabel { font: bold 16px; }"),
        [&names](int k) { return names[k - 1]; },
        big ? QStringLiteral("QLabel { font: bold 20px; }") : QStringLiteral("QLabel { font: bold 14px; }"),
        [&tip](int) { return tip; }, [](int k) { return QString::asprintf("TMStyle%02d", k); },
        [this](QPushButton *button) {
            connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        },
        &m_pPresetNameLabels);
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::tmstyleButtonClicked() { presetClicked(sender()); }

void HDRTMStyleWindow::confirmClicked() { close(); }
