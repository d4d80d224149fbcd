#pragma once

// The board window on a program folder of its own, for the tests of the
// board and of what the player sees when files go wrong.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pieces.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane::test {

// A name the core keeps (UTF-8), as Qt holds it.
inline QString asQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The file names of the ten pictures.
inline QStringList imageNames()
{
    QStringList names;
    for (const Picture& picture : kPictures)
        names << asQString(picture.file);
    return names;
}

inline void setMode(const QString& path, QFile::Permissions mode)
{
    QFile::setPermissions(path, mode);
}

inline constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::ExeOther;
inline constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

// A program folder of its own: copies of the ten pictures, deep enough in a
// temporary tree that names climbing out of it land on decoys inside the tree.
class PictureFolder {
public:
    PictureFolder()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("x/prog"));
        root.mkpath(QStringLiteral("etc"));
        m_path = root.filePath(QStringLiteral("x/prog"));
        for (const QString& name : imageNames())
            repair(name);
    }
    ~PictureFolder() { setMode(m_path, kOpenFolder); }

    const QString& path() const { return m_path; }
    QString root() const { return m_root.path(); }
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

    enum class Damage { Missing, ZeroBytes, NotABitmap };
    void breakPicture(const QString& name, Damage damage) const
    {
        QFile::remove(file(name));
        if (damage == Damage::ZeroBytes)
            writeAll(file(name), QByteArray());
        else if (damage == Damage::NotABitmap)
            writeAll(file(name), "This is no picture, only a few words.\n");
    }
    void repair(const QString& name) const
    {
        QFile::remove(file(name));
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name), file(name));
    }

private:
    QTemporaryDir m_root;
    QString m_path;
};

// The board window alone, on a program folder of its own with the journal in it.
class BoardWindowTest : public ::testing::Test {
protected:
    BoardWindowTest()
    {
        m_app.context.programFolder = toPath(m_folder.path());
        useJournal(m_folder.file(QStringLiteral("LastMove.dat")));
    }

    void useJournal(const QString& path)
    {
        m_journal = path;
        m_app.state.journal.path = path.toStdString();
    }
    // The window made and shown, before its load step.
    void showBoard()
    {
        m_board = std::make_unique<BoardWindow>(m_app.context, m_navigator);
        m_board->show();
    }
    // The window as the frame opens it: shown, and its load step run.
    void openBoard()
    {
        showBoard();
        m_board->prepareToShow();
    }
    void startGame() const { click(*m_board, "startGameButton"); }
    void cancel() const { click(*m_board, "cancelLastMoveButton"); }
    // The child of the window with that object name; a test failure when there is none.
    template <typename T>
    T* control(const char* name) const
    {
        return test::control<T>(*m_board, name);
    }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }

    QStringList takeMessages()
    {
        QStringList messages = m_app.messages.messages;
        m_app.messages.messages.clear();
        return messages;
    }
    std::vector<std::string> journalLines() const
    {
        return test::journalLinesOf(m_app.state.journal.path);
    }
    std::int64_t code(int cell) const { return m_app.state.table.pieceCode[cell].numberOrZero(); }
    QImage shown(int cell) const { return m_board->cell(cell)->picture().toImage(); }
    std::vector<QImage> allShown() const
    {
        std::vector<QImage> images;
        for (int n = 0; n < kBoardCells; ++n)
            images.push_back(shown(n));
        return images;
    }
    std::vector<bool> allVisible() const
    {
        std::vector<bool> visible;
        for (int n = 0; n < kPictureCells; ++n)
            visible.push_back(m_board->cell(n)->isVisible());
        return visible;
    }
    QImage picture(const std::string& name) const
    {
        return ImageLoader(diskFiles(), m_app.context.programFolder).load(name).value().toImage();
    }

    void expectCellsShowTheirNames() const
    {
        test::expectCellsShowTheirNames(*m_board, m_app.state, m_app.context.programFolder);
    }

    // A game still plays and cancels in this window.
    void expectTheBoardStillPlays()
    {
        SCOPED_TRACE("the board still plays");
        startGame();
        EXPECT_TRUE(drag(*m_board, 9, 18));
        EXPECT_EQ(code(18), kYellowManB);
        cancel();
        EXPECT_EQ(code(9), kYellowManB);
        EXPECT_EQ(code(18), kEmpty);
        EXPECT_EQ(takeMessages(), QStringList());
        expectCellsShowTheirNames();
    }

    TestApp m_app;
    PictureFolder m_folder;
    RecordingNavigator m_navigator;
    QString m_journal;
    std::unique_ptr<BoardWindow> m_board;
};

}  // namespace orvane::test
