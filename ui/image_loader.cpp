#include "ui/image_loader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <utility>

#include "core/pieces.h"

namespace orvane {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = unreadable;
        return result;
    }
    QByteArray bytes = file.readAll();
    file.close();
    const auto known = m_decoded.constFind(path);
    if (known != m_decoded.constEnd() && known->bytes == bytes) {
        result.picture = known->picture;
        return result;
    }

    // Read as a bitmap whatever the content looks like: a picture in another
    // format under a bitmap's name is as unusable as a damaged one.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        result.failure = unreadable;
        return result;
    }
    result.picture = QPixmap::fromImage(image);
    m_decoded.insert(path, {bytes, result.picture});
    return result;
}

}  // namespace orvane
