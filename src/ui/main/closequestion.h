#pragma once

#include <QCoreApplication>
#include <QString>

// The question before the window closes over unsaved changes (Save / Discard / Cancel). It is asked only
// when there is something to lose: unsaved results, or unsaved changes to a project that has a file.
// A fresh window, whose empty project counts as unsaved, closes without it.
class TCloseQuestion
{
    Q_DECLARE_TR_FUNCTIONS(TCloseQuestion)

public:
    TCloseQuestion(bool modified, bool hasResults, bool hasFileName);

    bool Asks() const;
    // Names the project by its file name, without the folders.
    static QString Text(const QString& projectFileName);

private:
    bool modified;
    bool hasResults;
    bool hasFileName;
};
