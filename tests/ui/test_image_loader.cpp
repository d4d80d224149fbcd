#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "tests/support/gui_test_support.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

// A small picture of one colour, so a test can tell which file was read.
bool writeBitmap(const QString& path, QColor colour, int side = 32)
{
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(colour);
    return image.save(path, "BMP");
}

class ImageLoaderTest : public ::testing::Test {
protected:
    QString inFolder(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    ImageLoader loader() const { return ImageLoader(diskFiles(), toPath(m_dir.path())); }

    QTemporaryDir m_dir;
};

TEST_F(ImageLoaderTest, FindsAPictureWhateverTheLetterCaseOnDiskOrInTheName)
{
    const struct {
        const char* onDisk;
        const char* asked;
    } cases[] = {
        {"WhiteRK.bmp", "WhiteRk.bmp"},  // the name crowning stores
        {"WhiteRK.bmp", "WhiteRK.bmp"}, {"whiterk.BMP", "WhiteRK.bmp"},
        {"BOARD3.BMP", "board3.bmp"},   {"WhiteBk.bmp", "WHITEBK.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.onDisk) + " asked as " + c.asked);
        QTemporaryDir dir;
        ASSERT_TRUE(writeBitmap(QDir(dir.path()).filePath(c.onDisk), QColor(10, 200, 30)));
        const ImageLoader loader(diskFiles(), toPath(dir.path()));

        const Result<QPixmap> load = loader.load(c.asked);
        ASSERT_TRUE(succeeded(load));
        EXPECT_EQ(load.value().size(), QSize(32, 32));
        EXPECT_EQ(load.value().toImage().pixelColor(5, 5), QColor(10, 200, 30));
    }
}

TEST_F(ImageLoaderTest, PrefersTheFileWhoseNameMatchesExactly)
{
    ASSERT_TRUE(writeBitmap(inFolder("WhiteRK.bmp"), Qt::red));
    ASSERT_TRUE(writeBitmap(inFolder("whiterk.bmp"), Qt::blue));
    EXPECT_EQ(loader().load("WhiteRk.bmp").value().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(ImageLoaderTest, AMissingPictureIsReportedWithTheFolder)
{
    ASSERT_TRUE(writeBitmap(inFolder("board3.bmp"), Qt::black));
    const Result<QPixmap> load = loader().load("board2.bmp");
    ASSERT_TRUE(failedWith(load, Failure::Kind::Missing, Failure::Action::Find));
    EXPECT_EQ(load.failure().file, toPath(inFolder("board2.bmp")));
    EXPECT_EQ(QString::fromStdString(load.failure().reason),
              "the file is missing in " + QDir::toNativeSeparators(m_dir.path()));
}

TEST_F(ImageLoaderTest, RefusesNamesThatAreNotTheGamesPictures)
{
    // Real bitmaps wait under each name, inside and outside the folder: none
    // may be read.
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath("program");
    ASSERT_TRUE(QDir(root.path()).mkdir("program"));
    ASSERT_TRUE(writeBitmap(QDir(root.path()).filePath("board3.bmp"), Qt::green));
    ASSERT_TRUE(writeBitmap(QDir(folder).filePath("notes.txt"), Qt::green));
    ASSERT_TRUE(writeBitmap(QDir(folder).filePath("board3.bmp.bak"), Qt::green));
    ASSERT_TRUE(writeBitmap(QDir(folder).filePath("board[3].bmp"), Qt::green));
    const ImageLoader loader(diskFiles(), toPath(folder));

    const char* names[] = {
        "../board3.bmp", "../../etc/passwd", "notes.txt", "board3.bmp.bak",
        "board[3].bmp",  "board?.bmp",       "*.bmp",     "",
        "/etc/passwd",   "sub/board3.bmp",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const Result<QPixmap> load = loader.load(name);
        ASSERT_TRUE(failedWith(load, Failure::Kind::Missing, Failure::Action::Find));
        EXPECT_EQ(load.failure().file, std::filesystem::path(name));
        EXPECT_EQ(load.failure().reason, "it is not one of the game's pictures");
    }
}

TEST_F(ImageLoaderTest, RefusesAFileThatIsNoReadableBitmap)
{
    QImage png(32, 32, QImage::Format_RGB888);
    png.fill(Qt::yellow);
    QByteArray bitmap;
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("x.bmp");
        ASSERT_TRUE(writeBitmap(path, Qt::yellow));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bitmap = file.readAll();
    }

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"text", QByteArray("not a picture\n")},
        {"header only", bitmap.left(14)},
        {"PNG under a bitmap's name",
         [&] {
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             png.save(&buffer, "PNG");
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeAll(inFolder("YellowB.bmp"), c.bytes));
        const Result<QPixmap> load = loader().load("YellowB.bmp");
        ASSERT_TRUE(failedWith(load, Failure::Kind::Damaged, Failure::Action::Read));
        EXPECT_EQ(load.failure().file, toPath(inFolder("YellowB.bmp")));
        EXPECT_EQ(QString::fromStdString(load.failure().reason),
                  "the file " + QDir::toNativeSeparators(inFolder("YellowB.bmp")) +
                      " is not a readable bitmap");
    }
}

TEST_F(ImageLoaderTest, ReadsThePicturesDrawingForEachScaleItIsDrawnFor)
{
    ASSERT_TRUE(writeBitmap(inFolder("WhiteRK.bmp"), Qt::red));
    const struct {
        qreal ratio;
        const char* file;
        int side;
        QColor colour;
    } drawn[] = {
        {1.25, "WhiteRK-125.bmp", 40, QColor(10, 20, 30)},
        {1.5, "WhiteRK-150.bmp", 48, QColor(40, 50, 60)},
        {2.0, "WhiteRK-200.bmp", 64, QColor(70, 80, 90)},
    };
    for (const auto& d : drawn)
        ASSERT_TRUE(writeBitmap(inFolder(d.file), d.colour, d.side));
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.file);
        // Asked by the name crowning stores, in another letter case.
        const QPixmap picture = loader().loadDrawnFor("WhiteRk.bmp", d.ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(d.side, d.side));
        EXPECT_EQ(picture.devicePixelRatio(), d.ratio);
        EXPECT_EQ(picture.toImage().pixelColor(d.side - 1, d.side - 1), d.colour);
    }
    // No drawing for other ratios, and none for names that are not the game's.
    for (const qreal ratio : {1.0, 1.75, 3.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_TRUE(loader().loadDrawnFor("WhiteRK.bmp", ratio).isNull());
    }
    ASSERT_TRUE(writeBitmap(inFolder("notes-150.bmp"), Qt::green, 48));
    EXPECT_TRUE(loader().loadDrawnFor("notes.bmp", 1.5).isNull());
    EXPECT_TRUE(loader().loadDrawnFor("../WhiteRK.bmp", 1.5).isNull());
}

TEST_F(ImageLoaderTest, PassesOverAMissingOrBadDrawingAndStillReadsThePicture)
{
    QByteArray whole;
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("x.bmp");
        ASSERT_TRUE(writeBitmap(path, Qt::blue, 48));
        whole = readAll(path);
    }
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"missing", [](const QString&) { return true; }},
        {"empty", [](const QString& path) { return writeAll(path, QByteArray()); }},
        {"text", [](const QString& path) { return writeAll(path, "no picture\n"); }},
        {"cut short",
         [&](const QString& path) { return writeAll(path, whole.left(whole.size() / 2)); }},
        {"the 32 pixels under its name",
         [](const QString& path) { return writeBitmap(path, Qt::blue, 32); }},
        {"drawn for another scale",
         [](const QString& path) { return writeBitmap(path, Qt::blue, 64); }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"in another letter case",
         [](const QString& path) {
             return writeBitmap(path.chopped(std::strlen("YellowB-150.bmp")) + "yellowb-150.bmp",
                                Qt::blue, 48);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(writeBitmap(QDir(dir.path()).filePath("YellowB.bmp"), Qt::red));
        ASSERT_TRUE(c.make(QDir(dir.path()).filePath("YellowB-150.bmp")));
        const ImageLoader loader(diskFiles(), toPath(dir.path()));
        EXPECT_TRUE(loader.loadDrawnFor("YellowB.bmp", 1.5).isNull());
        const Result<QPixmap> load = loader.load("YellowB.bmp");
        ASSERT_TRUE(succeeded(load));
        EXPECT_EQ(load.value().toImage().pixelColor(0, 0), QColor(Qt::red));
    }
}

TEST(ImageLoaderProgramFolder, TheTenPicturesBesideTheProgramAre32By32)
{
    const ImageLoader loader(diskFiles(), TestApp().context.programFolder);
    for (const char* name :
         {"board3.bmp", "board2.bmp", "YellowB.bmp", "WhiteB.bmp", "YellowBK.bmp", "WhiteBk.bmp",
          "YellowR.bmp", "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp", "WhiteRk.bmp"}) {
        SCOPED_TRACE(name);
        const Result<QPixmap> load = loader.load(name);
        ASSERT_TRUE(succeeded(load));
        EXPECT_EQ(load.value().size(), QSize(32, 32));
    }
}

}  // namespace
}  // namespace orvane::test
