#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
