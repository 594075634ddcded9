#pragma once
// A dock that shows a rich text in a read-only text browser. The main window
// makes two: the information dock, through which info buttons and the docks'
// info mode show their help texts (reachable everywhere as g_pInfoDock), and
// the start information dock with centred content.
#include "gui/HDRDockWidget.h"

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRInfoDockWidget() override;

    QSize sizeHint() const override;

    // Shows the text as HTML.
    void setInfoText(const QString &html);
    // The browser's current document as HTML (not the text given verbatim).
    QString getInfoHtml() const;

    // On: sizes the dock by its dock area now and at every show; off: lifts
    // every size limit, the fixed width of the dock base included.
    void setAutoSize(bool on);
    // The text area fills the dock and its scroll bars stay hidden; takes
    // effect at the next resize or show.
    void setCenteredContent(bool on);

    void getInfoText(QString &text) override;

    QTextBrowser *textBrowser() const { return m_pTextBrowser; }

    // A text the batch window parks here and takes back; never shown.
    QString m_strSavedText;

signals:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Returns true when the dock is docked at the top or bottom (the show
    // handling then ends early).
    bool applyShowSizing();
    void centreAndHideScrollBars();

    QTextBrowser *m_pTextBrowser = nullptr;
    bool m_bAutoSize = false;
    bool m_bCenteredContent = false;
};

// The main window's information dock; null until the main window made it.
extern HDRInfoDockWidget *g_pInfoDock;
