// PNG decoding, file and pixel textures, the texture cache, filters, and renderer recreation.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/RenderTexture.h"

using namespace engine;
using rendertest::RenderTest;

using Textures = RenderTest;

TEST_F(Textures, APngDecodesToRgbaRowsFromTheTop) {
    const std::vector<uint8_t> px = rendertest::patternPixels(3, 2);
    Image image;
    ASSERT_TRUE(image.initWithFile(m_dir.write("p.png", rendertest::encodePng(3, 2, px))));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    // The pattern's green value is 16 times the row counted from the top, so a decoder that
    // returned the rows bottom first would fail this comparison.
    EXPECT_EQ(image.getData(), px);
}

TEST_F(Textures, GreyAndPalettePngsAreConvertedToRgba) {
    // A 2 × 1 grey PNG (colour type 0), values 0x40 and 0xC0, written with the simplified writer.
    png_image image;
    // libpng's simplified interface expects the structure zeroed and its version set before any
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    const uint8_t grey[2] = {0x40, 0xC0};
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out how many bytes the PNG needs; the second call
    // then writes them. A row stride of 0 tells libpng that the rows are tightly packed.
    png_image_write_to_memory(&image, nullptr, &size, 0, grey, 0, nullptr);
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey, 0, nullptr));

    Image decoded;
    ASSERT_TRUE(decoded.initWithPngData(bytes.data(), size, "grey"));
    // The single grey value is repeated in red, green and blue, and alpha is filled with 255
    // because the file has none.
    EXPECT_EQ(decoded.getData(), (std::vector<uint8_t>{0x40, 0x40, 0x40, 255, 0xC0, 0xC0, 0xC0, 255}));
}

TEST_F(Textures, MissingOrBrokenPngsGiveNullAndAReport) {
    const std::string good = rendertest::encodePng(4, 4, rendertest::patternPixels(4, 4));
    struct Case {
        const char* file;
        bool exists;
        std::string bytes;
        const char* reported;
    };
    // The cut file keeps the first half of a real PNG, so it starts correctly and only fails while
    // being decoded, unlike the text file, which is no PNG from its first byte.
    const Case cases[] = {
        {"missing.png", false, "", "not found"},
        {"empty.png", true, "", "not found or empty"},
        {"text.png", true, "hello, this is not a picture", "not a valid PNG"},
        {"cut.png", true, good.substr(0, good.size() / 2), "cut.png"},
    };
    for (const Case& c : cases) {
        m_problems.clear();
        const std::string path = c.exists ? m_dir.write(c.file, c.bytes) : m_dir.file(c.file);
        // The path is tried through the cache and then directly, so the single report expected
        // below covers both ways of loading.
        EXPECT_EQ(textures()->addImage(path), nullptr) << c.file;
        EXPECT_EQ(Texture2D::createWithFile(path), nullptr) << c.file;
        EXPECT_EQ(problemsContaining(c.reported), 1u) << c.file << ": asked for twice, reported once";
    }
    // A failed load must leave nothing behind, neither an entry in the cache nor a texture in the
    // backend.
    EXPECT_EQ(textures()->getTextureCount(), 0u);
    EXPECT_TRUE(backend()->textures().empty());
}

TEST_F(Textures, AFileTextureIsUploadedOnceCachedByPathAndSmoothByDefault) {
    // Has to come before the load, because the hash is taken as the pixels are uploaded.
    backend()->hashUploadedPixels();
    const std::string path = writePng("page.png", 8, 4);
    Texture2D* t = textures()->addImage(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 8);
    EXPECT_EQ(t->getPixelsHigh(), 4);
    EXPECT_EQ(t->getFilePath(), path);
    EXPECT_TRUE(t->isSmoothFilter());
    EXPECT_EQ(textures()->addImage(path), t);

    const NullBackend::TextureRecord* record = backend()->findTexture(t->getBackendId());
    ASSERT_NE(record, nullptr);
    const std::vector<uint8_t> px = rendertest::patternPixels(8, 4);
    EXPECT_EQ(record->pixelHash, NullBackend::hashPixels(px.data(), px.size()));
    EXPECT_TRUE(record->smooth);
    t->setSmoothFilter(false);
    // The filter changes on the texture that already exists; the count of one below shows that no
    // second upload was made for it.
    EXPECT_FALSE(backend()->findTexture(t->getBackendId())->smooth);
    EXPECT_EQ(backend()->textures().size(), 1u);
}

// A name asked for before is not looked up on disk again until the search paths change; the same
// file under two names is one texture.
TEST_F(Textures, ANameIsResolvedAgainOnlyAfterTheSearchPathsChange) {
    FileUtils* files = FileUtils::getInstance();
    // The search paths belong to a shared object that outlives the test, so they are kept here and
    // put back at the end.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    testsupport::TempDir other;
    const std::string path = writePng("named.png", 8, 4);
    // The two files share a name but differ in size, 8 x 4 against 2 x 2, so the width tells which
    // one was loaded.
    other.write("named.png", rendertest::encodePng(2, 2, rendertest::patternPixels(2, 2)));

    files->setSearchPaths({m_dir.path()});
    Texture2D* first = textures()->addImage("named.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textures()->addImage(path), first) << "the same file by its full path";
    // With the file gone, a lookup on disk would fail, so the next call can only succeed from the
    // remembered name.
    std::remove(path.c_str());
    EXPECT_EQ(textures()->addImage("named.png"), first) << "known by its name: no lookup on disk";

    files->setSearchPaths({other.path()});
    Texture2D* second = textures()->addImage("named.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPixelsWide(), 2);
    // Setting the paths forgets the remembered names again, even though this folder was used
    // before. The name is looked up afresh and its file has been removed.
    files->setSearchPaths({m_dir.path()});
    EXPECT_EQ(textures()->addImage("named.png"), nullptr) << "gone from the first folder";
    files->setSearchPaths(searchPaths);
}

TEST_F(Textures, UploadedPixelsAreHashedOnlyWhenAskedFor) {
    const std::vector<uint8_t> alpha = {1, 2, 3, 4, 5, 6};
    Texture2D* unhashed = Texture2D::createWithData(alpha.data(), PixelFormat::A8, 3, 2);
    const NullBackend::TextureRecord* before = backend()->findTexture(unhashed->getBackendId());
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->hasPixels);
    // A hash of 0 stands for one that was not computed, while hasPixels still records that data
    // was uploaded.
    EXPECT_EQ(before->pixelHash, 0u);

    backend()->hashUploadedPixels();
    Texture2D* hashed = Texture2D::createWithData(alpha.data(), PixelFormat::A8, 3, 2);
    const NullBackend::TextureRecord* after = backend()->findTexture(hashed->getBackendId());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->pixelHash, NullBackend::hashPixels(alpha.data(), alpha.size()));
    // Rules out the computed hash being 0 itself, which would make it look like the unhashed case
    // above.
    EXPECT_NE(after->pixelHash, 0u);
}

TEST_F(Textures, RecreationBringsTexturesTargetsAndProgramsBack) {
    Texture2D* file = textures()->addImage(writePng("page.png", 8, 4));
    file->setSmoothFilter(false);
    const std::vector<uint8_t> alpha = {1, 2, 3, 4, 5, 6};
    Texture2D* glyphs = Texture2D::createWithData(alpha.data(), PixelFormat::A8, 3, 2);
    RenderTexture* rt = RenderTexture::create(32, 16);
    Program* program = Program::createFromSources("void main(){}", "void main(){}");
    ProgramState* state = ProgramState::create(program);

    // A context loss: every backend object is gone.
    auto fresh = std::make_unique<NullBackend>();
    // Switched on before the backend is handed over, as setBackend uploads the textures again
    // straight away.
    fresh->hashUploadedPixels();
    // Ownership moves to the renderer. From here backend() returns the new object, so every
    // identifier is read again from its owner below.
    renderer()->setBackend(std::move(fresh));

    const NullBackend::TextureRecord* f = backend()->findTexture(file->getBackendId());
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> px = rendertest::patternPixels(8, 4);
    EXPECT_EQ(f->pixelHash, NullBackend::hashPixels(px.data(), px.size())) << "reloaded from its file";
    EXPECT_FALSE(f->smooth) << "the filter is kept";
    const NullBackend::TextureRecord* g = backend()->findTexture(glyphs->getBackendId());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->format, PixelFormat::A8);
    EXPECT_EQ(g->pixelHash, NullBackend::hashPixels(alpha.data(), alpha.size())) << "re-uploaded from its pixels";
    const TextureId target = rt->getTexture()->getBackendId();
    ASSERT_NE(backend()->findTexture(target), nullptr);
    EXPECT_FALSE(backend()->findTexture(target)->hasPixels) << "render texture content is lost";
    // The target must exist under its new identifier and also point to the new texture; one still
    // tied to the old texture would draw nowhere.
    ASSERT_EQ(backend()->renderTargets().count(rt->getTexture()->getRenderTargetId()), 1u);
    EXPECT_EQ(backend()->renderTargets().at(rt->getTexture()->getRenderTargetId()), target);
    ASSERT_EQ(backend()->programs().count(program->getBackendId()), 1u);
    EXPECT_EQ(backend()->programs().at(program->getBackendId()).vertexSource, "void main(){}");
    // The state keeps the same program object. Only the backend identifier inside the program is
    // renewed, so holders of the program need no update.
    EXPECT_EQ(state->getProgram(), program);
    // One texture each for the file, the glyph pixels and the render texture, with none uploaded
    // twice.
    EXPECT_EQ(backend()->textures().size(), 3u);
}

TEST_F(Textures, AContextLossAnnouncesRecreationOnceWithTheTexturesAlreadyBack) {
    Texture2D* file = textures()->addImage(writePng("page.png", 8, 4));
    const TextureId before = file->getBackendId();
    int heard = 0;
    bool textureBack = false;
    auto* listener = EventListenerCustom::create("event_renderer_recreated", [&](EventCustom*) {
        ++heard;
        // Looked at inside the callback on purpose: checked after loseContext, it would pass even
        // if the announcement came before the textures were back.
        textureBack = file->getBackendId() != before && backend()->findTexture(file->getBackendId()) != nullptr;
    });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    m_host.loseContext();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(textureBack);
    // The callback refers to this test's local variables, and the dispatcher lives on in the
    // director, so the listener must go before they do.
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(Textures, RecreateOnTheSameBackendReplacesTheHandles) {
    Texture2D* file = textures()->addImage(writePng("page.png", 8, 4));
    const TextureId before = file->getBackendId();
    // The backend object stays the same here, so the old identifier could still look plausible;
    // the test wants a new one that the backend knows.
    renderer()->recreate();
    EXPECT_NE(file->getBackendId(), before);
    EXPECT_NE(backend()->findTexture(file->getBackendId()), nullptr);
}

TEST_F(Textures, AFreedTextureLeavesTheBackend) {
    const std::vector<uint8_t> px = rendertest::patternPixels(2, 2);
    Texture2D* t = Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 2, 2);
    // Holds the texture through the drain, which gives up the reference from its creation.
    t->retain();
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(backend()->textures().size(), 1u);
    // This was the last reference, so the texture is destroyed at once and takes its backend
    // object with it, without waiting for another drain.
    t->release();
    EXPECT_TRUE(backend()->textures().empty());
}
