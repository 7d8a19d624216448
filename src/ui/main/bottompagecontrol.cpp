/*
 * Shows the pictures that belong to the grid's current row: two panes with their facts on one tab,
 * the thumbnails of the group on the other. A row change starts a short timer, and when it fires
 * the strip is filled and both panes are told to load; the pictures and their parameters arrive
 * later by signal. Selection runs both ways between grid and strip, and a flag for each direction
 * stops the echo. Panes and strip work with plain image pointers, so they are cleared before the
 * results model resets or removes rows.
 */
#include "ui/main/bottompagecontrol.h"

#include "engine/comparefacts.h"
#include "model/dimage.h"
#include "store/settings.h"
#include "ui/dialogs/previewimage.h"
#include "ui/main/gridrows.h"
#include "ui/main/pathlabel.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/thumbnailmodel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Thumbnails decode on the loader's thread, fitted and centred into the strip's frame size, so every item
// lays out alike and the window only draws them.
TPictureDecoder ThumbnailDecoder(TPictureDecoder decoder)
{
    // The decoder is captured by value because the lambda runs long after the parameter is gone.
    return [decoder](const TPictureRequest& request) {
        TDecodedPicture picture = decoder(request);
        // A failed decode is passed on as it came; there is no picture to frame.
        if (!picture.Ok)
            return picture;
        // Small pictures are enlarged as well. In a 100 x 100 frame a 400 x 200 picture becomes
        // 100 x 50 and is drawn 25 pixels down, (100 - 50) / 2.
        const QImage fitted = picture.Image.scaled(request.FitSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage framed(request.FitSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the margins around the picture have to be
        // filled.
        framed.fill(Qt::transparent);
        QPainter painter(&framed);
        painter.drawImage((framed.width() - fitted.width()) / 2, (framed.height() - fitted.height()) / 2, fitted);
        // Painting ends before the image is handed on, as a QImage copied under an active painter
        // is copied in full instead of shared.
        painter.end();
        picture.Image = framed;
        return picture;
    };
}

} // namespace

TBottomPageControl::TBottomPageControl(TSettings& settings, TGridRows& rows, QWidget* parent,
                                       TPictureDecoder decoder)
    : QTabWidget(parent), settings(settings), rows(rows),
      thumbnailLoader(TLoadImageThread::TQueueRule::Every, ThumbnailDecoder(decoder))
{
    setObjectName(QStringLiteral("BottomPageControl"));
    setAccessibleName(tr("Review"));
    updateTimer.setSingleShot(true);
    updateTimer.setInterval(UpdateDelay);
    connect(&updateTimer, &QTimer::timeout, this, &TBottomPageControl::UpdateTimerFired);
    addTab(CreatePreviewTab(decoder), tr("Preview"));
    addTab(CreateMultiPreviewTab(), tr("Multi Preview"));
    // Needs the buttons and panes the two tabs have just made. The results are followed last for
    // the same reason: their signals reach those widgets.
    ApplyPreviewButtons();
    FollowResults();
}

void TBottomPageControl::FollowResults()
{
    // The grid must have its model by now: a view gets a new selection model with setModel, and
    // this connection would stay with the old one.
    connect(rows.Grid().selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TBottomPageControl::GridCurrentChanged);
    // Rebuilt or removed rows may free the records the previews point at.
    QAbstractItemModel& results = rows.Model();
    // The "about to" signals come while the records still exist. A reset leaves the panes
    // unblanked, a removal blanks them; the strip is emptied either way.
    connect(&results, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { ClearPreviews(false); });
    connect(&results, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this]() { ClearPreviews(true); });
    connect(&results, &QAbstractItemModel::dataChanged, this, &TBottomPageControl::SyncThumbnailChecks);
}

QSize TBottomPageControl::minimumSizeHint() const
{
    // expandedTo takes the larger value of each dimension, so the width is left alone: a height
    // hint of 140 becomes 180, one of 220 stays.
    return QTabWidget::minimumSizeHint().expandedTo(QSize(0, MinimumHeight));
}

TBottomPageControl::~TBottomPageControl()
{
    // Stops the loader while the members are still whole; the panes are child widgets and are
    // deleted later, by the base class.
    thumbnailLoader.StopLoading();
}

QWidget* TBottomPageControl::CreatePreviewTab(const TPictureDecoder& decoder)
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PreviewTabSheet"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* buttons = new QVBoxLayout;
    // The captions come in marked with QT_TR_NOOP, which lets the translation tools find them
    // although tr gets only a variable here.
    auto makeButton = [page, buttons](const char* name, const char* caption, Qt::Key key) {
        auto* button = new QToolButton(page);
        button->setObjectName(QLatin1String(name));
        button->setText(tr(caption));
        button->setCheckable(true);
        // Set after the text, because setText replaces a button's shortcut with the one its text
        // defines, or with none.
        button->setShortcut(QKeySequence(key));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
        return button;
    };
    autoShrinkToolButton = makeButton("AutoShrinkToolButton", QT_TR_NOOP("Auto shrink (Q)"), Qt::Key_Q);
    autoStretchToolButton = makeButton("AutoStretchToolButton", QT_TR_NOOP("Auto stretch (W)"), Qt::Key_W);
    smoothResizeToolButton = makeButton("SmoothResizeToolButton", QT_TR_NOOP("Smooth resize (E)"), Qt::Key_E);

    buttons->addStretch(1);
    // clicked comes from the user only, so the setChecked calls in ApplyPreviewButtons do not lead
    // back into these handlers.
    connect(autoShrinkToolButton, &QToolButton::clicked, this, &TBottomPageControl::FittingButtonClick);
    connect(autoStretchToolButton, &QToolButton::clicked, this, &TBottomPageControl::FittingButtonClick);
    connect(smoothResizeToolButton, &QToolButton::clicked, this, &TBottomPageControl::SmoothResizeButtonClick);
    layout->addLayout(buttons);

    previewPanel1 = CreatePane(tr("First in Group"), decoder, previewLabel1, factsLabels[0], page);
    previewPanel1->setObjectName(QStringLiteral("PreviewPanel1"));
    previewPanel2 = CreatePane(tr("Selected in Group"), decoder, previewLabel2, factsLabels[1], page);
    previewPanel2->setObjectName(QStringLiteral("PreviewPanel2"));
    // Only the second pane feeds the EXIF grid. With Alt held during the update that pane holds
    // the first file of the group, and the grid shows that one's parameters.
    connect(previewPanel2, &TPreviewImage::ImageShown, this, &TBottomPageControl::ExifShown);
    for (int pane = 0; pane < 2; ++pane)
        connect(pane == 0 ? previewPanel1 : previewPanel2, &TPreviewImage::ImageShown, this,
                [this, pane](const QString& path, const TExifParams& params) { PaneShown(pane, path, params); });
    // The parent is the column CreatePane made, which holds the file name and the facts along with
    // the pane.
    layout->addWidget(previewPanel1->parentWidget(), 1);
    layout->addWidget(previewPanel2->parentWidget(), 1);
    return page;
}

// Returns the pane and hands back its label and facts line through the two pointer references,
// which the caller keeps as members.
TPreviewImage* TBottomPageControl::CreatePane(const QString& name, TPictureDecoder decoder, TPathLabel*& label,
                                              QLabel*& facts, QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    label = new TPathLabel(column);
    label->setAccessibleName(tr("%1 file", "the accessible name of a preview's file name").arg(name));
    layout->addWidget(label);
    facts = new QLabel(column);
    facts->setAccessibleName(tr("%1 facts", "the accessible name of a preview's facts").arg(name));
    // ShowFacts sends HTML, so the format is fixed instead of being guessed from each text.
    facts->setTextFormat(Qt::RichText);
    layout->addWidget(facts);
    auto* pane = new TPreviewImage(column, std::move(decoder));
    pane->setAccessibleName(name);
    pane->setToolTip(name);
    layout->addWidget(pane, 1);
    connect(pane, &TPreviewImage::Clicked, this, [this, pane]() { PaneClicked(*pane); });
    return pane;
}

QWidget* TBottomPageControl::CreateMultiPreviewTab()
{
    thumbnails = new TThumbnailModel(this);
    thumbnailView = new QListView(this);
    thumbnailView->setObjectName(QStringLiteral("MultiPreviewTabSheet"));
    thumbnailView->setAccessibleName(tr("Multi Preview"));
    thumbnailView->setModel(thumbnails);
    thumbnailView->setViewMode(QListView::IconMode);
    thumbnailView->setFlow(QListView::LeftToRight);
    thumbnailView->setWrapping(true);
    thumbnailView->setResizeMode(QListView::Adjust);
    thumbnailView->setMovement(QListView::Static);
    // Holds because ThumbnailDecoder frames every decoded picture to the same size; thumbnails of
    // varying size would be laid out wrongly.
    thumbnailView->setUniformItemSizes(true);
    thumbnailView->setIconSize(TThumbnailModel::ThumbnailSize);
    // Room for the caption's two lines: the name, the dimensions and size.
    thumbnailView->setGridSize(TThumbnailModel::ThumbnailSize + QSize(24, 56));
    thumbnailView->setSelectionMode(QAbstractItemView::SingleSelection);
    thumbnailView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette green = thumbnailView->palette();
    green.setColor(QPalette::Highlight, QColor(0, 128, 0));
    green.setColor(QPalette::HighlightedText, Qt::white);
    thumbnailView->setPalette(green);

    connect(thumbnails, &TThumbnailModel::CheckToggled, this, &TBottomPageControl::ThumbnailCheckToggled);
    // The selection model exists only since setModel above, so this connection cannot move before
    // it.
    connect(thumbnailView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TBottomPageControl::ThumbnailCurrentChanged);
    connect(thumbnailView, &QListView::doubleClicked, this, &TBottomPageControl::OpenThumbnail);
    auto* openKey = new QShortcut(QKeySequence(Qt::Key_Return), thumbnailView);
    // Return opens the image only while the strip itself has the focus and keeps its usual effect
    // elsewhere.
    openKey->setContext(Qt::WidgetShortcut);
    connect(openKey, &QShortcut::activated, this,
            [this]() { OpenThumbnail(thumbnailView->currentIndex()); });
    connect(&thumbnailLoader, &TLoadImageThread::Loaded, this,
            [this](const TPictureRequest& request, const TDecodedPicture& picture) {
                // Matched by path and not by row, as the strip may show another group by the time
                // a picture arrives.
                thumbnails->SetPicture(request.Path, picture.Image, picture.Params);
            });
    return thumbnailView;
}

void TBottomPageControl::GridCurrentChanged()
{
    // Each change restarts the delay: rows passed at 0, 60 and 120 ms lead to one update, at 270
    // ms. A change that came from the strip starts none.
    if (!followingThumbnail)
        updateTimer.start();
}

// Reads the current row when the delay is over, not the row that started it; without an image
// there the previews stay as they are. Alt is asked from the system, since a timer brings no input
// event with up-to-date modifiers.
void TBottomPageControl::UpdateTimerFired()
{
    const int row = rows.SelectedRow();
    TDImage* selected = rows.ImageAt(row);
    if (selected == nullptr)
        return;
    ShowGroupThumbnails(selected);
    TDImage* first = rows.ImageAt(rows.FirstRowOfGroupRun(row));
    // With Alt held the panes trade places.
    const bool swapped = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    LoadPane(*previewPanel2, *previewLabel2, swapped ? first : selected);
    LoadPane(*previewPanel1, *previewLabel1, swapped ? selected : first);
}

void TBottomPageControl::LoadPane(TPreviewImage& pane, TPathLabel& label, TDImage* image)
{
    // The tag is what PaneClicked opens, so it has to change together with the file shown. The
    // orientation setting is passed with each load and so takes effect from the next picture on.
    pane.Tag = image;
    pane.SetAdjustOrientation(settings.AdjustOrientation);
    pane.Load(image->FullName());
    label.SetPath(image->FullName());
}

void TBottomPageControl::PaneShown(int pane, const QString& path, const TExifParams& params)
{
    // Both facts lines are redone, because the marks of one pane depend on the values of the
    // other.
    paneFacts[size_t(pane)] = TImageFacts::Of(path, params);
    ShowFacts();
}

// Each pane's facts, a value that differs from the other pane's in bold, the better one in green too.
void TBottomPageControl::ShowFacts()
{
    for (size_t pane = 0; pane < 2; ++pane) {
        QStringList html, plain;
        // Each pane stands on the left of its own comparison (pane 1 against 1 - 1 = 0), so
        // row.Left is its own value and LeftBetter means this pane wins.
        for (const TCompareFacts::TRow& row : TCompareFacts::Brief(paneFacts[pane], paneFacts[1 - pane])) {
            if (row.Left.isEmpty())
                continue;
            // Escaped for the HTML text only; the accessible description takes the raw value.
            const QString value = row.Left.toHtmlEscaped();
            switch (row.Mark) {
            case TCompareFacts::TMark::LeftBetter:
                html << tr("<b><font color=\"#1a7f37\">%1</font></b>").arg(value);
                plain << tr("%1 (better)").arg(row.Left);
                break;
            case TCompareFacts::TMark::Same:
                html << value;
                plain << row.Left;
                break;
            // Covers the worse value as well as one that merely differs: bold without the green.
            default:
                html << QStringLiteral("<b>%1</b>").arg(value);
                plain << tr("%1 (differs)").arg(row.Left);

                break;
            }
        }
        factsLabels[pane]->setText(html.join(QStringLiteral(", ")));
        // Says in words what the label shows by colour and weight, which a screen reader may not
        // convey.
        factsLabels[pane]->setAccessibleDescription(plain.join(QStringLiteral(", ")));
    }
}

void TBottomPageControl::PaneClicked(const TPreviewImage& pane)
{
    // A pane without an image opens nothing.
    if (pane.Tag != nullptr)
        Q_EMIT OpenPreview(pane.Tag);
}

void TBottomPageControl::ClearPreviews(bool blank)
{
    // Cancels an update still waiting from before the change; the next row change starts a new
    // one.
    updateTimer.stop();
    for (TPreviewImage* pane : {previewPanel1, previewPanel2})
        pane->Clear(blank);
    if (blank) {
        previewLabel1->SetPath({});
        previewLabel2->SetPath({});
        paneFacts = {};
        ShowFacts();
    }
    // Requests still queued are dropped along with the thumbnails they were meant for.
    thumbnailLoader.DropPending();
    thumbnails->Clear();
}

bool TBottomPageControl::IsIdle() const
{
    // Speaks for the two panes only: a running delay or thumbnails still loading do not count.
    return previewPanel1->IsIdle() && previewPanel2->IsIdle();
}

void TBottomPageControl::StopLoading()
{
    // The timer goes first, or a waiting update could ask for new pictures after the loaders were
    // stopped.
    updateTimer.stop();
    previewPanel1->StopLoading();
    previewPanel2->StopLoading();
    thumbnailLoader.StopLoading();
}

void TBottomPageControl::ApplyPreviewButtons()
{
    const QSignalBlocker shrink(autoShrinkToolButton), stretch(autoStretchToolButton),
        smooth(smoothResizeToolButton);
    autoShrinkToolButton->setChecked(settings.AutoShrink);
    autoStretchToolButton->setChecked(settings.AutoStretch);
    smoothResizeToolButton->setChecked(settings.SmoothResize);
    for (TPreviewImage* pane : {previewPanel1, previewPanel2}) {
        pane->SetFitting(settings.AutoShrink, settings.AutoStretch);
        pane->SetSmoothResize(settings.SmoothResize);
    }
}

void TBottomPageControl::FittingButtonClick()
{
    // The settings are written first, as ApplyPreviewButtons reads buttons and panes back from
    // them.
    settings.AutoShrink = autoShrinkToolButton->isChecked();
    settings.AutoStretch = autoStretchToolButton->isChecked();
    ApplyPreviewButtons();
}

void TBottomPageControl::SmoothResizeButtonClick()
{
    settings.SmoothResize = smoothResizeToolButton->isChecked();
    ApplyPreviewButtons();
}

void TBottomPageControl::ShowGroupThumbnails(TDImage* image)
{
    // The pictures are requested only when the strip changes its group; moving within a group just
    // moves the selection below.
    if (thumbnails->SetGroup(image->Group.load())) {
        // Clears out the former group's requests, since this loader would otherwise work through
        // every one of them before the new group's.
        thumbnailLoader.DropPending();
        for (const QString& path : thumbnails->MissingPictures()) {
            TPictureRequest request;
            request.Path = path;
            request.FitSize = TThumbnailModel::ThumbnailSize;
            request.AdjustOrientation = settings.AdjustOrientation;
            request.QuickLoad = settings.QuickLoad;
            thumbnailLoader.Request(request);
        }
    }
    const int row = thumbnails->RowOf(image);
    if (row < 0)
        return;
    // setCurrentIndex calls ThumbnailCurrentChanged before it returns. The flag makes that call do
    // nothing; otherwise it would select the grid's row again and send the thumbnail's parameters
    // to the EXIF grid.
    selectingThumbnail = true;
    thumbnailView->setCurrentIndex(thumbnails->index(row));
    selectingThumbnail = false;
}

void TBottomPageControl::SyncThumbnailCheck(const TDImage* image)
{
    thumbnails->RefreshCheck(image);
}

void TBottomPageControl::SyncThumbnailChecks()
{
    thumbnails->RefreshChecks();
}

void TBottomPageControl::ThumbnailCheckToggled(TDImage* image)
{
    // The strip knows images and the grid knows rows, so the row is looked up before the change is
    // passed on.
    rows.CheckChanged(rows.RowOf(image));
}

void TBottomPageControl::ThumbnailCurrentChanged(const QModelIndex& index)
{
    // The index is invalid, with row -1, when the strip loses its current item, so a null image
    // has to be expected.
    TDImage* image = thumbnails->ImageAt(index.row());
    if (selectingThumbnail || image == nullptr)
        return;
    // Set around the call because the grid reports its new row at once; GridCurrentChanged then
    // leaves the timer alone.
    followingThumbnail = true;
    rows.SelectRow(rows.RowOf(image));
    followingThumbnail = false;
    // There may be no parameters for this thumbnail yet, and then the EXIF grid is not told
    // anything.
    if (const TExifParams* params = thumbnails->ParamsAt(index.row()))
        Q_EMIT ExifShown(image->FullName(), *params);
}

void TBottomPageControl::OpenThumbnail(const QModelIndex& index)
{
    // Serves the double click and the Return key; with no current thumbnail the row is -1, and a
    // null image opens nothing.
    if (TDImage* image = thumbnails->ImageAt(index.row()))
        Q_EMIT OpenPreview(image);
}
