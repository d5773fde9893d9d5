// The places of a long text's lines, kept in a byte a line, against the plain array of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diff/LinePlaces.h"

namespace tidemark {
namespace {

// Each line as the layout lays it: 'n' opens a symbol of its own, '.' lies in the one before.
void ExpectPlaces(const std::string& lines) {
  TLinePlaces places;
  places.StartBytes(lines.size());
  std::vector<TIndex> expected;
  TIndex laid = 0;
  for (std::size_t p = 0; p < lines.size(); ++p) {
    places.Open(p, laid);
    expected.push_back(lines[p] == 'n' ? laid++ : laid - 1);
    places.Set(p, expected.back());
  }
  for (std::size_t p = 0; p < lines.size(); ++p) ASSERT_EQ(places[p], expected[p]) << "line " << p;
}

TEST(LinePlacesTest, KeepsEveryPlaceOfALongText) {
  const std::string everyLineNew(1'000, 'n');
  const std::string longBlocks = "n" + std::string(300, '.') + std::string(200, 'n') + "n" + std::string(400, '.');
  std::string alternating;
  for (int k = 0; k < 500; ++k) alternating += k % 2 == 0 ? "n" : "n.";
  for (const std::string& lines : {everyLineNew, longBlocks, alternating}) ExpectPlaces(lines);
}

}  // namespace
}  // namespace tidemark
