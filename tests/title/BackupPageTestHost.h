#pragma once
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"
#include "tests/title/SelectTestHost.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleBackup.h"

namespace selecttest {

// The backup page on a host scene with its question dialog, as the title scene sets them up, on a
// save folder of its own that holds no file yet (a first start). The page's button presses are kept
// in `pressed`; the query proxy opens question 4 on the dialog.
class BackupPageTest : public SelectTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SelectTest::SetUp());
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        ASSERT_TRUE(model().load(0));  // a first start: no file yet
        host = HostScene::create();
        engine::Director::getInstance()->replaceScene(host);
        ui.step();
        page = CxLayerTitleBackup::create();
        ASSERT_NE(page, nullptr);
        host->addChild(page, 5, 10005);
        query = CxLayerQuery::create();
        ASSERT_NE(query, nullptr);
        host->addChild(query, 7, 10007);
        query->setEnable(false);  // a page of the title scene that is not shown
        // What the title scene does with the proxy button: question 4, set up by the page.
        page->setMenuCallback([this](engine::Ref* sender) {
            const int tag = static_cast<engine::Node*>(sender)->getTag();
            pressed.push_back(tag);
            if (tag == CxLayerTitleBackup::kTagQueryProxy) page->onSetupLayerQuery(query, 4);
        });
        page->onPreShow();
        page->setEnable(true);
    }

    testsupport::TempDir m_dir;
    HostScene* host = nullptr;
    CxLayerTitleBackup* page = nullptr;
    CxLayerQuery* query = nullptr;
};

}  // namespace selecttest
