#pragma once

#include <QString>

#include <optional>

// Where a splitter's handle was when its window closed: an integer value beside the window's placement in
// the same subkey, holding the height (or width) of the splitter's last pane in pixels. Keeping the last
// pane's size suits splitters whose first pane takes what the window gains.
struct TSplitterPlacement
{
    // The stored size; nothing when the value is missing, not an integer or not above zero.
    static std::optional<int> Load(const QString& subKey, const QString& valueName);
    static void Save(const QString& subKey, const QString& valueName, int lastPaneSize);
};
