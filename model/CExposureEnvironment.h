#pragma once
// What the exposure code needs from windows it must not depend on: the
// options of the RAW development window read when an image is converted, a
// few values of the options window, and the conversion of a rendered QImage
// into a QPixmap on the GUI thread. Each is one small replaceable function:
// the main window installs readers over its real controls, tests install
// their own; without a reader the defaults below are used.
#include <QImage>
#include <QPixmap>

#include <functional>

// The pre-processing and loading options of the RAW development window, read
// at the moment an image is loaded or converted.
struct SExposureDevelopSettings {
    // "Entrauschen" group
    bool bDenoise = false;
    int iDenoiseQuality = 0;         // 0 "Qualität normal", 1 "Qualität hoch", 2 "Qualität ultra"
    float fDenoiseSharpness = 0.5f;  // relative value 0..1 of the "Schärfe" slider
    bool bDenoiseDarkStronger = false; // "dunkle Bilder stärker entrauschen"
    bool bHotPixels = false;         // "Hotpixel korrigieren"
    // "Optimierung der Belichtung" group
    bool bExposureOptimisation = false;
    bool bDarkAreaColour = false;    // "dunkle Bereiche farblich optimieren"
    // "Weißabgleich" group; temperature in kelvin, negative: measured from the picture
    bool bWhiteBalance = false;
    float fTemperature = 6500.0f;
    // "Farbraum" group; index into the colour-space combo box
    bool bColourSpace = false;
    int iColourSpace = 0;
    // single boxes
    bool bAutoColourNormalisation = false; // "automatische Farb-Normalisierung"
    bool bAutoOptimise = false;            // "automatische Optimieren"
    // "Kameradislay Anpassung" and "automatische Drehung" are kept with the
    // image file access (CImageFile::CameraDisplayMatch, AutoRotate).
    // scaling group: percentage of the pixel count and the method index
    int iScalingPercent = 100;
    int iScalingMethod = 1;
    // "Ausrichtung" group
    bool bAlignment = false;
    bool bAlignShift = false;    // "Verschiebung korrigieren"
    bool bAlignRotation = false; // "Kamerarotation korrigieren"
    bool bAlignZoom = false;     // "Kamerazoom korrigieren"
    bool bAlignMotion = false;   // "Bewegung/ Scherung/ Drehung korrigieren"
    bool bAlignMicro = false;    // "Mikrodetails korrigieren"
    float fAlignSearchRadius = 0.5f; // relative value 0..1 of "Suchradius"
    float fAlignAccuracy = 0.5f;     // relative value 0..1 of "Genauigkeit"
    bool bAlignAutoCrop = false;     // "automatischer Beschnitt ausgerichteter Bilder"
    int iAlignInterpolation = 0;     // index of the interpolation combo box
    bool bAlignGenetic = false;      // "genetischen Algorithmus verwenden"
    // "Optimierung der Belichtung" group: "Belichtung optimieren"
    bool bOptimiseExposure = false;
    // "Geisterbildkorrektur" group and its "Schärfe" slider (relative value)
    bool bDeGhosting = false;
    float fDeGhostSharpness = 0.5f;
};

using FExposureDevelopSettingsReader = std::function<SExposureDevelopSettings()>;
// Installs the reader (empty: back to the defaults).
void SetExposureDevelopSettingsReader(FExposureDevelopSettingsReader reader);
// The current settings: the reader's answer, or a default record.
SExposureDevelopSettings ExposureDevelopSettings();

// Values of the options window and the main window that exposure code reads.
struct SExposureViewOptions {
    bool bGammaView = false;        // "HDR-Gamma in der Bildanzeige"
    bool bFilterPluginMode = false; // running as a filter plug-in of a host application
};
using FExposureViewOptionsReader = std::function<SExposureViewOptions()>;
void SetExposureViewOptionsReader(FExposureViewOptionsReader reader);
SExposureViewOptions ExposureViewOptions();

// Hands the options window's luminance weights to the engine; called after
// every conversion of a bitmap. Without a hook nothing happens.
void SetExposureLuminanceWeightsHook(std::function<void()> hook);
void ExposureApplyLuminanceWeights();

// Turns an image into a pixmap. The default converts at once on the GUI
// thread and, from any other thread, hands the conversion to the GUI thread
// and waits for it (a GUI thread that is itself blocked on that worker never
// serves it). The main window may install its own request mechanism.
using FExposurePixmapConverter = std::function<QPixmap(const QImage &)>;
void SetExposurePixmapConverter(FExposurePixmapConverter converter);
QPixmap ExposureImageToPixmap(const QImage &image);
