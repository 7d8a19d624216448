#pragma once

#include <QString>

// The program's file version as four decimal numbers joined by "." (major.minor.release.build).
QString VersionText();
