#include "platform/sdl/FontCatalog.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace eng::sdl {
namespace {
constexpr const char* kCore = "/usr/share/fonts/truetype/noto/";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Faces of broad coverage tried after every other, for symbols no named face has.
constexpr const char* kLastResort[] = {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

int ChainIndex(Script s, HanLocale l) {
    if (s == Script::Cjk) return 11 + static_cast<int>(l);
    return static_cast<int>(s);
}
} // namespace

FontCatalog::FontCatalog() {
    // The same faces the manifest names, for a run without the asset folder.
    const std::string core = kCore;
    m_nDefault = AddFace("NotoSans-Regular", core + "NotoSans-Regular.ttf", 0);
    m_aSlots[kThai] = AddFace("NotoSansThai-Regular", core + "NotoSansThai-Regular.ttf", 0);
    m_aSlots[kArabic] = AddFace("NotoSansArabic-Regular", core + "NotoSansArabic-Regular.ttf", 0);
    m_aSlots[kDevanagari] = AddFace("NotoSansDevanagari-Regular", core + "NotoSansDevanagari-Regular.ttf", 0);
    m_aSlots[kHebrew] = AddFace("NotoSansHebrew-Regular", core + "NotoSansHebrew-Regular.ttf", 0);
    m_aSlots[kJapanese] = AddFace("NotoSansCJKjp-Regular", kCjk, 0);
    m_aSlots[kKorean] = AddFace("NotoSansCJKkr-Regular", kCjk, 1);
    m_aSlots[kSimplified] = AddFace("NotoSansCJKsc-Regular", kCjk, 2);
    m_aSlots[kTraditional] = AddFace("NotoSansCJKtc-Regular", kCjk, 3);
    RebuildChains();
}

FontCatalog::~FontCatalog() {
    CloseAll();
}

void FontCatalog::CloseAll() {
    for (auto& [key, font] : m_oOpen)
        if (font) TTF_CloseFont(font);
    m_oOpen.clear();
}

FaceId FontCatalog::AddFace(std::string name, std::string file, int index) {
    for (std::size_t i = 0; i < m_oFaces.size(); ++i)
        if (m_oFaces[i].name == name) return static_cast<FaceId>(i);
    m_oFaces.push_back({std::move(name), std::move(file), index});
    return static_cast<FaceId>(m_oFaces.size() - 1);
}

bool FontCatalog::LoadManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return false;
    nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
    if (!m.is_object() || !m.contains("fonts") || !m["fonts"].is_object()) {
        eng::Log::Warning(
            fmt::format("Font manifest {} is malformed; using the built-in faces", path.string()));
        return false;
    }
    std::vector<Face> faces;
    for (auto& [name, entry] : m["fonts"].items()) {
        if (entry.is_string())
            faces.push_back({name, entry.get<std::string>(), 0});
        else if (entry.is_object() && entry.value("file", nlohmann::json()).is_string())
            faces.push_back({name, entry["file"].get<std::string>(), entry.value("index", 0)});
    }
    if (faces.empty()) return false;
    CloseAll();
    m_oFaces = std::move(faces);
    auto slot = [&](const char* key, FaceId fallback) {
        const auto& fb = m.value("fallbacks", nlohmann::json::object());
        const auto it = fb.find(key);
        return it == fb.end() || !it->is_string() ? fallback : Find(it->get<std::string>());
    };
    m_nDefault = 0; // the first face unless the manifest names another
    m_nDefault = Find(m.value("default", std::string()));
    const std::string core = kCore;
    m_aSlots[kThai] = slot("thai", AddFace("NotoSansThai-Regular", core + "NotoSansThai-Regular.ttf", 0));
    m_aSlots[kArabic] =
        slot("arabic", AddFace("NotoSansArabic-Regular", core + "NotoSansArabic-Regular.ttf", 0));
    m_aSlots[kDevanagari] =
        slot("devanagari", AddFace("NotoSansDevanagari-Regular", core + "NotoSansDevanagari-Regular.ttf", 0));
    m_aSlots[kHebrew] =
        slot("hebrew", AddFace("NotoSansHebrew-Regular", core + "NotoSansHebrew-Regular.ttf", 0));
    m_aSlots[kKorean] = slot("cjk_ko", AddFace("NotoSansCJKkr-Regular", kCjk, 1));
    m_aSlots[kJapanese] = slot("cjk_ja", AddFace("NotoSansCJKjp-Regular", kCjk, 0));
    m_aSlots[kSimplified] = slot("cjk_sc", AddFace("NotoSansCJKsc-Regular", kCjk, 2));
    m_aSlots[kTraditional] = slot("cjk_tc", AddFace("NotoSansCJKtc-Regular", kCjk, 3));
    RebuildChains();
    return true;
}

void FontCatalog::RebuildChains() {
    std::vector<FaceId> resort;
    for (const char* file : kLastResort)
        if (std::filesystem::exists(file)) resort.push_back(AddFace(file, file, 0));
    auto make = [&](std::initializer_list<FaceId> first) {
        std::vector<FaceId> chain;
        auto add = [&](FaceId f) {
            for (FaceId g : chain)
                if (g == f) return;
            chain.push_back(f);
        };
        for (FaceId f : first)
            add(f);
        add(m_nDefault);
        for (FaceId f : m_aSlots)
            add(f);
        for (FaceId f : resort)
            add(f);
        return chain;
    };
    const FaceId sc = m_aSlots[kSimplified], tc = m_aSlots[kTraditional], jp = m_aSlots[kJapanese],
                 kr = m_aSlots[kKorean];
    for (int s = 0; s <= static_cast<int>(Script::Cjk); ++s)
        m_oChains[s] = make({m_nDefault});
    m_oChains[static_cast<int>(Script::Arabic)] = make({m_aSlots[kArabic]});
    m_oChains[static_cast<int>(Script::Hebrew)] = make({m_aSlots[kHebrew]});
    m_oChains[static_cast<int>(Script::Thai)] = make({m_aSlots[kThai]});
    m_oChains[static_cast<int>(Script::Devanagari)] = make({m_aSlots[kDevanagari]});
    m_oChains[static_cast<int>(Script::Hangul)] = make({kr});
    m_oChains[ChainIndex(Script::Cjk, HanLocale::SimplifiedChinese)] = make({sc, tc, jp, kr});
    m_oChains[ChainIndex(Script::Cjk, HanLocale::TraditionalChinese)] = make({tc, sc, jp, kr});
    m_oChains[ChainIndex(Script::Cjk, HanLocale::Japanese)] = make({jp, sc, tc, kr});
    m_oChains[ChainIndex(Script::Cjk, HanLocale::Korean)] = make({kr, sc, tc, jp});
}

FaceId FontCatalog::Find(std::string_view resource) const {
    constexpr std::string_view kFolder = "Fonts/";
    if (resource.substr(0, kFolder.size()) == kFolder) resource.remove_prefix(kFolder.size());
    for (std::size_t i = 0; i < m_oFaces.size(); ++i)
        if (m_oFaces[i].name == resource) return static_cast<FaceId>(i);
    return m_nDefault;
}

FaceId FontCatalog::FaceFor(std::string_view resource, const std::string& file, int index) {
    constexpr std::string_view kFolder = "Fonts/";
    if (resource.substr(0, kFolder.size()) == kFolder) resource.remove_prefix(kFolder.size());
    for (std::size_t i = 0; i < m_oFaces.size(); ++i)
        if (m_oFaces[i].name == resource) return static_cast<FaceId>(i);
    if (file.empty()) return m_nDefault;
    return AddFace(std::string(resource), file, index);
}

std::span<const FaceId> FontCatalog::Fallbacks(Script s, HanLocale l) const {
    return m_oChains[ChainIndex(s, l)];
}

TTF_Font* FontCatalog::Open(FaceId face, int size) {
    if (face < 0 || face >= static_cast<FaceId>(m_oFaces.size()) || size <= 0) return nullptr;
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(size);
    auto it = m_oOpen.find(key);
    if (it != m_oOpen.end()) return it->second;
    Face& f = m_oFaces[face];
    TTF_Font* font = f.failed ? nullptr : TTF_OpenFontIndex(f.file.c_str(), size, f.index);
    if (!font && !f.failed) {
        f.failed = true;
        eng::Log::Warning(fmt::format("Cannot open font {} ({}): {}", f.name, f.file, TTF_GetError()));
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_oOpen.emplace(key, font);
    return font;
}

bool FontCatalog::Covers(FaceId face, char32_t c) {
    // Coverage does not depend on size; ask the smallest size kept open for it.
    TTF_Font* font = Open(face, 16);
    return font && TTF_GlyphIsProvided32(font, c);
}

} // namespace eng::sdl
