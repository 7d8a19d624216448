#pragma once

#include "base/datetime.h"

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TSettings;

// "Exclude Files From Auto Check": the rules that keep files from being auto-checked. Switches, numbers,
// units and dates go into the settings as they change; the extension list and the words wait for OK,
// which also saves the settings.
class TExcludeForm : public QDialog
{
    Q_OBJECT
public:
    TExcludeForm(TSettings& settings, QWidget* parent = nullptr);

    // Whether text (already trimmed) is an extension entry ("*.ext") that the list does not yet hold.
    static bool CanAddExtension(const QStringList& entries, const QString& text);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddExtension();
    QStringList Extensions(bool checkedOnly) const;
    void UpdateEnabling();
    // A size rule's row: its switch, number and unit bound to the given settings.
    void AddSizeRule(QGridLayout* grid, int row, const QString& caption, const QString& name, bool& on,
                     int& number, int& unit);
    void AddDateRule(QGridLayout* grid, int row, const QString& caption, const QString& name, bool& on,
                     TDateTime& date);

    TSettings& settings;
    QListWidget* ExtCheckListBox = nullptr;
    QLineEdit* ExtEdit = nullptr;
    QCheckBox* DoNotMarkFileNames = nullptr;
    QLineEdit* ExcludeFileNameWords = nullptr;
    QCheckBox* DoNotMarkFolders = nullptr;
    // Each rule's switch with the controls it enables.
    std::vector<std::pair<QCheckBox*, std::vector<QWidget*>>> dependents;
};
