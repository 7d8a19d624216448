#pragma once

#include "engine/fileactions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <cstdint>
#include <vector>

class TDImage;
class TSettings;

// The question "Perform" asks before it acts on the checked files: how many there are, how much they
// weigh and what will happen to them. Moving has a warning of its own and copying leaves every file where
// it is, so those two ask nothing here.
class TPerformQuestion
{
    Q_DECLARE_TR_FUNCTIONS(TPerformQuestion)

public:
    TPerformQuestion(TFileAction action, const std::vector<TDImage*>& images);

    // Whether the question is asked at all: the trash question can be switched off.
    bool Asks(const TSettings& settings) const;
    // Only the trash question offers "Don't show this message again": a deletion for good is asked every
    // time.
    bool OffersHideSwitch() const { return action == TFileAction::Trash; }
    QString Text() const;
    // A deletion for good is not done by Enter alone.
    QMessageBox::StandardButton DefaultButton() const
    {
        return action == TFileAction::Delete ? QMessageBox::No : QMessageBox::Yes;
    }

private:

    TFileAction action;
    int64_t count = 0;
    int64_t bytes = 0;
};
