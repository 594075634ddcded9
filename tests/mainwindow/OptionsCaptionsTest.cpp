// The row captions of the options window keep the fixed widths of its
// layout in every language, so a translation has to fit them: each caption
// of each tab, opened from the settings command, shows its whole text.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "windows/options/HDROptionsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>

namespace {
namespace optionscaptions {

// A caption or check box whose width is fixed and narrower than its text.
QStringList cutCaptions(QWidget *page)
{
    QStringList cut;
    // Only captions that cannot grow are measured. A label whose minimum and maximum widths differ
    // can be resized by its layout, a word-wrapped one may continue on another line, and for rich
    // text the plain width would count the tags as well. Pages behind the current tab are not
    // visible, so the caller has to select a tab before passing its page here.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()
            || label->minimumWidth() != label->maximumWidth() || Qt::mightBeRichText(label->text()))
            continue;
        // The margin and the frame take room on both sides: a text of 100 px with margin 2 and
        // frame width 1 needs 100 + 4 + 2 = 106 px.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
                           + 2 * label->frameWidth();
        if (needed > label->width())
            cut << QStringLiteral("'%1' needs %2 px, has %3").arg(label->text()).arg(needed).arg(label->width());
    }
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty() || button->minimumWidth() != button->maximumWidth())
            continue;
        // A button's size hint already includes what its style draws around the text, such as the
        // indicator of a check box, so nothing is added by hand.
        if (button->sizeHint().width() > button->width())
            cut << QStringLiteral("'%1' needs %2 px, has %3")
                       .arg(button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
    }
    return cut;
}

class OptionsCaptions : public MainWindowTest
{
};

TEST_F(OptionsCaptions, EveryCaptionOfEveryTabShowsItsWholeTextInEachLanguage)
{
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(locale),
                                   QStringLiteral(VERDANE_QM_DIR)));
        // Installed before build(), so that the window is constructed with this language's texts.
        QCoreApplication::installTranslator(&catalogue);
        HDRMainWindow &window = build();
        QStringList cut;
        int pages = 0;
        GUI::SetModalRunner([&](QDialog &dialog) {
            if (auto *options = qobject_cast<HDROptionsWindow *>(&dialog)) {
                dialog.show();
                for (int tab = 0; tab < options->m_pTabWidget->count(); ++tab) {
                    options->m_pTabWidget->setCurrentIndex(tab);
                    // Lets the tab change and its layout take effect before any width is read.
                    QApplication::processEvents();
                    QWidget *page = options->m_pTabWidget->widget(tab);
                    const QString name = options->m_pTabWidget->tabText(tab).trimmed();
                    for (const QString &line : cutCaptions(page))
                        cut << name + QStringLiteral(": ") + line;
                    ++pages;
                }
            }
            dialog.reject();
            return int(QDialog::Rejected);
        });
        window.propertiesAct->trigger();
        // Without this count the test would also pass if the dialog never opened, since the list
        // of cut captions would then be empty.
        EXPECT_EQ(pages, 4);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        // The window goes first, because removing a translator sends a language change to the
        // widgets that still exist.
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&catalogue);
    }
}

} // namespace optionscaptions
} // namespace
