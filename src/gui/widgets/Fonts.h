// The faces the program's windows name, through the metric matches that Debian ships: "Courier"
// and "Courier New" become Liberation Mono, "Arial" Liberation Sans, "MS Sans Serif" the system's
// sans face. Every window takes its fonts from here.
#pragma once

#include <QFont>
#include <QString>

namespace tidemark::gui {

// The host family for a face name; a name we do not map is passed on as it is.
QString FontFamilyFor(const QString& face);

// A font of the face with the given character height in pixels. Only the Courier faces are
// fixed-pitch.
QFont MakeFont(const QString& face, int pixelHeight);

// The face of the code viewers, "Courier New" with characters 11 pixels high.
QFont CodeFont();

}  // namespace tidemark::gui
