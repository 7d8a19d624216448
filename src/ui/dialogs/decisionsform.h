#pragma once

#include "store/decisionstore.h"

#include <QDialog>
#include <QImage>
#include <QMap>

class QLabel;
class QListWidget;
class QPushButton;
class TSampleThumbnails;

// The "not a duplicate" decisions: each with thumbnails of its pictures and the paths they were last seen
// at. The user undoes one or all of them, and exports or imports them as a file.
class TDecisionsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TDecisionsForm(const QString& databaseFile, QWidget* parent = nullptr);

    QListWidget* List() const { return list; }
    // The decisions shown, as the store holds them.
    const std::vector<TDecision>& Decisions() const { return decisions; }

    // The commands behind the buttons, without their file dialogs and questions.
    void UndoSelected();
    void UndoAll();
    bool ExportTo(const QString& fileName);
    bool ImportFrom(const QString& fileName);

private:
    void Reload();
    void UpdateIcons(const QString& path, const QImage& thumbnail);
    QIcon IconOf(const TDecision& decision) const;
    void AskUndoAll();
    void AskExport();
    void AskImport();
    void Fail(const QString& text);

    TDecisionStore store;
    std::vector<TDecision> decisions;
    QMap<QString, QImage> thumbnails;
    TSampleThumbnails* loader = nullptr;
    QLabel* countLabel = nullptr;
    QListWidget* list = nullptr;
    QPushButton* undoButton = nullptr;
    QPushButton* undoAllButton = nullptr;
    QPushButton* exportButton = nullptr;
};
