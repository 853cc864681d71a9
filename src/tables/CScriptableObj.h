#pragma once
// Base of the design-time tables: one instance per table class, loaded from its data
// asset (a JSON object whose members are the table's fields) on first use and read-only
// afterwards. T derives from CScriptableObj<T>, is default-constructible and reads its
// fields in Load; Setup runs once right after loading.
#include "tables/CTableError.h"
#include "tables/CTableRes.h"

#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

template <typename T>
class CScriptableObj {
public:
    virtual ~CScriptableObj() = default;

    // Remembers the asset path and returns Instance().
    static T& Create(const std::string& a_oFilepath) {
        m_oFilepath = a_oFilepath;
        return Instance();
    }

    // The loaded table; loads it on the first call. Throws CTableError while the asset
    // cannot be found or read (every use of a missing table fails).
    static T& Instance() {
        if (!m_tInstance) {
            auto oData = CTableRes::LoadDataAsset(m_oFilepath);
            if (!oData) throw CTableError(fmt::format("no data asset at \"{}\"", m_oFilepath));
            auto tInstance = std::make_unique<T>();
            try {
                static_cast<CScriptableObj&>(*tInstance).Load(*oData);
            } catch (const nlohmann::json::exception& oError) {
                throw CTableError(fmt::format("data asset \"{}\": {}", m_oFilepath, oError.what()));
            }
            static_cast<CScriptableObj&>(*tInstance).Setup();
            m_tInstance = std::move(tInstance);
        }
        return *m_tInstance;
    }

    static bool IsLoaded() { return m_tInstance != nullptr; }
    static const std::string& Filepath() { return m_oFilepath; }
    // Forgets the loaded table, so the next Instance() loads again (tests and tools).
    static void Unload() { m_tInstance.reset(); }

protected:
    // Reads the table's fields from the asset's JSON object; members it lacks keep their
    // defaults. Throws nlohmann::json::exception on a member of the wrong type.
    virtual void Load(const nlohmann::json& a_oData) = 0;
    // The set-up hook: picks the entries of the running build. Nothing by default.
    virtual void Setup() {}

    // Reads member a_pName of a_oData into a_tValue when present.
    template <typename V>
    static void ReadMember(const nlohmann::json& a_oData, const char* a_pName, V& a_tValue) {
        if (!a_oData.is_object())
            throw nlohmann::json::type_error::create(302, "a table asset must be an object", &a_oData);
        if (auto it = a_oData.find(a_pName); it != a_oData.end()) it->get_to(a_tValue);
    }

private:
    static inline std::unique_ptr<T> m_tInstance;
    static inline bool m_bIsRuntime = false;
    static inline std::string m_oFilepath;
};
