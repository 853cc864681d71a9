#pragma once
// A font resource ("Fonts/NotoSansThai-Regular"): its name and the font file it stands
// for, as assets/Fonts/manifest.json maps them:
//   {"fonts": {"NotoSans-Regular": "/usr/share/fonts/.../NotoSans-Regular.ttf",
//              "NotoSansCJKkr-Regular": {"file": ".../NotoSansCJK-Regular.ttc", "index": 1}},
//    "default": "NotoSans-Regular"}
// The engine only names fonts; the back end opens the files. Fonts are cached for the
// run, so a pointer to one stays valid.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Font {
public:
    Font(std::string name, std::string file, int faceIndex)
        : m_name(std::move(name)), m_file(std::move(file)), m_faceIndex(faceIndex) {}

    // The resource path, "Fonts/<name>".
    const std::string& name() const { return m_name; }
    const std::string& file() const { return m_file; }
    // The face inside a font collection file (0 for a plain font file).
    int faceIndex() const { return m_faceIndex; }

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
};

} // namespace eng
