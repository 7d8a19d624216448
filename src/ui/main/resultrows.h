#pragma once

#include <QCoreApplication>
#include <QColor>
#include <QString>

#include <vector>

class TDFinder;
class TDGroup;
class TDImage;
class TCellColors;

// The rows of the results grid: one per image of every non-empty group, in group order and member order,
// each knowing its image, its group and the group's place among the non-empty groups (which picks the
// row colour).
class TResultRows
{
    Q_DECLARE_TR_FUNCTIONS(TResultRows)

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

    // Orders the rows by a column regardless of their groups; rows that compare equal keep their order.
    // Returns the new index of each row by its old index.
    std::vector<int> Sort(int column, bool descending);
    // Removes the given rows and their images: each image leaves its group and the finder's images (which
    // frees it), and groups left empty leave the finder. The other rows keep their colours.
    void RemoveImages(const std::vector<int>& indexes, TDFinder& finder);
    // Removes every row of the groups of the given rows, their images and the groups themselves.
    void RemoveGroups(const std::vector<int>& indexes, TDFinder& finder);

    // Group navigation over runs of consecutive rows of one group. The first row of the run holding row.
    int RunStart(int index) const;
    // The first row of the run before the run holding row; row 0 stays where it is.
    int PreviousGroupRow(int index) const;
    // The first row of the run after the run holding row; in the last run, the last row.
    int NextGroupRow(int index) const;
    // The row of an image, or -1.
    int IndexOf(const TDImage* image) const;

    int Count() const { return int(rows.size()); }
    const TRow& Row(int index) const { return rows[size_t(index)]; }
    int FindMode() const { return findMode; }
    // The start that every row's folder shares, which the Folder column lets go first when it is narrow.
    const QString& SharedFolderStart() const { return sharedFolderStart; }

    // The text of a cell; column 0 has none (its check box shows CheckState).
    QString Text(int row, int column) const;
    QColor Background(int row, const TCellColors& colours) const;
    static QString Header(int column, int findMode);

private:
    void RenumberGroups();
    // Erases the rows of the given indexes (any order, repeats allowed) and frees their images; groups
    // left empty go.
    void EraseRows(const std::vector<int>& indexes, TDFinder& finder);
    QString DateText(const TRow& row) const;
    QString SimilarityText(const TDImage& image) const;

    std::vector<TRow> rows;
    int findMode = 0;
    QString sharedFolderStart;
};
