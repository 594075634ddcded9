/*
 * Draws a layer's colour circle and turns mouse input into new hue and saturation bounds in the
 * layer's settings. PrepareImages paints a plain wheel, RenderSelection darkens it by selection
 * weight, and paintCircle lays rims, guides and handles on top. A press fixes the grabbed handle
 * and its distance from the window's middle; moves just store the pointer and emit SigUpdate, and
 * the bounds follow when ApplyDrag runs. Wheel, pixel buffer, background and grey picture are
 * static, so one circle can replace what another has made, which is why sizes are compared before
 * the pictures are used.
 */
#include "windows/colourmodule/CColorImage.h"

#include "windows/colourmodule/CColorControls.h"
#include "windows/colourmodule/CColorLayer.h"
#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleControls.h"
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperExceptions.h"
#include "helper/HelperFunctions.h"
#include "windows/colourmodule/SColorLayerSettings.h"
#include "engine/colourmodule/MP_colourmodule.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ColorModule {

// Counts living objects, while s_iInitCount counts those between Init and DeInit; the second
// decides when the shared pictures are freed.
int CColorImage::s_iInstanceCount = 0;
int CColorImage::s_iInitCount = 0;
// Pixel memory behind m_SelectionImage. Those images wrap it without owning it, so none may be
// used after the buffer is destroyed. It holds the picture of the circle that rendered last.
Helper::CARGB32Buffer CColorImage::s_Pixels;
QImage CColorImage::s_BaseCircle;
QImage CColorImage::s_Background;
QImage CColorImage::s_OffScreen;

namespace {
constexpr float kInner = 50.0f;
// Reach in pixels to either side of a line, so a handle is 15 pixels wide to the mouse.
constexpr float kTolerance = 7.5f;
const QColor kHandle(159, 159, 159);
const QColor kSpokeOuter(111, 111, 111);
const QColor kHover(255, 255, 255);
const QColor kRimOuter(31, 31, 31);
const QColor kRimInner(63, 63, 63);
const QColor kCentreTone(23, 23, 23);
} // namespace

// The layer must outlive this object, since settings() reads through the stored pointer.
CColorImage::CColorImage(CColorLayer *layer) : GUI::CBaseLabel(layer), m_pLayer(layer)
{
    ++s_iInstanceCount;
    // Without tracking, Qt sends move events only while a button is down, and handles would not
    // light up on hover.
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage()
{
    s_iInstanceCount = std::max(0, s_iInstanceCount - 1);
    DeInit();
}

void CColorImage::Init()
{
    // A second call does nothing, so an object is counted once until DeInit has run.
    if (m_bInitialised)
        return;
    ++s_iInitCount;
    std::printf("ColorModule::CColorImage::CColorImage() - Init count: %d\n", s_iInitCount);
    m_bHover = false;
    m_bGreyValid = false;
    m_fPntMouse = QPointF();
    m_iHoveredHandle = m_iDraggedHandle = 0;
    m_fAngleOffset = m_fRadiusOffset = m_fHalfHueWindow = m_fHalfSatWindow = 0.0f;
    m_bInitialised = true;
}

// Lowers the count before calling CleanUp, which frees the shared pictures only when it finds the
// count at zero. In the reverse order the last circle would leave them allocated.
void CColorImage::DeInit()
{
    if (!m_bInitialised)
        return;
    s_iInitCount = std::max(0, s_iInitCount - 1);
    std::printf("ColorModule::CColorImage::~CColorImage() - Init count: %d\n", s_iInitCount);
    CleanUp();
    m_bInitialised = false;
}

bool CColorImage::HasSharedResources()
{
    return s_Pixels.GetSize().width() > 0 || !s_BaseCircle.isNull() || !s_Background.isNull() || !s_OffScreen.isNull();
}

void CColorImage::CleanUp()
{
    std::printf("ColorModule::CColorImage::CleanUp()\n");
    // Must go before s_Pixels.Destroy(), as it points into that memory. It is dropped even while
    // other circles still use the buffer.
    m_SelectionImage = QImage();
    if (s_iInitCount > 0)
        return;
    if (!HasSharedResources()) {
        std::printf("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.\n");
        return;
    }
    s_Pixels.Destroy();
    s_BaseCircle = QImage();
    s_Background = QImage();
    s_OffScreen = QImage();
    std::printf("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.\n");
}

SColorLayerSettings &CColorImage::settings() const { return m_pLayer->Settings(); }

int CColorImage::Side() const { return std::min(width(), height()); }

// Halves as integers, so a width of 301 gives 150.
QPointF CColorImage::Centre() const { return QPointF(width() / 2, height() / 2); }

// Leaves a margin of 6 pixels around the ring: a side of 300 gives 144.
float CColorImage::GetOuterRadius() const { return float(Helper::Round(float(Side()) / 2.0f) - 6); }

// Maps saturation 0.1 to 1 linearly onto the ring. With an outer radius of 144, 0.55 gives 0.45 /
// 0.9 = 0.5 and so 50 + 94 * 0.5 = 97. Values below 0.1 land on the inner rim. The max() around R
// keeps the clamp bounds in order when the widget is too small for a ring.
float CColorImage::SatToRadius(float sat) const
{
    const float R = GetOuterRadius();
    const float a = std::clamp(std::max(std::clamp(sat, 0.0f, 1.0f) - 0.1f, 0.0f) / 0.9f, 0.0f, 1.0f);
    return std::clamp(kInner + (R - kInner) * a, kInner, std::max(kInner, R));
}

float CColorImage::RadiusToSat(float radius) const
{
    const float R = GetOuterRadius();
    radius = std::clamp(radius, kInner, std::max(kInner, R));
    const float f = R > kInner ? std::clamp(std::max(radius - kInner, 0.0f) / (R - kInner), 0.0f, 1.0f) : 0.0f;
    return std::clamp(f * 0.9f + 0.1f, 0.1f, 1.0f);
}

// Angles run counter-clockwise from the right as in QLineF, hue runs clockwise from the top. Hue 0
// gives 450, wrapped to 90 (up); hue 0.25 gives 360, which points right.
float CColorImage::HueToAngle(float hue) { return Helper::WrapDegrees(450.0f - hue * 360.0f); }

float CColorImage::AngleToHue(float angle) { return std::clamp(Helper::WrapDegrees(450.0f - angle) / 360.0f, 0.0f, 1.0f); }

// A window across red has its minimum above its maximum, so a full turn is added before halving:
// 0.9 to 0.2 gives 2.1 / 2 = 1.05, wrapped to 0.05.
float CColorImage::GetHueCenter() const
{
    const SColorLayerSettings &s = settings();
    return WrapUnit(((s.m_fSrcHueMin >= s.m_fSrcHueMax ? 1.0f : 0.0f) + s.m_fSrcHueMax + s.m_fSrcHueMin) * 0.5f);
}

// The y part is subtracted because widget coordinates grow downwards.
QPointF CColorImage::PointAt(float hue, float radius) const
{
    const double a = HueToAngle(hue) * M_PI / 180.0;
    const QPointF c = Centre();
    return QPointF(c.x() + radius * std::cos(a), c.y() - radius * std::sin(a));
}

QPointF CColorImage::GetCenterHandlePos() const
{
    const SColorLayerSettings &s = settings();
    return PointAt(GetHueCenter(), SatToRadius((s.m_fSrcSatMin + s.m_fSrcSatMax) * 0.5f));
}

// Width as a fraction of the turn, also across red: 0.9 to 0.2 gives 1.2 - 0.9 = 0.3.
float CColorImage::hueWindowWidth() const
{
    const SColorLayerSettings &s = settings();
    const float lo = std::clamp(s.m_fSrcHueMin, 0.0f, 1.0f), hi = std::clamp(s.m_fSrcHueMax, 0.0f, 1.0f);
    return std::clamp((lo > hi ? hi + 1.0f : hi) - lo, 0.0f, 1.0f);
}

// ---- window setters ------------------------------------------------------------------

bool CColorImage::SetHueMin(float x)
{
    SColorLayerSettings &s = settings();
    const float cx = std::clamp(x, 0.0f, 1.0f), hm = std::clamp(s.m_fSrcHueMax, 0.0f, 1.0f);
    // Width the window would have with its lower bound at x. From 0.05 to 0.5 x is taken as is; up
    // to 0.75 the bound stops where the width is 0.5; otherwise the pointer is close to the upper
    // bound or has come round to it, and the width becomes 0.05. With the maximum at 0.6, x = 0.8
    // gives a width of 0.8 and wrap(0.8 + 0.8 - 1.05) = 0.55.
    const float w = hm + (cx > hm ? 1.0f : 0.0f) - cx;
    float n;
    if (w >= 0.05f && w <= 0.5f)
        n = x;
    else if (w > 0.5f && w <= 0.75f)
        n = WrapUnit(x + w - 0.5f);
    else
        n = WrapUnit(x + w - 1.05f);
    n = std::clamp(n, 0.0f, 1.0f);
    if (n == s.m_fSrcHueMin)
        return false;
    s.m_fSrcHueMin = n;
    s.UpdateCenters();
    return true;
}

bool CColorImage::SetHueMax(float x)
{
    SColorLayerSettings &s = settings();
    const float cx = std::clamp(x, 0.0f, 1.0f), cm = std::clamp(s.m_fSrcHueMin, 0.0f, 1.0f);
    // Mirror of SetHueMin with the lower bound fixed. With the minimum at 0.2, x = 0.8 is 0.1 too
    // wide and stops at 0.7, while x = 0.22 is too narrow and ends at 0.25.
    const float w = cx + (cm > cx ? 1.0f : 0.0f) - cm;
    float n;
    if (w >= 0.05f && w <= 0.5f)
        n = x;
    else if (w > 0.5f && w <= 0.75f)
        n = WrapUnit(x - (w - 0.5f));
    else
        n = WrapUnit(x - (w - 1.05f));
    n = std::clamp(n, 0.0f, 1.0f);
    if (n == s.m_fSrcHueMax)
        return false;
    s.m_fSrcHueMax = n;
    s.UpdateCenters();
    return true;
}

bool CColorImage::SetSatMin(float x)
{
    SColorLayerSettings &s = settings();
    // The lower bound stays 0.2 below the upper one but not below 0.1. The three cases keep the
    // limits of std::clamp in order, as it is undefined for a low limit above the high one. An
    // upper bound of 0.8 allows 0.1 to 0.6; one of 0.25 leaves 0.1 as the sole result.
    const float m = s.m_fSrcSatMax - 0.2f;
    if (m <= 0.0f)
        x = std::clamp(x, 0.0f, 0.1f);
    else if (m >= 0.1f)
        x = std::clamp(x, 0.1f, m);
    else
        x = std::clamp(x, m, 0.1f);
    const float n = std::clamp(x, 0.1f, 1.0f);
    if (n == s.m_fSrcSatMin)
        return false;
    s.m_fSrcSatMin = n;
    s.UpdateCenters();
    return true;
}

bool CColorImage::SetSatMax(float x)
{
    SColorLayerSettings &s = settings();
    // The same gap seen from the other side, cut off at 1: a lower bound of 0.3 lets the upper one
    // go down to 0.5.
    const float m = std::min(s.m_fSrcSatMin + 0.2f, 1.0f);
    x = x < m ? m : std::min(x, 1.0f);
    const float n = std::clamp(x, 0.1f, 1.0f);
    if (n == s.m_fSrcSatMax)
        return false;
    s.m_fSrcSatMax = n;
    s.UpdateCenters();
    return true;
}

bool CColorImage::MoveWindow(float hueCentre, float satCentre)
{
    SColorLayerSettings &s = settings();
    const float e = hueWindowWidth();
    const float f = std::clamp(s.m_fSrcSatMax - s.m_fSrcSatMin, 0.0f, 1.0f) * 0.5f;
    // The saturation centre may go only so far that neither edge leaves 0.1 to 1. For 0.3 to 0.7,
    // f is 0.2 and the centre stays within 0.3 to 0.8, so a request for 0.95 gives 0.6 to 1. For a
    // window over the whole range both limits are about 0.55 and rounding can swap them, hence the
    // two forms of the clamp.
    const float lo = f + 0.1f, hi = 1.0f - f;
    satCentre = lo <= hi ? std::clamp(satCentre, lo, hi) : std::clamp(satCentre, hi, lo);
    s.m_fSrcSatMin = std::clamp(satCentre - f, 0.1f, 1.0f);
    s.m_fSrcSatMax = std::clamp(satCentre + f, 0.1f, 1.0f);
    // Hue has no ends, so the bounds wrap: centre 0.95 and width 0.3 give 0.8 and 0.1.
    s.m_fSrcHueMin = WrapUnit(hueCentre - e / 2.0f);
    s.m_fSrcHueMax = WrapUnit(hueCentre + e / 2.0f);
    s.UpdateCenters();
    return true;
}

// ---- hit tests -------------------------------------------------------------------------

bool CColorImage::IsNearHueSpoke(const QPointF &p, float a, float hue) const
{
    // Turns the pointer's offset from the centre by the spoke's angle, so x is the distance along
    // the spoke and y the distance across it. The lower limit on x also rules out the opposite
    // side of the circle, where x is negative.
    const QPointF c = Centre();
    const double vx = p.x() - c.x(), vy = c.y() - p.y();
    const double t = HueToAngle(hue) * M_PI / 180.0;
    const double x = vx * std::cos(t) + vy * std::sin(t);
    const double y = -vx * std::sin(t) + vy * std::cos(t);
    return x >= kInner && x <= GetOuterRadius() + a && std::fabs(y) <= a;
}

bool CColorImage::IsNearHueHandle(const QPointF &p, float a) const
{
    return IsNearHueSpoke(p, a, settings().m_fSrcHueMin) || IsNearHueSpoke(p, a, settings().m_fSrcHueMax);
}

bool CColorImage::IsInHueSpan(const QPointF &p) const
{
    // Hue and angle grow in opposite directions, so the maximum hue gives the start b and the
    // minimum hue the end c. Angles at or before the start are lifted by a full turn. Hues 0.2 to
    // 0.4 give b = 306 and c = 18, lifted to 378; a pointer at 0 degrees becomes 360 and lies
    // inside.
    float b = HueToAngle(settings().m_fSrcHueMax);
    float c = HueToAngle(settings().m_fSrcHueMin);
    float d = Helper::WrapDegrees(Helper::AngleDegrees(p, Centre()) + 180.0f);
    if (b >= d)
        d += 360.0f;
    if (b >= c)
        c += 360.0f;
    return b <= d && d <= c;
}

bool CColorImage::IsNearSatCircle(const QPointF &p, float a, float sat) const
{
    // Points close to a spoke are left to it, so at the corners of the window the hue handle wins
    // although UpdateHoverHandle asks for the arcs first.
    if (!IsInHueSpan(p) || IsNearHueHandle(p, kTolerance))
        return false;
    const float d = Helper::Distance(p, Centre()), r = SatToRadius(sat);
    return d >= r - a && d <= r + a;
}

bool CColorImage::IsNearSatHandle(const QPointF &p, float a) const
{
    return IsNearSatCircle(p, a, settings().m_fSrcSatMin) || IsNearSatCircle(p, a, settings().m_fSrcSatMax);
}

bool CColorImage::IsInSatBand(const QPointF &p) const
{
    const float d = Helper::Distance(p, Centre());
    return d >= SatToRadius(settings().m_fSrcSatMin) && d <= SatToRadius(settings().m_fSrcSatMax);
}

bool CColorImage::IsInWindow(const QPointF &p) const { return IsInHueSpan(p) && IsInSatBand(p); }

bool CColorImage::UpdateHoverHandle()
{
    const int before = m_iHoveredHandle;
    // During a drag the grabbed handle stays lit wherever the pointer goes.
    if (m_iDraggedHandle != 0) {
        m_iHoveredHandle = m_iDraggedHandle;
    } else {
        m_iHoveredHandle = 0;
        // The sector is tested last because the zones of the four handles reach into it.
        if (m_bHover) {
            const SColorLayerSettings &s = settings();
            if (IsNearSatCircle(m_fPntMouse, kTolerance, s.m_fSrcSatMin))
                m_iHoveredHandle = eSAT_MIN;
            else if (IsNearSatCircle(m_fPntMouse, kTolerance, s.m_fSrcSatMax))
                m_iHoveredHandle = eSAT_MAX;
            else if (IsNearHueSpoke(m_fPntMouse, kTolerance, s.m_fSrcHueMin))
                m_iHoveredHandle = eHUE_MIN;
            else if (IsNearHueSpoke(m_fPntMouse, kTolerance, s.m_fSrcHueMax))
                m_iHoveredHandle = eHUE_MAX;
            else if (IsInWindow(m_fPntMouse))
                m_iHoveredHandle = eSECTOR;
        }
    }
    return before != m_iHoveredHandle;
}

bool CColorImage::ApplyDrag()
{
    const QPointF c = Centre();
    // At the exact centre the pointer has no direction, so there is no angle to work with.
    if (m_iDraggedHandle == 0 || m_fPntMouse == c)
        return false;
    QLineF line(c, m_fPntMouse);
    const QLineF ref(c, GetCenterHandlePos());
    // Signed angle from the window's middle to the pointer. The corrections deal with the step
    // between 360 and 0: a pointer at 10 and a middle at 350 give -340, then 20.
    float r = float(line.angle() - ref.angle());
    if (r < -90.0f)
        r += 360.0f;
    if (r > 90.0f)
        r -= 360.0f;
    const float t = std::fabs(r);
    // Inside the hole a tiny movement swings the angle widely, so the handles that depend on it
    // hold still there.
    const bool outside = line.length() > kInner;
    switch (m_iDraggedHandle) {
    case eHUE_MIN:
        if (!outside)
            return false;
        // The bracket is the distance between the grabbed point and the spoke, fixed at the press;
        // without it the spoke would jump to the pointer. A middle at 90, half a window of 30 and
        // a press at 122 give 32 - 30 = 2, so a pointer at 140 puts the spoke at 138.
        line.setAngle(line.angle() - (m_fAngleOffset - m_fHalfHueWindow));
        break;
    case eHUE_MAX:
        if (!outside)
            return false;
        line.setAngle(line.angle() - (m_fHalfHueWindow + m_fAngleOffset));
        break;
    case eSAT_MIN:
        // Distance from the centre has no sign, so a pointer dragged through to the far side would
        // push the arc out again. The arc follows only up to 20 degrees beyond the window's span.
        if (!(m_fHalfHueWindow + 20.0f > t))
            return false;
        line.setLength(line.length() - (m_fHalfSatWindow + m_fRadiusOffset));
        break;
    case eSAT_MAX:
        if (!(m_fHalfHueWindow + 20.0f > t))
            return false;
        line.setLength(line.length() - (m_fRadiusOffset - m_fHalfSatWindow));
        break;
    case eSECTOR:
        if (!outside)
            return false;
        line.setAngle(line.angle() - m_fAngleOffset);
        line.setLength(line.length() - m_fRadiusOffset);
        break;
    default:
        return false;
    }
    const float length = std::clamp(float(line.length()), kInner, std::max(kInner, GetOuterRadius()));
    const float sat = RadiusToSat(length);
    const float hue = AngleToHue(float(line.angle()));
    switch (m_iDraggedHandle) {
    case eHUE_MIN: SetHueMin(hue); break;
    case eHUE_MAX: SetHueMax(hue); break;
    case eSAT_MIN: SetSatMin(sat); break;
    case eSAT_MAX: SetSatMax(sat); break;
    default: MoveWindow(hue, sat); break;
    }
    // Tells that the drag was handled, even if a setter was at its limit and changed nothing.
    return true;
}

// ---- pictures ----------------------------------------------------------------------------

bool CColorImage::PrepareImages()
{
    const int s = Side();
    // The wheel is made once per side length and reused. If painting fails it is dropped, so the
    // next call tries again.
    if (s > 0 && (s_BaseCircle.isNull() || s_BaseCircle.size() != QSize(s, s))) {
        s_BaseCircle = QImage(s, s, QImage::Format_ARGB32);
        if (!Helper::PaintColorWheel(s_BaseCircle, 6, kInner, {1.0f, 0.1f}, 1.0f, true, false)) {
            s_BaseCircle = QImage();
            return false;
        }
        std::printf("ColorModule::CColorImage(): Base color circle image generated.\n");
    }
    if (s <= 0)
        throw Helper::CExceptionInvalidParameter();
    // If this object's image already wraps the current memory, redrawing is enough. The address is
    // compared because another circle may have recreated the buffer since.
    if (s_Pixels.GetSize() == QSize(s, s)) {
        if (m_SelectionImage.size() == QSize(s, s) && m_SelectionImage.constBits() == reinterpret_cast<const uchar *>(s_Pixels.HandleClearPolicy()))
            return RenderSelection();
    } else {
        s_Pixels.Create(QSize(s, s), Helper::CGrowingBufferBase::eCP_ON_CREATE);
        std::printf("ColorModule::CColorImage(): Image buffer created.\n");
    }
    // The image uses the buffer as its scan lines, 4 bytes per pixel, and copies nothing.
    m_SelectionImage = QImage(reinterpret_cast<uchar *>(s_Pixels.HandleClearPolicy()), s, s, s * 4, QImage::Format_ARGB32);
    // RenderSelection skips pixels that are transparent in the wheel, so old contents would remain
    // there without this fill.
    m_SelectionImage.fill(Qt::transparent);
    std::printf("ColorModule::CColorImage(): image object created.\n");
    return RenderSelection();
}

bool CColorImage::RenderSelection()
{
    const int s = Side();
    if (s <= 0 || s_Pixels.GetSize() != QSize(s, s) || m_SelectionImage.size() != QSize(s, s) ||
        s_BaseCircle.size() != QSize(s, s))
        return false;
    const SColorLayerSettings &st = settings();
    // Brightness follows the source value but never sinks to black: value 0 gives 0.25, value 1
    // gives 1.
    const float L = std::clamp(st.m_fSrcVal * 0.75f + 0.25f, 0.25f, 1.0f);
    const float R = GetOuterRadius();
    const QPointF c = QRectF(m_SelectionImage.rect()).center();
    const float maxD2 = (R + 2.0f) * (R + 2.0f);
    for (int y = 0; y < s; ++y) {
        const QRgb *base = reinterpret_cast<const QRgb *>(s_BaseCircle.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(m_SelectionImage.scanLine(y));
        for (int x = 0; x < s; ++x) {
            const QRgb b = base[x];
            if (qAlpha(b) == 0)
                continue;
            const float dx = float(x - c.x()), dy = float(y - c.y());
            const float d2 = dx * dx + dy * dy;
            // 2304 is 48 squared: the ring is taken two pixels wider on both sides. Comparing
            // squares saves a root for each pixel.
            if (d2 >= 2304.0f && d2 <= maxD2) {
                const float r = qRed(b) / 255.0f, g = qGreen(b) / 255.0f, bl = qBlue(b) / 255.0f;
                const float v = std::max(r, std::max(g, bl));
                const float w = MP_CM_GetSelectionWeight(r, g, bl, st.m_fSrcHueMin, st.m_fSrcHueMax, st.m_fSrcSatMin,
                                                         st.m_fSrcSatMax, v, st.m_fSrcSoftness, st.m_bInverted ? 1 : 0, 0);
                // Unselected colours keep half their brightness: weight 0 gives 0.5 and weight 1
                // gives 1, each times L.
                const float f = std::clamp(w * 0.5f + 0.5f, 0.5f, 1.0f) * L;
                out[x] = qRgba(int(qRed(b) * f), int(qGreen(b) * f), int(qBlue(b) * f), 255);
            } else {
                out[x] = b;
            }
        }
    }
    return true;
}

bool CColorImage::CreateBackgroundImage()
{
    const int s = Side();
    // False both for a zero side and when the background already fits; true means a new one was
    // painted.
    if (s <= 0 || s_Background.size() == QSize(s, s))
        return false;
    s_Background = QImage(s, s, QImage::Format_ARGB32);
    s_Background.fill(Qt::black);
    QPainter p(&s_Background);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::SolidLine));
    const QColor styleBackground = GUI::StyleTokenColor();
    const QPointF c = Centre();
    const float h = Helper::Distance(GetContentsRect().topLeft(), c);
    const float l = GetOuterRadius() + 10.0f;
    // Circles shrink from the corner distance h to l, ten pixels outside the ring, each painted
    // over the one before. Squaring t holds the style colour longer near the corners.
    for (int k = 0; k < 32; ++k) {
        const float t = k / 32.0f;
        const QColor col = Helper::InterpolateColor(styleBackground, kCentreTone, t * t);
        p.setPen(col);
        p.setBrush(col);
        Helper::DrawCircleF(p, c, std::clamp(h + (l - h) * t, std::min(h, l), std::max(h, l)));
    }
    p.setPen(kCentreTone);
    p.setBrush(kCentreTone);
    Helper::DrawCircleF(p, c, l);
    for (int k = 0; k < 32; ++k) {
        const QColor col = Helper::InterpolateColor(kCentreTone, styleBackground, k / 32.0f);
        p.setPen(col);
        p.setBrush(col);
        Helper::DrawCircleF(p, c, std::clamp(40.0f - 40.0f * k / 32.0f, 0.0f, 40.0f));
    }
    return true;
}

bool CColorImage::isLive() const { return settings().m_bActive && m_pLayer->isEnabled(); }

// ---- events --------------------------------------------------------------------------------

void CColorImage::mousePressEvent(QMouseEvent *event)
{
    m_fPntMouse = event->position();
    m_bHover = true;
    // Has to come before the next line, which takes the handle under the pointer as the one to
    // drag.
    UpdateHoverHandle();
    m_iDraggedHandle = m_iHoveredHandle;
    const QPointF c = Centre();
    const QLineF press(c, event->position()), ref(c, GetCenterHandlePos());
    // These four values freeze the window as it is at the press; ApplyDrag needs them because the
    // bounds themselves change during the drag.
    m_fAngleOffset = float(press.angle() - ref.angle());
    m_fRadiusOffset = float(press.length() - ref.length());
    m_fHalfHueWindow = hueWindowWidth() * 0.5f * 360.0f;
    const SColorLayerSettings &s = settings();
    // Half the saturation window in pixels: 0.3 to 0.7 at an outer radius of 144 gives 0.2 / 0.9 *
    // 94, about 20.9.
    m_fHalfSatWindow = std::clamp(s.m_fSrcSatMax - s.m_fSrcSatMin, 0.0f, 1.0f) * 0.5f / (1.0f - 0.1f) *
                       (GetOuterRadius() - kInner);
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the signal, so whoever handles it already finds DraggedHandle() at 0.
    m_iDraggedHandle = 0;
    emit SigUpdate(0x73);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_fPntMouse = event->position();
    m_bHover = true;
    if (m_iDraggedHandle == 0)
        UpdateHoverHandle();
    bool changed = false;
    // An arc opens to its end of the range, the sector opens both; hue is left alone. The setter
    // stands before || so that it runs even when changed is already true.
    if (m_iHoveredHandle == eSAT_MIN || m_iHoveredHandle == eSECTOR)
        changed = SetSatMin(0.1f) || changed;
    if (m_iHoveredHandle == eSAT_MAX || m_iHoveredHandle == eSECTOR)
        changed = SetSatMax(1.0f) || changed;
    if (changed)
        emit SigUpdate(0x73);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent *event)
{
    m_bHover = true;
    m_fPntMouse = event->position();
    uint flags = 0;
    if (m_iDraggedHandle != 0) {
        CColorModule *module = m_pLayer->Owner() ? m_pLayer->Owner()->Module() : nullptr;
        // A missing owner, module or set of controls counts as not realtime.
        const bool realtime = module && module->DisplayControls() && module->DisplayControls()->IsRealtime();
        flags = realtime ? 0x73 : 0x10;
    }
    emit SigUpdate(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CColorImage::leaveEvent(QEvent *event)
{
    m_bHover = false;
    m_fPntMouse = QPointF(0, 0);
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CColorImage::showEvent(QShowEvent *event)
{
    // s_OffScreen is shared while this flag is per object; another circle may have drawn over it
    // while this one was hidden.
    m_bGreyValid = false;
    GUI::CBaseLabel::showEvent(event);
}

void CColorImage::paintCircle(QPainter &p, bool live)
{
    const int s = Side();
    const QRectF contents = GetContentsRect();
    const QPointF c = Centre();
    const QPointF origin(c.x() - s / 2.0, c.y() - s / 2.0);
    // Source mode replaces pixels along with their alpha, so the transparent fill really clears
    // the off-screen picture.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The background is left out of the off-screen picture; paintEvent puts it underneath after
    // the conversion, so it keeps its colour.
    if (live) {
        p.fillRect(contents, Qt::black);
        if (s_Background.size() == QSize(s, s))
            p.drawImage(origin, s_Background);
    } else {
        p.fillRect(contents, Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Leaves the picture out while the shared buffer has the size of another circle.
    if (s_Pixels.GetSize() == QSize(s, s) && m_SelectionImage.size() == QSize(s, s))
        p.drawImage(origin, m_SelectionImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const float R = GetOuterRadius();
    for (const auto &[w, col] : {std::pair<int, QColor>{3, kRimOuter}, std::pair<int, QColor>{1, kRimInner}}) {
        p.setPen(QPen(col, w));
        Helper::DrawCircleF(p, c, R);
        Helper::DrawCircleF(p, c, kInner);
    }
    const SColorLayerSettings &st = settings();
    QPen guide(QColor(255, 255, 255), 1, Qt::DotLine);
    p.setOpacity(0.25);
    p.setPen(guide);
    if (SatToRadius(st.m_fSrcSatMin) > 55.0f)
        Helper::DrawCircleF(p, c, SatToRadius(st.m_fSrcSatMin));
    if (SatToRadius(st.m_fSrcSatMax) < R - 5.0f)
        Helper::DrawCircleF(p, c, SatToRadius(st.m_fSrcSatMax));
    p.setOpacity(1.0);
    const int h = m_iHoveredHandle;
    // Draws a spoke in three pieces; the middle one, between the arcs, also lights up when the
    // sector is hovered.
    auto spoke = [&](int handle, float hue) {
        const float r0 = SatToRadius(st.m_fSrcSatMin), r1 = SatToRadius(st.m_fSrcSatMax);
        const QColor outer = h == handle ? kHover : kSpokeOuter;
        const QColor middle = (h == handle || h == eSECTOR) ? kHover : kHandle;
        p.setPen(QPen(outer, 3));
        p.drawLine(PointAt(hue, kInner), PointAt(hue, r0));
        p.drawLine(PointAt(hue, r1), PointAt(hue, R));
        p.setPen(QPen(middle, 3));
        p.drawLine(PointAt(hue, r0), PointAt(hue, r1));
    };
    // Arcs start at the maximum hue and run counter-clockwise: 0.2 to 0.4 gives a start of 306 and
    // a span of 72 degrees.
    auto arc = [&](int handle, float sat) {
        p.setPen(QPen((h == handle || h == eSECTOR) ? kHover : kHandle, 3));
        const float a0 = HueToAngle(st.m_fSrcHueMax);
        const float span = Helper::WrapDegrees(HueToAngle(st.m_fSrcHueMin) - a0);
        Helper::DrawArcF(p, c, SatToRadius(sat), a0, span);
    };
    // What is drawn last lies on top, so the pair of handles near the pointer goes last.
    if (m_bHover && IsNearHueHandle(m_fPntMouse, kTolerance)) {
        arc(eSAT_MIN, st.m_fSrcSatMin);
        arc(eSAT_MAX, st.m_fSrcSatMax);
        spoke(eHUE_MIN, st.m_fSrcHueMin);
        spoke(eHUE_MAX, st.m_fSrcHueMax);
    } else if (m_bHover && IsNearSatHandle(m_fPntMouse, kTolerance)) {
        spoke(eHUE_MIN, st.m_fSrcHueMin);
        spoke(eHUE_MAX, st.m_fSrcHueMax);
        arc(eSAT_MIN, st.m_fSrcSatMin);
        arc(eSAT_MAX, st.m_fSrcSatMax);
    } else {
        spoke(eHUE_MIN, st.m_fSrcHueMin);
        arc(eSAT_MIN, st.m_fSrcSatMin);
        spoke(eHUE_MAX, st.m_fSrcHueMax);
        arc(eSAT_MAX, st.m_fSrcSatMax);
    }
}

void CColorImage::paintEvent(QPaintEvent *)
{
    const QRectF contents = GetContentsRect();
    if (contents.isEmpty())
        return;
    const bool live = isLive();
    if (live) {
        // This path bypasses s_OffScreen, so a grey picture made earlier may be out of date when
        // the layer next goes inactive.
        m_bGreyValid = false;
        QPainter p(this);
        paintCircle(p, true);
        return;
    }
    if (s_OffScreen.size() != size()) {
        s_OffScreen = QImage(size(), QImage::Format_ARGB32);
        m_bGreyValid = false;
    }
    if (!m_bGreyValid) {
        {
            // The block ends the painter before the conversion works on the same image.
            QPainter p(&s_OffScreen);
            paintCircle(p, false);
        }
        // If this fails the flag stays false, the circle is left out below and the next paint
        // tries again.
        if (Helper::ConvertToGreyscale(s_OffScreen)) {
            m_bGreyValid = true;
            std::printf("ColorModule::CColorImage::paintEvent(): Greyscale image generated.\n");
        }
    }
    QPainter p(this);
    const int s = Side();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(contents, Qt::black);
    if (s_Background.size() == QSize(s, s))
        p.drawImage(QPointF(Centre().x() - s / 2.0, Centre().y() - s / 2.0), s_Background);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_bGreyValid)
        p.drawImage(QPointF(0, 0), s_OffScreen);
}

} // namespace ColorModule
