#pragma once

#include "ui/app_context.h"
#include "ui/child_window.h"

class QLabel;

namespace orvane {

// The welcome screen: the product name and the version line.
class WelcomeScreen : public ChildWindow {
    Q_OBJECT
public:
    WelcomeScreen(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Fills in the version line.
    void prepareToShow() override;

private:
    QLabel* m_version = nullptr;
};

}  // namespace orvane
