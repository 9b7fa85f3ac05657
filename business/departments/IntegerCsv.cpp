/*
 * Rebuilds a comma-separated list one entry at a time, writing each back as a converted integer.
 */
#include "business/departments/IntegerCsv.h"

#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

namespace kalvero {

std::string IntegerCsv(std::string_view ACsv) {
  if (ACsv.empty()) return {};
  std::string Result;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = ACsv.find(',', Start);
    const std::string_view Item = ACsv.substr(Start, End == std::string_view::npos ? End : End - Start);
    if (Start > 0) Result += ',';
    Result += std::to_string(StrToIntDef(Trim(Item), -1));
    if (End == std::string_view::npos) break;
    // A trailing comma leaves one empty last entry, so "5," gives "5,-1".
    Start = End + 1;
  }
  return Result;
}

} // namespace kalvero
