#pragma once

#include <QCollator>

#include <cstdint>
#include <vector>

class TDImage;

// The order of image records by one sort key (TSortKey): names and folders case-insensitively in the
// user's locale, pixel counts, file sizes, file times by their calendar fields, and similarities that
// count as equal within one percent point. Keys without a member order hold every image equal.
class TMemberOrder
{
public:
    explicit TMemberOrder(int key);

    // The positions of images in a stable sort by this order, first to last; descending reverses the
    // order, and equal images keep theirs either way. A null image counts as equal to every other. Each
    // image is read once, so sorting a million of them does not chase a million records per pass.
    std::vector<uint32_t> StableOrder(const std::vector<TDImage*>& images, bool descending) const;

private:
    int key;
    QCollator collator;
};
