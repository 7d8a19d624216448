/*
 * Builds the scan panel and ties its controls to the shared settings, where the handlers write a
 * changed value at once. The constructor only creates the widgets; LoadFromSettings fills them and
 * then connects them. CompareMethodChange is the centre: it stores the method, sets up the
 * threshold box for it and shows or greys the controls that go with it. Where code rather than the
 * user moves a connected control, its signals are blocked, so that a stored value is not
 * overwritten.
 */
#include "ui/main/scanpanel.h"

#include "engine/exiftags.h"
#include "store/filter.h"
#include "store/settings.h"
#include "ui/dialogs/filterform.h"
#include "ui/dialogs/shutform.h"
#include "ui/main/cachechooser.h"
#include "ui/main/comparemethods.h"
#include "ui/main/mainactions.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The row in this list is the method number kept in settings.FindMode and compared with
// VisualMethod, ExifDateMethod and ExifTagMethod, so the order must match those constants.
const char* const CompareMethods[] = {
    QT_TRANSLATE_NOOP("TScanPanel", "Visual Compare"), QT_TRANSLATE_NOOP("TScanPanel", "100% Identical Files (Fast)"),
    QT_TRANSLATE_NOOP("TScanPanel", "File Size (equal file sizes)"),
    QT_TRANSLATE_NOOP("TScanPanel", "EXIF Date Time Original"), QT_TRANSLATE_NOOP("TScanPanel", "Compare EXIF Tag")};

} // namespace

TScanPanel::TScanPanel(TSettings& settings, TProject& project, TMainActions& actions,
                       std::function<bool()> isScanning, QWidget& window)
    : QObject(&window), settings(settings), project(project), actions(actions), isScanning(std::move(isScanning)),
      window(window)
{
    panel = CreateScanPanel();
    connect(actions.actionFilter, &QAction::toggled, this, &TScanPanel::FilterToggled);
}

// Each control gets its stored value before its signal is connected, so loading writes nothing
// back. Call it once: a second call would connect every handler again and append the tag names a
// second time.
void TScanPanel::LoadFromSettings()
{
    afterScan->setCurrentIndex(std::clamp(settings.AfterScan, 0, afterScan->count() - 1));
    connect(afterScan, &QComboBox::currentIndexChanged, this, [this](int index) { settings.AfterScan = index; });
    ShowFilterState();
    cache->LoadFromSettings();
    FillTagNames();
    connect(tagNames, &QComboBox::currentIndexChanged, this, &TScanPanel::TagNameChanged);
    connect(similaritySpinEdit, &QDoubleSpinBox::valueChanged, this, &TScanPanel::SimilarityChanged);
    compareMethod->setCurrentIndex(std::clamp(settings.FindMode, 0, LastMethod));
    connect(compareMethod, &QComboBox::currentIndexChanged, this, &TScanPanel::CompareMethodChange);
    // The index was set before the connection, so no signal has configured the threshold box yet;
    // this call does it.
    CompareMethodChange(compareMethod->currentIndex());
}

// Treats the controls alike, whatever the method; CompareMethodChange is what sets them by method
// and scan state.
void TScanPanel::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{compareMethod, tagNamesLabel, tagNames, simLabel,
                                                            similaritySpinEdit, perLabel})
        control->setEnabled(enabled);
    cache->SetEnabled(enabled);
}

void TScanPanel::ShowMethod()
{
    CompareMethodChange(compareMethod->currentIndex());
}

// The local panel hides the member of that name, which stays null until this returns, so the
// children must take the local one as parent.
QWidget* TScanPanel::CreateScanPanel()
{
    auto* panel = new QGroupBox(tr("Scan"), &window);
    panel->setObjectName(QStringLiteral("ScanPanel"));
    auto* grid = new QGridLayout(panel);

    auto* methodLabel = new QLabel(tr("Method:"), panel);
    compareMethod = new QComboBox(panel);
    compareMethod->setObjectName(QStringLiteral("CompareMethod"));
    compareMethod->setAccessibleName(tr("Method"));
    for (const char* method : CompareMethods)
        compareMethod->addItem(tr(method));

    methodLabel->setBuddy(compareMethod);
    grid->addWidget(methodLabel, 0, 0);
    grid->addWidget(compareMethod, 0, 1, 1, 3);

    tagNamesLabel = new QLabel(tr("Tag Name:"), panel);
    tagNames = new QComboBox(panel);
    tagNames->setObjectName(QStringLiteral("TagNames"));
    tagNames->setAccessibleName(tr("Tag Name"));
    tagNamesLabel->setBuddy(tagNames);
    grid->addWidget(tagNamesLabel, 1, 0);
    grid->addWidget(tagNames, 1, 1, 1, 3);

    simLabel = new QLabel(tr("Similarity:"), panel);
    simLabel->setObjectName(QStringLiteral("SimLabel"));
    // Range, step and decimals are left to CompareMethodChange, because they depend on the method.
    similaritySpinEdit = new QDoubleSpinBox(panel);
    similaritySpinEdit->setObjectName(QStringLiteral("SimilaritySpinEdit"));
    simLabel->setBuddy(similaritySpinEdit);
    perLabel = new QLabel(tr("% (or above)"), panel);
    perLabel->setObjectName(QStringLiteral("PerLabel"));
    grid->addWidget(simLabel, 2, 0);
    grid->addWidget(similaritySpinEdit, 2, 1);
    grid->addWidget(perLabel, 2, 2, 1, 2);

    cache = new TCacheChooser(settings, project, panel, window);
    grid->addWidget(cache->Label(), 3, 0);
    grid->addWidget(cache->ComboBox(), 3, 1, 1, 2);
    grid->addWidget(cache->DeleteButton(), 3, 3);

    auto* afterScanLabel = new QLabel(tr("After scan:"), panel);
    afterScan = new QComboBox(panel);
    afterScan->setObjectName(QStringLiteral("AfterScan"));
    afterScan->setAccessibleName(tr("After scan"));
    afterScan->addItems(TShutForm::ActionNames());
    afterScanLabel->setBuddy(afterScan);
    grid->addWidget(afterScanLabel, 4, 0);
    grid->addWidget(afterScan, 4, 1, 1, 3);

    scanButton = new QPushButton(panel);
    scanButton->setObjectName(QStringLiteral("ScanButton"));
    scanButton->setMinimumHeight(40);
    QFont bold = scanButton->font();
    bold.setBold(true);
    scanButton->setFont(bold);
    scanButton->setIconSize(QSize(24, 24));
    grid->addWidget(scanButton, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    return panel;
}

// Also runs through ShowMethod with an unchanged index, to bring the controls back in line after a
// scan starts or ends.
void TScanPanel::CompareMethodChange(int index)
{
    if (index < 0 || index > LastMethod)
        return;
    settings.FindMode = index;
    {
        // FindMode already names the new method, so a signal from here would land in the wrong
        // setting. Going from 95% to the date method, setRange(0, 60) cuts the value to 60, and
        // SimilarityChanged would store that as Duration before it is read below.
        const QSignalBlocker blocker(similaritySpinEdit);
        if (index == ExifDateMethod) {
            similaritySpinEdit->setRange(0, 60);
            similaritySpinEdit->setSingleStep(1);
            similaritySpinEdit->setDecimals(0);
            similaritySpinEdit->setValue(settings.Duration);
            simLabel->setText(tr("Difference:"));
            similaritySpinEdit->setAccessibleName(tr("Difference in seconds"));
            perLabel->setText(tr("second(s)"));
        } else {
            // Decimals come before the value, since the box rounds to them: with the 0 decimals of
            // the date method, 97.5 would turn into 98.
            similaritySpinEdit->setDecimals(1);
            similaritySpinEdit->setRange(0, 100);
            similaritySpinEdit->setSingleStep(0.1);
            similaritySpinEdit->setValue(settings.Similarity);
            simLabel->setText(tr("Similarity:"));
            similaritySpinEdit->setAccessibleName(tr("Similarity in percent"));
            perLabel->setText(tr("% (or above)"));
            // Raising the minimum last lifts a lower value: a stored 42 shows as 50.
            similaritySpinEdit->setMinimum(50);
            // A stored threshold below the control's floor becomes the floor, so the scan uses what is shown.
            if (index == VisualMethod)
                settings.Similarity = similaritySpinEdit->value();
        }
    }
    // Sent after FindMode and the threshold are stored, so a receiver that reads the settings
    // finds the new ones.
    Q_EMIT MethodChanged(index);
    if (index == ExifTagMethod) {
        // The list is sorted by name, so the row has to be looked up by the tag number in the item
        // data. A tag that is not listed gives -1 and leaves the selection alone.
        const int item = tagNames->findData(settings.EXIFTagIndex);
        if (item >= 0) {
            const QSignalBlocker blocker(tagNames);
            tagNames->setCurrentIndex(item);
        }
    }
    const bool visual = index == VisualMethod;
    const bool exifTag = index == ExifTagMethod;
    const bool threshold = visual || index == ExifDateMethod || exifTag;
    // Visibility follows the method alone, while enabling also needs that no scan runs; during a
    // scan the controls stay in view but greyed.
    const bool idle = !isScanning();
    cache->Show(visual, visual && idle);
    for (QWidget* control : std::initializer_list<QWidget*>{tagNames, tagNamesLabel}) {
        control->setVisible(exifTag);
        control->setEnabled(exifTag && idle);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{similaritySpinEdit, simLabel, perLabel}) {
        control->setVisible(threshold);
        control->setEnabled(threshold && idle);
    }
}

// The target depends on FindMode, as one box serves both units. Similarity is rounded to one
// decimal, so 89.99999 becomes 899.9999, then 900, and is stored as 90.
void TScanPanel::SimilarityChanged(double value)
{
    if (settings.FindMode == VisualMethod)
        settings.Similarity = std::round(value * 10) / 10;
    else if (settings.FindMode == ExifDateMethod)
        settings.Duration = int(value);
}

void TScanPanel::TagNameChanged(int index)
{
    // For index -1 the missing data converts to 0, which would pass as a tag number, hence the
    // separate check of the index.
    const int tag = tagNames->itemData(index).toInt();
    if (index >= 0 && tag >= 0 && tag < ExifTagCount)
        settings.EXIFTagIndex = tag;
}

// Each item carries its tag number as data, because sorting separates the row from the number.
// Tags without a name are left out.
void TScanPanel::FillTagNames()
{
    const QSignalBlocker blocker(tagNames);
    for (int index = 0; index < ExifTagCount; ++index) {
        const QString name = ExifTagName(index);
        if (!name.isEmpty())
            tagNames->addItem(name, index);
    }
    tagNames->model()->sort(0);
    // The current item moves along with the sort, so the first row has to be chosen again.
    tagNames->setCurrentIndex(0);
}

void TScanPanel::FilterToggled(bool on)
{
    settings.Filter().Enabled = on;
    // Switching the filter on asks for its rules; cancelling them switches it off again.
    if (on) {
        TFilterForm form(settings, &window);
        form.exec();
    }
    // Read back from the settings instead of using the argument, because the form may have changed
    // the switch.
    ShowFilterState();
}

void TScanPanel::ShowFilterState()
{
    // The action is connected from the constructor on, so without the block a stored filter that
    // is on would open the rules form while the settings load.
    const QSignalBlocker blocker(actions.actionFilter);
    actions.actionFilter->setChecked(settings.Filter().Enabled);
    actions.actionFilter->setText(settings.Filter().Enabled ? tr("Filter is ON") : tr("Filter is OFF"));
}
