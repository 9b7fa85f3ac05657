/*
 * Builds the messages of the framework's exceptions in two ways that treat the names differently.
 * The constructor passes names and text to Format as values, while CreateFmt first joins them into
 * one format text and then formats that with the caller's arguments. The finished text enters
 * through the TMessageTag constructor, so the names are not put in front a second time.
 */
#include "core/SystemClassComponent.h"

namespace kalvero {

std::string EKalveroException::MessageOf(std::string_view AClassName, std::string_view ProcName,
                                         std::string_view Msg) {
  if (AClassName.empty() || ProcName.empty()) return std::string(Msg);
  return Format("%s.%s: %s", {AClassName, ProcName, Msg});
}

std::string EKalveroException::FormatMessage(std::string_view AClassName, std::string_view ProcName,
                                             std::string_view Msg, std::span<const TVarRec> AArgs) {
  std::string format;
  // The 3 covers the "." and the ": " added below.
  format.reserve(AClassName.size() + ProcName.size() + Msg.size() + 3);
  format.append(AClassName).append(".").append(ProcName).append(": ").append(Msg);
  return Format(format, AArgs);
}

EKalveroException::EKalveroException(std::string_view AClassName, std::string_view ProcName,
                                     std::string_view Msg)
    : Exception(MessageOf(AClassName, ProcName, Msg)) {}

EKalveroException EKalveroException::CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                               std::string_view Msg, std::initializer_list<TVarRec> AArgs) {
  return EKalveroException(TMessageTag{},
                           FormatMessage(AClassName, ProcName, Msg, {AArgs.begin(), AArgs.size()}));
}

EKalveroException EKalveroException::CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                               std::string_view Msg, std::span<const TVarRec> AArgs) {
  return EKalveroException(TMessageTag{}, FormatMessage(AClassName, ProcName, Msg, AArgs));
}

} // namespace kalvero
