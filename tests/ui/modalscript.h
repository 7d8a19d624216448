#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays a script against the modal windows that open, one step per window, in order, and records what each
// showed ("class: caption: text"). A window that opens when the script has run out is rejected and recorded
// as "unexpected". A window stays handled until it hides, so a box over it does not hand it a second step;
// its next opening takes the next step.
class TModalScript : public QObject
{
public:
    using TStep = std::function<void(QWidget*)>;

    TModalScript()
    {
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, &TModalScript::Check);
        poll.start();
    }

    void Then(TStep step) { steps.push_back(std::move(step)); }
    // Accepts the window (a message box: presses its default button).
    void Accept()
    {
        Then([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal);
                box != nullptr && box->defaultButton() != nullptr)
                box->defaultButton()->click();
            else
                static_cast<QDialog*>(modal)->accept();
        });
    }
    bool Done() const { return steps.empty(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            handled.removeAll(watched);
        return false;
    }

    QStringList seen;

private:
    void Check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || handled.contains(modal))
            return;
        handled << modal;
        modal->installEventFilter(this);
        QString record = QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(": ") +
                         modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            record += QStringLiteral(": ") + box->text();
        if (steps.empty()) {
            seen << QStringLiteral("unexpected ") + record;
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen << record;
        const TStep step = steps.front();
        steps.pop_front();
        // Run from the event loop the modal window runs, not from inside this timer's emission.
        QTimer::singleShot(0, modal, [step, modal]() { step(modal); });
    }

    QTimer poll;
    std::deque<TStep> steps;
    QList<QPointer<QObject>> handled;
};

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
