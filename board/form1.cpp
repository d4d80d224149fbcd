#include "board/form1.h"

namespace orvane {

Form1::Form1(const AppContext&, Navigator&, QWidget* parent) : ChildWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle("Playing Board");
}

}  // namespace orvane
