#include "ui/spoken_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "ui/board_layout.h"

namespace orvane {

namespace {

QString spoken(const char* english)
{
    return QCoreApplication::translate("SpokenNames", english);
}

}  // namespace

QString spokenCellName(int n, std::string_view imageName)
{
    // The picture's words are the core's English (core/pieces.h), translated here.
    const std::string what = pieceDescription(imageName);
    if (what.empty())
        return spoken(QT_TRANSLATE_NOOP("SpokenNames", "Cell %1")).arg(n);
    return spoken(QT_TRANSLATE_NOOP("SpokenNames", "Cell %1: %2")).arg(n).arg(spoken(what.c_str()));
}

QString spokenTallyName(Side side, const QString& count)
{
    const QString name = side == Side::White
                             ? spoken(QT_TRANSLATE_NOOP("SpokenNames", "White wins: %1"))
                             : spoken(QT_TRANSLATE_NOOP("SpokenNames", "Yellow wins: %1"));
    return name.arg(count);
}

void nameScoreBoard(const BoardControls& controls)
{
    controls.whiteCaption->setAccessibleName(spoken(QT_TRANSLATE_NOOP("SpokenNames", "White")));
    controls.whiteWinButton->setAccessibleName(
        spoken(QT_TRANSLATE_NOOP("SpokenNames", "Win for White")));
    controls.yellowWinButton->setAccessibleName(
        spoken(QT_TRANSLATE_NOOP("SpokenNames", "Win for Yellow")));
}

}  // namespace orvane
