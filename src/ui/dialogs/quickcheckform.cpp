/*
 * Builds the criteria and action groups of the dialog and carries the user's choices into the
 * settings. The size, date and switch controls are bound to settings fields and write to them
 * directly, while the folders, extensions and words are collected by StoreCriteria. A button on
 * matching rows calls StoreCriteria and then emits its signal, so the receiver can read the
 * criteria from the settings; the buttons that ignore the criteria only emit. Closing goes through
 * done, which stores the criteria again.
 */
#include "ui/dialogs/quickcheckform.h"

#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/extensionlistbox.h"
#include "ui/dialogs/folderlistbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQuickCheckForm::TQuickCheckForm(TSettings& settings, QWidget* parent)
    : QDialog(parent), settings(settings), rules(this)
{
    setObjectName(QStringLiteral("QuickCheckForm"));
    setWindowTitle(tr("Quick Check/Uncheck"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateCriteriaBox());
    auto* actions = new QHBoxLayout;
    // The three lists run in parallel: the object name, caption and signal at the same position
    // make up one button.
    actions->addWidget(CreateActionsBox(tr(" Items that match the above criteria "),
                                        {QStringLiteral("CheckButton"), QStringLiteral("UncheckButton"),
                                         QStringLiteral("SelectButton")},
                                        {tr("Check"), tr("Uncheck"), tr("Select")},
                                        {&TQuickCheckForm::CheckRequested, &TQuickCheckForm::UncheckRequested,
                                         &TQuickCheckForm::SelectRequested},
                                        true));
    actions->addWidget(CreateActionsBox(
        tr(" Regardless of the above options "),
        {QStringLiteral("CheckAllButton"), QStringLiteral("UncheckAllButton"), QStringLiteral("CheckAllExceptFirstButton")},
        {tr("Check All"), tr("Uncheck All"), tr("Check All Except First in Group")},
        {&TQuickCheckForm::CheckAllRequested, &TQuickCheckForm::UncheckAllRequested,
         &TQuickCheckForm::CheckAllExceptFirstRequested},
        false));
    layout->addLayout(actions);

    QPushButton* closeButton = NewButton(QStringLiteral("CloseButton"), tr("Close"));
    // Without this the dialog could make the button its default one, and Enter in the words edit
    // would close the window. The action buttons turn it off for the same reason.
    closeButton->setAutoDefault(false);
    // reject ends in done, so closing keeps the criteria; there is no way to leave the dialog that
    // discards them.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(closeButton);
    layout->addLayout(closeRow);
    // Needed for rules that start switched off: setting an unchecked box to unchecked emits no
    // toggled signal, so their controls would stay enabled until the first click.
    rules.UpdateEnabling();
    // Has to follow the building of all groups, since the size hint comes from the finished
    // layout.
    setFixedSize(sizeHint());
}

QWidget* TQuickCheckForm::CreateCriteriaBox()
{
    auto* criteria = new QWidget(this);
    auto* columns = new QHBoxLayout(criteria);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* foldersBox = new QGroupBox(tr("Files in the following folders"), criteria);
    auto* foldersLayout = new QVBoxLayout(foldersBox);
    folders = new TFolderListBox(settings.LastFolder, foldersBox);
    folders->SetFolders(settings.QuickCheckFolders);
    foldersLayout->addWidget(folders);

    auto* extBox = new QGroupBox(tr("Files with extensions"), criteria);
    auto* extLayout = new QVBoxLayout(extBox);
    extensions = new TExtensionListBox(true, extBox);
    extensions->SetEntries(settings.QuickCheckExt(), settings.QuickCheckExtList());
    extLayout->addWidget(extensions);

    auto* filesBox = new QGroupBox(criteria);
    auto* filesLayout = new QVBoxLayout(filesBox);
    auto* grid = new QGridLayout;
    // The binding keeps references to these settings fields, so the settings object must outlive
    // the dialog. The same holds for the other bound rules below.
    rules.BindSizeRule(rules.AddSizeRule(grid, 0, QStringLiteral("QuickCheckSmallerFiles"),
                                         tr("Size smaller than:"), QStringLiteral("SmallerFileSize")),
                       settings.QuickCheckSmallerFiles, settings.QuickCheckSmallerFileSize,
                       settings.QuickCheckSmallerFileSizeType);
    rules.BindSizeRule(rules.AddSizeRule(grid, 1, QStringLiteral("QuickCheckBiggerFiles"),
                                         tr("Size bigger than:"), QStringLiteral("BiggerFileSize")),
                       settings.QuickCheckBiggerFiles, settings.QuickCheckBiggerFileSize,
                       settings.QuickCheckBiggerFileSizeType);
    rules.BindDateRule(rules.AddDateRule(grid, 2, QStringLiteral("QuickCheckOlderFiles"),
                                         tr("Created before:"), QStringLiteral("OlderFilesDateTime")),
                       settings.QuickCheckOlderFiles, settings.QuickCheckOlderFilesDate64);
    rules.BindDateRule(rules.AddDateRule(grid, 3, QStringLiteral("QuickCheckNewerFiles"),
                                         tr("Created after:"), QStringLiteral("NewerFilesDateTime")),
                       settings.QuickCheckNewerFiles, settings.QuickCheckNewerFilesDate64);
    QCheckBox* namesSwitch = TRuleControls::NewSwitch(QStringLiteral("QuickCheckFileNamesBool"),
                                                      tr("File names containing (separate with | )"));
    // Created without a parent; adding it to the layout of filesBox further down gives it one,
    // which then deletes it. The switch above is handled the same way.
    ExcludeFileNameWords =
        TRuleControls::NewWordsEdit(QStringLiteral("ExcludeFileNameWords"), tr("File name words"));
    ExcludeFileNameWords->setText(settings.QuickCheckFileNameWords());
    // Only the switch is bound. The words typed in the edit reach the settings when StoreCriteria
    // runs, not while typing.
    rules.BindSwitch(namesSwitch, settings.QuickCheckFileNamesBool);
    rules.AddDependents(namesSwitch, {ExcludeFileNameWords});
    filesLayout->addLayout(grid);
    filesLayout->addWidget(namesSwitch);
    filesLayout->addWidget(ExcludeFileNameWords);
    filesLayout->addWidget(new QLabel(
        tr("Supports wildcards, e.g. DSC???? or DSC*\nUse | as file names separator"), filesBox));
    filesLayout->addStretch(1);

    columns->addWidget(foldersBox);
    columns->addWidget(extBox);
    columns->addWidget(filesBox);
    return criteria;
}

// names, captions and requests must have the same length, because the loop takes its count from
// names and indexes the other two with it.
QWidget* TQuickCheckForm::CreateActionsBox(const QString& caption, const QStringList& names,
                                           const QStringList& captions,
                                           const std::vector<TRequest>& requests, bool storeFirst)
{
    auto* box = new QGroupBox(caption, this);
    auto* layout = new QHBoxLayout(box);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QPushButton* button = NewButton(names[i], captions[i]);
        // The lambda copies the signal pointer and the flag, as requests is a temporary of the
        // caller that is gone long before a click.
        button->setAutoDefault(false);
        // The actions on matching rows work with the criteria as shown.
        connect(button, &QPushButton::clicked, this, [this, request = requests[size_t(i)], storeFirst]() {
            // Storing has to come before the emit: directly connected receivers run within it and
            // would otherwise see the folders, extensions and words of the last store.
            if (storeFirst)
                StoreCriteria();
            Q_EMIT(this->*request)();
        });
        layout->addWidget(button);
    }
    return box;
}

// Covers just the values that have no binding; the others are already in the settings when this
// runs. Save comes last so that it sees the new values.
void TQuickCheckForm::StoreCriteria()
{
    settings.SetQuickCheckExt(extensions->CheckedText());
    settings.SetQuickCheckFileNameWords(ExcludeFileNameWords->text().trimmed());
    settings.QuickCheckFolders = folders->Folders();
    settings.Save();
}

// Both accept and reject arrive here, and the result makes no difference to what is stored.
// Storing before the base call has the settings up to date when finished is emitted.
void TQuickCheckForm::done(int result)
{
    StoreCriteria();
    QDialog::done(result);
}
