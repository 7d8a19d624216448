/*
 * Shows a message with the remaining seconds and carries out the chosen after-scan action when
 * they run out. The constructor builds the text once and starts a one-second timer; each Tick
 * lowers the count and renews the label. At zero the settings are asked whether the action is
 * possible before CarryOutAction hands it to TPowerManager.
 */
#include "ui/dialogs/shutform.h"

#include "base/powermanager.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are positions in ActionNames and must change together with its order; 2 is
// CloseApplicationAction in the class.
enum TAfterScan { LogOff = 3, StandBy = 4, Hibernate = 5, ShutDown = 6 };

// "%d" is no printf format here but a mark that the constructor and Tick replace with the seconds.
// Actions without a countdown give an empty line.
QString CountdownLine(int action)
{
    switch (action) {
    case TShutForm::CloseApplicationAction: return u"Program will close after %d sec..."_s;
    case LogOff: return u"System log off after %d sec..."_s;
    case StandBy: return u"System stand-by after %d sec..."_s;
    case Hibernate: return u"System hibernate after %d sec..."_s;
    case ShutDown: return u"System shut down after %d sec..."_s;
    default: return QString();
    }
}

} // namespace

// The index is the value of AfterScan: 0 displays the results, 6 shuts down.
QStringList TShutForm::ActionNames()
{
    return {u"Display Results"_s,
            u"Save project and display results"_s,
            u"Save project and close application"_s,
            u"Save project and Logoff Computer"_s,
            u"Save project and Stand-by Computer"_s,
            u"Save project and Hibernate Computer"_s,
            u"Save project and Shutdown Computer"_s};
}

// settings is kept by reference: the text is fixed here, but AfterScan is read again when the time
// is up.
TShutForm::TShutForm(const TSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings(settings)
{
    setObjectName(u"ShutForm"_s);
    setWindowTitle(u"Warning"_s);
    // value returns an empty string for an index outside the list, where operator[] would not be
    // allowed.
    format = u"You have set the 'After scan' option to \r\n'"_s + ActionNames().value(settings.AfterScan) +
             u"'"_s + u"\r\n"_s + u"\r\n"_s + CountdownLine(settings.AfterScan) + u"\r\n\r\n"_s +
             u"Press Cancel button to abort."_s;

    ShutLabel = new QLabel;
    ShutLabel->setObjectName(u"ShutLabel"_s);
    ShutLabel->setWordWrap(true);
    ShutLabel->setAlignment(Qt::AlignCenter);
    ShutLabel->setMinimumWidth(360);
    CancelButton = NewButton(u"CancelButton"_s, u"Cancel"_s);
    CancelButton->setDefault(true);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ShutLabel);
    layout->addLayout(buttons);
    // The window follows the size of its content and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The replacement works on a copy, so format keeps its mark for the next second.
    ShutLabel->setText(QString(format).replace(u"%d"_s, QString::number(secondsLeft)));
    ShutLabel->setAccessibleName(ShutLabel->text());
    // Cancel and closing stop the countdown with the dialog.
    connect(this, &QDialog::finished, &ShutTimer, &QTimer::stop);
    ShutTimer.setObjectName(u"ShutTimer"_s);
    ShutTimer.setInterval(1000);
    connect(&ShutTimer, &QTimer::timeout, this, &TShutForm::Tick);
    ShutTimer.start();
}

void TShutForm::Tick()
{
    // Tick is public and can be called without the timer; this keeps the count from going below 0
    // and the action from running twice.
    if (secondsLeft <= 0)
        return;
    --secondsLeft;
    ShutLabel->setText(QString(format).replace(u"%d"_s, QString::number(secondsLeft)));
    ShutLabel->setAccessibleName(ShutLabel->text());
    if (secondsLeft > 0)
        return;
    // Stopped before the check, so no further ticks arrive if the action is refused and the dialog
    // stays open.
    ShutTimer.stop();
    if (!settings.CheckAfterScanAction(true))
        return;
    // The request goes out before accept, so by the time the caller sees OK it has already been
    // made.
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
    // Closing the application lands here: there is nothing to ask of the system, and OK tells the
    // caller to go on.
    default: break;
    }
}
