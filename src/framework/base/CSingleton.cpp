/*
 * Turns a type's mangled name into its bare class name, falling back to the raw name when
 * demangling fails.
 */
#include "framework/base/CSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace detail {

std::string ClassName(const std::type_info& a_oType) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(a_oType.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : a_oType.name();
    // Drop namespaces and template arguments: only the class's own name.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    // Runs after the template cut: "a::B<c::D>" becomes "a::B", then "B"; the other order would
    // give "D>".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace detail
