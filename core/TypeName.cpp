/*
 * Turns a runtime type into a short name by demangling it and cutting the scopes, falling back to
 * the raw name if demangling fails.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TypeName::Of(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" themselves; cut only before them.
    const auto templateStart = name.find('<');
    // For "a::B<c::D>" the search starts at the '<' and leaves "B<c::D>"; without a '<' it covers
    // the whole name.
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}
