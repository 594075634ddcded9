"""The system presets of both editions, as make_presets.py writes them.

A preset is a dict: "key" (part of the file name), "category" (one of the
six keys the presets dock filters by), "name" (German display name, the
source text) with its "en" and "fr" translations, "tags" (search tag words,
German, translated word by word through TAGS) and "ops", the chain: a list of
(kernel, {control: value}) in run order, where a control is named as in
PPOperators.xml (or by its index when the name repeats) and only values that
differ from the definition's defaults are given. Slider values are the
slider's relative position 0..1; curves are six (x, y) points; colours
(r, g, b); positions (x, y); combos (layer mode, opacity).

Verdane's looks are made for photographs (a chain within about a second on a
24-megapixel picture), Cinavo's for video frames (within 40 ms on a full-HD
frame): they keep to point operators and cheap neighbourhoods.
"""

import colorsys

TIME_STAMP = 1765900800

# Search tag words: German source, English, French. A preset's tag is its
# words joined by ", "; the presets dock offers the whole tag and each word.
TAGS = {
    "natürlich": ("natural", "naturel"),
    "ausgewogen": ("balanced", "équilibré"),
    "kräftig": ("vivid", "vif"),
    "klar": ("clear", "clair"),
    "Details": ("details", "détails"),
    "weich": ("soft", "doux"),
    "warm": ("warm", "chaud"),
    "kühl": ("cool", "froid"),
    "Kontrast": ("contrast", "contraste"),
    "matt": ("matte", "mat"),
    "Film": ("film", "film"),
    "Körnung": ("grain", "grain"),
    "Schwarzweiß": ("monochrome", "monochrome"),
    "Sepia": ("sepia", "sépia"),
    "Leuchten": ("glow", "lueur"),
    "Himmel": ("sky", "ciel"),
    "Haut": ("skin", "peau"),
    "Nacht": ("night", "nuit"),
    "Vignette": ("vignette", "vignette"),
    "Textur": ("texture", "texture"),
    "Papier": ("paper", "papier"),
    "Malerei": ("painting", "peinture"),
    "Zeichnung": ("drawing", "dessin"),
    "Retro": ("retro", "rétro"),
    "Licht": ("light", "lumière"),
    "dramatisch": ("dramatic", "dramatique"),
    "golden": ("golden", "doré"),
    "Traum": ("dream", "rêve"),
    "Neon": ("neon", "néon"),
    "Kino": ("cinema", "cinéma"),
    "Video": ("video", "vidéo"),
    "hell": ("bright", "lumineux"),
    "dunkel": ("dark", "sombre"),
    "Stadt": ("city", "ville"),
    "Grün": ("green", "vert"),
    "Blau": ("blue", "bleu"),
    "Pastell": ("pastel", "pastel"),
    "Struktur": ("structure", "structure"),
    "Pop": ("pop", "pop"),
    "Rahmen": ("frame", "cadre"),
}


def tag_text(words, lang):
    if lang == "de":
        return ", ".join(words)
    index = 0 if lang == "en" else 1
    return ", ".join(TAGS[w][index] for w in words)


# ---- building blocks --------------------------------------------------------------------

FULL = [(0.0, 1.0), (0.2, 1.0), (0.4, 1.0), (0.6, 1.0), (0.8, 1.0), (1.0, 1.0)]


def points(*ys):
    """A curve through the six x positions of the spline picker."""
    return [(0.2 * i, y) for i, y in enumerate(ys)]


IDENTITY = points(0.0, 0.2, 0.4, 0.6, 0.8, 1.0)


def shade(curve, dy):
    """The curve moved by dy per point (a list of six offsets or one)."""
    if not isinstance(dy, (list, tuple)):
        dy = [dy] * 6
    return [(x, max(0.0, min(1.0, y + d))) for (x, y), d in zip(curve, dy)]


def tone(*ys):
    return ("MP_calcPixelGradationLagrange", {"Gradation": points(*ys)})


def channels(red, green, blue):
    return ("MP_calcPixelColorGradation", {"Rot": red, "Grün": green, "Blau": blue})


def vibrance(amount, smart=True, mask=FULL):
    kernel = "MP_calcPixelSmartColorVibrance" if smart else "MP_calcPixelColorVibrance"
    return (kernel, {"Farbdynamik": amount, "Maskierung": mask})


def intensity(amount, mask=FULL):
    return ("MP_calcPixelColorIntensity", {"Stärke": amount, "Maskierung": mask})


def vignette(amount, sharpness=0.1, aspect=0.5, colour=(1.0, 1.0, 1.0)):
    return ("MP_calcPixelVignette", {"Intensität": amount, "Schärfe": sharpness, "Seitenverhältnis": aspect,
                                     "Farbton": colour})


def grain(amount, smooth=0.1, mask=FULL):
    return ("MP_calcPixelAddGrain", {"Körnung": amount, "Glättung": smooth, "Maskierung": mask})


def temperature(position):
    return ("MP_calcPixelColorTemperature", {"Temperatur": position, "Maskierung": FULL})


def balance(cyan_red=0.5, magenta_green=0.5, yellow_blue=0.5):
    return ("MP_calcPixelColorBalance", {"Cyan-Rot": cyan_red, "Magenta-Grün": magenta_green,
                                         "Gelb-Blau": yellow_blue})


def tint_lights_shadows(lights, shadows):
    return ("MP_calcPixelColorLightShadow", {"Lichter färben": lights, "Schatten färben": shadows})


def light_shadow(lights=0.5, shadows=0.5):
    return ("MP_calcPixelLightShadow", {"Lichter": lights, "Schatten": shadows})


def hue_expose(red=0.5, yellow=0.5, green=0.5, cyan=0.5, blue=0.5, violet=0.5, layer=None):
    """Each hue sector made brighter or darker (0.5: as it is); `layer`, a
    layer mode laid on at full opacity (none: the plain step)."""
    values = {"Rot": red, "Gelb": yellow, "Grün": green, "Cyan": cyan, "Blau": blue, "Violett": violet}
    if layer is not None:
        values[6] = (layer, 100)
    return ("MP_calcPixelHueExpose", values)


def greyscale(red=0.5, yellow=0.5, green=0.5, cyan=0.5, blue=0.5, violet=0.5):
    return ("MP_calcPixelGreyscale", {"Rotanteil": red, "Gelbanteil": yellow, "Grünanteil": green,
                                      "Cyananteil": cyan, "Blauanteil": blue, "Violettanteil": violet})


def sepia(colour):
    return ("MP_calcPixelSepia", {"Maskierung": FULL, "Farbton": colour})


def bleach(strength, desaturation):
    return ("MP_calcPixelBleachBypass", {"Stärke": strength, "Entfärbung": desaturation, "Maskierung": FULL})


def glow(smooth, amount):
    return ("MP_calcPixelSoftRGBContrast", {"Glättung": smooth, "Leuchten": amount, "Maskierung": FULL})


def aura(radius, amount, darken):
    return ("MP_calcPixelGaussAura", {"Radius": radius, "Leuchten": amount, "Abdunkeln": darken})


def hue_shift(red=0.5, yellow=0.5, green=0.5, cyan=0.5, blue=0.5, violet=0.5):
    return ("MP_calcPixelHueShift", {"Rot": red, "Gelb": yellow, "Grün": green, "Cyan": cyan, "Blau": blue,
                                     "Violett": violet})


def op(kernel, **values):
    return ("MP_calcPixel" + kernel, values)


def preset(key, category, name, en, fr, tags, ops):
    return {"key": key, "category": category, "name": name, "en": en, "fr": fr, "tags": tags, "ops": ops}


# ---- Verdane ------------------------------------------------------------------------------

PRESETS = {"verdane": [], "cinavo": []}

S_GENTLE = points(0.0, 0.18, 0.39, 0.62, 0.83, 1.0)
S_STRONG = points(0.0, 0.14, 0.36, 0.66, 0.87, 1.0)
LIFT = points(0.0, 0.24, 0.45, 0.65, 0.84, 1.0)
BRIGHT = points(0.0, 0.26, 0.49, 0.69, 0.86, 1.0)
DARK = points(0.0, 0.15, 0.33, 0.52, 0.74, 0.97)
MATTE = points(0.0, 0.23, 0.42, 0.6, 0.78, 0.93)
S_OIL = points(0.0, 0.15, 0.36, 0.63, 0.85, 1.0)

def soft_detail(smooth, amount, mask=FULL):
    return ("MP_calcPixelSoftDetail", {"Glättung": smooth, "Details": amount, "Maskierung": mask})


def grey_layer(mode, opacity):
    """The picture's own grey laid over it in a layer mode: 10 exclusion
    (lifts what lies below the middle, lowers what lies above), 24 the
    inverted difference (lifts the darks towards white)."""
    kernel, values = greyscale()
    return (kernel, {**values, 6: (mode, opacity)})


def smooth_layer(radius, mode, opacity):
    """The picture blurred and laid over itself: screen (9) glows, soft
    light (12) and overlay (30) add depth, lighten (1) a soft halo, the
    inverted difference (24) leaves flat areas white and darkens edges;
    normal (0) at full opacity is the plain blur."""
    return ("MP_calcPixelGaussSmooth", {"Radius": radius, 1: (mode, opacity)})


def local_contrast(radius, strength, mask=FULL):
    return ("MP_calcPixelLocalContrast", {"Radius": radius, "Stärke": strength, "Maskierung": mask})


def local_contour(radius, strength, mask=FULL):
    return ("MP_calcPixelLocalContour", {"Radius": radius, "Stärke": strength, "Maskierung": mask})


def colour_family(colour, saturation, exposure=0.5, tolerance=0.5, layer=None):
    """One family of colours (around colour, r g b) made stronger or weaker,
    brighter or darker; the two controls named "Farbton" go by index.
    `layer`, a layer mode laid on at full opacity (none: the plain step)."""
    values = {1: saturation, 2: exposure, 3: tolerance, 4: colour}
    if layer is not None:
        values[5] = (layer, 100)
    return ("MP_calcPixelAdjustHSL", values)


def painting(brush, sharpness):
    return ("MP_calcPixelPainting", {"Pinsel": brush, "Schärfe": sharpness})


def flat(weight):
    """A mask curve at one weight over every lightness: an operator's effect
    mixed with the picture at that share. It costs nothing where a layer
    combo's opacity below 100 % sends the operator through its slower
    blending pass."""
    return points(*[weight] * 6)


def decolour(amount):
    """Every colour moved towards the mean of its channels by amount (0..1):
    a plain desaturation that keeps each channel's order and brightness."""
    return ("MP_calcPixelColorFilter", {"Farbton": 0.0, "Intensität": 0.0, "Entfärbung": amount})


def filter_gain(hue, intensity):
    """Every colour scaled (hue and saturation kept) so that the mean of its
    channels becomes their sum weighted by a colour filter (hue 0..1 from
    red, intensity as the filter's slider): a colour near the filter's hue
    brightens, one far from it darkens, and a grey stays as it is."""
    return ("MP_calcPixelColorFilter", {"Farbton": hue, "Intensität": intensity, "Entfärbung": 0.0})


def filter_darken(hue, intensity):
    """filter_gain laid on in the darken layer mode (2): only the colours
    the filter darkens change, those whose channels lean away from its hue;
    the others and the greys keep their level. Each colour is scaled as a
    whole, hue and saturation kept, so the steps between the 8 x 8 blocks
    of a smooth JPEG area shrink with it instead of growing."""
    kernel, values = filter_gain(hue, intensity)
    return (kernel, {**values, 3: (2, 100)})


def original_ceiling():
    """The chain's unfiltered picture laid over the result in the darken
    layer mode (2): no channel ends above its source level. After a step
    that only scaled colours, each colour is scaled by at most 1."""
    return ("MP_calcPixelOriginalBlend", {"Intensität": 1.0, "Maskierung": FULL, 2: (2, 100)})


# A luminance gain for the deep shadows: 2.2 times at a tenth of the scale,
# falling to none at 0.3 and staying at none above (the points below 0.3
# are placed so that the curve's spline comes back onto the diagonal
# without swinging under it in the middle tones).
SHADOW_LIFT = [(0.0, 0.0), (0.1, 0.22), (0.2, 0.23), (0.3, 0.3), (0.65, 0.65), (1.0, 1.0)]


def shadow_lift():
    """The deep shadows raised by SHADOW_LIFT, hue and saturation kept:
    before original_ceiling, a darkened colour in the deep shadows comes
    back to its source level and the rest stays as it was."""
    return ("MP_calcPixelGradationLagrange", {"Gradation": SHADOW_LIFT})


def original_back(mask):
    """The chain's unfiltered picture laid back over the result, fully
    where the mask curve (over the result's lightness) is 1."""
    return ("MP_calcPixelOriginalBlend", {"Intensität": 1.0, "Maskierung": mask})


def value_to_lightness(red, yellow, green, cyan, blue, violet):
    """Each colour's value (its strongest channel) set to a grey of about its
    own lightness, hue and saturation kept: the greyscale weighted by hue
    sector (weights as greyscale's) laid on in the layer mode that takes the
    value alone (53). A colour turned grey at its value after this step is
    grey at about the lightness it had."""
    kernel, values = greyscale(red, yellow, green, cyan, blue, violet)
    return (kernel, {**values, 6: (53, 100)})


def analog_grain(kind, iso, size, colour=(1.0, 1.0, 1.0), mask=FULL):
    """Grain stamped from the program's own grain shapes (kind 0..17)."""
    return ("MP_calcPixelAnalogGrain", {"Typ": kind / 17.0, "ISO": iso, "Größe": size, "Maskierung": mask,
                                        "Farbton": colour})


def bokeh_light(kind, blur, glow, saturation=0.5):
    """Lights blurred through an aperture of the system texture set (kind 0..17)."""
    return ("MP_calcPixelBokehLight", {"Typ": kind / 17.0, "Unschärfe": blur, "Leuchten": glow,
                                       "Sättigung": saturation})


def border_light(smooth, left, right, top, bottom, mask=FULL):
    return ("MP_calcPixelSoftBorderlight", {"Glättung": smooth, "Links": left, "Rechts": right, "Oben": top,
                                            "Unten": bottom, "Maskierung": mask})


def gain_curve(*gains):
    """A luminance gain curve: at each of the six x positions the picture is
    multiplied by its gain."""
    return points(*[0.2 * i * g for i, g in enumerate(gains)])


def exposure(factor):
    """Every pixel multiplied by factor: below 1, room above the strong
    channel of a bright colour for what follows to raise it into."""
    return tone(*[0.2 * i * factor for i in range(6)])


def self_blend(mode, opacity, curve=IDENTITY):
    """The picture laid over itself (through a luminance gain curve, the
    identity by default) in a layer mode: screen (9) brightens each channel c
    by opacity x c(1 - c), multiply (3) darkens it as much, overlay (13) steepens
    the middle. Each works on the channel's own value, so a channel of a
    saturated colour just below full scale or just above zero moves by a
    share of its distance to the end and never reaches it, where a gain
    curve pushes it over."""
    return ("MP_calcPixelGradationLagrange", {"Gradation": curve, 1: (mode, opacity)})


def channel_blend(mode, opacity, red, green, blue):
    """As self_blend, through a gain curve per channel: a tint laid on in
    screen lifts one channel more than the others without clipping it."""
    return ("MP_calcPixelColorGradation", {"Rot": red, "Grün": green, "Blau": blue, 3: (mode, opacity)})


def mid_grain(amount, smooth=0.1):
    """Grain that fades out towards black and white, so that it does not
    push the channels near either end over it."""
    return ("MP_calcPixelAddGrain", {"Körnung": amount, "Glättung": smooth,
                                     "Maskierung": points(0.0, 0.6, 1.0, 1.0, 0.6, 0.0)})


# Local contrast eased off towards black and white: at full size a strong
# local contrast drove the fine detail of deep shadows (and the strong
# channel of bright colours) to the end of the scale, where the smaller
# radius of the preview left it.
EASED_ENDS = points(0.35, 0.85, 1.0, 1.0, 0.85, 0.5)
# The same, faded out to nothing at black: the fine detail of deep shadows
# keeps its level at full size too.
OPEN_SHADOWS = points(0.0, 0.6, 1.0, 1.0, 0.85, 0.5)
# Grain in the middle tones only: at black and white it pushes channels over.
GRAIN_MIDDLE = points(0.0, 0.6, 1.0, 1.0, 0.6, 0.0)
# Drawn lines at full weight in the darks, a fifth of it at white.
PENCIL_LINES = points(1.0, 1.0, 0.9, 0.6, 0.35, 0.2)
# A screen of the shadows: full weight in the dark, a quarter in the lights.
SHADOW_WEIGHT = gain_curve(1.0, 1.0, 0.8, 0.55, 0.35, 0.25)
NO_GAIN = points(0.0, 0.0, 0.0, 0.0, 0.0, 0.0)
# Green laid on at half the gain of red: screened over the picture, a warm
# light that lifts red most and blue not at all, never to full scale.
WARM_GREEN = points(0.0, 0.1, 0.2, 0.3, 0.4, 0.5)
# Black lifted to a little above the saved file's 0 on every channel, the
# rest on the diagonal: the last step of a look that darkens, so that the
# nearly black background of a photo is not pushed to 0.
LIFTED_BLACK = points(0.012, 0.2, 0.4, 0.6, 0.8, 1.0)


# The charcoal's darkest black and the paper, a little inside the saved
# file's ends, the middle tones deepened for the strokes between them.
CHARCOAL_RANGE = points(0.03, 0.1, 0.26, 0.47, 0.71, 0.93)


def lift_black():
    return channels(LIFTED_BLACK, LIFTED_BLACK, LIFTED_BLACK)


def warm_screen(opacity):
    """A warm light laid on in screen: red lifted most, green half as much,
    blue left. A colour temperature warms by lowering blue and so takes the
    weak channel of a saturated orange or green to zero; this never does."""
    return channel_blend(9, opacity, gain_curve(1, 1, 1, 1, 1, 1), gain_curve(0.5, 0.5, 0.5, 0.5, 0.5, 0.5), NO_GAIN)


BLUE = (0.2, 0.45, 1.0)
GREEN = (0.3, 0.85, 0.2)
SKIN = (1.0, 0.65, 0.45)
GOLDEN_YELLOW = (1.0, 0.8, 0.0)
GREEN_FOLIAGE = (0.45, 0.8, 0.25)
BLUE_SKY = (0.25, 0.45, 0.9)
RED = (1.0, 0.25, 0.2)
ORANGE = (1.0, 0.6, 0.2)
# A family around this orange red, at the widest but one tolerance, holds
# the reds, oranges and golden yellows and fades out before the greens.
ORANGE_RED = (1.0, 0.45, 0.2)
# Orange and a leaf green at full saturation and value: a family around
# them weighs a colour by its own saturation and value, so that a step of
# value meant for strong colours leaves a nearly white cloud below full
# scale and moves a dark leaf by a share of its value only.
DEEP_ORANGE = (1.0, 0.5, 0.0)
DEEP_FOLIAGE = (0.37, 1.0, 0.0)
# A pale green-grey: the family the vivid looks take back towards grey, so
# that the faint tint of nearly grey leaves and stones is not drawn out.
PALE_GREEN_GREY = (0.5, 0.55, 0.5)
# Strong colours at full saturation, for families that weigh a colour by
# its own saturation: teal, blue, violet blue, magenta, crimson (190, 225,
# 255, 300 and 335 degrees) and green (120).
DEEP_TEAL = (0.0, 0.667, 0.8)
DEEP_BLUE = (0.0, 0.2, 0.8)
DEEP_VIOLET_BLUE = (0.2, 0.0, 0.8)
DEEP_MAGENTA = (0.8, 0.0, 0.8)
DEEP_CRIMSON = (0.8, 0.0, 0.333)
DEEP_GREEN = (0.0, 0.8, 0.0)
# And sea green (160), pure blue (240), purple (278) and pure red (0).
DEEP_SEA_GREEN = (0.0, 0.8, 0.5333)
DEEP_PURE_BLUE = (0.0, 0.0, 0.8)
DEEP_PURPLE = (0.5067, 0.0, 0.8)
# A pale blue violet (260 degrees): a family around it holds the pale
# violet and blue skies of dusk.
PALE_VIOLET = (0.6, 0.3, 1.0)
DEEP_RED = (0.8, 0.0, 0.0)
# And a sky blue (200), at a value of 0.65: a family around it weighs the
# strong colours of the middle tones most and a pale sky less.
MID_SKY_BLUE = (0.0, 0.4333, 0.65)
# A yellow green (62) at full saturation and a seventh of full value: a
# family around it weighs the strong colours of the shadows most.
DARK_YELLOW_GREEN = (0.145, 0.15, 0.0)
# A red (5 degrees) at full saturation and value: a family around it at the
# narrowest tolerance weighs the reds of a flower in full light most, the
# reds of the shadows by their value and the paler oranges of skin barely.
BRIGHT_RED = (1.0, 0.0833, 0.0)
# A warm brown (31 degrees, HSV saturation 0.71, value 0.55): a wooden
# floor's colour, and a pale sky's blue (220 degrees, saturation 0.8, value
# 0.55).
WARM_BROWN = (0.55, 0.36, 0.16)
PALE_SKY_BLUE = (0.11, 0.26, 0.55)
# A blue-green (135 degrees, saturation 0.7, value 0.6): with WIDE_45 a
# family around it holds the greens from a yellow green (90) to cyan (180).
BLUE_GREEN = (0.18, 0.6, 0.285)
# The tolerance of a colour family whose edge lies 45 degrees out.
WIDE_45 = 0.125
# The tolerance of a colour family whose edge lies 35 degrees out.
WIDE_35 = 0.2847


def hue_family(colour, degrees, saturation=0.5, exposure=0.5, tolerance=0.1):
    """One family of colours (around colour, r g b) turned by degrees on the
    colour wheel: the turn keeps a colour's strongest and weakest channel, so
    it leaves greys grey; it changes lightness, which exposure (0.5: none)
    can take back. Its round trip through hue, saturation and value can take
    a channel just above 0 under it."""
    kernel, values = colour_family(colour, saturation, exposure, tolerance)
    return (kernel, {0: 0.5 + degrees / 360.0, **values})


def grey_family(hue, saturation, value, half_width, exposure=0.5):
    """The colours around hue (HSV degrees) turned grey at their value, at
    full strength where they are also near saturation and value (0..1) and
    fading to none half_width degrees away. Its brightness control stays at
    none: it moves a colour by a fixed step, which took the dark background
    of a flower to black."""
    r, g, b = colorsys.hsv_to_rgb(hue / 360.0, saturation, value)
    # The family's edge lies (1 - T) x 360 degrees out, T = tolerance^0.1 x 0.4 + 0.55.
    edge = 1.0 - half_width / 360.0
    return colour_family((round(r, 4), round(g, 4), round(b, 4)), 0.0, exposure,
                         round(((edge - 0.55) / 0.4) ** 10, 4))


# Every family of colours but red, each for a saturated middle tone and for a
# pale light one (all but the yellows also for a dark deep one): a family
# greys a colour fully only where hue, saturation and value all lie near its
# own. Red keeps its colour from 340 to 24 degrees; the deep magenta one is
# narrower (to 334), as the lightness step takes a dark crimson near it.
NOT_RED = [(48, 24), (88, 40), (150, 60), (228, 70), (316, 26)]
NOT_RED_DEEP_MAGENTA = (316, 18)
# The oranges and browns next to red (skin, wood, cardboard), pale, middle,
# strong and dark, centred so that they fade out before the orange reds (HSV
# 20 degrees), and wide, as a steeper fade greys a smooth orange JPEG area
# block by block; the pale and strong ones darken a little as they grey.
NOT_RED_ORANGES = [(38, 18)]
# The pale oranges just past the reds (20 to 24 degrees, bright and little
# saturated), which the families above reach only near their edge: one
# family at the narrowest tolerance, around a nearly grey colour, so that it
# weighs a colour by how little saturation it has.
PALE_ORANGES = (36, 18)
GREY_BUT_RED = ([grey_family(h, 0.5, 0.5, w) for h, w in NOT_RED]
                + [grey_family(h, 0.3, 0.85, w) for h, w in NOT_RED]
                + [grey_family(h, 0.9, 0.15, w) for h, w in NOT_RED[1:-1]]
                + [grey_family(NOT_RED_DEEP_MAGENTA[0], 0.9, 0.15, NOT_RED_DEEP_MAGENTA[1])]
                + [grey_family(h, s, v, w, exposure) for h, w in NOT_RED_ORANGES
                   for s, v, exposure in ((0.5, 0.5, 0.5), (0.3, 0.85, 0.46), (0.6, 0.75, 0.44), (0.7, 0.3, 0.5),
                                          (0.4, 0.65, 0.5))]
                + [grey_family(PALE_ORANGES[0], 0.15, 0.95, PALE_ORANGES[1], 0.46)])


# Full weight up to the middle tones, none at white: a vibrance that warms
# the faint colour of a pale cream or cloud as little as it can.
BELOW_LIGHTS = points(1.0, 1.0, 1.0, 0.8, 0.3, 0.0)


# Full weight in the darker middle tones, little in the lights and none at
# either end: a vibrance that leaves a pale sky's smooth gradient, the
# faint colour of mist and the deep shadows as they are.
DARKER_MIDDLE = points(0.0, 0.8, 1.0, 0.7, 0.2, 0.0)
# Local contrast eased off towards black and more towards white, where it
# drove the pale grain of a bright surface to full scale.
EASED_LIGHTS = points(0.35, 0.85, 1.0, 0.9, 0.5, 0.0)
YELLOW_GREEN = (0.55, 0.85, 0.2)


def lush_greens():
    """Greens richer without touching the other colours or the greys: the
    yellow-greens turned 15 degrees towards green (brightened as far as the
    turn, which lowers red, darkens them), the greens a little stronger and
    darker. Each of these colour turns can take a weak channel a level under
    1 or a strong one over 254: a chain that uses them ends with a slight
    decolour, which lifts both off the ends again."""
    return [hue_family(YELLOW_GREEN, 15, exposure=0.58, tolerance=0.3),
            colour_family(GREEN, 0.6, 0.52, 0.3), hue_expose(green=0.48)]


# A yellow-green (HSV 80 degrees) and a middle leaf green (87 degrees),
# centres of the colour families of leaves.
LEAF_YELLOW_GREEN = (0.4, 0.5, 0.2)
LEAF_GREEN = (0.45, 0.6, 0.27)


def leaf_family(colour, degrees=0, saturation=0.5, exposure=0.5, tolerance=0.5):
    """A colour family turned, made stronger or lighter (as hue_family),
    laid on in the layer mode that weighs the change by the pixel's own
    saturation (36): a grey or nearly grey pixel, whose HSV hue is noise,
    keeps its colour."""
    kernel, values = hue_family(colour, degrees, saturation, exposure, tolerance)
    return (kernel, {**values, 5: (36, 100)})


def darker_side(mask):
    """A local contrast's mask curve weighed by the square of the darkness
    of the pixel it acts on. The local contrast raises a pixel above its
    surroundings as far as it lowers one below them, but a fall stops at
    black while a rise has the scale above it: on a photo half near black
    its rises outweighed its falls more than tenfold and lifted the mean
    by 5 L*. Weighed so, the darker side of every edge, the one that
    falls, counts more than the lighter one, which rises, and a mid-grey
    picture keeps its mean."""
    return [(x, round(y * (1.0 - x) ** 2, 3)) for x, y in mask]


# Local contrast for a sky's clouds: full weight in the darker middle tones,
# fading out in the lights before the sunlit leaves of a tree turn white.
SKY_STRUCTURE = points(0.0, 0.6, 1.0, 0.7, 0.25, 0.0)
# Detail at full weight in the darker middle tones, half of it in the upper
# ones and next to none in the lights, where a bright leaf's sunlit edge
# turned white, and none at black, where the dark gaps between leaves did.
STRUCTURE_DETAIL = points(0.0, 0.6, 1.0, 0.5, 0.1, 0.0)


# Local contrast at full weight in the middle tones, none at black, so that
# the near-black channels of a dark leaf stay off 0 at every size, and
# faded out in the lights to none at white: at half weight there it drove
# the strong channel of sunlit, backlit leaves to full scale.
FOLIAGE_DETAIL = points(0.0, 0.7, 1.0, 1.0, 0.6, 0.0)
# A light green laid on in screen (green only, at a few per cent): the faint
# sheen of sunlit leaves; much more turns the greys of a pale photo green.
GREEN_SHEEN = (NO_GAIN, IDENTITY, NO_GAIN)
# Weight of a screen of the lights only: nothing in the shadows, full from
# the upper middle tones up.
LIGHTS_ONLY = gain_curve(0.0, 0.1, 0.35, 0.7, 1.0, 1.0)
# A haze's weight: half at black, rising to full at white.
HAZE_WEIGHT = points(0.5, 0.6, 0.7, 0.8, 0.9, 1.0)
# The weight of "Natürlich kräftig"'s colour intensity: full at black, a
# little under 0.6 from a twentieth to past a tenth of the scale, nearly full
# in the upper middle tones, easing in the lights. Its points lie off the
# picker's fifths: a curve through them cannot fall so fast without dipping
# further up.
VIVID_INTENSITY_WEIGHT = [(0.0, 1.0), (0.05, 0.6), (0.13, 0.56), (0.4, 0.84), (0.7, 0.99), (1.0, 0.94)]
# A floor under the deepest shadows: the levels just above black raised to
# about a twentieth of the scale, those above them less and less, up to
# 0.07, where the curve joins the diagonal (laid on in the lighten mode, so
# that only the raise counts; as a gain it leaves an exact 0 at 0). The
# point just under the diagonal at 0.12 keeps the spline from swinging
# back above it in the middle tones.
BLACK_FLOOR = [(0.0, 0.05), (0.03, 0.052), (0.07, 0.07), (0.12, 0.1195), (0.25, 0.25), (1.0, 1.0)]


PRESETS["verdane"] = [
    # -- natural: greys stay grey and colours keep their strength; tone,
    #    saturation, single colour families and fine detail change. The tone
    #    curves work as a luminance gain, so the look a picture opens with keeps
    #    its curve near the diagonal where colours are bright; it is tone and
    #    vibrance alone, which keeps its click fast. --
    preset("natural_balanced", "natural", "Natürlich ausgewogen", "Natural balanced", "Naturel équilibré",
           ["natürlich", "ausgewogen"],
           [tone(0.0, 0.19, 0.39, 0.595, 0.79, 1.0), vibrance(0.545)]),
    # Vivid from colour, not from darker middle tones. The curve lifts the
    # middle tones a little and the blues and cyans are lit first (in the
    # middle-tone layer mode, which spares near-black blue greys), as the colour
    # intensity after them darkens a colour by lowering its weakest channels.
    # The intensity goes through the layer mode that takes the HSV saturation
    # alone, so hue and strongest channel stay; its mask is full at black and
    # eased above a twentieth of the scale, where misty near-greys lie. Two
    # families laid on by the pixel's saturation then raise strong colours only:
    # a wide one around a sky blue that fades out before the oranges of skin,
    # and a dark yellow-green one for the strong colours of dark pictures. Two
    # narrow red families fill the room the intensity leaves nearly saturated
    # reds (the second weighed by lightness, so that dark reds barely move);
    # they come before the slight decolour, which lifts a channel taken to 0
    # back off it.
    preset("natural_vivid", "natural", "Natürlich kräftig", "Natural vivid", "Naturel vif",
           ["natürlich", "kräftig", "Kontrast"],
           [tone(0.0, 0.21, 0.415, 0.62, 0.81, 1.0), hue_expose(blue=0.552, cyan=0.525, layer=33),
            ("MP_calcPixelColorIntensity", {"Stärke": 0.545, "Maskierung": VIVID_INTENSITY_WEIGHT, 2: (51, 100)}),
            leaf_family(MID_SKY_BLUE, saturation=0.557, tolerance=0.0),
            leaf_family(DARK_YELLOW_GREEN, saturation=0.61, tolerance=0.1),
            colour_family(BRIGHT_RED, saturation=0.51, tolerance=1.0),
            colour_family(DEEP_RED, saturation=0.52, tolerance=1.0, layer=34), decolour(0.021)]),
    # Clarity as contrast, not darkness: the picture overlaid on itself at 30 %
    # through a layer a little lighter in the shadows (a fifth of full scale at
    # black, so that the deepest channels darken by a share of themselves only)
    # and a little darker in the upper middle tones, which keeps the mean; then
    # a wide, strong local contrast, full in the middle tones and none at black
    # and white, where it clips; a vibrance a little under the balanced look's,
    # as the overlay adds saturation of its own; last a slight decolour that
    # lifts a strong colour's weakest channel off 0.
    preset("natural_clear", "natural", "Natürlich klar", "Natural clear", "Naturel clair",
           ["natürlich", "klar", "Details"],
           [self_blend(13, 30, points(0.2, 0.28, 0.4, 0.56, 0.74, 1.0)),
            local_contrast(0.5, 0.95, points(0.0, 0.35, 1.0, 1.0, 0.25, 0.0)), vibrance(0.5), decolour(0.03)]),
    # Brightened by power curves per channel and a screen of the picture over
    # itself, which leave a channel below full scale where a luminance gain
    # pushes a bright colour's strong channel over: the mean rises by about 4 to
    # 7 L*, plainly more than the balanced look's. Black keeps its level; the
    # screen's layer is held near black in the shadows, which the shadow step
    # and the curve lift instead, and the curve ends a hundredth below white.
    # The colour intensity last eases the faint tint the lift draws out of
    # nearly grey darks, the faintest colours most.
    preset("natural_bright", "natural", "Natürlich hell", "Natural bright", "Naturel lumineux",
           ["natürlich", "hell"],
           [vibrance(0.57), light_shadow(0.56, 0.53), self_blend(9, 22, points(0.0, 0.08, 0.45, 0.6, 0.8, 1.0)),
            tone(0.0, 0.235, 0.4, 0.6, 0.795, 0.99), intensity(0.25, points(1.0, 0.8, 0.3, 0.0, 0.0, 0.0))]),
    # Only the blues go deeper, as under a polarising filter: a colour filter
    # for an orange red scales each colour by how far its channels lean away
    # from that hue (sky, sea and blue flowers go down, warm colours up). The
    # deep shadows are raised by a luminance gain (SHADOW_LIFT) and a family of
    # greens (yellow green to cyan) made lighter, both before the source is laid
    # over in the darken mode, which takes every raise back: greys and warm
    # colours keep their level, darkened greens and deep blues come back towards
    # theirs, and the sky blues keep the deepening. The scale keeps hue and
    # saturation, so the blocks of a smooth JPEG sky shrink with it. The
    # vibrance comes after the cap, which would take it back; only the cap goes
    # through a layer mode, which keeps the click fast.
    preset("natural_sky", "natural", "Natürlich mit tiefem Himmel", "Natural with deep sky",
           "Naturel, ciel profond", ["natürlich", "Himmel", "Blau"],
           [filter_gain(0.05, 0.3), shadow_lift(), colour_family(BLUE_GREEN, 0.5, 1.0, WIDE_45), original_ceiling(),
            vibrance(0.545)]),
    # The greens richer and the rest as the balanced look leaves it: its curve,
    # a vibrance a little under its own, the lower middle tones opened by a
    # screen whose layer is held near black at the deep end (a lift there draws
    # out the tint of grey shade), then two leaf families laid on by the pixel's
    # saturation, so that greys and nearly grey shade keep their colour. The
    # first turns yellow-greens towards a pure green, which holds more chroma at
    # the same saturation, and fades out before a flower's yellows; the second
    # makes leaf greens stronger and a little lighter. The green sector is lit a
    # little, and a slight decolour last lifts a saturated leaf's weakest
    # channel off 0.
    preset("natural_green", "natural", "Natürlich grün", "Natural green", "Naturel vert",
           ["natürlich", "Grün"],
           [tone(0.0, 0.19, 0.39, 0.595, 0.79, 1.0), self_blend(9, 16, points(0.0, 0.1, 0.28, 0.25, 0.12, 0.0)),
            vibrance(0.52), leaf_family(LEAF_YELLOW_GREEN, degrees=50, tolerance=0.1),
            leaf_family(LEAF_GREEN, saturation=0.8, exposure=0.6, tolerance=0.01), hue_expose(green=0.53),
            decolour(0.02)]),
    # Softness as a narrower range of lightness about each part's own level, so
    # that the mean stays and the greys stay grey, in this order:
    # - a plain vibrance first, none at black and white, as the steps after it
    #   take some of every colour's strength;
    # - a soft detail that flattens (its blur a quarter of the side), a gain held
    #   low in the darks and the lights, where it draws out the tint of
    #   near-black shade or darkens a bright face;
    # - the picture's own grey laid on in exclusion and in the inverted
    #   difference, and the picture over itself in exclusion through a curve
    #   scaled to its share (at full opacity it stays off the slower blending
    #   pass): grey added lifts the darks without drawing out their tint;
    # - a curve in the lighten mode that raises two narrow bands of the upper
    #   tones, so that a sky's gradient, wider than the blur, narrows too;
    # - two families made a little darker: warm browns in the middle-tone mode
    #   (a wooden floor's range) and sky blues weighed by lightness (a pale sky
    #   over dark water);
    # - a floor under the deepest shadows in the lighten mode, which narrows the
    #   gap between a bright subject and a black ground;
    # - last a colour intensity well under neutral, fully at black and gone by a
    #   fifth of the scale, which takes back the faint tint the gains above draw
    #   out of near-black greys.
    preset("natural_soft", "natural", "Natürlich weich", "Natural soft", "Naturel doux",
           ["natürlich", "weich", "Haut"],
           [vibrance(0.56, smart=False, mask=points(0.0, 0.45, 1.0, 0.8, 0.4, 0.0)),
            soft_detail(1.0, 0.1, points(1.0, 0.55, 1.0, 0.75, 0.5, 0.3)),
            grey_layer(10, 2.5), grey_layer(24, 2.0),
            self_blend(10, 100, [(0.0, 0.0), (0.08, 0.004), (0.2, 0.021), (0.5, 0.032), (0.8, 0.028), (1.0, 0.0)]),
            self_blend(1, 100, [(0.0, 0.0), (0.47, 0.47), (0.6, 0.612), (0.73, 0.73), (0.9, 0.906), (1.0, 1.0)]),
            colour_family(WARM_BROWN, 0.52, 0.4, 1.0, layer=33),
            colour_family(PALE_SKY_BLUE, 0.53, 0.31, 0.5, layer=34),
            channel_blend(1, 100, BLACK_FLOOR, BLACK_FLOOR, BLACK_FLOOR),
            intensity(0.15, points(1.0, 0.0, 0.0, 0.0, 0.0, 0.0))]),

    # -- surreal --
    # The tone and colour operators act as gains on a pixel's channels: a
    # gain above one takes the strong channel of a saturated flower or a
    # bright sky to full scale, one well below one takes a dark colour's weak
    # channel to zero. So the vivid looks take a few hundredths off the top
    # before they saturate, brighten by screening the picture over itself
    # (which never reaches full scale), and cast their colours by lowering
    # channels rather than raising them.
    preset("surreal_glow", "surreal", "Surreal leuchtend", "Surreal glowing", "Surréaliste lumineux",
           ["Leuchten", "Traum", "kräftig"],
           [tone(0.0, 0.17, 0.35, 0.53, 0.71, 0.9), vibrance(0.78), smooth_layer(0.6, 9, 70)]),
    # Local contrast eased off at the ends and faded out to nothing at black,
    # under a curve that holds white below full scale for the local contrast
    # to raise into; a smart vibrance, which spares the strongest colours a
    # plain one clips; the black lifted last. No dark corners: a vignette
    # greys white paper and snow towards the edges and darkens a bright
    # photo by many L*.
    preset("surreal_hdr", "surreal", "HDR Effekt", "HDR effect", "Effet HDR",
           ["Details", "dramatisch", "Kontrast"],
           [tone(0.0, 0.21, 0.39, 0.57, 0.745, 0.925), local_contrast(0.3, 0.75, OPEN_SHADOWS), vibrance(0.7),
            lift_black()]),
    # The colours a little towards grey first: the cast lowers red and
    # green, and a leaf whose red sat just above zero lost it. The cast eases
    # off towards white, so that white paper and snow stay white, and ends a
    # little below full scale, where the plain vibrance would push a bright
    # colour's strong channel over.
    preset("surreal_neon", "surreal", "Neonträume", "Neon dreams", "Rêves néon",
           ["Neon", "Nacht", "Pop"],
           [decolour(0.05), channels(shade(IDENTITY, [0, -0.03, -0.04, -0.05, -0.04, -0.025]),
                     shade(IDENTITY, [0, -0.07, -0.11, -0.11, -0.07, -0.025]),
                     shade(IDENTITY, [0, 0.0, -0.01, -0.03, -0.03, -0.025])),
            vibrance(0.78, smart=False)]),
    preset("surreal_dream", "surreal", "Traumwelt", "Dream world", "Monde de rêve",
           ["Traum", "weich", "Pastell"],
           [smooth_layer(0.45, 1, 45),
            channels(shade(LIFT, [0, 0.03, 0.03, 0.02, 0.01, -0.03]), shade(LIFT, [0, 0, 0, 0, 0, -0.03]),
                     shade(LIFT, [0, 0.04, 0.04, 0.02, 0.01, -0.02])), vibrance(0.4)]),
    preset("surreal_blockbuster", "surreal", "Kino Blockbuster", "Blockbuster", "Superproduction",
           ["Kino", "Kontrast", "warm"],
           [channels(shade(S_GENTLE, [0, -0.03, -0.03, -0.02, -0.05, -0.05]), shade(S_GENTLE, [0, -0.01, -0.01, -0.03, -0.04, -0.05]),
                     shade(S_GENTLE, [0, 0.0, -0.02, -0.08, -0.11, -0.08])), vibrance(0.64)]),
    preset("surreal_sunset_mood", "surreal", "Abendrot Farbschema", "Sunset colour scheme",
           "Palette coucher de soleil", ["Traum", "warm", "Licht"],
           [channels(shade(IDENTITY, [0, 0, 0, -0.01, -0.02, -0.04]), shade(IDENTITY, [0, -0.03, -0.04, -0.04, -0.05, -0.05]),
                     shade(IDENTITY, [0, -0.05, -0.09, -0.13, -0.14, -0.12])),
            vibrance(0.66), smooth_layer(0.3, 9, 35)]),

    # -- landscape --
    # The landscape and portrait looks brighten and steepen through self_blend,
    # not gain curves, so that channels near full scale or black stay off it; a
    # strong darkening first moves the colours a little towards grey (decolour),
    # which lifts their weakest channel off zero.
    # Crisp, cool and clear: a local contrast that fades out towards black and
    # the lights and stays light in the shadows (where its rises outweigh its
    # falls and lift a dark photo); the blues deeper and a sky's blue turned
    # towards the cyan of clear air (darkened back as far as the turn lightens);
    # greens stronger and leaf yellow-greens turned fresher (lightened back);
    # oranges muted and darker (muting at one value lightens), which keeps the
    # look apart from the golden hour, which enriches them; a slight cool
    # balance, the middle tones a little deeper to take back what it lifts, and
    # a last move towards grey that keeps a strong colour off both ends.
    preset("landscape_clear", "landscape", "Landschaft klar", "Clear landscape", "Paysage clair",
           ["klar", "Himmel", "kräftig"],
           [local_contrast(0.15, 0.8, points(0.0, 0.1, 0.5, 0.9, 0.5, 0.1)),
            colour_family(BLUE, 0.84, 0.5, 0.3), hue_family(BLUE_SKY, -30, exposure=0.39),
            colour_family(GREEN, 0.78, 0.5, 0.3), hue_family(GREEN_FOLIAGE, 20, exposure=0.55),
            colour_family(ORANGE, 0.35, 0.3, 0.3),
            colour_family(PALE_GREEN_GREY, 0.1, 0.5, 0.05), balance(yellow_blue=0.535),
            tone(0.0, 0.19, 0.39, 0.592, 0.795, 1.0), decolour(0.05)]),
    # Golden light in the colours, not on the greys: greens darkened through the
    # family around full saturation (by a share of their value, so that a dark
    # leaf stays off 0) and then turned towards gold, which brightens them;
    # blues turned a little towards a late sky's violet and paled as far back
    # as the turn darkens; oranges and golden yellows richer, the oranges' raise
    # ending at pure red, with strong oranges brightened back; a vibrance held
    # back in the lights and off black, before the warm light, which it would
    # otherwise draw out on the greys; a faint warm light screened on (red most,
    # blue not at all) and a last move towards grey.
    preset("landscape_golden", "landscape", "Goldene Stunde", "Golden hour", "Heure dorée",
           ["golden", "warm", "Licht"],
           [colour_family(DEEP_FOLIAGE, 0.5, 0.42, 0.2), hue_family(GREEN_FOLIAGE, -55), hue_family(BLUE_SKY, 20),
            colour_family(BLUE_SKY, 0.44, 0.5, 0.2), colour_family(ORANGE, 0.76, 0.5, 0.5),
            colour_family(DEEP_ORANGE, 0.5, 0.7, 0.2), colour_family(GOLDEN_YELLOW, 0.68, 0.5, 0.3),
            vibrance(0.6, mask=DARKER_MIDDLE), warm_screen(9), decolour(0.09)]),
    # Drama from structure and light, not from a darker picture: yellows and
    # greens muted through their wide family (lower saturation at one value
    # keeps their lightness, where a vibrance darkens them); the blues deeper
    # and a little darker, and only then the rest muted through a low
    # vibrance (the blue family after the vibrance turns the faint noise of a
    # black sky or surround dark red); a strong local contrast eased off
    # towards white, faded out at black and weighed down with the lightness it
    # acts on, so that its rises do not lift a dark photo; the light drawn to
    # the middle with dark corners that follow the picture's shape; the lights
    # held a little below white, so that a bright sky keeps its clouds; a
    # light screen that gives the corners back; and a last move towards grey
    # that takes a saturated light colour's strong channel off 255.
    preset("landscape_dramatic", "landscape", "Dramatischer Himmel", "Dramatic sky", "Ciel dramatique",
           ["dramatisch", "Himmel", "Kontrast"],
           [colour_family((0.5, 1.0, 0.0), 0.4, 0.5, 0.001), colour_family(BLUE, 0.6, 0.46, 0.3), vibrance(0.35),
            local_contrast(0.2, 1.0, darker_side(SKY_STRUCTURE)),
            op("CenterLight", Mitte=0.56, Ränder=0.2, Aspekt=1.0), tone(0.0, 0.185, 0.4, 0.61, 0.795, 0.985),
            self_blend(9, 7), decolour(0.08)]),
    # A pale, soft morning haze: the colours a third of the way towards grey,
    # the local contrast softened over a wide reach (half as much in the shadows
    # as in the lights) by a soft detail, which scales each pixel as a whole, so
    # that a grey stays grey where a blur laid over carries the colour around it
    # in; the lights screened a little brighter and the greens turned a little
    # cooler. Moving towards the channels' mean darkens the strong colours whose
    # mean lies below their lightness and brightens the violets and blues, so
    # the families between give each its lightness back.
    preset("landscape_mist", "landscape", "Morgennebel", "Morning mist", "Brume matinale",
           ["weich", "kühl", "Licht"],
           [decolour(0.36), soft_detail(1.0, 0.3, HAZE_WEIGHT), colour_family(BLUE_SKY, 0.5, 0.4),
            colour_family(PALE_VIOLET, 0.5, 0.3), self_blend(9, 13, LIGHTS_ONLY), colour_family((0.4, 0.7, 0.1), 0.5, 0.6),
            colour_family(GOLDEN_YELLOW, 0.5, 0.6), colour_family(DEEP_ORANGE, 0.5, 0.68), colour_family(RED, 0.5, 0.64),
            colour_family(GREEN, 0.5, 0.64), colour_family((0.1, 0.8, 0.8), 0.5, 0.62),
            hue_family(GREEN_FOLIAGE, 12, exposure=0.62)]),
    # Lush greens, the sheen of sunlit leaves and the texture of foliage; the
    # mean lightness and the greys stay. The greens are turned and made richer
    # in their own families (lush_greens), a faint green light is screened on
    # (more draws the greys of a pale photo green), a wide local contrast adds
    # the foliage's texture, faded out at both ends and weighed down with the
    # lightness so that its rises do not lift a dark photo, the shadows open a
    # little as under a sunlit canopy, and the last move towards grey lifts the
    # weak channel the greens' saturation took to 0.
    preset("landscape_green", "landscape", "Sattes Grün", "Lush green", "Vert intense",
           ["Grün", "kräftig", "Licht"],
           lush_greens() + [channel_blend(9, 7, *GREEN_SHEEN),
                            local_contrast(0.3, 0.95, darker_side(points(0.0, 0.15, 1.0, 1.0, 0.25, 0.0))),
                            light_shadow(0.5, 0.525),
                            decolour(0.06)]),
    # Grey from a weighted sum of the channels as through a yellow-green filter
    # (green weighs most, blue is taken out), so that leaves glow and a blue sky
    # goes dark. The filter weighs the coded channels, which makes every strong
    # colour darker than its lightness, the fully saturated ones and the hues
    # between two families most: so the reds and greens are lifted a little and
    # families at the deep teals, blues, violets, magentas, crimsons, greens and
    # sea greens and at pure red, blue and purple first take each strong colour
    # part of the way to grey at its value, by a share of its own saturation, so
    # that pale skies barely move. Then a light glow, a curve that keeps the
    # mean lightness and ends below white (a bright sky keeps its detail), and a
    # faint cool tone as a toned print has (chroma about 1: still black and
    # white).
    preset("landscape_infrared", "landscape", "Infrarot Schwarzweiß", "Infrared monochrome",
           "Infrarouge monochrome", ["Schwarzweiß", "Traum", "Leuchten"],
           [hue_expose(red=0.52, green=0.53),
            colour_family(DEEP_TEAL, 0.4, tolerance=WIDE_35), colour_family(DEEP_BLUE, 0.475, tolerance=WIDE_35),
            colour_family(DEEP_VIOLET_BLUE, 0.46, tolerance=WIDE_35), colour_family(DEEP_MAGENTA, 0.42, tolerance=WIDE_35),
            colour_family(DEEP_CRIMSON, 0.42, tolerance=WIDE_35), colour_family(DEEP_GREEN, 0.38, tolerance=WIDE_35),
            colour_family(DEEP_SEA_GREEN, 0.34, tolerance=WIDE_35), colour_family(DEEP_RED, 0.47, tolerance=0.8695),
            colour_family(DEEP_PURE_BLUE, 0.49, tolerance=0.8695), colour_family(DEEP_PURPLE, 0.47, tolerance=0.8695),
            ("MP_calcPixelColorFilter", {"Farbton": 0.26, "Intensität": 0.31, "Entfärbung": 1.0}),
            smooth_layer(0.35, 9, 14), tone(0.0, 0.19, 0.372, 0.569, 0.772, 0.985),
            channels(shade(IDENTITY, [0, -0.0053, -0.0066, -0.0066, -0.0053, 0]), IDENTITY,
                     shade(IDENTITY, [0, 0.0083, 0.011, 0.011, 0.0083, 0]))]),

    # Fine structure from detail and a small local contrast, both at full weight
    # in the darker middle tones and fading out towards black and the lights,
    # where they turn sunlit leaves into white speckle and take the dark gaps
    # between them to 0; a steeper curve and muted colours.
    preset("architecture_structure", "architecture", "Architektur Struktur", "Architecture structure",
           "Architecture structure", ["Details", "Struktur", "klar"],
           [soft_detail(0.25, 0.8, STRUCTURE_DETAIL), local_contrast(0.05, 0.8, STRUCTURE_DETAIL),
            tone(0.0, 0.16, 0.37, 0.63, 0.84, 0.98), vibrance(0.2)]),
    # Cool and a little muted; the colours go a tenth of the way to grey
    # first, so that the cool shift, which lowers red, takes the weak red
    # channel of a leaf to zero no more.
    preset("architecture_cool", "architecture", "Kühle Moderne", "Cool modern", "Moderne froide",
           ["kühl", "klar", "Stadt"],
           [decolour(0.1), temperature(0.24), tone(0.0, 0.17, 0.38, 0.6, 0.8, 0.96), vibrance(0.4)]),
    # Grey through a filter that lifts reds and yellows, steeper middle tones
    # and fine detail; the curve ends below white and the detail is a little
    # lighter, so that a white cap or wall keeps its folds.
    preset("architecture_bw", "architecture", "Architektur Schwarzweiß", "Architecture monochrome",
           "Architecture monochrome", ["Schwarzweiß", "Kontrast", "dramatisch"],
           [greyscale(red=0.55, yellow=0.6, green=0.5, cyan=0.3, blue=0.2, violet=0.3),
            tone(0.0, 0.13, 0.33, 0.62, 0.82, 0.92), soft_detail(0.25, 0.5)]),
    # Dark, cool and with dark corners; the colours a little towards grey
    # first, as a night scene shows them, which keeps the weak channel of a
    # strong colour above zero under the darkening.
    preset("architecture_night", "architecture", "Stadt bei Nacht", "City at night", "Ville la nuit",
           ["Nacht", "Stadt", "Neon"],
           [decolour(0.15), tone(0.0, 0.15, 0.33, 0.52, 0.74, 0.97),
            channels(shade(IDENTITY, [0, -0.05, -0.07, -0.07, -0.06, -0.05]),
                     shade(IDENTITY, [0, -0.02, -0.03, -0.03, -0.03, -0.03]), IDENTITY),
            vibrance(0.68), vignette(0.44, 0.1)]),
    preset("architecture_matte", "architecture", "Matte Fassaden", "Matte facades", "Façades mates",
           ["matt", "Film", "Stadt"],
           [tone(0.0, 0.23, 0.42, 0.6, 0.78, 0.94), bleach(0.25, 0.3),
            channels(IDENTITY, shade(IDENTITY, [0, 0.02, 0.01, 0, 0, 0]), shade(IDENTITY, [0, 0.03, 0.01, 0, -0.02, 0]))]),
    preset("architecture_old_town", "architecture", "Alte Stadt", "Old town", "Vieille ville",
           ["Sepia", "Retro", "Körnung"],
           [sepia((0.85, 0.66, 0.45)), vignette(0.45, 0.1),
            analog_grain(14, 0.2, 0.5, (1.0, 0.95, 0.85), GRAIN_MIDDLE)]),

    # Soft focus: a blurred copy laid on in lighten mode, so that the blur glows
    # into the darker side of an edge (and softens a JPEG's block edges with the
    # rest), and a slightly warm light laid on in screen, which never takes a
    # channel to 0 as a colour temperature does.
    preset("portrait_soft", "portrait", "Portrait sanft", "Soft portrait", "Portrait doux",
           ["weich", "Haut", "warm"],
           [smooth_layer(0.4, 1, 35), warm_screen(15)]),
    # Bright and airy: two screens, the second weighed towards the shadows,
    # and a halo. A screen whitens and so pales what it lifts, so the
    # colours are not paled first, which takes the chroma of skin.
    preset("portrait_highkey", "portrait", "High-Key", "High key", "High key",
           ["hell", "weich", "Haut"],
           [self_blend(9, 30), self_blend(9, 30, SHADOW_WEIGHT), smooth_layer(0.3, 1, 45)]),
    # Grey from the channels with red and yellow weighed a little above the
    # others, which keeps skin light and smooth; weighed more, they lift a
    # light face far over its colour photo and flatten it.
    preset("portrait_bw", "portrait", "Portrait Schwarzweiß", "Monochrome portrait", "Portrait monochrome",
           ["Schwarzweiß", "Haut", "Kontrast"],
           [greyscale(red=0.6, yellow=0.56, green=0.45, cyan=0.4, blue=0.35, violet=0.45),
            tone(0.0, 0.23, 0.45, 0.65, 0.84, 0.99), vignette(0.44, 0.05)]),
    # Warm light: red with a little over a third of green screened on and blue
    # alone multiplied down a little, so that a grey warms towards yellow-orange,
    # not pink; a brightening screen that fades out in the shadows, where it
    # draws out the faint colour of nearly grey shade; the corners darker and
    # warmer through the vignette's warm tone, which moves them towards a warm
    # grey and keeps a deep colour's weak channel off zero.
    preset("portrait_warm", "portrait", "Warmes Licht", "Warm light", "Lumière chaude",
           ["warm", "Licht", "Haut"],
           [channel_blend(9, 17, gain_curve(1, 1, 1, 1, 1, 1), gain_curve(0.38, 0.38, 0.38, 0.38, 0.38, 0.38), NO_GAIN),
            channel_blend(3, 5, FULL, FULL, IDENTITY), self_blend(9, 25, gain_curve(0.0, 0.3, 0.7, 1, 1, 1)),
            vignette(0.45, 0.1, colour=(1.0, 0.85, 0.65))]),
    # Muted colours, whites below full scale, shadows lifted and cool in a
    # tinted screen, grain in the middle tones. Muted by a few hundredths
    # only, and the cool screen held at about a third, as both take the
    # chroma of skin.
    preset("portrait_film", "portrait", "Portrait Film", "Film portrait", "Portrait argentique",
           ["Film", "Körnung", "Haut"],
           [decolour(0.06), tone(0.0, 0.2, 0.4, 0.6, 0.78, 0.9),
            channel_blend(9, 35, gain_curve(0.5, 0.5, 0.4, 0.2, 0.0, 0.0), gain_curve(0.6, 0.6, 0.5, 0.3, 0.1, 0.0),
                          SHADOW_WEIGHT), mid_grain(0.3)]),
    # Dark and contrasty around a lit subject: the colours a little muted (which
    # keeps a dark leaf's weak channel off 0), the shadows and middle tones
    # darker with the lights nearly kept, the centre lifted against darker edges
    # (a vignette darkens a face above the middle), a local contrast eased off at
    # both ends, the colours' strength given back and the black lifted last.
    preset("portrait_lowkey", "portrait", "Low-Key Portrait", "Low key portrait", "Portrait low key",
           ["dunkel", "dramatisch", "Kontrast"],
           [decolour(0.1), tone(0.0, 0.11, 0.26, 0.47, 0.74, 0.96),
            op("CenterLight", Mitte=0.68, Ränder=0.12, Aspekt=1.0), local_contrast(0.1, 0.5, EASED_ENDS),
            vibrance(0.67), lift_black()]),

    # -- artistic --
    # The painting looks keep to cheap operators beside the brush painting,
    # whose fill takes most of a click on a 24-megapixel picture; an effect is
    # mixed in by its mask curve (flat) in place of a layer opacity, which sends
    # it through the slower blending pass.
    # Broad, bright impasto: patches of paint and fuller colours. The patches'
    # edges are left as the painting draws them (a sharpening of them changes the
    # full size's tone against the preview's); their size and tolerance are held
    # where a face 30 pixels high keeps its features. The last few hundredths
    # towards grey lift the weak channels the vibrance pushed to zero.
    preset("artistic_oil", "artistic", "Ölgemälde", "Oil painting", "Peinture à l'huile",
           ["Malerei", "Textur", "kräftig"],
           [painting(0.6, 0.25), vibrance(0.85), tone(0.0, 0.17, 0.38, 0.61, 0.8, 0.95), decolour(0.03)]),
    # Pale washes: colours most of the way to grey, the paper showing
    # through as a lift of the darks, and the curve ending below white, so
    # that the strongest channel of a lifted colour stays under full scale.
    # The lift is one brightness and contrast step, which adds the same to
    # every channel, and the curve after it starts at the lifted black: a
    # curve that lifts black itself is a gain there and drew the faint noise
    # of a black ground out into purple and green blotches.
    preset("artistic_watercolour", "artistic", "Aquarell", "Watercolour", "Aquarelle",
           ["Malerei", "Papier", "Pastell"],
           [painting(0.3, 0.25), decolour(0.7),
            ("MP_calcPixelBasicTools", {"Helligkeit": 0.5325, "Kontrast": 0.365, "Maskierung": FULL}),
            tone(0.0, 0.2, 0.547, 0.749, 0.877, 0.959)]),
    # Charcoal on paper: strokes where the picture has edges, shading where it
    # is dark. The grey picture's shadows are opened first, so that a dark
    # photo's edges reach the strokes' range; a wide blur is mixed in at part
    # of its strength and the mix laid over a wide blur of itself by their
    # inverted difference, so that flat areas become paper and each edge a
    # stroke. The photo itself is then laid on in the darken mode at part of
    # its strength and turned grey, which shades the paper where the photo is
    # darker than it: without it a dark or smooth photo, a statue in a dark
    # hall or a nebula, came out as a blank page. Every radius is a share of
    # the picture's side and several pixels a pass, so that preview and file
    # are drawn alike. The black and white points, the charcoal's range (its
    # middle tones deep) and a brightness step that lifts the black come
    # last, as the curves are gains that leave black at 0.
    preset("artistic_charcoal", "artistic", "Kohlezeichnung", "Charcoal drawing", "Dessin au fusain",
           ["Zeichnung", "dunkel"],
           [greyscale(red=0.6, yellow=0.6), tone(0.0, 0.35, 0.55, 0.72, 0.87, 1.0), smooth_layer(0.3, 0, 60),
            smooth_layer(0.26, 24, 100),
            ("MP_calcPixelOriginalBlend", {"Intensität": 1.0, "Maskierung": FULL, 2: (2, 40)}), greyscale(),
            ("MP_calcPixelmanualbwpoint", {"Schwarzpunkt": 1.0, "Weißpunkt": 0.95}),
            channels(CHARCOAL_RANGE, CHARCOAL_RANGE, CHARCOAL_RANGE),
            ("MP_calcPixelBasicTools", {"Helligkeit": 0.52, "Maskierung": FULL})]),
    # Pencil lines in the darks and the middle tones, eased off in the lights,
    # where the contour traces a JPEG's 8 x 8 grid. A slight smoothing first (a
    # share of the side that leaves a preview as it is) takes out of a large
    # picture the detail finer than a pixel of its preview, and the contour's
    # window is wide, so that preview and file draw the same lines.
    preset("artistic_pencil", "artistic", "Bleistiftzeichnung", "Pencil drawing", "Dessin au crayon",
           ["Zeichnung", "Papier", "Schwarzweiß"],
           [greyscale(), smooth_layer(0.02, 0, 100), local_contour(0.1, 0.25, PENCIL_LINES), tone(0.0, 0.3, 0.55, 0.74, 0.88, 0.96), analog_grain(1, 0.1, 0.4)]),
    # An old master's dark: a finer brush than the oil painting's and a narrow
    # tolerance, so that a face keeps its features, the colours muted under a
    # warm amber varnish (blue held back most, every channel's black lifted a
    # little above 0) and the light falling off into dark corners; the middle
    # tones are not deepened, which darkens every photo.
    preset("artistic_baroque", "artistic", "Barockes Gemälde", "Baroque painting", "Peinture baroque",
           ["Malerei", "warm", "dunkel"],
           [painting(0.3, 0.12), decolour(0.3), vignette(0.47, 0.12),
            channels(points(0.012, 0.23, 0.45, 0.66, 0.85, 1.0), points(0.012, 0.215, 0.425, 0.63, 0.82, 0.97),
                     points(0.012, 0.18, 0.36, 0.56, 0.75, 0.9))]),
    # The darker borders come from a vignette, which works on the picture's
    # frame and so darkens a full-size file as much as its preview; the grain
    # leaves black alone, where at full size it takes fine dark gaps to 0.
    preset("artistic_vintage", "artistic", "Vintage Foto", "Vintage photo", "Photo vintage",
           ["Retro", "Film", "Rahmen"],
           [vignette(0.4, 0.1), decolour(0.15),
            channels(shade(MATTE, [0, 0.02, 0.03, 0.01, -0.01, -0.02]), shade(MATTE, [0, 0.01, 0.02, 0.01, 0.0, -0.02]),
                     shade(MATTE, [0, 0.02, -0.01, -0.05, -0.07, -0.06])),
            vibrance(0.3), grain(0.3, mask=GRAIN_MIDDLE)]),
    # The lights of each channel held a hundredth under white, a smart
    # vibrance, which leaves the strongest colours as they are, for the
    # plain one that pushed wet leaves over, and the black lifted after the
    # dark corners.
    preset("artistic_lomo", "artistic", "Lomo", "Lomo", "Lomo",
           ["Retro", "kräftig", "Vignette"],
           [channels(shade(S_GENTLE, [0, -0.03, 0, 0.03, 0.03, -0.01]), shade(S_GENTLE, [0, 0.02, 0.02, 0.02, 0.01, -0.01]),
                     shade(S_GENTLE, [0.01, 0.05, 0.02, -0.03, -0.05, -0.03])),
            vibrance(0.85), vignette(0.38, 0.05), lift_black()]),
    # The reds kept, every other family turned grey by hue (the oranges, browns
    # and pale oranges next to red too). A faint screen first lifts the darkest
    # levels a few codes, as each pass through hue, saturation and value can
    # take a code off a channel. A family greys a colour at its value, which
    # lies above its lightness, so each colour's value is first set to a grey of
    # its own lightness (weighed by hue sector) and the families grey the rest
    # there. The colour filter then gives the kept reds back what that step took
    # (its hue between red and magenta suits reds, crimsons and orange reds
    # alike) and leaves the greys as they are; a light overlay last gives the
    # drama of its tags.
    preset("artistic_red_accent", "artistic", "Rot bleibt", "Red stays", "Le rouge reste",
           ["Schwarzweiß", "dramatisch", "Pop"],
           [self_blend(9, 2), value_to_lightness(red=0.6, yellow=0.64, green=1.0, cyan=0.55, blue=0.4, violet=0.45)]
           + GREY_BUT_RED + [filter_gain(0.945, 0.37), self_blend(13, 12)]),
]

# ---- Cinavo ---------------------------------------------------------------------------------
# Point operators and the cheap vignette and grain only: a full-HD frame in
# well under 40 ms.

# The upper half on the diagonal (the curves work as a luminance gain, and a
# gain above one there pushes the strong channel of bright orange and yellow
# to full scale) and the shadows kept there too: the teal of the shadows is
# blue and green raised, not red lowered, which took the weak red channel of
# a dark leaf to 0.
TEAL_LIGHT = points(0.0, 0.2, 0.39, 0.6, 0.8, 0.99)
# Pale and bright from the mid-tones up: lifting the deep shadows as well
# brings out the 8 x 8 blocks of a compressed dark background.
PASTEL = points(0.0, 0.21, 0.49, 0.69, 0.86, 1.0)


# One screen for two (a layer pass costs as much as a colour turn): a warm
# light at 9 % (red full, green half, blue none) and the shadows at 6 %
# (SHADOW_WEIGHT), as gains per channel of a screen at 15 %.
_SHADOW_GAINS = (1.0, 1.0, 0.8, 0.55, 0.35, 0.25)
EVENING_RED = gain_curve(*[(9 * 1.0 + 6 * g) / 15 for g in _SHADOW_GAINS])
EVENING_GREEN = gain_curve(*[(9 * 0.5 + 6 * g) / 15 for g in _SHADOW_GAINS])
EVENING_BLUE = gain_curve(*[(6 * g) / 15 for g in _SHADOW_GAINS])

# A print's range: the black lifted and the white held below full scale by
# one brightness and contrast step, a straight line that adds the same to
# every channel, so a near-black grey stays as grey as it was.
FILM_RANGE = ("MP_calcPixelBasicTools", {"Helligkeit": 0.493, "Kontrast": 0.463, "Maskierung": FULL})
# Then the print's warmth, curves per channel from 0: red above green above
# blue all along, green and blue a little lower in the deep shadows, where
# the greys' own faint colour is strongest against their lightness.
FILM_WARM_RED = points(0.0, 0.258, 0.471, 0.669, 0.842, 0.966)
FILM_WARM_GREEN = points(0.0, 0.219, 0.43, 0.624, 0.803, 0.932)
FILM_WARM_BLUE = points(0.0, 0.186, 0.395, 0.585, 0.768, 0.897)
# The shadows and middle tones opened by the picture's own grey, laid on in
# the mode that adds the layer to every channel alike, weighed by the
# pixel's distance from white: a lift that leaves a colour's channels as
# far apart as they were, where a screen of the picture over itself
# multiplies their distance with their level.
GREY_LIFT = ("MP_calcPixelColorFilter", {"Farbton": 0.0, "Intensität": 0.0, "Entfärbung": 1.0, 3: (46, 22)})

PRESETS["cinavo"] = [
    preset("video_natural", "natural", "Video natürlich", "Natural video", "Vidéo naturelle",
           ["Video", "natürlich", "ausgewogen"],
           [tone(0.0, 0.192, 0.392, 0.6, 0.792, 1.0), vibrance(0.548)]),
    # Slight vibrance passes (each weighs a colour by its own saturation) and a
    # light overlay of the picture over itself for depth, where a gain curve and
    # a plain vibrance put saturated channels at full scale.
    preset("video_vivid", "natural", "Video kräftig", "Vivid video", "Vidéo vive",
           ["Video", "kräftig"],
           [vibrance(0.49)] * 6 + [self_blend(13, 20)]),
    # Matte: the black lifted and the white held a few hundredths below full
    # scale by one brightness and contrast step, a straight line for every
    # channel, so that a near-black grey stays as grey as it was (a curve's lift
    # is a gain that draws out its cast); a curve gives the middle tones their
    # level back and a slight vibrance part of the colours' strength.
    preset("video_documentary", "natural", "Dokumentarisch matt", "Matte documentary", "Documentaire mat",
           ["Video", "matt", "ausgewogen"],
           [("MP_calcPixelBasicTools", {"Helligkeit": 0.502, "Kontrast": 0.467, "Maskierung": FULL}),
            tone(0.0, 0.185, 0.397, 0.607, 0.815, 1.0), vibrance(0.505)]),
    preset("video_teal_orange", "surreal", "Kino Teal & Orange", "Cinema teal and orange",
           "Cinéma bleu canard et orange", ["Kino", "warm", "Kontrast"],
           [vibrance(0.62),
            channels(shade(TEAL_LIGHT, [0, 0, 0, 0.0, -0.01, 0]), shade(TEAL_LIGHT, [0, 0.01, 0.01, 0, -0.01, 0]),
                     shade(TEAL_LIGHT, [0, 0.1, 0.06, -0.02, -0.06, -0.03]))]),
    preset("video_pastel", "surreal", "Pastellvideo", "Pastel video", "Vidéo pastel",
           ["Video", "Pastell", "hell"],
           [channels(shade(PASTEL, [0, 0.02, 0.02, 0.0, -0.02, -0.01]), shade(PASTEL, [0, 0, 0, -0.01, -0.02, -0.01]),
                     shade(PASTEL, [0, 0.04, 0.02, 0.0, -0.02, -0.01])), vibrance(0.32)]),
    # Dark through a multiply of the picture with itself after a slight
    # move towards grey, which keeps the weak channel of deep colours off 0,
    # blue shadows screened on and the black lifted after the dark corners.
    preset("video_night", "architecture", "Kino Nacht", "Cinema night", "Cinéma nuit",
           ["Kino", "Nacht", "kühl"],
           [decolour(0.15), self_blend(3, 60), channel_blend(9, 25, NO_GAIN, NO_GAIN, SHADOW_WEIGHT),
            vignette(0.44, 0.1), lift_black()]),
    # Muted and hard: a light bypass, the colours a third of the way to grey
    # and a steep curve. A strong bypass laid a grey layer over the picture
    # that turned the coarse colour blocks of a compressed sky into steps of
    # lightness.
    preset("video_bleach", "architecture", "Bleach Bypass", "Bleach bypass", "Sans blanchiment",
           ["Kino", "Film", "Kontrast"],
           [bleach(0.1, 0.45), decolour(0.35), tone(0.0, 0.16, 0.37, 0.64, 0.86, 1.0)]),
    # A warm film grade: the colours three tenths of the way to grey, the
    # shadows opened by their own grey, the print's range lifted at black and
    # held below full scale, then curves per channel that warm the picture, red
    # most and blue least. The lift adds to every channel alike, where a curve's
    # lift is a gain that draws out the faint colour of nearly grey darks.
    preset("video_warm", "portrait", "Kino warm", "Warm cinema", "Cinéma chaud",
           ["Kino", "warm", "Haut"],
           [decolour(0.3), GREY_LIFT, FILM_RANGE, channels(FILM_WARM_RED, FILM_WARM_GREEN, FILM_WARM_BLUE)]),
    # The evening light lies in the colours, not on the greys: greens turned
    # towards gold and darkened as far as the turn brightens them, blues turned
    # a little towards a late sky's violet (a larger turn darkens a sky), the
    # reds, oranges and golden yellows richer in their own family, a vibrance
    # held back in the lights, where it would warm a pale grey, then one screen
    # of a faint warm light and of the shadows, and last a move towards grey
    # that keeps the vibrance's weak and strong channels inside the scale.
    preset("video_sunset", "landscape", "Sonnenuntergang", "Sunset", "Coucher de soleil",
           ["Video", "golden", "warm"],
           [hue_family(GREEN_FOLIAGE, -60, exposure=0.42), hue_family(BLUE_SKY, 15),
            colour_family(ORANGE_RED, 0.6, 0.5, 0.3), vibrance(0.62, mask=BELOW_LIGHTS),
            channel_blend(9, 15, EVENING_RED, EVENING_GREEN, EVENING_BLUE), decolour(0.065)]),
    # The greens richer in their own family: the yellow-greens turned towards
    # green and brightened as far as the turn darkens them, the greens stronger;
    # then a light screen, a faint green sheen and the colours a little towards
    # grey last, which holds back the other hues and lifts a deep green's weak
    # channel off 0.
    preset("video_green", "landscape", "Grüne Natur", "Green nature", "Nature verte",
           ["Video", "Grün", "kräftig"],
           [hue_family(YELLOW_GREEN, 20, exposure=0.6, tolerance=0.2), colour_family(GREEN, 0.8, 0.56, 0.2),
            self_blend(9, 6), channel_blend(9, 6, *GREEN_SHEEN), decolour(0.18)]),
    # Grey with red and yellow weighed a little up, a steeper middle, and
    # grain in the middle tones only: over black it stamped the faint stars
    # and dim ground of a night sky into pure black.
    preset("video_bw", "artistic", "Film Schwarzweiß", "Monochrome film", "Film monochrome",
           ["Schwarzweiß", "Film", "Körnung"],
           [greyscale(red=0.6, yellow=0.58, green=0.5, cyan=0.4, blue=0.3, violet=0.4),
            tone(0.0, 0.16, 0.38, 0.63, 0.85, 1.0), grain(0.3, mask=GRAIN_MIDDLE)]),
    # The colours a little towards grey first and grain that fades out at
    # both ends, so that neither drives a deep colour's weak channel to 0.
    preset("video_super8", "artistic", "Super 8", "Super 8", "Super 8",
           ["Retro", "Film", "Körnung"],
           [decolour(0.1), vibrance(0.42), mid_grain(0.35),
            channels(shade(MATTE, [0, 0.03, 0.04, 0.04, 0.03, 0.02]), shade(MATTE, [0, 0.01, 0.02, 0.02, 0.01, 0]),
                     shade(MATTE, [0, 0.0, -0.02, -0.04, -0.05, -0.04])), vignette(0.44, 0.05)]),
    # The grain fades out at black and white: at full size it took the fine
    # dark gaps between lit leaves to 0, which a preview (where each of its
    # pixels averages the gap with the leaves) did not show.
    preset("video_silent_film", "artistic", "Stummfilm", "Silent film", "Film muet",
           ["Sepia", "Retro", "Vignette"],
           [sepia((0.9, 0.72, 0.5)), tone(0.0, 0.17, 0.38, 0.63, 0.85, 1.0), vignette(0.44, 0.08),
            grain(0.4, mask=GRAIN_MIDDLE)]),
]
