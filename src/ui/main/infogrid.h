#pragma once

#include <QTableView>

class QAction;
class TExifInfoModel;
struct TExifParams;

// The EXIF grid of the "Image Information" tab: read-only, sorted by tag name, with a "Copy" command for
// the selected rows.
class TInfoGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TInfoGrid(QWidget* parent = nullptr);

    void Fill(const QString& path, const TExifParams& params);
    void Clear();
    void CopySelected();
    const TExifInfoModel& Model() const { return *infoModel; }

private:
    void ShowPopup(const QPoint& position);

    TExifInfoModel* infoModel = nullptr;
    QAction* copyAction = nullptr;
};
