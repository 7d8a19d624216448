#pragma once

#include "engine/imagefacts.h"
#include "ui/dialogs/loadimagethread.h"

#include <QTabWidget>
#include <QTimer>

#include <array>

class QLabel;
class QListView;
class QToolButton;
class TDImage;
class TGridRows;
class TPathLabel;
class TPreviewImage;
class TSettings;
class TThumbnailModel;

// The page control below the results: the "Preview" tab with the two panes that follow the grid's current
// row ("First in Group" and "Selected in Group") and their buttons, and the "Multi Preview" tab with the
// thumbnails of the current group, whose check boxes are the grid's. It follows the grid and its model by
// itself.
class TBottomPageControl : public QTabWidget
{
    Q_OBJECT
public:
    static constexpr int UpdateDelay = 150;
    // The pages keep at least this height, more when their boxes need it (side by side boxes that went
    // one below the other in a narrow window).
    static constexpr int MinimumHeight = 180;

    TBottomPageControl(TSettings& settings, TGridRows& rows, QWidget* parent = nullptr,
                       TPictureDecoder decoder = DecodePicture);
    ~TBottomPageControl() override;

    QSize minimumSizeHint() const override;

    // The grid's current cell changed: the previews follow once the selection rests.
    void GridCurrentChanged();
    // Drops the images shown and queued (the records may go away); blank also empties the panes, their
    // labels and the strip at once.
    void ClearPreviews(bool blank);
    bool IsIdle() const;
    void StopLoading();
    // The three preview buttons take their settings again and apply them to both panes.
    void ApplyPreviewButtons();

    // Fills the strip with the image's group (unless it shows it already) and selects the image's thumbnail.
    void ShowGroupThumbnails(TDImage* image);
    // The image's thumbnail check box shows its check state.
    void SyncThumbnailCheck(const TDImage* image);
    void SyncThumbnailChecks();

    TPreviewImage& FirstInGroupPane() const { return *previewPanel1; }
    TPreviewImage& SelectedInGroupPane() const { return *previewPanel2; }
    TPathLabel& FirstInGroupLabel() const { return *previewLabel1; }
    TPathLabel& SelectedInGroupLabel() const { return *previewLabel2; }
    // Dimensions, size and format of a pane's file (0 first in group, 1 selected), the values that differ
    // from the other pane's marked.
    QLabel& FactsLabel(int pane) const { return *factsLabels[size_t(pane)]; }
    QListView& ThumbnailView() const { return *thumbnailView; }
    const TThumbnailModel& Thumbnails() const { return *thumbnails; }

Q_SIGNALS:
    // A pane or a thumbnail asks for the preview window on an image.
    void OpenPreview(TDImage* image);
    // The parameters of a file to show in the EXIF grid.
    void ExifShown(const QString& path, const TExifParams& params);

private:
    QWidget* CreatePreviewTab(const TPictureDecoder& decoder);
    QWidget* CreateMultiPreviewTab();
    TPreviewImage* CreatePane(const QString& name, TPictureDecoder decoder, TPathLabel*& label, QLabel*& facts,
                              QWidget* parent);
    void PaneShown(int pane, const QString& path, const TExifParams& params);
    void ShowFacts();
    void UpdateTimerFired();
    void LoadPane(TPreviewImage& pane, TPathLabel& label, TDImage* image);
    void PaneClicked(const TPreviewImage& pane);
    void FittingButtonClick();
    void SmoothResizeButtonClick();
    void FollowResults();
    void ThumbnailCheckToggled(TDImage* image);
    void ThumbnailCurrentChanged(const QModelIndex& index);
    void OpenThumbnail(const QModelIndex& index);

    TSettings& settings;
    TGridRows& rows;
    QTimer updateTimer;
    TPreviewImage* previewPanel1 = nullptr;
    TPreviewImage* previewPanel2 = nullptr;
    TPathLabel* previewLabel1 = nullptr;
    TPathLabel* previewLabel2 = nullptr;
    std::array<QLabel*, 2> factsLabels{};
    std::array<TImageFacts, 2> paneFacts;
    QToolButton* autoShrinkToolButton = nullptr;
    QToolButton* autoStretchToolButton = nullptr;
    QToolButton* smoothResizeToolButton = nullptr;
    QListView* thumbnailView = nullptr;
    TThumbnailModel* thumbnails = nullptr;
    TLoadImageThread thumbnailLoader;
    // While the strip moves the grid's selection, the panes stay as they are.
    bool followingThumbnail = false;
    // While the strip follows the grid, its selection is not the user's.
    bool selectingThumbnail = false;
};
