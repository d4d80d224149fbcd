#include "ui/image_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "core/pieces.h"
#include "journal/translatable.h"
#include "ui/bitmap_check.h"
#include "ui/message_sink.h"
#include "ui/paths.h"

namespace orvane {

namespace {

// The side of the board's pictures, which the drawings for each scale are
// drawn from.
constexpr int kPictureSide = 32;

// No board picture file comes near this: the cells are 33 pixels square.
constexpr qint64 kLargestPictureFile = 1 << 20;

// The whole file, when it is a regular file (a link counts as the file it
// names) of at most kLargestPictureFile bytes, read from the file opened (its
// type and size come from what was opened: a pipe or a device under a
// picture's name can neither hold the program in the open nor feed it
// without end); else why not, and then nothing was read.
Result<QByteArray> readPictureFile(OpenFile& file, const FileFacts& facts,
                                   const std::filesystem::path& path)
{
    if (facts.kind != FileKind::Regular)
        return notAFile(Failure::Action::Read, path, facts.kind);
    const Failure tooLarge =
        ourFailure(Failure::Kind::TooLarge, Failure::Action::Read, path,
                   because(ORVANE_TRANSLATABLE("Messages", "it is larger than any board picture")));
    if (facts.size > kLargestPictureFile)
        return tooLarge;
    const auto bytes = readToEnd(file, kLargestPictureFile, tooLarge);
    if (!bytes)
        return bytes.failure();
    return QByteArray::fromStdString(bytes.value());
}

}  // namespace

std::filesystem::path programFolderAtStart(const Result<std::filesystem::path>& found,
                                           MessageSink& messages)
{
    if (found)
        return found.value();
    messages.showMessage(nullptr, QCoreApplication::translate("Messages",
                                                              "The program's folder cannot be "
                                                              "found: %1. The board's pictures "
                                                              "cannot be shown.")
                                      .arg(QString::fromStdString(found.failure().reason)));
    return {};
}

ImageLoader::ImageLoader(FileSystem& files, std::filesystem::path folder)
    : m_files(files), m_folder(std::move(folder))
{
}

std::optional<Result<ImageLoader::Opened>> ImageLoader::openUnlessFolder(
    const std::filesystem::path& path) const
{
    auto opened = m_files.open(path, OpenMode::Read);
    if (!opened) {
        if (opened.failure().found == FileKind::Folder)
            return std::nullopt;
        return Result<Opened>(opened.failure());
    }
    const auto facts = opened.value()->facts();
    if (!facts)
        return Result<Opened>(facts.failure());
    if (facts.value().kind == FileKind::Folder)
        return std::nullopt;
    return Result<Opened>(Opened{path, std::move(opened.value()), facts.value()});
}

Result<ImageLoader::Opened> ImageLoader::open(const std::string& storedName) const
{
    const auto fileName = imageFileFor(storedName);
    if (!fileName)
        return ourFailure(
            Failure::Kind::Missing, Failure::Action::Find, std::filesystem::path(storedName),
            because(ORVANE_TRANSLATABLE("Messages", "it is not one of the game's pictures")));
    // A relative name would be read in the current folder.
    if (!m_folder.is_absolute())
        return ourFailure(Failure::Kind::Missing, Failure::Action::Find,
                          std::filesystem::path(*fileName),
                          because(ORVANE_TRANSLATABLE("Messages",
                                                      "the program's folder, which holds the "
                                                      "pictures, cannot be found")));

    // The exact name first, as every load of the game's own pictures finds
    // it: one opening, no listing of the folder. A folder under a picture's
    // name is no picture file at all.
    const std::filesystem::path exact = m_folder / *fileName;
    if (auto opened = openUnlessFolder(exact)) {
        // There, or there but not to be read (reading then says why).
        if (*opened || opened->failure().kind != Failure::Kind::Missing)
            return std::move(*opened);
    }
    // On a file system that tells letter case apart, the same name in
    // another case. The entries are compared as plain text, never as a
    // pattern.
    const QString wanted = QString::fromStdString(*fileName);
    if (const auto names = m_files.list(m_folder)) {
        for (const std::filesystem::path& name : names.value()) {
            const QString entry = toText(name);
            if (entry == wanted || entry.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            if (auto other = openUnlessFolder(m_folder / name))
                return std::move(*other);
        }
    }

    return ourFailure(Failure::Kind::Missing, Failure::Action::Find, m_folder / *fileName,
                      because(ORVANE_TRANSLATABLE("Messages", "the file is missing in %1"),
                              {QDir::toNativeSeparators(toText(m_folder)).toStdString()}));
}

Result<QPixmap> ImageLoader::load(const std::string& storedName) const
{
    auto opened = open(storedName);
    if (!opened && opened.failure().action == Failure::Action::Find)
        return opened.failure();
    // Whatever stops the reading, the player hears the same: the file is no
    // bitmap the game can show. The failure keeps what the file layer found.
    const auto unreadable = [](Failure failure, const std::filesystem::path& path) {
        failure.file = path;
        return rephrased(
            std::move(failure),
            because(ORVANE_TRANSLATABLE("Messages", "the file %1 is not a readable bitmap"),
                    {QDir::toNativeSeparators(toText(path)).toStdString()}));
    };
    if (!opened)
        return unreadable(opened.failure(), opened.failure().file);
    Opened& picture = opened.value();
    const QString path = toText(picture.path);
    const Failure damaged{Failure::Kind::Damaged, Failure::Action::Read, picture.path, {}};

    const auto read = readPictureFile(*picture.file, picture.facts, picture.path);
    picture.file.reset();
    if (!read)
        return unreadable(read.failure(), picture.path);
    QByteArray bytes = read.value();
    const auto shown = decode(path, bytes);
    if (!shown)
        return unreadable(damaged, picture.path);
    return *shown;
}

std::optional<QPixmap> ImageLoader::decode(const QString& path, QByteArray& bytes) const
{
    const auto known = m_decoded.constFind(path);
    if (known != m_decoded.constEnd() && known->bytes == bytes)
        return known->picture;

    // Read as a bitmap whatever the content looks like: a picture in another
    // format under a bitmap's name is as unusable as a damaged one. Only a
    // bitmap that decodes whole counts; one cut short is damaged too.
    if (!isWholeBoardBitmap(bytes))
        return std::nullopt;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > kLargestPictureSide ||
        declared.height() > kLargestPictureSide)
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull() || image.size() != declared)
        return std::nullopt;
    const QPixmap shown = QPixmap::fromImage(image);
    m_decoded.insert(path, {bytes, shown});
    return shown;
}

QPixmap ImageLoader::loadDrawnFor(const std::string& storedName, qreal ratio) const
{
    const auto fileName = imageFileFor(storedName);
    const int* scale =
        std::find_if(std::begin(kPictureScales), std::end(kPictureScales),
                     [ratio](int percent) { return qAbs(ratio * 100 - percent) < 0.5; });
    if (!fileName || scale == std::end(kPictureScales) || !m_folder.is_absolute())
        return {};
    // Only the exact name: the drawings are the game's own files, never
    // renamed by a player.
    const std::filesystem::path path = m_folder / scaledPictureFile(*fileName, *scale);
    auto opened = openUnlessFolder(path);
    if (!opened || !*opened)
        return {};
    const auto read = readPictureFile(*opened->value().file, opened->value().facts, path);
    if (!read)
        return {};
    QByteArray bytes = read.value();
    const auto drawn = decode(toText(path), bytes);
    const int side = kPictureSide * *scale / 100;
    if (!drawn || drawn->size() != QSize(side, side))
        return {};
    QPixmap shown = *drawn;
    shown.setDevicePixelRatio(ratio);
    return shown;
}

}  // namespace orvane
