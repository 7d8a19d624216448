/*
 * Decides from three flags fixed at construction whether closing must ask, and words the question.
 * Modified alone is not enough: results or a file name must exist too.
 */
#include "ui/main/closequestion.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TCloseQuestion::TCloseQuestion(bool modified, bool hasResults, bool hasFileName)
    : modified(modified), hasResults(hasResults), hasFileName(hasFileName)
{
}

bool TCloseQuestion::Asks() const
{
    return modified && (hasResults || hasFileName);
}

QString TCloseQuestion::Text(const QString& projectFileName)
{
    return tr("The project %1 has unsaved changes.\r\nDo you want to save them before closing?").arg(
        QFileInfo(projectFileName).fileName());
}
