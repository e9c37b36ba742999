#include "tools/ScreensAuditShot.h"

#include <vector>

#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "play/CxLayerVantoFront.h"
#include "play/CxSceneVantoGame.h"
#include "play/CxSpriteLoupe.h"
#include "tools/ScreensAuditDriver.h"
#include "tools/ScreensAuditPixels.h"
#include "tools/ScreensAuditScene.h"

namespace {

struct Shadow {
    engine::Label* label;
    engine::Color4B color;
    engine::Size offset;
    int blur;
};

bool drawAndRead(AuditDriver& driver, int width, int height, AuditImage& image, std::string& error) {
    driver.redraw();
    return readFramebuffer(width, height, image, error);
}

// The text as the labels' own colours draw it: shadows are no part of the glyphs' contrast.
bool drawWithoutShadows(AuditDriver& driver, const AuditScene& scene, int width, int height, AuditImage& image,
                        std::string& error) {
    std::vector<Shadow> shadows;
    for (const AuditLabel& entry : scene.labels) {
        engine::Label* label = entry.label;
        if (!label->isShadowEnabled()) continue;
        shadows.push_back({label, label->getShadowColor(), label->getShadowOffset(), label->getShadowBlur()});
        label->disableShadow();
    }
    const bool read = drawAndRead(driver, width, height, image, error);
    for (const Shadow& s : shadows) s.label->enableShadow(s.color, s.offset, s.blur);
    return read;
}

bool drawWithoutLabels(AuditDriver& driver, const AuditScene& scene, int width, int height, AuditImage& image,
                       std::string& error) {
    for (const AuditLabel& entry : scene.labels) entry.label->setVisible(false);
    const bool read = drawAndRead(driver, width, height, image, error);
    for (const AuditLabel& entry : scene.labels) entry.label->setVisible(true);
    return read;
}

// The screen without the glyphs of each text, the label of its group drawn last, but with what is
// drawn beneath them, its outline or rim included; shadows off, as in the text's own picture.
bool drawUnderTexts(AuditDriver& driver, const AuditScene& scene, int width, int height, AuditImage& image,
                    std::string& error) {
    struct Hidden {
        engine::Label* label;
        uint8_t opacity;
        bool cascades;
    };
    std::vector<Hidden> hidden;
    for (engine::Label* label : groupTexts(scene)) {
        // Its own glyphs go; a rim drawn as its child keeps its own opacity.
        hidden.push_back({label, label->getOpacity(), label->isCascadeOpacityEnabled()});
        label->setCascadeOpacityEnabled(false);
        label->setOpacity(0);
    }
    const bool read = drawWithoutShadows(driver, scene, width, height, image, error);
    for (const Hidden& h : hidden) {
        h.label->setOpacity(h.opacity);
        h.label->setCascadeOpacityEnabled(h.cascades);
    }
    return read;
}

// The lens of a held carton, when it shows: compared with the field drawn without it and the HUD.
bool checkShownLens(AuditDriver& driver, const AuditScene& scene, const AuditImage& seen, int width, int height,
                    AuditFindings& findings, std::string& error) {
    auto* game = dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene());
    CxSpriteLoupe* lens = game ? game->m_loupe : nullptr;
    if (!lens || !lens->isVisible()) return true;
    engine::Node* hud = game->m_frontLayer;
    const bool hudShown = hud && hud->isVisible();
    lens->setVisible(false);
    if (hud) hud->setVisible(false);
    AuditImage field;
    const bool read = drawAndRead(driver, width, height, field, error);
    lens->setVisible(true);
    if (hud) hud->setVisible(hudShown);
    if (!read) return false;
    checkLens(seen, field, worldBoxOf(lens), CxSpriteLoupe::kWindowSize, scene.window, findings);
    return true;
}

}  // namespace

bool auditRunningScreen(AuditDriver& driver, int width, int height, AuditImage& seen, AuditFindings& findings,
                        std::string& error) {
    if (!drawAndRead(driver, width, height, seen, error)) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const AuditBox window{screen.m_screenLeft, screen.m_screenBottom, screen.m_screenRight, screen.m_screenTop};
    AuditScene scene = readAuditScene(engine::Director::getInstance()->getRunningScene(), window);
    AuditImage withText;
    AuditImage withoutText;
    AuditImage underText;
    if (!drawWithoutShadows(driver, scene, width, height, withText, error) ||
        !drawWithoutLabels(driver, scene, width, height, withoutText, error) ||
        !drawUnderTexts(driver, scene, width, height, underText, error))
        return false;
    markHiddenLabels(scene, withText, withoutText);
    checkLabelPlaces(scene, findings);
    checkLabelOverlaps(scene, findings);
    checkButtons(scene, findings);
    checkTextPixels(scene, withText, withoutText, underText, findings);
    if (!checkShownLens(driver, scene, seen, width, height, findings, error)) return false;
    driver.redraw();  // the frame as seen again, for anyone reading the framebuffer next
    return true;
}
