#pragma once
// A reader of outside files as the fuzzing pass drives it (ReaderFuzzTest.cpp).
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct SReader {
    const char *name;
    bool image;
    // Valid inputs the reader must accept.
    std::function<std::vector<QByteArray>(const QString &work)> seeds;
    // Reads one input; true when it was accepted.
    std::function<bool(const QString &work, const QByteArray &input)> read;
    // Inputs a reader once failed on, made from its seeds or kept as files:
    // read without having to be accepted, then mutated like the seeds.
    std::function<std::vector<QByteArray>(const std::vector<QByteArray> &seeds)> kept = {};
};

// The readers of image formats the loader measures before FreeImage decodes
// them, and of PFM and PSD (ImageFormatFuzz.cpp).
std::vector<SReader> imageFormatReaders();

// Seeds of the "ImageFile" reader ("name\0bytes") whose resolution line of a
// Radiance file is changed to values that once crashed FreeImage's reader.
std::vector<QByteArray> radianceResolutionMutations(const std::vector<QByteArray> &seeds);
