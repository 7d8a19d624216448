#pragma once

#include "store/keepbestlist.h"
#include "store/keeppresets.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Keep the best copy": the ordered criteria of a preset, each with its switch and, where it has one, its
// direction, and what some criteria need. OK stores the list under the name in the name box, makes it the
// one the rule uses and saves the presets; Cancel leaves the presets as they were, deleted ones too.
class TKeepBestForm : public QDialog
{
    Q_OBJECT
public:
    TKeepBestForm(TKeepPresets& presets, QWidget* parent = nullptr);
    // Shows the form over the saved presets; true when OK saved them.
    static bool EditSaved(QWidget* parent);

    void accept() override;
    // The list as the controls show it.
    TKeepBestList EditedList() const;

private:
    void ShowPreset(const QString& name);
    void FillCriteria();
    void CriterionChanged();
    void Move(bool up);
    void DeletePreset();
    void FillPresets(const QString& current);

    TKeepPresets& target;
    TKeepPresets presets; // edited here until OK
    TKeepBestList list;
    QComboBox* presetCombo = nullptr;
    QListWidget* criteria = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QComboBox* direction = nullptr;
    QLineEdit* formats = nullptr;
    QLineEdit* preferredFolders = nullptr;
    QLineEdit* foldersToEmpty = nullptr;
    QLineEdit* namePatterns = nullptr;
    QSpinBox* margin = nullptr;
    QLineEdit* presetName = nullptr;
};
