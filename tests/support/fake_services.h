#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "support/fake_music.h"
#include "support/icon_name.h"

namespace discora::test {

// Services answered from a script: message boxes take the next scripted answer (OK, or Yes for
// Yes/No boxes, when the script is empty); file dialogs the next scripted path; sounds are only
// written down. Every message box and effect lands in `log`.
class FakeServices : public Services {
  public:
    std::vector<std::string> log;
    std::deque<MsgResult> answers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    bool audioOutput = true;
    bool midiOutput = false;
    bool ended = false;
    // Effects end as soon as they start unless a test wants to hold them.
    bool finishEffectsAtOnce = true;
    // Run while a message box is "open", before it answers.
    std::function<void(const std::string&)> onMessage;

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override {
        log.push_back("message " + IconName(icon) + " [" + title + "] " + text);
        if (onMessage) onMessage(text);
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }
    bool HasAudioOutput() override { return audioOutput; }
    void PlayEffect(const std::string& path, std::function<void()> done) override {
        log.push_back("effect " + path.substr(path.rfind('/') + 1));
        if (finishEffectsAtOnce) {
            done();
        } else {
            pendingEffects.push_back(std::move(done));
        }
    }
    bool HasMidiOutput() override { return midiOutput; }
    FakeMusic music;
    MusicDevice& MusicOutput() override { return music; }
    Volumes volumes;
    Volumes GetVolumes() override { return volumes; }
    void SetVolumes(const Volumes& v) override { volumes = v; }
    // Whether a desktop mixer "is installed"; opening one is written down.
    bool desktopMixer = false;
    bool OpenDesktopMixer() override {
        if (desktopMixer) log.push_back("desktop mixer");
        return desktopMixer;
    }
    // Help requests and web addresses are written down; onHelp may show a real help window.
    std::function<void(int)> onHelp;
    void ShowHelp(int topic) override {
        log.push_back("help " + std::to_string(topic));
        if (onHelp) onHelp(topic);
    }
    void OpenWebAddress(const std::string& address) override { log.push_back("web " + address); }
    void EndProgram() override {
        log.push_back("end");
        ended = true;
    }

    // Reports the end of every effect started so far.
    void FinishEffects() {
        auto effects = std::move(pendingEffects);
        pendingEffects.clear();
        for (auto& done : effects) done();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind("message ", 0) == 0) out.push_back(line);
        return out;
    }
    std::vector<std::function<void()>> pendingEffects;

  private:
    std::optional<std::string> NextFile(const FileDialogRequest& request) {
        fileRequests.push_back(request);
        log.push_back("file dialog " + request.title);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace discora::test
