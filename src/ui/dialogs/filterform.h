#pragma once

#include "ui/dialogs/rulecontrols.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class TExtensionListBox;
class TFilter;
class TFolderListBox;
class TSettings;

// "Filter Files And Folders": edits the scan filter. Nothing reaches the filter before OK, which stores
// every control and saves the settings; Cancel switches the filter off. Reset shows an empty rule set.
class TFilterForm : public QDialog
{
    Q_OBJECT
public:
    TFilterForm(TSettings& settings, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    QWidget* CreateFoldersBox();
    QWidget* CreateExtensionsBox();
    QWidget* CreateFilesBox();
    QWidget* CreateModeBox();
    void ShowFilter(const TFilter& filter);
    void StoreFilter(TFilter& filter) const;
    void Reset();

    TSettings& settings;
    TRuleControls rules;
    TFolderListBox* folders = nullptr;
    QCheckBox* DoNotMarkFolderNames = nullptr;
    QLineEdit* ExcludeFolderNameWords = nullptr;
    TExtensionListBox* extensions = nullptr;
    TRuleControls::TSizeRule smaller;
    TRuleControls::TSizeRule bigger;
    TRuleControls::TDateRule older;
    TRuleControls::TDateRule newer;
    // The date rules' values as shown; the pickers change only their dates.
    TDateTime olderShown = 0;
    TDateTime newerShown = 0;
    QCheckBox* DoNotMarkFileNames = nullptr;
    QLineEdit* ExcludeFileNameWords = nullptr;
    QRadioButton* ExcludeRadioButton = nullptr;
    QRadioButton* IncludeRadioButton = nullptr;
};
