/*
 * Runs the combo box that picks a cache and writes the choice to the project, and on a user's pick
 * to the settings too. TCacheList supplies the entries from the cache folder; its first two are
 * fixed, so an index below FirstNameIndex stands for no named cache. A user's change arrives
 * through DBComboBoxChange, while the methods that alter the box themselves block its signals, and
 * project.CacheName is set beside them. LoadFromSettings has to run before user changes are taken
 * up, because it makes that connection.
 */
#include "ui/main/cachechooser.h"

#include "store/project.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/cachelist.h"
#include "ui/main/themeicon.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The chooser is a child of the window and its three widgets are children of the panel, so Qt
// deletes them with those parents. settings and project are held by reference and must outlive the
// chooser.
TCacheChooser::TCacheChooser(TSettings& settings, TProject& project, QWidget* panel, QWidget& window)
    : QObject(&window), settings(settings), project(project), window(window)
{
    cacheLabel = new QLabel(tr("Cache:"), panel);
    dbComboBox = new QComboBox(panel);
    dbComboBox->setObjectName(QStringLiteral("DBComboBox"));
    dbComboBox->setAccessibleName(tr("Cache"));
    cacheLabel->setBuddy(dbComboBox);
    deleteCacheButton = new QToolButton(panel);
    deleteCacheButton->setObjectName(QStringLiteral("DeleteCacheButton"));
    deleteCacheButton->setIcon(ThemeIcon("edit-delete", QStyle::SP_TrashIcon));
    deleteCacheButton->setToolTip(tr("Delete cache file"));
    deleteCacheButton->setAccessibleName(tr("Delete cache file"));
    connect(deleteCacheButton, &QToolButton::clicked, this, &TCacheChooser::DeleteCacheButtonClick);
}

void TCacheChooser::LoadFromSettings()
{
    FillCacheList();
    // Each call adds a connection, so a second call would make DBComboBoxChange run twice for one
    // change. To refresh the list later, call FillCacheList alone.
    connect(dbComboBox, &QComboBox::currentIndexChanged, this, &TCacheChooser::DBComboBoxChange);
}

int TCacheChooser::CurrentIndex() const
{
    return dbComboBox->currentIndex();
}

void TCacheChooser::SetEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cacheLabel, dbComboBox, deleteCacheButton})
        control->setEnabled(enabled);
}

void TCacheChooser::Show(bool visible, bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{dbComboBox, cacheLabel, deleteCacheButton}) {
        control->setVisible(visible);
        control->setEnabled(enabled);
    }
}

void TCacheChooser::FillCacheList()
{
    // Without the blocker, clear() would signal index -1 and DBComboBoxChange would empty
    // settings.CacheName before it is read below.
    const QSignalBlocker blocker(dbComboBox);
    dbComboBox->clear();
    const QStringList entries = TCacheList::Entries(TCacheList::FoundNames(settings.CacheFolder));
    dbComboBox->addItems(entries);
    // SelectionFor leaves this copy alone when the settings' name is empty, so the project then
    // keeps the name it had.
    QString projectCacheName = project.CacheName;
    dbComboBox->setCurrentIndex(TCacheList::SelectionFor(entries, settings.CacheName, projectCacheName));
    project.CacheName = projectCacheName;
}

void TCacheChooser::DBComboBoxChange(int index)
{
    // Both fixed entries, and the -1 of an empty box, give an empty name.
    const QString name = index >= TCacheList::FirstNameIndex ? dbComboBox->itemText(index) : QString();
    project.CacheName = name;
    settings.CacheName = name;
}

void TCacheChooser::DeleteCacheButtonClick()
{
    const int index = dbComboBox->currentIndex();
    if (index < TCacheList::FirstNameIndex)
        return;
    const QString name = dbComboBox->itemText(index);
    if (!Confirm(tr("Do you want to delete cache %1?").arg(name), &window))
        return;
    TCacheList::DeleteFiles(settings.CacheFolder, name, settings.PrecisionLevel);
    {
        // Removing the current item moves the index, which would otherwise store a neighbour's
        // name through DBComboBoxChange.
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->removeItem(index);
    }
    // A count of 2 means only the fixed entries are left. With 3 or more the last entry is taken,
    // such as index 2 of 3, which is a named cache.
    if (dbComboBox->count() < 3) {
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->setCurrentIndex(TCacheList::NewCacheIndex);
        project.CacheName.clear();
    } else {
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->setCurrentIndex(dbComboBox->count() - 1);
        project.CacheName = dbComboBox->currentText();
    }
}

void TCacheChooser::SelectCacheEntry(const QString& name)
{
    const QSignalBlocker blocker(dbComboBox);
    if (dbComboBox->findText(name) < 0)
        dbComboBox->addItem(name);
    dbComboBox->setCurrentIndex(dbComboBox->findText(name));
}

bool TCacheChooser::PrepareNewCache()
{
    const QString folder = settings.CacheFolder;
    const int level = settings.PrecisionLevel;
    // A name already set means an existing cache is to be used: both its files must exist at this
    // precision level, or its entry is dropped and the scan refused.
    if (!project.CacheName.isEmpty()) {
        const QString name = project.CacheName;
        if (TCacheList::BothFilesExist(folder, name, level))
            return true;
        ShowError(tr("Cache file %1 doesn't exist!").arg(name), &window);
        const QSignalBlocker blocker(dbComboBox);
        const int item = dbComboBox->findText(name);
        if (item >= TCacheList::FirstNameIndex)
            dbComboBox->removeItem(item);
        dbComboBox->setCurrentIndex(TCacheList::NoCacheIndex);
        project.CacheName.clear();
        return false;
    }
    QInputDialog input(&window);
    input.setWindowTitle(tr("Enter Cache Name"));
    input.setLabelText(tr("Cache Name"));
    input.setTextValue(QString());
    // The dialog sizes itself to its contents: the text box makes it wide enough for the title.
    if (auto* edit = input.findChild<QLineEdit*>())
        edit->setMinimumWidth(TitleWidth(&input) - 2 * input.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (input.exec() != QDialog::Accepted)
        return false;
    // The name is kept as typed, since NameError trims only for its own emptiness test.
    const QString name = input.textValue();
    const QString error = TCacheList::NameError(name);
    if (!error.isEmpty()) {
        ShowError(error, &window);
        return false;
    }
    // One leftover file of the pair is enough to ask, because a new cache must not start beside
    // half of an old one.
    if (TCacheList::AnyFileExists(folder, name, level)) {
        if (!Confirm(tr("Cache file %1 already exists!\r\nDo you want to overwrite it?").arg(name), &window))

            return false;
        TCacheList::DeleteFiles(folder, name, level);
    }
    project.CacheName = name;
    SelectCacheEntry(name);
    return true;
}
