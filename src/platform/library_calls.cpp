/*
 * Resolves a list of functions from a shared library at run time, all or none.
 */
#include "platform/library_calls.h"

#include <dlfcn.h>

namespace discora {

bool OpenLibraryCalls(const char* soname, std::initializer_list<LibraryCall> calls) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    bool complete = library != nullptr;
    for (const auto& [name, slot] : calls) {
        *slot = complete ? dlsym(library, name) : nullptr;
        complete = complete && *slot;
    }
    // On success the library stays open, since closing it could unmap the addresses just handed
    // out.
    if (complete) return true;
    for (const auto& [unused, slot] : calls) *slot = nullptr;
    if (library) dlclose(library);
    return false;
}

}  // namespace discora
