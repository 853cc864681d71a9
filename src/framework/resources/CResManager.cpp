/*
 * Keeps loaded assets in one map per kind and fills the maps on demand. Awake registers the
 * loaders and then seeds the default sprite, so it has to run before the first lookup: without a
 * loader, Create gives null and Get caches that null. A getter goes through Get, which answers
 * from its map or calls Create, and Create picks the loader by the C++ type of the asset. Atlases
 * come in another way: they are loaded directly and their sprites are spread into the sprite map,
 * where GetSprite finds them by name.
 */
#include "framework/resources/CResManager.h"

#include "engine/resources/Resources.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/base/KFrameworkDefine.h"

#include <cassert>

namespace {

ResPtr<CTextAsset> LoadTextAsset(const std::string& a_oPath) {
    auto text = eng::Resources::LoadText(a_oPath);
    return text ? std::make_shared<const CTextAsset>(std::move(*text)) : nullptr;
}

// Read afresh (not through the engine's JSON cache) so that removing the entry frees it.
ResPtr<CScriptableAsset> LoadScriptableAsset(const std::string& a_oPath) {
    auto file = eng::Resources::Resolve(a_oPath, {".json"});
    auto text = file ? eng::ReadFile(*file) : std::nullopt;
    if (!text) return nullptr;
    // With exceptions turned off the parser returns a discarded value for bad JSON, so a malformed
    // file ends as a logged null and not as a throw. A file that is missing or cannot be read has
    // already returned null above, with no message from here.
    auto value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        Func::ShowLogError("malformed data asset {0}", a_oPath);
        return nullptr;
    }
    return std::make_shared<const CScriptableAsset>(std::move(value));
}

} // namespace

void CResManager::Awake() {
    CSingleton::Awake();
    AddResCreator<eng::Font>([](const std::string& a_oPath) { return eng::Font::Load(a_oPath); });
    AddResCreator<eng::Sprite>([](const std::string& a_oPath) { return eng::Sprite::LoadLoose(a_oPath); });
    // Texture keys carry no extension: the key "ui/icon" is loaded from "ui/icon.png".
    AddResCreator<eng::Texture>(
        [](const std::string& a_oPath) { return eng::Texture::Load(a_oPath + ".png"); });
    AddResCreator<eng::AudioClip>([](const std::string& a_oPath) { return eng::AudioClip::Load(a_oPath); });
    // Loaders are stored by type, and CTextAsset is an alias of std::string, so a second kind
    // aliased to std::string would replace this loader.
    AddResCreator<CTextAsset>(LoadTextAsset);
    AddResCreator<eng::Prefab>(
        [](const std::string& a_oPath) { return eng::Resources::LoadPrefab(a_oPath); });
    AddResCreator<CScriptableAsset>(LoadScriptableAsset);
    SetupDefaultReses();
}

void CResManager::SetupDefaultReses() {
    // Placed in the map by hand, so asking for this key finds the sprite without calling a loader.
    AddSprite(std::string(KDefine::U_IMG_NAME_DEF_SPRITE), eng::Sprite::White());
}

template <typename T>
ResPtr<T> CResManager::Create(const std::string& a_oKey) {
    auto it = m_oResCreatorList.find(std::type_index(typeid(T)));
    if (it == m_oResCreatorList.end()) return nullptr;
    // The cast throws std::bad_any_cast unless the stored object is exactly the ResCreator of T.
    // AddResCreator keeps this true by using the same T for the key and the value.
    const auto& creator = std::any_cast<const ResCreator<T>&>(it->second);
    return creator ? creator(a_oKey) : nullptr;
}

template <typename T>
ResPtr<T> CResManager::Get(ResList<T>& a_oList, const std::string& a_oKey, bool a_bIsAutoCreate) {
    auto it = a_oList.find(a_oKey);
    if (it == a_oList.end()) {
        if (!a_bIsAutoCreate) {
            // Stops the program when asserts are on; with NDEBUG the caller just gets null. A key
            // cached as null does not come here, because its entry is found.
            assert(false && "resource key not cached");
            return nullptr;
        }
        // A null result is stored as well, so a failed load is not repeated on the next call. If
        // the loader itself has cached this key meanwhile, emplace keeps that entry and returns
        // it.
        it = a_oList.emplace(a_oKey, Create<T>(a_oKey)).first;
    }
    return it->second;
}

ResPtr<eng::Font> CResManager::GetFont(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oFontList, a_oKey, a_bIsAutoCreate);
}
ResPtr<eng::Font> CResManager::GetFontInWeightOf(const std::string& a_oKey, const eng::Font* a_oLike) {
    ResPtr<eng::Font> font = GetFont(a_oKey, true);
    if (!font || !a_oLike || !a_oLike->isBold() || font->boldName().empty()) return font;
    // The bold face is cached under its own key. When it cannot be loaded, the null stays in the
    // map and later calls fall back to the plain font without another load.
    ResPtr<eng::Font> bold = GetFont(font->boldName(), true);
    return bold ? bold : font;
}
ResPtr<eng::Sprite> CResManager::GetSprite(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oSpriteList, a_oKey, a_bIsAutoCreate);
}
ResPtr<eng::Texture> CResManager::GetTexture(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oTextureList, a_oKey, a_bIsAutoCreate);
}
ResPtr<eng::AudioClip> CResManager::GetAudioClip(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oAudioClipList, a_oKey, a_bIsAutoCreate);
}
ResPtr<CTextAsset> CResManager::GetTextAsset(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oTextAssetList, a_oKey, a_bIsAutoCreate);
}
ResPtr<eng::Prefab> CResManager::GetPrefab(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oPrefabList, a_oKey, a_bIsAutoCreate);
}
ResPtr<CScriptableAsset> CResManager::GetScriptableObject(const std::string& a_oKey, bool a_bIsAutoCreate) {
    return Get(m_oScriptableObjectList, a_oKey, a_bIsAutoCreate);
}

// A null asset is stored like any other and then counts as cached, so the getter returns null for
// that key until the key is removed.
void CResManager::AddFont(const std::string& a_oKey, ResPtr<eng::Font> a_oAsset) {
    Add(m_oFontList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddSprite(const std::string& a_oKey, ResPtr<eng::Sprite> a_oAsset) {
    Add(m_oSpriteList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddTexture(const std::string& a_oKey, ResPtr<eng::Texture> a_oAsset) {
    Add(m_oTextureList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddAudioClip(const std::string& a_oKey, ResPtr<eng::AudioClip> a_oAsset) {
    Add(m_oAudioClipList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddTextAsset(const std::string& a_oKey, ResPtr<CTextAsset> a_oAsset) {
    Add(m_oTextAssetList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddPrefab(const std::string& a_oKey, ResPtr<eng::Prefab> a_oAsset) {
    Add(m_oPrefabList, a_oKey, std::move(a_oAsset));
}
void CResManager::AddScriptableObject(const std::string& a_oKey, ResPtr<CScriptableAsset> a_oAsset) {
    Add(m_oScriptableObjectList, a_oKey, std::move(a_oAsset));
}

// Only the map entry goes. Pointers already handed out stay valid, and the next auto-creating get
// calls the loader again.
void CResManager::RemoveFont(const std::string& a_oKey) {
    Remove(m_oFontList, a_oKey);
}
// The flag is unnamed because it changes nothing: true and false both just erase the entry.
void CResManager::RemoveSprite(const std::string& a_oKey, bool) {
    Remove(m_oSpriteList, a_oKey);
}
void CResManager::RemoveTexture(const std::string& a_oKey, bool) {
    Remove(m_oTextureList, a_oKey);
}
void CResManager::RemoveAudioClip(const std::string& a_oKey, bool) {
    Remove(m_oAudioClipList, a_oKey);
}
void CResManager::RemoveTextAsset(const std::string& a_oKey, bool) {
    Remove(m_oTextAssetList, a_oKey);
}
void CResManager::RemovePrefab(const std::string& a_oKey, bool) {
    Remove(m_oPrefabList, a_oKey);
}
void CResManager::RemoveScriptableObject(const std::string& a_oKey, bool) {
    Remove(m_oScriptableObjectList, a_oKey);
}

void CResManager::AddSprites(const eng::SpriteAtlas& a_oAtlas) {
    for (const auto& sprite : a_oAtlas.sprites()) {
        if (!sprite) continue;
        // With the clone suffix cut, "icon(Clone)" is cached as "icon". Load an atlas before
        // asking for its sprites: a GetSprite that found nothing leaves a null entry under the
        // name, and adding does not replace it.
        AddSprite(CExtension::ExGetReplaceString(sprite->name(), KDefine::U_IMG_NAME_SPRITE_CLONE, ""),
                  sprite);
    }
}

void CResManager::LoadMultiSprite(const std::string& a_oFilepath) {
    // The atlas itself is not kept here, so each call loads it again; its sprites live on through
    // the shared pointers in the sprite map.
    if (auto atlas = eng::SpriteAtlas::Load(a_oFilepath)) AddSprites(*atlas);
}

void CResManager::LoadSpriteAtlas(const std::string& a_oFilepath) {
    auto it = m_oSpriteAtlasList.find(a_oFilepath);
    if (it == m_oSpriteAtlasList.end())
        it = m_oSpriteAtlasList.emplace(a_oFilepath, eng::SpriteAtlas::Load(a_oFilepath)).first;
    // Runs on repeated calls too, so sprites removed by name since the last call are put back from
    // the cached atlas.
    if (it->second && !it->second->sprites().empty()) AddSprites(*it->second);
}

void CResManager::LoadAssetBundle(const std::string&) {}
