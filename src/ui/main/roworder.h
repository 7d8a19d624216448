#pragma once

#include "engine/memberorder.h"
#include "ui/main/resultrows.h"

// The order of two result rows by a grid column when the rows are sorted regardless of their groups:
// the check box by check state, the group column by group number, the other columns by their image
// fields (see TMemberOrder).
class TRowOrder
{
public:
    explicit TRowOrder(int column);

    // Negative, zero or positive as a comes before, with or after b.
    int Compare(const TResultRows::TRow& a, const TResultRows::TRow& b) const;

private:
    int column;
    TMemberOrder members;
};
