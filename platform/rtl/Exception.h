// The exception family the system's code raises and catches (the role of the run-time library's
// Exception class): a message, a help context and the class name that error reports print.
#pragma once

#include <exception>
#include <string>

namespace kalvero {

class Exception : public std::exception {
public:
  explicit Exception(std::string AMessage, int AHelpContext = 0)
      : FMessage(std::move(AMessage)), FHelpContext(AHelpContext) {}

  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string AMessage) { FMessage = std::move(AMessage); }
  int HelpContext() const noexcept { return FHelpContext; }
  const char* what() const noexcept override { return FMessage.c_str(); }
  virtual const char* ClassName() const noexcept { return "Exception"; }

private:
  std::string FMessage;
  int FHelpContext;
};

// Declares an exception class that adds nothing but its own name.
#define KALVERO_EXCEPTION_CLASS(Name, Base)                                                                      \
  class Name : public Base {                                                                                     \
  public:                                                                                                        \
    using Base::Base;                                                                                            \
    const char* ClassName() const noexcept override { return #Name; }                                            \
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
