/*
 * Shows the stored decisions as list rows and carries out undo, export and import on the store.
 * The store is the authority: a command changes it first, then Reload reads everything back and
 * rebuilds the rows. Thumbnails arrive later through the loader's signal and are cached by path,
 * so rows first appear with blank squares that UpdateIcons fills in. Row n of the list stands for
 * element n of the decisions vector, and each row also carries its decision's id.
 */
#include "ui/dialogs/decisionsform.h"

#include "store/decisionfile.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/samplethumbnails.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ThumbnailSide = 64;
constexpr int ShownPictures = 3;
QString FileTypes()
{
    return QCoreApplication::translate("TDecisionsForm",
                                       "Pelorix decisions (*.pelrxdecisions);;All Files (*)");
}

QPushButton* AddButton(QBoxLayout* layout, const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The dots are dropped from the accessible name, so "Undo All..." is announced as "Undo All".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('.')));
    layout->addWidget(button);
    return button;
}

// Builds the row's text: a heading with the date in the user's locale, then one line for each
// picture, such as "a.jpg (800x600)".
QString TextOf(const TDecision& decision)
{
    QStringList lines{
        QCoreApplication::translate("TDecisionsForm", "Marked not duplicates on %1")
            .arg(QLocale().toString(QDateTime::fromMSecsSinceEpoch(decision.Made), QLocale::ShortFormat))};
    for (const TDecidedPicture& picture : decision.Pictures)
        lines << QStringLiteral("%1 (%2x%3)").arg(picture.Path).arg(picture.Width).arg(picture.Height);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TDecisionsForm::TDecisionsForm(const QString& databaseFile, QWidget* parent)
    : QDialog(parent), store(databaseFile)
{
    setObjectName(QStringLiteral("DecisionsForm"));
    setWindowTitle(tr("Decisions"));
    resize(760, 480);
    auto* layout = new QVBoxLayout(this);
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("DecisionCount"));
    countLabel->setAccessibleName(tr("Decisions kept"));
    countLabel->setWordWrap(true);
    layout->addWidget(countLabel);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("DecisionList"));
    list->setAccessibleName(tr("Pictures marked not duplicates"));
    // Three cells of 64 + 4 pixels make 204 by 64. IconOf paints a pixmap of this size with the
    // same cell step, so the two must change together.
    list->setIconSize(QSize(ShownPictures * (ThumbnailSide + 4), ThumbnailSide));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setWordWrap(true);
    layout->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    undoButton = AddButton(buttons, "UndoButton", tr("Undo"), this);
    undoAllButton = AddButton(buttons, "UndoAllButton", tr("Undo All..."), this);
    buttons->addStretch(1);
    exportButton = AddButton(buttons, "ExportButton", tr("Export..."), this);
    QPushButton* importButton = AddButton(buttons, "ImportButton", tr("Import..."), this);
    QPushButton* closeButton = AddButton(buttons, "CloseButton", tr("Close"), this);
    layout->addLayout(buttons);

    loader = new TSampleThumbnails(ThumbnailSide, this);
    connect(loader, &TSampleThumbnails::Loaded, this, &TDecisionsForm::UpdateIcons);
    connect(undoButton, &QPushButton::clicked, this, &TDecisionsForm::UndoSelected);
    connect(undoAllButton, &QPushButton::clicked, this, &TDecisionsForm::AskUndoAll);
    connect(exportButton, &QPushButton::clicked, this, &TDecisionsForm::AskExport);
    connect(importButton, &QPushButton::clicked, this, &TDecisionsForm::AskImport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this]() { undoButton->setEnabled(!list->selectedItems().isEmpty()); });
    // Comes last because it uses the label, the list, the buttons and the loader created above.
    Reload();
}

// Rebuilds the rows from the store. The thumbnail cache is kept, so pictures already read show at
// once after an undo or import.
void TDecisionsForm::Reload()
{
    decisions = store.List();
    list->clear();
    for (const TDecision& decision : decisions) {
        auto* item = new QListWidgetItem(IconOf(decision), TextOf(decision), list);
        // Undo finds the decision by this id and not by the row number.
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(decision.Id));
        for (const TDecidedPicture& picture : decision.Pictures) {
            if (!thumbnails.contains(picture.Path)) {
                // The null image marks the path as requested, so a picture that appears in several
                // decisions, or again after a reload, is asked for just once. UpdateIcons
                // overwrites it when the thumbnail arrives.
                thumbnails.insert(picture.Path, QImage());
                loader->Request(picture.Path);
            }
        }
    }
    countLabel->setText(decisions.empty()
                            ? tr("No decisions: every pair a scan finds is reported.")
                            : tr("%n decisions. Scans do not report these pictures together again; a "
                                 "group comes back only when a new file joins them.",
                                 nullptr, int(decisions.size())));
    // The new rows start unselected, so there is nothing to undo until the selection handler
    // enables the button.
    undoButton->setEnabled(false);
    undoAllButton->setEnabled(!decisions.empty());
    exportButton->setEnabled(!decisions.empty());
}

// The first pictures of a decision side by side; a file not found (or not read yet) is a blank square.
QIcon TDecisionsForm::IconOf(const TDecision& decision) const
{
    QPixmap pixmap(list->iconSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int i = 0; i < std::min<int>(ShownPictures, int(decision.Pictures.size())); ++i) {
        // A path missing from the cache and one still waiting both yield a null image, so the row
        // can be built before its thumbnails are requested.
        const QImage thumbnail = thumbnails.value(decision.Pictures[size_t(i)].Path);
        const QRect cell(i * (ThumbnailSide + 4), 0, ThumbnailSide, ThumbnailSide);
        if (thumbnail.isNull()) {
            painter.fillRect(cell, palette().color(QPalette::Mid));
            continue;
        }
        // Scales to fit the cell and centres the result: a 32x24 thumbnail grows to 64x48 and sits
        // 8 pixels down. The second cell starts at x = 68.
        const QSize size = thumbnail.size().scaled(cell.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(cell.topLeft() + QPoint((cell.width() - size.width()) / 2,
                                                        (cell.height() - size.height()) / 2),
                                size),
                          thumbnail);
    }
    return QIcon(pixmap);
}

// Caches an arrived thumbnail and redraws the icon of each row that contains the path. The loop
// doesn't stop at the first match because several decisions can share a picture.
void TDecisionsForm::UpdateIcons(const QString& path, const QImage& thumbnail)
{
    thumbnails.insert(path, thumbnail);
    // Bounded by both counts, so neither the item nor the decision is looked up out of range
    // should they differ.
    for (int row = 0; row < list->count() && row < int(decisions.size()); ++row) {
        const std::vector<TDecidedPicture>& pictures = decisions[size_t(row)].Pictures;
        if (std::any_of(pictures.begin(), pictures.end(),
                        [&](const TDecidedPicture& p) { return p.Path == path; }))
            list->item(row)->setIcon(IconOf(decisions[size_t(row)]));
    }
}

// Adds the store's own error text, so it suits failed store calls; errors from the decision file
// carry their own text and go to ShowError directly.
void TDecisionsForm::Fail(const QString& text)
{
    ShowError(text + QStringLiteral("\r\n") + store.Error(), this);
}

void TDecisionsForm::UndoSelected()
{
    // Stops at the first failure without taking back earlier removals: if the second of three
    // fails, the first stays undone and the other two remain. The items must stay alive during the
    // loop, so the Reload that deletes them waits until after it.
    for (const QListWidgetItem* item : list->selectedItems()) {
        if (!store.Remove(item->data(Qt::UserRole).toLongLong())) {
            Fail(tr("The decision could not be undone."));
            break;
        }
    }
    Reload();
}

void TDecisionsForm::UndoAll()
{
    if (!store.RemoveAll())
        Fail(tr("The decisions could not be undone."));
    // Runs after a failure too, so the list shows what the store really holds.
    Reload();
}

void TDecisionsForm::AskUndoAll()
{
    if (Confirm(tr("Undo all %n decisions? Scans will report those pictures as duplicates again.", nullptr,
                   int(decisions.size())),
                this))
        UndoAll();
}

bool TDecisionsForm::ExportTo(const QString& fileName)
{
    QString error;
    // Writes a fresh reading of the store and not the rows on display.
    if (TDecisionFile::Save(fileName, store.List(), error))
        return true;
    ShowError(error, this);
    return false;
}

bool TDecisionsForm::ImportFrom(const QString& fileName)
{
    std::vector<TDecision> read;
    int skipped = 0;
    QString error;
    // A file that can't be loaded ends the import here, before the store or the list is touched.
    if (!TDecisionFile::Load(fileName, read, skipped, error)) {
        ShowError(error, this);
        return false;
    }
    const std::optional<int> added = store.Import(read);
    Reload();
    // Tests whether there is a count at all: an import that added 0 decisions still counts as a
    // success, and only an empty optional is a failure.
    if (!added) {
        Fail(tr("The decisions could not be imported."));
        return false;
    }
    // Left-out decisions bring a warning but don't fail the import; those that could be read are
    // already in the store.
    if (skipped > 0)
        ShowWarning(
            tr("%n decisions of %1 could not be read and were left out.", nullptr, skipped).arg(fileName),
            this);
    return true;
}

void TDecisionsForm::AskExport()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Export Decisions"), QStringLiteral("decisions.pelrxdecisions"), FileTypes());
    // A cancelled dialog returns an empty name, and nothing is written.
    if (!fileName.isEmpty())
        ExportTo(fileName);
}

void TDecisionsForm::AskImport()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Import Decisions"), QString(), FileTypes());
    if (!fileName.isEmpty())
        ImportFrom(fileName);
}
