/*
 * Turns type_info into readable names with the ABI's demangler, or the raw name if that fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& i_Type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : i_Type.name();
}

std::string ShortTypeName(const std::type_info& i_Type)
{
    const std::string name = FullTypeName(i_Type);
    // Searching back from the first angle bracket skips scopes in template arguments: a::B<c::D>
    // gives B<c::D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
