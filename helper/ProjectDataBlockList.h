#pragma once
// The raw data blocks (file path, memory, width, height, bytes per element)
// that a project participant hands over in one call to be written to, or
// read from, its project data folder in parallel. The list owns none of the
// blocks; they must stay allocated (and, for loading, have their final size)
// until Save or Load returns.

#include <QString>
#include <QVarLengthArray>

class SProjectDataBlockList
{
public:
    // Shape of the main window's parallel block writer and reader: count
    // blocks, five parallel arrays; 0 on success. Entries with null data are
    // skipped by them.
    using FDataBufferFunction = int (*)(int count, QString *names, char **data, int *widths, int *heights,
                                        int *elementSizes);

    // The main window installs its writer and reader once at construction;
    // until then (and after a reset with nulls) Save and Load fail.
    static void SetDataBufferFunctions(FDataBufferFunction save, FDataBufferFunction load);

    static constexpr int kPreallocated = 256;

    QVarLengthArray<QString, kPreallocated> m_Names; // full path of each block's file
    QVarLengthArray<char *, kPreallocated> m_Data;   // not owned; null entries are skipped
    QVarLengthArray<int, kPreallocated> m_Widths;    // in elements
    QVarLengthArray<int, kPreallocated> m_Heights;   // in rows
    QVarLengthArray<int, kPreallocated> m_ElementSizes; // bytes per element

    // Gives each array its preallocated room and empties the list.
    void Init();
    // Empties all five arrays.
    void Clear();
    // Appends one block (one element to each array).
    void Append(const QString &name, void *data, int width, int height, int elementSize);
    int Count() const { return int(m_Names.size()); }

    // Write or read every block; return 0, or throw Helper::CExceptionIOFailure
    // for an empty list, arrays of different lengths, no installed function
    // or a non-zero result of the writer or reader.
    int Save();
    int Load();

private:
    int Run(FDataBufferFunction function);
};
