// The program's folder holds the pictures. Where it cannot be found, the
// player is told once at start, and no picture is read from wherever the
// program happens to run, even one of the same name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "core/pieces.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

TEST(ProgramFolderAtStart, IsToldOnceWhenItCannotBeFound)
{
    RecordingMessageSink messages;
    const std::filesystem::path folder("/opt/orvane");
    EXPECT_EQ(programFolderAtStart(folder, messages), folder);
    EXPECT_TRUE(messages.messages.isEmpty());

    const Failure notFound{Failure::Kind::Missing,
                           Failure::Action::Find,
                           {},
                           "/proc/self/exe cannot be read (No such file or directory), and the "
                           "command \"orvane\" it was started with is in no folder of PATH"};
    EXPECT_EQ(programFolderAtStart(notFound, messages), std::filesystem::path());
    EXPECT_EQ(messages.messages,
              QStringList{"The program's folder cannot be found: /proc/self/exe cannot be read "
                          "(No such file or directory), and the command \"orvane\" it was "
                          "started with is in no folder of PATH. The board's pictures cannot be "
                          "shown."});
}

// The ten pictures in the current folder and in a folder "pictures" below it.
class PicturesInTheCurrentFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir built(toText(m_app.context.programFolder));
        ASSERT_TRUE(QDir(m_here.path()).mkdir("pictures"));
        for (const Picture& picture : kPictures) {
            const QString file = QString::fromLatin1(picture.file.data(), picture.file.size());
            for (const QString& to : {m_here.filePath(file), m_here.filePath("pictures/" + file)})
                ASSERT_TRUE(QFile::copy(built.filePath(file), to)) << to.toStdString();
        }
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_here.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    TestApp m_app;
    QTemporaryDir m_here;
    QString m_previous;
};

TEST_F(PicturesInTheCurrentFolder, AreNotReadWithoutTheProgramsFolder)
{
    for (const char* folder : {"", "pictures"}) {
        SCOPED_TRACE(std::string("folder \"") + folder + "\"");
        const ImageLoader loader{diskFiles(), std::filesystem::path(folder)};
        for (const Picture& picture : kPictures) {
            const Result<QPixmap> load = loader.load(std::string(picture.file));
            ASSERT_TRUE(failedWith(load, Failure::Kind::Missing, Failure::Action::Find))
                << picture.file;
            EXPECT_EQ(load.failure().file, std::filesystem::path(picture.file));
            EXPECT_EQ(load.failure().reason,
                      "the program's folder, which holds the pictures, cannot be found");
        }
    }
}

TEST_F(PicturesInTheCurrentFolder, AreNotShownOnTheBoardWithoutTheProgramsFolder)
{
    m_app.context.programFolder.clear();
    NullNavigator navigator;
    BoardWindow board(m_app.context, navigator);
    board.show();
    board.prepareToShow();

    for (int cell = 0; cell < kBoardCells; ++cell)
        EXPECT_TRUE(board.cell(cell)->picture().isNull()) << "cell " << cell;
    ASSERT_EQ(m_app.messages.messages.size(), 1);
    const QString sentence = pictureSentence({}, "board3.bmp");
    ASSERT_FALSE(sentence.isEmpty());
    EXPECT_TRUE(m_app.messages.messages[0].contains(sentence))
        << m_app.messages.messages[0].toStdString();
}

}  // namespace
}  // namespace orvane::test
