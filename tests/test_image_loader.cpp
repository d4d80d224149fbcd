#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "board/image_loader.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

// A small picture of one colour, so a test can tell which file was read.
bool WriteBitmap(const QString& path, QColor colour)
{
    QImage image(32, 32, QImage::Format_RGB888);
    image.fill(colour);
    return image.save(path, "BMP");
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class ImageLoaderTest : public ::testing::Test {
protected:
    QString InFolder(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    ImageLoader Loader() const { return ImageLoader(m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_F(ImageLoaderTest, FindsAPictureWhateverTheLetterCaseOnDiskOrInTheName)
{
    const struct {
        const char* OnDisk;
        const char* Asked;
    } cases[] = {
        {"WhiteRK.bmp", "WhiteRk.bmp"},  // the name crowning stores
        {"WhiteRK.bmp", "WhiteRK.bmp"}, {"whiterk.BMP", "WhiteRK.bmp"},
        {"BOARD3.BMP", "board3.bmp"},   {"WhiteBk.bmp", "WHITEBK.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.OnDisk) + " asked as " + c.Asked);
        QTemporaryDir dir;
        ASSERT_TRUE(WriteBitmap(QDir(dir.path()).filePath(c.OnDisk), QColor(10, 200, 30)));
        const ImageLoader loader(dir.path());

        EXPECT_EQ(loader.ResolvePath(c.Asked), QDir(dir.path()).filePath(c.OnDisk));
        const ImageLoad load = loader.Load(c.Asked);
        ASSERT_TRUE(load.Loaded()) << load.Failure.toStdString();
        EXPECT_EQ(load.Picture.size(), QSize(32, 32));
        EXPECT_EQ(load.Picture.toImage().pixelColor(5, 5), QColor(10, 200, 30));
    }
}

TEST_F(ImageLoaderTest, PrefersTheFileWhoseNameMatchesExactly)
{
    ASSERT_TRUE(WriteBitmap(InFolder("WhiteRK.bmp"), Qt::red));
    ASSERT_TRUE(WriteBitmap(InFolder("whiterk.bmp"), Qt::blue));
    EXPECT_EQ(Loader().Load("WhiteRk.bmp").Picture.toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(ImageLoaderTest, AMissingPictureIsReportedWithTheFolder)
{
    ASSERT_TRUE(WriteBitmap(InFolder("board3.bmp"), Qt::black));
    const ImageLoad load = Loader().Load("board2.bmp");
    EXPECT_FALSE(load.Loaded());
    EXPECT_TRUE(load.Picture.isNull());
    EXPECT_TRUE(load.Failure.contains("missing")) << load.Failure.toStdString();
    EXPECT_TRUE(load.Failure.contains(QDir::toNativeSeparators(m_dir.path())))
        << load.Failure.toStdString();
}

TEST_F(ImageLoaderTest, RefusesNamesThatAreNotTheGamesPictures)
{
    // Real bitmaps wait under each name, inside and outside the folder: none
    // may be read.
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath("program");
    ASSERT_TRUE(QDir(root.path()).mkdir("program"));
    ASSERT_TRUE(WriteBitmap(QDir(root.path()).filePath("board3.bmp"), Qt::green));
    ASSERT_TRUE(WriteBitmap(QDir(folder).filePath("notes.txt"), Qt::green));
    ASSERT_TRUE(WriteBitmap(QDir(folder).filePath("board3.bmp.bak"), Qt::green));
    ASSERT_TRUE(WriteBitmap(QDir(folder).filePath("board[3].bmp"), Qt::green));
    const ImageLoader loader(folder);

    const char* names[] = {
        "../board3.bmp", "../../etc/passwd", "notes.txt", "board3.bmp.bak",
        "board[3].bmp",  "board?.bmp",       "*.bmp",     "",
        "/etc/passwd",   "sub/board3.bmp",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const ImageLoad load = loader.Load(name);
        EXPECT_FALSE(load.Loaded());
        EXPECT_TRUE(load.Picture.isNull());
        EXPECT_EQ(load.Failure, "it is not one of the game's pictures");
        EXPECT_TRUE(loader.ResolvePath(name).isEmpty());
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
        ASSERT_TRUE(WriteBitmap(path, Qt::yellow));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bitmap = file.readAll();
    }

    const struct {
        const char* Case;
        QByteArray Bytes;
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
        SCOPED_TRACE(c.Case);
        ASSERT_TRUE(WriteBytes(InFolder("YellowB.bmp"), c.Bytes));
        const ImageLoad load = Loader().Load("YellowB.bmp");
        EXPECT_FALSE(load.Loaded());
        EXPECT_TRUE(load.Picture.isNull());
        EXPECT_TRUE(load.Failure.contains("not a readable bitmap")) << load.Failure.toStdString();
        EXPECT_TRUE(load.Failure.contains("YellowB.bmp")) << load.Failure.toStdString();
    }
}

TEST(ImageLoaderProgramFolder, TheTenPicturesBesideTheProgramAre32By32)
{
    const ImageLoader loader(testing::TestApp().Context.ProgramFolder);
    for (const char* name :
         {"board3.bmp", "board2.bmp", "YellowB.bmp", "WhiteB.bmp", "YellowBK.bmp", "WhiteBk.bmp",
          "YellowR.bmp", "WhiteR.bmp", "YellowRK.bmp", "WhiteRK.bmp", "WhiteRk.bmp"}) {
        SCOPED_TRACE(name);
        const ImageLoad load = loader.Load(name);
        ASSERT_TRUE(load.Loaded()) << load.Failure.toStdString();
        EXPECT_EQ(load.Picture.size(), QSize(32, 32));
    }
}

}  // namespace
}  // namespace orvane
