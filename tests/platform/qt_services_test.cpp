// The real Qt binding of the services, answered through the widgets it opens.

#include "platform/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/screen.h"
#include "platform/wav_info.h"

namespace discora {
namespace {

// While it lives, answers the modal dialog of type Widget whenever one is open: a dialog may not
// take an answer before it has settled, so the answer is given again until it closes. After two
// seconds the dialog is rejected, so that a test fails instead of hanging.
template <typename Widget>
class Answerer {
  public:
    // The timer fires only while an event loop runs, so the answers come from inside the blocking
    // call that opened the dialog. The connection ends with timer_, a member, so the captured this
    // cannot outlive the object.
    explicit Answerer(std::function<void(Widget&)> answer) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* dialog = qobject_cast<Widget*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Ticks that find no dialog of this type return before this count, so a slow start
            // uses up none of the tries: 100 answers at 20 ms make the two seconds.
            if (++tries_ > 100) {
                static_cast<QDialog*>(dialog)->reject();
            } else {
                answer(*dialog);
            }
        });
        timer_.start();
    }

  private:
    QTimer timer_;
    // Never reset, so dialogs answered by one Answerer share the 100 tries.
    int tries_ = 0;
};

TEST(QtServices, MessageBoxShowsTextIconTitleAndReturnsThePressedButton) {
    QtServices services;
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgResult expected;
    };
    for (const Case& c : {Case{MsgButtons::YesNo, QMessageBox::No, MsgResult::No},
                          Case{MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
                          Case{MsgButtons::OkCancel, QMessageBox::Cancel, MsgResult::Cancel},
                          Case{MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok}}) {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // A fresh Answerer for each case starts its count at zero. The button in press must be one
        // that buttons puts in the box, since button() returns null for any other.
        Answerer<QMessageBox> answerer([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            box.button(c.press)->click();
        });
        EXPECT_EQ(services.MessageBox("Are you sure you want to quit?", MsgIcon::Exclamation,
                                      c.buttons, "Discora - Confirm Quit"),
                  c.expected);
        EXPECT_EQ(title, "Discora - Confirm Quit");
        EXPECT_EQ(text, "Are you sure you want to quit?");
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

TEST(QtServices, FileDialogIsQtsOwnWithTheRequestedSettings) {
    const std::string folder = std::filesystem::temp_directory_path() / "discora-dialog-test";
    std::filesystem::create_directories(folder);
    QtServices services;
    const FileDialogRequest request{"Save Game", "SavedGames (*.dsc)", "*.dsc", "dsc", folder};
    QFileDialog::Options options;
    QStringList filters;
    QString title, suffix, directory;
    std::optional<std::string> chosen;
    {
        // The whole answer may run on several ticks; each run overwrites the same variables and
        // sets the same name, so repeating it changes nothing.
        Answerer<QFileDialog> answerer([&](QFileDialog& dialog) {
            options = dialog.options();
            filters = dialog.nameFilters();
            title = dialog.windowTitle();
            suffix = dialog.defaultSuffix();
            directory = dialog.directory().absolutePath();
            // Typed as a player would, into the dialog's name field.
            if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) name->setText("mygame");
            // QFileDialog makes accept() protected, so it is reached through QDialog, where it is
            // public; being virtual, it still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        });
        // The enclosing block ends this Answerer before the next one starts; otherwise both would
        // answer the second dialog.
        chosen = services.SaveFileName(request);
    }
    EXPECT_TRUE(options.testFlag(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(title, "Save Game");
    EXPECT_EQ(filters, QStringList{"SavedGames (*.dsc)"});
    EXPECT_EQ(suffix, "dsc");
    EXPECT_EQ(directory.toStdString(), folder);
    ASSERT_TRUE(chosen);
    // The name was typed without an extension, so the default suffix has to supply ".dsc".
    EXPECT_EQ(*chosen, folder + "/mygame.dsc");

    Answerer<QFileDialog> cancel([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(services.OpenFileName(request));
    std::filesystem::remove_all(folder);
}

TEST(WavLength, ReadsTheLengthFromTheHeader) {
    const std::string path = std::filesystem::temp_directory_path() / "discora-wav-test.wav";
    {
        // 0.25 s of silence: 11025 samples of 16-bit mono at 44100 Hz.
        const std::uint32_t dataBytes = 11025 * 2;
        std::ofstream out(path, std::ios::binary);
        // Both writers copy the number in the host's byte order, which matches the format's on a
        // little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data header make 36, plus 22050 bytes of samples.
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        // Bytes per second: 44100 samples of 2 bytes each.
        u32(88200);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        out << std::string(dataBytes, '\0');
    }
    const auto info = ReadWavInfo(path);
    ASSERT_TRUE(info);
    // 22050 bytes at 88200 a second last 0.25 s.
    EXPECT_EQ(info->lengthMs, 250);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataBytes, 22050u);
    // The temporary stream closes at the end of the statement, so the new text is in the file
    // before it is read again.
    std::ofstream(path, std::ios::trunc) << "not a wave file";
    EXPECT_FALSE(ReadWavInfo(path));
    EXPECT_FALSE(ReadWavInfo(path + ".missing"));
    std::filesystem::remove(path);
}

TEST(Screen, SizeInWholeTwips) {
    EXPECT_EQ(ScreenSizeTwips().width() % 15, 0);
    // Zero would also pass the remainder check above, so the width must be shown to be positive.
    EXPECT_GT(ScreenSizeTwips().width(), 0);
}

}  // namespace
}  // namespace discora
