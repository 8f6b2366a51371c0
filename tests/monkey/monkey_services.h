#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <random>

#include "support/fake_services.h"

namespace discora::monkey {

// The platform layer of the monkey's game: every message box and file dialog is answered at
// random from the run's own generator, after the player has "read" it for a while in a nested
// event loop, as a real modal box runs one (the game's timers go on meanwhile; the player's
// input to the game's windows does not, which the monkey asks of modalDepth). Files come from
// the saved games the run wrote. Effects end a little after they start.
class MonkeyServices : public test::FakeServices {
  public:
    explicit MonkeyServices(std::mt19937& random) : random_(random) {}

    std::vector<std::string> openChoices;
    std::vector<std::string> saveChoices;
    // The window that effects end on: nothing is reported to a program that has ended.
    QPointer<QObject> effectsOwner;
    // How many modal boxes and dialogs are open now.
    int modalDepth = 0;
    int boxes = 0;

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& title) override {
        log.push_back("message " + test::IconName(icon) + " [" + title + "] " + text);
        ++boxes;
        RunModal();
        switch (buttons) {
            case MsgButtons::Ok:
                return MsgResult::Ok;
            case MsgButtons::OkCancel:
                return Chance(50) ? MsgResult::Ok : MsgResult::Cancel;
            case MsgButtons::YesNo:
                // Few quit questions are answered Yes, so that most games run on a while.
                return Chance(text.find("quit") != std::string::npos ? 10 : 50) ? MsgResult::Yes
                                                                                : MsgResult::No;
        }
        return MsgResult::Ok;
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override {
        return ChooseFile(request, openChoices);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override {
        return ChooseFile(request, saveChoices);
    }
    void PlayEffect(const std::string& path, std::function<void()> done) override {
        log.push_back("effect " + path.substr(path.rfind('/') + 1));
        const int ms = Pick(400);
        if (ms < 40 || !effectsOwner) {
            done();
        } else {
            QTimer::singleShot(ms, effectsOwner.data(), std::move(done));
        }
    }

    int Pick(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }

  private:
    std::optional<std::string> ChooseFile(const FileDialogRequest& request,
                                          const std::vector<std::string>& choices) {
        fileRequests.push_back(request);
        log.push_back("file dialog " + request.title);
        RunModal();
        if (choices.empty() || Chance(20)) return std::nullopt;
        return choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
    }
    // Half the boxes are answered at once, the others after up to a second and a half.
    void RunModal() {
        if (Chance(50)) return;
        ++modalDepth;
        QEventLoop loop;
        QTimer::singleShot(1 + Pick(1500), &loop, &QEventLoop::quit);
        loop.exec();
        --modalDepth;
    }

    std::mt19937& random_;
};

}  // namespace discora::monkey
