#pragma once

#include "base/datetime.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// The switches, size rules and date rules the rule dialogs share. Each switch enables the controls that
// belong to it; a rule's controls can be bound to the values they edit, which they then change at once.
class TRuleControls
{
    Q_DECLARE_TR_FUNCTIONS(TRuleControls)

public:
    struct TSizeRule
    {
        QCheckBox* Switch = nullptr;
        QSpinBox* Number = nullptr;
        QComboBox* Unit = nullptr;
    };
    struct TDateRule
    {
        QCheckBox* Switch = nullptr;
        QDateEdit* Picker = nullptr;
    };

    explicit TRuleControls(QWidget* owner) : owner(owner) {}

    // A check box with its form name, named for accessibility tools by its caption.
    static QCheckBox* NewSwitch(const QString& name, const QString& caption);
    static QLineEdit* NewWordsEdit(const QString& name, const QString& accessibleName);
    // A row of the grid: the switch, the number (named name) and its unit (named name + "Type").
    TSizeRule AddSizeRule(QGridLayout* grid, int row, const QString& switchName, const QString& caption,
                          const QString& name);
    // A row of the grid: the switch and a date picker named pickerName.
    TDateRule AddDateRule(QGridLayout* grid, int row, const QString& switchName, const QString& caption,
                          const QString& pickerName);
    // controls are enabled only while box is checked.
    void AddDependents(QCheckBox* box, std::vector<QWidget*> controls);
    void UpdateEnabling();

    static void ShowSizeRule(const TSizeRule& rule, bool on, int64_t number, int unit);
    static void ShowDateRule(const TDateRule& rule, bool on, TDateTime date);
    // The picker shows the date only; the value keeps the time of day of old.
    static TDateTime PickedDate(const TDateRule& rule, TDateTime old);

    // Shows the values and writes every change into them at once.
    void BindSwitch(QCheckBox* box, bool& on);
    void BindSizeRule(const TSizeRule& rule, bool& on, int& number, int& unit);
    void BindDateRule(const TDateRule& rule, bool& on, TDateTime& date);

private:
    QWidget* owner;
    std::vector<std::pair<QCheckBox*, std::vector<QWidget*>>> dependents;
};
