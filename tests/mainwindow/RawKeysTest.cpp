// Many texts of the program are looked up by keys ("tooltip Crop Window
// Reset", "ItemDesc_Aspect_Free", "[Menu]helpAct") rather than by German
// sentences. A key that misses its entry in the catalogue of the chosen
// language shows itself to the user. This test builds the main window with
// a picture in German, English and French and reads every text that its
// widgets, docks, side windows and actions carry, the parameter page of
// every operator of the expert dock included: no text, tool tip, list or
// combo entry may be a key.
#include "tests/mainwindow/ProjectTestSupport.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <set>

namespace {
namespace rawkeys {

struct SCatalogue {
    std::set<QString> finished;   // translations of the entries that have one
    std::set<QString> germanKept; // sources shown as they are (German texts without an entry)
    std::set<QString> keys;       // sources that the German catalogue turns into other texts
};

SCatalogue readCatalogue(const QString &path)
{
    SCatalogue c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (unfinished || text.isEmpty()) {
                c.germanKept.insert(source);
            } else {
                c.finished.insert(text);
                if (text != source)
                    c.keys.insert(source);
            }
        }
    }
    return c;
}

QString catalogueFile(const char *language)
{
    return QStringLiteral(VERDANE_SOURCE_DIR "/translations/translation_") + QLatin1String(language)
           + QStringLiteral(".ts");
}

class RawKeys : public MainWindowTest
{
protected:
    // A shown line is a key when it has the form of one, or when it is a
    // source that German translates and the shown language has no such text.
    bool isKey(const QString &line) const
    {
        if (line.startsWith(QLatin1String("tooltip "), Qt::CaseInsensitive) || line.contains(QLatin1String("mask_")))
            return true;
        if (!m_German.keys.count(line))
            return false;
        if (m_Shown.finished.count(line))
            return false;
        return !(m_bGerman && m_Shown.germanKept.count(line));
    }

    void check(const QString &text, const QObject *at)
    {
        // Each text is read once; the first place it shows in is reported.
        if (text.isEmpty() || !m_Seen.insert(text).second)
            return;
        QString plain = text;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            plain = document.toPlainText();
        }
        plain.remove(QLatin1Char('&'));
        for (QString line : plain.split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (!line.isEmpty() && isKey(line))
                m_Found.insert(QStringLiteral("'%1' in %2").arg(line, where(at)));
        }
    }

    static QString where(const QObject *object)
    {
        QStringList chain;
        for (const QObject *o = object; o; o = o->parent())
            chain << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        return chain.mid(0, 4).join(QStringLiteral(" < "));
    }

    void scanModel(const QAbstractItemModel *model, const QObject *at)
    {
        if (!model)
            return;
        for (int row = 0; row < std::min(model->rowCount(), 400); ++row)
            for (int column = 0; column < std::min(model->columnCount(), 8); ++column) {
                const QModelIndex index = model->index(row, column);
                check(index.data(Qt::DisplayRole).toString(), at);
                check(index.data(Qt::ToolTipRole).toString(), at);
            }
    }

    // Every widget of the program, or of one part of it.
    void scanEverything(QWidget *part = nullptr)
    {
        QList<QWidget *> widgets = part ? part->findChildren<QWidget *>() : QApplication::allWidgets();
        if (part)
            widgets << part;
        for (QWidget *w : widgets) {
            const QWidget *at = w;
            if (w->isWindow())
                check(w->windowTitle(), at);
            check(w->toolTip(), at);
            if (auto *label = qobject_cast<QLabel *>(w))
                check(label->text(), at);
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                check(button->text(), at);
            if (auto *group = qobject_cast<QGroupBox *>(w))
                check(group->title(), at);
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                check(edit->placeholderText(), at);
            if (auto *page = qobject_cast<QTextEdit *>(w))
                check(page->toPlainText(), at);
            if (auto *combo = qobject_cast<QComboBox *>(w))
                scanModel(combo->model(), at);
            if (auto *view = qobject_cast<QAbstractItemView *>(w))
                scanModel(view->model(), at);
            if (auto *tabs = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < tabs->count(); ++i) {
                    check(tabs->tabText(i), at);
                    check(tabs->tabToolTip(i), at);
                }
            for (QAction *action : w->actions()) {
                check(action->text(), action);
                check(action->toolTip(), action);
            }
        }
    }

    SCatalogue m_German, m_Shown;
    bool m_bGerman = false;
    std::set<QString> m_Found, m_Seen;
};

TEST_F(RawKeys, NoWidgetOfTheMainWindowItsDocksOrSideWindowsShowsAKey)
{
    m_German = readCatalogue(catalogueFile("de"));
    ASSERT_FALSE(m_German.finished.empty()) << "no German catalogue in the sources";
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/keys-XXXXXX"));
    const QString picture = folder.filePath(QStringLiteral("bild.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(picture, 120, 80, 1));
    const std::pair<const char *, const char *> languages[] = {{"de_DE", "de"}, {"en_GB", "en"}, {"fr_FR", "fr"}};
    for (const auto &[locale, language] : languages) {
        SCOPED_TRACE(locale);
        m_bGerman = QLatin1String(language) == QLatin1String("de");
        m_Shown = readCatalogue(catalogueFile(language));
        m_Found.clear();
        m_Seen.clear();
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(locale),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        HDRMainWindow &window = build();
        window.show();
        QApplication::processEvents();
        scanEverything(); // the start page
        window.loadImage(picture, true);
        QApplication::processEvents();
        scanEverything(); // with a picture and its docks
        // The expert dock with the parameter page of every operator.
        auto *expert = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
        ASSERT_NE(expert, nullptr);
        expert->m_pExpertModeButton->click();
        expert->m_pPageStack->show();
        for (int d = 0; d < expert->OperatorCount(); ++d) {
            expert->m_pPageStack->setCurrentIndex(d);
            QApplication::processEvents();
            scanEverything(expert);
        }
        window.updateDockWidgets(eHDR); // the HDR stage
        QApplication::processEvents();
        scanEverything();
        EXPECT_TRUE(m_Found.empty()) << m_Found.size() << " keys shown:\n  "
                                     << QStringList(m_Found.begin(), m_Found.end()).join("\n  ").toStdString();
        window.m_pCurrentPostProcessing = nullptr;
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&catalogue);
    }
}

} // namespace rawkeys
} // namespace
