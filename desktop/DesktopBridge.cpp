/*
 * Opens web links by starting xdg-open as a child process, and hands shared texts to the host's
 * clipboard function. A link that cannot be opened is printed with the reason, so the request
 * still shows. Started openers are remembered by process id and collected later, without the game
 * ever waiting for one.
 */
#include "desktop/DesktopBridge.h"

#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "desktop/WebLink.h"

namespace desktop {

namespace {

constexpr const char* kOpener = "xdg-open";

}  // namespace

DesktopBridge::DesktopBridge(std::FILE* out, Clipboard clipboard)
    : PrintingBridge(out), m_clipboard(std::move(clipboard)) {}

void DesktopBridge::openWebLink(const char* what, const std::string& url, const std::string& shown) {
    const std::string opener = findOnPath(kOpener);
    if (opener.empty()) {
        print(std::string(what) + ": " + shown + " (no " + kOpener + " on PATH to open it)");
        return;
    }
    // Ended openers are collected only here, when the next link is opened, so one that has ended
    // stays a zombie process until then.
    reapOpeners();
    std::string error;
    const pid_t pid = startOpener(opener, url, error);
    if (pid < 0) {
        print(std::string(what) + ": " + shown + " (" + opener + " did not start: " + error + ")");
        return;
    }
    m_openers.push_back(pid);
    print(std::string(what) + ": opening " + shown + " with " + opener);
}

void DesktopBridge::reapOpeners() {
    // With WNOHANG, waitpid returns 0 while the child still runs, and only then is the id kept.
    // The child's id (it ended) and -1 (there is nothing to wait for) both drop it.
    m_openers.erase(std::remove_if(m_openers.begin(), m_openers.end(),
                                   [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                    m_openers.end());
}

void DesktopBridge::requestSendSnsMsg(int kind, const char* text, engine::Image*) {
    const std::string message = text ? text : "";
    // An empty std::function must not be called, so its presence is tested before the text is
    // passed on.
    const char* clipboard = !m_clipboard           ? "no clipboard"
                            : m_clipboard(message) ? "copied to the clipboard"
                                                   : "the clipboard refused it";
    print("share (kind " + std::to_string(kind) + ", " + clipboard + "): " + message);
}

}  // namespace desktop
