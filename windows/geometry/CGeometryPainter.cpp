#include "windows/geometry/CGeometryPainter.h"

#include "windows/geometry/CGePaControls.h"
#include "windows/geometry/CGeometryLabel.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "engine/settings/MP_system.h"
#include "docks/postprocessing/CPPPickerControl.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>
#include <vector>

namespace {
namespace geometry_painter {
CGeometryPainter *s_pPainter = nullptr;
CGeometryPainter::ImageSource &imageSource()
{
    static CGeometryPainter::ImageSource source;
    return source;
}
} // namespace geometry_painter
} // namespace
using namespace geometry_painter;

void CPickerControlGeometry::getGeometrySet(int n, float out[8]) const { m_pControl->getGeometrySet(n, out); }
void CPickerControlGeometry::setGeometrySet(const float in[8], int n) { m_pControl->setGeometrySet(in, n); }
void CPickerControlGeometry::applyStoredValues(bool redraw) { m_pControl->applyStoredValues(redraw); }
void CPickerControlGeometry::emitValueUpdated() { m_pControl->emitValueUpdated(); }

CGeometryPainter::CGeometryPainter(QWidget *parent) : GUI::CDialog(parent)
{
    s_pPainter = this;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(800, 600);
    m_sizeFixed = QSize(int(float(screenSize.width()) * 0.8f), int(float(screenSize.height()) * 0.8f));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_sizeFixed);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    auto *titleRow = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    QFont font = m_pTitle->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitle->setFont(font);
    titleRow->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    layout->addLayout(titleRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pTopControls);

    auto *viewRow = new QHBoxLayout;
    m_pLabel = new CGeometryLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    viewRow->addWidget(m_pLabel);
    layout->addLayout(viewRow, 1);

    m_pBottomControls = new CGePaBottomControls(this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pBottomControls);

    m_pTopControls->InitSliders();
    m_pBottomControls->SetDisplayNone();
}

CGeometryPainter::~CGeometryPainter()
{
    if (s_pPainter == this)
        s_pPainter = nullptr;
}

void CGeometryPainter::SetImageSource(ImageSource source) { imageSource() = std::move(source); }

const unsigned short *CGeometryPainter::DisplayedImage(int *width, int *height)
{
    *width = *height = 0;
    return imageSource() ? imageSource()(width, height) : nullptr;
}

int CGeometryPainter::CurrentDisplayMode()
{
    return s_pPainter && s_pPainter->m_pBottomControls ? s_pPainter->m_pBottomControls->Display() : CGePaBottomControls::eDISPLAY_NONE;
}

bool CGeometryPainter::Show(CPPPickerControl *control, const QString &title)
{
    if (!control) {
        std::printf("CGeometryPainter::Show() -> Return value: 0\n");
        return false;
    }
    m_pControlPicker = std::make_unique<CPickerControlGeometry>(control);
    return Show(m_pControlPicker.get(), title);
}

bool CGeometryPainter::Show(IGeometryPicker *picker, const QString &heading)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitle->setText(heading);
        for (int i = 0; i < CGeometryLabel::kSlots; ++i)
            m_pLabel->Slot(i)->LoadFromPicker(picker);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    std::printf("CGeometryPainter::Show() -> Return value: %d\n", result ? 1 : 0);
    std::fflush(stdout);
    return result;
}

void CGeometryPainter::SetupShortcuts(CShortcutRegistry &registry)
{
    registry.SetGroup(QStringLiteral("GeometryPainter"));
    auto *mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
    static const char *names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < 4; ++i) {
            QShortcut *s = registry.CreateShortcut(this, QLatin1String(names[i]), kind);
            if (!s)
                continue;
            s->setAutoRepeat(false);
            s->blockSignals(true);
            mapper->setMapping(s, 4 * kind + i);
            connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            m_apMoveShortcuts[4 * kind + i] = s;
        }
    m_bShortcutsCreated = true;
    m_pBottomControls->SetupShortcuts(registry);
}

bool CGeometryPainter::RefreshIfVisible()
{
    if (!isVisible())
        return false;
    updateAll();
    return true;
}

void CGeometryPainter::updateAll()
{
    m_pLabel->UpdateView();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

void CGeometryPainter::OnUpdate() { updateAll(); }

void CGeometryPainter::OnUpdateGeometry()
{
    std::puts("CGeometryPainter::OnUpdateGeometry");
    if (!m_pPicker)
        return;
    // The engine evaluates the first "used count" sets of the row: a gap
    // (an empty slot before a used one, as a project may hold) would hide
    // the sets after it. Used sets move up in their order, the empty slots
    // follow with their values.
    std::vector<std::pair<SGeometrySet, CGeometry::EState>> used, empty;
    bool gap = false;
    for (int i = 0; i < CGeometryLabel::kSlots; ++i) {
        CGeometry *g = m_pLabel->Slot(i);
        if (g->IsUsed()) {
            gap = gap || !empty.empty();
            used.emplace_back(g->Set(), g->State());
        } else {
            empty.emplace_back(g->Set(), g->State());
        }
    }
    if (gap) {
        used.insert(used.end(), empty.begin(), empty.end());
        for (int i = 0; i < CGeometryLabel::kSlots; ++i) {
            CGeometry *g = m_pLabel->Slot(i);
            g->ClearSlot();
            g->Set().CopyFrom(used[std::size_t(i)].first);
            g->SetState(used[std::size_t(i)].second);
            g->UpdateHandles();
        }
    }
    m_pPicker->applyStoredValues(true);
    for (int i = 0; i < CGeometryLabel::kSlots; ++i)
        m_pLabel->Slot(i)->StoreToPicker(m_pPicker);
    m_pPicker->emitValueUpdated();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pPicker->applyStoredValues(true);
    for (int i = 0; i < CGeometryLabel::kSlots; ++i)
        m_pLabel->Slot(i)->LoadFromPicker(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int id)
{
    static const int steps[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                     {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const int sel = m_pLabel->FirstSelected();
    if (id >= 0 && id < 12 && sel >= 0 && m_pLabel->Slot(sel)->State() == CGeometry::eSELECTED) {
        CGeometry *g = m_pLabel->Slot(sel);
        g->SetCenterPx(g->GetCenterPx() + QPoint(steps[id][0], steps[id][1]));
    }
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    const double elapsed = MP_getElapsedMs(m_dLastTick);
    m_dLastTick = MP_getTimeStamp();
    m_pLabel->AdvancePhase(float(elapsed));
    repaint();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncWithSelection(true); }

void CGeometryPainter::setShortcutsBlocked(bool blocked)
{
    if (m_bShortcutsCreated)
        for (QShortcut *s : m_apMoveShortcuts)
            if (s)
                s->blockSignals(blocked);
    m_pBottomControls->SetShortcutsBlocked(blocked);
}

void CGeometryPainter::SetMouseInside(bool inside)
{
    m_bMouseInside = inside;
    setShortcutsBlocked(!inside);
    updateAll();
}

void CGeometryPainter::enterEvent(QEnterEvent *event)
{
    SetMouseInside(true);
    QWidget::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent *event)
{
    if (!geometry().contains(QCursor::pos()))
        SetMouseInside(false);
    QWidget::leaveEvent(event);
}

void CGeometryPainter::showEvent(QShowEvent *event)
{
    int w = 0, h = 0;
    DisplayedImage(&w, &h);
    m_pLabel->SetImageSize(w, h);
    m_dLastTick = MP_getTimeStamp();
    m_pTimer->start(100);
    updateAll();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event)
{
    m_pLabel->SetImageSize(0, 0);
    m_pTimer->stop();
    QWidget::hideEvent(event);
}
