#pragma once

#include <QCollator>

class TDImage;

// The order of two image records by one sort key (TSortKey): names and folders case-insensitively in the
// user's locale, pixel counts, file sizes, file times by their calendar fields, and similarities that
// count as equal within one percent point. Keys without a member order compare every pair as equal.
class TMemberOrder
{
public:
    explicit TMemberOrder(int key);

    // Negative, zero or positive as a comes before, with or after b.
    int Compare(const TDImage* a, const TDImage* b) const;

private:
    int key;
    QCollator collator;
};
