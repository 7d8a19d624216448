/*
 * Edits the rules for automatic checking directly on the shared settings object. The constructor
 * builds the controls, fills them from the settings and ties switches, sizes and dates to their
 * fields through the rule controls. The extension list and the file name words have no such tie,
 * so accept copies them over before it saves. The form keeps a reference to the settings, which
 * must therefore outlive it.
 */
#include "ui/dialogs/excludeform.h"

#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/extensionlistbox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TExcludeForm::TExcludeForm(TSettings& settings, QWidget* parent) : QDialog(parent), settings(settings), rules(this)
{
    setObjectName(QStringLiteral("ExcludeForm"));
    setWindowTitle(tr("Exclude Files From Auto Check"));
    auto* layout = new QVBoxLayout(this);

    auto* extBox = new QGroupBox(tr(" Do not autocheck files with these extensions "), this);
    auto* extLayout = new QVBoxLayout(extBox);
    // With false the Delete key does not remove entries here; they can only be checked or
    // unchecked.
    extensions = new TExtensionListBox(false, extBox);
    extensions->SetEntries(settings.ExcludeExt(), settings.ExcludeExtList());
    extLayout->addWidget(extensions);
    layout->addWidget(extBox);

    auto* rulesBox = new QGroupBox(tr(" Do not autocheck "), this);
    auto* grid = new QGridLayout(rulesBox);
    // Each rule takes one grid row, numbered from 0. The new controls go straight from the Add
    // call into the Bind call, together with the settings fields they change, so the form needs no
    // members for them.
    rules.BindSizeRule(rules.AddSizeRule(grid, 0, QStringLiteral("DoNotMarkSmallerFileSize"),
                                         tr("File size smaller than:"), QStringLiteral("SmallerFileSize")),
                       settings.DoNotMarkSmallerFileSize, settings.SmallerFileSize, settings.SmallerFileSizeType);
    rules.BindSizeRule(rules.AddSizeRule(grid, 1, QStringLiteral("DoNotMarkBiggerFileSize"),
                                         tr("File size bigger than:"), QStringLiteral("BiggerFileSize")),
                       settings.DoNotMarkBiggerFileSize, settings.BiggerFileSize, settings.BiggerFileSizeType);
    rules.BindDateRule(rules.AddDateRule(grid, 2, QStringLiteral("DoNotMarkOlderFiles"),
                                         tr("Files older than:"), QStringLiteral("OlderFilesDateTime")),
                       settings.DoNotMarkOlderFiles, settings.OlderFilesDate64);
    rules.BindDateRule(rules.AddDateRule(grid, 3, QStringLiteral("DoNotMarkNewerFiles"),
                                         tr("Files newer than:"), QStringLiteral("NewerFilesDateTime")),
                       settings.DoNotMarkNewerFiles, settings.NewerFilesDate64);
    layout->addWidget(rulesBox);

    auto* namesBox = new QGroupBox(this);
    auto* namesLayout = new QVBoxLayout(namesBox);
    QCheckBox* doNotMarkFileNames = TRuleControls::NewSwitch(
        QStringLiteral("DoNotMarkFileNames"), tr("File names containing (separate the words with | )"));
    ExcludeFileNameWords =
        TRuleControls::NewWordsEdit(QStringLiteral("ExcludeFileNameWords"), tr("File name words"));
    // The words are only shown here and not bound; accept reads them back.
    ExcludeFileNameWords->setText(settings.ExcludeFileNameWords());
    QCheckBox* doNotMarkFolders =
        TRuleControls::NewSwitch(QStringLiteral("DoNotMarkFolders"), tr("Match full path"));
    rules.BindSwitch(doNotMarkFileNames, settings.DoNotMarkFileNames);
    rules.BindSwitch(doNotMarkFolders, settings.DoNotMarkFolders);
    // Both the words and the full path switch only matter while the file name rule is on, so they
    // are enabled and disabled with it.
    rules.AddDependents(doNotMarkFileNames, {ExcludeFileNameWords, doNotMarkFolders});
    namesLayout->addWidget(doNotMarkFileNames);
    namesLayout->addWidget(ExcludeFileNameWords);
    namesLayout->addWidget(doNotMarkFolders);
    namesLayout->addWidget(new QLabel(tr("Note: File names support wildcards, e.g. DSC???? or DSC*"), namesBox));
    layout->addWidget(namesBox);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(NewButton(tr("OKButton"), tr("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(NewButton(QStringLiteral("CancelButton"), tr("Cancel")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes after all binding and dependents, so that the first display already matches the loaded
    // switches.
    rules.UpdateEnabling();
    // The size hint is taken last, when every box is in the layout; a widget added after this
    // would not enlarge the window.
    setFixedSize(sizeHint());
}

void TExcludeForm::accept()
{
    // Both values must be in the settings before Save(), or the file would miss them. The bound
    // rules are already there, so Cancel leaves out just these two values and the save.
    settings.SetExcludeExt(extensions->CheckedText());
    settings.SetExcludeFileNameWords(ExcludeFileNameWords->text().trimmed());
    settings.Save();
    QDialog::accept();
}
