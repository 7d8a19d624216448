/*
 * Shows one picture of the list at a time in a large modal window, with keys and buttons to step
 * through the rows, mark or remove them and change the zoom. Open runs the window, showEvent
 * starts the first load, and each step ends in ShowCurrent, which sends a request to the loader
 * and sets the title and buttons. The decoded picture comes back later in PictureLoaded, which
 * takes it only if its path still equals requestedPath. CurrentRow and CurrentImage must name the
 * same row, so code that moves the selection sets both before it calls ShowCurrent.
 */
#include "ui/dialogs/previewform.h"

#include "model/dimage.h"
#include "store/settings.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/previewrows.h"
#include "ui/dialogs/zoomview.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TPreviewForm::TPreviewForm(TSettings& settings, TPreviewRows& rows, QWidget* parent, TPictureDecoder decoder)
    : QDialog(parent), settings(settings), rows(rows),
      loader(TLoadImageThread::TQueueRule::NewestOnly, std::move(decoder))
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Preview"));
    setMinimumSize(635, 288);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    previewImage = new TZoomView(this);
    previewImage->setObjectName(QStringLiteral("PreviewImage"));
    previewImage->setAccessibleName(tr("Picture"));
    layout->addWidget(previewImage, 1);
    layout->addWidget(CreateOptionsPanel());
    layout->addWidget(CreateLabelPanel());

    // Panning stays off for the first 200 ms after an opening; showEvent starts this timer and
    // done stops it.
    panTimer.setInterval(200);
    panTimer.setSingleShot(true);
    connect(&panTimer, &QTimer::timeout, this, [this]() { previewImage->SetPanning(true); });
    connect(previewImage, &TZoomView::ZoomChanged, this, &TPreviewForm::UpdateZoomLabel);
    // Queued, so that PictureLoaded runs from this window's event loop and not inside the loader's
    // emit, whichever thread that comes from.
    connect(&loader, &TLoadImageThread::Loaded, this, &TPreviewForm::PictureLoaded, Qt::QueuedConnection);

    const QSignalBlocker shrinkBlocker(autoShrink), stretchBlocker(autoStretch), smoothBlocker(smoothResize);
    autoStretch->setChecked(settings.AutoStretchLarge);
    autoShrink->setChecked(settings.AutoShrinkLarge);
    smoothResize->setChecked(settings.SmoothResizeLarge);
    ApplyViewSwitches();
    UpdateZoomLabel();

    // The window sees every key before its controls: arrows and letters are its commands.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The loader is stopped here, while the window's members still exist, and not during their
// destruction.
TPreviewForm::~TPreviewForm()
{
    loader.StopLoading();
}

QWidget* TPreviewForm::CreateOptionsPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("OptionsPanel"));
    auto* layout = new QHBoxLayout(panel);
    // QT_TR_NOOP only marks the captions for translation; the lookup is the tr call in here.
    // ClickFocus keeps the boxes out of the Tab order.
    auto makeBox = [panel, layout](const char* name, const char* caption) {
        auto* box = new QCheckBox(tr(caption), panel);
        box->setObjectName(QLatin1String(name));
        box->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(box);
        return box;
    };
    autoShrink = makeBox("AutoShrink", QT_TR_NOOP("Auto shrink (Q)"));
    autoStretch = makeBox("AutoStretch", QT_TR_NOOP("Auto stretch (W)"));
    smoothResize = makeBox("SmoothResize", QT_TR_NOOP("Smooth resize (E)"));

    layout->addStretch(1);
    // The clicked signal comes from the user or from click(), as in HandleKey, but not from
    // setChecked, so filling the boxes from code stores nothing in the settings.
    connect(autoShrink, &QCheckBox::clicked, this, &TPreviewForm::FittingClick);
    connect(autoStretch, &QCheckBox::clicked, this, &TPreviewForm::FittingClick);
    connect(smoothResize, &QCheckBox::clicked, this, &TPreviewForm::SmoothResizeClick);
    return panel;
}

QWidget* TPreviewForm::CreateLabelPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("LabelPanel"));
    auto* layout = new QHBoxLayout(panel);
    layout->setSpacing(0);

    leftPanel = new QWidget(panel);
    leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto* left = new QHBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 4, 0);
    zoomFactor = new QLabel(leftPanel);
    zoomFactor->setObjectName(QStringLiteral("ZoomFactor"));
    left->addWidget(zoomFactor);
    left->addStretch(1);
    previousBtn = new QPushButton(tr("<  Previous"), leftPanel);
    previousBtn->setObjectName(QStringLiteral("PreviousBtn"));
    // Without this, a push button in a dialog becomes the default one when focused and would
    // answer Enter by itself.
    previousBtn->setAutoDefault(false);
    left->addWidget(previousBtn);

    rightPanel = new QWidget(panel);
    rightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* right = new QHBoxLayout(rightPanel);
    right->setContentsMargins(4, 0, 0, 0);
    nextBtn = new QPushButton(tr("Next  >"), rightPanel);
    nextBtn->setObjectName(QStringLiteral("NextBtn"));
    nextBtn->setAutoDefault(false);
    right->addWidget(nextBtn);
    right->addStretch(1);
    duplicateChk = new QCheckBox(tr("Mark for deletion"), rightPanel);
    duplicateChk->setObjectName(QStringLiteral("DuplicateChk"));
    right->addWidget(duplicateChk);

    layout->addWidget(leftPanel);
    layout->addWidget(rightPanel);
    connect(previousBtn, &QPushButton::clicked, this, [this]() { Navigate(false); });
    connect(nextBtn, &QPushButton::clicked, this, [this]() { Navigate(true); });
    connect(duplicateChk, &QCheckBox::clicked, this, &TPreviewForm::DuplicateChkClick);
    return panel;
}

void TPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The two buttons meet in the middle of the strip.
    const int half = leftPanel->parentWidget()->contentsRect().width() / 2;
    leftPanel->setFixedWidth(half);
    rightPanel->setFixedWidth(half);
}

// Blocks in exec until the window closes. The picture is kept as a bare pointer, so it must stay
// alive that long; null opens an empty view.
void TPreviewForm::Open(TDImage* image)
{
    CurrentImage = image;
    // Restored, the window sits centred on the main window; without a window manager to maximize it, it
    // stays that size.
    if (parentWidget() != nullptr) {
        const QRect owner = parentWidget()->window()->geometry();
        // The size comes first because the move uses the new rect. An owner of 1000x700 at x 100
        // gives 800x560 at x 200, which leaves 100 pixels on both sides; the minimum size still
        // applies to small owners.
        resize(owner.size() * 0.8);
        move(owner.center() - rect().center());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading waits until the window is on screen, so it opens at once.
    QTimer::singleShot(0, this, [this]() {
        // The window may have been closed again before the event loop reached this call; a load
        // started then would fill a hidden window.
        if (!isVisible())
            return;
        TakeMainWindowSwitches();
        ShowCurrent();
        panTimer.start();
    });
}

// An opening starts with the switches of the main window's previews, so that with "Auto shrink" on there the
// picture opens fitted; the boxes then stay as the user sets them from one picture to the next.
void TPreviewForm::TakeMainWindowSwitches()
{
    const QSignalBlocker shrinkBlocker(autoShrink), stretchBlocker(autoStretch), smoothBlocker(smoothResize);
    // This only fills the boxes. The view gets the values from ApplyViewSwitches in the
    // ShowCurrent call that follows, so this has to run before it.
    autoShrink->setChecked(settings.AutoShrink);
    autoStretch->setChecked(settings.AutoStretch);
    smoothResize->setChecked(settings.SmoothResize);
    settings.SmoothResizeLarge = settings.SmoothResize;
}

// Esc, the close button and close() all end here through QDialog's reject, so this is the one
// place that resets the view between openings.
void TPreviewForm::done(int result)
{
    // A fresh opening never pans on the click that opened it.
    panTimer.stop();
    previewImage->SetPanning(false);
    previewImage->Clear();
    // A picture already being decoded can still arrive after this; no request has an empty path,
    // so PictureLoaded drops it.
    requestedPath.clear();
    loader.DropPending();
    QDialog::done(result);
}

// Brings the title, check box, view and buttons in line with CurrentImage and the selected row.
// The picture itself is only requested here and appears once the loader answers.
void TPreviewForm::ShowCurrent()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (CurrentImage != nullptr) {
        const QFileInfo file(CurrentImage->FullName());
        if (!file.isFile()) {
            // Override cursors form a stack, so every way out must restore once. Here it happens
            // before the error box, which would otherwise show the wait cursor.
            QApplication::restoreOverrideCursor();
            ShowError(tr("File not found!"), this);
            close();
            return;
        }
        setWindowTitle(tr("%1 - %2 bytes").arg(file.filePath()).arg(file.size()));
        const QSignalBlocker blocker(duplicateChk);
        duplicateChk->setChecked(CurrentImage->CheckState != 0);
        TPictureRequest request;
        request.Path = file.filePath();
        request.AdjustOrientation = settings.AdjustOrientation;
        requestedPath = request.Path;
        loader.Request(request);
    } else {
        requestedPath.clear();
        previewImage->Clear();
    }
    // The row is read back from the list and not taken from the caller, so the buttons follow the
    // real selection. With 4 rows, row 0 disables Previous, row 3 disables Next, and -1 disables
    // both.
    CurrentRow = rows.SelectedRow();
    ApplyViewSwitches();
    UpdateZoomLabel();
    previousBtn->setEnabled(CurrentRow > 0);
    nextBtn->setEnabled(CurrentRow >= 0 && CurrentRow < rows.RowCount() - 1);
    QApplication::restoreOverrideCursor();
}

void TPreviewForm::PictureLoaded(const TPictureRequest& request, const TDecodedPicture& picture)
{
    // When the user steps on faster than pictures decode, results for rows already left arrive
    // here and are ignored.
    if (request.Path != requestedPath)
        return;
    previewImage->ShowNext(picture.Image);
    // Adds the size to the title set by ShowCurrent, so "a.jpg - 1000 bytes" becomes "a.jpg - 1000
    // bytes - 640x480". A picture that failed to decode is null and leaves the title as it was.
    if (!picture.Image.isNull())
        setWindowTitle(QStringLiteral("%1 - %2x%3").arg(windowTitle()).arg(picture.Image.width()).arg(picture.Image.height()));
    UpdateZoomLabel();
}

void TPreviewForm::Navigate(bool next)
{
    // Both buttons stay off during the step, which also blocks the arrow keys since HandleKey asks
    // isEnabled; ShowCurrent turns them on again as the new row allows.
    previousBtn->setEnabled(false);
    nextBtn->setEnabled(false);
    if (next) {
        if (CurrentRow < rows.RowCount() - 1)
            ++CurrentRow;
    } else if (CurrentRow > 0) {
        --CurrentRow;
    }
    rows.SelectRow(CurrentRow);
    CurrentImage = rows.ImageAt(CurrentRow);
    ShowCurrent();
}

void TPreviewForm::DuplicateChkClick()
{
    if (CurrentImage == nullptr)
        return;
    // A tick is stored as 2, while ShowCurrent shows any value other than 0 as ticked. The list is
    // told afterwards, once the new state is in the picture.
    CurrentImage->CheckState = duplicateChk->isChecked() ? 2 : 0;
    if (CurrentRow >= 0 && CurrentRow < rows.RowCount())
        rows.CheckChanged(CurrentRow);
}

// Serves both fitting boxes, so it stores the two states together whichever was clicked. The label
// is refreshed because fitting can change the zoom.
void TPreviewForm::FittingClick()
{
    settings.AutoShrinkLarge = autoShrink->isChecked();
    settings.AutoStretchLarge = autoStretch->isChecked();
    ApplyViewSwitches();
    UpdateZoomLabel();
}

void TPreviewForm::SmoothResizeClick()
{
    settings.SmoothResizeLarge = smoothResize->isChecked();
    ApplyViewSwitches();
}

// The boxes, not the settings, decide what the view does; call this after they change.
void TPreviewForm::ApplyViewSwitches()
{
    previewImage->SetSmoothResize(smoothResize->isChecked());
    previewImage->SetFitting(autoShrink->isChecked(), autoStretch->isChecked());
}

QString TPreviewForm::ZoomText() const
{
    // The fraction is cut off, not rounded: a zoom of 99.9 reads as 99%.
    return tr("Zoom Factor: %1%").arg(static_cast<int>(std::trunc(previewImage->Zoom())));
}

void TPreviewForm::UpdateZoomLabel()
{
    zoomFactor->setText(ZoomText());
}

// Plain Delete asks about the list and Shift+Delete about the disk. The match is exact, so
// Ctrl+Delete or Ctrl+Shift+Delete does nothing.
void TPreviewForm::DeleteKey(Qt::KeyboardModifiers modifiers)
{
    if (rows.SelectedCount() < 1)
        return;
    if (modifiers == Qt::NoModifier) {
        if (Confirm(tr("Do you want to remove the selected file from the list (no files will be deleted)?"),
                    this))
            rows.RemoveSelectedRows(false);
    } else if (modifiers == Qt::ShiftModifier) {
        if (Confirm(tr("Do you want to delete the selected file from disk?"), this))
            rows.RemoveSelectedRows(true);
    } else {
        return;
    }
    // Row and picture are taken anew from the selection before ShowCurrent uses them, as the
    // removal may have taken the old picture away. With nothing selected the view is emptied. A
    // refused question also passes here and loads the same picture again.
    if (rows.SelectedCount() == 0) {
        CurrentRow = -1;
        CurrentImage = nullptr;
    } else {
        CurrentRow = rows.SelectedRow();
        CurrentImage = rows.ImageAt(CurrentRow);
    }
    ShowCurrent();
}

// Returns true when the key is used up, including a step key whose button is disabled, so that it
// does not reach the focused control as well.
bool TPreviewForm::HandleKey(const QKeyEvent& event)
{
    // Keys on the number pad carry KeypadModifier; without removing it, Delete there would not
    // equal NoModifier in DeleteKey.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        if (nextBtn->isEnabled())
            Navigate(true);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        if (previousBtn->isEnabled())
            Navigate(false);
        break;
    case Qt::Key_Escape: close(); break;
    case Qt::Key_Space:
    // Using click() toggles the box and runs DuplicateChkClick, just as the mouse does.
    case Qt::Key_C: duplicateChk->click(); break;
    case Qt::Key_Delete: DeleteKey(modifiers); break;
    case Qt::Key_E:
        // With Shift, Ctrl or Alt held, the letter is left to others.
        if (!plain)
            return false;
        smoothResize->click();
        break;
    case Qt::Key_Q:
        if (!plain)
            return false;
        autoShrink->click();
        break;
    case Qt::Key_W:
        if (!plain)
            return false;
        autoStretch->click();
        break;
    // The pad's keys, and the same signs on the main keys for keyboards without a pad.
    case Qt::Key_Asterisk: previewImage->FitToWindow(); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: previewImage->ZoomIn(); break;
    case Qt::Key_Minus: previewImage->ZoomOut(); break;
    case Qt::Key_Slash: previewImage->SetZoom(100); break;
    default: return false;
    }
    // Zoom keys change the view directly, so the label is refreshed here for all handled keys.
    UpdateZoomLabel();
    return true;
}

// Reached when the window itself has the focus, or when a child ignored a key that the filter let
// through.
void TPreviewForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(*event))
        QDialog::keyPressEvent(event);
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the child sees the key; returning true keeps it from the child, so Space on a
    // focused box does not toggle it twice.
    if (event->type() == QEvent::KeyPress && isVisible() && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
