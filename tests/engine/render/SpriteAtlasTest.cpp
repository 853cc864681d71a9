/*
 * Writes small asset folders into a temporary directory and checks how atlases, sprites, textures
 * and fonts are loaded from them, including input that must be turned down. The fixture points the
 * asset path at that directory, and the loaders then find files by paths relative to it. Their
 * caches are static and outlive a test, so they are emptied on both sides of one. The PNG files
 * consist of a header alone, which is enough for the loader to learn their size. The last test
 * reads the project's real assets instead.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The header of a PNG of the given size (all the engine reads of an image file).
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The length is passed explicitly because the literal contains zero bytes, which would
    // otherwise end the string early. These 16 bytes are the PNG signature, the chunk length and
    // the chunk name.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {w, h}) {
        // PNG stores numbers with the high byte first, so 256 is written as 00 00 01 00. Width and
        // height fill bytes 16 to 23.
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(char((v >> shift) & 0xFF));
    }
    return s + std::string("\x08\x06\0\0\0", 5);
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldAssets = eng::Application::assetPath();
        // The test's name is part of the path, so tests running side by side do not write into
        // each other's files.
        root = fs::temp_directory_path() /
               ("kestrova-atlas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "SpriteAtlases/UI");
        eng::Application::SetAssetPath(root.string());
        ClearCaches();
    }
    void TearDown() override {
        // Cached entries are keyed by paths that other tests use too, such as
        // SpriteAtlases/UI/Atlas, so leftovers would answer for files that no longer exist.
        ClearCaches();
        eng::Application::SetAssetPath(m_oldAssets);
        fs::remove_all(root);
    }
    static void ClearCaches() {
        eng::SpriteAtlas::ClearCache();
        eng::Sprite::ClearCache();
        eng::Texture::ClearCache();
        eng::Font::ClearCache();
        eng::Resources::ClearCache();
    }
    void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before a loader opens the file.
        std::ofstream(root / path, std::ios::binary) << bytes;
    }
    fs::path root;

private:
    std::string m_oldAssets;
};

TEST_F(SpriteAtlasTest, ReadsSpritesAndLeavesOutBadRectangles) {
    Write("SpriteAtlases/UI/Atlas.png", PngHeader(256, 128));
    Write("SpriteAtlases/UI/Atlas.json", R"({"texture": "Atlas.png", "sprites": {
        "Btn": {"x": 10, "y": 20, "w": 100, "h": 50, "pivot": [0.5, 0], "border": [8, 4, 8, 4], "ppu": 1},
        "Plain": {"x": 0, "y": 0, "w": 16, "h": 16},
        "Folded": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [10, 0, 10, 0]},
        "Outside": {"x": 200, "y": 0, "w": 100, "h": 16},
        "Broken": {"x": "a"}}})");
    auto atlas = eng::SpriteAtlas::Load("SpriteAtlases/UI/Atlas");
    ASSERT_TRUE(atlas);
    // Btn, Plain and Folded remain. Outside would reach x 200 + 100 = 300 in a texture 256 wide,
    // and Broken has text where a number belongs; neither stops the rest from loading.
    EXPECT_EQ(atlas->sprites().size(), 3u);
    auto btn = atlas->GetSprite("Btn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->rect(), (eng::PixelRect{10, 20, 100, 50}));
    EXPECT_EQ(btn->pivot(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(btn->border(), (std::array<float, 4>{8, 4, 8, 4}));
    EXPECT_EQ(btn->pixelsPerUnit(), 1);
    ASSERT_TRUE(btn->texture());
    EXPECT_EQ(btn->texture()->width(), 256);
    EXPECT_EQ(btn->texture()->file(), root / "SpriteAtlases/UI/Atlas.png");
    auto plain = atlas->GetSprite("Plain");
    // Plain gives no scale, pivot or border, so this and the next line show the defaults.
    EXPECT_EQ(plain->pixelsPerUnit(), 100);
    EXPECT_EQ(plain->pivot(), eng::Vec2(0.5f, 0.5f));
    // Left and right borders of 10 need 20 texels, but the sprite is 16 wide. The sprite itself is
    // kept.
    EXPECT_FALSE(atlas->GetSprite("Folded")->hasBorder()); // borders that cross are dropped
    EXPECT_FALSE(atlas->GetSprite("Outside"));
    EXPECT_EQ(eng::SpriteAtlas::Load("SpriteAtlases/UI/Atlas"), atlas); // cached
}

// Records the textures announced to the renderer.
class PreparingRenderer : public eng::Renderer {
public:
    void Submit(const eng::DrawList&) override {}
    // Keeps the file path, not the texture, so the record does not depend on how long the texture
    // lives.
    void Prepare(const eng::Texture& texture) override { prepared.push_back(texture.file()); }
    std::vector<fs::path> prepared;
};

TEST_F(SpriteAtlasTest, ALoadedTextureIsAnnouncedToTheRendererOnce) {
    Write("SpriteAtlases/UI/Atlas.png", PngHeader(64, 64));
    Write("SpriteAtlases/UI/Atlas.json",
          R"({"texture": "Atlas.png", "sprites": {"A": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    PreparingRenderer renderer;
    eng::Renderer::SetCurrent(&renderer);
    ASSERT_TRUE(eng::SpriteAtlas::Load("SpriteAtlases/UI/Atlas"));
    ASSERT_TRUE(eng::Texture::Load("SpriteAtlases/UI/Atlas.png")); // the same texture, cached
    EXPECT_FALSE(eng::Texture::Load("SpriteAtlases/UI/Missing.png"));
    eng::Renderer::SetCurrent(nullptr);
    // One entry for two successful loads: the atlas load announces the texture, the direct load
    // finds it in the cache, and the missing file is never announced.
    EXPECT_EQ(renderer.prepared, std::vector<fs::path>{root / "SpriteAtlases/UI/Atlas.png"});
}

TEST_F(SpriteAtlasTest, FindsSpritesByNameInAtlasesThenLoose) {
    Write("SpriteAtlases/UI/B.png", PngHeader(64, 64));
    Write("SpriteAtlases/UI/B.json",
          R"({"texture": "B.png", "sprites": {"Shared": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    Write("SpriteAtlases/A.png", PngHeader(64, 64));
    Write("SpriteAtlases/A.json",
          R"({"texture": "A.png", "sprites": {"Shared": {"x": 8, "y": 0, "w": 8, "h": 8},
        "OnlyA": {"x": 0, "y": 8, "w": 8, "h": 8}}})");
    Write("Images/Loose.png", PngHeader(30, 20));
    // A bare name searches every atlas, in path order, the first time it is needed.
    auto shared = eng::Sprite::Find("Shared");
    ASSERT_TRUE(shared);
    // A sorts before UI/B, so the bare name gives A's sprite at x 8. The form "atlas:name" on the
    // next line goes straight to B's, at x 0.
    EXPECT_EQ(shared->rect().x, 8);
    EXPECT_EQ(eng::Sprite::Find("SpriteAtlases/UI/B:Shared")->rect().x, 0);
    EXPECT_TRUE(eng::Sprite::Find("OnlyA"));
    auto loose = eng::Sprite::Find("Images/Loose");
    ASSERT_TRUE(loose);
    // A loose image becomes one sprite covering the whole file, so its size is the PNG's.
    EXPECT_EQ(loose->size(), eng::Vec2(30, 20));
    EXPECT_FALSE(eng::Sprite::Find("Nowhere"));
    EXPECT_FALSE(eng::Sprite::Find("../Images/Loose"));
}

TEST_F(SpriteAtlasTest, AtlasWithoutItsTextureIsRefused) {
    Write("SpriteAtlases/UI/NoTex.json", R"({"texture": "Missing.png", "sprites": {}})");
    // The text is 28 bytes, longer than the 24 that hold the size, so it is refused for its
    // content and not for being short.
    Write("SpriteAtlases/UI/Bad.png", "not a png at all, not at all");
    Write("SpriteAtlases/UI/Bad.json", R"({"texture": "Bad.png", "sprites": {}})");
    EXPECT_FALSE(eng::SpriteAtlas::Load("SpriteAtlases/UI/NoTex"));
    EXPECT_FALSE(eng::SpriteAtlas::Load("SpriteAtlases/UI/Bad"));
    EXPECT_FALSE(eng::SpriteAtlas::Load("SpriteAtlases/UI/Absent"));
}

TEST(PngSizeTest, ReadsOnlyWellFormedHeaders) {
    EXPECT_EQ(eng::ReadPngSize(PngHeader(720, 1280))->height, 1280);
    // The height ends at byte 24, so 23 bytes cut off its last one.
    EXPECT_FALSE(eng::ReadPngSize(PngHeader(720, 1280).substr(0, 23)));
    EXPECT_FALSE(eng::ReadPngSize(PngHeader(0, 10)));
    // PNG limits a side to 2^31 - 1, and 2^31 would not fit a signed 32-bit integer either.
    EXPECT_FALSE(eng::ReadPngSize(PngHeader(1u << 31, 10)));
    std::string wrongChunk = PngHeader(4, 4);
    // Byte 12 is the first letter of the chunk name IHDR; signature and size stay valid.
    wrongChunk[12] = 'X';
    EXPECT_FALSE(eng::ReadPngSize(wrongChunk));
}

TEST_F(SpriteAtlasTest, FontsComeFromTheManifest) {
    // A font entry is either a plain path or an object that adds the index of a face within a
    // collection file. The test writes the manifest but no font files.
    Write("Fonts/manifest.json", R"({"fonts": {
        "NotoSansThai-Regular": "/usr/share/fonts/thai.ttf",
        "NotoSansCJKkr-Regular": {"file": "/usr/share/fonts/cjk.ttc", "index": 1}},
        "default": "NotoSansThai-Regular"})");
    auto thai = eng::Font::Load("Fonts/NotoSansThai-Regular");
    ASSERT_TRUE(thai);
    EXPECT_EQ(thai->name(), "Fonts/NotoSansThai-Regular");
    EXPECT_EQ(thai->file(), "/usr/share/fonts/thai.ttf");
    // The name with and without the "Fonts/" prefix gives the same object, and so does the default
    // entry.
    EXPECT_EQ(eng::Font::Load("NotoSansThai-Regular"), thai);
    EXPECT_EQ(eng::Font::Default(), thai);
    auto kr = eng::Font::Load("Fonts/NotoSansCJKkr-Regular");
    ASSERT_TRUE(kr);
    EXPECT_EQ(kr->faceIndex(), 1);
    EXPECT_FALSE(eng::Font::Load("Fonts/Missing"));
}

TEST(ShippedAtlasTest, BlockFacesResolveByBareName) {
    // There is no fixture here, so the test saves the asset path, clears the caches and puts the
    // path back itself.
    const std::string old = eng::Application::assetPath();
    eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets");
    eng::SpriteAtlas::ClearCache();
    for (const char* name :
         {"GS_Block_2", "GS_Block_262144", "GS_Block_Max", "GS_Block_BG", "GS_Block_Coin"}) {
        auto s = eng::Sprite::Find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(s->texture()) << name;
    }
    eng::SpriteAtlas::ClearCache();
    eng::Texture::ClearCache();
    eng::Resources::ClearCache();
    eng::Application::SetAssetPath(old);
}

} // namespace
