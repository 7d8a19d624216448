#include "ui/dialogs/excludeform.h"

#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QCheckBox* NewCheckBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

} // namespace

TExcludeForm::TExcludeForm(TSettings& settings, QWidget* parent) : QDialog(parent), settings(settings)
{
    setObjectName(QStringLiteral("ExcludeForm"));
    setWindowTitle(QStringLiteral("Exclude Files From Auto Check"));
    auto* layout = new QVBoxLayout(this);

    auto* extBox = new QGroupBox(QStringLiteral(" Do not autocheck files with these extensions "), this);
    auto* extLayout = new QVBoxLayout(extBox);
    ExtCheckListBox = new QListWidget(extBox);
    ExtCheckListBox->setObjectName(QStringLiteral("ExtCheckListBox"));
    ExtCheckListBox->setAccessibleName(QStringLiteral("Extensions"));
    // Entries never hold blanks, so a stored text split at blanks too gives the same entries.
    for (const QString& entry : settings.ExcludeExt().split(QRegularExpression(QStringLiteral("[| ]")), Qt::SkipEmptyParts)) {
        auto* item = new QListWidgetItem(entry, ExtCheckListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(settings.ExcludeExtList().contains(entry, Qt::CaseInsensitive) ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }
    ExtEdit = new QLineEdit(extBox);
    ExtEdit->setObjectName(QStringLiteral("ExtEdit"));
    ExtEdit->setAccessibleName(QStringLiteral("Extension to add"));
    ExtEdit->setPlaceholderText(QStringLiteral("*.jpg"));
    QPushButton* addButton = NewButton(QStringLiteral("AddButton"), QStringLiteral("Add"));
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &TExcludeForm::AddExtension);
    ExtEdit->installEventFilter(this);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(ExtEdit, 1);
    addRow->addWidget(addButton);
    extLayout->addWidget(ExtCheckListBox);
    extLayout->addLayout(addRow);
    layout->addWidget(extBox);

    auto* rulesBox = new QGroupBox(QStringLiteral(" Do not autocheck "), this);
    auto* grid = new QGridLayout(rulesBox);
    AddSizeRule(grid, 0, QStringLiteral("File size smaller than:"), QStringLiteral("SmallerFileSize"),
                settings.DoNotMarkSmallerFileSize, settings.SmallerFileSize, settings.SmallerFileSizeType);
    AddSizeRule(grid, 1, QStringLiteral("File size bigger than:"), QStringLiteral("BiggerFileSize"),
                settings.DoNotMarkBiggerFileSize, settings.BiggerFileSize, settings.BiggerFileSizeType);
    AddDateRule(grid, 2, QStringLiteral("Files older than:"), QStringLiteral("OlderFiles"),
                settings.DoNotMarkOlderFiles, settings.OlderFilesDate64);
    AddDateRule(grid, 3, QStringLiteral("Files newer than:"), QStringLiteral("NewerFiles"),
                settings.DoNotMarkNewerFiles, settings.NewerFilesDate64);
    layout->addWidget(rulesBox);

    auto* namesBox = new QGroupBox(this);
    auto* namesLayout = new QVBoxLayout(namesBox);
    DoNotMarkFileNames = NewCheckBox(QStringLiteral("DoNotMarkFileNames"),
                                     QStringLiteral("File names containing (separate the words with | )"),
                                     settings.DoNotMarkFileNames);
    ExcludeFileNameWords = new QLineEdit(settings.ExcludeFileNameWords(), namesBox);
    ExcludeFileNameWords->setObjectName(QStringLiteral("ExcludeFileNameWords"));
    ExcludeFileNameWords->setAccessibleName(QStringLiteral("File name words"));
    DoNotMarkFolders =
        NewCheckBox(QStringLiteral("DoNotMarkFolders"), QStringLiteral("Match full path"), settings.DoNotMarkFolders);
    connect(DoNotMarkFileNames, &QCheckBox::toggled, this, [this](bool on) {
        this->settings.DoNotMarkFileNames = on;
        UpdateEnabling();
    });
    connect(DoNotMarkFolders, &QCheckBox::toggled, this, [this](bool on) { this->settings.DoNotMarkFolders = on; });
    dependents.push_back({DoNotMarkFileNames, {ExcludeFileNameWords, DoNotMarkFolders}});
    namesLayout->addWidget(DoNotMarkFileNames);
    namesLayout->addWidget(ExcludeFileNameWords);
    namesLayout->addWidget(DoNotMarkFolders);
    namesLayout->addWidget(new QLabel(QStringLiteral("Note: File names support wildcards, e.g. DSC???? or DSC*"), namesBox));
    layout->addWidget(namesBox);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = NewButton(QStringLiteral("OKButton"), QStringLiteral("OK"));
    QPushButton* cancelButton = NewButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    UpdateEnabling();
    setFixedSize(sizeHint());
}

void TExcludeForm::AddSizeRule(QGridLayout* grid, int row, const QString& caption, const QString& name, bool& on,
                               int& number, int& unit)
{
    QCheckBox* box = NewCheckBox(QStringLiteral("DoNotMark") + name, caption, on);
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    spin->setAccessibleName(caption + QStringLiteral(" number"));
    spin->setRange(0, 2147483647);
    spin->setValue(number);
    auto* units = new QComboBox(this);
    units->setObjectName(name + QStringLiteral("Type"));
    units->setAccessibleName(caption + QStringLiteral(" unit"));
    units->addItems({QStringLiteral("Bytes"), QStringLiteral("KBytes"), QStringLiteral("MBytes")});
    units->setCurrentIndex(unit);
    connect(box, &QCheckBox::toggled, this, [this, &on](bool checked) {
        on = checked;
        UpdateEnabling();
    });
    connect(spin, &QSpinBox::valueChanged, this, [&number](int value) { number = value; });
    connect(units, &QComboBox::currentIndexChanged, this, [&unit](int index) { unit = index; });
    dependents.push_back({box, {spin, units}});
    grid->addWidget(box, row, 0);
    grid->addWidget(spin, row, 1);
    grid->addWidget(units, row, 2);
}

void TExcludeForm::AddDateRule(QGridLayout* grid, int row, const QString& caption, const QString& name, bool& on,
                               TDateTime& date)
{
    QCheckBox* box = NewCheckBox(QStringLiteral("DoNotMark") + name, caption, on);
    auto* picker = new QDateEdit(DateTimeToQDateTime(date).date(), this);
    picker->setObjectName(name + QStringLiteral("DateTime"));
    picker->setAccessibleName(caption + QStringLiteral(" date"));
    picker->setCalendarPopup(true);
    connect(box, &QCheckBox::toggled, this, [this, &on](bool checked) {
        on = checked;
        UpdateEnabling();
    });
    // The picker shows the date only; the stored value keeps its time of day.
    connect(picker, &QDateEdit::dateChanged, this, [&date](QDate day) {
        const QDateTime old = DateTimeToQDateTime(date);
        date = QDateTimeToDateTime(QDateTime(day, old.isValid() ? old.time() : QTime(0, 0)));
    });
    dependents.push_back({box, {picker}});
    grid->addWidget(box, row, 0);
    grid->addWidget(picker, row, 1, 1, 2);
}

void TExcludeForm::UpdateEnabling()
{
    for (const auto& [box, controls] : dependents)
        for (QWidget* control : controls)
            control->setEnabled(box->isChecked());
}

bool TExcludeForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the extension box adds the extension and does not close the dialog.
    if (watched == ExtEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddExtension();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TExcludeForm::CanAddExtension(const QStringList& entries, const QString& text)
{
    return text.size() >= 3 && text[0] == u'*' && text[1] == u'.' && !entries.contains(text, Qt::CaseInsensitive);
}

void TExcludeForm::AddExtension()
{
    const QString text = ExtEdit->text().trimmed();
    if (!CanAddExtension(Extensions(false), text))
        return;
    auto* item = new QListWidgetItem(text, ExtCheckListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
}

QStringList TExcludeForm::Extensions(bool checkedOnly) const
{
    QStringList entries;
    for (int row = 0; row < ExtCheckListBox->count(); ++row) {
        const QListWidgetItem* item = ExtCheckListBox->item(row);
        if (!checkedOnly || item->checkState() == Qt::Checked)
            entries << item->text();
    }
    return entries;
}

void TExcludeForm::accept()
{
    settings.SetExcludeExt(Extensions(true).join(u'|'));
    settings.SetExcludeFileNameWords(ExcludeFileNameWords->text().trimmed());
    settings.Save();
    QDialog::accept();
}
