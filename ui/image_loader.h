#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "journal/file_system.h"

namespace orvane {

class MessageSink;

// The program's folder for this run, where the pictures are: the folder
// found, or an empty path when none could be; then the player is told here,
// once at start, why the board will show no pictures.
std::filesystem::path programFolderAtStart(const Result<std::filesystem::path>& found,
                                           MessageSink& messages);

// Finds and reads the board pictures in the program's folder. Names come as
// the game stores them, in any letter case; only the ten pictures of the game
// are ever looked up, so a stored name never reaches any other file.
class ImageLoader {
public:
    // Reads through `files`. With no folder, or a relative one, nothing is
    // ever read: the current folder is no program's folder.
    ImageLoader(FileSystem& files, std::filesystem::path folder);

    // The picture, or why there is none, in words a player can act on (the
    // failure's kind, action and file are the file layer's, where reading
    // failed there).
    Result<QPixmap> load(const std::string& storedName) const;

    // The picture's drawing for a device pixel ratio of kPictureScales, the
    // ratio set, read as the picture is; or a null picture where there is no
    // drawing for that ratio, or it is missing or no whole bitmap of its
    // size. Then the 32-pixel picture is enlarged instead, and nothing said.
    QPixmap loadDrawnFor(const std::string& storedName, qreal ratio) const;

private:
    // A picture's file, found and opened once.
    struct Opened {
        std::filesystem::path path;
        std::unique_ptr<OpenFile> file;
        FileFacts facts;
    };
    Result<Opened> open(const std::string& storedName) const;
    // What stands at `path`, opened, or why it cannot be; nothing when it
    // is a folder.
    std::optional<Result<Opened>> openUnlessFolder(const std::filesystem::path& path) const;
    // The bitmap in `bytes`, read from `path`, or nothing when it is damaged.
    std::optional<QPixmap> decode(const QString& path, QByteArray& bytes) const;

    // The last picture decoded from each file, with the bytes it came from.
    // Every load still reads the file; the same bytes are not decoded again.
    struct Decoded {
        QByteArray bytes;
        QPixmap picture;
    };
    FileSystem& m_files;
    std::filesystem::path m_folder;
    mutable QHash<QString, Decoded> m_decoded;
};

}  // namespace orvane
