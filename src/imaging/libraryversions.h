#pragma once

#include <QStringList>

// "name version" of each decoding library the worker runs on, as loaded (the build's where a library cannot
// tell).
QStringList DecoderLibraryVersions();
