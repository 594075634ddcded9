// The main window's texture services: image files into caller buffers, the
// system texture set (loaded once, after the first series), the user
// texture slots with their database, and seamless textures. The work lives
// in windows/textures/; these members add the dialogs, the questions and the
// remembered folders.
#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIQueries.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "windows/addons/CAddonManager.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_preferences.h"
#include "model/export/CSaveFormats.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/textures/CSeamlessTexture.h"
#include "windows/textures/CTextureFiles.h"
#include "windows/textures/CUserTextures.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>

namespace {
namespace main_window_textures {

// Asks the options window for one of its folders through a member pointer. Without an options
// window the answer is an empty string, which the dialog code below treats like an option left
// blank, so a new caller has to cope with empty.
QString OptionFolder(QString (HDROptionsWindow::*getter)() const)
{
    return g_pOptionsWindow ? (g_pOptionsWindow->*getter)() : QString();
}

// One question of the seamless texture creation: the index of the chosen
// action button, -1 for "Abbrechen", -2 when the box ended otherwise.
int AskSeamlessQuestion(const HDRMainWindow &window, const char *text, std::initializer_list<const char *> info,
                        std::initializer_list<const char *> buttons)
{
    // The texts are looked up in the translation context CExposureSeries, not in the window's own.
    // They reach this lambda only as variables, which the translation tools cannot collect, so
    // every caller has to mark its literals with QT_TRANSLATE_NOOP in the same context.
    const auto tr = [](const char *s) { return QCoreApplication::translate("CExposureSeries", s); };
    // The parts are joined without a separator: spaces and line breaks between them have to come
    // from the translated texts.
    QString informative;
    for (const char *part : info)
        informative += tr(part);
    QMessageBox box(QMessageBox::Question, QString(), tr(text), QMessageBox::NoButton, nullptr);
    box.setInformativeText(informative);
    QList<QAbstractButton *> actions;
    // The position in this list is the answer the caller gets. Qt may arrange the buttons
    // differently on each platform, but the returned index depends only on the order of adding.
    for (const char *b : buttons)
        actions << box.addButton(tr(b), QMessageBox::ActionRole);
    // As the one button with the reject role, this also becomes Qt's escape button, so the Escape
    // key counts as "Abbrechen" and gives -1.
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    window.setCancelButtonStyle(cancel);
    // The STYLE_ words are placeholders, not valid style sheet values. resolveStyleTags has to
    // replace them before the sheet goes to the box.
    QString sheet = QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
        "border: 1px solid #STYLE_MAINCOLOR+3; }");
    // The search text must match the sheet above character for character. If the height there is
    // edited alone, nothing is replaced and screens from 3840 pixels on keep the lower buttons,
    // without any message.
    if (MP_UI_GetScreenWidth() >= 3840)
        sheet.replace(QLatin1String("min-height: 30px;"), QLatin1String("min-height: 40px;"));
    box.setStyleSheet(window.resolveStyleTags(sheet));
    GUI::RunModal(box);
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == cancel)
        return -1;
    // The second action button gives 1. When no button was clicked the pointer is null and indexOf
    // yields -1; that is turned into -2 so that it cannot be taken for "Abbrechen".
    const int index = int(actions.indexOf(clicked));
    return index >= 0 ? index : -2;
}

} // namespace main_window_textures
} // namespace

using namespace main_window_textures;

// ---- image files ---------------------------------------------------------------------------------

int HDRMainWindow::loadImageToBuffer(const QString &path, int width, int height, unsigned short *pixels,
                                     int *sourceWidth, int *sourceHeight, bool showProgress)
{
    return TextureFiles::LoadImageToBuffer(path, width, height, pixels, sourceWidth, sourceHeight, showProgress);
}

int HDRMainWindow::loadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *plane)
{
    return TextureFiles::LoadImageToGrey16Buffer(path, width, height, plane);
}

QString HDRMainWindow::selectImageFile()
{
    // Three sources for the start folder, the weakest first: the last dialog folder, the options'
    // folder for single images, then m_strSourcePath. Each later one wins if it is not empty.
    QString folder = dialogStartFolder();
    const QString singleImages = OptionFolder(&HDROptionsWindow::singleImagesFolderPath);
    if (!singleImages.isEmpty())
        folder = singleImages;
    if (!m_strSourcePath.isEmpty())
        folder = m_strSourcePath;
    // A copy, because the dialog gets a pointer to it and may write the chosen filter there; the
    // member keeps its value.
    QString selected = m_strImageOpenFilter;
    const QStringList files =
        runOpenFilesDialog(this, tr("Bild einladen"), folder, m_strImageOpenFilter, &selected, false);
    const QString path = files.isEmpty() ? QString() : files.first();
    // Remembered only when the options name no folder for single images. Whether m_strSourcePath
    // supplied the start folder plays no part in this test.
    if (!path.isEmpty() && singleImages.isEmpty())
        storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

// Exports one user slot as an image. A path from the caller is used as it stands; the dialog, and
// with it the suffix callback, runs only for an empty one. Problems found before writing come back
// as kNotUserSlot, kNoPath (also after a cancelled dialog), -2 for a slot without usable pixels
// and -1 when the picture buffer cannot be allocated.
int HDRMainWindow::saveTextureAsImage(QString path, int slot)
{
    if (slot < UserTextures::kFirstSlot || slot > UserTextures::kLastSlot)
        return UserTextures::kNotUserSlot;
    if (path.isEmpty()) {
        QString folder = dialogStartFolder();
        const QString results = OptionFolder(&HDROptionsWindow::resultsFolderPath);
        if (!results.isEmpty())
            folder = results;
        // Preselects the second entry of the filter list below. The text has to stay identical to
        // that entry.
        QString selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        // The suggested name numbers the slots from 800 on: slot 812 would become "Texture_012".
        path = runFinalSaveDialog(this, tr("Textur als Bilddatei speichern"),
                                  folder + QStringLiteral("/") + QString::asprintf("Texture_%03d", slot - 800),
                                  QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG "
                                                 "16-Bit (*.png)"),
                                  &selected, &WithSuffixOfFilter);
        if (!path.isEmpty() && results.isEmpty())
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    }
    if (path.isEmpty())
        return UserTextures::kNoPath;
    // The slot's buffer is only read and stays with the texture slots. The pixels are converted
    // into a separate picture, which this method allocates and frees itself.
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(slot);
    const int width = MP_UI_GetTextureSlotWidth(slot), height = MP_UI_GetTextureSlotHeight(slot);
    const int channels = MP_UI_GetTextureSlotChannels(slot);
    // Nothing to write is an error, not a silent success.
    if (!texture || width < 1 || height < 1 || (channels != 3 && channels != 6))
        return -2;
    // Widened to 64 bits before multiplying, so large textures do not overflow an int. A texture
    // of 1024 x 1024 has 3145728 values and needs 6291456 bytes, two for each value.
    const qint64 values = qint64(width) * height * 3;
    auto *picture = static_cast<unsigned short *>(MP_malloc(values * 2));
    if (!picture)
        return -1;
    // The channel count is in effect the bytes per pixel. With 3, each colour is one byte and is
    // shifted up to 16 bits, so 128 becomes 32768. With 6, each colour already has two bytes and
    // the block is copied as it is. Other counts were turned away above.
    if (channels == 3) {
        for (qint64 i = 0; i < values; ++i)
            picture[i] = static_cast<unsigned short>(texture[i] << 8); // 255 becomes 65280
    } else {
        std::memcpy(picture, texture, size_t(values) * 2);
    }
    renderResultForSave(path, picture, 100, false, nullptr, width, height, QString(), nullptr);
    std::free(picture);
    return 0;
}

// ---- the system texture set -------------------------------------------------------------------------

namespace {
namespace main_window_textures {
// Pairs the user data folder with the working directory, in the member order of STextureFolders.
// The working directory is read anew at each call, so changing it also changes where the next load
// looks.
TextureFiles::STextureFolders Folders(const QString &userFolder) { return {userFolder, QDir::currentPath()}; }
} // namespace main_window_textures
} // namespace

void HDRMainWindow::loadTextureFile(const QString &fileName, int slot, int width, int height, int format,
                                    bool reduceTo8Bit)
{
    TextureFiles::LoadTextureFile(Folders(m_strUserDataFolder), fileName, slot, width, height, format, reduceTo8Bit);
}

// Collects which texture groups are wanted: one active add-on asking for a group is enough, and
// inactive entries add nothing. If one active add-on has only textures_2d and another only
// textures_li, both g2d and li are set. Without an add-on manager the groups are returned as
// constructed.
TextureFiles::STextureGroups HDRMainWindow::activeTextureGroups() const
{
    TextureFiles::STextureGroups groups;
    if (!m_pAddons)
        return groups;
    for (int i = 0; i < kAddonTableSize; ++i) {
        const SAddonInfo &e = m_pAddons->entry(i);
        if (!e.active)
            continue;
        groups.g2d = groups.g2d || e.textures_2d;
        groups.cd0 = groups.cd0 || e.textures_cd0;
        groups.cd2 = groups.cd2 || e.textures_cd2;
        groups.an = groups.an || e.textures_an;
        groups.nat = groups.nat || e.textures_nat;
        groups.li = groups.li || e.textures_li;
    }
    return groups;
}

// Loads on every call, whatever the flag says, with the groups active at that moment. A direct
// call is therefore the way to bring in groups of add-ons activated since the last load.
void HDRMainWindow::loadSystemTextures()
{
    TextureFiles::LoadSystemTextures(Folders(m_strUserDataFolder), activeTextureGroups(), getProgressDelay());
    m_bSystemTexturesLoaded = true;
}

// Does nothing after the first load, even if the active add-ons have changed since then.
void HDRMainWindow::loadSystemTexturesOnce()
{
    if (!m_bSystemTexturesLoaded)
        loadSystemTextures();
}

// ---- user textures and the texture database -----------------------------------------------------

bool HDRMainWindow::textureSlotFileExists(int slot) const
{
    // This and the next methods only add the user data folder; the slot number is passed on
    // without a range check here.
    return UserTextures::textureSlotFileExists(m_strUserDataFolder, slot);
}

int HDRMainWindow::deleteUserTextureFile(int slot)
{
    return UserTextures::deleteUserTextureFile(m_strUserDataFolder, slot);
}

int HDRMainWindow::deleteAllUserTextureFiles() { return UserTextures::deleteAllUserTextureFiles(m_strUserDataFolder); }

void HDRMainWindow::loadUserTextureSlot(int slot) { UserTextures::loadUserTextureSlot(m_strUserDataFolder, slot); }

void HDRMainWindow::reloadUserTextures() { UserTextures::reloadUserTextures(m_strUserDataFolder); }

// Expects a finished path, ending included. saveTextureDatabase is the entry that asks for a path
// and completes it.
int HDRMainWindow::writeTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return UserTextures::kNoPath;
    // The local object spans the whole write: it exists before the step is announced and goes when
    // the method returns. The step number, 29 here and 30 for reading, must be the same in all
    // calls of one method.
    HDRProgressThread progress(1, 0);
    ProgressAddStep(29, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    ProgressSetValue(29, 0.f);
    const int result = UserTextures::writeTextureDatabase(m_strUserDataFolder, path);
    ProgressSetValue(29, 1.f);
    return result;
}

int HDRMainWindow::readTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return UserTextures::kNoPath;
    HDRProgressThread progress(1, 0);
    ProgressAddStep(30, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    ProgressSetValue(30, 0.f);
    const int result = UserTextures::readTextureDatabase(m_strUserDataFolder, path);
    // Set to 1 also when reading failed, so that the display finishes; success or failure is told
    // by the result alone.
    ProgressSetValue(30, 1.f);
    return result;
}

QString HDRMainWindow::textureDatabaseDialogFolder() const
{
    if (!OptionFolder(&HDROptionsWindow::singleImagesFolderPath).isEmpty())
        return OptionFolder(&HDROptionsWindow::presetsFolderPath);
    return dialogStartFolder();
}

QString HDRMainWindow::selectTextureDatabaseSaveFile()
{
    const QString filter = tr("Texture Database (*.tdb)");
    QString selected = filter;
    // The callback ignores the filter argument, since there is only one filter to choose, and
    // completes the chosen name with the database ending.
    const QString path =
        runFinalSaveDialog(this, tr("Texturdatenbank speichern"),
                           textureDatabaseDialogFolder() + QStringLiteral("/") + tr("My Texturdatabase"), filter,
                           &selected, [](const QString &chosen, const QString &) {
                               return UserTextures::WithDatabaseEnding(chosen);
                           });
    // Remembers the folder in just the case where textureDatabaseDialogFolder started from the
    // last dialog folder. Both depend on the same option being empty, here and in the open dialog,
    // so they have to be changed together.
    if (!path.isEmpty() && OptionFolder(&HDROptionsWindow::singleImagesFolderPath).isEmpty())
        storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

QString HDRMainWindow::selectTextureDatabaseOpenFile()
{
    const QString filter = tr("Texture Database (*.tdb)");
    QString selected = filter;
    const QStringList files =
        runOpenFilesDialog(this, tr("Texturdatenbank einladen"), textureDatabaseDialogFolder(), filter, &selected, false);
    // The dialog answers with a list even for a single file; an empty list becomes the empty path
    // that loadTextureDatabase reports as kNoPath.
    const QString path = files.isEmpty() ? QString() : files.first();
    if (!path.isEmpty() && OptionFolder(&HDROptionsWindow::singleImagesFolderPath).isEmpty())
        storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

// The ending is added here as well, because a caller may pass a path without it. A path from the
// dialog goes through WithDatabaseEnding twice, so that function has to leave a completed path
// unchanged.
int HDRMainWindow::saveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = selectTextureDatabaseSaveFile();
    if (path.isEmpty())
        return UserTextures::kNoPath;
    return writeTextureDatabase(UserTextures::WithDatabaseEnding(path));
}

int HDRMainWindow::loadTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = selectTextureDatabaseOpenFile();
    if (path.isEmpty())
        return UserTextures::kNoPath;
    // Completed in the same way as when saving, so that one name given without its ending leads to
    // the same file in both directions.
    return readTextureDatabase(UserTextures::WithDatabaseEnding(path));
}

// ---- seamless textures ------------------------------------------------------------------------------

int HDRMainWindow::createSeamlessTexture(QString path, int slot)
{
    // Checked before any dialog opens, so a wrong slot costs the user no answers. Then come the
    // file, the method, the structure size (stencil copy only) and the brightness. The texture is
    // made after the last answer, so "Abbrechen" at any question leaves with -11 before anything
    // was built.
    if (slot < UserTextures::kFirstSlot || slot > UserTextures::kLastSlot)
        return UserTextures::kNotUserSlot;
    if (path.isEmpty())
        path = selectImageFile();
    if (path.isEmpty())
        return UserTextures::kNoPath;
    SeamlessTexture::SChoice choice;
    const int method = AskSeamlessQuestion(
        *this, QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"), QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"), QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")});
    if (method == -1)
        return -11;
    // Must keep the order of the four buttons above, since the answer is an index: "Radial" gives
    // 1 and picks eRadial. A box closed without a button (-2) does not end the method but
    // continues with eNone.
    static const int kMethods[4] = {SeamlessTexture::eStencilCopy, SeamlessTexture::eRadial,
                                    SeamlessTexture::eSymmetry, SeamlessTexture::eNone};
    choice.method = method >= 0 ? kMethods[method] : SeamlessTexture::eNone;
    if (choice.method == SeamlessTexture::eStencilCopy) {
        const int size = AskSeamlessQuestion(
            *this, QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße"),
            {QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")},
            {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")});
        if (size == -1)
            return -11;
        // In the order of the three buttons: "feine Strukturen" is index 1 and gives 0.06. Closing
        // the box without a button takes 0.05. For the other methods this question is skipped and
        // the radius stays as SChoice sets it.
        static const float kRadii[3] = {0.03f, 0.06f, 0.1f};
        choice.radius = size >= 0 ? kRadii[size] : 0.05f;
    }
    const int brightness = AskSeamlessQuestion(
        *this, QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")});
    if (brightness == -1)
        return -11;
    // Only the first button switches the adjustment on. The second (1) and a box closed without a
    // button (-2) both leave it off, so the test has to be for 0 exactly.
    choice.brightness = brightness == 0;
    return SeamlessTexture::MakeSeamlessTexture(m_strUserDataFolder, path, slot, choice);
}
