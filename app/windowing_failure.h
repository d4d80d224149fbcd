#pragma once

#include <string>
#include <vector>

namespace orvane {

// Qt ends a program it cannot give a windowing system with an abort and a
// paragraph about reinstalling. While one of these lives (around the
// application's construction), that failure is instead one line on standard
// error saying what is missing, and exit code 1. What Qt says meanwhile is
// held back, and passed on once it has started.
class WindowingFailureAnswer {
public:
    WindowingFailureAnswer();
    ~WindowingFailureAnswer();
    WindowingFailureAnswer(const WindowingFailureAnswer&) = delete;
    WindowingFailureAnswer& operator=(const WindowingFailureAnswer&) = delete;
};

// The line for what Qt said before it gave up (its platform plugin
// warnings, then its fatal message).
std::string windowingFailureLine(const std::vector<std::string>& qtSaid);

}  // namespace orvane
