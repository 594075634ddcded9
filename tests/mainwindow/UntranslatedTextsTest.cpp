// Every text the running program asks to translate is answered by a
// catalogue: its own for the program's texts, Qt's for Qt's own dialogs and
// buttons. A translator installed behind both is asked only for the texts no
// catalogue answers; it records them with the window they were asked for.
// The main window of both editions is built in German, English and French
// with a picture, every dock, every menu, the windows it holds and the
// parameter page of every operator of the expert dock.
#include "app/CApplicationSettings.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "engine/settings/MP_limits.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTranslator>

#include <set>

namespace {
namespace untranslated {

class CRecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (!text.isEmpty() && !allowed(QString::fromUtf8(context), text))
            m_Asked.insert(m_sPhase + QStringLiteral(" | ") + QString::fromUtf8(context) + QStringLiteral(": ") + text);
        return QString();
    }
    bool isEmpty() const override { return false; }

    QString m_sPhase;
    bool m_bEnglish = false;
    mutable std::set<QString> m_Asked;

private:
    // Texts no language translates.
    bool allowed(const QString &context, const QString &text) const
    {
        // Numbers, signs, sizes and ratios: "+", "-10 EV", "(10 x 7)", "16:9".
        static const QRegularExpression noWord(QStringLiteral(R"(^[^A-Za-zÄÖÜäöüß]*(EV|x|px|GB|MB)?[^A-Za-z]*$)"));
        // File patterns: "*.tif", "TIFF (*.tif *.tiff)".
        static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.|^\*\.)"));
        if (noWord.match(text).hasMatch() || pattern.match(text).hasMatch())
            return true;
        // Colour gradients of the operator definitions' sliders ("stop:0 #000000, ...").
        if (text.startsWith(QLatin1String("stop:")))
            return true;
        // Qt asks every catalogue for the writing direction of its language.
        if (text == QLatin1String("QT_LAYOUT_DIRECTION"))
            return true;
        // Qt's own classes ask in English, their source language, which its
        // English catalogue answers only for plural forms.
        static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z][A-Za-z]+$"));
        return m_bEnglish && qtClass.match(context).hasMatch();
    }
};

class UntranslatedTexts : public MainWindowTest
{
protected:
    void phase(const QString &name)
    {
        m_Recorder.m_sPhase = name;
        QApplication::processEvents();
    }

    // Shows each menu of the menu bar, its submenus included, so that texts
    // filled in when a menu opens are asked for.
    void openMenus(QMenu *menu, const QString &path)
    {
        phase(QStringLiteral("menu ") + path);
        emit menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (QMenu *sub = action->menu())
                openMenus(sub, path + QStringLiteral(" > ") + action->text().remove(QLatin1Char('&')));
        emit menu->aboutToHide();
    }

    void walk(const QString &edition, const QString &picture)
    {
        phase(edition + QStringLiteral(" main window"));
        HDRMainWindow &window = build();
        window.show();
        phase(edition + QStringLiteral(" start page"));
        window.loadImage(picture, true);
        phase(edition + QStringLiteral(" with a picture"));
        for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
            phase(edition + QStringLiteral(" dock ") + dock->objectName());
            dock->show();
            QApplication::processEvents();
        }
        for (QAction *action : window.menuBar()->actions())
            if (action->menu())
                openMenus(action->menu(), edition + QLatin1Char(' ') + action->text().remove(QLatin1Char('&')));
        auto *expert = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
        ASSERT_NE(expert, nullptr);
        expert->m_pExpertModeButton->click();
        expert->m_pPageStack->show();
        for (int d = 0; d < expert->OperatorCount(); ++d) {
            phase(edition + QStringLiteral(" expert page %1").arg(d));
            expert->m_pPageStack->setCurrentIndex(d);
        }
        phase(edition + QStringLiteral(" HDR stage"));
        window.updateDockWidgets(eHDR);
        // The side windows the main window holds, shown once each.
        for (QWidget *side : QApplication::topLevelWidgets()) {
            if (side == &window || qobject_cast<QMenu *>(side) || side->isVisible() || !side->parent())
                continue;
            phase(edition + QStringLiteral(" window ") + QString::fromLatin1(side->metaObject()->className()));
            side->show();
            QApplication::processEvents();
            side->hide();
        }
        phase(edition + QStringLiteral(" closing"));
        window.m_pCurrentPostProcessing = nullptr;
        m_pWindow.reset();
    }

    CRecordingTranslator m_Recorder;
};

TEST_F(UntranslatedTexts, NoWindowOfEitherEditionAsksForATextNoCatalogueAnswers)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/untranslated-XXXXXX"));
    const QString picture = folder.filePath(QStringLiteral("bild.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(picture, 120, 80, 1));
    // System presets of both editions under a name the catalogues know, as
    // the shipped presets are.
    for (const char *edition : {"verdanepp", "cinavopp"})
        writeFile(settingsFolder() + QLatin1String(edition) + QStringLiteral("_v2_test.ini"),
                  "[General]\nTimeStamp=1\nDisplayName=Lomo\nCategory=natural\n");
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        m_Recorder.m_Asked.clear();
        m_Recorder.m_bEnglish = QLatin1String(locale).startsWith(QLatin1String("en"));
        // As the program installs them: the recorder behind Qt's catalogue
        // and the program's own, which is asked first.
        QTranslator qt, own;
        ASSERT_TRUE(LoadQtCatalogue(qt, QString::fromLatin1(locale)));
        ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&m_Recorder);
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::installTranslator(&own);
        walk(QStringLiteral("Verdane"), picture);
        MP_UI_SetVideoEdition(1);
        walk(QStringLiteral("Cinavo"), picture);
        MP_UI_SetVideoEdition(0);
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&m_Recorder);
        std::printf("[ recorded ] %s: %zu texts no catalogue answers\n", locale, m_Recorder.m_Asked.size());
        EXPECT_TRUE(m_Recorder.m_Asked.empty())
            << m_Recorder.m_Asked.size() << " texts no catalogue answers (window | context: text):\n  "
            << QStringList(m_Recorder.m_Asked.begin(), m_Recorder.m_Asked.end()).join("\n  ").toStdString();
    }
}

} // namespace untranslated
} // namespace
