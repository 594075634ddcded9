#pragma once
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class QTextBrowser;
class QShowEvent;

// Base of the side windows: a fixed-size, window-modal dialog laid out left
// to right, with an optional information panel at its right edge that mirrors
// the main window's information dock while the dialog is open.
class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget *parent = nullptr);
    ~HDRInfoDialog() override;

    // Adjusts the widget's size; with centre, once more and centres its frame
    // on the main window (nothing to centre on while no main window exists).
    static void adjustSizeAndCentre(QWidget *widget, bool centre);

    QHBoxLayout *mainLayout() const { return m_pMainLayout; }
    // Null until createInfoArea() ran.
    QPushButton *infoButton() const { return m_pInfoButton; }
    QTextBrowser *infoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool checked);

public slots:
    void done(int result) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    // Called by a derived window after its content: appends the information panel.
    void createInfoArea();

    QHBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pInfoLayout = nullptr;
    QPushButton *m_pInfoButton = nullptr;
    QTextBrowser *m_pInfoBrowser = nullptr;
};

// Message box for questions and notes: an optional yes button (only for a
// non-empty yes text) and a no button, which is the default button.
class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                  const QString &yesText, const QString &noText);
    ~HDRMessageBox() override;

    void setYesButtonDefault();
    // After exec(): whether the box ended by its yes button.
    bool isYesClicked() const;

    QPushButton *yesButton() const { return m_pYesButton; }
    QPushButton *noButton() const { return m_pNoButton; }

private:
    QPushButton *m_pYesButton = nullptr;
    QPushButton *m_pNoButton = nullptr;
};

// One-line text query; the caller runs it and reads textValue().
class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget *parent, const QString &title, const QString &labelText, const QString &textValue,
                   const QString &okText, const QString &cancelText);
    ~HDRInputDialog() override;
};
