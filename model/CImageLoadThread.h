#pragma once
// Parallel decoding of image files into FreeImage bitmaps: one CLoadThread
// per file, started by CImageLoader in waves of at most the ideal thread
// count. The loader can also only test which files are readable images.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <cstdint>
#include <memory>

struct FIBITMAP;
class CExposure;

// The result of a thread asked only to test a file: the file is a readable
// image. Not a bitmap: never unload it.
FIBITMAP *const kLoadCheckMarker = reinterpret_cast<FIBITMAP *>(1);

class CLoadThread : public QThread
{
    Q_OBJECT

public:
    CLoadThread(const QString &path, bool load);
    ~CLoadThread() override;

    QString Path() const { return m_strPath; }
    bool Load() const { return m_bLoad; }
    // Null on failure; kLoadCheckMarker for a readable image when not loading.
    FIBITMAP *Result() const { return m_pResult; }
    // Average luminance of a RAW file's embedded preview; -1 when not measured.
    float PreviewLuminance() const { return m_fPreviewLuminance; }
    // CImageFile::EError of the load (eINCOMPLETE comes with a bitmap).
    int Error() const { return m_iError; }
    // With direct reading on, a file that CImageFile::LoadTiffDirect takes
    // gives a header bitmap without pixels as its result and its picture
    // here; the thread owns the block until TakeRGB48.
    void SetDirectRGB48(bool on) { m_bDirectRGB48 = on; }
    std::uint16_t *TakeRGB48()
    {
        std::uint16_t *pixels = m_pRGB48;
        m_pRGB48 = nullptr;
        return pixels;
    }

protected:
    void run() override;

private:
    QString m_strPath;
    bool m_bLoad;
    FIBITMAP *m_pResult = nullptr;
    float m_fPreviewLuminance = -1.0f;
    int m_iError = 0;
    bool m_bDirectRGB48 = false;
    std::uint16_t *m_pRGB48 = nullptr;
};

class CImageLoader
{
    Q_DECLARE_TR_FUNCTIONS(CImageLoader)

public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;

    // Appends a thread for the file; nothing starts yet.
    void AddFile(const QString &path, bool load);
    // Runs every thread in waves and collects the results in the order the
    // files were added; blocks until all have finished.
    void Run();
    bool HasUnstartedThreads() const;
    // Sends the share of finished threads as the value of progress step 1.
    void UpdateProgress();
    void DeleteThreads();

    // After Run: one entry per added file. The bitmaps belong to the caller.
    const QVector<FIBITMAP *> &Bitmaps() const { return m_Bitmaps; }
    const QVector<float> &PreviewLuminances() const { return m_PreviewLuminances; }
    const QVector<int> &Errors() const { return m_Errors; }
    // Direct reading (off at the start): 16-bit RGB TIFF files
    // are read straight into RGB48 blocks (CImageFile::LoadTiffDirect). Their
    // entry in Bitmaps() is then a header bitmap without pixels, and
    // TakeRGB48(i) hands over the picture (null for every other entry). Only
    // callers that turn such pairs into exposures switch it on. Blocks not
    // taken are freed with the loader.
    void SetDirectRGB48(bool on) { m_bDirectRGB48 = on; }
    std::uint16_t *TakeRGB48(int index);

    // Threads of one wave at most; <= 0 means no limit. Starts at the ideal
    // thread count.
    void SetThreadLimit(int limit) { m_iThreadLimit = limit; }
    // Threads started in each wave of the last Run.
    const QVector<int> &WaveSizes() const { return m_WaveSizes; }

private:
    int m_iThreadLimit;
    QVector<CLoadThread *> m_Threads;
    QVector<FIBITMAP *> m_Bitmaps;
    QVector<float> m_PreviewLuminances;
    QVector<int> m_Errors;
    QVector<int> m_WaveSizes;
    bool m_bDirectRGB48 = false;
    QVector<std::uint16_t *> m_RGB48;
};

// Files that loaded with CImageFile::eINCOMPLETE since the last take, each
// once, in the order they were found. Every loader records them (the load
// threads and the series jobs' bitmap loads), so that the window that
// opened the pictures can tell the user once they are shown. Thread-safe.
void NoteIncompleteLoad(const QString &path);
QStringList TakeIncompleteLoads();

// Loads one image file into a new exposure of the given kind (loading,
// development-size rescale, SetFile and Prepare). Throws CExposureFileError
// (a Helper::CExceptionIOFailure) with the file name and the reason when
// the file is no readable image or cannot be turned into an exposure.
std::unique_ptr<CExposure> LoadExposureFile(const QString &path);
