// A real program around HDRApplication for the single-instance tests, which
// need two processes.
//   app_instance_probe first <key> [connect-delay-ms] [message-count] [ask]
//     Prints "READY" once listening, connects a receiver after the delay and
//     prints each message as "MSG <base64 of its UTF-8>"; ends after the
//     given number of messages (exit 0), or after 20 s (exit 2). Exit 3 when
//     another instance already runs. With "ask" the receiver first asks a
//     modal question, as the main window asks whether to save the project;
//     the dialog runs its own event loop for a while and is answered "no".
//   app_instance_probe second <key> [arguments...]
//     Hands the arguments, joined with one blank, to the running instance.
//     Exit 0 when delivered, 3 when no instance runs, 4 when sending failed.
//
// The tests' source glob takes this file into the test binary as well; only
// the probe's own target defines VERDANE_APP_PROBE and so compiles it.
#ifdef VERDANE_APP_PROBE
#include "gui/GUIQueries.h"
#include "app/HDRApplication.h"

#include <QDialog>
#include <QEventLoop>

#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 64;
    const QByteArray role = argv[1];
    const QString key = QString::fromLocal8Bit(argv[2]);
    QStringList rest;
    for (int i = 3; i < argc; ++i)
        rest << QString::fromLocal8Bit(argv[i]);

    HDRApplication app(argc, argv, key);
    if (role == "second") {
        if (!app.isRunning())
            return 3;
        return app.sendMessage(rest.join(QLatin1Char(' '))) ? 0 : 4;
    }
    if (app.isRunning())
        return 3;

    const int delayMs = rest.size() > 0 ? rest[0].toInt() : 0;
    const int expected = rest.size() > 1 ? rest[1].toInt() : 1;
    const bool ask = rest.size() > 2 && rest[2] == QLatin1String("ask");
    if (ask)
        GUI::SetModalRunner([](QDialog &) {
            // The question stays open while the sender finishes and hangs up.
            QEventLoop loop;
            QTimer::singleShot(400, &loop, &QEventLoop::quit);
            loop.exec();
            return int(QDialog::Rejected);
        });
    int received = 0;
    QTimer::singleShot(delayMs, &app, [&] {
        QObject::connect(&app, &HDRApplication::messageAvailable, &app, [&](const QString &text) {
            std::printf("MSG %s\n", text.toUtf8().toBase64().constData());
            std::fflush(stdout);
            if (ask)
                GUI::SecurityQuery(nullptr, QStringLiteral("Projekt"), QStringLiteral("Speichern?"),
                                   QStringLiteral("Ja"), QStringLiteral("Nein"));
            if (++received == expected)
                app.quit();
        });
    });
    QTimer::singleShot(20000, &app, [&] { app.exit(2); });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}

#endif // VERDANE_APP_PROBE
