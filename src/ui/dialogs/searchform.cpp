/*
 * Lets the user gather sample images by file dialog or drag and drop and shows them as a grid of
 * thumbnails. The list widget is the working store: each row keeps its full path under PathRole,
 * and the duplicate check, the status line and the final list read it from there. AddFiles puts up
 * a row with a placeholder and requests its thumbnail; the decoded picture comes back later
 * through ThumbnailLoaded, which finds the row by path. The caller's list is read once after the
 * first show and rewritten in done(), whichever way the dialog closes.
 */
#include "ui/dialogs/searchform.h"

#include "base/pathutils.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/pageopener.h"
#include "ui/dialogs/samplethumbnails.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Side in pixels of the square a thumbnail is decoded to fit and drawn in; the placeholder, icon
// and grid sizes follow from it.
constexpr int ThumbnailSide = 130;
// Item data slot for the cleaned absolute path. The caption holds just the file name, which need
// not be unique.
constexpr int PathRole = Qt::UserRole;

// One entry of the file dialog's type list, kept as plain literals that FileFilters() translates
// and expands on each call.
struct TFileFilter
{
    // Only marked for translation here; the lookup happens in FileFilters(), so it uses the
    // language loaded by then.
    const char* Description;
    // Lower-case extensions without dots, separated by exactly one space: a doubled space would
    // split into an empty entry and yield the pattern "*.".
    const char* Extensions;
};

// "*" alone stands for every file.
const TFileFilter Filters[] = {
    {QT_TRANSLATE_NOOP("TSearchForm", "All Supported Formats"),
     "jpg jpeg jpe jif jfif gif pcx bmp dib rle png tif tiff fax g3n g3f xif fax jp2 j2k jpc j2c psd crw cr2 nef "
     "raw pef raf x3f bay orf srf mrw dcr sr2 dng erf mef arw webp heic heif"},
    {QT_TRANSLATE_NOOP("TSearchForm", "Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)"), "jpg jpeg jpe jif jfif gif png webp"},
    {QT_TRANSLATE_NOOP("TSearchForm", "JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)"), "jpg jpeg jpe jif jfif"},
    {QT_TRANSLATE_NOOP("TSearchForm", "GIF Images (*.gif)"), "gif"},
    {QT_TRANSLATE_NOOP("TSearchForm", "Portable Network Graphics (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("TSearchForm", "JPEG2000 (*.jp2; *.j2k; *.jpc; *.j2c)"), "jp2 j2k jpc j2c"},
    {QT_TRANSLATE_NOOP("TSearchForm", "TIFF Images (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)"), "tif tiff fax g3n g3f xif"},
    {QT_TRANSLATE_NOOP("TSearchForm", "Windows Bitmap (*.bmp; *.dib; *.rle)"), "bmp dib rle"},
    {QT_TRANSLATE_NOOP("TSearchForm", "PaintBrush (*.pcx)"), "pcx"},
    {QT_TRANSLATE_NOOP("TSearchForm", "Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;"
     "*.mef;*.arw)"),
     "crw cr2 nef raw pef raf x3f bay orf srf mrw dcr sr2 dng erf mef arw"},
    {QT_TRANSLATE_NOOP("TSearchForm", "Adobe Photoshop Files (*.psd)"), "psd"},
    {QT_TRANSLATE_NOOP("TSearchForm", "WebP Files (*.webp)"), "webp"},
    {QT_TRANSLATE_NOOP("TSearchForm", "HEIC Files (*.heic; *.heif)"), "heic heif"},
    {QT_TRANSLATE_NOOP("TSearchForm", "All Files"), "*"},
};

// What a thumbnail shows until its picture is decoded, or for good when the file cannot be.
QIcon PlaceholderIcon(const QIcon& symbol)
{
    QPixmap pixmap(ThumbnailSide, ThumbnailSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // 130 / 4 gives an inset of 32, which leaves the symbol a 66 pixel square in the middle.
    const int inset = ThumbnailSide / 4;
    symbol.paint(&painter, inset, inset, ThumbnailSide - 2 * inset, ThumbnailSide - 2 * inset);
    return QIcon(pixmap);
}

// Every thumbnail is drawn in a square of the same size, centred, so that the captions line up.
QIcon SquareIcon(const QImage& thumbnail)
{
    QPixmap pixmap(ThumbnailSide, ThumbnailSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The thumbnail keeps its proportions, so one side may be shorter than the square: 130 x 87 is
    // drawn at x 0 and y 21, as 43 / 2 rounds down.
    painter.drawImage((ThumbnailSide - thumbnail.width()) / 2, (ThumbnailSide - thumbnail.height()) / 2, thumbnail);
    return QIcon(pixmap);
}

// Reduces a drop to existing local files. toLocalFile() is empty for a URL that is not a local
// file, and folders fail isFile(), so a mixed drop still yields its usable part.
QStringList DroppedFiles(const QMimeData* mime)
{
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            files << path;
    }
    return files;
}

} // namespace

// Keeps a reference to the caller's list, which must outlive the dialog because done() writes to
// it. The rows are not filled here but by LoadSamples after the first show.
TSearchForm::TSearchForm(QStringList& sampleFiles, QWidget* parent) : QDialog(parent), sampleFiles(sampleFiles)
{
    setObjectName(u"SearchForm"_s);
    setWindowTitle(tr("Search For Images"));
    thumbnails = new TSampleThumbnails(ThumbnailSide, this);
    connect(thumbnails, &TSampleThumbnails::Loaded, this, &TSearchForm::ThumbnailLoaded);
    CreateControls();
    resize(760, 520);
}

TSearchForm::~TSearchForm()
{
    // Stop the loads before the view they report to goes.
    delete thumbnails;
}

// Builds one "description (patterns)" string per table entry, the form QFileDialog parses its
// patterns from.
QStringList TSearchForm::FileFilters()
{
    QStringList filters;
    for (const TFileFilter& filter : Filters) {
        QStringList patterns;
        // "jp2 j2k" becomes "*.jp2" and "*.j2k", while the lone "*" stays as it is and so also
        // matches names without an extension.
        for (const QString& extension : QString::fromLatin1(filter.Extensions).split(u' '))
            patterns << (extension == u"*"_s ? extension : u"*."_s + extension);
        // A description may already end in a list of its own: "GIF Images (*.gif)" becomes "GIF
        // Images (*.gif) (*.gif)". The last pair of brackets is the one parsed, and the one
        // HideNameFilterDetails removes from view.
        filters << tr(filter.Description) + u" ("_s + patterns.join(u' ') + u')';
    }
    return filters;
}

void TSearchForm::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("     Hint: Add the folders that will be searched in the folders list inside the main window"));
    hint->setObjectName(u"InfoPanel"_s);
    hint->setAccessibleName(hint->text().trimmed());
    hint->setFrameShape(QFrame::StyledPanel);
    hint->setMargin(4);
    layout->addWidget(hint);

    auto* middle = new QHBoxLayout;
    auto* group = new QGroupBox(tr(" Sample Images "));
    auto* groupLayout = new QVBoxLayout(group);
    IEMV = new QListWidget;
    IEMV->setObjectName(u"IEMV"_s);
    IEMV->setAccessibleName(tr("Sample Images"));
    IEMV->setViewMode(QListView::IconMode);
    IEMV->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
    // Cells are 154 x 166 pixels: a margin around the icon, and more height than width for the
    // caption below it.
    IEMV->setGridSize(QSize(ThumbnailSide + 24, ThumbnailSide + 36));
    IEMV->setMovement(QListView::Static);
    IEMV->setResizeMode(QListView::Adjust);
    IEMV->setWrapping(true);
    IEMV->setUniformItemSizes(true);
    IEMV->setTextElideMode(Qt::ElideMiddle);
    IEMV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    IEMV->setDragEnabled(false);
    IEMV->viewport()->setAcceptDrops(true);
    // Drag and drop events of an item view arrive at its viewport, not at the list widget, so the
    // filter has to sit there.
    IEMV->viewport()->installEventFilter(this);
    QPalette palette = IEMV->palette();
    palette.setColor(QPalette::Highlight, QColor(0, 160, 0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    IEMV->setPalette(palette);
    auto* removeKey = new QAction(IEMV);
    removeKey->setShortcut(QKeySequence::Delete);
    // Delete works only while the list itself has the focus, and runs the same slot as the Remove
    // button.
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, &TSearchForm::RemoveSelected);
    IEMV->addAction(removeKey);
    connect(IEMV, &QListWidget::itemSelectionChanged, this, &TSearchForm::ShowSelectedPath);
    groupLayout->addWidget(IEMV);
    middle->addWidget(group, 1);

    auto* buttons = new QVBoxLayout;
    AddButton = NewButton(u"AddButton"_s, tr("Add Image"));
    RemoveButton = NewButton(u"RemoveButton"_s, tr("Remove Image"));
    ClearButton = NewButton(u"ClearButton"_s, tr("Clear List"));
    UsageButton = NewButton(u"UsageButton"_s, tr("Usage Tutorial"));
    SearchButton = NewButton(u"SearchButton"_s, tr("Start Search"));
    SearchButton->setIcon(QIcon::fromTheme(u"edit-find"_s, style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    SearchButton->setIconSize(QSize(32, 32));
    CloseButton = NewButton(u"CloseButton"_s, tr("Close"));
    // Push buttons in a QDialog are auto-default, which would let Enter press one of them, for
    // instance starting the search by accident.
    for (QPushButton* button : {AddButton, RemoveButton, ClearButton, UsageButton, SearchButton, CloseButton})
        button->setAutoDefault(false);
    connect(AddButton, &QPushButton::clicked, this, &TSearchForm::AddButtonClick);
    connect(RemoveButton, &QPushButton::clicked, this, &TSearchForm::RemoveSelected);
    connect(ClearButton, &QPushButton::clicked, this, &TSearchForm::ClearList);
    connect(UsageButton, &QPushButton::clicked, this, &TSearchForm::OpenUsage);
    connect(SearchButton, &QPushButton::clicked, this, &TSearchForm::SearchButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(AddButton);
    buttons->addWidget(RemoveButton);
    buttons->addWidget(ClearButton);
    buttons->addSpacing(12);
    buttons->addWidget(UsageButton);
    buttons->addStretch(1);
    buttons->addWidget(SearchButton);
    buttons->addWidget(CloseButton);
    middle->addLayout(buttons);
    layout->addLayout(middle, 1);

    StatusBar = new QStatusBar;
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setAccessibleName(tr("Selected image"));
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(StatusBar);
}

// A dialog can be shown more than once; the flag keeps a later show from loading the samples again
// over the user's changes.
void TSearchForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The samples are listed once the window has painted.
    if (!samplesLoaded) {
        samplesLoaded = true;
        QTimer::singleShot(0, this, &TSearchForm::LoadSamples);
    }
}

void TSearchForm::LoadSamples()
{
    EnableButtons(false);
    AddFiles(sampleFiles);
    EnableButtons(true);
}

void TSearchForm::EnableButtons(bool enabled)
{
    for (QPushButton* button : {AddButton, SearchButton, RemoveButton, ClearButton, CloseButton})
        button->setEnabled(enabled);
}

// Compares through PathsEqual rather than ==, so that its notion of equal paths decides what
// counts as a duplicate. It walks all rows, once for each file being added.
bool TSearchForm::HasFile(const QString& path) const
{
    for (int row = 0; row < IEMV->count(); ++row) {
        if (PathsEqual(IEMV->item(row)->data(PathRole).toString(), path))
            return true;
    }
    return false;
}

// Rows appear at once with a placeholder and the decoding runs in the background. Since a row is
// added before the next path is checked, a path given twice in the same call is caught as well.
void TSearchForm::AddFiles(const QStringList& paths)
{
    const QIcon waiting = PlaceholderIcon(style()->standardIcon(QStyle::SP_FileIcon));
    for (const QString& given : paths) {
        const QFileInfo file(given);
        if (!file.isFile())
            continue;
        // Makes different spellings of a path alike before the comparison: "/a/b/../c.jpg" becomes
        // "/a/c.jpg".
        const QString path = QDir::cleanPath(file.absoluteFilePath());
        if (HasFile(path))
            continue;
        // Passing the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(waiting, file.fileName(), IEMV);
        item->setData(PathRole, path);
        item->setToolTip(path);
        // Must be given the same string that was stored under PathRole, because ThumbnailLoaded
        // matches the two exactly.
        thumbnails->Request(path);
    }
}

QStringList TSearchForm::Files() const
{
    QStringList files;
    for (int row = 0; row < IEMV->count(); ++row)
        files << IEMV->item(row)->data(PathRole).toString();
    return files;
}

// Runs on the dialog's thread, in whatever order the decodes finish. The row is searched by path
// rather than by a remembered pointer or index, as it may have moved or been removed meanwhile;
// with no match the picture is simply dropped.
void TSearchForm::ThumbnailLoaded(const QString& path, const QImage& thumbnail)
{
    const QIcon icon = thumbnail.isNull() ? PlaceholderIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning))
                                          : SquareIcon(thumbnail);
    for (int row = 0; row < IEMV->count(); ++row) {
        QListWidgetItem* item = IEMV->item(row);
        if (item->data(PathRole).toString() == path)
            item->setIcon(icon);
    }
}

// The buttons stay off while the file dialog runs its own event loop. Thumbnails requested earlier
// are still delivered during that time.
void TSearchForm::AddButtonClick()
{
    EnableButtons(false);
    QFileDialog dialog(this, tr("Add Image"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(FileFilters());
    // More samples usually lie beside the last one.
    if (IEMV->count() > 0)
        dialog.setDirectory(QFileInfo(IEMV->item(IEMV->count() - 1)->data(PathRole).toString()).path());
    if (dialog.exec() == QDialog::Accepted)
        AddFiles(dialog.selectedFiles());
    EnableButtons(true);
}

void TSearchForm::RemoveSelected()
{
    EnableButtons(false);
    // Deleting a QListWidgetItem takes it out of its list. selectedItems() returns a separate list
    // of pointers, so the loop is not disturbed by the rows vanishing.
    qDeleteAll(IEMV->selectedItems());
    // Needed after the removal, because ShowSelectedPath leaves the old message standing when
    // nothing is selected.
    StatusBar->clearMessage();
    EnableButtons(true);
}

void TSearchForm::ClearList()
{
    IEMV->clear();
    StatusBar->clearMessage();
}

// With several rows selected, the current one is shown, usually the last one clicked. A Ctrl+click
// can leave the current row unselected, and then the first selected one is shown instead.
void TSearchForm::ShowSelectedPath()
{
    const QList<QListWidgetItem*> selected = IEMV->selectedItems();
    if (!selected.isEmpty())
        StatusBar->showMessage(IEMV->currentItem() && IEMV->currentItem()->isSelected()
                                   ? IEMV->currentItem()->data(PathRole).toString()
                                   : selected.first()->data(PathRole).toString());
}

void TSearchForm::SearchButtonClick()
{
    if (IEMV->count() == 0) {
        ShowError(tr("Please add some sample images you want to search for."), this);
        return;
    }
    accept();
}

void TSearchForm::OpenUsage()
{
    // The application property holds the path of a help file; the tutorial page is looked up in
    // that file's folder and opened at its "image-search" section.
    const QFileInfo help(qApp->property("helpLocation").toString());
    QUrl page = QUrl::fromLocalFile(help.dir().filePath(u"scanning.html"_s));
    page.setFragment(u"image-search"_s);
    TPageOpener::Open(page, this);
}

// accept() and reject() both end here, so Close keeps the edits just as Start Search does. Files
// that have disappeared since they were added are left out of the caller's list.
void TSearchForm::done(int result)
{
    sampleFiles.clear();
    for (const QString& path : Files()) {
        if (QFileInfo(path).isFile())
            sampleFiles << path;
    }
    QDialog::done(result);
}

// Turns the list's viewport into a drop target for files. Returning true keeps the event from the
// view's own drag handling, while false lets it through.
bool TSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != IEMV->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        AddFiles(DroppedFiles(drop->mimeData()));
        EnableButtons(true);
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}
