#pragma once

#include "engine/memberorder.h"
#include "ui/main/resultrows.h"

#include <vector>

// The order of result rows by a grid column when the rows are sorted regardless of their groups:
// the check box by check state, the group column by group number, the other columns by their image
// fields (see TMemberOrder).
class TRowOrder
{
public:
    explicit TRowOrder(int column);

    // The positions of rows in a stable sort by this order, first to last (see TMemberOrder::StableOrder).
    std::vector<uint32_t> StableOrder(const std::vector<TResultRows::TRow>& rows, bool descending) const;

private:
    int column;
    TMemberOrder members;
};
