/*
 * Checks one layer record without any window or picture: its start state, the source window built
 * from a picked colour, which fields count in a comparison, and what a settings file can do to it.
 * Hues run round a circle from 0 to 1, so a window's minimum may be larger than its maximum, and
 * the plain source hue and saturation are the centres of their windows. Round trips go through an
 * INI file in a temporary directory, with Save and Load working in the group that the caller has
 * opened.
 */
#include "windows/colourmodule/SColorLayerSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ColorModule::SColorLayerSettings;

namespace {

TEST(ColorLayerSettings, ResetGivesTheRedWindowMappedOntoItself)
{
    SColorLayerSettings s;
    EXPECT_FALSE(s.m_bActive);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    // This window crosses red: it runs from 0.95 over 1 to 0.05, is 0.1 wide, and its centre comes
    // out as 0, not as the plain mean 0.5.
    EXPECT_FLOAT_EQ(s.m_fSrcHueMin, 0.95f);
    EXPECT_FLOAT_EQ(s.m_fSrcHueMax, 0.05f);
    EXPECT_FLOAT_EQ(s.m_fSrcHue, 0.0f);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMin, 0.8f);
    EXPECT_FLOAT_EQ(s.m_fSrcSat, 0.9f);
    EXPECT_FLOAT_EQ(s.m_fDstSat, 0.9f);
    EXPECT_FLOAT_EQ(s.m_fDstVal, 1.0f);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
}

TEST(ColorLayerSettings, SetSrcColorWindows)
{
    struct Case {
        QColor colour;
        float hueMin, hueMax, hue, satMin, satMax, sat;
    } cases[] = {
        {QColor::fromHsvF(0.5f, 1.0f, 1.0f), 0.45f, 0.55f, 0.5f, 0.8f, 1.0f, 0.9f},
        {QColor::fromHsvF(0.02f, 1.0f, 1.0f), 0.97f, 0.07f, 0.02f, 0.8f, 1.0f, 0.9f},
        {QColor::fromHsvF(0.5f, 0.05f, 1.0f), 0.45f, 0.55f, 0.5f, 0.1f, 0.25f, 0.175f},
        {QColor(128, 128, 128), 0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f},
    };
    for (const Case &c : cases) {
        SColorLayerSettings s;
        // A hue gets 0.05 on each side, wrapped at the ends: 0.02 gives 0.97 to 0.07. Grey has no
        // hue and falls back to the window round 0, with the lowest saturations.
        s.SetSrcColor(c.colour, QPointF(0.25, 0.75));
        EXPECT_NEAR(s.m_fSrcHueMin, c.hueMin, 1e-4) << c.colour.name().toStdString();
        EXPECT_NEAR(s.m_fSrcHueMax, c.hueMax, 1e-4);
        EXPECT_NEAR(s.m_fSrcHue, c.hue, 1e-4);
        EXPECT_NEAR(s.m_fSrcSatMin, c.satMin, 1e-4);
        EXPECT_NEAR(s.m_fSrcSatMax, c.satMax, 1e-4);
        EXPECT_NEAR(s.m_fSrcSat, c.sat, 1e-4);
        EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
    }
}

TEST(ColorLayerSettings, IsColorEqualIgnoresViewState)
{
    const SColorLayerSettings fresh;
    SColorLayerSettings s;
    s.m_bActive = true;
    s.m_bSrcFirstSet = s.m_bDstFirstSet = false;
    s.m_bShowModifiedMask = s.m_bShowSrcBaseCtrls = true;
    s.m_pntSrcImagePosRel = s.m_pntDstImagePosRel = QPointF(0.5, 0.5);
    EXPECT_TRUE(s.IsColorEqual(fresh));
    s.m_bInverted = true;
    EXPECT_FALSE(s.IsColorEqual(fresh));
    SColorLayerSettings n;
    n.m_fDstVal = std::numeric_limits<float>::quiet_NaN();
    // NaN is unequal to itself, so even the same object compares as different. A shortcut for
    // identical addresses in IsColorEqual would break this.
    EXPECT_FALSE(n.IsColorEqual(n));
}

TEST(ColorLayerSettings, SaveLoadAndMissingKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.cml"));
    SColorLayerSettings saved;
    saved.SetSrcColor(QColor::fromHsvF(0.3f, 0.6f, 0.7f), QPointF(0.1, 0.2));
    saved.m_fDstHue = 0.66f;
    saved.m_bActive = true;
    {
        // The block ends the writer's life, and its destructor writes pending values to disk
        // before the reader opens the path.
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Layer0"));
        saved.Save(s);
        s.endGroup();
        s.beginGroup(QStringLiteral("Partial"));
        s.setValue(QStringLiteral("m_fDstSat"), 0.25f);
        s.endGroup();
    }
    QSettings s(path, QSettings::IniFormat);
    SColorLayerSettings loaded;
    s.beginGroup(QStringLiteral("Layer0"));
    loaded.Load(s);
    s.endGroup();
    EXPECT_TRUE(loaded.IsColorEqual(saved));
    EXPECT_TRUE(loaded.m_bActive);
    EXPECT_EQ(loaded.m_pntSrcImagePosRel, QPointF(0.1, 0.2));

    SColorLayerSettings partial;
    // 0.4 differs from the start value 0, so a Load that reset missing keys would show up here.
    partial.m_fDstHue = 0.4f;
    s.beginGroup(QStringLiteral("Partial"));
    partial.Load(s);
    s.endGroup();
    EXPECT_FLOAT_EQ(partial.m_fDstSat, 0.25f);
    EXPECT_FLOAT_EQ(partial.m_fDstHue, 0.4f); // missing key: unchanged

    SColorLayerSettings untouched, before;
    s.beginGroup(QStringLiteral("Nothing"));
    untouched.Load(s);
    s.endGroup();
    EXPECT_TRUE(untouched.IsColorEqual(before));
}

// Values from a layer file are made safe: non-finite numbers and text are
// ignored, the rest is clamped and the window rules hold again.
TEST(ColorLayerSettings, HostileValuesAreRefusedOrClamped)
{
    struct Case {
        const char *key;
        QVariant value;
        float SColorLayerSettings::*member;
        float expected;
    } cases[] = {
        {"m_fDstHue", QStringLiteral("nan"), &SColorLayerSettings::m_fDstHue, 0.0f},
        {"m_fDstSat", QStringLiteral("inf"), &SColorLayerSettings::m_fDstSat, 0.9f},
        {"m_fDstVal", 1e9, &SColorLayerSettings::m_fDstVal, 1.0f},
        {"m_fSrcSoftness", -3.0, &SColorLayerSettings::m_fSrcSoftness, 0.0f},
        {"m_fDstSatContrast", QStringLiteral("viel"), &SColorLayerSettings::m_fDstSatContrast, 0.5f},
        {"m_fSrcSatMin", -1.0, &SColorLayerSettings::m_fSrcSatMin, 0.1f},
        {"m_fSrcHueMax", 7.5, &SColorLayerSettings::m_fSrcHueMax, 0.0f},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.key) + QStringLiteral(".cml"));
        {
            QSettings w(path, QSettings::IniFormat);
            w.setValue(QLatin1String(c.key), c.value);
        }
        QSettings r(path, QSettings::IniFormat);
        SColorLayerSettings s;
        s.Load(r);
        // For the hue maximum 7.5 the result is 0, not the fraction 0.5. Hue 1 is the same as hue
        // 0, and the stored value must stay below 1.
        EXPECT_FLOAT_EQ(s.*c.member, c.expected) << c.key;
        EXPECT_TRUE(std::isfinite(s.m_fSrcHue));
        EXPECT_GE(s.m_fSrcSatMin, 0.1f);
        // Only saturation has an ordered window; a hue minimum above its maximum is valid and so
        // is not tested.
        EXPECT_LE(s.m_fSrcSatMin, s.m_fSrcSatMax);
        EXPECT_GE(s.m_fSrcHueMax, 0.0f);
        EXPECT_LT(s.m_fSrcHueMax, 1.0f);
    }
}

} // namespace
