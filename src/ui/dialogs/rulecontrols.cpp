/*
 * Creates the switch, size and date controls of a rule, enables them by their switch and ties them
 * to the caller's variables. The Add methods place a rule in a grid row and register its controls
 * in dependents, which UpdateEnabling walks through. The Bind methods first show a value and then
 * connect the change signals that write it back. Bound variables are held by reference and must
 * live as long as the controls can change.
 */
#include "ui/dialogs/rulecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <limits>

QCheckBox* TRuleControls::NewSwitch(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    return box;
}

QLineEdit* TRuleControls::NewWordsEdit(const QString& name, const QString& accessibleName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    return edit;
}

TRuleControls::TSizeRule TRuleControls::AddSizeRule(QGridLayout* grid, int row, const QString& switchName,
                                                    const QString& caption, const QString& name)
{
    TSizeRule rule{NewSwitch(switchName, caption), new QSpinBox(owner), new QComboBox(owner)};
    rule.Number->setObjectName(name);
    rule.Number->setAccessibleName(tr("%1 number").arg(caption));
    rule.Number->setRange(0, std::numeric_limits<int>::max());
    rule.Unit->setObjectName(name + QStringLiteral("Type"));
    rule.Unit->setAccessibleName(tr("%1 unit").arg(caption));
    rule.Unit->addItems({tr("Bytes"), tr("KBytes"), tr("MBytes")});
    AddDependents(rule.Switch, {rule.Number, rule.Unit});
    grid->addWidget(rule.Switch, row, 0);
    grid->addWidget(rule.Number, row, 1);
    grid->addWidget(rule.Unit, row, 2);
    return rule;
}

TRuleControls::TDateRule TRuleControls::AddDateRule(QGridLayout* grid, int row, const QString& switchName,
                                                    const QString& caption, const QString& pickerName)
{
    TDateRule rule{NewSwitch(switchName, caption), new QDateEdit(owner)};
    rule.Picker->setObjectName(pickerName);
    rule.Picker->setAccessibleName(tr("%1 date").arg(caption));

    rule.Picker->setCalendarPopup(true);
    AddDependents(rule.Switch, {rule.Picker});
    grid->addWidget(rule.Switch, row, 0);
    // The picker spans the two columns that a size rule uses for number and unit.
    grid->addWidget(rule.Picker, row, 1, 1, 2);
    return rule;
}

void TRuleControls::AddDependents(QCheckBox* box, std::vector<QWidget*> controls)
{
    // UpdateEnabling goes through the entries in order, so for a control listed under two switches
    // the later entry decides.
    dependents.emplace_back(box, std::move(controls));
    QObject::connect(box, &QCheckBox::toggled, owner, [this]() { UpdateEnabling(); });
}

void TRuleControls::UpdateEnabling()
{
    for (const auto& [box, controls] : dependents)
        for (QWidget* control : controls)
            control->setEnabled(box->isChecked());
}

void TRuleControls::ShowSizeRule(const TSizeRule& rule, bool on, int64_t number, int unit)
{
    rule.Switch->setChecked(on);
    // The spin box holds an int, so the value is limited first: 3000000000 shows as 2147483647 and
    // -5 as 0.
    rule.Number->setValue(int(std::clamp<int64_t>(number, 0, std::numeric_limits<int>::max())));
    // The unit is the position in the list: 0 for bytes, 1 for KBytes, 2 for MBytes.
    rule.Unit->setCurrentIndex(unit);
}

void TRuleControls::ShowDateRule(const TDateRule& rule, bool on, TDateTime date)
{
    rule.Switch->setChecked(on);
    rule.Picker->setDate(DateTimeToQDateTime(date).date());
}

TDateTime TRuleControls::PickedDate(const TDateRule& rule, TDateTime old)
{
    const QDateTime oldValue = DateTimeToQDateTime(old);
    // With an old value of 5 March 14:30, picking 9 March gives 9 March 14:30; an invalid old
    // value gives midnight.
    return QDateTimeToDateTime(QDateTime(rule.Picker->date(), oldValue.isValid() ? oldValue.time() : QTime(0, 0)));
}

void TRuleControls::BindSwitch(QCheckBox* box, bool& on)
{
    box->setChecked(on);
    QObject::connect(box, &QCheckBox::toggled, owner, [&on](bool checked) { on = checked; });
}

void TRuleControls::BindSizeRule(const TSizeRule& rule, bool& on, int& number, int& unit)
{
    // Shown before anything is connected, so a number limited for display does not overwrite the
    // variable; that happens only on a later change.
    ShowSizeRule(rule, on, number, unit);
    BindSwitch(rule.Switch, on);
    QObject::connect(rule.Number, &QSpinBox::valueChanged, owner, [&number](int value) { number = value; });
    QObject::connect(rule.Unit, &QComboBox::currentIndexChanged, owner, [&unit](int index) { unit = index; });
}

void TRuleControls::BindDateRule(const TDateRule& rule, bool& on, TDateTime& date)
{
    ShowDateRule(rule, on, date);
    BindSwitch(rule.Switch, on);
    // rule is copied, as it is just a pair of pointers and may be the caller's temporary, while
    // date is read and written in place.
    QObject::connect(rule.Picker, &QDateEdit::dateChanged, owner,
                     [rule, &date]() { date = PickedDate(rule, date); });
}
