// The running copy's listener alone, in a process of its own, for tests that lower its
// descriptor limit: `first_copy_probe FOLDER [FREE]` listens in FOLDER and prints "listening",
// then one line per call ("call -" without a file, "call [NAME]" with one). With FREE, it first
// takes every descriptor it may open but FREE, as a game whose files use them up would.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/first_copy_call.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const int folder = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 2;
    discora::FirstCopyListener listener(folder, [](const discora::FirstCopyListener::Call& file) {
        if (file)
            std::printf("call [%s]\n", file->toUtf8().constData());
        else
            std::printf("call -\n");
        std::fflush(stdout);
    });
    if (!listener.IsListening()) return 1;
    if (argc > 2) {
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
        for (int i = 0; i < std::atoi(argv[2]) && !taken.empty(); ++i) {
            ::close(taken.back());
            taken.pop_back();
        }
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
