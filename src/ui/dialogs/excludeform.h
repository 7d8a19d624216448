#pragma once

#include "ui/dialogs/rulecontrols.h"

#include <QDialog>

class QLineEdit;
class TExtensionListBox;
class TSettings;

// "Exclude Files From Auto Check": the rules that keep files from being auto-checked. Switches, numbers,
// units and dates go into the settings as they change; the extension list and the words wait for OK,
// which also saves the settings.
class TExcludeForm : public QDialog
{
    Q_OBJECT
public:
    TExcludeForm(TSettings& settings, QWidget* parent = nullptr);

    void accept() override;

private:
    TSettings& settings;
    TRuleControls rules;
    TExtensionListBox* extensions = nullptr;
    QLineEdit* ExcludeFileNameWords = nullptr;
};
