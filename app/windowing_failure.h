#pragma once

#include <string>
#include <vector>

class QTranslator;

namespace orvane {

// Qt ends a program it cannot give a windowing system with an abort and a
// paragraph about reinstalling. While one of these lives (around the
// application's construction), that failure is instead one line on standard
// error saying what is missing, and exit code 1. What Qt says meanwhile is
// held back, and passed on once it has started. The line is in the player's
// language where `language` (loaded before there is an application) has it.
class WindowingFailureAnswer {
public:
    explicit WindowingFailureAnswer(const QTranslator* language = nullptr);
    ~WindowingFailureAnswer();
    WindowingFailureAnswer(const WindowingFailureAnswer&) = delete;
    WindowingFailureAnswer& operator=(const WindowingFailureAnswer&) = delete;
};

// The line for what Qt said before it gave up (its platform plugin
// warnings, then its fatal message), translated where `language` has it.
std::string windowingFailureLine(const std::vector<std::string>& qtSaid,
                                 const QTranslator* language = nullptr);

}  // namespace orvane
