#include "ui/image_loader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/pieces.h"

namespace orvane {

namespace {

// No board picture comes near these: the cells are 33 pixels square.
constexpr qint64 kLargestPictureFile = 1 << 20;
constexpr int kLargestPictureSide = 256;

// The whole file, when it is a regular file (a link counts as the file it
// names) of at most kLargestPictureFile bytes; nothing otherwise, and then
// nothing was read. The file is opened once, without waiting, and its type
// and size come from what was opened: a pipe or a device under a picture's
// name can neither hold the program in the open nor feed it without end.
std::optional<QByteArray> readPictureFile(const QString& path)
{
#ifdef _WIN32
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestPictureFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestPictureFile)
        return std::nullopt;
#else
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > kLargestPictureFile) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#endif
    // One byte more than allowed tells a file that grew since it was opened.
    QByteArray bytes = file.read(kLargestPictureFile + 1);
    if (bytes.size() > kLargestPictureFile || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

quint32 littleEndian32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 littleEndian16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// True when the bytes hold a whole bitmap of a size a board picture can have:
// the header's dimensions are within kLargestPictureSide, and the file holds
// every byte the header declares (its size field, and the pixel data its
// width, height and depth call for). The decoder would otherwise make up the
// missing rows, or allocate for dimensions the file does not back.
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

}  // namespace

ImageLoader::ImageLoader(QString folder) : m_folder(std::move(folder)) {}

QString ImageLoader::resolvePath(const std::string& storedName, QString* failure) const
{
    const auto fileName = imageFileFor(storedName);
    if (!fileName) {
        if (failure)
            *failure = QStringLiteral("it is not one of the game's pictures");
        return {};
    }

    const QDir folder(m_folder);
    const QString wanted = QString::fromStdString(*fileName);
    const QString exact = folder.filePath(wanted);
    if (QFileInfo(exact).isFile())
        return exact;

    // A file system that tells letter case apart: look for the same name in
    // another case. The entries are compared as plain text, never as a pattern.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }

    if (failure)
        *failure =
            QStringLiteral("the file is missing in %1").arg(QDir::toNativeSeparators(m_folder));
    return {};
}

ImageLoad ImageLoader::load(const std::string& storedName) const
{
    ImageLoad result;
    const QString path = resolvePath(storedName, &result.failure);
    if (path.isEmpty())
        return result;

    const QString unreadable =
        QStringLiteral("the file %1 is not a readable bitmap").arg(QDir::toNativeSeparators(path));
    const std::optional<QByteArray> read = readPictureFile(path);
    if (!read) {
        result.failure = unreadable;
        return result;
    }
    QByteArray bytes = *read;
    const auto known = m_decoded.constFind(path);
    if (known != m_decoded.constEnd() && known->bytes == bytes) {
        result.picture = known->picture;
        return result;
    }

    // Read as a bitmap whatever the content looks like: a picture in another
    // format under a bitmap's name is as unusable as a damaged one. Only a
    // bitmap that decodes whole counts; one cut short is damaged too.
    if (!isWholeBoardBitmap(bytes)) {
        result.failure = unreadable;
        return result;
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > kLargestPictureSide ||
        declared.height() > kLargestPictureSide) {
        result.failure = unreadable;
        return result;
    }
    const QImage image = reader.read();
    if (image.isNull() || image.size() != declared) {
        result.failure = unreadable;
        return result;
    }
    result.picture = QPixmap::fromImage(image);
    m_decoded.insert(path, {bytes, result.picture});
    return result;
}

}  // namespace orvane
