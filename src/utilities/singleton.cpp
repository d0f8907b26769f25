/*
 * Supplies the readable type names and the detaching of objects that the singletons use.
 */
#include "utilities/singleton.h"

#include "utilities/text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Utilities {

std::string fullTypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc and needs `free`; on failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return replaceAll(name ? name.get() : type.name(), "::", ".");
}

void keepAsRoot(engine::Object& object) {
    if (object.parent()) {
        const engine::Vec3 place = object.position();
        object.setParent(nullptr);
        object.setPosition(place);
    }
    object.keepAcrossScenes();
}

} // namespace Utilities
