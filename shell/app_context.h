#pragma once

#include <QString>

namespace orvane {

struct Module1;
class MessageSink;
class Registry;
class ProgramStarter;

// The application title; every message box carries it.
QString ApplicationTitle();

// "Version 3.0.0", from the project's version numbers.
QString VersionLine();

// What the windows share for the whole run. The objects it points to are owned
// by the program's entry point (or by a test) and outlive every window.
struct AppContext {
    Module1* State = nullptr;
    MessageSink* Messages = nullptr;
    Registry* SystemRegistry = nullptr;
    ProgramStarter* Starter = nullptr;
    QString ProgramFolder;     // the folder that holds the program and its images
    QString MoreSoftwareLink;  // opened by the general-information screen
    QString PublisherLink;     // opened by the about box
};

}  // namespace orvane
