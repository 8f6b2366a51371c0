#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/music.h"

namespace discora::test {

// A music device that only writes down what it is asked to do. A tune plays until the test ends
// it with End(code); Close forgets the tune, so its end can no longer be reported.
class FakeMusic : public MusicDevice {
  public:
    std::vector<std::string> log;  // "play discora1.mid", "close"

    void Play(const std::string& path, std::function<void(int)> ended) override {
        log.push_back("play " + path.substr(path.rfind('/') + 1));
        ended_ = std::move(ended);
    }
    void Close() override {
        log.push_back("close");
        ended_ = nullptr;
    }
    bool Playing() const { return static_cast<bool>(ended_); }
    // Reports the end of the tune playing now, as the device would.
    void End(int code) {
        auto ended = std::move(ended_);
        ended_ = nullptr;
        if (ended) ended(code);
    }

  private:
    std::function<void(int)> ended_;
};

}  // namespace discora::test
