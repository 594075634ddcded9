// Printing the result on one page and copying the preview's picture to the
// clipboard.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/CResultPrinting.h"

#include "model/CExposureSeries.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace Helper {

// Prints the full-size result centred on one page and copies the preview's picture to the
// clipboard. Printing first stops what would interfere, namely preview mode and the preset
// previews, then picks the picture, asks for the printer, converts and draws, and finally puts
// everything back in reverse order. That last part also runs when the dialog is cancelled or the
// printer fails to start. The placement helper is pure arithmetic and works in the units of the
// page rectangle it is given.
QRectF PrintPlacement(const QSize &picture, const QRectF &page)
{
    // Keeps the divisions below from a zero size; the caller gets an empty rectangle.
    if (picture.width() <= 0 || picture.height() <= 0 || page.width() <= 0 || page.height() <= 0)
        return QRectF();
    // The smaller ratio fits both sides, and the factor 0.9 leaves a margin. A 3000 x 2000 picture
    // on a 2000 x 3000 page: min(0.667, 1.5) * 0.9 = 0.6, so 1800 x 1200, placed 100 from the left
    // and 900 from the top.
    const double scale = std::min(page.width() / picture.width(), page.height() / picture.height()) * 0.9;
    const double width = picture.width() * scale;
    const double height = picture.height() * scale;
    return QRectF(page.left() + (page.width() - width) / 2.0, page.top() + (page.height() - height) / 2.0, width,
                  height);
}

} // namespace Helper

void HDRMainWindow::printResultImage()
{
    logUsageAction(QStringLiteral("0119_PrintResultImage"));

    // The full-size result is printed: preview mode is left for the print and
    // the preview comes back with its zoom and scroll positions afterwards.
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    QPushButton *modeButton = preview ? preview->previewModeButton() : nullptr;
    const bool wasPreviewMode = modeButton && modeButton->isChecked();
    // Saved before the toggle below, since leaving preview mode may change zoom and scroll
    // positions.
    if (preview)
        preview->saveViewState();
    if (wasPreviewMode)
        modeButton->toggle();
    // True when the presets action is checked and the dock exists, not only while a preview is
    // being calculated; the same value decides about the restart at the end.
    const bool presetsRunning = postProcessingAct && postProcessingAct->isChecked() && g_pPresetsDock;
    if (presetsRunning)
        g_pPresetsDock->StopPreviewCalculation();

    // The picture the user sees: the series' result in the HDR stage, else the
    // post-processed picture (the series' result until that exists).
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    if (m_pExposureSeries) {
        if (!isHDRStageShown())
            source = getPostProcessedImage(&width, &height);
        if (!source)
            source = getResultImage(&width, &height);
    }

    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so it is a suggestion that the user can still change there.
    printer.setPageOrientation(Helper::PrintLandscape(width, height) ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    // Allocated before the dialog; a null image means memory was short.
    QImage picture;
    if (source && width > 0 && height > 0)
        picture = QImage(width, height, QImage::Format_ARGB32);

    QPrintDialog dialog(&printer, nullptr);
    if (GUI::RunModal(dialog) == QDialog::Accepted) {
        if (!picture.isNull()) {
            HDRProgressThread progress;
            ProgressAddStep(31, 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            ProgressSetValue(31, 0.0f);
            // Written as one block: ARGB32 takes 4 bytes per pixel, which meets QImage's 32-bit
            // row alignment, so the rows follow each other without padding.
            MP_convertRGB48ToARGB32(width, height, source, reinterpret_cast<unsigned int *>(picture.bits()));
            ProgressSetValue(31, 0.1f);
            QPainter painter;
            if (painter.begin(&printer)) {
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                // The viewport is read after begin(), so it reflects the paper and orientation
                // chosen in the dialog.
                const QRectF target = Helper::PrintPlacement(picture.size(), QRectF(painter.viewport()));
                ProgressSetValue(31, 0.15f);
                painter.drawImage(target, picture, QRectF(picture.rect()));
                ProgressSetValue(31, 0.95f);
                painter.end();
            } else {
                GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::printResultImage() -> the printer did not start"));
            }
            // Reached after a failed start too, so the progress step is completed either way.
            ProgressSetValue(31, 1.0f);
        } else {
            HDRMessageBox box(nullptr, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
            GUI::RunModal(box);
        }
    }
    // Frees the picture before the preview is rebuilt; at 6000 x 4000 it holds 96 million bytes.
    picture = QImage();

    // Toggles only if the button is still off, because a blind toggle would switch preview mode
    // off again had something else turned it on. The view state is restored after this, mirroring
    // the saving order.
    if (wasPreviewMode && modeButton && !modeButton->isChecked())
        modeButton->toggle();
    if (preview)
        preview->restoreViewState();
    if (presetsRunning)
        g_pPresetsDock->UpdateAllPreviews(1);
}

void HDRMainWindow::clipboardResultImage()
{
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    QLabel *label = preview ? preview->label() : nullptr;
    // Returns before the usage entry, so a copy without a preview is not counted.
    if (!label)
        return;
    logUsageAction(QStringLiteral("0118_CopyToClipboard"));
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setPixmap(label->pixmap(), QClipboard::Clipboard);
}
