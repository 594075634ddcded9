/*
 * Forwards the dialog's picture and texture requests to the main window through an adapter object
 * that implements the services interface. Each request tests a guarded window pointer first. With
 * the window gone, file pickers answer with an empty string, the slot test with false, the integer
 * calls with -2, and the reload does nothing.
 */
#include "mainwindow/SelectivePainterServices.h"

#include "mainwindow/HDRMainWindow.h"

#include "windows/painter/CSelectivePainter.h"
#include "windows/painter/ISePa_WindowServices.h"

#include <QObject>
#include <QPointer>

namespace {
namespace sepa_services {

class CServices : public QObject, public ISePa_WindowServices
{
public:
    // The owner becomes the QObject parent and deletes this adapter; the window is only observed.
    CServices(HDRMainWindow *window, QObject *owner) : QObject(owner), m_pWindow(window) {}

    QString SelectImageFile() override { return m_pWindow ? m_pWindow->selectImageFile() : QString(); }
    int LoadImageToBuffer(const QString &path, int width, int height, unsigned short *data, int *fileWidth,
                          int *fileHeight, bool progress) override
    {
        // On -2 the pixel buffer and both size outputs are left untouched, so the caller must test
        // the result before reading them.
        return m_pWindow ? m_pWindow->loadImageToBuffer(path, width, height, data, fileWidth, fileHeight, progress)
                         : -2;
    }
    bool TextureSlotFileExists(int slot) override { return m_pWindow && m_pWindow->textureSlotFileExists(slot); }
    int ImportUserTexture(const QString &path, int slot) override
    {
        return m_pWindow ? m_pWindow->createSeamlessTexture(path, slot) : -2;
    }
    int SaveUserTextureAsImage(const QString &path, int slot) override
    {
        return m_pWindow ? m_pWindow->saveTextureAsImage(path, slot) : -2;
    }
    int DeleteUserTextureSlotFile(int slot) override { return m_pWindow ? m_pWindow->deleteUserTextureFile(slot) : -2; }
    int DeleteAllUserTextureSlotFiles() override { return m_pWindow ? m_pWindow->deleteAllUserTextureFiles() : -2; }
    void ReloadUserTextures() override
    {
        if (m_pWindow)
            m_pWindow->reloadUserTextures();
    }
    QString SelectTextureDatabaseOpenFile() override
    {
        return m_pWindow ? m_pWindow->selectTextureDatabaseOpenFile() : QString();
    }
    int LoadTextureDatabase(const QString &path) override { return m_pWindow ? m_pWindow->loadTextureDatabase(path) : -2; }
    QString SelectTextureDatabaseSaveFile() override
    {
        return m_pWindow ? m_pWindow->selectTextureDatabaseSaveFile() : QString();
    }
    int SaveTextureDatabase(const QString &path) override { return m_pWindow ? m_pWindow->saveTextureDatabase(path) : -2; }

private:
    // QPointer turns null by itself when the window is destroyed, so a dialog that outlives the
    // window gets the fallback answers.
    QPointer<HDRMainWindow> m_pWindow;
};

} // namespace sepa_services
} // namespace

// A null window is accepted: the adapter then answers as if the window had gone.
void SelectivePainterServices::install(HDRMainWindow *window, CSelectivePainter *dialog)
{
    if (!dialog)
        return;
    dialog->SetWindowServices(new sepa_services::CServices(window, dialog));
}
