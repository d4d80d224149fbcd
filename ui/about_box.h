#pragma once

#include "ui/app_context.h"
#include "ui/child_window.h"

class QLabel;
class QPushButton;

namespace orvane {

class LinkLabel;

// The about box: title, version, the publisher's details and a link; OK
// brings the welcome screen back, System Info starts the system's tool.
class AboutBox : public ChildWindow {
    Q_OBJECT
public:
    AboutBox(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // Closes the welcome screen and fills in the labels.
    void prepareToShow() override;
    bool opensMaximised() const override { return false; }

protected:
    // Esc presses OK, and so does Enter when no button has taken it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startSysInfo();

    const AppContext m_context;
    Navigator& m_navigator;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_disclaimer = nullptr;
    LinkLabel* m_link = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_sysInfo = nullptr;
};

}  // namespace orvane
