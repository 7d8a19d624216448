/*
 * Shows a pair of pictures side by side, wiped over each other or as a difference map, and passes
 * on the decision which to keep. TComparePairs chooses the pair, one loader per side decodes it,
 * and PictureLoaded stores each result; once both are in, BothSidesLoaded finds the alignment and
 * the facts. RebuildShown makes the displayed pictures from the stored ones and ApplyView hands
 * them to the panes. A change of picture or alignment must go through RebuildShown, a change of
 * view needs only ApplyView, and a zoom or pan only AfterZoom. Side 0 is the left one throughout,
 * and sides and loaders share that index.
 */
#include "ui/dialogs/compareform.h"

#include "base/textutils.h"
#include "engine/comparefacts.h"
#include "model/dimage.h"
#include "ui/dialogs/comparefactsmodel.h"
#include "ui/dialogs/comparehost.h"
#include "ui/dialogs/comparepane.h"
#include "ui/dialogs/zoomsteps.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The slider counts in whole steps, so the wipe position is its value divided by this: 500 is the
// middle.
constexpr int WipeSteps = 1000;
// Alignment is found on copies no larger than this.
constexpr int AlignmentSide = 256;
// A drag or an arrow key scrolls this share of the pane.
constexpr double ArrowStep = 0.1;

TBitmap Reduced(const TBitmap& bitmap)
{
    const double shrink = std::min(1.0, double(AlignmentSide) / std::max(bitmap.Width(), bitmap.Height()));
    if (shrink >= 1)
        return bitmap;
    return TImageDifference::AverageResample(bitmap, std::max(1, int(bitmap.Width() * shrink)),
                                             std::max(1, int(bitmap.Height() * shrink)));
}

// The size of a full picture once cut and turned as its decoded picture was.
QSize AlignedSize(QSize full, const QRectF& keep, bool turned)
{
    // keep holds shares of the picture, so it fits any decode size. The cut comes before the turn:
    // 4000 x 3000 with half the width kept is 2000 x 3000, and turned it is 3000 x 2000.
    const QSize cut(std::max(1, int(full.width() * keep.width() + 0.5)), std::max(1, int(full.height() * keep.height() + 0.5)));
    return turned ? cut.transposed() : cut;
}

QString Caption(const TCompareSide& side)
{
    if (!side.Image)
        return {};
    const QString name = QFileInfo(side.Path).fileName();
    // Until the decode arrives there are no facts to show, so the caption is the file name alone.
    if (!side.Loaded)
        return name;
    return QStringLiteral("%1 - %2, %3, %4")
        .arg(name, side.Facts.DimensionsText(), FormatByteSize(std::max<int64_t>(0, side.Facts.FileSize)),
             side.Facts.FormatText());
}

} // namespace

// Builds the controls from top to bottom and starts no decode; that waits for ShowPair. The key
// filter goes on last, because findChildren reaches only the widgets that exist by then: a control
// added later needs the filter installed on it too.
TCompareForm::TCompareForm(TCompareHost& host, QWidget* parent, TPictureDecoder decoder)
    : QDialog(parent), host(host), pairs(std::make_unique<TComparePairs>(host.Groups()))
{
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(tr("Compare"));
    setMinimumSize(640, 420);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    for (size_t side = 0; side < 2; ++side) {
        loaders[side] = std::make_unique<TLoadImageThread>(TLoadImageThread::TQueueRule::NewestOnly, decoder);
        // Queued, so that PictureLoaded runs from the event loop of the dialog's own thread and
        // not inside the loader's emit.
        connect(loaders[side].get(), &TLoadImageThread::Loaded, this, &TCompareForm::PictureLoaded,
                Qt::QueuedConnection);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(CreateToolBar());
    auto* body = new QSplitter(Qt::Vertical, this);
    body->setObjectName(QStringLiteral("CompareBody"));
    body->setAccessibleName(tr("Pictures and facts"));
    body->addWidget(CreatePanes());
    factsModel = new TCompareFactsModel(this);
    factsView = new QTableView(body);
    factsView->setObjectName(QStringLiteral("CompareFacts"));
    factsView->setAccessibleName(tr("Facts of both files"));
    factsView->setModel(factsModel);
    factsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    factsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    factsView->verticalHeader()->hide();
    factsView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    factsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    factsView->horizontalHeader()->setSectionResizeMode(TCompareFactsModel::NameColumn, QHeaderView::ResizeToContents);
    body->addWidget(factsView);
    body->setStretchFactor(0, 4);
    body->setStretchFactor(1, 1);
    layout->addWidget(body, 1);
    layout->addWidget(CreateDecisionBar());
    // The window sees every key before its controls: letters are its commands.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Both loaders are stopped while the sides and panes that their pictures go to still exist.
TCompareForm::~TCompareForm()
{
    for (auto& loader : loaders)
        loader->StopLoading();
}

// The key is only written on the button; HandleKey does the work, so the two must be changed
// together. The bar needs its layout before the first call. A null command leaves the connecting
// to the caller, as the checkable buttons need.
QToolButton* TCompareForm::AddButton(QWidget* bar, const char* name, const QString& caption, const QString& key,
                                     void (TCompareForm::*command)())
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("%1 (%2)").arg(caption, key));
    button->setAccessibleName(caption);
    button->setToolTip(tr("%1, key %2").arg(caption, key));
    // A click must not move the focus away from the facts table or the slider, whose arrow keys
    // depend on it.
    button->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(button);
    if (command)
        connect(button, &QToolButton::clicked, this, command);
    return button;
}

QWidget* TCompareForm::CreateToolBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CompareToolBar"));
    bar->setAccessibleName(tr("View"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    AddButton(bar, "FitButton", tr("Fit"), QStringLiteral("F"), &TCompareForm::Fit);
    AddButton(bar, "FullSizeButton", tr("1:1 Each"), QStringLiteral("1"), &TCompareForm::EachFullSize);
    AddButton(bar, "ZoomInButton", tr("Zoom In"), QStringLiteral("+"), &TCompareForm::ZoomIn);
    AddButton(bar, "ZoomOutButton", tr("Zoom Out"), QStringLiteral("-"), &TCompareForm::ZoomOut);
    zoomLabel = new QLabel(bar);
    zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel->setAccessibleName(tr("Zoom"));
    // Room for the longer texts, so that the buttons after the label don't shift with each zoom
    // step.
    zoomLabel->setMinimumWidth(110);
    layout->addWidget(zoomLabel);
    AddButton(bar, "SwapButton", tr("Swap"), QStringLiteral("S"), &TCompareForm::Swap);
    sideBySideButton = AddButton(bar, "SideBySideButton", tr("Side by Side"), QStringLiteral("V"), nullptr);
    wipeButton = AddButton(bar, "WipeButton", tr("Wipe"), QStringLiteral("W"), nullptr);
    differenceButton = AddButton(bar, "DifferenceButton", tr("Difference"), QStringLiteral("D"), nullptr);
    for (QToolButton* button : {sideBySideButton, wipeButton, differenceButton})
        button->setCheckable(true);
    sideBySideButton->setChecked(true);
    // Connected to clicked, which setChecked doesn't emit, so SetView can set all three buttons
    // without being called again. A click on the view already shown unchecks its button, and
    // SetView checks it again.
    connect(sideBySideButton, &QToolButton::clicked, this, [this]() { SetView(TView::SideBySide); });
    connect(wipeButton, &QToolButton::clicked, this, [this]() { SetView(TView::Wipe); });
    connect(differenceButton, &QToolButton::clicked, this, [this]() { SetView(TView::Difference); });
    wipeSlider = new QSlider(Qt::Horizontal, bar);
    wipeSlider->setObjectName(QStringLiteral("WipeSlider"));
    wipeSlider->setAccessibleName(tr("Wipe position"));
    wipeSlider->setRange(0, WipeSteps);
    wipeSlider->setValue(WipeSteps / 2);
    wipeSlider->setMaximumWidth(160);
    // Off at first because the window starts side by side; SetView turns it on for the wipe.
    wipeSlider->setEnabled(false);
    layout->addWidget(wipeSlider);
    // Connected after the first setValue: ApplyView uses the panes, and they are created only
    // after this bar.
    connect(wipeSlider, &QSlider::valueChanged, this, &TCompareForm::ApplyView);
    asStoredButton = AddButton(bar, "AsStoredButton", tr("As Stored"), QStringLiteral("A"), nullptr);
    asStoredButton->setCheckable(true);
    // The button stands for the opposite of aligned: pressed means the pictures are shown without
    // lining up.
    connect(asStoredButton, &QToolButton::clicked, this, [this](bool on) { SetAligned(!on); });
    layout->addStretch(1);
    return bar;
}

// The decisions and the way on, below the facts, with the line that says how the pair was lined up.
QWidget* TCompareForm::CreateDecisionBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CompareDecisionBar"));
    bar->setAccessibleName(tr("Decisions"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    statusLabel = new QLabel(bar);
    statusLabel->setObjectName(QStringLiteral("CompareStatus"));
    statusLabel->setAccessibleName(tr("Status"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel, 1);
    AddButton(bar, "KeepLeftButton", tr("Keep Left"), QStringLiteral("L"), &TCompareForm::KeepLeft);
    AddButton(bar, "KeepRightButton", tr("Keep Right"), QStringLiteral("R"), &TCompareForm::KeepRight);
    AddButton(bar, "KeepBothButton", tr("Keep Both"), QStringLiteral("B"), &TCompareForm::KeepBoth);
    AddButton(bar, "NextPairButton", tr("Next Pair"), QStringLiteral("N"), &TCompareForm::NextPair);
    AddButton(bar, "NextGroupButton", tr("Next Group"), QStringLiteral("G"), &TCompareForm::NextGroup);
    AddButton(bar, "CloseButton", tr("Close"), tr("Esc"), &TCompareForm::CloseWindow);
    return bar;
}

QWidget* TCompareForm::CreatePanes()
{
    paneSplitter = new QSplitter(Qt::Horizontal, this);
    paneSplitter->setObjectName(QStringLiteral("ComparePanes"));
    paneSplitter->setAccessibleName(tr("Pictures"));
    static const char* const names[] = {QT_TR_NOOP("Left picture"), QT_TR_NOOP("Right picture")};
    for (size_t side = 0; side < 2; ++side) {
        // Caption and pane share a box so that ApplyView can hide a whole side through the pane's
        // parent.
        auto* box = new QWidget(paneSplitter);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(2);
        captions[side] = new QLabel(box);
        captions[side]->setObjectName(side == 0 ? QStringLiteral("LeftCaption") : QStringLiteral("RightCaption"));
        captions[side]->setAccessibleName(side == 0 ? tr("Left file") : tr("Right file"));
        captions[side]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        boxLayout->addWidget(captions[side]);
        panes[side] = new TComparePane(zoom, int(side), box);
        panes[side]->setObjectName(side == 0 ? QStringLiteral("LeftPane") : QStringLiteral("RightPane"));
        panes[side]->setAccessibleName(tr(names[side]));

        boxLayout->addWidget(panes[side], 1);
        paneSplitter->addWidget(box);
        connect(panes[side], &TComparePane::ZoomRequested, this, &TCompareForm::PaneZoom);
        connect(panes[side], &TComparePane::PanRequested, this, &TCompareForm::PanePan);
        // A new pane size changes what fits, so the zoom has to be given the sizes again.
        connect(panes[side], &TComparePane::Resized, this, &TCompareForm::ApplyView);
    }
    return paneSplitter;
}

void TCompareForm::Open(TDImage* left, TDImage* right)
{
    if (parentWidget() != nullptr) {
        // This is the size the window returns to when it is no longer maximized: over an owner of
        // 1000 x 800 it is 900 x 720, centred.
        const QRect owner = parentWidget()->window()->geometry();
        resize(owner.size() * 0.9);
        move(owner.center() - rect().center());
    }
    ShowPair(left, right);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until the window closes; the pair has been requested before that, so its pictures
    // arrive while this loop runs.
    exec();
}

void TCompareForm::ShowPair(TDImage* left, TDImage* right)
{
    pairs->StartAt(left, right);
    ShowAfterNavigation(true);
}

// moved tells whether the pair list had somewhere to go. If not, only the status line changes and
// the current pair stays open for further work.
void TCompareForm::ShowAfterNavigation(bool moved)
{
    if (!moved) {
        statusLabel->setText(tr("No further pair in the list."));
        return;
    }
    // A side is kept only if both the image and its path are unchanged, so a file renamed
    // meanwhile is decoded again. A missing image leaves its side empty, and Load then does
    // nothing.
    for (size_t side = 0; side < 2; ++side) {
        TDImage* image = side == 0 ? pairs->Left() : pairs->Right();
        // A file that stays on its side (a group's first against its next member) keeps its picture.
        if (image && sides[side].Image == image && sides[side].Path == image->FullName())
            continue;
        // The next pair never waits for the decodes of the last one.
        loaders[side]->DropPending();
        loaders[side]->CancelRunning();
        // A fresh record also clears the loaded and full-decode marks, without which the new file
        // would pass for already decoded.
        sides[side] = TCompareSide();
        sides[side].Image = image;
        sides[side].Path = image ? image->FullName() : QString();
        shown[side] = {};
        shownSize[side] = {};
        Load(int(side), false);
    }
    // Alignment and facts belong to the pair, not to a side, so they go even when one picture
    // stays.
    alignment = {};
    factsModel->SetRows({});
    zoom.Fit();
    statusLabel->clear();
    // With both pictures kept no decode will arrive to trigger this, so it is done here.
    if (BothLoaded())
        BothSidesLoaded();
    // Needed for a kept side too: its shown picture may still be cut to match the previous
    // partner.
    RebuildShown();
}

// Takes the larger pane in each direction, in device pixels: 800 x 600 at a ratio of 1.5 asks for
// 1200 x 900. The lower bound covers panes that are still tiny before the window is laid out.
QSize TCompareForm::RequestSize() const
{
    const QSize pane = panes[0]->size().expandedTo(panes[1]->size()) * devicePixelRatioF();
    return pane.expandedTo(QSize(640, 480));
}

// An empty FitSize stands for a full decode, and PictureLoaded reads it back from the request in
// the same sense.
void TCompareForm::Load(int side, bool full)
{
    TCompareSide& s = sides[size_t(side)];
    if (s.Path.isEmpty())
        return;
    TPictureRequest request;
    request.Path = s.Path;
    if (!full)
        request.FitSize = RequestSize();
    // Remembered so that further zooming doesn't ask for the same full decode again while it is
    // under way or after it has failed.
    s.FullRequested = full;
    loaders[size_t(side)]->Request(request);
}

bool TCompareForm::IsIdle() const
{
    return loaders[0]->IsIdle() && loaders[1]->IsIdle();
}

// Each side takes only its own loader's pictures of its own file: a cancelled decode of the last pair's file
// that arrives late is nobody's.
void TCompareForm::PictureLoaded(const TPictureRequest& request, const TDecodedPicture& picture)
{
    // The sender is looked up by pointer on arrival, because Swap may have moved the loader to the
    // other side since the request was made.
    const auto from = std::find_if(loaders.begin(), loaders.end(),
                                   [this](const auto& loader) { return loader.get() == sender(); });
    if (from == loaders.end())
        return;
    TCompareSide& s = sides[size_t(from - loaders.begin())];
    // The second test drops a reduced picture that turns up when the full one is already in place;
    // it would make the view coarser again.
    if (request.Path != s.Path || (s.FullDecode && !request.FitSize.isEmpty()))
        return;
    // Tells the arrival that completes the pair from a later full decode, which needs no new
    // alignment.
    const bool before = BothLoaded();
    if (!picture.Ok) {
        // A failed decode counts as loaded, so the pair is still completed and its facts are
        // listed. The stored bitmap isn't touched: it stays empty after a failed first decode, and
        // a reduced picture stays in view if only the full one failed.
        s.Loaded = true;
        s.Facts = TImageFacts::Of(s.Path, picture.Params);
    } else {
        s.Take(picture.Image, picture.Params, request.FitSize.isEmpty());
    }
    if (BothLoaded() && !before)
        BothSidesLoaded();
    RebuildShown();
    UpdateLabels();
}

// Callers follow this with RebuildShown, since a new alignment changes what is displayed. The
// result is kept when full decodes replace the reduced ones.
void TCompareForm::BothSidesLoaded()
{
    alignment = TPairAlignment::Find(Reduced(sides[0].Stored), Reduced(sides[1].Stored));
    factsModel->SetRows(TCompareFacts::Rows(sides[0].Facts, sides[1].Facts));
}

// Derives each shown picture and its full size from the decoded bitmap. shown holds the pixels at
// hand, shownSize the dimensions the file has at full size, so zooming works the same for a
// reduced decode and a full one.
void TCompareForm::RebuildShown()
{
    for (size_t side = 0; side < 2; ++side) {
        const TCompareSide& s = sides[side];
        if (s.Stored.IsEmpty()) {
            shown[side] = {};
            shownSize[side] = {};
            continue;
        }
        // Lining up needs both pictures; until the second arrives the first is shown as stored.
        const bool alignHere = aligned && BothLoaded() && !alignment.IsIdentity();
        if (!alignHere) {
            shown[side] = TCompareSide::ToImage(s.Stored);
            shownSize[side] = s.FullSize;
            continue;
        }
        // The cut and turn are made on a bitmap of its own, leaving the stored one as decoded for
        // "As Stored" and for the next pair.
        TBitmap bitmap = s.Stored;
        if (side == 0)
            alignment.ApplyToFirst(bitmap);
        else
            alignment.ApplyToSecond(bitmap);
        shown[side] = TCompareSide::ToImage(bitmap);
        // Only the second picture is ever turned. An odd Symmetry exchanges its width and height:
        // 4000 x 3000 kept whole with Symmetry 3 becomes 3000 x 4000.
        shownSize[side] = side == 0 ? AlignedSize(s.FullSize, alignment.KeepFirst, false)
                                    : AlignedSize(s.FullSize, alignment.KeepSecond, alignment.Symmetry % 2 == 1);
    }
    // The old difference was made from the old pictures. It is only marked here and computed again
    // when its view asks for it.
    differenceValid = false;
    ApplyView();
}

// Gives the panes and the zoom everything for the current view. It can be repeated at will, and
// is, on each pane resize and slider step, so costly work must stay out of it or be cached as the
// difference is.
void TCompareForm::ApplyView()
{
    const bool single = view != TView::SideBySide;
    panes[1]->parentWidget()->setVisible(!single);
    for (int pane = 0; pane < 2; ++pane) {
        // With one pane in use both pictures are drawn there, so both are measured against it; the
        // hidden pane's size means nothing then.
        const QSize viewSize = (single ? panes[0] : panes[size_t(pane)])->size();
        zoom.SetPane(pane, QSizeF(shownSize[size_t(pane)]), QSizeF(viewSize));
    }
    // Wipe and legend are cleared first, or those of the previous view would remain on the pane
    // all three views share.
    panes[0]->SetWipe({}, 0);
    panes[0]->SetLegend(-1);
    switch (view) {
    case TView::SideBySide:
        panes[0]->SetPicture(shown[0]);
        // While Space is held the left picture takes the place of the right one, so differences
        // jump out on the same spot.
        panes[1]->SetPicture(flicker ? shown[0] : shown[1]);
        break;
    case TView::Wipe:
        panes[0]->SetPicture(shown[0]);
        panes[0]->SetWipe(flicker ? shown[0] : shown[1], double(wipeSlider->value()) / WipeSteps);
        break;
    case TView::Difference:
        // Computed on the first showing and kept until RebuildShown, since comparing the pictures
        // at each resize would be slow. With one picture missing the pane stays empty and has no
        // legend.
        if (!differenceValid && !shown[0].isNull() && !shown[1].isNull()) {
            difference = TImageDifference::Compute(TCompareSide::ToBitmap(shown[0]), TCompareSide::ToBitmap(shown[1]));
            differenceValid = true;
        }
        panes[0]->SetPicture(differenceValid ? TCompareSide::ToImage(difference.HeatMap) : QImage());
        panes[0]->SetLegend(differenceValid ? difference.ScaleTop : -1);
        break;
    }
    UpdateLabels();
}

// For changes of scale or position only: the pictures stay the same, so the panes are just
// repainted.
void TCompareForm::AfterZoom()
{
    for (TComparePane* pane : panes)
        pane->update();
    RequestFullWhereNeeded();
    UpdateLabels();
}

// The full picture is decoded only once the zoom shows more pixels than the decode has.
void TCompareForm::RequestFullWhereNeeded()
{
    for (int side = 0; side < 2; ++side) {
        const TCompareSide& s = sides[size_t(side)];
        // Skips sides still waiting for the first decode, already full, already asked for, or with
        // nothing to show.
        if (!s.Loaded || s.FullDecode || s.FullRequested || shown[size_t(side)].isNull())
            continue;
        // The width on screen against the pixels at hand: a picture 4800 wide decoded to 1200 is
        // drawn 1440 wide at a scale of 0.3. That is over 1260, so the full decode is requested;
        // at 0.25 it is exactly 1200 and the reduced one will do. The 5% margin absorbs rounding.
        const double drawn = zoom.Scale(side) * shownSize[size_t(side)].width();
        if (drawn > shown[size_t(side)].width() * 1.05)
            Load(side, true);
    }
}

// Rewrites all texts from the current state, so a message set elsewhere, such as "No further
// pair", lasts only until the next call.
void TCompareForm::UpdateLabels()
{
    for (size_t side = 0; side < 2; ++side) {
        captions[side]->setText(Caption(sides[side]));
        captions[side]->setToolTip(sides[side].Path);
    }
    // One pane for both: its caption names both, the left file first (left of the wipe line).
    if (view != TView::SideBySide)
        captions[0]->setText(QStringLiteral("%1   |   %2").arg(Caption(sides[0]), Caption(sides[1])));
    // Side by side the two scales can differ, since the files may differ in size, so both are
    // given; a shared pane shows the left one's.
    zoomLabel->setText(view == TView::SideBySide
                           ? QStringLiteral("%1% / %2%").arg(std::lround(zoom.Scale(0) * 100)).arg(std::lround(zoom.Scale(1) * 100))
                           : QStringLiteral("%1%").arg(std::lround(zoom.Scale(0) * 100)));
    QStringList status;
    if (BothLoaded() && !alignment.IsIdentity())
        status << (aligned ? tr("Lined up: %1").arg(alignment.Description())
                           : tr("Shown as stored (A lines them up)"));
    // The figures are shown only once a difference exists, as they would otherwise describe an
    // earlier pair.
    if (view == TView::Difference && differenceValid)
        status << tr("Mean difference %1 of 255, %2% of pixels differ visibly, white = %3")
                      .arg(QLocale().toString(difference.Mean, 'f', 1), QLocale().toString(difference.VisibleShare, 'f', 1),
                           QLocale().toString(difference.ScaleTop));
    statusLabel->setText(status.join(tr("; ", "between the parts of the status line")));

    setWindowTitle(tr("Compare - %1 / %2")
                       .arg(QFileInfo(sides[0].Path).fileName(), QFileInfo(sides[1].Path).fileName()));
}

void TCompareForm::Fit()
{
    zoom.Fit();
    AfterZoom();
}

void TCompareForm::EachFullSize()
{
    zoom.EachFullSize();
    AfterZoom();
}

void TCompareForm::ZoomIn()
{
    zoom.SetZoom(TZoomSteps::ZoomIn(zoom.Zoom()));
    AfterZoom();
}

void TCompareForm::ZoomOut()
{
    zoom.SetZoom(TZoomSteps::ZoomOut(zoom.Zoom()));
    AfterZoom();
}

// Zooms about the point under the pointer, given in that pane's coordinates, by the same steps as
// the buttons.
void TCompareForm::PaneZoom(int pane, QPointF at, bool zoomIn)
{
    zoom.ZoomAt(pane, at, zoomIn ? TZoomSteps::ZoomIn(zoom.Zoom()) : TZoomSteps::ZoomOut(zoom.Zoom()));
    AfterZoom();
}

void TCompareForm::PanePan(int pane, QPointF delta)
{
    zoom.PanBy(pane, delta);
    AfterZoom();
}

// The pair list, the sides and the loaders must change places together: a decode still running
// then lands with its own file, and the next navigation compares the right images.
void TCompareForm::Swap()
{
    pairs->Swap();
    std::swap(sides[0], sides[1]);
    std::swap(loaders[0], loaders[1]);
    // Alignment and facts tell first from second, so they are worked out anew instead of being
    // exchanged.
    if (BothLoaded())
        BothSidesLoaded();
    RebuildShown();
}

// The single way to change the view, which keeps buttons, slider and panes in step whether a key
// or a click asked for it.
void TCompareForm::SetView(TView newView)
{
    view = newView;
    sideBySideButton->setChecked(view == TView::SideBySide);
    wipeButton->setChecked(view == TView::Wipe);
    differenceButton->setChecked(view == TView::Difference);
    wipeSlider->setEnabled(view == TView::Wipe);
    ApplyView();
}

void TCompareForm::SetAligned(bool on)
{
    aligned = on;
    asStoredButton->setChecked(!on);
    RebuildShown();
}

void TCompareForm::SetFlicker(bool on)
{
    // Both the event filter and the key handlers can report the same release of Space; the second
    // report ends here without a redraw.
    if (flicker == on)
        return;
    flicker = on;
    ApplyView();
}

// Does nothing unless both files are there. The host hears of each image that Apply returns before
// the window moves on, as NextPair replaces the sides read here.
void TCompareForm::Decide(TComparePairs::TDecision decision)
{
    if (!sides[0].Image || !sides[1].Image)
        return;
    for (TDImage* image : TComparePairs::Apply(decision, *sides[0].Image, *sides[1].Image))
        host.CheckChanged(image);
    if (decision == TComparePairs::TDecision::KeepBoth)
        host.KeptBoth(sides[0].Image, sides[1].Image);
    NextPair();
}

void TCompareForm::NextPair()
{
    ShowAfterNavigation(pairs->NextPair());
}

void TCompareForm::NextGroup()
{
    ShowAfterNavigation(pairs->NextGroup());
}

// The 10% margin keeps a nearly square window side by side: at a width of 800 the panes stack at a
// height of 900 but not at 870.
void TCompareForm::UpdateOrientation()
{
    // One above the other once the window is clearly taller than wide.
    paneSplitter->setOrientation(height() > width() * 1.1 ? Qt::Vertical : Qt::Horizontal);
}

void TCompareForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateOrientation();
}

// Runs the command for a key and tells whether there was one; false lets the key go on to the
// control or the dialog. Reached from eventFilter when a child has the focus and from
// keyPressEvent otherwise.
bool TCompareForm::HandleKey(const QKeyEvent& event)
{
    const QSize paneSize = panes[0]->size();
    switch (event.key()) {
    case Qt::Key_F:
    case Qt::Key_Asterisk: Fit(); break;
    case Qt::Key_1:
    case Qt::Key_Slash: EachFullSize(); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomIn(); break;
    case Qt::Key_Minus: ZoomOut(); break;
    case Qt::Key_S: Swap(); break;
    case Qt::Key_V: SetView(TView::SideBySide); break;
    // The key for the view already shown leads back to side by side, unlike the button, which
    // stays on its view.
    case Qt::Key_W: SetView(view == TView::Wipe ? TView::SideBySide : TView::Wipe); break;
    case Qt::Key_D: SetView(view == TView::Difference ? TView::SideBySide : TView::Difference); break;
    case Qt::Key_A: SetAligned(!aligned); break;
    case Qt::Key_Space:
        // Repeats from holding the key are ignored but still count as handled, so that no control
        // acts on them.
        if (!event.isAutoRepeat())
            SetFlicker(true);
        break;
    // 50 of 1000 steps, so 5% of the width. The slider stops at its own ends, and its valueChanged
    // signal redraws the wipe.
    case Qt::Key_BracketLeft: wipeSlider->setValue(wipeSlider->value() - WipeSteps / 20); break;
    case Qt::Key_BracketRight: wipeSlider->setValue(wipeSlider->value() + WipeSteps / 20); break;
    // The delta moves the picture, not the view: in a pane 800 wide, Left shifts it by +80 and
    // Right by -80. Pane 0 is used because it is visible in all views.
    case Qt::Key_Left: PanePan(0, QPointF(paneSize.width() * ArrowStep, 0)); break;
    case Qt::Key_Right: PanePan(0, QPointF(-paneSize.width() * ArrowStep, 0)); break;
    case Qt::Key_Up: PanePan(0, QPointF(0, paneSize.height() * ArrowStep)); break;
    case Qt::Key_Down: PanePan(0, QPointF(0, -paneSize.height() * ArrowStep)); break;
    case Qt::Key_L: KeepLeft(); break;
    case Qt::Key_R: KeepRight(); break;
    case Qt::Key_B: KeepBoth(); break;
    case Qt::Key_N:
    case Qt::Key_PageDown: NextPair(); break;
    case Qt::Key_G: NextGroup(); break;
    case Qt::Key_Escape: close(); break;
    default: return false;
    }
    return true;
}

void TCompareForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(*event))
        QDialog::keyPressEvent(event);
}

void TCompareForm::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends repeated releases as well; only the real one ends the flicker, which would
    // otherwise blink.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetFlicker(false);
    QDialog::keyReleaseEvent(event);
}

bool TCompareForm::eventFilter(QObject* watched, QEvent* event)
{
    // The facts table keeps its arrows for its rows, the wipe slider for its line.
    const bool keepsArrows = watched == factsView || watched == factsView->viewport() || watched == wipeSlider;
    if (event->type() == QEvent::KeyPress && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt numbers Left, Up, Right and Down in a row, so one range test covers the four.
        const bool arrow = key->key() >= Qt::Key_Left && key->key() <= Qt::Key_Down;
        // Returning true keeps the key from the control, so a letter runs its command instead of
        // starting a search in the table.
        if (!(keepsArrows && arrow) && HandleKey(*key))
            return true;
    }
    // The release is noticed but passed on. It has to be caught here because a control that has
    // the focus may keep it from the window, and the flicker would then stay on.
    if (event->type() == QEvent::KeyRelease && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            SetFlicker(false);
    }
    return QDialog::eventFilter(watched, event);
}
