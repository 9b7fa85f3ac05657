// Unit SystemClassComponent: the framework's exception classes. Every subsystem raises
// EKalveroException with a message naming the class and the procedure that raised it.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kalvero {

class EKalveroException : public Exception {
public:
  // "%s.%s: %s" of AClassName, ProcName and Msg; Msg alone when either name is empty (in every program).
  // Msg is inserted as a value: a "%" in it stays as it is.
  EKalveroException(std::string_view AClassName, std::string_view ProcName, std::string_view Msg);

  // AClassName + "." + ProcName + ": " + Msg is the format text for AArgs. No short form: with empty names
  // the message begins with ".: ". Raises EConvertError when the format does not fit the arguments.
  static EKalveroException CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                     std::string_view Msg, std::initializer_list<TVarRec> AArgs);
  static EKalveroException CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                     std::string_view Msg, std::span<const TVarRec> AArgs);

  const char* ClassName() const noexcept override { return "EKalveroException"; }

protected:
  // A finished message (for CreateFmt and the subclasses' CreateFmt).
  struct TMessageTag {};
  EKalveroException(TMessageTag, std::string AMessage) : Exception(std::move(AMessage)) {}

  static std::string MessageOf(std::string_view AClassName, std::string_view ProcName, std::string_view Msg);
  static std::string FormatMessage(std::string_view AClassName, std::string_view ProcName,
                                   std::string_view Msg, std::span<const TVarRec> AArgs);
};

// Raised by the data-access framework when a commit, rollback or reconnect finds the connection dead.
class EBrokenConnectionException : public EKalveroException {
public:
  using EKalveroException::EKalveroException;
  static EBrokenConnectionException CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                              std::string_view Msg, std::initializer_list<TVarRec> AArgs) {
    return EBrokenConnectionException(
        TMessageTag{}, FormatMessage(AClassName, ProcName, Msg, {AArgs.begin(), AArgs.size()}));
  }
  const char* ClassName() const noexcept override { return "EBrokenConnectionException"; }
};

// Raised when the business date was changed underneath a running program and a reconnect is refused.
class EDateChangedException : public EKalveroException {
public:
  using EKalveroException::EKalveroException;
  static EDateChangedException CreateFmt(std::string_view AClassName, std::string_view ProcName,
                                         std::string_view Msg, std::initializer_list<TVarRec> AArgs) {
    return EDateChangedException(TMessageTag{},
                                 FormatMessage(AClassName, ProcName, Msg, {AArgs.begin(), AArgs.size()}));
  }
  const char* ClassName() const noexcept override { return "EDateChangedException"; }
};

} // namespace kalvero
