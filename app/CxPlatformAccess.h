#pragma once

class CxPlatformBridgeAbstruct;

// The one holder through which the game reaches the platform bridge. The bridge is null until the
// platform's start-up hook installs one; every caller tests it and skips the call while it is null.
class CxPlatformAccess {
public:
    static CxPlatformAccess m_thisGlobal;

    virtual ~CxPlatformAccess() = default;

    CxPlatformBridgeAbstruct* m_bridge = nullptr;  // not owned
};
