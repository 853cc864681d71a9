/*
 * Checks the caches of CResManager: a resource is loaded on the first request and served from its
 * list afterwards. An entry that is already there wins over a later one, and a failed load is
 * stored as a null entry. Some tests replace the sprite creator with one that counts its calls,
 * which shows whether an answer came from the cache.
 */
#include "framework/SceneFixture.h"

namespace {

class CResManagerTest : public SceneFixture {
protected:
    CResManager* m_pRes = CResManager::Instance();
};

TEST_F(CResManagerTest, MissingSpriteIsCachedAsNothingAndNotLoadedAgain) {
    int loads = 0;
    m_pRes->AddResCreator<eng::Sprite>([&](const std::string&) -> ResPtr<eng::Sprite> {
        ++loads;
        return nullptr;
    });
    EXPECT_EQ(m_pRes->GetSprite("Sprites/NoSuchSprite"), nullptr);
    EXPECT_EQ(m_pRes->GetSprite("Sprites/NoSuchSprite"), nullptr);
    EXPECT_EQ(loads, 1);
    // The key is in the list although its value is null. It is the key that stops a second load,
    // so a lookup that tested the value would load again.
    EXPECT_EQ(m_pRes->SpriteList().count("Sprites/NoSuchSprite"), 1u);
    // Removing the entry lets it be looked for again.
    m_pRes->RemoveSprite("Sprites/NoSuchSprite");
    m_pRes->GetSprite("Sprites/NoSuchSprite");
    EXPECT_EQ(loads, 2);
}

TEST_F(CResManagerTest, AtlasSpritesAreCachedByBareNameAndKeepEarlierEntries) {
    int loads = 0;
    m_pRes->AddResCreator<eng::Sprite>([&](const std::string&) -> ResPtr<eng::Sprite> {
        ++loads;
        return nullptr;
    });
    auto mine = eng::Sprite::White();
    // The bare name, without a path, is the key under which the atlas would store its own sprite.
    m_pRes->AddSprite("U_White", mine); // cached before the atlas: kept
    m_pRes->LoadSpriteAtlas(std::string(KDefine::G_SPRITE_A_PATH_SPRITE_ATLAS_02));
    auto atlas = m_pRes->SpriteAtlasList().at(std::string(KDefine::G_SPRITE_A_PATH_SPRITE_ATLAS_02));
    ASSERT_TRUE(atlas);
    ASSERT_FALSE(atlas->sprites().empty());
    EXPECT_EQ(m_pRes->GetSprite("U_White"), mine);
    // Picks a sprite other than the one cached above: the first, or the last if the first is
    // U_White. The atlas therefore needs at least one sprite with another name.
    const std::string other = atlas->sprites().front()->name() == "U_White"
                                  ? atlas->sprites().back()->name()
                                  : atlas->sprites().front()->name();
    EXPECT_EQ(m_pRes->GetSprite(other), atlas->GetSprite(other));
    // The counting creator was never asked, so the sprite came from what loading the atlas had put
    // in the cache.
    EXPECT_EQ(loads, 0);

    m_pRes->LoadSpriteAtlas("SpriteAtlases/Global/NoSuchAtlas");
    // A missing atlas is remembered as null too. The at() call would throw if there were no entry.
    EXPECT_EQ(m_pRes->SpriteAtlasList().at("SpriteAtlases/Global/NoSuchAtlas"), nullptr);
}

TEST_F(CResManagerTest, GetLoadsOnceAddKeepsTheFirstAndTheBuiltInSpriteExists) {
    auto clip = m_pRes->GetAudioClip("Sounds/Global/G_TouchBegan");
    ASSERT_TRUE(clip);
    // The same pointer, not merely an equal clip, shows that nothing was loaded twice.
    EXPECT_EQ(m_pRes->GetAudioClip("Sounds/Global/G_TouchBegan"), clip);
    // A different clip is offered under a key already in use, and the next request must still give
    // the first one.
    m_pRes->AddAudioClip("Sounds/Global/G_TouchBegan", eng::AudioClip::Load("Sounds/Global/G_TouchEnded"));
    EXPECT_EQ(m_pRes->GetAudioClip("Sounds/Global/G_TouchBegan"), clip);

    auto text = m_pRes->GetTextAsset("Tables/Global/ValueInfo/G_ValueTable_Common");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    m_pRes->RemoveTextAsset("Tables/Global/ValueInfo/G_ValueTable_Common", true);
    EXPECT_EQ(m_pRes->TextAssetList().count("Tables/Global/ValueInfo/G_ValueTable_Common"), 0u);

    EXPECT_TRUE(m_pRes->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOUCH_RESPONDER)));
    EXPECT_TRUE(m_pRes->GetScriptableObject("Scriptables/Global/G_ProjectInfoTable"));
    auto sprite = m_pRes->GetSprite(std::string(KDefine::U_IMG_NAME_DEF_SPRITE), false);
    ASSERT_TRUE(sprite);
    // The built-in sprite is a single unit in size with its pivot in the middle.
    EXPECT_EQ(sprite->size(), (eng::Vec2{1, 1}));
    EXPECT_EQ(sprite->pivot(), (eng::Vec2{0.5f, 0.5f}));
}

} // namespace
