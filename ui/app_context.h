#pragma once

#include <QString>

namespace orvane {

struct GameState;
class MessageSink;
class Registry;
class ProgramStarter;

// The application title; every message box carries it.
QString applicationTitle();

// "Version 3.0.0", from the project's version numbers.
QString versionLine();

// What the windows share for the whole run. The objects it points to are owned
// by the program's entry point (or by a test) and outlive every window.
struct AppContext {
    GameState* state = nullptr;
    MessageSink* messages = nullptr;
    Registry* systemRegistry = nullptr;
    ProgramStarter* starter = nullptr;
    QString programFolder;     // the folder that holds the program and its images
    QString moreSoftwareLink;  // opened by the general-information screen
    QString publisherLink;     // opened by the about box
};

}  // namespace orvane
