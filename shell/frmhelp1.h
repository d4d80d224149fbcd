#pragma once

#include "shell/app_context.h"
#include "shell/child_window.h"

class QAction;
class QLabel;

namespace orvane {

// The directions screen: the six rules of the game.
class frmHelp1 : public ChildWindow {
    Q_OBJECT
public:
    frmHelp1(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Puts up the heading and the rules.
    void RunLoadStep() override;
    QList<QAction*> MenuActions() const override;

private:
    QLabel* m_heading = nullptr;
    QLabel* m_rules = nullptr;
    QAction* m_exit = nullptr;
};

}  // namespace orvane
