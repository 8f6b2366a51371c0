#include "platform/library_calls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace discora {
namespace {

TEST(LibraryCalls, FindsEveryCallOfALibraryThatOpens) {
    void* length = nullptr;
    void* compare = nullptr;
    ASSERT_TRUE(OpenLibraryCalls("libc.so.6", {{"strlen", &length}, {"strcmp", &compare}}));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(reinterpret_cast<decltype(&std::strlen)>(length)("four"), 4u);
}

// A library that is missing, or lacks one of the calls, leaves every slot empty: half a set of
// calls would be used as if the library were there.
TEST(LibraryCalls, LeavesEverySlotEmptyWhenTheLibraryFallsShort) {
    struct Case {
        const char* soname;
        const char* secondCall;
    };
    for (const Case& c : {Case{"libdiscora-no-such-library.so.1", "strcmp"},
                          Case{"libc.so.6", "discora_no_such_call"}}) {
        SCOPED_TRACE(c.soname);
        void* length = &length;
        void* second = &second;
        EXPECT_FALSE(OpenLibraryCalls(c.soname, {{"strlen", &length}, {c.secondCall, &second}}));
        EXPECT_EQ(length, nullptr);
        EXPECT_EQ(second, nullptr);
    }
}

}  // namespace
}  // namespace discora
