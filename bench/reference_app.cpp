// The least a Qt 6 program with the game's look can cost at start-up: a main
// window with an MDI area and one maximised child holding an 8 x 8 grid of
// labels that show 32 x 32 pixmaps. Start-up figures of the game are read
// against this program's, measured in the same run.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);

    auto* board = new QWidget;
    auto* grid = new QGridLayout(board);
    grid->setSpacing(0);
    QPixmap dark(32, 32);
    dark.fill(Qt::black);
    QPixmap light(32, 32);
    light.fill(Qt::red);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            auto* cell = new QLabel(board);
            cell->setPixmap((row + column) % 2 == 0 ? dark : light);
            grid->addWidget(cell, row, column);
        }
    }
    // The cells keep together at the top left, as on the game's board.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(8, 1);
    QMdiSubWindow* child = area->addSubWindow(board);
    child->setWindowTitle(QStringLiteral("Board"));
    child->showMaximized();

    frame.setWindowTitle(QStringLiteral("Reference"));
    // The game's frame size: Qt's default for a main window, maximised (by
    // the window manager where one runs; under Xvfb without one, 853 x 682
    // on a 1280 x 1024 screen, as the game's). The backing store grows with
    // the window, so a larger frame would cost more than the game's.
    frame.showMaximized();
    return app.exec();
}
