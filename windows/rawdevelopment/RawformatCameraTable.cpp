// The supported-camera table: one line per maker in the order of the list,
// with the maker's model texts in list order, separated by ", " (no model
// text holds a comma). Letters, case and punctuation are data: "Sigma SD1
// Merill" and "Panasonic DC-ZS70" (twice) stand as the list has them.
#include "windows/rawdevelopment/HDRRawformatWindow.h"

#include <iterator>

namespace {
namespace rawformat_table {

// One row of the table, which fillCameraList() expands into as many camera texts as the row has
// models. A row {"Foo", "A1, A2 Pro"} becomes "Foo A1" and "Foo A2 Pro". Both members point to
// string literals, so a row owns nothing and needs no cleanup. They also have the same type, which
// means that a row with its two texts swapped still compiles and only shows up as wrong headings
// on the page.
struct SMakerModels {
    // Has to be a single word, because the maker is later cut from the camera text at the first
    // blank. A row {"Foo Bar", "A1"} would give the camera "Foo Bar A1", the maker "Foo" and the
    // displayed model "Bar A1". It must not be empty either: an empty maker gives an empty prefix
    // in buildHtml(), and since any text starts with an empty prefix, the whole camera list would
    // appear under that heading.
    const char *maker;
    // The separator is a comma followed by one blank, and nothing else splits the text. "A1,A2"
    // without the blank stays one model, and a separator left at the end adds an empty model that
    // is counted and shown as an empty paragraph. Blanks, slashes and brackets inside a model are
    // kept, so "A1 (x/y) Pro" is one entry. At least one model is needed, because splitting an
    // empty text still yields one empty piece.
    const char *models;
};

// The order of the rows is the order of the filter entries and of the headings on the page;
// nothing sorts them later. Positions are worked out at run time, so a row can be inserted
// anywhere without a change elsewhere. The texts go into the page as HTML without escaping, so a
// "<" or "&" in a new entry would be read as markup. A maker's name should not be the beginning of
// another maker's name, because buildHtml() finds a maker's cameras by that beginning.
const SMakerModels kCameraTable[] = {
    {"AgfaPhoto", "DC-833m"},
    {"Alcatel", "5035D"},
    {"Apple", "iPad Pro, iPhone SE, iPhone 6s, iPhone 6 plus, iPhone 7, iPhone 7 plus, iPhone 8, iPhone 8 plus, iPhone X, QuickTake 100, QuickTake 150, QuickTake 200"},
    {"ARRIRAW", "format"},
    {"AVT", "F-080C, F-145C, F-201C, F-510C, F-810C"},
    {"Baumer", "TXG14"},
    {"BlackMagic", "Cinema, Micro Cinema, Pocket Cinema, Production Camera 4k, URSA, URSA Mini 4k, URSA Mini 4.6k, URSA Mini Pro 4.6k"},
    {"Canon", "PowerShot 600, PowerShot A5, PowerShot A5 Zoom, PowerShot A50, PowerShot A410, PowerShot A460, PowerShot A470, PowerShot A480, PowerShot A530, PowerShot A540, PowerShot A550, PowerShot A570, PowerShot A590, PowerShot A610, PowerShot A620, PowerShot A630, PowerShot A640, PowerShot A650, PowerShot A710 IS, PowerShot A720 IS, PowerShot A3300 IS, PowerShot D10, PowerShot ELPH 130 IS, PowerShot ELPH 160 IS, PowerShot Pro70, PowerShot Pro90 IS, PowerShot Pro1, PowerShot G1, PowerShot G1 X, PowerShot G1 X Mark II, PowerShot G1 X Mark III, PowerShot G2, PowerShot G3, PowerShot G3 X, PowerShot G5, PowerShot G5 X, PowerShot G6, PowerShot G7, PowerShot G7 X, PowerShot G7 X Mark II, PowerShot G9, PowerShot G9 X, PowerShot G9 X Mark II, PowerShot G10, PowerShot G11, PowerShot G12, PowerShot G15, PowerShot G16, PowerShot S2 IS, PowerShot S3 IS, PowerShot S5 IS, PowerShot SD300, PowerShot SD750, PowerShot SD950, PowerShot S30, PowerShot S40, PowerShot S45, PowerShot S50, PowerShot S60, PowerShot S70, PowerShot S90, PowerShot S95, PowerShot S100, PowerShot S110, PowerShot S120, PowerShot SX1 IS, PowerShot SX50 HS, PowerShot SX60 HS, PowerShot SX100 IS, PowerShot SX110 IS, PowerShot SX120 IS, PowerShot SX130 IS, PowerShot SX160 IS, PowerShot SX220 HS, PowerShot SX510 HS, PowerShot SX10 IS, PowerShot SX20 IS, PowerShot SX30 IS, PowerShot IXUS 160, PowerShot IXUS 900Ti, EOS D30, EOS D60, EOS 5D, EOS 5DS, EOS 5DS R, EOS 5D Mark II, EOS 5D Mark III, EOS 5D Mark IV, EOS 6D, EOS 6D Mark II, EOS 7D, EOS 7D Mark II, EOS 10D, EOS 20D, EOS 20Da, EOS 30D, EOS 40D, EOS 50D, EOS 60D, EOS 60Da, EOS 70D, EOS 77D, EOS 80D, EOS 200D, EOS 300D, EOS 350D, EOS 400D, EOS 450D, EOS 500D, EOS 550D, EOS 600D, EOS 650D, EOS 700D, EOS 750D, EOS 760D, EOS 800D, EOS 100D, EOS 1000D, EOS 1100D, EOS 1200D, EOS 1300D, EOS 1500D, EOS 2000D, EOS 3000D, EOS 4000D, EOS C500, EOS D2000C, EOS M, EOS M2, EOS M3, EOS M5, EOS M6, EOS M10, EOS M100, EOS-1D, EOS-1DS, EOS-1D C, EOS-1D X, EOS-1D Mark II, EOS-1D Mark II N, EOS-1D Mark III, EOS-1D Mark IV, EOS-1Ds Mark II, EOS-1Ds Mark III, EOS-1D X Mark II"},
    {"Casio", "QV-2000UX, QV-3000EX, QV-3500EX, QV-4000, QV-5700, QV-R41, QV-R51, QV-R61, EX-F1, EX-FC300S, EX-FC400S, EX-FH20, EX-FH25, EX-FH100, EX-P600, EX-S20, EX-S100, EX-Z4, EX-Z50, EX-Z500, EX-Z55, EX-Z60, EX-Z75, EX-Z750, EX-Z8, EX-Z850, EX-Z1050, EX-ZR100, EX-Z1080, EX-ZR700, EX-ZR710, EX-ZR750, EX-ZR800, EX-ZR850, EX-ZR1000, EX-ZR1100, EX-ZR1200, EX-ZR1300, EX-ZR1500, EX-ZR3000, EX-ZR4000, EX-ZR4100, EX-ZR5000, EX-ZR5100, EX-100, EX-100F, EX-10, Exlim Pro 505, Exlim Pro 600, Exlim Pro 700"},
    {"CLAUSS", "pix500"},
    {"Contax", "N Digital"},
    {"Creative", "PC-CAM 600"},
    {"Digital", "Bolex D16, Bolex D16M"},
    {"DJI", "4384x3288, Phantom4 Pro, Phantom4 Pro+, Zenmuse X5, Zenmuse X5R"},
    {"DXO", "One"},
    {"Epson", "R-D1, R-D1s, R-D1x"},
    {"Eyedeas", "E1"},
    {"Foculus", "531C"},
    {"FujiFilm", "E505, E550, GX680 (DBP), E900, F700, F710, F800, F810, S2Pro, S3Pro, S5Pro, S20Pro, S1, S100FS, S5000, S5100, S5200, S5500, S5600, S6000fd, S6500fd, S7000, S9000, S9100, S9500, S9600, S200EXR, S205EXR, SL1000, HS10, HS11, HS20EXR, HS22EXR, HS30EXR, HS33EXR, HS35EXR, HS50EXR, F505EXR, F550EXR, F600EXR, F605EXR, F770EXR, F775EXR, F800EXR, F900EXR, GFX 50S, GFX 50R, X-Pro1, X-Pro2, X-S1, XQ1, XQ2, X100, X100f, X100S, X100T, X10, X20, X30, X70, X-A1, X-A2, X-A3, X-A5, X-A10, X-A20, X-E1, X-E2, X-E2S, X-E3, X-M1, XF1, XF10, X-H1, X-T1, X-T1 Graphite Silver, X-T2, X-T3, X-T10, X-T20, X-T100, IS-1"},
    {"Gione", "E7"},
    {"GITUP", "GIT2, GIT2P, G3 DUO (16:9)"},
    {"Google", "Pixel, Pixel XL"},
    {"Hasselblad", "H2D-22, H2D-39, H3DII-22, H3DII-31, H3DII-39, H3DII-50, H3D-22, H3D-31, H3D-39, H4D-60, H4D-50, H4D-40, H4D-31, H5D-60, H5D-50, H5D-50c, H5D-40, H6D-100c, A6D-100c, CFV, CFV-50, CFH, CF-22, CF-31, CF-39, V96C, Lusso, Lunar, True Zoom, Stellar, Stellar II, HV, X1D"},
    {"HTC", "UltraPixel, MyTouch 4G, One (A9), One (M9), 10"},
    {"Huawei", "P8 Lite (PRA-LX1), P9 (EVA-L09/AL00), P10 (VTR-L09), P10+ (VKY-L09), P10 Lite (WAS-LX1A), P20 (EML-L09), P20 Pro (CLT-L29), Honor6a, Honor8 (FRD-L09), Honor9, Honor10, Honor View 10 (BKL-L09), Mate10 (BLA-L29)"},
    {"Imacon", "Ixpress 96, Ixpress 96C, Ixpress 384, Ixpress 384C (single shot), Ixpress 132C, Ixpress 528C (single shot)"},
    {"ISG", "2020x1520"},
    {"Ikonoskop", "A-Cam dII, A-Cam dII Panchromatic"},
    {"Kinefinity", "KineMINI, KineRAW Mini, KineRAW S35"},
    {"Kodak", "DC20, DC25, DC40, DC50, DC120, DCS200, DCS315C, DCS330C, DCS420, DCS460, DCS460A, DCS460D, DCS520C, DCS560C, DCS620C, DCS620X, DCS660C, DCS660M, DCS720X, DCS760C, DCS760M, EOSDCS1, EOSDCS3B, NC2000F, ProBack, PB645C, PB645H, PB645M, DCS Pro 14n, DCS Pro 14nx, DCS Pro SLR/c, DCS Pro SLR/n, C330, C603, P850, P880, PIXPRO AZ901, S-1, Z980, Z981, Z990, Z1015, KAI-0340"},
    {"Konica", "KD-400Z, KD-510Z"},
    {"Leaf", "AFi 5, AFi 6, AFi 7, AFi-II 6, AFi-II 7, AFi-II 10, AFi-II 10R, Aptus-II 5, Aptus-II 6, Aptus-II 7, Aptus-II 8, Aptus-II 10, Aptus-II 12, Aptus-II 12R, Aptus 17, Aptus 22, Aptus 54S, Aptus 65, Aptus 65S, Aptus 75, Aptus 75S, Cantare, Cantare XY, CatchLight, CMost, Credo 40, Credo 50, Credo 60, Credo 80 (low compression mode), DCB-II, Valeo 6, Valeo 11, Valeo 17, Valeo 17wi, Valeo 22, Valeo 22wi, Volare"},
    {"Lenovo", "a820"},
    {"Leica", "C (Typ 112), CL, Digilux 2, Digilux 3, Digital-Modul-R, D-LUX2, D-LUX3, D-LUX4, D-LUX5, D-LUX6, D-Lux (Typ 109), M8, M8.2, M9, M10, M10-D, M10-P, M (Typ 240), M (Typ 262), Monochrom (Typ 240), Monochrom (Typ 246), M-D (Typ 262), M-E, M-P, R8, Q (Typ 116), S, S2, S (Typ 007), SL (Typ 601), T (Typ 701), TL, TL2, X1, X (Typ 113), X2, X-E (Typ 102), X-U (Typ 113), V-LUX1, V-LUX2, V-LUX3, V-LUX4, V-Lux (Typ 114), X VARIO (Typ 107)"},
    {"LG", "G3, G4, G6, V20 (F800K), VS995"},
    {"Logitech", "Fotoman Pixtura"},
    {"Mamiya", "ZD"},
    {"Matrix", "4608x3288"},
    {"Meizy", "MX4"},
    {"Micron", "2010"},
    {"Minolta", "RD175, DiMAGE 5, DiMAGE 7, DiMAGE 7i, DiMAGE 7Hi, DiMAGE A1, DiMAGE A2, DiMAGE A200, DiMAGE G400, DiMAGE G500, DiMAGE G530, DiMAGE G600, DiMAGE Z2, Alpha/Dynax/Maxxum 5D, Alpha/Dynax/Maxxum 7D"},
    {"Motorola", "PIXL, Moto G (5S)"},
    {"Nikon", "D1, D1H, D1X, D2H, D2Hs, D2X, D2Xs, D3, D3s, D3X, D4, D4s, D40, D40X, D5, D50, D60, D70, D70s, D80, D90, D100, D200, D300, D300s, D500, D600, D610, D700, D750, D800, D800E, D810, D810A, D850, D3000, D3100, D3200, D3300, D3400, D3500, D5000, D5100, D5200, D5300, D5500, D5600, D7000, D7100, D7200, D7500, Df, Z6, Z7, 1 AW1, 1 J1, 1 J2, 1 J3, 1 J4, 1 J5, 1 S1, 1 S2, 1 V1, 1 V2, 1 V3, E700, E800, E880, E900, E950, E990, E995, E2100, E2500, E3200, E3700, E4300, E4500, E5000, E5400, E5700, E8400, E8700, E8800, Coolpix A, Coolpix B700, Coolpix P330, Coolpix P340, Coolpix P1000, Coolpix P6000, Coolpix P7000, Coolpix P7100, Coolpix P7700, Coolpix P7800, Coolpix S6, Coolscan NEF"},
    {"Nokia", "N95, X2, 1200x1600, Lumia 950 XL, Lumia 1020, Lumia 1520"},
    {"Olympus", "AIR A01, C3030Z, C5050Z, C5060Z, C7070WZ, C70Z, C7000Z, C740UZ, C770UZ, C8080WZ, X200, D560Z, C350Z, E-1, E-3, E-5, E-10, E-20, E-30, E-300, E-330, E-400, E-410, E-420, E-450, E-500, E-510, E-520, E-600, E-620, E-P1, E-P2, E-P3, E-P5, E-PL1, E-PL1s, E-PL2, E-PL3, E-PL5, E-PL6, E-PL7, E-PL8, E-PL9, E-PM1, E-PM2, E-M1, E-M1 Mark II, E-M10, E-M10 Mark II, E-M10 Mark III, E-M5, E-M5 Mark II, Pen F, SP310, SP320, SP350, SP500UZ, SP510UZ, SP550UZ, SP560UZ, SP565UZ, SP570UZ, STYLUS1, STYLUS1s, SH-2, SH-3, TG-4, TG-5, XZ-1, XZ-2, XZ-10"},
    {"OmniVision", "4688, OV5647, OV5648, OV8850, 13860"},
    {"OnePlus", "One, A3303, A5000"},
    {"Panasonic", "DMC-CM1, DMC-FZ8, DMC-FZ18, DMC-FZ28, DMC-FZ30, DMC-FZ35, DMC-FZ38, DMC-FZ40, DMC-FZ45, DMC-FZ50, DMC-FZ7, DMC-FZ70, DMC-FZ72, DMC-FZ80, DMC-FZ82, DMC-FZ100, DMC-FZ150, DMC-FZ200, DMC-FZ300, DMC-FZ330, DMC-FZ1000, DMC-FZ2000, DMC-FZ2500, DMC-FZH1, DMC-FX150, DMC-G1, DMC-G10, DMC-G2, DMC-G3, DMC-G5, DMC-G6, DMC-G7, DMC-G70, DMC-G8, DMC-G80, DMC-G81, DMC-G85, DC-G9, DMC-GF1, DMC-GF2, DMC-GF3, DMC-GF5, DMC-GF6, DMC-GF7, DC-GF10, DC-GF90, DMC-GH1, DMC-GH2, DMC-GH3, DMC-GH4, AG-GH4, DC-GH5, DC-GH5S, DMC-GM1, DMC-GM1s, DMC-GM5, DMC-GX1, DMC-GX7, DMC-GX7 mkII, DMC-GX8, DC-GX9, DMC-GX80, DMC-GX85, DC-GX800, DC-GX850, DC-GF9, DMC-L1, DMC-L10, DMC-LC1, DMC-LF1, DMC-LX1, DMC-LX2, DMC-LX3, DMC-LX5, DMC-LX7, DMC-LX9, DMC-LX10, DMC-LX15, DMC-LX100, DC-LX100M2, DMC-TZ60, DMC-TZ61, DMC-SZ40, DMC-TZ70, DMC-TZ71, DMC-ZS50, DMC-TZ80, DMC-TZ81, DMC-TZ85, DMC-ZS60, DC-ZS70, DC-TZ90, DC-TZ91, DC-TZ92, DC-T93, DC-ZS70, DC-TZ100, DC-TZ101, DC-ZS100, DC-TZ200, DC-ZS200, DC-TZ202"},
    {"PARROT", "Bebop 2, Bebop Drone"},
    {"Pentax", "*ist D, *ist DL, *ist DL2, *ist DS, *ist DS2, GR, K10D, K20D, K100D, K100D Super, K110D, K200D, K2000/K-m, KP, K-x, K-r, K-01, K-1, K-1 II, K-3, K-3 II, K-30, K-5, K-5 II, K-5 IIs, K-50, K-500, K-7, K-70, K-S1, K-S2, MX-1, Q, Q7, Q10, QS-1, Optio S, Optio S4, Optio 33WR, Optio 750Z, 645D, 645Z"},
    {"PhaseOne", "IQ140, IQ150, IQ160, IQ180, IQ180 IR, IQ250, IQ260, IQ260 Achromatic, IQ280, IQ3 50MP, IQ3 60MP, IQ3 80MP, IQ3 100MP, IQ3 100MP Trichromatic, LightPhase, Achromatic+, H 10, H 20, H 25, P 20, P 20+, P 21, P 25, P 25+, P 30, P 30+, P 40+, P 45, P 45+, P 65, P 65+"},
    {"Photron", "BC2-HD"},
    {"Pixelink", "A782"},
    {"Polaroid", "x530"},
    {"RaspberryPi", "Camera, Camera V2"},
    {"Ricoh", "GR, GR Digital, GR Digital II, GR Digital III, GR Digital IV, GR II, GX100, GX200, GXR MOUNT A12, GXR MOUNT A16 24-85mm F3.5-5.5, GXR S10 24-72mm F2.5-4.4 VC, GXR GR A12 50mm F2.5 MACRO, GXR GR LENS A12 28mm F2.5, GXR P10"},
    {"Rollei", "d530flex"},
    {"RoverShot", "3320af"},
    {"Samsung", "EX1, EX2F, GX-1L, GX-1S, GX10, GX20, Galaxy Nexus, Galaxy NX (EK-GN120), Galaxy S3, Galaxy S6 (SM-G920F), Galaxy S7, Galaxy S7 Edge, Galaxy S8 (SM-G950U), Galaxy S9+ (SM-G965U/965F), NX1, NX5, NX10, NX11, NX100, NX1000, NX1100, NX20, NX200, NX210, NX2000, NX30, NX300, NX300M, NX3000, NX500, NX mini, Pro815, WB550, WB2000, S85, S850"},
    {"Sarnoff", "4096x5440"},
    {"Seitz", "6x17, Roundshot D3, Roundshot D2X, Roundshot D2Xs"},
    {"Sigma", "SD9 (raw decode), SD10 (raw decode), SD14 (raw decode), SD15 (raw decode), SD1, SD1 Merill, DP1, DP1 Merill, DP1S, DP1X, DP2, DP2 Merill, DP2S, DP2X, DP3 Merill, dp0 Quattro, dp1 Quattro, dp2 Quattro, dp3 Quattro, sd Quattro, sd Quattro H"},
    {"Sinar", "eMotion 22, eMotion 54, eSpirit 65, eMotion 75, eVolution 75, 3072x2048, 4080x4080, 4080x5440, STI format, Sinarback 54"},
    {"SMaL", "Ultra-Pocket 3, Ultra-Pocket 4, Ultra-Pocket 5"},
    {"Sony", "A7, A7 II, A7 III, A7R, A7R II, A7R III, A7S, A7S II, A9, ILCA-68 (A68), ILCA-77M2 (A77-II), ILCA-99M2 (A99-II), ILCE-3000, ILCE-5000, ILCE-5100, ILCE-6000, ILCE-6300, ILCE-6500, ILCE-QX1, DSC-F828, DSC-HX95, DSC-HX99, DSC-R1, DSC-RX0, DSC-RX1, DSC-RX1R, DSC-RX1R II, DSC-RX10, DSC-RX10II, DSC-RX10III, DSC-RX10IV, DSC-RX100, DSC-RX100II, DSC-RX100III, DSC-RX100IV, DSC-RX100V, DSC-RX100VA, DSC-RX100VI, DSC-V3, DSLR-A100, DSLR-A200, DSLR-A230, DSLR-A290, DSLR-A300, DSLR-A330, DSLR-A350, DSLR-A380, DSLR-A390, DSLR-A450, DSLR-A500, DSLR-A550, DSLR-A560, DSLR-A580, DSLR-A700, DSLR-A850, DSLR-A900, NEX-3, NEX-3N, NEX-5, NEX-5N, NEX-5R, NEX-5T, NEX-6, NEX-7, NEX-C3, NEX-F3, NEX-VG20, NEX-VG30, NEX-VG900, SLT-A33, SLT-A35, SLT-A37, SLT-A55V, SLT-A57, SLT-A58, SLT-A65V, SLT-A77V, SLT-A99V, XCD-SX910CR, IMX135-mipi 13mp, IMX135-QCOM, IMX072-mipi, IMX214, IMX219, IMX230, IMX298-mipi 16mp, IMX219-mipi 8mp, Xperia L"},
    {"STV680", "VGA"},
    {"PtGrey", "GRAS-50S5C"},
    {"JaiPulnix", "BB-500CL, BB-500GE"},
    {"SVS", "SVS625CL"},
    {"Yi", "M1"},
    {"YUNEEC", "CGO3, CGO3P, CGO4"},
    {"Xiaomi", "MI3, RedMi Note3 Pro"},
    {"Xiaoyi", "YIAC3 (YI 4k)"},
};

} // namespace rawformat_table
} // namespace

// Works in two passes: the first turns the rows into full camera texts, the second reads the
// makers back out of those texts. The first pass appends and the second starts from an empty list,
// so a second call would double the cameras and the total in the page title but leave the makers
// as they were. The constructor calls it once, before the combo box is filled. It is defined in
// this source because the table is visible only here.
void HDRRawformatWindow::fillCameraList()
{
    // The loop takes the number of rows from the array type, so adding a row needs no count or end
    // marker.
    for (const auto &line : rawformat_table::kCameraTable) {
        // Decoded as UTF-8, so a maker or model outside ASCII has to be stored in that encoding.
        // The conversion is done once per row and shared by all models of the row.
        const QString maker = QString::fromUtf8(line.maker);
        // The list returned by split() is a temporary, but the range-for keeps it alive until the
        // loop ends, and its strings are copies that do not depend on the decoded row text. A row
        // with three models runs the body three times and adds three cameras. Equal models are not
        // merged: a text that stands twice in a row is appended twice, shown twice and counted
        // twice.
        for (const QString &model : QString::fromUtf8(line.models).split(QStringLiteral(", ")))
            m_listCameras.append(maker + QLatin1Char(' ') + model);
    }
    // The makers are rebuilt from the complete camera list, so this has to follow the loop above.
    // The positions that result matter: the constructor copies the list into the combo box, and
    // buildHtml() turns a combo index back into a position in this list. Changing the list later
    // without refilling the combo box would make the filter pick the wrong maker.
    m_listProducers.clear();
    // Reading through as_const keeps the implicitly shared string list from detaching, which could
    // otherwise copy it just to be read.
    for (const QString &camera : std::as_const(m_listCameras)) {
        // The texts appended above contain at least the blank set between maker and model. A
        // result of -1 can therefore come only from an entry that was put into the list in another
        // way.
        const qsizetype blank = camera.indexOf(QLatin1Char(' '));
        // The blank itself is left out: in "Foo A2 Pro" it is found at 3, and left(3) gives "Foo".
        // An entry without a blank counts as a maker by itself. buildHtml() cuts at the first
        // blank in the same way, and the two have to stay alike, or cameras would no longer be
        // found under their maker.
        const QString maker = blank < 0 ? camera : camera.left(blank);
        // The first spelling met is the one kept, and it fixes the maker's place in the list. Rows
        // of the same maker need not be neighbours, since buildHtml() searches all cameras for
        // each heading. Their spelling must agree in case, though: after "Foo", a row "FOO" adds
        // no maker here, and its cameras fail the case-sensitive test in buildHtml(), so they
        // would be in the total but under no heading.
        if (!m_listProducers.contains(maker, Qt::CaseInsensitive))
            m_listProducers.append(maker);
    }
}
