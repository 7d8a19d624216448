#include "ui/main/reviewpanels.h"

#include "model/dimage.h"
#include "store/splitterplacement.h"
#include "ui/dialogs/previewform.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/comparelauncher.h"
#include "ui/main/gridrows.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultspanel.h"
#include "ui/main/resultspopup.h"

#include <QSplitter>

#include <algorithm>

TReviewPanels::TReviewPanels(TSettings& settings, TResultsPanel& results, QWidget& window)
    : QObject(&window), settings(settings), results(results), window(window)
{
    connect(results.Popup(), &TResultsPopup::OpenRequested, this, &TReviewPanels::ShowPreviewWindow);
    gridRows = std::make_unique<TGridRows>(*results.Grid(), *results.Model());
    gridRows->OnCheckChanged = [this]() { this->results.ResultsChangedByUser(); };
    bottomPageControl = new TBottomPageControl(settings, *gridRows, results.Widget());
    auto* launcher = new TCompareLauncher(*gridRows, &window);
    launcher->OnKeptBoth = [this](TDImage* left, TDImage* right) {
        this->results.Popup()->RecordNotDuplicates(left, right);
    };
    connect(results.Popup(), &TResultsPopup::CompareRequested, launcher, &TCompareLauncher::Open);
}

TReviewPanels::~TReviewPanels() = default;

QWidget* TReviewPanels::AddFirstPage(QWidget* page, std::function<void()> deleteSelectedFiles)
{
    bottomPageControl->insertTab(0, page, tr("Autocheck && Delete / Move or Copy"));
    bottomPageControl->setCurrentIndex(0);
    TResultsGrid* dupGrid = results.Grid();
    // The grid keeps at least 300 pixels of the window's height, the bottom pages at least 180 (their own
    // minimum, more when their boxes need it).
    dupGrid->setMinimumHeight(150);
    connect(bottomPageControl, &TBottomPageControl::OpenPreview, this, &TReviewPanels::ShowPreviewWindow);
    // The preview window asks its own question before it removes or deletes the selected rows.
    gridRows->OnRemoveSelectedRows = [this, deleteSelectedFiles](bool deleteFromDisk) {
        if (deleteFromDisk)
            deleteSelectedFiles();
        else
            results.Popup()->RemoveSelectedRows();
    };

    resultsSplitter = new QSplitter(Qt::Vertical, results.Widget());
    resultsSplitter->setObjectName(QStringLiteral("ResultsSplitter"));
    resultsSplitter->setAccessibleName(tr("Results and review"));
    resultsSplitter->setChildrenCollapsible(false);
    resultsSplitter->addWidget(dupGrid);
    resultsSplitter->addWidget(bottomPageControl);
    // A taller window shares what it gains between the grid and the previews in proportion to their heights.
    resultsSplitter->setStretchFactor(0, 1);
    resultsSplitter->setStretchFactor(1, 1);
    return resultsSplitter;
}

void TReviewPanels::RestoreSplitter(const QString& subKey, const QString& valueName)
{
    const QList<int> sizes = resultsSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // The splitter shares what the window gains in the proportion of the sizes set here, so neither may
    // be below the pane's minimum: a pane set smaller than it can be would not grow until the other's
    // share passed it.
    const int fewest = bottomPageControl->minimumSizeHint().height();
    const int most = std::max(fewest, total - results.Grid()->minimumHeight());
    const int pagesHeight =
        std::clamp(TSplitterPlacement::Load(subKey, valueName).value_or(total * 2 / 5), fewest, most);
    resultsSplitter->setSizes({total - pagesHeight, pagesHeight});
}

void TReviewPanels::SaveSplitter(const QString& subKey, const QString& valueName) const
{
    TSplitterPlacement::Save(subKey, valueName, resultsSplitter->sizes().value(1));
}

void TReviewPanels::CreatePreviewForm()
{
    if (previewForm == nullptr)
        previewForm = new TPreviewForm(settings, *gridRows, &window);
}

void TReviewPanels::ShowPreviewWindow(TDImage* image)
{
    if (previewForm == nullptr || image == nullptr)
        return;
    previewForm->Open(image);
    bottomPageControl->ApplyPreviewButtons();
}

void TReviewPanels::SyncThumbnailCheck(const TDImage* image)
{
    bottomPageControl->SyncThumbnailCheck(image);
}
