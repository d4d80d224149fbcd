#pragma once

#include "shell/app_context.h"
#include "shell/child_window.h"

namespace orvane {

// The board window (placeholder until the real window lands).
class Form1 : public ChildWindow {
    Q_OBJECT
public:
    Form1(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);
};

}  // namespace orvane
