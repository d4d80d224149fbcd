#pragma once

#include "shell/app_context.h"
#include "shell/child_window.h"

class QLabel;

namespace orvane {

// The welcome screen: the product name and the version line.
class FreeWelcome : public ChildWindow {
    Q_OBJECT
public:
    FreeWelcome(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Fills in the version line.
    void RunLoadStep() override;

private:
    QLabel* m_version = nullptr;
};

}  // namespace orvane
