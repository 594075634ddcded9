// The before-and-after web animation of the current picture: fourteen JPEG
// frames with an HTML page, or one QuickTime movie, and the menu commands and
// the post-processing dock's button that start them.
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "gui/GUIQueries.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "model/export/CResultSaver.h"
#include "model/export/CWebAnimation.h"
#include "model/export/SCropData.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace main_window_web_animation {

// The static is built on the first call, so a dialog can be set at any time, and the returned
// reference lets SetFolderDialog replace it in place.
HDRMainWindow::FolderDialog &folderDialog()
{
    static HDRMainWindow::FolderDialog dialog;
    return dialog;
}

// Both chooseFolder and the page export come through here, so a dialog that was set replaces Qt's
// for both. An empty result means that no folder was chosen.
QString runFolderDialog(QWidget *parent, const QString &caption, const QString &folder)
{
    if (folderDialog())
        return folderDialog()(parent, caption, folder);
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

// The remembered dialog folder, replaced by the options' results folder.
QString resultsStartFolder(const HDRMainWindow &window)
{
    // A missing options window and an empty setting are treated alike: both fall back to the
    // remembered folder.
    const QString results = g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    return results.isEmpty() ? window.dialogStartFolder() : results;
}

// Goes into folder names, movie names and the page title. Without a loaded translation translate()
// returns the key itself, which then shows up in those names.
QString programName()
{
    return QCoreApplication::translate("Program", MP_UI_GetVideoEdition() ? "VERSION_NAME_NEUTRAL CINAVO"
                                                                          : "VERSION_NAME_NEUTRAL VERDANE");
}

QString pageTitle()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    // One arg() call with three strings replaces all places in a single pass, so a percent sign
    // with a digit inside a translated text is not taken for a place marker.
    return QStringLiteral("%1 %2 - %3")
        .arg(programName(),
             QCoreApplication::translate("Program", video ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL"),
             video ? QStringLiteral("V1.14.03607") : QStringLiteral("V1.12.03607"));
}

// The padding keeps the length fixed, so names sort by date: month 3 and day 7 become "0307", not
// "37".
QString dateText(const QDate &date)
{
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// The colons have to go because Windows does not allow them in file names: 09:05:03 becomes
// "090503".
QString timeText(const QTime &time) { return time.toString(Qt::TextDate).remove(QLatin1Char(':')); }

using Buffer = std::unique_ptr<std::uint16_t[]>;
// Room for three 16-bit samples per pixel, not initialised. Sizes below 1 and a failed allocation
// both give null, so callers need a single test.
Buffer allocateRGB48(int w, int h)
{
    if (w < 1 || h < 1)
        return nullptr;
    // Widened to size_t before multiplying, as an int product could overflow. 6000 x 4000 pixels
    // need 72,000,000 samples, which is 144,000,000 bytes.
    return Buffer(new (std::nothrow) std::uint16_t[size_t(w) * size_t(h) * 3]);
}

// The dock's button reaches the window through this object.
class CWebAnimationHook : public QObject, public IPPWebAnimation
{
public:
    explicit CWebAnimationHook(HDRMainWindow *window)
        : QObject(window)
        , m_pWindow(window)
    {
        // installWebAnimationHook() searches for exactly this name to see whether a hook exists;
        // the two strings must stay equal.
        setObjectName(QStringLiteral("webAnimationHook"));
        HDRPostProcessingDockWidget::SetWebAnimation(this);
    }
    // The window deletes the hook as its child; unregistering here keeps the dock from calling a
    // deleted object.
    ~CWebAnimationHook() override { HDRPostProcessingDockWidget::SetWebAnimation(nullptr); }
    void saveWebAnimationPage(const QString &title, const QString &author, int quality) override
    {
        m_pWindow->saveWebAnimationPage(title, author, quality);
    }

private:
    HDRMainWindow *m_pWindow;
};

// The slider's start value in the dock.
constexpr int kMenuQuality = 80;

} // namespace main_window_web_animation
} // namespace

using namespace main_window_web_animation;

// Setting an empty dialog brings Qt's own back, since runFolderDialog() tests the stored one on
// every call.
void HDRMainWindow::SetFolderDialog(FolderDialog dialog) { folderDialog() = std::move(dialog); }
QString HDRMainWindow::chooseFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    return runFolderDialog(parent, caption, folder);
}

void HDRMainWindow::installWebAnimationHook()
{
    const QString name = QStringLiteral("webAnimationHook");
    // A repeated call finds the hook among the window's direct children and makes no second one;
    // the dock's buttons are updated either way.
    if (!findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        new CWebAnimationHook(this);
    // The dock was built before the hook: its save button becomes usable now.
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        dock->UpdateComponentButtons();
}

namespace {
namespace main_window_web_animation {

// The two source pictures at the working size: the series' own picture
// before, the post-processed picture after (the before picture while the
// exposure stage is shown or when no post-processed picture of that size
// exists yet).
struct SWebSources {
    // Null means there is nothing to export; it is the one field the callers test. The pictures
    // are only borrowed and must not be freed here.
    const std::uint16_t *pBefore = nullptr;
    // May be the same pointer as pBefore.
    const std::uint16_t *pAfter = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};

SWebSources webSources(HDRMainWindow &window)
{
    SWebSources s;
    s.pBefore = window.getResultImage(&s.iWidth, &s.iHeight);
    // Returns a fresh record, so a width or height already filled in does not reach the caller
    // together with a missing picture.
    if (!s.pBefore || s.iWidth < 1 || s.iHeight < 1)
        return SWebSources();
    int aw = 0, ah = 0;
    const std::uint16_t *after = window.getPostProcessedImage(&aw, &ah);
    // The compose functions take one width and height for both pictures, so an after picture of
    // another size would be read with the wrong row length. With 6000 x 4000 before and 3000 x
    // 2000 after, the before picture is used twice.
    s.pAfter = after && aw == s.iWidth && ah == s.iHeight ? after : s.pBefore;
    return s;
}

} // namespace main_window_web_animation
} // namespace

// Everything that can end the export silently (no picture, no memory, a cancelled dialog) comes
// before the progress display and the first folder. After that, the frames are written one by one,
// then the page, which is opened at the end.
void HDRMainWindow::saveWebAnimationPage(const QString &title, const QString &author, int quality)
{
    MP_ClearBuffer();
    const SWebSources src = webSources(*this);
    if (!src.pBefore)
        return;
    const QSize frame = WebAnimation::PageFrameSize(src.iWidth, src.iHeight);
    // Allocated once and reused for every frame, and before the dialogs, so that a lack of memory
    // shows before the user has chosen anything.
    Buffer composite = allocateRGB48(src.iWidth, src.iHeight);
    Buffer scaled = allocateRGB48(frame.width(), frame.height());
    if (!composite || !scaled)
        return;

    const QString folder = runFolderDialog(this, tr("Speicherpfad auswählen"), resultsStartFolder(*this));
    if (folder.isEmpty())
        return;
    // The crop window in its full mode; without one its default record stands
    // in. The video edition asks nothing more: its frames carry no crop.
    SCropData crop;
    // Evaluated from left to right: the crop dialog runs only outside the video edition and only
    // if one is set. When it returns false, nothing has been counted or created yet.
    if (MP_UI_GetVideoEdition() == 0 && m_fnCropDialog && !m_fnCropDialog(0, &crop))
        return;
    addStatisticValue("m_iWebAnimCreated");

    HDRProgressThread progress;
    // The 14 names the progress step in all calls below; the number of frames comes from
    // kFrameCount.
    ProgressAddStep(14, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    // Taken once, so the folder name and the date on the page agree however long the frames take.
    const QDateTime now = QDateTime::currentDateTime();
    const QString animation = QDir(folder).filePath(
        WebAnimation::AnimationFolderName(programName(), dateText(now.date()), timeText(now.time())));
    const QString sequence = animation + QStringLiteral("/ImageSequence");
    // Creates the animation folder and its subfolder in one go, and also succeeds if they already
    // exist.
    if (!QDir().mkpath(sequence)) {
        ProgressSendText(14, tr("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(sequence)), 2);
        ProgressSetValue(14, 1.0f);
        return;
    }
    // A scaling chosen alone in the crop window is not applied to the frames.
    const SCropData *frameCrop = crop.m_bCropUsed || !crop.strText.isEmpty() ? &crop : nullptr;
    for (int k = 0; k < WebAnimation::kFrameCount; ++k) {
        // The two pictures are combined at full source size, and only the finished composite is
        // scaled to the frame.
        WebAnimation::ComposeFrame(k, src.pBefore, src.pAfter, src.iWidth, src.iHeight, composite.get());
        MP_MT_ScaleRGB48(float(frame.width()), float(frame.height()), float(frame.width()), float(src.iWidth),
                         float(src.iHeight), 0.0f, 0.0f, float(src.iWidth), float(src.iHeight), composite.get(),
                         scaled.get());
        // The number is padded to four digits, so the first frame is "0000.jpg" and the names sort
        // in playing order.
        resultSaver().RenderResultForSave(sequence + QStringLiteral("/%1.jpg").arg(k, 4, 10, QLatin1Char('0')),
                                          scaled.get(), quality, false, nullptr, frame.width(), frame.height(),
                                          QString(), frameCrop);
        // Stops short of 1 because the page is still to be written: with 14 frames, k = 6 gives 7
        // / 14 * 0.995 = 0.4975 and the last frame 0.995.
        ProgressSetValue(14, float(k + 1) / float(WebAnimation::kFrameCount) * 0.995f);
    }
    composite.reset();
    scaled.reset();

    WebAnimation::SPageTexts texts;
    texts.strPageTitle = pageTitle();
    texts.strTitle = title;
    texts.strAuthor = author;
    texts.strDateTime = QStringLiteral("%1, %2").arg(now.date().toString(Qt::TextDate), now.time().toString(Qt::TextDate));
    texts.strCreatedWith = tr("Erstellt mit");
    texts.strHomepage = m_strHomepageUrl;
    const QString pagePath = animation + QStringLiteral("/Web.html");
    QFile page(pagePath);
    // flush() belongs to the test: write() may only fill QFile's buffer, and a full disk would
    // then show up only when the data goes out.
    const bool written = page.open(QIODevice::WriteOnly | QIODevice::Truncate)
                         && page.write(WebAnimation::PageHtml(texts).toLocal8Bit()) >= 0 && page.flush();
    page.close();
    ProgressSetValue(14, 1.0f);
    if (!written) {
        ProgressSendText(14, tr("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pagePath)), 2);
        return;
    }
    OpenUrl(QUrl::fromLocalFile(pagePath));
}

// Runs like the page export, but renders its frames into a temporary folder and joins them into
// one file. The texts are drawn into the frames, as a movie has no page to carry them.
void HDRMainWindow::saveWebAnimationVideo(const QString &title, const QString &author, int quality)
{
    using namespace WebAnimation;
    MP_ClearBuffer();
    const SWebSources src = webSources(*this);
    if (!src.pBefore)
        return;
    const QSize content = MovieContentSize(src.iWidth, src.iHeight);
    Buffer composite = allocateRGB48(src.iWidth, src.iHeight);
    Buffer scaled = allocateRGB48(content.width(), content.height());
    // The canvas has the fixed movie size whatever the picture's shape, and it is the buffer that
    // gets saved; the other two are work space for ComposeMovieFrame().
    Buffer canvas = allocateRGB48(kMovieWidth, kMovieHeight);
    if (!composite || !scaled || !canvas)
        return;

    const QDateTime now = QDateTime::currentDateTime();
    const QString defaultName =
        programName() + QLatin1Char('_') + dateText(now.date()) + QLatin1Char('_') + timeText(now.time());
    QString filter;
    // The callback turns the chosen name into the final movie name through MovieFileName(). The
    // filter is only received, not read afterwards.
    const QString moviePath = runFinalSaveDialog(this, tr("Video speichern"),
                                                 resultsStartFolder(*this) + QLatin1Char('/') + defaultName,
                                                 QStringLiteral(";;Quicktime (*.mov)"), &filter,
                                                 [](const QString &chosen, const QString &) { return MovieFileName(chosen); });
    if (moviePath.isEmpty())
        return;
    addStatisticValue("m_iVideoCreated");

    // No crop dialog is shown for a movie; this record is filled by hand to bring the heading into
    // every frame.
    SCropData crop;
    crop.m_bCropUsed = true;
    crop.m_bTextBottom = true;
    crop.m_bTextBackground = true;
    crop.m_iTextSize = 0;
    crop.strText = HeadingText(title, author);

    HDRProgressThread progress;
    ProgressAddStep(14, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));

    // The frames live in a private folder inside the per-user data folder
    // and go with it, whatever happens below.
    QDir().mkpath(getUserDataFolder());
    // Qt replaces the XXXXXX with random characters and deletes the folder when this object goes
    // out of scope.
    QTemporaryDir work(QDir(getUserDataFolder()).filePath(QStringLiteral("webvideo-XXXXXX")));
    QStringList frames;
    // If the folder could not be made, the loop is skipped and the movie counts as having a
    // missing frame.
    bool complete = work.isValid();
    // The video edition cuts a margin of 3 % from every side of the frame.
    const float margin = MP_UI_GetVideoEdition() != 0 ? 0.03f : 0.0f;
    // Ends at the first frame that could not be saved, as no movie will be written then.
    for (int k = 0; complete && k < kFrameCount; ++k) {
        ComposeMovieFrame(k, src.pBefore, src.pAfter, src.iWidth, src.iHeight, margin, composite.get(), scaled.get(),
                          canvas.get());
        const QString path = work.filePath(QStringLiteral("%1.jpg").arg(k, 4, 10, QLatin1Char('0')));
        complete = resultSaver().RenderResultForSave(path, canvas.get(), quality, false, nullptr, kMovieWidth,
                                                     kMovieHeight, QString(), &crop)
                   == ESaveResult::eSaved;
        // Listed even if saving failed, so the removal below also finds a partly written file.
        frames << path;
        ProgressSetValue(14, float(k + 1) / float(kFrameCount) * 0.995f);
    }
    // A movie with a missing frame would hold a sample without data: it is
    // not written, and nothing is handed to the player.
    const EMovieResult result = complete ? WriteMovie(moviePath, frames) : EMovieResult::eFrameMissing;
    // Must come after WriteMovie(), which reads these files. 1 is printed for a removed file, 0
    // for one that could not be deleted.
    for (const QString &path : frames) {
        if (QFile::exists(path))
            std::printf("Removed: %d - %s\n", QFile::remove(path) ? 1 : 0, QFile::encodeName(path).constData());
    }
    std::fflush(stdout);
    ProgressSetValue(14, 1.0f);
    // Also covers the case where WriteMovie() was not called because a frame or the folder was
    // missing.
    if (result != EMovieResult::eWritten) {
        ProgressSendText(14, tr("Das Video %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(moviePath)),
                         2);
        return;
    }
    OpenUrl(QUrl::fromLocalFile(moviePath));
}

// Writes to title and author only when the dialog is accepted; both pointers must be valid. Empty
// texts are accepted.
bool HDRMainWindow::askWebAnimationTexts(QString *title, QString *author)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("webAnimationTextsDialog"));
    dialog.setWindowTitle(tr("Web-Animation"));
    auto *layout = new QFormLayout(&dialog);
    auto *titleEdit = new QLineEdit(&dialog);
    titleEdit->setObjectName(QStringLiteral("webAnimTitle"));
    auto *authorEdit = new QLineEdit(&dialog);
    authorEdit->setObjectName(QStringLiteral("webAnimAuthor"));
    layout->addRow(tr("Titel:"), titleEdit);
    layout->addRow(tr("Autor:"), authorEdit);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // The dialog lives on the stack and owns the line edits, so their texts can still be read
    // after it has closed.
    if (GUI::RunModal(dialog) != QDialog::Accepted)
        return false;
    *title = titleEdit->text();
    *author = authorEdit->text();
    return true;
}

void HDRMainWindow::webAnimationPageFromMenu()
{
    QString title, author;
    // Without an exposure series the dialog is not even shown. The dock hands over its own quality
    // through the hook; the menu uses the fixed one.
    if (m_pExposureSeries && askWebAnimationTexts(&title, &author))
        saveWebAnimationPage(title, author, kMenuQuality);
}

void HDRMainWindow::webAnimationVideoFromMenu()
{
    QString title, author;
    if (m_pExposureSeries && askWebAnimationTexts(&title, &author))
        saveWebAnimationVideo(title, author, kMenuQuality);
}
