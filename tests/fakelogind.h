#pragma once

// A stand-in for systemd-logind: a private dbus-daemon that the process uses as its system bus, and an
// object at /org/freedesktop/login1 that answers the Can* questions with set texts and records the actions
// asked of it (the Manager's PowerOff, Suspend and Hibernate, a session's Terminate) instead of doing them.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <utility>

class TFakeLogind
{
public:
    // Starts the bus on first use; it must come before anything in the process touches the system bus.
    static TFakeLogind& Instance()
    {
        static TFakeLogind* instance = new TFakeLogind;
        Created() = instance;
        return *instance;
    }

    // Answers "yes" to every question by default; an empty answer makes the method unknown.
    void SetAnswer(const QString& method, const QString& answer) { manager.SetAnswer(method, answer); }
    void SetAllAnswers(const QString& answer)
    {
        for (const char* method : {"CanPowerOff", "CanSuspend", "CanHibernate"})
            SetAnswer(QString::fromLatin1(method), answer);
    }
    // Whether the service name is on the bus; without it the bus says the service is unknown. False when the
    // name could not be taken.
    bool SetRunning(bool running)
    {
        if (running)
            return service.registerService(QStringLiteral("org.freedesktop.login1"));
        service.unregisterService(QStringLiteral("org.freedesktop.login1"));
        return true;
    }
    // The actions asked since the last call, oldest first: "PowerOff true" (the method and its interactive
    // flag) or "/org/freedesktop/login1/session/auto Terminate" (the session's path and the method).
    QStringList TakeCalls() { return manager.TakeCalls(); }

    static void Stop()
    {
        delete Created();
        Created() = nullptr;
    }

private:
    class TManager : public QDBusVirtualObject
    {
    public:
        void SetAnswer(const QString& method, const QString& answer)
        {
            QMutexLocker locker(&lock);
            answers.insert(method, answer);
        }
        QStringList TakeCalls()
        {
            QMutexLocker locker(&lock);
            return std::exchange(calls, {});
        }
        QString introspect(const QString&) const override { return QString(); }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            QMutexLocker locker(&lock);
            const QString member = message.member();
            if (message.interface() == QStringLiteral("org.freedesktop.login1.Session") &&
                member == QStringLiteral("Terminate")) {
                calls << message.path() + QStringLiteral(" Terminate");
                return connection.send(message.createReply());
            }
            if (message.interface() != QStringLiteral("org.freedesktop.login1.Manager") ||
                message.path() != QStringLiteral("/org/freedesktop/login1"))
                return false;
            if (member == QStringLiteral("PowerOff") || member == QStringLiteral("Suspend") ||
                member == QStringLiteral("Hibernate")) {
                const QVariantList arguments = message.arguments();
                const bool interactive = arguments.size() == 1 && arguments[0].toBool();
                calls << member + (interactive ? QStringLiteral(" true") : QStringLiteral(" false"));
                return connection.send(message.createReply());
            }
            const QString answer = answers.value(member);
            if (answer.isEmpty())
                return false;
            return connection.send(message.createReply(answer));
        }

    private:
        QMutex lock;
        QHash<QString, QString> answers;
        QStringList calls;
    };

    TFakeLogind() : service(QStringLiteral("none"))
    {
        daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
        daemon.waitForReadyRead(10000);
        const QByteArray address = daemon.readLine().trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        service = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fake-logind"));
        // The object answers on its own thread, so callers on the main thread may block on the call.
        worker.start();
        manager.moveToThread(&worker);
        service.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::SubPath);
        SetAllAnswers(QStringLiteral("yes"));
        SetRunning(true);
    }

    ~TFakeLogind()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        worker.quit();
        worker.wait();
        daemon.terminate();
        daemon.waitForFinished();
    }

    static TFakeLogind*& Created()
    {
        static TFakeLogind* created = nullptr;
        return created;
    }

    QProcess daemon;
    QThread worker;
    TManager manager;
    QDBusConnection service;
};
