#pragma once
// The EXIF dock: the metadata of the exposure the main window shows, as
// eight collapsible groups of HTML tables, one per metadata block of the
// file. The exposure formats the tables (values HTML-escaped); the dock only
// lays them out. It keeps its own copies of the titles and tables, so an
// exposure may be destroyed at any time after setExposure.
#include "gui/HDRDockWidget.h"

#include <QMap>
#include <QString>

#include <array>
#include <functional>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;
class QUrl;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int kGroupCount = 8;

    HDRExifDockwidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRExifDockwidget() override;

    // Shows the exposure's metadata; null empties the dock.
    void setExposure(CExposure *exposure);
    bool hasMetadata() const { return m_bHasMetadata; }
    // Opens groups 1 and 2 and closes the others without any relayout.
    void resetGroups();

    // Decimal degrees with eight decimals of the exposure's GPS position;
    // empty when the exposure has no such text.
    static QString FormatLatitude(const CExposure *exposure);
    static QString FormatLongitude(const CExposure *exposure);
    // The web map page centred on the exposure's position at zoom 17:
    // base + "/#map=17/" + [-]latitude + "/" + [-]longitude.
    static QString MapAddress(const QString &baseAddress, const CExposure *exposure);

    // The web map service (scheme and host, no trailing slash). Only http
    // and https addresses with a host are opened.
    static void SetMapBaseAddress(const QString &address);
    static QString MapBaseAddress();
    // Opens addresses in the desktop's browser; a test installs its own
    // (an empty one restores the desktop).
    using UrlOpener = std::function<bool(const QUrl &url)>;
    static void SetUrlOpener(UrlOpener opener);

    void getInfoText(QString &text) override;

    // Group k (1..8) is element k - 1.
    HDRCollapsible *group(int k) const;
    QTextBrowser *table(int k) const;
    QPushButton *gpsButton() const { return m_pGpsButton; }

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::array<HDRCollapsible *, kGroupCount> m_apGroups{};
    std::array<QTextBrowser *, kGroupCount> m_apTables{};
    QPushButton *m_pGpsButton = nullptr;
    // Copies of the shown exposure's maps: block number -> title / HTML table.
    QMap<int, QString> m_Headings;
    QMap<int, QString> m_Tables;
    bool m_bHasMetadata = false;
};
