/*
 * Edits the scan filter through controls that are not bound to it. The Create methods build the
 * group boxes, ShowFilter copies a filter into the controls and StoreFilter copies the controls
 * back, so a new filter field needs a line in both. The constructor shows the stored filter, Reset
 * shows a fresh one, and only accept writes the result to the settings. The Create methods must
 * have run before ShowFilter, which uses the controls they make.
 */
#include "ui/dialogs/filterform.h"

#include "store/filter.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/extensionlistbox.h"
#include "ui/dialogs/folderlistbox.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString WildcardNote()
{
    return QCoreApplication::translate("TFilterForm", "Supports wildcards, e.g. DSC???? or DSC*");
}

TFilter::TSizeUnit PickedUnit(const TRuleControls::TSizeRule& rule, TFilter::TSizeUnit old)
{
    // A stored unit the list does not offer shows no unit and stays as it was.
    const int index = rule.Unit->currentIndex();
    // The index is taken directly as the enumeration value, so the order of the units in the box
    // must match TSizeUnit. Index 1 gives TSizeUnit(1), while -1, meaning no selection, keeps old.
    return index < 0 ? old : TFilter::TSizeUnit(index);
}

} // namespace

TFilterForm::TFilterForm(TSettings& settings, QWidget* parent) : QDialog(parent), settings(settings), rules(this)
{
    setObjectName(QStringLiteral("FilterForm"));
    setWindowTitle(tr("Filter Files And Folders"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(CreateFoldersBox());
    left->addWidget(CreateExtensionsBox());
    auto* right = new QVBoxLayout;
    right->addWidget(CreateFilesBox());
    right->addWidget(CreateModeBox());
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* resetButton = NewButton(QStringLiteral("ResetButton"), tr("Reset"));
    // Keeps Enter from pressing Reset, which would replace everything shown in the controls.
    resetButton->setAutoDefault(false);
    buttons->addButton(NewButton(tr("OKButton"), tr("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(NewButton(QStringLiteral("CancelButton"), tr("Cancel")), QDialogButtonBox::RejectRole);
    buttons->addButton(resetButton, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(resetButton, &QPushButton::clicked, this, &TFilterForm::Reset);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    // Runs after all four boxes exist and before the size is fixed, so the size hint is taken from
    // the filled controls.
    ShowFilter(settings.Filter());
    setFixedSize(sizeHint());
}

QWidget* TFilterForm::CreateFoldersBox()
{
    auto* box = new QGroupBox(tr(" Match Folders "), this);
    auto* layout = new QVBoxLayout(box);
    folders = new TFolderListBox(settings.LastFolder, box);
    DoNotMarkFolderNames = TRuleControls::NewSwitch(QStringLiteral("DoNotMarkFolderNames"),
                                                    tr("Names containing (separate with | )"));
    ExcludeFolderNameWords =
        TRuleControls::NewWordsEdit(QStringLiteral("ExcludeFolderNameWords"), tr("Folder name words"));
    // The words can be edited only while their switch is on. Nothing is bound to the filter here,
    // unlike a form that edits the settings live.
    rules.AddDependents(DoNotMarkFolderNames, {ExcludeFolderNameWords});
    layout->addWidget(folders);
    layout->addWidget(DoNotMarkFolderNames);
    layout->addWidget(ExcludeFolderNameWords);
    layout->addWidget(new QLabel(WildcardNote(), box));
    return box;
}

QWidget* TFilterForm::CreateExtensionsBox()
{
    auto* box = new QGroupBox(tr(" Match Files Extensions "), this);
    auto* layout = new QVBoxLayout(box);
    // With true the Delete key removes the current entry from the list; the filter itself learns
    // of it on OK.
    extensions = new TExtensionListBox(true, box);
    layout->addWidget(extensions);
    return box;
}

QWidget* TFilterForm::CreateFilesBox()
{
    auto* box = new QGroupBox(tr(" Match Files "), this);
    auto* layout = new QVBoxLayout(box);
    auto* grid = new QGridLayout;
    // The rule's controls are kept in a member, because ShowFilter fills them and StoreFilter
    // reads them later.
    smaller = rules.AddSizeRule(grid, 0, QStringLiteral("DoNotMarkSmallerFileSize"),
                                tr("File size smaller than:"), QStringLiteral("SmallerFileSize"));
    bigger = rules.AddSizeRule(grid, 1, QStringLiteral("DoNotMarkBiggerFileSize"),
                               tr("File size bigger than:"), QStringLiteral("BiggerFileSize"));
    older = rules.AddDateRule(grid, 2, QStringLiteral("DoNotMarkOlderFiles"), tr("Files older than:"),
                              QStringLiteral("OlderFilesDateTime"));
    newer = rules.AddDateRule(grid, 3, QStringLiteral("DoNotMarkNewerFiles"), tr("Files newer than:"),
                              QStringLiteral("NewerFilesDateTime"));
    DoNotMarkFileNames = TRuleControls::NewSwitch(QStringLiteral("DoNotMarkFileNames"),
                                                  tr("File names (without extension)"));
    ExcludeFileNameWords =
        TRuleControls::NewWordsEdit(QStringLiteral("ExcludeFileNameWords"), tr("File name words"));
    rules.AddDependents(DoNotMarkFileNames, {ExcludeFileNameWords});
    layout->addLayout(grid);
    layout->addWidget(DoNotMarkFileNames);
    layout->addWidget(ExcludeFileNameWords);
    layout->addWidget(new QLabel(tr("%1\nUse | as file names separator").arg(WildcardNote()), box));

    return box;
}

QWidget* TFilterForm::CreateModeBox()
{
    auto* box = new QGroupBox(tr(" Mode "), this);
    auto* layout = new QVBoxLayout(box);
    // Radio buttons with the same parent exclude each other, so sharing this box is what makes the
    // two modes a choice.
    ExcludeRadioButton = new QRadioButton(tr("Exclude matches"), box);
    ExcludeRadioButton->setObjectName(QStringLiteral("ExcludeRadioButton"));
    IncludeRadioButton = new QRadioButton(tr("Include only matches"), box);
    IncludeRadioButton->setObjectName(QStringLiteral("IncludeRadioButton"));
    layout->addWidget(ExcludeRadioButton);
    layout->addWidget(IncludeRadioButton);
    return box;
}

void TFilterForm::ShowFilter(const TFilter& filter)
{
    folders->SetFolders(filter.Folders);
    DoNotMarkFolderNames->setChecked(filter.DoNotMarkFolderNames);
    ExcludeFolderNameWords->setText(filter.ExcludeFolderNameWords());
    extensions->SetEntries(filter.ExcludeExt(), filter.ExtList());
    TRuleControls::ShowSizeRule(smaller, filter.DoNotMarkSmallerFileSize, filter.SmallerFileSize,
                                filter.SmallerFileSizeType);
    TRuleControls::ShowSizeRule(bigger, filter.DoNotMarkBiggerFileSize, filter.BiggerFileSize,
                                filter.BiggerFileSizeType);
    TRuleControls::ShowDateRule(older, filter.DoNotMarkOlderFiles, filter.OlderFilesDate64);
    TRuleControls::ShowDateRule(newer, filter.DoNotMarkNewerFiles, filter.NewerFilesDate64);
    // Remembers the full date values behind the pickers for StoreFilter. They must be set whenever
    // the pickers are, or a date would later be combined with a value from another filter, for
    // example after Reset.
    olderShown = filter.OlderFilesDate64;
    newerShown = filter.NewerFilesDate64;
    DoNotMarkFileNames->setChecked(filter.DoNotMarkFileNames);
    ExcludeFileNameWords->setText(filter.ExcludeFileNameWords());
    // Checking one button clears the other. A mode that equals neither value checks neither button
    // here.
    ExcludeRadioButton->setChecked(filter.Mode == TFilter::ExcludeMatches);
    IncludeRadioButton->setChecked(filter.Mode == TFilter::IncludeOnlyMatches);
    // Needed even though setChecked was called above: it sends no signal when the state stays the
    // same, as for a switch that is off from the start, so dependents would not be refreshed by
    // it.
    rules.UpdateEnabling();
}

void TFilterForm::StoreFilter(TFilter& filter) const
{
    filter.Folders = folders->Folders();
    filter.DoNotMarkFolderNames = DoNotMarkFolderNames->isChecked();
    filter.SetExcludeFolderNameWords(ExcludeFolderNameWords->text().trimmed());
    // Only checked entries are handed over: with "*.jpg" checked and "*.png" unchecked the text is
    // "*.jpg".
    filter.SetExcludeExt(extensions->CheckedText());
    // The switch, number and unit are stored independently, so a rule that is off still keeps its
    // number for the next time.
    filter.DoNotMarkSmallerFileSize = smaller.Switch->isChecked();
    filter.SmallerFileSize = smaller.Number->value();
    // The filter's present unit is passed in as the fallback, so it has to be read before it is
    // overwritten, as this single assignment does.
    filter.SmallerFileSizeType = PickedUnit(smaller, filter.SmallerFileSizeType);
    filter.DoNotMarkBiggerFileSize = bigger.Switch->isChecked();
    filter.BiggerFileSize = bigger.Number->value();
    filter.BiggerFileSizeType = PickedUnit(bigger, filter.BiggerFileSizeType);
    filter.DoNotMarkOlderFiles = older.Switch->isChecked();
    // Takes the value last shown and not the filter's own, which may differ after Reset.
    filter.OlderFilesDate64 = TRuleControls::PickedDate(older, olderShown);
    filter.DoNotMarkNewerFiles = newer.Switch->isChecked();
    filter.NewerFilesDate64 = TRuleControls::PickedDate(newer, newerShown);
    filter.DoNotMarkFileNames = DoNotMarkFileNames->isChecked();
    filter.SetExcludeFileNameWords(ExcludeFileNameWords->text().trimmed());
    // With neither button checked the mode becomes ExcludeMatches.
    filter.Mode = IncludeRadioButton->isChecked() ? TFilter::IncludeOnlyMatches : TFilter::ExcludeMatches;
}

void TFilterForm::Reset()
{
    // Changes the controls only. The stored filter keeps its rules until OK, so Cancel after Reset
    // does not clear them.
    ShowFilter(TFilter());
}

void TFilterForm::accept()
{
    // Writes straight into the filter held by the settings, which is why it must come before
    // Save().
    StoreFilter(settings.Filter());
    settings.Save();
    QDialog::accept();
}

void TFilterForm::reject()
{
    // Only this flag changes; the rules stay as they were, and this method does not save the
    // settings.
    settings.Filter().Enabled = false;
    QDialog::reject();
}
