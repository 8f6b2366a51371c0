/*
 * Picks folders by looking at the file system anew on each call.
 */
#include "platform/program_folders.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace discora {

std::string ProgramDataFolder(const std::string& programFolder,
                              const std::string& relativeDataFolder) {
    const QDir beside(QString::fromStdString(programFolder));
    // The licence file alone marks a folder as holding the data.
    if (QFileInfo(beside.filePath("license.txt")).isFile()) return programFolder;
    // The dots are resolved as text: /usr/games with ../share/games/discora gives
    // /usr/share/games/discora.
    return QDir::cleanPath(beside.filePath(QString::fromStdString(relativeDataFolder)))
        .toStdString();
}

std::string SavedGamesFolder(const std::string& programFolder) {
    // Creating a file in a folder takes both write and search permission.
    if (!programFolder.empty() && ::access(programFolder.c_str(), W_OK | X_OK) == 0)
        return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

}  // namespace discora
