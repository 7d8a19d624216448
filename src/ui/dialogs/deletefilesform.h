#pragma once

#include "engine/fileactions.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "Deleting...": runs a file action on a worker thread and lists one line per file. Stop ends the run after
// the file in hand, then closes the dialog; Save Log... writes the lines to a text file.
class TDeleteFilesForm : public QDialog
{
    Q_OBJECT
public:
    explicit TDeleteFilesForm(QWidget* parent = nullptr);

    // Shows the dialog modally, acts on the images on a worker thread (TFileActions::Act) and returns when the
    // run has ended; the dialog stays open for the user to read, save or close (exec). The images are only read
    // meanwhile; taking the done ones out of the finder (TFileActions::Finish) is the caller's step.
    void Run(TFileActions& actions, const std::vector<TDImage*>& images, TFileAction action);
    void RequestStop() { stop = true; }
    // Escape and the window's close stop a run instead of hiding the dialog while the files are worked on.
    void reject() override;

    const QStringList& Messages() const { return messages; }
    // The messages as UTF-8 text, one line each.
    bool SaveLog(const QString& path, QString& error) const;

private:
    void AddMessage(const QString& line);
    void StopClicked();
    void SaveLogClicked();
    void ShowErrorCodesInformation();

    QLabel* StatusLabel = nullptr;
    QPlainTextEdit* MessagesMemo = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* SaveLogButton = nullptr;
    QPushButton* ErrorCodesButton = nullptr;
    QPushButton* StopButton = nullptr;
    QStringList messages;
    std::atomic<bool> stop{false};
    bool running = false;
};
