#include "programs/LatencyProbe.h"

#include "postprocessing/CPostProcessing.h"
#include "postprocessing/ChainRunRecord.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void line(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::printf("Latency: %s\n", bytes.constData());
    std::fflush(stdout);
}

// Waits for preview paints that show a new picture and runs the steps in
// order: first picture, tile click, slider drag, end.
class CLatencyProbe : public QObject
{
public:
    CLatencyProbe(QWidget *window, HDRImagePreview *preview)
        : QObject(window), m_pWindow(window), m_pPreview(preview)
    {
        preview->label()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_pPreview->label()) {
            const qint64 key = m_pPreview->label()->pixmap().cacheKey();
            if (!m_pPreview->label()->pixmap().isNull() && key != m_iLastKey) {
                m_iLastKey = key;
                // After the event: the picture is on the screen once this paint ends.
                QTimer::singleShot(0, this, [this] { newPicture(); });
            }
        }
        return false;
    }

private:
    enum class EStep { ePicture, eAway, eTile, eDefault, eSettle, eSlider, eDone };

    void newPicture()
    {
        ++m_iPaints;
        switch (m_eStep) {
        case EStep::ePicture:
            line(QStringLiteral("picture %1").arg(QDateTime::currentMSecsSinceEpoch()));
            m_eStep = EStep::eTile;
            if (qEnvironmentVariable("VERDANE_LATENCY_PROBE") == QLatin1String("picture")) {
                // Time for a look at the memory, then the end.
                QTimer::singleShot(1000, this, [this] { finish(); });
                break;
            }
            // Let the start's own follow-up work end before the click.
            QTimer::singleShot(1500, this, [this] { clickTile(); });
            break;
        case EStep::eAway:
            // The other tile's own picture: the timed tile is no longer the
            // selected one, so its click runs its chain again.
            if (clickPicture() != Startup::EClickPicture::eNotYet) {
                m_eStep = EStep::eTile;
                QTimer::singleShot(1500, this, [this] { clickTimed(); });
            }
            break;
        case EStep::eTile:
            if (m_timer.isValid()) {
                // Only the picture of the clicked tile's own run ends the
                // wait: a repaint left over from before the click, or one of
                // another chain, is not it.
                const Startup::EClickPicture shown = clickPicture();
                if (shown == Startup::EClickPicture::eNotYet)
                    break;
                const qint64 elapsed = m_timer.elapsed();
                if (shown == Startup::EClickPicture::eFailed)
                    line(QStringLiteral("tile failed %1 %2").arg(LastFullChainRun().result).arg(m_strTile));
                else
                    line(QStringLiteral("tile %1 %2").arg(elapsed).arg(m_strTile));
                m_timer.invalidate();
                if (m_bTouring) {
                    // Every tile in turn: the next once this picture has settled.
                    QTimer::singleShot(1500, this, [this] { nextOfTour(); });
                    break;
                }
                if (m_pTimed == m_pStartTile) {
                    // The start's look is the current one again.
                    m_eStep = EStep::eSettle;
                    QTimer::singleShot(1500, this, [this] { previewMode(); });
                } else {
                    m_eStep = EStep::eDefault;
                    QTimer::singleShot(1500, this, [this] { defaultLook(); });
                }
            }
            break;
        case EStep::eDefault:
            m_eStep = EStep::eSettle;
            QTimer::singleShot(1500, this, [this] { previewMode(); });
            break;
        case EStep::eSlider:
            // The picture of a run that failed is no update of the look.
            if (LastFullChainRun().result != 0)
                ++m_iFailedPaints;
            break;
        default:
            break;
        }
    }

    // What the paint just seen shows of the chain clicked last.
    Startup::EClickPicture clickPicture() const
    {
        return Startup::ClickPicture(LastFullChainRun(), m_uiSerialAtClick, m_pAskedChain);
    }

    void clickAndWait(HDRPresetGroupBox *tile)
    {
        m_pAskedChain = tile->GetPostProcessing();
        m_uiSerialAtClick = LastFullChainRun().serial;
        tile->labelClicked();
    }

    static QString tileText(HDRPresetGroupBox *tile)
    {
        return tile->GetPostProcessing() ? tile->GetPostProcessing()->GetDisplayText() : QString();
    }

    // The timed tile: the one VERDANE_LATENCY_TILE names, else the look the
    // start selected (the highlighted tile). A click on the selected tile
    // changes nothing, so another shown tile is clicked first and its
    // picture awaited, as a user comes back to the opening look.
    void clickTile()
    {
        const QString wanted = qEnvironmentVariable("VERDANE_LATENCY_TILE");
        const QList<HDRPresetGroupBox *> tiles = m_pWindow->findChildren<HDRPresetGroupBox *>();
        for (HDRPresetGroupBox *box : tiles)
            if (box->isVisible() && box->IsHighlighted()) {
                m_pStartTile = box;
                break;
            }
        if (wanted == QLatin1String("*")) {
            // Every tile with a chain once, each clicked after the one before
            // it showed its picture; the start's look comes last, when it is
            // no longer the selected one.
            // The presets dock's tiles only: the combine window's three
            // tiles belong to no look of their own.
            auto *dock = m_pWindow->findChild<HDRPresetsDockWidget *>();
            for (HDRPresetGroupBox *box : dock ? dock->findChildren<HDRPresetGroupBox *>() : tiles)
                if (box->GetPostProcessing() && box != m_pStartTile)
                    m_Tour.append(box);
            if (m_pStartTile)
                m_Tour.append(m_pStartTile);
            m_bTouring = true;
            nextOfTour();
            return;
        }
        m_pTimed = nullptr;
        for (HDRPresetGroupBox *box : tiles) {
            if (wanted.isEmpty() ? box == m_pStartTile : tileText(box).contains(wanted, Qt::CaseInsensitive)) {
                m_pTimed = box;
                break;
            }
        }
        if (!m_pTimed) {
            line(QStringLiteral("tile none"));
            m_eStep = EStep::eSettle;
            previewMode();
            return;
        }
        m_strTile = tileText(m_pTimed);
        if (!m_pTimed->IsHighlighted()) {
            m_eStep = EStep::eTile;
            clickTimed();
            return;
        }
        HDRPresetGroupBox *other = nullptr;
        for (HDRPresetGroupBox *box : tiles)
            if (box != m_pTimed && box->isVisible()) {
                other = box;
                break;
            }
        if (!other) {
            line(QStringLiteral("tile none (no other tile to leave %1 for)").arg(m_strTile));
            m_eStep = EStep::eSettle;
            previewMode();
            return;
        }
        m_strTile += QStringLiteral(" (after %1)").arg(tileText(other));
        m_eStep = EStep::eAway;
        clickAndWait(other);
        QTimer::singleShot(30000, this, [this] {
            if (m_eStep == EStep::eAway) {
                line(QStringLiteral("tile timeout leaving for another tile %1").arg(m_strTile));
                m_eStep = EStep::eSettle;
                previewMode();
            }
        });
    }

    void nextOfTour()
    {
        if (m_Tour.isEmpty()) {
            finish();
            return;
        }
        m_pTimed = m_Tour.takeFirst();
        m_strTile = tileText(m_pTimed);
        m_eStep = EStep::eTile;
        clickTimed();
    }

    void clickTimed()
    {
        m_timer.start();
        clickAndWait(m_pTimed);
        const int click = ++m_iClicks;
        QTimer::singleShot(30000, this, [this, click] {
            if (click != m_iClicks)
                return; // a later click is timed now
            if (m_eStep == EStep::eTile && m_timer.isValid() && m_bTouring) {
                line(QStringLiteral("tile timeout %1").arg(m_strTile));
                m_timer.invalidate();
                nextOfTour();
            } else if (m_eStep == EStep::eTile) {
                line(QStringLiteral("tile timeout %1").arg(m_strTile));
                m_eStep = EStep::eSettle;
                previewMode();
            }
        });
    }

    // Back to the look the start chose, whose chain the slider drag then
    // changes.
    void defaultLook()
    {
        if (m_pStartTile) {
            m_pStartTile->labelClicked();
            QTimer::singleShot(30000, this, [this] {
                if (m_eStep == EStep::eDefault) {
                    m_eStep = EStep::eSettle;
                    previewMode();
                }
            });
            return;
        }
        m_eStep = EStep::eSettle;
        previewMode();
    }

    void previewMode()
    {
        QPushButton *button = m_pPreview->previewModeButton();
        // After a picture load the toggle is hidden from the tool bar; the
        // program's own paths switch it as toggle() does, which runs the
        // main window's slot through the button's toggled signal.
        if (button && !button->isChecked())
            button->toggle();
        m_strMode = QStringLiteral("preview mode %1").arg(button && button->isChecked() ? "on" : "off");
        // The preview mode recalculates at the working size; the drag starts after.
        QTimer::singleShot(2000, this, [this] { drag(); });
    }

    // The slider a drag moves: a shown, enabled one of the parameter page on
    // show (the one named by VERDANE_LATENCY_SLIDER when set).
    static HDRSlider *shownSlider(HDRPostProcessingDockWidget *dock)
    {
        const QString wanted = qEnvironmentVariable("VERDANE_LATENCY_SLIDER");
        for (QStackedWidget *pages : dock->findChildren<QStackedWidget *>()) {
            QWidget *page = pages->isVisible() ? pages->currentWidget() : nullptr;
            if (!page)
                continue;
            for (HDRSlider *slider : page->findChildren<HDRSlider *>())
                if (slider->isVisible() && slider->isEnabled()
                    && (wanted.isEmpty() || slider->getTitle().contains(wanted, Qt::CaseInsensitive)))
                    return slider;
        }
        return nullptr;
    }

    // Shows a parameter page as a user does: the expert mode on, then a click
    // on the switched-on entries of the chain (only their changes run it)
    // until one shows a slider to drag.
    HDRSlider *openPage(HDRPostProcessingDockWidget *dock)
    {
        const QString expert = HDRPostProcessingDockWidget::tr("Experte");
        for (QPushButton *button : dock->findChildren<QPushButton *>())
            if (button->text() == expert) {
                m_strPage = QStringLiteral("expert mode button %1").arg(button->isVisible() ? "shown" : "hidden");
                if (!button->isChecked())
                    button->click();
                break;
            }
        for (QListWidget *list : dock->findChildren<QListWidget *>()) {
            if (!list->isVisible() || list->count() == 0
                || QLatin1String(list->metaObject()->className()) != QLatin1String("_QListWidget"))
                continue;
            m_strPage += QStringLiteral(", %1 chain entries").arg(list->count());
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->checkState() != Qt::Checked)
                    continue;
                if (row != list->currentRow()) // the current entry's page shows already
                    clickRow(list, row);
                if (HDRSlider *slider = shownSlider(dock))
                    return slider;
            }
        }
        return nullptr;
    }

    // A left click on a row of a list, as the mouse gives it.
    static void clickRow(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
    }

    void drag()
    {
        auto *dock = m_pWindow->findChild<HDRPostProcessingDockWidget *>();
        HDRSlider *chosen = dock ? openPage(dock) : nullptr;
        if (!chosen) {
            const QList<HDRSlider *> sliders = dock ? dock->findChildren<HDRSlider *>() : QList<HDRSlider *>();
            line(QStringLiteral("slider none (%1 sliders, %2 shown, dock %3, %4)")
                     .arg(sliders.size())
                     .arg(std::count_if(sliders.begin(), sliders.end(), [](HDRSlider *s) { return s->isVisible(); }))
                     .arg(dock && dock->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"), m_strPage));
            finish();
            return;
        }
        m_pSlider = chosen;
        m_eStep = EStep::eSlider;
        m_iPaints = 0;
        m_iFailedPaints = 0;
        m_iMoves = 0;
        m_iUnchanged = 0;
        // The dock's sliders report a value when their handle is let go (no
        // tracking), so the drag is a run of short moves, each one let go,
        // as key steps and groove clicks give them: 50 a second.
        m_timer.start();
        auto *ticker = new QTimer(this);
        ticker->setInterval(20);
        connect(ticker, &QTimer::timeout, this, [this, ticker] {
            _QSlider *s = m_pSlider->getSlider();
            if (m_timer.elapsed() >= 2000) {
                ticker->stop();
                const double seconds = double(m_timer.elapsed()) / 1000.0;
                // Updates whose chain failed are no figure: the line says so
                // in the place of the rate.
                const QString rate = m_iFailedPaints > 0
                                         ? QStringLiteral("failed %1 of %2").arg(m_iFailedPaints).arg(m_iPaints)
                                         : QString::number(double(m_iPaints) / seconds, 'f', 1);
                line(QStringLiteral("slider %1 %2 (%3 moves, %4 onto the value already set, %5)")
                         .arg(rate)
                         .arg(m_pSlider->getTitle())
                         .arg(m_iMoves)
                         .arg(m_iUnchanged)
                         .arg(m_strMode + QStringLiteral(", picture %1 x %2")
                                              .arg(m_pPreview->label()->pixmap().width())
                                              .arg(m_pPreview->label()->pixmap().height())));
                finish();
                return;
            }
            // Back and forth over a fifth of the range, every move a new
            // value: 25 moves each way, or one slider step a move where the
            // fifth has fewer steps (a move onto the value already set runs
            // nothing and only waits for the next tick).
            const int span = std::max(1, (s->maximum() - s->minimum()) / 5);
            const int steps = std::min(25, span);
            const int phase = m_iMoves++ % (2 * steps);
            const int offset = (phase < steps ? phase : 2 * steps - phase) * span / steps;
            const int value = s->minimum() + (s->maximum() - s->minimum()) * 2 / 5 + offset;
            if (value == s->value())
                ++m_iUnchanged;
            s->setValue(value);
        });
        ticker->start();
    }

    void finish()
    {
        m_eStep = EStep::eDone;
        line(QStringLiteral("done"));
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    }

    QWidget *m_pWindow;
    HDRImagePreview *m_pPreview;
    HDRSlider *m_pSlider = nullptr;
    HDRPresetGroupBox *m_pStartTile = nullptr; // the look the start selected
    HDRPresetGroupBox *m_pTimed = nullptr;     // the tile whose click is timed
    EStep m_eStep = EStep::ePicture;
    qint64 m_iLastKey = 0;
    const CPostProcessing *m_pAskedChain = nullptr; // the chain of the tile clicked last
    std::uint64_t m_uiSerialAtClick = 0;             // LastFullChainRun().serial before the click
    int m_iPaints = 0;
    int m_iFailedPaints = 0; // paints of the drag that showed a failed run
    int m_iMoves = 0;
    int m_iUnchanged = 0; // moves onto the value the slider had
    QList<HDRPresetGroupBox *> m_Tour; // the tiles still to click in the every-tile mode
    bool m_bTouring = false;
    int m_iClicks = 0; // timed clicks so far: a time-out belongs to one of them
    QElapsedTimer m_timer;
    QString m_strTile;
    QString m_strPage; // what openPage met, for the line without a slider
    QString m_strMode;
};

} // namespace

Startup::EClickPicture Startup::ClickPicture(const SChainRunRecord &last, std::uint64_t serialAtClick,
                                             const CPostProcessing *asked)
{
    if (last.serial == serialAtClick || last.chain != asked)
        return EClickPicture::eNotYet;
    return last.result == 0 ? EClickPicture::eShown : EClickPicture::eFailed;
}

void Startup::InstallLatencyProbe(QWidget *mainWindow)
{
    if (!qEnvironmentVariableIsSet("VERDANE_LATENCY_PROBE"))
        return;
    if (auto *preview = mainWindow->findChild<HDRImagePreview *>())
        new CLatencyProbe(mainWindow, preview);
    else
        line(QStringLiteral("no preview"));
}
