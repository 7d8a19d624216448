#pragma once

#include "ui/dialogs/rulecontrols.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class TExtensionListBox;
class TFolderListBox;
class TSettings;

// "Quick Check/Uncheck": criteria for checking, unchecking or selecting result rows in one step. Switches,
// numbers, units and dates go into the settings as they change; the folders, extensions and words are
// stored (and the settings saved) when the dialog closes and before each action on matching rows. The
// actions themselves are the results list's: the dialog asks for them through its signals.
class TQuickCheckForm : public QDialog
{
    Q_OBJECT
public:
    TQuickCheckForm(TSettings& settings, QWidget* parent = nullptr);

    void StoreCriteria();
    void done(int result) override;

Q_SIGNALS:
    // The rows whose image matches the criteria are to be checked by the user, unchecked, or selected.
    void CheckRequested();
    void UncheckRequested();
    void SelectRequested();
    // Regardless of the criteria.
    void CheckAllRequested();
    void UncheckAllRequested();
    void CheckAllExceptFirstRequested();

private:
    using TRequest = void (TQuickCheckForm::*)();

    QWidget* CreateCriteriaBox();
    // A group of buttons, each emitting its request; storeFirst stores the criteria before.
    QWidget* CreateActionsBox(const QString& caption, const QStringList& names, const QStringList& captions,
                              const std::vector<TRequest>& requests, bool storeFirst);

    TSettings& settings;
    TRuleControls rules;
    TFolderListBox* folders = nullptr;
    TExtensionListBox* extensions = nullptr;
    QLineEdit* ExcludeFileNameWords = nullptr;
};
