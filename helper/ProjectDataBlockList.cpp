/*
 * Gathers data blocks as five parallel arrays and passes them in one call to a writer or reader
 * shared by the whole program. The two function pointers are atomic, so one thread may install
 * them while another saves or loads. Save and Load differ only in the pointer they fetch; Run does
 * the checking and the call.
 */
#include "helper/ProjectDataBlockList.h"
#include "helper/HelperExceptions.h"

#include <atomic>

namespace {
std::atomic<SProjectDataBlockList::FDataBufferFunction> g_saveFunction{nullptr};
std::atomic<SProjectDataBlockList::FDataBufferFunction> g_loadFunction{nullptr};
} // namespace

void SProjectDataBlockList::SetDataBufferFunctions(FDataBufferFunction save, FDataBufferFunction load)
{
    g_saveFunction = save;
    g_loadFunction = load;
}

void SProjectDataBlockList::Init()
{
    m_Names.reserve(kPreallocated);
    m_Data.reserve(kPreallocated);
    m_Widths.reserve(kPreallocated);
    m_Heights.reserve(kPreallocated);
    m_ElementSizes.reserve(kPreallocated);
    Clear();
}

void SProjectDataBlockList::Clear()
{
    m_Names.resize(0);
    m_Data.resize(0);
    m_Widths.resize(0);
    m_Heights.resize(0);
    m_ElementSizes.resize(0);
}

void SProjectDataBlockList::Append(const QString &name, void *data, int width, int height, int elementSize)
{
    m_Names.append(name);
    m_Data.append(static_cast<char *>(data));
    m_Widths.append(width);
    m_Heights.append(height);
    m_ElementSizes.append(elementSize);
}

int SProjectDataBlockList::Save() { return Run(g_saveFunction.load()); }

int SProjectDataBlockList::Load() { return Run(g_loadFunction.load()); }

int SProjectDataBlockList::Run(FDataBufferFunction function)
{
    const qsizetype n = m_Names.size();
    // The function gets one count for five bare pointers, so arrays of unequal length, possible
    // because the members are public, would be read past an end.
    const bool consistent = n > 0 && m_Data.size() == n && m_Widths.size() == n && m_Heights.size() == n
        && m_ElementSizes.size() == n;
    if (consistent && function
        && function(int(n), m_Names.data(), m_Data.data(), m_Widths.data(), m_Heights.data(), m_ElementSizes.data())
            == 0)
        return 0;
    throw Helper::CExceptionIOFailure();
}
