#pragma once

#include <QByteArray>

// ImageMagick decodes a Photoshop file cut short into a partly blank picture without an error, so the
// reader checks first that the merged image data the file declares is all there.
bool PsdImageDataComplete(const QByteArray& data);
