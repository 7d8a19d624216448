#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTreeView;
class TFolderTreeModel;

// "Browse For Folders": a folder tree with a check box per folder, returning the checked folders or, when
// none is checked, the selected one. Its placement is kept in the registry between runs.
class TBrowseForFoldersForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBrowseForFoldersForm(QWidget* parent = nullptr);

    // Opens the tree at folder, expanded down to it and selected. A folder that does not exist is ignored.
    void SetStartFolder(const QString& folder);
    // After OK: the chosen folders' full paths (no trailing "/"), sorted, each once.
    QStringList Folders() const { return folders; }

    // Takes the checked folders, else the selected one; with neither it says so and stays open.
    void accept() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    bool GoToFolder(const QString& folder);
    void GoToTypedFolder();
    QString SelectedFolder() const;
    void UpdateOkButton();

    TFolderTreeModel* model = nullptr;
    QTreeView* VET = nullptr;
    QLineEdit* FolderEdit = nullptr;
    QPushButton* GotoButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QStringList folders;
    // The folder last gone to, while the folders around it are still loading.
    QString shownFolder;
};
