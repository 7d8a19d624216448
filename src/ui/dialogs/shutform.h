#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

class QLabel;
class QPushButton;
class TSettings;

// "Warning": counts 30 seconds down before the action chosen under "After scan:" so that the user can still
// cancel it. At 0 it checks quietly that the action is possible; if so it carries it out (closing the
// program is left to the window) and closes with OK, otherwise it stays open at 0 until Cancel.
class TShutForm : public QDialog
{
    Q_OBJECT
public:
    TShutForm(const TSettings& settings, QWidget* parent = nullptr);

    // The names of the after-scan actions, by the setting's value.
    static QStringList ActionNames();
    // The first action that counts down.
    static constexpr int FirstCountdownAction = 2;
    static constexpr int CloseApplicationAction = 2;

    int SecondsLeft() const { return secondsLeft; }
    // One second has passed.
    void Tick();

private:
    void CarryOutAction();

    const TSettings& settings;
    int secondsLeft = 30;
    QString format;
    QLabel* ShutLabel = nullptr;
    QPushButton* CancelButton = nullptr;
    QTimer ShutTimer;
};
