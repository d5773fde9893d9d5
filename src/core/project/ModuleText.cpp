/*
 * Fills a text's own heap block first, then takes the line views from it.
 */
#include "project/ModuleText.h"

#include "platform/TextLines.h"

namespace tidemark {

TModuleText::TModuleText(std::string bytes) : bytes_(std::make_unique<const std::string>(std::move(bytes))) {
  lines_ = SplitLineViews(*bytes_, &everyLineCRLF_);
}

TModuleText TModuleText::OneLine(std::string_view line) {
  TModuleText text;
  text.bytes_ = std::make_unique<const std::string>(line);
  // Views the copy, not the argument, whose bytes may go sooner.
  text.lines_.emplace_back(*text.bytes_);
  return text;
}

}  // namespace tidemark
