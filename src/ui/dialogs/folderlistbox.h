#pragma once

#include <QStringList>
#include <QWidget>

class QHelpEvent;
class QListWidget;

// A list of folders (each with a trailing "/") with the buttons that add folders through the folder picker
// and remove the selected ones. An entry too wide for the list shows whole as the list's hint.
class TFolderListBox : public QWidget
{
    Q_OBJECT
public:
    // lastFolder: the folder the picker opens at when it still exists; it becomes the last folder added.
    TFolderListBox(QString& lastFolder, QWidget* parent = nullptr);

    // entries with each picked folder appended, given its trailing "/", unless it is listed already.
    static QStringList WithNewFolders(QStringList entries, const QStringList& picked);
    // The entry to select after removing entries, the lowest of them at lowestRemoved: the one now at
    // that place, else the last; -1 when none is left.
    static int RowAfterRemoval(int lowestRemoved, int countLeft);

    void SetFolders(const QStringList& folders);
    QStringList Folders() const;

    void AddFolderButtonClick();
    void RemoveFolderButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHint(const QHelpEvent& event);

    QString& lastFolder;
    QListWidget* FoldersListBox = nullptr;
};
