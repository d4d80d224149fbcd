#pragma once

#include <QAction>
#include <QColor>
#include <QRect>
#include <QString>
#include <utility>

class QLabel;
class QWidget;

namespace orvane {

// The Exit command of a window's menu bar, named exitAction, which runs
// `onExit` on `owner`. The caption is the window's own tr("Exit"): each
// window's texts are translated in its own context.
template <typename Owner, typename Handler>
QAction* addExitAction(Owner* owner, const QString& caption, Handler&& onExit)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QStringLiteral("exitAction"));
    QObject::connect(action, &QAction::triggered, owner, std::forward<Handler>(onExit));
    return action;
}

// A label of a screen, named and placed as designed: text from the top left,
// wrapped at the label's width, always as plain text: a label never reads
// markup, whatever reaches it.
QLabel* addLabel(QWidget* window, const char* name, const QRect& place, const QString& text = {});

// Fills a widget's background with one colour (the screens' white, the
// welcome screen's pale cyan, the emblem's grey).
void fillBackground(QWidget* widget, const QColor& color);

void setTextColor(QWidget* widget, const QColor& color);

}  // namespace orvane
