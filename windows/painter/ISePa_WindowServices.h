#pragma once
// What the selective painter's pages and texture selector need of the main
// window: picture files for the composite slots and the user textures with
// their database. The main window serves it; tests serve their own. Results
// are the main window's codes: 0 done, anything else failed (the main
// window has shown its own message where it has one).
#include <QString>

class ISePa_WindowServices
{
public:
    virtual ~ISePa_WindowServices() = default;

    // The open dialog for one picture; empty when cancelled.
    virtual QString SelectImageFile() = 0;
    // A picture into a caller's RGB48 buffer of width x height (stretched,
    // Catmull-Rom, when its size differs); its own size into the outputs.
    // 0; -1 unreadable; -2 no buffer; -7 a side below 1; -8 empty path.
    virtual int LoadImageToBuffer(const QString &path, int width, int height, unsigned short *data, int *fileWidth,
                                  int *fileHeight, bool progress) = 0;

    // User texture slots 800..863 and their files "sp_%03d.dat".
    virtual bool TextureSlotFileExists(int slot) = 0;
    virtual int ImportUserTexture(const QString &path, int slot) = 0;
    virtual int SaveUserTextureAsImage(const QString &path, int slot) = 0;
    virtual int DeleteUserTextureSlotFile(int slot) = 0;
    virtual int DeleteAllUserTextureSlotFiles() = 0;
    virtual void ReloadUserTextures() = 0;
    virtual QString SelectTextureDatabaseOpenFile() = 0;
    virtual int LoadTextureDatabase(const QString &path) = 0;
    virtual QString SelectTextureDatabaseSaveFile() = 0;
    virtual int SaveTextureDatabase(const QString &path) = 0;
};
