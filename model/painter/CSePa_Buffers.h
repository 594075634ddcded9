/*
 * Gives each buffer pixel operations that write into a second buffer, and a container that applies
 * them to a whole set. A public call such as Crop() enters Geometry(), which creates the shared
 * work buffer at the new size and calls the derived class's tPerform hook. tPerformTask() then
 * transforms one buffer into the work buffer, resizes that buffer and copies the result back. The
 * container's size changes only after the hook has returned. Data pointers fetched before such a
 * call must be fetched again, since resizing replaces the arrays.
 */
#pragma once
// Painter buffers (a grey16 mask or an RGB48 image with its parameter
// record) and the container base that carries all buffers of one kind
// through crop, mirror, flip and rotation and lists them for the project's
// data files.
#include "model/painter/CSePa_Params.h"

#include "helper/HelperBuffers.h"
#include "helper/HelperExceptions.h"
#include "helper/ProjectDataBlockList.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

// Adds a size-checked set of transforms and an owned parameter record to a pixel array. The record
// exists from construction to destruction, independent of whether an array does.
template <class T_BASE, class T_PARAM> class CSePa_Buffer : public T_BASE
{
public:
    using T_Value = unsigned short;
    static constexpr int kValues = T_BASE::kValuesPerPixel;
    using SPixel = unsigned short;

    CSePa_Buffer() : m_pParam(new T_PARAM) {}
    ~CSePa_Buffer() override { delete m_pParam; }

    T_PARAM *GetParam() const { return m_pParam; }
    bool m_bAlphaDisplay = true;

    int Width() const { return this->m_Size.width(); }
    int Height() const { return this->m_Size.height(); }
    void SetSize(const QSize &s) { this->m_Size = s; }
    // Tells only that an array exists; IsValid() also asks for a positive size, which the
    // transforms need for their offsets.
    bool HoldsData() const { return this->m_pData && this->m_uiElementCount != 0; }
    bool IsValid() const { return HoldsData() && Width() > 0 && Height() > 0; }
    // Widened before multiplying: 50000 x 50000 pixels of three values make 7.5 billion, beyond 32
    // bits.
    std::int64_t ValueCount() const { return std::int64_t(Width()) * Height() * kValues; }
    // Goes through HandleClearPolicy() even for reading, which is why the transforms take their
    // source as non-const.
    unsigned short *Data() { return this->HandleClearPolicy(); }

    // Creates the array anew for `size`, keeping the clear policy; the
    // content is not kept. Throws CExceptionInvalidParameter for a side <= 0
    // and std::bad_alloc when memory runs out; the new array is made before
    // the old one goes, so a failed resize leaves buffer and content intact.
    void tResize(const QSize &size)
    {
        std::printf("CSePa_Buffer::tResize()\n");
        // After the swaps the temporary holds the old array and releases it on return. m_pParam is
        // not swapped, so the buffer's record survives a resize.
        CSePa_Buffer fresh;
        fresh.Create(size, this->m_eClearPolicy);
        std::swap(this->m_pData, fresh.m_pData);
        std::swap(this->m_uiElementCount, fresh.m_uiElementCount);
        std::swap(this->m_bCleared, fresh.m_bCleared);
        std::swap(this->m_eClearPolicy, fresh.m_eClearPolicy);
        std::swap(this->m_Size, fresh.m_Size);
    }

    bool CopyFrom(CSePa_Buffer &source)
    {
        // Compares element counts and not shapes: 4 x 6 and 6 x 4 would both pass. tPerformTask()
        // resizes first, so there the shapes agree.
        if (!IsValid() || !source.IsValid() || this->m_uiElementCount != source.m_uiElementCount)
            return false;
        unsigned short *d = Data();
        const unsigned short *s = source.Data();
        std::memcpy(d, s, std::size_t(this->m_uiElementCount) * sizeof(unsigned short));
        return true;
    }

    bool CropTo(const QRect &r, CSePa_Buffer &t)
    {
        // The target must already have the rectangle's size. The room is checked by subtraction:
        // with width 100 and left 90 there are 10 columns left, so a width of 20 is refused.
        if (!IsValid() || t.Width() != r.width() || t.Height() != r.height() || !t.HoldsData() || r.left() < 0 ||
            r.top() < 0 || Height() - r.top() < r.height() || Width() - r.left() < r.width())
            return false;
        const unsigned short *s = Data();
        unsigned short *d = t.Data();
        // Rows are packed without padding. For three values per pixel, width 100 and a 20 wide
        // crop at (10, 5), row 2 is read from value (7 * 100 + 10) * 3 = 2130 and written to value
        // 120.
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(d + std::int64_t(y) * r.width() * kValues,
                        s + (std::int64_t(y + r.top()) * Width() + r.left()) * kValues,
                        std::size_t(r.width()) * kValues * 2);
        return true;
    }

    // target(f(x, y)) = this(x, y) for a pixel map f into a target of size ts.
    template <class F> bool MapTo(CSePa_Buffer &t, const QSize &ts, F f)
    {
        // The map's results are not checked per pixel, so f must stay inside ts. It must also be
        // one to one, or pixels of the target keep what the work buffer held before.
        if (!IsValid() || t.GetSize() != ts || !t.HoldsData())
            return false;
        const unsigned short *s = Data();
        unsigned short *d = t.Data();
        const int W = Width(), H = Height(), tw = ts.width();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The target offset uses the target's width, which differs from W after a
                // rotation.
                const QPoint p = f(x, y, W, H);
                std::memcpy(d + (std::int64_t(p.y()) * tw + p.x()) * kValues, s + (std::int64_t(y) * W + x) * kValues,
                            kValues * 2);
            }
        return true;
    }
    bool MirrorTo(CSePa_Buffer &t)
    {
        // With W = 4, column 0 goes to column 3 and column 1 to column 2.
        return MapTo(t, this->m_Size, [](int x, int y, int W, int) { return QPoint(W - 1 - x, y); });
    }
    bool FlipTo(CSePa_Buffer &t)
    {
        return MapTo(t, this->m_Size, [](int x, int y, int, int H) { return QPoint(x, H - 1 - y); });
    }
    bool RotateLeftTo(CSePa_Buffer &t)
    {
        // Counter-clockwise: in a 4 x 3 picture the top right pixel (3, 0) lands at (0, 0) of the
        // 3 x 4 target.
        return MapTo(t, this->m_Size.transposed(), [](int x, int y, int W, int) { return QPoint(y, W - 1 - x); });
    }
    bool RotateRightTo(CSePa_Buffer &t)
    {
        // Clockwise: in a 4 x 3 picture the top left pixel (0, 0) lands at (2, 0), the top right
        // corner of the target.
        return MapTo(t, this->m_Size.transposed(), [](int x, int y, int, int H) { return QPoint(H - 1 - y, x); });
    }

    void Invert()
    {
        // Set even without an array. An untouched buffer of zeros turns into 65535 everywhere, so
        // it now has content that tPerformTask() must carry along.
        m_pParam->bOccupied = true;
        if (!IsValid())
            return;
        unsigned short *d = Data();
        for (std::int64_t i = 0; i < std::int64_t(this->m_uiElementCount); ++i)
            d[i] = std::uint16_t(~d[i]);
    }

private:
    T_PARAM *m_pParam;
};

using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

// Derived classes own the buffers and decide in the tPerform hooks which of them a selector means;
// this base supplies the size bookkeeping, the work buffer and the counters.
template <class T_BUFFER> class CSePa_BufferContainer
{
public:
    explicit CSePa_BufferContainer(QObject *parent) : m_pParentObject(parent) { m_DataBlocks.Init(); }
    CSePa_BufferContainer(const CSePa_BufferContainer &) = delete;
    CSePa_BufferContainer &operator=(const CSePa_BufferContainer &) = delete;

    bool IsCreated() const { return m_bCreated; }
    QSize GetSize() const { return m_Size; }

    static QString GetDataFileName(const QString &folder, const QString &prefix, int index)
    {
        // Pads the index to two digits without cutting longer ones: prefix "Mask" gives Mask07.dat
        // for 7 and Mask123.dat for 123.
        return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
    }

    bool IsBufferValid(const T_BUFFER &b, const QSize &size) const
    {
        // Compares sizes only; it does not tell whether the buffer holds an array.
        const bool ok = b.GetSize() == size;
        std::printf("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %d / %d ) - Requested size: ( "
                    "%d / %d ) -> %s\n",
                    b.GetSize().width(), b.GetSize().height(), size.width(), size.height(), ok ? "Valid" : "Invalid");
        return ok;
    }

    // The numbers 0 to 4 are the task codes that Geometry() and tPerformTask() both switch on, so
    // the three places must change together.
    void Crop(void *selector, const QRect &rect) { Geometry(0, selector, rect); }
    void Mirror(void *selector) { Geometry(1, selector, QRect()); }
    void Flip(void *selector) { Geometry(2, selector, QRect()); }
    void RotateLeft(void *selector) { Geometry(3, selector, QRect()); }
    void RotateRight(void *selector) { Geometry(4, selector, QRect()); }

    // Runs one task from `buffer` into the work buffer and takes the result back.
    void tPerformTask(int task, const QRect &rect, T_BUFFER &work, T_BUFFER &buffer)
    {
        bool ran = false, ok = false;
        // An unoccupied buffer has no content worth moving and skips the transform, but is still
        // resized below so that it keeps the container's size.
        if (buffer.GetParam()->bOccupied) {
            std::printf("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task.\n");
            ran = true;
            switch (task) {
            case 0: ok = buffer.CropTo(rect, work); break;
            case 1: ok = buffer.MirrorTo(work); break;
            case 2: ok = buffer.FlipTo(work); break;
            case 3: ok = buffer.RotateLeftTo(work); break;
            case 4: ok = buffer.RotateRightTo(work); break;
            default: ran = false; break;
            }
        }
        // Must come before CopyFrom(), which refuses differing element counts. From here on the
        // old pixels exist only in the work buffer. A buffer without an array stays without one.
        if (buffer.HoldsData())
            buffer.tResize(work.GetSize());
        if (ran && ok)
            buffer.CopyFrom(work);
    }

    // Keeps the bare pointer, so the buffer must outlive its entry.
    void AddDataBlock(const QString &name, T_BUFFER *buffer) { m_DataEntries.append({name, buffer}); }

    void tFillDataBlockList()
    {
        // Cleared before the check, so the list is empty when the exception leaves. The pointers
        // are fetched anew for each entry, because tResize() may have replaced the arrays since
        // the last fill.
        m_DataBlocks.Clear();
        if (m_DataEntries.isEmpty())
            throw Helper::CExceptionIOFailure();
        for (const SEntry &e : m_DataEntries) {
            unsigned short *data = e.buffer->Data();
            m_DataBlocks.Append(e.name, data, e.buffer->Width(), e.buffer->Height(), 2 * T_BUFFER::kValues);
            std::printf("%s  0x%llx   %d   %d   %d\n", qPrintable(e.name),
                        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(data)), e.buffer->Width(),
                        e.buffer->Height(), 2 * T_BUFFER::kValues);
        }
    }

    struct SEntry {
        QString name;
        T_BUFFER *buffer = nullptr;
    };

protected:
    // The hooks receive the work buffer already created at the new size, while GetSize() still
    // returns the old one.
    virtual void tPerformCrop(void *selector, const QRect &rect, T_BUFFER &work) = 0;
    virtual void tPerformMirror(void *selector, T_BUFFER &work) = 0;
    virtual void tPerformFlip(void *selector, T_BUFFER &work) = 0;
    virtual void tPerformRotateLeft(void *selector, T_BUFFER &work) = 0;
    virtual void tPerformRotateRight(void *selector, T_BUFFER &work) = 0;

    void SetCreated(const QSize &size)
    {
        // Opens the way for Geometry(), which does nothing until this has run. Call it after the
        // CreateBuffer() calls, as it reports their counters.
        m_bCreated = true;
        m_Size = size;
        if (m_uiBufferCount != 0)
            std::printf("CSePa_BufferContainer::SetCreated() -> %llu Buffer created (%d/%d = %.1f MB).\n",
                        static_cast<unsigned long long>(m_uiBufferCount), size.width(), size.height(),
                        double(m_uiByteCount) / 1048576.0);
    }
    void CommitDestroy()
    {
        if (m_uiBufferCount != 0)
            std::printf("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %llu Buffer destroyed (%.1f MB).\n",
                        static_cast<unsigned long long>(m_uiBufferCount), double(m_uiByteCount) / 1048576.0);
    }
    // CreateBuffer() and DestroyBuffer() both add to the same counters. Without a reset in
    // between, three buffers created and then destroyed would be reported as six. It also clears
    // m_bCreated, so it belongs before SetCreated().
    void ResetCounters()
    {
        m_bCreated = false;
        m_Size = QSize(0, 0);
        m_uiBufferCount = 0;
        m_uiByteCount = 0;
    }
    void CountBuffer(const T_BUFFER &b)
    {
        ++m_uiBufferCount;
        // Elements are 16-bit values: 1000 x 1000 pixels of three values count as 6000000 bytes,
        // reported as 5.7 MB.
        m_uiByteCount += std::uint64_t(b.GetElementCount()) * 2;
    }
    // Frees one buffer's array (counted) and resets its record.
    void DestroyBuffer(T_BUFFER &b)
    {
        if (!b.HoldsData())
            return;
        // Counted first, while the element count still describes the array.
        CountBuffer(b);
        b.SetSize(QSize(0, 0));
        b.Destroy();
        b.GetParam()->Reset();
    }
    // Creates one buffer's array for `size` with `policy` (counted).
    void CreateBuffer(T_BUFFER &b, const QSize &size, Helper::CGrowingBufferBase::EClearPolicy policy)
    {
        // If the creation throws, the record and the counters are left as they were.
        b.Create(size, policy);
        b.GetParam()->Reset();
        CountBuffer(b);
    }

    QObject *m_pParentObject;
    bool m_bCreated = false;
    QSize m_Size{0, 0};
    // Holds an array only while Geometry() runs; all buffers of a call share it one after another.
    T_BUFFER m_WorkBuffer;
    SProjectDataBlockList m_DataBlocks;
    QVector<SEntry> m_DataEntries;
    std::uint64_t m_uiBufferCount = 0;
    std::uint64_t m_uiByteCount = 0;

private:
    void Geometry(int task, void *selector, const QRect &arg)
    {
        if (!m_bCreated)
            return;
        QSize newSize = m_Size;
        QRect r;
        if (task == 0) {
            // The argument's right and bottom lie one past the last column and row.
            r = QRect(QPoint(arg.x(), arg.y()), QPoint(arg.x() + arg.width() - 2, arg.y() + arg.height() - 2));
            // An argument with left 10 and right 110 has a QRect width of 101; r then ends at
            // column 109 and is 100 wide. An empty crop is refused before any buffer is touched.
            if (r.width() <= 0 || r.height() <= 0)
                throw Helper::CExceptionInvalidParameter();
            std::printf("CSePa_BufferContainer::Crop() -> TL = %d/%d   BR = %d/%d\n", r.top(), r.left(), r.bottom(),
                        r.right());
            newSize = r.size();
        } else if (task == 3 || task == 4) {
            if (m_Size.width() <= 0 || m_Size.height() <= 0)
                throw Helper::CExceptionInvalidParameter();
            newSize = m_Size.transposed();
        }
        // Created before the hook runs, so a failed allocation leaves the buffers unchanged.
        m_WorkBuffer.Create(newSize, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        m_WorkBuffer.GetParam()->Reset();
        // Releases the work buffer when a hook throws as well as on the normal way out, and resets
        // its record for the next call.
        struct SWorkRelease {
            T_BUFFER &w;
            ~SWorkRelease()
            {
                w.SetSize(QSize(0, 0));
                w.Destroy();
                w.GetParam()->Reset();
            }
        } release{m_WorkBuffer};
        switch (task) {
        case 0: tPerformCrop(selector, r, m_WorkBuffer); break;
        case 1: tPerformMirror(selector, m_WorkBuffer); break;
        case 2: tPerformFlip(selector, m_WorkBuffer); break;
        case 3: tPerformRotateLeft(selector, m_WorkBuffer); break;
        default: tPerformRotateRight(selector, m_WorkBuffer); break;
        }
        // Mirror and flip keep the size. The others store it only now, since the hooks may still
        // need the old one.
        if (task == 0 || task == 3 || task == 4)
            m_Size = newSize;
    }
};
