#include "ui/child_window.h"

#include <QDialog>
#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace orvane {

void ChildWindow::afterMessages(QObject* context, std::function<void()> then)
{
    m_afterMessages.push_back({context, std::move(then)});
    if (m_openBoxes.empty()) {
        // Nothing open: still from the event loop, never from within the caller.
        queueAfterMessages();
        return;
    }
    // The boxes close; each box's modal loop returns to the code that opened it.
    const std::vector<QPointer<QDialog>> boxes = m_openBoxes;
    for (const QPointer<QDialog>& box : boxes)
        if (box)
            box->reject();
}

ChildWindow::OpenBox::OpenBox(QWidget* owner, QDialog* box) : m_box(box)
{
    for (QWidget* widget = owner; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<ChildWindow*>(widget)) {
            m_window = window;
            window->m_openBoxes.push_back(box);
            return;
        }
    }
}

ChildWindow::OpenBox::~OpenBox()
{
    if (!m_window)
        return;
    auto& boxes = m_window->m_openBoxes;
    // The box itself may be gone already: find its entry by what it held.
    const auto entry = std::find_if(boxes.begin(), boxes.end(), [this](const QPointer<QDialog>& b) {
        return b.data() == m_box.data();
    });
    if (entry != boxes.end())
        boxes.erase(entry);
    // The box's loop has returned; the code that opened it goes on and then
    // returns to the event loop, where what waited for the boxes runs.
    if (boxes.empty())
        m_window->queueAfterMessages();
}

void ChildWindow::queueAfterMessages()
{
    std::vector<Pending> due = std::exchange(m_afterMessages, {});
    for (Pending& pending : due)
        if (pending.context)
            QMetaObject::invokeMethod(pending.context, std::move(pending.action),
                                      Qt::QueuedConnection);
}

}  // namespace orvane
