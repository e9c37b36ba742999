/*
 * Answers the game's platform requests by printing a line for each, apart from links, which pass a
 * check before they reach the host. Both the web page and the review request go through openLink,
 * and only an http or https link gets on to the derived class's openWebLink. A quit request stops
 * nothing by itself: it sets a flag that the host's loop has to poll.
 */
#include "desktop/PrintingBridge.h"

#include "ccx/CCxStringResource.h"
#include "desktop/WebLink.h"

namespace desktop {

namespace {

// The store page of the game, where a phone's review prompt leads.
constexpr const char* kReviewUrlKey = "market_url_long_and";

}  // namespace

// The stream is borrowed: it must outlive the bridge and is not closed here.
PrintingBridge::PrintingBridge(std::FILE* out) : m_out(out) {}

void PrintingBridge::print(const std::string& line) {
    std::fprintf(m_out, "[zellrun] %s\n", line.c_str());
    // Flushed after each line so that it appears at once even when the output is a pipe or a file,
    // which is usually buffered in blocks.
    std::fflush(m_out);
}

void PrintingBridge::requestFinish() {
    m_finishRequested = true;
    print("quit: the game asked to finish");
}

void PrintingBridge::requestWeb(const char* url) {
    openLink("web page", url ? url : "");
}

void PrintingBridge::requestReview() {
    openLink("review page", ccx::CCxStringResource::m_thisGlobal.getString(kReviewUrlKey));
}

void PrintingBridge::openLink(const char* what, const std::string& url) {
    // Made before the check because a refused link is printed as well. Messages use this form,
    // while the opener gets the original url.
    const std::string shown = printableLine(url);
    if (!isWebLink(url)) {
        print(std::string(what) + ": not opened, not an http or https link: \"" + shown + "\"");
        return;
    }
    openWebLink(what, url, shown);
}

bool PrintingBridge::isValidScoreBoard() {
    return true;
}

void PrintingBridge::requestSendRecordToScoreBoard() {
    print("leaderboard: send the records");
}

void PrintingBridge::requestShowScoreBoard() {
    print("leaderboard: show");
}

void PrintingBridge::requestShowChat() {
    print("chat: show");
}

void PrintingBridge::requestShowBannerAd() {
    print("advertisement: banner");
}

void PrintingBridge::requestShowWallAd(int kind) {
    print("advertisement: wall (kind " + std::to_string(kind) + ")");
}

}  // namespace desktop
