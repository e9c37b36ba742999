#pragma once
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/CxPlatformBridgeAbstruct.h"

namespace desktop {

// The platform bridge of the desktop host, so that what the game asks of a phone's platform shows:
// - quitting sets a flag on which the host's run ends, as a phone leaves the game (the background
//   notice, which saves, then exit);
// - web pages and the review page (the string table's "market_url_long_and") open with xdg-open
//   when $PATH has one, and only for http and https links; otherwise they are printed;
// - a shared text goes to the clipboard when the host has one, and is printed;
// - leaderboard, chat and advertisement requests print one line each.
// Every line goes to `out`, starting with "[zellrun] ".
class DesktopBridge : public CxPlatformBridgeAbstruct {
public:
    // Puts a text on the clipboard; false when it could not. Empty when the host has no clipboard.
    using Clipboard = std::function<bool(const std::string& text)>;

    DesktopBridge(std::FILE* out, Clipboard clipboard);

    void requestFinish() override;
    void requestWeb(const char* url) override;
    void requestReview() override;
    // The leaderboard requests print their lines, so the ranking buttons stay enabled.
    bool isValidScoreBoard() override;
    void requestSendRecordToScoreBoard() override;
    void requestShowScoreBoard() override;
    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override;
    void requestShowChat() override;
    void requestShowBannerAd() override;
    void requestShowWallAd(int kind) override;

    bool isFinishRequested() const { return m_finishRequested; }

private:
    // `what` ("web page", "review page") names the request in the printed line.
    void openLink(const char* what, const std::string& url);
    // Collects the openers that have ended.
    void reapOpeners();
    void print(const std::string& line);

    std::FILE* m_out;
    Clipboard m_clipboard;
    bool m_finishRequested = false;
    std::vector<pid_t> m_openers;  // started and not yet collected
};

}  // namespace desktop
