#pragma once

#include <QColor>
#include <QString>

#include <vector>

class TDFinder;
class TDGroup;
class TDImage;

// The rows of the results grid: one per image of every non-empty group, in group order and member order,
// each knowing its image, its group and the group's place among the non-empty groups (which picks the
// row colour).
class TResultRows
{
public:
    enum TColumn : int {
        colCheck = 0,
        colFileName = 1,
        colFolder = 2,
        colDimensions = 3,
        colFileSize = 4,
        colDateTime = 5,
        colSimilarity = 6,
        colGroup = 7,
        ColumnCount = 8
    };

    struct TRow
    {
        TDImage* Image = nullptr;
        TDGroup* Group = nullptr;
        int GroupIndex = 0;
    };

    // The compare method (the settings' FindMode) decides the date and similarity texts.
    void Build(const TDFinder& finder, int findMode);
    void Clear() { rows.clear(); }
    // Removes the rows whose image is the only member of its group, taking the image out of the group and
    // the group out of the finder (the image stays in the finder's images); the colours alternate again
    // over the groups left. Returns how many went.
    int DropSingleFileGroups(TDFinder& finder);

    int Count() const { return int(rows.size()); }
    const TRow& Row(int index) const { return rows[size_t(index)]; }
    int FindMode() const { return findMode; }

    // The text of a cell; column 0 has none (its check box shows CheckState).
    QString Text(int row, int column) const;
    QColor Background(int row) const;
    static QString Header(int column, int findMode);

private:
    void RenumberGroups();
    QString DateText(const TRow& row) const;
    QString SimilarityText(const TDImage& image) const;

    std::vector<TRow> rows;
    int findMode = 0;
};
