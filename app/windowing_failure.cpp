#include "app/windowing_failure.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "journal/reason.h"

namespace orvane {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;
const QTranslator* g_language = nullptr;

// The line: `english` in the player's language where `language` has it,
// filled with `values` as the core's messages are.
std::string line(const QTranslator* language, const char* english,
                 const std::vector<std::string>& values)
{
    const QString translated =
        language != nullptr ? language->translate("WindowingFailure", english) : QString();
    return "orvane: " +
           fill(translated.isEmpty() ? std::string(english) : translated.toStdString(), values);
}

// The name in `said` after `lead` up to the next quote: Qt's
// 'Could not find the Qt platform plugin "wayland" in ""'.
std::optional<std::string> quotedAfter(const std::string& said, std::string_view lead)
{
    const auto at = said.find(lead);
    if (at == std::string::npos)
        return std::nullopt;
    const auto begin = at + lead.size();
    const auto end = said.find('"', begin);
    if (end == std::string::npos)
        return std::nullopt;
    return said.substr(begin, end - begin);
}

// The Debian package that brings a platform plugin Qt could not find.
std::string packageOf(const std::string& plugin)
{
    if (plugin == "wayland" || plugin == "wayland-egl")
        return "qt6-wayland";
    for (const char* ours :
         {"xcb", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"})
        if (plugin == ours)
            return "libqt6gui6";
    return {};
}

std::string availableIn(const std::string& said)
{
    const std::string_view lead = "Available platform plugins are: ";
    const auto at = said.find(lead);
    if (at == std::string::npos)
        return {};
    std::string list = said.substr(at + lead.size());
    while (!list.empty() && (list.back() == '.' || list.back() == '\n' || list.back() == ' '))
        list.pop_back();
    return list;
}

void answerQt(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::vector<std::string> said;
        for (const HeldMessage& held : g_held)
            said.push_back(held.text.toStdString());
        said.push_back(text.toStdString());
        const std::string answer = windowingFailureLine(said, g_language) + "\n";
        std::fputs(answer.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category, context.file, context.function, context.line, text});
}

}  // namespace

std::string windowingFailureLine(const std::vector<std::string>& qtSaid,
                                 const QTranslator* language)
{
    std::string available;
    for (const std::string& said : qtSaid) {
        if (const auto plugin = quotedAfter(said, "Could not find the Qt platform plugin \"")) {
            const std::string package = packageOf(*plugin);
            if (!package.empty())
                return line(language,
                            QT_TRANSLATE_NOOP("WindowingFailure",
                                              "the Qt platform plugin \"%1\" could not be loaded: "
                                              "it is not installed (the package %2 brings it)."),
                            {*plugin, package});
            for (const std::string& rest : qtSaid)
                if (available.empty())
                    available = availableIn(rest);
            if (available.empty())
                return line(language,
                            QT_TRANSLATE_NOOP("WindowingFailure",
                                              "the Qt platform plugin \"%1\" could not be loaded: "
                                              "there is no such plugin."),
                            {*plugin});
            return line(
                language,
                QT_TRANSLATE_NOOP("WindowingFailure",
                                  "the Qt platform plugin \"%1\" could not be loaded: there "
                                  "is no such plugin (there are: %2)."),
                {*plugin, available});
        }
        if (const auto plugin = quotedAfter(said, "Could not load the Qt platform plugin \"")) {
            if (*plugin == "xcb" || *plugin == "wayland" || *plugin == "wayland-egl")
                return line(language,
                            QT_TRANSLATE_NOOP("WindowingFailure",
                                              "there is no X11 or Wayland display to open a window "
                                              "on (Qt's platform plugin \"%1\" found none to "
                                              "connect to)."),
                            {*plugin});
            return line(language,
                        QT_TRANSLATE_NOOP("WindowingFailure",
                                          "the Qt platform plugin \"%1\" could not be started."),
                        {*plugin});
        }
    }
    std::string first = qtSaid.empty() ? std::string() : qtSaid.back();
    if (const auto end = first.find('\n'); end != std::string::npos)
        first.resize(end);
    return line(language, QT_TRANSLATE_NOOP("WindowingFailure", "no window can be opened: %1"),
                {first});
}

WindowingFailureAnswer::WindowingFailureAnswer(const QTranslator* language)
{
    g_language = language;
    g_previous = qInstallMessageHandler(answerQt);
}

WindowingFailureAnswer::~WindowingFailureAnswer()
{
    qInstallMessageHandler(g_previous);
    g_language = nullptr;
    const std::vector<HeldMessage> held = std::move(g_held);
    g_held.clear();
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        if (g_previous)
            g_previous(message.type, context, message.text);
    }
}

}  // namespace orvane
