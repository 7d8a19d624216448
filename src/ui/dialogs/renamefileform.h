#pragma once

#include "ui/dialogs/filerename.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Rename File": shows a file's name and extension and renames the file on OK. It stays open, after
// saying why, while the new name cannot be used or the rename fails.
class TRenameFileForm : public QDialog
{
    Q_OBJECT
public:
    explicit TRenameFileForm(QWidget* parent = nullptr);

    // Fills the folder and both name and extension pairs from the file's full path.
    void SetFile(const QString& fullPath);
    // After OK: the file's new full path.
    QString NewFullName() const { return Request().NewFullName(); }

    void accept() override;

private:
    TFileRename Request() const;

    QString folder;
    QLineEdit* OldFileName = nullptr;
    QLineEdit* OldExt = nullptr;
    QLineEdit* NewFileName = nullptr;
    QLineEdit* NewExt = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
