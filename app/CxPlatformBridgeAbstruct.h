#pragma once

namespace engine {
class Image;
}

// What the game asks of the phone's platform: leaderboards, sharing, advertisements, the store's
// review page, web pages and quitting. Every request does nothing and every query answers false
// here; the platform's own bridge overrides them.
class CxPlatformBridgeAbstruct {
public:
    virtual ~CxPlatformBridgeAbstruct() = default;

    virtual void onLaunch();
    virtual void requestFinish();
    virtual void requestWeb(const char* url);
    virtual void requestReview();
    virtual bool isValidScoreBoard();
    virtual void requestSendRecordToScoreBoard();
    virtual void requestSendRecordToAchievement();
    virtual void requestShowScoreBoard();
    virtual bool isValidSns(int kind);
    virtual void requestSendSnsMsg(int kind, const char* text, engine::Image* image);
    virtual void requestShowChat();
    virtual void requestShowBannerAd();
    virtual void requestShowWallAd(int kind);
};
