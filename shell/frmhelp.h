#pragma once

#include "shell/app_context.h"
#include "shell/child_window.h"

class QAction;

namespace orvane {

class LinkLabel;

// The general-information screen: four notes, the publisher's contact block
// and a link to the publisher's other software.
class frmhelp : public ChildWindow {
    Q_OBJECT
public:
    frmhelp(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Turns lblLink into a link to MoreSoftwareLink.
    void RunLoadStep() override;
    QList<QAction*> MenuActions() const override;

private:
    const AppContext m_context;
    LinkLabel* m_link = nullptr;
    QAction* m_exit = nullptr;
};

}  // namespace orvane
