#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs script on the dialog named objectName as soon as it is the active modal window; the script decides
// how the dialog closes.
inline void WhenModal(const QString& objectName, std::function<void(QDialog*)> script)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, objectName, script]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != objectName)
            return;
        poll->stop();
        poll->deleteLater();
        script(dialog);
    });
    poll->start();
}
