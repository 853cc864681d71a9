#pragma once
// A font resource ("Fonts/NotoSansThai-Regular"): its name and the font file it stands
// for, as assets/Fonts/manifest.json maps them:
//   {"fonts": {"NotoSans-Regular": "/usr/share/fonts/.../NotoSans-Regular.ttf",
//              "NotoSansCJKkr-Regular": {"file": ".../NotoSansCJK-Regular.ttc", "index": 1}},
//    "default": "NotoSans-Regular",
//    "bold": {"NotoSans-Regular": "NotoSans-Bold"}}
// The engine only names fonts; the back end opens the files. Fonts are cached for the
// run, so a pointer to one stays valid.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Font {
public:
    Font(std::string name, std::string file, int faceIndex, std::string boldName = {}, bool isBold = false)
        : m_name(std::move(name)), m_file(std::move(file)), m_faceIndex(faceIndex),
          m_boldName(std::move(boldName)), m_isBold(isBold) {}

    // The resource path, "Fonts/<name>".
    const std::string& name() const { return m_name; }
    const std::string& file() const { return m_file; }
    // The face inside a font collection file (0 for a plain font file).
    int faceIndex() const { return m_faceIndex; }
    // The resource path of this face's bold face in the manifest's "bold" map (empty when
    // it has none), and whether this face is itself the bold face of another.
    const std::string& boldName() const { return m_boldName; }
    bool isBold() const { return m_isBold; }

    // By resource path, with or without the "Fonts/" folder; none when the manifest does
    // not list it.
    static std::shared_ptr<const Font> Load(std::string_view name);
    // The manifest's default font; none without a manifest.
    static std::shared_ptr<const Font> Default();
    static void ClearCache();

private:
    std::string m_name;
    std::string m_file;
    int m_faceIndex;
    std::string m_boldName;
    bool m_isBold;
};

} // namespace eng
