#include "platform/help_browser.h"

#include <QFileInfo>

#include "files/safe_file.h"

namespace discora {

std::optional<QByteArray> ReadHelpFile(const QString& folder, const QUrl& url) {
    const QString home = QFileInfo(folder).canonicalFilePath();
    if (home.isEmpty()) return std::nullopt;
    QString path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.isRelative() && url.scheme().isEmpty() && !url.path().isEmpty())
        path = home + "/" + url.path();
    else
        return std::nullopt;
    // Every link on the way is followed first, so that the test below sees where the file is.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(home + "/")) return std::nullopt;
    const auto bytes = ReadSmallFile(real.toStdString(), Symlinks::Refuse,
                                     static_cast<std::size_t>(kHelpFileLimit) + 1);
    if (!bytes || bytes->size() > static_cast<std::size_t>(kHelpFileLimit)) return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

HelpBrowser::HelpBrowser(const QString& folder, QWidget* parent)
    : QTextBrowser(parent), folder_(folder) {
    setOpenExternalLinks(true);
}

QUrl HelpBrowser::Resolved(const QUrl& name) const {
    return name.isRelative() && !source().isEmpty() ? source().resolved(name) : name;
}

bool HelpBrowser::Shows(const QUrl& url) const {
    return ReadHelpFile(folder_, Resolved(url)).has_value();
}

QVariant HelpBrowser::loadResource(int, const QUrl& name) {
    // Empty, not invalid, for a file refused: the document would read a resource it was given
    // no value for by itself, without any of these checks.
    return ReadHelpFile(folder_, Resolved(name)).value_or(QByteArray());
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // A link to a place on the page on show only scrolls; any other page must be one of ours.
    const QUrl page = Resolved(name).adjusted(QUrl::RemoveFragment);
    if (page != source().adjusted(QUrl::RemoveFragment) && !Shows(page)) return;
    QTextBrowser::doSetSource(name, type);
}

}  // namespace discora
