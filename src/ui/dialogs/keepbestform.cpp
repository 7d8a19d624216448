/*
 * Edits keep-best presets on a private copy and hands that copy back only when the user accepts.
 * Choosing a preset loads it into a working list, which fills the controls. Ticks, direction and
 * order are written to that list at once, while the text boxes and the margin are read only when
 * EditedList gathers the result. Rows of the criteria list and the steps of the working list share
 * their indexes, so both have to change together. Signals are blocked wherever code, not the user,
 * fills a control whose handler would write back.
 */
#include "ui/dialogs/keepbestform.h"

#include "ui/dialogs/dialogcontrols.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit* NewEdit(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// Drops empty and blank parts but leaves the blanks around the others, so the caller decides
// whether to trim: "jpg, , png" split at the comma gives "jpg" and " png".
QStringList Split(const QString& text, QChar separator)
{
    QStringList items;
    for (const QString& item : text.split(separator, Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items << item;
    }
    return items;
}

QStringList Trimmed(const QStringList& items)
{
    QStringList trimmed;
    for (const QString& item : items)
        trimmed << item.trimmed();
    return trimmed;
}

} // namespace

TKeepBestForm::TKeepBestForm(TKeepPresets& presets, QWidget* parent)
    : QDialog(parent), target(presets), presets(presets)
{
    setObjectName(QStringLiteral("KeepBestForm"));
    setWindowTitle(tr("Keep the best copy"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    presetCombo = new QComboBox(this);
    presetCombo->setObjectName(QStringLiteral("PresetCombo"));
    presetCombo->setAccessibleName(tr("Preset"));
    top->addRow(tr("Preset:"), presetCombo);
    layout->addLayout(top);

    auto* criteriaBox = new QGroupBox(
        tr(" The first criterion that tells the files apart decides; ties fall to the next "), this);
    auto* grid = new QGridLayout(criteriaBox);
    criteria = new QListWidget(criteriaBox);
    criteria->setObjectName(QStringLiteral("CriteriaList"));
    criteria->setAccessibleName(tr("Criteria"));
    upButton = NewButton(QStringLiteral("UpButton"), tr("Up"));
    downButton = NewButton(QStringLiteral("DownButton"), tr("Down"));
    direction = new QComboBox(criteriaBox);
    direction->setObjectName(QStringLiteral("DirectionCombo"));
    direction->setAccessibleName(tr("Direction"));
    direction->addItems({tr("Larger or newer first"), tr("Smaller or older first")});
    grid->addWidget(criteria, 0, 0, 4, 1);
    grid->addWidget(upButton, 0, 1);
    grid->addWidget(downButton, 1, 1);
    grid->addWidget(direction, 2, 1);
    layout->addWidget(criteriaBox);

    auto* options = new QFormLayout;
    formats = NewEdit(QStringLiteral("FormatsEdit"), tr("Format order"), this);
    preferredFolders = NewEdit(QStringLiteral("PreferredFoldersEdit"), tr("Preferred folders"), this);
    foldersToEmpty = NewEdit(QStringLiteral("FoldersToEmptyEdit"), tr("Folders to empty"), this);
    namePatterns = NewEdit(QStringLiteral("NamePatternsEdit"), tr("Copy marks in names"), this);
    margin = new QSpinBox(this);
    margin->setObjectName(QStringLiteral("MarginSpin"));
    margin->setAccessibleName(tr("Margin"));
    margin->setRange(0, 100);
    margin->setSuffix(QStringLiteral(" %"));
    options->addRow(tr("Format order (best first, separate with , ):"), formats);
    options->addRow(tr("Preferred folders (separate with | ):"), preferredFolders);
    options->addRow(tr("Folders to empty (separate with | ):"), foldersToEmpty);
    options->addRow(tr("Copy marks in names (separate with | ):"), namePatterns);
    options->addRow(tr("Check nothing unless the best wins by more than:"), margin);
    layout->addLayout(options);

    auto* nameRow = new QFormLayout;
    presetName = NewEdit(QStringLiteral("PresetNameEdit"), tr("Save as preset"), this);
    nameRow->addRow(tr("Save as preset:"), presetName);
    layout->addLayout(nameRow);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* deleteButton = NewButton(QStringLiteral("DeletePresetButton"), tr("Delete preset"));
    buttons->addButton(deleteButton, QDialogButtonBox::ResetRole);
    buttons->addButton(NewButton(tr("OKButton"), tr("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(NewButton(QStringLiteral("CancelButton"), tr("Cancel")), QDialogButtonBox::RejectRole);
    // accept is virtual, so this connection runs the override below, which may refuse to close the
    // form.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(deleteButton, &QPushButton::clicked, this, &TKeepBestForm::DeletePreset);
    connect(upButton, &QPushButton::clicked, this, [this]() { Move(true); });
    connect(downButton, &QPushButton::clicked, this, [this]() { Move(false); });
    connect(criteria, &QListWidget::currentRowChanged, this, &TKeepBestForm::CriterionChanged);
    // The row is the index of the step, so a tick goes straight into the working list and survives
    // a later move.
    connect(criteria, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        list.Steps[size_t(criteria->row(item))].Enabled = item->checkState() == Qt::Checked;
    });
    // Index 1 is "Smaller or older first", which is stored as Ascending. Steps without a direction
    // are left alone.
    connect(direction, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int row = criteria->currentRow();
        if (row >= 0 && TKeepBestList::HasDirection(list.Steps[size_t(row)].Criterion))
            list.Steps[size_t(row)].Ascending = index == 1;
    });
    connect(presetCombo, &QComboBox::currentTextChanged, this, &TKeepBestForm::ShowPreset);
    // This comes last because it fills the controls made above and relies on the connections:
    // selecting the first criterion sets the state of the Up, Down and direction controls.
    FillPresets(presets.Current());
}

bool TKeepBestForm::EditSaved(QWidget* parent)
{
    // The form keeps a reference to these presets, so they are declared before it and outlive it.
    TKeepPresets presets;
    presets.Load();
    TKeepBestForm form(presets, parent);
    return form.exec() == QDialog::Accepted;
}

void TKeepBestForm::FillPresets(const QString& current)
{
    {
        // Clearing and refilling the box changes its text several times; each change would
        // otherwise load a preset into the controls.
        const QSignalBlocker blocker(presetCombo);
        presetCombo->clear();
        presetCombo->addItems(presets.Names());
        presetCombo->setCurrentText(current);
    }
    // The text is read back from the box because setCurrentText leaves the selection alone when no
    // entry matches, and the preset loaded has to be the one on show.
    ShowPreset(presetCombo->currentText());
}

void TKeepBestForm::ShowPreset(const QString& name)
{
    list = presets.List(name);
    presetName->setText(name);
    formats->setText(list.Formats.join(QStringLiteral(", ")));
    preferredFolders->setText(list.PreferredFolders.join(QLatin1Char('|')));
    foldersToEmpty->setText(list.FoldersToEmpty.join(QLatin1Char('|')));
    namePatterns->setText(list.NamePatterns.join(QLatin1Char('|')));
    margin->setValue(list.Margin);
    FillCriteria();
    // FillCriteria leaves no row current, so this is a real change and runs CriterionChanged for
    // the new list.
    criteria->setCurrentRow(0);
}

void TKeepBestForm::FillCriteria()
{
    // Without the blocker, making an item checkable would report it as changed while still
    // unticked. The handler would then store Enabled as false in the very step whose value the
    // next line reads, and every criterion would come up switched off.
    const QSignalBlocker blocker(criteria);
    criteria->clear();
    for (const TKeepBestList::TStep& step : list.Steps) {
        auto* item = new QListWidgetItem(TKeepBestList::Caption(step.Criterion), criteria);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(step.Enabled ? Qt::Checked : Qt::Unchecked);
    }
}

void TKeepBestForm::CriterionChanged()
{
    // The row is -1 when no criterion is current, and then both buttons and the direction are
    // disabled. With three criteria and row 2 current, 2 + 1 < 3 fails, so only Up stays enabled.
    const int row = criteria->currentRow();
    upButton->setEnabled(row > 0);
    downButton->setEnabled(row >= 0 && row + 1 < criteria->count());
    const bool hasDirection = row >= 0 && TKeepBestList::HasDirection(list.Steps[size_t(row)].Criterion);
    direction->setEnabled(hasDirection);
    // Showing the direction of another criterion is not an edit, so the handler that stores the
    // direction must not hear of it.
    const QSignalBlocker blocker(direction);
    direction->setCurrentIndex(hasDirection && list.Steps[size_t(row)].Ascending ? 1 : 0);
}

void TKeepBestForm::Move(bool up)
{
    const int row = criteria->currentRow();
    // The working list moves the step first and reports whether it could; the rows are rebuilt
    // from it only then, which keeps both in the same order.
    if (!(up ? list.MoveUp(row) : list.MoveDown(row)))
        return;
    FillCriteria();
    // The selection follows the moved criterion, so repeated clicks carry it further. It also
    // refreshes the buttons at the new place.
    criteria->setCurrentRow(up ? row - 1 : row + 1);
}

void TKeepBestForm::DeletePreset()
{
    // Only the form's own copy loses the preset; the caller's presets change when the form is
    // accepted.
    presets.Remove(presetCombo->currentText());
    FillPresets(presets.Current());
}

TKeepBestList TKeepBestForm::EditedList() const
{
    // Starting from the working list carries over the order, ticks and directions, which are
    // already up to date there.
    TKeepBestList edited = list;
    edited.Formats = Trimmed(Split(formats->text(), QLatin1Char(',')));
    edited.PreferredFolders = Trimmed(Split(preferredFolders->text(), QLatin1Char('|')));
    edited.FoldersToEmpty = Trimmed(Split(foldersToEmpty->text(), QLatin1Char('|')));
    // Copy marks keep their blanks: " (1)" is not "(1)".
    edited.NamePatterns = Split(namePatterns->text(), QLatin1Char('|'));
    edited.Margin = margin->value();
    return edited;
}

void TKeepBestForm::accept()
{
    const QString name = presetName->text().trimmed();
    // A preset needs a name, so the form stays open and puts the cursor where one is to be typed.
    if (name.isEmpty()) {
        presetName->setFocus();
        return;
    }
    // The name in the box decides where the list goes, not the preset chosen above, so changing
    // the name stores the edits under the new one.
    presets.Put(name, EditedList());
    presets.SetCurrent(name);
    target = presets;
    target.Save();
    QDialog::accept();
}
