#pragma once
// The metadata of one image file: for the EXIF dock one HTML table per
// FreeImage metadata model with its heading, and for the program a handful
// of values (camera, exposure, ISO, dates, GPS, resolution). An exposure
// holds one CExifData and forwards its EXIF calls to it; the metadata are
// read lazily, the first request loading the file again without its pixels.

#include <QByteArray>
#include <QMap>
#include <QString>

struct FIBITMAP;

class CExifData
{
public:
    // Per FreeImage metadata model (FIMD_*): heading and HTML table.
    QMap<int, QString> m_Headings;
    QMap<int, QString> m_Tables;
    bool m_bExifRead = false;

    // Seconds since 1980-01-01 00:00 from "DateTime"; -1 = none. 64 bits: dates
    // from 2048 on pass 2^31 seconds.
    qint64 m_iCaptureTime = -1;
    int m_iISO = -1;
    int m_iResolutionX = 0;  // dots per inch
    int m_iResolutionY = 0;  // always equal to m_iResolutionX after a read
    QString m_strCameraMaker;
    QString m_strCameraModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f; // seconds
    QString m_strExposureTime;    // the library's text of "ExposureTime"
    QString m_strLatitudeRef;     // "N" or "S"
    QString m_strLongitudeRef;    // "E" or "W"
    QString m_strLatitude;        // degrees:minutes:seconds.hundredths
    QString m_strLongitude;
    QString m_strDateTime;         // "DateTime"
    QString m_strDateTimeOriginal; // "DateTimeOriginal"
    QString m_strFocalLength;

    // Back to the state after construction (maps empty, flag false, fields initial).
    void Clear();

    // Reads the metadata of the file (no pixels decoded where FreeImage
    // allows it: JPEG, PNG, TIFF and GIF without pixels, RAW through its
    // embedded preview or, without one, its header, with the camera's data
    // of its own directories; other formats are not read) and sets the read flag
    // in every case, so a failed read is not repeated. Returns true when a
    // bitmap was read.
    bool LoadExif(const QString &path);
    // The same from a project's metadata carrier (MakeMetadataCarrier).
    bool LoadExifFromCarrier(const QByteArray &carrier);
    // Fills maps and fields from a bitmap (resolution first, then every
    // model in the fixed order).
    void ReadExif(FIBITMAP *bitmap);
    // One model: table row per tag, heading, and the fields it carries.
    void ReadMetadataModel(FIBITMAP *bitmap, const char *heading, int model);
    // Stores every non-empty argument; references become upper case N/S/E/W.
    void SetGpsFields(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                      const QString &longitude);
    // Decimal degrees with eight decimals; empty when the text is empty.
    QString FormatLatitude() const;
    QString FormatLongitude() const;
    // Sets m_iCaptureTime from the bitmap's "DateTime" tag.
    void ReadCaptureTime(FIBITMAP *bitmap);

    // --- the rules, usable without a bitmap ---
    // Rewrites an "ExposureTime" text ("1/249 sec" -> "1/250 sec") and gives
    // the exposure time in seconds.
    static QString FormatExposureTime(const QString &text, float *seconds);
    // The usual shutter value nearest to 1/x (five snapping passes).
    static int SnapShutterDenominator(int n);
    // "D:M:S.F" -> "%.8f" of D + M/60 + S/3600 + F/360000 (single precision).
    static QString FormatDegrees(const QString &text);
    // "YYYY:MM:DD HH:MM:SS" -> seconds since 1980-01-01, -1 outside 1980..2054
    // or when the text does not hold six numbers.
    static qint64 CaptureTimeFromText(const QString &text);
    // Dots per inch from dots per metre: int(dpm / 100 x 2.54 + 0.5).
    static int DotsPerInch(unsigned dotsPerMetre);
};
