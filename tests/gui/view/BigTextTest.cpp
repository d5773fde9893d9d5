// The text viewer: its ranges, loading, search, line limit, keyboard and what it paints.
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "ScopedFailingFile.h"
#include "platform/InOutError.h"
#include "view/BigText.h"
#include "view/BigTextFile.h"
#include "widgets/Colors.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// A viewer whose client area is exactly columns x lines characters.
void SizeInCharacters(TBigText& view, int columns, int lines) {
  // The first resize gives the viewport a real size, so that the difference measures what the
  // frame and scroll bars take. The second adds that to the wanted cells: 20 columns become 20 *
  // CharWidth() plus the extra width. Callers show the view first, so that the bars are laid out
  // when measured.
  view.resize(400, 300);
  const QSize extra = view.size() - view.viewport()->size();
  view.resize(columns * view.CharWidth() + extra.width(), lines * view.LineHeight() + extra.height());
}

void Fill(TBigText& view, int count, const std::string& prefix = "line ") {
  // AddLine alone neither repaints nor settles the scroll ranges; one RecalcRange after the loop
  // does it for all the lines.
  for (int i = 0; i < count; ++i) view.AddLine(prefix + std::to_string(i), clBlack, clWindow);
  view.RecalcRange();
}

std::string WriteFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  const std::string path = dir.filePath(name).toStdString();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before a
  // test loads the file. Binary mode keeps the line ends as given.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

QColor PixelOfCell(TBigText& view, const QImage& image, int column, int row) {
  // grab() takes in the frame as well, so the cell is counted from the viewport's corner within
  // the widget. One pixel in and down from the cell's corner is meant to meet background, not a
  // letter.
  const QPoint origin = view.viewport()->mapTo(&view, QPoint(0, 0));
  return image.pixelColor(origin.x() + column * view.CharWidth() + 1,
                          origin.y() + row * view.LineHeight() + 1);
}

class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returning false passes the event on, so the watched widget still paints.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class BigTextTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyViewerStillShowsItsVerticalBar() {
    TBigText view;
    view.show();
    view.RecalcRange();
    QCOMPARE(view.VertRange(), 0);
    // The range is 0, but a bar whose minimum and maximum are equal would be hidden, so the bar
    // itself goes to 1.
    QCOMPARE(view.verticalScrollBar()->maximum(), 1);
    QVERIFY(view.verticalScrollBar()->isVisible());
  }

  void horizontalRangeIs255ColumnsOrTheLongestLine() {
    TBigText view;
    view.show();
    SizeInCharacters(view, 10, 5);
    Fill(view, 3);
    QCOMPARE(view.VisibleColumns(), 10);
    // The width counts as at least 255 columns, less those in view: 255 - 10 = 245. The line of
    // 1000 characters added below passes that minimum: 1000 - 10 = 990.
    QCOMPARE(view.HorzRange(), 245);
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(view.LeftColumn(), 245);

    view.AddLine(std::string(1000, 'x'), clBlack, clWindow);
    view.RecalcRange();
    QCOMPARE(view.HorzRange(), 990);
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(view.LeftColumn(), 990);
  }

  void keyboardTable_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // The view starts at column 100, line 50, 20 columns and 10 lines in view, 200 lines.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 99 << 50;
    QTest::newRow("Shift+Left counts as no Ctrl") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 99 << 50;
    // Half of the 20 visible columns is 10, so column 100 becomes 90, or 110 to the right.
    QTest::newRow("Ctrl+Left pages by half the columns") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 90 << 50;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 110 << 50;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0 << 50;
    // The last left column is 255 - 20 = 235, as the short lines stay below the minimum width.
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 235 << 50;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 100 << 49;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 100 << 60;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 100 << 0;
    // With Ctrl, Home and End move through the lines and leave the column alone; the last top line
    // is 200 - 10 = 190.
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 100 << 190;
    // A combination without an entry moves nothing: it does not fall back to the plain key.
    QTest::newRow("Ctrl+Page Down is not in the table") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 100 << 50;
    // Shift cancels Ctrl, so this is plain End: column 235, with the line unchanged.
    QTest::newRow("Ctrl+Shift+End counts as no Ctrl") << int(Qt::Key_End) << int(Qt::ControlModifier | Qt::ShiftModifier) << 235 << 50;
  }
  void keyboardTable() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, left);
    QFETCH(int, top);
    TBigText view;
    view.show();
    SizeInCharacters(view, 20, 10);
    Fill(view, 200);
    view.ScrollTo(100, 50);
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view.LeftColumn(), left);
    QCOMPARE(view.TopLine(), top);
  }

  void scrollCodesAndClamps() {
    // The numbers are position, page, maximum and thumb position. 5 - 10 gives -5 unclamped:
    // keeping within the range is left to the view's scrolling.
    QCOMPARE(ScrollCodeValue(TScrollCode::PageUp, 5, 10, 50, 0), -5);
    QCOMPARE(ScrollCodeValue(TScrollCode::Bottom, 5, 10, 50, 0), 50);
    QCOMPARE(ScrollCodeValue(TScrollCode::Thumb, 5, 10, 50, 17), 17);
    QCOMPARE(ScrollCodeValue(TScrollCode::Other, 5, 10, 50, 0), 5);
    // One more than INT_MAX would overflow, so the step has to stop at the maximum before it adds.
    QCOMPARE(ScrollCodeValue(TScrollCode::LineDown, INT_MAX, 1, INT_MAX, 0), INT_MAX);
    TBigText view;
    view.show();
    SizeInCharacters(view, 20, 10);
    Fill(view, 100);
    // Each direction is clamped by itself: -3 becomes 0, and 1000 becomes 100 - 10 = 90.
    view.ScrollTo(-3, 1000);
    QCOMPARE(view.LeftColumn(), 0);
    QCOMPARE(view.TopLine(), 90);
    QVERIFY(view.ScrollToLine(-7));
    QCOMPARE(view.TopLine(), 0);
    // triggerAction takes the path of a click on the bar: a vertical page is the 10 visible lines.
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(view.TopLine(), 10);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(view.TopLine(), 90);
    view.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(view.LeftColumn(), 10);  // half the 20 columns
    // An empty range shows the bar up to 1, but the view stays at 0.
    TBigText empty;
    empty.show();
    empty.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(empty.TopLine(), 0);
    // The bar has to come back too, or it would stand at 1 while the view is at 0.
    QCOMPARE(empty.verticalScrollBar()->value(), 0);
  }

  void tabsExpandToMultiplesOfEight_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expanded");
    // Positions count from 1, and a tab pads until the next character stands on a multiple of 8.
    // After "a", 6 spaces put b on 8. After 7 characters the next position is 8 already, so the
    // tab adds nothing. After 8 characters the next is 9, so 7 spaces lead to 16.
    QTest::newRow("b lands on position 8") << QByteArray("a\tb") << QByteArray("a      b");
    QTest::newRow("a tab at position 8 just goes") << QByteArray("1234567\tX") << QByteArray("1234567X");
    QTest::newRow("leading tab") << QByteArray("\tx") << QByteArray("       x");
    QTest::newRow("a second tab lands on 8 and goes") << QByteArray("\t\tx") << QByteArray("       x");
    QTest::newRow("after text") << QByteArray("abcdefgh\tx") << QByteArray("abcdefgh       x");
  }
  void tabsExpandToMultiplesOfEight() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expanded);
    QCOMPARE(QByteArray::fromStdString(ExpandTabs(line.toStdString())), expanded);
    TBigText view;
    view.AddLine(line.toStdString(), clBlack, clWhite);
    // The expansion is done when a line is added, so LineText returns spaces and column counts
    // need no tab handling.
    QCOMPARE(QByteArray(view.LineText(0).data(), qsizetype(view.LineText(0).size())), expanded);
  }

  void searchFindsLine95Twice() {
    TBigText view;
    view.show();
    SizeInCharacters(view, 40, 20);
    for (int i = 0; i < 100; ++i) view.AddLine(i == 95 ? "the hit" : "nothing", clBlack, clWindow);
    view.RecalcRange();
    QVERIFY(view.FindText("hit", true, true));
    QCOMPARE(view.TopLine(), 80);
    QCOMPARE(view.FoundLine(), 95);
    // The search starts after the top line, not after the last hit. The top is still 80, so the
    // same line is found again.
    QVERIFY(view.FindText("hit", true, true));
    QCOMPARE(view.TopLine(), 80);
    QCOMPARE(view.FoundLine(), 95);
  }

  void searchRules() {
    TBigText view;
    view.show();
    SizeInCharacters(view, 40, 5);
    for (const char* text : {"Alpha", "beta", "ALPHA \xE9", "alpha \xC9", "gamma"}) {
      view.AddLine(text, clBlack, clWindow);
    }
    for (int i = 0; i < 20; ++i) view.AddLine("filler", clBlack, clWindow);
    view.RecalcRange();
    QVERIFY(!view.FindText("", true, false));
    QVERIFY(!view.FindText("Alpha", true, true));  // only on the top line, which is never tested
    QVERIFY(!view.FindText("beta", false, false));  // upward from line 0
    QVERIFY(view.FindText("alpha", true, false));
    QCOMPARE(view.TopLine(), 2);
    // Only a to z fold: line 3 holds \xC9, which \xE9 does not match.
    QVERIFY(!view.FindText("\xE9", true, false));
    QVERIFY(view.FindText("BETA", false, false));
    QCOMPARE(view.TopLine(), 1);
    QVERIFY(!view.FindText("nowhere", true, false));
    QCOMPARE(view.TopLine(), 1);
  }

  void lineLimitPurgesOrFails() {
    TBigText view;
    view.SetMaxLines(1000);
    Fill(view, 1000);
    view.AddLine("new", clBlack, clWindow);
    QCOMPARE(view.Count(), 801);
    QCOMPARE(QByteArray::fromStdString(std::string(view.LineText(0))), QByteArray("line 200"));
    QCOMPARE(QByteArray::fromStdString(std::string(view.LineText(800))), QByteArray("new"));

    TBigText strict;
    strict.SetMaxLines(1000);
    // With nothing to purge, a full list refuses the line and keeps its 1000 lines as they were.
    strict.SetPurgeLines(0);
    Fill(strict, 1000);
    try {
      strict.AddLine("one too many", clBlack, clWindow);
      QFAIL("no error");
    } catch (const ERangeError& e) {
      QCOMPARE(QByteArray(e.what()), QByteArray("Maximum line count at line 1000"));
    }
    QCOMPARE(strict.Count(), 1000);

    TBigText unlimited;
    Fill(unlimited, 40000);
    // Without SetMaxLines no line is purged or refused at this count.
    QCOMPARE(unlimited.Count(), 40000);
  }

  // A line the address space has no room for, under a lowered limit: the message names the
  // line, and the lines before it (what purging left of them) stay.
  void outOfMemoryNamesTheLine_data() {
    QTest::addColumn<int>("purgeLines");
    QTest::addColumn<int>("countAfter");
    QTest::newRow("no purge") << 0 << 3;
    QTest::newRow("purge, and still no room") << 2 << 1;
  }
  void outOfMemoryNamesTheLine() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer ends the program on a failed allocation");
#else
    QFETCH(int, purgeLines);
    QFETCH(int, countAfter);
    TBigText view;
    view.SetPurgeLines(purgeLines);
    Fill(view, 3);
    // Read-only pages that are never touched: they cost address space, not memory.
    constexpr std::size_t HugeLine = std::size_t(1) << 30;
    // Mapped before the limit is lowered, as the mapping itself would not fit afterwards.
    void* pages = ::mmap(nullptr, HugeLine, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(pages != MAP_FAILED);
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
    std::ifstream statm("/proc/self/statm");
    std::size_t pagesMapped = 0;
    // The first number in statm is the whole address space of the process in pages, with the
    // gigabyte just mapped already in it.
    statm >> pagesMapped;
    rlimit lowered = saved;
    // Leaves 64 MiB above what is mapped now: room for small allocations and the error message,
    // far too little for a copy of the 1 GiB line. Only the soft limit moves, since a lowered hard
    // limit could not be raised again without privileges.
    lowered.rlim_cur = pagesMapped * std::size_t(::sysconf(_SC_PAGESIZE)) + (std::size_t(64) << 20);
    QCOMPARE(::setrlimit(RLIMIT_AS, &lowered), 0);
    // Until the limit is restored the message is only noted. A failed QCOMPARE returns at once and
    // would leave the rest of the program under the low limit, so the checks come after.
    QByteArray message;
    try {
      view.AddLine(std::string_view(static_cast<const char*>(pages), HugeLine), clBlack, clWindow);
    } catch (const EOutOfResources& e) {
      message = e.what();
    }
    ::setrlimit(RLIMIT_AS, &saved);
    ::munmap(pages, HugeLine);
    QCOMPARE(message, QByteArray("Out of Memory at line ") + QByteArray::number(countAfter));
    QCOMPARE(view.Count(), countAfter);
    QCOMPARE(view.LineText(countAfter - 1), std::string_view("line 2"));
#endif
  }

  void indexOutOfBounds() {
    TBigText view;
    Fill(view, 3);
    // The first index on either side of the valid 0 to 2.
    for (int line : {-1, 3}) {
      try {
        view.SetLineColors(line, clBlack, clYellow);
        QFAIL("no error");
      } catch (const ERangeError& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("TBigList Index out of bounds"));
      }
    }
  }

  void loadsBadInputWithoutLosingWhatItKeeps() {
    QTemporaryDir dir;
    const std::string longLine(100000, 'q');
    // The length 11 is given because the NUL would otherwise end the string. The input holds all
    // three line ends: CR LF, a lone CR after the high bytes and a lone LF after "lf". The next CR
    // LF makes an empty line, and the last line has no end at all.
    const std::string bytes = std::string("nul\0after\r\n", 11) + "\x80\xE9\xFF\r" + "lf\n" +
                              "\r\n" + longLine + "\n" + "\tlast without end";
    TBigText view;
    view.show();
    SizeInCharacters(view, 40, 10);
    view.LoadFromFile(WriteFile(dir, "bad.bas", bytes));
    QCOMPARE(view.Count(), 6);
    // A NUL cuts its own line short and no more: "after" is dropped, and the next line is read as
    // usual.
    QCOMPARE(view.LineText(0), std::string_view("nul"));
    QCOMPARE(view.LineText(1), std::string_view("\x80\xE9\xFF"));
    QCOMPARE(view.LineText(2), std::string_view("lf"));
    QCOMPARE(view.LineText(3), std::string_view(""));
    QCOMPARE(view.LineText(4).size(), longLine.size());
    QCOMPARE(view.LineText(5), std::string_view("       last without end"));
    QCOMPARE(view.HorzRange(), 100000 - 40);
    QCOMPARE(view.LineAttributes(0).FontColor, clWindowText);
    view.grab();  // paints the long line and the high bytes

    TBigText empty;
    empty.LoadFromFile(WriteFile(dir, "empty.bas", ""));
    // An empty file gives no line at all, not one empty line.
    QCOMPARE(empty.Count(), 0);
  }

  void unreadableFileClearsTheViewerAndRaises() {
    QTemporaryDir dir;
    TBigText view;
    Fill(view, 5);
    QVERIFY_THROWS_EXCEPTION(EInOutError, view.LoadFromFile(dir.filePath("missing.bas").toStdString()));
    QCOMPARE(view.Count(), 0);
    // Filled again, so that the second failure has lines to clear. Its path exists but is a
    // directory, which cannot be read as text.
    Fill(view, 5);
    QVERIFY_THROWS_EXCEPTION(EInOutError, view.LoadFromFile(dir.path().toStdString()));
    QCOMPARE(view.Count(), 0);
  }

  // A read that fails after the first block: the viewer is cleared first and keeps the whole
  // lines read before the error; the line the error cut short is not one of them.
  void readErrorMidwayKeepsTheLinesRead() {
    QTemporaryDir dir;
    test::TScopedFailingFile file(dir.path().toStdString(), "BAD.BAS", "Sub A ()\r\n\tx = 1\r\ncut her");
    // Where the failing file cannot be set up, error() tells why and the test is skipped, not
    // failed.
    if (!file.error().empty()) QSKIP(file.error().c_str());
    TBigText view;
    Fill(view, 5);
    QByteArray message;
    try {
      view.LoadFromFile(file.path());
    } catch (const EInOutError& e) {
      message = e.what();
    }
    // The reason is taken from the system's own text for EIO, so the test does not depend on its
    // wording.
    QCOMPARE(message, QByteArray::fromStdString("Unable to read " + file.path().string() + ": " +
                                                std::generic_category().message(EIO)));
    QCOMPARE(view.Count(), 2);
    QCOMPARE(view.LineText(0), std::string_view("Sub A ()"));
    QCOMPARE(view.LineText(1), std::string_view("       x = 1"));
  }

  void paintsLineColoursOpaqueAndTheFoundLineOnce() {
    TBigText view;
    view.SetColor(clWhite);
    view.show();
    SizeInCharacters(view, 30, 10);
    view.AddLine("plain", clBlack, clWhite);
    view.AddLine("changed", clBlack, clYellow);
    for (int i = 0; i < 20; ++i) view.AddLine("x", clBlack, clWhite);
    view.AddLine("target", clBlack, clWhite);
    view.RecalcRange();
    QImage image = view.grab().toImage();
    // Column 2 lies within "changed"; column 20, tested next, lies past its 7 characters.
    QCOMPARE(PixelOfCell(view, image, 2, 1), QColor(Qt::yellow));
    // FillBack off: past the text the strip shows the control's colour.
    QCOMPARE(PixelOfCell(view, image, 20, 1), QColor(Qt::white));
    view.SetFillBack(true);
    image = view.grab().toImage();
    QCOMPARE(PixelOfCell(view, image, 20, 1), QColor(Qt::yellow));

    QVERIFY(view.FindText("target", true, true));
    const int row = view.FoundLine() - view.TopLine();
    image = view.grab().toImage();
    QCOMPARE(PixelOfCell(view, image, 0, row), QColor(0, 0, 128));
    image = view.grab().toImage();
    // The first grab used up the highlight, so the second shows the line's own colour again.
    QCOMPARE(PixelOfCell(view, image, 0, row), QColor(Qt::white));
    QCOMPARE(view.FoundLine(), -1);
  }

  // The line difference fills a viewer with AddLine and ends with RecalcRange alone.
  void recalcRangeRepaintsWhatWasAdded() {
    TBigText view;
    view.show();
    // The window's first paint has to be over before the counter is installed, or it would be
    // counted. The filter sits on the viewport, since a scroll area's contents are painted there.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.AddLine("added", clBlack, clYellow);
    QCoreApplication::processEvents();
    // processEvents would deliver a pending repaint, so 0 shows that AddLine asked for none.
    QCOMPARE(counter.paints, 0);
    view.RecalcRange();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
  }

  void paintNowFollowsTheEnd() {
    TBigText view;
    view.show();
    SizeInCharacters(view, 30, 10);
    view.ScrollTo(5, 0);
    Fill(view, 30);
    view.ScrollTo(5, 3);
    view.AddLine("newest", clBlack, clWindow, true);
    QCOMPARE(view.TopLine(), 21);
    QCOMPARE(view.LeftColumn(), 0);
  }

  void fontChangeRemeasures() {
    TBigText view;
    view.show();
    SizeInCharacters(view, 30, 10);
    Fill(view, 100);
    QFont bigger = view.font();
    // Relies on a font set in pixels, as pixelSize() is -1 for one set in points.
    bigger.setPixelSize(bigger.pixelSize() * 2);
    view.setFont(bigger);
    QVERIFY(view.VisibleLines() < 10);
    // The range follows the new line height without a call of RecalcRange.
    QCOMPARE(view.VertRange(), 100 - view.VisibleLines());
  }

  void mousePressTakesTheFocus() {
    QWidget window;
    auto* view = new TBigText(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The only child may already have the focus once the window is active, so it is taken away
    // first. The click goes to the viewport, yet the viewer itself must receive the focus.
    view->clearFocus();
    QVERIFY(!view->hasFocus());
    QTest::mouseClick(view->viewport(), Qt::LeftButton);
    QVERIFY(view->hasFocus());
  }
};

QTEST_MAIN(BigTextTest)
#include "BigTextTest.moc"
