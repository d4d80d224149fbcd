#pragma once

#include <QColor>
#include <QString>
#include <filesystem>
#include <optional>

namespace orvane {

struct GameState;
class FileSystem;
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
    // The journal's files: the system's, guarded by this copy's journal lock.
    FileSystem* journalFiles = nullptr;
    // The system's files, for what the game reads beside its journal (the
    // board's pictures).
    FileSystem* files = nullptr;
    // The folder that holds the program and its images, in the system's bytes.
    std::filesystem::path programFolder;
    // The system's colour behind the frame's child windows, where it has one
    // (Windows); otherwise the desktop palette's.
    std::optional<QColor> workAreaColor;
    QString moreSoftwareLink;  // opened by the general-information screen
    QString publisherLink;     // opened by the about box
};

}  // namespace orvane
