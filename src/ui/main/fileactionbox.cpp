/*
 * Builds the group box where the user picks what to do with the checked files, and mirrors each
 * choice in the shared settings. The widgets are created and filled from the settings first, and
 * only then connected, so that the first filling writes nothing back. After that each change by
 * the user goes straight into the settings. The compare method reaches the box through
 * SetFindMode, which decides whether the link action can be picked. The action itself is not run
 * here: the button only emits PerformRequested.
 */
#include "ui/main/fileactionbox.h"

#include "engine/fileactions.h"
#include "store/settings.h"
#include "ui/main/comparemethods.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TFileActionBox::TFileActionBox(TSettings& settings, QWidget* parent)
    : QGroupBox(tr(" Delete, Move or Copy Files "), parent), settings(settings)
{
    setObjectName(u"AfterScanGroupBox"_s);

    PerformActionComboBox = new QComboBox;
    PerformActionComboBox->setObjectName(u"PerformActionComboBox"_s);
    PerformActionComboBox->setAccessibleName(tr("Action on checked files"));
    // The order is a contract: the index in this list is stored as settings.PerformAction and
    // compared with int(TFileAction::...), so a new entry must take the same place here as in the
    // enum.
    PerformActionComboBox->addItems({tr("Delete Checked Files To Trash"), tr("Delete Checked Files"),
                                     tr("Move Checked Files"), tr("Copy Checked Files"),
                                     tr("Replace Checked Files with Hard Links")});
    PerformActionButton = new QPushButton(tr("Perform"));
    PerformActionButton->setObjectName(u"PerformActionButton"_s);
    PerformActionButton->setAccessibleName(tr("Perform"));
    // Stays disabled until the owner calls SetPerformEnabled(true).
    PerformActionButton->setEnabled(false);

    auto* destinationLabel = new QLabel(tr("Destination folder to move or copy the checked files:"));
    MoveToFolder = new QLineEdit;
    MoveToFolder->setObjectName(u"MoveToFolder"_s);
    MoveToFolder->setAccessibleName(tr("Destination folder"));
    MoveToFolder->installEventFilter(this);
    destinationLabel->setBuddy(MoveToFolder);
    BrowseButton = new QToolButton;
    BrowseButton->setObjectName(u"MoveToFolderBrowseButton"_s);
    BrowseButton->setText(u"..."_s);
    BrowseButton->setAccessibleName(tr("Browse for the destination folder"));

    KeepFolderStructure = new QCheckBox(tr("Keep folder structure"));
    KeepFolderStructure->setObjectName(u"KeepFolderStructure"_s);
    DeleteEmptyFolders = new QCheckBox(tr("Delete empty folders"));
    DeleteEmptyFolders->setObjectName(u"DeleteEmptyFolders"_s);
    SymbolicLinks = new QCheckBox(tr("Make symbolic links instead of hard links"));
    SymbolicLinks->setObjectName(u"SymbolicLinks"_s);

    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(PerformActionComboBox, 1);
    actionRow->addWidget(PerformActionButton);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(MoveToFolder, 1);
    folderRow->addWidget(BrowseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(actionRow);
    layout->addWidget(destinationLabel);
    layout->addLayout(folderRow);
    layout->addWidget(KeepFolderStructure);
    layout->addWidget(DeleteEmptyFolders);
    layout->addWidget(SymbolicLinks);
    layout->addStretch();

    // Must come before the connections: with ActionChosen connected, showing a clamped index would
    // overwrite the stored one.
    LoadFromSettings();
    connect(PerformActionComboBox, &QComboBox::currentIndexChanged, this, &TFileActionBox::ActionChosen);
    // The check boxes use clicked, not toggled: setChecked in LoadFromSettings does not emit it,
    // so only the user's clicks are stored. The "this->" is needed because the constructor's
    // parameter hides the member.
    connect(SymbolicLinks, &QCheckBox::clicked, this, [this](bool on) { this->settings.SymbolicLinks = on; });
    // Unlike clicked, textChanged also fires for setText, so a folder set by BrowseClicked is
    // stored by this connection too.
    connect(MoveToFolder, &QLineEdit::textChanged, this, [this](const QString& text) { this->settings.MoveToFolder = text; });
    connect(KeepFolderStructure, &QCheckBox::clicked, this, [this](bool on) { this->settings.KeepFolderStructure = on; });
    connect(DeleteEmptyFolders, &QCheckBox::clicked, this, [this](bool on) { this->settings.DeleteEmptyFolders = on; });
    connect(BrowseButton, &QToolButton::clicked, this, &TFileActionBox::BrowseClicked);
    connect(PerformActionButton, &QPushButton::clicked, this, &TFileActionBox::PerformRequested);
}

void TFileActionBox::LoadFromSettings()
{
    SetFindMode(settings.FindMode);
    // A number outside the list would leave the combo box without a valid choice: a stored -1
    // shows the first entry, and one beyond Link shows Link.
    PerformActionComboBox->setCurrentIndex(std::clamp(settings.PerformAction, 0, int(TFileAction::Link)));
    MoveToFolder->setText(settings.MoveToFolder);
    KeepFolderStructure->setChecked(settings.KeepFolderStructure);
    DeleteEmptyFolders->setChecked(settings.DeleteEmptyFolders);
    SymbolicLinks->setChecked(settings.SymbolicLinks);
    // Set here as well as in ActionChosen, which runs only when the index really changes.
    SymbolicLinks->setEnabled(PerformActionComboBox->currentIndex() == int(TFileAction::Link));
}

void TFileActionBox::ActionChosen(int index)
{
    settings.PerformAction = index;
    SymbolicLinks->setEnabled(index == int(TFileAction::Link));
}

void TFileActionBox::SetFindMode(int findMode)
{
    const bool links = findMode == IdenticalFilesMethod;
    // The combo box was given no model of its own, so it has Qt's default QStandardItemModel. With
    // another kind of model the cast would give null and the next line would crash.
    auto* items = qobject_cast<QStandardItemModel*>(PerformActionComboBox->model());
    items->item(int(TFileAction::Link))->setEnabled(links);
    // Disabling an entry does not deselect it, so a current Link has to be moved away by hand.
    // Once connected, this change passes through ActionChosen, which stores Trash and disables the
    // symbolic links box.
    if (!links && PerformActionComboBox->currentIndex() == int(TFileAction::Link))
        PerformActionComboBox->setCurrentIndex(int(TFileAction::Trash));
}

void TFileActionBox::SetPerformEnabled(bool enabled)
{
    PerformActionButton->setEnabled(enabled);
}

bool TFileActionBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MoveToFolder && event->type() == QEvent::FocusOut)
        DestinationLeft();
    // The event is passed on, so the line edit still does its own work when it loses the focus.
    return QGroupBox::eventFilter(watched, event);
}

// Separators become the native ones when the box is left.
void TFileActionBox::DestinationLeft()
{
    const QString native = QDir::toNativeSeparators(MoveToFolder->text());
    // Setting the text only when it differs spares a needless textChanged. On Windows "D:/Pics"
    // becomes "D:\Pics"; where "/" is native the text stays as typed.
    if (native != MoveToFolder->text())
        MoveToFolder->setText(native);
    settings.MoveToFolder = native;
}

void TFileActionBox::BrowseClicked()
{
    const QString start = QFileInfo(MoveToFolder->text()).isDir() ? MoveToFolder->text() : QString();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select target folder"), start);
    // A cancelled dialog returns an empty path, and the destination then stays as it was.
    if (!folder.isEmpty())
        MoveToFolder->setText(folder);
}
