#include "imaging/wmfcheck.h"

#include <QtEndian>

bool WmfRecordsComplete(const QByteArray& data)
{
    constexpr qsizetype PlaceableHeaderBytes = 22; // before the metafile header when the key leads
    constexpr qsizetype MetafileHeaderBytes = 18;
    const qsizetype header = data.startsWith("\xD7\xCD\xC6\x9A") ? PlaceableHeaderBytes : 0;
    if (data.size() < header + MetafileHeaderBytes)
        return false;
    // The metafile's size in 16-bit words, its own header included.
    const qint64 words = qFromLittleEndian<quint32>(data.constData() + header + 6);
    return header + 2 * words <= data.size();
}
