#pragma once

#include <QDialog>
#include <QStringList>

class QImage;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;
class TSampleThumbnails;

// "Search For Images": the sample images of an image search as thumbnails. The samples are read from the
// list given when the window opens and written back to it whenever it closes; "Start Search" closes with
// OK when there is at least one.
class TSearchForm : public QDialog
{
    Q_OBJECT
public:
    TSearchForm(QStringList& sampleFiles, QWidget* parent = nullptr);
    ~TSearchForm() override;

    // The file dialog's filters, in the order offered.
    static QStringList FileFilters();

    // Appends a thumbnail for each existing file not shown yet, in order.
    void AddFiles(const QStringList& paths);
    // The thumbnails' full paths in view order.
    QStringList Files() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void LoadSamples();
    void EnableButtons(bool enabled);
    void AddButtonClick();
    void RemoveSelected();
    void ClearList();
    void SearchButtonClick();
    void OpenUsage();
    void ShowSelectedPath();
    void ThumbnailLoaded(const QString& path, const QImage& thumbnail);
    bool HasFile(const QString& path) const;

    QStringList& sampleFiles;
    TSampleThumbnails* thumbnails = nullptr;
    bool samplesLoaded = false;
    QListWidget* IEMV = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* UsageButton = nullptr;
    QPushButton* SearchButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QStatusBar* StatusBar = nullptr;
};
