#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// What the open box looked like when the timer found it.
struct TSeenBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

// Waits for the modal box the next call opens, records it, lets prepare act on it and clicks button on it.
inline void AnswerNextBox(QMessageBox::StandardButton button, TSeenBox& seen,
                          std::function<void(QMessageBox*)> prepare = {})
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, &seen, prepare]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Stopped at once: the deferred delete may wait for an event loop that comes much later.
        poll->stop();
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->parentWidget()};
        if (prepare)
            prepare(box);
        QAbstractButton* answer = box->button(button);
        if (answer != nullptr)
            answer->click();
        else
            box->reject();
        poll->deleteLater();
    });
    poll->start();
}

// Closes the window and answers Discard when it asks about unsaved changes; true when it closed.
inline bool CloseDiscarding(QWidget& window)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, []() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->button(QMessageBox::Discard) != nullptr)
            box->button(QMessageBox::Discard)->click();
    });
    poll.start();
    // A pane still decoding refuses the close; the window closes once it is idle.
    QDeadlineTimer deadline(30000);
    while (!window.close()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}
