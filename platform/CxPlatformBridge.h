#pragma once
#include "app/CxPlatformBridgeAbstruct.h"

// The platform bridge on Android: every request calls an instance method of the Java object that
// the static method "get" of "com/pellan/vomal/zellrun/PlatformBridge" returns. A request does
// nothing when no Java VM loaded the library, when the calling thread is not attached to it, or
// when the bridge object or the method cannot be found; no Java exception is left pending.
class CxPlatformBridge : public CxPlatformBridgeAbstruct {
public:
    static CxPlatformBridge m_thisGlobal;

    void onLaunch() override;
    void requestFinish() override;
    void requestWeb(const char* url) override;
    void requestReview() override;
    bool isValidScoreBoard() override;
    void requestSendRecordToScoreBoard() override;
    void requestShowScoreBoard() override;
    bool isValidSns(int kind) override;
    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override;
    void requestShowChat() override;
    void requestShowBannerAd() override;
    void requestShowWallAd(int kind) override;
};
