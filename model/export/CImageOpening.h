#pragma once
// What opening single images and exposure series needs besides the main
// window's dialogs: the image file filter, the memory of the last chosen
// filter ("lastfilefilter.ini"), the dialog's start folder, the usage key of
// the first file's format, the readability test that turns the chosen files
// into the list of entries of one series, and the hand-over to the series.
#include "model/CExposureSeries.h"

#include <QString>
#include <QStringList>

struct SExposureDevelopSettings;

// "Alle Dateien" (translated, context "HDRMainWindow") followed by the
// program's image types.
QString ImageFileFilter();

// "lastfilefilter.ini" in the per-user data folder.
QString LastFileFilterFilePath();
// Empty without file; the key's value otherwise (empty when it is missing).
QString FetchLastFileFilter();
// Creates the file on first write.
void StoreLastFileFilter(const QString &filter);

// Start folder of an image open dialog: the option folder when it is not
// empty, else the remembered folder, else the pictures folder.
QString OpenDialogStartFolder(const QString &rememberedFolder, const QString &optionFolder,
                              const QString &picturesFolder);
// The chosen file's folder is remembered only when a file was chosen and no
// option folder is set.
bool ShouldRememberOpenDialogFolder(bool fileChosen, const QString &optionFolder);

// Usage key of a series load, from the first path's ending (any case).
QString FormatActionKey(const QString &firstPath);

// Tests every path (in list order, on the image loader's check threads) and
// returns an entry for each readable image. Files that are no image are
// reported by the loader ("Datei ist kein Bild"). withProgressScope opens the
// one-step progress scope with a show delay of 1000 ms (GUI thread only).
VecSExp CheckReadableImages(const QStringList &paths, bool withProgressScope = true);

// Progress steps of loading a series: 3, plus one each for alignment (group
// and one of its shift, motion or micro boxes), exposure optimisation and
// de-ghosting.
int SeriesLoadProgressSteps(const SExposureDevelopSettings &settings);

// Remembers the series' calculation inputs and loads the entries into it.
// True when the series then holds at least one exposure; on false the caller
// deletes the series.
bool LoadEntriesIntoSeries(CExposureSeries &series, VecSExp &entries);
