// A program started as Verdane starts, for the test of numbers and dates in
// the interface language: the system locale is fixed when the first
// application object is made, so the test needs a process of its own.
//   docks_language_probe <folder>
//     Starts with the stored language as the program does, then prints
//     "SIZE <the preview's status text for 640 x 400 pixels>" and
//     "DATE <the date column of Qt's file dialog model for a file in
//     folder>", each line as UTF-8. Exit 0, or 2 when the file is not found.
//
// The tests' source glob takes this file into the test binary as well; only
// the probe's own target defines VERDANE_LANGUAGE_PROBE and so compiles it.
#ifdef VERDANE_LANGUAGE_PROBE
#include "app/CApplicationSettings.h"
#include "docks/preview/PreviewRules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 64;
    CApplicationSettings::ApplyStoredLanguageToDates();
    QApplication app(argc, argv);
    getApplicationSettings()->init();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::printf("SIZE %s\n", PreviewRules::StatusPathText(QStringLiteral("a.jpg"), 640, 400).toUtf8().constData());

    QFileSystemModel model;
    const QModelIndex root = model.setRootPath(folder);
    QElapsedTimer clock;
    clock.start();
    while (model.rowCount(root) == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (model.rowCount(root) == 0)
        return 2;
    // Column 3 is the dialog's "Date Modified".
    const QString date = model.data(model.index(0, 3, root)).toString();
    std::printf("DATE %s\n", date.toUtf8().constData());
    std::fflush(stdout);
    deleteApplicationSettings();
    return 0;
}
#endif
