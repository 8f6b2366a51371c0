#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace discora::test {

// Two more users for tests about other people's files: "discora-owner", who owns files, and
// "discora-saver", who shares the group "discora-shared" with the owner. Made when the test runs
// as root (and kept for later runs); otherwise not ready, with the reason.
class SecondUsers {
  public:
    SecondUsers() {
        if (::geteuid() != 0) {
            whyNot_ = "making other users needs root";
            return;
        }
        // Test programs run side by side; one at a time makes the users.
        const int lock = ::open("/tmp/discora-test-users.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock >= 0) ::flock(lock, LOCK_EX);
        if (!::getgrnam(kGroup)) Run(std::string("groupadd ") + kGroup);
        for (const char* user : {kOwner, kSaver})
            if (!::getpwnam(user))
                Run(std::string("useradd --no-create-home --shell /usr/sbin/nologin -G ") + kGroup +
                    " " + user);
        if (lock >= 0) ::close(lock);
        // Each lookup overwrites the last one's record: copy the numbers at once.
        const passwd* owner = ::getpwnam(kOwner);
        if (owner) owner_ = owner->pw_uid;
        const passwd* saver = ::getpwnam(kSaver);
        if (saver) {
            saver_ = saver->pw_uid;
            saverGroup_ = saver->pw_gid;
        }
        const group* shared = ::getgrnam(kGroup);
        if (shared) shared_ = shared->gr_gid;
        if (!owner || !saver || !shared) whyNot_ = "groupadd/useradd could not make the test users";
    }

    bool Ready() const { return whyNot_.empty(); }
    const std::string& WhyNot() const { return whyNot_; }
    uid_t Owner() const { return owner_; }
    uid_t Saver() const { return saver_; }
    gid_t SharedGroup() const { return shared_; }

    // Runs `work` in a child process as the saver (member of the shared group); its result.
    bool RunAsSaver(const std::function<bool()>& work) const {
        const pid_t child = ::fork();
        if (child < 0) return false;
        if (child == 0) {
            const gid_t groups[] = {shared_};
            if (::setgroups(1, groups) != 0 || ::setgid(saverGroup_) != 0 || ::setuid(saver_) != 0)
                ::_exit(2);
            ::_exit(work() ? 0 : 1);
        }
        int status = 0;
        return ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

  private:
    static constexpr const char* kOwner = "discora-owner";
    static constexpr const char* kSaver = "discora-saver";
    static constexpr const char* kGroup = "discora-shared";

    static void Run(const std::string& command) {
        [[maybe_unused]] const int ignored = std::system((command + " >/dev/null 2>&1").c_str());
    }

    std::string whyNot_;
    uid_t owner_ = 0;
    uid_t saver_ = 0;
    gid_t saverGroup_ = 0;
    gid_t shared_ = 0;
};

}  // namespace discora::test
