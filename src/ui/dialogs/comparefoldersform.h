#pragma once

#include "engine/dfinder.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Compare Folders": one source folder against target folders. OK replaces the scan's folder list by the
// source, kept out of auto-check and not compared with itself, followed by the targets. The window keeps
// what was entered between openings.
class TCompareFoldersForm : public QDialog
{
    Q_OBJECT
public:
    TCompareFoldersForm(std::vector<TScanFolder>& folders, QWidget* parent = nullptr);

    // The scan's folder list for a comparison: the source first with both flags set, then each target once
    // with none.
    static std::vector<TScanFolder> ComparisonFolders(const QString& source, const QStringList& targets);

    // Appends picked folders as targets, leaving out the source, the folders inside it and those listed.
    void AddTargets(const QStringList& folders);
    QStringList Targets() const;

    void accept() override;

private:
    void CreateControls();
    // The source as typed, trimmed, with a trailing "/".
    QString SourcePath() const;
    // The message of the first check that fails, empty when all pass.
    QString InputError() const;
    void BrowseSourceClick();
    void BrowseTargetClick();
    void RemoveClick();

    std::vector<TScanFolder>& folders;
    QLineEdit* SourceFolder = nullptr;
    QPushButton* BrowseSource = nullptr;
    QListWidget* TargetFolders = nullptr;
    QPushButton* BrowseTarget = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
