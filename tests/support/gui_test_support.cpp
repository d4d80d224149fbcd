#include "tests/support/gui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <memory>

#include "core/messages.h"
#include "tests/support/disk_files.h"
#include "tests/support/failure_output.h"
#include "tests/support/file_bytes.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace orvane::test {

bool deliverDrag(QWidget* target, const QMimeData* data)
{
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool drag(const BoardWindow& board, int from, int to)
{
    const std::unique_ptr<QMimeData> data(newCellDragData(from));
    return deliverDrag(board.cell(to), data.get());
}

void click(const QWidget& window, const char* button)
{
    auto* pressed = control<QAbstractButton>(window, button);
    if (pressed == nullptr)
        return;
    if (pressed->isVisible())
        QTest::mouseClick(pressed, Qt::LeftButton);
    else
        pressed->click();
}

namespace {

const QString kWebSchemes[] = {QStringLiteral("http"), QStringLiteral("https")};

}  // namespace

RecordingUrlHandler::RecordingUrlHandler()
{
    for (const QString& scheme : kWebSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

RecordingUrlHandler::~RecordingUrlHandler()
{
    for (const QString& scheme : kWebSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void RecordingUrlHandler::standForNoHandler()
{
    // No such slot: QMetaObject::invokeMethod fails, and openUrl with it.
    for (const QString& scheme : kWebSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openNothing");
}

void RecordingUrlHandler::open(const QUrl& address)
{
    opened.push_back(address.toString().toStdString());
    searchPaths.push_back(qgetenv("PATH"));
}

TestApp::TestApp()
{
    state.journal.path = journalFolder.filePath("LastMove.dat").toStdString();
    context.state = &state;
    context.messages = &messages;
    context.journalFiles = &test::diskFiles();
    context.files = &test::diskFiles();
    context.programFolder = toPath(QCoreApplication::applicationDirPath());
    context.moreSoftwareLink = QStringLiteral("https://orvane.example.org/software");
    context.publisherLink = QStringLiteral("https://orvane.example.org/");
}

void expectCellsShowTheirNames(const BoardWindow& board, const GameState& state,
                               const std::filesystem::path& programFolder)
{
    const ImageLoader images(test::diskFiles(), programFolder);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const std::string name = state.table.imageName[cell].textOrEmpty();
        SCOPED_TRACE(::testing::Message() << "cell " << cell << " named " << name);
        const Result<QPixmap> expected = images.load(name);
        ASSERT_TRUE(test::succeeded(expected));
        EXPECT_EQ(board.cell(cell)->picture().toImage(), expected.value().toImage());
        EXPECT_TRUE(board.cell(cell)->isVisible());
    }
}

QString pictureSentence(const std::filesystem::path& programFolder, const std::string& storedName)
{
    const Result<QPixmap> load = ImageLoader(diskFiles(), programFolder).load(storedName);
    return load ? QString() : QString::fromStdString(pictureMessage(storedName, load.failure()));
}

QImage renderedAt(QWidget* widget, qreal ratio)
{
    const int side = static_cast<int>(std::ceil(widget->width() * ratio));
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

int differingPixels(const QImage& a, const QImage& b, int side)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (x >= first.width() || y >= first.height() || x >= second.width() ||
                y >= second.height() || first.pixel(x, y) != second.pixel(x, y))
                ++differing;
    return differing;
}

QByteArray readAll(const QString& path)
{
    return QByteArray::fromStdString(test::readBytes(toPath(path)));
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    return test::writeBytes(toPath(path), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace orvane::test
