#include "platform/sdl/FontCatalog.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace eng::sdl {
namespace {
constexpr const char* kCore = "/usr/share/fonts/truetype/noto/";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces of broad coverage tried after every other, for symbols no named face has.
constexpr const char* kLastResort[] = {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// Scripts other than Cjk use their enum value as the chain index. Cjk spreads over 11 to 14 by
// locale: Japanese is 2, so it reads chain 13.
int ChainIndex(Script s, HanLocale l) {
    if (s == Script::Cjk) return 11 + static_cast<int>(l);
    return static_cast<int>(s);
}
} // namespace

FontCatalog::FontCatalog() {
    // The same faces the manifest names, for a run without the asset folder.
    const std::string core = kCore;
    m_default = AddFace("NotoSans-Regular", core + "NotoSans-Regular.ttf", 0);
    m_slots[kThai] = AddFace("NotoSansThai-Regular", core + "NotoSansThai-Regular.ttf", 0);
    m_slots[kArabic] = AddFace("NotoSansArabic-Regular", core + "NotoSansArabic-Regular.ttf", 0);
    m_slots[kDevanagari] = AddFace("NotoSansDevanagari-Regular", core + "NotoSansDevanagari-Regular.ttf", 0);
    m_slots[kHebrew] = AddFace("NotoSansHebrew-Regular", core + "NotoSansHebrew-Regular.ttf", 0);
    // The four CJK faces share one collection file, so the last argument, the face index within
    // the file, is what tells them apart.
    m_slots[kJapanese] = AddFace("NotoSansCJKjp-Regular", kCjk, 0);
    m_slots[kKorean] = AddFace("NotoSansCJKkr-Regular", kCjk, 1);
    m_slots[kSimplified] = AddFace("NotoSansCJKsc-Regular", kCjk, 2);
    m_slots[kTraditional] = AddFace("NotoSansCJKtc-Regular", kCjk, 3);
    PairBold(m_default, AddFace("NotoSans-Bold", core + "NotoSans-Bold.ttf", 0));
    for (const char* script : {"Thai", "Arabic", "Devanagari", "Hebrew"}) {
        const std::string name = std::string("NotoSans") + script;
        PairBold(Find(name + "-Regular"), AddFace(name + "-Bold", core + name + "-Bold.ttf", 0));
    }
    const char* cjk[] = {"jp", "kr", "sc", "tc"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = std::string("NotoSansCJK") + cjk[i];
        PairBold(Find(name + "-Regular"), AddFace(name + "-Bold", kCjkBold, i));
    }
    RebuildChains();
}

// Ids out of range and a face paired with itself are ignored. The link goes one way, from regular
// to bold; the bold face only gets a flag, which makes BoldOf return it unchanged.
void FontCatalog::PairBold(FaceId regular, FaceId bold) {
    const auto n = static_cast<FaceId>(m_faces.size());
    if (regular < 0 || regular >= n || bold < 0 || bold >= n || regular == bold) return;
    m_faces[regular].boldFace = bold;
    m_faces[bold].bold = true;
}

bool FontCatalog::IsBold(FaceId face) const {
    return face >= 0 && face < static_cast<FaceId>(m_faces.size()) && m_faces[face].bold;
}

FaceId FontCatalog::BoldOf(FaceId face) const {
    if (face < 0 || face >= static_cast<FaceId>(m_faces.size())) return face;
    return m_faces[face].bold || m_faces[face].boldFace < 0 ? face : m_faces[face].boldFace;
}

FontCatalog::~FontCatalog() {
    CloseAll();
}

void FontCatalog::CloseAll() {
    for (auto& [key, font] : m_open)
        if (font) TTF_CloseFont(font);
    m_open.clear();
}

// Names are unique: adding a known name returns the existing id and ignores the new file and
// index. LoadManifest relies on this, so a manifest's own entry wins over a built-in face of the
// same name.
FaceId FontCatalog::AddFace(std::string name, std::string file, int index) {
    for (std::size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i].name == name) return static_cast<FaceId>(i);
    m_faces.push_back({std::move(name), std::move(file), index});
    return static_cast<FaceId>(m_faces.size() - 1);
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
    // A relative file name is relative to the manifest's folder (a build that ships its fonts).
    auto file = [&](const std::string& a_oName) {
        const std::filesystem::path f(a_oName);
        return f.is_relative() ? (path.parent_path() / f).string() : a_oName;
    };
    for (auto& [name, entry] : m["fonts"].items()) {
        if (entry.is_string())
            faces.push_back({name, file(entry.get<std::string>()), 0});
        else if (entry.is_object() && entry.value("file", nlohmann::json()).is_string())
            faces.push_back({name, file(entry["file"].get<std::string>()), entry.value("index", 0)});
    }
    if (faces.empty()) return false;
    CloseAll();
    m_faces = std::move(faces);
    auto slot = [&](const char* key, FaceId fallback) {
        const auto& fb = m.value("fallbacks", nlohmann::json::object());
        const auto it = fb.find(key);
        return it == fb.end() || !it->is_string() ? fallback : Find(it->get<std::string>());
    };
    m_default = 0; // the first face unless the manifest names another
    m_default = Find(m.value("default", std::string()));
    const std::string core = kCore;
    m_slots[kThai] = slot("thai", AddFace("NotoSansThai-Regular", core + "NotoSansThai-Regular.ttf", 0));
    m_slots[kArabic] =
        slot("arabic", AddFace("NotoSansArabic-Regular", core + "NotoSansArabic-Regular.ttf", 0));
    m_slots[kDevanagari] =
        slot("devanagari", AddFace("NotoSansDevanagari-Regular", core + "NotoSansDevanagari-Regular.ttf", 0));
    m_slots[kHebrew] =
        slot("hebrew", AddFace("NotoSansHebrew-Regular", core + "NotoSansHebrew-Regular.ttf", 0));
    m_slots[kKorean] = slot("cjk_ko", AddFace("NotoSansCJKkr-Regular", kCjk, 1));
    m_slots[kJapanese] = slot("cjk_ja", AddFace("NotoSansCJKjp-Regular", kCjk, 0));
    m_slots[kSimplified] = slot("cjk_sc", AddFace("NotoSansCJKsc-Regular", kCjk, 2));
    m_slots[kTraditional] = slot("cjk_tc", AddFace("NotoSansCJKtc-Regular", kCjk, 3));
    if (const auto bold = m.find("bold"); bold != m.end() && bold->is_object()) {
        for (auto& [regular, boldName] : bold->items()) {
            if (!boldName.is_string()) continue;
            const FaceId r = Find(regular), b = Find(boldName.get<std::string>());
            // A name the manifest does not list finds the default face: no pair then.
            if (m_faces[r].name == regular && m_faces[b].name == boldName.get<std::string>()) PairBold(r, b);
        }
    }
    RebuildChains();
    return true;
}

// Must run after any change to the default face, the slots or the bold pairs. Last-resort files
// that do not exist are left out, and their path doubles as the face name.
void FontCatalog::RebuildChains() {
    std::vector<FaceId> resort;
    for (const char* file : kLastResort)
        if (std::filesystem::exists(file)) resort.push_back(AddFace(file, file, 0));
    // Builds one chain: the given faces, the default, the slots in enum order, then the last
    // resorts. A repeated face keeps its first place. With the constructor's ids, Thai gives 1, 0,
    // 2, 3, 4, 6, 5, 7, 8 before any last resort.
    auto make = [&](std::initializer_list<FaceId> first) {
        std::vector<FaceId> chain;
        auto add = [&](FaceId f) {
            for (FaceId g : chain)
                if (g == f) return;
            chain.push_back(f);
        };
        for (FaceId f : first)
            add(f);
        add(m_default);
        for (FaceId f : m_slots)
            add(f);
        for (FaceId f : resort)
            add(f);
        return chain;
    };
    const FaceId sc = m_slots[kSimplified], tc = m_slots[kTraditional], jp = m_slots[kJapanese],
                 kr = m_slots[kKorean];
    // Gives the scripts without a face of their own a chain led by the default; the assignments
    // below replace the others.
    for (int s = 0; s <= static_cast<int>(Script::Cjk); ++s)
        m_chains[s] = make({m_default});
    m_chains[static_cast<int>(Script::Arabic)] = make({m_slots[kArabic]});
    m_chains[static_cast<int>(Script::Hebrew)] = make({m_slots[kHebrew]});
    m_chains[static_cast<int>(Script::Thai)] = make({m_slots[kThai]});
    m_chains[static_cast<int>(Script::Devanagari)] = make({m_slots[kDevanagari]});
    m_chains[static_cast<int>(Script::Hangul)] = make({kr});
    m_chains[ChainIndex(Script::Cjk, HanLocale::SimplifiedChinese)] = make({sc, tc, jp, kr});
    m_chains[ChainIndex(Script::Cjk, HanLocale::TraditionalChinese)] = make({tc, sc, jp, kr});
    m_chains[ChainIndex(Script::Cjk, HanLocale::Japanese)] = make({jp, sc, tc, kr});
    m_chains[ChainIndex(Script::Cjk, HanLocale::Korean)] = make({kr, sc, tc, jp});
    // Maps each chain face by face through BoldOf, so the Thai chain above becomes 10, 9, 11, 12,
    // 13, 15, 14, 16, 17. A face without a bold partner stays in regular weight, which keeps its
    // glyphs reachable, and duplicates are dropped again.
    for (int c = 0; c < 16; ++c) {
        m_boldChains[c].clear();
        for (FaceId f : m_chains[c]) {
            const FaceId b = BoldOf(f);
            bool seen = false;
            for (FaceId g : m_boldChains[c])
                seen = seen || g == b;
            if (!seen) m_boldChains[c].push_back(b);
        }
    }
}

FaceId FontCatalog::Find(std::string_view resource) const {
    constexpr std::string_view kFolder = "Fonts/";
    if (resource.substr(0, kFolder.size()) == kFolder) resource.remove_prefix(kFolder.size());
    for (std::size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i].name == resource) return static_cast<FaceId>(i);
    return m_default;
}

// Unlike Find, an unknown name with a file is added. The chains are not rebuilt, so the new face
// is used when asked for by id but is not a fallback for others.
FaceId FontCatalog::FaceFor(std::string_view resource, const std::string& file, int index) {
    constexpr std::string_view kFolder = "Fonts/";
    if (resource.substr(0, kFolder.size()) == kFolder) resource.remove_prefix(kFolder.size());
    for (std::size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i].name == resource) return static_cast<FaceId>(i);
    if (file.empty()) return m_default;
    return AddFace(std::string(resource), file, index);
}

// The span views the stored chain, so it must not be kept across a LoadManifest call, which
// rebuilds the chains.
std::span<const FaceId> FontCatalog::Fallbacks(Script s, HanLocale l, bool bold) const {
    return bold ? m_boldChains[ChainIndex(s, l)] : m_chains[ChainIndex(s, l)];
}

// The pointer leads into m_faces and may dangle once a face is added or a manifest is loaded.
const std::string* FontCatalog::FileOf(FaceId face) const {
    return face >= 0 && face < static_cast<FaceId>(m_faces.size()) ? &m_faces[face].file : nullptr;
}

int FontCatalog::FaceIndexOf(FaceId face) const {
    return face >= 0 && face < static_cast<FaceId>(m_faces.size()) ? m_faces[face].index : 0;
}

TTF_Font* FontCatalog::Open(FaceId face, int size) {
    if (face < 0 || face >= static_cast<FaceId>(m_faces.size()) || size <= 0) return nullptr;
    // Face in the high 32 bits and size in the low 32 give each pair its own key.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(size);
    auto it = m_open.find(key);
    if (it != m_open.end()) return it->second;
    Face& f = m_faces[face];
    // One failure marks the face for all sizes: later calls skip the file and log nothing. The
    // null is cached too, which is why CloseAll checks before closing.
    TTF_Font* font = f.failed ? nullptr : TTF_OpenFontIndex(f.file.c_str(), size, f.index);
    if (!font && !f.failed) {
        f.failed = true;
        eng::Log::Warning(fmt::format("Cannot open font {} ({}): {}", f.name, f.file, TTF_GetError()));
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open.emplace(key, font);
    return font;
}

// A face whose file cannot be opened covers nothing, so a search along a chain can pass over it.
bool FontCatalog::Covers(FaceId face, char32_t c) {
    // Coverage does not depend on size; ask the smallest size kept open for it.
    TTF_Font* font = Open(face, 16);
    return font && TTF_GlyphIsProvided32(font, c);
}

} // namespace eng::sdl
