#pragma once

// A stand-in for systemd-logind: a private dbus-daemon that the process uses as its system bus, and an
// object at /org/freedesktop/login1 that answers the Can* questions with set texts.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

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
    // Whether the service name is on the bus; without it the bus says the service is unknown.
    void SetRunning(bool running)
    {
        if (running)
            ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.login1")));
        else
            service.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    static void Stop()
    {
        delete Created();
        Created() = nullptr;
    }

    // Stops the bus after the last test of the executable that included this header.
    class TEnvironment : public ::testing::Environment
    {
    public:
        void TearDown() override { TFakeLogind::Stop(); }
    };

private:
    class TManager : public QDBusVirtualObject
    {
    public:
        void SetAnswer(const QString& method, const QString& answer)
        {
            QMutexLocker locker(&lock);
            answers.insert(method, answer);
        }
        QString introspect(const QString&) const override { return QString(); }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            QMutexLocker locker(&lock);
            const QString answer = answers.value(message.member());
            if (message.interface() != QStringLiteral("org.freedesktop.login1.Manager") || answer.isEmpty())
                return false;
            return connection.send(message.createReply(answer));
        }

    private:
        QMutex lock;
        QHash<QString, QString> answers;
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
        service.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &manager);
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

inline ::testing::Environment* const FakeLogindEnvironment =
    ::testing::AddGlobalTestEnvironment(new TFakeLogind::TEnvironment);
