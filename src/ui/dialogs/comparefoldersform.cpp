/*
 * Lets the user name one source folder and several targets, and on OK writes them as a scan list
 * into the vector the caller passed in. Paths enter through the source box or the browse buttons
 * and are compared in one form, ending in a delimiter. AddTargets filters what is picked, but the
 * source can still be edited afterwards, so accept runs all of InputError again before
 * ComparisonFolders builds the list. Until that check passes the caller's vector is left alone.
 */
#include "ui/dialogs/comparefoldersform.h"

#include "base/pathutils.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/messageboxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ff values are bit positions, so each is shifted into a mask before the two are combined.
constexpr uint32_t SourceFlags = (1U << ffExcludedFromAutoCheck) | (1U << ffSelfScanDisabled);

// False for an empty path, a missing one and a plain file; a link to a folder counts as a folder.
bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

// Keeps a reference to the caller's vector, which must therefore outlive the dialog. The size is
// fixed only after resize has set it.
TCompareFoldersForm::TCompareFoldersForm(std::vector<TScanFolder>& folders, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), folders(folders)
{
    setObjectName(u"CompareFoldersForm"_s);
    setWindowTitle(tr("Compare Folders"));
    CreateControls();
    resize(520, 360);
    setFixedSize(size());
}

void TCompareFoldersForm::CreateControls()
{
    auto* grid = new QGridLayout(this);
    // Labels, boxes and buttons are made without a parent; adding them to the dialog's layout
    // hands them to the dialog, which then deletes them.
    auto* sourceLabel = new QLabel(tr("Source folder:"));
    SourceFolder = new QLineEdit;
    SourceFolder->setObjectName(u"SourceFolder"_s);
    SourceFolder->setAccessibleName(tr("Source folder"));
    sourceLabel->setBuddy(SourceFolder);
    BrowseSource = NewButton(u"BrowseSource"_s, tr("Browse..."));
    BrowseSource->setAccessibleName(tr("Browse for the source folder"));
    grid->addWidget(sourceLabel, 0, 0, 1, 2);
    grid->addWidget(SourceFolder, 1, 0);
    grid->addWidget(BrowseSource, 1, 1);

    auto* targetLabel = new QLabel(tr("Target folder(s):"));
    TargetFolders = new QListWidget;
    TargetFolders->setObjectName(u"TargetFolders"_s);
    TargetFolders->setAccessibleName(tr("Target folders"));
    TargetFolders->setSelectionMode(QAbstractItemView::ExtendedSelection);
    targetLabel->setBuddy(TargetFolders);
    BrowseTarget = NewButton(u"BrowseTarget"_s, tr("Add..."));
    BrowseTarget->setAccessibleName(tr("Add target folders"));
    RemoveButton = NewButton(u"RemoveButton"_s, tr("Remove"));
    ClearButton = NewButton(u"ClearButton"_s, tr("Clear List"));
    auto* targetButtons = new QVBoxLayout;
    targetButtons->addWidget(BrowseTarget);
    targetButtons->addWidget(RemoveButton);
    targetButtons->addWidget(ClearButton);
    targetButtons->addStretch(1);
    grid->addWidget(targetLabel, 2, 0, 1, 2);
    grid->addWidget(TargetFolders, 3, 0);
    grid->addLayout(targetButtons, 3, 1);

    OKButton = NewButton(tr("OKButton"), tr("OK"));
    CancelButton = NewButton(u"CancelButton"_s, tr("Cancel"));
    OKButton->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    grid->addLayout(bottom, 4, 0, 1, 2);
    grid->setRowStretch(3, 1);

    // Push buttons in a dialog are auto-default, so one with the focus would take Enter for
    // itself. Turning that off leaves Enter to OK.
    for (QPushButton* button : {BrowseSource, BrowseTarget, RemoveButton, ClearButton, CancelButton})
        button->setAutoDefault(false);
    connect(BrowseSource, &QPushButton::clicked, this, &TCompareFoldersForm::BrowseSourceClick);
    connect(BrowseTarget, &QPushButton::clicked, this, &TCompareFoldersForm::BrowseTargetClick);
    connect(RemoveButton, &QPushButton::clicked, this, &TCompareFoldersForm::RemoveClick);
    connect(ClearButton, &QPushButton::clicked, TargetFolders, &QListWidget::clear);
    connect(OKButton, &QPushButton::clicked, this, &TCompareFoldersForm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TCompareFoldersForm::reject);
}

// Builds the list in order, comparing each target with all that is already in it. Because the
// source goes in first, a target equal to it is dropped too: source "/a" with targets "/b", "/b/"
// and "/a" gives "/a/" with the flags and "/b/" with none.
std::vector<TScanFolder> TCompareFoldersForm::ComparisonFolders(const QString& source,
                                                                const QStringList& targets)
{
    std::vector<TScanFolder> list{{WithTrailingDelimiter(source), SourceFlags}};
    for (const QString& target : targets) {
        // The delimiter goes on before the comparison, so that "/b" and "/b/" count as one folder.
        const QString path = WithTrailingDelimiter(target);
        const bool listed = std::any_of(list.begin(), list.end(), [&](const TScanFolder& folder) {
            return PathsEqual(folder.Path, path);
        });
        if (!listed)
            list.emplace_back(path, 0U);
    }
    return list;
}

// A relative path is taken from the program's current folder and "." or ".." parts are resolved,
// so "/a/../b" becomes "/b/". Blank text stays empty, which lets the callers tell "nothing
// entered" from a folder.
QString TCompareFoldersForm::SourcePath() const
{
    const QString text = SourceFolder->text().trimmed();
    if (text.isEmpty())
        return {};
    return WithTrailingDelimiter(QDir::cleanPath(QFileInfo(text).absoluteFilePath()));
}

QStringList TCompareFoldersForm::Targets() const
{
    QStringList targets;
    for (int row = 0; row < TargetFolders->count(); ++row)
        targets << TargetFolders->item(row)->text();
    return targets;
}

// Expects a source that is already filled in, which BrowseTargetClick checks before it opens the
// picker.
void TCompareFoldersForm::AddTargets(const QStringList& picked)
{
    const QString source = SourcePath();
    for (const QString& folder : picked) {
        const QString path = WithTrailingDelimiter(folder);
        // Catches the source itself as well as folders inside it. A folder that contains the
        // source passes here and is turned down by InputError on OK.
        if (PathStartsWith(path, source))
            continue;
        // Read again for each folder, so that a duplicate within the picked list is found as well
        // as one listed earlier.
        const QStringList listed = Targets();
        if (std::any_of(listed.begin(), listed.end(),
                        [&](const QString& target) { return PathsEqual(target, path); }))
            continue;
        TargetFolders->addItem(path);
    }
}

void TCompareFoldersForm::BrowseSourceClick()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select source folder"));
    if (!folder.isEmpty())
        SourceFolder->setText(WithTrailingDelimiter(folder));
}

void TCompareFoldersForm::BrowseTargetClick()
{
    // The source has to be known first because AddTargets leaves out folders by comparing them
    // with it.
    if (!IsFolder(SourcePath())) {
        ShowError(tr("Select valid source folder first."), this);
        return;
    }
    TBrowseForFoldersForm picker(this);
    if (picker.exec() == QDialog::Accepted)
        AddTargets(picker.Folders());
}

void TCompareFoldersForm::RemoveClick()
{
    if (TargetFolders->currentItem() == nullptr)
        return;
    // Deleting a list item also takes it out of its list widget, so no separate removal is needed.
    qDeleteAll(TargetFolders->selectedItems());
}

// Checks run from the general to the particular, and the first failure decides the message.
// Targets are tested for existence again because a folder can vanish after it was listed, and for
// nesting because the source may have been changed since.
QString TCompareFoldersForm::InputError() const
{
    const QString source = SourcePath();
    if (source.isEmpty() || TargetFolders->count() == 0)
        return tr("Please select source and target folders.");
    if (!IsFolder(source))
        return tr("Source folder doesn't exist.");
    for (const QString& target : Targets()) {
        if (!IsFolder(target))
            return tr("Target folder %1 doesn't exist.").arg(target);

        // Compared as whole folder names: "/photos/" and "/photos2/" are neighbours, not nested.
        if (PathStartsWith(source, target) || PathStartsWith(target, source))
            return tr("Source and target folders cannot be subfolders of each other.");
    }
    return {};
}

// On an error the dialog stays open with the input as it was; the caller's list is replaced only
// just before the dialog closes as accepted.
void TCompareFoldersForm::accept()
{
    const QString error = InputError();
    if (!error.isEmpty()) {
        ShowError(error, this);
        return;
    }
    folders = ComparisonFolders(SourcePath(), Targets());
    QDialog::accept();
}
