/*
 * Carries out a file action on a worker thread while the dialog stays responsive. Run starts the
 * worker and waits in a local event loop, so its caller is held up but clicks and repaints still
 * get through. Results travel from the worker as queued calls to AddMessage, which runs on the
 * dialog's thread, and the atomic stop flag travels the other way. The running flag decides
 * whether the Stop button and Escape ask for a stop or close the dialog.
 */
#include "ui/dialogs/deletefilesform.h"

#include "ui/dialogs/dialogcontrols.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString RunningText(TFileAction action)
{
    switch (action) {
    case TFileAction::Trash: return QCoreApplication::translate("TDeleteFilesForm", "Moving files to the trash...");
    case TFileAction::Delete: return QCoreApplication::translate("TDeleteFilesForm", "Deleting files...");
    case TFileAction::Move: return QCoreApplication::translate("TDeleteFilesForm", "Moving files...");
    case TFileAction::Copy: return QCoreApplication::translate("TDeleteFilesForm", "Copying files...");
    case TFileAction::Link: return QCoreApplication::translate("TDeleteFilesForm", "Replacing files with links...");
    }
    // Reached only for a value outside the enumeration, which leaves the status line blank.
    return QString();
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons and only the title is asked for again,
// so the Stop button and Escape are the dialog's own ways out.
TDeleteFilesForm::TDeleteFilesForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Deleting..."));
    setObjectName(u"DeleteFilesForm"_s);

    StatusLabel = new QLabel;
    StatusLabel->setObjectName(u"StatusLabel"_s);
    StatusLabel->setAccessibleName(tr("Status"));
    StatusLabel->setAlignment(Qt::AlignCenter);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    auto* messagesLabel = new QLabel(tr("Messages:"));
    MessagesMemo = new QPlainTextEdit;
    MessagesMemo->setObjectName(u"MessagesMemo"_s);
    MessagesMemo->setAccessibleName(tr("Messages"));
    MessagesMemo->setReadOnly(true);
    MessagesMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MessagesMemo->setMinimumSize(520, 220);
    messagesLabel->setBuddy(MessagesMemo);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->setAccessibleName(tr("Progress"));
    ProgressBar->setTextVisible(false);

    SaveLogButton = NewButton(u"SaveLogButton"_s, tr("Save Log..."));
    SaveLogButton->setEnabled(false);
    ErrorCodesButton = NewButton(u"ErrorCodesButton"_s, tr("Error Codes Information"));
    StopButton = NewButton(u"StopButton"_s, tr("Stop"));
    connect(SaveLogButton, &QPushButton::clicked, this, &TDeleteFilesForm::SaveLogClicked);
    connect(ErrorCodesButton, &QPushButton::clicked, this, &TDeleteFilesForm::ShowErrorCodesInformation);
    connect(StopButton, &QPushButton::clicked, this, &TDeleteFilesForm::StopClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveLogButton);
    buttons->addWidget(ErrorCodesButton);
    buttons->addStretch();
    buttons->addWidget(StopButton);
    // The widgets above have no parent yet; installing this layout on the dialog makes it their
    // owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLabel);
    layout->addWidget(separator);
    layout->addWidget(messagesLabel);
    layout->addWidget(MessagesMemo);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);
}

void TDeleteFilesForm::Run(TFileActions& actions, const std::vector<TDImage*>& images, TFileAction action)
{
    running = true;
    StatusLabel->setText(RunningText(action));
    // An empty range shows a busy bar, as the run feeds it no count.
    ProgressBar->setRange(0, 0);
    // Modality has to be set before show(); it has no effect on a window that is already visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Act gets this callback on the worker thread, where widgets must not be touched. The text is
    // therefore made at once, while the result reference is valid, and a copy of the line is
    // queued to the dialog's thread.
    const auto report = [this, action](const TFileActionResult& result) {
        const QString line = result.Text(action, false);
        QMetaObject::invokeMethod(this, [this, line] { AddMessage(line); }, Qt::QueuedConnection);
    };
    QThread* worker = QThread::create([&actions, &images, report, this] { actions.Act(images, &stop, report); });
    QEventLoop loop;
    // Connected before start() so that even a very short run is noticed: the quit is queued to
    // this thread and waits there until exec() handles it.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // finished is sent shortly before the thread has really ended, and a QThread must not be
    // deleted while it runs. The wait also keeps actions and images, captured by reference, valid
    // for the worker.
    worker->wait();
    delete worker;
    // Delivers any line still queued, so that messages is complete before the log button is
    // decided on.
    QCoreApplication::sendPostedEvents(this);

    running = false;
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(1);
    const int total = int(images.size());
    // tr() fills in %n, then the two arg() calls fill %1 and %2: 7 done and 3 problems among 10
    // images give "Done. 7 of 10 files done, 3 skipped or failed."
    StatusLabel->setText((actions.Stopped() ? tr("Stopped. %1 of %n files done, %2 skipped or failed.", nullptr, total)
                                            : tr("Done. %1 of %n files done, %2 skipped or failed.", nullptr, total))
                             .arg(actions.DoneCount())
                             .arg(actions.ProblemCount()));

    StopButton->setText(tr("Close"));
    SaveLogButton->setEnabled(!messages.isEmpty());
}

void TDeleteFilesForm::AddMessage(const QString& line)
{
    messages << line;
    MessagesMemo->appendPlainText(line);
}

bool TDeleteFilesForm::SaveLog(const QString& path, QString& error) const
{
    // QSaveFile writes to a temporary file and puts it in place only on commit(), which also fails
    // after an earlier write error. A failed save thus leaves an existing file at path as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        for (const QString& line : messages)
            file.write(line.toUtf8() + '\n');
        if (file.commit())
            return true;
    }
    error = file.errorString();
    return false;
}

void TDeleteFilesForm::StopClicked()
{
    if (running)
        RequestStop();
    else
        accept();
}

void TDeleteFilesForm::reject()
{
    if (running)
        RequestStop();
    else
        QDialog::reject();
}

void TDeleteFilesForm::SaveLogClicked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Log"), QString(), tr("Text files (*.txt)"));
    QString error;
    // An empty path means the user cancelled, which is no error.
    if (!path.isEmpty() && !SaveLog(path, error))
        QMessageBox::critical(this, tr("Error"), tr("Cannot save the log: %1").arg(error));
}

void TDeleteFilesForm::ShowErrorCodesInformation()
{
    // Opened during a run, this box has its own event loop inside Run's: lines keep arriving, but
    // Run goes on only after the box is closed.
    QMessageBox::information(
        this, tr("Error Codes Information"),
        tr("skipped: the file was left as it is, because it changed or went away after the scan, or because it "
        "is the last remaining file of its group.\n\n"
        "failed: the system refused the step; the reason it gave follows the file name (for example "
        "\"Permission denied\": you may not change that folder; \"No space left on device\": the destination "
        "is full; \"no usable trash folder on its file system\": the file's drive has no trash you may use). "
        "A file that failed is still where it was.\n\n"
        "A move to another drive copies the file, checks the copy and only then removes the original."));
}
