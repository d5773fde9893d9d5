// Texts between the core and Qt. The program's texts (messages, module names read from a
// project file) are bytes of the DOS era, shown as Latin-1; host paths are in the file system's
// encoding.
#pragma once

#include <string>
#include <string_view>

#include <QFile>
#include <QString>

namespace tidemark::gui {

inline QString ProgramText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString HostPathText(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string HostPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tidemark::gui
