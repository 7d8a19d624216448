#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSplitter;
class QWidget;
class TBottomPageControl;
class TDImage;
class TGridRows;
class TPreviewForm;
class TResultsPanel;
class TSettings;

// The review below the results and beside them: the previews, thumbnails and EXIF pages, and the preview
// window, all reading the rows through one grid adapter.
class TReviewPanels : public QObject
{
    Q_OBJECT
public:
    TReviewPanels(TSettings& settings, TResultsPanel& results, QWidget& window);
    ~TReviewPanels() override;

    // Puts page first among the bottom pages and returns the splitter of the grid and the pages.
    // deleteSelectedFiles carries out the preview window's "delete from disk".
    QWidget* AddFirstPage(QWidget* page, std::function<void()> deleteSelectedFiles);
    TBottomPageControl* Pages() const { return bottomPageControl; }

    // Creates the preview window; the program does so once, right after the main window.
    void CreatePreviewForm();
    // Shows the preview window on an image; the preview buttons take their settings again afterwards.
    void ShowPreviewWindow(TDImage* image);
    // The image's thumbnail check box follows its check state.
    void SyncThumbnailCheck(const TDImage* image);

    // The bottom pages' height between the grid and the pages, kept in valueName of subKey. Restoring
    // without a stored height gives the pages two fifths of the height.
    void RestoreSplitter(const QString& subKey, const QString& valueName);
    void SaveSplitter(const QString& subKey, const QString& valueName) const;

private:
    TSettings& settings;
    TResultsPanel& results;
    QWidget& window;
    std::unique_ptr<TGridRows> gridRows;
    TBottomPageControl* bottomPageControl = nullptr;
    QSplitter* resultsSplitter = nullptr;
    TPreviewForm* previewForm = nullptr;
};
