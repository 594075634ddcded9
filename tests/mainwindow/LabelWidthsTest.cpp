// Every text label of the main window and its docks has room for its text
// in the English and the French catalogue, with a picture open: no label is
// narrower than its text, and no widget's row of labels needs more width
// than the widget has (the layout would push the labels into each other).
#include "ProjectTestSupport.h"
#include "RecalcTestSupport.h"
#include "engine/settings/MP_limits.h"
#include "picker/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTranslator>

namespace {

class LabelWidths : public RecalcTest
{
protected:
    QString where(QWidget *widget) const
    {
        QStringList chain;
        for (QWidget *w = widget; w && w != m_pWindow.get(); w = w->parentWidget())
            chain << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        return chain.join(QStringLiteral(" < "));
    }
    static bool textLabel(const QLabel *label)
    {
        return label->isVisible() && !label->text().isEmpty() && !label->wordWrap()
               && !Qt::mightBeRichText(label->text());
    }
    // One line for every shown label that is narrower than its text and for
    // every shown widget whose labels and neighbours need more width than it has.
    QStringList tightLabels() const
    {
        QStringList tight;
        for (QLabel *label : m_pWindow->findChildren<QLabel *>())
            if (textLabel(label) && label->sizeHint().width() > label->width())
                tight << QStringLiteral("'%1' needs %2, has %3: %4")
                             .arg(label->text())
                             .arg(label->sizeHint().width())
                             .arg(label->width())
                             .arg(where(label));
        for (QWidget *widget : m_pWindow->findChildren<QWidget *>()) {
            if (!widget->isVisible() || !widget->layout()
                || widget->layout()->minimumSize().width() <= widget->width())
                continue;
            // The position picker's coordinate row is narrower than its
            // fixed-size boxes in every language; its captions are no
            // translations.
            if (qobject_cast<HDRPositionPicker *>(widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr))
                continue;
            QStringList texts;
            for (QLabel *label : widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (textLabel(label))
                    texts << QStringLiteral("'%1'").arg(label->text());
            if (!texts.isEmpty())
                tight << QStringLiteral("%1 need %2, have %3: %4")
                             .arg(texts.join(QStringLiteral(", ")))
                             .arg(widget->layout()->minimumSize().width())
                             .arg(widget->width())
                             .arg(where(widget));
        }
        return tight;
    }
};

} // namespace

TEST_F(LabelWidths, EveryLabelHoldsItsEnglishAndFrenchTextAlsoInTheHiddenExpertMode)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/labels-XXXXXX"));
    const QString picture = folder.filePath(QStringLiteral("bild.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(picture, 120, 80, 1));
    // The catalogues as the program finds them for these locales.
    for (const char *locale : {"en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(locale),
                                   QStringLiteral(VERDANE_QM_DIR)));
        ASSERT_NE(catalogue.translate("HDRImagePreview", "kleiner"), QString()) << "a catalogue of its own";
        QCoreApplication::installTranslator(&catalogue);
        HDRMainWindow &window = build();
        window.show();
        QApplication::processEvents();
        QStringList tight = tightLabels(); // the start page

        // The presets stage with every side dock.
        window.loadImage(picture, true);
        for (QAction *action : {window.showExifAct, window.showHistogramAct, window.showInfoAct,
                                window.compareWindowAct, window.timelineWindowAct})
            if (action->isEnabled() && !action->isChecked())
                action->trigger();
        QApplication::processEvents();
        tight << tightLabels();

        // The expert dock with the parameter page of every operator.
        auto *expert = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
        expert->m_pExpertModeButton->click();
        QApplication::processEvents();
        tight << tightLabels();
        expert->m_pPageStack->show();
        for (int d = 0; d < expert->OperatorCount(); ++d) {
            expert->m_pPageStack->setCurrentIndex(d);
            QApplication::processEvents();
            tight << tightLabels();
        }

        // The HDR stage.
        window.updateDockWidgets(eHDR);
        QApplication::processEvents();
        tight << tightLabels();

        tight.removeDuplicates();
        EXPECT_TRUE(tight.isEmpty()) << tight.size() << " places:\n  " << tight.join("\n  ").toStdString();
        window.m_pCurrentPostProcessing = nullptr;
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&catalogue);
    }
}

namespace {

// Texts of a shown window wider than the room their widget gives them:
// labels by their font metrics against the contents rectangle, buttons and
// check boxes by the width their text and picture need.
QStringList clippedTexts(QWidget *top)
{
    QStringList clipped;
    for (QLabel *label : top->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            clipped << QStringLiteral("'%1' needs %2, has %3").arg(label->text()).arg(needed).arg(label->contentsRect().width());
    }
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            clipped << QStringLiteral("'%1' needs %2, has %3")
                           .arg(button->text()).arg(button->sizeHint().width()).arg(button->width());
    }
    return clipped;
}

} // namespace

// The batch window of both editions, in each language.
TEST_F(LabelWidths, TheBatchWindowsHoldTheirTextsInEveryLanguage)
{
    // The video edition's system preset.
    writeFile(settingsFolder() + QStringLiteral("cinavopp_v2_test.ini"),
              "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        for (const int video : {0, 1}) {
            SCOPED_TRACE(std::string(locale) + (video ? " Cinavo" : " Verdane"));
            QTranslator catalogue;
            ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(locale),
                                       QStringLiteral(VERDANE_QM_DIR)));
            QCoreApplication::installTranslator(&catalogue);
            MP_UI_SetVideoEdition(video);
            HDRMainWindow &window = build();
            QStringList clipped;
            bool shown = false;
            GUI::SetModalRunner([&](QDialog &dialog) {
                if (dialog.objectName() == QLatin1String("batch_window")) {
                    shown = true;
                    dialog.show();
                    QApplication::processEvents();
                    clipped = clippedTexts(&dialog);
                }
                dialog.reject();
                return int(QDialog::Rejected);
            });
            window.batchProcessingAct->trigger();
            EXPECT_TRUE(shown);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n  ").toStdString();
            m_pWindow.reset();
            MP_UI_SetVideoEdition(0);
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
}
