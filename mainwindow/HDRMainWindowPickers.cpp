// The position picker's links to the main window: it becomes the view of the
// post-processing dock's picker controls and asks the main window for its
// curve files.
#include "mainwindow/HDRMainWindow.h"

#include "windows/options/HDROptionsWindow.h"
#include "windows/picker/CPositionPickerViews.h"
#include "windows/picker/HDRPositionPicker.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QFileInfo>

namespace {
namespace main_window_pickers {

// The start folder of the curve file dialogs: the presets folder of the
// options when one is set, else the remembered folder, else the user folder.
QString curveFolder(const HDRMainWindow &window)
{
    QString folder = HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath"));
    const QString presets = g_pOptionsWindow ? g_pOptionsWindow->presetsFolderPath() : QString();
    if (!presets.isEmpty())
        folder = presets;
    if (folder.isEmpty())
        folder = window.getUserDataFolder();
    return folder;
}

void rememberFolder(const QString &path)
{
    const QString presets = g_pOptionsWindow ? g_pOptionsWindow->presetsFolderPath() : QString();
    if (!path.isEmpty() && presets.isEmpty())
        HDRMainWindow::storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
}

} // namespace main_window_pickers
} // namespace

using namespace main_window_pickers;

void HDRMainWindow::installPickerHooks()
{
    static CPositionPickerViews views;
    HDRPostProcessingDockWidget::SetPickerViewFactory(&views);
    HDRPositionPicker::SetCurveFileDialogs([this] { return selectCurveFileToLoad(); },
                                           [this] { return selectCurveFileToSave(); });
    // The dialogs name this window: they go with it.
    connect(this, &QObject::destroyed, [] { HDRPositionPicker::SetCurveFileDialogs({}, {}); });
}

QString HDRMainWindow::selectCurveFileToLoad()
{
    const QString filter = tr("Kuvendatei") + QStringLiteral(" (*.ini)");
    QString selected = filter;
    const QStringList files =
        runOpenFilesDialog(this, tr("Kurvendatei einladen"), curveFolder(*this), filter, &selected, false);
    const QString path = files.isEmpty() ? QString() : files.first();
    rememberFolder(path);
    return path;
}

QString HDRMainWindow::selectCurveFileToSave()
{
    const QString filter = tr("Kuvendatei") + QStringLiteral(" (*.ini)");
    QString selected = filter;
    const QString path = runSaveFileDialog(this, tr("Kurvendatei speichern"),
                                           curveFolder(*this) + QStringLiteral("/") + tr("My Curve"), filter, &selected);
    rememberFolder(path);
    return path;
}
