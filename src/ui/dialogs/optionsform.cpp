/*
 * Shows the program's settings on three pages and writes them back when the user accepts. The
 * constructor builds the pages from the current settings, and from then on the controls hold the
 * edits. accept collects the file types first, then the plain switches, then checks the cache
 * folder, and saves only when nothing was refused. File types and columns are stored as bit sets,
 * so the order of the tables below ties each row or box to its bit. The flag settingAllTypes tells
 * the file-type handler that code, not the user, is changing the ticks.
 */
#include "ui/dialogs/optionsform.h"

#include "base/pathutils.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/keepbestform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/cachelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int GeneralPage = 0;
constexpr int BalloonMilliseconds = 5000;

// Item i of the list is bit i of the settings' file-type set.
struct TFileTypeItem
{
    // The caption is translated when the page is built; the extensions are shown as they stand.
    const char* Caption;
    const char* Extensions;
};

// The position of an entry fixes its bit in the saved settings. Moving an entry or inserting one
// in the middle would give sets already saved another meaning, so a new type belongs at the end.
// The JPEG entry also has to stay first, because accept ticks row 0 when nothing is chosen.
const std::array<TFileTypeItem, 21> FileTypeItems = {{
    {QT_TRANSLATE_NOOP("TOptionsForm", "JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)"), "*.jpg; *.jpeg; *.jpe; *.jif; *.jfif"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Compuserve Bitmap (*.gif)"), "*.gif"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Portable Network Graphics (*.png)"), "*.png"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "TIFF Bitmap (*.tif;*.tiff;*.fax;...)"), "*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)"), "*.jp2; *.j2k; *.jpc; *.j2c"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Targa (*.tga;*.targa;...)"), "*.tga; *.targa; *.vda; *.icb; *.vst; *.pix"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Paintbrush (*.pcx)"), "*.pcx"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Windows Bitmap (*.bmp;*.dib;*.rle)"), "*.bmp; *.dib; *.rle"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Windows Metafile (*.wmf)"), "*.wmf"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Enhanced Windows Metafile (*.emf)"), "*.emf"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Windows Icon (*.ico)"), "*.ico"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Windows Cursor (*.cur)"), "*.cur"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Wireless Bitmap (*.wbmp)"), "*.wmbp"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Portable Pixmap (*.pxm;*.ppm;...)"), "*.pxm; *.ppm; *.pgm; *.pbm"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Adobe Photoshop Files (*.psd)"), "*.psd"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "Camera RAW (*.raw, ...)"),
     "*.crw; *.cr2; *.nef; *.raw; *.pef; *.raf; *.x3f; *.bay; *.orf; *.srf; *.mrw; *.dcr; *.sr2; *.dng; *.erf; "
     "*.mef; *.arw; *.rw2; *.kdc; *.srw; *.bay; *.3fr; *.k25; *.cam; *.nrw; *.mos; *.dc2; *.rw1; *.rwl; *.ari; "
     "*.iiq; *.cr3; *.fff; *.cap; *.eip; *.dcs; *.obm; *.drf; *.ptx; *.pxn; *.mdc"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "DICOM Files (*.dcm;*.dicom;...)"), "*.dcm; *.dicom; *.dic; *.v2"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "HDPhoto Files (*.hdp; *.wdp; *.jxr)"), "*.hdp; *.wdp; *.jxr"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "WebP Files (*.webp)"), "*.webp"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "HEIC Files (*.heic; *.heif)"), "*.heic; *.heif"},
    {QT_TRANSLATE_NOOP("TOptionsForm", "AV1 Image File Format (*.avif)"), "*.avif"},
}};

// Entry k of this table and of the two name tables belongs to bit k + 1 of the stored column sets,
// so all three have to keep the same order.
const char* const ColumnCaptions[7] = {
    QT_TRANSLATE_NOOP("TOptionsForm", "File Name"),  QT_TRANSLATE_NOOP("TOptionsForm", "Folder"),
    QT_TRANSLATE_NOOP("TOptionsForm", "Dimensions"), QT_TRANSLATE_NOOP("TOptionsForm", "File Size"),
    QT_TRANSLATE_NOOP("TOptionsForm", "Date/Time"),  QT_TRANSLATE_NOOP("TOptionsForm", "Similarity"),
    QT_TRANSLATE_NOOP("TOptionsForm", "Group")};
const char* const VisibleColumnNames[7] = {"ColFileName", "ColFolder",     "ColDimensions", "ColFileSize",
                                           "ColDateTime", "ColSimilarity", "ColGroup"};
const char* const AutoSizeColumnNames[7] = {"aColFileName", "aColFolder",     "aColDimensions", "aColFleSize",
                                            "aColDateTime", "aColSimilarity", "aColGroup"};

// Row 0 gives 1, row 2 gives 4 and row 20, the last one, gives 1048576. The unsigned 32-bit value
// has room for rows 0 to 31.
TFileType TypeOfItem(int row)
{
    return static_cast<TFileType>(uint32_t(1) << row);
}

// Whether text holds a character a folder name may not have: a control character, '"', '*', '?', '<', '>'
// or '|'.
bool HasForbiddenFolderCharacter(const QString& text)
{
    static const QString forbidden = QStringLiteral("\"*?<>|");
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            return true;
    }
    return false;
}

// Keeps the bits the dialog does not show and sets bits 1 to 7 from the seven column boxes.
int ColumnBits(int stored, const bool (&boxes)[7])
{
    // A stored value of 257 has bits 0 and 8 set, which have no box here. With only the first box
    // ticked, bit 1 is added and the result is 259; with no box ticked it stays 257.
    int bits = stored;
    for (int k = 0; k < 7; ++k) {
        const int bit = 1 << (k + 1);
        bits = boxes[k] ? (bits | bit) : (bits & ~bit);
    }
    return bits;
}

} // namespace

// CustomizeWindowHint switches off the usual title bar buttons and WindowTitleHint brings back
// only the title, so the dialog is normally left through OK or Cancel.
TOptionsForm::TOptionsForm(TSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings(settings)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("PageControl"));
    // Each page reads the settings while it is built, so the dialog shows their values as of its
    // construction.
    Pages->addTab(CreateGeneralPage(), tr("General"));
    Pages->addTab(CreateFileTypesPage(), tr("File Types"));
    Pages->addTab(CreateColumnsPage(), tr("Columns"));
    Pages->setCurrentIndex(GeneralPage);
    layout->addWidget(Pages);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = NewButton(tr("OKButton"), tr("OK"));
    QPushButton* cancelButton = NewButton(QStringLiteral("CancelButton"), tr("Cancel"));
    // Enter is meant to press OK; the other push buttons on the pages have auto-default switched
    // off so that they do not take it over.
    okButton->setDefault(true);
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TOptionsForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The box starts as a child of the dialog and moves to the group or page whose layout it is added
// to. The caption doubles as the accessible name, which callers may replace.
QCheckBox* TOptionsForm::AddCheckBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setChecked(checked);
    return box;
}

QWidget* TOptionsForm::CreateGeneralPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("GeneralTabSheet"));
    auto* pageLayout = new QHBoxLayout(page);

    auto* program = new QGroupBox(tr(" Program "), page);
    auto* programLayout = new QVBoxLayout(program);
    MinimizeToTray = AddCheckBox(QStringLiteral("MinimizeToTray"), tr("Minimize to system tray"),
                                 settings.MinimizeToTray);
    LoadLastProject = AddCheckBox(QStringLiteral("LoadLastProject"),
                                  tr("Load last project on program startup"), settings.LoadLastProject);
    ShowUserCheckedColor =
        AddCheckBox(QStringLiteral("ShowUserCheckedColor"), tr("Show user checked files in different color"),
                    settings.ShowUserCheckedColor);
    ShowUserCheckedBold = AddCheckBox(QStringLiteral("ShowUserCheckedBold"),
                                      tr("Show user checked files in bold font"), settings.ShowUserCheckedBold);
    RemoveSingleFileGroups =
        AddCheckBox(QStringLiteral("RemoveSingleFileGroups"),
                    tr("Remove from list groups containing single file after delete/move"),
                    settings.RemoveSingleFileGroups);
    // The setting records that the warning is hidden while the box asks whether to show it, so the
    // value is inverted here and again in StoreSwitches.
    DelWholeGroupWarning =
        AddCheckBox(QStringLiteral("DelWholeGroupWarning"),
                    tr("Show warning if all files in a group are marked upon delete/move"),
                    !settings.HideDelWholeGroupWarningMsg);
    AdjustOrientation = AddCheckBox(QStringLiteral("AdjustOrientation"),
                                    tr("Automatically adjust preview images orientation"),
                                    settings.AdjustOrientation);
    EnableLog = AddCheckBox(QStringLiteral("EnableLog"), tr("Enable logging"), settings.EnableLog);
    QuickLoad = AddCheckBox(QStringLiteral("QuickLoad"), tr("Quick load images"), settings.QuickLoad);
    // The order of this list is the order on the page.
    for (QCheckBox* box : {MinimizeToTray, LoadLastProject, ShowUserCheckedColor, ShowUserCheckedBold,
                           RemoveSingleFileGroups, DelWholeGroupWarning, AdjustOrientation, EnableLog, QuickLoad})
        programLayout->addWidget(box);

    auto* priorityRow = new QHBoxLayout;
    auto* priorityLabel = new QLabel(tr("Process priority: "), program);
    PriorityComboBox = new QComboBox(program);
    PriorityComboBox->setObjectName(QStringLiteral("PriorityComboBox"));
    PriorityComboBox->setAccessibleName(tr("Process priority"));
    // The index is what gets stored as the priority, so the entries have to keep their order.
    PriorityComboBox->addItems({tr("Idle"), tr("Lowest"), tr("Lower"),
                                tr("Normal"), tr("Higher"), tr("Highest")});
    // A stored value outside the list is pulled to the nearest entry: 9 selects index 5 and -1
    // selects index 0.
    PriorityComboBox->setCurrentIndex(std::clamp(settings.Priority, 0, PriorityComboBox->count() - 1));
    priorityLabel->setBuddy(PriorityComboBox);
    priorityRow->addWidget(priorityLabel);
    priorityRow->addWidget(PriorityComboBox);
    priorityRow->addStretch(1);
    programLayout->addLayout(priorityRow);

    auto* cacheLabel = new QLabel(tr("Cache files folder:"), program);
    CacheFolder = new QLineEdit(settings.CacheFolder, program);
    CacheFolder->setObjectName(QStringLiteral("CacheFolder"));
    CacheFolder->setAccessibleName(tr("Cache files folder"));
    cacheLabel->setBuddy(CacheFolder);
    auto* browseButton = new QToolButton(program);
    browseButton->setObjectName(QStringLiteral("CacheFolderBrowseButton"));
    browseButton->setText(QStringLiteral("..."));
    browseButton->setAccessibleName(tr("Browse for cache folder"));
    browseButton->setToolTip(tr("Browse for cache folder"));
    connect(browseButton, &QToolButton::clicked, this, &TOptionsForm::BrowseCacheFolder);
    // The second text is a note that tells translators which "Default" is meant; it is never
    // shown.
    QPushButton* defaultButton = NewButton(QStringLiteral("DefaultButton"), tr("Default", "the default cache folder"));
    defaultButton->setAutoDefault(false);
    // This only fills the box. The settings take the folder in accept, after the same checks as a
    // typed one.
    connect(defaultButton, &QPushButton::clicked, this,
            [this]() { CacheFolder->setText(TSettings::DefaultCacheFolder()); });
    auto* cacheRow = new QHBoxLayout;
    cacheRow->addWidget(CacheFolder, 1);
    cacheRow->addWidget(browseButton);
    cacheRow->addWidget(defaultButton);
    programLayout->addWidget(cacheLabel);
    programLayout->addLayout(cacheRow);

    EnableSidecars =
        AddCheckBox(QStringLiteral("EnableSidecars"),
                    tr("Move/delete sidecar files together with images (separate exts with |  )"),
                    settings.EnableSidecars);
    SidecarExts = new QLineEdit(settings.SidecarExts(), program);
    SidecarExts->setObjectName(QStringLiteral("SidecarExts"));
    SidecarExts->setAccessibleName(tr("Sidecar file extensions"));
    SidecarExts->setPlaceholderText(tr("Enter file extensions separated with \"|\", for example: xmp|exf"));
    programLayout->addWidget(EnableSidecars);
    programLayout->addWidget(SidecarExts);
    programLayout->addStretch(1);

    auto* advanced = new QGroupBox(tr(" Advanced Compare "), page);
    auto* advancedLayout = new QVBoxLayout(advanced);
    Rotate90 = AddCheckBox(QStringLiteral("Rotate90"), tr("Rotated 90°"), settings.Rotate90);
    Rotate180 = AddCheckBox(QStringLiteral("Rotate180"), tr("Rotated 180°"), settings.Rotate180);
    Rotate270 = AddCheckBox(QStringLiteral("Rotate270"), tr("Rotated 270°"), settings.Rotate270);
    FlipHorizontal =
        AddCheckBox(QStringLiteral("FlipHorizontal"), tr("Flipped horizontally"), settings.FlipHorizontal);
    FlipVertical =
        AddCheckBox(QStringLiteral("FlipVertical"), tr("Flipped vertically"), settings.FlipVertical);
    AutoSkew = AddCheckBox(QStringLiteral("AutoSkew"), tr("Auto skew detection on documents"),
                           settings.AutoSkew);
    AutoSkew->setToolTip(tr("Recomennded only for scanned documents"));
    AutoCrop = AddCheckBox(QStringLiteral("AutoCrop"), tr("Detect images with solid borders"),
                           settings.AutoCrop);
    ConfirmMatches = AddCheckBox(QStringLiteral("ConfirmMatches"), tr("Confirm matches by colour and detail"),
                                 settings.ConfirmMatches);
    ConfirmMatches->setToolTip(tr("A pair that correlates is reported only when its colours, contrast and fine detail agree as well"));
    for (QCheckBox* box :
         {Rotate90, Rotate180, Rotate270, FlipHorizontal, FlipVertical, AutoSkew, AutoCrop, ConfirmMatches})
        advancedLayout->addWidget(box);
    auto* precisionLabel = new QLabel(tr("Precision level:"), advanced);
    PrecisionLevel = new QComboBox(advanced);
    PrecisionLevel->setObjectName(QStringLiteral("PrecisionLevel"));
    PrecisionLevel->setAccessibleName(tr("Precision level"));
    // The hint otherwise appears only under the mouse pointer, so it is also given as a
    // description that a screen reader can speak.
    PrecisionLevel->setAccessibleDescription(PrecisionHint());
    // As with the priority, the index is the stored value, so Low is 0 and Ultra is 3.
    PrecisionLevel->addItems({tr("Low"), tr("Normal"), tr("High"),
                              tr("Ultra")});
    PrecisionLevel->setCurrentIndex(std::clamp(settings.PrecisionLevel, 0, PrecisionLevel->count() - 1));
    // The filter shows the precision hint as soon as the pointer enters the box.
    PrecisionLevel->installEventFilter(this);
    precisionLabel->setBuddy(PrecisionLevel);
    advancedLayout->addSpacing(8);
    advancedLayout->addWidget(precisionLabel);
    advancedLayout->addWidget(PrecisionLevel);
    advancedLayout->addSpacing(8);
    QPushButton* keepBestButton = NewButton(QStringLiteral("KeepBestButton"), tr("Keep the best copy..."));
    keepBestButton->setAutoDefault(false);
    // That form saves its presets itself when accepted, so cancelling this dialog afterwards does
    // not undo them.
    connect(keepBestButton, &QPushButton::clicked, this, [this]() { TKeepBestForm::EditSaved(this); });
    advancedLayout->addWidget(keepBestButton);
    advancedLayout->addStretch(1);

    pageLayout->addWidget(program, 1);
    pageLayout->addWidget(advanced);
    return page;
}

QWidget* TOptionsForm::CreateFileTypesPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("FileTypesTabSheet"));
    auto* pageLayout = new QVBoxLayout(page);

    auto* types = new QGroupBox(tr(" Search for file types "), page);
    auto* typesLayout = new QVBoxLayout(types);
    FileTypesListBox = new QListWidget(types);
    FileTypesListBox->setObjectName(QStringLiteral("FileTypesListBox"));
    FileTypesListBox->setAccessibleName(tr("Search for file types"));
    // Two columns: the items run top to bottom and wrap into the second column.
    FileTypesListBox->setFlow(QListView::TopToBottom);
    FileTypesListBox->setWrapping(true);
    FileTypesListBox->setResizeMode(QListView::Adjust);
    FileTypesListBox->setUniformItemSizes(true);
    settingAllTypes = true;
    for (int row = 0; row < int(FileTypeItems.size()); ++row) {
        auto* item = new QListWidgetItem(tr(FileTypeItems[size_t(row)].Caption), FileTypesListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState((settings.FileTypes & TypeOfItem(row)) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    settingAllTypes = false;
    // These sizes are measured from the items, so the list has to be filled first. With 21 types
    // and eleven rows the first column takes 11 items and the second takes 10.
    const int rowHeight = FileTypesListBox->sizeHintForRow(0);
    const int columnWidth = FileTypesListBox->sizeHintForColumn(0);
    const int frame = 2 * FileTypesListBox->frameWidth();
    FileTypesListBox->setGridSize(QSize(columnWidth + 16, rowHeight));
    // Eleven rows high, so the items fill the first column and wrap into the second.
    FileTypesListBox->setFixedSize(2 * (columnWidth + 16) + frame + 4, 11 * rowHeight + frame + 4);
    FileTypesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is connected only after it has been filled, so loading the stored ticks tests no
    // decoders and shows no warnings.
    connect(FileTypesListBox, &QListWidget::itemClicked, this, &TOptionsForm::FileTypeClicked);
    // A click covers the item that is current already, and the change of current item covers the
    // keyboard. The signal also passes the previous item, which the connection drops.
    connect(FileTypesListBox, &QListWidget::currentItemChanged, this, &TOptionsForm::FileTypeClicked);
    connect(FileTypesListBox, &QListWidget::itemChanged, this, &TOptionsForm::FileTypeChanged);
    QPushButton* selectAll = NewButton(QStringLiteral("SelectAllButton"), tr("Select All"));
    QPushButton* deselectAll = NewButton(QStringLiteral("DeselectAll"), tr("Deselect All"));
    for (QPushButton* button : {selectAll, deselectAll})
        button->setAutoDefault(false);
    connect(selectAll, &QPushButton::clicked, this, [this]() { SetAllFileTypes(true); });
    connect(deselectAll, &QPushButton::clicked, this, [this]() { SetAllFileTypes(false); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(deselectAll);
    buttons->addStretch(1);
    typesLayout->addWidget(FileTypesListBox);
    typesLayout->addLayout(buttons);

    auto* extensions = new QGroupBox(tr(" Supported extensions "), page);
    auto* extensionsLayout = new QVBoxLayout(extensions);
    ExtMemo = new QPlainTextEdit(extensions);
    ExtMemo->setObjectName(QStringLiteral("ExtMemo"));
    ExtMemo->setAccessibleName(tr("Supported extensions"));
    ExtMemo->setReadOnly(true);
    // Four lines of text are visible; a longer list of extensions, such as the one for camera
    // files, can be scrolled.
    ExtMemo->setFixedHeight(4 * ExtMemo->fontMetrics().lineSpacing() + 12);
    ExtMemo->setPlaceholderText(tr("Click a file type above to see the extensions it covers."));
    extensionsLayout->addWidget(ExtMemo);
    // The page opens on the first type, so the box shows what it is for.
    FileTypesListBox->setCurrentRow(0);

    pageLayout->addWidget(types, 1);
    pageLayout->addWidget(extensions);
    return page;
}

QWidget* TOptionsForm::CreateColumnsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ColumnsTabSheet"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* boxes = new QHBoxLayout;
    auto* visible = new QGroupBox(tr(" Visible Columns "), page);
    auto* visibleLayout = new QVBoxLayout(visible);
    auto* autoSize = new QGroupBox(tr(" Auto Size Columns "), page);
    auto* autoSizeLayout = new QVBoxLayout(autoSize);
    for (int k = 0; k < 7; ++k) {
        const QString caption = tr(ColumnCaptions[k]);
        // Box 0 stands for bit 1 and box 6 for bit 7, the same mapping that ColumnBits uses when
        // storing.
        const int bit = 1 << (k + 1);
        // The setting decides only the first state of the box; later ticks stay in the box until
        // StoreSwitches reads all seven.
        VisibleColumns[k] = AddCheckBox(QLatin1String(VisibleColumnNames[k]), caption, (settings.Columns & bit) != 0);
        AutoSizeColumns[k] =
            AddCheckBox(QLatin1String(AutoSizeColumnNames[k]), caption, (settings.ColumnsAutoSize & bit) != 0);
        // Both groups use the same captions; a screen reader tells them apart by name.
        VisibleColumns[k]->setAccessibleName(tr("Show %1").arg(caption));
        AutoSizeColumns[k]->setAccessibleName(tr("Auto size %1").arg(caption));
        visibleLayout->addWidget(VisibleColumns[k]);
        autoSizeLayout->addWidget(AutoSizeColumns[k]);
    }
    boxes->addWidget(visible);
    boxes->addWidget(autoSize);
    boxes->addStretch(1);
    PreserveGroupOrder = AddCheckBox(QStringLiteral("PreserveGroupOrder"),
                                     tr("Preserve group integrity on sort"), settings.PreserveGroupOrder);
    pageLayout->addLayout(boxes);
    pageLayout->addWidget(PreserveGroupOrder);
    pageLayout->addStretch(1);
    return page;
}

QString TOptionsForm::PrecisionHint()
{
    return tr("Normal level works best for common use - do not alter if not necessary.\r\n"
                          "The setting is provided for special scientific and medical analysis!\r\n"
                          "Every higher setting will increase the scan duration\r\n"
                          "and memory usage by 4 times compared to the previous level.");
}

bool TOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // The hint is placed just below the box so that it does not cover the current choice. The
    // event still goes on to the base class, so the box reacts to the pointer as usual.
    if (watched == PrecisionLevel && event->type() == QEvent::Enter) {
        QToolTip::showText(PrecisionLevel->mapToGlobal(QPoint(0, PrecisionLevel->height())), PrecisionHint(),
                           PrecisionLevel, QRect(), BalloonMilliseconds);
    }
    return QDialog::eventFilter(watched, event);
}

void TOptionsForm::FileTypeClicked(QListWidgetItem* item)
{
    // The item is null when the list loses its current item; the extensions shown then stay as
    // they are. Otherwise the row picks the matching table entry.
    if (item != nullptr)
        ExtMemo->setPlainText(QLatin1String(FileTypeItems[size_t(FileTypesListBox->row(item))].Extensions));
}

void TOptionsForm::FileTypeChanged(QListWidgetItem* item)
{
    // Only a tick set by the user needs a decoder. Removing a tick and the changes made under
    // settingAllTypes pass without a test.
    if (settingAllTypes || item->checkState() != Qt::Checked)
        return;
    // Ticking a box also shows its extensions, so the text belongs to the type that a warning may
    // be about.
    FileTypeClicked(item);
    const TFileType type = TypeOfItem(FileTypesListBox->row(item));
    // A type the system can decode keeps its tick; otherwise the tick is taken back before the
    // warning appears, so the list is already right while the message is open.
    if (TSettings::CodecTest(type))
        return;
    {
        // This untick is not the user's doing, so no change is reported for it.
        const QSignalBlocker blocker(FileTypesListBox);
        item->setCheckState(Qt::Unchecked);
    }
    // Only the part from the bracket on goes into the message: "WebP Files (*.webp)" becomes
    // "(*.webp)".
    const QString caption = item->text();
    ShowWarning(tr("To enable support for the following image formats:\r\n\r\n%1\r\n\r\n"
                   "you have to install a decoder library that can decode them on your system "
                   "and then restart the application")
                    .arg(caption.mid(caption.indexOf(u'('))),
                this);
}

// The flag silences FileTypeChanged for every row. Without it, selecting all types could bring up
// one warning after another and would leave the extensions box on whichever type was ticked last.
void TOptionsForm::SetAllFileTypes(bool checked)
{
    settingAllTypes = true;
    for (int row = 0; row < FileTypesListBox->count(); ++row)
        FileTypesListBox->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingAllTypes = false;
}

// Builds the bit set from the rows: with only rows 0 and 2 ticked the result is 1 | 4 = 5. Zero
// means that nothing is ticked, which accept does not let through.
uint32_t TOptionsForm::CheckedFileTypes() const
{
    uint32_t types = 0;
    for (int row = 0; row < FileTypesListBox->count(); ++row) {
        if (FileTypesListBox->item(row)->checkState() == Qt::Checked)
            types |= TypeOfItem(row);
    }
    return types;
}

void TOptionsForm::BrowseCacheFolder()
{
    const QString text = CacheFolder->text();
    // The picker opens at the folder typed so far if it exists, and at the home folder otherwise.
    const QString start = !text.isEmpty() && QFileInfo(text).isDir() ? text : QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select cache folder"), start);
    // The result is empty when the user cancels the picker, and the typed folder then stays.
    if (!folder.isEmpty())
        CacheFolder->setText(WithTrailingDelimiter(QDir::toNativeSeparators(folder)));
}

// Covers the controls whose values need no check. The sidecar options, the preview orientation and
// the group order are stored by accept itself, once the cache folder has passed.
void TOptionsForm::StoreSwitches()
{
    settings.Priority = PriorityComboBox->currentIndex();
    settings.Rotate90 = Rotate90->isChecked();
    settings.Rotate180 = Rotate180->isChecked();
    settings.Rotate270 = Rotate270->isChecked();
    settings.FlipHorizontal = FlipHorizontal->isChecked();
    settings.FlipVertical = FlipVertical->isChecked();
    settings.PrecisionLevel = PrecisionLevel->currentIndex();
    settings.AutoSkew = AutoSkew->isChecked();
    settings.AutoCrop = AutoCrop->isChecked();
    settings.ConfirmMatches = ConfirmMatches->isChecked();
    settings.LoadLastProject = LoadLastProject->isChecked();
    settings.MinimizeToTray = MinimizeToTray->isChecked();
    settings.ShowUserCheckedColor = ShowUserCheckedColor->isChecked();
    settings.EnableLog = EnableLog->isChecked();
    settings.RemoveSingleFileGroups = RemoveSingleFileGroups->isChecked();
    settings.ShowUserCheckedBold = ShowUserCheckedBold->isChecked();
    settings.QuickLoad = QuickLoad->isChecked();
    settings.HideDelWholeGroupWarningMsg = !DelWholeGroupWarning->isChecked();
    // The ticks are gathered in plain arrays first, so ColumnBits serves both column sets.
    bool visible[7];
    bool autoSize[7];
    for (int k = 0; k < 7; ++k) {
        visible[k] = VisibleColumns[k]->isChecked();
        autoSize[k] = AutoSizeColumns[k]->isChecked();
    }
    // The old value goes in as well, because bits outside 1 to 7 have to survive.
    settings.Columns = ColumnBits(settings.Columns, visible);
    settings.ColumnsAutoSize = ColumnBits(settings.ColumnsAutoSize, autoSize);
}

bool TOptionsForm::CacheFolderAccepted()
{
    // Tests the characters first, as that needs no file access, and only then asks for the folder
    // itself. Either failure shows its own message and returns false, which keeps the dialog open.
    const QString folder = CacheFolder->text();
    if (HasForbiddenFolderCharacter(folder)) {
        // The user may have pressed OK on another page, and the field can take the focus only when
        // its page is in front.
        Pages->setCurrentIndex(GeneralPage);
        CacheFolder->setFocus();
        ShowError(tr("A folder name can't contain any of the following characters: \n\r * ? \" < > | "),
                  this);
        return false;
    }
    // EnsureCacheFolder supplies the message text through this variable when it fails.
    QString error;
    if (!TCacheList::EnsureCacheFolder(folder, error)) {
        ShowError(error, this);
        return false;
    }
    return true;
}

void TOptionsForm::accept()
{
    // The file types are checked before anything is stored, since a search without any type would
    // have nothing to look for.
    const uint32_t types = CheckedFileTypes();
    if (types == 0) {
        ShowError(tr("At least one file type should be selected.\r\nJPG format is now automatically "
                                 "selected."),
                  this);
        // The tick is set by code, so the flag keeps FileTypeChanged from testing for a decoder
        // and from changing the extensions box.
        settingAllTypes = true;
        FileTypesListBox->item(0)->setCheckState(Qt::Checked);
        settingAllTypes = false;
        settings.FileTypes = itJPEG;
        // Returning before QDialog::accept leaves the dialog open, so the user sees the new tick
        // and can choose other types or press OK again.
        return;
    }
    settings.FileTypes = types;
    StoreSwitches();
    // The message has been shown by then; the dialog stays open for another try and nothing is
    // saved.
    if (!CacheFolderAccepted())
        return;
    // The cache files are named by appending to the folder, so it always ends with a delimiter.
    settings.CacheFolder = WithTrailingDelimiter(CacheFolder->text());
    settings.EnableSidecars = EnableSidecars->isChecked();
    settings.SetSidecarExts(SidecarExts->text());
    settings.AdjustOrientation = AdjustOrientation->isChecked();
    settings.PreserveGroupOrder = PreserveGroupOrder->isChecked();
    // Saving comes after the last assignment, so one call writes the complete set, and the dialog
    // closes as accepted only afterwards.
    settings.Save();
    QDialog::accept();
}
