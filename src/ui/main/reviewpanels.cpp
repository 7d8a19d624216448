#include "ui/main/reviewpanels.h"

#include "model/dimage.h"
#include "ui/dialogs/previewform.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/comparelauncher.h"
#include "ui/main/gridrows.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultspanel.h"
#include "ui/main/resultspopup.h"

#include <QSplitter>

TReviewPanels::TReviewPanels(TSettings& settings, TResultsPanel& results, QWidget& window)
    : QObject(&window), settings(settings), results(results), window(window)
{
    connect(results.Popup(), &TResultsPopup::OpenRequested, this, &TReviewPanels::ShowPreviewWindow);
    gridRows = std::make_unique<TGridRows>(*results.Grid(), *results.Model());
    gridRows->OnCheckChanged = [this]() { this->results.ResultsChangedByUser(); };
    bottomPageControl = new TBottomPageControl(settings, *gridRows, results.Widget());
    connect(results.Popup(), &TResultsPopup::CompareRequested, new TCompareLauncher(*gridRows, &window),
            &TCompareLauncher::Open);
}

TReviewPanels::~TReviewPanels() = default;

QWidget* TReviewPanels::AddFirstPage(QWidget* page, std::function<void()> deleteSelectedFiles)
{
    bottomPageControl->insertTab(0, page, QStringLiteral("Autocheck && Delete / Move or Copy"));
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

    auto* splitter = new QSplitter(Qt::Vertical, results.Widget());
    splitter->setObjectName(QStringLiteral("ResultsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(dupGrid);
    splitter->addWidget(bottomPageControl);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({450, 260});
    return splitter;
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
