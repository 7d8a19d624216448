#include "ui/main/roworder.h"

#include "engine/dfinder.h"

namespace {

template <typename T>
int Sign(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// The columns 1 to 6 are the finder's sort keys of the same numbers.
TRowOrder::TRowOrder(int column) : column(column), members(column)
{
}

int TRowOrder::Compare(const TResultRows::TRow& a, const TResultRows::TRow& b) const
{
    switch (column) {
    case TResultRows::colCheck: return Sign(a.Image->CheckState, b.Image->CheckState);
    case TResultRows::colGroup: return Sign(a.Group->GroupNumber, b.Group->GroupNumber);
    default: return members.Compare(a.Image, b.Image);
    }
}
