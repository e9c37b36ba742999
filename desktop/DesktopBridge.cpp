#include "desktop/DesktopBridge.h"

#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "ccx/CCxStringResource.h"
#include "desktop/WebLink.h"

namespace desktop {

namespace {

constexpr const char* kOpener = "xdg-open";
// The store page of the game, where a phone's review prompt leads.
constexpr const char* kReviewUrlKey = "market_url_long_and";

}  // namespace

DesktopBridge::DesktopBridge(std::FILE* out, Clipboard clipboard) : m_out(out), m_clipboard(std::move(clipboard)) {}

void DesktopBridge::print(const std::string& line) {
    std::fprintf(m_out, "[zellrun] %s\n", line.c_str());
    std::fflush(m_out);
}

void DesktopBridge::requestFinish() {
    m_finishRequested = true;
    print("quit: the game asked to finish");
}

void DesktopBridge::requestWeb(const char* url) {
    openLink("web page", url ? url : "");
}

void DesktopBridge::requestReview() {
    openLink("review page", ccx::CCxStringResource::m_thisGlobal.getString(kReviewUrlKey));
}

void DesktopBridge::openLink(const char* what, const std::string& url) {
    const std::string shown = printableLine(url);
    if (!isWebLink(url)) {
        print(std::string(what) + ": not opened, not an http or https link: \"" + shown + "\"");
        return;
    }
    const std::string opener = findOnPath(kOpener);
    if (opener.empty()) {
        print(std::string(what) + ": " + shown + " (no " + kOpener + " on PATH to open it)");
        return;
    }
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
    m_openers.erase(std::remove_if(m_openers.begin(), m_openers.end(),
                                   [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                    m_openers.end());
}

bool DesktopBridge::isValidScoreBoard() {
    return true;
}

void DesktopBridge::requestSendRecordToScoreBoard() {
    print("leaderboard: send the records");
}

void DesktopBridge::requestShowScoreBoard() {
    print("leaderboard: show");
}

void DesktopBridge::requestSendSnsMsg(int kind, const char* text, engine::Image*) {
    const std::string message = text ? text : "";
    const char* clipboard = !m_clipboard           ? "no clipboard"
                            : m_clipboard(message) ? "copied to the clipboard"
                                                   : "the clipboard refused it";
    print("share (kind " + std::to_string(kind) + ", " + clipboard + "): " + message);
}

void DesktopBridge::requestShowChat() {
    print("chat: show");
}

void DesktopBridge::requestShowBannerAd() {
    print("advertisement: banner");
}

void DesktopBridge::requestShowWallAd(int kind) {
    print("advertisement: wall (kind " + std::to_string(kind) + ")");
}

}  // namespace desktop
