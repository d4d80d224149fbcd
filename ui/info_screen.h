#pragma once

#include "ui/app_context.h"
#include "ui/child_window.h"

class QAction;

namespace orvane {

class LinkLabel;

// The general-information screen: four notes, the publisher's contact block
// and a link to the publisher's other software.
class InfoScreen : public ChildWindow {
    Q_OBJECT
public:
    InfoScreen(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Turns the link label into a link to moreSoftwareLink.
    void prepareToShow() override;
    QList<QAction*> menuActions() const override;

private:
    const AppContext m_context;
    LinkLabel* m_link = nullptr;
    QAction* m_exit = nullptr;
};

}  // namespace orvane
