#pragma once
// The supported-camera list: the compiled-in table of camera models whose
// RAW files the image edition reads, grouped by maker as one page, with a
// maker filter and an export of the page to the web browser.
#include "gui/HDRDialogBases.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QShowEvent;
class QTextBrowser;
namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget *parent = nullptr);
    ~HDRRawformatWindow() override;

    // Rebuilds the page from the lists and the maker filter and shows it.
    void buildHtml();
    // Appends the camera table to m_listCameras and derives m_listProducers.
    void fillCameraList();
    // Where the export goes: "rawformat.html" in the per-user data folder.
    static QString exportPath();

    QString html() const { return m_strHtml; }

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    QLabel *m_pProducerLabel = nullptr;
    GUI::CComboBox *m_pProducerComboBox = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QString m_strHtml;
    int m_iTextBrowserWidth = 0;
    int m_iTextBrowserHeight = 0;
    QStringList m_listCameras;
    QStringList m_listProducers;
};
