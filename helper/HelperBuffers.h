#pragma once
// Grow-only pixel arrays. A buffer keeps its array when asked for the same or
// a smaller size, so repeated renders of an image do not reallocate; the
// clear policy decides when a new array is zero-filled (at once, on first
// access, or never). No locking: the owner serialises creation and first use.

#include "helper/HelperExceptions.h"

#include <QSize>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Helper {

class CGrowingBufferBase
{
public:
    enum EClearPolicy : std::int32_t {
        eCP_NO_CLEAR = 0,     // a new array keeps what the allocator returned
        eCP_ON_CREATE = 1,    // a new array is zero-filled at once
        eCP_ON_FIRST_USE = 2, // zero-filled the first time its data is asked for
    };
};

template <typename T> class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    // Virtual so that a buffer owned through a base pointer is freed whole.
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }
    // The array is owned: copies would free it twice.
    CGrowingBuffer(const CGrowingBuffer &) = delete;
    CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;

    // Makes the buffer hold at least `count` elements. Returns false when the
    // current array is already large enough (array, contents, policy and
    // cleared flag are kept; `policy` is then ignored), true when a new
    // array was made. Throws std::bad_alloc, leaving the buffer empty.
    bool tCreate(std::uint32_t count, EClearPolicy policy = eCP_ON_CREATE);

    // The data access: applies a pending first-use clear; null when there is
    // no array or it holds no elements.
    T *HandleClearPolicy();

    // Frees the array and returns the buffer to its empty state.
    virtual void Destroy();

    std::uint32_t GetElementCount() const { return m_uiElementCount; }
    EClearPolicy GetClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }

protected:
    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    std::uint32_t m_uiElementCount = 0;
    T *m_pData = nullptr;
};

// A growing buffer sized by an image with n values per pixel. After reuse
// for a smaller image the size describes only the front part of the array.
template <typename T, int n> class CImageBuffer : public CGrowingBuffer<T>
{
public:
    using EClearPolicy = CGrowingBufferBase::EClearPolicy;
    static constexpr int kValuesPerPixel = n;

    // Throws CExceptionInvalidParameter, leaving the buffer unchanged, for a
    // side of 0 or less and for sizes whose value count does not fit the
    // buffer's 32-bit element count.
    bool Create(const QSize &size, EClearPolicy policy = CGrowingBufferBase::eCP_ON_CREATE);
    void Destroy() override;
    QSize GetSize() const { return m_Size; }

protected:
    QSize m_Size{0, 0};
};

// One Qt ARGB32 word (0xAARRGGBB) per pixel, rows packed.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// Interleaved 16-bit R, G, B, rows packed: the RGB48 image.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // Fills the image with the grey checkerboard shown behind transparent
    // or missing content. False for a buffer without a size.
    bool SetCheckerboard();
};

// One 16-bit value per pixel, rows packed: masks and mono planes.
class CMono16Buffer : public CImageBuffer<unsigned short, 1>
{
};

// ---- implementation -------------------------------------------------------

namespace Detail {
inline const char *ClearPolicyName(CGrowingBufferBase::EClearPolicy policy)
{
    switch (policy) {
    case CGrowingBufferBase::eCP_NO_CLEAR:
        return "eCP_NO_CLEAR";
    case CGrowingBufferBase::eCP_ON_CREATE:
        return "eCP_ON_CREATE";
    default:
        return "eCP_ON_FIRST_USE";
    }
}
} // namespace Detail

template <typename T> bool CGrowingBuffer<T>::tCreate(std::uint32_t count, EClearPolicy policy)
{
    if (m_pData && count <= m_uiElementCount)
        return false;
    Destroy(); // virtual: an image buffer also forgets its size here
    m_pData = new T[count];
    m_uiElementCount = count;
    m_bCleared = false;
    m_eClearPolicy = policy;
    if (policy == eCP_ON_CREATE && m_pData && count != 0) {
        std::memset(static_cast<void *>(m_pData), 0, std::size_t(count) * sizeof(T));
        m_bCleared = true;
    }
    std::printf("CGrowingBuffer::tCreate() -> Size: %llu - Clear policy: %s\n",
                static_cast<unsigned long long>(m_uiElementCount) * sizeof(T), Detail::ClearPolicyName(policy));
    return true;
}

template <typename T> T *CGrowingBuffer<T>::HandleClearPolicy()
{
    if (!m_bCleared && m_eClearPolicy == eCP_ON_FIRST_USE) {
        std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
        if (m_pData && m_uiElementCount != 0) {
            std::memset(static_cast<void *>(m_pData), 0, std::size_t(m_uiElementCount) * sizeof(T));
            m_bCleared = true;
        }
    }
    return (m_pData && m_uiElementCount > 0) ? m_pData : nullptr;
}

template <typename T> void CGrowingBuffer<T>::Destroy()
{
    if (!m_pData && m_uiElementCount == 0)
        return;
    std::printf("CGrowingBuffer::Destroy() -> Size: %llu\n",
                static_cast<unsigned long long>(m_uiElementCount) * sizeof(T));
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_uiElementCount = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

template <typename T, int n> bool CImageBuffer<T, n>::Create(const QSize &size, EClearPolicy policy)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw CExceptionInvalidParameter();
    const std::uint64_t count = std::uint64_t(size.width()) * std::uint64_t(size.height()) * std::uint64_t(n);
    // A count that wrapped would leave an array smaller than the image.
    if (count > UINT32_MAX)
        throw CExceptionInvalidParameter();
    const bool created = this->tCreate(static_cast<std::uint32_t>(count), policy);
    m_Size = size;
    return created;
}

template <typename T, int n> void CImageBuffer<T, n>::Destroy()
{
    CGrowingBuffer<T>::Destroy();
    m_Size = QSize(0, 0);
}

} // namespace Helper
