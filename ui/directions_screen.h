#pragma once

#include "ui/app_context.h"
#include "ui/child_window.h"

class QAction;
class QLabel;

namespace orvane {

// The directions screen: the six rules of the game.
class DirectionsScreen : public ChildWindow {
    Q_OBJECT
public:
    DirectionsScreen(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Puts up the heading and the rules.
    void prepareToShow() override;
    QList<QAction*> menuActions() const override;

private:
    QLabel* m_heading = nullptr;
    QLabel* m_rules = nullptr;
    QAction* m_exit = nullptr;
};

}  // namespace orvane
