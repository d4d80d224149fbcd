#include "ui/spoken_names.h"

#include <QLabel>
#include <QPushButton>
#include <string>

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

void nameScoreBoard(QWidget* window)
{
    window->findChild<QLabel*>(QStringLiteral("whiteCaption"))
        ->setAccessibleName(QStringLiteral("White"));
    window->findChild<QPushButton*>(QStringLiteral("whiteWinButton"))
        ->setAccessibleName(QStringLiteral("Win for White"));
    window->findChild<QPushButton*>(QStringLiteral("yellowWinButton"))
        ->setAccessibleName(QStringLiteral("Win for Yellow"));
}

}  // namespace orvane
