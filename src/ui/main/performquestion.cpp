/*
 * Decides whether an action on files needs the user's consent first, and words the question. The
 * constructor boils the image list down to a count and a byte total, and Text works from those and
 * the action alone. Asks and Text switch over the same actions, so a change to one has to be
 * matched in the other.
 */
#include "ui/main/performquestion.h"

#include "base/textutils.h"
#include "model/dimage.h"
#include "store/settings.h"

#include <QLocale>


TPerformQuestion::TPerformQuestion(TFileAction action, const std::vector<TDImage*>& images)
    : action(action), count(int64_t(images.size()))
{
    // Only FileSize is read and no pointer is kept, so the images need not outlive this call; a
    // null entry is not allowed.
    for (const TDImage* image : images)
        bytes += image->FileSize;
}

bool TPerformQuestion::Asks(const TSettings& settings) const
{
    switch (action) {
    case TFileAction::Trash: return !settings.HideTrashWarningMsg;
    case TFileAction::Delete:
    case TFileAction::Link: return true;
    case TFileAction::Move:
    case TFileAction::Copy: break;
    }
    return false;
}

// "Move 1,518 files (883.45 MB) to the trash?", the count with the separators of the user's locale. One file
// has sentences of its own: the English source of a plural message speaks of several files.
QString TPerformQuestion::Text() const
{
    const QString size = FormatByteSize(bytes);
    const int n = int(count);
    switch (action) {
    case TFileAction::Trash:
        // tr fills %Ln from n and leaves %1 in place, which arg then replaces with the size.
        return (count == 1 ? tr("Move 1 file (%1) to the trash?") : tr("Move %Ln files (%1) to the trash?", nullptr, n))
            .arg(size);
    case TFileAction::Delete:
        return (count == 1 ? tr("Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.")
                           : tr("Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.",
                                nullptr, n))
            .arg(size);
    case TFileAction::Link:
        return (count == 1 ? tr("Replace 1 file (%1) with a link to the file of its group that stays unchecked? "
                                "Only a file whose bytes are still the same is replaced.")
                           : tr("Replace %Ln files (%1) with links to the file of each group that stays unchecked? "
                                "Only files whose bytes are still the same are replaced.",
                                nullptr, n))
            .arg(size);
    case TFileAction::Move:
    case TFileAction::Copy: break;
    }
    return QString();
}

