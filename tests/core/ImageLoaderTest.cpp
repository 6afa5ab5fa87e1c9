#include "framework/core/resources/ImageLoader.h"
#include "engine/render/TextureCache.h"
#include "framework/core/QELCoreInit.h"
#include "framework/core/resources/ImageCache.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/EventLoop.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using engine::Node;
using qel::ImageCache;
using qel::ImageLoader;

class ImageLoaderTest : public test::DeviceTest {
protected:
    ImageLoaderTest() {
        qel::QELCoreInit(true, false, true);
        EXPECT_TRUE(engine::Image(200, 50, engine::kWhite).save(dataDir() / "picture"));
        m_server.serve("/pictures/a.png", {test::readFile(dataDir() / "picture")});
        m_server.serve("/garbage.png", {"no picture"});
    }

    engine::RefPtr<ImageLoader> load(const std::string& path, engine::RefPtr<Node> failureNode = nullptr) {
        auto loader = ImageLoader::create(m_server.url(path), m_placeholder, true, std::move(failureNode), {100, 100});
        loader->load();
        return loader;
    }

    LoopbackServer m_server;
    engine::RefPtr<Node> m_placeholder = Node::create();
};

TEST_F(ImageLoaderTest, APictureIsDownloadedOnceAndScaledToSize) {
    const auto first = load("/pictures/a.png", Node::create());
    EXPECT_EQ(m_placeholder->getParent(), first);
    ASSERT_TRUE(deliverEventsUntilIdle());
    ASSERT_EQ(first->getChildren().size(), 1u);
    EXPECT_EQ(first->getChildren().front()->getBoundingBox().size(), (engine::Size{100, 100}));

    engine::TextureCache::getInstance().removeAllTextures();
    const auto second = load("/pictures/a.png");
    EXPECT_EQ(m_placeholder->getParent(), nullptr);
    EXPECT_EQ(m_server.requests().size(), 1u);

    const std::string file = ImageCache::getFolder() + "YS5wbmc=";
    const int64_t size = qel::CommonUtils::getFileSize(file);
    EXPECT_TRUE(ImageLoader::clearLocalCache(size + 1) && std::filesystem::exists(file));
    EXPECT_TRUE(ImageLoader::clearLocalCache(size) && std::filesystem::is_empty(ImageCache::getFolder()));
}

TEST_F(ImageLoaderTest, AFailureShowsTheFailureNodeOrKeepsThePlaceholder) {
    for (const char* path : {"/missing.png", "/garbage.png"}) {
        const auto sorry = Node::create();
        const auto withNode = load(path, sorry);
        EXPECT_FALSE(sorry->isVisible());
        ASSERT_TRUE(deliverEventsUntilIdle());
        EXPECT_TRUE(sorry->isVisible());
        EXPECT_EQ(m_placeholder->getParent(), nullptr);

        const auto withoutNode = load(path);
        ASSERT_TRUE(deliverEventsUntilIdle());
        EXPECT_EQ(m_placeholder->getParent(), withoutNode);
    }
}

TEST_F(ImageLoaderTest, ANodeMayGoWhileItsDownloadRuns) {
    load("/pictures/a.png");
    ASSERT_TRUE(deliverEventsUntilIdle());
    EXPECT_EQ(m_server.requests().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(ImageCache::getFolder()));
}

} // namespace
