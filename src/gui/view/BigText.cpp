/*
 * Shows coloured lines of text on a grid of equal cells, one byte to a cell, and scrolls over
 * them. The position is kept as leftColumn_ and topLine_; keys, scroll bars, searches and resizing
 * all lead to ScrollTo, which limits the target, sets the bars and moves the picture. Recalc
 * derives ranges_ from the viewport, the cell size and the text, and has to run after one of these
 * changes, because both scrolling and painting rely on it. Painting is limited to the exposed
 * cells and uses the glyph table that FontChanged fills.
 */
#include "view/BigText.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "view/BigTextFile.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {

namespace {

constexpr TColor kFoundFont = clYellow;
constexpr TColor kFoundBack = clNavy;

// Shows the wait cursor for as long as the object lives, so it is taken back even when an
// exception leaves the scope. Copying is forbidden because each copy would take it back once more.
class TBusyCursor {
 public:
  explicit TBusyCursor(QWidget* widget) : widget_(widget) { widget_->setCursor(Qt::WaitCursor); }
  ~TBusyCursor() { widget_->unsetCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  QWidget* widget_;
};

TScrollCode ScrollCodeOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub: return TScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return TScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub: return TScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return TScrollCode::PageDown;
    case QAbstractSlider::SliderMove: return TScrollCode::Thumb;
    case QAbstractSlider::SliderToMinimum: return TScrollCode::Top;
    case QAbstractSlider::SliderToMaximum: return TScrollCode::Bottom;
    default: return TScrollCode::Other;
  }
}

}  // namespace

TBigText::TBigText(QWidget* parent) : QAbstractScrollArea(parent) {
  resize(320, 200);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  // Qt does not erase the viewport before painting with this attribute, so paintEvent has to cover
  // the whole exposed area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(MakeFont(QStringLiteral("Courier"), 13));
  SetScrollBars(TScrollBars::Vertical);
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { ApplyBarAction(TScrollAxis::Horizontal, action); });
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { ApplyBarAction(TScrollAxis::Vertical, action); });
  FontChanged();
}

// A bar's action goes through the viewer's own table of scroll codes; the bar then moves to
// where that puts it and scrollContentsBy follows.
void TBigText::ApplyBarAction(TScrollAxis axis, int action) {
  const bool horizontal = axis == TScrollAxis::Horizontal;
  QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
  const int range = horizontal ? ranges_.HorzRange : ranges_.VertRange;
  // Qt raises the action after moving the slider position but before the value follows.
  // sliderPosition() therefore already tells where a dragged thumb is, and the position set below
  // becomes the bar's value. A horizontal page is half the visible columns: 40 when 80 are
  // visible.
  const int value = ScrollCodeValue(ScrollCodeOf(action), horizontal ? leftColumn_ : topLine_,
                                    horizontal ? ranges_.VisibleColumns / 2 : ranges_.VisibleLines,
                                    range, bar->sliderPosition());
  bar->setSliderPosition(ClampToRange(value, range));
}

void TBigText::FontChanged() {
  const QFontMetrics metrics(font());
  // The cell sizes are kept at 1 or more because paintEvent divides by them.
  charWidth_ = std::max(1, metrics.averageCharWidth());
  lineHeight_ = std::max(1, metrics.height() + std::max(0, metrics.leading()));
  ascent_ = metrics.ascent();
  rawFont_ = QRawFont::fromFont(font());
  for (int byte = 0; byte < 256; ++byte) {
    const QString glyph(QChar(Windows1252Char(static_cast<unsigned char>(byte))));
    const QList<quint32> indexes = rawFont_.glyphIndexesForString(glyph);
    // An entry of 0 stands for a byte without exactly one glyph in this font; PaintLine draws such
    // a character through drawText instead.
    glyphs_[std::size_t(byte)] = indexes.size() == 1 ? indexes.front() : 0;
  }
  RecalcRange();
}

void TBigText::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) FontChanged();
}

void TBigText::Clear() {
  lines_.Clear();
  foundLine_ = -1;
  RecalcRange();
}

void TBigText::AddLine(std::string_view text, TColor FontColor, TColor BackColor) {
  AddLine(text, FontColor, BackColor, false);
}

void TBigText::AddLine(std::string_view text, TColor FontColor, TColor BackColor,
                       bool PaintNow) {
  // Tabs are widened before storing, since painting gives each byte exactly one cell.
  if (text.find('\t') == std::string_view::npos) lines_.Add(text, FontColor, BackColor);
  else lines_.Add(ExpandTabs(text), FontColor, BackColor);
  // Without PaintNow neither ranges_ nor the bars take account of the new line. A caller adding
  // many lines this way saves the work for each and calls RecalcRange once at the end.
  if (!PaintNow) return;
  Recalc();
  ScrollTo(0, ranges_.VertRange);
  // Asked for separately, because ScrollTo returns without repainting when the text still fits and
  // the position stays the same.
  viewport()->update(LineRect(Count() - 1));
}

void TBigText::RecalcRange() {
  Recalc();
  viewport()->update();
}

void TBigText::Recalc() {
  ranges_ = ComputeRanges(viewport()->width(), viewport()->height(), charWidth_, lineHeight_,
                          Count(), lines_.LongestLine());
  // ScrollTo limits by ranges_, so the new ranges have to be stored first. It returns early when
  // the position is unchanged, though the bars' ranges may differ, hence the explicit
  // synchronising after it.
  ScrollTo(std::min(leftColumn_, ranges_.HorzRange), std::min(topLine_, ranges_.VertRange));
  SyncScrollBars();
}

// A bar's upper end is never below 1, so a bar the style asks for shows even with nothing to
// scroll.
void TBigText::SyncScrollBars() {
  QScrollBar* horz = horizontalScrollBar();
  QScrollBar* vert = verticalScrollBar();
  // Changing a range or value would otherwise signal back into scrollContentsBy, which would read
  // one bar already set and the other still old and scroll to that mixture.
  const QSignalBlocker blockHorz(horz);
  const QSignalBlocker blockVert(vert);
  horz->setRange(0, std::max(1, ranges_.HorzRange));
  horz->setPageStep(std::max(1, ranges_.VisibleColumns / 2));
  horz->setValue(leftColumn_);
  vert->setRange(0, std::max(1, ranges_.VertRange));
  vert->setPageStep(std::max(1, ranges_.VisibleLines));
  vert->setValue(topLine_);
}

void TBigText::ScrollTo(int column, int line) {
  column = ClampToRange(column, ranges_.HorzRange);
  line = ClampToRange(line, ranges_.VertRange);
  // This also ends the circle in which a bar moves the view and the view sets the bar.
  if (column == leftColumn_ && line == topLine_) return;
  // Worked out before the position changes, and in long long: a jump of 200,000,000 lines of 16
  // pixels is 3,200,000,000 pixels, more than an int holds.
  const long long dx = (long long)(leftColumn_ - column) * charWidth_;
  const long long dy = (long long)(topLine_ - line) * lineHeight_;
  leftColumn_ = column;
  topLine_ = line;
  SyncScrollBars();
  if (std::llabs(dx) >= viewport()->width() || std::llabs(dy) >= viewport()->height()) {
    viewport()->update();
  } else {
    viewport()->scroll(int(dx), int(dy));
  }
}

bool TBigText::ScrollToLine(int line) {
  ScrollTo(leftColumn_, std::clamp(line, 0, Count()));
  return true;
}

void TBigText::scrollContentsBy(int, int) {
  // The bars' values are the column and line themselves, so the pixel distances Qt passes are not
  // needed.
  ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
  SyncScrollBars();  // a bar at 1 over an empty range goes back to 0
}

void TBigText::SetLineColors(int line, TColor FontColor, TColor BackColor) {
  // Only stores the colours; no repaint is requested, so they appear when the line is next
  // painted.
  lines_.SetColors(line, FontColor, BackColor);
}

void TBigText::SetColor(TColor value) {
  color_ = value;
  viewport()->update();
}

void TBigText::SetFillBack(bool value) {
  fillBack_ = value;
  viewport()->update();
}

void TBigText::SetScrollBars(TScrollBars value) {
  scrollBars_ = value;
  const bool horz = value == TScrollBars::Horizontal || value == TScrollBars::Both;
  const bool vert = value == TScrollBars::Vertical || value == TScrollBars::Both;
  setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TBigText::LoadFromFile(const std::filesystem::path& name) {
  Clear();
  const TBusyCursor busy(viewport());
  lines_.Reserve(ViewerFileSize(name), 0);
  try {
    ReadViewerFile(name, [this](std::string_view line) { lines_.Add(line, clWindowText, clWindow); });
  } catch (...) {
    // Lines read before the failure stay in the viewer, so ranges and bars are brought up to date
    // before the caller gets the exception.
    RecalcRange();
    throw;
  }
  RecalcRange();
}

bool TBigText::FindText(std::string_view text, bool downward, bool caseSensitive) {
  // The search starts from the line at the top of the view, not from the previous hit. Without a
  // hit the view and an earlier mark stay as they were.
  const std::optional<int> hit = lines_.Find(topLine_, text, downward, caseSensitive);
  if (!hit) return false;
  // Brings the hit to the top of the view, or as near as the range allows when it lies close to
  // the end.
  ScrollTo(leftColumn_, *hit);
  foundLine_ = *hit;
  foundPainted_ = false;
  viewport()->update(LineRect(*hit));
  return true;
}

void TBigText::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Recalc();
}

void TBigText::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out, so Ctrl with a keypad key counts as Ctrl alone, while Ctrl with
  // Shift does not.
  const bool ctrlOnly = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  const std::optional<TKeyScroll> key = KeyScroll(event->key(), ctrlOnly);
  if (!key) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if (key->Axis == TScrollAxis::Horizontal) {
    // A key has no thumb position, so the current column is passed in its place; the vertical
    // branch does the same with the top line.
    ScrollTo(ScrollCodeValue(key->Code, leftColumn_, ranges_.VisibleColumns / 2,
                             ranges_.HorzRange, leftColumn_),
             topLine_);
  } else {
    ScrollTo(leftColumn_, ScrollCodeValue(key->Code, topLine_, ranges_.VisibleLines,
                                          ranges_.VertRange, topLine_));
  }
  event->accept();
}

void TBigText::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  QAbstractScrollArea::mousePressEvent(event);
}

QRect TBigText::LineRect(int line) const {
  return QRect(0, (line - topLine_) * lineHeight_, viewport()->width(), lineHeight_);
}

void TBigText::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  painter.fillRect(exposed, ColorOf(color_, palette()));
  painter.setFont(font());
  // Exposed pixels become row offsets: at a line height of 16, pixels 20 to 50 touch rows 1 to 3
  // below the top line.
  const TLineSpan span = PaintedLines(topLine_, ranges_.VisibleLines, Count(),
                                      exposed.top() / lineHeight_,
                                      exposed.bottom() / lineHeight_);
  const int firstColumn = leftColumn_ + exposed.left() / charWidth_;
  const int lastColumn = leftColumn_ + exposed.right() / charWidth_;
  bool foundShown = false;
  for (int line = span.First; line <= span.Last; ++line) {
    // A found line is highlighted in one painting only. foundPainted_ is set after the loop, and
    // the next painting that includes the line drops the mark and uses its own colours; paintings
    // elsewhere in the view leave it alone.
    const bool found = line == foundLine_ && !foundPainted_;
    if (line == foundLine_ && foundPainted_) foundLine_ = -1;
    foundShown = foundShown || found;
    PaintLine(painter, line, firstColumn, lastColumn, found);
  }
  if (foundShown) foundPainted_ = true;
}

void TBigText::PaintLine(QPainter& painter, int line, int firstColumn, int lastColumn,
                         bool found) {
  const TTextAttributes& attributes = lines_.Attributes(line);
  const QColor fontColor = ColorOf(found ? kFoundFont : attributes.FontColor, palette());
  const QColor backColor = ColorOf(found ? kFoundBack : attributes.BackColor, palette());
  const int y = (line - topLine_) * lineHeight_;
  const auto xOf = [this](int column) { return (column - leftColumn_) * charWidth_; };
  // With fillBack_ the line's background reaches across all exposed columns; otherwise only the
  // cells under its characters get it.
  if (fillBack_) {
    painter.fillRect(QRect(xOf(firstColumn), y, (lastColumn - firstColumn + 1) * charWidth_,
                           lineHeight_),
                     backColor);
  }
  const std::string_view text = lines_.Text(line);
  // Adding 1 first and subtracting it after the cast avoids an unsigned size() - 1 on empty text.
  // With 5 characters and lastColumn 79 the result is 4; an empty line gives -1 and ends at the
  // next test.
  const int last = int(std::min<std::size_t>(std::size_t(lastColumn) + 1, text.size())) - 1;
  if (last < firstColumn) return;
  // Opaque text: the cells of the characters take the line's background.
  painter.fillRect(QRect(xOf(firstColumn), y, (last - firstColumn + 1) * charWidth_, lineHeight_),
                   backColor);
  painter.setPen(fontColor);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(last - firstColumn + 1);
  positions.reserve(last - firstColumn + 1);
  for (int column = firstColumn; column <= last; ++column) {
    const auto byte = static_cast<unsigned char>(text[std::size_t(column)]);
    // A blank needs no glyph, as its background has been filled already.
    if (byte == ' ') continue;
    const quint32 glyph = glyphs_[byte];
    if (glyph == 0) {
      painter.drawText(QRect(xOf(column), y, charWidth_, lineHeight_), Qt::AlignCenter,
                       QString(QChar(Windows1252Char(byte))));
      continue;
    }
    glyphs.push_back(glyph);
    // Glyph positions refer to the baseline, so the ascent is added to the top of the row.
    positions.emplace_back(xOf(column), y + ascent_);
  }
  if (glyphs.empty()) return;
  // The run places each glyph at the position given, so the characters stay in their columns
  // whatever the font's own advances are.
  QGlyphRun run;
  run.setRawFont(rawFont_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace tidemark::gui
