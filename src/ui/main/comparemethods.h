#pragma once

// The entries of the scan panel's method list, in their order (the settings' FindMode).
constexpr int VisualMethod = 0;
constexpr int IdenticalFilesMethod = 1;
constexpr int ExifDateMethod = 3;
constexpr int ExifTagMethod = 4;
constexpr int LastMethod = 4;
