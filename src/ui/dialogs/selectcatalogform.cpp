/*
 * Asks for a Lightroom catalog by typed name or file dialog and stores it as the sole entry of the
 * caller's list. The first entry of that list prefills the name field and helps to choose where
 * browsing starts. A file picked by browsing goes into both the field and the list; accept() then
 * checks the field's text and sets the list from it, so the text on screen decides what is
 * scanned.
 */
#include "ui/dialogs/selectcatalogform.h"

#include "base/pathutils.h"
#include "base/specialfolders.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/messageboxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The folder part of a typed name, with its trailing "/"; empty when the name has none.
QString FolderPart(const QString& name)
{
    // "pics/a.lrcat" has its last delimiter at 4, so the first 5 characters, "pics/", are
    // returned. Without a delimiter, -1 + 1 gives a length of 0 and an empty result.
    return name.left(name.lastIndexOf(PathDelimiter) + 1);
}

} // namespace

// The window hints leave a title bar without a close button. The list is held by reference and
// must outlive the dialog.
TSelectCatalogForm::TSelectCatalogForm(QStringList& catalogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), catalogs(catalogs)
{
    setObjectName(u"SelectCatalogForm"_s);
    setWindowTitle(tr("Scan Lightroom Catalog"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(tr("Select Lightroom catalog (*.lrcat)"));
    CatalogFileName = new QLineEdit;
    CatalogFileName->setObjectName(u"CatalogFileName"_s);
    CatalogFileName->setAccessibleName(tr("Lightroom catalog file"));
    CatalogFileName->setMinimumWidth(380);
    label->setBuddy(CatalogFileName);
    BrowseSource = NewButton(u"BrowseSource"_s, tr("Browse..."));
    BrowseSource->setAccessibleName(tr("Browse for the catalog"));
    ScanButton = NewButton(u"ScanButton"_s, tr("Scan"));
    CancelButton = NewButton(u"CancelButton"_s, tr("Cancel"));
    ScanButton->setDefault(true);
    BrowseSource->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(CatalogFileName, 1, 0);
    grid->addWidget(BrowseSource, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ScanButton);
    bottom->addWidget(CancelButton);
    grid->addLayout(bottom, 2, 0, 1, 2);
    connect(BrowseSource, &QPushButton::clicked, this, &TSelectCatalogForm::BrowseSourceClick);
    connect(ScanButton, &QPushButton::clicked, this, &TSelectCatalogForm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TSelectCatalogForm::reject);
    if (!catalogs.isEmpty())
        CatalogFileName->setText(catalogs.first());
    // Has to come last: the size hint takes in only the controls already laid out.
    setFixedSize(sizeHint());
}

QString TSelectCatalogForm::BrowseStartFolder(const QString& typedName, const QStringList& catalogs)
{
    if (!typedName.trimmed().isEmpty()) {
        // A half-typed or mistyped folder is no error here; it just falls through to the choices
        // below.
        const QString folder = FolderPart(typedName);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    // "Lightroom/" is appended without a separator, which relies on the Pictures path ending in
    // one.
    if (catalogs.isEmpty())
        return SpecialFolder(SpecialFolderPictures) + u"Lightroom/"_s;
    return FolderPart(catalogs.first());
}

void TSelectCatalogForm::BrowseSourceClick()
{
    const QString typed = CatalogFileName->text();
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("*.lrcat"));
    dialog.setDirectory(BrowseStartFolder(typed, catalogs));
    // Preselects the file part of the typed name: for "pics/a.lrcat" the folder part is 5 long,
    // which leaves "a.lrcat".
    dialog.selectFile(typed.mid(FolderPart(typed).size()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    CatalogFileName->setText(chosen);
    // Browsing replaces the list right away; accept() sets it again, as the field may be edited
    // afterwards.
    catalogs = {chosen};
}

// Either message leaves the dialog open and the list untouched, so the user can correct the name.
// Only an existing file gets through, stored with its absolute path so that it no longer depends
// on the current folder.
void TSelectCatalogForm::accept()
{
    const QString name = CatalogFileName->text();
    if (name.trimmed().isEmpty()) {
        ShowError(tr("Please select Lightroom catalog file name."), this);
        return;
    }
    if (!QFileInfo(name).isFile()) {
        ShowError(tr("Lightroom catalog file doesn't exist."), this);
        return;
    }
    catalogs = {QFileInfo(name).absoluteFilePath()};
    QDialog::accept();
}
