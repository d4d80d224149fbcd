#include "ui/image_loader.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/pieces.h"
#include "platform/system_files.h"
#include "ui/message_sink.h"
#include "ui/paths.h"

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
std::optional<QByteArray> readPictureFile(FileSystem& files, const std::filesystem::path& path)
{
    auto opened = files.open(path, OpenMode::Read);
    if (!opened)
        return std::nullopt;
    const auto facts = opened.value()->facts();
    if (!facts || facts.value().kind != FileKind::Regular ||
        facts.value().size > kLargestPictureFile)
        return std::nullopt;
    // One byte more than allowed tells a file that grew since it was opened.
    QByteArray bytes(kLargestPictureFile + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const auto got = opened.value()->read(bytes.data() + filled,
                                              static_cast<std::size_t>(bytes.size() - filled));
        if (!got)
            return std::nullopt;
        if (got.value() == 0)
            break;
        filled += static_cast<qsizetype>(got.value());
    }
    if (filled > kLargestPictureFile)
        return std::nullopt;
    bytes.truncate(filled);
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

std::filesystem::path programFolderAtStart(const Result<std::filesystem::path>& found,
                                           MessageSink& messages)
{
    if (found)
        return found.value();
    messages.showMessage(nullptr, QStringLiteral("The program's folder cannot be found: %1. The "
                                                 "board's pictures cannot be shown.")
                                      .arg(QString::fromStdString(found.failure().reason)));
    return {};
}

ImageLoader::ImageLoader(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_files(systemFiles())
{
}

Result<std::filesystem::path> ImageLoader::resolvePath(const std::string& storedName) const
{
    const auto fileName = imageFileFor(storedName);
    if (!fileName)
        return Failure{Failure::Kind::Missing, "find", std::filesystem::path(storedName),
                       "it is not one of the game's pictures"};
    // A relative name would be read in the current folder.
    if (!m_folder.is_absolute())
        return Failure{Failure::Kind::Missing, "find", std::filesystem::path(*fileName),
                       "the program's folder, which holds the pictures, cannot be found"};

    // A folder under a picture's name is no picture file at all.
    const auto isFolder = [this](const std::filesystem::path& path) {
        auto opened = m_files->open(path, OpenMode::Read);
        if (!opened) {
            return opened.failure().kind == Failure::Kind::NotAFile &&
                   opened.failure().reason == notAFileReason(FileKind::Folder);
        }
        const auto facts = opened.value()->facts();
        return facts && facts.value().kind == FileKind::Folder;
    };
    // The exact name first, as every load of the game's own pictures finds
    // it: one look, no listing of the folder.
    const std::filesystem::path exact = m_folder / *fileName;
    if (auto opened = m_files->open(exact, OpenMode::Read)) {
        const auto facts = opened.value()->facts();
        if (!facts || facts.value().kind != FileKind::Folder)
            return exact;
    } else if (opened.failure().kind != Failure::Kind::Missing && !isFolder(exact)) {
        return exact;  // there, but not to be read: reading it says why
    }
    // On a file system that tells letter case apart, the same name in
    // another case. The entries are compared as plain text, never as a
    // pattern.
    const QString wanted = QString::fromStdString(*fileName);
    if (const auto names = m_files->list(m_folder)) {
        for (const std::filesystem::path& name : names.value()) {
            const QString entry = toText(name);
            if (entry != wanted && entry.compare(wanted, Qt::CaseInsensitive) == 0 &&
                !isFolder(m_folder / name))
                return m_folder / name;
        }
    }

    return Failure{Failure::Kind::Missing, "find", m_folder / *fileName,
                   QStringLiteral("the file is missing in %1")
                       .arg(QDir::toNativeSeparators(toText(m_folder)))
                       .toStdString()};
}

ImageLoad ImageLoader::load(const std::string& storedName) const
{
    ImageLoad result;
    const auto found = resolvePath(storedName);
    if (!found) {
        result.failure = found.failure();
        return result;
    }
    const QString path = toText(found.value());

    const Failure unreadable{Failure::Kind::Damaged, "read", found.value(),
                             QStringLiteral("the file %1 is not a readable bitmap")
                                 .arg(QDir::toNativeSeparators(path))
                                 .toStdString()};
    const std::optional<QByteArray> read = readPictureFile(*m_files, found.value());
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
