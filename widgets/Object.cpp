/*
 * Finds an object's class name from its dynamic type, demangling it on the first request and
 * keeping it in a map by type.
 */
#include "widgets/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>

namespace {

std::string demangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free; when it fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    // The class name is the last part of a qualified name, without its namespaces.
    size_t colon = text.rfind("::");
    // "a::B" gives "B".
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

} // namespace

std::string TObject::className() const
{
    static std::map<std::type_index, std::string> cache;
    const std::type_info& type = typeid(*this);
    auto it = cache.find(type);
    if (it == cache.end())
        it = cache.emplace(type, demangledName(type)).first;
    return it->second;
}
