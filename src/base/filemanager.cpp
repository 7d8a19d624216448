/*
 * Sends file paths to the desktop's file manager as one asynchronous D-Bus call and reports
 * through a callback whether it succeeded. Both public methods differ only in the remote method
 * name they hand to Call.
 */
#include "base/filemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUrl>

namespace {

// A file manager started by the bus may take a while to answer; the window does not wait for it.
constexpr int CallTimeoutMs = 10000;

} // namespace

void TFileManager::ShowItems(const QStringList& paths, QObject* context, TDone done)
{
    Call(QStringLiteral("ShowItems"), paths, context, std::move(done));
}

void TFileManager::ShowItemProperties(const QStringList& paths, QObject* context, TDone done)
{
    Call(QStringLiteral("ShowItemProperties"), paths, context, std::move(done));
}

void TFileManager::Call(const QString& method, const QStringList& paths, QObject* context, TDone done)
{
    QStringList uris;
    for (const QString& path : paths)
        uris << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), method);
    call << uris << QString();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Here done runs before Call returns; with a connected bus it runs later, from the event loop.
    if (!bus.isConnected()) {
        done(false);
        return;
    }
    // The context owns the watcher and also bounds the connection: if it is destroyed before the
    // reply, done is not called.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, done = std::move(done)]() {
                         done(!watcher->isError());
                         // Deletion is deferred because the watcher is still emitting the signal
                         // that runs this code.
                         watcher->deleteLater();
                     });
}
