#include "web/host/WebBridge.h"

#include <emscripten.h>

#include <cstdio>

#include "ccx/CCxStringResource.h"
#include "desktop/WebLink.h"

namespace {

// The store page of the game, where a phone's review prompt leads.
constexpr const char* kReviewUrlKey = "market_url_long_and";

EM_JS(void, page_open_tab, (const char* url), { Module.zellrunBridge.openTab(UTF8ToString(url)); });
EM_JS(void, page_share, (const char* text), { Module.zellrunBridge.share(UTF8ToString(text)); });

}  // namespace

namespace web {

void WebBridge::print(const std::string& line) {
    std::printf("[zellrun] %s\n", line.c_str());
    std::fflush(stdout);
}

void WebBridge::requestFinish() {
    m_finishRequested = true;
    print("quit: the game asked to finish");
}

void WebBridge::requestWeb(const char* url) {
    openLink("web page", url ? url : "");
}

void WebBridge::requestReview() {
    openLink("review page", ccx::CCxStringResource::m_thisGlobal.getString(kReviewUrlKey));
}

void WebBridge::openLink(const char* what, const std::string& url) {
    const std::string shown = desktop::printableLine(url);
    if (!desktop::isWebLink(url)) {
        print(std::string(what) + ": not opened, not an http or https link: \"" + shown + "\"");
        return;
    }
    page_open_tab(url.c_str());
    print(std::string(what) + ": opening " + shown + " in a new tab");
}

bool WebBridge::isValidScoreBoard() {
    return true;
}

void WebBridge::requestSendRecordToScoreBoard() {
    print("leaderboard: send the records");
}

void WebBridge::requestShowScoreBoard() {
    print("leaderboard: show");
}

void WebBridge::requestSendSnsMsg(int kind, const char* text, engine::Image*) {
    const std::string message = text ? text : "";
    page_share(message.c_str());
    print("share (kind " + std::to_string(kind) + "): " + desktop::printableLine(message));
}

void WebBridge::requestShowChat() {
    print("chat: show");
}

void WebBridge::requestShowBannerAd() {
    print("advertisement: banner");
}

void WebBridge::requestShowWallAd(int kind) {
    print("advertisement: wall (kind " + std::to_string(kind) + ")");
}

}  // namespace web
