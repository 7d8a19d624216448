#pragma once

#include "engine/fileactions.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class TDFinder;
class TDImage;
class TSettings;

// A file action as the window starts it: the questions first (the destination, the move warning and the
// whole-group warning, each warning with its "don't show again" switch), then the "Deleting..." dialog, then
// the finder without the records of the files that were removed. "Perform" asks one question more, with the
// count and size of the files.
class TFileActionCommand
{
    Q_DECLARE_TR_FUNCTIONS(TFileActionCommand)

public:
    TFileActionCommand(TSettings& settings, TDFinder& finder, QWidget* window);

    // Acts on the images. finderChanged runs as soon as the done images have left the finder, with a one-line
    // summary: their records are freed then, so whatever shows them must drop them at once; afterwards the
    // dialog waits for the user to close it. False when nothing was started.
    bool Execute(TFileAction action, const std::vector<TDImage*>& images,
                 const std::function<void(const QString& summary)>& finderChanged);
    // Execute for "Perform", which first asks the question of TPerformQuestion.
    bool Perform(TFileAction action, const std::vector<TDImage*>& images,
                 const std::function<void(const QString& summary)>& finderChanged);
    // The journal's id of the action the last Execute or Perform did; 0 when none was written.
    int64_t JournalAction() const { return journalAction; }

private:
    bool CanStart(TFileAction action, const std::vector<TDImage*>& images) const;
    bool Run(TFileAction action, const std::vector<TDImage*>& images,
             const std::function<void(const QString& summary)>& finderChanged);
    bool AskPerformQuestion(TFileAction action, const std::vector<TDImage*>& images);
    bool AskUnmatchedWarning(TFileAction action);
    bool AskMoveWarning(const QString& destination);
    bool AskWholeGroupWarning();
    TFileActionOptions Options(TFileAction action, const QString& destination, bool wholeGroupConfirmed) const;

    TSettings& settings;
    TDFinder& finder;
    QWidget* window;
    int64_t journalAction = 0;
};
