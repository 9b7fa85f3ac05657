// libFuzzer target for the report-layout check: any bytes are a layout or refused with a reason; nothing may
// crash, hang or read out of bounds, and a refused layout gives its reason and no warnings. Seeds: the
// layouts that the unit tests write, and report files (".rtm").
#include "platform/report/ReportTemplate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace kalvero;

namespace {

void Check(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  static const TReportHost host{{"ppDBProvisionPipeline", "plCustomer"},
                                {"ppLabel1GetText", "ReportBeforePrint"}};
  const std::vector<std::uint8_t> bytes(AData, AData + ASize);
  const TTemplateCheck check = CheckReportTemplate(bytes, host);
  if (check.Valid) {
    Check(check.Error.empty() && !check.RootClass.empty());
  } else {
    Check(!check.Error.empty());
    Check(check.Warnings.empty());
  }
  return 0;
}
