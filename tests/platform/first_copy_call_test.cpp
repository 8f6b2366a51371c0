#include "platform/first_copy_call.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/qt_wait.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

class FirstCopyCall : public ::testing::Test {
  protected:
    FirstCopyCall() : fd(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FirstCopyCall() override { ::close(fd); }

    test::ScratchFolder folder;
    int fd;
};

TEST_F(FirstCopyCall, TheRunningCopyHearsEachCall) {
    EXPECT_FALSE(CallFirstCopy(fd)) << "nobody listens yet";
    test::WriteBytes(folder / "discora.sock", "left by a crashed copy");

    int calls = 0;
    FirstCopyListener listener(fd, [&] { ++calls; });
    ASSERT_TRUE(listener.IsListening());
    EXPECT_TRUE(CallFirstCopy(fd));
    EXPECT_TRUE(WaitUntil([&] { return calls == 1; }));
    EXPECT_TRUE(CallFirstCopy(fd));
    EXPECT_TRUE(WaitUntil([&] { return calls == 2; }));
}

TEST_F(FirstCopyCall, TheSocketIsTheOwnersAlone) {
    FirstCopyListener listener(fd, [] {});
    ASSERT_TRUE(listener.IsListening());
    struct stat st {};
    ASSERT_EQ(::lstat((folder / "discora.sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
}

}  // namespace
}  // namespace discora
