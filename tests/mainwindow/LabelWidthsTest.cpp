// Every text label of the main window and its docks has room for its text
// in the English and the French catalogue, with a picture open: no label is
// narrower than its text, and no widget's row of labels needs more width
// than the widget has (the layout would push the labels into each other).
// The main window and its docks hold the texts of their labels, buttons,
// check boxes, group boxes, tabs and list entries in German, English and
// French; a list box that keeps its width may shorten its current entry only
// when its open list shows each entry whole.
// Every side window of both editions, each of its tabs, and the timeline
// with a restore point hold the texts of their labels, buttons, check boxes,
// group boxes, tabs and list entries in German, English and French.
#include "app/CApplicationSettings.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIFit.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressWindow.h"
#include "gui/HDRSlider.h"
#include "model/CExposureSeries.h"
#include "tests/common/CutImageFiles.h"
#include "tests/common/SyntheticDng.h"
#include "windows/crop/CCropWindow.h"
#include "windows/crop/CScaleAndSaveWindow.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/options/HDROptionsWindow.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tests/mainwindow/RecalcTestSupport.h"
#include "engine/settings/MP_limits.h"
#include "windows/picker/HDRPositionPicker.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/timeline/HDRTimelineDockWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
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

QString placeOf(QWidget *widget, QWidget *top)
{
    QStringList chain;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        chain << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (w == top)
            break;
    }
    return chain.join(QStringLiteral(" < "));
}

int iconRoom(const QIcon &icon, const QSize &size) { return icon.isNull() ? 0 : size.width() + 4; }

QStyleOptionButton buttonOption(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

// Texts of a shown window wider than the room their widget gives them, by
// the font's metrics against the rectangle the style draws the text in:
// labels, push buttons, check boxes and radio buttons, tool buttons, group
// box titles, tabs, the entries of closed lists (each one may be the current
// one) and of list widgets.
QStringList clippedTexts(QWidget *top)
{
    QStringList clipped;
    const auto report = [&](QWidget *widget, const QString &text, int needed, int room) {
        if (needed > room)
            clipped << QStringLiteral("'%1' needs %2, has %3: %4").arg(text).arg(needed).arg(room).arg(placeOf(widget, top));
    };
    for (QLabel *label : top->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const QString text = label->textFormat() == Qt::PlainText ? label->text() : GUI::DrawnCaption(label->text());
        report(label, text, label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
    }
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const QString text = GUI::DrawnCaption(button->text());
        const QStyleOptionButton option = buttonOption(button);
        const int needed = button->fontMetrics().horizontalAdvance(text) + iconRoom(button->icon(), button->iconSize());
        QStyle::SubElement contents;
        if (qobject_cast<QPushButton *>(button))
            contents = QStyle::SE_PushButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else {
            auto *tool = qobject_cast<QToolButton *>(button);
            if (tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                report(button, text, button->sizeHint().width(), button->width());
            continue; // tab bar scroll arrows and other picture-only buttons
        }
        report(button, text, needed, button->style()->subElementRect(contents, &option, button).width());
    }
    for (QGroupBox *box : top->findChildren<QGroupBox *>()) {
        if (!box->isVisible() || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        report(box, box->title(), title.right() + 1, box->width());
    }
    for (QTabBar *bar : top->findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            const QRect tab = bar->tabRect(i);
            const int frame = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            const int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width();
            report(bar, bar->tabText(i), needed, tab.width() - frame - iconRoom(bar->tabIcon(i), bar->iconSize()));
            // A tab beyond the bar's end is reached only through the arrows.
            report(bar, bar->tabText(i), tab.right() + 1, bar->width());
        }
    }
    for (QComboBox *combo : top->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || combo->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        // A box that keeps its width and opens a wider list: its entries
        // are read in the open list, which leaves each entry its width less
        // the margins the closed box takes from its own.
        QAbstractItemView *view = combo->view();
        if (view->minimumWidth() > combo->width()) {
            combo->showPopup();
            QApplication::processEvents();
            const int margins = combo->width() - room;
            for (int i = 0; i < combo->count(); ++i)
                report(combo, combo->itemText(i) + QStringLiteral(" (open list)"),
                       combo->fontMetrics().horizontalAdvance(combo->itemText(i))
                           + iconRoom(combo->itemIcon(i), combo->iconSize()),
                       view->isVisible() ? view->viewport()->width() - margins : 0);
            combo->hidePopup();
            QApplication::processEvents();
            continue;
        }
        for (int i = 0; i < combo->count(); ++i)
            report(combo, combo->itemText(i),
                   combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + iconRoom(combo->itemIcon(i), combo->iconSize()),
                   room);
    }
    for (QListWidget *list : top->findChildren<QListWidget *>()) {
        if (!list->isVisible() || list->wordWrap())
            continue;
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            if (item->isHidden() || item->text().isEmpty())
                continue;
            const QRect rect = list->visualItemRect(item);
            const int right = std::min(rect.right(), list->viewport()->width() - 1);
            report(list, item->text(), list->fontMetrics().horizontalAdvance(item->text()),
                   right - rect.left() + 1 - margin - iconRoom(item->icon(), list->iconSize()));
        }
    }
    clipped.removeDuplicates();
    return clipped;
}

// Shown texts that are catalogue keys no language should show: the
// catalogue that answers them lacks the text for its language.
QStringList shownKeys(QWidget *top)
{
    static const char *const kKeyPrefixes[] = {"tooltip ", "Tooltip ", "Blendmode ", "ItemDesc_", "[Menu]", "VERSION_"};
    QStringList texts;
    for (QLabel *label : top->findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text();
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text();
    for (QGroupBox *box : top->findChildren<QGroupBox *>())
        if (box->isVisible())
            texts << box->title();
    for (QTabBar *bar : top->findChildren<QTabBar *>())
        for (int i = 0; bar->isVisible() && i < bar->count(); ++i)
            texts << bar->tabText(i);
    for (QComboBox *combo : top->findChildren<QComboBox *>())
        for (int i = 0; combo->isVisible() && i < combo->count(); ++i)
            texts << combo->itemText(i);
    for (QListWidget *list : top->findChildren<QListWidget *>())
        for (int i = 0; list->isVisible() && i < list->count(); ++i)
            texts << list->item(i)->text();
    QStringList keys;
    for (const QString &text : std::as_const(texts))
        for (const char *prefix : kKeyPrefixes)
            if (text.startsWith(QLatin1String(prefix)))
                keys << QStringLiteral("'%1'").arg(text);
    keys.removeDuplicates();
    return keys;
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
            // The batch window and the same window as the image data browser.
            for (QAction *action : {window.batchProcessingAct, window.exposureSeriesBrowseAct}) {
                SCOPED_TRACE(action->objectName().toStdString());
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
                action->trigger();
                EXPECT_TRUE(shown);
                EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n  ").toStdString();
            }
            m_pWindow.reset();
            MP_UI_SetVideoEdition(0);
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
}

namespace {

class SideWindowTexts : public LabelWidths
{
protected:
    // Shows the window and every tab of its tab widgets; the texts that do
    // not fit go to m_Clipped under the window's name.
    void inspect(QWidget *window, const QString &name)
    {
        m_Seen << name;
        const bool wasVisible = window->isVisible();
        window->show();
        QApplication::processEvents();
        m_Clipped[name] << clippedTexts(window);
        m_Keys[name] << shownKeys(window);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                m_Clipped[name] << clippedTexts(window);
                m_Keys[name] << shownKeys(window);
            }
            tabs->setCurrentIndex(current);
        }
        if (!wasVisible)
            window->hide();
    }

    QStringList m_Seen;
    std::map<QString, QStringList> m_Clipped, m_Keys;
};

QString windowName(QWidget *window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

} // namespace

// Every side window of both editions, each of its tabs, the modal windows of
// the menus and the restore-point timeline with an entry, in each language.
TEST_F(SideWindowTexts, EverySideWindowHoldsItsTextsInEveryLanguage)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/side-windows-XXXXXX"));
    const QString picture = folder.filePath(QStringLiteral("bild.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(picture, 120, 80, 1));
    writeFile(settingsFolder() + QStringLiteral("cinavopp_v2_test.ini"),
              "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        for (const int video : {0, 1}) {
            const std::string edition = std::string(locale) + (video ? " Cinavo" : " Verdane");
            SCOPED_TRACE(edition);
            QTranslator qt, own;
            ASSERT_TRUE(LoadQtCatalogue(qt, QString::fromLatin1(locale)));
            ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
            QCoreApplication::installTranslator(&qt);
            QCoreApplication::installTranslator(&own);
            MP_UI_SetVideoEdition(video);
            m_Seen.clear();
            m_Clipped.clear();
            m_Keys.clear();
            HDRMainWindow &window = build();
            window.show();
            window.loadImage(picture, true);
            QApplication::processEvents();
            // The main window with every dock, the expert dock with the
            // parameter page of every operator: no keys (their widths are
            // the first test's).
            for (QDockWidget *dock : window.findChildren<QDockWidget *>())
                dock->show();
            QApplication::processEvents();
            m_Keys[QStringLiteral("main window")] << shownKeys(&window);
            auto *expert = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
            ASSERT_NE(expert, nullptr);
            expert->m_pExpertModeButton->click();
            expert->m_pPageStack->show();
            for (int d = 0; d < expert->OperatorCount(); ++d) {
                expert->m_pPageStack->setCurrentIndex(d);
                QApplication::processEvents();
                m_Keys[QStringLiteral("main window")] << shownKeys(&window);
            }
            // A restore point fills the timeline.
            window.setUndo();
            QApplication::processEvents();
            auto *timeline = qobject_cast<HDRTimelineDockWidget *>(window.m_pTimelineDock);
            ASSERT_NE(timeline, nullptr);
            EXPECT_EQ(timeline->entryCount(), 1);
            inspect(timeline, QStringLiteral("timeline_window"));
            GUI::SetModalRunner([&](QDialog &dialog) {
                inspect(&dialog, windowName(&dialog));
                dialog.reject();
                return int(QDialog::Rejected);
            });
            for (QAction *action : {window.propertiesAct, window.batchProcessingAct, window.batchProcessingHDR32Act,
                                    window.aboutAct, window.shortcutWindowAct, window.rawformatWindowAct,
                                    window.statisticAct, window.historyShowAct, window.infoAddonAct,
                                    window.printResultImageAct})
                if (action && action->isEnabled())
                    action->trigger();
            // The side windows the main window holds; the open list of a
            // closed list is no window of its own.
            for (QWidget *side : QApplication::topLevelWidgets()) {
                if (side == &window || qobject_cast<QMenu *>(side) || !side->parent() || side->isVisible()
                    || side->inherits("QComboBoxPrivateContainer"))
                    continue;
                // The RAW adjust window takes nine tenths of the screen, which
                // offscreen is 800 x 600: sized as on the tests' 1920 x 1080.
                if (side->objectName() == QLatin1String("rawmodule_window"))
                    side->setFixedSize(1728, 972);
                inspect(side, windowName(side));
            }
            for (const char *expected : {"options_window", "batch_window", "timeline_window"})
                EXPECT_TRUE(m_Seen.contains(QLatin1String(expected))) << expected << " not among "
                                                                      << m_Seen.join(", ").toStdString();
            std::printf("[ windows  ] %s: %s\n", edition.c_str(), qPrintable(m_Seen.join(QStringLiteral(", "))));
            for (auto &[name, lines] : m_Clipped) {
                lines.removeDuplicates();
                EXPECT_TRUE(lines.isEmpty()) << name.toStdString() << ":\n  " << lines.join("\n  ").toStdString();
            }
            for (auto &[name, keys] : m_Keys) {
                keys.removeDuplicates();
                EXPECT_TRUE(keys.isEmpty()) << name.toStdString() << " shows keys: " << keys.join(", ").toStdString();
            }
            GUI::SetModalRunner([](QDialog &dialog) {
                dialog.reject();
                return int(QDialog::Rejected);
            });
            window.m_pCurrentPostProcessing = nullptr;
            m_pWindow.reset();
            MP_UI_SetVideoEdition(0);
            QCoreApplication::removeTranslator(&own);
            QCoreApplication::removeTranslator(&qt);
        }
    }
}

// The windows the user works in over a picture, in each language: RAW
// development, RAW adjust, the selective and the stencil painter, crop and
// scale, and the message boxes of restore points and cut pictures.
TEST_F(SideWindowTexts, TheWorkWindowsHoldTheirTextsInEveryLanguage)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/work-windows-XXXXXX"));
    const QString dng = folder.filePath(QStringLiteral("szene.dng"));
    TestSupport::SDngScene scene;
    scene.width = 128;
    scene.height = 96;
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    // A TIFF cut after half its rows, its directory in front.
    const QString cut = folder.filePath(QStringLiteral("halb.tif"));
    const QByteArray tiff =
        TestSupport::DirectoryFirstTiff(320, 240, 16, [](int x, int y, int c) { return 60 + (x * 3 + y + c * 40) % 120; });
    ASSERT_TRUE(TestSupport::WriteLeadingPart(cut, tiff, tiff.size() / 2));
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator qt, own;
        ASSERT_TRUE(LoadQtCatalogue(qt, QString::fromLatin1(locale)));
        ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::installTranslator(&own);
        m_Seen.clear();
        m_Clipped.clear();
        m_Keys.clear();
        HDRMainWindow &window = buildWithSeries();
        // Every dialog that comes up is looked at and closed.
        GUI::SetModalRunner([&](QDialog &dialog) {
            inspect(&dialog, windowName(&dialog));
            dialog.reject();
            return int(QDialog::Rejected);
        });
        window.rawDevelopmentAct->trigger();

        auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
        ASSERT_NE(dock, nullptr);
        // The painters work on the chain's output.
        auto chain = std::make_unique<CPostProcessing>();
        chain->m_bForceUpdate = true;
        window.m_pCurrentPostProcessing = chain.get();
        dock->SetPostProcessing(chain.get());
        window.updatePostProcessing(chain.get(), nullptr);
        for (const auto &[painter, open] : {std::pair{window.m_pSelectivePainter, dock->m_pSelectivePainterOpenButton},
                                            std::pair{window.m_pStencilPainter, dock->m_pStencilOpenButton}}) {
            ASSERT_NE(painter, nullptr);
            whenShown(painter, [&, painter = painter] {
                inspect(painter, windowName(painter));
                qobject_cast<QDialog *>(painter)->reject();
                if (painter->isVisible())
                    qobject_cast<QDialog *>(painter)->reject();
            });
            open->click();
        }

        ASSERT_NE(window.m_pCropWindow, nullptr);
        auto *crop = qobject_cast<CCropWindow *>(window.m_pCropWindow);
        ASSERT_NE(crop, nullptr);
        inspect(crop, windowName(crop));
        inspect(crop->ScaleAndSaveWindow(), windowName(crop->ScaleAndSaveWindow()));
        crop->hide();

        // The restore-point question of each limit.
        g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(0); // 1 level
        for (const double free : {50.0, 0.5}) {
            window.setFreeSpaceQuery([free] { return free; });
            window.clearUndo();
            window.setUndoLevel(-1);
            for (int i = 0; i < 2; ++i)
                window.saveUndoLevel();
            window.checkUndoStorage(true);
        }
        window.setFreeSpaceQuery({});

        // RAW adjust over a series developed from a DNG.
        auto *series = new CExposureSeries;
        VecSExp files(1);
        files[0].path = dng;
        series->LoadExposures(files);
        ASSERT_EQ(series->Count(), 1);
        window.setExposureSeries(series);
        QTimer::singleShot(0, g_RawModule, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return g_RawModule && !g_RawModule->IsBusy(); }, 20000));
            // It takes nine tenths of the screen, which offscreen is 800 x 600:
            // sized as on the tests' 1920 x 1080.
            g_RawModule->setFixedSize(1728, 972);
            inspect(g_RawModule, windowName(g_RawModule));
            QTest::mouseClick(g_RawModule->LowerControls()->CloseButton(), Qt::LeftButton);
        });
        window.rawModule();

        // The warning of a cut picture.
        window.loadImage(cut, true);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("IncompleteImageWarning") && top->isVisible())
                inspect(top, windowName(top));

        for (const char *expected : {"HDRRAWDevelopmentWindow", "selective_painter_window", "stencil_painter_window",
                                     "crop_window", "rawmodule_window", "IncompleteImageWarning"})
            EXPECT_TRUE(m_Seen.contains(QLatin1String(expected))) << expected << " not among "
                                                                  << m_Seen.join(", ").toStdString();
        EXPECT_GE(m_Seen.count(QStringLiteral("QMessageBox")) + m_Seen.count(QStringLiteral("HDRMessageBox")), 2)
            << m_Seen.join(", ").toStdString();
        std::printf("[ windows  ] %s: %s\n", locale, qPrintable(m_Seen.join(QStringLiteral(", "))));
        for (auto &[name, lines] : m_Clipped) {
            lines.removeDuplicates();
            EXPECT_TRUE(lines.isEmpty()) << name.toStdString() << ":\n  " << lines.join("\n  ").toStdString();
        }
        for (auto &[name, keys] : m_Keys) {
            keys.removeDuplicates();
            EXPECT_TRUE(keys.isEmpty()) << name.toStdString() << " shows keys: " << keys.join(", ").toStdString();
        }
        GUI::SetModalRunner([](QDialog &dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
        window.m_pCurrentPostProcessing = nullptr;
        dock->SetPostProcessing(nullptr);
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }
}

// The progress window after an error, its log holding a long line (a
// missing file's full path), in both editions and each language: the
// continue button and the time rows show their words whole.
TEST_F(SideWindowTexts, TheProgressWindowHoldsItsTextsUnderALongLogLine)
{
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        for (const int video : {0, 1}) {
            const std::string edition = std::string(locale) + (video ? " Cinavo" : " Verdane");
            SCOPED_TRACE(edition);
            QTranslator own;
            ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
            QCoreApplication::installTranslator(&own);
            MP_UI_SetVideoEdition(video);
            HDRProgressWindow::ForgetPlacement();
            {
                HDRProgressWindow progress;
                progress.setWindowStyleSheet(GUI::ResolveStyle(
                    QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));
                SMessage line;
                line.text = QStringLiteral("/home/someone/Pictures/holidays/2026/a folder with a long name/"
                                           "DSC_0001_and_more.tif: ")
                            + QCoreApplication::translate("CExposureSeries", "Die Datei wurde nicht gefunden.");
                line.level = 2;
                progress.receiveMessage(line, 0.5f);
                // A job that fails fast ends before the window was due:
                // the window comes up in its error state.
                progress.enterErrorState();
                progress.show();
                QApplication::processEvents();
                ASSERT_TRUE(progress.continueButton()->isVisible());
                const QStringList clipped = clippedTexts(&progress);
                EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n  ").toStdString();
            }
            MP_UI_SetVideoEdition(0);
            QCoreApplication::removeTranslator(&own);
        }
    }
}

namespace {

// Where a label draws its text, in the coordinates of `in`.
QRect drawnTextRect(const QLabel *label, const QWidget *in)
{
    const QString text = GUI::DrawnCaption(label->text());
    const QSize size(label->fontMetrics().horizontalAdvance(text), label->fontMetrics().height());
    const QRect local = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect());
    return QRect(label->mapTo(in, local.topLeft()), local.size());
}

} // namespace

// The JPEG quality slider of the options' file formats: its end captions
// keep their distance from the title and the unit in every language.
TEST_F(LabelWidths, TheJpegQualityCaptionsKeepClearOfTheTitle)
{
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator own;
        ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&own);
        build();
        ASSERT_NE(g_pOptionsWindow, nullptr);
        HDRSlider *slider = g_pOptionsWindow->m_pFFjpgQualitySlider;
        ASSERT_NE(slider, nullptr);
        g_pOptionsWindow->show();
        for (QWidget *w = slider; w && w != g_pOptionsWindow; w = w->parentWidget())
            if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
                stack->setCurrentWidget(w);
        QApplication::processEvents();
        ASSERT_TRUE(slider->isVisible());
        QList<QLabel *> row; // left to right: low end, title, unit, high end
        for (QLabel *label : slider->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && !label->text().isEmpty())
                row << label;
        std::sort(row.begin(), row.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        ASSERT_GE(row.size(), 3);
        for (qsizetype i = 0; i + 1 < row.size(); ++i) {
            const QRect left = drawnTextRect(row.at(i), slider), right = drawnTextRect(row.at(i + 1), slider);
            if (row.at(i + 1) == slider->getUnitLabel() || row.at(i) == slider->getTitleLabel())
                continue; // the title and the unit frame the value box
            EXPECT_GE(right.left() - left.right() - 1, 4)
                << "'" << row.at(i)->text().toStdString() << "' and '" << row.at(i + 1)->text().toStdString() << "'";
        }
        g_pOptionsWindow->hide();
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&own);
    }
}

// The entry title of a restore point: the date and time it was taken with
// show whole, the longest ones included; the user's long notes are shortened.
TEST(TimelineEntryTitle, ShowsTheDateWholeAndShortensLongNotes)
{
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"Wed Sep 30 2026 - 12:42:25", "Wed Sep 30 2026 - 12:42:25"},
        {"Tue Dec 1 2026 - 09:05:00", "Tue Dec 1 2026 - 09:05:00"},
        {"before the sky was darkened", "before the sky was dar..."},
        {"Wed Sep 30 2026 - sky done", "Wed Sep 30 2026 - sky ..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::displayText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

// The main window and its docks hold their texts in every language: the
// start page, the presets stage with every side dock, the expert dock with
// the parameter page of every operator and the HDR stage.
TEST_F(LabelWidths, TheDocksHoldTheirTextsInEveryLanguage)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/docks-XXXXXX"));
    const QString picture = folder.filePath(QStringLiteral("bild.tif"));
    ASSERT_TRUE(ProjectTestSupport::writeTiff16(picture, 120, 80, 1));
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator qt, own;
        ASSERT_TRUE(LoadQtCatalogue(qt, QString::fromLatin1(locale)));
        ASSERT_TRUE(own.load(QStringLiteral("translation_") + QLatin1String(locale), QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&qt);
        QCoreApplication::installTranslator(&own);
        HDRMainWindow &window = build();
        window.show();
        QApplication::processEvents();
        QStringList clipped = clippedTexts(&window);

        window.loadImage(picture, true);
        for (QAction *action : {window.showExifAct, window.showHistogramAct, window.showInfoAct,
                                window.compareWindowAct, window.timelineWindowAct})
            if (action->isEnabled() && !action->isChecked())
                action->trigger();
        QApplication::processEvents();
        clipped << clippedTexts(&window);

        auto *expert = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
        ASSERT_NE(expert, nullptr);
        expert->m_pExpertModeButton->click();
        QApplication::processEvents();
        clipped << clippedTexts(&window);
        expert->m_pPageStack->show();
        for (int d = 0; d < expert->OperatorCount(); ++d) {
            expert->m_pPageStack->setCurrentIndex(d);
            QApplication::processEvents();
            clipped << clippedTexts(&window);
        }

        window.updateDockWidgets(eHDR);
        QApplication::processEvents();
        clipped << clippedTexts(&window);

        clipped.removeDuplicates();
        EXPECT_TRUE(clipped.isEmpty()) << clipped.size() << " places:\n  " << clipped.join("\n  ").toStdString();
        window.m_pCurrentPostProcessing = nullptr;
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }
}
