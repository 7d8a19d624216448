#pragma once

class TDImage;

// The rows of the results list as the preview window moves through them.
class TPreviewRows
{
public:
    virtual ~TPreviewRows() = default;

    virtual int RowCount() const = 0;
    // The current row, -1 when no row is selected.
    virtual int SelectedRow() const = 0;
    virtual int SelectedCount() const = 0;
    // Makes a row the only selected and current one.
    virtual void SelectRow(int row) = 0;
    virtual TDImage* ImageAt(int row) const = 0;
    // The row's image changed its check state.
    virtual void CheckChanged(int row) = 0;
    // Takes the selected rows out of the list, deleting their files first when deleteFromDisk is set.
    virtual void RemoveSelectedRows(bool deleteFromDisk) = 0;
};
