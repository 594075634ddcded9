#pragma once
// The about window: version, credits and licence texts in three read-only
// browsers, and an "OK" button. The texts are fixed when the window is built.
#include "gui/HDRDialogBases.h"

#include <QString>

class QGroupBox;
class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // homepageUrl replaces every "CODE_HOMEPAGEURL" (in any case) in the
    // about text; an empty one removes the placeholder.
    explicit HDRAboutWindow(const QString &homepageUrl, QWidget *parent = nullptr);
    ~HDRAboutWindow() override;

    // The version box's whole text, as the window shows it.
    static QString versionText(const QString &homepageUrl, bool videoEdition);
    // text with every "CODE_HOMEPAGEURL", in any case, replaced by homepageUrl.
    static QString withHomepage(QString text, const QString &homepageUrl);
    // Group-box width, browser height, button width and height for a screen width.
    struct SSizes
    {
        int boxWidth, browserHeight, buttonWidth, buttonHeight;
    };
    static SSizes sizesFor(int screenWidth);

    QTextBrowser *versionBrowser() const { return m_pVersion; }
    QTextBrowser *licenceBrowser() const { return m_pLicence; }
    QPushButton *okButton() const { return m_pOk; }

public slots:
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *m_pVersion = nullptr;
    QTextBrowser *m_pCredits = nullptr;
    QTextBrowser *m_pLicence = nullptr;
    QPushButton *m_pOk = nullptr;
};
