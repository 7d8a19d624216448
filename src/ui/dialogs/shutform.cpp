/*
 * Shows a countdown and, when it reaches zero, carries out the action set for the end of a scan.
 * The constructor builds the message once with a "%d" left in it and starts a one-second timer;
 * each Tick fills in the seconds left. The settings are read again at zero, so they must outlive
 * the dialog, and AfterScan has to stay unchanged for the text and the action to agree.
 */
#include "ui/dialogs/shutform.h"

#include "base/powermanager.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are those of the AfterScan setting and also positions in ActionNames(), so the two
// must be changed together: entry 3 there is the log-off text.
enum TAfterScan { LogOff = 3, StandBy = 4, Hibernate = 5, ShutDown = 6 };

// Returns the line with "%d" still in it for the countdown to fill. Actions that do not count
// down, 0 and 1, give an empty string.
QString CountdownLine(int action)
{
    switch (action) {
    case TShutForm::CloseApplicationAction: return QCoreApplication::translate("TShutForm", "Program will close after %d sec...");
    case LogOff: return QCoreApplication::translate("TShutForm", "System log off after %d sec...");
    case StandBy: return QCoreApplication::translate("TShutForm", "System stand-by after %d sec...");
    case Hibernate: return QCoreApplication::translate("TShutForm", "System hibernate after %d sec...");
    case ShutDown: return QCoreApplication::translate("TShutForm", "System shut down after %d sec...");
    default: return QString();
    }
}

} // namespace

// The order is fixed by the stored setting, whose value is the index into this list.
QStringList TShutForm::ActionNames()
{
    return {tr("Display Results"),
            tr("Save project and display results"),
            tr("Save project and close application"),
            tr("Save project and Logoff Computer"),
            tr("Save project and Stand-by Computer"),
            tr("Save project and Hibernate Computer"),
            tr("Save project and Shutdown Computer")};
}

TShutForm::TShutForm(const TSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings(settings)
{
    setObjectName(u"ShutForm"_s);
    setWindowTitle(tr("Warning"));
    // %d stays in the text: each tick puts the seconds left in its place.
    format = tr("You have set the 'After scan' option to \r\n'%1'\r\n\r\n%2\r\n\r\nPress Cancel button to abort.")
                 .arg(ActionNames().value(settings.AfterScan), CountdownLine(settings.AfterScan));


    ShutLabel = new QLabel;
    ShutLabel->setObjectName(u"ShutLabel"_s);
    ShutLabel->setWordWrap(true);
    ShutLabel->setAlignment(Qt::AlignCenter);
    ShutLabel->setMinimumWidth(360);
    CancelButton = NewButton(u"CancelButton"_s, tr("Cancel"));
    CancelButton->setDefault(true);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ShutLabel);
    layout->addLayout(buttons);
    // Keeps the dialog at its layout's size hint, so it follows the label and cannot be resized by
    // hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Works on a copy, since replace() changes the string it is called on and the "%d" is needed
    // again at the next tick.
    ShutLabel->setText(QString(format).replace(u"%d"_s, QString::number(secondsLeft)));
    ShutLabel->setAccessibleName(ShutLabel->text());
    // Cancel and closing stop the countdown with the dialog.
    connect(this, &QDialog::finished, &ShutTimer, &QTimer::stop);
    ShutTimer.setObjectName(u"ShutTimer"_s);
    ShutTimer.setInterval(1000);
    connect(&ShutTimer, &QTimer::timeout, this, &TShutForm::Tick);
    // Counting starts with construction, not with the first show. The label begins at 30 and
    // reaches 0 on the 30th tick.
    ShutTimer.start();
}

// Does nothing once zero is reached, so the action cannot be triggered a second time by a further
// call.
void TShutForm::Tick()
{
    if (secondsLeft <= 0)
        return;
    --secondsLeft;
    ShutLabel->setText(QString(format).replace(u"%d"_s, QString::number(secondsLeft)));
    ShutLabel->setAccessibleName(ShutLabel->text());
    if (secondsLeft > 0)
        return;
    // Stopped before the check, because a refused action leaves the dialog open and the timer
    // would otherwise go on firing.
    ShutTimer.stop();
    if (!settings.CheckAfterScanAction(true))
        return;
    CarryOutAction();
    accept();
}

// Whether the system really goes down is not waited for: logind acts after answering.
void TShutForm::CarryOutAction()
{
    switch (settings.AfterScan) {
    case LogOff: TPowerManager::LogOff(); break;
    case StandBy: TPowerManager::Suspend(); break;
    case Hibernate: TPowerManager::Hibernate(); break;
    case ShutDown: TPowerManager::PowerOff(); break;
    // Closing the application also lands here: nothing is done, and the caller acts on the
    // accepted result.
    default: break;
    }
}
