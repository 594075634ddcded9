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
# own. The deep blues and magentas came with the step that sets each colour's
# value to its lightness: it takes a deep purple down to a value the middle
# family barely reaches, and the dark purple cups of a photo kept a third of
# their colour. Red keeps its colour from 340 to 24 degrees, the reds, crimsons and
# orange reds of flowers and coats; yellow and magenta fade out in 24 and 26
# degrees next to it. The deep magenta one is narrower (18 degrees either
# side, to 334): the lightness step takes a dark crimson down to a value
# near its own, and reaching 342 degrees it took 9 % of the chroma of the
# dark crimson cups the look keeps.
NOT_RED = [(48, 24), (88, 40), (150, 60), (228, 70), (316, 26)]
NOT_RED_DEEP_MAGENTA = (316, 18)
# The oranges and browns next to red (skin, wood, cardboard), pale, middle,
# strong and dark: without them every hue from red to brown kept its
# colour, faces, wood and a coffee table with the reds. Centred so that
# they fade out before the orange reds of a suit or a cup (HSV 20 degrees),
# and wide: a steeper fade greyed the noise of a smooth orange JPEG
# background block by block, so that its 8 x 8 grid showed. The pale and
# strong ones darken a little as they grey: greyed at its value, a bright
# orange turned white.
NOT_RED_ORANGES = [(38, 18)]
# The pale oranges just past the reds (HSV 20 to 24 degrees, little
# saturation, bright: the lit rim of an orange bowl on grey stone) kept a
# third of their colour: the families above reach them only near their
# edge. One more family for them alone, at the narrowest tolerance there is
# (18 degrees either side), ends at 18 degrees where the orange reds begin;
# its colour is nearly grey, so that it weighs a colour by how little
# saturation it has and a saturated orange red of the same hue keeps its
# colour. It darkens a little as it greys, as the other pale one does.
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
# A light green laid on in screen (green only, at 6 to 8 %): the faint sheen of
# sunlit leaves; much more moves the greys of a pale photo by 3 a*.
GREEN_SHEEN = (NO_GAIN, IDENTITY, NO_GAIN)
# Weight of a screen of the lights only: nothing in the shadows, full from
# the upper middle tones up.
LIGHTS_ONLY = gain_curve(0.0, 0.1, 0.35, 0.7, 1.0, 1.0)
# A haze's weight: half at black, rising to full at white.
HAZE_WEIGHT = points(0.5, 0.6, 0.7, 0.8, 0.9, 1.0)
# The weight of "Natürlich kräftig"'s colour intensity: full at black, a
# little under 0.6 from a twentieth of the scale to past a tenth, nearly
# full in the upper middle tones and easing in the lights. Its points lie
# off the picker's fifths: a curve through the fifths cannot fall from full
# weight at black to the weight of the darker middle tones within a
# twentieth of the scale without dipping under it further up.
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
    #    curves work as a luminance gain: on a real photo the strong channel
    #    of a saturated colour sits just below full scale, so the look a
    #    picture opens with keeps its curve within a hundredth of the
    #    diagonal where colours are bright. It is tone and vibrance alone:
    #    fine detail pushed such channels over, and a light local contrast
    #    (radius 0.1, strength 0.33) added at most 0.3 to a photo's mean
    #    dE00 against the source, mostly a few hundredths, while its
    #    edge-preserving mean took most of the time of a click on this tile
    #    and of every slider step after it --
    preset("natural_balanced", "natural", "Natürlich ausgewogen", "Natural balanced", "Naturel équilibré",
           ["natürlich", "ausgewogen"],
           [tone(0.0, 0.19, 0.39, 0.595, 0.79, 1.0), vibrance(0.545)]),
    # Vivid from colour, not from darker middle tones: colour intensity laid
    # on in the layer mode that takes the HSV saturation alone, so that each
    # pixel keeps its hue and its strongest channel (nothing is pushed over
    # full scale) and only its weakest channels go down. The intensity
    # raises a weak colour about 1.2 to 1.3 times and closes about half the
    # room a strong one has left, so a grey photo and a colourful one both
    # end plainly more saturated than the balanced look leaves them (1.08 to
    # 1.18 times on photos) and none past 1.3 times the source's. Its mask
    # (VIVID_INTENSITY_WEIGHT) is full at black and falls to about 0.6 by a
    # twentieth of the scale: the near-black grounds of strongly coloured
    # photos (a dark wood, a deep sky field) lie below that, while the
    # shaded rocks of a misty stream, a tenth saturated, lie from a twentieth
    # up to a half, where the mask keeps a little under 0.6 up to a seventh
    # of the scale: more of it there, or a mask that fell to a half by a
    # twentieth (its curve then swings up again further on), took those
    # rocks past 1.3 times their saturation at full size. It is a little
    # under full weight in the upper middle tones, where a face's skin lies
    # (full weight there took it to a quarter more chroma), and eases in the
    # lights (mist, a pale sky). Lowering the weakest
    # channels darkens a colour by its hue, a blue sky most: the curve lifts
    # the middle tones a little over the balanced look's, the blues and cyans
    # are raised a touch before, and a slight decolour at the end lifts a
    # channel taken to 0 back off it. That raise of the blues and cyans is
    # laid on in the layer mode that weighs the middle tones most: plain, it
    # lit the near-black blue greys of a night photo as well, and with the
    # intensity's full weight at black their b* went past -3. Slight
    # vibrance passes set below the neutral step, as the look had before,
    # lowered saturation instead of raising it (paler than the balanced look
    # on most photos); the same
    # intensity laid on through the HSL saturation mode raised the
    # lightness of green meadows past 3 L*, an orange colour family lifted
    # the skin of a face past a quarter more chroma, and a stronger
    # intensity took a misty picture of grey rocks and leaves past 1.3
    # times its saturation.
    # The intensity alone left strongly coloured photos (blue water, a red
    # flower, leaves, dark grounds) just short of plainly more colour than the
    # balanced look: it lifts every colour alike, and the misty pictures cap
    # it. Two colour families then raise the saturation of strong colours
    # only, in the layer mode that weighs the change by the pixel's own
    # saturation; a family weighs a colour by its saturation and by its
    # distance in value from the family's colour as well, so a grey or a
    # faint mist barely moves. The first is the widest family there is,
    # around a sky blue (200 degrees): it fades to nothing from 2 to 38
    # degrees, the oranges where skin lies (about 20 to 30 degrees), whose
    # chroma the intensity already raises nearly a quarter, and reaches the
    # greens, cyans, blues and magentas by their distance from it, the
    # yellows a little and the reds barely; centred at azure (230 degrees)
    # it left the dark blue-green ground of a flower just short. It weighs
    # the colours of middle value most (a red flower, deep water) and a
    # bright sky less; it lowers a blue's weaker
    # channels, so the blues are lit a touch more before it. The second is
    # narrow (it fades out about 47 degrees to each side of a yellow-green)
    # and dark: its colour lies at a seventh of full value, so it weighs most
    # the strong colours a dark picture holds, a yellow flower or a
    # dragonfly on a near-black ground, seeds in shade, the reds and browns
    # of a dark wood, while bright skin lies far from it in value as well as
    # in hue. It takes over the dark middle tones from the intensity, whose
    # mask is eased above a twentieth of the scale: there the intensity
    # lifts near-greys as much as strong colours, and the shaded grey rocks
    # of a misty stream and a misty scene sit at 1.3 times their saturation
    # (the family a little stronger took those rocks past it, or a small
    # face's skin past a quarter more chroma); the slight decolour at
    # the end is what keeps the misty scene under that cap. A family around
    # red or orange, or centred nearer skin (a wide leaf-green one as well),
    # took a face's skin past a quarter more chroma, and the dark family at a
    # quarter of full value took it to the edge of that; centred on a brighter
    # azure, the family a little stronger darkened a blue sky past 3 L*; one
    # family turned from azure towards cyan, to reach the greens instead of a
    # second, left a cup of coffee and two other photos short of the room they
    # had; a yellow-green family in the plain layer mode pushed the strong
    # channel of red insects and orange leaves to full scale, and the dark one
    # there took the dark ground of a yellow flower to 0 (1.7 to 25 %
    # clipped); the intensity eased at black as well left the dark sky of a
    # deep-field photo 5 % short; the decolour weighted towards near-greys, or
    # laid on before the families, no longer kept saturated colours off the
    # ends (a blind's colours went from none to 37 to 89 % clipped). Each
    # family in that layer mode is one more pass through the blending path,
    # about a quarter of a second of a click on the tile of a large picture:
    # a third such family, the bright yellow-green one beside the dark one,
    # gained no picture more that the two do not.
    # A red flower in full light was left short all the same: its reds lie
    # within one or two hundredths of full saturation, where the intensity
    # closes half the little room there is and the decolour takes a part of
    # it back. A last family, the narrowest there is, around a red at full
    # saturation and value (5 degrees), fills that room: it fades out 18
    # degrees from its red, before the oranges most skin holds, and weighs a
    # colour by its saturation and its value, so that the paler skin it still
    # reaches (a quarter to two thirds saturated) gains half a percent of
    # chroma at most and the dark, dull reds of a misty stream's rocks next
    # to nothing. It comes before the decolour, so that the reds it takes to
    # full saturation are lifted back off 0 with the rest. It is laid on
    # plainly, on the fast point path (in the saturation-weighted mode such a
    # family cost that quarter of a second); plain, the family's round trip
    # through hue, saturation and value takes two channels of an exact grey a
    # thousandth of the scale down, a quarter of an 8-bit step. Centred at 8
    # degrees it took a face's skin past a quarter more chroma; a little
    # stronger than it is, it took the dark reds of a cup of coffee to the
    # edge of one point more clipped, as the decolour lifts a dark colour's
    # weakest channel by a share of its own level only.
    # Strong reds a little under full saturation in the middle and light
    # tones were left short as well: the orange red of a fundus photograph
    # (6 to 12 degrees, three quarters saturated, at four fifths of full
    # value) rose by about 0.10 in saturation, where the sign asks of such a
    # colour 0.15 times its own (0.11). A red's luminance is low for its value, so
    # it lies where the intensity's mask is eased (0.84 at 0.4 of the
    # scale), and the bright-red family weighs it by its saturation and
    # value, about half. A second family at the narrowest tolerance, around
    # a pure red at four fifths of full value, adds to those reds, laid on
    # in the layer mode that weighs the change by the pixel's lightness: the
    # dark reds of the cup of coffee, which any plain raise takes to full
    # saturation and so a channel to 0, barely move, and it fades out 18
    # degrees from red, before the oranges of skin. Laid on plainly, even at
    # 0.51, it took the cup from 1.6 to 4.2 % clipped, as did the bright-red family at
    # 0.52 (3.7 %); the bright-red family alone in that layer mode, a little
    # stronger, left the red flower in full light short, and the
    # intensity's mask at 0.92 at 0.4 took a misty scene and a misty
    # stream past 1.3 times their saturation.
    preset("natural_vivid", "natural", "Natürlich kräftig", "Natural vivid", "Naturel vif",
           ["natürlich", "kräftig", "Kontrast"],
           [tone(0.0, 0.21, 0.415, 0.62, 0.81, 1.0), hue_expose(blue=0.552, cyan=0.525, layer=33),
            ("MP_calcPixelColorIntensity", {"Stärke": 0.545, "Maskierung": VIVID_INTENSITY_WEIGHT, 2: (51, 100)}),
            leaf_family(MID_SKY_BLUE, saturation=0.557, tolerance=0.0),
            leaf_family(DARK_YELLOW_GREEN, saturation=0.61, tolerance=0.1),
            colour_family(BRIGHT_RED, saturation=0.51, tolerance=1.0),
            colour_family(DEEP_RED, saturation=0.52, tolerance=1.0, layer=34), decolour(0.021)]),
    # Clarity as contrast, not darkness, and local contrast at the scale of
    # a picture's objects: the picture laid over itself in overlay at 30 %
    # deepens every channel below the middle and raises it above, each by a
    # share of its distance to the end, so that the mean lightness stays
    # within a few L*; its layer is a little lighter than the picture in the
    # shadows and a little darker in the upper middle tones, which eases the
    # overlay at both ends (plain, at 30 % it made a night picture and a dark
    # photo more than 3 L* darker, and at a quarter the look lay too near
    # "Natürlich kräftig" on the drawn scenes, whose contrast runs the same
    # way). At black the layer stays at a fifth of full scale instead of
    # going to black with the picture, so that the overlay darkens the
    # deepest channels by a share of themselves only: a layer that went to
    # black took the grooves of a dark wood to 0 (1.3 points of newly
    # clipped pixels), and one held near a sixth still took 1.3 points more
    # of that wood's full-size pixels to 0; lighter through the rest of the
    # shadows as well, it lifted a dark photo by over 3 L*. Then a local
    # contrast as wide as half the operator allows and
    # strong, so that the contrast within a hundredth of the picture rises a
    # tenth or more over the balanced look's on fine texture (a bird's
    # feathers, a field of seeds) as well, a vibrance a little below that of
    # "Natürlich ausgewogen", as the overlay adds some saturation of its own,
    # and a slight decolour, which lifts the weakest channel of a strong
    # colour back off 0. The local contrast's weight is full in the middle
    # tones, none at black and white, a third at the lower quarter (a
    # sixth left the dark wood's grain barely clearer than the balanced look
    # leaves it) and a quarter at the upper: much more in the shadows lifted a
    # dark photo of dense leaves by over 3 L*, and a third at both quarters took the black
    # backdrop and the white suit of a small portrait to the ends of the
    # scale (1.1 to 1.3 points of newly clipped pixels). A
    # light fine local contrast (radius 0.05, strength 0.3), as the look had
    # before, reached only 1.04 to 1.09 times the balanced look's local
    # contrast, and one of radius 0.015 or 0.15 stayed near that; without
    # the overlay the wide one alone lay 0.3 dE00 from the balanced look on
    # the drawn scenes, which hold little detail. A curve darker all through
    # made photos 4 to 12 L* darker, and an S-curve that keeps the mean
    # pushed the strong channel of bright yellows and sunlit sand over full
    # scale.
    preset("natural_clear", "natural", "Natürlich klar", "Natural clear", "Naturel clair",
           ["natürlich", "klar", "Details"],
           [self_blend(13, 30, points(0.2, 0.28, 0.4, 0.56, 0.74, 1.0)),
            local_contrast(0.5, 0.95, points(0.0, 0.35, 1.0, 1.0, 0.25, 0.0)), vibrance(0.5), decolour(0.03)]),
    # Brightened channel by channel through power curves, which leave a
    # channel below full scale where a luminance gain would push the strong
    # channel of a bright colour over it; black keeps its level, so the
    # faint colour of near-black greys is not drawn out, and a last
    # curve ends a hundredth below white so that colour raised beside a
    # bright channel does not reach it. The lights are raised, and a screen
    # of the picture over itself lifts the middle tones, so far that a
    # photo's mean lightness rises by about 4 to 7 L*, plainly more than
    # the balanced look's: at 1 to 3 L* the look could not be told from it
    # on the tiles, and a raise well past 7 paled a light photo's sky (the
    # screen at 24 % lifted the middle tones of a sunlit meadow by over 8). The
    # screen's layer is held near black in the shadows, which the curve and
    # the shadow step lift instead, and the colour of the darks is eased
    # after the lift: a lift there scales the faint tint of nearly grey shade
    # with its lightness, which moved the greys of a garden's shade by 4
    # a*, while a dark picture still needs the darks lifted to rise by 3
    # L*; the easing takes most from the faintest colours, so the darks'
    # strong colours keep most of their strength.
    preset("natural_bright", "natural", "Natürlich hell", "Natural bright", "Naturel lumineux",
           ["natürlich", "hell"],
           [vibrance(0.57), light_shadow(0.56, 0.53), self_blend(9, 22, points(0.0, 0.08, 0.45, 0.6, 0.8, 1.0)),
            tone(0.0, 0.235, 0.4, 0.6, 0.795, 0.99), intensity(0.25, points(1.0, 0.8, 0.3, 0.0, 0.0, 0.0))]),
    # Only the blues go deeper, as a polarising filter or a red-orange
    # filter deepens a sky: the colour filter's gain for an orange red (18
    # degrees) scales every colour by how far its channels lean away from
    # the filter's hue, so that the colours whose blue and green lean over
    # their red (sky, sea, blue flowers) go down and the warm ones up; the
    # source laid over in the darken layer mode at the end of the steps
    # takes every raise back, so greys and warm colours keep their level.
    # A pale sky goes a few L* deeper, a clear blue one ten or more. The
    # filter takes strong blue-greens down as well (a circuit board's green
    # lost over 5 L*), so a family of greens around a blue-green, from a
    # yellow green (90 degrees) to cyan (180), is made lighter in between,
    # as far as the source above lets it: the greens come back to their
    # own level, a teal partly, and the blues keep the whole deepening. No
    # single filter spares both the greens and the violets, as the blues
    # lie between them on the colour wheel, and a yellow or orange filter
    # (60 or 30 degrees) took a twilight sky's violet half, which counts
    # with what is not sky, 3 L* down; the redder hue spares the violets.
    # The deep shadows are raised by a luminance gain (2.2 times at a tenth
    # of the scale, none from 0.3 up) before the source above caps them:
    # a darkened colour there comes back to its source level, which keeps a
    # strong blue from sinking towards black, where the filter alone took
    # a saturated blue to a tenth of its level, darker than a paler one
    # beside it, and pushed its weak channels to 0. The scale keeps hue and
    # saturation and shrinks the steps between a smooth JPEG sky's 8 x 8
    # blocks with the sky; a raise of the sky blues' saturation, or a
    # darkening weighted by hue sector or by a colour family's saturation,
    # made those blocks show (the 16 x 16 blocks of the colour planes move
    # such a weight from block to block), so the family only gives back
    # and stops short of the sky blues. The vibrance of "Natürlich
    # ausgewogen" comes last, as the cap would take back every channel it
    # raises. The filter, the gain and the family are laid on plainly and
    # the cap is the one step in a layer mode: the filter in the darken
    # layer mode and a second filter in the lighten mode for the greens
    # each went through the slower blending pass, and with the source
    # mixed back over the shadows as a step of its own the preview took
    # twice as long.
    preset("natural_sky", "natural", "Natürlich mit tiefem Himmel", "Natural with deep sky",
           "Naturel, ciel profond", ["natürlich", "Himmel", "Blau"],
           [filter_gain(0.05, 0.3), shadow_lift(), colour_family(BLUE_GREEN, 0.5, 1.0, WIDE_45), original_ceiling(),
            vibrance(0.545)]),
    # The greens richer and the rest as the balanced look leaves it: its
    # curve, a vibrance a little under its own, the lower middle tones
    # opened a little by a screen of the picture over itself, then two
    # families of leaf colours, each laid on in the layer mode that weighs
    # the change by the pixel's own saturation, so that greys and nearly
    # grey shade keep their colour. The first turns yellow-greens and
    # greens towards a pure green: at the same saturation and value a
    # pure green holds a quarter more chroma than a yellow-green, so the
    # leaves gain colour without their saturation rising (a meadow that
    # fills the picture stays under 1.3 times its saturation); its edge
    # lies about 47 degrees out, before the yellows of a flower. The
    # second makes the leaf greens stronger and a little lighter, and the
    # green sector is lit a little more, by a gain that weighs a colour
    # by its saturation. Last a slight decolour, which lifts the weakest
    # channel of a saturated leaf back off 0. The screen's layer is held
    # near black at the deep end: lifting the darkest shade drew out the
    # faint tint of a garden's nearly grey shadows by over 3 a*, and a
    # gain curve that lifted the same tones pushed the strong channel of
    # a saturated flower over full scale. The look this replaced darkened
    # the yellows and greens and lowered the saturation, so that a
    # photo's leaves came out less green than under the balanced look; a
    # family for the darkest greens, or more lightness in the leaf
    # family, turned the nearly grey shade beside wet leaves green, and
    # one family doing both the turn and the strength gave less colour
    # for the same saturation.
    preset("natural_green", "natural", "Natürlich grün", "Natural green", "Naturel vert",
           ["natürlich", "Grün"],
           [tone(0.0, 0.19, 0.39, 0.595, 0.79, 1.0), self_blend(9, 16, points(0.0, 0.1, 0.28, 0.25, 0.12, 0.0)),
            vibrance(0.52), leaf_family(LEAF_YELLOW_GREEN, degrees=50, tolerance=0.1),
            leaf_family(LEAF_GREEN, saturation=0.8, exposure=0.6, tolerance=0.01), hue_expose(green=0.53),
            decolour(0.02)]),
    # Softness as a narrower range of lightness, about each part of the
    # picture's own level, so that the mean stays and the spread of L* falls
    # against "Natürlich ausgewogen", with greys kept grey:
    # - the colours made a little stronger first (a plain vibrance, none at
    #   black and white, less in the darks than in the middle tones; laid on
    #   by a weight that rises with saturation it took the per-pixel
    #   blending pass for the same figures at 0.58): the steps after it take
    #   some of every colour's strength, and a colour chart lost an eighth of
    #   its chroma without it; stronger, or at full weight in the lights, it
    #   drew the faint blue of a grey sky out (b* -6), and at 0.6 weight in
    #   the darks it took the near-grey shade of a blue dusk lake towards
    #   b* -3;
    # - a soft detail that flattens (its blur is a quarter of the picture's
    #   side) at nearly full strength, which takes two fifths off a small
    #   step between a pixel and its surroundings, fully at black and in
    #   the middle tones, by three quarters above them, by a little over
    #   half in the darks, by half in the lights and by three tenths at
    #   white, laid on plainly: a layer mode weighted by saturation sent it
    #   through the per-pixel blending pass, and a second wide blur that
    #   lowered only the pixels brighter than it cost as much again; without
    #   either the look takes less time, with the soft detail's mask
    #   reaching into the lights in the blur's place; at full weight at black it narrows the grooves of
    #   a dark wooden ground, whose range lies in the deepest shadows, by
    #   as much as the middle tones;
    # - the picture's own grey laid over it in exclusion (lifts what lies
    #   below the middle, lowers what lies above) and in the inverted
    #   difference (lifts the darks towards white), and the picture over
    #   itself in exclusion through a curve that ends at 0, which flattens
    #   the middle tones and leaves white: adding grey keeps a near-black
    #   grey grey, where a gain would draw its faint colour out. Exclusion
    #   is linear in the upper layer, so that curve is scaled to its share
    #   (7 %) and laid on at full opacity, the same picture without the
    #   slower blending pass. The curve starts flat, at nothing below a
    #   twelfth of the scale, rising to its share by the middle: the exclusion
    #   adds the layer's own share of a channel, so where that share is
    #   large, as a curve rising from black has it near black, it steepens
    #   the deepest shadows (a dark wooden ground's cut kept 1.15 times the
    #   balanced look's spread); at nothing up to an eighth the lift a
    #   blue dusk and the whole dark wood need in their shadows went
    #   missing (0.91 and 0.90 times). At a fifth it stands at 0.021,
    #   which lifts a dusk lake's darks towards the middle, where its range
    #   ends; at 0.024 a cut of dark water went 3 L* lighter;
    # - a curve laid on in the lighten layer mode, which raises the tones
    #   from about 0.47 to 0.73 of the scale by up to 1.2 % (most at 0.6),
    #   those from 0.77 to 0.95 by up to 0.6 % (most at 0.9), and keeps
    #   the rest: a flat sky's gradient, wider than the soft
    #   detail's blur, keeps its range from the steps above, and the
    #   exclusions lower only its upper end; the raise lifts its lower end
    #   as well, so that a sky of storm clouds, a sunset's and a pale one
    #   over a bridge lose a tenth of their spread (they kept 0.91 to 0.93
    #   of the balanced look's without it). The lighten mode keeps only
    #   what the curve raises: laid on plainly, the curve (a spline that
    #   ends a hundredth under white) took a nearly white sky past 3 L*
    #   down. The raise widens a photo whose range ends near the middle of
    #   the scale, so it is held narrow: from 0.4 to 0.8 a dusk lake kept
    #   0.91 of the balanced look's spread. Its spline starts just left of
    #   black, so it also lifts the channels below about a twentieth of the
    #   scale by under a hundredth, which narrows the range of near-black
    #   grounds (a photo of rain drops on black, a dark wood) but scales
    #   their faint tint; a curve that lifts nothing below the middle left
    #   those two at 0.90 to 0.91. The raise near white gives a pale,
    #   nearly grey sky back what the exclusions and the blue family below
    #   take from it: a cut of such a sky went 3.5 L* darker without it,
    #   and at 1 % a photo of rain drops on black kept 0.9002 of the
    #   balanced look's spread (its lit drops widen);
    # - a family of warm browns (31 degrees, HSV saturation 0.71, value
    #   0.55), at the narrowest tolerance, made a little darker, laid on in
    #   the middle-tone layer mode (fully at the middle grey, nothing at
    #   black and white): a wooden floor's range lies in such browns, lit
    #   from its darker part to its lighter one, and the family lowers the
    #   lighter part, nearer the middle and the reference's value, more
    #   than the darker, where a tone step cannot tell the floor from the
    #   photos whose lower tones lie at the same levels (a cut of a blurred
    #   floor kept 0.97 of the balanced look's spread without it). Laid on
    #   plainly it took a light wood, a yellow garden and a flower over 3
    #   L* darker; weighted by lightness (mode 34) it took a bright face's
    #   skin 8.8 L* darker (bound 8), and centred 9 degrees nearer yellow a
    #   garden's cut 4.8 L*; it is a trifle stronger in colour, as the
    #   darkening alone took a tenth of the skin scene's chroma;
    # - a wide family of sky blues (220 degrees, HSV saturation 0.8, value
    #   0.55) made a little darker and a trifle stronger in colour (a
    #   colour chart lost a tenth of its chroma without that), laid on in
    #   the layer mode that weighs the change by the pixel's lightness:
    #   dark water under a pale sky has its range between the near-grey
    #   water, which the family barely reaches (dark, nearly grey), and
    #   the sky, which it lowers; a sky of
    #   storm clouds, whose lighter part is weighed more, keeps its spread.
    #   Without it the water's cut kept 0.94 of the balanced look's spread,
    #   and its darks could not rise, its mean being 2.95 L* over the
    #   source's; a tone step lowering the same levels widened a dune's
    #   and a storm sky's cuts past 0.9 and took a photo of blinds 4.9 L*
    #   down. Laid on plainly it left the storm sky at 0.92 and a blue
    #   dusk at 0.91; weighted towards the middle tones (mode 33) the storm
    #   sky at 0.92; at the family's saturation 0.35 or 0.7 a pale,
    #   nearly grey sky went 3.6 to 4 L* down, and at 0.9 the water kept
    #   0.905 with the storm sky at 0.895;
    # - a floor under the deepest shadows (BLACK_FLOOR), laid on in the
    #   lighten layer mode: black, which the grey layers have lifted to
    #   L* 2.4, rises to about a twentieth of the scale (L* 3.5 to 4), the
    #   levels above it less and less, and from 0.07 of the scale up (L* 6)
    #   nothing moves.
    #   Where a bright subject lies on a black ground (a fundus photograph,
    #   drops of rain on black) the gap between the two holds nearly all of
    #   the picture's spread (nine tenths of the L* variance of the fundus
    #   photograph), and no other step narrows it: the soft detail is a
    #   gain, which cannot lift black and only lowers the subject's rim,
    #   where its blur takes the ground in (by 6.8 L* there against the
    #   balanced look, the mean with it 2.5 L* under the source's), and the
    #   grey layers lift every dark tone alike, so they cannot rise further
    #   without taking a dark photo past 3 L*. Without the floor the fundus
    #   photograph kept 0.913 of the balanced look's spread and the drops
    #   of rain 0.90; the darks of a night scene or a dark forest lie above
    #   its reach and keep their level (a curve that lifted the levels up to
    #   a sixth took the forest 3.2 L* lighter and drew the blue of a dusk
    #   lake's near-grey shade to b* -3.1). The curve is a gain of the pixel's
    #   luminance, which scales the faint tint of a near-black ground with
    #   its level, so it comes before the colour intensity below, which
    #   takes that tint back (after it, a garden's reddish near-black shade
    #   moved to a* 3.0);
    # - last, the faint colour the gains draw out of near-black greys (the
    #   soft detail's lift, the raising curve's and the floor's, all scale
    #   the channels) taken back by a colour intensity well under neutral,
    #   fully at black and gone by a fifth of the scale, which takes most
    #   from the faintest colours: held to the deepest shadows it leaves
    #   the dark colours of a night scene and a colour chart, so it can be
    #   strong there; at 0.19 the garden's near-black shade went to a* 3.1
    #   over the floor (0.2 to 0.25 left it at 3.1 to 4.0 without it), and
    #   at 0.1 the photo of rain drops kept 0.907 of the balanced look's
    #   spread; reaching to two fifths (three tenths' weight at a fifth) it
    #   took a tenth of a chart's chroma.
    # The soft detail is a gain, so its strength and mask are held where a
    # gain does harm: at half weight or more at black it drew the faint
    # colour of a garden's near-black shade out (a* +4 to +8), and at three
    # tenths, without the colour intensity after it, a blue dusk's
    # near-black greys to b* -3.3; at full weight in the upper middle
    # tones, or with a half taken off each step, it took a yellow flower on
    # a black ground more than 3 L* darker (the flower is lowered and the
    # black around it cannot rise); at 0.6 weight in the lights, or 0.55
    # with 0.8 above the middle tones, it took a bright face 8.1 to 8.6 L*
    # darker; at 0.55 weight or more in the darks, or a little more off
    # each step, the full-size picture of shaded foliage went over 1 L*
    # darker than its preview (its lit leaves are lowered, and the dark
    # gaps between them, which the preview mixes into the leaves, are too
    # dark to rise). At three tenths off each step (and less in the
    # lights) the look lowered the spread by a tenth on fewer of the
    # photos: a bright face, a sunset's sky, a seed field and a dark wood
    # kept more. The vibrance is a little stronger than before, as the
    # stronger flattening took 11 % of the chart's chroma at 0.55. Over
    # half in the darks the dark wood's preview falls by a tenth, but at
    # 0.57 there the full-size shaded foliage went 1.0 L* darker than its
    # preview.
    # The two grey layers are held at 2.5 and 2 %: at 5 and 3 % a nearly
    # white sky lost 4.3 L* and a nearly black part of a photo rose by 3.4,
    # the exclusion at 3 % took a white cut 3.2 L* darker, and the inverted
    # difference at 2.2 % or more took a dark seed field's cut over 3 L*
    # lighter and a colour chart past a tenth of its chroma. A
    # wide blur laid over the picture plainly at 15 to 22 % lent the
    # near-black greys of a red flower the flower's colour (a* +8.7), and
    # even mixed into the middle tones only it lent a grey cloud the blue of
    # the sky beside it; one laid on as value or lightness (which scales the
    # channels) drew the faint colour of near-black greys out by as much; a
    # gain curve pivoting at the middle grey moved a dark photo or a light
    # one by more than 3 L*; the lower-only blur at a third or more darkened
    # a bright face by over 8 L*; a soft contrast at -6 % with paler colours
    # left the spread within 5 % of the balanced look's. A flat part of a
    # photo has little range to lower, and a photo of black gaps between
    # bright leaves keeps its gaps nearly black (only grey added lifts pure
    # black, and the floor takes it only a little further),
    # so the look does not lower the spread by a tenth on every picture: on
    # a dark ground (a 512-pixel cut of a photo where it is smoothest: dark
    # water, a black backdrop, a seed field) the range left lies in the
    # deepest shadows, where L* rises steeply with the level and the grey
    # that lifts them widens it, while the balanced look's curve lowers
    # them a little. A yellow flower's dark ground is such a
    # gradient, of blurred leaves: a gain curve lower in the deepest
    # shadows only narrowed it a tenth, widened a dark seed field's, which
    # lies just above, and took a white cut 3.4 L* darker (a curve's gain
    # at white is 0.99).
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
    # Local contrast eased off at the ends, and a smart vibrance, which
    # spares the strongest colours: a plain one took the weak channel of a
    # saturated leaf or petal to zero. The local contrast fades out to
    # nothing at black and the black is lifted last: eased off only to a
    # third there, it drove the shadow lines of a small facade and a dark
    # plant to solid black (a 640-pixel plant clipped 13 % -> 19 %).
    preset("surreal_hdr", "surreal", "HDR Effekt", "HDR effect", "Effet HDR",
           ["Details", "dramatisch", "Kontrast"],
           [tone(0.0, 0.21, 0.39, 0.56, 0.73, 0.91), local_contrast(0.3, 0.75, OPEN_SHADOWS), vibrance(0.7),
            vignette(0.45, 0.15), lift_black()]),
    # The colours a little towards grey first: the cast lowers red and
    # green, and a leaf whose red sat just above zero lost it.
    preset("surreal_neon", "surreal", "Neonträume", "Neon dreams", "Rêves néon",
           ["Neon", "Nacht", "Pop"],
           [decolour(0.05), channels(shade(IDENTITY, [0, -0.03, -0.04, -0.05, -0.06, -0.06]),
                     shade(IDENTITY, [0, -0.07, -0.11, -0.12, -0.11, -0.08]),
                     shade(IDENTITY, [0, 0.0, -0.01, -0.03, -0.04, -0.04])),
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
    # The landscape and portrait looks brighten and steepen through
    # self_blend, not gain curves, so that channels near full scale or black
    # stay off it; a strong darkening first moves the colours a little
    # towards grey (decolour), which lifts their weakest channel off zero.
    # Crisp, cool and clear: a local contrast that fades out towards black and
    # the lights and stays light through the shadows, the blues deeper and the
    # blue of a sky turned towards the cyan of clear air (darkened as much
    # back as the turn lightens), greens stronger and the yellow-greens of
    # leaves turned towards a fresh green (lightened as much back as the turn
    # darkens), oranges muted and a little darker, a slight cool balance,
    # middle tones a little deeper, and a last move towards grey that keeps
    # the weak channel of a strong colour off 0 and its strong one off full
    # scale. The warm colours are muted, not raised: raising reds, oranges and
    # golden yellows, as the golden hour does, turned skin orange, took the
    # strong channel of an orange suit or a lit face to full scale, darkened a
    # wood texture by almost 4 L*, and left the two looks within 5 dE00 of
    # each other on photos. Muting a colour at the same value lightens it, so
    # the oranges lose value with their strength: muted further with no more
    # taken off their value, or as far with less, a pale garden came out 3.3
    # to 5.5 L* lighter, and a fundus photograph, orange red throughout, still
    # comes out 2 L* lighter. They are muted that far as the golden hour
    # enriches them: on photos of warm colours (skin, wood, a cup of coffee)
    # that keeps the two looks apart, which a local contrast strong in the
    # shadows did only by lightening the dark photos. The coolness is a slight
    # balance (a cool colour temperature turned the greys blue; a stronger
    # balance lifted the garden too); the deeper middle tones take back what
    # it lifts, and keep the look's depth apart from the lifted, paler film
    # portrait. The screen the look had lifted dark pictures by more than 3 L*
    # beside the balance, and it has no vibrance of its own: the golden hour's
    # is the same.
    # The local contrast weighs a tenth at a fifth of the scale and half at
    # two fifths: on a dark photo most of the detail lies in the shadows,
    # where the dark side of an edge has only its own small level left to lose
    # (a weight near black takes it to 0) while the light side rises by the
    # whole step, so the mean rises with the weight there. At 0.6 at a fifth
    # and full at two fifths, a dark photo of moss, bright needles over black
    # soil, came out 4 L* lighter, 3.5 of them from the local contrast.
    preset("landscape_clear", "landscape", "Landschaft klar", "Clear landscape", "Paysage clair",
           ["klar", "Himmel", "kräftig"],
           [local_contrast(0.15, 0.8, points(0.0, 0.1, 0.5, 0.9, 0.5, 0.1)),
            colour_family(BLUE, 0.84, 0.5, 0.3), hue_family(BLUE_SKY, -30, exposure=0.39),
            colour_family(GREEN, 0.78, 0.5, 0.3), hue_family(GREEN_FOLIAGE, 20, exposure=0.55),
            colour_family(ORANGE, 0.35, 0.3, 0.3),
            colour_family(PALE_GREEN_GREY, 0.1, 0.5, 0.05), balance(yellow_blue=0.535),
            tone(0.0, 0.19, 0.39, 0.592, 0.795, 1.0), decolour(0.05)]),
    # Golden light in the colours, not on the greys: greens turned towards
    # gold, blues a little towards the warmer violet of a late sky, oranges
    # and golden yellows richer, a vibrance held back in the lights and off
    # black, then a faint warm light screened on (red most, blue not at all)
    # and a last move towards grey. The turn brightens greens: they are
    # darkened first through the family around full saturation, which takes
    # a strong green down by a share of its value and leaves a dark leaf
    # well above 0, where a step of value on the plain family took it to 0.
    # A turn towards violet darkens a sky (by 9 L* at 30 degrees): the blues
    # turn by 20 and are paled as far back. Strong oranges are brightened
    # back as in the clear landscape. The vibrance comes before the warm
    # light, which it would otherwise draw out on the greys, and off black,
    # where it lifts what the families' round trip through hue and value
    # took to 0. A colour temperature and a glow laid on in screen turned
    # the greys yellow and brightened the whole picture. The oranges' raise
    # reaches 28 degrees either side of orange, from the golden yellows to
    # pure red, where it ends: a raise of saturation at one value darkens a
    # colour the more, the nearer its hue lies to red, where the green
    # channel, which carries most of its lightness, falls furthest, and the
    # brightening back weighs the strong oranges most. Reaching 34 degrees
    # out, just past pure red, the raise alone took the orange-red
    # disc of a fundus photograph 4.2 L* darker (3.4 after the brightening
    # back); reaching 18, it ended before the orange reds, and the look came
    # within 6 dE00 of the clear landscape on photos. A second brightening
    # back at the orange reds lifted a photo of strong red flowers by 3.9.
    preset("landscape_golden", "landscape", "Goldene Stunde", "Golden hour", "Heure dorée",
           ["golden", "warm", "Licht"],
           [colour_family(DEEP_FOLIAGE, 0.5, 0.42, 0.2), hue_family(GREEN_FOLIAGE, -55), hue_family(BLUE_SKY, 20),
            colour_family(BLUE_SKY, 0.44, 0.5, 0.2), colour_family(ORANGE, 0.76, 0.5, 0.5),
            colour_family(DEEP_ORANGE, 0.5, 0.7, 0.2), colour_family(GOLDEN_YELLOW, 0.68, 0.5, 0.3),
            vibrance(0.6, mask=DARKER_MIDDLE), warm_screen(9), decolour(0.09)]),
    # Drama from structure and light, not from a darker picture: the colours
    # a little muted, the blues deeper and a little darker, strong local
    # contrast at two radii, the light drawn to the middle with dark
    # corners, the lights held a little below white so that a bright sky
    # keeps its clouds, and a light screen. The local contrast eases off
    # towards white, where it drove bright leaves and skies to full scale,
    # and fades out at black, where it drove the weak channel of dark
    # colours to 0; the last move towards grey takes the strong channel of
    # a saturated light colour off 255 again. The muting must keep the
    # lightness of what it mutes: a vibrance and a move towards the mean of
    # the channels keep that mean, which lies below the lightness of a
    # strong green or yellow, so they darkened a saturated leaf by 2.5 to
    # 3.5 L*, and the screen that gave it back lifted the greys by as much.
    # The yellows and greens are therefore muted mostly through their wide
    # family, which lowers saturation at constant value and so brightens
    # them a little, and the rest through a vibrance held low; the two
    # nearly cancel on strong greens, and the screen only has to give back
    # the dark corners. The middle and the corners follow the picture's
    # shape: on a round zone a square cut lay almost wholly in the lifted
    # middle and came out 1 L* brighter than its wide photo. The curve
    # holds the darks a little lower, since the screen and the middle's
    # gain lift them most. The blues' saturation is held at 0.7: at 0.8 a
    # sky filling the picture came out 7.5 L* darker, at 0.7 4. A darker
    # curve, a cool temperature and dark corners without the screen took
    # the mean lightness down by 10 to 20 L* and turned the greys
    # blue; darkening the blue hues made the 8 x 8 grid of a smooth JPEG
    # sky show, and a stronger blue saturation did as well. One local
    # contrast between the two radii of before, at full weight in the
    # darker middle tones and fading out sooner in the lights: at 0.9 and
    # 0.5 of full weight there the two turned the sunlit leaves of a tree
    # into white speckle (a pale share of 0.1 % of a canopy became 8.6 %),
    # and the second pass cost a quarter of a second at 24 megapixels.
    # The local contrast's weight falls with the lightness it acts on, so
    # that its rises do not lift a dark photo (by 4.8 L* on a dark moss):
    # laid on in the darken mode alone it took a green circuit board's
    # fine texture 3.4 L* down. The blues' saturation is held at 0.6:
    # raising the saturation of an already deep blue lowers the red and
    # green that carry most of its lightness, and at 0.7 a deep blue sky
    # filling the picture came out 3.1 L* darker, at 0.6 2.1. Laid on in
    # the layer mode that weighs the change by how pale the colour is, the
    # family kept the deep sky within 1.3 L* but made the tile's preview
    # 10 to 50 % slower. The corners are held darker to make up for the weaker
    # blues: the look came within 2.95 dE00 of the morning mist on the
    # drawn scenes.
    preset("landscape_dramatic", "landscape", "Dramatischer Himmel", "Dramatic sky", "Ciel dramatique",
           ["dramatisch", "Himmel", "Kontrast"],
           [colour_family((0.5, 1.0, 0.0), 0.4, 0.5, 0.001), vibrance(0.35),
            colour_family(BLUE, 0.6, 0.46, 0.3), local_contrast(0.2, 1.0, darker_side(SKY_STRUCTURE)),
            op("CenterLight", Mitte=0.56, Ränder=0.2, Aspekt=1.0), tone(0.0, 0.185, 0.4, 0.61, 0.795, 0.985),
            self_blend(9, 7), decolour(0.08)]),
    # A pale, soft morning haze: the colours moved a third of the way towards
    # grey, the picture's local contrast softened over a wide reach (its
    # detail drawn towards the lightness around it, half as much in the
    # shadows as in the lights), the lights screened a little brighter, and
    # the greens turned a little cooler. The softening scales each pixel as a
    # whole, so a grey stays grey: a wide blur laid over the picture carried
    # the colour around a nearly grey part into it, most into the lights it
    # hazed most, and turned the stars and the milky way of a violet night sky
    # magenta by 6 a* and the pale insides of blue and red cups blue by 3 b*.
    # The picture's own hue and saturation laid back over that blur kept the
    # greys, but the step took the tile click from 0.8 to 1.5 s; the blur's
    # value laid on alone (HSV value or HSL lightness) lifted the nearly black
    # surround of a fundus photograph at its noisy saturation, red by 3 to 4
    # a*; weighted by the pixel's saturation, the blur still turned grey
    # patches in a strong magenta by 3.8 a*. Taking the detail out further
    # darkens: the softening lowers the lights more than it lifts the darks,
    # at 0.2 a grey photo by 3.9 L* and a dark one by 3.3. Moving towards the
    # mean of the channels darkens every strong colour whose channels' mean
    # lies below its lightness, so the families of leaf greens, yellows,
    # oranges, reds, pure greens and cyans are brightened back (a bright green
    # leaf had lost 4 to 8 L*, a strong red 5 to 7), and it brightens the
    # violets and blues, whose channels' mean lies above it, so their families
    # are darkened back, the sky blues' less, whose channels' mean lies nearer
    # their lightness: a pale violet evening sky came out 1.7 L* lighter from
    # the paling alone and 3.3 with the screen, a light blue sky 0.9 and 3.0.
    # Paled by 0.3 only, the look came within 2.9 dE00 of the dramatic sky.
    preset("landscape_mist", "landscape", "Morgennebel", "Morning mist", "Brume matinale",
           ["weich", "kühl", "Licht"],
           [decolour(0.36), soft_detail(1.0, 0.3, HAZE_WEIGHT), colour_family(BLUE_SKY, 0.5, 0.4),
            colour_family(PALE_VIOLET, 0.5, 0.3), self_blend(9, 13, LIGHTS_ONLY), colour_family((0.4, 0.7, 0.1), 0.5, 0.6),
            colour_family(GOLDEN_YELLOW, 0.5, 0.6), colour_family(DEEP_ORANGE, 0.5, 0.68), colour_family(RED, 0.5, 0.64),
            colour_family(GREEN, 0.5, 0.64), colour_family((0.1, 0.8, 0.8), 0.5, 0.62),
            hue_family(GREEN_FOLIAGE, 12, exposure=0.62)]),
    # Lush greens, the sheen of sunlit leaves and the texture of foliage from
    # a wide local contrast; the mean lightness and the greys stay. The
    # exposure, the overlay and the green screen at 12 % before made green
    # photos 8 L* brighter, turned the greys green and drove the weak
    # channel of saturated petals to 0. The local contrast leaves black
    # alone (at full size its wider reach drove the near-black channels of a
    # dark leaf to 0, where the preview kept them) and fades out towards
    # white, and the last move towards grey is strong enough to lift the
    # weak channel that the greens' saturation took to 0 off it again.
    # The sheen is held at 7 %: at 8 % it took the near greys of a pale
    # sand photo 2.5 a* towards green, close to what a grey may move. What
    # it gave the look's own character comes back from colour and light
    # that leave the greys alone: the reds and oranges turned 12 degrees
    # towards green (a turn keeps a near grey's faint colour as strong as
    # it was), and darkened as far as the turn towards yellow brightens
    # them, which took a cut of bright yellow petals 3 L* lighter; the
    # family is held off the greens, which it darkened by 4 L* when it
    # reached them. The shadows open a little, as under a sunlit canopy,
    # no more than keeps a dark cut of a stormy sky within 3 L*.
    # A stronger colour pass on the greens and yellow-greens in place of
    # the sheen stayed within 1.6 dE00 of the balanced natural look, since
    # the drawn scenes are half grey, and it drove the weak channel of
    # deep leaves to 0; a wider saturation or a vibrance drew out the
    # faint cast of grey skies; taking the other hues towards grey made
    # flower photos 5 to 10 L* lighter. The turn of the reds and oranges
    # towards green is gone: it made a red suit, a red motorcycle and a
    # coffee cup ochre and olive. The local contrast is eased off sooner in
    # the lights and a little in the deep shadows, where on a portrait it
    # drove the white wall and the black helmet to the ends of the scale.
    # What the turn gave the look on the drawn scenes comes from a sheen a
    # point stronger and the local contrast at full strength into the
    # upper middle tones; shadows opened further took a dark cut of a
    # stormy sky 3.6 L* lighter. The local contrast fades out sooner still
    # at both ends (a sixth of its weight in the deep shadows, a quarter in
    # the lights): at half weight there it took the dark grooves
    # of a wood texture and the edge of a portrait's black backdrop to 0 and
    # the highlights of a white suit to full scale, 1.1 to 1.7 points of
    # newly clipped pixels. The local contrast's weight falls with the
    # lightness it acts on, so that its rises do not lift a dark photo: a
    # dark moss came out 5 L* lighter, an evening lake under a dark shore
    # 3.2.
    preset("landscape_green", "landscape", "Sattes Grün", "Lush green", "Vert intense",
           ["Grün", "kräftig", "Licht"],
           lush_greens() + [channel_blend(9, 7, *GREEN_SHEEN),
                            local_contrast(0.3, 0.95, darker_side(points(0.0, 0.15, 1.0, 1.0, 0.25, 0.0))),
                            light_shadow(0.5, 0.525),
                            decolour(0.06)]),
    # Grey from a weighted sum of the channels as through a yellow-green
    # filter (green weighs most, blue is taken out), so leaves glow and a
    # blue sky goes dark; a sum of the channels keeps a bright green leaf as
    # light as a pale one of its hue, where weights by hue sector cannot. The
    # filter is held where a yellow flower and a dark red one, which move
    # lightness most in opposite directions, stay within 3 L* of the photo:
    # stronger, the yellow rose past it; weaker, the leaves and the red fell.
    # Then a light glow, middle tones that keep the mean lightness, a curve
    # that ends below white, so that a bright sky keeps its detail instead of
    # turning flat white, and a faint cool tone as a toned print has (chroma
    # about 1, so the picture stays black and white), which sets it apart
    # from the plain black and white looks. The blues, cyans and violets
    # are not lifted before the filter, which takes blue out: a lift by hue
    # sector grows with the saturation of the squared channels, about twice
    # the plain saturation of a muted colour, where the filter darkens by
    # the plain one, so the muted blues and violets of a dusk sky were
    # lifted twice as far as the filter takes them back and came out 4 L*
    # lighter (the picture 3.1), and a clear sky came out lighter too.
    # Without it a clear sky goes a little darker, as under an infrared
    # filter, and a picture that is mostly sky stays within 2 L*; weighing
    # the lift by each colour's own saturation through a layer mode cost
    # half a second on the tile. The curve holds the lights a little lower
    # and the middle a little higher, so that a picture of
    # bright orange petals, which the filter lifts most, and one of deep red
    # flowers, which it darkens most, stay within 3 L* of the photo.
    # The reds are lifted a little before the filter, which darkens them:
    # unlifted, a photo of deep red flowers came out nearly 3 L* darker.
    # Only a little: the lift reaches the orange of an out-of-focus
    # background too, which went more than 3 L* lighter at 0.54. The
    # glow lifts the shadows of a dark picture, so the curve holds them a
    # little lower. The lifted reds brought it nearer the portrait black and
    # white look; the cool tone a tenth stronger (still below chroma 2) sets
    # it apart again. The filter weighs the coded channels, which makes
    # any strong colour darker than its lightness: drawn pictures of deep
    # teals, blues, violets, magentas, crimsons and greens went 3 to 6 L*
    # darker, a deep blue sea nearly black. So the strong colours but
    # red, orange and yellow are taken part of the way to grey first (at
    # their value, which raises their weaker channels) and the greens are
    # lifted a little: each family weighs a colour by its saturation and
    # moves it by a share of it, so the pale blue of a clear sky and the
    # greyish blue of a stormy one are lifted little (a stormy sky's photo
    # comes out 1.8 L* lighter, 0.6 more than without them). Orange and
    # yellow keep the balance found for the flowers above. Drawn patches of
    # every hue, dark and middle, showed what the filter darkens most: not
    # the dark colours but the fully saturated ones, whose weakest channel
    # is at zero, and the hues between two families, where both fade out;
    # a sea green came out up to 9 L* darker, a pure red, blue or purple 3
    # to 4. So families sit at those hues too (sea green at 160 degrees,
    # 35 wide; pure red, blue and purple at 0, 240 and 278 degrees, 20 wide,
    # so the red one stops short of orange), and the greens go a little
    # further to grey, which brings every patch within 3 L* of the photo,
    # the fully saturated ones darker, the less saturated ones lighter.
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

    # -- architecture --
    # Fine structure from detail and a small local contrast, both at full
    # weight in the darker middle tones and fading out towards black and
    # the lights. At full weight everywhere they turned the sunlit leaves of
    # a tree into white speckle (a pale share of 0.1 % of a canopy became
    # 7 %) and took the fine dark gaps between lit leaves to 0 at full size,
    # where the preview kept them. Held back there, the look came within
    # 2.8 dE00 of the balanced natural one on the drawn scenes: the local
    # contrast is a little stronger, the curve a little steeper and the
    # colours a little more muted.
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
    # lighter, so that a white cap or wall keeps its folds (ending at 0.98,
    # a white cap turned flat white on 3.6 % of a portrait).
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

    # -- portrait --
    # Soft focus (a blurred copy laid over the picture, which softens a
    # JPEG's block edges with the rest, where a detail smoothing that keeps
    # edges brought them out) in lighten mode, so that the blur glows into
    # the darker side of an edge instead of darkening its light side, and a
    # slightly warm light laid on in screen. Laid on plainly, the blur with
    # a colour temperature and a screen of the shadows took the weak channel
    # of backlit leaves and a red bowl to zero.
    preset("portrait_soft", "portrait", "Portrait sanft", "Soft portrait", "Portrait doux",
           ["weich", "Haut", "warm"],
           [smooth_layer(0.4, 1, 35), warm_screen(15)]),
    # Bright and airy: two screens, the second weighed towards the shadows,
    # and a halo. A screen whitens and so pales what it lifts; the colours
    # are not paled first: a fifth of the way to grey under a stronger
    # screen took half the chroma of skin.
    preset("portrait_highkey", "portrait", "High-Key", "High key", "High key",
           ["hell", "weich", "Haut"],
           [self_blend(9, 30), self_blend(9, 30, SHADOW_WEIGHT), smooth_layer(0.3, 1, 45)]),
    # Grey from the channels with red and yellow weighed a little above the
    # others, which keeps skin light and smooth; weighed more (0.7 and 0.62)
    # they lifted a light face by 10 L* over its colour photo and flattened it.
    preset("portrait_bw", "portrait", "Portrait Schwarzweiß", "Monochrome portrait", "Portrait monochrome",
           ["Schwarzweiß", "Haut", "Kontrast"],
           [greyscale(red=0.6, yellow=0.56, green=0.45, cyan=0.4, blue=0.35, violet=0.45),
            tone(0.0, 0.23, 0.45, 0.65, 0.84, 0.99), vignette(0.44, 0.05)]),
    # Warm light laid on in screen, a touch brighter, the corners darker and
    # warmer: the vignette's warm tone moves them a little towards a warm
    # grey, which keeps the weak channel of deep colours there off zero.
    # The light is red with a little over a third of green, and blue alone
    # is multiplied down a little, so that a grey warms towards
    # yellow-orange: red with a fifth of green and green multiplied down
    # with blue turned every grey pink (a* rising twice as much as b*). Held
    # at 17 %: stronger, the yellow turned a face's skin more than 8
    # degrees of hue; a screen of red with half of green lifted a light
    # face's green more than its red (red was near full scale already).
    # The brightening screen fades out in the shadows (none at black, a
    # third in the deep shadows, full from the upper middle tones): a
    # screen of a colour over itself lifts its channels apart as much as
    # it lifts them, so at full weight in the dark it drew out the faint
    # colour of nearly grey shadows with their lightness, and the greys
    # of dark wood turned red (a* twice what the light gave) and the
    # palest edges of leaves green. A little stronger in the lights, so
    # that the look stays as bright.
    preset("portrait_warm", "portrait", "Warmes Licht", "Warm light", "Lumière chaude",
           ["warm", "Licht", "Haut"],
           [channel_blend(9, 17, gain_curve(1, 1, 1, 1, 1, 1), gain_curve(0.38, 0.38, 0.38, 0.38, 0.38, 0.38), NO_GAIN),
            channel_blend(3, 5, FULL, FULL, IDENTITY), self_blend(9, 25, gain_curve(0.0, 0.3, 0.7, 1, 1, 1)),
            vignette(0.45, 0.1, colour=(1.0, 0.85, 0.65))]),
    # Muted colours, whites below full scale, shadows lifted and cool in a
    # tinted screen, grain in the middle tones. Muted by a few hundredths
    # only, and the cool screen held at 35 %: a third of the way to grey
    # under a screen at half strength halved the chroma of skin.
    preset("portrait_film", "portrait", "Portrait Film", "Film portrait", "Portrait argentique",
           ["Film", "Körnung", "Haut"],
           [decolour(0.06), tone(0.0, 0.2, 0.4, 0.6, 0.78, 0.9),
            channel_blend(9, 35, gain_curve(0.5, 0.5, 0.4, 0.2, 0.0, 0.0), gain_curve(0.6, 0.6, 0.5, 0.3, 0.1, 0.0),
                          SHADOW_WEIGHT), mid_grain(0.3)]),
    # Dark and contrasty around a lit subject: the shadows and middle tones
    # darker, the lights nearly kept, the centre lifted against darker
    # edges, the colours a little muted (which keeps the weak channel of a
    # dark leaf off 0) and then given back their strength, the black lifted
    # last; no vignette beside the centre's light, which darkened a face
    # above the middle with its corners. The local contrast eases off
    # towards black and white. A curve that darkened everything alike took
    # a face down by 23 L*, as far as the backdrop behind it, and halved its
    # chroma.
    preset("portrait_lowkey", "portrait", "Low-Key Portrait", "Low key portrait", "Portrait low key",
           ["dunkel", "dramatisch", "Kontrast"],
           [decolour(0.1), tone(0.0, 0.11, 0.26, 0.47, 0.74, 0.96),
            op("CenterLight", Mitte=0.68, Ränder=0.12, Aspekt=1.0), local_contrast(0.1, 0.5, EASED_ENDS),
            vibrance(0.67), lift_black()]),

    # -- artistic --
    # The painting looks keep to cheap operators beside the brush
    # painting, whose fill takes most of a click on a 24-megapixel picture;
    # an effect mixed in by its mask curve (flat) in place of a layer
    # opacity, which sends it through the slower blending pass.
    # Broad, bright impasto: patches of paint and fuller colours. The
    # patches' edges are left as the painting draws them: a sharpening of
    # neighbouring pixels raised the full size's fine dark gaps between lit
    # leaves far more than the preview's, whose pixels each average a gap
    # with the leaves, and the saved file came out 2.5 L* darker than the
    # preview; a local contrast in its place kept the tone but made a tile
    # click on a 24-megapixel picture over a second long. The patches' size
    # counts in the picture's own pixels, so on a small photo a patch is as
    # large as a face; size and tolerance are held where a face 30 pixels
    # high keeps its features: larger and wider, a patch seeded in a shadow
    # spread over the face as a dark blotch. A smear of the patches along a
    # slant read more like brush strokes but cost a sixth of a second on a
    # 24-megapixel click. The last few hundredths towards grey lift the
    # weak channels of a saturated flower that the vibrance pushed to zero.
    preset("artistic_oil", "artistic", "Ölgemälde", "Oil painting", "Peinture à l'huile",
           ["Malerei", "Textur", "kräftig"],
           [painting(0.6, 0.25), vibrance(0.85), tone(0.0, 0.17, 0.38, 0.61, 0.8, 0.95), decolour(0.03)]),
    # Pale washes: colours most of the way to grey and a curve that lifts the
    # shadows as paper shows through thin paint; the lift is a gain, so the
    # curve ends below white and the strongest channel of a lifted colour
    # stays under full scale.
    preset("artistic_watercolour", "artistic", "Aquarell", "Watercolour", "Aquarelle",
           ["Malerei", "Papier", "Pastell"],
           [painting(0.3, 0.25), decolour(0.7), tone(0.2, 0.48, 0.66, 0.78, 0.87, 0.93)]),
    # Charcoal on paper: strokes where the picture has edges, bare paper
    # everywhere else. The grey picture's shadows are opened first (a dark
    # photo has edges too, only in a narrow range of levels), then a wide blur
    # of the picture is mixed into it, and the mix is laid over a wide blur of
    # itself by their difference (1 - |blur - picture|): flat areas, light or
    # dark, come out as paper, and each edge as a stroke along it, its fine
    # lines drawn at part of their strength over the broader stroke the
    # mixed-in blur leaves. The blur counts its radius in whole pixels a pass,
    # so a smoothing of one or two pixels a pass, as a share of the side, came
    # out two thirds wider in the same picture a fifth larger; drawn through
    # it, a photo smaller than its preview took more strokes than the preview
    # showed and was saved up to 3.3 L* darker. A blur several pixels a pass
    # wide hardly moves when it rounds, and mixed in at part of its strength it
    # leaves the strokes sharp; laid on whole it left a blurred picture under
    # faint strokes. The black and white points leave the faintest differences
    # on the paper and darken the rest into strokes. Every radius is a share of
    # the picture's side, so a 500-pixel photo and a 24-megapixel one are drawn
    # alike, and the saved file keeps the tone of its preview: the strokes
    # darken a picture by their share of it, which the preview draws as wide. A
    # grain of several octaves smeared along the edges under a steep curve was
    # mostly grain, nearly black on a dark photo, and saved up to 3.4 L* darker
    # than its preview (a pixel's noise at full size is not a pixel's noise in
    # the preview); upright strokes over the whole picture smeared it under
    # streaks. Darker strokes, by a second black point or the tones spread by a
    # histogram first, made the saved file of a small photo more than 1 L*
    # darker than its preview. The pencil, chalk and hatching operators are not
    # in the post-processing dock's list, and the chain reader leaves out what
    # the dock does not know, so a preset cannot draw with them. The range of
    # charcoal and paper is set last, its middle tones deep, where the fine
    # lines lie at part of their strength, and the black lifted by a brightness
    # step: the curves work as gains, which leave the core of the darkest
    # stroke at 0.
    preset("artistic_charcoal", "artistic", "Kohlezeichnung", "Charcoal drawing", "Dessin au fusain",
           ["Zeichnung", "dunkel"],
           [greyscale(red=0.6, yellow=0.6), tone(0.0, 0.35, 0.55, 0.72, 0.87, 1.0), smooth_layer(0.3, 0, 60),
            smooth_layer(0.26, 24, 100), ("MP_calcPixelmanualbwpoint", {"Schwarzpunkt": 1.0, "Weißpunkt": 0.95}),
            channels(CHARCOAL_RANGE, CHARCOAL_RANGE, CHARCOAL_RANGE),
            ("MP_calcPixelBasicTools", {"Helligkeit": 0.52, "Maskierung": FULL})]),
    # Pencil lines drawn in the darks and the middle tones, eased off in the
    # lights: a sky has nothing to draw, and there the contour traced the
    # 8 x 8 grid of a JPEG. The contour's window is wide and its lines a
    # little lighter: in the preview of a large photo a window half as wide
    # spans a few pixels only, which the preview's rounding made narrower
    # still, and the saved file came out over 1 L* darker than the preview.
    # A slight smoothing first, a share of the picture's side that leaves a
    # preview as it is, takes out of a large picture the detail finer than
    # a pixel of its preview, which the contour drew as lines of its own
    # and made the saved file of a 3000-pixel photo up to 2 L* darker.
    preset("artistic_pencil", "artistic", "Bleistiftzeichnung", "Pencil drawing", "Dessin au crayon",
           ["Zeichnung", "Papier", "Schwarzweiß"],
           [greyscale(), smooth_layer(0.02, 0, 100), local_contour(0.1, 0.25, PENCIL_LINES), tone(0.0, 0.3, 0.55, 0.74, 0.88, 0.96), analog_grain(1, 0.1, 0.4)]),
    # An old master's dark: a finer brush than the oil painting's and a
    # narrow tolerance, so that a face keeps its features, the colours
    # muted under a warm, amber varnish (blue held back most, red and green
    # near the diagonal, every channel's black lifted a little above 0) and
    # the light falling off into dark corners. The dark lies in the corners
    # and the varnish, not in the middle tones: curves that deepened them
    # made every photo 14 to 36 L* darker, an evening photo nearly black.
    preset("artistic_baroque", "artistic", "Barockes Gemälde", "Baroque painting", "Peinture baroque",
           ["Malerei", "warm", "dunkel"],
           [painting(0.3, 0.12), decolour(0.3), vignette(0.47, 0.12),
            channels(points(0.012, 0.23, 0.45, 0.66, 0.85, 1.0), points(0.012, 0.215, 0.425, 0.63, 0.82, 0.97),
                     points(0.012, 0.18, 0.36, 0.56, 0.75, 0.9))]),
    # The darker borders come from a vignette, which works on the picture's
    # frame and so darkens a 24-megapixel file as much as its preview: the
    # border light's box blur loses a little of its level with each window
    # width, and the saved file came out 2 to 3 L* darker than the preview
    # showed. The grain leaves black alone: at full size it took the fine
    # dark gaps between lit leaves to 0, where the preview's pixels, each a
    # mean of gap and leaves, stayed above it.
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
    # The reds are left as they are and every other family turned grey by
    # hue, the oranges, browns and pale oranges next to red too: Sin City's
    # own keep factor took a fifth to a half of the colour of a real red,
    # and no raise after it suited both a pure red and a muted one (the
    # looks tool knows the kept red from its own table now that no Sin City
    # tint names it). The faint screen first lifts the darkest levels by a
    # few codes: each pass through hue, saturation and value can take a code
    # off a channel, which turned the first level of a deep red's green and
    # blue into black. A family greys a colour at its value, its strongest
    # channel, which is lighter than the colour itself for every hue, the
    # more so the stronger the colour: so each colour's value is first set
    # to a grey of its own lightness, and the families grey it there (the
    # greyed rest within 5 L* of the photo's on every photo tried). Weighed
    # by hue sector: green at the most the greyscale allows, blue and violet
    # low, near the weight at which a deep blue, violet or purple greys at
    # its own lightness: a violet weight twice that turned a violet night sky
    # a light grey, 12 L* above the colours it had.
    # Darkening the hues by sector before greying fell to nothing between
    # the sectors' centres (a sky blue, a leaf green) and darkened a pale
    # colour as much as a deep one: the rest came out 8 to 25 L* lighter
    # on most photos and 14 L* darker on a green one. The step darkens the
    # reds too; the filter last takes them back (it scales a colour by its
    # channels weighted by the filter against their mean, and leaves the
    # greys the families made as they are). Its hue lies between red and
    # magenta and its strength is such that it undoes the step on every
    # kept red: weighted for a red, it gives a pure red its value back but
    # a crimson, whose blue the step weighs at the low violet weight, only
    # part of it; weighted towards magenta as here, a strong red, crimson or
    # orange red comes back to within 1 % of its chroma, and the kept reds of
    # every photo tried within 7 %. A light overlay
    # of the picture over itself last gives the drama of its tags: greyed
    # at their own lightness, the drawn scenes came within 3 dE00 of the
    # infrared look, which greys them through a filter. No vignette: the
    # darker corners took the colour out of the reds there.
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
    # Slight vibrance passes (each weighs a colour by its own saturation)
    # and an overlay of the picture over itself for depth: a gain curve and
    # a plain vibrance put the strong channel of saturated flowers at full
    # scale. No screen of the picture over itself and a lighter overlay:
    # with them a light photo came out up to 6 L* lighter than it was.
    preset("video_vivid", "natural", "Video kräftig", "Vivid video", "Vidéo vive",
           ["Video", "kräftig"],
           [vibrance(0.49)] * 6 + [self_blend(13, 20)]),
    # Matte: the black lifted a few hundredths and the white held a few
    # hundredths below full scale by one brightness and contrast step, which
    # maps each channel through the same straight line, so a near-black grey
    # stays as grey as it was; a curve then gives the middle tones their
    # level back, and a slight vibrance gives the colours part of the
    # strength the narrower range took. A lift through a curve works as a
    # luminance gain and multiplied the faint cast of near-black greys until
    # they turned; a curve that only ended low made a light photo 13 L*
    # darker and faces 9 to 13. Both ends are held where they are: the white
    # at 94 % made a flat white sky 4 L* darker, a black lifted further made
    # a black backdrop and a nearly black night sky over 3 L* lighter, and
    # the curve's shadows, lowered to make up for a larger lift, darkened
    # the strong channel of saturated colours.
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
    # shadows opened by their own grey, the print's range lifted at black
    # and held below full scale, then curves per channel that warm the
    # picture, red most and blue least, so no colour reaches either end.
    # The curves once lifted the black themselves: a curve works as a
    # luminance gain, so that multiplied the darkest near-greys by 3 to 4
    # and drew out the faint green of nearly grey leaves (a* down by up to
    # 11), and a screen of the shadows over themselves added to it; the
    # lift now adds to the channels alike, and the colours a little further
    # towards grey hold back what the curves' gain still draws out. A warm
    # light screened on alone lay within 2.4 dE00 of the sunset look on
    # most photos; the blue is held back less in the lights than in the
    # middle, where a pale face otherwise gained half its chroma again.
    preset("video_warm", "portrait", "Kino warm", "Warm cinema", "Cinéma chaud",
           ["Kino", "warm", "Haut"],
           [decolour(0.3), GREY_LIFT, FILM_RANGE, channels(FILM_WARM_RED, FILM_WARM_GREEN, FILM_WARM_BLUE)]),
    # The evening light lies in the colours, not on the greys: greens turned
    # towards gold and darkened as far as the turn brightens them, blues
    # towards the violet of a late sky (one family each), a vibrance held
    # back in the lights, where it would warm a pale grey, and last one
    # screen of a faint warm light and of the shadows, which lifts the weak
    # channel of a deep colour that the turns took a level under 1 back
    # above it. A colour temperature and a vignette warmed and darkened the
    # whole picture. The blue turn stays small: a turn keeps a colour's
    # strongest channel and lowers green, so a sky turned by 25 degrees lost
    # 8 to 11 L* and a picture that is mostly sky went dark; lifting the
    # value back in the same family took bright skies' blue to full scale.
    # The vibrance takes the weak channel of a deep colour to 0 and its
    # strong channel to full scale, and the warm screen cannot move either
    # back: the colours a twentieth of the way to grey last keep both
    # inside the scale. That step alone brought the look within 3 dE00 of
    # the natural video look; the foliage turned further towards gold and a
    # little more vibrance set it apart again (a sky turned towards violet
    # did too, but darkened a clear blue sky by up to 4 L*). The stronger
    # turn darkens a meadow more, which the exposure of the turn takes back.
    # The reds, oranges and golden yellows are richer in their own family,
    # the red-gold of evening light; without it the look left a portrait, a
    # cup or a motorcycle nearly as they were, and so close to the warm
    # cinema grade. Stronger, it drew the faint warmth of nearly grey
    # leaves and pale wood past what a grey may move; the last move towards grey is a little larger
    # for the same reason. The vibrance is moderate: it does the most to
    # the least saturated colours, and at 0.68 it drew the faint red out of
    # the nearly grey shadows between autumn leaves and of the few greys of
    # a pale evening sky (their mean a* up by 3.2 to 3.8; without it 0.5);
    # at 0.62 they move by 2.8 at the most. Laid on in the layer mode that
    # weighs it by the pixel's saturation it spared them more (2.1) but sent
    # the step through the slower blending pass, half as long again per
    # frame.
    preset("video_sunset", "landscape", "Sonnenuntergang", "Sunset", "Coucher de soleil",
           ["Video", "golden", "warm"],
           [hue_family(GREEN_FOLIAGE, -60, exposure=0.42), hue_family(BLUE_SKY, 15),
            colour_family(ORANGE_RED, 0.6, 0.5, 0.3), vibrance(0.62, mask=BELOW_LIGHTS),
            channel_blend(9, 15, EVENING_RED, EVENING_GREEN, EVENING_BLUE), decolour(0.065)]),
    # The greens richer in their own family: the yellow-greens turned
    # towards green and brightened as far as the turn darkens them, the
    # greens stronger in a soft family; then a light screen of the picture
    # over itself and a faint green sheen, and the colours a little towards
    # grey last, which holds back the other hues beside the greens and lifts
    # the weak channel of a deep green that the saturation took to 0 off it
    # again. The green tint of the curves per channel before turned the
    # greys green, and their gain pushed dark leaves' red and blue to 0.
    preset("video_green", "landscape", "Grüne Natur", "Green nature", "Nature verte",
           ["Video", "Grün", "kräftig"],
           [hue_family(YELLOW_GREEN, 20, exposure=0.6, tolerance=0.2), colour_family(GREEN, 0.8, 0.56, 0.2),
            self_blend(9, 6), channel_blend(9, 6, *GREEN_SHEEN), decolour(0.18)]),
    preset("video_bw", "artistic", "Film Schwarzweiß", "Monochrome film", "Film monochrome",
           ["Schwarzweiß", "Film", "Körnung"],
           [greyscale(red=0.6, yellow=0.58, green=0.5, cyan=0.4, blue=0.3, violet=0.4),
            tone(0.0, 0.16, 0.38, 0.63, 0.85, 1.0), grain(0.3)]),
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
