#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "tests/gui_test_support.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane {
namespace {

// A small picture of one colour, so a test can tell which file was read.
bool writeBitmap(const QString& path, QColor colour)
{
    QImage image(32, 32, QImage::Format_RGB888);
    image.fill(colour);
    return image.save(path, "BMP");
}

class ImageLoaderTest : public ::testing::Test {
protected:
    QString inFolder(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    ImageLoader loader() const { return ImageLoader(toPath(m_dir.path())); }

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
        const ImageLoader loader(toPath(dir.path()));

        EXPECT_EQ(loader.resolvePath(c.asked).value(), toPath(QDir(dir.path()).filePath(c.onDisk)));
        const ImageLoad load = loader.load(c.asked);
        ASSERT_TRUE(load.loaded()) << testing::reasonOf(load).toStdString();
        EXPECT_EQ(load.picture.size(), QSize(32, 32));
        EXPECT_EQ(load.picture.toImage().pixelColor(5, 5), QColor(10, 200, 30));
    }
}

TEST_F(ImageLoaderTest, PrefersTheFileWhoseNameMatchesExactly)
{
    ASSERT_TRUE(writeBitmap(inFolder("WhiteRK.bmp"), Qt::red));
    ASSERT_TRUE(writeBitmap(inFolder("whiterk.bmp"), Qt::blue));
    EXPECT_EQ(loader().load("WhiteRk.bmp").picture.toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(ImageLoaderTest, AMissingPictureIsReportedWithTheFolder)
{
    ASSERT_TRUE(writeBitmap(inFolder("board3.bmp"), Qt::black));
    const ImageLoad load = loader().load("board2.bmp");
    EXPECT_FALSE(load.loaded());
    EXPECT_TRUE(load.picture.isNull());
    EXPECT_TRUE(testing::reasonOf(load).contains("missing"))
        << testing::reasonOf(load).toStdString();
    EXPECT_TRUE(testing::reasonOf(load).contains(QDir::toNativeSeparators(m_dir.path())))
        << testing::reasonOf(load).toStdString();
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
    const ImageLoader loader(toPath(folder));

    const char* names[] = {
        "../board3.bmp", "../../etc/passwd", "notes.txt", "board3.bmp.bak",
        "board[3].bmp",  "board?.bmp",       "*.bmp",     "",
        "/etc/passwd",   "sub/board3.bmp",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const ImageLoad load = loader.load(name);
        EXPECT_FALSE(load.loaded());
        EXPECT_TRUE(load.picture.isNull());
        EXPECT_EQ(testing::reasonOf(load), "it is not one of the game's pictures");
        EXPECT_FALSE(loader.resolvePath(name));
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
        ASSERT_TRUE(testing::writeAll(inFolder("YellowB.bmp"), c.bytes));
        const ImageLoad load = loader().load("YellowB.bmp");
        EXPECT_FALSE(load.loaded());
        EXPECT_TRUE(load.picture.isNull());
        EXPECT_TRUE(testing::reasonOf(load).contains("not a readable bitmap"))
            << testing::reasonOf(load).toStdString();
        EXPECT_TRUE(testing::reasonOf(load).contains("YellowB.bmp"))
            << testing::reasonOf(load).toStdString();
    }
}

TEST(ImageLoaderProgramFolder, TheTenPicturesBesideTheProgramAre32By32)
{
    const ImageLoader loader(testing::TestApp().context.programFolder);
    for (const char* name :
         {"board3.bmp", "board2.bmp", "YellowB.bmp", "WhiteB.bmp", "YellowBK.bmp", "WhiteBk.bmp",
          "YellowR.bmp", "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp", "WhiteRk.bmp"}) {
        SCOPED_TRACE(name);
        const ImageLoad load = loader.load(name);
        ASSERT_TRUE(load.loaded()) << testing::reasonOf(load).toStdString();
        EXPECT_EQ(load.picture.size(), QSize(32, 32));
    }
}

}  // namespace
}  // namespace orvane
