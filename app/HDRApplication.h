#pragma once
// The program's application object. Beside the event loop it keeps one
// instance of each edition running (a later start hands its command line to
// the first and ends), holds back user input while a long operation runs,
// and rescues the open project when an exception escapes event delivery.
#include <QApplication>
#include <QStringList>

class CSingleInstance;

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    // Decides the instance role under the edition's key at once.
    HDRApplication(int &argc, char **argv, const QString &key);
    ~HDRApplication() override;

    // True in a second instance: another instance already runs under the key.
    bool isRunning() const;
    // Second instance: hands the text to the running instance; true once it
    // arrived there whole. False in the first instance (nothing is sent) and
    // when the running instance could not be reached.
    bool sendMessage(const QString &text);

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // One message of a second instance (its joined command line). Messages
    // that arrive while nothing is connected wait and follow, in order, once
    // a receiver connects.
    void messageAvailable(const QString &text);

public slots:
    // Emits the waiting messages when a receiver is connected.
    void checkForMessage();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    void onMessageReceived(const QString &text);

    QString m_sOpenedFile;
    bool m_bRunning = false;
    CSingleInstance *m_pInstance = nullptr;
    QString m_sOperatingSystem;
    QStringList m_PendingMessages;
};
