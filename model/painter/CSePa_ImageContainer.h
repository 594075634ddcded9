#pragma once
// The pictures of the composite masks: one RGB48 image per composite slot at
// the painter's image size, and a checkerboard that stands in for a slot
// without a picture.
#include "model/painter/CSePa_Buffers.h"
#include "model/painter/CSePa_MaskDescription.h"

#include <QObject>

#include <array>

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer>
{
    Q_OBJECT
public:
    explicit CSePa_ImageContainer(QObject *owner);
    ~CSePa_ImageContainer() override;

    void tCreateImages(const QSize &size);
    void DestroyImages();
    void tCheckImages() const;
    TSePa_ImageBuffer &GetImage(int index);
    TSePa_ImageBuffer &GetCheckerboard() { return m_Checkerboard; }

    void tSave(QSettings *settings, const QString &folder);
    void tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion *version,
               const QSize &expected = QSize());

protected:
    void tPerformCrop(void *selector, const QRect &rect, TSePa_ImageBuffer &work) override;
    void tPerformMirror(void *selector, TSePa_ImageBuffer &work) override;
    void tPerformFlip(void *selector, TSePa_ImageBuffer &work) override;
    void tPerformRotateLeft(void *selector, TSePa_ImageBuffer &work) override;
    void tPerformRotateRight(void *selector, TSePa_ImageBuffer &work) override;

private:
    void tPerformOnAllImages(int task, void *selector, const QRect &rect, TSePa_ImageBuffer &work);
    static bool Enabled(int slot);

    std::array<TSePa_ImageBuffer, 8> m_Images;
    TSePa_ImageBuffer m_Fallback;
    TSePa_ImageBuffer m_Checkerboard;
};
