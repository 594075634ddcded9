/*
 * Keeps one picture buffer for each enabled composite slot and a checkerboard, created at one
 * common size, and applies crop, mirror, flip and rotation to them. Until tCreateImages() has
 * succeeded, GetImage() hands out an empty fallback instead of a slot. The geometry overrides all
 * run through tPerformOnAllImages() with a task number.
 */
#include "model/painter/CSePa_ImageContainer.h"

#include <cstdio>

CSePa_ImageContainer::CSePa_ImageContainer(QObject *owner)
    : QObject(owner), CSePa_BufferContainer<TSePa_ImageBuffer>(owner)
{
    for (int i = 0; i < 8; ++i) {
        m_Images[std::size_t(i)].GetParam()->iKind = 19;
        m_Images[std::size_t(i)].GetParam()->iIdx = i;
    }
}

CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

bool CSePa_ImageContainer::Enabled(int slot)
{
    // The slot position is turned into a sub type id first; -1 marks a position without one and is
    // never passed on to sIsEnabled().
    const int id = CSePa_MaskDescription::sGetSubType(eMT_COMPOSITE, slot);
    return id != -1 && CSePa_MaskDescription::sIsEnabled(eMT_COMPOSITE, id);
}

void CSePa_ImageContainer::tCreateImages(const QSize &size)
{
    // A repeated call with the same size keeps the pictures. One enabled slot that does not fit is
    // enough to drop the whole set.
    if (m_bCreated) {
        bool differs = false;
        for (int i = 0; i < 8 && !differs; ++i)
            if (Enabled(i))
                differs = !IsBufferValid(m_Images[std::size_t(i)], size);
        if (!differs)
            return;
        DestroyImages();
    }
    ResetCounters();
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    try {
        for (int i = 0; i < 8; ++i)
            if (Enabled(i))
                CreateBuffer(m_Images[std::size_t(i)], size, Helper::CGrowingBufferBase::eCP_ON_FIRST_USE);
        CreateBuffer(m_Checkerboard, size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    } catch (...) {
        // Some buffers may exist already when one fails, so all are freed before the caller sees
        // the exception.
        DestroyImages();
        throw;
    }
    m_Checkerboard.SetCheckerboard();
    SetCreated(size);
}

void CSePa_ImageContainer::DestroyImages()
{
    ResetCounters();
    DestroyBuffer(m_Checkerboard);
    for (auto &b : m_Images)
        DestroyBuffer(b);
    CommitDestroy();
}

void CSePa_ImageContainer::tCheckImages() const
{
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Size.width() <= 0 || m_Size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
}

TSePa_ImageBuffer &CSePa_ImageContainer::GetImage(int index)
{
    if (m_bCreated && index >= 0 && index < 8)
        return m_Images[std::size_t(index)];
    // The fallback is shared, so it is emptied on each use and carries nothing over from a former
    // caller.
    m_Fallback.SetSize(QSize(0, 0));
    m_Fallback.Destroy();
    m_Fallback.GetParam()->Reset();
    return m_Fallback;
}

void CSePa_ImageContainer::tPerformOnAllImages(int task, void *selector, const QRect &rect, TSePa_ImageBuffer &work)
{
    // A null selector gives -1, which as unsigned is far above 7 and so selects all slots; a
    // selector of 3 touches slot 3 alone.
    const int sel = selector ? *static_cast<const int *>(selector) : -1;
    for (int i = 0; i < 8; ++i)
        if ((unsigned(sel) > 7 || sel == i) && Enabled(i))
            tPerformTask(task, rect, work, m_Images[std::size_t(i)]);
    tPerformTask(task, rect, work, m_Checkerboard);
    // The task has moved the pattern too, so it is drawn afresh.
    m_Checkerboard.SetCheckerboard();
}

void CSePa_ImageContainer::tPerformCrop(void *s, const QRect &rect, TSePa_ImageBuffer &work)
{
    std::printf("CSePa_ImageContainer::tPerformCrop()\n");
    tPerformOnAllImages(0, s, rect, work);
}
void CSePa_ImageContainer::tPerformMirror(void *s, TSePa_ImageBuffer &work)
{
    std::printf("CSePa_ImageContainer::tPerformMirror()\n");
    tPerformOnAllImages(1, s, QRect(), work);
}
void CSePa_ImageContainer::tPerformFlip(void *s, TSePa_ImageBuffer &work)
{
    std::printf("CSePa_ImageContainer::tPerformFlip()\n");
    tPerformOnAllImages(2, s, QRect(), work);
}
void CSePa_ImageContainer::tPerformRotateLeft(void *s, TSePa_ImageBuffer &work)
{
    std::printf("CSePa_ImageContainer::tPerformRotateLeft()\n");
    tPerformOnAllImages(3, s, QRect(), work);
}
void CSePa_ImageContainer::tPerformRotateRight(void *s, TSePa_ImageBuffer &work)
{
    std::printf("CSePa_ImageContainer::tPerformRotateRight()\n");
    tPerformOnAllImages(4, s, QRect(), work);
}
