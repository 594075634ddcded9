/*
 * Turns positions of the zoom and brightness sliders into settings of the preview image, and shows
 * a master exposure's size and recording data as text. The options area works in both directions:
 * a slider change goes through a static position-to-value function to the image and then out as
 * SigUpdate, while UpdateFromImage reads the image back through the inverse functions. The
 * information area only displays, and is filled by UpdateInfoField. The formulas and text builders
 * are static and need no widget.
 */
#include "windows/rawmodule/CRawModuleAreas.h"

#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleImage.h"

#include "gui/GUISlider.h"

#include "model/CExposure.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Touches the label only when the text changes, so repeated updates for the same exposure cause no
// setText calls.
void setIfDifferent(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}
} // namespace

// ---- options area ----------------------------------------------------------------------------------

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget *parent, CRawModuleImage *image)
    : HDRCollapsible(parent)
    , m_pImage(image)
{
    setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    SetTitle(tr("Optionen"));
    auto *content = new QWidget(this);
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // The start position doubles as the slider's default value. It is set before the signals are
    // connected below, so building the area never calls into m_pImage.
    auto makeSlider = [&](const QString &title, const QString &stops, float start, const QString &tip) {
        auto *slider = new GUI::CSlider(content, title, tr("-"), tr("+"));
        slider->SetGradient(stops);
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetDefaultValueRel(start);
        slider->SetValueRel(start, true);
        slider->SetTracking(true);
        slider->setToolTip("<H4><p>" + tip + "</p></H4><p></p>");
        layout->addWidget(slider);
        return slider;
    };
    m_pZoomSlider = makeSlider(tr("Zoom"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                               tr("tooltip Raw Adjust Window Zoom"));
    // The middle position 0.5 corresponds to a gain of 1, that is, unchanged brightness.
    m_pBrightnessSlider = makeSlider(tr("Helligkeit"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0.5f,
                                     tr("tooltip Raw Adjust Window Brightness"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
    AddWidget(content, true, true);
}

CRawModuleOptionsAera::~CRawModuleOptionsAera() = default;

// Equal slider steps multiply the zoom by equal factors. With maxZoom 4, l is about 14.5, so r =
// 0.5 gives 1.1^7.27, about 2, and r = 1 gives 4. A maxZoom below 1 makes l zero and the result 1
// for every position.
float CRawModuleOptionsAera::ZoomFromPosition(float r, float maxZoom)
{
    const float l = maxZoom < 1.0f ? 0.0f : Helper::LogBase(1.1f, maxZoom);
    return std::pow(1.1f, std::clamp(r * l, 0.0f, l));
}

float CRawModuleOptionsAera::PositionFromZoom(float zoom, float maxZoom)
{
    const float l = maxZoom < 1.0f ? 0.0f : Helper::LogBase(1.1f, maxZoom);
    // Guards the division by l, which is zero for a maxZoom of 1 or less, and the logarithm, which
    // needs a positive zoom. Otherwise zoom 2 of at most 4 gives 0.5, and a zoom below 1 is
    // clamped to 0.
    if (l <= 0.0f || zoom <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, zoom) / l, 0.0f, 1.0f);
}

// Maps r linearly to a base b from 0.6 to 1.4, then squares b below 1 and takes its fourth power
// from 1 on. So r = 0 gives 0.36, r = 0.5 gives 1 and r = 1 gives about 3.84. Both branches meet
// at 1, so the curve has no jump.
float CRawModuleOptionsAera::GainFromPosition(float r)
{
    const float b = 0.6f + r * 0.79999995f;
    if (b < 0.6f)
        return 0.36f;
    if (b > 1.4f)
        return std::pow(1.4f, 4.0f);
    return b < 1.0f ? b * b : b * b * b * b;
}

float CRawModuleOptionsAera::PositionFromGain(float g)
{
    // The choice of root must mirror the choice of power in GainFromPosition: gain 0.36 gives root
    // 0.6 and position 0, gain 3.84 gives root 1.4 and position 1.
    const float root = g >= 1.0f ? std::pow(g, 0.25f) : std::sqrt(std::max(0.0f, g));
    return std::clamp((root - 0.6f) / 0.79999995f, 0.0f, 1.0f);
}

void CRawModuleOptionsAera::OnZoom()
{
    m_pImage->SetZoom(ZoomFromPosition(m_pZoomSlider->GetValueRel(), m_pImage->GetMaxZoom()));
    // The image already has its new zoom when the signal goes out. Changes here leave the working
    // record alone.
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    m_pImage->SetGamma(GainFromPosition(m_pBrightnessSlider->GetValueRel()));
    emit SigUpdate(4);
}

// The values are set silently, otherwise OnZoom and OnBrightness would write the converted values
// back to the image and emit SigUpdate again.
void CRawModuleOptionsAera::UpdateFromImage()
{
    const float max = m_pImage->GetMaxZoom();
    m_pZoomSlider->SetValueRel(PositionFromZoom(m_pImage->Zoom(), max), true);
    m_pZoomSlider->setEnabled(m_pImage->CanZoom());
    m_pBrightnessSlider->SetValueRel(PositionFromGain(m_pImage->Gamma()), true);
}

// ---- information area ------------------------------------------------------------------------------

CRawModuleInformationAera::CRawModuleInformationAera(QWidget *parent)
    : HDRCollapsible(parent)
{
    setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    SetTitle(tr("Aufnahmedaten"));
    auto *content = new QWidget(this);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(10);
    m_pResolutionLabel = new QLabel(QStringLiteral("___EMPTY___"), content);
    m_pResolutionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_pResolutionLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto *row = new QHBoxLayout;
    // The order is shared with the texts in UpdateInfoField: aperture, exposure time, focal
    // length, ISO.
    const QString tips[4] = {tr("tooltip CRawModuleInformationAera Exif FNumber"),
                             tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
                             tr("tooltip CRawModuleInformationAera Exif FocalLength"),
                             tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings")};
    for (int i = 0; i < 4; ++i) {
        m_pInfoLabels[i] = new QLabel(QStringLiteral("___EMPTY___"), content);
        m_pInfoLabels[i]->setAlignment(Qt::AlignCenter);
        m_pInfoLabels[i]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        m_pInfoLabels[i]->setToolTip("<H4><p>" + tips[i] + "</p></H4><p></p>");
        row->addWidget(m_pInfoLabels[i]);
    }
    layout->addLayout(row);
    AddWidget(content, true, true);
}

CRawModuleInformationAera::~CRawModuleInformationAera() = default;

QString CRawModuleInformationAera::ResolutionText(int width, int height)
{
    // Multiplying as float avoids an int overflow for huge sizes. Small images get more decimals
    // so that they don't read 0 MP: 60x50 is 0.003 MP, which two decimals round to 0 and three
    // keep.
    const float mp = float(width) * float(height) / 1000000.0f;
    float m = Helper::RoundToDecimals(mp, 2);
    if (m == 0.0f)
        m = Helper::RoundToDecimals(mp, 3);
    if (m == 0.0f)
        m = Helper::RoundToDecimals(mp, 4);
    return tr("Resolution: %1x%2 Pixel (%3 MP)").arg(width).arg(height).arg(QLocale().toString(double(m), 'g', 6));
}

QString CRawModuleInformationAera::ExposureTimeText(float e)
{
    if (e >= 1.0f)
        return QStringLiteral("%1 sec").arg(QLocale().toString(double(e), 'g', 6));
    if (e <= 0.0f)
        return QStringLiteral("---");
    // For example 1/8192 s gives n = 8192, which loses 92 and shows as 1/8100. The tests run from
    // the largest bound down because a large n also passes the smaller ones.
    long long n = std::llround(1.0 / double(e));
    // Two significant places, cut toward zero.
    if (n >= 100000)
        n -= n % 10000;
    else if (n >= 10000)
        n -= n % 1000;
    else if (n >= 1000)
        n -= n % 100;
    else if (n >= 100)
        n -= n % 10;
    return QStringLiteral("1/%1 sec").arg(n);
}

void CRawModuleInformationAera::UpdateInfoField(const CExposure *master)
{
    std::printf("CRawModuleInformationAera::UpdateInfoField()\n");
    // Without a master exposure the labels keep their previous texts.
    if (!master)
        return;
    setIfDifferent(m_pResolutionLabel, ResolutionText(master->m_iWidth, master->m_iHeight));
    QString texts[4] = {QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---")};
    if (!master->m_strFNumber.isEmpty())
        texts[0] = master->m_strFNumber;
    texts[1] = ExposureTimeText(master->m_fExposureTime);
    // The removal works on a copy because the exposure is const; "50.0 mm" becomes "50 mm".
    if (!master->m_strFocalLength.isEmpty())
        texts[2] = QString(master->m_strFocalLength).remove(QStringLiteral(".0"));
    if (master->m_iISO > 0)
        texts[3] = QStringLiteral("ISO %1").arg(master->m_iISO);
    for (int i = 0; i < 4; ++i)
        setIfDifferent(m_pInfoLabels[i], texts[i]);
}
