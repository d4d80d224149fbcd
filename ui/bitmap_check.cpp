#include "ui/bitmap_check.h"

#include <QtEndian>
#include <cstdlib>

namespace orvane {

namespace {

quint32 littleEndian32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 littleEndian16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

}  // namespace

bool isWholeBoardBitmap(const QByteArray& bytes)
{
    constexpr int kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const qint64 declaredFileSize = littleEndian32(bytes, 2);
    const qint64 dataOffset = littleEndian32(bytes, 10);
    const quint32 infoSize = littleEndian32(bytes, kFileHeader);

    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    quint32 compression = 0;  // uncompressed
    qint64 imageSize = 0;
    if (infoSize == 12) {  // the oldest header: 16-bit dimensions
        width = littleEndian16(bytes, 18);
        height = littleEndian16(bytes, 20);
        bitsPerPixel = littleEndian16(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        width = static_cast<qint32>(littleEndian32(bytes, 18));
        height = static_cast<qint32>(littleEndian32(bytes, 22));  // negative: top row first
        bitsPerPixel = littleEndian16(bytes, 28);
        compression = littleEndian32(bytes, 30);
        imageSize = littleEndian32(bytes, 34);
    } else {
        return false;
    }
    height = std::llabs(height);
    if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide)
        return false;

    qint64 dataEnd = 0;
    switch (compression) {
        case 0:  // plain rows
        case 3:  // plain rows with bit masks
        case 6: {
            switch (bitsPerPixel) {
                case 1:
                case 4:
                case 8:
                case 16:
                case 24:
                case 32:
                    break;
                default:
                    return false;
            }
            const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
            dataEnd = dataOffset + stride * height;
            break;
        }
        case 1:  // run-length coded: the header must say how long the runs are
        case 2:
            if (imageSize == 0)
                return false;
            dataEnd = dataOffset + imageSize;
            break;
        default:
            return false;
    }
    const qint64 size = bytes.size();
    return dataOffset >= kFileHeader + infoSize && dataEnd <= size && declaredFileSize <= size;
}

}  // namespace orvane
