/*
 * Measures what a look does to a picture and turns the figures into readable failures.
 * DescribeSource takes the figures of the untouched scene, MeasureResult adds those of one result,
 * and GateFailures compares the two against limits chosen by category and by the traits that
 * TraitsOf looks up. An empty list means that the look passed. The signs of a natural look and its
 * balanced reference are not filled in by MeasureResult, so the caller has to set them before the
 * gates run. DistinctFailures and PreviewGapFailures compare looks with each other and full size
 * with preview.
 */
#include "tools/looks/LookGates.h"

#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace Looks {

// A look that is not in the table counts as Kept, the one setting that limits the skin's lightness
// in both directions.
EFaceLightness FaceLightnessOf(const QString &file)
{
    for (const SFaceLook &look : kFaceLooks)
        if (file == QLatin1String(look.file))
            return look.lightness;
    return EFaceLightness::Kept;
}

// Asks for the smaller of two goals: a multiple of the balanced look's saturation, or a share of
// the room left below the ceiling. A picture without room is thus not asked for more: with ceiling
// and balanced both at 0.30 the result is 0.30.
double VividSaturationNeeded(double ceiling, double balanced)
{
    const double needed =
        std::min(kVividSaturation * balanced, balanced + kVividRoomShare * std::max(0.0, ceiling - balanced));
    // A rise too small to see is not demanded; the vivid look then only has to be no less
    // saturated than the balanced one.
    return needed - balanced < kMinVisibleSaturationRise ? balanced : needed;
}

// The tables are searched independently, so one look can carry several traits. A file found in
// none of them keeps the defaults of SLookTraits. Names have to match exactly, including case.
SLookTraits TraitsOf(const QString &file)
{
    SLookTraits t;
    t.face = FaceLightnessOf(file);
    // The "or" keeps an earlier hit while the loop runs on to the end of the table.
    for (const char *painting : kPaintingLooks)
        t.painting = t.painting || file == QLatin1String(painting);
    for (const char *warm : kWarmLooks)
        t.warm = t.warm || file == QLatin1String(warm);
    // Without a break the last matching entry wins, unlike in FaceLightnessOf, where the first one
    // does. The tinted blacks below behave the same way.
    for (const SNaturalLook &look : kNaturalLooks)
        if (file == QLatin1String(look.file))
            t.sign = look.sign;
    for (const char *lines : kLineDrawings)
        t.lines = t.lines || file == QLatin1String(lines);
    for (const char *glow : kGlowLooks)
        t.glow = t.glow || file == QLatin1String(glow);
    for (const char *drawing : kDrawingLooks)
        t.drawing = t.drawing || file == QLatin1String(drawing);
    for (const STintedBlack &black : kTintedBlacks)
        if (file == QLatin1String(black.file))
            t.blackHue = black.hue;
    return t;
}

namespace {

// Runs on the source and on each result with the same rectangles, so that before and after
// describe the same skin.
SFaceColour FaceColourOf(const std::vector<std::uint16_t> &pixels, int width, const SFaceAreas &face)
{
    // The patches' means weighted by their areas.
    SFaceColour out;
    double weight = 0.0;
    for (const QRect &r : face.skin) {
        const SLab lab = MeanLab(pixels, width, r);
        // A 10 x 10 patch at L* 60 and a 10 x 30 patch at L* 70 give (100 x 60 + 300 x 70) / 400 =
        // 67.5.
        const double w = double(r.width()) * double(r.height());
        out.skin.L += w * lab.L;
        out.skin.a += w * lab.a;
        out.skin.b += w * lab.b;
        weight += w;
    }
    // Without any patch area the sums are still zero and the division is skipped.
    if (weight > 0.0) {
        out.skin.L /= weight;
        out.skin.a /= weight;
        out.skin.b /= weight;
    }
    out.skinSpread = LightnessSpread(pixels, width, face.skin);
    out.backdrop = MeanLab(pixels, width, face.backdrop).L;
    return out;
}

// Distance from the neutral axis: a* 3 and b* 4 give a chroma of 5.
double ChromaOf(const SLab &lab) { return std::hypot(lab.a, lab.b); }

} // namespace

// The result keeps a pointer to the scene, not a copy, so the scene must outlive it and stay at
// its address.
SSource DescribeSource(const SScene &scene, bool photo)
{
    SSource s;
    s.scene = &scene;
    s.photo = photo;
    if (photo) {
        // Faces are looked for on photos only. When none is found, face stays empty and
        // MeasureResult leaves the face unjudged.
        s.face = FaceOf(scene);
        if (s.face)
            s.faceColour = FaceColourOf(scene.pixels, scene.width, *s.face);
    }
    s.clipped = ChannelClippedShare(scene.pixels);
    s.ends = ChannelClippedEnds(scene.pixels);
    s.saturation = MeanSaturation(scene.pixels);
    // Uses the same ratio as the natural saturation gate, so the vivid goal is derived from the
    // limit that the gate enforces.
    s.saturationCeiling = MeanSaturationCeiling(scene.pixels, kMaxNaturalSaturationRatio);
    s.lightness = MeanLightness(scene.pixels);
    s.spread = PictureSpread(scene.pixels);
    s.white = WhiteShare(scene.pixels);
    if (scene.jpeg) {
        // The smooth blocks are chosen on the source and kept, so that the result is measured at
        // the same places even if the look adds texture there. They have to be found before the
        // blockiness is taken.
        s.smoothBlocks = SmoothBlocks(scene.pixels, scene.width, scene.height);
        s.blockiness = Blockiness(scene.pixels, scene.width, scene.height, s.smoothBlocks);
    }
    return s;
}

// The result must have the scene's width and height, as both are read with the same coordinates. A
// negative keptHue means that the look keeps no single colour. Without deltaE the mean difference
// is not measured, so an opening look needs it switched on.
SPictureFigures MeasureResult(const SSource &source, const std::vector<std::uint16_t> &result, bool deltaE,
                              double keptHue, double keptWidth)
{
    const SScene &scene = *source.scene;
    SPictureFigures f;
    f.picture = scene.key;
    f.photo = source.photo;
    f.clipBefore = source.clipped;
    f.endsBefore = source.ends;
    f.saturationBefore = source.saturation;
    f.saturationCeiling = source.saturationCeiling;
    f.blockBefore = source.blockiness;
    f.lightnessBefore = source.lightness;
    f.whiteBefore = source.white;
    f.spreadBefore = source.spread;
    // Settled before the jobs are listed, because it decides whether the block measure runs at
    // all. A source with too little smooth area gives no reliable figure.
    f.blockJudged = scene.jpeg && source.blockiness.share >= kMinSmoothShare && source.blockiness.judged;
    // The measures are independent: each on its own thread.
    QList<std::function<void()>> jobs = {
        [&] { f.clipAfter = ChannelClippedShare(scene.pixels, result, kNearBlackLevels); },
        [&] { f.endsAfter = ChannelClippedEnds(result); },
        [&] { f.grey = GreyShift(scene.pixels, result); },
        [&] { f.saturationAfter = MeanSaturation(result); },
        [&] { f.lightnessAfter = MeanLightness(result); },
        [&] { f.whiteAfter = WhiteShare(result); },
        [&] { f.monochromeShare = ShareBelowChroma(result, kMonochromeChroma); },
        [&] { f.spreadAfter = PictureSpread(result); },
        [&] { f.black = BlackGround(scene.pixels, result); },
        [&] { f.whites = Whites(scene.pixels, result); },
    };
    if (f.blockJudged)
        jobs.append([&] { f.blockAfter = Blockiness(result, scene.width, scene.height, source.smoothBlocks); });
    if (deltaE)
        jobs.append([&] { f.meanDeltaE = MeanDeltaE(scene.pixels, result); });
    if (keptHue >= 0.0)
        jobs.append([&] { f.kept = KeptColour(scene.pixels, result, keptHue, keptWidth); });
    if (source.face) {
        f.faceJudged = true;
        f.faceBefore = source.faceColour;
        jobs.append([&] { f.faceAfter = FaceColourOf(result, scene.width, *source.face); });
    }
    // The jobs hold references to locals, which is sound because this call returns only when all
    // of them are done. Each writes its own fields of f and only reads the pictures, so no lock is
    // needed; a new job must keep to that.
    QtConcurrent::blockingMap(jobs, [](const std::function<void()> &job) { job(); });
    // Has to follow the jobs, since it reads what KeptColour measured. The test for a chroma above
    // zero also protects the division by kept.before in GateFailures.
    f.keptJudged = keptHue >= 0.0 && f.kept.share >= kMinKeptShare && f.kept.before > 0.0;
    f.restJudged = keptHue >= 0.0 && f.kept.restShare >= kMinKeptShare && f.kept.restBefore > 0.0;
    return f;
}

// For callers that know only the face setting; the other traits stay at their defaults.
QStringList GateFailures(const QString &category, bool opening, const SPictureFigures &f, EFaceLightness face)
{
    SLookTraits traits;
    traits.face = face;
    return GateFailures(category, opening, f, traits);
}

namespace {

// The gates of a look that does one thing of its own (SLookTraits).
QStringList TraitFailures(const SPictureFigures &f, const SLookTraits &traits, bool monochrome)
{
    QStringList failures;
    if (traits.painting) {
        if (std::fabs(f.lightnessAfter - f.lightnessBefore) > kMaxPaintingLightnessMove)
            failures << QStringLiteral("painting's mean lightness L* %1 -> %2")
                            .arg(f.lightnessBefore, 0, 'f', 2)
                            .arg(f.lightnessAfter, 0, 'f', 2);
        // The skin's lightness may not move far either way, but its spread is limited only
        // upwards: smoother skin passes.
        if (f.faceJudged && (std::fabs(f.faceAfter.skin.L - f.faceBefore.skin.L) > kMaxPaintingSkinMove ||
                             f.faceAfter.skinSpread - f.faceBefore.skinSpread > kMaxPaintingSkinSpreadRise))
            failures << QStringLiteral("painted face L* %1 -> %2, spread %3 -> %4")
                            .arg(f.faceBefore.skin.L, 0, 'f', 1)
                            .arg(f.faceAfter.skin.L, 0, 'f', 1)
                            .arg(f.faceBefore.skinSpread, 0, 'f', 1)
                            .arg(f.faceAfter.skinSpread, 0, 'f', 1);
    }
    // The hue of a very weak cast is noise: a* 0.01 with b* -0.01 would already read as -45
    // degrees. Such casts, and pictures with few greys, are therefore not judged.
    if (traits.warm && !monochrome && f.grey.share >= kMinWarmGreyShare &&
        std::hypot(f.grey.a, f.grey.b) >= kMinJudgedCast) {
        // atan2 yields -180 to 180 degrees: a* 1 with b* 2 gives about 63. The separate limit on
        // a* catches a strong cast that is too red although its hue is within range.
        const double hue = std::atan2(f.grey.b, f.grey.a) * 180.0 / 3.14159265358979323846;
        if (hue < kMinWarmHue || hue > kMaxWarmHue || f.grey.a > kMaxWarmRedShift)
            failures << QStringLiteral("warm greys cast at hue %1 degrees (a* %2, b* %3)")
                            .arg(hue, 0, 'f', 1)
                            .arg(f.grey.a, 0, 'f', 2)
                            .arg(f.grey.b, 0, 'f', 2);
    }
    // Depends on no trait: restJudged is set only for looks measured with a kept hue.
    if (f.restJudged && std::fabs(f.kept.restLightnessAfter - f.kept.restLightnessBefore) > kMaxRestLightnessMove)
        failures << QStringLiteral("greyed colours' lightness L* %1 -> %2")
                        .arg(f.kept.restLightnessBefore, 0, 'f', 1)
                        .arg(f.kept.restLightnessAfter, 0, 'f', 1);
    if (f.signJudged) {
        const SLookSigns &me = f.signs, &ref = f.reference;
        // A negative needed value leaves the goal out of the message, for signs that are not
        // tested against a single number.
        const auto fail = [&](const char *what, double mine, double theirs, double needed = -1.0) {
            QString line = QStringLiteral("%1 %2 against the balanced look's %3")
                               .arg(QLatin1String(what))
                               .arg(mine, 0, 'f', 3)
                               .arg(theirs, 0, 'f', 3);
            if (needed >= 0.0)
                line += QStringLiteral(" (needed %1)").arg(needed, 0, 'f', 4);
            failures << line;
        };
        switch (traits.sign) {
        case ENaturalSign::Bright: {
            // Bright is held to two references: the rise over the source must lie within a range,
            // and the result must also beat the balanced look by the lower bound. If the range
            // were 3 to 8, a source at 50 raised to 55 would still fail against a balanced look at
            // 53.
            const double rise = me.lightness - f.lightnessBefore;
            const bool judged = f.lightnessBefore >= kBrightJudged[0] && f.lightnessBefore <= kBrightJudged[1];
            if (judged &&
                (rise < kBrightRise[0] || rise > kBrightRise[1] || me.lightness - ref.lightness < kBrightRise[0]))
                fail("bright: mean L*", me.lightness, ref.lightness);
            break;
        }
        case ENaturalSign::Vivid: {
            const double needed = VividSaturationNeeded(f.saturationCeiling, ref.saturation);
            if (me.saturation < needed)
                fail("vivid: saturation", me.saturation, ref.saturation, needed);
            break;
        }
        case ENaturalSign::Soft:
            // A balanced result that is nearly flat has no spread left to soften, so it is not
            // judged. The clear look below has the same kind of floor for its local contrast.
            if (ref.spread >= kMinJudgedSpread && me.spread > kSoftSpread * ref.spread)
                fail("soft: L* spread", me.spread, ref.spread, kSoftSpread * ref.spread);
            break;
        case ENaturalSign::Clear:
            if (ref.localContrast >= kMinJudgedContrast && me.localContrast < kClearContrast * ref.localContrast)
                fail("clear: local contrast", me.localContrast, ref.localContrast);
            break;
        case ENaturalSign::DeepSky:
            // The sky must be darker than in the source by a set amount and also darker than in
            // the balanced look; being equal to the latter fails. Pictures with little sky are
            // passed over.
            if (me.skyShare >= kMinSignShare && (me.sky > me.skySource - kDeepSkyDarker || me.sky >= ref.sky))
                failures << QStringLiteral("deep sky: the sky's L* %1 -> %2 against the balanced look's %3")
                                .arg(me.skySource, 0, 'f', 2)
                                .arg(me.sky, 0, 'f', 2)
                                .arg(ref.sky, 0, 'f', 2);
            break;
        case ENaturalSign::Green:
            if (me.foliageShare >= kMinSignShare && me.foliage < kGreenChroma * ref.foliage)
                fail("green: the foliage's chroma", me.foliage, ref.foliage);
            break;
        case ENaturalSign::None:
            break;
        }
    }
    return failures;
}

// The gates the gate scenes were drawn for, judged on photos too: black
// stays black and even, a drawing keeps the subject, a surreal look the
// tone and the whites.
QStringList DrawnSceneFailures(const QString &category, const SPictureFigures &f, const SLookTraits &traits)
{
    QStringList failures;
    // A glow look is excused from all three checks on black, as is a picture with too little
    // near-black ground.
    if (f.black.share >= kMinBlackShare && !traits.glow) {
        const double chroma = ChromaOf(f.black.after);
        // A negative blackHue means that the look states no tint. Then the share of tinted pixels
        // counts; otherwise the mean hue of the black is compared with the stated one.
        if (traits.blackHue < 0.0 && f.black.tinted > kMaxTintedBlackShare)
            failures << QStringLiteral("black tinted on %1 % of the near-black ground (mean L* %2, a* %3, b* %4)")
                            .arg(f.black.tinted * 100.0, 0, 'f', 1)
                            .arg(f.black.after.L, 0, 'f', 2)
                            .arg(f.black.after.a, 0, 'f', 2)
                            .arg(f.black.after.b, 0, 'f', 2);
        // The remainder takes the short way round the circle: 350 degrees against a stated 10
        // differ by 20, not 340. Below the minimum chroma the hue means too little to compare.
        if (traits.blackHue >= 0.0 && chroma >= kMinJudgedCast &&
            std::fabs(std::remainder(HueDegrees(f.black.after) - traits.blackHue, 360.0)) > kMaxTintedBlackHueMove)
            failures << QStringLiteral("black tinted at hue %1 degrees where the look states %2")
                            .arg(HueDegrees(f.black.after), 0, 'f', 1)
                            .arg(traits.blackHue, 0, 'f', 0);
        if (!traits.lines && f.black.spreadAfter - f.black.spreadBefore > kMaxBlackSpreadRise)
            failures << QStringLiteral("black ground uneven: L* spread %1 -> %2")
                            .arg(f.black.spreadBefore, 0, 'f', 2)
                            .arg(f.black.spreadAfter, 0, 'f', 2);
    }
    // Only a loss of spread fails, and only where the source had enough of it to lose.
    if (traits.drawing && f.spreadBefore >= kMinJudgedSpread &&
        f.spreadAfter < kMinDrawingSpreadShare * f.spreadBefore)
        failures << QStringLiteral("drawing keeps L* spread %1 of the source's %2")
                        .arg(f.spreadAfter, 0, 'f', 2)
                        .arg(f.spreadBefore, 0, 'f', 2);
    if (category == QLatin1String("surreal") && f.photo) {
        if (std::fabs(f.lightnessAfter - f.lightnessBefore) > kMaxSurrealLightnessMove)
            failures << QStringLiteral("surreal mean lightness L* %1 -> %2")
                            .arg(f.lightnessBefore, 0, 'f', 2)
                            .arg(f.lightnessAfter, 0, 'f', 2);
        if (f.whites.share >= kMinWhiteShare && std::fabs(f.whites.after - f.whites.before) > kMaxWhiteMove)
            failures << QStringLiteral("whites L* %1 -> %2").arg(f.whites.before, 0, 'f', 2).arg(f.whites.after, 0, 'f', 2);
    }
    return failures;
}

} // namespace

// Collects every failure instead of stopping at the first, so one run shows all that is wrong with
// a look. Clipping is judged for all pictures, the category gates for ordinary ones, and the trait
// and drawn-scene gates come last.
QStringList GateFailures(const QString &category, bool opening, const SPictureFigures &f, const SLookTraits &traits)
{
    const EFaceLightness face = traits.face;
    QStringList failures;
    const bool natural = category == QLatin1String("natural");
    // These categories share their own limits for clipping and block edges; the rest use the other
    // pair.
    const bool faithful = natural || category == QLatin1String("portrait") || category == QLatin1String("landscape");
    const double maxRise = faithful ? kMaxClipRiseFaithful : kMaxClipRiseOther;
    // Only a rise counts, so a look that frees clipped pixels passes. The figures are shares and
    // become percent in the text: 0.012 prints as 1.20.
    if (f.clipAfter - f.clipBefore > maxRise)
        failures << QStringLiteral("channel clipping %1 % -> %2 %")
                        .arg(f.clipBefore * 100.0, 0, 'f', 2)
                        .arg(f.clipAfter * 100.0, 0, 'f', 2);
    // Gate scenes leave here, so the gates on greys, saturation, faces and traits below never see
    // them.
    if (f.gateScene)
        return failures << DrawnSceneFailures(category, f, traits);
    const bool landscape = category == QLatin1String("landscape");
    // A monochrome result has no cast to judge: its greys are neutral by
    // what it is, and taking a photo's own cast away is what such a look
    // promises.
    const bool monochrome = f.monochromeShare >= kMonochromeShare;
    // Each axis is judged on its own, and a move exactly at the limit already fails.
    if ((natural || landscape) && !monochrome && f.grey.share > 0.0 &&
        (std::fabs(f.grey.a) >= kMaxNaturalGreyMove || std::fabs(f.grey.b) >= kMaxNaturalGreyMove))
        failures << QStringLiteral("greys moved by a* %1, b* %2").arg(f.grey.a, 0, 'f', 2).arg(f.grey.b, 0, 'f', 2);
    // The ratio says nothing on a picture that is grey already: a rise below
    // one hundredth of full saturation cannot be seen.
    if (natural && f.saturationBefore > 0.0 && f.saturationAfter > kMaxNaturalSaturationRatio * f.saturationBefore &&
        f.saturationAfter - f.saturationBefore >= kMinVisibleSaturationRise)
        failures << QStringLiteral("saturation %1 -> %2")
                        .arg(f.saturationBefore, 0, 'f', 3)
                        .arg(f.saturationAfter, 0, 'f', 3);
    // A bright look is measured by how much it raises, not held to the rest's
    // tone; a deep sky keeps the tone of what is not sky (on a photo that is
    // all sky, the sky's own darkening is the look).
    const bool skyApart = traits.sign == ENaturalSign::DeepSky && (f.signJudged || f.signsMeasured);
    // Replaces the whole-picture lightness gate below for a deep sky, which needs the sky and the
    // rest to have been measured apart.
    if (skyApart && std::fabs(f.signs.rest - f.signs.restSource) > kMaxLandscapeLightnessMove)
        failures << QStringLiteral("mean lightness of what is not sky L* %1 -> %2")
                        .arg(f.signs.restSource, 0, 'f', 2)
                        .arg(f.signs.rest, 0, 'f', 2);
    // A deep sky look whose signs were not measured is still held to this gate.
    if ((natural || landscape) && traits.sign != ENaturalSign::Bright && !skyApart &&
        std::fabs(f.lightnessAfter - f.lightnessBefore) > kMaxLandscapeLightnessMove)
        failures << QStringLiteral("mean lightness L* %1 -> %2")
                        .arg(f.lightnessBefore, 0, 'f', 2)
                        .arg(f.lightnessAfter, 0, 'f', 2);
    if (monochrome && f.whiteAfter - f.whiteBefore > kMaxMonochromeWhiteRise)
        failures << QStringLiteral("monochrome white %1 % -> %2 %")
                        .arg(f.whiteBefore * 100.0, 0, 'f', 2)
                        .arg(f.whiteAfter * 100.0, 0, 'f', 2);
    // A monochrome result of a faithful category gets the limit of the other categories.
    const double maxExcess = faithful && !monochrome ? kMaxBlockExcessRiseFaithful : kMaxBlockExcessRiseOther;
    if (f.blockJudged && f.blockAfter.excess - f.blockBefore.excess > maxExcess)
        failures << QStringLiteral("block edges %1 -> %2 levels")
                        .arg(f.blockBefore.excess, 0, 'f', 2)
                        .arg(f.blockAfter.excess, 0, 'f', 2);
    // Judged in both directions: a chroma of 40 that falls to 34 is a change of 0.15, as is a rise
    // to 46.
    if (f.keptJudged && std::fabs(f.kept.after / f.kept.before - 1.0) > kMaxKeptChromaChange)
        failures << QStringLiteral("kept colour's chroma %1 -> %2")
                        .arg(f.kept.before, 0, 'f', 1)
                        .arg(f.kept.after, 0, 'f', 1);
    if (f.restJudged && f.kept.restAfter > kMaxRestChromaShare * f.kept.restBefore)
        failures << QStringLiteral("other colours keep chroma %1 -> %2")
                        .arg(f.kept.restBefore, 0, 'f', 1)
                        .arg(f.kept.restAfter, 0, 'f', 1);
    // A face in a landscape is measured but not judged here.
    if (f.faceJudged && (natural || category == QLatin1String("portrait"))) {
        const SLab &before = f.faceBefore.skin, &after = f.faceAfter.skin;
        if (!monochrome) {
            // Wraps around the circle, so a move from 355 to 5 degrees counts as 10.
            const double hueMove = std::fabs(std::remainder(HueDegrees(after) - HueDegrees(before), 360.0));
            if (hueMove > kMaxSkinHueMove)
                failures << QStringLiteral("skin hue %1 -> %2 degrees")
                                .arg(HueDegrees(before), 0, 'f', 1)
                                .arg(HueDegrees(after), 0, 'f', 1);
            const double chromaBefore = ChromaOf(before), chromaAfter = ChromaOf(after);
            if (chromaBefore > 0.0 && std::fabs(chromaAfter / chromaBefore - 1.0) > kMaxSkinChromaChange)
                failures << QStringLiteral("skin chroma %1 -> %2").arg(chromaBefore, 0, 'f', 1).arg(chromaAfter, 0, 'f', 1);
        }
        const double moved = after.L - before.L;
        const double backdropMoved = f.faceAfter.backdrop - f.faceBefore.backdrop;
        // Kept limits the move both ways. OverDark lets the skin brighten freely and darken by the
        // fixed limit or by a share of the backdrop's own darkening, whichever is larger: with a
        // share of 0.5, a backdrop going from 60 to 40 would allow 10. A brighter backdrop makes
        // that term negative, so the fixed limit holds. Other settings are not judged.
        const bool lightnessFails =
            face == EFaceLightness::Kept
                ? std::fabs(moved) > kMaxSkinLightnessMove
                : face == EFaceLightness::OverDark &&
                      -moved > std::max(kMaxSkinLightnessMove, -backdropMoved * kMaxFaceDarkeningShare);
        if (lightnessFails)
            failures << QStringLiteral("skin lightness L* %1 -> %2 (backdrop %3 -> %4)")
                            .arg(before.L, 0, 'f', 1)
                            .arg(after.L, 0, 'f', 1)
                            .arg(f.faceBefore.backdrop, 0, 'f', 1)
                            .arg(f.faceAfter.backdrop, 0, 'f', 1);
    }
    if (opening && f.photo && f.meanDeltaE > kMaxOpeningDeltaE)
        failures << QStringLiteral("opening look changes the photo by a mean dE00 of %1").arg(f.meanDeltaE, 0, 'f', 2);
    failures << TraitFailures(f, traits, monochrome);
    failures << DrawnSceneFailures(category, f, traits);
    return failures;
}

// Judges the mean over all pictures, so two looks may agree on some of them: differences of 1, 2
// and 6 count as 3.
QStringList DistinctFailures(const QString &other, const std::vector<double> &deltaEs)
{
    // Nothing compared means nothing to report, and it avoids a division by zero.
    if (deltaEs.empty())
        return {};
    double sum = 0.0;
    for (const double d : deltaEs)
        sum += d;
    const double mean = sum / double(deltaEs.size());
    if (mean >= kMinDistinctDeltaE)
        return {};
    return {QStringLiteral("looks like %1: a mean dE00 of %2 over %3 pictures")
                .arg(other)
                .arg(mean, 0, 'f', 2)
                .arg(deltaEs.size())};
}

// Gives the preview's figures a key of their own, derived from the key of the full size.
QString PreviewKey(const QString &key) { return key + QStringLiteral(" preview"); }

QStringList PreviewGapFailures(const SPictureFigures &full, const SPictureFigures &preview)
{
    // Newly clipped: a look that frees clipped pixels clips none anew.
    const double fullRise = std::max(0.0, full.clipAfter - full.clipBefore);
    // A fall from 2.0 % to 1.5 % counts as 0, not as -0.5, so it cannot widen the gap to the other
    // size.
    const double previewRise = std::max(0.0, preview.clipAfter - preview.clipBefore);
    QStringList failures;
    // One-sided: a preview that clips more than the full size passes.
    if (fullRise - previewRise > kMaxPreviewClipGap)
        failures << QStringLiteral("full size clips %1 points more than the preview (%2 % against %3 %)")
                        .arg((fullRise - previewRise) * 100.0, 0, 'f', 2)
                        .arg(fullRise * 100.0, 0, 'f', 2)
                        .arg(previewRise * 100.0, 0, 'f', 2);
    // The tone the look gives, not the tone of the picture: a preview's
    // pixels are means of the full size's, so the source's L* differ a
    // little between the two.
    const double fullMove = full.lightnessAfter - full.lightnessBefore;
    // With 50.0 to 53.0 at full size and 50.4 to 53.2 in the preview the moves are 3.0 and 2.8, so
    // the gap is 0.2 and the differing start values drop out.
    const double previewMove = preview.lightnessAfter - preview.lightnessBefore;
    if (std::fabs(fullMove - previewMove) > kMaxPreviewLightnessGap)
        failures << QStringLiteral("full size moves L* by %1 where the preview moves it by %2")
                        .arg(fullMove, 0, 'f', 2)
                        .arg(previewMove, 0, 'f', 2);
    return failures;
}

} // namespace Looks
