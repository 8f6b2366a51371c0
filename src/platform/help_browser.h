#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <optional>

namespace discora {

// The most a help page, style sheet or picture may weigh; anything bigger is not loaded.
inline constexpr qsizetype kHelpFileLimit = 1024 * 1024;

// The content of the help file that url names, when the help viewer may show it: a regular file
// inside `folder` (after every link on the way has been followed), no bigger than the limit,
// read without waiting on it. Nothing for a file elsewhere, a pipe, a device, a folder or a
// scheme other than file:. A relative url is taken inside the folder.
std::optional<QByteArray> ReadHelpFile(const QString& folder, const QUrl& url);

// A text browser that shows the files of one help folder and nothing else: pages, their style
// sheets and pictures come only through ReadHelpFile. A link into the folder opens its page; a
// link to a file elsewhere is not followed; a link of another scheme (a web address) goes to the
// desktop's own handler.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(const QString& folder, QWidget* parent = nullptr);

    // True when url names a file the browser shows.
    bool Shows(const QUrl& url) const;

    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

  private:
    QUrl Resolved(const QUrl& name) const;

    QString folder_;
};

}  // namespace discora
