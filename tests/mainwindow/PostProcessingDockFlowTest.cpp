// The post-processing dock inside the main window: reached by the menu
// command, editing the current chain and re-running it, and keeping its
// section states.
#include "gui/GUIPagePolish.h"
#include "gui/HDRCollapsible.h"
#include "tests/mainwindow/RecalcTestSupport.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "gui/HDRTextureSelector.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Tests the dock through the window that owns it. The helpers find the dock, look up a catalogue
// entry and copy the preview, so that a test can compare the picture before and after an edit.
// Tests that attach a chain own it and detach it from window and dock at their end, because the
// window outlives the local chain.
class PostProcessingDockFlow : public RecalcTest
{
protected:
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    // Gives null when no entry has exactly this text. The item stays the property of the list.
    QListWidgetItem *filterEntry(const QString &name) const
    {
        const QList<QListWidgetItem *> found = dock()->m_pPostProcessList->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Returns a copy, so a later run that overwrites the preview buffer does not alter an earlier
    // reading. Without a buffer the vector is empty. Within this class the name hides the form
    // that takes two int pointers.
    std::vector<unsigned short> postProcessed() const
    {
        const QSize size = getPreviewBufferSize(false);
        const unsigned short *buffer = getPreviewBuffer(false);
        return buffer ? std::vector<unsigned short>(buffer, buffer + std::size_t(size.width()) * size.height() * 3)
                      : std::vector<unsigned short>();
    }
};

TEST_F(PostProcessingDockFlow, MenuCommandShowsTheDock)
{
    HDRMainWindow &window = buildWithSeries();
    ASSERT_NE(dock(), nullptr);
    EXPECT_EQ(dock()->objectName(), QStringLiteral("m_pPostProcessingDockWidget"));
    // The dock has to start hidden, otherwise finding it visible after the command would prove
    // nothing.
    EXPECT_FALSE(dock()->isVisible());
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_EQ(PostProcessingLinks::dock(), dock()) << "the chain's preset reader asks this dock";
}

TEST_F(PostProcessingDockFlow, InTheHiddenExpertModeADoubleClickAddsAnOperatorAndASliderMoveRerunsTheChain)
{
    HDRMainWindow &window = buildWithSeries();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    // The dock must hold this very object, not a copy, since the test reads the dock's edits from
    // its own chain.
    ASSERT_EQ(dock()->CurrentChain(), chain.get());
    dock()->m_pExpertModeButton->click(); // the catalogues are shown in expert mode
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();
    const std::vector<unsigned short> before = postProcessed();
    // A pixmap's cache key changes with its content, so a different key later shows that the
    // label's picture was renewed and not just the buffer behind it.
    const qint64 shown = previewPixmap().cacheKey();

    QListWidgetItem *aura = filterEntry(QStringLiteral("Aura"));
    ASSERT_NE(aura, nullptr);
    QListWidget *list = dock()->m_pPostProcessList;
    list->scrollToItem(aura);
    const QPoint at = list->visualItemRect(aura).center();
    ASSERT_TRUE(list->isVisible()) << dock()->isVisible();
    // A point outside the viewport would miss the entry, and the failure would look like a broken
    // double click. The position is therefore checked first.
    ASSERT_TRUE(list->viewport()->rect().contains(at)) << at.x() << "," << at.y() << " in " << list->viewport()->height();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 1);
    // The list shows a display name; the kernel name tells which operator was really added.
    EXPECT_EQ(chain->m_Operators[0].m_strKernel, QStringLiteral("MP_calcPixelGaussAura"));
    EXPECT_EQ(dock()->m_pStackList->count(), 1);
    const std::vector<unsigned short> withAura = postProcessed();
    EXPECT_NE(withAura, before) << "the preview shows the new operator";
    EXPECT_NE(previewPixmap().cacheKey(), shown);
    // No stack row was selected by the test, so adding the operator has to bring up the parameter
    // pages by itself.
    EXPECT_TRUE(dock()->m_pPageStack->isVisible());

    // A slider of the operator's page.
    const SOperatorPage &page = dock()->Page(dock()->GetOperatorIndexOfRow(0));
    // The value is set on the inner slider and the wrapper's sliderUpdated is then called
    // directly. The maximum makes a visible change likely, and the reference already contains the
    // operator at its starting values.
    _QSlider *inner = page.Sliders.at(2)->getSlider();
    inner->setValue(inner->maximum());
    page.Sliders.at(2)->sliderUpdated();
    EXPECT_NE(postProcessed(), withAura) << "the chain ran again";
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// The parameter pages hidden when the window first shows are styled only
// when one is shown: the operator's page when a stack row selects it. The
// stack keeps the size that fully styled pages give it, so the dock does
// not change its size for the pages left unstyled.
TEST_F(PostProcessingDockFlow, AHiddenParameterPageIsStyledWhenItsOperatorIsSelected)
{
    HDRMainWindow &window = buildWithSeries();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    window.show();
    dock()->m_pExpertModeButton->click();
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();
    QStackedWidget *stack = dock()->m_pPageStack;
    // Finds the definition by kernel name. If there is none the loop stops at OperatorCount(),
    // which the assertion catches before Page() is called with that index.
    int aura = 0;
    while (aura < dock()->OperatorCount() && dock()->Template(aura).m_strKernel != QLatin1String("MP_calcPixelGaussAura"))
        ++aura;
    ASSERT_LT(aura, dock()->OperatorCount());
    QWidget *page = dock()->Page(aura).pPage;
    // If this page were already the current one it would be styled from the start, and the test
    // would have no hidden page to watch.
    ASSERT_NE(stack->currentWidget(), page);
    // Qt sets this attribute on a widget once it has been polished. findChildren goes through all
    // levels, so one unpolished descendant is enough for the answer false.
    auto styled = [](QWidget *w) {
        for (QWidget *c : w->findChildren<QWidget *>())
            if (!c->testAttribute(Qt::WA_WState_Polished))
                return false;
        return w->testAttribute(Qt::WA_WState_Polished);
    };
    EXPECT_FALSE(styled(page)) << "a hidden page is styled only when shown";
    // Measured while pages are still unstyled; the same hint is read again after every page has
    // been styled.
    const QSize unstyled = stack->sizeHint();

    QListWidgetItem *entry = filterEntry(QStringLiteral("Aura"));
    ASSERT_NE(entry, nullptr);
    // Adds the operator by a direct call instead of mouse clicks, as the subject here is the page
    // it selects.
    dock()->addNewOperator(entry);
    QApplication::processEvents();
    ASSERT_EQ(stack->currentWidget(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(styled(page));

    // Styles the pages that were never shown, so that the second measurement really covers a fully
    // styled stack.
    for (int d = 0; d < dock()->OperatorCount(); ++d)
        GUI::PolishPage(dock()->Page(d).pPage);
    // Lets posted layout requests take effect before the size hint is compared.
    QApplication::processEvents();
    for (int d = 0; d < dock()->OperatorCount(); ++d)
        ASSERT_TRUE(styled(dock()->Page(d).pPage)) << d;
    EXPECT_EQ(stack->sizeHint(), unstyled) << "the stack measures as with every page styled";
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// Every slot has a picture: a colour made from its number.
int anyTexture(int width, int height, unsigned int *out, int slot)
{
    // A null buffer is tested in the loop condition, so nothing is written and the function
    // returns 0. Otherwise the pixels are opaque with the slot in the low bits: slot 3 gives
    // 0xFF000003.
    for (int i = 0; out && i < width * height; ++i)
        out[i] = 0xFF000000u | unsigned(slot);
    return out ? 1 : 0;
}

TEST_F(PostProcessingDockFlow, InTheHiddenExpertModeATextureButtonChoosesTheSlidersTextureInTheSelector)
{
    HDRMainWindow &window = buildWithSeries();
    window.setGeometry(0, 0, 1920, 1080);
    // isVisible() is true only if every ancestor is shown too, so the checks on the button need
    // the window itself on screen.
    window.show();
    auto chain = std::make_unique<CPostProcessing>();
    window.updatePostProcessing(chain.get(), nullptr);
    dock()->m_pExpertModeButton->click();
    dock()->resize(dock()->width(), 1200);
    QApplication::processEvents();

    // The grain operator: its first slider chooses the grain texture.
    int d = 0;
    while (d < dock()->OperatorCount() && dock()->Template(d).m_strKernel != QLatin1String("MP_calcPixelAnalogGrain"))
        ++d;
    ASSERT_LT(d, dock()->OperatorCount());
    // The item is asked for its list, so the test need not know which catalogue holds this
    // operator.
    QListWidgetItem *entry = dock()->CatalogueItem(d);
    QListWidget *list = entry->listWidget();
    list->scrollToItem(entry);
    const QPoint at = list->visualItemRect(entry).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 1);
    const SOperatorPage &page = dock()->Page(d);
    ASSERT_FALSE(page.TextureButtons.isEmpty());
    // Texture buttons are counted apart from sliders: button 0 belongs to the first slider that
    // has a texture, which for this operator is slider 0.
    QPushButton *button = page.TextureButtons.at(0);
    HDRSlider *slider = page.Sliders.at(0);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(slider->isVisible()) << "the button takes the texture slider's place";
    // Starting at the minimum makes the later first + 3 a real change.
    const int first = slider->minimum();
    ASSERT_EQ(slider->value(), first);
    const float rowBefore = chain->m_Operators[0].m_Rows[0].pfValues[0];

    // The main window's selector opens on the slider's slots; the fourth
    // thumbnail is pressed.
    auto *selector = window.findChild<CTextureSelector *>(QStringLiteral("texture_selector_window"));
    ASSERT_NE(selector, nullptr);
    selector->SetThumbnailRenderer(&anyTexture);
    int runs = 0;
    // The runner stands in for the dialog's modal loop. It has to show the dialog itself so that a
    // thumbnail can be clicked, and it returns the result that the click left behind. The counter
    // proves that one press opens one dialog.
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++runs;
        EXPECT_EQ(&dialog, selector);
        dialog.show();
        EXPECT_EQ(selector->First(), first);
        EXPECT_EQ(selector->Last(), slider->maximum());
        // Thumbnails count from 0, so index 3 is the fourth: if the slider began at 10, this would
        // choose 13.
        QTest::mouseClick(selector->Button(0, 3), Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(slider->value(), first + 3);
    EXPECT_NE(chain->m_Operators[0].m_Rows[0].pfValues[0], rowBefore) << "the chain row holds the new texture";

    // Closed without a choice: nothing changes.
    GUI::SetModalRunner([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // Read after the first choice, so the comparison shows that a rejected dialog keeps the chosen
    // texture and does not go back to the original one.
    const float rowChosen = chain->m_Operators[0].m_Rows[0].pfValues[0];
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(slider->value(), first + 3);
    EXPECT_EQ(chain->m_Operators[0].m_Rows[0].pfValues[0], rowChosen);
    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

TEST_F(PostProcessingDockFlow, SectionStatesPersistOverARestart)
{
    build();
    // The section must be open at first; only then does finding it closed later show that a stored
    // state was loaded.
    ASSERT_TRUE(dock()->m_pRadarCollapsible->IsOpened());
    dock()->m_pRadarCollapsible->SetOpened(false);
    dock()->m_pToneMappingCollapsible->SetOpened(false);
    m_pWindow->close();
    // Closing the first window has to store the states, and the second build reads them. dock()
    // looks at m_pWindow on each call, so from here on it returns the new window's dock. The
    // untouched section must stay open, which shows that states are kept per section.
    build();
    EXPECT_FALSE(dock()->m_pRadarCollapsible->IsOpened());
    EXPECT_FALSE(dock()->m_pToneMappingCollapsible->IsOpened());
    EXPECT_TRUE(dock()->m_pPostProcessCollapsible->IsOpened());
}

// The pages' controls are not shown one by one while the pages are built (an
// explicit show styles and lays out each control at once); they appear with
// their page. Every control shows or hides as its definition says, and a page
// looks exactly like one whose controls were shown while it was built.
TEST_F(PostProcessingDockFlow, InTheHiddenExpertModePageControlsAppearWithTheirPageAsIfShownWhileBuilt)
{
    build();
    HDRPostProcessingDockWidget *d = dock();
    QDomDocument shipped;
    {
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(PPOperatorDefinitions::ParseDocument(&file, shipped));
    }
    CPPOperatorDefinitionReader reader;
    SPPReadSummary summary;
    // The definitions are read independently of the dock. The equal count, and the same order, let
    // index i stand for both a definition and its page.
    const QList<SPPOperatorDefinition> defs = reader.Read(shipped, &summary);
    ASSERT_EQ(defs.size(), d->OperatorCount());
    // Looks for the operator with a layer row and the most visible sliders, as it gives the page
    // comparison the most to compare.
    int richest = -1, richestShown = 0;
    for (int i = 0; i < defs.size(); ++i) {
        const SOperatorPage &page = d->Page(i);
        const QList<SPPControl> &sliders = defs[i].Controls[SPPControl::eSlider];
        const QList<SPPControl> &combos = defs[i].Controls[SPPControl::eCombo];
        ASSERT_EQ(page.Sliders.size(), sliders.size()) << defs[i].strKernel.toStdString();
        ASSERT_EQ(page.OpacitySpinBoxes.size(), combos.size());
        int shown = 0, textures = 0;
        for (int j = 0; j < sliders.size(); ++j) {
            const SPPControl &c = sliders[j];
            // isVisibleTo tells whether the control would appear if its page did, so this works
            // although the window has not been shown. A slider with a texture stays hidden because
            // its button replaces it.
            EXPECT_EQ(page.Sliders[j]->isVisibleTo(page.pPage), c.bShown && !c.bHasTexture)
                << defs[i].strKernel.toStdString() << " slider " << j;
            EXPECT_EQ(page.Sliders[j]->isEnabled(), c.bShown);
            if (c.bHasTexture) {
                // The index advances for texture sliders only, since the button list has no gaps
                // for the others.
                EXPECT_EQ(page.TextureButtons.at(textures++)->isVisibleTo(page.pPage), c.bShown);
            }
            shown += c.bShown && !c.bHasTexture;
        }
        bool comboShown = false;
        // Each combo definition yields a spin box and a layer box under the same index, and both
        // follow the same flag.
        for (int j = 0; j < combos.size(); ++j) {
            EXPECT_EQ(page.OpacitySpinBoxes[j]->isVisibleTo(page.pPage), combos[j].bShown);
            EXPECT_EQ(page.LayerComboBoxes[j]->isVisibleTo(page.pPage), combos[j].bShown);
            comboShown = comboShown || combos[j].bShown;
        }
        // The strict comparison keeps the first of equals: with 3, 5 and 5 visible sliders the
        // second operator is taken.
        if (comboShown && shown > richestShown)
            richest = i, richestShown = shown;
    }
    // Must hold before richest is used as an index, since -1 means that none was found.
    ASSERT_GE(richest, 0) << "an operator with a layer row and sliders";
    ASSERT_GE(richestShown, 2);

    // The same operator once more under another kernel name; its controls
    // are shown while the page is fresh, as a page built control by control
    // with explicit shows would be.
    QDomDocument again;
    {
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(PPOperatorDefinitions::ParseDocument(&file, again));
    }
    const QDomNodeList operators = again.elementsByTagName(QStringLiteral("operator"));
    // A QDomNodeList follows changes to the document, so removing elements inside the loop would
    // shift the indices. They are collected here and removed afterwards.
    QList<QDomElement> others;
    for (int i = 0; i < operators.size(); ++i) {
        QDomElement op = operators.at(i).toElement();
        if (op.attribute(QStringLiteral("kernel")) == defs[richest].strKernel)
            op.setAttribute(QStringLiteral("kernel"), defs[richest].strKernel + QStringLiteral("Twin"));
        else
            others.append(op);
    }
    for (QDomElement &op : others)
        op.parentNode().removeChild(op);
    d->AddEffectsToStackedWidget(again);
    // One page more than before, so the twin is the last one, at index defs.size().
    ASSERT_EQ(d->OperatorCount(), defs.size() + 1);
    QWidget *built = d->Page(richest).pPage;
    QWidget *twin = d->Page(defs.size()).pPage;
    // Checked before the explicit shows below, which would style the sliders.
    for (HDRSlider *slider : d->Page(defs.size()).Sliders)
        EXPECT_FALSE(slider->testAttribute(Qt::WA_WState_Polished)) << "a fresh page is styled when it first shows";
    const QList<QWidget *> twinWidgets = twin->findChildren<QWidget *>();
    // Widgets hidden by their definition are passed over; showing them as well would make the twin
    // differ from the built page.
    for (QWidget *w : twinWidgets)
        if (!w->isHidden())
            w->setVisible(true);

    d->m_pExpertModeButton->click();
    // A fixed window size gives both pages the same room, so their pictures and geometries can be
    // compared directly.
    m_pWindow->setGeometry(0, 0, 1600, 1000);
    m_pWindow->show();
    d->show();
    QApplication::processEvents();
    struct SLook {
        QImage image;
        QList<QRect> geometries;
        QList<bool> visible;
    };
    // Makes a page current, lets its layout finish and then records it. The lists follow the order
    // of findChildren, so comparing them entry by entry relies on both pages creating their
    // controls in the same order. The lambda returns a value, which rules out ASSERT macros and
    // leaves EXPECT.
    auto look = [&](QWidget *page) {
        d->m_pPageStack->setCurrentWidget(page);
        d->m_pPageStack->show();
        QApplication::processEvents();
        EXPECT_TRUE(page->isVisible());
        SLook l;
        l.image = page->grab().toImage();
        for (QWidget *w : page->findChildren<QWidget *>()) {
            l.geometries.append(w->geometry());
            l.visible.append(w->isVisible());
        }
        return l;
    };
    const SLook builtLook = look(built);
    const SLook twinLook = look(twin);
    // Two null images would compare as equal, so an empty grab has to be excluded first.
    ASSERT_FALSE(builtLook.image.isNull());
    EXPECT_EQ(builtLook.image.size(), twinLook.image.size());
    EXPECT_TRUE(builtLook.image == twinLook.image) << "the page looks the same either way";
    EXPECT_EQ(builtLook.geometries, twinLook.geometries);
    EXPECT_EQ(builtLook.visible, twinLook.visible);
    // Guards against two pages that agree because both are nearly empty: at least three visible
    // widgets are expected per shown slider, so 2 sliders require 6.
    EXPECT_GE(builtLook.visible.count(true), 3 * richestShown);
}

} // namespace
