#pragma once

#include <memory>
#include <string>

#include "journal/failure.h"

namespace orvane {

// Starts other programs for the about box's System Info button.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts the program at programPath in a normal window that takes the focus.
    // The path names the program itself: no shell reads it and it is not split
    // into arguments. A relative path is refused, never resolved against the
    // current folder (which may hold anything). Nothing when the program
    // started, else why not.
    virtual Result<> start(const std::string& programPath) = 0;

    // Whether a normal file (not a folder) exists at path; never for a
    // relative path.
    virtual bool fileExists(const std::string& path) = 0;
};

// CreateProcess on Windows. Elsewhere one that starts nothing and finds no
// file: the tool is a Windows program, and nothing else is started this way.
std::unique_ptr<ProgramStarter> systemProgramStarter();

}  // namespace orvane
