#pragma once

#include <QByteArray>

// ImageMagick's metafile player prints its complaint about a WMF cut short on the terminal, so the
// reader checks first that the records the header declares are all there.
bool WmfRecordsComplete(const QByteArray& data);
