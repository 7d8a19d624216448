#include "ui/main/performquestion.h"

#include "base/textutils.h"
#include "model/dimage.h"
#include "store/settings.h"

#include <QLocale>

using namespace Qt::StringLiterals;

TPerformQuestion::TPerformQuestion(TFileAction action, const std::vector<TDImage*>& images)
    : action(action), count(int64_t(images.size()))
{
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

QString TPerformQuestion::Text() const
{
    switch (action) {
    case TFileAction::Trash: return u"Move %1 to the trash?"_s.arg(FilesText());
    case TFileAction::Delete:
        return u"Delete %1 for good? %2 will not go to the trash and cannot be restored."_s.arg(
            FilesText(), count == 1 ? u"It"_s : u"They"_s);
    case TFileAction::Link:
        return u"Replace %1 with links to the file of each group that stays unchecked? Only files whose bytes are "
               u"still the same are replaced."_s.arg(FilesText());
    case TFileAction::Move:
    case TFileAction::Copy: break;
    }
    return QString();
}

// "1,518 files (883.45 MB)", with the separators of the user's locale.
QString TPerformQuestion::FilesText() const
{
    return u"%1 %2 (%3)"_s.arg(QLocale().toString(qlonglong(count)), count == 1 ? u"file"_s : u"files"_s,
                               FormatByteSize(bytes));
}
