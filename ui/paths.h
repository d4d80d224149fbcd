#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace orvane {

// Paths travel as std::filesystem::path, in the system's own bytes; these
// turn them into text for the screen and back. On POSIX a name that is not
// valid UTF-8 shows with replacement characters but is never changed.
inline QString toText(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

inline std::filesystem::path toPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

}  // namespace orvane
