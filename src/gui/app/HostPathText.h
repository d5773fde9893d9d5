// Host paths between the core and Qt: bytes in the file system's encoding. (The program's own
// texts are bytes of the DOS era, shown through FromWindows1252.)
#pragma once

#include <string>
#include <string_view>

#include <QFile>
#include <QString>

namespace tidemark::gui {

inline QString HostPathText(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string HostPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tidemark::gui
