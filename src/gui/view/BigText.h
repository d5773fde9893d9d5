// TBigText: the read-only viewer of every window that shows code. Any number of lines, each in
// its own colours; only the exposed lines are painted, scrolling moves whole characters and
// lines, and a search moves the view to its hit. Line texts are bytes, shown through
// Windows-1252 one glyph per column, so columns stay put whatever the bytes are.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include <QAbstractScrollArea>
#include <QRawFont>

#include "diff/DiffViewer.h"
#include "view/BigTextLines.h"
#include "view/BigTextRanges.h"

namespace tidemark::gui {

class TBigText : public QAbstractScrollArea, public TDiffViewer {
  Q_OBJECT

 public:
  enum class TScrollBars { None, Horizontal, Vertical, Both };

  explicit TBigText(QWidget* parent = nullptr);

  void Clear() override;
  // Tabs are expanded as LoadFromFile expands them, so that the preview and Diff show a
  // module's lines as a view of its file does.
  void AddLine(std::string_view text, TColor FontColor, TColor BackColor) override;
  // PaintNow: the view follows the end at column 0 and only the new line is drawn. Without
  // it nothing is drawn and the ranges wait for RecalcRange.
  void AddLine(std::string_view text, TColor FontColor, TColor BackColor, bool PaintNow);
  // Recomputes the extents (as every resize does) and repaints.
  void RecalcRange() override;
  void FontChanged();
  // Replaces the content with the file's lines. A file that cannot be read raises EInOutError
  // with the viewer cleared and the lines read before the error kept.
  void LoadFromFile(const std::filesystem::path& name);
  // Searches from the line after (or before) the top line; a hit becomes the top line as far
  // as the range allows and shows in yellow on navy until that part is painted again.
  bool FindText(std::string_view text, bool downward, bool caseSensitive);
  void ScrollTo(int column, int line);
  bool ScrollToLine(int line);
  // Does not repaint.
  void SetLineColors(int line, TColor FontColor, TColor BackColor);

  int Count() const { return lines_.Count(); }
  std::string_view LineText(int line) const { return lines_.Text(line); }
  const TTextAttributes& LineAttributes(int line) const { return lines_.Attributes(line); }
  int VisibleLines() const { return ranges_.VisibleLines; }
  int VisibleColumns() const { return ranges_.VisibleColumns; }
  int HorzRange() const { return ranges_.HorzRange; }
  int VertRange() const { return ranges_.VertRange; }
  int LeftColumn() const { return leftColumn_; }
  int TopLine() const { return topLine_; }
  int CharWidth() const { return charWidth_; }
  int LineHeight() const { return lineHeight_; }
  // The line FindText highlighted, until it has been painted once more; -1 when none.
  int FoundLine() const { return foundLine_; }

  int MaxLines() const { return lines_.MaxLines; }
  void SetMaxLines(int value) { lines_.MaxLines = value; }
  int PurgeLines() const { return lines_.PurgeLines; }
  void SetPurgeLines(int value) { lines_.PurgeLines = value; }
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool FillBack() const { return fillBack_; }
  void SetFillBack(bool value);
  TScrollBars ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollBars value);

  QSize sizeHint() const override { return {320, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  void Recalc();
  void ApplyBarAction(TScrollAxis axis, int action);
  void SyncScrollBars();
  void PaintLine(QPainter& painter, int line, int firstColumn, int lastColumn, bool found);
  QRect LineRect(int line) const;

  TBigTextLines lines_;
  TBigTextRanges ranges_;
  int charWidth_ = 1;
  int lineHeight_ = 1;
  int ascent_ = 0;
  int leftColumn_ = 0;
  int topLine_ = 0;
  int foundLine_ = -1;
  bool foundPainted_ = false;
  TColor color_ = clWindow;
  bool fillBack_ = false;
  TScrollBars scrollBars_ = TScrollBars::Vertical;

  // One glyph per byte of the font, 0 where the font has none and Qt's fallback draws it.
  QRawFont rawFont_;
  std::array<quint32, 256> glyphs_{};
};

}  // namespace tidemark::gui
