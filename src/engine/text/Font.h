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
    Font(std::string a_oName, std::string a_oFile, int a_nFaceIndex)
        : m_oName(std::move(a_oName)), m_oFile(std::move(a_oFile)), m_nFaceIndex(a_nFaceIndex) {}

    // The resource path, "Fonts/<name>".
    const std::string& name() const { return m_oName; }
    const std::string& file() const { return m_oFile; }
    // The face inside a font collection file (0 for a plain font file).
    int faceIndex() const { return m_nFaceIndex; }

    // By resource path, with or without the "Fonts/" folder; none when the manifest does
    // not list it.
    static std::shared_ptr<const Font> Load(std::string_view a_oName);
    // The manifest's default font; none without a manifest.
    static std::shared_ptr<const Font> Default();
    static void ClearCache();

private:
    std::string m_oName;
    std::string m_oFile;
    int m_nFaceIndex;
};

} // namespace eng
