/*
 * Carries out web links and shares through the page's JavaScript bridge, and prints a line to
 * stdout for each, by way of PrintingBridge.
 */
#include "web/host/WebBridge.h"

#include <emscripten.h>

#include <cstdio>

#include "desktop/WebLink.h"

namespace {

EM_JS(void, page_open_tab, (const char* url), { Module.zellrunBridge.openTab(UTF8ToString(url)); });
EM_JS(void, page_share, (const char* text), { Module.zellrunBridge.share(UTF8ToString(text)); });

}  // namespace

namespace web {

WebBridge::WebBridge() : PrintingBridge(stdout) {}

void WebBridge::openWebLink(const char* what, const std::string& url, const std::string& shown) {
    page_open_tab(url.c_str());
    print(std::string(what) + ": opening " + shown + " in a new tab");
}

void WebBridge::requestSendSnsMsg(int kind, const char* text, engine::Image*) {
    // A null text is shared as an empty one, since a std::string must not be built from null.
    const std::string message = text ? text : "";
    page_share(message.c_str());
    print("share (kind " + std::to_string(kind) + "): " + desktop::printableLine(message));
}

}  // namespace web
