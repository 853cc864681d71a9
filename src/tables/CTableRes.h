#pragma once
// Where the tables get their resources: text resources (the CSV tables) and data assets
// (the design-time tables, JSON text). Paths are resource paths without extension. By
// default both come straight from the packaged assets; the resource manager, or a test,
// reroutes them with SetSource so the tables go through its cache.
#include <functional>
#include <optional>
#include <string>

class CTableRes {
public:
    struct STSource {
        // The text at the path, or nothing when there is no such resource.
        std::function<std::optional<std::string>(const std::string&)> m_oLoadText;
        // Drops the text from whatever cache holds it.
        std::function<void(const std::string&)> m_oReleaseText;
        // The JSON text of the data asset at the path, or nothing.
        std::function<std::optional<std::string>(const std::string&)> m_oLoadDataAsset;
    };

    // Text of the resource without a leading UTF-8 byte-order mark, or nothing.
    static std::optional<std::string> LoadText(const std::string& a_oFilepath);
    static void ReleaseText(const std::string& a_oFilepath);
    // True when a text resource exists at the path.
    static bool IsExistsText(const std::string& a_oFilepath);
    static std::optional<std::string> LoadDataAsset(const std::string& a_oFilepath);

    // Replaces the source; members left empty use the packaged assets.
    static void SetSource(STSource a_stSource);
    static void ResetSource() { SetSource({}); }

    // Reads a whole file as text; nothing when it cannot be read.
    static std::optional<std::string> ReadFileText(const std::string& a_oFilepath);
    static std::string StripByteOrderMark(std::string a_oText);
};
