#pragma once
// The cache of design-time assets, one map per kind, keyed by resource path (or, for
// sprites taken from atlases, by sprite name). Assets are loaded once through the loader
// of their kind and shared; a path with no asset is cached as nothing, so it is not
// looked for again until it is removed. Adding never replaces a cached key. Main thread.
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "framework/base/CSingleton.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

template <typename T>
using ResPtr = std::shared_ptr<const T>;
// Loads the asset at a resource path; none when there is none.
template <typename T>
using ResCreator = std::function<ResPtr<T>(const std::string&)>;

// Text resources are their text; data assets are their JSON value.
using CTextAsset = std::string;
using CScriptableAsset = nlohmann::json;

class CResManager : public CSingleton<CResManager> {
public:
    template <typename T>
    using ResList = std::map<std::string, ResPtr<T>>;

    // The asset cached under the key. With a_bIsAutoCreate a key not cached yet is loaded
    // and cached first (as nothing when there is no asset). Without it, a key that is not
    // cached is a caller's error (asserted; none).
    ResPtr<eng::Font> GetFont(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    // The font at the key in the weight of a_oLike: its bold face when a_oLike is a bold face
    // and the font has one, else the font itself. A bold label keeps its weight in the
    // script's own font.
    ResPtr<eng::Font> GetFontInWeightOf(const std::string& a_oKey, const eng::Font* a_oLike);
    ResPtr<eng::Sprite> GetSprite(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    ResPtr<eng::Texture> GetTexture(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    ResPtr<eng::AudioClip> GetAudioClip(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    ResPtr<CTextAsset> GetTextAsset(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    ResPtr<eng::Prefab> GetPrefab(const std::string& a_oKey, bool a_bIsAutoCreate = true);
    ResPtr<CScriptableAsset> GetScriptableObject(const std::string& a_oKey, bool a_bIsAutoCreate = true);

    // Cache the asset under the key unless the key is cached already.
    void AddFont(const std::string& a_oKey, ResPtr<eng::Font> a_oAsset);
    void AddSprite(const std::string& a_oKey, ResPtr<eng::Sprite> a_oAsset);
    void AddTexture(const std::string& a_oKey, ResPtr<eng::Texture> a_oAsset);
    void AddAudioClip(const std::string& a_oKey, ResPtr<eng::AudioClip> a_oAsset);
    void AddTextAsset(const std::string& a_oKey, ResPtr<CTextAsset> a_oAsset);
    void AddPrefab(const std::string& a_oKey, ResPtr<eng::Prefab> a_oAsset);
    void AddScriptableObject(const std::string& a_oKey, ResPtr<CScriptableAsset> a_oAsset);

    // Drop the entry. The cache holds the only reference the framework keeps, so the
    // asset's memory goes once its last user lets go; a_bIsAutoUnload is accepted for
    // callers that ask for it explicitly.
    void RemoveFont(const std::string& a_oKey);
    void RemoveSprite(const std::string& a_oKey, bool a_bIsAutoUnload = true);
    void RemoveTexture(const std::string& a_oKey, bool a_bIsAutoUnload = true);
    void RemoveAudioClip(const std::string& a_oKey, bool a_bIsAutoUnload = true);
    void RemoveTextAsset(const std::string& a_oKey, bool a_bIsAutoUnload = true);
    void RemovePrefab(const std::string& a_oKey, bool a_bIsAutoUnload = true);
    void RemoveScriptableObject(const std::string& a_oKey, bool a_bIsAutoUnload = true);

    // Sets or replaces the loader of an asset kind.
    template <typename T>
    void AddResCreator(ResCreator<T> a_oCreator) {
        m_oResCreatorList[std::type_index(typeid(T))] = std::move(a_oCreator);
    }

    // Caches every sprite of the atlas-format resource at the path under its own name,
    // keeping sprites already cached under a name.
    void LoadMultiSprite(const std::string& a_oFilepath);
    // Caches the atlas at the path (as nothing when there is none, and only once), then
    // each of its sprites under its name without "(Clone)", keeping sprites already
    // cached under a name. After this, sprites are asked for by bare name.
    void LoadSpriteAtlas(const std::string& a_oFilepath);

    // Does nothing: assets come only from the packaged resources.
    void LoadAssetBundle(const std::string& a_oURL);

    // Installs the packaged-resource loader of every kind and the built-in assets.
    void Awake() override;
    void SetupDefaultReses();

    // Read-only views (tests and tools).
    const ResList<eng::Sprite>& SpriteList() const { return m_oSpriteList; }
    const ResList<eng::SpriteAtlas>& SpriteAtlasList() const { return m_oSpriteAtlasList; }
    const ResList<eng::AudioClip>& AudioClipList() const { return m_oAudioClipList; }
    const ResList<CTextAsset>& TextAssetList() const { return m_oTextAssetList; }

private:
    template <typename T>
    ResPtr<T> Get(ResList<T>& a_oList, const std::string& a_oKey, bool a_bIsAutoCreate);
    template <typename T>
    ResPtr<T> Create(const std::string& a_oKey);
    template <typename T>
    static void Add(ResList<T>& a_oList, const std::string& a_oKey, ResPtr<T> a_oAsset) {
        a_oList.try_emplace(a_oKey, std::move(a_oAsset));
    }
    template <typename T>
    static void Remove(ResList<T>& a_oList, const std::string& a_oKey) {
        a_oList.erase(a_oKey);
    }

    void AddSprites(const eng::SpriteAtlas& a_oAtlas);

    ResList<eng::Font> m_oFontList;
    ResList<eng::Sprite> m_oSpriteList;
    ResList<eng::Texture> m_oTextureList;
    ResList<eng::AudioClip> m_oAudioClipList;
    ResList<CTextAsset> m_oTextAssetList;
    ResList<eng::Prefab> m_oPrefabList;
    ResList<eng::SpriteAtlas> m_oSpriteAtlasList;
    ResList<CScriptableAsset> m_oScriptableObjectList;
    // Kind -> ResCreator<kind>.
    std::map<std::type_index, std::any> m_oResCreatorList;
};
