#pragma once

#include <initializer_list>
#include <utility>

namespace discora {

// One call a library must have: its name, and where its address goes.
using LibraryCall = std::pair<const char*, void**>;

// Opens the shared library `soname` and finds each of `calls` in it. False, with every slot
// left null and the library closed again, when it does not open or lacks one of them: the caller
// then goes on without what the library does.
bool OpenLibraryCalls(const char* soname, std::initializer_list<LibraryCall> calls);

}  // namespace discora
