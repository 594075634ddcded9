#include "CRawModuleAreas.h"

#include "CRawModuleControls.h"

#include "CExposure.h"
#include "HelperFunctions.h"
#include "MP_settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {
void setIfDifferent(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}
} // namespace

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
    const float mp = float(width) * float(height) / 1000000.0f;
    float m = Helper::RoundToDecimals(mp, 2);
    if (m == 0.0f)
        m = Helper::RoundToDecimals(mp, 3);
    if (m == 0.0f)
        m = Helper::RoundToDecimals(mp, 4);
    return tr("Resolution: %1x%2 Pixel (%3 MP)").arg(width).arg(height).arg(double(m), 0, 'g', 6);
}

QString CRawModuleInformationAera::ExposureTimeText(float e)
{
    if (e >= 1.0f)
        return QStringLiteral("%1 sec").arg(double(e), 0, 'g', 6);
    if (e <= 0.0f)
        return QStringLiteral("---");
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
    if (!master)
        return;
    setIfDifferent(m_pResolutionLabel, ResolutionText(master->m_iWidth, master->m_iHeight));
    QString texts[4] = {QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---")};
    if (!master->m_strFNumber.isEmpty())
        texts[0] = master->m_strFNumber;
    texts[1] = ExposureTimeText(master->m_fExposureTime);
    if (!master->m_strFocalLength.isEmpty())
        texts[2] = QString(master->m_strFocalLength).remove(QStringLiteral(".0"));
    if (master->m_iISO > 0)
        texts[3] = QStringLiteral("ISO %1").arg(master->m_iISO);
    for (int i = 0; i < 4; ++i)
        setIfDifferent(m_pInfoLabels[i], texts[i]);
}
