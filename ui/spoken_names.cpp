#include "ui/spoken_names.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "ui/board_layout.h"

namespace orvane {

QString spokenCellName(int n, std::string_view imageName)
{
    const std::string what = pieceDescription(imageName);
    if (what.empty())
        return QStringLiteral("Cell %1").arg(n);
    return QStringLiteral("Cell %1: %2").arg(n).arg(QString::fromStdString(what));
}

QString spokenTallyName(Side side, const QString& count)
{
    const QString name = side == Side::White ? QStringLiteral("White") : QStringLiteral("Yellow");
    return QStringLiteral("%1 wins: %2").arg(name, count);
}

void nameScoreBoard(const BoardControls& controls)
{
    controls.whiteCaption->setAccessibleName(QStringLiteral("White"));
    controls.whiteWinButton->setAccessibleName(QStringLiteral("Win for White"));
    controls.yellowWinButton->setAccessibleName(QStringLiteral("Win for Yellow"));
}

}  // namespace orvane
