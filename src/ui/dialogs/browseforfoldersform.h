#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;
class TFolderTreeModel;

// "Browse For Folders": a folder tree with a check box per folder, returning the checked folders or, when
// none is checked, the selected one. Its placement is kept in the registry between runs.
class TBrowseForFoldersForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBrowseForFoldersForm(QWidget* parent = nullptr);

    // Opens the tree at folder, expanded down to it and selected. A folder that does not exist is ignored:
    // the tree then stays at the home folder, where it opens.
    void SetStartFolder(const QString& folder);
    // After OK: the chosen folders' full paths (no trailing "/"), sorted, each once.
    QStringList Folders() const { return folders; }

    // Takes the checked folders, else the folder in the Folder box, else the selected one; with none it says
    // so and stays open, as it does for a typed folder that does not exist.
    void accept() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    bool GoToFolder(const QString& folder);
    void GoToTypedFolder();
    QString SelectedFolder() const;
    QString TypedFolder() const;
    void UpdateOkButton();
    void KeepCurrentInView();

    TFolderTreeModel* model = nullptr;
    QTreeView* VET = nullptr;
    QLineEdit* FolderEdit = nullptr;
    QPushButton* GotoButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QStringList folders;
    // The folder gone to stays in view while the folders around it load and sort, until the user moves.
    bool followCurrent = false;
    QTimer* scrollTimer = nullptr;
};
