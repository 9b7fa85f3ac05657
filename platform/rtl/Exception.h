// The exception family the system's code raises and catches (the role of the run-time library's
// Exception class): a message, a help context and the class name that error reports print.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace kalvero {

// Where an exception was made, as raw addresses; recorded only while a crash reporter asks for it.
using TExceptionStackRecorder = std::vector<std::uintptr_t> (*)();
inline std::atomic<TExceptionStackRecorder> GExceptionStackRecorder{nullptr};
inline void SetExceptionStackRecorder(TExceptionStackRecorder ARecorder) noexcept {
  GExceptionStackRecorder.store(ARecorder);
}

class Exception : public std::exception {
public:
  explicit Exception(std::string AMessage, int AHelpContext = 0)
      : FMessage(std::move(AMessage)), FHelpContext(AHelpContext) {
    if (const TExceptionStackRecorder record = GExceptionStackRecorder.load(std::memory_order_relaxed))
      FStackAddresses = record();
  }

  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string AMessage) { FMessage = std::move(AMessage); }
  int HelpContext() const noexcept { return FHelpContext; }
  const char* what() const noexcept override { return FMessage.c_str(); }
  virtual const char* ClassName() const noexcept { return "Exception"; }
  // The stack where the exception was made (empty unless recorded).
  const std::vector<std::uintptr_t>& StackAddresses() const noexcept { return FStackAddresses; }

private:
  std::string FMessage;
  int FHelpContext;
  std::vector<std::uintptr_t> FStackAddresses;
};

// Declares an exception class that adds nothing but its own name.
#define KALVERO_EXCEPTION_CLASS(Name, Base)                                                                  \
  class Name : public Base {                                                                                 \
  public:                                                                                                    \
    using Base::Base;                                                                                        \
    const char* ClassName() const noexcept override { return #Name; }                                        \
  }

KALVERO_EXCEPTION_CLASS(EConvertError, Exception);
KALVERO_EXCEPTION_CLASS(EAbort, Exception);
KALVERO_EXCEPTION_CLASS(EMimeError, Exception);
KALVERO_EXCEPTION_CLASS(EInOutError, Exception);
KALVERO_EXCEPTION_CLASS(EOSError, Exception);
KALVERO_EXCEPTION_CLASS(EListError, Exception);
KALVERO_EXCEPTION_CLASS(ERangeError, Exception);
KALVERO_EXCEPTION_CLASS(EVariantError, Exception);

} // namespace kalvero
