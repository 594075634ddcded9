#pragma once
// A reader of outside files as the fuzzing pass drives it (ReaderFuzzTest.cpp).
#include <QByteArray>
#include <QString>

#include <functional>
#include <random>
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
    // Changes of an input's structure (parts inserted, moved, doubled or
    // nested, lengths and counts at their bounds): when set, half of the
    // inputs are made by it before fewer byte mutations.
    std::function<void(QByteArray &input, std::mt19937_64 &rng)> reshape = {};
};

// The readers of image formats the loader measures before FreeImage decodes
// them, and of PFM and PSD (ImageFormatFuzz.cpp).
std::vector<SReader> imageFormatReaders();

// Whole image files of every way metadata travel, mutated as files
// (WholeFileFuzz.cpp).
SReader wholeImageFiles();

// Seeds of the "ImageFile" reader ("name\0bytes") whose resolution line of a
// Radiance file is changed to values that once crashed FreeImage's reader.
std::vector<QByteArray> radianceResolutionMutations(const std::vector<QByteArray> &seeds);
