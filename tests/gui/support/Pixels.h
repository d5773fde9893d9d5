// Looking at what a widget painted: how many pixels of an area are nearly a colour.
#pragma once

#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QRect>

namespace tidemark::test {

inline int PixelsOf(const QImage& shot, const QRect& area, QColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) < 60) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace tidemark::test
