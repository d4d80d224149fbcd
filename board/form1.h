#pragma once

#include <QStringList>
#include <array>
#include <string>

#include "board/board_view.h"
#include "board/image_loader.h"
#include "board/square_table.h"
#include "shell/app_context.h"
#include "shell/child_window.h"

class QAction;
class QLabel;
class QPlainTextEdit;

namespace orvane {

class PictureCell;

// The board window: the 74 picture cells, the game's buttons, the score board
// and the hidden trace boxes. It holds no game state; every handler hands the
// shared state to the game's core and shows what the core asks for.
class Form1 : public ChildWindow, public BoardView {
    Q_OBJECT
public:
    Form1(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    void RunLoadStep() override;
    QList<QAction*> MenuActions() const override;

    // Cell `source` was dropped on cell `target` (the same cell when a drag
    // ends where it began).
    void DropOnCell(int target, int source);
    // The square inspector. No control calls it: a press on a cell begins a
    // drag, so the cells never report a click.
    void Picture1Click(int n);

    PictureCell* Picture1(int n) const { return m_cells.at(n); }

    bool LoadCellPicture(int n, const std::string& name) override;
    void ClearCellPicture(int n) override;
    void SetCellVisible(int n, bool shown) override;
    std::string Text1() const override { return m_text1; }
    void SetText1(const std::string& text) override;
    void SetText2(const std::string& text) override;
    void SetLabel5(const std::string& text) override;
    void Beep() override;
    void MessageBox(const std::string& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildCells();
    void BuildMenus();
    Module1& State() const { return *m_context.State; }

    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    void Command5Click();
    void Command6Click();
    void Command7Click();
    void mnuDirClick();
    void mnuExitClick();
    void ShowPictureFailures();
    void NameScoreBoard();
    // Sets a score tally and the name a screen reader says for it.
    void SetTally(QLabel* tally, const QString& count);

    AppContext m_context;
    Navigator& m_navigator;
    ImageLoader m_images;
    std::array<PictureCell*, kPictureCells> m_cells{};
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_label5 = nullptr;
    QPlainTextEdit* m_text1Box = nullptr;
    QPlainTextEdit* m_text2Box = nullptr;
    QAction* m_mnuDir = nullptr;
    QAction* m_mnuExit = nullptr;
    // The trace box keeps its text exactly as written (CR LF included), which
    // the text widget would not.
    std::string m_text1;
    std::string m_text2;
    // Pictures that failed during the current event, reported together at its end.
    QStringList m_pictureFailures;
};

}  // namespace orvane
