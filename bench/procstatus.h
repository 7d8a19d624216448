#pragma once

#include <fstream>
#include <string>

// A kilobyte figure of this process from /proc/self/status ("VmRSS", "VmHWM"); 0 when absent.
inline double StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}
